/*
 * Classifies the regular clipboard's content and writes it to a file whose form is chosen by
 * extension. detectInfo tests formats in a fixed order: SVG, image, RTF, HTML, then plain text
 * split into tab table, comma table, code or text, then URLs, then any other format. The manager
 * caches the result in `info` and refreshes it on each regular-clipboard change. pasteAsFile reads
 * the content for that cached type into a Content value on the calling thread, runs writeContent
 * inside FileOps::runLongJob against a StagedFile path, and commits only after a successful write.
 * The static save helpers each turn one kind of content into one file form.
 */
#include "tools/clipboardmanager.h"

#include "base/sizeformat.h"
#include "convert/docconverter.h"
#include "convert/filewriting.h"
#include "convert/stagedfile.h"
#include "fs/fileops.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QMutexLocker>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryFile>
#include <QTextDocument>

#include <cmath>

namespace {

// Both spellings of each MIME type are accepted; when both are offered, firstOf reads the first of
// each pair (svg+xml, text/rtf).
const QString kSvgXml = QStringLiteral("image/svg+xml");
const QString kSvg = QStringLiteral("image/svg");
const QString kTextRtf = QStringLiteral("text/rtf");
const QString kAppRtf = QStringLiteral("application/rtf");

// Resolution passed to FileWriting::documentToPdf for text and HTML pages.
constexpr int kPdfResolution = 96;
// At 72 dpi one device unit is one point, so saveSvgAsPdf can render into a rectangle sized in the
// same points as the page.
constexpr int kSvgPdfResolution = 72;
// Page size in points for saveSvgAsPdf when the SVG has neither a positive view box nor a default
// size of at least 1×1.
constexpr qreal kFallbackPageWidth = 595;
constexpr qreal kFallbackPageHeight = 842;
// Square edge in pixels for saveSvgAsRaster when the SVG reports no usable default size.
constexpr int kFallbackRasterEdge = 1024;

// Uses the "QObject" context, matching the QT_TRANSLATE_NOOP markers in detectInfo, so the marked
// strings are looked up where they were extracted.
QString translated(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// The source-code keywords, found anywhere in the text, case-sensitively.
bool looksLikeSourceCode(const QString& text)
{
    // Matches are plain substrings with no word boundaries, so "var " or "return " inside ordinary
    // prose counts too; detectInfo asks only after both table tests have failed.
    static const QStringList keywords = {
        QStringLiteral("#include"), QStringLiteral("def "),     QStringLiteral("function "),
        QStringLiteral("class "),   QStringLiteral("import "),  QStringLiteral("public "),
        QStringLiteral("private "), QStringLiteral("return "),  QStringLiteral("void "),
        QStringLiteral("const "),   QStringLiteral("let "),     QStringLiteral("var "),
        QStringLiteral("<?php"),    QStringLiteral("#!/"),      QStringLiteral("SELECT "),
        QStringLiteral("FROM "),    QStringLiteral("INSERT "),
    };
    for (const QString& k : keywords)
        if (text.contains(k, Qt::CaseSensitive))
            return true;
    return false;
}

// Callers split with SkipEmptyParts, so only non-empty lines count. Two of them must hold a tab;
// three lines of which one has no tab still qualify.
bool isTabTable(const QStringList& lines)
{
    if (lines.size() < 2)
        return false;
    int withTab = 0;
    for (const QString& l : lines)
        if (l.contains(QLatin1Char('\t')))
            ++withTab;
    return withTab >= 2;
}

// The first line sets the reference comma count, which must be at least 1. A line is alike when
// its count is within one of it, and the first line always matches itself. Lines with 3, 4 and 0
// commas give alike = 2, so they form a table.
bool isCommaTable(const QStringList& lines)
{
    if (lines.size() < 2)
        return false;
    const qsizetype first = lines.constFirst().count(QLatin1Char(','));
    if (first < 1)
        return false;
    int alike = 0;
    for (const QString& l : lines)
        if (std::abs(l.count(QLatin1Char(',')) - first) <= 1)
            ++alike;
    return alike >= 2;
}

// Text in a format of its own: Qt's hasText() also counts a list of file
// addresses as text, which would leave no clipboard a file list.
bool hasPlainText(const QMimeData* mime)
{
    const QStringList formats = mime->formats();
    // Accepts the bare type and any parameterised form such as "text/plain;charset=utf-8".
    for (const QString& f : formats)
        if (f == QLatin1String("text/plain") || f.startsWith(QLatin1String("text/plain;")))
            return true;
    return false;
}

// Sets every field of `out`. The preferred extension is the list's first entry, or empty for the
// file list, which is given no extensions.
void describe(ClipboardInfo& out, ClipboardContentType type, const QString& description, const QStringList& extensions)
{
    out.type = type;
    out.description = description;
    out.extensions = extensions;
    out.preferredExtension = extensions.isEmpty() ? QString() : extensions.constFirst();
}

// What pasteAsFile writes, read from the clipboard on the GUI thread so that
// the encoding can run elsewhere.
struct Content {
    ClipboardContentType type = ClipboardContentType::None;
    QString text;
    QByteArray bytes;
    QImage image;
    bool tabSeparated = false; // a table whose cells are separated by tabs
};

// Reads `preferred` when offered, else `other`; with neither present, mime->data returns an empty
// array.
QByteArray firstOf(const QMimeData* mime, const QString& preferred, const QString& other)
{
    return mime->data(mime->hasFormat(preferred) ? preferred : other);
}

// False when the content described as `type` cannot be saved.
bool readContent(const QClipboard* clipboard, ClipboardContentType type, Content& out)
{
    // Reads afresh from the clipboard using the cached type. Only the Image case can fail once
    // mime data exists; the text, HTML, RTF, SVG and binary reads return true whatever they yield.
    const QMimeData* mime = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    if (!mime)
        return false;
    out.type = type;
    switch (type) {
    case ClipboardContentType::Text:
    case ClipboardContentType::Table:
    case ClipboardContentType::Code:
        // The tab flag is set only for Table, so Text and Code are never sent to the converter as
        // TSV.
        out.text = clipboard->text(QClipboard::Clipboard);
        out.tabSeparated = type == ClipboardContentType::Table
            && isTabTable(out.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
        return true;
    case ClipboardContentType::Html:
        out.text = mime->html();
        return true;
    case ClipboardContentType::Rtf:
        out.bytes = firstOf(mime, kTextRtf, kAppRtf);
        return true;
    case ClipboardContentType::Svg:
        out.bytes = firstOf(mime, kSvgXml, kSvg);
        return true;
    case ClipboardContentType::Image:
        out.image = clipboard->image(QClipboard::Clipboard);
        return !out.image.isNull();
    // Keeps the first format, in mime->formats() order, whose data is non-empty. If all are empty,
    // `bytes` holds the last (empty) read.
    case ClipboardContentType::Binary: {
        const QStringList formats = mime->formats();
        for (const QString& f : formats) {
            out.bytes = mime->data(f);
            if (!out.bytes.isEmpty())
                break;
        }
        return true;
    }
    // A file list has no content to write, so like None it falls through to return false.
    case ClipboardContentType::None:
    case ClipboardContentType::FileList:
        break;
    }
    return false;
}

bool saveRaw(const QByteArray& bytes, const QString& path)
{
    return FileWriting::writeWhole(path, bytes);
}

// Writes `content` to `path` in the form `ext` (lower case) asks for. Runs
// off the GUI thread.
bool writeContent(const Content& content, const QString& path, const QString& ext)
{
    // Extension tests are exact matches on the lower-cased extension. Any extension not named
    // falls to the per-type default: UTF-8 text, raw bytes or an image encoded by `ext`.
    switch (content.type) {
    case ClipboardContentType::Text:
    case ClipboardContentType::Table:
    case ClipboardContentType::Code:
        if (ext == QLatin1String("pdf"))
            return ClipboardManager::saveTextAsPdf(content.text, path, false);
        // A tab-separated table goes through the converter as what it is, so
        // that its cells stay apart.
        if (ext == QLatin1String("ods") || ext == QLatin1String("xlsx"))
            return ClipboardManager::convertViaTempFile(
                content.text.toUtf8(), content.tabSeparated ? QStringLiteral("tsv") : QStringLiteral("csv"), path);
        // Every other extension (txt, csv, tsv, md, a code extension, or none) writes the text
        // unchanged as UTF-8.
        return ClipboardManager::saveText(content.text, path);
    case ClipboardContentType::Html:
        if (ext == QLatin1String("pdf"))
            return ClipboardManager::saveTextAsPdf(content.text, path, true);
        // Only txt and md strip the markup through QTextDocument; html, htm or no extension keep
        // the HTML source as it is.
        if (ext == QLatin1String("txt") || ext == QLatin1String("md")) {
            QTextDocument doc;
            doc.setHtml(content.text);
            return ClipboardManager::saveText(doc.toPlainText(), path);
        }
        return ClipboardManager::saveText(content.text, path);
    case ClipboardContentType::Rtf:
        // RTF is kept byte for byte with no extension or rtf. Every other choice (pdf, txt, html,
        // odt) goes through DocConverter from an .rtf temporary file.
        if (ext.isEmpty() || ext == QLatin1String("rtf"))
            return saveRaw(content.bytes, path);
        return ClipboardManager::convertViaTempFile(content.bytes, QStringLiteral("rtf"), path);
    case ClipboardContentType::Svg:
        if (ext.isEmpty() || ext == QLatin1String("svg"))
            return saveRaw(content.bytes, path);
        if (ext == QLatin1String("pdf"))
            return ClipboardManager::saveSvgAsPdf(content.bytes, path);
        // An empty extension never reaches here, since it is written raw above, so `ext` names a
        // raster format.
        return ClipboardManager::saveSvgAsRaster(content.bytes, path, ext);
    case ClipboardContentType::Image:
        if (ext == QLatin1String("pdf"))
            return ClipboardManager::saveImageAsPdf(content.image, path);
        return ClipboardManager::saveImage(content.image, path, ext);
    case ClipboardContentType::Binary:
        // Binary data is written unchanged whatever extension was chosen.
        return saveRaw(content.bytes, path);
    case ClipboardContentType::None:
    case ClipboardContentType::FileList:
        break;
    }
    return false;
}

} // namespace

// The signal emitted here leaves before the constructor returns, when no outside receiver can yet
// be connected; the first state is available through inspect().
ClipboardManager::ClipboardManager(QObject* parent)
    : QObject(parent)
    , clipboard(QGuiApplication::clipboard())
{
    connect(clipboard, &QClipboard::changed, this, &ClipboardManager::onClipboardChanged);
    info = detectInfo(clipboard);
    Q_EMIT clipboardChanged(info.type);
}

ClipboardManager::~ClipboardManager() = default;

// Selection and find-buffer changes are ignored; only the regular clipboard updates `info`.
void ClipboardManager::onClipboardChanged(QClipboard::Mode mode)
{
    if (mode != QClipboard::Clipboard)
        return;
    info = detectInfo(clipboard);
    Q_EMIT clipboardChanged(info.type);
}

// The test order sets priority: SVG beats an image, an image beats RTF, RTF beats HTML and HTML
// beats plain text. Table text is never checked for code. URLs count only when no plain-text
// format is present, which is why hasPlainText is used and not hasText.
ClipboardInfo ClipboardManager::detectInfo(const QClipboard* clipboard)
{
    ClipboardInfo out;
    const QMimeData* mime = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    if (!mime)
        return out;
    if (mime->hasFormat(kSvgXml) || mime->hasFormat(kSvg)) {
        describe(out, ClipboardContentType::Svg, translated(QT_TRANSLATE_NOOP("QObject", "Gráfico vectorial SVG")),
                 {QStringLiteral("svg"), QStringLiteral("pdf"), QStringLiteral("png"), QStringLiteral("jpg"),
                  QStringLiteral("webp"), QStringLiteral("tiff")});
    } else if (mime->hasImage()) {
        // The image is fetched only to show its size; a null image leaves the size out of the
        // description.
        const QImage image = clipboard->image(QClipboard::Clipboard);
        const QString size = image.isNull()
            ? QString()
            : QStringLiteral(" (%1×%2 px)").arg(image.width()).arg(image.height());
        describe(out, ClipboardContentType::Image, translated(QT_TRANSLATE_NOOP("QObject", "Imagen raster%1")).arg(size),
                 {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("webp"), QStringLiteral("bmp"),
                  QStringLiteral("tiff"), QStringLiteral("avif"), QStringLiteral("ico"), QStringLiteral("pdf")});
    } else if (mime->hasFormat(kTextRtf) || mime->hasFormat(kAppRtf)) {
        describe(out, ClipboardContentType::Rtf, translated(QT_TRANSLATE_NOOP("QObject", "Texto enriquecido (RTF)")),
                 {QStringLiteral("rtf"), QStringLiteral("pdf"), QStringLiteral("txt"), QStringLiteral("html"),
                  QStringLiteral("odt")});
    } else if (mime->hasHtml()) {
        describe(out, ClipboardContentType::Html, translated(QT_TRANSLATE_NOOP("QObject", "Texto HTML")),
                 {QStringLiteral("html"), QStringLiteral("htm"), QStringLiteral("pdf"), QStringLiteral("txt"),
                  QStringLiteral("md")});
    } else if (hasPlainText(mime)) {
        const QString text = clipboard->text(QClipboard::Clipboard);
        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (isTabTable(lines)) {
            describe(out, ClipboardContentType::Table, translated(QT_TRANSLATE_NOOP("QObject", "Tabla / hoja de cálculo (TSV)")),
                     {QStringLiteral("tsv"), QStringLiteral("csv"), QStringLiteral("ods"), QStringLiteral("xlsx"),
                      QStringLiteral("pdf"), QStringLiteral("txt")});
        } else if (isCommaTable(lines)) {
            describe(out, ClipboardContentType::Table, translated(QT_TRANSLATE_NOOP("QObject", "Tabla / hoja de cálculo (CSV)")),
                     {QStringLiteral("csv"), QStringLiteral("tsv"), QStringLiteral("ods"), QStringLiteral("xlsx"),
                      QStringLiteral("pdf"), QStringLiteral("txt")});
        } else if (looksLikeSourceCode(text)) {
            describe(out, ClipboardContentType::Code, translated(QT_TRANSLATE_NOOP("QObject", "Código fuente")),
                     {QStringLiteral("txt"), QStringLiteral("py"), QStringLiteral("cpp"), QStringLiteral("js"),
                      QStringLiteral("ts"), QStringLiteral("sh"), QStringLiteral("php"), QStringLiteral("rb"),
                      QStringLiteral("java"), QStringLiteral("rs"), QStringLiteral("go"), QStringLiteral("sql"),
                      QStringLiteral("md"), QStringLiteral("pdf")});
        } else {
            describe(out, ClipboardContentType::Text,
                     translated(QT_TRANSLATE_NOOP("QObject", "Texto plano (%1 caracteres)")).arg(SizeFormat::count(text.size())),
                     {QStringLiteral("txt"), QStringLiteral("md"), QStringLiteral("log"), QStringLiteral("json"),
                      QStringLiteral("xml"), QStringLiteral("yaml"), QStringLiteral("ini"), QStringLiteral("csv"),
                      QStringLiteral("pdf")});
        }
    } else if (mime->hasUrls()) {
        describe(out, ClipboardContentType::FileList, translated(QT_TRANSLATE_NOOP("QObject", "Lista de archivos copiados")), {});
    } else if (!mime->formats().isEmpty()) {
        // Named after the first listed format, the same list readContent scans for Binary.
        describe(out, ClipboardContentType::Binary, translated(QT_TRANSLATE_NOOP("QObject", "Datos binarios (%1)")).arg(mime->formats().constFirst()),
                 {QStringLiteral("bin"), QStringLiteral("dat")});
    }
    return out;
}

// Compares only the kind kept in `info`, which onClipboardChanged keeps current, so new content of
// the same kind passes without a warning.
bool ClipboardManager::stillHolds(ClipboardContentType type, QWidget* parent) const
{
    if (info.type == type)
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Portapapeles"),
                    tr("El portapapeles cambió mientras se elegía el nombre. Vuelva a intentarlo."),
                    QMessageBox::NoButton, parent);
    box.addButton(tr("Aceptar"), QMessageBox::AcceptRole);
    box.exec();
    return false;
}

QString ClipboardManager::targetPath(const QString& folder, const QString& baseName, const QString& extension)
{
    // Folder "/tmp", base "portapapeles" and extension "PNG" give "/tmp/portapapeles.PNG". The
    // case is kept here, while writeContent compares the lower-cased form.
    return QDir(folder).filePath(extension.isEmpty() ? baseName : baseName + QLatin1Char('.') + extension);
}

// Content is read with the cached type before the staged file is created, so an unreadable
// clipboard creates nothing. `content` and `written` are captured by reference and read after
// runLongJob returns.
QString ClipboardManager::pasteAsFile(const QString& folder, const QString& baseName, const QString& extension)
{
    if (!QFileInfo(folder).isDir())
        return QString();
    const QString path = targetPath(folder, baseName, extension);
    Content content;
    if (!readContent(clipboard, info.type, content))
        return QString();
    StagedFile staged(path);
    if (!staged.isValid())
        return QString();
    const QString ext = extension.toLower();
    bool written = false;
    FileOps::runLongJob(tr("Portapapeles"), [&](FileOps::OpContext* context) {
        if (context) {
            // The context may be null; when present, its `current` field is set under the
            // context's own mutex.
            QMutexLocker lock(&context->mutex);
            context->current = path;
        }
        // writeContent gets the staged path, never `path` itself.
        written = writeContent(content, staged.path(), ext);
    });
    // Commit runs only after a successful write; either failure returns an empty path.
    if (!written || !staged.commit(true))
        return QString();
    return path;
}

bool ClipboardManager::saveText(const QString& text, const QString& path)
{
    return FileWriting::writeWhole(path, text.toUtf8(), true);
}

bool ClipboardManager::saveImage(const QImage& image, const QString& path, const QString& format)
{
    return FileWriting::saveImage(image, path, format);
}

bool ClipboardManager::saveTextAsPdf(const QString& text, const QString& path, bool isHtml)
{
    QTextDocument doc;
    if (isHtml)
        doc.setHtml(text);
    else
        doc.setPlainText(text);
    return FileWriting::documentToPdf(doc, path, kPdfResolution);
}

bool ClipboardManager::saveImageAsPdf(const QImage& image, const QString& path)
{
    return FileWriting::imageToPdf(image, path);
}

bool ClipboardManager::saveSvgAsPdf(const QByteArray& bytes, const QString& path)
{
    // The page takes its size in points from the view box when positive, else from the default
    // size, else the fallback. viewBox 0 0 200 100 gives a 200×100 pt page whatever the width and
    // height attributes say.
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid())
        return false;
    QSizeF size(kFallbackPageWidth, kFallbackPageHeight);
    const QRectF box = renderer.viewBoxF();
    const QSize natural = renderer.defaultSize();
    if (box.width() > 0 && box.height() > 0)
        size = box.size();
    else if (natural.width() >= 1 && natural.height() >= 1)
        size = natural;
    QPdfWriter writer(path);
    writer.setResolution(kSvgPdfResolution);
    writer.setPageSize(QPageSize(size, QPageSize::Point));
    // Zero margins let the drawing fill the page rectangle passed to render.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return true;
}

bool ClipboardManager::saveSvgAsRaster(const QByteArray& bytes, const QString& path, const QString& format)
{
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid())
        return false;
    // The raster is twice the default size, so 120×80 becomes 240×160 pixels.
    const QSizeF natural = renderer.defaultSize();
    QSize size(kFallbackRasterEdge, kFallbackRasterEdge);
    if (natural.width() >= 1 && natural.height() >= 1)
        size = QSize(qRound(natural.width() * 2), qRound(natural.height() * 2));
    QImage image(size, QImage::Format_ARGB32);
    // The transparent fill keeps areas the drawing does not cover clear in formats with alpha.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return saveImage(image, path, format.isEmpty() ? QStringLiteral("png") : format);
}

bool ClipboardManager::convertViaTempFile(const QByteArray& bytes, const QString& suffix, const QString& target)
{
    // Created in the system temp folder with `suffix` as its extension, such as
    // ".../tzn_a1B2c3.tsv"; the file is removed when `temp` goes out of scope.
    QTemporaryFile temp(QDir::tempPath() + QStringLiteral("/tzn_XXXXXX.") + suffix);
    if (!temp.open())
        return false;
    if (temp.write(bytes) != bytes.size() || !temp.flush())
        return false;
    // Closing flushes the data and keeps both the file and its name, so the converter reads the
    // full content from temp.fileName().
    temp.close();
    return DocConverter::convert(temp.fileName(), target);
}
