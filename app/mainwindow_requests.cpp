// MainWindow: the trash window, forwarded requests and the default-program offer.
#include "app/mainwindow.h"

#include "panel/filepanel.h"
#include "tools/trashdialog.h"

#include <QDir>
#include <QStatusBar>

// The forwarded requests and the default-program offer come with their own
// work; until then these requests only bring the window up.

// The trash window is made on the first request, without parent, and kept
// until the window closes; every later request lists the trash again.
void MainWindow::openTrash()
{
    auto* trash = qobject_cast<TrashDialog*>(m_trashWindow.data());
    if (trash) {
        trash->reload();
    } else {
        trash = new TrashDialog(nullptr);
        m_trashWindow = trash;
        connect(trash, &TrashDialog::showFolderRequested, this, [this](const QString& folder, bool exact) {
            if (!m_active)
                return;
            m_active->navigateTo(folder);
            if (!exact)
                statusBar()->showMessage(
                    tr("La carpeta original ya no existe; se muestra %1").arg(QDir::toNativeSeparators(folder)), 8000);
            InstanceChannel::bringToFront(this);
        });
    }
    trash->show();
    InstanceChannel::bringToFront(trash);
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
