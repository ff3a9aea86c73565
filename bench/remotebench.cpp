// Moves a folder of many small files through a local sshd both ways: up as
// the remote panel's upload run does it (one plan, every job queued on the
// SFTP backend), down as a chained remote copy into a local folder does it
// (listing, then three files in flight), each beside OpenSSH's
// `sftp -b` with put -r / get -r, and prints the times and their ratios.
//
//   bench/remotebench [folder] [files] [KiB]
//
// Defaults: the temporary folder, 2000 files of 4 KiB. Each side runs three
// times per direction, alternating; the best run counts.
#include "fs/remotechain.h"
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

#include <cstdio>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace {

// Each of the four measured steps runs this many times, and main keeps only the shortest time of
// each step.
constexpr int kRuns = 3;

QString currentUser()
{
    const passwd* entry = ::getpwuid(::geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// Returns false at the first folder or file it cannot create or fully write. Files already written
// stay in place.
bool makeTree(const QString& folder, int files, int kib)
{
    if (!QDir().mkpath(folder))
        return false;
    // Every file shares this block of 'x' bytes. Only byte 0 is overwritten with the file index,
    // which wraps modulo 256: files 44 and 300 both get byte 44.
    QByteArray block(kib * 1024, 'x');
    for (int i = 0; i < files; ++i) {
        // Indexes are zero-padded to five digits, so i = 7 gives f00007.bin.
        QFile f(QStringLiteral("%1/f%2.bin").arg(folder).arg(i, 5, 10, QLatin1Char('0')));
        block[0] = char(i);
        if (!f.open(QIODevice::WriteOnly) || f.write(block) != block.size())
            return false;
    }
    return true;
}

// The upload run of a remote panel: every planned job queued at once.
double uploadRun(SftpBackend& backend, const QString& local, const QString& remoteParent)
{
    // Only non-directory items get a callback below, so files counts exactly the answers the loop
    // waits for.
    const QList<RemoteBackend::UploadItem> plan = RemoteBackend::planUpload({local}, remoteParent + QLatin1Char('/'));
    int files = 0;
    for (const auto& item : plan)
        files += item.isDir ? 0 : 1;
    QEventLoop loop;
    int finished = 0;
    int failed = 0;
    QElapsedTimer timer;
    timer.start();
    for (const auto& item : plan) {
        if (item.isDir) {
            // The mkdir result is neither counted nor checked. A directory that fails to appear
            // only shows up as failed uploads.
            backend.mkdir(item.remotePath, RemoteBackend::Done());
            continue;
        }
        // The lambda captures locals by reference. It stays valid because loop.exec below returns
        // only after the last file has answered.
        backend.upload(item.localPath, item.remotePath, [&](bool ok, const QString&) {
            failed += ok ? 0 : 1;
            // The loop quits on the last answer, not on the first failure, so the time covers the
            // whole queue.
            if (++finished == files)
                loop.quit();
        });
    }
    loop.exec();
    // A single failed upload makes the whole run -1, which main reports as a failed step.
    return failed ? -1 : timer.nsecsElapsed() / 1e9;
}

// A chained copy of a remote folder into a local one.
double chain(SftpBackend& backend, const QString& remote, const QString& localParent)
{
    // The source folder is passed as the remote path. This works because sshd runs on this host
    // and sees the same filesystem.
    RemoteChain copy(&backend, {{remote, true, 0}}, nullptr, localParent);
    QEventLoop loop;
    bool ok = false;
    // Only the first error is printed, and the third argument of finished is ignored.
    QObject::connect(&copy, &RemoteChain::finished, &loop, [&](bool success, const QStringList& errors, bool) {
        ok = success;
        if (!errors.isEmpty())
            std::fprintf(stderr, "chain: %s\n", qPrintable(errors.first()));
        loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    copy.start();
    // If finished was already emitted inside start, quit ran before exec. Entering the loop then
    // would never return, so it is skipped.
    if (!copy.hasEnded())
        loop.exec();
    return ok ? timer.nsecsElapsed() / 1e9 : -1;
}

// Overwrites batch.txt with the single command each call. The timer starts before sftp is
// launched, so its time includes its own SSH connection and authentication, while the backend
// steps reuse the session opened once in main.
double sftpBatch(const QStringList& baseArguments, const QString& batchLine, const QString& folder)
{
    const QString batch = folder + QStringLiteral("/batch.txt");
    QFile file(batch);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    file.write(batchLine.toUtf8() + '\n');
    file.close();
    QProcess sftp;
    // sftp's stderr goes straight to this terminal; its stdout is captured and never read.
    sftp.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    sftp.start(QStringLiteral("sftp"), QStringList{QStringLiteral("-q"), QStringLiteral("-b"), batch} + baseArguments);
    // sftp -b stops at the first failing command with a nonzero exit, so a failed transfer, crash
    // or wait failure all give -1.
    if (!sftp.waitForFinished(-1) || sftp.exitStatus() != QProcess::NormalExit || sftp.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString base = args.size() > 1 ? args.at(1) : QDir::tempPath();
    const int files = args.size() > 2 ? args.at(2).toInt() : 2000;
    const int kib = args.size() > 3 ? args.at(3).toInt() : 4;
    // QTemporaryDir replaces XXXXXX and removes the folder recursively on destruction, taking the
    // key, the source tree and the batch file with it.
    QTemporaryDir dir(base + QStringLiteral("/remotebench-XXXXXX"));
    if (!dir.isValid())
        return 1;
    const QString folder = dir.path();
    const QString source = folder + QStringLiteral("/datos");
    const QString clientDir = folder + QStringLiteral("/ssh");
    QDir().mkpath(clientDir);
    const QString key = clientDir + QStringLiteral("/id_ed25519");
    // With the agent socket gone, both this process and the sftp children it starts authenticate
    // only with the generated key.
    qunsetenv("SSH_AUTH_SOCK");
    if (!makeTree(source, files, kib) || !SshTools::makeKey(key, {QStringLiteral("-t"), QStringLiteral("ed25519")}))
        return 1;
    SshdServer sshd;
    // The generated public key is authorized before the server starts.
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
        // The nested loop returns 0 once the backend is connected, or 1 if the session fails to
        // open.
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
    // key without touching the user's own file.
    const QStringList sftpArguments{
        QStringLiteral("-i"), key,
        QStringLiteral("-o"), QStringLiteral("IdentitiesOnly=yes"),
        QStringLiteral("-o"), QStringLiteral("StrictHostKeyChecking=no"),
        QStringLiteral("-o"), QStringLiteral("UserKnownHostsFile=%1/known_hosts_sftp").arg(clientDir),
        QStringLiteral("-P"), QString::number(sshd.port()),
        QStringLiteral("%1@127.0.0.1").arg(currentUser()),
    };

    // Starting at 1e9 seconds lets the first run always replace each entry.
    double best[4] = {1e9, 1e9, 1e9, 1e9}; // upload run, sftp put -r, chain, sftp get -r
    for (int run = 0; run < kRuns; ++run) {
        // Every run gets fresh destinations, named by run index: run 1 writes into up1, ups1,
        // down1 and downs1.
        const QString up = folder + QStringLiteral("/up%1").arg(run);
        const QString upSftp = folder + QStringLiteral("/ups%1").arg(run);
        const QString down = folder + QStringLiteral("/down%1").arg(run);
        const QString downSftp = folder + QStringLiteral("/downs%1").arg(run);
        for (const QString& d : {up, upSftp, down, downSftp})
            QDir().mkpath(d);
        // Elements of a braced initializer are evaluated left to right, so the four steps run one
        // after another in the order of the array.
        const double times[4] = {
            uploadRun(backend, source, up),
            sftpBatch(sftpArguments, QStringLiteral("put -r \"%1\" \"%2\"").arg(source, upSftp), folder),
            chain(backend, source, down),
            sftpBatch(sftpArguments, QStringLiteral("get -r \"%1\" \"%2\"").arg(source, downSftp), folder),
        };
        for (int i = 0; i < 4; ++i) {
            if (times[i] < 0) {
                std::fprintf(stderr, "step %d failed\n", i);
                return 1;
            }
            best[i] = qMin(best[i], times[i]);
        }
        // Copies are removed after the times are taken, so removal is not measured and disk use
        // stays at one run's worth.
        for (const QString& d : {up, upSftp, down, downSftp})
            QDir(d).removeRecursively();
    }
    std::printf("remotebench: %d files of %d KiB each way through sshd on 127.0.0.1, best of %d\n", files, kib, kRuns);
    // The ratio is sftp time over ours, so above 1 means ours is faster: 2.0 s against 3.0 s
    // prints 1.50.
    std::printf("  upload run  %7.2f s   sftp put -r %7.2f s   ratio %.2f\n", best[0], best[1], best[1] / best[0]);
    std::printf("  chain down  %7.2f s   sftp get -r %7.2f s   ratio %.2f\n", best[2], best[3], best[3] / best[2]);
    return 0;
}
