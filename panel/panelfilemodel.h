// The model of a panel's local listings, shared by its details and list
// views. It offers the part of QFileSystemModel's interface that the panel
// uses (setRootPath, filePath, fileName, isDir, the path and name roles,
// directoryLoaded), with the same four columns: 0 name, 1 size, 2 type,
// 3 date modified.
//
// Why not QFileSystemModel itself: it adds and sorts every entry on the GUI
// thread, which froze the panel for seconds on folders of 100,000 entries.
// Here one folder is listed, stat'ed and sorted on a pool thread; the GUI
// thread only takes the finished rows in slices of a few thousand per
// event-loop turn. The folder is watched (and the one above it, which tells
// when it was renamed away); changes are listed again in the background and
// merged row by row, so selections survive.
//
// Shape: one invisible top-level row stands for the root folder (the index
// that setRootPath returns and the views take as root); the entries are its
// children. Entries have no children. GUI thread only.
#pragma once

#include <QAbstractItemModel>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QLocale>
#include <QVector>

#include <atomic>
#include <memory>

class QFileSystemWatcher;
class QTimer;

class PanelFileModel : public QAbstractItemModel {
    Q_OBJECT
public:
    // Same values as QFileSystemModel's roles, so code written against
    // either reads the same data.
    enum Roles {
        FileIconRole = Qt::DecorationRole,
        FilePathRole = Qt::UserRole + 1,
        FileNameRole = Qt::UserRole + 2,
        FilePermissions = Qt::UserRole + 3,
    };

    // One listed entry. `isDir` follows links (a link to a folder is a
    // folder); `isLink` tells the entry itself is a symbolic link.
    struct Entry {
        QString name;
        qint64 size = 0; // st_size, folders included
        qint64 modifiedMs = 0; // since the epoch, UTC
        uint mode = 0;         // st_mode of the target (of the link when dangling)
        bool isDir = false;
        bool isLink = false;
    };

    explicit PanelFileModel(QObject* parent = nullptr);
    ~PanelFileModel() override;

    // Starts listing `path` (cleaned, absolute) unless it is already the root;
    // the same root is listed again and merged. Returns the root's index at
    // once; the entries arrive later, then directoryLoaded(path) is emitted.
    QModelIndex setRootPath(const QString& path);
    QString rootPath() const { return m_root; }
    QDir rootDirectory() const { return QDir(m_root); }

    // QDir::Hidden adds entries whose names begin with "."; the other bits
    // are kept for callers but every kind of entry is listed. A change lists
    // the folder again.
    void setFilter(QDir::Filters filters);
    QDir::Filters filter() const { return m_filters; }

    // The index of `path`: the root itself or one of its listed entries;
    // invalid for anything else (or before the entry has been listed).
    QModelIndex index(const QString& path, int column = 0) const;
    using QAbstractItemModel::index;

    QString filePath(const QModelIndex& index) const;
    QString fileName(const QModelIndex& index) const;
    bool isDir(const QModelIndex& index) const;
    // 0 for folders, like QFileSystemModel.
    qint64 size(const QModelIndex& index) const;
    // The size the file system reports for the entry itself as last listed
    // (a folder's own entry too); what QFileInfo::size() gives, without a
    // stat on the GUI thread.
    qint64 entrySize(const QModelIndex& index) const;
    QDateTime lastModified(const QModelIndex& index) const;
    QString type(const QModelIndex& index) const;
    QFileInfo fileInfo(const QModelIndex& index) const;
    QIcon fileIcon(const QModelIndex& index) const;
    // Re-reads the default locale (sizes, dates, type names) after the
    // interface language changed and tells the views to redraw.
    void localeChanged();
    // Whether the current root has been listed completely at least once.
    bool isLoaded() const { return m_loaded; }

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;

    // Natural order of names: letter case ignored, digit runs compared as
    // numbers; exact text breaks ties. Exposed for tests.
    static int naturalCompare(const QString& a, const QString& b);

Q_SIGNALS:
    void directoryLoaded(const QString& path);

private:
    void startListing(bool merge);
    void onListed(quint64 generation, const QString& path, bool merge, const std::shared_ptr<QVector<Entry>>& rows);
    void appendSlice();
    struct MergePlan {
        struct Run {
            int at = 0; // row before any insertion
            QVector<Entry> entries;
        };
        bool reset = false;
        QVector<Entry> all;                          // reset: the new rows
        QVector<std::pair<int, int>> removals;       // row ranges, the last first
        QVector<std::pair<int, Entry>> changes;      // rows after the removals
        QVector<Run> inserts;                        // the bottom run first
        QHash<QString, int> rowOf;                   // name -> row of the result
    };
    static MergePlan planMergeOf(const QVector<Entry>& shown, QVector<Entry> fresh);
    void applyMerge(MergePlan plan);
    void dropRows();
    void applySorted(QVector<Entry> sorted, QHash<QString, int> rowOf);
    void rebuildRowIndex() const;
    QString typeOf(const Entry& e) const;
    const Entry* entryAt(const QModelIndex& index) const;
    bool isRootIndex(const QModelIndex& index) const;

    QString m_root;
    QDir::Filters m_filters = QDir::AllEntries | QDir::NoDotAndDotDot;
    QVector<Entry> m_rows;
    std::shared_ptr<QVector<Entry>> m_incoming; // sorted rows not yet inserted
    int m_incomingPos = 0;
    mutable QHash<QString, int> m_rowOf; // name -> row, rebuilt lazily
    mutable bool m_rowOfValid = false;
    mutable QHash<QString, QString> m_typeBySuffix;
    QLocale m_locale;
    QString m_dateFormat;
    mutable QHash<QString, QIcon> m_iconBySuffix;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_loaded = false;
    bool m_relistQueued = false;
    // Bumped for every new listing; a result of an older generation is
    // dropped on arrival.
    quint64 m_generation = 0;
    quint64 m_version = 0;    // bumped on every change of m_rows
    quint64 m_sortTicket = 0; // the latest sort sent to the pool
    std::shared_ptr<std::atomic<quint64>> m_latest;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_relistTimer = nullptr;
};
