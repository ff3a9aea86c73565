// Extracts a ZIP and a TAR.XZ of about 230 MB (4,000 text files in 40
// folders and three 20 MiB binaries) with Archive::extract and with
// `unzip -q` and `tar -xJf`, and prints both times and their ratio.
//
//   bench/extractbench [folder]
//
// The tree and the two archives are generated under the folder (default:
// the temporary folder) and removed afterwards. Each side runs three times,
// alternating, into an emptied folder after a sync; the best run counts, so
// both read a warm cache. Neither side syncs its output.
#include "archive/archive.h"
#include "fs/fileops.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kRuns = 3;
constexpr int kFolders = 40;
constexpr int kTextFiles = 4000;
// 20 << 20 is 20 × 1,048,576 = 20,971,520 bytes per binary file.
constexpr qint64 kBinarySize = qint64(20) << 20;

// The fixed start makes the generated tree the same on every run, because text() and
// generateTree() draw from this one state in a fixed order.
quint32 g_seed = 12345;

quint32 nextRandom()
{
    // The unsigned arithmetic wraps modulo 2^32, and the shift drops the low 8 bits, which cycle
    // quickly in a linear congruential generator. The result lies in 0 to 16,777,215.
    g_seed = g_seed * 1103515245u + 12345u;
    return g_seed >> 8;
}

bool writeAll(const QByteArray& path, const QByteArray& data)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    // A short write counts as a failure and is not retried. The file is closed even when the write
    // failed, and success needs both the write and the close.
    const bool ok = ::write(fd, data.constData(), size_t(data.size())) == data.size();
    return ::close(fd) == 0 && ok;
}

// Text that compresses about as well as prose: words drawn from a small
// vocabulary, lines of varying length.
QByteArray text(int bytes)
{
    static const char* const words[] = {"archivo", "carpeta", "datos", "lista", "valor", "nombre", "fecha",
                                        "tamaño", "copia", "origen", "destino", "registro", "línea", "texto",
                                        "número", "orden", "clave", "estado", "grupo", "campo", "tabla"};
    QByteArray out;
    // The loop overshoots by at most one word, one number and one separator before the truncate,
    // so 64 spare bytes avoid a reallocation.
    out.reserve(bytes + 64);
    int column = 0;
    while (out.size() < bytes) {
        out += words[nextRandom() % (sizeof words / sizeof *words)];
        out += QByteArray::number(nextRandom() % 1000);
        // The column grows by a fixed 12 per word, whatever the word's real length. The threshold
        // is drawn again for each word in 40 to 79, so a line ends after 4 to 7 words (a column of
        // 48 to 84).
        column += 12;
        if (column > 40 + int(nextRandom() % 40)) {
            out += '\n';
            column = 0;
        } else {
            out += ' ';
        }
    }
    // Each file is exactly `bytes` long, even if that cuts a word or a multibyte character.
    out.truncate(bytes);
    return out;
}

bool generateTree(const QString& root)
{
    for (int d = 0; d < kFolders; ++d) {
        const QByteArray dir = QFile::encodeName(root) + "/carpeta " + QByteArray::number(d);
        // The mkdir fails if the folder already exists, so `root` must start empty.
        if (::mkdir(dir.constData(), 0755) != 0)
            return false;
        for (int f = 0; f < kTextFiles / kFolders; ++f) {
            // Sizes run from 1,000 to 82,999 bytes, about 42 KB on average. That gives about 168
            // MB over 4,000 files, and with 3 × 20 MiB of binaries about 230 MB in all.
            const int size = 1000 + int(nextRandom() % 82000);
            if (!writeAll(dir + "/texto " + QByteArray::number(f) + ".txt", text(size)))
                return false;
        }
    }
    for (int b = 0; b < 3; ++b) {
        // Qt::Uninitialized skips the zero fill, since every byte is overwritten below with the
        // low byte of a random value.
        QByteArray data(int(kBinarySize), Qt::Uninitialized);
        for (char& c : data)
            c = char(nextRandom());
        if (!writeAll(QFile::encodeName(root) + "/binario" + QByteArray::number(b) + ".bin", data))
            return false;
    }
    return true;
}

bool runTool(const QString& program, const QStringList& args, const QString& workDir,
             const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setWorkingDirectory(workDir);
    p.setProcessEnvironment(env);
    // The tool's error output reaches this program's stderr. Its normal output goes to the null
    // device.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(program, args);
    // The wait has no timeout and returns false if the program never started. A crash or a
    // non-zero exit code also counts as a failure.
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void emptyFolder(const QString& path)
{
    // Removal errors are collected here and then dropped. mkpath succeeds whether or not the
    // folder exists.
    QStringList ignored;
    if (FileOps::exists(path))
        FileOps::removeRecursively(path, ignored);
    QDir().mkpath(path);
}

qint64 timed(const std::function<bool()>& run)
{
    ::sync();
    QElapsedTimer t;
    t.start();
    if (!run())
        return -1;
    return t.elapsed();
}

void compare(const char* what, const QString& archive, const QString& target, const QString& tool,
             const QStringList& toolArgs)
{
    qint64 bestEngine = -1, bestTool = -1;
    for (int i = 0; i < kRuns; ++i) {
        emptyFolder(target);
        // Each iteration runs Archive::extract first and then the tool, each into a freshly
        // emptied target.
        const qint64 e = timed([&]() {
            FileOps::OpContext ctx;
            const Archive::Result r = Archive::extract(archive, target, &ctx);
            if (!r.errors.isEmpty())
                std::fprintf(stderr, "%s\n", qPrintable(r.errors.join(QLatin1Char('\n'))));
            return r.errors.isEmpty() && !r.cancelled;
        });
        emptyFolder(target);
        // The archive path comes last on the command line, and the tool runs with the target as
        // its working directory, so it extracts there.
        const qint64 t = timed([&]() { return runTool(tool, toolArgs + QStringList{archive}, target); });
        // One failed run ends this comparison without printing any times. main still goes on to
        // the next comparison.
        if (e < 0 || t < 0) {
            std::printf("%s: an extraction failed\n", what);
            return;
        }
        bestEngine = bestEngine < 0 ? e : std::min(bestEngine, e);
        bestTool = bestTool < 0 ? t : std::min(bestTool, t);
    }
    emptyFolder(target);
    std::printf("%-10s Archive::extract %7lld ms   %-10s %7lld ms   ratio %.2f\n", what,
                (long long)bestEngine, qPrintable(tool), (long long)bestTool,
                bestTool > 0 ? double(bestEngine) / double(bestTool) : 0.0);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString parent = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QTemporaryDir dir(parent + QStringLiteral("/extractbench-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a folder under %s\n", qPrintable(parent));
        return 1;
    }
    const QString tree = dir.filePath(QStringLiteral("arbol"));
    const QString zip = dir.filePath(QStringLiteral("arbol.zip"));
    const QString txz = dir.filePath(QStringLiteral("arbol.tar.xz"));
    std::printf("generating in %s …\n", qPrintable(dir.path()));
    std::fflush(stdout);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only the tar call that creates the archive gets this environment: xz preset 2 on a single
    // thread. The extraction runs use the system environment.
    env.insert(QStringLiteral("XZ_OPT"), QStringLiteral("-2 -T1"));
    // zip and tar run in the temporary folder with the relative name "arbol", so the entries of
    // both archives start with arbol/.
    if (!QDir().mkdir(tree) || !generateTree(tree)
        || !runTool(QStringLiteral("zip"), {QStringLiteral("-qr"), zip, QStringLiteral("arbol")}, dir.path())
        || !runTool(QStringLiteral("tar"), {QStringLiteral("-cJf"), txz, QStringLiteral("arbol")}, dir.path(), env)) {
        std::fprintf(stderr, "cannot generate the data\n");
        return 1;
    }
    // After packing, only an empty arbol folder remains beside the two archives.
    emptyFolder(tree);
    // The sizes are in decimal megabytes (10^6 bytes), rounded down.
    std::printf("zip %lld MB, tar.xz %lld MB\n", (long long)QFileInfo(zip).size() / 1000000,
                (long long)QFileInfo(txz).size() / 1000000);
    compare("ZIP", zip, dir.filePath(QStringLiteral("out")), QStringLiteral("unzip"), {QStringLiteral("-q")});
    compare("TAR.XZ", txz, dir.filePath(QStringLiteral("out")), QStringLiteral("tar"), {QStringLiteral("-xJf")});
    return 0;
}
