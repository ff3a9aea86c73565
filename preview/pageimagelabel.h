// PageImageLabel: the label in which the preview window shows its picture
// (an image, rendered PDF pages) and, over it, the text the user selected on
// PDF pages, filled in the palette's highlight colour at alpha 90.
//
// The preview window owns it, writes `selectionPolygons`, `zoom` and
// `lazySource` directly and then asks it to repaint; the label never changes
// them. GUI thread only.
#pragma once

#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QPolygonF>

class PageImageLabel : public QLabel {
public:
    using QLabel::QLabel;
    ~PageImageLabel() override;

    // Selected text areas in pixels of the unzoomed page image; empty when
    // nothing is selected.
    QList<QPolygonF> selectionPolygons;
    // Factor between the unzoomed page image and the shown pixmap.
    double zoom = 1.0;
    // A picture too large to keep scaled as a whole: when not null it is
    // drawn stretched over the label, only where the label is exposed, in
    // place of the label's own pixmap.
    QPixmap lazySource;

protected:
    void paintEvent(QPaintEvent* event) override;
};
