/*
 * Runs a real sshd and the helper programs its tests need. start() stops any running server, makes
 * the host key once, creates an empty authorized-keys file, then tries up to kStartAttempts free
 * ports through launch(). launch() writes sshd_config from the stored Options, starts sshd and
 * waits for its own listening line in the log. restart() reuses the stored port and options.
 * SystemUser makes and deletes accounts through useradd, chpasswd and userdel, retrying while the
 * account database is locked.
 */
#include "sshdserver.h"
#include "temptree.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpServer>
#include <QThread>

#include <sys/prctl.h>
#include <csignal>
#include <unistd.h>

namespace {

const QString kSshd = QStringLiteral("/usr/sbin/sshd");
constexpr int kStartAttempts = 5;
constexpr int kReadyLimitMs = 20000;
// Account names are this prefix, the creating process's pid, 'x' and a counter, such as
// "tznssh1234x1"; removeStaleUsers() depends on this shape.
const QString kUserPrefix = QStringLiteral("tznssh");

// Port 0 lets the system choose; the probe closes on return, so the port is free again but may be
// taken before sshd binds it. 0 means no port, and start() counts it as a failed attempt.
quint16 freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// Removes accounts left by test processes that ended without cleaning up.
void removeStaleUsers()
{
    QFile passwd(QStringLiteral("/etc/passwd"));
    if (!passwd.open(QIODevice::ReadOnly))
        return;
    // For the line "tznssh1234x2:x:…" this captures 1234, the pid of the process that made the
    // account.
    static const QRegularExpression pattern(QStringLiteral("^%1(\\d+)x\\d+:").arg(kUserPrefix));
    const QList<QByteArray> lines = passwd.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QRegularExpressionMatch m = pattern.match(QString::fromUtf8(line));
        // No /proc/<pid> means that process has ended, so its account is removed; accounts of
        // running processes are kept.
        if (m.hasMatch() && !QFileInfo::exists(QStringLiteral("/proc/") + m.captured(1)))
            SshTools::run(QStringLiteral("userdel"), {QString::fromUtf8(line.left(line.indexOf(':')))});
    }
}

// useradd, chpasswd and userdel fail while another process holds the
// account database lock; try again for a while.
bool runWithLockRetry(const QString& program, const QStringList& arguments,
                      const QByteArray& input, QString* output)
{
    // 40 tries 250 ms apart wait about ten seconds beyond the runs themselves.
    for (int attempt = 0; attempt < 40; ++attempt) {
        if (SshTools::run(program, arguments, output, input))
            return true;
        QThread::msleep(250);
    }
    return false;
}

} // namespace

bool SshTools::run(const QString& program, const QStringList& arguments, QString* output,
                   const QByteArray& input)
{
    QProcess process;
    // Merged channels put error messages into *output too.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(30000)) {
        if (output)
            *output = process.errorString();
        return false;
    }
    if (!input.isEmpty())
        process.write(input);
    // Closing stdin even without input gives the program end of file, so a program reading stdin,
    // such as chpasswd, finishes.
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(120000);
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    // A crash, a timeout or a non-zero exit code all count as failure.
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool SshTools::makeKey(const QString& path, const QStringList& arguments,
                       const QString& passphrase)
{
    // Old key files are removed first so that ssh-keygen writes a fresh pair into empty paths.
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".pub"));
    // An empty passphrase leaves the key unencrypted; an empty -C leaves the key without a
    // comment.
    QStringList all {QStringLiteral("-q"), QStringLiteral("-N"), passphrase,
                     QStringLiteral("-C"), QString()};
    all << arguments << QStringLiteral("-f") << path;
    return run(QStringLiteral("ssh-keygen"), all);
}

SshdServer::SshdServer()
{
    // The server must not outlive a test process that dies.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.setStandardOutputFile(QProcess::nullDevice());
    // sshd runs with -e, so its log goes to stderr; appending keeps the lines of earlier launches
    // in the same file.
    m_process.setStandardErrorFile(m_dir.filePath(QStringLiteral("sshd.log")),
                                   QIODevice::Append);
}

SshdServer::~SshdServer()
{
    stop();
}

bool SshdServer::makeHostKey()
{
    // An existing host key is kept, so clients that already know it still accept the server.
    if (QFileInfo::exists(hostKey()))
        return true;
    if (!SshTools::makeKey(hostKey(), {QStringLiteral("-t"), QStringLiteral("ed25519")})) {
        m_error = QStringLiteral("ssh-keygen could not make the host key");
        return false;
    }
    return true;
}

bool SshdServer::start()
{
    return start(Options());
}

bool SshdServer::start(const Options& options)
{
    // Stopping first lets start() be called on a running server.
    stop();
    m_options = options;
    if (!m_dir.isValid() || !makeHostKey())
        return false;
    if (!QFileInfo::exists(authorizedKeys())) {
        // Opening for writing creates the empty file sshd is pointed at.
        QFile keys(authorizedKeys());
        keys.open(QIODevice::WriteOnly);
    }
    if (::geteuid() == 0)
        QDir().mkpath(QStringLiteral("/run/sshd")); // sshd's privilege separation folder
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        // Each attempt probes a new port, so a port lost to another program is not tried again.
        m_port = freePort();
        if (m_port && launch())
            return true;
    }
    return false;
}

bool SshdServer::restart(bool newHostKey)
{
    stop();
    if (newHostKey) {
        QFile::remove(hostKey());
        QFile::remove(hostKey() + QStringLiteral(".pub"));
        if (!makeHostKey())
            return false;
    }
    // The port stays: a client's known_hosts names it.
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        if (launch())
            return true;
    }
    return false;
}

bool SshdServer::launch()
{
    QStringList config {
        QStringLiteral("Port %1").arg(m_port),
        QStringLiteral("ListenAddress 127.0.0.1"),
        QStringLiteral("HostKey %1").arg(hostKey()),
        QStringLiteral("PidFile none"),
        QStringLiteral("AuthorizedKeysFile %1").arg(authorizedKeys()),
        QStringLiteral("StrictModes no"),
        QStringLiteral("PasswordAuthentication yes"),
        QStringLiteral("UsePAM %1").arg(m_options.usePam ? "yes" : "no"),
        QStringLiteral("KbdInteractiveAuthentication %1").arg(m_options.usePam ? "yes" : "no"),
    };
    if (m_options.sftp)
        config << QStringLiteral("Subsystem sftp internal-sftp");
    if (!m_options.authenticationMethods.isEmpty())
        config << QStringLiteral("AuthenticationMethods %1").arg(m_options.authenticationMethods);
    // The extra lines come last in the file.
    config << m_options.extra;
    const QString configFile = m_dir.filePath(QStringLiteral("sshd_config"));
    QFile file(configFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(config.join(QLatin1Char('\n')).toUtf8() + '\n') < 0) {
        m_error = QStringLiteral("cannot write %1").arg(configFile);
        return false;
    }
    file.close();

    // sshd re-executes itself by the path it was started with, so the
    // program name must be absolute; a link of another name changes only
    // the PAM service it uses.
    QString program = kSshd;
    if (!m_options.pamService.isEmpty()) {
        program = m_dir.filePath(m_options.pamService);
        QFile::remove(program);
        QFile::link(kSshd, program);
    }
    // Ready when this sshd says it listens: a probe connection could reach
    // another program that took the port first.
    const QString listening = QStringLiteral("Server listening on 127.0.0.1 port %1.").arg(m_port);
    // The log is appended across launches, so only lines beyond this count mean readiness: on a
    // restart with the same port the count is already 1, and the server is ready at 2.
    const int before = log().count(listening);
    // -D keeps sshd in the foreground as this QProcess, -e logs to stderr, and -f selects the
    // written configuration.
    m_process.start(program, {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"),
                              configFile});
    if (!m_process.waitForStarted(30000)) {
        m_error = m_process.errorString();
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kReadyLimitMs) {
        if (log().count(listening) > before)
            return true;
        // waitForFinished(50) also paces the loop; it returns true when sshd has exited.
        if (m_process.state() != QProcess::Running || m_process.waitForFinished(50)) {
            m_error = QStringLiteral("sshd ended: %1").arg(log());
            return false;
        }
    }
    m_error = QStringLiteral("sshd did not start listening: %1").arg(log());
    // A server that never became ready is stopped, so the next attempt starts from a stopped
    // process.
    stop();
    return false;
}

void SshdServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // Terminate first; kill only when sshd has not ended within ten seconds.
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

bool SshdServer::authorize(const QString& publicKeyFile)
{
    QFile key(publicKeyFile);
    QFile keys(authorizedKeys());
    if (!key.open(QIODevice::ReadOnly) || !keys.open(QIODevice::Append))
        return false;
    // Trimming drops the key file's own newline, so exactly one is written; success needs every
    // byte written.
    QByteArray line = key.readAll().trimmed();
    return keys.write(line + '\n') == line.size() + 1;
}

void SshdServer::clearAuthorized()
{
    QFile keys(authorizedKeys());
    keys.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

QString SshdServer::log() const
{
    QFile file(m_dir.filePath(QStringLiteral("sshd.log")));
    // An empty text when the log cannot be read, as before the first launch.
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

bool SshdServer::logShows(const QString& text, int ms) const
{
    return TestWait::until([&] { return log().contains(text); }, ms);
}

SystemUser::SystemUser(const QString& password)
{
    if (::geteuid() != 0) {
        m_error = QStringLiteral("making a user needs root");
        return;
    }
    removeStaleUsers();
    // The counter is shared by every SystemUser of the process; together with the pid it gives
    // each account a new name.
    static int counter = 0;
    const QString name = QStringLiteral("%1%2x%3").arg(kUserPrefix).arg(::getpid()).arg(++counter);
    QString output;
    // -M makes no home folder, -N no group of the user's name, and the home is set to
    // /nonexistent.
    if (!runWithLockRetry(QStringLiteral("useradd"),
                          {QStringLiteral("-M"), QStringLiteral("-N"), QStringLiteral("-d"),
                           QStringLiteral("/nonexistent"), QStringLiteral("-s"),
                           QStringLiteral("/bin/sh"), name},
                          QByteArray(), &output)) {
        m_error = QStringLiteral("useradd failed: %1").arg(output);
        return;
    }
    // The name is set here so that a failed chpasswd can delete the account; clearing it
    // afterwards makes isValid() false.
    m_name = name;
    if (!runWithLockRetry(QStringLiteral("chpasswd"), {},
                          QStringLiteral("%1:%2\n").arg(name, password).toUtf8(), &output)) {
        m_error = QStringLiteral("chpasswd failed: %1").arg(output);
        runWithLockRetry(QStringLiteral("userdel"), {name}, QByteArray(), nullptr);
        m_name.clear();
    }
}

SystemUser::~SystemUser()
{
    // Only an account this object created and kept is deleted.
    if (!m_name.isEmpty())
        runWithLockRetry(QStringLiteral("userdel"), {m_name}, QByteArray(), nullptr);
}
