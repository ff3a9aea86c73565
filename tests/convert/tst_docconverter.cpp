// The document converter: each reader's text and cells on small inputs, the
// writers' bytes and packages, and real documents made by python-docx,
// openpyxl, odfpy and LibreOffice converted and read back by those same
// independent readers; every package written opens in LibreOffice.
#include "convert/docconverter.h"
#include "preview/tznzipreader.h"

#include "pyreaders.h"
#include "temptree.h"
#include "testenv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace DocTools;

using Grid = QList<QStringList>;

namespace {

// Grids as JSON, so that Python's readers and ours compare the same way.
QString gridJson(const Grid& grid)
{
    // Compact form turns a grid into one comparable string, e.g. {{"a",""}} becomes [["a",""]],
    // the same shape the Python readers print.
    QJsonArray rows;
    for (const QStringList& r : grid)
        rows.append(QJsonArray::fromStringList(r));
    return QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
}

// A grid as the converter's text: cells joined by tabs, a line per row.
QString textOf(const Grid& grid)
{
    // Every row ends with a line feed, the last one included, so {{"a","b"},{}} gives "a\tb\n\n";
    // an empty row adds only its line feed.
    QString text;
    for (const QStringList& r : grid)
        text += r.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

// The independent readers of data/docs.py, by command.
const char kXlsxGrid[] = "xlsx-grid";
const char kCsvGrid[] = "csv-grid";
const char kDocxParagraphs[] = "docx-paragraphs";
const char kOdtParagraphs[] = "odt-paragraphs";
const char kOdsGrid[] = "ods-grid";
const char kFirstMember[] = "first-member";

// A thin alias over PyReaders::read; the command constants above are passed through as its first
// argument.
QJsonValue json(const char* command, const QString& path)
{
    return PyReaders::read(command, path);
}

} // namespace

class TestDocConverter : public QObject {
    Q_OBJECT
private:
    // One tree serves the whole test object, so the sources made in initTestCase and every output
    // outlive each test function.
    TempTree m_tree;
    QString m_src;
    // Qt Test runs the slots in declaration order, so packagesOpenInLibreOffice, declared last,
    // sees the packages appended by every earlier function.
    QStringList m_packages; // written by the tests, opened by LibreOffice at the end

    QString out(const QString& name) const { return m_tree.path(QStringLiteral("out/") + name); }

    // A failed conversion returns an empty path that flows into json() or readFile(); only office
    // packages are recorded for the LibreOffice check, not txt, csv, html or pdf.
    QString convert(const QString& source, const QString& name)
    {
        const QString target = out(name);
        if (!DocConverter::convert(source, target))
            return QString();
        if (QStringList{"docx", "odt", "xlsx", "ods"}.contains(QFileInfo(name).suffix()))
            m_packages << target;
        return target;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // make-sources writes the real documents that later functions read from src (carta.docx,
        // nota.odt, tabla.xlsx, charla.pptx, plano.vsdx); a failure in initTestCase stops the
        // remaining tests.
        m_src = m_tree.dir(QStringLiteral("src"));
        m_tree.dir(QStringLiteral("out"));
        QCOMPARE(run("/usr/bin/python3", {TestEnv::dataDir() + "/docs.py", "make-sources", m_src}).code, 0);
    }

    void rtf_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("unicode with fallback") << QByteArray("{\\rtf1 precio \\u8364? 5}") << "precio € 5";
        QTest::newRow("negative unicode") << QByteArray("{\\rtf1 \\u-4064?x}") << QString(QChar(0xF020)) + "x";
        // Hex escapes map byte for byte to Latin-1, so \'80 stays U+0080.
        QTest::newRow("hex escapes are Latin-1") << QByteArray("{\\rtf1 caf\\'e9 \\'80}")
                                                 << QString("café ") + QChar(0x80);
        QTest::newRow("fallback eats a hex escape") << QByteArray("{\\rtf1 \\u233\\'e9!}") << "é!";
        QTest::newRow("breaks and tabs") << QByteArray("{\\rtf1 a\\par b\\line c\\tab d}") << "a\nb\nc\td";
        QTest::newRow("escaped braces and backslash") << QByteArray("{\\rtf1 \\{x\\} \\\\}") << "{x} \\";
        // Font table, color table, \* destinations, header and picture are dropped with their
        // contents; \headerf is not among them, so "primera" runs straight into "Cuerpo".
        QTest::newRow("skipped destinations")
            << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0;}{\\*\\generator W;}{\\header h}"
                          "{\\pict 0102}{\\headerf primera}Cuerpo\\par}")
            << "primeraCuerpo\n";
        // \~ and \- contribute nothing here, and raw CR LF in the source is not text: a, b and c
        // join into "abc".
        QTest::newRow("control symbols and line ends") << QByteArray("{\\rtf1 a\\~b\r\n\\-c}") << "abc";
        // An escape cut off by the end of input, with zero or one hex digit, is dropped without
        // disturbing the text before it.
        QTest::newRow("escape cut at the end") << QByteArray("{\\rtf1 a\\'") << "a";
        QTest::newRow("escape with one digit at the end") << QByteArray("{\\rtf1 a\\'4") << "a";
        // Invalid hex digits drop the escape together with the two characters, and the "b" after
        // them is kept.
        QTest::newRow("invalid hex") << QByteArray("{\\rtf1 a\\'zzb}") << "ab";
        // A raw byte 0x01 is dropped, while the escaped \'01 survives as U+0001.
        QTest::newRow("control bytes dropped, escaped ones kept")
            << QByteArray("{\\rtf1 a\x01\\'01b}") << QString("a") + QChar(1) + "b";
    }

    void rtf()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        const DocConverter::DocContent c = DocConverter::readRtfData(rtf);
        QCOMPARE(c.text, text);
        // The HTML is the escaped text in one paragraph with each line feed as <br>, e.g.
        // "a\nb\nc\td" gives <p>a<br>b<br>c\td</p>; RTF never yields rows.
        QCOMPARE(c.html, "<html><body><p>" + text.toHtmlEscaped().replace('\n', "<br>") + "</p></body></html>");
        QVERIFY(c.rows.isEmpty());
    }

    void csv_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("tabs");
        QTest::addColumn<Grid>("rows");
        // Inside quotes a doubled quote is one quote, so the cell "b, ""q""" becomes b, "q" and
        // its comma does not split.
        QTest::newRow("quoted comma and quote") << QByteArray("a,\"b, \"\"q\"\"\",c\n") << false
                                                << Grid{{"a", "b, \"q\"", "c"}};
        // A quoted CR LF becomes "\n" inside the cell, while the unquoted one ends the row; a last
        // line with no terminator is still a row.
        QTest::newRow("quoted line break spans lines") << QByteArray("a,\"uno\r\ndos\",b\r\nx,y") << false
                                                       << Grid{{"a", "uno\ndos", "b"}, {"x", "y"}};
        // Fields are trimmed, and an empty line becomes a row holding one empty field rather than
        // an empty row.
        QTest::newRow("fields trimmed, empty line one field") << QByteArray(" a , b \n\nc\n") << false
                                                              << Grid{{"a", "b"}, {""}, {"c"}};
        QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xEF\xBB\xBFñ,b\n") << false << Grid{{"ñ", "b"}};
        // The explicit length 8 keeps the embedded NUL bytes: the UTF-16 little-endian mark plus
        // "a,b" in two bytes per character.
        QTest::newRow("UTF-16 byte-order mark") << QByteArray("\xFF\xFE" "a\0,\0b\0", 8) << false << Grid{{"a", "b"}};
        // The separator follows the suffix given at file creation: in .tsv tabs split and commas
        // stay inside fields, while in .csv a tab stays in its field.
        QTest::newRow("tab-separated file") << QByteArray("a\tb, c\t\"d\te\"\n") << true
                                            << Grid{{"a", "b, c", "d\te"}};
        QTest::newRow("tabs in a csv stay in the field") << QByteArray("a\tb\n") << false << Grid{{"a\tb"}};
    }

    void csv()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, tabs);
        QFETCH(Grid, rows);
        // The data tag names the file and `tabs` picks its suffix, which is how the reader learns
        // the separator.
        const QString path = m_tree.file(QStringLiteral("csv/%1.%2").arg(QTest::currentDataTag(), tabs ? "tsv" : "csv"),
                                         data);
        const DocConverter::DocContent c = DocConverter::readCsv(path);
        QCOMPARE(c.rows, rows);
        QCOMPARE(c.text, textOf(rows));
        QVERIFY(c.html.startsWith("<html><body><table border='1' cellpadding='3'><tr><td>"));
    }

    void xlsxSheet_data()
    {
        QTest::addColumn<QByteArray>("sheet");
        QTest::addColumn<QByteArray>("shared");
        QTest::addColumn<Grid>("rows");
        // Shared strings: index 0 is "cero", index 1 joins its runs into "uno", and index 2 is
        // "dos" with the phonetic "x" left out.
        const QByteArray shared = "<sst><si><t>cero</t></si><si><r><t>u</t></r><r><t>no</t></r></si>"
                                  "<si><t>dos</t><rPh><t>x</t></rPh></si></sst>";
        // D1 is column 4, so columns B and C are filled with empty cells.
        QTest::newRow("gap between A1 and D1")
            << QByteArray("<worksheet><sheetData><row><c r=\"A1\"><v>1</v></c><c r=\"D1\"><v>4</v></c></row>"
                          "</sheetData></worksheet>")
            << QByteArray() << Grid{{"1", "", "", "4"}};
        // Index 7 lies past the three shared strings, so the raw value "7" is kept.
        QTest::newRow("shared strings, runs together, index past the end")
            << QByteArray("<worksheet><sheetData><row><c r=\"A1\" t=\"s\"><v>1</v></c><c r=\"B1\" t=\"s\"><v>7</v>"
                          "</c><c r=\"C1\" t=\"s\"><v>0</v></c></row></sheetData></worksheet>")
            << shared << Grid{{"uno", "7", "cero"}};
        QTest::newRow("formatted cell without value keeps the columns")
            << QByteArray("<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\" s=\"2\"/>"
                          "<c r=\"C1\"><v>3</v></c></row></sheetData></worksheet>")
            << QByteArray() << Grid{{"1", "", "3"}};
        QTest::newRow("inline string runs stay one cell")
            << QByteArray("<worksheet><sheetData><row><c r=\"A1\" t=\"inlineStr\"><is><r><t>ab</t></r><r><t>cd</t>"
                          "</r></is></c><c r=\"B1\"><v>2</v></c></row></sheetData></worksheet>")
            << QByteArray() << Grid{{"abcd", "2"}};
        QTest::newRow("formula text stays out")
            << QByteArray("<worksheet><sheetData><row><c r=\"A1\"><f>SUM(B1:B2)</f><v>3</v></c></row></sheetData>"
                          "</worksheet>")
            << QByteArray() << Grid{{"3"}};
        // Trailing cells and rows that only carry formatting are dropped, row 4 included, while
        // the empty row 2 between data stays as {}.
        QTest::newRow("no leading empty row, no trailing empty cells or rows")
            << QByteArray("<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>a</v></c><c r=\"B1\" s=\"1\"/></row>"
                          "<row r=\"2\"/><row r=\"3\"><c r=\"B3\"><v>b</v></c></row><row r=\"4\"><c r=\"A4\" s=\"1\"/>"
                          "</row></sheetData></worksheet>")
            << QByteArray() << Grid{{"a"}, {}, {"", "b"}};
        // "c1" counts as column C; "1", which has no letters, and "ZZZZ1" land in the next columns
        // after it, giving x, y and z in C, D and E.
        QTest::newRow("lower-case and bad references")
            << QByteArray("<worksheet><sheetData><row><c r=\"c1\"><v>x</v></c><c r=\"1\"><v>y</v></c>"
                          "<c r=\"ZZZZ1\"><v>z</v></c></row></sheetData></worksheet>")
            << QByteArray() << Grid{{"", "", "x", "y", "z"}};
        // Row numbers place the rows: row 2 becomes index 1, row 5 becomes index 4, and the empty
        // row 9 adds nothing.
        QTest::newRow("rows not stored keep their places")
            << QByteArray("<worksheet><sheetData><row r=\"2\"><c r=\"A2\"><v>a</v></c></row><row r=\"5\">"
                          "<c r=\"B5\"><v>b</v></c></row><row r=\"9\"/></sheetData></worksheet>")
            << QByteArray() << Grid{{}, {"a"}, {}, {}, {"", "b"}};
        // Parsing stops at the broken element, and both rows read before it are kept.
        QTest::newRow("broken XML keeps what came before")
            << QByteArray("<worksheet><sheetData><row><c r=\"A1\"><v>1</v></c></row><row><c r=\"A2\"><v>2</v></c>"
                          "<oops></sheetData>")
            << QByteArray() << Grid{{"1"}, {"2"}};
    }

    void xlsxSheet()
    {
        QFETCH(QByteArray, sheet);
        QFETCH(QByteArray, shared);
        QFETCH(Grid, rows);
        const DocConverter::DocContent c = DocConverter::readXlsxXml(sheet, shared);
        QCOMPARE(c.rows, rows);
        QCOMPARE(c.text, textOf(rows));
    }

    void odsContent_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<Grid>("rows");
        const QByteArray head = "<office:document-content xmlns:office=\"o\" xmlns:table=\"t\" xmlns:text=\"x\">"
                                "<office:body><office:spreadsheet><table:table>";
        const QByteArray tail = "</table:table></office:spreadsheet></office:body></office:document-content>";
        // Repeat counts multiply out into 2 rows of 3 cells each.
        QTest::newRow("repeated cells and rows")
            << head + "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell "
                      "table:number-columns-repeated=\"3\"><text:p>x</text:p></table:table-cell></table:table-row>"
                   + tail
            << Grid{{"x", "x", "x"}, {"x", "x", "x"}};
        // The sheet-filling empties, 1048575 rows of 1024 cells (over a billion cells), must not
        // be expanded; only "a" remains.
        QTest::newRow("trailing repeated empties are no cells")
            << head + "<table:table-row><table:table-cell><text:p>a</text:p></table:table-cell><table:table-cell "
                      "table:number-columns-repeated=\"1020\"/></table:table-row><table:table-row "
                      "table:number-rows-repeated=\"1048575\"><table:table-cell table:number-columns-repeated=\"1024\"/>"
                      "</table:table-row>"
                   + tail
            << Grid{{"a"}};
        // Leading empty cells keep "c" in column C, and an empty row repeated twice inside the
        // data gives two {} rows.
        QTest::newRow("empty cells and rows inside keep their places")
            << head + "<table:table-row><table:table-cell table:number-columns-repeated=\"2\"/><table:table-cell>"
                      "<text:p>c</text:p></table:table-cell></table:table-row><table:table-row "
                      "table:number-rows-repeated=\"2\"><table:table-cell/></table:table-row><table:table-row>"
                      "<table:table-cell><text:p>d</text:p></table:table-cell></table:table-row>"
                   + tail
            << Grid{{"", "", "c"}, {}, {}, {"d"}};
        // The covered cell of a two-column span counts as one empty column, so "z" stays in column
        // C.
        QTest::newRow("covered cell of a merge is an empty cell")
            << head + "<table:table-row><table:table-cell table:number-columns-spanned=\"2\"><text:p>m</text:p>"
                      "</table:table-cell><table:covered-table-cell/><table:table-cell><text:p>z</text:p>"
                      "</table:table-cell></table:table-row>"
                   + tail
            << Grid{{"m", "", "z"}};
        // Paragraphs join with "\n", a span joins its paragraph's text, and the leading space is
        // dropped.
        QTest::newRow("paragraphs are lines, spans run together")
            << head + "<table:table-row><table:table-cell><text:p> uno <text:span>y</text:span></text:p><text:p>dos"
                      "</text:p></table:table-cell></table:table-row>"
                   + tail
            << Grid{{"uno y\ndos"}};
        // text:s with text:c="3" stands for three spaces, and a bare text:s for one.
        QTest::newRow("tabs, breaks and spaces stored as elements")
            << head + "<table:table-row><table:table-cell><text:p>a<text:tab/>b<text:line-break/>c<text:s "
                      "text:c=\"3\"/>d<text:s/>e</text:p></table:table-cell></table:table-row>"
                   + tail
            << Grid{{"a\tb\nc   d e"}};
    }

    void odsContent()
    {
        QFETCH(QByteArray, xml);
        QFETCH(Grid, rows);
        QCOMPARE(DocConverter::readOdsXml(xml).rows, rows);
    }

    // Slides and pages follow the package's own order; empty ones take no
    // number.
    void slidesAndPages()
    {
        // Each slide's text ends with a blank line, while the Visio pages below have none.
        const DocConverter::DocContent slides = DocConverter::readPptx(m_src + "/charla.pptx");
        QCOMPARE(slides.text, QStringLiteral("=== Diapositiva 1 ===\nDécima\nfin\n\n=== Diapositiva 2 ===\nPrimera\n\n"));
        QCOMPARE(slides.html, QStringLiteral("<html><body><h2>Diapositiva 1</h2><p>Décima<br>fin<br></p>"
                                             "<h2>Diapositiva 2</h2><p>Primera<br></p></body></html>"));
        const DocConverter::DocContent pages = DocConverter::readVsdx(m_src + "/plano.vsdx");
        QCOMPARE(pages.text, QStringLiteral("=== Página 1 ===\nCaja uno\n=== Página 2 ===\nOtra\n"));
        // A missing file still yields the empty HTML skeleton rather than a failure.
        QCOMPARE(DocConverter::readPptx(m_tree.path("missing.pptx")).html, QStringLiteral("<html><body></body></html>"));
    }

    void csvWriter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Grid>("rows");
        QTest::addColumn<QByteArray>("bytes");
        // Without rows each text line is a row: a field with a comma is quoted, the empty line
        // stays, and a final line feed is added.
        QTest::newRow("comma quoted, empty line kept") << "a,b\n\nc" << Grid() << QByteArray("\"a,b\"\n\nc\n");
        // Tabs separate cells, so "x\t\ty" keeps the empty middle cell as x,,y.
        QTest::newRow("tabs are cells") << "x\t\ty\n" << Grid() << QByteArray("x,,y\n");
        // CSV output trims nothing and escapes no HTML.
        QTest::newRow("spaces kept, entities not made") << " 7 \t<&>" << Grid() << QByteArray(" 7 ,<&>\n");
        QTest::newRow("quotes doubled") << "di \"sí\"" << Grid() << QByteArray("\"di \"\"sí\"\"\"\n");
        // With rows present the empty text is not used; a cell holding a line break is quoted,
        // while a tab inside a cell is not.
        QTest::newRow("cells with breaks from a table") << "" << Grid{{"a", "uno\ndos"}, {"", "b\tc"}}
                                                        << QByteArray("a,\"uno\ndos\"\n,b\tc\n");
    }

    void csvWriter()
    {
        QFETCH(QString, text);
        QFETCH(Grid, rows);
        QFETCH(QByteArray, bytes);
        DocConverter::DocContent c;
        c.text = text;
        c.rows = rows;
        const QString path = out(QStringLiteral("w-%1.csv").arg(QTest::currentDataTag()));
        QVERIFY(DocConverter::writeCsv(c, path));
        QCOMPARE(readFile(path), bytes);
    }

    // The sheet grid as openpyxl and odfpy read the XLSX and ODS packages.
    void sheetWriters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Grid>("rows");
        QTest::addColumn<Grid>("grid");
        // Unlike the CSV writer, the sheet writers split on commas only when a line has no tab,
        // and they drop empty lines.
        QTest::newRow("commas split without tabs, empty lines dropped")
            << "a,b\n\nc" << Grid() << Grid{{"a", "b"}, {"c"}};
        QTest::newRow("tabs split, empty cell keeps the column") << "x\t\ty" << Grid() << Grid{{"x", "", "y"}};
        // Cells are trimmed and " 7 " is stored as the text "7", not as a number.
        QTest::newRow("cells trimmed, numbers stay text") << " 7 \t<&>\"" << Grid() << Grid{{"7", "<&>\""}};
        QTest::newRow("a table's cells and rows keep their places")
            << "" << Grid{{"a", "b,c"}, {}, {"", "uno\ndos"}} << Grid{{"a", "b,c"}, {}, {"", "uno\ndos"}};
        // U+0001, U+FFFE and the lone surrogate U+D800 are removed, leaving "ab" and "c".
        QTest::newRow("characters XML forbids are dropped")
            << QString("a") + QChar(1) + "b\t" + QChar(0xFFFE) + "c" + QChar(0xD800) << Grid() << Grid{{"ab", "c"}};
    }

    void sheetWriters()
    {
        QFETCH(QString, text);
        QFETCH(Grid, rows);
        QFETCH(Grid, grid);
        DocConverter::DocContent c;
        c.text = text;
        c.rows = rows;
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        const QString xlsx = out("w-" + tag + "-x.xlsx");
        const QString ods = out("w-" + tag + "-o.ods");
        QVERIFY(DocConverter::writeXlsx(c, xlsx));
        QVERIFY(DocConverter::writeOds(c, ods));
        m_packages << xlsx << ods;
        const QJsonObject x = json(kXlsxGrid, xlsx).toObject();
        // Both writers name the single sheet Hoja1.
        QCOMPARE(x.value("title").toString(), QStringLiteral("Hoja1"));
        QCOMPARE(QString::fromUtf8(QJsonDocument(x.value("rows").toArray()).toJson(QJsonDocument::Compact)),
                 gridJson(grid));
        const QJsonObject o = json(kOdsGrid, ods).toObject();
        QCOMPARE(o.value("name").toString(), QStringLiteral("Hoja1"));
        QCOMPARE(QString::fromUtf8(QJsonDocument(o.value("rows").toArray()).toJson(QJsonDocument::Compact)),
                 gridJson(grid));
    }

    void columnLetters()
    {
        DocConverter::DocContent c;
        QStringList row;
        // 53 columns reach the second letter block: 27 is AA, 52 is AZ and 53 is BA.
        for (int i = 1; i <= 53; ++i)
            row << QString::number(i);
        c.text = row.join('\t');
        const QString path = out("columnas.xlsx");
        QVERIFY(DocConverter::writeXlsx(c, path));
        const QString sheet = QString::fromUtf8(TznZipReader(path).fileData("xl/worksheets/sheet1.xml"));
        // Each reference sits between both quotes so that it matches whole.
        for (const char* ref : {"A1\"", "Z1\"", "AA1\"", "AZ1\"", "BA1\""})
            QVERIFY2(sheet.contains(QStringLiteral("r=\"") + ref), ref);
        // Numbers are written as inline strings, as the sheetWriters test reads them back.
        QVERIFY(sheet.contains("<c r=\"AA1\" t=\"inlineStr\"><is><t>27</t></is></c>"));
        QVERIFY(sheet.contains("<c r=\"BA1\" t=\"inlineStr\"><is><t>53</t></is></c>"));
    }

    void textPackages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("paragraphs");
        // A trailing line feed yields an empty last paragraph, and <&> survives as text.
        QTest::newRow("closing line feed gives an empty paragraph") << "uno\n\ndos <&>\n"
                                                                    << QStringList{"uno", "", "dos <&>", ""};
        QTest::newRow("control characters dropped") << QString("a") + QChar(0x1B) + "b" << QStringList{"ab"};
        // With empty text the HTML is not used; the packages hold one empty paragraph.
        QTest::newRow("HTML only: one empty paragraph") << "" << QStringList{""};
    }

    void textPackages()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, paragraphs);
        DocConverter::DocContent c;
        c.text = text;
        c.html = QStringLiteral("<p>x</p>");
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        const QString docx = out("w-" + tag + "-d.docx");
        const QString odt = out("w-" + tag + "-o.odt");
        QVERIFY(DocConverter::writeDocx(c, docx));
        QVERIFY(DocConverter::writeOdt(c, odt));
        m_packages << docx << odt;
        const QJsonArray expected = QJsonArray::fromStringList(paragraphs);
        QCOMPARE(json(kDocxParagraphs, docx).toArray(), expected);
        QCOMPARE(json(kOdtParagraphs, odt).toArray(), expected);
        // The member lists are compared exactly, order included.
        QCOMPARE(TznZipReader(docx).fileNames(), (QStringList{"[Content_Types].xml", "_rels/.rels",
                                                             "word/_rels/document.xml.rels", "word/document.xml"}));
        QCOMPARE(TznZipReader(odt).fileNames(), (QStringList{"mimetype", "META-INF/manifest.xml", "content.xml"}));
        // The ODF mimetype must come first and be stored uncompressed; compression type 0 is
        // ZIP_STORED in Python's zipfile.
        QCOMPARE(json(kFirstMember, odt).toArray(), (QJsonArray{"mimetype", 0}));
        // Only the first row's text holds '<', and its document.xml must carry it escaped.
        if (text.contains('<'))
            QVERIFY(TznZipReader(docx).fileData("word/document.xml").contains("dos &lt;&amp;&gt;"));
    }

    // What convert() refuses creates no file.
    void refusals_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::newRow("doc source") << "viejo.doc" << "x.txt";
        QTest::newRow("xls source") << "viejo.xls" << "x.csv";
        QTest::newRow("ppt source") << "viejo.ppt" << "x.txt";
        QTest::newRow("pdf source") << "viejo.pdf" << "x.txt";
        QTest::newRow("unknown target") << "tabla.csv" << "x.rtf";
        QTest::newRow("missing source") << "falta.docx" << "x.txt";
        QTest::newRow("not a package: no content") << "roto.docx" << "x.txt";
    }

    void refusals()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        // Every source holds the same CSV bytes whatever its suffix, so a refusal comes from the
        // suffix or from the content; roto.docx, for one, is not a ZIP package.
        const QString path = m_tree.file("refused/" + source, "a,b\n");
        if (source == QLatin1String("falta.docx"))
            QFile::remove(path);
        QVERIFY(!DocConverter::convert(path, m_tree.path("refused/" + target)));
        QVERIFY(!QFileInfo::exists(m_tree.path("refused/" + target)));
        // The list of formats is empty exactly for doc, xls, ppt and pdf sources; tabla.csv and
        // the refused docx files still list formats.
        QCOMPARE(DocConverter::supportedOutputFormats(path).isEmpty(),
                 QStringList({"doc", "xls", "ppt", "pdf"}).contains(QFileInfo(source).suffix()));
    }

    // Real documents through every target their format offers, read back by
    // independent readers.
    void documents()
    {
        const QString docx = m_src + "/carta.docx";
        QCOMPARE(DocConverter::supportedOutputFormats(docx), (QStringList{"pdf", "txt", "html", "docx", "odt"}));
        // The last paragraph is empty, and the table's two cells come out joined by a tab.
        const QStringList carta{"Primer párrafo con <etiqueta> & más", "Segundo", "celda A\tcelda B", ""};
        QCOMPARE(json(kOdtParagraphs, convert(docx, "carta.odt")).toArray(), QJsonArray::fromStringList(carta));
        QCOMPARE(json(kDocxParagraphs, convert(docx, "carta-copia.docx")).toArray(), QJsonArray::fromStringList(carta));
        // The text output is the paragraphs joined by "\n", so the empty last paragraph leaves a
        // trailing line feed.
        QCOMPARE(QString::fromUtf8(readFile(convert(docx, "carta.txt"))), carta.join('\n'));
        QVERIFY(readFile(convert(docx, "carta.html")).contains("Primer párrafo con &lt;etiqueta&gt; &amp; más"));
        // With "-" as its output, pdftotext writes the text to standard output.
        const Run pdf = run("pdftotext", {convert(docx, "carta.pdf"), "-"});
        QVERIFY2(QString::fromUtf8(pdf.out).contains("Primer párrafo con <etiqueta> & más"), pdf.out.constData());

        const QString odt = m_src + "/nota.odt";
        QCOMPARE(json(kDocxParagraphs, convert(odt, "nota.docx")).toArray(),
                 (QJsonArray{"Línea uno", "Línea dos", ""}));

        const QString rtf = m_tree.file("src/carta.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}Hola \\'e9\\par adi\\u243?s}");
        QCOMPARE(json(kDocxParagraphs, convert(rtf, "rtf-d.docx")).toArray(), (QJsonArray{"Hola é", "adiós"}));
        QCOMPARE(json(kOdtParagraphs, convert(rtf, "rtf-o.odt")).toArray(), (QJsonArray{"Hola é", "adiós"}));

        QCOMPARE(QString::fromUtf8(readFile(convert(m_src + "/charla.pptx", "charla.txt"))),
                 QStringLiteral("=== Diapositiva 1 ===\nDécima\nfin\n\n=== Diapositiva 2 ===\nPrimera\n\n"));
        // The Visio to PDF path is checked only for success.
        QVERIFY(!convert(m_src + "/plano.vsdx", "plano.pdf").isEmpty());
    }

    // A sheet goes to CSV and back to XLSX, and to ODS, with the same grid
    // every reader sees; LibreOffice's own ODS of it converts to the same.
    void sheetsKeepTheirGrid()
    {
        const QString xlsx = m_src + "/tabla.xlsx";
        const QJsonObject source = json(kXlsxGrid, xlsx).toObject();
        const QJsonArray grid = source.value("rows").toArray();
        // The source sheet has 5 rows as the Python reader sees it.
        QCOMPARE(grid.size(), 5);
        QCOMPARE(DocConverter::supportedOutputFormats(xlsx), (QStringList{"pdf", "csv", "txt", "xlsx", "ods"}));

        const QString csv = convert(xlsx, "tabla.csv");
        QCOMPARE(json(kCsvGrid, csv).toArray(), grid);
        const QString back = convert(csv, "tabla-de-csv.xlsx");
        QCOMPARE(json(kXlsxGrid, back).toObject().value("rows").toArray(), grid);
        QCOMPARE(json(kOdsGrid, convert(xlsx, "tabla.ods")).toObject().value("rows").toArray(), grid);
        QCOMPARE(json(kXlsxGrid, convert(xlsx, "tabla-copia.xlsx")).toObject().value("rows").toArray(), grid);

        // soffice() is expected to return an empty string; LibreOffice's own ODS of the sheet
        // lands in lo.
        QCOMPARE(soffice({xlsx}, "ods", m_tree.path("lo")), QString());
        const QString loOds = m_tree.path("lo/tabla.ods");
        QCOMPARE(json(kCsvGrid, convert(loOds, "tabla-lo.csv")).toArray(), grid);
        QCOMPARE(json(kXlsxGrid, convert(loOds, "tabla-lo.xlsx")).toObject().value("rows").toArray(), grid);
        // The empty third column stays as an empty field between tabs.
        QVERIFY(QString::fromUtf8(readFile(convert(xlsx, "tabla.txt"))).startsWith("nombre\tnota\t\tlejos\n"));
    }

    // Every package written above converts to PDF in LibreOffice.
    void packagesOpenInLibreOffice()
    {
        // All earlier functions have run by now and appended their packages.
        QVERIFY(m_packages.size() > 20);
        const QString pdfs = m_tree.dir("pdf");
        QCOMPARE(soffice(m_packages, "pdf", pdfs), QString());
        for (const QString& p : m_packages) {
            // Each PDF is named after its package's base name, so the -x, -o and -d parts in the
            // written names keep the PDFs from overwriting each other.
            const Run info = run("pdfinfo", {pdfs + '/' + QFileInfo(p).completeBaseName() + ".pdf"});
            QVERIFY2(info.code == 0 && info.out.contains("Pages:"), qPrintable(p));
        }
    }
};

// TZN_TEST_MAIN isolates the environment before the QApplication is created.
TZN_TEST_MAIN(TestDocConverter)
#include "tst_docconverter.moc"
