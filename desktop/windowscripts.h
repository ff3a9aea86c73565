// Window-manager script exemptions: on a KDE Plasma desktop, KWin scripts
// that restore windows' places and sizes may offer a list of windows to
// leave alone. This fills the program's window classes into such lists of
// the enabled scripts, once per list, in the user's kwinrc (after a backup
// copy), and asks KWin to read its configuration again.
//
// Threads: pending() and apply() are plain functions for any thread;
// exemptInBackground() returns at once and does its work on a thread of the
// global pool. Failures come back as values (apply) or leave everything as
// it was (the background run, which has no one to tell).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace WindowScripts {

// One list to complete: the script's id, the entry's name and the whole
// new value, already in the configuration file's escaped form.
struct Exclusion {
    QString script;
    QString key;
    QString value;
};

// The program's window classes: its reverse-domain identifier and its name.
QStringList tznClasses();

// The changes the kwinrc at `configPath` needs for the scripts installed in
// `scriptFolders` (earlier folders win), leaving out every list whose key
// "<script id>/<entry name>" is in `handled`. Writes nothing.
QList<Exclusion> pending(const QString& configPath, const QStringList& scriptFolders, const QStringList& handled);

// Writes `exclusions` into the file at `configPath` through a complete
// replacement; first copies the file to `backupPath` when that is given and
// nothing is there yet. False with the reason in `error` when given.
bool apply(const QString& configPath, const QList<Exclusion>& exclusions, const QString& backupPath,
           QString* error);

// The start-up hook. Only on a KDE desktop (XDG_CURRENT_DESKTOP): completes
// the lists of "$XDG_CONFIG_HOME/kwinrc" for the scripts in the
// "kwin/scripts" folders of the data folders, records the completed lists
// in the setting "windowScripts/handled", keeps the first backup as
// "respaldos/kwinrc" in the program's data folder and asks KWin to
// reconfigure (dbus-send) when something changed.
void exemptInBackground();

} // namespace WindowScripts
