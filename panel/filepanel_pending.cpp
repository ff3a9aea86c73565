// FilePanel: entries the tree dock calls before the panel's own work lands.
// The panel's context menu work replaces showFolderMenu; this file then goes.
#include "panel/filepanel.h"

#include <QMenu>
#include <QPoint>

// Until the panel has its folder menu, the caller's entries are shown alone.
void FilePanel::showFolderMenu(const QPoint& globalPos, const QString& folderPath,
                               const QList<QAction*>& extraActions, bool fromPlaces)
{
    Q_UNUSED(folderPath);
    Q_UNUSED(fromPlaces);
    if (extraActions.isEmpty())
        return;
    QMenu menu(this);
    menu.addActions(extraActions);
    menu.exec(globalPos);
}
