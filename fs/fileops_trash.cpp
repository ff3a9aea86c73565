// FileOps: sending an item to the freedesktop trash, record and all.
//
// The record is written here rather than by Qt's trash call, which (in Qt
// 6.4) writes "Path=" without percent-encoding, so that other trash tools
// misread names holding "%XX", and which falls back to a folder below the
// working folder when it finds no trash.
#include "fs/fileops.h"
#include "fs/fileops_p.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileOps {

namespace {

// A name in "files" must leave room for ".trashinfo" and a number within
// the usual 255-byte limit of a name.
constexpr int kMaxTrashName = 255 - 10 - 8;
constexpr int kMaxAttempts = 10000;

QByteArray parentOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// A real folder (not a link) owned by the user, made with mode 0700 when
// missing.
bool ownFolder(const QByteArray& path)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

// A trash folder ready to take items: itself, "files" and "info" real
// folders of the user.
bool usableTrash(const QByteArray& trash)
{
    return ownFolder(trash) && ownFolder(trash + "/files") && ownFolder(trash + "/info");
}

// The home trash, made (mode 0700) when missing, and the device that
// items must be on to go there: that of its "files", or of the data folder
// when the trash cannot be made (`trash` then stays empty).
struct HomeTrash {
    QByteArray trash;
    dev_t dev = 0;
    bool known = false; // false: not even the data folder exists
};

HomeTrash homeTrash()
{
    HomeTrash home;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    struct stat st;
    if (data.isEmpty() || !QDir().mkpath(data) || ::stat(encodePath(data).constData(), &st) != 0)
        return home;
    home.dev = st.st_dev;
    home.known = true;
    const QByteArray trash = encodePath(data) + "/Trash";
    // The home trash may be a link the user made on purpose; its own
    // folders must be real.
    if (::mkdir(trash.constData(), 0700) != 0 && errno != EEXIST)
        return home;
    if (!ownFolder(trash + "/files") || !ownFolder(trash + "/info") || ::stat((trash + "/files").constData(), &st) != 0)
        return home;
    home.dev = st.st_dev;
    home.trash = trash;
    return home;
}

QByteArray canonicalOf(const QByteArray& path)
{
    char* real = ::realpath(path.constData(), nullptr);
    if (!real)
        return QByteArray();
    const QByteArray out(real);
    ::free(real);
    return out;
}

// The top folder of the mounted volume that holds `folder` (canonical) on
// device `dev`: the highest folder above it on the same device.
QByteArray volumeTop(QByteArray folder, dev_t dev)
{
    while (folder != "/") {
        const QByteArray up = parentOf(folder);
        struct stat st;
        if (::stat(up.constData(), &st) != 0 || st.st_dev != dev)
            break;
        folder = up;
    }
    return folder;
}

// The user's trash on the volume whose top is `top`: ".Trash/$uid" when
// ".Trash" is a real folder with the sticky bit (nobody can then swap
// another user's folder), else ".Trash-$uid". Empty when neither serves.
QByteArray volumeTrash(const QByteArray& top)
{
    const QByteArray base = top == "/" ? QByteArray() : top;
    const QByteArray uid = QByteArray::number(::getuid());
    const QByteArray shared = base + "/.Trash";
    struct stat st;
    if (::lstat(shared.constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        const QByteArray mine = shared + '/' + uid;
        if (usableTrash(mine))
            return mine;
    }
    const QByteArray own = base + "/.Trash-" + uid;
    return usableTrash(own) ? own : QByteArray();
}

// The name in the trash for the n-th try: the item's own name (shortened
// when too long for a record's name), then numbered forms of it.
QString trashName(QString name, bool isDir, int n)
{
    while (encodePath(name).size() > kMaxTrashName) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    return n == 1 ? name : numberedName(name, isDir, n);
}

} // namespace

bool moveToTrash(const QString& path, QString* pathInTrash)
{
    if (pathInTrash)
        pathInTrash->clear();
    if (path.isEmpty())
        return false;
    const QString clean = cleanAbsolute(path);
    const QByteArray native = encodePath(clean);
    const QByteArray nativeName = native.mid(native.lastIndexOf('/') + 1);
    if (nativeName.isEmpty() || nativeName == "." || nativeName == "..")
        return false;
    struct stat st;
    struct stat pst;
    const QByteArray parent = canonicalOf(parentOf(native));
    if (::lstat(native.constData(), &st) != 0 || parent.isEmpty() || ::stat(parent.constData(), &pst) != 0)
        return false;
    if (st.st_dev != pst.st_dev)
        return false; // a mounted volume's root cannot leave its place
    const QByteArray canonical = (parent == "/" ? QByteArray() : parent) + '/' + nativeName;

    // The home trash for items on its own file system, else the volume's.
    const HomeTrash home = homeTrash();
    if (!home.known)
        return false;
    QByteArray trash = home.trash;
    QByteArray recorded = native;
    if (st.st_dev != home.dev) {
        const QByteArray top = volumeTop(parent, st.st_dev);
        trash = volumeTrash(top);
        // Relative to the top, so the volume's trash stays right wherever
        // the volume is mounted next.
        recorded = canonical.mid(top == "/" ? 1 : top.size() + 1);
    }
    if (trash.isEmpty())
        return false;
    // Items inside a trash are erased there, not trashed once more.
    if (isInside(decodePath(canonical), decodePath(canonicalOf(trash))))
        return false;

    const QByteArray record = "[Trash Info]\nPath=" + recorded.toPercentEncoding("/") + "\nDeletionDate="
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + '\n';
    const QString name = decodePath(nativeName);
    for (int n = 1; n <= kMaxAttempts; ++n) {
        const QByteArray inTrash = encodePath(trashName(name, S_ISDIR(st.st_mode), n));
        const QByteArray info = trash + "/info/" + inTrash + ".trashinfo";
        const QByteArray payload = trash + "/files/" + inTrash;
        // The record first, created exclusively: the name is ours from here.
        const int fd = ::open(info.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        const bool written = detail::writeAll(fd, record.constData(), record.size());
        if (::close(fd) != 0 || !written) {
            ::unlink(info.constData());
            return false;
        }
        const int err = detail::renameNoReplace(clean, decodePath(payload));
        if (err == 0) {
            if (pathInTrash)
                *pathInTrash = decodePath(payload);
            return true;
        }
        ::unlink(info.constData());
        if (err != EEXIST && err != ENOTEMPTY)
            return false; // a payload without record takes the next name
    }
    return false;
}

} // namespace FileOps
