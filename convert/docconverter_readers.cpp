// DocConverter: the readers, one per source format, each turning a file
// into a DocContent. None reports an error: an unreadable file gives an
// empty (or nearly empty) content.
#include "convert/docconverter.h"

#include "preview/docreader.h"
#include "preview/tznzipreader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace {

// The wrappers that tableContent and pagesContent put around their bodies; readRtfData builds its
// own page.
const QString kTableStart = QStringLiteral("<html><body><table border='1' cellpadding='3'>");
const QString kTableEnd = QStringLiteral("</table></body></html>");
const QString kPageStart = QStringLiteral("<html><body>");
const QString kPageEnd = QStringLiteral("</body></html>");

// At most this many cells of a sheet are taken (repeated cells of ODS
// included), so that a small file cannot ask for a huge table.
constexpr qsizetype kMaxCells = 1000000;
// These caps keep one attribute from growing a list or string without bound: columns per row, XLSX
// row numbers that pad with empty rows, and the spaces a single ODS space element adds.
constexpr int kMaxColumns = 16384;
constexpr int kMaxRows = 1048576;
constexpr int kMaxSpaces = 1024;

// Drops the empty cells at the end of each row and the empty rows at the
// end: a sheet ends at its last value.
void trimGrid(QList<QStringList>& rows)
{
    // Rows are trimmed first, so a row holding only empty cells becomes empty and the second loop
    // can drop it: rows [a,""] and ["",""] become just [a].
    for (QStringList& row : rows)
        while (!row.isEmpty() && row.constLast().isEmpty())
            row.removeLast();
    while (!rows.isEmpty() && rows.constLast().isEmpty())
        rows.removeLast();
}

// The table page and the tab-separated text of a grid.
DocConverter::DocContent tableContent(QList<QStringList> rows, bool trim)
{
    // Only the spreadsheet readers ask for trimming; separated text keeps its trailing empty
    // fields and rows as written.
    if (trim)
        trimGrid(rows);
    DocConverter::DocContent out;
    out.html = kTableStart;
    // Each cell is escaped for the page, while the text joins the raw cells with tabs, one line
    // per row: a row of three cells gives two tabs and a newline, and an empty row gives an empty
    // tr and a blank line.
    for (const QStringList& row : rows) {
        out.html += QStringLiteral("<tr>");
        for (const QString& cell : row)
            out.html += QStringLiteral("<td>") + cell.toHtmlEscaped() + QStringLiteral("</td>");
        out.html += QStringLiteral("</tr>");
        out.text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    out.html += kTableEnd;
    // The grid is moved in only after both html and text have been built from it; it was taken by
    // value, so the caller's copy is untouched.
    out.rows = std::move(rows);
    return out;
}

// Only the page and the text are copied; rows stay empty, as for every source that is not a table.
DocConverter::DocContent fromDocReader(const DocReader::Result& r)
{
    DocConverter::DocContent out;
    out.html = r.html;
    out.text = r.text;
    return out;
}

// The column number of a cell reference's letters (A 1, AA 27), 0 when it
// has none or passes the last column.
int columnOf(QStringView reference)
{
    // Letters are read in base 26 with A as 1 and lower case accepted, stopping at the first
    // non-letter: for "AB12", n goes 1, then 1*26+2 = 28, and the digit ends the loop. "XFD"
    // reaches 16384 and is kept, while "XFE" reaches 16385 and returns 0.
    int n = 0;
    for (const QChar c : reference) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            break;
        n = n * 26 + (u - u'A' + 1);
        if (n > kMaxColumns)
            return 0;
    }
    return n;
}

// Gives one string per si element in document order, joining all character data inside it, so the
// rich-text runs of one entry become a single string. A cell's shared index is a position in this
// list; empty input returns an empty list without parsing.
QStringList sharedStringsOf(const QByteArray& xml)
{
    QStringList strings;
    if (xml.isEmpty())
        return strings;
    QXmlStreamReader x(xml);
    QString current;
    while (!x.atEnd()) {
        switch (x.readNext()) {
        case QXmlStreamReader::StartElement:
            if (x.name() == QLatin1String("si"))
                current.clear();
            break;
        case QXmlStreamReader::Characters:
            current += x.text();
            break;
        case QXmlStreamReader::EndElement:
            if (x.name() == QLatin1String("si"))
                strings << current;
            break;
        default:
            break;
        }
    }
    return strings;
}

// Slides (PPTX) or drawing pages (VSDX): the members of `prefix` in
// central-directory order, each giving its texts through `collect`.
DocConverter::DocContent pagesContent(const QString& path, const QString& prefix, const char* titleText,
                                      const std::function<QStringList(const QByteArray&)>& collect)
{
    DocConverter::DocContent out;
    out.html = kPageStart;
    int counter = 0;
    // The archive is opened once, for both the listing and every member read.
    const TznZipReader zip(path);
    const QStringList names = zip.fileNames();
    for (const QString& name : names) {
        // Only members whose names begin with the prefix and end in .xml are treated as pages.
        if (!name.startsWith(prefix) || !name.endsWith(QLatin1String(".xml")))
            continue;
        const QStringList texts = collect(zip.fileData(name));
        if (texts.isEmpty())
            continue;
        // The counter rises only for pages that gave text, so pages without text leave no gap in
        // the numbering. The title is looked up in the DocConverter context, where the callers
        // marked it with QT_TRANSLATE_NOOP.
        const QString title = QCoreApplication::translate("DocConverter", titleText).arg(++counter);
        out.html += QStringLiteral("<h2>") + title.toHtmlEscaped() + QStringLiteral("</h2>");
        out.text += QStringLiteral("=== ") + title + QStringLiteral(" ===\n");
        // The prefix chooses the layout. A slide becomes one paragraph with a line break per text
        // and is followed by a blank line in the text; any other page gets one paragraph per text.
        if (prefix.startsWith(QLatin1String("ppt/"))) {
            const QString slide = texts.join(QLatin1Char('\n')) + QLatin1Char('\n');
            // Escaping comes before the newline replacement, so the inserted br tags are not
            // escaped themselves.
            out.html += QStringLiteral("<p>") + slide.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"))
                + QStringLiteral("</p>");
            out.text += slide + QLatin1Char('\n');
        } else {
            for (const QString& t : texts) {
                out.html += QStringLiteral("<p>") + t.toHtmlEscaped() + QStringLiteral("</p>");
                out.text += t + QLatin1Char('\n');
            }
        }
    }
    out.html += kPageEnd;
    return out;
}

// x.name() is the local name, so any element called p starts a paragraph whatever its namespace
// prefix. Character data until the next p end is trimmed and kept unless it is empty; a p opening
// inside another restarts the buffer.
QStringList slideParagraphs(const QByteArray& xml)
{
    QStringList out;
    QXmlStreamReader x(xml);
    QString buffer;
    bool open = false;
    while (!x.atEnd()) {
        switch (x.readNext()) {
        case QXmlStreamReader::StartElement:
            if (x.name() == QLatin1String("p")) {
                buffer.clear();
                open = true;
            }
            break;
        case QXmlStreamReader::Characters:
            if (open)
                buffer += x.text();
            break;
        case QXmlStreamReader::EndElement:
            if (x.name() == QLatin1String("p") && open) {
                const QString t = buffer.trimmed();
                if (!t.isEmpty())
                    out << t;
                open = false;
            }
            break;
        default:
            break;
        }
    }
    return out;
}

// A depth count is used rather than a flag, so nested Text elements belong to the outermost one:
// their characters join its buffer, and only the outermost end emits it.
QStringList shapeTexts(const QByteArray& xml)
{
    QStringList out;
    QXmlStreamReader x(xml);
    QString buffer;
    int depth = 0;
    while (!x.atEnd()) {
        switch (x.readNext()) {
        case QXmlStreamReader::StartElement:
            if (x.name() == QLatin1String("Text")) {
                if (depth++ == 0)
                    buffer.clear();
            }
            break;
        case QXmlStreamReader::Characters:
            if (depth > 0)
                buffer += x.text();
            break;
        case QXmlStreamReader::EndElement:
            // The depth > 0 test keeps a stray end tag from pushing depth below zero.
            if (x.name() == QLatin1String("Text") && depth > 0 && --depth == 0) {
                const QString t = buffer.trimmed();
                if (!t.isEmpty())
                    out << t;
            }
            break;
        default:
            break;
        }
    }
    return out;
}

// A group whose first control word is in this set is skipped whole by readRtfData, with every
// brace nested inside it. The set is static, so it is built only once.
const QSet<QByteArray>& skipGroups()
{
    static const QSet<QByteArray> groups = {
        "fonttbl",      "colortbl", "stylesheet", "info",     "pict",      "listtable", "listoverridetable",
        "rsidtbl",      "generator", "latentstyles", "themedata", "datastore", "xmlnstbl",  "header",
        "footer",       "headerl",  "headerr",    "footerl",  "footerr",   "object",    "fldinst",
    };
    return groups;
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// -1 marks a character that is not a hex digit; readRtfData then drops the escape.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Splits one CSV record at the separator outside quoted parts; a doubled
// quote inside one is a quote. Fields are trimmed.
QStringList splitRecord(const QString& record, QChar separator)
{
    // Trimming happens after the quotes are removed, so spaces at a quoted field's edges go too.
    // For the separator ',', the record a, "b,""c""" ,d gives the fields a, b,"c" and d; a quote
    // met in the middle of a field also opens quoting.
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < record.size(); ++i) {
        const QChar c = record.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < record.size() && record.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == separator) {
            fields << field.trimmed();
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is pushed after the loop, so an empty record gives one empty field and a
    // trailing separator gives a final empty field.
    fields << field.trimmed();
    return fields;
}

DocConverter::DocContent readSeparated(const QByteArray& data, QChar separator)
{
    // UTF-8 unless a byte-order mark says otherwise.
    auto encoding = QStringConverter::encodingForData(data);
    // encodingForData answers only when the data starts with a byte-order mark; otherwise the
    // decoder falls back to UTF-8.
    QStringDecoder decode(encoding.value_or(QStringConverter::Utf8));
    QString all = decode(data);
    // Removing a leading U+FEFF keeps the mark out of the first cell should the decoder leave it
    // in.
    if (!all.isEmpty() && all.at(0) == QChar(0xFEFF))
        all.remove(0, 1);
    // Only CRLF is normalised; a lone CR stays inside its line.
    all.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = all.split(QLatin1Char('\n'));
    // Only one final empty line is dropped, the one a trailing newline creates: "a\n\n" splits
    // into a, "" and "", and gives the two rows [a] and [""].
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    QList<QStringList> rows;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString record = lines.at(i);
        // A quoted field may hold line breaks: the record goes on while its
        // quotes are unbalanced.
        while (record.count(QLatin1Char('"')) % 2 == 1 && i + 1 < lines.size())
            record += QLatin1Char('\n') + lines.at(++i);
        rows << splitRecord(record, separator);
    }
    // false: text files keep their trailing empty cells and rows.
    return tableContent(std::move(rows), false);
}

} // namespace

// Each call builds a new TznZipReader, so the archive is opened again on every call.
QByteArray DocConverter::zipReadFile(const QString& zipPath, const QString& member)
{
    return TznZipReader(zipPath).fileData(member);
}

QStringList DocConverter::zipListFiles(const QString& zipPath)
{
    return TznZipReader(zipPath).fileNames();
}

DocConverter::DocContent DocConverter::readDocx(const QString& path)
{
    const QByteArray xml = zipReadFile(path, QStringLiteral("word/document.xml"));
    // An empty or missing document part gives an empty content without calling DocReader at all.
    return xml.isEmpty() ? DocContent() : fromDocReader(DocReader::fromDocxXml(xml));
}

DocConverter::DocContent DocConverter::readOdt(const QString& path)
{
    const QByteArray xml = zipReadFile(path, QStringLiteral("content.xml"));
    return xml.isEmpty() ? DocContent() : fromDocReader(DocReader::fromOdfXml(xml));
}

DocConverter::DocContent DocConverter::readOdp(const QString& path)
{
    // readOdt reads content.xml, the part that OpenDocument presentations also use.
    return readOdt(path);
}

DocConverter::DocContent DocConverter::readXlsx(const QString& path)
{
    const TznZipReader zip(path);
    // Only the first worksheet is read. When the shared strings are missing, a shared cell shows
    // its raw index, since no index falls inside an empty list.
    const QByteArray sheet = zip.fileData(QStringLiteral("xl/worksheets/sheet1.xml"));
    if (sheet.isEmpty())
        return DocContent();
    return readXlsxXml(sheet, zip.fileData(QStringLiteral("xl/sharedStrings.xml")));
}

// A cell's value is everything inside its value element or the text runs of
// its inline string, taken at the cell's end: rich-text runs stay one cell
// and a formula's own text never enters it. Cells and rows go to the places
// their references name, so gaps stay gaps.
DocConverter::DocContent DocConverter::readXlsxXml(const QByteArray& sheet, const QByteArray& sharedStrings)
{
    const QStringList shared = sharedStringsOf(sharedStrings);
    QList<QStringList> rows;
    QStringList row;
    QString value;
    // The row number is 0 when r is missing or not a number, and then the row gets no padding
    // rows.
    int rowNumber = 0;
    bool inRow = false;
    bool inCell = false;
    bool isShared = false;
    bool hasValue = false;
    // inValue counts the open v and t elements. Characters are taken only while it is above zero,
    // so the text of other children, such as a formula, never enters the value.
    int inValue = 0;
    qsizetype cells = 0;
    QXmlStreamReader x(sheet);
    // cells counts stored cells, padding included. Once it reaches kMaxCells reading stops, and
    // what was gathered so far is still returned.
    while (!x.atEnd() && cells < kMaxCells) {
        switch (x.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QStringView name = x.name();
            if (name == QLatin1String("row")) {
                row.clear();
                rowNumber = x.attributes().value(QLatin1String("r")).toInt();
                inRow = true;
            } else if (name == QLatin1String("c") && inRow) {
                inCell = true;
                isShared = x.attributes().value(QLatin1String("t")) == QLatin1String("s");
                hasValue = false;
                value.clear();
                const int column = columnOf(x.attributes().value(QLatin1String("r")));
                // The row is padded with empty cells up to the column before this one: a cell at C
                // in a row that already holds one cell adds one empty cell. A reference without
                // letters gives 0, and then the cell simply follows the last one.
                while (column > 0 && row.size() < column - 1 && cells < kMaxCells) {
                    row << QString();
                    ++cells;
                }
            } else if (inCell && name == QLatin1String("v")) {
                // v clears the value, so only the last v of a cell counts; t does not, so several
                // t runs are joined.
                value.clear();
                hasValue = true;
                ++inValue;
            } else if (inCell && name == QLatin1String("t")) {
                hasValue = true;
                ++inValue;
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (inValue > 0)
                value += x.text();
            break;
        case QXmlStreamReader::EndElement: {
            const QStringView name = x.name();
            if ((name == QLatin1String("v") || name == QLatin1String("t")) && inValue > 0) {
                --inValue;
            } else if (name == QLatin1String("c") && inCell) {
                // A cell with neither v nor t is empty, even if some text arrived inside it.
                QString text = hasValue ? value : QString();
                if (isShared && hasValue) {
                    bool ok = false;
                    const int index = value.toInt(&ok);
                    // The index must parse and fall inside the list; otherwise the raw value is
                    // shown.
                    if (ok && index >= 0 && index < shared.size())
                        text = shared.at(index);
                }
                row << text;
                ++cells;
                inCell = false;
                // Resetting inValue keeps an unbalanced count from carrying into the next cell.
                inValue = 0;
            } else if (name == QLatin1String("row") && inRow) {
                // Rows that hold nothing are often not stored at all: a row's
                // own number puts it in its place.
                if (rowNumber <= kMaxRows && !row.isEmpty())
                    for (; rows.size() < rowNumber - 1 && cells < kMaxCells; ++cells)
                        rows << QStringList();
                rows << row;
                inRow = false;
            }
            break;
        }
        default:
            break;
        }
    }
    // A sheet cut short by the cap or by broken XML still keeps the row in progress.
    if (inRow)
        rows << row;
    return tableContent(std::move(rows), true);
}

DocConverter::DocContent DocConverter::readOds(const QString& path)
{
    const QByteArray xml = zipReadFile(path, QStringLiteral("content.xml"));
    return xml.isEmpty() ? DocContent() : readOdsXml(xml);
}

// Every sheet's rows, one after another. Repeated rows and cells count as
// often as they are repeated (office suites store equal neighbours so), and
// a covered cell of a merged range is an empty cell, so the cells keep their
// columns; repeats that only add empty cells at the end are not expanded.
// The paragraphs of one cell are its lines; tabs, line breaks and runs of
// spaces stored as elements are read as the characters they stand for.
DocConverter::DocContent DocConverter::readOdsXml(const QByteArray& content)
{
    QList<QStringList> rows;
    QStringList row;
    QString buffer;
    int rowRepeat = 1;
    int cellRepeat = 1;
    int paragraphs = 0;
    // Empty cells and rows wait in these counters and are written only when content follows them,
    // so long runs of empties at the end of a row or sheet are never expanded.
    int pendingEmptyCells = 0;
    qsizetype pendingEmptyRows = 0;
    qsizetype cells = 0;
    bool inRow = false;
    bool inCell = false;
    // A missing or unparsable attribute, or one below 2, gives 1; larger counts are capped at
    // kMaxCells. The value is read as 64 bits, so a count that does not fit in int is capped
    // rather than wrapped.
    const auto repeatOf = [](const QXmlStreamAttributes& a, const char* name) {
        bool ok = false;
        const qint64 n = a.value(QLatin1String(name)).toLongLong(&ok);
        return ok && n > 1 ? int(qMin<qint64>(n, kMaxCells)) : 1;
    };
    QXmlStreamReader x(content);
    while (!x.atEnd() && cells < kMaxCells) {
        switch (x.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QStringView name = x.name();
            if (name == QLatin1String("table-row")) {
                row.clear();
                // A new row clears only the pending empty cells; pending empty rows carry over
                // until a row with content arrives.
                pendingEmptyCells = 0;
                rowRepeat = repeatOf(x.attributes(), "table:number-rows-repeated");
                inRow = true;
            } else if (inRow && (name == QLatin1String("table-cell") || name == QLatin1String("covered-table-cell"))) {
                buffer.clear();
                paragraphs = 0;
                // A cell repeat is also capped at kMaxColumns, since one row never holds more
                // columns than that.
                cellRepeat = qMin(repeatOf(x.attributes(), "table:number-columns-repeated"), kMaxColumns);
                inCell = true;
            } else if (inCell && name == QLatin1String("p")) {
                // Each paragraph after the first starts with a newline, so a cell with the
                // paragraphs a and b reads "a\nb".
                if (paragraphs++ > 0)
                    buffer += QLatin1Char('\n');
            } else if (inCell && name == QLatin1String("tab")) {
                buffer += QLatin1Char('\t');
            } else if (inCell && name == QLatin1String("line-break")) {
                buffer += QLatin1Char('\n');
            } else if (inCell && name == QLatin1String("s")) {
                const int count = x.attributes().value(QLatin1String("text:c")).toInt();
                // A missing, zero or negative count gives one space; a larger count is capped at
                // kMaxSpaces.
                buffer += QString(qBound(1, count, kMaxSpaces), QLatin1Char(' '));
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (inCell)
                buffer += x.text();
            break;
        case QXmlStreamReader::EndElement: {
            const QStringView name = x.name();
            if (inCell && (name == QLatin1String("table-cell") || name == QLatin1String("covered-table-cell"))) {
                const QString t = buffer.trimmed();
                if (t.isEmpty()) {
                    // Cells that are empty after trimming only add their repeat to the pending
                    // count: x, then an empty cell repeated 3 times, then y gives [x, "", "", "",
                    // y], while the same empty run at the end of the row adds nothing.
                    pendingEmptyCells = qMin(pendingEmptyCells + cellRepeat, kMaxColumns);
                } else {
                    // Both loops stop at kMaxColumns, so cells past that column are dropped.
                    for (; pendingEmptyCells > 0 && row.size() < kMaxColumns; --pendingEmptyCells)
                        row << QString();
                    for (int i = 0; i < cellRepeat && row.size() < kMaxColumns; ++i)
                        row << t;
                }
                inCell = false;
            } else if (name == QLatin1String("table-row") && inRow) {
                inRow = false;
                if (row.isEmpty()) {
                    // An empty row only adds its repeat to the pending rows; the break leaves the
                    // switch after inRow has already been cleared.
                    pendingEmptyRows += rowRepeat;
                    break;
                }
                // Pending empty rows are written only before a row with content, each counting one
                // towards the cap, so trailing blank rows cost nothing however often they repeat.
                for (; pendingEmptyRows > 0 && cells < kMaxCells; --pendingEmptyRows, ++cells)
                    rows << QStringList();
                for (int i = 0; i < rowRepeat && cells < kMaxCells; ++i) {
                    rows << row;
                    // A repeated row counts all its cells on every copy, so a wide row repeated
                    // many times reaches the cap quickly.
                    cells += row.size();
                }
            }
            break;
        }
        default:
            break;
        }
    }
    return tableContent(std::move(rows), true);
}

DocConverter::DocContent DocConverter::readCsv(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return DocContent();
    const QByteArray data = file.readAll();
    // The suffix alone chooses the separator: tsv in any letter case means tabs, every other
    // suffix means commas.
    return QFileInfo(path).suffix().compare(QLatin1String("tsv"), Qt::CaseInsensitive) == 0
        ? readSeparated(data, QLatin1Char('\t'))
        : readCsvData(data);
}

DocConverter::DocContent DocConverter::readCsvData(const QByteArray& data)
{
    // The separator is always a comma here; it is never guessed from the data.
    return readSeparated(data, QLatin1Char(','));
}

DocConverter::DocContent DocConverter::readPptx(const QString& path)
{
    return pagesContent(path, QStringLiteral("ppt/slides/slide"), QT_TRANSLATE_NOOP("DocConverter", "Diapositiva %1"),
                        &slideParagraphs);
}

DocConverter::DocContent DocConverter::readVsdx(const QString& path)
{
    return pagesContent(path, QStringLiteral("visio/pages/page"), QT_TRANSLATE_NOOP("DocConverter", "Página %1"),
                        &shapeTexts);
}

DocConverter::DocContent DocConverter::readRtf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return DocContent();
    return readRtfData(file.readAll());
}

DocConverter::DocContent DocConverter::readRtfData(const QByteArray& data)
{
    QString out;
    int depth = 0;
    int skipDepth = 0;
    int fallback = 0;
    const qsizetype n = data.size();
    // at() gives '\0' past the end, so the look-ahead checks never read beyond data.
    const auto at = [&](qsizetype i) { return i < n ? data.at(i) : '\0'; };
    qsizetype i = 0;
    while (i < n) {
        const char c = data.at(i);
        if (c == '{') {
            ++depth;
            // A group is checked only when nothing is being skipped and it opens with a control.
            // \* marks a group that is skipped whole; otherwise the control word's letters are
            // looked up in skipGroups. For {\fonttbl{\f0 Arial;}}, skipDepth takes the outer
            // depth, and the inner braces move depth without ending the skip.
            if (skipDepth == 0 && at(i + 1) == '\\') {
                if (at(i + 2) == '*') {
                    skipDepth = depth;
                } else {
                    qsizetype j = i + 2;
                    while (j < n && isAsciiLetter(data.at(j)))
                        ++j;
                    if (skipGroups().contains(data.mid(i + 2, j - i - 2)))
                        skipDepth = depth;
                }
            }
            ++i;
        } else if (c == '}') {
            // The comparison comes before the decrement, so the brace that closes the skipped
            // group is the one that ends skipping.
            if (depth == skipDepth)
                skipDepth = 0;
            // Surplus closing braces never push depth below zero.
            if (depth > 0)
                --depth;
            ++i;
        } else if (skipDepth != 0) {
            ++i;
        } else if (c == '\\') {
            const char next = at(i + 1);
            if (next == '\'') {
                // Only the bytes that are there: an escape cut at the end
                // reads nothing past it.
                const int hi = hexValue(at(i + 2));
                const int lo = i + 3 < n ? hexValue(data.at(i + 3)) : -1;
                if (hi >= 0 && lo >= 0) {
                    if (fallback > 0)
                        --fallback;
                    else
                        out += QChar(char16_t(hi * 16 + lo));
                }
                // The escape takes four bytes, fewer when cut off at the end; qMin keeps i at n or
                // below.
                i = qMin(i + 4, n);
            } else if (isAsciiLetter(next)) {
                qsizetype j = i + 1;
                while (j < n && isAsciiLetter(data.at(j)))
                    ++j;
                const QByteArray word = data.mid(i + 1, j - i - 1);
                // The parameter is an optional minus sign and then digits; one space after the
                // control word is its delimiter and is consumed.
                const qsizetype paramStart = j;
                if (j < n && data.at(j) == '-')
                    ++j;
                while (j < n && data.at(j) >= '0' && data.at(j) <= '9')
                    ++j;
                const QByteArray param = data.mid(paramStart, j - paramStart);
                if (j < n && data.at(j) == ' ')
                    ++j;
                // Only par, line and tab produce output; any other control word is dropped along
                // with its parameter.
                if (word == "par" || word == "line") {
                    out += QLatin1Char('\n');
                } else if (word == "tab") {
                    out += QLatin1Char('\t');
                } else if (word == "u" && !param.isEmpty() && param != "-") {
                    bool ok = false;
                    long code = param.toLong(&ok);
                    if (ok) {
                        if (code < 0)
                            code += 65536;
                        if (code >= 0 && code <= 0xFFFF)
                            out += QChar(char16_t(code));
                        fallback = 1;
                    }
                }
                i = j;
            } else if (next == '\\' || next == '{' || next == '}') {
                out += QLatin1Char(next);
                i += 2;
            } else {
                i = qMin(i + 2, n);
            }
        } else if (c == '\r' || c == '\n') {
            ++i;
        } else {
            // A plain byte first uses up a pending fallback. Otherwise bytes below 32 are dropped,
            // and the rest become the character with the same code.
            if (fallback > 0)
                --fallback;
            else if (uchar(c) >= 32)
                out += QChar(char16_t(uchar(c)));
            ++i;
        }
    }
    DocContent content;
    content.text = out;
    // The whole text goes into one paragraph, escaped first, with each newline turned into a br.
    content.html = QStringLiteral("<html><body><p>") + out.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"))
        + QStringLiteral("</p></body></html>");
    return content;
}

QString DocConverter::xmlExtractText(const QByteArray& xml, const QStringList& tags, bool paragraphs)
{
    Q_UNUSED(tags);
    QString result;
    QString buffer;
    // With paragraphs false, all character data goes into one buffer and comes out trimmed as a
    // single line.
    bool open = !paragraphs;
    const auto flush = [&] {
        const QString t = buffer.trimmed();
        if (!t.isEmpty())
            result += t + QLatin1Char('\n');
        buffer.clear();
    };
    QXmlStreamReader x(xml);
    while (!x.atEnd()) {
        const QXmlStreamReader::TokenType token = x.readNext();
        if (token == QXmlStreamReader::Characters) {
            if (open)
                buffer += x.text();
        } else if (paragraphs && (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::EndElement)) {
            const QStringView name = x.name();
            if (name == QLatin1String("p") || name == QLatin1String("para") || name == QLatin1String("row")) {
                flush();
                // Every start or end of p, para or row flushes the buffer; text is taken only
                // after a start, so <p>a</p>x<p> b </p> gives "a\nb\n" and the x is dropped.
                open = token == QXmlStreamReader::StartElement;
            }
        }
    }
    flush();
    return result;
}
