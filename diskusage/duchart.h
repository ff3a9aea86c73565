// The two charts of a scanned folder tree and the colour and tooltip rules
// they share.
//
// Both charts show one displayed folder (`root`) of a tree owned by their
// window and keep plain pointers into it: the window calls setRoot with the
// new folder after every scan and navigation, and setRoot(nullptr) before
// it frees the tree. They never change the tree or navigate themselves:
// clicks and context-menu requests come back as signals. GUI thread only.
//
// Colours: every top-level folder below the displayed root gets its own
// stretch of the hue circle, each folder below it a sub-stretch in
// proportion to its size, and depth darkens the colour.
#pragma once

#include "diskusage/duscanner.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <functional>

namespace DiskUsage {

using HueMap = QHash<const Node*, double>;

// Colour of a chart item: `hue` is a fraction (clamped to 0..1, spread
// over 86 % of the circle), `depth` 1 for a child of the displayed root.
QColor colorFor(double hue, int depth, bool highlighted);
// Clears `hues` and fills it for the tree below `root` (may be null).
void assignHues(const Node* root, HueMap& hues);
// A node without an entry, or with a negative one, reads hue 0.
double hueOf(const HueMap& hues, const Node* node);
// "name\nsize ocupado en disco (share of root)".
QString tooltipFor(const Node* node, const Node* root);
// The size text of the folder table.
QString formatSize(qint64 bytes);

// Rings chart: the displayed folder's total in a centre disc, up to five
// rings of subfolders around it, each sector's angle its share of its
// parent's. A click on a sector asks to enter it, on the centre disc to go
// up.
class SunburstChart : public QWidget {
    Q_OBJECT
public:
    struct Geometry {
        QPointF center;
        double innerRadius = 0; // the centre disc
        double outerRadius = 0; // the outer edge of ring 5
    };
    // One callout of a sector, as the next paint draws it.
    struct Label {
        QPointF anchor; // where the leader line starts
        QRectF rect;    // the label box, after the collision passes
        QString text;
        bool right = false; // stands right of the centre
        const Node* node = nullptr;
    };

    explicit SunburstChart(QWidget* parent = nullptr);

    void setRoot(const Node* root);
    const Node* root() const { return m_root; }
    void setHighlighted(const Node* node);
    const Node* highlighted() const { return m_highlighted; }

    // (Not named geometry(): that would hide QWidget::geometry().)
    Geometry ringGeometry() const;
    double ringInner(int depth, const Geometry& g) const;
    double ringOuter(int depth, const Geometry& g) const;
    // The folder under a widget point, or null.
    const Node* nodeAt(const QPoint& point) const;
    // The callouts the next paint draws, left column first.
    QList<Label> labels() const;

    QSize sizeHint() const override;

signals:
    void hovered(const DiskUsage::Node* node);
    void activated(const DiskUsage::Node* node);
    void upRequested();
    void contextMenuFor(const DiskUsage::Node* node, const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const Node* m_root = nullptr;
    const Node* m_highlighted = nullptr;
    HueMap m_hues;
};

// Treemap: the displayed folder's subfolders as nested boxes laid out by
// the squarified method, four levels deep, each box's area its share of
// its parent's. A click on a box asks to enter it, outside every box to go
// up.
class TreemapChart : public QWidget {
    Q_OBJECT
public:
    struct Box {
        QRectF rect; // widget coordinates
        const Node* node = nullptr;
        int depth = 1; // 1 for the root's children, at most 4
    };

    explicit TreemapChart(QWidget* parent = nullptr);

    void setRoot(const Node* root);
    const Node* root() const { return m_root; }
    void setHighlighted(const Node* node);
    const Node* highlighted() const { return m_highlighted; }

    // The boxes in layout order: a parent before its descendants, siblings
    // largest first.
    const QList<Box>& boxes() const { return m_boxes; }
    // The deepest box containing the point (edges included), or null.
    const Node* nodeAt(const QPoint& point) const;

    QSize sizeHint() const override;

signals:
    void hovered(const DiskUsage::Node* node);
    void activated(const DiskUsage::Node* node);
    void upRequested();
    void contextMenuFor(const DiskUsage::Node* node, const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void relayout(); // rebuilds `m_boxes` for the current root and size
    void layoutChildren(const Node* node, const QRectF& rect, int depth);

    const Node* m_root = nullptr;
    const Node* m_highlighted = nullptr;
    QList<Box> m_boxes;
    HueMap m_hues;
};

// The squarified split of `areas` (in order) over `rect`: one rectangle
// per area, in the same order. Used by the treemap; exposed for its tests.
QList<QRectF> squarify(const QList<double>& areas, const QRectF& rect);

} // namespace DiskUsage
