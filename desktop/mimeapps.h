// The freedesktop MIME applications lists ("mimeapps.list" and the
// desktop-specific "<desktop>-mimeapps.list"): where they are, which
// application a list names as the default of a MIME type, and changing one
// entry of a list while every other line stays as it was. Only the group
// "[Default Applications]" is read and written.
//
// Free functions without state: every call reads the lists afresh, on the
// caller's thread. A file is rewritten by an atomic save (a new file beside
// it, renamed into place), so a failure leaves the old one whole. Nothing is
// shown; "nothing found" is an empty result.
#pragma once

#include <QString>
#include <QStringList>

namespace MimeApps {

// The XDG folders and desktop names of the environment.
struct Dirs {
    QString configHome;
    QStringList configDirs; // highest precedence first
    QString dataHome;
    QStringList dataDirs;   // highest precedence first
    QStringList desktops;   // XDG_CURRENT_DESKTOP, lower case, in order

    static Dirs fromEnvironment();
};

// Every list path, highest precedence first, existing or not.
QStringList files(const Dirs& dirs);
// The desktop entry file a desktop id names ("a-b.desktop" may be
// "a/b.desktop"), or empty.
QString desktopFile(const Dirs& dirs, const QString& id);
// The trimmed value of the type's entry in the file's first
// "[Default Applications]" group that has one, or empty.
QString valueIn(const QString& path, const QString& mimeType);
// The desktop id of the type's default application: the first installed
// id named by the lists in order of precedence, or empty.
QString defaultFor(const Dirs& dirs, const QString& mimeType);
// The user's lists a change of the type's default must be written to: the
// desktop-specific ones that name the type, then "mimeapps.list".
QStringList userFilesToWrite(const Dirs& dirs, const QString& mimeType);
// Sets the type's entry of the first "[Default Applications]" group to
// `value` (an empty value removes it), keeping every other line in place.
// False when the file could not be written; it then stays as it was.
bool setValueIn(const QString& path, const QString& mimeType, const QString& value);
// The first id of a list value, trimmed.
QString firstOf(const QString& value);
// `id` first, then the other ids of `value`, each followed by ";".
QString withFirst(const QString& id, const QString& value);

} // namespace MimeApps
