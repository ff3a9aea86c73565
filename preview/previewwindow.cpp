/*
 * PreviewWindow shows the chosen file on one of three stacked pages: a scrollable picture page at
 * index 0, a read-only text page at 1 and a message page at 2. previewFile runs startRequest and
 * then picks a loader from the content-sniffed MIME type and the file suffix. startRequest raises
 * the request generation, which is copied into the shared atomic liveGeneration, and stops any
 * running program. The display primitives showFallback, showPlain, showHtml and showPicture switch
 * the page and set the zoom state. Zoom, search and copy act according to the current page, the
 * zoom state and whether a PDF document is loaded. stackImages lays rendered pages one below
 * another on a single canvas.
 */
#include "preview/previewwindow.h"

#include "preview/noresourcedocument.h"
#include "preview/pageimagelabel.h"
#include "preview/previewwindow_p.h"
#include "preview/regularfile_p.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPainter>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Each step multiplies or divides by 1.25: ten steps from 1.0 reach about 9.31, and the thirteenth
// would give about 18.2, clamped to 16.
constexpr double kZoomFactor = 1.25;
constexpr double kMaxZoom = 16.0;
constexpr double kMinZoom = 0.05;
// Above this many pixels the zoomed picture is not made as a whole: the
// label draws the visible part from the full picture when it paints.
constexpr qint64 kMaxScaledPixels = 16000000;
// Plain text with a word longer than this wraps anywhere: looking for word
// breaks in a line of hundreds of kilobytes (minified code, one-line data)
// holds the window for many seconds.
constexpr int kLongestWord = 1000;

// Counts consecutive non-space characters and stops at the first run of 1001.
bool hasLongWord(const QString& text)
{
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestWord)
            return true;
    }
    return false;
}

// Search-field styles: a green tint when the text is found, red when it is not.
const char kFoundStyle[] =
    "QLineEdit {  background-color: rgba(50,180,50,0.18);  border: 1px solid #00aa00;  border-radius: 3px;}";
const char kNotFoundStyle[] = "QLineEdit {  background-color: rgba(220,50,50,0.25);  color: #cc0000;  border: 1px "
                              "solid #cc0000;  border-radius: 3px;}";

// Uses the theme icon when the theme has one, otherwise the text glyph.
QToolButton* headerButton(QWidget* parent, const char* icon, const QString& glyph)
{
    auto* button = new QToolButton(parent);
    const QIcon themed = QIcon::fromTheme(QLatin1String(icon));
    if (themed.isNull())
        button->setText(glyph);
    else
        button->setIcon(themed);
    button->setAutoRaise(true);
    return button;
}

QFrame* line(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

} // namespace

namespace PreviewDetail {

// Stacks images on a grey canvas, each centred, with 12-pixel gaps above, between and below, and
// `sideMargin` on both sides. Two 900 × 1200 images with margin 20 give 940 × 2436. Images are
// taken in order up to the first null one, or up to one that would push width × height past
// kMaxStackPixels. The first image always passes the loop test, but the check after the loop still
// rejects it when it alone is too large. `rects` holds each drawn image's place in canvas
// coordinates, one per image, in order.
Stack stackImages(const QList<QImage>& images, int sideMargin)
{
    Stack stack;
    constexpr int kGap = 12;
    int width = 0;
    qint64 height = kGap;
    int taken = 0;
    for (const QImage& image : images) {
        if (image.isNull())
            break;
        const int w = std::max(width, image.width() + 2 * sideMargin);
        const qint64 h = height + image.height() + kGap;
        if (taken > 0 && qint64(w) * h > kMaxStackPixels)
            break;
        width = w;
        height = h;
        ++taken;
    }
    if (taken == 0 || qint64(width) * height > kMaxStackPixels)
        return stack;
    stack.canvas = QImage(width, int(height), QImage::Format_RGB32);
    if (stack.canvas.isNull())
        return stack;
    stack.canvas.fill(QColor(85, 85, 85));
    QPainter painter(&stack.canvas);
    int y = kGap;
    for (int i = 0; i < taken; ++i) {
        const QImage& image = images.at(i);
        // The widest image lands at x = sideMargin; narrower ones are centred within the same
        // margins.
        const QRect rect((width - image.width() - 2 * sideMargin) / 2 + sideMargin, y, image.width(),
                         image.height());
        painter.drawImage(rect.topLeft(), image);
        stack.rects.append(rect);
        y += image.height() + kGap;
    }
    return stack;
}

} // namespace PreviewDetail

PreviewWindow::PreviewWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , liveGeneration(std::make_shared<std::atomic<qint64>>(0))
{
    // Closing only hides the window (see closeEvent), so it is kept rather than deleted.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMinimumSize(400, 300);
    resize(720, 560);

    auto* header = new QWidget(this);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(6, 4, 6, 4);
    headerLayout->setSpacing(4);
    nameLabel = new QLabel(header);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    nameLabel->setTextFormat(Qt::PlainText);
    nameLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    headerLayout->addWidget(nameLabel, 1);
    zoomOutButton = headerButton(header, "zoom-out", QStringLiteral("−"));
    fitButton = headerButton(header, "zoom-fit-best", QStringLiteral("⤢"));
    zoomInButton = headerButton(header, "zoom-in", QStringLiteral("+"));
    copyButton = headerButton(header, "edit-copy", QStringLiteral("⧉"));
    zoomOutButton->setObjectName(QStringLiteral("zoomOutButton"));
    fitButton->setObjectName(QStringLiteral("fitButton"));
    zoomInButton->setObjectName(QStringLiteral("zoomInButton"));
    copyButton->setObjectName(QStringLiteral("copyButton"));
    for (QToolButton* b : {zoomOutButton, fitButton, zoomInButton, copyButton})
        headerLayout->addWidget(b, 0);

    auto* searchBar = new QWidget(this);
    searchBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* searchLayout = new QHBoxLayout(searchBar);
    searchLayout->setContentsMargins(6, 3, 6, 3);
    searchLayout->setSpacing(4);
    auto* searchIcon = new QLabel(searchBar);
    searchIcon->setPixmap(QIcon::fromTheme(QStringLiteral("system-search")).pixmap(16, 16));
    searchLayout->addWidget(searchIcon);
    searchEdit = new QLineEdit(searchBar);
    searchEdit->setObjectName(QStringLiteral("searchEdit"));
    searchEdit->setClearButtonEnabled(true);
    searchEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    searchLayout->addWidget(searchEdit, 1);
    prevButton = headerButton(searchBar, "go-up", QStringLiteral("▲"));
    nextButton = headerButton(searchBar, "go-down", QStringLiteral("▼"));
    prevButton->setObjectName(QStringLiteral("prevButton"));
    nextButton->setObjectName(QStringLiteral("nextButton"));
    searchLayout->addWidget(prevButton);
    searchLayout->addWidget(nextButton);

    imageLabel = new PageImageLabel(this);
    imageLabel->setObjectName(QStringLiteral("imageLabel"));
    imageLabel->setAlignment(Qt::AlignCenter);
    // The label keeps whatever size applyZoom gives it, because the scroll area does not resize
    // its widget (widgetResizable is false).
    imageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The filter catches wheel events for zoom and, while a PDF is shown, the label's mouse
    // events.
    imageLabel->installEventFilter(this);
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setAlignment(Qt::AlignCenter);
    scrollArea->setWidgetResizable(false);
    scrollArea->setWidget(imageLabel);
    // Ctrl+wheel beside the picture zooms as well; without this the scroll
    // area would take it.
    scrollArea->viewport()->installEventFilter(this);
    textView = new QTextBrowser(this);
    textView->setObjectName(QStringLiteral("textView"));
    // The text page never fetches what a page names: a browsed HTML file
    // whose pictures point at /dev/zero or a FIFO would otherwise exhaust
    // memory or hang the window.
    textView->setDocument(new NoResourceDocument(textView));
    textView->setReadOnly(true);
    textView->setOpenLinks(false);
    textView->setOpenExternalLinks(false);
    messageLabel = new QLabel(this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setAlignment(Qt::AlignCenter);
    messageLabel->setWordWrap(true);
    messageLabel->setStyleSheet(QStringLiteral("color: palette(mid); font-size: 13px; padding: 24px;"));
    // Page order matters: index 0 is the picture page, 1 the text page and 2 the message page, and
    // these numbers are tested elsewhere.
    stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("stack"));
    stack->addWidget(scrollArea);
    stack->addWidget(textView);
    stack->addWidget(messageLabel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(line(this));
    layout->addWidget(searchBar);
    layout->addWidget(line(this));
    layout->addWidget(stack, 1);

    connect(copyButton, &QToolButton::clicked, this, &PreviewWindow::copyAll);
    connect(zoomInButton, &QToolButton::clicked, this, [this] { zoomStep(true); });
    connect(zoomOutButton, &QToolButton::clicked, this, [this] { zoomStep(false); });
    connect(fitButton, &QToolButton::clicked, this, &PreviewWindow::zoomToFit);
    connect(nextButton, &QToolButton::clicked, this, [this] { doSearch(true); });
    connect(prevButton, &QToolButton::clicked, this, [this] { doSearch(false); });
    connect(searchEdit, &QLineEdit::returnPressed, this, [this] { doSearch(true); });
    connect(searchEdit, &QLineEdit::textChanged, this, &PreviewWindow::onSearchTextChanged);

    auto* zoomIn = new QShortcut(QKeySequence(QStringLiteral("Ctrl+=")), this, [this] { zoomStep(true); });
    auto* plus = new QShortcut(QKeySequence(QStringLiteral("Ctrl++")), this);
    // Signal to signal: Ctrl++ fires Ctrl+='s activated signal, so both run the same zoom-in
    // lambda.
    connect(plus, &QShortcut::activated, zoomIn, &QShortcut::activated);
    new QShortcut(QKeySequence(QStringLiteral("Ctrl+-")), this, [this] { zoomStep(false); });
    new QShortcut(QKeySequence(QStringLiteral("Ctrl+0")), this, [this] { zoomToFit(); });
    new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")), this, [this] { copyAll(); });
    new QShortcut(QKeySequence(QStringLiteral("Ctrl+F")), this, [this] {
        searchEdit->setFocus();
        searchEdit->selectAll();
    });
    new QShortcut(QKeySequence(QStringLiteral("Shift+Return")), this, [this] { doSearch(false); });
    // These two shortcuts work only while focus is in the scroll area or its children, so in the
    // text page the browser keeps its own copy and select-all.
    new QShortcut(QKeySequence::Copy, scrollArea, [this] {
        if (!selectedText.isEmpty())
            QGuiApplication::clipboard()->setText(selectedText);
    }, Qt::WidgetWithChildrenShortcut);
    new QShortcut(QKeySequence::SelectAll, scrollArea, [this] { selectAllPdf(); }, Qt::WidgetWithChildrenShortcut);

    nameLabel->setText(tr("(ningún archivo)"));
    retranslate();
    // Starts on the message page with the default prompt and zoom disabled.
    showFallback(QString());
}

PreviewWindow::~PreviewWindow()
{
    // Nothing of a running program or pool work may reach a window being
    // torn down.
    liveGeneration->fetch_add(1);
    if (runningCmd) {
        // Disconnected before the kill, so signals the dying process sends do not reach this
        // window's slots.
        runningCmd->disconnect(this);
        runningCmd->kill();
    }
}

// Runs from the constructor and on each language change.
void PreviewWindow::retranslate()
{
    setWindowTitle(currentPath.isEmpty() ? tr("Vista previa — Ombrelune Tessarine")
                                         : tr("Vista previa — %1").arg(QFileInfo(currentPath).fileName()));
    zoomOutButton->setToolTip(tr("Reducir (Ctrl+−)"));
    fitButton->setToolTip(tr("Ajustar (Ctrl+0)"));
    zoomInButton->setToolTip(tr("Ampliar (Ctrl++)"));
    copyButton->setToolTip(tr("Copiar al portapapeles (Ctrl+Shift+C)"));
    prevButton->setToolTip(tr("Anterior (Shift+Enter)"));
    nextButton->setToolTip(tr("Siguiente (Enter)"));
    searchEdit->setPlaceholderText(tr("Buscar en el documento… (Ctrl+F)"));
}

// --- display primitives ----------------------------------------------------

namespace {

void enableZoom(std::initializer_list<QToolButton*> buttons, bool on)
{
    for (QToolButton* b : buttons)
        b->setEnabled(on);
}

} // namespace

void PreviewWindow::showFallback(const QString& text)
{
    zoomEnabled = false;
    enableZoom({zoomOutButton, fitButton, zoomInButton}, false);
    // Empty text shows the default prompt.
    messageLabel->setText(text.isEmpty() ? tr("Seleccione un archivo para verlo aquí") : text);
    stack->setCurrentIndex(2);
}

void PreviewWindow::showPlain(const QString& text, bool monospace)
{
    zoomEnabled = false;
    enableZoom({zoomOutButton, fitButton, zoomInButton}, false);
    if (monospace) {
        QFont font(QStringLiteral("Monospace"), 10);
        font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
        textView->setFont(font);
    } else {
        textView->setFont(QApplication::font());
    }
    // Lines with a word over kLongestWord characters are broken anywhere instead of at word
    // boundaries.
    textView->setWordWrapMode(hasLongWord(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    textView->setPlainText(text);
    stack->setCurrentIndex(1);
}

void PreviewWindow::showHtml(const QString& html)
{
    zoomEnabled = false;
    enableZoom({zoomOutButton, fitButton, zoomInButton}, false);
    textView->setFont(QApplication::font());
    textView->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    textView->setHtml(html);
    stack->setCurrentIndex(1);
}

// The picture-page ending shared by images, PDF pages and slides.
void PreviewWindow::showPicture(const QPixmap& picture, bool fitToWidth)
{
    sourcePixmap = picture;
    fitMode = true;
    fitWidth = fitToWidth;
    zoom = 1.0;
    zoomEnabled = true;
    enableZoom({zoomOutButton, fitButton, zoomInButton}, true);
    stack->setCurrentIndex(0);
    // Deferred to the event loop so that the fit is computed after the switch to the picture page
    // has been laid out.
    QTimer::singleShot(0, this, &PreviewWindow::applyZoom);
}

// --- zoom ------------------------------------------------------------------

void PreviewWindow::zoomStep(bool in)
{
    if (!zoomEnabled)
        return;
    // Any step leaves fit mode, and the zoom is clamped to its range.
    fitMode = false;
    zoom = in ? std::min(zoom * kZoomFactor, kMaxZoom) : std::max(zoom / kZoomFactor, kMinZoom);
    applyZoom();
}

void PreviewWindow::zoomToFit()
{
    if (!zoomEnabled)
        return;
    fitMode = true;
    applyZoom();
}

void PreviewWindow::applyZoom()
{
    if (sourcePixmap.isNull())
        return;
    const QSize source = sourcePixmap.size();
    // The viewport as it is once the picture is in place: fitting to the
    // width leaves room for the vertical scroll bar a tall picture brings,
    // so that no horizontal one follows.
    const QSize viewport = scrollArea->maximumViewportSize();
    QSize target;
    if (!fitMode) {
        // Explicit zoom: 800 × 600 at 1.25 becomes 1000 × 750.
        target = QSize(int(std::lround(source.width() * zoom)), int(std::lround(source.height() * zoom)));
    } else if (fitWidth) {
        auto heightFor = [&](int w) { return std::max(1, int(std::lround(double(source.height()) * w / source.width()))); };
        int w = std::max(1, viewport.width());
        // With a 700 × 500 viewport and a 1000 × 3000 picture, the height for width 700 is 2100,
        // more than 500. The scroll bar's width, 16 for example, is then taken off: width 684,
        // height 2052, zoom 0.684.
        if (heightFor(w) > viewport.height())
            w = std::max(1, w - scrollArea->verticalScrollBar()->sizeHint().width());
        target = QSize(w, heightFor(w));
        zoom = double(w) / source.width();
    } else {
        // Whole-picture fit: the zoom is read back from the fitted width.
        target = source.scaled(viewport, Qt::KeepAspectRatio);
        zoom = double(target.width()) / source.width();
    }
    target = target.expandedTo(QSize(1, 1));
    // 4000 × 4000 at zoom 1.25 is 5000 × 5000, or 25 million pixels, so the label is given the
    // full picture instead of a scaled copy.
    if (qint64(target.width()) * target.height() > kMaxScaledPixels) {
        imageLabel->clear();
        imageLabel->lazySource = sourcePixmap;
    } else {
        imageLabel->lazySource = QPixmap();
        imageLabel->setPixmap(sourcePixmap.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    imageLabel->resize(target);
    imageLabel->zoom = zoom;
    imageLabel->update();
}

void PreviewWindow::wheelEvent(QWheelEvent* event)
{
    if (zoomEnabled && (event->modifiers() & Qt::ControlModifier)) {
        // A positive vertical delta zooms in; zero, as from a horizontal-only wheel, or negative
        // zooms out.
        zoomStep(event->angleDelta().y() >= 1);
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

void PreviewWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // In fit mode a resize fits the picture again; an explicit zoom is kept.
    if (zoomEnabled && fitMode)
        applyZoom();
}

void PreviewWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (zoomEnabled && fitMode)
        QTimer::singleShot(0, this, &PreviewWindow::applyZoom);
}

void PreviewWindow::closeEvent(QCloseEvent* event)
{
    // The close is refused and the window only hidden, so it stays alive for later previews.
    hide();
    event->ignore();
    Q_EMIT closed();
}

void PreviewWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A plain wheel over the picture is passed on for scrolling; a Ctrl+wheel zooms and is
    // consumed.
    if (event->type() == QEvent::Wheel && (watched == imageLabel || watched == scrollArea->viewport())) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (zoomEnabled && (wheel->modifiers() & Qt::ControlModifier)) {
            wheelEvent(wheel);
            return true;
        }
        return false;
    }
    // While a PDF is shown, every other event on the label goes to pdfMouseEvent, and its result
    // decides whether the event is consumed.
    if (watched == imageLabel && pdfDoc)
        return pdfMouseEvent(event);
    return QWidget::eventFilter(watched, event);
}

// --- search and copy -------------------------------------------------------

void PreviewWindow::searchFeedback(bool found)
{
    searchEdit->setStyleSheet(QLatin1String(found ? kFoundStyle : kNotFoundStyle));
}

void PreviewWindow::doSearch(bool forward)
{
    // Search works only on the text page.
    if (stack->currentIndex() != 1)
        return;
    const QString text = searchEdit->text();
    if (text.isEmpty()) {
        searchEdit->setStyleSheet(QString());
        return;
    }
    const QTextDocument::FindFlags flags = forward ? QTextDocument::FindFlags() : QTextDocument::FindBackward;
    bool found = textView->find(text, flags);
    // When no match lies past the cursor, the search restarts once from the start (or, backwards,
    // from the end), wrapping around.
    if (!found) {
        textView->moveCursor(forward ? QTextCursor::Start : QTextCursor::End);
        found = textView->find(text, flags);
    }
    searchFeedback(found);
}

void PreviewWindow::onSearchTextChanged(const QString& text)
{
    if (stack->currentIndex() != 1 || text.isEmpty()) {
        searchEdit->setStyleSheet(QString());
        return;
    }
    // Live feedback searches the whole document without moving the cursor.
    searchFeedback(!textView->document()->find(text).isNull());
}

void PreviewWindow::copyAll()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Copy order: PDF text (the selection, else all of it), then the shown picture, then the text
    // page's selection or its whole text.
    if (pdfDoc) {
        const QString text = selectedText.isEmpty() ? allPdfText() : selectedText;
        if (!text.isEmpty()) {
            clipboard->setText(text);
            return;
        }
    }
    if (zoomEnabled && !sourcePixmap.isNull()) {
        clipboard->setPixmap(sourcePixmap);
        return;
    }
    if (stack->currentIndex() == 1) {
        const QTextCursor cursor = textView->textCursor();
        clipboard->setText(cursor.hasSelection() ? cursor.selection().toPlainText() : textView->toPlainText());
    }
}

// --- requests --------------------------------------------------------------

void PreviewWindow::startRequest()
{
    ++generation;
    // The new generation is also published to the shared atomic that the destructor advances.
    liveGeneration->store(generation);
    resetPdfText();
    fitWidth = false;
    cancelRunningCmd();
    // Only the flag is cleared here; the buttons keep their state until a display primitive runs.
    zoomEnabled = false;
}

void PreviewWindow::previewFile(const QString& path)
{
    // An empty path clears the window instead.
    if (path.isEmpty()) {
        clear();
        return;
    }
    startRequest();
    currentPath = path;
    searchEdit->clear();
    searchEdit->setStyleSheet(QString());
    const QString name = QFileInfo(path).fileName();
    nameLabel->setText(name);
    setWindowTitle(tr("Vista previa — %1").arg(name));

    // The type is sniffed from the file's content, not its name, and the suffix is tested
    // alongside it.
    const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent).name();
    // The part after the last dot, in lower case: "a.tar.gz" gives "gz"; a name without a dot
    // gives an empty suffix.
    const QString suffix = name.contains(u'.') ? name.section(u'.', -1).toLower() : QString();
    const auto typeIs = [&](std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(), [&](const char* n) { return type == QLatin1String(n); });
    };
    const auto typeStarts = [&](std::initializer_list<const char*> prefixes) {
        return std::any_of(prefixes.begin(), prefixes.end(),
                           [&](const char* p) { return type.startsWith(QLatin1String(p)); });
    };
    const auto suffixIs = [&](std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(), [&](const char* n) { return suffix == QLatin1String(n); });
    };

    // Earlier branches win: an SVG, sniffed as image/svg+xml, goes to loadImage before any text
    // branch is tried.
    if (typeStarts({"image/"}))
        loadImage(path);
    else if (typeIs({"text/html"}) || suffixIs({"htm", "html"}))
        loadText(path, true);
    else if (typeStarts({"text/"})
             || typeIs({"application/json", "application/xml", "application/javascript", "application/x-shellscript"})
             || suffixIs({"csv", "tsv"}))
        loadText(path, false);
    else if (typeIs({"application/pdf"}) || suffixIs({"pdf"}))
        loadPdf(path);
    else if (suffixIs({"docx"}) || typeIs({"application/vnd.openxmlformats-officedocument.wordprocessingml.document"}))
        loadDocxText(path);
    else if (suffixIs({"xlsx", "xlsm", "xls"})
             || typeIs({"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", "application/vnd.ms-excel"}))
        loadXlsxText(path);
    else if (suffixIs({"pptx", "ppt"})
             || typeIs({"application/vnd.openxmlformats-officedocument.presentationml.presentation",
                        "application/vnd.ms-powerpoint"}))
        loadPptxContent(path);
    else if (suffixIs({"odt", "ods"})
             || typeIs({"application/vnd.oasis.opendocument.text", "application/vnd.oasis.opendocument.spreadsheet"}))
        loadOdfContent(path);
    else if (suffixIs({"odp"}) || typeIs({"application/vnd.oasis.opendocument.presentation"}))
        loadOdpContent(path);
    else if (suffixIs({"doc"}) || typeIs({"application/msword"}))
        loadDocText(path);
    else if (suffixIs({"rtf"}) || typeIs({"application/rtf", "text/rtf"}))
        loadRtfContent(path);
    else if (suffixIs({"vsdx"}) || typeIs({"application/vnd.ms-visio.drawing"}))
        loadVsdxContent(path);
    else if (suffixIs({"vsd"}))
        showFallback(tr("Archivo de Visio binario (.vsd).\nVista previa no disponible para el formato binario "
                        "heredado.\nGuarde como .vsdx para obtener vista previa."));
    else if (typeStarts({"application/zip", "application/x-zip", "application/x-tar", "application/x-bzip",
                         "application/x-xz", "application/x-gzip", "application/x-7z", "application/x-rar",
                         "application/vnd.debian", "application/x-rpm"})
             || suffixIs({"zip", "tar", "gz", "bz2", "xz", "7z", "rar", "deb", "rpm", "jar", "apk"}))
        loadArchive(path);
    else if (typeStarts({"audio/", "video/"}))
        loadAVMedia(path);
    else
        showFallback(tr("Tipo: %1\n\nSin vista previa para este formato.").arg(type));
}

void PreviewWindow::clear()
{
    // Same reset as a new request, then back to the no-file state and the default prompt.
    startRequest();
    currentPath.clear();
    nameLabel->setText(tr("(ningún archivo)"));
    setWindowTitle(tr("Vista previa — Ombrelune Tessarine"));
    showFallback(QString());
}
