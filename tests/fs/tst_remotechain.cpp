// Chained remote copies between a real FTP server (pyftpdlib) and a real
// sshd's SFTP, and from either into local folders; the drag format.
#include "fs/remotechain.h"

#include "boxanswerer.h"
#include "fs/fileops.h"
#include "ftpserver.h"
#include "rawnames.h"
#include "remote/ftpbackend.h"
#include "temptree.h"
#include "testenv.h"

#include "../ssh/sftptestsupport.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <sys/mount.h>
#include <sys/time.h>

using namespace SftpTest;

namespace {

// Upper bound in milliseconds for every wait on the servers or on a chain.
constexpr int kWait = 60000;

// Result of one chain run. plannedFiles and plannedBytes stay -1 when planned is never emitted,
// and ended stays false when the wait runs out.
struct Outcome {
    bool ended = false;
    bool ok = false;
    bool cancelled = false;
    QStringList errors;
    int plannedFiles = -1;
    qint64 plannedBytes = -1;
    int peak = 0;
    QSet<QString> staged; // names seen in the staging folder
};

// Runs a chain to its end (or to the wait limit) and records it.
Outcome runChain(RemoteBackend* source, const QList<RemoteChain::Item>& items, RemoteBackend* target,
                 const QString& dir, const std::function<void(RemoteChain&)>& afterStart = {})
{
    // Everything is recorded through connections to the local chain, which dies on return, so all
    // reading of the chain happens before that.
    Outcome out;
    RemoteChain chain(source, items, target, dir);
    QObject::connect(&chain, &RemoteChain::planned, [&](int files, qint64 bytes) {
        out.plannedFiles = files;
        out.plannedBytes = bytes;
    });
    QObject::connect(&chain, &RemoteChain::progress, [&](int, int, const QString&) {
        // The staging folder is sampled on each progress signal because it is gone by the time
        // finished arrives.
        const QString staging = chain.stagingFolder();
        if (!staging.isEmpty())
            for (const QString& n : QDir(staging).entryList(QDir::Files))
                out.staged.insert(n);
    });
    QObject::connect(&chain, &RemoteChain::finished, [&](bool ok, const QStringList& errors, bool cancelled) {
        out.ended = true;
        out.ok = ok;
        out.errors = errors;
        out.cancelled = cancelled;
    });
    // afterStart runs after start, so a cancel or a backend reset hits a chain that is already
    // under way.
    chain.start();
    if (afterStart)
        afterStart(chain);
    // The result of the wait is not checked here; callers test out.ended.
    TestWait::until([&] { return out.ended; }, kWait);
    // Read after the end: maxInFlight holds the most transfers that ran at once.
    out.peak = chain.maxInFlight();
    return out;
}

QStringList stagingFolders()
{
    // Each chain makes its staging folder under tempRoot, so an empty list after a run shows the
    // chain removed its own.
    return QDir(RemoteChain::tempRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

QByteArray bytes(int n, char c)
{
    return QByteArray(n, c);
}

void writeAt(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Parent folders are made first; a failed open writes nothing and raises no error.
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(data);
}

} // namespace

// One FTP server with its backend and one sshd with its SFTP pair are started in initTestCase and
// shared by all cases. Each case therefore works under its own folder names to keep clear of the
// others.
class TestRemoteChain : public QObject {
    Q_OBJECT

    std::unique_ptr<FtpServer> ftpServer;
    std::unique_ptr<FtpBackend> ftp;
    SshTest::Server sshServer;
    // Cases use the pair's browse backend for copies into local folders and its transfer backend
    // between servers.
    std::unique_ptr<Pair> sftp;
    bool sshUp = false;

    // A server folder, as an absolute path on the SFTP side (the real disk)
    // and on the FTP side (below its root).
    TempTree sftpTree;

private Q_SLOTS:
    void initTestCase()
    {
        ftpServer = std::make_unique<FtpServer>();
        QVERIFY2(ftpServer->start(), qPrintable(ftpServer->error()));
        ftp = std::make_unique<FtpBackend>();
        QSignalSpy connected(ftp.get(), &RemoteBackend::connected);
        ftp->connectToHost(QStringLiteral("127.0.0.1"), ftpServer->port(), ftpServer->user(), ftpServer->password());
        // The signal may already have fired inside connectToHost, in which case wait times out
        // while count shows that it came.
        QVERIFY(connected.wait(kWait) || connected.count() > 0);

        QVERIFY2(sshServer.start(), qPrintable(sshServer.sshd.error()));
        sftp = std::make_unique<Pair>(sshServer);
        QVERIFY(sftp->open(sshServer.sshd.port()));
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("live");      // a live backend is registered under "k"
        QTest::addColumn<QString>("items");  // "path|isDir|size;…" expected

        // Worked rows: "s":12.9 gives 12, and "s":-4 and "s":"9" give 0. "d":"true" is text, not a
        // boolean, so it reads false.
        QTest::newRow("one folder") << QByteArray(R"({"id":"k","items":[{"d":true,"p":"/data/x","s":0}]})") << true << "/data/x|1|0";
        QTest::newRow("gone backend still fills the list") << QByteArray(R"({"id":"gone","items":[{"d":false,"p":"/a","s":3}]})") << false << "/a|0|3";
        QTest::newRow("unknown id") << QByteArray(R"({"id":"nadie","items":[{"p":"/a"}]})") << false << "/a|0|0";
        QTest::newRow("no or empty path dropped") << QByteArray(R"({"id":"k","items":[{"d":true},{"p":""},{"p":"/b"}]})") << true << "/b|0|0";
        QTest::newRow("size truncated") << QByteArray(R"({"id":"k","items":[{"p":"/c","s":12.9}]})") << true << "/c|0|12";
        QTest::newRow("d as text is false") << QByteArray(R"({"id":"k","items":[{"p":"/d","d":"true"}]})") << true << "/d|0|0";
        QTest::newRow("odd sizes read 0") << QByteArray(R"({"id":"k","items":[{"p":"/e","s":-4},{"p":"/f","s":"9"}]})") << true << "/e|0|0;/f|0|0";
        // Broken JSON gives no backend and an empty list: the "/old" item put in beforehand is
        // gone.
        QTest::newRow("broken JSON") << QByteArray("{\"id\":\"k\",") << false << "";
        // With "items" not an array the backend is still found, but the list ends empty.
        QTest::newRow("items not a list") << QByteArray(R"({"id":"k","items":{"p":"/a"}})") << true << "";
    }
    void decode()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, live);
        QFETCH(QString, items);
        FtpBackend first;
        FtpBackend second;
        RemoteChain::registerSource(QStringLiteral("k"), &first);
        RemoteChain::registerSource(QStringLiteral("k"), &second); // the later one wins
        {
            // "gone" is registered and then destroyed at the end of this block, so decode must
            // give null for it while still reading its items.
            FtpBackend gone;
            RemoteChain::registerSource(QStringLiteral("gone"), &gone);
        }
        QMimeData mime;
        mime.setData(QLatin1String(RemoteChain::kMimeType), payload);
        // A stale item shows that decode replaces the list when the format is present.
        QList<RemoteChain::Item> got{{QStringLiteral("/old"), false, 1}};
        RemoteBackend* backend = RemoteChain::decode(&mime, &got);
        QCOMPARE(backend, live ? static_cast<RemoteBackend*>(&second) : nullptr);
        QStringList text;
        for (const RemoteChain::Item& i : got)
            text << QStringLiteral("%1|%2|%3").arg(i.path).arg(int(i.isDir)).arg(i.size);
        QCOMPARE(text.join(QLatin1Char(';')), items);

        // Without the format the list is left alone.
        QMimeData other;
        other.setText(QStringLiteral("x"));
        QVERIFY(!RemoteChain::decode(&other, &got));
        // The list still holds what the first decode left, one item per ';'-separated entry, so
        // "/e|0|0;/f|0|0" means 2.
        QCOMPARE(got.size(), items.isEmpty() ? 0 : int(items.count(QLatin1Char(';')) + 1));
    }

    void encodeFormat()
    {
        // The keys appear sorted as d, p, s in the compact JSON.
        QCOMPARE(RemoteChain::encode(QStringLiteral("id1"), {{QStringLiteral("/data/x"), true, 0}}),
                 QByteArray(R"({"id":"id1","items":[{"d":true,"p":"/data/x","s":0}]})"));
        // A path whose bytes are not UTF-8 comes back with the same bytes.
        FtpBackend source;
        RemoteChain::registerSource(QStringLiteral("raw"), &source);
        // The path is built from raw bytes with FileOps::decodePath. It must survive encode and
        // decode so that encodePath gives the same bytes back.
        const QString raw = FileOps::decodePath("/d\xe9p/caf\xe9.txt");
        QMimeData mime;
        mime.setData(QLatin1String(RemoteChain::kMimeType), RemoteChain::encode(QStringLiteral("raw"), {{raw, false, 5}}));
        QList<RemoteChain::Item> items;
        QCOMPARE(RemoteChain::decode(&mime, &items), static_cast<RemoteBackend*>(&source));
        QCOMPARE(items.size(), 1);
        QCOMPARE(FileOps::encodePath(items.first().path), QByteArray("/d\xe9p/caf\xe9.txt"));
    }

    // Names that are not UTF-8 reach the local disk with their bytes, in
    // a folder of such a name too.
    void namesKeepTheirBytesToLocal()
    {
        TempTree local;
        const QString into = local.dir(QStringLiteral("into"));
        // RawNames works on byte paths, so names are passed as bytes rather than QString.
        const QByteArray there = QFile::encodeName(sftpTree.dir(QStringLiteral("raw")));
        QVERIFY(RawNames::makeFolder(there + "/d\xe9p"));
        QVERIFY(RawNames::writeFile(there + "/d\xe9p/caf\xe9.txt", "latin"));
        // A null target means the copy goes into the local folder given as the last argument.
        const Outcome out =
            runChain(&sftp->browse, {{FileOps::decodePath(there + "/d\xe9p"), true, 0}}, nullptr, into);
        QVERIFY(out.ended);
        QVERIFY2(out.ok, qPrintable(out.errors.join('\n')));
        const QByteArray here = QFile::encodeName(into);
        QCOMPARE(RawNames::read(here + "/d\xe9p/caf\xe9.txt"), QByteArray("latin"));
        QCOMPARE(RawNames::names(here), QList<QByteArray>{"d\xe9p"});
        QCOMPARE(RawNames::names(here + "/d\xe9p"), QList<QByteArray>{"caf\xe9.txt"}); // no part left beside it
        // sftpTree is shared by all cases, so the raw folders are removed on both sides.
        RawNames::removeTree(here + "/d\xe9p");
        RawNames::removeTree(there + "/d\xe9p");
    }

    // Entries the source left out of a listing (names that lead elsewhere)
    // make the copy end with a failure line; the rest is copied.
    void leftOutEntriesFailTheCopy()
    {
        FtpServer::Options options;
        // extraListing adds lines to the server's directory listing. Both names contain a slash,
        // so both are dropped and counted in the single failure line.
        options.extraListing = QStringList{"-rw-r--r-- 1 u g 5 Jan 01 2020 ../fuera.txt",
                                           "-rw-r--r-- 1 u g 5 Jan 01 2020 /etc/passwd"};
        FtpServer server(options);
        QVERIFY2(server.start(), qPrintable(server.error()));
        // server.local maps a path on the server to its place on disk.
        writeAt(server.local(QStringLiteral("/h/bien.txt")), "bien");
        FtpBackend source;
        QSignalSpy connected(&source, &RemoteBackend::connected);
        source.connectToHost(QStringLiteral("127.0.0.1"), server.port(), server.user(), server.password());
        QVERIFY(TestWait::until([&] { return !connected.isEmpty(); }, kWait));
        TempTree local;
        const QString into = local.dir(QStringLiteral("into"));
        const Outcome out = runChain(&source, {{QStringLiteral("/h"), true, 0}}, nullptr, into);
        QVERIFY(out.ended);
        QVERIFY(!out.ok);
        // One line for the folder "h", with the count of dropped entries, 2.
        QCOMPARE(out.errors, QStringList{QStringLiteral("h: Se omitieron 2 entrada(s) con nombres no válidos (con «/» o "
                                                        "un carácter nulo)")});
        // The valid file is still copied.
        QCOMPARE(local.read(QStringLiteral("into/h/bien.txt")), QByteArray("bien"));
    }

    // One remote file into a local folder: no listing, no staging, the
    // file itself.
    void oneFileToLocal_data()
    {
        QTest::addColumn<bool>("fromFtp");
        QTest::newRow("from FTP") << true;
        QTest::newRow("from SFTP") << false;
    }
    void oneFileToLocal()
    {
        QFETCH(bool, fromFtp);
        TempTree local;
        const QString into = local.dir(QStringLiteral("into"));
        QString remote;
        if (fromFtp) {
            // Files for the FTP side are made directly on disk through ftpServer->local.
            QVERIFY(QDir().mkpath(ftpServer->local(QStringLiteral("/one"))));
            QFile f(ftpServer->local(QStringLiteral("/one/carta.txt")));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes(3000, 'c')) == 3000);
            f.close();
            remote = QStringLiteral("/one/carta.txt");
        } else {
            // sftpTree.file returns the absolute path, which is also the path on the SFTP server.
            remote = sftpTree.file(QStringLiteral("one/carta.txt"), bytes(3000, 'c'));
        }
        RemoteBackend* source = fromFtp ? static_cast<RemoteBackend*>(ftp.get()) : &sftp->browse;
        // For a single file the planned total comes from the item itself: 1 file and the 3000
        // bytes given here.
        const Outcome out = runChain(source, {{remote, false, 3000}}, nullptr, into);
        QVERIFY(out.ended);
        QVERIFY2(out.ok, qPrintable(out.errors.join('\n')));
        QCOMPARE(out.plannedFiles, 1);
        QCOMPARE(out.plannedBytes, qint64(3000));
        QCOMPARE(local.read(QStringLiteral("into/carta.txt")), bytes(3000, 'c'));
        // Only the file is left in the folder, with no temporary part beside it.
        QCOMPARE(local.listing(QStringLiteral("into")), QStringList{QStringLiteral("carta.txt")});
        QVERIFY(stagingFolders().isEmpty());
    }

    // Server to server, both ways: a tree of four files and an empty
    // folder; at most three files in flight, staged under 0 to 3.
    void betweenServers_data()
    {
        QTest::addColumn<bool>("fromFtp");
        QTest::newRow("FTP to SFTP") << true;
        QTest::newRow("SFTP to FTP") << false;
    }
    void betweenServers()
    {
        QFETCH(bool, fromFtp);
        // The tag keeps the two directions apart on the shared servers.
        const QString tag = fromFtp ? QStringLiteral("f2s") : QStringLiteral("s2f");
        const QStringList names{"a.bin", "b.bin", "sub/c.bin", "sub/deep/d.bin"};
        QString sourceRoot; // path on the source server of the dropped folder
        QString targetDir;  // path on the target server
        QString targetLocal; // the same, on the disk
        const QString sftpSide = sftpTree.dir(tag);
        if (fromFtp) {
            for (int i = 0; i < names.size(); ++i) {
                const QString path = ftpServer->local(QStringLiteral("/%1/tree/%2").arg(tag, names.at(i)));
                QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
                QFile f(path);
                // File i holds 1000 × (i + 1) bytes of one letter, so the four files plan as 1000
                // + 2000 + 3000 + 4000 = 10000 bytes.
                QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes(1000 * (i + 1), char('a' + i))) > 0);
            }
            QVERIFY(QDir().mkpath(ftpServer->local(QStringLiteral("/%1/tree/empty").arg(tag))));
            sourceRoot = QStringLiteral("/%1/tree").arg(tag);
            targetDir = sftpSide;
            targetLocal = sftpSide;
        } else {
            for (int i = 0; i < names.size(); ++i)
                sftpTree.file(tag + QStringLiteral("/tree/") + names.at(i), bytes(1000 * (i + 1), char('a' + i)));
            sftpTree.dir(tag + QStringLiteral("/tree/empty"));
            sourceRoot = sftpSide + QStringLiteral("/tree");
            QVERIFY(QDir().mkpath(ftpServer->local(QLatin1Char('/') + tag)));
            targetDir = QLatin1Char('/') + tag;
            targetLocal = ftpServer->local(targetDir);
        }
        // Between servers the pair's transfer backend is used; from FTP the SFTP side is the
        // target, and the other way round it is the source.
        RemoteBackend* source = fromFtp ? static_cast<RemoteBackend*>(ftp.get()) : &sftp->transfer;
        RemoteBackend* target = fromFtp ? static_cast<RemoteBackend*>(&sftp->transfer) : ftp.get();
        const Outcome out = runChain(source, {{sourceRoot, true, 0}}, target, targetDir);
        QVERIFY(out.ended);
        QVERIFY2(out.ok, qPrintable(out.errors.join('\n')));
        QCOMPARE(out.plannedFiles, 4);
        QCOMPARE(out.plannedBytes, qint64(10000));
        // Four files with at most three in flight: the peak must reach exactly three.
        QCOMPARE(out.peak, 3);
        // Staged parts are named by the file's index in the plan, so only "0" to "3" may appear.
        for (const QString& n : out.staged)
            QVERIFY2(QStringList({"0", "1", "2", "3"}).contains(n), qPrintable(n));
        for (int i = 0; i < names.size(); ++i) {
            QFile f(targetLocal + QStringLiteral("/tree/") + names.at(i));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
            QCOMPARE(f.readAll(), bytes(1000 * (i + 1), char('a' + i)));
        }
        // The empty folder is made on the target although it carries no file.
        QVERIFY(QFileInfo(targetLocal + QStringLiteral("/tree/empty")).isDir());
        QVERIFY(stagingFolders().isEmpty());
    }

    // An existing local file is never replaced: the copy takes a free
    // numbered name; a folder that fails to list is one line, the rest goes
    // on.
    void localKeepsExistingAndReportsListings()
    {
        TempTree local;
        const QString into = local.dir(QStringLiteral("into"));
        local.file(QStringLiteral("into/informe.txt"), "mío");
        const QString a = sftpTree.file(QStringLiteral("keep/informe.txt"), "remoto");
        const QString missing = sftpTree.path(QStringLiteral("keep/no-existe"));
        // The second item is a folder that does not exist, so its listing fails.
        const Outcome out = runChain(&sftp->browse, {{a, false, 6}, {missing, true, 0}}, nullptr, into);
        QVERIFY(out.ended);
        QVERIFY(!out.ok);
        QCOMPARE(out.errors.size(), 1);
        // The failure line begins with the item's name and a colon.
        QVERIFY2(out.errors.first().startsWith(QStringLiteral("no-existe: ")), qPrintable(out.errors.first()));
        QCOMPARE(local.read(QStringLiteral("into/informe.txt")), QByteArray("mío"));
        // The free name takes the number 2 before the extension.
        QCOMPARE(local.read(QStringLiteral("into/informe (2).txt")), QByteArray("remoto"));
        // The listing failed: its folder was still planned and made, empty.
        QCOMPARE(local.listing(QStringLiteral("into")),
                 QStringList({"informe (2).txt", "informe.txt", "no-existe/"}));
    }

    // Names that cannot stand as one path element here, and local folders
    // that lead elsewhere through a link, are refused.
    void hostileNames()
    {
        TempTree local;
        const QString into = local.dir(QStringLiteral("into"));
        const QString outside = local.dir(QStringLiteral("outside"));
        // The link named "dir" leads to "outside", so the remote folder "dir" would land outside
        // "into" if the link were followed.
        local.link(QStringLiteral("into/dir"), outside); // a local link named like the remote folder
        sftpTree.file(QStringLiteral("hostile/dir/x.txt"), "x");
        sftpTree.file(QStringLiteral("hostile/raro/a\\b"), "b");
        sftpTree.file(QStringLiteral("hostile/raro/bien.txt"), "ok");
        const QString base = sftpTree.path(QStringLiteral("hostile"));
        // The items cover "..", ".", a backslash, an embedded NUL, the folder whose local name is
        // a link, and a folder holding one good and one bad name.
        const Outcome out = runChain(&sftp->browse,
                                     {{base + QStringLiteral("/.."), true, 0},
                                      {base + QStringLiteral("/."), false, 0},
                                      {base + QStringLiteral("/a\\b"), false, 1},
                                      {base + QStringLiteral("/n") + QChar(0) + QStringLiteral("ul"), false, 1},
                                      {base + QStringLiteral("/dir"), true, 0},
                                      {base + QStringLiteral("/raro"), true, 0}},
                                     nullptr, into);
        QVERIFY(out.ended);
        QVERIFY(!out.ok);
        QStringList expected{"..: nombre no válido", ".: nombre no válido", "a\\b: nombre no válido",
                             QStringLiteral("n") + QChar(0) + QStringLiteral("ul: nombre no válido"),
                             "raro/a\\b: nombre no válido", "dir/x.txt: queda fuera de la carpeta de destino"};
        // Errors are compared as sets because their order is not fixed.
        QCOMPARE(QSet<QString>(out.errors.cbegin(), out.errors.cend()), QSet<QString>(expected.cbegin(), expected.cend()));
        // Nothing was written through the link.
        QCOMPARE(local.listing(QStringLiteral("outside")), QStringList());
        // The good file in "raro" is still copied beside its refused neighbour.
        QCOMPARE(local.read(QStringLiteral("into/raro/bien.txt")), QByteArray("ok"));
    }

    // Cancel while the listings are pending: the chain ends once they
    // answer, makes nothing and reports no failure.
    void cancelWhileListing()
    {
        TempTree local;
        const QString into = local.dir(QStringLiteral("into"));
        sftpTree.file(QStringLiteral("cancel/d/x.txt"), "x");
        // cancel is called right after start, while the listing of "d" has not answered yet.
        const Outcome out = runChain(&sftp->browse, {{sftpTree.path(QStringLiteral("cancel/d")), true, 0}}, nullptr,
                                     into, [](RemoteChain& chain) { chain.cancel(); });
        QVERIFY(out.ended);
        QVERIFY(!out.ok);
        QVERIFY(out.cancelled);
        QVERIFY(out.errors.isEmpty());
        // Not even the folder "d" is made.
        QCOMPARE(local.listing(QStringLiteral("into")), QStringList());
    }

    // Cancel with files in flight between servers: no new file starts, the
    // staging folder goes at the end.
    void cancelInFlight()
    {
        QStringList names;
        // Eight files of 200000 bytes, so several are still moving when the first completes.
        for (int i = 0; i < 8; ++i)
            names << sftpTree.file(QStringLiteral("cancel2/f%1.bin").arg(i), bytes(200000, 'z'));
        QVERIFY(QDir().mkpath(ftpServer->local(QStringLiteral("/cancel2"))));
        QList<RemoteChain::Item> items;
        for (const QString& n : names)
            items.append({n, false, 200000});
        int started = 0;
        const Outcome out = runChain(&sftp->transfer, items, ftp.get(), QStringLiteral("/cancel2"), [&](RemoteChain& chain) {
            // The connection uses the chain as its context, so it ends with the chain. cancel is
            // asked for once progress reports a finished file.
            QObject::connect(&chain, &RemoteChain::progress, &chain, [&chain, &started](int done, int, const QString&) {
                ++started;
                if (done >= 1)
                    chain.cancel();
            });
        });
        QVERIFY(out.ended);
        QVERIFY(out.cancelled);
        QVERIFY(!out.ok);
        QVERIFY(out.errors.isEmpty());
        // Fewer than eight files reach the target because no new file starts after cancel.
        QVERIFY(QDir(ftpServer->local(QStringLiteral("/cancel2"))).entryList(QDir::Files).size() < 8);
        QVERIFY(stagingFolders().isEmpty());
    }

    // Not enough room at the target volume: one line, nothing copied, no
    // folder made.
    void spaceCheck()
    {
        if (!TestEnv::isRoot())
            QSKIP("mounting a small tmpfs needs root");
        TempTree local;
        const QString into = local.dir(QStringLiteral("small"));
        // A 1 MiB tmpfs is mounted on the target folder.
        if (::mount("tmpfs", into.toLocal8Bit().constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP("tmpfs cannot be mounted here");
        // MNT_DETACH unmounts lazily, and the guard runs on any exit, including a failed check.
        const auto unmount = qScopeGuard([&] { ::umount2(into.toLocal8Bit().constData(), MNT_DETACH); });
        // 3 MiB cannot fit in 1 MiB, so the check must fail before any byte is written.
        const QString big = sftpTree.file(QStringLiteral("space/d/big.bin"), bytes(3 * 1024 * 1024, 'b'));
        const Outcome out = runChain(&sftp->browse, {{QFileInfo(big).absolutePath(), true, 0}}, nullptr, into);
        QVERIFY(out.ended);
        QCOMPARE(out.errors.size(), 1);
        // The message names the target folder and then the amount needed.
        QVERIFY2(out.errors.first().startsWith(QStringLiteral("No hay espacio suficiente en ") + into + QStringLiteral(": hacen falta ")),
                 qPrintable(out.errors.first()));
        // Neither the folder "d" nor a partial file is left.
        QCOMPARE(QDir(into).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // A backend that goes away with work outstanding ends the files it
    // held with a line each; the chain does not wait for it, writes nothing
    // locally for a remote target and leaves no temporary file.
    void endsWhenABackendGoes_data()
    {
        QTest::addColumn<bool>("sourceGoes");
        QTest::newRow("the source goes") << true;
        QTest::newRow("the target goes") << false;
    }
    void endsWhenABackendGoes()
    {
        QFETCH(bool, sourceGoes);
        TempTree local;
        const QString into = local.dir(QStringLiteral("into"));
        const QString tag = sourceGoes ? QStringLiteral("gone-s") : QStringLiteral("gone-t");
        QList<RemoteChain::Item> items;
        for (int i = 0; i < 5; ++i) {
            const QString name = QStringLiteral("/%1/f%2.bin").arg(tag).arg(i);
            // The FTP copies are written in both rows; only the row where the source goes uses
            // them as items.
            writeAt(ftpServer->local(name), bytes(100000, 'g'));
            items.append({sourceGoes ? name : sftpTree.file(tag + QStringLiteral("/f%1.bin").arg(i), bytes(100000, 'g')),
                          false, 100000});
        }
        // Target folder on the FTP server for the row where the target goes.
        QVERIFY(QDir().mkpath(ftpServer->local(QStringLiteral("/%1/into").arg(tag))));
        // A separate FTP backend is made for the one that goes, so the shared one stays connected
        // for later cases.
        auto going = std::make_unique<FtpBackend>();
        QSignalSpy connected(going.get(), &RemoteBackend::connected);
        going->connectToHost(QStringLiteral("127.0.0.1"), ftpServer->port(), ftpServer->user(), ftpServer->password());
        QVERIFY(connected.wait(kWait) || connected.count() > 0);
        // going.reset() deletes the backend right after start, with all five files outstanding.
        const Outcome out = sourceGoes
            ? runChain(going.get(), items, nullptr, into, [&](RemoteChain&) { going.reset(); })
            : runChain(&sftp->transfer, items, going.get(), QStringLiteral("/%1/into").arg(tag),
                       [&](RemoteChain&) { going.reset(); });
        QVERIFY(out.ended);
        QVERIFY(!out.ok);
        // One line per file, five in all, each naming which side closed.
        QCOMPARE(out.errors.size(), 5);
        const QString why = sourceGoes ? QStringLiteral(": La conexión de origen ya está cerrada")
                                       : QStringLiteral(": La conexión de destino ya está cerrada");
        for (const QString& e : out.errors)
            QVERIFY2(e.endsWith(why), qPrintable(e));
        QCOMPARE(local.listing(QStringLiteral("into")), QStringList());
        // Hidden names are listed too, so a leftover temporary file would show here.
        QCOMPARE(QDir(ftpServer->local(QStringLiteral("/%1/into").arg(tag))).entryList(QDir::Files | QDir::Hidden),
                 QStringList());
        QVERIFY(stagingFolders().isEmpty());
    }

    // A chain deleted with downloads outstanding: their late callbacks
    // delete only their own temporary files, never an existing target.
    void lateCallbacksKeepTargets()
    {
        TempTree local;
        const QString into = local.dir(QStringLiteral("into"));
        QList<RemoteChain::Item> items;
        QStringList names;
        for (int i = 0; i < 3; ++i) {
            names << QStringLiteral("t%1.bin").arg(i);
            // Each target already exists with local content that the late callbacks must leave
            // alone.
            local.file(QStringLiteral("into/") + names.last(), "mío");
            items.append({sftpTree.file(QStringLiteral("late/") + names.last(), bytes(50000, 'l')), false, 50000});
        }
        {
            // The chain is destroyed at the end of this block, right after start.
            RemoteChain chain(&sftp->browse, items, nullptr, into);
            chain.start();
        } // gone with three downloads under way
        // answer, listedInto and answered come from the SFTP test support. Queuing a listing on
        // the same backend and waiting for its answer lets the three earlier downloads report
        // first.
        auto after = answer();
        sftp->browse.list(sftpTree.path(QStringLiteral("late")), listedInto(after)); // runs after them
        QVERIFY(answered(after));
        // Exactly the three original names remain: no temporary or numbered files.
        QCOMPARE(local.listing(QStringLiteral("into")), names);
        for (const QString& n : names)
            QCOMPARE(local.read(QStringLiteral("into/") + n), QByteArray("mío"));
    }

    // The window: the end box shows the first 15 failure lines; onDone runs.
    void runShowsFirstFifteenFailures()
    {
        TempTree local;
        const QString into = local.dir(QStringLiteral("into"));
        QList<RemoteChain::Item> items;
        for (int i = 0; i < 17; ++i)
            items.append({QStringLiteral("/no/hay/%1.txt").arg(i, 2, 10, QLatin1Char('0')), false, 1});
        // The answerer records each message box the run shows, with its title and text.
        BoxAnswerer answerer;
        QWidget parent;
        bool done = false;
        // run drives the chain itself and calls the last argument when it is done.
        RemoteChain::run(&parent, ftp.get(), items, nullptr, into, [&] { done = true; });
        QVERIFY(TestWait::until([&] { return done; }, kWait));
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Copiar"));
        const QStringList lines = answerer.seen.first().text.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("No se pudieron copiar:"));
        // A heading plus fifteen failure lines gives 16; "15.txt" and "16.txt" are left out.
        QCOMPARE(lines.size(), 16);
        QVERIFY(lines.at(1).startsWith(QStringLiteral("00.txt: ")));
        QVERIFY(lines.at(15).startsWith(QStringLiteral("14.txt: ")));
    }

    void cleanStale()
    {
        const QString root = RemoteChain::tempRoot();
        // "viejo" gets a file and is aged two days, "nuevo" an hour; cleanStale must remove only
        // the older one.
        QVERIFY(QDir().mkpath(root + QStringLiteral("/viejo")));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/nuevo")));
        QFile f(root + QStringLiteral("/viejo/0"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const auto age = [](const QString& path, qint64 seconds) {
            // Both access and modification times are set to now minus the given seconds.
            const timeval now{::time(nullptr) - seconds, 0};
            const timeval times[2] = {now, now};
            QCOMPARE(::utimes(path.toLocal8Bit().constData(), times), 0);
        };
        // The ages are set after "0" is created inside, since making the file updates the folder's
        // modification time.
        age(root + QStringLiteral("/viejo"), 2 * 24 * 3600);
        age(root + QStringLiteral("/nuevo"), 3600);
        RemoteChain::cleanStale();
        QCOMPARE(stagingFolders(), QStringList{QStringLiteral("nuevo")});
        // Removed by hand so that later stagingFolders checks find the root empty.
        QDir(root + QStringLiteral("/nuevo")).removeRecursively();
    }
};

TZN_TEST_MAIN(TestRemoteChain)
#include "tst_remotechain.moc"
