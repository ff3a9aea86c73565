// A volume's used, reserved and free space as a tilted pie with percentage
// labels. A left click asks for the analysis of the volume (clicked()).
// Holds only the three values; GUI thread only.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QWidget>

namespace DiskUsage {

class Pie3D : public QWidget {
    Q_OBJECT
public:
    // The pie's shape for a widget size.
    struct Geometry {
        double rx = 0;    // horizontal radius of the top face
        double ry = 0;    // vertical radius (the tilt)
        double depth = 0; // height of the side wall
        QPointF center;   // centre of the top face
    };
    // One slice: degrees counter-clockwise from 3 o'clock, as arcs use them.
    struct Slice {
        qint64 value = 0;
        QColor color;
        double start = 0;
        double span = 0;
    };

    explicit Pie3D(QWidget* parent = nullptr);
    ~Pie3D() override;

    static QColor usedColor();
    static QColor reservedColor();
    static QColor freeColor();

    // Reserved is what remains of `total`, never negative.
    void setValues(qint64 used, qint64 free, qint64 total);
    qint64 used() const { return m_used; }
    qint64 freeBytes() const { return m_free; }
    qint64 reserved() const { return m_reserved; }

    static Geometry geometryFor(const QSizeF& size);
    // Used, reserved and free, clockwise from 12 o'clock; empty when the
    // total is 0.
    QList<Slice> slices() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 m_used = 0;
    qint64 m_free = 0;
    qint64 m_reserved = 0;
};

} // namespace DiskUsage
