// The FTP backend against a real server (pyftpdlib on 127.0.0.1): login and
// its log, refused logins, transfers of every size checked by hash, what a
// failed or cancelled transfer leaves, folder and rename commands, listings,
// the PASV fallback, the idle drop and its reconnect, queue handling and
// paths that would inject commands. As root, also vsftpd's listing.
#include "remote/ftpbackend.h"

#include "fs/fileops.h"
#include "ftpserver.h"
#include "rawnames.h"
#include "tcprelay.h"
#include "temptree.h"
#include "testenv.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

namespace {

// Timeout in milliseconds for every wait in these tests.
constexpr int kWait = 60000; // generous: the machine may be loaded

// Filled by the callbacks from recorder and listRecorder. calls counts invocations, so a test can
// prove that a callback ran exactly once.
struct Outcome {
    bool called = false;
    int calls = 0;
    bool ok = false;
    QString message;
    QList<VfsEntry> entries;
};

// The callback keeps a raw pointer, so the Outcome must outlive every job it is handed to. Each
// test keeps its Outcomes on the stack for the whole test.
RemoteBackend::Done recorder(Outcome* o)
{
    return [o](bool ok, const QString& message) {
        o->called = true;
        ++o->calls;
        o->ok = ok;
        o->message = message;
    };
}

RemoteBackend::Listed listRecorder(Outcome* o)
{
    return [o](bool ok, const QString& message, const QList<VfsEntry>& entries) {
        o->called = true;
        ++o->calls;
        o->ok = ok;
        o->message = message;
        o->entries = entries;
    };
}

// Polls the event loop until the callback has run or kWait has passed; returns false on timeout.
bool waitFor(const Outcome& o)
{
    return TestWait::until([&o] { return o.called; }, kWait);
}

// An unreadable or missing file hashes to "missing", which never equals a SHA-256 hex string, so a
// comparison with a real file fails.
QByteArray hashOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("missing");
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result().toHex();
}

// Each round fills a 1 MiB block with random data and writes at most the bytes still due. For
// example, 1 MiB + 1 bytes take one full block and then 1 byte, while size 0 skips the loop and
// leaves an empty file.
void writeRandom(const QString& path, qint64 size)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 done = 0; done < size;) {
        const qint64 n = qMin<qint64>(block.size(), size - done);
        // block.size() / 4 quint32 values cover the whole block.
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        QCOMPARE(f.write(block.constData(), n), n);
        done += n;
    }
}

// Keeps the log's order, which the tests compare exactly.
QStringList linesOf(const ConnectionLog& log, ConnectionLog::Kind kind)
{
    QStringList out;
    for (const ConnectionLog::Line& l : log.lines())
        if (l.kind == kind)
            out << l.text;
    return out;
}

// Hidden names that an upload leaves beside its target while it runs.
QStringList leftovers(const QString& folder)
{
    // QDir::Hidden is needed for these hidden names to be listed at all.
    return QDir(folder).entryList({"*.tzn-parcial", "*.tzn-anterior"}, QDir::Files | QDir::Hidden);
}

// A backend with its log, logged in to `server`.
struct Session {
    // Members are built in declaration order, so the log and the backend exist before the spies
    // watch the backend; the constructor body then attaches the log.
    ConnectionLog log{"FTP", "tzn@127.0.0.1"};
    FtpBackend backend;
    QSignalSpy connectedSpy{&backend, &RemoteBackend::connected};
    QSignalSpy disconnectedSpy{&backend, &RemoteBackend::disconnected};
    QSignalSpy errorSpy{&backend, &VfsBackend::errorOccurred};

    // An empty password means the server's own. Connecting starts here, so tests may queue jobs
    // before the login has finished.
    explicit Session(const FtpServer& server, const QString& password = QString())
    {
        backend.setLog(&log);
        backend.connectToHost("127.0.0.1", server.port(), server.user(),
                              password.isEmpty() ? server.password() : password);
    }
    // Exactly one connected signal counts as logged in.
    bool waitConnected() { return TestWait::until([this] { return connectedSpy.size() == 1; }, kWait); }
};

} // namespace

class TestFtpBackend : public QObject {
    Q_OBJECT
private:
    // Shared server for tests that need no options. Each test that uses it removes the files it
    // created, so later tests see a clean root.
    std::unique_ptr<FtpServer> plain;

private Q_SLOTS:
    void initTestCase()
    {
        plain = std::make_unique<FtpServer>();
        QVERIFY2(plain->start(), qPrintable(plain->error()));
    }

    void loginIsLogged()
    {
        // After the greeting, exactly these four commands are sent in this order, with PASS
        // masked.
        Session s(*plain);
        QVERIFY(s.waitConnected());
        QVERIFY(s.backend.isReady());
        QCOMPARE(s.log.state(), ConnectionLog::Connected);
        const QStringList sent = linesOf(s.log, ConnectionLog::Sent);
        QCOMPARE(sent, (QStringList{"> USER tzn", "> PASS ****", "> TYPE I", "> OPTS UTF8 ON"}));
        // The only Step line is the connection attempt, naming the server's port.
        QCOMPARE(linesOf(s.log, ConnectionLog::Step),
                 QStringList{QStringLiteral("Conectando con 127.0.0.1:%1…").arg(plain->port())});
        const QStringList oks = linesOf(s.log, ConnectionLog::Ok);
        QCOMPARE(oks.size(), 2);
        QVERIFY(oks.at(0).startsWith(QStringLiteral("Conexión establecida con 127.0.0.1:%1;").arg(plain->port())));
        QCOMPARE(oks.at(1), QStringLiteral("Sesión iniciada como tzn"));
        QVERIFY(linesOf(s.log, ConnectionLog::Reply).first().startsWith("< 220"));
        // The password appears nowhere in the log text.
        QVERIFY(!s.log.toLogText().contains(plain->password()));
        QCOMPARE(s.errorSpy.size(), 0);
    }

    void wrongPasswordFailsEverything()
    {
        // The jobs are queued before the login completes; the refused login fails them all with
        // its own message.
        Session s(*plain, "wrong");
        Outcome listed, made;
        s.backend.list("/", listRecorder(&listed));
        s.backend.mkdir("/never", recorder(&made));
        QStringList order;
        // The backend is the connection's context, so these lambdas are disconnected when it goes.
        connect(&s.backend, &RemoteBackend::disconnected, &s.backend, [&] { order << "disconnected"; });
        connect(&s.backend, &VfsBackend::errorOccurred, &s.backend, [&](const QString&) { order << "error"; });
        QVERIFY(waitFor(made));
        const QString message = QStringLiteral("Acceso denegado (530): 530 Authentication failed.");
        // disconnected is emitted before errorOccurred.
        QCOMPARE(order, (QStringList{"disconnected", "error"}));
        QCOMPARE(s.errorSpy.first().first().toString(), message);
        QVERIFY(listed.called && !listed.ok);
        QCOMPARE(listed.message, message);
        QVERIFY(!made.ok);
        QCOMPARE(made.message, message);
        QCOMPARE(s.connectedSpy.size(), 0);
        QCOMPARE(s.log.state(), ConnectionLog::Failed);
        // The queued mkdir never reached the server.
        QVERIFY(!QFileInfo::exists(plain->local("/never")));
        QCOMPARE(s.backend.phase(), FtpBackend::Offline);
    }

    void transfersKeepEveryByte_data()
    {
        QTest::addColumn<qint64>("size");
        // A zero-byte row checks that an empty file still transfers and the hashes still match.
        QTest::newRow("empty") << qint64(0);
        QTest::newRow("one byte") << qint64(1);
        QTest::newRow("just under a read") << qint64(256 * 1024 - 1);
        QTest::newRow("past the send buffer") << qint64(1024 * 1024 + 1);
        QTest::newRow("64 MiB") << qint64(64) * 1024 * 1024;
    }
    void transfersKeepEveryByte()
    {
        QFETCH(qint64, size);
        TempTree t;
        const QString source = t.path("source.bin");
        writeRandom(source, size);
        const QByteArray hash = hashOf(source);
        Session s(*plain);
        QSignalSpy uploaded(&s.backend, &RemoteBackend::uploadFinished);
        QSignalSpy uploadProgress(&s.backend, &RemoteBackend::uploadProgress);
        QSignalSpy downloaded(&s.backend, &RemoteBackend::downloadFinished);
        QSignalSpy downloadProgress(&s.backend, &RemoteBackend::downloadProgress);
        Outcome up, down;
        // Upload and download are queued at once. Waiting only for the download works because jobs
        // run in the order queued, so the upload is finished when the download ends, and the
        // download reads what was uploaded.
        s.backend.upload(source, "/t.bin", recorder(&up));
        s.backend.download("/t.bin", t.path("back.bin"), recorder(&down));
        QVERIFY(waitFor(down));
        QVERIFY2(up.ok, qPrintable(up.message));
        QVERIFY2(down.ok, qPrintable(down.message));
        QCOMPARE(hashOf(plain->local("/t.bin")), hash);
        QCOMPARE(hashOf(t.path("back.bin")), hash);
        QCOMPARE(uploaded.size(), 1);
        QCOMPARE(uploaded.first().first().toString(), QStringLiteral("/t.bin"));
        QCOMPARE(downloaded.size(), 1);
        QCOMPARE(downloaded.first().first().toString(), t.path("back.bin"));
        // Progress is checked only for non-empty files. The last upload progress reports the full
        // size both as done and as total, and download progress carries -1 as its second value.
        if (size > 0) {
            QCOMPARE(uploadProgress.last().at(0).toLongLong(), size);
            QCOMPARE(uploadProgress.last().at(1).toLongLong(), size);
            QCOMPARE(downloadProgress.last().at(1).toLongLong(), qint64(-1));
        }
        // No hidden partial is left on the server and no extra file locally.
        QCOMPARE(leftovers(plain->root()), QStringList());
        QCOMPARE(t.listing(), (QStringList{"back.bin", "source.bin"}));
        // Removing the uploaded file keeps the shared root clean for the next row.
        QVERIFY(QFile::remove(plain->local("/t.bin")));
    }

    void refusedDownloadLeavesTheLocalFile()
    {
        TempTree t;
        t.file("keep.txt", "mine");
        Session s(*plain);
        Outcome down;
        // The RETR is refused, so the existing local file must keep its contents and no other file
        // may appear beside it.
        s.backend.download("/missing.txt", t.path("keep.txt"), recorder(&down));
        QVERIFY(waitFor(down));
        QVERIFY(!down.ok);
        QVERIFY2(down.message.startsWith("Error RETR (550): 550 "), qPrintable(down.message));
        QCOMPARE(t.read("keep.txt"), QByteArray("mine"));
        QCOMPARE(t.listing(), QStringList{"keep.txt"});
        QCOMPARE(linesOf(s.log, ConnectionLog::Error).last(), down.message);
        QCOMPARE(s.log.state(), ConnectionLog::Connected); // a failed job is no lost connection

        // A local target that cannot be written fails before any command.
        Outcome nowhere;
        // The parent folders do not exist, so the job fails locally.
        s.backend.download("/missing.txt", t.path("no/such/folder/x"), recorder(&nowhere));
        QVERIFY(!nowhere.called); // never before the call returns
        QVERIFY(waitFor(nowhere));
        // The message names the local path that could not be written.
        QCOMPARE(nowhere.message, "No se puede escribir: " + t.path("no/such/folder/x"));
    }

    // A download replaces an existing file in one step, keeping its
    // permissions; through a link it replaces the linked file.
    void downloadReplacesWhole()
    {
        TempTree t;
        QFile remote(plain->local("/fresh.txt"));
        QVERIFY(remote.open(QIODevice::WriteOnly));
        remote.write("fresh contents");
        remote.close();
        t.file("old.txt", "old");
        // Owner read and write plus group read; the download must keep this mode.
        QFile::setPermissions(t.path("old.txt"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        t.file("real.txt", "old");
        t.link("link.txt", t.path("real.txt"));
        Session s(*plain);
        Outcome plainFile, throughLink;
        s.backend.download("/fresh.txt", t.path("old.txt"), recorder(&plainFile));
        // Both jobs are queued; waiting for the second suffices because they finish in order.
        s.backend.download("/fresh.txt", t.path("link.txt"), recorder(&throughLink));
        QVERIFY(waitFor(throughLink));
        QVERIFY2(plainFile.ok && throughLink.ok, qPrintable(plainFile.message + throughLink.message));
        QCOMPARE(t.read("old.txt"), QByteArray("fresh contents"));
        // ReadUser and WriteUser appear because Qt also reports the current user's rights, and the
        // test owns the file.
        QCOMPARE(QFile::permissions(t.path("old.txt")),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadUser | QFile::WriteUser);
        // The link stays a link, and its target gets the new contents.
        QVERIFY(QFileInfo(t.path("link.txt")).isSymLink());
        QCOMPARE(t.read("real.txt"), QByteArray("fresh contents"));
        QCOMPARE(t.listing(), (QStringList{"link.txt", "old.txt", "real.txt"}));
        QFile::remove(plain->local("/fresh.txt"));
    }

    // An upload over an existing file replaces it only when complete, also
    // where the server refuses to rename over an existing name.
    void uploadReplacesWhole_data()
    {
        QTest::addColumn<bool>("renameOver");
        QTest::newRow("server renames over") << true;
        QTest::newRow("server refuses to rename over") << false;
    }
    // A server per row, one that renames over an existing name and one that refuses.
    void uploadReplacesWhole()
    {
        QFETCH(bool, renameOver);
        FtpServer::Options options;
        options.renameOver = renameOver;
        FtpServer server(options);
        QVERIFY2(server.start(), qPrintable(server.error()));
        QDir().mkpath(server.local("/docs"));
        TempTree t;
        QFile old(server.local("/docs/report.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
        old.close();
        t.file("report.txt", "new contents, longer than the old");
        Session s(server);
        Outcome up;
        s.backend.upload(t.path("report.txt"), "/docs/report.txt", recorder(&up));
        QVERIFY(waitFor(up));
        QVERIFY2(up.ok, qPrintable(up.message));
        QCOMPARE(hashOf(server.local("/docs/report.txt")), hashOf(t.path("report.txt")));
        // After success only report.txt remains: no hidden partial and no old copy.
        QCOMPARE(QDir(server.local("/docs")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"report.txt"});
        // A name taken by a folder is not replaced: the folder stays.
        QDir().mkpath(server.local("/docs/sub/inner"));
        Outcome onFolder;
        // The target name is a folder with contents, so the upload fails at the step that puts the
        // file in place.
        s.backend.upload(t.path("report.txt"), "/docs/sub", recorder(&onFolder));
        QVERIFY(waitFor(onFolder));
        QVERIFY(!onFolder.ok);
        QVERIFY2(onFolder.message.startsWith("No se pudo poner el archivo subido en su sitio (550)"),
                 qPrintable(onFolder.message));
        QVERIFY(QFileInfo(server.local("/docs/sub/inner")).isDir());
        // The failure leaves no partial or old copy behind either.
        QCOMPARE(leftovers(server.local("/docs")), QStringList());
    }

    void failedOrCancelledUploadKeepsTheServerFile_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("local read fails") << false;
        QTest::newRow("disconnected while sending") << true;
    }
    // Either way, the existing server file must keep its hash.
    void failedOrCancelledUploadKeepsTheServerFile()
    {
        QFETCH(bool, cancel);
        TempTree t;
        QFile old(plain->local("/precious.bin"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'p'));
        old.close();
        const QByteArray before = hashOf(plain->local("/precious.bin"));
        Session s(*plain);
        QVERIFY(s.waitConnected());
        QSignalSpy operations(&s.backend, &RemoteBackend::operationDone);
        Outcome up;
        if (cancel) {
            // The file is 256 MiB so that the upload is still sending when the disconnect comes
            // right after the first progress signal.
            writeRandom(t.path("big.bin"), qint64(256) * 1024 * 1024);
            QSignalSpy progress(&s.backend, &RemoteBackend::uploadProgress);
            s.backend.upload(t.path("big.bin"), "/precious.bin", recorder(&up));
            QVERIFY(TestWait::until([&] { return !progress.isEmpty(); }, kWait));
            // disconnectFromHost ends the job before returning: the callback has already run with
            // "Cancelado", and operationDone is not emitted.
            s.backend.disconnectFromHost();
            QVERIFY(up.called);
            QVERIFY(!up.ok);
            QCOMPARE(up.message, QStringLiteral("Cancelado"));
            QCOMPARE(operations.size(), 0);
        } else {
            // Reading the process's own memory at offset 0 fails with EIO.
            s.backend.upload("/proc/self/mem", "/precious.bin", recorder(&up));
            QVERIFY(waitFor(up));
            QVERIFY(!up.ok);
            QCOMPARE(up.message, QStringLiteral("No se puede leer: /proc/self/mem"));
            // A failed upload reports one operationDone, unlike a cancelled one.
            QCOMPARE(operations.size(), 1);
            QCOMPARE(leftovers(plain->root()), QStringList());
        }
        QCOMPARE(hashOf(plain->local("/precious.bin")), before);
        QVERIFY(QFile::remove(plain->local("/precious.bin")));
        // The cancelled row may leave hidden names behind; they are removed without being checked.
        for (const QString& name : leftovers(plain->root()))
            QFile::remove(plain->local("/" + name));
    }

    void folderAndRenameCommands_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("message"); // empty: success; else its start
        QTest::addColumn<QStringList>("after"); // the server's tree afterwards

        // Folders carry a trailing slash, as in the tree built below. Rows whose command fails
        // expect this tree unchanged.
        const QStringList base{"dir/", "dir/f.txt", "empty/", "g.txt"};
        QTest::newRow("mkdir") << "mkdir" << "/new" << "" << "" << QStringList{"dir/", "dir/f.txt", "empty/", "g.txt", "new/"};
        QTest::newRow("mkdir existing") << "mkdir" << "/dir" << "" << "Error MKD (550): 550 " << base;
        QTest::newRow("delete file") << "dele" << "/g.txt" << "" << "" << QStringList{"dir/", "dir/f.txt", "empty/"};
        QTest::newRow("delete missing file") << "dele" << "/nope" << "" << "Error al eliminar (550): 550 " << base;
        QTest::newRow("remove empty folder") << "rmd" << "/empty" << "" << "" << QStringList{"dir/", "dir/f.txt", "g.txt"};
        QTest::newRow("remove folder with contents") << "rmd" << "/dir" << "" << "Error al eliminar (550): 550 " << base;
        QTest::newRow("rename") << "rename" << "/g.txt" << "/dir/h.txt" << ""
                                << QStringList{"dir/", "dir/f.txt", "dir/h.txt", "empty/"};
        QTest::newRow("rename missing") << "rename" << "/nope" << "/x" << "Error RNFR (550): 550 " << base;
        QTest::newRow("rename into a missing folder") << "rename" << "/g.txt" << "/no/x" << "Error RNTO (550): 550 "
                                                      << base;
    }
    void folderAndRenameCommands()
    {
        QFETCH(QString, op);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, message);
        QFETCH(QStringList, after);
        // A new server per row, so each row starts from the base tree; opening for writing creates
        // the two empty files.
        FtpServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        QDir().mkpath(server.local("/dir"));
        QDir().mkpath(server.local("/empty"));
        for (const char* f : {"/dir/f.txt", "/g.txt"}) {
            QFile file(server.local(f));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        Session s(server);
        QSignalSpy operations(&s.backend, &RemoteBackend::operationDone);
        Outcome o;
        if (op == "mkdir")
            s.backend.mkdir(a, recorder(&o));
        else if (op == "dele")
            s.backend.remove(a, false, recorder(&o));
        else if (op == "rmd")
            s.backend.remove(a, true, recorder(&o));
        else
            s.backend.rename(a, b, recorder(&o));
        QVERIFY(waitFor(o));
        // The callback runs exactly once, whether the command fails or not.
        QCOMPARE(o.calls, 1);
        if (message.isEmpty()) {
            QVERIFY2(o.ok, qPrintable(o.message));
        } else {
            QVERIFY(!o.ok);
            QVERIFY2(o.message.startsWith(message), qPrintable(o.message));
        }
        // operationDone repeats the callback's result and message.
        QCOMPARE(operations.size(), 1);
        QCOMPARE(operations.first().at(0).toBool(), o.ok);
        QCOMPARE(operations.first().at(1).toString(), o.message);
        // The tree as seen from the server's root, like TempTree::listing.
        QStringList tree;
        QDirIterator it(server.root(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            // The path is made relative by cutting the root plus its slash. With root "/r",
            // "/r/dir/f.txt" becomes "dir/f.txt", and the folder "/r/dir" becomes "dir/".
            tree << it.filePath().mid(server.root().size() + 1) + (it.fileInfo().isDir() ? "/" : "");
        }
        tree.sort();
        QCOMPARE(tree, after);
    }

    void listings()
    {
        // A hidden file, a non-ASCII name with spaces, a folder with a space, and a link to that
        // folder.
        QDir().mkpath(plain->local("/lst/sub folder"));
        for (const QString& f : {QStringLiteral("/lst/.hidden"), QStringLiteral("/lst/ñandú con blancos.txt")}) {
            QFile file(plain->local(f));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("12345");
        }
        QVERIFY(QFile::link(plain->local("/lst/sub folder"), plain->local("/lst/to-sub")));
        Session s(*plain);
        Outcome o;
        s.backend.list("/lst", listRecorder(&o));
        QVERIFY(waitFor(o));
        QVERIFY2(o.ok, qPrintable(o.message));
        QMap<QString, VfsEntry> byName;
        for (const VfsEntry& e : o.entries)
            byName.insert(e.name, e);
        // QMap keys come sorted by QString comparison, which puts "ñ" after the ASCII names.
        QCOMPARE(byName.keys(), (QStringList{".hidden", "sub folder", "to-sub", QStringLiteral("ñandú con blancos.txt")}));
        const VfsEntry file = byName.value(QStringLiteral("ñandú con blancos.txt"));
        QCOMPARE(file.path, QStringLiteral("/lst/ñandú con blancos.txt"));
        QCOMPARE(file.size, qint64(5));
        QVERIFY(!file.isDir);
        QVERIFY(file.permissions.startsWith('-'));
        // The listed time must be within 120 seconds of the hidden file's, which was written
        // moments apart. This leaves room for the coarse time a listing carries.
        QVERIFY(qAbs(file.modified.secsTo(QFileInfo(plain->local("/lst/.hidden")).lastModified())) < 120);
        QVERIFY(byName.value("sub folder").isDir);
        // The link is listed both as a folder and as a link.
        QVERIFY(byName.value("to-sub").isDir && byName.value("to-sub").isSymLink);
        QCOMPARE(linesOf(s.log, ConnectionLog::Ok).last(), QStringLiteral("Listado de /lst recibido"));

        // The link can be listed as a folder.
        Outcome viaLink;
        // Uses the path the listing gave for the link.
        s.backend.list(byName.value("to-sub").path, listRecorder(&viaLink));
        QVERIFY(waitFor(viaLink));
        QVERIFY(viaLink.ok);

        // The signal form.
        QSignalSpy ready(&s.backend, &VfsBackend::entriesReady);
        s.backend.listDir("/lst/sub folder");
        QVERIFY(TestWait::until([&] { return !ready.isEmpty(); }, kWait));
        QCOMPARE(ready.first().at(0).toString(), QStringLiteral("/lst/sub folder"));
        // The folder is empty, so the list is empty.
        QVERIFY(ready.first().at(1).value<QList<VfsEntry>>().isEmpty());
        QSignalSpy errors(&s.backend, &VfsBackend::errorOccurred);
        // A failing listDir reports through errorOccurred rather than entriesReady.
        s.backend.listDir("/no-such-folder");
        QVERIFY(TestWait::until([&] { return !errors.isEmpty(); }, kWait));
        QVERIFY2(errors.first().first().toString().startsWith("No se pudo listar (550)"),
                 qPrintable(errors.first().first().toString()));
    }

    // A server that sends names as the bytes its disk holds (here Latin-1,
    // not UTF-8): the names come back to it unchanged for listing,
    // download, upload, rename and delete, reach the local disk with the
    // same bytes, and the log shows them readably.
    void namesKeepTheirBytes()
    {
        FtpServer::Options options;
        options.rawNames = true;
        FtpServer server(options);
        QVERIFY2(server.start(), qPrintable(server.error()));
        // The root as the bytes the disk uses, to which the raw Latin-1 names are appended.
        const QByteArray root = QFile::encodeName(server.root());
        QVERIFY(RawNames::makeFolder(root + "/d\xe9p"));
        QVERIFY(RawNames::writeFile(root + "/d\xe9p/caf\xe9.txt", "latin"));
        TempTree t;
        const QByteArray local = QFile::encodeName(t.root());

        Session s(server);
        Outcome top;
        s.backend.list("/", listRecorder(&top));
        QVERIFY(waitFor(top));
        QVERIFY2(top.ok, qPrintable(top.message));
        QCOMPARE(top.entries.size(), 1);
        const VfsEntry folder = top.entries.first();
        // encodePath turns the listed name back into exactly the bytes on disk.
        QCOMPARE(FileOps::encodePath(folder.name), QByteArray("d\xe9p"));
        QVERIFY(folder.isDir);
        Outcome inside;
        s.backend.list(folder.path, listRecorder(&inside));
        QVERIFY(waitFor(inside));
        QVERIFY2(inside.ok, qPrintable(inside.message));
        QCOMPARE(inside.entries.size(), 1);
        const VfsEntry file = inside.entries.first();
        QCOMPARE(FileOps::encodePath(file.path), QByteArray("/d\xe9p/caf\xe9.txt"));

        Outcome down, up, renamed, removed;
        // decodePath gives a QString for raw bytes, so the new names can join the listed folder
        // path and be encoded back to the same bytes when sent.
        const QString nino = folder.path + FileOps::decodePath("/ni\xf1o.txt");
        const QString nina = folder.path + FileOps::decodePath("/ni\xf1" "a.txt");
        // Four jobs are queued in order: download, upload back under a new name, rename, then
        // delete the original. Waiting for the last one suffices.
        s.backend.download(file.path, t.root() + QLatin1Char('/') + file.name, recorder(&down));
        s.backend.upload(t.root() + QLatin1Char('/') + file.name, nino, recorder(&up));
        s.backend.rename(nino, nina, recorder(&renamed));
        s.backend.remove(file.path, false, recorder(&removed));
        QVERIFY(waitFor(removed));
        for (const Outcome* o : {&down, &up, &renamed, &removed})
            QVERIFY2(o->ok, qPrintable(o->message));
        QCOMPARE(RawNames::read(local + "/caf\xe9.txt"), QByteArray("latin"));
        QCOMPARE(RawNames::names(local), QList<QByteArray>{"caf\xe9.txt"}); // no part left beside it
        QCOMPARE(RawNames::read(root + "/d\xe9p/ni\xf1" "a.txt"), QByteArray("latin"));
        QVERIFY(!RawNames::exists(root + "/d\xe9p/ni\xf1o.txt"));
        QVERIFY(!RawNames::exists(root + "/d\xe9p/caf\xe9.txt"));
        QVERIFY(linesOf(s.log, ConnectionLog::Sent).contains(QStringLiteral("> RETR /dép/café.txt")));
        RawNames::removeTree(local + "/caf\xe9.txt");
        RawNames::removeTree(root + "/d\xe9p");
    }

    // Names that could lead out of their folder are left out of a listing,
    // and said: in the log by name, to the caller by count.
    void leftOutEntriesAreSaid()
    {
        FtpServer::Options options;
        // Three of these four names contain "/" and are counted. ".." is dropped as well, but it
        // is neither counted nor named.
        options.extraListing = QStringList{"drwxr-xr-x 2 u g 0 Jan 01 2020 ..",
                                           "-rw-r--r-- 1 u g 5 Jan 01 2020 ../fuera.txt",
                                           "-rw-r--r-- 1 u g 5 Jan 01 2020 /etc/passwd",
                                           "drwxr-xr-x 2 u g 0 Jan 01 2020 a/b"};
        FtpServer server(options);
        QVERIFY2(server.start(), qPrintable(server.error()));
        // The only real file, so one entry remains.
        QFile real(server.local("/real.txt"));
        QVERIFY(real.open(QIODevice::WriteOnly));
        real.close();
        const QString said = QStringLiteral("Se omitieron 3 entrada(s) con nombres no válidos (con «/» o un carácter nulo)");

        Session s(server);
        Outcome o;
        s.backend.list("/", listRecorder(&o));
        QVERIFY(waitFor(o));
        QVERIFY(o.ok);
        QCOMPARE(o.message, said);
        QCOMPARE(o.entries.size(), 1);
        QCOMPARE(o.entries.first().name, QStringLiteral("real.txt"));
        QCOMPARE(linesOf(s.log, ConnectionLog::Warning),
                 QStringList{said + QStringLiteral(" en /: «../fuera.txt», «/etc/passwd», «a/b»")});

        // The signal form reports the left-out entries before the entries themselves.
        QStringList order;
        connect(&s.backend, &RemoteBackend::entriesLeftOut, this, [&](const QString& path, int count, const QString& m) {
            order << QStringLiteral("left out %1 %2 %3").arg(path).arg(count).arg(m);
        });
        connect(&s.backend, &VfsBackend::entriesReady, this, [&](const QString& path, const QList<VfsEntry>& entries) {
            order << QStringLiteral("ready %1 %2").arg(path).arg(entries.size());
        });
        s.backend.listDir("/");
        QVERIFY(TestWait::until([&] { return order.size() == 2; }, kWait));
        QCOMPARE(order, (QStringList{QStringLiteral("left out / 3 ") + said, QStringLiteral("ready / 1")}));
    }

    // An upload whose connection is lost midway leaves its hidden partial
    // file on the server; it is removed as soon as a connection comes back,
    // and the log names it when none does.
    void lostUploadLeavesNoPartial_data()
    {
        QTest::addColumn<bool>("comesBack");
        QTest::newRow("the connection comes back") << true;
        QTest::newRow("the server stays silent") << false;
    }
    void lostUploadLeavesNoPartial()
    {
        QFETCH(bool, comesBack);
        FtpServer::Options options;
        options.uploadLimit = 256 * 1024; // the upload is still running when the connection goes
        FtpServer server(options);
        QVERIFY2(server.start(), qPrintable(server.error()));
        // The relay lets the test cut the connection between the backend and the server.
        TcpRelay relay(server.port());
        QVERIFY(relay.isValid());
        TempTree t;
        writeRandom(t.path("big.bin"), qint64(64) * 1024 * 1024);
        ConnectionLog log{"FTP", "tzn@127.0.0.1"};
        FtpBackend backend;
        backend.setLog(&log);
        backend.connectToHost("127.0.0.1", relay.port(), server.user(), server.password());
        QSignalSpy progress(&backend, &RemoteBackend::uploadProgress);
        Outcome up;
        backend.upload(t.path("big.bin"), "/big.bin", recorder(&up));
        QVERIFY(TestWait::until([&] { return !progress.isEmpty(); }, kWait));
        // The partial shows up as a hidden name in the server root; its path is what the log must
        // name.
        QVERIFY(TestWait::until([&] { return !leftovers(server.root()).isEmpty(); }, kWait));
        const QString partial = "/" + leftovers(server.root()).first();
        if (!comesBack) {
            // Shorter timeouts, so the attempt to delete the partial gives up within the wait.
            backend.setTimeouts(3000, 3000, 60000);
            relay.stall(); // new connections are taken, and nothing moves
        }
        // Cuts the connections in use, which ends the upload.
        relay.drop();
        QVERIFY(waitFor(up));
        QVERIFY(!up.ok);
        const QString stranded =
            QStringLiteral("La subida de /big.bin se interrumpió: su archivo parcial %1 quedó en el servidor").arg(partial);
        // One warning when the connection comes back; two when it does not, the second one for the
        // failed delete.
        QVERIFY(TestWait::until([&] { return linesOf(log, ConnectionLog::Warning).size() >= (comesBack ? 1 : 2); },
                                kWait));
        QCOMPARE(linesOf(log, ConnectionLog::Warning).first(), stranded);
        if (comesBack) {
            QVERIFY(TestWait::until(
                [&] { return linesOf(log, ConnectionLog::Info).contains("Se borró el archivo parcial " + partial); },
                kWait));
            // The partial was removed with DELE over the new connection.
            QVERIFY(linesOf(log, ConnectionLog::Sent).contains("> DELE " + partial));
            QCOMPARE(leftovers(server.root()), QStringList());
        } else {
            QCOMPARE(linesOf(log, ConnectionLog::Warning).at(1),
                     QStringLiteral("No se pudo borrar el archivo parcial %1: Tiempo de espera agotado").arg(partial));
            // The stranded partial is still there.
            QCOMPARE(leftovers(server.root()), QStringList{partial.mid(1)});
        }
        // The upload never produced its target.
        QVERIFY(!QFileInfo::exists(server.local("/big.bin")));
    }

    void listDirKeepsOnlyTheLastWaitingListing()
    {
        TempTree t;
        // An 8 MiB download keeps the connection busy while the listings queue behind it.
        writeRandom(plain->local("/eight.bin"), 8 << 20);
        for (const char* d : {"/one", "/two", "/three"})
            QDir().mkpath(plain->local(d));
        Session s(*plain);
        QVERIFY(s.waitConnected());
        QSignalSpy ready(&s.backend, &VfsBackend::entriesReady);
        Outcome running, kept;
        s.backend.download("/eight.bin", t.path("eight.bin"), recorder(&running));
        s.backend.listDir("/one");
        s.backend.list("/two", listRecorder(&kept)); // never merged
        s.backend.listDir("/two");
        s.backend.listDir("/three");
        QVERIFY(waitFor(kept));
        QVERIFY(TestWait::until([&] { return !ready.isEmpty(); }, kWait));
        // Waiting until the backend is idle means any listing still due would have arrived by now.
        QVERIFY(TestWait::until([&] { return s.backend.isReady(); }, kWait));
        QVERIFY(running.ok && kept.ok);
        // Only the last waiting listDir is delivered; "/one" and "/two" were replaced, while the
        // list with a callback still ran.
        QCOMPARE(ready.size(), 1);
        QCOMPARE(ready.first().first().toString(), QStringLiteral("/three"));
        QFile::remove(plain->local("/eight.bin"));
    }

    void pasvFallbackWarnedOnce()
    {
        FtpServer::Options options;
        // EPSV is refused and PASV replies name an address that is never used, so transfers
        // succeed only if the backend does not connect to that address.
        options.epsv = false;
        options.masquerade = "127.0.0.2"; // named in PASV replies, never used
        FtpServer server(options);
        QVERIFY2(server.start(), qPrintable(server.error()));
        QFile file(server.local("/a.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("abc");
        file.close();
        Session s(server);
        TempTree t;
        Outcome first, second, third;
        s.backend.list("/", listRecorder(&first));
        s.backend.download("/a.txt", t.path("a.txt"), recorder(&second));
        s.backend.list("/", listRecorder(&third));
        QVERIFY(waitFor(third));
        QVERIFY2(first.ok && second.ok && third.ok, qPrintable(first.message + second.message + third.message));
        QCOMPARE(t.read("a.txt"), QByteArray("abc"));
        QCOMPARE(linesOf(s.log, ConnectionLog::Warning), QStringList{"El servidor no admite EPSV: se usa PASV"});
        // EPSV is tried once. After that, all three data connections (two listings and a download)
        // use PASV, with a single warning.
        QCOMPARE(linesOf(s.log, ConnectionLog::Sent).count("> EPSV"), 1);
        QCOMPARE(linesOf(s.log, ConnectionLog::Sent).count("> PASV"), 3);
        // The address named in PASV replies never shows in the info lines.
        for (const QString& info : linesOf(s.log, ConnectionLog::Info))
            QVERIFY2(!info.contains("127.0.0.2"), qPrintable(info));
    }

    void idleDropReconnectsOnce()
    {
        FtpServer::Options options;
        // The server drops the control connection after one idle second.
        options.idleSeconds = 1;
        FtpServer server(options);
        QVERIFY2(server.start(), qPrintable(server.error()));
        Session s(server);
        QVERIFY(s.waitConnected());
        QVERIFY(TestWait::until([&] { return s.disconnectedSpy.size() == 1; }, kWait));
        QCOMPARE(s.errorSpy.size(), 0);
        // The drop emits disconnected but no error, and the log state stays Connected.
        QCOMPARE(s.log.state(), ConnectionLog::Connected); // only a warning
        QCOMPARE(linesOf(s.log, ConnectionLog::Warning).size(), 1);
        QVERIFY(linesOf(s.log, ConnectionLog::Warning)
                    .first()
                    .startsWith("El servidor cerró la conexión por inactividad (Conexión cerrada por el servidor)"));
        Outcome o;
        // The next job reconnects by itself.
        s.backend.mkdir("/after-idle", recorder(&o));
        QVERIFY(waitFor(o));
        QVERIFY2(o.ok, qPrintable(o.message));
        QVERIFY(QFileInfo(server.local("/after-idle")).isDir());
        // Reconnecting does not emit connected again, though the log shows a second login.
        QCOMPARE(s.connectedSpy.size(), 1);
        QCOMPARE(linesOf(s.log, ConnectionLog::Info).count("El servidor había cerrado la conexión: se vuelve a conectar"),
                 1);
        QCOMPARE(linesOf(s.log, ConnectionLog::Ok).count("Sesión iniciada como tzn"), 2);
    }

    void cancelPendingEndsOnlyWaitingJobs()
    {
        TempTree t;
        writeRandom(plain->local("/sixteen.bin"), 16 << 20);
        Session s(*plain);
        QVERIFY(s.waitConnected());
        QStringList order;
        Outcome running;
        // 16 MiB keeps the download running while the list and mkdir wait behind it.
        s.backend.download("/sixteen.bin", t.path("sixteen.bin"), recorder(&running));
        s.backend.list("/", [&](bool ok, const QString& m, const QList<VfsEntry>& e) {
            order << QStringLiteral("list %1 %2 %3").arg(ok).arg(m).arg(e.size());
        });
        s.backend.mkdir("/later", [&](bool ok, const QString& m) { order << QStringLiteral("mkdir %1 %2").arg(ok).arg(m); });
        // cancelPending runs the waiting callbacks before returning, in queue order, with false
        // (printed as 0) and "Cancelado"; the list gets no entries.
        s.backend.cancelPending();
        QCOMPARE(order, (QStringList{"list 0 Cancelado 0", "mkdir 0 Cancelado"}));
        QVERIFY(waitFor(running));
        // The running download goes on and completes with the same bytes.
        QVERIFY(running.ok);
        QCOMPARE(hashOf(t.path("sixteen.bin")), hashOf(plain->local("/sixteen.bin")));
        QVERIFY(!QFileInfo::exists(plain->local("/later")));
        QFile::remove(plain->local("/sixteen.bin"));
    }

    void disconnectEndsEveryJobWithCancelled()
    {
        TempTree t;
        writeRandom(plain->local("/sixteen.bin"), 16 << 20);
        Session s(*plain);
        QVERIFY(s.waitConnected());
        QSignalSpy operations(&s.backend, &RemoteBackend::operationDone);
        QStringList order;
        s.backend.download("/sixteen.bin", t.path("sixteen.bin"),
                           [&](bool ok, const QString& m) { order << QStringLiteral("download %1 %2").arg(ok).arg(m); });
        s.backend.mkdir("/later", [&](bool ok, const QString& m) { order << QStringLiteral("mkdir %1 %2").arg(ok).arg(m); });
        // disconnectFromHost ends the running download and the waiting mkdir before returning, in
        // that order, with no operationDone and no error.
        s.backend.disconnectFromHost();
        QCOMPARE(order, (QStringList{"download 0 Cancelado", "mkdir 0 Cancelado"}));
        QCOMPARE(operations.size(), 0);
        QCOMPARE(s.errorSpy.size(), 0);
        QCOMPARE(s.backend.phase(), FtpBackend::Offline);
        // The local target of the cut download is removed.
        QCOMPARE(t.listing(), QStringList()); // the partial download is gone
        QFile::remove(plain->local("/sixteen.bin"));
    }

    void pathsThatWouldInjectCommandsAreNeverSent()
    {
        QFile victim(plain->local("/victim.txt"));
        QVERIFY(victim.open(QIODevice::WriteOnly));
        victim.close();
        Session s(*plain);
        QVERIFY(s.waitConnected());
        Outcome listed, made, renamed, removed, fine;
        // Each of these paths holds CR, LF or a NUL that would let a second command follow it on
        // the control connection.
        s.backend.list("/x\r\nDELE /victim.txt", listRecorder(&listed));
        s.backend.mkdir(QStringLiteral("/y\nDELE /victim.txt"), recorder(&made));
        s.backend.rename("/victim.txt", QStringLiteral("/z\r\nDELE /victim.txt"), recorder(&renamed));
        s.backend.remove(QStringLiteral("/victim.txt") + QChar(0) + "x", false, recorder(&removed));
        // A clean job queued after the bad ones still runs.
        s.backend.mkdir("/fine", recorder(&fine));
        QVERIFY(waitFor(fine));
        for (const Outcome* o : {&listed, &made, &renamed, &removed}) {
            QVERIFY(o->called && !o->ok);
            QVERIFY2(o->message.startsWith("La ruta contiene saltos de línea o caracteres nulos: "),
                     qPrintable(o->message));
            // The message contains no raw line break.
            QVERIFY(!o->message.contains('\n') && !o->message.contains('\r'));
        }
        QVERIFY(fine.ok);
        QVERIFY(QFileInfo::exists(plain->local("/victim.txt")));
        // No sent line mentions victim. Even rename, whose source is clean, sent nothing once its
        // target was refused.
        for (const QString& sent : linesOf(s.log, ConnectionLog::Sent))
            QVERIFY2(!sent.contains("victim"), qPrintable(sent));
        QFile::remove(plain->local("/victim.txt"));
    }

    void jobWithoutConnectionFails()
    {
        // Never connected, so the job fails, but only after mkdir has returned.
        FtpBackend backend;
        Outcome o;
        backend.mkdir("/x", recorder(&o));
        QVERIFY(!o.called);
        QVERIFY(waitFor(o));
        QVERIFY(!o.ok);
        QCOMPARE(o.message, QStringLiteral("No hay conexión con el servidor"));
    }

    // vsftpd's listing dialect; it needs root (it runs as a system daemon).
    void vsftpdListing()
    {
        // Searches these two folders for the daemon.
        const QString vsftpd = QStandardPaths::findExecutable("vsftpd", {"/usr/sbin", "/sbin"});
        if (!TestEnv::isRoot() || vsftpd.isEmpty())
            QSKIP("vsftpd runs only as root, with its package installed (scripts/deps.sh)");
        TempTree t;
        const QString root = t.dir("anon");
        QDir().mkpath(root + "/pub/Sub Folder");
        QFile f(root + "/pub/Informe final.pdf");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1234, 'x'));
        f.close();
        // A relative target, so the link resolves inside the served tree.
        QVERIFY(QFile::link("Sub Folder", root + "/pub/enlace"));
        // The anonymous root must not be writable by others.
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        QFile::setPermissions(t.root(), QFile::permissions(root));
        // Listening on port 0 makes the system pick a free port; the probe is closed so that
        // vsftpd can bind it.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        // An empty folder for secure_chroot_dir.
        QDir().mkpath(t.path("empty"));
        const QString conf = t.file("vsftpd.conf", QStringLiteral("listen=YES\nlisten_ipv6=NO\n"
                                                                  "listen_address=127.0.0.1\nlisten_port=%1\n"
                                                                  "background=NO\nanonymous_enable=YES\n"
                                                                  "no_anon_password=YES\nanon_root=%2\n"
                                                                  "local_enable=NO\nwrite_enable=NO\n"
                                                                  "secure_chroot_dir=%3\nrun_as_launching_user=NO\n"
                                                                  "seccomp_sandbox=NO\nxferlog_enable=NO\n"
                                                                  "pasv_enable=YES\n")
                                                       .arg(port)
                                                       .arg(root, t.path("empty"))
                                                       .toUtf8());
        QProcess daemon;
        daemon.start(vsftpd, {conf});
        QVERIFY(daemon.waitForStarted(30000));
        // Stops the daemon on every exit from the test, including a failed check. It terminates
        // the daemon, then kills it if it has not finished within 10 s.
        auto stop = qScopeGuard([&] {
            daemon.terminate();
            if (!daemon.waitForFinished(10000))
                daemon.kill();
            daemon.waitForFinished(10000);
        });
        ConnectionLog log("FTP", "anonymous@127.0.0.1");
        FtpBackend backend;
        backend.setLog(&log);
        QSignalSpy connected(&backend, &RemoteBackend::connected);
        // The daemon may take a moment to listen: try until it answers.
        QVERIFY(TestWait::until(
            [&] {
                if (!connected.isEmpty())
                    return true;
                // A new attempt starts only once the previous one has gone offline, so only one
                // attempt is in flight at a time.
                if (backend.phase() == FtpBackend::Offline)
                    backend.connectToHost("127.0.0.1", port, "anonymous", "tzn@");
                return false;
            },
            kWait));
        Outcome o;
        backend.list("/pub", listRecorder(&o));
        QVERIFY(waitFor(o));
        QVERIFY2(o.ok, qPrintable(o.message + log.toLogText()));
        QMap<QString, VfsEntry> byName;
        for (const VfsEntry& e : o.entries)
            byName.insert(e.name, e);
        QCOMPARE(byName.keys(), (QStringList{"Informe final.pdf", "Sub Folder", "enlace"}));
        QCOMPARE(byName.value("Informe final.pdf").size, qint64(1234));
        QCOMPARE(byName.value("Informe final.pdf").path, QStringLiteral("/pub/Informe final.pdf"));
        QVERIFY(byName.value("Informe final.pdf").modified.isValid());
        QVERIFY(byName.value("Sub Folder").isDir);
        // The link is listed as a link to a folder.
        QVERIFY(byName.value("enlace").isSymLink && byName.value("enlace").isDir);
    }
};

TZN_TEST_CORE_MAIN(TestFtpBackend)
#include "tst_ftpbackend.moc"
