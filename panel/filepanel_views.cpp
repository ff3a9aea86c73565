// FilePanel: the four view modes, zooming through them with Ctrl and the
// wheel, the icon grid, and opening entries with one click or two.
#include "panel/filepanel.h"

#include "base/preferences.h"
#include "panel/dategroupiconview.h"

#include <QAction>
#include <QListView>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeView>

#include <cmath>

namespace {

// Each wheel step changes the icon width by this many pixels, so a 48 px icon zoomed in two steps
// becomes 64 px.
constexpr int kZoomStep = 8;
// Icon size of the list mode and the smallest size zooming keeps; a smaller result drops to the
// details view.
constexpr int kListIconSize = 16;
// Icons mode at this size or smaller becomes list mode, and list mode above it becomes icons mode.
constexpr int kListIconsBoundary = 32;
// Largest icon size; zooming past it in icons mode switches to the date view.
constexpr int kLargestIconSize = 128;
constexpr int kGridTextHeight = 30;
constexpr int kGridTextMargin = 48;
// Added to each grid cell's width; MarkDelegate::sizeHint takes the same 24 px back off to get the
// tile.
constexpr int kGridCellMargin = 24;

} // namespace

void FilePanel::setViewMode(PanelViewMode mode)
{
    viewMode = mode;
    applyViewMode();
}

// The mode numbers used here and in the delegate: 0 details, 1 list, 2 icons, 3 icons grouped by
// date.
void FilePanel::onViewDetails()
{
    viewMode = 0;
    applyViewMode();
}

void FilePanel::onViewList()
{
    viewMode = 1;
    applyViewMode();
}

void FilePanel::onViewIcons()
{
    viewMode = 2;
    applyViewMode();
}

void FilePanel::onViewIconsDate()
{
    viewMode = 3;
    applyViewMode();
}

void FilePanel::keepDragAndDrop()
{
    // Called after every QListView::setViewMode, which in Qt also changes the movement and with it
    // whether dragging is on; this restores dragging and dropping, with move as the default drop.
    listView->setDragEnabled(true);
    listView->setAcceptDrops(true);
    listView->viewport()->setAcceptDrops(true);
    listView->setDragDropMode(QAbstractItemView::DragDrop);
    listView->setDefaultDropAction(Qt::MoveAction);
}

// The icons mode as applyViewMode sets it, at `iconSize`.
void FilePanel::setIconsMode(int iconSize)
{
    listView->setViewMode(QListView::IconMode);
    keepDragAndDrop();
    listView->setIconSize(QSize(iconSize, iconSize));
    listView->setResizeMode(QListView::Adjust);
    listView->setWordWrap(true);
    // fitIconGrid reads the icon size just set and does nothing unless viewMode is already 2, so
    // callers set viewMode before calling this.
    fitIconGrid();
    listView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    listView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Page 1 of the stack is the one list view that both list mode and icons mode reconfigure.
    viewStack->setCurrentIndex(1);
}

void FilePanel::applyViewMode()
{
    // Four independent checkable actions; this keeps exactly one checked.
    detailsAction->setChecked(viewMode == 0);
    listAction->setChecked(viewMode == 1);
    iconsAction->setChecked(viewMode == 2);
    iconsByDateAction->setChecked(viewMode == 3);
    switch (viewMode) {
    case 0:
        viewStack->setCurrentIndex(0);
        break;
    case 1:
        listView->setViewMode(QListView::ListMode);
        keepDragAndDrop();
        listView->setIconSize(QSize(kListIconSize, kListIconSize));
        // An empty size clears the icon grid, so list rows take the delegate's size hints.
        listView->setGridSize(QSize());
        listView->setWordWrap(false);
        listView->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        listView->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
        viewStack->setCurrentIndex(1);
        break;
    case 2:
        // Choosing icons from the menu always starts at the preferred size, not at the last zoom.
        setIconsMode(Preferences::defaultIconSize());
        break;
    case 3:
        // The date view is pointed at the current folder each time it is shown.
        dateView->setPath(currentPath());
        viewStack->setCurrentIndex(2);
        break;
    // An unknown mode unchecks all four actions and leaves the shown page as it was.
    default:
        break;
    }
}

void FilePanel::adjustIconSize(int step)
{
    // From details only zooming in acts: it opens list mode at 16 px.
    if (viewMode == 0) {
        if (step >= 1) {
            viewMode = 1;
            applyViewMode();
        }
        return;
    }
    if (viewMode == 3) {
        if (step >= 0)
            return;
        // Zooming out of the date view returns to icons at the largest size; the actions are set
        // by hand because applyViewMode would reset the size to the preferred one.
        viewMode = 2;
        setIconsMode(kLargestIconSize);
        detailsAction->setChecked(false);
        listAction->setChecked(false);
        iconsAction->setChecked(true);
        iconsByDateAction->setChecked(false);
        return;
    }
    if (viewMode != 1 && viewMode != 2)
        return;
    const int s = listView->iconSize().width();
    const int n = s + kZoomStep * step;
    // Example: list at 16 px, one step out gives 8, below 16, so details is shown and the hidden
    // list view is left at 16 px.
    if (n < kListIconSize) {
        viewMode = 0;
        applyViewMode();
        listView->setIconSize(QSize(kListIconSize, kListIconSize));
        return;
    }
    // Example: icons at 128 px, one step in gives 136, so the date view takes over.
    if (viewMode == 2 && n > kLargestIconSize) {
        viewMode = 3;
        applyViewMode();
        return;
    }
    // A large step from list mode is capped, for example 24 + 8 × 20 = 184 becomes 128 and then
    // switches to icons below.
    const int size = qMin(n, kLargestIconSize);
    listView->setIconSize(QSize(size, size));
    const int before = viewMode;
    if (viewMode == 2) {
        fitIconGrid();
        // Example: icons at 40 px, one step out gives 32, so list mode takes over and keeps the 32
        // px icons.
        if (n <= kListIconsBoundary) {
            viewMode = 1;
            listView->setViewMode(QListView::ListMode);
            keepDragAndDrop();
            listView->setGridSize(QSize());
            listView->setWordWrap(false);
        }
    } else if (n > kListIconsBoundary) {
        viewMode = 2;
        listView->setViewMode(QListView::IconMode);
        keepDragAndDrop();
        listView->setWordWrap(true);
        fitIconGrid();
    }
    // The actions are re-checked only when this method itself changed the mode.
    if (viewMode != before) {
        detailsAction->setChecked(viewMode == 0);
        listAction->setChecked(viewMode == 1);
        iconsAction->setChecked(viewMode == 2);
        iconsByDateAction->setChecked(viewMode == 3);
    }
}

void FilePanel::fitIconGrid()
{
    if (viewMode != 2)
        return;
    const int s = listView->iconSize().width();
    const QFontMetrics fm(listView->font());
    const int ls = fm.lineSpacing();
    const int cw = fm.averageCharWidth();
    // Cell height fits the icon, two text lines and 30 px more.
    const int h = s + 2 * ls + kGridTextHeight;
    int k;
    switch (s) {
    case 16: k = 0; break;
    case 22: k = 1; break;
    case 32: k = 2; break;
    case 48: k = 3; break;
    // Sizes between the listed ones use integer division, so 40 gives (40 − 64) / 16 + 4 = 3 and
    // 128 gives 8.
    default: k = (s - 64) / 16 + 4; break;
    }
    const double a = std::exp(k / 13.0);
    // Example: average character width 9 and s = 64 give k = 4 and a ≈ 1.360, so max(87 + 48, 64 +
    // 5) + 24 = 159.
    const int w = qMax(int(cw / 9.0 * 64.0 * a) + kGridTextMargin, s + int(a * 4.0)) + kGridCellMargin;
    // The scrollbar's width is always subtracted, so the column count does not change when the
    // scrollbar appears.
    const int available = listView->width() - 2 * listView->frameWidth()
        - listView->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, listView);
    const int cols = qMax(1, available / w);
    // Spare width is spread over the columns: 700 px available at w = 159 gives 4 columns of 175
    // px. When less than w is available, a single column w wide is used.
    const int gw = qMax(available / cols, w);
    const QSize grid(gw, h);
    // Setting only on change avoids laying out all items again.
    if (listView->gridSize() != grid)
        listView->setGridSize(grid);
}

void FilePanel::setSingleClickOpen(bool on)
{
    // Returning early here avoids disconnecting and reconnecting the same slots again.
    if (singleClickOpen == on)
        return;
    singleClickOpen = on;
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(detailsView), static_cast<QAbstractItemView*>(listView)}) {
        if (on) {
            // UniqueConnection keeps repeated toggles from connecting onClicked twice.
            connect(view, &QAbstractItemView::clicked, this, &FilePanel::onItemClicked, Qt::UniqueConnection);
            disconnect(view, &QAbstractItemView::doubleClicked, this, &FilePanel::onItemActivated);
        } else {
            disconnect(view, &QAbstractItemView::clicked, this, &FilePanel::onItemClicked);
            connect(view, &QAbstractItemView::doubleClicked, this, &FilePanel::onItemActivated, Qt::UniqueConnection);
        }
    }
    // The date view keeps its own click handling and is told separately.
    dateView->setSingleClickOpen(on);
}
