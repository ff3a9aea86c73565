// MainWindow: the SSH dock.
#include "app/mainwindow.h"


void MainWindow::buildSshDock()
{
}
