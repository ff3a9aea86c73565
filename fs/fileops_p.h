// Pieces of the file engine shared by its own source files; nothing outside
// fs/ includes this.
#pragma once

#include <QString>

namespace FileOps::detail {

// Writes all of `data`, going on after short writes and interruptions;
// false with errno set (ENOSPC when the file system takes no more).
bool writeAll(int fd, const char* data, qint64 size);

// Renames without ever replacing an item that exists at `to`, even one that
// appeared after the caller's own check. Returns 0 or an errno value;
// EEXIST means that the name is taken.
int renameNoReplace(const QString& from, const QString& to);

} // namespace FileOps::detail
