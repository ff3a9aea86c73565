// DiskUsage::scan on real trees, checked against what `find -xdev` reports
// for the same tree in the same test (inode, link count, blocks, size,
// date). As root the test runs in a mount namespace of its own, so that a
// tmpfs and a bind mount of a folder inside itself can be made and vanish
// with the process, and the scan and find run as "nobody" so that a folder
// can be unreadable.

#include "diskusage/duscanner.h"

#include "temptree.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using DiskUsage::Node;

namespace {

// Sentinel for "no date": the smallest qint64, so the first std::max with any real date replaces
// it. lines() prints it as "none".
constexpr qint64 kNoDate = std::numeric_limits<qint64>::min();
// Used as both the uid and the gid when dropping root, in scanAsUser and in the setpriv call for
// find.
constexpr uid_t kNobody = 65534;

// One folder's numbers, keyed by its path relative to the scanned root.
struct Folder {
    // Byte and item totals cover everything below the folder, not the folder's own entry. children
    // counts only direct subfolders.
    qint64 onDisk = 0;
    qint64 logical = 0;
    qint64 items = 0;
    // Milliseconds since the epoch of the newest entry, or kNoDate.
    qint64 newest = kNoDate;
    bool incomplete = false;
    int children = 0;
};

// Common shape that both the scanner's result and find's output are reduced to, so the two can be
// compared field by field.
struct Outcome {
    QMap<QString, Folder> folders;
    QMap<QString, int> unreadable; // relative path -> errno
    // -1 means no progress report arrived.
    qint64 lastItems = -1;         // last progress report
    qint64 lastBytes = -1;
    bool cancelled = false;
    // Starts true; any pair of adjacent children whose second is larger on disk clears it. Equal
    // sizes are allowed.
    bool sorted = true; // every folder's children largest first
};

// Gives one text line per folder, in QMap key order, so a failing QCOMPARE shows which folder
// differs. The root's empty key prints as ".".
QStringList lines(const QMap<QString, Folder>& folders)
{
    QStringList out;
    for (auto it = folders.cbegin(); it != folders.cend(); ++it) {
        const Folder& f = it.value();
        out << QStringLiteral("%1 disk=%2 logical=%3 items=%4 newest=%5 incomplete=%6 children=%7")
                   .arg(it.key().isEmpty() ? QStringLiteral(".") : it.key())
                   .arg(f.onDisk)
                   .arg(f.logical)
                   .arg(f.items)
                   .arg(f.newest == kNoDate ? QStringLiteral("none") : QString::number(f.newest))
                   .arg(f.incomplete)
                   .arg(f.children);
    }
    return out;
}

QString relativeTo(const QString& root, const QString& path)
{
    // Returns a null QString for the root itself, which is the key of the top folder. For root
    // "/tmp/x" and path "/tmp/x/a/b", mid(7) gives "a/b". For root "/", no separator is skipped
    // twice.
    return path == root ? QString() : path.mid(root.size() + (root.endsWith(QLatin1Char('/')) ? 0 : 1));
}

// Walks the tree depth first, recording each node under its relative path. It also checks that
// children are ordered by size on disk and that every child points back to its parent. A failing
// QCOMPARE returns only from this call, but the test still records the failure.
void collect(const Node* node, const QString& root, Outcome& out)
{
    Folder f;
    f.onDisk = node->sizeOnDisk;
    f.logical = node->logicalSize;
    f.items = node->items;
    f.newest = node->newest.isValid() ? node->newest.toMSecsSinceEpoch() : kNoDate;
    f.incomplete = node->incomplete;
    f.children = int(node->children.size());
    out.folders.insert(relativeTo(root, node->path()), f);
    for (std::size_t i = 0; i < node->children.size(); ++i) {
        if (i > 0 && node->children[i - 1]->sizeOnDisk < node->children[i]->sizeOnDisk)
            out.sorted = false;
        QCOMPARE(node->children[i]->parent, node);
        collect(node->children[i].get(), root, out);
    }
}

Outcome outcomeOf(const QString& path, const std::atomic<bool>* cancel = nullptr)
{
    Outcome out;
    // The progress callback keeps only the latest values, which should be the final report.
    DiskUsage::Result r = DiskUsage::scan(path, cancel, [&](qint64 items, qint64 bytes) {
        out.lastItems = items;
        out.lastBytes = bytes;
    });
    // The root's name is the base for relative keys; the unlistable test shows it equals the
    // cleaned scan path.
    const QString root = r.root->name;
    collect(r.root.get(), root, out);
    for (const auto& u : r.unreadable)
        out.unreadable.insert(relativeTo(root, u.path), u.reason);
    out.cancelled = r.cancelled;
    // If the listed unreadable entries disagree with the reported count, a marker key is added so
    // the comparison with find's outcome fails.
    if (qint64(r.unreadable.size()) != r.unreadableCount)
        out.unreadable.insert(QStringLiteral("<count differs>"), 0);
    return out;
}

QByteArray serialize(const Outcome& o)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    // Field order here must match deserialize exactly. The folder count is written first so the
    // reader knows how many records follow.
    s << o.lastItems << o.lastBytes << o.cancelled << o.sorted << o.unreadable << qint32(o.folders.size());
    for (auto it = o.folders.cbegin(); it != o.folders.cend(); ++it)
        s << it.key() << it->onDisk << it->logical << it->items << it->newest << it->incomplete << qint32(it->children);
    return out;
}

Outcome deserialize(const QByteArray& data)
{
    Outcome o;
    QDataStream s(data);
    // Starts at 0, so no folder records are read if the stream never supplies a count.
    qint32 n = 0;
    s >> o.lastItems >> o.lastBytes >> o.cancelled >> o.sorted >> o.unreadable >> n;
    for (qint32 i = 0; i < n; ++i) {
        QString key;
        Folder f;
        qint32 children = 0;
        s >> key >> f.onDisk >> f.logical >> f.items >> f.newest >> f.incomplete >> children;
        f.children = children;
        o.folders.insert(key, f);
    }
    return o;
}

// Scans as "nobody" in a child process when running as root, so that
// folder permissions hold; in this process otherwise.
Outcome scanAsUser(const QString& path)
{
    // Without root the user cannot be switched, and the permission bits already apply to this
    // process.
    if (!TestEnv::isRoot())
        return outcomeOf(path);
    int fds[2];
    // On failure an empty Outcome comes back, and its comparison with find's outcome fails.
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // setgroups and setgid must come before setuid, because once the uid is dropped the
        // process may no longer change its groups. The distinct exit codes tell the failures apart
        // in the warning.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(9);
        // The child uses _exit throughout, so the forked copy of the test process runs no atexit
        // handlers or stdio flushes.
        const QByteArray data = serialize(outcomeOf(path));
        const char* p = data.constData();
        qint64 left = data.size();
        // write may accept only part of the buffer, so the loop advances until every byte is sent.
        while (left > 0) {
            const ssize_t n = ::write(fds[1], p, size_t(left));
            if (n <= 0)
                ::_exit(8);
            p += n;
            left -= n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    // The parent closed its write end above, so read returns 0 once the child exits. The pipe is
    // drained before waitpid so that a result larger than the pipe buffer cannot block the child
    // forever.
    QByteArray data;
    char buf[65536];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0)
        data.append(buf, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A failed child only warns; whatever was received, possibly nothing, is deserialized and then
    // fails the comparisons.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        qWarning("scanning child failed with status %d", status);
    return deserialize(data);
}

// Turns a "%T@" value into milliseconds from its first three fraction digits, padded with zeros
// when shorter: "12.3456789012" gives 12 * 1000 + 345 = 12345, and "12.5" gives 12500. With no
// dot, left(-1) keeps the whole text and the milliseconds are 0.
qint64 findDate(const QByteArray& text)
{
    // "%T@": seconds, a dot and a fraction of ten digits.
    const int dot = text.indexOf('.');
    const qint64 secs = text.left(dot).toLongLong();
    const qint64 ms = dot < 0 ? 0 : text.mid(dot + 1, 3).leftJustified(3, '0').toLongLong();
    return secs * 1000 + ms;
}

// What the scan must find, worked out from `find -xdev` run as the same
// user: links add nothing, nor do folders on another device or folders that
// are one of their own ancestors; a file with several links counts its
// size at the first name met; folders find could not read are incomplete.
Outcome expectFromFind(const QString& root)
{
    QProcess find;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The C locale keeps find's error messages in the English form that the stderr parsing below
    // matches.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    find.setProcessEnvironment(env);
    // Fields: device, inode, link count, type, 512-byte blocks, size, mtime and path. Records end
    // in NUL, so names with spaces or newlines survive.
    QStringList args{root, QStringLiteral("-xdev"), QStringLiteral("-printf"), QStringLiteral("%D %i %n %y %b %s %T@ %p\\0")};
    if (TestEnv::isRoot()) {
        args.prepend(QStringLiteral("find"));
        // setpriv runs find as "nobody" with no supplementary groups, the same identity scanAsUser
        // switches to.
        args = QStringList{QStringLiteral("--reuid=%1").arg(kNobody), QStringLiteral("--regid=%1").arg(kNobody),
                           QStringLiteral("--clear-groups")} + args;
        find.start(QStringLiteral("setpriv"), args);
    } else {
        find.start(QStringLiteral("find"), args);
    }
    find.waitForFinished(60000);

    // id is "device:inode" and serves loop detection. parent is the absolute path of the parent
    // folder, null for the root, which ends every ancestor walk.
    struct Dir {
        QByteArray id;
        QString parent;
    };
    Outcome out;
    QHash<QString, Dir> dirs; // included folders by absolute path
    // "device:inode" of files whose size has already been added.
    QSet<QByteArray> counted;
    QByteArray rootDevice;
    const QList<QByteArray> records = find.readAllStandardOutput().split('\0');
    for (const QByteArray& record : records) {
        if (record.isEmpty())
            continue;
        const QList<QByteArray> f = record.split(' ');
        const QByteArray device = f[0], id = f[0] + ':' + f[1], type = f[3];
        const qint64 links = f[2].toLongLong(), blocks = f[4].toLongLong(), size = f[5].toLongLong();
        const qint64 date = findDate(f[6]);
        // The path is taken as everything after the first seven fields and their seven separating
        // spaces, so spaces inside the path are kept.
        const QString path = QString::fromUtf8(record.mid(f[0].size() + f[1].size() + f[2].size() + f[3].size()
                                                          + f[4].size() + f[5].size() + f[6].size() + 7));
        // The root record starts a folder with zero items, dated by the root's own mtime.
        if (path == root) {
            rootDevice = device;
            dirs.insert(path, Dir{id, QString()});
            Folder folder;
            folder.newest = date;
            out.folders.insert(QString(), folder);
            continue;
        }
        const QString parent = QFileInfo(path).path();
        // Entries under an excluded folder (another device or a loop) have no included parent and
        // are skipped. Symbolic links are skipped entirely, so they do not even count as items.
        if (!dirs.contains(parent) || type == "l")
            continue;
        // Applies the update to the parent and to each ancestor up to the root, following
        // Dir.parent until it is null.
        const auto forAncestors = [&](const std::function<void(Folder&)>& apply) {
            for (QString p = parent; !p.isNull(); p = dirs.value(p).parent)
                apply(out.folders[relativeTo(root, p)]);
        };
        if (type == "d") {
            bool loop = false;
            // A folder whose device:inode matches any ancestor's is a way back up, as in the bind
            // mount of loop inside itself.
            for (QString p = parent; !p.isNull(); p = dirs.value(p).parent)
                loop = loop || dirs.value(p).id == id;
            // find -xdev still prints the mount point itself, so it is dropped here. Its contents
            // are dropped in turn, because their parent is never in dirs.
            if (device != rootDevice || loop)
                continue;
            dirs.insert(path, Dir{id, parent});
            Folder folder;
            folder.newest = date;
            out.folders.insert(relativeTo(root, path), folder);
            out.folders[relativeTo(root, parent)].children++;
            // A folder counts as one item and can move dates, but its own blocks add no bytes.
            forAncestors([&](Folder& a) {
                a.items++;
                a.newest = std::max(a.newest, date);
            });
            continue;
        }
        // A later name of a hard-linked file with content counts only as an item. Empty
        // multi-linked files skip this branch, adding items and dates each time but no bytes.
        if (size > 0 && links > 1 && counted.contains(id)) {
            forAncestors([](Folder& a) { a.items++; });
            continue;
        }
        counted.insert(id);
        forAncestors([&](Folder& a) {
            a.items++;
            // A zero-size file adds no bytes on disk even if blocks are reported. For the sparse
            // file, size is 8 MiB while blocks cover only the written data.
            a.onDisk += size > 0 ? blocks * 512 : 0;
            a.logical += size;
            a.newest = std::max(a.newest, date);
        });
    }
    const QList<QByteArray> errors = find.readAllStandardError().split('\n');
    for (const QByteArray& line : errors) {
        if (!line.endsWith("': Permission denied"))
            continue;
        // Lines look like "find: '<path>': Permission denied". The path starts after the first
        // quote, and chopped(20) removes the 20-character "': Permission denied" suffix.
        const QString path = QString::fromUtf8(line.mid(line.indexOf('\'') + 1).chopped(20));
        const QString rel = relativeTo(root, path);
        out.unreadable.insert(rel, EACCES);
        // operator[] creates the folder's entry if it was not printed, so an unreadable folder
        // still appears as incomplete.
        out.folders[rel].incomplete = true;
    }
    // The scanner's final progress report must equal the root's item and on-disk totals.
    const Folder& top = out.folders.value(QString());
    out.lastItems = top.items;
    out.lastBytes = top.onDisk;
    return out;
}

bool run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // True only when the program finishes within 30 seconds, exits normally and returns 0.
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Mounts made by a test, undone (innermost first) when it ends.
struct Mounts {
    // Mount points in the order they were made; the destructor unmounts them in reverse and
    // ignores failures.
    QStringList points;
    ~Mounts()
    {
        for (auto it = points.crbegin(); it != points.crend(); ++it)
            run(QStringLiteral("umount"), {*it});
    }
};

// Makes a sparse file: ftruncate sets the full size, then only dataBytes are written at offset 0,
// leaving the rest a hole. A failing QVERIFY returns from this helper only.
void writeAt(const QString& path, qint64 size, qint64 dataBytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QVERIFY(::ftruncate(fd, size) == 0);
    const QByteArray data(int(dataBytes), 'x');
    QCOMPARE(::pwrite(fd, data.constData(), size_t(data.size()), 0), ssize_t(data.size()));
    ::close(fd);
}

} // namespace

class TestScan : public QObject {
    Q_OBJECT

    bool m_ownNamespace = false;
    // Reason the namespace is missing, printed when the mount cases are left out.
    QString m_noNamespace;

private slots:
    void initTestCase()
    {
        if (!TestEnv::isRoot()) {
            m_noNamespace = QStringLiteral("mounting needs root");
            return;
        }
        // A mount namespace of this process alone: its mounts vanish with it.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            m_noNamespace = QStringLiteral("no mount namespace: %1").arg(QString::fromLocal8Bit(::strerror(errno)));
            return;
        }
        m_ownNamespace = true;
    }

    // Everything at once: hard links within and across folders, sparse and
    // empty files, links to files and folders, a FIFO, a hidden file, an
    // unreadable folder, another file system and a folder bound inside
    // itself. Sizes, items, dates and unreadable folders must be what find
    // reports.
    void matchesFind()
    {
        // Under /tmp with mode 0755, so "nobody" can traverse to the tree.
        QTemporaryDir holder(QStringLiteral("/tmp/tzn-du-XXXXXX")); // reachable by "nobody"
        QVERIFY(holder.isValid());
        QVERIFY(QFile::setPermissions(holder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                         | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                         | QFileDevice::ReadOther | QFileDevice::ExeOther));
        const QString root = holder.path();
        TempTree t(root);
        const QString r = t.root();
        QFile::setPermissions(r, QFile::permissions(root));

        t.file(QStringLiteral("a/small"), "x", QDateTime::currentDateTime().addDays(-3));
        t.file(QStringLiteral("a/b/c/deep"), QByteArray(9000, 'd'));
        t.file(QStringLiteral("a/empty"));
        t.file(QStringLiteral(".hidden/conf"), QByteArray(5000, 'h'));
        // 8 MiB long with only 4096 bytes written.
        writeAt(t.path(QStringLiteral("a/sparse")), 8 << 20, 4096);
        t.file(QStringLiteral("h/orig"), QByteArray(20000, 'o'));
        QCOMPARE(::link(QFile::encodeName(t.path(QStringLiteral("h/orig"))).constData(),
                        QFile::encodeName(t.path(QStringLiteral("h/same"))).constData()), 0);
        t.dir(QStringLiteral("z/other"));
        // A third name of h/orig in another folder. The checks on z/other near the end rely on h
        // being met before z/other/again.
        QCOMPARE(::link(QFile::encodeName(t.path(QStringLiteral("h/orig"))).constData(),
                        QFile::encodeName(t.path(QStringLiteral("z/other/again"))).constData()), 0);
        t.link(QStringLiteral("a/tofile"), t.path(QStringLiteral("h/orig")));
        t.link(QStringLiteral("a/todir"), t.path(QStringLiteral("h")));
        t.link(QStringLiteral("a/dangling"), t.path(QStringLiteral("nowhere")));
        QCOMPARE(::mkfifo(QFile::encodeName(t.path(QStringLiteral("a/fifo"))).constData(), 0644), 0);
        t.file(QStringLiteral("locked/inside/secret"), QByteArray(7000, 's'));
        // As root, 0700 on a root-owned folder shuts out "nobody"; otherwise no permissions at all
        // shut out the owner.
        QVERIFY(QFile::setPermissions(t.path(QStringLiteral("locked")), TestEnv::isRoot() ? QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                                                         : QFileDevice::Permissions()));

        Mounts mounts;
        if (m_ownNamespace) {
            t.dir(QStringLiteral("mnt"));
            // Mounts a 4 MiB tmpfs so that mnt is on another device.
            QVERIFY(run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                  QStringLiteral("size=4m"), QStringLiteral("tzn-test"), t.path(QStringLiteral("mnt"))}));
            mounts.points << t.path(QStringLiteral("mnt"));
            t.file(QStringLiteral("mnt/elsewhere"), QByteArray(100000, 'e'));
            t.file(QStringLiteral("loop/payload"), QByteArray(3000, 'p'));
            t.dir(QStringLiteral("loop/in/back"));
            // Binds loop onto its own descendant loop/in/back, which creates a folder that is one
            // of its own ancestors.
            QVERIFY(run(QStringLiteral("mount"), {QStringLiteral("--bind"), t.path(QStringLiteral("loop")),
                                                  t.path(QStringLiteral("loop/in/back"))}));
            mounts.points << t.path(QStringLiteral("loop/in/back"));
        } else {
            qInfo("other file system and self bind mount left out: %s", qPrintable(m_noNamespace));
        }

        // Both runs happen while locked is still unreadable.
        const Outcome got = scanAsUser(r);
        const Outcome want = expectFromFind(r);
        // Restores access so the temporary tree can be removed.
        QFile::setPermissions(t.path(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QCOMPARE(lines(got.folders), lines(want.folders));
        QCOMPARE(got.unreadable, want.unreadable);
        // Exactly one folder, locked, is unreadable; its contents are not reachable at all.
        QCOMPARE(got.unreadable.keys(), QStringList{QStringLiteral("locked")});
        QVERIFY(got.sorted);
        QVERIFY(!got.cancelled);
        QCOMPARE(got.lastItems, want.lastItems);
        QCOMPARE(got.lastBytes, want.lastBytes);
        // The links, the tmpfs and the way back up have no folder of their own.
        QVERIFY(!got.folders.contains(QStringLiteral("a/todir")));
        QVERIFY(!got.folders.contains(QStringLiteral("mnt")));
        QVERIFY(!got.folders.contains(QStringLiteral("loop/in/back")));
        // The sparse file counts its one block, the hard-linked one once.
        QVERIFY(got.folders.value(QStringLiteral("a")).logical > (8 << 20));
        QVERIFY(got.folders.value(QStringLiteral("a")).onDisk < (1 << 20));
        QCOMPARE(got.folders.value(QStringLiteral("z/other")).onDisk, 0);
        QCOMPARE(got.folders.value(QStringLiteral("z/other")).items, 1);
    }

    void unlistable_data()
    {
        // An empty relative path scans the fresh tree itself, which is an empty folder.
        QTest::addColumn<QString>("relative"); // below a fresh tree; "" = the tree
        QTest::addColumn<bool>("makeFile");
        QTest::addColumn<int>("reason");        // 0 = listed

        QTest::newRow("missing path") << QStringLiteral("gone") << false << ENOENT;
        QTest::newRow("a file") << QStringLiteral("plain") << true << ENOTDIR;
        QTest::newRow("empty folder") << QString() << false << 0;
    }

    void unlistable()
    {
        QFETCH(QString, relative);
        QFETCH(bool, makeFile);
        QFETCH(int, reason);
        TempTree t;
        if (makeFile)
            t.file(relative, "data");
        const QString path = t.path(relative);
        qint64 reports = 0, lastItems = -1;
        DiskUsage::Result r = DiskUsage::scan(path, nullptr, [&](qint64 items, qint64) {
            ++reports;
            lastItems = items;
        });
        QVERIFY(r.root);
        // Even when nothing can be listed, a root node exists and is named by the cleaned path.
        QCOMPARE(r.root->name, QDir::cleanPath(path));
        QCOMPARE(r.root->children.size(), std::size_t(0));
        QCOMPARE(r.root->items, 0);
        QCOMPARE(r.root->incomplete, reason != 0);
        QCOMPARE(r.unreadableCount, reason != 0 ? 1 : 0);
        if (reason != 0) {
            QCOMPARE(r.unreadable.front().path, QDir::cleanPath(path));
            QCOMPARE(r.unreadable.front().reason, reason);
        } else {
            // An empty folder's newest date is its own modification time.
            QCOMPARE(r.root->newest, QFileInfo(path).lastModified());
        }
        QCOMPARE(reports, 1); // the final report, even for nothing
        QCOMPARE(lastItems, 0);
    }

    // A scan cancelled at an exact entry keeps consistent sums: every folder
    // holds at least what its subfolders hold, the totals are those of the
    // last report, and nothing after the cancel is counted.
    void cancelKeepsConsistentSums()
    {
        TempTree t;
        // 12 folders, each holding a folder s with 40 files, give the root 12 * (1 + 1 + 40) = 504
        // items, well above the stop point of 200.
        for (int d = 0; d < 12; ++d)
            for (int f = 0; f < 40; ++f)
                t.file(QStringLiteral("d%1/s/f%2").arg(d).arg(f), QByteArray(100 * (f + 1), 'c'));
        const Outcome full = outcomeOf(t.root());
        const qint64 total = full.folders.value(QString()).items;

        std::atomic<bool> cancel{false};
        constexpr qint64 kStopAt = 200;
        // The hook receives the running item count, so the cancel flag is set exactly when the
        // 200th entry is counted.
        DiskUsage::Testing::setEntryHook([&](qint64 items) {
            if (items == kStopAt)
                cancel.store(true);
        });
        const Outcome part = outcomeOf(t.root(), &cancel);
        // Clears the hook so later scans are not cancelled.
        DiskUsage::Testing::setEntryHook({});

        QVERIFY(part.cancelled);
        QVERIFY(part.sorted);
        QCOMPARE(part.lastItems, kStopAt);
        QCOMPARE(part.folders.value(QString()).items, kStopAt);
        QCOMPARE(part.folders.value(QString()).onDisk, part.lastBytes);
        QVERIFY(kStopAt < total);
        // Sums over what was measured.
        for (auto it = part.folders.cbegin(); it != part.folders.cend(); ++it) {
            qint64 disk = 0, logical = 0, items = 0;
            int children = 0;
            for (auto c = part.folders.cbegin(); c != part.folders.cend(); ++c) {
                // Parent key: "d3/s" gives "d3", and "d3" gives the empty root key.
                const QString parent = c.key().contains(QLatin1Char('/')) ? c.key().section(QLatin1Char('/'), 0, -2) : QString();
                if (c.key().isEmpty() || parent != it.key())
                    continue;
                disk += c->onDisk;
                logical += c->logical;
                // The +1 counts the subfolder itself as an item of its parent.
                items += c->items + 1;
                ++children;
            }
            QCOMPARE(it->children, children);
            // At least, because a folder also holds files of its own beside its subfolders.
            QVERIFY2(it->onDisk >= disk && it->logical >= logical && it->items >= items, qPrintable(it.key()));
            const Folder whole = full.folders.value(it.key());
            // A partial scan never holds more than the full scan found for the same folder.
            QVERIFY2(it->onDisk <= whole.onDisk && it->items <= whole.items, qPrintable(it.key()));
        }
    }
};

TZN_TEST_CORE_MAIN(TestScan)
#include "tst_scan.moc"
