/*
 * Draws a folder tree as concentric rings around a centre disc: each ring holds one level below
 * the displayed folder, and each child's sector spans its parent's angle in proportion to its size
 * on disk. forEachSegment is the single walk that painting, hit testing and callout placement all
 * share, so the mouse finds a sector exactly where it is drawn. setRoot assigns hues once per
 * tree. Mouse movement keeps m_highlighted in step with the sector under the cursor, which
 * brightens that sector and picks whose children get callouts.
 */
#include "diskusage/duchart.h"

#include "base/sizeformat.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace DiskUsage {

namespace {

constexpr int kRings = 5;
// Relative widths of rings 1 to 5; they add up to kRingSum.
constexpr std::array<double, kRings> kRingFactor{1.0, 0.8, 0.64, 0.5, 0.4};
// Sum of kRingFactor (1 + 0.8 + 0.64 + 0.5 + 0.4); the ring functions divide the band between the
// disc and R by it, so ring 5 ends exactly at R.
constexpr double kRingSum = 3.34;
constexpr double kInnerShare = 0.22;   // centre disc radius, share of R
constexpr double kMargin = 14;         // between R and the widget's shorter half
constexpr double kSmallestR = 40;
constexpr double kSmallestSpan = 0.5;  // degrees; thinner sectors end their sibling run
constexpr double kLabelSpan = 3;       // degrees a sector needs for a callout
constexpr int kMaxLabels = 10;
constexpr double kLabelReach = 0.92;   // callout reference point, share of R
// Multiplying by it turns radians into degrees; dividing turns degrees into radians.
constexpr double kDegrees = 57.29577951308232;
const QColor kLeaderColor(0x1e, 0x1e, 0x1e);
const QColor kLabelBack(40, 40, 40, 235);

struct Segment {
    const Node* node;
    int depth; // 1 to 5
    double start; // degrees, clockwise on screen from 3 o'clock
    // A child's span is its share of its parent's size on disk times the parent's span.
    double span;
};

// Visits the sectors below `node` depth first (a sector, everything inside
// it, then its next sibling); `visit` returns false to stop the whole walk.
template <typename Visit>
bool forEachSegment(const Node* node, int depth, double start, double span, Visit&& visit)
{
    // Stops past the fifth ring, at a null, empty or childless folder; returning true lets the
    // caller continue with the next sibling.
    if (depth > kRings || !node || node->sizeOnDisk < 1 || node->children.empty())
        return true;
    const double whole = double(node->sizeOnDisk);
    for (const auto& child : node->children) {
        // Example: a 400 MB parent spanning 90 degrees gives a 100 MB child 22.5 degrees, starting
        // where the previous sibling ended.
        const double childSpan = double(child->sizeOnDisk) / whole * span;
        if (childSpan < kSmallestSpan)
            break; // the siblings that follow are smaller still
        if (!visit(Segment{child.get(), depth, start, childSpan}))
            return false;
        // Children start at their parent's angle one ring further out, so each ring stays inside
        // its parent's arc.
        if (!forEachSegment(child.get(), depth + 1, start, childSpan, visit))
            return false;
        start += childSpan;
    }
    return true;
}

double distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The outer arc runs clockwise on screen, then the inner arc returns; Qt measures arcs
// counterclockwise, hence the negated angles.
QPainterPath sectorPath(const QPointF& c, double inner, double outer, double start, double span)
{
    const QRectF out(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
    const QRectF in(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner);
    QPainterPath path;
    path.arcMoveTo(out, -start);
    path.arcTo(out, -start, -span);
    path.arcTo(in, -(start + span), span);
    path.closeSubpath();
    return path;
}

} // namespace

SunburstChart::SunburstChart(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setMinimumSize(260, 260);
}

void SunburstChart::setRoot(const Node* root)
{
    m_root = root;
    // The old highlight may point into the previous tree.
    m_highlighted = nullptr;
    m_hues.clear();
    if (root)
        assignHues(root, m_hues);
    update();
}

void SunburstChart::setHighlighted(const Node* node)
{
    if (node == m_highlighted)
        return;
    m_highlighted = node;
    update();
}

SunburstChart::Geometry SunburstChart::ringGeometry() const
{
    Geometry g;
    g.center = QPointF(width() / 2.0, height() / 2.0);
    // R is half the shorter side less the margin, at least kSmallestR; e.g. 480 by 320 gives 146
    // and a centre disc of about 32.1.
    g.outerRadius = std::max(std::min(width(), height()) / 2.0 - kMargin, kSmallestR);
    g.innerRadius = kInnerShare * g.outerRadius;
    return g;
}

double SunburstChart::ringInner(int depth, const Geometry& g) const
{
    // Example: R 200 gives a disc of 44 and a unit of 156 / 3.34 ≈ 46.7, so ring 1 spans 44 to
    // about 90.7 and ring 2 about 37.4 beyond that.
    const double unit = (g.outerRadius - g.innerRadius) / kRingSum;
    double sum = 0;
    for (int i = 0; i < depth - 1 && i < kRings; ++i)
        sum += kRingFactor[std::size_t(i)];
    return g.innerRadius + unit * sum;
}

double SunburstChart::ringOuter(int depth, const Geometry& g) const
{
    const double unit = (g.outerRadius - g.innerRadius) / kRingSum;
    // Depth is clamped to 1 to 5 before indexing, so any depth reads a valid factor.
    return ringInner(depth, g) + unit * kRingFactor[std::size_t(std::clamp(depth, 1, kRings) - 1)];
}

const Node* SunburstChart::nodeAt(const QPoint& point) const
{
    if (!m_root)
        return nullptr;
    const Geometry g = ringGeometry();
    const double d = distance(g.center, QPointF(point));
    // The centre disc and the space beyond R hit no sector; the mouse handlers treat the disc
    // themselves.
    if (d < g.innerRadius || d > g.outerRadius)
        return nullptr;
    // With screen y pointing down, atan2 gives clockwise angles like Segment.start; negative ones
    // are shifted into 0 to 360.
    double angle = std::atan2(point.y() - g.center.y(), point.x() - g.center.x()) * kDegrees;
    if (angle < 0)
        angle += 360;
    const Node* found = nullptr;
    // Repeats the painting walk and stops at the first sector whose ring band and angle range both
    // hold the point.
    forEachSegment(m_root, 1, 0, 360, [&](const Segment& s) {
        if (ringInner(s.depth, g) <= d && d < ringOuter(s.depth, g) && s.start <= angle && angle < s.start + s.span) {
            found = s.node;
            return false;
        }
        return true;
    });
    return found;
}

QList<SunburstChart::Label> SunburstChart::labels() const
{
    if (!m_root)
        return {};
    const Geometry g = ringGeometry();
    // Without a hover, the root's first child, the largest since children are sorted by size, is
    // the focus.
    const Node* focus = m_highlighted ? m_highlighted
                                      : (m_root->children.empty() ? nullptr : m_root->children.front().get());
    QList<Segment> candidates;
    std::optional<Segment> focusSegment;
    forEachSegment(m_root, 1, 0, 360, [&](const Segment& s) {
        if (s.node == focus)
            focusSegment = s;
        // Only drawn direct children of the focus at least kLabelSpan wide become candidates.
        if (focus && s.node->parent == focus && s.span >= kLabelSpan)
            candidates.append(s);
        return true;
    });
    // A focus without such children labels itself, if it is drawn.
    if (candidates.isEmpty() && focusSegment)
        candidates.append(*focusSegment);
    // Widest first, so the kMaxLabels cap drops the narrowest; equal spans keep walk order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Segment& a, const Segment& b) { return a.span > b.span; });
    if (candidates.size() > kMaxLabels)
        candidates.resize(kMaxLabels);

    const QFontMetrics fm = fontMetrics();
    QList<Label> left, right;
    for (const Segment& s : std::as_const(candidates)) {
        const double a = (s.start + s.span / 2) / kDegrees;
        // The anchor sits mid-ring at the sector's mid-angle.
        const double rm = (ringInner(s.depth, g) + ringOuter(s.depth, g)) / 2;
        Label label;
        label.node = s.node;
        label.anchor = g.center + QPointF(rm * std::cos(a), rm * std::sin(a));
        label.text = s.node->name;
        const double w = fm.horizontalAdvance(label.text) + 20;
        const double h = fm.height() + 12;
        // Sectors on the right half (cos ≥ 0) go to the right column. Each box is centred
        // vertically on the point at kLabelReach of R, placed 8 px outside it and kept 4 px inside
        // the widget.
        label.right = std::cos(a) >= 0;
        const double px = g.center.x() + kLabelReach * g.outerRadius * std::cos(a);
        const double top = g.center.y() + kLabelReach * g.outerRadius * std::sin(a) - h / 2;
        const double x = label.right ? std::min(width() - w - 4, px + 8) : std::max(px - 8 - w, 4.0);
        label.rect = QRectF(x, top, w, h);
        (label.right ? right : left).append(label);
    }
    // Keep each column free of overlaps: push down from the top, then up
    // from the bottom.
    const auto settle = [this](QList<Label>& column) {
        std::stable_sort(column.begin(), column.end(),
                         [](const Label& a, const Label& b) { return a.rect.top() < b.rect.top(); });
        // The downward pass starts 2 px from the top and leaves 3 px gaps; the upward pass then
        // pulls labels past the bottom back in, moving those above up as needed.
        double floor = 2;
        for (Label& l : column) {
            l.rect.moveTop(std::max(l.rect.top(), floor));
            floor = l.rect.bottom() + 3;
        }
        double ceiling = height() - 2;
        for (auto it = column.rbegin(); it != column.rend(); ++it) {
            if (it->rect.bottom() > ceiling)
                it->rect.moveTop(ceiling - it->rect.height());
            ceiling = it->rect.top() - 3;
        }
    };
    settle(left);
    settle(right);
    return left + right;
}

QSize SunburstChart::sizeHint() const
{
    return QSize(480, 480);
}

void SunburstChart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_root)
        return;
    const Geometry g = ringGeometry();
    // A left click in the disc asks for the parent folder; on a sector it activates that folder;
    // elsewhere it does nothing.
    if (distance(g.center, event->position()) < g.innerRadius) {
        emit upRequested();
        return;
    }
    if (const Node* node = nodeAt(event->position().toPoint()))
        emit activated(node);
}

void SunburstChart::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const Node* node = nodeAt(pos);
    // hovered is emitted only when the sector under the cursor changes, including to none.
    if (node != m_highlighted) {
        m_highlighted = node;
        update();
        emit hovered(node);
    }
    setCursor(node ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const QPoint global = event->globalPosition().toPoint();
    const Geometry g = ringGeometry();
    // Over the disc the tooltip gives the displayed folder's total; an empty text hides any
    // tooltip.
    if (m_root && distance(g.center, event->position()) < g.innerRadius)
        QToolTip::showText(global,
                           QCoreApplication::translate("DiskUsage", "%1 ocupado en disco")
                               .arg(SizeFormat::both(m_root->sizeOnDisk)),
                           this);
    else if (node)
        QToolTip::showText(global, tooltipFor(node, m_root), this);
    else
        QToolTip::showText(global, QString(), this);
}

void SunburstChart::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // Clearing the highlight also returns the callouts to the root's largest child.
    if (m_highlighted) {
        m_highlighted = nullptr;
        update();
        emit hovered(nullptr);
    }
}

void SunburstChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());
    if (!m_root)
        return;
    const Geometry g = ringGeometry();
    // Outlines in the base colour show as gaps between neighbouring sectors.
    const QPen border(palette().color(QPalette::Base), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    p.setPen(border);
    forEachSegment(m_root, 1, 0, 360, [&](const Segment& s) {
        p.setBrush(colorFor(hueOf(m_hues, s.node), s.depth, s.node == m_highlighted));
        p.drawPath(sectorPath(g.center, ringInner(s.depth, g), ringOuter(s.depth, g), s.start, s.span));
        return true;
    });

    // The centre disc with the displayed folder's total.
    p.setPen(QPen(palette().color(QPalette::Mid), 1.0));
    p.setBrush(palette().base());
    p.drawEllipse(g.center, g.innerRadius - 1, g.innerRadius - 1);
    p.setPen(palette().color(QPalette::Text));
    const QStringList lines = QCoreApplication::translate("DiskUsage", "%1\nocupado en disco")
                                  .arg(SizeFormat::binary(m_root->sizeOnDisk))
                                  .split(QLatin1Char('\n'));
    QList<QFont> fonts;
    double total = 0;
    for (const QString& line : lines) {
        QFont f = font();
        // Each line shrinks in half-point steps until it fits 86% of the disc's diameter, but not
        // below 5 points; the heights are summed to centre the block.
        while (f.pointSizeF() > 5 && QFontMetricsF(f).horizontalAdvance(line) > 2 * g.innerRadius * 0.86)
            f.setPointSizeF(f.pointSizeF() - 0.5);
        fonts.append(f);
        total += QFontMetricsF(f).height();
    }
    double y = g.center.y() - total / 2;
    for (int i = 0; i < lines.size(); ++i) {
        p.setFont(fonts[i]);
        const double h = QFontMetricsF(fonts[i]).height();
        p.drawText(QRectF(g.center.x() - g.innerRadius, y, 2 * g.innerRadius, h), Qt::AlignCenter, lines[i]);
        y += h;
    }
    // The callout text must use the widget font that labels() measured with.
    p.setFont(font());

    const QPen leader(kLeaderColor, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // Drawn last, over the rings: a leader from the anchor to the middle of the label's near edge,
    // a dot at the anchor, then the rounded box and white text.
    for (const Label& l : labels()) {
        const QPointF edge(l.right ? l.rect.left() : l.rect.right(), l.rect.top() + l.rect.height() / 2);
        p.setPen(leader);
        p.drawLine(l.anchor, edge);
        p.setBrush(kLeaderColor);
        p.drawEllipse(l.anchor, 2.5, 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(kLabelBack);
        p.drawRoundedRect(l.rect, 8, 8);
        p.setPen(Qt::white);
        p.drawText(l.rect, Qt::AlignCenter, l.text);
    }
}

void SunburstChart::contextMenuEvent(QContextMenuEvent* event)
{
    const Node* node = nodeAt(event->pos());
    // Outside any sector, the centre disc included, the menu is for the displayed folder.
    emit contextMenuFor(node ? node : m_root, event->globalPos());
}

} // namespace DiskUsage
