// New documents: the exact bytes and members of every empty document, each
// opened by python-docx, openpyxl, odfpy and LibreOffice; the legacy office
// kinds made by the real LibreOffice and read by olefile; a stand-in office
// program for its arguments, profiles, time-out, empty output and a context
// that goes away; the offered kinds over fixture desktop data; the template
// folder and its listing.
#include "convert/newdocuments.h"
#include "preview/tznzipreader.h"

#include "pyreaders.h"
#include "standins.h"
#include "temptree.h"
#include "testenv.h"

#include <QImage>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTranslator>


using namespace DocTools;

namespace {

// Matches the extension exactly and case-sensitively against kinds(). With no match it returns a
// default Kind carrying only the extension, which is how the failure rows get kinds such as "ODT"
// or "" that create() cannot make.
NewDocuments::Kind kindOf(const QString& extension)
{
    const QList<NewDocuments::Kind> all = NewDocuments::kinds();
    for (const NewDocuments::Kind& k : all)
        if (k.extension == extension)
            return k;
    NewDocuments::Kind other;
    other.extension = extension;
    return other;
}

// Keeps the order of the given list, so the comparisons against extension lists below also check
// the order of the kinds.
QStringList extensionsOf(const QList<NewDocuments::Kind>& kinds)
{
    QStringList out;
    for (const NewDocuments::Kind& k : kinds)
        out << k.extension;
    return out;
}

// One report of create(): whether it came, and what it said.
struct Report {
    bool seen = false;
    bool ok = false;
    QString message;
    // The lambda holds this, so the Report must outlive every call of the callback. Each call
    // overwrites all three fields, so a second report would silently replace the first;
    // officeFailures counts the calls separately for that reason.
    std::function<void(bool, const QString&)> callback()
    {
        return [this](bool success, const QString& text) {
            seen = true;
            ok = success;
            message = text;
        };
    }
};

// Gives "Hoja1" a translation that needs escaping in XML.
class SheetNameTranslator : public QTranslator {
public:
    // A QTranslator with nothing loaded reports itself empty; returning false makes this one count
    // as a loaded translation without any .qm file.
    bool isEmpty() const override { return false; }
    // Only the "Hoja1" source in the "DocConverter" context is translated. The null result for
    // everything else leaves other strings with their source text.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // The replacement holds both an ampersand and double quotes, the two characters that must
        // become &amp; and &quot; inside an XML attribute.
        if (QByteArray(context) == "DocConverter" && QByteArray(source) == "Hoja1")
            return QStringLiteral("A&B \"1\"");
        return QString();
    }
};

// The stand-in office program (data/soffice.sh) first on PATH while alive.
class StandInOffice : public StandInPrograms {
public:
    // The mode string is handed on to the script unchanged. The tests below use "ok", "gate",
    // "fail", "empty", "hang" and "broken".
    StandInOffice(const QString& folder, const char* mode)
        : StandInPrograms(folder, QStringLiteral("soffice.sh"), {QStringLiteral("soffice")}, mode)
    {
    }
};

// The first argument expected when no other conversion is running. It is a file URL under the
// cache location ending in "libreoffice-perfil", prefixed by the -env:UserInstallation switch.
QString sharedProfileUrl()
{
    return QStringLiteral("-env:UserInstallation=")
        + QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                              + QStringLiteral("/libreoffice-perfil"))
              .toString();
}

} // namespace

// The slots run in declaration order, and later ones depend on earlier ones. directKinds writes
// the files that exactBytes, members and readersOpenThem read. directKinds and sheetNameEscaped
// together fill m_packages for packagesOpenInLibreOffice.
class TestNewDocuments : public QObject {
    Q_OBJECT
private:
    TempTree m_tree;
    QString m_data; // the fixture XDG data folder
    // Paths of the zip packages written so far: six from directKinds and two from
    // sheetNameEscaped.
    QStringList m_packages;

    // For example out("args.doc") is "docs/args.doc" under the temporary tree.
    QString out(const QString& name) const { return m_tree.path(QStringLiteral("docs/") + name); }

private Q_SLOTS:
    void initTestCase()
    {
        // Keeps the fixture data folder so offeredKinds can write its own mimeinfo.cache there.
        m_data = TestEnv::isolateApplications();
        // Only "docs" is created, so the "no/existe" folder in directFailures really is absent.
        m_tree.dir(QStringLiteral("docs"));
    }

    // Every direct kind through create(): reported before it returns.
    void directKinds_data()
    {
        QTest::addColumn<QString>("extension");
        for (const char* e : {"odt", "docx", "rtf", "ods", "xlsx", "odp", "pptx", "svg", "png"})
            QTest::newRow(e) << QString::fromLatin1(e);
    }

    // A null context makes create() report before it returns, which is why report.seen is checked
    // right away without waiting.
    void directKinds()
    {
        QFETCH(QString, extension);
        // Both %1 take the extension, giving names such as "nuevo-odt.odt" that the later slots
        // rebuild the same way.
        const QString path = out(QStringLiteral("nuevo-%1.%1").arg(extension));
        Report report;
        NewDocuments::create(kindOf(extension), path, nullptr, report.callback());
        QVERIFY(report.seen);
        QVERIFY(report.ok);
        QCOMPARE(report.message, QString());
        // Nothing whose name contains ".tzn-" may be left in the folder once create() has
        // reported.
        QCOMPARE(QDir(m_tree.path("docs")).entryList(QDir::Files | QDir::Hidden).filter(".tzn-"), QStringList());
        // Only zip-based kinds are gathered. RTF, SVG and PNG are plain files and are checked byte
        // by byte in exactBytes instead.
        if (QStringList{"odt", "docx", "ods", "xlsx", "odp", "pptx"}.contains(extension))
            m_packages << path;
    }

    void exactBytes()
    {
        // The whole empty RTF is fixed, down to the trailing newline, and the size is checked
        // separately as 72.
        QCOMPARE(readFile(out("nuevo-rtf.rtf")),
                 QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs24\\par}\n"));
        QCOMPARE(readFile(out("nuevo-rtf.rtf")).size(), 72);
        const QByteArray svg = readFile(out("nuevo-svg.svg"));
        QCOMPARE(svg, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                 "version=\"1.1\" width=\"210mm\" height=\"297mm\" viewBox=\"0 0 210 297\"></svg>\n"));
        QCOMPARE(svg.size(), 151);
        // The PNG must be 1920 by 1080, white at two opposite corners. The Python reader must
        // report format PNG and mode RGB, which means no alpha channel.
        const QImage png(out("nuevo-png.png"));
        QCOMPARE(png.size(), QSize(1920, 1080));
        QCOMPARE(png.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(png.pixelColor(1919, 1079), QColor(Qt::white));
        const QJsonObject facts = PyReaders::read("image", out("nuevo-png.png")).toObject();
        QCOMPARE(facts.value("format").toString(), QStringLiteral("PNG"));
        QCOMPARE(facts.value("mode").toString(), QStringLiteral("RGB"));
    }

    void members_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QStringList>("members");
        QTest::newRow("odt") << "odt" << QStringList{"mimetype", "META-INF/manifest.xml", "content.xml"};
        QTest::newRow("ods") << "ods" << QStringList{"mimetype", "META-INF/manifest.xml", "content.xml"};
        QTest::newRow("odp") << "odp" << QStringList{"mimetype", "META-INF/manifest.xml", "content.xml", "styles.xml"};
        QTest::newRow("docx") << "docx" << QStringList{"[Content_Types].xml", "_rels/.rels", "word/document.xml"};
        QTest::newRow("xlsx") << "xlsx"
                              << QStringList{"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml",
                                             "xl/_rels/workbook.xml.rels", "xl/worksheets/sheet1.xml"};
        QTest::newRow("pptx") << "pptx"
                              << QStringList{"[Content_Types].xml",
                                             "_rels/.rels",
                                             "ppt/presentation.xml",
                                             "ppt/_rels/presentation.xml.rels",
                                             "ppt/slideMasters/slideMaster1.xml",
                                             "ppt/slideMasters/_rels/slideMaster1.xml.rels",
                                             "ppt/slideLayouts/slideLayout1.xml",
                                             "ppt/slideLayouts/_rels/slideLayout1.xml.rels",
                                             "ppt/slides/slide1.xml",
                                             "ppt/slides/_rels/slide1.xml.rels",
                                             "ppt/theme/theme1.xml"};
    }

    void members()
    {
        QFETCH(QString, extension);
        QFETCH(QStringList, members);
        const QString path = out(QStringLiteral("nuevo-%1.%1").arg(extension));
        // fileNames() is compared as an ordered list, so the members must be written in exactly
        // this order.
        const TznZipReader zip(path);
        QCOMPARE(zip.fileNames(), members);
        // Only ODF kinds start with 'o'. The reader must see "mimetype" as the first member, as
        // ODF requires, with 0 as the second value it reports, and the member must hold the kind's
        // MIME type.
        if (extension.startsWith('o')) {
            QCOMPARE(PyReaders::read("first-member", path).toArray(), (QJsonArray{"mimetype", 0}));
            QCOMPARE(zip.fileData("mimetype"), kindOf(extension).mimeType.toLatin1());
            const QByteArray manifest = zip.fileData("META-INF/manifest.xml");
            // The presentation has one manifest entry more than text and spreadsheet, matching its
            // extra styles.xml member.
            QCOMPARE(manifest.count("<manifest:file-entry"), extension == "odp" ? 3 : 2);
            QVERIFY(manifest.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest "));
        }
        if (extension == QLatin1String("pptx")) {
            const QByteArray rels = zip.fileData("ppt/_rels/presentation.xml.rels");
            // rId1, rId2 and rId3 must appear in that order, each after the start of the file, and
            // rId2 must be the relationship pointing at the slide.
            const qsizetype a = rels.indexOf("Id=\"rId1\""), b = rels.indexOf("Id=\"rId2\""), c = rels.indexOf("Id=\"rId3\"");
            QVERIFY(a > 0 && b > a && c > b);
            QVERIFY(rels.contains("Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                  "relationships/slide\" Target=\"slides/slide1.xml\""));
            // 12192000 by 6858000 EMU at 914400 EMU per inch is 13.333 by 7.5 inches, a 16:9
            // slide.
            QVERIFY(zip.fileData("ppt/presentation.xml").contains("<p:sldSz cx=\"12192000\" cy=\"6858000\"/>"));
        }
    }

    // The independent readers open what was written.
    void readersOpenThem()
    {
        // Each empty text document must hold exactly one empty paragraph.
        QCOMPARE(PyReaders::read("docx-paragraphs", out("nuevo-docx.docx")).toArray(), QJsonArray{""});
        QCOMPARE(PyReaders::read("odt-paragraphs", out("nuevo-odt.odt")).toArray(), QJsonArray{""});
        const QJsonObject xlsx = PyReaders::read("xlsx-grid", out("nuevo-xlsx.xlsx")).toObject();
        // No translator is installed here, so both spreadsheets carry the untranslated name
        // "Hoja1"; the xlsx sheet has no rows.
        QCOMPARE(xlsx.value("title").toString(), QStringLiteral("Hoja1"));
        QCOMPARE(xlsx.value("rows").toArray(), QJsonArray());
        QCOMPARE(PyReaders::read("ods-grid", out("nuevo-ods.ods")).toObject().value("name").toString(),
                 QStringLiteral("Hoja1"));
        QCOMPARE(PyReaders::read("odp-pages", out("nuevo-odp.odp")).toInt(), 1);
    }

    // A translated sheet name is escaped in both spreadsheets.
    void sheetNameEscaped()
    {
        // The translator lives on the stack, so it is removed before the assertions. That way it
        // is uninstalled even when a check returns early, and later slots see untranslated names.
        SheetNameTranslator translator;
        QCoreApplication::installTranslator(&translator);
        Report xlsx, ods;
        NewDocuments::create(kindOf("xlsx"), out("traducida-x.xlsx"), nullptr, xlsx.callback());
        NewDocuments::create(kindOf("ods"), out("traducida-o.ods"), nullptr, ods.callback());
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(xlsx.ok && ods.ok);
        // The raw XML must hold the escaped form. The Python readers must then decode it back to
        // the translated text.
        QVERIFY(TznZipReader(out("traducida-x.xlsx")).fileData("xl/workbook.xml").contains("name=\"A&amp;B &quot;1&quot;\""));
        QVERIFY(TznZipReader(out("traducida-o.ods")).fileData("content.xml").contains("table:name=\"A&amp;B &quot;1&quot;\""));
        QCOMPARE(PyReaders::read("xlsx-grid", out("traducida-x.xlsx")).toObject().value("title").toString(),
                 QStringLiteral("A&B \"1\""));
        QCOMPARE(PyReaders::read("ods-grid", out("traducida-o.ods")).toObject().value("name").toString(),
                 QStringLiteral("A&B \"1\""));
        // These two bring m_packages to the eight counted next.
        m_packages << out("traducida-x.xlsx") << out("traducida-o.ods");
    }

    // Every package converts to PDF in LibreOffice.
    void packagesOpenInLibreOffice()
    {
        // The count holds only when directKinds and sheetNameEscaped ran earlier in the same run:
        // 6 + 2 = 8.
        QCOMPARE(m_packages.size(), 8);
        const QString pdfs = m_tree.dir(QStringLiteral("pdf"));
        // All packages go through one call, and an empty returned string counts as success.
        QCOMPARE(soffice(m_packages, "pdf", pdfs), QString());
        for (const QString& p : m_packages)
            QVERIFY2(run("pdfinfo", {pdfs + '/' + QFileInfo(p).completeBaseName() + ".pdf"}).code == 0, qPrintable(p));
    }

    void directFailures_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("folder");
        // Kinds are matched case-sensitively, so "ODT", "Docx" and "" find no kind. The last row
        // uses a real kind but a folder that does not exist.
        QTest::newRow("upper case") << "ODT" << "docs";
        QTest::newRow("mixed case") << "Docx" << "docs";
        QTest::newRow("no extension") << "" << "docs";
        QTest::newRow("missing folder") << "rtf" << "no/existe";
    }

    void directFailures()
    {
        QFETCH(QString, extension);
        QFETCH(QString, folder);
        NewDocuments::Kind kind = kindOf(extension);
        // Forcing viaOffice off sends every row down the direct path, even a kind that kindOf left
        // at its default.
        kind.viaOffice = false;
        const QString path = m_tree.path(folder + QStringLiteral("/fallo.") + extension);
        Report report;
        NewDocuments::create(kind, path, nullptr, report.callback());
        QVERIFY(report.seen);
        QVERIFY(!report.ok);
        QCOMPARE(report.message, QStringLiteral("No se pudo crear %1.").arg(path));
        // A failed create() must leave no file at the target.
        QVERIFY(!QFileInfo::exists(path));
    }

    // An existing file is replaced whole; it goes to the trash only then.
    void replacesExisting()
    {
        // The old file is written with the content "anterior" so its copy can be recognised in the
        // trash.
        const QString path = m_tree.file(QStringLiteral("docs/viejo.rtf"), "anterior");
        Report report;
        NewDocuments::create(kindOf("rtf"), path, nullptr, report.callback());
        QVERIFY(report.ok);
        QCOMPARE(readFile(path).size(), 72);
        // This is the freedesktop trash layout under the generic data location. The replaced file
        // must land there with its old content, while the target now holds the 72-byte RTF.
        const QDir trash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files");
        QCOMPARE(readFile(trash.filePath("viejo.rtf")), QByteArray("anterior"));
    }

    // The real LibreOffice makes the three legacy kinds; olefile reads them.
    void realOffice()
    {
        if (NewDocuments::officeProgram().isEmpty())
            QSKIP("LibreOffice is not installed (scripts/deps.sh installs it)");
        // One after another: three cold office starts at once can pass the
        // time limit on a loaded machine.
        QObject context;
        for (const char* name : {"viejo.doc", "viejo.xls", "viejo.ppt"}) {
            Report report;
            // With a context the office kinds are reported asynchronously, so the report must not
            // have come yet when create() returns. The wait allows up to 150 seconds.
            NewDocuments::create(kindOf(QFileInfo(name).suffix()), out(name), &context, report.callback());
            QVERIFY(!report.seen);
            QVERIFY(TestWait::until([&] { return report.seen; }, 150000));
            QVERIFY2(report.ok, qPrintable(report.message));
        }
        const std::pair<const char*, const char*> streams[] = {
            {"viejo.doc", "WordDocument"}, {"viejo.xls", "Workbook"}, {"viejo.ppt", "PowerPoint Document"}};
        // Each legacy file must be an OLE compound file and must contain the main stream of its
        // format.
        for (const auto& [name, stream] : streams) {
            const QJsonObject ole = PyReaders::read("ole", out(name)).toObject();
            QVERIFY2(ole.value("ole").toBool(), name);
            QVERIFY2(ole.value("streams").toArray().contains(QString::fromLatin1(stream)), name);
        }
        QCOMPARE(QDir(m_tree.path("docs")).entryList(QDir::Files | QDir::Hidden).filter(".tzn-"), QStringList());
    }

    // The eight arguments, in order.
    void officeArguments()
    {
        // In "ok" mode the program writes "office" as its output, which is what the target must
        // end up holding.
        StandInOffice office(m_tree.path(QStringLiteral("bin")), "ok");
        QObject context;
        Report report;
        const QString path = out("args.doc");
        NewDocuments::create(kindOf("doc"), path, &context, report.callback());
        QVERIFY(TestWait::until([&] { return report.seen; }, 60000));
        QVERIFY(report.ok);
        QCOMPARE(readFile(path), QByteArray("office"));
        const QList<QStringList> calls = office.calls();
        QCOMPARE(calls.size(), 1);
        const QStringList args = calls.constFirst();
        QCOMPARE(args.size(), 8);
        // The output folder is a generated temporary path, so it is read from the call itself. The
        // expected list then reuses it for --outdir and for the intermediate "nuevo.odt" inside
        // it.
        const QString folder = args.at(6);
        QCOMPARE(args, (QStringList{sharedProfileUrl(), "--headless", "--norestore", "--convert-to", "doc", "--outdir",
                                    folder, folder + "/nuevo.odt"}));
        QVERIFY(!QFileInfo::exists(folder)); // the temporary folder is gone
    }

    // A second conversion started while the first runs has a profile of its
    // own; one started after both ended takes the shared one again.
    void profiles()
    {
        // In "gate" mode each call waits until release(), so the first conversion is still running
        // when the second one starts.
        StandInOffice office(m_tree.path(QStringLiteral("bin")), "gate");
        QObject context;
        Report first, second, third;
        NewDocuments::create(kindOf("xls"), out("perfil-1.xls"), &context, first.callback());
        QVERIFY(TestWait::until([&] { return office.calls().size() == 1; }, 60000));
        NewDocuments::create(kindOf("ppt"), out("perfil-2.ppt"), &context, second.callback());
        QVERIFY(TestWait::until([&] { return office.calls().size() == 2; }, 60000));
        office.release();
        QVERIFY(TestWait::until([&] { return first.seen && second.seen; }, 60000));
        QVERIFY(first.ok && second.ok);
        NewDocuments::create(kindOf("doc"), out("perfil-3.doc"), &context, third.callback());
        QVERIFY(TestWait::until([&] { return third.seen; }, 60000));
        QStringList profiles;
        // A profile counts as "own" when it is a "perfil" folder inside that call's output folder.
        // Any other value is kept as it stands so that a failure shows it.
        for (const QStringList& call : office.calls())
            profiles << (call.at(0) == sharedProfileUrl()
                             ? QStringLiteral("shared")
                             : call.at(0) == "-env:UserInstallation=" + QUrl::fromLocalFile(call.at(6) + "/perfil").toString()
                             ? QStringLiteral("own")
                             : call.at(0));
        // Sorting makes the check independent of which call was recorded first.
        profiles.sort();
        QCOMPARE(profiles, (QStringList{"own", "shared", "shared"}));
    }

    // Failures of the office program: reported, the earlier file untouched.
    void officeFailures_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("exit code") << "fail";
        QTest::newRow("empty output") << "empty";
        QTest::newRow("past the time limit") << "hang";
        QTest::newRow("cannot be started") << "broken";
    }

    void officeFailures()
    {
        QFETCH(QString, mode);
        StandInOffice office(m_tree.path(QStringLiteral("bin")), mode.toLatin1().constData());
        // The script is replaced by one whose interpreter does not exist, so the process cannot be
        // started at all.
        if (mode == QLatin1String("broken"))
            writeFile(m_tree.path(QStringLiteral("bin/soffice")), "#!/nonexistent/interpreter\n");
        // A limit of 1.5 seconds lets the "hang" row fail quickly instead of waiting for the
        // default.
        NewDocuments::setOfficeTimeLimit(1500);
        // Each mode gets its own existing file with the content "anterior", which must survive the
        // failure unchanged.
        const QString path = m_tree.file(QStringLiteral("docs/fallo-%1.doc").arg(mode), "anterior");
        QObject context;
        int reports = 0;
        Report report;
        // The wrapper counts every call, because Report alone would hide a second report behind
        // the first.
        NewDocuments::create(kindOf("doc"), path, &context, [&](bool ok, const QString& message) {
            ++reports;
            report.callback()(ok, message);
        });
        QVERIFY(TestWait::until([&] { return report.seen; }, 60000));
        QTest::qWait(50); // a second report would come on the same turn
        QCOMPARE(reports, 1);
        QVERIFY(!report.ok);
        QCOMPARE(report.message, QStringLiteral("LibreOffice no pudo crear %1.").arg(path));
        QCOMPARE(readFile(path), QByteArray("anterior"));
        QCOMPARE(QDir(m_tree.path("docs")).entryList(QDir::Files | QDir::Hidden).filter(".tzn-"), QStringList());
    }

    // A context that goes away gets no report; the document is made anyway.
    void closedContext()
    {
        // "gate" holds the conversion so the context can be deleted while it is still running.
        StandInOffice office(m_tree.path(QStringLiteral("bin")), "gate");
        auto context = std::make_unique<QObject>();
        Report report;
        const QString path = out("sin-panel.doc");
        NewDocuments::create(kindOf("doc"), path, context.get(), report.callback());
        QVERIFY(TestWait::until([&] { return office.calls().size() == 1; }, 60000));
        context.reset();
        office.release();
        // Waiting for the file, not for a report: with the context gone the document must still be
        // written, but no report must arrive.
        QVERIFY(TestWait::until([&] { return QFileInfo::exists(path); }, 60000));
        QCOMPARE(readFile(path), QByteArray("office"));
        // 100 ms leaves time for a late report to show up before report.seen is checked.
        QTest::qWait(100);
        QVERIFY(!report.seen);
    }

    void noOfficeProgram()
    {
        const QByteArray path = qgetenv("PATH");
        // An empty folder as the whole PATH means no office program can be found.
        qputenv("PATH", QFile::encodeName(m_tree.dir(QStringLiteral("emptybin"))));
        Report report;
        NewDocuments::create(kindOf("ppt"), out("nada.ppt"), nullptr, report.callback());
        // officeProgram() is read while PATH is still empty, and PATH is restored before any
        // check, so a failing check cannot leave the process without PATH.
        const QString program = NewDocuments::officeProgram();
        qputenv("PATH", path);
        QVERIFY(report.seen);
        QVERIFY(!report.ok);
        // Without a program the office kinds fail at once, with the same message as the direct
        // failures rather than the LibreOffice one.
        QCOMPARE(report.message, QStringLiteral("No se pudo crear %1.").arg(out("nada.ppt")));
        QCOMPARE(program, QString());
    }

    // Offered kinds by what the fixture desktop data declares.
    void offeredKinds_data()
    {
        QTest::addColumn<QString>("cache");
        QTest::addColumn<QString>("mimeapps");
        QTest::addColumn<bool>("office");
        QTest::addColumn<QStringList>("kinds");
        QString all;
        for (const NewDocuments::Kind& k : NewDocuments::kinds())
            all += k.mimeType + "=app.desktop;\n";
        QTest::newRow("everything declared, no office program")
            << all << "" << false << QStringList{"odt", "docx", "rtf", "ods", "xlsx", "odp", "pptx", "svg", "png"};
        QTest::newRow("everything declared, office program")
            << all << "" << true
            << QStringList{"odt", "docx", "doc", "rtf", "ods", "xlsx", "xls", "odp", "pptx", "ppt", "svg", "png"};
        QTest::newRow("nothing declared") << "" << "" << true << QStringList{};
        // An empty value and a value of only ";" both name no application, so neither type is
        // offered.
        QTest::newRow("a type without applications") << "image/png=\nimage/svg+xml=;\n" << "" << false << QStringList{};
        // "text/rtf" is not necessarily the type stored for the rtf kind; this row expects a
        // declaration under an alias to offer the kind too.
        QTest::newRow("an alias counts") << "text/rtf=w.desktop;\n" << "" << false << QStringList{"rtf"};
        // An application under [Added Associations] makes svg offered, while a lone [Default
        // Applications] entry for png does not.
        QTest::newRow("added associations count")
            << "" << "[Default Applications]\nimage/png=v.desktop\n[Added Associations]\nimage/svg+xml=i.desktop;\n"
            << false << QStringList{"svg"};
        QTest::newRow("a default alone does not")
            << "" << "[Default Applications]\nimage/png=v.desktop\n" << false << QStringList{};
    }

    void offeredKinds()
    {
        QFETCH(QString, cache);
        QFETCH(QString, mimeapps);
        QFETCH(bool, office);
        QFETCH(QStringList, kinds);
        // Each row rewrites both files, so no declaration carries over from the row before.
        QVERIFY(writeFile(m_data + "/applications/mimeinfo.cache", ("[MIME Cache]\n" + cache).toUtf8()));
        const QString userList =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/mimeapps.list";
        QVERIFY(writeFile(userList, mimeapps.toUtf8()));
        std::unique_ptr<StandInOffice> program;
        const QByteArray path = qgetenv("PATH");
        // With office the StandInOffice program is put first on PATH and stays there while the
        // pointer lives. Without it PATH is emptied only around the availableKinds() call and
        // restored before the comparison.
        if (office)
            program = std::make_unique<StandInOffice>(m_tree.path(QStringLiteral("bin")), "ok");
        else
            qputenv("PATH", QFile::encodeName(m_tree.dir(QStringLiteral("emptybin"))));
        const QStringList offered = extensionsOf(NewDocuments::availableKinds());
        if (!office)
            qputenv("PATH", path);
        QCOMPARE(offered, kinds);
        // Removing the user list leaves no associations behind for the slots that follow.
        QFile::remove(userList);
    }

    void kindTable()
    {
        const QList<NewDocuments::Kind> all = NewDocuments::kinds();
        QCOMPARE(extensionsOf(all),
                 (QStringList{"odt", "docx", "doc", "rtf", "ods", "xlsx", "xls", "odp", "pptx", "ppt", "svg", "png"}));
        // Index 9 is "ppt" and index 10 is "svg" in the order checked just above. The label is
        // stored as UTF-8 bytes.
        QCOMPARE(QString::fromUtf8(all.at(9).label), QStringLiteral("Presentación de PowerPoint 97-2003 (.ppt)"));
        QCOMPARE(all.at(10).category, QStringLiteral("VectorGraphics"));
        QCOMPARE(NewDocuments::suggestedName(kindOf("pptx")), QStringLiteral("Documento nuevo.pptx"));
        // Kind must be registered with the meta-type system.
        QVERIFY(QMetaType::fromType<NewDocuments::Kind>().isValid());
    }

    // Which office program is found: "soffice" before "libreoffice", never
    // one under /snap/. "<bin>" stands for a fixture folder of programs.
    void officeProgram_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<QString>("expected");
        QTest::newRow("soffice first") << "<bin>" << QStringList{"soffice", "libreoffice"} << "<bin>/soffice";
        QTest::newRow("libreoffice alone") << "<bin>" << QStringList{"libreoffice"} << "<bin>/libreoffice";
        QTest::newRow("neither") << "<bin>" << QStringList{} << "";
        QTest::newRow("a link into a folder named snap elsewhere")
            << "<bin>" << QStringList{"soffice->snap/soffice"} << "<bin>/soffice";
        QTest::newRow("one under /snap/ is passed over")
            << "/snap/bin:<bin>" << QStringList{"libreoffice"} << "<bin>/libreoffice";
        QTest::newRow("a link to one under /snap/ is passed over")
            << "<bin>" << QStringList{"soffice->/snap/bin/soffice", "libreoffice"} << "<bin>/libreoffice";
    }

    void officeProgram()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, programs);
        QFETCH(QString, expected);
        // The rows naming /snap/ need a real snap install, because the test cannot write there.
        if (path.contains("/snap/") || programs.join(' ').contains("/snap/")) {
            // Nothing may be written under /snap/: these rows need a snap there.
            if (!QFileInfo(QStringLiteral("/snap/bin/soffice")).isExecutable())
                QSKIP("no /snap/bin/soffice on this machine");
        }
        // Every row starts from an empty office folder, so programs and links from the row before
        // cannot be found.
        QDir(m_tree.path(QStringLiteral("office"))).removeRecursively();
        const QString bin = m_tree.dir(QStringLiteral("office/bin"));
        for (const QString& p : programs) {
            const QString name = p.section("->", 0, 0);
            QString target = p.section("->", 1);
            // For "soffice->snap/soffice" the target becomes office/snap/soffice inside the tree,
            // which the expected result must still accept.
            if (target.isEmpty())
                target = m_tree.file(QStringLiteral("office/bin/") + name, "#!/bin/sh\n");
            else if (!target.startsWith('/'))
                target = m_tree.file(QStringLiteral("office/") + target, "#!/bin/sh\n");
            // Only files inside the tree are made executable; an absolute target outside it is
            // left as it is.
            if (target.startsWith(m_tree.root()))
                ::chmod(QFile::encodeName(target).constData(), 0755);
            // A script created directly in the bin folder needs no link. Every other target is
            // reached through bin/<name>.
            if (!target.startsWith(bin))
                QVERIFY(QFile::link(target, bin + '/' + name));
        }
        const QByteArray old = qgetenv("PATH");
        // "<bin>" is replaced in the PATH value, for example "/snap/bin:<bin>" becomes /snap/bin
        // followed by the fixture folder.
        qputenv("PATH", QFile::encodeName(QString(path).replace("<bin>", bin)));
        const QString found = NewDocuments::officeProgram();
        qputenv("PATH", old);
        QCOMPARE(found, QString(expected).replace("<bin>", bin));
    }

    void templatesDir_data()
    {
        QTest::addColumn<QString>("dirs");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("expected");
        // Each row gives the user-dirs.dirs text, the folders to create under the home folder, and
        // the expected result with "~" standing for the home folder.
        QTest::newRow("quoted $HOME") << "XDG_TEMPLATES_DIR=\"$HOME/Plantillas\"\n" << QStringList{"Plantillas"}
                                      << "~/Plantillas";
        // "$HOME/" points at the home folder itself, which is not accepted as a templates folder.
        QTest::newRow("$HOME/ is the home folder: none") << "XDG_TEMPLATES_DIR=\"$HOME/\"\n" << QStringList{} << "";
        // The commented line is ignored. The last line wins even with surrounding spaces and no
        // quotes, and all three folders exist so only the choice decides.
        QTest::newRow("last line wins")
            << "# XDG_TEMPLATES_DIR=\"$HOME/Comentario\"\nXDG_TEMPLATES_DIR=\"$HOME/Uno\"\n  XDG_TEMPLATES_DIR=$HOME/Dos  \n"
            << QStringList{"Uno", "Dos", "Comentario"} << "~/Dos";
        // An unmatched opening quote stays part of the value, so the existing folder "Uno" is not
        // picked.
        QTest::newRow("an opening quote alone stays") << "XDG_TEMPLATES_DIR=\"$HOME/Uno\n" << QStringList{"Uno"} << "";
        QTest::newRow("no line: ~/Templates") << "XDG_DESKTOP_DIR=\"$HOME/Escritorio\"\n" << QStringList{"Templates"}
                                              << "~/Templates";
        QTest::newRow("missing folder: none") << "XDG_TEMPLATES_DIR=\"$HOME/Falta\"\n" << QStringList{} << "";
        // A null string here means no file is written at all, unlike an empty text.
        QTest::newRow("no file, no ~/Templates: none") << QString() << QStringList{} << "";
    }

    void templatesDir()
    {
        QFETCH(QString, dirs);
        QFETCH(QStringList, folders);
        QFETCH(QString, expected);
        const QString home = QDir::homePath();
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        // All candidate folders are removed first, so only this row's folders exist.
        for (const char* f : {"Plantillas", "Uno", "Dos", "Comentario", "Templates"})
            QDir(home + '/' + f).removeRecursively();
        for (const QString& f : folders)
            QDir().mkpath(home + '/' + f);
        QFile::remove(config + "/user-dirs.dirs");
        // isNull() rather than isEmpty() separates "no file" from a file with empty content.
        if (!dirs.isNull())
            QVERIFY(writeFile(config + "/user-dirs.dirs", dirs.toUtf8()));
        QCOMPARE(NewDocuments::templatesDir(), QString(expected).replace("~", home));
    }

    void templateListing()
    {
        const QString home = QDir::homePath();
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/user-dirs.dirs");
        QDir(home + "/Templates").removeRecursively();
        // With no user-dirs.dirs and no ~/Templates there is no templates folder, so the listing
        // must be empty.
        QVERIFY(NewDocuments::templates().isEmpty());
        // The hidden file and the file inside "sub" must both be left out of the listing.
        for (const char* name : {"b.odt", "A.txt", "c.ods", ".oculto.txt", "sub/d.txt"})
            m_tree.file(QStringLiteral("plantillas/") + name, "x");
        // ~/Templates is a symbolic link into the tree, and the expected paths are built from
        // whatever templatesDir() returns for it.
        QVERIFY(QFile::link(m_tree.path("plantillas"), home + "/Templates"));
        const QString dir = NewDocuments::templatesDir();
        // Only the three visible top-level files are listed, in the order A, b, c.
        QCOMPARE(NewDocuments::templates(), (QStringList{dir + "/A.txt", dir + "/b.odt", dir + "/c.ods"}));
        // Removing the link leaves the home folder without ~/Templates for anything that runs
        // later.
        QFile::remove(home + "/Templates");
    }
};

TZN_TEST_MAIN(TestNewDocuments)
#include "tst_newdocuments.moc"
