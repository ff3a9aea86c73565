// View modes: the zoom ladder through details, list, icons and icons by
// date, the icon grid arithmetic, and opening with one click or two.
#include "panelaccess.h"

#include "temptree.h"
#include "testenv.h"

#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

class TestPanelViews : public QObject {
    Q_OBJECT
private:
    // Writes the preferred icon size into QSettings; cleanup removes it after every test function.
    static void setPrefsIconSize(int size) { QSettings().setValue(QStringLiteral("prefs/iconSize"), size); }
    // Returns the index of the single checked view action, -1 when none is checked and -2 when
    // more than one is, so any comparison with a mode fails unless exactly one action is checked.
    static int checkedAction(PanelTestAccess& x)
    {
        int checked = -1;
        const QList<QAction*> actions = x.viewActions();
        for (int i = 0; i < actions.size(); ++i) {
            if (actions.at(i)->isChecked()) {
                if (checked != -1)
                    return -2; // more than one
                checked = i;
            }
        }
        return checked;
    }

private Q_SLOTS:
    void cleanup() { QSettings().remove(QStringLiteral("prefs/iconSize")); }

    // Each row sets up a mode and an icon size, then zooms one step. For example, "list 32, up"
    // starts in mode 1 at 32 and ends in icons (mode 2) at 40 with a grid, and with prefs at 200
    // both directions from icons land on icons by date.
    void zoomLadder_data()
    {
        QTest::addColumn<int>("prefsSize");
        QTest::addColumn<int>("mode");     // applied with setViewMode
        QTest::addColumn<int>("iconSize"); // then set on the list view (0: keep)
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("wantMode");
        QTest::addColumn<int>("wantSize"); // list view icon size after (0: not checked)
        QTest::addColumn<bool>("wantGrid");

        QTest::newRow("details, up: list at 16") << 64 << 0 << 0 << 1 << 1 << 16 << false;
        QTest::newRow("details, down: nothing") << 64 << 0 << 0 << -1 << 0 << 0 << false;
        QTest::newRow("list 16, down: details, list kept at 16") << 64 << 1 << 0 << -1 << 0 << 16 << false;
        QTest::newRow("list 24, up: list 32") << 64 << 1 << 24 << 1 << 1 << 32 << false;
        QTest::newRow("list 32, up: icons 40 with a grid") << 64 << 1 << 32 << 1 << 2 << 40 << true;
        QTest::newRow("icons 40, down: list 32 without grid") << 64 << 2 << 40 << -1 << 1 << 32 << false;
        QTest::newRow("icons 120, up: icons 128") << 64 << 2 << 120 << 1 << 2 << 128 << true;
        QTest::newRow("icons 128, up: icons by date") << 64 << 2 << 128 << 1 << 3 << 0 << false;
        QTest::newRow("by date, down: icons 128") << 64 << 3 << 0 << -1 << 2 << 128 << true;
        QTest::newRow("by date, up: nothing") << 64 << 3 << 0 << 1 << 3 << 0 << false;
        QTest::newRow("prefs 200, icons up: by date") << 200 << 2 << 0 << 1 << 3 << 0 << false;
        QTest::newRow("prefs 200, icons down: by date") << 200 << 2 << 0 << -1 << 3 << 0 << false;
        QTest::newRow("prefs 32, icons up: icons 40") << 32 << 2 << 0 << 1 << 2 << 40 << true;
        QTest::newRow("prefs 32, icons down: list 24") << 32 << 2 << 0 << -1 << 1 << 24 << false;
    }

    void zoomLadder()
    {
        QFETCH(int, prefsSize);
        QFETCH(int, mode);
        QFETCH(int, iconSize);
        QFETCH(int, step);
        QFETCH(int, wantMode);
        QFETCH(int, wantSize);
        QFETCH(bool, wantGrid);
        setPrefsIconSize(prefsSize);
        FilePanel p;
        PanelTestAccess x(p);
        p.resize(700, 500);
        p.show();
        p.setViewMode(mode);
        // A size of 0 keeps whatever size setViewMode chose.
        if (iconSize)
            x.list()->setIconSize(QSize(iconSize, iconSize));
        x.adjustIconSize(step);
        QCOMPARE(x.viewMode(), wantMode);
        QCOMPARE(checkedAction(x), wantMode);
        // Details use page 0, list and icons share the list view on page 1, and icons by date use
        // page 2.
        QCOMPARE(x.viewStack()->currentIndex(), wantMode == 0 ? 0 : (wantMode == 3 ? 2 : 1));
        if (wantSize)
            QCOMPARE(x.list()->iconSize(), QSize(wantSize, wantSize));
        // Grid, word wrap and drag checks apply only to the two modes shown by the list view.
        if (wantMode == 1 || wantMode == 2) {
            QCOMPARE(x.list()->viewMode(), wantMode == 2 ? QListView::IconMode : QListView::ListMode);
            QCOMPARE(x.list()->gridSize().isValid(), wantGrid);
            QCOMPARE(x.list()->wordWrap(), wantMode == 2);
            QVERIFY(x.list()->dragEnabled()); // a mode change keeps drag and drop
            QCOMPARE(x.list()->dragDropMode(), QAbstractItemView::DragDrop);
        }
    }

    // Two steps up from list at 32 go to icons at 40 and then 48; choosing the icons action brings
    // the size back to the preferred 64.
    void choosingIconsResetsTheZoom()
    {
        setPrefsIconSize(64);
        FilePanel p;
        PanelTestAccess x(p);
        p.setViewMode(1);
        x.list()->setIconSize(QSize(32, 32));
        x.adjustIconSize(1);
        x.adjustIconSize(1);
        QCOMPARE(x.list()->iconSize().width(), 48);
        QCOMPARE(checkedAction(x), 2);
        x.viewActions().at(2)->trigger();
        QCOMPARE(x.list()->iconSize().width(), 64);
        QCOMPARE(x.list()->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    }

    void ctrlWheelZooms()
    {
        FilePanel p;
        PanelTestAccess x(p);
        p.resize(600, 400);
        p.show();
        // The panel starts in details, so the wheel events go to the details view's viewport.
        QWidget* vp = x.details()->viewport();
        const QPointF pos(20, 20);
        // An angle delta of −120 is one notch down; with Ctrl held, the event zooms instead of
        // scrolling.
        QWheelEvent down(pos, vp->mapToGlobal(pos), {}, QPoint(0, -120), Qt::NoButton, Qt::ControlModifier,
                         Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(vp, &down);
        QCOMPARE(x.viewMode(), 0);
        QWheelEvent up(pos, vp->mapToGlobal(pos), {}, QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                       Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(vp, &up);
        QCOMPARE(x.viewMode(), 1);
        // One notch up from details gives list at 16, as in the first row of the zoom ladder.
        QCOMPARE(x.list()->iconSize(), QSize(16, 16));
    }

    void iconGrid_data()
    {
        QTest::addColumn<int>("size");
        // k is the number of zoom steps for each size, used as the exponent of the growth factor
        // below.
        QTest::addColumn<int>("k"); // size step of the growth factor
        QTest::newRow("16 px") << 16 << 0;
        QTest::newRow("22 px") << 22 << 1;
        QTest::newRow("32 px") << 32 << 2;
        QTest::newRow("40 px") << 40 << 3;
        QTest::newRow("48 px") << 48 << 3;
        QTest::newRow("56 px") << 56 << 4;
        QTest::newRow("64 px") << 64 << 4;
        QTest::newRow("80 px") << 80 << 5;
        QTest::newRow("128 px") << 128 << 8;
    }

    void iconGrid()
    {
        QFETCH(int, size);
        QFETCH(int, k);
        FilePanel p;
        PanelTestAccess x(p);
        p.show();
        p.setViewMode(2);
        x.list()->setIconSize(QSize(size, size));
        const QFontMetrics fm(x.list()->font());
        // The expected cell is a = e^(k/13), width = max(avgCharWidth/9·64·a + 48, size + 4a) + 24
        // and height = size + 2 line spacings + 30. For example, at 64 px (k 4, a ≈ 1.36) with a
        // character width of 9, the width is max(87 + 48, 69) + 24 = 159.
        const double a = std::exp(k / 13.0);
        const int w = qMax(int(fm.averageCharWidth() / 9.0 * 64.0 * a) + 48, size + int(a * 4.0)) + 24;
        const int h = size + 2 * fm.lineSpacing() + 30;
        // The scroll bar's width is kept out of the space that holds columns.
        const int extent = x.list()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, x.list());

        int lastWidth = 0;
        // The three widths give less room than one cell, room for about three, and room for about
        // seven.
        for (const int panelWidth : {w / 2, 3 * w + 50, 7 * w + 10}) {
            p.resize(panelWidth, 400);
            QCoreApplication::processEvents();
            x.fitIconGrid();
            const int available = x.list()->width() - 2 * x.list()->frameWidth() - extent;
            const QSize grid = x.list()->gridSize();
            QCOMPARE(grid.height(), h); // the height never depends on the width
            const int cols = qMax(1, available / w);
            // Below one cell's width there is a single column at the plain width; otherwise the
            // cells may widen to fill the row, but never so far that a column is lost.
            if (available < w) {
                QCOMPARE(grid.width(), w); // one column at the unstretched width
            } else {
                QCOMPARE(available / grid.width(), cols); // never fewer columns than fit
                QVERIFY(grid.width() >= w);
                // A cell may only shrink compared with the previous width when there is more than
                // one column.
                QVERIFY(grid.width() >= lastWidth || cols > 1);
            }
            lastWidth = grid.width();
        }
        // The delegate's tile is the cell less its margins.
        QStyleOptionViewItem opt;
        opt.widget = x.list();
        // The delegate's size hint is the grid cell less 24 in each direction.
        QCOMPARE(x.markDelegate()->sizeHint(opt, QModelIndex()), x.list()->gridSize() - QSize(24, 24));
    }

    void singleClickOpening()
    {
        TempTree t;
        const QString f = t.file(QStringLiteral("d/nota.txt"), "x");
        FilePanel p;
        PanelTestAccess x(p);
        p.navigateTo(t.path(QStringLiteral("d")));
        QVERIFY(x.waitListed());
        const QModelIndex index = x.model()->index(f);
        QVERIFY(index.isValid());
        QSignalSpy opened(&p, &FilePanel::fileActivated);

        // By default a single click emits nothing and a double click opens the file.
        Q_EMIT x.details()->clicked(index);
        QCOMPARE(opened.size(), 0);
        Q_EMIT x.details()->doubleClicked(index);
        QCOMPARE(opened.size(), 1);

        p.setSingleClickOpen(true);
        // The count staying at 1 below shows that a repeated call does not connect the click a
        // second time.
        p.setSingleClickOpen(true); // a second call connects nothing more
        opened.clear();
        x.releaseOn(x.list(), index, true);
        Q_EMIT x.list()->clicked(index);
        QCOMPARE(opened.size(), 1);
        Q_EMIT x.list()->doubleClicked(index);
        // With single-click opening on, the double click that follows the click opens nothing
        // more.
        QCOMPARE(opened.size(), 1);

        // Turning the option off again restores double-click opening in the details view.
        p.setSingleClickOpen(false);
        opened.clear();
        Q_EMIT x.details()->clicked(index);
        Q_EMIT x.details()->doubleClicked(index);
        QCOMPARE(opened.size(), 1);
    }
};

TZN_TEST_MAIN(TestPanelViews)
#include "tst_panelviews.moc"
