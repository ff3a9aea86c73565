// MainWindow: the one search window, made on first use and kept.
#include "app/mainwindow.h"

#include "panel/filepanel.h"
#include "search/searchdialog.h"

#include <QDir>

void MainWindow::onSearch()
{
    if (!m_searchWindow) {
        // A panel showing a server has no local folder to start from.
        const QString start = m_active && !m_active->isRemote() ? m_active->currentPath() : QDir::homePath();
        auto* search = new SearchDialog(start, this);
        m_searchWindow = search;
        search->openWithMenuFiller = [this](QMenu* menu, const QStringList& paths) {
            if (m_active)
                m_active->buildOpenWithMenu(menu, paths);
        };
        connect(search, &SearchDialog::openFolderRequested, this, [this](const QString& dir) {
            FilePanel* panel = localTarget();
            if (!panel)
                return;
            panel->navigateTo(dir);
            raise();
            activateWindow();
        });
    }
    m_searchWindow->show();
    m_searchWindow->raise();
    m_searchWindow->activateWindow();
}
