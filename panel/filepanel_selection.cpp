// FilePanel: selection, activation and the mini clipboard, in their least
// form: what navigation, the status line and the owner need now. The rules
// for marks, bands, single clicks and the clipboard bytes come later.
#include "panel/filepanel.h"

#include "app/desktopentry.h"
#include "app/portalexport.h"
#include "panel/dategroupiconview.h"
#include "panel/panelfilemodel.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QListView>
#include <QMimeData>
#include <QTreeView>
#include <QUrl>

QAbstractItemView* FilePanel::activeView() const
{
    return viewMode == 0 ? static_cast<QAbstractItemView*>(detailsView) : static_cast<QAbstractItemView*>(listView);
}

QStringList FilePanel::selectedFiles() const
{
    if (viewMode == 3)
        return dateView->selectedPaths();
    QStringList out;
    const QModelIndexList rows = activeView()->selectionModel()->selectedRows(0);
    for (const QModelIndex& index : rows)
        out << fileModel->filePath(index);
    return out;
}

void FilePanel::selectAll()
{
    activeView()->selectAll();
}

void FilePanel::invertSelection()
{
    QAbstractItemView* view = activeView();
    const QModelIndex root = view->rootIndex();
    const int rows = fileModel->rowCount(root);
    if (rows == 0)
        return;
    const QItemSelection all(fileModel->index(0, 0, root),
                             fileModel->index(rows - 1, fileModel->columnCount(root) - 1, root));
    view->selectionModel()->select(all, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}

// Selects the listed entries of `pendingSelection` that the model holds and
// empties the list. While the folder is still being listed the list is kept:
// the folder-loaded handler applies it once the entries exist.
void FilePanel::applyPendingSelection()
{
    if (pendingSelection.isEmpty())
        return;
    if (!fileModel->isLoaded() || fileModel->rootPath() != currentPath())
        return;
    const QStringList paths = pendingSelection;
    pendingSelection.clear();
    QAbstractItemView* view = activeView();
    QModelIndex first;
    for (const QString& p : paths) {
        const QModelIndex index = fileModel->index(p);
        if (!index.isValid() || index.parent() != view->rootIndex())
            continue;
        view->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (!first.isValid())
            first = index;
    }
    if (first.isValid())
        view->scrollTo(first);
}

void FilePanel::onItemActivated(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString path = fileModel->filePath(index);
    const QString folder = DesktopEntry::folderTarget(path);
    if (!folder.isEmpty())
        navigateTo(folder);
    else
        Q_EMIT fileActivated(path);
}

void FilePanel::onItemClicked(const QModelIndex& index)
{
    onItemActivated(index);
}

// The number of selected entries and, in `bytes`, the sum of their sizes
// (a folder counts its own entry, nothing below it). Entries of the local
// views take the size listed by the model, which the folder watch keeps
// current: a selection of 100,000 entries must not stat each one on the GUI
// thread. The date view's paths are asked of the file system.
int FilePanel::selectionSize(qint64* bytes) const
{
    qint64 total = 0;
    int count = 0;
    if (viewMode == 3) {
        const QStringList paths = dateView->selectedPaths();
        for (const QString& p : paths)
            total += QFileInfo(p).size();
        count = int(paths.size());
    } else {
        const QModelIndexList rows = activeView()->selectionModel()->selectedRows(0);
        for (const QModelIndex& index : rows)
            total += fileModel->entrySize(index);
        count = int(rows.size());
    }
    if (bytes)
        *bytes = total;
    return count;
}

void FilePanel::onSelectionChanged()
{
    queueStatusRefresh();
    qint64 total = 0;
    const int count = selectionSize(&total);
    Q_EMIT selectionChanged(count, total);
}

void FilePanel::onMiniCut()
{
    const QStringList paths = selectedFiles();
    if (paths.isEmpty() || isRemote())
        return;
    Q_EMIT cutRequested(paths);
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    mime->setUrls(urls);
    mime->setData(QStringLiteral("x-special/gnome-copied-files"), ("cut\n" + paths.join(QLatin1Char('\n'))).toUtf8());
    PortalExport::addTo(mime);
    QApplication::clipboard()->setMimeData(mime);
}

void FilePanel::onMiniCopy()
{
    const QStringList paths = selectedFiles();
    if (paths.isEmpty() || isRemote())
        return;
    Q_EMIT copyRequested(paths);
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    mime->setUrls(urls);
    mime->setData(QStringLiteral("x-special/gnome-copied-files"), ("copy\n" + paths.join(QLatin1Char('\n'))).toUtf8());
    PortalExport::addTo(mime);
    QApplication::clipboard()->setMimeData(mime);
}

void FilePanel::onMiniPaste()
{
    Q_EMIT pasteRequested(currentPath());
}
