// A file panel in remote mode against a real FTP server (pyftpdlib) and a
// real sshd: connecting, the rows, leaving, tabs, the host-key and
// passphrase questions, uploads with their conflict question, opening,
// renaming and deleting on the server.
#include "panel/filepanel.h"

#include "panelaccess.h"
#include "../fs/boxanswerer.h"
#include "../ssh/sshtestsupport.h"
#include "fs/fileops.h"
#include "fs/remotechain.h"
#include "ftpserver.h"
#include "rawnames.h"
#include "remote/connectionlog.h"
#include "remote/connectionlogwindow.h"
#include "remote/connectionmanager.h"
#include "temptree.h"
#include "testenv.h"

#include <QDesktopServices>
#include <QInputDialog>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QToolButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTcpServer>
#include <QTest>

namespace {

// Timeout in milliseconds for every wait on the FTP and SSH servers.
constexpr int kWait = 60000;

// Records the URLs handed to the desktop instead of opening them.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // While the object lives, file URLs passed to QDesktopServices go to open() instead of a real
    // application; the destructor removes the handler again.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // The URLs in the order they were handed over; the tests read their toLocalFile() to find the
    // opened copies.
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

// Polls for the active modal window and hands it to `answer` once.
class ModalPoller : public QObject {
public:
    // Every 10 ms the timer takes the active modal widget and passes it to answer, at most once
    // per widget. A widget is skipped once it is in seen.
    explicit ModalPoller(std::function<void(QWidget*)> answer)
        : answer(std::move(answer))
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || seen.contains(w))
                return;
            // seen holds QPointers, so the entry of a deleted widget turns null and a later widget
            // at the same address is not taken for the old one.
            seen << w;
            this->answer(w);
        });
        timer.start(10);
    }
    std::function<void(QWidget*)> answer;
    QList<QPointer<QWidget>> seen;
    QTimer timer;
};

// The texts of the log's lines in order; empty when the page or its log is gone.
QStringList logTexts(ConnectionLogWindow* page)
{
    QStringList out;
    if (page && page->log())
        for (const ConnectionLog::Line& l : page->log()->lines())
            out << l.text;
    return out;
}

// Parent folders are created first, so server-side fixtures can be written at any depth under the
// server's root.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// An unreadable or missing file gives an empty array, so "never uploaded" and "empty" compare the
// same.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Column-0 texts sorted, so comparisons do not depend on the order in which the server lists
// entries; a null model gives an empty list.
QStringList rowNames(QStandardItemModel* model)
{
    QStringList out;
    for (int r = 0; model && r < model->rowCount(); ++r)
        out << model->item(r, 0)->text();
    out.sort();
    return out;
}

} // namespace

class TestPanelRemote : public QObject {
    Q_OBJECT

    std::unique_ptr<FtpServer> ftp;
    // Sends names as its disk holds them (also bytes that are not UTF-8),
    // and with every listing two names that would lead elsewhere.
    std::unique_ptr<FtpServer> odd;
    // The sshd and its client key folder; initTestCase copies the client keys into the user's
    // ~/.ssh.
    SshTest::Server ssh;

    // With no server given, the plain FTP server is used; host, port, user and password all come
    // from that server.
    ConnectionProfile ftpProfile(const QString& path = QStringLiteral("/"), const FtpServer* server = nullptr) const
    {
        if (!server)
            server = ftp.get();
        ConnectionProfile p;
        p.host = QStringLiteral("127.0.0.1");
        p.port = server->port();
        p.username = server->user();
        p.password = server->password();
        p.remotePath = path;
        return p;
    }
    // No password is set, so the login relies on the key copied into ~/.ssh. An empty path lets
    // the server's home be the start folder (see connects).
    ConnectionProfile sftpProfile(const QString& path = QString()) const
    {
        ConnectionProfile p;
        p.host = QStringLiteral("127.0.0.1");
        p.port = ssh.sshd.port();
        p.username = SshTest::currentUser();
        p.remotePath = path;
        p.useSftp = true;
        return p;
    }
    // Connects and waits for the first listing.
    static bool listed(FilePanel& p, PanelTestAccess& x, const ConnectionProfile& profile)
    {
        // True once the panel is in remote mode and has a backend, within kWait.
        p.connectRemote(profile);
        return TestWait::until([&] { return x.remoteMode() && x.remoteBackend(); }, kWait);
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestEnv::isolateApplications(); // no real program is ever started
        ftp = std::make_unique<FtpServer>();
        QVERIFY2(ftp->start(), qPrintable(ftp->error()));
        FtpServer::Options options;
        options.rawNames = true;
        // Both lines are added to every listing of odd: one name with "../" and one absolute
        // "/etc". namesFromTheServer expects both to be left out.
        options.extraListing = QStringList{"-rw-r--r-- 1 u g 5 Jan 01 2020 ../fuera.txt",
                                           "drwxr-xr-x 2 u g 0 Jan 01 2020 /etc"};
        odd = std::make_unique<FtpServer>(options);
        QVERIFY2(odd->start(), qPrintable(odd->error()));
        QVERIFY2(ssh.start(), qPrintable(ssh.sshd.error()));
        // The panel's SSH engine reads the user's own folder.
        const QString home = QDir::homePath() + QStringLiteral("/.ssh");
        QVERIFY(QDir().mkpath(home));
        // QFile::copy does not overwrite, so these checks fail if the keys already exist in
        // ~/.ssh.
        for (const QString& n : {QStringLiteral("id_ed25519"), QStringLiteral("id_ed25519.pub")})
            QVERIFY(QFile::copy(ssh.clientDir + QLatin1Char('/') + n, home + QLatin1Char('/') + n));
        // 2500 bytes, so the file's size column has text while the folder's stays empty.
        writeFile(ftp->local(QStringLiteral("/pub/a.tar.gz")), QByteArray(2500, 'z'));
        QVERIFY(QDir().mkpath(ftp->local(QStringLiteral("/pub/docs"))));
        QVERIFY(QDir().mkpath(ftp->local(QStringLiteral("/vacia"))));
    }

    // Ports, start folders and the log's target.
    void connects_data()
    {
        QTest::addColumn<bool>("sftp");
        QTest::addColumn<bool>("defaultPort");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expectedFolder"); // "home": the user's home on the server
        // Port 0 is replaced by the protocol's default. Nothing answers there, so these rows end
        // in the failure branch below, and their expected folder is not checked.
        QTest::newRow("FTP, port 0 means 21") << false << true << "" << "";
        QTest::newRow("SFTP, port 0 means 22") << true << true << "" << "";
        QTest::newRow("FTP starts at /") << false << false << "" << "/";
        QTest::newRow("FTP starts at /pub") << false << false << "/pub" << "/pub";
        QTest::newRow("SFTP starts at home") << true << false << "" << "home";
    }
    void connects()
    {
        QFETCH(bool, sftp);
        QFETCH(bool, defaultPort);
        QFETCH(QString, path);
        QFETCH(QString, expectedFolder);
        // Answers Yes to any box, such as the question about the unknown SSH host key.
        BoxAnswerer answerer({QStringLiteral("&Yes")});
        FilePanel p;
        PanelTestAccess x(p);
        ConnectionProfile profile = sftp ? sftpProfile(path) : ftpProfile(path);
        if (defaultPort)
            profile.port = 0;
        p.connectRemote(profile);
        QVERIFY(p.isRemote());
        QVERIFY(x.logWindow());
        // The log tab's title ends in host:port, with 21 or 22 once port 0 has been replaced.
        const int port = defaultPort ? (sftp ? 22 : 21) : profile.port;
        QCOMPARE(x.logWindow()->tabTitle().section(QLatin1Char(' '), -1), QStringLiteral("127.0.0.1:%1").arg(port));
        if (defaultPort) {
            // Nothing listens there: the failure shows and the panel stays put.
            QVERIFY(TestWait::until([&] { return x.status()->text().startsWith(sftp ? "Error SFTP: " : "Error FTP: "); }, kWait));
            QVERIFY(!x.remoteMode());
            // remoteInUse clears only after the failure has settled, hence the wait.
            QVERIFY(TestWait::until([&] { return !p.remoteInUse(); }, kWait));
            return;
        }
        QVERIFY(TestWait::until([&] { return x.remoteMode(); }, kWait));
        if (expectedFolder == QLatin1String("home")) {
            // The home folder must come back as an absolute path, with any "~" resolved.
            QVERIFY(x.remoteFolder().startsWith(QLatin1Char('/')));
            QVERIFY(!x.remoteFolder().contains(QLatin1Char('~')));
        } else {
            QCOMPARE(x.remoteFolder(), expectedFolder);
        }
        QCOMPARE(p.currentPath(), x.remoteFolder());
        QCOMPARE(p.tabAt(0).label, profile.username + QStringLiteral("@127.0.0.1"));
        QVERIFY(p.remoteInUse());
        QVERIFY(x.status()->text().contains(QStringLiteral(" — ") + x.remoteFolder()));
    }

    void rowsAndDrag()
    {
        FilePanel p;
        PanelTestAccess x(p);
        QVERIFY(listed(p, x, ftpProfile(QStringLiteral("/pub"))));
        QStandardItemModel* m = x.remoteModel();
        // The size is in column 1 and the type in column 2.
        QCOMPARE(m->columnCount(), 4);
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nombre"));
        QCOMPARE(rowNames(m), QStringList({"a.tar.gz", "docs"}));
        for (int r = 0; r < m->rowCount(); ++r) {
            const bool dir = m->item(r, 0)->text() == QLatin1String("docs");
            // UserRole + 1 marks folders, while UserRole holds the entry's path (read when the
            // drag is decoded below).
            QCOMPARE(m->item(r, 0)->data(Qt::UserRole + 1).toBool(), dir);
            // A file's type is its last suffix in capitals: "a.tar.gz" shows "GZ".
            QCOMPARE(m->item(r, 2)->text(), dir ? QStringLiteral("Directorio") : QStringLiteral("GZ"));
            QCOMPARE(m->item(r, 1)->text().isEmpty(), dir);
            QCOMPARE(m->item(r, 1)->toolTip().isEmpty(), dir);
            QVERIFY(!m->item(r, 0)->isEditable());
        }
        QCOMPARE(x.status()->text(), QStringLiteral("2 ítem(s) — /pub"));
        // A drag: one item per row, column 0 only, in the given order.
        QModelIndexList rows{m->index(1, 2), m->index(1, 0), m->index(0, 0)};
        std::unique_ptr<QMimeData> mime(m->mimeData(rows));
        QVERIFY(mime);
        QCOMPARE(mime->formats(), QStringList{QStringLiteral("application/x-tzn-remote-items")});
        QList<RemoteChain::Item> items;
        // decode hands back the backend the items came from, which must be the panel's own.
        QCOMPARE(RemoteChain::decode(mime.get(), &items), x.remoteBackend());
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).path, m->item(1, 0)->data(Qt::UserRole).toString());
        QCOMPARE(m->supportedDragActions(), Qt::CopyAction);
        // Indexes with no column-0 entry give no drag data at all.
        QVERIFY(!m->mimeData({m->index(0, 1)}));

        // An empty folder, going up, and the crumbs' folder.
        p.navigateTo(QStringLiteral("/vacia"));
        QVERIFY(TestWait::until([&] { return x.remoteFolder() == QLatin1String("/vacia"); }, kWait));
        QCOMPARE(m->rowCount(), 0);
        QCOMPARE(x.status()->text(), QStringLiteral("0 ítem(s) — /vacia"));
        x.goUp();
        QVERIFY(TestWait::until([&] { return x.remoteFolder() == QLatin1String("/"); }, kWait));
        const QString atRoot = x.status()->text();
        // At the root goUp does nothing, so the status text stays the same.
        x.goUp(); // at the root: nothing
        QCOMPARE(x.status()->text(), atRoot);
    }

    // Leaving: after a listing (the path stays only when it is a local
    // folder), while connecting, and after a failure.
    void leaving_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("listed, remote folder not local") << "listed";
        QTest::newRow("listed, a local file of that path") << "file";
        QTest::newRow("still connecting") << "connecting";
        QTest::newRow("after a failure") << "failed";
    }
    void leaving()
    {
        QFETCH(QString, when);
        TempTree local;
        FilePanel p;
        PanelTestAccess x(p);
        // It accepts the connection but never sends the FTP greeting, so the "connecting" row is
        // still waiting when it leaves.
        QTcpServer silent; // accepts and never says a word
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        if (when == QLatin1String("listed")) {
            QVERIFY(listed(p, x, ftpProfile(QStringLiteral("/pub"))));
            p.navigateTo(QStringLiteral("/pub/docs"));
            QVERIFY(TestWait::until([&] { return x.remoteFolder() == QLatin1String("/pub/docs"); }, kWait));
            QCOMPARE(p.tabAt(0).back.size(), 1);
        } else if (when == QLatin1String("file")) {
            // A server folder named like a local file.
            const QString file = local.file(QStringLiteral("x.txt"), "x");
            // The server folder gets the full path of a local file, so when the panel leaves, that
            // path is not a local folder and the panel goes home.
            QVERIFY(QDir().mkpath(ftp->local(file)));
            QVERIFY(listed(p, x, ftpProfile(file)));
        } else if (when == QLatin1String("connecting")) {
            ConnectionProfile profile = ftpProfile();
            profile.port = silent.serverPort();
            p.connectRemote(profile);
        } else {
            ConnectionProfile profile = ftpProfile();
            // Nothing listens on port 1 here, so the connection is refused and the log reaches
            // Failed.
            profile.port = 1; // refused
            p.connectRemote(profile);
            QVERIFY(TestWait::until([&] { return x.logWindow()->log()->state() == ConnectionLog::Failed; }, kWait));
        }
        QPointer<RemoteBackend> backend = x.remoteBackend();
        QPointer<ConnectionLogWindow> page = x.logWindow();
        p.exitRemoteMode();
        QVERIFY(!x.remoteBackend());
        QVERIFY(!x.remoteMode());
        QVERIFY(!p.isRemote());
        QVERIFY(!p.remoteInUse());
        // The backend goes through deferred deletion, so posted DeferredDelete events are
        // delivered on each poll until the QPointer turns null.
        QVERIFY(TestWait::until([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !backend;
        }, kWait)); // deleted later
        // The log page outlives leaving, so its final state and lines can still be read.
        QVERIFY(page);
        const QStringList texts = logTexts(page);
        if (when == QLatin1String("failed")) {
            QCOMPARE(page->log()->state(), ConnectionLog::Failed);
            // After a failure, leaving adds no "disconnected by the user" line and keeps the
            // Failed state.
            QVERIFY(!texts.contains(QStringLiteral("Desconectado por el usuario")));
        } else {
            QCOMPARE(page->log()->state(), ConnectionLog::Closed);
            QVERIFY(texts.contains(QStringLiteral("Desconectado por el usuario")));
        }
        if (when == QLatin1String("listed") || when == QLatin1String("file")) {
            // When the remote path is not a local folder, leaving lands in the user's home with
            // empty back and forward history. The details view then shows the local model again.
            QCOMPARE(p.currentPath(), QDir::homePath());
            QVERIFY(p.tabAt(0).back.isEmpty() && p.tabAt(0).forward.isEmpty());
            QCOMPARE(x.details()->model(), static_cast<QAbstractItemModel*>(x.model()));
        }
    }

    // Every tab of a remote panel goes through the shared backend; closing
    // one leaves the backend alive; no paste reaches the owner.
    void remoteTabs()
    {
        FilePanel p;
        PanelTestAccess x(p);
        QVERIFY(listed(p, x, ftpProfile(QStringLiteral("/pub"))));
        QPointer<RemoteBackend> backend = x.remoteBackend();
        x.newTab();
        QCOMPARE(p.tabCount(), 2);
        QCOMPARE(p.currentTabIndex(), 1);
        // The new tab shares the panel's one remote backend instead of opening a second
        // connection.
        QCOMPARE(p.tabAt(1).backend, static_cast<VfsBackend*>(backend.data()));
        QVERIFY(p.isRemote());
        QSignalSpy paste(&p, &FilePanel::pasteRequested);
        // In remote mode the mini-paste emits no pasteRequested, so nothing is pasted into the
        // server.
        p.onMiniPaste();
        QCOMPARE(paste.size(), 0);
        p.navigateTo(QStringLiteral("/pub/docs"));
        QVERIFY(TestWait::until([&] { return x.remoteFolder() == QLatin1String("/pub/docs"); }, kWait));
        x.closeTab(1);
        // Flushes deferred deletions now, so a backend deleted along with the closed tab would
        // already be gone for the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(backend);
        // Closing tab 1 makes tab 0 current, and it is listed again at /pub.
        QVERIFY(TestWait::until([&] { return x.remoteFolder() == QLatin1String("/pub"); }, kWait)); // tab 0 listed again
        p.exitRemoteMode();
        // Leaving puts tab 0 back on the local backend.
        QCOMPARE(p.tabAt(0).backend->scheme(), QStringLiteral("local"));
    }

    // The host-key question answered after the panel moved on to another
    // connection changes nothing; answered in time, the key is kept.
    void hostKeyQuestion()
    {
        const QString knownHosts = QDir::homePath() + QStringLiteral("/.ssh/known_hosts");
        // With no known_hosts the server's key is unknown, so the host-key question shows.
        QFile::remove(knownHosts);
        FilePanel p;
        PanelTestAccess x(p);
        QStringList texts;
        // Records the box's title and text, starts an FTP connection, and only then clicks Yes.
        // The answer thus arrives for an SFTP attempt the panel has already left.
        ModalPoller late([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box)
                return;
            texts << box->windowTitle() << box->informativeText();
            p.connectRemote(ftpProfile()); // the panel moves on
            box->button(QMessageBox::Yes)->click();
        });
        p.connectRemote(sftpProfile());
        QVERIFY(TestWait::until([&] { return x.remoteMode(); }, kWait));
        // The later FTP connection is the one in use.
        QCOMPARE(x.remoteBackend()->scheme(), QStringLiteral("ftp"));
        QCOMPARE(texts.value(0), QStringLiteral("Servidor SSH desconocido"));
        QVERIFY(texts.value(1).contains(QStringLiteral("ssh-keygen -lf /etc/ssh/ssh_host_ssh-ed25519_key.pub"))
                || texts.value(1).contains(QStringLiteral("/etc/ssh/ssh_host_")));
        // The late Yes stored nothing: known_hosts is absent or does not mention the sshd's port.
        QVERIFY(!QFileInfo::exists(knownHosts) || !readFile(knownHosts).contains(QByteArray::number(ssh.sshd.port())));
        // Stops the poller so it does not answer the next host-key question; the BoxAnswerer below
        // answers that one in time.
        late.timer.stop();

        BoxAnswerer yes({QStringLiteral("&Yes")});
        p.connectRemote(sftpProfile());
        QVERIFY(TestWait::until([&] { return x.remoteMode() && x.remoteBackend()->scheme() == QLatin1String("sftp")
                                             && !x.remoteFolder().isEmpty() && x.remoteModel()->rowCount() >= 0
                                             && x.status()->text().contains(QStringLiteral("ítem")); },
                                kWait));
        // Answered in time, the key is kept: known_hosts now mentions the port.
        QVERIFY(readFile(knownHosts).contains(QByteArray::number(ssh.sshd.port())));
    }

    // A key with a passphrase: the question is answered, or cancelled and
    // the connection fails instead of staying "Conectando".
    void passphraseQuestion_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("answered") << true;
        QTest::newRow("cancelled") << false;
    }
    void passphraseQuestion()
    {
        QFETCH(bool, answer);
        const QString dir = QDir::homePath() + QStringLiteral("/.ssh");
        const QString key = dir + QStringLiteral("/id_ed25519");
        // The original keys are saved and written back by the scope guard when the function ends,
        // also when a QVERIFY returns early.
        const QByteArray plain = readFile(key);
        const QByteArray plainPub = readFile(key + QStringLiteral(".pub"));
        const auto restore = qScopeGuard([&] {
            writeFile(key, plain);
            writeFile(key + QStringLiteral(".pub"), plainPub);
        });
        QFile::remove(key);
        QFile::remove(key + QStringLiteral(".pub"));
        // A new key with a passphrase replaces the plain one, and sshd is told to accept it.
        QVERIFY(SshTools::makeKey(key, {QStringLiteral("-t"), QStringLiteral("ed25519")}, QStringLiteral("frase-larga")));
        QVERIFY(ssh.sshd.authorize(key + QStringLiteral(".pub")));
        FilePanel p;
        PanelTestAccess x(p);
        int asked = 0;
        // Yes goes to the host-key box. The passphrase dialog gets the phrase or is cancelled,
        // depending on the row.
        ModalPoller poller([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                box->button(QMessageBox::Yes)->click();
            } else if (auto* input = qobject_cast<QInputDialog*>(w)) {
                ++asked;
                if (answer) {
                    input->setTextValue(QStringLiteral("frase-larga"));
                    input->accept();
                } else {
                    input->reject();
                }
            }
        });
        p.connectRemote(sftpProfile());
        if (answer) {
            QVERIFY(TestWait::until([&] { return x.remoteMode(); }, kWait));
        } else {
            QVERIFY(TestWait::until([&] { return x.status()->text().startsWith(QStringLiteral("Error SFTP: ")); }, kWait));
            QVERIFY(TestWait::until([&] { return !p.remoteInUse(); }, kWait));
            QVERIFY(!x.remoteMode());
        }
        // Exactly one passphrase question in both rows, so a cancel is not followed by asking
        // again.
        QCOMPARE(asked, 1);
    }

    // Uploads: the conflict question names only files that exist as files;
    // "Omitirlos" keeps the server's copy.
    void uploadConflicts_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("replace") << "Reemplazar";
        QTest::newRow("skip") << "Omitirlos";
        QTest::newRow("cancel") << "Cancelar";
    }
    void uploadConflicts()
    {
        QFETCH(QString, button);
        // Each row gets its own server folder, so the rows' uploads do not meet.
        const QString folder = QStringLiteral("/up-") + button;
        writeFile(ftp->local(folder + QStringLiteral("/a.txt")), "server");
        // d exists as a folder on the server and locally, so it is not a conflict; only a.txt is
        // named in the question.
        QVERIFY(QDir().mkpath(ftp->local(folder + QStringLiteral("/d"))));
        TempTree local;
        const QString a = local.file(QStringLiteral("a.txt"), "mine");
        const QString b = local.file(QStringLiteral("b.txt"), "new");
        local.file(QStringLiteral("d/c.txt"), "inside");
        FilePanel p;
        PanelTestAccess x(p);
        QVERIFY(listed(p, x, ftpProfile(folder)));
        BoxAnswerer answerer({button});
        // Two files and one folder are uploaded in one call; the folder's file must land inside
        // the server's d.
        x.uploadToRemote({a, b, local.path(QStringLiteral("d"))});
        // Exactly one question for the whole upload.
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Ya existen en el servidor"));
        QCOMPARE(answerer.seen.first().text, QStringLiteral("Estos archivos ya están en el servidor:\na.txt\n\n¿Reemplazarlos?"));
        QStringList buttons = answerer.seen.first().buttons;
        buttons.sort();
        QCOMPARE(buttons, QStringList({"Cancelar", "Omitirlos", "Reemplazar"}));
        if (button == QLatin1String("Cancelar")) {
            // Waits a moment, then checks that b.txt never arrived; readFile gives empty for a
            // missing file.
            QTest::qWait(200); // nothing may arrive; the server folder is read below
            QCOMPARE(readFile(ftp->local(folder + QStringLiteral("/b.txt"))), QByteArray());
            return;
        }
        // The summary's status text gives way to the refreshed listing's.
        QVERIFY(TestWait::until([&] { return rowNames(x.remoteModel()).contains(QStringLiteral("b.txt")); }, kWait));
        QCOMPARE(readFile(ftp->local(folder + QStringLiteral("/a.txt"))),
                 button == QLatin1String("Reemplazar") ? QByteArray("mine") : QByteArray("server"));
        QCOMPARE(readFile(ftp->local(folder + QStringLiteral("/b.txt"))), QByteArray("new"));
        QCOMPARE(readFile(ftp->local(folder + QStringLiteral("/d/c.txt"))), QByteArray("inside"));
        // A progress dialog may still be showing; it must go away.
        QVERIFY(!p.findChild<QProgressDialog*>() || TestWait::until([&] { return !p.findChild<QProgressDialog*>(); }, kWait));
    }

    // An upload run whose connection is dropped ends: the files it gave up
    // are listed, and its window goes.
    void uploadRunEndsWhenTheBackendGoes()
    {
        TempTree local;
        QStringList paths;
        // Six files of 300000 bytes each, so the run is still going when the connection is
        // dropped.
        for (int i = 0; i < 6; ++i)
            paths << local.file(QStringLiteral("f%1.bin").arg(i), QByteArray(300000, 'q'));
        QVERIFY(QDir().mkpath(ftp->local(QStringLiteral("/drop"))));
        FilePanel p;
        PanelTestAccess x(p);
        QVERIFY(listed(p, x, ftpProfile(QStringLiteral("/drop"))));
        BoxAnswerer answerer;
        x.uploadToRemote(paths);
        // The progress dialog is there right after the call, so the run has started when the panel
        // leaves.
        QVERIFY(p.findChild<QProgressDialog*>());
        p.exitRemoteMode();
        // Dropping the connection ends the run with a summary box listing the files it could not
        // upload.
        QVERIFY(TestWait::until([&] { return !answerer.seen.isEmpty(); }, kWait));
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Subir archivos"));
        QVERIFY(answerer.seen.first().text.startsWith(QStringLiteral("No se pudieron subir:\n")));
        QVERIFY(TestWait::until([&] { return !p.findChild<QProgressDialog*>(); }, kWait));
    }

    // Opened copies land in a private folder of their own, never
    // executable; launchers are never handed to the desktop.
    void openingFiles()
    {
        writeFile(ftp->local(QStringLiteral("/open/nota.txt")), "hola");
        writeFile(ftp->local(QStringLiteral("/open/lanzador.desktop")),
                  "[Desktop Entry]\nType=Application\nName=x\nExec=touch /tmp/nunca\n");
        // The server's file gets the owner's execute bit, which the opened copy must not keep.
        QFile::setPermissions(ftp->local(QStringLiteral("/open/nota.txt")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        FilePanel p;
        PanelTestAccess x(p);
        QVERIFY(listed(p, x, ftpProfile(QStringLiteral("/open"))));
        UrlCatcher catcher;
        x.openRemoteFile(QStringLiteral("/open/nota.txt"));
        QVERIFY(TestWait::until([&] { return catcher.urls.size() == 1; }, kWait));
        x.openRemoteFile(QStringLiteral("/open/nota.txt"));
        QVERIFY(TestWait::until([&] { return catcher.urls.size() == 2; }, kWait));
        const QString first = catcher.urls.at(0).toLocalFile();
        const QString second = catcher.urls.at(1).toLocalFile();
        // Each open makes a new copy at its own path, even for the same remote file.
        QVERIFY(first != second);
        QVERIFY(first.startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/remote-open/")));
        QCOMPARE(readFile(first), QByteArray("hola"));
        // The copy has no execute bit for anyone and no read bit for others.
        QCOMPARE(QFileInfo(first).permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther | QFile::ReadOther),
                 QFile::Permissions());
        // The copy's folder is not readable by group or others.
        QCOMPARE(QFile(QFileInfo(first).absolutePath()).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

        x.openRemoteFile(QStringLiteral("/open/lanzador.desktop"));
        QVERIFY(TestWait::until([&] { return x.status()->text().contains(QStringLiteral("lanzador.desktop")); }, kWait));
        // Waits a while after the status shows the launcher, to catch a handover that comes late.
        QTest::qWait(300); // the desktop is not asked, also not a moment later
        QCOMPARE(catcher.urls.size(), 2);
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/nunca")));
    }

    // Renaming stays in the entry's folder.
    void renameStaysInItsFolder()
    {
        writeFile(ftp->local(QStringLiteral("/rd/a.txt")), "a");
        writeFile(ftp->local(QStringLiteral("/top.txt")), "t");
        FilePanel p;
        PanelTestAccess x(p);
        QVERIFY(listed(p, x, ftpProfile(QStringLiteral("/rd"))));
        {
            BoxAnswerer answerer;
            answerer.inputText = QStringLiteral("b.txt");
            // The new name is taken from answerer.inputText, and the entry stays in /rd.
            x.renameRemote(QStringLiteral("/rd/a.txt"));
            QVERIFY(TestWait::until([&] { return QFileInfo::exists(ftp->local(QStringLiteral("/rd/b.txt"))); }, kWait));
            answerer.inputText = QStringLiteral("t2.txt");
            // An entry at the root is renamed at the root.
            x.renameRemote(QStringLiteral("/top.txt"));
            QVERIFY(TestWait::until([&] { return QFileInfo::exists(ftp->local(QStringLiteral("/t2.txt"))); }, kWait));
            answerer.inputText = QStringLiteral("../fuera.txt");
            x.renameRemote(QStringLiteral("/rd/b.txt"));
            // Three name inputs plus the error box make four recorded boxes.
            QVERIFY(TestWait::until([&] { return answerer.seen.size() == 4; }, kWait));
            QCOMPARE(answerer.seen.last().text, QStringLiteral("Error al renombrar: nombre no válido"));
            // The refused rename left b.txt where it was.
            QVERIFY(QFileInfo::exists(ftp->local(QStringLiteral("/rd/b.txt"))));
        }
    }

    // A folder goes with all it holds, after the question of the SSH panel;
    // a link inside goes as a link; a failure is said once, without its
    // prefix doubled.
    void deleteFolderWithContents()
    {
        writeFile(ftp->local(QStringLiteral("/del/tree/a.txt")), "a");
        writeFile(ftp->local(QStringLiteral("/del/tree/sub/deeper/c.txt")), "c");
        writeFile(ftp->local(QStringLiteral("/keep/k.txt")), "k");
        // A link to /keep inside the tree; deleting the tree must remove the link and leave /keep
        // and its file alone.
        QVERIFY(QFile::link(ftp->local(QStringLiteral("/keep")), ftp->local(QStringLiteral("/del/tree/sub/to-keep"))));
        FilePanel p;
        PanelTestAccess x(p);
        QVERIFY(listed(p, x, ftpProfile(QStringLiteral("/del"))));
        const QString question = QStringLiteral("¿Eliminar «tree» del servidor? Las carpetas se borran con todo su "
                                                "contenido. No hay papelera: no se puede deshacer.");
        {
            // The question is answered with Cancelar first, so nothing is deleted yet.
            BoxAnswerer no({QStringLiteral("Cancelar")});
            x.deleteRemote(QStringLiteral("/del/tree"), true);
            QCOMPARE(no.seen.size(), 1);
            QCOMPARE(no.seen.first().text, question);
            QVERIFY(no.seen.first().buttons.contains(QStringLiteral("Eliminar")));
            QVERIFY(QFileInfo(ftp->local(QStringLiteral("/del/tree/a.txt"))).isFile());
        }
        {
            BoxAnswerer yes({QStringLiteral("Eliminar")});
            x.deleteRemote(QStringLiteral("/del/tree"), true);
            QVERIFY(TestWait::until([&] { return !QFileInfo::exists(ftp->local(QStringLiteral("/del/tree"))); }, kWait));
            // Once /del is listed again it is empty.
            QVERIFY(TestWait::until([&] { return rowNames(x.remoteModel()).isEmpty(); }, kWait)); // listed again
            QCOMPARE(yes.seen.size(), 1);
            // The link went as a link: /keep/k.txt is still there with its content.
            QCOMPARE(readFile(ftp->local(QStringLiteral("/keep/k.txt"))), QByteArray("k"));

            // Eliminar answers the question and Aceptar closes the error box.
            yes.answers = QStringList{QStringLiteral("Eliminar"), QStringLiteral("Aceptar")};
            x.deleteRemote(QStringLiteral("/del/no-hay"), false);
            // Three boxes so far: the first question, the second one and the error box.
            QVERIFY(TestWait::until([&] { return yes.seen.size() == 3; }, kWait));
            QCOMPARE(yes.seen.last().title, QStringLiteral("Eliminar"));
            // The error text has its prefix once, followed by the server's 550 reply.
            QVERIFY2(yes.seen.last().text.startsWith(QStringLiteral("La operación terminó con errores:\n\n"
                                                                    "Error al eliminar (550): 550 ")),
                     qPrintable(yes.seen.last().text));
        }
    }

    // The tree of an FTP panel shows the local disk: while the panel shows
    // a server it is hidden, no local folder reaches the server, and it
    // comes back when the panel is local again.
    void treeStaysLocal()
    {
        FilePanel p;
        PanelTestAccess x(p);
        p.setEmbeddedTreeVisible(true);
        QVERIFY(!x.embeddedTree()->isHidden());
        QVERIFY(listed(p, x, ftpProfile(QStringLiteral("/pub"))));
        // While the panel shows a server, the tree is hidden and its toggle is disabled.
        QVERIFY(x.embeddedTree()->isHidden());
        auto* toggle = x.treeToggle();
        QVERIFY(!toggle->isEnabled());
        const QString label = p.tabAt(0).label;
        // A local folder picked in the tree changes neither the panel's path nor the tab's label.
        Q_EMIT x.embeddedTree()->directorySelected(QDir::homePath());
        QCOMPARE(p.currentPath(), QStringLiteral("/pub"));
        QCOMPARE(p.tabAt(0).label, label);
        // Anything sent would come before the next listing.
        p.navigateTo(QStringLiteral("/pub/docs"));
        QVERIFY(TestWait::until([&] { return x.remoteFolder() == QLatin1String("/pub/docs"); }, kWait));
        // No log line names the local home folder, so nothing from the tree was sent.
        for (const QString& line : logTexts(x.logWindow()))
            QVERIFY2(!line.contains(QDir::homePath()), qPrintable(line));
        p.exitRemoteMode();
        QVERIFY(!x.embeddedTree()->isHidden());
        // Once local again, the tree shows and its toggle is enabled and checked.
        QVERIFY(toggle->isEnabled() && toggle->isChecked());
    }

    // Names a server sends as bytes that are not UTF-8 are shown readably
    // and still lead to their files; names that would lead elsewhere are
    // left out, and the status line says so.
    void namesFromTheServer()
    {
        const QByteArray root = QFile::encodeName(odd->root());
        // The folder and file are written with raw bytes that are not valid UTF-8.
        QVERIFY(RawNames::makeFolder(root + "/d\xe9p"));
        QVERIFY(RawNames::writeFile(root + "/d\xe9p/caf\xe9.txt", "latin"));
        FilePanel p;
        PanelTestAccess x(p);
        QVERIFY(listed(p, x, ftpProfile(QStringLiteral("/"), odd.get())));
        const QString leftOut = QStringLiteral("Se omitieron 2 entrada(s) con nombres no válidos (con «/» o un carácter nulo)");
        // Only the raw-byte folder is listed; the two extra lines of every listing are left out
        // and counted in the status.
        QCOMPARE(rowNames(x.remoteModel()), QStringList{QStringLiteral("dép")});
        QCOMPARE(x.status()->text(), QStringLiteral("1 ítem(s) — / — ") + leftOut);

        const QString folder = x.remoteModel()->item(0, 0)->data(Qt::UserRole).toString();
        // The path kept in UserRole encodes back to the server's exact bytes, so the panel can go
        // into the folder.
        QCOMPARE(FileOps::encodePath(folder), QByteArray("/d\xe9p"));
        p.navigateTo(folder);
        QVERIFY(TestWait::until([&] { return x.remoteFolder() == folder; }, kWait));
        QCOMPARE(rowNames(x.remoteModel()), QStringList{QStringLiteral("café.txt")});
        QCOMPARE(x.remoteModel()->item(0, 2)->text(), QStringLiteral("TXT"));
        QCOMPARE(x.status()->text(), QStringLiteral("1 ítem(s) — /dép — ") + leftOut);
        QCOMPARE(p.tabAt(0).label, QStringLiteral("dép"));
        QStringList crumbs;
        for (QPushButton* b : x.breadcrumbBar()->findChildren<QPushButton*>())
            if (b->isVisibleTo(x.breadcrumbBar()))
                crumbs << b->text();
        QVERIFY2(crumbs.contains(QStringLiteral("dép")), qPrintable(crumbs.join('|')));
        // A screenshot is taken only when TZN_SHOT_DIR is set.
        const QByteArray shots = qgetenv("TZN_SHOT_DIR");
        if (!shots.isEmpty()) {
            p.setEmbeddedTreeVisible(true); // asked for, and kept hidden on a server
            p.resize(760, 300);
            p.show();
            QTest::qWait(200);
            p.grab().save(QFile::decodeName(shots) + QStringLiteral("/remote-names.png"));
        }

        UrlCatcher catcher;
        x.openRemoteFile(x.remoteModel()->item(0, 0)->data(Qt::UserRole).toString());
        QVERIFY(TestWait::until([&] { return catcher.urls.size() == 1; }, kWait));
        const QString opened = catcher.urls.first().toLocalFile();
        // The opened copy keeps the readable form of the name and the file's content.
        QCOMPARE(QFileInfo(opened).fileName(), QStringLiteral("café.txt"));
        QCOMPARE(readFile(opened), QByteArray("latin"));
        // The raw-byte folder is removed, so later tests on odd do not see it.
        RawNames::removeTree(root + "/d\xe9p");
    }
};

TZN_TEST_MAIN(TestPanelRemote)
#include "tst_panelremote.moc"
