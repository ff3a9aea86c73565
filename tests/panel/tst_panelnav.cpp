// Navigation and history of a panel's tabs: back and forward moves, the
// history menus, going up, refreshing, typed paths (relative, files,
// "trash:", missing ones) and what enters the recent-folder list.
#include "panelaccess.h"

#include "panel/recentpaths.h"
#include "temptree.h"
#include "testenv.h"

#include <QSettings>
#include <QSignalSpy>
#include <QProcess>
#include <QTabBar>
#include <QTest>

#include <sys/mount.h>

class TestPanelNav : public QObject {
    Q_OBJECT
private:
    // What is stored, once the writes waiting have been made.
    static QStringList recent()
    {
        // Pending writes are flushed first, so what QSettings returns matches what RecentPaths
        // holds in memory.
        RecentPaths::flush();
        return QSettings().value(QStringLiteral("recent/paths")).toStringList();
    }

private Q_SLOTS:
    void init()
    {
        // This runs before every test. Flushing before the removal keeps a previous test's pending
        // writes from landing in the store after it has been emptied.
        RecentPaths::flush();
        QSettings().remove(QStringLiteral("recent/paths"));
    }

    // The back list is kept oldest first, with the nearest folder last. The forward list is kept
    // nearest first. Going back twice from C therefore leaves forward as B, C, and one step
    // forward moves A into back.
    void backForwardAndNewBranch()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("A")), b = t.dir(QStringLiteral("B")), c = t.dir(QStringLiteral("C")),
                      d = t.dir(QStringLiteral("D"));
        FilePanel p;
        PanelTestAccess x(p);
        p.setPath(a);
        // setPath starts the history afresh, so the back button has nothing to offer right after
        // it.
        QVERIFY(!x.back()->isEnabled());
        p.navigateTo(b);
        p.navigateTo(c);
        p.navigateBack();
        p.navigateBack();
        QCOMPARE(p.currentPath(), a);
        QCOMPARE(p.tabAt(0).forward, (QStringList{b, c}));
        QVERIFY(!x.back()->isEnabled());
        QVERIFY(x.forward()->isEnabled());
        p.navigateForward();
        QCOMPARE(p.currentPath(), b);
        QCOMPARE(p.tabAt(0).back, QStringList{a});
        QCOMPARE(p.tabAt(0).forward, QStringList{c});
        p.navigateBack();
        p.navigateTo(d); // a new step clears forward
        QCOMPARE(p.tabAt(0).back, QStringList{a});
        QVERIFY(p.tabAt(0).forward.isEmpty());
        QVERIFY(!x.forward()->isEnabled());
        // The tab's label is the last name of the folder it shows.
        QCOMPARE(p.findChild<QTabBar*>()->tabText(0), QStringLiteral("D"));

        // Empty lists: nothing happens.
        p.navigateForward();
        // navigateTo(d) emptied the forward list, so this step must leave the path unchanged.
        QCOMPARE(p.currentPath(), d);
    }

    // Only navigateTo is checked for equal folders. setPath is expected to reload even when the
    // folder is the same.
    void sameFolderNeitherReloadsNorRecords()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("A"));
        FilePanel p;
        p.navigateTo(a);
        QSignalSpy shown(&p, &FilePanel::pathChanged);
        // A trailing slash and a "./" step both resolve to the folder already shown, so neither
        // call may emit pathChanged or add to the back list.
        p.navigateTo(a + QStringLiteral("/"));
        p.navigateTo(a + QStringLiteral("/./"));
        QCOMPARE(shown.size(), 0);
        QCOMPARE(p.tabAt(0).back.size(), 1); // only the home folder

        // setPath always shows again and starts history afresh.
        p.setPath(a);
        // Exactly one pathChanged is emitted, although the folder is the one already shown.
        QCOMPARE(shown.size(), 1);
        QVERIFY(p.tabAt(0).back.isEmpty());
        QVERIFY(p.tabAt(0).forward.isEmpty());
    }

    void historyMenusListAndStep()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("A")), b = t.dir(QStringLiteral("B")), c = t.dir(QStringLiteral("C")),
                      d = t.dir(QStringLiteral("D"));
        FilePanel p;
        PanelTestAccess x(p);
        p.show();
        p.setPath(a);
        // true opens the back list and false the forward list, as the later checks show. With no
        // back entries, no menu is opened at all.
        x.showHistoryMenu(true);
        QVERIFY(!x.openMenu()); // empty back list: no menu
        p.navigateTo(b);
        p.navigateTo(c);
        p.navigateTo(d);

        x.showHistoryMenu(true);
        QMenu* menu = x.openMenu();
        QVERIFY(menu);
        QStringList texts;
        for (QAction* act : menu->actions())
            texts << act->text();
        QCOMPARE(texts, (QStringList{c, b, a})); // most recent first
        menu->actions().at(2)->trigger();          // A: three steps back
        menu->close();
        QCOMPARE(p.currentPath(), a);
        // Jumping three steps back moves every skipped folder into forward, nearest first: B, then
        // C, then D.
        QCOMPARE(p.tabAt(0).forward, (QStringList{b, c, d}));

        // Closing the menu may not take effect at once, so the test polls until no menu is
        // reported open. Otherwise the next openMenu could return the back menu just closed.
        QTRY_VERIFY(!x.openMenu());
        x.showHistoryMenu(false);
        menu = x.openMenu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 3);
        QCOMPARE(menu->actions().at(0)->text(), b); // forward: in list order
        // Action 1 is C. Jumping two steps forward pushes A and B onto back in visiting order.
        menu->actions().at(1)->trigger();
        menu->close();
        QCOMPARE(p.currentPath(), c);
        QCOMPARE(p.tabAt(0).back, (QStringList{a, b}));
    }

    void upStopsAtTheRoot()
    {
        TempTree t;
        const QString sub = t.dir(QStringLiteral("A/sub"));
        FilePanel p;
        PanelTestAccess x(p);
        p.setPath(sub);
        x.goUp();
        QCOMPARE(p.currentPath(), t.path(QStringLiteral("A")));
        p.setPath(QStringLiteral("/"));
        // At "/" going up does nothing. Because setPath cleared the history, no back entry appears
        // either.
        x.goUp();
        QCOMPARE(p.currentPath(), QStringLiteral("/"));
        QVERIFY(p.tabAt(0).back.isEmpty());
    }

    void typedPaths_data()
    {
        QTest::addColumn<QString>("typed");   // relative to the tree; "@" = absolute tree root
        QTest::addColumn<QString>("expected"); // relative to the tree; empty = stays
        QTest::addColumn<bool>("warns");
        // A bare name is resolved against the folder shown, A, not against the tree root.
        QTest::newRow("relative name of a subfolder") << "sub" << "A/sub" << false;
        QTest::newRow("absolute path with spaces around") << "  @/B  " << "B" << false;
        // A path to an existing file opens the folder that contains it, not the file.
        QTest::newRow("existing file shows its folder") << "@/B/file.txt" << "B" << false;
        // Only this row expects a warning box, whose title and text are checked below.
        QTest::newRow("missing name warns and stays") << "nada" << "" << true;
        QTest::newRow("empty text does nothing") << "   " << "" << false;
    }

    void typedPaths()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(bool, warns);
        TempTree t;
        t.dir(QStringLiteral("A/sub"));
        t.file(QStringLiteral("B/file.txt"), "x");
        FilePanel p;
        PanelTestAccess x(p);
        p.setPath(t.path(QStringLiteral("A")));
        // "@" becomes the absolute tree root before typing. The expected column stays relative and
        // is resolved by t.path.
        typed.replace(QLatin1Char('@'), t.root());
        // The catcher records each message box raised, so its count, title and text can be checked
        // afterwards.
        MessageBoxCatcher boxes;
        x.pathEdit()->setText(typed);
        x.pathEdited();
        // An empty expected value means the panel must still show A.
        QCOMPARE(p.currentPath(), expected.isEmpty() ? t.path(QStringLiteral("A")) : t.path(expected));
        QCOMPARE(boxes.seen, warns ? 1 : 0);
        if (warns) {
            QCOMPARE(boxes.title, QStringLiteral("Ruta"));
            QCOMPARE(boxes.text, QStringLiteral("No existe la carpeta «nada»."));
        }
    }

    void trashTextAsksForTheTrash_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("upper case") << "TRASH:";
        QTest::newRow("with a path") << "trash:///algo";
        QTest::newRow("mixed case, spaces") << "  Trash:  ";
    }

    void trashTextAsksForTheTrash()
    {
        QFETCH(QString, typed);
        TempTree t;
        FilePanel p;
        PanelTestAccess x(p);
        p.setPath(t.root());
        QSignalSpy trash(&p, &FilePanel::trashRequested);
        QSignalSpy shown(&p, &FilePanel::pathChanged);
        x.pathEdit()->setText(typed);
        x.pathEdited();
        // The trash is only requested through the signal. The panel does not navigate, and the
        // edit box is reset to the folder still shown.
        QCOMPARE(trash.size(), 1);
        QCOMPARE(shown.size(), 0);
        QCOMPARE(x.pathEdit()->text(), t.root());
        QCOMPARE(p.currentPath(), t.root());
    }

    void recentListFollowsNavigationOnly()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("A")), b = t.dir(QStringLiteral("B"));
        const QString links = t.dir(QStringLiteral("tzn_recents"));
        FilePanel p;
        // Restoring with setPath leaves the recent list untouched, while navigateTo does record.
        p.setPath(a); // restoring does not record
        QVERIFY(recent().isEmpty());
        p.navigateTo(b);
        p.navigateTo(a);
        // Kept in memory, written later in one go (here: at once by flush()).
        QVERIFY(QSettings().value(QStringLiteral("recent/paths")).toStringList().isEmpty());
        // The in-memory list is most recent first: A was visited last, so it leads, and the
        // repeated visit did not duplicate it.
        QCOMPARE(RecentPaths::list(), (QStringList{a, b}));
        // recent() flushes, after which the stored value equals the in-memory list.
        QCOMPARE(recent(), (QStringList{a, b}));
        p.navigateBack(); // steps do not record
        QCOMPARE(recent(), (QStringList{a, b}));
        p.navigateTo(links); // the link folder never enters
        // A folder that does not exist is not recorded either, so the list stays A, B.
        p.navigateTo(t.path(QStringLiteral("missing")));
        QCOMPARE(recent(), (QStringList{a, b}));
    }

    void refreshListsAgainWithoutTouchingHistory()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("A"));
        t.file(QStringLiteral("A/one"), "1");
        FilePanel p;
        PanelTestAccess x(p);
        p.navigateTo(a);
        // The listing fills in after navigation, so rows are counted only once waitListed returns.
        // After the refresh the new count is polled with QTRY_COMPARE.
        QVERIFY(x.waitListed());
        QCOMPARE(x.model()->rowCount(x.details()->rootIndex()), 1);
        QSignalSpy shown(&p, &FilePanel::pathChanged);
        t.file(QStringLiteral("A/two"), "2");
        p.refreshCurrentTab();
        QTRY_COMPARE(x.model()->rowCount(x.details()->rootIndex()), 2);
        QCOMPARE(shown.size(), 0);
        // The single back entry is the one recorded by navigateTo(a). Refreshing adds none.
        QCOMPARE(p.tabAt(0).back.size(), 1);
    }

    void openInNewTabSelectsEntries()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("A"));
        const QString f = t.file(QStringLiteral("A/elegido.txt"), "x");
        t.file(QStringLiteral("A/otro.txt"), "y");
        FilePanel p;
        // The panel's first tab stays, and a second tab opens on A and becomes current. Only the
        // given entry should end up selected.
        p.openInNewTab(a, {f});
        QCOMPARE(p.tabCount(), 2);
        QCOMPARE(p.currentPath(), a);
        // Selection is applied once the new tab's listing is ready, hence the polling.
        QTRY_COMPARE(p.selectedFiles(), QStringList{f});
    }

    // A request that opens two folders with entries to select: each tab
    // selects its own once it is shown and listed.
    void eachNewTabSelectsItsOwnEntries()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("A"));
        const QString b = t.dir(QStringLiteral("B"));
        const QString inA = t.file(QStringLiteral("A/de a.txt"), "a");
        const QString inB = t.file(QStringLiteral("B/de b.txt"), "b");
        t.file(QStringLiteral("A/otro"), "x");
        t.file(QStringLiteral("B/otro"), "y");
        FilePanel p;
        p.openInNewTab(a, {inA});
        p.openInNewTab(b, {inB});
        // Three tabs: the panel's first plus one for each request. The last one opened becomes
        // current.
        QCOMPARE(p.tabCount(), 3);
        QCOMPARE(p.currentPath(), b);
        QTRY_COMPARE(p.selectedFiles(), QStringList{inB});
        // Index 1 is the tab opened for A. Switching to it must bring A's own selection, not B's.
        p.findChild<QTabBar*>()->setCurrentIndex(1);
        QCOMPARE(p.currentPath(), a);
        QTRY_COMPARE(p.selectedFiles(), QStringList{inA});
    }

    // The folder shown goes away elsewhere, in any view: the panel moves to
    // the nearest folder above that exists and says why in its status line.
    void vanishedFolderMovesUp_data()
    {
        // Each of the four view modes gets one "rm" row and one "rename" row. The unmount row only
        // runs in view 0.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("how");
        for (int mode = 0; mode < 4; ++mode) {
            QTest::addRow("rm -r, view %d", mode) << mode << "rm";
            QTest::addRow("renamed away, view %d", mode) << mode << "rename";
        }
        QTest::newRow("volume unmounted, view 0") << 0 << "unmount";
    }

    void vanishedFolderMovesUp()
    {
        QFETCH(int, mode);
        QFETCH(QString, how);
        TempTree t;
        const QString parent = t.dir(QStringLiteral("padre"));
        // The tmpfs is mounted on padre before the shown folder is created, so that folder lives
        // on the volume and vanishes with it. Without root, or when the mount is refused, the row
        // is skipped.
        if (how == QLatin1String("unmount")) {
            if (!TestEnv::isRoot())
                QSKIP("mounting a test volume needs root");
            if (::mount("tzn-test", QFile::encodeName(parent).constData(), "tmpfs", 0, "size=1m") != 0)
                QSKIP("mounting a tmpfs is refused here");
        }
        const QString shown = t.dir(QStringLiteral("padre/Mis Proyectos"));
        t.file(QStringLiteral("padre/Mis Proyectos/dentro/a.txt"), "a");
        FilePanel p;
        PanelTestAccess x(p);
        p.setViewMode(mode);
        p.navigateTo(shown);
        QVERIFY(x.waitListed());
        if (how == QLatin1String("rm")) {
            QProcess rm;
            rm.start(QStringLiteral("rm"), {QStringLiteral("-r"), shown});
            QVERIFY(rm.waitForFinished(20000) && rm.exitCode() == 0);
        } else if (how == QLatin1String("unmount")) {
            // MNT_DETACH detaches the mount at once even while the volume is still in use, leaving
            // padre as an empty existing folder.
            QVERIFY(::umount2(QFile::encodeName(parent).constData(), MNT_DETACH) == 0);
        } else {
            QVERIFY(QDir().rename(shown, t.path(QStringLiteral("padre/Proyectos 2024"))));
        }
        // In each case padre still exists, so it is the nearest folder above. The wait polls for
        // up to 20 seconds and prints the path actually shown if it fails.
        QVERIFY2(TestWait::until([&] { return p.currentPath() == t.path(QStringLiteral("padre")); }, 20000),
                 qPrintable(p.currentPath()));
        // The message names the full path of the folder that vanished, not the one the panel moved
        // to.
        QCOMPARE(x.status()->text(), QStringLiteral("No existe la carpeta «%1».").arg(shown));
        QVERIFY(x.waitListed());
        // Both the details and the list view must be rooted at padre, whichever mode is active.
        QCOMPARE(x.model()->filePath(x.details()->rootIndex()), t.path(QStringLiteral("padre")));
        QCOMPARE(x.model()->filePath(x.list()->rootIndex()), t.path(QStringLiteral("padre")));
        QCOMPARE(p.tabAt(0).label, QStringLiteral("padre"));
    }

    // A history step to a folder removed meanwhile lands on what is left
    // above it, with the same message.
    void backToARemovedFolder()
    {
        TempTree t;
        // Removing a/b below takes c with it, so the nearest existing folder above c is a.
        const QString gone = t.dir(QStringLiteral("a/b/c"));
        const QString other = t.dir(QStringLiteral("otra"));
        FilePanel p;
        PanelTestAccess x(p);
        p.navigateTo(gone);
        p.navigateTo(other);
        QVERIFY(QDir(t.path(QStringLiteral("a/b"))).removeRecursively());
        p.navigateBack();
        QCOMPARE(p.currentPath(), t.path(QStringLiteral("a")));
        QCOMPARE(x.status()->text(), QStringLiteral("No existe la carpeta «%1».").arg(gone));
        // Landing on a instead of the removed folder still keeps the forward entry for the other
        // folder.
        QCOMPARE(p.tabAt(0).forward, QStringList{other});
        p.navigateForward();
        QVERIFY(x.waitListed());
        // After a normal step the status line shows the usual selection count again, replacing the
        // missing-folder message.
        QTRY_VERIFY(x.status()->text().contains(QStringLiteral("0 sel.")));
    }
};

TZN_TEST_MAIN(TestPanelNav)
#include "tst_panelnav.moc"
