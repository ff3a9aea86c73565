// FilePanel: the one event filter over the panel's views and path bar.
// Drops become signals or copies; mouse and key events feed the marks, the
// Insert key and the band selection; Ctrl+wheel zooms; hovering an entry
// shows its name. The checks run in a fixed order and the first that
// consumes an event ends the filter.
#include "panel/filepanel.h"

#include "fs/remotechain.h"
#include "fs/sshpaths.h"
#include "fs/vfsbackend.h"
#include "panel/dategroupiconview.h"
#include "panel/panelfilemodel.h"
#include "tools/trash.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QToolTip>
#include <QTreeView>
#include <QUrl>
#include <QWheelEvent>

namespace {

// The file-name role of the local listing model (Qt::UserRole + 2).
constexpr int kToolTipRole = Qt::UserRole + 2;

// These are the three types that arrive as QDropEvent or its subclasses, which lets dropFilter
// cast after this check. DragLeave is left out because its event is not a QDropEvent.
bool isDragEvent(QEvent::Type type)
{
    return type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
}

// The local files among the URLs of a drag, in order.
QStringList localFiles(const QMimeData* mime)
{
    // A null MIME object gives an empty list. URLs with a non-file scheme are skipped. For
    // example, a drag of one local file and one web URL yields just the local path.
    QStringList out;
    if (!mime)
        return out;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            out << url.toLocalFile();
    return out;
}

// Ctrl turns a URL drop into a copy; without it the drop is a move.
Qt::DropAction urlAction(const QDropEvent* event)
{
    return (event->modifiers() & Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction;
}

void acceptAs(QDropEvent* event, Qt::DropAction action)
{
    // The action is set before accepting, so the drag source learns the chosen action rather than
    // the proposed one.
    event->setDropAction(action);
    event->accept();
}

} // namespace

// Runs four checks in order. The icon-grid refit on a resize never consumes the event, so the view
// still gets its own resize. Drops are tried before anything else, so the special drag formats win
// over plain URL handling. Path bar events go only to pathBarEvent and never reach viewFilter.
// Everything else goes to viewFilter. Whatever no check consumes goes on to QWidget::eventFilter.
bool FilePanel::eventFilter(QObject* watched, QEvent* event)
{
    // View mode 2 on the list view is the only case that refits the icon grid on resize.
    if (event->type() == QEvent::Resize && watched == listView && viewMode == 2)
        fitIconGrid();
    if (dropFilter(watched, event))
        return true;
    if (watched == breadcrumbBar || watched == pathEdit) {
        if (pathBarEvent(watched, event))
            return true;
        return QWidget::eventFilter(watched, event);
    }
    if (viewFilter(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Remote drops, then the special formats of local panels. URL drops on local
// views are left to viewFilter.
bool FilePanel::dropFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!isDragEvent(type))
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QMimeData* mime = drop->mimeData();
    const bool viewViewport = watched == detailsView->viewport() || watched == listView->viewport();

    // Remote panels handle drops only on the details and list viewports. A date view drop on a
    // remote panel falls through to the local checks below, which refuse it because remoteMode is
    // set.
    if (remoteMode && remoteBackend && viewViewport) {
        // Items copied from another backend go into the shown remote folder. When the copy
        // finishes, the callback relists that folder.
        if (mime && mime->hasFormat(QLatin1String(RemoteChain::kMimeType))) {
            QList<RemoteChain::Item> items;
            VfsBackend* source = RemoteChain::decode(mime, &items);
            // Refused items are still consumed, so viewFilter never treats them as a URL drop.
            if (!source || source == remoteBackend || items.isEmpty()) {
                drop->ignore(); // nothing drops from a panel onto itself
                return true;
            }
            acceptAs(drop, Qt::CopyAction);
            if (type == QEvent::Drop) {
                // QPointer becomes null if the panel is destroyed before the copy ends, so the
                // callback then skips the relist.
                QPointer<FilePanel> self(this);
                RemoteChain::run(this, source, items, remoteBackend, remoteFolder, [self] {
                    if (self && self->remoteBackend)
                        self->remoteBackend->listDir(self->remoteFolder);
                });
            }
            return true;
        }
        // While dragging, any URL list is accepted as a copy. Only on the drop itself are
        // non-local URLs filtered out.
        if (type != QEvent::Drop) {
            if (mime && mime->hasUrls()) {
                acceptAs(drop, Qt::CopyAction);
                return true;
            }
            return false;
        }
        // If no local files remain, false hands the drop on to viewFilter.
        const QStringList paths = localFiles(mime);
        if (!paths.isEmpty()) {
            acceptAs(drop, Qt::CopyAction);
            uploadToRemote(paths);
            return true;
        }
        return false;
    }

    // Local panels take the special formats on any of the three viewports, including the date
    // view.
    if (remoteMode || !mime || !(viewViewport || watched == dateView->viewport()))
        return false;
    // The formats are checked in a fixed order: trash, then SSH paths, then remote chain. Data
    // carrying several of them is handled only as the first one.
    if (mime->hasFormat(QLatin1String(Trash::kMimeType))) {
        acceptAs(drop, Qt::CopyAction);
        if (type == QEvent::Drop)
            Q_EMIT trashItemsDropped(mime->data(QLatin1String(Trash::kMimeType)), currentPath());
        return true;
    }
    if (mime->hasFormat(QLatin1String(SshPaths::kMimeType))) {
        acceptAs(drop, Qt::CopyAction);
        if (type == QEvent::Drop)
            Q_EMIT sshFilesDropped(mime->data(QLatin1String(SshPaths::kMimeType)), currentPath());
        return true;
    }
    if (mime->hasFormat(QLatin1String(RemoteChain::kMimeType))) {
        QList<RemoteChain::Item> items;
        VfsBackend* source = RemoteChain::decode(mime, &items);
        if (!source || items.isEmpty()) {
            drop->ignore();
            return true;
        }
        acceptAs(drop, Qt::CopyAction);
        // A null target backend with currentPath() as the destination makes the copy land on the
        // local disk. That is why the empty callback has nothing to refresh.
        if (type == QEvent::Drop) // the local listing follows the disk by itself
            RemoteChain::run(this, source, items, nullptr, currentPath(), [] {});
        return true;
    }
    return false;
}

bool FilePanel::viewFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();

    // A running band takes the moves and the release of its viewport.
    if (bandView && watched == bandView->viewport()) {
        if (type == QEvent::MouseMove) {
            updateBandSelection(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        }
        if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            lastReleasePos = static_cast<QMouseEvent*>(event)->position().toPoint();
            endBandSelection();
            return true;
        }
    }

    QAbstractItemView* view = nullptr;
    bool onViewport = false;
    // Mouse events arrive at the viewport and key events at the view itself. onViewport is true
    // only for the viewport.
    if (watched == detailsView->viewport() || watched == detailsView) {
        view = detailsView;
        onViewport = watched != detailsView;
    } else if (watched == listView->viewport() || watched == listView) {
        view = listView;
        onViewport = watched != listView;
    }

    if (view && onViewport) {
        switch (type) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(event);
            // Any button press, including a right click, activates the panel before the other
            // checks run.
            Q_EMIT focusGained(this);
            if (me->button() != Qt::LeftButton)
                break;
            const QPoint pos = me->position().toPoint();
            QModelIndex hit;
            // A click on an entry's mark toggles it. The current index is then moved with
            // NoUpdate, so the selection keeps only what the toggle made.
            if (markHit(view, pos, &hit)) {
                toggleEntry(view, hit);
                view->selectionModel()->setCurrentIndex(hit, QItemSelectionModel::NoUpdate);
                return true;
            }
            if (isFreeZone(view, pos)) {
                startBandSelection(view, me);
                return true;
            }
            // A press on empty space clears the selection but is not consumed, so the view still
            // handles the press.
            if (!view->indexAt(pos).isValid()) {
                view->clearSelection();
                updateStatusBar();
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            // Every release position is recorded. A left release on a mark is consumed, so the
            // view cannot change the selection as the click ends.
            lastReleasePos = me->position().toPoint();
            if (me->button() == Qt::LeftButton && markHit(view, lastReleasePos, nullptr))
                return true;
            break;
        }
        case QEvent::MouseButtonDblClick: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() != Qt::LeftButton)
                break;
            const QPoint pos = me->position().toPoint();
            // The second press of a double click arrives here. On a mark it is swallowed, so the
            // entry does not open, and a free zone starts a band as a single press would.
            if (markHit(view, pos, nullptr))
                return true;
            if (isFreeZone(view, pos)) {
                startBandSelection(view, me);
                return true;
            }
            break;
        }
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            if (wheel->modifiers() & Qt::ControlModifier) {
                // Only the sign of the vertical delta counts, one step per event. For example, y =
                // 120 gives +1, while y = -120 or 0 gives -1.
                adjustIconSize(wheel->angleDelta().y() > 0 ? 1 : -1);
                return true;
            }
            break;
        }
        default:
            break;
        }
    }

    // Insert is caught on either view or its viewport, whichever has focus.
    if (view && type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Insert) {
        insertKeyPressed();
        return true;
    }

    if (watched == dateView->viewport()) {
        switch (type) {
        case QEvent::ContextMenu:
            // The date view's menu has no clicked path and acts on the date view's own selection.
            showContextMenuCore(static_cast<QContextMenuEvent*>(event)->globalPos(), QString(),
                                dateView->selectedFiles(), {});
            return true;
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            if (wheel->modifiers() & Qt::ControlModifier) {
                adjustIconSize(wheel->angleDelta().y() > 0 ? 1 : -1);
                return true;
            }
            break;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (drop->mimeData() && drop->mimeData()->hasUrls()) {
                acceptAs(drop, urlAction(drop));
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!drop->mimeData() || !drop->mimeData()->hasUrls())
                break;
            const QStringList paths = localFiles(drop->mimeData());
            const QString here = currentPath();
            // A signal is emitted only if at least one file comes from another folder. For
            // example, with /home/u shown, dropping /home/u/a.txt is accepted and does nothing.
            const bool fromElsewhere = std::any_of(paths.cbegin(), paths.cend(), [&here](const QString& p) {
                return QFileInfo(p).absolutePath() != here;
            });
            if (fromElsewhere)
                Q_EMIT filesDropped(paths, here, urlAction(drop));
            // The drop is accepted with the proposed action, not the urlAction choice, even when
            // no signal was sent.
            drop->acceptProposedAction();
            return true;
        }
        default:
            break;
        }
    }

    if (view) {
        switch (type) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (drop->mimeData() && drop->mimeData()->hasUrls()) {
                acceptAs(drop, urlAction(drop));
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!drop->mimeData() || !drop->mimeData()->hasUrls())
                break;
            // The target is the shown folder, also over a folder entry.
            const QStringList paths = localFiles(drop->mimeData());
            // A drop with no local files is still accepted and consumed, without a signal.
            if (!paths.isEmpty())
                Q_EMIT filesDropped(paths, currentPath(), urlAction(drop));
            drop->acceptProposedAction();
            return true;
        }
        case QEvent::ToolTip: {
            auto* help = static_cast<QHelpEvent*>(event);
            // Tooltips on the view itself carry view coordinates. They are mapped into the
            // viewport because indexAt expects viewport coordinates.
            const QPoint pos = onViewport ? help->pos() : view->viewport()->mapFrom(view, help->pos());
            const QModelIndex index = view->model() ? view->indexAt(pos) : QModelIndex();
            if (!index.isValid())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), index.siblingAtColumn(0).data(kToolTipRole).toString(),
                                   view->viewport());
            // Consumed even over empty space, so the view never shows its own tooltip.
            return true;
        }
        default:
            break;
        }
    }
    return false;
}
