// The SSH panel's file side: transfers through its queue, opening remote
// files, the commands on the selection and drag and drop on the file table.
#include "sshui/sshpanel.h"

#include "fs/remotechain.h"
#include "fs/sshpaths.h"
#include "ssh/sftpbackend.h"
#include "sshui/sshfilecommands.h"
#include "sshui/sshopenedfiles.h"
#include "sshui/sshpanel_p.h"
#include "sshui/sshtransferqueue.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTreeView>

using SshPanelPaths::joinPath;
using SshPanelPaths::parentOf;

// Creates the transfer queue and the opened-files helper, both owned by the panel, and wires their
// signals into the status text and listing refreshes; the other methods here go through
// transferQueue and openedFiles, so this must run before any of them.
void SshPanel::buildFileCommands()
{
    transferQueue = new SshTransferQueue(browseBackend, transferBackend, this);
    transferQueue->setTitle(profile.displayName());
    connect(transferQueue, &SshTransferQueue::statusChanged, this, &SshPanel::setStatus);
    connect(transferQueue, &SshTransferQueue::downloaded, this, &SshPanel::downloaded);
    // A finished transfer reloads the listing only when its folder is the one shown; an empty
    // folder name or any other folder leaves the view as it is.
    connect(transferQueue, &SshTransferQueue::transferEnded, this, [this](const QString& folder) {
        if (!folder.isEmpty() && folder == currentPath)
            navigateTo(currentPath);
    });
    connect(transferQueue, &SshTransferQueue::removeEnded, this, &SshPanel::refresh);

    openedFiles = new SshOpenedFiles(transferBackend, profile.user, profile.host, this);
    openedFiles->setTitle(profile.displayName());
    connect(openedFiles, &SshOpenedFiles::statusChanged, this, &SshPanel::setStatus);
    connect(openedFiles, &SshOpenedFiles::previewRequested, this, &SshPanel::previewRequested);
    // A file written back to the server refreshes the view only if its parent is the current
    // folder; e.g. "/home/u/a.txt" refreshes when currentPath is "/home/u".
    connect(openedFiles, &SshOpenedFiles::uploaded, this, [this](const QString& remote) {
        if (parentOf(remote) == currentPath)
            refresh();
    });
}

void SshPanel::downloadTo(const QStringList& remotePaths, const QString& localDir)
{
    transferQueue->downloadTo(remotePaths, localDir);
}

void SshPanel::uploadFrom(const QStringList& localPaths, const QString& remoteDir)
{
    // An empty remoteDir means the folder currently shown, so pasteClipboard and askUpload can
    // pass only the local paths.
    transferQueue->uploadFrom(localPaths, remoteDir.isEmpty() ? currentPath : remoteDir);
}

void SshPanel::openFile(const VfsEntry& entry, bool preview)
{
    openedFiles->openFile(entry, preview);
}

void SshPanel::copyPath()
{
    // One remote path per line; with nothing selected the clipboard gets an empty text.
    QApplication::clipboard()->setText(selectedRemotePaths().join(QLatin1Char('\n')));
}

void SshPanel::copySelection()
{
    const QStringList paths = selectedRemotePaths();
    // The panel id from the "sshPanelId" property goes into the mime data so that a later drop can
    // recognise this panel's own rows; a null result means there is nothing to copy, and the
    // status is left unchanged.
    QMimeData* data = SshFileCommands::copyData(property("sshPanelId").toString(), paths);
    if (!data)
        return;
    QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    setStatus(SshFileCommands::copiedText(int(paths.size())));
}

void SshPanel::pasteClipboard()
{
    // Only local files on the clipboard are pasted, as an upload into the current folder; any
    // other clipboard content is ignored.
    const QStringList local = SshFileCommands::localFiles(QApplication::clipboard()->mimeData(QClipboard::Clipboard));
    if (!local.isEmpty())
        uploadFrom(local);
}

void SshPanel::previewSelected()
{
    const QList<VfsEntry> selected = selectedEntries();
    // Preview needs exactly one selected entry that is not a folder.
    if (selected.size() == 1 && !selected.constFirst().isDir)
        openFile(selected.constFirst(), true);
}

void SshPanel::renameSelected()
{
    const QList<VfsEntry> selected = selectedEntries();
    if (selected.size() != 1)
        return;
    const VfsEntry entry = selected.constFirst();
    // An empty optional means the dialog gave no name, and nothing is renamed.
    const std::optional<QString> name = SshFileCommands::askNewName(this, profile.displayName(), entry);
    if (!name)
        return;
    // The rename finishes asynchronously; if the panel is destroyed first, the guard becomes null
    // and the callback does nothing.
    QPointer<SshPanel> self(this);
    // The new name stays in the same parent, so "/srv/a.txt" with "b.txt" becomes "/srv/b.txt";
    // the listing is refreshed whether or not the rename succeeded.
    browseBackend->rename(entry.path, joinPath(parentOf(entry.path), *name), [self](bool ok, const QString& message) {
        if (!self)
            return;
        if (!ok)
            QMessageBox::warning(self, self->profile.displayName(), message);
        self->refresh();
    });
}

void SshPanel::deleteSelected()
{
    const QList<VfsEntry> selected = selectedEntries();
    // Nothing happens unless something is selected and the user confirms.
    if (selected.isEmpty() || !SshFileCommands::confirmDelete(this, profile.displayName(), selected))
        return;
    QStringList paths;
    for (const VfsEntry& e : selected)
        paths << e.path;
    // The flags are derived from the selected entries; the queue's removeEnded signal, wired in
    // buildFileCommands, refreshes the listing afterwards.
    transferQueue->removeRemote(paths, SshFileCommands::deleteFlags(selected));
}

void SshPanel::askDownload()
{
    const QStringList paths = selectedRemotePaths();
    if (paths.isEmpty())
        return;
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Descargar en"), QDir::homePath(), QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        downloadTo(paths, folder);
}

void SshPanel::askUpload(bool folder)
{
    if (!folder) {
        // A cancelled dialog returns an empty list.
        uploadFrom(QFileDialog::getOpenFileNames(this, tr("Subir archivos"), QDir::homePath()));
        return;
    }
    const QString chosen =
        QFileDialog::getExistingDirectory(this, tr("Subir carpeta"), QDir::homePath(), QFileDialog::ShowDirsOnly);
    // A cancelled folder dialog becomes an empty list.
    uploadFrom(chosen.isEmpty() ? QStringList() : QStringList{chosen});
}

// Returns true for every drag enter, drag move and drop so that the caller stops processing them;
// every other event type returns false.
bool SshPanel::handleDragDrop(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QMimeData* data = drop->mimeData();
    // own: rows dragged from this very panel, recognised by the panel that fromMime decodes from
    // the panel's mime format.
    const bool own = data && data->hasFormat(kMimeType) && fromMime(data->data(kMimeType), nullptr) == this;
    QList<RemoteChain::Item> items;
    RemoteBackend* source = RemoteChain::decode(data, &items);
    // chained: items from a backend other than either of this panel's backends, copied from server
    // to server.
    const bool chained = source && source != transferBackend && source != browseBackend && !items.isEmpty();
    const QStringList local = SshFileCommands::localFiles(data);

    if (type != QEvent::Drop) {
        // While a drag hovers, it is accepted only when the panel is connected and the drag
        // carries own rows, chained items or local files; own rows are shown as a move, everything
        // else as a copy.
        if (isConnected() && (own || chained || !local.isEmpty())) {
            drop->setDropAction(own ? Qt::MoveAction : Qt::CopyAction);
            drop->accept();
        } else {
            drop->ignore();
        }
        return true;
    }

    const QModelIndex index = fileView->indexAt(drop->position().toPoint());
    const VfsEntry under = index.isValid() ? entryAt(index) : VfsEntry();
    // A drop on a folder row targets that folder; a drop on a file row or on empty space targets
    // the current folder.
    const QString target = under.isDir ? under.path : currentPath;
    // Chained items are handled before own rows and local files; while disconnected the drop is
    // consumed without being accepted.
    if (chained) {
        if (isConnected()) {
            QPointer<SshPanel> self(this);
            RemoteChain::run(this, source, items, transferBackend, target, [self] {
                if (self)
                    self->refresh();
            });
            drop->acceptProposedAction();
        }
        return true;
    }
    if (own) {
        QStringList paths;
        fromMime(data->data(kMimeType), &paths);
        const auto moves = SshFileCommands::movesInto(paths, target, currentPath);
        // Dropping own rows into the folder that is already shown does nothing.
        if (target == currentPath)
            return true;
        QPointer<SshPanel> self(this);
        // Each move is a separate asynchronous rename whose callback refreshes the listing;
        // failures appear only in the status text.
        for (const auto& move : moves) {
            browseBackend->rename(move.first, move.second, [self](bool ok, const QString& message) {
                if (!self)
                    return;
                if (!ok)
                    self->setStatus(message);
                self->refresh();
            });
        }
        drop->acceptProposedAction();
        return true;
    }
    // Reached only when the drop is neither chained nor own: local files are uploaded into the
    // target folder.
    uploadFrom(local, target);
    drop->acceptProposedAction();
    return true;
}
