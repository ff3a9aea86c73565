// MainWindow: the places and folder-tree dock. Builds the dock around the
// places sidebar, routes what the user picks there (recent files, the trash,
// a saved SSH server or a folder), lets the active panel supply the folder
// menus, and keeps the dock's width between 150 pixels and half the window.
#include "app/mainwindow.h"

#include "app/placessidebar.h"
#include "base/filetreeview.h"
#include "base/startuppaths.h"
#include "panel/filepanel.h"
#include "ssh/sshserverstore.h"
#include "sshui/sshserverdialog.h"

#include <QDockWidget>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

namespace {
// Lower bound for the dock's width, used both as the dock's minimum width and as the floor in
// fittedTreeDockWidth.
constexpr int kMinDockWidth = 150;
}

// Only the panels already in m_panels when this runs get pathChanged and addToPlacesRequested
// connected to the sidebar; a panel added later is not connected here.
void MainWindow::buildTreeDock()
{
    m_treeDock = new QDockWidget(tr("Árbol"), this);
    m_treeDock->setObjectName(QStringLiteral("treeDock"));
    m_treeDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    m_places = new PlacesSidebar(m_treeDock);
    m_tree = m_places->folderTreeView();
    // Both handlers pass the menu to whichever panel is active when it opens, and show nothing if
    // there is none. A places row passes the sidebar's extra entries and true; a folder-tree row
    // passes no extra entries and false.
    m_places->folderMenuHandler = [this](const QPoint& globalPos, const QString& path,
                                         const QList<QAction*>& extraActions) {
        if (m_active)
            m_active->showFolderMenu(globalPos, path, extraActions, true);
    };
    m_tree->folderMenuHandler = [this](const QPoint& globalPos, const QString& path) {
        if (m_active)
            m_active->showFolderMenu(globalPos, path, {}, false);
    };

    m_treeDock->setWidget(m_places);
    m_treeDock->setMinimumWidth(kMinDockWidth);
    addDockWidget(Qt::LeftDockWidgetArea, m_treeDock);

    // The dock's own toggle action is reused, so the View menu entry, the toolbar button and the
    // dock's visibility stay in step.
    m_treeToggleAction = m_treeDock->toggleViewAction();
    for (const char* name : {"view-sidetree", "view-list-tree", "view-sidebar", "sidebar-show"}) {
        if (QIcon::hasThemeIcon(QLatin1String(name))) {
            m_treeToggleAction->setIcon(QIcon::fromTheme(QLatin1String(name)));
            break;
        }
    }
    m_treeToggleAction->setText(tr("Árbol de di&rectorios"));
    m_treeToggleAction->setCheckable(true);
    // The dock renames its toggle action after its own title whenever the
    // title changes (a language switch); the action keeps its own text.
    connect(m_treeDock, &QWidget::windowTitleChanged, this,
            [this] { m_treeToggleAction->setText(tr("Árbol de di&rectorios")); });
    // When m_viewMenu is unset, the View menu is looked up by its translated title "&Vista". If
    // neither is found, the action goes only to the toolbar, and only if that exists.
    QMenu* viewMenu = m_viewMenu;
    if (!viewMenu) {
        for (QAction* a : menuBar()->actions()) {
            if (a->menu() && a->text() == tr("&Vista")) {
                viewMenu = a->menu();
                break;
            }
        }
    }
    if (viewMenu) {
        viewMenu->addSeparator();
        viewMenu->addAction(m_treeToggleAction);
    }
    if (auto* toolBar = findChild<QToolBar*>(QStringLiteral("mainToolBar"))) {
        toolBar->addSeparator();
        toolBar->addAction(m_treeToggleAction);
    }

    connect(m_places, &PlacesSidebar::directorySelected, this, &MainWindow::onPlaceSelected);
    for (FilePanel* p : m_panels) {
        connect(p, &FilePanel::pathChanged, m_places, &PlacesSidebar::setActivePath);
        connect(p, &FilePanel::addToPlacesRequested, m_places, &PlacesSidebar::addCustomPlace);
    }
}

void MainWindow::onPlaceSelected(const QString& path)
{
    if (path == QLatin1String("recientes://")) {
        if (FilePanel* panel = localTarget())
            panel->showRecentes();
        return;
    }
    if (StartupPaths::isTrash(path)) {
        openTrash();
        return;
    }
    if (path.startsWith(QLatin1String("ssh://"))) {
        SshServerProfile profile = SshServerStore::instance()->find(path.mid(6));
        if (profile.id.isEmpty())
            return;
        // The server is opened only when unlockSecrets returns true.
        if (SshServerDialog::unlockSecrets(profile, this))
            openSshServer(profile);
        return;
    }
    if (FilePanel* panel = localTarget())
        panel->navigateTo(path);
}

// Clamps the remembered width to between 150 and half the window. Window 1000 with 600 remembered
// gives 500, and with 100 remembered gives 150. A window of 301 or less always gives 150, even
// though that is more than half.
int MainWindow::fittedTreeDockWidth(int windowWidth, int remembered)
{
    if (windowWidth <= 2 * kMinDockWidth + 1)
        return kMinDockWidth;
    const int half = windowWidth / 2;
    if (half < remembered)
        return half;
    return remembered > kMinDockWidth ? remembered : kMinDockWidth;
}

void MainWindow::fitTreeDock()
{
    if (!m_treeDock)
        return;
    // The clamped width replaces the remembered one, so shrinking the window lowers the width that
    // later fits start from.
    m_treeDockWidth = fittedTreeDockWidth(width(), m_treeDockWidth);
    resizeDocks({m_treeDock}, {m_treeDockWidth}, Qt::Horizontal);
}
