/*
 * Renders the first pages of a PDF to opaque images at a given width with QPdfDocument. Load
 * errors set status; each page is sized by pageImageSize() within kMaxPagePixels, rendered with
 * annotations and painted onto white. Pages that cannot be sized or drawn are left out, and status
 * tells whether any page was drawn.
 */
#include "preview/pdfpages.h"

#include "preview/regularfile_p.h"

#include <QPainter>
#include <QPdfDocument>

#include <cmath>

namespace PdfPages {

namespace {

// The image size of a page `width` pixels wide, reduced in its proportions
// when it would pass the pixel budget.
QSize pageImageSize(int width, const QSizeF& points)
{
    const double ratio = points.height() / points.width();
    const double height = std::max(1.0, std::round(width * ratio));
    // Computed in double so the product cannot overflow int.
    if (double(width) * height <= double(kMaxPagePixels))
        return QSize(width, int(height));
    // Scaling both sides by f scales the pixel count by f², so f = sqrt(budget / (width² · ratio))
    // keeps the proportions within budget. The min below keeps floor rounding from passing it.
    const double f = std::sqrt(double(kMaxPagePixels) / (double(width) * width * ratio));
    const double w = std::max(1.0, std::floor(width * f));
    const double h = std::max(1.0, std::min(std::floor(w * ratio), std::floor(double(kMaxPagePixels) / w)));
    return QSize(int(w), int(h));
}

} // namespace

Result render(const QString& path, int width, int maxPages)
{
    Result result;
    // Bad arguments or a path that fails the regular-file check return the result without loading.
    if (width <= 0 || maxPages <= 0 || !PreviewDetail::isRegularFile(path))
        return result;

    QPdfDocument doc;
    switch (doc.load(path)) {
    case QPdfDocument::Error::None:
        break;
    case QPdfDocument::Error::IncorrectPassword:
        result.status = 1;
        return result;
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        result.status = 3;
        return result;
    // Other load errors return with status left as constructed.
    default:
        return result;
    }
    result.pageCount = doc.pageCount();
    if (result.pageCount < 1) {
        result.status = 4;
        return result;
    }

    QPdfDocumentRenderOptions options;
    options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
    const int last = std::min(maxPages, result.pageCount);
    for (int page = 0; page < last; ++page) {
        const QSizeF points = doc.pagePointSize(page);
        // Pages with zero, negative or NaN size are skipped with no placeholder, so `pages` can
        // hold fewer images than requested.
        if (!(points.width() > 0) || !(points.height() > 0))
            continue;
        const QSize size = pageImageSize(width, points);
        const QImage drawn = doc.render(page, size, options);
        if (drawn.isNull())
            continue;
        // The rendered page may be transparent; painting it on white gives an opaque RGB32 image.
        QImage opaque(size, QImage::Format_RGB32);
        if (opaque.isNull())
            continue;
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, drawn);
        painter.end();
        result.pages.append(opaque);
    }
    // Status 2 when no page could be drawn, 0 when at least one was.
    result.status = result.pages.isEmpty() ? 2 : 0;
    return result;
}

} // namespace PdfPages
