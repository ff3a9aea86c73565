// The layout picker: thumbnail geometry and colours, the grouped buttons,
// and the layout menus and tool button of the main window.
#include "app/layoutpickerwidget.h"
#include "app/mainwindow.h"

#include "testenv.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

using Rects = QList<QRect>;

namespace {

// Every tool button among the picker's children, found recursively.
QList<QToolButton*> buttonsOf(const LayoutPickerWidget& picker)
{
    return picker.findChildren<QToolButton*>();
}

// The button whose "layoutMode" property equals mode, or nullptr when no button has that mode.
QToolButton* buttonFor(const LayoutPickerWidget& picker, int mode)
{
    for (QToolButton* b : buttonsOf(picker))
        if (b->property("layoutMode").toInt() == mode)
            return b;
    return nullptr;
}

} // namespace

class TestLayoutPicker : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Settings are cleared after each test so that a stored layout mode or language does not carry
    // over into the next one.
    void cleanup()
    {
        QSettings().clear();
    }

    // Panes lie inside a 3-pixel margin, with 2-pixel gaps between them. Mode 3 at 64x48 has an
    // inner area of 58x42. The single pane takes 60 per cent of 58 - 2 = 56, rounded to 34. The
    // others start at 3 + 34 + 2 = 39 and are 56 - 34 = 22 wide, with heights (42 - 2) / 2 = 20.
    // In mode 18 the three rows share 42 - 4 = 38, giving 12, 12 and a remainder of 14.
    void thumbPanes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Rects>("panes");
        QTest::newRow("mode 3 at 64x48: single pane takes 60 per cent")
            << 3 << QSize(64, 48) << Rects{{3, 3, 34, 42}, {39, 3, 22, 20}, {39, 25, 22, 20}};
        QTest::newRow("mode 11 at 64x48: wide pane 40 per cent of the height")
            << 11 << QSize(64, 48) << Rects{{3, 3, 18, 24}, {23, 3, 18, 24}, {43, 3, 18, 24}, {3, 29, 58, 16}};
        QTest::newRow("mode 18 at 64x48: last row takes the remainder")
            << 18 << QSize(64, 48) << Rects{{3, 3, 28, 12}, {33, 3, 28, 12}, {3, 17, 58, 12}, {3, 31, 58, 14}};
        QTest::newRow("mode 9 at 26x20: tool button grid")
            << 9 << QSize(26, 20) << Rects{{3, 3, 9, 6}, {14, 3, 9, 6}, {3, 11, 9, 6}, {14, 11, 9, 6}};
        QTest::newRow("mode 0 at 64x48") << 0 << QSize(64, 48) << Rects{{3, 3, 58, 42}};
        QTest::newRow("mode 7 at 64x48: four columns")
            << 7 << QSize(64, 48) << Rects{{3, 3, 13, 42}, {18, 3, 13, 42}, {33, 3, 13, 42}, {48, 3, 13, 42}};
        QTest::newRow("mode 13 at 64x48: wide pane on the right")
            << 13 << QSize(64, 48) << Rects{{3, 3, 27, 12}, {3, 17, 27, 12}, {3, 31, 27, 12}, {32, 3, 29, 42}};
        // Modes outside 0 to 19 give an empty list instead of failing.
        QTest::newRow("out of range draws no pane") << 20 << QSize(64, 48) << Rects{};
        QTest::newRow("negative draws no pane") << -1 << QSize(64, 48) << Rects{};
    }
    void thumbPanes()
    {
        QFETCH(int, mode);
        QFETCH(QSize, size);
        QFETCH(Rects, panes);
        QCOMPARE(LayoutPickerWidget::thumbPanes(mode, size), panes);
    }

    // Every pane of every mode stays inside the inner area at both sizes.
    void panesStayInside()
    {
        // The inner area is the size less a 3-pixel margin on each side. Every mode must draw as
        // many panes as LayoutManager::panelCount gives for it.
        for (const QSize size : {QSize(64, 48), QSize(26, 20)}) {
            const QRect inner(3, 3, size.width() - 6, size.height() - 6);
            for (int mode = 0; mode < 20; ++mode) {
                const Rects panes = LayoutPickerWidget::thumbPanes(mode, size);
                QCOMPARE(panes.size(), LayoutManager::panelCount(mode));
                for (const QRect& r : panes)
                    QVERIFY2(inner.contains(r), qPrintable(QStringLiteral("mode %1").arg(mode)));
            }
        }
    }

    void thumbColours_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("border");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("current mode") << true << QColor(200, 220, 255) << QColor(40, 90, 180) << QColor(60, 120, 210);
        QTest::newRow("other mode") << false << QColor(230, 230, 230) << QColor(130, 130, 130)
                                    << QColor(110, 150, 200);
    }
    void thumbColours()
    {
        QFETCH(bool, current);
        QFETCH(QColor, background);
        QFETCH(QColor, border);
        QFETCH(QColor, fill);
        // Mode 1 at 64x48 has two panes, each (58 - 2) / 2 = 28 wide, at x = 3 and x = 33, so
        // columns 31 and 32 are the gap.
        const QImage img = LayoutPickerWidget::renderThumb(1, QSize(64, 48), current).toImage();
        QCOMPARE(img.size(), QSize(64, 48));
        // Outline of the picture, on all four edges.
        QCOMPARE(img.pixelColor(0, 0), border);
        QCOMPARE(img.pixelColor(63, 47), border);
        QCOMPARE(img.pixelColor(30, 0), border);
        QCOMPARE(img.pixelColor(0, 20), border);
        // Background between the outline and the panes, and in the gap.
        QCOMPARE(img.pixelColor(1, 1), background);
        QCOMPARE(img.pixelColor(31, 20), background);
        QCOMPARE(img.pixelColor(32, 20), background);
        // Pane 0 is (3, 3, 28, 42): outline on its edges, fill inside.
        QCOMPARE(img.pixelColor(3, 3), border);
        QCOMPARE(img.pixelColor(30, 44), border);
        QCOMPARE(img.pixelColor(15, 20), fill);
        // Pane 1 starts at x = 33.
        QCOMPARE(img.pixelColor(33, 20), border);
        QCOMPARE(img.pixelColor(40, 20), fill);
    }

    void pickerGroupsAndButtons()
    {
        // A picker with mode 15 as the current mode.
        LayoutPickerWidget picker(15);
        QCOMPARE(picker.minimumWidth(), 320);
        auto* box = qobject_cast<QVBoxLayout*>(picker.layout());
        QVERIFY(box);
        QCOMPARE(box->contentsMargins(), QMargins(8, 8, 8, 8));
        QCOMPARE(box->spacing(), 6);

        QStringList titles;
        QList<QGridLayout*> grids;
        for (int i = 0; i < box->count(); ++i) {
            if (auto* label = qobject_cast<QLabel*>(box->itemAt(i)->widget()))
                titles << label->text();
            if (auto* grid = qobject_cast<QGridLayout*>(box->itemAt(i)->layout()))
                grids << grid;
        }
        // A bold title over each group's grid, then a sunken horizontal line as the box's last
        // item.
        QCOMPARE(titles, (QStringList{"<b>1 panel</b>", "<b>2 paneles</b>", "<b>3 paneles</b>", "<b>4 paneles</b>"}));
        auto* line = qobject_cast<QFrame*>(box->itemAt(box->count() - 1)->widget());
        QVERIFY(line);
        QCOMPARE(line->frameShape(), QFrame::HLine);
        QCOMPARE(line->frameShadow(), QFrame::Sunken);

        // Buttons in grid order for each group, which is not numeric order. Grids wrap after six
        // columns, and the stretch on column 6 keeps the buttons packed to the left.
        const QList<QList<int>> groups = {{0}, {1, 2}, {14, 15, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19}};
        QCOMPARE(grids.size(), 4);
        for (int g = 0; g < 4; ++g) {
            QGridLayout* grid = grids.at(g);
            QCOMPARE(grid->spacing(), 4);
            QCOMPARE(grid->columnStretch(6), 1);
            for (int i = 0; i < groups.at(g).size(); ++i) {
                // Button i sits at row i / 6 and column i % 6.
                auto* b = qobject_cast<QToolButton*>(grid->itemAtPosition(i / 6, i % 6)->widget());
                QVERIFY(b);
                const int mode = groups.at(g).at(i);
                QCOMPARE(b->property("layoutMode").toInt(), mode);
                QCOMPARE(b->size(), QSize(68, 52));
                QCOMPARE(b->iconSize(), QSize(64, 48));
                QVERIFY(b->isCheckable());
                QVERIFY(b->autoRaise());
                QCOMPARE(b->isChecked(), mode == 15);
                QCOMPARE(b->toolTip(), LayoutManager::modeName(mode));
            }
        }
        // Mode 15 sits in the third group, first row, second column.
        QCOMPARE(qobject_cast<QToolButton*>(grids.at(2)->itemAtPosition(0, 1)->widget()), buttonFor(picker, 15));
        // The fourth group wraps after six buttons.
        QCOMPARE(qobject_cast<QToolButton*>(grids.at(3)->itemAtPosition(1, 0)->widget()), buttonFor(picker, 13));
        // The current mode's picture uses the current colours.
        const QImage checked = buttonFor(picker, 15)->icon().pixmap(64, 48).toImage();
        // Pixel (1, 1) is background, which tells the current mode's colours from the others'.
        QCOMPARE(checked.pixelColor(1, 1), QColor(200, 220, 255));
        const QImage other = buttonFor(picker, 14)->icon().pixmap(64, 48).toImage();
        QCOMPARE(other.pixelColor(1, 1), QColor(230, 230, 230));
    }

    void clickingReportsTheMode()
    {
        // Mode 4 is current; clicking it must still emit the signal.
        LayoutPickerWidget picker(4);
        QSignalSpy spy(&picker, &LayoutPickerWidget::layoutSelected);
        buttonFor(picker, 12)->click();
        buttonFor(picker, 4)->click(); // the current one too
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), 12);
        QCOMPARE(spy.at(1).at(0).toInt(), 4);
    }

    void menusBuildAFreshPickerAndSwitchLayouts()
    {
        QSettings().setValue("prefs/firstRunDone", true);
        // Spanish is stored so the button's text and tooltip match the source strings.
        QSettings().setValue("language", "es"); // the source texts
        MainWindow win;
        win.show();
        auto* bar = win.findChild<QToolBar*>("mainToolBar");
        QVERIFY(bar);
        QToolButton* layoutButton = nullptr;
        for (QToolButton* b : bar->findChildren<QToolButton*>())
            if (b->text() == QStringLiteral("Paneles ▾"))
                layoutButton = b;
        QVERIFY(layoutButton);
        QCOMPARE(layoutButton->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(layoutButton->toolTip(), QStringLiteral("Distribución de paneles"));
        QCOMPARE(layoutButton->iconSize(), QSize(26, 20));
        QCOMPARE(layoutButton->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        // At start the button's icon is mode 1's thumbnail at the tool button size of 26x20.
        QCOMPARE(layoutButton->icon().pixmap(26, 20).toImage(),
                 LayoutPickerWidget::renderThumb(1, QSize(26, 20), false).toImage());

        QMenu* menu = layoutButton->menu();
        QVERIFY(menu);
        // The picker is built when the menu is about to show; emitting the signal directly fills
        // the menu without opening it.
        Q_EMIT menu->aboutToShow();
        QCOMPARE(menu->actions().size(), 1);
        auto* action = qobject_cast<QWidgetAction*>(menu->actions().first());
        QVERIFY(action);
        auto* picker = qobject_cast<LayoutPickerWidget*>(action->defaultWidget());
        QVERIFY(picker);
        QVERIFY(buttonFor(*picker, 1)->isChecked());

        buttonFor(*picker, 9)->click();
        // Choosing a mode switches the window's layout and updates the button's icon to that mode.
        QCOMPARE(win.layoutConfig().mode, 9);
        QVERIFY(win.layoutContainer()->findChild<QWidget*>("sp_top"));
        QCOMPARE(layoutButton->icon().pixmap(26, 20).toImage(),
                 LayoutPickerWidget::renderThumb(9, QSize(26, 20), false).toImage());

        // The View menu's submenu offers the same picker, marked anew.
        QMenu* submenu = nullptr;
        for (QMenu* m : win.findChildren<QMenu*>())
            if (m->title() == QStringLiteral("Distribución de paneles"))
                submenu = m;
        QVERIFY(submenu);
        // The submenu builds a new picker, so it must mark the mode chosen since, 9, rather than
        // 1.
        Q_EMIT submenu->aboutToShow();
        auto* again = qobject_cast<LayoutPickerWidget*>(
            qobject_cast<QWidgetAction*>(submenu->actions().first())->defaultWidget());
        QVERIFY(again);
        QVERIFY(buttonFor(*again, 9)->isChecked());
        QVERIFY(!buttonFor(*again, 1)->isChecked());
        // Choosing the current mode rebuilds all the same.
        QWidget* before = win.layoutContainer();
        buttonFor(*again, 9)->click();
        QVERIFY(win.layoutContainer() != before);
        QCOMPARE(win.layoutConfig().mode, 9);
    }

    // The button shows the layout restored at start, not the initial one.
    void buttonShowsTheRestoredLayout()
    {
        QSettings s;
        s.setValue("prefs/firstRunDone", true);
        s.setValue("language", "es");
        // Mode 13 is stored before the window is built, so it is restored at start.
        s.setValue("layout/mode", 13);
        MainWindow win;
        auto* bar = win.findChild<QToolBar*>("mainToolBar");
        QToolButton* layoutButton = nullptr;
        for (QToolButton* b : bar->findChildren<QToolButton*>())
            if (b->text() == QStringLiteral("Paneles ▾"))
                layoutButton = b;
        QVERIFY(layoutButton);
        QCOMPARE(layoutButton->icon().pixmap(26, 20).toImage(),
                 LayoutPickerWidget::renderThumb(13, QSize(26, 20), false).toImage());
    }
};

TZN_TEST_MAIN(TestLayoutPicker)
#include "tst_layoutpicker.moc"
