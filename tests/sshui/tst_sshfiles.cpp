// The SSH panel's transfer queue and its opened copies against a real sshd:
// queued transfers and their questions, reports and progress; copies in the
// private folder, watched for saves and offered for upload.
#include "../fs/boxanswerer.h"
#include "../ssh/sftptestsupport.h"
#include "fs/privatefolder.h"
#include "sshui/sshopenedfiles.h"
#include "sshui/sshtransferqueue.h"
#include "standins.h"
#include "testenv.h"

#include <QFileInfo>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace SftpTest;
using namespace SshTest;

namespace {

// Gives back the marker "<missing>" when the file cannot be opened, so a missing file fails a
// content comparison instead of matching an empty QByteArray.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Truncates and writes in one open, and succeeds only when the open worked and every byte was
// written. Each call is its own open and close, so a watcher sees each call as a separate save.
bool rewrite(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// Uses lstat, so a symlink reports its own mode and not its target's. The mask 07777 keeps the
// permission, setuid, setgid and sticky bits. A failed lstat gives -1, which never equals 0600 or
// 0700.
int modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Only path and name are filled; the other fields keep their defaults. The name is the last path
// component: "/t/a/x.txt" gives "x.txt".
VfsEntry fileEntry(const QString& path)
{
    VfsEntry e;
    e.path = path;
    e.name = QFileInfo(path).fileName();
    return e;
}

} // namespace

class TestSshFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The sshd starts once for the whole class; if it fails to start, every test stops with the
    // server's own error text.
    void initTestCase()
    {
        QVERIFY2(m_server.start(), qPrintable(m_server.sshd.error()));
    }

    // Two downloads asked at once run one after the other; both report the
    // folder; the bar counts in thousandths; an upload names its folder.
    void queuesInOrder()
    {
        TempTree remote;
        remote.file(QStringLiteral("one/a.bin"), QByteArray(300000, 'a'));
        remote.file(QStringLiteral("two/b.bin"), QByteArray(5000, 'b'));
        TempTree local;
        const QString first = local.dir(QStringLiteral("first"));
        const QString second = local.dir(QStringLiteral("second"));
        const QString up = local.file(QStringLiteral("up.txt"), "up");
        Pair pair(m_server);
        QVERIFY(pair.open(m_server.sshd.port()));

        SshTransferQueue queue(&pair.browse, &pair.transfer);
        QSignalSpy downloaded(&queue, &SshTransferQueue::downloaded);
        QSignalSpy ended(&queue, &SshTransferQueue::transferEnded);
        QSignalSpy status(&queue, &SshTransferQueue::statusChanged);
        auto* bar = queue.findChild<QProgressBar*>();
        QList<int> values;
        // The value and the maximum are packed into one int so the loop below can split them. For
        // example, value 500 with maximum 1000 becomes 5001000; v % 10000 recovers the maximum and
        // v / 10000 the value.
        connect(bar, &QProgressBar::valueChanged, this, [&] { values << bar->value() * 10000 + bar->maximum(); });
        queue.downloadTo({remote.path(QStringLiteral("one"))}, first);
        queue.downloadTo({remote.path(QStringLiteral("two"))}, second);
        queue.uploadFrom({up}, remote.path(QStringLiteral("two")));
        // Straight after the three requests, the queue either shows itself or already reports that
        // it is running.
        QVERIFY(queue.isVisible() || queue.isRunning());
        // One transferEnded is expected per request, so three in all, within 60 seconds.
        QVERIFY(TestWait::until([&] { return ended.count() == 3; }, 60000));

        QCOMPARE(downloaded.count(), 2);
        QCOMPARE(downloaded.at(0).at(0).toString(), first);
        QCOMPARE(downloaded.at(1).at(0).toString(), second);
        // A download ends with an empty string; only the upload, checked next, carries its remote
        // folder.
        QCOMPARE(ended.at(0).at(0).toString(), QString());
        QCOMPARE(ended.at(2).at(0).toString(), remote.path(QStringLiteral("two")));
        QStringList texts;
        for (const auto& s : status)
            texts << s.at(0).toString();
        // The statuses arrive in the order the requests were made, which shows the three requests
        // ran one after another.
        QCOMPARE(texts, (QStringList{QStringLiteral("Listo: Bajando a ") + first,
                                     QStringLiteral("Listo: Bajando a ") + second,
                                     QStringLiteral("Listo: Subiendo a ") + remote.path(QStringLiteral("two"))}));
        // Downloading the folder "one" into first recreates it there, so the file lands at
        // first/one/a.bin.
        QCOMPARE(readAll(first + QStringLiteral("/one/a.bin")).size(), 300000);
        QCOMPARE(readAll(remote.path(QStringLiteral("two/up.txt"))), QByteArray("up"));
        QVERIFY(!values.isEmpty());
        for (int v : std::as_const(values))
            QVERIFY2(v % 10000 == 1000 && v / 10000 <= 1000, qPrintable(QString::number(v)));
        // The bar reached 1000 of 1000 at least once.
        QVERIFY(values.contains(1000 * 10000 + 1000));
        // After the last transfer the queue hides itself and stops running.
        QVERIFY(!queue.isVisible());
        QVERIFY(!queue.isRunning());
    }

    // 14 names exist at the destination: the question names 12 and "…";
    // the answer decides what happens.
    void existingNames_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("status");
        QTest::newRow("replace") << QStringLiteral("Reemplazar") << QByteArray("new") << QStringLiteral("Listo");
        QTest::newRow("skip them") << QStringLiteral("Saltear esos") << QByteArray("old") << QStringLiteral("Listo");
        QTest::newRow("cancel") << QStringLiteral("Cancelar") << QByteArray("old")
                                << QStringLiteral("Transferencia cancelada");
        QTest::newRow("escape") << QString() << QByteArray("old") << QStringLiteral("Transferencia cancelada");
    }

    void existingNames()
    {
        QFETCH(QString, answer);
        QFETCH(QByteArray, after);
        QFETCH(QString, status);
        TempTree remote;
        TempTree local;
        QStringList paths;
        for (int i = 0; i < 14; ++i) {
            // Two-digit zero padding gives f00 to f13, so the names sort in the same order as the
            // loop counter.
            const QString name = QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0'));
            // Each of the 14 names holds "new" on the server and "old" locally, so every one of
            // them collides.
            paths << remote.file(name, "new");
            local.file(name, "old");
        }
        // fresh.txt has no local twin, so its presence afterwards shows whether the transfer went
        // on past the question.
        paths << remote.file(QStringLiteral("fresh.txt"), "fresh");
        Pair pair(m_server);
        QVERIFY(pair.open(m_server.sshd.port()));
        SshTransferQueue queue(&pair.browse, &pair.transfer);
        // The title given here is expected as the title of the question box.
        queue.setTitle(QStringLiteral("srv"));
        QSignalSpy downloaded(&queue, &SshTransferQueue::downloaded);
        QSignalSpy statusSpy(&queue, &SshTransferQueue::statusChanged);
        BoxAnswerer answerer({answer});
        queue.downloadTo(paths, local.root());
        // Every row waits for downloaded, including the cancelling rows, so the folder is reported
        // even when the transfer is cancelled.
        QVERIFY(TestWait::until([&] { return downloaded.count() == 1; }, 60000));

        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.at(0).title, QStringLiteral("srv"));
        QStringList shown = answerer.seen.at(0).text.split(QLatin1Char('\n'));
        QCOMPARE(shown.takeFirst(), QStringLiteral("Ya existen en el destino:"));
        QCOMPARE(shown.takeLast(), QStringLiteral("…"));
        // With the heading line and "…" taken off, 12 of the 14 colliding names remain.
        QCOMPARE(shown.size(), 12);
        for (const QString& name : std::as_const(shown))
            QVERIFY2(name.startsWith(QLatin1Char('f')) && name.endsWith(QStringLiteral(".txt")) && shown.count(name) == 1,
                     qPrintable(name));
        QStringList buttons = answerer.seen.at(0).buttons;
        // Sorting the buttons makes the check independent of the order they have in the box.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("Cancelar"), QStringLiteral("Reemplazar"), QStringLiteral("Saltear esos")}));
        // f13.txt holds "new" only if the answer replaced the existing files.
        QCOMPARE(readAll(local.path(QStringLiteral("f13.txt"))), after);
        QVERIFY(statusSpy.last().at(0).toString().startsWith(status));
        // fresh.txt arrives only in the rows whose last status starts with "Listo": replace and
        // skip. The cancelling rows stop before it.
        QCOMPARE(QFileInfo::exists(local.path(QStringLiteral("fresh.txt"))), status == QLatin1String("Listo"));
    }

    // Eleven failed items: the first is the status, the box lists ten and
    // "…"; the download still reports its folder.
    void elevenErrors()
    {
        TempTree remote;
        TempTree local;
        QStringList paths;
        for (int i = 0; i < 11; ++i) {
            // Gives the names e00 to e10.
            const QString name = QStringLiteral("e%1").arg(i, 2, 10, QLatin1Char('0'));
            paths << remote.file(name, "x");
            // A folder with something in it cannot be replaced by a file.
            local.file(name + QStringLiteral("/keep"), "keep");
        }
        Pair pair(m_server);
        QVERIFY(pair.open(m_server.sshd.port()));
        SshTransferQueue queue(&pair.browse, &pair.transfer);
        QSignalSpy downloaded(&queue, &SshTransferQueue::downloaded);
        QSignalSpy statusSpy(&queue, &SshTransferQueue::statusChanged);
        // The first answer replaces the existing names in the question box; the second closes the
        // error box.
        BoxAnswerer answerer({QStringLiteral("Reemplazar"), QStringLiteral("OK")});
        queue.downloadTo(paths, local.root());
        QVERIFY(TestWait::until([&] { return downloaded.count() == 1; }, 60000));

        // Two boxes appear: the existing-names question and then the error list.
        QCOMPARE(answerer.seen.size(), 2);
        const QStringList lines = answerer.seen.at(1).text.split(QLatin1Char('\n'));
        // The 12 lines are the heading, ten failed items and "…", so the eleventh failure is left
        // out of the box.
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines.first(), QStringLiteral("Hubo errores:"));
        QCOMPARE(lines.last(), QStringLiteral("…"));
        QVERIFY2(lines.at(1).contains(QStringLiteral("/e")), qPrintable(lines.at(1)));
        // The last status is the first error in the list.
        QCOMPARE(statusSpy.last().at(0).toString(), lines.at(1));
        // The refused replacement left the folder and its contents in place.
        QCOMPARE(readAll(local.path(QStringLiteral("e05/keep"))), QByteArray("keep"));
    }

    // Copies of /a/x.txt and /b/x.txt live apart, private, watched once;
    // a preview neither watches nor opens.
    void opensCopies()
    {
        TempTree remote;
        const QString ax = remote.file(QStringLiteral("a/x.txt"), "from a");
        const QString bx = remote.file(QStringLiteral("b/x.txt"), "from b");
        TempTree bin;
        // An xdg-open is written into bin, and bin is put first on PATH, so each open of a copy is
        // recorded with its arguments and can be counted.
        StandIns::write(bin.root(), QStringLiteral("xdg-open"));
        StandIns::PathScope path(bin.root() + QStringLiteral(":") + QString::fromLocal8Bit(qgetenv("PATH")));
        StandIns::genericDesktop();
        Pair pair(m_server);
        QVERIFY(pair.open(m_server.sshd.port()));
        QWidget panel;
        SshOpenedFiles files(&pair.transfer, QStringLiteral("me"), QStringLiteral("host"), &panel);
        QSignalSpy status(&files, &SshOpenedFiles::statusChanged);
        QSignalSpy preview(&files, &SshOpenedFiles::previewRequested);
        // Answers No to any box; the test then checks that no box was shown at all.
        BoxAnswerer answerer({QStringLiteral("&No")});

        // ax is opened twice and bx once. That gives three runs of xdg-open but only two copies.
        files.openFile(fileEntry(ax), false);
        files.openFile(fileEntry(bx), false);
        files.openFile(fileEntry(ax), false);
        const QList<StandIns::Run> runs = StandIns::waitRuns(bin.root(), QStringLiteral("xdg-open"), 3);
        QCOMPARE(runs.size(), 3);
        // A copy fetched again is a new file: its watch is taken up again.
        QVERIFY(TestWait::until([&] { return files.watchedFiles().size() == 2; }, 10000));
        QCOMPARE(files.openedFiles().size(), 2);
        const QString dir = files.tempDir();
        // The copies live under PrivateFolder::base() in a folder whose name starts with "ssh-".
        QVERIFY(dir.startsWith(PrivateFolder::base() + QStringLiteral("/ssh-")));
        QStringList copies = files.openedFiles().keys();
        copies.sort();
        for (const QString& copy : std::as_const(copies)) {
            QCOMPARE(QFileInfo(copy).fileName(), QStringLiteral("x.txt"));
            // Each copy can be read only by its owner, and so can the folder that holds it.
            QCOMPARE(modeOf(copy), 0600);
            QCOMPARE(modeOf(QFileInfo(copy).path()), 0700);
            // Each copy's folder sits directly inside tempDir. The two x.txt files get separate
            // folders, which the check after the loop confirms.
            QCOMPARE(QFileInfo(copy).path().section(QLatin1Char('/'), 0, -2), dir);
        }
        QVERIFY(QFileInfo(copies.at(0)).path() != QFileInfo(copies.at(1)).path());
        // openedFiles maps each local copy to its remote path, so key(bx) finds the copy of
        // /b/x.txt.
        QCOMPARE(readAll(files.openedFiles().key(bx)), QByteArray("from b"));
        QStringList opened;
        for (const auto& r : runs)
            opened << r.args.value(0);
        // The first argument given to xdg-open is the local copy's path.
        QVERIFY2(opened.contains(files.openedFiles().key(ax)), qPrintable(opened.join(' ')));

        const QString cx = remote.file(QStringLiteral("c/x.txt"), "from c");
        // The true argument asks for a preview: the copy is fetched and reported through
        // previewRequested.
        files.openFile(fileEntry(cx), true);
        QVERIFY(TestWait::until([&] { return preview.count() == 1; }, 30000));
        QVERIFY(readAll(preview.at(0).at(0).toString()) == "from c");
        // The preview adds no watch and starts no xdg-open run.
        QCOMPARE(files.watchedFiles().size(), 2);
        QCOMPARE(StandIns::runs(bin.root(), QStringLiteral("xdg-open")).size(), 3);
        // Fetching a copy again is no save of the user's: nothing is asked.
        QTest::qWait(600);
        // The 600 ms pause gives any pending change notification time to arrive before checking
        // that no box was shown.
        QCOMPARE(answerer.seen.size(), 0);
    }

    // Two quick saves ask once; Yes uploads over the remote file; saving
    // again asks again.
    void savesAskToUpload()
    {
        TempTree remote;
        const QString rx = remote.file(QStringLiteral("edit/x.txt"), "v1");
        Pair pair(m_server);
        QVERIFY(pair.open(m_server.sshd.port()));
        QWidget panel;
        SshOpenedFiles files(&pair.transfer, QStringLiteral("me"), QStringLiteral("editing"), &panel);
        files.setTitle(QStringLiteral("srv"));
        QSignalSpy uploaded(&files, &SshOpenedFiles::uploaded);
        QSignalSpy preview(&files, &SshOpenedFiles::previewRequested);
        // A preview fetches the copy without watching it; watch it by hand.
        files.openFile(fileEntry(rx), true);
        QVERIFY(TestWait::until([&] { return preview.count() == 1; }, 30000));
        const QString copy = preview.at(0).at(0).toString();
        // Links the local copy to its remote path; from here on, saves to the copy are offered for
        // upload.
        files.watchOpened(copy, rx);

        BoxAnswerer answerer({QStringLiteral("&Yes")});
        // Two writes in quick succession lead to a single question, and the upload carries the
        // last content, "v3".
        QVERIFY(rewrite(copy, "v2"));
        QVERIFY(rewrite(copy, "v3"));
        QVERIFY(TestWait::until([&] { return uploaded.count() == 1; }, 30000));
        QCOMPARE(readAll(rx), QByteArray("v3"));
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.at(0).title, QStringLiteral("srv"));
        QCOMPARE(answerer.seen.at(0).text, QStringLiteral("Se guardaron cambios en «x.txt». ¿Subirlos al servidor?"));
        // uploaded carries the remote path that was written.
        QCOMPARE(uploaded.at(0).at(0).toString(), rx);

        // A later save raises a second question and uploads again.
        QVERIFY(rewrite(copy, "v4"));
        QVERIFY(TestWait::until([&] { return uploaded.count() == 2; }, 30000));
        QCOMPARE(answerer.seen.size(), 2);
        QCOMPARE(readAll(rx), QByteArray("v4"));
    }

    // The copy never goes where another user could have put something: a
    // link or a folder not ours at the temporary place is refused, and so
    // is a name from the server that would leave its folder.
    void refusesUnsafePlaces_data()
    {
        QTest::addColumn<QString>("plant");
        QTest::addColumn<QString>("name");
        QTest::newRow("link at the server folder") << QStringLiteral("link") << QStringLiteral("x.txt");
        QTest::newRow("foreign folder") << QStringLiteral("foreign") << QStringLiteral("x.txt");
        QTest::newRow("empty name") << QString() << QString();
        QTest::newRow("dot") << QString() << QStringLiteral(".");
        QTest::newRow("dot dot") << QString() << QStringLiteral("..");
        QTest::newRow("slash") << QString() << QStringLiteral("../x.txt");
    }

    void refusesUnsafePlaces()
    {
        QFETCH(QString, plant);
        QFETCH(QString, name);
        // Giving a folder to another user needs root, so this row is skipped otherwise.
        if (plant == QLatin1String("foreign") && !TestEnv::isRoot())
            QSKIP("a folder owned by another user can only be made as root");
        TempTree remote;
        const QString rx = remote.file(QStringLiteral("x.txt"), "secret");
        TempTree elsewhere;
        Pair pair(m_server);
        QVERIFY(pair.open(m_server.sshd.port()));
        QWidget panel;
        // The data tag makes the host, and so the folder name, different in each row, so one row's
        // planted folder cannot affect another row.
        const QString host = QStringLiteral("planted-%1").arg(QTest::currentDataTag());
        SshOpenedFiles files(&pair.transfer, QStringLiteral("me"), host, &panel);
        // The path SshOpenedFiles uses for this user and host, worked out with its own folderName.
        const QString place = PrivateFolder::base() + QLatin1Char('/') + SshOpenedFiles::folderName(QStringLiteral("me"), host);
        if (plant == QLatin1String("link"))
            QVERIFY(QFile::link(elsewhere.root(), place));
        if (plant == QLatin1String("foreign")) {
            QVERIFY(QDir().mkdir(place));
            // Creates the folder and hands it to another uid and gid.
            QCOMPARE(::chown(QFile::encodeName(place).constData(), 65534, 65534), 0);
        }
        QSignalSpy status(&files, &SshOpenedFiles::statusChanged);
        VfsEntry entry = fileEntry(rx);
        // Only the name is replaced; the path still points at the real x.txt. The empty, dot and
        // slash rows plant nothing.
        entry.name = name;
        files.openFile(entry, false);
        // Exactly one status, and it is not the download status, so the refusal came before any
        // download began.
        QCOMPARE(status.count(), 1);
        QVERIFY(!status.at(0).at(0).toString().startsWith(QStringLiteral("Bajando")));
        QVERIFY(files.openedFiles().isEmpty());
        // Nothing was written through the link into elsewhere.
        QCOMPARE(QDir(elsewhere.root()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

private:
    // One sshd is shared by all the tests and is started in initTestCase.
    Server m_server;
};

TZN_TEST_MAIN(TestSshFiles)
#include "tst_sshfiles.moc"
