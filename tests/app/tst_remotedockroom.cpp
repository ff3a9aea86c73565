// The room the main window makes at its bottom edge for the FTP and SSH
// docks, and how it gives it back. Runs on an offscreen screen of
// 1400 × 1000 without window frames, so the sums are exact.
#include "app/mainwindow.h"

#include "temptree.h"
#include "testenv.h"

#include <QApplication>
#include <QDockWidget>
#include <QSettings>
#include <QTest>

// Each test starts from a fresh main window made by init and dropped by cleanup. The tests drive
// the window's grow and restore steps directly and read m_geometryBeforeRemote to see what the
// window saved.
class TestRemoteDockRoom : public QObject {
    Q_OBJECT
private:
    // Made again for each test, so no geometry or saved state carries over from one test to the
    // next.
    std::unique_ptr<MainWindow> win;
    // Parented to the window, so win.reset() also destroys them; init stores them in m_ftpDock and
    // m_sshDock, and the tests rely on the window checking their visibility.
    QDockWidget* ftp = nullptr;
    QDockWidget* ssh = nullptr;

    // The offscreen platform may report a new geometry only after a while, so this waits for it.
    // QVERIFY inside a helper only leaves the helper: the failure is recorded, but the caller goes
    // on.
    void place(const QRect& r)
    {
        win->setGeometry(r);
        QVERIFY(TestWait::until([&] { return win->geometry() == r; }));
    }
    // Waits the same way for the dock's visibility to settle.
    void showDock(QDockWidget* dock, bool show)
    {
        dock->setVisible(show);
        QVERIFY(TestWait::until([&] { return dock->isVisible() == show; }));
    }

private Q_SLOTS:
    // Both settings are written before the window is built, so it reads them; the docks are hidden
    // before show, so the window starts without any dock room.
    void init()
    {
        QSettings().setValue("prefs/firstRunDone", true);
        QSettings().setValue("language", "es");
        win = std::make_unique<MainWindow>();
        // Stand-in docks in the places the remote docks take.
        ftp = new QDockWidget(win.get());
        ftp->setObjectName("testFtpDock");
        ssh = new QDockWidget(win.get());
        ssh->setObjectName("testSshDock");
        win->addDockWidget(Qt::BottomDockWidgetArea, ftp);
        win->addDockWidget(Qt::BottomDockWidgetArea, ssh);
        ftp->hide();
        ssh->hide();
        win->m_ftpDock = ftp;
        win->m_sshDock = ssh;
        win->show();
        QVERIFY(QTest::qWaitForWindowExposed(win.get()));
    }
    // The settings are cleared only after the window is gone, so the next init starts from just
    // the two values it writes.
    void cleanup()
    {
        win.reset();
        QSettings().clear();
    }

    // Screen height 1000: 100+600+200=900 fits, so the top stays; 300+800=1100 overflows by 100,
    // so the top moves to 200; 600+600=1200 is capped to 1000 at top 0.
    void grow_data()
    {
        QTest::addColumn<QRect>("start");
        QTest::addColumn<int>("extra");
        QTest::addColumn<QRect>("grown");
        QTest::newRow("fits: grows downwards") << QRect(100, 100, 900, 600) << 200 << QRect(100, 100, 900, 800);
        QTest::newRow("near the bottom edge: moves up")
            << QRect(100, 300, 900, 600) << 200 << QRect(100, 200, 900, 800);
        QTest::newRow("taller than the screen: capped and moved to the top")
            << QRect(100, 100, 900, 600) << 600 << QRect(100, 0, 900, 1000);
    }
    void grow()
    {
        QFETCH(QRect, start);
        QFETCH(int, extra);
        QFETCH(QRect, grown);
        place(start);
        win->growForRemoteDock(extra);
        QCOMPARE(win->geometry(), grown);
        // The geometry saved is the one from before growing, not the grown one.
        QCOMPARE(win->m_geometryBeforeRemote, start);

        // The dock shows; hiding it gives back the old top and bottom.
        showDock(ftp, true);
        showDock(ftp, false);
        win->restoreAfterRemoteDock();
        // Restoring may take effect later, so this polls. The saved geometry is then invalidated
        // so the next grow saves afresh.
        QVERIFY(TestWait::until([&] { return win->geometry() == start; }));
        QVERIFY(!win->m_geometryBeforeRemote.isValid());
    }

    void secondDockKeepsTheFirstSavedGeometry()
    {
        const QRect start(100, 100, 900, 600);
        place(start);
        win->growForRemoteDock(100);
        showDock(ftp, true);
        const QRect afterFtp = win->geometry();
        // A second grow adds its 100 to the current height but keeps the first saved start.
        win->growForRemoteDock(100);
        QCOMPARE(win->m_geometryBeforeRemote, start);
        QCOMPARE(win->geometry().height(), afterFtp.height() + 100);
        showDock(ssh, true);

        // Nothing is given back while either dock is still shown.
        showDock(ftp, false);
        win->restoreAfterRemoteDock();
        // Gives any queued restore a moment to act before checking that nothing was given back.
        QTest::qWait(10);
        QCOMPARE(win->m_geometryBeforeRemote, start);
        showDock(ssh, false);
        win->restoreAfterRemoteDock();
        // QRect::bottom() is top+height−1, so 100+600−1 = 699.
        QVERIFY(TestWait::until([&] { return win->geometry().top() == 100 && win->geometry().bottom() == 699; }));
    }

    void maximisedWindowIsLeftAlone()
    {
        place(QRect(100, 100, 900, 600));
        win->growForRemoteDock(100); // saves (100, 100, 900, 600)
        win->showMaximized();
        QVERIFY(TestWait::until([&] { return win->isMaximized() && win->geometry() == QRect(0, 0, 1400, 1000); }));
        const QRect maximised = win->geometry();
        // While maximised, growing changes nothing, and restoring drops the saved geometry without
        // applying it.
        win->growForRemoteDock(100);
        QCOMPARE(win->geometry(), maximised);
        win->restoreAfterRemoteDock();
        QVERIFY(!win->m_geometryBeforeRemote.isValid()); // dropped
        QTest::qWait(10);
        QCOMPARE(win->geometry(), maximised);
    }
};

// A larger offscreen screen than the default 800 × 600, without frames.
int main(int argc, char** argv)
{
    // The platform plugin is chosen when QApplication is built, so the config file and
    // QT_QPA_PLATFORM must be set first; windowFrameMargins off keeps geometry free of frame
    // offsets.
    const QString root = TestEnv::isolate();
    const QString config = root + QStringLiteral("/offscreen.json");
    QFile f(config);
    if (f.open(QIODevice::WriteOnly))
        f.write(R"({"windowFrameMargins": false, "screens": [{"name": "big", "x": 0, "y": 0,
                   "width": 1400, "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestRemoteDockRoom tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_remotedockroom.moc"
