// MP4 and QuickTime metadata: the box tree under moov, udta and meta down to
// a fixed depth, iTunes-style item lists (ilst) and QuickTime user-data text
// atoms (types starting with the byte A9). Only box headers are read while
// walking; media data is passed over by seeking.
#include "search/metadata_p.h"

#include <QFile>
#include <QHash>

namespace Search {
namespace Detail {

namespace {

// The limits allow 4096 sibling boxes per level, recursion down to depth 4 and 64 KiB per udta
// text atom.
constexpr int kBoxesPerLevel = 4096;
constexpr int kMaxDepth = 4;
constexpr qint64 kAtomMax = 65536;

} // namespace

QString mp4Name(const QByteArray& type)
{
    static const QHash<QByteArray, QString> names = {
        {"\xA9nam", QStringLiteral("Title")},       {"\xA9" "ART", QStringLiteral("Artist")},
        {"aART", QStringLiteral("AlbumArtist")},    {"\xA9" "alb", QStringLiteral("Album")},
        {"\xA9" "day", QStringLiteral("Date")},     {"\xA9gen", QStringLiteral("Genre")},
        {"\xA9" "cmt", QStringLiteral("Comment")},  {"\xA9wrt", QStringLiteral("Composer")},
        {"\xA9lyr", QStringLiteral("Lyrics")},      {"desc", QStringLiteral("Description")},
        {"\xA9" "des", QStringLiteral("Description")}, {"cprt", QStringLiteral("Copyright")},
        {"\xA9grp", QStringLiteral("Grouping")},    {"\xA9xyz", QStringLiteral("Location")},
        {"\xA9too", QStringLiteral("Encoder")},
    };
    // Types with no listed name are keyed by their four bytes as Latin-1; for example, "keyw"
    // stays "keyw".
    return names.value(type, QString::fromLatin1(type));
}

// Each item is a box whose 4-byte type names the field. Its children are walked inside its bounds.
// A "name" child replaces the key with the text after its 4-byte version and flags. Each "data"
// child whose type indicator has low 24 bits of 1 (UTF-8) adds its text from byte 16, after the
// indicator and the locale. All texts of one item are joined into one line.
void parseIlst(const QByteArray& items, Collector& collector)
{
    const qint64 size = items.size();
    if (size <= 7)
        return;
    qint64 off = 0;
    while (!collector.full() && size - off >= 4) {
        const qint64 itemSize = be32(items, off);
        // An item that cannot hold its own 8-byte header, or that runs past the list, ends the
        // whole list.
        if (itemSize <= 7 || itemSize > size - off)
            return;
        QString key = mp4Name(items.mid(off + 4, 4));
        QList<QString> values;
        const qint64 itemEnd = off + itemSize;
        qint64 child = off + 8;
        while (itemEnd - child >= 8) {
            const qint64 childSize = be32(items, child);
            if (childSize <= 7 || childSize > itemEnd - child)
                break;
            const QByteArray type = items.mid(child + 4, 4);
            if (type == "name" && childSize > 12)
                key = QString::fromUtf8(items.mid(child + 12, childSize - 12));
            else if (type == "data" && childSize > 16 && (be32(items, child + 8) & 0xFFFFFF) == 1)
                values << QString::fromUtf8(items.mid(child + 16, childSize - 16));
            child += childSize;
        }
        collector.add(key, joinValues(values));
        off = itemEnd;
        // Fewer than 8 bytes left cannot hold another item header.
        if (size - off < 8)
            return;
    }
}

void parseMp4Boxes(QFile& file, qint64 start, qint64 end, const QByteArray& parentType, int depth,
                   Collector& collector)
{
    qint64 pos = start;
    for (int box = 0; box < kBoxesPerLevel; ++box) {
        // Fewer than 8 bytes before end cannot hold a box header.
        if (pos + 7 >= end || collector.full())
            return;
        // The read is 16 bytes, so a 64-bit size following the type is already in hand.
        const QByteArray h = readAt(file, pos, 16);
        if (h.size() < 8)
            return;
        const quint32 size32 = be32(h, 0);
        qint64 size = 0;
        int header = 8;
        // A 32-bit size of 1 means the real size is the 64-bit value after the type, with a
        // 16-byte header.
        if (size32 == 1) {
            if (h.size() < 16)
                return;
            // Compared unsigned: a size of 2^63 or more is impossible, not
            // negative.
            const quint64 size64 = num(h, 8, 8, false);
            header = 16;
            if (size64 < quint64(header) || size64 > quint64(end - pos))
                return;
            size = qint64(size64);
        } else if (size32 == 0) {
            size = end - pos;
            if (size < 8)
                return;
        } else {
            size = size32;
            if (size < header || size > end - pos)
                return;
        }
        const QByteArray type = h.mid(4, 4);
        const qint64 body = pos + header;
        const qint64 boxEnd = pos + size;
        if (type == "moov" || type == "udta") {
            if (depth < kMaxDepth)
                parseMp4Boxes(file, body, boxEnd, type, depth + 1, collector);
        } else if (type == "meta") {
            const QByteArray head = readAt(file, body, 4);
            // The ISO form of meta starts with 4 bytes of version and flags before its children,
            // while the QuickTime form starts directly with a child box, whose size is never 0.
            // Four zero bytes, or a short read, are therefore taken as version and flags and
            // skipped.
            const bool versionAndFlags = head.size() < 4 || head == QByteArray(4, '\0');
            if (depth < kMaxDepth)
                parseMp4Boxes(file, versionAndFlags ? body + 4 : body, boxEnd, type, depth + 1, collector);
        } else if (type == "ilst" && size <= kMaxRead) {
            parseIlst(readAt(file, body, size - header), collector);
        } else if (uchar(type.at(0)) == 0xA9 && parentType == "udta" && size <= kAtomMax) {
            const QByteArray data = readAt(file, body, size - header);
            const qint64 length = data.size() >= 2 ? be16(data, 0) : 0;
            collector.add(mp4Name(type), text8(data.mid(4, length)));
        }
        // The next sibling starts where this box ends, so the bodies of skipped boxes are never
        // read.
        pos = boxEnd;
    }
}

} // namespace Detail
} // namespace Search
