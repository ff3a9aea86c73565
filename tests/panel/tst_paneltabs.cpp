/*
 * Tests the tab strip of a FilePanel: the first tab at the home folder, opening and closing tabs
 * with Ctrl+T and Ctrl+W, moving tabs, and the signals the panel emits. Each test builds its own
 * panel and reaches the tabs through the panel's child QTabBar, driving it by keys, by its own
 * signals or by moveTab and setCurrentIndex. The undo test shares UndoManager's single stack with
 * the rest of the program, so it clears that stack when done. The last test checks the themeIcon
 * fallback to a drawn glyph.
 */
#include "fs/undomanager.h"
#include "fs/vfsbackend.h"
#include "panel/filepanel.h"

#include "temptree.h"
#include "testenv.h"

#include <QAction>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QUndoCommand>
#include <QUndoStack>

class TestPanelTabs : public QObject {
    Q_OBJECT
private:
    // Returns the first QTabBar child found; every test here assumes the panel owns exactly the
    // one tab bar it shows.
    static QTabBar* tabBar(FilePanel& p) { return p.findChild<QTabBar*>(); }
    // Panel shortcuts work while the focus is inside an active window.
    static bool activate(FilePanel& p)
    {
        // The widget must be shown before it can become the active window; qWaitForWindowActive
        // returns false on timeout, which the callers turn into a failure with QVERIFY.
        p.show();
        p.activateWindow();
        p.setFocus(Qt::OtherFocusReason);
        return QTest::qWaitForWindowActive(&p);
    }

private Q_SLOTS:
    void firstTabShowsWholeHomePath()
    {
        FilePanel p;
        QCOMPARE(p.tabCount(), 1);
        QCOMPARE(p.currentTabIndex(), 0);
        QCOMPARE(p.currentPath(), QDir::homePath());
        // The first tab is labelled with the whole home path, while other folders show only their
        // last name ("Data").
        QCOMPARE(tabBar(p)->tabText(0), QDir::homePath());
        QVERIFY(p.tabAt(0).backend);
        QCOMPARE(p.tabAt(0).backend->scheme(), QStringLiteral("local"));
        QVERIFY(!p.isRemote());
        QVERIFY(!p.panelIdentifier().isEmpty());
        QVERIFY(!p.panelIdentifier().contains(QLatin1Char('{')));
    }

    void newTabCloseAndLastTab()
    {
        TempTree t;
        const QString data = t.dir(QStringLiteral("Data"));
        FilePanel p;
        QVERIFY(activate(p));
        p.navigateTo(data);
        QCOMPARE(tabBar(p)->tabText(0), QStringLiteral("Data"));

        QSignalSpy paths(&p, &FilePanel::pathChanged);
        // A new tab opens on the current folder with empty back history and a backend of its own,
        // and it becomes current.
        QTest::keyClick(&p, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(p.tabCount(), 2);
        QCOMPARE(p.currentTabIndex(), 1);
        QCOMPARE(p.currentPath(), data);
        QCOMPARE(tabBar(p)->tabText(1), QStringLiteral("Data"));
        QVERIFY(p.tabAt(1).back.isEmpty());
        QVERIFY(p.tabAt(1).backend != p.tabAt(0).backend);
        QVERIFY(!paths.isEmpty());
        // The last pathChanged carries the folder of the tab just opened.
        QCOMPARE(paths.last().at(0).toString(), data);

        // Ctrl+W closes while more than one tab is open, never the last.
        QTest::keyClick(&p, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(p.tabCount(), 1);
        QTest::keyClick(&p, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(p.tabCount(), 1);
        // A close request from the tab bar obeys the same rule as Ctrl+W: the last tab stays.
        Q_EMIT tabBar(p)->tabCloseRequested(0);
        QCOMPARE(p.tabCount(), 1);
        Q_EMIT tabBar(p)->tabCloseRequested(5); // out of range: ignored
        QCOMPARE(p.tabCount(), 1);
    }

    void movedTabsKeepTheirFoldersAndHistory()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("a"));
        const QString b = t.dir(QStringLiteral("b"));
        const QString c = t.dir(QStringLiteral("c"));
        FilePanel p;
        QVERIFY(activate(p));
        p.navigateTo(a);
        QTest::keyClick(&p, Qt::Key_T, Qt::ControlModifier);
        p.navigateTo(b);
        QTest::keyClick(&p, Qt::Key_T, Qt::ControlModifier);
        p.navigateTo(c);
        QCOMPARE(p.tabCount(), 3);

        // Tabs a, b, c become c, a, b; the third tab was opened at b and then moved on to c, so
        // its back list is {b}.
        tabBar(p)->moveTab(2, 0);
        QCOMPARE(p.tabAt(0).path, c);
        QCOMPARE(p.tabAt(1).path, a);
        QCOMPARE(p.tabAt(2).path, b);
        QCOMPARE(p.tabAt(0).back, QStringList{b}); // history travels with its tab
        // The panel's own current index must follow the tab bar after the move.
        QCOMPARE(p.currentTabIndex(), tabBar(p)->currentIndex());

        QSignalSpy paths(&p, &FilePanel::pathChanged);
        // Switching tabs changes the panel's path and emits pathChanged with it.
        tabBar(p)->setCurrentIndex(2);
        QCOMPARE(p.currentPath(), b);
        QCOMPARE(paths.last().at(0).toString(), b);
        tabBar(p)->setCurrentIndex(0);
        QCOMPARE(p.currentPath(), c);
    }

    void focusAndPasteSignals()
    {
        FilePanel p;
        p.show();
        QSignalSpy focus(&p, &FilePanel::focusGained);
        QSignalSpy paste(&p, &FilePanel::pasteRequested);
        p.setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        p.activateWindow();
        // Activation is asynchronous, so the test polls until focusGained arrives.
        QVERIFY(TestWait::until([&] { return !focus.isEmpty(); }));
        QCOMPARE(focus.first().at(0).value<FilePanel*>(), &p);
        // The paste target sent with pasteRequested is the panel's current folder.
        p.onMiniPaste();
        QCOMPARE(paste.size(), 1);
        QCOMPARE(paste.first().at(0).toString(), p.currentPath());
    }

    void undoActionFollowsTheSharedStack()
    {
        FilePanel p;
        QAction* undo = nullptr;
        // The undo action is found by its text prefix; when several match, the last one wins.
        for (QAction* a : p.findChildren<QAction*>())
            if (a->text().startsWith(QStringLiteral("Deshacer")))
                undo = a;
        QVERIFY(undo);
        QUndoStack* stack = UndoManager::instance().stack();
        // This check assumes the shared stack is empty when the test starts.
        QVERIFY(!undo->isEnabled());
        stack->push(new QUndoCommand(QStringLiteral("Crear directorio")));
        QVERIFY(undo->isEnabled());
        // The action text is the prefix followed by the text of the command on top of the stack.
        QCOMPARE(undo->text(), QStringLiteral("Deshacer: Crear directorio"));
        stack->undo();
        QVERIFY(!undo->isEnabled());
        QCOMPARE(undo->text(), QStringLiteral("Deshacer"));
        // Clearing leaves the shared stack empty for any later test in the same process.
        stack->clear();
    }

    void themeIconFallsBackToGlyph()
    {
        // An unknown theme makes every theme lookup fail, so the fallback path is taken.
        QIcon::setThemeName(QStringLiteral("no-such-theme"));
        const QIcon glyph = themeIcon(QStringLiteral("tzn-no-such-icon"), QStringLiteral("↩"));
        QVERIFY(!glyph.isNull());
        // The icon drawn from the glyph offers 18×18 as its first size.
        QCOMPARE(glyph.availableSizes().value(0), QSize(18, 18));
        // With no glyph to fall back on, the result is a null icon.
        QVERIFY(themeIcon(QStringLiteral("tzn-no-such-icon"), QString()).isNull());
    }
};

TZN_TEST_MAIN(TestPanelTabs)
#include "tst_paneltabs.moc"
