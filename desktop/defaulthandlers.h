// Making the program the default handler for folders, folder search and
// ftp, sftp and ssh addresses, with an undo journal to give the roles back.
#pragma once

#include <QList>
#include <QString>

namespace DefaultHandlers {

enum Role { FileManager = 0, Search = 1, Ftp = 2, Sftp = 3, Ssh = 4 };

// Gives back every role in every user profile; the number of profiles
// fully restored.
int restoreAllProfiles();

} // namespace DefaultHandlers
