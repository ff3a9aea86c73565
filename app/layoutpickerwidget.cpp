/*
 * Shows every layout as a clickable picture, grouped by panel count. layoutGroups gives the groups
 * and their button order. The constructor makes one checkable tool button per mode, in rows of
 * kPerRow, with a thumbnail from renderThumb and LayoutManager::modeName as tooltip. A click emits
 * layoutSelected with that button's mode. renderThumb paints a frame and then fills each rectangle
 * that thumbPanes computes, so a mode's drawing depends only on thumbPanes's geometry.
 */
#include "app/layoutpickerwidget.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct LayoutGroup {
    QString title;
    QList<PanelLayoutMode> modes;
};

// Button order within a group is the order listed here, not mode order; the three-panel group
// starts with 14 and 15. The titles are translated on every call.
QList<LayoutGroup> layoutGroups()
{
    return {
        {QCoreApplication::translate("LayoutPickerWidget", "1 panel"), {0}},
        {QCoreApplication::translate("LayoutPickerWidget", "2 paneles"), {1, 2}},
        {QCoreApplication::translate("LayoutPickerWidget", "3 paneles"), {14, 15, 3, 4, 5, 6}},
        {QCoreApplication::translate("LayoutPickerWidget", "4 paneles"),
         {7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19}},
    };
}

// Example: the eleven four-panel modes fill row 0 with six buttons (columns 0 to 5) and row 1 with
// five.
constexpr int kPerRow = 6;

} // namespace

LayoutPickerWidget::LayoutPickerWidget(PanelLayoutMode current, QWidget* parent)
    : QWidget(parent)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(8, 8, 8, 8);
    box->setSpacing(6);
    for (const LayoutGroup& group : layoutGroups()) {
        auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(group.title), this);
        title->setContentsMargins(0, 0, 0, 0);
        box->addWidget(title);
        auto* grid = new QGridLayout;
        grid->setSpacing(4);
        grid->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < group.modes.size(); ++i) {
            const PanelLayoutMode mode = group.modes.at(i);
            auto* button = new QToolButton(this);
            button->setFixedSize(68, 52);
            // The current mode gets the highlighted colours and starts checked. No button group
            // links the buttons, so a click toggles only its own button.
            button->setIcon(renderThumb(mode, QSize(64, 48), mode == current));
            button->setIconSize(QSize(64, 48));
            button->setCheckable(true);
            button->setChecked(mode == current);
            button->setToolTip(LayoutManager::modeName(mode));
            button->setAutoRaise(true);
            button->setProperty("layoutMode", mode);
            // mode is captured by value, so each button emits its own mode even though the loop
            // variable changes.
            connect(button, &QToolButton::clicked, this, [this, mode] { Q_EMIT layoutSelected(mode); });
            grid->addWidget(button, i / kPerRow, i % kPerRow);
        }
        // Column kPerRow, one past the last button column, takes all the spare width, so the
        // buttons stay packed to the left.
        grid->setColumnStretch(kPerRow, 1);
        box->addLayout(grid);
    }
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    box->addWidget(line);
    setMinimumWidth(320);
}

QList<QRect> LayoutPickerWidget::thumbPanes(PanelLayoutMode mode, QSize size)
{
    // Panes sit 3 px in from every edge with 2 px gaps. P and R are the inner width and height,
    // and A2/A3/A4 are column widths after the margins and gaps, e.g. (w - 8) / 2. For 64 × 48: P
    // 58, R 42, A2 28, B2 20, A3 18, B3 12, A4 13, B4 9, AH 29, BH 21, A60 34, A40 23, B40 16.
    const int w = size.width();
    const int h = size.height();
    const int P = w - 6;
    const int R = h - 6;
    const int A2 = (w - 8) / 2;
    const int B2 = (h - 8) / 2;
    const int AH = P / 2;
    const int BH = R / 2;
    const int A3 = (w - 10) / 3;
    const int B3 = (h - 10) / 3;
    const int A4 = (w - 12) / 4;
    const int B4 = (h - 12) / 4;
    const int A60 = 6 * P / 10;
    const int A40 = 4 * P / 10;
    const int B40 = 4 * R / 10;
    QList<QRect> r;
    // Panes are listed in the panel order of treeOf's tree for the same mode. The last pane in a
    // row or column is sized as P - x - 2 or R - y - 2, so rounding leftovers go to it. Example:
    // mode 3 at 64 wide puts the right column at x 39, width 22, ending at 61, which leaves the 3
    // px margin.
    switch (mode) {
    case 0:
        r << QRect(3, 3, P, R);
        break;
    case 1:
        r << QRect(3, 3, A2, R) << QRect(A2 + 5, 3, A2, R);
        break;
    case 2:
        r << QRect(3, 3, P, B2) << QRect(3, B2 + 5, P, B2);
        break;
    case 3:
        r << QRect(3, 3, A60, R) << QRect(A60 + 5, 3, P - A60 - 2, B2)
          << QRect(A60 + 5, B2 + 5, P - A60 - 2, R - B2 - 2);
        break;
    case 4:
        r << QRect(3, 3, A40, B2) << QRect(3, B2 + 5, A40, R - B2 - 2) << QRect(A40 + 5, 3, P - A40 - 2, R);
        break;
    case 5:
        r << QRect(3, 3, P, BH) << QRect(3, BH + 5, A2, R - BH - 2)
          << QRect(A2 + 5, BH + 5, P - A2 - 2, R - BH - 2);
        break;
    case 6:
        r << QRect(3, 3, A2, BH) << QRect(A2 + 5, 3, P - A2 - 2, BH) << QRect(3, BH + 5, P, R - BH - 2);
        break;
    case 7:
        for (int i = 0; i < 4; ++i)
            r << QRect(3 + i * (A4 + 2), 3, A4, R);
        break;
    case 8:
        for (int i = 0; i < 4; ++i)
            r << QRect(3, 3 + i * (B4 + 2), P, B4);
        break;
    case 9:
        r << QRect(3, 3, A2, B2) << QRect(A2 + 5, 3, A2, B2) << QRect(3, B2 + 5, A2, R - B2 - 2)
          << QRect(A2 + 5, B2 + 5, A2, R - B2 - 2);
        break;
    case 10:
        r << QRect(3, 3, P, BH);
        for (int i = 0; i < 3; ++i)
            r << QRect(3 + i * (A3 + 2), BH + 5, A3, R - BH - 2);
        break;
    case 11:
        for (int i = 0; i < 3; ++i)
            r << QRect(3 + i * (A3 + 2), 3, A3, R - B40 - 2);
        // For 48 high: the top row is 24 tall, and the bottom pane starts at y 29 with height 16,
        // ending at 45.
        r << QRect(3, R - B40 + 3, P, B40);
        break;
    case 12:
        r << QRect(3, 3, AH, R);
        for (int i = 0; i < 3; ++i)
            r << QRect(AH + 5, 3 + i * (B3 + 2), P - AH - 2, B3);
        break;
    case 13:
        for (int i = 0; i < 3; ++i)
            r << QRect(3, 3 + i * (B3 + 2), P - AH - 2, B3);
        // For 64 wide: the left panes are 27 wide and the right pane starts at x 32 with width 29,
        // ending at 61.
        r << QRect(P - AH + 3, 3, AH, R);
        break;
    case 14:
        for (int i = 0; i < 3; ++i)
            r << QRect(3 + i * (A3 + 2), 3, A3, R);
        break;
    case 15:
        for (int i = 0; i < 3; ++i)
            r << QRect(3, 3 + i * (B3 + 2), P, B3);
        break;
    case 16:
        r << QRect(3, 3, A3, R) << QRect(A3 + 5, 3, A3, R) << QRect(2 * A3 + 7, 3, P - 2 * A3 - 4, B2)
          << QRect(2 * A3 + 7, B2 + 5, P - 2 * A3 - 4, R - B2 - 2);
        break;
    case 17:
        r << QRect(3, 3, A3, B2) << QRect(3, B2 + 5, A3, R - B2 - 2) << QRect(A3 + 5, 3, A3, R)
          << QRect(2 * A3 + 7, 3, P - 2 * A3 - 4, R);
        break;
    case 18:
        r << QRect(3, 3, A2, B3) << QRect(A2 + 5, 3, P - A2 - 2, B3) << QRect(3, B3 + 5, P, B3)
          << QRect(3, 2 * B3 + 7, P, R - 2 * B3 - 4);
        break;
    case 19:
        r << QRect(3, 3, P, B3) << QRect(3, B3 + 5, P, B3) << QRect(3, 2 * B3 + 7, A2, R - 2 * B3 - 4)
          << QRect(A2 + 5, 2 * B3 + 7, P - A2 - 2, R - 2 * B3 - 4);
        break;
    default:
        break;
    }
    return r;
}

QPixmap LayoutPickerWidget::renderThumb(PanelLayoutMode mode, QSize size, bool current)
{
    const QColor background = current ? QColor(200, 220, 255) : QColor(230, 230, 230);
    const QColor border = current ? QColor(40, 90, 180) : QColor(130, 130, 130);
    const QColor fill = current ? QColor(60, 120, 210) : QColor(110, 150, 200);
    const int w = size.width();
    const int h = size.height();

    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Antialiasing off keeps the 1 px outlines on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPen pen(border, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.fillRect(QRect(0, 0, w, h), background);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // With a 1 px pen, a rectangle of width w - 1 strokes pixels 0 to w - 1, so the frame lies on
    // the pixmap's outermost pixels. Each pane's outline is shrunk the same way so it stays inside
    // its fill.
    painter.drawRect(QRect(0, 0, w - 1, h - 1));
    for (const QRect& pane : thumbPanes(mode, size)) {
        painter.fillRect(pane, fill);
        painter.drawRect(QRect(pane.x(), pane.y(), pane.width() - 1, pane.height() - 1));
    }
    // Painting is finished before the pixmap is returned, instead of when the painter is
    // destroyed.
    painter.end();
    return pixmap;
}
