/*
 * Builds the widget tree for a panel layout. treeOf maps a mode number to a small description tree
 * of panel indexes and named splitters. buildNode turns that description into nested
 * CollapsibleSplitter widgets with the panels as leaves. build wraps the result in a margin-free
 * container and shows only the panels the mode uses, so panelCount must name exactly as many
 * panels as treeOf puts in that mode's tree. Each CollapsibleSplitter gets CollapsibleHandle
 * handles, whose double-click collapses the pane before the handle and a second double-click
 * restores it.
 */
#include "app/layoutmanager.h"

// Only the QWidget side of FilePanel is used here (parenting, showing); the
// header is needed for the conversion to QWidget*, no panel code is called.
#include "panel/filepanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMouseEvent>

#include <vector>

namespace {

// One node of a layout tree: a panel index, or a named splitter whose
// children are listed in order (left to right, top to bottom).
struct Node {
    // -1 marks a splitter node; a value from 0 to 3 indexes the panels array, and then name,
    // orientation and children are ignored.
    int panel = -1;
    // Becomes the splitter's object name; it only ever points at string literals from treeOf, so
    // nothing owns it.
    const char* name = nullptr;
    Qt::Orientation orientation = Qt::Horizontal;
    std::vector<Node> children;
};

Node P(int index)
{
    Node n;
    n.panel = index;
    return n;
}

Node H(const char* name, std::vector<Node> children)
{
    return Node{-1, name, Qt::Horizontal, std::move(children)};
}

Node V(const char* name, std::vector<Node> children)
{
    return Node{-1, name, Qt::Vertical, std::move(children)};
}

// Every tree's outer splitter is "sp_main", so a name tells a node's role, not the mode. Mode 0
// and any value outside 1 to 19 fall to the single leaf, so even a bad mode builds a layout
// showing panel 0. Example: mode 9 is a vertical sp_main over two horizontal rows, sp_top holding
// panels 0 and 1 and sp_bot holding 2 and 3.
Node treeOf(PanelLayoutMode mode)
{
    switch (mode) {
    case 1: return H("sp_main", {P(0), P(1)});
    case 2: return V("sp_main", {P(0), P(1)});
    case 3: return H("sp_main", {P(0), V("sp_inner", {P(1), P(2)})});
    case 4: return H("sp_main", {V("sp_inner", {P(0), P(1)}), P(2)});
    case 5: return V("sp_main", {P(0), H("sp_inner", {P(1), P(2)})});
    case 6: return V("sp_main", {H("sp_inner", {P(0), P(1)}), P(2)});
    case 7: return H("sp_main", {P(0), P(1), P(2), P(3)});
    case 8: return V("sp_main", {P(0), P(1), P(2), P(3)});
    case 9: return V("sp_main", {H("sp_top", {P(0), P(1)}), H("sp_bot", {P(2), P(3)})});
    case 10: return V("sp_main", {P(0), H("sp_inner", {P(1), P(2), P(3)})});
    case 11: return V("sp_main", {H("sp_inner", {P(0), P(1), P(2)}), P(3)});
    case 12: return H("sp_main", {P(0), V("sp_inner", {P(1), P(2), P(3)})});
    case 13: return H("sp_main", {V("sp_inner", {P(0), P(1), P(2)}), P(3)});
    case 14: return H("sp_main", {P(0), P(1), P(2)});
    case 15: return V("sp_main", {P(0), P(1), P(2)});
    case 16: return H("sp_main", {P(0), P(1), V("sp_inner", {P(2), P(3)})});
    case 17: return H("sp_main", {V("sp_inner", {P(0), P(1)}), P(2), P(3)});
    case 18: return V("sp_main", {H("sp_inner", {P(0), P(1)}), P(2), P(3)});
    case 19: return V("sp_main", {P(0), P(1), H("sp_inner", {P(2), P(3)})});
    default: return P(0);
    }
}

// The 4 px handle width and the stylesheet's 4 px width or height agree, so the drawn handle fills
// the space the splitter reserves.
CollapsibleSplitter* makeSplitter(Qt::Orientation orientation, QWidget* parent)
{
    auto* s = new CollapsibleSplitter(orientation, parent);
    s->setHandleWidth(4);
    s->setStyleSheet(orientation == Qt::Horizontal
                         ? QStringLiteral("QSplitter::handle:horizontal { width: 4px; background: #b0b0b0; }")
                         : QStringLiteral("QSplitter::handle:vertical   { height: 4px; background: #b0b0b0; }"));
    return s;
}

// Inner splitters are built before they are added to their parent.
QWidget* buildNode(const Node& node, const std::array<QWidget*, 4>& panels)
{
    // A leaf returns the existing panel without parenting it; addWidget in the enclosing splitter,
    // or the container layout for mode 0, reparents it.
    if (node.panel >= 0)
        return panels[size_t(node.panel)];
    // Made without a parent; addWidget in the enclosing splitter, or the container's layout at the
    // top, takes ownership.
    CollapsibleSplitter* s = makeSplitter(node.orientation, nullptr);
    s->setObjectName(QString::fromLatin1(node.name));
    for (const Node& child : node.children) {
        s->addWidget(buildNode(child, panels));
        // count() - 1 is the widget just added. No pane can be dragged to zero; only
        // CollapsibleHandle's double-click lifts this for one pane at a time.
        s->setCollapsible(s->count() - 1, false);
    }
    return s;
}

} // namespace

CollapsibleSplitter::CollapsibleSplitter(Qt::Orientation orientation, QWidget* parent)
    : QSplitter(orientation, parent)
{
}

// QSplitter asks createHandle for every handle it makes, so each handle in these splitters is a
// CollapsibleHandle.
QSplitterHandle* CollapsibleSplitter::createHandle()
{
    return new CollapsibleHandle(orientation(), this);
}

CollapsibleHandle::CollapsibleHandle(Qt::Orientation orientation, QSplitter* parent)
    : QSplitterHandle(orientation, parent)
{
}

void CollapsibleHandle::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    QSplitter* s = splitter();
    int k = -1;
    // Handle i sits between widgets i - 1 and i; handle 0 is never shown, so the search starts at
    // 1.
    for (int i = 1; i < s->count(); ++i) {
        if (s->handle(i) == this) {
            k = i;
            break;
        }
    }
    if (k < 0)
        return;
    QList<int> sizes = s->sizes();
    // Example: sizes [300, 500] and a double-click on handle 1 store 300 and give [0, 800]. The
    // next double-click gives [300, 500] back. If nothing was stored, the pane gets half of its
    // neighbour: 800 becomes [400, 400]. The pane is made collapsible before setSizes so a size of
    // zero is accepted, and is locked again only after it has its size back.
    if (sizes[k - 1] > 0) {
        m_remembered = sizes[k - 1];
        sizes[k] += sizes[k - 1];
        sizes[k - 1] = 0;
        s->setCollapsible(k - 1, true);
        s->setSizes(sizes);
    } else {
        int give = m_remembered;
        if (give < 1)
            give = sizes[k] / 2;
        sizes[k] -= give;
        sizes[k - 1] = give;
        m_remembered = 0;
        s->setSizes(sizes);
        s->setCollapsible(k - 1, false);
    }
}

namespace LayoutManager {

// Must match the number of leaves in treeOf for the same mode, because build shows panels 0 to
// count - 1. Example: mode 16 holds panels 0 to 3, so 4.
int panelCount(PanelLayoutMode mode)
{
    if (mode == 1 || mode == 2)
        return 2;
    if ((mode >= 3 && mode <= 6) || mode == 14 || mode == 15)
        return 3;
    if ((mode >= 7 && mode <= 13) || (mode >= 16 && mode <= 19))
        return 4;
    return 1;
}

QString modeName(PanelLayoutMode mode)
{
    // Indexed by mode, so the order must follow the mode numbers 0 to 19. QT_TRANSLATE_NOOP only
    // marks the strings for extraction; the translation happens at lookup.
    static const char* const kNames[kModeCount] = {
        QT_TRANSLATE_NOOP("LayoutConfig", "Un panel"),
        QT_TRANSLATE_NOOP("LayoutConfig", "Dos paneles (horizontal)"),
        QT_TRANSLATE_NOOP("LayoutConfig", "Dos paneles (vertical)"),
        QT_TRANSLATE_NOOP("LayoutConfig", "Tres paneles (derecha)"),
        QT_TRANSLATE_NOOP("LayoutConfig", "Tres paneles (izquierda)"),
        QT_TRANSLATE_NOOP("LayoutConfig", "Tres paneles (arriba)"),
        QT_TRANSLATE_NOOP("LayoutConfig", "Tres paneles (abajo)"),
        QT_TRANSLATE_NOOP("LayoutConfig", "Cuatro paneles (horizontal)"),
        QT_TRANSLATE_NOOP("LayoutConfig", "Cuatro paneles (vertical)"),
        QT_TRANSLATE_NOOP("LayoutConfig", "Cuatro paneles (grilla)"),
        QT_TRANSLATE_NOOP("LayoutConfig", "Cuatro paneles (ancho arriba)"),
        QT_TRANSLATE_NOOP("LayoutConfig", "Cuatro paneles (ancho abajo)"),
        QT_TRANSLATE_NOOP("LayoutConfig", "Cuatro paneles (ancho izquierda)"),
        QT_TRANSLATE_NOOP("LayoutConfig", "Cuatro paneles (ancho derecha)"),
        QT_TRANSLATE_NOOP("LayoutConfig", "Tres paneles (horizontal)"),
        QT_TRANSLATE_NOOP("LayoutConfig", "Tres paneles (vertical)"),
        QT_TRANSLATE_NOOP("LayoutConfig", "Cuatro paneles (dos columnas y derecha partida)"),
        QT_TRANSLATE_NOOP("LayoutConfig", "Cuatro paneles (izquierda partida y dos columnas)"),
        QT_TRANSLATE_NOOP("LayoutConfig", "Cuatro paneles (arriba partido y dos filas)"),
        QT_TRANSLATE_NOOP("LayoutConfig", "Cuatro paneles (dos filas y abajo partido)"),
    };
    if (mode < 0 || mode >= kModeCount)
        return QString();
    return QCoreApplication::translate("LayoutConfig", kNames[mode]);
}

QWidget* build(const LayoutConfig& config, const std::array<FilePanel*, 4>& panels, QWidget* parent)
{
    std::array<QWidget*, 4> widgets{};
    // Every panel, including those the new mode leaves out, is hidden and detached. A shown widget
    // without a parent would appear as a top-level window, and after this the old tree holds no
    // panel.
    for (size_t i = 0; i < panels.size(); ++i) {
        widgets[i] = panels[i];
        widgets[i]->hide();
        widgets[i]->setParent(nullptr);
    }
    auto* container = new QWidget(parent);
    auto* box = new QHBoxLayout(container);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    // The layout reparents the splitter tree, or the lone panel for mode 0, to the container.
    box->addWidget(buildNode(treeOf(config.mode), widgets));
    const int count = panelCount(config.mode);
    // Shown only after being placed in the tree; panels at count and above stay hidden and
    // parentless.
    for (int i = 0; i < count; ++i)
        widgets[size_t(i)]->show();
    return container;
}

} // namespace LayoutManager
