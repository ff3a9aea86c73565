// The archive engine: recognises ZIP, TAR, gzip, bzip2 and xz files by their
// content, lists the top-level names an extraction would create and extracts
// them with the program's own readers (zlib, libbz2, liblzma underneath).
//
// Every function here is reentrant and keeps no state. `extract` and
// `topLevelNames` do long work and belong on a worker thread; `detect`,
// `canExtract` and `folderNameFor` read at most 512 bytes and may be called
// on the GUI thread. Nothing throws: failures come back as messages.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace FileOps {
struct OpContext;
}

namespace Archive {

enum class Format {
    None = 0,
    Zip = 1,
    Tar = 2,
    Gzip = 3,
    Bzip2 = 4,
    Xz = 5,
};

// Outcome of one extraction.
struct Result {
    // Absolute paths of the top-level items placed in the destination (after
    // renaming), each once, in the order first met; only items that exist
    // (or are symbolic links) at the end of the run stay. The undo entry is
    // made from this list, so it never names something the run did not make.
    QStringList created;
    // One message per failure, in order.
    QStringList errors;
    // Entries not created because of their kind or because they would leave
    // the destination.
    int skipped = 0;
    // The run stopped because the context's cancel flag was set. Not an error.
    bool cancelled = false;
};

// Given a top-level name, the name to use instead. Called on the worker
// thread for every entry: it must answer the same for the same name and
// never return an empty name.
using Resolver = std::function<QString(const QString&)>;

Format detect(const QString& path);
bool canExtract(const QString& path);

// Name of the folder made when the archive is extracted into a folder of its
// own ("Fotos.tar.gz" gives "Fotos").
QString folderNameFor(const QString& path);

// The entry name as a safe relative path ('\' read as '/', empty and "."
// parts dropped), or an empty string when the entry must not be written
// (a ".." part, a NUL, a leading drive letter, or nothing left).
QString safeRelativePath(const QString& entryName);

// Extracts `archive` into the existing folder `destination`. `ctx` may be
// null (no progress, no cancel); it is never reset or freed here. `resolver`
// may be empty (names stay as they are).
Result extract(const QString& archive, const QString& destination,
               FileOps::OpContext* ctx = nullptr, const Resolver& resolver = Resolver());

// The first path components an extraction would create, in archive order,
// each once; the resolver is not applied. On failure the reason goes to
// `error` (when not null) and the names gathered so far are returned. A
// listing of a compressed TAR reads the whole stream: when `ctx` is given its
// cancel flag stops the scan early (no error text; the caller knows it asked)
// and its `done`/`total` show how far the scan is.
QStringList topLevelNames(const QString& archive, QString* error = nullptr,
                          FileOps::OpContext* ctx = nullptr);

} // namespace Archive
