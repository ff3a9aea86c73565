/*
 * Keeps a folder of numbered symbolic links to recent paths. folder() gives the link folder inside
 * the private folder, and rebuild() first deletes the old links it recognizes by name and then
 * makes new ones in list order.
 */
#include "panel/recentlinks.h"

#include "fs/privatefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace RecentLinks {

bool isLinkName(const QString& name)
{
    // Two digits, an underscore, then at least one more character: "07_a" passes, while "07_" and
    // "7_ab" do not.
    return name.size() > 3 && name.at(0).isDigit() && name.at(1).isDigit() && name.at(2) == QLatin1Char('_');
}

QString folder()
{
    return PrivateFolder::sub(QStringLiteral("tzn_recents"));
}

QStringList rebuild(const QString& folder, const QStringList& paths)
{
    QStringList made;
    if (folder.isEmpty())
        return made;
    QDir dir(folder);
    // Only our own links go: never a file or folder, whatever its name.
    const QStringList old = dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : old) {
        if (!isLinkName(name))
            continue;
        const QByteArray native = QFile::encodeName(dir.filePath(name));
        struct stat st;
        // lstat does not follow the entry, so only a real link is removed, never its target, and a
        // file or folder with a matching name stays.
        if (::lstat(native.constData(), &st) == 0 && S_ISLNK(st.st_mode))
            ::unlink(native.constData());
    }
    int i = 0;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.exists() || info.fileName().isEmpty())
            continue;
        const QString name = QStringLiteral("%1_%2").arg(i, 2, 10, QLatin1Char('0')).arg(info.fileName());
        if (QFile::link(path, dir.filePath(name)))
            made << name;
        // The check comes after a link is tried, so at most kMaxLinks numbers (00 to 29) are used.
        if (i == kMaxLinks - 1)
            break;
        ++i;
    }
    return made;
}

} // namespace RecentLinks
