// Lists a folder of 100,000 entries with LocalBackend and with `ls -f -l`
// on the same folder, and prints both times and their ratio.
//
//   bench/listbench [folder] [entries]
//
// Without a folder, one is generated under the temporary folder and removed
// afterwards. Each side runs five times after one warm-up; the best run
// counts, so both read a warm cache.
#include "bench/besttime.h"
#include "fs/localbackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void generate(const QString& folder, int count)
{
    const QByteArray base = QFile::encodeName(folder) + "/";
    for (int i = 0; i < count; ++i) {
        const QByteArray name = base + (i % 10 == 0 ? "dir-" : "file-") + QByteArray::number(i);
        if (i % 10 == 0) {
            ::mkdir(name.constData(), 0755);
        } else {
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                ::write(fd, "x", size_t(i % 7));
                ::close(fd);
            }
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int count = args.size() > 2 ? args.at(2).toInt() : 100000;
    QTemporaryDir temp;
    QString folder = args.size() > 1 ? args.at(1) : QString();
    if (folder.isEmpty()) {
        folder = temp.path();
        std::printf("generating %d entries in %s\n", count, qPrintable(folder));
        generate(folder, count);
    }

    LocalBackend backend;
    int listed = 0;
    QObject::connect(&backend, &VfsBackend::entriesReady, [&](const QString&, const QList<VfsEntry>& e) { listed = int(e.size()); });
    const qint64 ours = bestOf([&] { backend.listDir(folder); });

    const qint64 ls = bestOf([&] {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QStringLiteral("ls"), {QStringLiteral("-f"), QStringLiteral("-l"), folder});
        p.waitForFinished(-1);
    });

    std::printf("entries listed:         %d\n", listed);
    std::printf("LocalBackend::listDir:  %8.1f ms\n", ours / 1e6);
    std::printf("ls -f -l:               %8.1f ms\n", ls / 1e6);
    std::printf("ratio (ours / ls):      %8.2f  (aim: at most 1.50)\n", double(ours) / double(ls));
    return 0;
}
