// OdpSlides: the slides of an ODF presentation (.odp) drawn without an
// office program, for the preview window (up to 30 slides, 900 pixels wide)
// and for thumbnails (the first slide at the thumbnail size).
//
// Three kinds of content are drawn, in this order: the slide background (one
// colour or one bitmap, from the page's own style or its master's), the
// pictures of frames, and the text of frames, rectangles, ellipses and
// custom shapes with its size, weight, slant, colour and alignment. Shape
// outlines and fills, lines, tables, charts, objects on master pages, notes,
// rotation and cropping are not drawn. Text that no style colours is drawn
// black or white, whichever stands out from what lies under its box, with a
// faint shadow in the other colour.
//
// The pieces below render() are exposed for the readers' own tests: the
// length conversion, the style tables of styles.xml and content.xml, and the
// slide model read from content.xml.
//
// Threads: no state survives a call, so render() runs on any thread and on
// several at once (the preview on the global pool, thumbnails on theirs).
//
// Failures: none are reported. An unreadable package, a missing content.xml
// or one without slides gives a count of 0 and no images; XML errors keep
// what was read before them; missing styles fall back to 18 pt, upright,
// normal weight, left, top, automatic colour on white; a picture that is
// missing or cannot be decoded (within Qt's image allocation limit) is left
// out.
//
// Budgets: a slide image of more than kMaxPixels pixels (a page layout of
// extreme proportions) is not drawn: its entry in `images` is a null image.
// Groups, lists and spans nested deeper than kMaxDepth are skipped with
// their content, so a crafted file cannot exhaust the stack. The text kept
// for all slides of one call stops growing at kMaxTextChars characters.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringView>

namespace OdpSlides {

constexpr qint64 kMaxPixels = 8000000;
constexpr int kMaxDepth = 32;
constexpr int kMaxTextChars = 1 << 20;

struct Result {
    // Slide pages in content.xml, however many were drawn.
    int slideCount = 0;
    // One image per drawn slide, first slide first, each as wide as asked
    // and as high as the first slide's page layout gives.
    QList<QImage> images;
};

// Draws the first slides of the package at `path`, `width` pixels wide (at
// least 1): exactly one when `maxPages` is below 2, else up to `maxPages`.
Result render(const QString& path, int width, int maxPages);

// An ODF length ("2.5cm", "25mm", "1in", "72pt", "6pc", "96px") in
// centimetres; a value without one of those two-letter units counts as
// centimetres, one without a leading number as 0.
double toCm(QStringView value);

// Text properties; each field has a "not set" value.
struct TextProps {
    double sizePt = 0;   // 0: not set
    int bold = -1;       // -1 not set, 0 normal, 1 bold
    int italic = -1;     // -1 not set, 0 upright, 1 italic
    QColor color;        // invalid: not set
};

struct StyleNode {
    QString parent;
    TextProps props;
    int align = -1;        // Qt horizontal alignment flags; -1 not set
    QString verticalAlign; // "middle", "bottom", …; empty: not set
};

struct PageStyle {
    QString fill;
    QString fillImage;
    QColor fillColor;
    QSizeF fillImageSize{-1, -1}; // centimetres
};

struct Styles {
    QHash<QString, StyleNode> textStyles;
    QHash<QString, StyleNode> paragraphStyles;
    QHash<QString, StyleNode> graphicStyles; // graphic and presentation families
    QHash<QString, PageStyle> pageStyles;
    QHash<QString, QString> fillImages;      // fill image name → package path
    QHash<QString, QSizeF> pageLayouts;      // page layout → slide size in cm
    QHash<QString, QString> masterLayouts;   // master page → page layout
    QHash<QString, QString> masterPageStyles; // master page → drawing-page style
};

// Adds what one XML part (styles.xml, then content.xml) declares; a name
// declared in both is one entry, updated by both.
void collectStyles(const QByteArray& xml, Styles& styles);

// Applies the style `name` and its ancestors (at most 8 names, a cycle ends
// the chain), farthest ancestor first, to what the caller passes in; only
// fields some style in the chain sets are changed.
void resolve(const QHash<QString, StyleNode>& table, const QString& name, TextProps& props, int* align = nullptr,
             QString* verticalAlign = nullptr);

struct Para {
    QString text;      // white space runs collapsed; line breaks as "\n"
    QString paraStyle;
    QString textStyle; // the first styled span that held text
};

struct Shape {
    double x = 0, y = 0, width = 0, height = 0; // centimetres
    QString style;
    QString image; // package path of the first picture
    QList<Para> paras;
};

struct Page {
    QString style;
    QString masterPage;
    QList<Shape> shapes; // groups flattened, in document order
};

// The slide pages of content.xml: all are counted into `count`, the first
// `keep` are returned with their shapes.
QList<Page> readPages(const QByteArray& contentXml, int keep, int* count);

} // namespace OdpSlides
