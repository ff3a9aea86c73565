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

} // namespace PrivateFolder
