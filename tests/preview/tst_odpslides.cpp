// ODF slides: lengths, style tables and their parent chains, the slide model
// read from content.xml, and slides drawn from packages written here by hand
// and by LibreOffice (pixel probes of backgrounds, pictures and text).
#include "convert/tznzipwriter.h"
#include "preview/odpslides.h"

#include "doctools.h"
#include "temptree.h"
#include "testenv.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTest>

using namespace DocTools;
using namespace OdpSlides;

namespace {

// Namespace declarations spliced into every root element built here, so that the prefixed elements
// and attributes in the test XML resolve. The string has no trailing space, so each caller must
// follow it with a space or with the closing '>'.
const char kNs[] =
    R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
    R"(xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" )"
    R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
    R"(xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" )"
    R"(xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" )"
    R"(xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" )"
    R"(xmlns:xlink="http://www.w3.org/1999/xlink" )"
    R"(xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0")";

// A content.xml (or styles.xml) with the given automatic styles, master
// styles and slide pages.
QByteArray part(const QByteArray& styles, const QByteArray& pages = QByteArray(),
                const QByteArray& masters = QByteArray())
{
    // All three sections are always written, even when empty. The root is office:document-content
    // even when the result is written as styles.xml. The tests rely on the reader taking styles,
    // masters and pages from either part the same way.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content " + QByteArray(kNs) +
           "><office:automatic-styles>" + styles + "</office:automatic-styles><office:master-styles>" + masters +
           "</office:master-styles><office:body><office:presentation>" + pages +
           "</office:presentation></office:body></office:document-content>";
}

// Encodes a solid-colour PNG of the given size. The picture entries below use it, and the probes
// expect exactly this colour wherever the picture is stretched.
QByteArray png(int w, int h, QColor color)
{
    // RGB32 carries no alpha channel, so every pixel is the opaque fill colour.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// 28 × 21 cm slides drawn 560 pixels wide: 20 pixels per centimetre.
constexpr int kWidth = 560;
constexpr double kPx = 20.0;

// Layout PM1 is 28 × 21 cm, which at kWidth gives a 560 × 420 image. backgroundsAndPictures checks
// that size.
const char kLayout[] = R"(<style:page-layout style:name="PM1"><style:page-layout-properties )"
                       R"(fo:page-width="28cm" fo:page-height="21cm"/></style:page-layout>)";
// Master M ties layout PM1 to the page style dpM. Only backgroundsAndPictures defines dpM, as
// solid green. Elsewhere the name resolves to nothing.
const char kMaster[] = R"(<style:master-page style:name="M" style:page-layout-name="PM1" draw:style-name="dpM"/>)";

// draw:style-name is always written, even as an empty string. That is why describe() prints "page
// /M" for these pages: the style is empty and the master is M.
QByteArray page(const QByteArray& body, const QByteArray& style = QByteArray())
{
    return "<draw:page draw:name=\"p\" draw:style-name=\"" + style + "\" draw:master-page-name=\"M\">" + body +
           "</draw:page>";
}

// The geometry attributes are pasted in verbatim. Shapes default to style gr0, which no test
// defines, so gr0 only ever shows up as a name in describe() output.
QByteArray frame(const QByteArray& geometry, const QByteArray& inner, const QByteArray& style = "gr0")
{
    return "<draw:frame draw:style-name=\"" + style + "\" " + geometry + ">" + inner + "</draw:frame>";
}

QByteArray textBox(const QByteArray& paras)
{
    return "<draw:text-box>" + paras + "</draw:text-box>";
}

// Pixels of `rect` within `tolerance` of `color` on every channel.
int near(const QImage& image, const QRect& rect, QColor color, int tolerance = 12)
{
    int n = 0;
    // Clipping to the image keeps pixelColor() inside the image when a probe rectangle runs past
    // the edge.
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The check is inclusive on each channel. With a tolerance of 12, (12, 0, 0) still
            // counts as black and (13, 0, 0) does not.
            n += (std::abs(c.red() - color.red()) <= tolerance && std::abs(c.green() - color.green()) <= tolerance &&
                  std::abs(c.blue() - color.blue()) <= tolerance)
                ? 1
                : 0;
        }
    return n;
}

// The values are truncated, not rounded. cm(2, 2, 20, 15) is QRect(40, 40, 400, 300), whose
// right() is 439 and bottom() is 339, because QRect's right and bottom are inclusive.
QRect cm(double x, double y, double w, double h)
{
    return QRect(int(x * kPx), int(y * kPx), int(w * kPx), int(h * kPx));
}

// Rows holding any pixel that is not `background`, as the first and last
// such row; (-1, -1) when there are none.
std::pair<int, int> inkRows(const QImage& image, const QRect& rect, QRgb background)
{
    // Unlike near(), this does not clip, so the rectangle must lie inside the image. The
    // background is compared as an exact QRgb, so any anti-aliased edge pixel counts as ink.
    int first = -1, last = -1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != background) {
                if (first < 0)
                    first = y;
                last = y;
                // One differing pixel is enough to mark a row. The rest of the row is skipped.
                break;
            }
    return {first, last};
}

// Flattens the model into text for exact comparison. Each page gives "page style/master". Each
// shape gives "x,y,w,h style image" followed by every paragraph as [text|paraStyle|textStyle],
// with nothing between them. An empty style or image therefore leaves two spaces, as in "gr0
// [a||]".
QString describe(const QList<Page>& pages)
{
    QStringList out;
    for (const Page& p : pages) {
        out << QStringLiteral("page %1/%2").arg(p.style, p.masterPage);
        for (const Shape& s : p.shapes) {
            QStringList paras;
            for (const Para& para : s.paras)
                paras << QStringLiteral("[%1|%2|%3]").arg(para.text, para.paraStyle, para.textStyle);
            out << QStringLiteral("%1,%2,%3,%4 %5 %6 %7")
                       .arg(s.x)
                       .arg(s.y)
                       .arg(s.width)
                       .arg(s.height)
                       .arg(s.style, s.image, paras.join(QString()));
        }
    }
    // Pages and shapes become one line each, in the order readPages returned them.
    return out.join(u'\n');
}

} // namespace

// Qt Test fixture. Every *_data slot feeds rows to the slot of the same name, and Qt Test runs
// each row once.
class TestOdpSlides : public QObject {
    Q_OBJECT
private:
    // Owns the temporary directory that holds every package and file a test writes.
    TempTree m_tree;
    // Counts the packages written by package(), so each call gets a fresh file name (p1.odp,
    // p2.odp, …) and no earlier package is overwritten.
    int m_count = 0;

    // Writes a package of content.xml, styles.xml and pictures.
    QString package(const QByteArray& content, const QByteArray& styles = QByteArray(),
                    const QList<std::pair<QString, QByteArray>>& more = {})
    {
        // The pre-increment makes the first package p1.odp.
        const QString path = m_tree.path(QStringLiteral("p%1.odp").arg(++m_count));
        // The mimetype entry is listed first, ahead of content.xml.
        QList<std::pair<QString, QByteArray>> entries{
            {QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.presentation"},
            {QStringLiteral("content.xml"), content}};
        // An empty styles argument leaves styles.xml out of the package altogether. Tests without
        // one then rely on content.xml alone for layouts and masters.
        if (!styles.isEmpty())
            entries.append({QStringLiteral("styles.xml"), styles});
        // Extra entries, such as pictures, go in after the two XML parts. They are stored under
        // the exact names given, which the xlink:href values must match.
        entries += more;
        // A write failure aborts the whole test run, not just the current test.
        if (!TznZipWriter::write(path, entries))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Packages and renders one slide at kWidth. value(0) returns a null QImage when render
    // produced no image.
    QImage single(const QByteArray& content, const QByteArray& styles = QByteArray(),
                  const QList<std::pair<QString, QByteArray>>& more = {})
    {
        // The third argument to render() is 1 here, so at most one image is expected back.
        const Result r = render(package(content, styles, more), kWidth, 1);
        return r.images.value(0);
    }

private Q_SLOTS:
    void lengths_data();
    void lengths();
    void styleChains_data();
    void styleChains();
    void pageStyles();
    void slideModel_data();
    void slideModel();
    void deepNesting_data();
    void deepNesting();
    void sizesAndCounts_data();
    void sizesAndCounts();
    void firstSlideDecidesTheSize();
    void unreadable_data();
    void unreadable();
    void backgroundsAndPictures_data();
    void backgroundsAndPictures();
    void text_data();
    void text();
    void libreOfficeSlides();
};

// Each row is a length string and its expected value in centimetres. Units convert at 2.54 cm per
// inch, 72 pt, 6 pc or 96 px per inch. Percent and em values come back as the bare number. Any
// string the parser rejects gives 0.
void TestOdpSlides::lengths_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("cm") << "2.5cm" << 2.5;
    QTest::newRow("mm") << "25mm" << 2.5;
    QTest::newRow("in") << "1in" << 2.54;
    QTest::newRow("pt") << "72pt" << 2.54;
    QTest::newRow("pc") << "6pc" << 2.54;
    QTest::newRow("px") << "96px" << 2.54;
    // A space between the number and the unit is accepted, but a leading space is not (see
    // "leading space" below).
    QTest::newRow("space before the unit") << "3 cm" << 3.0;
    QTest::newRow("unit in capitals") << "3CM" << 3.0;
    QTest::newRow("percent") << "100%" << 100.0;
    QTest::newRow("hyphen-minus") << "-1.5cm" << -1.5;
    // Only the ASCII hyphen-minus starts a negative number. U+2212 makes the whole value
    // unreadable, so it gives 0.
    QTest::newRow("minus sign") << QString::fromUtf8("\u22121.5cm") << 0.0;
    // The number stops at the 'e', so "1e2cm" yields 1, not 100.
    QTest::newRow("exponent is not part of the number") << "1e2cm" << 1.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("bare unit") << "cm" << 0.0;
    QTest::newRow("leading space") << " 3cm" << 0.0;
    QTest::newRow("em") << "2em" << 2.0;
    // 400 nines overflow a double. The expected 0 means an out-of-range number counts as
    // unreadable rather than as infinity.
    QTest::newRow("overflowing number") << QString(400, u'9') + QStringLiteral("cm") << 0.0;
}

void TestOdpSlides::lengths()
{
    QFETCH(QString, value);
    QFETCH(double, expected);
    // QCOMPARE on doubles is fuzzy, so "1in" matching 2.54 does not depend on the last bit of the
    // division.
    QCOMPARE(toCm(value), expected);
}

// The tests fill a Styles object from a styles.xml part and then a content.xml part, and resolve
// one style name through its parent chain. A prefix picks the table: "G:" for graphic, "T:" for
// text, any other prefix for paragraph.
void TestOdpSlides::styleChains_data()
{
    QTest::addColumn<QByteArray>("stylesXml");
    QTest::addColumn<QByteArray>("contentXml");
    QTest::addColumn<QString>("name");
    // size/bold/italic/colour/align/vertical, "-" for not set.
    QTest::addColumn<QString>("expected");
    const QByteArray none;
    // P1 sets only the size. Its bold must come from the parent B.
    QTest::newRow("own size, parent's weight")
        << none
        << part(R"(<style:style style:name="B" style:family="paragraph"><style:text-properties fo:font-weight="bold"/></style:style>)"
                R"(<style:style style:name="P1" style:family="paragraph" style:parent-style-name="B"><style:text-properties fo:font-size="24pt"/></style:style>)")
        << "P1" << "24/1/-/-/-/-";
    // The child's explicit "normal" (0) must beat the parent's bold, so nearer styles take
    // precedence over ancestors.
    QTest::newRow("child normal over bold parent")
        << none
        << part(R"(<style:style style:name="B" style:family="paragraph"><style:text-properties fo:font-weight="bold"/></style:style>)"
                R"(<style:style style:name="P1" style:family="paragraph" style:parent-style-name="B"><style:text-properties fo:font-weight="normal"/></style:style>)")
        << "P1" << "-/0/-/-/-/-";
    // Builds S0…S9, where each Si names S(i+1) as its parent and S10 does not exist. Each sets a
    // size of 10+i. S8 adds italic and S9 adds red.
    QByteArray ten;
    for (int i = 0; i < 10; ++i)
        ten += QStringLiteral(R"(<style:style style:name="S%1" style:family="paragraph" style:parent-style-name="S%2"><style:text-properties fo:font-size="%3pt" %4/></style:style>)")
                   .arg(i)
                   .arg(i + 1)
                   .arg(10 + i)
                   .arg(i == 9 ? QStringLiteral("fo:color=\"#ff0000\"") : i == 8 ? QStringLiteral("fo:font-style=\"italic\"") : QString())
                   .toUtf8();
    // Only S0's size shows. S8's italic and S9's red must not be reached, so the chain is cut off
    // before the ninth and tenth styles.
    QTest::newRow("ten ancestors: the eight nearest apply") << none << part(ten) << "S0" << "10/-/-/-/-/-";
    // A and B name each other as parents. The walk must stop rather than loop. A keeps its own 12
    // pt, while B still contributes its oblique style as italic.
    QTest::newRow("cycle ends the chain")
        << none
        << part(R"(<style:style style:name="A" style:family="paragraph" style:parent-style-name="B"><style:text-properties fo:font-size="12pt"/></style:style>)"
                R"(<style:style style:name="B" style:family="paragraph" style:parent-style-name="A"><style:text-properties fo:font-size="30pt" fo:font-style="oblique"/></style:style>)")
        << "A" << "12/-/1/-/-/-";
    // A percentage font size cannot be turned into points, so the size stays unset.
    QTest::newRow("150% sets no size")
        << none << part(R"(<style:style style:name="P" style:family="paragraph"><style:text-properties fo:font-size="150%"/></style:style>)")
        << "P" << "-/-/-/-/-/-";
    // 0.5 in is 1.27 cm, and 1.27 / 2.54 × 72 = 36 pt.
    QTest::newRow("0.5in is 36 pt")
        << none << part(R"(<style:style style:name="P" style:family="paragraph"><style:text-properties fo:font-size="0.5in"/></style:style>)")
        << "P" << "36/-/-/-/-/-";
    // 16 px is 16/96 in, and 16/96 × 72 = 12 pt.
    QTest::newRow("16px is 12 pt")
        << none << part(R"(<style:style style:name="P" style:family="paragraph"><style:text-properties fo:font-size="16px"/></style:style>)")
        << "P" << "12/-/-/-/-/-";
    QTest::newRow("weight 400 counts as bold")
        << none << part(R"(<style:style style:name="P" style:family="paragraph"><style:text-properties fo:font-weight="400"/></style:style>)")
        << "P" << "-/1/-/-/-/-";
    QTest::newRow("center")
        << none << part(R"(<style:style style:name="P" style:family="paragraph"><style:paragraph-properties fo:text-align="center"/></style:style>)")
        << "P" << "-/-/-/-/4/-";
    QTest::newRow("end")
        << none << part(R"(<style:style style:name="P" style:family="paragraph"><style:paragraph-properties fo:text-align="end"/></style:style>)")
        << "P" << "-/-/-/-/2/-";
    // "inside" is not one of the alignments that map to a value, so the alignment stays unset.
    QTest::newRow("inside sets nothing")
        << none << part(R"(<style:style style:name="P" style:family="paragraph"><style:paragraph-properties fo:text-align="inside"/></style:style>)")
        << "P" << "-/-/-/-/-/-";
    // Both parts define P1, and the expected string combines them: size and bold from styles.xml,
    // colour from content.xml. Entries of the same name are merged, not replaced.
    QTest::newRow("styles.xml and content.xml make one P1")
        << part(R"(<style:style style:name="P1" style:family="paragraph"><style:text-properties fo:font-size="20pt" fo:font-weight="bold"/></style:style>)")
        << part(R"(<style:style style:name="P1" style:family="paragraph"><style:text-properties fo:color="#ff0000"/></style:style>)")
        << "P1" << "20/1/-/#ff0000/-/-";
    // The expected italic shows that text-properties inside the following default-style are
    // credited to S, the last named style before them.
    QTest::newRow("properties after a default style still belong to S")
        << none
        << part(R"(<style:style style:name="S" style:family="paragraph"/><style:default-style style:family="graphic"><style:text-properties fo:font-style="italic"/></style:default-style>)")
        << "P:S" << "-/-/1/-/-/-";
    // pr1 is a presentation-family style, yet it is looked up in the graphic table. Its own
    // vertical "middle" overrides g's "bottom", while the alignment comes from its parent g.
    QTest::newRow("presentation family, vertical alignment")
        << none
        << part(R"(<style:style style:name="pr1" style:family="presentation" style:parent-style-name="g"><style:graphic-properties draw:textarea-vertical-align="middle"/></style:style>)"
                R"(<style:style style:name="g" style:family="graphic"><style:graphic-properties draw:textarea-vertical-align="bottom"/><style:paragraph-properties fo:text-align="right"/></style:style>)")
        << "G:pr1" << "-/-/-/-/2/middle";
    // A text-family style ignores paragraph-properties, so the alignment stays unset. "normal"
    // still sets italic to 0, which is distinct from unset.
    QTest::newRow("text family keeps no alignment")
        << none
        << part(R"(<style:style style:name="T" style:family="text"><style:paragraph-properties fo:text-align="center"/><style:text-properties fo:font-style="normal"/></style:style>)")
        << "T:T" << "-/-/0/-/-/-";
}

void TestOdpSlides::styleChains()
{
    QFETCH(QByteArray, stylesXml);
    QFETCH(QByteArray, contentXml);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    Styles styles;
    // styles.xml is collected first and content.xml second, into the same Styles.
    collectStyles(stylesXml, styles);
    collectStyles(contentXml, styles);
    // Names with no known prefix, including "P:S", resolve in the paragraph table.
    const QHash<QString, StyleNode>* table = &styles.paragraphStyles;
    if (name.startsWith(QLatin1String("G:")))
        table = &styles.graphicStyles;
    else if (name.startsWith(QLatin1String("T:")))
        table = &styles.textStyles;
    // Every prefix is stripped before the lookup, so "P:S" looks up "S".
    if (name.contains(u':'))
        name = name.section(u':', 1);
    TextProps props;
    // -1 and an empty string mean "not set". resolve() only writes values that some style in the
    // chain sets.
    int align = -1;
    QString vertical;
    resolve(*table, name, props, &align, &vertical);
    // Unset shows as "-". A size of 0 or less, a negative bold or italic flag, and an invalid
    // colour all count as unset.
    auto set = [](bool on, const QString& v) { return on ? v : QStringLiteral("-"); };
    const QString got = QStringList{set(props.sizePt > 0, QString::number(props.sizePt)),
                                    set(props.bold >= 0, QString::number(props.bold)),
                                    set(props.italic >= 0, QString::number(props.italic)),
                                    set(props.color.isValid(), props.color.name()),
                                    set(align >= 0, QString::number(align)), set(!vertical.isEmpty(), vertical)}
                            .join(u'/');
    QCOMPARE(got, expected);
}

// Page styles, fill images, page layouts and masters are parsed into their own tables. The master
// comes from the master-styles section, which is the third argument of part().
void TestOdpSlides::pageStyles()
{
    Styles styles;
    collectStyles(part(R"(<style:style style:name="dp1" style:family="drawing-page"><style:drawing-page-properties draw:fill="solid" draw:fill-color="no-colour"/></style:style>)"
                       R"(<style:style style:name="dp2" style:family="drawing-page"><style:drawing-page-properties draw:fill="bitmap" draw:fill-image-name="F" draw:fill-image-width="14cm" draw:fill-image-height="10.5cm"/></style:style>)"
                       R"(<style:page-layout style:name="PM"><style:page-layout-properties fo:page-width="28cm" fo:page-height="15.75cm"/></style:page-layout>)"
                       R"(<draw:fill-image draw:name="F" xlink:href="Pictures/f.png"/>)",
                       QByteArray(), R"(<style:master-page style:name="M" style:page-layout-name="PM" draw:style-name="dp2"/>)"),
                  styles);
    // "no-colour" cannot be parsed, so the colour is invalid. The fill kind "solid" is still
    // recorded as given.
    QVERIFY(!styles.pageStyles.value(QStringLiteral("dp1")).fillColor.isValid());
    QCOMPARE(styles.pageStyles.value(QStringLiteral("dp1")).fill, QStringLiteral("solid"));
    // The fill image size is kept in centimetres: 14cm and 10.5cm become 14 and 10.5.
    QCOMPARE(styles.pageStyles.value(QStringLiteral("dp2")).fillImageSize, QSizeF(14, 10.5));
    QCOMPARE(styles.fillImages.value(QStringLiteral("F")), QStringLiteral("Pictures/f.png"));
    QCOMPARE(styles.pageLayouts.value(QStringLiteral("PM")), QSizeF(28, 15.75));
    QCOMPARE(styles.masterLayouts.value(QStringLiteral("M")), QStringLiteral("PM"));
    QCOMPARE(styles.masterPageStyles.value(QStringLiteral("M")), QStringLiteral("dp2"));
}

// Each row is one page of XML and its describe() text. The shared geometry reads as 1, 2, 1 (10
// mm) and 2.54 (1 in), all in centimetres.
void TestOdpSlides::slideModel_data()
{
    QTest::addColumn<QByteArray>("pages");
    QTest::addColumn<QString>("expected");
    const QByteArray geo = R"(svg:x="1cm" svg:y="2cm" svg:width="10mm" svg:height="1in")";
    // A paragraph of only spaces counts as empty. A frame with no text and no picture is dropped,
    // but the page itself remains.
    QTest::newRow("blank paragraph drops the frame")
        << page(frame(geo, textBox("<text:p>   </text:p>"))) << "page /M";
    // A run of spaces, tabs and newlines collapses to a single space.
    QTest::newRow("spaces and tab collapse")
        << page(frame(geo, textBox("<text:p text:style-name=\"P1\">uno   \t\n dos</text:p>")))
        << "page /M\n1,2,1,2.54 gr0  [uno dos|P1|]";
    // text:line-break becomes a literal newline and is not collapsed like other whitespace.
    QTest::newRow("line break")
        << page(frame(geo, textBox("<text:p>uno<text:line-break/>dos</text:p>"))) << "page /M\n1,2,1,2.54 gr0  [uno\ndos||]";
    // text:c="3" gives three spaces and "5000" is capped at 1024. "0", "-4" and the unreadable "x"
    // each give a single space. text:tab also becomes one space.
    QTest::newRow("text:c")
        << page(frame(geo, textBox("<text:p>a<text:s text:c=\"3\"/>b<text:s text:c=\"5000\"/>c<text:s text:c=\"0\"/>d"
                                   "<text:s text:c=\"-4\"/>e<text:s text:c=\"x\"/>f<text:tab/>g</text:p>")))
        << QStringLiteral("page /M\n1,2,1,2.54 gr0  [a   b%1c d e f g||]").arg(QString(1024, u' '));
    // A paragraph's text style is the style of its first styled span. In the second paragraph that
    // is T1, so the T2 span inside text:a does not change it.
    QTest::newRow("first styled span decides")
        << page(frame(geo, textBox("<text:p>libre <text:span text:style-name=\"T2\">dos</text:span></text:p>"
                                   "<text:p><text:span text:style-name=\"T1\">a</text:span><text:a><text:span "
                                   "text:style-name=\"T2\">b</text:span></text:a></text:p>")))
        << "page /M\n1,2,1,2.54 gr0  [libre dos||T2][ab||T1]";
    // Only the first picture in a frame is kept. Paragraphs inside draw:image are not read, so the
    // paragraph part is empty.
    QTest::newRow("two images keep the first")
        << page(frame(geo, "<draw:image xlink:href=\"Pictures/a.png\"><text:p>pie</text:p></draw:image>"
                           "<draw:image xlink:href=\"Pictures/b.png\"/>"))
        << "page /M\n1,2,1,2.54 gr0 Pictures/a.png ";
    // draw:line and draw:polygon yield no shapes. On draw:rect, presentation:style-name takes
    // precedence over draw:style-name, so the shape's style is "pr".
    QTest::newRow("lines and polygons are not read, rectangles are")
        << page("<draw:line svg:x1=\"0\"><text:p>no</text:p></draw:line><draw:polygon><text:p>no</text:p></draw:polygon>"
                "<draw:rect presentation:style-name=\"pr\" draw:style-name=\"gr\" " + geo + "><text:p>sí</text:p></draw:rect>")
        << QString::fromUtf8("page /M\n1,2,1,2.54 pr  [sí||]");
    // Shapes inside nested draw:g come out flattened, in document order. The custom shape has no
    // style, so its style field is empty and three spaces follow the size.
    QTest::newRow("nested groups keep document order")
        << page(frame(geo, textBox("<text:p>1</text:p>")) + "<draw:g>" + frame(geo, textBox("<text:p>2</text:p>")) +
                "<draw:g>" + frame(geo, textBox("<text:p>3</text:p>")) + "</draw:g></draw:g>" +
                "<draw:custom-shape " + geo + "><text:p>4</text:p></draw:custom-shape>")
        << "page /M\n1,2,1,2.54 gr0  [1||]\n1,2,1,2.54 gr0  [2||]\n1,2,1,2.54 gr0  [3||]\n1,2,1,2.54   [4||]";
    // Frames inside presentation:notes are skipped, so the page has no shapes.
    QTest::newRow("notes contribute nothing")
        << page("<presentation:notes>" + frame(geo, textBox("<text:p>nota</text:p>")) + "</presentation:notes>")
        << "page /M";
    // Nested list items become ordinary paragraphs in reading order, and text:h counts as a
    // paragraph.
    QTest::newRow("lists become paragraphs")
        << page(frame(geo, textBox("<text:list><text:list-item><text:p>a</text:p><text:list><text:list-item>"
                                   "<text:h>b</text:h></text:list-item></text:list></text:list-item></text:list>")))
        << "page /M\n1,2,1,2.54 gr0  [a||][b||]";
}

void TestOdpSlides::slideModel()
{
    QFETCH(QByteArray, pages);
    QFETCH(QString, expected);
    int count = 0;
    QCOMPARE(describe(readPages(part(QByteArray(), pages), 10, &count)), expected);
    // The third argument of readPages receives the number of pages read.
    QCOMPARE(count, 1);
}

// Nesting far beyond the limit is skipped without exhausting the stack;
// what lies within the limit is still read.
void TestOdpSlides::deepNesting_data()
{
    QTest::addColumn<QByteArray>("open");
    QTest::addColumn<QByteArray>("close");
    QTest::addColumn<QByteArray>("inner");
    QTest::newRow("groups") << QByteArray("<draw:g>") << QByteArray("</draw:g>")
                            << frame("svg:width=\"1cm\"", textBox("<text:p>x</text:p>"));
    QTest::newRow("lists") << QByteArray("<text:list>") << QByteArray("</text:list>") << QByteArray("<text:p>x</text:p>");
    QTest::newRow("spans") << QByteArray("<text:span text:style-name=\"T\">")
                           << QByteArray("</text:span>") << QByteArray("x");
}

// For each kind of element, nests it 4 deep and then 200000 deep around the same marker text "x".
void TestOdpSlides::deepNesting()
{
    QFETCH(QByteArray, open);
    QFETCH(QByteArray, close);
    QFETCH(QByteArray, inner);
    auto nest = [&](int depth) {
        // Builds the nested element around the inner content, for example
        // "<draw:g><draw:g>…x…</draw:g></draw:g>".
        QByteArray body = open.repeated(depth) + inner + close.repeated(depth);
        // Lists must sit in a text box, and spans in a paragraph. The extra "a" keeps the
        // paragraph non-blank, so the frame survives even when the deep span text is skipped.
        if (open.startsWith("<text:list"))
            body = frame("svg:width=\"1cm\"", textBox(body));
        else if (open.startsWith("<text:span"))
            body = frame("svg:width=\"1cm\"", textBox("<text:p>a" + body + "</text:p>"));
        return page(body);
    };
    int count = 0;
    // At depth 4 the marker must be read.
    const QString shallow = describe(readPages(part(QByteArray(), nest(4)), 1, &count));
    QVERIFY2(shallow.contains(QLatin1String("x")), qPrintable(shallow));
    // At depth 200000 the marker must be gone, while the page is still read and counted.
    const QString deep = describe(readPages(part(QByteArray(), nest(200000)), 1, &count));
    QVERIFY2(!deep.contains(QLatin1String("x")), qPrintable(deep.left(200)));
    // count holds the result of the second, deep call only.
    QCOMPARE(count, 1);
}

// Each row sets the slide count, render width and maximum page count, plus the expected image
// count and size. Height follows the page's aspect ratio. 900 × 21/28 = 675, and 900 × 15.75/28 =
// 506.25, which becomes 506.
void TestOdpSlides::sizesAndCounts_data()
{
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<int>("slides");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("maxPages");
    QTest::addColumn<int>("images");
    QTest::addColumn<QSize>("size");
    const QByteArray wide = R"(<style:page-layout style:name="PM1"><style:page-layout-properties fo:page-width="28cm" fo:page-height="15.75cm"/></style:page-layout>)";
    QTest::newRow("no layout: 28 x 21") << QByteArray() << 2 << 900 << 30 << 2 << QSize(900, 675);
    QTest::newRow("28 x 15.75") << wide << 1 << 900 << 30 << 1 << QSize(900, 506);
    QTest::newRow("45 slides, 30 drawn") << QByteArray() << 45 << 900 << 30 << 30 << QSize(900, 675);
    // With a maximum page count of 0 or below, the expected result is still one image, as with 1.
    QTest::newRow("maxPages 1") << QByteArray() << 3 << 900 << 1 << 1 << QSize(900, 675);
    QTest::newRow("maxPages 0") << QByteArray() << 3 << 900 << 0 << 1 << QSize(900, 675);
    QTest::newRow("maxPages -5") << QByteArray() << 3 << 900 << -5 << 1 << QSize(900, 675);
    // A width of 0 is expected to give a 1 × 1 image rather than no image.
    QTest::newRow("width 0") << QByteArray() << 1 << 0 << 1 << 1 << QSize(1, 1);
    // 256 × 15.75/28 = 144 exactly.
    QTest::newRow("16:9 at 256") << wide << 1 << 256 << 1 << 1 << QSize(256, 144);
    // Beyond the pixel budget the slide is not drawn.
    QTest::newRow("extreme layout")
        << QByteArray(R"(<style:page-layout style:name="PM1"><style:page-layout-properties fo:page-width="1cm" fo:page-height="100000cm"/></style:page-layout>)")
        << 2 << 900 << 30 << 2 << QSize();
}

void TestOdpSlides::sizesAndCounts()
{
    QFETCH(QByteArray, layout);
    QFETCH(int, slides);
    QFETCH(int, width);
    QFETCH(int, maxPages);
    QFETCH(int, images);
    QFETCH(QSize, size);
    QByteArray pages;
    for (int i = 0; i < slides; ++i)
        pages += page(frame("svg:width=\"20cm\" svg:height=\"5cm\"", textBox("<text:p>Diapositiva</text:p>")));
    // The master names PM1 but sets no page style. When the row's layout is empty, PM1 does not
    // exist and the expected size is the 28 × 21 default.
    const QByteArray masters = "<style:master-page style:name=\"M\" style:page-layout-name=\"PM1\"/>";
    // Layout, pages and master all go in content.xml, and the package has no styles.xml.
    const Result r = render(package(part(layout, pages, masters)), width, maxPages);
    // slideCount reports every slide in the document, even those beyond the number drawn.
    QCOMPARE(r.slideCount, slides);
    QCOMPARE(r.images.size(), images);
    for (const QImage& image : r.images) {
        // An invalid expected QSize means every returned image must be null. The image count still
        // has to match.
        if (size.isValid())
            QCOMPARE(image.size(), size);
        else
            QVERIFY(image.isNull());
    }
}

// The two masters use different layouts, and both images must take the first slide's 28 × 15.75 cm
// size, so the second slide's 10 × 20 cm layout is ignored.
void TestOdpSlides::firstSlideDecidesTheSize()
{
    const QByteArray layouts = R"(<style:page-layout style:name="A"><style:page-layout-properties fo:page-width="28cm" fo:page-height="15.75cm"/></style:page-layout>)"
                               R"(<style:page-layout style:name="B"><style:page-layout-properties fo:page-width="10cm" fo:page-height="20cm"/></style:page-layout>)";
    const QByteArray masters = R"(<style:master-page style:name="MA" style:page-layout-name="A"/><style:master-page style:name="MB" style:page-layout-name="B"/>)";
    const QByteArray pages = R"(<draw:page draw:master-page-name="MA"/><draw:page draw:master-page-name="MB"/>)";
    // Layouts and masters go in styles.xml, and the pages in content.xml.
    const Result r = render(package(part(QByteArray(), pages), part(layouts, QByteArray(), masters)), 900, 5);
    QCOMPARE(r.images.size(), 2);
    QCOMPARE(r.images.at(0).size(), QSize(900, 506));
    QCOMPARE(r.images.at(1).size(), QSize(900, 506));
}

void TestOdpSlides::unreadable_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("not a package") << "text";
    QTest::newRow("no content.xml") << "nocontent";
    QTest::newRow("no slides") << "noslides";
}

// Each case builds a file that cannot be shown and expects zero slides and no images.
void TestOdpSlides::unreadable()
{
    QFETCH(QString, what);
    // For "missing" the path is never created.
    QString path = m_tree.path(QStringLiteral("falta.odp"));
    if (what == u"text") {
        path = m_tree.path(QStringLiteral("texto.odp"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("no es un paquete");
    } else if (what == u"nocontent") {
        path = m_tree.path(QStringLiteral("vacio.odp"));
        // This zip holds only styles.xml, with no mimetype and no content.xml.
        QVERIFY(TznZipWriter::write(path, {{QStringLiteral("styles.xml"), part(kLayout)}}));
    } else if (what == u"noslides") {
        // A well-formed package whose presentation has no draw:page.
        path = package(part(kLayout));
    }
    const Result r = render(path, 900, 30);
    QCOMPARE(r.slideCount, 0);
    QVERIFY(r.images.isEmpty());
}

// Backgrounds and pictures of slides written by hand, probed pixel by
// pixel.
void TestOdpSlides::backgroundsAndPictures_data()
{
    QTest::addColumn<QByteArray>("styles");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("pageStyle");
    // Probes: x, y in centimetres and the colour expected there.
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<QList<QColor>>("colors");
    // The master's page style dpM fills the slide with pure green. A row sees green only where the
    // slide's own page style leaves the background to the master.
    const QByteArray master = R"(<style:style style:name="dpM" style:family="drawing-page"><style:drawing-page-properties draw:fill="solid" draw:fill-color="#00ff00"/></style:style>)";
    // The probes (0.2, 0.2) and (27.9, 20.9) land on pixels (4, 4) and (558, 418), near opposite
    // corners.
    QTest::newRow("solid page") << QByteArray(R"(<style:style style:name="dp" style:family="drawing-page"><style:drawing-page-properties draw:fill="solid" draw:fill-color="#102030"/></style:style>)") + master
                                << QByteArray() << "dp" << QList<QPointF>{{0.2, 0.2}, {27.9, 20.9}}
                                << QList<QColor>{QColor(0x10, 0x20, 0x30), QColor(0x10, 0x20, 0x30)};
    // With fill "none" on the slide's own page style, the master's green shows through.
    QTest::newRow("fill none shows the master") << QByteArray(R"(<style:style style:name="dp" style:family="drawing-page"><style:drawing-page-properties draw:fill="none"/></style:style>)") + master
                                                << QByteArray() << "dp" << QList<QPointF>{{14, 10}} << QList<QColor>{Qt::green};
    // A gradient fill is not painted, and the master's green is not used either, so the slide
    // stays white.
    QTest::newRow("gradient stays white") << QByteArray(R"(<style:style style:name="dp" style:family="drawing-page"><style:drawing-page-properties draw:fill="gradient" draw:fill-color="#ff0000"/></style:style>)") + master
                                          << QByteArray() << "dp" << QList<QPointF>{{14, 10}} << QList<QColor>{Qt::white};
    // An unreadable colour paints nothing, and it also hides the master's fill.
    QTest::newRow("unreadable colour paints nothing") << QByteArray(R"(<style:style style:name="dp" style:family="drawing-page"><style:drawing-page-properties draw:fill="solid" draw:fill-color="rojo"/></style:style>)") + master
                                                      << QByteArray() << "dp" << QList<QPointF>{{14, 10}} << QList<QColor>{Qt::white};
    const QByteArray fill = R"(<draw:fill-image draw:name="F" xlink:href="Pictures/fondo.png"/>)";
    // A 14 × 10.5 cm bitmap centred on 28 × 21 cm covers 7–21 cm across and 5.25–15.75 cm down.
    // (7.2, 5.4) lies just inside that area, while (6.8, 10.5) and (14, 15.9) lie just outside it.
    QTest::newRow("bitmap with a size is centred")
        << fill + R"(<style:style style:name="dp" style:family="drawing-page"><style:drawing-page-properties draw:fill="bitmap" draw:fill-image-name="F" draw:fill-image-width="14cm" draw:fill-image-height="10.5cm"/></style:style>)"
        << QByteArray() << "dp" << QList<QPointF>{{14, 10.5}, {7.2, 5.4}, {6.8, 10.5}, {14, 15.9}}
        << QList<QColor>{Qt::red, Qt::red, Qt::white, Qt::white};
    // With no size given, the bitmap is stretched over the whole slide, so it reaches both
    // corners.
    QTest::newRow("bitmap without a size covers the slide")
        << fill + R"(<style:style style:name="dp" style:family="drawing-page"><style:drawing-page-properties draw:fill="bitmap" draw:fill-image-name="F"/></style:style>)"
        << QByteArray() << "dp" << QList<QPointF>{{0.1, 0.1}, {27.9, 20.9}} << QList<QColor>{Qt::red, Qt::red};
    // The 8 × 2 blue picture is stretched to fill 2–12 cm across and 2–7 cm down. (1.9, 4) and (7,
    // 7.1) lie just outside the box.
    QTest::newRow("picture stretched into its box")
        << QByteArray() << frame(R"(svg:x="2cm" svg:y="2cm" svg:width="10cm" svg:height="5cm")", R"(<draw:image xlink:href="Pictures/azul.png"/>)")
        << "" << QList<QPointF>{{2.1, 2.1}, {11.9, 6.9}, {1.9, 4}, {7, 7.1}} << QList<QColor>{Qt::blue, Qt::blue, Qt::white, Qt::white};
    // The bytes of roto.png cannot be decoded, and the href with a leading "./" is expected not to
    // find Pictures/azul.png. Both boxes show the page's #336699.
    QTest::newRow("undecodable picture shows the background")
        << QByteArray(R"(<style:style style:name="dp" style:family="drawing-page"><style:drawing-page-properties draw:fill="solid" draw:fill-color="#336699"/></style:style>)")
        << frame(R"(svg:x="2cm" svg:y="2cm" svg:width="10cm" svg:height="5cm")", R"(<draw:image xlink:href="Pictures/roto.png"/>)")
               + frame(R"(svg:x="2cm" svg:y="12cm" svg:width="10cm" svg:height="5cm")", R"(<draw:image xlink:href="./Pictures/azul.png"/>)")
        << "dp" << QList<QPointF>{{7, 4.5}, {7, 14.5}} << QList<QColor>{QColor(0x33, 0x66, 0x99), QColor(0x33, 0x66, 0x99)};
    // 0.025 cm × 20 px/cm is half a pixel, so the picture is expected to leave the probe white.
    QTest::newRow("picture half a pixel high is not drawn")
        << QByteArray() << frame(R"(svg:x="2cm" svg:y="2cm" svg:width="10cm" svg:height="0.025cm")", R"(<draw:image xlink:href="Pictures/azul.png"/>)")
        << "" << QList<QPointF>{{5, 2.01}} << QList<QColor>{Qt::white};
}

void TestOdpSlides::backgroundsAndPictures()
{
    QFETCH(QByteArray, styles);
    QFETCH(QByteArray, body);
    QFETCH(QString, pageStyle);
    QFETCH(QList<QPointF>, points);
    QFETCH(QList<QColor>, colors);
    // The slide's styles and page go in content.xml, and the layout and master in styles.xml. All
    // three pictures are packaged in every row, whether or not the row refers to them.
    const QImage image = single(part(styles, page(body, pageStyle.toUtf8())), part(kLayout, QByteArray(), kMaster),
                                {{QStringLiteral("Pictures/fondo.png"), png(4, 3, Qt::red)},
                                 {QStringLiteral("Pictures/azul.png"), png(8, 2, Qt::blue)},
                                 {QStringLiteral("Pictures/roto.png"), "PNG roto"}});
    // 560 × 21/28 = 420.
    QCOMPARE(image.size(), QSize(kWidth, 420));
    for (int i = 0; i < points.size(); ++i) {
        // Centimetres are truncated to pixels, so 27.9 cm becomes 558.
        const QPoint p(int(points.at(i).x() * kPx), int(points.at(i).y() * kPx));
        // Comparing names (#rrggbb) ignores alpha.
        QCOMPARE(image.pixelColor(p).name(), colors.at(i).name());
    }
}

// Text over light and dark ground: colours from styles, automatic
// colours with their shadows, placement in the box.
void TestOdpSlides::text_data()
{
    QTest::addColumn<QByteArray>("styles");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("check");
    // A navy picture stretched over the whole 28 × 21 cm slide gives the rows a dark ground.
    const QByteArray dark = frame(R"(svg:x="0cm" svg:y="0cm" svg:width="28cm" svg:height="21cm")", R"(<draw:image xlink:href="Pictures/oscuro.png"/>)");
    // The text box runs from 2 to 22 cm across and from 2 to 17 cm down. text() probes the same
    // area as cm(2, 2, 20, 15).
    const QByteArray box = R"(svg:x="2cm" svg:y="2cm" svg:width="20cm" svg:height="15cm")";
    // W sets white 40 pt text. S sets only the size, so its colour is left to the automatic
    // choice.
    const QByteArray white = R"(<style:style style:name="W" style:family="paragraph"><style:text-properties fo:color="#ffffff" fo:font-size="40pt"/></style:style>)"
                             R"(<style:style style:name="S" style:family="paragraph"><style:text-properties fo:font-size="40pt"/></style:style>)";
    // A text-family style. Used on a span, its red must override the paragraph's colour.
    const QByteArray red = R"(<style:style style:name="R" style:family="text"><style:text-properties fo:color="#e00000" fo:font-weight="bold"/></style:style>)";
    QTest::newRow("styled white on dark keeps its colour, black shadow")
        << white << dark + frame(box, textBox("<text:p text:style-name=\"W\">Blanco</text:p>")) << "white+darkshadow";
    QTest::newRow("unstyled on dark is white")
        << white << dark + frame(box, textBox("<text:p text:style-name=\"S\">Automático</text:p>")) << "white+darkshadow";
    QTest::newRow("unstyled on white is black")
        << white << frame(box, textBox("<text:p text:style-name=\"S\">Automático</text:p>")) << "black";
    QTest::newRow("span colour wins") << white + red << frame(box, textBox("<text:p text:style-name=\"S\"><text:span text:style-name=\"R\">Rojo</text:span></text:p>"))
                                      << "red";
    const QByteArray middle = R"(<style:style style:name="gm" style:family="graphic"><style:graphic-properties draw:textarea-vertical-align="middle"/></style:style>)";
    // A presentation-family style referred to through draw:style-name. The expected "bottom" shows
    // that the frame's style is still found.
    const QByteArray bottom = R"(<style:style style:name="gb" style:family="presentation"><style:graphic-properties draw:textarea-vertical-align="bottom"/></style:style>)";
    QTest::newRow("middle") << middle << frame(box, textBox("<text:p>Centro</text:p>"), "gm") << "middle";
    QTest::newRow("bottom") << bottom << frame(box, textBox("<text:p>Abajo</text:p>"), "gb") << "bottom";
    QByteArray many;
    for (int i = 0; i < 30; ++i)
        many += "<text:p>Línea</text:p>";
    // Thirty lines overflow the 15 cm box, so even with middle alignment the text must start at
    // the top.
    QTest::newRow("overflow starts at the top") << middle << frame(box, textBox(many), "gm") << "top";
    // 0.075 cm is 1.5 pixels, which is too narrow to draw, so the check expects no ink anywhere.
    QTest::newRow("box 1.5 pixels wide is not drawn")
        << QByteArray() << frame(R"(svg:x="2cm" svg:y="2cm" svg:width="0.075cm" svg:height="15cm")", textBox("<text:p>Nada</text:p>")) << "none";
}

void TestOdpSlides::text()
{
    QFETCH(QByteArray, styles);
    QFETCH(QByteArray, body);
    QFETCH(QString, check);
    // Every row packages oscuro.png as a 4 × 4 navy image. Only rows that use the dark frame show
    // it.
    const QImage image = single(part(styles, page(body)), part(kLayout, QByteArray(), kMaster),
                                {{QStringLiteral("Pictures/oscuro.png"), png(4, 4, QColor(0, 0, 128))}});
    // If TZN_GRAB_DIR is set, the rendered image is saved there under the row's tag, with spaces
    // turned to underscores, for inspection.
    const QString out = qEnvironmentVariable("TZN_GRAB_DIR");
    if (!out.isEmpty())
        QVERIFY(image.save(out + QStringLiteral("/odp-text-%1.png").arg(QTest::currentDataTag()).replace(u' ', u'_')));
    const QRect box = cm(2, 2, 20, 15);
    // The ground colour is sampled at the box's bottom-right pixel (439, 339), where no row's text
    // is expected to reach.
    const QRgb ground = image.pixel(box.right(), box.bottom());
    if (check == u"white+darkshadow") {
        QVERIFY(near(image, box, Qt::white, 5) > 50);
        // The shadow darkens the navy ground (alpha 160 of black).
        QVERIFY(near(image, box, QColor(0, 0, 48), 10) > 20);
    } else if (check == u"black") {
        QVERIFY(near(image, box, Qt::black, 5) > 50);
    } else if (check == u"red") {
        QVERIFY(near(image, box, QColor(0xe0, 0, 0), 10) > 50);
        // With no near-black pixel allowed even at a tolerance of 40, red text on white ground
        // must carry no dark shadow.
        QCOMPARE(near(image, box, Qt::black, 40), 0);
    } else if (check == u"none") {
        // The whole image is searched, so not even a clipped sliver of text may be drawn.
        QCOMPARE(inkRows(image, image.rect(), ground).first, -1);
    } else {
        const auto [first, last] = inkRows(image, box, ground);
        QVERIFY(first >= 0);
        // The midpoint of the inked rows is compared with the box centre. For cm(2, 2, 20, 15)
        // that centre is row (40 + 339) / 2 = 189.
        const int centre = (first + last) / 2;
        if (check == u"top")
            QVERIFY2(first < box.top() + 10, qPrintable(QString::number(first)));
        else if (check == u"middle")
            QVERIFY2(std::abs(centre - box.center().y()) < 15, qPrintable(QString::number(centre)));
        else
            QVERIFY2(last > box.bottom() - 15 && first > box.center().y(), qPrintable(QString::number(last)));
    }
}

// A presentation saved by LibreOffice: its own styles, masters and
// picture names.
void TestOdpSlides::libreOfficeSlides()
{
    // The document is written as a single flat XML file, which soffice converts into a real .odp
    // package.
    const QString flat = m_tree.path(QStringLiteral("lo.fodp"));
    {
        QFile f(flat);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The picture is embedded as base64 in office:binary-data, so it has no xlink:href. Only
        // the conversion gives it a name inside the package.
        const QByteArray picture = png(20, 10, QColor(0, 0, 255)).toBase64();
        // Both text frames use gr1, which aligns their text to the bottom. The ink checks below
        // rely on this.
        const QByteArray gr = R"(<style:style style:name="gr1" style:family="graphic"><style:graphic-properties draw:stroke="none" draw:fill="none" draw:textarea-vertical-align="bottom"/></style:style>)";
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document " + QByteArray(kNs) +
                " office:version=\"1.3\" office:mimetype=\"application/vnd.oasis.opendocument.presentation\">"
                "<office:automatic-styles>" + kLayout +
                R"(<style:style style:name="dp1" style:family="drawing-page"><style:drawing-page-properties draw:fill="solid" draw:fill-color="#203040" draw:background-size="full"/></style:style>)"
                + gr +
                R"(<style:style style:name="P1" style:family="paragraph"><style:text-properties fo:font-size="40pt" fo:color="#ffcc00"/></style:style>)"
                R"(<style:style style:name="P0" style:family="paragraph"><style:text-properties fo:font-size="40pt"/></style:style>)"
                "</office:automatic-styles><office:master-styles><style:master-page style:name=\"Default\" style:page-layout-name=\"PM1\"/>"
                "</office:master-styles><office:body><office:presentation>"
                "<draw:page draw:name=\"uno\" draw:style-name=\"dp1\" draw:master-page-name=\"Default\">"
                R"(<draw:frame draw:style-name="gr1" svg:x="2cm" svg:y="2cm" svg:width="24cm" svg:height="5cm"><draw:text-box><text:p text:style-name="P0">Texto automático</text:p></draw:text-box></draw:frame>)"
                R"(<draw:frame draw:style-name="gr1" svg:x="2cm" svg:y="8cm" svg:width="24cm" svg:height="5cm"><draw:text-box><text:p text:style-name="P1">Amarillo</text:p></draw:text-box></draw:frame>)"
                "</draw:page><draw:page draw:name=\"dos\" draw:master-page-name=\"Default\">"
                R"(<draw:frame svg:x="14cm" svg:y="8cm" svg:width="7cm" svg:height="3.5cm"><draw:image><office:binary-data>)" + picture +
                "</office:binary-data></draw:image></draw:frame></draw:page></office:presentation></office:body></office:document>");
    }
    // The test converts the flat file to odp format in the temporary directory's root. An empty
    // string means soffice reported no error.
    const QString error = soffice({flat}, QStringLiteral("odp"), m_tree.root());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // lo.odp is the name the conversion gives the output file.
    const Result r = render(m_tree.path(QStringLiteral("lo.odp")), kWidth, 30);
    QCOMPARE(r.slideCount, 2);
    QCOMPARE(r.images.size(), 2);
    // LibreOffice writes its own 28 × 15.75 cm page layout.
    const QImage first = r.images.at(0);
    // 560 × 15.75/28 = 315.
    QCOMPARE(first.size(), QSize(kWidth, 315));
    // (3, 3) lies outside both frames, so it shows the page style dp1's solid fill. The same pixel
    // serves as the ground colour for the ink checks.
    QCOMPARE(first.pixelColor(3, 3).name(), QStringLiteral("#203040"));
    // Automatic colour on the dark ground is white; the styled text keeps
    // its yellow; both sit at the bottom of their boxes.
    const QRect upper = cm(2, 2, 24, 5);
    QVERIFY(near(first, upper, Qt::white, 5) > 50);
    // The first inked row lies below the box centre, which confirms bottom alignment.
    QVERIFY(inkRows(first, upper, first.pixel(3, 3)).first > upper.center().y());
    const QRect lower = cm(2, 8, 24, 5);
    QVERIFY(near(first, lower, QColor(0xff, 0xcc, 0), 10) > 50);
    QVERIFY(inkRows(first, lower, first.pixel(3, 3)).first > lower.center().y());
    const QImage second = r.images.at(1);
    const QString out = qEnvironmentVariable("TZN_GRAB_DIR");
    if (!out.isEmpty()) {
        QVERIFY(first.save(out + QStringLiteral("/odp-lo-1.png")));
        QVERIFY(second.save(out + QStringLiteral("/odp-lo-2.png")));
    }
    // The picture frame spans 14–21 cm across and 8–11.5 cm down. Its centre (17.5, 9.75) is (350,
    // 195) in pixels and must be blue. 13.5 cm lies just left of the frame, on the second slide's
    // unstyled white ground.
    QCOMPARE(second.pixelColor(int(17.5 * kPx), int(9.75 * kPx)).name(), QStringLiteral("#0000ff"));
    QCOMPARE(second.pixelColor(int(13.5 * kPx), int(9.75 * kPx)).name(), QStringLiteral("#ffffff"));
}

TZN_TEST_MAIN(TestOdpSlides)
#include "tst_odpslides.moc"
