// Moves 1 GiB each way through a local tunnel of the SSH engine and through
// OpenSSH's `ssh -N -L` to the same sshd, and prints both throughputs and
// their ratio.
//
//   bench/tunnelbench [MiB]
//
// The target behind both tunnels is a plain TCP peer on 127.0.0.1 of the
// bench's own: sent "U" it swallows everything until the end, sent "D" it
// sends the asked amount and closes. Each side runs three times per
// direction, alternating; the best run counts.
//
// Beside the times it prints the processor time each side's SSH work took
// over all runs (the session's worker thread against the ssh process),
// which a busy machine does not change much: their ratio is what the
// throughput ratio would be on an idle one, where both are bound by it.
#include "ssh/sshsession.h"
#include "ssh/sshtunnel.h"

#include "sshdserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <atomic>
#include <cstdio>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kRuns = 3;
constexpr size_t kBlock = 1 << 20;

QString currentUser()
{
    const passwd* entry = ::getpwuid(::geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

int connectLoopback(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

// The peer behind the tunnels; one thread per connection.
class Target {
public:
    explicit Target(qint64 bytes)
        : m_bytes(bytes)
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_listen, 8) != 0
            || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &length) != 0)
            return;
        m_port = ntohs(a.sin_port);
        m_thread = std::thread([this] { run(); });
    }
    ~Target()
    {
        ::shutdown(m_listen, SHUT_RDWR);
        ::close(m_listen);
        if (m_thread.joinable())
            m_thread.join();
    }
    quint16 port() const { return m_port; }

private:
    void run()
    {
        for (;;) {
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0)
                return;
            std::thread([this, fd] { serve(fd); }).detach();
        }
    }
    void serve(int fd)
    {
        char mode = 0;
        if (::recv(fd, &mode, 1, MSG_WAITALL) == 1) {
            std::vector<char> block(kBlock, 'x');
            if (mode == 'U') {
                while (::recv(fd, block.data(), block.size(), 0) > 0) {
                }
            } else {
                for (qint64 sent = 0; sent < m_bytes; sent += qint64(kBlock)) {
                    if (!writeAll(fd, block.data(), size_t(qMin<qint64>(qint64(kBlock), m_bytes - sent))))
                        break;
                }
            }
        }
        ::close(fd);
    }

    qint64 m_bytes;
    int m_listen = -1;
    quint16 m_port = 0;
    std::thread m_thread;
};

// One transfer through the port: up sends `bytes` and waits for the close
// that follows the end; down reads until the end. Seconds, or -1.
double transfer(quint16 port, bool up, qint64 bytes)
{
    QElapsedTimer timer;
    timer.start();
    const int fd = connectLoopback(port);
    if (fd < 0)
        return -1;
    const char mode = up ? 'U' : 'D';
    std::vector<char> block(kBlock, 'y');
    bool ok = writeAll(fd, &mode, 1);
    qint64 moved = 0;
    if (up) {
        for (; ok && moved < bytes; moved += qint64(kBlock))
            ok = writeAll(fd, block.data(), size_t(qMin<qint64>(qint64(kBlock), bytes - moved)));
        ::shutdown(fd, SHUT_WR);
        while (ok && ::recv(fd, block.data(), block.size(), 0) > 0) {
        }
    } else {
        ssize_t n = 0;
        while ((n = ::recv(fd, block.data(), block.size(), 0)) > 0)
            moved += n;
        ok = moved == bytes;
    }
    ::close(fd);
    return ok ? timer.nsecsElapsed() / 1e9 : -1;
}

// Processor seconds (user and system) of /proc/<pid>[/task/<tid>]/stat.
double cpuSeconds(const QString& statPath)
{
    QFile file(statPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = file.readAll();
    // The fields after the name, which is in parentheses and may hold spaces.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / double(::sysconf(_SC_CLK_TCK));
}

// The stat file of this process's session worker thread ("ssh").
QString sessionThreadStat()
{
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& tid : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(tid));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "ssh")
            return QStringLiteral("/proc/self/task/%1/stat").arg(tid);
    }
    return QString();
}

quint16 freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qint64 mib = args.size() > 1 ? args.at(1).toLongLong() : 1024;
    const qint64 bytes = mib * 1024 * 1024;
    QTemporaryDir dir;
    const QString clientDir = dir.path() + QStringLiteral("/ssh");
    QDir().mkpath(clientDir);
    const QString key = clientDir + QStringLiteral("/id_ed25519");
    qunsetenv("SSH_AUTH_SOCK");
    if (!SshTools::makeKey(key, {QStringLiteral("-t"), QStringLiteral("ed25519")}))
        return 1;
    SshdServer sshd;
    if (!sshd.authorize(key + QStringLiteral(".pub")) || !sshd.start()) {
        std::fprintf(stderr, "sshd: %s\n", qPrintable(sshd.error()));
        return 1;
    }
    Target target(bytes);

    SshSession session;
    session.sshDir = clientDir;
    QObject::connect(&session, &SshSession::hostKeyConfirmationNeeded, &session, [&] { session.acceptHostKey(); });
    SshTunnel::Settings settings;
    settings.listenHost = QStringLiteral("127.0.0.1");
    settings.targetHost = QStringLiteral("127.0.0.1");
    settings.targetPort = target.port();
    SshTunnel tunnel(&session, settings);
    quint16 ourPort = 0;
    {
        QEventLoop loop;
        QObject::connect(&tunnel, &SshTunnel::listening, &loop, [&](quint16 port) {
            ourPort = port;
            loop.quit();
        });
        QObject::connect(&tunnel, &SshTunnel::stopped, &loop, [&](const QString& reason) {
            std::fprintf(stderr, "tunnel: %s\n", qPrintable(reason));
            loop.exit(1);
        });
        QObject::connect(&session, &SshSession::openFailed, &loop, [&](const QString& message) {
            std::fprintf(stderr, "open: %s\n", qPrintable(message));
            loop.exit(1);
        });
        tunnel.start();
        session.open(QStringLiteral("127.0.0.1"), sshd.port(), currentUser(), QString());
        if (loop.exec() != 0)
            return 1;
    }

    const quint16 theirPort = freePort();
    QProcess ssh;
    ssh.setProcessChannelMode(QProcess::ForwardedChannels);
    ssh.start(QStringLiteral("ssh"),
              {QStringLiteral("-N"), QStringLiteral("-L"),
               QStringLiteral("127.0.0.1:%1:127.0.0.1:%2").arg(theirPort).arg(target.port()),
               QStringLiteral("-i"), key, QStringLiteral("-o"), QStringLiteral("IdentitiesOnly=yes"),
               QStringLiteral("-o"), QStringLiteral("ExitOnForwardFailure=yes"), QStringLiteral("-o"),
               QStringLiteral("StrictHostKeyChecking=no"), QStringLiteral("-o"),
               QStringLiteral("UserKnownHostsFile=%1/known_hosts_ssh").arg(clientDir), QStringLiteral("-p"),
               QString::number(sshd.port()), QStringLiteral("%1@127.0.0.1").arg(currentUser())});
    QElapsedTimer waiting;
    waiting.start();
    int probe = -1;
    while ((probe = connectLoopback(theirPort)) < 0 && waiting.elapsed() < 30000
           && ssh.state() != QProcess::NotRunning)
        QThread::msleep(50);
    if (probe < 0) {
        std::fprintf(stderr, "ssh -N -L did not listen\n");
        return 1;
    }
    ::close(probe);

    // Ours runs on the session's worker; the main thread only waits.
    const QString ourStat = sessionThreadStat();
    const QString theirStat = QStringLiteral("/proc/%1/stat").arg(ssh.processId());
    double best[4] = {1e9, 1e9, 1e9, 1e9}; // ours up, ssh up, ours down, ssh down
    double cpu[4] = {0, 0, 0, 0};
    for (int run = 0; run < kRuns; ++run) {
        double times[4];
        for (int i = 0; i < 4; ++i) {
            const QString& stat = i % 2 == 0 ? ourStat : theirStat;
            const double before = cpuSeconds(stat);
            times[i] = transfer(i % 2 == 0 ? ourPort : theirPort, i < 2, bytes);
            cpu[i] += cpuSeconds(stat) - before;
        }
        for (int i = 0; i < 4; ++i) {
            if (times[i] < 0) {
                std::fprintf(stderr, "transfer %d failed\n", i);
                return 1;
            }
            best[i] = qMin(best[i], times[i]);
        }
    }
    ssh.kill();
    ssh.waitForFinished(5000);

    const double mb = bytes / 1e6;
    std::printf("tunnelbench: %lld MiB each way through sshd on 127.0.0.1, best of %d\n", mib, kRuns);
    std::printf("  to the target    tunnel %7.1f MB/s   ssh -N -L %7.1f MB/s   ratio %.2f\n", mb / best[0],
                mb / best[1], best[1] / best[0]);
    std::printf("  from the target  tunnel %7.1f MB/s   ssh -N -L %7.1f MB/s   ratio %.2f\n", mb / best[2],
                mb / best[3], best[3] / best[2]);
    std::printf("processor time over the %d runs (session thread / ssh process):\n", kRuns);
    std::printf("  to the target    tunnel %6.2f s   ssh -N -L %6.2f s   ratio %.2f\n", cpu[0], cpu[1],
                cpu[0] > 0 ? cpu[1] / cpu[0] : 0.0);
    std::printf("  from the target  tunnel %6.2f s   ssh -N -L %6.2f s   ratio %.2f\n", cpu[2], cpu[3],
                cpu[2] > 0 ? cpu[3] / cpu[2] : 0.0);
    return 0;
}
