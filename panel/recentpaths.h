// The folders visited last ("recent/paths" in the settings), newest first,
// at most 50, shared by every panel.
//
// GUI thread. A visit changes the list in memory only; the settings are
// written on a thread of their own once visits pause for a moment (one
// write for a burst of navigations), and at once by flush(), which the
// program calls at quit. While nothing waits to be written the settings
// are the list, so a change made there (another instance, a test) is seen.
#pragma once

#include <QString>
#include <QStringList>

namespace RecentPaths {

QStringList list();
void add(const QString& path);
// Writes what waits and returns when every write has ended.
void flush();

} // namespace RecentPaths
