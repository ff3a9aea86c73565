/*
 * Turns command-line arguments and typed text into absolute folder paths, and recognises the
 * special arguments. pathFor normalises one argument (quotes, bare drive letters, "file:" URLs,
 * "~") into a cleaned absolute path without looking at the disk. folderFor then checks the disk
 * and maps an existing file to its parent folder. pathArguments reduces a command line to its path
 * candidates, and foldersFrom and missingFrom split those into existing folders and paths where
 * nothing exists. The trash and remote checks trim the text and ignore letter case.
 */
#include "base/startuppaths.h"

#include "desktop/elevatedrunner.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

const QLatin1String kSearch("--buscar");

QString unquoted(const QString& text)
{
    // One matching pair of double or single quotes is removed, and the text must be at least two
    // characters long. For example, "\"a b\"" becomes "a b", while "\"a'" and a lone quote stay
    // unchanged.
    if (text.size() >= 2
        && ((text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
            || (text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\'')))))
        return text.mid(1, text.size() - 2);
    return text;
}

bool startsWithCi(const QString& text, QLatin1String prefix)
{
    // Only the comparison uses the trimmed copy, so " trash:" also counts.
    return text.trimmed().startsWith(prefix, Qt::CaseInsensitive);
}

} // namespace

namespace StartupPaths {

QStringList options()
{
    return {kSearch, QLatin1String(kRestoreDefaultsOption), QLatin1String(ElevatedRunner::kAskpassOption),
            QStringLiteral("trash:")};
}

namespace {

// The cleaned absolute path that one argument names, whether anything is
// there or not; empty when it names no local path.
QString pathFor(QString text, const QString& baseFolder)
{
    text = text.trimmed();
    if (text.isEmpty())
        return QString();
    // A quoted Windows argument ending in a backslash arrives with a stray
    // closing quote. A double-quoted name after "~/" is no such case: its
    // closing quote belongs to it and is removed with the opening one below.
    if (text.endsWith(QLatin1Char('"')) && !text.startsWith(QLatin1Char('"'))
        && !text.startsWith(QLatin1String("~/\"")))
        text.chop(1);
    // A bare drive letter such as "C:" becomes "C:/", so it names that drive's root.
    if (text.size() == 2 && text.at(0).isLetter() && text.at(1) == QLatin1Char(':'))
        text += QLatin1Char('/');
    text = unquoted(text);
    if (text.startsWith(QLatin1String("~/")))
        text = QLatin1String("~/") + unquoted(text.mid(2));
    if (text.startsWith(QLatin1String("file:"))) {
        const QUrl url(text, QUrl::TolerantMode);
        // A URL that does not name a local file gives an empty result.
        if (!url.isLocalFile())
            return QString();
        text = url.toLocalFile();
    }
    // Only "~" and "~/…" are expanded; "~user" matches neither and is taken as a relative name.
    if (text == QLatin1String("~"))
        text = QDir::homePath();
    else if (text.startsWith(QLatin1String("~/")))
        text = QDir::homePath() + text.mid(1);
    const QString base = baseFolder.isEmpty() ? QDir::currentPath() : baseFolder;
    // Relative paths are resolved against baseFolder, or the current folder when it is empty, and
    // cleanPath then folds "." and "..". For example, base "/home/a" with "../b/" gives "/home/b".
    return QDir::cleanPath(QDir(base).absoluteFilePath(text));
}

// The arguments that name local paths (program name first): options, the
// folder after "--buscar", "trash:" and remote addresses left out.
QStringList pathArguments(const QStringList& arguments)
{
    QStringList out;
    // Index 0 is the program name and is skipped.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == kSearch) {
            if (i + 1 >= arguments.size())
                break;
            // "--buscar" takes the next argument as its folder unless that argument starts with
            // '-'. For example, "app --buscar x y" yields only "y".
            if (!arguments.at(i + 1).startsWith(QLatin1Char('-')))
                ++i;
            continue;
        }
        if (arg.isEmpty() || arg.startsWith(QLatin1Char('-')) || StartupPaths::isTrash(arg)
            || StartupPaths::isRemoteUrl(arg))
            continue;
        out << arg;
    }
    return out;
}

} // namespace

QString folderFor(QString text, const QString& baseFolder)
{
    const QString path = pathFor(text, baseFolder);
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    // An existing folder is returned as is, an existing file gives its parent folder, and anything
    // else gives an empty result.
    if (info.isDir())
        return path;
    if (info.exists())
        return QDir::cleanPath(info.absolutePath());
    return QString();
}

QStringList foldersFrom(const QStringList& arguments, const QString& baseFolder)
{
    QStringList folders;
    for (const QString& arg : pathArguments(arguments)) {
        const QString folder = folderFor(arg, baseFolder);
        if (!folder.isEmpty())
            folders << folder;
    }
    return folders;
}

QStringList missingFrom(const QStringList& arguments, const QString& baseFolder)
{
    QStringList missing;
    for (const QString& arg : pathArguments(arguments)) {
        const QString path = pathFor(arg, baseFolder);
        // The cleaned absolute path is reported, not the argument as typed.
        if (!path.isEmpty() && folderFor(arg, baseFolder).isEmpty())
            missing << path;
    }
    return missing;
}

bool asksForSearch(const QStringList& arguments, const QString& baseFolder, QString* folder)
{
    const int at = arguments.indexOf(kSearch);
    // A result below 1 covers both a missing option (-1) and index 0, which is the program name.
    if (at < 1)
        return false;
    if (folder) {
        // The folder is cleared first, so the caller sees empty when no folder follows the option
        // or when nothing exists there.
        folder->clear();
        if (at + 1 < arguments.size() && !arguments.at(at + 1).startsWith(QLatin1Char('-')))
            *folder = folderFor(arguments.at(at + 1), baseFolder);
    }
    return true;
}

bool asksForTrash(const QStringList& arguments)
{
    for (int i = 1; i < arguments.size(); ++i)
        if (isTrash(arguments.at(i)))
            return true;
    return false;
}

bool isTrash(const QString& text)
{
    return startsWithCi(text, QLatin1String("trash:"));
}

bool isRemoteUrl(const QString& text)
{
    return startsWithCi(text, QLatin1String("ftp://")) || startsWithCi(text, QLatin1String("sftp://"))
        || startsWithCi(text, QLatin1String("ssh://"));
}

QStringList remoteUrls(const QStringList& arguments)
{
    QStringList urls;
    for (int i = 1; i < arguments.size(); ++i)
        if (isRemoteUrl(arguments.at(i)))
            urls << arguments.at(i).trimmed();
    return urls;
}

} // namespace StartupPaths
