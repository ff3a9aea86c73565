// The main window's places and folder-tree dock: how it is built, where a
// chosen place goes, and the width rules.
#include "app/mainwindow.h"
#include "app/placessidebar.h"
#include "base/filetreeview.h"
#include "panel/filepanel.h"
#include "ssh/sshserverstore.h"

#include "temptree.h"
#include "testenv.h"

#include <QDockWidget>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolBar>

// Tests of the main window's tree dock, run against a real MainWindow; several tests read private
// members such as m_treeDock and m_places directly.
class TestTreeDock : public QObject {
    Q_OBJECT
    // Settings of a program run before: a first run opens the preferences
    // (a modal dialog) shortly after the window is made, which would hold
    // any test that lets the event loop turn that long.
    static void freshSettings()
    {
        // Clearing first drops places, servers and widths left by earlier tests; the flag is set
        // again so that clearing does not bring the preferences dialog back.
        QSettings s;
        s.clear();
        s.setValue(QStringLiteral("prefs/firstRunDone"), true);
    }

private Q_SLOTS:
    // Runs before every test function and keeps everything else stored, only making sure the
    // first-run dialog stays away.
    void init() { QSettings().setValue(QStringLiteral("prefs/firstRunDone"), true); }

    void widthRule_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("remembered");
        QTest::addColumn<int>("width");
        // Rows read as window width, remembered width, expected width: the remembered width is
        // capped at half the window, so 600 in a 1000 window gives 500, and raised to the 150
        // minimum, so 100 gives 150.
        QTest::newRow("remembered above half the window") << 1000 << 600 << 500;
        QTest::newRow("remembered below the minimum") << 1000 << 100 << 150;
        QTest::newRow("remembered kept") << 1280 << 220 << 220;
        // When half the window is below the minimum, the minimum wins: 300 gives 150, 301 halves
        // to 150 by integer division, and only 302 gives a half of 151 that beats it.
        QTest::newRow("narrow window, whatever was remembered") << 300 << 220 << 150;
        QTest::newRow("301 pixels") << 301 << 900 << 150;
        QTest::newRow("302 pixels: half wins") << 302 << 900 << 151;
    }

    void widthRule()
    {
        QFETCH(int, window);
        QFETCH(int, remembered);
        QFETCH(int, width);
        QCOMPARE(MainWindow::fittedTreeDockWidth(window, remembered), width);
    }

    void dockIsBuiltAndFitted()
    {
        MainWindow w;
        QVERIFY(w.m_treeDock);
        QCOMPARE(w.m_treeDock->objectName(), QStringLiteral("treeDock"));
        QCOMPARE(w.m_treeDock->windowTitle(), QStringLiteral("Árbol"));
        QCOMPARE(w.m_treeDock->minimumWidth(), 150);
        QCOMPARE(w.dockWidgetArea(w.m_treeDock), Qt::LeftDockWidgetArea);
        // The dock holds the places sidebar itself, and the window's m_tree is the sidebar's own
        // folder tree rather than a second view.
        QCOMPARE(w.m_treeDock->widget(), w.m_places);
        QCOMPARE(w.m_tree, w.m_places->folderTreeView());
        QVERIFY(w.m_treeToggleAction);
        QCOMPARE(w.m_treeToggleAction, w.m_treeDock->toggleViewAction());
        QVERIFY(w.m_treeToggleAction->isCheckable());
        QCOMPARE(w.m_treeToggleAction->text(), QStringLiteral("Árbol de di&rectorios"));
        // A new dock title (a language switch) leaves the action's text.
        w.m_treeDock->setWindowTitle(QStringLiteral("Tree"));
        QCOMPARE(w.m_treeToggleAction->text(), QStringLiteral("Árbol de di&rectorios"));
        // The toolbar is looked up by object name and may be absent; when it is present, the
        // toggle must be its last action.
        if (auto* bar = w.findChild<QToolBar*>(QStringLiteral("mainToolBar")))
            QCOMPARE(bar->actions().last(), w.m_treeToggleAction);

        w.resize(1000, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.m_treeDock->show();
        // Setting the remembered width by hand and fitting again checks the clamp on a live
        // window: 600 against a 1000-wide window becomes 500.
        w.m_treeDockWidth = 600;
        w.fitTreeDock();
        QCOMPARE(w.m_treeDockWidth, 500);
        // The dock's actual width follows through the event loop, so it is polled for up to 2000
        // ms instead of being compared at once.
        QVERIFY(TestWait::until([&] { return w.m_treeDock->width() == 500; }, 2000));
    }

    void placesAreRouted()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("a"));
        const QString b = t.dir(QStringLiteral("b"));
        MainWindow w;
        FilePanel* active = w.activePanel();
        QVERIFY(active);
        // The signal is emitted as if a place were picked; the active panel navigates
        // asynchronously, hence the wait.
        Q_EMIT w.m_places->directorySelected(a);
        QVERIFY(TestWait::until([&] { return active->currentPath() == a; }));

        // A server that is not saved does nothing.
        Q_EMIT w.m_places->directorySelected(QStringLiteral("ssh://no-existe"));
        // An unknown server changes nothing observable, so a short fixed wait comes before
        // checking that the path is unchanged.
        QTest::qWait(20);
        QCOMPARE(active->currentPath(), a);
        // The recent files are the panel's own view, not a folder by that name.
        Q_EMIT w.m_places->directorySelected(QStringLiteral("recientes://"));
        QVERIFY(TestWait::until([&] { return active->currentPath() != a; }));
        QVERIFY(active->currentPath() != QStringLiteral("recientes://"));

        // A panel that is not the active one still tells the sidebar.
        FilePanel* other = w.panel(1);
        QVERIFY(other != active);
        other->navigateTo(b);
        // Navigation in panel 1 reaches the sidebar as its current path even though another panel
        // is active.
        QVERIFY(TestWait::until([&] { return w.m_places->currentActivePath() == b; }));
    }

    void savedSshServersAppearAsPlaces()
    {
        freshSettings();
        SshServerProfile p;
        p.id = QStringLiteral("srv-1");
        p.host = QStringLiteral("casa.example");
        p.user = QStringLiteral("ana");
        SshServerStore::instance()->save(p);
        MainWindow w;
        PlacesSidebar* s = w.m_places;
        auto sshRows = [&] {
            QStringList out;
            // A wildcard of * with MatchRecursive returns every item at any depth; only rows whose
            // kind role marks an SSH server are kept, each as label|path.
            for (auto* item : s->placesTreeWidget()->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
                if (item->data(0, PlacesSidebar::kKindRole).toInt() == PlacesSidebar::SshServer)
                    out << item->text(0) + QLatin1Char('|') + item->data(0, PlacesSidebar::kPathRole).toString();
            return out;
        };
        QVERIFY(TestWait::until([&] { return sshRows() == QStringList{"ana@casa.example|ssh://srv-1"}; }));
        p.name = QStringLiteral("Casa");
        SshServerStore::instance()->save(p);
        // Renaming and removing are checked at once, without waiting, so the sidebar must follow
        // the store as soon as save and remove return.
        QCOMPARE(sshRows(), QStringList{"Casa|ssh://srv-1"});
        SshServerStore::instance()->remove(p.id);
        QVERIFY(sshRows().isEmpty());
    }

    void panelsAddPlaces()
    {
        freshSettings();
        TempTree t;
        const QString a = t.dir(QStringLiteral("favorita"));
        MainWindow w;
        // The request opens a modal input dialog whose loop blocks the emit below; this timer
        // keeps firing inside that loop, records the proposed text and accepts the dialog.
        QTimer poll;
        poll.setInterval(10);
        QString proposed;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                proposed = dialog->textValue();
                dialog->accept();
            }
        });
        poll.start();
        Q_EMIT w.panel(2)->addToPlacesRequested(a);
        // The proposed name is the folder's last path component.
        QCOMPARE(proposed, QStringLiteral("favorita"));
        QVERIFY(w.m_places->customPlacePaths().contains(a));
    }
};

TZN_TEST_MAIN(TestTreeDock)
#include "tst_treedock.moc"
