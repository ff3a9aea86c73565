#include "convert/tznzipwriter.h"

#include <QSaveFile>

#include <zlib.h>

namespace TznZipWriter {

namespace {

constexpr quint16 kVersion = 20;

struct CdEntry {
    QByteArray name;
    quint32 crc = 0;
    quint32 compressedSize = 0;
    quint32 size = 0;
    quint32 offset = 0;
    quint16 method = 0;
};

void put16(QByteArray& out, quint32 v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void put32(QByteArray& out, quint32 v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The member's payload: a raw deflate stream when that is shorter than the
// data, else the data itself.
QByteArray payloadOf(const QByteArray& data, quint16& method)
{
    method = 0;
    if (data.isEmpty())
        return data;
    QByteArray work(data.size() + 128, Qt::Uninitialized);
    uLongf workSize = uLongf(work.size());
    if (compress2(reinterpret_cast<Bytef*>(work.data()), &workSize,
                  reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()), Z_DEFAULT_COMPRESSION)
            != Z_OK
        || qsizetype(workSize) >= data.size())
        return data;
    // Drop the zlib header (2 bytes) and the Adler-32 trailer (4 bytes).
    method = 8;
    return work.mid(2, qsizetype(workSize) - 6);
}

QByteArray build(const QList<std::pair<QString, QByteArray>>& entries)
{
    QByteArray archive;
    QList<CdEntry> directory;
    for (const auto& [name, data] : entries) {
        CdEntry e;
        e.name = name.toUtf8();
        e.offset = quint32(archive.size());
        const QByteArray payload = payloadOf(data, e.method);
        e.crc = quint32(crc32_z(0, reinterpret_cast<const Bytef*>(data.constData()), size_t(data.size())));
        e.compressedSize = quint32(payload.size());
        e.size = quint32(data.size());

        put32(archive, 0x04034B50);
        put16(archive, kVersion);
        put16(archive, 0); // flags
        put16(archive, e.method);
        put16(archive, 0); // time
        put16(archive, 0); // date
        put32(archive, e.crc);
        put32(archive, e.compressedSize);
        put32(archive, e.size);
        put16(archive, quint32(e.name.size()));
        put16(archive, 0); // extra length
        archive.append(e.name);
        archive.append(payload);
        directory.append(e);
    }

    const quint32 directoryOffset = quint32(archive.size());
    for (const CdEntry& e : directory) {
        put32(archive, 0x02014B50);
        put16(archive, kVersion); // made by
        put16(archive, kVersion); // needed
        put16(archive, 0);        // flags
        put16(archive, e.method);
        put16(archive, 0); // time
        put16(archive, 0); // date
        put32(archive, e.crc);
        put32(archive, e.compressedSize);
        put32(archive, e.size);
        put16(archive, quint32(e.name.size()));
        put16(archive, 0); // extra length
        put16(archive, 0); // comment length
        put16(archive, 0); // disk number start
        put16(archive, 0); // internal attributes
        put32(archive, 0); // external attributes
        put32(archive, e.offset);
        archive.append(e.name);
    }
    const quint32 directorySize = quint32(archive.size()) - directoryOffset;

    put32(archive, 0x06054B50);
    put16(archive, 0); // this disk
    put16(archive, 0); // disk of the central directory
    put16(archive, quint32(directory.size()));
    put16(archive, quint32(directory.size()));
    put32(archive, directorySize);
    put32(archive, directoryOffset);
    put16(archive, 0); // comment length
    return archive;
}

} // namespace

bool write(const QString& path, const QList<std::pair<QString, QByteArray>>& entries)
{
    const QByteArray archive = build(entries);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Every step is checked: a commit alone can report success after the
    // buffered data failed to reach the disk.
    if (file.write(archive) != archive.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace TznZipWriter
