/*
 * Reads and edits freedesktop MIME application lists as raw byte lines, so lines that are not
 * changed are rewritten exactly as read. Dirs::fromEnvironment gathers the XDG folders and desktop
 * names, and files orders every candidate list path by precedence. defaultFor walks those paths
 * with valueIn and accepts the first id that desktopFile finds installed. userFilesToWrite picks
 * the user's lists for a change, and setValueIn edits one entry in place and saves through
 * QSaveFile. firstOf and withFirst read and reorder a semicolon-separated value.
 */
#include "desktop/mimeapps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QByteArray kSection("[Default Applications]");

// Lines are handled as bytes so that every line this code does not change
// is written back exactly as it was read.
using Lines = QList<QByteArray>;

// Expects an already trimmed line; any bracketed line, such as "[Added Associations]", counts as a
// header and ends the default group.
bool isHeader(const QByteArray& trimmed)
{
    return trimmed.startsWith('[') && trimmed.endsWith(']');
}

// The key of an entry line; null when the line holds no "=".
QString keyOf(const QByteArray& line)
{
    // Only the first "=" splits, so a value holding "=" stays whole; the null key of a line
    // without "=" never equals a non-empty MIME type.
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return QString();
    return QString::fromUtf8(line.left(eq)).trimmed();
}

// The file's lines (line feeds removed, a final empty line dropped). False
// when the file exists but cannot be read; a missing file has no lines.
bool readLines(const QString& path, Lines* lines)
{
    lines->clear();
    QFile file(path);
    // A missing file counts as success with no lines, so setValueIn can create it; an existing
    // unreadable one gives false.
    if (!file.open(QIODevice::ReadOnly))
        return !file.exists();
    *lines = file.readAll().split('\n');
    // The final line feed leaves an empty last element, dropped here; setValueIn adds the line
    // feed back when writing.
    if (!lines->isEmpty() && lines->constLast().isEmpty())
        lines->removeLast();
    return true;
}

QStringList splitPaths(const QByteArray& value, const QStringList& fallback)
{
    QStringList out;
    // Empty and relative entries are dropped; if none remain, as with ":rel", the fallback list is
    // used.
    const QStringList parts = QString::fromLocal8Bit(value).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& part : parts)
        if (QDir::isAbsolutePath(part))
            out << QDir::cleanPath(part);
    return out.isEmpty() ? fallback : out;
}

QString homeOr(const char* variable, const QString& fallback)
{
    const QString value = qEnvironmentVariable(variable);
    // A relative value is treated like an unset one.
    if (value.isEmpty() || !QDir::isAbsolutePath(value))
        return fallback;
    return QDir::cleanPath(value);
}

} // namespace

namespace MimeApps {

Dirs Dirs::fromEnvironment()
{
    Dirs dirs;
    const QString home = QDir::homePath();
    dirs.configHome = homeOr("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    dirs.dataHome = homeOr("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    dirs.configDirs = splitPaths(qgetenv("XDG_CONFIG_DIRS"), {QStringLiteral("/etc/xdg")});
    dirs.dataDirs = splitPaths(qgetenv("XDG_DATA_DIRS"), {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
    // Names are lowered because they become the prefix of the desktop-specific file names.
    const QStringList names = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& name : names)
        dirs.desktops << name.toLower();
    return dirs;
}

QStringList files(const Dirs& dirs)
{
    // Example with desktops {kde} and config dirs {/etc/xdg}: the first paths are
    // ~/.config/kde-mimeapps.list, ~/.config/mimeapps.list, /etc/xdg/kde-mimeapps.list,
    // /etc/xdg/mimeapps.list, then the applications folders of data home and the data dirs.
    QStringList bases{dirs.configHome};
    bases << dirs.configDirs;
    bases << dirs.dataHome + QStringLiteral("/applications");
    for (const QString& d : dirs.dataDirs)
        bases << d + QStringLiteral("/applications");
    QStringList out;
    for (const QString& base : std::as_const(bases)) {
        for (const QString& desktop : dirs.desktops)
            out << base + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list");
        out << base + QStringLiteral("/mimeapps.list");
    }
    return out;
}

QString desktopFile(const Dirs& dirs, const QString& id)
{
    // A slash is refused, so an id cannot reach outside the applications folders.
    if (id.isEmpty() || id.contains(QLatin1Char('/')))
        return QString();
    QStringList candidates{id};
    if (!id.startsWith(QLatin1Char('-'))) {
        // Each dash is tried as a folder separator on its own, never several at once:
        // "kde-org.x.desktop" also tries "kde/org.x.desktop"; an id starting with a dash is only
        // tried as written.
        for (qsizetype i = id.indexOf(QLatin1Char('-')); i >= 0; i = id.indexOf(QLatin1Char('-'), i + 1)) {
            QString c = id;
            c[i] = QLatin1Char('/');
            candidates << c;
        }
    }
    QStringList folders{dirs.dataHome};
    folders << dirs.dataDirs;
    // Folders outrank candidates: the first folder holding any form of the id wins.
    for (const QString& folder : std::as_const(folders)) {
        for (const QString& c : std::as_const(candidates)) {
            const QString path = folder + QStringLiteral("/applications/") + c;
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return QString();
}

QString valueIn(const QString& path, const QString& mimeType)
{
    Lines lines;
    readLines(path, &lines);
    bool inGroup = false;
    for (const QByteArray& line : std::as_const(lines)) {
        const QByteArray t = line.trimmed();
        if (isHeader(t)) {
            // Any other header closes the group, and a later "[Default Applications]" header opens
            // it again.
            inGroup = t == kSection;
            continue;
        }
        if (inGroup && keyOf(line) == mimeType)
            return QString::fromUtf8(line.mid(line.indexOf('=') + 1)).trimmed();
    }
    return QString();
}

QString defaultFor(const Dirs& dirs, const QString& mimeType)
{
    const QStringList paths = files(dirs);
    for (const QString& path : paths) {
        // A value may list several ids, such as "a.desktop;b.desktop;"; an uninstalled id is
        // skipped and the search goes on through the same list, then the later lists.
        const QStringList ids = valueIn(path, mimeType).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString& raw : ids) {
            const QString id = raw.trimmed();
            if (!desktopFile(dirs, id).isEmpty())
                return id;
        }
    }
    return QString();
}

QStringList userFilesToWrite(const Dirs& dirs, const QString& mimeType)
{
    QStringList out;
    // A desktop-specific list is included only when it already holds an entry for the type;
    // mimeapps.list always comes last.
    for (const QString& desktop : dirs.desktops) {
        const QString path = dirs.configHome + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list");
        if (!valueIn(path, mimeType).isEmpty())
            out << path;
    }
    out << dirs.configHome + QStringLiteral("/mimeapps.list");
    return out;
}

bool setValueIn(const QString& path, const QString& mimeType, const QString& value)
{
    Lines lines;
    // A list that exists but cannot be read is never replaced by a new one
    // holding only this entry.
    if (!readLines(path, &lines))
        return false;
    // Removing an entry from a missing or empty file writes nothing.
    if (lines.isEmpty() && value.isEmpty())
        return true;

    qsizetype header = -1;
    qsizetype entry = -1;
    qsizetype groupEnd = lines.size();
    // The scan stops at the first header after the default group, so groupEnd marks where that
    // group ends, and only the group's first matching key is taken.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray t = lines.at(i).trimmed();
        if (isHeader(t)) {
            if (header >= 0) {
                groupEnd = i;
                break;
            }
            if (t == kSection)
                header = i;
            continue;
        }
        if (header >= 0 && entry < 0 && keyOf(lines.at(i)) == mimeType)
            entry = i;
    }

    const QByteArray newLine = (mimeType + QLatin1Char('=') + value).toUtf8();
    if (entry >= 0) {
        if (value.isEmpty())
            lines.removeAt(entry);
        else
            lines[entry] = newLine;
    } else if (value.isEmpty()) {
        return true;
    } else if (header >= 0) {
        qsizetype at = groupEnd;
        // The new entry goes right after the group's last non-blank line, so the blank lines
        // separating it from the next header stay below it.
        while (at - 1 > header && lines.at(at - 1).trimmed().isEmpty())
            --at;
        lines.insert(at, newLine);
    } else {
        // A new group is preceded by one blank line unless the file already ends with one.
        if (!lines.isEmpty() && !lines.constLast().trimmed().isEmpty())
            lines << QByteArray();
        lines << kSection << newLine;
    }

    // The folder is made first, so a missing ~/.config can hold a new list.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Joining with line feeds and adding the final one restores the layout readLines took apart.
    QByteArray data = lines.join('\n');
    data += '\n';
    // On a short write the save is cancelled, so the original file is never replaced.
    if (file.write(data) != data.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString firstOf(const QString& value)
{
    // Example: " a.desktop ; b.desktop" gives "a.desktop"; an empty value gives empty.
    return value.section(QLatin1Char(';'), 0, 0).trimmed();
}

QString withFirst(const QString& id, const QString& value)
{
    // Example: withFirst("b.desktop", "a.desktop;b.desktop;") gives "b.desktop;a.desktop;"; blank
    // items and repeats of id are dropped.
    QString out = id + QLatin1Char(';');
    const QStringList items = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& item : items) {
        const QString t = item.trimmed();
        if (t.isEmpty() || t == id)
            continue;
        out += t + QLatin1Char(';');
    }
    return out;
}

} // namespace MimeApps
