// Properties of ZIP packages (OOXML docProps, ODF meta.xml, the EPUB package
// document) read through the package's own central directory, and the XML
// and XMP property reader that the image, audio and PDF readers share.
#include "search/metadata_p.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

namespace Search {
namespace Detail {

namespace {

constexpr qint64 kEndRecord = 22;
constexpr qint64 kTail = kEndRecord + 65535; // end record plus the longest comment
constexpr qint64 kCentralRecord = 46;
constexpr qint64 kLocalHeader = 30;

class Zip {
public:
    struct Entry {
        int method = 0;
        qint64 compressedSize = 0;
        qint64 size = 0;
        qint64 offset = 0;
    };

    explicit Zip(QFile& file) : file_(file) {}

    // Reads the central directory; false when there is none to read.
    bool load();
    bool contains(const QString& name) const { return entries_.contains(name); }
    // Member names in directory order, each once.
    const QStringList& names() const { return names_; }
    // The member's bytes: empty when missing, above 16 MiB, stored with a
    // method other than 0 or 8, or damaged (inflation gives what it could).
    QByteArray data(const QString& name) const;

private:
    QFile& file_;
    QHash<QString, Entry> entries_;
    QStringList names_;
};

// The offset in `tail` of the end record to use: the last one whose comment
// runs exactly to the end of the file, else the last signature found (a
// forged record inside a comment is not preferred over the real one).
qsizetype findEndRecord(const QByteArray& tail)
{
    static const QByteArray kSig("PK\x05\x06", 4);
    const qsizetype last = tail.lastIndexOf(kSig);
    for (qsizetype at = last; at >= 0; at = at > 0 ? tail.lastIndexOf(kSig, at - 1) : -1) {
        if (at + kEndRecord + le16(tail, at + 20) == tail.size())
            return at;
    }
    return last;
}

bool Zip::load()
{
    const qint64 fileSize = file_.size();
    const qint64 tailLength = qMin(fileSize, kTail);
    const QByteArray tail = readAt(file_, fileSize - tailLength, tailLength);
    const qsizetype end = findEndRecord(tail);
    if (end < 0)
        return false;
    const qint64 dirSize = le32(tail, end + 12);
    const qint64 dirOffset = le32(tail, end + 16);
    const QByteArray dir = readAt(file_, dirOffset, dirSize);
    if (dir.size() < kCentralRecord)
        return false;
    // Every record is at least 46 bytes long: the directory size bounds the
    // walk.
    qint64 p = 0;
    while (p + kCentralRecord <= dir.size()) {
        if (!dir.mid(p, 4).startsWith("PK\x01\x02"))
            break;
        Entry e;
        e.method = int(le16(dir, p + 10));
        e.compressedSize = le32(dir, p + 20);
        e.size = le32(dir, p + 24);
        const qint64 nameLength = le16(dir, p + 28);
        const qint64 extraLength = le16(dir, p + 30);
        const qint64 commentLength = le16(dir, p + 32);
        e.offset = le32(dir, p + 42);
        const QString name = QString::fromUtf8(dir.mid(p + kCentralRecord, nameLength));
        if (!entries_.contains(name))
            names_ << name;
        entries_.insert(name, e); // a later record of the same name wins
        p += kCentralRecord + nameLength + extraLength + commentLength;
    }
    return true;
}

QByteArray Zip::data(const QString& name) const
{
    const auto it = entries_.constFind(name);
    if (it == entries_.constEnd() || it->size > kMaxRead || it->compressedSize > kMaxRead)
        return QByteArray();
    const QByteArray local = readAt(file_, it->offset, kLocalHeader);
    if (!local.startsWith("PK\x03\x04"))
        return QByteArray();
    const qint64 start = it->offset + kLocalHeader + le16(local, 26) + le16(local, 28);
    const QByteArray raw = readAt(file_, start, it->compressedSize);
    if (it->method == 0)
        return raw;
    if (it->method == 8)
        return inflateData(raw, true, it->size);
    return QByteArray();
}

bool skippedPrefix(QStringView prefix)
{
    return prefix == QLatin1String("rdf") || prefix == QLatin1String("xml") || prefix == QLatin1String("xsi")
        || prefix == QLatin1String("x");
}

} // namespace

void parseXml(const QByteArray& xml, Collector& collector, QStringView scope)
{
    if (xml.isEmpty())
        return;
    // The reader keeps its default entity-expansion limit, so an entity
    // bomb ends in an error instead of costing unbounded memory.
    QXmlStreamReader reader(xml);
    int active = scope.isEmpty() ? 1 : 0;
    QList<QString> stack;
    while (!reader.atEnd() && !collector.full()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QStringView name = reader.name();
            if (!scope.isEmpty() && name == scope)
                ++active;
            if (reader.prefix() == QLatin1String("rdf"))
                stack.push_back(stack.isEmpty() ? QString() : stack.last());
            else
                stack.push_back(name.toString());
            if (active > 0) {
                for (const QXmlStreamAttribute& a : reader.attributes()) {
                    if (!skippedPrefix(a.prefix()))
                        collector.add(a.name().toString(), a.value().toString());
                }
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!scope.isEmpty() && reader.name() == scope)
                --active;
            if (!stack.isEmpty())
                stack.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (active > 0 && !reader.isWhitespace())
                collector.add(stack.isEmpty() ? QString() : stack.last(), reader.text().toString());
            break;
        default:
            break;
        }
    }
}

void parseZip(QFile& file, Collector& collector)
{
    Zip zip(file);
    if (!zip.load())
        return;
    const QString meta = QStringLiteral("meta.xml");
    if (zip.contains(meta))
        parseXml(zip.data(meta), collector, QStringView());
    for (const char* name : {"docProps/core.xml", "docProps/app.xml", "docProps/custom.xml"}) {
        const QString member = QLatin1String(name);
        if (zip.contains(member))
            parseXml(zip.data(member), collector, QStringView());
    }
    if (zip.contains(QStringLiteral("META-INF/container.xml"))) {
        // The first package document in directory order.
        for (const QString& name : zip.names()) {
            if (name.endsWith(QLatin1String(".opf"), Qt::CaseInsensitive)) {
                parseXml(zip.data(name), collector, u"metadata");
                break;
            }
        }
    }
}

} // namespace Detail
} // namespace Search
