// Which loader the preview picks for a file and what each loader shows, on
// real files: pictures, text and HTML, office documents made by python-docx,
// openpyxl, odfpy and LibreOffice, slides and drawings written member by
// member, archives made by tar, dpkg-deb, rpmbuild and 7-Zip, sound and
// video made by ffmpeg; the programs that list or describe them run for
// real.
#include "base/sizeformat.h"
#include "preview/previewwindow.h"

#include "doctools.h"
#include "previewprobe.h"
#include "temptree.h"
#include "testenv.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPainter>
#include <QProcess>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>
#include <QThreadPool>

namespace {

// Runs a fixture-making tool through DocTools::run and counts only exit code 0 as success; on any
// other code the tool's stderr is logged first, so a failed QVERIFY on the result still shows why
// the tool failed.
bool runOk(const QString& program, const QStringList& args, const QString& workDir = QString())
{
    const DocTools::Run r = DocTools::run(program, args, workDir);
    if (r.code != 0)
        qWarning().noquote() << program << "failed:" << r.err;
    return r.code == 0;
}

} // namespace

using namespace PreviewProbe;

// Tests, on real files, which stack page PreviewWindow picks for each kind of file and what text,
// label or picture that page ends up holding.
class PreviewWindowTest : public QObject {
    Q_OBJECT
private:
    // Temporary tree that holds every fixture; m_dir is its "fx" folder, and file() joins a bare
    // name onto it, so each test row names files without a path.
    TempTree m_tree;
    QString m_dir;

    QString file(const QString& name) const { return m_dir + QLatin1Char('/') + name; }

    // Saves a picture of the window only when TZN_SHOT_DIR is set, so normal runs write nothing;
    // qWait(0) first runs pending events so the grab shows the latest state.
    void shot(PreviewWindow& w, const QString& name)
    {
        const QString dir = qEnvironmentVariable("TZN_SHOT_DIR");
        if (dir.isEmpty())
            return;
        QTest::qWait(0);
        w.grab().save(dir + QStringLiteral("/preview-") + name + QStringLiteral(".png"));
    }

private Q_SLOTS:
    // Builds every fixture once for all tests. The order matters: the fixture script must write
    // carta.odt, ciudades.ods and charla.odp before soffice converts them, and foto.png must exist
    // before it is copied to roto.svg.
    void initTestCase()
    {
        m_dir = m_tree.path(QStringLiteral("fx"));
        QDir().mkpath(m_dir);
        // A missing or empty fixture script fails here, before python is asked to run an empty
        // program.
        const QByteArray fixtures = DocTools::readFile(TestEnv::dataDir() + QStringLiteral("/previewfixtures.py"));
        QVERIFY(!fixtures.isEmpty());
        // The script gets m_dir as its only argument; files that rows name but this function never
        // writes, such as informe.docx, fotos.zip or tono.wav, come from it.
        QVERIFY(DocTools::python(QString::fromUtf8(fixtures), {m_dir}));

        // A 320×200 blue picture with a yellow 120×80 block at (40,40), so the picture is not one
        // flat colour.
        QImage picture(320, 200, QImage::Format_RGB32);
        picture.fill(QColor(30, 90, 160));
        QPainter(&picture).fillRect(40, 40, 120, 80, QColor(240, 200, 40));
        QVERIFY(picture.save(file(QStringLiteral("foto.png"))));
        QVERIFY(DocTools::writeFile(file(QStringLiteral("dibujo.svg")),
                                    "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'>"
                                    "<circle cx='50' cy='50' r='40' fill='green'/></svg>"));
        // PNG bytes under an SVG name: the picture readers still decode it.
        QVERIFY(QFile::copy(file(QStringLiteral("foto.png")), file(QStringLiteral("roto.svg"))));
        QVERIFY(DocTools::writeFile(file(QStringLiteral("texto.html")), "uno\ndos\n"));
        QVERIFY(DocTools::writeFile(file(QStringLiteral("notas.txt")), "uno\ndos\n"));
        // Eight bytes with a NUL at index 3; the "csv with a NUL by suffix" row still expects the
        // text page, so the .csv suffix wins over the binary-looking content.
        QVERIFY(DocTools::writeFile(file(QStringLiteral("datos.csv")), QByteArray("a,b\0c,d\n", 8)));
        QVERIFY(DocTools::writeFile(file(QStringLiteral("config.json")), "{\"clave\": 1}\n"));
        QVERIFY(DocTools::writeFile(file(QStringLiteral("guion")), "#!/bin/sh\necho hola\n"));
        // Zero-byte file, used only by emptyTextFile.
        QVERIFY(DocTools::writeFile(file(QStringLiteral("vacio.txt")), QByteArray()));
        // Seven arbitrary bytes under a .vsd name; the "vsd" row expects the message for binary
        // Visio files, not a generic one.
        QVERIFY(DocTools::writeFile(file(QStringLiteral("viejo.vsd")), QByteArray("\x01\x02\x03\xff\xfe\x00\x10", 7)));
        // Six bytes with no suffix the table knows; this gives the "unknown binary" row its
        // fallback message.
        QVERIFY(DocTools::writeFile(file(QStringLiteral("datos.bin")), QByteArray("\x00\x01\x02\x03\xfa\xfb", 6)));
        // One line of 524287 bytes of "a", then a two-byte character cut by
        // the limit.
        QVERIFY(DocTools::writeFile(file(QStringLiteral("grande.txt")),
                                    QByteArray(524287, 'a') + "é" + QByteArray(524288, 'b')));
        // A one-page PDF with a single line of text; the "pdf" row expects it on the picture page.
        QVERIFY(DocTools::python(QStringLiteral("from reportlab.pdfgen import canvas\n"
                                                "import sys\n"
                                                "c = canvas.Canvas(sys.argv[1])\n"
                                                "c.drawString(72, 720, 'Hoja PDF')\n"
                                                "c.save()\n"),
                                 {file(QStringLiteral("hoja.pdf"))}));

        // Legacy office files from the ODF ones.
        const QString legacy = m_tree.path(QStringLiteral("legacy"));
        // soffice writes each output next to the others, named after its input, in this separate
        // folder; the loop below then moves the results into m_dir.
        QDir().mkpath(legacy);
        // Each pair is an ODF input and a soffice target of the form "suffix:filter"; an empty
        // string back means the conversion succeeded.
        for (const auto& [input, format] : {std::pair{"carta.odt", "doc:MS Word 97"}, {"ciudades.ods", "xls:MS Excel 97"}, {"charla.odp", "ppt:MS PowerPoint 97"}}) {
            const QString error = DocTools::soffice({file(QLatin1String(input))}, QLatin1String(format), legacy);
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
        // The names match the input stems with the new suffixes, for example carta.odt becomes
        // carta.doc.
        for (const char* name : {"carta.doc", "ciudades.xls", "charla.ppt"})
            QVERIFY(QFile::rename(legacy + QLatin1Char('/') + QLatin1String(name), file(QLatin1String(name))));

        // Video (the sound is the fixture script's).
        QVERIFY(runOk(QStringLiteral("ffmpeg"), {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=0.3",
                                                 "-c:v", "mpeg4", file(QStringLiteral("clip.mp4"))}));

        // A Debian package, an RPM and a 7-Zip archive.
        m_tree.file(QStringLiteral("deb/DEBIAN/control"),
                    "Package: tzn-prueba\nVersion: 1.0\nArchitecture: all\nMaintainer: Prueba <p@example.org>\n"
                    "Description: prueba\n");
        // The one payload file; the "deb" row expects it listed as ./usr/share/tzn/leeme.txt, with
        // the leading "./" that dpkg-deb stores.
        m_tree.file(QStringLiteral("deb/usr/share/tzn/leeme.txt"), "hola\n");
        // --root-owner-group lets the package be built without root while its files are owned by
        // root.
        QVERIFY(runOk(QStringLiteral("dpkg-deb"), {"--root-owner-group", "--build", m_tree.path(QStringLiteral("deb")),
                                                   file(QStringLiteral("paquete.deb"))}));
        // A spec file that installs one file, leeme.txt, under /usr/share/tznprueba and lists it
        // in %files; rpmbuild accepts it despite the .receta suffix.
        m_tree.file(QStringLiteral("rpm/prueba.receta"),
                    "Name: tznprueba\nVersion: 1.0\nRelease: 1\nSummary: prueba\nLicense: MIT\nBuildArch: noarch\n"
                    "%description\nprueba\n%install\nmkdir -p %{buildroot}/usr/share/tznprueba\n"
                    "echo hola > %{buildroot}/usr/share/tznprueba/leeme.txt\n%files\n/usr/share/tznprueba/leeme.txt\n");
        // Defining _topdir keeps every rpmbuild folder inside the temporary tree.
        const QString top = m_tree.path(QStringLiteral("rpm/top"));
        QVERIFY(runOk(QStringLiteral("rpmbuild"), {"-bb", "--quiet", "--define", "_topdir " + top,
                                                   m_tree.path(QStringLiteral("rpm/prueba.receta"))}));
        // The path follows Name-Version-Release.BuildArch from the spec:
        // tznprueba-1.0-1.noarch.rpm under RPMS/noarch.
        QVERIFY(QFile::rename(top + QStringLiteral("/RPMS/noarch/tznprueba-1.0-1.noarch.rpm"),
                              file(QStringLiteral("prueba.rpm"))));
        m_tree.file(QStringLiteral("siete/dentro.txt"), "siete\n");
        // 7z runs with siete as its working folder, so the archive stores the bare name
        // "dentro.txt" and the "7z" row can match it without a folder.
        QVERIFY(runOk(QStringLiteral("7z"), {"a", "-bd", file(QStringLiteral("archivo.7z")), "dentro.txt"},
                      m_tree.path(QStringLiteral("siete"))));
    }

    // One file per row of the dispatch table, through the loader it picks.
    void dispatch_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        // Text the shown content must contain; an empty QString is contained in any text, so rows
        // with none check only the page.
        QTest::addColumn<QString>("expected");
        QTest::newRow("png") << "foto.png" << int(PicturePage) << QString();
        QTest::newRow("svg") << "dibujo.svg" << int(PicturePage) << QString();
        QTest::newRow("svg that is a png") << "roto.svg" << int(PicturePage) << QString();
        // The file has no tags, so when it is shown as HTML its newline becomes a space, giving
        // "uno dos".
        QTest::newRow("html of plain text renders") << "texto.html" << int(TextPage) << "uno dos";
        QTest::newRow("text") << "notas.txt" << int(TextPage) << "uno\ndos";
        QTest::newRow("csv with a NUL by suffix") << "datos.csv" << int(TextPage) << "a,b";
        QTest::newRow("json") << "config.json" << int(TextPage) << "\"clave\": 1";
        // No suffix at all; only the "#!/bin/sh" first line can make this a text file.
        QTest::newRow("shell script without suffix") << "guion" << int(TextPage) << "echo hola";
        QTest::newRow("pdf") << "hoja.pdf" << int(PicturePage) << QString();
        QTest::newRow("docx seen as zip") << "informe.docx" << int(TextPage) << "Informe trimestral de ventas";
        QTest::newRow("xlsx") << "precios.xlsx" << int(TextPage) << "Manzanas";
        QTest::newRow("xls through xls2csv") << "ciudades.xls" << int(TextPage) << "Lima";
        QTest::newRow("pptx") << "orden.pptx" << int(PicturePage) << QString();
        // catppt reads no text from a presentation LibreOffice wrote (it keeps
        // the text in the slide drawings): its silence brings the message.
        QTest::newRow("ppt through catppt") << "charla.ppt" << int(MessagePage)
                                            << "El formato .ppt binario heredado no tiene vista previa visual.";
        QTest::newRow("odt") << "carta.odt" << int(TextPage) << "Carta de texto ODF";
        QTest::newRow("ods") << "ciudades.ods" << int(TextPage) << "Lima";
        QTest::newRow("odp") << "charla.odp" << int(PicturePage) << QString();
        QTest::newRow("doc through catdoc") << "carta.doc" << int(TextPage) << "Carta de texto ODF";
        QTest::newRow("rtf") << "nota.rtf" << int(TextPage) << "Hola RTF";
        // Only page 1's lines are matched here; drawingPagesKeepTheirNumbers checks the page
        // headings.
        QTest::newRow("vsdx") << "plano.vsdx" << int(TextPage) << "Entrada\nPasillo";
        QTest::newRow("vsd") << "viejo.vsd" << int(MessagePage)
                             << "Archivo de Visio binario (.vsd).\nVista previa no disponible para el formato binario "
                                "heredado.\nGuarde como .vsdx para obtener vista previa.";
        QTest::newRow("zip") << "fotos.zip" << int(TextPage) << "vacaciones/playa.jpg\nnotas.txt";
        QTest::newRow("jar by suffix") << "herramienta.jar" << int(TextPage)
                                       << "META-INF/MANIFEST.MF\norg/ejemplo/Principal.class";
        QTest::newRow("empty zip") << "vacio.zip" << int(MessagePage) << "El archivo ZIP está vacío o no se pudo leer.";
        QTest::newRow("tar") << "copia.tar" << int(TextPage) << "copia/uno.txt\ncopia/dos.txt";
        QTest::newRow("tar.gz") << "copia.tar.gz" << int(TextPage) << "comprimido/tres.txt";
        QTest::newRow("deb") << "paquete.deb" << int(TextPage) << "./usr/share/tzn/leeme.txt";
        QTest::newRow("rpm") << "prueba.rpm" << int(TextPage) << "/usr/share/tznprueba/leeme.txt";
        QTest::newRow("7z") << "archivo.7z" << int(TextPage) << "dentro.txt";
        QTest::newRow("rar") << "musica.rar" << int(TextPage) << "discos/lista.txt";
        QTest::newRow("wav") << "tono.wav" << int(TextPage) << "Audio: pcm_s16le";
        QTest::newRow("mp4") << "clip.mp4" << int(TextPage) << "Video: mpeg4";
        // The expected text starts with two newlines because the message follows a "Tipo: …" line,
        // as emptyTextFile shows in full.
        QTest::newRow("unknown binary") << "datos.bin" << int(MessagePage) << "\n\nSin vista previa para este formato.";
    }
    // Shows each row's file in a visible 720×560 window. It checks the page index and the name
    // label; a picture page also needs a non-null pixmap with zoom turned on. The row tag, with
    // spaces turned into dashes, names the optional screenshot.
    void dispatch()
    {
        QFETCH(QString, name);
        QFETCH(int, page);
        QFETCH(QString, expected);
        PreviewWindow w;
        w.resize(720, 560);
        w.show();
        QVERIFY(show(w, file(name)));
        QCOMPARE(w.stack->currentIndex(), page);
        QCOMPARE(w.nameLabel->text(), name);
        if (page == PicturePage) {
            QVERIFY(!w.sourcePixmap.isNull());
            QVERIFY(w.zoomEnabled);
        }
        // On failure, the first 400 characters of what was shown are printed.
        QVERIFY2(shown(w).contains(expected), qPrintable(shown(w).left(400)));
        shot(w, QString(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    }

    // An empty file has a content type of its own, which no row names.
    void emptyTextFile()
    {
        PreviewWindow w;
        QVERIFY(show(w, file(QStringLiteral("vacio.txt"))));
        // The type is looked up by content, as for a real empty file, so the exact comparison uses
        // the same name the window is expected to print.
        const QString type =
            QMimeDatabase().mimeTypeForFile(file(QStringLiteral("vacio.txt")), QMimeDatabase::MatchContent).name();
        QCOMPARE(shown(w), QStringLiteral("Tipo: %1\n\nSin vista previa para este formato.").arg(type));
    }

    // Loader cases that show other than their file kind's usual page.
    void loaderCases_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pptx names with backslashes") << "barras.pptx" << int(PicturePage) << QString();
        QTest::newRow("pptx slide too large to draw") << "aguja.pptx" << int(MessagePage)
                                                      << "Archivo PPTX sin diapositivas legibles.";
        QTest::newRow("vsdx pages in other letter case") << "mayusculas.vsdx" << int(MessagePage)
                                                         << "Archivo VSDX sin páginas legibles.";
        QTest::newRow("odp that draws no slide shows its text") << "torre.odp" << int(TextPage) << "Texto de la torre";
        // No expected text: only the text page is checked for this file.
        QTest::newRow("xlsx with strings only") << "solo-cadenas.xlsx" << int(TextPage) << QString();
        QTest::newRow("rtf of control words only") << "solo-control.rtf" << int(MessagePage)
                                                   << "El archivo RTF no contiene texto extraíble.";
    }
    // Unlike dispatch, the window is never shown or resized; only the page and the contained text
    // are checked.
    void loaderCases()
    {
        QFETCH(QString, name);
        QFETCH(int, page);
        QFETCH(QString, expected);
        PreviewWindow w;
        QVERIFY(show(w, file(name)));
        QCOMPARE(w.stack->currentIndex(), page);
        QVERIFY2(shown(w).contains(expected), qPrintable(shown(w).left(400)));
    }

    // grande.txt holds 524287 "a", the two bytes of "é", then 524288 "b". The shown text is cut at
    // 524288 characters: all the "a", then one replacement character for the lone first byte of
    // "é".
    void longTextIsCut()
    {
        PreviewWindow w;
        QVERIFY(show(w, file(QStringLiteral("grande.txt"))));
        const QString text = shown(w);
        QCOMPARE(text.size(), 524288);
        QCOMPARE(text.count(QLatin1Char('a')), 524287);
        // Broken anywhere: word breaks are not looked for in such a line.
        QCOMPARE(w.textView->wordWrapMode(), QTextOption::WrapAnywhere);
        QCOMPARE(text.back(), QChar(QChar::ReplacementCharacter));
    }

    // Slides 900 pixels wide, 12 apart: 4:3 slides are 675 high.
    void slideOrder()
    {
        // Three 4:3 slides, each 900×675, with 12-pixel gaps above, between and below: 900 × (687
        // × 3 + 12) = 900 × 2073.
        PreviewWindow w;
        QVERIFY(show(w, file(QStringLiteral("orden.pptx"))));
        const QImage strip = w.sourcePixmap.toImage();
        QCOMPARE(strip.size(), QSize(900, (675 + 12) * 3 + 12));
        // Row 6 lies in the top gap, which is grey.
        QCOMPARE(strip.pixelColor(450, 6), QColor(85, 85, 85));
        const QList<QColor> order{QColor(255, 0, 0), QColor(0, 192, 0), QColor(0, 0, 255)};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(strip.pixelColor(880, 12 + i * 687 + 600), order.at(i));
        QCOMPARE(w.nameLabel->text(), QStringLiteral("orden.pptx"));
    }

    void slideLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("drawn");
        QTest::addColumn<int>("total");
        // At most 30 slides are drawn, whether the file has 31 or 1250.
        QTest::newRow("31 slides") << "treinta-y-una.pptx" << 30 << 31;
        QTest::newRow("1250 slides") << "mil.pptx" << 30 << 1250;
        // Slides nine times as high as wide: the strip's pixel budget.
        QTest::newRow("tall slides") << "alta.pptx" << 5 << 30;
    }
    void slideLabels()
    {
        QFETCH(QString, name);
        QFETCH(int, drawn);
        QFETCH(int, total);
        PreviewWindow w;
        QVERIFY(show(w, file(name)));
        QCOMPARE(w.stack->currentIndex(), int(PicturePage));
        // SizeFormat::count formats both numbers, so 1250 appears with the thousands separator
        // that thousandsSeparated checks for.
        QCOMPARE(w.nameLabel->text(), QStringLiteral("%1 — primeras %2 de %3 diapositivas")
                                          .arg(name, SizeFormat::count(drawn), SizeFormat::count(total)));
        QVERIFY(qint64(w.sourcePixmap.width()) * w.sourcePixmap.height() <= 40000000);
        QCOMPARE(w.sourcePixmap.width(), 900);
    }

    void thousandsSeparated()
    {
        // Only shows that 1250 does not come out as bare digits; the exact separator depends on
        // the locale.
        QVERIFY(SizeFormat::count(1250) != QLatin1String("1250"));
    }

    // Page 2 contributes no text, and pages 1 and 3 keep their own numbers instead of being
    // renumbered. "Cocina <&>" shows that markup characters come through as plain text.
    void drawingPagesKeepTheirNumbers()
    {
        PreviewWindow w;
        QVERIFY(show(w, file(QStringLiteral("plano.vsdx"))));
        const QString text = shown(w);
        QVERIFY2(text.contains(QStringLiteral("── Página 1 ──\nEntrada\nPasillo\n── Página 3 ──\nCocina <&>")),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Página 2")));
    }

    // The next request drops what the pool still draws for the one before.
    void quickChangesEndOnTheLastFile()
    {
        // Four requests arrive back to back, the first a 1250-slide file whose drawing on the pool
        // takes longest.
        PreviewWindow w;
        w.previewFile(file(QStringLiteral("mil.pptx")));
        w.previewFile(file(QStringLiteral("informe.docx")));
        w.previewFile(file(QStringLiteral("charla.odp")));
        w.previewFile(file(QStringLiteral("notas.txt")));
        // Waiting only for loading to end is not enough: waitForDone lets every pool task finish,
        // and the two event calls then deliver any result queued for an earlier file. Only then
        // does the comparison prove such results were dropped.
        QTRY_VERIFY_WITH_TIMEOUT(!loading(w), 60000);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        // An exact match, so no earlier file's text was mixed in.
        QCOMPARE(shown(w), QStringLiteral("uno\ndos\n"));
        QCOMPARE(w.nameLabel->text(), QStringLiteral("notas.txt"));
    }
};

TZN_TEST_MAIN(PreviewWindowTest)
#include "tst_previewdispatch.moc"
