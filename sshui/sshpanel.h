// One tab of the SSH dock: a saved server opened for its files, a terminal
// and its port forwardings.
//
// The panel owns the server's connection (`sshSession`), the connections
// of the intermediate servers it is reached through (`jumpSessions`), two
// SFTP backends on that connection (lane 0 for listings, lane 1 for
// transfers), one tunnel per saved tunnel, the remote shell of its
// terminal pane, and the widgets. It never connects by itself: the owner
// calls connectToServer() once it has placed the panel.
//
// Questions: an unknown server key and a key passphrase are asked in modal
// boxes (a nested event loop) and answered to the connection that asked,
// which may be an intermediate server's.
//
// Failures come back as the status text (statusChanged) and, for a
// connection that cannot open or a jump chain that cannot be built, a
// warning box. Listings, tree expansion and the shell all run through the
// connection's worker thread; everything here is on the GUI thread.
//
// Split by concern: sshpanel.cpp (construction, connection, questions,
// log, jump chain, teardown), sshpanel_browse.cpp (layout, models, tree,
// navigation, enabling), sshpanel_terminal.cpp (terminal pane),
// sshpanel_tunnels.cpp (tunnel menu and status window), sshpanel_files.cpp
// (file commands, transfers, opening remote files, drag and drop).
#pragma once

#include "fs/vfsbackend.h"
#include "ssh/sshserverstore.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class ConnectionLogWindow;
class EntrySortProxy;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QProgressBar;
class QSplitter;
class QStandardItem;
class QStandardItemModel;
class QToolButton;
class QTreeView;
class RemoteFileModel;
class SftpBackend;
class SshSession;
class SshOpenedFiles;
class SshShell;
class SshTransferQueue;
class SshTunnel;
class TerminalWidget;

class SshPanel : public QWidget {
    Q_OBJECT
public:
    SshPanel(const SshServerProfile& profile, QWidget* parent = nullptr);
    ~SshPanel() override;

    // The drag and clipboard format of the panel's remote paths
    // (SshPaths::kMimeType).
    static const QString kMimeType;
    // The live panel that wrote SSH-paths data, or null (also when it has
    // been closed); `paths`, when given, receives the data's paths whenever
    // the data holds any.
    static SshPanel* fromMime(const QByteArray& data, QStringList* paths);

    // Queues copying the remote paths into the local folder;
    // downloaded(localDir) follows on every ending.
    void downloadTo(const QStringList& remotePaths, const QString& localDir);
    // Queues copying local files or folders into `remoteDir`, or into the
    // folder shown when it is empty.
    void uploadFrom(const QStringList& localPaths, const QString& remoteDir = QString());

    // The profile's name, or user@host.
    QString title() const;
    QString profileId() const { return profile.id; }
    const SshServerProfile& serverProfile() const { return profile; }
    // The server's connection is open.
    bool isConnected() const;

    // Starts or repeats a connection attempt; nothing while an attempt is
    // under way or a question waits for its answer.
    void connectToServer();
    // The user's disconnect: tunnels stopped, shell, connection and the
    // intermediate connections closed, the tree folded back.
    void disconnectFromServer();

    void navigateTo(const QString& path);
    void refresh();
    void goUp();
    QString currentFolder() const { return currentPath; }

    // Shows or hides the terminal pane (through the Terminal action).
    void setTerminalVisible(bool visible);
    bool isTerminalVisible() const;
    // Shows the terminal and changes the shell's folder to `folder`; false
    // (nothing done) for a folder whose name a terminal would take as
    // control input.
    bool openTerminalHere(const QString& folder);
    // A folder the shell can be sent to: no C0 or C1 control character and
    // no DEL in it.
    static bool isTerminalSafe(const QString& folder);
    // `s` in single quotes for a POSIX shell.
    static QString shellQuote(const QString& s);

    // Text of a tunnel as the menu and the status window show it.
    QString tunnelText(const SshTunnel* tunnel) const;

Q_SIGNALS:
    void titleChanged(const QString& title);
    void statusChanged(const QString& status);
    void previewRequested(const QString& localPath);
    void downloaded(const QString& localDir);
    void focusGained();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Connection (sshpanel.cpp).
    void onOpened();
    void onOpenFailed(const QString& message);
    void onLost(const QString& message);
    void firstOpen();
    void askHostKey(SshSession* ssh, const QString& label, const QString& host, const QString& keyType,
                    const QString& fingerprint);
    void askPassphrase(SshSession* ssh, const QString& label, const QString& keyFile, bool wrongBefore);
    void watchPrompts(SshSession* ssh, const QString& label);
    void showConnectionLog(bool markAttempt);
    bool buildJumpChain();
    void dropJumpSessions();
    void setStatus(const QString& text);
    // Decrypts an intermediate server's stored secrets; false stops the
    // attempt (the master password was refused, or a message was shown).
    bool unlockSecrets(SshServerProfile& hop);
    void retranslate();

    // Browsing (sshpanel_browse.cpp).
    void buildUi();
    void activate(const QModelIndex& index);
    VfsEntry entryAt(const QModelIndex& index) const;
    QList<VfsEntry> selectedEntries() const;
    QStringList selectedRemotePaths() const;
    void showEntries(const QString& path, const QList<VfsEntry>& entries);
    void fillTreeChildren(QStandardItem* item, const QList<VfsEntry>& entries);
    void onTreeExpanded(const QModelIndex& index);
    QStandardItem* treeItemFor(const QString& path) const;
    void expandTreeTo(const QString& path);
    void resetTree();
    void createFolder();
    void showContextMenu(const QPoint& pos);
    void updateActions();

    // File commands, transfers and drops (sshpanel_files.cpp).
    void buildFileCommands();
    void openFile(const VfsEntry& entry, bool preview);
    void copyPath();
    void copySelection();
    void pasteClipboard();
    void previewSelected();
    void renameSelected();
    void deleteSelected();
    void askDownload();
    void askUpload(bool folder);
    // Drags over and drops on the file table's viewport; true when taken.
    bool handleDragDrop(QEvent* event);

    // Terminal pane (sshpanel_terminal.cpp).
    void startShell();
    // On an open: the shell again when the pane is shown and wanted and no
    // shell runs.
    void startWantedShell();
    void closeShell();
    void deleteShell();
    void onTerminalInput(const QByteArray& bytes);
    void onShellFinished(const QString& reason);

    // Tunnels (sshpanel_tunnels.cpp).
    void buildTunnelMenu();
    void onTunnelStopped(SshTunnel* tunnel, const QString& reason);
    void showTunnelStatus();

    QPointer<ConnectionLogWindow> logPage;
    SshServerProfile profile;
    SshSession* sshSession = nullptr;
    SftpBackend* browseBackend = nullptr;
    SftpBackend* transferBackend = nullptr;
    QList<SshTunnel*> tunnels;
    QList<SshSession*> jumpSessions;
    QString routeText;
    SshShell* shell = nullptr;
    TerminalWidget* terminal = nullptr;
    QString currentPath;
    QString pendingExpand;
    bool openedOnce = false;
    bool terminalWanted = false;
    QLabel* statusLabel = nullptr;
    QLineEdit* pathEdit = nullptr;
    QSplitter* splitter = nullptr;
    QTreeView* treeView = nullptr;
    QTreeView* fileView = nullptr;
    QStandardItemModel* treeModel = nullptr;
    RemoteFileModel* fileModel = nullptr;
    EntrySortProxy* sortProxy = nullptr;
    SshTransferQueue* transferQueue = nullptr;
    SshOpenedFiles* openedFiles = nullptr;
    QToolButton* tunnelButton = nullptr;
    QMenu* tunnelMenu = nullptr;
    QAction* tunnelButtonAction = nullptr; // the button's place in the tool bar
    QAction* reconnectAction = nullptr;
    QAction* disconnectAction = nullptr;
    QAction* eventsAction = nullptr;
    QAction* upAction = nullptr;
    QAction* refreshAction = nullptr;
    QAction* newFolderAction = nullptr;
    QAction* uploadAction = nullptr;
    QAction* downloadAction = nullptr;
    QAction* terminalAction = nullptr;
    // The connection that waits for the first-open step's home folder.
    QMetaObject::Connection homeWait;

    friend class TestSshPanel;
    friend class TestSshPanelFiles;
};
