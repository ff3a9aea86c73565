// Making the program the default handler of five roles (folders and drives,
// a folder-search verb, ftp, sftp and ssh addresses) and giving each role
// back exactly as it was found.
//
// Every value a role changes and every key it creates is recorded in an
// undo journal (RegistryApi, the registry store) before it is written, so a
// take cut short can still be given back; giving back restores only what
// still holds what the program put, never someone's later change. On this
// desktop the folder role also makes the program's own desktop entry the
// default for inode/directory, and the protocol roles the default for
// x-scheme-handler/ftp, sftp and ssh, in the user's MIME applications list;
// those changes are journaled and given back the same way. The folder-search
// verb lives in the store alone.
//
// Synchronous, on the calling thread (the GUI thread, or the main thread of
// the window-less restore run); nothing is shown: failures come back as
// results and messages translated in the context "DefaultHandlers".
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace DefaultHandlers {

enum Role { FileManager = 0, SearchVerb = 1, Ftp = 2, Sftp = 3, Ssh = 4 };

// All roles, in the order 0 to 4.
QList<Role> roles();
// "gestor", "buscador", "ftp", "sftp" or "ssh"; empty for any other value.
QString key(Role role);

// Makes the program the role's handler. 0 done; 1 failed (message set when
// given; what was written has been given back); 2 written, but a user
// choice of another program stays in force for that address type.
int take(Role role, QString* message = nullptr);
// Gives the role back from its journal; false with a message (when given)
// unless everything was given back or had been changed by someone else.
bool restore(Role role, QString* message = nullptr);
// Whether the role's entries (and, for a role with a desktop form, the
// desktop's default) still name this program.
bool isOurs(Role role);
// The name of the role's current handler: the program's when it is ours,
// else the desktop default's name where the role has a desktop form; may be
// empty.
QString currentName(Role role);

// The installer's one-time request to take every role, and forgetting it.
bool installerAsked();
void forgetInstallerRequest();
// Hands the address of the default-applications settings page to the URL
// hook (set by the program to the desktop services).
void openSystemSettings();
void setUrlHook(std::function<void(const QUrl&)> hook);

// Gives back every role in every user profile of the machine; the number
// of profiles given back completely. `failures`, when given, receives one
// line per role that stayed in a profile whose hives could be opened.
int restoreAllProfiles(QStringList* failures = nullptr);

// The desktop id of the program's own desktop entry.
QString desktopId();

} // namespace DefaultHandlers
