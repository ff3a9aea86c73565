// The task pump of an SSH connection: tasks, SFTP lanes, the channel-open
// token, keepalives, the watchdog and teardown. Connecting and
// authenticating are in sshconnection_open.cpp.
#include "ssh/sshconnection.h"

#include "ssh/sshsession.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <libssh2.h>
#include <libssh2_sftp.h>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// Upper bound on passes over the task list in one pump(). When the last pass still moved
// something, pump() queues another run instead of looping on, so the event loop gets a turn.
constexpr int kPassesPerRun = 32;
// Every 15 s the timer marks a keepalive as due; libssh2 is configured with a 30 s interval and no
// reply wanted, and libssh2_keepalive_send decides from that interval whether to send.
constexpr int kKeepaliveTimerMs = 15000;
constexpr int kKeepaliveIntervalSeconds = 30;
constexpr int kWatchdogMs = 1000;
// Bounds each blocking libssh2 call during teardown, so closing does not wait long on a server
// that no longer answers.
constexpr int kTeardownTimeoutMs = 200;
constexpr int kReadBackoffMs = 100;
constexpr int kRealpathBuffer = 4095;

// Codes that mean the transport itself failed, as opposed to a server refusing a channel;
// ensureSftp and claimChannel turn these into a lost connection.
bool isSocketFailure(int code)
{
    return code == LIBSSH2_ERROR_SOCKET_SEND || code == LIBSSH2_ERROR_TIMEOUT
        || code == LIBSSH2_ERROR_SOCKET_DISCONNECT || code == LIBSSH2_ERROR_SOCKET_TIMEOUT
        || code == LIBSSH2_ERROR_SOCKET_RECV;
}

} // namespace

SshConnection::SshConnection(std::shared_ptr<SshSessionLink> link)
    : m_link(std::move(link))
{
}

SshConnection::~SshConnection()
{
    // Tasks are told with lost false: the connection was ended, not lost.
    abortAll(SshSession::tr("Conexión cerrada"), false);
    closeSession();
}

void SshConnection::post(std::function<void(SshSession*)> call)
{
    // The session pointer is read under the link's mutex; with no session the call is dropped.
    // Otherwise the call runs later, queued on the session's thread.
    std::lock_guard<std::mutex> lock(m_link->mutex);
    if (SshSession* session = m_link->session) {
        QMetaObject::invokeMethod(
            session, [session, call = std::move(call)] { call(session); }, Qt::QueuedConnection);
    }
}

void SshConnection::report(ConnectionLog::Kind kind, const QString& text)
{
    post([kind, text](SshSession* session) { session->logLine(kind, text); });
}

void SshConnection::shutdownSocket()
{
    // Shares the mutex with the close in closeSession, so the descriptor is never shut down after
    // it was closed. Shutting it down makes pending reads and writes on it fail.
    std::lock_guard<std::mutex> lock(m_socketMutex);
    if (m_socket >= 0)
        ::shutdown(m_socket, SHUT_RDWR);
}

LIBSSH2_SFTP* SshConnection::sftp() const
{
    // Returns the handle of the task now stepping; pump() and abortAll() set activeLane and
    // activeChannel beforehand. Channel 0 is the lane's main handle and channel k from 1 up is
    // extra[k-1].
    const Lane& lane = m_lanes[activeLane > 0 ? 1 : 0];
    return activeChannel > 0 && activeChannel < kChannelsPerLane ? lane.extra[activeChannel - 1] : lane.sftp;
}

int SshConnection::laneOf(const SshTask& task)
{
    // Any lane above 0 maps to the second lane.
    return task.sftpLane() > 0 ? 1 : 0;
}

bool SshConnection::isConnectionError(int code)
{
    // Everything except an SFTP status reply, a would-block and a too-small buffer counts as the
    // connection failing.
    return code != LIBSSH2_ERROR_SFTP_PROTOCOL && code != LIBSSH2_ERROR_EAGAIN
        && code != LIBSSH2_ERROR_BUFFER_TOO_SMALL;
}

QString SshConnection::lastError() const
{
    if (ssh) {
        char* message = nullptr;
        int length = 0;
        libssh2_session_last_error(ssh, &message, &length, 0);
        if (message && length > 0)
            return QString::fromUtf8(message, length);
    }
    return SshSession::tr("Error de conexión SSH");
}

void SshConnection::add(std::shared_ptr<SshTask> task)
{
    if (!task)
        return;
    // With no session the task is never queued: it is aborted at once as a lost connection.
    if (!ssh) {
        task->abort(SshSession::tr("Conexión cerrada"), true);
        return;
    }
    Entry entry;
    // An SFTP task starts marked as waiting, so onWatchdog ignores it until pump() gives it a
    // channel.
    entry.waitingForSftp = task->usesSftp();
    entry.task = std::move(task);
    entry.since.start();
    m_tasks.append(std::move(entry));
    wake();
}

void SshConnection::wake()
{
    // Coalesces wakes into one queued pump(); pump() clears the flag as it starts.
    if (m_wakePending)
        return;
    m_wakePending = true;
    QMetaObject::invokeMethod(this, [this] { pump(); }, Qt::QueuedConnection);
}

bool SshConnection::acquireOpen(const void* owner)
{
    // One opening at a time for the whole connection: the current owner may acquire again, and a
    // release by anyone else is ignored.
    if (m_openOwner && m_openOwner != owner)
        return false;
    m_openOwner = owner;
    return true;
}

void SshConnection::releaseOpen(const void* owner)
{
    if (m_openOwner != owner)
        return;
    m_openOwner = nullptr;
    // Lets the openers that waited for the token retry.
    wake();
}

void SshConnection::startPumping()
{
    // From here any libssh2 call may return EAGAIN; the notifiers and timers below run pump()
    // again when it might get further.
    libssh2_session_set_blocking(ssh, 0);
    libssh2_keepalive_config(ssh, 0, kKeepaliveIntervalSeconds);

    m_readNotifier = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, [this] { onReadable(); });
    m_writeNotifier = new QSocketNotifier(m_socket, QSocketNotifier::Write, this);
    // Enabled only while libssh2 waits to send (see the end of pump()), so a writable socket does
    // not trigger pumps constantly.
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, [this] { pump(); });

    // Timers are created once and only restarted on a later start.
    if (!m_keepaliveTimer) {
        m_keepaliveTimer = new QTimer(this);
        m_keepaliveTimer->setInterval(kKeepaliveTimerMs);
        connect(m_keepaliveTimer, &QTimer::timeout, this, [this] {
            m_keepaliveDue = true;
            pump();
        });
        m_watchdogTimer = new QTimer(this);
        m_watchdogTimer->setInterval(kWatchdogMs);
        connect(m_watchdogTimer, &QTimer::timeout, this, [this] { onWatchdog(); });
    }
    m_keepaliveTimer->start();
    m_watchdogTimer->start();
}

bool SshConnection::pump()
{
    m_wakePending = false;
    if (!ssh)
        return false;

    // A keepalive that would block leaves m_keepaliveDue set and is tried again on the next pump.
    if (m_keepaliveDue) {
        int next = 0;
        const int rc = libssh2_keepalive_send(ssh, &next);
        if (rc == 0) {
            m_keepaliveDue = false;
        } else if (rc != LIBSSH2_ERROR_EAGAIN) {
            lose(SshSession::tr("Se perdió la conexión: %1").arg(lastError()));
            return false;
        }
    }

    bool movedAny = false;
    for (int pass = 1; pass <= kPassesPerRun; ++pass) {
        bool progress = false;
        QString error;
        // Lane 0 is opened even without tasks, since it supplies the home folder; states 3 and 4
        // are its ready and failed ends. Any result other than 1 (wait) is a change of state, so
        // it counts as progress.
        if (m_lanes[0].state != 3 && m_lanes[0].state != 4) {
            const int rc = ensureSftp(0, &error);
            if (rc == 3) {
                lose(error);
                return movedAny;
            }
            if (rc != 1)
                progress = true;
        }

        // Per lane: whether a task was met in this pass, and whether the
        // tasks after it wait for their turn.
        bool laneSeen[2] = {false, false};
        bool laneClosed[2] = {false, false};
        int i = 0;
        while (i < m_tasks.size()) {
            // Keep the task alive while it steps: it may end the connection.
            const std::shared_ptr<SshTask> task = m_tasks[i].task;
            // Non-SFTP tasks skip the lane rules and step directly.
            if (task->usesSftp()) {
                const int lane = laneOf(*task);
                const bool first = !laneSeen[lane];
                laneSeen[lane] = true;
                // Within a lane, a later task runs only while every task before it in this pass
                // runs side by side; once one does not, or the lane was closed, the rest of the
                // lane waits.
                if (!first && (laneClosed[lane] || !task->runsSideBySide())) {
                    laneClosed[lane] = true;
                    ++i;
                    continue;
                }
                // The lane's first task holds its turn even while the lane
                // is still opening, so that a later task of the lane never
                // runs before it.
                if (!task->runsSideBySide())
                    laneClosed[lane] = true;
                const int rc = ensureSftp(lane, &error);
                if (rc == 1) {
                    laneClosed[lane] = true;
                    ++i;
                    continue;
                }
                if (rc == 3) {
                    lose(error);
                    return movedAny;
                }
                // The lane failed for good: the task is removed before it is aborted, and i stays
                // as it is because the list shifted.
                if (rc == 2) {
                    m_tasks.removeAt(i);
                    task->abort(error, false);
                    laneClosed[lane] = true;
                    progress = true;
                    continue;
                }
                // A claimed channel stays with the entry until it ends; claimChannel skips
                // channels held by other entries of the lane.
                if (m_tasks[i].channel < 0) {
                    const int channel = claimChannel(lane, i, &error);
                    if (channel == -2) {
                        lose(error);
                        return movedAny;
                    }
                    if (channel < 0) {
                        // Tasks start in their order: the later ones wait too.
                        laneClosed[lane] = true;
                        ++i;
                        continue;
                    }
                    m_tasks[i].channel = channel;
                }
                // The watchdog's clock for this task starts only now that it has a channel.
                if (m_tasks[i].waitingForSftp) {
                    m_tasks[i].waitingForSftp = false;
                    m_tasks[i].since.restart();
                }
                // sftp() reads these during the step to hand the task its handle.
                activeLane = lane;
                activeChannel = m_tasks[i].channel;
            }
            const int result = task->step(*this);
            // lose() or close() inside the step frees the session and empties m_tasks, so i is no
            // longer valid.
            if (!ssh)
                return movedAny; // a step closed the connection
            // A step that neither progressed nor finished keeps its since time, so the watchdog
            // measures how long it has waited.
            if (result == SshTask::kProgressed) {
                m_tasks[i].since.restart();
                progress = true;
                ++i;
            } else if (result == SshTask::kFinished) {
                m_tasks.removeAt(i);
                progress = true;
            } else if (result == SshTask::kBroken) {
                lose(SshSession::tr("Se perdió la conexión: %1").arg(lastError()));
                return movedAny;
            } else {
                ++i;
            }
        }

        movedAny = movedAny || progress;
        if (!progress)
            break;
        if (pass == kPassesPerRun)
            wake();
    }

    // Watches for writability only while libssh2 reports it is blocked on sending.
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(libssh2_session_block_directions(ssh)
                                    & LIBSSH2_SESSION_BLOCK_OUTBOUND);
    return movedAny;
}

void SshConnection::onReadable()
{
    // Readable data that no task consumed: if lane 0 exists, its channel is asked whether the
    // server closed it, and EAGAIN sends control back to pump().
    if (pump() || !ssh)
        return;
    // Data arrived that no task read.
    if (LIBSSH2_SFTP* channelOwner = m_lanes[0].sftp) {
        const int rc = libssh2_channel_wait_eof(libssh2_sftp_get_channel(channelOwner));
        if (rc == LIBSSH2_ERROR_EAGAIN)
            pump();
        else if (rc == 0)
            lose(SshSession::tr("Se perdió la conexión: %1").arg(SshSession::tr("el servidor cerró el canal")));
        else
            lose(SshSession::tr("Se perdió la conexión: %1").arg(lastError()));
        return;
    }
    // Nothing reads the socket: back off so that it does not spin the thread.
    m_readNotifier->setEnabled(false);
    QPointer<QSocketNotifier> notifier = m_readNotifier;
    QTimer::singleShot(kReadBackoffMs, this, [notifier] {
        if (notifier)
            notifier->setEnabled(true);
    });
    // The write notifier runs pump() once the socket is writable, so queued work still advances.
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(true);
}

void SshConnection::onWatchdog()
{
    for (const Entry& entry : std::as_const(m_tasks)) {
        // Only tasks that hold a channel and await the server are timed; one overdue task is
        // enough to drop the connection.
        if (entry.waitingForSftp || !entry.task->awaitsServer())
            continue;
        if (entry.since.elapsed() > m_noResponseTimeoutMs) {
            lose(SshSession::tr("Se perdió la conexión: el servidor no responde"));
            return;
        }
    }
}

// Opens a lane in steps. Returns 0 ready, 1 try again later, 2 the lane failed (error set), 3
// connection lost (error set). Lane states: 0 not started, 1 opening, 2 lane 0 open with the home
// folder still unknown, 3 ready, 4 failed.
int SshConnection::ensureSftp(int lane, QString* error)
{
    Lane& l = m_lanes[lane];
    if (l.state == 3)
        return 0;
    if (l.state == 4) {
        *error = l.error;
        return 2;
    }
    if (l.state == 0 || l.state == 1) {
        // The token is held across EAGAIN returns, so no other channel opening interleaves with
        // this one.
        if (m_openOwner && m_openOwner != &l)
            return 1;
        m_openOwner = &l;
        if (lane == 0 && l.state == 0)
            report(ConnectionLog::Step, SshSession::tr("Abriendo el canal SFTP…"));
        l.state = 1;
        l.sftp = libssh2_sftp_init(ssh);
        if (!l.sftp) {
            const int code = libssh2_session_last_errno(ssh);
            if (code == LIBSSH2_ERROR_EAGAIN)
                return 1;
            // Released on both outcomes below; after EAGAIN above it stays held.
            if (m_openOwner == &l) {
                m_openOwner = nullptr;
                wake();
            }
            if (isSocketFailure(code)) {
                *error = SshSession::tr("Se perdió la conexión: %1").arg(lastError());
                return 3;
            }
            // A failed lane stays failed and every later task of it is aborted with l.error; lane
            // 0 falls back to "/" as home.
            l.state = 4;
            if (lane == 0)
                home = QStringLiteral("/");
            l.error = SshSession::tr("El servidor no ofrece SFTP: %1").arg(lastError());
            report(ConnectionLog::Error, l.error);
            *error = l.error;
            return 2;
        }
        if (m_openOwner == &l) {
            m_openOwner = nullptr;
            wake();
        }
        // Lane 1 skips the home folder lookup.
        if (lane == 1) {
            l.state = 3;
            return 0;
        }
        l.state = 2;
    }
    // Lane 0: find the home folder.
    char buffer[kRealpathBuffer];
    // Realpath of "."; a result of 0 or an error other than EAGAIN gives "/". On EAGAIN the state
    // stays 2, so the next call only retries this lookup.
    const int length = libssh2_sftp_symlink_ex(l.sftp, ".", 1, buffer, sizeof buffer,
                                               LIBSSH2_SFTP_REALPATH);
    if (length == LIBSSH2_ERROR_EAGAIN)
        return 1;
    home = length > 0 ? QString::fromUtf8(buffer, length) : QStringLiteral("/");
    report(ConnectionLog::Ok, SshSession::tr("Canal SFTP abierto; carpeta personal: %1").arg(home));
    l.state = 3;
    return 0;
}

// Picks a channel for m_tasks[entry] on the lane: 0, the main handle, if free, else the first free
// extra that is open or can be opened now. Returns -1 to wait (all taken, an opening pending, or
// the token held elsewhere) and -2 when the connection is lost. Example: with channel 0 held by
// another task and extra[0] open and free, the result is 1.
int SshConnection::claimChannel(int lane, int entry, QString* error)
{
    bool taken[kChannelsPerLane] = {};
    for (int i = 0; i < m_tasks.size(); ++i) {
        const Entry& e = m_tasks.at(i);
        if (i != entry && e.channel >= 0 && e.task->usesSftp() && laneOf(*e.task) == lane)
            taken[e.channel] = true;
    }
    if (!taken[0])
        return 0;
    Lane& l = m_lanes[lane];
    for (int k = 0; k < kChannelsPerLane - 1; ++k) {
        // Extras that failed (state 4) are never retried.
        if (taken[k + 1] || l.extraState[k] == 4)
            continue;
        if (l.extraState[k] == 3)
            return k + 1;
        // Opening it; one opening of any kind at a time.
        if (m_openOwner && m_openOwner != &l.extra[k])
            return -1;
        m_openOwner = &l.extra[k];
        l.extraState[k] = 1;
        l.extra[k] = libssh2_sftp_init(ssh);
        if (!l.extra[k]) {
            const int code = libssh2_session_last_errno(ssh);
            if (code == LIBSSH2_ERROR_EAGAIN)
                return -1;
            releaseOpen(&l.extra[k]);
            if (isSocketFailure(code)) {
                *error = SshSession::tr("Se perdió la conexión: %1").arg(lastError());
                return -2;
            }
            // A server that allows no more channels: the lane does with
            // those it has.
            l.extraState[k] = 4;
            continue;
        }
        releaseOpen(&l.extra[k]);
        l.extraState[k] = 3;
        return k + 1;
    }
    return -1;
}

void SshConnection::abortAll(const QString& reason, bool lost)
{
    // The token goes with the tasks; m_tasks is emptied first, so calls made from release or abort
    // see no tasks.
    m_openOwner = nullptr;
    const QList<Entry> entries = std::exchange(m_tasks, {});
    if (!entries.isEmpty() && ssh) {
        // With the socket shut down and a 200 ms timeout, each release call fails quickly instead
        // of waiting on the server.
        shutdownSocket();
        libssh2_session_set_blocking(ssh, 1);
        libssh2_session_set_timeout(ssh, kTeardownTimeoutMs);
        for (const Entry& entry : entries) {
            if (entry.task->usesSftp()) {
                activeLane = laneOf(*entry.task);
                // A task that never got a channel (-1) is released with channel 0.
                activeChannel = qMax(0, entry.channel);
            }
            entry.task->release(*this);
        }
    }
    // Every task is aborted after all releases, whether or not a session exists.
    for (const Entry& entry : entries)
        entry.task->abort(reason, lost);
}

void SshConnection::closeSession()
{
    // The notifiers are deleted before the descriptor is closed below.
    delete m_readNotifier;
    m_readNotifier = nullptr;
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    if (m_keepaliveTimer) {
        m_keepaliveTimer->stop();
        m_watchdogTimer->stop();
    }
    m_keepaliveDue = false;
    shutdownSocket();
    if (ssh) {
        libssh2_session_set_blocking(ssh, 1);
        libssh2_session_set_timeout(ssh, kTeardownTimeoutMs);
    }
    for (Lane& lane : m_lanes) {
        // Extra handles are shut down before the lane's main one; then the lane returns to its
        // initial state.
        for (LIBSSH2_SFTP* extra : lane.extra) {
            if (extra)
                libssh2_sftp_shutdown(extra);
        }
        if (lane.sftp)
            libssh2_sftp_shutdown(lane.sftp);
        lane = Lane();
    }
    m_openOwner = nullptr;
    home.clear();
    if (ssh) {
        libssh2_session_free(ssh);
        ssh = nullptr;
    }
    std::lock_guard<std::mutex> lock(m_socketMutex);
    if (m_socket >= 0) {
        ::close(m_socket);
        m_socket = -1;
    }
}

void SshConnection::close(const QString& reason)
{
    abortAll(reason, false);
    closeSession();
}

void SshConnection::lose(const QString& reason)
{
    // The session cut this connection (close() shuts the socket down before
    // its queued close arrives): an end asked for, not a loss.
    if (liveGeneration.load() != m_openGeneration) {
        close(SshSession::tr("Conexión cerrada"));
        return;
    }
    // A real loss: tasks are aborted with lost true, and after teardown the session is told, with
    // the generation this connection was opened under.
    abortAll(reason, true);
    closeSession();
    const quint64 generation = m_openGeneration;
    post([generation, reason](SshSession* session) { session->onLost(generation, reason); });
}
