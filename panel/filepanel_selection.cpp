// FilePanel: selection, the marks, the Insert key, band selection, opening
// entries and the panel's cut/copy list on the clipboard.
#include "panel/filepanel.h"

#include "fs/remotebackend.h"
#include <QStandardItemModel>

#include "base/desktopentry.h"
#include "base/portalexport.h"
#include "fs/fileopsui.h"
#include "fs/vfsbackend.h"
#include "panel/copiedfiles.h"
#include "panel/dategroupiconview.h"
#include "panel/markdelegate.h"
#include "panel/panelfilemodel.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QRubberBand>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>
#include <QUrl>

namespace {

// Left of the mark the delegate keeps a margin; a press there starts a band.
constexpr int kFreeZoneWidth = 19;
// The list view's text starts this far right of its item rectangle.
constexpr int kMarkShift = 20;

// The entry under `index` whose parent is `root`.
QModelIndex topLevelOf(QModelIndex index, const QModelIndex& root)
{
    while (index.isValid() && index.parent() != root)
        index = index.parent();
    return index;
}

} // namespace

QAbstractItemView* FilePanel::currentView() const
{
    return viewMode == 0 ? static_cast<QAbstractItemView*>(detailsView) : static_cast<QAbstractItemView*>(listView);
}

QStringList FilePanel::selectedFiles() const
{
    if (viewMode == 3)
        return withoutShownFolder(dateView->selectedFiles());
    QModelIndexList indexes;
    if (viewMode == 0) {
        indexes = detailsView->selectionModel()->selectedRows(0);
    } else {
        const QModelIndexList all = listView->selectionModel()->selectedIndexes();
        for (const QModelIndex& index : all)
            if (index.column() == 0)
                indexes << index;
    }
    QStringList out;
    out.reserve(indexes.size());
    for (const QModelIndex& index : indexes)
        out << (remoteMode ? index.data(Qt::UserRole).toString() : fileModel->filePath(index));
    return withoutShownFolder(out);
}

// The panel's own folder, or one above it, is never an item of its
// selection: trashing or erasing "the selection" must not take the folder
// being shown with everything in it.
QStringList FilePanel::withoutShownFolder(QStringList paths) const
{
    const QString folder = remoteMode ? QString() : QDir::cleanPath(currentPath());
    if (folder.isEmpty())
        return paths;
    paths.removeIf([&folder](const QString& p) { return !p.isEmpty() && FileOps::isInside(folder, QDir::cleanPath(p)); });
    return paths;
}

void FilePanel::selectAll()
{
    if (viewMode == 3) {
        dateView->selectAll();
        return;
    }
    currentView()->selectAll();
}

void FilePanel::invertSelection()
{
    if (viewMode == 3) {
        dateView->invertSelection();
        return;
    }
    QAbstractItemView* view = currentView();
    QAbstractItemModel* model = view->model();
    if (!model)
        return;
    const QModelIndex root = view->rootIndex();
    const int n = model->rowCount(root);
    if (n == 0)
        return;
    if (view == detailsView) {
        const QItemSelection all(model->index(0, 0, root), model->index(n - 1, model->columnCount(root) - 1, root));
        view->selectionModel()->select(all, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
    } else {
        const QItemSelection all(model->index(0, 0, root), model->index(n - 1, 0, root));
        view->selectionModel()->select(all, QItemSelectionModel::Toggle);
    }
}

// Selects the paths of the current tab's pending selection once every one
// of them that lies in the shown folder is listed; while one is still
// missing the list waits for the next folder-loaded signal. Other tabs keep
// theirs until they are shown.
void FilePanel::applyPendingSelection()
{
    if (currentTab < 0 || currentTab >= tabs.size())
        return;
    const QString folder = QDir::cleanPath(tabs.at(currentTab).path);
    QStringList& pendingSelection = tabs[currentTab].pendingSelection;
    QItemSelection selection;
    QModelIndex first;
    for (const QString& p : std::as_const(pendingSelection)) {
        if (QFileInfo(p).absolutePath() != folder)
            continue;
        const QModelIndex index = fileModel->index(p);
        if (!index.isValid())
            return; // not listed yet: keep everything for the next call
        selection.select(index, index);
        if (!first.isValid())
            first = index;
    }
    pendingSelection.clear();
    if (!first.isValid())
        return;
    QAbstractItemView* view = currentView();
    const auto flags = view == detailsView ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                           : QItemSelectionModel::ClearAndSelect;
    view->selectionModel()->select(selection, flags);
    view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    view->scrollTo(first);
    updateStatusBar();
}

// The number of selected entries and, in `bytes`, the sum of their sizes
// (a folder counts its own entry, nothing below it). Entries of the local
// views take the size listed by the model, which the folder watch keeps
// current: a selection of 100,000 entries must not stat each one on the GUI
// thread. The date view sums the sizes of its own listing.
int FilePanel::selectionSize(qint64* bytes) const
{
    qint64 total = 0;
    int count = 0;
    if (remoteMode) {
        // The remote listing keeps each entry's size; a local file that
        // happens to share a remote path has nothing to do with it.
        const QModelIndexList rows = currentView()->selectionModel()->selectedRows(0);
        for (const QModelIndex& index : rows)
            total += index.data(Qt::UserRole + 2).toLongLong();
        count = int(rows.size());
    } else if (viewMode == 3) {
        total = dateView->selectedBytes();
        count = dateView->selectedCount();
    } else {
        QModelIndexList rows;
        if (viewMode == 0) {
            rows = detailsView->selectionModel()->selectedRows(0);
        } else {
            const QModelIndexList all = listView->selectionModel()->selectedIndexes();
            for (const QModelIndex& index : all)
                if (index.column() == 0)
                    rows << index;
        }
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

// The entry whose mark lies under `pos` (viewport coordinates of `view`).
// Only entries of the local listing carry marks.
bool FilePanel::markHit(QAbstractItemView* view, const QPoint& pos, QModelIndex* hit) const
{
    if (remoteMode)
        return false;
    QModelIndex index = view->indexAt(pos);
    if (!index.isValid() || index.model() != fileModel)
        return false;
    index = index.siblingAtColumn(0);
    if (!MarkDelegate::checkboxHitRect(view->visualRect(index), viewMode, view).contains(pos))
        return false;
    if (hit)
        *hit = index;
    return true;
}

void FilePanel::toggleEntry(QAbstractItemView* view, const QModelIndex& index)
{
    const auto flags = view == detailsView ? QItemSelectionModel::Toggle | QItemSelectionModel::Rows
                                           : QItemSelectionModel::Toggle;
    view->selectionModel()->select(index.siblingAtColumn(0), flags);
}

void FilePanel::insertKeyPressed()
{
    QAbstractItemView* view = currentView();
    const QModelIndex current = view->currentIndex();
    if (current.isValid()) {
        toggleEntry(view, current);
        const QModelIndex below = current.sibling(current.row() + 1, current.column());
        if (below.isValid())
            view->selectionModel()->setCurrentIndex(below, QItemSelectionModel::NoUpdate);
    }
    view->viewport()->update();
    updateStatusBar();
}

bool FilePanel::isFreeZone(QAbstractItemView* view, const QPoint& pos) const
{
    if (remoteMode)
        return false;
    if (view == listView && viewMode != 1)
        return false;
    const QModelIndex index = view->indexAt(pos);
    if (!index.isValid() || !view->model())
        return true;
    if (view == detailsView && index.column() != 0)
        return false;
    const int left = view->visualRect(index.siblingAtColumn(0)).left();
    return pos.x() >= left && pos.x() <= left + kFreeZoneWidth;
}

void FilePanel::startBandSelection(QAbstractItemView* view, QMouseEvent* me)
{
    bandView = view;
    bandOrigin = me->position().toPoint();
    bandMoved = false;
    if (me->modifiers() & Qt::ControlModifier) {
        bandBaseSelection = view->selectionModel()->selection();
    } else {
        bandBaseSelection = QItemSelection();
        view->clearSelection();
    }
    const QModelIndex anchor = topLevelOf(view->indexAt(bandOrigin), view->rootIndex());
    bandAnchorRow = anchor.isValid() ? anchor.row() : -1;
    view->setFocus();
    if (rubberBand && rubberBand->parentWidget() == view->viewport()) {
        rubberBand->hide();
    } else {
        delete rubberBand;
        rubberBand = new QRubberBand(QRubberBand::Rectangle, view->viewport());
        rubberBand->hide();
    }
    updateStatusBar();
}

void FilePanel::updateBandSelection(const QPoint& pos)
{
    QAbstractItemView* view = bandView;
    if (!view)
        return;
    if (!bandMoved) {
        if ((pos - bandOrigin).manhattanLength() < QApplication::startDragDistance())
            return;
        bandMoved = true;
    }
    QWidget* viewport = view->viewport();
    if (QScrollBar* bar = view->verticalScrollBar()) {
        if (pos.y() < 0)
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        else if (pos.y() > viewport->height() - 1)
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    QAbstractItemModel* model = view->model();
    const QModelIndex root = view->rootIndex();
    const int n = model ? model->rowCount(root) : 0;
    if (n == 0)
        return;
    const int y = qBound(0, pos.y(), viewport->height() - 1);
    const QRect first = view->visualRect(model->index(0, 0, root));
    const QModelIndex under = topLevelOf(view->indexAt(QPoint(first.left() + 10, y)), root);
    int r;
    if (under.isValid())
        r = under.row();
    else
        r = first.top() > y ? 0 : n - 1;
    const int anchor = bandAnchorRow >= 0 ? bandAnchorRow : n - 1;
    const int lastColumn = view == detailsView ? model->columnCount(root) - 1 : 0;
    QItemSelection selection = bandBaseSelection;
    selection.merge(QItemSelection(model->index(qMin(anchor, r), 0, root), model->index(qMax(anchor, r), lastColumn, root)),
                    QItemSelectionModel::Select);
    view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    view->selectionModel()->setCurrentIndex(model->index(r, 0, root), QItemSelectionModel::NoUpdate);

    int ay = bandOrigin.y();
    if (bandAnchorRow >= 0) {
        const QRect a = view->visualRect(model->index(bandAnchorRow, 0, root));
        ay = (a.top() + a.bottom()) / 2;
    }
    const int x = qBound(0, pos.x(), viewport->width() - 1);
    if (rubberBand) {
        rubberBand->setGeometry(QRect(QPoint(bandOrigin.x(), ay), QPoint(x, y)).normalized());
        rubberBand->show();
    }
}

void FilePanel::endBandSelection()
{
    if (rubberBand)
        rubberBand->hide();
    bandView = nullptr;
    bandBaseSelection = QItemSelection();
    updateStatusBar();
}

void FilePanel::onItemActivated(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (QApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
        return; // the click belongs to the selection
    if (remoteMode) {
        if (!remoteModel || !remoteBackend)
            return;
        const QModelIndex entry = remoteModel->index(index.row(), 0, index.parent());
        const QString path = entry.data(Qt::UserRole).toString();
        if (path.isEmpty())
            return;
        if (entry.data(Qt::UserRole + 1).toBool()) {
            statusLabel->setText(tr("Listando %1…").arg(path));
            remoteBackend->listDir(path);
        } else {
            openRemoteFile(path);
        }
        return;
    }
    openItem(fileModel->filePath(index));
}

// Where icon and text of an entry lie, prepared the way the view prepares
// its items and the delegate paints them.
QRect FilePanel::clickContentRect(QAbstractItemView* view, const QModelIndex& entry) const
{
    QStyleOptionViewItem opt;
    opt.initFrom(view);
    opt.widget = view;
    opt.rect = view->visualRect(entry);
    opt.font = view->font();
    if (view->iconSize().isValid()) {
        opt.decorationSize = view->iconSize();
    } else {
        const int small = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
        opt.decorationSize = QSize(small, small);
    }
    if (view == listView && listView->viewMode() == QListView::IconMode) {
        opt.decorationPosition = QStyleOptionViewItem::Top;
        if (listView->wordWrap())
            opt.features |= QStyleOptionViewItem::WrapText;
    }
    markDelegate->initStyleOption(&opt, entry);
    if (entry.model() == fileModel) {
        if (fileModel->isDir(entry))
            opt.font.setWeight(QFont::Bold);
        if (viewMode == 2) {
            opt.displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
        } else {
            opt.rect.setLeft(opt.rect.left() + kMarkShift);
            opt.features |= QStyleOptionViewItem::HasCheckIndicator;
            opt.checkState = Qt::Unchecked;
        }
    }
    return markDelegate->contentRectFor(opt);
}

// Single-click opening: only a click on the icon or the text of an entry
// opens it; the blank part of a details row just selects.
void FilePanel::onItemClicked(const QModelIndex& index)
{
    auto* view = qobject_cast<QAbstractItemView*>(sender());
    if (!view || !markDelegate || !index.isValid())
        return;
    QModelIndex entry = index;
    if (view == detailsView && index.column() != 0)
        return;
    if (view == listView)
        entry = index.siblingAtColumn(0);
    if (clickContentRect(view, entry).contains(lastReleasePos))
        onItemActivated(index);
}

void FilePanel::openItem(const QString& path)
{
    openItems(QStringList{path});
}

void FilePanel::openItems(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    if (paths.size() == 1) {
        const QString target = DesktopEntry::folderTarget(paths.constFirst());
        if (!target.isEmpty())
            navigateTo(target);
        else
            Q_EMIT fileActivated(paths.constFirst());
        return;
    }
    if (!FileOps::confirmOpenMany(this, int(paths.size())))
        return;
    bool firstFolder = true;
    for (const QString& path : paths) {
        const QString target = DesktopEntry::folderTarget(path);
        if (target.isEmpty()) {
            Q_EMIT fileActivated(path);
            continue;
        }
        if (!firstFolder)
            onNewTab();
        firstFolder = false;
        navigateTo(target);
    }
}

void FilePanel::putOnClipboard(const QStringList& paths, bool cut)
{
    if (remoteMode || paths.isEmpty())
        return;
    if (cut)
        Q_EMIT cutRequested(paths);
    else
        Q_EMIT copyRequested(paths);
    QMimeData* mime = CopiedFiles::encode(paths, cut);
    PortalExport::addTo(mime);
    QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

void FilePanel::onMiniCut()
{
    putOnClipboard(selectedFiles(), true);
}

void FilePanel::onMiniCopy()
{
    putOnClipboard(selectedFiles(), false);
}

// A server listing is no paste target for the owner, which pastes into
// local folders: a remote path handed on would land the files in a local
// folder of the same name. Uploads take the drop road instead.
void FilePanel::onMiniPaste()
{
    if (remoteMode || isRemote())
        return;
    Q_EMIT pasteRequested(currentPath());
}
