// Test access to a FilePanel's widgets and private steps (FilePanel names
// this class its friend). Header-only, shared by the panel tests.
#pragma once

#include "base/filetreeview.h"
#include "panel/dategroupiconview.h"
#include "panel/filepanel.h"
#include "fs/remotebackend.h"
#include "remote/connectionlogwindow.h"

#include <QStandardItemModel>
#include "panel/markdelegate.h"
#include "panel/panelfilemodel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include "temptree.h"

// Holds a reference to the panel, so it must not outlive it; getters hand out the panel's own
// objects, and the other calls run private steps directly, without the input or signals that would
// normally lead to them.
class PanelTestAccess {
public:
    explicit PanelTestAccess(FilePanel& panel) : p(panel) {}

    QTreeView* details() const { return p.detailsView; }
    QListView* list() const { return p.listView; }
    QStackedWidget* viewStack() const { return p.viewStack; }
    QStackedWidget* pathStack() const { return p.pathStack; }
    QWidget* breadcrumbBar() const { return p.breadcrumbBar; }
    QLineEdit* pathEdit() const { return p.pathEdit; }
    QLabel* status() const { return p.statusLabel; }
    PanelFileModel* model() const { return p.fileModel; }
    MarkDelegate* markDelegate() const { return p.markDelegate; }
    QAction* back() const { return p.backAction; }
    QAction* forward() const { return p.forwardAction; }
    // Listed in this order: details, list, icons, icons by date; tests index into this list.
    QList<QAction*> viewActions() const { return {p.detailsAction, p.listAction, p.iconsAction, p.iconsByDateAction}; }
    FileTreeView* embeddedTree() const { return p.embeddedTree; }
    QToolButton* treeToggle() const { return p.treeToggle; }
    int viewMode() const { return p.viewMode; }
    int sortColumn() const { return p.sortColumn; }
    bool showHidden() const { return p.showHidden; }

    void pathEdited() { p.onPathEdited(); }
    void goUp() { p.onGoUp(); }
    void adjustIconSize(int step) { p.adjustIconSize(step); }
    void fitIconGrid() { p.fitIconGrid(); }
    void showHistoryMenu(bool back) { p.showHistoryMenu(back); }
    void switchToEditMode() { p.switchToEditMode(); }
    void updateBreadcrumb(const QString& path) { p.updateBreadcrumb(path); }
    void updateStatusBar() { p.updateStatusBar(); }
    void compress(const QStringList& items, const QString& format, const QString& folder) { p.compressItems(items, format, folder); }
    static void trackRecentPath(const QString& path) { FilePanel::trackRecentPath(path); }

    // Waits until the current folder is listed completely.
    bool waitListed() const
    {
        // A loaded model alone is not enough, since it may have finished loading a previous
        // folder; its root must also equal the current path.
        return TestWait::until([this] {
            return p.fileModel->isLoaded() && p.fileModel->rootPath() == p.currentPath();
        });
    }

    // Selects entries of the current folder by name in the active view.
    void select(const QStringList& names)
    {
        // Indexes are built from the current path plus "/" plus the name, and selected in
        // whichever view is active; Rows selects the whole row in the details view.
        QAbstractItemView* view = p.activeView();
        for (const QString& n : names) {
            const QModelIndex i = p.fileModel->index(p.currentPath() + QLatin1Char('/') + n);
            view->selectionModel()->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // The popup menu the panel has open, if any.
    QMenu* openMenu() const
    {
        // Returns the first visible QMenu among the panel's children, so a menu parented elsewhere
        // is not found.
        for (QMenu* m : p.findChildren<QMenu*>())
            if (m->isVisible())
                return m;
        return nullptr;
    }

    // Selection, activation, thumbnails and the context menu.
    QWidget* dateViewport() const { return p.dateView->viewport(); }
    // The release point the single-click rule reads: on the text of `index`
    // (true) or on the blank far end of its row (false).
    void releaseOn(QAbstractItemView* view, const QModelIndex& index, bool onText)
    {
        // The content rect is measured on column 0, the name column, whatever column the index
        // names.
        const QRect content = p.clickContentRect(view, index.siblingAtColumn(0));
        // The false case takes a point one pixel inside the right edge of the row's visual rect,
        // at the same height as the text's centre.
        p.lastReleasePos = onText ? content.center() : QPoint(view->visualRect(index).right() - 1, content.center().y());
    }
    void applyPendingSelection(const QStringList& paths)
    {
        // The paths are stored on the current tab first, because applyPendingSelection takes them
        // from there.
        p.tabs[p.currentTab].pendingSelection = paths;
        p.applyPendingSelection();
    }
    QStringList pendingSelection() const { return p.tabs.at(p.currentTab).pendingSelection; }
    bool isFreeZone(QAbstractItemView* view, const QPoint& pos) const { return p.isFreeZone(view, pos); }
    QAbstractItemView* bandView() const { return p.bandView; }
    QPixmap thumbnailFor(const QString& path) { return p.thumbnailFor(path); }
    void thumbnailReady(const QString& path, const QImage& image) { p.onThumbnailReady(path, image); }
    void resetThumbnails() { p.resetThumbnails(); }
    QHash<QString, int> thumbRequested() const { return p.thumbRequested; }
    int thumbCacheSize() const { return int(p.thumbCache.size()); }
    ThumbnailLoader* thumbnailLoader() const { return p.thumbnailLoader; }
    void setRemote(RemoteBackend* backend, QStandardItemModel* model, const QString& folder)
    {
        // Remote mode follows whether a backend is given; the fields are set without connecting
        // anything.
        p.remoteMode = backend != nullptr;
        p.remoteBackend = backend;
        p.remoteModel = model;
        p.remoteFolder = folder;
    }
    void showContextMenu(const QPoint& pos) { p.showContextMenu(pos); }
    // Remote mode.
    RemoteBackend* remoteBackend() const { return p.remoteBackend; }
    QStandardItemModel* remoteModel() const { return p.remoteModel; }
    QString remoteFolder() const { return p.remoteFolder; }
    bool remoteMode() const { return p.remoteMode; }
    ConnectionLogWindow* logWindow() const { return p.logWindow; }
    void uploadToRemote(const QStringList& paths) { p.uploadToRemote(paths); }
    void openRemoteFile(const QString& path) { p.openRemoteFile(path); }
    void renameRemote(const QString& path) { p.renameRemote(path); }
    void deleteRemote(const QString& path, bool isDir) { p.deleteRemote(path, isDir); }
    void newTab() { p.onNewTab(); }
    void closeTab(int index) { p.onCloseTab(index); }
    // The menus built into a caller's QMenu, without running them.
    void buildOpenWithMenu(QMenu* menu, const QStringList& paths) { p.buildOpenWithMenu(menu, paths); }
    void buildLocalMenu(QMenu* menu, const QString& path, const QStringList& paths)
    {
        // The empty fourth argument goes to buildLocalMenu unfilled.
        p.buildLocalMenu(menu, path, paths, {});
    }
    void buildRemoteMenu(QMenu* menu, const QString& path) { p.buildRemoteMenu(menu, path); }
    int selectionSize(qint64* bytes) const { return p.selectionSize(bytes); }
    // Swaps the current tab's backend; the caller swaps the old one back.
    VfsBackend* swapTabBackend(VfsBackend* backend)
    {
        // After std::swap the parameter holds the tab's previous backend, which is what the caller
        // gets back.
        std::swap(p.tabs[p.currentTab].backend, backend);
        return backend;
    }
    void createFolderIn(const QString& folder) { p.createFolderIn(folder); }
    void createTextFileIn(const QString& folder) { p.createTextFileIn(folder); }
    void createEmptyFileIn(const QString& folder) { p.createEmptyFileIn(folder); }
    void convertItem(const QString& path, const QString& format) { p.convertItem(path, format); }
    QAction* undo() const { return p.undoAction; }
    // Administrator mode, which nothing in the program switches on.
    void setRootMode(bool on)
    {
        // The flag and the banner are set together, as tests check both.
        p.rootMode = on;
        p.rootBanner->setVisible(on);
    }
    QWidget* rootBanner() const { return p.rootBanner; }
    void deletePermanently(const QStringList& paths) { p.deleteItemsPermanently(paths); }
    QAction* redo() const { return p.redoAction; }

private:
    FilePanel& p;
};

// The entry of `menu` or of its submenus with exactly `text`, or null.
inline QAction* findEntry(const QMenu* menu, const QString& text)
{
    // Searches depth first: an entry's own text is checked before its submenu, and the first match
    // wins; the comparison is on the text exactly as stored.
    const QList<QAction*> actions = menu->actions();
    for (QAction* a : actions) {
        if (a->text() == text)
            return a;
        if (a->menu())
            if (QAction* inner = findEntry(a->menu(), text))
                return inner;
    }
    return nullptr;
}

// Answers the next message box: records its title and text, then closes it.
struct MessageBoxCatcher {
    QString title;
    QString text;
    // Counts every box answered; title and text keep the latest box only.
    int seen = 0;
    QTimer timer;
    MessageBoxCatcher()
    {
        // Polls every 10 ms; a message box runs its own event loop, in which the timer keeps
        // firing, so the catcher must exist before the call that shows the box and stays active
        // until it is destroyed.
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // Only a QMessageBox that is the active modal widget is answered; other modal windows
            // are left alone.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                ++seen;
                box->accept();
            }
        });
        timer.start();
    }
};
