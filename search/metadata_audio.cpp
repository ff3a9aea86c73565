// Audio tags: ID3v2 (2.2 to 2.4) and ID3v1, FLAC metadata blocks, Vorbis
// comments in FLAC and Ogg (Vorbis, Theora, Opus), and RIFF containers (WAV,
// AVI, WebP) with their INFO lists and embedded EXIF, XMP and ID3 chunks.
// Audio data is never read.
#include "search/metadata_p.h"

#include <QFile>
#include <QHash>

namespace Search {
namespace Detail {

namespace {

// The walk limits bound the work on damaged files: frames per ID3 tag, bytes per decoded frame,
// FLAC blocks, Vorbis comments, Ogg pages and RIFF chunks.
constexpr int kId3Frames = 2048;
constexpr qint64 kId3FrameMax = 1048576;
constexpr int kFlacBlocks = 256;
constexpr quint32 kVorbisComments = 4096;
constexpr int kOggPages = 1024;
constexpr int kRiffChunks = 4096;

QString latin1(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

bool isCommentFrame(const QByteArray& id)
{
    return id == "COMM" || id == "COM" || id == "USLT" || id == "ULT";
}

void parseInfoList(const QByteArray& data, Collector& collector)
{
    if (data.size() <= 7)
        return;
    qint64 off = 0;
    // Each sub-chunk moves at least 8 bytes on: the data size bounds the walk.
    while (off + 7 < data.size()) {
        // Each sub-chunk is a 4-byte id, a 4-byte length and data padded to an even size. A length
        // that runs past the list ends the walk.
        const qint64 length = le32(data, off + 4);
        if (!(off + 8 + length <= data.size()))
            return;
        collector.add(riffInfoName(data.mid(off, 4)), text8(data.mid(off + 8, length)));
        off += 8 + length + (length & 1);
    }
}

} // namespace

QString id3Name(const QByteArray& id)
{
    // Built once; the language makes the initialisation of a local static thread-safe, which the
    // concurrent readers need. The three-character ID3v2.2 ids map to the same keys as their
    // four-character forms.
    static const QHash<QByteArray, QString> names = [] {
        QHash<QByteArray, QString> n;
        const auto both = [&n](const char* v3, const char* v2, const char* key) {
            n.insert(v3, QLatin1String(key));
            if (v2)
                n.insert(v2, QLatin1String(key));
        };
        both("TIT2", "TT2", "Title");
        both("TPE1", "TP1", "Artist");
        both("TPE2", "TP2", "AlbumArtist");
        both("TALB", "TAL", "Album");
        both("TCON", "TCO", "Genre");
        both("TYER", "TYE", "Year");
        both("TDRC", nullptr, "Date");
        both("TCOM", "TCM", "Composer");
        both("TRCK", "TRK", "Track");
        both("COMM", "COM", "Comment");
        both("USLT", "ULT", "Lyrics");
        both("TENC", nullptr, "EncodedBy");
        both("TSSE", nullptr, "Encoder");
        both("TCOP", nullptr, "Copyright");
        both("TPUB", nullptr, "Publisher");
        both("TIT1", nullptr, "Grouping");
        both("TIT3", nullptr, "Subtitle");
        both("TEXT", nullptr, "Lyricist");
        return n;
    }();
    // An id without a name is used as its own key, e.g. "TBPM".
    return names.value(id, latin1(id));
}

QString riffInfoName(const QByteArray& id)
{
    static const QHash<QByteArray, QString> names = {
        {"INAM", QStringLiteral("Title")},   {"IART", QStringLiteral("Artist")},
        {"IPRD", QStringLiteral("Album")},   {"ICMT", QStringLiteral("Comment")},
        {"ICRD", QStringLiteral("Date")},    {"IGNR", QStringLiteral("Genre")},
        {"ISFT", QStringLiteral("Software")}, {"ICOP", QStringLiteral("Copyright")},
        {"IENG", QStringLiteral("Engineer")}, {"ISBJ", QStringLiteral("Subject")},
        {"IKEY", QStringLiteral("Keywords")}, {"ITRK", QStringLiteral("Track")},
    };
    return names.value(id, latin1(id));
}

QList<QString> id3Parts(int encoding, const QByteArray& bytes)
{
    QList<QString> parts;
    // The ID3 encodings are: 0 Latin-1, 1 UTF-16 with a byte-order mark, 2 UTF-16BE, 3 UTF-8. A
    // UTF-16 separator is a 00 00 pair at an even offset. A trailing terminator leaves an empty
    // last part, which joinValues drops.
    if (encoding == 1 || encoding == 2) {
        const bool little = encoding == 1;
        qsizetype start = 0;
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
            if (bytes.at(i) == 0 && bytes.at(i + 1) == 0) {
                parts << text16(bytes.mid(start, i - start), little);
                start = i + 2;
            }
        }
        parts << text16(bytes.mid(start), little);
        return parts;
    }
    for (const QByteArray& s : bytes.split('\0'))
        parts << (encoding == 3 ? QString::fromUtf8(s) : latin1(s));
    return parts;
}

void parseId3(const ByteRangeReader& reader, Collector& collector)
{
    const QByteArray header = reader(0, 10);
    if (header.size() < 10 || !header.startsWith("ID3"))
        return;
    const int version = uchar(header.at(3));
    if (version < 2 || version > 4)
        return;
    const uchar flags = uchar(header.at(5));
    // The stored size excludes the 10-byte header.
    const qint64 tagEnd = synchsafe(header, 6) + 10;
    qint64 pos = 10;
    // A v2.4 extended-header size is synchsafe and includes its own 4 bytes. A v2.3 size is plain
    // big-endian and excludes them, hence the 14.
    if (version >= 3 && (flags & 0x40)) {
        const QByteArray ext = reader(10, 4);
        if (version == 4)
            pos = synchsafe(ext, 0) + 10;
        else
            pos = ext.size() < 4 ? 14 : qint64(be32(ext, 0)) + 14;
    }
    // A v2.2 frame header is a 3-byte id and a 3-byte size. A v2.3 or v2.4 header is a 4-byte id,
    // a 4-byte size and 2 flag bytes; v2.4 sizes are synchsafe.
    const int headerSize = version == 2 ? 6 : 10;
    const int idSize = version == 2 ? 3 : 4;
    for (int frame = 0; frame < kId3Frames && pos + headerSize <= tagEnd && !collector.full(); ++frame) {
        const QByteArray h = reader(pos, headerSize);
        // A zero byte where an id should start is padding and ends the tag.
        if (h.size() < headerSize || h.at(0) == 0)
            return;
        const QByteArray id = h.left(idSize);
        const qint64 size = version == 4 ? synchsafe(h, 4)
                          : version == 3 ? qint64(be32(h, 4))
                                         : qint64(num(h, 3, 3, false));
        if (size == 0 || pos + headerSize + size > tagEnd)
            return;
        // Only text and comment frames are decoded. Frames of other kinds, and frames over the
        // size limit, are still stepped over.
        if ((isCommentFrame(id) || id.startsWith('T')) && size <= kId3FrameMax) {
            const QByteArray body = reader(pos + headerSize, size);
            const int encoding = body.isEmpty() ? 0 : uchar(body.at(0));
            // A user text frame holds a description followed by its values; an empty description
            // falls back to the frame id.
            if (id == "TXXX" || id == "TXX") {
                const QList<QString> parts = id3Parts(encoding, body.mid(1));
                const QString key = !parts.isEmpty() && !parts.first().isEmpty() ? parts.first() : latin1(id);
                collector.add(key, joinValues(parts.mid(1)));
            } else if (isCommentFrame(id)) {
                // mid(4) skips the encoding byte and the 3-byte language. The first part is the
                // description, and it is dropped whenever text follows it.
                const QList<QString> parts = id3Parts(encoding, body.mid(4));
                collector.add(id3Name(id), joinValues(parts.size() >= 2 ? parts.mid(1) : parts));
            } else {
                collector.add(id3Name(id), joinValues(id3Parts(encoding, body.mid(1))));
            }
        }
        pos += headerSize + size;
    }
}

void parseId3v1(QFile& file, Collector& collector)
{
    const qint64 size = file.size();
    if (size < 128)
        return;
    // The fixed 128-byte record holds "TAG", then fields of 30, 30, 30, 4 and 30 bytes. text8 cuts
    // each field at its first NUL.
    const QByteArray tag = readAt(file, size - 128, 128);
    if (!tag.startsWith("TAG"))
        return;
    collector.add(QStringLiteral("Title"), text8(tag.mid(3, 30)));
    collector.add(QStringLiteral("Artist"), text8(tag.mid(33, 30)));
    collector.add(QStringLiteral("Album"), text8(tag.mid(63, 30)));
    collector.add(QStringLiteral("Year"), text8(tag.mid(93, 4)));
    collector.add(QStringLiteral("Comment"), text8(tag.mid(97, 30)));
}

void parseFlac(QFile& file, qint64 start, Collector& collector)
{
    if (start < 0)
        return;
    // The 4 added bytes skip "fLaC". Each block header holds a last-block flag in its top bit, a
    // 7-bit type and a 24-bit big-endian length. Type 4 holds the Vorbis comments, and the walk
    // ends after it.
    qint64 pos = start + 4;
    for (int block = 0; block < kFlacBlocks; ++block) {
        const QByteArray h = readAt(file, pos, 4);
        if (h.size() < 4)
            return;
        const int type = uchar(h.at(0)) & 0x7F;
        const qint64 length = qint64(num(h, 1, 3, false));
        if (type == 4) {
            parseVorbisComment(readAt(file, pos + 4, length), 0, collector);
            return;
        }
        if (uchar(h.at(0)) & 0x80)
            return;
        pos += 4 + length;
    }
}

void parseVorbisComment(const QByteArray& data, qint64 offset, Collector& collector)
{
    // The layout is: vendor length, vendor string, comment count, then length-prefixed "KEY=value"
    // strings, with every number little-endian 32-bit. The offset skips the packet's own header.
    const qint64 vendorLength = le32(data, offset);
    const quint32 count = le32(data, offset + 4 + vendorLength);
    if (count == 0)
        return;
    qint64 pos = offset + 8 + vendorLength;
    const quint32 limit = qMin(count, kVorbisComments);
    for (quint32 i = 0; i < limit; ++i) {
        if (collector.full() || data.size() - pos < 4)
            return;
        const qint64 length = le32(data, pos);
        if (pos + 4 + length > data.size())
            return;
        const QString comment = QString::fromUtf8(data.mid(pos + 4, length));
        pos += 4 + length;
        const qsizetype eq = comment.indexOf(QLatin1Char('='));
        // Entries without '=', or with an empty key, are skipped. Picture fields are skipped
        // because they hold encoded image data, not text.
        if (eq <= 0)
            continue;
        const QString key = comment.left(eq).toUpper();
        if (key == QLatin1String("METADATA_BLOCK_PICTURE") || key == QLatin1String("COVERART"))
            continue;
        collector.add(key, comment.mid(eq + 1));
    }
}

void parseOgg(QFile& file, Collector& collector)
{
    // Only the stream of the first page is followed; pages of other streams are stepped over.
    qint64 pos = 0;
    quint32 serial = 0;
    bool following = false;
    int packets = 0;   // packets of the followed stream completed so far
    QByteArray packet; // the comment header being gathered
    for (int page = 0; page < kOggPages; ++page) {
        const QByteArray h = readAt(file, pos, 27);
        if (h.size() < 27 || !h.startsWith("OggS"))
            return;
        const quint32 pageSerial = le32(h, 14);
        // A page header is 27 bytes, and its last byte counts the lacing values that follow. The
        // lacing values add up to the body length.
        const int n = uchar(h.at(26));
        const QByteArray segments = readAt(file, pos + 27, n);
        if (segments.size() < n)
            return;
        qint64 bodyLength = 0;
        for (const char v : segments)
            bodyLength += uchar(v);
        const qint64 bodyPos = pos + 27 + n;
        if (!following) {
            serial = pageSerial;
            following = true;
        }
        if (pageSerial == serial) {
            const QByteArray body = readAt(file, bodyPos, bodyLength);
            qint64 off = 0;
            for (const char c : segments) {
                const int v = uchar(c);
                // Lacing values of 255 continue a packet, and a smaller value ends it. The first
                // packet (the identification header) is only counted. The second packet is
                // gathered across segments and pages, then parsed by its prefix: 7 bytes for
                // Vorbis and Theora, 8 for Opus. The walk stops after that packet whatever it
                // holds.
                if (packets == 0) {
                    if (v < 255)
                        ++packets;
                } else {
                    packet += body.mid(off, v);
                    if (v == 255) {
                        // A comment packet that grows past the read limit is given up.
                        if (packet.size() > kMaxRead)
                            return;
                    } else {
                        if (packet.startsWith("\x03vorbis") || packet.startsWith("\x81theora"))
                            parseVorbisComment(packet, 7, collector);
                        else if (packet.startsWith("OpusTags"))
                            parseVorbisComment(packet, 8, collector);
                        return;
                    }
                }
                off += v;
            }
        }
        pos = bodyPos + bodyLength;
    }
}

void parseRiff(QFile& file, Collector& collector)
{
    const QByteArray sizeBytes = readAt(file, 4, 4);
    // The stored RIFF size counts from byte 8; the end is also clamped to the real file size.
    // Chunks start at 12, after the form type.
    const qint64 riffEnd = (sizeBytes.size() == 4 ? qint64(le32(sizeBytes, 0)) : 0) + 8;
    const qint64 end = qMin(riffEnd, file.size());
    qint64 pos = 12;
    for (int chunk = 0; chunk < kRiffChunks; ++chunk) {
        if (pos + 7 >= end || collector.full())
            return;
        const QByteArray h = readAt(file, pos, 8);
        if (h.size() < 8)
            return;
        const QByteArray id = h.left(4);
        const qint64 size = le32(h, 4);
        const qint64 data = pos + 8;
        // data + 4 skips the "INFO" list type.
        if (id == "LIST" && size <= kMaxRead) {
            if (readAt(file, data, 4) == "INFO")
                parseInfoList(readAt(file, data + 4, size - 4), collector);
        } else if (id == "EXIF" && size <= kMaxRead) {
            QByteArray content = readAt(file, data, size);
            // The EXIF prefix is removed when present, so that the TIFF header sits at offset 0 of
            // the buffer.
            if (content.startsWith(QByteArrayView("Exif\0\0", 6)))
                content.remove(0, 6);
            parseTiff(bufferReader(content), collector);
        } else if (id == "XMP " && size <= kMaxRead) {
            parseXml(readAt(file, data, size), collector, QStringView());
        } else if (id == "id3 " || id == "ID3 ") {
            // The reader is based at the chunk data, so the tag's own offsets start at zero.
            parseId3(fileReader(file, data), collector);
        }
        // Chunk data is padded to an even size: a 5-byte chunk moves the position to data + 6.
        pos = data + size + (size & 1);
    }
}

} // namespace Detail
} // namespace Search
