// Installed desktop applications: the desktop entry files (".desktop",
// Type=Application) of the XDG application folders and the flatpak export
// folders, which of them open a MIME type, the desktop's default for a type
// (through xdg-mime), and starting an application on files.
//
// Values are decoded as the desktop entry format says: string escapes
// ("\s", "\n", "\t", "\r", "\\") first, then, for Exec, the quoting of
// arguments (double quotes, inside which \" \` \$ \\ stand for the
// character). Programs are always started from argument lists, never
// through a shell.
//
// Threads: the scan is cached for the life of the process and guarded by a
// lock, so any thread may call the listing functions. `defaultFor` and
// `setDefault` wait for xdg-mime (up to seconds): never call them on the GUI
// thread; the *Async forms run them on a worker and answer on the context's
// thread. `launch` starts detached processes and returns at once. Nothing
// here shows anything to the user; failures come back as empty results or
// false.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// One installed application, read from its desktop entry file.
struct DesktopApp {
    QString id;          // file name within its folder, ".desktop" included
    QString filePath;    // full path of the desktop entry file
    QString name;        // display name in the current language
    QString exec;        // Exec value with string escapes decoded, field codes kept
    QString icon;        // theme icon name or absolute image path; may be empty
    QStringList mimeTypes;  // canonical MIME names, no repeats, file order
    QStringList categories; // as written, empty items dropped
    bool noDisplay = false;
    bool terminal = false;  // must run inside a terminal emulator
    QString workingDir;     // Path value; may be empty
};

namespace DesktopApps {

// Every scanned application without NoDisplay, by name.
QList<DesktopApp> all();
// Applications that declare `mimeType` (with `withAncestors`, or one of its
// ancestor types), by name. Entries with the same name and the same Exec
// are merged into one; same-named entries of different programs are all
// listed.
QList<DesktopApp> forMime(const QString& mimeType, bool withAncestors);
// Whether any application declares `mimeType` itself.
bool anyFor(const QString& mimeType);

// The desktop's default application of `mimeType` as xdg-mime prints it
// (a desktop id), or empty. Blocks up to 4 s.
QString defaultFor(const QString& mimeType);
// Makes `app` the desktop's default for `mimeType` through xdg-mime; true
// when it reported success. Blocks up to 5 s.
bool setDefault(const DesktopApp& app, const QString& mimeType);
// The same on a worker thread; `done` runs on `context`'s thread, and not
// at all once `context` is gone.
void defaultForAsync(const QString& mimeType, QObject* context, std::function<void(const QString&)> done);
void setDefaultAsync(const DesktopApp& app, const QString& mimeType, QObject* context,
                     std::function<void(bool)> done);

// The command lines (program first, one word per element) that run `app`
// on `paths`, by the field codes of its Exec value; empty when Exec yields
// no words or its quoting is broken.
QList<QStringList> commandsFor(const DesktopApp& app, const QStringList& paths);
// Starts `app` on `paths`, detached, inside a terminal emulator when it
// asks for one, in its own working folder or else in `folder`. True when
// there was a command and every command started.
bool launch(const DesktopApp& app, const QStringList& paths, const QString& folder);

// The folders scanned for applications, in order of precedence.
QStringList applicationDirs();
// Whether the desktop entry file `path` lies directly in one of the
// application folders (links resolved on both sides).
bool inApplicationDir(const QString& path);
// The command of a launcher file: the Exec value of its "[Desktop Entry]"
// group, decoded, with the field codes %f %F %u %U %i %c %k (any letter
// case) removed and "%%" turned into "%". Empty when there is none.
QStringList launcherCommand(const QString& path);

// The display name a desktop entry file gives in the current language
// (Name[ll_CC], then Name[ll], then Name), or empty.
QString displayName(const QString& path);

// The words that make a terminal emulator run the rest of a command line:
// the first installed of konsole, gnome-terminal, xfce4-terminal,
// mate-terminal, terminator, tilix, alacritty, kitty, foot,
// x-terminal-emulator and xterm, with its option. Empty when none is.
QStringList terminalPrefix();
// The terminal to open on its own: Debian's x-terminal-emulator when it
// exists, else the first of the list above; the same form as
// terminalPrefix (absolute path, then the option that runs a command).
QStringList preferredTerminal();

} // namespace DesktopApps
