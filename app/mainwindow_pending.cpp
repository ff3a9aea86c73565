// MainWindow: commands whose work lands with other parts of the program.
// Each is declared here with the least behaviour so that the menus can be
// wired now; each moves to its own mainwindow_*.cpp file when its work
// lands, and its entry here goes.
#include "app/mainwindow.h"

#include "panel/filepanel.h"

// FTP connections arrive with the FTP dock.
void MainWindow::onConnectFtp()
{
}

// The active panel when it is one of the separate remote panels, otherwise
// the FTP panel (null until the FTP dock exists).
FilePanel* MainWindow::currentRemotePanel() const
{
    for (const QPointer<FilePanel>& p : m_remotePanels)
        if (p && p == m_active)
            return p;
    return m_ftpPanel;
}

// The SSH servers dialog arrives with the SSH dock.
void MainWindow::onSshServers()
{
}
