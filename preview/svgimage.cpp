/*
 * Renders an SVG file with QSvgRenderer at the larger of its natural size and `size` on its longer
 * side, capped at kMaxPixels pixels. The natural size comes from the default size, else the view
 * box, else 512 × 512.
 */
#include "preview/svgimage.h"

#include "preview/regularfile_p.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace SvgImage {

namespace {

int roundedSide(double v)
{
    // The minimum of 1 keeps a tiny or heavily capped drawing from giving a zero-sized, null
    // image.
    return std::max(1, int(std::lround(v)));
}

} // namespace

QImage render(const QString& path, int size)
{
    // The regular-file check runs before the renderer opens the path.
    if (!PreviewDetail::isRegularFile(path))
        return QImage();
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return QImage();

    double w = 512, h = 512;
    const QSize natural = renderer.defaultSize();
    const QRectF box = renderer.viewBoxF();
    if (natural.width() >= 1 && natural.height() >= 1) {
        w = natural.width();
        h = natural.height();
    } else if (box.width() > 0 && box.height() > 0) {
        w = box.width();
        h = box.height();
    }
    const double longer = h > w ? h : w;
    // The factor never shrinks the drawing except under the pixel cap. A 100×50 drawing at size
    // 256 gets f = 2.56 and becomes 256×128.
    double f = std::max(1.0, std::max(1, size) / longer);
    // For a 4000×2000 drawing, f = 1 gives 8,000,000 pixels, so f becomes √0.5 and the image
    // 2828×1414.
    if ((w * f) * (h * f) > double(kMaxPixels))
        f = std::sqrt(double(kMaxPixels) / (w * h));

    QImage image(roundedSide(w * f), roundedSide(h * f), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return QImage();
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, image.width(), image.height()));
    painter.end();
    return image;
}

} // namespace SvgImage
