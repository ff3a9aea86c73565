#include "fs/localbackend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QDateTime modifiedOf(const struct stat& st)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
}

// One entry of the folder open as `dirFd` by the rules of readFolder; false
// when it is not listed.
bool readEntry(int dirFd, const char* raw, const QString& prefix, VfsEntry* out)
{
    struct stat st;
    if (::fstatat(dirFd, raw, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    VfsEntry e;
    e.isSymLink = S_ISLNK(st.st_mode);
    if (e.isSymLink && ::fstatat(dirFd, raw, &st, 0) != 0)
        return false; // dangling link
    if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode))
        return false; // socket, pipe, device
    e.name = QFile::decodeName(raw);
    e.path = prefix + e.name;
    e.isDir = S_ISDIR(st.st_mode);
    e.size = st.st_size;
    e.modified = modifiedOf(st);
    *out = std::move(e);
    return true;
}

// Reads one folder with one lstat per entry (and one stat more for links),
// the least a listing with sizes and times can do. Special files (sockets,
// pipes, devices) and dangling links are not listed, as in the platform's
// own folder listings; a link shows what it points to, with isSymLink set.
QList<VfsEntry> readFolder(const QString& path)
{
    QList<VfsEntry> entries;
    const QByteArray encoded = QFile::encodeName(path);
    const int dirFd = ::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return entries;
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return entries;
    }
    const QString prefix = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    while (struct dirent* d = ::readdir(dir)) {
        const char* raw = d->d_name;
        if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0)))
            continue;
        VfsEntry e;
        if (readEntry(dirFd, raw, prefix, &e))
            entries.append(std::move(e));
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const VfsEntry& a, const VfsEntry& b) {
        if (a.isDir != b.isDir)
            return a.isDir;
        return a.name < b.name;
    });
    return entries;
}

} // namespace

LocalBackend::LocalBackend(QObject* parent)
    : VfsBackend(parent)
{
}

QString LocalBackend::scheme() const
{
    return QStringLiteral("local");
}

bool LocalBackend::isReady() const
{
    return true;
}

void LocalBackend::listDir(const QString& path)
{
    QFileInfo info(path);
    if (!info.isDir()) {
        Q_EMIT errorOccurred(tr("Directorio no encontrado: %1").arg(path));
        return;
    }
    // Absolute paths of the entries follow the folder's absolute form even
    // when a relative path was asked for; the signal repeats the path as given.
    Q_EMIT entriesReady(path, readFolder(QDir::cleanPath(info.absoluteFilePath())));
}

QList<VfsEntry> LocalBackend::entries(const QString& folder, const QStringList& names)
{
    QList<VfsEntry> found;
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const int dirFd = ::open(QFile::encodeName(clean).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return found;
    const QString prefix = clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/');
    for (const QString& name : names) {
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')))
            continue;
        VfsEntry e;
        if (readEntry(dirFd, QFile::encodeName(name).constData(), prefix, &e))
            found.append(std::move(e));
    }
    ::close(dirFd);
    return found;
}

bool LocalBackend::mkdir(const QString& path)
{
    return QDir().mkpath(path);
}

bool LocalBackend::remove(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

bool LocalBackend::rename(const QString& from, const QString& to)
{
    return QFile::rename(from, to);
}

bool LocalBackend::copyTo(const QString& from, const QString& to)
{
    const QFileInfo info(from);
    if (!info.isDir() || info.isSymLink())
        return QFile::copy(from, to);
    if (!QDir().mkpath(to))
        return false;
    bool ok = true;
    const QFileInfoList children =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& child : children) {
        const QString target = to + QLatin1Char('/') + child.fileName();
        if (child.isDir() && !child.isSymLink())
            ok = copyTo(child.absoluteFilePath(), target) && ok;
        else
            ok = QFile::copy(child.absoluteFilePath(), target) && ok;
    }
    return ok;
}

bool LocalBackend::moveTo(const QString& from, const QString& to)
{
    if (QFile::rename(from, to))
        return true;
    if (!copyTo(from, to))
        return false;
    return remove(from);
}

void LocalBackend::download(const QString& remote, const QString& local)
{
    Q_EMIT transferFinished(local, QFile::copy(remote, local));
}

void LocalBackend::upload(const QString& local, const QString& remote)
{
    Q_EMIT transferFinished(remote, QFile::copy(local, remote));
}
