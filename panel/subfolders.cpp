/*
 * Lists the subfolders of one folder with opendir and readdir, keeps the first `limit` in natural
 * order and reports the full count. A process-wide hook, guarded by a mutex, is called with the
 * folder before each listing.
 */
#include "panel/subfolders.h"

#include "fs/fileops.h"
#include "panel/panelfilemodel.h"

#include <QMutex>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace {

QMutex hookLock;
std::function<void(const QString&)>& hook()
{
    static std::function<void(const QString&)> h;
    return h;
}

} // namespace

void Subfolders::setListingHook(std::function<void(const QString&)> h)
{
    QMutexLocker lock(&hookLock);
    hook() = std::move(h);
}

Subfolders::Listing Subfolders::read(const QString& folder, int limit)
{
    {
        std::function<void(const QString&)> h;
        {
            QMutexLocker lock(&hookLock);
            // The hook is copied under the lock and called outside it, so a hook that blocks does
            // not hold up setListingHook.
            h = hook();
        }
        if (h)
            h(folder);
    }
    Listing out;
    const QByteArray path = FileOps::encodePath(folder);
    DIR* dir = ::opendir(path.constData());
    if (!dir)
        return out;
    QStringList names;
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (n[0] == '.')
            continue; // ".", ".." and hidden folders
        bool isDir = e->d_type == DT_DIR;
        // Links, and file systems that report no type, need fstatat, which follows links (flag 0):
        // a link to a folder counts, a broken link does not.
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            struct stat st;
            isDir = ::fstatat(::dirfd(dir), n, &st, 0) == 0 && S_ISDIR(st.st_mode);
        }
        if (isDir)
            names << FileOps::decodePath(QByteArray(n));
    }
    ::closedir(dir);
    out.total = int(names.size());
    const auto less = [](const QString& a, const QString& b) { return PanelFileModel::naturalCompare(a, b) < 0; };
    // partial_sort only puts the `limit` smallest names in order at the front; with 100,000 names
    // and limit 50, the unsorted rest is then erased.
    if (names.size() > limit) {
        std::partial_sort(names.begin(), names.begin() + limit, names.end(), less);
        names.erase(names.begin() + limit, names.end());
    } else {
        std::sort(names.begin(), names.end(), less);
    }
    out.names = names;
    return out;
}
