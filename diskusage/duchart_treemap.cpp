/*
 * Lays a folder tree out as nested boxes: each folder's box is split among its children in
 * proportion to size on disk, with a header band above them for the name. relayout rebuilds
 * m_boxes whenever the root or the widget size changes; painting and hit testing only read that
 * list. Parents are appended before their children, so painting in list order puts children on top
 * and a reverse search finds the deepest box under the cursor.
 */
#include "diskusage/duchart.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace DiskUsage {

namespace {

constexpr int kDeepest = 4;          // box levels below the displayed folder
constexpr double kOuterMargin = 4;   // around the whole layout
constexpr double kSmallestSide = 6;  // a rectangle narrower holds no boxes
constexpr double kSmallestArea = 9;  // square pixels; smaller children end the run
constexpr double kSide = 3;          // a box's margin left, right and bottom
constexpr double kHeader = 18;       // a box's header band with its name
constexpr double kNestedMin = 24;    // inner width and height needed for children
constexpr double kNameMinWidth = 40;
const QColor kDarkText(0x14, 0x14, 0x14);

// The worst aspect ratio of a row of `areas[from, to)` whose sum is `sum`,
// laid along a side of length `side`; areas of 0 or less do not count.
double worstRatio(const QList<double>& areas, int from, int to, double sum, double side)
{
    // A row of total area S along side L is S/L thick and gives box a a length of a·L/S, so its
    // ratio is max(S²/(a·L²), a·L²/S²); 0 means no box counted.
    double worst = 0;
    const double s2 = sum * sum;
    const double l2 = side * side;
    for (int i = from; i < to; ++i) {
        const double a = areas[i];
        if (a <= 0)
            continue;
        worst = std::max(worst, std::max(s2 / (a * l2), a * l2 / s2));
    }
    return worst;
}

} // namespace

// Squarified layout: rows are laid greedily along the shorter side of the space still free, and a
// row grows while the next area does not worsen its worst ratio. Rects come back in input order
// until the space runs out, so fewer rects than areas can return; the rect is filled exactly when
// the areas sum to its area.
QList<QRectF> squarify(const QList<double>& areas, const QRectF& rect)
{
    QList<QRectF> out;
    double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    int i = 0;
    const int n = int(areas.size());
    while (i < n && std::min(w, h) > 0) {
        const double side = std::min(w, h);
        double sum = areas[i];
        int end = i + 1;
        // Equal ratios join the row.
        while (end < n && worstRatio(areas, i, end + 1, sum + areas[end], side) <= worstRatio(areas, i, end, sum, side)) {
            sum += areas[end];
            ++end;
        }
        // A row with no positive area gets empty rects so output indices still match the input.
        if (sum <= 0) {
            for (int k = i; k < end; ++k)
                out.append(QRectF(x, y, 0, 0));
            i = end;
            continue;
        }
        // Example: areas 2500, 1500 and 1000 in 100 by 50: adding 1500 raises the worst ratio from
        // 1 to about 4.3, so 2500 becomes a 50 by 50 column; 1500 then takes 30 by 50 (adding 1000
        // would raise 1.67 to 2.5), and 1000 fills the last 20 by 50.
        const double thickness = sum / side;
        if (w >= h) { // a column at the left
            double yy = y;
            for (int k = i; k < end; ++k) {
                const double len = areas[k] / sum * side;
                out.append(QRectF(x, yy, thickness, len));
                yy += len;
            }
            // Removing the row's thickness can change which side is shorter and so flip the next
            // row's direction.
            x += thickness;
            w -= thickness;
        } else { // a band at the top
            double xx = x;
            for (int k = i; k < end; ++k) {
                const double len = areas[k] / sum * side;
                out.append(QRectF(xx, y, len, thickness));
                xx += len;
            }
            y += thickness;
            h -= thickness;
        }
        i = end;
    }
    return out;
}

TreemapChart::TreemapChart(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setMinimumSize(260, 260);
}

void TreemapChart::setRoot(const Node* root)
{
    m_root = root;
    m_highlighted = nullptr;
    m_hues.clear();
    if (root)
        assignHues(root, m_hues);
    relayout();
    update();
}

void TreemapChart::setHighlighted(const Node* node)
{
    if (node == m_highlighted)
        return;
    m_highlighted = node;
    update();
}

void TreemapChart::relayout()
{
    m_boxes.clear();
    // Boxes are laid inside the widget less kOuterMargin on each side; a root with nothing on disk
    // yields none.
    if (m_root && m_root->sizeOnDisk > 0)
        layoutChildren(m_root, QRectF(kOuterMargin, kOuterMargin, width() - 2 * kOuterMargin, height() - 2 * kOuterMargin), 1);
}

void TreemapChart::layoutChildren(const Node* node, const QRectF& rect, int depth)
{
    if (depth > kDeepest || rect.width() < kSmallestSide || rect.height() < kSmallestSide || node->sizeOnDisk <= 0
        || node->children.empty())
        return;
    const double whole = double(node->sizeOnDisk);
    const double area = rect.width() * rect.height();
    QList<double> areas;
    QList<const Node*> placed;
    qint64 placedSum = 0;
    // Children come largest first, so the first below kSmallestArea ends the list.
    for (const auto& child : node->children) {
        if (child->sizeOnDisk <= 0)
            continue;
        const double a = double(child->sizeOnDisk) / whole * area;
        if (a < kSmallestArea)
            break; // the children that follow are smaller still
        areas.append(a);
        placed.append(child.get());
        placedSum += child->sizeOnDisk;
    }
    if (placed.isEmpty())
        return;
    // Loose files and the children too small to draw keep their room, empty.
    areas.append(double(node->sizeOnDisk - placedSum) / whole * area);
    // The remainder gets the last rect, which no box takes; e.g. a 100 MB folder with 60 MB in
    // drawn children leaves 40% of its rect blank.
    const QList<QRectF> rects = squarify(areas, rect);
    // Also bounded by rects.size(), since squarify can return fewer rects than areas.
    for (int i = 0; i < placed.size() && i < rects.size(); ++i) {
        m_boxes.append(Box{rects[i], placed[i], depth});
        // Children go below the kHeader band and kSide in from the other edges, only when more
        // than kNestedMin is left both ways.
        const QRectF inner = rects[i].adjusted(kSide, kHeader, -kSide, -kSide);
        if (inner.width() > kNestedMin && inner.height() > kNestedMin)
            layoutChildren(placed[i], inner, depth + 1);
    }
}

const Node* TreemapChart::nodeAt(const QPoint& point) const
{
    // Searches from the end, so a child box wins over the parent box that contains it.
    for (auto it = m_boxes.crbegin(); it != m_boxes.crend(); ++it) {
        if (it->rect.contains(QPointF(point)))
            return it->node;
    }
    return nullptr;
}

QSize TreemapChart::sizeHint() const
{
    return QSize(480, 480);
}

void TreemapChart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A click on any box, header included, activates its folder; the margin or the blank top-level
    // remainder asks for the parent.
    if (const Node* node = nodeAt(event->position().toPoint()))
        emit activated(node);
    else
        emit upRequested();
}

void TreemapChart::mouseMoveEvent(QMouseEvent* event)
{
    const Node* node = nodeAt(event->position().toPoint());
    if (node != m_highlighted) {
        m_highlighted = node;
        update();
        emit hovered(node);
    }
    setCursor(node ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // An empty text hides the tooltip when the cursor is over no box.
    QToolTip::showText(event->globalPosition().toPoint(), node ? tooltipFor(node, m_root) : QString(), this);
}

void TreemapChart::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (m_highlighted) {
        m_highlighted = nullptr;
        update();
        emit hovered(nullptr);
    }
}

void TreemapChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());
    const QFontMetrics fm = fontMetrics();
    const QPen border(palette().color(QPalette::Base), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    for (const Box& box : std::as_const(m_boxes)) {
        const QColor fill = colorFor(hueOf(m_hues, box.node), box.depth, box.node == m_highlighted);
        p.setPen(border);
        p.setBrush(fill);
        // The half-pixel inset keeps the 1 px base-coloured outline, which separates neighbours,
        // inside the box.
        p.drawRoundedRect(box.rect.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        // The name needs more than kNameMinWidth and a text line plus 4 px; it is elided to the
        // width less the 4 px insets, in dark text on light fills.
        if (box.rect.width() > kNameMinWidth && box.rect.height() > fm.height() + 4) {
            p.setPen(fill.lightnessF() > 0.6 ? kDarkText : QColor(Qt::white));
            p.drawText(box.rect.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop,
                       fm.elidedText(box.node->name, Qt::ElideRight, int(box.rect.width()) - 8));
        }
    }
}

void TreemapChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Box positions depend on the widget size, so the layout is rebuilt before the next paint.
    relayout();
}

void TreemapChart::contextMenuEvent(QContextMenuEvent* event)
{
    const Node* node = nodeAt(event->pos());
    // Outside every box the menu is for the displayed folder.
    emit contextMenuFor(node ? node : m_root, event->globalPos());
}

} // namespace DiskUsage
