#include "app/layoutmanager.h"

namespace LayoutManager {

int panelCount(PanelLayoutMode mode)
{
    if (mode == 0)
        return 1;
    if (mode == 1 || mode == 2)
        return 2;
    if ((mode >= 3 && mode <= 6) || mode == 14 || mode == 15)
        return 3;
    return 4;
}

} // namespace LayoutManager
