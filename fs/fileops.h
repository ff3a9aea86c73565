// The core of the file engine: records shared by every layer, the two hooks
// through which the core reaches the GUI, path tests, the copy and move
// engine and permission changes.
//
// Nothing here opens a window or asks a question. Every function may run on
// any thread (in practice a thread of the file-operation pool); failures are
// appended as translated texts (context "FileOps") to a caller's list, and a
// cancel is never an error. A null OpContext* is allowed everywhere: nothing
// is counted and nothing can cancel.
//
// A name counts as taken when exists() says so (an item, or any symbolic
// link, also a dangling one). No function here ever replaces an existing
// item: a replaced item goes to the trash first.
#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <utility>

namespace FileOps {

// Progress and cancel state of one job, shared between the worker and the
// GUI. The owner keeps a std::shared_ptr; the worker gets a plain pointer
// that stays valid for the whole job. One context serves one job.
struct OpContext {
    std::atomic<bool> cancel{false};  // set by the GUI, never set back
    std::atomic<qint64> done{0};      // bytes written so far (worker only)
    std::atomic<qint64> total{0};     // bytes expected; 0 = unknown yet
    QMutex mutex;                     // guards `current`
    QString current;                  // item being processed, as handed over
};

// One planned copy or move.
struct Transfer {
    QString source;
    QString target;       // full path the item will have
    bool replace = false; // the item at `target` goes to the trash first
};

using PathPairs = QList<std::pair<QString, QString>>;

// The outcome of one run of a list of transfers.
// A copied file as read back right after it was written: an undo takes it
// back only while it still looks so. Read from the copy itself, as file
// systems with coarse times (FAT, some network ones) store the time rounded.
struct FileStamp {
    qint64 size = 0;
    qint64 mtimeSec = 0;
    qint64 mtimeNsec = 0;
    bool operator==(const FileStamp& o) const
    {
        return size == o.size && mtimeSec == o.mtimeSec && mtimeNsec == o.mtimeNsec;
    }
};

struct TransferResult {
    PathPairs done;     // (source, target) of every transfer that completed
    PathPairs trashed;  // (target, path in the trash) of replaced items
    QStringList errors; // translated, in the order they arose
    bool cancelled = false;
    QHash<QString, FileStamp> copied; // every regular file a copy wrote, by path
};

// Shared between the caller of an undo push and the command that does the
// work in its first redo; read by the caller right after the push.
struct Report {
    QStringList errors;
    QStringList failed; // paths the trash refused
};

using LongJob = std::function<void(OpContext*)>;
using LongJobRunner = std::function<void(const QString& title, const LongJob& job)>;
using ErrorReporter = std::function<void(const QString& title, const QStringList& errors)>;

// --- Records and hooks -----------------------------------------------------

// Paths as the kernel sees them. A name is bytes, mostly UTF-8, but one made
// elsewhere may hold any bytes: each byte outside a valid UTF-8 sequence
// becomes U+DC80..U+DCFF (a lone surrogate, which no valid UTF-8 decodes to)
// and turns back into that byte, so every name survives the round trip.
// The copy, move, removal and trash calls here and the trash reader take
// paths this way; Qt's own file calls do not (they turn such a character
// into "?"), so these names reach the disk only through those calls.
QByteArray encodePath(const QString& path);
QString decodePath(const QByteArray& native);
// A name or path in that form as a person reads it: each byte kept as a
// lone surrogate is shown as its Windows-1252 character (the encoding such
// names most often come from), or U+FFFD where it has none. For showing
// only; the result no longer names the item.
QString readablePath(const QString& text);

// True when an item exists at `path` or `path` is a symbolic link (also a
// dangling one).
bool exists(const QString& path);

// Sends one item to the freedesktop trash: the home trash (made with mode
// 0700 when missing) for items on its file system, else the top-level trash
// of the item's volume (".Trash/$uid" when ".Trash" is a real sticky
// folder, else ".Trash-$uid", each a real folder of the user). The record
// ("Path=" percent-encoded, relative to the volume's top in a volume
// trash) is created exclusively before the item moves, and removed again
// when the move fails. Nothing is ever copied: without a trash on the
// item's own file system the call fails. On success `pathInTrash` (may be
// null) receives the item's place in the trash.
bool moveToTrash(const QString& path, QString* pathInTrash = nullptr);

// Hooks, set once on the GUI thread before any job exists.
void setLongJobRunner(LongJobRunner runner);
// For tests: called on the worker thread after each chunk a file copy
// writes, with the bytes of that file written so far and its size, so that
// a test can stop or cancel a copy at a known point. Empty by default.
using ChunkHook = std::function<void(qint64 done, qint64 size)>;
void setChunkHook(ChunkHook hook);
void setErrorReporter(ErrorReporter reporter);

// GUI thread. Runs `job` through the installed runner (which returns only
// when the job has ended), or inline with a null context without one.
void runLongJob(const QString& title, const LongJob& job);
// GUI thread. Hands a non-empty error list to the reporter, or to the
// warning log without one.
void reportErrors(const QString& title, const QStringList& errors);

// --- Path tests and unique names --------------------------------------------

// Absolute and textually cleaned; links are not resolved.
QString cleanAbsolute(const QString& path);
// A real folder that is the root of its mounted volume.
bool isMountPoint(const QString& path);
// A free numbered name ("foto (2).jpg", "copia (2).tar.gz", "Fotos (2)") in
// `folder`; never `name` itself.
QString uniqueName(const QString& folder, const QString& name, bool isDir);
// The n-th numbered form of `name` as uniqueName builds it.
QString numberedName(const QString& name, bool isDir, int n);
// Text test on normalised paths, case-sensitive; a folder is inside itself.
bool isInside(const QString& path, const QString& folder);
// Both paths name one item: equal cleaned paths, or the same device and
// inode once links are resolved.
bool isSameFile(const QString& first, const QString& second);
// Bytes of regular files in a tree; links count 0 and are never followed.
qint64 totalSize(const QString& path);

// --- Copy and move engine ----------------------------------------------------

// Copies a file, folder or link to a free `target`. Never merges folders and
// never writes over an existing file. A file is written under a hidden
// temporary name beside its target (created exclusively) and renamed into
// place once complete and closed, so that no half-written file ever carries
// the final name; one that fails or is cancelled half way is removed.
bool copyRecursively(const QString& source, const QString& target, QStringList& errors,
                     OpContext* context = nullptr);
// Deletes for good; a link is removed itself, never followed.
bool removeRecursively(const QString& path, QStringList& errors);
// Renames `source` to a free `target` without ever replacing an item that
// appears meanwhile; across file systems copies, then removes the source
// once the copy is complete and closed.
bool moveItem(const QString& source, const QString& target, QStringList& errors,
              OpContext* context = nullptr);
// Renames without copying and without ever replacing an item at `to`, also
// one that appears meanwhile; `error` (may be null) gets the reason, to
// follow a colon: "ya existe un elemento con ese nombre" when the name is
// taken, else the system's text.
bool renameItem(const QString& from, const QString& to, QString* error = nullptr);
// Brings an item back from the trash to a free former path.
bool restoreFromTrash(const QString& pathInTrash, const QString& formerPath);

// Run a planned list. A transfer that fails or is cancelled leaves nothing
// at its target and gets back the item it was to replace. First the
// targets' folders are cleared of temporary files that an earlier, killed
// copy left (see removeLeftoverCopies).
TransferResult runCopy(const QList<Transfer>& transfers, OpContext* context = nullptr);
TransferResult runMove(const QList<Transfer>& transfers, OpContext* context = nullptr);
// Removes the temporary files that copies killed or crashed in an earlier
// run left in the folders they were writing to; those of a copy that still
// runs stay. Any thread; the program calls it once at start.
void removeLeftoverCopies();

// Take a run back: copies are deleted (a copy changed since it was made, or
// a file put into a copied folder since, is kept and reported), moved items go back, replaced items leave the trash.
void undoCopy(const TransferResult& result, QStringList& errors);
void undoMove(const TransferResult& result, QStringList& errors);

// --- Permissions -------------------------------------------------------------

// Sets the nine classic permission bits of `mode`. Recursively, folders
// below also get execute where they get read, and files that are not
// executable lose the execute bits; links are left alone.
bool setPermissions(const QString& path, int mode, bool recursive, QStringList& errors);

} // namespace FileOps
