// The clipboard as a file: the classification of every kind in its test
// order, and each kind written per extension, read back by Qt's image and
// PDF readers; the file is written beside the target and moved into place.
#include "tools/clipboardmanager.h"

#include "base/sizeformat.h"
#include "fs/fileops.h"

#include "temptree.h"
#include "testenv.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <QPdfDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>


namespace {

using Formats = QList<QPair<QString, QByteArray>>;

// A red image whose top-left quarter is green. For the default 40×30, pixel (30, 25) lies in the
// red part, which the image tests check after encoding.
QImage sampleImage(int w = 40, int h = 30)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    QPainter p(&image);
    p.fillRect(0, 0, w / 2, h / 2, QColor(20, 180, 60));
    return image;
}

// Encodes an image as PNG into memory.
QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// kSvgBoxed has a 120×80 size and a 300×200 view box: the PDF page takes the view box, the raster
// takes twice the size. kSvgSized has only the size, and kSvgBare has neither, which gives A4 for
// PDF and 1024×1024 for raster. kRtf is a minimal RTF document.
const QByteArray kSvgBoxed = "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='80' viewBox='0 0 300 200'>"
                             "<rect x='10' y='10' width='100' height='50' fill='#0a0'/></svg>";
const QByteArray kSvgSized = "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='80'>"
                             "<rect x='10' y='10' width='100' height='50' fill='#0a0'/></svg>";
const QByteArray kSvgBare = "<svg xmlns='http://www.w3.org/2000/svg'></svg>";
const QByteArray kRtf = "{\\rtf1\\ansi hola}";

// Puts `formats` (and an image or text, when given) on the clipboard.
void setClipboard(const Formats& formats, const QImage& image = QImage(), const QString& text = QString(),
                  const QList<QUrl>& urls = {})
{
    // Raw formats go in first, then the image, text and URLs. The clipboard takes ownership of the
    // QMimeData passed to setMimeData.
    auto* mime = new QMimeData;
    for (const auto& f : formats)
        mime->setData(f.first, f.second);
    if (!image.isNull())
        mime->setImageData(image);
    // isNull rather than isEmpty, so an empty but non-null string is still put on the clipboard as
    // text.
    if (!text.isNull())
        mime->setText(text);
    if (!urls.isEmpty())
        mime->setUrls(urls);
    QGuiApplication::clipboard()->setMimeData(mime);
}

void setText(const QString& text)
{
    setClipboard({}, QImage(), text);
}

QStringList hiddenLeftovers(const QString& folder)
{
    // Lists hidden entries starting with ".tzn-", the names the manager writes beside the target
    // before moving them into place.
    return QDir(folder).entryList({QStringLiteral(".tzn-*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

QSizeF pdfPageSize(const QString& path, int* pages = nullptr)
{
    QPdfDocument doc;
    // A load failure gives an empty size; `pages` is filled only when given and only on success.
    if (doc.load(path) != QPdfDocument::Error::None)
        return QSizeF();
    if (pages)
        *pages = doc.pageCount();
    return doc.pagePointSize(0);
}

QString pdfText(const QString& path)
{
    QPdfDocument doc;
    if (doc.load(path) != QPdfDocument::Error::None)
        return QString();
    return doc.getAllText(0).text();
}

bool near(const QSizeF& a, const QSizeF& b)
{
    // A tolerance of one point on each side absorbs fractional page sizes: A4 is about 595.3 ×
    // 841.9 points, which matches the 595 × 842 expected in the tests.
    return qAbs(a.width() - b.width()) < 1.0 && qAbs(a.height() - b.height()) < 1.0;
}

} // namespace

class TestClipboardManager : public QObject {
    Q_OBJECT
private:
    // One temporary tree serves every test of the object; paste() gives each call its own
    // subfolder.
    TempTree m_tree;

    // Classifies the current clipboard and writes it into a fresh folder as
    // "salida" with `extension`; the written path or empty.
    QString paste(const QString& extension, QString* folder = nullptr)
    {
        // The static counter keeps running across all tests, so the folders are out1, out2 and so
        // on, and no call sees another's output.
        static int n = 0;
        const QString dir = m_tree.dir(QStringLiteral("out%1").arg(++n));
        if (folder)
            *folder = dir;
        ClipboardManager manager;
        return manager.pasteAsFile(dir, QStringLiteral("salida"), extension);
    }

private Q_SLOTS:
    void classification_data()
    {
        QTest::addColumn<Formats>("formats");
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("urls");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("extensions");

        // The first extension of each list is the one expected as the preferred extension.
        const QStringList svg{"svg", "pdf", "png", "jpg", "webp", "tiff"};
        const QStringList image{"png", "jpg", "webp", "bmp", "tiff", "avif", "ico", "pdf"};
        const QStringList rtf{"rtf", "pdf", "txt", "html", "odt"};
        const QStringList html{"html", "htm", "pdf", "txt", "md"};
        const QStringList tsv{"tsv", "csv", "ods", "xlsx", "pdf", "txt"};
        const QStringList csv{"csv", "tsv", "ods", "xlsx", "pdf", "txt"};
        const QStringList code{"txt", "py", "cpp", "js", "ts", "sh", "php", "rb", "java", "rs", "go", "sql", "md", "pdf"};
        const QStringList text{"txt", "md", "log", "json", "xml", "yaml", "ini", "csv", "pdf"};
        // The expected text is built through SizeFormat::count, so the tests do not depend on how
        // that function groups digits; the 1234-character row exercises it.
        const auto plain = [](const QString& t) {
            return QStringLiteral("Texto plano (%1 caracteres)").arg(SizeFormat::count(t.size()));
        };
        const QImage pic = sampleImage();
        const Formats none;

        // An empty clipboard gives type 0, no description and no extensions.
        QTest::newRow("empty clipboard") << none << QImage() << QString() << false << 0 << "" << QStringList();
        // SVG data wins even when a raster image is also present.
        QTest::newRow("svg+xml before an image") << Formats{{"image/svg+xml", kSvgBoxed}} << pic << QString() << false
                                                 << 4 << "Gráfico vectorial SVG" << svg;
        QTest::newRow("image/svg") << Formats{{"image/svg", kSvgBoxed}} << QImage() << QString() << false << 4
                                   << "Gráfico vectorial SVG" << svg;
        // The image wins over RTF, and its pixel size appears in the description.
        QTest::newRow("image before rtf, size in the text")
            << Formats{{"text/rtf", kRtf}} << pic << QString() << false << 5 << "Imagen raster (40×30 px)" << image;
        // Image data that does not decode is still classed as an image, but without a size.
        QTest::newRow("undecodable image: no size")
            << Formats{{"application/x-qt-image", "nada"}} << QImage() << QString() << false << 5 << "Imagen raster"
            << image;
        QTest::newRow("text/rtf before html") << Formats{{"text/rtf", kRtf}, {"text/html", "<b>x</b>"}} << QImage()
                                              << QString("x") << false << 3 << "Texto enriquecido (RTF)" << rtf;
        QTest::newRow("application/rtf") << Formats{{"application/rtf", kRtf}} << QImage() << QString() << false << 3
                                         << "Texto enriquecido (RTF)" << rtf;
        QTest::newRow("html before text") << Formats{{"text/html", "<p>a\tb</p>"}} << QImage()
                                          << QString("a\tb\nc\td") << false << 2 << "Texto HTML" << html;
        // Blank lines between rows that contain tabs do not break table detection.
        QTest::newRow("tsv across a blank line") << none << QImage() << QString("a\tb\n\n\nc\td\n") << false << 6
                                                 << "Tabla / hoja de cálculo (TSV)" << tsv;
        // A single line with tabs is not a table; a table needs at least two lines with tabs.
        QTest::newRow("one line with tabs is text") << none << QImage() << QString("a\tb\tc") << false << 1
                                                    << plain("a\tb\tc") << text;
        QTest::newRow("tabs in one of two lines is text") << none << QImage() << QString("a\tb\nc d") << false << 1
                                                          << plain("a\tb\nc d") << text;
        // These rows pin the comma rule: 2 commas then 1 is CSV, 3 commas then 1 is not, and a
        // first line without a comma is never CSV.
        QTest::newRow("csv two commas then one") << none << QImage() << QString("a,b,c\nd,e") << false << 6
                                                 << "Tabla / hoja de cálculo (CSV)" << csv;
        QTest::newRow("csv three commas then one is text")
            << none << QImage() << QString("a,b,c,d\ne,f") << false << 1 << plain("a,b,c,d\ne,f") << text;
        QTest::newRow("csv needs a comma in the first line")
            << none << QImage() << QString("ab\nc,d\ne,f") << false << 1 << plain("ab\nc,d\ne,f") << text;
        // When a line has both tabs and commas, tabs decide.
        QTest::newRow("tabs win over commas") << none << QImage() << QString("a,b\tc\nd,e\tf") << false << 6
                                              << "Tabla / hoja de cálculo (TSV)" << tsv;
        // The first line has commas but does not make a table, so the keyword on the next line
        // makes the text code.
        QTest::newRow("not a table, then code keyword")
            << none << QImage() << QString("a,b,c,d\nreturn x;") << false << 7 << "Código fuente" << code;
        QTest::newRow("return with a blank is code") << none << QImage() << QString("x = 1\nreturn x") << false << 7
                                                     << "Código fuente" << code;
        // Keywords are matched case-sensitively: "return" counts but "RETURN" does not, while
        // SQL's "SELECT" counts only in capitals.
        QTest::newRow("RETURN in capitals is text") << none << QImage() << QString("x = 1\nRETURN x") << false << 1
                                                    << plain("x = 1\nRETURN x") << text;
        QTest::newRow("SELECT is code, select is not")
            << none << QImage() << QString("SELECT a FROM t") << false << 7 << "Código fuente" << code;
        QTest::newRow("select in lower case") << none << QImage() << QString("select a from t") << false << 1
                                              << plain("select a from t") << text;
        QTest::newRow("shebang") << none << QImage() << QString("#!/bin/sh\necho") << false << 7 << "Código fuente"
                                 << code;
        // Text next to URLs is classed as text. URLs alone are a file list with no extensions, so
        // a file list cannot be pasted.
        QTest::newRow("text with urls is text") << none << QImage() << QString("/tmp/a") << true << 1
                                                << plain("/tmp/a") << text;
        QTest::newRow("urls alone are a file list") << none << QImage() << QString() << true << 8
                                                    << "Lista de archivos copiados" << QStringList();
        // With only unknown formats, the description names the first format given.
        QTest::newRow("binary names its first format")
            << Formats{{"application/x-foo", "12"}, {"application/x-bar", "34"}} << QImage() << QString() << false
            << 9 << "Datos binarios (application/x-foo)" << QStringList{"bin", "dat"};
        const QString long1234 = QString(1234, QLatin1Char('x'));
        QTest::newRow("1234 code units") << none << QImage() << long1234 << false << 1 << plain(long1234) << text;
    }

    void classification()
    {
        QFETCH(Formats, formats);
        QFETCH(QImage, image);
        QFETCH(QString, text);
        QFETCH(bool, urls);
        QFETCH(int, type);
        QFETCH(QString, description);
        QFETCH(QStringList, extensions);

        // A row with no data clears the clipboard instead of setting empty MIME data.
        if (formats.isEmpty() && image.isNull() && text.isNull() && !urls)
            QGuiApplication::clipboard()->clear();
        else
            setClipboard(formats, image, text, urls ? QList<QUrl>{QUrl::fromLocalFile("/tmp/a")} : QList<QUrl>{});

        const ClipboardInfo info = ClipboardManager::detectInfo(QGuiApplication::clipboard());
        QCOMPARE(int(info.type), type);
        QCOMPARE(info.description, description);
        QCOMPARE(info.extensions, extensions);
        QCOMPARE(info.preferredExtension, extensions.isEmpty() ? QString() : extensions.constFirst());
        // detectInfo accepts a null clipboard and reports no content.
        QCOMPARE(ClipboardManager::detectInfo(nullptr).type, ClipboardContentType::None);
    }

    // The manager follows the regular clipboard, not the selection.
    void followsTheClipboard()
    {
        setText(QStringLiteral("hola"));
        ClipboardManager manager;
        // The spy starts after the text was set, so only the later image change is counted.
        QSignalSpy spy(&manager, &ClipboardManager::clipboardChanged);
        QCOMPARE(manager.contentType(), ClipboardContentType::Text);
        setClipboard({}, sampleImage());
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).value<ClipboardContentType>(), ClipboardContentType::Image);
        QCOMPARE(manager.suggestedExtensions().constFirst(), QStringLiteral("png"));
        // Calling the slot for the selection clipboard emits nothing, so the count stays at 1.
        manager.onClipboardChanged(QClipboard::Selection);
        QCOMPARE(spy.size(), 1);
        // targetPath keeps the extension's case, does not double a trailing slash, and adds no dot
        // when the extension is empty.
        QCOMPARE(ClipboardManager::targetPath("/x", "a", "PNG"), QStringLiteral("/x/a.PNG"));
        QCOMPARE(ClipboardManager::targetPath("/x/", "a", ""), QStringLiteral("/x/a"));
    }

    void images_data()
    {
        QTest::addColumn<QString>("extension");
        // readerFormat is the name QImageReader reports for the written file, so "jpg" and "JPG"
        // both read back as "jpeg".
        QTest::addColumn<QByteArray>("readerFormat");
        QTest::newRow("png") << "png" << QByteArray("png");
        QTest::newRow("jpg") << "jpg" << QByteArray("jpeg");
        QTest::newRow("upper-case extension") << "JPG" << QByteArray("jpeg");
        QTest::newRow("webp") << "webp" << QByteArray("webp");
        QTest::newRow("bmp") << "bmp" << QByteArray("bmp");
        QTest::newRow("tiff") << "tiff" << QByteArray("tiff");
        QTest::newRow("ico") << "ico" << QByteArray("ico");
        QTest::newRow("avif") << "avif" << QByteArray("avif");
        QTest::newRow("no extension is png") << "" << QByteArray("png");
    }

    // Each image comes back with its size; a format without a writer here
    // fails and leaves no file.
    void images()
    {
        QFETCH(QString, extension);
        QFETCH(QByteArray, readerFormat);
        const QImage image = sampleImage();
        setClipboard({}, image);
        QString folder;
        const QString written = paste(extension, &folder);
        // The writer format is the extension in lower case, or png when none is given. When this
        // Qt build has no writer for it, the paste must fail and leave the folder completely
        // empty, hidden files included.
        const QByteArray writerFormat = extension.isEmpty() ? QByteArray("png") : extension.toLower().toLatin1();
        if (!QImageWriter::supportedImageFormats().contains(writerFormat)) {
            QVERIFY(written.isEmpty());
            QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
            return;
        }
        QCOMPARE(written, ClipboardManager::targetPath(folder, "salida", extension));
        QImageReader reader(written);
        QCOMPARE(reader.format(), readerFormat);
        const QImage back = reader.read();
        QCOMPARE(back.size(), image.size());
        const QColor corner = back.pixelColor(30, 25);
        // The tolerance of 12 on red and the limit of 45 on green allow for lossy formats such as
        // JPEG.
        QVERIFY2(qAbs(corner.red() - 200) < 12 && corner.green() < 45, qPrintable(corner.name()));
        QVERIFY(hiddenLeftovers(folder).isEmpty());
    }

    void pdfPages_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSizeF>("page");
        // An image's pixels become points: 40×30 pixels give a 40×30 point page.
        QTest::newRow("image: its pixels as points") << "image" << QSizeF(40, 30);
        QTest::newRow("wide image") << "wide" << QSizeF(500, 300);
        QTest::newRow("svg: the view box") << "boxed" << QSizeF(300, 200);
        QTest::newRow("svg: its size without a view box") << "sized" << QSizeF(120, 80);
        QTest::newRow("svg without size: A4 in points") << "bare" << QSizeF(595, 842);
        QTest::newRow("text on A4") << "text" << QSizeF(595, 842);
        QTest::newRow("html on A4") << "html" << QSizeF(595, 842);
    }

    void pdfPages()
    {
        QFETCH(QString, kind);
        QFETCH(QSizeF, page);
        if (kind == QLatin1String("image"))
            setClipboard({}, sampleImage());
        else if (kind == QLatin1String("wide"))
            setClipboard({}, sampleImage(500, 300));
        else if (kind == QLatin1String("text"))
            setText(QStringLiteral("Informe mensual\nsegunda línea"));
        else if (kind == QLatin1String("html"))
            setClipboard({{"text/html", "<h1>Informe mensual</h1>"}}, QImage(), QStringLiteral("Informe mensual"));
        else
            setClipboard({{"image/svg+xml", kind == QLatin1String("boxed") ? kSvgBoxed
                                                : kind == QLatin1String("sized") ? kSvgSized
                                                                                  : kSvgBare}});
        // Every kind must fit on exactly one page.
        const QString written = paste(QStringLiteral("pdf"));
        QVERIFY(!written.isEmpty());
        int pages = 0;
        const QSizeF size = pdfPageSize(written, &pages);
        QCOMPARE(pages, 1);
        QVERIFY2(near(size, page), qPrintable(QStringLiteral("%1 × %2").arg(size.width()).arg(size.height())));
        // Text and HTML must also be readable as text in the PDF, not only drawn.
        if (kind == QLatin1String("text") || kind == QLatin1String("html"))
            QVERIFY(pdfText(written).contains(QStringLiteral("Informe mensual")));
    }

    void svgRaster_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QSize>("size");
        // The raster is twice the SVG's width and height: 120×80 gives 240×160.
        QTest::newRow("twice the size") << kSvgSized << "png" << QSize(240, 160);
        QTest::newRow("view box does not matter") << kSvgBoxed << "jpg" << QSize(240, 160);
        QTest::newRow("no size: 1024 square") << kSvgBare << "png" << QSize(1024, 1024);
    }

    void svgRaster()
    {
        QFETCH(QByteArray, svg);
        QFETCH(QString, extension);
        QFETCH(QSize, size);
        setClipboard({{"image/svg+xml", svg}});
        const QString written = paste(extension);
        QVERIFY(!written.isEmpty());
        const QImage back(written);
        QCOMPARE(back.size(), size);
        if (extension == QLatin1String("png"))
            QCOMPARE(back.pixelColor(0, 0).alpha(), 0); // transparent where nothing is drawn
    }

    void rawAndText_data()
    {
        QTest::addColumn<Formats>("formats");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("bytes");

        const QString utf = QStringLiteral("año ñandú €\nline 2\n");
        // Text is written as UTF-8 without a byte-order mark, with or without an extension.
        QTest::newRow("text as UTF-8 without BOM") << Formats{} << utf << "txt" << utf.toUtf8();
        QTest::newRow("text without extension") << Formats{} << utf << "" << utf.toUtf8();
        // A TSV table saved as .csv keeps its tabs; the bytes are written as they are, not
        // converted.
        QTest::newRow("tsv saved as csv keeps its tabs")
            << Formats{} << QString("a\tb\nc\td\n") << "csv" << QByteArray("a\tb\nc\td\n");
        QTest::newRow("code as py") << Formats{} << QString("def f():\n    return 1\n") << "py"
                                    << QByteArray("def f():\n    return 1\n");
        // With .htm the HTML source is written as it is; with .txt the tags are stripped; with .md
        // the text is written plainly, with no Markdown conversion.
        QTest::newRow("html source as html") << Formats{{"text/html", "<p>Hola <b>mundo</b></p>"}} << QString("x")
                                             << "htm" << QByteArray("<p>Hola <b>mundo</b></p>");
        QTest::newRow("html as text") << Formats{{"text/html", "<p>Hola <b>mundo</b></p>"}} << QString("x") << "txt"
                                      << QByteArray("Hola mundo");
        QTest::newRow("html as md: no markdown") << Formats{{"text/html", "<h1>Título</h1>"}} << QString("x") << "md"
                                                 << QString("Título").toUtf8();
        QTest::newRow("rtf raw") << Formats{{"text/rtf", kRtf}} << QString() << "rtf" << kRtf;
        QTest::newRow("rtf without extension raw") << Formats{{"application/rtf", kRtf}} << QString() << "" << kRtf;
        QTest::newRow("svg raw") << Formats{{"image/svg+xml", kSvgBoxed}} << QString() << "svg" << kSvgBoxed;
        QTest::newRow("svg without extension raw") << Formats{{"image/svg", kSvgBare}} << QString() << "" << kSvgBare;
        // For binary data the first format with bytes is written; an empty first format is
        // skipped.
        QTest::newRow("binary: first non-empty format")
            << Formats{{"application/x-foo", ""}, {"application/x-bar", QByteArray("\x00\x01\x02", 3)}} << QString()
            << "bin" << QByteArray("\x00\x01\x02", 3);
    }

    void rawAndText()
    {
        QFETCH(Formats, formats);
        QFETCH(QString, text);
        QFETCH(QString, extension);
        QFETCH(QByteArray, bytes);
        setClipboard(formats, QImage(), text);
        QString folder;
        const QString written = paste(extension, &folder);
        // The expected path joins the folder, "/salida" and, when there is an extension, "." plus
        // the extension.
        QCOMPARE(written, folder + (extension.isEmpty() ? QStringLiteral("/salida") : "/salida." + extension));
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        // The written file must be the only entry, so no hidden temporary file is left beside it.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(written).fileName()});
    }

    // What cannot be saved leaves nothing, and an item already there stays.
    void failures_data()
    {
        QTest::addColumn<Formats>("formats");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("urls");
        QTest::addColumn<QString>("extension");
        QTest::newRow("file list") << Formats{} << QString() << true << "txt";
        QTest::newRow("empty clipboard") << Formats{} << QString() << false << "txt";
        QTest::newRow("undecodable image") << Formats{{"application/x-qt-image", "nada"}} << QString() << false
                                           << "png";
        QTest::newRow("invalid svg to pdf") << Formats{{"image/svg+xml", "<svg"}} << QString() << false << "pdf";
        QTest::newRow("invalid svg to png") << Formats{{"image/svg+xml", "<svg"}} << QString() << false << "png";
        QTest::newRow("image in an unknown format") << Formats{} << QString() << false << "zzz";
    }

    void failures()
    {
        QFETCH(Formats, formats);
        QFETCH(QString, text);
        QFETCH(bool, urls);
        QFETCH(QString, extension);
        // This row's image cannot be carried by the data table, which has no image column, so it
        // is picked out by its tag and set here.
        if (QTest::currentDataTag() == QByteArray("image in an unknown format"))
            setClipboard({}, sampleImage());
        else if (formats.isEmpty() && text.isNull() && !urls)
            QGuiApplication::clipboard()->clear();
        else
            setClipboard(formats, QImage(), text, urls ? QList<QUrl>{QUrl::fromLocalFile("/tmp/a")} : QList<QUrl>{});
        // Each row gets its own folder named after its tag, already holding a salida file with the
        // same extension.
        const QString folder = m_tree.dir(QStringLiteral("fail/") + QString::fromLatin1(QTest::currentDataTag()));
        const QString earlier = m_tree.file(QStringLiteral("fail/%1/salida.%2").arg(QTest::currentDataTag(), extension),
                                            "anterior");
        ClipboardManager manager;
        QVERIFY(manager.pasteAsFile(folder, QStringLiteral("salida"), extension).isEmpty());
        // A failed paste must leave the earlier file as the only entry, with its bytes untouched.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(earlier).fileName()});
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("anterior"));
    }

    // Documents are written by the document converter and read back by
    // python-docx's neighbours: odfpy and openpyxl.
    void documentsThroughTheConverter_data()
    {
        QTest::addColumn<Formats>("formats");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("json");
        // The RTF escape \'e9 must come out as "é", and \par must split the text into two
        // paragraphs.
        QTest::newRow("rtf to odt") << Formats{{"text/rtf", "{\\rtf1 hola\\par mundo\\'e9}"}} << QString() << "odt"
                                    << "odt-paragraphs" << R"(["hola","mundoé"])";
        // A quoted field "b,c" stays one cell, and plain text becomes a single cell on a sheet
        // named "Hoja1".
        QTest::newRow("comma table to xlsx") << Formats{} << QString("a,\"b,c\"\nd,e") << "xlsx" << "xlsx-grid"
                                             << R"({"title":"Hoja1","rows":[["a","b,c"],["d","e"]]})";
        QTest::newRow("tab table to ods keeps commas in cells")
            << Formats{} << QString("a, b\tc\nd\te, f\n") << "ods" << "ods-grid"
            << R"({"name":"Hoja1","rows":[["a, b","c"],["d","e, f"]]})";
        QTest::newRow("text to xlsx") << Formats{} << QString("hola") << "xlsx" << "xlsx-grid"
                                      << R"({"title":"Hoja1","rows":[["hola"]]})";
    }

    void documentsThroughTheConverter()
    {
        QFETCH(Formats, formats);
        QFETCH(QString, text);
        QFETCH(QString, extension);
        QFETCH(QString, reader);
        QFETCH(QString, json);
        setClipboard(formats, QImage(), text);
        QString folder;
        const QString written = paste(extension, &folder);
        QVERIFY(!written.isEmpty());
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(written).fileName()});
        // The conversion must also leave no "tzn_" files in the system temporary folder.
        QVERIFY(QDir::temp().entryList({QStringLiteral("tzn_*")}, QDir::Files).isEmpty());
        QProcess python;
        // The helper script lives beside the converter's test data; it gets the reader mode and
        // the written file and prints what it reads as JSON.
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QDir::cleanPath(TestEnv::dataDir() + QStringLiteral("/../../convert/data/docs.py")), reader, written});
        // The reader gets up to 60 seconds; its output is compared after trimming.
        QVERIFY(python.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), json);
    }

    void missingFolder()
    {
        setText(QStringLiteral("hola"));
        ClipboardManager manager;
        const QString folder = m_tree.path(QStringLiteral("no/existe"));
        QVERIFY(manager.pasteAsFile(folder, QStringLiteral("a"), QStringLiteral("txt")).isEmpty());
        // A missing folder is not created: not even its parent "no" may exist after the failed
        // paste.
        QVERIFY(!QFileInfo::exists(m_tree.path(QStringLiteral("no"))));
    }

    // The content is encoded by the long-job runner's thread; an item at the
    // target is still there, whole, while the new file is written, and goes
    // to the trash only once the new file is in place.
    void encodesOffTheGuiThreadAndReplacesLast()
    {
        const QString folder = m_tree.dir(QStringLiteral("replace"));
        const QString target = m_tree.file(QStringLiteral("replace/foto.png"), "anterior");
        QThread* jobThread = nullptr;
        QByteArray seenDuringJob;
        QStringList busyListing;
        // The long-job runner is replaced by one that runs the job on a new thread. Right after
        // the job, still on that thread, it reads the old target and lists the folder, to capture
        // the state before the new file is moved into place.
        FileOps::setLongJobRunner([&](const QString&, const FileOps::LongJob& job) {
            QThread* thread = QThread::create([&] {
                jobThread = QThread::currentThread();
                job(nullptr);
                QFile old(target);
                if (old.open(QIODevice::ReadOnly))
                    seenDuringJob = old.readAll();
                busyListing = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            });
            thread->start();
            // Waits up to 30 seconds for the job thread to finish before deleting it.
            QVERIFY(TestWait::until([&] { return thread->isFinished(); }, 30000));
            delete thread;
        });
        // A 1600×1200 image gives the encoder real work to do on the job thread.
        setClipboard({}, sampleImage(1600, 1200));
        ClipboardManager manager;
        const QString written = manager.pasteAsFile(folder, QStringLiteral("foto"), QStringLiteral("png"));
        // Restores the default runner, so later tests run their jobs normally.
        FileOps::setLongJobRunner(nullptr);

        QCOMPARE(written, target);
        QVERIFY(jobThread && jobThread != QThread::currentThread());
        QCOMPARE(seenDuringJob, QByteArray("anterior"));
        QCOMPARE(busyListing.size(), 2); // the old file and the hidden new one beside it
        QCOMPARE(QImage(target).size(), QSize(1600, 1200));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"foto.png"});
        // The replaced file must be in the home trash folder with its old content, not deleted.
        const QString trashed = QDir::homePath() + QStringLiteral("/.local/share/Trash/files/foto.png");
        QFile old(trashed);
        QVERIFY2(old.open(QIODevice::ReadOnly), qPrintable(trashed));
        QCOMPARE(old.readAll(), QByteArray("anterior"));
    }

    // A write cut short (as on a full disk) fails and leaves the earlier
    // file whole, without a partial file beside it.
    void failedWriteKeepsTheEarlierFile()
    {
        const QString folder = m_tree.dir(QStringLiteral("full"));
        const QString target = m_tree.file(QStringLiteral("full/texto.txt"), "anterior");
        // 100000 characters is far past the 4096-byte limit, so the write is cut short.
        setText(QString(100000, QLatin1Char('x')));
        ClipboardManager manager;

        QString written;
        // The size limit applies only while this call runs.
        TestEnv::withFileSizeLimit(4096, [&] {
            written = manager.pasteAsFile(folder, QStringLiteral("texto"), QStringLiteral("txt"));
        });

        QVERIFY(written.isEmpty());
        // After the failed write only the earlier file remains, with no partial file beside it.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"texto.txt"});
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("anterior"));
    }
};

TZN_TEST_MAIN(TestClipboardManager)
#include "tst_clipboardmanager.moc"
