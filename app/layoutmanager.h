// The twenty panel layouts: how many of the four panels each shows and the
// tree of splitters that holds them.
#pragma once

// A layout as an int 0 to 19; an out-of-range stored value becomes 1.
using PanelLayoutMode = int;

struct LayoutConfig {
    PanelLayoutMode mode = 1;
    int treeMode = 1; // 0 to 2; the tree dock shows only for 1
};

namespace LayoutManager {

constexpr int kModeCount = 20;

// 1 for mode 0; 2 for 1 and 2; 3 for 3 to 6, 14 and 15; 4 for the others.
int panelCount(PanelLayoutMode mode);

} // namespace LayoutManager
