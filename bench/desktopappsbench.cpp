// Installed applications: a scan of 2,000 desktop entries (each about the
// size of a real one, with translated names and comments) that the cache
// cannot answer, and the cached `forMime` the open-with menu calls.
//
//   bench/desktopappsbench [entries]
//
// The entries are generated in a private XDG data folder; the system's
// application folders are left out. Scans read the files from the page
// cache (the folder's time is changed before each, so the cache misses).
// Each figure is the best and the median of its runs.
#include "desktop/desktopapps.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

const char* const kLanguages[] = {"ar", "de", "en_GB", "eo", "fr", "he", "hi", "it", "ja", "ko",
                                  "nl", "pt", "pt_BR", "ru", "tr", "zh_CN", "zh_TW", "es"};
const char* const kTypes[] = {"text/plain", "text/html", "image/png", "image/jpeg", "application/pdf",
                              "text/x-csrc", "audio/mpeg", "video/mp4", "application/zip", "text/markdown"};

void generate(const QString& folder, int count)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        QByteArray body = "[Desktop Entry]\nType=Application\nName=Programa " + QByteArray::number(i) + "\n";
        for (const char* l : kLanguages)
            body += QByteArray("Name[") + l + "]=Programa " + QByteArray::number(i) + " " + l + "\n"
                    + "Comment[" + l + "]=Un programa de prueba con un comentario de longitud normal\n";
        body += "Exec=programa-" + QByteArray::number(i) + " %U\nIcon=programa\nTerminal=false\n";
        body += "Categories=Utility;Office;\nMimeType=";
        for (int t = 0; t < 4; ++t)
            body += QByteArray(kTypes[(i + t * 3) % 10]) + ";";
        body += "\nKeywords=prueba;programa;\n\n[Desktop Action nueva]\nName=Nueva ventana\nExec=programa --nueva\n";
        QFile f(folder + QStringLiteral("/programa-%1.desktop").arg(i));
        f.open(QIODevice::WriteOnly);
        f.write(body);
    }
}

struct Figures {
    double best;
    double median;
};

Figures measure(int runs, const std::function<void()>& before, const std::function<void()>& run)
{
    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        before();
        QElapsedTimer t;
        t.start();
        run();
        ms << t.nsecsElapsed() / 1e6;
    }
    std::sort(ms.begin(), ms.end());
    return {ms.constFirst(), ms.at(ms.size() / 2)};
}

} // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    QTemporaryDir root;
    const QString data = root.path() + QStringLiteral("/data");
    const QString system = root.path() + QStringLiteral("/system");
    QDir().mkpath(system);
    QFile::link(QStringLiteral("/usr/share/mime"), system + QStringLiteral("/mime"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(system));
    qputenv("HOME", QFile::encodeName(root.path()));
    QCoreApplication app(argc, argv);
    const QString apps = data + QStringLiteral("/applications");
    generate(apps, count);

    qint64 stamp = 1600000000;
    const QByteArray folder = QFile::encodeName(apps);
    const auto invalidate = [&] {
        const struct timespec times[2] = {{stamp, 0}, {stamp, 0}};
        ++stamp;
        ::utimensat(AT_FDCWD, folder.constData(), times, 0);
    };
    qsizetype found = 0;
    DesktopApps::all(); // page cache warm
    const Figures scan = measure(7, invalidate, [&] { found = DesktopApps::all().size(); });
    qsizetype matches = 0;
    DesktopApps::forMime(QStringLiteral("text/plain"), true);
    const Figures cached =
        measure(51, [] {}, [&] { matches = DesktopApps::forMime(QStringLiteral("text/x-csrc"), true).size(); });

    std::printf("scan of %d entries (cache missed): best %.1f ms, median %.1f ms (%lld applications)\n", count,
                scan.best, scan.median, static_cast<long long>(found));
    std::printf("cached forMime(text/x-csrc, ancestors): best %.2f ms, median %.2f ms (%lld matches; aim <= 5 ms)\n",
                cached.best, cached.median, static_cast<long long>(matches));
    return 0;
}
