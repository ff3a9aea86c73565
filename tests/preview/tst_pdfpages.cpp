// PDF pages drawn through Qt Pdf (statuses, counts and sizes checked against
// pdfinfo and qpdf's files) and SVG drawings (natural sizes, asked sizes,
// the pixel budget, compressed drawings).
#include "preview/pdfpages.h"
#include "preview/svgimage.h"

#include "doctools.h"
#include "temptree.h"
#include "testenv.h"

#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>

using namespace DocTools;

namespace {

// Python run with the work directory as argv[1]: one PDF whose three pages are portrait, landscape
// and square, one of two hundred letter pages, and one page of 100 × 14,400 points that is nearly
// all a filled rectangle.
const char* kReportlab = R"PY(
import sys
from reportlab.pdfgen import canvas
w = sys.argv[1]
c = canvas.Canvas(w + '/tres.pdf', pagesize=(595, 842))
for i, size in enumerate([(595, 842), (842, 595), (300, 300)]):
    c.setPageSize(size); c.setFont('Helvetica', 40); c.drawString(40, 60, 'Pagina %d' % (i + 1)); c.showPage()
c.save()
c = canvas.Canvas(w + '/doscientas.pdf', pagesize=(612, 792))
for i in range(200):
    c.drawString(72, 720, str(i)); c.showPage()
c.save()
c = canvas.Canvas(w + '/tira.pdf', pagesize=(100, 14400))
c.rect(10, 10, 80, 14380, fill=1); c.showPage(); c.save()
)PY";

// Page sizes in points as pdfinfo reports them.
QList<QSizeF> pdfinfoSizes(const QString& path)
{
    // Asks for pages 1 to 5 only, the same limit the tests pass as maxPages, so the list is as
    // long as the drawn list.
    const Run r = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                  QStringLiteral("5"), path});
    // MultilineOption lets ^ match at each line of the report, so globalMatch finds one size per
    // page; static so it is compiled once.
    static const QRegularExpression kSize(QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                          QRegularExpression::MultilineOption);
    QList<QSizeF> sizes;
    for (auto it = kSize.globalMatch(QString::fromUtf8(r.out)); it.hasNext();) {
        const auto m = it.next();
        sizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return sizes;
}

int pdfinfoPages(const QString& path)
{
    static const QRegularExpression kPages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    // When no Pages line matches, captured(1) is empty and toInt gives 0.
    return kPages.match(QString::fromUtf8(run(QStringLiteral("pdfinfo"), {path}).out)).captured(1).toInt();
}

QByteArray svg(const QByteArray& attributes)
{
    // The red 50 × 25 rectangle sits at the top left, so the bottom-right pixel stays transparent
    // unless the drawing is no bigger than the rectangle.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes
           + "><rect x=\"0\" y=\"0\" width=\"50\" height=\"25\" fill=\"#ff0000\"/></svg>";
}

} // namespace

class TestPdfPages : public QObject {
    Q_OBJECT
private:
    // Holds every fixture file for the lifetime of the test object.
    TempTree m_tree;

    QString file(const QString& name) const { return m_tree.path(name); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(python(QString::fromUtf8(kReportlab), {m_tree.root()}));
        // An encrypted copy of tres.pdf with a user and an owner password and a 256-bit key.
        QCOMPARE(run(QStringLiteral("qpdf"), {QStringLiteral("--encrypt"), QStringLiteral("usuario"), QStringLiteral("dueno"),
                                              QStringLiteral("256"), QStringLiteral("--"), file(QStringLiteral("tres.pdf")),
                                              file(QStringLiteral("cifrado.pdf"))})
                     .code,
                 0);
        QCOMPARE(run(QStringLiteral("qpdf"), {QStringLiteral("--empty"), file(QStringLiteral("vacio.pdf"))}).code, 0);
        // Only the first 200 bytes of a valid file remain.
        QVERIFY(writeFile(file(QStringLiteral("cortado.pdf")), readFile(file(QStringLiteral("tres.pdf"))).left(200)));
        // Starts with a PDF header but holds no PDF structure.
        QVERIFY(writeFile(file(QStringLiteral("basura.pdf")), QByteArray("%PDF-1.4\nesto no es un PDF\n").repeated(20)));
    }

    void statuses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("maxPages");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<int>("drawn");
        // Every row with a non-zero status expects 0 pages counted and 0 drawn; pages are drawn
        // only for status 0, and at most maxPages of them.
        QTest::newRow("three pages, five asked") << "tres.pdf" << 900 << 5 << 0 << 3 << 3;
        QTest::newRow("two hundred pages give five") << "doscientas.pdf" << 900 << 5 << 0 << 200 << 5;
        QTest::newRow("needs a password") << "cifrado.pdf" << 900 << 5 << 1 << 0 << 0;
        QTest::newRow("no pages") << "vacio.pdf" << 900 << 5 << 4 << 0 << 0;
        QTest::newRow("truncated") << "cortado.pdf" << 900 << 5 << 2 << 0 << 0;
        QTest::newRow("not a PDF") << "basura.pdf" << 900 << 5 << 2 << 0 << 0;
        QTest::newRow("missing file") << "falta.pdf" << 900 << 5 << 2 << 0 << 0;
        QTest::newRow("width 0, file not touched") << "falta.pdf" << 0 << 5 << 2 << 0 << 0;
        QTest::newRow("no pages asked") << "tres.pdf" << 900 << 0 << 2 << 0 << 0;
    }

    void statuses()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, maxPages);
        QFETCH(int, status);
        QFETCH(int, pageCount);
        QFETCH(int, drawn);
        const PdfPages::Result r = PdfPages::render(file(name), width, maxPages);
        QCOMPARE(r.status, status);
        QCOMPARE(r.pageCount, pageCount);
        QCOMPARE(r.pages.size(), drawn);
        // The page count is checked against pdfinfo only where loading succeeded.
        if (status == 0)
            QCOMPARE(pageCount, pdfinfoPages(file(name)));
    }

    void pageSizesFollowPdfinfo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("portrait, landscape and square") << "tres.pdf";
        QTest::newRow("letter") << "doscientas.pdf";
    }

    void pageSizesFollowPdfinfo()
    {
        QFETCH(QString, name);
        const PdfPages::Result r = PdfPages::render(file(name), 900, 5);
        const QList<QSizeF> points = pdfinfoSizes(file(name));
        QCOMPARE(r.pages.size(), points.size());
        for (int i = 0; i < points.size(); ++i) {
            const QImage& page = r.pages.at(i);
            QCOMPARE(page.width(), 900);
            // Height is the width times the page's aspect: A4 595 × 842 gives round(1273.6) =
            // 1274, landscape gives round(635.98) = 636, and letter 612 × 792 gives 1165.
            QCOMPARE(page.height(), int(std::lround(900 * points.at(i).height() / points.at(i).width())));
            QCOMPARE(page.format(), QImage::Format_RGB32);
        }
        if (name == QLatin1String("tres.pdf")) {
            // A4 at 900 pixels; the page drawn on white, its text dark.
            QCOMPARE(r.pages.first().size(), QSize(900, 1274));
            QCOMPARE(r.pages.first().pixel(5, 5), qRgb(255, 255, 255));
            bool dark = false;
            // The text sits 60 points above the bottom edge, about 91 pixels at 900/595 pixels per
            // point, so the row 100 pixels from the bottom crosses its 40-point letters.
            for (int x = 0; x < 900 && !dark; ++x)
                dark = qGray(r.pages.first().pixel(x, 1274 - 100)) < 60;
            QVERIFY(dark);
        }
    }

    void longStripStaysWithinBudget()
    {
        // 100 × 14,400 points would be 900 × 129,600 pixels.
        const PdfPages::Result r = PdfPages::render(file(QStringLiteral("tira.pdf")), 900, 5);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.pages.size(), 1);
        const QSize size = r.pages.first().size();
        // Width times height, taken in 64 bits, must stay within the renderer's pixel budget, so
        // the width is cut below 900.
        QVERIFY(qint64(size.width()) * size.height() <= PdfPages::kMaxPagePixels);
        QVERIFY(size.width() < 900);
        // Shrinking keeps the page's 144:1 aspect within one unit.
        QVERIFY(qAbs(double(size.height()) / size.width() - 144.0) < 1.0);
        QCOMPARE(qGray(r.pages.first().pixel(size.width() / 2, size.height() / 2)), 0); // the filled strip
    }

    void svgSizes_data()
    {
        QTest::addColumn<QByteArray>("drawing");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("cornerAlpha"); // bottom right: transparent unless drawn
        // 100 × 50 at 256 scales by its longer side to 256 × 128; at 64 the natural size is kept,
        // so asking for less does not shrink.
        QTest::newRow("100x50 at 256 grows") << svg("width=\"100\" height=\"50\"") << 256 << QSize(256, 128) << 0;
        QTest::newRow("100x50 at 64 keeps its natural size") << svg("width=\"100\" height=\"50\"") << 64 << QSize(100, 50) << 0;
        // 4,000 × 4,000 is cut to 2,000 × 2,000 even though 256 was asked.
        QTest::newRow("4000x4000 held to the pixel budget") << svg("width=\"4000\" height=\"4000\"") << 256 << QSize(2000, 2000) << 0;
        QTest::newRow("view box only") << svg("viewBox=\"0 0 300 150\"") << 600 << QSize(600, 300) << 0;
        // Without a size or view box the renderer measures the content; an
        // empty drawing then falls back to 512 × 512.
        QTest::newRow("size taken from the content") << svg(QByteArray()) << 256 << QSize(256, 128) << 255;
        const QByteArray empty("<svg xmlns=\"http://www.w3.org/2000/svg\"><g/></svg>");
        QTest::newRow("empty drawing at 256") << empty << 256 << QSize(512, 512) << 0;
        QTest::newRow("empty drawing at 1024") << empty << 1024 << QSize(1024, 1024) << 0;
        // The longer side is the height: 200 becomes 400, so 50 becomes 100.
        QTest::newRow("tall drawing by its longer side") << svg("width=\"50\" height=\"200\"") << 400 << QSize(100, 400) << 0;
    }

    void svgSizes()
    {
        QFETCH(QByteArray, drawing);
        QFETCH(int, asked);
        QFETCH(QSize, size);
        QFETCH(int, cornerAlpha);
        // Writes the row's drawing under one name in the tree and returns its path.
        const QString path = m_tree.file(QStringLiteral("dibujo.svg"), drawing);
        const QImage image = SvgImage::render(path, asked);
        QCOMPARE(image.size(), size);
        // Premultiplied ARGB keeps the transparent background, which the corner-alpha check relies
        // on.
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), cornerAlpha);
    }

    void svgzDrawsLikeSvg()
    {
        const QString plain = m_tree.file(QStringLiteral("plano.svg"), svg("width=\"100\" height=\"50\""));
        const QString packed = m_tree.path(QStringLiteral("plano.svgz"));
        // -k keeps plano.svg and -S z sets the suffix to z, so gzip writes plano.svgz beside it.
        const Run gz = run(QStringLiteral("gzip"), {QStringLiteral("-k"), QStringLiteral("-S"), QStringLiteral("z"), plain});
        QCOMPARE(gz.code, 0);
        QVERIFY(QFileInfo::exists(packed));
        const QImage a = SvgImage::render(plain, 200);
        const QImage b = SvgImage::render(packed, 200);
        QVERIFY(!a.isNull());
        // Equal images show the compressed file is read exactly like the plain one.
        QCOMPARE(a, b);
        QCOMPARE(a.pixel(10, 10), qRgb(255, 0, 0));
    }

    void unreadableDrawingsGiveNull()
    {
        QVERIFY(SvgImage::render(m_tree.file(QStringLiteral("roto.svg"), "<svg><rect"), 100).isNull());
        QVERIFY(SvgImage::render(m_tree.path(QStringLiteral("falta.svg")), 100).isNull());
        const QString fifo = m_tree.path(QStringLiteral("tubo.svg"));
        // A FIFO with no writer stands where a file is expected; both renderers must refuse it,
        // SVG with a null image and PDF with status 2.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(SvgImage::render(fifo, 100).isNull());
        QCOMPARE(PdfPages::render(fifo, 900, 1).status, 2);
    }
};

TZN_TEST_MAIN(TestPdfPages)
#include "tst_pdfpages.moc"
