// Desktop entry files (".desktop") met in folders: where a link entry
// (Type=Link) leads. Only reads the file; works on every platform.
#pragma once

#include <QString>

namespace DesktopEntry {

// The target of a Type=Link entry of the "[Desktop Entry]" group ("URL[$e]"
// wins over "URL"; a leading "~" and $VARIABLES expanded; "file:" URLs
// turned into local paths), or empty. Other URLs are returned as they are.
QString linkTarget(const QString& path);
// The folder to navigate to for `path`: the path itself when it is a
// folder, the absolute target folder of a link entry, else empty.
QString folderTarget(const QString& path);

} // namespace DesktopEntry
