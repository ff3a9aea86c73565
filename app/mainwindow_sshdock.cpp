// MainWindow: the SSH dock. Saved servers open as SSH panels in the tabs of
// the "Servidores SSH" dock or in windows of their own; the places sidebar
// lists the saved servers; ssh:// and sftp:// addresses open here.
#include "app/mainwindow.h"

#include "sshui/sshserverdialog.h"

#include "app/placessidebar.h"
#include "ssh/sshserverstore.h"
#include "sshui/sshpanel.h"

#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Passed to growForRemoteDock before a hidden dock is shown for a new panel.
constexpr int kDockRoom = 352;
// Height given to the dock by resizeDocks once it is visible.
constexpr int kDockHeight = 320;
// Milliseconds between showing the dock and sizing it and releasing the central widget's minimum
// height.
constexpr int kDockResizeDelayMs = 60;
// How long, in milliseconds, a panel's status text stays in the status bar.
constexpr int kStatusMs = 8000;
// A detached window is at least 700 by 420, or the tab widget's size where that is larger.
constexpr int kDetachedMinWidth = 700;
constexpr int kDetachedMinHeight = 420;
// A detached window opens this many pixels right of and below the main window's top-left corner.
constexpr int kDetachedOffset = 60;

// The theme's network-server icon, or the window icon of `fallback` when the theme has none.
QIcon serverIcon(const QWidget* fallback)
{
    return QIcon::fromTheme(QStringLiteral("network-server"), fallback->windowIcon());
}

// Gives user@host:port, for example "u@h:2222". It is used as the tab tooltip and in the question
// before connecting to an unsaved server.
QString tipFor(const SshServerProfile& p)
{
    return QStringLiteral("%1@%2:%3").arg(p.user, p.host).arg(p.port);
}

// Asks through the window's question hook when a test set one.
QAbstractButton* askBox(QMessageBox& box)
{
    // With a hook set, the box is handed to it and never shown.
    if (MainWindow::questionHook())
        return MainWindow::questionHook()(&box);
    box.exec();
    return box.clickedButton();
}

} // namespace

// The dock starts hidden in the bottom area. Closing a tab deletes its panel, and closing the last
// one hides the dock.
void MainWindow::buildSshDock()
{
    m_sshDock = new QDockWidget(tr("Servidores SSH"), this);
    m_sshDock->setObjectName(QStringLiteral("sshDock"));
    m_sshDock->setAllowedAreas(Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    m_sshDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    m_sshDock->setMinimumHeight(260);
    m_sshTabs = new QTabWidget(m_sshDock);
    m_sshTabs->setTabsClosable(true);
    m_sshTabs->setMovable(true);
    m_sshTabs->setDocumentMode(true);
    m_sshTabs->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    m_sshDock->setWidget(m_sshTabs);
    addDockWidget(Qt::BottomDockWidgetArea, m_sshDock);
    m_sshDock->hide();

    // The tab is removed before its widget is deleted, so the tab widget never refers to a
    // destroyed panel.
    connect(m_sshTabs, &QTabWidget::tabCloseRequested, this, [this](int index) {
        QWidget* panel = m_sshTabs->widget(index);
        m_sshTabs->removeTab(index);
        delete panel;
        if (m_sshTabs->count() == 0)
            m_sshDock->hide();
    });
    // Right-clicking outside any tab gives no menu. The tab index is taken when the menu opens.
    connect(m_sshTabs->tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const int index = m_sshTabs->tabBar()->tabAt(p);
        if (index < 0)
            return;
        QMenu menu(this);
        menu.addAction(QIcon::fromTheme(QStringLiteral("window-new")), tr("Abrir en ventana aparte"), this,
                       [this, index] { detachSshTab(index); });
        menu.exec(m_sshTabs->tabBar()->mapToGlobal(p));
    });
    // Only a real hide empties the dock: every tab's panel is deleted and restoreAfterRemoteDock
    // runs. A visibility loss from minimizing, or one where the dock is not itself hidden, leaves
    // the tabs alone.
    connect(m_sshDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible || isMinimized() || !m_sshDock->isHidden())
            return;
        while (m_sshTabs->count() > 0) {
            QWidget* panel = m_sshTabs->widget(0);
            m_sshTabs->removeTab(0);
            delete panel;
        }
        restoreAfterRemoteDock();
    });
    // Deferred to the event loop, so the places list is filled after this returns. From then on,
    // each change in the server store refills it.
    QTimer::singleShot(0, this, [this] {
        connect(SshServerStore::instance(), &SshServerStore::changed, this, &MainWindow::refreshSshPlaces);
        refreshSshPlaces();
    });
}

// A profile with an id is first looked for among the dock's tabs, then among the detached windows.
// The first panel found is brought forward and reconnected if it is disconnected. A profile with
// an empty id always gets a new tab.
void MainWindow::openSshServer(const SshServerProfile& profile)
{
    if (!profile.id.isEmpty()) {
        SshPanel* found = nullptr;
        for (int i = 0; i < m_sshTabs->count() && !found; ++i) {
            auto* panel = qobject_cast<SshPanel*>(m_sshTabs->widget(i));
            if (panel && panel->profileId() == profile.id) {
                m_sshTabs->setCurrentIndex(i);
                m_sshDock->show();
                found = panel;
            }
        }
        // Windows are skipped once a tab matched. The raised window is kept in m_raiseTarget so
        // that openRequest brings it forward once.
        for (const QPointer<QWidget>& w : std::as_const(m_sshWindows)) {
            auto* panel = qobject_cast<SshPanel*>(w.data());
            if (found || !panel || panel->profileId() != profile.id)
                continue;
            QWidget* window = panel->window();
            if (window->isMinimized())
                window->showNormal();
            window->raise();
            window->activateWindow();
            m_raiseTarget = window;
            found = panel;
        }
        if (found) {
            if (!found->isConnected())
                found->connectToServer();
            return;
        }
    }

    // Tab titles are updated through indexOf because movable tabs can change index after the
    // connection is made.
    auto* panel = new SshPanel(profile, m_sshTabs);
    const int index = m_sshTabs->addTab(panel, serverIcon(this), panel->title());
    m_sshTabs->setTabToolTip(index, tipFor(profile));
    m_sshTabs->setCurrentIndex(index);
    connect(panel, &SshPanel::titleChanged, this, [this, panel](const QString& title) {
        const int i = m_sshTabs->indexOf(panel);
        if (i >= 0)
            m_sshTabs->setTabText(i, title);
    });
    connect(panel, &SshPanel::previewRequested, this, &MainWindow::onPreviewRequested);
    connect(panel, &SshPanel::statusChanged, this,
            [this](const QString& status) { statusBar()->showMessage(status, kStatusMs); });

    // The window grows, and the central widget is pinned at its present height so the appearing
    // dock takes new room instead of squeezing the panels. The dock is shown on the next turn of
    // the event loop, then sized after a short delay, and the pin is released.
    if (!m_sshDock->isVisible()) {
        growForRemoteDock(kDockRoom);
        QWidget* central = centralWidget();
        if (central)
            central->setMinimumHeight(central->height());
        QTimer::singleShot(0, this, [this] {
            m_sshDock->show();
            QTimer::singleShot(kDockResizeDelayMs, this, [this] {
                resizeDocks({m_sshDock}, {kDockHeight}, Qt::Vertical);
                if (QWidget* c = centralWidget())
                    c->setMinimumHeight(0);
            });
        });
    }
    // Connecting starts at once, even while the dock is only scheduled to appear.
    panel->connectToServer();
}

void MainWindow::detachSshTab(int index)
{
    auto* panel = qobject_cast<SshPanel*>(m_sshTabs->widget(index));
    if (!panel)
        return;
    // The size is measured while the panel is still in the tab widget. For example, tabs of 600 by
    // 500 give a window of 700 by 500.
    const QSize size(std::max(kDetachedMinWidth, m_sshTabs->width()),
                     std::max(kDetachedMinHeight, m_sshTabs->height()));
    // removeTab does not delete the panel; it is reparented into the new window below.
    m_sshTabs->removeTab(index);

    // Top-level, deleted on close (the panel with it), never keeping the
    // program running.
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setWindowTitle(panel->title());
    window->setWindowIcon(serverIcon(this));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    panel->setParent(window);
    layout->addWidget(panel);
    panel->show();
    connect(panel, &SshPanel::titleChanged, window, &QWidget::setWindowTitle);
    // The main window does not outlive the windows it made.
    connect(this, &QObject::destroyed, window, &QObject::deleteLater);

    // The list holds the panel rather than its window, because openSshServer matches panels by
    // profile id. The entry goes, along with any null ones, when the panel is destroyed.
    m_sshWindows.append(panel);
    connect(panel, &QObject::destroyed, this, [this](QObject* gone) {
        m_sshWindows.removeIf([gone](const QPointer<QWidget>& w) { return !w || w.data() == gone; });
    });

    window->resize(size);
    window->move(geometry().topLeft() + QPoint(kDetachedOffset, kDetachedOffset));
    window->show();
    window->raise();
    window->activateWindow();
    // Hiding the dock after the last tab leaves runs the visibilityChanged handler above, which
    // has no tabs left to delete.
    if (m_sshTabs->count() == 0)
        m_sshDock->hide();
}

// The sidebar receives pairs of profile id and display name. Nothing happens when there is no
// places sidebar.
void MainWindow::refreshSshPlaces()
{
    if (!m_places)
        return;
    QList<std::pair<QString, QString>> servers;
    for (const SshServerProfile& p : SshServerStore::instance()->servers())
        servers.append({p.id, p.displayName()});
    m_places->setSshServers(servers);
}

// Stored secrets are decrypted under the master password before a saved
// server opens; false when the user declined or a secret could not be read.
bool MainWindow::unlockSshSecrets(SshServerProfile& profile)
{
    return SshServerDialog::unlockSecrets(profile, this);
}

// An ssh:// or sftp:// address: a saved server on the same host and port
// (and user, when the address names one) is opened with its secrets;
// anything else connects only once the user has confirmed where to.
bool MainWindow::openSshUrl(const QUrl& url)
{
    const QString host = url.host(QUrl::FullyDecoded);
    SshServerProfile profile;
    profile.host = host;
    profile.port = quint16(url.port(22));
    profile.user = url.userName(QUrl::FullyDecoded);
    const QString path = url.path(QUrl::FullyDecoded);
    const bool ownPath = !path.isEmpty() && path != QLatin1String("/");
    if (ownPath)
        profile.startPath = path;

    bool matched = false;
    // The first saved server wins. The host is compared without case and the port exactly, and the
    // user only when the address names one. The saved profile replaces the whole profile, but a
    // path from the address still overrides its start path.
    for (const SshServerProfile& saved : SshServerStore::instance()->servers()) {
        if (saved.host.compare(host, Qt::CaseInsensitive) != 0 || saved.port != profile.port
            || (!profile.user.isEmpty() && saved.user != profile.user))
            continue;
        profile = saved;
        if (ownPath)
            profile.startPath = path;
        matched = true;
        break;
    }
    // With no user from the address or a saved server, USER is used, then USERNAME.
    if (profile.user.isEmpty()) {
        profile.user = qEnvironmentVariable("USER");
        if (profile.user.isEmpty())
            profile.user = qEnvironmentVariable("USERNAME");
    }
    if (matched) {
        if (!unlockSshSecrets(profile))
            return false;
    } else {
        // Cancel is both the default and the escape button, so Enter or Esc declines the
        // connection.
        QMessageBox box(QMessageBox::Question, tr("Servidores SSH"),
                        tr("¿Conectar con %1 por SSH?").arg(tipFor(profile)), QMessageBox::NoButton, this);
        QPushButton* yes = box.addButton(tr("Conectar"), QMessageBox::AcceptRole);
        QPushButton* no = box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
        box.setDefaultButton(no);
        box.setEscapeButton(no);
        if (askBox(box) != yes)
            return false;
    }
    openSshServer(profile);
    return true;
}

// Only an accepted dialog opens its profile; openSshServer then reuses a tab or window already
// showing that server.
void MainWindow::onSshServers()
{
    SshServerDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    openSshServer(dialog.profile());
}
