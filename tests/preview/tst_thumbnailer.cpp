// Thumbnails: the shared cache read and written together with the desktop's
// own thumbnail factory (GnomeDesktop through python3-gi) and read by PIL,
// the cache's rules, what render() draws of real files, and the loader's
// generations and pool (ThumbnailGate holds a pool thread inside a request
// for as long as a test needs), and cache names that hold no file.
#include "convert/tznzipwriter.h"
#include "preview/thumbnailer.h"

#include "doctools.h"
#include "temptree.h"
#include "testenv.h"
#include "thumbnailgate.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace DocTools;

namespace {

// Checks the thumbnail cache against the desktop's own factory and PIL, the cache's folder,
// freshness and size rules, what Thumbnailer::render draws for many kinds of files, and how
// ThumbnailLoader answers, voids and schedules requests. Python scripts build the fixtures and ask
// GnomeDesktop for paths and lookups, so names and metadata are compared with a second,
// independent writer. Every file lives in one TempTree, and m_root is the thumbnail root inside
// the test environment's cache location. Loader tests use ThumbnailGate to pin a pool thread
// inside a request, so cancellation and concurrency are observed at a known moment.
const char* kFixtures = R"PY(
import sys, os, io, zipfile
from PIL import Image
from reportlab.pdfgen import canvas
import docx, openpyxl
from odf.opendocument import OpenDocumentText
from odf.text import P
w = sys.argv[1]
im = Image.new('RGB', (200, 100), (200, 30, 30)); ex = Image.Exif(); ex[0x0112] = 6
im.save(w + '/girada.jpg', exif=ex)
c = canvas.Canvas(w + '/a4.pdf', pagesize=(595, 842)); c.drawString(72, 720, 'Hola'); c.showPage(); c.save()
pdf = open(w + '/a4.pdf', 'rb').read()
open(w + '/basura.PDF', 'wb').write(b'xx' * 100 + pdf)
d = docx.Document(); d.add_paragraph('Documento de prueba'); d.save(w + '/doc.docx')
wb = openpyxl.Workbook(); wb.active['A1'] = 'Hoja'; wb.save(w + '/hoja.xlsx')
o = OpenDocumentText(); o.text.addElement(P(text='Texto ODF')); o.save(w + '/texto.odt')
def pptx(name, cx, cy):
    ns = "xmlns:a='http://schemas.openxmlformats.org/drawingml/2006/main' xmlns:p='http://schemas.openxmlformats.org/presentationml/2006/main'"
    with zipfile.ZipFile(w + '/' + name, 'w') as z:
        z.writestr('ppt/presentation.xml', "<p:presentation %s><p:sldSz cx='%d' cy='%d'/></p:presentation>" % (ns, cx, cy))
        z.writestr('ppt/slides/slide1.xml', '<p:sld %s><p:cSld><p:spTree/></p:cSld></p:sld>' % ns)
pptx('ancha.pptx', 12192000, 6858000); pptx('alta.pptx', 6858000, 12192000)
# A valid one-page PDF with a 120 MiB stream nobody reads, left as a hole.
hole = 120 << 20
out = open(w + '/grande.pdf', 'wb'); offsets = []
def obj(text):
    offsets.append(out.tell()); out.write(text)
out.write(b'%PDF-1.4\n')
obj(b'1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n')
obj(b'2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n')
obj(b'3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Contents 4 0 R >> endobj\n')
body = b'0 0 1 rg 50 50 200 300 re f\n'
obj(b'4 0 obj << /Length %d >> stream\n' % len(body) + body + b'endstream endobj\n')
obj(b'5 0 obj << /Length %d >> stream\n' % hole)
out.seek(hole, 1); out.write(b'\nendstream endobj\n')
xref = out.tell()
out.write(b'xref\n0 6\n0000000000 65535 f \n' + b''.join(b'%010d 00000 n \n' % o for o in offsets))
out.write(b'trailer << /Size 6 /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n' % xref)
out.close()
)PY";

// Called as `path FILE SIZE`, it prints GnomeDesktop's cache path for 128 (normal) or 256 (large).
// `save FILE MTIME` stores a solid 64 × 48 thumbnail through a normal-size factory, which
// factoryThumbnailsAreUsed reads back as green. `lookup FILE MTIME SIZE` prints the factory's
// match, or an empty line when it finds none. Any other size makes the script fail on the
// dictionary lookup.
const char* kFactory = R"PY(
import sys, gi
gi.require_version('GnomeDesktop', '3.0'); gi.require_version('GdkPixbuf', '2.0')
from gi.repository import GnomeDesktop, GLib, GdkPixbuf
sizes = {128: GnomeDesktop.DesktopThumbnailSize.NORMAL, 256: GnomeDesktop.DesktopThumbnailSize.LARGE}
what, path = sys.argv[1], sys.argv[2]
uri = GLib.filename_to_uri(path)
if what == 'path':
    print(GnomeDesktop.desktop_thumbnail_path_for_uri(uri, sizes[int(sys.argv[3])]))
elif what == 'save':
    f = GnomeDesktop.DesktopThumbnailFactory.new(sizes[128])
    p = GdkPixbuf.Pixbuf.new(GdkPixbuf.Colorspace.RGB, False, 8, 64, 48); p.fill(0x00ff00ff)
    f.save_thumbnail(p, uri, int(sys.argv[3]))
elif what == 'lookup':
    f = GnomeDesktop.DesktopThumbnailFactory.new(sizes[int(sys.argv[4])])
    print(f.lookup(uri, int(sys.argv[3])) or '')
)PY";

// Serializes the image into memory through a QBuffer, so fixtures can be written or altered as
// bytes without a temporary file.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A JPEG whose frame header claims `side` × `side` pixels; its data is that
// of a small picture.
QByteArray claimedJpeg(int side)
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::blue);
    QByteArray jpeg = encoded(small, "JPEG");
    // The SOF0 marker starts the baseline frame header: two marker bytes, a two-byte length and
    // one precision byte, then the height at +5 and the width at +7, each big-endian. Only the
    // first such header is patched; the entropy-coded data still describes the 16 × 16 picture.
    const int sof = jpeg.indexOf("\xFF\xC0");
    jpeg[sof + 5] = char(side >> 8);
    jpeg[sof + 6] = char(side & 0xFF);
    jpeg[sof + 7] = char(side >> 8);
    jpeg[sof + 8] = char(side & 0xFF);
    return jpeg;
}

// Whole seconds since the epoch, the unit that the Thumb::MTime key and the factory's lookup
// compare.
qint64 mtimeOf(const QString& path)
{
    return QFileInfo(path).fileTime(QFileDevice::FileModificationTime).toSecsSinceEpoch();
}

// Where Thumbnailer itself would store the thumbnail of path at size; used both to compare with
// the factory's answer and to plant or inspect cache files directly.
QString cachePath(const QString& path, int size)
{
    return Thumbnailer::cacheDir(size) + u'/' + Thumbnailer::cacheFileName(path);
}

// Nice values of this process's threads.
QList<int> threadNiceness()
{
    // Reads /proc/self/task/<tid>/stat for each thread; a thread that ends between listing and
    // opening is skipped.
    QList<int> out;
    for (QDirIterator it(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot); it.hasNext();) {
        QFile stat(it.next() + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // Fields after the command's closing parenthesis; nice is field 19.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        // Skipping ") " puts field 3 at index 0, so field 19 is at index 16; a shorter line
        // contributes nothing.
        if (fields.size() > 16)
            out << fields.at(16).toInt();
    }
    return out;
}

} // namespace

// Fixtures are made by the helpers below inside m_tree, which lives as long as the test object, so
// later slots reuse files that initTestCase or earlier rows wrote.
class TestThumbnailer : public QObject {
    Q_OBJECT
private:
    TempTree m_tree;
    // Set in initTestCase to the thumbnail root under the generic cache location, and checked to
    // lie inside TestEnv::root().
    QString m_root;

    QString file(const QString& name) const { return m_tree.path(name); }

    // Writes data at a name inside the tree, making parent folders first. A failed write aborts
    // the whole run with qFatal instead of failing a single slot.
    QString make(const QString& name, const QByteArray& data)
    {
        const QString path = file(name);
        QDir().mkpath(QFileInfo(path).path());
        if (!writeFile(path, data))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // A solid-colour PNG, 64 × 48 by default; several tests expect it back at exactly this size
    // when asked for 128, because it already fits.
    QString picture(const QString& name, QColor color, QSize size = QSize(64, 48))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        return make(name, encoded(image, "PNG"));
    }

    // Runs kFactory with args and returns its printed line without the trailing newline.
    QString factory(const QStringList& args)
    {
        return pythonOut(QString::fromUtf8(kFactory), args).trimmed();
    }

private Q_SLOTS:
    void initTestCase();
    // --- names and interoperation -------------------------------------
    void namesAsTheDesktopMakesThem_data();
    void namesAsTheDesktopMakesThem();
    void factoryThumbnailsAreUsed();
    void ourThumbnailsAreFoundByTheFactory();
    // --- cache rules ------------------------------------------------------
    void staleThumbnailsAreRefused();
    void cacheFilesGetNoThumbnails();
    void foldersAreClosedToOthers();
    void bucketsAndSizes();
    void nonRegularCacheFilesAreSkipped_data();
    void nonRegularCacheFilesAreSkipped();
    // --- drawing ----------------------------------------------------------
    void render_data();
    void render();
    void exifTurnsThePicture();
    // --- loader -----------------------------------------------------------
    void loaderAnswers();
    void voidedInFlight_data();
    void voidedInFlight();
    void loadersAreIndependent();
    void poolThreads();
};

void TestThumbnailer::initTestCase()
{
    m_root = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/thumbnails");
    QVERIFY(m_root.startsWith(TestEnv::root()));
    QVERIFY(python(QString::fromUtf8(kFixtures), {m_tree.root()}));
    QCOMPARE(run(QStringLiteral("qpdf"), {QStringLiteral("--encrypt"), QStringLiteral("u"), QStringLiteral("o"),
                                          QStringLiteral("256"), QStringLiteral("--"), file(QStringLiteral("a4.pdf")),
                                          file(QStringLiteral("cifrado.pdf"))})
                 .code,
             0);
}

// Names with spaces, non-ASCII letters, brackets and URI-reserved characters (#, ;, =, %, &,
// parentheses, !), which must be escaped exactly as GLib escapes them.
void TestThumbnailer::namesAsTheDesktopMakesThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("spaces") << "con espacios.png";
    QTest::newRow("ñ") << QString::fromUtf8("año ñandú.png");
    QTest::newRow("brackets") << "Foto [1].jpg";
    QTest::newRow("hash") << "n#1;x=y.png";
    QTest::newRow("percent") << "100% real & (sí)!.png";
}

// The spec's cache file name is a hash of the file URI, so any escaping difference gives a
// different name. Both the paths at 128 and 256 and the URI itself must therefore equal what
// GnomeDesktop and GLib compute.
void TestThumbnailer::namesAsTheDesktopMakesThem()
{
    QFETCH(QString, name);
    const QString path = picture(QStringLiteral("nombres/") + name, Qt::red);
    for (int size : {128, 256})
        QCOMPARE(cachePath(path, size), factory({QStringLiteral("path"), path, QString::number(size)}));
    QCOMPARE(QString::fromLatin1(Thumbnailer::fileUri(path)),
             pythonOut(QStringLiteral("import sys\nfrom gi.repository import GLib\nprint(GLib.filename_to_uri(sys.argv[1]))"),
                       {path})
                 .trimmed());
}

// GnomeDesktop stores a green 64 × 48 thumbnail with the picture's real mtime. get must return
// that image untouched rather than draw the red source, so green at (5, 5) proves that the cache
// entry was read.
void TestThumbnailer::factoryThumbnailsAreUsed()
{
    const QString path = picture(QStringLiteral("ajena [x].png"), Qt::red);
    factory({QStringLiteral("save"), path, QString::number(mtimeOf(path))});
    const QImage image = Thumbnailer::get(path, 128);
    QCOMPARE(image.size(), QSize(64, 48));
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::green));
}

void TestThumbnailer::ourThumbnailsAreFoundByTheFactory()
{
    // A 300 × 200 source scales into the large bucket as 256 × 170 (200 × 256 / 300 = 170.67, kept
    // as 170). The factory's lookup with the same mtime at 256 must name our file, which shows our
    // metadata passes its checks.
    const QString path = picture(QStringLiteral("propia [y];#.png"), Qt::blue, QSize(300, 200));
    QVERIFY(!Thumbnailer::get(path, 256).isNull());
    QCOMPARE(factory({QStringLiteral("lookup"), path, QString::number(mtimeOf(path)), QStringLiteral("256")}),
             cachePath(path, 256));
    // PIL reads the five keys in the order written.
    const QString keys = pythonOut(QStringLiteral("import sys\nfrom PIL import Image\n"
                                                  "for k, v in Image.open(sys.argv[1]).text.items(): print(k, v)"),
                                   {cachePath(path, 256)});
    // Fixes the keys' order and values: the URI, the mtime in seconds, the source size in bytes,
    // the MIME type and the Software key.
    QCOMPARE(keys, QStringLiteral("Thumb::URI %1\nThumb::MTime %2\nThumb::Size %3\nThumb::Mimetype image/png\n"
                                  "Software Ombrelune Tessarine\n")
                       .arg(QString::fromLatin1(Thumbnailer::fileUri(path)), QString::number(mtimeOf(path)),
                            QString::number(QFileInfo(path).size())));
    QCOMPARE(QImage(cachePath(path, 256)).size(), QSize(256, 170));
}

// A thumbnail counts only while its recorded mtime matches the file. Moving the mtime back 1000
// seconds voids it, get draws and stores it again, and a source that does not exist has no cache
// answer.
void TestThumbnailer::staleThumbnailsAreRefused()
{
    const QString path = picture(QStringLiteral("cambia.png"), Qt::red);
    QVERIFY(!Thumbnailer::get(path, 128).isNull());
    QVERIFY(!Thumbnailer::fromCache(path, 128).isNull());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-1000), QFileDevice::FileModificationTime));
    f.close();
    QVERIFY(Thumbnailer::fromCache(path, 128).isNull());
    // Drawn and stored again, then valid.
    QVERIFY(!Thumbnailer::get(path, 128).isNull());
    QVERIFY(!Thumbnailer::fromCache(path, 128).isNull());
    QVERIFY(Thumbnailer::fromCache(file(QStringLiteral("no existe.png")), 128).isNull());
}

// A picture inside the thumbnail root itself is still drawn by get, but nothing is stored for it
// and toCache refuses it. toCache also refuses a null image.
void TestThumbnailer::cacheFilesGetNoThumbnails()
{
    const QString inside = m_root + QStringLiteral("/normal/de otro.png");
    QDir().mkpath(QFileInfo(inside).path());
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(inside));
    QVERIFY(!Thumbnailer::get(inside, 128).isNull());
    QVERIFY(!QFile::exists(cachePath(inside, 128)));
    QVERIFY(!Thumbnailer::toCache(inside, image, 128));
    QVERIFY(!Thumbnailer::toCache(file(QStringLiteral("x.png")), QImage(), 128));
}

void TestThumbnailer::foldersAreClosedToOthers()
{
    QDir().mkpath(m_root + QStringLiteral("/large"));
    // Qt's flags 0x7755 give group and others read and enter rights on the root and the large
    // folder. Storing a thumbnail must tighten both folders back to 0700 and leave the file with
    // no group or other bits.
    QFile::setPermissions(m_root, QFileDevice::Permissions(0x7755));
    QFile::setPermissions(m_root + QStringLiteral("/large"), QFileDevice::Permissions(0x7755));
    const QString path = picture(QStringLiteral("permisos.png"), Qt::red);
    QVERIFY(Thumbnailer::toCache(path, QImage(path), 256));
    for (const QString& dir : {m_root, m_root + QStringLiteral("/large")}) {
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(dir).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0700);
    }
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(cachePath(path, 256)).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0077), 0);
}

void TestThumbnailer::bucketsAndSizes()
{
    // The requested sizes here map 40 to normal, 129 to large, 512 to x-large and 2000 to
    // xx-large.
    QCOMPARE(Thumbnailer::cacheDir(40), m_root + QStringLiteral("/normal"));
    QCOMPARE(Thumbnailer::cacheDir(129), m_root + QStringLiteral("/large"));
    QCOMPARE(Thumbnailer::cacheDir(512), m_root + QStringLiteral("/x-large"));
    QCOMPARE(Thumbnailer::cacheDir(2000), m_root + QStringLiteral("/xx-large"));

    // A 256 × 192 thumbnail in "large" answers 128 as 128 × 96.
    const QString a = picture(QStringLiteral("grande.png"), Qt::red, QSize(800, 600));
    QVERIFY(Thumbnailer::toCache(a, QImage(a).scaled(256, 192), 256));
    QCOMPARE(Thumbnailer::fromCache(a, 128).size(), QSize(128, 96));
    // Size 600 looks only in "xx-large".
    QVERIFY(Thumbnailer::toCache(a, QImage(a).scaled(512, 384), 512));
    QVERIFY(Thumbnailer::fromCache(a, 600).isNull());
    QVERIFY(Thumbnailer::toCache(a, QImage(a), 1024));
    // The 800 × 600 source stored at 1024 lands in xx-large and fits 600 as 600 × 450. A request
    // for 2000 gets 800 × 600, so a lookup scales down but never past the stored image.
    QCOMPARE(Thumbnailer::fromCache(a, 600).size(), QSize(600, 450));
    QCOMPARE(Thumbnailer::fromCache(a, 2000).size(), QSize(800, 600));

    // Size 40 is drawn and stored at 128.
    const QString b = picture(QStringLiteral("cuarenta.png"), Qt::blue, QSize(400, 300));
    // The 400 × 300 source fits 40 as 40 × 30 for the caller, while the stored copy at 128 keeps
    // 4:3 as 128 × 96.
    QCOMPARE(Thumbnailer::get(b, 40).size(), QSize(40, 30));
    QCOMPARE(QImage(cachePath(b, 128)).size(), QSize(128, 96));
}

void TestThumbnailer::nonRegularCacheFilesAreSkipped_data()
{
    // Four things that block or mislead a plain open, each placed at the cache name itself: a
    // FIFO, symlinks to a FIFO and to /dev/zero, and a folder.
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link to fifo";
    QTest::newRow("link to a device") << "link to device";
    QTest::newRow("folder") << "folder";
}

// Something other than a file at a thumbnail's cache name is passed over
// at once: the lookup finds nothing and the drawing goes on.
void TestThumbnailer::nonRegularCacheFilesAreSkipped()
{
    QFETCH(QString, kind);
    const QString path = picture(QStringLiteral("raros/%1.png").arg(QTest::currentDataTag()), Qt::green);
    const QString cached = cachePath(path, 128);
    // The bucket folder is made first because mkfifo, link and mkdir all need it to exist.
    QVERIFY(QDir().mkpath(QFileInfo(cached).path()));
    // The FIFO a link points to lives in the tree, outside the cache.
    const QString fifo = file(QStringLiteral("raros/%1.fifo").arg(QTest::currentDataTag()));
    const QByteArray cachedName = QFile::encodeName(cached);
    if (kind == u"fifo") {
        QCOMPARE(::mkfifo(cachedName.constData(), 0600), 0);
    } else if (kind == u"link to fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, cached));
    } else if (kind == u"link to device") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), cached));
    } else {
        QVERIFY(QDir().mkdir(cached));
    }

    // Both calls run on a separate thread, so a blocked open cannot hang the test thread. found
    // and got are written there and read only after join.
    std::atomic<bool> done{false};
    QImage found;
    QImage got;
    std::thread lookup([&] {
        found = Thumbnailer::fromCache(path, 128);
        got = Thumbnailer::get(path, 128);
        done = true;
    });
    // Waits up to 60 seconds; ended records whether the lookups finished on their own, before any
    // unblocking below.
    const bool ended = TestWait::until([&] { return done.load(); }, 60000);
    // Lets a reader stuck on the FIFO go (each lookup opens it again), so
    // that the thread ends and the test can report the failure.
    while (!done) {
        for (const QString& f : {cached, fifo}) {
            // Opening the write end with O_NONBLOCK succeeds only while a reader is waiting in
            // open, and that releases the reader. With no reader the open fails and nothing is
            // left open.
            const int fd = ::open(QFile::encodeName(f).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        QTest::qWait(20);
    }
    lookup.join();
    QVERIFY2(ended, "the cache lookup waited on something that is not a file");
    QVERIFY(found.isNull());
    // The lookup found nothing, and get drew the 64 × 48 picture anew, unchanged because it fits
    // in 128.
    QCOMPARE(got.size(), QSize(64, 48));
}

void TestThumbnailer::render_data()
{
    // Each row gives a file, the requested size and the expected size, which keeps the source's
    // aspect. For example, A4 (595 × 842) at 256 gives 595 × 256 / 842 = 180.9, so 181 × 256, and
    // at 128 it gives 90 × 128.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("expected"); // invalid: a null image
    QTest::newRow("PNG bytes under .svg") << "png.svg" << 128 << QSize();
    QTest::newRow("SVG") << "dibujo.svg" << 128 << QSize(128, 64);
    QTest::newRow("20000 x 20000 JPEG") << "enorme.jpg" << 128 << QSize();
    QTest::newRow("10000 x 10000 JPEG decoded small") << "diezmil.jpg" << 128 << QSize(128, 128);
    QTest::newRow("120 MiB PNG") << "pesada.png" << 128 << QSize();
    QTest::newRow("120 MiB PDF") << "grande.pdf" << 128 << QSize(95, 128);
    QTest::newRow("A4 PDF at 256") << "a4.pdf" << 256 << QSize(181, 256);
    QTest::newRow("PDF by its suffix in capitals") << "basura.PDF" << 128 << QSize(90, 128);
    QTest::newRow("password PDF") << "cifrado.pdf" << 128 << QSize();
    QTest::newRow("EXIF orientation") << "girada.jpg" << 128 << QSize(64, 128);
    QTest::newRow("16:9 ODP") << "ancha.odp" << 256 << QSize(256, 144);
    QTest::newRow("16:9 PPTX") << "ancha.pptx" << 256 << QSize(256, 144);
    QTest::newRow("9:16 PPTX") << "alta.pptx" << 256 << QSize(144, 256);
    QTest::newRow("DOCX page") << "doc.docx" << 256 << QSize(181, 256);
    QTest::newRow("ODT page") << "texto.odt" << 256 << QSize(181, 256);
    QTest::newRow("XLSX page") << "hoja.xlsx" << 256 << QSize(181, 256);
    QTest::newRow("text page") << "nota.txt" << 128 << QSize(90, 128);
    QTest::newRow("white space only") << "blanco.txt" << 128 << QSize();
    QTest::newRow("csv by suffix") << "datos.csv" << 128 << QSize(90, 128);
    QTest::newRow("HTML naming /dev/zero and a FIFO") << "pagina.html" << 128 << QSize(90, 128);
    QTest::newRow("unknown kind") << "datos.bin" << 128 << QSize();
    QTest::newRow("empty file") << "vacio.png" << 128 << QSize();
    QTest::newRow("FIFO") << "tubo.png" << 128 << QSize();
    QTest::newRow("missing") << "falta.png" << 128 << QSize();
}

void TestThumbnailer::render()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QSize, expected);
    const QString path = file(name);
    // Fixtures are made on first use and then kept, and the files from initTestCase already exist.
    // falta.png is the one name left absent on purpose.
    if (!QFileInfo::exists(path) && name != u"falta.png") {
        if (name == u"png.svg") {
            picture(name, Qt::red);
        } else if (name == u"dibujo.svg") {
            make(name, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\"><rect width=\"100\" "
                       "height=\"50\" fill=\"#f00\"/></svg>");
        } else if (name == u"enorme.jpg") {
            // A header claiming 20000 × 20000 must yield a null image, while the 10000 × 10000
            // claim must still come out as 128 × 128.
            make(name, claimedJpeg(20000));
        } else if (name == u"diezmil.jpg") {
            make(name, claimedJpeg(10000));
        } else if (name == u"pesada.png") {
            // A real picture followed by a private chunk of 120 MiB, left
            // as a hole in the file.
            QImage small(8, 8, QImage::Format_RGB32);
            small.fill(Qt::red);
            QByteArray png = encoded(small, "PNG");
            png.chop(12); // IEND
            QFile f(make(name, png));
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Growing the file appends 120 MiB of zero bytes after the picture's last chunk; the
            // row expects a null image.
            QVERIFY(f.resize(f.size() + (qint64(120) << 20)));
        } else if (name == u"ancha.odp") {
            // A presentation whose page layout is 28 cm × 15.75 cm, which is 16:9, so at 256 the
            // row expects 256 × 144.
            QVERIFY(TznZipWriter::write(
                path, {{QStringLiteral("content.xml"),
                        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                        "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
                        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                        "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\">"
                        "<office:automatic-styles><style:page-layout style:name=\"PM\"><style:page-layout-properties "
                        "fo:page-width=\"28cm\" fo:page-height=\"15.75cm\"/></style:page-layout></office:automatic-styles>"
                        "<office:master-styles><style:master-page style:name=\"M\" style:page-layout-name=\"PM\"/>"
                        "</office:master-styles><office:body><office:presentation><draw:page "
                        "draw:master-page-name=\"M\"/></office:presentation></office:body></office:document-content>"}}));
        } else if (name == u"nota.txt") {
            // 5000 copies of one line, far more text than a single page shows.
            make(name, QByteArray("Una línea de texto.\n").repeated(5000));
        } else if (name == u"blanco.txt") {
            make(name, " \n\t \n");
        } else if (name == u"datos.csv") {
            // The explicit length of 10 keeps the embedded NUL, and the .csv row still expects a
            // drawn 90 × 128 page.
            make(name, QByteArray("a,b\0c\n1,2\n", 10));
        } else if (name == u"pagina.html") {
            // The page points images at /dev/zero and at the FIFO by absolute and relative name,
            // plus a table background at /dev/zero. The row expects a normal 90 × 128 page, so
            // none of these may stall the drawing.
            const QString fifo = file(QStringLiteral("tubo.fifo"));
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            make(name, QStringLiteral("<html><body><p>Hola</p><img src=\"/dev/zero\"><img src=\"%1\">"
                                      "<img src=\"tubo.fifo\"><table background=\"/dev/zero\"><tr><td>x</td></tr>"
                                      "</table></body></html>")
                           .arg(fifo)
                           .toUtf8());
        } else if (name == u"datos.bin") {
            make(name, QByteArray("\x00\x01\x02\xfe", 4).repeated(64));
        } else if (name == u"vacio.png") {
            make(name, QByteArray());
        } else if (name == u"tubo.png") {
            // A FIFO under a .png name; render must come back with a null image instead of waiting
            // for a writer.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
    }
    const QImage image = Thumbnailer::render(path, size);
    if (!expected.isValid()) {
        QVERIFY(image.isNull());
        return;
    }
    QCOMPARE(image.size(), expected);
    // When TZN_GRAB_DIR is set, each drawn thumbnail is saved there as thumb-<name>.png so it can
    // be looked at.
    const QString out = qEnvironmentVariable("TZN_GRAB_DIR");
    if (!out.isEmpty())
        QVERIFY(image.save(out + QStringLiteral("/thumb-%1.png").arg(name)));
}

void TestThumbnailer::exifTurnsThePicture()
{
    // The red 200 × 100 picture stands upright after its orientation.
    const QImage image = Thumbnailer::render(file(QStringLiteral("girada.jpg")), 256);
    QCOMPARE(image.size(), QSize(100, 200));
    // A red channel above 150 leaves room for JPEG's colour loss at the centre pixel.
    QVERIFY(image.pixelColor(50, 100).red() > 150);
}

// The broken PNG is requested first, yet the first ready signal must be a's, carrying the path and
// a 64 × 48 image. So the failed drawing emits no ready ahead of it.
void TestThumbnailer::loaderAnswers()
{
    const QString a = picture(QStringLiteral("cola/a.png"), Qt::red);
    const QString broken = make(QStringLiteral("cola/roto.png"), "\x89PNG roto");
    ThumbnailLoader loader;
    QSignalSpy ready(&loader, &ThumbnailLoader::ready);
    loader.request(broken, 128);
    loader.request(a, 128);
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 60000);
    QCOMPARE(ready.first().at(0).toString(), a);
    QCOMPARE(ready.first().at(1).value<QImage>().size(), QSize(64, 48));
}

void TestThumbnailer::voidedInFlight_data()
{
    // Covers both ways of voiding a request: cancelAll on a live loader, and deleting the loader.
    QTest::addColumn<bool>("deleteLoader");
    QTest::newRow("cancelAll while drawing") << false;
    QTest::newRow("loader deleted while drawing") << true;
}

// A request voided while its drawing runs emits nothing (and nothing
// crashes), yet the drawing reaches the cache.
void TestThumbnailer::voidedInFlight()
{
    QFETCH(bool, deleteLoader);
    const QString path = picture(QStringLiteral("cola/%1.png").arg(QTest::currentDataTag()), Qt::blue);
    // The gate holds the pool thread inside the drawing of path until release().
    ThumbnailGate gate(path);
    QVERIFY(gate.ok());
    auto* loader = new ThumbnailLoader;
    int emitted = 0;
    // Counts ready signals. With this as the context object, Qt drops the connection when the
    // loader is deleted.
    connect(loader, &ThumbnailLoader::ready, this, [&] { ++emitted; });
    loader->request(path, 128);
    // Voiding only after entered() makes sure the request is already being drawn, not still
    // queued.
    QTRY_VERIFY_WITH_TIMEOUT(gate.entered(), 60000);
    if (deleteLoader) {
        delete loader;
        loader = nullptr;
    } else {
        loader->cancelAll();
    }
    gate.release();
    // Waits for the gate to report the cache entry replaced before the second loader asks, so its
    // answer can come from the voided drawing's output.
    QTRY_VERIFY_WITH_TIMEOUT(gate.replaced(), 60000);
    // Another loader is answered from the cache the voided drawing filled.
    ThumbnailLoader other;
    QSignalSpy otherReady(&other, &ThumbnailLoader::ready);
    other.request(path, 128);
    QTRY_COMPARE_WITH_TIMEOUT(otherReady.count(), 1, 60000);
    // Delivers any ready signal still queued before emitted is checked.
    QCoreApplication::processEvents();
    QCOMPARE(emitted, 0);
    // In the deleting row loader is already nullptr, and deleting it does nothing.
    delete loader;
}

void TestThumbnailer::loadersAreIndependent()
{
    // Two loaders ask for the same path; cancelling the first must not void the second's request,
    // and the first must emit nothing.
    const QString path = picture(QStringLiteral("cola/d.png"), Qt::cyan);
    ThumbnailLoader first;
    ThumbnailLoader second;
    QSignalSpy firstReady(&first, &ThumbnailLoader::ready);
    QSignalSpy secondReady(&second, &ThumbnailLoader::ready);
    first.request(path, 128);
    second.request(path, 128);
    first.cancelAll();
    QTRY_COMPARE_WITH_TIMEOUT(secondReady.count(), 1, 60000);
    QCOMPARE(secondReady.first().at(0).toString(), path);
    // Flushes queued signals, so a late ready to first would be counted.
    QCoreApplication::processEvents();
    QCOMPARE(firstReady.count(), 0);
}

// One pool thread below 8 ideal threads, two from 8 up; they run at a
// lowered priority.
void TestThumbnailer::poolThreads()
{
    const QString a = picture(QStringLiteral("cola/e.png"), Qt::red);
    const QString b = picture(QStringLiteral("cola/f.png"), Qt::blue);
    // Each gate holds one drawing in the pool. While a's is held, some thread of the process must
    // run at nice 10.
    ThumbnailGate gateA(a);
    ThumbnailGate gateB(b);
    ThumbnailLoader loader;
    QSignalSpy ready(&loader, &ThumbnailLoader::ready);
    loader.request(a, 128);
    loader.request(b, 128);
    QTRY_VERIFY_WITH_TIMEOUT(gateA.entered(), 60000);
    QVERIFY(threadNiceness().contains(10));
    // With eight or more ideal threads, b's drawing starts while a's is held; with fewer, b must
    // not start until a is released.
    if (QThread::idealThreadCount() >= 8) {
        QTRY_VERIFY_WITH_TIMEOUT(gateB.entered(), 60000);
    } else {
        QVERIFY(!gateB.entered());
        gateA.release();
        QTRY_VERIFY_WITH_TIMEOUT(gateB.entered(), 60000);
    }
    gateA.release();
    gateB.release();
    // Once both gates are released, both drawings finish and give two ready signals.
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, 60000);
}

// The moc include is needed because the Q_OBJECT class is declared in this source file.
TZN_TEST_MAIN(TestThumbnailer)
#include "tst_thumbnailer.moc"
