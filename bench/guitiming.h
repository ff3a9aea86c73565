// Timing helpers of the widget benchmarks: the GUI thread's CPU time and
// an application object that times every event it delivers.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <ctime>

namespace {

qint64 threadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Times every event the GUI thread delivers from its event loop (nested
// deliveries count with their outermost one).
class TimingApp : public QApplication {
public:
    using QApplication::QApplication;
    bool measuring = false;
    qint64 longestNs = 0;
    QByteArray longestWhat;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!measuring || depth > 0) {
            ++depth;
            const bool r = QApplication::notify(receiver, event);
            --depth;
            return r;
        }
        const QByteArray what = QByteArray(receiver->metaObject()->className()) + " event "
            + QByteArray::number(int(event->type()));
        ++depth;
        const qint64 start = threadCpuNs();
        const bool r = QApplication::notify(receiver, event);
        const qint64 spent = threadCpuNs() - start;
        --depth;
        if (spent > longestNs) {
            longestNs = spent;
            longestWhat = what;
        }
        return r;
    }

private:
    int depth = 0;
};

// The best wall-clock time of three runs of a command (program first),
// after one run that warms the caches; its output is dropped.
qint64 timeCommand(const QStringList& command)
{
    qint64 best = -1;
    for (int i = 0; i < 4; ++i) {
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(command.first(), command.mid(1));
        p.waitForFinished(-1);
        const qint64 ns = t.nsecsElapsed();
        if (i > 0 && (best < 0 || ns < best))
            best = ns;
    }
    return best;
}

} // namespace
