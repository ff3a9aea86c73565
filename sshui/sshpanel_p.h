// Shared by the SSH panel's source files only: the item roles of its two
// models, the file table's model and its sort proxy.
#pragma once

#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace SshPanelRoles {
// File table, column 0 (Path also on the folder tree's items).
constexpr int Path = Qt::UserRole;
constexpr int IsDir = Qt::UserRole + 1;
// Every column: the cell's sort key.
constexpr int SortKey = Qt::UserRole + 2;
constexpr int IsSymLink = Qt::UserRole + 3;
constexpr int Size = Qt::UserRole + 4;
// Folder tree: the children come from a listing.
constexpr int Listed = Qt::UserRole + 5;
// Folder tree: the "…" child that makes an unlisted folder expandable.
constexpr int Placeholder = Qt::UserRole + 6;
} // namespace SshPanelRoles

// Remote path helpers of the panel's source files.
namespace SshPanelPaths {
inline QString parentOf(const QString& path)
{
    if (path == QLatin1String("/"))
        return path;
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    const int i = p.lastIndexOf(QLatin1Char('/'));
    return i < 1 ? QStringLiteral("/") : p.left(i);
}

inline QString joinPath(const QString& dir, const QString& name)
{
    return dir.endsWith(QLatin1Char('/')) ? dir + name : dir + QLatin1Char('/') + name;
}
} // namespace SshPanelPaths

// The file table's rows; carries the panel id for the panel's drags.
class RemoteFileModel : public QStandardItemModel {
    Q_OBJECT
public:
    RemoteFileModel(const QString& panelId, QObject* parent);
    ~RemoteFileModel() override;

    QStringList mimeTypes() const override;
    // The SSH paths, the remote items and the plain paths of the dragged
    // rows (column 0 of each); null without rows.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;

    const QString panelId;
};

// Folders above files in both directions; each column by its own key
// (texts locale-aware, other values by their natural order).
class EntrySortProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit EntrySortProxy(QObject* parent);
    ~EntrySortProxy() override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
