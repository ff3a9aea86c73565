// The twenty panel layouts: splitter trees, sizes stored per layout and
// splitter, collapsing by double-click, and the active panel across
// layout changes.
#include "app/layoutmanager.h"
#include "app/mainwindow.h"
#include "app/splitterstate.h"
#include "panel/filepanel.h"

#include "temptree.h"
#include "testenv.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QSplitter>
#include <QTest>

namespace {

// "sp_main:H[0,sp_inner:V[1,2]]" for a container's tree.
QString describe(QWidget* w, const MainWindow& win)
{
    // Panels are matched before splitters, so a panel is always written as its index and never as
    // the splitter a panel holds inside itself.
    for (int i = 0; i < 4; ++i)
        if (w == win.panel(i))
            return QString::number(i);
    // A splitter becomes its object name, H or V, and its children described recursively in index
    // order; for example, a horizontal sp_main holding panel 0 and a vertical sp_inner with panels
    // 1 and 2 gives "sp_main:H[0,sp_inner:V[1,2]]".
    if (auto* s = qobject_cast<QSplitter*>(w)) {
        QStringList parts;
        for (int i = 0; i < s->count(); ++i)
            parts << describe(s->widget(i), win);
        return QStringLiteral("%1:%2[%3]")
            .arg(s->objectName(), s->orientation() == Qt::Horizontal ? "H" : "V", parts.join(','));
    }
    // Any other widget in the tree shows up as "?", so the tree comparison fails with the position
    // of the unexpected widget visible.
    return QStringLiteral("?");
}

// The first item of the container's layout is the tree's root: a splitter, or the lone panel in
// mode 0. The container must have a layout with at least one item.
QWidget* rootOf(QWidget* container)
{
    return container->layout()->itemAt(0)->widget();
}

void doubleClick(QSplitterHandle* handle)
{
    // The event is placed at the handle's centre in its own coordinates, and the global position
    // is mapped from that same point.
    const QPointF at(handle->width() / 2.0, handle->height() / 2.0);
    QMouseEvent e(QEvent::MouseButtonDblClick, at, handle->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    // sendEvent delivers the event synchronously, so the splitter's sizes can be compared as soon
    // as this returns.
    QApplication::sendEvent(handle, &e);
}

void settle()
{
    // Saved sizes go on at the event-loop turn after a rebuild.
    QTest::qWait(20);
}

} // namespace

// Each test except splitterTrees builds its own window. cleanup wipes the settings after each
// test, so saved modes and sizes never carry from one test to the next.
class TestLayouts : public QObject {
    Q_OBJECT
private:
    // The first-run flag and the language are written before the window is constructed. Spanish is
    // what splitterTrees expects from modeName.
    std::unique_ptr<MainWindow> makeWindow()
    {
        QSettings().setValue(QStringLiteral("prefs/firstRunDone"), true);
        QSettings().setValue(QStringLiteral("language"), QStringLiteral("es")); // the source texts
        auto w = std::make_unique<MainWindow>();
        // The window must be shown, because isVisible is true only when every ancestor is shown.
        // The visibility checks in splitterTrees depend on it.
        w->show();
        return w;
    }

private Q_SLOTS:
    void cleanup()
    {
        QSettings().clear();
    }

    void panelCount_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("count");
        // The table is indexed by mode and agrees with the trees below; for example, mode 9 (grid)
        // has 4 panels and mode 14 (three across) has 3.
        const int counts[] = {1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 3, 3, 4, 4, 4, 4};
        for (int m = 0; m < 20; ++m)
            QTest::addRow("mode %d", m) << m << counts[m];
        // Modes outside 0..19 on either side count one panel, as mode 0 does.
        QTest::newRow("below range counts one") << -1 << 1;
        QTest::newRow("above range counts one") << 20 << 1;
    }
    void panelCount()
    {
        QFETCH(int, mode);
        QFETCH(int, count);
        QCOMPARE(LayoutManager::panelCount(mode), count);
    }

    void splitterTrees_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QString>("name");
        QTest::newRow("0 one panel") << 0 << "0" << "Un panel";
        QTest::newRow("1") << 1 << "sp_main:H[0,1]" << "Dos paneles (horizontal)";
        QTest::newRow("2") << 2 << "sp_main:V[0,1]" << "Dos paneles (vertical)";
        QTest::newRow("3") << 3 << "sp_main:H[0,sp_inner:V[1,2]]" << "Tres paneles (derecha)";
        QTest::newRow("4") << 4 << "sp_main:H[sp_inner:V[0,1],2]" << "Tres paneles (izquierda)";
        QTest::newRow("5") << 5 << "sp_main:V[0,sp_inner:H[1,2]]" << "Tres paneles (arriba)";
        QTest::newRow("6") << 6 << "sp_main:V[sp_inner:H[0,1],2]" << "Tres paneles (abajo)";
        QTest::newRow("7") << 7 << "sp_main:H[0,1,2,3]" << "Cuatro paneles (horizontal)";
        QTest::newRow("8") << 8 << "sp_main:V[0,1,2,3]" << "Cuatro paneles (vertical)";
        QTest::newRow("9") << 9 << "sp_main:V[sp_top:H[0,1],sp_bot:H[2,3]]" << "Cuatro paneles (grilla)";
        QTest::newRow("10") << 10 << "sp_main:V[0,sp_inner:H[1,2,3]]" << "Cuatro paneles (ancho arriba)";
        QTest::newRow("11") << 11 << "sp_main:V[sp_inner:H[0,1,2],3]" << "Cuatro paneles (ancho abajo)";
        QTest::newRow("12") << 12 << "sp_main:H[0,sp_inner:V[1,2,3]]" << "Cuatro paneles (ancho izquierda)";
        QTest::newRow("13") << 13 << "sp_main:H[sp_inner:V[0,1,2],3]" << "Cuatro paneles (ancho derecha)";
        QTest::newRow("14") << 14 << "sp_main:H[0,1,2]" << "Tres paneles (horizontal)";
        QTest::newRow("15") << 15 << "sp_main:V[0,1,2]" << "Tres paneles (vertical)";
        QTest::newRow("16") << 16 << "sp_main:H[0,1,sp_inner:V[2,3]]"
                            << "Cuatro paneles (dos columnas y derecha partida)";
        QTest::newRow("17") << 17 << "sp_main:H[sp_inner:V[0,1],2,3]"
                            << "Cuatro paneles (izquierda partida y dos columnas)";
        QTest::newRow("18") << 18 << "sp_main:V[sp_inner:H[0,1],2,3]"
                            << "Cuatro paneles (arriba partido y dos filas)";
        QTest::newRow("19") << 19 << "sp_main:V[0,1,sp_inner:H[2,3]]"
                            << "Cuatro paneles (dos filas y abajo partido)";
    }
    void splitterTrees()
    {
        QFETCH(int, mode);
        QFETCH(QString, tree);
        QFETCH(QString, name);
        // One window serves every row, so each row rebuilds the layout over the one the previous
        // row left. It is dropped after mode 19, the last row, so no window outlives this test.
        static std::unique_ptr<MainWindow> win;
        if (!win)
            win = makeWindow();
        win->onLayoutChanged(mode);
        QWidget* container = win->layoutContainer();
        QVERIFY(container);
        // The container is the central widget, with a margin-free, spacing-free box, so the root
        // of the tree fills it edge to edge.
        QCOMPARE(win->centralWidget(), container);
        auto* box = qobject_cast<QHBoxLayout*>(container->layout());
        QVERIFY(box);
        QCOMPARE(box->contentsMargins(), QMargins());
        QCOMPARE(box->spacing(), 0);
        QCOMPARE(describe(rootOf(container), *win), tree);
        QCOMPARE(LayoutManager::modeName(mode), name);

        const int count = LayoutManager::panelCount(mode);
        for (int i = 0; i < 4; ++i) {
            // A panel beyond the mode's count must be explicitly hidden, not only invisible. For
            // example, mode 3 has 3 panels, so panel 3 is hidden.
            QCOMPARE(win->panel(i)->isVisible(), i < count);
            QCOMPARE(win->panel(i)->isHidden(), i >= count);
            // A hidden panel waits without a parent for a later layout.
            QCOMPARE(win->panel(i)->parentWidget() == nullptr, i >= count);
        }
        // findChildren searches recursively and also finds splitters inside panels, so only the
        // names in kSplitterNames are checked.
        for (QSplitter* s : container->findChildren<QSplitter*>()) {
            if (!kSplitterNames.contains(s->objectName()))
                continue; // a panel's own splitter
            QVERIFY(qobject_cast<CollapsibleSplitter*>(s));
            // The 4 px width has to match in both handleWidth and the style sheet rule for the
            // splitter's orientation.
            QCOMPARE(s->handleWidth(), 4);
            QVERIFY(s->styleSheet().contains(s->orientation() == Qt::Horizontal
                                                 ? "QSplitter::handle:horizontal { width: 4px;"
                                                 : "QSplitter::handle:vertical   { height: 4px;"));
            // A pane can never be dragged shut; the only way to shrink one to zero is the
            // double-click, tested below.
            for (int i = 0; i < s->count(); ++i)
                QVERIFY2(!s->isCollapsible(i), "no pane may be dragged to zero");
            // QSplitter keeps handle 0 hidden, so handle 1, between panes 0 and 1, is the first
            // real one.
            QVERIFY(qobject_cast<CollapsibleHandle*>(s->handle(1)));
        }
        // The static window is destroyed after the last row.
        if (mode == 19)
            win.reset();
    }

    void sizesAreKeptPerLayoutAndSplitter()
    {
        // Settings keys take the form "splitter/<mode>/<splitter name>".
        QCOMPARE(SplitterState::key(7, "sp_main"), QStringLiteral("splitter/7/sp_main"));
        {
            auto win = makeWindow();
            win->onLayoutChanged(9);
            settle();
            auto* top = win->layoutContainer()->findChild<QSplitter*>("sp_top");
            QVERIFY(top);
            const int total = top->sizes().at(0) + top->sizes().at(1);
            // sp_top is split one third to two thirds; for example, a total of 600 gives 200 and
            // 400. What the splitter actually applied is read back as the expected value.
            top->setSizes({total / 3, total - total / 3});
            const QList<int> wanted = top->sizes();
            win->saveSettings();
            QSettings s;
            // Mode 9's tree has sp_main, sp_top and sp_bot, so these three keys are saved and
            // sp_inner, absent from this tree, is not.
            QVERIFY(s.contains("splitter/9/sp_main"));
            QVERIFY(s.contains("splitter/9/sp_top"));
            QVERIFY(s.contains("splitter/9/sp_bot"));
            QVERIFY(!s.contains("splitter/9/sp_inner"));

            // Mode 0 has no splitter and so writes no key; mode 9's stay.
            win->onLayoutChanged(0);
            win->saveSettings();
            QSettings after;
            for (const QString& key : after.allKeys())
                QVERIFY2(!key.startsWith("splitter/0/"), qPrintable(key));
            QVERIFY(after.contains("splitter/9/sp_top"));

            // Back in mode 9 the sizes of the last save return.
            win->onLayoutChanged(9);
            settle();
            QCOMPARE(win->layoutContainer()->findChild<QSplitter*>("sp_top")->sizes(), wanted);
            win->onLayoutChanged(9); // saved mode for the restart
            settle();
            win->saveSettings();
            win->hide();
        }
        // Across a restart, too.
        auto again = makeWindow();
        // The new window takes mode 9 from the settings of the last save.
        QCOMPARE(again->layoutConfig().mode, 9);
        settle();
        auto* top = again->layoutContainer()->findChild<QSplitter*>("sp_top");
        QVERIFY(top);
        const QList<int> sizes = top->sizes();
        // After the restart only the proportion is compared: the second pane must be about twice
        // the first, within 4 px.
        QVERIFY2(qAbs(sizes.at(1) - 2 * sizes.at(0)) <= 4, qPrintable(QStringLiteral("%1 %2").arg(sizes.at(0)).arg(sizes.at(1))));
    }

    void unusableStateGivesEqualShares_data()
    {
        QTest::addColumn<QByteArray>("state");
        // This splitter is saved at 100/200/300, then with its first pane at 0. Neither state fits
        // the four-pane splitter the test builds, for different reasons.
        QSplitter three(Qt::Horizontal);
        for (int i = 0; i < 3; ++i)
            three.addWidget(new QWidget);
        three.resize(600, 100);
        three.setSizes({100, 200, 300});
        QTest::newRow("no state") << QByteArray();
        QTest::newRow("garbage") << QByteArray("not a splitter state");
        QTest::newRow("state of a three-pane splitter") << three.saveState();
        three.setSizes({0, 300, 300});
        QTest::newRow("a pane saved collapsed") << three.saveState();
    }
    void unusableStateGivesEqualShares()
    {
        QFETCH(QByteArray, state);
        QWidget host;
        auto* box = new QHBoxLayout(&host);
        box->setContentsMargins(0, 0, 0, 0);
        auto* s = new QSplitter(Qt::Horizontal);
        box->addWidget(s);
        // The collapsed state fits a three-pane splitter; the others meet four.
        const int panes = QTest::currentDataTag() == QByteArray("a pane saved collapsed") ? 3 : 4;
        for (int i = 0; i < panes; ++i)
            s->addWidget(new QWidget);
        // The width leaves 800 px for panes after three handles, so four equal panes get 200 each.
        host.resize(800 + 3 * s->handleWidth(), 100);
        host.show();
        // Uneven starting sizes make it visible whether apply replaced them with equal shares.
        s->setSizes(panes == 3 ? QList<int>{100, 300, 400} : QList<int>{100, 200, 300, 200});
        SplitterState::apply(s, state);
        const QList<int> sizes = s->sizes();
        // Every pane must be within 1 px of the first, which allows for rounding.
        for (int v : sizes)
            QVERIFY2(qAbs(v - sizes.first()) <= 1, qPrintable(QString::number(v)));
        // A state that cannot be used must also leave the orientation as it was built.
        QCOMPARE(s->orientation(), Qt::Horizontal);
    }

    void doubleClickCollapsesAndRestores()
    {
        QWidget host;
        auto* box = new QHBoxLayout(&host);
        box->setContentsMargins(0, 0, 0, 0);
        auto* s = new CollapsibleSplitter(Qt::Horizontal);
        s->setHandleWidth(4);
        box->addWidget(s);
        for (int i = 0; i < 4; ++i) {
            s->addWidget(new QWidget);
            s->setCollapsible(i, false);
        }
        // 1400 px of panes plus three 4 px handles fit exactly, so the sizes set just below are
        // kept unchanged, as the next line checks.
        host.resize(1400 + 3 * 4, 200);
        host.show();
        s->setSizes({400, 300, 350, 350});
        QCOMPARE(s->sizes(), (QList<int>{400, 300, 350, 350}));

        auto* handle = qobject_cast<CollapsibleHandle*>(s->handle(1));
        QVERIFY(handle);
        // Double-clicking handle 1 collapses pane 0, the pane before it, and gives its 400 to pane
        // 1 (300 + 400 = 700). Pane 0 becomes collapsible while it sits at zero.
        doubleClick(handle);
        QCOMPARE(s->sizes(), (QList<int>{0, 700, 350, 350}));
        QVERIFY(s->isCollapsible(0));
        // The second double-click takes the remembered 400 back from pane 1 and makes pane 0 fixed
        // again. The handle then forgets the size, so its rememberedSize is 0.
        doubleClick(handle);
        QCOMPARE(s->sizes(), (QList<int>{400, 300, 350, 350}));
        QVERIFY(!s->isCollapsible(0));
        QCOMPARE(handle->rememberedSize(), 0);

        // The pane after a handle is never the one collapsed.
        doubleClick(qobject_cast<CollapsibleHandle*>(s->handle(3)));
        // Handle 3 collapses pane 2, and its 350 goes to pane 3 (350 + 350 = 700).
        QCOMPARE(s->sizes(), (QList<int>{400, 300, 0, 700}));
    }

    void doubleClickWithoutRememberedSizeGivesHalf()
    {
        QWidget host;
        auto* box = new QHBoxLayout(&host);
        box->setContentsMargins(0, 0, 0, 0);
        auto* s = new CollapsibleSplitter(Qt::Horizontal);
        s->setHandleWidth(4);
        box->addWidget(s);
        for (int i = 0; i < 2; ++i)
            s->addWidget(new QWidget);
        // Pane 0 starts at zero and collapsible, as a collapse would leave it, but the handle
        // remembers no size for it.
        s->setCollapsible(0, true);
        host.resize(700 + 4, 200);
        host.show();
        s->setSizes({0, 700});
        QCOMPARE(s->sizes(), (QList<int>{0, 700}));
        doubleClick(qobject_cast<CollapsibleHandle*>(s->handle(1)));
        // With no size remembered, the restore splits the pair's 700 in half, 350 each.
        QCOMPARE(s->sizes(), (QList<int>{350, 350}));
    }

    void collapsedStateComesBackAsEqualShares()
    {
        {
            auto win = makeWindow();
            win->onLayoutChanged(7);
            settle();
            auto* main = win->layoutContainer()->findChild<QSplitter*>("sp_main");
            QVERIFY(main);
            const QList<int> before = main->sizes();
            doubleClick(qobject_cast<CollapsibleHandle*>(main->handle(1)));
            QCOMPARE(main->sizes().at(0), 0);
            // Collapsing in the real layout works the same way: pane 1 gets pane 0's whole width.
            QCOMPARE(main->sizes().at(1), before.at(0) + before.at(1));
            doubleClick(qobject_cast<CollapsibleHandle*>(main->handle(1)));
            QCOMPARE(main->sizes(), before);
            // The window is saved with uneven sizes and pane 0 collapsed.
            main->setSizes({600, 100, 200, 300}); // uneven
            doubleClick(qobject_cast<CollapsibleHandle*>(main->handle(1)));
            QCOMPARE(main->sizes().at(0), 0);
            win->saveSettings();
        }
        auto win = makeWindow();
        QCOMPARE(win->layoutConfig().mode, 7);
        settle();
        const QList<int> sizes = win->layoutContainer()->findChild<QSplitter*>("sp_main")->sizes();
        QCOMPARE(sizes.size(), 4);
        QString text;
        // The sizes are joined into text only to serve as the failure message.
        for (int v : sizes)
            text += QString::number(v) + QLatin1Char(' ');
        for (int v : sizes)
            QVERIFY2(qAbs(v - sizes.first()) <= 1, qPrintable(text));
    }

    void activePanelFollowsLayout()
    {
        auto win = makeWindow();
        win->onLayoutChanged(9);
        win->onPanelFocused(win->panel(3));
        // Panel 3 is active, but mode 0 shows only panel 0, so the active panel moves to panel 0.
        win->onLayoutChanged(0);
        QCOMPARE(win->activePanel(), win->panel(0));

        win->onLayoutChanged(1);
        win->onPanelFocused(win->panel(1));
        win->onLayoutChanged(7);
        // Panel 1 is still shown in mode 7, so it stays the active panel.
        QCOMPARE(win->activePanel(), win->panel(1));
    }
};

TZN_TEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
