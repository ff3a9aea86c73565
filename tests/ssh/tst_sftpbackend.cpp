// The SFTP backend against a real sshd: listings, "~", transfers of every
// size, the partial file of an upload, replacing files (mode bits, a failed
// second rename), failure texts, retries after a lost connection through a
// relay, the queue's cancel operations, giving up jobs and a server without
// SFTP.
#include "fs/fileops.h"
#include "rawnames.h"
#include "sftptestsupport.h"
#include "ssh/sftpjobtask.h"
#include "tcprelay.h"
#include "testenv.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <pwd.h>
#include <sys/stat.h>

using namespace SftpTest;
using namespace SshTest;

namespace {

QString realHome()
{
    const passwd* entry = ::getpwuid(::geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_dir) : QString();
}

int modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

bool setMode(const QString& path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

enum Operation { OpList, OpDownload, OpUpload, OpMkdir, OpRemoveFile, OpRemoveDir, OpRename };

} // namespace

class TestSftpBackend : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_server.start(), qPrintable(m_server.sshd.error()));
    }

    void listsEntriesAndLinks()
    {
        TempTree tree;
        tree.file(QStringLiteral("a.txt"), "hello");
        // Modes are set explicitly so the permission strings expected below do not depend on the
        // umask the files were created under.
        QVERIFY(setMode(tree.path(QStringLiteral("a.txt")), 0640));
        QVERIFY(setMode(tree.dir(QStringLiteral("dir")), 0750));
        tree.link(QStringLiteral("tofolder"), tree.path(QStringLiteral("dir")));
        tree.link(QStringLiteral("tofile"), tree.path(QStringLiteral("a.txt")));
        // "missing" is never created, so this link dangles; it must still be listed, as a link
        // that is not a folder.
        tree.link(QStringLiteral("broken"), tree.path(QStringLiteral("missing")));

        Pair pair(m_server);
        QVERIFY(pair.open(m_server.sshd.port()));
        const AnswerPtr a = answer();
        // The answer comes through the callback: calls is still 0 right after list returns, so the
        // callback is never run from inside the call but later, from the event loop.
        pair.browse.list(tree.root(), listedInto(a));
        QCOMPARE(a->calls, 0); // never inside the call
        QVERIFY(answered(a));
        QVERIFY2(a->ok, qPrintable(a->message));

        QStringList seen;
        for (const VfsEntry& e : std::as_const(a->entries)) {
            // Every entry's path is the listed folder joined with the name by exactly one slash.
            QCOMPARE(e.path, tree.root() + QLatin1Char('/') + e.name);
            // isDir follows a link to its target (tofolder gives dir=1 link=1, broken and tofile
            // give dir=0), while the permission text of every link is the link's own lrwxrwxrwx,
            // not the target's mode.
            seen << QStringLiteral("%1 dir=%2 link=%3 %4").arg(e.name).arg(e.isDir).arg(e.isSymLink).arg(e.permissions);
            if (e.name == QLatin1String("a.txt")) {
                QCOMPARE(e.size, qint64(5));
                QVERIFY(e.modified.isValid());
            }
        }
        // Sorted so that the comparison does not depend on the order in which the server returns
        // entries.
        seen.sort();
        QCOMPARE(seen, (QStringList{
                           QStringLiteral("a.txt dir=0 link=0 -rw-r-----"),
                           QStringLiteral("broken dir=0 link=1 lrwxrwxrwx"),
                           QStringLiteral("dir dir=1 link=0 drwxr-x---"),
                           QStringLiteral("tofile dir=0 link=1 lrwxrwxrwx"),
                           QStringLiteral("tofolder dir=1 link=1 lrwxrwxrwx"),
                       }));
    }

    void expandsHome_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected"); // "<home>" stands for the home folder
        QTest::addColumn<bool>("exists");
        QTest::newRow("tilde") << QStringLiteral("~") << QStringLiteral("<home>") << true;
        // An empty path is expanded exactly like "~".
        QTest::newRow("empty") << QString() << QStringLiteral("<home>") << true;
        QTest::newRow("below") << QStringLiteral("~/tzn-no-such-folder") << QStringLiteral("<home>/tzn-no-such-folder")
                               << false;
        // Only "~" and "~/..." are expanded; "~name" goes to the server as written, so the failure
        // text carries the literal path.
        QTest::newRow("other user form sent unchanged") << QStringLiteral("~tzn-no-such-user")
                                                        << QStringLiteral("~tzn-no-such-user") << false;
    }

    void expandsHome()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QFETCH(bool, exists);
        const QString home = realHome();
        // The placeholder is replaced by the real home folder, e.g. "<home>/tzn-no-such-folder"
        // becomes that home plus "/tzn-no-such-folder".
        expected.replace(QStringLiteral("<home>"), home);

        Pair pair(m_server);
        QVERIFY(pair.open(m_server.sshd.port()));
        // listDir answers through signals rather than a callback, so both outcomes are watched and
        // the wait ends at whichever fires first, within 60 s.
        QSignalSpy listed(&pair.browse, &SftpBackend::entriesReady);
        QSignalSpy failed(&pair.browse, &SftpBackend::errorOccurred);
        pair.browse.listDir(path);
        QVERIFY(TestWait::until([&] { return listed.count() + failed.count() > 0; }, 60000));
        if (exists) {
            // After a successful listing, home() must equal the home folder from the password
            // database.
            QCOMPARE(pair.browse.home(), home);
            QCOMPARE(listed.count(), 1);
            // The first signal argument is the expanded folder, not the path as asked; the second
            // is the entry list, and every entry path must lie below home.
            QCOMPARE(listed.at(0).at(0).toString(), expected);
            const auto entries = listed.at(0).at(1).value<QList<VfsEntry>>();
            for (const VfsEntry& e : entries)
                QVERIFY(e.path.startsWith(home + QLatin1Char('/')));
        } else {
            QCOMPARE(failed.count(), 1);
            // The failure text names the expanded path, so "~/tzn-no-such-folder" is reported with
            // the home folder in place of "~".
            QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("No se pudo listar %1: no existe").arg(expected));
        }
    }

    void transfersKeepBytes_data()
    {
        QTest::addColumn<qint64>("size");
        // Sizes cover an empty file, a single byte, one byte past 4 MiB, and a 256 MiB transfer;
        // 240 s is allowed per direction for the largest.
        QTest::newRow("0 B") << qint64(0);
        QTest::newRow("1 B") << qint64(1);
        QTest::newRow("4 MiB + 1") << qint64(4 * 1024 * 1024 + 1);
        QTest::newRow("256 MiB") << qint64(256) * 1024 * 1024;
    }

    void transfersKeepBytes()
    {
        QFETCH(qint64, size);
        TempTree local;
        TempTree remote;
        const QString source = local.path(QStringLiteral("source.bin"));
        QVERIFY(writeRandom(source, size));
        const QString target = remote.path(QStringLiteral("file.bin"));
        const QString back = local.path(QStringLiteral("back.bin"));

        Pair pair(m_server);
        QVERIFY(pair.open(m_server.sshd.port()));
        QSignalSpy upProgress(&pair.transfer, &SftpBackend::uploadProgress);
        QSignalSpy uploaded(&pair.transfer, &SftpBackend::uploadFinished);
        const AnswerPtr up = answer();
        // The upload answers through its callback and also through uploadFinished and
        // uploadProgress, all watched here.
        pair.transfer.upload(source, target, into(up));
        QVERIFY(answered(up, 240000));
        QVERIFY2(up->ok, qPrintable(up->message));
        QCOMPARE(uploaded.count(), 1);
        QCOMPARE(uploaded.at(0).at(0).toString(), target);
        QVERIFY(!upProgress.isEmpty());
        // The last progress report must be (done, total) = (size, size); for the 0 B row that is
        // (0, 0), and at least one report must still come.
        QCOMPARE(upProgress.last().at(0).toLongLong(), size);
        QCOMPARE(upProgress.last().at(1).toLongLong(), size);
        // Only the target is left on the server: no partial file remains beside it once the upload
        // ends.
        QCOMPARE(remote.listing(), QStringList{QStringLiteral("file.bin")});
        // A newly created upload ends with mode 0644, the same mode replacingKeepsModeBits expects
        // for its new-file row.
        QCOMPARE(modeOf(target), 0644);

        QSignalSpy downProgress(&pair.transfer, &SftpBackend::downloadProgress);
        QSignalSpy downloaded(&pair.transfer, &SftpBackend::downloadFinished);
        const AnswerPtr down = answer();
        // Downloads the uploaded file back, so source, remote copy and local copy can all be
        // compared by hash.
        pair.transfer.download(target, back, into(down));
        QVERIFY(answered(down, 240000));
        QVERIFY2(down->ok, qPrintable(down->message));
        QCOMPARE(downloaded.count(), 1);
        QCOMPARE(downloaded.at(0).at(0).toString(), back);
        QCOMPARE(downProgress.last().at(0).toLongLong(), size);
        QCOMPARE(downProgress.last().at(1).toLongLong(), size);

        const QByteArray hash = hashOf(source);
        QCOMPARE(hashOf(target), hash);
        QCOMPARE(hashOf(back), hash);
        // The local folder holds only the source and the downloaded copy, so no partial download
        // was left behind.
        QCOMPARE(local.listing(), (QStringList{QStringLiteral("back.bin"), QStringLiteral("source.bin")}));
    }

    // Names that are not UTF-8 (here Latin-1) keep their bytes through
    // listing, download, upload, rename and delete, on the server and on
    // the local disk.
    void namesKeepTheirBytes()
    {
        TempTree remote;
        TempTree local;
        // Raw byte paths are built from the encoded roots so that the server-side names are
        // exactly the given bytes, written by RawNames without going through QString.
        const QByteArray there = QFile::encodeName(remote.root());
        const QByteArray here = QFile::encodeName(local.root());
        QVERIFY(RawNames::makeFolder(there + "/d\xe9p"));
        QVERIFY(RawNames::writeFile(there + "/d\xe9p/caf\xe9.txt", "latin"));

        Pair pair(m_server);
        QVERIFY(pair.open(m_server.sshd.port()));
        const AnswerPtr top = answer();
        pair.browse.list(remote.root(), listedInto(top));
        QVERIFY(answered(top));
        QVERIFY2(top->ok, qPrintable(top->message));
        QCOMPARE(top->entries.size(), 1);
        const VfsEntry folder = top->entries.first();
        // encodePath must turn the listed QString back into exactly the bytes on disk, so decoding
        // and encoding round-trip a name that is not UTF-8.
        QCOMPARE(FileOps::encodePath(folder.path), there + "/d\xe9p");
        QVERIFY(folder.isDir);
        const AnswerPtr inside = answer();
        pair.browse.list(folder.path, listedInto(inside));
        QVERIFY(answered(inside));
        QCOMPARE(inside->entries.size(), 1);
        const VfsEntry file = inside->entries.first();
        QCOMPARE(FileOps::encodePath(file.name), QByteArray("caf\xe9.txt"));

        const QString nino = folder.path + FileOps::decodePath("/ni\xf1o.txt");
        // The literal is split in two because a hex escape takes every following hex digit, and
        // "a" is one; without the split the escape would swallow it.
        const QString nina = folder.path + FileOps::decodePath("/ni\xf1" "a.txt");
        // Four jobs are queued back to back without waiting in between: the upload reads the file
        // the download writes and the rename needs the upload done, so the test relies on jobs
        // running in the order they were queued.
        const AnswerPtr down = answer(), up = answer(), renamed = answer(), removed = answer();
        pair.transfer.download(file.path, local.root() + QLatin1Char('/') + file.name, into(down));
        pair.transfer.upload(local.root() + QLatin1Char('/') + file.name, nino, into(up));
        pair.transfer.rename(nino, nina, into(renamed));
        // false asks for a file to be removed; failureTexts passes true for a folder.
        pair.transfer.remove(file.path, false, into(removed));
        // Only the last job is waited for; by the ordering above, the three earlier answers have
        // come by then.
        QVERIFY(answered(removed));
        for (const AnswerPtr& a : {down, up, renamed, removed})
            QVERIFY2(a->ok, qPrintable(a->message));
        QCOMPARE(RawNames::read(here + "/caf\xe9.txt"), QByteArray("latin"));
        // The local root holds just the downloaded file, with no partial file beside it.
        QCOMPARE(RawNames::names(here), QList<QByteArray>{"caf\xe9.txt"}); // no part left beside it
        QCOMPARE(RawNames::read(there + "/d\xe9p/ni\xf1" "a.txt"), QByteArray("latin"));
        QVERIFY(!RawNames::exists(there + "/d\xe9p/ni\xf1o.txt"));
        QVERIFY(!RawNames::exists(there + "/d\xe9p/caf\xe9.txt"));
        // The raw-named entries are removed by their bytes at the end of the test.
        RawNames::removeTree(here + "/caf\xe9.txt");
        RawNames::removeTree(there + "/d\xe9p");
    }

    // The upload is frozen half-way by the relay: the data is in the
    // partial file, the target does not exist yet; then it either ends
    // (the partial becomes the target) or is cancelled (the partial goes).
    void partialFileOnlyDuringUpload_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("completes") << false;
        QTest::newRow("cancelled") << true;
    }

    void partialFileOnlyDuringUpload()
    {
        QFETCH(bool, cancel);
        TempTree local;
        TempTree remote;
        const QString source = local.path(QStringLiteral("big.bin"));
        QVERIFY(writeRandom(source, 8 * 1024 * 1024));
        const QString target = remote.path(QStringLiteral("big.bin"));
        // The partial file sits beside the target under the target's name plus ".tzn-parcial".
        const QString partial = target + QStringLiteral(".tzn-parcial");

        // The backend reaches sshd only through this relay, so the test can freeze the traffic
        // part-way.
        TcpRelay relay(m_server.sshd.port());
        QVERIFY(relay.isValid());
        Pair pair(m_server);
        QVERIFY(pair.open(relay.port()));
        // The relay stalls once about 2 MiB have passed, which catches the 8 MiB upload in the
        // middle.
        relay.stallAfter(2 * 1024 * 1024);
        int tag = 0;
        // owner is set only around this one call, so only the upload is tagged with &tag;
        // resetting it to nullptr leaves later jobs unowned.
        pair.transfer.owner = &tag;
        const AnswerPtr up = answer();
        pair.transfer.upload(source, target, into(up));
        pair.transfer.owner = nullptr;
        // Waits, for up to 60 s, until the relay is frozen and the partial file already holds
        // data.
        QVERIFY(TestWait::until([&] { return relay.isStalled() && QFileInfo(partial).size() > 0; }, 60000));
        QVERIFY(!QFileInfo::exists(target));
        // The lane is not ready while the upload is still running.
        QVERIFY(!pair.transfer.isReady());
        // The running upload is cancelled while the relay is frozen, by its owner tag.
        if (cancel)
            pair.transfer.cancelOwned(&tag);
        relay.resume();
        QVERIFY(answered(up));
        if (cancel) {
            QVERIFY(!up->ok);
            QCOMPARE(up->message, QStringLiteral("Cancelado"));
            // After a cancel, neither the target nor the partial file is left in the remote
            // folder.
            QCOMPARE(remote.listing(), QStringList());
        } else {
            QVERIFY2(up->ok, qPrintable(up->message));
            QCOMPARE(remote.listing(), QStringList{QStringLiteral("big.bin")});
            QCOMPARE(hashOf(target), hashOf(source));
        }
        // In both rows the lane is ready again once the upload has answered.
        QVERIFY(pair.transfer.isReady());
    }

    // OpenSSH's server does not rename over a file: every replacement moves
    // the old file aside first and removes it only at the end.
    void replacingKeepsModeBits_data()
    {
        QTest::addColumn<int>("mode"); // -1: no file there before
        QTest::newRow("new file") << -1;
        QTest::newRow("0600") << 0600;
        // Group write is removed by a usual umask, so 0664 can only come out intact if the mode is
        // taken from the old file rather than from how the new one was created.
        QTest::newRow("0664 (beyond the server's umask)") << 0664;
        QTest::newRow("0755") << 0755;
    }

    void replacingKeepsModeBits()
    {
        QFETCH(int, mode);
        TempTree local;
        TempTree remote;
        const QString source = local.file(QStringLiteral("new.txt"), "new contents");
        const QString target = remote.path(QStringLiteral("doc.txt"));
        // For every row but "new file" an old file with the row's mode is put in place first.
        if (mode >= 0) {
            remote.file(QStringLiteral("doc.txt"), "old");
            QVERIFY(setMode(target, mode));
        }

        Pair pair(m_server);
        QVERIFY(pair.open(m_server.sshd.port()));
        const AnswerPtr up = answer();
        pair.transfer.upload(source, target, into(up));
        QVERIFY(answered(up));
        QVERIFY2(up->ok, qPrintable(up->message));
        QCOMPARE(remote.read(QStringLiteral("doc.txt")), QByteArray("new contents"));
        // A new file gets 0644; a replaced one keeps the old file's mode, e.g. 0755 stays
        // executable.
        QCOMPARE(modeOf(target), mode >= 0 ? mode : 0644);
        // Neither the file moved aside nor the partial file is left over after a replacement.
        QCOMPARE(remote.listing(), QStringList{QStringLiteral("doc.txt")});
    }

    void failedSecondRenameKeepsOriginal()
    {
        TempTree local;
        TempTree remote;
        const QString source = local.file(QStringLiteral("new.txt"), "new contents");
        const QString target = remote.file(QStringLiteral("keep.txt"), "original");

        Pair pair(m_server);
        QVERIFY(pair.open(m_server.sshd.port()));
        // The static hook makes the next second rename of a replacement fail; it is switched off
        // again as soon as the answer has come, so later tests replace files normally.
        SftpJobTask::failNextSecondRename = true;
        const AnswerPtr up = answer();
        pair.transfer.upload(source, target, into(up));
        QVERIFY(answered(up));
        SftpJobTask::failNextSecondRename = false;
        QVERIFY(!up->ok);
        const QString partial = target + QStringLiteral(".tzn-parcial");
        // The message names both the target and the partial file that keeps the uploaded data.
        QCOMPARE(up->message, QStringLiteral("No se pudo reemplazar %1: el servidor rechazó la operación "
                                             "Lo subido quedó en %2.")
                                  .arg(target, partial));
        // After the failure the original contents are under the original name, the uploaded
        // contents are in the partial file, and nothing else is in the folder.
        QCOMPARE(remote.read(QStringLiteral("keep.txt")), QByteArray("original"));
        QCOMPARE(remote.read(QStringLiteral("keep.txt.tzn-parcial")), QByteArray("new contents"));
        QCOMPARE(remote.listing(), (QStringList{QStringLiteral("keep.txt"), QStringLiteral("keep.txt.tzn-parcial")}));
    }

    void failureTexts_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("path");  // remote, below the remote root
        QTest::addColumn<QString>("other"); // local file, or the new name
        QTest::addColumn<QString>("expected");
        // "<r>" and "<l>" stand for the remote and local roots and are expanded in the test; the
        // path column is a name relative to the remote root.
        QTest::newRow("list missing") << int(OpList) << "missing" << QString()
                                      << "No se pudo listar <r>/missing: no existe";
        QTest::newRow("download missing") << int(OpDownload) << "missing" << "<l>/got"
                                          << "No se pudo abrir <r>/missing: no existe";
        // "plain" is a local file, so "plain/sub" cannot be created below it.
        QTest::newRow("download into a file") << int(OpDownload) << "file" << "<l>/plain/sub"
                                              << "No se puede escribir: <l>/plain/sub";
        QTest::newRow("upload missing source") << int(OpUpload) << "up" << "<l>/missing"
                                               << "No se puede leer: <l>/missing";
        // "full" is a remote folder holding one file, "inside".
        QTest::newRow("upload onto a folder") << int(OpUpload) << "full" << "<l>/plain"
                                              << "No se pudo reemplazar <r>/full: es una carpeta";
        QTest::newRow("upload into missing folder") << int(OpUpload) << "missing/up" << "<l>/plain"
                                                    << "No se pudo crear <r>/missing/up: no existe";
        // Making a folder that already exists gives the generic refusal, not "ya existe" as a
        // rename onto an existing name does.
        QTest::newRow("make existing folder") << int(OpMkdir) << "full" << QString()
                                              << "No se pudo crear <r>/full: el servidor rechazó la operación";
        QTest::newRow("remove missing file") << int(OpRemoveFile) << "missing" << QString()
                                             << "No se pudo eliminar <r>/missing: no existe";
        QTest::newRow("remove full folder") << int(OpRemoveDir) << "full" << QString()
                                            << "No se pudo eliminar <r>/full: el servidor rechazó la operación";
        // Rename failures onto an existing file or folder name the destination; a missing source
        // is named itself in the last row.
        QTest::newRow("rename onto a file") << int(OpRename) << "file" << "<r>/other"
                                            << "No se pudo renombrar <r>/other: ya existe";
        QTest::newRow("rename onto a folder") << int(OpRename) << "file" << "<r>/full"
                                              << "No se pudo renombrar <r>/full: ya existe";
        QTest::newRow("rename missing") << int(OpRename) << "missing" << "<r>/new"
                                        << "No se pudo renombrar <r>/missing: no existe";
    }

    void failureTexts()
    {
        QFETCH(int, operation);
        QFETCH(QString, path);
        QFETCH(QString, other);
        QFETCH(QString, expected);
        TempTree local;
        // Local root: the file "plain". Remote root: the files "file" and "other" and the folder
        // "full" with "inside".
        local.file(QStringLiteral("plain"), "x");
        TempTree remote;
        remote.file(QStringLiteral("file"), "file");
        remote.file(QStringLiteral("other"), "other");
        remote.file(QStringLiteral("full/inside"), "inside");
        const QStringList localBefore = local.listing();
        const QStringList remoteBefore = remote.listing();
        // Replaces both placeholders in a copy of the text; path is not expanded this way but
        // joined to the remote root by remote.path.
        auto expand = [&](QString text) {
            return text.replace(QStringLiteral("<r>"), remote.root()).replace(QStringLiteral("<l>"), local.root());
        };
        path = remote.path(path);
        other = expand(other);
        expected = expand(expected);

        Pair pair(m_server);
        QVERIFY(pair.open(m_server.sshd.port()));
        // Every operation but listing also reports (false, message) through operationDone, exactly
        // once and with the same text as the callback.
        QSignalSpy done(&pair.browse, &SftpBackend::operationDone);
        const AnswerPtr a = answer();
        switch (operation) {
        case OpList: pair.browse.list(path, listedInto(a)); break;
        case OpDownload: pair.browse.download(path, other, into(a)); break;
        // upload takes the local source first and the remote target second, so "other" comes
        // before path here.
        case OpUpload: pair.browse.upload(other, path, into(a)); break;
        case OpMkdir: pair.browse.mkdir(path, into(a)); break;
        case OpRemoveFile: pair.browse.remove(path, false, into(a)); break;
        case OpRemoveDir: pair.browse.remove(path, true, into(a)); break;
        case OpRename: pair.browse.rename(path, other, into(a)); break;
        }
        QVERIFY(answered(a));
        QVERIFY(!a->ok);
        QCOMPARE(a->message, expected);
        if (operation != OpList) {
            QCOMPARE(done.count(), 1);
            QCOMPARE(done.at(0).at(0).toBool(), false);
            QCOMPARE(done.at(0).at(1).toString(), expected);
        }
        // Nothing was left behind: no partial download, no partial upload.
        QCOMPARE(local.listing(), localBefore);
        // Both trees must match their listings from before the failed call.
        QCOMPARE(remote.listing(), remoteBefore);
    }

    void refusedByPermissions()
    {
        TempTree remote;
        const QString locked = remote.file(QStringLiteral("locked"), "x");
        // chattr +i makes the file immutable so even its owner cannot delete it; where the flag
        // cannot be set, the test is skipped.
        if (!SshTools::run(QStringLiteral("chattr"), {QStringLiteral("+i"), locked}))
            QSKIP("chattr +i is not possible here (needs root and a file system that keeps the flag)");
        Pair pair(m_server);
        // No check may stop the test before the flag is cleared, so results are collected first
        // and verified only after chattr -i has run.
        const bool opened = pair.open(m_server.sshd.port());
        const AnswerPtr a = answer();
        if (opened)
            pair.browse.remove(locked, false, into(a));
        const bool gotAnswer = opened && answered(a);
        SshTools::run(QStringLiteral("chattr"), {QStringLiteral("-i"), locked});
        QVERIFY(gotAnswer);
        // An immutable file is reported as "permiso denegado" with its full path.
        QCOMPARE(a->message, QStringLiteral("No se pudo eliminar %1: permiso denegado").arg(locked));
    }

    // A connection broken through the relay while a job waits on the
    // server: listings and downloads run once more on a new connection,
    // a second loss fails them, and an upload fails at once.
    void lossRetriesOnce_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("losses");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("listing, one loss") << int(OpList) << 1 << true;
        QTest::newRow("download, one loss") << int(OpDownload) << 1 << true;
        QTest::newRow("download, two losses") << int(OpDownload) << 2 << false;
        QTest::newRow("upload, one loss") << int(OpUpload) << 1 << false;
    }

    void lossRetriesOnce()
    {
        QFETCH(int, operation);
        QFETCH(int, losses);
        QFETCH(bool, succeeds);
        TempTree local;
        TempTree remote;
        const QString source = local.path(QStringLiteral("up.bin"));
        // 8 MiB in each direction, so a stall after 1 MiB catches either transfer part-way.
        QVERIFY(writeRandom(source, 8 * 1024 * 1024));
        const QString remoteFile = remote.path(QStringLiteral("down.bin"));
        QVERIFY(writeRandom(remoteFile, 8 * 1024 * 1024));
        const QString got = local.path(QStringLiteral("got.bin"));

        TcpRelay relay(m_server.sshd.port());
        QVERIFY(relay.isValid());
        Pair pair(m_server);
        QVERIFY(pair.open(relay.port()));
        // The spy is made after the first open, so it counts only the reopenings that follow a
        // loss.
        QSignalSpy opened(&pair.session, &SshSession::opened);
        QSignalSpy disconnected(&pair.transfer, &SftpBackend::disconnected);
        const AnswerPtr warmUp = answer();
        // A first listing brings the lane up, so the first stall below catches the tested job
        // itself rather than the setting up of the lane.
        pair.transfer.list(remote.root(), listedInto(warmUp)); // the lane is ready
        QVERIFY(answered(warmUp));

        // Each attempt is frozen on its way (the next one as soon as the
        // session is open again) and then cut.
        int armsLeft = losses - 1;
        connect(&pair.session, &SshSession::opened, &pair.session, [&] {
            if (armsLeft > 0) {
                --armsLeft;
                relay.stallAfter(1024 * 1024);
            }
        });
        // A listing is frozen at once (after 0 bytes); a transfer after 1 MiB.
        relay.stallAfter(operation == OpList ? 0 : 1024 * 1024);
        const AnswerPtr a = answer();
        switch (operation) {
        case OpList: pair.transfer.list(remote.root(), listedInto(a)); break;
        case OpDownload: pair.transfer.download(remoteFile, got, into(a)); break;
        default: pair.transfer.upload(source, remote.path(QStringLiteral("up.bin")), into(a)); break;
        }
        for (int loss = 1; loss <= losses; ++loss) {
            // Loss number n waits for n - 1 reopenings and a frozen relay; drop then cuts the
            // connection and resume lets the traffic of the next connection pass.
            QVERIFY(TestWait::until([&] { return opened.count() >= loss - 1 && relay.isStalled(); }, 60000));
            relay.drop();
            relay.resume();
        }
        QVERIFY(answered(a));
        QCOMPARE(a->ok, succeeds);
        // At least one disconnected signal must have come from the transfer backend.
        QVERIFY(disconnected.count() >= 1);
        if (succeeds) {
            QCOMPARE(a->message, QString());
            if (operation == OpDownload)
                QCOMPARE(hashOf(got), hashOf(remoteFile));
            else
                QCOMPARE(a->entries.size(), 1);
        } else {
            QVERIFY2(a->message.startsWith(QStringLiteral("Se perdió la conexión")), qPrintable(a->message));
            // A failed download leaves no file at its target, and the local root holds only the
            // upload source.
            QVERIFY(!QFileInfo::exists(got));
            QCOMPARE(local.listing(), QStringList{QStringLiteral("up.bin")});
            // Nothing could be sent after the loss: the partial upload stays.
            if (operation == OpUpload)
                QCOMPARE(remote.listing(),
                         (QStringList{QStringLiteral("down.bin"), QStringLiteral("up.bin.tzn-parcial")}));
        }
    }

    void cancelOwnedKeepsOthersInOrder()
    {
        // The pair is not opened yet, so every job queued below waits for the session.
        Pair pair(m_server);
        TempTree remote;
        int mine = 0;
        int theirs = 0;
        QStringList order;
        // Each callback appends "name:ok:message", with ok written as 0 or 1.
        auto record = [&order](const QString& name) {
            return [&order, name](bool ok, const QString& message) {
                order << QStringLiteral("%1:%2:%3").arg(name).arg(ok).arg(message);
            };
        };
        // Queued before the session opens: all of them wait.
        pair.transfer.owner = &mine;
        // Owners in queue order: m1 mine, t1 theirs, m2 mine, n1 none.
        pair.transfer.mkdir(remote.path(QStringLiteral("m1")), record(QStringLiteral("m1")));
        pair.transfer.owner = &theirs;
        pair.transfer.mkdir(remote.path(QStringLiteral("t1")), record(QStringLiteral("t1")));
        pair.transfer.owner = &mine;
        pair.transfer.mkdir(remote.path(QStringLiteral("m2")), record(QStringLiteral("m2")));
        pair.transfer.owner = nullptr;
        pair.transfer.mkdir(remote.path(QStringLiteral("n1")), record(QStringLiteral("n1")));

        // cancelOwned(nullptr) cancels nothing, not even the unowned n1.
        pair.transfer.cancelOwned(nullptr);
        QVERIFY(order.isEmpty());
        pair.transfer.cancelOwned(&mine);
        // Both of my jobs are answered at once, inside the call, in their queue order, before any
        // session exists.
        QCOMPARE(order, (QStringList{QStringLiteral("m1:0:Cancelado"), QStringLiteral("m2:0:Cancelado")}));

        QVERIFY(pair.open(m_server.sshd.port()));
        // Once open, the two remaining jobs run in their queue order, t1 then n1, each with ok 1
        // and an empty message.
        QVERIFY(TestWait::until([&] { return order.size() == 4; }, 60000));
        QCOMPARE(order.mid(2), (QStringList{QStringLiteral("t1:1:"), QStringLiteral("n1:1:")}));
        // Listings mark folders with a trailing "/"; m1 and m2 were never made.
        QCOMPARE(remote.listing(), (QStringList{QStringLiteral("n1/"), QStringLiteral("t1/")}));
    }

    void cancelPendingLetsRunningJobEnd()
    {
        TempTree local;
        TempTree remote;
        const QString remoteFile = remote.path(QStringLiteral("down.bin"));
        QVERIFY(writeRandom(remoteFile, 8 * 1024 * 1024));
        TcpRelay relay(m_server.sshd.port());
        QVERIFY(relay.isValid());
        Pair pair(m_server);
        QVERIFY(pair.open(relay.port()));
        const AnswerPtr warmUp = answer();
        pair.transfer.list(remote.root(), listedInto(warmUp));
        QVERIFY(answered(warmUp));

        // The download is frozen after 1 MiB, so it is still running while the two jobs below wait
        // behind it.
        relay.stallAfter(1024 * 1024);
        const AnswerPtr down = answer();
        pair.transfer.download(remoteFile, local.path(QStringLiteral("got.bin")), into(down));
        const AnswerPtr waiting1 = answer();
        const AnswerPtr waiting2 = answer();
        pair.transfer.list(remote.root(), listedInto(waiting1));
        pair.transfer.mkdir(remote.path(QStringLiteral("x")), into(waiting2));
        QVERIFY(TestWait::until([&] { return relay.isStalled(); }, 60000));
        // cancelPending answers both waiting jobs at once, inside the call, and leaves the running
        // download without an answer.
        pair.transfer.cancelPending();
        QCOMPARE(waiting1->calls, 1);
        QCOMPARE(waiting1->message, QStringLiteral("Cancelado"));
        QCOMPARE(waiting2->calls, 1);
        QCOMPARE(waiting2->message, QStringLiteral("Cancelado"));
        QCOMPARE(down->calls, 0);
        relay.resume();
        QVERIFY(answered(down));
        QVERIFY2(down->ok, qPrintable(down->message));
        // The cancelled mkdir never ran: "x" does not exist.
        QCOMPARE(remote.listing(), QStringList{QStringLiteral("down.bin")});
    }

    // Giving up: the running and the waiting jobs end with "Cancelado",
    // no signal comes for them, and the running job's late result is
    // dropped.
    void disconnectEndsJobsAsCancelled()
    {
        TempTree local;
        TempTree remote;
        const QString remoteFile = remote.path(QStringLiteral("down.bin"));
        QVERIFY(writeRandom(remoteFile, 8 * 1024 * 1024));
        TcpRelay relay(m_server.sshd.port());
        QVERIFY(relay.isValid());
        Pair pair(m_server);
        QVERIFY(pair.open(relay.port()));
        const AnswerPtr warmUp = answer();
        pair.transfer.list(remote.root(), listedInto(warmUp));
        QVERIFY(answered(warmUp));

        relay.stallAfter(1024 * 1024);
        const AnswerPtr running = answer();
        const AnswerPtr waiting = answer();
        pair.transfer.download(remoteFile, local.path(QStringLiteral("got.bin")), into(running));
        pair.transfer.mkdir(remote.path(QStringLiteral("x")), into(waiting));
        QVERIFY(TestWait::until([&] { return relay.isStalled(); }, 60000));
        // The spies start only after the relay is frozen, so they count just what follows the
        // giving up.
        QSignalSpy done(&pair.transfer, &SftpBackend::operationDone);
        QSignalSpy finished(&pair.transfer, &SftpBackend::downloadFinished);
        QSignalSpy errors(&pair.transfer, &SftpBackend::errorOccurred);
        // Both callbacks are answered with "Cancelado" inside the call, the running download as
        // well as the waiting mkdir.
        pair.transfer.disconnectFromHost();
        QCOMPARE(running->calls, 1);
        QCOMPARE(running->message, QStringLiteral("Cancelado"));
        QCOMPARE(waiting->calls, 1);
        QCOMPARE(waiting->message, QStringLiteral("Cancelado"));
        // Lets the abandoned task's traffic flow again so that task can end.
        relay.resume();
        // A later job on the same lane runs after the abandoned task has
        // ended and its result has been dropped.
        const AnswerPtr later = answer();
        // A job asked for after giving up is still accepted on the same lane and must succeed.
        pair.transfer.list(remote.root(), listedInto(later));
        QVERIFY(answered(later));
        QVERIFY2(later->ok, qPrintable(later->message));
        // The abandoned download leaves nothing on the local disk, neither a target nor a partial
        // file.
        QCOMPARE(local.listing(), QStringList());
        QCOMPARE(running->calls, 1);
        // No signal of any of the three kinds came for either job.
        QCOMPARE(done.count() + finished.count() + errors.count(), 0);
        // The waiting mkdir never ran.
        QCOMPARE(remote.listing(), QStringList{QStringLiteral("down.bin")});
    }

    // The standalone form owns its session: jobs asked for before
    // connectToHost run once the lane is ready, the host-key question comes
    // through the backend, and of two listDir requests only the later one
    // is answered.
    void standaloneRunsEarlyJobs()
    {
        TempTree remote;
        remote.file(QStringLiteral("a/one"), "1");
        remote.file(QStringLiteral("b/two"), "2");
        // A client folder of its own, so that the server is not known yet.
        TempTree client;
        // Only the key pair is copied, with no record of known hosts, so the server's key must be
        // confirmed.
        const QString sshDir = client.dir(QStringLiteral("ssh"));
        for (const QString& name : {QStringLiteral("id_ed25519"), QStringLiteral("id_ed25519.pub")})
            QVERIFY(QFile::copy(m_server.clientDir + QLatin1Char('/') + name, sshDir + QLatin1Char('/') + name));
        SftpBackend backend;
        backend.setSshDirectory(sshDir);
        QSignalSpy question(&backend, &SftpBackend::hostKeyConfirmationNeeded);
        // Accepts the key from inside the signal, which the spy above still counts.
        connect(&backend, &SftpBackend::hostKeyConfirmationNeeded, &backend, [&backend] { backend.acceptHostKey(); });
        QSignalSpy connected(&backend, &SftpBackend::connected);
        QSignalSpy listed(&backend, &SftpBackend::entriesReady);
        QCOMPARE(backend.scheme(), QStringLiteral("sftp"));
        QVERIFY(!backend.isReady());
        // Two listDir calls before any connection; only the later one is answered, with folder b.
        backend.listDir(remote.path(QStringLiteral("a")));
        backend.listDir(remote.path(QStringLiteral("b")));
        const AnswerPtr made = answer();
        backend.mkdir(remote.path(QStringLiteral("c")), into(made));
        // Nothing runs before this call: the backend is not ready until its own session is open.
        backend.connectToHost(QStringLiteral("127.0.0.1"), m_server.sshd.port(), currentUser(), QString());
        // The mkdir was queued after both listDir calls, so once it answers, the listing has
        // already come.
        QVERIFY(answered(made));
        QVERIFY2(made->ok, qPrintable(made->message));
        QCOMPARE(question.count(), 1);
        QCOMPARE(connected.count(), 1);
        QCOMPARE(listed.count(), 1);
        QCOMPARE(listed.at(0).at(0).toString(), remote.path(QStringLiteral("b")));
        QVERIFY(QFileInfo(remote.path(QStringLiteral("c"))).isDir());
        QVERIFY(backend.isReady());
    }

    // A server without the SFTP subsystem: the lane fails, and so does
    // every later job on the connection that stays open, instead of
    // waiting for ever.
    void laneFailureFailsLaterJobs()
    {
        // A second server of its own, started with its SFTP subsystem switched off.
        Server plain;
        SshdServer::Options options;
        options.sftp = false;
        QVERIFY2(plain.start(options), qPrintable(plain.sshd.error()));
        Pair pair(plain);
        QSignalSpy errors(&pair.browse, &SftpBackend::errorOccurred);
        const AnswerPtr first = answer();
        // Queued before the session opens, so it fails when the lane fails to come up.
        pair.browse.mkdir(QStringLiteral("/tmp/x"), into(first));
        QVERIFY(pair.open(plain.sshd.port()));
        QVERIFY(answered(first));
        QVERIFY2(first->message.startsWith(QStringLiteral("El servidor no ofrece SFTP")), qPrintable(first->message));
        // The lane failure is also reported once through errorOccurred.
        QCOMPARE(errors.count(), 1);

        const AnswerPtr later = answer();
        pair.browse.list(QStringLiteral("/"), listedInto(later));
        // Even on a lane that has already failed, the answer never comes from inside the call.
        QCOMPARE(later->calls, 0);
        QVERIFY(answered(later, 20000));
        QCOMPARE(later->message, first->message);
        // The SSH session itself stays open; only the SFTP lane failed.
        QCOMPARE(pair.session.state(), SshSession::Open);
    }

private:
    // The sshd shared by every test; only laneFailureFailsLaterJobs starts another.
    Server m_server;
};

TZN_TEST_CORE_MAIN(TestSftpBackend)
#include "tst_sftpbackend.moc"
