/*
 * Draws a volume's used, reserved and free bytes as a tilted pie with a soft shadow, a gloss
 * highlight and percentage labels. setValues stores the three sizes and schedules a repaint.
 * paintEvent takes the ellipse that fits the widget from geometryFor and the angles from slices.
 * It then paints the shadow, the front walls, the top faces, the gloss and the labels in that
 * order, so each layer covers the one before.
 */
#include "diskusage/pie3d.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace DiskUsage {

namespace {

constexpr double kDegrees = 57.29577951308232;
constexpr double kWallStep = 2;    // degrees between wall points
constexpr double kLabelSpan = 18;  // degrees a slice needs for its label
constexpr double kLabelReach = 0.58;

// A point on the top rim at `angle` degrees; `drop` moves it down, so drop = depth gives the
// matching point on the wall's bottom edge. The sine term is subtracted because screen y grows
// downward, which puts 180..360 degrees on the lower, front half.
QPointF rimPoint(const Pie3D::Geometry& g, double angle, double drop = 0)
{
    const double a = angle / kDegrees;
    return QPointF(g.center.x() + g.rx * std::cos(a), g.center.y() - g.ry * std::sin(a) + drop);
}

// The visible wall below the rim from `lo` to `hi` degrees (within 180..360).
QPainterPath wallPiece(const Pie3D::Geometry& g, double lo, double hi)
{
    QPainterPath path(rimPoint(g, lo));
    // Steps of kWallStep can stop short of hi (lo 181, hi 190 ends at 189), so hi is added
    // explicitly. The outline runs along the rim from lo to hi, down the depth, and back along the
    // bottom edge.
    for (double a = lo; a <= hi; a += kWallStep)
        path.lineTo(rimPoint(g, a));
    path.lineTo(rimPoint(g, hi));
    path.lineTo(rimPoint(g, hi, g.depth));
    for (double a = hi; a >= lo; a -= kWallStep)
        path.lineTo(rimPoint(g, a, g.depth));
    path.lineTo(rimPoint(g, lo, g.depth));
    path.closeSubpath();
    return path;
}

} // namespace

Pie3D::Pie3D(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Clic para ver qué ocupa el lugar"));
}

Pie3D::~Pie3D() = default;

QColor Pie3D::usedColor()
{
    return QColor(0x35, 0x84, 0xe4);
}

QColor Pie3D::reservedColor()
{
    return QColor(0x9a, 0x99, 0x96);
}

QColor Pie3D::freeColor()
{
    return QColor(0x2e, 0xc2, 0x7e);
}

void Pie3D::setValues(qint64 used, qint64 free, qint64 total)
{
    // Negative inputs count as 0, and reserved takes the rest. Used 60, free 30 and total 100 give
    // reserved 10; if used plus free exceeds total, reserved is 0.
    m_used = std::max<qint64>(0, used);
    m_free = std::max<qint64>(0, free);
    m_reserved = std::max<qint64>(0, total - m_used - m_free);
    update();
}

Pie3D::Geometry Pie3D::geometryFor(const QSizeF& size)
{
    Geometry g;
    // The radius is capped by both height and width so the pie fits. For 300 x 190, rx =
    // min(180.5, 138) = 138, ry = 66.24, depth is about 21.2 and the centre's y is about 84.4,
    // which centres top and wall together vertically.
    g.rx = std::min(0.95 * size.height(), 0.46 * size.width());
    g.ry = 0.48 * g.rx;
    g.depth = 0.32 * g.ry;
    g.center = QPointF(size.width() / 2, (size.height() - g.depth) / 2);
    return g;
}

QList<Pie3D::Slice> Pie3D::slices() const
{
    // Summed in floating point: three volume sizes cannot overflow it.
    const double total = double(m_used) + double(m_reserved) + double(m_free);
    if (total <= 0)
        return {};
    QList<Slice> out;
    // Slices start at 12 o'clock and each subtracts its span, so they run clockwise. With used and
    // free at half each, used covers -90..90 degrees and free covers -270..-90.
    double start = 90;
    const std::pair<qint64, QColor> parts[] = {{m_used, usedColor()}, {m_reserved, reservedColor()}, {m_free, freeColor()}};
    for (const auto& [value, color] : parts) {
        const double span = double(value) * 360 / total;
        start -= span;
        out.append(Slice{value, color, start, span});
    }
    return out;
}

QSize Pie3D::sizeHint() const
{
    return QSize(300, 190);
}

QSize Pie3D::minimumSizeHint() const
{
    return QSize(200, 130);
}

void Pie3D::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a release inside the widget emits clicked, so pressing and then dragging out does
    // nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Pie3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Geometry g = geometryFor(QSizeF(size()));
    const double cx = g.center.x(), cy = g.center.y(), rx = g.rx, ry = g.ry;

    p.setPen(Qt::NoPen);
    QRadialGradient shadow(QPointF(cx, cy + g.depth + 0.15 * ry), 1.05 * rx);
    shadow.setColorAt(0, QColor(0, 0, 0, 60));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(QPointF(cx, cy + g.depth + 0.12 * ry), 1.02 * rx, 1.02 * ry);

    const QRectF top(cx - rx, cy - ry, 2 * rx, 2 * ry);
    const QList<Slice> parts = slices();
    if (parts.isEmpty()) {
        p.setBrush(palette().brush(QPalette::Mid));
        p.drawEllipse(top);
        return;
    }

    p.setPen(QPen(QColor(255, 255, 255, 90), 0.8, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (const Slice& s : parts) {
        if (s.span <= 0)
            continue;
        // Whole turns are added until a0 is in 0..360, so a1 can reach up to 720. Walls are only
        // drawn where the slice crosses 180..360.
        double a0 = s.start, a1 = s.start + s.span;
        while (a0 < 0) {
            a0 += 360;
            a1 += 360;
        }
        QLinearGradient side(cx - rx, 0, cx + rx, 0);
        side.setColorAt(0, s.color.darker(150));
        side.setColorAt(0.45, s.color.darker(115));
        side.setColorAt(1, s.color.darker(165));
        p.setBrush(side);
        // Only the front half of the rim (180° to 360°) shows its wall.
        for (double offset : {0.0, -360.0}) {
            const double lo = std::max(180.0, a0 + offset), hi = std::min(360.0, a1 + offset);
            if (lo < hi)
                p.drawPath(wallPiece(g, lo, hi));
        }
    }
    for (const Slice& s : parts) {
        if (s.span <= 0)
            continue;
        QPainterPath face(QPointF(cx, cy));
        face.arcTo(top, s.start, s.span);
        face.closeSubpath();
        QRadialGradient light(QPointF(cx - 0.3 * rx, cy - 0.5 * ry), 1.3 * rx);
        light.setColorAt(0, s.color.lighter(135));
        light.setColorAt(1, s.color.darker(105));
        p.setBrush(light);
        p.drawPath(face);
    }

    p.setPen(Qt::NoPen);
    QLinearGradient gloss(0, cy - ry, 0, cy);
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawEllipse(QRectF(cx - 0.88 * rx, cy - ry + 2, 1.76 * rx, ry - 2));

    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    const double total = double(m_used) + double(m_reserved) + double(m_free);
    for (const Slice& s : parts) {
        // 18 degrees is 5% of the circle; smaller slices get no label.
        if (s.span < kLabelSpan)
            continue;
        const double mid = (s.start + s.span / 2) / kDegrees;
        const QPointF anchor(cx + kLabelReach * rx * std::cos(mid), cy - kLabelReach * ry * std::sin(mid));
        const QString text = QLocale().toString(double(s.value) * 100 / total, 'f', 1) + QLatin1Char('%');
        const QRectF box(anchor.x() - 40, anchor.y() - 12, 80, 24);
        p.setPen(QColor(0, 0, 0, 110));
        p.drawText(box.translated(1, 1), Qt::AlignCenter, text);
        p.setPen(Qt::white);
        p.drawText(box, Qt::AlignCenter, text);
    }
}

} // namespace DiskUsage
