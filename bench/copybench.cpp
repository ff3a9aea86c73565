// Copies one 1 GiB file and a tree of 20,000 small files in 500 folders
// with the file engine (FileOps::runCopy with a progress context, as the
// pool runs it) and with `cp -a`, and prints both times and their ratio.
//
//   bench/copybench [folder]
//
// The data is generated under the folder (default: the temporary folder)
// and removed afterwards. Each side runs five times, alternating, after
// a sync; the best run counts, so both read a warm cache.
#include "fs/fileops.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Rounds per comparison; each round runs the engine once and cp once.
constexpr int kRuns = 5;

bool generateBig(const QString& path, qint64 bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    // Data is written in whole 4 MiB blocks, so 1 GiB is exactly 256 blocks.
    QByteArray block(4 * 1024 * 1024, Qt::Uninitialized);
    // A fixed-seed linear congruential generator fills the block once, using the top eight bits of
    // each state, so every run writes the same bytes.
    quint32 x = 12345;
    for (char& c : block) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    for (qint64 done = 0; done < bytes; done += block.size()) {
        // done >> 22 is the block index, because 4 MiB is 2^22 bytes. For example, the block at 8
        // MiB starts with byte 2, and 256 blocks give 256 different first bytes.
        block[0] = char(done >> 22); // no two blocks alike
        // A short write counts as a failure, and the descriptor is closed before returning.
        if (::write(fd, block.constData(), size_t(block.size())) != block.size()) {
            ::close(fd);
            return false;
        }
    }
    return ::close(fd) == 0;
}

bool generateTree(const QString& root, int folders, int files)
{
    // This is integer division, so 20,000 files over 500 folders gives 40 per folder, and any
    // remainder is dropped.
    const int perFolder = files / folders;
    for (int d = 0; d < folders; ++d) {
        const QByteArray dir = QFile::encodeName(root) + "/d" + QByteArray::number(d);
        // mkdir fails if the folder already exists, so the root must be fresh.
        if (::mkdir(dir.constData(), 0755) != 0)
            return false;
        for (int f = 0; f < perFolder; ++f) {
            const QByteArray name = dir + "/f" + QByteArray::number(f) + ".txt";
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0)
                return false;
            // Sizes run from 100 to 4,099 bytes. For example, f = 39 gives 100 + 1443 = 1,543
            // bytes of the letter 'n'.
            const QByteArray data(100 + (f * 37) % 4000, char('a' + f % 26));
            ::write(fd, data.constData(), size_t(data.size()));
            ::close(fd);
        }
    }
    return true;
}

void removeTree(const QString& path)
{
    QStringList ignored;
    // The names that removeRecursively puts into its list are discarded.
    if (FileOps::exists(path))
        FileOps::removeRecursively(path, ignored);
}

qint64 timed(const std::function<bool()>& run)
{
    ::sync();
    QElapsedTimer t;
    t.start();
    if (!run())
        return -1;
    // The result is in milliseconds, or -1 when the run reports a failure.
    return t.elapsed();
}

void compare(const char* what, const QString& source, const QString& target)
{
    qint64 bestEngine = -1, bestCp = -1;
    for (int i = 0; i < kRuns; ++i) {
        // The target is removed before each side, because `cp -a` into an existing folder would
        // copy into a subfolder of it.
        removeTree(target);
        const qint64 e = timed([&]() {
            FileOps::OpContext ctx;
            const FileOps::TransferResult r = FileOps::runCopy({FileOps::Transfer{source, target, false}}, &ctx);
            // A copy counts as successful only with no errors and exactly one finished transfer.
            return r.errors.isEmpty() && r.done.size() == 1;
        });
        removeTree(target);
        const qint64 c = timed([&]() {
            return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), source, target}) == 0;
        });
        // Any failed copy ends this comparison without printing times.
        if (e < 0 || c < 0) {
            std::printf("%s: a copy failed\n", what);
            return;
        }
        bestEngine = bestEngine < 0 ? e : std::min(bestEngine, e);
        bestCp = bestCp < 0 ? c : std::min(bestCp, c);
    }
    removeTree(target);
    // A ratio below 1 means the engine was faster; 0.0 is printed when cp's best time is 0 ms.
    std::printf("%-30s engine %7lld ms   cp -a %7lld ms   ratio %.2f\n", what, (long long)bestEngine,
                (long long)bestCp, bestCp > 0 ? double(bestEngine) / double(bestCp) : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString parent = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    // QTemporaryDir removes the folder and everything in it when main returns.
    QTemporaryDir dir(parent + QStringLiteral("/copybench-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a folder under %s\n", qPrintable(parent));
        return 1;
    }
    const QString big = dir.filePath(QStringLiteral("big.bin"));
    const QString tree = dir.filePath(QStringLiteral("tree"));
    std::printf("generating in %s …\n", qPrintable(dir.path()));
    std::fflush(stdout);
    // qint64(1) << 30 is 1 GiB; the first failing step stops the others.
    if (!generateBig(big, qint64(1) << 30) || !QDir().mkdir(tree) || !generateTree(tree, 500, 20000)) {
        std::fprintf(stderr, "cannot generate the data\n");
        return 1;
    }
    compare("1 GiB file", big, dir.filePath(QStringLiteral("big-copy.bin")));
    compare("20,000 files in 500 folders", tree, dir.filePath(QStringLiteral("tree-copy")));
    return 0;
}
