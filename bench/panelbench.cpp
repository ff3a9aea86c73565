// Opens a folder of 100,000 entries in a FilePanel and measures the time
// until the details view holds every entry, beside `ls -l` on the same
// folder; a 16 ms timer records the longest stall of the GUI thread while
// the folder loads. The stall is given twice: as wall-clock lateness of that
// timer (includes time the thread waited for a CPU on a busy machine), and as
// the GUI thread's CPU time in the longest single event it delivered (work
// done without returning to the event loop, whatever the load), with the
// receiver that took it.
//
// Then, in generated folders: the GUI thread's longest event over 200
// navigations between ten folders (each listed before the next step), and
// the time until a crumb's subfolder menu of a folder with 100,000
// subfolders is filled, with the longest GUI event meanwhile.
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
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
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

// Runs the event loop until `done` holds or `limitMs` passed; false then.
template<typename F>
bool waitFor(F done, int limitMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

struct Longest {
    qint64 ns = 0;
    QByteArray what;
    void take(qint64 spent, const QByteArray& w)
    {
        if (spent > ns) {
            ns = spent;
            what = w;
        }
    }
};

// 200 navigations between ten folders of 200 entries, each shown in full
// before the next; the navigation calls themselves count like events.
Longest timeNavigations(TimingApp& app, const QString& base, qint64* totalNs)
{
    QStringList folders;
    for (int i = 0; i < 10; ++i) {
        folders << base + QStringLiteral("/nav-%1").arg(i);
        QDir().mkpath(folders.last());
        generate(folders.last(), 200);
    }
    FilePanel panel;
    panel.resize(900, 700);
    panel.show();
    QCoreApplication::processEvents();
    auto* view = panel.findChild<QTreeView*>(QStringLiteral("vistaDetalles"));
    Longest longest;
    app.longestNs = 0;
    app.measuring = true;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 200; ++i) {
        const QString target = folders.at(i % folders.size());
        const qint64 start = threadCpuNs();
        panel.navigateTo(target);
        longest.take(threadCpuNs() - start, "navigateTo");
        if (!waitFor([&] { return panel.currentPath() == target && view->model()->rowCount(view->rootIndex()) == 200; }))
            std::printf("navigation %d did not finish\n", i);
    }
    *totalNs = clock.nsecsElapsed();
    app.measuring = false;
    longest.take(app.longestNs, app.longestWhat);
    return longest;
}

// The crumb menu of a folder with `count` subfolders, opened from the panel
// showing one of them: the time until its entries are in, and the longest
// GUI event from the click on.
Longest timeCrumbMenu(TimingApp& app, const QString& base, int count, qint64* filledNs, int* entries)
{
    const QString big = base + QStringLiteral("/subfolders");
    QDir().mkpath(big);
    const QByteArray prefix = QFile::encodeName(big) + "/carpeta-";
    for (int i = 0; i < count; ++i)
        ::mkdir((prefix + QByteArray::number(i)).constData(), 0755);
    const QString inner = big + QStringLiteral("/carpeta-0");
    FilePanel panel;
    panel.resize(900, 700);
    panel.show();
    panel.navigateTo(inner);
    QToolButton* crumb = nullptr;
    waitFor([&] {
        for (QToolButton* b : panel.findChildren<QToolButton*>(QStringLiteral("sep")))
            if (b->isVisible() && QDir::cleanPath(b->property("tznFolder").toString()) == big)
                crumb = b;
        return crumb != nullptr;
    });
    Longest longest;
    if (!crumb) {
        std::printf("no crumb for %s\n", qPrintable(big));
        return longest;
    }
    QMenu* menu = nullptr;
    app.longestNs = 0;
    app.measuring = true;
    QElapsedTimer clock;
    clock.start();
    const qint64 start = threadCpuNs();
    crumb->click();
    longest.take(threadCpuNs() - start, "crumb click");
    const bool filled = waitFor([&] {
        for (QMenu* m : panel.findChildren<QMenu*>())
            if (m->isVisible())
                menu = m;
        return menu && menu->actions().size() > 1;
    });
    *filledNs = filled ? clock.nsecsElapsed() : -1;
    *entries = menu ? int(menu->actions().size()) : 0;
    waitFor([] { return false; }, 200); // what the filled menu costs to show
    app.measuring = false;
    longest.take(app.longestNs, app.longestWhat);
    if (menu)
        menu->close();
    return longest;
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

    QTemporaryDir work;
    qint64 navNs = 0;
    const Longest nav = timeNavigations(app, work.path(), &navNs);
    std::printf("200 navigations:         %8.1f ms  longest GUI event %6.1f ms (%s)\n", navNs / 1e6, nav.ns / 1e6,
                nav.what.constData());
    qint64 filledNs = -1;
    int entries = 0;
    const Longest menu = timeCrumbMenu(app, work.path(), count, &filledNs, &entries);
    std::printf("crumb menu, %d subfolders: filled after %8.1f ms with %d entries, longest GUI event %6.1f ms (%s)\n",
                count, filledNs / 1e6, entries, menu.ns / 1e6, menu.what.constData());
    return 0;
}
