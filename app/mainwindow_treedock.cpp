// MainWindow: the places and folder-tree dock.
#include "app/mainwindow.h"


void MainWindow::buildTreeDock()
{
}
