/*
 * Draws the first slides of an ODF presentation package into images. render() reads content.xml
 * from the zip and builds a slide model with Reader: pages of shapes that hold a picture path and
 * paragraphs. It then fills the style tables from styles.xml and then content.xml. The slide size
 * comes from the first page's master page layout and is used for every slide. drawSlide() paints
 * white, then the background, then every picture, then every shape's text. resolve() applies the
 * graphic, paragraph and text styles in that order, and Package caches decoded pictures for the
 * length of one render() call.
 */
#include "preview/odpslides.h"

#include "preview/tznzipreader.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <utility>

namespace OdpSlides {

namespace {

// Caps how many names resolve() follows. The named style and its nearest ancestors are kept, and
// anything farther up is ignored.
constexpr int kMaxChain = 8;
// Fallback slide size, used when the first page's layout is missing or not positive.
constexpr double kDefaultWidthCm = 28.0;
constexpr double kDefaultHeightCm = 21.0;
// Used when no style in any chain sets a font size.
constexpr double kDefaultSizePt = 18.0;

// Only these four characters collapse; other spaces, such as no-break space, are kept as text.
bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Appends `text` with every run of spaces, tabs and line ends made one space.
void appendCollapsed(QString& out, QStringView text)
{
    // A leading run becomes one space rather than being dropped, so "  a\n\tb " gives " a b ".
    // Trimming happens later, when paragraphs are kept and drawn.
    bool inRun = false;
    for (QChar c : text) {
        if (isSpace(c)) {
            if (!inRun)
                out += u' ';
            inRun = true;
        } else {
            out += c;
            inRun = false;
        }
    }
}

// Returns -1 for unknown or empty values, so callers leave alignment unset.
int alignOf(QStringView v)
{
    if (v == u"start" || v == u"left")
        return Qt::AlignLeft;
    if (v == u"end" || v == u"right")
        return Qt::AlignRight;
    if (v == u"center")
        return Qt::AlignHCenter;
    if (v == u"justify")
        return Qt::AlignJustify;
    return -1;
}

// The graphic and presentation families share one table, so same-named styles of the two merge
// into one node. Other families give nullptr, and their properties are ignored.
QHash<QString, StyleNode>* nodeTable(Styles& styles, const QString& family)
{
    if (family == u"text")
        return &styles.textStyles;
    if (family == u"paragraph")
        return &styles.paragraphStyles;
    if (family == u"graphic" || family == u"presentation")
        return &styles.graphicStyles;
    return nullptr;
}

// Percentages are skipped because there is no base size here to scale them by. Sizes go through
// toCm and back: "12pt" gives 12 * 2.54 / 72 cm, which gives 12 pt. A unitless "12" counts as 12
// cm, which is about 340 pt. Any weight other than "normal" (such as "600") counts as bold.
void readTextProps(const QXmlStreamAttributes& a, TextProps& p)
{
    const QStringView size = a.value(QLatin1String("fo:font-size"));
    if (!size.isEmpty() && !size.endsWith(u'%')) {
        const double pt = toCm(size) * 72.0 / 2.54;
        if (pt > 0)
            p.sizePt = pt;
    }
    const QStringView weight = a.value(QLatin1String("fo:font-weight"));
    if (!weight.isEmpty())
        p.bold = weight == u"normal" ? 0 : 1;
    const QStringView style = a.value(QLatin1String("fo:font-style"));
    if (!style.isEmpty())
        p.italic = style == u"normal" ? 0 : 1;
    const QColor color(a.value(QLatin1String("fo:color")).toString());
    if (color.isValid())
        p.color = color;
}

// --- slide model -----------------------------------------------------------

// State of one pass over content.xml: nesting depth and the text budget.
struct Reader {
    // The caller's stream. Each read method returns with the stream on the end of the element it
    // entered, so callers can keep reading siblings.
    QXmlStreamReader& xml;
    // One budget shared by every page read through this Reader.
    qint64 textLeft = kMaxTextChars;

    // Attributes of the current start element, so it must be called before the stream moves on.
    // Absent attributes give an empty string.
    QString attr(const char* qualified) const
    {
        return xml.attributes().value(QLatin1String(qualified)).toString();
    }

    // The text is cut to the budget before collapsing, and only the characters actually added are
    // charged. With textLeft 5 and "a   bcdef", the cut gives "a   b", collapsing gives "a b", and
    // textLeft becomes 2.
    void append(Para& para, QStringView text)
    {
        if (textLeft <= 0)
            return;
        const qsizetype before = para.text.size();
        appendCollapsed(para.text, text.left(textLeft));
        textLeft -= para.text.size() - before;
    }

    void appendRepeated(Para& para, QChar c, int n)
    {
        // The count is clamped to the remaining budget; zero or negative adds nothing.
        n = int(std::min<qint64>(n, textLeft));
        if (n <= 0)
            return;
        para.text += QString(n, c);
        textLeft -= n;
    }

    // Reads until the end tag of the element that was open on entry. Nested spans recurse and
    // consume their own end tags, so the first EndElement seen here is always this element's own.
    void readInline(Para& para, const QString& spanStyle, int depth)
    {
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::EndElement:
                return;
            case QXmlStreamReader::Characters:
                append(para, xml.text());
                // Only the first text chunk that comes with a non-empty span style names
                // textStyle; later spans do not change it.
                if (para.textStyle.isEmpty())
                    para.textStyle = spanStyle;
                break;
            case QXmlStreamReader::StartElement: {
                const QStringView name = xml.name();
                // Spans deeper than kMaxDepth fall through to skipCurrentElement below, and their
                // text is dropped.
                if ((name == u"span" || name == u"a") && depth < kMaxDepth) {
                    const QString own = attr("text:style-name");
                    // A span without its own style keeps the enclosing span's style.
                    readInline(para, own.isEmpty() ? spanStyle : own, depth + 1);
                    break;
                }
                if (name == u"s") {
                    bool ok = false;
                    // A missing or non-numeric count gives 1, and counts are clamped: "5000" gives
                    // 1024 and "0" gives 1.
                    const int c = attr("text:c").toInt(&ok);
                    appendRepeated(para, u' ', ok ? std::clamp(c, 1, 1024) : 1);
                } else if (name == u"tab") {
                    appendRepeated(para, u' ', 1);
                } else if (name == u"line-break") {
                    appendRepeated(para, u'\n', 1);
                }
                // Moves past the end of s, tab and line-break. Any other inline element is dropped
                // together with its content.
                xml.skipCurrentElement();
                break;
            }
            default:
                break;
            }
        }
    }

    void readParagraph(QList<Para>& paras, int depth)
    {
        Para para;
        // Read before readInline, which moves the stream off the paragraph's start element.
        para.paraStyle = attr("text:style-name");
        readInline(para, QString(), depth);
        // Paragraphs with only white space are dropped, but kept text is stored untrimmed.
        if (!para.text.trimmed().isEmpty())
            paras.append(std::move(para));
    }

    void readTextBox(QList<Para>& paras, int depth)
    {
        // Only paragraphs, headings and list nesting up to kMaxDepth are read; tables and other
        // children are skipped whole.
        while (xml.readNextStartElement()) {
            const QStringView name = xml.name();
            if (name == u"p" || name == u"h")
                readParagraph(paras, depth + 1);
            else if ((name == u"list" || name == u"list-item") && depth < kMaxDepth)
                readTextBox(paras, depth + 1);
            else
                xml.skipCurrentElement();
        }
    }

    void readShape(QList<Shape>& shapes, int depth)
    {
        Shape shape;
        // Missing geometry attributes give toCm("") = 0.
        shape.x = toCm(xml.attributes().value(QLatin1String("svg:x")));
        shape.y = toCm(xml.attributes().value(QLatin1String("svg:y")));
        shape.width = toCm(xml.attributes().value(QLatin1String("svg:width")));
        shape.height = toCm(xml.attributes().value(QLatin1String("svg:height")));
        // The presentation style is preferred, with the draw style as fallback.
        shape.style = attr("presentation:style-name");
        if (shape.style.isEmpty())
            shape.style = attr("draw:style-name");
        while (xml.readNextStartElement()) {
            const QStringView name = xml.name();
            if (name == u"text-box") {
                readTextBox(shape.paras, depth + 1);
            } else if (name == u"p" || name == u"h") {
                readParagraph(shape.paras, depth + 1);
            } else {
                // Only the first image's path is kept. The image element is skipped with any
                // children it has.
                if (name == u"image" && shape.image.isEmpty())
                    shape.image = attr("xlink:href");
                xml.skipCurrentElement();
            }
        }
        // A shape with neither a picture nor text would draw nothing, so it is not kept.
        if (!shape.image.isEmpty() || !shape.paras.isEmpty())
            shapes.append(std::move(shape));
    }

    void readShapes(QList<Shape>& shapes, int depth)
    {
        while (xml.readNextStartElement()) {
            const QStringView name = xml.name();
            // Groups are flattened by recursion into the same list; groups nested too deep are
            // skipped with their shapes.
            if (name == u"g" && depth < kMaxDepth)
                readShapes(shapes, depth + 1);
            else if (name == u"frame" || name == u"rect" || name == u"ellipse" || name == u"custom-shape")
                readShape(shapes, depth + 1);
            else
                xml.skipCurrentElement();
        }
    }
};

// --- drawing ---------------------------------------------------------------

struct Line {
    QString text;
    QFont font;
    QColor color;
    int align = Qt::AlignLeft;
    double height = 0;
};

// Holds the package's zip and a picture cache. The cache lives as long as the Package, which is
// one render() call.
class Package {
public:
    explicit Package(const QString& path)
        : zip(path)
    {
    }

    // The picture at package path `href`, read and decoded once per call.
    QImage picture(const QString& href)
    {
        // An empty path gives a null image without touching the zip.
        if (href.isEmpty())
            return QImage();
        const auto it = cache.constFind(href);
        if (it != cache.constEnd())
            return it.value();
        QImage image;
        const QByteArray data = zip.fileData(href);
        if (!data.isEmpty())
            image.loadFromData(data);
        // Failed loads are cached as null images too, so a missing or undecodable path is not read
        // again.
        cache.insert(href, image);
        return image;
    }

    TznZipReader zip;

private:
    QHash<QString, QImage> cache;
};

void drawBackground(QPainter& painter, const Page& page, const Styles& styles, Package& package,
                    const QSizeF& slideCm, int width, int height)
{
    // The page's own style decides only when it names a fill other than "none". Otherwise the
    // master page's drawing-page style decides.
    auto own = styles.pageStyles.constFind(page.style);
    const PageStyle* deciding = nullptr;
    if (own != styles.pageStyles.constEnd() && !own->fill.isEmpty() && own->fill != u"none") {
        deciding = &own.value();
    } else {
        const auto master = styles.pageStyles.constFind(styles.masterPageStyles.value(page.masterPage));
        if (master != styles.pageStyles.constEnd())
            deciding = &master.value();
    }
    if (!deciding)
        return;
    // Fills other than solid and bitmap, such as gradients, leave the slide white.
    if (deciding->fill == u"solid") {
        if (deciding->fillColor.isValid())
            painter.fillRect(QRect(0, 0, width, height), deciding->fillColor);
    } else if (deciding->fill == u"bitmap") {
        const QImage bitmap = package.picture(styles.fillImages.value(deciding->fillImage));
        if (bitmap.isNull())
            return;
        const QSizeF fill = deciding->fillImageSize;
        QRectF target(0, 0, width, height);
        // With a fill-image size, the bitmap keeps that size in slide proportion and is centred.
        // For example, on a 28 cm slide 900 px wide, a 14 cm image becomes 450 px wide and starts
        // at x 225. Without a size, it is stretched over the whole slide.
        if (fill.width() > 0 && fill.height() > 0 && slideCm.width() > 0 && slideCm.height() > 0) {
            const QSizeF g(fill.width() * width / slideCm.width(), fill.height() * height / slideCm.height());
            target = QRectF(QPointF((width - g.width()) / 2, (height - g.height()) / 2), g);
        }
        painter.drawImage(target, bitmap, QRectF(bitmap.rect()));
    }
}

// Black or white text, whichever stands out from what the box covers now,
// and the shadow colour that goes with it.
std::pair<QColor, QColor> contrastColors(const QImage& canvas, const QRectF& box)
{
    const QColor lightText(Qt::black);
    const QColor lightShadow(255, 255, 255, 150);
    // Far-off boxes are brought near first so that the whole-pixel form
    // stays within int; what lies beyond the canvas is cut off anyway.
    const QRectF near = box & QRectF(-1e6, -1e6, canvas.width() + 2e6, canvas.height() + 2e6);
    const QRect region = near.toRect() & canvas.rect();
    // A box wholly off the canvas gets black text.
    if (region.isEmpty())
        return {lightText, lightShadow};
    // Samples about a 10 by 10 grid. A 200 × 35 region steps 20 columns and 3 rows, while sides
    // under 20 pixels are sampled at every pixel. samples is at least 1 because the region is not
    // empty.
    const int colStep = region.width() >= 20 ? region.width() / 10 : 1;
    const int rowStep = region.height() >= 20 ? region.height() / 10 : 1;
    qint64 sum = 0;
    qint64 samples = 0;
    for (int y = region.top(); y <= region.bottom(); y += rowStep) {
        for (int x = region.left(); x <= region.right(); x += colStep) {
            const QRgb px = canvas.pixel(x, y);
            sum += (qRed(px) + qGreen(px) + qBlue(px)) / 3;
            ++samples;
        }
    }
    // A mean brightness above 127 counts as light, so it gets black text with a white shadow.
    if (sum / samples > 127)
        return {lightText, lightShadow};
    return {QColor(Qt::white), QColor(0, 0, 0, 160)};
}

void drawText(QPainter& painter, const QImage& canvas, const Shape& shape, const Styles& styles, const QRectF& box,
              double pxPerPt)
{
    TextProps base;
    int baseAlign = -1;
    QString verticalAlign;
    // The graphic style gives the base text properties, alignment and vertical alignment for all
    // paragraphs. Each paragraph then applies its paragraph style and then its text style on top.
    resolve(styles.graphicStyles, shape.style, base, &baseAlign, &verticalAlign);

    QList<Line> lines;
    double total = 0;
    for (const Para& para : shape.paras) {
        TextProps props = base;
        int align = baseAlign;
        resolve(styles.paragraphStyles, para.paraStyle, props, &align);
        resolve(styles.textStyles, para.textStyle, props);
        Line line;
        line.text = para.text.trimmed();
        // For example, 18 pt on a 28 cm slide drawn 900 px wide: sx is about 32.14 px/cm and
        // pxPerPt about 1.134, so the font is about 20 px.
        const double px = (props.sizePt > 0 ? props.sizePt : kDefaultSizePt) * pxPerPt;
        // Beyond the slide's own height a glyph only costs time: nothing
        // more of it can show.
        const double limit = std::max(1.0, 4.0 * canvas.height());
        // Rounded and kept at 1 pixel or more, because setPixelSize needs a positive size.
        line.font.setPixelSize(std::max(1, int(std::lround(std::min(px, limit)))));
        // An unset weight or slant (-1) draws normal and upright.
        line.font.setWeight(props.bold == 1 ? QFont::Bold : QFont::Normal);
        line.font.setItalic(props.italic == 1);
        line.color = props.color;
        line.align = align >= 0 ? align : int(Qt::AlignLeft);
        // The very tall rectangle lets the measurement wrap freely, so the height is the full
        // wrapped height.
        line.height = QFontMetricsF(line.font)
                          .boundingRect(QRectF(0, 0, box.width(), 1000000), Qt::TextWordWrap, line.text)
                          .height();
        total += line.height;
        lines.append(std::move(line));
    }

    double y = box.top();
    // Vertical alignment applies only when all lines fit. Overflowing text starts at the top of
    // the box.
    if (box.height() >= total) {
        if (verticalAlign == u"middle")
            y = box.top() + (box.height() - total) / 2;
        else if (verticalAlign == u"bottom")
            y = box.top() + box.height() - total;
    }
    // Sampled once per shape from the canvas as painted so far: the background, pictures and
    // earlier shapes' text.
    const auto [autoColor, shadowColor] = contrastColors(canvas, box);
    for (const Line& line : std::as_const(lines)) {
        const int flags = line.align | Qt::TextWordWrap | Qt::AlignTop;
        painter.setFont(line.font);
        // The shadow goes first, one pixel down and right, so the text drawn after it covers it.
        painter.setPen(shadowColor);
        painter.drawText(QRectF(box.x() + 1, y + 1, box.width(), line.height), flags, line.text);
        // A colour from the styles wins; otherwise the contrast colour is used.
        painter.setPen(line.color.isValid() ? line.color : autoColor);
        painter.drawText(QRectF(box.x(), y, box.width(), line.height), flags, line.text);
        // Lines are stacked with no extra spacing between paragraphs.
        y += line.height;
    }
}

QRectF boxOf(const Shape& shape, double sx, double sy)
{
    // sx and sy are pixels per centimetre, so the centimetre geometry becomes canvas pixels.
    return QRectF(shape.x * sx, shape.y * sy, shape.width * sx, shape.height * sy);
}

bool finite(const QRectF& r)
{
    // Shapes whose scaled box has NaN or infinite parts are skipped by the callers.
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

QImage drawSlide(const Page& page, const Styles& styles, Package& package, const QSizeF& slideCm, int width,
                 int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A failed allocation gives a null image, which is returned as is.
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    const double sx = width / slideCm.width();
    const double sy = height / slideCm.height();
    // One point is 2.54 / 72 cm, so this is pixels per point.
    const double pxPerPt = 2.54 * sx / 72.0;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawBackground(painter, page, styles, package, slideCm, width, height);
    // All pictures are drawn before any text, so a later shape's picture never covers an earlier
    // shape's text.
    for (const Shape& shape : page.shapes) {
        if (shape.image.isEmpty())
            continue;
        const QRectF box = boxOf(shape, sx, sy);
        // Pictures need a box of at least 1 pixel per side, and text needs at least 2.
        if (!finite(box) || box.width() < 1 || box.height() < 1)
            continue;
        const QImage picture = package.picture(shape.image);
        if (!picture.isNull())
            painter.drawImage(box, picture, QRectF(picture.rect()));
    }
    for (const Shape& shape : page.shapes) {
        if (shape.paras.isEmpty())
            continue;
        const QRectF box = boxOf(shape, sx, sy);
        if (!finite(box) || box.width() < 2 || box.height() < 2)
            continue;
        drawText(painter, image, shape, styles, box, pxPerPt);
    }
    // Painting ends before the image is returned.
    painter.end();
    return image;
}

} // namespace

double toCm(QStringView value)
{
    qsizetype end = 0;
    // Takes the leading run of digits, signs and dots as the number; the rest, trimmed, is the
    // unit.
    while (end < value.size()) {
        const QChar c = value.at(end);
        const bool ascii = (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
        if (!ascii && !(c.unicode() > 127 && c.category() == QChar::Number_DecimalDigit))
            break;
        ++end;
    }
    bool ok = false;
    const double number = value.left(end).toDouble(&ok);
    // No number, or a result that is not finite, gives 0. For example, "cm" alone gives 0.
    if (!ok || !std::isfinite(number))
        return 0;
    // For example, "2.5 in" gives 2.5 and "in", which is 6.35 cm.
    const QStringView unit = value.mid(end).trimmed();
    if (unit.size() == 2) {
        if (unit == u"cm")
            return number;
        if (unit == u"mm")
            return number / 10;
        if (unit == u"in")
            return number * 2.54;
        if (unit == u"pt")
            return number * 2.54 / 72;
        if (unit == u"pc")
            return number * 2.54 / 6;
        if (unit == u"px")
            return number * 2.54 / 96;
    }
    // Unknown units, such as "%" or "em", return the number unchanged.
    return number;
}

// Tracks the last opened style or page layout by name and family. The property elements that
// follow are applied to that entry.
void collectStyles(const QByteArray& xml, Styles& styles)
{
    // Called for styles.xml and then content.xml. Later values overwrite earlier ones for the same
    // name, so content.xml's styles take effect over those of styles.xml.
    if (xml.isEmpty())
        return;
    QXmlStreamReader r(xml);
    QString currentName;
    QString currentFamily;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = r.name();
        const QXmlStreamAttributes a = r.attributes();
        if (name == u"style") {
            currentName = a.value(QLatin1String("style:name")).toString();
            currentFamily = a.value(QLatin1String("style:family")).toString();
            // Creates the node even when it has no properties, so its name can take part in parent
            // chains.
            if (QHash<QString, StyleNode>* table = nodeTable(styles, currentFamily))
                (*table)[currentName].parent = a.value(QLatin1String("style:parent-style-name")).toString();
        } else if (name == u"page-layout") {
            currentName = a.value(QLatin1String("style:name")).toString();
            currentFamily = QStringLiteral("page-layout");
        } else if (name == u"page-layout-properties") {
            // Properties count only when the last opened element was a page layout.
            if (currentFamily == u"page-layout")
                styles.pageLayouts[currentName] = QSizeF(toCm(a.value(QLatin1String("fo:page-width"))),
                                                         toCm(a.value(QLatin1String("fo:page-height"))));
        } else if (name == u"master-page") {
            const QString master = a.value(QLatin1String("style:name")).toString();
            styles.masterLayouts[master] = a.value(QLatin1String("style:page-layout-name")).toString();
            styles.masterPageStyles[master] = a.value(QLatin1String("draw:style-name")).toString();
        } else if (name == u"fill-image") {
            styles.fillImages[a.value(QLatin1String("draw:name")).toString()] =
                a.value(QLatin1String("xlink:href")).toString();
        } else if (name == u"paragraph-properties") {
            const int align = alignOf(a.value(QLatin1String("fo:text-align")));
            // Alignment on text-family styles is ignored.
            if (align >= 0 && currentFamily != u"text") {
                if (QHash<QString, StyleNode>* table = nodeTable(styles, currentFamily))
                    (*table)[currentName].align = align;
            }
        } else if (name == u"graphic-properties") {
            const QStringView v = a.value(QLatin1String("draw:textarea-vertical-align"));
            if (!v.isEmpty() && (currentFamily == u"graphic" || currentFamily == u"presentation"))
                styles.graphicStyles[currentName].verticalAlign = v.toString();
        } else if (name == u"text-properties") {
            if (QHash<QString, StyleNode>* table = nodeTable(styles, currentFamily))
                readTextProps(a, (*table)[currentName].props);
        } else if (name == u"drawing-page-properties") {
            // Only drawing-page styles fill pageStyles. fill is always overwritten, even with an
            // empty value, while the colour is set only when valid.
            if (currentFamily == u"drawing-page") {
                PageStyle& page = styles.pageStyles[currentName];
                page.fill = a.value(QLatin1String("draw:fill")).toString();
                page.fillImage = a.value(QLatin1String("draw:fill-image-name")).toString();
                const QColor color(a.value(QLatin1String("draw:fill-color")).toString());
                if (color.isValid())
                    page.fillColor = color;
                page.fillImageSize = QSizeF(toCm(a.value(QLatin1String("draw:fill-image-width"))),
                                            toCm(a.value(QLatin1String("draw:fill-image-height"))));
            }
        }
    }
}

// Walks from `name` up through the parents, prepending each node so the farthest comes first.
// Applying them in that order lets the nearest style win. For example, with A → B → C, where C
// sets 20 pt and A sets bold, props ends with 20 pt and bold.
void resolve(const QHash<QString, StyleNode>& table, const QString& name, TextProps& props, int* align,
             QString* verticalAlign)
{
    QList<const StyleNode*> chain;
    QStringList names;
    QString current = name;
    while (!current.isEmpty() && chain.size() < kMaxChain && !table.isEmpty() && !names.contains(current)) {
        const auto it = table.constFind(current);
        if (it == table.constEnd())
            break;
        names.append(current);
        chain.prepend(&it.value());
        current = it->parent;
    }
    for (const StyleNode* node : std::as_const(chain)) {
        if (node->props.sizePt > 0)
            props.sizePt = node->props.sizePt;
        if (node->props.bold >= 0)
            props.bold = node->props.bold;
        if (node->props.italic >= 0)
            props.italic = node->props.italic;
        if (node->props.color.isValid())
            props.color = node->props.color;
        if (align && node->align >= 0)
            *align = node->align;
        if (verticalAlign && !node->verticalAlign.isEmpty())
            *verticalAlign = node->verticalAlign;
    }
}

// One Reader serves all pages, so the text budget is shared by every kept slide.
QList<Page> readPages(const QByteArray& contentXml, int keep, int* count)
{
    QList<Page> pages;
    int found = 0;
    QXmlStreamReader xml(contentXml);
    Reader reader{xml};
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"page")
            continue;
        ++found;
        // Pages beyond `keep` are counted but skipped whole. A `keep` of 0 or less keeps none.
        if (pages.size() >= keep) {
            xml.skipCurrentElement();
            continue;
        }
        Page page;
        page.style = reader.attr("draw:style-name");
        page.masterPage = reader.attr("draw:master-page-name");
        reader.readShapes(page.shapes, 0);
        pages.append(std::move(page));
    }
    // `count` may be null.
    if (count)
        *count = found;
    return pages;
}

Result render(const QString& path, int width, int maxPages)
{
    Result result;
    Package package(path);
    const QByteArray content = package.zip.fileData(QStringLiteral("content.xml"));
    // Result is returned as default-constructed, with no images.
    if (content.isEmpty())
        return result;
    // Asks for at least one page, even when maxPages is 0 or negative.
    const int wanted = maxPages <= 1 ? 1 : maxPages;
    const QList<Page> pages = readPages(content, wanted, &result.slideCount);
    if (pages.isEmpty())
        return result;

    // Styles are read only when there is a page to draw.
    Styles styles;
    collectStyles(package.zip.fileData(QStringLiteral("styles.xml")), styles);
    collectStyles(content, styles);

    // Only the first page's master page decides the size used for every slide.
    QSizeF slideCm = styles.pageLayouts.value(styles.masterLayouts.value(pages.first().masterPage), QSizeF(-1, -1));
    if (!(slideCm.width() > 0 && slideCm.height() > 0))
        slideCm = QSizeF(kDefaultWidthCm, kDefaultHeightCm);

    const int w = std::max(1, width);
    // For 28 × 21 cm at 900 px, h is 675.
    const double h = std::round(slideCm.height() * w / slideCm.width());
    // Rejects sizes over kMaxPixels and non-finite heights from extreme proportions. Each kept
    // page then gets a null image, so images still matches the pages drawn.
    const bool fits = std::isfinite(h) && std::max(1.0, h) * w <= double(kMaxPixels);
    const int height = fits ? std::max(1, int(h)) : 0;
    for (const Page& page : pages)
        result.images.append(fits ? drawSlide(page, styles, package, slideCm, w, height) : QImage());
    return result;
}

} // namespace OdpSlides
