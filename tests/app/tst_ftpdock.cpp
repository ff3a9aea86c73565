// The FTP dock and the separate FTP windows of the main window against a
// real FTP server (pyftpdlib), and ftp:// addresses. Runs on an offscreen
// screen without window frames, so positions are exact.
#include "app/mainwindow.h"

#include "app/placessidebar.h"
#include "ftpserver.h"
#include "panel/filepanel.h"
#include "remote/connectionlog.h"
#include "remote/connectionlogwindow.h"
#include "remote/connectionmanager.h"
#include "temptree.h"
#include "testenv.h"

#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

namespace {

constexpr int kWait = 60000;

// Reads the fields of every connection dialog that opens, then cancels it.
class DialogReader : public QObject {
public:
    DialogReader()
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->findChild<QLineEdit*>(QStringLiteral("hostEdit")))
                return;
            const auto text = [dialog](const char* name) {
                auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(name));
                return edit ? edit->text() : QString();
            };
            seen << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(text("nameEdit"), text("hostEdit"))
                        .arg(dialog->findChild<QSpinBox*>(QStringLiteral("portSpin"))->value())
                        .arg(text("userEdit"), text("remotePathEdit"));
            dialog->reject();
        });
        timer.start(10);
    }
    QStringList seen;
    QTimer timer;
};

} // namespace

class TestFtpDock : public QObject {
    Q_OBJECT
    std::unique_ptr<FtpServer> ftp;
    std::unique_ptr<MainWindow> win;

    ConnectionProfile profile() const
    {
        ConnectionProfile p;
        p.host = QStringLiteral("127.0.0.1");
        p.port = ftp->port();
        p.username = ftp->user();
        p.password = ftp->password();
        p.remotePath = QStringLiteral("/");
        return p;
    }
    static bool listing(FilePanel* panel)
    {
        return TestWait::until([panel] { return panel && panel->isRemote() && panel->remoteInUse(); }, kWait);
    }

private Q_SLOTS:
    void initTestCase()
    {
        ftp = std::make_unique<FtpServer>();
        QVERIFY2(ftp->start(), qPrintable(ftp->error()));
    }
    void init()
    {
        QSettings().setValue("prefs/firstRunDone", true);
        QSettings().setValue("language", "es");
        win = std::make_unique<MainWindow>();
        win->setGeometry(QRect(100, 80, 800, 600));
        win->show();
        QVERIFY(QTest::qWaitForWindowExposed(win.get()));
    }
    void cleanup()
    {
        for (const QPointer<FilePanel>& p : win->remotePanels())
            if (p)
                p->window()->close();
        win.reset();
        QSettings().clear();
    }

    void dockShape()
    {
        QDockWidget* dock = win->ftpDock();
        QCOMPARE(dock->objectName(), QStringLiteral("ftpDock"));
        QCOMPARE(dock->allowedAreas(), Qt::BottomDockWidgetArea);
        QCOMPARE(dock->features(), QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
        QCOMPARE(dock->minimumHeight(), 220);
        QVERIFY(dock->isHidden());
        QCOMPARE(win->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    }

    // The dock first; while its connection is in use, separate windows,
    // placed 40 pixels further each; closing them ends their connections.
    void dockThenWindows()
    {
        win->connectFtp(profile());
        QDockWidget* dock = win->ftpDock();
        QVERIFY(TestWait::until([&] { return dock->isVisible(); }, kWait));
        QCOMPARE(dock->windowTitle(), QStringLiteral("Remoto: %1@127.0.0.1").arg(ftp->user()));
        QVERIFY(listing(win->ftpPanel()));
        // The panel's tree shows the local disk: hidden while it shows a server.
        QVERIFY(!win->ftpPanel()->embeddedTreeVisible());
        QVERIFY(TestWait::until([&] { return win->activePanel() == win->ftpPanel(); }, kWait));

        win->connectFtp(profile());
        win->connectFtp(profile());
        QCOMPARE(win->remotePanels().size(), 2);
        for (int n = 1; n <= 2; ++n) {
            FilePanel* panel = win->remotePanels().at(n - 1);
            QWidget* window = panel->window();
            QVERIFY(window != win.get());
            QCOMPARE(window->windowTitle(), QStringLiteral("Remoto: %1@127.0.0.1").arg(ftp->user()));
            // A panel needs some width of its own: never narrower than that.
            QCOMPARE(window->size(), QSize(qMax(qMax(640, 3 * win->width() / 4), window->minimumSizeHint().width()), 420));
            QCOMPARE(window->pos(), win->geometry().topLeft() + QPoint(40 * n, 40 * n));
            QVERIFY(listing(panel));
        }

        // The events command shows the active separate panel's log, or the
        // dock's one.
        FilePanel* second = win->remotePanels().at(1);
        win->onPanelFocused(second);
        QCOMPARE(win->currentRemotePanel(), second);
        win->onPanelFocused(win->panel(0));
        QCOMPARE(win->currentRemotePanel(), win->ftpPanel());

        // Closing an active separate window: its connection ends, the first
        // file panel becomes active.
        win->onPanelFocused(second);
        QPointer<FilePanel> gone(second);
        second->window()->close();
        QVERIFY(TestWait::until([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !gone;
        }, kWait));
        QCOMPARE(win->remotePanels().size(), 1);
        QCOMPARE(win->activePanel(), win->panel(0));

        // Closing the dock while its panel is active ends its connection.
        win->onPanelFocused(win->ftpPanel());
        dock->close();
        QVERIFY(!win->ftpPanel()->isRemote());
        QVERIFY(!win->ftpPanel()->remoteInUse());
        QCOMPARE(win->activePanel(), win->panel(0));
        // With the dock hidden, a connection goes to the dock again.
        win->connectFtp(profile());
        QCOMPARE(win->remotePanels().size(), 1);
        QVERIFY(TestWait::until([&] { return dock->isVisible(); }, kWait));
    }

    // A local folder chosen in the places and folder tree dock goes to the
    // file panel last active, never to the active FTP panel's server.
    void localFoldersStayLocal()
    {
        TempTree t;
        const QString folder = t.dir(QStringLiteral("aqui"));
        win->connectFtp(profile());
        QVERIFY(TestWait::until([&] { return win->ftpPanel()->currentPath() == QLatin1String("/"); }, kWait));
        win->onPanelFocused(win->panel(0));
        win->onPanelFocused(win->ftpPanel());
        auto* places = win->findChild<PlacesSidebar*>();
        QVERIFY(places);
        Q_EMIT places->directorySelected(folder);
        QCOMPARE(win->panel(0)->currentPath(), folder);
        QCOMPARE(win->ftpPanel()->currentPath(), QStringLiteral("/"));
        QCOMPARE(win->activePanel(), win->ftpPanel());
    }

    void windowWidth_data()
    {
        QTest::addColumn<int>("mainWidth");
        QTest::addColumn<int>("width");
        QTest::newRow("1000 gives 750") << 1000 << 750;
        QTest::newRow("1200 gives 900") << 1200 << 900;
    }
    void windowWidth()
    {
        QFETCH(int, mainWidth);
        QFETCH(int, width);
        win->resize(mainWidth, 600);
        QVERIFY2(TestWait::until([&] { return win->width() == mainWidth; }), qPrintable(QString::number(win->width())));
        win->openFtpWindow(profile());
        QWidget* window = win->remotePanels().first()->window();
        QCOMPARE(window->width(), qMax(width, window->minimumSizeHint().width()));
    }

    // ftp:// addresses open the connection dialog, filled from a matching
    // saved plain-FTP connection or from the address alone.
    void ftpAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("dialog"); // "name|host|port|user|path"; empty: no dialog
        QTest::newRow("saved match, other letter case, path") << "ftp://FILES.example.org/pub/x" << "Archivos|files.example.org|21|ana|/pub/x";
        QTest::newRow("saved match, no path keeps the saved one") << "ftp://files.example.org" << "Archivos|files.example.org|21|ana|/inicio";
        QTest::newRow("user names must match") << "ftp://luis@files.example.org/" << "|files.example.org|21|luis|/";
        QTest::newRow("only an SFTP one saved for the host") << "ftp://seguro.example.org/d" << "|seguro.example.org|21||/d";
        QTest::newRow("own port, user, no path") << "ftp://eva@otro.example.org:2121" << "|otro.example.org|2121|eva|/";
        QTest::newRow("a password in the address is not used") << "ftp://eva:secreto@otro.example.org/" << "|otro.example.org|21|eva|/";
        QTest::newRow("encoded path") << "ftp://otro.example.org/con%20espacio" << "|otro.example.org|21||/con espacio";
        QTest::newRow("no host") << "ftp:///pub" << "";
        QTest::newRow("other scheme") << "http://files.example.org/" << "";
    }
    void ftpAddresses()
    {
        QFETCH(QString, url);
        QFETCH(QString, dialog);
        ConnectionManager* manager = ConnectionManager::instance();
        for (const ConnectionProfile& p : manager->profiles())
            manager->removeProfile(p.id);
        ConnectionProfile saved;
        saved.name = QStringLiteral("Archivos");
        saved.host = QStringLiteral("files.example.org");
        saved.username = QStringLiteral("ana");
        saved.remotePath = QStringLiteral("/inicio");
        manager->addProfile(saved);
        ConnectionProfile sftp;
        sftp.name = QStringLiteral("Seguro");
        sftp.host = QStringLiteral("seguro.example.org");
        sftp.port = 21;
        sftp.useSftp = true;
        manager->addProfile(sftp);

        DialogReader reader;
        win->openRemoteUrl(url);
        QCOMPARE(reader.seen, dialog.isEmpty() ? QStringList() : QStringList{dialog});
        QVERIFY(win->ftpDock()->isHidden());
    }
};

TZN_TEST_MAIN(TestFtpDock)
#include "tst_ftpdock.moc"
