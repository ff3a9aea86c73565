// The parts of an SSH panel's file commands that do not need the panel:
// the drag and clipboard data of remote entries, the local files a drop or
// paste offers, the delete question, the rename question and the moves of
// a drop inside the panel. The panel calls these and does the work.
//
// GUI thread (the questions are modal boxes); the rest are pure functions.
#pragma once

#include "fs/vfsbackend.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class QMimeData;
class QWidget;

namespace SshFileCommands {

// A drag of the panel's rows: the SSH-paths format, the remote-items
// format (RemoteChain) and the paths as plain text; null for no entries.
QMimeData* dragData(const QString& panelId, const QList<VfsEntry>& entries);
// The copy command's data: the SSH-paths format and the plain text; null
// for no paths.
QMimeData* copyData(const QString& panelId, const QStringList& paths);
// The status after the copy command.
QString copiedText(int count);

// The local files of dropped or pasted data, in order: the URLs that are
// local files. Data of an SSH panel offers none.
QStringList localFiles(const QMimeData* data);

// Asks before deleting on the server ("Cancelar" is the default button:
// Enter must not confirm what cannot be undone). True for "Eliminar".
bool confirmDelete(QWidget* parent, const QString& title, const QList<VfsEntry>& entries);
// One flag per entry: a folder to delete with its contents; a link to a
// folder is deleted as a link.
QList<bool> deleteFlags(const QList<VfsEntry>& entries);

// Asks for a new name for the entry: the trimmed answer, or nothing when
// cancelled, empty, unchanged or holding "/" (then after a warning).
std::optional<QString> askNewName(QWidget* parent, const QString& title, const VfsEntry& entry);

// The renames (from, to) of the panel's own paths dropped into
// `targetFolder`: none when that is the folder shown; a path is skipped
// when it is the target itself or a folder above it.
QList<QPair<QString, QString>> movesInto(const QStringList& paths, const QString& targetFolder,
                                         const QString& currentFolder);

} // namespace SshFileCommands
