// The window-free file engine on real temporary trees: path tests, copy,
// move (also across two file systems), cancel, replace with restore, undo
// from a result, and permission changes.
#include "fs/fileops.h"
#include "fs/pendingfile.h"

#include "temptree.h"
#include "testenv.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace FileOps;

namespace {

// Uses lstat, so a link reports its own mode and not its target's. The mask 07777 keeps the
// permission bits plus setuid, setgid and sticky. Returns -1 when the path cannot be examined, so
// a missing item never compares equal to a real mode.
int modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Makes a named pipe with mode 0600, before the umask. The copy engine treats it as something that
// is not an ordinary file. Returns false on any mkfifo failure, such as a name already in use.
bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// stat follows links, and st_dev identifies the file system that holds the item. The move tests
// compare two of these values to tell a rename from a copy across file systems. dev_t(-1) marks a
// failure, so two failing paths would compare equal.
dev_t deviceOf(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_dev : dev_t(-1);
}

// Allocates mib MiB without filling it, then sets only the first byte of each 4096-byte page to
// that page's index, truncated to char. For example, byte 8192 holds 2. Comparisons read the copy
// against the source file, never against this buffer.
QByteArray bigData(int mib)
{
    QByteArray data(mib * 1024 * 1024, Qt::Uninitialized);
    for (int i = 0; i < data.size(); i += 4096)
        data[i] = char(i / 4096);
    return data;
}

// A FAT file system in an image, loop-mounted for the life of the object
// (root only; FAT has no unnamed files, so copies onto it take hidden part
// names). `error` tells why it could not be mounted.
struct FatMount {
    // The "mnt" folder is created in the tree before any check, so `path` is valid even when
    // mounting fails. Each failure sets `error` and returns with `mounted` still false. mkfs.vfat
    // -C writes a new image of `kib` KiB.
    explicit FatMount(TempTree& t, int kib)
        : path(t.dir(QStringLiteral("mnt")))
    {
        // Checked first, so a run without root skips before any external tool is started.
        if (::geteuid() != 0) {
            error = QStringLiteral("mounting a FAT image needs root");
            return;
        }
        const QString image = t.path(QStringLiteral("fat.img"));
        QProcess mkfs;
        mkfs.start(QStringLiteral("mkfs.vfat"), {QStringLiteral("-C"), image, QString::number(kib)});
        // A 60-second timeout and a nonzero exit status both count as failure.
        if (!mkfs.waitForFinished(60000) || mkfs.exitCode() != 0) {
            error = QStringLiteral("mkfs.vfat could not make an image (dosfstools)");
            return;
        }
        QProcess mount;
        mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("vfat"), QStringLiteral("-o"),
                                              QStringLiteral("loop"), image, path});
        if (!mount.waitForFinished(60000) || mount.exitCode() != 0) {
            // The trimmed standard error of mount goes into the message that the tests pass to
            // QSKIP.
            error = QStringLiteral("the system refused to mount a FAT image: ")
                + QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
            return;
        }
        // Set only after both commands succeed, so the destructor unmounts only what this object
        // mounted.
        mounted = true;
    }
    // Runs umount without checking its result. Declare this object after the TempTree that holds
    // the image, so the unmount happens before that tree is removed.
    ~FatMount()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {path});
    }
    // The mount folder; copies onto FAT are written beneath it.
    QString path;
    QString error;
    bool mounted = false;
};

// Every file below `folder`, hidden ones included.
QStringList filesIn(const QString& folder)
{
    // Returns bare names and leaves out folders. Hidden and System are both set so that part
    // files, whose names begin with a dot, are listed.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Sets the context's cancel flag from the copy loop itself once the first
// chunk is written, so the cancel lands in the middle of a file however
// fast the copy runs; cleared again at the end of the scope.
struct CancelAfterFirstChunk {
    // The chunk hook is process-wide and captures `ctx` by reference, so this guard must not
    // outlive the context. The done and size arguments are ignored; every chunk after the first
    // just stores true again.
    explicit CancelAfterFirstChunk(OpContext& ctx)
    {
        setChunkHook([&ctx](qint64, qint64) { ctx.cancel.store(true); });
    }
    // Clearing the hook here keeps later runs in the same process free of it. The tests end the
    // scope before checking results.
    ~CancelAfterFirstChunk() { setChunkHook(nullptr); }
};

} // namespace

// Qt Test runs each private slot as a test; a slot ending in `_data` supplies the rows for the
// slot of the same name.
class TestFileOps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the names already present, the name asked for, whether it is a folder, and
    // the expected result. For example, "informe.pdf" with "(2)" taken yields "(3)". The number
    // goes before the last extension, or before two extensions when the one before it is "tar" in
    // any letter case. A folder and a name with only a leading dot get the number at the end.
    void uniqueName_data()
    {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isDir");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain file") << QStringList{"foto.jpg"} << "foto.jpg" << false << "foto (2).jpg";
        QTest::newRow("number 2 taken") << QStringList{"informe.pdf", "informe (2).pdf"} << "informe.pdf" << false
                                        << "informe (3).pdf";
        QTest::newRow("double archive extension") << QStringList{} << "copia.tar.gz" << false << "copia (2).tar.gz";
        QTest::newRow("archive extension in capitals") << QStringList{} << "archivo.TAR.GZ" << false
                                                       << "archivo (2).TAR.GZ";
        QTest::newRow("tar alone") << QStringList{} << "a.tar" << false << "a (2).tar";
        QTest::newRow("tar in the middle") << QStringList{} << "x.tar.gz.part" << false << "x.tar.gz (2).part";
        QTest::newRow("folder with a dot") << QStringList{} << "mis.cosas" << true << "mis.cosas (2)";
        QTest::newRow("leading dot only") << QStringList{} << ".bashrc" << false << ".bashrc (2)";
        QTest::newRow("no dot") << QStringList{} << "LEEME" << false << "LEEME (2)";
        // The "%1" must survive unchanged, so the name is never used as a format string.
        QTest::newRow("percent and digits kept") << QStringList{} << "50%1 off.txt" << false << "50%1 off (2).txt";
        // The "@" prefix makes this entry a dangling link. A name held only by such a link still
        // counts as taken, so the result skips to (3).
        QTest::newRow("dangling link takes a name") << QStringList{"@foto (2).jpg"} << "foto.jpg" << false
                                                    << "foto (3).jpg";
    }

    // Builds the taken names in a fresh tree: "@" entries become links to a missing "nowhere", and
    // the rest become files holding "x". The expected value is a bare name, not a full path.
    void uniqueName()
    {
        QFETCH(QStringList, taken);
        QFETCH(QString, name);
        QFETCH(bool, isDir);
        QFETCH(QString, expected);
        TempTree t;
        for (const QString& n : taken) {
            if (n.startsWith(QLatin1Char('@')))
                t.link(n.mid(1), t.path(QStringLiteral("nowhere")));
            else
                t.file(n, "x");
        }
        QCOMPARE(FileOps::uniqueName(t.root(), name, isDir), expected);
    }

    // isSameFile compares with case-sensitive names, ignores "." components, sees a hard link and
    // a followed symbolic link as the same file, and is false for a missing path. exists does not
    // follow links, so a dangling link counts.
    void pathTests()
    {
        TempTree t;
        const QString a = t.file(QStringLiteral("A.txt"), "upper");
        const QString lower = t.file(QStringLiteral("a.txt"), "lower");
        QVERIFY(!isSameFile(a, lower)); // names are case-sensitive here
        QVERIFY(isSameFile(a, t.root() + QStringLiteral("/./A.txt")));
        // link(2) gives "hard" the same inode as A.txt.
        QVERIFY(::link(QFile::encodeName(a).constData(), QFile::encodeName(t.path("hard")).constData()) == 0);
        QVERIFY(isSameFile(a, t.path(QStringLiteral("hard"))));
        QVERIFY(isSameFile(t.link(QStringLiteral("soft"), a), a));
        QVERIFY(!isSameFile(t.path(QStringLiteral("missing")), a));

        QVERIFY(exists(t.link(QStringLiteral("dangling"), t.path(QStringLiteral("nowhere")))));
        QVERIFY(!exists(t.path(QStringLiteral("nowhere"))));

        // isInside counts a folder as inside itself and compares whole components: "/datos2" is
        // not inside "/datos", while everything is inside "/".
        QVERIFY(isInside(QStringLiteral("/datos"), QStringLiteral("/datos")));
        QVERIFY(!isInside(QStringLiteral("/datos2/x"), QStringLiteral("/datos")));
        QVERIFY(isInside(QStringLiteral("/datos/x"), QStringLiteral("/datos")));
        QVERIFY(isInside(QStringLiteral("/x"), QStringLiteral("/")));

        QVERIFY(isMountPoint(QStringLiteral("/")));
        QVERIFY(!isMountPoint(a));
        // Expects the temporary root not to be a mount point of its own.
        QVERIFY(!isMountPoint(t.root()));

        t.file(QStringLiteral("big/sub/f"), QByteArray(1000, 'x'));
        t.file(QStringLiteral("big/.hidden"), QByteArray(24, 'x'));
        // 1000 + 24 bytes = 1024. The hidden file counts, and folders add nothing.
        QCOMPARE(totalSize(t.path(QStringLiteral("big"))), qint64(1024));
        // A link to a folder is not followed, so its size is 0.
        QCOMPARE(totalSize(t.link(QStringLiteral("biglink"), t.path(QStringLiteral("big")))), qint64(0));
        // The double slash, the "big/../big" detour and the trailing slash all fold away.
        QCOMPARE(cleanAbsolute(t.root() + QStringLiteral("//big/../big/sub/")), t.path(QStringLiteral("big/sub")));
    }

    // The source holds a timed file, a hidden file, an empty folder, a relative link, a dangling
    // link and explicit modes. Each of these must survive the copy exactly.
    void copyTree()
    {
        TempTree t;
        const QDateTime when = QDateTime::fromSecsSinceEpoch(1500000000);
        t.file(QStringLiteral("src/a.txt"), "alpha", when);
        t.file(QStringLiteral("src/sub/.hidden"), "h");
        t.dir(QStringLiteral("src/empty"));
        t.link(QStringLiteral("src/rel"), QStringLiteral("a.txt"));
        t.link(QStringLiteral("src/dangling"), QStringLiteral("../nowhere"));
        ::chmod(QFile::encodeName(t.path("src/empty")).constData(), 0750);
        ::chmod(QFile::encodeName(t.path("src/a.txt")).constData(), 0640);

        OpContext ctx;
        QStringList errors;
        // Passing a context makes the copy count progress in ctx.done.
        QVERIFY(copyRecursively(t.path(QStringLiteral("src")), t.path(QStringLiteral("dst")), errors, &ctx));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(t.listing(QStringLiteral("dst")), t.listing(QStringLiteral("src")));
        QCOMPARE(t.read(QStringLiteral("dst/a.txt")), QByteArray("alpha"));
        QCOMPARE(QFileInfo(t.path("dst/a.txt")).lastModified(), when);
        QCOMPARE(modeOf(t.path("dst/a.txt")), 0640);
        QCOMPARE(modeOf(t.path("dst/empty")), 0750);
        // The relative target is kept as written, so the copied link resolves to the copy in dst
        // and not back into src.
        QCOMPARE(QFile::symLinkTarget(t.path("dst/rel")), t.path("dst/a.txt"));
        // "../nowhere" resolves from dst/dangling to the same missing path the source link named.
        QCOMPARE(QFileInfo(t.path("dst/dangling")).symLinkTarget(), t.path("nowhere"));
        // "alpha" (5 bytes) plus "h" (1 byte) = 6. Links and folders add no bytes.
        QCOMPARE(ctx.done.load(), qint64(6)); // file data only

        // Never merged, never written over.
        errors.clear();
        // A second copy onto an existing folder fails with exactly one error naming the target,
        // and nothing is merged. This call passes no context.
        QVERIFY(!copyRecursively(t.path(QStringLiteral("src")), t.path(QStringLiteral("dst")), errors));
        QCOMPARE(errors, QStringList{QStringLiteral("No se pudo crear la carpeta %1").arg(t.path("dst"))});
        t.file(QStringLiteral("other.txt"), "keep me");
        errors.clear();
        // A file onto an existing file also fails: the message starts with the target and goes on
        // to a system reason, and the old content stays.
        QVERIFY(!copyRecursively(t.path(QStringLiteral("src/a.txt")), t.path(QStringLiteral("other.txt")), errors));
        QVERIFY(errors.value(0).startsWith(QStringLiteral("No se pudo crear %1: ").arg(t.path("other.txt"))));
        QCOMPARE(t.read(QStringLiteral("other.txt")), QByteArray("keep me"));

        // A pipe is skipped and reported; the rest is still copied.
        QVERIFY(makeFifo(t.path(QStringLiteral("src/pipe"))));
        errors.clear();
        // With the pipe in the source, the copy returns false and reports only the skip. The
        // hidden file deeper in the tree still arrives in dst2.
        QVERIFY(!copyRecursively(t.path(QStringLiteral("src")), t.path(QStringLiteral("dst2")), errors));
        QCOMPARE(errors, QStringList{QStringLiteral("Se omitió %1: no es un archivo común").arg(t.path("src/pipe"))});
        QVERIFY(QFile::exists(t.path(QStringLiteral("dst2/sub/.hidden"))));
    }

    // The third Transfer field asks for the existing target to be replaced. 48 MiB needs more than
    // one chunk, so the hook cancels with data still to write.
    void cancelMidFile()
    {
        TempTree t;
        t.file(QStringLiteral("big.bin"), bigData(48));
        t.file(QStringLiteral("old/big.bin"), "the replaced one");
        OpContext ctx;
        TransferResult r;
        {
            CancelAfterFirstChunk canceller(ctx);
            r = runCopy({Transfer{t.path("big.bin"), t.path("old/big.bin"), true}}, &ctx);
        }
        // A cancel sets `cancelled` but records no error, no finished item and no trashed item.
        QVERIFY(r.cancelled);
        QVERIFY(r.errors.isEmpty()); // a cancel is no error
        QVERIFY(r.done.isEmpty());
        QVERIFY(r.trashed.isEmpty());
        // No partial file, and the item it was to replace is back.
        QCOMPARE(t.read(QStringLiteral("old/big.bin")), QByteArray("the replaced one"));
        // A single entry means neither a part file nor a second name is left beside the restored
        // original.
        QCOMPARE(t.listing(QStringLiteral("old")), QStringList{"big.bin"});

        // A cancelled folder copy leaves nothing of itself behind.
        t.file(QStringLiteral("tree/a.bin"), bigData(24));
        t.file(QStringLiteral("tree/b.bin"), bigData(24));
        OpContext ctx2;
        {
            CancelAfterFirstChunk canceller(ctx2);
            r = runCopy({Transfer{t.path("tree"), t.path("copy"), false}}, &ctx2);
        }
        QVERIFY(r.cancelled);
        QVERIFY(!exists(t.path(QStringLiteral("copy"))));

        // A run that is cancelled before it starts does nothing.
        OpContext ctx3;
        // With cancel already set, even an empty run reports cancelled. With no context it cannot
        // be cancelled at all.
        ctx3.cancel = true;
        QVERIFY(runMove({}, &ctx3).cancelled);
        QVERIFY(!runMove({}, nullptr).cancelled);
    }

    // A copy killed half way leaves nothing under the final name. Written
    // as an unnamed file it leaves nothing at all; where it took a hidden
    // part name (a FAT file system, or unnamed files turned off) that file
    // stays, and the next start or the next copy into that folder removes
    // it. The kill lands after the first chunk that reaches the given share
    // (chunks are 32 MiB, the file 100 MiB; at "99%" every byte is written
    // but the file is not yet in place).
    void killedCopyLeavesNoFinalName_data()
    {
        // Cancel point in percent of the 100 MiB size; with 32 MiB chunks, 10 fires after the
        // first chunk, 50 after the second (6400 ≥ 5000), and 99 only after the last partial chunk
        // reaches 100 MiB.
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("byStart"); // else by the next copy into the folder
        QTest::addColumn<bool>("move");    // a move from another file system
        QTest::addColumn<QString>("place"); // "unnamed", "named" (turned off), "fat"
        QTest::newRow("unnamed, 50%") << 50 << false << false << "unnamed";
        QTest::newRow("unnamed, 99%") << 99 << true << false << "unnamed";
        QTest::newRow("unnamed, move across file systems, 50%") << 50 << true << true << "unnamed";
        QTest::newRow("named, 10%, next start") << 10 << true << false << "named";
        QTest::newRow("named, 50%, next copy") << 50 << false << false << "named";
        QTest::newRow("named, 99%, next start") << 99 << true << false << "named";
        QTest::newRow("named, 99%, next copy") << 99 << false << false << "named";
        QTest::newRow("named, move across file systems, 50%, next start") << 50 << true << true << "named";
        QTest::newRow("FAT, 50%, next copy") << 50 << false << false << "fat";
        QTest::newRow("FAT, 99%, next start") << 99 << true << false << "fat";
    }

    // The tree and the 100 MiB source are function-local statics, so they are made once on the
    // first row and shared by every row. Each row works in a folder named after its parameters.
    void killedCopyLeavesNoFinalName()
    {
        QFETCH(int, percent);
        QFETCH(bool, byStart);
        QFETCH(bool, move);
        QFETCH(QString, place);
        static TempTree t;
        static const QString original = t.file(QStringLiteral("video.mkv"), bigData(100));
        TempTree shm(QStringLiteral("/dev/shm"));
        TempTree fatHolder;
        std::unique_ptr<FatMount> fat;
        if (place == QLatin1String("fat")) {
            // 256 * 1024 KiB makes a 256 MiB image, room for the 100 MiB file and a part file. A
            // skip happens before the unnamed setting changes, so nothing needs undoing.
            fat = std::make_unique<FatMount>(fatHolder, 256 * 1024);
            if (!fat->mounted)
                QSKIP(qPrintable(fat->error));
        }
        PendingFile::setUnnamedAllowed(place != QLatin1String("named"));
        // The scope guard turns unnamed files back on however this function returns, including
        // through a failed QVERIFY.
        const auto allowAgain = qScopeGuard([] { PendingFile::setUnnamedAllowed(true); });
        const QString source = move ? shm.path(QStringLiteral("video.mkv")) : original;
        if (move)
            QVERIFY(QFile::copy(original, source));
        QVERIFY(!move || deviceOf(source) != deviceOf(t.root()));
        const QString name = QStringLiteral("dst-%1-%2-%3-%4").arg(percent).arg(byStart).arg(move).arg(place);
        // FAT rows put their folder on the mount; the rest use the shared tree.
        const QString folder = fat ? fat->path + QLatin1Char('/') + name : t.dir(name);
        QVERIFY(QDir().mkpath(folder));
        // Taken before the copy, so the final check compares against the source as it was.
        const QDateTime modified = QFileInfo(source).lastModified();
        const int mode = modeOf(source);
        const QString target = folder + QStringLiteral("/video.mkv");

        // The child writes one byte into this pipe once its cancel point is reached, and the
        // parent blocks until it arrives.
        int ready[2];
        QVERIFY(::pipe(ready) == 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        // The hook is installed only in the child; the parent's later runs have none.
        if (child == 0) {
            ::close(ready[0]);
            setChunkHook([&](qint64 done, qint64 size) {
                // Multiplying both sides avoids integer division: at 50%, 32 MiB * 100 is less
                // than 100 MiB * 50, so the hook fires only after 64 MiB.
                if (done * 100 >= size * percent) {
                    const char byte = 'k';
                    // Once the byte is written, the child waits for SIGKILL. _exit skips static
                    // destructors, so the child never removes the shared static tree.
                    if (::write(ready[1], &byte, 1) == 1)
                        for (;;)
                            ::pause(); // killed here
                    ::_exit(2);
                }
            });
            // Exit code 3 means the transfer ended without the hook firing.
            move ? runMove({Transfer{source, target, false}}) : runCopy({Transfer{source, target, false}});
            ::_exit(3); // finished: the hook never stopped it
        }
        ::close(ready[1]);
        char byte = 0;
        const bool stopped = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        QVERIFY(stopped);
        QVERIFY(WIFSIGNALED(status));

        // The final name never appears. A move's source keeps its full size because it is deleted
        // only after the copy finishes.
        QVERIFY(!exists(target));
        QCOMPARE(QFileInfo(source).size(), qint64(100) * 1024 * 1024); // a move keeps its source
        const QStringList left = filesIn(folder);
        // An unnamed file disappears with the process. Otherwise exactly one ".tzn-part-" file
        // stays, holding at least `percent` of the data.
        if (place == QLatin1String("unnamed")) {
            QCOMPARE(left, QStringList());
        } else {
            QCOMPARE(left.size(), 1);
            QVERIFY2(left.at(0).startsWith(QStringLiteral(".tzn-part-")), qPrintable(left.at(0)));
            QVERIFY(QFileInfo(folder + QLatin1Char('/') + left.at(0)).size() * 100
                    >= qint64(100) * 1024 * 1024 * percent);
            if (byStart) {
                // The start-up cleanup removes the part file of the killed process.
                removeLeftoverCopies();
                QCOMPARE(filesIn(folder), QStringList());
            }
        }
        // This run also covers the rows where the next copy into the folder must remove the part
        // file. Afterwards video.mkv is the only file left.
        const TransferResult r = move ? runMove({Transfer{source, target, false}}) : runCopy({Transfer{source, target, false}});
        QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors.join('\n')));
        QCOMPARE(filesIn(folder), QStringList{QStringLiteral("video.mkv")});
        QFile copy(target);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QVERIFY(copy.readAll() == t.read(QStringLiteral("video.mkv")));
        // Modes and exact times are checked off FAT only. exists(source) equals !move, because a
        // finished move removes its source.
        if (!fat) { // FAT keeps neither modes nor exact times
            QCOMPARE(QFileInfo(target).lastModified(), modified);
            QCOMPARE(modeOf(target), mode);
        }
        QCOMPARE(exists(source), !move);
    }

    // A PendingFile takes its name only when placed: never over an item
    // there unless asked to replace, leaving nothing else in the folder
    // either way. Unnamed on this file system, and with hidden part names
    // as where unnamed files are not available.
    void pendingFilePlacing_data()
    {
        // `result` is 0 for success, or the errno value that place returns.
        QTest::addColumn<bool>("unnamed");
        QTest::addColumn<QString>("there"); // "", "file", "link", "folder"
        QTest::addColumn<bool>("replace");
        QTest::addColumn<int>("result");
        for (const bool unnamed : {true, false}) {
            const char* kind = unnamed ? "unnamed" : "named";
            QTest::addRow("%s, free name", kind) << unnamed << "" << false << 0;
            QTest::addRow("%s, free name, replacing", kind) << unnamed << "" << true << 0;
            // Without replace, anything under the name refuses the placing, even a dangling link
            // or a folder.
            QTest::addRow("%s, a file there", kind) << unnamed << "file" << false << EEXIST;
            QTest::addRow("%s, a dangling link there", kind) << unnamed << "link" << false << EEXIST;
            QTest::addRow("%s, a folder there", kind) << unnamed << "folder" << false << EEXIST;
            QTest::addRow("%s, a file there, replacing", kind) << unnamed << "file" << true << 0;
            // Replacing a folder with a file is refused with EISDIR.
            QTest::addRow("%s, a folder there, replacing", kind) << unnamed << "folder" << true << EISDIR;
        }
    }

    // create() must succeed, and isUnnamed must match the setting, so this expects the temporary
    // file system to support unnamed files.
    void pendingFilePlacing()
    {
        QFETCH(bool, unnamed);
        QFETCH(QString, there);
        QFETCH(bool, replace);
        QFETCH(int, result);
        PendingFile::setUnnamedAllowed(unnamed);
        const auto allowAgain = qScopeGuard([] { PendingFile::setUnnamedAllowed(true); });
        TempTree t;
        const QString target = t.path(QStringLiteral("d/new.txt"));
        t.dir(QStringLiteral("d"));
        if (there == QLatin1String("file"))
            t.file(QStringLiteral("d/new.txt"), "the user's");
        else if (there == QLatin1String("link"))
            t.link(QStringLiteral("d/new.txt"), QStringLiteral("nowhere"));
        else if (there == QLatin1String("folder"))
            t.dir(QStringLiteral("d/new.txt"));
        const QStringList before = t.listing(QStringLiteral("d"));

        PendingFile file(encodePath(target));
        QCOMPARE(file.create(0640), 0);
        QCOMPARE(file.isUnnamed(), unnamed);
        // While it is written, nothing new stands under the final name.
        QVERIFY(::write(file.handle(), "new data", 8) == 8);
        // filter matches substrings, so no entry containing "new.txt" may appear beyond those
        // already there while the data is written.
        QCOMPARE(t.listing(QStringLiteral("d")).filter(QStringLiteral("new.txt")),
                 before.filter(QStringLiteral("new.txt")));
        // place returns its result and closes the handle in both cases, which is why the handle
        // reads -1 afterwards.
        QCOMPARE(file.place(replace), result);
        QCOMPARE(file.handle(), -1);
        if (result == 0) {
            QCOMPARE(t.listing(QStringLiteral("d")), QStringList{QStringLiteral("new.txt")});
            QCOMPARE(t.read(QStringLiteral("d/new.txt")), QByteArray("new data"));
            // umask can only be read by setting it, so it is set to 0 and put back at once. The
            // expected mode is 0640 with the umask bits cleared.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            QCOMPARE(modeOf(target), int(0640 & ~mask));
        } else {
            // The item there is untouched and nothing else is left.
            QCOMPARE(t.listing(QStringLiteral("d")), before);
            if (there == QLatin1String("file"))
                QCOMPARE(t.read(QStringLiteral("d/new.txt")), QByteArray("the user's"));
        }

        // A file discarded before it is placed leaves nothing either.
        {
            // Destroyed in this scope without place, so neither the name nor a part file may
            // remain.
            PendingFile dropped(encodePath(t.path(QStringLiteral("d/dropped.txt"))));
            QCOMPARE(dropped.create(), 0);
            QVERIFY(::write(dropped.handle(), "x", 1) == 1);
        }
        QVERIFY(!t.listing(QStringLiteral("d")).contains(QStringLiteral("dropped.txt")));
        QCOMPARE(filesIn(t.path(QStringLiteral("d"))).filter(QStringLiteral(".tzn-part-")), QStringList());
    }

    // Only the temporary files of copies that no longer run are removed:
    // not those of a running process, not a folder or link of that name.
    void leftoverPartsOfRunningCopiesStay()
    {
        // Parts have names only where unnamed files are not available.
        PendingFile::setUnnamedAllowed(false);
        // With unnamed files off, every copy goes through a ".tzn-part-" name that the hook can
        // see.
        const auto allowAgain = qScopeGuard([] { PendingFile::setUnnamedAllowed(true); });
        TempTree t;
        // A real part name gives this host's tag.
        const QString source = t.file(QStringLiteral("a.txt"), "a");
        QString host;
        // Split on '-', section 2 of ".tzn-part-TAG-..." is the host tag. The hook fires even for
        // this 1-byte file; the 8-character check depends on that.
        setChunkHook([&](qint64, qint64) {
            const QStringList parts = QDir(t.path(QStringLiteral("dst"))).entryList({QStringLiteral(".tzn-part-*")}, QDir::Files | QDir::Hidden);
            if (!parts.isEmpty())
                host = parts.at(0).section(QLatin1Char('-'), 2, 2);
        });
        t.dir(QStringLiteral("dst"));
        runCopy({Transfer{source, t.path(QStringLiteral("dst/a.txt")), false}});
        setChunkHook(nullptr);
        QCOMPARE(host.size(), 8);
        const QString part = QStringLiteral(".tzn-part-") + host + QLatin1Char('-');
        // Four fake entries: pid 1, which always runs; this process's pid with an unregistered
        // counter; another host's tag; and a folder with a part name.
        t.file(QStringLiteral("dst/") + part + QStringLiteral("1-0"), "pid 1 runs");
        t.file(QStringLiteral("dst/") + part + QString::number(::getpid()) + QStringLiteral("-999"), "ours, unregistered");
        t.file(QStringLiteral("dst/.tzn-part-0000abcd-") + QString::number(INT_MAX - 1) + QStringLiteral("-0"), "another host");
        t.dir(QStringLiteral("dst/") + part + QStringLiteral("2147483000-0"));
        // Only the part file claiming this process with an unknown counter is removed by this
        // copy. It is absent from the expected listing, while the other three stay.
        runCopy({Transfer{source, t.path(QStringLiteral("dst/b.txt")), false}});
        QStringList stay{part + QStringLiteral("1-0"), part + QStringLiteral("2147483000-0/"),
                         QStringLiteral(".tzn-part-0000abcd-") + QString::number(INT_MAX - 1) + QStringLiteral("-0"),
                         QStringLiteral("a.txt"), QStringLiteral("b.txt")};
        // Sorted because the listing is compared in sorted order.
        stay.sort();
        QCOMPARE(t.listing(QStringLiteral("dst")), stay);
    }

    void moveWithinAndAcross_data()
    {
        QTest::addColumn<bool>("across");
        QTest::newRow("same file system") << false;
        QTest::newRow("from /dev/shm to TMPDIR") << true;
    }

    // Moves a folder holding a file and a link, once by rename and once across file systems.
    void moveWithinAndAcross()
    {
        QFETCH(bool, across);
        TempTree dst;
        TempTree src(across ? QStringLiteral("/dev/shm") : QString());
        QVERIFY(src.isValid());
        // Across cannot be tested when both trees share a device.
        if (across && deviceOf(src.root()) == deviceOf(dst.root()))
            QSKIP("/dev/shm and the temporary folder are on one device here");
        src.file(QStringLiteral("item/f.txt"), "12345");
        src.link(QStringLiteral("item/l"), QStringLiteral("f.txt"));
        const QStringList before = src.listing(QStringLiteral("item"));

        OpContext ctx;
        QStringList errors;
        QVERIFY(moveItem(src.path("item"), dst.path("item"), errors, &ctx));
        QVERIFY(errors.isEmpty());
        QVERIFY(!exists(src.path(QStringLiteral("item"))));
        QCOMPARE(dst.listing(QStringLiteral("item")), before);
        // Only a move across file systems copies data: 5 bytes for "12345". A rename counts none.
        QCOMPARE(ctx.total.load(), across ? qint64(5) : qint64(0));
        QCOMPARE(ctx.done.load(), across ? qint64(5) : qint64(0));

        // A move never replaces.
        src.file(QStringLiteral("item"), "new");
        errors.clear();
        // A move onto an existing item fails with a single "Ya existe" error, and the source keeps
        // its content.
        QVERIFY(!moveItem(src.path("item"), dst.path("item"), errors));
        QCOMPARE(errors, QStringList{QStringLiteral("Ya existe %1").arg(dst.path("item"))});
        QCOMPARE(src.read(QStringLiteral("item")), QByteArray("new"));

        // A move whose copy fails keeps the source and leaves nothing behind.
        src.file(QStringLiteral("bad/ok.txt"), "ok");
        QVERIFY(makeFifo(src.path(QStringLiteral("bad/pipe"))));
        errors.clear();
        const bool moved = moveItem(src.path("bad"), dst.path("bad"), errors);
        // Across file systems, the pipe makes the copy fail, so the source stays and no partial
        // folder is left at the target.
        if (across) {
            QVERIFY(!moved);
            QVERIFY(exists(src.path(QStringLiteral("bad/ok.txt"))));
            QVERIFY(!exists(dst.path(QStringLiteral("bad"))));
        } else {
            QVERIFY(moved); // a rename carries the pipe along
        }
    }

    // Move, copy and runCopy all refuse a target inside the source with the same message. The
    // message names only the folder's own name.
    void folderIntoItself()
    {
        TempTree t;
        t.file(QStringLiteral("d/sub/f"), "f");
        const QStringList before = t.listing();
        const QString message = QStringLiteral("No se puede copiar ni mover la carpeta «d» dentro de sí misma");
        QStringList errors;
        QVERIFY(!moveItem(t.path("d"), t.path("d/sub/d"), errors));
        QVERIFY(!copyRecursively(t.path("d"), t.path("d/sub/d"), errors));
        const TransferResult r = runCopy({Transfer{t.path("d"), t.path("d/sub/d"), false}});
        // errors collects one message from each of the two direct calls; runCopy reports its own.
        QCOMPARE(errors, (QStringList{message, message}));
        QCOMPARE(r.errors, QStringList{message});
        // The refusals leave the tree exactly as it was.
        QCOMPARE(t.listing(), before);
    }

    void renameNeverReplaces()
    {
        TempTree t;
        t.file(QStringLiteral("a"), "a");
        t.file(QStringLiteral("b"), "b");
        QString why;
        // Renaming onto an existing name fails and leaves both files intact. `why` receives a
        // reason, which is not checked here.
        QVERIFY(!renameItem(t.path("a"), t.path("b"), &why));
        QCOMPARE(t.read(QStringLiteral("a")), QByteArray("a"));
        QCOMPARE(t.read(QStringLiteral("b")), QByteArray("b"));
        QVERIFY(renameItem(t.path("a"), t.path("c")));
        QCOMPARE(t.listing(), (QStringList{"b", "c"}));
    }

    // The item goes into a Trash folder of the kind the freedesktop trash layout defines. Its
    // record sits in the sibling info folder as name + ".trashinfo".
    void trashAndRestore()
    {
        TempTree t;
        const QString f = t.file(QStringLiteral("doc.txt"), "content");
        QString place;
        QVERIFY(moveToTrash(f, &place));
        QVERIFY(QDir::isAbsolutePath(place));
        QVERIFY2(place.contains(QStringLiteral("/Trash/files/")), qPrintable(place));
        QVERIFY(!exists(f));
        const QString info = QFileInfo(place).absolutePath() + QStringLiteral("/../info/")
            + QFileInfo(place).fileName() + QStringLiteral(".trashinfo");
        QVERIFY(QFile::exists(info));

        t.file(QStringLiteral("doc.txt"), "taken meanwhile");
        // Restoring fails while something else holds the original name, and the item stays in the
        // trash.
        QVERIFY(!restoreFromTrash(place, f));
        QVERIFY(exists(place));
        QFile::remove(f);
        QVERIFY(restoreFromTrash(place, f));
        QCOMPARE(t.read(QStringLiteral("doc.txt")), QByteArray("content"));
        QVERIFY(!QFile::exists(info)); // the record goes with the item
        // An empty trash place is refused. So is trashing a missing path.
        QVERIFY(!restoreFromTrash(QString(), f));
        QVERIFY(!moveToTrash(t.path(QStringLiteral("missing"))));
    }

    void replaceRestoresOnFailure_data()
    {
        QTest::addColumn<bool>("move");
        QTest::newRow("copy") << false;
        QTest::newRow("move") << true;
    }

    // In both rows the replace fails after the existing target has been moved aside, and that
    // target must come back whole.
    void replaceRestoresOnFailure()
    {
        QFETCH(bool, move);
        TempTree t;
        t.file(QStringLiteral("dst/item/mine.txt"), "the user's");
        // A folder holding a pipe: a copy makes a partial folder, then fails.
        t.file(QStringLiteral("src/item/ok.txt"), "ok");
        QVERIFY(makeFifo(t.path(QStringLiteral("src/item/pipe"))));
        const QList<Transfer> plan{Transfer{t.path("src/item"), t.path("dst/item"), true}};
        TransferResult r;
        if (move) {
            // A move of a missing source fails after the target went to the trash.
            r = runMove({Transfer{t.path("src/gone"), t.path("dst/item"), true}});
        } else {
            r = runCopy(plan);
        }
        // Nothing is reported as done or trashed, and dst holds only the user's folder.
        QVERIFY(!r.errors.isEmpty());
        QVERIFY(r.done.isEmpty());
        QVERIFY(r.trashed.isEmpty());
        QCOMPARE(t.listing(QStringLiteral("dst")), (QStringList{"item/", "item/mine.txt"}));
        QCOMPARE(t.read(QStringLiteral("dst/item/mine.txt")), QByteArray("the user's"));
    }

    void replaceThenUndo_data()
    {
        QTest::addColumn<bool>("move");
        QTest::newRow("copy") << false;
        QTest::newRow("move") << true;
    }

    // The plan contains a replacing transfer, a missing source and a plain transfer, so the result
    // mixes done, trashed and failed entries.
    void replaceThenUndo()
    {
        QFETCH(bool, move);
        TempTree t;
        t.file(QStringLiteral("src/a.txt"), "new a");
        t.file(QStringLiteral("src/b.txt"), "new b");
        t.file(QStringLiteral("dst/a.txt"), "old a");
        const QList<Transfer> plan{Transfer{t.path("src/a.txt"), t.path("dst/a.txt"), true},
                                   Transfer{t.path("src/missing"), t.path("dst/missing"), false},
                                   Transfer{t.path("src/b.txt"), t.path("dst/b.txt"), false}};
        const TransferResult r = move ? runMove(plan) : runCopy(plan);
        // Two transfers are done, the old a.txt is trashed, and the missing source gives one
        // error.
        QCOMPARE(r.done.size(), 2);
        QCOMPARE(r.trashed.size(), 1);
        QCOMPARE(r.errors.size(), 1);
        QCOMPARE(t.read(QStringLiteral("dst/a.txt")), QByteArray("new a"));

        QStringList errors;
        if (move)
            undoMove(r, errors);
        else
            undoCopy(r, errors);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        // Undo removes both new items and brings the trashed a.txt back. A move also returns both
        // sources to src.
        QCOMPARE(t.read(QStringLiteral("dst/a.txt")), QByteArray("old a"));
        QCOMPARE(t.listing(QStringLiteral("dst")), QStringList{"a.txt"});
        QCOMPARE(t.listing(QStringLiteral("src")), (QStringList{"a.txt", "b.txt"}));
    }

    // Undo removes only copies that are unchanged since they were made.
    void undoCopyKeepsEditedCopies()
    {
        TempTree t;
        const QDateTime when = QDateTime::fromSecsSinceEpoch(1500000000);
        t.file(QStringLiteral("src/dir/same.txt"), "same", when);
        t.file(QStringLiteral("src/dir/edited.txt"), "before", when);
        t.file(QStringLiteral("src/plain.txt"), "plain", when);
        t.dir(QStringLiteral("dst"));
        const TransferResult r = runCopy({Transfer{t.path("src/dir"), t.path("dst/dir"), false},
                                          Transfer{t.path("src/plain.txt"), t.path("dst/plain.txt"), false}});
        QCOMPARE(r.done.size(), 2);
        // The user works on one copy and adds a file to the copied folder.
        t.file(QStringLiteral("dst/dir/edited.txt"), "after");
        t.file(QStringLiteral("dst/dir/added.txt"), "new");

        QStringList errors;
        undoCopy(r, errors);
        // same.txt and plain.txt go. The edited and added files stay, and so does their folder,
        // which is not empty.
        QCOMPARE(t.listing(QStringLiteral("dst")), (QStringList{"dir/", "dir/added.txt", "dir/edited.txt"}));
        QCOMPARE(t.read(QStringLiteral("dst/dir/edited.txt")), QByteArray("after"));
        // Each kept file gets its own "Se conservó" message.
        QCOMPARE(errors.size(), 2);
        QVERIFY(errors.contains(QStringLiteral("Se conservó %1: cambió después de copiarse").arg(t.path("dst/dir/edited.txt"))));
        QVERIFY(errors.contains(QStringLiteral("Se conservó %1: cambió después de copiarse").arg(t.path("dst/dir/added.txt"))));
    }

    // The copies are compared with what they were when made, not with their
    // sources: a source edited or removed since does not keep its copy.
    void undoCopyIgnoresLaterSourceChanges()
    {
        // After the copy, one source grows and two are deleted. Undo must still remove every copy.
        TempTree t;
        t.file(QStringLiteral("src/dir/edited.txt"), "before", QDateTime::fromSecsSinceEpoch(1500000000));
        t.file(QStringLiteral("src/dir/removed.txt"), "gone soon");
        t.file(QStringLiteral("src/plain.txt"), "plain");
        t.dir(QStringLiteral("dst"));
        const TransferResult r = runCopy({Transfer{t.path("src/dir"), t.path("dst/dir"), false},
                                          Transfer{t.path("src/plain.txt"), t.path("dst/plain.txt"), false}});
        QCOMPARE(r.done.size(), 2);
        t.file(QStringLiteral("src/dir/edited.txt"), "after, and longer");
        QVERIFY(QFile::remove(t.path("src/dir/removed.txt")));
        QVERIFY(QFile::remove(t.path("src/plain.txt")));

        QStringList errors;
        undoCopy(r, errors);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        // Undo compares each copy with the state recorded in the result, not with its source, so
        // nothing stays.
        QCOMPARE(t.listing(QStringLiteral("dst")), QStringList{});
    }

    // A FAT file system keeps modification times to two seconds: the copies
    // never match their sources' times, and an undo right away still takes
    // every one back. Needs a loop-mounted image (root, vfat in the kernel).
    void undoCopyOntoFat()
    {
        // A 4096 KiB image is enough for three tiny files.
        TempTree t;
        const FatMount fat(t, 4096);
        if (!fat.mounted)
            QSKIP(qPrintable(fat.error));
        const QString mnt = fat.path;
        // Odd seconds and nanoseconds, which FAT cannot store.
        const QDateTime odd = QDateTime::fromMSecsSinceEpoch(1500000001123);
        // Each file's content is its own name.
        for (const char* name : {"a.txt", "b.txt", "sub/c.txt"})
            t.file(QStringLiteral("src/") + QLatin1String(name), name, odd);
        const TransferResult r = runCopy({Transfer{t.path("src/a.txt"), mnt + QStringLiteral("/a.txt"), false},
                                          Transfer{t.path("src/b.txt"), mnt + QStringLiteral("/b.txt"), false},
                                          Transfer{t.path("src/sub"), mnt + QStringLiteral("/sub"), false}});
        QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors.join('\n')));
        QCOMPARE(r.done.size(), 3);
        QStringList errors;
        undoCopy(r, errors);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        // Every copied file and the copied sub folder are gone from the mount.
        QCOMPARE(QDir(mnt).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    }

    // A link inside a removed folder is deleted without touching its target. A link passed
    // directly is removed as a link.
    void removeRecursivelyKeepsLinkTargets()
    {
        TempTree t;
        t.file(QStringLiteral("keep/f"), "x");
        t.link(QStringLiteral("doomed/link"), t.path(QStringLiteral("keep")));
        QStringList errors;
        QVERIFY(removeRecursively(t.path("doomed"), errors));
        QVERIFY(removeRecursively(t.link(QStringLiteral("l2"), t.path("keep")), errors));
        QCOMPARE(t.listing(), (QStringList{"keep/", "keep/f"}));
        // Of the three calls, only the missing path adds an error, so exactly one message stands.
        QVERIFY(!removeRecursively(t.path("missing"), errors));
        QCOMPARE(errors, QStringList{QStringLiteral("No se pudo eliminar %1").arg(t.path("missing"))});
    }

    // The rows give the expected result: the top folder gets the mode as given. Subfolders get it
    // plus execute wherever read is set (0644 becomes 0755, 0600 becomes 0700). Files get execute
    // only if they had it: prog, at 0777, gets 0755, while doc gets 0644. Without recursion only
    // the top changes.
    void permissions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("subfolder");
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("program");
        QTest::newRow("0644 recursive") << 0644 << true << 0644 << 0755 << 0644 << 0644;
        QTest::newRow("0755 recursive") << 0755 << true << 0755 << 0755 << 0644 << 0755;
        QTest::newRow("0600 recursive") << 0600 << true << 0600 << 0700 << 0600 << 0600;
        QTest::newRow("0700 only the folder") << 0700 << false << 0700 << 0777 << 0666 << 0777;
    }

    void permissions()
    {
        QFETCH(int, mode);
        QFETCH(bool, recursive);
        QFETCH(int, top);
        QFETCH(int, subfolder);
        QFETCH(int, document);
        QFETCH(int, program);
        TempTree t;
        t.file(QStringLiteral("d/sub/doc.txt"), "x");
        t.file(QStringLiteral("d/prog"), "#!/bin/sh\n");
        t.file(QStringLiteral("outside"), "o");
        // The link inside d points at a file outside d, which checks that links are not followed.
        t.link(QStringLiteral("d/sub/link"), t.path(QStringLiteral("outside")));
        // Explicit modes make the starting point independent of the umask.
        for (const char* p : {"d", "d/sub", "d/prog"})
            ::chmod(QFile::encodeName(t.path(p)).constData(), 0777);
        ::chmod(QFile::encodeName(t.path("d/sub/doc.txt")).constData(), 0666);
        ::chmod(QFile::encodeName(t.path("outside")).constData(), 0604);

        QStringList errors;
        QVERIFY(setPermissions(t.path("d"), mode, recursive, errors));
        QVERIFY(errors.isEmpty());
        QCOMPARE(modeOf(t.path("d")), top);
        QCOMPARE(modeOf(t.path("d/sub")), subfolder);
        QCOMPARE(modeOf(t.path("d/sub/doc.txt")), document);
        QCOMPARE(modeOf(t.path("d/prog")), program);
        QCOMPARE(modeOf(t.path("outside")), 0604); // links are not followed
        // Even mode 0 on the link itself leaves the target's mode alone.
        QVERIFY(setPermissions(t.path("d/sub/link"), 0, true, errors));
        QCOMPARE(modeOf(t.path("outside")), 0604);
    }

    void permissionsKeepSpecialBits()
    {
        TempTree t;
        const QString d = t.dir(QStringLiteral("shared"));
        ::chmod(QFile::encodeName(d).constData(), 02775);
        QStringList errors;
        QVERIFY(setPermissions(d, 0750, false, errors));
        // The setgid bit of 02775 survives, so 0750 becomes 02750.
        QCOMPARE(modeOf(d), 02750);
        // A missing path fails with a single message naming it.
        QVERIFY(!setPermissions(t.path("missing"), 0644, false, errors));
        QCOMPARE(errors, QStringList{QStringLiteral("No se pudieron cambiar los permisos de %1").arg(t.path("missing"))});
    }

    void longJobAndReportWithoutHooks()
    {
        bool ran = false;
        // With no hooks installed, runLongJob calls the job at once with a null context.
        runLongJob(QStringLiteral("t"), [&ran](OpContext* ctx) { ran = (ctx == nullptr); });
        QVERIFY(ran);
        runLongJob(QStringLiteral("t"), LongJob()); // nothing
        // Without hooks, reportErrors logs one warning joining the title and the message with ":
        // ".
        QTest::ignoreMessage(QtWarningMsg, "Copiar: algo falló");
        reportErrors(QStringLiteral("Copiar"), {QStringLiteral("algo falló")});
        // An empty list logs nothing.
        reportErrors(QStringLiteral("Copiar"), {}); // no message at all
    }
};

TZN_TEST_CORE_MAIN(TestFileOps)
#include "tst_fileops.moc"
