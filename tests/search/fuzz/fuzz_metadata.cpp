// libFuzzer target of the metadata extractor: every input becomes a file
// that Search::metadataText reads. Crashes, sanitizer reports and time-outs
// are findings; so is any single read(2) that asks for more than 16 MiB, a
// null text for a file that exists, and a text that does not end with a
// line feed. (Keys come from the files as they stand, so the value rules
// cannot be checked line by line from outside.)
#include "search/metadata.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TZN_ASAN 1
#endif
#endif

#ifdef TZN_ASAN
extern "C" ssize_t __interceptor_read(int fd, void* buf, size_t count);
#endif

// Every read of the process passes here first. Under AddressSanitizer the
// sanitizer's own read wrapper, which this replaces, is called on; in the
// replay test (no sanitizer) the system call itself.
extern "C" ssize_t read(int fd, void* buf, size_t count)
{
    if (count > (16u << 20)) {
        std::fprintf(stderr, "FINDING: read of %zu bytes\n", count);
        std::abort();
    }
#ifdef TZN_ASAN
    return __interceptor_read(fd, buf, count);
#else
    return ::syscall(SYS_read, fd, buf, count);
#endif
}

namespace {

QString g_file;

[[noreturn]] void finding(const char* what, const QString& detail)
{
    std::fprintf(stderr, "FINDING: %s: %s\n", what, qPrintable(detail.left(200)));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    g_file = QStringLiteral("%1/tzn-metafuzz-%2").arg(base).arg(::getpid());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile f(g_file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QString text = Search::metadataText(g_file);
    // Gone before the checks: a finding aborts, and libFuzzer's own ends
    // (time up, interrupted) leave no file in shared memory either.
    QFile::remove(g_file);
    if (text.isNull())
        finding("null text for a readable file", g_file);
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        finding("text does not end with a line feed", text.right(80));
    return 0;
}
