/*
 * Joins a panel id and its remote paths into one UTF-8 block of "\n"-separated lines, and splits
 * such a block back, dropping empty lines.
 */
#include "fs/sshpaths.h"

namespace SshPaths {

QByteArray encode(const QString& panelId, const QStringList& paths)
{
    return (QStringList{panelId} + paths).join(QLatin1Char('\n')).toUtf8();
}

bool decode(const QByteArray& data, QString* panelId, QStringList* paths)
{
    QStringList lines = QString::fromUtf8(data).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() < 2)
        return false;
    const QString id = lines.takeFirst();
    if (panelId)
        *panelId = id;
    if (paths)
        *paths = lines;
    return true;
}

} // namespace SshPaths
