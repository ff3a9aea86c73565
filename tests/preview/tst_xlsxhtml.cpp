// The sheet reader: exact HTML for filler cells, references, shared and
// inline strings, escaping and broken input; golden pages of XLSX files made
// by LibreOffice and openpyxl; the budgets that hold cells jumping across
// the columns.
#include "preview/tznzipreader.h"
#include "preview/xlsxhtml.h"

#include "doctools.h"
#include "temptree.h"
#include "testenv.h"

#include <QTest>

using namespace DocTools;

namespace {

// Every page from toHtml begins with exactly this prefix and ends with kEnd, and cases compares
// whole strings, so any change to the generated styles must be made here too.
const QString kStart = QStringLiteral("<html><body style='font-family:sans-serif;font-size:10pt;padding:12px;'>"
                                      "<table border='1' style='border-collapse:collapse;width:100%;font-size:10pt;'>");
const QString kEnd = QStringLiteral("</table></body></html>");
// The first row of the table gets this styled tag; every later row in the expected pages opens
// with a plain "<tr>".
const QString kHead = QStringLiteral("<tr style='background:#e8e8e8;font-weight:bold;'>");
const QString kTd = QStringLiteral("<td style='padding:3px 6px;border:1px solid #ccc;'>");
// An empty cell, written once for each column skipped between two readable references.
const QString kFill = kTd + QStringLiteral("</td>");

// The text is given already as HTML, so the expected escaping stays visible in each row, as in the
// escaping case.
QString cell(const QString& text) { return kTd + text + QStringLiteral("</td>"); }

// Wraps row XML in a worksheet with the main spreadsheet namespace; cases skips the wrapper when
// there are no rows.
QByteArray sheet(const QByteArray& rows)
{
    return R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" + rows
           + "</sheetData></worksheet>";
}

// Five entries: 0 "cero", 1 two runs that join to "Hello" with the run properties dropped, 2 an
// empty si, 3 "tres", 4 "cuatro"; any index from 5 up is out of range.
const QByteArray kShared = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
                           "<si><t>cero</t></si><si><r><t>Hel</t></r><r><rPr><b/></rPr><t>lo</t></r></si><si/>"
                           "<si><t>tres</t></si><si><t>cuatro</t></si></sst>";

// A flat spreadsheet that soffice turns into office.xlsx; it holds escaped markup, a float, a
// date, a boolean, empty cells and a formula, so the golden page covers each of these.
const char* kFods = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet><table:table table:name="Hoja1">
<table:table-row><table:table-cell office:value-type="string"><text:p>Producto</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Precio</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Fecha</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell office:value-type="string"><text:p>Café &lt;b&gt;</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="0.1"><text:p>0.1</text:p></table:table-cell><table:table-cell office:value-type="date" office:date-value="2024-01-01"><text:p>01/01/24</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell/><table:table-cell/><table:table-cell office:value-type="boolean" office:boolean-value="true"><text:p>VERDADERO</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell office:value-type="string"><text:p>Café &lt;b&gt;</text:p></table:table-cell><table:table-cell table:formula="of:=[.B2]*2" office:value-type="float" office:value="0.2"><text:p>0.2</text:p></table:table-cell></table:table-row>
</table:table></office:spreadsheet></office:body></office:document>
)";

// Writes openpyxl.xlsx at the path in argv[1]: column C is empty in row 1, D2 is a formula string,
// and C4 stands alone after an empty row 3.
const char* kOpenpyxl = R"PY(
import sys, openpyxl
b = openpyxl.Workbook(); s = b.active
s['A1'] = 'Nombre'; s['B1'] = 'Cantidad'; s['D1'] = 'Nota'
s['A2'] = 'ñandú'; s['B2'] = 42; s['D2'] = '=B2*2'
s['C4'] = True
b.save(sys.argv[1])
)PY";

} // namespace

class TestXlsxHtml : public QObject {
    Q_OBJECT
private:
    TempTree m_tree;
    QString m_docs;

private Q_SLOTS:
    void initTestCase()
    {
        // Both generated packages must be in this folder before realSheets runs.
        m_docs = m_tree.dir(QStringLiteral("docs"));
        // soffice returns an error text, which is empty on success.
        const QString error = soffice({m_tree.file(QStringLiteral("src/office.fods"), kFods)}, QStringLiteral("xlsx"), m_docs);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(python(QString::fromUtf8(kOpenpyxl), {m_docs + QStringLiteral("/openpyxl.xlsx")}));
    }

    void cases_data()
    {
        QTest::addColumn<QByteArray>("shared");
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QString>("html");
        QTest::newRow("A1 and C1: one filler between")
            << QByteArray() << QByteArray(R"(<row r="1"><c r="A1"><v>1</v></c><c r="C1"><v>3</v></c></row>)")
            << kHead + cell("1") + kFill + cell("3") + "</tr>";
        QTest::newRow("B2 first in its row: one filler before")
            << QByteArray() << QByteArray(R"(<row r="1"><c r="A1"><v>a</v></c></row><row r="2"><c r="B2"><v>b</v></c></row>)")
            << kHead + cell("a") + "</tr><tr>" + kFill + cell("b") + "</tr>";
        // The cell with no reference goes in the column after B, which is C, so D1 follows it with
        // no filler.
        QTest::newRow("cell without a reference takes the next column")
            << QByteArray() << QByteArray(R"(<row><c r="B1"><v>1</v></c><c><v>2</v></c><c r="D1"><v>4</v></c></row>)")
            << kHead + kFill + cell("1") + cell("2") + cell("4") + "</tr>";
        // "1A", "" and "XFE1" (one past XFD) give no column, so x, y and z take A, B and C; E1
        // then needs one filler for D.
        QTest::newRow("unreadable references: no filler, next column")
            << QByteArray() << QByteArray(R"(<row><c r="1A"><v>x</v></c><c r=""><v>y</v></c><c r="XFE1"><v>z</v></c><c r="E1"><v>e</v></c></row>)")
            << kHead + cell("x") + cell("y") + cell("z") + kFill + cell("e") + "</tr>";
        // XFC is column 16383, so 16382 fillers come before "a", and XFD directly follows it.
        QTest::newRow("last column XFD is readable")
            << QByteArray() << QByteArray(R"(<row><c r="XFC1"><v>a</v></c><c r="XFD1"><v>b</v></c></row>)")
            << kHead + kFill.repeated(16382) + cell("a") + cell("b") + "</tr>";
        // C1 comes after fillers for A and B. A1 lies behind it, so "a" is written at once in the
        // next cell, but the column count goes back to A, so the second C1 gets one filler for B.
        QTest::newRow("cells out of order: no filler going back")
            << QByteArray() << QByteArray(R"(<row><c r="C1"><v>c</v></c><c r="A1"><v>a</v></c><c r="C1"><v>c2</v></c></row>)")
            << kHead + kFill + kFill + cell("c") + cell("a") + kFill + cell("c2") + "</tr>";
        // Index 1 gives "Hello" and 2 the empty si; 5 is past the five entries and -1 is below
        // them, so both give ""; "x" reads as index 0, "cero"; 4 gives "cuatro".
        QTest::newRow("shared strings: bounds, rich runs, empty si")
            << kShared
            << QByteArray(R"(<row><c t="s"><v>1</v></c><c t="s"><v>2</v></c><c t="s"><v>3</v></c><c t="s"><v>5</v></c>)"
                          R"(<c t="s"><v>-1</v></c><c t="s"><v>x</v></c><c t="s"><v>4</v></c></row>)")
            << kHead + cell("Hello") + cell("") + cell("tres") + cell("") + cell("") + cell("cero") + cell("cuatro") + "</tr>";
        // Inline runs are joined; for the formula only its cached value shows; the boolean shows
        // its raw 1; the error shows its text; the str value is unescaped by the XML reader and
        // escaped again, quote included.
        QTest::newRow("inline string, formula, boolean, error, escaping")
            << QByteArray()
            << QByteArray(R"(<row><c t="inlineStr"><is><r><t>in</t></r><r><t>line</t></r></is></c>)"
                          R"(<c><f>B1*2</f><v>0.2</v></c><c t="b"><v>1</v></c><c t="e"><v>#DIV/0!</v></c>)"
                          R"(<c t="str"><v>&lt;b&gt;&quot;&amp;</v></c></row>)")
            << kHead + cell("inline") + cell("0.2") + cell("1") + cell("#DIV/0!") + cell("&lt;b&gt;&quot;&amp;") + "</tr>";
        // Rows 2 to 4 are absent from the XML, so no empty rows are written for them.
        QTest::newRow("rows missing from the file add no rows")
            << QByteArray() << QByteArray(R"(<row r="1"><c r="A1"><v>1</v></c></row><row r="5"><c r="A5"><v>5</v></c></row>)")
            << kHead + cell("1") + "</tr><tr>" + cell("5") + "</tr>";
        // The whole sheet is empty, so the page holds only kStart and kEnd, and the shared strings
        // go unused.
        QTest::newRow("empty worksheet") << kShared << QByteArray() << QString();
        // The second c element is never closed. The output keeps row 1, has opened row 2 and its
        // cell, and then ends with kEnd.
        QTest::newRow("broken XML keeps the rows read")
            << QByteArray() << QByteArray(R"(<row><c r="A1"><v>1</v></c></row><row><c r="A2"><v>2</v></row>)")
            << kHead + cell("1") + "</tr><tr>" + kTd;
    }

    void cases()
    {
        QFETCH(QByteArray, shared);
        QFETCH(QByteArray, rows);
        QFETCH(QString, html);
        // An empty rows value passes an empty document instead of a worksheet with no rows.
        QCOMPARE(XlsxHtml::toHtml(shared, rows.isEmpty() ? QByteArray() : sheet(rows)), kStart + html + kEnd);
    }

    void realSheets_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("LibreOffice") << "office.xlsx";
        QTest::newRow("openpyxl") << "openpyxl.xlsx";
    }

    void realSheets()
    {
        QFETCH(QString, file);
        const TznZipReader zip(m_docs + QLatin1Char('/') + file);
        // Only the first worksheet is rendered.
        const QByteArray sheetXml = zip.fileData(QStringLiteral("xl/worksheets/sheet1.xml"));
        QVERIFY(!sheetXml.isEmpty());
        // The shared strings are passed as read; fileData gives an empty array for a member that
        // is absent.
        const QString html = XlsxHtml::toHtml(zip.fileData(QStringLiteral("xl/sharedStrings.xml")), sheetXml);
        // For example, office.xlsx is compared with the golden page office-xlsx.html.
        QVERIFY(matchesGolden(QString(file).replace(QLatin1Char('.'), QLatin1Char('-')) + QStringLiteral(".html"), html));
    }

    void budgets_data()
    {
        QTest::addColumn<QByteArray>("rows");
        // Each pair asks for 16,383 filler cells: gigabytes of HTML unbounded.
        QTest::newRow("cells alternating A1 and XFD1")
            << QByteArray(R"(<c r="A1"><v>1</v></c><c r="XFD1"><v>2</v></c>)").repeated(5000).prepend("<row>").append("</row>");
        // kMaxRows plus 5000 rows, each with one cell, so the row budget has to cut the output.
        QTest::newRow("many rows") << QByteArray("<row><c><v>1</v></c></row>").repeated(XlsxHtml::kMaxRows + 5000);
        // Each '>' is escaped to four characters, so this value alone would pass kMaxChars several
        // times over.
        QTest::newRow("one huge value")
            << "<row><c t=\"str\"><v>" + QByteArray(XlsxHtml::kMaxChars + 1000, '>') + "</v></c></row>";
    }

    void budgets()
    {
        QFETCH(QByteArray, rows);
        // No shared strings: only the cell limits and the character limit come into play.
        const QString html = XlsxHtml::toHtml(QByteArray(), sheet(rows));
        // The 1000 characters of slack leave room for the closing markup written after the cut.
        QVERIFY(html.size() <= XlsxHtml::kMaxChars + 1000);
        QVERIFY(html.count(QLatin1String("<td")) <= XlsxHtml::kMaxCells);
        QVERIFY(html.count(QLatin1String("<tr")) <= XlsxHtml::kMaxRows);
        // Even when a budget cuts the output, the page must end with a closed row and kEnd.
        QVERIFY(html.endsWith(QLatin1String("</tr>") + kEnd));
        // Every row that was opened must be closed.
        QCOMPARE(html.count(QLatin1String("<tr")), html.count(QLatin1String("</tr>")));
    }
};

TZN_TEST_MAIN(TestXlsxHtml)
#include "tst_xlsxhtml.moc"
