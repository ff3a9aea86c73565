/*
 * Makes folders that only the effective user can use. ensure() creates a folder 0700, or accepts
 * an existing one only when lstat shows a real folder owned by that user, and then strips its
 * group and other bits. base() and sub() build the per-user folder under the temporary folder and
 * the levels inside it through ensure(). ensureBelow() makes a missing XDG base with a plain 0700
 * mkdir, then passes every level from the base down to the program's own folder through ensure().
 */
#include "fs/privatefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes `path` and its missing parents with mode 0700; existing levels are
// not touched.
bool makeMissing(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    // stat follows links, so an existing level above the program's own may be a link to a folder
    // and is left untouched.
    if (::stat(native.constData(), &st) == 0)
        return S_ISDIR(st.st_mode);
    const QString parent = QFileInfo(path).absolutePath();
    // The absolute path of "/" is "/" itself, which ends the recursion.
    if (parent == path || !makeMissing(parent))
        return false;
    return ::mkdir(native.constData(), 0700) == 0 || errno == EEXIST;
}

// `own` below the XDG base folder `base`: the base made when missing, then
// every level from the base down to `own` made ours.
bool ensureBelow(const QString& base, const QString& own)
{
    const QString root = QDir::cleanPath(base);
    const QString target = QDir::cleanPath(own);
    // `own` must lie strictly below `base`: with base "/h/.config" and own "/h/.config/o/app" the
    // levels are "o" and then "app".
    if (root.isEmpty() || !target.startsWith(root + QLatin1Char('/')) || !makeMissing(root))
        return false;
    QString path = root;
    const QStringList names = target.mid(root.size() + 1).split(QLatin1Char('/'));
    for (const QString& name : names) {
        path += QLatin1Char('/') + name;
        if (!PrivateFolder::ensure(path))
            return false;
    }
    return true;
}

} // namespace

namespace PrivateFolder {

bool ensure(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty())
        return false;
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    if (::lstat(native.constData(), &st) != 0)
        return false;
    // lstat does not follow links, so a link to a folder fails S_ISDIR here.
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

QString base()
{
    // With a temporary folder "/tmp" and uid 1000 this gives "/tmp/tzn-1000".
    const QString path = QDir::tempPath() + QStringLiteral("/tzn-") + QString::number(::geteuid());
    return ensure(path) ? path : QString();
}

QString sub(const QString& relative)
{
    QString path = base();
    if (path.isEmpty())
        return QString();
    const QStringList names = relative.split(QLatin1Char('/'));
    for (const QString& name : names) {
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
            || name.contains(QChar(0)))
            return QString();
        path += QLatin1Char('/') + name;
        if (!ensure(path))
            return QString();
    }
    return path;
}

bool ensureSettingsFolder()
{
    return ensureBelow(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                       QFileInfo(QSettings().fileName()).absolutePath());
}

bool ensureAppFolders()
{
    // Each folder is attempted even after an earlier failure; the trailing `&& ok` keeps any
    // earlier false.
    bool ok = ensureSettingsFolder();
    ok = ensureBelow(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                     QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        && ok;
    ok = ensureBelow(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation),
                     QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        && ok;
    return ok;
}

} // namespace PrivateFolder
