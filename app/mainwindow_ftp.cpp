// MainWindow: the FTP dock, the separate FTP windows, and the ftp:// form
// of remote addresses. A remote panel is an ordinary FilePanel in remote
// mode; the dock holds one, and further connections open in separate
// windows while the dock's connection is in use.
#include "app/mainwindow.h"

#include "panel/filepanel.h"
#include "remote/connectiondialog.h"
#include "remote/connectionmanager.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>

namespace {

// Pixel sizes and a delay used below: the dock's minimum height, the extra height asked of
// growForRemoteDock before the dock first shows, the height the dock is resized to once shown, the
// wait before that resize, and the minimum width, height and cascade step of the separate windows.
constexpr int kDockMinHeight = 220;
constexpr int kDockRoom = 292;
constexpr int kDockHeight = 260;
constexpr int kDockSettleMs = 60;
constexpr int kWindowMinWidth = 640;
constexpr int kWindowHeight = 420;
constexpr int kWindowStep = 40;

// A separate window holding one remote panel; closing it runs the close
// callback (which ends the connection) and deletes it.
class RemotePanelWindow : public QWidget {
public:
    // The window has no parent, so it is top-level. It deletes itself when closed, and it is left
    // out of the check that quits the application once the last window closes.
    RemotePanelWindow()
        : QWidget(nullptr)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_QuitOnClose, false);
    }
    // Runs from closeEvent before the close is accepted; openFtpWindow sets it to take the panel
    // out of remote mode. It may be empty, which closeEvent checks.
    std::function<void()> onClose;

protected:
    // Accepting the close lets WA_DeleteOnClose delete the window and its panel child, which in
    // turn fires the destroyed handler that openFtpWindow connects.
    void closeEvent(QCloseEvent* event) override
    {
        if (onClose)
            onClose();
        event->accept();
    }
};

} // namespace

// The dock is built hidden and holds the single dock panel; connectFtp shows it when a connection
// starts.
void MainWindow::buildFtpDock()
{
    m_ftpDock = new QDockWidget(tr("Conexión remota FTP/SFTP"), this);
    m_ftpDock->setObjectName(QStringLiteral("ftpDock"));
    m_ftpDock->setAllowedAreas(Qt::BottomDockWidgetArea);
    m_ftpDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    m_ftpPanel = new FilePanel(m_ftpDock);
    m_ftpPanel->setEmbeddedTreeVisible(true);
    m_ftpDock->setWidget(m_ftpPanel);
    m_ftpDock->setMinimumHeight(kDockMinHeight);
    addDockWidget(Qt::BottomDockWidgetArea, m_ftpDock);
    m_ftpDock->hide();

    // visibilityChanged also fires when the dock is only covered, for example by a tab, or when
    // the window is minimised, so a connection ends only on a real hide where isHidden() is true.
    connect(m_ftpDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible) {
            m_ftpPanel->setFocus();
            onPanelFocused(m_ftpPanel);
            return;
        }
        if (isMinimized() || !m_ftpDock->isHidden())
            return; // only covered or minimised: the connection stays
        // Leaves remote mode, moves focus to the first local panel if the dock's panel had it,
        // then gives the window back its height; restoreAfterRemoteDock does nothing while the SSH
        // dock is still shown.
        m_ftpPanel->exitRemoteMode();
        if (m_active == m_ftpPanel)
            onPanelFocused(m_panels.at(0));
        restoreAfterRemoteDock();
    });
    wireRemotePanel(m_ftpPanel);
}

// A blank profile starts with port 21 and root path "/"; cancelling the dialog connects nothing.
void MainWindow::onConnectFtp()
{
    ConnectionProfile fresh;
    fresh.port = 21;
    fresh.remotePath = QStringLiteral("/");
    ConnectionDialog dialog(this, fresh);
    if (dialog.exec() == QDialog::Accepted)
        connectFtp(dialog.profile());
}

// A dock that is visible but idle is reused, and its title and connection are replaced. Only a
// dock already in use sends the profile to a separate window.
void MainWindow::connectFtp(const ConnectionProfile& profile)
{
    if (m_ftpDock->isVisible() && m_ftpPanel->remoteInUse()) {
        openFtpWindow(profile);
        return;
    }
    m_ftpDock->setWindowTitle(tr("Remoto: %1@%2").arg(profile.username, profile.host));
    // Before the dock first shows, the window grows and the central widget is pinned at its
    // current height, so the new room goes to the dock rather than squeezing the panels. The dock
    // shows on the next event-loop turn, then after kDockSettleMs it is sized and the pin
    // released. The QPointer guard covers rebuildLayout replacing the central widget in between.
    if (m_ftpDock->isHidden()) {
        growForRemoteDock(kDockRoom);
        QWidget* central = centralWidget();
        if (central)
            central->setMinimumHeight(central->height());
        QPointer<QWidget> centralGuard(central);
        QTimer::singleShot(0, this, [this, centralGuard] {
            m_ftpDock->show();
            QTimer::singleShot(kDockSettleMs, this, [this, centralGuard] {
                resizeDocks({m_ftpDock}, {kDockHeight}, Qt::Vertical);
                if (centralGuard)
                    centralGuard->setMinimumHeight(0);
            });
        });
    }
    // The connection starts at once, while the dock's show is still deferred.
    m_ftpPanel->connectRemote(profile);
}

void MainWindow::openFtpWindow(const ConnectionProfile& profile)
{
    auto* window = new RemotePanelWindow;
    window->setWindowTitle(tr("Remoto: %1@%2").arg(profile.username, profile.host));
    window->setWindowIcon(windowIcon());
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new FilePanel(window);
    panel->setEmbeddedTreeVisible(true);
    layout->addWidget(panel);

    // The new panel reads the show-hidden and single-click preferences from QSettings once, at
    // creation; each defaults to off.
    QSettings settings;
    panel->setShowHidden(settings.value(QStringLiteral("prefs/showHidden"), false).toBool());
    panel->setSingleClickOpen(settings.value(QStringLiteral("prefs/singleClick"), false).toBool());

    wireRemotePanel(panel);
    m_remotePanels.append(QPointer<FilePanel>(panel));
    QPointer<FilePanel> guard(panel);
    // The guard covers the panel being destroyed before the window's close runs.
    window->onClose = [guard] {
        if (guard)
            guard->exitRemoteMode();
    };
    // The raw panel pointer is only compared, never dereferenced. The erase also drops any entries
    // whose QPointer has already gone null. If the destroyed panel was active, focus moves to the
    // first local panel.
    connect(panel, &QObject::destroyed, this, [this, panel] {
        m_remotePanels.erase(std::remove_if(m_remotePanels.begin(), m_remotePanels.end(),
                                            [panel](const QPointer<FilePanel>& p) { return !p || p == panel; }),
                             m_remotePanels.end());
        if (m_active == panel) {
            m_active = nullptr;
            onPanelFocused(m_panels.at(0));
        }
    });

    // n already counts the new panel, so the first window sits 40 px right of and below the main
    // window and the second 80 px. The width is three quarters of the main window's width, at
    // least 640: a main window 1000 px wide gives 750, one 800 px wide gives 640.
    const int n = int(m_remotePanels.size());
    window->resize(qMax(kWindowMinWidth, 3 * width() / 4), kWindowHeight);
    window->move(geometry().topLeft() + QPoint(kWindowStep * n, kWindowStep * n));
    window->show();
    window->raise();
    window->activateWindow();
    m_raiseTarget = window;
    panel->connectRemote(profile);
}

// The dock panel and every separate panel report to the same main-window handlers. A single
// conversion request becomes a one-pair list.
void MainWindow::wireRemotePanel(FilePanel* panel)
{
    connect(panel, &FilePanel::focusGained, this, &MainWindow::onPanelFocused);
    connect(panel, &FilePanel::pathChanged, this, [this](const QString& path) { statusBar()->showMessage(path); });
    connect(panel, &FilePanel::fileActivated, this, &MainWindow::onFileActivated);
    connect(panel, &FilePanel::pasteRequested, this, &MainWindow::onPanelPasteRequested);
    connect(panel, &FilePanel::previewRequested, this, &MainWindow::onPreviewRequested);
    connect(panel, &FilePanel::convertRequested, this, [this](const QString& input, const QString& output) {
        runConversions({{input, output}});
    });
}

// The ftp:// form of remote addresses: the connection dialog opens filled
// from a matching saved connection, or from the address alone. A password
// written in the address is never used.
bool MainWindow::openFtpUrl(const QUrl& url)
{
    // A URL with no port gives 21, and an empty path gives "/".
    const QString host = url.host(QUrl::FullyDecoded);
    ConnectionProfile profile;
    profile.host = host;
    profile.port = url.port(21);
    profile.username = url.userName(QUrl::FullyDecoded);
    const QString path = url.path(QUrl::FullyDecoded);
    profile.remotePath = path.isEmpty() ? QStringLiteral("/") : path;
    // Saved SFTP profiles are skipped. The host is compared without case and the port exactly. The
    // user name is compared only when the URL carries one. The first match replaces the whole
    // profile, saved password included. The URL's path overrides the saved path only when it is
    // not empty: a URL path "/pub" on a matching host and port gives the saved profile with
    // remotePath "/pub".
    for (const ConnectionProfile& saved : ConnectionManager::instance()->profiles()) {
        if (saved.useSftp || saved.host.compare(host, Qt::CaseInsensitive) != 0 || saved.port != profile.port)
            continue;
        if (!profile.username.isEmpty() && saved.username != profile.username)
            continue;
        profile = saved;
        if (!path.isEmpty())
            profile.remotePath = path;
        break;
    }
    // Returns false on cancel. true only means connectFtp was called, not that the connection
    // succeeded.
    ConnectionDialog dialog(this, profile);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    connectFtp(dialog.profile());
    return true;
}

// The active panel when it is one of the separate remote panels, otherwise
// the FTP panel.
FilePanel* MainWindow::currentRemotePanel() const
{
    // Null entries are skipped. The dock's panel is returned even when the active panel is a local
    // one or the dock is hidden.
    for (const QPointer<FilePanel>& p : m_remotePanels)
        if (p && p == m_active)
            return p;
    return m_ftpPanel;
}
