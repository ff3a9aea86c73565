// PreviewWindow: the loaders that need no external program. Each reads and
// draws on the global pool and hands one display page back to the GUI
// thread, where present() shows it if the request is still current.
#include "base/sizeformat.h"
#include "preview/docreader.h"
#include "preview/odpslides.h"
#include "preview/pptxslides.h"
#include "preview/previewwindow.h"
#include "preview/previewwindow_p.h"
#include "preview/regularfile_p.h"
#include "preview/svgimage.h"
#include "preview/tznzipreader.h"
#include "preview/xlsxhtml.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

using PreviewDetail::Shown;

namespace {

// Text pages show at most the first 512 KiB of a file; readHead() stops there and the rest is
// never shown.
constexpr qint64 kMaxTextBytes = 524288;
// Slides are drawn this many pixels wide, and their height follows from the slide's own
// proportions.
constexpr int kSlideWidth = 900;
constexpr int kMaxSlides = 30;
// A package up to this size is read once and its members taken from
// memory; a larger one is read member by member from the file.
constexpr qint64 kWholePackageBytes = 64 * 1024 * 1024;
// Pages of a drawing that are read, and characters of the page made of
// them.
constexpr int kMaxDrawingPages = 1000;
// Checked only before each page starts, so the last page added can carry the page past this size.
constexpr int kMaxDrawingChars = 16 * 1024 * 1024;

// A message page: only the text is set, and the kind keeps Shown's default.
Shown message(const QString& text)
{
    Shown s;
    s.text = text;
    return s;
}

Shown page(Shown::Kind kind, const QString& text, bool monospace = false)
{
    Shown s;
    s.kind = kind;
    s.text = text;
    s.monospace = monospace;
    return s;
}

// Only the part after the last dot counts, so "notes.tar.gz" gives "gz", and the lower case lets
// "PHOTO.JPG" match "jpg".
QString suffixOf(const QString& path)
{
    return QFileInfo(path).suffix().toLower();
}

// The first 512 KiB of a regular file; false when it cannot be opened.
bool readHead(const QString& path, QByteArray& out)
{
    // The regular-file test comes before opening. An empty file still succeeds with empty data,
    // and a UTF-8 character cut by the 512 KiB limit decodes as a replacement character.
    QFile file(path);
    if (!PreviewDetail::isRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return false;
    out = file.read(kMaxTextBytes);
    return true;
}

// The package once in memory when it is small enough, else a reader that
// takes each member from the file.
TznZipReader openPackage(const QString& path)
{
    // A package that is not a regular file, cannot be opened or is over 64 MiB falls through to a
    // reader built from the path.
    QFile file(path);
    if (PreviewDetail::isRegularFile(path) && file.open(QIODevice::ReadOnly) && file.size() <= kWholePackageBytes)
        return TznZipReader::fromData(file.readAll());
    return TznZipReader(path);
}

// Member names matching `pattern`, ordered by the number it captures (a
// number beyond 32 bits counts as 0), with the numbers.
QList<std::pair<int, QString>> numberedMembers(const QStringList& names, const QRegularExpression& pattern,
                                               bool normalise)
{
    QList<std::pair<int, QString>> found;
    // Each name is copied, so replacing backslashes leaves the caller's list as it was.
    for (QString name : names) {
        if (normalise)
            name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QRegularExpressionMatch m = pattern.match(name);
        // The match is not anchored, so the pattern may match anywhere in the name; an empty match
        // never happens because \d+ needs a digit.
        if (m.hasMatch())
            found.append({m.captured(1).toInt(), name});
    }
    // Sorting by number, not by name, puts slide2 before slide10. A stable sort keeps archive
    // order for members that share a number, including the 0 given to a number too large for int.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return found;
}

// The slide strip: slides 900 pixels wide, 12 apart, on #555555, as many
// as its pixel budget holds; `drawn` tells how many.
Shown slideStrip(const QList<QImage>& slides, int* drawn)
{
    // drawn counts the rectangles the stack placed, which can be fewer than the images passed in.
    // A null canvas leaves s at its default kind, which the callers test to choose a message
    // instead.
    PreviewDetail::Stack stack = PreviewDetail::stackImages(slides, 0);
    Shown s;
    *drawn = int(stack.rects.size());
    if (stack.canvas.isNull())
        return s;
    s.kind = Shown::Picture;
    s.picture = std::move(stack.canvas);
    s.fitWidth = true;
    return s;
}

// A read failure gives a message. Otherwise the bytes decode as UTF-8 and become either an HTML
// page or a monospaced plain page.
Shown readText(const QString& path, bool html)
{
    QByteArray data;
    if (!readHead(path, data))
        return message(PreviewWindow::tr("No se pudo abrir el archivo."));
    const QString text = QString::fromUtf8(data);
    return html ? page(Shown::Html, text) : page(Shown::Plain, text, true);
}

Shown readDocument(const QString& path, bool docx)
{
    // A missing member and an unreadable package both give empty data and the same message.
    const QByteArray xml =
        TznZipReader(path).fileData(docx ? QStringLiteral("word/document.xml") : QStringLiteral("content.xml"));
    if (xml.isEmpty())
        return message(docx ? PreviewWindow::tr("No se pudo leer el documento DOCX.") : PreviewWindow::tr("No se pudo leer el documento ODF."));
    const DocReader::Result doc = docx ? DocReader::fromDocxXml(xml) : DocReader::fromOdfXml(xml);
    // Emptiness is judged on the extracted text, but the HTML rendering is what is shown.
    if (doc.text.trimmed().isEmpty())
        return message(docx ? PreviewWindow::tr("El documento DOCX no contiene texto extraíble.")
                            : PreviewWindow::tr("El documento ODF no contiene texto extraíble."));
    return page(Shown::Html, doc.html);
}

Shown readRtf(const QString& path)
{
    QByteArray data;
    if (!readHead(path, data))
        return message(PreviewWindow::tr("No se pudo abrir el archivo RTF."));
    // A control word is a backslash, letters, an optional signed number and one optional space.
    // For "{\rtf1\ansi Hello \b World\b0}", removing these leaves "{Hello World}", and removing
    // the braces leaves "Hello World".
    static const QRegularExpression controlWord(QStringLiteral("\\\\[a-zA-Z]+-?[0-9]*\\s?"));
    static const QRegularExpression braces(QStringLiteral("[{}\\\\]"));
    QString text = QString::fromUtf8(data);
    text.remove(controlWord);
    text.remove(braces);
    text = text.trimmed();
    if (text.isEmpty())
        return message(PreviewWindow::tr("El archivo RTF no contiene texto extraíble."));
    return page(Shown::Plain, text, false);
}

Shown readSheet(const QString& path)
{
    // Only the shared strings and the first worksheet are read. Either may be missing, and only
    // when both are empty does the page become a message.
    const TznZipReader zip(path);
    const QByteArray strings = zip.fileData(QStringLiteral("xl/sharedStrings.xml"));
    const QByteArray sheet = zip.fileData(QStringLiteral("xl/worksheets/sheet1.xml"));
    if (strings.isEmpty() && sheet.isEmpty())
        return message(PreviewWindow::tr("No se pudo extraer contenido del archivo XLSX."));
    return page(Shown::Html, XlsxHtml::toHtml(strings, sheet));
}

Shown readPptx(const QString& path)
{
    const TznZipReader zip = openPackage(path);
    const QStringList names = zip.fileNames();
    if (names.isEmpty())
        return message(PreviewWindow::tr("No se pudo leer el archivo PPTX.\n(El archivo puede estar dañado o no es un PPTX válido.)"));
    static const QRegularExpression slidePattern(QStringLiteral("ppt/slides/slide(\\d+)\\.xml"),
                                                 QRegularExpression::CaseInsensitiveOption);
    const auto slides = numberedMembers(names, slidePattern, true);
    if (slides.isEmpty())
        return message(PreviewWindow::tr("Archivo PPTX sin diapositivas legibles."));

    // Height keeps the slide's aspect ratio at 900 pixels wide. For a 12192000×6858000 EMU slide
    // it is 6858000·900/12192000 = 506 pixels, and never less than 1.
    const auto [cx, cy] = PptxSlides::slideSizeEmu(zip);
    const qint64 height = std::max<qint64>(1, qint64(double(cy) * kSlideWidth / double(cx)));
    // As many slides as the strip's pixel budget holds, 30 at most.
    const qint64 fit = (PreviewDetail::kMaxStackPixels / kSlideWidth - 12) / (height + 12);
    const int n = int(std::min<qint64>({slides.size(), kMaxSlides, fit}));
    QList<QImage> images;
    // When one slide alone exceeds the renderer's pixel limit, no slide is drawn and the result is
    // the no-readable-slides message.
    if (height * kSlideWidth <= PptxSlides::kMaxPixels) {
        for (int i = 0; i < n; ++i) {
            const auto& [number, name] = slides.at(i);
            images.append(PptxSlides::renderSlideImage(zip.fileData(name), PptxSlides::slideImages(zip, number),
                                                       kSlideWidth, int(height), cx, cy));
        }
    }
    int drawn = 0;
    Shown s = slideStrip(images, &drawn);
    if (s.kind != Shown::Picture)
        return message(PreviewWindow::tr("Archivo PPTX sin diapositivas legibles."));
    // The label names how many slides were drawn out of all slides found, and only appears when
    // some are left out.
    if (drawn < slides.size())
        s.label = PreviewWindow::tr("%1 — primeras %2 de %3 diapositivas")
                      .arg(QFileInfo(path).fileName(), SizeFormat::count(drawn), SizeFormat::count(slides.size()));
    return s;
}

Shown readOdp(const QString& path)
{
    // When no slide could be drawn, the ODP is read as an ODF document for its text instead.
    const OdpSlides::Result result = OdpSlides::render(path, kSlideWidth, kMaxSlides);
    int drawn = 0;
    Shown s = slideStrip(result.images, &drawn);
    if (s.kind != Shown::Picture)
        return readDocument(path, false);
    if (drawn < result.slideCount)
        s.label = PreviewWindow::tr("%1 — primeras %2 de %3 diapositivas")
                      .arg(QFileInfo(path).fileName(), QString::number(drawn), QString::number(result.slideCount));
    return s;
}

// The lines of one drawing page: the trimmed text of each text element.
QStringList drawingLines(const QByteArray& xml)
{
    // depth counts open elements whose local name is t, whatever their namespace. Each closing t
    // emits what was gathered since the last emit, so <t>a<t>b</t>c</t> yields "ab" and then "c".
    // After an XML error, atEnd() ends the loop and keeps the lines read so far.
    QStringList lines;
    QXmlStreamReader r(xml);
    int depth = 0;
    QString gathered;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            if (r.name() == u"t")
                ++depth;
            break;
        case QXmlStreamReader::Characters:
            if (depth > 0)
                gathered += r.text();
            break;
        case QXmlStreamReader::EndElement:
            if (r.name() == u"t" && depth > 0) {
                --depth;
                const QString line = gathered.trimmed();
                if (!line.isEmpty())
                    lines.append(line);
                gathered.clear();
            }
            break;
        default:
            break;
        }
    }
    return lines;
}

Shown readVsdx(const QString& path)
{
    const TznZipReader zip = openPackage(path);
    // Unlike the slide pattern, this one is case-sensitive and member names are not normalised.
    static const QRegularExpression pagePattern(QStringLiteral("visio/pages/page(\\d+)\\.xml"));
    const auto pages = numberedMembers(zip.fileNames(), pagePattern, false);
    if (pages.isEmpty())
        return message(PreviewWindow::tr("Archivo VSDX sin páginas legibles."));
    QString html = QStringLiteral("<html><body style='font-family:sans-serif;font-size:11pt;padding:16px;'>");
    bool anyLine = false;
    for (int i = 0; i < std::min<int>(pages.size(), kMaxDrawingPages) && html.size() < kMaxDrawingChars; ++i) {
        const QStringList lines = drawingLines(zip.fileData(pages.at(i).second));
        if (lines.isEmpty())
            continue;
        anyLine = true;
        // The heading number is the page's position in the sorted list, counting pages skipped for
        // having no text, not the number in the member name.
        html += QStringLiteral("<h3 style='margin-top:18px;border-bottom:1px solid #ccc;'>── Página %1 ──</h3>")
                    .arg(i + 1);
        for (const QString& line : lines)
            html += QStringLiteral("<p style='margin:2px 0;'>%1</p>").arg(line.toHtmlEscaped());
    }
    html += QStringLiteral("</body></html>");
    // Without a single line on any page, the built HTML is discarded in favour of a message.
    if (!anyLine)
        return message(PreviewWindow::tr("El archivo VSDX no contiene texto extraíble."));
    return page(Shown::Html, html);
}

} // namespace

// The loading message shows at once. runAsync drops the result if another request has started by
// the time it arrives.
void PreviewWindow::runLoader(std::function<Shown()> work)
{
    showFallback(tr("Cargando vista previa…"));
    runAsync<Shown>(std::move(work), [this](Shown& shown) { present(shown); });
}

// The label, set here only by slide strips, replaces the name shown after the page itself is in
// place.
void PreviewWindow::present(Shown& shown)
{
    switch (shown.kind) {
    case Shown::Fallback:
        showFallback(shown.text);
        break;
    case Shown::Plain:
        showPlain(shown.text, shown.monospace);
        break;
    case Shown::Html:
        showHtml(shown.text);
        break;
    case Shown::Picture:
        // The pool hands back a QImage, and the pixmap is made here because QPixmap belongs on the
        // GUI thread.
        showPicture(QPixmap::fromImage(std::move(shown.picture)), shown.fitWidth);
        break;
    }
    if (!shown.label.isEmpty())
        nameLabel->setText(shown.label);
}

// The suffix is computed on the GUI thread, and both it and the path are captured by copy because
// the work runs after this call returns.
void PreviewWindow::loadImage(const QString& path)
{
    const QString suffix = suffixOf(path);
    runLoader([path, suffix] {
        QImage image;
        if (suffix == u"svg" || suffix == u"svgz")
            image = SvgImage::render(path, 1600);
        // SVG files go through SvgImage first. Any file left without an image, including a failed
        // SVG, is read by QImageReader if it is a regular file.
        if (image.isNull() && PreviewDetail::isRegularFile(path))
            image = QImageReader(path).read();
        if (image.isNull())
            return message(tr("No se pudo decodificar la imagen.\n(%1)").arg(path));
        Shown s;
        s.kind = Shown::Picture;
        s.picture = std::move(image);
        return s;
    });
}

void PreviewWindow::loadText(const QString& path, bool html)
{
    runLoader([path, html] { return readText(path, html); });
}

void PreviewWindow::loadDocxText(const QString& path)
{
    runLoader([path] { return readDocument(path, true); });
}

void PreviewWindow::loadOdfContent(const QString& path)
{
    runLoader([path] { return readDocument(path, false); });
}

void PreviewWindow::loadRtfContent(const QString& path)
{
    runLoader([path] { return readRtf(path); });
}

void PreviewWindow::loadXlsxText(const QString& path)
{
    // Binary .xls files are sent to xls2csv through loadLegacyOffice and shown monospaced. The
    // message and its %1 are passed on as they are.
    if (suffixOf(path) == u"xls") {
        loadLegacyOffice(path, QStringLiteral("xls2csv"),
                         tr("El formato .xls binario heredado no tiene vista previa nativa.\nGuarde el archivo como "
                            ".xlsx para obtener vista previa.\n\nO instale catdoc:\n%1"),
                         true);
        return;
    }
    runLoader([path] { return readSheet(path); });
}

void PreviewWindow::loadPptxContent(const QString& path)
{
    // Binary .ppt files are sent to catppt in the same way, shown in a proportional font.
    if (suffixOf(path) == u"ppt") {
        loadLegacyOffice(path, QStringLiteral("catppt"),
                         tr("El formato .ppt binario heredado no tiene vista previa visual.\nConvierta a .pptx para "
                            "obtener vista previa completa.\n\nO instale catdoc:\n%1"),
                         false);
        return;
    }
    runLoader([path] { return readPptx(path); });
}

void PreviewWindow::loadOdpContent(const QString& path)
{
    runLoader([path] { return readOdp(path); });
}

void PreviewWindow::loadVsdxContent(const QString& path)
{
    runLoader([path] { return readVsdx(path); });
}
