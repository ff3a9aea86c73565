// ZIP reader: finds the end record (ZIP64 aware), loads the central
// directory whole and extracts stored and deflated entries through
// the writer, checking each entry's CRC-32 and holding its output to the
// size the directory declares.
#include "archive/archive_p.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtEndian>

#include <zlib.h>

#include <cstring>

namespace Archive {
namespace Detail {

namespace {

// The largest end-record comment, since its length is a 16-bit field. Together with kEndRecord it
// bounds how far from the end of the file the end record can start.
constexpr qint64 kMaxComment = 65535;
// The fixed size of the end record, not counting its comment.
constexpr qint64 kEndRecord = 22;
// Cap on the central directory, which is read whole into memory. It also keeps the size within an
// int for the QByteArray.
constexpr qint64 kMaxDirectory = qint64(512) * 1024 * 1024;
// Cap on the bytes kept from a symlink entry's target.
constexpr int kMaxLinkTarget = 4096;

// ZIP stores integers little-endian; these read them from any byte position in a buffer.
quint16 le16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint64 le64(const char* p) { return qFromLittleEndian<quint64>(p); }

// Names with general-purpose flag bit 11 set are UTF-8. Other names are tried as UTF-8 and fall
// back to Latin-1 when decoding produced a replacement character, so a plain ASCII name reads the
// same either way.
QString decodeName(const QByteArray& raw, quint16 flags)
{
    const QString utf8 = QString::fromUtf8(raw);
    if ((flags & 0x0800) || !utf8.contains(QChar(0xFFFD)))
        return utf8;
    return QString::fromLatin1(raw);
}

// A negative offset, a failed seek or a short read all give false.
bool readAt(QFile& file, qint64 offset, char* data, qint64 n)
{
    return offset >= 0 && file.seek(offset) && file.read(data, n) == n;
}

} // namespace

// Reads the central directory into entries, which are cleared only once the directory bytes are in
// memory. Any layout it cannot follow returns false with msgBadZip in error; one bad header fails
// the whole read.
bool readZipDirectory(QFile& file, QList<ZipEntry>& entries, QString* error)
{
    auto fail = [&]() {
        if (error)
            *error = msgBadZip();
        return false;
    };
    const qint64 fileSize = file.size();
    // The end record and its comment lie within the last 22 + 65535 bytes. A smaller file is read
    // whole.
    const qint64 tailSize = qMin(fileSize, kEndRecord + kMaxComment);
    if (tailSize < kEndRecord)
        return fail();
    QByteArray tail(int(tailSize), Qt::Uninitialized);
    if (!readAt(file, fileSize - tailSize, tail.data(), tailSize))
        return fail();

    // The end record nearest the end of the file whose comment reaches the
    // end exactly; when none fits so, the nearest one. A comment may hold
    // the signature itself, and taking that would read a forged directory.
    qint64 end = -1;
    qint64 nearest = -1;
    // The scan runs backwards, so the first signature found is the one nearest the end.
    for (qint64 i = tailSize - kEndRecord; i >= 0; --i) {
        const char* p = tail.constData() + i;
        if (std::memcmp(p, "PK\x05\x06", 4) != 0)
            continue;
        if (nearest < 0)
            nearest = i;
        // The comment length sits at offset 20 of the record. For example, a record at i with a
        // comment length of 10 fits exactly when i + 22 + 10 equals tailSize.
        if (i + kEndRecord + le16(p + 20) == tailSize) {
            end = i;
            break;
        }
    }
    if (end < 0)
        end = nearest;
    if (end < 0)
        return fail();
    const char* rec = tail.constData() + end;
    // The entry count is at offset 10, the directory size at 12 and the directory offset at 16.
    quint64 count = le16(rec + 10);
    quint64 dirSize = le32(rec + 12);
    quint64 dirOffset = le32(rec + 16);
    // A field at its all-ones maximum means the real value is in the ZIP64 end record.
    if (count == 0xFFFF || dirSize == 0xFFFFFFFFu || dirOffset == 0xFFFFFFFFu) {
        // The ZIP64 locator is the 20 bytes just before the end record; its position is converted
        // from a tail offset to a file offset.
        const qint64 locatorPos = fileSize - tailSize + end - 20;
        char locator[20];
        if (!readAt(file, locatorPos, locator, 20) || std::memcmp(locator, "PK\x06\x07", 4) != 0)
            return fail();
        // The locator holds the ZIP64 record's offset at 8. The record holds the count, size and
        // offset at 32, 40 and 48.
        const quint64 zip64Pos = le64(locator + 8);
        char z64[56];
        if (zip64Pos > quint64(fileSize) || !readAt(file, qint64(zip64Pos), z64, 56)
            || std::memcmp(z64, "PK\x06\x06", 4) != 0)
            return fail();
        count = le64(z64 + 32);
        dirSize = le64(z64 + 40);
        dirOffset = le64(z64 + 48);
    }
    // dirOffset is checked against the file size before the addition. With both parts bounded, by
    // the file size and by 512 MiB, the sum cannot wrap.
    if (dirSize > quint64(kMaxDirectory) || dirOffset > quint64(fileSize)
        || dirOffset + dirSize > quint64(fileSize))
        return fail();
    QByteArray dir(int(dirSize), Qt::Uninitialized);
    if (dirSize > 0 && !readAt(file, qint64(dirOffset), dir.data(), qint64(dirSize)))
        return fail();

    entries.clear();
    // Each header takes at least 46 bytes, so the reservation is bounded by the bytes actually
    // read. A count of a million with a 460-byte directory reserves 10.
    entries.reserve(int(qMin<quint64>(count, dirSize / 46)));
    qint64 pos = 0;
    const qint64 size = qint64(dirSize);
    // Bytes after count headers are ignored, while fewer headers than count is a failure.
    for (quint64 n = 0; n < count; ++n) {
        if (size - pos < 46)
            return fail();
        const char* h = dir.constData() + pos;
        if (std::memcmp(h, "PK\x01\x02", 4) != 0)
            return fail();
        const qint64 nameLen = le16(h + 28);
        const qint64 extraLen = le16(h + 30);
        const qint64 commentLen = le16(h + 32);
        // The name, extra and comment must fit in what remains of the directory before any of them
        // is read.
        if (46 + nameLen + extraLen + commentLen > size - pos)
            return fail();
        ZipEntry e;
        // The host system is the upper byte of the "version made by" field at offset 4.
        e.hostSystem = quint8(h[5]);
        e.flags = le16(h + 8);
        e.method = le16(h + 10);
        e.dosTime = le32(h + 12);
        e.crc32 = le32(h + 16);
        const quint32 csize = le32(h + 20);
        const quint32 usize = le32(h + 24);
        const quint32 offset = le32(h + 42);
        e.compressedSize = csize;
        e.uncompressedSize = usize;
        e.localHeaderOffset = offset;
        e.externalAttributes = le32(h + 38);
        e.name = decodeName(QByteArray(h + 46, int(nameLen)), e.flags);
        // Extra fields are scanned only when there is room for at least one 4-byte id and length.
        if (extraLen > 3) {
            const char* x = h + 46 + nameLen;
            qint64 xp = 0;
            while (xp + 4 <= extraLen) {
                const quint16 id = le16(x + xp);
                const qint64 len = le16(x + xp + 2);
                const qint64 start = xp + 4;
                const qint64 stop = qMin(start + len, extraLen);
                // The ZIP64 extra field (id 1) holds 8-byte values only for fields whose 32-bit
                // copy is all ones. They come in the order uncompressed size, compressed size,
                // header offset, each read in turn from q.
                if (id == 1) {
                    qint64 q = start;
                    auto take = [&](quint32 small, qint64& field) {
                        if (small != 0xFFFFFFFFu)
                            return;
                        // A value cut short by the end of the field leaves the 32-bit value in
                        // place.
                        if (q + 8 <= stop) {
                            // Sizes and offsets past 2^63 read negative and
                            // are refused entry by entry.
                            field = qint64(le64(x + q));
                            q += 8;
                        }
                    };
                    take(usize, e.uncompressedSize);
                    take(csize, e.compressedSize);
                    take(offset, e.localHeaderOffset);
                }
                // Advances by the declared length even when that overshoots; the loop condition
                // then ends the scan.
                xp = start + len;
            }
        }
        entries.append(e);
        pos += 46 + nameLen + extraLen + commentLen;
    }
    return true;
}

// The DOS date is in the high 16 bits and the time in the low 16. Date: year from 1980 in 7 bits,
// month in 4, day in 5. Time: hour in 5, minute in 6, seconds halved in 5. A date of 0 gives month
// 0, so the result is invalid.
QDateTime dosDateTime(quint32 dosTime)
{
    const quint32 time = dosTime & 0xFFFF;
    const quint32 date = dosTime >> 16;
    const QDate d(int((date >> 9) & 0x7F) + 1980, int((date >> 5) & 0x0F), int(date & 0x1F));
    const QTime t(int((time >> 11) & 0x1F), int((time >> 5) & 0x3F), int(time & 0x1F) * 2);
    if (!d.isValid() || !t.isValid())
        return QDateTime();
    // DOS times carry no zone, so they are read as local time.
    return QDateTime(d, t, Qt::LocalTime);
}

namespace {

using Sink = std::function<bool(const char*, qint64)>;

// Decodes one entry's data (the file positioned at it) into `sink`. The
// output may not exceed the declared size, so a forged small size stops an
// entry that would inflate without end long before its CRC is seen.
class EntryDecoder {
public:
    // consumed is shared with the caller and counts the compressed bytes read across all entries,
    // for progress.
    EntryDecoder(QFile& file, Result& result, FileOps::OpContext* ctx, qint64& consumed)
        : m_file(file), m_result(result), m_ctx(ctx), m_consumed(consumed),
          m_in(int(kChunk), Qt::Uninitialized), m_out(int(kChunk), Qt::Uninitialized)
    {
    }

    // Decodes one entry from the file's current position, then compares the CRC-32 of everything
    // delivered with the directory's value. It returns false on any failure, including a sink that
    // refuses data.
    bool run(const ZipEntry& e, const Sink& sink)
    {
        z_stream z;
        std::memset(&z, 0, sizeof z);
        const bool deflate = e.method == 8;
        // Negative window bits select raw deflate with no zlib header, the form ZIP stores.
        if (deflate && inflateInit2(&z, -15) != Z_OK)
            return false;
        const bool ok = decode(e, sink, deflate, z);
        // inflateEnd runs on every path once init has succeeded, so zlib's state is released even
        // when decoding fails.
        if (deflate)
            inflateEnd(&z);
        if (!ok)
            return false;
        if (m_crc != e.crc32) {
            m_result.errors << QCoreApplication::translate("Archive", "%1: el contenido no coincide con su suma de control.").arg(e.name);
            return false;
        }
        return true;
    }

private:
    bool deliver(const ZipEntry& e, const Sink& sink, const char* data, qint64 n)
    {
        // inflate can return without output; nothing is counted or passed on then.
        if (n <= 0)
            return true;
        m_produced += n;
        // The count is checked before the sink sees the data. With a declared size of 100 and a
        // first chunk of 150, the check fails and nothing of that chunk is delivered.
        if (m_produced > e.uncompressedSize) {
            m_result.errors << QCoreApplication::translate("Archive", "%1: los datos comprimidos están dañados.").arg(e.name);
            return false;
        }
        m_crc = quint32(::crc32(m_crc, reinterpret_cast<const Bytef*>(data), uInt(n)));
        if (!sink(data, n)) {
            return false;
        }
        return true;
    }

    bool decode(const ZipEntry& e, const Sink& sink, bool deflate, z_stream& z)
    {
        // The CRC and the output count start over for each entry; crc32(0, nullptr, 0) gives the
        // initial CRC.
        m_crc = quint32(::crc32(0, nullptr, 0));
        m_produced = 0;
        // Exactly compressedSize bytes are read from the file, including any that follow the end
        // of the deflate stream.
        qint64 remaining = e.compressedSize;
        bool streamEnd = false;
        while (remaining > 0) {
            if (Progress::cancelled(m_ctx)) {
                m_result.cancelled = true;
                return false;
            }
            const qint64 n = m_file.read(m_in.data(), qMin(remaining, kChunk));
            if (n < 1) {
                m_result.errors << QCoreApplication::translate("Archive", "%1: el archivo está incompleto.").arg(e.name);
                return false;
            }
            m_consumed += n;
            Progress::setDone(m_ctx, m_consumed);
            remaining -= n;
            if (!deflate) {
                if (!deliver(e, sink, m_in.constData(), n))
                    return false;
                continue;
            }
            z.next_in = reinterpret_cast<Bytef*>(m_in.data());
            z.avail_in = uInt(n);
            // Inflates this chunk until all of it is taken or the stream ends. After Z_STREAM_END,
            // the rest of the input is read but not decoded.
            while (z.avail_in > 0 && !streamEnd) {
                z.next_out = reinterpret_cast<Bytef*>(m_out.data());
                z.avail_out = uInt(kChunk);
                const int ret = inflate(&z, Z_NO_FLUSH);
                // Z_BUF_ERROR means inflate could not advance, not that the data is damaged. It is
                // judged below by whether any output came out.
                if (ret != Z_OK && ret != Z_STREAM_END && ret != Z_BUF_ERROR) {
                    m_result.errors << QCoreApplication::translate("Archive", "%1: los datos comprimidos están dañados.").arg(e.name);
                    return false;
                }
                // This counts the output of this call only; m_out is reused each time.
                const qint64 produced = kChunk - z.avail_out;
                if (!deliver(e, sink, m_out.constData(), produced))
                    return false;
                if (ret == Z_STREAM_END)
                    streamEnd = true;
                else if (ret == Z_BUF_ERROR && produced == 0) {
                    // Input and room were both there and nothing moved.
                    m_result.errors << QCoreApplication::translate("Archive", "%1: los datos comprimidos están dañados.").arg(e.name);
                    return false;
                }
            }
        }
        return true;
    }

    QFile& m_file;
    Result& m_result;
    FileOps::OpContext* m_ctx;
    qint64& m_consumed;
    QByteArray m_in;
    QByteArray m_out;
    quint32 m_crc = 0;
    qint64 m_produced = 0;
};

} // namespace

// Opens the archive, reads its directory, then extracts entries in directory order: folders
// through makeDir, stored and deflated files through writeFile with the decoder filling them. A
// problem with one entry adds an error and moves on; only cancellation, an unopenable file or an
// unreadable directory ends early.
void extractZip(const QString& archive, Writer& writer, Result& result, FileOps::OpContext* ctx)
{
    QFile file(archive);
    if (!file.open(QIODevice::ReadOnly)) {
        result.errors << file.errorString();
        return;
    }
    QList<ZipEntry> entries;
    QString why;
    if (!readZipDirectory(file, entries, &why)) {
        result.errors << why;
        return;
    }
    // total is the archive size while done counts the compressed bytes read, so done ends short of
    // total by the headers and the directory.
    Progress::setTotal(ctx, file.size());
    qint64 consumed = 0;
    EntryDecoder decoder(file, result, ctx, consumed);

    for (const ZipEntry& e : std::as_const(entries)) {
        if (Progress::cancelled(ctx)) {
            result.cancelled = true;
            return;
        }
        const bool folderByName = e.name.endsWith(QLatin1Char('/'));
        // Only Unix hosts (3) store a mode, in the upper 16 bits of the external attributes. Other
        // hosts give 0, which selects the defaults below.
        const uint mode = e.hostSystem == 3 ? (e.externalAttributes >> 16) : 0;
        // These are the st_mode file type bits: 0x4000 marks a folder and 0xA000 a symbolic link.
        const uint type = mode & 0xF000;
        const QString target = writer.target(e.name);
        // The writer has already dealt with a refused name.
        if (target.isEmpty())
            continue;
        if (folderByName) {
            // A name ending in "/" is a folder whatever its mode; 0755 is used when no mode was
            // stored.
            writer.makeDir(target, mode ? mode : 0755);
            continue;
        }
        if (type == 0x4000) {
            writer.makeDir(target, mode);
            continue;
        }
        // General-purpose flag bit 0 marks encryption.
        if (e.flags & 0x0001) {
            result.errors << QCoreApplication::translate("Archive", "%1: está protegido con contraseña; no se extrajo.").arg(e.name);
            continue;
        }
        // Only methods 0 (stored) and 8 (deflate) are decoded.
        if (e.method != 0 && e.method != 8) {
            result.errors << QCoreApplication::translate("Archive", "%1: usa un método de compresión que este programa no maneja.").arg(e.name);
            continue;
        }
        char local[30];
        // A size reads negative when its ZIP64 value passed 2^63. The data starts after the local
        // header's own name and extra fields, whose lengths at offsets 26 and 28 may differ from
        // the directory's.
        if (e.compressedSize < 0 || e.uncompressedSize < 0
            || !readAt(file, e.localHeaderOffset, local, 30)
            || std::memcmp(local, "PK\x03\x04", 4) != 0
            || !file.seek(e.localHeaderOffset + 30 + le16(local + 26) + le16(local + 28))) {
            result.errors << QCoreApplication::translate("Archive", "%1: la entrada está dañada.").arg(e.name);
            continue;
        }
        if (type == 0xA000) {
            // No link is made; the target is read only to check the entry.
            QByteArray linkTarget;
            // The target is gathered into memory up to kMaxLinkTarget bytes, and the sink returns
            // false once that many are held.
            const bool decoded = decoder.run(e, [&](const char* data, qint64 n) {
                linkTarget.append(data, int(qMin<qint64>(n, kMaxLinkTarget)));
                return linkTarget.size() < kMaxLinkTarget;
            });
            // A target of 4096 bytes or more stops the decoder on purpose;
            // it is still a link that was not made, so it counts.
            if (decoded || linkTarget.size() >= kMaxLinkTarget)
                ++result.skipped;
            continue;
        }
        // When the DOS time is invalid, writeFile does not set a modification time.
        const QDateTime time = dosDateTime(e.dosTime);
        // 0644 is used when no mode was stored. A false from the decoder makes writeFile delete
        // what it created for this entry.
        writer.writeFile(target, mode ? mode : 0644, time, [&](QFileDevice& out) {
            return decoder.run(e, [&](const char* data, qint64 n) {
                if (out.write(data, n) != n) {
                    result.errors << msgCannotWrite(QFileInfo(target).fileName(), out.errorString());
                    return false;
                }
                return true;
            });
        });
    }
}

} // namespace Detail
} // namespace Archive
