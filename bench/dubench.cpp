// Counting a folder tree: DiskUsage::scan beside `du -s` on the same tree
// of about 200,000 files in about 2,000 folders, warm cache, best of five
// runs each, interleaved. Prints whether the scan's totals agree with what
// `find -xdev` lists (each inode's blocks once, links and folders left out).
//
// Usage: dubench [parent folder]   (default: the temporary folder)
// The tree is made below the parent folder and removed at the end.

#include "diskusage/duscanner.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// 20 top folders, 200 middle and 2,000 leaf folders make 2,220 folders; 2,000 leaves of 100 names
// make 200,000 names, links included.
constexpr int kTop = 20, kMiddle = 10, kLeaf = 10, kFilesPerLeaf = 100; // 2,220 folders, 200,000 files
constexpr int kRounds = 5;

bool makeTree(const QString& root)
{
    const QByteArray base = QFile::encodeName(root);
    QByteArray data(16384, 'x');
    // n counts every name across the whole tree and decides which names become links.
    int n = 0;
    for (int a = 0; a < kTop; ++a)
        for (int b = 0; b < kMiddle; ++b)
            for (int c = 0; c < kLeaf; ++c) {
                const QByteArray dir = base + "/t" + QByteArray::number(a) + "/m" + QByteArray::number(b) + "/l"
                    + QByteArray::number(c);
                if (!QDir().mkpath(QFile::decodeName(dir)))
                    return false;
                for (int f = 0; f < kFilesPerLeaf; ++f, ++n) {
                    const QByteArray path = dir + "/file" + QByteArray::number(f);
                    // t0/m0/l0 is the first leaf and holds names 0 to 99, none of which is a link,
                    // so each hard link points to an existing regular file with the same index f.
                    if (n % 997 == 0 && n > 0) { // now and then a second name of an earlier file
                        const QByteArray earlier = base + "/t0/m0/l0/file" + QByteArray::number(f);
                        if (::link(earlier.constData(), path.constData()) != 0)
                            return false;
                        continue;
                    }
                    // Multiples of 997 are checked first, but no n below 200,000 is a multiple of
                    // both 997 and 1009 (their product is 1,005,973), so the two cases never meet.
                    // The symlink target "file0" is relative to the same folder.
                    if (n % 1009 == 0 && n > 0) {
                        if (::symlink("file0", path.constData()) != 0)
                            return false;
                        continue;
                    }
                    // O_EXCL makes the open fail if the name already exists.
                    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
                    if (fd < 0)
                        return false;
                    // For example, n = 1 gives 7919 % 6000 = 1,919 bytes, and n = 0 gives an empty
                    // file.
                    const size_t size = size_t((n * 7919) % 6000) + (n % 50 == 0 ? 12000 : 0);
                    const bool ok = ::write(fd, data.constData(), size) == ssize_t(size);
                    ::close(fd);
                    if (!ok)
                        return false;
                }
            }
    return true;
}

qint64 runDu(const QString& root, QByteArray* output = nullptr)
{
    QElapsedTimer timer;
    QProcess du;
    timer.start();
    du.start(QStringLiteral("du"), {QStringLiteral("-s"), QStringLiteral("-B1"), root});
    // Waits with no time limit.
    du.waitForFinished(-1);
    const qint64 ms = timer.elapsed();
    if (output)
        *output = du.readAllStandardOutput().trimmed();
    return ms;
}

struct Totals {
    qint64 items = 0, onDisk = 0, logical = 0;
};

Totals fromFind(const QString& root)
{
    QProcess find;
    // find prints type, device:inode, link count, 512-byte blocks and size for each entry.
    // -mindepth 1 leaves out the root, "! -type l" leaves out symlinks, and -xdev stays on one
    // filesystem.
    find.start(QStringLiteral("find"), {root, QStringLiteral("-xdev"), QStringLiteral("-mindepth"), QStringLiteral("1"),
                                         QStringLiteral("!"), QStringLiteral("-type"), QStringLiteral("l"),
                                         QStringLiteral("-printf"), QStringLiteral("%y %D:%i %n %b %s\\n")});
    find.waitForFinished(-1);
    Totals t;
    QSet<QByteArray> seen;
    const QList<QByteArray> lines = find.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> f = line.split(' ');
        // Lines with fewer than five fields are skipped, such as the empty piece after the final
        // newline.
        if (f.size() < 5)
            continue;
        // Every listed entry counts as an item, including folders and each name of a hard-linked
        // file.
        ++t.items;
        // Folders count as items but add no bytes.
        if (f[0] == "d")
            continue;
        const qint64 size = f[4].toLongLong();
        // A non-empty file with more than one link whose device:inode was already seen is skipped,
        // so its blocks and size count once. Empty files are never skipped and add no blocks.
        if (size > 0 && f[2].toLongLong() > 1 && seen.contains(f[1]))
            continue;
        seen.insert(f[1]);
        // %b counts 512-byte blocks.
        t.onDisk += size > 0 ? f[3].toLongLong() * 512 : 0;
        t.logical += size;
    }
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString parent = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QTemporaryDir dir(parent + QStringLiteral("/tzn-dubench-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a folder in %s\n", qPrintable(parent));
        return 1;
    }
    std::printf("making the tree in %s …\n", qPrintable(dir.path()));
    std::fflush(stdout);
    if (!makeTree(dir.path())) {
        std::fprintf(stderr, "cannot make the tree\n");
        return 1;
    }

    // Warm the cache.
    runDu(dir.path());
    DiskUsage::scan(dir.path(), nullptr, {});

    qint64 bestScan = -1, bestDu = -1;
    DiskUsage::Result last;
    // Scan and du alternate within each round, so both see a similar cache state.
    for (int i = 0; i < kRounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        last = DiskUsage::scan(dir.path(), nullptr, {});
        const qint64 scanMs = timer.elapsed();
        const qint64 duMs = runDu(dir.path());
        bestScan = bestScan < 0 ? scanMs : std::min(bestScan, scanMs);
        bestDu = bestDu < 0 ? duMs : std::min(bestDu, duMs);
        std::printf("round %d: scan %lld ms, du -s %lld ms\n", i + 1, qlonglong(scanMs), qlonglong(duMs));
    }
    QByteArray duOut;
    runDu(dir.path(), &duOut);
    const Totals want = fromFind(dir.path());
    // The comparison uses the last round's result.
    const DiskUsage::Node& root = *last.root;
    // The results agree only if the items, both byte totals and the count of unreadable entries
    // all match.
    const bool agree = root.items == want.items && root.sizeOnDisk == want.onDisk && root.logicalSize == want.logical
        && last.unreadableCount == 0;

    std::printf("tree: %lld entries, %d folders below the root\n", qlonglong(root.items),
                kTop + kTop * kMiddle + kTop * kMiddle * kLeaf);
    std::printf("DiskUsage::scan best %lld ms, du -s best %lld ms, ratio %.2f (aim: at most 1.2)\n", qlonglong(bestScan),
                qlonglong(bestDu), bestDu > 0 ? double(bestScan) / double(bestDu) : 0.0);
    std::printf("scan: %lld bytes on disk, %lld logical; du -s -B1 (folders included): %s\n", qlonglong(root.sizeOnDisk),
                qlonglong(root.logicalSize), duOut.constData());
    std::printf("totals agree with find: %s (find: %lld entries, %lld on disk, %lld logical)\n", agree ? "yes" : "NO",
                qlonglong(want.items), qlonglong(want.onDisk), qlonglong(want.logical));
    // Exit code 2 means the totals disagree, 1 means setup failed, and 0 means success.
    return agree ? 0 : 2;
}
