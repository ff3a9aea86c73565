// PDF text without a PDF library: the operator and string cases, how streams
// are told apart, inflation and its budgets, and the words pdftotext finds
// in PDFs made by reportlab.
#include "preview/pdftext.h"

#include "doctools.h"
#include "temptree.h"
#include "testenv.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <zlib.h>

using namespace DocTools;

namespace {

QByteArray object(int n, const QByteArray& dict, const QByteArray& data)
{
    // The Length entry is the exact size of data, and with an empty dict the dictionary holds
    // Length alone.
    return QByteArray::number(n) + " 0 obj\n<< " + dict + " /Length " + QByteArray::number(data.size())
           + " >>\nstream\n" + data + "\nendstream\nendobj\n";
}

QByteArray content(const QByteArray& data) { return "%PDF-1.4\n" + object(1, QByteArray(), data); }

// `data` followed by `spaces` blanks, zlib-wrapped, or raw deflate when
// `raw`; the blanks are fed in slices, never held whole.
QByteArray deflated(const QByteArray& data, bool raw, qint64 spaces = 0)
{
    // Zero-initialising leaves zalloc, zfree and opaque null, so zlib uses its default allocator.
    z_stream z{};
    // Window bits of -15 give raw deflate with no header or checksum, 15 a zlib header and
    // Adler-32 trailer; level 6, memory level 8.
    deflateInit2(&z, 6, Z_DEFLATED, raw ? -15 : 15, 8, Z_DEFAULT_STRATEGY);
    // One 1 MiB slice of spaces is reused for every feed, so a 300 MiB tail never exists as input.
    const QByteArray slice(1 << 20, ' ');
    QByteArray out;
    char buffer[1 << 16];
    auto feed = [&](const QByteArray& in, bool last) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        z.avail_in = uInt(in.size());
        // A completely filled buffer means deflate may hold more output, so the loop drains until
        // some room is left.
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    };
    // With no spaces the text itself is the last input and is finished at once.
    feed(data, spaces == 0);
    // The final slice, where left is at most one slice, is the one fed with Z_FINISH; 100 MiB
    // gives 100 full slices, the last of them finishing.
    for (qint64 left = spaces; left > 0; left -= slice.size())
        feed(left > slice.size() ? slice : slice.left(left), left <= slice.size());
    deflateEnd(&z);
    return out;
}

// A font object with no stream, placed before a content stream to show it does not change how that
// stream is read.
const QByteArray kFontObject = "2 0 obj\n<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>\nendobj\n";

const char* kReportlab = R"PY(
import sys
from reportlab.pdfgen import canvas
from reportlab.lib.pagesizes import A4
from reportlab import rl_config
rl_config.useA85 = 0  # plain Flate streams: ASCII85 is a filter the reader leaves alone
for name, compress in (('plano.pdf', 0), ('comprimido.pdf', 1)):
    c = canvas.Canvas(sys.argv[1] + '/' + name, pagesize=A4, pageCompression=compress)
    for page in range(3):
        c.setFont('Helvetica', 12)
        c.drawString(72, 760, 'Página %d: informe anual' % (page + 1))
        c.drawString(72, 740, 'Café, niño (entre paréntesis) y barra \\ inversa')
        t = c.beginText(72, 700); t.setFont('Times-Roman', 11)
        for line in ['Primera línea del párrafo', 'segunda línea con acción', 'tercera: fin']:
            t.textLine(line)
        c.drawText(t)
        c.showPage()
    c.save()
)PY";

QSet<QString> words(const QString& text)
{
    // Splitting on any run of white space and collecting into a set makes the comparison ignore
    // line layout, order and repeats.
    static const QRegularExpression kSpace(QStringLiteral("\\s+"));
    const QStringList list = text.split(kSpace, Qt::SkipEmptyParts);
    return QSet<QString>(list.begin(), list.end());
}

} // namespace

class TestPdfText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cases_data()
    {
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<QString>("text");
        QTest::newRow("shown string, trimmed") << content("BT /F1 12 Tf 72 712 Td (Hello) Tj ET") << "Hello";
        QTest::newRow("moving to a new line adds a space") << content("BT (a) Tj 0 -14 Td (b) Tj T* (c) Tj ET") << "a b c";
        QTest::newRow("kerning numbers insert nothing") << content("BT [(W) 120 (orld)] TJ ET") << "World";
        QTest::newRow("UTF-16 hex string") << content("BT <FEFF00480069> Tj ET") << "Hi";
        QTest::newRow("Latin-1 hex string, blanks ignored") << content("BT <48 69> Tj ET") << "Hi";
        QTest::newRow("octal escape") << content("BT (x\\101y) Tj ET") << "xAy";
        // \777 is octal 511, above a byte; the test expects it kept as U+01FF rather than cut to
        // eight bits.
        QTest::newRow("octal escape above a byte") << content("BT (\\777) Tj ET") << QStringLiteral("\u01FF");
        QTest::newRow("escaped backslash") << content("BT (a\\\\b) Tj ET") << "a\\b";
        QTest::newRow("nested parentheses") << content("BT (a(b)c) Tj ET") << "a(b)c";
        QTest::newRow("line continuation and escapes") << content("BT (a\\\nb\\tc\\q) Tj ET") << "ab\tcq";
        QTest::newRow("strings outside BT..ET are not collected") << content("(fuera) Tj BT (dentro) Tj ET") << "dentro";
        // BT runs into /F1, so no text object starts and the later Tj is outside one.
        QTest::newRow("operator glued to a name does not act") << content("BT/F1 12 Tf (x) Tj ET") << "";
        QTest::newRow("comments skipped") << content("BT % (no) Tj\n(si) Tj ET") << "si";
        QTest::newRow("marked-content dictionary skipped") << content("BT /Span << /MCID 0 /Alt (x) >> BDC (y) Tj EMC ET") << "y";
        // The string holds four \n escapes and the expected text keeps two of them.
        QTest::newRow("three line feeds become two") << content("BT (a\\n\\n\\n\\nb) Tj ET") << "a\n\nb";
        // After a lone carriage return following stream nothing is extracted, while CR LF in the
        // next row is accepted.
        QTest::newRow("stream keyword before a lone carriage return")
            << QByteArray("%PDF-1.4\n1 0 obj\n<< >>\nstream\rBT (x) Tj ET\rendstream\nendobj\n") << "";
        QTest::newRow("stream keyword before CR LF")
            << QByteArray("%PDF-1.4\n1 0 obj\n<< >>\nstream\r\nBT (c) Tj ET\r\nendstream\nendobj\n") << "c";
        QTest::newRow("zlib-wrapped Flate stream")
            << "%PDF-1.4\n" + object(1, "/Filter /FlateDecode", deflated("BT (zlib) Tj ET", false)) << "zlib";
        QTest::newRow("raw deflate stream, short filter name")
            << "%PDF-1.4\n" + object(1, "/Fl ", deflated("BT (raw) Tj ET", true)) << "raw";
        // The first stream keeps only 6 compressed bytes and fails to inflate; the plain second
        // stream is still read.
        QTest::newRow("damaged Flate stream skipped")
            << "%PDF-1.4\n" + object(1, "/Filter /FlateDecode", deflated("BT (roto) Tj ET", false).left(6))
                   + object(2, QByteArray(), "BT (sano) Tj ET")
            << "sano";
        QTest::newRow("undecoded filter skipped") << "%PDF-1.4\n" + object(1, "/Filter /ASCIIHexDecode", "BT (hex) Tj ET") << "";
        QTest::newRow("image stream skipped") << "%PDF-1.4\n" + object(1, "/Subtype /Image", "BT (img) Tj ET") << "";
        // A Length1 entry marks a font program, whose bytes are not read as page text.
        QTest::newRow("font program skipped") << "%PDF-1.4\n" + object(1, "/Length1 20", "BT (glifo) Tj ET") << "";
        QTest::newRow("stream whose own dictionary names a font")
            << "%PDF-1.4\n" + object(1, "/Type /Font /Subtype /Type3", "BT (t3) Tj ET") << "";
        // The objects before a page's content, such as a font, no longer
        // decide how the content is read.
        QTest::newRow("font object just before a content stream")
            << "%PDF-1.4\n" + kFontObject + object(3, QByteArray(), "BT (pagina) Tj ET") << "pagina";
        // The same font object as above, but the stream has no obj header before it, and here
        // nothing is extracted.
        QTest::newRow("stream without an object around it, font in its window")
            << "%PDF-1.4\n" + kFontObject + "<< >>\nstream\nBT (suelto) Tj ET\nendstream\n" << "";
        QTest::newRow("texts of several streams, no separator")
            << "%PDF-1.4\n" + object(1, QByteArray(), "BT (uno) Tj ET") + object(2, QByteArray(), "BT (dos) Tj ET") << "uno\ndos";
        // The second stream has no endstream and gives nothing, while the complete first one still
        // counts.
        QTest::newRow("missing endstream keeps the text before")
            << "%PDF-1.4\n" + object(1, QByteArray(), "BT (antes) Tj ET") + "2 0 obj\n<< >>\nstream\nBT (despues) Tj ET" << "antes";
        QTest::newRow("no streams") << QByteArray("%PDF-1.4\n%%EOF") << "";
        QTest::newRow("empty") << QByteArray() << "";
    }

    void cases()
    {
        QFETCH(QByteArray, pdf);
        QFETCH(QString, text);
        QCOMPARE(PdfText::extract(pdf), text);
    }

    void inflationHasOneBudgetForAllStreams()
    {
        // Each stream inflates to 100 MiB: two fit within the budget, the
        // third would pass it and is dropped, and no later one is inflated.
        const QByteArray bomb = deflated("BT (x) Tj ET", false, qint64(100) << 20);
        QByteArray pdf = "%PDF-1.4\n";
        for (int i = 1; i <= 6; ++i)
            pdf += object(i, "/Filter /FlateDecode", bomb);
        // This plain stream follows all six compressed ones and still appears in the result, so
        // the spent budget stops only inflation.
        pdf += object(7, QByteArray(), "BT (plano) Tj ET");
        QCOMPARE(PdfText::extract(pdf), QStringLiteral("x\nx\nplano"));

        // One stream beyond the budget gives nothing.
        const QByteArray huge = deflated("BT (x) Tj ET", false, qint64(300) << 20);
        // A single 300 MiB stream, on its own past the budget, gives an empty string.
        QCOMPARE(PdfText::extract("%PDF-1.4\n" + object(1, "/Filter /FlateDecode", huge)), QString());
    }

    void textIsCut()
    {
        // Each repeat adds eight letters plus the line break from T*, and kMaxTextChars / 4
        // repeats come to more than twice the limit.
        const QByteArray many = "BT " + QByteArray("(abcdefgh) Tj T* ").repeated(PdfText::kMaxTextChars / 4) + "ET";
        const QString text = PdfText::extract(content(many));
        QVERIFY(text.size() <= PdfText::kMaxTextChars);
        // The cut must land within 100 characters of the limit, not far short of it.
        QVERIFY(text.size() > PdfText::kMaxTextChars - 100);
    }

    void reportlabWordsMatchPdftotext_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("uncompressed") << "plano.pdf";
        QTest::newRow("compressed") << "comprimido.pdf";
    }

    void reportlabWordsMatchPdftotext()
    {
        QFETCH(QString, file);
        // Static, so the Python fixtures are made once and shared by both data rows.
        static TempTree tree;
        static const bool made = python(QString::fromUtf8(kReportlab), {tree.root()});
        QVERIFY(made);
        const QString path = tree.path(file);
        const Run seen = run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
        QCOMPARE(seen.code, 0);
        const QSet<QString> expected = words(QString::fromUtf8(seen.out));
        // Confirms pdftotext really saw a word next to an escaped parenthesis, so the comparison
        // covers that case.
        QVERIFY(expected.contains(QStringLiteral("paréntesis)")));
        // The extracted words must equal pdftotext's word set exactly, with none missing and none
        // extra.
        QCOMPARE(words(PdfText::extract(readFile(path))), expected);
    }
};

TZN_TEST_MAIN(TestPdfText)
#include "tst_pdftext.moc"
