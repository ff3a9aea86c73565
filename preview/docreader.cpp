/*
 * Turns a document's main XML into an HTML page and plain text in one QXmlStreamReader pass per
 * format. Each reader keeps flags and depth counters for where it is and, on each start or end
 * tag, appends HTML markup while telling a PlainText collector where paragraphs, rows, cells and
 * tables begin and end. Character data enters the page only inside text elements (DOCX) or
 * paragraphs and headings (ODF). Both loops stop once the page reaches kMaxHtmlChars, and finish()
 * then closes the page.
 */
#include "preview/docreader.h"

#include "preview/htmlbudget_p.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

namespace DocReader {

namespace {

const QString kBodyOpen = QStringLiteral(
    "<html><body style='font-family:sans-serif;font-size:11pt;padding:20px;line-height:1.5;'>");
const QString kBodyClose = QStringLiteral("</body></html>");
const QString kTableOpen =
    QStringLiteral("<table border='1' style='border-collapse:collapse;margin:8px 0;width:100%;'>");
const QString kTabHtml = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
// Initial capacity of the page, so small documents grow without repeated reallocation.
constexpr int kReserve = 65536;

// The plain text of one document: paragraphs as lines, top-level table rows
// as lines of tab-separated cells. Nested tables join their top-level cell.
struct PlainText {
    // out holds finished lines; para collects the paragraph being read; cell collects the
    // paragraphs of the current top-level cell; cells holds the cells of the current top-level
    // row.
    QString out;
    QString para;
    QString cell;
    QStringList cells;
    int depth = 0; // open tables

    // Document text, within the same budget as the page.
    void addText(QStringView t) { para += t.left(std::max<qsizetype>(0, kMaxHtmlChars - out.size() - para.size())); }
    void endParagraph()
    {
        // Blank paragraphs add nothing. Inside any table a paragraph joins the current cell with a
        // space, so a nested table's text lands in its top-level cell.
        const QString t = para.trimmed();
        para.clear();
        if (t.isEmpty())
            return;
        if (depth == 0) {
            out += t;
            out += QLatin1Char('\n');
        } else {
            if (!cell.isEmpty())
                cell += QLatin1Char(' ');
            cell += t;
        }
    }
    void startRow()
    {
        // Only rows of the outermost table start a new line; rows of nested tables stay part of a
        // cell.
        if (depth == 1)
            cells.clear();
    }
    void endCell()
    {
        if (depth != 1)
            return;
        cells.append(cell.trimmed());
        cell.clear();
    }
    void endRow()
    {
        if (depth != 1)
            return;
        // A row whose cells are all blank writes no line; otherwise cells "a" and "b" give
        // "a\tb\n".
        if (!cells.join(QString()).trimmed().isEmpty()) {
            out += cells.join(QLatin1Char('\t'));
            out += QLatin1Char('\n');
        }
        cells.clear();
    }
    // A line break or tab: itself outside tables, a space inside.
    void addBreak(QChar outside) { para += depth == 0 ? outside : QChar(QLatin1Char(' ')); }
    void openTable() { ++depth; }
    void closeTable()
    {
        // Extra closing tags leave depth at zero rather than negative.
        if (depth > 0)
            --depth;
    }
};

// Closes the page whether the input ended, failed or ran out of budget.
Result finish(QString& html, PlainText& plain)
{
    html += kBodyClose;
    return Result{html, plain.out};
}

} // namespace

Result fromDocxXml(const QByteArray& xml)
{
    QString html;
    html.reserve(kReserve);
    html += kBodyOpen;
    PlainText plain;
    // body: inside the body element; run and runProps: inside a run and its properties; text:
    // inside a text element, the only place character data is kept; span: a formatting span is
    // open; cellFlag: inside a table cell.
    bool body = false, run = false, runProps = false, text = false;
    bool bold = false, italic = false, underline = false, span = false, cellFlag = false;
    // paraDepth counts open paragraphs inside the body; cellDepth counts open cells, so cellFlag
    // stays set until the outermost cell ends.
    int paraDepth = 0, cellDepth = 0;

    QXmlStreamReader r(xml);
    while (!r.atEnd() && !r.hasError() && html.size() < kMaxHtmlChars) {
        const QXmlStreamReader::TokenType type = r.readNext();
        if (type == QXmlStreamReader::Characters) {
            if (text) {
                // The node is first cut to the page budget, then escapedWithin fits its escaped
                // form into the room still left.
                const QStringView t = r.text().left(kMaxHtmlChars);
                html += PreviewDetail::escapedWithin(t, kMaxHtmlChars - html.size());
                plain.addText(t);
            }
            continue;
        }
        if (type != QXmlStreamReader::StartElement && type != QXmlStreamReader::EndElement)
            continue;
        // Elements are matched by local name, so any namespace prefix is ignored.
        const QStringView name = r.name();
        const bool start = type == QXmlStreamReader::StartElement;
        if (name == u"body") {
            if (start)
                body = true;
        } else if (name == u"p") {
            if (start) {
                if (body) {
                    // Paragraphs before the body element are not counted, so runs in them never
                    // set run and their text is dropped.
                    ++paraDepth;
                    // Inside a cell no <p> is opened; each paragraph ends with <br> instead,
                    // keeping the cell content inline in its <td>.
                    if (!cellFlag)
                        html += QLatin1String("<p style='margin:3px 0;'>");
                }
            } else if (paraDepth > 0) {
                --paraDepth;
                html += cellFlag ? QLatin1String("<br>") : QLatin1String("</p>");
                plain.endParagraph();
            }
        } else if (name == u"r") {
            if (start) {
                if (paraDepth > 0) {
                    // Each run starts unformatted; the run properties that follow set the flags.
                    bold = italic = underline = span = false;
                    run = true;
                }
            } else {
                bold = italic = underline = run = false;
            }
        } else if (name == u"rPr") {
            if (start) {
                if (run)
                    runProps = true;
            } else {
                runProps = false;
            }
        } else if (name == u"b" || name == u"i" || name == u"u") {
            if (start && runProps)
                (name == u"b" ? bold : name == u"i" ? italic : underline) = true;
        } else if (name == u"t") {
            if (start) {
                if (run) {
                    QString style;
                    if (bold)
                        style += QLatin1String("font-weight:bold;");
                    if (italic)
                        style += QLatin1String("font-style:italic;");
                    if (underline)
                        style += QLatin1String("text-decoration:underline;");
                    // One span per text element carries the run's formatting and is closed at the
                    // end of that element.
                    if (!style.isEmpty()) {
                        html += QStringLiteral("<span style='%1'>").arg(style);
                        span = true;
                    }
                    text = true;
                }
            } else {
                text = false;
                if (span) {
                    html += QLatin1String("</span>");
                    span = false;
                }
            }
        } else if (name == u"br") {
            if (start) {
                html += QLatin1String("<br>");
                plain.addBreak(QLatin1Char('\n'));
            }
        } else if (name == u"tab") {
            if (start) {
                html += kTabHtml;
                plain.addBreak(QLatin1Char('\t'));
            }
        } else if (name == u"tbl") {
            if (start) {
                html += kTableOpen;
                plain.openTable();
            } else {
                html += QLatin1String("</table>");
                plain.closeTable();
            }
        } else if (name == u"tr") {
            if (start) {
                html += QLatin1String("<tr>");
                plain.startRow();
            } else {
                html += QLatin1String("</tr>");
                plain.endRow();
            }
        } else if (name == u"tc") {
            if (start) {
                ++cellDepth;
                html += QLatin1String("<td style='padding:4px;vertical-align:top;'>");
                cellFlag = true;
            } else {
                html += QLatin1String("</td>");
                plain.endCell();
                // Nested cells end before their parent, so cellFlag is cleared only when the count
                // returns to zero; a stray end tag cannot push it below zero.
                if (--cellDepth <= 0) {
                    cellDepth = 0;
                    cellFlag = false;
                }
            }
        } else if (name == u"Fallback") {
            // skipCurrentElement reads past the whole Fallback element, so nothing inside it
            // reaches the page or the text.
            if (start)
                r.skipCurrentElement();
        }
    }
    return finish(html, plain);
}

Result fromOdfXml(const QByteArray& xml)
{
    static const QRegularExpression kSpaces(QStringLiteral("[ \t\r\n]+"));
    QString html;
    html.reserve(kReserve);
    html += kBodyOpen;
    PlainText plain;
    int paraDepth = 0, level = 0, slide = 0;
    bool cellFlag = false;
    QStringList inlineTags;

    QXmlStreamReader r(xml);
    while (!r.atEnd() && !r.hasError() && html.size() < kMaxHtmlChars) {
        const QXmlStreamReader::TokenType type = r.readNext();
        if (type == QXmlStreamReader::Characters) {
            // Character data outside paragraphs and headings is dropped.
            if (paraDepth >= 1) {
                QString t = r.text().left(kMaxHtmlChars).toString();
                // Runs of spaces, tabs and line ends collapse to one space; ODF marks extra spaces
                // with text:s elements instead.
                t.replace(kSpaces, QStringLiteral(" "));
                html += PreviewDetail::escapedWithin(t, kMaxHtmlChars - html.size());
                plain.addText(t);
            }
            continue;
        }
        if (type != QXmlStreamReader::StartElement && type != QXmlStreamReader::EndElement)
            continue;
        const QStringView name = r.name();
        const bool start = type == QXmlStreamReader::StartElement;
        if (name == u"p") {
            if (start) {
                ++paraDepth;
                if (!cellFlag)
                    html += QLatin1String("<p style='margin:2px 0;'>");
            } else {
                html += cellFlag ? QLatin1String("<br>") : QLatin1String("</p>");
                if (paraDepth > 0)
                    --paraDepth;
                plain.endParagraph();
            }
        } else if (name == u"h") {
            if (start) {
                bool ok = false;
                const int asked = r.attributes().value(QLatin1String("text:outline-level")).toInt(&ok);
                // A missing, unreadable or below-1 outline level gives <h1>, and 9 gives <h6>.
                level = !ok || asked < 1 ? 1 : std::min(asked, 6);
                ++paraDepth;
                if (!cellFlag)
                    html += QStringLiteral("<h%1>").arg(level);
            } else {
                // The closing tag reuses the level read at the start tag.
                html += cellFlag ? QStringLiteral("<br>") : QStringLiteral("</h%1>").arg(level);
                if (paraDepth > 0)
                    --paraDepth;
                plain.endParagraph();
                level = 0;
            }
        } else if (name == u"span") {
            if (start) {
                const QString style = r.attributes().value(QLatin1String("text:style-name")).toString().toLower();
                QString tag = QStringLiteral("span");
                // Only words in the style name are matched: "bold" or "strong" gives <b>, "italic"
                // or "emph" gives <i>, anything else a plain <span>. Bold wins when both appear.
                if (style.contains(QLatin1String("bold")) || style.contains(QLatin1String("strong")))
                    tag = QStringLiteral("b");
                else if (style.contains(QLatin1String("italic")) || style.contains(QLatin1String("emph")))
                    tag = QStringLiteral("i");
                html += QLatin1Char('<') + tag + QLatin1Char('>');
                // inlineTags is a stack, so each end tag closes the tag opened most recently; an
                // end tag with an empty stack adds nothing.
                inlineTags.append(tag);
            } else if (!inlineTags.isEmpty()) {
                html += QLatin1String("</") + inlineTags.takeLast() + QLatin1Char('>');
            }
        } else if (name == u"s") {
            if (start && paraDepth > 0) {
                bool ok = false;
                const int asked = r.attributes().value(QLatin1String("text:c")).toInt(&ok);
                // text:c gives the count of spaces: missing gives 1, "0" gives 1, "5000" gives
                // 1024. The plain text gets the same count through addText, within its budget.
                const int n = !ok ? 1 : std::clamp(asked, 1, 1024);
                for (int i = 0; i < n; ++i)
                    html += QLatin1String("&nbsp;");
                plain.addText(QString(n, QLatin1Char(' ')));
            }
        } else if (name == u"tab") {
            if (start) {
                html += kTabHtml;
                plain.addBreak(QLatin1Char('\t'));
            }
        } else if (name == u"line-break") {
            if (start) {
                html += QLatin1String("<br>");
                plain.addBreak(QLatin1Char('\n'));
            }
        } else if (name == u"page") {
            if (start) {
                // Each page element adds a numbered, translated title to both outputs, counting
                // from 1.
                ++slide;
                const QString title = QCoreApplication::translate("DocReader", "Diapositiva %1").arg(slide);
                html += QStringLiteral("<h3 style='margin-top:20px;border-bottom:1px solid #ccc;'>── %1 ──</h3>")
                            .arg(title.toHtmlEscaped());
                plain.out += QStringLiteral("── %1 ──\n").arg(title);
            }
        } else if (name == u"table") {
            if (start) {
                html += kTableOpen;
                plain.openTable();
            } else {
                html += QLatin1String("</table>");
                plain.closeTable();
            }
        } else if (name == u"table-row") {
            if (start) {
                html += QLatin1String("<tr>");
                plain.startRow();
            } else {
                html += QLatin1String("</tr>");
                plain.endRow();
            }
        } else if (name == u"table-cell") {
            if (start) {
                html += QLatin1String("<td style='padding:4px;'>");
                // While cellFlag is set, paragraphs and headings inside the cell end with <br>
                // instead of their own tags.
                cellFlag = true;
            } else {
                html += QLatin1String("</td>");
                plain.endCell();
                cellFlag = false;
            }
        }
    }
    return finish(html, plain);
}

} // namespace DocReader
