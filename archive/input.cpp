// Sequential inputs over TAR archives and single compressed files: the file
// as it is, or decompressed on the fly with zlib, libbz2 or liblzma. Each
// decompressing input reads the file in 256 KiB chunks and decodes straight
// into the caller's buffer.
#include "archive/archive_p.h"

#include <bzlib.h>
#include <lzma.h>
#include <zlib.h>

#include <climits>
#include <cstring>
#include <memory>

namespace Archive {
namespace Detail {

// Defined out of line so the abstract base has a single home for its destructor; each input's own
// destructor releases its decoder first.
Input::~Input() = default;

namespace {

// Requests are at most one chunk in practice; the decoders count in 32 bits.
constexpr qint64 kMaxRequest = qint64(1) << 30;

// Only opens the file and stores its error text on failure; the caller decides `ok` from the
// returned value.
bool openFile(Input& in, const QString& path)
{
    in.file.setFileName(path);
    if (!in.file.open(QIODevice::ReadOnly)) {
        in.error = in.file.errorString();
        return false;
    }
    return true;
}

// Checks a request common to every input; returns false when the read must
// end at once with `*result`.
bool acceptRequest(Input& in, qint64 maxSize, qint64* result)
{
    // An input whose construction failed answers every read with -1, so callers need not check
    // `ok` before reading.
    if (!in.ok) {
        *result = -1;
        return false;
    }
    if (maxSize < 0) {
        in.error = msgDamagedStream();
        *result = -1;
        return false;
    }
    // A zero-byte request returns 0 without touching the decoder, which would otherwise see no
    // output room.
    if (maxSize == 0) {
        *result = 0;
        return false;
    }
    return true;
}

class RawInput final : public Input {
public:
    // A raw TAR has nothing to set up, so opening the file is all that decides `ok`.
    explicit RawInput(const QString& path) { ok = openFile(*this, path); }

    qint64 read(char* data, qint64 maxSize) override
    {
        qint64 r;
        if (!acceptRequest(*this, maxSize, &r))
            return r;
        // Passes the file's own result through: a short count is possible, 0 means end of file,
        // and -1 also records the error text.
        const qint64 n = file.read(data, maxSize);
        if (n < 0)
            error = file.errorString();
        return n;
    }
};

// Base of the three decompressing inputs: the compressed buffer and the look
// at the byte that follows a finished stream.
class StreamInput : public Input {
protected:
    // The buffer is allocated once at kChunk bytes and reused for every refill; its contents are
    // never read past the count that fill() returned.
    StreamInput() : m_buffer(int(kChunk), Qt::Uninitialized) {}

    // Refills the compressed buffer: >0 bytes read, 0 end of file, -1 error.
    qint64 fill()
    {
        const qint64 n = file.read(m_buffer.data(), kChunk);
        if (n < 0)
            error = file.errorString();
        return n;
    }

    // The byte after a finished stream: the next buffered one, else one
    // peeked from the file. -1 when there is none.
    int nextByte(const char* nextIn, qint64 availIn)
    {
        if (availIn > 0)
            return uchar(*nextIn);
        // peek does not consume, so a byte looked at here is still read by the next fill().
        if (file.atEnd())
            return -1;
        char c;
        return file.peek(&c, 1) == 1 ? uchar(c) : -1;
    }

    QByteArray m_buffer;
    bool m_started = false;
    bool m_finished = false;
};

class GzipInput final : public StreamInput {
public:
    explicit GzipInput(const QString& path)
    {
        // Zeroing leaves zlib's allocator fields null, so it uses its default allocator; m_started
        // alone decides whether inflateEnd runs.
        std::memset(&m_z, 0, sizeof m_z);
        if (!openFile(*this, path))
            return;
        if (inflateInit2(&m_z, 47) != Z_OK) {
            error = msgDamagedStream();
            return;
        }
        m_started = true;
        ok = true;
    }
    ~GzipInput() override
    {
        if (m_started)
            inflateEnd(&m_z);
    }

    qint64 read(char* data, qint64 maxSize) override
    {
        qint64 r;
        if (!acceptRequest(*this, maxSize, &r))
            return r;
        if (m_finished)
            return 0;
        // Capped at 2^30 so the count fits zlib's 32-bit avail_out; the result is what zlib wrote,
        // want minus what is left.
        const uInt want = uInt(qMin(maxSize, kMaxRequest));
        m_z.next_out = reinterpret_cast<Bytef*>(data);
        m_z.avail_out = want;
        // Keeps decoding until the caller's buffer is full or the last member ends, so a short
        // result only comes at end of stream.
        while (m_z.avail_out > 0 && !m_finished) {
            if (m_z.avail_in == 0) {
                const qint64 n = fill();
                if (n < 0)
                    return -1;
                // The file ran out before zlib saw the end of the stream: the archive is cut
                // short.
                if (n == 0) {
                    error = msgIncomplete();
                    return -1;
                }
                m_z.next_in = reinterpret_cast<Bytef*>(m_buffer.data());
                m_z.avail_in = uInt(n);
            }
            const uInt inBefore = m_z.avail_in;
            const uInt outBefore = m_z.avail_out;
            const int ret = inflate(&m_z, Z_NO_FLUSH);
            // 0x1f is the first byte of a gzip header; inflateReset keeps next_in and avail_in, so
            // the next member decodes from the bytes already buffered and fills the same output.
            if (ret == Z_STREAM_END) {
                // Another gzip member may follow; anything else after the
                // last member is ignored.
                if (nextByte(reinterpret_cast<const char*>(m_z.next_in), m_z.avail_in) == 0x1f)
                    inflateReset(&m_z);
                else
                    m_finished = true;
                continue;
            }
            // Z_BUF_ERROR with no input left is just a request to refill on the next pass; with
            // input left and nothing consumed or produced it cannot advance.
            if (ret == Z_OK || ret == Z_BUF_ERROR) {
                if (ret == Z_BUF_ERROR && m_z.avail_in == inBefore && m_z.avail_out == outBefore
                    && m_z.avail_in > 0) {
                    error = msgDamagedStream(); // stuck with input and room: not a stream
                    return -1;
                }
                continue;
            }
            error = msgDamagedStream();
            return -1;
        }
        // E.g. a request of 512 bytes where the stream ends after 300 returns 300; the next call
        // sees m_finished and returns 0.
        return qint64(want - m_z.avail_out);
    }

private:
    z_stream m_z;
};

class Bzip2Input final : public StreamInput {
public:
    explicit Bzip2Input(const QString& path)
    {
        std::memset(&m_bz, 0, sizeof m_bz);
        if (!openFile(*this, path))
            return;
        if (BZ2_bzDecompressInit(&m_bz, 0, 0) != BZ_OK) {
            error = msgDamagedStream();
            return;
        }
        m_started = true;
        ok = true;
    }
    ~Bzip2Input() override
    {
        if (m_started)
            BZ2_bzDecompressEnd(&m_bz);
    }

    qint64 read(char* data, qint64 maxSize) override
    {
        qint64 r;
        if (!acceptRequest(*this, maxSize, &r))
            return r;
        if (m_finished)
            return 0;
        // Construction failures are already caught by acceptRequest through `ok`, so this only
        // triggers after a failed restart.
        if (!m_started) { // a restart for a following stream failed earlier
            error = msgDamagedStream();
            return -1;
        }
        const unsigned want = unsigned(qMin(maxSize, kMaxRequest));
        m_bz.next_out = data;
        m_bz.avail_out = want;
        while (m_bz.avail_out > 0 && !m_finished) {
            if (m_bz.avail_in == 0) {
                const qint64 n = fill();
                if (n < 0)
                    return -1;
                if (n == 0) {
                    error = msgIncomplete();
                    return -1;
                }
                m_bz.next_in = m_buffer.data();
                m_bz.avail_in = unsigned(n);
            }
            const unsigned inBefore = m_bz.avail_in;
            const unsigned outBefore = m_bz.avail_out;
            const int ret = BZ2_bzDecompress(&m_bz);
            if (ret == BZ_STREAM_END) {
                // 'B' opens a bzip2 header; any other byte, trailing junk included, ends the input
                // as a finished stream.
                if (nextByte(m_bz.next_in, m_bz.avail_in) != 'B') {
                    m_finished = true;
                    continue;
                }
                // Concatenated streams read as one: start again, keeping
                // the place in both buffers.
                char* nextIn = m_bz.next_in;
                const unsigned availIn = m_bz.avail_in;
                char* nextOut = m_bz.next_out;
                const unsigned availOut = m_bz.avail_out;
                // End plus Init resets the whole struct, pointers included, so the four saved
                // values put decoding back where it stopped.
                BZ2_bzDecompressEnd(&m_bz);
                std::memset(&m_bz, 0, sizeof m_bz);
                if (BZ2_bzDecompressInit(&m_bz, 0, 0) != BZ_OK) {
                    m_started = false;
                    error = msgDamagedStream();
                    return -1;
                }
                m_bz.next_in = nextIn;
                m_bz.avail_in = availIn;
                m_bz.next_out = nextOut;
                m_bz.avail_out = availOut;
                continue;
            }
            if (ret != BZ_OK) {
                error = msgDamagedStream();
                return -1;
            }
            // BZ_OK that consumed and produced nothing while input remains would loop forever, so
            // it is treated as damage.
            if (m_bz.avail_in == inBefore && m_bz.avail_out == outBefore && m_bz.avail_in > 0) {
                error = msgDamagedStream();
                return -1;
            }
        }
        return qint64(want - m_bz.avail_out);
    }

private:
    bz_stream m_bz;
};

class XzInput final : public StreamInput {
public:
    explicit XzInput(const QString& path)
    {
        if (!openFile(*this, path))
            return;
        // With LZMA_CONCATENATED liblzma reads back-to-back xz streams itself, so no restart like
        // the bzip2 one is needed; kXzMemLimit bounds the decoder's memory.
        if (lzma_stream_decoder(&m_lz, kXzMemLimit, LZMA_CONCATENATED) != LZMA_OK) {
            error = msgDamagedStream();
            return;
        }
        m_started = true;
        ok = true;
    }
    ~XzInput() override
    {
        if (m_started)
            lzma_end(&m_lz);
    }

    qint64 read(char* data, qint64 maxSize) override
    {
        qint64 r;
        if (!acceptRequest(*this, maxSize, &r))
            return r;
        if (m_finished)
            return 0;
        const size_t want = size_t(qMin(maxSize, kMaxRequest));
        m_lz.next_out = reinterpret_cast<uint8_t*>(data);
        m_lz.avail_out = want;
        while (m_lz.avail_out > 0 && !m_finished) {
            // After end of file no more fills happen; avail_in stays 0 and LZMA_FINISH tells
            // liblzma no more input will come.
            if (m_lz.avail_in == 0 && !m_fileEnd) {
                const qint64 n = fill();
                if (n < 0)
                    return -1;
                if (n == 0)
                    m_fileEnd = true;
                m_lz.next_in = reinterpret_cast<const uint8_t*>(m_buffer.constData());
                m_lz.avail_in = size_t(n);
            }
            // In concatenated mode liblzma reports LZMA_STREAM_END only after LZMA_FINISH, that is
            // only once the whole file was read.
            const lzma_ret ret = lzma_code(&m_lz, m_fileEnd ? LZMA_FINISH : LZMA_RUN);
            if (ret == LZMA_STREAM_END) {
                m_finished = true;
                break;
            }
            if (ret == LZMA_OK)
                continue;
            // LZMA_BUF_ERROR under LZMA_FINISH means the input ended before the stream did, so it
            // is reported as incomplete, not damaged.
            error = ret == LZMA_BUF_ERROR ? msgIncomplete() : msgDamagedStream();
            return -1;
        }
        return qint64(want - m_lz.avail_out);
    }

private:
    // Initialised so the struct is valid even when the file fails to open; lzma_end still runs
    // only if the decoder was set up.
    lzma_stream m_lz = LZMA_STREAM_INIT;
    bool m_fileEnd = false;
};

} // namespace

// The caller owns the result; a non-null input may still have failed to open, which shows as -1
// from read and a set `error`.
Input* openInput(const QString& path, Format format)
{
    switch (format) {
    case Format::Tar:
        return new RawInput(path);
    case Format::Gzip:
        return new GzipInput(path);
    case Format::Bzip2:
        return new Bzip2Input(path);
    case Format::Xz:
        return new XzInput(path);
    default:
        return nullptr;
    }
}

// Decodes just the first 512 bytes, one TAR header block, and checks its checksum to tell a
// compressed TAR from another compressed file.
bool compressedHoldsTar(const QString& path, Format format)
{
    std::unique_ptr<Input> in(openInput(path, format));
    if (!in)
        return false;
    char block[512];
    qint64 have = 0;
    // Reads loop because an input may return fewer bytes than asked; an error, end, or fewer than
    // 512 bytes in all gives false.
    while (have < 512) {
        const qint64 n = in->read(block + have, 512 - have);
        if (n < 1)
            return false;
        have += n;
    }
    return tarChecksumOk(block);
}

} // namespace Detail
} // namespace Archive
