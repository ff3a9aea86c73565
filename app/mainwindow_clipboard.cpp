// MainWindow: pasting the clipboard's content as a new file into the active
// panel's folder.
#include "app/mainwindow.h"

#include "panel/filepanel.h"
#include "tools/clipboardmanager.h"
#include "tools/clipboardsavedialog.h"

#include <QMessageBox>

void MainWindow::onPasteAsFile()
{
    // A remote panel's folder is not a local one: like the other file
    // commands, this one works on local panels only.
    FilePanel* panel = m_active;
    if (!panel || panel->isRemote())
        return;
    ClipboardManager manager;
    const ClipboardInfo info = manager.inspect();
    if (info.type == ClipboardContentType::None || info.type == ClipboardContentType::FileList) {
        QMessageBox box(QMessageBox::Information, tr("Portapapeles"),
                        tr("El portapapeles no contiene contenido guardable como archivo."), QMessageBox::NoButton,
                        this);
        box.addButton(tr("Aceptar"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    ClipboardSaveDialog::saveClipboard(this, manager, info, panel->currentPath());
}
