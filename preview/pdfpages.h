// PdfPages: the first pages of a PDF drawn through Qt Pdf, for the preview
// (five pages at 900 pixels) and for thumbnails (one page).
//
// Threads: reentrant and stateless; every call opens its own document, so it
// may run on a worker thread (the preview uses the global thread pool).
//
// Failures come back as `status`, never as messages: callers word their own.
//
// Budget: a page is drawn `width` pixels wide and as high as its proportions
// give, unless that image would hold more than kMaxPagePixels pixels; such a
// page (a long strip) is drawn smaller, in its proportions, within that
// budget.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace PdfPages {

constexpr qint64 kMaxPagePixels = 8000000;

struct Result {
    // 0 pages drawn; 1 the document needs a password; 2 error, bad
    // arguments, or no page could be drawn; 3 unsupported security scheme;
    // 4 the document has no pages.
    int status = 2;
    // Pages of the whole document; 0 unless it loaded.
    int pageCount = 0;
    // The drawn pages in page order, opaque RGB32 on white. A page that
    // cannot be drawn is left out without a gap, so an index is not always
    // the page number.
    QList<QImage> pages;
};

// Draws at most `maxPages` pages from the first, each `width` pixels wide.
// With `width` or `maxPages` below 1 nothing is opened (status 2).
Result render(const QString& path, int width, int maxPages);

} // namespace PdfPages
