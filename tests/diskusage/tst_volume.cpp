// The volume pie and bar (geometry, slices, shares, tooltips, clicks,
// grabs) and the list of unreadable folders.

#include "diskusage/pie3d.h"
#include "diskusage/unreadablelist.h"
#include "diskusage/usagebar.h"

#include "base/darkmode.h"
#include "base/sizeformat.h"
#include "testenv.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include <cerrno>

using DiskUsage::Pie3D;
using DiskUsage::UsageBar;

namespace {

// Saves a screenshot of w as name.png in TZN_SHOT_DIR. It does nothing when the variable is unset
// or empty.
void keep(QWidget& w, const QString& name)
{
    const QString dir = qEnvironmentVariable("TZN_SHOT_DIR");
    if (!dir.isEmpty())
        w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Tool tip windows still on screen (a hidden one fades out for a while).
QList<QWidget*> visibleTips()
{
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Tool tips are found by their window class, QTipLabel, among the top-level widgets.
        if (w->isVisible() && qstrcmp(w->metaObject()->className(), "QTipLabel") == 0)
            out << w;
    }
    return out;
}

QString tooltipAt(UsageBar& bar, int x)
{
    // Tips left over from an earlier call are hidden first, so a stale one cannot pass for the new
    // tip.
    for (QWidget* tip : visibleTips())
        tip->hide();
    // y is fixed at 5, inside the 24-pixel-high bar, so only x picks the segment.
    QHelpEvent help(QEvent::ToolTip, QPoint(x, 5), bar.mapToGlobal(QPoint(x, 5)));
    const bool handled = QApplication::sendEvent(&bar, &help);
    // Returns the tip text only when the bar handled the event and a tip window is actually
    // showing. Otherwise it returns an empty string, which the tests read as "no tip".
    return handled && !visibleTips().isEmpty() ? QToolTip::text() : QString();
}

} // namespace

class TestVolume : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Fixes the default locale for every test in this class, so formatted numbers and sizes do
        // not vary from machine to machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void pieGeometry_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("rx");
        QTest::addColumn<double>("ry");
        QTest::addColumn<double>("depth");
        QTest::addColumn<QPointF>("center");

        // Across the rows, ry stays 0.48 of rx and depth 0.32 of ry (138 × 0.48 = 66.24, 66.24 ×
        // 0.32 = 21.1968). The centre's x is half the width and its y is (height − depth) / 2, for
        // example (190 − 21.1968) / 2 = 84.4016.
        QTest::newRow("preferred 300x190") << QSizeF(300, 190) << 138.0 << 66.24 << 21.1968 << QPointF(150, 84.4016);
        QTest::newRow("minimum 200x130") << QSizeF(200, 130) << 92.0 << 44.16 << 14.1312 << QPointF(100, 57.9344);
        QTest::newRow("wide and low: the height limits") << QSizeF(1000, 100) << 95.0 << 45.6 << 14.592
                                                         << QPointF(500, 42.704);
        QTest::newRow("tall and narrow: the width limits") << QSizeF(100, 1000) << 46.0 << 22.08 << 7.0656
                                                           << QPointF(50, 496.4672);
    }

    void pieGeometry()
    {
        QFETCH(QSizeF, size);
        QFETCH(double, rx);
        QFETCH(double, ry);
        QFETCH(double, depth);
        QFETCH(QPointF, center);
        const Pie3D::Geometry g = Pie3D::geometryFor(size);
        // Floating-point values are compared within 1e-9.
        QVERIFY(qAbs(g.rx - rx) < 1e-9);
        QVERIFY(qAbs(g.ry - ry) < 1e-9);
        QVERIFY(qAbs(g.depth - depth) < 1e-9);
        QVERIFY(qAbs(g.center.x() - center.x()) < 1e-9 && qAbs(g.center.y() - center.y()) < 1e-9);
    }

    void pieSlices_data()
    {
        QTest::addColumn<qint64>("used");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QList<qint64>>("values"); // used, reserved, free
        QTest::addColumn<QList<double>>("spans");

        // Reserved is what total leaves after used and free: 100 − 50 − 40 = 10. Each span is that
        // value's part of 360 degrees: 50 gives 180, 10 gives 36 and 40 gives 144.
        QTest::newRow("used, reserved, free") << qint64(50) << qint64(40) << qint64(100) << QList<qint64>{50, 10, 40}
                                              << QList<double>{180, 36, 144};
        QTest::newRow("full volume") << qint64(100) << qint64(0) << qint64(100) << QList<qint64>{100, 0, 0}
                                     << QList<double>{360, 0, 0};
        // When used + free exceeds total, the reserve is 0 and the spans follow used + free: 50/80
        // × 360 = 225 and 30/80 × 360 = 135.
        QTest::newRow("total below used + free: no reserve") << qint64(50) << qint64(30) << qint64(70)
                                                             << QList<qint64>{50, 0, 30} << QList<double>{225, 0, 135};
        // Negative used and free count as 0, so all 10 bytes become reserve and take the whole
        // circle.
        QTest::newRow("negative inputs read 0") << qint64(-5) << qint64(-1) << qint64(10) << QList<qint64>{0, 10, 0}
                                                << QList<double>{0, 360, 0};
        // With all values at zero the pie has no slices. The full volume above still yields three
        // slices, two of them with zero span.
        QTest::newRow("nothing") << qint64(0) << qint64(0) << qint64(0) << QList<qint64>{0, 0, 0} << QList<double>{};
    }

    void pieSlices()
    {
        QFETCH(qint64, used);
        QFETCH(qint64, free);
        QFETCH(qint64, total);
        QFETCH(QList<qint64>, values);
        QFETCH(QList<double>, spans);
        Pie3D pie;
        pie.setValues(used, free, total);
        QCOMPARE((QList<qint64>{pie.used(), pie.reserved(), pie.freeBytes()}), values);
        const QList<Pie3D::Slice> slices = pie.slices();
        QCOMPARE(slices.size(), spans.size());
        double end = 90; // clockwise from 12 o'clock, used first
        const QColor colours[] = {Pie3D::usedColor(), Pie3D::reservedColor(), Pie3D::freeColor()};
        for (int i = 0; i < slices.size(); ++i) {
            QVERIFY(qAbs(slices[i].span - spans[i]) < 1e-9);
            // Qt measures angles counter-clockwise from 3 o'clock, so 90 is 12 o'clock. Each slice
            // must end where the previous one starts, which lays the slices out clockwise in the
            // order used, reserved, free.
            QVERIFY(qAbs(slices[i].start + slices[i].span - end) < 1e-9);
            QCOMPARE(slices[i].color, colours[i]);
            end = slices[i].start;
        }
        QCOMPARE(Pie3D::usedColor(), QColor(QStringLiteral("#3584e4")));
        QCOMPARE(Pie3D::reservedColor(), QColor(QStringLiteral("#9a9996")));
        QCOMPARE(Pie3D::freeColor(), QColor(QStringLiteral("#2ec27e")));
    }

    void clicks()
    {
        Pie3D pie;
        UsageBar bar;
        pie.resize(300, 190);
        bar.resize(300, 24);
        for (QWidget* w : {static_cast<QWidget*>(&pie), static_cast<QWidget*>(&bar)}) {
            // The string-based SIGNAL macro lets one spy serve both widget types through a plain
            // QWidget pointer.
            QSignalSpy clicked(w, SIGNAL(clicked()));
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 10));
            QCOMPARE(clicked.count(), 1);
            // A right click does not count as a click.
            QTest::mouseClick(w, Qt::RightButton, {}, QPoint(10, 10));
            QCOMPARE(clicked.count(), 1);
            // Pressed inside, released outside.
            QTest::mousePress(w, Qt::LeftButton, {}, QPoint(10, 10));
            QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(w->width() + 5, 10));
            QCOMPARE(clicked.count(), 1);
            // Both widgets show a pointing-hand cursor.
            QCOMPARE(w->cursor().shape(), Qt::PointingHandCursor);
        }
        QCOMPARE(pie.toolTip(), QStringLiteral("Clic para ver qué ocupa el lugar"));
        // The pie's preferred and minimum sizes match the first two rows of pieGeometry_data.
        QCOMPARE(pie.sizeHint(), QSize(300, 190));
        QCOMPARE(pie.minimumSizeHint(), QSize(200, 130));
        QCOMPARE(bar.sizeHint(), QSize(300, 24));
        QCOMPARE(bar.minimumSizeHint(), QSize(120, 20));
    }

    void apportion_data()
    {
        QTest::addColumn<QList<qint64>>("values");
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<int>>("shares");

        // total is split in proportion to the values, and a tie in remainders goes to the lower
        // index. Thirds of 100 are 33.33 each, the floors sum to 99, and the one unit left goes to
        // index 0.
        QTest::newRow("thirds: ties to the lower index") << QList<qint64>{1, 1, 1} << 100 << QList<int>{34, 33, 33};
        QTest::newRow("two of three") << QList<qint64>{1, 1, 0} << 3 << QList<int>{2, 1, 0};
        QTest::newRow("exact") << QList<qint64>{2, 1, 1} << 100 << QList<int>{50, 25, 25};
        // 1, 2 and 7 out of 7 give exact parts 0.7, 1.4 and 4.9. The floors 0, 1 and 4 leave 2
        // units, which go to the largest remainders, 0.9 and then 0.7, giving 1, 1, 5.
        QTest::newRow("largest remainder wins") << QList<qint64>{1, 2, 7} << 7 << QList<int>{1, 1, 5};
        // A total of 0, or values that are all 0, gives all zeros.
        QTest::newRow("total of 0") << QList<qint64>{5, 3, 2} << 0 << QList<int>{0, 0, 0};
        QTest::newRow("all values 0") << QList<qint64>{0, 0, 0} << 100 << QList<int>{0, 0, 0};
        // 4e15 × 1999 is about 8.0e18, close to the qint64 limit of about 9.22e18. The exact parts
        // are 999.5, almost 0 and just under 999.5, so the one spare unit goes to index 0.
        QTest::newRow("volume sizes times pixels") << QList<qint64>{Q_INT64_C(4000000000000000), Q_INT64_C(1),
                                                                     Q_INT64_C(3999999999999999)}
                                                   << 1999 << QList<int>{1000, 0, 999};
    }

    void apportion()
    {
        QFETCH(QList<qint64>, values);
        QFETCH(int, total);
        QFETCH(QList<int>, shares);
        // Only the first three values are passed, and the result comes back as a fixed array of
        // three shares.
        const std::array<int, 3> got = DiskUsage::apportion({values[0], values[1], values[2]}, total);
        QCOMPARE((QList<int>{got[0], got[1], got[2]}), shares);
    }

    void segmentsFillTheBar()
    {
        UsageBar bar;
        // Each case lists used, reserved and free. total is their sum, so the bar's reserve must
        // come back as c[1].
        const qint64 cases[][3] = {{7, 1, 13}, {123456789, 2, 987654321}, {1, 0, 0}, {3, 3, 3}};
        for (const auto& c : cases) {
            bar.setValues(c[0], c[2], c[0] + c[1] + c[2]);
            // Widths from a single pixel up check that the segments always tile the whole width
            // with no gap or overlap, and that their percentages always add up to 100.
            for (int width : {1, 99, 299, 1000}) {
                const QList<UsageBar::Segment> s = bar.segments(width);
                QCOMPARE(s.size(), 3);
                QCOMPARE(s[0].x, 0);
                QCOMPARE(s[1].x, s[0].width);
                QCOMPARE(s[2].x, s[0].width + s[1].width);
                QCOMPARE(s[0].width + s[1].width + s[2].width, width);
                QCOMPARE(s[0].percent + s[1].percent + s[2].percent, 100);
                QCOMPARE(s[1].value, c[1]);
            }
        }
    }

    void barTooltips_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("text");

        // 301 wide: segments over 300 pixels, 60 / 30 / 210.
        QTest::newRow("used") << 10 << QStringLiteral("Ocupado: %1 — 20%").arg(SizeFormat::both(2000));
        // Reserved is 10000 − 2000 − 7000 = 1000 bytes, or 10 %, covering pixels 60 to 89, so x =
        // 75 falls inside it.
        QTest::newRow("reserved") << 75 << QStringLiteral("Reservado: %1 — 10%").arg(SizeFormat::both(1000));
        // Pixel 90 is the first one past the used and reserved segments.
        QTest::newRow("free, first pixel") << 90 << QStringLiteral("Libre: %1 — 70%").arg(SizeFormat::both(7000));
        // Column 300 lies beyond the 300 pixels the segments cover, so it gets no tip.
        QTest::newRow("last column: none") << 300 << QString();
    }

    void barTooltips()
    {
        QFETCH(int, x);
        QFETCH(QString, text);
        UsageBar bar;
        bar.resize(301, 24);
        bar.setValues(2000, 7000, 10000);
        // The bar is shown and exposed so that a tool-tip window can appear at all.
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(tooltipAt(bar, x), text);
        bar.setValues(0, 0, 0);
        QCOMPARE(tooltipAt(bar, 10), QString()); // nothing to show
    }

    void reasons_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");

        // EACCES and EPERM share one fixed text. Other codes use the system's message from
        // qt_error_string.
        QTest::newRow("denied") << EACCES << QStringLiteral("Permiso denegado");
        QTest::newRow("not permitted") << EPERM << QStringLiteral("Permiso denegado");
        QTest::newRow("vanished: the system's words") << ENOENT << qt_error_string(ENOENT);
        QTest::newRow("too long") << ENAMETOOLONG << qt_error_string(ENAMETOOLONG);
    }

    void reasons()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(DiskUsage::reasonText(code), text);
        // Every expected reason is non-empty.
        QVERIFY(!text.isEmpty());
    }

    void unreadableWindow()
    {
        QWidget parent;
        std::vector<DiskUsage::Unreadable> list{{QStringLiteral("/srv/zeta"), EACCES},
                                                {QStringLiteral("/home/ana/privado"), ENOENT},
                                                {QStringLiteral("/home/ana/a b"), EPERM}};
        // The dialog is created as a child of parent, which is how findChild locates it below.
        DiskUsage::showUnreadable(&parent, list);
        list.clear(); // the window keeps its own copy
        auto* dialog = parent.findChild<QDialog*>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Carpetas que no se pudieron leer"));
        QCOMPARE(dialog->size(), QSize(720, 420));
        auto* tree = dialog->findChild<QTreeWidget*>();
        QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Carpeta"));
        QCOMPARE(tree->headerItem()->text(1), QStringLiteral("Motivo"));
        QStringList rows;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            rows << tree->topLevelItem(i)->text(0) + QLatin1Char('|') + tree->topLevelItem(i)->text(1);
        // The rows come out sorted by path rather than in the order given.
        QCOMPARE(rows, (QStringList{QStringLiteral("/home/ana/a b|Permiso denegado"),
                                    QStringLiteral("/home/ana/privado|") + qt_error_string(ENOENT),
                                    QStringLiteral("/srv/zeta|Permiso denegado")}));
        keep(*dialog, QStringLiteral("unreadable"));
        // The QPointer becomes null once the dialog is deleted, and QTRY_VERIFY polls until that
        // happens.
        QPointer<QDialog> watch(dialog);
        dialog->close();
        QTRY_VERIFY(watch.isNull()); // deleted on close
    }

    void grabs()
    {
        // 310 GiB used and 150 GiB free out of 476 GiB leaves 16 GiB reserved.
        const qint64 gib = Q_INT64_C(1) << 30;
        for (bool dark : {false, true}) {
            // Each pass paints on the light or the dark palette, and both grabs are saved when
            // TZN_SHOT_DIR is set.
            const QPalette palette = dark ? DarkMode::palette() : QApplication::style()->standardPalette();
            QWidget holder;
            holder.setPalette(palette);
            holder.setAutoFillBackground(true);
            auto* pie = new Pie3D(&holder);
            auto* bar = new UsageBar(&holder);
            pie->setGeometry(10, 10, 300, 190);
            bar->setGeometry(10, 210, 300, 24);
            holder.resize(320, 244);
            pie->setValues(310 * gib, 150 * gib, 476 * gib);
            bar->setValues(310 * gib, 150 * gib, 476 * gib);
            keep(holder, dark ? QStringLiteral("volume-dark") : QStringLiteral("volume-light"));
            const QImage image = holder.grab().toImage();
            // The used slice's top face and the bar's used segment are blue.
            const QColor top(image.pixel(246, 70));
            QVERIFY2(top.blue() > top.red() + 60, qPrintable(top.name()));
            // The bar sits at (10, 210) in holder, so (15, 222) is 5 pixels into its used segment
            // and (305, 222) is 295 pixels in, within the free segment. Both pixels must match the
            // slice colours exactly.
            QCOMPARE(image.pixel(15, 222), Pie3D::usedColor().rgb());
            QCOMPARE(image.pixel(305, 222), Pie3D::freeColor().rgb());
        }
        // An empty pie is a flat disc in the palette's mid colour.
        Pie3D empty;
        empty.resize(300, 190);
        const QImage flat = empty.grab().toImage();
        // Pixel (150, 84) lies near the centre of the 300 × 190 pie.
        QCOMPARE(flat.pixel(150, 84), empty.palette().color(QPalette::Mid).rgb());
    }
};

TZN_TEST_MAIN(TestVolume)
#include "tst_volume.moc"
