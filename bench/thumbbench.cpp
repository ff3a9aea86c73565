// Thumbnails of 200 JPEG photos of 4000 × 3000 pixels at 256 pixels into an
// empty cache: Thumbnailer::get for each file, beside gdk-pixbuf-thumbnailer
// -s 256 started once per file (as the desktop's thumbnailers run). Prints
// both times and their ratio (aim: at most 1.0).
//
//   bench/thumbbench [count]
//
// The photos are made by the bench (a colour field with fine detail, about
// 3.7 MB each, as heavy to decode as camera pictures) under the temporary
// folder and removed afterwards, with the cache. Both sides read the photos
// from a warm page cache and run one file at a time.
#include "preview/thumbnailer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentMap>

#include <cstdio>

namespace {

QImage photo(int seed)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = ((x / 3) * 7919 + (y / 3) * 104729 + seed * 31) % 23;
            line[x] = qRgb((x / 16 + seed * 13) % 256, (y / 12 + n) % 256, ((x + y) / 24 + 2 * n) % 256);
        }
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("gdk-pixbuf-thumbnailer"));
    if (tool.isEmpty()) {
        std::fprintf(stderr, "gdk-pixbuf-thumbnailer is missing (scripts/deps.sh installs it)\n");
        return 1;
    }
    QTemporaryDir work;
    QDir().mkpath(work.filePath(QStringLiteral("fotos")));
    QDir().mkpath(work.filePath(QStringLiteral("suyas")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(work.filePath(QStringLiteral("cache"))));

    QList<int> seeds;
    for (int i = 0; i < count; ++i)
        seeds << i;
    QStringList photos;
    for (int i : seeds)
        photos << work.filePath(QStringLiteral("fotos/foto-%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
    std::printf("making %d photos of 4000 x 3000...\n", count);
    std::fflush(stdout);
    QtConcurrent::blockingMap(seeds, [&](int i) { photo(i).save(photos.at(i), "JPEG", 90); });
    qint64 bytes = 0;
    for (const QString& p : photos)
        bytes += QFileInfo(p).size();

    QElapsedTimer t;
    t.start();
    int made = 0;
    for (const QString& p : photos)
        made += Thumbnailer::get(p, 256).isNull() ? 0 : 1;
    const qint64 ours = t.elapsed();

    t.restart();
    int theirs = 0;
    for (int i = 0; i < count; ++i) {
        const int code = QProcess::execute(tool, {QStringLiteral("-s"), QStringLiteral("256"), photos.at(i),
                                                  work.filePath(QStringLiteral("suyas/%1.png").arg(i))});
        theirs += code == 0 ? 1 : 0;
    }
    const qint64 reference = t.elapsed();

    std::printf("photos: %d, %.1f MiB\n", count, bytes / 1048576.0);
    std::printf("Thumbnailer::get:         %6lld ms (%d thumbnails, %.1f ms each)\n", static_cast<long long>(ours), made,
                double(ours) / count);
    std::printf("gdk-pixbuf-thumbnailer:   %6lld ms (%d thumbnails, %.1f ms each)\n", static_cast<long long>(reference),
                theirs, double(reference) / count);
    std::printf("ratio: %.2f (aim: <= 1.0)\n", reference > 0 ? double(ours) / double(reference) : 0.0);
    return made == count ? 0 : 1;
}
