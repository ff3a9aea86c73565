// Shared by the source files of PreviewWindow: the request runner and the
// stacked page pictures (PDF pages, slide strips).
#pragma once

#include "preview/pdfpages.h"
#include "preview/previewwindow.h"

#include <QFutureWatcher>
#include <QImage>
#include <QPdfDocument>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace PreviewDetail {

// Pictures stacked top to bottom on #555555, 12 pixels apart and from the
// edges; `sideMargin` pixels at least on each side, narrower pictures
// centred.
struct Stack {
    QImage canvas;
    QList<QRect> rects; // one per picture placed, in order
};

// The stack keeps within this many pixels: pictures that would pass it are
// left off the end.
constexpr qint64 kMaxStackPixels = 40000000;

Stack stackImages(const QList<QImage>& images, int sideMargin);

// A QPdfDocument opened on a pool thread and moved to the GUI thread; it is
// deleted there unless the window takes it.
struct PdfDocHolder {
    QPdfDocument* doc = nullptr;
    PdfDocHolder() = default;
    PdfDocHolder(const PdfDocHolder&) = delete;
    PdfDocHolder& operator=(const PdfDocHolder&) = delete;
    ~PdfDocHolder()
    {
        if (doc)
            doc->deleteLater();
    }
};

// What the pool hands back for a PDF: the rendering, and either the page
// canvas with its text document or, when no page could be drawn, the text
// fallback.
struct PdfLoad {
    int status = 2;
    int pageCount = 0;
    Stack stack;
    std::shared_ptr<PdfDocHolder> text;
    // Text fallback: 0 text found, 1 cannot open, 2 not a PDF, 3 no text.
    int native = 1;
    QString nativeText;
};

// What a loader hands back from the pool: one display page to show.
struct Shown {
    enum Kind { Fallback, Plain, Html, Picture };
    Kind kind = Fallback;
    QString text; // message, text or HTML
    bool monospace = false;
    QImage picture;
    bool fitWidth = false; // pictures: fit the width (pages, slides) or the whole
    QString label;         // replaces the name shown above when not empty
};

// The most bytes of a program's output that are kept; what follows is
// never read.
constexpr qint64 kMaxProgramOutput = 524288;

} // namespace PreviewDetail

template <typename T, typename Work, typename Show>
void PreviewWindow::runAsync(Work work, Show show)
{
    const qint64 gen = generation;
    auto live = liveGeneration;
    auto* watcher = new QFutureWatcher<T>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, gen, show = std::move(show)]() mutable {
        watcher->deleteLater();
        if (gen != generation || watcher->future().resultCount() == 0)
            return;
        T result = watcher->future().takeResult();
        show(result);
    });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [live, gen, work = std::move(work)]() mutable {
        if (live->load() != gen)
            return T();
        return work();
    }));
}
