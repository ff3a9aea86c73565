// A volume's used, reserved and free space as a flat bar of three
// segments with whole percentages and a tooltip per segment. A left click
// asks for the analysis of the volume (clicked()). Holds only the three
// values; GUI thread only.
#pragma once

#include <QList>
#include <QWidget>

#include <array>

namespace DiskUsage {

// Shares `total` out over `values` in proportion (largest remainder, ties
// to the lower index); the shares add up to `total`. All 0 when the values
// add up to 0 or less, or `total` is 0 or less.
std::array<int, 3> apportion(const std::array<qint64, 3>& values, int total);

class UsageBar : public QWidget {
    Q_OBJECT
public:
    struct Segment {
        qint64 value = 0;
        int x = 0;     // from the bar's left edge
        int width = 0; // may be 0
        int percent = 0;
    };

    explicit UsageBar(QWidget* parent = nullptr);
    ~UsageBar() override;

    // The rule of Pie3D::setValues: reserved is what remains of `total`.
    void setValues(qint64 used, qint64 free, qint64 total);
    // Used, reserved and free for a bar `width` pixels wide.
    QList<Segment> segments(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 m_used = 0;
    qint64 m_free = 0;
    qint64 m_reserved = 0;
};

} // namespace DiskUsage
