/*
 * Draws one slide of a PPTX package. parseSlide reads the slide XML once into a Slide: a
 * background colour and an ordered list of Shapes, namely background pictures, pictures and text
 * shapes. pptxSlideImages decodes the pictures named in the slide's relationships part, keyed by
 * relationship id. pptxRenderSlide fills the background colour, paints the pictures in list order,
 * chooses one text colour from the painted result, and then draws each text shape over it. Shape
 * positions are in EMU and are scaled per axis by width / slideCx and height / slideCy. The public
 * functions only forward to these, and renderSlide turns the image into a pixmap.
 */
#include "preview/pptxslides.h"

#include "preview/tznzipreader.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QXmlStreamReader>

namespace PptxSlides {

namespace {

// 9144000 / 914400 = 10 inches wide and 6858000 / 914400 = 7.5 inches high.
constexpr qint64 kDefaultCx = 9144000;
constexpr qint64 kDefaultCy = 6858000;

// A function-local static, built once on first use; C++ makes that first initialisation
// thread-safe.
const QString& kRNs()
{
    static const QString ns = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
    return ns;
}

struct Run {
    QString text;
    // In points. The XML gives hundredths of a point, so sz="2400" becomes 24.0.
    double size = 18.0;
    bool bold = false;
};

struct Para {
    QList<Run> runs;
};

struct Shape {
    // Background is 0, so a default-constructed Shape with only `embed` set is a background
    // picture.
    enum Kind { Background = 0, Picture = 1, Text = 2 };
    int kind = Background;
    // Offset and extent in EMU, as read from the shape's xfrm.
    qint64 x = 0, y = 0, cx = 0, cy = 0;
    QString embed;
    QList<Para> paras;
};

qint64 number64(QStringView v)
{
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    // A missing or unparsable number gives 0.
    return ok ? n : 0;
}

QString embedOf(const QXmlStreamAttributes& attrs)
{
    QString id = attrs.value(kRNs(), QLatin1String("embed")).toString();
    // Falls back to the attribute's literal qualified name when the namespaced lookup gives
    // nothing.
    if (id.isEmpty())
        id = attrs.value(QLatin1String("r:embed")).toString();
    return id;
}

struct Slide {
    QColor background = Qt::white;
    QList<Shape> shapes;
};

// One pass over the slide XML; shapes completed before an XML error stay.
Slide parseSlide(const QByteArray& xml)
{
    Slide slide;
    QXmlStreamReader r(xml);
    int depth = 0;
    // Each marker holds the depth at which its element opened, or -1 outside it. An end tag closes
    // a marker only when both name and depth match, so a nested element of the same name cannot
    // close the outer one. Names are compared by local name only, whatever their namespace.
    int bg = -1, pic = -1, sp = -1, xfrm = -1, txBody = -1, p = -1, run = -1;
    bool inText = false;
    // Only one shape, paragraph and run are built at a time; each is reset when its element opens.
    Shape shape;
    Para para;
    Run current;
    while (!r.atEnd() && !r.hasError()) {
        const QXmlStreamReader::TokenType token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QStringView name = r.name();
            if (name == u"bg") {
                if (bg < 0)
                    bg = depth;
            } else if (name == u"srgbClr") {
                // Any srgbClr inside the background sets its colour, and the last valid one wins.
                // Colours elsewhere, such as text colours, are ignored.
                if (bg >= 0) {
                    // val="1F4E79" becomes "#1F4E79". An invalid value leaves the colour as it
                    // was, white by default.
                    const QColor c = QColor::fromString(QLatin1Char('#') + r.attributes().value(QLatin1String("val")).toString());
                    if (c.isValid())
                        slide.background = c;
                }
            } else if (name == u"blip") {
                if (bg >= 0) {
                    const QString id = embedOf(r.attributes());
                    if (!id.isEmpty()) {
                        Shape back;
                        back.embed = id;
                        // Prepended so that a background picture is painted before every other
                        // shape, beneath them.
                        slide.shapes.prepend(back);
                    }
                } else if (pic >= 0) {
                    shape.embed = embedOf(r.attributes());
                }
            } else if (name == u"pic") {
                // Pictures and text shapes inside the background are ignored, as are ones nested
                // in a shape already open.
                if (bg < 0 && pic < 0) {
                    shape = Shape();
                    shape.kind = Shape::Picture;
                    pic = depth;
                }
            } else if (name == u"sp") {
                if (bg < 0 && sp < 0) {
                    shape = Shape();
                    shape.kind = Shape::Text;
                    sp = depth;
                }
            } else if (name == u"xfrm") {
                // Only the first xfrm of an open picture or text shape is tracked, and off and ext
                // are read only inside it.
                if ((pic >= 0 || sp >= 0) && xfrm < 0)
                    xfrm = depth;
            } else if (name == u"off") {
                if (xfrm >= 0) {
                    shape.x = number64(r.attributes().value(QLatin1String("x")));
                    shape.y = number64(r.attributes().value(QLatin1String("y")));
                }
            } else if (name == u"ext") {
                if (xfrm >= 0) {
                    shape.cx = number64(r.attributes().value(QLatin1String("cx")));
                    shape.cy = number64(r.attributes().value(QLatin1String("cy")));
                }
            } else if (name == u"txBody") {
                if (sp >= 0 && txBody < 0)
                    txBody = depth;
            } else if (name == u"p") {
                if (txBody >= 0 && p < 0) {
                    para = Para();
                    p = depth;
                }
            } else if (name == u"r") {
                if (p >= 0 && run < 0) {
                    current = Run();
                    run = depth;
                }
            } else if (name == u"rPr") {
                if (run >= 0) {
                    const QStringView sz = r.attributes().value(QLatin1String("sz"));
                    // A non-numeric sz gives size 0, which drawText raises to its 7-point floor.
                    // Only b="1" turns bold on.
                    if (!sz.isEmpty())
                        current.size = sz.toInt() / 100.0;
                    if (r.attributes().value(QLatin1String("b")) == u"1")
                        current.bold = true;
                }
            } else if (name == u"t") {
                if (run >= 0)
                    inText = true;
            }
        } else if (token == QXmlStreamReader::Characters) {
            if (inText)
                current.text += r.text();
        } else if (token == QXmlStreamReader::EndElement) {
            const QStringView name = r.name();
            if (name == u"t") {
                // Closes the text element whatever its depth.
                inText = false;
            } else if (name == u"r" && run == depth) {
                run = -1;
                // Runs without text are dropped.
                if (!current.text.isEmpty())
                    para.runs.append(current);
            } else if (name == u"p" && p == depth) {
                // Paragraphs without runs are dropped, so blank paragraphs add no vertical space.
                if (!para.runs.isEmpty())
                    shape.paras.append(para);
                p = -1;
            } else if (name == u"txBody" && txBody == depth) {
                txBody = -1;
            } else if (name == u"xfrm" && xfrm == depth) {
                xfrm = -1;
            } else if (name == u"bg" && bg == depth) {
                bg = -1;
            } else if (name == u"sp" && sp == depth) {
                sp = -1;
                // A text shape with no text, such as a plain rectangle, is not kept at all.
                if (!shape.paras.isEmpty())
                    slide.shapes.append(shape);
            } else if (name == u"pic" && pic == depth) {
                pic = -1;
                // A picture with no picture id is not kept.
                if (!shape.embed.isEmpty())
                    slide.shapes.append(shape);
            }
            // Depth drops only after the checks above, so each marker is compared with its own
            // element's depth.
            --depth;
        }
    }
    // After an XML error the loop stops. Shapes already completed stay, and the one in progress is
    // lost.
    return slide;
}

// White text on a mostly dark picture, black text otherwise, judged on a
// grid of about 10 × 10 samples.
QColor textColourFor(const QImage& image)
{
    // For a 960-pixel width the step is 97, giving x = 0, 97, … 873: ten samples per row. For
    // width 5 the step is 1, so each column is sampled. An empty image takes no samples and gives
    // black.
    const int stepX = image.width() / 10 + 1;
    const int stepY = image.height() / 10 + 1;
    qint64 sum = 0, samples = 0;
    for (int y = 0; y < image.height(); y += stepY) {
        for (int x = 0; x < image.width(); x += stepX) {
            const QRgb px = image.pixel(x, y);
            sum += (qRed(px) + qGreen(px) + qBlue(px)) / 3;
            ++samples;
        }
    }
    return samples > 0 && sum / samples < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

void drawText(QPainter& painter, const Shape& shape, double sx, double sy, int width, const QColor& colour)
{
    const double w = shape.cx * sx;
    const double h = shape.cy * sy;
    // Shapes under two pixels on either axis are not drawn.
    if (w < 2.0 || h < 2.0)
        return;
    const double left = shape.x * sx;
    const double top = shape.y * sy;
    // Font sizes are kept relative to a 960-pixel-wide image: at width 480 the scale is 0.5 and an
    // 18-point run is drawn at 9 points, within 7 to 48 points times the scale.
    const double scale = width / 960.0;
    // The shadow, drawn one pixel down and right, contrasts with the text colour.
    const QColor shadow = colour == QColor(Qt::white) ? QColor(0, 0, 0, 160) : QColor(255, 255, 255, 140);
    const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    // Vertical cursor: each run starts below the previous one, so runs of one paragraph are
    // stacked, not set side by side.
    double y0 = top;
    for (const Para& para : shape.paras) {
        if (y0 > top + h)
            return;
        for (const Run& run : para.runs) {
            if (run.text.trimmed().isEmpty())
                continue;
            QFont font;
            font.setPointSizeF(std::clamp(run.size * scale, 7 * scale, 48 * scale));
            font.setWeight(run.bold ? QFont::Bold : QFont::Normal);
            painter.setFont(font);
            const double boxHeight = top + h - y0 + 4;
            painter.setPen(shadow);
            painter.drawText(QRectF(left + 1, y0 + 1, w, boxHeight), flags, run.text);
            painter.setPen(colour);
            painter.drawText(QRectF(left, y0, w, boxHeight), flags, run.text);
            // Moves down one line height per explicit line break, plus one. A run "a\nb" with a
            // 20-pixel line height moves the cursor 40 pixels.
            y0 += (run.text.count(QLatin1Char('\n')) + 1) * QFontMetricsF(font).height();
            if (y0 > top + h)
                return;
        }
    }
}

QImage pptxRenderSlide(const QByteArray& slideXml, const QMap<QString, QImage>& images, int width, int height,
                       qint64 slideCx, qint64 slideCy)
{
    // The pixel count is formed in 64 bits, so a large width times height cannot overflow before
    // the budget check.
    if (width < 1 || height < 1 || slideCx < 1 || slideCy < 1 || qint64(width) * height > kMaxPixels)
        return QImage();
    const Slide slide = parseSlide(slideXml);
    const double sx = double(width) / double(slideCx);
    const double sy = double(height) / double(slideCy);

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A null image here means the allocation failed.
    if (image.isNull())
        return image;
    image.fill(slide.background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // First pass: pictures only, in list order. Background pictures come first, then pictures in
    // document order. Ids missing from `images` are skipped.
    for (const Shape& shape : slide.shapes) {
        if (shape.kind == Shape::Text)
            continue;
        const auto found = images.constFind(shape.embed);
        if (found == images.constEnd())
            continue;
        // A background picture is stretched over the whole slide, whatever its own proportions.
        const QRectF target = shape.kind == Shape::Background
                                  ? QRectF(0, 0, width, height)
                                  : QRectF(shape.x * sx, shape.y * sy, shape.cx * sx, shape.cy * sy);
        painter.drawImage(target, *found);
    }
    // The colour is judged once, on the image with all pictures painted, and used for every text
    // shape.
    const QColor colour = textColourFor(image);
    for (const Shape& shape : slide.shapes) {
        if (shape.kind == Shape::Text && !shape.paras.isEmpty())
            drawText(painter, shape, sx, sy, width, colour);
    }
    // Ends painting before the image is returned.
    painter.end();
    return image;
}

QMap<QString, QImage> pptxSlideImages(const TznZipReader& zip, int slideNumber)
{
    QMap<QString, QImage> map;
    // Relationships of slide N live in "ppt/slides/_rels/slideN.xml.rels"; a missing part gives an
    // empty map.
    const QByteArray rels = zip.fileData(QStringLiteral("ppt/slides/_rels/slide%1.xml.rels").arg(slideNumber));
    if (rels.isEmpty())
        return map;
    QXmlStreamReader r(rels);
    while (!r.atEnd() && !r.hasError()) {
        if (r.readNext() != QXmlStreamReader::StartElement || r.name() != u"Relationship")
            continue;
        const QXmlStreamAttributes attrs = r.attributes();
        if (!attrs.value(QLatin1String("Type")).endsWith(u"/image"))
            continue;
        const QString id = attrs.value(QLatin1String("Id")).toString();
        QString target = attrs.value(QLatin1String("Target")).toString();
        target.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // Targets are relative to "ppt/slides/": "../media/image1.png" becomes
        // "ppt/media/image1.png" and "image1.png" becomes "ppt/slides/image1.png". Backslashes
        // were turned into slashes above.
        const QString member = target.startsWith(QLatin1String("../")) ? QLatin1String("ppt/") + target.mid(3)
                                                                      : QLatin1String("ppt/slides/") + target;
        QImage picture;
        // Pictures that fail to decode are left out. A repeated id keeps the last picture.
        if (picture.loadFromData(zip.fileData(member)))
            map.insert(id, picture);
    }
    return map;
}

} // namespace

std::pair<qint64, qint64> slideSizeEmu(const TznZipReader& zip)
{
    // Scans for the first sldSz with both sizes positive; if there is none, or the part is
    // missing, the defaults are used.
    QXmlStreamReader r(zip.fileData(QStringLiteral("ppt/presentation.xml")));
    while (!r.atEnd() && !r.hasError()) {
        if (r.readNext() != QXmlStreamReader::StartElement || r.name() != u"sldSz")
            continue;
        const qint64 cx = number64(r.attributes().value(QLatin1String("cx")));
        const qint64 cy = number64(r.attributes().value(QLatin1String("cy")));
        if (cx > 0 && cy > 0)
            return {cx, cy};
    }
    return {kDefaultCx, kDefaultCy};
}

QMap<QString, QImage> slideImages(const TznZipReader& zip, int slideNumber)
{
    return pptxSlideImages(zip, slideNumber);
}

QImage renderSlideImage(const QByteArray& slideXml, const QMap<QString, QImage>& images, int width, int height,
                        qint64 slideCx, qint64 slideCy)
{
    return pptxRenderSlide(slideXml, images, width, height, slideCx, slideCy);
}

QPixmap renderSlide(const QByteArray& slideXml, const QMap<QString, QImage>& images, int width, int height,
                    qint64 slideCx, qint64 slideCy)
{
    QImage image = renderSlideImage(slideXml, images, width, height, slideCx, slideCy);
    // A null image, from bad sizes, the pixel budget or a failed allocation, gives a null pixmap.
    if (image.isNull())
        return QPixmap();
    // The rvalue form converts in place, without a copy of the image.
    return QPixmap::fromImage(std::move(image));
}

} // namespace PptxSlides
