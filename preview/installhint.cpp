/*
 * Maps an os-release file to a package-manager command prefix. familyText gathers the ID and
 * ID_LIKE values and prefixFor picks the prefix by substring. command() caches the result for
 * /etc/os-release, while commandFor() works it out anew on every call.
 */
#include "preview/installhint.h"

#include <QFile>

#include <mutex>

namespace {

constexpr qint64 kMaxOsReleaseBytes = 64 * 1024;

// The values of the ID= and ID_LIKE= lines, quotes kept, joined by spaces.
QString familyText(const QString& osReleasePath)
{
    QFile file(osReleasePath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text;
    const QList<QByteArray> lines = file.read(kMaxOsReleaseBytes).split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("ID=") || line.startsWith("ID_LIKE=")) {
            // Values keep their quotes and end with a space: ID=fedora plus ID_LIKE="rhel" gives
            // `fedora "rhel" `, which the substring checks accept.
            text += QString::fromUtf8(line.mid(line.indexOf('=') + 1));
            text += QLatin1Char(' ');
        }
    }
    return text;
}

QString prefixFor(const QString& family)
{
    // The checks run in order, so the first family found wins; anything unmatched, empty text
    // included, falls to apt.
    if (family.contains(QLatin1String("suse")))
        return QStringLiteral("sudo zypper install ");
    if (family.contains(QLatin1String("fedora")) || family.contains(QLatin1String("rhel")))
        return QStringLiteral("sudo dnf install ");
    if (family.contains(QLatin1String("arch")))
        return QStringLiteral("sudo pacman -S ");
    return QStringLiteral("sudo apt install ");
}

} // namespace

namespace InstallHint {

QString command(const QString& package)
{
    static std::once_flag once;
    static QString prefix;
    std::call_once(once, [] { prefix = prefixFor(familyText(QStringLiteral("/etc/os-release"))); });
    return prefix + package;
}

QString commandFor(const QString& package, const QString& osReleasePath)
{
    return prefixFor(familyText(osReleasePath)) + package;
}

} // namespace InstallHint
