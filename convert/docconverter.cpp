/*
 * Converts a file by looking up a reader for the source suffix and a writer for the target suffix,
 * each in a function-local table. The reader's DocContent is handed straight to the writer. The
 * TXT, HTML and PDF writers serialise one field of it. CSV takes rows, or text split at tabs.
 * DOCX, ODT, XLSX and ODS build every XML member from fixed string templates, pass all inserted
 * text through xmlText, and give the list of (member name, bytes) to TznZipWriter::write. The
 * sheet writers first go through gridOf, which prefers the source's rows over its text, so a table
 * converts to the same table.
 */
#include "convert/docconverter.h"

#include "convert/filewriting.h"
#include "convert/tznzipwriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextDocument>

namespace {

using Members = QList<std::pair<QString, QByteArray>>;

constexpr int kPdfResolution = 96;

// kXmlHead opens the OpenDocument members (manifest, content.xml); the standalone variant opens
// every Office Open XML member.
const char kXmlHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
const char kXmlHeadStandalone[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
const char kContentTypesNs[] = "http://schemas.openxmlformats.org/package/2006/content-types";
const char kRelsNs[] = "http://schemas.openxmlformats.org/package/2006/relationships";
const char kOfficeDocRel[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
const char kWorksheetRel[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
const char kRelationshipsNs[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char kSheetMainNs[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char kWordMainNs[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const char kWordCanvasNs[] = "http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas";
const char kOfficeNs[] = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
const char kTextNs[] = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
const char kTableNs[] = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
const char kManifestNs[] = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0";
// Used twice per ODT package: as the whole body of the mimetype member and as the media type of
// the manifest's root entry; kOdsType likewise.
const char kOdtType[] = "application/vnd.oasis.opendocument.text";
const char kOdsType[] = "application/vnd.oasis.opendocument.spreadsheet";

QString suffixOf(const QString& path)
{
    // Lowercased so "Report.DOCX" finds the "docx" entries; QFileInfo takes the part after the
    // last dot, so "a.tar.gz" gives "gz".
    return QFileInfo(path).suffix().toLower();
}

bool allowedInXml(char32_t c)
{
    // The Char ranges of XML 1.0: tab, LF, CR and everything from space up, minus the surrogate
    // block D800–DFFF and U+FFFE/U+FFFF.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// HTML-escaped text without the characters XML 1.0 forbids (control
// characters, lone surrogates, U+FFFE and U+FFFF): a reader would refuse the
// whole member for one of them.
QString xmlText(const QString& text)
{
    // Escaping first is harmless, since it only adds ASCII entity characters, which all pass the
    // filter; the filter only shrinks, so the escaped size is an upper bound for the reserve.
    const QString escaped = text.toHtmlEscaped();
    QString out;
    out.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped.at(i);
        if (c.isHighSurrogate() && i + 1 < escaped.size() && escaped.at(i + 1).isLowSurrogate()) {
            out += c;
            out += escaped.at(++i);
        } else if (!c.isSurrogate() && allowedInXml(c.unicode())) {
            out += c;
        }
    }
    return out;
}

QByteArray member(const char* head, const QString& body)
{
    // The declaration is followed directly by the body with no line break; the body is encoded as
    // UTF-8, the encoding both declarations name.
    return QByteArray(head) + body.toUtf8();
}

QByteArray contentTypes(const QString& overrides)
{
    // The two Default entries give every .rels and .xml part a type; `overrides` is inserted raw,
    // so callers pass ready Override markup for their main parts.
    return member(kXmlHeadStandalone,
                  QStringLiteral("<Types xmlns=\"%1\"><Default Extension=\"rels\" "
                                 "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                                 "<Default Extension=\"xml\" ContentType=\"application/xml\"/>%2</Types>")
                      .arg(QLatin1String(kContentTypesNs), overrides));
}

QByteArray relationships(const QString& type, const QString& target)
{
    // The single relationship always has Id rId1; the workbook's sheet entry refers to that id
    // through r:id, so the two must stay equal.
    return member(kXmlHeadStandalone,
                  QStringLiteral("<Relationships xmlns=\"%1\"><Relationship Id=\"rId1\" Type=\"%2\" "
                                 "Target=\"%3\"/></Relationships>")
                      .arg(QLatin1String(kRelsNs), type, target));
}

QByteArray manifest(const char* type)
{
    // Declares only the package root and content.xml; the ODT and ODS writers write no other
    // member besides mimetype and this manifest.
    return member(kXmlHead, QStringLiteral("<manifest:manifest xmlns:manifest=\"%1\"><manifest:file-entry "
                                           "manifest:full-path=\"/\" manifest:media-type=\"%2\"/>"
                                           "<manifest:file-entry manifest:full-path=\"content.xml\" "
                                           "manifest:media-type=\"text/xml\"/></manifest:manifest>")
                                .arg(QLatin1String(kManifestNs), QLatin1String(type)));
}

// Lines of `text`, empty ones kept; an empty last line (a closing line feed)
// is not a line of its own.
QStringList linesOf(const QString& text, bool dropClosingBreak)
{
    // Example: "a\n\nb\n" splits into "a", "", "b", ""; with dropClosingBreak the last "" goes,
    // giving three lines. An empty text splits into one empty line, which dropClosingBreak
    // removes, leaving none.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (dropClosingBreak && !lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// The grid the sheet writers fill: the source's own cells when it is a table
// (rows keep their places), else the non-empty lines of the text, split at
// tabs when a line has one and at commas otherwise. Cells are trimmed.
QList<QStringList> gridOf(const DocConverter::DocContent& content)
{
    QList<QStringList> grid;
    if (!content.rows.isEmpty()) {
        grid = content.rows;
    } else {
        // SkipEmptyParts drops blank lines, so grid row numbers count only non-blank lines. The
        // separator is chosen per line: "a\tb,c" gives "a" and "b,c", while "a,b" gives "a" and
        // "b"; the split is plain, with no quote handling.
        const QStringList lines = content.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines)
            grid << line.split(line.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(','));
    }
    // Trimming applies to cells taken from content.rows too, so leading and trailing spaces in
    // sheet cells are removed in XLSX and ODS output.
    for (QStringList& row : grid)
        for (QString& cell : row)
            cell = cell.trimmed();
    return grid;
}

QString sheetName()
{
    // Translated in the "DocConverter" context; both sheet writers pass the result through xmlText
    // before inserting it as an attribute value.
    return QCoreApplication::translate("DocConverter", "Hoja1");
}

// Column letters in bijective base 26: 1 A, 26 Z, 27 AA, 53 BA.
QString columnName(int n)
{
    // Trace for 28: rest = 27 % 26 = 1 gives 'B' and n = 27 / 26 = 1; then rest = 0 gives 'A'
    // prepended, giving "AB". Zero or a negative n gives an empty string.
    QString name;
    while (n > 0) {
        const int rest = (n - 1) % 26;
        name.prepend(QLatin1Char(char('A' + rest)));
        n = (n - 1) / 26;
    }
    return name;
}

bool isEmptyRow(const QStringList& row)
{
    // A row with no cells at all also counts as empty.
    for (const QString& c : row)
        if (!c.isEmpty())
            return false;
    return true;
}

using Reader = DocConverter::DocContent (*)(const QString&);
using Writer = bool (*)(const DocConverter::DocContent&, const QString&);

Reader readerFor(const QString& suffix)
{
    // Built once on first call (function-local statics are initialised thread-safely). TSV shares
    // the CSV reader, and an unknown suffix yields nullptr.
    static const QHash<QString, Reader> readers = {
        {QStringLiteral("docx"), &DocConverter::readDocx}, {QStringLiteral("odt"), &DocConverter::readOdt},
        {QStringLiteral("odp"), &DocConverter::readOdp},   {QStringLiteral("rtf"), &DocConverter::readRtf},
        {QStringLiteral("xlsx"), &DocConverter::readXlsx}, {QStringLiteral("ods"), &DocConverter::readOds},
        {QStringLiteral("csv"), &DocConverter::readCsv},   {QStringLiteral("tsv"), &DocConverter::readCsv},
        {QStringLiteral("pptx"), &DocConverter::readPptx}, {QStringLiteral("vsdx"), &DocConverter::readVsdx},
    };
    return readers.value(suffix, nullptr);
}

Writer writerFor(const QString& suffix)
{
    // Only these eight targets have writers, so no suffix without an entry here can be a target.
    static const QHash<QString, Writer> writers = {
        {QStringLiteral("pdf"), &DocConverter::writePdf},   {QStringLiteral("txt"), &DocConverter::writeTxt},
        {QStringLiteral("html"), &DocConverter::writeHtml}, {QStringLiteral("docx"), &DocConverter::writeDocx},
        {QStringLiteral("odt"), &DocConverter::writeOdt},   {QStringLiteral("xlsx"), &DocConverter::writeXlsx},
        {QStringLiteral("ods"), &DocConverter::writeOds},   {QStringLiteral("csv"), &DocConverter::writeCsv},
    };
    return writers.value(suffix, nullptr);
}

} // namespace

QStringList DocConverter::supportedOutputFormats(const QString& path)
{
    // Every suffix returned has an entry in writerFor; a source suffix not listed gets an empty
    // list.
    const QString s = suffixOf(path);
    if (s == QLatin1String("docx") || s == QLatin1String("odt") || s == QLatin1String("rtf"))
        return {QStringLiteral("pdf"), QStringLiteral("txt"), QStringLiteral("html"), QStringLiteral("docx"),
                QStringLiteral("odt")};
    if (s == QLatin1String("xlsx") || s == QLatin1String("ods") || s == QLatin1String("csv")
        || s == QLatin1String("tsv"))
        return {QStringLiteral("pdf"), QStringLiteral("csv"), QStringLiteral("txt"), QStringLiteral("xlsx"),
                QStringLiteral("ods")};
    if (s == QLatin1String("pptx") || s == QLatin1String("odp"))
        return {QStringLiteral("pdf"), QStringLiteral("txt"), QStringLiteral("html")};
    if (s == QLatin1String("vsdx"))
        return {QStringLiteral("pdf"), QStringLiteral("txt")};
    return {};
}

bool DocConverter::convert(const QString& source, const QString& target)
{
    // Both lookups happen before reading, so an unsupported pair fails without touching the source
    // or creating the target.
    const Reader read = readerFor(suffixOf(source));
    const Writer write = writerFor(suffixOf(target));
    if (!read || !write)
        return false;
    const DocContent content = read(source);
    // Content that has rows but neither html nor text also counts as empty here, and no writer
    // runs.
    if (content.html.isEmpty() && content.text.isEmpty())
        return false;
    return write(content, target);
}

bool DocConverter::writeTxt(const DocContent& content, const QString& path)
{
    return FileWriting::writeWhole(path, content.text.toUtf8(), true);
}

bool DocConverter::writeHtml(const DocContent& content, const QString& path)
{
    return FileWriting::writeWhole(path, content.html.toUtf8(), true);
}

bool DocConverter::writeCsv(const DocContent& content, const QString& path)
{
    // Rows win when present; otherwise each text line is split at tabs, the separator text uses
    // between cells, and a closing line feed adds no row.
    QList<QStringList> rows = content.rows;
    if (rows.isEmpty()) {
        const QStringList lines = linesOf(content.text, true);
        for (const QString& line : lines)
            rows << line.split(QLatin1Char('\t'));
    }
    QString out;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (const QString& cell : row) {
            // A tab alone does not cause quoting. Example: the cell say "hi", x is written as "say
            // ""hi"", x"; each row ends with a line feed, the last one included.
            const bool quote = cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"'))
                || cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'));
            cells << (quote ? QLatin1Char('"') + QString(cell).replace(QLatin1String("\""), QLatin1String("\"\""))
                            + QLatin1Char('"')
                            : cell);
        }
        out += cells.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return FileWriting::writeWhole(path, out.toUtf8(), true);
}

bool DocConverter::writePdf(const DocContent& content, const QString& path)
{
    // Only html feeds the PDF; text and rows are not read.
    QTextDocument doc;
    doc.setHtml(content.html);
    return FileWriting::documentToPdf(doc, path, kPdfResolution);
}

bool DocConverter::writeDocx(const DocContent& content, const QString& path)
{
    QString body;
    // The closing break is kept here, so text ending in a line feed gets a trailing empty
    // paragraph. xml:space="preserve" keeps each line's leading and trailing spaces in its single
    // run.
    const QStringList lines = linesOf(content.text, false);
    for (const QString& line : lines)
        body += QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">") + xmlText(line)
            + QStringLiteral("</w:t></w:r></w:p>");
    // The package relationship points at word/document.xml, whose own relationships part is
    // written empty.
    const Members members = {
        {QStringLiteral("[Content_Types].xml"),
         contentTypes(QStringLiteral("<Override PartName=\"/word/document.xml\" ContentType=\"application/"
                                     "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"))},
        {QStringLiteral("_rels/.rels"),
         relationships(QLatin1String(kOfficeDocRel), QStringLiteral("word/document.xml"))},
        {QStringLiteral("word/_rels/document.xml.rels"),
         member(kXmlHeadStandalone, QStringLiteral("<Relationships xmlns=\"%1\"/>").arg(QLatin1String(kRelsNs)))},
        {QStringLiteral("word/document.xml"),
         member(kXmlHeadStandalone, QStringLiteral("<w:document xmlns:wpc=\"%1\" xmlns:w=\"%2\"><w:body>%3"
                                                   "</w:body></w:document>")
                                        .arg(QLatin1String(kWordCanvasNs), QLatin1String(kWordMainNs), body))},
    };
    return TznZipWriter::write(path, members);
}

bool DocConverter::writeOdt(const DocContent& content, const QString& path)
{
    QString body;
    const QStringList lines = linesOf(content.text, false);
    for (const QString& line : lines)
        body += QStringLiteral("<text:p>") + xmlText(line) + QStringLiteral("</text:p>");
    // mimetype comes first in the list, the position the OpenDocument package format requires for
    // that member.
    const Members members = {
        {QStringLiteral("mimetype"), QByteArray(kOdtType)},
        {QStringLiteral("META-INF/manifest.xml"), manifest(kOdtType)},
        {QStringLiteral("content.xml"),
         member(kXmlHead, QStringLiteral("<office:document-content xmlns:office=\"%1\" xmlns:text=\"%2\" "
                                         "office:version=\"1.2\"><office:body><office:text>%3</office:text>"
                                         "</office:body></office:document-content>")
                              .arg(QLatin1String(kOfficeNs), QLatin1String(kTextNs), body))},
    };
    return TznZipWriter::write(path, members);
}

// Empty cells are left out (the others keep their columns by reference) and
// rows without any cell are left out too, keeping their numbers.
bool DocConverter::writeXlsx(const DocContent& content, const QString& path)
{
    // Row numbers come from grid positions, not from output order: filled grid rows 0 and 2 give
    // r="1" and r="3" with no row 2 between. Cell index 27 in grid row 4 gives reference "AB5".
    const QList<QStringList> grid = gridOf(content);
    QString data;
    for (int r = 0; r < grid.size(); ++r) {
        const QStringList& row = grid.at(r);
        if (isEmptyRow(row))
            continue;
        data += QStringLiteral("<row r=\"%1\">").arg(r + 1);
        for (int c = 0; c < row.size(); ++c) {
            if (row.at(c).isEmpty())
                continue;
            // inlineStr puts the text in the cell itself, so no shared-strings part is needed in
            // the package.
            data += QStringLiteral("<c r=\"%1%2\" t=\"inlineStr\"><is><t>%3</t></is></c>")
                        .arg(columnName(c + 1))
                        .arg(r + 1)
                        .arg(xmlText(row.at(c)));
        }
        data += QStringLiteral("</row>");
    }
    // The workbook's sheet entry resolves rId1 through xl/_rels/workbook.xml.rels, whose only
    // relationship targets worksheets/sheet1.xml.
    const Members members = {
        {QStringLiteral("[Content_Types].xml"),
         contentTypes(QStringLiteral("<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
                                     "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                                     "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/"
                                     "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"))},
        {QStringLiteral("_rels/.rels"), relationships(QLatin1String(kOfficeDocRel), QStringLiteral("xl/workbook.xml"))},
        {QStringLiteral("xl/workbook.xml"),
         member(kXmlHeadStandalone, QStringLiteral("<workbook xmlns=\"%1\" xmlns:r=\"%2\"><sheets><sheet name=\"%3\" "
                                                   "sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>")
                                        .arg(QLatin1String(kSheetMainNs), QLatin1String(kRelationshipsNs),
                                             xmlText(sheetName())))},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         relationships(QLatin1String(kWorksheetRel), QStringLiteral("worksheets/sheet1.xml"))},
        {QStringLiteral("xl/worksheets/sheet1.xml"),
         member(kXmlHeadStandalone, QStringLiteral("<worksheet xmlns=\"%1\"><sheetData>%2</sheetData></worksheet>")
                                        .arg(QLatin1String(kSheetMainNs), data))},
    };
    return TznZipWriter::write(path, members);
}

// An empty cell is an empty element; a line break in a cell starts a new
// paragraph of that cell, as office suites keep it.
bool DocConverter::writeOds(const DocContent& content, const QString& path)
{
    const QList<QStringList> grid = gridOf(content);
    QString data;
    for (const QStringList& row : grid) {
        // Every grid row is written, empty ones included, so rows keep their positions by order
        // alone; ODS has no row numbers like XLSX.
        data += QStringLiteral("<table:table-row>");
        if (row.isEmpty())
            data += QStringLiteral("<table:table-cell/>");
        for (const QString& cell : row) {
            if (cell.isEmpty()) {
                data += QStringLiteral("<table:table-cell/>");
                continue;
            }
            data += QStringLiteral("<table:table-cell office:value-type=\"string\">");
            // Example: the cell "a\nb" becomes two text:p paragraphs in one table cell.
            const QStringList paragraphs = cell.split(QLatin1Char('\n'));
            for (const QString& p : paragraphs)
                data += QStringLiteral("<text:p>") + xmlText(p) + QStringLiteral("</text:p>");
            data += QStringLiteral("</table:table-cell>");
        }
        data += QStringLiteral("</table:table-row>");
    }
    const Members members = {
        {QStringLiteral("mimetype"), QByteArray(kOdsType)},
        {QStringLiteral("META-INF/manifest.xml"), manifest(kOdsType)},
        {QStringLiteral("content.xml"),
         member(kXmlHead, QStringLiteral("<office:document-content xmlns:office=\"%1\" xmlns:table=\"%2\" "
                                         "xmlns:text=\"%3\" office:version=\"1.2\"><office:body>"
                                         "<office:spreadsheet><table:table table:name=\"%4\">%5</table:table>"
                                         "</office:spreadsheet></office:body></office:document-content>")
                              .arg(QLatin1String(kOfficeNs), QLatin1String(kTableNs), QLatin1String(kTextNs),
                                   xmlText(sheetName()), data))},
    };
    return TznZipWriter::write(path, members);
}

bool DocConverter::zipWriteFiles(const QString& path, const QList<std::pair<QString, QByteArray>>& files)
{
    // Same entry point the package writers use; the member names and bytes are passed through
    // unchanged.
    return TznZipWriter::write(path, files);
}
