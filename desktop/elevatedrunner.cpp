/*
 * Works out how to start one command with administrator rights, then starts it as a child process.
 * plan resolves the program through a lookup and chooses among three routes, in order: a direct
 * start when already root, pkexec, or sudo -A with a password helper. That helper is this
 * program's own script from writeAskpassHelper, else SUDO_ASKPASS, else the first installed
 * candidate. runPlan takes the resulting Plan and starts a QProcess owned by the application
 * object. It reports through a queued callback whose result classify derives from the exit code
 * and standard error.
 */
#include "desktop/elevatedrunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace ElevatedRunner {

namespace {

const QLatin1String kScriptName("askpass.sh");
const QLatin1String kScriptFolder("/ombrelune-tzn");
// Start of the line pkexec prints when it could not run the command as another user; classify
// looks for it only with exit codes 126 and 127.
const QLatin1String kPkexecLine("Error executing command as another user");
// Searched for, ignoring case, in sudo's "sudo:" lines on exit code 1; English and Spanish words
// are both listed so a localized sudo message is still recognized.
const char* const kSudoWords[] = {"askpass", "password", "contraseña", "authentication", "autenticación"};

// All strings of this file share the translation context "ElevatedRunner".
QString tr(const char* text)
{
    return QCoreApplication::translate("ElevatedRunner", text);
}

QString authenticationMessage()
{
    return tr("No se completó la autenticación como root.");
}

// The script text for `executable`: its path in single quotes, each quote
// of it closed, escaped and reopened.
QByteArray scriptText(const QString& executable)
{
    QString quoted = executable;
    // Example: for /opt/it's/app the script line becomes exec '/opt/it'\''s/app' --askpass "$@",
    // which the shell joins back into the exact path.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    // exec replaces the shell with the program, and "$@" passes on every argument the script
    // itself received after --askpass.
    return QStringLiteral("#!/bin/sh\n"
                          "# Ombrelune Tessarine: asks for the password with its own dialog\n"
                          "exec '%1' --askpass \"$@\"\n")
        .arg(quoted)
        .toUtf8();
}

// Closes a descriptor when it goes.
struct Fd {
    // -1 means no descriptor, so a failed open can be stored and the destructor skips it; copying
    // is deleted so no descriptor is closed twice.
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

// Loops because write may take fewer bytes than asked; a call interrupted by a signal (EINTR) is
// retried, while any other error or a zero-byte write returns false.
bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// True when `name` in `dir` is the user's regular 0700 file holding exactly `bytes`.
bool holdsExactly(int dir, const char* name, const QByteArray& bytes)
{
    // O_NOFOLLOW refuses a link put in the script's place, and O_NONBLOCK keeps the open from
    // waiting when the name is a FIFO; every check below runs on the opened file, not on the name.
    Fd f(::openat(dir, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    struct stat st {};
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & 07777) != 0700 || st.st_size != bytes.size())
        return false;
    // One byte more than expected is requested: with a 40-byte script, got reaching 41 means the
    // file grew after fstat, and the comparison then fails.
    QByteArray read(bytes.size() + 1, '\0');
    qsizetype got = 0;
    for (;;) {
        const ssize_t n = ::read(f.fd, read.data() + got, size_t(read.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
        if (got == read.size())
            break;
    }
    return got == bytes.size() && read.left(got) == bytes;
}

// Stores the text only when the caller gave a place for it; the false result suits boolean
// callers.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

QString defaultLookup(const QString& program)
{
    if (program.startsWith(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? program : QString();
    }
    // An empty name gives an empty result, which plan reports as a program not found.
    if (program.isEmpty())
        return QString();
    return QStandardPaths::findExecutable(program);
}

QStringList askpassCandidates()
{
    return {QStringLiteral("/usr/libexec/ssh/ssh-askpass"),     QStringLiteral("/usr/libexec/openssh/gnome-ssh-askpass"),
            QStringLiteral("/usr/lib/ssh/ssh-askpass"),         QStringLiteral("/usr/lib/openssh/gnome-ssh-askpass"),
            QStringLiteral("/usr/bin/ksshaskpass"),             QStringLiteral("/usr/bin/lxqt-openssh-askpass"),
            QStringLiteral("/usr/bin/x11-ssh-askpass")};
}

Plan plan(const QStringList& command, const Lookup& lookup, bool alreadyRoot,
          const std::function<QString()>& askpassHelper)
{
    // Every name below, pkexec, sudo and each helper included, goes through this one lookup, so a
    // caller's lookup decides all of them.
    const Lookup find = lookup ? lookup : Lookup(defaultLookup);
    Plan p;
    if (command.isEmpty()) {
        p.error = tr("No hay ningún comando que ejecutar.");
        return p;
    }
    // Only the first element is resolved; the remaining arguments pass through unchanged.
    const QString resolved = find(command.constFirst());
    if (resolved.isEmpty()) {
        p.error = tr("No se encontró el programa «%1».").arg(command.constFirst());
        return p;
    }
    const QStringList rest = command.mid(1);
    // Already root: the resolved program is started itself, with no elevating tool and no askpass.
    if (alreadyRoot) {
        p.program = resolved;
        p.arguments = rest;
        p.ok = true;
        return p;
    }
    const QString pkexec = find(QStringLiteral("pkexec"));
    if (!pkexec.isEmpty()) {
        p.program = pkexec;
        // Example: {"fdisk", "-l"} becomes program /usr/bin/pkexec with arguments
        // {"/usr/sbin/fdisk", "-l"}, whatever paths the lookup returned.
        p.arguments = QStringList{resolved} + rest;
        p.ok = true;
        return p;
    }
    const QString sudo = find(QStringLiteral("sudo"));
    if (sudo.isEmpty()) {
        p.error = tr("No se encontró pkexec ni sudo: este sistema no ofrece forma de elevar privilegios.");
        return p;
    }
    // The script is written only on the sudo route, so no file is touched when pkexec exists or
    // the caller is root; its error text is dropped and the fallbacks below decide.
    QString helper = askpassHelper ? askpassHelper() : ownAskpassHelper(nullptr);
    if (helper.isEmpty()) {
        // The inherited value still goes through the lookup, so a SUDO_ASKPASS that is not an
        // executable file is ignored.
        const QString inherited = qEnvironmentVariable("SUDO_ASKPASS");
        if (!inherited.isEmpty())
            helper = find(inherited);
    }
    if (helper.isEmpty()) {
        const QStringList candidates = askpassCandidates();
        for (const QString& c : candidates) {
            helper = find(c);
            if (!helper.isEmpty())
                break;
        }
    }
    if (helper.isEmpty()) {
        p.error = tr("No se pudo preparar el diálogo de contraseña para sudo. Instale pkexec o un asistente "
                     "gráfico como ssh-askpass.");
        return p;
    }
    p.program = sudo;
    // -A makes sudo run the program named by SUDO_ASKPASS for the password, and "--" ends sudo's
    // own options so a command starting with "-" is not read as one.
    p.arguments = QStringList{QStringLiteral("-A"), QStringLiteral("--"), resolved} + rest;
    p.askpass = helper;
    p.ok = true;
    return p;
}

void run(QObject* context, const QStringList& command, Callback callback)
{
    // alreadyRoot is false here whatever isRoot says; a direct start needs plan called with true,
    // then runPlan.
    runPlan(context, plan(command, Lookup(), false, {}), std::move(callback));
}

void runPlan(QObject* context, const Plan& plan, Callback callback)
{
    // The QPointer turns null when context is destroyed; bound remembers whether there was a
    // context at all, so a null context still gets its callback and a destroyed one does not.
    const QPointer<QObject> guard(context);
    const bool bound = context != nullptr;
    // Shared by every copy of report, so a second outcome from the other signal handler is
    // dropped.
    auto reported = std::make_shared<bool>(false);
    // Every outcome reaches the callback on a later turn, once.
    auto report = [guard, bound, callback, reported](Result result, const QString& message) {
        // The zero timer is parented to the application, not to context, so it still fires after
        // context dies; the guard check then silences it.
        QTimer::singleShot(0, QCoreApplication::instance(), [=] {
            if (*reported)
                return;
            *reported = true;
            if (callback && (!bound || guard))
                callback(result, message);
        });
    };
    if (!plan.ok) {
        report(NotStarted, plan.error);
        return;
    }
    // Parented to the application rather than to context, so the command keeps running when
    // context is destroyed; each handler frees it with deleteLater.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProcessChannelMode(QProcess::SeparateChannels);
    // A command that reads standard input gets end of file at once; standard output is thrown away
    // and only standard error is kept, for classify.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    if (!plan.askpass.isEmpty()) {
        // The whole current environment is copied and only SUDO_ASKPASS is added; without an
        // askpass the child inherits the environment unchanged.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SUDO_ASKPASS"), plan.askpass);
        process->setProcessEnvironment(env);
    }
    // The process is also the connection's context, so both handlers live exactly as long as the
    // process.
    QObject::connect(process, &QProcess::finished, process, [process, report](int code, QProcess::ExitStatus status) {
        QString message;
        Result result;
        if (status == QProcess::CrashExit) {
            result = Failed;
            message = tr("El comando se interrumpió.");
        } else {
            // program() is the started path (pkexec, sudo or the command), which lets classify
            // tell the tool's own failures from the command's.
            result = classify(process->program(), code, process->readAllStandardError(), &message);
        }
        process->deleteLater();
        report(result, message);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, report](QProcess::ProcessError error) {
        // A crash also arrives through finished with CrashExit, so only a failed start is handled
        // here; a process that never started emits no finished signal.
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        report(NotStarted, tr("No se pudo ejecutar «%1».").arg(process->program()));
    });
    // ReadOnly opens no write channel; the child's input is already the null device.
    process->start(plan.program, plan.arguments, QIODevice::ReadOnly);
}

Result classify(const QString& program, int exitCode, const QByteArray& standardError, QString* message)
{
    // Clearing first leaves a Done result with an empty message.
    if (message)
        message->clear();
    if (exitCode == 0)
        return Done;
    // Decoded in the locale's encoding and trimmed, so a blank standard error gives an empty text.
    const QString text = QString::fromLocal8Bit(standardError).trimmed();
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Only the file name is compared, so /usr/bin/sudo and /bin/sudo both count as sudo.
    const QString tool = QFileInfo(program).fileName();
    bool authentication = false;
    // Example: pkexec exiting 126 with "Error executing command as another user: Not authorized"
    // is AuthenticationFailed; a 126 without that line is a plain Failed.
    if (tool == QLatin1String("pkexec") && (exitCode == 126 || exitCode == 127)) {
        for (const QString& line : lines)
            authentication = authentication || line.trimmed().startsWith(kPkexecLine);
    } else if (tool == QLatin1String("sudo") && exitCode == 1) {
        // Only lines starting with "sudo:" are searched, so a command's own "password" text on
        // exit 1 stays a plain failure.
        for (const QString& line : lines) {
            const QString l = line.trimmed();
            if (!l.startsWith(QLatin1String("sudo:")))
                continue;
            for (const char* word : kSudoWords)
                authentication = authentication || l.contains(QString::fromUtf8(word), Qt::CaseInsensitive);
        }
    }
    if (authentication) {
        if (message)
            *message = authenticationMessage();
        return AuthenticationFailed;
    }
    // Without any error text the exit code is shown instead.
    if (message)
        *message = text.isEmpty() ? tr("El comando terminó con el código %1.").arg(exitCode) : text;
    return Failed;
}

QString writeAskpassHelper(const QString& folder, const QString& executable, QString* error)
{
    if (error)
        error->clear();
    if (folder.isEmpty() || executable.isEmpty()) {
        fail(error, tr("No se pudo preparar el diálogo de contraseña."));
        return QString();
    }
    // Both messages are built up front, so each failure below reports the folder or the script
    // path.
    const QString folderError = tr("No se pudo crear la carpeta %1.").arg(folder);
    const QString script = folder + QLatin1Char('/') + kScriptName;
    const QString writeError = tr("No se pudo escribir %1.").arg(script);
    // mkpath may follow links or leave a wider mode; the checks on the opened descriptor below
    // decide whether the folder is accepted.
    if (!QDir().mkpath(folder)) {
        fail(error, folderError);
        return QString();
    }
    // The folder itself, not what a link there points to, and only the user's own.
    Fd dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    // The mode is forced to 0700, then read back through the same descriptor, so a folder whose
    // mode does not take the change is refused.
    if (dir.fd < 0 || ::fstat(dir.fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
        || ::fchmod(dir.fd, 0700) != 0 || ::fstat(dir.fd, &st) != 0 || (st.st_mode & 07777) != 0700) {
        fail(error, folderError);
        return QString();
    }
    const QByteArray text = scriptText(executable);
    const QByteArray name = kScriptName.latin1();
    // An identical script is reused untouched, so repeated runs do not rewrite the file.
    if (holdsExactly(dir.fd, name.constData(), text))
        return script;

    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // A random hidden name, such as ".askpass.sh.3f9a0c21", is tried up to 100 times; O_EXCL
        // makes each attempt fail on an existing name instead of writing into it.
        temp = "." + name + "." + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        fd = ::openat(dir.fd, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700);
        // Any error other than a taken name ends the attempts at once.
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        fail(error, writeError);
        return QString();
    }
    // fchmod sets exactly 0700 whatever umask did to the create mode, before any byte is written.
    bool ok = ::fchmod(fd, 0700) == 0 && writeAll(fd, text);
    // close always runs, and its failure also counts, since a delayed write error can show up only
    // there.
    ok = (::close(fd) == 0) && ok;
    // Renaming within the same directory descriptor replaces any old askpass.sh in one step.
    ok = ok && ::renameat(dir.fd, temp.constData(), dir.fd, name.constData()) == 0;
    // On any failure the temporary file is removed and an earlier script stays as it was.
    if (!ok) {
        ::unlinkat(dir.fd, temp.constData(), 0);
        fail(error, writeError);
        return QString();
    }
    return script;
}

QString ownAskpassHelper(QString* error)
{
    // QStandardPaths may give no runtime folder; then no helper is written and plan goes on to
    // SUDO_ASKPASS and the candidates.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) {
        fail(error, tr("No se pudo preparar el diálogo de contraseña."));
        return QString();
    }
    // The script restarts this same executable, found through applicationFilePath, with --askpass.
    return writeAskpassHelper(runtime + kScriptFolder, QCoreApplication::applicationFilePath(), error);
}

bool isRoot()
{
    return ::geteuid() == 0;
}

bool isAskpassRequest(const QStringList& arguments)
{
    // Index 0 is the program name, so only the first real argument is checked; whatever the script
    // passes on may follow it.
    return arguments.size() >= 2 && arguments.at(1) == QLatin1String(kAskpassOption);
}

} // namespace ElevatedRunner
