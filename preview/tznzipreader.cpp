/*
 * Reads ZIP package members by finding the end record near the end of the file, walking the
 * central directory record by record, and extracting the matching member through its local header.
 * One templated walk serves two byte sources with the same size()/at() shape: MemorySource over an
 * array held in memory and FileSource reading a disk file through one window. at() returns null
 * whenever the range is out of bounds or cannot be read, and every caller stops there. Stored
 * members are copied in chunks, and deflated ones are inflated into a buffer bounded by the
 * declared size.
 */
#include "preview/tznzipreader.h"

#include "preview/regularfile_p.h"

#include <QFile>

#include <zlib.h>

#include <algorithm>

namespace {

constexpr qint64 kEndRecordSize = 22;
constexpr qint64 kEndSearchSpan = 22 + 65535; // end record plus the longest comment
constexpr qint64 kCentralSize = 46;
constexpr qint64 kLocalSize = 30;
constexpr qint64 kChunk = qint64(1) << 20; // bytes handed to zlib at a time
// The first output buffer is 64 KiB; later growth doubles it.
constexpr qint64 kFirstOutput = qint64(1) << 16;

// Compared by isSig against the first four bytes of the end record, the central records and the
// local headers.
const uchar kEndSig[4] = {0x50, 0x4B, 0x05, 0x06};
const uchar kCentralSig[4] = {0x50, 0x4B, 0x01, 0x02};
const uchar kLocalSig[4] = {0x50, 0x4B, 0x03, 0x04};

// Little-endian reads: bytes 0x34 0x12 give 0x1234.
quint32 u16(const uchar* p) { return quint32(p[0]) | quint32(p[1]) << 8; }
quint32 u32(const uchar* p) { return u16(p) | u16(p + 2) << 16; }
bool isSig(const uchar* p, const uchar* sig) { return std::equal(sig, sig + 4, p); }

// The bytes of a file held whole in memory.
class MemorySource {
public:
    // Holds a reference, so the array must outlive the source; parseCentralDir keeps it alive for
    // the whole walk.
    explicit MemorySource(const QByteArray& data) : m_data(data) {}
    qint64 size() const { return m_data.size(); }
    // `len` bytes at `offset`, or null when they are not all there. The
    // pointer stays valid until the next call.
    const uchar* at(qint64 offset, qint64 len)
    {
        // Written as len > size() - offset so offset + len cannot overflow.
        if (offset < 0 || len < 0 || offset > size() || len > size() - offset)
            return nullptr;
        return reinterpret_cast<const uchar*>(m_data.constData()) + offset;
    }

private:
    const QByteArray& m_data;
};

// The bytes of a file on disk, read on demand through one window, so that
// walking a package never holds more than the window and the member.
class FileSource {
public:
    explicit FileSource(QFile& file) : m_file(file), m_size(file.size()) {}
    qint64 size() const { return m_size; }
    const uchar* at(qint64 offset, qint64 len)
    {
        if (offset < 0 || len < 0 || offset > m_size || len > m_size - offset)
            return nullptr;
        // The window is reloaded only when the requested range is not wholly inside it.
        if (offset < m_windowStart || offset + len > m_windowStart + m_window.size()) {
            // At least kChunk bytes, or all of len when larger, but never past the end of the
            // file. For example, 46 bytes at offset 100 of a 5000-byte file loads 4900 bytes.
            const qint64 want = std::min(std::max(len, kChunk), m_size - offset);
            m_window.resize(want);
            if (!m_file.seek(offset) || m_file.read(m_window.data(), want) != want) {
                // An emptied window forces a reload on the next call instead of serving stale
                // bytes.
                m_window.clear();
                m_windowStart = 0;
                return nullptr;
            }
            m_windowStart = offset;
        }
        // Valid only until the next at(), which may resize and refill the window.
        return reinterpret_cast<const uchar*>(m_window.constData()) + (offset - m_windowStart);
    }

private:
    QFile& m_file;
    qint64 m_size;
    QByteArray m_window;
    qint64 m_windowStart = 0;
};

template <typename Source>
bool inflateMember(Source& src, qint64 start, qint64 compressed, qint64 declared, QByteArray& out)
{
    z_stream z{};
    // Negative window bits select raw deflate with no zlib header, which is how ZIP stores
    // members.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    unsigned char spare = 0; // zlib wants an output pointer even for no room
    qint64 fed = 0;
    bool ok = false;
    for (;;) {
        // New input is taken only once zlib has used up the previous chunk.
        if (z.avail_in == 0 && fed < compressed) {
            const qint64 n = std::min(kChunk, compressed - fed);
            const uchar* p = src.at(start + fed, n);
            if (!p)
                break;
            z.next_in = const_cast<Bytef*>(p);
            z.avail_in = uInt(n);
            fed += n;
        }
        if (z.avail_out == 0 && out.size() < declared) {
            const qint64 grown = std::min(declared, std::max(kFirstOutput, qint64(out.size()) * 2));
            out.resize(grown);
            // Re-pointed after each resize because the data may have moved; total_out keeps the
            // bytes already written.
            z.next_out = reinterpret_cast<Bytef*>(out.data()) + z.total_out;
            z.avail_out = uInt(grown - qint64(z.total_out));
        }
        // With declared 0 the buffer never grows, so zlib gets the spare byte and zero room.
        if (z.next_out == nullptr)
            z.next_out = &spare;
        // Z_FINISH is passed only after every compressed byte has been fed.
        const int r = inflate(&z, fed == compressed ? Z_FINISH : Z_NO_FLUSH);
        if (r == Z_STREAM_END) {
            ok = true;
            break;
        }
        if (r == Z_OK)
            continue;
        if (r == Z_BUF_ERROR) {
            // No progress: go on only when more room or more input can come.
            if ((z.avail_out == 0 && out.size() < declared) || (z.avail_in == 0 && fed < compressed))
                continue;
        }
        break;
    }
    // Read before inflateEnd frees the stream; the final resize may shrink the buffer below the
    // declared size.
    const qint64 produced = qint64(z.total_out);
    inflateEnd(&z);
    if (!ok)
        return false;
    out.resize(produced);
    return true;
}

template <typename Source>
void extractMember(Source& src, const uchar* record, QByteArray& out)
{
    const quint32 method = u16(record + 10);
    const qint64 compressed = u32(record + 20);
    const qint64 declared = u32(record + 24);
    const qint64 header = u32(record + 42);
    const qint64 size = src.size();

    // The local header is used only for its data offset; sizes stay those of the central record.
    if (header + kLocalSize > size)
        return;
    const uchar* local = src.at(header, kLocalSize);
    if (!local || !isSig(local, kLocalSig))
        return;
    // The local name and extra lengths can differ from the central ones, so the data start is
    // taken from the local header.
    const qint64 start = header + kLocalSize + u16(local + 26) + u16(local + 28);
    if (start + compressed > size)
        return;

    // Copied chunk by chunk because a FileSource pointer lasts only until the next at().
    if (method == 0) {
        if (compressed > TznZipReader::kMaxMemberSize)
            return;
        QByteArray data;
        data.resize(compressed);
        for (qint64 done = 0; done < compressed;) {
            const qint64 n = std::min(kChunk, compressed - done);
            const uchar* p = src.at(start + done, n);
            if (!p)
                return;
            std::copy(p, p + n, data.data() + done);
            done += n;
        }
        // out is assigned only after full success, so a failure leaves it as walk cleared it.
        out = data;
    } else if (method == 8) {
        // Example: 1000 compressed bytes allow a declared size of up to 1,032,000. Methods other
        // than 0 and 8 leave out empty.
        if (declared > TznZipReader::kMaxMemberSize || declared > compressed * TznZipReader::kMaxDeflateRatio)
            return;
        QByteArray data;
        if (inflateMember(src, start, compressed, declared, data))
            out = data;
    }
}

template <typename Source>
void walk(Source& src, const QString* wanted, QList<QString>* names, QByteArray* out)
{
    if (out)
        out->clear();
    const qint64 size = src.size();
    if (size < kEndRecordSize)
        return;

    // The whole search span is read in one at() so that a single pointer covers it; the scan runs
    // backwards, so the end record nearest the end is taken.
    const qint64 first = std::max(qint64(0), size - kEndSearchSpan);
    const uchar* tail = src.at(first, size - first);
    if (!tail)
        return;
    qint64 end = -1;
    for (qint64 p = size - kEndRecordSize; p >= first; --p) {
        if (isSig(tail + (p - first), kEndSig)) {
            end = p;
            break;
        }
    }
    if (end < 0)
        return;
    // Entry count at offset 10 and directory start at offset 16 of the end record.
    const quint32 count = u16(tail + (end - first) + 10);
    qint64 offset = u32(tail + (end - first) + 16);
    if (count == 0)
        return;

    for (quint32 k = 0; k < count; ++k) {
        if (offset + kCentralSize > size)
            return;
        const uchar* rec = src.at(offset, kCentralSize);
        if (!rec || !isSig(rec, kCentralSig))
            return;
        // Copied because reading the name may replace the FileSource window and invalidate rec.
        uchar record[kCentralSize];
        std::copy(rec, rec + kCentralSize, record);
        const qint64 nameLen = u16(record + 28);
        if (offset + kCentralSize + nameLen > size)
            return;
        const uchar* nameBytes = src.at(offset + kCentralSize, nameLen);
        if (!nameBytes)
            return;
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(nameBytes), nameLen);
        if (names)
            names->append(name);
        // The name is appended before the match, so names ends with the matched member.
        if (wanted && out && name == *wanted) {
            extractMember(src, record, *out);
            return;
        }
        // The next record follows this record's name, extra field and comment, whose lengths are
        // at offsets 28, 30 and 32.
        offset += kCentralSize + nameLen + u16(record + 30) + u16(record + 32);
    }
}

} // namespace

TznZipReader::TznZipReader(const QString& path)
    : m_path(path)
{
}

namespace {

bool openRegular(const QString& path, QFile& file)
{
    if (!PreviewDetail::isRegularFile(path))
        return false;
    file.setFileName(path);
    // Unbuffered because FileSource already reads in its own large windows.
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

} // namespace

TznZipReader TznZipReader::fromData(const QByteArray& data)
{
    TznZipReader reader{QString()};
    // The reader keeps its own copy of the array, so the caller's buffer need not outlive it.
    reader.m_data = data;
    reader.m_inMemory = true;
    return reader;
}

QStringList TznZipReader::fileNames() const
{
    QStringList names;
    if (m_inMemory) {
        parseCentralDir(m_data, nullptr, &names, nullptr);
        return names;
    }
    QFile file;
    if (!openRegular(m_path, file))
        return names;
    FileSource src(file);
    walk(src, nullptr, &names, nullptr);
    return names;
}

QByteArray TznZipReader::fileData(const QString& name) const
{
    QByteArray out;
    if (m_inMemory) {
        parseCentralDir(m_data, &name, nullptr, &out);
        return out;
    }
    QFile file;
    if (!openRegular(m_path, file))
        return out;
    FileSource src(file);
    walk(src, &name, nullptr, &out);
    return out;
}

void TznZipReader::parseCentralDir(const QByteArray& data, const QString* wanted, QList<QString>* names,
                                   QByteArray* out)
{
    MemorySource src(data);
    walk(src, wanted, names, out);
}
