/*
 * Runs the worker-thread tasks behind SshTunnel. TunnelListenTask binds a QTcpServer and turns
 * each admitted client into a LocalForwardTask or SocksForwardTask on the same connection.
 * RemoteListenTask asks the server to listen and turns each accepted channel into a
 * RemoteForwardTask. The three forward tasks derive from ChannelPump, which holds one socket and
 * one libssh2 channel, copies bytes both ways without blocking, passes end of file along and keeps
 * the shared Stats counts. Forwarded sockets' signals only wake the connection, and step() does
 * the work; reports for the GUI go through TunnelLink::post with the listener's generation.
 */
#include "ssh/sshtunneltasks.h"

#include <QNetworkProxy>
#include <QtMath>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <libssh2.h>

#include <cerrno>
#include <memory>
#include <sys/socket.h>

namespace {

constexpr qint64 kChunk = 1048576;      // most taken from a socket at once; read buffer; unsent cap
constexpr int kChannelRead = 262144;    // most taken from a channel at once
// The window a forwarded channel gives the server: how much it may send
// before this side has taken it. OpenSSH's 2 MiB stall the server whenever
// the session thread is busy for a moment (encrypting the other way, or
// waiting for a processor); 8 MiB keep it sending.
constexpr unsigned kChannelWindow = 8 * 1024 * 1024;
// Used only by RemoteForwardTask, for its connect to the local target.
constexpr int kConnectLimitMs = 30000;  // a remote forwarding's local connect
// Timers fire this long after a limit, so at the wake-up elapsed() is already past it. Example: a
// 30000 ms limit wakes at 30100 ms and the check `> 30000` holds.
constexpr int kWakeSlackMs = 100;
// Passed to the server as the backlog of the remote listen.
constexpr int kAcceptQueue = 16;

// Only these socket-level codes make a caller return kBroken for the whole session; any other
// error closes just that caller's channel.
bool isSessionFatal(int code)
{
    return code == LIBSSH2_ERROR_SOCKET_SEND || code == LIBSSH2_ERROR_SOCKET_DISCONNECT
        || code == LIBSSH2_ERROR_SOCKET_TIMEOUT || code == LIBSSH2_ERROR_SOCKET_RECV;
}

QHostAddress listenAddress(const QString& host)
{
    // A host name such as "example" yields a null address, which step() reports as an invalid
    // address instead of trying to bind it.
    if (host.isEmpty() || host == QLatin1String("localhost"))
        return QHostAddress(QHostAddress::LocalHost);
    if (host == QLatin1String("*"))
        return QHostAddress(QHostAddress::Any);
    return QHostAddress(host);
}

// A client on a dual-stack port shows as ::ffff:a.b.c.d; the allow-list
// names it as a.b.c.d.
QHostAddress plainPeer(const QHostAddress& peer)
{
    bool mapped = false;
    const quint32 v4 = peer.toIPv4Address(&mapped);
    return mapped ? QHostAddress(v4) : peer;
}

// The buffer channels are read into: every pump runs on the session
// thread, one after another.
char* channelBuffer()
{
    // Allocated once per thread on first use and reused, because each read's bytes are handed to
    // sendToClient before the next read.
    thread_local std::unique_ptr<char[]> buffer(new char[kChannelRead]);
    return buffer.get();
}

// Hands bytes to the client. Straight to the socket while nothing waits in
// the socket's own buffer (which spares copying them there), the rest
// through it, in order.
void sendToClient(QTcpSocket* socket, const char* data, qint64 size)
{
    // Sends directly only while nothing is queued, so direct bytes never overtake queued ones.
    // MSG_DONTWAIT keeps the worker from blocking, and MSG_NOSIGNAL avoids SIGPIPE from a closed
    // peer. Example: for 100000 bytes, send takes 60000 and write() queues the other 40000. If
    // send fails, write() queues everything.
    if (socket->bytesToWrite() == 0 && socket->state() == QAbstractSocket::ConnectedState) {
        const qintptr fd = socket->socketDescriptor();
        ssize_t sent = -1;
        do {
            sent = fd >= 0 ? ::send(int(fd), data, size_t(size), MSG_DONTWAIT | MSG_NOSIGNAL) : -1;
        } while (sent < 0 && errno == EINTR);
        if (sent > 0) {
            data += sent;
            size -= sent;
        }
    }
    if (size > 0)
        socket->write(data, size);
}

void wakeLater(SshConnection& connection, int ms)
{
    SshConnection* c = &connection;
    // The connection is the timer's context object, so the wake-up is dropped if the connection
    // goes first. The wake-up only makes the task step, and the task checks its own clock.
    QTimer::singleShot(ms, Qt::CoarseTimer, c, [c] { c->wake(); });
}

} // namespace

// Deletes at once when the object has no thread, lives on this thread or its thread has finished
// (no event loop would run a deleteLater). Otherwise deletion is left to the object's own thread.
void disposeOwned(QObject* object)
{
    if (!object)
        return;
    QThread* thread = object->thread();
    if (!thread || thread == QThread::currentThread() || thread->isFinished())
        delete object;
    else
        object->deleteLater();
}

// ---------------------------------------------------------------------------
// TunnelListenTask

TunnelListenTask::TunnelListenTask(std::shared_ptr<TunnelLink> link,
                                   std::shared_ptr<SshTunnel::Stats> stats, quint64 generation,
                                   const SshTunnel::Settings& settings,
                                   const QList<std::pair<QHostAddress, int>>& allowed)
    : m_link(std::move(link))
    , m_stats(std::move(stats))
    , m_generation(generation)
    , m_settings(settings)
    , m_allowed(allowed)
{
}

TunnelListenTask::~TunnelListenTask()
{
    closeServer();
}

void TunnelListenTask::closeServer()
{
    if (!m_server)
        return;
    // Disconnected first so the newConnection lambda, which captures this, cannot run after the
    // task is gone.
    QObject::disconnect(m_server, nullptr, nullptr, nullptr);
    // close() is called only on the server's own thread; on any other thread, disposeOwned defers
    // the deletion to that thread.
    if (m_server->thread() == QThread::currentThread())
        m_server->close();
    disposeOwned(m_server);
    m_server = nullptr;
}

// The first step creates and binds the server. Later steps return kWouldBlock, because clients
// arrive through newConnection, not through step. A cancel closes the server at the next step. A
// bind failure is posted as onListenFailed, and m_failed stops abort() from posting a second
// report.
int TunnelListenTask::step(SshConnection& connection)
{
    if (cancelled) {
        closeServer();
        return kFinished;
    }
    if (m_server)
        return kWouldBlock;

    m_server = new QTcpServer;
    // NoProxy keeps an application-wide proxy setting from applying to the listening socket.
    m_server->setProxy(QNetworkProxy::NoProxy);
    const QHostAddress address = listenAddress(m_settings.listenHost);
    if (!address.isNull() && m_server->listen(address, m_settings.listenPort)) {
        SshConnection* c = &connection;
        QObject::connect(m_server, &QTcpServer::newConnection, c, [this, c] {
            while (m_server) {
                QTcpSocket* socket = m_server->nextPendingConnection();
                if (!socket)
                    break;
                accept(socket, *c);
            }
        });
        const quint64 generation = m_generation;
        // The port actually bound, which differs from listenPort when that is 0.
        const quint16 port = m_server->serverPort();
        m_link->post([generation, port](SshTunnel* t) { t->onListening(generation, port); });
        return kProgressed;
    }
    const QString reason = address.isNull() ? SshTunnel::tr("dirección inválida") : m_server->errorString();
    const QString message = SshTunnel::tr("No se pudo escuchar en %1:%2: %3")
                                .arg(m_settings.listenHost)
                                .arg(m_settings.listenPort)
                                .arg(reason);
    closeServer();
    m_failed = true;
    const quint64 generation = m_generation;
    m_link->post([generation, message](SshTunnel* t) { t->onListenFailed(generation, message); });
    return kFinished;
}

void TunnelListenTask::accept(QTcpSocket* socket, SshConnection& connection)
{
    const QHostAddress peer = plainPeer(socket->peerAddress());
    bool admitted = peer.isLoopback() || m_allowed.isEmpty();
    for (int i = 0; !admitted && i < m_allowed.size(); ++i)
        admitted = peer.isInSubnet(m_allowed.at(i).first, m_allowed.at(i).second);
    if (!admitted || m_stats->active.load() >= m_settings.maxConnections) {
        ++m_stats->refused;
        socket->abort();
        delete socket;
        return;
    }
    std::shared_ptr<SshTask> task;
    if (m_settings.kind == SshTunnel::Dynamic) {
        task = std::make_shared<SocksForwardTask>(m_link, m_stats, socket, connection,
                                                  m_settings.socksUser.toUtf8(),
                                                  m_settings.socksPassword.toUtf8());
    } else {
        task = std::make_shared<LocalForwardTask>(m_link, m_stats, socket, connection,
                                                  m_settings.targetHost.toUtf8(), m_settings.targetPort);
    }
    // The forward task now holds the socket through adopt() and runs on this same connection.
    connection.add(std::move(task));
}

void TunnelListenTask::abort(const QString& reason, bool lost)
{
    Q_UNUSED(lost);
    // The reason is posted only if no failure was reported before, so the tunnel gets at most one
    // onListenFailed from this task.
    closeServer();
    if (m_failed)
        return;
    m_failed = true;
    const quint64 generation = m_generation;
    m_link->post([generation, reason](SshTunnel* t) { t->onListenFailed(generation, reason); });
}

// ---------------------------------------------------------------------------
// ChannelPump

ChannelPump::ChannelPump(std::shared_ptr<TunnelLink> link, std::shared_ptr<SshTunnel::Stats> stats)
    : m_link(std::move(link))
    , m_stats(std::move(stats))
{
    // Each pump counts as active from construction. countDown undoes it once, whichever of
    // closeDown or abort comes first.
    ++m_stats->active;
    ++m_stats->total;
    m_link->connectionsChanged();
}

ChannelPump::~ChannelPump()
{
    if (m_socket) {
        // Disconnected before disposal so no wake-up handler runs for a socket that is being
        // deleted.
        QObject::disconnect(m_socket, nullptr, nullptr, nullptr);
        disposeOwned(m_socket);
    }
}

void ChannelPump::adopt(QTcpSocket* socket, SshConnection& connection)
{
    m_socket = socket;
    // Takes the socket out of the QTcpServer's ownership, leaving its disposal to this pump.
    socket->setParent(nullptr);
    socket->setProxy(QNetworkProxy::NoProxy);
    // Limits Qt's own buffering of client data to kChunk, so a fast client is held back by TCP and
    // Qt's buffer does not grow past that.
    socket->setReadBufferSize(kChunk);
    SshConnection* c = &connection;
    const auto wake = [c] { c->wake(); };
    // Every socket event only wakes the connection; the next step() calls pump, which does the
    // reading and writing.
    QObject::connect(socket, &QTcpSocket::readyRead, c, wake);
    QObject::connect(socket, &QTcpSocket::bytesWritten, c, wake);
    QObject::connect(socket, &QTcpSocket::connected, c, wake);
    QObject::connect(socket, &QTcpSocket::disconnected, c, wake);
    QObject::connect(socket, &QTcpSocket::errorOccurred, c, wake);
}

void ChannelPump::countDown()
{
    // m_done makes the decrement and its notice happen once, even when both closeDown and abort
    // run.
    if (m_done)
        return;
    m_done = true;
    --m_stats->active;
    m_link->connectionsChanged();
}

// One pass in both directions. Client bytes go into the channel until it would block. End of file
// is sent once the client has gone and its bytes are out. Server bytes go to the client while less
// than kChunk waits there, and after the server's end of file the client is drained and closed.
// Returns kProgressed if anything moved, else kWouldBlock; errors give kBroken when session-fatal
// and otherwise close this connection.
int ChannelPump::pump()
{
    bool progressed = false;
    const auto idle = [&progressed] { return progressed ? kProgressed : kWouldBlock; };

    // Socket to channel. The pending bytes are m_toChannel from m_offset to
    // m_fill.
    bool writeBlocked = false;
    // Refills only after the previous chunk has gone out whole. Example: 3000 bytes waiting gives
    // max(3000, 65535) = 65535, rounded up to 65536; 5 MB waiting is capped at 1048576. The buffer
    // only grows.
    const auto refill = [this] {
        if (m_offset < m_fill || m_socket->bytesAvailable() <= 0)
            return;
        // As big as the data waiting asks for: most connections stay small.
        const qint64 wanted =
            qMin(kChunk, qint64(qNextPowerOfTwo(quint64(qMax<qint64>(m_socket->bytesAvailable(), 65535)))));
        if (m_toChannel.size() < wanted)
            m_toChannel.resize(wanted);
        // A read error returns -1, which is clamped to an empty fill.
        m_fill = qMax<qint64>(0, m_socket->read(m_toChannel.data(), m_toChannel.size()));
        m_offset = 0;
    };
    refill();
    while (m_offset < m_fill) {
        const ssize_t n = libssh2_channel_write_ex(m_channel, 0, m_toChannel.constData() + m_offset,
                                                   size_t(m_fill - m_offset));
        // The channel's window is full: the unsent bytes stay between m_offset and m_fill for the
        // next pump.
        if (n == LIBSSH2_ERROR_EAGAIN) {
            writeBlocked = true;
            break;
        }
        if (n < 0)
            return isSessionFatal(int(n)) ? kBroken : closeDown();
        m_offset += qsizetype(n);
        m_stats->bytesSent += n;
        progressed = true;
        refill();
    }

    // End of file towards the server once the client finished and every
    // byte it sent went out.
    if (!writeBlocked && !m_eofSent && m_socket->state() != QAbstractSocket::ConnectedState
        && m_socket->bytesAvailable() == 0) {
        // EAGAIN leaves m_eofSent false, so the next pump tries again.
        const int rc = libssh2_channel_send_eof(m_channel);
        if (rc == 0) {
            m_eofSent = true;
            progressed = true;
        } else if (rc != LIBSSH2_ERROR_EAGAIN) {
            return isSessionFatal(rc) ? kBroken : closeDown();
        }
    }

    // Channel to socket.
    if (!m_channelEof) {
        // Nobody is left to take what the server still sends.
        if (m_eofSent && m_socket->state() == QAbstractSocket::UnconnectedState)
            return closeDown();
        char* buffer = channelBuffer();
        bool wrote = false;
        // Reading stops once kChunk or more waits for the client, so a slow client holds back what
        // is taken from the channel.
        while (m_socket->bytesToWrite() < kChunk) {
            const ssize_t n = libssh2_channel_read_ex(m_channel, 0, buffer, kChannelRead);
            if (n == LIBSSH2_ERROR_EAGAIN)
                break;
            if (n < 0)
                return isSessionFatal(int(n)) ? kBroken : closeDown();
            if (n > 0) {
                sendToClient(m_socket, buffer, qint64(n));
                m_stats->bytesReceived += n;
                progressed = wrote = true;
                continue;
            }
            // A read of 0 means either nothing for now or the end; libssh2_channel_eof tells the
            // two apart.
            if (libssh2_channel_eof(m_channel)) {
                m_channelEof = true;
                progressed = true;
            }
            break;
        }
        // Pushes the queued bytes into the socket now instead of waiting for the event loop.
        if (wrote)
            m_socket->flush();
        if (!m_channelEof)
            return idle();
    }

    // The server finished: the client gets every byte, then the end.
    if (m_socket->bytesToWrite() == 0 && m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->disconnectFromHost();
    // Closes when the client is gone, or when both directions have ended: end of file sent and
    // every byte written to the client.
    if (m_socket->state() == QAbstractSocket::UnconnectedState
        || (m_eofSent && m_socket->bytesToWrite() == 0))
        return closeDown();
    return idle();
}

// Returns kWouldBlock while libssh2 is still closing the channel. Qt's disconnectFromHost waits
// for unsent bytes; if the socket is not unconnected right after it, abort() drops them so the
// socket closes now.
int ChannelPump::closeDown()
{
    if (m_channel) {
        if (libssh2_channel_close(m_channel) == LIBSSH2_ERROR_EAGAIN)
            return kWouldBlock;
        libssh2_channel_free(m_channel);
        m_channel = nullptr;
    }
    if (m_socket) {
        m_socket->flush();
        m_socket->disconnectFromHost();
        if (m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->abort();
    }
    countDown();
    return kFinished;
}

// Frees the channel without a close exchange with the server.
void ChannelPump::release(SshConnection& connection)
{
    Q_UNUSED(connection);
    if (m_channel) {
        libssh2_channel_free(m_channel);
        m_channel = nullptr;
    }
}

// Drops the client at once and counts the connection down; the channel is not touched here.
void ChannelPump::abort(const QString& reason, bool lost)
{
    Q_UNUSED(reason);
    Q_UNUSED(lost);
    if (m_socket)
        m_socket->abort();
    countDown();
}

// ---------------------------------------------------------------------------
// Opening a channel to a target

int openDirect(SshConnection& connection, const void* owner, LIBSSH2_CHANNEL** out,
               const QByteArray& host, quint16 port, QTcpSocket* socket, bool* failed)
{
    // While acquireOpen refuses this owner, returns kWouldBlock for a retry at a later step. The
    // hold is kept across EAGAIN and released on success and on failure alike.
    if (!connection.acquireOpen(owner))
        return SshTask::kWouldBlock;
    // A "direct-tcpip" request as libssh2 makes one, with a larger window.
    const QByteArray originator = socket->peerAddress().toString().toLatin1();
    // The payload is four-byte big-endian lengths and ports around the strings: target host,
    // target port, originating address, originating port. Example: host "db", port 5432 starts 00
    // 00 00 02 'd' 'b' 00 00 15 38.
    QByteArray request;
    const auto add32 = [&request](quint32 value) {
        const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
        request.append(bytes, 4);
    };
    add32(quint32(host.size()));
    request += host;
    add32(port);
    add32(quint32(originator.size()));
    request += originator;
    add32(socket->peerPort());
    // sizeof counts the terminating NUL, hence the minus one.
    static const char kType[] = "direct-tcpip";
    *out = libssh2_channel_open_ex(connection.ssh, kType, sizeof kType - 1, kChannelWindow,
                                   LIBSSH2_CHANNEL_PACKET_DEFAULT, request.constData(), unsigned(request.size()));
    if (*out) {
        connection.releaseOpen(owner);
        return SshTask::kProgressed;
    }
    // With no channel returned, the session's last error tells waiting from refusal.
    const int code = libssh2_session_last_errno(connection.ssh);
    if (code == LIBSSH2_ERROR_EAGAIN)
        return SshTask::kWouldBlock;
    connection.releaseOpen(owner);
    if (isSessionFatal(code))
        return SshTask::kBroken;
    *failed = true;
    // The server would not open the channel, for example an unreachable target. Only this
    // connection ends, by the caller's closeDown.
    return SshTask::kFinished;
}

// ---------------------------------------------------------------------------
// LocalForwardTask

LocalForwardTask::LocalForwardTask(std::shared_ptr<TunnelLink> link,
                                   std::shared_ptr<SshTunnel::Stats> stats, QTcpSocket* socket,
                                   SshConnection& connection, const QByteArray& targetHost,
                                   quint16 targetPort)
    : ChannelPump(std::move(link), std::move(stats))
    , m_targetHost(targetHost)
    , m_targetPort(targetPort)
{
    adopt(socket, connection);
}

// The channel is opened on the first steps; once it exists every step is a pump.
int LocalForwardTask::step(SshConnection& connection)
{
    if (!m_channel) {
        bool failed = false;
        const int r = openDirect(connection, this, &m_channel, m_targetHost, m_targetPort, m_socket, &failed);
        if (r == kWouldBlock || r == kBroken)
            return r;
        if (failed)
            return closeDown(); // the client's connection ends without data
    }
    return pump();
}

// ---------------------------------------------------------------------------
// SocksForwardTask

SocksForwardTask::SocksForwardTask(std::shared_ptr<TunnelLink> link,
                                   std::shared_ptr<SshTunnel::Stats> stats, QTcpSocket* socket,
                                   SshConnection& connection, const QByteArray& user,
                                   const QByteArray& password)
    : ChannelPump(std::move(link), std::move(stats))
    , m_socks(user, password)
{
    adopt(socket, connection);
    // The clock limits the whole handshake, and the wake-up below makes the check happen even when
    // the client sends nothing.
    m_clock.start();
    // The time limit holds even for a client that never sends a byte.
    wakeLater(connection, SshTunnel::socksTimeLimitMs() + kWakeSlackMs);
}

// The reply is empty on a timeout, so the client is just closed. Every rejection counts as
// refused.
int SocksForwardTask::reject(const QByteArray& reply)
{
    if (!reply.isEmpty())
        m_socket->write(reply);
    ++m_stats->refused;
    return closeDown();
}

// Until the handshake reaches Connecting, each step reads whatever the client sent, feeds the
// handshake and writes its reply. Then the channel is opened to the target the client named, the
// answer is sent and the task relays through pump.
int SocksForwardTask::step(SshConnection& connection)
{
    if (m_relaying)
        return pump();

    if (m_socks.phase != SocksHandshake::Connecting) {
        // Example: with the default 30000 ms, a client still mid-handshake at 30001 ms is
        // rejected.
        if (m_clock.elapsed() > SshTunnel::socksTimeLimitMs())
            return reject(QByteArray());
        m_socks.input += m_socket->readAll();
        QByteArray reply;
        const SocksHandshake::Result r = m_socks.run(&reply);
        if (r == SocksHandshake::Rejected)
            return reject(reply);
        if (!reply.isEmpty())
            m_socket->write(reply);
        if (m_socks.phase != SocksHandshake::Connecting) {
            if (m_socket->state() != QAbstractSocket::ConnectedState)
                return closeDown(); // the client left; not a refusal
            // kWouldBlock when nothing changed, so the task waits for the next wake-up.
            return reply.isEmpty() ? kWouldBlock : kProgressed;
        }
    }

    bool failed = false;
    // In the Connecting phase the handshake block is skipped, so an open that returned kWouldBlock
    // is retried without reading more input.
    const int r = openDirect(connection, this, &m_channel, m_socks.targetHost, m_socks.targetPort,
                             m_socket, &failed);
    if (r == kWouldBlock || r == kBroken)
        return r;
    if (failed) {
        // The server could not reach the target: answered, not counted as refused.
        m_socket->write(m_socks.connectReply(false));
        return closeDown();
    }
    m_socket->write(m_socks.connectReply(true));
    m_relaying = true;
    // What the client sent right after its request goes to the target first.
    m_toChannel = std::exchange(m_socks.input, QByteArray());
    // With m_fill set, pump sends these leftover bytes before refill reads anything new, because
    // refill waits until m_offset reaches m_fill.
    m_fill = m_toChannel.size();
    m_offset = 0;
    return pump();
}

// ---------------------------------------------------------------------------
// RemoteListenTask

RemoteListenTask::RemoteListenTask(std::shared_ptr<TunnelLink> link,
                                   std::shared_ptr<SshTunnel::Stats> stats, quint64 generation,
                                   const SshTunnel::Settings& settings)
    : m_link(std::move(link))
    , m_stats(std::move(stats))
    , m_generation(generation)
    , m_settings(settings)
{
}

// Tries again to free channels whose earlier free returned EAGAIN; true once none remain.
bool RemoteListenTask::freeRefused()
{
    std::vector<LIBSSH2_CHANNEL*> left;
    for (LIBSSH2_CHANNEL* channel : m_unfreed) {
        if (libssh2_channel_free(channel) == LIBSSH2_ERROR_EAGAIN)
            left.push_back(channel);
    }
    m_unfreed.swap(left);
    return m_unfreed.empty();
}

int RemoteListenTask::step(SshConnection& connection)
{
    // A request in flight is completed first; its report carries an old
    // generation, and the cancel is handled at the next step.
    if (cancelled && !(m_listener == nullptr && m_requesting)) {
        if (!freeRefused())
            return kWouldBlock;
        if (m_listener) {
            if (libssh2_channel_forward_cancel(m_listener) == LIBSSH2_ERROR_EAGAIN)
                return kWouldBlock;
            m_listener = nullptr;
        }
        return kFinished;
    }

    bool progressed = false;
    if (!m_listener) {
        // The hold is kept across EAGAIN, while m_requesting is true, and released on both success
        // and failure.
        if (!connection.acquireOpen(this))
            return kWouldBlock;
        m_requesting = true;
        // Without a host libssh2 would ask for "0.0.0.0"; the default this
        // tunnel means is the server's loopback.
        const QByteArray host = m_settings.listenHost.isEmpty() ? QByteArrayLiteral("localhost")
                                                            : m_settings.listenHost.toUtf8();
        int bound = 0;
        m_listener = libssh2_channel_forward_listen_ex(connection.ssh, host.constData(), m_settings.listenPort,
                                                       &bound, kAcceptQueue);
        if (!m_listener) {
            const int code = libssh2_session_last_errno(connection.ssh);
            if (code == LIBSSH2_ERROR_EAGAIN)
                return kWouldBlock;
            m_requesting = false;
            connection.releaseOpen(this);
            if (isSessionFatal(code))
                return kBroken;
            const QString message = SshTunnel::tr("El servidor no aceptó escuchar en %1:%2: %3")
                                        .arg(m_settings.listenHost)
                                        .arg(m_settings.listenPort)
                                        .arg(connection.lastError());
            m_failed = true;
            const quint64 generation = m_generation;
            m_link->post([generation, message](SshTunnel* t) { t->onListenFailed(generation, message); });
            return kFinished;
        }
        m_requesting = false;
        connection.releaseOpen(this);
        const quint64 generation = m_generation;
        // With listenPort 0 the port the server chose is reported.
        const quint16 port = m_settings.listenPort ? m_settings.listenPort : quint16(bound);
        m_link->post([generation, port](SshTunnel* t) { t->onListening(generation, port); });
        progressed = true;
        // Cancelled while the request was in flight: listening is reported, and the next step's
        // cancel branch cancels the forwarding.
        if (cancelled)
            return kProgressed;
    }

    // Retries the channels left unfreed before, at every step.
    freeRefused();
    while (LIBSSH2_CHANNEL* channel = libssh2_channel_forward_accept(m_listener)) {
        progressed = true;
        // Example: with maxConnections 64 and 64 active, the channel is counted as refused and
        // freed instead of forwarded.
        if (m_stats->active.load() < m_settings.maxConnections) {
            connection.add(std::make_shared<RemoteForwardTask>(m_link, m_stats, channel,
                                                               m_settings.targetHost, m_settings.targetPort));
        } else {
            ++m_stats->refused;
            if (libssh2_channel_free(channel) == LIBSSH2_ERROR_EAGAIN)
                m_unfreed.push_back(channel);
        }
    }
    // No accepted channel can mean waiting or an error; only a session-fatal error turns the task
    // into kBroken.
    if (isSessionFatal(libssh2_session_last_errno(connection.ssh)))
        return kBroken;
    return progressed ? kProgressed : kWouldBlock;
}

void RemoteListenTask::release(SshConnection& connection)
{
    Q_UNUSED(connection);
    m_listener = nullptr; // goes with the session
    // Cleared without freeing; like the listener, they are left to the session.
    m_unfreed.clear();
}

void RemoteListenTask::abort(const QString& reason, bool lost)
{
    Q_UNUSED(lost);
    // The listener is forgotten without a cancel request; the reason is posted unless a failure
    // was reported already.
    m_listener = nullptr;
    m_unfreed.clear();
    if (m_failed)
        return;
    m_failed = true;
    const quint64 generation = m_generation;
    m_link->post([generation, reason](SshTunnel* t) { t->onListenFailed(generation, reason); });
}

// ---------------------------------------------------------------------------
// RemoteForwardTask

RemoteForwardTask::RemoteForwardTask(std::shared_ptr<TunnelLink> link,
                                     std::shared_ptr<SshTunnel::Stats> stats, LIBSSH2_CHANNEL* channel,
                                     const QString& targetHost, quint16 targetPort)
    : ChannelPump(std::move(link), std::move(stats))
    , m_targetHost(targetHost)
    , m_targetPort(targetPort)
{
    // The channel comes already accepted; the socket to the target is made at the first step.
    m_channel = channel;
}

// The first step creates the socket, starts the connect and sets a wake-up after the limit so a
// hanging connect is noticed. Later steps pump once connected, wait while connecting, and close
// the channel on failure or timeout.
int RemoteForwardTask::step(SshConnection& connection)
{
    if (!m_socket) {
        auto* socket = new QTcpSocket;
        adopt(socket, connection);
        socket->connectToHost(m_targetHost, m_targetPort, QIODevice::ReadWrite,
                              QAbstractSocket::AnyIPProtocol);
        m_clock.start();
        wakeLater(connection, kConnectLimitMs + kWakeSlackMs);
        return kProgressed;
    }
    if (m_connected || m_socket->state() == QAbstractSocket::ConnectedState) {
        // Kept true, so a target that has since disconnected still goes through pump, which passes
        // its last bytes and end of file along.
        m_connected = true;
        return pump();
    }
    // Example: still looking up or connecting at 30001 ms falls through to closeDown.
    if (m_socket->state() != QAbstractSocket::UnconnectedState && m_clock.elapsed() <= kConnectLimitMs)
        return kWouldBlock;
    return closeDown(); // the remote client sees its connection end
}
