// Running commands with administrator rights, and the program's own
// password-prompt mode used by sudo's askpass.
#pragma once

#include <QStringList>

namespace ElevatedRunner {
// True when the second argument is exactly "--askpass".
bool isAskpassRequest(const QStringList& arguments);
} // namespace ElevatedRunner

namespace Askpass {
// Shows the administrator password dialog; 0 confirmed (the password went
// to standard output), 1 cancelled.
int showDialog(const QStringList& arguments);
} // namespace Askpass
