// MainWindow: menus, tool bar and action texts.
#include "app/mainwindow.h"

#include <QMenuBar>

void MainWindow::buildMenuBar()
{
    QMenu* file = menuBar()->addMenu(tr("&Archivo"));
    QAction* quit = file->addAction(tr("&Salir"), this, &MainWindow::onQuit);
    quit->setShortcut(QKeySequence::Quit);
}

void MainWindow::buildToolBar()
{
}
