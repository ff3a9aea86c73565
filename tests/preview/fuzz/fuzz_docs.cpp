// libFuzzer target of the document readers. The first byte of an input
// chooses what the rest is:
//   0 a package file, read as the preview reads DOCX, ODT, XLSX and PPTX
//     files: names, members, documents, the first sheet, slides;
//   1 WordprocessingML for DocReader; 2 ODF content for DocReader;
//   3 shared strings, a NUL byte, then a worksheet, for XlsxHtml;
//   4 a PDF file for PdfText; 5 the XML of a slide for PptxSlides;
//   7 an ODF content.xml, a NUL byte, then styles.xml, drawn as slides by
//     OdpSlides from a package made of them and two pictures;
//   8 RTF and 9 CSV for the document converter's readers;
//   anything else: a package held in memory, walked by parseCentralDir.
// Packages (0), ODF content (2) and worksheets (3) also go through the
// document converter's readers.
// Crashes and sanitizer reports are findings; so is an output beyond the
// budget its reader promises.
#include "convert/docconverter.h"
#include "convert/tznzipwriter.h"
#include "preview/docreader.h"
#include "preview/odpslides.h"
#include "preview/pdftext.h"
#include "preview/pptxslides.h"
#include "preview/tznzipreader.h"
#include "preview/xlsxhtml.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

QString g_package;
// Slack for the closing tags written after a budget ran out.
constexpr int kSlack = 64 * 1024;

[[noreturn]] void finding(const char* what, qint64 size)
{
    std::fprintf(stderr, "FINDING: %s (%lld)\n", what, static_cast<long long>(size));
    std::abort();
}

void checkDoc(const DocReader::Result& r)
{
    if (r.html.size() > DocReader::kMaxHtmlChars + kSlack)
        finding("document page beyond its budget", r.html.size());
    if (r.text.size() > DocReader::kMaxHtmlChars + kSlack)
        finding("document text beyond its budget", r.text.size());
}

void checkSheet(const QString& html)
{
    if (html.size() > XlsxHtml::kMaxChars + kSlack)
        finding("sheet page beyond its budget", html.size());
}

// The converter's readers keep a sheet within a million cells.
constexpr qint64 kMaxConverterCells = 1000000 + 16384;

void checkContent(const DocConverter::DocContent& c)
{
    qint64 cells = c.rows.size();
    for (const QStringList& row : c.rows)
        cells += row.size();
    if (cells > kMaxConverterCells)
        finding("converter sheet beyond its cell budget", cells);
}

QMap<QString, QImage> samplePictures()
{
    QImage a(8, 6, QImage::Format_RGB32);
    a.fill(Qt::blue);
    QImage b(3, 9, QImage::Format_ARGB32);
    b.fill(Qt::transparent);
    return {{QStringLiteral("rId1"), a}, {QStringLiteral("rId2"), b}};
}

void drawSlide(const QByteArray& xml, const QMap<QString, QImage>& pictures, qint64 cx, qint64 cy)
{
    const int height = std::max(1, int(std::min(2000.0, 320.0 * double(cy) / double(cx))));
    const QImage image = PptxSlides::renderSlideImage(xml, pictures, 320, height, cx, cy);
    if (!image.isNull() && image.size() != QSize(320, height))
        finding("slide of another size", image.width());
}

void drawOdp(const QString& path)
{
    const OdpSlides::Result r = OdpSlides::render(path, 320, 3);
    if (r.images.size() > 3 || r.images.size() > r.slideCount)
        finding("more ODF slides than asked or found", r.images.size());
    for (const QImage& image : r.images)
        if (!image.isNull() && (image.width() != 320 || qint64(image.width()) * image.height() > OdpSlides::kMaxPixels))
            finding("ODF slide of another width or beyond its budget", image.height());
}

QByteArray samplePng(QColor color)
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void readOdpParts(const QByteArray& parts)
{
    const int cut = parts.indexOf('\0');
    static const QByteArray red = samplePng(Qt::red);
    static const QByteArray blue = samplePng(Qt::blue);
    const QList<std::pair<QString, QByteArray>> entries{
        {QStringLiteral("content.xml"), cut < 0 ? parts : parts.left(cut)},
        {QStringLiteral("styles.xml"), cut < 0 ? QByteArray() : parts.mid(cut + 1)},
        {QStringLiteral("Pictures/a.png"), red},
        {QStringLiteral("Pictures/b.png"), blue}};
    if (TznZipWriter::write(g_package, entries))
        drawOdp(g_package);
}

void readPackage(const QByteArray& file)
{
    {
        QFile f(g_package);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(file) != file.size())
            return;
    }
    const TznZipReader zip(g_package);
    const QStringList names = zip.fileNames();
    for (int i = 0; i < names.size() && i < 8; ++i)
        zip.fileData(names.at(i));
    checkDoc(DocReader::fromDocxXml(zip.fileData(QStringLiteral("word/document.xml"))));
    checkDoc(DocReader::fromOdfXml(zip.fileData(QStringLiteral("content.xml"))));
    checkSheet(XlsxHtml::toHtml(zip.fileData(QStringLiteral("xl/sharedStrings.xml")),
                                zip.fileData(QStringLiteral("xl/worksheets/sheet1.xml"))));
    checkContent(DocConverter::readDocx(g_package));
    checkContent(DocConverter::readOdt(g_package));
    checkContent(DocConverter::readXlsx(g_package));
    checkContent(DocConverter::readOds(g_package));
    checkContent(DocConverter::readPptx(g_package));
    checkContent(DocConverter::readVsdx(g_package));
    const auto [cx, cy] = PptxSlides::slideSizeEmu(zip);
    if (cx <= 0 || cy <= 0)
        finding("slide size not positive", cx);
    for (int n = 1; n <= 2; ++n) {
        const QByteArray xml = zip.fileData(QStringLiteral("ppt/slides/slide%1.xml").arg(n));
        if (!xml.isEmpty())
            drawSlide(xml, PptxSlides::slideImages(zip, n), cx, cy);
    }
    drawOdp(g_package);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Slides draw text, which needs the application's fonts.
    static QGuiApplication app(*argc, *argv);
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    g_package = QStringLiteral("%1/tzn-docs-fuzz-%2.zip").arg(base).arg(::getpid());
    std::atexit([] { QFile::remove(g_package); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (1u << 20))
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    switch (data[0]) {
    case 0:
        readPackage(rest);
        break;
    case 1:
        checkDoc(DocReader::fromDocxXml(rest));
        break;
    case 2:
        checkDoc(DocReader::fromOdfXml(rest));
        checkContent(DocConverter::readOdsXml(rest));
        break;
    case 3: {
        const int cut = rest.indexOf('\0');
        checkSheet(cut < 0 ? XlsxHtml::toHtml(QByteArray(), rest) : XlsxHtml::toHtml(rest.left(cut), rest.mid(cut + 1)));
        checkContent(cut < 0 ? DocConverter::readXlsxXml(rest, QByteArray())
                             : DocConverter::readXlsxXml(rest.mid(cut + 1), rest.left(cut)));
        break;
    }
    case 4:
        if (PdfText::extract(rest).size() > PdfText::kMaxTextChars)
            finding("PDF text beyond its budget", PdfText::extract(rest).size());
        break;
    case 5:
        drawSlide(rest, samplePictures(), 9144000, 6858000);
        break;
    case 7:
        readOdpParts(rest);
        break;
    case 8:
        DocConverter::readRtfData(rest);
        break;
    case 9:
        checkContent(DocConverter::readCsvData(rest));
        break;
    default: {
        QStringList names;
        TznZipReader::parseCentralDir(rest, nullptr, &names, nullptr);
        for (int i = 0; i < names.size() && i < 8; ++i) {
            QByteArray out;
            QStringList seen;
            TznZipReader::parseCentralDir(rest, &names.at(i), &seen, &out);
            if (seen.isEmpty() || seen.last() != names.at(i))
                finding("extraction walk did not end at its member", seen.size());
        }
        break;
    }
    }
    return 0;
}
