// NewDocuments: the bytes of each empty document. Packages are handed to
// TznZipWriter as ordered member lists; all XML is one line after its
// declaration.
#include "convert/newdocuments_p.h"

#include "convert/filewriting.h"
#include "convert/tznzipwriter.h"

#include <QCoreApplication>
#include <QImage>

#include <utility>

namespace {

using Pairs = QList<std::pair<QByteArray, QByteArray>>;
using Members = QList<std::pair<QString, QByteArray>>;

// One font and one empty paragraph; \fs counts half-points, so \fs24 sets 12 pt.
const char kRtf[] = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs24\\par}\n";
const char kOfficeNs[] = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
const char kRelNs[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char kDrawingNs[] = "http://schemas.openxmlformats.org/drawingml/2006/main";
const char kPresentationNs[] = "http://schemas.openxmlformats.org/presentationml/2006/main";
// Part content types are this prefix plus a suffix, e.g. type + "slide+xml" for the slide part.
const char kPresentationType[] = "application/vnd.openxmlformats-officedocument.presentationml.";
constexpr int kPngWidth = 1920;
constexpr int kPngHeight = 1080;

QByteArray xml(const QByteArray& text)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + text;
}

// e.g. relType("theme") gives kRelNs + "/theme", the relationship type URI of a theme.
QByteArray relType(const char* name)
{
    return QByteArray(kRelNs) + '/' + name;
}

// Every package declares defaults for the .rels and .xml extensions; each override gives one part
// its own content type, keyed by its absolute name with a leading '/'.
QByteArray contentTypes(const Pairs& overrides)
{
    QByteArray body = "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
    for (const auto& o : overrides)
        body += "<Override PartName=\"" + o.first + "\" ContentType=\"" + o.second + "\"/>";
    return xml(body + "</Types>");
}

QByteArray rels(const Pairs& relations)
{
    QByteArray body = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    // Ids are numbered from rId1 in list order, and the r:id attributes in the parts rely on it:
    // in presentation.xml rId1 must be the slide master and rId2 the slide, in the workbook rId1
    // the sheet, in the master rId1 the layout.
    for (int i = 0; i < relations.size(); ++i)
        body += "<Relationship Id=\"rId" + QByteArray::number(i + 1) + "\" Type=\"" + relations.at(i).first
            + "\" Target=\"" + relations.at(i).second + "\"/>";
    return xml(body + "</Relationships>");
}

// The sheet's name as the document converter names it, escaped.
QByteArray sheetName()
{
    // A translation holding & or < thus stays well-formed XML, both in the ODS table name and in
    // the XLSX sheet name.
    return QCoreApplication::translate("DocConverter", "Hoja1").toHtmlEscaped().toUtf8();
}

// The mimetype member comes first, as OpenDocument packages require; styles.xml and its manifest
// entry appear only when styles are given, which among these kinds only odp does.
bool writeOdf(const QString& path, const QByteArray& mimeType, const QByteArray& content, const QByteArray& styles)
{
    // The root entry "/" repeats the package's MIME type, matching the mimetype member byte for
    // byte.
    QByteArray manifest = "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
                          "manifest:version=\"1.3\"><manifest:file-entry manifest:full-path=\"/\" "
                          "manifest:version=\"1.3\" manifest:media-type=\""
        + mimeType
        + "\"/><manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>";
    if (!styles.isEmpty())
        manifest += "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>";
    manifest += "</manifest:manifest>";
    Members members = {{QStringLiteral("mimetype"), mimeType},
                       {QStringLiteral("META-INF/manifest.xml"), xml(manifest)},
                       {QStringLiteral("content.xml"), content}};
    if (!styles.isEmpty())
        members.append({QStringLiteral("styles.xml"), styles});
    return TznZipWriter::write(path, members);
}

QByteArray odtContent()
{
    // The smallest text body: one empty paragraph.
    return xml(QByteArray("<office:document-content xmlns:office=\"") + kOfficeNs
               + "\" xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.3\">"
                 "<office:body><office:text><text:p/></office:text></office:body></office:document-content>");
}

QByteArray odsContent()
{
    // One table of one column, one row and one empty cell, named by sheetName().
    return xml(QByteArray("<office:document-content xmlns:office=\"") + kOfficeNs
               + "\" xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                 "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.3\">"
                 "<office:body><office:spreadsheet><table:table table:name=\""
               + sheetName()
               + "\"><table:table-column/><table:table-row><table:table-cell/></table:table-row></table:table>"
                 "</office:spreadsheet></office:body></office:document-content>");
}

QByteArray odpContent()
{
    // The page's master-page name must match the master page "Default" declared in odpStyles(),
    // which is why odp is the only kind with a styles part.
    return xml(QByteArray("<office:document-content xmlns:office=\"") + kOfficeNs
               + "\" xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" office:version=\"1.3\">"
                 "<office:body><office:presentation><draw:page draw:name=\"page1\" draw:master-page-name=\"Default\"/>"
                 "</office:presentation></office:body></office:document-content>");
}

QByteArray odpStyles()
{
    // Layout PM1 is 28 × 15.75 cm in landscape, a 16:9 ratio, and the master page Default uses it.
    return xml(QByteArray("<office:document-styles xmlns:office=\"") + kOfficeNs
               + "\" xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                 "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" office:version=\"1.3\">"
                 "<office:automatic-styles><style:page-layout style:name=\"PM1\"><style:page-layout-properties "
                 "fo:page-width=\"28cm\" fo:page-height=\"15.75cm\" style:print-orientation=\"landscape\"/>"
                 "</style:page-layout></office:automatic-styles><office:master-styles><style:master-page "
                 "style:name=\"Default\" style:page-layout-name=\"PM1\"/></office:master-styles>"
                 "</office:document-styles>");
}

bool writeDocx(const QString& path)
{
    // Page size and margins are in twentieths of a point: 11906 × 16838 is A4 (210 × 297 mm), 1417
    // and 1701 give 2.5 and 3 cm margins, and 708 places header and footer 1.25 cm from the edge.
    const Members members = {
        {QStringLiteral("[Content_Types].xml"),
         contentTypes({{"/word/document.xml",
                        "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"}})},
        {QStringLiteral("_rels/.rels"), rels({{relType("officeDocument"), "word/document.xml"}})},
        {QStringLiteral("word/document.xml"),
         xml("<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p/>"
             "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1417\" w:right=\"1701\" "
             "w:bottom=\"1417\" w:left=\"1701\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/></w:sectPr>"
             "</w:body></w:document>")},
    };
    // Three members only: content types, package relationships and the document, with no styles or
    // settings parts.
    return TznZipWriter::write(path, members);
}

bool writeXlsx(const QString& path)
{
    // The sheet's r:id="rId1" resolves through xl/_rels/workbook.xml.rels to
    // worksheets/sheet1.xml, relative to the xl folder, so workbook, its rels and the sheet's part
    // name must agree.
    const Members members = {
        {QStringLiteral("[Content_Types].xml"),
         contentTypes({{"/xl/workbook.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"},
                       {"/xl/worksheets/sheet1.xml",
                        "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"}})},
        {QStringLiteral("_rels/.rels"), rels({{relType("officeDocument"), "xl/workbook.xml"}})},
        {QStringLiteral("xl/workbook.xml"),
         xml("<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\""
             + QByteArray(kRelNs) + "\"><sheets><sheet name=\"" + sheetName()
             + "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>")},
        {QStringLiteral("xl/_rels/workbook.xml.rels"), rels({{relType("worksheet"), "worksheets/sheet1.xml"}})},
        {QStringLiteral("xl/worksheets/sheet1.xml"),
         xml("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData/></worksheet>")},
    };
    // The workbook reaches its single sheet through its own relationships file; the package
    // relationships lead only to the workbook.
    return TznZipWriter::write(path, members);
}

bool writePptx(const QString& path)
{
    // Declarations shared by the presentation, master, layout and slide roots; the theme declares
    // only a: itself.
    const QByteArray ns = QByteArray(" xmlns:a=\"") + kDrawingNs + "\" xmlns:r=\"" + kRelNs + "\" xmlns:p=\""
        + kPresentationNs + "\"";
    // The empty shape tree shared by master, layout and slide: one group with id 1 and no shapes.
    const QByteArray tree = "<p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/>"
                            "</p:nvGrpSpPr><p:grpSpPr/></p:spTree></p:cSld>";
    // phClr takes the colour of whatever applies the style, so one fill serves every style list.
    const QByteArray fill = "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>";
    const QByteArray type(kPresentationType);
    // dk1 and lt1 follow the system window text and window colours, with black and white as their
    // last known values; the ten remaining scheme colours are fixed RGB values.
    QByteArray colours = "<a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1>"
                         "<a:lt1><a:sysClr val=\"window\" lastClr=\"FFFFFF\"/></a:lt1>";
    const std::pair<const char*, const char*> rgb[] = {
        {"dk2", "44546A"},     {"lt2", "E7E6E6"},     {"accent1", "4472C4"}, {"accent2", "ED7D31"},
        {"accent3", "A5A5A5"}, {"accent4", "FFC000"}, {"accent5", "5B9BD5"}, {"accent6", "70AD47"},
        {"hlink", "0563C1"},   {"folHlink", "954F72"},
    };
    for (const auto& [name, value] : rgb)
        colours += QByteArray("<a:") + name + "><a:srgbClr val=\"" + value + "\"/></a:" + name + ">";
    const QByteArray fonts = "<a:fontScheme name=\"Office\"><a:majorFont><a:latin typeface=\"Calibri Light\"/>"
                             "<a:ea typeface=\"\"/><a:cs typeface=\"\"/></a:majorFont><a:minorFont>"
                             "<a:latin typeface=\"Calibri\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/></a:minorFont>"
                             "</a:fontScheme>";
    // Three entries per list; line widths are in EMU, where 12700 EMU is 1 pt, so the lines are
    // 0.5, 1 and 1.5 pt wide.
    const QByteArray formats = "<a:fmtScheme name=\"Office\"><a:fillStyleLst>" + fill + fill + fill
        + "</a:fillStyleLst><a:lnStyleLst><a:ln w=\"6350\">" + fill + "</a:ln><a:ln w=\"12700\">" + fill
        + "</a:ln><a:ln w=\"19050\">" + fill
        + "</a:ln></a:lnStyleLst><a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle>"
          "<a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle></a:effectStyleLst>"
          "<a:bgFillStyleLst>"
        + fill + fill + fill + "</a:bgFillStyleLst></a:fmtScheme>";
    // Targets are relative to the folder of the part owning the relationships, so from
    // ppt/slideMasters and ppt/slides alike this reaches ppt/slideLayouts/slideLayout1.xml.
    const QByteArray slideLayoutRel = "../slideLayouts/slideLayout1.xml";
    // Slide master ids start at 2147483648, with the layout id 2147483649 in the same range, and
    // slide ids at 256; the slide size 12192000 × 6858000 EMU is 13.333 × 7.5 inches, 16:9, and
    // the notes page is 7.5 × 10 inches.
    const Members members = {
        {QStringLiteral("[Content_Types].xml"),
         contentTypes({{"/ppt/presentation.xml", type + "presentation.main+xml"},
                       {"/ppt/slideMasters/slideMaster1.xml", type + "slideMaster+xml"},
                       {"/ppt/slideLayouts/slideLayout1.xml", type + "slideLayout+xml"},
                       {"/ppt/slides/slide1.xml", type + "slide+xml"},
                       {"/ppt/theme/theme1.xml", "application/vnd.openxmlformats-officedocument.theme+xml"}})},
        {QStringLiteral("_rels/.rels"), rels({{relType("officeDocument"), "ppt/presentation.xml"}})},
        {QStringLiteral("ppt/presentation.xml"),
         xml("<p:presentation" + ns
             + " saveSubsetFonts=\"1\"><p:sldMasterIdLst><p:sldMasterId id=\"2147483648\" r:id=\"rId1\"/>"
               "</p:sldMasterIdLst><p:sldIdLst><p:sldId id=\"256\" r:id=\"rId2\"/></p:sldIdLst>"
               "<p:sldSz cx=\"12192000\" cy=\"6858000\"/><p:notesSz cx=\"6858000\" cy=\"9144000\"/>"
               "</p:presentation>")},
        {QStringLiteral("ppt/_rels/presentation.xml.rels"),
         rels({{relType("slideMaster"), "slideMasters/slideMaster1.xml"},
               {relType("slide"), "slides/slide1.xml"},
               {relType("theme"), "theme/theme1.xml"}})},
        {QStringLiteral("ppt/slideMasters/slideMaster1.xml"),
         xml("<p:sldMaster" + ns + ">" + tree
             + "<p:clrMap bg1=\"lt1\" tx1=\"dk1\" bg2=\"lt2\" tx2=\"dk2\" accent1=\"accent1\" accent2=\"accent2\" "
               "accent3=\"accent3\" accent4=\"accent4\" accent5=\"accent5\" accent6=\"accent6\" hlink=\"hlink\" "
               "folHlink=\"folHlink\"/><p:sldLayoutIdLst><p:sldLayoutId id=\"2147483649\" r:id=\"rId1\"/>"
               "</p:sldLayoutIdLst></p:sldMaster>")},
        {QStringLiteral("ppt/slideMasters/_rels/slideMaster1.xml.rels"),
         rels({{relType("slideLayout"), slideLayoutRel}, {relType("theme"), "../theme/theme1.xml"}})},
        {QStringLiteral("ppt/slideLayouts/slideLayout1.xml"),
         xml("<p:sldLayout" + ns + " type=\"blank\" preserve=\"1\">" + tree
             + "<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>")},
        {QStringLiteral("ppt/slideLayouts/_rels/slideLayout1.xml.rels"),
         rels({{relType("slideMaster"), "../slideMasters/slideMaster1.xml"}})},
        {QStringLiteral("ppt/slides/slide1.xml"),
         xml("<p:sld" + ns + ">" + tree + "<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>")},
        {QStringLiteral("ppt/slides/_rels/slide1.xml.rels"), rels({{relType("slideLayout"), slideLayoutRel}})},
        {QStringLiteral("ppt/theme/theme1.xml"),
         xml(QByteArray("<a:theme xmlns:a=\"") + kDrawingNs
             + "\" name=\"Office\"><a:themeElements><a:clrScheme name=\"Office\">" + colours + "</a:clrScheme>"
             + fonts + formats + "</a:themeElements></a:theme>")},
    };
    // The theme has no relationships member: nothing leads onward from it, while
    // presentation.xml.rels and the master's rels both reach it.
    return TznZipWriter::write(path, members);
}

} // namespace

namespace NewDocuments::detail {

// The comparisons are case-sensitive, e.g. "ODT" matches nothing and falls through to false.
bool writeDirect(const QString& extension, const QString& path)
{
    if (extension == QLatin1String("odt"))
        return writeOdf(path, "application/vnd.oasis.opendocument.text", odtContent(), QByteArray());
    if (extension == QLatin1String("ods"))
        return writeOdf(path, "application/vnd.oasis.opendocument.spreadsheet", odsContent(), QByteArray());
    if (extension == QLatin1String("odp"))
        return writeOdf(path, "application/vnd.oasis.opendocument.presentation", odpContent(), odpStyles());
    if (extension == QLatin1String("rtf"))
        return FileWriting::writeWhole(path, QByteArray(kRtf));
    // An A4 page, 210 × 297 mm, whose viewBox makes one user unit one millimetre.
    if (extension == QLatin1String("svg"))
        return FileWriting::writeWhole(path, xml("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                                                 "width=\"210mm\" height=\"297mm\" viewBox=\"0 0 210 297\"></svg>\n"));
    if (extension == QLatin1String("png")) {
        // RGB32 stores no alpha, so the white fill gives an opaque canvas.
        QImage image(kPngWidth, kPngHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        return FileWriting::saveImage(image, path, QStringLiteral("PNG"));
    }
    if (extension == QLatin1String("docx"))
        return writeDocx(path);
    if (extension == QLatin1String("xlsx"))
        return writeXlsx(path);
    if (extension == QLatin1String("pptx"))
        return writePptx(path);
    // doc, xls and ppt also reach here; create() makes those from the odt, ods or odp written
    // above instead.
    return false;
}

} // namespace NewDocuments::detail
