// Inside the search window: the results tree and its rows.
#pragma once

#include <QTreeWidget>

// The results list: rows can be dragged out as file URLs (copy, move or
// link), nothing can be dropped on it, and the Size cell's tooltip gives
// the size on disk at hover time.
class ResultsTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    ~ResultsTree() override;

protected:
    bool viewportEvent(QEvent* event) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    Qt::DropActions supportedDropActions() const override;
};

namespace SearchRows {

enum Column { kName = 0, kFolder = 1, kSize = 2, kModified = 3 };

// Column 0 keeps the full path under this role; Size and Modified keep
// their number under it, so they sort by size and time, not by text.
constexpr int kValueRole = Qt::UserRole;

} // namespace SearchRows
