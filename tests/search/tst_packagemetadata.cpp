// Package and XML properties through Search::metadataText: a DOCX made by
// python-docx with a custom-properties member added, an ODT converted from
// it by LibreOffice, an EPUB whose package document is OEBPS/Content.OPF,
// and hand-built ZIP files (Python's zipfile) for the central directory, the
// member data and the XML reader's limits.
#include "metatools.h"
#include "testenv.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>

using namespace MetaTools;

class TestPackageMetadata : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        if (!have(QStringLiteral("exiftool")))
            QSKIP("exiftool is needed (scripts/deps.sh installs it)");
        QVERIFY(tool(QStringLiteral("/usr/bin/python3"),
                     {TestEnv::dataDir() + QStringLiteral("/make_packages.py"), dir_.path()}));
        if (have(QStringLiteral("soffice"))) {
            const QString profile = QUrl::fromLocalFile(path(QStringLiteral("lo-profile"))).toString();
            QVERIFY(tool(QStringLiteral("soffice"),
                         {"-env:UserInstallation=" + profile, "--headless", "--convert-to", "odt", "--outdir",
                          dir_.path(), path("plain.docx")}));
        }
    }

    void golden_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");
        // core, then app, then custom; created's xsi:type is skipped, the
        // vt:vector attributes of HeadingPairs are kept.
        QTest::newRow("docx core, app, custom")
            << "props.docx"
            << QStringList{"title: Informe", "subject: Tema", "creator: Ana", "keywords: uno, dos",
                           "description: Notas", "lastModifiedBy: Bob", "revision: 1",
                           "created: 2024-01-02T03:04:05Z", "modified: 2024-01-02T03:04:05Z",
                           "Template: Normal.dotm", "TotalTime: 0", "Pages: 1", "Words: 0", "Characters: 0",
                           "Application: Microsoft Macintosh Word", "DocSecurity: 0", "Lines: 0", "Paragraphs: 0",
                           "ScaleCrop: false", "size: 2", "baseType: variant", "lpstr: Title", "i4: 1", "size: 1",
                           "baseType: lpstr", "LinksUpToDate: false", "CharactersWithSpaces: 0", "SharedDoc: false",
                           "HyperlinksChanged: false", "AppVersion: 14.0000",
                           "fmtid: {D5CDD505-2E9C-101B-9397-08002B2CF9AE}", "pid: 2", "name: Proyecto",
                           "lpwstr: Tessa"};
        // Only inside the metadata elements, both of them; opf:role kept.
        QTest::newRow("epub OEBPS/Content.OPF")
            << "book.epub"
            << QStringList{"title: Libro", "role: aut", "creator: Autora", "name: cover", "content: img",
                           "language: es"};
        QTest::newRow("epub without container.xml") << "nocontainer.epub" << QStringList();
        QTest::newRow("40,000-byte archive comment") << "comment.zip" << QStringList{"title: Con comentario"};
        QTest::newRow("damaged end record signature") << "damaged-end.zip" << QStringList();
        QTest::newRow("forged end record in the comment") << "forged.zip" << QStringList{"title: Real"};
        QTest::newRow("duplicate central records: the later wins")
            << "duplicate.zip" << QStringList{"title: Segundo"};
        QTest::newRow("method other than stored or deflate") << "bzip2.zip" << QStringList();
        QTest::newRow("plain zip archive") << "plain.zip" << QStringList();
        QTest::newRow("meta.xml before docProps")
            << "both.odt" << QStringList{"title: Meta", "keyword: k", "title: Core"};
        // rdf:li carry their property's name, xml:lang, rdf:about and
        // x:xmptk are skipped.
        QTest::newRow("xmp packet")
            << "xmp.zip"
            << QStringList{"CreatorTool: Herramienta", "Rating: 5", "title: Titulo", "subject: a", "subject: b",
                           "subject: c"};
        QTest::newRow("malformed xml keeps the lines before the error")
            << "malformed.zip" << QStringList{"b: 1", "c: 2", "d: 3", "e: 4"};
        QTest::newRow("5000-letter value cut to 4096")
            << "long.zip" << QStringList{"title: " + QString(4096, QLatin1Char('v'))};
    }

    void golden()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        QCOMPARE(lines(path(file)), expected);
    }

    // LibreOffice writes its own version and statistics; the lines that
    // come from the document must be there, in this order.
    void libreOfficeOdt()
    {
        const QString odt = path(QStringLiteral("plain.odt"));
        if (!QFileInfo::exists(odt))
            QSKIP("LibreOffice is not installed (scripts/deps.sh installs it)");
        const QStringList got = lines(odt);
        const QStringList expected{"title: Informe",  "subject: Tema",    "initial-creator: Ana",
                                   "keyword: uno",    "keyword: dos",     "description: Notas",
                                   "creator: Bob",    "creation-date: 2024-01-02T03:04:05",
                                   "page-count: 1",   "name: AppVersion", "user-defined: 14.0000"};
        qsizetype at = 0;
        for (const QString& line : expected) {
            at = got.indexOf(line, at);
            QVERIFY2(at >= 0, qPrintable(line + QStringLiteral(" missing or out of order in:\n") + got.join('\n')));
            ++at;
        }
    }

    // An entity bomb in core.xml ends at the XML reader's expansion limit:
    // no line holds the expansion, and the call stays quick and small.
    void entityBomb()
    {
        QElapsedTimer t;
        t.start();
        const QString text = Search::metadataText(path(QStringLiteral("bomb.docx")));
        QVERIFY(!text.contains(QLatin1String("lollol")));
        QVERIFY(text.size() < 4096);
        QVERIFY2(t.elapsed() < 60000, "the expansion was not bounded");
    }

    void agreesWithExiftool_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* f : {"props.docx", "plain.odt", "book.epub"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }

    void agreesWithExiftool()
    {
        QFETCH(QString, file);
        if (!QFileInfo::exists(path(file)))
            QSKIP("LibreOffice is not installed (scripts/deps.sh installs it)");
        const QList<Known> known = {
            // exiftool keeps the first of two meta:keyword elements.
            {"keyword", "dos", "a repeated ODF keyword"},
            // The template's xlink:title is read under the key title too;
            // exiftool calls it TemplateTitle.
            {"title", "Normal.dotm", "attribute keys are local names"},
            // size and baseType of the HeadingPairs vector, pid: exiftool
            // reads the vector as a list.
            {"size", QString(), "vector attributes"},
        };
        int compared = 0;
        const QStringList bad = disagreements(path(file), {{"created", "CreateDate"}, {"modified", "ModifyDate"}},
                                              {}, known, &compared);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
        QVERIFY(compared >= 2);
    }
};

TZN_TEST_CORE_MAIN(TestPackageMetadata)
#include "tst_packagemetadata.moc"
