#include "diskusage/duscanner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <string>
#include <unordered_set>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DiskUsage {

namespace {

constexpr qint64 kNoDate = std::numeric_limits<qint64>::min();
constexpr qint64 kProgressEvery = 1024; // entries between two reports, at least
constexpr qint64 kProgressMs = 150;     // and at least this much time
// Folders up to this depth keep their descriptor open while their entries
// are measured, so that subfolders are opened relative to it (no path walk,
// no length limit). Deeper folders close it after listing and their
// subfolders are opened by full path, which keeps the number of open
// descriptors bounded whatever the depth of the tree.
constexpr int kHeldDepth = 64;

// What the walk needs of one entry, taken from one fstatat.
struct Entry {
    std::size_t nameOffset = 0; // into the folder's name buffer
    mode_t mode = 0;
    dev_t dev = 0;
    ino_t ino = 0;
    nlink_t links = 0;
    qint64 size = 0;
    qint64 onDisk = 0;
    qint64 modified = kNoDate;
};

qint64 msecsOf(const struct timespec& t)
{
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

QDateTime dateOf(qint64 msecs)
{
    return msecs == kNoDate ? QDateTime() : QDateTime::fromMSecsSinceEpoch(msecs);
}

struct Identity {
    dev_t dev;
    ino_t ino;
    bool operator==(const Identity& o) const { return dev == o.dev && ino == o.ino; }
};

struct IdentityHash {
    std::size_t operator()(const Identity& id) const
    {
        return std::hash<quint64>()(quint64(id.ino) * 0x9E3779B97F4A7C15ull ^ quint64(id.dev));
    }
};

std::function<void(qint64)>& entryHook()
{
    static std::function<void(qint64)> hook;
    return hook;
}

class Walker {
public:
    Walker(const std::atomic<bool>* cancel, const std::function<void(qint64, qint64)>& progress)
        : m_cancel(cancel), m_progress(progress), m_hook(entryHook())
    {
        m_timer.start();
    }

    // Measures the folder at `path` (reached as `name` below the open folder
    // `parentFd`, or by the full path when that is -1) into `node`. `expect`
    // is the folder's identity as its parent's listing saw it (null for the
    // root). Returns the newest date found, starting from `newest`.
    qint64 walk(std::string& path, int parentFd, const char* name, Node* node, const Identity* expect,
                qint64 newest, int depth);

    bool cancelled() const { return m_cancel && m_cancel->load(std::memory_order_relaxed); }

    qint64 items = 0;
    qint64 bytes = 0;
    qint64 unreadableCount = 0;
    std::vector<std::pair<Node*, int>> failedFolders;

private:
    void met()
    {
        ++items;
        if (m_hook)
            m_hook(items);
        if (m_progress && items % kProgressEvery == 0 && m_timer.elapsed() > kProgressMs) {
            m_timer.restart();
            m_progress(items, bytes);
        }
    }

    void fail(Node* node, int code)
    {
        node->incomplete = true;
        ++unreadableCount;
        failedFolders.emplace_back(node, code);
    }

    bool isAncestor(const Identity& id) const
    {
        return std::find(m_ancestors.cbegin(), m_ancestors.cend(), id) != m_ancestors.cend();
    }

    const std::atomic<bool>* m_cancel;
    const std::function<void(qint64, qint64)>& m_progress;
    const std::function<void(qint64)> m_hook;
    QElapsedTimer m_timer;
    std::unordered_set<Identity, IdentityHash> m_countedLinks;
    std::vector<Identity> m_ancestors; // the folders being walked, root first
};

qint64 Walker::walk(std::string& path, int parentFd, const char* name, Node* node, const Identity* expect,
                    qint64 newest, int depth)
{
    // The root may be given through a link; every folder below is opened
    // without following one, and only when it is still the folder listed.
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (expect ? O_NOFOLLOW : 0);
    const int fd = parentFd >= 0 ? ::openat(parentFd, name, flags) : ::open(path.c_str(), flags);
    if (fd < 0) {
        fail(node, errno);
        node->newest = dateOf(newest);
        return newest;
    }
    struct stat own;
    int code = 0;
    if (::fstat(fd, &own) != 0)
        code = errno;
    else if (expect && !(Identity{own.st_dev, own.st_ino} == *expect))
        code = ENOENT; // replaced since the parent was listed: the folder listed is gone
    if (code != 0) {
        ::close(fd);
        fail(node, code);
        node->newest = dateOf(newest);
        return newest;
    }
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        code = errno;
        ::close(fd);
        fail(node, code);
        node->newest = dateOf(newest);
        return newest;
    }

    // List and measure every entry first, then visit them in listing order.
    std::vector<Entry> entries;
    std::string names;
    bool first = true;
    while (!cancelled()) {
        errno = 0;
        const struct dirent* de = ::readdir(dir);
        if (!de) {
            if (errno != 0 && first)
                fail(node, errno);
            break; // a listing breaking off later ends the folder quietly
        }
        first = false;
        const char* n = de->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        struct stat st;
        if (::fstatat(::dirfd(dir), n, &st, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) != 0) {
            if (errno == ENOENT)
                continue; // removed since it was listed
            // Names can be read but not examined (a folder without search
            // permission): what lies here cannot be measured.
            fail(node, errno);
            break;
        }
        Entry e;
        e.nameOffset = names.size();
        names.append(n).push_back('\0');
        e.mode = st.st_mode;
        e.dev = st.st_dev;
        e.ino = st.st_ino;
        e.links = st.st_nlink;
        e.size = st.st_size;
        e.onDisk = qint64(st.st_blocks) * 512;
        e.modified = msecsOf(st.st_mtim);
        entries.push_back(e);
    }
    int heldFd = ::dirfd(dir);
    if (depth >= kHeldDepth) {
        ::closedir(dir);
        dir = nullptr;
        heldFd = -1;
    }

    const Identity self{own.st_dev, own.st_ino};
    m_ancestors.push_back(self);
    const std::size_t pathLength = path.size();
    for (const Entry& e : entries) {
        if (cancelled())
            break;
        if (S_ISLNK(e.mode))
            continue;
        const char* entryName = names.c_str() + e.nameOffset;
        if (S_ISDIR(e.mode)) {
            const Identity id{e.dev, e.ino};
            if (e.dev != self.dev || isAncestor(id))
                continue; // another file system, or a way back up the tree
            auto child = std::make_unique<Node>();
            child->name = QFile::decodeName(entryName);
            child->parent = node;
            met();
            if (path.empty() || path.back() != '/')
                path.push_back('/');
            path.append(entryName);
            const qint64 childNewest = walk(path, heldFd, entryName, child.get(), &id, e.modified, depth + 1);
            path.resize(pathLength);
            node->items += child->items + 1;
            node->sizeOnDisk += child->sizeOnDisk;
            node->logicalSize += child->logicalSize;
            newest = std::max(newest, childNewest);
            node->children.push_back(std::move(child));
            continue;
        }
        ++node->items;
        // An empty file (and a FIFO, socket or device) occupies nothing.
        const qint64 onDisk = e.size > 0 ? e.onDisk : e.size;
        if (e.size > 0 && e.links > 1 && !m_countedLinks.insert(Identity{e.dev, e.ino}).second) {
            met(); // another name of a file already counted
            continue;
        }
        node->sizeOnDisk += onDisk;
        node->logicalSize += e.size;
        newest = std::max(newest, e.modified);
        bytes += onDisk;
        met();
    }
    m_ancestors.pop_back();
    if (dir)
        ::closedir(dir);

    std::stable_sort(node->children.begin(), node->children.end(),
                     [](const std::unique_ptr<Node>& a, const std::unique_ptr<Node>& b) {
                         return a->sizeOnDisk > b->sizeOnDisk;
                     });
    node->newest = dateOf(newest);
    return newest;
}

} // namespace

QString Node::path() const
{
    if (!parent)
        return name;
    QString p = parent->path();
    if (!p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p + name;
}

Result scan(const QString& path, const std::atomic<bool>* cancel,
            const std::function<void(qint64 items, qint64 bytes)>& progress)
{
    Result result;
    result.root = std::make_unique<Node>();
    Node* root = result.root.get();
    root->name = QDir::cleanPath(QFileInfo(path).absoluteFilePath());

    Walker walker(cancel, progress);
    std::string rootPath = QFile::encodeName(root->name).toStdString();
    struct stat st;
    const qint64 rootDate = ::stat(rootPath.c_str(), &st) == 0 ? msecsOf(st.st_mtim) : kNoDate;
    root->newest = dateOf(rootDate);
    walker.walk(rootPath, -1, nullptr, root, nullptr, rootDate, 0);

    result.unreadableCount = walker.unreadableCount;
    result.unreadable.reserve(walker.failedFolders.size());
    for (const auto& [node, code] : walker.failedFolders)
        result.unreadable.push_back(Unreadable{node->path(), code});
    result.cancelled = cancel && cancel->load();
    if (progress)
        progress(walker.items, walker.bytes);
    return result;
}

namespace Testing {

void setEntryHook(std::function<void(qint64 items)> hook)
{
    entryHook() = std::move(hook);
}

} // namespace Testing

} // namespace DiskUsage
