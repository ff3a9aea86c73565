// The worker side of one SSH connection and the unit of work it runs.
//
// An `SshConnection` lives on the "ssh" worker thread of its `SshSession`
// (sshsession.h). It owns the socket, the libssh2 session, the two SFTP
// lanes and the list of running `SshTask`s. `open` connects, checks the
// server key and authenticates in libssh2's blocking mode with a time-out;
// after that the connection switches to non-blocking mode and the pump steps
// every task whenever the socket, a wake-up or a timer says something may
// have moved. A watchdog ends the connection when a task waits on a silent
// server for longer than the no-response time-out; keepalives go out at most
// every 30 seconds.
//
// Threads: everything here runs on the worker thread, except the two fields
// the GUI thread shares without a queued call: `liveGeneration` (atomic) and
// the socket, which the GUI thread only shuts down, under `socketMutex`, to
// cut a blocking call short. Results reach the session only as queued calls
// through a link the session clears when it is destroyed.
//
// Teardown never waits on the network: the socket is shut down before the
// libssh2 session is freed, and libssh2 gets a 200 ms time-out for the
// releases. Tasks end exactly once: `step` returned 2, or `abort` was called.
#pragma once

#include "remote/connectionlog.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

struct _LIBSSH2_SESSION;
struct _LIBSSH2_SFTP;
class QSocketNotifier;
class QTimer;
class SshConnection;
class SshSession;

// One non-blocking piece of work over an open connection (an SFTP job, a
// shell, a tunnel listener or one forwarded connection). Held by
// std::shared_ptr: the owner keeps one reference to talk to the task, the
// pump keeps one while the task runs. `step`, `release` and the `abort` of
// a task the worker holds run on the worker thread; a task still waiting in
// the session is aborted on the GUI thread.
class SshTask {
public:
    // Results of step().
    static constexpr int kProgressed = 0;
    static constexpr int kWouldBlock = 1; // any other value counts the same
    static constexpr int kFinished = 2;   // the task freed what it held and reported
    static constexpr int kBroken = 3;     // the connection is broken

    virtual ~SshTask() = default;

    // A task that needs an SFTP channel, and on which of the two lanes
    // (a value above 0 means lane 1). SFTP tasks of one lane run one after
    // another in the order they were added.
    virtual bool usesSftp() const { return false; }
    virtual int sftpLane() const { return 0; }
    // False while the task waits on something that is not the server (a
    // local client, a listener): the no-response watchdog leaves it alone.
    virtual bool awaitsServer() const { return true; }
    virtual int step(SshConnection& connection) = 0;
    // Frees the task's libssh2 resources at teardown, just before abort();
    // the socket is already shut down, so the calls fail fast.
    virtual void release(SshConnection& connection) { Q_UNUSED(connection); }
    // The task ends without finishing. `lost` is true when the connection
    // broke (or was already gone when the task arrived).
    virtual void abort(const QString& reason, bool lost) = 0;

    // Set by the owner (any thread) to ask the task to wind down; the owner
    // then calls SshSession::wake().
    std::atomic<bool> cancelled{false};
};

// Where a worker sends its results; cleared by the session's destructor so
// that a worker left running reaches nothing.
struct SshSessionLink {
    std::mutex mutex;
    SshSession* session = nullptr;
};

class SshConnection : public QObject {
public:
    // One connection attempt's settings, copied from the session.
    struct Params {
        QString host;
        quint16 port = 22;
        QString viaHost; // where to open the TCP connection instead; empty = direct
        quint16 viaPort = 0;
        QString user;
        QString password;
        QString keyFile;
        QString passphrase;
        QString sshDir;
        QString acceptedHostKey;
        int connectTimeoutMs = 15000;
        int noResponseTimeoutMs = 30000;
    };

    explicit SshConnection(std::shared_ptr<SshSessionLink> link);
    ~SshConnection() override;

    // --- Worker thread ---------------------------------------------------
    // One attempt, from the TCP connection to an authenticated session; ends
    // in exactly one result sent to the session (opened, failed, host key
    // unknown, passphrase needed) unless superseded before it started.
    void open(quint64 generation, const SshConnection::Params& params);

    // Runs the task on this connection, or aborts it ("Conexión cerrada",
    // lost) when there is none.
    void add(std::shared_ptr<SshTask> task);
    // Queues one pump run unless one is pending.
    void wake();
    bool pump();

    // 0 ready, 1 pending (try later), 2 unavailable, 3 connection lost
    // (`*error` set for the last two).
    int ensureSftp(int lane, QString* error);
    // The channel-open token: at most one owner at a time may be in the
    // middle of opening a channel or an SFTP channel.
    bool acquireOpen(const void* owner);
    void releaseOpen(const void* owner);

    // Every libssh2 error code but -31 (SFTP protocol), -37 (would block)
    // and -38 (buffer too small) means the connection is broken.
    static bool isConnectionError(int code);
    // libssh2's last error message, or "Error de conexión SSH".
    QString lastError() const;

    void close(const QString& reason);
    void lose(const QString& reason);

    // What tasks use while they step.
    _LIBSSH2_SESSION* ssh = nullptr;
    int activeLane = 0;
    QString home; // remote home folder found when lane 0 opened ("/" if unknown)
    // The SFTP channel of the lane being stepped or released.
    _LIBSSH2_SFTP* sftp() const;

    // --- Shared with the GUI thread ---------------------------------------
    std::atomic<quint64> liveGeneration{0};
    // Shuts the socket down (both directions) if there is one; any thread.
    void shutdownSocket();

private:
    struct Lane {
        _LIBSSH2_SFTP* sftp = nullptr;
        int state = 0; // 0 not started, 1 starting, 2 finding home, 3 ready, 4 unavailable
        QString error;
    };
    struct Entry {
        std::shared_ptr<SshTask> task;
        QElapsedTimer since;
        bool waitingForSftp = false;
    };

    bool tcpConnect(const SshConnection::Params& params, QString* error);
    int checkHostKey(const SshConnection::Params& params, QString* keyType, QString* fingerprint,
                     QString* error);
    // *rsaRefused: an RSA key that the server refused only for its SHA-1
    // signature (see refusesRsaSha1).
    bool authenticate(const SshConnection::Params& params, QString* needPassphraseFor, bool* rsaRefused);
    bool tryKeyFile(const SshConnection::Params& params, const QString& path, QString* needPassphraseFor,
                    bool* rsaRefused);
    // After the server refused an RSA key offered with "ssh-rsa" (the only
    // RSA signature libssh2 1.10 makes): offers the same key as
    // "rsa-sha2-256" without signing it. True when the server would take
    // it so, that is, the key is authorized and SHA-1 alone was refused.
    bool refusesRsaSha1(const QByteArray& user, const QByteArray& blob);
    bool tryPassword(const SshConnection::Params& params, const QString& methods);

    void startPumping();
    void closeSession();
    void abortAll(const QString& reason, bool lost);
    void onReadable();
    void onWatchdog();
    static int laneOf(const SshTask& task);

    // Queues `call` onto the session's thread when the session still exists.
    void post(std::function<void(SshSession*)> call);
    void report(ConnectionLog::Kind kind, const QString& text);

    std::shared_ptr<SshSessionLink> m_link;
    std::mutex m_socketMutex;
    int m_socket = -1;
    Lane m_lanes[2];
    const void* m_openOwner = nullptr;
    QByteArray m_kbdintPassword;
    quint64 m_openGeneration = 0;
    int m_noResponseTimeoutMs = 30000;
    QList<Entry> m_tasks;
    QSocketNotifier* m_readNotifier = nullptr;
    QSocketNotifier* m_writeNotifier = nullptr;
    QTimer* m_keepaliveTimer = nullptr;
    QTimer* m_watchdogTimer = nullptr;
    bool m_wakePending = false;
    bool m_keepaliveDue = false;

    friend class SshSession;
};
