// FilePanel: the browsing widget of the file manager. From top to bottom: a
// path bar, a row of tabs, two tool bars, a splitter with an optional folder
// tree beside the views of the current folder, and a status line. Each tab
// has its own folder, backend and history.
//
// The panel never calls its owner: it reports through signals. GUI thread
// only. The implementation is split by concern over several filepanel_*.cpp
// files.
#pragma once

#include <QHash>
#include <QIcon>
#include <QItemSelection>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "fs/vfsbackend.h"
#include "panel/subfolders.h"

class ClipboardManager;
struct ClipboardInfo;
class DateGroupIconView;
class QAbstractItemModel;
class QAbstractItemView;
class QMenu;
class QMouseEvent;
class QRubberBand;
class ThumbnailLoader;
class FileTreeView;
class MarkDelegate;
class PanelFileModel;
class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QPoint;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;
class QTreeView;
class VfsBackend;
class RemoteBackend;
class ConnectionLogWindow;
class QStandardItemModel;
struct ConnectionProfile;

namespace NewDocuments {
struct Kind;
}

// A panel's view: 0 details, 1 list, 2 icons, 3 icons by date.
using PanelViewMode = int;

// Icon from the theme (a "-symbolic" form first), else an 18 × 18 glyph.
QIcon themeIcon(const QStringList& names, const QString& glyph);
QIcon themeIcon(const QString& name, const QString& glyph);

class FilePanel : public QWidget {
    Q_OBJECT
public:
    struct TabInfo {
        QString path;
        VfsBackend* backend = nullptr; // not owned by the record
        QString label;
        QStringList back;    // earlier folders, oldest first
        QStringList forward; // later folders, nearest first
        // Entries to select once this tab's folder is listed while it is
        // shown (a forwarded request may open several tabs at once).
        QStringList pendingSelection;
    };

    explicit FilePanel(QWidget* parent = nullptr);
    ~FilePanel() override;

    QString panelIdentifier() const { return panelId; }

    // Navigation and history.
    QString currentPath() const;
    void navigateTo(const QString& path);
    void setPath(const QString& path);
    void openInNewTab(const QString& path, const QStringList& select = QStringList());
    void navigateBack();
    void navigateForward();
    void refreshCurrentTab();

    // Administrator mode: its file commands go through the elevated runner.
    // It cannot be switched on from this panel (activateRootMode says so);
    // deactivateRootMode leaves it and hides its banner.
    void activateRootMode();
    void deactivateRootMode();

    // Views.
    void setViewMode(PanelViewMode mode);
    PanelViewMode currentViewMode() const { return viewMode; }
    void setShowHidden(bool show);
    void setSingleClickOpen(bool single);
    void setEmbeddedTreeVisible(bool visible);
    bool embeddedTreeVisible() const;

    // Selection and opening. selectedFiles() gives the paths selected in the
    // current view (remote paths in remote mode), in the selection model's
    // order. openItems asks first above ten entries; folders go to the
    // current tab, later folders to new tabs, files to fileActivated.
    QStringList selectedFiles() const;
    void selectAll();
    void invertSelection();
    QAbstractItemView* currentView() const;
    void openItems(const QStringList& paths);
    void openItem(const QString& path);

    // Remote mode: the panel browses an FTP or SFTP server through one
    // backend it owns, shared by all its tabs. connectRemote replaces any
    // earlier connection; the old rows stay until the first new listing.
    // exitRemoteMode gives the panel back to the local disk. isRemote: the
    // current tab browses a server (also while connecting); remoteInUse:
    // the connection is connecting or connected.
    void connectRemote(const ConnectionProfile& profile);
    void exitRemoteMode();
    void showConnectionLog();
    bool isRemote() const;
    bool remoteInUse() const;

    // The folder menu for one folder at a global position, with the
    // caller's actions appended; `fromPlaces` leaves out "Agregar a
    // Accesos" (the folder already is a place). The actions belong to the
    // caller and stay valid only until this returns.
    void showFolderMenu(const QPoint& globalPos, const QString& folderPath, const QList<QAction*>& extraActions,
                        bool fromPlaces);
    // Builds the context menu for `path` (empty: the background menu) acting
    // on `paths`, runs it at `globalPos` and destroys it; returns after the
    // chosen entry's command has run. The remote menu while a server is
    // shown. `extraActions` come first in local menus and stay the caller's.
    void showContextMenuCore(const QPoint& globalPos, const QString& path, const QStringList& paths,
                             const QList<QAction*>& extraActions);
    // One path: the rename dialog; several: the batch rename dialog. Both
    // record on the undo history and re-list the folder when accepted.
    void renameTargets(const QStringList& paths);
    // The properties window of a path (not modal).
    void showPropertiesDialog(const QString& path);
    // Fills `menu` with the applications that can open `paths`; the main
    // window lends it to the search results.
    void buildOpenWithMenu(QMenu* menu, const QStringList& paths);
    // Shows the recent files in the current tab.
    void showRecentes();

    // The panel's own settings under `group` ("panel/%1" from the main
    // window): folder, sort, view mode, hidden files, column widths.
    // restoreState applies all but the folder and returns the saved folder,
    // or the home folder when none was saved; it does not navigate.
    void saveState(const QString& group) const;
    QString restoreState(const QString& group);

    // Tabs (read access for the owner and tests).
    int tabCount() const { return int(tabs.size()); }
    int currentTabIndex() const { return currentTab; }
    const TabInfo& tabAt(int index) const { return tabs.at(index); }

public Q_SLOTS:
    // Puts the cut/copy list of `paths` on the clipboard: file URLs and
    // "x-special/gnome-copied-files". Nothing in remote mode or for no paths.
    void putOnClipboard(const QStringList& paths, bool cut);
    // The disk-usage window for a folder (not modal).
    void openDiskUsage(const QString& folder);
    void onMiniCut();
    void onMiniCopy();
    void onMiniPaste();
    // New documents and templates (filepanel_newdocs.cpp). The name asked in
    // the current folder, or empty when cancelled or refused; an existing
    // item there stays until the new file replaces it.
    QString askNewDocumentPath(const QString& suggested, const QString& mustNotBe);
    void createNewDocument(const NewDocuments::Kind& kind);
    void createFromTemplate(const QString& templatePath);
    // Emits fileActivated(path); the MIME type and editor category are not
    // used.
    void openNewDocument(const QString& path, const QString& mime, const QString& editorCategory);

Q_SIGNALS:
    void focusGained(FilePanel* self);
    void pathChanged(const QString& newPath);
    void fileActivated(const QString& filePath);
    void trashRequested();
    void trashItemsDropped(const QByteArray& data, const QString& targetDir);
    void selectionChanged(int count, qint64 totalBytes);
    void cutRequested(const QStringList& paths);
    void copyRequested(const QStringList& paths);
    void pasteRequested(const QString& targetDir);
    void addToPlacesRequested(const QString& path);
    void previewRequested(const QString& filePath);
    void filesDropped(const QStringList& sources, const QString& targetDir, Qt::DropAction action);
    void sshFilesDropped(const QByteArray& data, const QString& targetDir);
    void convertRequested(const QString& input, const QString& output);
    void closePanelRequested(FilePanel* self);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private Q_SLOTS:
    void onPathEdited();
    void onItemActivated(const QModelIndex& index);
    void onItemClicked(const QModelIndex& index);
    void onSelectionChanged();
    void onGoUp();
    void onRefresh();
    void onTabChanged(int index);
    void onNewTab();
    void onCloseTab(int index);
    void onViewDetails();
    void onViewList();
    void onViewIcons();
    void onViewIconsDate();
    void onToggleTree();
    void showContextMenu(const QPoint& pos);
    void onRemoteEntriesReady(const QString& path, const QList<VfsEntry>& entries);

private:
    // filepanel.cpp: construction and tabs.
    void buildToolBars();
    void buildViews();
    void connectUndoStack();
    void onTabMoved(int from, int to);
    static QString tabLabelFor(const QString& path);
    void queueStatusRefresh();

    // filepanel_nav.cpp: showing a tab and history.
    void loadTab(int index);
    void updateNavActions();
    void showHistoryMenu(bool back);

    // filepanel_pathbar.cpp: crumbs and the path editor.
    void updatePathBar();
    void updateBreadcrumb(const QString& path);
    void switchToEditMode();
    void switchToBreadcrumbMode();
    void showSubfolderMenu(const QString& dir, QWidget* anchor);
    void fillSubfolderMenu(QMenu* menu, const QString& dir, const Subfolders::Listing& listing);
    bool pathBarEvent(QObject* watched, QEvent* event);

    // filepanel_status.cpp: status line, tree, hidden entries, texts.
    void updateStatusBar();
    void showStatusNotice(const QString& text);
    void retranslate();

    // filepanel_views.cpp: view modes, zoom and the icon grid.
    void applyViewMode();
    void adjustIconSize(int step);
    void fitIconGrid();
    void keepDragAndDrop();
    void setIconsMode(int iconSize);

    // filepanel_state.cpp: recent folders.
    static void trackRecentPath(const QString& path);

    // filepanel_selection.cpp: selection and activation.
    QAbstractItemView* activeView() const { return currentView(); }
    // `paths` less the shown folder and the folders above it.
    QStringList withoutShownFolder(QStringList paths) const;
    int selectionSize(qint64* bytes) const;
    void applyPendingSelection();
    bool markHit(QAbstractItemView* view, const QPoint& pos, QModelIndex* hit) const;
    void toggleEntry(QAbstractItemView* view, const QModelIndex& index);
    void insertKeyPressed();
    QRect clickContentRect(QAbstractItemView* view, const QModelIndex& entry) const;
    bool isFreeZone(QAbstractItemView* view, const QPoint& pos) const;
    void startBandSelection(QAbstractItemView* view, QMouseEvent* me);
    void updateBandSelection(const QPoint& pos);
    void endBandSelection();

    // filepanel_events.cpp: drops, marks, bands, zoom and tooltips.
    bool dropFilter(QObject* watched, QEvent* event);
    bool viewFilter(QObject* watched, QEvent* event);

    // filepanel_thumbs.cpp: thumbnails of the icons view.
    QPixmap thumbnailFor(const QString& path);
    void onThumbnailReady(const QString& path, const QImage& image);
    void resetThumbnails();

    // filepanel_menu.cpp: the context menus.
    void buildRemoteMenu(QMenu* menu, const QString& path);
    void buildLocalMenu(QMenu* menu, const QString& path, const QStringList& paths,
                        const QList<QAction*>& extraActions);
    void buildCommonTail(QMenu* menu, bool itemMenu, bool isFolder, const QString& path, const QString& workFolder);

    // filepanel_commands.cpp: commands of the menus. Those of later work
    // (open with, terminals, remote commands,
    // administrator mode) are declared with their least behaviour.
    void trashItems(const QStringList& paths);
    void deleteItemsPermanently(const QStringList& paths);
    void extractItems(const QStringList& archives, const QString& folder, bool intoSubfolders);
    void sendByMail(const QStringList& paths);
    void convertItem(const QString& path, const QString& format);
    // The application chooser (mode of AppChooserDialog::Mode), not modal.
    void openAppChooser(int mode, const QStringList& files, const QString& folder);
    void compressItems(const QStringList& items, const QString& format, const QString& folder);
    void createFolderIn(const QString& folder);
    void createTextFileIn(const QString& folder);
    void createEmptyFileIn(const QString& folder);
    void saveClipboardAsFile(ClipboardManager* manager, const ClipboardInfo& info, const QString& folder);
    bool checkNewItemFolder(const QString& folder, const QString& title);
    // Asks a name and makes the empty file exclusively; its path, or empty.
    QString createFileIn(const QString& folder, const QString& title, const QString& suggested);
    void openElevatedTerminal(const QString& folder);
    void runElevated(const QStringList& command, const QString& what);
    void openRemoteFile(const QString& remotePath);
    void downloadRemoteFileTo(const QString& remotePath);
    void uploadToRemote(const QStringList& localPaths);
    void renameRemote(const QString& remotePath);
    // Asks, then deletes the entry (a folder with all it holds; a link as a
    // link) and lists the folder again.
    void deleteRemote(const QString& remotePath, bool isDir, bool isLink = false);
    void uploadFilesHere();
    void uploadFolderHere();
    // filepanel_remote.cpp: remote mode.
    void askHostKey(RemoteBackend* asking, const QString& host, const QString& keyType, const QString& fingerprint);
    void askPassphrase(RemoteBackend* asking, const QString& keyFile, bool wrongBefore);
    void dropRemoteBackend(bool markClosed);
    void setRemoteModelOnViews(QAbstractItemModel* model);
    void listRemote(const QString& path);

    friend class PanelTestAccess; // tests reach the widgets through it

    QList<TabInfo> tabs;
    int currentTab = -1;
    QTabBar* tabBar = nullptr;
    QToolButton* newTabButton = nullptr;
    QString panelId;
    PanelFileModel* fileModel = nullptr;
    QTreeView* detailsView = nullptr;
    QListView* listView = nullptr;
    DateGroupIconView* dateView = nullptr;
    QStackedWidget* viewStack = nullptr;
    QToolBar* editBar = nullptr;
    QToolBar* navBar = nullptr;
    QToolButton* treeToggle = nullptr;
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;
    QAction* cutAction = nullptr;
    QAction* copyAction = nullptr;
    QAction* pasteAction = nullptr;
    QAction* backAction = nullptr;
    QAction* forwardAction = nullptr;
    QAction* upAction = nullptr;
    QAction* refreshAction = nullptr;
    QAction* detailsAction = nullptr;
    QAction* listAction = nullptr;
    QAction* iconsAction = nullptr;
    QAction* iconsByDateAction = nullptr;
    QStackedWidget* pathStack = nullptr;
    QWidget* breadcrumbBar = nullptr;
    QHBoxLayout* breadcrumbLayout = nullptr;
    QLineEdit* pathEdit = nullptr;
    QAction* goAction = nullptr;
    QLabel* statusLabel = nullptr;
    QSplitter* treeSplitter = nullptr;
    FileTreeView* embeddedTree = nullptr;
    QWidget* rootBanner = nullptr;
    PanelViewMode viewMode = 0;
    int sortColumn = 0;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    bool showHidden = false;
    bool singleClickOpen = false;
    bool statusUpdatePending = false;
    MarkDelegate* markDelegate = nullptr;
    // A notice shown in place of the counts for a while ("No existe la
    // carpeta …" after the folder shown went away).
    QString statusNotice;
    QTimer* noticeTimer = nullptr;

    // Band selection (filepanel_selection.cpp).
    QRubberBand* rubberBand = nullptr;
    QAbstractItemView* bandView = nullptr; // null while no band runs
    QPoint bandOrigin;
    int bandAnchorRow = -1;
    bool bandMoved = false;
    QItemSelection bandBaseSelection;
    QPoint lastReleasePos; // viewport position of the last release on the details or list view

    // Thumbnails of the icons view, by local path; emptied together.
    ThumbnailLoader* thumbnailLoader = nullptr;
    QHash<QString, QPixmap> thumbCache;
    QHash<QString, int> thumbRequested; // largest pixel size asked for

    // Remote mode: set by the remote listing; the panel is local while
    // remoteMode is false. remoteModel keeps the path in Qt::UserRole, the
    // folder flag in Qt::UserRole + 1, the size in + 2 and the link flag in
    // + 3; its display text is the name shown readably.
    bool remoteMode = false;
    RemoteBackend* remoteBackend = nullptr;
    // The embedded tree as asked for; it is hidden while remoteBackend is set.
    bool treeWanted = false;
    // Entries the backend left out of the listing of a folder (path,
    // message), shown with that listing.
    QPair<QString, QString> remoteLeftOut;
    QStandardItemModel* remoteModel = nullptr;
    QString remoteFolder;
    QPointer<ConnectionLogWindow> logWindow;
    bool rootMode = false; // administrator mode; nothing in the program sets it

    // True only while showFolderMenu runs.
    bool folderMenuActive = false;
    bool hideAddToPlaces = false;
};
