// SearchDialog: the results tree (drag, Size tooltip), the context menu and
// the commands on result paths.
#include "search/searchdialog.h"

#include "base/portalexport.h"
#include "base/sizeformat.h"
#include "diskusage/diskusagewindow.h"
#include "fs/fileops.h"
#include "fs/fileopsui.h"
#include "fs/undomanager.h"
#include "panel/copiedfiles.h"
#include "panel/filepanel.h"
#include "search/searchdialog_p.h"
#include "tools/batchrenamedialog.h"
#include "tools/propertiesdialog.h"
#include "tools/renamedialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPointer>
#include <QToolTip>
#include <QUrl>

using namespace SearchRows;

namespace {

// Reads the full path stored under kValueRole in the Name column, not the text shown; a null item
// gives an empty string.
QString pathOf(const QTreeWidgetItem* item)
{
    return item ? item->data(kName, kValueRole).toString() : QString();
}

QString fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Writes only to the Clipboard mode, so the mouse selection buffer is left as it was.
void setClipboardText(const QString& text)
{
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

} // namespace

ResultsTree::~ResultsTree() = default;

// Only URI lists are offered, so a drag carries file URLs and nothing else.
QStringList ResultsTree::mimeTypes() const
{
    return {QStringLiteral("text/uri-list")};
}

// One file URL per dragged row, built from its stored path in the order given. PortalExport::addTo
// then adds its data to the same object. The caller owns the returned object.
QMimeData* ResultsTree::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    urls.reserve(items.size());
    for (const QTreeWidgetItem* item : items)
        urls << QUrl::fromLocalFile(pathOf(item));
    mime->setUrls(urls);
    PortalExport::addTo(mime);
    return mime;
}

// Drags are offered as copy, move and link; the receiving side picks one.
Qt::DropActions ResultsTree::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
}

// The Size column shows the size the search found (base 1024); the tooltip
// gives the size on disk now, in base 1000.
bool ResultsTree::viewportEvent(QEvent* event)
{
    // Only a tooltip over a non-empty Size cell is taken over. Any other event, and a row whose
    // file is gone since the search, goes to the default handler.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid() && index.column() == kSize && !index.data().toString().isEmpty()) {
            const QFileInfo info(pathOf(itemFromIndex(index)));
            // The size is read at hover time, so it shows changes made after the search.
            if (info.exists()) {
                QToolTip::showText(help->globalPos(), SizeFormat::decimal(info.size()), viewport(), visualRect(index));
                // Returning true marks the tooltip as handled, so the base class does not replace
                // it.
                return true;
            }
        }
    }
    return QTreeWidget::viewportEvent(event);
}

// Paths come in selectedItems() order, which need not be the order shown on screen.
QStringList SearchDialog::selectedPaths() const
{
    QStringList paths;
    const QList<QTreeWidgetItem*> items = results->selectedItems();
    paths.reserve(items.size());
    for (const QTreeWidgetItem* item : items)
        paths << pathOf(item);
    return paths;
}

void SearchDialog::onOpenResult(QTreeWidgetItem* item, int)
{
    if (item)
        openPath(pathOf(item));
}

// Folders are not opened by the desktop; they go to whoever listens to openFolderRequested. Any
// other path opens in the system's default application for its file URL.
void SearchDialog::openPath(const QString& path)
{
    if (QFileInfo(path).isDir())
        Q_EMIT openFolderRequested(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void SearchDialog::openPaths(const QStringList& paths)
{
    // An empty list returns before anything is asked; nothing opens unless
    // FileOps::confirmOpenMany agrees.
    if (paths.isEmpty() || !FileOps::confirmOpenMany(this, int(paths.size())))
        return;
    for (const QString& path : paths)
        openPath(path);
}

// Returns true at the first path that is a mount point; an empty list gives false. Cut, delete and
// rename are withheld when it is true.
bool SearchDialog::anyVolumeRoot(const QStringList& paths) const
{
    for (const QString& path : paths)
        if (FileOps::isMountPoint(path))
            return true;
    return false;
}

void SearchDialog::putOnClipboard(const QStringList& paths, bool cut)
{
    // CopiedFiles::encode marks the data as cut or copied. Portal data is added only to a copy.
    // The clipboard takes ownership of the object.
    if (paths.isEmpty())
        return;
    QMimeData* mime = CopiedFiles::encode(paths, cut);
    if (!cut)
        PortalExport::addTo(mime);
    QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

void SearchDialog::onResultsMenu(const QPoint& pos)
{
    QTreeWidgetItem* item = results->itemAt(pos);
    if (!item)
        return;
    // Right-clicking a row outside the selection makes that row the only one selected.
    // Right-clicking inside the selection keeps it, so the menu acts on every selected path.
    if (!item->isSelected()) {
        results->clearSelection();
        item->setSelected(true);
    }
    // Makes the clicked row current without changing the selection just set.
    results->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);

    // The lambdas below capture these by value, so each action works on the paths chosen when the
    // menu opened.
    const QStringList paths = selectedPaths();
    const QString clicked = pathOf(item);
    const bool single = paths.size() == 1;
    const bool clickedIsFolder = QFileInfo(clicked).isDir();
    const bool noVolumeRoot = !anyVolumeRoot(paths);
    // Open with is shown only if every selected path is a regular file of the clicked file's MIME
    // type. A folder in the selection, or one PNG and one PDF, hides it.
    bool sameType = true;
    {
        const QMimeDatabase db;
        const QString type = db.mimeTypeForFile(clicked).name();
        for (const QString& p : paths) {
            if (!QFileInfo(p).isFile() || db.mimeTypeForFile(p).name() != type) {
                sameType = false;
                break;
            }
        }
    }

    QMenu menu(this);
    QAction* open = menu.addAction(
        themeIcon(single && clickedIsFolder ? QStringLiteral("folder-open") : QStringLiteral("document-open"),
                  QStringLiteral("▸")),
        tr("Abrir"));
    connect(open, &QAction::triggered, this, [this, paths] { openPaths(paths); });
    if (openWithMenuFiller && sameType) {
        QMenu* with = menu.addMenu(themeIcon(QStringLiteral("system-run"), QStringLiteral("⚙")), tr("Abrir con"));
        openWithMenuFiller(with, paths);
    }
    // Show in folder opens the clicked path's parent, so /home/u/a.txt opens /home/u.
    if (single) {
        QAction* show = menu.addAction(themeIcon(QStringLiteral("folder-open"), QStringLiteral("📁")),
                                       tr("Mostrar en la carpeta"));
        connect(show, &QAction::triggered, this,
                [this, clicked] { Q_EMIT openFolderRequested(QFileInfo(clicked).absolutePath()); });
        menu.addSeparator();
    }
    // Here and below, cut, trash, erase and rename appear only when no selected path is a mount
    // point. The commands repeat that test themselves.
    if (noVolumeRoot) {
        QAction* cut = menu.addAction(themeIcon(QStringLiteral("edit-cut"), QStringLiteral("✂")), tr("Cortar"));
        connect(cut, &QAction::triggered, this, [this, paths] { putOnClipboard(paths, true); });
    }
    QAction* copy = menu.addAction(themeIcon(QStringLiteral("edit-copy"), QStringLiteral("⎘")), tr("Copiar"));
    connect(copy, &QAction::triggered, this, [this, paths] { putOnClipboard(paths, false); });
    QAction* copyPath = menu.addAction(themeIcon(QStringLiteral("edit-copy"), QStringLiteral("⎘")), tr("Copiar ruta"));
    connect(copyPath, &QAction::triggered, this, [paths] { setClipboardText(paths.join(QLatin1Char('\n'))); });
    QAction* copyName = menu.addAction(themeIcon(QStringLiteral("edit-copy"), QStringLiteral("⎘")), tr("Copiar nombre"));
    connect(copyName, &QAction::triggered, this, [paths] {
        QStringList names;
        for (const QString& p : paths)
            names << fileNameOf(p);
        setClipboardText(names.join(QLatin1Char('\n')));
    });
    if (noVolumeRoot) {
        menu.addSeparator();
        QAction* trash = menu.addAction(themeIcon(QStringLiteral("user-trash"), QStringLiteral("🗑")),
                                        tr("Enviar a la papelera"));
        trash->setShortcut(QKeySequence::Delete);
        trash->setShortcutVisibleInContextMenu(true);
        connect(trash, &QAction::triggered, this, [this, paths] { deletePaths(paths); });
        QAction* erase = menu.addAction(themeIcon(QStringLiteral("edit-delete"), QStringLiteral("✖")),
                                        tr("Eliminar definitivamente"));
        erase->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
        erase->setShortcutVisibleInContextMenu(true);
        connect(erase, &QAction::triggered, this, [this, paths] { deletePathsPermanently(paths); });
        // For several paths the label carries the count, localized through %Ln, for example three
        // items.
        QAction* rename = menu.addAction(themeIcon(QStringLiteral("document-edit"), QStringLiteral("✎")),
                                         single ? tr("Renombrar")
                                                : tr("Renombrar %Ln elementos…", nullptr, int(paths.size())));
        connect(rename, &QAction::triggered, this, [this, paths] { renamePaths(paths); });
    }
    if (single) {
        menu.addSeparator();
        QAction* properties = menu.addAction(themeIcon(QStringLiteral("document-properties"), QStringLiteral("ℹ")),
                                             tr("Propiedades"));
        connect(properties, &QAction::triggered, this, [this, clicked] { showProperties(clicked); });
    }
    // exec blocks until the menu closes, and triggered lambdas run before it returns. The menu
    // lives on the stack, so its actions end with this call. pos is in viewport coordinates and is
    // mapped to global ones.
    menu.exec(results->viewport()->mapToGlobal(pos));
}

void SearchDialog::showProperties(const QString& path)
{
    PropertiesDialog* dialog = PropertiesDialog::open(path, this);
    // The disk usage window is parented to this dialog's parent when there is one, else to this
    // dialog. Its folder requests are passed on through this dialog's openFolderRequested.
    connect(dialog, &PropertiesDialog::analyzeRequested, this, [this](const QString& folder) {
        QWidget* owner = parentWidget() ? parentWidget() : this;
        auto* usage = DiskUsage::DiskUsageWindow::open(folder, owner);
        connect(usage, &DiskUsage::DiskUsageWindow::openFolderRequested, this, &SearchDialog::openFolderRequested);
    });
}

void SearchDialog::deletePaths(const QStringList& paths)
{
    // The mount-point test is repeated here so that it holds for every caller, not just the menu.
    if (paths.isEmpty() || anyVolumeRoot(paths))
        return;
    const QString question = paths.size() == 1
        ? tr("¿Enviar a la papelera «%1»?").arg(fileNameOf(paths.first()))
        : tr("¿Enviar a la papelera %Ln elemento(s)?", nullptr, int(paths.size()));
    QMessageBox box(QMessageBox::Question, tr("Enviar a la papelera"), question, QMessageBox::NoButton, this);
    QPushButton* yes = box.addButton(tr("Sí"), QMessageBox::YesRole);
    box.addButton(tr("No"), QMessageBox::NoRole);
    box.exec();
    // Only the Sí button goes ahead. Closing the box any other way leaves clickedButton different
    // from yes, which counts as No.
    if (box.clickedButton() != static_cast<QAbstractButton*>(yes))
        return;
    FileOps::deleteInteractive(this, paths);
    // Rows whose files are now gone are removed, so a partly failed delete leaves the remaining
    // rows.
    dropVanishedResults();
}

void SearchDialog::deletePathsPermanently(const QStringList& paths)
{
    if (paths.isEmpty() || anyVolumeRoot(paths))
        return;
    // Unlike deletePaths, this asks nothing itself before calling FileOps.
    FileOps::deletePermanentlyInteractive(this, paths);
    dropVanishedResults();
}

void SearchDialog::renamePaths(const QStringList& paths)
{
    if (paths.isEmpty() || anyVolumeRoot(paths))
        return;
    // After a batch rename, rows are only pruned: renamed files leave the results instead of
    // showing their new names.
    if (paths.size() > 1) {
        BatchRenameDialog dialog(paths, this);
        if (dialog.exec() == QDialog::Accepted)
            dropVanishedResults();
        return;
    }
    const QString old = paths.first();
    const QString current = fileNameOf(old);
    RenameDialog dialog(current, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.newName();
    // An empty or unchanged name does nothing.
    if (name.isEmpty() || name == current)
        return;
    const QString target = QFileInfo(old).absoluteDir().filePath(name);
    // QFileInfo::exists follows links, so the isSymLink test also counts a dangling link as taking
    // the name.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        QMessageBox box(QMessageBox::Warning, tr("Renombrar"),
                        tr("Ya existe «%1» en esa carpeta. Elija otro nombre.").arg(name), QMessageBox::NoButton, this);
        box.addButton(tr("Aceptar"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    UndoManager::instance().pushRename(old, target);
    // Only the first top-level row with the old path is updated, and only if target exists after
    // pushRename; otherwise the row keeps its old name.
    for (int i = 0; i < results->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = results->topLevelItem(i);
        if (pathOf(item) != old)
            continue;
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            item->setText(kName, name);
            item->setData(kName, kValueRole, target);
        }
        break;
    }
}

void SearchDialog::dropVanishedResults()
{
    // The walk goes from the last row backwards, so taking row i does not shift rows not yet
    // visited. Each removed row lowers hitCount by one.
    for (int i = results->topLevelItemCount() - 1; i >= 0; --i) {
        const QString path = pathOf(results->topLevelItem(i));
        // A dangling link is still there.
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            continue;
        delete results->takeTopLevelItem(i);
        --hitCount;
    }
    // While a search runs, the status label is left alone.
    if (!running)
        statusLabel->setText(tr("%Ln resultado(s) encontrado(s).", nullptr, hitCount));
}
