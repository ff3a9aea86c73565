// PDF information and XMP through Search::metadataText: hand-written files
// (classic tables, cross-reference streams, hybrids, /Prev loops, recovery,
// strings, dictionaries, streams, filters and predictors), qpdf's object
// streams and encryption, and exiftool's incremental updates, cross-checked
// with exiftool.
#include "metatools.h"
#include "testenv.h"

#include <QMap>
#include <QTemporaryDir>

using namespace MetaTools;

namespace {

// Writes a PDF object by object and ends it with a cross-reference section.
class PdfWriter {
public:
    // The second header line is a comment of high bytes, so the file reads as binary; every offset
    // below counts from its first byte.
    explicit PdfWriter(const QByteArray& start = QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n")) : out_(start) {}

    void object(int n, const QByteArray& body)
    {
        // The offset is taken before the object is appended, so it points at "n 0 obj"; writing
        // the same number twice keeps the later offset.
        offsets_[n] = out_.size();
        out_ += QByteArray::number(n) + " 0 obj\n" + body + "\nendobj\n";
    }

    void stream(int n, const QByteArray& dict, const QByteArray& data)
    {
        // The line break before "endstream" is not part of the data, so callers pass data.size()
        // as /Length.
        offsets_[n] = out_.size();
        out_ += QByteArray::number(n) + " 0 obj\n" + dict + "\nstream\n" + data + "\nendstream\nendobj\n";
    }

    // Text written as it stands for object `n` (from its "n 0 obj" on).
    void rawObject(int n, const QByteArray& text)
    {
        // Lets a test write an object's text exactly, e.g. a stream with no data between the
        // keywords, while still recording where it starts.
        offsets_[n] = out_.size();
        out_ += text;
    }

    // 0 for a number never written.
    qint64 offset(int n) const { return offsets_.value(n); }
    qint64 size() const { return out_.size(); }
    void raw(const QByteArray& bytes) { out_ += bytes; }

    // A classic table of the objects written so far (or of `only`), then
    // the trailer; returns the table's offset.
    qint64 classic(const QByteArray& trailer, const QList<int>& only = {}, bool end = true)
    {
        // Where "xref" starts, the value that startxref and a /Prev or /XRefStm must name.
        const qint64 at = out_.size();
        // QMap keeps keys sorted, so lastKey() is the highest object number and the table covers 0
        // to it in one subsection.
        const int last = offsets_.isEmpty() ? 0 : offsets_.lastKey();
        // Entry 0 heads the free list with generation 65535.
        out_ += "xref\n0 " + QByteArray::number(last + 1) + "\n0000000000 65535 f \n";
        for (int n = 1; n <= last; ++n) {
            const bool listed = offsets_.contains(n) && (only.isEmpty() || only.contains(n));
            // Each entry is 20 bytes: a 10-digit offset, a 5-digit generation and "n" or "f" with
            // their spaces and newline; a number not written, or left out of `only`, becomes a
            // free entry, e.g. object 2 in the hybrid row.
            out_ += listed ? QByteArray::number(offsets_.value(n)).rightJustified(10, '0') + " 00000 n \n"
                           : QByteArray("0000000000 65535 f \n");
        }
        out_ += "trailer\n" + trailer + "\n";
        // With end false the caller can write more and call finish itself.
        if (end)
            finish(at);
        return at;
    }

    // A cross-reference stream object `n` with rows (type, field 2, field 3)
    // of widths 1, 4, 2, no filter.
    qint64 xrefStream(int n, const QByteArray& dictExtra, const QList<std::tuple<int, quint32, quint16>>& rows)
    {
        QByteArray data;
        // Each row is 7 bytes, matching /W [1 4 2]: a type byte, field 2 as a big-endian 32-bit
        // value and field 3 as 16 bits.
        for (const auto& [type, f2, f3] : rows)
            data += char(type) + be32(f2) + bigEndian(f3);
        // The stream object's own offset, which startxref or a trailer's /XRefStm points at.
        const qint64 at = out_.size();
        stream(n, "<< /Type /XRef /W [1 4 2] /Length " + QByteArray::number(data.size()) + ' ' + dictExtra + " >>",
               data);
        return at;
    }

    // The offset of the last cross-reference section and %%EOF, which a reader looks for at the
    // end of the file.
    void finish(qint64 xref) { out_ += "startxref\n" + QByteArray::number(xref) + "\n%%EOF\n"; }
    const QByteArray& bytes() const { return out_; }

private:
    QByteArray out_;
    QMap<int, qint64> offsets_;
};

// One dc:format element, so a packet that is read adds exactly "format: application/pdf".
const QByteArray kXmp =
    "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
    "<rdf:Description xmlns:dc='http://purl.org/dc/elements/1.1/'><dc:format>application/pdf</dc:format>"
    "</rdf:Description></rdf:RDF></x:xmpmeta>";

// Rows of `columns` bytes, each behind filter type 2 (Up), then zlib.
QByteArray predicted(const QByteArray& data, int columns)
{
    QByteArray padded = data;
    // Spaces fill the last row; they land after the packet's closing tag.
    while (padded.size() % columns)
        padded += ' ';
    QByteArray rows;
    QByteArray prev(columns, '\0');
    for (int r = 0; r < padded.size() / columns; ++r) {
        // Each row starts with its filter byte, 2, and holds each byte minus the byte above it;
        // the first row subtracts zeros.
        rows += char(2);
        for (int x = 0; x < columns; ++x)
            rows += char(uchar(padded.at(r * columns + x)) - uchar(prev.at(x)));
        prev = padded.mid(r * columns, columns);
    }
    // qCompress puts a 4-byte length ahead of the zlib stream; mid(4) leaves the zlib data that
    // FlateDecode takes.
    return qCompress(rows).mid(4);
}

// A document with a catalog (1), an Info dictionary (2) and a metadata
// stream (3) written by `metadata`.
QByteArray withMetadata(const QByteArray& info, const QByteArray& dict, const QByteArray& data,
                        const QByteArray& extra = QByteArray())
{
    // Object 4 is written only when `extra` is given, for a stream whose /Length refers to it;
    // /Size 5 covers numbers 0 to 4 either way.
    PdfWriter w;
    w.object(1, "<< /Type /Catalog /Metadata 3 0 R >>");
    w.object(2, info);
    w.stream(3, dict, data);
    if (!extra.isEmpty())
        w.object(4, extra);
    w.classic("<< /Size 5 /Root 1 0 R /Info 2 0 R >>");
    return w.bytes();
}

const QByteArray kInfo = "<< /Title (Doc) >>";

} // namespace

class TestPdfMetadata : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

    // The hand-written classic document the tools start from.
    static QByteArray classicDocument()
    {
        // Object 5 is reached only through /Custom, and objects 4 and 6 form a one-page tree under
        // the catalog.
        PdfWriter w;
        w.object(1, "<< /Type /Catalog /Pages 4 0 R /Metadata 3 0 R >>");
        // Title, Author and Subject each spell "AB" in UTF-16 with a byte-order mark, as octal
        // escapes, as raw bytes and as a hex string; Keywords is a single-byte string read as
        // "café"; Producer and Creator test balanced parentheses, an escaped one and ">>" inside a
        // string.
        w.object(2, lit("<< /Title (\\376\\377\\000A\\000B) /Author (\xFE\xFF\0A\0B) /Subject <FEFF00410042> "
                        "/Keywords (caf\xE9) /Trapped /False /Count 3 /CreationDate (D:20240102030405+01'00') "
                        "/Producer (nested (paren) and \\) escaped) /Creator (a >> b) /Custom 5 0 R >>"));
        w.stream(3, "<< /Type /Metadata /Subtype /XML /Length " + QByteArray::number(kXmp.size()) + " >>", kXmp);
        w.object(4, "<< /Type /Pages /Kids [6 0 R] /Count 1 >>");
        w.object(5, "(Ref value)");
        w.object(6, "<< /Type /Page /Parent 4 0 R /MediaBox [0 0 10 10] >>");
        w.classic("<< /Size 7 /Root 1 0 R /Info 2 0 R >>");
        return w.bytes();
    }

    static QStringList classicLines()
    {
        // Info entries in their dictionary order, then the XMP line; /Trapped (a name) and /Count
        // (a number) give no line.
        return {"Title: AB", "Author: AB", "Subject: AB", QStringLiteral("Keywords: café"),
                "CreationDate: D:20240102030405+01'00'", "Producer: nested (paren) and ) escaped",
                "Creator: a >> b", "Custom: Ref value", "format: application/pdf"};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(writeFile(path("classic.pdf"), classicDocument()));
        // The .doc copy must be read by content, like the .pdf.
        QVERIFY(writeFile(path("classic.doc"), classicDocument()));
        if (!have("qpdf") || !have("exiftool"))
            QSKIP("qpdf and exiftool are needed (scripts/deps.sh installs them)");
        // qpdf moves objects into object streams indexed by a cross-reference stream, the
        // predictor-12 row below.
        QVERIFY(tool("qpdf", {"--object-streams=generate", path("classic.pdf"), path("objstm.pdf")}));
        // 256-bit encryption; the extractor is expected to give no lines for it.
        QVERIFY(tool("qpdf", {"--encrypt", "u", "o", "256", "--", path("classic.pdf"), path("encrypted.pdf")}));
        QVERIFY(QFile::copy(path("classic.pdf"), path("updated.pdf")));
        // exiftool changes Title and Author in the copy with -overwrite_original, appending an
        // incremental update.
        QVERIFY(tool("exiftool", {"-q", "-overwrite_original", "-Title=Nuevo título", "-Author=Otra", path("updated.pdf")}));
    }

    void documents_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("hand-written classic table") << "classic.pdf" << classicLines();
        QTest::newRow("pdf named .doc") << "classic.doc" << classicLines();
        // qpdf writes dictionary keys in sorted order.
        QTest::newRow("qpdf object streams, predictor 12")
            << "objstm.pdf"
            << QStringList{"Author: AB", "CreationDate: D:20240102030405+01'00'", "Creator: a >> b",
                           "Custom: Ref value", QStringLiteral("Keywords: café"),
                           "Producer: nested (paren) and ) escaped", "Subject: AB", "Title: AB",
                           "format: application/pdf"};
        QTest::newRow("qpdf encryption gives nothing") << "encrypted.pdf" << QStringList();
    }

    void documents()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        if (!QFileInfo::exists(path(file)))
            QSKIP("made by qpdf, which is not installed");
        QCOMPARE(lines(path(file)), expected);
    }

    // exiftool appends a new Info dictionary and XMP as an incremental
    // update: the newer entries are read, the older ones not.
    void incrementalUpdate()
    {
        if (!QFileInfo::exists(path("updated.pdf")))
            QSKIP("exiftool is not installed");
        const QStringList got = lines(path("updated.pdf"));
        // Only the changed values and the absence of the old ones are checked, not the full list.
        QVERIFY2(got.contains(QStringLiteral("Title: Nuevo título")), qPrintable(got.join('\n')));
        QVERIFY(got.contains(QStringLiteral("Author: Otra")));
        QVERIFY(!got.contains(QStringLiteral("Title: AB")));
        QVERIFY(!got.contains(QStringLiteral("Author: AB")));
        QVERIFY(got.contains(QStringLiteral("title: Nuevo título"))); // the new XMP packet
    }

    void crossReferences_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        {
            // Object 2 listed only in the /XRefStm stream; object 1 in both,
            // with a wrong offset in the stream: the table's wins.
            PdfWriter w;
            w.object(1, "<< /Type /Catalog >>");
            w.object(2, "<< /Title (Hybrid) >>");
            // Rows for objects 0, 1 and 2: object 1's offset here is 5, not where it starts, while
            // object 2's is right.
            const qint64 stm = w.xrefStream(3, "/Size 3", {{0, 0, 0}, {1, 5, 0}, {1, quint32(w.offset(2)), 0}});
            // The table lists only objects 1 and 3, so object 2 is free there and found only
            // through the stream at stm.
            w.classic("<< /Size 4 /Root 1 0 R /Info 2 0 R /XRefStm " + QByteArray::number(stm) + " >>", {1, 3});
            QTest::newRow("hybrid with /XRefStm") << w.bytes() << QStringList{"Title: Hybrid"};
        }
        {
            PdfWriter w;
            w.object(1, "<< /Type /Catalog >>");
            w.object(2, "<< /Title (Loop) >>");
            // w.size() here is where classic will write "xref", so /Prev names this same table.
            const qint64 at = w.size();
            w.classic("<< /Size 3 /Root 1 0 R /Info 2 0 R /Prev " + QByteArray::number(at) + " >>");
            QTest::newRow("/Prev pointing at itself") << w.bytes() << QStringList{"Title: Loop"};
        }
        {
            // A wrong startxref: the recovery scan finds the headers; object 2
            // is defined twice and the later one is used.
            PdfWriter w;
            w.object(1, "<< /Type /Catalog >>");
            w.object(2, "<< /Title (Old) >>");
            w.object(2, "<< /Title (New) >>");
            // There is no xref table: the trailer follows the objects directly and startxref 99999
            // lies past the end.
            w.raw("trailer\n<< /Size 3 /Root 1 0 R /Info 2 0 R >>\n");
            w.finish(99999);
            QTest::newRow("wrong startxref recovered") << w.bytes() << QStringList{"Title: New"};
        }
        {
            PdfWriter w;
            w.object(1, "<< /Type /Catalog >>");
            w.object(2, "<< /Title (Far) >>");
            w.classic("<< /Size 3 /Root 1 0 R /Info 2 0 R >>");
            // 5000 line feeds after %%EOF push startxref more than 4096 bytes from the end; the
            // row expects no lines.
            w.raw(QByteArray(5000, '\n'));
            QTest::newRow("startxref more than 4 KiB from the end") << w.bytes() << QStringList();
        }
        {
            // /W [1 2 1] with /Index [0 3 10 2]: objects 0-2 from rows 0-2,
            // objects 10-11 from rows 3-4.
            PdfWriter w;
            w.object(1, "<< /Type /Catalog >>");
            w.object(10, "<< /Title (Ten) /Author 11 0 R >>");
            w.object(11, "(Eleven)");
            auto row = [](int type, qint64 f2, int f3) {
                // Four bytes per row for /W [1 2 1]; offsets must fit 16 bits, which they do in
                // this small file.
                return QByteArray(1, char(type)) + bigEndian(quint16(f2)) + char(f3);
            };
            // Five rows for five objects: 0 free, 1 at its offset, 2 free, then 10 and 11; object
            // 10 is /Info and its /Author refers to 11.
            const QByteArray data = row(0, 0, 0) + row(1, w.offset(1), 0) + row(0, 0, 0) + row(1, w.offset(10), 0)
                                  + row(1, w.offset(11), 0);
            const qint64 at = w.size();
            w.stream(12, "<< /Type /XRef /W [1 2 1] /Index [0 3 10 2] /Size 13 /Root 1 0 R /Info 10 0 R /Length "
                             + QByteArray::number(data.size()) + " >>",
                     data);
            w.finish(at);
            QTest::newRow("xref stream with /Index") << w.bytes() << QStringList{"Title: Ten", "Author: Eleven"};
        }
        {
            // Objects 1, 2 and 9 packed in object stream 5, whose /Length is
            // object 9 itself: the innermost lookup is refused, its level
            // falls back to the "endstream" search and the reading ends.
            const QByteArray packed = "<< /Type /Catalog >> << /Title (Packed) >> 123";
            // Pairs of object number and offset from /First: object 1 at 0, object 2 at 21 (the
            // 20-byte catalog and a space), object 9 at 43 (21 plus the 21-byte Info and a space),
            // holding 123.
            const QByteArray header = "1 0 2 21 9 43 ";
            PdfWriter w;
            w.stream(5, "<< /Type /ObjStm /N 3 /First " + QByteArray::number(header.size()) + " /Length 9 0 R >>",
                     header + packed);
            // /Index [1 2 5 2 9 1] gives rows for objects 1, 2, 5, 6 and 9: objects 1, 2 and 9 are
            // type 2 in stream 5 at indexes 0, 1 and 2, object 5 is at its offset, and object 6,
            // this cross-reference stream, is listed free.
            const qint64 at = w.xrefStream(6, "/Size 10 /Index [1 2 5 2 9 1] /Root 1 0 R /Info 2 0 R",
                                           {{2, 5, 0}, {2, 5, 1}, {1, quint32(w.offset(5)), 0}, {0, 0, 0}, {2, 5, 2}});
            w.finish(at);
            QTest::newRow("object stream whose /Length points into itself")
                << w.bytes() << QStringList{"Title: Packed"};
        }
    }

    void crossReferences()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QVERIFY(writeFile(path("x.pdf"), bytes));
        QCOMPARE(lines(path("x.pdf")), expected);
    }

    // Strings, dictionaries, references and streams, each through a
    // document that uses it.
    void objects_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        const QStringList xmp{"Title: Doc", "format: application/pdf"};
        const QStringList noXmp{"Title: Doc"};
        // 5000 entries /K0 to /K4999, each with the string (v).
        QByteArray many = "<<";
        for (int i = 0; i < 5000; ++i)
            many += " /K" + QByteArray::number(i) + " (v)";
        many += " >>";
        QStringList first4096;
        for (int i = 0; i < 4096; ++i)
            first4096 << QStringLiteral("K%1: v").arg(i);
        // The metadata stream is empty here, so only Info lines are expected, and only the first
        // 4096 of them.
        QTest::newRow("5000-entry dictionary gives its first 4096") << withMetadata(many, "<< /Length 0 >>", "") << first4096;
        // Object 4 holds the packet's length as a bare number.
        QTest::newRow("/Length by reference")
            << withMetadata(kInfo, "<< /Length 4 0 R >>", kXmp, QByteArray::number(kXmp.size())) << xmp;
        // Object 40 is not in the table, so the data is found by searching for "endstream".
        QTest::newRow("/Length to an unlisted object: endstream search")
            << withMetadata(kInfo, "<< /Length 40 0 R >>", kXmp) << xmp;
        QTest::newRow("/Length 0: endstream search") << withMetadata(kInfo, "<< /Length 0 >>", kXmp) << xmp;
        {
            PdfWriter w;
            w.object(1, "<< /Type /Catalog /Metadata 3 0 R >>");
            w.object(2, kInfo);
            // Written raw because stream() would put a line break between the two keywords; here
            // "endstream" directly follows "stream\n".
            w.rawObject(3, "3 0 obj\n<< /Length 0 >>\nstream\nendstream\nendobj\n");
            w.classic("<< /Size 4 /Root 1 0 R /Info 2 0 R >>");
            QTest::newRow("stream starting with endstream is empty") << w.bytes() << noXmp;
        }
        // Raw zlib data, as in predicted; the same length serves every filter row.
        const QByteArray flate = qCompress(kXmp).mid(4);
        const QByteArray len = QByteArray::number(flate.size());
        QTest::newRow("FlateDecode") << withMetadata(kInfo, "<< /Filter /FlateDecode /Length " + len + " >>", flate)
                                     << xmp;
        QTest::newRow("[/FlateDecode]")
            << withMetadata(kInfo, "<< /Filter [/FlateDecode] /Length " + len + " >>", flate) << xmp;
        // Only the bracket forms without blanks inside are expected to decode; this row, the
        // filter chain and DCTDecode expect the Info line alone.
        QTest::newRow("[ /FlateDecode ] with blanks")
            << withMetadata(kInfo, "<< /Filter [ /FlateDecode ] /Length " + len + " >>", flate) << noXmp;
        QTest::newRow("filter chain")
            << withMetadata(kInfo, "<< /Filter [/FlateDecode /ASCII85Decode] /Length " + len + " >>", flate) << noXmp;
        QTest::newRow("DCTDecode") << withMetadata(kInfo, "<< /Filter /DCTDecode /Length " + len + " >>", flate)
                                   << noXmp;
        const QByteArray rows5 = predicted(kXmp, 5);
        // Each 5-column row carries its Up filter byte, so /Columns 5 undoes the prediction and
        // the packet is read.
        QTest::newRow("predictor 12, 5 columns")
            << withMetadata(kInfo, "<< /Filter /FlateDecode /DecodeParms << /Predictor 12 /Columns 5 >> /Length "
                                       + QByteArray::number(rows5.size()) + " >>",
                            rows5)
            << xmp;
        // The same data with /Columns 5000, given in a /DecodeParms array, does not match its rows
        // and gives no XMP.
        QTest::newRow("predictor 12, 5000 columns")
            << withMetadata(kInfo, "<< /Filter /FlateDecode /DecodeParms [<< /Predictor 12 /Columns 5000 >>] /Length "
                                       + QByteArray::number(rows5.size()) + " >>",
                            rows5)
            << noXmp;
        {
            PdfWriter w;
            // /Metadata is a dictionary inside the catalog, not a reference to a stream object.
            w.object(1, "<< /Type /Catalog /Metadata << /Length 10 >> >>");
            w.object(2, kInfo);
            w.classic("<< /Size 3 /Root 1 0 R /Info 2 0 R >>");
            QTest::newRow("direct /Metadata dictionary gives no XMP") << w.bytes() << noXmp;
        }
        {
            PdfWriter w;
            w.object(1, "<< /Type /Catalog >>");
            // Tokens touch with no blanks, a nested dictionary holds ">>" in a string, and a
            // comment sits between /Author and its value; /Sub, /Num and /Name give no lines as
            // their values are a dictionary, a number and a name.
            w.object(2, "<</Title(a)/Sub<</A(>>)>>/Author%comment\n(b)/Ref 3 0 R/Num 3/Name/N>>");
            w.object(3, "(r)");
            w.classic("<< /Size 4 /Root 1 0 R /Info 2 0 R >>");
            QTest::newRow("tokens without blanks, comments, references")
                << w.bytes() << QStringList{"Title: a", "Author: b", "Ref: r"};
        }
    }

    void objects()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QVERIFY(writeFile(path("o.pdf"), bytes));
        QCOMPARE(lines(path("o.pdf")), expected);
    }

    void agreesWithExiftool_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* f : {"classic.pdf", "objstm.pdf", "updated.pdf"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }

    void agreesWithExiftool()
    {
        QFETCH(QString, file);
        if (!QFileInfo::exists(path(file)))
            QSKIP("made by qpdf or exiftool, which are not installed");
        const QList<Known> known = {
            // exiftool reads PDF dates into its own form.
            {"CreationDate", QString(), "dates are kept as stored"},
            {"ModDate", QString(), "dates are kept as stored"},
        };
        int compared = 0;
        const QStringList bad = disagreements(path(file), {}, {}, known, &compared);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
        // At least four keys must have been compared, so a file in which nothing could be matched
        // does not pass on an empty list.
        QVERIFY(compared >= 4);
    }
};

TZN_TEST_CORE_MAIN(TestPdfMetadata)
#include "tst_pdfmetadata.moc"
