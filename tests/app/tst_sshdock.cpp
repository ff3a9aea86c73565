// The SSH dock: saved servers in tabs or separate windows, reused when
// opened again, the last tab or the dock closed, a places row, and ssh://
// and sftp:// addresses. The servers are a local socket that accepts and
// never answers, so every panel stays connecting.
#include "app/mainwindow.h"

#include "ssh/sshserverstore.h"
#include "sshui/sshpanel.h"
#include "sshui/sshserverdialog.h"

#include "temptree.h"
#include "testenv.h"

#include <QApplication>
#include <QDockWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

class TestSshDock : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<MainWindow> win;
    QTcpServer silent;
    QStringList asked;
    bool confirm = false;
    // Closes a panel's warning (a refused connection) so that no test waits
    // on it.
    QTimer closer;

    QList<SshPanel*> tabPanels() const
    {
        QList<SshPanel*> panels;
        for (int i = 0; i < win->m_sshTabs->count(); ++i)
            panels << qobject_cast<SshPanel*>(win->m_sshTabs->widget(i));
        return panels;
    }

    SshServerProfile server(const QString& name, const QString& user = QStringLiteral("ana"))
    {
        SshServerProfile p;
        p.name = name;
        p.host = QStringLiteral("127.0.0.1");
        p.port = silent.serverPort();
        p.user = user;
        return p;
    }

    bool dockShown() const
    {
        return TestWait::until([this] { return win->m_sshDock->isVisible(); });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        closer.setInterval(50);
        connect(&closer, &QTimer::timeout, this, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->reject();
        });
        closer.start();
        MainWindow::questionHook() = [this](QMessageBox* box) -> QAbstractButton* {
            asked << box->text();
            for (QAbstractButton* b : box->buttons()) {
                if (box->buttonRole(b) == (confirm ? QMessageBox::AcceptRole : QMessageBox::RejectRole))
                    return b;
            }
            return nullptr;
        };
    }

    void init()
    {
        QSettings().setValue("prefs/firstRunDone", true);
        QSettings().setValue("language", "es");
        win = std::make_unique<MainWindow>();
        win->setGeometry(100, 100, 900, 600);
        win->show();
        QVERIFY(QTest::qWaitForWindowExposed(win.get()));
        asked.clear();
        confirm = false;
    }

    void cleanup()
    {
        win.reset();
        for (const SshServerProfile& p : SshServerStore::instance()->servers())
            SshServerStore::instance()->remove(p.id);
        QSettings().clear();
    }

    // A server opened twice keeps one tab; its attempt is not started again
    // while it runs.
    void tabReused()
    {
        SshServerProfile a = server(QStringLiteral("A"));
        a.id = SshServerStore::instance()->save(a);
        QCOMPARE(win->m_sshDock->objectName(), QStringLiteral("sshDock"));
        QVERIFY(win->m_sshDock->isHidden());
        win->openSshServer(a);
        QVERIFY(dockShown());
        win->openSshServer(server(QStringLiteral("sin id")));
        QCOMPARE(win->m_sshTabs->count(), 2);
        QCOMPARE(win->m_sshTabs->currentIndex(), 1);
        QCOMPARE(win->m_sshTabs->tabText(1), QStringLiteral("sin id"));
        QCOMPARE(win->m_sshTabs->tabToolTip(0), QStringLiteral("ana@127.0.0.1:%1").arg(silent.serverPort()));
        win->openSshServer(a);
        QCOMPARE(win->m_sshTabs->count(), 2);
        QCOMPARE(win->m_sshTabs->currentIndex(), 0);
        QVERIFY(!tabPanels().first()->isConnected());
    }

    // Closing the last tab hides the dock; closing the dock destroys every
    // panel.
    void closing()
    {
        win->openSshServer(server(QStringLiteral("A")));
        QVERIFY(dockShown());
        win->m_sshTabs->tabCloseRequested(0);
        QCOMPARE(win->m_sshTabs->count(), 0);
        QVERIFY(win->m_sshDock->isHidden());

        for (const char* name : {"A", "B", "C"})
            win->openSshServer(server(QLatin1String(name)));
        QVERIFY(dockShown());
        QList<QPointer<SshPanel>> panels;
        for (SshPanel* p : tabPanels())
            panels << p;
        QCOMPARE(panels.size(), 3);
        win->m_sshDock->close();
        QVERIFY(TestWait::until([&] { return !panels[0] && !panels[1] && !panels[2]; }));
        QCOMPARE(win->m_sshTabs->count(), 0);
    }

    // A detached tab keeps its panel in a window of its own, at least
    // 700 × 420 and 60 pixels off the main window's corner; opening the
    // server again raises that window, and the next forwarded request
    // brings it forward.
    void detach()
    {
        SshServerProfile a = server(QStringLiteral("A"));
        a.id = SshServerStore::instance()->save(a);
        win->openSshServer(a);
        QVERIFY(dockShown());
        QPointer<SshPanel> panel = tabPanels().first();
        win->detachSshTab(0);
        QVERIFY(panel);
        QWidget* window = panel->window();
        QVERIFY(window != win.get());
        QCOMPARE(window->windowTitle(), QStringLiteral("A"));
        QVERIFY(window->width() >= 700 && window->height() >= 420);
        QCOMPARE(window->pos(), win->geometry().topLeft() + QPoint(60, 60));
        QVERIFY(TestWait::until([&] { return win->m_sshDock->isHidden(); }));
        QCOMPARE(win->m_sshWindows.size(), 1);

        win->openSshServer(a);
        QCOMPARE(win->m_sshTabs->count(), 0);
        QCOMPARE(win->m_raiseTarget.data(), window);
        win->openRequest(OpenRequest(), QByteArray());
        QVERIFY(!win->m_raiseTarget);

        window->close();
        QVERIFY(TestWait::until([&] { return !panel; }));
        QVERIFY(TestWait::until([&] { return win->m_sshWindows.isEmpty(); }));
    }

    // A places row opens its saved server.
    void placesRow()
    {
        SshServerProfile a = server(QStringLiteral("A"));
        a.id = SshServerStore::instance()->save(a);
        win->onPlaceSelected(QStringLiteral("ssh://") + a.id);
        QCOMPARE(tabPanels().size(), 1);
        QCOMPARE(tabPanels().first()->profileId(), a.id);
    }

    // "Servidores SSH…" opens the servers dialog on the first saved server;
    // "Conectar" opens it in the dock, "Cerrar" opens nothing.
    void serversDialog_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("tabs");
        QTest::newRow("conectar") << QStringLiteral("Conectar") << 1;
        QTest::newRow("cerrar") << QStringLiteral("Cerrar") << 0;
    }

    void serversDialog()
    {
        QFETCH(QString, button);
        QFETCH(int, tabs);
        SshServerProfile a = server(QStringLiteral("A"));
        a.id = SshServerStore::instance()->save(a);
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<SshServerDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            seen = true;
            for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
                if (b->text().remove(QLatin1Char('&')) == button) {
                    b->click();
                    return;
                }
            }
            dialog->reject();
        });
        win->m_sshServersAction->trigger();
        QVERIFY(seen);
        QCOMPARE(tabPanels().size(), tabs);
        if (tabs)
            QCOMPARE(tabPanels().first()->profileId(), a.id);
    }

    void address_data()
    {
        QTest::addColumn<QString>("address"); // %1 is the silent server's port
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("user");    // empty: no tab
        QTest::addColumn<QString>("startPath");
        QTest::addColumn<bool>("saved");
        QTest::newRow("sftp root is home") << "sftp://eva@127.0.0.1:%1/" << true << "eva" << "~" << false;
        QTest::newRow("ssh with a path") << "ssh://eva@127.0.0.1:%1/srv/www" << true << "eva" << "/srv/www" << false;
        QTest::newRow("unconfirmed opens nothing") << "ssh://eva@127.0.0.1:%1/" << false << "" << "" << false;
        QTest::newRow("saved server, no user") << "ssh://127.0.0.1:%1" << false << "guardado" << "~" << true;
        QTest::newRow("saved server, host case") << "SSH://guardado@localhost:%1/x" << false << "guardado" << "/x" << true;
        QTest::newRow("no user: USER") << "ssh://127.0.0.1:%1" << true << "de-entorno" << "~" << false;
        QTest::newRow("http ignored") << "http://127.0.0.1:%1" << true << "" << "" << false;
        QTest::newRow("no host ignored") << "ssh:///x" << true << "" << "" << false;
    }

    // ssh:// and sftp:// addresses: a saved server on the same host and
    // port is reused without a question; anything else is confirmed first.
    void address()
    {
        QFETCH(QString, address);
        QFETCH(bool, confirm);
        QFETCH(QString, user);
        QFETCH(QString, startPath);
        QFETCH(bool, saved);
        this->confirm = confirm;
        qputenv("USER", "de-entorno");
        QString savedId;
        if (saved) {
            SshServerProfile s = server(QStringLiteral("S"), QStringLiteral("guardado"));
            s.host = QStringLiteral("LocalHost");
            if (address.contains(QLatin1String("127.0.0.1")))
                s.host = QStringLiteral("127.0.0.1");
            savedId = SshServerStore::instance()->save(s);
        }
        win->openRemoteUrl(address.arg(silent.serverPort()));
        if (user.isEmpty()) {
            QCOMPARE(tabPanels().size(), 0);
            return;
        }
        QCOMPARE(tabPanels().size(), 1);
        const SshServerProfile& p = tabPanels().first()->serverProfile();
        QCOMPARE(p.user, user);
        QCOMPARE(p.startPath, startPath);
        QCOMPARE(p.port, silent.serverPort());
        QCOMPARE(p.id, savedId);
        QCOMPARE(asked.size(), saved ? 0 : 1);
        if (!saved)
            QCOMPARE(asked.first(), QStringLiteral("¿Conectar con %1@127.0.0.1:%2 por SSH?").arg(user).arg(
                                        silent.serverPort()));
    }
};

TZN_TEST_MAIN(TestSshDock)
#include "tst_sshdock.moc"
