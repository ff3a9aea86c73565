// The worker-thread side of SSH tunnels (sshtunnel.h).
//
// `TunnelListenTask` listens on a local port for a local or dynamic tunnel
// and admits or refuses each client; `RemoteListenTask` asks the server to
// listen for a remote tunnel and takes the channels it opens. Each admitted
// connection becomes one forward task, a `ChannelPump` that owns one local
// socket and one SSH channel and moves bytes between them until both
// directions ended: `LocalForwardTask` (a channel to the tunnel's fixed
// target), `SocksForwardTask` (a channel to the target its SOCKS client
// names) and `RemoteForwardTask` (a local connection for a channel the
// server opened).
//
// Threads: everything here runs on the session's worker thread; the servers
// and sockets are made there. Reports reach the tunnel only through its
// `TunnelLink`; counters are the tunnel's atomic `Stats`. A forward task
// counts in `active` from its construction to exactly one close-down or
// abort. A session-fatal libssh2 error makes a step return kBroken; any
// other error ends only the connection at hand.
#pragma once

#include "ssh/sockshandshake.h"
#include "ssh/sshconnection.h"
#include "ssh/sshtunnel.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>

#include <memory>
#include <vector>

class QObject;
class QTcpServer;
class QTcpSocket;
struct _LIBSSH2_CHANNEL;
struct _LIBSSH2_LISTENER;

class TunnelListenTask : public SshTask {
public:
    TunnelListenTask(std::shared_ptr<TunnelLink> link, std::shared_ptr<SshTunnel::Stats> stats,
                     quint64 generation, const SshTunnel::Settings& settings,
                     const QList<std::pair<QHostAddress, int>>& allowed);
    ~TunnelListenTask() override;

    bool awaitsServer() const override { return false; }
    int step(SshConnection& connection) override;
    void abort(const QString& reason, bool lost) override;

private:
    void accept(QTcpSocket* socket, SshConnection& connection);
    void closeServer();

    std::shared_ptr<TunnelLink> m_link;
    std::shared_ptr<SshTunnel::Stats> m_stats;
    quint64 m_generation = 0;
    SshTunnel::Settings m_settings;
    QList<std::pair<QHostAddress, int>> m_allowed;
    QTcpServer* m_server = nullptr;
    bool m_failed = false;
};

class ChannelPump : public SshTask {
public:
    ChannelPump(std::shared_ptr<TunnelLink> link, std::shared_ptr<SshTunnel::Stats> stats);
    ~ChannelPump() override;

    void release(SshConnection& connection) override;
    void abort(const QString& reason, bool lost) override;

protected:
    // Takes the socket over: no parent, no proxy, a 1 MiB read buffer, and
    // every socket event wakes the connection.
    void adopt(QTcpSocket* socket, SshConnection& connection);
    // One round of moving bytes; a step result.
    int pump();
    // Closes the channel and the socket and counts the connection down; a
    // step result (kWouldBlock while the channel close would block).
    int closeDown();

    std::shared_ptr<TunnelLink> m_link;
    std::shared_ptr<SshTunnel::Stats> m_stats;
    QTcpSocket* m_socket = nullptr;
    _LIBSSH2_CHANNEL* m_channel = nullptr;
    QByteArray m_toChannel; // bytes from m_offset to m_fill are not yet in the channel
    qsizetype m_offset = 0;
    qsizetype m_fill = 0;
    bool m_eofSent = false;
    bool m_channelEof = false;
    bool m_done = false;

private:
    void countDown();
};

class LocalForwardTask : public ChannelPump {
public:
    LocalForwardTask(std::shared_ptr<TunnelLink> link, std::shared_ptr<SshTunnel::Stats> stats,
                     QTcpSocket* socket, SshConnection& connection, const QByteArray& targetHost,
                     quint16 targetPort);

    bool awaitsServer() const override { return m_channel == nullptr; }
    int step(SshConnection& connection) override;

private:
    QByteArray m_targetHost;
    quint16 m_targetPort = 0;
};

class SocksForwardTask : public ChannelPump {
public:
    SocksForwardTask(std::shared_ptr<TunnelLink> link, std::shared_ptr<SshTunnel::Stats> stats,
                     QTcpSocket* socket, SshConnection& connection, const QByteArray& user,
                     const QByteArray& password);

    // Only while the channel is being opened: an idle relayed connection is
    // no silent server.
    bool awaitsServer() const override { return m_socks.phase == SocksHandshake::Connecting && !m_relaying; }
    int step(SshConnection& connection) override;

private:
    int reject(const QByteArray& reply);

    SocksHandshake m_socks;
    bool m_relaying = false;
    QElapsedTimer m_clock;
};

class RemoteListenTask : public SshTask {
public:
    RemoteListenTask(std::shared_ptr<TunnelLink> link, std::shared_ptr<SshTunnel::Stats> stats,
                     quint64 generation, const SshTunnel::Settings& settings);

    bool awaitsServer() const override { return m_listener == nullptr; }
    int step(SshConnection& connection) override;
    void release(SshConnection& connection) override;
    void abort(const QString& reason, bool lost) override;

private:
    bool freeRefused();

    std::shared_ptr<TunnelLink> m_link;
    std::shared_ptr<SshTunnel::Stats> m_stats;
    quint64 m_generation = 0;
    SshTunnel::Settings m_settings;
    _LIBSSH2_LISTENER* m_listener = nullptr;
    bool m_requesting = false; // holds the channel-open token for the request
    bool m_failed = false;
    std::vector<_LIBSSH2_CHANNEL*> m_unfreed;
};

class RemoteForwardTask : public ChannelPump {
public:
    RemoteForwardTask(std::shared_ptr<TunnelLink> link, std::shared_ptr<SshTunnel::Stats> stats,
                      _LIBSSH2_CHANNEL* channel, const QString& targetHost, quint16 targetPort);

    bool awaitsServer() const override { return false; }
    int step(SshConnection& connection) override;

private:
    QString m_targetHost;
    quint16 m_targetPort = 0;
    bool m_connected = false;
    QElapsedTimer m_clock;
};

// Opens a direct-tcpip channel to host:port, telling the server which local
// client asked. 0 opened, 1 would block (the open token stays with `owner`
// and the same request resumes), 2 refused (*failed set), 3 connection broken.
int openDirect(SshConnection& connection, const void* owner, _LIBSSH2_CHANNEL** out,
               const QByteArray& host, quint16 port, QTcpSocket* socket, bool* failed);

// Deletes a QObject a task owned: at once where that is safe (no thread,
// this thread, or a finished one), else on its own thread's event loop.
void disposeOwned(QObject* object);
