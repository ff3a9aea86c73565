// MainWindow: the trash window, forwarded requests and the default-program offer.
#include "app/mainwindow.h"

#include "panel/filepanel.h"

// The trash window, forwarded requests and the default-program offer come
// with their own work; until then these requests only bring the window up.
void MainWindow::openTrash()
{
}

void MainWindow::showTrashActivated(const QByteArray& activationToken)
{
    InstanceChannel::bringToFront(this, activationToken);
    openTrash();
}

void MainWindow::openRequest(const OpenRequest& request, const QByteArray& activationToken)
{
    for (const QString& folder : request.carpetas)
        if (m_active)
            m_active->openInNewTab(folder, request.seleccionar);
    InstanceChannel::bringToFront(this, activationToken);
}

void MainWindow::startDefaultHandling()
{
}
