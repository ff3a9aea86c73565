// The SSH panel against a real sshd: connecting and its questions, the
// lazy folder tree and the file table, enabling, reconnecting after a
// loss, the jump chain's refusals and teardown.
#include "sshui/sshpanel.h"
#include "sshui/sshpanel_p.h"
#include "sshui/terminalwidget.h"

#include "remote/connectionlog.h"
#include "remote/connectionlogwindow.h"
#include "ssh/sftpbackend.h"
#include "ssh/sshsession.h"
#include "ssh/sshshell.h"
#include "ssh/sshtunnel.h"

#include "../ssh/sshtestsupport.h"
#include "tcprelay.h"
#include "testenv.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

using namespace SshPanelRoles;

namespace {

// Answers the modal boxes the panel opens, in place of the user, and keeps
// what each one said.
class Answerer : public QObject {
public:
    // Gets the box, returns true when it answered it.
    std::function<bool(QWidget* box)> answer;
    // One entry for each answered box: the window title, then "|text|informative text" for a
    // message box or "|label" for an input dialog.
    QStringList seen;

    // Polls every 20 ms. A modal box runs its own nested event loop, and the timer keeps firing
    // inside it, so the boxes get answered even though the test itself is blocked.
    Answerer()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

private:
    void poll()
    {
        QWidget* box = QApplication::activeModalWidget();
        // m_last keeps the box that was just answered from being handled again on later ticks
        // while it is still closing.
        if (!box || box == m_last)
            return;
        QString text = box->windowTitle();
        if (auto* m = qobject_cast<QMessageBox*>(box))
            text += QLatin1Char('|') + m->text() + QLatin1Char('|') + m->informativeText();
        if (auto* d = qobject_cast<QInputDialog*>(box))
            text += QLatin1Char('|') + d->labelText();
        // A box is recorded only when the callback answers it. A box the callback declines stays
        // unrecorded and is offered again on the next tick.
        if (answer && answer(box)) {
            m_last = box;
            seen << text;
        }
    }

    QTimer m_timer;
    // QPointer turns null when the box is destroyed, so a later box is never mistaken for the old
    // one.
    QPointer<QWidget> m_last;
};

// The click is deferred through singleShot(0) so it runs after poll returns, inside the box's
// event loop. Using the box as context drops the click if the box is deleted first.
void click(QWidget* box, QMessageBox::StandardButton which)
{
    auto* m = qobject_cast<QMessageBox*>(box);
    QTimer::singleShot(0, m, [m, which] { m->button(which)->click(); });
}

// The host-key question, found by its objectName, gets Yes, and any other message box is accepted.
// Input dialogs and other widgets return false and are left unanswered.
bool yesToHostKeys(QWidget* box)
{
    if (box->objectName() == QLatin1String("sshHostKeyQuestion")) {
        click(box, QMessageBox::Yes);
        return true;
    }
    if (auto* m = qobject_cast<QMessageBox*>(box)) {
        QTimer::singleShot(0, m, [m] { m->accept(); });
        return true;
    }
    return false;
}

// Texts of the direct children only, in row order.
QStringList childTexts(const QStandardItem* item)
{
    QStringList texts;
    for (int row = 0; row < item->rowCount(); ++row)
        texts << item->child(row)->text();
    return texts;
}

// Each hop has the same host and user; its id stays empty until the store saves it. jumpId names
// the next hop in the chain.
SshServerProfile saved(const QString& name, const QString& jumpId)
{
    SshServerProfile p;
    p.name = name;
    p.host = QStringLiteral("127.0.0.1");
    p.user = QStringLiteral("nadie");
    p.jumpId = jumpId;
    return p;
}

} // namespace

class TestSshPanel : public QObject {
    Q_OBJECT

    SshTest::Server server;
    // The tree whose "home" folder the sshd's sftp serves as the start folder.
    TempTree files;
    QString home;
    // Lives as long as the test object, so every test's boxes are answered. Tests that swap answer
    // put yesToHostKeys back at their end.
    Answerer answerer;

    // Connects as the current user to the loopback sshd. startPath defaults to "~".
    SshServerProfile profileFor(quint16 port, const QString& startPath = QStringLiteral("~")) const
    {
        SshServerProfile p;
        p.name = QStringLiteral("prueba");
        p.host = QStringLiteral("127.0.0.1");
        p.port = port;
        p.user = SshTest::currentUser();
        p.startPath = startPath;
        return p;
    }

    // Pointing sshDir at the server's client directory makes keys and known_hosts come from there;
    // startFolder then checks known_hosts in that same folder.
    std::unique_ptr<SshPanel> makePanel(const SshServerProfile& p)
    {
        auto panel = std::make_unique<SshPanel>(p);
        panel->sshSession->sshDir = server.clientDir;
        panel->resize(900, 500);
        panel->show();
        return panel;
    }

    // A listing counts as finished only when currentPath matches and the status text begins with
    // the path followed by " — ". The wait gives up after 20 s.
    static bool waitListed(SshPanel& panel, const QString& path)
    {
        return TestWait::until([&] {
            return panel.currentPath == path && panel.statusLabel->text().startsWith(path + QStringLiteral(" — "));
        }, 20000);
    }

    // Reads through sortProxy, so the names come out in the order the table shows them.
    static QStringList tableNames(const SshPanel& panel)
    {
        QStringList names;
        for (int row = 0; row < panel.sortProxy->rowCount(); ++row)
            names << panel.sortProxy->index(row, 0).data().toString();
        return names;
    }

    bool openPanel(SshPanel& panel, const QString& expectedPath)
    {
        panel.connectToServer();
        return waitListed(panel, expectedPath);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Builds the served tree before sshd starts. The lazyTreeAndReveal test deletes home/gone
        // and then recreates it for the tests that follow.
        home = files.dir(QStringLiteral("home"));
        files.dir(QStringLiteral("home/x/deep/er/est"));
        files.dir(QStringLiteral("home/Beta"));
        files.dir(QStringLiteral("home/alfa"));
        files.file(QStringLiteral("home/a.txt"), "a");
        files.file(QStringLiteral("home/Zeta.txt"), "zz");
        files.dir(QStringLiteral("home/gone/inner"));
        SshdServer::Options options;
        options.sftp = false;
        // internal-sftp with -d starts sftp sessions in home. That is why "~" and an empty start
        // path both list home.
        options.extra << QStringLiteral("Subsystem sftp internal-sftp -d %1").arg(home);
        QVERIFY2(server.start(options), qPrintable(server.sshd.error()));
        answerer.answer = yesToHostKeys;
    }

    void startFolder_data()
    {
        QTest::addColumn<QString>("startPath");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tilde") << QStringLiteral("~") << QString();
        QTest::newRow("empty is home") << QString() << QString();
        QTest::newRow("below home") << QStringLiteral("~/x") << QStringLiteral("/x");
        // The absolute path is a local path. It works because the sshd runs on this machine, so
        // local and server paths are the same.
        QTest::newRow("absolute") << files.path(QStringLiteral("home/x/deep")) << QStringLiteral("/x/deep");
    }

    // The first open makes the roots and lists the start folder; the host
    // key asked once is written to known_hosts.
    void startFolder()
    {
        QFETCH(QString, startPath);
        QFETCH(QString, expected);
        auto panel = makePanel(profileFor(server.sshd.port(), startPath));
        QVERIFY(openPanel(*panel, home + expected));
        QVERIFY(QFile::exists(server.clientDir + QStringLiteral("/known_hosts")));
        // The tree has two roots, the home folder and "/".
        QCOMPARE(panel->treeModel->rowCount(), 2);
        QCOMPARE(panel->treeModel->item(0)->text(), QStringLiteral("Carpeta personal (%1)").arg(home));
        QCOMPARE(panel->treeModel->item(1)->text(), QStringLiteral("Raíz (/)"));
        QCOMPARE(panel->treeModel->item(1)->data(Path).toString(), QStringLiteral("/"));
        QCOMPARE(panel->pathEdit->text(), home + expected);
        // Without a jump server there is no route text.
        QVERIFY(panel->routeText.isEmpty());
        QVERIFY(panel->statusLabel->text().contains(QStringLiteral("elemento")));
    }

    // Folders stay above files in both directions; names sort without
    // regard to letter case.
    void foldersFirst()
    {
        auto panel = makePanel(profileFor(server.sshd.port()));
        QVERIFY(openPanel(*panel, home));
        // Folders come first, then files. Case is ignored, so "Beta" sorts between "alfa" and
        // "gone".
        const QStringList up{QStringLiteral("alfa"), QStringLiteral("Beta"), QStringLiteral("gone"),
                             QStringLiteral("x"), QStringLiteral("a.txt"), QStringLiteral("Zeta.txt")};
        QCOMPARE(tableNames(*panel), up);
        // Descending order reverses each group, but the folders still come before the files.
        panel->fileView->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(tableNames(*panel), (QStringList{QStringLiteral("x"), QStringLiteral("gone"),
                                                  QStringLiteral("Beta"), QStringLiteral("alfa"),
                                                  QStringLiteral("Zeta.txt"), QStringLiteral("a.txt")}));
        // Sorting by column 1 still keeps the four folders ahead of both files.
        panel->fileView->sortByColumn(1, Qt::DescendingOrder);
        QCOMPARE(tableNames(*panel).mid(4), (QStringList{QStringLiteral("Zeta.txt"), QStringLiteral("a.txt")}));
        QVERIFY(tableNames(*panel).mid(0, 4).contains(QStringLiteral("alfa")));
    }

    // The tree lists a folder when it is expanded; a reveal of a deep
    // folder goes on level by level; a folder deleted on the server leaves
    // the tree with its sub-tree at the next listing of its parent.
    void lazyTreeAndReveal()
    {
        auto panel = makePanel(profileFor(server.sshd.port()));
        QVERIFY(openPanel(*panel, home));
        QStandardItem* root = panel->treeModel->item(0);
        // The home root is listed by the first open, so its sub-folders already appear in the
        // tree.
        QVERIFY(root->data(Listed).toBool());
        QCOMPARE(childTexts(root), (QStringList{QStringLiteral("alfa"), QStringLiteral("Beta"),
                                                QStringLiteral("gone"), QStringLiteral("x")}));
        QStandardItem* x = panel->treeItemFor(home + QStringLiteral("/x"));
        QVERIFY(x);
        QVERIFY(!x->data(Listed).toBool());
        // An unlisted folder has one child, a "…" placeholder (U+2026) flagged with Placeholder,
        // so it can be expanded before its contents are known.
        QCOMPARE(childTexts(x), QStringList{QString(QChar(0x2026))});
        QVERIFY(x->child(0)->data(Placeholder).toBool());

        const QString deep = home + QStringLiteral("/x/deep/er/est");
        // Navigating lists the table at once. The tree then reveals the folder level by level
        // through pendingExpand, which is empty once the reveal is done.
        panel->navigateTo(deep);
        QVERIFY(waitListed(*panel, deep));
        QVERIFY(TestWait::until([&] { return panel->pendingExpand.isEmpty(); }, 20000));
        QStandardItem* target = panel->treeItemFor(deep);
        QVERIFY(target);
        // The revealed folder becomes the tree's current item, and the levels above it are listed.
        QCOMPARE(panel->treeView->currentIndex(), target->index());
        QVERIFY(panel->treeItemFor(home + QStringLiteral("/x/deep"))->data(Listed).toBool());
        // Once listed, a folder without sub-folders has no children at all.
        panel->treeView->expand(target->index());
        QVERIFY(TestWait::until([&] { return target->data(Listed).toBool(); }, 20000));
        QCOMPARE(target->rowCount(), 0);

        // Expanding "gone" lists it; then it goes on the server.
        QStandardItem* gone = panel->treeItemFor(home + QStringLiteral("/gone"));
        panel->treeView->expand(gone->index());
        QVERIFY(TestWait::until([&] { return gone->data(Listed).toBool(); }, 20000));
        QCOMPARE(childTexts(gone), QStringList{QStringLiteral("inner")});
        // Deleting the folder on disk deletes it on the server too, since the sshd serves this
        // tree.
        QVERIFY(QDir(home + QStringLiteral("/gone")).removeRecursively());
        // Listing home again prunes "gone" together with its listed child "inner".
        panel->navigateTo(home);
        QVERIFY(waitListed(*panel, home));
        QCOMPARE(childTexts(panel->treeModel->item(0)),
                 (QStringList{QStringLiteral("alfa"), QStringLiteral("Beta"), QStringLiteral("x")}));
        QVERIFY(!panel->treeItemFor(home + QStringLiteral("/gone/inner")));
        // The listed sub-tree of x was kept.
        QVERIFY(panel->treeItemFor(deep));
        // Recreates the folder that initTestCase made, for the tests that come later.
        files.dir(QStringLiteral("home/gone/inner"));
    }

    // Which actions are enabled, from before the first attempt to a
    // selection; a second connect while connecting changes nothing.
    void actionsPerState()
    {
        SshServerProfile p = profileFor(server.sshd.port());
        // A single tunnel is enough to make the tunnel button visible.
        p.tunnels.append(SshTunnelProfile());
        auto panel = makePanel(p);
        // One digit per action, in this order: reconnect, disconnect, up, refresh, new folder,
        // upload, download.
        auto enabled = [&] {
            QString s;
            for (QAction* a : {panel->reconnectAction, panel->disconnectAction, panel->upAction,
                               panel->refreshAction, panel->newFolderAction, panel->uploadAction,
                               panel->downloadAction})
                s += a->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
            return s;
        };
        // Before the first attempt only reconnect is enabled.
        QCOMPARE(enabled(), QStringLiteral("1000000"));
        QVERIFY(panel->tunnelButtonAction->isVisible());

        panel->connectToServer();
        QCOMPARE(panel->sshSession->state(), SshSession::Connecting);
        // While connecting, only disconnect is enabled.
        QCOMPARE(enabled(), QStringLiteral("0100000"));
        ConnectionLog* log = panel->logPage->log();
        const int lines = log->lines().size();
        // A second connect leaves the state unchanged and adds no log lines.
        panel->connectToServer();
        QCOMPARE(panel->sshSession->state(), SshSession::Connecting);
        QCOMPARE(log->lines().size(), lines);

        QVERIFY(waitListed(*panel, home));
        // Once the folder is listed, everything but reconnect and download is enabled; download
        // waits for a selection.
        QCOMPARE(enabled(), QStringLiteral("0111110"));
        panel->fileView->selectionModel()->select(panel->sortProxy->index(0, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Selecting the first row enables download.
        QCOMPARE(enabled(), QStringLiteral("0111111"));

        panel->disconnectFromServer();
        QCOMPARE(panel->statusLabel->text(), QStringLiteral("Desconectado"));
        // Disconnecting restores the first state, empties the file table and takes the home root
        // back to a single placeholder.
        QCOMPARE(enabled(), QStringLiteral("1000000"));
        QCOMPARE(panel->fileModel->rowCount(), 0);
        QCOMPARE(childTexts(panel->treeModel->item(0)), QStringList{QString(QChar(0x2026))});
        QVERIFY(SshTest::lineTexts(*log).contains(QStringLiteral("Desconectado por el usuario")));

        // Reconnecting lists the folder that was shown.
        panel->connectToServer();
        QVERIFY(waitListed(*panel, home));
    }

    void noServerTunnelsNoButton()
    {
        auto panel = makePanel(profileFor(server.sshd.port()));
        QVERIFY(!panel->tunnelButtonAction->isVisible());
        QVERIFY(panel->tunnelMenu->actions().isEmpty());
    }

    void hostKeyAnswers_data()
    {
        QTest::addColumn<int>("answer"); // 0 yes, 1 no, 2 close
        QTest::newRow("yes") << 0;
        QTest::newRow("no") << 1;
        QTest::newRow("closed") << 2;
    }

    // Yes writes the key; No or closing the box fails the attempt.
    void hostKeyAnswers()
    {
        QFETCH(int, answer);
        // Removing known_hosts makes the server's key unknown, so the key question is asked.
        QFile::remove(server.clientDir + QStringLiteral("/known_hosts"));
        QStringList warnings;
        // The row's answer goes to the key question, and any other message box is recorded as a
        // warning and accepted.
        answerer.answer = [&](QWidget* box) {
            if (box->objectName() == QLatin1String("sshHostKeyQuestion")) {
                auto* m = qobject_cast<QMessageBox*>(box);
                if (answer == 0)
                    click(box, QMessageBox::Yes);
                else if (answer == 1)
                    click(box, QMessageBox::No);
                else
                    QTimer::singleShot(0, m, [m] { m->close(); });
                return true;
            }
            if (auto* m = qobject_cast<QMessageBox*>(box)) {
                warnings << m->text();
                QTimer::singleShot(0, m, [m] { m->accept(); });
                return true;
            }
            return false;
        };
        auto panel = makePanel(profileFor(server.sshd.port()));
        QSignalSpy failed(panel->sshSession, &SshSession::openFailed);
        panel->connectToServer();
        if (answer == 0) {
            QVERIFY(waitListed(*panel, home));
            QVERIFY(QFile::exists(server.clientDir + QStringLiteral("/known_hosts")));
        } else {
            QVERIFY(failed.wait(20000));
            QVERIFY(TestWait::until([&] { return !warnings.isEmpty(); }, 10000));
            // The warning repeats the status text and mentions the server key. No key is written,
            // and reconnect stays enabled.
            QCOMPARE(warnings.first(), panel->statusLabel->text());
            QVERIFY(warnings.first().contains(QStringLiteral("clave del servidor")));
            QVERIFY(!QFile::exists(server.clientDir + QStringLiteral("/known_hosts")));
            QVERIFY(panel->reconnectAction->isEnabled());
        }
        const QString asked = answerer.seen.filter(QStringLiteral("Servidor SSH desconocido: prueba")).value(0);
        QVERIFY2(asked.contains(QStringLiteral("[127.0.0.1]:%1").arg(server.sshd.port())), qPrintable(asked));
        QVERIFY(asked.contains(QStringLiteral("ssh_host_ed25519_key.pub")));
        // Puts back the default answer for the tests that follow.
        answerer.answer = yesToHostKeys;
    }

    // A wrong passphrase asks again saying so; an empty answer is passed
    // on, not taken as a cancel; the right one opens.
    void passphrase()
    {
        TempTree keys;
        const QString key = keys.path(QStringLiteral("clave"));
        // Makes an ed25519 key protected by the passphrase "sésamo", and the sshd then authorizes
        // its public half.
        QVERIFY(SshTools::makeKey(key, {QStringLiteral("-t"), QStringLiteral("ed25519")}, QStringLiteral("sésamo")));
        QVERIFY(server.sshd.authorize(key + QStringLiteral(".pub")));
        // The answers are used in order, one per passphrase box: a wrong one, an empty one, then
        // the right one.
        QStringList answers{QStringLiteral("mal"), QString(), QStringLiteral("sésamo")};
        answerer.answer = [&](QWidget* box) {
            if (auto* d = qobject_cast<QInputDialog*>(box)) {
                const QString text = answers.takeFirst();
                QTimer::singleShot(0, d, [d, text] {
                    d->setTextValue(text);
                    d->accept();
                });
                return true;
            }
            return yesToHostKeys(box);
        };
        SshServerProfile p = profileFor(server.sshd.port());
        p.auth = SshServerProfile::Key;
        p.keyFile = key;
        auto panel = makePanel(p);
        panel->sshSession->sshDir = keys.root(); // no default keys there
        QVERIFY(openPanel(*panel, home));
        const QStringList asked = answerer.seen.filter(QStringLiteral("Frase de paso — prueba"));
        // Three passphrase boxes appear: the first says the key is protected, the second says the
        // passphrase does not open this key.
        QVERIFY2(asked.size() == 3, qPrintable(asked.join(QLatin1Char('\n'))));
        QVERIFY(asked.at(0).contains(QStringLiteral("está protegida")));
        QVERIFY(asked.at(1).contains(QStringLiteral("no abre la clave %1").arg(key)));
        // The empty answer went on as a passphrase (a cancel would have
        // ended the attempt), and the key was asked for again.
        answerer.answer = yesToHostKeys;
    }

    // After the connection drops, "Reconectar" lists the shown folder again,
    // brings back the running tunnel and starts a shell in the shown
    // terminal.
    void reconnectAfterDrop()
    {
        // The relay sits between the panel and sshd, so the connection can be cut while sshd keeps
        // running.
        auto relay = std::make_unique<TcpRelay>(server.sshd.port());
        QVERIFY(relay->isValid());
        SshServerProfile p = profileFor(relay->port());
        SshTunnelProfile t;
        t.description = QStringLiteral("web");
        t.targetPort = 80;
        p.tunnels.append(t);
        auto panel = makePanel(p);
        QVERIFY(openPanel(*panel, home));
        SshTunnel* tunnel = panel->tunnels.first();
        // The tunnel listens after the open without being started by hand.
        QVERIFY(TestWait::until([&] { return tunnel->isListening(); }, 20000));
        const QString x = home + QStringLiteral("/x");
        panel->navigateTo(x);
        QVERIFY(waitListed(*panel, x));
        // Showing the terminal pane starts a shell on the open connection.
        panel->setTerminalVisible(true);
        QVERIFY(TestWait::until([&] { return panel->shell->isStarted(); }, 20000));
        QSignalSpy lost(panel->sshSession, &SshSession::lost);
        relay->drop();
        // lost may already have fired, so the count is checked before waiting.
        QVERIFY(lost.count() > 0 || lost.wait(30000));
        QVERIFY(TestWait::until([&] { return !panel->shell->isStarted(); }, 20000));
        QVERIFY(panel->statusLabel->text().endsWith(QStringLiteral(" — puede reconectar")));
        QVERIFY(panel->reconnectAction->isEnabled());
        // Clearing the status makes sure the next waitListed matches a new listing and not text
        // left from before the drop.
        panel->statusLabel->clear();
        panel->connectToServer();
        QVERIFY(waitListed(*panel, x));
        QCOMPARE(panel->sshSession->state(), SshSession::Open);
        // The tunnel that ran comes back, and the shown terminal gets a shell.
        QVERIFY(TestWait::until([&] { return tunnel->isListening(); }, 20000));
        QVERIFY(TestWait::until([&] { return panel->shell->isStarted(); }, 20000));
    }

    void jumpChain_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("expected"); // route text, or the refusal
        // "B>C" means A jumps through B, and B through C. "self" makes A its own jump, "B>A" makes
        // B point back to A, and "B>missing" gives B an id that does not exist. A number asks for
        // a chain of that many hops.
        QTest::newRow("two hops") << QStringLiteral("B>C") << QStringLiteral(" vía B → C");
        QTest::newRow("itself") << QStringLiteral("self")
                                << QStringLiteral("Los servidores intermedios forman un círculo.");
        QTest::newRow("loop") << QStringLiteral("B>A")
                              << QStringLiteral("Los servidores intermedios forman un círculo.");
        QTest::newRow("missing later hop")
            << QStringLiteral("B>missing")
            << QStringLiteral("El servidor intermedio que se eligió para A ya no existe. Elija otro en Servidores SSH.");
        QTest::newRow("eight hops") << QStringLiteral("8") << QStringLiteral(" vía H1 → H2 → H3 → H4 → H5 → H6 → H7 → H8");
        QTest::newRow("nine hops") << QStringLiteral("9")
                                   << QStringLiteral("Demasiados servidores intermedios en cadena.");
    }

    // The chain is built from the saved servers; a refused chain makes no
    // connection and says why in the status and a warning.
    void jumpChain()
    {
        QFETCH(QString, shape);
        QFETCH(QString, expected);
        // Empties the saved servers so hops saved by earlier rows or tests cannot join this chain.
        QSettings().remove(QStringLiteral("sshServers"));
        SshServerStore* s = SshServerStore::instance();
        for (const SshServerProfile& old : s->servers())
            s->remove(old.id);
        SshServerProfile a = saved(QStringLiteral("A"), QString());
        // A is saved first so that its id exists for the loop shapes.
        a.id = s->save(a);
        if (shape == QLatin1String("self")) {
            a.jumpId = a.id;
        } else if (shape.startsWith(QLatin1Char('B'))) {
            SshServerProfile c = saved(QStringLiteral("C"), QString());
            const QString cId = s->save(c);
            // shape.mid(2) is the part after "B>": "C" leads to C, "A" leads back to A, and
            // anything else leads to an id that was never saved.
            const QString after = shape.mid(2) == QLatin1String("C") ? cId
                : shape.mid(2) == QLatin1String("A")                 ? a.id
                                                                     : QStringLiteral("no-such-id");
            a.jumpId = s->save(saved(QStringLiteral("B"), after));
        } else {
            QString next;
            // Saves the hops from the last one back to H1, each pointing at the hop saved before
            // it. For 8: H8 has no jump, H7 points to H8, and so on down to H1, giving A the route
            // H1 → … → H8.
            for (int i = shape.toInt(); i >= 1; --i)
                next = s->save(saved(QStringLiteral("H%1").arg(i), next));
            a.jumpId = next;
        }
        // A is saved again, now with its jumpId.
        s->save(a);
        QStringList warnings;
        answerer.answer = [&](QWidget* box) {
            if (auto* m = qobject_cast<QMessageBox*>(box)) {
                warnings << m->windowTitle() + QLatin1Char('|') + m->text();
                QTimer::singleShot(0, m, [m] { m->accept(); });
                return true;
            }
            return false;
        };
        SshPanel panel(a);
        // buildJumpChain succeeds only in the rows whose expected text is a route, which starts
        // with a space.
        QVERIFY(panel.buildJumpChain() == expected.startsWith(QLatin1Char(' ')));
        if (expected.startsWith(QLatin1Char(' '))) {
            QCOMPARE(panel.routeText, expected);
            // There is one session per hop: one more than the arrows. "B → C" has one arrow and
            // gives two sessions.
            QCOMPARE(panel.jumpSessions.size(), int(expected.count(QStringLiteral("→")) + 1));
            // The target session's jump is the first session in the chain.
            QCOMPARE(panel.sshSession->jump.data(), panel.jumpSessions.first());
            QVERIFY(warnings.isEmpty());
        } else {
            QCOMPARE(panel.statusLabel->text(), expected);
            // A refused chain shows exactly one warning, titled with the server's name.
            QCOMPARE(warnings, QStringList{QStringLiteral("A|") + expected});
            QVERIFY(panel.jumpSessions.isEmpty());
            QVERIFY(!panel.sshSession->jump);
        }
        // Puts back the default answer.
        answerer.answer = yesToHostKeys;
    }

    // Destroying a panel with an open connection and tunnels: the log says
    // the user closed it, and the page is let go; while still connecting
    // the log does not say so.
    void destroyWhileOpen_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("open") << true;
        QTest::newRow("connecting") << false;
    }

    void destroyWhileOpen()
    {
        QFETCH(bool, open);
        SshServerProfile p = profileFor(server.sshd.port());
        // A tunnel in the profile makes teardown also cover tunnels.
        p.tunnels.append(SshTunnelProfile());
        auto panel = makePanel(p);
        panel->connectToServer();
        if (open)
            QVERIFY(waitListed(*panel, home));
        QPointer<ConnectionLog> log = panel->logPage->log();
        // The panel carries a non-empty sshPanelId property.
        const QString id = panel->property("sshPanelId").toString();
        QVERIFY(!id.isEmpty());
        panel.reset();
        QVERIFY(log); // the viewer shows the page, so it stays
        // "Desconectado por el usuario" is logged only when the connection was open.
        QCOMPARE(SshTest::lineTexts(*log).contains(QStringLiteral("Desconectado por el usuario")), open);
    }

    // All emulator rows, joined with newlines.
    static QString screenText(const SshPanel& panel)
    {
        QStringList lines;
        const TerminalEmulator& e = panel.terminal->emulator();
        for (int row = 0; row < e.rows(); ++row)
            lines << e.lineText(row);
        return lines.join(QLatin1Char('\n'));
    }

    // The pane and its shell are made once: hiding and showing again keeps
    // both; after the shell ends, Enter starts another and other keys do
    // nothing.
    void terminalPane()
    {
        auto panel = makePanel(profileFor(server.sshd.port()));
        panel->setTerminalVisible(true);
        QVERIFY(panel->terminalAction->isChecked());
        QVERIFY(panel->isTerminalVisible());
        QVERIFY(panel->shell && !panel->shell->isStarted()); // connecting: no shell yet
        QSignalSpy started(panel->shell, &SshShell::started);
        QVERIFY(openPanel(*panel, home));
        // The shell may already have started while the folder was listed, so the count is checked
        // before waiting.
        QVERIFY(started.count() > 0 || started.wait(20000));
        SshShell* shell = panel->shell;
        TerminalWidget* terminal = panel->terminal;
        // Unchecking the action hides the pane but leaves the shell running.
        panel->terminalAction->setChecked(false);
        QVERIFY(!panel->isTerminalVisible());
        QVERIFY(shell->isStarted());
        panel->setTerminalVisible(true);
        QCOMPARE(panel->shell, shell);
        QCOMPARE(panel->terminal, terminal);
        QVERIFY(shell->isStarted());
        // Showing the pane again kept the same shell, started only once.
        QCOMPARE(started.count(), 1);

        QSignalSpy finished(shell, &SshShell::finished);
        // The shell ends, and the screen then offers to open another on Enter.
        shell->write("exit\r");
        QVERIFY(finished.wait(20000));
        QVERIFY(TestWait::until([&] {
            return screenText(*panel).contains(QStringLiteral("Pulse Intro para abrir otra"));
        }));
        // A key other than Enter does not start a new shell.
        panel->terminal->emulator().key(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::processEvents();
        QVERIFY(!shell->isStarted());
        // Enter starts a second shell.
        panel->terminal->emulator().key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QVERIFY(started.wait(20000));
        QCOMPARE(started.count(), 2);
    }

    // "Abrir la terminal aquí" on a panel whose pane was never shown: the
    // cd goes out once the new shell has started, quoted.
    void terminalHere()
    {
        // The single quote in the folder name checks the quoting of the cd.
        const QString folder = files.dir(QStringLiteral("home/it's dir"));
        auto panel = makePanel(profileFor(server.sshd.port()));
        QVERIFY(openPanel(*panel, home));
        QVERIFY(!panel->terminal);
        // A path with a line feed is refused, and no terminal is created for it.
        QVERIFY(!panel->openTerminalHere(folder + QStringLiteral("\nx")));
        QVERIFY(!panel->terminal);
        QVERIFY(panel->openTerminalHere(folder));
        QVERIFY(panel->isTerminalVisible());
        QVERIFY(TestWait::until([&] { return panel->shell->isStarted(); }, 20000));
        panel->shell->write("pwd\r");
        // pwd prints the folder at the start of a line, which shows the quoted cd reached it.
        QVERIFY2(TestWait::until([&] {
            return screenText(*panel).contains(QLatin1Char('\n') + folder);
        }, 20000), qPrintable(screenText(*panel)));
    }

    // A listening tunnel reads with its bound port and its connection
    // count in the menu; the status window follows its counters; unchecking
    // it stops it without touching the status text.
    void tunnelMenuLive()
    {
        SshServerProfile p = profileFor(server.sshd.port());
        SshTunnelProfile web;
        web.description = QStringLiteral("web");
        web.targetHost = QStringLiteral("intranet");
        web.targetPort = 80;
        p.tunnels.append(web);
        SshTunnelProfile ssh;
        ssh.description = QStringLiteral("ssh");
        // The second tunnel targets sshd's own port, so a client through it has something to
        // reach. autoStart false keeps it off until it is checked in the menu.
        ssh.targetPort = server.sshd.port();
        ssh.autoStart = false;
        p.tunnels.append(ssh);
        auto panel = makePanel(p);
        QVERIFY(openPanel(*panel, home));
        SshTunnel* first = panel->tunnels.at(0);
        QVERIFY(TestWait::until([&] { return first->isListening(); }, 20000));
        QVERIFY(!panel->tunnels.at(1)->isListening());
        // The menu text shows the bound port, the target, the state and the connection count.
        QCOMPARE(panel->tunnelMenu->actions().at(0)->text(),
                 QStringLiteral("web — Local 127.0.0.1:%1 → intranet:80  (abierto, 0 conexión(es))")
                     .arg(first->boundPort()));
        QVERIFY(panel->tunnelMenu->actions().at(0)->isChecked());

        // Started from the menu; a connection through it shows in the window.
        panel->tunnelMenu->actions().at(1)->setChecked(true);
        SshTunnel* second = panel->tunnels.at(1);
        QVERIFY(TestWait::until([&] { return second->isListening(); }, 20000));
        panel->showTunnelStatus();
        QTableWidget* table = nullptr;
        // Looks for a visible top-level window that holds the tunnelStatus table.
        QVERIFY(TestWait::until([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (!table && w->isVisible())
                    table = w->findChild<QTableWidget*>(QStringLiteral("tunnelStatus"));
            return table != nullptr;
        }));
        QCOMPARE(table->rowCount(), 2);
        // In the table, column 1 shows the state and column 2 the count of connections.
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Abierto"));
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, second->boundPort());
        QVERIFY(client.waitForConnected(10000));
        QVERIFY(TestWait::until([&] { return table->item(1, 2)->text() == QLatin1String("1"); }, 20000));
        QVERIFY(TestWait::until([&] {
            return panel->tunnelMenu->actions().at(1)->text().endsWith(QStringLiteral("(abierto, 1 conexión(es))"));
        }, 20000));

        // Stopping a tunnel from the menu must leave this status text as it was.
        const QString status = panel->statusLabel->text();
        panel->tunnelMenu->actions().at(0)->setChecked(false);
        QVERIFY(TestWait::until([&] { return !first->isListening(); }));
        QCoreApplication::processEvents();
        QCOMPARE(panel->statusLabel->text(), status);
        QVERIFY(!panel->tunnelMenu->actions().at(0)->isChecked());
        table->window()->close();
    }

    // A tunnel that cannot listen says so in the status with its name.
    void tunnelFailure()
    {
        // Takes a loopback port, so the tunnel cannot listen on it.
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::LocalHost));
        SshServerProfile p = profileFor(server.sshd.port());
        SshTunnelProfile t;
        t.description = QStringLiteral("x");
        t.listenPort = taken.serverPort();
        t.targetPort = 80;
        p.tunnels.append(t);
        auto panel = makePanel(p);
        QStringList statuses;
        // Every status is collected, because a later status can replace the tunnel's.
        connect(panel.get(), &SshPanel::statusChanged, this, [&](const QString& text) { statuses << text; });
        QVERIFY(openPanel(*panel, home));
        QVERIFY(TestWait::until([&] {
            // The tunnel's status is "Túnel «x»: " followed by a reason that is not empty.
            return !statuses.filter(QRegularExpression(QStringLiteral("^Túnel «x»: .+"))).isEmpty();
        }, 20000));
        QVERIFY(panel->tunnelMenu->actions().at(0)->text().endsWith(QStringLiteral("  (no se pudo abrir)")));
        // The tooltip holds the reason.
        QVERIFY(!panel->tunnelMenu->actions().at(0)->toolTip().isEmpty());
    }

    // Tunnels the tunnel dialog would refuse never start, neither when the
    // connection opens nor from the menu: a SOCKS user whose stored password
    // was erased with the master password, and an allow-list that does not
    // parse. The status, the menu, the status window and the log say why.
    void refusedTunnels()
    {
        SshServerProfile p = profileFor(server.sshd.port());
        SshTunnelProfile socks;
        socks.kind = SshTunnelProfile::Dynamic;
        socks.description = QStringLiteral("proxy");
        socks.socksUser = QStringLiteral("tzn");
        socks.socksPasswordEnc = QStringLiteral("v1:guardada");
        p.tunnels.append(socks);
        SshTunnelProfile local;
        local.description = QStringLiteral("web");
        // This tunnel is refused for its allow-list, before its listen port matters.
        local.listenPort = 1;
        local.targetPort = 80;
        local.allowedClients = QStringLiteral("10.0.0.7, intranet");
        p.tunnels.append(local);
        SshServerStore* store = SshServerStore::instance();
        const QString id = store->save(p);
        // Erasing the encrypted secrets keeps the SOCKS user but empties its password, as the
        // reloaded copy shows.
        store->clearEncryptedSecrets();
        const SshServerProfile reloaded = store->find(id);
        // Only the reloaded copy is used from here on; the saved entry is removed from the store.
        store->remove(id);
        QCOMPARE(reloaded.tunnels.first().socksUser, QStringLiteral("tzn"));
        QVERIFY(reloaded.tunnels.first().socksPasswordEnc.isEmpty());

        auto panel = makePanel(reloaded);
        QStringList statuses;
        connect(panel.get(), &SshPanel::statusChanged, this, [&](const QString& text) { statuses << text; });
        QVERIFY(openPanel(*panel, home));
        const QString socksReason =
            QStringLiteral("El proxy tiene usuario pero no contraseña: escríbala de nuevo en Servidores SSH");
        const QString listReason =
            QStringLiteral("No se entiende la lista de direcciones permitidas: 10.0.0.7, intranet");
        QVERIFY2(statuses.contains(QStringLiteral("Túnel «proxy»: ") + socksReason), qPrintable(statuses.join('\n')));
        QVERIFY2(statuses.contains(QStringLiteral("Túnel «web»: ") + listReason), qPrintable(statuses.join('\n')));

        // Asked for by hand from the menu: refused again, left unchecked.
        panel->tunnelMenu->actions().at(0)->setChecked(true);
        QCoreApplication::processEvents();
        // The refused tunnel is unchecked again, and the status gives the reason.
        QVERIFY(!panel->tunnelMenu->actions().at(0)->isChecked());
        QCOMPARE(panel->statusLabel->text(), QStringLiteral("Túnel «proxy»: ") + socksReason);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(!panel->tunnels.at(i)->isListening());
            QVERIFY(panel->tunnelMenu->actions().at(i)->text().endsWith(QStringLiteral("  (no se pudo abrir)")));
        }
        QCOMPARE(panel->tunnelMenu->actions().at(0)->toolTip(), socksReason);
        QCOMPARE(panel->tunnelMenu->actions().at(1)->toolTip(), listReason);

        panel->showTunnelStatus();
        QTableWidget* table = nullptr;
        QVERIFY(TestWait::until([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (!table && w->isVisible())
                    table = w->findChild<QTableWidget*>(QStringLiteral("tunnelStatus"));
            return table != nullptr;
        }));
        QCOMPARE(table->item(0, 1)->text(), socksReason);
        QCOMPARE(table->item(1, 1)->text(), listReason);
        table->window()->close();

        const QStringList errors = SshTest::lineTexts(*panel->logPage->log(), ConnectionLog::Error);
        // The SOCKS reason is logged twice, at the open and at the attempt from the menu; the
        // allow-list reason only once, at the open.
        QCOMPARE(errors.filter(socksReason).size(), 2);
        QCOMPARE(errors.filter(listReason).size(), 1);
    }

    // Through an intermediate server: its host-key question carries its
    // own name, and the route shows in the status.
    void throughJumpServer()
    {
        SshTest::Server hop;
        // The hop authorizes the test client's key, so the same key opens both servers.
        QVERIFY(hop.sshd.authorize(server.clientDir + QStringLiteral("/id_ed25519.pub")));
        QVERIFY(hop.sshd.start());
        SshServerStore* store = SshServerStore::instance();
        SshServerProfile b = profileFor(hop.sshd.port());
        b.name = QStringLiteral("B");
        const QString bId = store->save(b);
        SshServerProfile a = profileFor(server.sshd.port());
        a.jumpId = bId;
        // With known_hosts removed, both host keys are asked for.
        QFile::remove(server.clientDir + QStringLiteral("/known_hosts"));
        // Clearing seen makes the counts below cover only this test.
        answerer.seen.clear();
        auto panel = makePanel(a);
        QVERIFY(openPanel(*panel, home));
        QCOMPARE(panel->routeText, QStringLiteral(" vía B"));
        QVERIFY(answerer.seen.filter(QStringLiteral("Servidor SSH desconocido: B|")).size() == 1);
        QVERIFY(answerer.seen.filter(QStringLiteral("Servidor SSH desconocido: prueba|")).size() == 1);
        // Removes B so later tests do not see it.
        store->remove(bId);
    }

    void shellQuote_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("space") << QStringLiteral("/srv/my dir") << QStringLiteral("'/srv/my dir'");
        // Each inner single quote closes the quoted text, adds an escaped quote and opens it
        // again: it's becomes 'it'\''s'.
        QTest::newRow("quote") << QStringLiteral("it's") << QStringLiteral("'it'\\''s'");
        QTest::newRow("empty") << QString() << QStringLiteral("''");
    }

    void shellQuote()
    {
        QFETCH(QString, text);
        QFETCH(QString, quoted);
        QCOMPARE(SshPanel::shellQuote(text), quoted);
    }

    void terminalSafe_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << QStringLiteral("/srv/it's dir/ñ") << true;
        // C0 controls (line feed, carriage return, escape), DEL and the C1 control 0x9b are
        // refused. 0xa0 lies above the C1 range, so it is allowed.
        QTest::newRow("line feed") << QStringLiteral("/srv/a\nrm -rf x") << false;
        QTest::newRow("carriage return") << QStringLiteral("/srv/a\r") << false;
        QTest::newRow("escape") << QStringLiteral("/srv/\x1b]0;x\x07") << false;
        QTest::newRow("delete") << QStringLiteral("/srv/a\x7f") << false;
        QTest::newRow("c1 csi") << QStringLiteral("/srv/a") + QChar(0x9b) << false;
        QTest::newRow("nbsp is fine") << QStringLiteral("/srv/a") + QChar(0xa0) << true;
    }

    void terminalSafe()
    {
        QFETCH(QString, folder);
        QFETCH(bool, safe);
        QCOMPARE(SshPanel::isTerminalSafe(folder), safe);
    }

    void tunnelTexts_data()
    {
        // The kind is given as an int. 0, 1 and 2 give the local, remote and SOCKS texts, and 7
        // falls back to the local text.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("text");
        QTest::newRow("local") << 0 << QStringLiteral("web")
                               << QStringLiteral("web — Local 127.0.0.1:8080 → intranet:80");
        QTest::newRow("remote") << 1 << QString()
                                << QStringLiteral("Remoto 127.0.0.1:8080 (servidor) → intranet:80");
        QTest::newRow("dynamic") << 2 << QString() << QStringLiteral("Proxy SOCKS 127.0.0.1:8080");
        QTest::newRow("unknown kind runs local") << 7 << QString()
                                                 << QStringLiteral("Local 127.0.0.1:8080 → intranet:80");
    }

    void tunnelTexts()
    {
        QFETCH(int, kind);
        QFETCH(QString, description);
        QFETCH(QString, text);
        SshServerProfile p = profileFor(server.sshd.port());
        SshTunnelProfile t;
        t.kind = kind;
        t.description = description;
        t.listenPort = 8080;
        t.targetHost = QStringLiteral("intranet");
        t.targetPort = 80;
        p.tunnels.append(t);
        SshPanel panel(p);
        QCOMPARE(panel.tunnelText(panel.tunnels.first()), text);
        const QList<QAction*> menu = panel.tunnelMenu->actions();
        // A tunnel entry, a middle entry and the status entry make three menu entries.
        QCOMPARE(menu.size(), 3);
        QCOMPARE(menu.at(0)->text(), text);
        // The panel has not connected, so the tunnel entry is disabled.
        QVERIFY(!menu.at(0)->isEnabled());
        QCOMPARE(menu.at(2)->text(), QStringLiteral("Estado de los túneles…"));
    }
};

TZN_TEST_MAIN(TestSshPanel)
#include "tst_sshpanel.moc"
