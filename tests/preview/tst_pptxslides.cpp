// Slides drawn from PPTX packages: pixel probes on slides LibreOffice wrote
// (background colours on each side of the text-colour threshold, pictures,
// background pictures), the package lookups, and the slide-XML rules that
// decide what is drawn.
#include "preview/pptxslides.h"
#include "preview/tznzipreader.h"

#include "doctools.h"
#include "temptree.h"
#include "testenv.h"

#include <QPixmap>
#include <QTest>

using namespace DocTools;

namespace {

// Writes pres.fodp (four slides: grey 127 with white text, grey 128, a blue
// picture, a green background picture) and two hand-made packages for the
// lookups, all into argv[1].
const char* kFixtures = R"PY(
import sys, os, zlib, struct, base64, zipfile
w = sys.argv[1]
def png(width, height, rgb):
    raw = b''.join(b'\x00' + bytes(rgb) * width for _ in range(height))
    def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))
blue = base64.b64encode(png(40, 20, (0, 0, 255))).decode()
green = base64.b64encode(png(16, 12, (0, 160, 0))).decode()
def page(name, style, body=''):
    s = ' draw:style-name="%s"' % style if style else ''
    return '<draw:page draw:name="%s"%s draw:master-page-name="Default">%s</draw:page>' % (name, s, body)
text = ('<draw:frame draw:style-name="gr1" svg:x="2cm" svg:y="2cm" svg:width="24cm" svg:height="10cm"><draw:text-box>'
        '<text:p text:style-name="P1">%s</text:p></draw:text-box></draw:frame>')
pages = (page('uno', 'dp1', text % 'Texto claro sobre gris') + page('dos', 'dp2', text % 'Texto oscuro sobre gris')
    + page('tres', '', '<draw:frame svg:x="14cm" svg:y="10.5cm" svg:width="7cm" svg:height="3.5cm"><draw:image>'
           '<office:binary-data>%s</office:binary-data></draw:image></draw:frame>' % blue)
    + page('cuatro', 'dp3'))
open(os.path.join(w, 'pres.fodp'), 'w').write('''<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.presentation">
<office:styles><draw:fill-image draw:name="Fondo"><office:binary-data>%s</office:binary-data></draw:fill-image></office:styles>
<office:automatic-styles>
<style:page-layout style:name="PM1"><style:page-layout-properties fo:page-width="28cm" fo:page-height="21cm"/></style:page-layout>
<style:style style:name="dp1" style:family="drawing-page"><style:drawing-page-properties draw:fill="solid" draw:fill-color="#7f7f7f" draw:background-size="full"/></style:style>
<style:style style:name="dp2" style:family="drawing-page"><style:drawing-page-properties draw:fill="solid" draw:fill-color="#808080" draw:background-size="full"/></style:style>
<style:style style:name="dp3" style:family="drawing-page"><style:drawing-page-properties draw:fill="bitmap" draw:fill-image-name="Fondo" style:repeat="stretch" draw:background-size="full"/></style:style>
<style:style style:name="gr1" style:family="graphic"><style:graphic-properties draw:stroke="none" draw:fill="none"/></style:style>
<style:style style:name="P1" style:family="paragraph"><style:text-properties fo:font-size="40pt"/></style:style>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Default" style:page-layout-name="PM1"/></office:master-styles>
<office:body><office:presentation>%s</office:presentation></office:body></office:document>''' % (green, pages))

rel = '<Relationship Id="%s" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/%s" Target="%s"/>'
rels = ('<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        + rel % ('rId1', 'image', '../media/image1.png') + rel % ('rId2', 'image', 'media\\image2.png')
        + rel % ('rId3', 'image', '/ppt/media/image1.png') + rel % ('rId4', 'image', '../../ppt/media/image1.png')
        + rel % ('rId5', 'slideLayout', '../media/image1.png') + rel % ('rId6', 'image', '../media/roto.png')
        + '</Relationships>')
with zipfile.ZipFile(os.path.join(w, 'rels.pptx'), 'w') as z:
    z.writestr('ppt/presentation.xml', '<p:presentation xmlns:p="p"><p:sldSz cx="0" cy="100"/><p:sldSz cx="abc" cy="5"/>'
               '<p:sldSz cx="200" cy="100"/><p:sldSz cx="300" cy="300"/></p:presentation>')
    z.writestr('ppt/slides/_rels/slide7.xml.rels', rels)
    z.writestr('ppt/media/image1.png', png(3, 2, (1, 2, 3)))
    z.writestr('ppt/slides/media/image2.png', png(5, 4, (4, 5, 6)))
    z.writestr('ppt/media/roto.png', b'no es una imagen')
with zipfile.ZipFile(os.path.join(w, 'nosize.pptx'), 'w') as z:
    z.writestr('ppt/presentation.xml', '<p:presentation xmlns:p="p"><p:sldSz cx="0" cy="7"/></p:presentation>')
)PY";

// Namespace declarations for the a, p and r prefixes used by the slides built below.
const char* kNs = R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
                  R"(xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main" )"
                  R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";

QByteArray slide(const QByteArray& bg, const QByteArray& tree)
{
    // The background element goes inside cSld ahead of spTree.
    return "<p:sld " + QByteArray(kNs) + "><p:cSld>" + bg + "<p:spTree>" + tree + "</p:spTree></p:cSld></p:sld>";
}

// By default the shape spans 9,144,000 × 6,858,000 EMU, the same slide size slideXml renders at,
// so it covers the whole slide.
QByteArray textShape(const QByteArray& paras, const char* ext = "<a:off x=\"0\" y=\"0\"/><a:ext cx=\"9144000\" cy=\"6858000\"/>")
{
    return "<p:sp><p:spPr><a:xfrm>" + QByteArray(ext) + "</a:xfrm></p:spPr><p:txBody>" + paras + "</p:txBody></p:sp>";
}

// In DrawingML, sz is in hundredths of a point, so 2400 is 24-point text.
QByteArray run(const QByteArray& text) { return "<a:r><a:rPr sz=\"2400\"/><a:t>" + text + "</a:t></a:r>"; }

// Pixels whose grey level is at most `dark` or at least `light`.
int countPixels(const QImage& image, int dark, int light)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(image.pixel(x, y));
            // Passing -1 as dark counts only light pixels; passing 256 as light counts only dark
            // ones.
            n += (g <= dark || g >= light) ? 1 : 0;
        }
    return n;
}

// Horizontal bands of rows holding any pixel unlike the background.
int inkBands(const QImage& image)
{
    // The bottom-right pixel is taken as the background, so the count assumes nothing is drawn in
    // that corner.
    const QRgb bg = image.pixel(image.width() - 1, image.height() - 1);
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = image.pixel(x, y) != bg;
        // A band is counted only where ink starts after a row without it; three text lines with
        // background rows between them give 3.
        bands += (ink && !inBand) ? 1 : 0;
        inBand = ink;
    }
    return bands;
}

} // namespace

class TestPptxSlides : public QObject {
    Q_OBJECT
private:
    TempTree m_tree;

    QString file(const QString& name) const { return m_tree.path(name); }

    QImage drawSlide(int number)
    {
        // The package is opened again for each slide drawn.
        const TznZipReader zip(file(QStringLiteral("pres.pptx")));
        const auto [cx, cy] = PptxSlides::slideSizeEmu(zip);
        // The height follows the slide's aspect at 900 pixels wide, so a 28 × 21 cm slide gives
        // 675; std::max keeps it at least 1.
        const int height = std::max(1, int(900.0 * double(cy) / double(cx)));
        return PptxSlides::renderSlideImage(zip.fileData(QStringLiteral("ppt/slides/slide%1.xml").arg(number)),
                                            PptxSlides::slideImages(zip, number), 900, height, cx, cy);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(python(QString::fromUtf8(kFixtures), {m_tree.root()}));
        // LibreOffice converts pres.fodp to pres.pptx in the tree's root; an empty error string
        // means success.
        const QString error = soffice({file(QStringLiteral("pres.fodp"))}, QStringLiteral("pptx"), m_tree.root());
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void slideSize()
    {
        // The reference reads the first sldSz whose attributes are all digits and prints "cx cy"
        // and a newline, the form built on the next line but one.
        const QString expected = pythonOut(QStringLiteral(
            "import sys, zipfile, re\n"
            "x = zipfile.ZipFile(sys.argv[1]).read('ppt/presentation.xml').decode()\n"
            "print(*re.search(r'<p:sldSz cx=\"(\\d+)\" cy=\"(\\d+)\"', x).groups())\n"), {file(QStringLiteral("pres.pptx"))});
        const auto [cx, cy] = PptxSlides::slideSizeEmu(TznZipReader(file(QStringLiteral("pres.pptx"))));
        QCOMPARE(QStringLiteral("%1 %2\n").arg(cx).arg(cy), expected);
        // Elements whose values are not positive numbers are passed over.
        QCOMPARE(PptxSlides::slideSizeEmu(TznZipReader(file(QStringLiteral("rels.pptx")))), std::make_pair(qint64(200), qint64(100)));
        // The default size, expected when no element is valid and when the file is missing.
        const std::pair<qint64, qint64> fallback(9144000, 6858000);
        QCOMPARE(PptxSlides::slideSizeEmu(TznZipReader(file(QStringLiteral("nosize.pptx")))), fallback);
        QCOMPARE(PptxSlides::slideSizeEmu(TznZipReader(file(QStringLiteral("falta.pptx")))), fallback);
    }

    void textColourFollowsTheBackground_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("grey");
        QTest::newRow("mean brightness 127: white text") << 1 << 127;
        QTest::newRow("mean brightness 128: black text") << 2 << 128;
    }

    void textColourFollowsTheBackground()
    {
        QFETCH(int, number);
        QFETCH(int, grey);
        const QImage image = drawSlide(number);
        QCOMPARE(image.width(), 900);
        // The probe at about 27.7 × 20.2 cm lies outside the text frame, which covers x 2 to 26 cm
        // and y 2 to 12 cm, so it shows the bare background.
        QCOMPARE(image.pixel(890, 650), qRgb(grey, grey, grey));
        // White text gets a dark shadow that is never black; black text a
        // light one that is never white.
        const int white = countPixels(image, -1, 250);
        const int black = countPixels(image, 5, 256);
        // 127 and 128 straddle the threshold, so the text colour flips between the two rows.
        if (grey < 128) {
            QVERIFY(white > 50);
            QCOMPARE(black, 0);
        } else {
            QVERIFY(black > 50);
            QCOMPARE(white, 0);
        }
    }

    void picturesAreDrawn()
    {
        const QMap<QString, QImage> pictures = PptxSlides::slideImages(TznZipReader(file(QStringLiteral("pres.pptx"))), 3);
        // The map holds the picture at its own 40 × 20 pixels, not at the size of its box.
        QCOMPARE(pictures.keys(), QStringList{QStringLiteral("rId1")});
        QCOMPARE(pictures.value(QStringLiteral("rId1")).size(), QSize(40, 20));
        const QImage image = drawSlide(3);
        // The picture fills its box (x 14 cm to 21 cm, y 10.5 cm to 14 cm of
        // a 28 × 21 cm slide); the rest stays white.
        const double px = 900.0 / 28.0;
        QCOMPARE(image.pixel(int(17.5 * px), int(12.25 * px)), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(int(14.2 * px), int(10.7 * px)), qRgb(0, 0, 255));
        // 13.5 cm is x 433, left of the box; 14.5 cm is y 466, below it.
        QCOMPARE(image.pixel(int(13.5 * px), int(12.25 * px)), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(int(17.5 * px), int(14.5 * px)), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(5, 5), qRgb(255, 255, 255));

        const QImage background = drawSlide(4);
        // The stretched background picture must reach every corner and the centre.
        for (const QPoint p : {QPoint(0, 0), QPoint(899, 0), QPoint(450, 300), QPoint(899, background.height() - 1)})
            QCOMPARE(background.pixel(p), qRgb(0, 160, 0));
    }

    void pictureTargets()
    {
        // "../" leads to ppt/, other targets are under ppt/slides/; absolute
        // and deeper targets, other kinds and undecodable pictures give none.
        const QMap<QString, QImage> pictures = PptxSlides::slideImages(TznZipReader(file(QStringLiteral("rels.pptx"))), 7);
        // rId1 "../media/image1.png" resolves to ppt/media (3 × 2), and rId2 "media\image2.png"
        // resolves to ppt/slides/media (5 × 4) with the backslash taken as a separator.
        QCOMPARE(pictures.keys(), (QStringList{QStringLiteral("rId1"), QStringLiteral("rId2")}));
        QCOMPARE(pictures.value(QStringLiteral("rId1")).size(), QSize(3, 2));
        QCOMPARE(pictures.value(QStringLiteral("rId2")).size(), QSize(5, 4));
        // rels.pptx has no relationships file for slide 1, so its map is empty.
        QVERIFY(PptxSlides::slideImages(TznZipReader(file(QStringLiteral("rels.pptx"))), 1).isEmpty());
    }

    void slideXml_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<int>("bands");
        const QByteArray text = textShape("<a:p>" + run("Hola") + "</a:p>");
        QTest::newRow("no background: white") << slide("", text) << qRgb(255, 255, 255) << 1;
        QTest::newRow("theme colour only: white")
            << slide("<p:bg><p:bgRef idx=\"1001\"><a:schemeClr val=\"bg1\"/></p:bgRef></p:bg>", text) << qRgb(255, 255, 255) << 1;
        // Of the two gradient stops, the one with "zz" is passed over and 204080 is used.
        QTest::newRow("invalid colour keeps the last valid one")
            << slide("<p:bg><p:bgPr><a:gradFill><a:gsLst><a:gs><a:srgbClr val=\"204080\"/></a:gs><a:gs><a:srgbClr val=\"zz\"/></a:gs>"
                     "</a:gsLst></a:gradFill></p:bgPr></p:bg>", text)
            << qRgb(0x20, 0x40, 0x80) << 1;
        // rId9 is not in the empty picture map, so the solid red fill remains; an empty shape tree
        // leaves no ink.
        QTest::newRow("background picture missing from the map")
            << slide("<p:bg><p:bgPr><a:solidFill><a:srgbClr val=\"ff0000\"/></a:solidFill><a:blipFill><a:blip r:embed=\"rId9\"/></a:blipFill></p:bgPr></p:bg>", "")
            << qRgb(255, 0, 0) << 0;
        // Without spPr and xfrm the shape has no position of its own, and it is not drawn.
        QTest::newRow("text shape placed by its layout is not drawn")
            << slide("", "<p:sp><p:txBody><a:p>" + run("Hola") + "</a:p></p:txBody></p:sp>") << qRgb(255, 255, 255) << 0;
        // 10,000 EMU of the 6,858,000 at 360 pixels is about 0.52 pixels high.
        QTest::newRow("text shape below 2 pixels is not drawn")
            << slide("", textShape("<a:p>" + run("Hola") + "</a:p>", "<a:off x=\"0\" y=\"0\"/><a:ext cx=\"9144000\" cy=\"10000\"/>"))
            << qRgb(255, 255, 255) << 0;
        QTest::newRow("run of spaces is not drawn") << slide("", textShape("<a:p>" + run("   ") + "</a:p>")) << qRgb(255, 255, 255) << 0;
        QTest::newRow("each run on a line of its own")
            << slide("", textShape("<a:p>" + run("Uno") + run("Dos") + run("Tres") + "</a:p>")) << qRgb(255, 255, 255) << 3;
        // Dropping the closing spTree tag leaves the second shape unfinished; the complete first
        // shape still gives one band.
        QTest::newRow("shapes before broken XML are drawn")
            << QByteArray(slide("", text + textShape("<a:p>" + run("Roto")))).replace("</p:spTree>", "") << qRgb(255, 255, 255) << 1;
        QTest::newRow("empty XML: plain white") << QByteArray() << qRgb(255, 255, 255) << 0;
    }

    void slideXml()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QRgb, background);
        QFETCH(int, bands);
        // 480 × 360 keeps the 4:3 ratio of the 9,144,000 × 6,858,000 EMU slide; the picture map is
        // empty.
        const QImage image = PptxSlides::renderSlideImage(xml, {}, 480, 360, 9144000, 6858000);
        QCOMPARE(image.size(), QSize(480, 360));
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(image.pixel(479, 359), background);
        QCOMPARE(inkBands(image), bands);
    }

    void oversizedSlidesAreSkipped()
    {
        const QByteArray xml = slide("", "");
        // One row past kMaxPixels / 900 puts width times height over kMaxPixels; zero width and
        // zero slide width also give null.
        QVERIFY(PptxSlides::renderSlideImage(xml, {}, 900, int(PptxSlides::kMaxPixels / 900) + 1, 1, 100000).isNull());
        QVERIFY(PptxSlides::renderSlideImage(xml, {}, 0, 100, 1, 1).isNull());
        QVERIFY(PptxSlides::renderSlideImage(xml, {}, 100, 100, 0, 1).isNull());
        QVERIFY(PptxSlides::renderSlide(xml, {}, 900, int(PptxSlides::kMaxPixels / 900) + 1, 1, 100000).isNull());
        // kMaxPixels / 900 rounds down, so 900 times that many rows stays within kMaxPixels and is
        // drawn at exactly that size.
        const QPixmap fits = PptxSlides::renderSlide(xml, {}, 900, int(PptxSlides::kMaxPixels / 900), 1, 100000);
        QCOMPARE(fits.size(), QSize(900, int(PptxSlides::kMaxPixels / 900)));
    }
};

TZN_TEST_MAIN(TestPptxSlides)
#include "tst_pptxslides.moc"
