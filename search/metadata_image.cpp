// Image metadata: JPEG segments, PNG text chunks, TIFF/Exif directories and
// the IPTC records inside Photoshop resources. Only text-valued fields are
// read; the compressed image is never touched.
#include "search/metadata_p.h"

#include <QFile>
#include <QSet>

namespace Search {
namespace Detail {

namespace {

constexpr int kJpegSteps = 512;
constexpr int kPngChunks = 100000;
constexpr int kIfdEntries = 1024;
constexpr int kIfdDepth = 2;
constexpr quint32 kTiffValueMax = 65536;
constexpr int kPhotoshopBlocks = 1024;
constexpr quint32 kExifIfd = 0x8769;
constexpr quint32 kUserComment = 0x9286;
constexpr quint32 kXpFirst = 0x9C9B;
constexpr quint32 kXpLast = 0x9C9F;

// The namespace identifier that starts an XMP packet in JPEG APP1.
const QByteArray& xmpSignature()
{
    // The explicit length of 29 keeps the trailing NUL in the array, so a match requires the
    // terminator right after the namespace text and the XMP packet starts at byte 29 of the
    // segment content.
    static const QByteArray sig("http://ns.adobe.com/xap/1.0/\0", 29);
    return sig;
}

// Only dataset numbers of IPTC record 2 are named; any other number gives an empty key, which
// parseIptc skips.
QString iptcName(int dataset)
{
    switch (dataset) {
    case 5: return QStringLiteral("ObjectName");
    case 25: return QStringLiteral("Keywords");
    case 80: return QStringLiteral("By-line");
    case 85: return QStringLiteral("By-lineTitle");
    case 90: return QStringLiteral("City");
    case 92: return QStringLiteral("Sub-location");
    case 95: return QStringLiteral("Province-State");
    case 101: return QStringLiteral("Country");
    case 105: return QStringLiteral("Headline");
    case 110: return QStringLiteral("Credit");
    case 115: return QStringLiteral("Source");
    case 116: return QStringLiteral("CopyrightNotice");
    case 120: return QStringLiteral("Caption-Abstract");
    case 122: return QStringLiteral("Writer-Editor");
    default: return QString();
    }
}

// Each IPTC record is a 0x1C marker, a record number, a dataset number and a big-endian 16-bit
// length, followed by that many value bytes. The walk stops at the first byte that is not 0x1C.
void parseIptc(const QByteArray& data, Collector& collector)
{
    if (data.size() <= 4)
        return;
    qint64 off = 0;
    // Every step moves at least 5 bytes on, so the data size bounds it.
    while (uchar(data.at(off)) == 0x1C) {
        qint64 length = 0;
        if (off + 5 <= data.size()) {
            // A set high bit in the length field marks an extended length, which ends the whole
            // parse.
            if (uchar(data.at(off + 3)) & 0x80)
                return; // extended length: not supported
            length = be16(data, off + 3);
        }
        if (uchar(data.at(off + 1)) == 2) {
            const QString key = iptcName(uchar(data.at(off + 2)));
            if (!key.isEmpty())
                collector.add(key, text8(data.mid(off + 5, length)));
        }
        const qint64 next = off + 5 + length;
        // The next record is entered only when its whole 5-byte header lies inside the data. For
        // example, a record at 0 with length 10 gives next = 15, which continues only when the
        // size is at least 20.
        if (!(next + 4 < data.size()))
            return;
        off = next;
    }
}

// Reader positions are relative to the start of the TIFF header, and `little` comes from its
// byte-order mark. `visited` keeps a looping or shared IFD offset from being walked twice. Only
// the IFD given to walk and the Exif sub-IFDs it points to are read; the link to a following IFD
// is not followed.
struct Tiff {
    const ByteRangeReader& reader;
    Collector& collector;
    bool little = false;
    QSet<quint32> visited;

    quint32 u16(const QByteArray& b, qint64 pos) const { return quint32(num(b, pos, 2, little)); }
    quint32 u32(const QByteArray& b, qint64 pos) const { return quint32(num(b, pos, 4, little)); }

    void walk(quint32 offset, int depth)
    {
        // Offsets 0 to 7 would point into the 8-byte header. Depths 0, 1 and 2 are walked.
        if (depth > kIfdDepth || offset <= 7 || visited.contains(offset) || collector.full())
            return;
        visited.insert(offset);
        const QByteArray countBytes = reader(offset, 2);
        if (countBytes.size() < 2)
            return;
        const quint32 count = u16(countBytes, 0);
        if (count == 0 || count > kIfdEntries)
            return;
        // All entries are read at once, at 12 bytes each. After a short read, the entries past the
        // returned bytes are dropped by the check below.
        const QByteArray entries = reader(qint64(offset) + 2, qint64(count) * 12);
        for (quint32 i = 0; i < count; ++i) {
            const qint64 e = qint64(i) * 12;
            if (e + 12 > entries.size())
                break;
            const quint32 tag = u16(entries, e);
            const quint32 type = u16(entries, e + 2);
            const quint32 n = u32(entries, e + 4);
            const quint32 value = u32(entries, e + 8);
            // The value of the Exif pointer tag is the offset of a nested IFD, so it is walked
            // rather than added as text.
            if (tag == kExifIfd) {
                walk(value, depth + 1);
                continue;
            }
            const bool xp = tag >= kXpFirst && tag <= kXpLast;
            // ASCII (type 2) is taken for any tag, UNDEFINED (7) only for UserComment and BYTE (1)
            // only for the XP tags. For all three types, n is a byte count.
            const bool taken = type == 2 || (type == 7 && tag == kUserComment) || (type == 1 && xp);
            if (!taken || n < 1 || n > kTiffValueMax)
                continue;
            // A value of at most 4 bytes sits inside the entry's value field. A longer value lies
            // at the offset that field holds. For example, n = 3 with "ab\0" is inline.
            const QByteArray bytes = n <= 4 ? entries.mid(e + 8, n) : reader(value, n);
            QString text;
            if (xp) {
                text = text16(bytes, true); // Windows writes these little-endian always
            } else if (tag == kUserComment) {
                // UserComment starts with an 8-byte character-code prefix. "UNICODE\0" selects
                // UTF-16 in the file's byte order; any other prefix is decoded as 8-bit text.
                const QByteArray rest = bytes.mid(8);
                text = bytes.startsWith(QByteArrayView("UNICODE\0", 8)) ? text16(rest, little) : text8(rest);
            } else {
                text = text8(bytes);
            }
            // Tags with no listed name are keyed by their hex form from tiffTagName.
            collector.add(tiffTagName(tag), text);
        }
    }
};

// One PNG text chunk (tEXt, zTXt, iTXt) of `data`.
void pngText(const QByteArray& type, const QByteArray& data, Collector& collector)
{
    // The keyword is the bytes before the first NUL. With no NUL (-1) or an empty keyword (0), the
    // chunk adds nothing.
    const qsizetype nul = data.indexOf('\0');
    if (nul <= 0)
        return;
    const QString keyword = QString::fromLatin1(data.left(nul));
    QByteArray valueBytes;
    QString value;
    if (type == "tEXt") {
        valueBytes = data.mid(nul + 1);
        value = QString::fromLatin1(valueBytes);
    } else if (type == "zTXt") {
        // The byte after the keyword's NUL is the compression method, which is skipped. The rest
        // is zlib-inflated up to kMaxRead.
        valueBytes = inflateData(data.mid(nul + 2), false, kMaxRead);
        value = QString::fromLatin1(valueBytes);
    } else {
        // The iTXt layout is keyword NUL, compression flag, compression method, language tag NUL,
        // translated keyword NUL, then UTF-8 text. lang skips the flag and method bytes. When
        // either later NUL is missing, the value stays empty and nothing is added.
        const bool compressed = nul + 1 < data.size() && data.at(nul + 1) == 1;
        const qsizetype lang = nul + 3;
        const qsizetype langEnd = lang <= data.size() ? data.indexOf('\0', lang) : -1;
        const qsizetype transEnd = langEnd >= 0 ? data.indexOf('\0', langEnd + 1) : -1;
        if (transEnd >= 0) {
            valueBytes = data.mid(transEnd + 1);
            if (compressed)
                valueBytes = inflateData(valueBytes, false, kMaxRead);
        }
        value = QString::fromUtf8(valueBytes);
    }
    // An XMP packet stored in a PNG chunk is split into lines by the XML parser instead of being
    // added as one long value.
    if (keyword == QLatin1String("XML:com.adobe.xmp"))
        parseXml(valueBytes, collector, QStringView());
    else
        collector.add(keyword, value);
}

} // namespace

QString tiffTagName(unsigned tag)
{
    switch (tag) {
    case 0x010D: return QStringLiteral("DocumentName");
    case 0x010E: return QStringLiteral("ImageDescription");
    case 0x010F: return QStringLiteral("Make");
    case 0x0110: return QStringLiteral("Model");
    case 0x0131: return QStringLiteral("Software");
    case 0x0132: return QStringLiteral("DateTime");
    case 0x013B: return QStringLiteral("Artist");
    case 0x013C: return QStringLiteral("HostComputer");
    case 0x8298: return QStringLiteral("Copyright");
    case 0x9003: return QStringLiteral("DateTimeOriginal");
    case 0x9004: return QStringLiteral("DateTimeDigitized");
    case 0x9286: return QStringLiteral("UserComment");
    case 0x9C9B: return QStringLiteral("XPTitle");
    case 0x9C9C: return QStringLiteral("XPComment");
    case 0x9C9D: return QStringLiteral("XPAuthor");
    case 0x9C9E: return QStringLiteral("XPKeywords");
    case 0x9C9F: return QStringLiteral("XPSubject");
    case 0xA420: return QStringLiteral("ImageUniqueID");
    case 0xA430: return QStringLiteral("CameraOwnerName");
    case 0xA431: return QStringLiteral("BodySerialNumber");
    case 0xA433: return QStringLiteral("LensMake");
    case 0xA434: return QStringLiteral("LensModel");
    case 0xA435: return QStringLiteral("LensSerialNumber");
    case 0xC614: return QStringLiteral("UniqueCameraModel");
    case 0xC615: return QStringLiteral("LocalizedCameraModel");
    // Unlisted tags become "0x" plus at least four lowercase hex digits; for example, 0x10 gives
    // "0x0010".
    default: return QStringLiteral("0x%1").arg(tag, 4, 16, QLatin1Char('0'));
    }
}

// The 8-byte header holds the byte order ("II" little-endian, "MM" big-endian), the number 42 in
// that order and the offset of the first IFD.
void parseTiff(const ByteRangeReader& reader, Collector& collector)
{
    const QByteArray header = reader(0, 8);
    if (header.size() < 8)
        return;
    Tiff tiff{reader, collector, false, {}};
    if (header.startsWith("II") && le16(header, 2) == 42)
        tiff.little = true;
    else if (header.startsWith("MM") && be16(header, 2) == 42)
        tiff.little = false;
    else
        return;
    tiff.walk(tiff.u32(header, 4), 0);
}

void parsePhotoshop(const QByteArray& segment, Collector& collector)
{
    // The segment begins with the 14-byte "Photoshop 3.0\0" signature, so the first resource block
    // starts at 14.
    qint64 pos = 14;
    for (int block = 0; block < kPhotoshopBlocks; ++block) {
        if (!(pos + 11 < segment.size()) || segment.mid(pos, 4) != "8BIM")
            return;
        const quint32 id = be16(segment, pos + 4);
        const int n = uchar(segment.at(pos + 6));
        // The name is a length byte plus n characters, padded to an even total. For example, n = 0
        // takes 2 bytes and puts the size at pos + 8; n = 3 takes 4 bytes and puts it at pos + 10.
        const qint64 sizeField = pos + 7 + n + (n % 2 == 0 ? 1 : 0);
        if (sizeField + 4 > segment.size())
            return;
        const qint64 size = be32(segment, sizeField);
        const qint64 dataEnd = sizeField + 4 + size;
        if (dataEnd > segment.size())
            return;
        // Resource 0x0404 holds IPTC records.
        if (id == 0x0404)
            parseIptc(segment.mid(sizeField + 4, size), collector);
        // Resource data is padded to an even length, so an odd size skips one extra byte.
        pos = dataEnd + (size & 1);
    }
}

void parseJpeg(QFile& file, Collector& collector)
{
    static const QByteArray kExif("Exif\0\0", 6);
    static const QByteArray kPhotoshop("Photoshop 3.0\0", 14);
    // Position 2 skips the start-of-image marker.
    qint64 pos = 2;
    for (int step = 0; step < kJpegSteps && !collector.full(); ++step) {
        const QByteArray h = readAt(file, pos, 4);
        if (h.size() < 4 || uchar(h.at(0)) != 0xFF)
            return;
        const uchar m = uchar(h.at(1));
        // A 0xFF fill byte before a marker is skipped one byte at a time.
        if (m == 0xFF) {
            pos += 1;
        } else if (m == 0xD9 || m == 0xDA) {
            return;
        } else if ((m >= 0xD0 && m <= 0xD8) || m == 0x01) {
            pos += 2;
        } else {
            // The length counts its own 2 bytes. The content of length - 2 bytes therefore starts
            // at pos + 4, and the next marker is at pos + 2 + length.
            const qint64 length = be16(h, 2);
            if (length < 2)
                return;
            // Only APP1 (Exif or XMP), APP13 (Photoshop) and COM segments are read.
            if (m == 0xE1 || m == 0xED || m == 0xFE) {
                const QByteArray content = readAt(file, pos + 4, length - 2);
                if (m == 0xFE)
                    collector.add(QStringLiteral("Comment"), text8(content));
                else if (content.startsWith(kExif))
                    parseTiff(bufferReader(content.mid(6)), collector);
                else if (content.startsWith(xmpSignature()))
                    parseXml(content.mid(xmpSignature().size()), collector, QStringView());
                else if (content.startsWith(kPhotoshop))
                    parsePhotoshop(content, collector);
            }
            pos += length + 2;
        }
    }
}

void parsePng(QFile& file, Collector& collector)
{
    // Position 8 skips the PNG signature.
    qint64 pos = 8;
    for (int chunk = 0; chunk < kPngChunks && !collector.full(); ++chunk) {
        const QByteArray h = readAt(file, pos, 8);
        if (h.size() < 8)
            return;
        const qint64 length = be32(h, 0);
        const QByteArray type = h.mid(4, 4);
        if (type == "IEND")
            return;
        const bool text = type == "tEXt" || type == "zTXt" || type == "iTXt";
        // Chunks that are empty, longer than kMaxRead or of other types are stepped over without
        // reading their data.
        if ((text || type == "eXIf") && length >= 1 && length <= kMaxRead) {
            const QByteArray data = readAt(file, pos + 8, length);
            if (type == "eXIf")
                parseTiff(bufferReader(data), collector);
            else
                pngText(type, data, collector);
        }
        // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, hence the 12.
        pos += length + 12;
    }
}

} // namespace Detail
} // namespace Search
