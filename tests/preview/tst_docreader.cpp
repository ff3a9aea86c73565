// The document reader: exact HTML and text for the WordprocessingML and ODF
// cases that matter (cells, styles, tabs, fallbacks, headings, spaces, slides,
// nested tables, broken XML), golden outputs of DOCX, ODT and ODS files made
// by LibreOffice and the Python writers, and the budgets that hold hostile
// documents.
#include "preview/docreader.h"
#include "preview/tznzipreader.h"

#include "doctools.h"
#include "temptree.h"
#include "testenv.h"

#include <QTest>

using namespace DocTools;

namespace {

// Every page from fromDocxXml and fromOdfXml starts with this wrapper. docx() and odf() compare
// r.html with kOpen + html + kClose, so each data row gives only the inner HTML, and an empty row
// still expects this opening and kClose.
const QString kOpen = QStringLiteral(
    "<html><body style='font-family:sans-serif;font-size:11pt;padding:20px;line-height:1.5;'>");
// The budget test checks that a page cut short still ends with this, so the reader must write the
// closing tags after its budget runs out.
const QString kClose = QStringLiteral("</body></html>");
// The table opening is the same for DOCX and ODF input. A nested table repeats it inside the outer
// cell.
const QString kTable = QStringLiteral("<table border='1' style='border-collapse:collapse;margin:8px 0;width:100%;'>");
// A tab becomes four non-breaking spaces in the HTML. The text output shows a tab character, or a
// space inside ODF table cells.
const QString kTab = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

// Wraps `body` in a w:document that declares the w and mc namespaces. `beforeBody` goes between
// the document start and w:body, so a row can put paragraphs outside the body. Both arguments are
// C strings, so they end at the first NUL.
QByteArray docxXml(const char* body, const char* beforeBody = "")
{
    return QByteArray(R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
                      R"(xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006">)")
           + beforeBody + "<w:body>" + body + "</w:body></w:document>";
}

// Puts `body` straight inside office:body with no office:text. Rows can then place text elements,
// tables or an office:presentation there directly. The draw and presentation namespaces are
// declared for the slide row.
QByteArray odfXml(const QByteArray& body)
{
    return R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
           R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
           R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
           R"(xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" )"
           R"(xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0"><office:body>)"
           + body + "</office:body></office:document-content>";
}

// The source of the LibreOffice documents: a heading, styled text, a table
// with a blank row, a tab, a line break and a list.
const char* kFodt = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:automatic-styles>
<style:style style:name="T1" style:family="text"><style:text-properties fo:font-weight="bold"/></style:style>
<style:style style:name="T2" style:family="text"><style:text-properties fo:font-style="italic"/></style:style>
</office:automatic-styles>
<office:body><office:text>
<text:h text:outline-level="2">Informe de prueba</text:h>
<text:p>Texto con <text:span text:style-name="T1">negrita</text:span> y <text:span text:style-name="T2">cursiva</text:span> &lt;sin etiquetas&gt;.</text:p>
<text:p>Antes<text:tab/>después<text:line-break/>otra línea</text:p>
<table:table table:name="Tabla"><table:table-column table:number-columns-repeated="2"/>
<table:table-row><table:table-cell><text:p>uno</text:p></table:table-cell><table:table-cell><text:p>dos</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell><text:p/></table:table-cell><table:table-cell><text:p/></table:table-cell></table:table-row>
<table:table-row><table:table-cell><text:p>tres</text:p></table:table-cell><table:table-cell><text:p>cuatro</text:p></table:table-cell></table:table-row>
</table:table>
<text:list><text:list-item><text:p>elemento</text:p></text:list-item></text:list>
<text:p>Fin   con    espacios</text:p>
</office:text></office:body></office:document>
)";

// A spreadsheet with a header row, a float cell whose value is 3.14, and a row whose first cell is
// empty. initTestCase converts it to office.ods, and realDocuments compares its content.xml with
// golden files.
const char* kFods = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet><table:table table:name="Hoja1">
<table:table-row><table:table-cell office:value-type="string"><text:p>Nombre</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Valor</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell office:value-type="string"><text:p>pi</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="3.14"><text:p>3.14</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell/><table:table-cell office:value-type="string"><text:p>solo B</text:p></table:table-cell></table:table-row>
</table:table></office:spreadsheet></office:body></office:document>
)";

// Run with m_docs as sys.argv[1], it writes python.docx, python.odt and python.ods there. It needs
// python-docx and odfpy. The table leaves cell (1,0) empty, and the DOCX paragraph holds a real
// tab character.
const char* kPythonWriters = R"PY(
import sys, os, docx
from odf.opendocument import OpenDocumentText, OpenDocumentSpreadsheet
from odf.style import Style, TextProperties
from odf.text import P, H, Span
from odf.table import Table, TableRow, TableCell
w = sys.argv[1]
d = docx.Document()
d.add_heading('Título del documento', 1)
p = d.add_paragraph('Normal, ')
p.add_run('negrita').bold = True
p.add_run(', ')
p.add_run('cursiva').italic = True
p.add_run(' y ')
p.add_run('subrayado').underline = True
t = d.add_table(rows=2, cols=2)
t.cell(0, 0).text = 'a'; t.cell(0, 1).text = 'b'; t.cell(1, 1).text = 'd'
d.add_paragraph('Con\ttab')
d.save(os.path.join(w, 'python.docx'))
o = OpenDocumentText()
bold = Style(name='Bold', family='text'); bold.addElement(TextProperties(fontweight='bold')); o.automaticstyles.addElement(bold)
o.text.addElement(H(outlinelevel=1, text='Encabezado'))
p = P(text='Uno '); s = Span(stylename=bold, text='fuerte'); p.addElement(s); o.text.addElement(p)
o.save(os.path.join(w, 'python.odt'))
s = OpenDocumentSpreadsheet(); tb = Table(name='H')
for row in [['x', 'y'], ['1', '2']]:
    tr = TableRow()
    for v in row:
        tc = TableCell(); tc.addElement(P(text=v)); tr.addElement(tc)
    tb.addElement(tr)
s.spreadsheet.addElement(tb); s.save(os.path.join(w, 'python.ods'))
)PY";

} // namespace

// Data-driven checks of DocReader's exact output, plus golden files and budget checks. All of them
// share the documents that initTestCase makes.
class TestDocReader : public QObject {
    Q_OBJECT
private:
    // Owns the temporary directory. m_docs is its "docs" subdirectory, where the converted and
    // Python-written files land for realDocuments.
    TempTree m_tree;
    QString m_docs;

private Q_SLOTS:
    // soffice names each output after the input's complete base name, so both .fodt conversions
    // give office.docx and office.odt, and the .fods gives office.ods. A failed conversion fails
    // this function, which stops the later tests from reading missing files.
    void initTestCase()
    {
        // Every document is made once for the whole executable.
        m_docs = m_tree.dir(QStringLiteral("docs"));
        const QString fodt = m_tree.file(QStringLiteral("src/office.fodt"), kFodt);
        const QString fods = m_tree.file(QStringLiteral("src/office.fods"), kFods);
        // Each pair is a source and a LibreOffice target format. soffice returns an empty string
        // on success and a description of the failure otherwise.
        for (const auto& [input, format] : {std::pair{fodt, "docx"}, std::pair{fodt, "odt"}, std::pair{fods, "ods"}}) {
            const QString error = soffice({input}, QString::fromLatin1(format), m_docs);
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
        // The Python writers add the third-party documents next to LibreOffice's, so every row of
        // realDocuments_data has a file.
        QVERIFY(python(QString::fromUtf8(kPythonWriters), {m_docs}));
    }

    // Columns: the raw XML, the HTML expected between kOpen and kClose, and the expected plain
    // text.
    void docx_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        // DOCX cells and paragraphs carry their own styles: vertical-align on cells and a 3px
        // margin on paragraphs. The ODF rows expect no vertical-align and a 2px margin.
        const QString td = QStringLiteral("<td style='padding:4px;vertical-align:top;'>");
        const QString p = QStringLiteral("<p style='margin:3px 0;'>");
        // Inside a cell each paragraph ends with <br> instead of a <p>. In the text, paragraphs of
        // one cell join with a space, cells join with a tab, and the row ends with a newline,
        // giving "a\tb c\n".
        QTest::newRow("paragraphs in cells: no wrapper, text joins the row")
            << docxXml("<w:tbl><w:tr><w:tc><w:p><w:r><w:t>a</w:t></w:r></w:p></w:tc>"
                    "<w:tc><w:p><w:r><w:t>b</w:t></w:r></w:p><w:p><w:r><w:t>c</w:t></w:r></w:p></w:tc></w:tr></w:tbl>")
            << kTable + QStringLiteral("<tr>") + td + QStringLiteral("a<br></td>") + td + QStringLiteral("b<br>c<br></td></tr></table>")
            << QStringLiteral("a\tb c\n");
        // A cell holding one space still shows " <br>" in the HTML. The row gives no text line at
        // all, since every cell is blank.
        QTest::newRow("row of blank cells: no text line")
            << docxXml("<w:tbl><w:tr><w:tc><w:p/></w:tc><w:tc><w:p><w:r><w:t> </w:t></w:r></w:p></w:tc></w:tr></w:tbl>")
            << kTable + QStringLiteral("<tr>") + td + QStringLiteral("<br></td>") + td + QStringLiteral(" <br></td></tr></table>")
            << QString();
        // The reader checks only that w:b is present and ignores w:val, so "0" still turns bold
        // on. The row pins that behaviour down.
        QTest::newRow("bold element with the value 0 is still bold")
            << docxXml("<w:p><w:r><w:rPr><w:b w:val=\"0\"/></w:rPr><w:t>x</w:t></w:r></w:p>")
            << p + QStringLiteral("<span style='font-weight:bold;'>x</span></p>") << QStringLiteral("x\n");
        // The style order is bold, italic, underline whatever the order in rPr. The quote mark
        // becomes &quot; in the HTML but stays raw in the text. w:br splits the styled run into
        // two spans, and the unstyled run gets no span.
        QTest::newRow("styles, escaping and a break")
            << docxXml("<w:p><w:r><w:rPr><w:u w:val=\"single\"/><w:i/><w:b/></w:rPr><w:t>a&lt;b&amp;\"</w:t><w:br/>"
                    "<w:t>c</w:t></w:r><w:r><w:t xml:space=\"preserve\"> d</w:t></w:r></w:p>")
            << p + QStringLiteral("<span style='font-weight:bold;font-style:italic;text-decoration:underline;'>a&lt;b&amp;&quot;</span><br>"
                                  "<span style='font-weight:bold;font-style:italic;text-decoration:underline;'>c</span> d</p>")
            << QStringLiteral("a<b&\"\nc d\n");
        // The HTML holds two tabs, one from the tab stop in pPr before "t" and one from the run's
        // w:tab. The text holds only the tab between t and u.
        QTest::newRow("tab-stop definition counts as a tab")
            << docxXml("<w:p><w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"720\"/></w:tabs></w:pPr><w:r><w:t>t</w:t></w:r>"
                    "<w:r><w:tab/><w:t>u</w:t></w:r></w:p>")
            << p + kTab + QStringLiteral("t") + kTab + QStringLiteral("u</p>") << QStringLiteral("t\tu\n");
        // instrText and delText give nothing. Of the AlternateContent, only one copy of "caja"
        // appears, not both the Choice and the Fallback.
        QTest::newRow("field codes, deleted text and fallbacks left out")
            << docxXml("<w:p><w:r><w:instrText>PAGE</w:instrText></w:r><w:r><w:delText>borrado</w:delText></w:r>"
                    "<mc:AlternateContent><mc:Choice Requires=\"wps\"><w:r><w:t>caja</w:t></w:r></mc:Choice>"
                    "<mc:Fallback><w:r><w:t>caja</w:t></w:r></mc:Fallback></mc:AlternateContent></w:p>")
            << p + QStringLiteral("caja</p>") << QStringLiteral("caja\n");
        // Both the HTML and the text come out empty here. A paragraph placed before w:body and a
        // run outside any w:p are both dropped.
        QTest::newRow("paragraphs before the body and runs outside paragraphs")
            << docxXml("<w:r><w:t>suelto</w:t></w:r>", "<w:p><w:r><w:t>antes</w:t></w:r></w:p>") << QString() << QString();
        // An empty paragraph gives an empty <p> element but no text line.
        QTest::newRow("empty paragraph")
            << docxXml("<w:p/>") << p + QStringLiteral("</p>") << QString();
        // At the parse error the last paragraph stays open: "mal" has no </p> and is missing from
        // the text. kClose is still appended after it.
        QTest::newRow("broken XML keeps what was read")
            << docxXml("<w:p><w:r><w:t>bien</w:t></w:r></w:p><w:p><w:r><w:t>mal</w:r>")
            << p + QStringLiteral("bien</p>") + p + QStringLiteral("mal") << QStringLiteral("bien\n");
        // Empty input still gives kOpen + kClose as the page and an empty text.
        QTest::newRow("empty input") << QByteArray() << QString() << QString();
    }

    void docx()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, html);
        QFETCH(QString, text);
        const DocReader::Result r = DocReader::fromDocxXml(xml);
        QCOMPARE(r.html, kOpen + html + kClose);
        QCOMPARE(r.text, text);
    }

    // Same three columns as docx_data, checked with fromOdfXml.
    void odf_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        const QString p = QStringLiteral("<p style='margin:2px 0;'>");
        const QString td = QStringLiteral("<td style='padding:4px;'>");
        // Each draw:page starts with this heading, with its 1-based slide number filled into %1.
        const QString slide = QStringLiteral("<h3 style='margin-top:20px;border-bottom:1px solid #ccc;'>── Diapositiva %1 ──</h3>");
        // Level 9 is held to h6. A missing or non-numeric outline-level gives h1.
        QTest::newRow("heading levels held to 1..6")
            << odfXml("<text:h text:outline-level=\"9\">Nueve</text:h><text:h>Sin nivel</text:h>"
                   "<text:h text:outline-level=\"x\">Raro</text:h><text:h text:outline-level=\"3\">Tres</text:h>")
            << QStringLiteral("<h6>Nueve</h6><h1>Sin nivel</h1><h1>Raro</h1><h3>Tres</h3>")
            << QStringLiteral("Nueve\nSin nivel\nRaro\nTres\n");
        // text:s outside a paragraph gives nothing. c="5000" is held to 1024 spaces, and both a
        // missing c and c="0" give one space.
        QTest::newRow("spaces element held to 1024, nothing outside paragraphs")
            << odfXml("<text:s text:c=\"3\"/><text:p>a<text:s text:c=\"5000\"/>b<text:s/>c<text:s text:c=\"0\"/>d</text:p>")
            << p + QStringLiteral("a") + QStringLiteral("&nbsp;").repeated(1024) + QStringLiteral("b&nbsp;c&nbsp;d</p>")
            << QStringLiteral("a") + QString(1024, QLatin1Char(' ')) + QStringLiteral("b c d\n");
        // In this row "Strong_20_Emphasis" maps to <b>, "T_Italic" to <i>, and T1 to a plain span.
        // The run of spaces, newline and tab before d collapses to one space in both outputs.
        QTest::newRow("spans by style name, white space collapsed")
            << odfXml("<text:p><text:span text:style-name=\"Strong_20_Emphasis\">a</text:span> "
                   "<text:span text:style-name=\"T_Italic\">b</text:span><text:span text:style-name=\"T1\">c&amp;</text:span>"
                   "  \n\t  d</text:p>")
            << p + QStringLiteral("<b>a</b> <i>b</i><span>c&amp;</span> d</p>") << QStringLiteral("a bc& d\n");
        // Notes are output after their slide's text. The empty second page still gets its heading,
        // so the slide numbers stay 1, 2, 3.
        QTest::newRow("three slides with their notes")
            << odfXml("<office:presentation>"
                   "<draw:page><draw:frame><draw:text-box><text:p>uno</text:p></draw:text-box></draw:frame>"
                   "<presentation:notes><draw:frame><draw:text-box><text:p>nota</text:p></draw:text-box></draw:frame></presentation:notes></draw:page>"
                   "<draw:page/><draw:page><draw:frame><draw:text-box><text:p>tres</text:p></draw:text-box></draw:frame></draw:page>"
                   "</office:presentation>")
            << slide.arg(1) + p + QStringLiteral("uno</p>") + p + QStringLiteral("nota</p>") + slide.arg(2) + slide.arg(3) + p
                   + QStringLiteral("tres</p>")
            << QStringLiteral("── Diapositiva 1 ──\nuno\nnota\n── Diapositiva 2 ──\n── Diapositiva 3 ──\ntres\n");
        // The inner table's text joins the outer cell's text line. After the inner table ends,
        // "después" is wrapped in a <p> rather than ending with <br>, because the cell flag was
        // cleared although it is still inside the outer cell.
        QTest::newRow("nested table: its text joins the cell, its end clears the cell flag")
            << odfXml("<table:table><table:table-row><table:table-cell><table:table><table:table-row><table:table-cell>"
                   "<text:p>dentro</text:p></table:table-cell></table:table-row></table:table><text:p>después</text:p>"
                   "</table:table-cell><table:table-cell><text:p>b</text:p></table:table-cell></table:table-row></table:table>")
            << kTable + QStringLiteral("<tr>") + td + kTable + QStringLiteral("<tr>") + td + QStringLiteral("dentro<br></td></tr></table>") + p
                   + QStringLiteral("después</p></td>") + td + QStringLiteral("b<br></td></tr></table>")
            << QStringLiteral("dentro después\tb\n");
        // Outside tables, the tab gives \t and the line break gives \n in the text. Inside a cell
        // both become spaces. The empty second cell gives an empty td and a trailing tab before
        // the row's newline.
        QTest::newRow("tab and line break: spaces in tables, themselves outside")
            << odfXml("<text:p>x<text:tab/>y<text:line-break/>z</text:p><table:table><table:table-row><table:table-cell>"
                   "<text:p>a<text:tab/>b<text:line-break/>c</text:p></table:table-cell><table:table-cell/></table:table-row></table:table>")
            << p + QStringLiteral("x") + kTab + QStringLiteral("y<br>z</p>") + kTable + QStringLiteral("<tr>") + td + QStringLiteral("a") + kTab
                   + QStringLiteral("b<br>c<br></td>") + td + QStringLiteral("</td></tr></table>")
            << QStringLiteral("x\ty\nz\na b c\t\n");
        QTest::newRow("empty input") << QByteArray() << QString() << QString();
    }

    void odf()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, html);
        QFETCH(QString, text);
        const DocReader::Result r = DocReader::fromOdfXml(xml);
        QCOMPARE(r.html, kOpen + html + kClose);
        QCOMPARE(r.text, text);
    }

    // `member` is the XML part read from the package, and `isDocx` chooses which reader parses it.
    void realDocuments_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("member");
        QTest::addColumn<bool>("isDocx");
        QTest::newRow("LibreOffice DOCX") << "office.docx" << "word/document.xml" << true;
        QTest::newRow("LibreOffice ODT") << "office.odt" << "content.xml" << false;
        QTest::newRow("LibreOffice ODS") << "office.ods" << "content.xml" << false;
        QTest::newRow("python-docx DOCX") << "python.docx" << "word/document.xml" << true;
        QTest::newRow("odfpy ODT") << "python.odt" << "content.xml" << false;
        QTest::newRow("odfpy ODS") << "python.ods" << "content.xml" << false;
    }

    void realDocuments()
    {
        QFETCH(QString, file);
        QFETCH(QString, member);
        QFETCH(bool, isDocx);
        // An empty result means the package or the member could not be read, so the conversion in
        // initTestCase did not give a usable file.
        const QByteArray xml = TznZipReader(m_docs + QLatin1Char('/') + file).fileData(member);
        QVERIFY(!xml.isEmpty());
        const DocReader::Result r = isDocx ? DocReader::fromDocxXml(xml) : DocReader::fromOdfXml(xml);
        // For example "office.docx" becomes "office-docx", so the goldens are office-docx.html and
        // office-docx.txt. With TZN_UPDATE_GOLDEN=1, matchesGolden rewrites them instead of
        // comparing.
        const QString base = QString(file).replace(QLatin1Char('.'), QLatin1Char('-'));
        QVERIFY(matchesGolden(base + QStringLiteral(".html"), r.html));
        QVERIFY(matchesGolden(base + QStringLiteral(".txt"), r.text));
    }

    void hostileDocumentsStayWithinBudget()
    {
        // 30,000 spaces elements of 1024 would make 180 million characters.
        const QByteArray spaces = QByteArray("<text:s text:c=\"1024\"/>").repeated(30000);
        // 30,000 elements of 1024 spaces ask for 30,720,000 spaces, each six characters of
        // "&nbsp;". The checks allow 8192 characters past kMaxHtmlChars and require kClose at the
        // end.
        const DocReader::Result many = DocReader::fromOdfXml(odfXml("<text:p>" + spaces + "</text:p>"));
        QVERIFY(many.html.size() <= DocReader::kMaxHtmlChars + 8192);
        QVERIFY(many.html.endsWith(kClose));

        // One huge text node is cut as well.
        const QByteArray longText = "<w:p><w:r><w:t>" + QByteArray(DocReader::kMaxHtmlChars + 1000, 'x') + "</w:t></w:r></w:p>";
        // The single run is 1000 characters longer than the whole HTML budget, so the cut must
        // happen inside one text node, not only between elements.
        const DocReader::Result big = DocReader::fromDocxXml(docxXml(longText.constData()));
        QVERIFY(big.html.size() <= DocReader::kMaxHtmlChars + 8192);
        QVERIFY(big.html.endsWith(kClose));

        // Nested entities stop at the XML reader's expansion limit.
        QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\">";
        // Each entity b…j refers ten times to the one before it, starting from a, which is ten
        // characters. So b is 100 characters and j would be 10^10.
        for (char c = 'b'; c <= 'j'; ++c)
            laughs += QByteArray("<!ENTITY ") + c + " \"" + QByteArray("&") .append(char(c - 1)).append(';').repeated(10) + "\">";
        // The DOCTYPE with the entities comes before the w:document, and the only run refers to
        // &j;.
        laughs += "]>" + docxXml("<w:p><w:r><w:t>&j;</w:t></w:r></w:p>");
        const DocReader::Result lol = DocReader::fromDocxXml(laughs);
        // Either output staying under 100,000 characters shows that the expansion was stopped and
        // not carried out in full.
        QVERIFY(lol.html.size() < 100000);
        QVERIFY(lol.text.size() < 100000);
    }
};

TZN_TEST_MAIN(TestDocReader)
#include "tst_docreader.moc"
