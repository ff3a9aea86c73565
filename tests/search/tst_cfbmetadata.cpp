// OLE2 compound-file properties through Search::metadataText: .doc, .xls and
// .ppt files made by LibreOffice (checked against python-olefile and
// exiftool), and compound files built with struct for the sector sizes, the
// MiniFAT/FAT cutoff, refused shifts, a FAT loop and the property types.
#include "metatools.h"
#include "testenv.h"

#include <QTemporaryDir>
#include <QUrl>

using namespace MetaTools;

namespace {

// A flat ODF document of `kind` ("text", "spreadsheet", "presentation")
// carrying the same properties.
QByteArray flatOdf(const QByteArray& kind)
{
    // LibreOffice recognises flat ODF by its text: attributes in double
    // quotes.
    const QByteArray body = kind == "text"        ? "<office:text><text:p>hola</text:p></office:text>"
                          : kind == "spreadsheet" ? "<office:spreadsheet><table:table table:name=\"H\"/></office:spreadsheet>"
                                                  : "<office:presentation><draw:page draw:name=\"p\"/></office:presentation>";
    // The kind is spliced into the mimetype and into the title, so each converted file carries
    // "Título text", "Título spreadsheet" or "Título presentation", which is what officeFiles_data
    // expects.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
           "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" office:version=\"1.3\" "
           "office:mimetype=\"application/vnd.oasis.opendocument."
         + kind + "\"><office:meta><dc:title>Título " + kind
         + "</dc:title><dc:subject>Asunto</dc:subject><meta:initial-creator>Ana</meta:initial-creator>"
           "<dc:creator>Bob</dc:creator><meta:keyword>clave</meta:keyword><dc:description>Notas</dc:description>"
           "</office:meta><office:body>"
         + body + "</office:body></office:document>";
}

} // namespace

class TestCfbMetadata : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    // Set in initTestCase when soffice is found. officeFiles skips while it is false;
    // agreesWithOlefile checks for the file instead.
    bool office_ = false;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // make_cfb.py writes the *.cfb files that handBuilt_data and agreesWithOlefile_data name
        // into dir_. A failure here fails the whole test case.
        QVERIFY(tool(QStringLiteral("/usr/bin/python3"),
                     {TestEnv::dataDir() + QStringLiteral("/make_cfb.py"), dir_.path()}));
        // Same bytes under a .pdf name: the row expecting the full list shows the format is found
        // from the content, not from the extension.
        QVERIFY(QFile::copy(path("mini.cfb"), path("summary.pdf")));
        office_ = have(QStringLiteral("soffice"));
        // Returning here leaves text.doc, spreadsheet.xls and presentation.ppt unmade, so their
        // olefile rows skip on the missing file.
        if (!office_)
            return;
        // -env:UserInstallation takes a URL. The profile is created under dir_ and removed with
        // it.
        const QString profile = "-env:UserInstallation=" + QUrl::fromLocalFile(path("lo-profile")).toString();
        // Each tuple is the ODF kind, the flat-ODF extension written, and the target format, for
        // example "text" goes to text.fodt and then text.doc.
        const QList<std::tuple<QByteArray, QString, QString>> kinds = {
            {"text", "fodt", "doc"}, {"spreadsheet", "fods", "xls"}, {"presentation", "fodp", "ppt"}};
        for (const auto& [kind, extension, format] : kinds) {
            const QString input = path(QString::fromLatin1(kind) + '.' + extension);
            QVERIFY(writeFile(input, flatOdf(kind)));
            // --outdir puts the converted file next to its input, keeping the base name the later
            // rows use.
            QVERIFY(tool("soffice", {profile, "--headless", "--convert-to", format, "--outdir", dir_.path(), input}));
        }
    }

    void handBuilt_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");
        // VT_LPSTR loses its trailing NULs, VT_LPWSTR is UTF-16LE; the
        // revision (9) and the creation time (12) give nothing.
        const QStringList all{"Title: Titulo con NULs", "Author: Autora é中", "Keywords: clave1 clave2",
                              "Application: Aplicación"};
        QTest::newRow("below the cutoff: MiniFAT and mini stream") << "mini.cfb" << all;
        QTest::newRow("at or above the cutoff: FAT") << "big.cfb" << all;
        QTest::newRow("4096-byte sectors") << "shift12.cfb" << all;
        // A refused sector shift yields no lines at all, not a partial list.
        QTest::newRow("sector shift 10 refused") << "shift10.cfb" << QStringList();
        QTest::newRow("mini sector shift 7 refused") << "minishift7.cfb" << QStringList();
        // Even with a chain that loops back, the whole property set is still read.
        QTest::newRow("FAT chain looping back") << "fatloop.cfb" << all;
        QTest::newRow("root entry after the stream") << "rootlast.cfb" << QStringList();
        QTest::newRow("compound file named .pdf") << "summary.pdf" << all;
    }

    void handBuilt()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        // Compared in order, so the output must follow the order of the properties in the stream.
        QCOMPARE(lines(path(file)), expected);
    }

    // What python-olefile, an independent reader, finds in the same files.
    void agreesWithOlefile_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* f : {"mini.cfb", "big.cfb", "shift12.cfb", "text.doc", "spreadsheet.xls", "presentation.ppt"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }

    void agreesWithOlefile()
    {
        QFETCH(QString, file);
        // Only the LibreOffice-made files can be absent; the *.cfb files are checked in
        // initTestCase.
        if (!QFileInfo::exists(path(file)))
            QSKIP("LibreOffice is not installed (scripts/deps.sh installs it)");
        // The script prints "Key: value" in UTF-8 for each non-empty field, after stripping NULs
        // and spaces, so the output matches the form of our lines.
        const Run r = run("/usr/bin/python3", {"-c", R"PY(
import sys, olefile
m = olefile.OleFileIO(sys.argv[1]).get_metadata()
names = [('Title', 'title'), ('Subject', 'subject'), ('Author', 'author'), ('Keywords', 'keywords'),
         ('Comments', 'comments'), ('Template', 'template'), ('LastAuthor', 'last_saved_by'),
         ('Application', 'creating_application')]
for key, attr in names:
    v = getattr(m, attr)
    if isinstance(v, bytes):
        v = v.decode('utf-8', 'replace')
    if v:
        sys.stdout.buffer.write((key + ': ' + v.strip('\0').strip() + '\n').encode('utf-8'))
)PY", path(file)});
        QCOMPARE(r.code, 0);
        // SkipEmptyParts drops the empty piece after the final newline.
        QStringList theirs = QString::fromUtf8(r.out).split('\n', Qt::SkipEmptyParts);
        QStringList ours = lines(path(file));
        // Without this, two empty lists would compare equal and the row would pass with nothing
        // read.
        QVERIFY(!ours.isEmpty());
        // olefile prints in the fixed order of its names list, while ours follows the file, so
        // both lists are sorted before comparing.
        theirs.sort();
        ours.sort();
        QCOMPARE(ours, theirs);
    }

    void officeFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::newRow("doc") << "text.doc" << "Título text";
        QTest::newRow("xls") << "spreadsheet.xls" << "Título spreadsheet";
        QTest::newRow("ppt") << "presentation.ppt" << "Título presentation";
    }

    void officeFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, title);
        if (!office_)
            QSKIP("LibreOffice is not installed (scripts/deps.sh installs it)");
        const QStringList got = lines(path(file));
        for (const QString& line : {"Title: " + title, QStringLiteral("Subject: Asunto"), QStringLiteral("Keywords: clave")})
            QVERIFY2(got.contains(line), qPrintable(line + " missing in:\n" + got.join('\n')));
        int compared = 0;
        // LastAuthor is mapped to LastModifiedBy before comparing. compared counts the fields
        // actually checked.
        const QStringList bad = disagreements(path(file), {{"LastAuthor", "LastModifiedBy"}}, {}, {}, &compared);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
        // At least three fields must have been compared, so agreement on an almost empty set
        // cannot pass.
        QVERIFY(compared >= 3);
    }
};

TZN_TEST_CORE_MAIN(TestCfbMetadata)
#include "tst_cfbmetadata.moc"
