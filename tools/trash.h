// The system trash as a model: where the current user's trash folders are,
// what lies in them (with origin and deletion time), and restoring, erasing
// and emptying.
//
// Two layouts are read: the Recycle Bin ("$Recycle.Bin/<SID>" on a volume,
// "$R" payloads beside "$I" records) and the freedesktop trash ("files"
// beside "info/<name>.trashinfo"). Nothing here writes a record: items reach
// the trash through FileOps::moveToTrash, which writes it. Names keep their
// bytes (FileOps::decodePath), so an item whose name is not UTF-8 comes
// back under that very name.
//
// Every function is synchronous, keeps no GUI and may run on any thread.
// Failures are bool results plus translated texts (context "Trash"). Items
// are snapshots: an operation on an item whose trash changed meanwhile fails
// with a message, and no operation ever replaces an existing item.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QByteArray;
class QMimeData;

namespace Trash {

// The drag format of items dragged out of the trash window: the payload
// paths joined by line feeds, UTF-8.
inline constexpr char kMimeType[] = "application/x-tzn-trash-items";

// One trashed entry.
struct Item {
    QString trashedPath;  // the payload inside the trash
    QString infoPath;     // its record; empty when there is none
    QString originalPath; // where it came from; empty when unknown or unusable
    QDateTime deletedAt;  // local time; invalid when the record gives none
    bool isDir = false;   // a link to a folder is not a folder
    qint64 size = -1;     // bytes of a file or link; -1 for folders

    // File name of originalPath, or of the payload when the origin is unknown.
    QString displayName() const;
};

// One trash location.
struct Dir {
    QString path;         // Recycle Bin: the SID folder; freedesktop: the folder of "files" and "info"
    QString root;         // root of the volume; completes relative freedesktop paths
    bool windows = false; // Recycle Bin layout
};

// Every location of the current user: the Recycle Bin folder of each volume
// (when a SID is known), then the freedesktop home trash (when it exists),
// then each volume's ".Trash/$uid" and ".Trash-$uid" that pass the
// freedesktop safety checks (real folders, not links, owned by the user;
// ".Trash" sticky).
QList<Dir> dirs();
QList<Item> list(const Dir& dir);
QList<Item> list(const QList<Dir>& dirs);

// The item whose payload is `path`, when `path` is a payload of one of the
// current user's own trash folders: the Recycle Bin folder of the SID, the
// home trash, or a ".Trash-$uid" or ".Trash/$uid" passing the checks of
// dirs(). Only the folder of `path` is examined.
bool itemFromPath(const QString& path, Item* out);

// Back to originalPath, creating missing folders above it.
bool restore(const Item& item, QString* error);
// To the full path `target`, which must be free. The record goes with the
// payload; a failed move leaves both in the trash.
bool restoreTo(const Item& item, const QString& target, QString* error);
// Deleted for good. The record stays while anything of the payload is left.
bool erase(const Item& item, QStringList& errors);
// Every item of the locations erased, then records without payload removed.
void empty(const QList<Dir>& dirs, QStringList& errors);

// The original folder, or the nearest existing folder above it; empty when
// none is found or the origin is unknown.
QString existingFolderFor(const Item& item);
// The folder whose changes show that the location changed.
QString watchPath(const Dir& dir);
// The freedesktop trash of the user: the generic data folder + "/Trash".
QString homeTrash();

// Reads one "$I" record; on rejection nothing is stored.
bool parseWindowsInfo(const QByteArray& data, QString* path, QDateTime* time);

// The drag data of `items` in the trash-items format, with one file URL per
// payload. The caller owns the result and applies the outgoing-data hook.
QMimeData* dragData(const QList<Item>& items);
// The payload paths named by data in the trash-items format, empty parts
// skipped.
QStringList dragPaths(const QByteArray& data);

// This platform has no process token and no Recycle Bin of its own. The SID
// that names the user's Recycle Bin folders (empty: no Recycle Bin is looked
// for, the default) and the list of volume roots (empty function: the
// mounted volumes that are valid and ready, the default) are set here.
// Set them before any listing starts; tests point them at fixture folders.
void setUserSid(const QString& sid);
void setVolumeProvider(std::function<QStringList()> provider);

} // namespace Trash
