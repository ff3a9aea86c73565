// InstallHint: the command line that installs a package on this system, for
// messages that tell the user which program is missing. The distribution
// family comes from the ID= and ID_LIKE= lines of an os-release file: SUSE
// (zypper), Fedora and RHEL (dnf), Arch (pacman), anything else apt.
//
// Threads: command() reads "/etc/os-release" once per process under a
// once-only guard and may be called from any thread; commandFor() reads the
// file it is given on every call.
//
// Failures: a missing or unreadable file counts as the apt family.
#pragma once

#include <QString>

namespace InstallHint {

// "sudo apt install <package>" or the family's own form, for this system.
QString command(const QString& package);
// The same for the system that `osReleasePath` describes.
QString commandFor(const QString& package, const QString& osReleasePath);

} // namespace InstallHint
