/*
 * Turns one worksheet's XML, plus the workbook's shared-string table, into a single HTML table
 * page. readSharedStrings runs first and builds an index-to-text list under its own caps.
 * xlsxToHtml then streams the sheet once: each row opens a tr, and each cell opens a td after any
 * filler cells that columnOf's reference calls for. At the cell's end, its stored or shared text
 * is escaped into the td. The row, cell and character budgets are checked as the page grows; once
 * any is spent, reading stops, the open cell and row are closed, and the page end is written.
 */
#include "preview/xlsxhtml.h"

#include "preview/htmlbudget_p.h"

#include <QStringList>
#include <QXmlStreamReader>

namespace XlsxHtml {

namespace {

constexpr int kLastColumn = 16384; // XFD
// Initial capacity of the page string; the page can still grow past it.
constexpr int kReserve = 65536;
// Shared strings are kept only up to these amounts; cells naming a string
// beyond them show empty.
constexpr int kMaxSharedStrings = 4 * 1000 * 1000;
constexpr qsizetype kMaxSharedChars = kMaxChars;

// Each si element is one string, in document order, so its position is the index a cell of type
// "s" names. Text from every t inside one si, as in rich-text runs, is joined. Empty input gives
// an empty list.
QStringList readSharedStrings(const QByteArray& xml)
{
    QStringList strings;
    if (xml.isEmpty())
        return strings;
    QXmlStreamReader r(xml);
    QString current;
    bool inText = false;
    qsizetype total = 0;
    while (!r.atEnd() && !r.hasError()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            if (r.name() == u"t")
                inText = true;
            break;
        case QXmlStreamReader::EndElement:
            if (r.name() == u"t") {
                inText = false;
            } else if (r.name() == u"si") {
                // The size is added before the cap check, so the string that would pass the total
                // is neither kept nor counted, and reading stops with the strings so far.
                total += current.size();
                if (strings.size() >= kMaxSharedStrings || total > kMaxSharedChars)
                    return strings;
                strings.append(current);
                current.clear();
            }
            break;
        case QXmlStreamReader::Characters:
            if (inText)
                current += r.text().left(kMaxSharedChars - current.size());
            break;
        default:
            break;
        }
    }
    return strings;
}

// The 1-based column of a cell reference such as "C7", or 0 when the
// reference is unreadable (empty, no leading letter, beyond the last column).
int columnOf(QStringView ref)
{
    int column = 0;
    for (const QChar c : ref) {
        if (!c.isLetter())
            break;
        // Letters are read in base 26 with A as 1; the first non-letter ends the column. For "C7",
        // C gives 67 - 64 = 3 and '7' stops the loop, so the result is 3. "AA1" gives 1 * 26 + 1 =
        // 27.
        column = column * 26 + (int(c.toUpper().unicode()) - 64);
        // Checked after each letter, so a long run of letters stops as soon as it passes XFD
        // instead of overflowing.
        if (column > kLastColumn)
            return 0;
    }
    return column;
}

QString xlsxToHtml(const QByteArray& sharedStringsXml, const QByteArray& sheetXml)
{
    // Filler cells and the budget's estimate of a cell's cost both use this string's length.
    static const QString kEmptyCell = QStringLiteral("<td style='padding:3px 6px;border:1px solid #ccc;'></td>");
    const QStringList shared = readSharedStrings(sharedStringsXml);

    QString html;
    html.reserve(kReserve);
    html += QLatin1String("<html><body style='font-family:sans-serif;font-size:10pt;padding:12px;'>");
    html += QLatin1String("<table border='1' style='border-collapse:collapse;width:100%;font-size:10pt;'>");

    // expected is the 1-based column the next cell would fill if none is skipped. firstRow marks
    // the header styling. cellOpen and inRow record what must be closed if the budget cuts the
    // page.
    bool firstRow = true, inRow = false, cellOpen = false, inValue = false;
    int expected = 1, rows = 0, cells = 0;
    QString type, value;
    bool full = false;
    // Takes `cellCount` more cells and `chars` more characters from the
    // budgets; false (and the reading stops) when they do not fit.
    auto spend = [&](int cellCount, qsizetype chars) {
        cells += cellCount;
        if (cells > kMaxCells || html.size() + chars > kMaxChars)
            full = true;
        return !full;
    };

    QXmlStreamReader r(sheetXml);
    // An empty sheet yields only the page start and end, an empty table.
    while (!sheetXml.isEmpty() && !full && !r.atEnd() && !r.hasError()) {
        const QXmlStreamReader::TokenType token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = r.name();
            if (name == u"row") {
                // This break leaves the reading loop, not just the if chain. The same holds for
                // the other breaks inside the loop.
                if (++rows > kMaxRows || html.size() > kMaxChars) {
                    full = true;
                    break;
                }
                html += firstRow ? QLatin1String("<tr style='background:#e8e8e8;font-weight:bold;'>")
                                 : QLatin1String("<tr>");
                firstRow = false;
                expected = 1;
                inRow = true;
            } else if (name == u"c" && inRow) {
                type = r.attributes().value(QLatin1String("t")).toString();
                value.clear();
                const int column = columnOf(r.attributes().value(QLatin1String("r")));
                // Example: with expected 1, a cell "C7" has column 3, so it gets 2 fillers and
                // expected becomes 4. A cell with no readable reference gets no fillers and just
                // moves expected on by one.
                const int fillers = column == 0 ? 0 : std::max(0, column - expected);
                // The budget is charged before anything is written, so a cell that does not fit
                // leaves no partial td behind.
                if (!spend(fillers + 1, qsizetype(fillers + 1) * kEmptyCell.size()))
                    break;
                for (int i = 0; i < fillers; ++i)
                    html += kEmptyCell;
                expected = column == 0 ? expected + 1 : column + 1;
                html += QLatin1String("<td style='padding:3px 6px;border:1px solid #ccc;'>");
                cellOpen = true;
            } else if ((name == u"v" || name == u"t") && cellOpen) {
                inValue = true;
            }
        } else if (token == QXmlStreamReader::Characters) {
            if (inValue)
                value += r.text().left(kMaxChars - value.size());
        } else if (token == QXmlStreamReader::EndElement) {
            const QStringView name = r.name();
            if (name == u"v" || name == u"t") {
                inValue = false;
            } else if (name == u"c" && cellOpen) {
                QString shown;
                // Type "s" means value holds an index into the shared list. A negative index, or
                // one past the kept strings, shows an empty cell. Any other type shows the value
                // text as stored.
                if (type == QLatin1String("s")) {
                    const int index = value.toInt();
                    if (index >= 0 && index < shared.size())
                        shown = shared.at(index);
                } else {
                    shown = value;
                }
                // The room left on the page is passed with the text, so one long value cannot push
                // the page far past the character cap.
                html += PreviewDetail::escapedWithin(shown, kMaxChars - html.size());
                html += QLatin1String("</td>");
                value.clear();
                type.clear();
                inValue = false;
                cellOpen = false;
                // Re-checks the character budget now that the cell text has been added, without
                // counting another cell.
                if (!spend(0, 0))
                    break;
            } else if (name == u"row") {
                html += QLatin1String("</tr>");
                inRow = false;
            }
        }
    }
    // Only a budget stop closes open elements here. A loop that ended at the document end or at an
    // XML error writes just the page end.
    if (full) {
        // Close what the cut left open, so the table stays well formed.
        if (cellOpen)
            html += QLatin1String("</td>");
        if (inRow)
            html += QLatin1String("</tr>");
    }
    html += QLatin1String("</table></body></html>");
    return html;
}

} // namespace

QString toHtml(const QByteArray& sharedStringsXml, const QByteArray& sheetXml)
{
    return xlsxToHtml(sharedStringsXml, sheetXml);
}

} // namespace XlsxHtml
