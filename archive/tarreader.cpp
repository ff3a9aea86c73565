// TAR reader: walks ustar headers, GNU long names and pax extended headers
// over a sequential Input and places members through the writer. Sizes come
// from the archive and are checked before they become read counts: a
// negative or absurd size is a damaged archive, never a number of bytes to
// read.
#include "archive/archive_p.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstring>
#include <unistd.h>

namespace Archive {
namespace Detail {

namespace {

// Cap on the payload of an L, K, g or x header, which is read whole into memory. A larger declared
// size ends the walk as a damaged archive.
constexpr qint64 kMaxMetadata = 1048576;
// Bytes read and dropped per call while skipping. skip() keeps a buffer of this size on the stack.
constexpr qint64 kSkipChunk = 16384;
// QDateTime handles years 1 to 9999 without overflow.
constexpr qint64 kMinTime = -62135596800LL;
constexpr qint64 kMaxTime = 253402300799LL;

// Reads a fixed-width header field up to its first NUL, or all width bytes when it has none, and
// decodes it as UTF-8. For example, a 100-byte name field holding "a/b" followed by zeros gives
// "a/b".
QString textField(const char* field, int width)
{
    const void* nul = std::memchr(field, 0, size_t(width));
    const int n = nul ? int(static_cast<const char*>(nul) - field) : width;
    return QString::fromUtf8(field, n);
}

// The header's size field; false when it is negative or too large.
bool headerSize(const char* block, qint64* size)
{
    const auto* f = reinterpret_cast<const uchar*>(block + 124);
    // The size field is 12 bytes at offset 124. A first byte with its top bit set is accepted only
    // when it is exactly 0x80 and the next three bytes are zero; any other such field is refused
    // before tarNumber sees it.
    if ((f[0] & 0x80) && (f[0] != 0x80 || f[1] || f[2] || f[3]))
        return false;
    const qint64 v = tarNumber(block + 124, 12);
    // Even an accepted field must fall in 0..kMaxTarMemberSize, so a value from a damaged header
    // never becomes a read or skip count.
    if (v < 0 || v > kMaxTarMemberSize)
        return false;
    *size = v;
    return true;
}

// A pax "size": 0 when it is not a number at all, false when it is a number
// that is negative or too large.
bool paxSize(const QString& text, qint64* size)
{
    const QString t = text.trimmed();
    // One leading sign is allowed, so "-5" counts as a number and is refused below. "abc", "" or a
    // lone "+" give size 0.
    const int start = (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) ? 1 : 0;
    bool number = t.size() > start;
    for (int i = start; i < t.size() && number; ++i)
        number = t.at(i) >= QLatin1Char('0') && t.at(i) <= QLatin1Char('9');
    if (!number) {
        *size = 0;
        return true;
    }
    bool ok = false;
    // toLongLong also fails on a digit string too long for qint64, which is refused like an
    // out-of-range size.
    const qint64 v = t.toLongLong(&ok);
    if (!ok || v < 0 || v > kMaxTarMemberSize)
        return false;
    *size = v;
    return true;
}

// Keeps the whole seconds of a pax time: "12.75" gives 12 and "-3.5" gives -3. Anything that is
// not an integer before the dot gives 0.
qint64 paxTime(const QString& text)
{
    const QString whole = text.section(QLatin1Char('.'), 0, 0).trimmed();
    bool ok = false;
    const qint64 v = whole.toLongLong(&ok);
    return ok ? v : 0;
}

// True when the name has no parts other than ".", with backslashes counted as separators; ".",
// "./" and "" all qualify. The writer refuses such names without counting them, so copyHardLink
// counts them itself.
bool onlyDots(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = n.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& p : parts) {
        if (p != QLatin1String("."))
            return false;
    }
    return true;
}

// Seconds outside the QDateTime range give an invalid time, and writeFile then leaves the
// modification time unset.
QDateTime tarTime(qint64 secs)
{
    if (secs < kMinTime || secs > kMaxTime)
        return QDateTime();
    return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC);
}

} // namespace

void TarWalker::setInputError()
{
    // The input's own message is used when it has one; otherwise a short read means the archive
    // ends early.
    error = input->error.isEmpty() ? msgIncomplete() : input->error;
}

// Loops because one read may return fewer bytes than asked. It fails as soon as a read returns 0
// or less.
bool TarWalker::readFull(char* data, qint64 n, bool firstMayEnd, bool* atEnd)
{
    qint64 have = 0;
    while (have < n) {
        const qint64 got = input->read(data + have, n - have);
        if (got < 1) {
            if (atEnd)
                *atEnd = firstMayEnd && have == 0 && got == 0;
            return false;
        }
        have += got;
    }
    return true;
}

bool TarWalker::skip(qint64 n)
{
    char scratch[kSkipChunk];
    while (n > 0) {
        // Cancellation is checked per chunk, so skipping a large member stops promptly. The
        // cancelled flag lets the caller tell this apart from a read failure.
        if (Progress::cancelled(m_ctx)) {
            cancelled = true;
            return false;
        }
        const qint64 got = input->read(scratch, qMin(n, kSkipChunk));
        if (got < 1)
            return false;
        n -= got;
    }
    return true;
}

// Parses pax records of the form "LENGTH KEY=VALUE\n", where LENGTH counts the whole record,
// itself and the newline included. For example, "12 path=a/b\n" is 12 bytes, and the text between
// the space and the last byte is "path=a/b". Later keys overwrite earlier ones.
void TarWalker::parsePax(const QByteArray& data, QHash<QString, QString>& values)
{
    qint64 pos = 0;
    const qint64 size = data.size();
    while (pos < size) {
        const qint64 space = data.indexOf(' ', pos);
        if (space < 0)
            return;
        bool ok = false;
        const qint64 length = data.mid(pos, space - pos).toLongLong(&ok);
        // A length that is not a positive number, or that runs past the data, stops parsing and
        // keeps what was already read.
        if (!ok || length <= 0 || length > size - pos)
            return;
        const qint64 end = pos + length;
        if (space + 1 > end - 1) { // no room for text and newline
            pos = end;
            continue;
        }
        const QByteArray text = data.mid(space + 1, end - 1 - (space + 1));
        const qint64 eq = text.indexOf('=');
        // A record without "=" or with an empty key is ignored.
        if (eq > 0)
            values.insert(QString::fromUtf8(text.left(eq)), QString::fromUtf8(text.mid(eq + 1)));
        pos = end;
    }
}

// Returns 1 with the next member in entry, 0 at the end of the archive, and -1 on failure or
// cancellation; error is empty for cancellation. Metadata headers are consumed here and applied to
// the member header that follows them.
int TarWalker::next(TarEntry& entry)
{
    // The previous member's unread data and its padding to a 512-byte boundary are passed over
    // first. This is how data the caller did not read is dropped.
    if (!skip(remaining + blockTail)) {
        if (cancelled) {
            error.clear();
            return -1;
        }
        setInputError();
        return -1;
    }
    remaining = 0;
    blockTail = 0;

    QString longName;
    QString longLink;
    QHash<QString, QString> pax;
    char block[512];
    // Only the first block of a call may meet the end of input cleanly. After a long-name or pax
    // header, running out of input means the archive is incomplete.
    for (bool first = true;; first = false) {
        if (Progress::cancelled(m_ctx)) {
            cancelled = true;
            error.clear();
            return -1;
        }
        bool atEnd = false;
        if (!readFull(block, 512, first, &atEnd)) {
            if (atEnd)
                return 0;
            setInputError();
            return -1;
        }
        bool zero = true;
        // A single all-zero block is taken as the end; a second end block is neither required nor
        // read.
        for (int i = 0; i < 512 && zero; ++i)
            zero = block[i] == 0;
        if (zero)
            return 0;
        if (!tarChecksumOk(block)) {
            error = msgBadTar();
            return -1;
        }
        // A NUL type byte is treated as '0', a regular file.
        const char type = block[156] ? block[156] : '0';
        qint64 size = 0;
        const bool sizeOk = headerSize(block, &size);

        // L carries a long name and K a long link target, both for the next member. x is a pax
        // header for the next member, and g is a global pax header, which is read and dropped.
        if (type == 'L' || type == 'K' || type == 'g' || type == 'x') {
            if (!sizeOk || size > kMaxMetadata) {
                error = msgBadTar();
                return -1;
            }
            QByteArray data(int(size), Qt::Uninitialized);
            // Data is padded to a whole block. Size 700 gives 700 % 512 = 188 and a pad of 324;
            // size 512 gives a pad of 0 because of the outer % 512.
            const qint64 pad = (512 - size % 512) % 512;
            if ((size > 0 && !readFull(data.data(), size, false, nullptr)) || !skip(pad)) {
                if (cancelled) {
                    error.clear();
                    return -1;
                }
                error = msgIncomplete();
                return -1;
            }
            if (type == 'L' || type == 'K') {
                // The name stops at the first NUL when there is one.
                const int nul = data.indexOf('\0');
                const QString text = QString::fromUtf8(nul < 0 ? data : data.left(nul));
                (type == 'L' ? longName : longLink) = text;
            } else if (type == 'x') {
                parsePax(data, pax);
            }
            // What has been collected so far stays in longName, longLink and pax for the member
            // header that follows.
            continue;
        }

        // A bad size field is fatal for a member header here; metadata headers have already had
        // their own check above.
        if (!sizeOk) {
            error = msgBadTar();
            return -1;
        }
        entry = TarEntry();
        entry.type = type;
        // A pax size replaces the header size. A value that is not a number gives 0, and a
        // negative or oversized one fails the walk.
        if (pax.contains(QStringLiteral("size"))) {
            if (!paxSize(pax.value(QStringLiteral("size")), &size)) {
                error = msgBadTar();
                return -1;
            }
        }
        entry.size = size;
        entry.mode = uint(tarNumber(block + 100, 8));
        // A pax mtime takes precedence over the header's mtime field at offset 136.
        entry.mtime = pax.contains(QStringLiteral("mtime")) ? paxTime(pax.value(QStringLiteral("mtime")))
                                                            : tarNumber(block + 136, 12);
        // Name precedence: a GNU long name, then a pax path, then the header's 100-byte name. That
        // name gets the 155-byte prefix at offset 345 when the magic at 257 reads ustar and the
        // prefix is not empty.
        if (!longName.isEmpty()) {
            entry.name = longName;
        } else if (pax.contains(QStringLiteral("path"))) {
            entry.name = pax.value(QStringLiteral("path"));
        } else {
            entry.name = textField(block, 100);
            if (std::memcmp(block + 257, "ustar", 5) == 0 && block[345] != 0)
                entry.name = textField(block + 345, 155) + QLatin1Char('/') + entry.name;
        }
        // The link target follows the same precedence as the name.
        if (!longLink.isEmpty())
            entry.linkName = longLink;
        else if (pax.contains(QStringLiteral("linkpath")))
            entry.linkName = pax.value(QStringLiteral("linkpath"));
        else
            entry.linkName = textField(block + 157, 100);

        // Hard links, symlinks and folders get size 0 and leave remaining at 0. The next call then
        // reads the following block as a header even if this header declared a size.
        if (type == '1' || type == '2' || type == '5') {
            entry.size = 0;
        } else {
            remaining = entry.size;
            // The next call skips remaining and blockTail if the caller has not read the data
            // itself.
            blockTail = (512 - entry.size % 512) % 512;
        }
        return 1;
    }
}

namespace {

// Turns a hard-link member into a separate copy of a file this run already wrote. It reads the
// file through a descriptor from the writer and writes target through writeFile.
void copyHardLink(const TarEntry& e, const QString& target, Writer& writer, Result& result,
                  QByteArray& buffer)
{
    // lookup resolves the link target the same way as a member name, but does not record it or
    // report progress.
    const QString source = writer.lookup(e.linkName);
    if (source.isEmpty()) {
        // A refused link name was counted and reported by the writer.
        if (onlyDots(e.linkName))
            ++result.skipped;
        return;
    }
    // Only a file this run wrote may be copied: a link to a later member, a
    // folder, or something that was in the destination before is skipped,
    // and so is a file replaced by something else since it was written.
    if (!writer.wrote(source) || source == target) {
        ++result.skipped;
        return;
    }
    // openWritten returns -1 unless the file at that path is still the one writeFile made, matched
    // by device and inode.
    const int fd = writer.openWritten(source);
    if (fd < 0) {
        ++result.skipped;
        return;
    }
    QFile in;
    // With AutoCloseHandle the QFile owns fd once open succeeds, so only the failure path closes
    // it here.
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        result.errors << msgCannotWriteCopy(target);
        return;
    }
    writer.writeFile(target, e.mode, tarTime(e.mtime), [&](QFileDevice& out) {
        for (;;) {
            // buffer is the caller's kChunk-sized buffer, reused for every copy.
            const qint64 n = in.read(buffer.data(), kChunk);
            // A read returning 0 marks the end of the source and completes the copy.
            if (n == 0)
                return true;
            if (n < 0 || out.write(buffer.constData(), n) != n) {
                result.errors << msgCannotWriteCopy(target);
                return false;
            }
        }
    });
}

} // namespace

// Walks the archive member by member, placing regular and contiguous files, folders and hard-link
// copies; any other type is counted as skipped. Each early exit leaves either result.cancelled set
// or an error in result.
void extractTar(Input* input, qint64 size, Writer& writer, Result& result, FileOps::OpContext* ctx)
{
    Q_UNUSED(size);
    TarWalker walker(input, ctx);
    QByteArray buffer(int(kChunk), Qt::Uninitialized);
    TarEntry e;
    for (;;) {
        if (Progress::cancelled(ctx)) {
            result.cancelled = true;
            return;
        }
        const int r = walker.next(e);
        if (r == 0)
            return;
        if (r < 0) {
            if (walker.cancelled)
                result.cancelled = true;
            else
                result.errors << walker.error;
            return;
        }
        // done is the input position, so progress moves with headers as well as with data.
        Progress::setDone(ctx, input->position());
        const QString target = writer.target(e.name);
        // A refused name moves on. Its data is still counted in walker.remaining and is skipped by
        // the next call.
        if (target.isEmpty())
            continue;
        switch (e.type) {
        case '0':
        case '7': {
            // This is set only when the input fails. After a write failure the walk continues, and
            // next() skips whatever data the writer did not take.
            bool inputFailed = false;
            writer.writeFile(target, e.mode, tarTime(e.mtime), [&](QFileDevice& out) {
                for (;;) {
                    if (Progress::cancelled(ctx)) {
                        result.cancelled = true;
                        return false;
                    }
                    if (walker.remaining == 0)
                        return true;
                    // At most the member's remaining bytes are read, so the next header stays in
                    // the stream.
                    const qint64 n = input->read(buffer.data(), qMin(walker.remaining, kChunk));
                    if (n < 1) {
                        walker.error = input->error.isEmpty() ? msgIncomplete() : input->error;
                        result.errors << walker.error;
                        inputFailed = true;
                        return false;
                    }
                    walker.remaining -= n;
                    if (out.write(buffer.constData(), n) != n) {
                        result.errors << msgCannotWrite(QFileInfo(target).fileName(), out.errorString());
                        return false;
                    }
                    Progress::setDone(ctx, input->position());
                }
            });
            // The stream cannot be read past the failure: the walk ends
            // here rather than report the same failure again.
            if (inputFailed || result.cancelled)
                return;
            break;
        }
        // The folder is created now; makeDir queues its stored mode in the writer to be applied
        // later.
        case '5':
            writer.makeDir(target, e.mode);
            break;
        case '1':
            copyHardLink(e, target, writer, result, buffer);
            break;
        // Symlinks ('2'), devices and other types are not created.
        default:
            ++result.skipped;
            break;
        }
    }
}

} // namespace Detail
} // namespace Archive
