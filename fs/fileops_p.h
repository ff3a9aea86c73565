// Pieces of the file engine shared by its own source files; nothing outside
// fs/ includes this.
#pragma once

#include <QByteArray>
#include <QString>

namespace FileOps::detail {

// Writes all of `data`, going on after short writes and interruptions;
// false with errno set (ENOSPC when the file system takes no more).
bool writeAll(int fd, const char* data, qint64 size);

// Renames without ever replacing an item that exists at `to`, even one that
// appeared after the caller's own check. Returns 0 or an errno value;
// EEXIST means that the name is taken.
int renameNoReplace(const QString& from, const QString& to);
int renameNoReplace(const QByteArray& from, const QByteArray& to); // native paths

// A hidden temporary name beside `target` (native) for a file being
// copied there; owned by this process until releasePart(). The folder is
// noted for removeLeftoverCopies(). The caller creates the file
// exclusively, and renames it into place or removes it.
QByteArray claimPart(const QByteArray& target);
void releasePart(const QByteArray& part);
// Removes the parts in `folder` (native) that no running copy owns.
void removeLeftoverParts(const QByteArray& folder);

} // namespace FileOps::detail
