// The folder table of the disk-usage window: an item model over a scanned
// tree (folders only, largest first, one top row for the scanned folder)
// and the delegate that draws the folder column with a share bar.
//
// The model neither owns nor changes the tree: the window hands it the
// root with setRoot() once a result is in, and setRoot(nullptr) before it
// frees the tree. Every index carries its node as internal pointer. Folders
// whose listing failed, and every folder above them, are flagged as not
// completely counted (bold ochre names, a warning tooltip). GUI thread only.
#pragma once

#include "diskusage/duscanner.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QHash>
#include <QSet>
#include <QStyledItemDelegate>

namespace DiskUsage {

// "1 elemento", else "%1 elementos".
QString itemsText(qint64 n);
// How long ago `newest` was, from `today`: "Hoy", "Ayer", days, months,
// years; empty for an invalid date.
QString ageText(const QDateTime& newest, const QDate& today = QDate::currentDate());

class TreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Role {
        ShareRole = Qt::UserRole + 1, // share of the parent's size on disk (double)
        NodeRole = Qt::UserRole + 2,  // the node, as const void*
    };

    explicit TreeModel(QObject* parent = nullptr);

    // One model reset; null empties the model.
    void setRoot(const Node* root);
    const Node* root() const { return m_root; }
    // The node's index in column 0; invalid for a node the model lacks.
    QModelIndex indexFor(const Node* node) const;
    static const Node* nodeOf(const QModelIndex& index);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Fills the row and flag tables below `node`; true when a folder there
    // could not be listed.
    bool indexTree(const Node* node);

    const Node* m_root = nullptr;
    QHash<const Node*, int> m_rowOf;
    QSet<const Node*> m_incompleteBelow;
};

// Draws the folder column: a 60-pixel bar with the share of the parent and
// its percentage, then the name (the top row: the name alone).
class NameDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace DiskUsage
