/*
 * Exposes a scanned folder tree to item views and draws its name column. setRoot resets the model
 * and walks the tree once. The walk records each node's row among its siblings and which nodes
 * have an incomplete folder at or below them. index, parent and data then answer from the nodes
 * and those two tables. NameDelegate reads ShareRole to draw each row's bar, and a missing share
 * marks the top row.
 */
#include "diskusage/treemodel.h"

#include "base/sizeformat.h"
#include "diskusage/duchart.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace DiskUsage {

namespace {

const QColor kIncomplete(0xb5, 0x6a, 0x00); // not completely counted
const QColor kShareColor(0x35, 0x84, 0xe4);
constexpr int kColumns = 4;
constexpr double kBarWidth = 60;
constexpr int kNameIndent = 70; // where the name starts after the bar
constexpr int kRootIndent = 4;

// A local tr, so the free functions translate under the same "DiskUsage" context as the model's
// strings.
QString tr(const char* text)
{
    return QCoreApplication::translate("DiskUsage", text);
}

// Selected rows use the palette's highlighted text. Otherwise the model's ForegroundRole applies,
// which is set only for flagged names, and the palette text is the fallback.
QColor textColour(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (option.state & QStyle::State_Selected)
        return option.palette.color(QPalette::HighlightedText);
    const QVariant fg = index.data(Qt::ForegroundRole);
    if (fg.canConvert<QColor>() && fg.isValid())
        return fg.value<QColor>();
    return option.palette.color(QPalette::Text);
}

} // namespace

QString itemsText(qint64 n)
{
    if (n == 1)
        return tr("1 elemento");
    return tr("%1 elementos").arg(SizeFormat::count(n));
}

QString ageText(const QDateTime& newest, const QDate& today)
{
    if (!newest.isValid())
        return QString();
    // Counted in calendar days, so any time yesterday gives "Ayer" and a future date gives "Hoy".
    // 45 days gives 1 month and 359 gives 11 months. 360 to 729 days give one year, and 800 gives
    // 800 / 365 = 2 years.
    const qint64 days = newest.date().daysTo(today);
    if (days <= 0)
        return tr("Hoy");
    if (days == 1)
        return tr("Ayer");
    if (days <= 30)
        return tr("%1 días").arg(days);
    if (days < 360) {
        const qint64 months = days / 30;
        return months == 1 ? tr("1 mes") : tr("%1 meses").arg(months);
    }
    if (days < 730)
        return tr("1 año");
    return tr("%1 años").arg(days / 365);
}

TreeModel::TreeModel(QObject* parent)
    : QAbstractItemModel(parent)
{
}

void TreeModel::setRoot(const Node* root)
{
    // Both tables are rebuilt inside the reset, so views never see rows from a previous tree.
    beginResetModel();
    m_root = root;
    m_rowOf.clear();
    m_incompleteBelow.clear();
    if (root)
        indexTree(root);
    endResetModel();
}

bool TreeModel::indexTree(const Node* node)
{
    bool flag = node->incomplete;
    for (std::size_t i = 0; i < node->children.size(); ++i) {
        const Node* child = node->children[i].get();
        m_rowOf.insert(child, int(i));
        // The recursive call is on the left so it runs for every child. With flag first, || would
        // skip indexing the remaining children once one child is flagged.
        flag = indexTree(child) || flag;
    }
    // The root is nobody's child in this walk, so it gets row 0 here to match the single top-level
    // row.
    if (node == m_root)
        m_rowOf.insert(node, 0);
    if (flag)
        m_incompleteBelow.insert(node);
    return flag;
}

const Node* TreeModel::nodeOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<const Node*>(index.internalPointer()) : nullptr;
}

QModelIndex TreeModel::indexFor(const Node* node) const
{
    const auto it = m_rowOf.constFind(node);
    // A node that is not in the current tree has no row entry and gives an invalid index.
    if (!node || it == m_rowOf.cend())
        return QModelIndex();
    return createIndex(it.value(), 0, const_cast<Node*>(node));
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!m_root || row < 0 || column < 0 || column >= kColumns)
        return QModelIndex();
    // The invisible root has exactly one row, the scanned folder. Below it, rows are positions in
    // the node's children vector.
    if (!parent.isValid())
        return row == 0 ? createIndex(0, column, const_cast<Node*>(m_root)) : QModelIndex();
    const Node* p = nodeOf(parent);
    if (!p || row >= int(p->children.size()))
        return QModelIndex();
    return createIndex(row, column, p->children[std::size_t(row)].get());
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
    const Node* node = nodeOf(index);
    // The node == m_root test keeps the top row parentless even when the root node has a parent
    // pointer.
    if (!node || node == m_root || !node->parent)
        return QModelIndex();
    return createIndex(m_rowOf.value(node->parent, 0), 0, node->parent);
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    if (!m_root)
        return 0;
    if (!parent.isValid())
        return 1;
    // Only column 0 has children, as tree views expect.
    if (parent.column() != 0)
        return 0;
    const Node* node = nodeOf(parent);
    return node ? int(node->children.size()) : 0;
}

int TreeModel::columnCount(const QModelIndex&) const
{
    return kColumns;
}

QVariant TreeModel::data(const QModelIndex& index, int role) const
{
    const Node* node = nodeOf(index);
    if (!node)
        return QVariant();
    const bool flagged = m_incompleteBelow.contains(node);
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case 0:
            if (node == m_root) {
                // The top row shows only the last path component. A path with none, such as "/",
                // falls back to the whole path with native separators.
                const QString name = QFileInfo(node->name).fileName();
                return name.isEmpty() ? QDir::toNativeSeparators(node->name) : name;
            }
            return node->name;
        case 1:
            return formatSize(node->sizeOnDisk);
        case 2:
            return itemsText(node->items);
        case 3:
            return ageText(node->newest);
        }
        break;
    case Qt::ToolTipRole:
        if (column == 1)
            return QCoreApplication::translate("DiskUsage", "%1 ocupado en disco").arg(SizeFormat::both(node->sizeOnDisk));
        if (column >= 0 && column < kColumns)
            return flagged ? QCoreApplication::translate("DiskUsage", "Hay carpetas adentro que no se pudieron leer: puede ocupar más")
                           : QDir::toNativeSeparators(node->path());
        break;
    case Qt::FontRole:
        if (column == 0 && flagged) {
            QFont bold;
            bold.setWeight(QFont::Bold);
            return bold;
        }
        break;
    case Qt::ForegroundRole:
        if (column == 0 && flagged)
            return kIncomplete;
        break;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case ShareRole:
        // The top row gets an invalid share, which NameDelegate takes as the cue to draw the name
        // without a bar. A parent of size 0 gives 0.0 rather than a division by zero.
        if (node == m_root || !node->parent)
            return QVariant();
        return node->parent->sizeOnDisk > 0 ? double(node->sizeOnDisk) / double(node->parent->sizeOnDisk) : 0.0;
    case NodeRole:
        return QVariant::fromValue(static_cast<const void*>(node));
    }
    return QVariant();
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return QCoreApplication::translate("DiskUsage", "Carpeta");
    case 1:
        return QCoreApplication::translate("DiskUsage", "Ocupado en disco");
    case 2:
        return QCoreApplication::translate("DiskUsage", "Contenido");
    case 3:
        return QCoreApplication::translate("DiskUsage", "Modificado");
    }
    return QVariant();
}

void NameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // The text is cleared so the style paints background, selection and focus without it; the
    // delegate draws the name itself afterwards.
    opt.text.clear();
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const QVariant share = index.data(TreeModel::ShareRole);
    const QColor pen = textColour(opt, index);
    if (!share.isValid()) { // the top row: the name alone
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(pen);
        painter->drawText(opt.rect.adjusted(kRootIndent, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->restore();
        return;
    }

    const double value = share.toDouble();
    const QRectF bar(opt.rect.left() + 2, opt.rect.top() + 6, kBarWidth, opt.rect.height() - 12);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(opt.palette.color(QPalette::Mid), 1.0));
    painter->setBrush(opt.palette.base());
    painter->drawRoundedRect(bar, 5, 5);
    // The fill is clamped to the full bar width, while the percentage text shows the unclamped
    // value.
    const double s = std::min(value, 1.0);
    QPainterPath rounded;
    rounded.addRoundedRect(bar, 5, 5);
    if (value > 0) {
        painter->setClipPath(rounded);
        painter->fillRect(QRectF(bar.left(), bar.top(), s * kBarWidth, bar.height()), kShareColor);
        painter->setClipping(false);
    }
    QFont small = opt.font;
    small.setPointSizeF(std::max(small.pointSizeF() - 1.5, 6.0));
    small.setWeight(QFont::Normal);
    painter->setFont(small);
    const QString percent = QLocale().toString(100 * value, 'f', 2) + QLatin1Char('%');
    const double edge = bar.left() + s * kBarWidth;
    // The percentage is drawn twice under complementary clips: white over the filled part, and in
    // the normal text colour over the empty part. This keeps it readable where the fill edge
    // crosses it. A share of 0.25 puts the edge 15 pixels into the 60-pixel bar.
    painter->setClipRect(QRectF(bar.left(), bar.top(), edge - bar.left(), bar.height()));
    painter->setPen(Qt::white);
    painter->drawText(bar, Qt::AlignCenter, percent);
    painter->setClipRect(QRectF(edge, bar.top(), bar.right() - edge, bar.height()));
    painter->setPen(opt.palette.color(QPalette::Text));
    painter->drawText(bar, Qt::AlignCenter, percent);
    painter->restore();

    painter->save();
    painter->setFont(opt.font);
    painter->setPen(pen);
    const QRect nameRect = opt.rect.adjusted(kNameIndent, 0, -2, 0);
    // The name starts after the bar at kNameIndent and is elided on the right to fit the rest of
    // the cell.
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(opt.font).elidedText(text, Qt::ElideRight, nameRect.width()));
    painter->restore();
}

QSize NameDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The extra 72 pixels of width leave room for the bar before the name. A minimum height of 34
    // keeps the bar visible, since it is inset 6 pixels at the top and bottom.
    size.rwidth() += 72;
    size.setHeight(std::max(size.height(), 34));
    return size;
}

} // namespace DiskUsage
