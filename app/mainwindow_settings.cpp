// MainWindow: window settings and closing.
#include "app/mainwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QSettings>

void MainWindow::restoreSettings()
{
    QSettings settings;
    int mode = settings.value(QStringLiteral("layout/mode"), 1).toInt();
    if (mode < 0 || mode >= LayoutManager::kModeCount)
        mode = 1;
    m_layout.mode = mode;
    rebuildLayout();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
}
