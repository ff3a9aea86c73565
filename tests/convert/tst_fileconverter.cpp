// The file converter: kinds and offered formats, every kind converted to
// each format it offers by the real Qt writers, inkscape, ffmpeg and the
// document converter and read back by PIL, ffprobe, pdfinfo and pdftotext;
// stand-in programs for the argument lists, failures and hangs, after which
// the earlier file is whole.
#include "convert/fileconverter.h"

#include "pyreaders.h"
#include "standins.h"
#include "temptree.h"
#include "testenv.h"

#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace DocTools;

namespace {

// Asks the Python image reader for facts about the file; conversions() reads its "format", "size"
// (width then height) and "mode" keys.
QJsonObject imageFacts(const QString& path)
{
    return PyReaders::read("image", path).toObject();
}

// Prints only the container name ffprobe gives, with no key or section wrapper, so a WAV gives
// just "wav" and the result compares directly to the containers table.
QString ffprobeFormat(const QString& path)
{
    const Run r = run(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", "format=format_name", "-of",
                                                  "default=noprint_wrappers=1:nokey=1", path});
    return QString::fromUtf8(r.out).trimmed();
}

// Scans pdfinfo's output for the page size line; mid(10) drops the ten characters of "Page size:"
// and simplified() folds the padding, so "Page size:      75 x 37.5 pts" gives "75 x 37.5 pts".
// Returns an empty string when no such line exists.
QString pdfPageSize(const QString& path)
{
    const Run r = run(QStringLiteral("pdfinfo"), {path});
    for (const QByteArray& line : r.out.split('\n'))
        if (line.startsWith("Page size:"))
            return QString::fromUtf8(line.mid(10)).simplified();
    return QString();
}

// The image writers this machine has, in the order asked.
QStringList present(const QStringList& formats)
{
    // "pdf" is always kept, since it is not a QImageWriter format; every other name stays only if
    // this Qt build can write it.
    QStringList out;
    for (const QString& f : formats)
        if (f == QLatin1String("pdf") || QImageWriter::supportedImageFormats().contains(f.toLatin1()))
            out << f;
    return out;
}

// Includes hidden entries so a leftover dot-named temporary file beside a target would make the
// listing fail its comparison.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Each test uses its own subfolder of one TempTree, named after the test or its data tag, so rows
// never see each other's files.
class TestFileConverter : public QObject {
    Q_OBJECT
private:
    TempTree m_tree;
    // Folder holding the shared sources made in initTestCase; every later test reads them and
    // never writes there.
    QString m_src;

    QString src(const QString& name) const { return m_src + QLatin1Char('/') + name; }

private Q_SLOTS:
    // Sources made once: a 500 × 300 PNG whose left half is transparent, an
    // SVG, a tone and a short clip made by ffmpeg, a text and a CSV.
    void initTestCase()
    {
        // Source mode makes the transparent fill replace the blue pixels outright; with the
        // default blending, painting transparent would leave them unchanged.
        m_src = m_tree.dir(QStringLiteral("src"));
        QImage image(500, 300, QImage::Format_ARGB32);
        image.fill(QColor(20, 90, 200));
        {
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(0, 0, 250, 300, Qt::transparent);
        }
        // The painter was scoped above so it has finished with the image before it is saved.
        QVERIFY(image.save(src("foto.png")));
        QVERIFY(writeFile(src("dibujo.svg"), "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50'>"
                                             "<rect width='100' height='50' fill='#c00'/></svg>"));
        const Run tone = run("ffmpeg", {"-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                                        "sine=frequency=440:duration=0.3", src("tono.wav")});
        QCOMPARE(tone.code, 0);
        // yuv420p and -shortest give a 0.5 s clip whose picture and sound end together in a widely
        // decodable pixel format.
        const Run clip = run("ffmpeg", {"-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                                        "testsrc=size=64x48:rate=10:duration=0.5", "-f", "lavfi", "-i",
                                        "sine=duration=0.5", "-shortest", "-pix_fmt", "yuv420p", src("clip.mp4")});
        QCOMPARE(clip.code, 0);
        QVERIFY(writeFile(src("nota.txt"), "Informe de prueba\nsegunda línea\n"));
        QVERIFY(writeFile(src("coches.csv"), "BMW,Audi\n1,2\n"));
    }

    // The kind numbers as these rows use them: 0 image, 1 drawing, 2 audio, 3 video, 4 document, 5
    // text, 6 nothing known.
    void kinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("kind");
        // The explicit length of 12 keeps the embedded zero-free bytes exact and adds four filler
        // characters after the eight-byte PNG signature.
        const QByteArray png("\x89PNG\r\n\x1a\n0000", 12);
        QTest::newRow("GIF8 in a .txt is an image") << "a.txt" << QByteArray("GIF89a....") << 0;
        QTest::newRow("PNG bytes in a .svg are a drawing") << "a.svg" << png << 1;
        QTest::newRow("svgz suffix") << "a.svgz" << QByteArray("\x1f\x8b") << 1;
        QTest::newRow("<svg anywhere in the head") << "a.dat" << QByteArray("<!-- x --><svg ") << 1;
        // The declaration is 38 bytes and a newline follows, so "<svg" starts at byte 39, past the
        // head the detector looks at; the .xml suffix then makes it text (5).
        QTest::newRow("XML declaration of 38 bytes pushes <svg out")
            << "a.xml" << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg>") << 5;
        QTest::newRow("PNG magic wins over the suffix") << "a.mp3" << png << 0;
        QTest::newRow("JPEG needs FF D8 FF") << "a.dat" << QByteArray("\xFF\xD8\xFF\xE0") << 0;
        // Two bytes of the JPEG signature are not enough, and .dat is no known suffix, so the
        // result is "nothing known" (6).
        QTest::newRow("FF D8 alone is no JPEG") << "a.dat" << QByteArray("\xFF\xD8\x00\x00") << 6;
        QTest::newRow("BMP with its header size") << "a.csv"
                                                  << QByteArray("BM\x36\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00"
                                                                "\x28\x00\x00\x00",
                                                                18)
                                                  << 0;
        // "BMW" begins with the BMP letters "BM", but without the header that follows them the
        // .csv suffix decides, so it stays a document (4).
        QTest::newRow("a CSV starting BMW, stays a document") << "a.csv" << QByteArray("BMW,Audi,Seat\n1,2,3\n") << 4;
        QTest::newRow("TIFF little endian") << "a" << QByteArray("II*\0", 4) << 0;
        QTest::newRow("TIFF big endian") << "a" << QByteArray("MM\0*", 4) << 0;
        QTest::newRow("WebP") << "a" << QByteArray("RIFF\0\0\0\0WEBPVP8 ", 16) << 0;
        // A RIFF header alone is not taken as WebP; only the WEBP tag at byte 8 makes an image, so
        // WAVE here falls to the .wav suffix and gives audio.
        QTest::newRow("RIFF WAVE falls to the suffix") << "a.wav" << QByteArray("RIFF\0\0\0\0WAVEfmt ", 16) << 2;
        QTest::newRow("icon") << "a" << QByteArray("\0\0\1\0\1\0", 6) << 0;
        QTest::newRow("image suffix") << "a.xpm" << QByteArray("/* XPM */") << 0;
        QTest::newRow("ID3 without suffix") << "a" << QByteArray("ID3\4") << 2;
        QTest::newRow("Ogg") << "a" << QByteArray("OggS") << 2;
        QTest::newRow("video suffix") << "a.mkv" << QByteArray() << 3;
        QTest::newRow("ftyp at 4") << "a" << QByteArray("\0\0\0\x18" "ftypmp42", 12) << 3;
        QTest::newRow("Matroska") << "a" << QByteArray("\x1a\x45\xdf\xa3") << 3;
        QTest::newRow("document suffix") << "a.ODT" << QByteArray("PK") << 4;
        QTest::newRow("PDF magic") << "a" << QByteArray("%PDF-1.7") << 4;
        QTest::newRow("text suffix") << "a.rs" << QByteArray("fn main") << 5;
        // No file is created for this row, so detection must rest on the suffix when the file
        // cannot be read.
        QTest::newRow("unreadable mp3 is audio") << "missing.mp3" << QByteArray() << 2;
        QTest::newRow("nothing known") << "a.xyz" << QByteArray("hola") << 6;
    }

    void kinds()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, head);
        QFETCH(int, kind);
        // The data tag becomes a folder, so two rows using the same name, such as "a.dat", never
        // share a file.
        const QString path = m_tree.path(QStringLiteral("kinds/%1/%2").arg(QTest::currentDataTag(), name));
        if (!name.startsWith(QLatin1String("missing")))
            m_tree.file(QStringLiteral("kinds/%1/%2").arg(QTest::currentDataTag(), name), head);
        QCOMPARE(FileConverter::detectKind(path), kind);
    }

    // A FIFO named like an image is never opened (that would block).
    void fifoIsNotOpened()
    {
        // Writing to or reading from a FIFO with no other end blocks, so this test would hang if
        // detectKind or supportedOutputFormats opened it.
        const QString fifo = m_tree.path(QStringLiteral("tubo.png"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(FileConverter::detectKind(fifo), int(FileConverter::Image));
        QVERIFY(!FileConverter::supportedOutputFormats(fifo).isEmpty());
    }

    // Rows list the formats in the exact order supportedOutputFormats must return them; present()
    // drops writers this machine lacks.
    void offered_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QStringList>("formats");
        const QStringList images{"png", "jpg", "bmp", "tiff", "webp", "ico", "pbm", "ppm", "xpm", "pdf"};
        // png is the first entry of images, so mid(1) removes exactly the source's own format.
        QTest::newRow("png: never png") << "a.png" << QByteArray() << present(images).mid(1);
        QStringList noJpg = present(images);
        // A .jpeg source counts as the same format as jpg, so jpg is not offered either.
        noJpg.removeAll("jpg");
        QTest::newRow("jpeg: neither jpeg nor jpg") << "a.jpeg" << QByteArray() << noJpg;
        // Unlike .jpeg, a .tif source still gets tiff, because only the exact suffix, case aside,
        // is excluded.
        QTest::newRow("tif: still tiff") << "a.tif" << QByteArray() << present(images);
        QTest::newRow("upper-case suffix left out too") << "a.BMP" << QByteArray() << [&] {
            QStringList l = present(images);
            l.removeAll("bmp");
            return l;
        }();
        QTest::newRow("svg") << "a.svg" << QByteArray() << present({"pdf", "png", "jpg", "bmp", "tiff", "webp"});
        QTest::newRow("audio without its own") << "a.ogg" << QByteArray()
                                               << QStringList{"mp3", "flac", "wav", "aac", "m4a", "opus"};
        QTest::newRow("video") << "a.mp4" << QByteArray() << QStringList{"mkv", "webm", "avi", "mov", "mp3", "ogg"};
        QTest::newRow("text") << "a.txt" << QByteArray() << QStringList{"pdf", "html", "md"};
        QTest::newRow("markdown") << "a.md" << QByteArray() << QStringList{"txt", "pdf", "html"};
        QTest::newRow("docx") << "a.docx" << QByteArray() << QStringList{"pdf", "txt", "html", "odt"};
        QTest::newRow("csv") << "a.csv" << QByteArray() << QStringList{"pdf", "txt", "xlsx", "ods"};
        QTest::newRow("pptx") << "a.pptx" << QByteArray() << QStringList{"pdf", "txt", "html"};
        QTest::newRow("pdf: nothing") << "a.pdf" << QByteArray() << QStringList{};
        QTest::newRow("doc: nothing") << "a.doc" << QByteArray() << QStringList{};
        QTest::newRow("unknown: nothing") << "a.xyz" << QByteArray() << QStringList{};
        // The "<html>" head must not turn the file into a drawing or image; the .html suffix makes
        // it text, and html is left out as its own format.
        QTest::newRow("html is text") << "a.html" << QByteArray("<html>") << QStringList{"txt", "pdf", "md"};
    }

    // Each row gets a file of its own, named as in the row and holding the given head bytes.
    void offered()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, head);
        QFETCH(QStringList, formats);
        const QString path = m_tree.file(QStringLiteral("offered/%1/%2").arg(QTest::currentDataTag(), name), head);
        QCOMPARE(FileConverter::supportedOutputFormats(path), formats);
    }

    // Every format each kind offers, read back by an independent reader.
    void conversions_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        // Rows come from the converter's own list, so a format it starts offering is tested
        // automatically; the expected facts cover the names present() can yield.
        for (const QString& f : FileConverter::supportedOutputFormats(src("foto.png"))) {
            // ICO keeps the aspect ratio with the longer edge at 256: 300 × 256 / 500 = 153.6,
            // truncated to 153. PIL reports PBM as format PPM with mode "1".
            const QString facts = f == "pdf"  ? "page 500 x 300 pts"
                : f == "jpg"                  ? "JPEG 500x300 RGB"
                : f == "bmp"                  ? "BMP 500x300 RGB"
                : f == "ico"                  ? "ICO 256x153 RGBA" // the format's largest edge
                : f == "pbm"                  ? "PPM 500x300 1"
                : f == "ppm"                  ? "PPM 500x300 RGB"
                : f == "xpm"                  ? "XPM 500x300 P"
                : f == "tiff"                 ? "TIFF 500x300 RGBA"
                                              : "WEBP 500x300 RGBA";
            QTest::addRow("image to %s", qPrintable(f)) << "foto.png" << f << facts;
        }
        // 100 × 50 CSS pixels at 96 per inch become 75 × 37.5 points in the PDF; image rows check
        // format and size only, e.g. jpg gives "JPEG 100x50".
        for (const QString& f : FileConverter::supportedOutputFormats(src("dibujo.svg")))
            QTest::addRow("svg to %s", qPrintable(f))
                << "dibujo.svg" << f
                << (f == "pdf" ? QString("page 75 x 37.5 pts") : f.toUpper().replace("JPG", "JPEG") + " 100x50");
        // Keyed by output format, valued by ffprobe's format name; opus lives in an Ogg container,
        // and m4a and mov share the MP4 family demuxer name.
        const QHash<QString, QString> containers{
            {"mp3", "mp3"},  {"ogg", "ogg"},   {"flac", "flac"},          {"wav", "wav"},
            {"aac", "aac"},  {"opus", "ogg"},  {"m4a", "mov,mp4,m4a,3gp,3g2,mj2"},
            {"mkv", "matroska,webm"}, {"webm", "matroska,webm"}, {"avi", "avi"},
            {"mov", "mov,mp4,m4a,3gp,3g2,mj2"}};
        for (const QString& f : FileConverter::supportedOutputFormats(src("tono.wav")))
            QTest::addRow("audio to %s", qPrintable(f)) << "tono.wav" << f << "ffprobe " + containers.value(f);
        for (const QString& f : FileConverter::supportedOutputFormats(src("clip.mp4")))
            QTest::addRow("video to %s", qPrintable(f)) << "clip.mp4" << f << "ffprobe " + containers.value(f);
        QTest::newRow("text to pdf") << "nota.txt" << "pdf" << "text Informe de prueba";
        QTest::newRow("text to html") << "nota.txt" << "html" << "same";
        QTest::newRow("text to md") << "nota.txt" << "md" << "same";
        QTest::newRow("csv to xlsx") << "coches.csv" << "xlsx" << "xlsx";
    }

    void conversions()
    {
        QFETCH(QString, source);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        // One folder per row, so the entries check below sees only this conversion's output.
        const QString folder = m_tree.dir(QStringLiteral("conv/") + QString::fromLatin1(QTest::currentDataTag()));
        const QString target = folder + QStringLiteral("/salida.") + format;
        // The real programs get the time a loaded machine needs: there a
        // cold inkscape start alone can pass its 15 s (the limit's own cases
        // are in standIns).
        FileConverter::setProgramTimeLimit(180000);
        // The guard puts the limit back to 0 on any return, including an early one from a failing
        // QVERIFY, so later tests start from the same setting.
        const auto realLimits = qScopeGuard([] { FileConverter::setProgramTimeLimit(0); });
        FileConverter converter;
        QSignalSpy finished(&converter, &FileConverter::conversionFinished);
        QVERIFY(converter.convert(src(source), target));
        // Exactly one finished signal, carrying the target path and true, is expected for one
        // successful convert().
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), target);
        QVERIFY(finished.at(0).at(1).toBool());
        // Only the target may remain: no temporary file left beside it.
        QCOMPARE(entries(folder), QStringList{QFileInfo(target).fileName()});

        // The expected string's prefix picks the reader; anything unprefixed is "FORMAT WxH
        // [MODE]" for the image reader.
        if (expected.startsWith(QLatin1String("page "))) {
            QCOMPARE(pdfPageSize(target), expected.mid(5));
        } else if (expected.startsWith(QLatin1String("ffprobe "))) {
            QCOMPARE(ffprobeFormat(target), expected.mid(8));
        } else if (expected.startsWith(QLatin1String("text "))) {
            // The source's first line must appear in the text pdftotext extracts from the new PDF.
            QVERIFY(run("pdftotext", {target, "-"}).out.contains(expected.mid(5).toUtf8()));
        } else if (expected == QLatin1String("same")) {
            // Text to html or md is expected to be a byte-for-byte copy of the source.
            QCOMPARE(readFile(target), readFile(src(source)));
        } else if (expected == QLatin1String("xlsx")) {
            // Cells are compared as the strings "1" and "2", so the CSV numbers must come back as
            // written.
            QCOMPARE(PyReaders::read("xlsx-grid", target).toObject().value("rows").toArray(),
                     (QJsonArray{QJsonArray{"BMW", "Audi"}, QJsonArray{"1", "2"}}));
        } else {
            const QJsonObject facts = imageFacts(target);
            // E.g. "ICO 256x153 RGBA" splits into format, size and mode; the mode is only checked
            // when a third word exists.
            const QStringList want = expected.split(' ');
            QCOMPARE(facts.value("format").toString(), want.at(0));
            QCOMPARE(QStringLiteral("%1x%2").arg(facts.value("size").toArray().at(0).toInt())
                         .arg(facts.value("size").toArray().at(1).toInt()),
                     want.at(1));
            if (want.size() > 2)
                QCOMPARE(facts.value("mode").toString(), want.at(2));
        }
    }

    // Onto itself, by another written form or a hard link: refused, nothing
    // touched.
    void sameFile()
    {
        // b.txt is a hard link to a.txt, so both names share one file while their paths differ.
        const QString a = m_tree.file(QStringLiteral("same/a.txt"), "texto");
        QCOMPARE(::link(QFile::encodeName(a).constData(), QFile::encodeName(m_tree.path("same/b.txt")).constData()), 0);
        FileConverter converter;
        QSignalSpy finished(&converter, &FileConverter::conversionFinished);
        // The first target differs from a only in spelling, the second only by link; both must be
        // refused with a false finished signal naming the target as given.
        for (const QString& target : {m_tree.path("same/../same/a.txt"), m_tree.path("same/b.txt")}) {
            QVERIFY(!converter.convert(a, target));
            QCOMPARE(finished.constLast().at(0).toString(), target);
            QVERIFY(!finished.constLast().at(1).toBool());
        }
        // Neither refusal may change the contents or add any file in the folder.
        QCOMPARE(readFile(a), QByteArray("texto"));
        QCOMPARE(entries(m_tree.path("same")), (QStringList{"a.txt", "b.txt"}));
    }

    // An existing target goes to the trash only once the new file is done.
    void replacesOnlyWhenDone()
    {
        // The target exists before conversion with "anterior", so the replacement path is taken.
        const QString target = m_tree.file(QStringLiteral("replace/salida.html"), "anterior");
        FileConverter converter;
        QVERIFY(converter.convert(src("nota.txt"), target));
        QCOMPARE(readFile(target), readFile(src("nota.txt")));
        // The old contents are expected under the Trash/files folder of the generic data location,
        // keeping the target's own file name.
        const QDir trash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files");
        QCOMPARE(readFile(trash.filePath("salida.html")), QByteArray("anterior"));

        // A source that cannot be read leaves the target as it was.
        QVERIFY(!converter.convert(m_tree.path("nada.txt"), target));
        // A failed conversion must neither touch the target nor leave a temporary file in its
        // folder.
        QCOMPARE(readFile(target), readFile(src("nota.txt")));
        QCOMPARE(entries(m_tree.path("replace")), QStringList{"salida.html"});
    }

    // Each program runs in three modes; only "ok" is expected to succeed.
    void standIns_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("ok");
        for (const char* mode : {"ok", "fail", "hang"}) {
            QTest::addRow("inkscape %s", mode) << "dibujo.svg" << "png" << mode << (QByteArray(mode) == "ok");
            QTest::addRow("ffmpeg %s", mode) << "tono.wav" << "mp3" << mode << (QByteArray(mode) == "ok");
        }
    }

    // The programs get absolute paths and ffmpeg its safety options; a
    // failure or a hang past the limit leaves the earlier file whole and
    // nothing beside it.
    void standIns()
    {
        QFETCH(QString, source);
        QFETCH(QString, format);
        QFETCH(QString, mode);
        QFETCH(bool, ok);
        StandInPrograms programs(m_tree.path(QStringLiteral("bin")), QStringLiteral("standin.sh"),
                                 {QStringLiteral("inkscape"), QStringLiteral("ffmpeg")}, mode.toLatin1().constData());
        if (mode == QLatin1String("hang"))
            FileConverter::setProgramTimeLimit(1500);
        const QString folder = m_tree.dir(QStringLiteral("standin/") + QString::fromLatin1(QTest::currentDataTag()));
        // The target already holds "anterior" so failure and hang cases can prove it survives; its
        // name starts with '-' like an option.
        const QString target = m_tree.file(QStringLiteral("standin/%1/-salida.%2").arg(QTest::currentDataTag(), format),
                                           "anterior");
        // A relative name that looks like an option still reaches the
        // program as an absolute path.
        const QString current = QDir::currentPath();
        // Relative target names resolve against the current folder, so the test switches into it
        // and switches back before any check can return early.
        QVERIFY(QDir::setCurrent(folder));
        FileConverter converter;
        const bool converted = converter.convert(src(source), QStringLiteral("-salida.") + format);
        QDir::setCurrent(current);
        QCOMPARE(converted, ok);
        QCOMPARE(readFile(target), ok ? QByteArray("converted") : QByteArray("anterior"));
        QCOMPARE(entries(folder), QStringList{QFileInfo(target).fileName()});

        // Exactly one program run per conversion, with no retries.
        QCOMPARE(programs.calls().size(), 1);
        const QStringList args = programs.calls().constFirst();
        const bool svg = source.endsWith(QLatin1String(".svg"));
        // inkscape gets three arguments, ffmpeg ten; the written path is read from
        // --export-filename= or from the last argument after its five-character "file:" prefix.
        QCOMPARE(args.size(), svg ? 3 : 10);
        const QString written = svg ? args.at(1).section(QLatin1Char('='), 1) : args.constLast().mid(5);
        const QString temp = QFileInfo(written).fileName();
        // The program writes to a hidden ".tzn-" temporary name in the target's own folder, not to
        // the target itself; the name ends with "-" plus the target name.
        QVERIFY2(temp.startsWith(QLatin1String(".tzn-")) && temp.endsWith("--salida." + format), qPrintable(temp));
        QCOMPARE(QFileInfo(written).absolutePath(), folder);
        if (svg) {
            QCOMPARE(args, (QStringList{src(source), "--export-filename=" + written, "--export-type=" + format}));
        } else {
            // The "file:" prefix stops a name beginning with '-' from being read as an option, and
            // the protocol whitelist restricts ffmpeg to local files.
            QCOMPARE(args, (QStringList{"-nostdin", "-nostats", "-loglevel", "error", "-protocol_whitelist", "file",
                                        "-y", "-i", "file:" + src(source), "file:" + written}));
        }
    }

    void batch()
    {
        const QString folder = m_tree.dir(QStringLiteral("batch"));
        FileConverter converter;
        QStringList events;
        // All three signals append to one list, so their relative order is checked as well as
        // their contents.
        connect(&converter, &FileConverter::conversionFinished, this,
                [&](const QString& path, bool ok) { events << QFileInfo(path).fileName() + (ok ? " ok" : " failed"); });
        connect(&converter, &FileConverter::progress, this,
                [&](int done, int total) { events << QStringLiteral("progress %1/%2").arg(done).arg(total); });
        connect(&converter, &FileConverter::batchFinished, this,
                [&](int ok, int failed) { events << QStringLiteral("done %1 %2").arg(ok).arg(failed); });
        // The second source is missing; the third is an image, which has no
        // HTML writer.
        converter.convertBatch({src("nota.txt"), m_tree.path("falta.txt"), src("foto.png")}, folder,
                               QStringLiteral("html"));
        // Each source gives its finished signal, then progress with done and total; batchFinished
        // comes last with the counts of successes and failures. All are expected before
        // convertBatch returns.
        QCOMPARE(events, (QStringList{"nota.html ok", "progress 1/3", "falta.html failed", "progress 2/3",
                                      "foto.html failed", "progress 3/3", "done 1 2"}));
        QCOMPARE(entries(folder), QStringList{"nota.html"});
        events.clear();
        // An empty batch sends no progress, only batchFinished with two zeros.
        converter.convertBatch({}, folder, QStringLiteral("pdf"));
        QCOMPARE(events, QStringList{"done 0 0"});
    }
};

TZN_TEST_MAIN(TestFileConverter)
#include "tst_fileconverter.moc"
