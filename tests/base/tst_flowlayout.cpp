/*
 * Checks FlowLayout placement against hand-worked rectangles. Items are fixed-size spacers, so
 * every expected rectangle follows only from the margin, the spacing across and down, and the
 * width. Each data row first measures with heightForWidth, which must leave every item unplaced,
 * then lays out with setGeometry and compares item rectangles in insertion order. Other cases
 * cover an offset rectangle, index bounds and ownership of taken items, a spacing of -1 resolved
 * from the host widget's style or the enclosing layout, and real widgets in a shown container.
 */
#include "base/flowlayout.h"

#include "testenv.h"

#include <QSpacerItem>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

using Sizes = QList<QSize>;

// Items are spacers: their size hint is exactly the size given.
void fill(FlowLayout& layout, const Sizes& sizes)
{
    // Each spacer is created here and handed to the layout, which owns it from then on; only
    // takeAt gives one back.
    for (const QSize& s : sizes)
        layout.addItem(new QSpacerItem(s.width(), s.height(), QSizePolicy::Fixed, QSizePolicy::Fixed));
}

} // namespace

class TestFlowLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wrapping_data()
    {
        QTest::addColumn<Sizes>("items");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QRect>>("geometries");
        QTest::addColumn<int>("height");

        const Sizes three{{100, 20}, {100, 20}, {100, 20}};
        QTest::newRow("three of 100 fit in 321")
            << three << 0 << 321 << QList<QRect>{{0, 0, 100, 20}, {110, 0, 100, 20}, {220, 0, 100, 20}} << 20;
        // Spacing is 10 across and 5 down. The third item would start at 220 and end at 320, and
        // an item fits only if it ends before the width, so in 320 it wraps to y = 20 + 5 = 25 and
        // the height becomes 45; 321 holds all three.
        QTest::newRow("third ending on the last column wraps in 320")
            << three << 0 << 320 << QList<QRect>{{0, 0, 100, 20}, {110, 0, 100, 20}, {0, 25, 100, 20}} << 45;
        // Margins of 4 leave 329 - 8 = 321 for the items, as in the first row, and add 8 to the
        // height: 4 + 20 + 4 = 28.
        QTest::newRow("margins shrink the area")
            << three << 4 << 329 << QList<QRect>{{4, 4, 100, 20}, {114, 4, 100, 20}, {224, 4, 100, 20}} << 28;
        QTest::newRow("margins: one pixel less wraps")
            << three << 4 << 328 << QList<QRect>{{4, 4, 100, 20}, {114, 4, 100, 20}, {4, 29, 100, 20}} << 53;
        // The first item of a row is placed even when it overflows. The 400 starts a new row at 10
        // + 5 = 15, and 50 cannot follow it because 400 + 10 + 50 passes 300, so it goes to 15 +
        // 30 + 5 = 50.
        QTest::newRow("items wider than the area stand alone")
            << Sizes{{500, 10}, {400, 30}, {50, 10}} << 0 << 300
            << QList<QRect>{{0, 0, 500, 10}, {0, 15, 400, 30}, {0, 50, 50, 10}} << 60;
        // The second row starts below the 40-pixel item: 40 + 5 = 45, for a height of 55.
        QTest::newRow("row height is the tallest item")
            << Sizes{{50, 10}, {50, 40}, {50, 10}} << 0 << 120
            << QList<QRect>{{0, 0, 50, 10}, {60, 0, 50, 40}, {0, 45, 50, 10}} << 55;
        // With no items the height is only the top and bottom margins, 7 + 7.
        QTest::newRow("empty layout is its margins") << Sizes{} << 7 << 200 << QList<QRect>{} << 14;
    }

    void wrapping()
    {
        QFETCH(Sizes, items);
        QFETCH(int, margin);
        QFETCH(int, width);
        QFETCH(QList<QRect>, geometries);
        QFETCH(int, height);

        // After the parent come the margin, the spacing across and the spacing down, as the
        // expected rectangles show.
        FlowLayout layout(nullptr, margin, 10, 5);
        fill(layout, items);
        QVERIFY(layout.hasHeightForWidth());
        QCOMPARE(layout.heightForWidth(width), height);
        // Measuring places nothing.
        for (int i = 0; i < layout.count(); ++i)
            QCOMPARE(layout.itemAt(i)->geometry(), QRect());

        // The 1000-pixel height is ample; rows are placed from the top and the extra height stays
        // unused.
        layout.setGeometry(QRect(0, 0, width, 1000));
        QList<QRect> placed;
        for (int i = 0; i < layout.count(); ++i)
            placed << layout.itemAt(i)->geometry();
        QCOMPARE(placed, geometries);
    }

    void offsetRectangle()
    {
        FlowLayout layout(nullptr, 0, 10, 5);
        fill(layout, {{100, 20}, {100, 20}});
        // Placement starts at the rectangle's corner. Width 150 ends at x 179, so the second item,
        // which would end at 240, wraps to 40 + 20 + 5 = 65.
        layout.setGeometry(QRect(30, 40, 150, 100));
        QCOMPARE(layout.itemAt(0)->geometry(), QRect(30, 40, 100, 20));
        QCOMPARE(layout.itemAt(1)->geometry(), QRect(30, 65, 100, 20));
    }

    void itemsAndOwnership()
    {
        FlowLayout layout(nullptr, 0, 0, 0);
        fill(layout, {{1, 1}, {2, 2}});
        QCOMPARE(layout.count(), 2);
        // Indices outside 0 to count() - 1 give null, and takeAt then leaves the layout unchanged.
        QVERIFY(!layout.itemAt(-1));
        QVERIFY(!layout.itemAt(2));
        QVERIFY(!layout.takeAt(-1));
        QVERIFY(!layout.takeAt(2));
        QCOMPARE(layout.count(), 2);
        // takeAt passes ownership to the caller, so unique_ptr deletes the item; the remaining
        // item moves down to index 0.
        std::unique_ptr<QLayoutItem> taken(layout.takeAt(0));
        QCOMPARE(taken->sizeHint(), QSize(1, 1));
        QCOMPARE(layout.count(), 1);
        QCOMPARE(layout.itemAt(0)->sizeHint(), QSize(2, 2));
        // The layout reports an invalid QSize as its hint and its minimum, and expands in no
        // direction.
        QCOMPARE(layout.sizeHint(), QSize(-1, -1));
        QCOMPARE(layout.minimumSize(), QSize(-1, -1));
        QCOMPARE(layout.expandingDirections(), Qt::Orientations());
    }

    void smartSpacingFromTheWidgetsStyle()
    {
        QWidget host;
        // A spacing of -1 is taken from the host widget's style; the host owns the layout.
        auto* layout = new FlowLayout(&host, 0, -1, -1);
        fill(*layout, {{100, 20}, {100, 20}});
        const int h = host.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &host);
        const int v = host.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &host);
        QVERIFY(h >= 0 && v >= 0);
        // Both fit when the width leaves exactly one pixel beyond the second item.
        QCOMPARE(layout->heightForWidth(200 + h + 1), 20);
        // At 200 + h the second item ends exactly on the width, so it wraps and the height is 20 +
        // v + 20.
        QCOMPARE(layout->heightForWidth(200 + h), 40 + v);
    }

    void smartSpacingFromTheParentLayoutOrNone()
    {
        QWidget host;
        auto* column = new QVBoxLayout(&host);
        // The nested layout has no widget of its own, so with -1 spacing it takes the enclosing
        // layout's 13.
        column->setSpacing(13);
        auto* nested = new FlowLayout(nullptr, 0, -1, -1);
        column->addLayout(nested);
        fill(*nested, {{100, 20}, {100, 20}});
        QCOMPARE(nested->heightForWidth(214), 20);      // 100 + 13 + 100 ends at 213
        QCOMPARE(nested->heightForWidth(213), 20 + 13 + 20);

        // Without a parent there is nothing to ask: -1, items one pixel closer.
        FlowLayout alone(nullptr, 0, -1, -1);
        fill(alone, {{100, 20}, {100, 20}});
        alone.setGeometry(QRect(0, 0, 500, 100));
        // The spacing stays -1, so the second item starts at 100 - 1 = 99.
        QCOMPARE(alone.itemAt(1)->geometry(), QRect(99, 0, 100, 20));
    }

    void widgetsInAContainer()
    {
        QWidget host;
        auto* layout = new FlowLayout(&host, 0, 6, 6);
        QList<QWidget*> boxes;
        for (int i = 0; i < 5; ++i) {
            auto* w = new QWidget;
            w->setFixedSize(60, 30);
            layout->addWidget(w);
            boxes << w;
        }
        host.resize(200, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // activate lays the widgets out at once instead of waiting for the event loop.
        layout->activate();
        // 60 + 6 + 60 + 6 + 60 = 192 < 199: three per row.
        QCOMPARE(boxes.at(2)->geometry(), QRect(132, 0, 60, 30));
        QCOMPARE(boxes.at(3)->geometry(), QRect(0, 36, 60, 30));
        // Two rows of 30 with 6 between them: 30 + 6 + 30 = 66.
        QCOMPARE(layout->heightForWidth(200), 66);
    }
};

TZN_TEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
