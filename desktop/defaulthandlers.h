// Making the program the default handler for folders, folder search and
// ftp, sftp and ssh addresses, with an undo journal to give the roles back.
//
// Declared with the least behaviour until the default-program work lands:
// no role is ours, taking a role fails with the store's message and giving
// one back reports that not everything could be given back. Callers (the
// program entry, the preferences, the default-program offer) already use
// the final signatures. GUI thread; the registry work is synchronous.
#pragma once

#include <QList>
#include <QString>

namespace DefaultHandlers {

enum Role { FileManager = 0, Search = 1, Ftp = 2, Sftp = 3, Ssh = 4 };

// Gives back every role in every user profile; the number of profiles
// fully restored.
int restoreAllProfiles();

// All roles, in the order 0 to 4.
QList<Role> roles();
// "gestor", "buscador", "ftp", "sftp" or "ssh"; empty for any other value.
QString key(Role role);
// Whether the user's entries for the role still point to this program.
bool isOurs(Role role);
// The name to show for the role's current handler; may be empty.
QString currentName(Role role);
// Makes the program the role's handler. 0 done; 1 failed (message set when
// given, partial changes rolled back); 2 written, but the desktop keeps the
// user's own choice for that address type.
int take(Role role, QString* message = nullptr);
// Gives the role back from the undo journal; false with a message (when
// given) unless everything was given back.
bool restore(Role role, QString* message = nullptr);
// Opens the desktop's own default-applications settings.
void openSystemSettings();
// Whether the installer asked to take every role at first start, and
// forgetting that request.
bool installerAsked();
void forgetInstallerRequest();

} // namespace DefaultHandlers
