// Opens a folder of 100,000 entries in the icons-by-date view and measures
// the time until it is complete (listed, grouped, laid out and the tiles of
// the viewport made), beside `ls -lt` on the same folder (aim: at most 3
// times). The GUI thread's longest stretch is given as in panelbench: the
// CPU time of the longest single event, and how late a 16 ms timer ran.
// Then the same figures for a resize that changes the tile width, for
// scrolling to the end, for select all, for one new file (as the folder
// watch brings it in, after its quiet time; aim: 0.3 s) and for listing
// the whole folder again.
//
//   bench/dateviewbench [folder] [entries]
//
// Without a folder, one is generated under the temporary folder (entries
// dated one every ten minutes back from now, every tenth a folder, every
// fiftieth with a name of several lines) and removed afterwards. Runs under
// any Qt platform (QT_QPA_PLATFORM=offscreen works).
#include "guitiming.h"
#include "panel/dategroupiconview.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void generate(const QString& folder, int count)
{
    const QByteArray base = QFile::encodeName(folder) + "/";
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < count; ++i) {
        QByteArray name = base + (i % 10 == 0 ? "dir-" : "file-") + QByteArray::number(i);
        if (i % 50 == 1)
            name += " with a longer name that needs more than one line in a tile.txt";
        if (i % 10 == 0) {
            ::mkdir(name.constData(), 0755);
        } else {
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0)
                ::close(fd);
        }
        const struct timespec times[2] = {{time_t(now - i * 600), 0}, {time_t(now - i * 600), 0}};
        ::utimensat(AT_FDCWD, name.constData(), times, 0);
    }
}

struct Figures {
    qint64 doneNs = -1;
    qint64 lateNs = 0;
    qint64 busyNs = 0;
    QByteArray busyWhat;
};

// Runs `step` (counted as one GUI event) and the event loop until the view
// is no longer busy and has had 300 ms more of idle turns.
Figures measure(TimingApp& app, DateGroupIconView& view, const std::function<void()>& step)
{
    Figures f;
    QElapsedTimer clock;
    qint64 lastTick = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(16);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        f.lateNs = qMax(f.lateNs, now - lastTick - 16000000);
        lastTick = now;
    });
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!view.isBusy() && f.doneNs < 0) {
            f.doneNs = clock.nsecsElapsed();
            QTimer::singleShot(300, &loop, &QEventLoop::quit);
        }
    });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);

    app.longestNs = 0;
    app.measuring = true;
    clock.start();
    ticker.start();
    const qint64 start = threadCpuNs();
    step();
    const qint64 spent = threadCpuNs() - start;
    poll.start();
    loop.exec();
    app.measuring = false;
    f.busyNs = app.longestNs;
    f.busyWhat = app.longestWhat;
    if (spent > f.busyNs) {
        f.busyNs = spent;
        f.busyWhat = "the step itself";
    }
    return f;
}

void print(const char* what, const Figures& f)
{
    std::printf("%-26s %8.1f ms  timer late by %6.1f ms  longest event %6.1f ms (%s)\n", what, f.doneNs / 1e6,
                f.lateNs / 1e6, f.busyNs / 1e6, f.busyWhat.constData());
}

void settle()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace

int main(int argc, char** argv)
{
    TimingApp app(argc, argv);
    const QStringList args = app.arguments();
    const int count = args.size() > 2 ? args.at(2).toInt() : 100000;
    QTemporaryDir temp;
    QString folder = args.size() > 1 ? args.at(1) : QString();
    if (folder.isEmpty()) {
        folder = temp.path() + QStringLiteral("/big");
        QDir().mkpath(folder);
        std::printf("generating %d entries in %s\n", count, qPrintable(folder));
        generate(folder, count);
    }

    const qint64 ls = timeCommand({QStringLiteral("ls"), QStringLiteral("-lt"), folder});
    Figures best;
    // Three times: the first run meets cold icon, font and mime caches.
    for (int i = 0; i < 3; ++i) {
        DateGroupIconView view;
        view.resize(1000, 800);
        view.show();
        QCoreApplication::processEvents();
        const Figures f = measure(app, view, [&] { view.setPath(folder); });
        std::printf("run %d: ", i + 1);
        print("complete after", f);
        if (best.doneNs < 0 || f.doneNs < best.doneNs)
            best = f;
        if (i < 2) {
            settle();
            continue;
        }
        print("resize (new tile width)", measure(app, view, [&] { view.resize(700, 800); }));
        print("scroll to the end", measure(app, view, [&] {
                  view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
              }));
        print("select all", measure(app, view, [&] { view.selectAll(); }));
        print("one new file", measure(app, view, [&] {
                  QFile(folder + QStringLiteral("/zz-new-entry")).open(QIODevice::WriteOnly);
                  view.updateChanged(); // as the folder watch does 300 ms later
              }));
        print("the file removed", measure(app, view, [&] {
                  QFile::remove(folder + QStringLiteral("/zz-new-entry"));
                  view.updateChanged();
              }));
        print("whole folder again", measure(app, view, [&] { view.refresh(); }));
        settle();
    }
    std::printf("entries:                  %d\n", count);
    std::printf("view complete:            %8.1f ms\n", best.doneNs / 1e6);
    std::printf("ls -lt:                   %8.1f ms\n", ls / 1e6);
    std::printf("ratio (view / ls):        %8.2f  (aim: at most 3.00)\n", double(best.doneNs) / double(ls));
    std::printf("16 ms timer late by:      %8.1f ms  (wall clock, includes waiting for a CPU)\n", best.lateNs / 1e6);
    std::printf("longest GUI event:        %8.1f ms  (thread CPU time; aim: one frame, 16 ms)\n", best.busyNs / 1e6);
    return 0;
}
