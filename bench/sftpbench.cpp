// Moves one 1 GiB file up and down through a local sshd, once with the SFTP
// backend and once with OpenSSH's `sftp -b`, and prints the throughputs and
// their ratios.
//
//   bench/sftpbench [folder] [MiB]
//
// The data is generated under the folder (default: the temporary folder)
// and removed afterwards. Each side runs three times per direction,
// alternating; the best run counts.
#include "ssh/sftpbackend.h"
#include "ssh/sshsession.h"

#include "sshdserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// Each of the four steps runs this many times, and the shortest time of each counts.
constexpr int kRuns = 3;

QString currentUser()
{
    const passwd* entry = ::getpwuid(::geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// Writes whole 4 MiB blocks until at least bytes are written. Asking for 10 MiB writes blocks at
// 0, 4 and 8 MiB, so the file holds 12 MiB.
bool generate(const QString& path, qint64 bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    // The block is filled once from a linear congruential sequence, taking the top 8 bits of each
    // 32-bit state. The bytes vary instead of repeating one value.
    QByteArray block(4 * 1024 * 1024, Qt::Uninitialized);
    quint32 x = 12345;
    for (char& c : block) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    for (qint64 done = 0; done < bytes; done += block.size()) {
        // 4 MiB is 2^22, so byte 0 takes the block index modulo 256: the block at 4194304 gets 1.
        block[0] = char(done >> 22);
        if (::write(fd, block.constData(), size_t(block.size())) != block.size()) {
            ::close(fd);
            return false;
        }
    }
    // The result of close is checked as well, because write errors can surface only at close.
    return ::close(fd) == 0;
}

// Runs one backend job and waits for its answer; the elapsed seconds, or
// a negative value on failure.
double timed(const std::function<void(RemoteBackend::Done)>& job)
{
    QEventLoop loop;
    bool ok = false;
    QString message;
    QElapsedTimer timer;
    timer.start();
    // The callback records the outcome and leaves the loop. The time is read after the loop
    // returns, so it includes delivery of the answer.
    job([&](bool success, const QString& text) {
        ok = success;
        message = text;
        loop.quit();
    });
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!ok) {
        std::fprintf(stderr, "backend: %s\n", qPrintable(message));
        return -1;
    }
    return seconds;
}

// Writes the one-line batch file, runs sftp -q -b on it and times the whole process, including
// sftp's own connection and authentication.
double timedSftp(const QStringList& baseArguments, const QString& batchLine, const QString& folder)
{
    const QString batch = folder + QStringLiteral("/batch.txt");
    QFile file(batch);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    file.write(batchLine.toUtf8() + '\n');
    file.close();
    QProcess sftp;
    // stderr is forwarded to the terminal, while stdout is kept so it can be printed when sftp
    // fails.
    sftp.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    sftp.start(QStringLiteral("sftp"), QStringList{QStringLiteral("-q"), QStringLiteral("-b"), batch} + baseArguments);
    if (!sftp.waitForFinished(-1) || sftp.exitStatus() != QProcess::NormalExit || sftp.exitCode() != 0) {
        // sftp -b exits nonzero at the first failing command, so any failed transfer ends up here.
        std::fprintf(stderr, "sftp failed: %s\n", sftp.readAllStandardOutput().constData());
        return -1;
    }
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString base = args.size() > 1 ? args.at(1) : QDir::tempPath();
    const qint64 mib = args.size() > 2 ? args.at(2).toLongLong() : 1024;
    // Converts the MiB argument to bytes: the default 1024 gives 1073741824 bytes.
    const qint64 bytes = mib * 1024 * 1024;
    QTemporaryDir dir(base + QStringLiteral("/sftpbench-XXXXXX"));
    if (!dir.isValid())
        return 1;
    const QString folder = dir.path();
    const QString source = folder + QStringLiteral("/source.bin");
    const QString clientDir = folder + QStringLiteral("/ssh");
    QDir().mkpath(clientDir);
    const QString key = clientDir + QStringLiteral("/id_ed25519");
    // Without the agent socket, the backend and the sftp children authenticate only with the
    // generated key.
    qunsetenv("SSH_AUTH_SOCK");
    if (!generate(source, bytes) || !SshTools::makeKey(key, {QStringLiteral("-t"), QStringLiteral("ed25519")}))
        return 1;

    SshdServer sshd;
    if (!sshd.authorize(key + QStringLiteral(".pub")) || !sshd.start()) {
        std::fprintf(stderr, "sshd: %s\n", qPrintable(sshd.error()));
        return 1;
    }

    SshSession session;
    session.sshDir = clientDir;
    // The server is new on every run, so its host key is accepted without asking.
    QObject::connect(&session, &SshSession::hostKeyConfirmationNeeded, &session, [&] { session.acceptHostKey(); });
    SftpBackend backend(&session);
    {
        QEventLoop loop;
        QObject::connect(&backend, &RemoteBackend::connected, &loop, &QEventLoop::quit);
        QObject::connect(&session, &SshSession::openFailed, &loop, [&](const QString& message) {
            std::fprintf(stderr, "open: %s\n", qPrintable(message));
            loop.exit(1);
        });
        session.open(QStringLiteral("127.0.0.1"), sshd.port(), currentUser(), QString());
        if (loop.exec() != 0)
            return 1;
    }

    // A separate known_hosts file and StrictHostKeyChecking=no let sftp accept the fresh server
    // key.
    const QStringList sftpArguments{
        QStringLiteral("-i"), key,
        QStringLiteral("-o"), QStringLiteral("IdentitiesOnly=yes"),
        QStringLiteral("-o"), QStringLiteral("StrictHostKeyChecking=no"),
        QStringLiteral("-o"), QStringLiteral("UserKnownHostsFile=%1/known_hosts_sftp").arg(clientDir),
        QStringLiteral("-P"), QString::number(sshd.port()),
        QStringLiteral("%1@127.0.0.1").arg(currentUser()),
    };

    // Each run overwrites the same two targets. The download reads source as a remote path, which
    // works because sshd runs on this host.
    const QString remoteUp = folder + QStringLiteral("/remote-up.bin");
    const QString localDown = folder + QStringLiteral("/local-down.bin");
    double best[4] = {1e9, 1e9, 1e9, 1e9}; // backend up, sftp up, backend down, sftp down
    for (int run = 0; run < kRuns; ++run) {
        // Elements of a braced initializer are evaluated left to right, so the steps alternate:
        // backend up, sftp up, backend down, sftp down.
        const double times[4] = {
            timed([&](RemoteBackend::Done done) { backend.upload(source, remoteUp, done); }),
            timedSftp(sftpArguments, QStringLiteral("put \"%1\" \"%2\"").arg(source, remoteUp), folder),
            timed([&](RemoteBackend::Done done) { backend.download(source, localDown, done); }),
            timedSftp(sftpArguments, QStringLiteral("get \"%1\" \"%2\"").arg(source, localDown), folder),
        };
        for (int i = 0; i < 4; ++i) {
            // The first failed step ends the program. timed or timedSftp has already printed the
            // reason.
            if (times[i] < 0)
                return 1;
            best[i] = qMin(best[i], times[i]);
        }
    }

    // Throughput is in decimal megabytes: 1024 MiB is 1073.7 MB, which over 2.0 s prints 536.9
    // MB/s.
    const double mb = bytes / 1e6;
    std::printf("sftpbench: %lld MiB each way through sshd on 127.0.0.1, best of %d\n", mib, kRuns);
    // The ratio is sftp time over backend time, which equals backend throughput over sftp
    // throughput, so above 1 means the backend is faster.
    std::printf("  upload    backend %7.1f MB/s   sftp -b %7.1f MB/s   ratio %.2f\n", mb / best[0], mb / best[1],
                best[1] / best[0]);
    std::printf("  download  backend %7.1f MB/s   sftp -b %7.1f MB/s   ratio %.2f\n", mb / best[2], mb / best[3],
                best[3] / best[2]);
    return 0;
}
