// MainWindow: panel layouts and splitters, the layout menus and button, and
// the room made for the remote docks at the window's bottom edge.
#include "app/mainwindow.h"

#include "app/layoutpickerwidget.h"
#include "app/splitterstate.h"
#include "panel/filepanel.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>

void MainWindow::rebuildLayout()
{
    // The width is recorded only when the dock is shown and wider than 50 px, so a collapsed or
    // not-yet-laid-out dock does not overwrite the remembered width.
    if (m_treeDock && m_treeDock->isVisible() && isVisible() && m_treeDock->width() > 50)
        m_treeDockWidth = m_treeDock->width();

    // The panels leave the old tree before it is deleted with its splitters.
    for (FilePanel* p : m_panels) {
        p->hide();
        p->setParent(nullptr);
    }
    // The tree dock is shown only for tree mode 1.
    if (m_treeDock)
        m_treeDock->setVisible(m_layout.treeMode == 1);

    QWidget* container = LayoutManager::build(m_layout, m_panels, this);
    m_layoutContainer = container;
    setCentralWidget(container); // the previous container goes later
    container->show(); // now, so that the saved sizes meet a laid-out tree

    // m_panels must hold at least four panels. Those from the layout's count up to index 3 are not
    // placed; a 2-panel mode checks indexes 2 and 3. If the active panel is one of them, focus
    // moves to panel 0.
    const int count = LayoutManager::panelCount(m_layout.mode);
    for (int i = count; i < 4; ++i) {
        if (m_active == m_panels[size_t(i)]) {
            onPanelFocused(m_panels[0]);
            break;
        }
    }

    // The visibility is checked again when the timer fires, since the dock may have been hidden in
    // the 200 ms between.
    if (m_treeDock && m_treeDock->isVisible())
        QTimer::singleShot(200, this, [this] {
            if (m_treeDock && m_treeDock->isVisible())
                fitTreeDock();
        });

    // Sizes go on once the new tree has its geometry; the saved state of a
    // layout is applied to the container that is current by then.
    QTimer::singleShot(0, this, [this] {
        // Each saved splitter state is keyed by layout mode and splitter name. Splitters this
        // layout lacks are skipped.
        if (!m_layoutContainer)
            return;
        QSettings settings;
        for (const QString& name : kSplitterNames) {
            auto* splitter = m_layoutContainer->findChild<QSplitter*>(name);
            if (splitter)
                SplitterState::apply(splitter,
                                     settings.value(SplitterState::key(m_layout.mode, name)).toByteArray());
        }
    });
}

// Replaces the whole configuration, unlike onLayoutChanged, which changes only the mode and also
// refreshes the layout button.
void MainWindow::applyLayout(const LayoutConfig& config)
{
    m_layout = config;
    rebuildLayout();
}

void MainWindow::onLayoutChanged(PanelLayoutMode mode)
{
    m_layout.mode = mode;
    rebuildLayout();
    updateLayoutButton();
}

// The menu is rebuilt on each show, so the picker starts from the current mode.
void MainWindow::fillLayoutMenu(QMenu* menu)
{
    if (!menu)
        return;
    menu->clear();
    auto* action = new QWidgetAction(menu);
    auto* picker = new LayoutPickerWidget(m_layout.mode, menu);
    action->setDefaultWidget(picker);
    menu->addAction(action);
    connect(picker, &LayoutPickerWidget::layoutSelected, this, [this, menu](PanelLayoutMode mode) {
        menu->close();
        // A submenu's parent menus stay open otherwise.
        for (QWidget* w = menu->parentWidget(); w; w = w->parentWidget())
            if (auto* parentMenu = qobject_cast<QMenu*>(w))
                parentMenu->close();
        m_layout.mode = mode;
        rebuildLayout();
        updateLayoutButton();
    });
}

void MainWindow::onLayoutMenuAboutToShow()
{
    fillLayoutMenu(m_layoutButtonMenu);
}

void MainWindow::updateLayoutButton()
{
    if (!m_layoutButton)
        return;
    m_layoutButton->setIcon(LayoutPickerWidget::renderThumb(m_layout.mode, QSize(26, 20), false));
    m_layoutButton->setIconSize(QSize(26, 20));
    m_layoutButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

// The geometry from before any remote dock is saved only while neither dock is shown, so opening a
// second dock keeps the first saving. For example, with the available area ending at y 1079, a 5
// px bottom frame and a 30 px top frame, lowestBottom is 1074 and highestTop is 30. A client area
// from 100 to 899 grown by 292 ends at 1191 with height 1092. That exceeds the 1045 rows
// available, so the bottom is cut to 1144 and then moved up to 1074, making the top 30.
void MainWindow::growForRemoteDock(int extraHeight)
{
    if (isMaximized() || isFullScreen())
        return;
    const bool ftpShown = m_ftpDock && m_ftpDock->isVisible();
    const bool sshShown = m_sshDock && m_sshDock->isVisible();
    if (!ftpShown && !sshShown)
        m_geometryBeforeRemote = geometry();

    QRect r = geometry();
    r.setBottom(r.bottom() + extraHeight);
    QScreen* screen = this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        setGeometry(r);
        return;
    }
    const QRect A = screen->availableGeometry();
    const QRect F = frameGeometry();
    const QRect G = geometry();
    const int lowestBottom = A.bottom() - (F.bottom() - G.bottom());
    const int highestTop = A.top() + (G.top() - F.top());
    if (r.height() - 1 > lowestBottom - highestTop)
        r.setBottom(r.top() + (lowestBottom - highestTop));
    if (r.bottom() > lowestBottom)
        r.moveBottom(lowestBottom);
    if (r.top() < highestTop)
        r.moveTop(highestTop);
    setGeometry(r);
}

void MainWindow::restoreAfterRemoteDock()
{
    // Nothing is restored while either dock is still shown. An inverted rectangle means nothing
    // was saved.
    if ((m_ftpDock && !m_ftpDock->isHidden()) || (m_sshDock && !m_sshDock->isHidden()))
        return;
    if (m_geometryBeforeRemote.right() < m_geometryBeforeRemote.left()
        || m_geometryBeforeRemote.bottom() < m_geometryBeforeRemote.top())
        return;
    const QRect saved = m_geometryBeforeRemote;
    // The saved rectangle is reset to an inverted one, with right -1 < left 0, even when the
    // window is maximised and the restore is skipped.
    m_geometryBeforeRemote = QRect(QPoint(0, 0), QPoint(-1, -1));
    if (isMaximized() || isFullScreen())
        return;
    // Only top and bottom are restored; the current horizontal position and width stay. The
    // restore waits for the next event-loop turn.
    QTimer::singleShot(0, this, [this, saved] {
        QRect g = geometry();
        g.setTop(saved.top());
        g.setBottom(saved.bottom());
        setGeometry(g);
    });
}
