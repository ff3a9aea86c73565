// Turns command-line arguments and typed text into folders, a search
// request, remote addresses or a trash request.
#pragma once

#include <QString>
#include <QStringList>

namespace StartupPaths {

// Gives every default-program role back and exits, with no window.
inline constexpr char kRestoreDefaultsOption[] = "--restaurar-predeterminados";

// Every option and special argument the command line understands, as
// typed: "--buscar", kRestoreDefaultsOption, the password prompt's
// "--askpass" and "trash:". Folders and ftp, sftp and ssh addresses come
// besides these.
QStringList options();

// The folder named by one argument ("~", "~/x", "file:" URLs, quotes,
// relative paths against `baseFolder` or the current folder; a file stands
// for its folder), cleaned and absolute; empty when nothing exists there.
QString folderFor(QString text, const QString& baseFolder = QString());
// The folders named on a command line (program name first), in order.
QStringList foldersFrom(const QStringList& arguments, const QString& baseFolder = QString());
// The paths named on a command line where nothing exists, cleaned and
// absolute, in order ("trash:", remote addresses and options left out).
QStringList missingFrom(const QStringList& arguments, const QString& baseFolder = QString());
// Whether "--buscar" was given; `folder` (may be null) gets its folder.
bool asksForSearch(const QStringList& arguments, const QString& baseFolder, QString* folder);
bool asksForTrash(const QStringList& arguments);
// "trash:" in any letter case, after trimming.
bool isTrash(const QString& text);
// "ftp://", "sftp://" or "ssh://" in any letter case, after trimming.
bool isRemoteUrl(const QString& text);
QStringList remoteUrls(const QStringList& arguments);

} // namespace StartupPaths
