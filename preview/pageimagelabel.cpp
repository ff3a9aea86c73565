#include "preview/pageimagelabel.h"

#include <QPainter>

PageImageLabel::~PageImageLabel() = default;

void PageImageLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (selectionPolygons.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(zoom, zoom);
    QColor fill = palette().color(QPalette::Highlight);
    fill.setAlpha(90);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    for (const QPolygonF& polygon : selectionPolygons)
        painter.drawPolygon(polygon, Qt::OddEvenFill);
}
