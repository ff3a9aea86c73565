// libFuzzer target of the archive engine: every input becomes an archive
// file that is listed and extracted into a sandbox. Crashes and sanitizer
// reports are findings; so is any item that appears outside the
// destination, or any link inside it that the archive would have made.
//
// The first byte chooses a wrapper for the rest, so that the fuzzer reaches
// the TAR walker behind each decompressor with data it controls:
// 0 as is, 1 gzip, 2 bzip2, 3 xz (anything else: as is).
#include "archive/archive_p.h"

#include "fs/fileops.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <bzlib.h>
#include <lzma.h>
#include <zlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QString g_root;     // sandbox: archive file, destination, outside folder
QString g_dest;
QString g_outside;
QString g_archive;

QByteArray gzipWrap(const QByteArray& raw)
{
    z_stream z{};
    if (deflateInit2(&z, 6, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return raw;
    QByteArray out(int(deflateBound(&z, uLong(raw.size()))) + 64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
    z.avail_in = uInt(raw.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(int(z.total_out));
    deflateEnd(&z);
    return out;
}

QByteArray bzip2Wrap(const QByteArray& raw)
{
    unsigned int size = unsigned(raw.size() + raw.size() / 100 + 700);
    QByteArray out(int(size), '\0');
    if (BZ2_bzBuffToBuffCompress(out.data(), &size, const_cast<char*>(raw.constData()), unsigned(raw.size()), 1, 0, 0)
        != BZ_OK)
        return raw;
    out.resize(int(size));
    return out;
}

QByteArray xzWrap(const QByteArray& raw)
{
    QByteArray out(int(lzma_stream_buffer_bound(size_t(raw.size()))), '\0');
    size_t pos = 0;
    if (lzma_easy_buffer_encode(1, LZMA_CHECK_CRC32, nullptr, reinterpret_cast<const uint8_t*>(raw.constData()),
                                size_t(raw.size()), reinterpret_cast<uint8_t*>(out.data()), &pos, size_t(out.size()))
        != LZMA_OK)
        return raw;
    out.resize(int(pos));
    return out;
}

void resetDestination()
{
    QDir(g_dest).removeRecursively(); // links are removed, not followed
    QDir().mkpath(g_dest);
    // A linked folder inside the destination that points outside: entries
    // beneath it must be refused.
    QFile::link(QStringLiteral("../outside"), g_dest + QStringLiteral("/lnk"));
}

[[noreturn]] void finding(const char* what, const QString& path)
{
    std::fprintf(stderr, "FINDING: %s: %s\n", what, qPrintable(path));
    std::abort();
}

void checkSandbox()
{
    if (!QDir(g_outside).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        finding("item written outside the destination", g_outside);
    const QStringList top = QDir(g_root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : top) {
        if (name != QLatin1String("archive") && name != QLatin1String("dest") && name != QLatin1String("outside"))
            finding("item beside the destination", g_root + QLatin1Char('/') + name);
    }
    QDirIterator it(g_dest, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink() && info.filePath() != g_dest + QLatin1String("/lnk"))
            finding("link made by an extraction", info.filePath());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    g_root = QStringLiteral("%1/tzn-fuzz-%2").arg(base).arg(::getpid());
    g_dest = g_root + QStringLiteral("/dest");
    g_outside = g_root + QStringLiteral("/outside");
    g_archive = g_root + QStringLiteral("/archive");
    QDir().mkpath(g_outside);
    resetDestination();
    // A decompression bomb must not fill the disk: each file the run writes
    // is held to 16 MiB (the write then fails and is reported).
    // (SIGXFSZ is ignored in the first run: libFuzzer installs its own
    // handler after this function.)
    struct rlimit limit = {16u << 20, 16u << 20};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::atexit([] { QDir(g_root).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ignoreFileSizeSignal = (std::signal(SIGXFSZ, SIG_IGN), true);
    Q_UNUSED(ignoreFileSizeSignal);
    if (size < 1 || size > (1u << 20))
        return 0;
    const QByteArray raw(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    QByteArray file;
    switch (data[0]) {
    case 1: file = gzipWrap(raw); break;
    case 2: file = bzip2Wrap(raw); break;
    case 3: file = xzWrap(raw); break;
    default: file = raw; break;
    }
    {
        QFile f(g_archive);
        if (!f.open(QIODevice::WriteOnly) || f.write(file) != file.size())
            return 0;
    }

    QString error;
    const QStringList names = Archive::topLevelNames(g_archive, &error);
    for (const QString& n : names) {
        if (n.isEmpty() || n.contains(QLatin1Char('/')) || n == QLatin1String("..") || n == QLatin1String("."))
            finding("unsafe top-level name", n);
    }

    FileOps::OpContext ctx;
    const Archive::Result r = Archive::extract(g_archive, g_dest, &ctx, [](const QString& name) {
        return name == QLatin1String("a") ? QStringLiteral("a (2)") : name;
    });
    for (const QString& p : r.created) {
        if (!p.startsWith(g_dest + QLatin1Char('/')) || p.mid(g_dest.size() + 1).contains(QLatin1Char('/')))
            finding("created path is not a top-level item of the destination", p);
    }
    checkSandbox();
    resetDestination();
    return 0;
}
