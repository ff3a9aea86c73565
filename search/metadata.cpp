// The extractor's entry (recognition by the first bytes) and the helpers
// every format reader shares: the collector, bounded reads, numbers, text
// decoding and capped inflation.
#include "search/metadata.h"
#include "search/metadata_p.h"

#include <QFile>
#include <QStringDecoder>

#include <zlib.h>

#include <limits>

namespace Search {
namespace Detail {

void Collector::add(const QString& key, const QString& value)
{
    if (full())
        return;
    QString clean;
    clean.reserve(qMin<qsizetype>(value.size(), kMaxValue));
    // Tab, LF and CR become spaces, so a value never breaks a line; other C0 controls and DEL are
    // dropped. The cut at kMaxValue happens before trimming. For example, " a\tb\x01c " becomes "a
    // bc".
    for (const QChar ch : value) {
        if (clean.size() >= kMaxValue)
            break;
        const char16_t u = ch.unicode();
        if (u == 9 || u == 10 || u == 13)
            clean += QLatin1Char(' ');
        else if (u >= 32 && u != 127)
            clean += ch;
    }
    clean = clean.trimmed();
    if (clean.isEmpty())
        return;
    if (!key.isEmpty()) {
        text += key;
        text += QLatin1String(": ");
    }
    text += clean;
    text += QLatin1Char('\n');
}

QByteArray readAt(QFile& file, qint64 pos, qint64 len)
{
    // Out-of-range requests are refused before the file is touched. A position at or past the end
    // gives an empty array, which readers treat as the end of the data.
    if (len < 1 || len > kMaxRead || pos < 0)
        return QByteArray();
    const qint64 size = file.size();
    if (pos >= size || !file.seek(pos))
        return QByteArray();
    // Never allocate more than the file can still give.
    QByteArray out(qMin(len, size - pos), Qt::Uninitialized);
    const qint64 got = file.read(out.data(), out.size());
    if (got <= 0)
        return QByteArray();
    // A short read is kept at the length actually read, so callers must check the size they got.
    out.truncate(got);
    return out;
}

ByteRangeReader fileReader(QFile& file, qint64 base)
{
    // The file is captured by reference, so the reader must not outlive it. Positions are relative
    // to base, and the overflow test keeps base + pos from wrapping.
    return [&file, base](qint64 pos, qint64 len) -> QByteArray {
        if (pos < 0 || len < 1 || len > kMaxRead || base < 0
            || pos > std::numeric_limits<qint64>::max() - base)
            return QByteArray();
        return readAt(file, base + pos, len);
    };
}

ByteRangeReader bufferReader(const QByteArray& bytes)
{
    // The bytes are captured by value, so the reader stays usable after the caller's array is
    // gone. Reads past the end are shortened, not refused.
    return [bytes](qint64 pos, qint64 len) -> QByteArray {
        if (pos < 0 || len <= 0 || pos >= bytes.size())
            return QByteArray();
        return bytes.mid(pos, qMin<qint64>(len, bytes.size() - pos));
    };
}

QString joinValues(const QList<QString>& values)
{
    // Blank values are dropped, and kept ones are not trimmed: {"a", " ", "b"} gives "a / b".
    QStringList taken;
    for (const QString& v : values) {
        if (!v.trimmed().isEmpty())
            taken << v;
    }
    return taken.join(QLatin1String(" / "));
}

quint64 num(const QByteArray& bytes, qint64 pos, int width, bool littleEndian)
{
    // An out-of-range request gives 0, which cannot be told apart from a stored zero. Bytes 01 02
    // with width 2 give 0x0102 big-endian and 0x0201 little-endian.
    if (pos < 0 || width < 1 || width > 8 || pos > bytes.size() - width)
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + pos;
    quint64 v = 0;
    for (int i = 0; i < width; ++i)
        v = (v << 8) | p[littleEndian ? width - 1 - i : i];
    return v;
}

qint64 synchsafe(const QByteArray& bytes, qint64 pos)
{
    qint64 v = 0;
    for (int i = 0; i < 4; ++i) {
        const qint64 at = pos + i;
        // Each byte gives its low 7 bits: 00 00 02 01 gives 2·128 + 1 = 257. Bytes outside the
        // array count as zero.
        const int b = at >= 0 && at < bytes.size() ? uchar(bytes.at(at)) & 0x7F : 0;
        v = (v << 7) | b;
    }
    return v;
}

QString text8(QByteArray bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = utf8(bytes);
    // Invalid UTF-8 falls back to Latin-1, so every byte still gives a character.
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return s;
}

QString text16(QByteArray bytes, bool littleEndian)
{
    // A byte-order mark overrides the littleEndian argument and is removed.
    if (bytes.size() >= 2) {
        const uchar a = uchar(bytes.at(0)), b = uchar(bytes.at(1));
        if (a == 0xFF && b == 0xFE) {
            littleEndian = true;
            bytes.remove(0, 2);
        } else if (a == 0xFE && b == 0xFF) {
            littleEndian = false;
            bytes.remove(0, 2);
        }
    }
    // An odd trailing byte is ignored, and the first zero unit ends the text.
    const qsizetype units = bytes.size() / 2;
    QString out(units, Qt::Uninitialized);
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t u = littleEndian ? char16_t(p[2 * i] | (p[2 * i + 1] << 8))
                                        : char16_t((p[2 * i] << 8) | p[2 * i + 1]);
        if (u == 0) {
            out.truncate(i);
            break;
        }
        out[i] = QChar(u);
    }
    return out;
}

QByteArray inflateData(const QByteArray& data, bool raw, qint64 cap)
{
    constexpr int kWindow = 16384;
    z_stream z{};
    // -15 selects raw deflate; 47 (32 + 15) lets zlib detect a zlib or gzip header by itself.
    if (inflateInit2(&z, raw ? -15 : 47) != Z_OK)
        return QByteArray();
    QByteArray out;
    // zlib counts input in 32 bits; the callers' inputs are at most 16 MiB.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    // A cap of zero or less inflates nothing and gives an empty array.
    if (cap > 0) {
        int ret = Z_OK;
        bool filled = false;
        do {
            const qsizetype before = out.size();
            out.resize(before + kWindow);
            z.next_out = reinterpret_cast<Bytef*>(out.data() + before);
            z.avail_out = kWindow;
            ret = inflate(&z, Z_NO_FLUSH);
            filled = z.avail_out == 0;
            out.resize(before + (kWindow - qsizetype(z.avail_out)));
        } while (ret == Z_OK && (z.avail_in > 0 || filled) && out.size() < cap);
    }
    inflateEnd(&z);
    if (out.size() > cap)
        out.truncate(qMax<qint64>(cap, 0));
    return out;
}

} // namespace Detail

QString metadataText(const QString& path)
{
    using namespace Detail;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QString();
    // A file shorter than 16 bytes gives a shorter head, and every test below still works on it.
    // The box test reads bytes 4 to 7, where ISO media files put their first box type.
    const QByteArray head = readAt(file, 0, 16);
    const auto* h = reinterpret_cast<const uchar*>(head.constData());
    const auto starts = [&head](const char* sig, int len) { return head.startsWith(QByteArrayView(sig, len)); };
    const QByteArray box = head.mid(4, 4);

    Collector c;
    if (starts("\xFF\xD8\xFF", 3)) {
        parseJpeg(file, c);
    } else if (starts("\x89PNG\r\n\x1A\n", 8)) {
        parsePng(file, c);
    } else if (starts("II*\0", 4) || starts("MM\0*", 4)) {
        parseTiff(fileReader(file, 0), c);
    } else if (starts("RIFF", 4)) {
        parseRiff(file, c);
    } else if (starts("fLaC", 4)) {
        parseFlac(file, 0, c);
    } else if (starts("OggS", 4)) {
        parseOgg(file, c);
    } else if (starts("ID3", 3)) {
        parseId3(fileReader(file, 0), c);
        // Header flag 0x10 means a 10-byte footer follows the tag. The tag then ends at its size
        // plus 10 for the header plus 10 for the footer. A FLAC stream may follow there; otherwise
        // an ID3v1 record is looked for at the file's end.
        const bool footer = head.size() > 5 && (h[5] & 0x10);
        const qint64 end = synchsafe(head, 6) + (footer ? 20 : 10);
        if (readAt(file, end, 4) == "fLaC")
            parseFlac(file, end, c);
        else
            parseId3v1(file, c);
    } else if (box == "ftyp" || box == "moov" || box == "wide") {
        parseMp4Boxes(file, 0, file.size(), QByteArray(), 0, c);
    } else if (starts("%PDF-", 5)) {
        Pdf(file).read(c);
    } else if (starts("PK\x03\x04", 4)) {
        parseZip(file, c);
    } else if (starts("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) {
        parseCfb(file, c);
    } else if (head.size() >= 2 && h[0] == 0xFF && (h[1] & 0xE0) == 0xE0) {
        parseId3v1(file, c);
    }
    // A recognised file without usable metadata, and an unknown kind, give
    // an empty text; only an unopenable file gives a null one.
    if (c.text.isNull())
        return QString(0, QChar());
    return c.text;
}

} // namespace Search
