// Running one command with administrator rights, through pkexec or, without
// it, through sudo with a graphical password helper (normally the program's
// own password-prompt mode, reached through a small script that starts the
// running executable again with "--askpass").
//
// Threads: GUI thread only. Planning (the helper script included) is
// synchronous; the command runs as a separate process whose outcome comes
// back to the callback on a later turn of the event loop, at most once,
// and only while the context object lives (a null context: always). A
// context destroyed meanwhile silences the callback; the command goes on.
// The command's standard input is the null device and its standard output
// is discarded, so a command that reads its input ends instead of waiting.
// The command list goes to pkexec or sudo as an argument list, never
// through a shell.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace ElevatedRunner {

enum Result {
    Done = 0,                 // ran and exited with 0
    AuthenticationFailed = 1, // the administrator authentication was not completed
    Failed = 2,               // ran and ended with an error, or crashed
    NotStarted = 3,           // nothing ran (no command, no program, no way to elevate, no start)
};

// How one command is started; `ok` false: `error` says why (translated).
struct Plan {
    QString program;      // absolute path of what is started
    QStringList arguments;
    QString askpass;      // exported as SUDO_ASKPASS when not empty
    bool ok = false;
    QString error;
};

using Lookup = std::function<QString(const QString&)>;
using Callback = std::function<void(Result, const QString&)>;

// A text starting with "/" is returned when it names an executable regular
// file, else empty; any other name is searched on PATH.
QString defaultLookup(const QString& program);

// The graphical password helpers tried, in order, when the program's own
// one cannot be prepared and SUDO_ASKPASS names none.
QStringList askpassCandidates();

// Plans `command` (program first) with the default lookup and the
// program's own password helper, then runs it.
void run(QObject* context, const QStringList& command, Callback callback);

// An empty `lookup` is defaultLookup; an empty `askpassHelper` is
// ownAskpassHelper. With `alreadyRoot` the command is started directly.
Plan plan(const QStringList& command, const Lookup& lookup, bool alreadyRoot,
          const std::function<QString()>& askpassHelper);

void runPlan(QObject* context, const Plan& plan, Callback callback);

// The outcome of an exit of `program` (the path that was started: pkexec,
// sudo or the command itself). Only the elevating tool's own failures
// count as authentication: pkexec's 126 or 127 with its "Error executing
// command as another user" line, sudo's 1 with a "sudo:" line about the
// password or the password helper. A command's own codes are failures.
// `message` is cleared, then receives the text to show (empty for Done).
Result classify(const QString& program, int exitCode, const QByteArray& standardError, QString* message);

// The program's own password helper script in the runtime folder (written
// when needed), or empty with the reason in `error`.
QString ownAskpassHelper(QString* error);

// Writes "askpass.sh" for `executable` into `folder` and returns its path,
// or empty with the reason in `error`. The folder must be the user's own
// real folder (it is made mode 0700, a link or a foreign folder is
// refused); the script is written under a temporary name, mode 0700 before
// any byte, and renamed into place. An existing script is kept only when it
// is the user's regular 0700 file holding exactly the same bytes.
QString writeAskpassHelper(const QString& folder, const QString& executable, QString* error);

// True when the process already runs with effective user id 0.
bool isRoot();

// The argument that makes the executable the password prompt.
inline constexpr char kAskpassOption[] = "--askpass";

// True when the second argument is exactly kAskpassOption.
bool isAskpassRequest(const QStringList& arguments);

} // namespace ElevatedRunner
