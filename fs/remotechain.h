// Copies of remote items dragged between panels, through a local staging
// folder ("transferencias" under the cache folder).
//
// The drag format and the registry of drag sources work now; the copy itself
// (`run`) is declared with its least behaviour until the remote backends
// exist: it copies nothing and only calls back. GUI thread only.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QMimeData;
class QWidget;
class VfsBackend;

namespace RemoteChain {

// The drag format of remote entries.
inline constexpr char kMimeType[] = "application/x-tzn-remote-items";

struct Item {
    QString path;
    bool isDir = false;
    qint64 size = 0;
};

// Removes staging folders left over from earlier runs (older than a day).
void cleanStale();

// Records `backend` (by guarded pointer) as the source of drags carrying
// `id`; a later call with the same id replaces it.
void registerSource(const QString& id, VfsBackend* backend);

// Compact JSON {"id": id, "items": [{"p": path, "d": isDir, "s": size}, …]}.
QByteArray encode(const QString& id, const QList<Item>& items);

// Reads the format into `items` and returns the source backend registered
// under its id; null when `mime` is null, lacks the format, or no live
// backend is registered under the id.
VfsBackend* decode(const QMimeData* mime, QList<Item>* items);

// Starts copying `items` from `source` into `folder` on `target`, or into a
// local folder when `target` is null, and returns at once; calls `onDone` on
// the GUI thread whatever the outcome.
void run(QWidget* parent, VfsBackend* source, const QList<Item>& items, VfsBackend* target, const QString& folder,
         std::function<void()> onDone);

} // namespace RemoteChain
