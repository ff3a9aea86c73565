/*
 * Runs one interactive shell over SSH. A ShellTask on the session's worker thread opens a
 * "session" channel, asks for a pseudo-terminal, starts the shell, and then on each step sends a
 * pending resize, writes queued input and reads output. SshShell on the GUI thread creates and
 * submits the task, queues input and the wanted size under the task's mutex, and sets its cancel
 * flag. The task sends results back through post(), which queues a call on the shell only while
 * the ShellLink still names it. Each result carries the generation of its start, so results of a
 * closed or replaced task are dropped.
 */
#include "ssh/sshshell.h"

#include "ssh/sshconnection.h"
#include "ssh/sshsession.h"

#include <libssh2.h>

namespace {

// The receive window (2 MiB) and maximum packet (32 KiB) given to libssh2_channel_open_ex for the
// channel.
constexpr unsigned kWindowSize = 2097152;
constexpr unsigned kPacketSize = 32768;
constexpr int kReadSize = 32768;
// Reading a stream stops once the output gathered in this step reaches 1 MiB, so one step hands
// back after about that much. The do-while still makes at least one read on the next stream.
constexpr qsizetype kOutputPerStep = 1048576;

// Socket-level errors mean the whole connection failed, so callers return kBroken instead of
// closing only this channel.
bool isSocketFailure(int code)
{
    return code == LIBSSH2_ERROR_SOCKET_SEND || code == LIBSSH2_ERROR_SOCKET_DISCONNECT
        || code == LIBSSH2_ERROR_SOCKET_TIMEOUT || code == LIBSSH2_ERROR_SOCKET_RECV;
}

} // namespace

// The channel of one shell on the worker thread.
class ShellTask : public SshTask {
public:
    enum State { OpenChannel = 0, RequestPty = 1, StartShell = 2, Running = 3, Closing = 4 };

    ShellTask(std::shared_ptr<ShellLink> link, quint64 generation, int cols, int rows,
              const QByteArray& terminalType)
        : m_link(std::move(link))
        , m_generation(generation)
        , m_cols(cols)
        , m_rows(rows)
        , m_terminalType(terminalType)
    {
    }

    bool awaitsServer() const override { return m_state != Running; }

    int step(SshConnection& c) override
    {
        if (cancelled) {
            // A channel open in flight must complete before anything else
            // is asked of the session.
            if (!(m_state == OpenChannel && m_holdsToken) && m_state != Closing)
                m_state = Closing;
        }
        switch (m_state) {
        case OpenChannel: {
            // Without the connection's open token the task returns kWouldBlock and tries again on
            // a later step.
            if (!c.acquireOpen(this))
                return kWouldBlock;
            m_holdsToken = true;
            m_channel = libssh2_channel_open_ex(c.ssh, "session", 7, kWindowSize, kPacketSize, nullptr, 0);
            if (!m_channel) {
                const int code = libssh2_session_last_errno(c.ssh);
                // On EAGAIN the token is kept, so the same pending open resumes on the next step.
                if (code == LIBSSH2_ERROR_EAGAIN)
                    return kWouldBlock;
                // The token is given back before failing so that other tasks can open channels.
                c.releaseOpen(this);
                m_holdsToken = false;
                return failSetup(c, code, SshShell::tr("El servidor no abrió un canal"));
            }
            c.releaseOpen(this);
            m_holdsToken = false;
            if (cancelled) {
                m_state = Closing;
                return close();
            }
            m_state = RequestPty;
            // If libssh2 does not block, each set-up stage falls through into the next in the same
            // step. On EAGAIN, m_state records where to resume.
            [[fallthrough]];
        }
        case RequestPty: {
            // No terminal modes are sent, and the pixel size is 0 × 0. Only the terminal type and
            // the cell size are given.
            const int rc = libssh2_channel_request_pty_ex(m_channel, m_terminalType.constData(),
                                                          unsigned(m_terminalType.size()), nullptr, 0, m_cols,
                                                          m_rows, 0, 0);
            if (rc == LIBSSH2_ERROR_EAGAIN)
                return kWouldBlock;
            if (rc < 0)
                return failSetup(c, rc, SshShell::tr("El servidor no dio una terminal"));
            m_state = StartShell;
            [[fallthrough]];
        }
        case StartShell: {
            const int rc = libssh2_channel_process_startup(m_channel, "shell", 5, nullptr, 0);
            if (rc == LIBSSH2_ERROR_EAGAIN)
                return kWouldBlock;
            if (rc < 0)
                return failSetup(c, rc, SshShell::tr("El servidor no abrió la consola"));
            m_state = Running;
            // Posted once only, because m_state is now Running and this case is not entered again.
            post([generation = m_generation](SshShell* shell) { shell->onStarted(generation); });
            return kProgressed;
        }
        case Running:
            return run();
        default:
            return close();
        }
    }

    // Frees the channel directly, without the close exchange that close() performs.
    void release(SshConnection& c) override
    {
        Q_UNUSED(c);
        if (m_channel) {
            libssh2_channel_free(m_channel);
            m_channel = nullptr;
        }
    }

    // The reason the session gives becomes the finished(reason) text, whether or not the
    // connection was lost.
    void abort(const QString& reason, bool lost) override
    {
        Q_UNUSED(lost);
        finish(reason);
    }

    // Shared with the GUI thread.
    std::mutex inputMutex;
    QByteArray queuedInput;
    // Written by SshShell under inputMutex. A wanted width of 0 means no resize has been asked for
    // yet.
    int wantedCols = 0;
    int wantedRows = 0;

private:
    int failSetup(SshConnection& c, int code, const QString& what)
    {
        if (isSocketFailure(code))
            return kBroken;
        m_state = Closing;
        // Example: "El servidor no dio una terminal: " followed by libssh2's own error text.
        m_reason = QStringLiteral("%1: %2").arg(what, c.lastError());
        return close();
    }

    // While libssh2_channel_close returns EAGAIN this returns kWouldBlock, so the Closing state
    // comes back here on the next step. m_reason stays empty for a normal end or a cancel.
    int close()
    {
        if (m_channel) {
            if (libssh2_channel_close(m_channel) == LIBSSH2_ERROR_EAGAIN)
                return kWouldBlock;
            libssh2_channel_free(m_channel);
            m_channel = nullptr;
        }
        finish(m_reason);
        return kFinished;
    }

    int run()
    {
        bool moved = false;
        // A new size is taken only when no resize is in flight, so a request libssh2 has not
        // finished keeps its size. Example: m_cols 80 × 24 with wanted 120 × 40 makes one request.
        if (!m_resizePending) {
            std::lock_guard<std::mutex> lock(inputMutex);
            if (wantedCols > 0 && (wantedCols != m_cols || wantedRows != m_rows)) {
                m_cols = wantedCols;
                m_rows = wantedRows;
                m_resizePending = true;
            }
        }
        if (m_resizePending) {
            const int rc = libssh2_channel_request_pty_size_ex(m_channel, m_cols, m_rows, 0, 0);
            if (rc != LIBSSH2_ERROR_EAGAIN) {
                // Any result other than EAGAIN ends the request. Errors that are not socket errors
                // are ignored, and the shell keeps running.
                m_resizePending = false;
                moved = true;
                if (isSocketFailure(rc))
                    return kBroken;
            }
        }

        // A new batch of queued input is taken only after the previous batch is fully written,
        // which keeps bytes in order.
        if (m_writing.isEmpty()) {
            std::lock_guard<std::mutex> lock(inputMutex);
            m_writing = std::exchange(queuedInput, QByteArray());
        }
        while (!m_writing.isEmpty()) {
            const ssize_t n = libssh2_channel_write_ex(m_channel, 0, m_writing.constData(), size_t(m_writing.size()));
            if (n == LIBSSH2_ERROR_EAGAIN)
                break;
            if (n < 0) {
                if (isSocketFailure(int(n)))
                    return kBroken;
                m_state = Closing;
                return close();
            }
            // Partial writes happen. Example: 10 bytes with n = 4 leaves 6 bytes, which are tried
            // again in this loop or on a later step.
            m_writing.remove(0, qsizetype(n));
            moved = true;
        }

        QByteArray data;
        char buffer[kReadSize];
        // Standard output and standard error are merged into one output stream, in that order
        // within a step.
        for (const int stream : {0, SSH_EXTENDED_DATA_STDERR}) {
            do {
                const ssize_t n = libssh2_channel_read_ex(m_channel, stream, buffer, sizeof buffer);
                if (n == LIBSSH2_ERROR_EAGAIN || n == 0)
                    break;
                if (n < 0) {
                    // Output already read is posted before the error ends the task, so it still
                    // reaches the shell.
                    if (!data.isEmpty())
                        postOutput(data);
                    if (isSocketFailure(int(n)))
                        return kBroken;
                    m_state = Closing;
                    return close();
                }
                data.append(buffer, n);
            } while (data.size() < kOutputPerStep);
        }
        if (!data.isEmpty()) {
            postOutput(data);
            // End of file is checked after posting, so the last output arrives before finished().
            if (libssh2_channel_eof(m_channel)) {
                m_state = Closing;
                return close();
            }
            return kProgressed;
        }
        if (libssh2_channel_eof(m_channel)) {
            m_state = Closing;
            return close();
        }
        // kWouldBlock tells the pump that nothing moved in this step.
        return moved ? kProgressed : kWouldBlock;
    }

    void postOutput(const QByteArray& data)
    {
        post([generation = m_generation, data](SshShell* shell) { shell->onOutput(generation, data); });
    }

    void finish(const QString& reason)
    {
        // Both abort() and close() call this, but the end is reported once at most.
        if (m_finishReported)
            return;
        m_finishReported = true;
        post([generation = m_generation, reason](SshShell* shell) { shell->onFinished(generation, reason); });
    }

    void post(std::function<void(SshShell*)> call)
    {
        // The lock makes checking `shell` and queuing one step against the destructor, which
        // clears it under the same mutex. The queued lambda checks again, because the shell may be
        // cleared before the call runs.
        std::lock_guard<std::mutex> lock(m_link->mutex);
        if (SshShell* shell = m_link->shell) {
            QMetaObject::invokeMethod(
                shell,
                [link = m_link, call = std::move(call)] {
                    if (SshShell* s = link->shell)
                        call(s);
                },
                Qt::QueuedConnection);
        }
    }

    std::shared_ptr<ShellLink> m_link;
    quint64 m_generation = 0;
    int m_cols = 1;
    int m_rows = 1;
    QByteArray m_terminalType;
    int m_state = OpenChannel;
    LIBSSH2_CHANNEL* m_channel = nullptr;
    bool m_holdsToken = false;
    QByteArray m_writing;
    bool m_resizePending = false;
    bool m_finishReported = false;
    QString m_reason;
};

SshShell::SshShell(SshSession* session, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_link(std::make_shared<ShellLink>())
{
    // Cleared only by the destructor. After that, no task posts anything.
    m_link->shell = this;
}

SshShell::~SshShell()
{
    {
        // The link is cleared first, so the cancelled task can no longer post to this object while
        // it closes its channel.
        std::lock_guard<std::mutex> lock(m_link->mutex);
        m_link->shell = nullptr;
    }
    if (m_task) {
        m_task->cancelled = true;
        if (m_session)
            m_session->wake();
    }
}

void SshShell::start(int cols, int rows, const QByteArray& terminalType)
{
    // close() cancels the previous task and bumps the generation, so nothing from the old task
    // reaches the new shell.
    close();
    if (!m_session)
        return;
    // Example: with generation 3 running, close() makes it 4 and this makes it 5. Results tagged 3
    // or 4 are then ignored.
    ++m_generation;
    m_task = std::make_shared<ShellTask>(m_link, m_generation, qMax(1, cols), qMax(1, rows), terminalType);
    m_session->submit(m_task);
}

void SshShell::write(const QByteArray& data)
{
    // Writes before start() or after finished() are dropped, because m_task is null then.
    if (!m_task || data.isEmpty())
        return;
    {
        std::lock_guard<std::mutex> lock(m_task->inputMutex);
        m_task->queuedInput.append(data);
    }
    if (m_session)
        m_session->wake();
}

void SshShell::resize(int cols, int rows)
{
    // Sizes below 1 × 1 are ignored, and the task's size stays unchanged.
    if (!m_task || cols < 1 || rows < 1)
        return;
    {
        std::lock_guard<std::mutex> lock(m_task->inputMutex);
        m_task->wantedCols = cols;
        m_task->wantedRows = rows;
    }
    if (m_session)
        m_session->wake();
}

void SshShell::close()
{
    if (!m_task)
        return;
    m_task->cancelled = true;
    m_task.reset();
    // Bumping the generation makes the cancelled task's own finished report stale. The only end
    // signal is then the one emitted below, and only if the shell had started.
    ++m_generation;
    if (m_session)
        m_session->wake();
    if (m_started) {
        m_started = false;
        Q_EMIT finished(QString());
    }
}

void SshShell::onStarted(quint64 generation)
{
    if (generation != m_generation)
        return;
    m_started = true;
    Q_EMIT started();
}

void SshShell::onOutput(quint64 generation, const QByteArray& data)
{
    if (generation != m_generation)
        return;
    Q_EMIT output(data);
}

void SshShell::onFinished(quint64 generation, const QString& reason)
{
    if (generation != m_generation)
        return;
    // Dropping the task makes later write() and resize() calls do nothing until the next start().
    m_task.reset();
    m_started = false;
    Q_EMIT finished(reason);
}
