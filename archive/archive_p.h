// Internals of the archive engine, shared by its source files and by the
// tests and the fuzz target. Not for callers outside archive/: they use
// archive.h.
//
// One extraction runs on one worker thread and owns one Writer and, for TAR
// and single compressed files, one Input. The only state shared with other
// threads is the caller's FileOps::OpContext, reached through the Progress
// helpers below.
#pragma once

#include "archive/archive.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>


namespace Archive {
namespace Detail {

// Data is moved in chunks of this size; cancel is looked at between chunks.
constexpr qint64 kChunk = 262144;

// ---- Messages (context "Archive") ----
QString msgIncomplete();                 // the archive ends early
QString msgDamagedStream();              // gzip/bzip2/xz data invalid
QString msgNotRecognised();
QString msgBadTar();
QString msgBadZip();
QString msgOutside(const QString& name); // "%1: la ruta sale …"
QString msgCannotWrite(const QString& file, const QString& why);
QString msgCannotWriteCopy(const QString& file);
QString msgCannotMakeFolder(const QString& folder);

// ---- Progress context access (null context: no progress, never cancel) ----
namespace Progress {
bool cancelled(const FileOps::OpContext* ctx);
void setDone(FileOps::OpContext* ctx, qint64 done);
void setTotal(FileOps::OpContext* ctx, qint64 total);
void setCurrent(FileOps::OpContext* ctx, const QString& current);
} // namespace Progress

// ---- Recognition and naming ----
// The TAR numeric field rule. `checksum` selects the base-256 reading of the
// 8-byte checksum field (all eight bytes) over that of the mode field (the
// last four). A base-256 size or time is the signed value of the last eight
// bytes, so a hostile field may come back negative.
qint64 tarNumber(const char* field, int width, bool checksum = false);
bool tarChecksumOk(const char* block);
QString singleFileName(const QString& path);

// ---- Decompressing inputs ----
// One sequential byte stream over an archive file, plain or decompressed.
// Used by one thread at a time; owned (and deleted) by whoever made it.
class Input {
public:
    virtual ~Input();
    // Bytes placed in `data`: 0 at the end of the data, -1 on failure with
    // `error` set. A negative request is refused (-1). The decompressing
    // inputs fill the whole request unless the data ends first.
    virtual qint64 read(char* data, qint64 maxSize) = 0;
    // Position in the archive file, for progress.
    qint64 position() const { return file.isOpen() ? file.pos() : 0; }

    QFile file;
    QString error;
    bool ok = false;
};

Input* openInput(const QString& path, Format format);
bool compressedHoldsTar(const QString& path, Format format);

// Memory the xz decoder may use. Every preset of the xz tool fits (the
// largest needs about 65 MiB); a file asking for more is refused as damaged
// rather than allowed to make the process allocate what its header says.
constexpr quint64 kXzMemLimit = quint64(1) << 30;

// ---- Extraction writer ----
// Every item is made relative to a handle of the folder it goes in. Folders
// are opened one level at a time from the destination without following
// links, so a folder that another process swaps for a link while the run
// goes on cannot carry a write elsewhere; the writer keeps a few recently
// used folders open so that most files cost one open.
class Writer {
public:
    Writer(FileOps::OpContext* ctx, Result* result, const Resolver& resolver,
           const QString& destination);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Full target path of an entry name (resolver applied, top-level path
    // recorded in the result, context's `current` set), or empty when the
    // entry must not be written (reported and counted when it would leave
    // the destination).
    QString target(const QString& name);
    // The same path without recording anything or touching the context:
    // used for the source of a TAR hard link, which names an item that may
    // not be the archive's own.
    QString lookup(const QString& name);

    void makeDir(const QString& path, uint mode);
    // Creates the file exclusively, or, when something is at the target,
    // writes beside it and renames into place only when `fill` succeeded, so
    // an existing file is never truncated or left half overwritten; a failed
    // or cancelled file leaves nothing behind.
    bool writeFile(const QString& path, uint mode, const QDateTime& time,
                   const std::function<bool(QFileDevice&)>& fill);
    // A file this run wrote (hard links copy only those).
    bool wrote(const QString& path) const { return m_written.contains(path); }
    // A descriptor open for reading on a file this run wrote, reached the
    // same way as a write and only while it is still that file; -1
    // otherwise. The caller closes it.
    int openWritten(const QString& path);
    void applyFolderPermissions();

    QString relative(const QString& path) const;
    const QString& destination() const { return m_destination; }
    Result* result() const { return m_result; }
    FileOps::OpContext* context() const { return m_ctx; }

private:
    struct FileId {
        quint64 device = 0;
        quint64 inode = 0;
    };
    struct OpenFolder {
        int fd = -1;
        quint64 used = 0;
    };
    // Why a folder could not be had.
    struct FolderFailure {
        QString folder;     // relative path of the level that failed
        bool link = false;  // a link (or a swapped folder) stood there
    };

    QString resolve(const QString& name, bool record);
    // Handle of the folder at relative path `rel` (empty: the destination),
    // made level by level when `create`; -1 with `failure` filled.
    int folder(const QString& rel, bool create, FolderFailure* failure);
    // Handle of the folder that holds `path`, with the item's own name in
    // `name`; -1 once the failure is reported and counted.
    int parentOf(const QString& path, QByteArray& name);
    void remember(const QString& rel, int fd);

    FileOps::OpContext* m_ctx;
    Result* m_result;
    Resolver m_resolver;
    QString m_destination;
    int m_root = -1;
    QHash<QString, OpenFolder> m_folders; // relative path -> open handle
    quint64 m_clock = 0;
    QSet<QString> m_seenTopLevel;
    QList<QPair<QString, uint>> m_pendingDirs;
    QHash<QString, FileId> m_written;
};

// ---- ZIP reader ----
struct ZipEntry {
    QString name;
    quint16 flags = 0;
    quint16 method = 0;
    quint32 crc32 = 0;
    quint32 externalAttributes = 0;
    quint32 dosTime = 0;
    qint64 compressedSize = 0;
    qint64 uncompressedSize = 0;
    qint64 localHeaderOffset = 0;
    quint8 hostSystem = 0;
};

bool readZipDirectory(QFile& file, QList<ZipEntry>& entries, QString* error);
QDateTime dosDateTime(quint32 dosTime);
void extractZip(const QString& archive, Writer& writer, Result& result, FileOps::OpContext* ctx);

// ---- TAR reader ----
struct TarEntry {
    QString name;
    QString linkName;
    char type = '0';
    qint64 size = 0;
    qint64 mtime = 0;
    uint mode = 0;
};

class TarWalker {
public:
    explicit TarWalker(Input* input, const FileOps::OpContext* ctx = nullptr)
        : input(input), m_ctx(ctx) {}

    // 1: `entry` holds the next member; 0: end of the archive; -1: failure
    // with `error` set, or cancel (then `cancelled` is true and `error`
    // empty). A caller may read up to `remaining` bytes of the member's
    // data and must lower `remaining` by what it read.
    int next(TarEntry& entry);
    bool skip(qint64 n);
    static void parsePax(const QByteArray& data, QHash<QString, QString>& values);

    QString error;
    Input* input;
    qint64 remaining = 0;
    qint64 blockTail = 0;
    bool cancelled = false;

private:
    bool readFull(char* data, qint64 n, bool firstMayEnd, bool* atEnd);
    void setInputError();

    const FileOps::OpContext* m_ctx;
};

// Largest member size accepted from a header or a pax record. Anything
// beyond (or negative) is a damaged or hostile archive.
constexpr qint64 kMaxTarMemberSize = qint64(1) << 50;

void extractTar(Input* input, qint64 size, Writer& writer, Result& result, FileOps::OpContext* ctx);

} // namespace Detail
} // namespace Archive
