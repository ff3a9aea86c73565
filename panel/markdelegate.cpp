/*
 * Paints the items of the panel's own model in the details, list and icons views, and formats
 * their size column. paint reads the panel's mode through the viewMode pointer on every call. In
 * icons mode (2) it draws a thumbnail or an IconTrim-cropped icon under a highlight limited to
 * contentRectFor. In the other modes it shifts the item right by kMarkShift and draws its own mark
 * box over the style's check indicator at the rectangle checkboxHitRect gives, the same function
 * the panel can use to find where a click lands. sizeHint derives icon tiles from the list view's
 * grid, and SizeDelegate shows file sizes in binary units with decimal units in the tooltip.
 */
#include "panel/markdelegate.h"

#include "base/sizeformat.h"
#include "panel/panelfilemodel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QHelpEvent>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QPolygon>
#include <QStyle>
#include <QToolTip>

namespace {

constexpr int kMarkShift = 20;    // room left of the item for the mark box
constexpr int kIconBox = 14;      // mark box in the icons view
constexpr int kCellMargin = 24;   // grid cell minus this is the tile
// Painter opacity for names beginning with a dot; paint sets it back to 1.0 when done.
constexpr qreal kFadedOpacity = 0.45;
// When the cache holds more entries than this, it is emptied whole rather than trimmed.
constexpr int kTrimCacheLimit = 2000;
const QColor kMarkFill(0, 120, 215);

} // namespace

// Items of any model other than `model` get the base drawing. A null `viewMode` counts as mode 0
// in paint and sizeHint.
MarkDelegate::MarkDelegate(PanelFileModel* model, const int* viewMode, QObject* parent)
    : QStyledItemDelegate(parent)
    , model(model)
    , viewMode(viewMode)
{
}

MarkDelegate::~MarkDelegate() = default;

QRect MarkDelegate::checkboxHitRect(const QRect& r, int mode, const QAbstractItemView* view)
{
    if (mode == 2)
        return QRect(QPoint(r.left() + 2, r.top() + 2), QPoint(r.left() + 15, r.top() + 15));
    QStyle* style = view ? view->style() : QApplication::style();
    QStyleOptionViewItem opt;
    if (view)
        opt.initFrom(view);
    // Mirrors paint, which shifts the item right by kMarkShift before the style draws its
    // indicator, so the box found here lies exactly over that indicator.
    opt.rect = QRect(QPoint(r.left() + kMarkShift, r.top()), QPoint(r.right(), r.bottom()));
    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    opt.checkState = Qt::Unchecked;
    opt.viewItemPosition = QStyleOptionViewItem::OnlyOne;
    const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, view);
    if (box.isValid())
        return box;
    const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view);
    const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, view);
    // Fallback when the style gives no indicator rectangle: indicator-sized, 22 px from the left,
    // centred vertically.
    return QRect(r.left() + 22, r.top() + (r.height() - h) / 2, w, h);
}

void MarkDelegate::drawCheckboxAt(QPainter* painter, const QRect& rect, bool marked, const QColor& border)
{
    painter->save();
    // Antialiasing is off so the 1 px border lands on whole pixels.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(rect, marked ? kMarkFill : QColor(Qt::transparent));
    painter->setPen(QPen(border, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
    if (marked) {
        painter->setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const int w = rect.width();
        const int h = rect.height();
        const int l = rect.left();
        const int t = rect.top();
        // For a 14 × 14 box at (0, 0) the tick runs through (2, 7), (5, 11) and (12, 3).
        const QPoint tick[3] = {QPoint(l + w / 5, t + h / 2), QPoint(l + 2 * w / 5, t + h - h / 4),
                                QPoint(l + w - w / 5, t + h / 4)};
        painter->drawPolyline(tick, 3);
    }
    painter->restore();
}

QRect MarkDelegate::contentRectFor(const QStyleOptionViewItem& option) const
{
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const QRect deco = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &option, option.widget);
    QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget);
    const QFontMetrics fm(option.font);
    if (viewMode && *viewMode == 2) {
        // In icons mode the text rectangle shrinks to the wrapped, centred text; elsewhere to its
        // width plus 6 px, never wider than the style's rectangle.
        text = fm.boundingRect(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, option.text) & text;
    } else {
        text.setWidth(qMin(fm.horizontalAdvance(option.text) + 6, text.width()));
    }
    const QRect content = deco.isValid() ? deco.united(text) : text;
    return content.adjusted(-2, -2, 2, 2);
}

void MarkDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!model || index.model() != model) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const bool dir = model->isDir(index);
    const QString name = index.data(PanelFileModel::FileNameRole).toString();
    const bool faded = name.startsWith(QLatin1Char('.'));
    if (faded)
        painter->setOpacity(kFadedOpacity);
    // An item's mark is its selection; there is no separate checked state.
    const bool marked = option.state.testFlag(QStyle::State_Selected);
    const QColor border = option.palette.color(QPalette::Text);
    const int mode = viewMode ? *viewMode : 0;
    QStyle* style = QApplication::style();

    if (mode != 2) {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.features |= QStyleOptionViewItem::HasCheckIndicator;
        // Asking for an unchecked indicator makes the style reserve its space; drawCheckboxAt then
        // paints the real mark over it.
        opt.checkState = Qt::Unchecked;
        opt.rect.setLeft(opt.rect.left() + kMarkShift);
        if (dir)
            opt.font.setWeight(QFont::Bold);
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        // The unshifted rectangle is passed because checkboxHitRect adds kMarkShift itself.
        const QRect box = checkboxHitRect(option.rect, mode, qobject_cast<const QAbstractItemView*>(option.widget));
        if (box.isValid())
            drawCheckboxAt(painter, box, marked, border);
    } else {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
        if (dir) {
            opt.font.setWeight(QFont::Bold);
        } else {
            // `thumbnail` may be unset; without a thumbnail the theme icon is cropped to its
            // visible part.
            const QPixmap thumb = thumbnail ? thumbnail(model->filePath(index)) : QPixmap();
            opt.icon = thumb.isNull() ? IconTrim::trimmedIcon(opt.icon, opt.decorationSize) : QIcon(thumb);
        }
        // The highlight covers only icon and text. The states are then cleared so drawControl does
        // not paint a full-tile highlight, and selected text takes the highlighted-text colour in
        // every colour group.
        if (opt.state & (QStyle::State_Selected | QStyle::State_MouseOver)) {
            QStyleOptionViewItem hl = opt;
            hl.rect = contentRectFor(opt);
            hl.showDecorationSelected = true;
            style->drawPrimitive(QStyle::PE_PanelItemViewItem, &hl, painter, opt.widget);
            if (opt.state & QStyle::State_Selected) {
                const QColor ht = opt.palette.color(QPalette::HighlightedText);
                for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                    opt.palette.setColor(g, QPalette::Text, ht);
                    opt.palette.setColor(g, QPalette::WindowText, ht);
                }
            }
            opt.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
        }
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        drawCheckboxAt(painter, QRect(option.rect.left() + 2, option.rect.top() + 2, kIconBox, kIconBox), marked,
                       border);
    }
    if (faded)
        painter->setOpacity(1.0);
}

QSize MarkDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int mode = viewMode ? *viewMode : 0;
    if (mode == 2) {
        if (const auto* list = qobject_cast<const QListView*>(option.widget)) {
            const QSize grid = list->gridSize();
            // An unset grid is QSize(−1, −1) and falls back to the base size. Otherwise a 175 px
            // cell gives a 151 px tile.
            if (grid.width() >= 0 && grid.height() >= 0)
                return QSize(grid.width() - kCellMargin, grid.height() - kCellMargin);
        }
    }
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (mode != 2 && model && index.model() == model)
        size.rwidth() += kMarkShift;
    return size;
}

SizeDelegate::SizeDelegate(PanelFileModel* model, QObject* parent)
    : QStyledItemDelegate(parent)
    , model(model)
{
}

SizeDelegate::~SizeDelegate() = default;

void SizeDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Folders keep the model's text, which is empty in the size column.
    if (model && index.model() == model && !model->isDir(index))
        option->text = SizeFormat::binary(model->size(index));
}

bool SizeDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                             const QModelIndex& index)
{
    // Files get their size in decimal units as a tooltip; any other item gets the base handling.
    if (event && event->type() == QEvent::ToolTip && model && index.model() == model && !model->isDir(index)) {
        QToolTip::showText(event->globalPos(), SizeFormat::decimal(model->size(index)), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

namespace IconTrim {

QIcon trimmedIcon(const QIcon& icon, const QSize& size)
{
    static QHash<quint64, QIcon> cache; // GUI thread only
    // Key from the icon's cache key with the width in the top 16 bits; the height is not part of
    // the key.
    const quint64 key = quint64(icon.cacheKey()) ^ (quint64(quint32(size.width())) << 48);
    const auto hit = cache.constFind(key);
    if (hit != cache.constEnd())
        return hit.value();
    if (cache.size() > kTrimCacheLimit)
        cache.clear();
    const QPixmap pm = icon.pixmap(size, QIcon::Normal, QIcon::Off);
    QIcon result = icon;
    if (!pm.isNull()) {
        // Converted to ARGB32 so each scanline can be read as QRgb values.
        const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
        int left = img.width();
        int top = img.height();
        int right = -1;
        int bottom = -1;
        for (int y = 0; y < img.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                // Pixels with alpha above 8 count as visible, so a faint halo does not widen the
                // box.
                if (qAlpha(line[x]) > 8) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
            }
        }
        // A fully transparent pixmap leaves right at −1 and the icon unchanged.
        if (right >= 0) {
            const QRect box(QPoint(left, top), QPoint(right, bottom));
            // Crops only when the visible box is at most half the pixmap's width and height: a 30
            // × 28 box in a 64 px pixmap is cropped, a 40 px wide one is not.
            if (!(2 * box.width() > img.width() || 2 * box.height() > img.height())) {
                QPixmap cropped = pm.copy(box);
                // Keeps the device pixel ratio so the crop is not drawn at the wrong scale.
                cropped.setDevicePixelRatio(pm.devicePixelRatio());
                result = QIcon(cropped);
            }
        }
    }
    // Unchanged icons are cached too, so a miss is not scanned again.
    cache.insert(key, result);
    return result;
}

} // namespace IconTrim
