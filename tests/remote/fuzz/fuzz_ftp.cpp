// libFuzzer target of the FTP backend's parsers: the control-stream cutter
// and the listing parser. Crashes and sanitizer reports are findings; so is
// a reply or an entry that breaks what the backend relies on (aborts with
// "FINDING:").
//
// The first byte chooses the parser:
// - even: the rest is control bytes, cut into replies; each following byte
//   below 0x10 in the input splits it into separate segments, so the
//   fuzzer controls where reads end.
// - odd: the rest is a listing; its first four bytes give "now" (seconds
//   around 2024) so year-less dates move around the new year.
#include "remote/ftpbackend.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void finding(const char* what)
{
    std::fprintf(stderr, "FINDING: %s\n", what);
    std::abort();
}

void cutReplies(const QByteArray& input)
{
    FtpBackend::ReplyCutter cutter;
    int start = 0;
    for (int i = 0; i <= input.size(); ++i) {
        if (i < input.size() && uchar(input.at(i)) >= 0x10)
            continue;
        cutter.append(input.mid(start, i - start));
        start = i + 1;
        for (;;) {
            int code = -1;
            QString text;
            const auto r = cutter.next(&code, &text);
            if (r == FtpBackend::ReplyCutter::Result::NeedMore)
                break;
            if (r == FtpBackend::ReplyCutter::Result::Overflow)
                return; // the backend drops the connection here
            if (code < 0 || code > 999)
                finding("reply code outside three digits");
            if (text.size() > FtpBackend::ReplyCutter::kMaxReply + FtpBackend::ReplyCutter::kMaxLine + 1)
                finding("reply text past its bound");
        }
    }
}

void parseListing(const QByteArray& input)
{
    if (input.size() < 4)
        return;
    const qint64 offset = qint64(quint32(uchar(input[0])) << 24 | quint32(uchar(input[1])) << 16
                                 | quint32(uchar(input[2])) << 8 | quint32(uchar(input[3])));
    const QDateTime now = QDateTime(QDate(2022, 1, 1), QTime(0, 0)).addSecs(offset % (4 * 366 * 86400));
    const QList<VfsEntry> entries = FtpBackend::parseListing(input.mid(4), QStringLiteral("/pub"), now);
    for (const VfsEntry& e : entries) {
        if (e.name.isEmpty() || e.name == QLatin1String(".") || e.name == QLatin1String(".."))
            finding("entry without a usable name");
        if (e.name.contains(QLatin1Char('/')) || e.name.contains(QChar(0)))
            finding("entry name that is a path");
        if (e.path != QStringLiteral("/pub/") + e.name)
            finding("entry path outside the folder");
        if (e.size < 0)
            finding("negative size");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    if (data[0] % 2 == 0)
        cutReplies(input);
    else
        parseListing(input);
    return 0;
}
