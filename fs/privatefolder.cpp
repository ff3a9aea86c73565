#include "fs/privatefolder.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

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
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

QString base()
{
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

} // namespace PrivateFolder
