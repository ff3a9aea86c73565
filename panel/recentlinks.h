// The recent-files link folder: numbered symbolic links to recently used
// folders and files, shown by a panel in its icons-by-date view.
//
// The folder lives inside a private folder of the user ("tzn-<uid>" under
// the temporary folder, mode 0700), never at a fixed name in the shared
// temporary folder: another user could otherwise create that name first,
// or make it a link, and have our clean-up delete files elsewhere. Both
// folders are checked with lstat (a real folder, owned by us, closed to
// others) before anything is read or removed, and only our own "NN_name"
// links are ever deleted. GUI thread; no state of its own.
#pragma once

#include <QString>
#include <QStringList>

namespace RecentLinks {

constexpr int kMaxLinks = 30;

// The link folder, created when missing; empty when it cannot be made safe.
QString folder();

// Replaces the links of `folder` by links to the existing entries of
// `paths`, in order, named "00_<file name>" to "29_<file name>". Paths that
// do not exist (or have no file name) are skipped without using a number;
// a link that cannot be made keeps its number. Returns the names made.
QStringList rebuild(const QString& folder, const QStringList& paths);

// Whether `name` is one of our link names ("NN_" and more).
bool isLinkName(const QString& name);

} // namespace RecentLinks
