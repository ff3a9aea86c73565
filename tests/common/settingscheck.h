// Checks that the settings file keeps no typed secret and is the owner's
// alone. The file is searched twice: as raw bytes (UTF-8 and the INI
// format's escapes both) and value by value through QSettings, so that a
// secret cannot hide behind the format's escaping.
#pragma once

#include <QFile>
#include <QSettings>
#include <QStringList>

#include <sys/stat.h>

namespace SettingsCheck {

// An empty text when clean, else what is wrong.
inline QString problems(const QStringList& secrets)
{
    QSettings settings;
    settings.sync();
    const QString path = settings.fileName();
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("no settings file at %1").arg(path);
    if ((st.st_mode & 07777) != 0600)
        return QStringLiteral("settings file mode %1").arg(st.st_mode & 07777, 0, 8);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1").arg(path);
    const QByteArray raw = file.readAll();
    const QStringList keys = settings.allKeys();
    for (const QString& secret : secrets) {
        if (secret.isEmpty())
            continue;
        if (raw.contains(secret.toUtf8()))
            return QStringLiteral("the file holds \"%1\"").arg(secret);
        for (const QString& key : keys) {
            if (settings.value(key).toString().contains(secret))
                return QStringLiteral("%1 holds \"%2\"").arg(key, secret);
        }
    }
    return QString();
}

} // namespace SettingsCheck
