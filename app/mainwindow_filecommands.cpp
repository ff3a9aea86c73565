// MainWindow: file commands on the active panel.
#include "app/mainwindow.h"

// The commands arrive with the undo history and the file engine; until then
// they do nothing.
void MainWindow::onCopy()
{
}

void MainWindow::onMove()
{
}

void MainWindow::onDelete()
{
}

void MainWindow::onDeletePermanently()
{
}

void MainWindow::onRename()
{
}

void MainWindow::onNewFolder()
{
}

void MainWindow::onPanelPasteRequested(const QString&)
{
}
