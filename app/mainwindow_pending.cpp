// MainWindow: commands whose work lands with other parts of the program.
// Each is declared here with the least behaviour so that the menus can be
// wired now; each moves to its own mainwindow_*.cpp file when its work
// lands, and its entry here goes.
#include "app/mainwindow.h"

#include "panel/filepanel.h"

// The SSH servers dialog arrives with the SSH dock.
void MainWindow::onSshServers()
{
}
