#include "ssh/sshsession.h"

#include "ssh/sshconnection.h"
#include "ssh/sshtunnel.h"

#include <QDir>
#include <QThread>

namespace {

// How long destroying a session waits for its worker. A worker inside a
// libssh2 call or the connect wait ends at once after the socket shutdown;
// one stuck in name resolution cannot be cut and is left to end on its own.
constexpr unsigned long kWorkerWaitMs = 1000;

} // namespace

SshSession::SshSession(QObject* parent)
    : QObject(parent)
    , sshDir(QDir::homePath() + QStringLiteral("/.ssh"))
    , m_link(std::make_shared<SshSessionLink>())
{
    // The shared link points back to this session. The destructor nulls the pointer under the
    // link's mutex before tearing down.
    m_link->session = this;
    // The thread has no parent. It is deleted either by the destructor or, if it outlives the
    // wait, through finished → deleteLater.
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("ssh"));
    m_connection = new SshConnection(m_link);
    m_connection->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_connection, &QObject::deleteLater);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    m_thread->start();
}

SshSession::~SshSession()
{
    {
        // Cleared before close(), so whatever the worker still does through the link no longer
        // reaches this session.
        std::lock_guard<std::mutex> lock(m_link->mutex);
        m_link->session = nullptr;
    }
    close();
    m_thread->quit();
    // The thread is deleted here only if it finished within kWorkerWaitMs (1000 ms).
    if (m_thread->wait(kWorkerWaitMs))
        delete m_thread;
    // Otherwise the thread and its connection delete themselves when the
    // worker ends; nothing it does reaches this session any more.
}

void SshSession::setIdentity(const QString& keyFile, const QString& passphrase)
{
    m_keyFile = keyFile;
    m_passphrase = passphrase;
}

void SshSession::setTimeouts(int connectMs, int noResponseMs)
{
    m_connectTimeoutMs = connectMs;
    m_noResponseTimeoutMs = noResponseMs;
}

void SshSession::configure(const QString& host, quint16 port, const QString& user,
                           const QString& password)
{
    // While Idle, queued tasks survive the close and wait for the new connection. In any other
    // state, close() aborts them.
    if (m_state == Idle) {
        const QList<std::shared_ptr<SshTask>> kept = std::exchange(m_waiting, {});
        close();
        m_waiting = kept;
    } else {
        close();
    }
    m_host = host;
    // Port 0 means the default, 22.
    m_port = port == 0 ? 22 : port;
    m_user = user;
    m_password = password;
    // A host key accepted for the previous host must not carry over to the new one.
    m_acceptedHostKey.clear();
}

void SshSession::open(const QString& host, quint16 port, const QString& user,
                      const QString& password)
{
    configure(host, port, user, password);
    start();
}

void SshSession::reopen()
{
    // Only an idle session that has been configured is restarted. Calls made while connecting or
    // open are ignored.
    if (m_state == Idle && !m_host.isEmpty())
        start();
}

void SshSession::start()
{
    logLine(ConnectionLog::Step, tr("Conectando con %1@%2:%3…").arg(m_user, m_host).arg(m_port));
    m_state = Connecting;
    // The new generation makes results still pending from an earlier attempt stale.
    ++m_generation;
    m_connection->liveGeneration.exchange(m_generation);
    if (jump)
        startViaJump(m_generation);
    else
        connectTo(m_generation, QString(), 0);
}

// start passes an empty host and port 0 for a direct connection. Otherwise the worker connects to
// viaHost:viaPort, the jump tunnel's listener.
void SshSession::connectTo(quint64 generation, const QString& viaHost, quint16 viaPort)
{
    SshConnection::Params params;
    params.host = m_host;
    params.port = m_port;
    params.viaHost = viaHost;
    params.viaPort = viaPort;
    params.user = m_user;
    params.password = m_password;
    params.keyFile = m_keyFile;
    params.passphrase = m_passphrase;
    params.sshDir = sshDir;
    params.acceptedHostKey = m_acceptedHostKey;
    params.connectTimeoutMs = m_connectTimeoutMs;
    params.noResponseTimeoutMs = m_noResponseTimeoutMs;
    // The lambda captures the connection pointer and a copy of params, not this, and runs on the
    // connection's thread.
    SshConnection* connection = m_connection;
    QMetaObject::invokeMethod(
        connection, [connection, generation, params] { connection->open(generation, params); },
        Qt::QueuedConnection);
}

void SshSession::startViaJump(quint64 generation)
{
    // Clears any route or signal hookups left from an earlier attempt.
    dropJumpRoute();
    SshSession* via = jump.data();
    // A self-jump or an unconfigured jump fails. The failure is queued, so it lands after start()
    // returns, and it is dropped if a newer attempt has begun by then.
    if (via == this || via->m_host.isEmpty()) {
        // Neither can ever connect: fail now rather than wait for ever.
        const QString message = via == this
            ? tr("Un servidor no puede ser su propio intermedio")
            : tr("No se pudo entrar al servidor intermedio %1: %2")
                  .arg(tr("(sin dirección)"), tr("no tiene un servidor configurado"));
        QMetaObject::invokeMethod(
            this,
            [this, generation, message] {
                if (generation == m_generation)
                    failOpen(message);
            },
            Qt::QueuedConnection);
        return;
    }
    logLine(ConnectionLog::Info, tr("Se pasa por el servidor intermedio %1").arg(via->m_host));
    // An already open jump session lets the route be built at once.
    if (via->state() == Open) {
        setUpJumpRoute(generation);
        return;
    }
    // The hookups are kept so dropJumpRoute and setUpJumpRoute can disconnect them. The failure
    // handler reads the host before dropJumpRoute clears things.
    m_jumpConnections << connect(via, &SshSession::opened, this,
                                 [this, generation] { setUpJumpRoute(generation); });
    m_jumpConnections << connect(via, &SshSession::openFailed, this,
                                 [this, generation, via](const QString& message) {
                                     const QString host = via->m_host;
                                     dropJumpRoute();
                                     if (generation == m_generation)
                                         failOpen(tr("No se pudo entrar al servidor intermedio %1: %2")
                                                      .arg(host, message));
                                 });
    // A jump session that is already Connecting or AwaitingUser is left alone, and its own
    // attempt's signals are awaited.
    if (via->state() == Idle)
        via->start();
}

void SshSession::setUpJumpRoute(quint64 generation)
{
    if (generation != m_generation || !jump)
        return;
    // Disconnected so that a later opened() from the jump session cannot build a second tunnel.
    for (const QMetaObject::Connection& c : std::as_const(m_jumpConnections))
        disconnect(c);
    m_jumpConnections.clear();
    SshTunnel::Settings settings;
    settings.kind = SshTunnel::Local;
    settings.listenHost = QStringLiteral("127.0.0.1");
    // Port 0 lets the tunnel pick a free port, which it reports through listening().
    settings.listenPort = 0;
    settings.targetHost = m_host;
    settings.targetPort = m_port;
    settings.maxConnections = 1;
    // Parented to this session. dropJumpRoute stops it and schedules its deletion.
    m_jumpTunnel = new SshTunnel(jump.data(), settings, this);
    connect(m_jumpTunnel, &SshTunnel::listening, this, [this, generation](quint16 port) {
        if (generation == m_generation && m_state == Connecting)
            connectTo(generation, QStringLiteral("127.0.0.1"), port);
    });
    connect(m_jumpTunnel, &SshTunnel::stopped, this, [this, generation](const QString& reason) {
        // A stop with an empty reason, or one after the state has left Connecting, is not a
        // failure. This covers the stop issued from onOpened, which sets Open first.
        if (generation == m_generation && m_state == Connecting && !reason.isEmpty())
            failOpen(tr("El servidor intermedio no abrió el camino: %1").arg(reason));
    });
    m_jumpTunnel->start();
}

void SshSession::dropJumpRoute()
{
    for (const QMetaObject::Connection& c : std::as_const(m_jumpConnections))
        disconnect(c);
    m_jumpConnections.clear();
    // Exchanged first, so a reentrant call finds no tunnel to stop again.
    if (SshTunnel* tunnel = std::exchange(m_jumpTunnel, nullptr)) {
        // It may be inside its own stopped() signal: no later signal of it
        // reaches this session, and it goes once that signal has returned.
        disconnect(tunnel, nullptr, this, nullptr);
        tunnel->stop();
        tunnel->deleteLater();
    }
}

void SshSession::cutWorker()
{
    // Any result the worker still reports for the cut attempt now carries an old generation and is
    // ignored.
    ++m_generation;
    m_connection->liveGeneration.exchange(m_generation);
    // Unblocks a worker waiting in a blocking libssh2 call.
    m_connection->shutdownSocket();
    SshConnection* connection = m_connection;
    QMetaObject::invokeMethod(
        connection, [connection] { connection->close(SshSession::tr("Conexión cerrada")); },
        Qt::QueuedConnection);
}

void SshSession::close()
{
    // The worker is cut before the state changes. Clearing the pending prompts turns late accept
    // or passphrase answers into no-ops.
    cutWorker();
    m_state = Idle;
    m_pendingHostKey.clear();
    m_pendingKeyFile.clear();
    dropJumpRoute();
    failWaiting(tr("Conexión cerrada"));
}

void SshSession::submit(std::shared_ptr<SshTask> task)
{
    // A null task is ignored. While Connecting or AwaitingUser, tasks wait too and are handed over
    // in onOpened.
    if (!task)
        return;
    if (m_state != Open) {
        m_waiting.append(std::move(task));
        return;
    }
    SshConnection* connection = m_connection;
    QMetaObject::invokeMethod(
        connection, [connection, task] { connection->add(task); }, Qt::QueuedConnection);
}

void SshSession::wake()
{
    SshConnection* connection = m_connection;
    QMetaObject::invokeMethod(connection, [connection] { connection->wake(); },
                              Qt::QueuedConnection);
}

void SshSession::failWaiting(const QString& reason)
{
    // Exchanged first, so a task that resubmits from abort() lands in a fresh list.
    const QList<std::shared_ptr<SshTask>> tasks = std::exchange(m_waiting, {});
    for (const std::shared_ptr<SshTask>& task : tasks)
        task->abort(reason, false);
}

// The state becomes Idle before the signal, so a handler can call reopen() straight away.
void SshSession::failOpen(const QString& message)
{
    logFailed(message);
    m_state = Idle;
    dropJumpRoute();
    failWaiting(message);
    Q_EMIT openFailed(message);
}

QString SshSession::hostText() const
{
    // Port 22 gives "host". Port 2222 gives "[host]:2222", the bracketed form used in known_hosts.
    return m_port == 22 ? m_host : QStringLiteral("[%1]:%2").arg(m_host).arg(m_port);
}

void SshSession::onOpened(quint64 generation)
{
    if (generation != m_generation)
        return;
    m_state = Open;
    // The route tunnel is stopped once the connection is up. Its stopped() handler ignores this
    // because the state is already Open.
    if (m_jumpTunnel)
        m_jumpTunnel->stop();
    logLine(ConnectionLog::Ok, tr("Conectado a %1@%2:%3").arg(m_user, m_host).arg(m_port));
    logConnected();
    // Waiting tasks are handed to the worker in submission order.
    const QList<std::shared_ptr<SshTask>> tasks = std::exchange(m_waiting, {});
    SshConnection* connection = m_connection;
    for (const std::shared_ptr<SshTask>& task : tasks) {
        QMetaObject::invokeMethod(
            connection, [connection, task] { connection->add(task); }, Qt::QueuedConnection);
    }
    Q_EMIT opened();
}

void SshSession::onOpenFailed(quint64 generation, const QString& message)
{
    if (generation != m_generation)
        return;
    failOpen(message);
}

void SshSession::onLost(quint64 generation, const QString& message)
{
    if (generation != m_generation)
        return;
    logLost(message);
    // Idle again, so reopen() can reconnect with the same settings.
    m_state = Idle;
    Q_EMIT lost(message);
}

void SshSession::onHostKeyUnknown(quint64 generation, const QString& keyType,
                                  const QString& fingerprint)
{
    if (generation != m_generation)
        return;
    // While awaiting the user, submitted tasks keep queueing in m_waiting.
    m_state = AwaitingUser;
    m_pendingHostKey = fingerprint;
    logLine(ConnectionLog::Warning, tr("Servidor desconocido: se pide al usuario que confirme su clave"));
    Q_EMIT hostKeyConfirmationNeeded(hostText(), keyType, fingerprint);
}

void SshSession::onPassphraseNeeded(quint64 generation, const QString& keyFile)
{
    if (generation != m_generation)
        return;
    m_state = AwaitingUser;
    m_pendingKeyFile = keyFile;
    logLine(ConnectionLog::Warning, tr("La clave %1 está protegida: se pide la frase de paso")
                                 .arg(QDir::toNativeSeparators(keyFile)));
    // The flag tells whether a passphrase was already set when the key asked for one.
    Q_EMIT passphraseNeeded(keyFile, !m_passphrase.isEmpty());
}

void SshSession::acceptHostKey()
{
    // Acts only while a host-key prompt is pending. Repeated or late calls do nothing.
    if (m_pendingHostKey.isEmpty())
        return;
    // The accepted key goes into the next attempt's params, and start() opens that attempt under a
    // new generation.
    m_acceptedHostKey = std::exchange(m_pendingHostKey, QString());
    logLine(ConnectionLog::Info, tr("El usuario aceptó la clave del servidor"));
    start();
}

void SshSession::rejectHostKey()
{
    if (m_pendingHostKey.isEmpty())
        return;
    m_pendingHostKey.clear();
    failOpen(tr("Conexión cancelada: no se aceptó la clave del servidor"));
}

void SshSession::providePassphrase(const QString& passphrase)
{
    if (m_pendingKeyFile.isEmpty())
        return;
    m_pendingKeyFile.clear();
    // Kept for later attempts, including reconnects through reopen().
    m_passphrase = passphrase;
    logLine(ConnectionLog::Info, tr("Se ingresó la frase de paso"));
    start();
}

void SshSession::cancelPassphrase()
{
    if (m_pendingKeyFile.isEmpty())
        return;
    m_pendingKeyFile.clear();
    failOpen(tr("Conexión cancelada: falta la frase de paso de la clave"));
}

void SshSession::logLine(ConnectionLog::Kind kind, const QString& text)
{
    // The log is optional. Without one, every logging helper does nothing.
    if (log)
        log->add(kind, text);
}

void SshSession::logFailed(const QString& message)
{
    if (log)
        log->markFailed(message);
}

void SshSession::logLost(const QString& reason)
{
    if (log)
        log->markLost(reason);
}

void SshSession::logConnected()
{
    if (log)
        log->setState(ConnectionLog::Connected);
}
