// MainWindow: the program's one top-level window. It owns the four file
// panels, arranges them in one of twenty layouts, follows the active panel
// (the one menu and tool-bar commands act on), and carries the menus, tool
// bar, status bar, docks and the preview window.
//
// Split by concern: mainwindow.cpp (construction, panel wiring, active
// panel, preview, view commands), further mainwindow_*.cpp files for
// layouts, menus, settings and closing, and the file commands.
#pragma once

#include "app/instancechannel.h"
#include "app/layoutmanager.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

class FilePanel;
struct ConnectionProfile;
class FileTreeView;
class PlacesSidebar;
struct SshServerProfile;
class PreviewWindow;
class QAbstractButton;
class QAction;
class QActionGroup;
class QDockWidget;
class QMenu;
class QMessageBox;
class QSplitter;
class QTabWidget;
class QThreadPool;
class QToolButton;
class QTranslator;
class QUrl;
class SearchDialog;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    FilePanel* activePanel() const { return m_active; }
    FilePanel* panel(int index) const { return m_panels.at(size_t(index)); }
    bool commandLineMark(int index) const { return m_cmdLine.at(size_t(index)); }
    LayoutConfig layoutConfig() const { return m_layout; }

    // Places command-line folders, one per visible panel, in order; paths
    // where no folder exists are named in the status line instead.
    void openFolders(const QStringList& folders);
    void onPanelFocused(FilePanel* panel);
    void onPreviewRequested(const QString& path);
    void onToggleShowHidden(bool show);

    // Served for the program entry and the single-instance channel.
    void openTrash();
    void showTrashActivated(const QByteArray& activationToken);
    // Folders open in new tabs; paths where no folder exists (a start with a
    // path that names nothing hands it over all the same) are named in the
    // status line.
    void openRequest(const OpenRequest& request, const QByteArray& activationToken);
    // An "ftp://", "sftp://" or "ssh://" address; other texts are ignored.
    void openRemoteUrl(const QString& text);
    // The default-program offer, one second after start-up: takes every
    // role when the installer asked, else asks once (mainwindow_defaults.cpp).
    void startDefaultHandling();
    // Takes every role and reports what failed.
    void takeAllDefaults();

    PreviewWindow* previewWindow() const { return m_preview; }

    // SSH dock (mainwindow_sshdock.cpp): a saved server in its tab or its
    // separate window, else in a new tab; connected when it is not.
    void openSshServer(const SshServerProfile& profile);
    // Moves a tab's panel, still connected, into a window of its own.
    void detachSshTab(int index);
    // Hands the saved SSH servers to the places sidebar.
    void refreshSshPlaces();

    // Places and folder-tree dock (mainwindow_treedock.cpp).
    // The tree dock's width for a window `windowWidth` wide: the remembered
    // width held between 150 and half the window.
    static int fittedTreeDockWidth(int windowWidth, int remembered);

    // Layouts (mainwindow_layout.cpp).
    void applyLayout(const LayoutConfig& config);
    void fillLayoutMenu(QMenu* menu);
    void onLayoutMenuAboutToShow();
    void updateLayoutButton();
    void growForRemoteDock(int extraHeight);
    void restoreAfterRemoteDock();
    QWidget* layoutContainer() const { return m_layoutContainer; }

    // Settings and closing (mainwindow_settings.cpp).
    void saveSettings();
    // Answers the window's own message boxes (the closing questions, the
    // About box) in place of the user when set (tests): gets the built box
    // and returns the button to take as clicked.
    using QuestionHook = std::function<QAbstractButton*(QMessageBox* box)>;
    static QuestionHook& questionHook();

    // Menus and texts (mainwindow_menus.cpp).
    void retranslateUi();
    void onHelp();
    void onAbout();
    void onBatchRename();
    void onConnectFtp();
    void onSshServers();
    void onPasteAsFile();
    // Conversions (mainwindow_convert.cpp). runConversions() converts the
    // (source, target) pairs one after another on the conversion pool and
    // returns at once; the result comes in the status line or an error list.
    void onConvertFiles();
    void runConversions(const QList<std::pair<QString, QString>>& pairs);
    int runningConversions() const { return m_runningConversions; }
    FilePanel* currentRemotePanel() const;

    // The FTP dock and separate FTP windows (mainwindow_ftp.cpp).
    // connectFtp uses the dock's panel, or a separate window while that
    // panel's connection is in use.
    void connectFtp(const ConnectionProfile& profile);
    void openFtpWindow(const ConnectionProfile& profile);
    void wireRemotePanel(FilePanel* panel);
    // The ftp:// address's connection dialog; true when it was accepted.
    bool openFtpUrl(const QUrl& url);
    QDockWidget* ftpDock() const { return m_ftpDock; }
    FilePanel* ftpPanel() const { return m_ftpPanel; }
    QList<QPointer<FilePanel>> remotePanels() const { return m_remotePanels; }

    // Interface language, preferences and appearance.
    void applyLanguage(const QString& code);
    void onLanguageSelected(const QString& code);
    QString currentLanguage() const { return m_language; }
    void onPreferences();
    void applyDarkMode(bool on);

public Q_SLOTS:
    void onQuit();
    // File commands on the active panel (mainwindow_filecommands.cpp).
    void onCopy();
    void onMove();
    void onDelete();
    void onDeletePermanently();
    void onRename();
    void onNewFolder();
    void onPanelPasteRequested(const QString& targetDir);
    // SSH items (the SSH panel's clipboard or drag format) into a local folder.
    void downloadFromSsh(const QByteArray& data, const QString& targetDir);
    void onSelectAll();
    void onInvertSelection();
    void onLayoutChanged(PanelLayoutMode mode);
    void onTogglePreview();
    void onViewDetails();
    void onViewList();
    void onViewIcons();
    void onViewIconsDate();
    void onSearch();
    void updateFileManager1();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // `trashed` maps targets the command sent to the trash to their places
    // there: a failed conversion brings its target back.
    void runConversions(const QList<std::pair<QString, QString>>& pairs, const QHash<QString, QString>& trashed);
    // The folders of `paths`; the others are named in the status line.
    QStringList existingFolders(const QStringList& paths);
    void buildPanels();
    void buildMenuBar();
    void buildToolBar();
    void buildTreeDock();
    void buildFtpDock();
    void buildSshDock();
    void restoreSettings();
    void rebuildLayout();
    void fitTreeDock();
    void onPlaceSelected(const QString& path);
    // Where a local folder chosen outside the panels (places, folder tree,
    // trash, search) is shown: the active panel, unless it shows a server,
    // whose paths are not this disk's; then the file panel last active.
    FilePanel* localTarget() const;
    bool unlockSshSecrets(SshServerProfile& profile);
    bool openSshUrl(const QUrl& url);
    void onFocusChanged(QWidget* old, QWidget* now);
    void followSelection();
    void onFileActivated(const QString& filePath);
    // Opens a file or an address with the desktop's default program; a
    // failure shows on the status line with its reason.
    void openWithDefault(const QString& target);
    void updateUndoRedoTexts();
    void showStatusPath(const QString& path);
    PreviewWindow* ensurePreview();

    std::array<FilePanel*, 4> m_panels{};
    std::array<bool, 4> m_cmdLine{};
    FilePanel* m_active = nullptr;
    FilePanel* m_lastFilePanel = nullptr; // of m_panels
    LayoutConfig m_layout;
    FileTreeView* m_tree = nullptr;
    PreviewWindow* m_preview = nullptr;
    QWidget* m_layoutContainer = nullptr;
    QRect m_geometryBeforeRemote{QPoint(0, 0), QPoint(-1, -1)};
    QByteArray m_pendingDockState;

    // Docks and separate windows (their own files build them).
    QDockWidget* m_treeDock = nullptr;
    PlacesSidebar* m_places = nullptr;
    int m_treeDockWidth = 220;
    QDockWidget* m_ftpDock = nullptr;
    FilePanel* m_ftpPanel = nullptr;
    QDockWidget* m_sshDock = nullptr;
    QTabWidget* m_sshTabs = nullptr;
    // The window last opened for a remote address; a forwarded request
    // brings it forward once.
    QPointer<QWidget> m_raiseTarget;
    QList<QPointer<FilePanel>> m_remotePanels;
    QList<QPointer<QWidget>> m_sshWindows;
    QPointer<QWidget> m_trashWindow;
    QPointer<SearchDialog> m_searchWindow;

    // Conversions: a private pool of one thread and the runs not yet done.
    QThreadPool* m_conversionPool = nullptr;
    int m_runningConversions = 0;

    // Interface language: the current code and the installed translators.
    QString m_language;
    QTranslator* m_appTranslator = nullptr;
    QTranslator* m_qtTranslator = nullptr;

    // Menus, actions and tool-bar widgets; owned through the menu bar and
    // the tool bar.
    void fillUndoHistory(QMenu* menu);
    void fillRedoHistory(QMenu* menu);
    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_viewMenu = nullptr;
    QMenu* m_toolsMenu = nullptr;
    QMenu* m_prefsMenu = nullptr;
    QMenu* m_languageMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QMenu* m_viewLayoutMenu = nullptr;
    QMenu* m_layoutButtonMenu = nullptr;
    QActionGroup* m_languageGroup = nullptr;
    QAction* m_quitAction = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_cutAction = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_pasteAction = nullptr;
    QAction* m_copyToAction = nullptr;
    QAction* m_moveToAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_deletePermanentlyAction = nullptr;
    QAction* m_renameAction = nullptr;
    QAction* m_newFolderAction = nullptr;
    QAction* m_selectAllAction = nullptr;
    QAction* m_invertSelectionAction = nullptr;
    QAction* m_viewDetailsAction = nullptr;
    QAction* m_viewListAction = nullptr;
    QAction* m_viewIconsAction = nullptr;
    QAction* m_viewIconsDateAction = nullptr;
    QAction* m_previewAction = nullptr;
    QAction* m_treeToggleAction = nullptr;
    QAction* m_searchAction = nullptr;
    QAction* m_batchRenameAction = nullptr;
    QAction* m_connectFtpAction = nullptr;
    QAction* m_ftpEventsAction = nullptr;
    QAction* m_sshServersAction = nullptr;
    QAction* m_pasteAsFileAction = nullptr;
    QAction* m_convertAction = nullptr;
    QAction* m_diskUsageAction = nullptr;
    QAction* m_showHiddenAction = nullptr;
    QAction* m_darkModeAction = nullptr;
    QAction* m_preferencesAction = nullptr;
    QAction* m_helpAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_toolSearchAction = nullptr;
    QToolButton* m_undoButton = nullptr;
    QToolButton* m_redoButton = nullptr;
    QToolButton* m_layoutButton = nullptr;

    friend class TestWindowSettings;
    friend class TestRemoteDockRoom;
    friend class TestTreeDock;
    friend class TestSshDock;
};
