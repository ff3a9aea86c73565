// The user's private folder for files that must not be reachable by others:
// "tzn-<uid>" under the temporary folder, mode 0700, and folders made inside
// it. Never a fixed name in the shared temporary folder: another user could
// create that name first, or make it a link, and read or change what we
// write there. Every level is checked with lstat (a real folder, not a
// link, owned by us) and closed to group and others. Any thread; no state.
#pragma once

#include <QString>

namespace PrivateFolder {

// Makes `path` a folder of ours closed to others: created 0700 when
// missing; an existing one must be a real folder owned by the effective
// user, and loses its group and other bits. False when it cannot be made so.
bool ensure(const QString& path);

// The private folder itself, created when missing; empty when unsafe.
QString base();

// `relative` (one or more "/"-separated names, none "", "." or "..")
// under base(), each level made with ensure(); empty when any level is
// refused or a name is not allowed.
QString sub(const QString& relative);

// The program's own settings, data and cache folders: the folder of the
// settings file and the application's data and cache folders, with the
// organisation folders above them. Each level of the program's own is
// made as ensure() does (0700, an existing one closed to group and
// others); an XDG base folder that is missing (~/.config, ~/.cache…) is
// made 0700 as the XDG base-directory rules ask, but one the user already
// has is left as it is. False when one of them cannot be made so; the
// others are made all the same.
bool ensureAppFolders();
// The settings file's folder alone, made as ensureAppFolders() does.
bool ensureSettingsFolder();

} // namespace PrivateFolder
