// DiskUsage::Scanner: one scan per run on a thread of its own.
//
// A run is its State. The worker only ever posts queued calls to the scanner
// named by the State's `owner`, under the State's mutex; the scanner clears
// `owner` under that mutex when it starts another run or goes away, so an
// abandoned run can neither reach a destroyed scanner nor deliver anything.
// The run's thread deletes itself when it ends; threads still running at
// program exit get a short wait (see waitForRunsAtExit).

#include "diskusage/duscanner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QMutex>
#include <QThread>

#include <algorithm>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace DiskUsage {

struct Scanner::State {
    std::atomic<bool> cancel{false};
    QMutex mutex;             // guards `result` and `owner`
    Result result;            // the finished result on its way to the scanner
    Scanner* owner = nullptr; // the scanner while this is its current run
};

namespace {

constexpr int kNiceStep = 10;     // added to the worker's nice value
constexpr int kIoPriority = 7;    // lowest level of the best-effort I/O class
constexpr int kExitWaitMs = 2000; // how long program exit waits for runs

// Runs whose threads have not ended, so that exit can wait for them.
struct Runs {
    QMutex mutex;
    QHash<QThread*, std::shared_ptr<Scanner::State>> live;
    bool exitHookInstalled = false;
};

Runs& runs()
{
    static Runs r;
    return r;
}

std::function<void(const QString&)>& beforeScanHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

// QThread priorities mean nothing under Linux's default scheduler: lower
// the thread's nice value and its I/O priority instead. Failures leave the
// thread as it was.
void lowerPriority()
{
    const pid_t tid = static_cast<pid_t>(::syscall(SYS_gettid));
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, tid);
    if (errno == 0)
        ::setpriority(PRIO_PROCESS, tid, std::min(nice + kNiceStep, 19));
    constexpr int kWhoProcess = 1;      // IOPRIO_WHO_PROCESS
    constexpr int kClassBestEffort = 2; // IOPRIO_CLASS_BE
    constexpr int kClassShift = 13;     // IOPRIO_CLASS_SHIFT
    ::syscall(SYS_ioprio_set, kWhoProcess, tid, (kClassBestEffort << kClassShift) | kIoPriority);
}

// Program exit (the application object's destruction): every run still
// going is cancelled and waited for, all of them together at most
// kExitWaitMs. A run hung in a file system call beyond that is left behind.
void waitForRunsAtExit()
{
    Runs& r = runs();
    QHash<QThread*, std::shared_ptr<Scanner::State>> live;
    {
        QMutexLocker lock(&r.mutex);
        live.swap(r.live);
    }
    for (const auto& state : std::as_const(live))
        state->cancel.store(true);
    const QDeadlineTimer deadline(kExitWaitMs);
    for (auto it = live.cbegin(); it != live.cend(); ++it) {
        if (it.key()->wait(deadline))
            delete it.key();
    }
}

void registerRun(QThread* thread, const std::shared_ptr<Scanner::State>& state)
{
    Runs& r = runs();
    QMutexLocker lock(&r.mutex);
    r.live.insert(thread, state);
    if (!r.exitHookInstalled && QCoreApplication::instance()) {
        qAddPostRoutine(waitForRunsAtExit);
        r.exitHookInstalled = true;
    }
}

// True when the thread was still registered (exit has not taken it over).
bool unregisterRun(QThread* thread)
{
    Runs& r = runs();
    QMutexLocker lock(&r.mutex);
    return r.live.remove(thread) > 0;
}

} // namespace

Scanner::Scanner(QObject* parent)
    : QObject(parent)
{
}

Scanner::~Scanner()
{
    if (m_state) {
        QMutexLocker lock(&m_state->mutex);
        m_state->owner = nullptr;
        m_state->cancel.store(true);
    }
}

void Scanner::start(const QString& path)
{
    if (m_state) {
        QMutexLocker lock(&m_state->mutex);
        m_state->owner = nullptr;
        m_state->cancel.store(true);
    }
    auto state = std::make_shared<State>();
    state->owner = this;
    m_state = state;
    m_scanning = true;
    m_result = Result();

    QThread* thread = QThread::create([state, path] {
        lowerPriority();
        if (const auto& hook = beforeScanHook())
            hook(path);
        auto report = [state](qint64 items, qint64 bytes) {
            if (state->cancel.load())
                return;
            QMutexLocker lock(&state->mutex);
            if (Scanner* owner = state->owner) {
                QMetaObject::invokeMethod(
                    owner,
                    [owner, state, items, bytes] {
                        if (owner->m_state == state)
                            emit owner->progress(items, bytes);
                    },
                    Qt::QueuedConnection);
            }
        };
        Result result = scan(path, &state->cancel, report);
        QMutexLocker lock(&state->mutex);
        if (Scanner* owner = state->owner) {
            state->result = std::move(result);
            QMetaObject::invokeMethod(
                owner,
                [owner, state] {
                    if (owner->m_state != state)
                        return;
                    {
                        QMutexLocker lock(&state->mutex);
                        owner->m_result = std::move(state->result);
                    }
                    owner->m_scanning = false;
                    emit owner->finished();
                },
                Qt::QueuedConnection);
        }
        lock.unlock();
        // An abandoned run's tree goes here, on this thread.
    });
    registerRun(thread, state);
    connect(thread, &QThread::finished, thread, [thread] {
        if (unregisterRun(thread))
            thread->deleteLater();
    });
    thread->start(QThread::LowPriority);
}

void Scanner::cancel()
{
    if (m_state)
        m_state->cancel.store(true);
}

Result Scanner::takeResult()
{
    Result out;
    out.root = std::move(m_result.root);
    out.unreadable = std::move(m_result.unreadable);
    m_result.unreadable.clear();
    out.unreadableCount = m_result.unreadableCount;
    out.cancelled = m_result.cancelled;
    return out;
}

namespace Testing {

void setBeforeScanHook(std::function<void(const QString& path)> hook)
{
    beforeScanHook() = std::move(hook);
}

int runningThreads()
{
    Runs& r = runs();
    QMutexLocker lock(&r.mutex);
    return static_cast<int>(r.live.size());
}

} // namespace Testing

} // namespace DiskUsage
