// OLE2 compound files (legacy .doc, .xls, .ppt): just enough of the
// structure to find the SummaryInformation property set (header, DIFAT,
// FAT, directory, MiniFAT, mini stream) and its eight text properties.
//
// Bounds: 4096 DIFAT sectors, 8192 FAT sectors, about 16 MiB per chain (a
// chain also ends at a repeated sector or a short read), 16 MiB for the
// property stream, 256 properties. Sector numbers are unsigned 32-bit and
// become file offsets only as 64-bit products.
#include "search/metadata_p.h"

#include <QFile>
#include <QHash>
#include <QSet>

namespace Search {
namespace Detail {

namespace {

constexpr quint32 kLastSector = 0xFFFFFFFA; // this and above: no data sector
constexpr int kDifatSectors = 4096;
constexpr int kFatSectors = 8192;
constexpr qint64 kChainMax = 16777215;
constexpr int kMaxProperties = 256;
constexpr int kEntry = 128;

class Cfb {
public:
    Cfb(QFile& file, int sectorShift) : file_(file), sectorShift_(sectorShift) {}

    qint64 sectorSize() const { return qint64(1) << sectorShift_; }
    QByteArray sector(quint32 s) const { return readAt(file_, (qint64(s) + 1) << sectorShift_, sectorSize()); }

    // The bytes of the chain from `start` through `table` (the FAT, or the
    // MiniFAT over `miniStream` when `mini`).
    QByteArray chain(quint32 start, const QByteArray& table, bool mini, const QByteArray* miniStream) const
    {
        QByteArray out;
        if (start >= kLastSector)
            return out;
        const qint64 unit = mini ? 64 : sectorSize();
        QSet<quint32> seen;
        quint32 c = start;
        for (;;) {
            if (seen.contains(c) || out.size() > kChainMax)
                break;
            seen.insert(c);
            const QByteArray part = mini ? miniStream->mid(qint64(c) * 64, 64) : sector(c);
            out += part;
            // A short read ends the walk, as every failed read does.
            if (part.size() < unit || table.size() < (qint64(c) + 1) * 4)
                break;
            c = le32(table, qint64(c) * 4);
            if (c >= kLastSector)
                break;
        }
        return out;
    }

private:
    QFile& file_;
    int sectorShift_;
};

QString propertyName(quint32 id)
{
    static const QHash<quint32, QString> names = {
        {2, QStringLiteral("Title")},    {3, QStringLiteral("Subject")},    {4, QStringLiteral("Author")},
        {5, QStringLiteral("Keywords")}, {6, QStringLiteral("Comments")},   {7, QStringLiteral("Template")},
        {8, QStringLiteral("LastAuthor")}, {18, QStringLiteral("Application")},
    };
    return names.value(id);
}

void parsePropertySet(const QByteArray& data, Collector& collector)
{
    if (data.size() < 48 || le16(data, 0) != 0xFFFE)
        return;
    const qint64 section = le32(data, 44);
    const quint32 count = le32(data, section + 4);
    for (quint32 k = 0; k < count && k < quint32(kMaxProperties); ++k) {
        const QString key = propertyName(le32(data, section + 8 + 8 * qint64(k)));
        if (key.isEmpty())
            continue;
        const qint64 at = section + le32(data, section + 12 + 8 * qint64(k));
        const quint32 type = le32(data, at);
        const qint64 length = le32(data, at + 4);
        if (type == 30)
            collector.add(key, text8(data.mid(at + 8, length)));
        else if (type == 31)
            collector.add(key, text16(data.mid(at + 8, 2 * length), true));
    }
}

QString utf16le(const QByteArray& bytes)
{
    QString out;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        out += QChar(char16_t(uchar(bytes.at(i)) | (uchar(bytes.at(i + 1)) << 8)));
    return out;
}

} // namespace

void parseCfb(QFile& file, Collector& collector)
{
    const QByteArray header = readAt(file, 0, 512);
    if (header.size() < 512)
        return;
    const int shift = int(le16(header, 30));
    if ((shift != 9 && shift != 12) || le16(header, 32) != 6)
        return;
    const Cfb cfb(file, shift);
    const quint32 cutoff = le32(header, 56);

    QList<quint32> fatSectors;
    for (int i = 0; i < 109; ++i) {
        const quint32 s = le32(header, 76 + 4 * i);
        if (s >= kLastSector)
            break;
        fatSectors << s;
    }
    quint32 difat = le32(header, 68);
    const qint64 perSector = cfb.sectorSize() / 4 - 1;
    for (int n = 0; difat < kLastSector && n < kDifatSectors; ++n) {
        const QByteArray sector = cfb.sector(difat);
        for (qint64 e = 0; e < perSector; ++e) {
            const quint32 s = le32(sector, 4 * e); // beyond the bytes read: 0
            if (s < kLastSector)
                fatSectors << s;
        }
        if (fatSectors.size() > kFatSectors)
            return; // too large a FAT: nothing at all
        difat = le32(sector, 4 * perSector);
    }
    if (fatSectors.size() > kFatSectors)
        return;

    QByteArray fat;
    for (const quint32 s : fatSectors)
        fat += cfb.sector(s);
    const QByteArray dir = cfb.chain(le32(header, 48), fat, false, nullptr);
    const QByteArray miniFat = cfb.chain(le32(header, 60), fat, false, nullptr);
    if (dir.size() < kEntry)
        return;

    static const QString kSummary = QChar(5) + QStringLiteral("SummaryInformation");
    quint32 miniStart = 0xFFFFFFFE;
    QByteArray miniStream;
    bool miniLoaded = false;
    for (qint64 e = 0; e + kEntry <= dir.size(); e += kEntry) {
        const quint32 nameLength = le16(dir, e + 64);
        const int type = uchar(dir.at(e + 66));
        const quint32 start = le32(dir, e + 116);
        const quint32 size = le32(dir, e + 120);
        if (type == 5) {
            miniStart = start;
            continue;
        }
        if (type != 2 || nameLength < 2 || nameLength > 64)
            continue;
        if (utf16le(dir.mid(e, nameLength - 2)) != kSummary || size > kMaxRead)
            continue;
        QByteArray data;
        if (size < cutoff) {
            if (!miniLoaded) {
                miniStream = cfb.chain(miniStart, fat, false, nullptr);
                miniLoaded = true;
            }
            data = cfb.chain(start, miniFat, true, &miniStream);
        } else {
            data = cfb.chain(start, fat, false, nullptr);
        }
        data.truncate(size);
        parsePropertySet(data, collector);
        return;
    }
}

} // namespace Detail
} // namespace Search
