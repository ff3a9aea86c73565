#include "panel/panelfilemodel.h"

#include "base/portalexport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileIconProvider>
#include <QFileSystemWatcher>
#include <QLocale>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPointer>
#include <QRegularExpression>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Rows handed to the views per event-loop turn while a folder arrives: small
// enough that the views' bookkeeping for one slice stays well inside a frame.
constexpr int kSliceRows = 5000;
// A change of more entries than this is shown by a reset instead of row
// by row (a reset drops the selection, but thousands of single inserts
// would stall the views).
constexpr int kMergeLimit = 2000;
constexpr qint64 kMergeMoveLimit = 4000000;
constexpr int kRelistDelayMs = 200;
// Folders up to this many rows are sorted at once on the GUI thread; bigger
// ones on the pool (100,000 rows take about 130 ms).
constexpr int kSyncSortRows = 5000;
constexpr int kColumns = 4;
constexpr quintptr kRootId = 0;
constexpr quintptr kChildId = 1;

// Dates in the details view: the locale's long date without the weekday and
// with abbreviated month names ("12 de dic de 2026", "Dec 12, 2026"), then
// its short time. Short numeric forms read ambiguously across languages.
QString mediumDateTimeFormat(const QLocale& locale)
{
    static const QRegularExpression weekday(QStringLiteral("d{3,4}[,.]?\\s*|\\s*,?\\s*d{3,4}"));
    QString date = locale.dateFormat(QLocale::LongFormat);
    date.remove(weekday);
    date.replace(QLatin1String("MMMM"), QLatin1String("MMM"));
    return date.trimmed() + QLatin1Char(' ') + locale.timeFormat(QLocale::ShortFormat);
}

QString suffixKey(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.mid(dot + 1).toLower() : QString();
}

QString mimeComment(const QString& name)
{
    static const QMimeDatabase db; // thread-safe lookups
    const QList<QMimeType> types = db.mimeTypesForFileName(name);
    if (!types.isEmpty())
        return types.first().comment();
    return db.mimeTypeForName(QStringLiteral("application/octet-stream")).comment();
}

// Type text used for sorting on the pool thread; same rule as the model's.
struct TypeCache {
    QHash<QString, QString> bySuffix;
    QString folder;
    QString of(const PanelFileModel::Entry& e)
    {
        if (e.isDir)
            return folder;
        const QString key = suffixKey(e.name);
        auto it = bySuffix.find(key);
        if (it == bySuffix.end())
            it = bySuffix.insert(key, mimeComment(e.name));
        return it.value();
    }
};

// Folders first, then by the column; descending reverses the whole order.
void sortEntries(QVector<PanelFileModel::Entry>& rows, int column, Qt::SortOrder order, TypeCache* types)
{
    using E = PanelFileModel::Entry;
    auto byName = [](const E& a, const E& b) { return PanelFileModel::naturalCompare(a.name, b.name) < 0; };
    auto dirsFirst = [](const E& a, const E& b) { return a.isDir != b.isDir; };
    switch (column) {
    case 1:
        std::sort(rows.begin(), rows.end(), [&](const E& a, const E& b) {
            if (dirsFirst(a, b))
                return a.isDir;
            const qint64 sa = a.isDir ? 0 : a.size; // folders by name
            const qint64 sb = b.isDir ? 0 : b.size;
            if (sa != sb)
                return sa < sb;
            return byName(a, b);
        });
        break;
    case 2: {
        QVector<QString> keys; // type texts computed once per row
        keys.reserve(rows.size());
        for (const E& e : rows)
            keys.append(types->of(e));
        QVector<int> order(rows.size());
        for (int i = 0; i < rows.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [&](int x, int y) {
            const E& a = rows.at(x);
            const E& b = rows.at(y);
            if (dirsFirst(a, b))
                return a.isDir;
            const int c = PanelFileModel::naturalCompare(keys.at(x), keys.at(y));
            if (c != 0)
                return c < 0;
            return byName(a, b);
        });
        QVector<E> sorted;
        sorted.reserve(rows.size());
        for (int i : order)
            sorted.append(std::move(rows[i]));
        rows = std::move(sorted);
        break;
    }
    case 3:
        std::sort(rows.begin(), rows.end(), [&](const E& a, const E& b) {
            if (dirsFirst(a, b))
                return a.isDir;
            if (a.modifiedMs != b.modifiedMs)
                return a.modifiedMs < b.modifiedMs;
            return byName(a, b);
        });
        break;
    default:
        std::sort(rows.begin(), rows.end(), [&](const E& a, const E& b) {
            if (dirsFirst(a, b))
                return a.isDir;
            return byName(a, b);
        });
        break;
    }
    if (order == Qt::DescendingOrder)
        std::reverse(rows.begin(), rows.end());
}

// Lists one folder on a pool thread: every entry but . and .., hidden ones
// only when asked. Links are followed for the folder flag, size and date;
// a dangling link keeps its own.
QVector<PanelFileModel::Entry> listFolder(const QString& path, bool hidden, const std::atomic<quint64>& latest,
                                          quint64 generation)
{
    QVector<PanelFileModel::Entry> out;
    const QByteArray native = QFile::encodeName(path);
    DIR* dir = ::opendir(native.constData());
    if (!dir)
        return out;
    const int fd = ::dirfd(dir);
    while (dirent* d = ::readdir(dir)) {
        if ((out.size() & 1023) == 0 && latest.load() != generation)
            break; // a newer listing took over
        const char* n = d->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        if (n[0] == '.' && !hidden)
            continue;
        struct stat st;
        if (::fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        PanelFileModel::Entry e;
        e.name = QFile::decodeName(n);
        e.isLink = S_ISLNK(st.st_mode);
        if (e.isLink) {
            struct stat target;
            if (::fstatat(fd, n, &target, 0) == 0)
                st = target;
        }
        e.isDir = S_ISDIR(st.st_mode);
        e.size = qint64(st.st_size);
        e.mode = uint(st.st_mode);
        e.modifiedMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
        out.append(std::move(e));
    }
    ::closedir(dir);
    return out;
}

// Drops our reference to a listing; when it was the last one, the rows are
// freed on the pool (100,000 names take several milliseconds to free, too
// long for a turn of the GUI thread).
template <typename T>
void releaseOnPool(std::shared_ptr<T>& data)
{
    if (data && data.use_count() == 1)
        QThreadPool::globalInstance()->start([d = std::move(data)]() mutable { d.reset(); });
    data.reset();
}

// The folder above `path`; `path` itself for the root.
QString parentOf(const QString& path)
{
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QFileIconProvider& iconProvider()
{
    static QFileIconProvider provider;
    return provider;
}

} // namespace

int PanelFileModel::naturalCompare(const QString& a, const QString& b)
{
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    const int na = int(a.size());
    const int nb = int(b.size());
    int i = 0;
    int j = 0;
    while (i < na && j < nb) {
        const QChar ca = pa[i];
        const QChar cb = pb[j];
        if (ca.isDigit() && cb.isDigit()) {
            int si = i;
            int sj = j;
            while (si < na && pa[si] == QLatin1Char('0'))
                ++si;
            while (sj < nb && pb[sj] == QLatin1Char('0'))
                ++sj;
            int ei = si;
            int ej = sj;
            while (ei < na && pa[ei].isDigit())
                ++ei;
            while (ej < nb && pb[ej].isDigit())
                ++ej;
            const int la = ei - si;
            const int lb = ej - sj;
            if (la != lb)
                return la < lb ? -1 : 1;
            for (int k = 0; k < la; ++k) {
                if (pa[si + k] != pb[sj + k])
                    return pa[si + k].unicode() < pb[sj + k].unicode() ? -1 : 1;
            }
            i = ei;
            j = ej;
            continue;
        }
        if (ca != cb) {
            const char16_t fa = ca.toCaseFolded().unicode();
            const char16_t fb = cb.toCaseFolded().unicode();
            if (fa != fb)
                return fa < fb ? -1 : 1;
        }
        ++i;
        ++j;
    }
    if (i < na || j < nb)
        return i < na ? 1 : -1;
    const int exact = QString::compare(a, b, Qt::CaseSensitive);
    return exact < 0 ? -1 : (exact > 0 ? 1 : 0);
}

PanelFileModel::PanelFileModel(QObject* parent)
    : QAbstractItemModel(parent)
    , m_latest(std::make_shared<std::atomic<quint64>>(0))
    , m_watcher(new QFileSystemWatcher(this))
    , m_relistTimer(new QTimer(this))
{
    m_dateFormat = mediumDateTimeFormat(m_locale);
    m_relistTimer->setSingleShot(true);
    m_relistTimer->setInterval(kRelistDelayMs);
    connect(m_relistTimer, &QTimer::timeout, this, [this] { startListing(true); });
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString& path) {
        // The folder above tells when the root itself was renamed away (the
        // watch on a folder reports its removal, not its renaming); the
        // listing that follows finds it gone.
        if (path == m_root || (path == parentOf(m_root) && !QFileInfo(m_root).isDir()))
            m_relistTimer->start();
    });
}

PanelFileModel::~PanelFileModel()
{
    m_latest->store(0); // running listings stop early; their results are dropped
    dropRows();
}

// Empties the rows and the name index, freeing big ones on the pool.
void PanelFileModel::dropRows()
{
    auto rows = std::make_shared<QVector<Entry>>(std::move(m_rows));
    auto names = std::make_shared<QHash<QString, int>>(std::move(m_rowOf));
    m_rows = QVector<Entry>();
    m_rowOf = QHash<QString, int>();
    m_rowOfValid = false;
    releaseOnPool(rows);
    releaseOnPool(names);
    releaseOnPool(m_incoming);
    m_incomingPos = 0;
}

QModelIndex PanelFileModel::setRootPath(const QString& path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (clean == m_root && !m_root.isEmpty()) {
        startListing(true);
        return createIndex(0, 0, kRootId);
    }
    beginResetModel();
    if (!m_root.isEmpty())
        m_watcher->removePaths({m_root, parentOf(m_root)});
    m_root = clean;
    dropRows();
    ++m_version;
    m_loaded = false;
    endResetModel();
    if (QFileInfo(m_root).isDir())
        m_watcher->addPaths({m_root, parentOf(m_root)});
    startListing(false);
    return createIndex(0, 0, kRootId);
}

void PanelFileModel::setFilter(QDir::Filters filters)
{
    const bool hiddenChanged = (filters & QDir::Hidden) != (m_filters & QDir::Hidden);
    m_filters = filters;
    if (hiddenChanged && !m_root.isEmpty())
        startListing(true);
}

void PanelFileModel::startListing(bool merge)
{
    if (m_root.isEmpty())
        return;
    m_relistTimer->stop();
    const quint64 generation = ++m_generation;
    m_latest->store(generation);
    const QString path = m_root;
    const bool hidden = m_filters.testFlag(QDir::Hidden);
    const int column = m_sortColumn;
    const Qt::SortOrder order = m_sortOrder;
    const std::shared_ptr<std::atomic<quint64>> latest = m_latest;
    QPointer<PanelFileModel> self(this);
    const QString folderText = QCoreApplication::translate("FilePanel", "Carpeta");
    // A merge compares with the rows shown now: an implicitly shared copy,
    // read on the pool while the GUI thread goes on with its own.
    const bool planMerge = merge && m_loaded && !m_incoming;
    const QVector<Entry> shown = planMerge ? m_rows : QVector<Entry>();
    const quint64 version = m_version;
    QThreadPool::globalInstance()->start([=] {
        auto rows = std::make_shared<QVector<Entry>>(listFolder(path, hidden, *latest, generation));
        if (latest->load() != generation)
            return;
        TypeCache types;
        types.folder = folderText;
        sortEntries(*rows, column, order, &types);
        if (planMerge) {
            auto plan = std::make_shared<MergePlan>(planMergeOf(shown, std::move(*rows)));
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, generation, path, version, plan]() mutable {
                    if (self && generation == self->m_generation && path == self->m_root) {
                        if (version == self->m_version)
                            self->applyMerge(std::move(*plan));
                        else
                            self->startListing(true); // the rows changed meanwhile: plan again
                    }
                    releaseOnPool(plan);
                },
                Qt::QueuedConnection);
            return;
        }
        // Queued to the GUI thread through the application object, which
        // outlives the model; the model is checked there, never here.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, path, merge, rows]() mutable {
                if (self)
                    self->onListed(generation, path, merge, rows);
                releaseOnPool(rows); // a stale listing nobody took
            },
            Qt::QueuedConnection);
    });
}

void PanelFileModel::onListed(quint64 generation, const QString& path, bool merge,
                              const std::shared_ptr<QVector<Entry>>& rows)
{
    if (generation != m_generation || path != m_root)
        return;
    Q_UNUSED(merge);
    if (!m_rows.isEmpty() || m_incoming) {
        // A first listing still arriving, or a merge before the first
        // listing finished: start over with the complete rows.
        beginResetModel();
        dropRows();
        ++m_version;
        endResetModel();
    }
    m_incoming = rows;
    m_incomingPos = 0;
    appendSlice();
}

void PanelFileModel::appendSlice()
{
    if (!m_incoming)
        return;
    const int total = int(m_incoming->size());
    const int count = qMin(kSliceRows, total - m_incomingPos);
    if (count > 0) {
        const QModelIndex root = createIndex(0, 0, kRootId);
        const int first = int(m_rows.size());
        beginInsertRows(root, first, first + count - 1);
        m_rows.reserve(total);
        for (int i = 0; i < count; ++i)
            m_rows.append(std::move((*m_incoming)[m_incomingPos + i]));
        ++m_version;
        m_incomingPos += count;
        m_rowOfValid = false;
        endInsertRows();
    }
    if (m_incomingPos < total) {
        const quint64 generation = m_generation;
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == m_generation)
                appendSlice();
        });
        return;
    }
    m_incoming.reset();
    m_incomingPos = 0;
    m_loaded = true;
    Q_EMIT directoryLoaded(m_root);
}

// Worked out on the pool: how to turn the rows shown into `fresh` with few
// model signals. `fresh` is sorted, so each new entry goes after the nearest
// earlier entry of `fresh` that is already shown.
PanelFileModel::MergePlan PanelFileModel::planMergeOf(const QVector<Entry>& shown, QVector<Entry> fresh)
{
    MergePlan plan;
    QHash<QString, int> freshRow;
    freshRow.reserve(fresh.size());
    for (int i = 0; i < fresh.size(); ++i)
        freshRow.insert(fresh.at(i).name, i);
    QVector<int> kept; // rows of `shown` that stay, in order
    kept.reserve(shown.size());
    for (int i = 0; i < shown.size(); ++i)
        if (freshRow.contains(shown.at(i).name))
            kept.append(i);
    const int removed = int(shown.size() - kept.size());
    const int added = int(fresh.size() - kept.size());
    // Each inserted run moves the rows below it once; past this many row
    // moves a reset is cheaper (it drops the selection, though).
    const qint64 moves = qint64(added) * qint64(kept.size());
    if (removed + added > kMergeLimit || moves > kMergeMoveLimit) {
        plan.reset = true;
        for (int i = 0; i < fresh.size(); ++i)
            plan.rowOf.insert(fresh.at(i).name, i);
        plan.all = std::move(fresh);
        return plan;
    }
    // Removed runs, the last first so the rows above keep their numbers.
    for (int row = int(shown.size()) - 1; row >= 0; --row) {
        if (freshRow.contains(shown.at(row).name))
            continue;
        int first = row;
        while (first > 0 && !freshRow.contains(shown.at(first - 1).name))
            --first;
        plan.removals.append({first, row});
        row = first;
    }
    QHash<QString, int> keptRow; // name -> row once the removals are done
    keptRow.reserve(kept.size());
    for (int k = 0; k < kept.size(); ++k)
        keptRow.insert(shown.at(kept.at(k)).name, k);
    QVector<std::pair<int, int>> adds; // (row before any insertion, index in fresh)
    int anchor = 0;
    for (int i = 0; i < fresh.size(); ++i) {
        const Entry& e = fresh.at(i);
        const auto it = keptRow.constFind(e.name);
        if (it == keptRow.constEnd()) {
            adds.append({anchor, i});
            continue;
        }
        anchor = it.value() + 1;
        const Entry& old = shown.at(kept.at(it.value()));
        if (old.size != e.size || old.modifiedMs != e.modifiedMs || old.mode != e.mode || old.isDir != e.isDir
            || old.isLink != e.isLink)
            plan.changes.append({it.value(), e});
    }
    std::stable_sort(adds.begin(), adds.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Runs of new entries at one place, listed from the bottom up so that
    // inserting them in this order keeps the places above valid.
    for (int end = int(adds.size()); end > 0;) {
        int begin = end - 1;
        while (begin > 0 && adds.at(begin - 1).first == adds.at(end - 1).first)
            --begin;
        MergePlan::Run run;
        run.at = adds.at(begin).first;
        for (int k = begin; k < end; ++k)
            run.entries.append(fresh.at(adds.at(k).second));
        plan.inserts.append(std::move(run));
        end = begin;
    }
    // The name index of the result, so the GUI thread need not build it.
    {
        int row = 0;
        int next = int(plan.inserts.size()) - 1; // runs from the top down
        for (int k = 0; k <= kept.size(); ++k) {
            while (next >= 0 && plan.inserts.at(next).at == k) {
                for (const Entry& e : plan.inserts.at(next).entries)
                    plan.rowOf.insert(e.name, row++);
                --next;
            }
            if (k < kept.size())
                plan.rowOf.insert(shown.at(kept.at(k)).name, row++);
        }
    }
    return plan;
}

void PanelFileModel::applyMerge(MergePlan plan)
{
    ++m_version;
    if (plan.reset) {
        beginResetModel();
        dropRows();
        m_rows = std::move(plan.all);
        m_rowOf = std::move(plan.rowOf);
        m_rowOfValid = true;
        endResetModel();
        Q_EMIT directoryLoaded(m_root);
        return;
    }
    const QModelIndex root = createIndex(0, 0, kRootId);
    m_rowOfValid = false;
    for (const auto& range : std::as_const(plan.removals)) {
        beginRemoveRows(root, range.first, range.second);
        m_rows.remove(range.first, range.second - range.first + 1);
        endRemoveRows();
    }
    for (auto& change : plan.changes) {
        m_rows[change.first] = std::move(change.second);
        Q_EMIT dataChanged(index(change.first, 0, root), index(change.first, kColumns - 1, root));
    }
    for (MergePlan::Run& run : plan.inserts) {
        const int n = int(run.entries.size());
        beginInsertRows(root, run.at, run.at + n - 1);
        m_rows.insert(run.at, n, Entry());
        for (int k = 0; k < n; ++k)
            m_rows[run.at + k] = std::move(run.entries[k]);
        endInsertRows();
    }
    m_rowOf = std::move(plan.rowOf);
    m_rowOfValid = m_rowOf.size() == m_rows.size();
    auto leftover = std::make_shared<MergePlan>(std::move(plan));
    releaseOnPool(leftover);
    Q_EMIT directoryLoaded(m_root);
}

void PanelFileModel::rebuildRowIndex() const
{
    if (m_rowOfValid)
        return;
    m_rowOf.clear();
    m_rowOf.reserve(m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i)
        m_rowOf.insert(m_rows.at(i).name, i);
    m_rowOfValid = true;
}

bool PanelFileModel::isRootIndex(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && index.internalId() == kRootId;
}

const PanelFileModel::Entry* PanelFileModel::entryAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || index.internalId() != kChildId)
        return nullptr;
    if (index.row() < 0 || index.row() >= m_rows.size())
        return nullptr;
    return &m_rows.at(index.row());
}

QModelIndex PanelFileModel::index(const QString& path, int column) const
{
    if (m_root.isEmpty() || path.isEmpty())
        return QModelIndex();
    const QString clean = QDir::cleanPath(path);
    if (clean == m_root)
        return createIndex(0, column, kRootId);
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash == 0 ? QStringLiteral("/") : clean.left(slash);
    if (slash < 0 || folder != m_root)
        return QModelIndex();
    rebuildRowIndex();
    const auto it = m_rowOf.constFind(clean.mid(slash + 1));
    if (it == m_rowOf.constEnd())
        return QModelIndex();
    return createIndex(it.value(), column, kChildId);
}

QString PanelFileModel::filePath(const QModelIndex& index) const
{
    if (isRootIndex(index))
        return m_root;
    const Entry* e = entryAt(index);
    if (!e)
        return QString();
    return m_root == QLatin1String("/") ? m_root + e->name : m_root + QLatin1Char('/') + e->name;
}

QString PanelFileModel::fileName(const QModelIndex& index) const
{
    if (isRootIndex(index))
        return QFileInfo(m_root).fileName();
    const Entry* e = entryAt(index);
    return e ? e->name : QString();
}

bool PanelFileModel::isDir(const QModelIndex& index) const
{
    if (isRootIndex(index))
        return true;
    const Entry* e = entryAt(index);
    return e && e->isDir;
}

qint64 PanelFileModel::size(const QModelIndex& index) const
{
    const Entry* e = entryAt(index);
    return e && !e->isDir ? e->size : 0;
}

qint64 PanelFileModel::entrySize(const QModelIndex& index) const
{
    const Entry* e = entryAt(index);
    return e ? e->size : 0;
}

QDateTime PanelFileModel::lastModified(const QModelIndex& index) const
{
    const Entry* e = entryAt(index);
    return e ? QDateTime::fromMSecsSinceEpoch(e->modifiedMs) : QDateTime();
}

QString PanelFileModel::typeOf(const Entry& e) const
{
    if (e.isDir)
        return QCoreApplication::translate("FilePanel", "Carpeta");
    const QString key = suffixKey(e.name);
    auto it = m_typeBySuffix.find(key);
    if (it == m_typeBySuffix.end())
        it = m_typeBySuffix.insert(key, mimeComment(e.name));
    return it.value();
}

void PanelFileModel::localeChanged()
{
    m_locale = QLocale();
    m_dateFormat = mediumDateTimeFormat(m_locale);
    m_typeBySuffix.clear();
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
    if (!m_rows.isEmpty()) {
        const QModelIndex root = index(0, 0);
        Q_EMIT dataChanged(index(0, 1, root), index(m_rows.size() - 1, kColumns - 1, root), {Qt::DisplayRole});
    }
}

QString PanelFileModel::type(const QModelIndex& index) const
{
    const Entry* e = entryAt(index);
    return e ? typeOf(*e) : QString();
}

QFileInfo PanelFileModel::fileInfo(const QModelIndex& index) const
{
    const QString path = filePath(index);
    return path.isEmpty() ? QFileInfo() : QFileInfo(path);
}

QIcon PanelFileModel::fileIcon(const QModelIndex& index) const
{
    const Entry* e = entryAt(index);
    if (!e)
        return isRootIndex(index) ? iconProvider().icon(QFileIconProvider::Folder) : QIcon();
    if (e->isDir)
        return iconProvider().icon(QFileIconProvider::Folder);
    // Looked up by name only and kept per suffix: reading contents to guess
    // a type would touch the disk while painting.
    const QString key = suffixKey(e->name);
    auto it = m_iconBySuffix.find(key);
    if (it == m_iconBySuffix.end()) {
        static const QMimeDatabase db;
        const QList<QMimeType> types = db.mimeTypesForFileName(e->name);
        QIcon icon;
        if (!types.isEmpty()) {
            icon = QIcon::fromTheme(types.first().iconName());
            if (icon.isNull())
                icon = QIcon::fromTheme(types.first().genericIconName());
        }
        if (icon.isNull())
            icon = iconProvider().icon(QFileIconProvider::File);
        it = m_iconBySuffix.insert(key, icon);
    }
    return it.value();
}

QModelIndex PanelFileModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column < 0 || column >= kColumns || row < 0)
        return QModelIndex();
    if (!parent.isValid())
        return row == 0 && !m_root.isEmpty() ? createIndex(0, column, kRootId) : QModelIndex();
    if (!isRootIndex(parent) || parent.column() != 0 || row >= m_rows.size())
        return QModelIndex();
    return createIndex(row, column, kChildId);
}

QModelIndex PanelFileModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == kRootId)
        return QModelIndex();
    return createIndex(0, 0, kRootId);
}

int PanelFileModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return m_root.isEmpty() ? 0 : 1;
    if (isRootIndex(parent) && parent.column() == 0)
        return int(m_rows.size());
    return 0;
}

int PanelFileModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent);
    return kColumns;
}

bool PanelFileModel::hasChildren(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return !m_root.isEmpty();
    return isRootIndex(parent) && parent.column() == 0 && !m_rows.isEmpty();
}

QVariant PanelFileModel::data(const QModelIndex& index, int role) const
{
    const Entry* e = entryAt(index);
    if (!e) {
        if (isRootIndex(index) && (role == Qt::DisplayRole || role == FileNameRole))
            return fileName(index);
        if (isRootIndex(index) && role == FilePathRole)
            return m_root;
        return QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case 0:
            return e->name;
        case 1:
            return e->isDir ? QString() : m_locale.formattedDataSize(e->size);
        case 2:
            return typeOf(*e);
        case 3:
            return m_locale.toString(QDateTime::fromMSecsSinceEpoch(e->modifiedMs), m_dateFormat);
        }
        break;
    case Qt::DecorationRole:
        if (index.column() == 0)
            return fileIcon(index);
        break;
    case Qt::TextAlignmentRole:
        if (index.column() == 1)
            return QVariant(Qt::AlignTrailing | Qt::AlignVCenter);
        break;
    case FilePathRole:
        return filePath(index);
    case FileNameRole:
        return e->name;
    case FilePermissions: {
        QFile::Permissions p;
        const uint m = e->mode;
        if (m & S_IRUSR) p |= QFile::ReadOwner | QFile::ReadUser;
        if (m & S_IWUSR) p |= QFile::WriteOwner | QFile::WriteUser;
        if (m & S_IXUSR) p |= QFile::ExeOwner | QFile::ExeUser;
        if (m & S_IRGRP) p |= QFile::ReadGroup;
        if (m & S_IWGRP) p |= QFile::WriteGroup;
        if (m & S_IXGRP) p |= QFile::ExeGroup;
        if (m & S_IROTH) p |= QFile::ReadOther;
        if (m & S_IWOTH) p |= QFile::WriteOther;
        if (m & S_IXOTH) p |= QFile::ExeOther;
        return int(p);
    }
    }
    return QVariant();
}

QVariant PanelFileModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractItemModel::headerData(section, orientation, role);
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    // Qt's own texts and context, so its base translations name the columns.
    switch (section) {
    case 0:
        return QCoreApplication::translate("QFileSystemModel", "Name");
    case 1:
        return QCoreApplication::translate("QFileSystemModel", "Size");
    case 2:
        return QCoreApplication::translate("QFileSystemModel", "Type", "All other platforms");
    case 3:
        return QCoreApplication::translate("QFileSystemModel", "Date Modified");
    }
    return QVariant();
}

Qt::ItemFlags PanelFileModel::flags(const QModelIndex& index) const
{
    const Entry* e = entryAt(index);
    if (!e)
        return isRootIndex(index) ? Qt::ItemIsEnabled | Qt::ItemIsDropEnabled : Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (e->isDir)
        f |= Qt::ItemIsDropEnabled;
    else
        f |= Qt::ItemNeverHasChildren;
    return f;
}

void PanelFileModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= kColumns)
        column = 0;
    m_sortColumn = column;
    m_sortOrder = order;
    ++m_sortTicket; // a sort still running on the pool is now stale
    if (m_incoming) {
        // The rest of a folder is still arriving: list it again in the new
        // order rather than sorting half of it here.
        startListing(false);
        return;
    }
    if (m_rows.isEmpty())
        return;
    TypeCache types;
    types.folder = QCoreApplication::translate("FilePanel", "Carpeta");
    types.bySuffix = m_typeBySuffix;
    if (m_rows.size() <= kSyncSortRows) {
        QVector<Entry> sorted = m_rows;
        sortEntries(sorted, column, order, &types);
        applySorted(std::move(sorted), {});
        return;
    }
    // A big folder is sorted on a copy on the pool; the result is applied
    // only when nothing changed the rows meanwhile (else it sorts again).
    const quint64 ticket = m_sortTicket;
    const quint64 version = m_version;
    const QString root = m_root;
    auto rows = std::make_shared<QVector<Entry>>(m_rows);
    auto rowOf = std::make_shared<QHash<QString, int>>();
    QPointer<PanelFileModel> self(this);
    QThreadPool::globalInstance()->start([=]() mutable {
        sortEntries(*rows, column, order, &types);
        rowOf->reserve(rows->size());
        for (int i = 0; i < rows->size(); ++i)
            rowOf->insert(rows->at(i).name, i);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, ticket, version, root, rows, rowOf]() mutable {
                if (!self || ticket != self->m_sortTicket || root != self->m_root) {
                    // A newer sort, or another folder (listed in the new order).
                } else if (version != self->m_version) {
                    if (!self->m_incoming)
                        self->sort(self->m_sortColumn, self->m_sortOrder); // rows changed: again
                } else {
                    self->applySorted(std::move(*rows), std::move(*rowOf));
                }
                releaseOnPool(rows);
                releaseOnPool(rowOf);
            },
            Qt::QueuedConnection);
    });
}

// Puts rows of the same entries in a new order, keeping every persistent
// index (selections, current items) on its entry.
void PanelFileModel::applySorted(QVector<Entry> sorted, QHash<QString, int> rowOf)
{
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QVector<QString> names;
    names.reserve(before.size());
    for (const QModelIndex& i : before) {
        const Entry* e = entryAt(i);
        names.append(e ? e->name : QString());
    }
    m_rows.swap(sorted);
    ++m_version;
    if (rowOf.isEmpty() && !m_rows.isEmpty()) {
        m_rowOfValid = false;
        rebuildRowIndex();
    } else {
        m_rowOf.swap(rowOf);
        m_rowOfValid = true;
    }
    QModelIndexList after;
    after.reserve(before.size());
    for (int k = 0; k < before.size(); ++k) {
        const QModelIndex& i = before.at(k);
        if (names.at(k).isEmpty()) {
            after.append(i); // the root row stays where it is
            continue;
        }
        const auto it = m_rowOf.constFind(names.at(k));
        after.append(it == m_rowOf.constEnd() ? QModelIndex() : createIndex(it.value(), i.column(), kChildId));
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QStringList PanelFileModel::mimeTypes() const
{
    return {QStringLiteral("text/uri-list")};
}

QMimeData* PanelFileModel::mimeData(const QModelIndexList& indexes) const
{
    QList<QUrl> urls;
    for (const QModelIndex& i : indexes)
        if (i.column() == 0 && entryAt(i))
            urls << QUrl::fromLocalFile(filePath(i));
    auto* data = new QMimeData;
    data->setUrls(urls);
    PortalExport::addTo(data);
    return data;
}

Qt::DropActions PanelFileModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
}

Qt::DropActions PanelFileModel::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
}
