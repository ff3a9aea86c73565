/*
 * Reads a .desktop file line by line, keeping only keys inside the "[Desktop Entry]" group, and
 * resolves a Type=Link entry's URL into a local path or an address. folderTarget uses that to
 * decide which folder a path leads to. Variable references in the target are replaced by their
 * environment values, and unset ones by empty text.
 */
#include "base/desktopentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <QUrl>

namespace {

const QLatin1String kGroup("[Desktop Entry]");
const QLatin1String kType("Type");
const QLatin1String kUrl("URL");
const QLatin1String kUrlExpanded("URL[$e]");

// "$NAME", "${NAME}" and the half-braced forms, each brace optional.
QString expandEnvironment(const QString& text)
{
    // For example, "$HOME/x" and "${HOME}/x" both become the value of HOME followed by "/x", and
    // an unset variable expands to nothing.
    static const QRegularExpression kVariable(QStringLiteral("\\$\\{?([A-Za-z_][A-Za-z0-9_]*)\\}?"));
    QString out;
    qsizetype from = 0;
    auto it = kVariable.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        out += qEnvironmentVariable(m.captured(1).toLocal8Bit().constData());
        from = m.capturedEnd();
    }
    out += text.mid(from);
    return out;
}

} // namespace

namespace DesktopEntry {

QString linkTarget(const QString& path)
{
    if (!path.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive))
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();

    QString type;
    QString target;
    bool inGroup = false;
    QTextStream in(&file);
    QString line;
    while (in.readLineInto(&line)) {
        line = line.trimmed();
        // Any group header switches state, so keys under a later group are ignored until the main
        // group starts again.
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == kGroup;
            continue;
        }
        if (!inGroup || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A line with no '=' (-1) or with an empty key (0) is skipped.
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == kType) {
            type = value;
        } else if (key == kUrl) {
            // URL only fills an empty target, so URL[$e] wins whichever of the two comes first.
            if (target.isEmpty())
                target = value;
        } else if (key == kUrlExpanded) {
            target = value;
        }
    }

    if (type.compare(QLatin1String("Link"), Qt::CaseInsensitive) != 0 || target.isEmpty())
        return QString();
    if (target.startsWith(QLatin1Char('~')))
        target = QDir::homePath() + target.mid(1);
    target = expandEnvironment(target);
    if (target.startsWith(QLatin1String("file:")))
        return QUrl(target, QUrl::TolerantMode).toLocalFile();
    return target;
}

QString folderTarget(const QString& path)
{
    if (path.isEmpty())
        return QString();
    if (QFileInfo(path).isDir())
        return path;
    const QString target = linkTarget(path);
    // Only absolute targets count, so web addresses and relative paths give empty.
    if (target.startsWith(QLatin1Char('/')) && QFileInfo(target).isDir())
        return target;
    return QString();
}

} // namespace DesktopEntry
