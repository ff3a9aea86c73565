// The picture grid shown inside the layout menus: one small drawing per
// panel layout, grouped by panel count, the current layout checked. The menu
// builds a new picker each time it opens, so the picker keeps no state.
#pragma once

#include "app/layoutmanager.h"

#include <QPixmap>
#include <QWidget>

class LayoutPickerWidget : public QWidget {
    Q_OBJECT
public:
    explicit LayoutPickerWidget(PanelLayoutMode current, QWidget* parent = nullptr);

    // The drawing of one layout: 64 × 48 in the picker, 26 × 20 on the
    // layout tool button. A mode outside 0 to 19 draws only the frame.
    static QPixmap renderThumb(PanelLayoutMode mode, QSize size, bool current);

    // The panes of a drawing as (x, y, width, height), in drawing order.
    static QList<QRect> thumbPanes(PanelLayoutMode mode, QSize size);

Q_SIGNALS:
    // Also emitted when the current layout's picture is clicked.
    void layoutSelected(PanelLayoutMode mode);
};
