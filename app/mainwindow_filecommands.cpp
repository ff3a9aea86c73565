// MainWindow: file commands on the active panel. Each asks what it has to
// ask and hands the work to the file engine or the undo history, so that
// every change lands in the one undo history. GUI thread; the copy and move
// calls return once their job is planned and started.
#include "app/mainwindow.h"

#include "fs/fileopsui.h"
#include "fs/sshpaths.h"
#include "fs/undomanager.h"
#include "panel/filepanel.h"
#include "sshui/sshpanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>

#include <type_traits>
#include <utility>

namespace {

constexpr char kCopiedFilesType[] = "x-special/gnome-copied-files";

// The panel's rename entry point (single rename dialog for one path, batch
// dialog for several) arrives with the panel's rename work; until the
// panel has it, the rename commands do nothing.
template <typename Panel, typename = void>
struct HasRenameTargets : std::false_type {};
template <typename Panel>
struct HasRenameTargets<Panel, std::void_t<decltype(std::declval<Panel&>().renameTargets(QStringList()))>>
    : std::true_type {};

template <typename Panel>
void renameTargets(Panel* panel, const QStringList& paths)
{
    if constexpr (HasRenameTargets<Panel>::value) {
        panel->renameTargets(paths);
    } else {
        Q_UNUSED(panel);
        Q_UNUSED(paths);
    }
}

// The focus is inside an SSH panel (the SSH dock's file list or an SSH tab).
bool focusInSshPanel()
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (w->inherits("SshPanel"))
            return true;
    }
    return false;
}

// A typed folder name must name one entry of the current folder.
bool validFolderName(const QString& name)
{
    return name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char('/'))
        && !name.contains(QChar(0));
}

// "Copiar a…" and "Mover a…": the active local panel's selection goes to a
// folder the user chooses.
void transferSelection(MainWindow* window, bool move)
{
    FilePanel* panel = window->activePanel();
    if (!panel || panel->isRemote())
        return;
    const QStringList selection = panel->selectedFiles();
    if (selection.isEmpty())
        return;
    const QString title = move ? MainWindow::tr("Mover a…") : MainWindow::tr("Copiar a…");
    const QString folder = QFileDialog::getExistingDirectory(window, title, panel->currentPath());
    if (folder.isEmpty())
        return;
    if (move)
        FileOps::moveInteractive(window, selection, folder);
    else
        FileOps::copyInteractive(window, selection, folder);
}

} // namespace

void MainWindow::onCopy()
{
    transferSelection(this, false);
}

void MainWindow::onMove()
{
    transferSelection(this, true);
}

void MainWindow::onDelete()
{
    FilePanel* panel = m_active;
    if (!panel || panel->isRemote())
        return;
    const QStringList selection = panel->selectedFiles();
    if (selection.isEmpty())
        return;
    QMessageBox box(QMessageBox::Question, tr("Enviar a la papelera"),
                    tr("¿Enviar a la papelera %Ln elemento(s)?", nullptr, int(selection.size())),
                    QMessageBox::NoButton, this);
    QAbstractButton* yes = box.addButton(tr("Sí"), QMessageBox::YesRole);
    box.addButton(tr("No"), QMessageBox::NoRole);
    box.exec();
    if (box.clickedButton() == yes)
        FileOps::deleteInteractive(this, selection);
}

void MainWindow::onDeletePermanently()
{
    FilePanel* panel = m_active;
    if (!panel || panel->isRemote() || focusInSshPanel())
        return;
    const QStringList selection = panel->selectedFiles();
    if (!selection.isEmpty())
        FileOps::deletePermanentlyInteractive(this, selection);
}

void MainWindow::onRename()
{
    FilePanel* panel = m_active;
    if (!panel || panel->isRemote())
        return;
    renameTargets(panel, panel->selectedFiles());
}

// A remote panel's selection holds remote paths: renaming them here would
// rename the local files that happen to have the same paths, so a remote
// panel is left alone as the rename command does.
void MainWindow::onBatchRename()
{
    FilePanel* panel = m_active;
    if (!panel || panel->isRemote())
        return;
    const QStringList selection = panel->selectedFiles();
    if (selection.isEmpty()) {
        QMessageBox box(QMessageBox::Information, tr("Renombrado por lotes"), tr("Seleccione al menos un archivo."),
                        QMessageBox::NoButton, this);
        box.addButton(tr("Aceptar"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    renameTargets(panel, selection);
}

void MainWindow::onNewFolder()
{
    FilePanel* panel = m_active;
    if (!panel || panel->isRemote())
        return;
    const QString folder = panel->currentPath();
    if (folder.isEmpty())
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Nueva carpeta"), tr("Nombre:"), QLineEdit::Normal,
                                               tr("Nueva carpeta"), &ok);
    if (!ok || name.isEmpty())
        return;
    if (!validFolderName(name)) {
        FileOps::showErrors(this, tr("Nueva carpeta"),
                            {tr("«%1» no es un nombre de carpeta válido.").arg(name)});
        return;
    }
    UndoManager::instance().pushMkdir(folder + QLatin1Char('/') + name);
}

void MainWindow::onPanelPasteRequested(const QString& targetDir)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    FilePanel* panel = qobject_cast<FilePanel*>(sender());
    if (!panel)
        panel = m_active;
    if ((panel && panel->isRemote()) || !data)
        return;
    // SSH items win over file addresses carried beside them.
    if (data->hasFormat(QLatin1String(SshPaths::kMimeType))) {
        downloadFromSsh(data->data(QLatin1String(SshPaths::kMimeType)), targetDir);
        return;
    }
    if (!data->hasUrls())
        return;
    QStringList paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    if (paths.isEmpty())
        return;
    const QByteArray list = data->data(QLatin1String(kCopiedFilesType));
    if (!list.startsWith("cut")) {
        FileOps::copyInteractive(this, paths, targetDir);
        return;
    }
    // A cut list moves once: when its items have moved, the clipboard no
    // longer offers it, so a second paste does nothing instead of failing.
    // Anything copied to the clipboard meanwhile stays.
    FileOps::moveInteractive(this, paths, targetDir, [list](const FileOps::TransferResult& result) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        const QMimeData* now = clipboard->mimeData(QClipboard::Clipboard);
        if (!result.done.isEmpty() && now && now->data(QLatin1String(kCopiedFilesType)) == list)
            clipboard->clear(QClipboard::Clipboard);
    });
}

// Hands SSH items to the SSH panel that produced them; that panel asks
// about existing names and shows the progress.
void MainWindow::downloadFromSsh(const QByteArray& data, const QString& targetDir)
{
    QStringList paths;
    if (SshPanel* panel = SshPanel::fromMime(data, &paths)) {
        panel->downloadTo(paths, targetDir);
        return;
    }
    statusBar()->showMessage(tr("Esa conexión SSH ya está cerrada"), 8000);
}
