// The ZIP writer: every archive it writes passes unzip -t and Python's
// testzip(), reads back byte-identical through Python and the package
// reader, and opens in LibreOffice; a failed write leaves an earlier file whole.
#include "convert/tznzipwriter.h"
#include "preview/tznzipreader.h"

#include "../preview/doctools.h"
#include "temptree.h"
#include "testenv.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>


using namespace DocTools;

using Entries = QList<std::pair<QString, QByteArray>>;
// Entries keeps the members in the order they are written, each a name and its bytes. Registering
// the type lets QTest carry it as a data column, and the tests below compare members position by
// position.
Q_DECLARE_METATYPE(Entries)

namespace {

// What Python's zipfile makes of an archive: testzip() and each member,
// its name as the UTF-8 reading of the bytes stored.
const char* kInspect = R"PY(
import sys, zipfile, json, hashlib
z = zipfile.ZipFile(sys.argv[1])
out = {'bad': z.testzip(), 'members': []}
for i in z.infolist():
    raw = i.filename.encode('utf-8' if i.flag_bits & 0x800 else 'cp437')
    out['members'].append({'name': raw.decode('utf-8'), 'method': i.compress_type, 'flags': i.flag_bits,
        'time': list(i.date_time), 'size': i.file_size, 'sha': hashlib.sha256(z.read(i)).hexdigest()})
print(json.dumps(out))
)PY";

// Returns n pseudo-random bytes from a generator seeded with 42, so every call with the same n
// yields the same bytes and a failing row repeats exactly. Data like this does not shrink under
// deflate, which is why the rows expect it stored.
QByteArray randomBytes(int n)
{
    QRandomGenerator gen(42);
    QByteArray b(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        b[i] = char(gen.bounded(256));
    return b;
}

} // namespace

// Each test writes archives under m_tree and checks them with outside readers, the package reader
// or the office suite.
class TestZipWriter : public QObject {
    Q_OBJECT
private:
    TempTree m_tree;

private Q_SLOTS:
    // The methods column gives each member's expected compression in order, as Python's zipfile
    // reports it: 0 for stored and 8 for deflated. The rows pin the writer's choice, deflating
    // only where that comes out shorter, so empty, short and random members stay stored.
    void writesReadableArchives_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QList<int>>("methods");
        const QByteArray mimetype("application/vnd.oasis.opendocument.text");
        QTest::newRow("empty member: stored") << Entries{{"vacio", {}}} << QList<int>{0};
        QTest::newRow("media type: stored, zlib would be longer") << Entries{{"mimetype", mimetype}} << QList<int>{0};
        QTest::newRow("repetitive data: deflated") << Entries{{"a.xml", QByteArray("<p>hola</p>").repeated(400)}}
                                                   << QList<int>{8};
        QTest::newRow("random bytes: stored") << Entries{{"r.bin", randomBytes(4096)}} << QList<int>{0};
        // The same name twice: both members are written, in the given order. The short first one
        // is stored, and the second, 350 bytes of repeated text, is deflated.
        QTest::newRow("duplicates: both, in order")
            << Entries{{"x.txt", "primero"}, {"x.txt", QByteArray("segundo").repeated(50)}} << QList<int>{0, 8};
        // A name with non-ASCII letters and a folder part; the flags check below requires it to be
        // stored without the UTF-8 flag.
        QTest::newRow("non-ASCII name")
            << Entries{{QStringLiteral("carpeta/ñandú €.txt"), "dato"}} << QList<int>{0};
        QTest::newRow("package")
            << Entries{{"mimetype", mimetype},
                       {"META-INF/manifest.xml", QByteArray("<manifest/>").repeated(30)},
                       {"content.xml", QByteArray("<office:text/>").repeated(100)},
                       {"Pictures/p.bin", randomBytes(2000)}}
            << QList<int>{0, 8, 8, 0};
    }

    void writesReadableArchives()
    {
        QFETCH(Entries, entries);
        QFETCH(QList<int>, methods);
        // The data tag with spaces turned into underscores names the archive, e.g. "random bytes:
        // stored" gives "random_bytes:_stored.zip".
        const QString path = m_tree.path(QStringLiteral("%1.zip").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        QVERIFY(TznZipWriter::write(path, entries));

        // unzip -tq tests every member's CRC and exits 0 only when all pass; otherwise its output
        // is shown.
        const Run test = run(QStringLiteral("unzip"), {QStringLiteral("-tq"), path});
        QVERIFY2(test.code == 0, test.out + test.err);

        // The script prints one JSON object, and "bad" holds what testzip() returned, which is
        // null when no member failed its check.
        const QJsonObject seen = QJsonDocument::fromJson(pythonOut(QString::fromUtf8(kInspect), {path}).toUtf8()).object();
        QVERIFY(seen.value(QLatin1String("bad")).isNull());
        const QJsonArray members = seen.value(QLatin1String("members")).toArray();
        QCOMPARE(members.size(), entries.size());
        const TznZipReader zip(path);
        QStringList names;
        for (const auto& e : entries)
            names << e.first;
        // The package reader must list every member, duplicates included, in written order.
        QCOMPARE(zip.fileNames(), names);
        for (int i = 0; i < entries.size(); ++i) {
            const QJsonObject m = members.at(i).toObject();
            const QByteArray& data = entries.at(i).second;
            // With flag bit 0x800 unset, zipfile decoded the name as cp437. The script re-encodes
            // it to cp437 to get back the stored bytes and decodes them as UTF-8, so this holds
            // only if the writer stored the name's UTF-8 bytes.
            QCOMPARE(m.value(QLatin1String("name")).toString(), entries.at(i).first);
            QCOMPARE(m.value(QLatin1String("method")).toInt(), methods.at(i));
            QCOMPARE(m.value(QLatin1String("flags")).toInt(), 0); // no UTF-8 flag, no descriptor
            // Each member's DOS date and time read back as year 1980 with every other field zero,
            // a fixed stamp rather than the time of writing.
            QCOMPARE(m.value(QLatin1String("time")).toArray(), (QJsonArray{1980, 0, 0, 0, 0, 0}));
            QCOMPARE(m.value(QLatin1String("size")).toInt(), int(data.size()));
            // The stored data must hash to the input's SHA-256. Python prints hex text, so the
            // local hash is hexed too.
            QCOMPARE(m.value(QLatin1String("sha")).toString().toLatin1(),
                     QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
            // fileData looks members up by name, so it is checked only at a name's first position.
            // In the duplicate row the reader must return the first "x.txt"; the second is covered
            // by Python's hash above.
            if (names.indexOf(entries.at(i).first) == i)
                QCOMPARE(zip.fileData(entries.at(i).first), data);
        }
    }

    // An empty list still writes an archive of exactly 22 bytes: the end-of-central-directory
    // signature followed by 18 zero bytes, in which the reader finds no names.
    void emptyListIsABareEndRecord()
    {
        const QString path = m_tree.path(QStringLiteral("vacio.zip"));
        QVERIFY(TznZipWriter::write(path, {}));
        QCOMPARE(readFile(path), QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
        QVERIFY(TznZipReader(path).fileNames().isEmpty());
    }

    // Writes a minimal text-document package and a minimal word-processing package, converts both
    // to UTF-8 text with the office suite in one run, and checks that each output holds its
    // paragraph.
    void officeSuiteReadsThePackages()
    {
        const QString dir = m_tree.dir(QStringLiteral("office"));
        const QByteArray content = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.3"><office:body><office:text><text:p>Texto de un ODT propio</text:p></office:text></office:body></office:document-content>)";
        const QByteArray manifest = R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3"><manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text"/><manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/></manifest:manifest>)";
        // "mimetype" goes first, as the document package format requires.
        QVERIFY(TznZipWriter::write(dir + QStringLiteral("/odt.odt"),
                                    {{"mimetype", "application/vnd.oasis.opendocument.text"},
                                     {"META-INF/manifest.xml", manifest},
                                     {"content.xml", content}}));
        const QByteArray types = R"(<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>)";
        const QByteArray rels = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)";
        const QByteArray document = R"(<?xml version="1.0" encoding="UTF-8"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body><w:p><w:r><w:t>Texto de un DOCX propio</w:t></w:r></w:p></w:body></w:document>)";
        QVERIFY(TznZipWriter::write(dir + QStringLiteral("/docx.docx"),
                                    {{"[Content_Types].xml", types}, {"_rels/.rels", rels}, {"word/document.xml", document}}));

        const QString out = m_tree.dir(QStringLiteral("office/txt"));
        // soffice returns an error text that is empty on success; each output takes its input's
        // base name with a .txt suffix.
        const QString error = soffice({dir + QStringLiteral("/odt.odt"), dir + QStringLiteral("/docx.docx")},
                                      QStringLiteral("txt:Text (encoded):UTF8"), out);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(readFile(out + QStringLiteral("/odt.txt")).contains("Texto de un ODT propio"));
        QVERIFY(readFile(out + QStringLiteral("/docx.txt")).contains("Texto de un DOCX propio"));
    }

    // The writer creates no parent folders: the write fails and not even the first missing folder
    // "no" appears.
    void missingFolderCreatesNothing()
    {
        const QString folder = m_tree.path(QStringLiteral("no/existe"));
        QVERIFY(!TznZipWriter::write(folder + QStringLiteral("/x.zip"), {{"a", "b"}}));
        QVERIFY(!QFileInfo::exists(m_tree.path(QStringLiteral("no"))));
    }

    void failedWriteLeavesTheEarlierFile()
    {
        const QString dir = m_tree.dir(QStringLiteral("lleno"));
        const QString path = dir + QStringLiteral("/doc.odt");
        const QByteArray earlier("contenido anterior");
        QVERIFY(writeFile(path, earlier));

        // The process may write no file beyond 4 KiB while the writer runs,
        // as on a full disk.
        bool written = true;
        // 64 KiB of random bytes stays stored, so the archive must pass the 4 KiB limit and the
        // write fails part way through.
        TestEnv::withFileSizeLimit(4096, [&] { written = TznZipWriter::write(path, {{"r.bin", randomBytes(64 * 1024)}}); });

        QVERIFY(!written);
        QCOMPARE(readFile(path), earlier);
        // The folder, hidden entries included, holds only the earlier file, so no partial or
        // temporary file is left behind.
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"doc.odt"});

        // A folder in the way is refused and left alone.
        const QString folder = m_tree.dir(QStringLiteral("lleno/carpeta.zip"));
        QVERIFY(!TznZipWriter::write(folder, {{"a", "b"}}));
        // The folder survives the refused write, neither removed nor replaced.
        QVERIFY(QFileInfo(folder).isDir());
    }
};

TZN_TEST_MAIN(TestZipWriter)
#include "tst_zipwriter.moc"
