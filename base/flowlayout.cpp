/*
 * Lays its items out in rows, wrapping when the next item would pass the right edge, and reports
 * the resulting height for a given width. One routine, doLayout, serves both uses: it places items
 * when called from setGeometry and only measures when called from heightForWidth. Gaps come from
 * the constructor's values or, when those are negative, from the parent's style or the parent
 * layout's spacing.
 */
#include "base/flowlayout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget* parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_hSpace(hSpacing)
    , m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    // Deletes every item it still owns; takeAt returns null once the list is empty, which ends the
    // loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

QSize FlowLayout::minimumSize() const
{
    return sizeHint();
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return doLayout(QRect(0, 0, width, 0), true);
}

QSize FlowLayout::sizeHint() const
{
    // An invalid size: the layout states no preferred size, and minimumSize returns the same.
    return QSize(-1, -1);
}

int FlowLayout::horizontalSpacing() const
{
    return m_hSpace >= 0 ? m_hSpace : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    return m_vSpace >= 0 ? m_vSpace : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::doLayout(const QRect& rect, bool testOnly) const
{
    int left = 0, top = 0, right = 0, bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    const int x0 = rect.x() + left;
    // rect.right() is inclusive: an item ending on the area's last column
    // already counts as not fitting.
    const int rightLimit = rect.right() - right;
    int x = x0;
    int y = rect.y() + top;
    int rowHeight = 0;

    for (QLayoutItem* item : m_items) {
        const int spacing = horizontalSpacing();
        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + spacing;
        // Wraps only when the row already holds an item, so an item wider than the area still gets
        // a row of its own. Example: with no margins and width 100, rightLimit is 99. Items are 60
        // wide with spacing 6, so the second starts at 66, ends at 126 > 99, and moves to the next
        // row.
        if (x + hint.width() > rightLimit && rowHeight > 0) {
            x = x0;
            y = y + rowHeight + verticalSpacing();
            nextX = x + hint.width() + spacing;
            rowHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        rowHeight = qMax(rowHeight, hint.height());
    }
    // The height is measured from the area's top and includes both margins.
    return y + rowHeight - rect.y() + bottom;
}

int FlowLayout::smartSpacing(QStyle::PixelMetric metric) const
{
    QObject* parent = this->parent();
    // Returns -1 with no parent, which leaves no gap from the style.
    if (!parent)
        return -1;
    if (parent->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(parent);
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    return static_cast<QLayout*>(parent)->spacing();
}
