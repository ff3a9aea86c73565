// Moves one 512 MiB file up and down through a local FTP server (pyftpdlib,
// started here on 127.0.0.1) with the FTP backend and with curl, and prints
// each direction's throughput for both and their ratio (aim: the backend at
// 0.9 of curl's or better).
//
//   bench/ftpbench [MiB]
//
// Each side runs three times per direction, alternating; the best run
// counts. Every transfer is checked by size; the backend's also by hash.
#include "remote/ftpbackend.h"

#include "ftpserver.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRuns = 3;

bool generate(const QString& path, qint64 bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The file is one 4 MiB pseudo-random block written over and over: 512 MiB takes 128 writes.
    // The last write is clamped, so 1 MiB takes a single 1 MiB write.
    QByteArray block(4 * 1024 * 1024, Qt::Uninitialized);
    quint32 x = 12345;
    for (char& c : block) {
        x = x * 1103515245u + 12345u;
        // The top byte of each step is used, because the low bits of this generator repeat
        // quickly.
        c = char(x >> 24);
    }
    for (qint64 done = 0; done < bytes; done += block.size())
        if (f.write(block.constData(), qMin<qint64>(block.size(), bytes - done)) < 0)
            return false;
    return f.flush();
}

QByteArray hashOf(const QString& path)
{
    QFile f(path);
    // On an open failure the hash is empty. It then never equals a real 32-byte SHA-256, so a
    // missing file fails every comparison.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

// Runs one backend transfer to its end; the elapsed milliseconds, or -1.
qint64 timeBackend(FtpBackend& backend, bool up, const QString& local, const QString& remote)
{
    // The nested loop runs until the backend calls `done`, so the elapsed time covers the whole
    // transfer, including its setup inside upload() or download().
    QEventLoop loop;
    bool ok = false;
    QString message;
    auto done = [&](bool k, const QString& m) {
        ok = k;
        message = m;
        loop.quit();
    };
    QElapsedTimer t;
    t.start();
    if (up)
        backend.upload(local, remote, done);
    else
        backend.download(remote, local, done);
    loop.exec();
    const qint64 ms = t.elapsed();
    if (!ok) {
        std::fprintf(stderr, "backend transfer failed: %s\n", qPrintable(message));
        return -1;
    }
    return ms;
}

qint64 timeCurl(const FtpServer& server, bool up, const QString& local, const QString& remote)
{
    const QString url = QStringLiteral("ftp://127.0.0.1:%1%2").arg(server.port()).arg(remote);
    // -s silences the progress output, while -S still prints errors.
    QStringList args{"-s", "-S", "-u", server.user() + ':' + server.password()};
    if (up)
        args << "-T" << local << url;
    else
        args << "-o" << local << url;
    QElapsedTimer t;
    t.start();
    // execute() blocks until curl exits. It returns -2 if curl could not start and -1 if it
    // crashed, so any non-zero result is a failure.
    const int rc = QProcess::execute("curl", args);
    const qint64 ms = t.elapsed();
    if (rc != 0) {
        std::fprintf(stderr, "curl failed (%d)\n", rc);
        return -1;
    }
    return ms;
}

double mibPerSecond(qint64 bytes, qint64 ms)
{
    // For example, 512 MiB in 2,000 ms is 256 MiB/s. A zero time gives 0 rather than a division by
    // zero.
    return ms > 0 ? double(bytes) / (1024.0 * 1024.0) / (double(ms) / 1000.0) : 0.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // An argument that does not parse as a number yields 0 MiB.
    const qint64 mib = argc > 1 ? QByteArray(argv[1]).toLongLong() : 512;
    const qint64 bytes = mib * 1024 * 1024;

    FtpServer server;
    if (!server.start()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.error()));
        return 1;
    }
    QTemporaryDir work;
    const QString source = work.filePath("source.bin");
    const QString back = work.filePath("back.bin");
    if (!generate(source, bytes)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(source));
        return 1;
    }
    const QByteArray hash = hashOf(source);

    FtpBackend backend;
    {
        // The wait ends on either a login or an error, and isReady() then decides which one
        // happened.
        QEventLoop loop;
        QObject::connect(&backend, &RemoteBackend::connected, &loop, &QEventLoop::quit);
        QObject::connect(&backend, &VfsBackend::errorOccurred, &loop, &QEventLoop::quit);
        backend.connectToHost("127.0.0.1", server.port(), server.user(), server.password());
        loop.exec();
        if (!backend.isReady()) {
            std::fprintf(stderr, "no FTP login\n");
            return 1;
        }
    }

    qint64 bestUp[2] = {-1, -1};   // backend, curl
    qint64 bestDown[2] = {-1, -1};
    // Failed runs (-1) never replace a time; otherwise the smallest time is kept.
    auto keep = [](qint64& best, qint64 ms) {
        if (ms >= 0 && (best < 0 || ms < best))
            best = ms;
    };
    // Each run goes in this order: backend upload, curl upload, backend download, curl download.
    // Each download reads the file its own side uploaded earlier in the same run.
    for (int run = 0; run < kRuns; ++run) {
        keep(bestUp[0], timeBackend(backend, true, source, "/backend.bin"));
        if (hashOf(server.local("/backend.bin")) != hash) {
            std::fprintf(stderr, "the backend's upload differs\n");
            return 1;
        }
        keep(bestUp[1], timeCurl(server, true, source, "/curl.bin"));
        if (QFileInfo(server.local("/curl.bin")).size() != bytes) {
            std::fprintf(stderr, "curl's upload differs in size\n");
            return 1;
        }
        // The old copy is removed first, so a file left by the previous download cannot pass the
        // check below.
        QFile::remove(back);
        keep(bestDown[0], timeBackend(backend, false, back, "/backend.bin"));
        if (hashOf(back) != hash) {
            std::fprintf(stderr, "the backend's download differs\n");
            return 1;
        }
        QFile::remove(back);
        keep(bestDown[1], timeCurl(server, false, back, "/curl.bin"));
        if (QFileInfo(back).size() != bytes) {
            std::fprintf(stderr, "curl's download differs in size\n");
            return 1;
        }
    }
    // The program exits with status 1 when a side has no successful run in some direction.
    if (bestUp[0] < 0 || bestUp[1] < 0 || bestDown[0] < 0 || bestDown[1] < 0)
        return 1;

    // Both sides move the same number of bytes, so each ratio equals curl's time divided by the
    // backend's; for example, 1,000 ms against 900 ms prints 0.90.
    const double up[2] = {mibPerSecond(bytes, bestUp[0]), mibPerSecond(bytes, bestUp[1])};
    const double down[2] = {mibPerSecond(bytes, bestDown[0]), mibPerSecond(bytes, bestDown[1])};
    std::printf("ftpbench: %lld MiB through pyftpdlib on 127.0.0.1, best of %d\n", mib, kRuns);
    std::printf("  upload:   backend %7.1f MiB/s (%lld ms)  curl %7.1f MiB/s (%lld ms)  ratio %.2f\n", up[0],
                bestUp[0], up[1], bestUp[1], up[0] / up[1]);
    std::printf("  download: backend %7.1f MiB/s (%lld ms)  curl %7.1f MiB/s (%lld ms)  ratio %.2f\n", down[0],
                bestDown[0], down[1], bestDown[1], down[0] / down[1]);
    return 0;
}
