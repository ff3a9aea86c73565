// Recursive transfers and deletes against a real sshd: planning, existing
// names, overwrite or skip, progress, cancel, failures that do not stop the
// walk, links that are never followed.
#include "fs/fileops.h"
#include "rawnames.h"
#include "sftptestsupport.h"
#include "ssh/sshtransfer.h"
#include "tcprelay.h"
#include "testenv.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace SftpTest;
using namespace SshTest;

namespace {

// The last `finished` of a transfer as text: "ok cancelled [errors]".
QString outcome(const QSignalSpy& finished)
{
    // An empty spy gives "not finished" so that a comparison fails with a readable value. The
    // fields are taken in the order ok (0), cancelled (2), errors (1); a cancelled run with no
    // errors gives "false true []".
    if (finished.isEmpty())
        return QStringLiteral("not finished");
    const QList<QVariant> last = finished.last();
    return QStringLiteral("%1 %2 [%3]")
        .arg(QLatin1String(last.at(0).toBool() ? "true" : "false"))
        .arg(QLatin1String(last.at(2).toBool() ? "true" : "false"))
        .arg(last.at(1).toStringList().join(QStringLiteral(" | ")));
}

// Waits until the spy holds any emission, for up to 60 s by default.
bool waitSpy(QSignalSpy& spy, int ms = 60000)
{
    return TestWait::until([&] { return !spy.isEmpty(); }, ms);
}

} // namespace

// Only the sshd is shared. Each test builds its own local and remote trees and its own Pair of
// connections.
class TestSshTransfer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_server.start(), qPrintable(m_server.sshd.error()));
    }

    void uploadsTrees_data()
    {
        QTest::addColumn<bool>("existsBefore");
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("into an empty folder") << false << false;
        QTest::newRow("existing name skipped") << true << false;
        QTest::newRow("existing name overwritten") << true << true;
    }

    void uploadsTrees()
    {
        QFETCH(bool, existsBefore);
        QFETCH(bool, overwrite);
        TempTree local;
        // The plan counts only files, and the empty folder adds nothing: a, b, c, single and
        // Readme make 5 files and 4 + 2 + 1 + 6 + 6 = 19 bytes.
        local.file(QStringLiteral("proj/a.txt"), "aaaa");
        local.file(QStringLiteral("proj/sub/b.txt"), "bb");
        local.file(QStringLiteral("proj/sub/deeper/c.txt"), "c");
        local.dir(QStringLiteral("proj/empty"));
        local.file(QStringLiteral("single.txt"), "single");
        local.file(QStringLiteral("Readme"), "readme");
        TempTree remote;
        // README differs from Readme only in case. It must stay untouched and Readme must not be
        // listed as existing, so names are compared case-sensitively.
        remote.file(QStringLiteral("README"), "other case"); // not the same name
        if (existsBefore) {
            remote.file(QStringLiteral("proj/a.txt"), "old");
            // Only the selected top-level name proj is listed as existing. The a.txt inside it is
            // not.
            remote.dir(QStringLiteral("proj/sub"));
        }

        Pair pair(m_server);
        QVERIFY(pair.open(m_server.sshd.port()));
        SshTransfer transfer(&pair.browse, &pair.transfer);
        QSignalSpy planned(&transfer, &SshTransfer::planned);
        QSignalSpy progress(&transfer, &SshTransfer::progress);
        QSignalSpy finished(&transfer, &SshTransfer::finished);
        transfer.upload({local.path(QStringLiteral("proj")), local.path(QStringLiteral("single.txt")),
                         local.path(QStringLiteral("Readme"))},
                        remote.root());
        // For a non-empty selection, planned is not emitted within upload. It comes only after the
        // server has answered the listings.
        QVERIFY(planned.isEmpty());
        QVERIFY(waitSpy(planned));
        QCOMPARE(planned.at(0).at(0).toInt(), 5);
        QCOMPARE(planned.at(0).at(1).toLongLong(), qint64(4 + 2 + 1 + 6 + 6));
        QCOMPARE(planned.at(0).at(2).toStringList(),
                 existsBefore ? QStringList{QStringLiteral("proj")} : QStringList());

        // The overwrite choice is given only after planning, once the existing names are known.
        transfer.start(overwrite);
        QVERIFY(waitSpy(finished));
        QCOMPARE(outcome(finished), QStringLiteral("true false []"));
        // Skipping applies to the whole existing top-level folder. proj keeps only its old a.txt
        // and sub/, and nothing from empty/ or deeper is added.
        const bool skipped = existsBefore && !overwrite;
        QCOMPARE(remote.read(QStringLiteral("proj/a.txt")), QByteArray(skipped ? "old" : "aaaa"));
        QCOMPARE(remote.read(QStringLiteral("single.txt")), QByteArray("single"));
        QCOMPARE(remote.read(QStringLiteral("Readme")), QByteArray("readme"));
        QCOMPARE(remote.read(QStringLiteral("README")), QByteArray("other case"));
        if (skipped) {
            QCOMPARE(remote.listing(QStringLiteral("proj")), (QStringList{QStringLiteral("a.txt"),
                                                                          QStringLiteral("sub/")}));
            // The skipped bytes stay in the total.
            QVERIFY(progress.last().at(0).toLongLong() < progress.last().at(1).toLongLong());
        } else {
            QCOMPARE(remote.listing(QStringLiteral("proj")),
                     (QStringList{QStringLiteral("a.txt"), QStringLiteral("empty/"), QStringLiteral("sub/"),
                                  QStringLiteral("sub/b.txt"), QStringLiteral("sub/deeper/"),
                                  QStringLiteral("sub/deeper/c.txt")}));
        }
    }

    // Two selected paths in different folders, a name that is gone, a
    // selected link to a folder (walked) and links to folders inside the
    // tree (left out).
    void downloadsTrees()
    {
        // The plan should count 5 files: a.txt, b.txt, file-link, other.txt, and keep.txt reached
        // through the selected link. The link "out" inside proj is left out.
        TempTree remote;
        remote.file(QStringLiteral("one/proj/a.txt"), "aaaa");
        remote.file(QStringLiteral("one/proj/sub/b.txt"), "bb");
        remote.dir(QStringLiteral("one/proj/empty"));
        remote.file(QStringLiteral("outside/keep.txt"), "keep");
        remote.link(QStringLiteral("one/proj/out"), remote.path(QStringLiteral("outside")));
        remote.link(QStringLiteral("one/proj/file-link"), remote.path(QStringLiteral("outside/keep.txt")));
        remote.file(QStringLiteral("two/other.txt"), "other");
        remote.link(QStringLiteral("two/linked"), remote.path(QStringLiteral("outside")));
        TempTree local;
        const QString destination = local.dir(QStringLiteral("dest"));

        Pair pair(m_server);
        QVERIFY(pair.open(m_server.sshd.port()));
        SshTransfer transfer(&pair.browse, &pair.transfer);
        QSignalSpy planned(&transfer, &SshTransfer::planned);
        QSignalSpy finished(&transfer, &SshTransfer::finished);
        // one/missing is neither counted nor reported as an error, as the empty error list below
        // shows. The trailing slash makes two/linked/ walk the folder behind the link.
        transfer.download({remote.path(QStringLiteral("one/proj")), remote.path(QStringLiteral("one/missing")),
                           remote.path(QStringLiteral("two/other.txt")), remote.path(QStringLiteral("two/linked/"))},
                          destination);
        QVERIFY(waitSpy(planned));
        QCOMPARE(planned.at(0).at(0).toInt(), 5);
        // A link's size is the one the server lists for the link itself.
        const qint64 linkSize = remote.path(QStringLiteral("outside/keep.txt")).toUtf8().size();
        QCOMPARE(planned.at(0).at(1).toLongLong(), 4 + 2 + linkSize + 5 + 4);
        QCOMPARE(planned.at(0).at(2).toStringList(), QStringList());
        transfer.start(false);
        QVERIFY(waitSpy(finished));
        QCOMPARE(outcome(finished), QStringLiteral("true false []"));
        // proj/out does not appear, because links to folders inside a walked tree are never
        // followed. file-link does arrive, but as a plain file holding its target's content.
        QCOMPARE(local.listing(QStringLiteral("dest")),
                 (QStringList{QStringLiteral("linked/"), QStringLiteral("linked/keep.txt"), QStringLiteral("other.txt"),
                              QStringLiteral("proj/"), QStringLiteral("proj/a.txt"), QStringLiteral("proj/empty/"),
                              QStringLiteral("proj/file-link"), QStringLiteral("proj/sub/"),
                              QStringLiteral("proj/sub/b.txt")}));
        QCOMPARE(local.read(QStringLiteral("dest/proj/file-link")), QByteArray("keep"));
        QVERIFY(!QFileInfo(local.path(QStringLiteral("dest/proj/file-link"))).isSymLink());
    }

    // Names that are not UTF-8 (here Latin-1) arrive with their bytes, and
    // one already at the destination is seen as existing.
    void downloadsNamesWithTheirBytes()
    {
        TempTree remote;
        TempTree local;
        // encodeName gives the root paths as bytes, so the non-UTF-8 names can be added byte for
        // byte.
        const QByteArray there = QFile::encodeName(remote.root());
        const QByteArray here = QFile::encodeName(local.dir(QStringLiteral("dest")));
        QVERIFY(RawNames::makeFolder(there + "/d\xe9p"));
        QVERIFY(RawNames::makeFolder(there + "/d\xe9p/s\xe9"));
        QVERIFY(RawNames::writeFile(there + "/d\xe9p/s\xe9/caf\xe9.txt", "latin"));
        // The destination already holds the top-level folder, so planned must list it as existing.
        // start(true) then overwrites it, and the nested file arrives.
        QVERIFY(RawNames::makeFolder(here + "/d\xe9p"));

        Pair pair(m_server);
        QVERIFY(pair.open(m_server.sshd.port()));
        SshTransfer transfer(&pair.browse, &pair.transfer);
        QSignalSpy planned(&transfer, &SshTransfer::planned);
        QSignalSpy finished(&transfer, &SshTransfer::finished);
        // decodePath turns the raw bytes into a QString. The transfer must map that string back to
        // the same bytes on both sides.
        transfer.download({FileOps::decodePath(there + "/d\xe9p")}, FileOps::decodePath(here));
        QVERIFY(waitSpy(planned));
        QCOMPARE(planned.at(0).at(0).toInt(), 1);
        QCOMPARE(planned.at(0).at(2).toStringList(), QStringList{FileOps::decodePath("d\xe9p")});
        transfer.start(true);
        QVERIFY(waitSpy(finished));
        QCOMPARE(outcome(finished), QStringLiteral("true false []"));
        QCOMPARE(RawNames::read(here + "/d\xe9p/s\xe9/caf\xe9.txt"), QByteArray("latin"));
        // The trees are removed with the same byte-level calls that made them.
        RawNames::removeTree(here + "/d\xe9p");
        RawNames::removeTree(there + "/d\xe9p");
    }

    void emptyDownloadPlansAtOnce()
    {
        TempTree local;
        // The pair is never opened, so the empty plan and its finish must not need the server.
        // Both come within the calls, without waiting.
        Pair pair(m_server);
        SshTransfer transfer(&pair.browse, &pair.transfer);
        QSignalSpy planned(&transfer, &SshTransfer::planned);
        QSignalSpy finished(&transfer, &SshTransfer::finished);
        transfer.download({}, local.root());
        QCOMPARE(planned.count(), 1);
        QCOMPARE(planned.at(0), (QList<QVariant>{0, qint64(0), QStringList()}));
        transfer.start(false);
        QCOMPARE(outcome(finished), QStringLiteral("true false []"));
    }

    // A local folder that cannot be made is reported once; each file in it
    // fails on its own, and its bytes still count as handled.
    void failuresDoNotStopTheWalk()
    {
        // The destination sits under a regular file, so its folders cannot be created. The 6
        // planned bytes are a.txt's 4 plus b.txt's 2.
        TempTree remote;
        remote.file(QStringLiteral("proj/a.txt"), "aaaa");
        remote.file(QStringLiteral("proj/b.txt"), "bb");
        TempTree local;
        local.file(QStringLiteral("plain"), "a file where a folder should be made");
        const QString destination = local.path(QStringLiteral("plain/dest"));

        Pair pair(m_server);
        QVERIFY(pair.open(m_server.sshd.port()));
        SshTransfer transfer(&pair.browse, &pair.transfer);
        QSignalSpy planned(&transfer, &SshTransfer::planned);
        QSignalSpy progress(&transfer, &SshTransfer::progress);
        QSignalSpy finished(&transfer, &SshTransfer::finished);
        transfer.download({remote.path(QStringLiteral("proj"))}, destination);
        QVERIFY(waitSpy(planned));
        transfer.start(true);
        QVERIFY(waitSpy(finished));
        const QString folder = destination + QStringLiteral("/proj");
        // The run is neither ok nor cancelled: failures end it with errors, not with a cancel.
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(finished.at(0).at(2).toBool(), false);
        QStringList errors = finished.at(0).at(1).toStringList();
        QCOMPARE(errors.takeFirst(), QStringLiteral("No se pudo crear la carpeta %1").arg(folder));
        // The first error is the folder. The per-file errors follow in the server's listing order,
        // so they are sorted before comparing.
        errors.sort(); // in the server's listing order
        QCOMPARE(errors, (QStringList{QStringLiteral("No se puede escribir: %1/a.txt").arg(folder),
                                      QStringLiteral("No se puede escribir: %1/b.txt").arg(folder)}));
        QStringList steps;
        for (const QList<QVariant>& p : std::as_const(progress))
            steps << QStringLiteral("%1/%2").arg(p.at(0).toLongLong()).arg(p.at(1).toLongLong());
        QCOMPARE(steps.first(), QStringLiteral("0/6"));
        // Which of 4/6 or 2/6 appears depends on which file failed first. Either way, a failed
        // file's bytes are counted as handled.
        QVERIFY(steps.contains(QStringLiteral("4/6")) || steps.contains(QStringLiteral("2/6")));
        QCOMPARE(local.listing(), QStringList{QStringLiteral("plain")});
    }

    void cancelDuringPlanningEndsAtOnce()
    {
        TempTree remote;
        remote.file(QStringLiteral("proj/sub/a.txt"), "a");
        TempTree local;
        Pair pair(m_server);
        QVERIFY(pair.open(m_server.sshd.port()));
        SshTransfer transfer(&pair.browse, &pair.transfer);
        QSignalSpy planned(&transfer, &SshTransfer::planned);
        QSignalSpy finished(&transfer, &SshTransfer::finished);
        transfer.download({remote.path(QStringLiteral("proj"))}, local.root());
        // Cancel comes before any listing has answered. finished is emitted within the call, with
        // no errors.
        transfer.cancel();
        QCOMPARE(outcome(finished), QStringLiteral("false true []"));
        // The outstanding listing answers later and changes nothing.
        const AnswerPtr later = answer();
        // Waiting for a new listing on the same connection gives the outstanding one time to
        // answer. After that, finished and planned must be unchanged, and start after a cancel
        // does nothing.
        pair.browse.list(remote.root(), listedInto(later));
        QVERIFY(answered(later));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(planned.count(), 0);
        transfer.start(true);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(local.listing(), QStringList());
    }

    // A running copy is frozen by the relay; cancel (or the backend giving
    // the job up) ends the transfer when the job answers, without a
    // "Cancelado" among the errors and without any later item.
    void cancelWhileCopying_data()
    {
        QTest::addColumn<bool>("byDisconnect");
        QTest::newRow("cancel") << false;
        QTest::newRow("backend disconnected") << true;
    }

    void cancelWhileCopying()
    {
        QFETCH(bool, byDisconnect);
        TempTree local;
        // An 8 MiB file, so that the relay can stall the copy partway through.
        QVERIFY(writeRandom(local.path(QStringLiteral("big.bin")), 8 * 1024 * 1024));
        local.file(QStringLiteral("small.txt"), "small");
        TempTree remote;
        TcpRelay relay(m_server.sshd.port());
        QVERIFY(relay.isValid());
        Pair pair(m_server);
        // The pair connects through the relay, so the relay sits between the client and sshd and
        // can freeze the traffic.
        QVERIFY(pair.open(relay.port()));
        SshTransfer transfer(&pair.browse, &pair.transfer);
        QSignalSpy planned(&transfer, &SshTransfer::planned);
        QSignalSpy finished(&transfer, &SshTransfer::finished);
        transfer.upload({local.path(QStringLiteral("big.bin")), local.path(QStringLiteral("small.txt"))},
                        remote.root());
        QVERIFY(waitSpy(planned));
        // The stall is armed once planning is done, right before the copy starts.
        relay.stallAfter(2 * 1024 * 1024);
        transfer.start(false);
        QVERIFY(TestWait::until([&] { return relay.isStalled(); }, 60000));
        if (byDisconnect) {
            // Disconnecting the backend ends the transfer within the call, as cancelled with no
            // errors. Resuming the relay afterwards must bring nothing new.
            pair.transfer.disconnectFromHost();
            QCOMPARE(outcome(finished), QStringLiteral("false true []"));
            relay.resume();
        } else {
            // Cancel does not finish the transfer at once; it waits for the stalled job to answer,
            // which happens only once the relay resumes.
            transfer.cancel();
            QVERIFY(finished.isEmpty());
            relay.resume();
            QVERIFY(waitSpy(finished));
            QCOMPARE(outcome(finished), QStringLiteral("false true []"));
        }
        // Nothing more was asked of the backend: a later job runs next.
        const AnswerPtr later = answer();
        pair.transfer.list(remote.root(), listedInto(later));
        QVERIFY(answered(later));
        // The remote folder ends empty, so small.txt never followed the cancelled item.
        QCOMPARE(remote.listing(), QStringList());
        QCOMPARE(finished.count(), 1);
    }

    void deletesTreesWithoutFollowingLinks_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QList<bool>>("flags");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("total");
        const QStringList outside{QStringLiteral("outside/"), QStringLiteral("outside/keep.txt")};
        // Deleting the whole tree takes 9 steps: the three files, the two links, the folders
        // empty, deep and sub, and t itself. The outside folder that "out" points to stays.
        QTest::newRow("tree with links inside")
            << QStringList{QStringLiteral("t")} << QList<bool>{true} << outside << 9;
        // A link given with a folder flag removes only the link, in one step, and leaves its
        // target untouched.
        QTest::newRow("link given as a folder")
            << QStringList{QStringLiteral("t/out")} << QList<bool>{true}
            << (QStringList{QStringLiteral("outside/"), QStringLiteral("outside/keep.txt"), QStringLiteral("t/"),
                            QStringLiteral("t/a.txt"), QStringLiteral("t/empty/"), QStringLiteral("t/file-link"),
                            QStringLiteral("t/sub/"), QStringLiteral("t/sub/b.txt"), QStringLiteral("t/sub/deep/"),
                            QStringLiteral("t/sub/deep/c.txt")})
            << 1;
        // An empty flag list is accepted for a single file.
        QTest::newRow("file without a flag")
            << QStringList{QStringLiteral("t/a.txt")} << QList<bool>()
            << (QStringList{QStringLiteral("outside/"), QStringLiteral("outside/keep.txt"), QStringLiteral("t/"),
                            QStringLiteral("t/empty/"), QStringLiteral("t/file-link"), QStringLiteral("t/out"),
                            QStringLiteral("t/sub/"), QStringLiteral("t/sub/b.txt"), QStringLiteral("t/sub/deep/"),
                            QStringLiteral("t/sub/deep/c.txt")})
            << 1;
    }

    void deletesTreesWithoutFollowingLinks()
    {
        QFETCH(QStringList, paths);
        QFETCH(QList<bool>, flags);
        QFETCH(QStringList, left);
        QFETCH(int, total);
        TempTree remote;
        remote.file(QStringLiteral("t/a.txt"), "a");
        remote.file(QStringLiteral("t/sub/b.txt"), "b");
        remote.file(QStringLiteral("t/sub/deep/c.txt"), "c");
        remote.dir(QStringLiteral("t/empty"));
        remote.file(QStringLiteral("outside/keep.txt"), "keep");
        remote.link(QStringLiteral("t/out"), remote.path(QStringLiteral("outside")));
        remote.link(QStringLiteral("t/file-link"), remote.path(QStringLiteral("outside/keep.txt")));
        // Turns the relative names from the data rows into full remote paths.
        for (QString& path : paths)
            path = remote.path(path);

        Pair pair(m_server);
        QVERIFY(pair.open(m_server.sshd.port()));
        SshRemoteDelete deleter(&pair.transfer);
        QSignalSpy progress(&deleter, &SshRemoteDelete::progress);
        QSignalSpy finished(&deleter, &SshRemoteDelete::finished);
        deleter.remove(paths, flags);
        QVERIFY(waitSpy(finished));
        QCOMPARE(finished.at(0).at(1).toStringList(), QStringList());
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(remote.listing(), left);
        QCOMPARE(progress.count(), total);
        // Each step reports the number of items already done and the total. The first emission is
        // 0 and the last is total - 1.
        for (int i = 0; i < progress.count(); ++i)
            QCOMPARE(progress.at(i), (QList<QVariant>{i, total}));
    }

    // The first path does not exist. It is reported, and b.txt is still removed after it.
    void deleteGoesOnAfterFailures()
    {
        TempTree remote;
        remote.file(QStringLiteral("b.txt"), "b");
        Pair pair(m_server);
        QVERIFY(pair.open(m_server.sshd.port()));
        SshRemoteDelete deleter(&pair.transfer);
        QSignalSpy finished(&deleter, &SshRemoteDelete::finished);
        deleter.remove({remote.path(QStringLiteral("missing")), remote.path(QStringLiteral("b.txt"))}, {false, false});
        QVERIFY(waitSpy(finished));
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(finished.at(0).at(1).toStringList(),
                 QStringList{QStringLiteral("No se pudo eliminar %1: no existe").arg(remote.path(QStringLiteral("missing")))});
        QCOMPARE(remote.listing(), QStringList());
    }

    void emptyDeleteFinishesAtOnce()
    {
        // The pair is never opened. An empty delete finishes within remove, with success, no
        // errors and no progress.
        Pair pair(m_server);
        SshRemoteDelete deleter(&pair.transfer);
        QSignalSpy progress(&deleter, &SshRemoteDelete::progress);
        QSignalSpy finished(&deleter, &SshRemoteDelete::finished);
        deleter.remove({}, {});
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0), (QList<QVariant>{true, QStringList()}));
        QCOMPARE(progress.count(), 0);
    }

private:
    // One sshd serves every test, and each Pair opens its own connections to it.
    Server m_server;
};

TZN_TEST_CORE_MAIN(TestSshTransfer)
#include "tst_sshtransfer.moc"
