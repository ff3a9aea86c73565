// PreviewWindow: the separate top-level window that shows one file at a time
// as a picture (images, PDF pages, slides), as text or HTML, or as a message
// (idle text, progress, failures, file facts). The main window creates it on
// first use, calls previewFile() and clear(), and keeps it: closing only
// hides it and emits closed().
//
// Pictures zoom from 0.05× to 16× (buttons, Ctrl+=/Ctrl++/Ctrl+-/Ctrl+0,
// Ctrl+wheel) or fit the window (whole picture for images, width for pages
// and slides); text is searched from the search bar; copyAll() puts what is
// shown on the clipboard. On PDF pages text is selected with the mouse across
// pages; Copy and Select All act on that selection.
//
// Threads: the window lives on the GUI thread. Reading and drawing files
// runs on the global thread pool; every request carries the window's request
// generation, raised by previewFile() and clear(), and a result that arrives
// for an older generation is dropped without touching the window (work not
// yet started for an older generation is skipped). External programs run as
// child processes under the same rule.
//
// Failures are shown in the window as messages; nothing opens a dialog. The
// text page loads no resource an HTML file names (pictures, style sheets),
// so a page cannot make the window read other files.
#pragma once

#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QHash>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class PageImageLabel;
class QLabel;
class QLineEdit;
class QPdfDocument;
class QProcess;
class QScrollArea;
class QStackedWidget;
class QTextBrowser;
class QToolButton;

namespace PreviewDetail {
struct PdfLoad;
struct Shown;
}

class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWindow(QWidget* parent = nullptr);
    ~PreviewWindow() override;

    // Shows one file; a new request replaces the previous one and drops its
    // pending work. An empty path is clear().
    void previewFile(const QString& path);
    // Back to the idle state: no file, idle title and text.
    void clear();
    // The file being shown; empty while idle.
    QString currentFile() const { return currentPath; }

    // Zoom of the picture page.
    void zoomStep(bool in);
    void zoomToFit();
    void applyZoom();
    // Puts what is shown on the clipboard: selected or whole PDF text, the
    // picture at full size, or selected or whole text.
    void copyAll();

    // Display pages: a message (the idle text when empty), plain text, HTML.
    void showFallback(const QString& text);
    void showPlain(const QString& text, bool monospace);
    void showHtml(const QString& html);

Q_SIGNALS:
    void closed();

public Q_SLOTS:
    void doSearch(bool forward);
    void onSearchTextChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class PreviewWindowTest;

    void retranslate();
    void startRequest();
    void showPicture(const QPixmap& picture, bool fitToWidth);
    void searchFeedback(bool found);
    // Runs `work` on the global pool and hands its result to `show` on the
    // GUI thread while the request is still current (previewwindow_p.h).
    template <typename T, typename Work, typename Show>
    void runAsync(Work work, Show show);

    // Loaders that read the file themselves (previewwindow_loaders.cpp):
    // the reading runs on the pool, the result shows through present().
    void runLoader(std::function<PreviewDetail::Shown()> work);
    void present(PreviewDetail::Shown& shown);
    void loadImage(const QString& path);
    void loadText(const QString& path, bool html);
    void loadDocxText(const QString& path);
    void loadOdfContent(const QString& path);
    void loadRtfContent(const QString& path);
    void loadXlsxText(const QString& path);
    void loadPptxContent(const QString& path);
    void loadOdpContent(const QString& path);
    void loadVsdxContent(const QString& path);

    // Loaders through external programs (previewwindow_programs.cpp). The
    // callback runs on the GUI thread with the program's output (at most
    // kMaxProgramOutput bytes, decoded as UTF-8; empty after a time-out or a
    // failed start), and only while the request is still current.
    void runCmdAsync(const QString& program, const QStringList& args, int timeoutMs,
                     std::function<void(const QString&)> callback, bool mergeChannels);
    void cancelRunningCmd();
    void loadLegacyOffice(const QString& path, const QString& program, const QString& message, bool monospace);
    void loadDocText(const QString& path);
    void loadAVMedia(const QString& path);
    void showMediaInfo(const QString& path);
    void loadArchive(const QString& path);
    void showArchiveInfo(const QString& path);

    // PDF pages with text selection (previewwindow_pdf.cpp).
    void loadPdf(const QString& path);
    void showPdfPages(PreviewDetail::PdfLoad& load, const QString& path);
    void resetPdfText();
    bool pdfPageAt(const QPointF& canvasPoint, int* page, QPointF* pagePoint) const;
    QPointF snapToText(int page, const QPointF& pagePoint);
    void selectPdf(const QPointF& from, const QPointF& to);
    void selectAllPdf();
    QString allPdfText() const;
    bool pdfMouseEvent(QEvent* event);

    QLabel* nameLabel = nullptr;
    QToolButton* zoomOutButton = nullptr;
    QToolButton* fitButton = nullptr;
    QToolButton* zoomInButton = nullptr;
    QToolButton* copyButton = nullptr;
    QLineEdit* searchEdit = nullptr;
    QToolButton* prevButton = nullptr;
    QToolButton* nextButton = nullptr;
    QStackedWidget* stack = nullptr;
    QScrollArea* scrollArea = nullptr;
    PageImageLabel* imageLabel = nullptr;
    QTextBrowser* textView = nullptr;
    QLabel* messageLabel = nullptr;

    QPixmap sourcePixmap;
    double zoom = 1.0;
    bool fitMode = true;
    bool fitWidth = false;
    bool zoomEnabled = false;
    QString currentPath;
    qint64 generation = 0;
    // The generation as pool work sees it, so that work queued for an older
    // request can skip itself.
    std::shared_ptr<std::atomic<qint64>> liveGeneration;
    QPointer<QProcess> runningCmd;

    QPdfDocument* pdfDoc = nullptr;
    QList<QRect> pageRects;
    QHash<int, QList<QRectF>> pageTextRects;
    QPointF selectionAnchor;
    QString selectedText;
    bool selecting = false;
};
