/*
 * Shows used, reserved and free space as one horizontal bar in the pie's colours. Each piece with
 * room gets a percentage, and a tooltip names the piece under the mouse. apportion splits whole
 * pixels and whole percents among the three values so each set sums exactly to its total. Painting
 * and the tooltip both call segments with width() - 1, so hover hits match the painted pieces.
 */
#include "diskusage/usagebar.h"

#include "base/sizeformat.h"
#include "diskusage/pie3d.h"

#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace DiskUsage {

namespace {

const QColor kDarkLabel(0x1e, 0x1e, 0x1e);
constexpr int kFreeIndex = 2;

} // namespace

// Largest-remainder split: each share starts as its exact share truncated, and the units still
// left go one at a time to the largest fractions, ties to the earlier value. For {1, 1, 1} over
// 100, each gets 33 and the one unit left goes to used, giving 34, 33, 33.
std::array<int, 3> apportion(const std::array<qint64, 3>& values, int total)
{
    std::array<int, 3> shares{0, 0, 0};
    // Extended precision: the exact products and their sum keep 64 bits.
    long double sum = 0;
    for (qint64 v : values)
        sum += static_cast<long double>(v);
    if (sum <= 0 || total <= 0)
        return shares;
    std::array<long double, 3> remainders{};
    int given = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        // The product is taken in 128 bits because a byte count times the total can exceed qint64.
        const __int128 product = static_cast<__int128>(values[i]) * total;
        const long double exact = static_cast<long double>(product) / sum;
        const long double whole = exact < 0 ? -std::floor(-exact) : std::floor(exact);
        shares[i] = static_cast<int>(whole);
        remainders[i] = exact - whole;
        given += shares[i];
    }
    std::array<std::size_t, 3> order{0, 1, 2};
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    // For non-negative values each fraction is below 1, so at most two units remain here.
    for (int k = 0; k < total - given; ++k)
        ++shares[order[std::size_t(k % 3)]];
    return shares;
}

UsageBar::UsageBar(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

UsageBar::~UsageBar() = default;

void UsageBar::setValues(qint64 used, qint64 free, qint64 total)
{
    m_used = std::max<qint64>(0, used);
    m_free = std::max<qint64>(0, free);
    m_reserved = std::max<qint64>(0, total - m_used - m_free);
    update();
}

QList<UsageBar::Segment> UsageBar::segments(int width) const
{
    const std::array<qint64, 3> values{m_used, m_reserved, m_free};
    const std::array<int, 3> widths = apportion(values, width);
    const std::array<int, 3> percents = apportion(values, 100);
    QList<Segment> out;
    int x = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        out.append(Segment{values[i], x, widths[i], percents[i]});
        x += widths[i];
    }
    return out;
}

QSize UsageBar::sizeHint() const
{
    return QSize(300, 24);
}

QSize UsageBar::minimumSizeHint() const
{
    return QSize(120, 20);
}

bool UsageBar::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString names[] = {tr("Ocupado"), tr("Reservado"), tr("Libre")};
    const QList<Segment> parts = segments(width() - 1);
    for (int i = 0; i < parts.size(); ++i) {
        const Segment& s = parts[i];
        // The piece whose pixel span holds the mouse's x gets the tooltip. Outside every piece,
        // any shown tooltip is hidden, and the event is consumed either way.
        if (s.x <= help->pos().x() && help->pos().x() < s.x + s.width) {
            QToolTip::showText(help->globalPos(),
                               tr("%1: %2 — %3%").arg(names[i], SizeFormat::both(s.value), QLocale().toString(s.percent)),
                               this);
            return true;
        }
    }
    QToolTip::hideText();
    return true;
}

void UsageBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void UsageBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r(0, 0, width() - 1, height() - 1);
    const QColor colours[] = {Pie3D::usedColor(), Pie3D::reservedColor(), Pie3D::freeColor()};
    const QList<Segment> parts = segments(r.width());
    const QFontMetrics fm = fontMetrics();
    for (int i = 0; i < parts.size(); ++i) {
        const Segment& s = parts[i];
        if (s.width <= 0)
            continue;
        const QRect piece(r.left() + s.x, r.top(), s.width, r.height());
        p.fillRect(piece, colours[i]);
        const QString label = QLocale().toString(s.percent) + QLatin1Char('%');
        // A label is drawn only if it fits with 5 pixels to spare. The free piece uses the dark
        // label colour and the others use white.
        if (fm.horizontalAdvance(label) + 5 < s.width) {
            p.setPen(i == kFreeIndex ? kDarkLabel : QColor(Qt::white));
            p.drawText(piece, Qt::AlignCenter, label);
        }
    }
    p.setPen(palette().color(QPalette::Mid));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

} // namespace DiskUsage
