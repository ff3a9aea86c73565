#include "app/desktopentry.h"

#include <QFileInfo>

namespace DesktopEntry {

// Reading entries comes with the desktop-entry work; until then no entry
// leads anywhere and the file opens as a file.
QString linkTarget(const QString&)
{
    return QString();
}

QString folderTarget(const QString& path)
{
    if (path.isEmpty())
        return QString();
    if (QFileInfo(path).isDir())
        return path;
    return QString();
}

} // namespace DesktopEntry
