// The charts' colour, tooltip and layout rules, the rings chart's geometry,
// hits and labels, the treemap's squarified layout and clicks, and grabs
// of both charts over a real scanned tree.

#include "diskusage/duchart.h"

#include "base/darkmode.h"
#include "temptree.h"
#include "testenv.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

using DiskUsage::Node;

namespace {

// The parent takes ownership through its children vector, so the returned pointer lives as long as
// the parent. Only the child's sizeOnDisk is set; callers update the parent's size themselves.
Node* addChild(Node* parent, const QString& name, qint64 size)
{
    auto child = std::make_unique<Node>();
    child->name = name;
    child->parent = parent;
    child->sizeOnDisk = size;
    Node* raw = child.get();
    parent->children.push_back(std::move(child));
    return raw;
}

// A root whose children have `sizes` (largest first), named c0, c1, …; the
// root's size is their sum.
std::unique_ptr<Node> rootWith(const QList<qint64>& sizes)
{
    auto root = std::make_unique<Node>();
    root->name = QStringLiteral("/datos");
    for (int i = 0; i < sizes.size(); ++i) {
        addChild(root.get(), QStringLiteral("c%1").arg(i), sizes[i]);
        // Keeps the root's size equal to the sum of its children, which the hue and span tests
        // depend on.
        root->sizeOnDisk += sizes[i];
    }
    return root;
}

// Grandchildren are named after their parent (c0.0, c0.1, and so on), and the parent's own size is
// left as it was.
void addGrandchildren(Node* node, const QList<qint64>& sizes)
{
    for (int i = 0; i < sizes.size(); ++i)
        addChild(node, node->name + QStringLiteral(".%1").arg(i), sizes[i]);
}

// Saves a grab when TZN_SHOT_DIR names a folder, to be looked at.
void keep(QWidget& w, const QString& name)
{
    const QString dir = qEnvironmentVariable("TZN_SHOT_DIR");
    if (!dir.isEmpty())
        w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Samples every fourth pixel in each direction, which is enough to tell a multi-coloured chart
// from a flat fill.
int distinctColours(const QImage& image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

} // namespace

class TestCharts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // US English fixes the decimal point and unit names expected by the tooltip rows.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void hues_data()
    {
        QTest::addColumn<QList<qint64>>("top");        // the root's children
        QTest::addColumn<QList<qint64>>("below");      // the first child's children
        QTest::addColumn<QList<double>>("topHues");    // -1 = no entry
        QTest::addColumn<QList<double>>("belowHues");

        // Top-level children take evenly spaced slots by index: three children give 0, 1/3 and
        // 2/3.
        QTest::newRow("three children") << QList<qint64>{30, 20, 10} << QList<qint64>{}
                                        << QList<double>{0, 1.0 / 3, 2.0 / 3} << QList<double>{};
        QList<qint64> twenty;
        QList<double> twentyHues;
        for (int i = 0; i < 20; ++i) {
            twenty << 100 - i;
            // The slots stop at fourteen. Child i gets min(i, 13)/14, so children 13 to 19 all
            // share 13/14, about 0.929.
            twentyHues << std::min(i, 13) / 14.0;
        }
        QTest::newRow("twenty children share the last slot") << twenty << QList<qint64>{} << twentyHues << QList<double>{};
        // Below the top, a child's hue is the centre of its share of its parent's stretch. c0 owns
        // [0, 0.5), so 75 of 100 covers [0, 0.375) with centre 0.1875, and 25 covers [0.375, 0.5)
        // with centre 0.4375.
        QTest::newRow("sub-stretches") << QList<qint64>{100, 100} << QList<qint64>{75, 25} << QList<double>{0, 0.5}
                                       << QList<double>{0.1875, 0.4375};
        // c0 owns [0, 1). 9990 of 10000 has its centre at 0.4995. 5 covers [0.999, 0.9995), centre
        // 0.99925. That share is only 0.0005, so the siblings after it get no hue.
        QTest::newRow("siblings after a share below 0.001 get none")
            << QList<qint64>{10000} << QList<qint64>{9990, 5, 3, 2} << QList<double>{0}
            << QList<double>{0.4995, 0.99925, -1, -1};
        // With a size of 0 there is nothing to share, and no child gets an entry.
        QTest::newRow("root of size 0") << QList<qint64>{0, 0} << QList<qint64>{} << QList<double>{-1, -1}
                                        << QList<double>{};
    }

    void hues()
    {
        QFETCH(QList<qint64>, top);
        QFETCH(QList<qint64>, below);
        QFETCH(QList<double>, topHues);
        QFETCH(QList<double>, belowHues);
        auto root = rootWith(top);
        Node* first = root->children.front().get();
        addGrandchildren(first, below);
        DiskUsage::HueMap hues;
        // A hue stored for the root beforehand must be gone after assignHues.
        hues.insert(root.get(), 0.7); // stale entries go
        DiskUsage::assignHues(root.get(), hues);
        QVERIFY(!hues.contains(root.get()));
        const auto check = [&](const Node* parent, const QList<double>& want) {
            for (int i = 0; i < want.size(); ++i) {
                const Node* n = parent->children[std::size_t(i)].get();
                if (want[i] < 0) {
                    QVERIFY2(!hues.contains(n), qPrintable(n->name));
                    // hueOf falls back to 0 for a node without an entry.
                    QCOMPARE(DiskUsage::hueOf(hues, n), 0.0);
                } else {
                    QVERIFY2(qAbs(hues.value(n, -9) - want[i]) < 1e-9, qPrintable(n->name));
                }
            }
        };
        check(root.get(), topHues);
        check(first, belowHues);
        // A null root clears the whole map.
        DiskUsage::assignHues(nullptr, hues);
        QVERIFY(hues.isEmpty());
    }

    void colours_data()
    {
        QTest::addColumn<double>("hue");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("highlighted");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("v");

        // Value falls by 0.09 per level from 0.92 at depth 1 (0.83, 0.74, 0.65) down to a floor of
        // 0.5.
        QTest::newRow("first slot, depth 1") << 0.0 << 1 << false << 0.0 << 0.8 << 0.92;
        // The hue is clamped to [0, 1] and scaled by 0.86: 1/3 gives 0.2867, 0.5 gives 0.43 and
        // 1.5 reads as 1, giving 0.86.
        QTest::newRow("a third, depth 2") << 1.0 / 3 << 2 << false << 0.2867 << 0.8 << 0.83;
        QTest::newRow("above 1 reads 1") << 1.5 << 3 << false << 0.86 << 0.8 << 0.74;
        QTest::newRow("below 0 reads 0") << -0.2 << 4 << false << 0.0 << 0.8 << 0.65;
        // Highlighting sets saturation to 0.4 and adds 0.1 to value, capped at 1. Depth 1 would
        // reach 1.02 and stays at 1.0. Depth 5 gives 0.56 + 0.1. Depth 9 gives 0.5 + 0.1.
        QTest::newRow("depth 1 highlighted tops at 1") << 0.5 << 1 << true << 0.43 << 0.4 << 1.0;
        QTest::newRow("depth 5 highlighted") << 0.5 << 5 << true << 0.43 << 0.4 << 0.66;
        QTest::newRow("deep levels stop at 0.5") << 0.5 << 9 << false << 0.43 << 0.8 << 0.5;
        QTest::newRow("deep levels highlighted") << 0.5 << 9 << true << 0.43 << 0.4 << 0.6;
    }

    void colours()
    {
        QFETCH(double, hue);
        QFETCH(int, depth);
        QFETCH(bool, highlighted);
        QFETCH(double, h);
        QFETCH(double, s);
        QFETCH(double, v);
        const QColor c = DiskUsage::colorFor(hue, depth, highlighted);
        // Where 0 is expected, a reading of 0 or a negative value is accepted.
        QVERIFY2(qAbs(c.hsvHueF() - h) < 2e-3 || (h == 0 && c.hsvHueF() <= 0), qPrintable(QString::number(c.hsvHueF())));
        QVERIFY(qAbs(c.hsvSaturationF() - s) < 2e-3);
        QVERIFY(qAbs(c.valueF() - v) < 2e-3);
        // Every row expects a fully opaque colour.
        QCOMPARE(c.alphaF(), 1.0f);
    }

    void tooltips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("rootSize");
        QTest::addColumn<QString>("text");

        // Sizes appear in IEC units with the SI figure in brackets (2048 bytes is 2.00 KiB and
        // 2.05 kB), followed by the share of the root to two decimals.
        QTest::newRow("all of the root") << QStringLiteral("fotos") << qint64(2048) << qint64(2048)
                                         << QStringLiteral("fotos\n2.00 KiB (2.05 kB) ocupado en disco (100.00%)");
        // Below a kilobyte only the byte count appears.
        QTest::newRow("a third") << QStringLiteral("a") << qint64(100) << qint64(300)
                                 << QStringLiteral("a\n100 bytes ocupado en disco (33.33%)");
        // A root of size 0 shows 0.00% rather than dividing by zero.
        QTest::newRow("root of size 0") << QStringLiteral("vacía") << qint64(0) << qint64(0)
                                        << QStringLiteral("vacía\n0 bytes ocupado en disco (0.00%)");
        // A name containing %1 must come through literally, not be replaced during formatting.
        QTest::newRow("a name holding %1 stays") << QStringLiteral("50%1") << qint64(1) << qint64(4)
                                                 << QStringLiteral("50%1\n1 bytes ocupado en disco (25.00%)");
    }

    void tooltips()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(qint64, rootSize);
        QFETCH(QString, text);
        Node root;
        root.sizeOnDisk = rootSize;
        Node* n = addChild(&root, name, size);
        QCOMPARE(DiskUsage::tooltipFor(n, &root), text);
        // formatSize matches QLocale's IEC formatting with two decimals.
        QCOMPARE(DiskUsage::formatSize(size), QLocale().formattedDataSize(size, 2, QLocale::DataSizeIecFormat));
    }

    void ringGeometry_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("R");
        QTest::addColumn<double>("inner");

        // R is half the shorter side minus 14, and the centre disc's radius is 0.22 R: side 260
        // gives 130 - 14 = 116 and a disc of 25.52.
        QTest::newRow("260 square") << QSize(260, 260) << 116.0 << 25.52;
        // For 600×300 the shorter side counts: 150 - 14 = 136, with a disc of 29.92.
        QTest::newRow("wide: the shorter side counts") << QSize(600, 300) << 136.0 << 29.92;
        // Side 100 would give 36, which is raised to the floor of 40; side 108 is where the
        // formula reaches 40 itself.
        QTest::newRow("below 108 keeps 40") << QSize(100, 100) << 40.0 << 8.8;
    }

    void ringGeometry()
    {
        QFETCH(QSize, size);
        QFETCH(double, R);
        QFETCH(double, inner);
        DiskUsage::SunburstChart chart;
        // Lets resize reach sizes as small as 100×100 without a minimum size getting in the way.
        chart.setMinimumSize(0, 0);
        chart.resize(size);
        const auto g = chart.ringGeometry();
        QCOMPARE(g.center, QPointF(size.width() / 2.0, size.height() / 2.0));
        QVERIFY(qAbs(g.outerRadius - R) < 1e-9);
        QVERIFY(qAbs(g.innerRadius - inner) < 1e-9);
        // Ring edges in multiples of R; ring 5 ends at R.
        const double edges[] = {0.2200, 0.4535, 0.6404, 0.7898, 0.9066, 1.0};
        // Ring d runs from edges[d-1] to edges[d], so each ring's inner edge is the previous
        // ring's outer edge.
        for (int d = 1; d <= 5; ++d) {
            QVERIFY(qAbs(chart.ringInner(d, g) / R - edges[d - 1]) < 1e-4);
            QVERIFY(qAbs(chart.ringOuter(d, g) / R - edges[d]) < 1e-4);
        }
        QVERIFY(qAbs(chart.ringOuter(5, g) - R) < 1e-9);
    }

    void ringHits_data()
    {
        QTest::addColumn<QList<qint64>>("top");
        QTest::addColumn<QList<qint64>>("below"); // children of c0
        QTest::addColumn<int>("side");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("hit"); // empty = nothing

        // side 228: centre (114, 114), R = 100, centre disc 22.
        const QList<qint64> two{270, 90};
        // Angles grow clockwise from straight right. c0, with 270 of 360, covers 0 to 270 degrees,
        // so a point straight right hits it.
        QTest::newRow("straight right: the largest") << two << QList<qint64>{} << 228 << QPoint(150, 114) << "c0";
        // (140, 88) lies at 315 degrees, inside c1's span from 270 to 360.
        QTest::newRow("up and right: the second") << two << QList<qint64>{} << 228 << QPoint(140, 88) << "c1";
        // Distance 22 is the disc's edge and already belongs to ring 1; distance 21 in the next
        // row is inside the disc and hits nothing.
        QTest::newRow("exactly at the disc's edge") << two << QList<qint64>{} << 228 << QPoint(136, 114) << "c0";
        QTest::newRow("inside the disc") << two << QList<qint64>{} << 228 << QPoint(135, 114) << "";
        // Distance 100 equals R, which lies outside the outer ring.
        QTest::newRow("exactly at R") << two << QList<qint64>{} << 228 << QPoint(214, 114) << "";
        // Distance 56 falls in ring 2, which runs from 45.35 to 64.04 with R = 100. c0.0 takes 200
        // of c0's 270 degrees starting at 0, so angle 0 hits it.
        QTest::newRow("ring 2") << two << QList<qint64>{200, 70} << 228 << QPoint(170, 114) << "c0.0";
        // The point lies at 180 degrees. c0.0 takes only 100 degrees of ring 2, so the rest of
        // ring 2 below c0 is empty.
        QTest::newRow("ring 2 where the children end") << two << QList<qint64>{100} << 228 << QPoint(58, 114) << "";
        // side 2028: R = 1000; a point 1 px above the axis at d = 300 lies at
        // 359.81 degrees.
        QTest::newRow("a span of exactly 0.5 is drawn") << QList<qint64>{719, 1} << QList<qint64>{} << 2028
                                                         << QPoint(1314, 1013) << "c1";
        // c1 is 1 of 1440, only 0.25 degrees, so it is neither drawn nor hit.
        QTest::newRow("a span below 0.5 ends the run") << QList<qint64>{1439, 1} << QList<qint64>{} << 2028
                                                        << QPoint(1314, 1013) << "";
    }

    void ringHits()
    {
        QFETCH(QList<qint64>, top);
        QFETCH(QList<qint64>, below);
        QFETCH(int, side);
        QFETCH(QPoint, point);
        QFETCH(QString, hit);
        auto root = rootWith(top);
        addGrandchildren(root->children.front().get(), below);
        DiskUsage::SunburstChart chart;
        chart.setMinimumSize(0, 0);
        chart.resize(side, side);
        chart.setRoot(root.get());
        const Node* n = chart.nodeAt(point);
        QCOMPARE(n ? n->name : QString(), hit);
    }

    void ringClicks()
    {
        auto root = rootWith({270, 90});
        DiskUsage::SunburstChart chart;
        chart.setMinimumSize(0, 0);
        chart.resize(228, 228);
        QSignalSpy up(&chart, &DiskUsage::SunburstChart::upRequested);
        QSignalSpy activated(&chart, &DiskUsage::SunburstChart::activated);
        QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(114, 114));
        // A centre click without a root emits nothing.
        QCOMPARE(up.count(), 0); // nothing without a root
        chart.setRoot(root.get());
        // With a root, a left click in the centre disc asks to go up.
        QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(114, 114));
        QCOMPARE(up.count(), 1);
        // Only the left button activates a node.
        QTest::mouseClick(&chart, Qt::RightButton, {}, QPoint(150, 114));
        QCOMPARE(activated.count(), 0);
        QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(150, 114));
        QCOMPARE(activated.count(), 1);
        // The signal carries the node under the cursor, here c0.
        QCOMPARE(activated.first().first().value<const Node*>(), root->children[0].get());
        // The point is 112 px from the centre, beyond R = 100.
        QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(226, 114)); // outside R
        QCOMPARE(activated.count(), 1);
    }

    void ringLabels_data()
    {
        QTest::addColumn<int>("children");   // of the root, sizes 100, 99, …
        QTest::addColumn<int>("grandchildren"); // of c0, same sizes
        QTest::addColumn<bool>("highlightRoot");
        QTest::addColumn<int>("side");
        QTest::addColumn<QStringList>("texts"); // sorted

        QStringList ten;
        for (int i = 0; i < 10; ++i)
            ten << QStringLiteral("c%1").arg(i);
        ten.sort();
        // Twelve children with sizes 100 down to 89; at most ten labels appear, those of c0 to c9.
        QTest::newRow("eleven candidates: the ten widest") << 12 << 0 << true << 480 << ten;
        QTest::newRow("the first child's children by default")
            << 3 << 2 << false << 480 << QStringList{QStringLiteral("c0.0"), QStringLiteral("c0.1")};
        // c0 has no children of its own here, so the label goes on c0 itself.
        QTest::newRow("no child wide enough: the focus itself") << 3 << 0 << false << 480 << QStringList{"c0"};
        // At side 260 the ten labels must still keep the spacing and bounds checked below.
        QTest::newRow("columns taller than the widget") << 12 << 0 << true << 260 << ten;
    }

    void ringLabels()
    {
        QFETCH(int, children);
        QFETCH(int, grandchildren);
        QFETCH(bool, highlightRoot);
        QFETCH(int, side);
        QFETCH(QStringList, texts);
        QList<qint64> sizes, below;
        for (int i = 0; i < children; ++i)
            sizes << 100 - i;
        for (int i = 0; i < grandchildren; ++i)
            below << 100 - i;
        auto root = rootWith(sizes);
        Node* first = root->children.front().get();
        addGrandchildren(first, below);
        // The sizes are recomputed so c0 equals its children's sum (199) and the root equals the
        // sum of its children. This keeps the children's spans inside their parent's.
        if (grandchildren) {
            first->sizeOnDisk = 0;
            for (qint64 s : below)
                first->sizeOnDisk += s;
            root->sizeOnDisk = 0;
            for (const auto& c : root->children)
                root->sizeOnDisk += c->sizeOnDisk;
        }
        DiskUsage::SunburstChart chart;
        chart.resize(side, side);
        chart.setRoot(root.get());
        if (highlightRoot)
            chart.setHighlighted(root.get());
        const QList<DiskUsage::SunburstChart::Label> labels = chart.labels();
        QStringList got;
        for (const auto& l : labels)
            got << l.text;
        got.sort();
        QCOMPARE(got, texts);
        // Per column: sorted by top, 3 pixels apart, the last within the
        // widget; a right label starts right of the centre.
        for (bool right : {false, true}) {
            QList<QRectF> column;
            for (const auto& l : labels) {
                if (l.right == right)
                    column << l.rect;
            }
            for (int i = 1; i < column.size(); ++i)
                QVERIFY(column[i].top() >= column[i - 1].bottom() + 3 - 1e-9);
            if (!column.isEmpty())
                QVERIFY(column.last().bottom() <= side - 2 + 1e-9);
        }
        for (const auto& l : labels) {
            // A label sits in the right column exactly when its anchor is at or right of the
            // centre, and every label rectangle stays 4 px inside the sides.
            QCOMPARE(l.right, l.anchor.x() >= side / 2.0 - 1e-9);
            QVERIFY(l.rect.left() >= 4 - 1e-9 && l.rect.right() <= side - 4 + 1e-9);
        }
        // A highlighted folder the rings cannot show gets no label.
        Node* tiny = addChild(root->children.back().get(), QStringLiteral("tiny"), 0);
        chart.setHighlighted(tiny);
        QVERIFY(chart.labels().isEmpty());
    }

    void squarified_data()
    {
        QTest::addColumn<QList<double>>("areas");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QList<QRectF>>("rects");

        // Areas are in square units of rect. Two areas of 5000 fill 100×100 as one column of two
        // 100×50 boxes, and the zero area gets a zero-height box at the bottom edge.
        QTest::newRow("two halves join one column")
            << QList<double>{5000, 5000, 0} << QRectF(0, 0, 100, 100)
            << QList<QRectF>{QRectF(0, 0, 100, 50), QRectF(0, 50, 100, 50), QRectF(0, 100, 100, 0)};
        // In a rect taller than it is wide, the row becomes a band along the top: 40×100 splits
        // into two 40×50 boxes.
        QTest::newRow("a band at the top when taller")
            << QList<double>{2000, 2000} << QRectF(0, 0, 40, 100)
            << QList<QRectF>{QRectF(0, 0, 40, 50), QRectF(0, 50, 40, 50)};
        // 6000 takes a column 60 wide. Adding 2000 to that column would worsen its aspect ratio,
        // so the two areas of 2000 form a new column in the remaining 40×100, each 40×50.
        QTest::newRow("a worse ratio starts a new row")
            << QList<double>{6000, 2000, 2000} << QRectF(0, 0, 100, 100)
            << QList<QRectF>{QRectF(0, 0, 60, 100), QRectF(60, 0, 40, 50), QRectF(60, 50, 40, 50)};
        // Zero areas produce empty boxes at the rect's origin, one per area.
        QTest::newRow("a row of nothing") << QList<double>{0, 0} << QRectF(10, 10, 50, 50)
                                          << QList<QRectF>{QRectF(10, 10, 0, 0), QRectF(10, 10, 0, 0)};
    }

    void squarified()
    {
        QFETCH(QList<double>, areas);
        QFETCH(QRectF, rect);
        QFETCH(QList<QRectF>, rects);
        // One rectangle per area, in input order, compared to within 1e-9.
        const QList<QRectF> got = DiskUsage::squarify(areas, rect);
        QCOMPARE(got.size(), rects.size());
        for (int i = 0; i < got.size(); ++i) {
            QVERIFY2(qAbs(got[i].x() - rects[i].x()) < 1e-9 && qAbs(got[i].y() - rects[i].y()) < 1e-9
                         && qAbs(got[i].width() - rects[i].width()) < 1e-9
                         && qAbs(got[i].height() - rects[i].height()) < 1e-9,
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5").arg(i).arg(got[i].x()).arg(got[i].y()).arg(got[i].width()).arg(got[i].height())));
        }
    }

    void treemapBoxes()
    {
        DiskUsage::TreemapChart chart;
        chart.resize(480, 480);
        // One child holding everything fills the inset, its own child the
        // inner rectangle below the header band.
        auto root = rootWith({1000});
        addGrandchildren(root->children.front().get(), {1000});
        chart.setRoot(root.get());
        QCOMPARE(chart.boxes().size(), 2);
        // The top level is inset 4 px on each side: 480 - 8 = 472.
        QCOMPARE(chart.boxes()[0].rect, QRectF(4, 4, 472, 472));
        QCOMPARE(chart.boxes()[0].depth, 1);
        // The child sits 3 px inside its parent on three sides and below an 18 px header band: 4 +
        // 3 = 7, 4 + 18 = 22, 472 - 6 = 466 and 472 - 18 - 3 = 451.
        QCOMPARE(chart.boxes()[1].rect, QRectF(7, 22, 466, 451));
        QCOMPARE(chart.boxes()[1].depth, 2);
        // Points in the header band resolve to the parent, points inside the child's box to the
        // child, and the outer margin to nothing.
        QCOMPARE(chart.nodeAt(QPoint(10, 10)), root->children[0].get()); // the header band
        QCOMPARE(chart.nodeAt(QPoint(100, 100)), root->children[0]->children[0].get());
        QCOMPARE(chart.nodeAt(QPoint(2, 2)), nullptr);

        // Children whose area falls below 9 square pixels end the run.
        const qint64 whole = 222784000; // 472 x 472 x 1000
        auto cut = rootWith({whole - 9100 - 8900, 9100, 8900});
        chart.setRoot(cut.get());
        QStringList names;
        for (const auto& b : chart.boxes())
            names << b.node->name;
        QCOMPARE(names, (QStringList{QStringLiteral("c0"), QStringLiteral("c1")}));

        // Four levels at most.
        auto deep = rootWith({1000});
        Node* n = deep->children.front().get();
        for (int i = 0; i < 6; ++i) {
            // Six levels are added below c0, but the boxes stop at depth 4.
            n = addChild(n, QStringLiteral("l%1").arg(i), 1000);
        }
        chart.setRoot(deep.get());
        QCOMPARE(chart.boxes().size(), 4);
        QCOMPARE(chart.boxes().last().depth, 4);

        // A resize lays out again; nothing to show gives no boxes.
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        // The relayout on resize is checked on a shown window: 300 - 8 = 292.
        chart.resize(300, 300);
        QCOMPARE(chart.boxes().first().rect, QRectF(4, 4, 292, 292));
        auto empty = rootWith({0, 0});
        // The root's size of 0 leaves nothing to lay out.
        chart.setRoot(empty.get());
        QVERIFY(chart.boxes().isEmpty());
        chart.setRoot(nullptr);
        QVERIFY(chart.boxes().isEmpty());
    }

    void treemapClicks()
    {
        auto root = rootWith({600, 400});
        DiskUsage::TreemapChart chart;
        chart.resize(480, 480);
        chart.setRoot(root.get());
        QSignalSpy up(&chart, &DiskUsage::TreemapChart::upRequested);
        QSignalSpy activated(&chart, &DiskUsage::TreemapChart::activated);
        QSignalSpy menu(&chart, &DiskUsage::TreemapChart::contextMenuFor);
        // (2, 240) lies in the 4 px margin outside every box, and a left click there asks to go
        // up.
        QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(2, 240)); // the outer margin
        QCOMPARE(up.count(), 1);
        // (10, 10) lies in c0's box, the first one laid out from the inset's corner.
        QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.first().first().value<const Node*>(), root->children[0].get());
        // A context menu outside every box reports the root and passes the global position through
        // unchanged.
        QContextMenuEvent outside(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(500, 500));
        QApplication::sendEvent(&chart, &outside);
        QCOMPARE(menu.count(), 1);
        QCOMPARE(menu.first().first().value<const Node*>(), root.get());
        QCOMPARE(menu.first().at(1).toPoint(), QPoint(500, 500));
        chart.setRoot(nullptr);
        // With no root, a left click asks to go up.
        QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(240, 240));
        QCOMPARE(up.count(), 2);
    }

    // Both charts over a real tree, in the light and the dark palette.
    void grabs()
    {
        TempTree t;
        const char* folders[] = {"fotos/2023", "fotos/2024/viaje", "música", "documentos/trabajo", "documentos/casa",
                                 "código/proyecto/src", "código/proyecto/build", "vídeos"};
        int n = 1;
        for (const char* f : folders) {
            for (int i = 0; i < 3; ++i)
                t.file(QString::fromUtf8(f) + QStringLiteral("/f%1").arg(i), QByteArray(n * 40000 + i * 9000, 'x'));
            ++n;
        }
        DiskUsage::Result r = DiskUsage::scan(t.root(), nullptr, {});
        for (bool dark : {false, true}) {
            const QPalette palette = dark ? DarkMode::palette() : QApplication::style()->standardPalette();
            DiskUsage::SunburstChart rings;
            DiskUsage::TreemapChart map;
            for (QWidget* w : {static_cast<QWidget*>(&rings), static_cast<QWidget*>(&map)}) {
                w->setPalette(palette);
                w->resize(520, 480);
            }
            rings.setRoot(r.root.get());
            map.setRoot(r.root.get());
            const QString suffix = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
            keep(rings, QStringLiteral("rings") + suffix);
            keep(map, QStringLiteral("treemap") + suffix);
            const QImage ringsImage = rings.grab().toImage(), mapImage = map.grab().toImage();
            // More than 8 distinct colours among the sampled pixels shows that several differently
            // coloured areas were drawn.
            QVERIFY(distinctColours(ringsImage) > 8);
            QVERIFY(distinctColours(mapImage) > 8);
            // The background is the palette's base colour.
            QCOMPARE(ringsImage.pixel(1, 1), palette.color(QPalette::Base).rgb());
            QCOMPARE(mapImage.pixel(1, 1), palette.color(QPalette::Base).rgb());
            // A real tree at 520×480 must produce at least one label on the rings.
            QVERIFY(!rings.labels().isEmpty());
        }
    }
};

TZN_TEST_MAIN(TestCharts)
#include "tst_charts.moc"
