/*
 * Exercises LocalBackend and FolderWatch against real trees on disk, and each test builds its own
 * with TempTree, so no state carries from one test to the next. LocalBackend is driven through its
 * signals. A QSignalSpy is attached before listDir and read right after it returns, which works
 * only because the listing is emitted before the call returns. The checks cover the order and
 * fields of a listing, and lookup of single names through the static entries. They also cover the
 * change sets a watch hands out, and empty, missing and unreadable folders. Finally they check
 * what copy, move, remove, download and rename do when the target exists or lies on another file
 * system.
 */
#include "fs/folderwatch.h"
#include "fs/localbackend.h"

#include "temptree.h"
#include "testenv.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class TestLocalBackend : public QObject {
    Q_OBJECT
private:
    // Returns the entries of the first entriesReady seen while listDir runs, without waiting. It
    // therefore relies on the signal being emitted synchronously. When listDir reports an error
    // instead, it returns an empty list, which a caller cannot tell apart from an empty folder.
    static QList<VfsEntry> list(LocalBackend& b, const QString& path)
    {
        QSignalSpy ready(&b, &VfsBackend::entriesReady);
        b.listDir(path);
        // Argument 0 of the signal is the listed path and argument 1 the entries.
        return ready.isEmpty() ? QList<VfsEntry>() : ready.first().at(1).value<QList<VfsEntry>>();
    }

private Q_SLOTS:
    // A local backend needs no connecting step: it reports ready as soon as it is built.
    void schemeAndReady()
    {
        LocalBackend b;
        QCOMPARE(b.scheme(), QStringLiteral("local"));
        QVERIFY(b.isReady());
    }

    void listingFieldsAndOrder()
    {
        TempTree t;
        // Fixed epoch seconds, so the modification time read back can be compared exactly.
        const QDateTime when = QDateTime::fromSecsSinceEpoch(1600000000);
        t.file(QStringLiteral("a"), "12345", when);
        t.file(QStringLiteral("B"), "x");
        t.file(QStringLiteral(".hidden"), "h");
        t.dir(QStringLiteral("b"));
        t.link(QStringLiteral("lnk"), t.path(QStringLiteral("a")));
        t.link(QStringLiteral("dangling"), t.path(QStringLiteral("nowhere")));
        // A named pipe is a special file that the listing must drop; mkfifo fails if the name
        // exists, so it needs a fresh tree.
        QVERIFY(::mkfifo(QFile::encodeName(t.path(QStringLiteral("fifo"))).constData(), 0600) == 0);

        LocalBackend b;
        QSignalSpy ready(&b, &VfsBackend::entriesReady);
        QSignalSpy error(&b, &VfsBackend::errorOccurred);
        b.listDir(t.root());
        QCOMPARE(ready.size(), 1); // emitted before listDir returned
        QCOMPARE(error.size(), 0);
        QCOMPARE(ready.first().at(0).toString(), t.root());
        const auto entries = ready.first().at(1).value<QList<VfsEntry>>();
        QStringList names;
        for (const VfsEntry& e : entries)
            names << e.name;
        // Folders first; then case-sensitive order; hidden listed; special
        // files and dangling links left out.
        QCOMPARE(names, (QStringList{"b", ".hidden", "B", "a", "lnk"}));
        // The order works out as the folder "b" first, then the rest by code point: "." (0x2E),
        // "B" (0x42), "a" (0x61), "l". That puts "a" at index 3, while "dangling" and "fifo" are
        // absent.
        const VfsEntry& a = entries.at(3);
        QCOMPARE(a.path, t.path(QStringLiteral("a")));
        QCOMPARE(a.size, 5);
        QVERIFY(!a.isDir && !a.isSymLink);
        QCOMPARE(a.modified, when);
        // Local entries carry no permission text.
        QVERIFY(a.permissions.isEmpty());
        QVERIFY(entries.at(0).isDir);
        // The link keeps its isSymLink flag yet reports the target's size, the 5 bytes of "12345",
        // so the size comes from following the link.
        QVERIFY(entries.at(4).isSymLink);
        QCOMPARE(entries.at(4).size, 5);
    }

    // Entries looked at one by one follow the listing's rules, in the
    // order asked; names that are gone or not listed give nothing.
    void entriesByName()
    {
        TempTree t;
        t.file(QStringLiteral("a"), "12345", QDateTime::fromSecsSinceEpoch(1600000000));
        t.dir(QStringLiteral("b"));
        t.link(QStringLiteral("lnk"), t.path(QStringLiteral("a")));
        t.link(QStringLiteral("dangling"), t.path(QStringLiteral("nowhere")));
        QVERIFY(::mkfifo(QFile::encodeName(t.path(QStringLiteral("fifo"))).constData(), 0600) == 0);
        LocalBackend b;
        // The directory listing is the reference that each per-name result must match field by
        // field.
        const QList<VfsEntry> listed = list(b, t.root());
        // The asked names mix kept entries with ones that must give nothing: a missing name, the
        // pipe, the dangling link, "..", a name with a slash and an empty name. The result keeps
        // the asked order "lnk", "a", "b", not the listing's folders-first order.
        const QList<VfsEntry> found = LocalBackend::entries(
            t.root(), {"lnk", "gone", "fifo", "dangling", "a", "b", "..", "b/x", ""});
        QStringList names;
        for (const VfsEntry& e : found) {
            names << e.name;
            const auto same = std::find_if(listed.cbegin(), listed.cend(),
                                           [&e](const VfsEntry& l) { return l.name == e.name; });
            QVERIFY(same != listed.cend());
            QCOMPARE(e.path, same->path);
            QCOMPARE(e.size, same->size);
            QCOMPARE(e.modified, same->modified);
            QCOMPARE(e.isDir, same->isDir);
            QCOMPARE(e.isSymLink, same->isSymLink);
        }
        QCOMPARE(names, (QStringList{"lnk", "a", "b"}));
        // A folder that does not exist gives an empty list; entries is static, so no error signal
        // is involved.
        QVERIFY(LocalBackend::entries(t.path(QStringLiteral("missing")), {"a"}).isEmpty());
    }

    // The watch names what changed in its folder, once each however often
    // it changed, and nothing below its subfolders; it tells when the names
    // are not known: the folder itself removed or renamed, or not watchable.
    void folderWatchNamesChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("everything");
        // "new" is created and then appended to, two changes that must come back as one name.
        QTest::newRow("created") << "create" << QStringList{"new"} << false;
        QTest::newRow("removed") << "remove" << QStringList{"old"} << false;
        // A rename inside the folder reports both the old and the new name.
        QTest::newRow("renamed") << "rename" << QStringList{"old", "renamed"} << false;
        QTest::newRow("moved in from elsewhere") << "movein" << QStringList{"arrived"} << false;
        QTest::newRow("attributes") << "chmod" << QStringList{"old"} << false;
        QTest::newRow("written and closed") << "write" << QStringList{"old"} << false;
        // A file made inside "w/sub" changes only the subfolder, so the watch reports no name.
        QTest::newRow("inside a subfolder") << "deep" << QStringList{} << false;
        // When the watched folder itself goes, the names are not known and the everything flag is
        // set instead.
        QTest::newRow("folder removed") << "rmdir" << QStringList{} << true;
        QTest::newRow("folder renamed") << "mvdir" << QStringList{} << true;
    }

    void folderWatchNamesChanges()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, names);
        QFETCH(bool, everything);
        TempTree t;
        const QString folder = t.dir(QStringLiteral("w"));
        t.file(QStringLiteral("w/old"), "old");
        t.dir(QStringLiteral("w/sub"));
        t.file(QStringLiteral("elsewhere"), "e");
        FolderWatch watch;
        QSignalSpy changed(&watch, &FolderWatch::changed);
        // setPath must succeed on an existing folder, and path() must give back the same string.
        QVERIFY(watch.setPath(folder));
        QCOMPARE(watch.path(), folder);

        if (change == QLatin1String("create")) {
            t.file(QStringLiteral("w/new"), "1");
            QFile f(t.path(QStringLiteral("w/new")));
            QVERIFY(f.open(QIODevice::Append) && f.write("2") == 1);
        } else if (change == QLatin1String("remove")) {
            QVERIFY(QFile::remove(t.path(QStringLiteral("w/old"))));
        } else if (change == QLatin1String("rename")) {
            QVERIFY(QFile::rename(t.path(QStringLiteral("w/old")), t.path(QStringLiteral("w/renamed"))));
        } else if (change == QLatin1String("movein")) {
            QVERIFY(QFile::rename(t.path(QStringLiteral("elsewhere")), t.path(QStringLiteral("w/arrived"))));
        } else if (change == QLatin1String("chmod")) {
            QVERIFY(::chmod(QFile::encodeName(t.path(QStringLiteral("w/old"))).constData(), 0600) == 0);
        } else if (change == QLatin1String("write")) {
            QFile f(t.path(QStringLiteral("w/old")));
            QVERIFY(f.open(QIODevice::Append) && f.write("more") == 4);
        } else if (change == QLatin1String("deep")) {
            t.file(QStringLiteral("w/sub/deeper"), "d");
        } else if (change == QLatin1String("rmdir")) {
            QVERIFY(QDir(folder).removeRecursively());
        } else {
            // The remaining case, "mvdir", renames the watched folder itself out of the tree.
            QVERIFY(QFile::rename(folder, t.path(QStringLiteral("moved"))));
        }
        // The kernel queues the events within the calls above.
        bool all = false;
        // takeChanges hands back a set, so the names are copied to a list and sorted to compare
        // with the sorted expected list.
        QStringList seen = QStringList(watch.takeChanges(&all).values());
        seen.sort();
        QCOMPARE(all, everything);
        // After the folder is removed or renamed, only the flag is checked, not the set's
        // contents.
        if (!everything)
            QCOMPARE(seen, names);
        // Taken once: nothing more until the next change.
        QVERIFY(watch.takeChanges(&all).isEmpty());
        QVERIFY(!all);
        // The follow-up change needs a folder still being watched, so it is skipped when the
        // folder is gone. It is also skipped for "deep", which reports nothing.
        if (change != QLatin1String("deep") && !everything) {
            t.file(QStringLiteral("w/later"), "l");
            // This change comes after the queue was emptied, so the test waits up to 20 seconds in
            // the event loop for the changed signal before taking it.
            QVERIFY(changed.wait(20000));
            QCOMPARE(watch.takeChanges(&all), QSet<QString>{QStringLiteral("later")});
        }
    }

    void emptyMissingAndUnreadable()
    {
        TempTree t;
        LocalBackend b;
        // An empty folder still emits entriesReady, with an empty list.
        QVERIFY(list(b, t.dir(QStringLiteral("empty"))).isEmpty());

        QSignalSpy ready(&b, &VfsBackend::entriesReady);
        QSignalSpy error(&b, &VfsBackend::errorOccurred);
        const QString missing = t.path(QStringLiteral("no/such"));
        b.listDir(missing);
        // A missing folder emits only errorOccurred, with a message that ends in the path asked
        // for.
        QCOMPARE(ready.size(), 0);
        QCOMPARE(error.size(), 1);
        QCOMPARE(error.first().at(0).toString(), QStringLiteral("Directorio no encontrado: %1").arg(missing));

        // A folder that exists but cannot be read lists as empty, without an
        // error. Root reads every folder, so the listing then runs in a child
        // process that has dropped to the unprivileged "nobody".
        QTemporaryDir shared(QStringLiteral("/tmp/tzn-locked-XXXXXX"));
        // The folder is made under /tmp so that the child, once unprivileged, can still reach it.
        QVERIFY(shared.isValid());
        // The owner gets full access while group and others may only pass through. This lets the
        // child reach "locked" without being able to list the shared folder.
        QFile::setPermissions(shared.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                 | QFileDevice::ExeGroup | QFileDevice::ExeOther);
        const QString locked = shared.path() + QStringLiteral("/locked");
        QVERIFY(QDir().mkdir(locked));
        QFile inside(locked + QStringLiteral("/inside"));
        QVERIFY(inside.open(QIODevice::WriteOnly));
        inside.close();
        // As root, "locked" keeps full access for its owner but grants nothing to anyone else, so
        // the child, running as another user, cannot read it. As a normal user, the owner loses
        // read permission, so the same user in the child cannot list it.
        QFile::setPermissions(locked, TestEnv::isRoot() ? QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                        : QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The group is dropped before the user, since after setuid the process can no longer
            // change its group. Exit status 9 marks a failed drop and fails the check in the
            // parent.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(9);
            LocalBackend child;
            // Exit codes: 0 empty list, 1 error reported, 2 entries listed, 3 as set here.
            int outcome = 3; // nothing reported
            QObject::connect(&child, &VfsBackend::entriesReady,
                             [&](const QString&, const QList<VfsEntry>& e) { outcome = e.isEmpty() ? 0 : 2; });
            QObject::connect(&child, &VfsBackend::errorOccurred, [&](const QString&) { outcome = 1; });
            // _exit leaves the forked copy without running the parent's Qt and QTest teardown. The
            // status already carries the outcome because listDir emits before it returns.
            child.listDir(locked);
            ::_exit(outcome);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Read access is given back before the checks, so QTemporaryDir can remove the tree even
        // when a check below fails and returns early.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0); // entriesReady with an empty list, no error
    }

    void copyMoveRemove()
    {
        TempTree t;
        LocalBackend b;
        t.file(QStringLiteral("src/one"), "1");
        t.file(QStringLiteral("src/sub/two"), "2");
        t.dir(QStringLiteral("real"));
        t.file(QStringLiteral("real/keep"), "k");
        t.link(QStringLiteral("src/dirlink"), t.path(QStringLiteral("real")));

        // A single file never overwrites.
        t.file(QStringLiteral("existing"), "old");
        // Copying a single file onto an existing name fails and leaves the old bytes in place.
        QVERIFY(!b.copyTo(t.path(QStringLiteral("src/one")), t.path(QStringLiteral("existing"))));
        QCOMPARE(t.read(QStringLiteral("existing")), QByteArray("old"));

        // A merge copies what is new and fails on what exists.
        t.file(QStringLiteral("dst/one"), "other");
        // The folder copy returns false because "dst/one" exists, yet "src/sub/two" is still
        // copied into "dst/sub".
        QVERIFY(!b.copyTo(t.path(QStringLiteral("src")), t.path(QStringLiteral("dst"))));
        QCOMPARE(t.read(QStringLiteral("dst/one")), QByteArray("other"));
        QCOMPARE(t.read(QStringLiteral("dst/sub/two")), QByteArray("2"));

        // Making a folder that already exists counts as success.
        QVERIFY(b.mkdir(t.path(QStringLiteral("dst"))));
        QVERIFY(b.moveTo(t.path(QStringLiteral("src/sub")), t.path(QStringLiteral("moved"))));
        QVERIFY(!QFileInfo::exists(t.path(QStringLiteral("src/sub"))));
        QCOMPARE(t.read(QStringLiteral("moved/two")), QByteArray("2"));

        // Removing a link to a folder removes the link only.
        QVERIFY(b.remove(t.path(QStringLiteral("src/dirlink"))));
        QCOMPARE(t.read(QStringLiteral("real/keep")), QByteArray("k"));
        // "src" still holds "one" here, so remove deletes a non-empty folder.
        QVERIFY(b.remove(t.path(QStringLiteral("src"))));
        QVERIFY(!QFileInfo::exists(t.path(QStringLiteral("src"))));

        QSignalSpy done(&b, &VfsBackend::transferFinished);
        // download between local paths reports through transferFinished before returning. Argument
        // 1 is the success flag, false because the target exists.
        b.download(t.path(QStringLiteral("moved/two")), t.path(QStringLiteral("existing")));
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().at(1).toBool(), false);
        // rename fails as well when the target name is taken.
        QVERIFY(!b.rename(t.path(QStringLiteral("moved/two")), t.path(QStringLiteral("existing"))));
    }

    void moveAcrossFileSystems()
    {
        struct stat a, b;
        // rename(2) cannot cross devices, so moveTo must carry the tree itself when /dev/shm has a
        // different st_dev from the temporary folder. Otherwise the case cannot arise, and the
        // test is skipped.
        if (::stat("/dev/shm", &a) != 0 || ::stat(QFile::encodeName(QDir::tempPath()).constData(), &b) != 0
            || a.st_dev == b.st_dev)
            QSKIP("/dev/shm and the temporary folder share one file system here");
        // The source tree is rooted in /dev/shm and the target in the default temporary folder.
        TempTree src(QStringLiteral("/dev/shm"));
        TempTree dst;
        src.file(QStringLiteral("tree/f"), "data");
        LocalBackend backend;
        QVERIFY(backend.moveTo(src.path(QStringLiteral("tree")), dst.path(QStringLiteral("tree"))));
        QVERIFY(!QFileInfo::exists(src.path(QStringLiteral("tree"))));
        QCOMPARE(dst.read(QStringLiteral("tree/f")), QByteArray("data"));
    }
};

TZN_TEST_CORE_MAIN(TestLocalBackend)
#include "tst_localbackend.moc"
