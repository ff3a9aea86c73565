// Desktop entry files (".desktop") met in folders: where a link entry leads.
#pragma once

#include <QString>

namespace DesktopEntry {

// The "URL=" target of a Type=Link entry, or empty.
QString linkTarget(const QString& path);
// The folder to navigate to for `path`: the path itself when it is a
// folder, the target folder of a Type=Link entry, else empty.
QString folderTarget(const QString& path);

} // namespace DesktopEntry
