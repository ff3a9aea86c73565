// The twenty panel layouts: how many of the four panels each shows and the
// tree of splitters that holds them. The splitters collapse or restore a
// pane when their handle is double-clicked. GUI thread only.
#pragma once

#include <QSplitter>
#include <QSplitterHandle>
#include <QString>

#include <array>

class FilePanel;

// A layout as an int 0 to 19; an out-of-range stored value becomes 1.
using PanelLayoutMode = int;

struct LayoutConfig {
    PanelLayoutMode mode = 1;
    int treeMode = 1; // 0 to 2; the tree dock shows only for 1
};

// A splitter whose handles collapse the pane before them on double-click.
class CollapsibleSplitter : public QSplitter {
    Q_OBJECT
public:
    explicit CollapsibleSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    QSplitterHandle* createHandle() override;
};

// Double-click collapses the pane before the handle (left or upper) into the
// pane after it, and a second double-click gives back the remembered size.
// The pane after the handle is never collapsed by this gesture.
class CollapsibleHandle : public QSplitterHandle {
    Q_OBJECT
public:
    CollapsibleHandle(Qt::Orientation orientation, QSplitter* parent);

    int rememberedSize() const { return m_remembered; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int m_remembered = 0;
};

namespace LayoutManager {

constexpr int kModeCount = 20;

// 1 for mode 0; 2 for 1 and 2; 3 for 3 to 6, 14 and 15; 4 for 7 to 13 and
// 16 to 19; any other value counts as 1.
int panelCount(PanelLayoutMode mode);

// The mode's name as the user reads it (translation context "LayoutConfig");
// empty outside 0 to 19.
QString modeName(PanelLayoutMode mode);

// Takes every panel out of its parent, then builds a new container (child of
// `parent`, owned by the caller) holding the mode's splitter tree, and shows
// panels 0 to count − 1. Hidden panels are left without a parent until a
// later layout takes them.
QWidget* build(const LayoutConfig& config, const std::array<FilePanel*, 4>& panels, QWidget* parent);

} // namespace LayoutManager
