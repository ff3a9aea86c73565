// One port forwarding carried by an SshSession.
//
// `SshTunnel` is the GUI-thread facade of a local forwarding (a local port
// whose connections the server relays to a fixed target), a remote
// forwarding (the server listens; its connections reach a target seen from
// here) or a dynamic one (a local SOCKS 4/4a/5 proxy whose clients name the
// target). It does no network work itself: start() hands a listener task to
// the session's worker thread (sshtunneltasks.h), and that task and the
// forward tasks it spawns report back through a `TunnelLink` and count in
// the shared `Stats`.
//
// Threads: the tunnel, its signals and result handlers live on the GUI
// thread; its tasks run on the session's worker. Every start and stop begins
// a new generation, and a result of an older one is dropped, so late results
// of a stopped listener change nothing. The session is not owned (guarded
// pointer); a deleted session makes start, stop and the destructor skip it.
//
// Failures: a listen that fails or is aborted comes back as
// stopped(reason) with the reason kept in lastError(); the tunnel stays
// wanted, so the session's next opened() tries again by itself. Forwarded
// connections outlive stop() and the tunnel: each runs until one side closes
// it or the session ends.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

class SshSession;
class SshTask;
class SshTunnel;

// Shared by a tunnel and its tasks: a task reports only while `tunnel` is
// set; the tunnel's destructor clears it under the mutex.
struct TunnelLink : std::enable_shared_from_this<TunnelLink> {
    std::mutex mutex;
    SshTunnel* tunnel = nullptr;

    // Queues `call` onto the tunnel's thread; it runs only if the tunnel
    // still exists then. Any thread.
    void post(std::function<void(SshTunnel*)> call);
    // Queues connectionsChanged(active) on the tunnel.
    void connectionsChanged();
};

class SshTunnel : public QObject {
    Q_OBJECT
public:
    enum Kind { Local = 0, Remote = 1, Dynamic = 2 };

    struct Settings {
        int kind = Local;
        // Local and dynamic: "" or "localhost" = 127.0.0.1, "*" = every
        // interface, else an address. Remote: the address the server binds.
        QString listenHost;
        quint16 listenPort = 0; // 0: a free port (remote: the server's choice)
        QString targetHost;
        quint16 targetPort = 0;
        // A new connection is refused while `active` is at or above it.
        int maxConnections = 64;
        // Local and dynamic: parseClients() text; empty admits every client.
        QString allowedClients;
        // Dynamic: empty = no authentication (SOCKS 4 and 4a accepted too).
        QString socksUser;
        QString socksPassword;
    };

    // Counters over every start and stop of the tunnel; the worker adds,
    // the GUI reads.
    struct Stats {
        std::atomic<int> active{0};
        std::atomic<qint64> total{0};
        std::atomic<qint64> refused{0};
        std::atomic<qint64> bytesSent{0};     // into the SSH channel
        std::atomic<qint64> bytesReceived{0}; // out of the SSH channel
    };

    SshTunnel(SshSession* session, const SshTunnel::Settings& settings, QObject* parent = nullptr);
    ~SshTunnel() override;

    const Settings& settings() const { return m_settings; }
    const std::shared_ptr<Stats>& stats() const { return m_stats; }
    bool isListening() const { return m_listening; }
    quint16 boundPort() const { return m_boundPort; }
    QString lastError() const { return m_lastError; }

    // Asks for listening; a second call while pending or listening does
    // nothing. A dynamic tunnel that is an open proxy (isOpenProxy) still
    // starts, with a warning in the session's log. Settings that refusal()
    // names never start: the reason goes to lastError(), the session's log
    // and stopped(reason), at once.
    void start();
    // Starts the tunnel when its "autoStart" property is true, unless it is
    // an open proxy, which only a start by hand may run. True when started.
    bool startIfAuto();
    // Stops listening; emits stopped("") if it was listening.
    void stop();

    // Empty, "localhost" and loopback address literals.
    static bool isLoopback(const QString& host);
    // Reads "[,;\s]+"-separated addresses and subnets into (network,
    // prefix length) pairs; false at the first entry that is neither (the
    // entries before it stay in *out).
    static bool parseClients(const QString& text, QList<std::pair<QHostAddress, int>>* out);
    // A dynamic tunnel that listens beyond loopback with neither a SOCKS
    // user nor an allow-list: anyone who reaches the port may use it.
    static bool isOpenProxy(const Settings& settings);
    // Why these settings must not run, or an empty text: an allow-list
    // that does not parse (the listener would admit every client), or a
    // SOCKS user without a password (any client naming the user would get
    // in; it happens when the stored password was erased with the master
    // password).
    static QString refusal(const Settings& settings);

    // How long a SOCKS client has for its handshake (30 s); tests shorten it.
    static int socksTimeLimitMs();
    static void setSocksTimeLimitMs(int ms);

    // Results of the listener task, queued through the link (GUI thread);
    // ignored unless `generation` is the current one.
    void onListening(quint64 generation, quint16 port);
    void onListenFailed(quint64 generation, const QString& reason);
    void onConnectionsChanged();

Q_SIGNALS:
    // Local and dynamic: the port bound; remote: listenPort or the server's choice.
    void listening(quint16 port);
    // Empty reason: stopped by the user.
    void stopped(const QString& reason);
    void connectionsChanged(int count);

private:
    void submitListener();

    QPointer<SshSession> m_session;
    Settings m_settings;
    std::shared_ptr<Stats> m_stats;
    std::shared_ptr<TunnelLink> m_link;
    std::shared_ptr<SshTask> m_listener;
    quint64 m_generation = 0;
    bool m_wanted = false;
    bool m_listening = false;
    quint16 m_boundPort = 0;
    QString m_lastError;
};
