#include "fs/localbackend.h"

#include "temptree.h"
#include "testenv.h"

#include <QSignalSpy>
#include <QTest>

#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class TestLocalBackend : public QObject {
    Q_OBJECT
private:
    static QList<VfsEntry> list(LocalBackend& b, const QString& path)
    {
        QSignalSpy ready(&b, &VfsBackend::entriesReady);
        b.listDir(path);
        return ready.isEmpty() ? QList<VfsEntry>() : ready.first().at(1).value<QList<VfsEntry>>();
    }

private Q_SLOTS:
    void schemeAndReady()
    {
        LocalBackend b;
        QCOMPARE(b.scheme(), QStringLiteral("local"));
        QVERIFY(b.isReady());
    }

    void listingFieldsAndOrder()
    {
        TempTree t;
        const QDateTime when = QDateTime::fromSecsSinceEpoch(1600000000);
        t.file(QStringLiteral("a"), "12345", when);
        t.file(QStringLiteral("B"), "x");
        t.file(QStringLiteral(".hidden"), "h");
        t.dir(QStringLiteral("b"));
        t.link(QStringLiteral("lnk"), t.path(QStringLiteral("a")));
        t.link(QStringLiteral("dangling"), t.path(QStringLiteral("nowhere")));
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
        const VfsEntry& a = entries.at(3);
        QCOMPARE(a.path, t.path(QStringLiteral("a")));
        QCOMPARE(a.size, 5);
        QVERIFY(!a.isDir && !a.isSymLink);
        QCOMPARE(a.modified, when);
        QVERIFY(a.permissions.isEmpty());
        QVERIFY(entries.at(0).isDir);
        QVERIFY(entries.at(4).isSymLink);
        QCOMPARE(entries.at(4).size, 5);
    }

    void emptyMissingAndUnreadable()
    {
        TempTree t;
        LocalBackend b;
        QVERIFY(list(b, t.dir(QStringLiteral("empty"))).isEmpty());

        QSignalSpy ready(&b, &VfsBackend::entriesReady);
        QSignalSpy error(&b, &VfsBackend::errorOccurred);
        const QString missing = t.path(QStringLiteral("no/such"));
        b.listDir(missing);
        QCOMPARE(ready.size(), 0);
        QCOMPARE(error.size(), 1);
        QCOMPARE(error.first().at(0).toString(), QStringLiteral("Directorio no encontrado: %1").arg(missing));

        // A folder that exists but cannot be read lists as empty, without an
        // error. Root reads every folder, so the listing then runs in a child
        // process that has dropped to the unprivileged "nobody".
        QTemporaryDir shared(QStringLiteral("/tmp/tzn-locked-XXXXXX"));
        QVERIFY(shared.isValid());
        QFile::setPermissions(shared.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                 | QFileDevice::ExeGroup | QFileDevice::ExeOther);
        const QString locked = shared.path() + QStringLiteral("/locked");
        QVERIFY(QDir().mkdir(locked));
        QFile inside(locked + QStringLiteral("/inside"));
        QVERIFY(inside.open(QIODevice::WriteOnly));
        inside.close();
        QFile::setPermissions(locked, TestEnv::isRoot() ? QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                        : QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(9);
            LocalBackend child;
            int outcome = 3; // nothing reported
            QObject::connect(&child, &VfsBackend::entriesReady,
                             [&](const QString&, const QList<VfsEntry>& e) { outcome = e.isEmpty() ? 0 : 2; });
            QObject::connect(&child, &VfsBackend::errorOccurred, [&](const QString&) { outcome = 1; });
            child.listDir(locked);
            ::_exit(outcome);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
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
        QVERIFY(!b.copyTo(t.path(QStringLiteral("src/one")), t.path(QStringLiteral("existing"))));
        QCOMPARE(t.read(QStringLiteral("existing")), QByteArray("old"));

        // A merge copies what is new and fails on what exists.
        t.file(QStringLiteral("dst/one"), "other");
        QVERIFY(!b.copyTo(t.path(QStringLiteral("src")), t.path(QStringLiteral("dst"))));
        QCOMPARE(t.read(QStringLiteral("dst/one")), QByteArray("other"));
        QCOMPARE(t.read(QStringLiteral("dst/sub/two")), QByteArray("2"));

        QVERIFY(b.mkdir(t.path(QStringLiteral("dst"))));
        QVERIFY(b.moveTo(t.path(QStringLiteral("src/sub")), t.path(QStringLiteral("moved"))));
        QVERIFY(!QFileInfo::exists(t.path(QStringLiteral("src/sub"))));
        QCOMPARE(t.read(QStringLiteral("moved/two")), QByteArray("2"));

        // Removing a link to a folder removes the link only.
        QVERIFY(b.remove(t.path(QStringLiteral("src/dirlink"))));
        QCOMPARE(t.read(QStringLiteral("real/keep")), QByteArray("k"));
        QVERIFY(b.remove(t.path(QStringLiteral("src"))));
        QVERIFY(!QFileInfo::exists(t.path(QStringLiteral("src"))));

        QSignalSpy done(&b, &VfsBackend::transferFinished);
        b.download(t.path(QStringLiteral("moved/two")), t.path(QStringLiteral("existing")));
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().at(1).toBool(), false);
        QVERIFY(!b.rename(t.path(QStringLiteral("moved/two")), t.path(QStringLiteral("existing"))));
    }

    void moveAcrossFileSystems()
    {
        struct stat a, b;
        if (::stat("/dev/shm", &a) != 0 || ::stat(QFile::encodeName(QDir::tempPath()).constData(), &b) != 0
            || a.st_dev == b.st_dev)
            QSKIP("/dev/shm and the temporary folder share one file system here");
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
