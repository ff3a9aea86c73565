// MainWindow: the FTP and SSH docks.
#include "app/mainwindow.h"


void MainWindow::buildFtpDock()
{
}

void MainWindow::buildSshDock()
{
}
