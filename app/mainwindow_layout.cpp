// MainWindow: panel layouts and splitters.
#include "app/mainwindow.h"

#include "panel/filepanel.h"

#include <QSplitter>
#include <QVBoxLayout>

// Places the visible panels in splitters: one alone, two side by side,
// three as one beside a column of two, four in two rows.
void MainWindow::rebuildLayout()
{
    const int n = LayoutManager::panelCount(m_layout.mode);
    for (FilePanel* p : m_panels)
        p->setParent(this);
    auto* container = new QWidget(this);
    auto* box = new QVBoxLayout(container);
    box->setContentsMargins(0, 0, 0, 0);
    auto row = [](Qt::Orientation o, std::initializer_list<QWidget*> widgets) {
        auto* s = new QSplitter(o);
        s->setChildrenCollapsible(true);
        for (QWidget* w : widgets)
            s->addWidget(w);
        return s;
    };
    QWidget* top = nullptr;
    if (n == 1)
        top = m_panels[0];
    else if (n == 2)
        top = row(Qt::Horizontal, {m_panels[0], m_panels[1]});
    else if (n == 3)
        top = row(Qt::Horizontal, {m_panels[0], row(Qt::Vertical, {m_panels[1], m_panels[2]})});
    else
        top = row(Qt::Vertical, {row(Qt::Horizontal, {m_panels[0], m_panels[1]}),
                                 row(Qt::Horizontal, {m_panels[2], m_panels[3]})});
    box->addWidget(top);
    for (int i = 0; i < 4; ++i)
        m_panels[size_t(i)]->setVisible(i < n);
    QWidget* old = m_layoutContainer;
    m_layoutContainer = container;
    setCentralWidget(container); // deletes the old container, never a panel
    Q_UNUSED(old);
    if (m_active && m_active->isHidden())
        onPanelFocused(m_panels[0]);
}

void MainWindow::onLayoutChanged(PanelLayoutMode mode)
{
    if (mode < 0 || mode >= LayoutManager::kModeCount)
        mode = 1;
    m_layout.mode = mode;
    rebuildLayout();
}
