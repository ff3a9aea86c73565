/*
 * Paints the preview label in two layers. When lazySource is null, QLabel paints its own pixmap;
 * otherwise only the exposed part of lazySource is drawn, stretched over the label. The selection
 * polygons are then filled on top, scaled by zoom.
 */
#include "preview/pageimagelabel.h"

#include <QPaintEvent>
#include <QPainter>

PageImageLabel::~PageImageLabel() = default;

void PageImageLabel::paintEvent(QPaintEvent* event)
{
    if (lazySource.isNull()) {
        QLabel::paintEvent(event);
    } else if (width() > 0 && height() > 0) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF exposed = event->rect();
        // Source pixels per label pixel. With a 4000-pixel source in a 1000-pixel label, sx is 4,
        // and exposed x 100–200 maps to 400–800.
        const double sx = double(lazySource.width()) / width();
        const double sy = double(lazySource.height()) / height();
        painter.drawPixmap(exposed, lazySource,
                           QRectF(exposed.x() * sx, exposed.y() * sy, exposed.width() * sx, exposed.height() * sy));
    }
    if (selectionPolygons.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Polygons are in unzoomed page pixels, so they are scaled to the shown size.
    painter.scale(zoom, zoom);
    QColor fill = palette().color(QPalette::Highlight);
    fill.setAlpha(90);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    for (const QPolygonF& polygon : selectionPolygons)
        painter.drawPolygon(polygon, Qt::OddEvenFill);
}
