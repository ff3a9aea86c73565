// PreviewWindow: PDF pages drawn on the global pool and stacked into one
// picture, with text selection across pages through Qt Pdf.
#include "preview/pageimagelabel.h"
#include "preview/pdftext.h"
#include "preview/previewwindow.h"
#include "preview/previewwindow_p.h"
#include "preview/regularfile_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPdfSelection>
#include <QScrollArea>

#include <algorithm>

using PreviewDetail::PdfLoad;

namespace {

// Pages are drawn at this width in pixels, and only this many are drawn. The stack then adds
// 12-pixel margins, so with a 900-pixel page the canvas is 924 pixels wide.
constexpr int kPdfWidth = 900;
constexpr int kPdfPages = 5;
// Fallback text is cut to this many characters before it is shown.
constexpr int kNativeTextChars = 300000;

// These values match the codes listed for PdfLoad::native.
enum NativeStatus { NativeText = 0, NativeCannotOpen = 1, NativeNotPdf = 2, NativeNoText = 3 };

// The text fallback, read on the pool: only regular files are opened (a
// FIFO named .pdf would hold the thread).
void readNativeText(const QString& path, PdfLoad& load)
{
    QFile file(path);
    // A path that is not a regular file and a file that cannot be opened both give
    // NativeCannotOpen, so the message shown does not tell them apart.
    if (!PreviewDetail::isRegularFile(path) || !file.open(QIODevice::ReadOnly)) {
        load.native = NativeCannotOpen;
        return;
    }
    // The whole file is read into memory, because PdfText::extract works on the bytes and not on
    // the path.
    const QByteArray data = file.readAll();
    // A file without the "%PDF" header is reported as not a PDF, and the extractor never runs on
    // it.
    if (!data.startsWith("%PDF")) {
        load.native = NativeNotPdf;
        return;
    }
    const QString text = PdfText::extract(data);
    // Text that is only whitespace counts as no text, so a scanned document gets the "no text"
    // message and not an empty page.
    if (text.trimmed().isEmpty()) {
        load.native = NativeNoText;
        return;
    }
    load.native = NativeText;
    load.nativeText = text.left(kNativeTextChars);
}

// Runs on a pool thread. Status 0 from PdfPages means pages were drawn. Status 2, whether it comes
// from the renderer or from a canvas that could not be built, is the only status that also reads
// the text fallback. Statuses 1, 3 and 4 go back unchanged and are reported by showPdfPages.
PdfLoad loadOnPool(const QString& path)
{
    PdfLoad load;
    PdfPages::Result pages = PdfPages::render(path, kPdfWidth, kPdfPages);
    load.status = pages.status;
    load.pageCount = pages.pageCount;
    if (pages.status == 0) {
        load.stack = PreviewDetail::stackImages(pages.pages, 12);
        // A null canvas is treated as a failed rendering, so the text fallback still gets its
        // chance.
        if (load.stack.canvas.isNull()) {
            load.status = 2;
        } else {
            // The text document is opened here too, so that the GUI thread
            // never waits for a large file to load.
            auto* doc = new QPdfDocument;
            if (doc->load(path) == QPdfDocument::Error::None) {
                // The document was created on this pool thread and so belongs to it. It is moved
                // to the GUI thread so that the window can take it there, and so that the holder's
                // deleteLater runs on a thread with an event loop.
                doc->moveToThread(QCoreApplication::instance()->thread());
                load.text = std::make_shared<PreviewDetail::PdfDocHolder>();
                load.text->doc = doc;
            } else {
                delete doc;
            }
        }
    }
    // Reached both when PdfPages reports status 2 and when the stack canvas came out null.
    if (load.status == 2)
        readNativeText(path, load);
    return load;
}

} // namespace

void PreviewWindow::loadPdf(const QString& path)
{
    showFallback(tr("Cargando PDF…"));
    // runAsync drops the result when the request's generation has changed, so a stale PDF never
    // replaces a newer preview.
    runAsync<PdfLoad>([path] { return loadOnPool(path); },
                      [this, path](PdfLoad& load) { showPdfPages(load, path); });
}

void PreviewWindow::showPdfPages(PdfLoad& load, const QString& path)
{
    // As the messages show, 1 is a password, 3 is encryption that cannot be opened and 4 is a PDF
    // without pages. Any other failure status falls through to the text fallback codes.
    switch (load.status) {
    case 1:
        showFallback(tr("El PDF está protegido con contraseña."));
        return;
    case 3:
        showFallback(tr("El PDF usa un cifrado que no se puede abrir."));
        return;
    case 4:
        showFallback(tr("El PDF no tiene páginas."));
        return;
    case 0:
        break;
    default:
        switch (load.native) {
        case NativeText:
            showPlain(load.nativeText, false);
            break;
        case NativeNotPdf:
            showFallback(tr("El archivo no es un PDF válido."));
            break;
        case NativeNoText:
            showFallback(tr("No se pudo leer el texto de este PDF.\n(Puede ser un documento escaneado o usar una "
                            "codificación especial.)"));
            break;
        default:
            showFallback(tr("No se pudo abrir el archivo PDF."));
            break;
        }
        return;
    }

    // These are canvas rectangles, one per drawn page, in page order. Index i matches PDF page i,
    // which pdfPageAt and selectPdf rely on.
    pageRects = load.stack.rects;
    if (load.text && load.text->doc) {
        // Exchanging the pointer leaves the holder null, so its destructor does not deleteLater
        // the document that the window now owns through its parent. The I-beam cursor is set only
        // when selectable text exists.
        pdfDoc = std::exchange(load.text->doc, nullptr);
        pdfDoc->setParent(this);
        imageLabel->setCursor(Qt::IBeamCursor);
    }
    // Fewer pages than the document has are drawn when kPdfPages or the stack's pixel cap cuts
    // them off. A 12-page file draws 5, and the name becomes "… first 5 of 12 pages".
    const int drawn = int(pageRects.size());
    if (drawn < load.pageCount)
        nameLabel->setText(tr("%1 — primeras %2 de %3 páginas")
                               .arg(QFileInfo(path).fileName())
                               .arg(drawn)
                               .arg(load.pageCount));
    // The second argument, true, is fitWidth: pages are fitted to the width of the view.
    showPicture(QPixmap::fromImage(std::move(load.stack.canvas)), true);
}

void PreviewWindow::resetPdfText()
{
    // The text-run cache is cleared along with the document, because its page indices belong to
    // the old document.
    delete pdfDoc;
    pdfDoc = nullptr;
    pageRects.clear();
    pageTextRects.clear();
    selectedText.clear();
    selecting = false;
    imageLabel->selectionPolygons.clear();
    imageLabel->update();
    imageLabel->unsetCursor();
}

// Picks the page whose vertical band is nearest the point; a point inside a band has distance 0,
// and a tie keeps the earlier page. The point is then clamped into that page's rectangle and
// scaled to PDF points. With the rectangle (12, 12, 900, 1273) and a 612×792-point page, the
// canvas point (462, 5) gives page 0 at (306, 0).
bool PreviewWindow::pdfPageAt(const QPointF& canvasPoint, int* page, QPointF* pagePoint) const
{
    if (!pdfDoc || pageRects.isEmpty())
        return false;
    int best = 0;
    double bestDistance = -1;
    for (int i = 0; i < pageRects.size(); ++i) {
        const QRect& r = pageRects.at(i);
        const double top = r.y();
        const double bottom = r.y() + r.height();
        const double y = canvasPoint.y();
        // A point in the 12-pixel gap between pages, or above or below the stack, goes to the
        // nearer page.
        const double d = y < top ? top - y : (y > bottom ? y - bottom : 0);
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    const QSizeF size = pdfDoc->pagePointSize(best);
    // A page with no size returns false, which keeps the division below from being by zero.
    if (size.width() <= 0 || size.height() <= 0)
        return false;
    const QRect& r = pageRects.at(best);
    const double x = std::clamp(canvasPoint.x() - r.x(), 0.0, double(r.width()));
    const double y = std::clamp(canvasPoint.y() - r.y(), 0.0, double(r.height()));
    *page = best;
    *pagePoint = QPointF(x * size.width() / r.width(), y * size.height() / r.height());
    return true;
}

// The bounding boxes of each page's text runs are fetched once and cached in pageTextRects. The
// point then moves onto the nearest run. When a page has no text, the point comes back unchanged.
QPointF PreviewWindow::snapToText(int page, const QPointF& pagePoint)
{
    auto it = pageTextRects.find(page);
    if (it == pageTextRects.end()) {
        QList<QRectF> runs;
        const QList<QPolygonF> bounds = pdfDoc->getAllText(page).bounds();
        for (const QPolygonF& polygon : bounds)
            runs.append(polygon.boundingRect());
        it = pageTextRects.insert(page, runs);
    }
    const QList<QRectF>& runs = it.value();
    if (runs.isEmpty())
        return pagePoint;
    const double x = pagePoint.x();
    const double y = pagePoint.y();
    const QRectF* best = nullptr;
    double bestDistance = 0;
    for (const QRectF& r : runs) {
        const double dx = x < r.left() ? r.left() - x : (x > r.left() + r.width() ? x - (r.left() + r.width()) : 0);
        const double dy = y < r.top() ? r.top() - y : (y > r.top() + r.height() ? y - (r.top() + r.height()) : 0);
        // Vertical distance weighs four times as much, so a run on the same line wins. A run 10
        // points to the left scores 10, while one 5 points below scores 20.
        const double d = dx + 4 * dy;
        if (!best || d < bestDistance) {
            best = &r;
            bestDistance = d;
        }
    }
    // The inset is at most half a point and at most a quarter of the run's width, so the snapped x
    // stays inside even a narrow run. For example, a 1-point-wide run gets an inset of 0.25.
    const double m = std::min(0.5, best->width() / 4);
    return QPointF(std::clamp(x, best->left() + m, best->left() + best->width() - m),
                   best->top() + best->height() / 2);
}

void PreviewWindow::selectPdf(const QPointF& from, const QPointF& to)
{
    int pageA = 0;
    int pageB = 0;
    QPointF ptA;
    QPointF ptB;
    if (!pdfPageAt(from, &pageA, &ptA) || !pdfPageAt(to, &pageB, &ptB))
        return;
    // Only the page order is normalised. On a single page the two points keep the order the drag
    // gave them.
    if (pageB < pageA) {
        std::swap(pageA, pageB);
        std::swap(ptA, ptB);
    }
    QStringList texts;
    QList<QPolygonF> polygons;
    for (int i = pageA; i <= pageB; ++i) {
        const QSizeF size = pdfDoc->pagePointSize(i);
        // Only the first and last pages use the snapped drag points. Their open ends become the
        // page's top-left corner (0, 0) and bottom-right corner (width, height). Pages in between
        // are taken whole.
        QPdfSelection selection = (i == pageA || i == pageB)
            ? pdfDoc->getSelection(i, snapToText(i, i == pageA ? ptA : QPointF(0, 0)),
                                   snapToText(i, i == pageB ? ptB : QPointF(size.width(), size.height())))
            : pdfDoc->getAllText(i);
        // An invalid or empty selection adds neither text nor a highlight.
        if (!selection.isValid() || selection.text().isEmpty())
            continue;
        texts.append(selection.text());
        // The text is kept even when the page has no drawn rectangle to highlight on.
        if (i >= pageRects.size() || size.width() <= 0 || size.height() <= 0)
            continue;
        const QRect& r = pageRects.at(i);
        // This is the inverse of pdfPageAt's mapping: PDF points are scaled to canvas pixels, then
        // offset by the page's position in the stack.
        const double sx = r.width() / size.width();
        const double sy = r.height() / size.height();
        for (const QPolygonF& polygon : selection.bounds()) {
            QPolygonF mapped;
            mapped.reserve(polygon.size());
            for (const QPointF& p : polygon)
                mapped.append(QPointF(p.x() * sx + r.x(), p.y() * sy + r.y()));
            polygons.append(mapped);
        }
    }
    // Each page's text is joined with one newline.
    selectedText = texts.join(u'\n');
    imageLabel->selectionPolygons = polygons;
    imageLabel->update();
}

void PreviewWindow::selectAllPdf()
{
    if (!pdfDoc || pageRects.isEmpty())
        return;
    // pdfPageAt clamps these corners to the start of the first drawn page and the end of the last
    // one. Select-all therefore covers only the drawn pages, unlike allPdfText.
    selectPdf(pageRects.first().topLeft(), pageRects.last().bottomRight());
}

// Walks every page of the document, including those beyond the drawn ones.
QString PreviewWindow::allPdfText() const
{
    if (!pdfDoc)
        return QString();
    QStringList pages;
    for (int i = 0; i < pdfDoc->pageCount(); ++i)
        pages.append(pdfDoc->getAllText(i).text());
    return pages.join(u'\n');
}

// Returns true when the event is consumed. A left press anchors the selection, each move while
// selecting rebuilds it, and a left release ends it.
bool PreviewWindow::pdfMouseEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        scrollArea->setFocus();
        selecting = true;
        // Widget positions are divided by zoom to get unscaled canvas coordinates. At zoom 2, the
        // point (200, 100) becomes (100, 50).
        selectionAnchor = mouse->position() / zoom;
        selectedText.clear();
        imageLabel->selectionPolygons.clear();
        imageLabel->update();
        return true;
    }
    case QEvent::MouseMove:
        if (!selecting)
            return false;
        // Each move recomputes the whole selection from the anchor; nothing is added on
        // incrementally.
        selectPdf(selectionAnchor, static_cast<QMouseEvent*>(event)->position() / zoom);
        return true;
    case QEvent::MouseButtonRelease:
        // A release of any other button is not consumed, and selecting goes on.
        if (!selecting || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        selecting = false;
        return true;
    default:
        return false;
    }
}
