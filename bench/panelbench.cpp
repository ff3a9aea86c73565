// Opens a folder of 100,000 entries in a FilePanel and measures the time
// until the details view holds every entry, beside `ls -l` on the same
// folder; a 16 ms timer records the longest stall of the GUI thread while
// the folder loads. The stall is given twice: as wall-clock lateness of that
// timer (includes time the thread waited for a CPU on a busy machine), and as
// the GUI thread's CPU time in the longest single event it delivered (work
// done without returning to the event loop, whatever the load), with the
// receiver that took it.
//
//   bench/panelbench [folder] [entries]
//
// Without a folder, one is generated under the temporary folder and removed
// afterwards. Runs under any Qt platform (QT_QPA_PLATFORM=offscreen works).
#include "guitiming.h"
#include "panel/filepanel.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <cstdio>
#include <ctime>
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
                if (::write(fd, "xxxxxxx", size_t(i % 7)) < 0)
                    std::perror("write");
                ::close(fd);
            }
        }
    }
}

struct PanelRun {
    qint64 shownNs = -1;
    qint64 worstStallNs = 0;
    qint64 worstBusyNs = 0;
    QByteArray worstWhat;
    qint64 sortNs = 0;
    qint64 mergeNs = 0;
    QByteArray mergeWhat;
    int rows = 0;
};

// One panel opening `folder`; done when the details view's root holds
// `count` rows and the event loop has had one idle turn after that.
PanelRun timePanel(TimingApp& app, const QString& folder, int count)
{
    PanelRun run;
    FilePanel panel;
    panel.resize(900, 700);
    panel.show();
    QCoreApplication::processEvents();
    auto* view = panel.findChild<QTreeView*>(QStringLiteral("vistaDetalles"));

    QElapsedTimer clock;
    qint64 lastTick = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(16);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        run.worstStallNs = qMax(run.worstStallNs, now - lastTick - 16000000);
        lastTick = now;
    });

    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QAbstractItemModel* m = view->model();
        run.rows = m->rowCount(view->rootIndex());
        if (run.rows >= count && run.shownNs < 0) {
            run.shownNs = clock.nsecsElapsed();
            // Let sorting and layout that are still queued run, then stop.
            QTimer::singleShot(300, &loop, &QEventLoop::quit);
        }
    });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);

    app.longestNs = 0;
    app.measuring = true;
    clock.start();
    ticker.start();
    poll.start();
    const qint64 navStart = threadCpuNs();
    panel.navigateTo(folder); // counted like the event of a click would be
    const qint64 navSpent = threadCpuNs() - navStart;
    loop.exec();
    app.measuring = false;
    run.worstWhat = app.longestWhat;
    run.worstBusyNs = app.longestNs;
    if (navSpent > run.worstBusyNs) {
        run.worstBusyNs = navSpent;
        run.worstWhat = "navigateTo";
    }
    ticker.stop();
    poll.stop();
    // One new file in the folder: the watch lists it again in the
    // background and merges the change; the longest GUI event is kept.
    {
        const QString extra = folder + QStringLiteral("/zz-new-entry");
        QEventLoop wait;
        QObject::connect(view->model(), &QAbstractItemModel::rowsInserted, &wait, &QEventLoop::quit);
        QTimer::singleShot(10000, &wait, &QEventLoop::quit);
        app.longestNs = 0;
        app.measuring = true;
        QFile(extra).open(QIODevice::WriteOnly);
        wait.exec();
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        app.measuring = false;
        run.mergeNs = app.longestNs;
        run.mergeWhat = app.longestWhat;
        QFile::remove(extra);
    }
    // A click on the date column's header: the time the GUI thread spends
    // in the call (a big folder is sorted on the pool and applied later).
    QElapsedTimer sortClock;
    sortClock.start();
    view->sortByColumn(3, Qt::DescendingOrder);
    run.sortNs = sortClock.nsecsElapsed();
    return run;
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

    const qint64 ls = timeCommand({QStringLiteral("ls"), QStringLiteral("-l"), folder});
    // Three times: the first run reads a cold icon and mime cache of the process.
    PanelRun best;
    for (int i = 0; i < 3; ++i) {
        const PanelRun r = timePanel(app, folder, count);
        // Let the last panel's teardown (deferred deletes, late pool
        // results) finish before the next clock starts.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        std::printf("run %d: shown after %8.1f ms, %d rows, timer late by %6.1f ms, longest event %6.1f ms (%s)\n",
                    i + 1, r.shownNs / 1e6, r.rows, r.worstStallNs / 1e6, r.worstBusyNs / 1e6,
                    r.worstWhat.constData());
        if (best.shownNs < 0 || (r.shownNs >= 0 && r.shownNs < best.shownNs))
            best = r;
    }

    std::printf("entries:                 %d\n", count);
    std::printf("sort request (GUI):      %8.1f ms\n", best.sortNs / 1e6);
    std::printf("one new entry merged:    %8.1f ms  longest GUI event (%s)\n", best.mergeNs / 1e6,
                best.mergeWhat.constData());
    std::printf("panel shows the folder:  %8.1f ms\n", best.shownNs / 1e6);
    std::printf("ls -l:                   %8.1f ms\n", ls / 1e6);
    std::printf("ratio (panel / ls):      %8.2f  (aim: at most 2.00)\n", double(best.shownNs) / double(ls));
    std::printf("16 ms timer late by:     %8.1f ms  (wall clock, includes waiting for a CPU)\n", best.worstStallNs / 1e6);
    std::printf("longest GUI event:       %8.1f ms  (thread CPU time; aim: one frame, 16 ms)\n", best.worstBusyNs / 1e6);
    return 0;
}
