// MainWindow: the FTP dock.
#include "app/mainwindow.h"


void MainWindow::buildFtpDock()
{
}
