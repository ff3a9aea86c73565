// PptxSlides: one slide of a PPTX presentation drawn into a picture, from a
// small fixed subset of DrawingML chosen for previews: the slide's own
// background colour or background picture, its pictures and the text of its
// text shapes, in one pass over the slide's XML. Layouts, masters, themes,
// fills, outlines, geometry, tables and charts are not read.
//
// Calling order for one slide: slideSizeEmu once per package, the slide XML
// ("ppt/slides/slide<N>.xml") through TznZipReader::fileData, slideImages for
// the same number, then renderSlideImage (any thread) or renderSlide (GUI
// thread only, since it makes a pixmap). Width and height fix the scale on
// each axis; callers choose them in the slide's proportions.
//
// Threads: no shared mutable state; all but renderSlide run on any thread.
//
// Failures: none are reported. A missing or broken part gives the default
// size, an empty picture map, or a slide drawn from what was complete
// before the error (at worst plain white). Pictures are decoded within Qt's
// own image allocation limit.
//
// Budget: a slide image of more than kMaxPixels pixels is not drawn: the
// result is then a null image (or pixmap), as for a width or height below 1
// or a slide size that is not positive; callers skip such a slide.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QString>

#include <utility>

class TznZipReader;

namespace PptxSlides {

constexpr qint64 kMaxPixels = 8000000;

// Slide size in EMU (914400 per inch): (cx, cy), both always positive;
// 9144000 × 6858000 (4:3) when the presentation gives none.
std::pair<qint64, qint64> slideSizeEmu(const TznZipReader& zip);

// The pictures slide `slideNumber` (1-based, as in the member names) refers
// to, by relationship id; empty when there are none.
QMap<QString, QImage> slideImages(const TznZipReader& zip, int slideNumber);

// The slide as a premultiplied ARGB32 image of exactly width × height.
QImage renderSlideImage(const QByteArray& slideXml, const QMap<QString, QImage>& images, int width, int height,
                        qint64 slideCx, qint64 slideCy);

// The same as a pixmap; GUI thread only.
QPixmap renderSlide(const QByteArray& slideXml, const QMap<QString, QImage>& images, int width, int height,
                    qint64 slideCx, qint64 slideCy);

} // namespace PptxSlides
