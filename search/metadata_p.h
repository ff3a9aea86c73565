// Internals of the metadata extractor, shared by its source files, its tests
// and its fuzz target. Callers outside search/ use metadata.h.
//
// One call of Search::metadataText owns one Collector, its QFile and every
// buffer and zlib stream made on the way; the parsers below keep no state
// between calls. The only shared objects are the read-only name tables,
// built on first use by thread-safe static initialisation.
//
// Bounds every parser keeps: no read asks for more than kMaxRead bytes
// (readAt, fileReader), each walk has a count limit of its own, inflation
// stops at its cap, a value is cut to kMaxValue units and the collector
// stops accepting lines once its text is longer than kFullAt units.
// Offsets and sizes read from a file stay 64-bit (or unsigned) until they
// have been checked against the range they must lie in.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

#include <functional>
#include <utility>

class QFile;

namespace Search {
namespace Detail {

constexpr qint64 kMaxRead = 16777216;   // largest single read, 16 MiB
constexpr int kMaxValue = 4096;          // UTF-16 units of one value
constexpr int kFullAt = 0x3FFFF;         // text longer than this: full

// The text collected by one call.
struct Collector {
    QString text;

    bool full() const { return text.size() > kFullAt; }
    // Adds the line "key: value" (or "value" for an empty key). The value is
    // cleaned: tab, line feed and carriage return become spaces, other
    // control characters are dropped, it is cut to kMaxValue units and
    // trimmed; an empty result adds nothing. Keys are written as given.
    void add(const QString& key, const QString& value);
};

// Up to len bytes at pos of a file or a buffer; empty when the range cannot
// be read.
using ByteRangeReader = std::function<QByteArray(qint64 pos, qint64 len)>;

// Positions relative to base; each read 1 byte to kMaxRead. `file` must
// outlive the reader.
ByteRangeReader fileReader(QFile& file, qint64 base);
// Over a copy of `bytes` (cheap: implicitly shared); no size limit.
ByteRangeReader bufferReader(const QByteArray& bytes);

// The entries whose trimmed form is not empty, unchanged, joined by " / ".
QString joinValues(const QList<QString>& values);
// Up to len bytes at pos; empty unless 1 <= len <= kMaxRead and pos >= 0.
QByteArray readAt(QFile& file, qint64 pos, qint64 len);
// The unsigned number of `width` bytes (2, 3, 4 or 8) at pos in the given
// byte order; 0 when the bytes are not all there.
quint64 num(const QByteArray& bytes, qint64 pos, int width, bool littleEndian);
inline quint32 be16(const QByteArray& b, qint64 pos) { return quint32(num(b, pos, 2, false)); }
inline quint32 be32(const QByteArray& b, qint64 pos) { return quint32(num(b, pos, 4, false)); }
inline quint32 le16(const QByteArray& b, qint64 pos) { return quint32(num(b, pos, 2, true)); }
inline quint32 le32(const QByteArray& b, qint64 pos) { return quint32(num(b, pos, 4, true)); }
// The 28-bit ID3v2 synchsafe integer of the four bytes at pos (missing
// bytes count as 0).
qint64 synchsafe(const QByteArray& bytes, qint64 pos);
// Cut at the first NUL; UTF-8, or Latin-1 when that is not valid UTF-8.
QString text8(QByteArray bytes);
// UTF-16; a leading byte-order mark overrides `littleEndian` and is dropped;
// cut at the first U+0000.
QString text16(QByteArray bytes, bool littleEndian);
// zlib/gzip (or raw deflate) inflation of `data`, at most `cap` bytes out;
// a broken stream gives its decodable prefix.
QByteArray inflateData(const QByteArray& data, bool raw, qint64 cap);

// ---- Images: JPEG, PNG, TIFF/Exif, Photoshop/IPTC ----
void parseJpeg(QFile& file, Collector& collector);
void parsePng(QFile& file, Collector& collector);
void parseTiff(const ByteRangeReader& reader, Collector& collector);
QString tiffTagName(unsigned tag);
void parsePhotoshop(const QByteArray& segment, Collector& collector);

// ---- Audio tags: ID3v2, ID3v1, FLAC, Ogg, Vorbis comments, RIFF ----
void parseId3(const ByteRangeReader& reader, Collector& collector);
QList<QString> id3Parts(int encoding, const QByteArray& bytes);
QString id3Name(const QByteArray& id);
void parseId3v1(QFile& file, Collector& collector);
void parseFlac(QFile& file, qint64 start, Collector& collector);
void parseVorbisComment(const QByteArray& data, qint64 offset, Collector& collector);
void parseOgg(QFile& file, Collector& collector);
void parseRiff(QFile& file, Collector& collector);
QString riffInfoName(const QByteArray& id);

// ---- MP4 and QuickTime boxes ----
void parseMp4Boxes(QFile& file, qint64 start, qint64 end, const QByteArray& parentType, int depth,
                   Collector& collector);
void parseIlst(const QByteArray& items, Collector& collector);
QString mp4Name(const QByteArray& type);

// ---- ZIP packages (OOXML, ODF, EPUB) and XML/XMP properties ----
void parseZip(QFile& file, Collector& collector);
// One line per non-blank text and per kept attribute; with a non-empty
// scope only inside elements of that local name.
void parseXml(const QByteArray& xml, Collector& collector, QStringView scope);

// ---- OLE2 compound files (legacy .doc, .xls, .ppt): SummaryInformation ----
void parseCfb(QFile& file, Collector& collector);

// ---- PDF: information dictionary and XMP stream ----
// A small, forgiving reader of one PDF file for one call: it finds objects
// through the cross-reference data (classic tables, streams, hybrids, /Prev
// chains, object streams) or, failing that, by scanning for object headers,
// and never decrypts (an encrypted document gives nothing). Object numbers
// are 0 to kMaxObject; generation numbers are ignored.
class Pdf {
public:
    static constexpr int kMaxObject = 16777215;

    struct Object {
        QByteArray body;        // text between "obj" and "stream"/"endobj"
        qint64 streamStart = -1; // file offset of the stream data, or -1
    };

    explicit Pdf(QFile& file) : file_(file) {}

    void read(Collector& collector);

    // Byte helpers (pure).
    static qint64 firstInt(const QByteArray& text);
    static QByteArray plainWord(const QByteArray& data, qint64& pos);
    static QByteArray token(const QByteArray& data, qint64& pos);
    static QList<std::pair<QByteArray, QByteArray>> entries(const QByteArray& text);
    static QByteArray value(const QByteArray& dict, const char* key);

    Object object(int number);
    QByteArray resolve(const QByteArray& text);
    QByteArray streamData(const Object& object);
    void loadXref(qint64 offset, int depth);

private:
    void loadClassic(qint64 offset, int depth);
    void loadStream(qint64 offset, int depth);
    void recover();
    bool known(qint64 number) const;

    QFile& file_;
    QHash<int, qint64> offsets_;
    QHash<int, std::pair<int, int>> compressed_;
    QByteArray trailer_;
    QSet<qint64> visited_;
    int depth_ = 0;
};

} // namespace Detail
} // namespace Search
