/*
 * Holds the recent-path list in one process-wide Store. add() edits the copy in memory and
 * restarts a single-shot timer; its timeout hands a snapshot to a one-thread pool that writes it
 * to QSettings. The pending flag decides where list() reads: the memory copy while a write is
 * owed, otherwise the settings once any running write ends. flush() forces the write and waits for
 * it.
 */
#include "panel/recentpaths.h"

#include <QCoreApplication>
#include <QSettings>
#include <QThreadPool>
#include <QTimer>

namespace {

const QString kKey = QStringLiteral("recent/paths");
constexpr int kLimit = 50;
constexpr int kWriteDelayMs = 1000;

struct Store {
    QStringList paths;
    bool pending = false; // `paths` holds visits not written yet
    QTimer* timer = nullptr;
    QThreadPool writer; // one thread: writes land in the order made

    Store() { writer.setMaxThreadCount(1); }
};

Store& store()
{
    static Store s;
    return s;
}

void writeNow()
{
    Store& s = store();
    if (!s.pending)
        return;
    s.pending = false;
    if (s.timer)
        s.timer->stop();
    // The lambda holds its own copy, so visits made meanwhile on the GUI thread do not race with
    // the writer thread.
    const QStringList snapshot = s.paths;
    s.writer.start([snapshot] {
        QSettings settings;
        settings.setValue(kKey, snapshot);
        settings.sync();
    });
}

} // namespace

QStringList RecentPaths::list()
{
    Store& s = store();
    if (s.pending)
        return s.paths;
    s.writer.waitForDone(); // a write under way is the newest state
    return QSettings().value(kKey).toStringList();
}

void RecentPaths::add(const QString& path)
{
    if (path.isEmpty())
        return;
    Store& s = store();
    // Starting from the stored list picks up changes made in the settings since the last write.
    if (!s.pending)
        s.paths = list();
    s.paths.removeAll(path);
    s.paths.prepend(path);
    while (s.paths.size() > kLimit)
        s.paths.removeLast();
    s.pending = true;
    if (!s.timer) {
        s.timer = new QTimer(QCoreApplication::instance());
        s.timer->setSingleShot(true);
        s.timer->setInterval(kWriteDelayMs);
        QObject::connect(s.timer, &QTimer::timeout, s.timer, [] { writeNow(); });
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, s.timer, [] { flush(); });
    }
    s.timer->start();
}

void RecentPaths::flush()
{
    writeNow();
    store().writer.waitForDone();
}
