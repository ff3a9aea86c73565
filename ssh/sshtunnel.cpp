/*
 * Runs the GUI-thread side of a port forwarding. start() checks the settings with refusal() and
 * logs an open-proxy warning, then submitListener() gives the session a new listener task stamped
 * with a fresh generation. The task reports back only through TunnelLink::post, which queues the
 * call onto the tunnel's thread and reads the link's tunnel pointer again when the call runs.
 * onListening and onListenFailed drop results whose generation is no longer current. stop() and
 * the destructor mark the current listener cancelled and wake the session so its worker sees the
 * flag.
 */
#include "ssh/sshtunnel.h"

#include "ssh/sshsession.h"
#include "ssh/sshtunneltasks.h"

#include <QRegularExpression>

namespace {

// Process-wide and shared by every tunnel; atomic because SOCKS tasks read it on a session's
// worker thread.
std::atomic<int> g_socksTimeLimitMs{30000};

} // namespace

void TunnelLink::post(std::function<void(SshTunnel*)> call)
{
    // The lock pairs with the destructor's clearing of `tunnel`. The queued lambda holds a
    // shared_ptr to the link, so the link outlives the tunnel, and it reads the pointer again on
    // the tunnel's own thread, where the destructor also runs.
    std::lock_guard<std::mutex> lock(mutex);
    if (SshTunnel* t = tunnel) {
        // The tunnel may be destroyed before the call runs: read the link
        // again then.
        QMetaObject::invokeMethod(
            t,
            [link = shared_from_this(), call = std::move(call)] {
                if (SshTunnel* current = link->tunnel)
                    call(current);
            },
            Qt::QueuedConnection);
    }
}

void TunnelLink::connectionsChanged()
{
    post([](SshTunnel* t) { t->onConnectionsChanged(); });
}

SshTunnel::SshTunnel(SshSession* session, const SshTunnel::Settings& settings, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_settings(settings)
    , m_stats(std::make_shared<Stats>())
    , m_link(std::make_shared<TunnelLink>())
{
    // Set here and cleared only in the destructor; while it is set, the tasks' posts reach this
    // object.
    m_link->tunnel = this;
    if (session) {
        // Retries on every opened(): a tunnel that is still wanted but has no listener submits a
        // new one. onListenFailed leaves the tunnel in that state because it resets m_listener and
        // keeps m_wanted.
        connect(session, &SshSession::opened, this, [this] {
            if (m_wanted && !m_listener)
                submitListener();
        });
    }
}

SshTunnel::~SshTunnel()
{
    {
        // The link is cleared first, so no call queued by a task reaches this object afterwards.
        // Then the listener, which the session may still be running, is flagged and the worker is
        // woken to see the flag.
        std::lock_guard<std::mutex> lock(m_link->mutex);
        m_link->tunnel = nullptr;
    }
    if (m_listener) {
        m_listener->cancelled = true;
        if (m_session)
            m_session->wake();
    }
}

int SshTunnel::socksTimeLimitMs()
{
    return g_socksTimeLimitMs.load();
}

void SshTunnel::setSocksTimeLimitMs(int ms)
{
    g_socksTimeLimitMs.store(ms);
}

bool SshTunnel::isOpenProxy(const Settings& settings)
{
    // Example: kind Dynamic, listenHost "*", no socksUser and allowedClients "  " (empty once
    // trimmed) gives true.
    return settings.kind == Dynamic && !isLoopback(settings.listenHost) && settings.socksUser.isEmpty()
        && settings.allowedClients.trimmed().isEmpty();
}

QString SshTunnel::refusal(const Settings& settings)
{
    QList<std::pair<QHostAddress, int>> allowed;
    // Remote tunnels skip the allow-list check: submitListener never passes a list to a remote
    // listener.
    if (settings.kind != Remote && !parseClients(settings.allowedClients, &allowed))
        return tr("No se entiende la lista de direcciones permitidas: %1").arg(settings.allowedClients);
    if (settings.kind == Dynamic && !settings.socksUser.isEmpty() && settings.socksPassword.isEmpty())
        return tr("El proxy tiene usuario pero no contraseña: escríbala de nuevo en Servidores SSH");
    return QString();
}

void SshTunnel::start()
{
    // A listener is already pending or listening: the tunnel is only marked as wanted again, so a
    // second call does not submit a second task.
    if (m_listener) {
        m_wanted = true;
        return;
    }
    const QString refused = refusal(m_settings);
    if (!refused.isEmpty()) {
        m_wanted = false;
        m_lastError = refused;
        if (m_session && m_session->log) {
            m_session->log->add(ConnectionLog::Error, tr("El túnel de %1:%2 no se abre: %3")
                                                          .arg(m_settings.listenHost,
                                                               QString::number(m_settings.listenPort), refused));
        }
        Q_EMIT stopped(refused);
        return;
    }
    m_wanted = true;
    if (isOpenProxy(m_settings) && m_session && m_session->log) {
        m_session->log->add(ConnectionLog::Warning,
                            tr("El túnel SOCKS de %1:%2 es un proxy abierto: sin usuario ni lista de "
                               "clientes, cualquiera que llegue a ese puerto sale por el servidor")
                                .arg(m_settings.listenHost)
                                .arg(m_settings.listenPort));
    }
    submitListener();
}

bool SshTunnel::startIfAuto()
{
    // An open proxy returns false here without touching the log. When start() is reached, m_wanted
    // tells whether refusal() let it through.
    if (!property("autoStart").toBool() || isOpenProxy(m_settings))
        return false;
    start();
    return m_wanted;
}

void SshTunnel::submitListener()
{
    // Without a session nothing is submitted, and m_wanted keeps whatever start() set.
    if (!m_session)
        return;
    // Incrementing before the task is built stamps the new task, and every report from an earlier
    // task now mismatches.
    ++m_generation;
    if (m_settings.kind == Remote) {
        m_listener = std::make_shared<RemoteListenTask>(m_link, m_stats, m_generation, m_settings);
    } else {
        // start() refused a list that does not parse.
        QList<std::pair<QHostAddress, int>> allowed;
        parseClients(m_settings.allowedClients, &allowed);
        m_listener = std::make_shared<TunnelListenTask>(m_link, m_stats, m_generation, m_settings, allowed);
    }
    m_session->submit(m_listener);
}

void SshTunnel::stop()
{
    // Example: a listener of generation 3 is running; stop makes the generation 4, so its late
    // onListening(3, …) is ignored.
    ++m_generation;
    m_wanted = false;
    if (m_listener) {
        m_listener->cancelled = true;
        m_listener.reset();
        if (m_session)
            m_session->wake();
    }
    if (m_listening) {
        m_listening = false;
        Q_EMIT stopped(QString());
    }
}

void SshTunnel::onListening(quint64 generation, quint16 port)
{
    if (generation != m_generation)
        return;
    m_listening = true;
    m_boundPort = port;
    m_lastError.clear();
    Q_EMIT listening(port);
}

void SshTunnel::onListenFailed(quint64 generation, const QString& reason)
{
    if (generation != m_generation)
        return;
    m_listener.reset();
    // stopped is emitted when there is a reason or the tunnel was listening. An empty reason from
    // a task that never listened emits nothing.
    const bool wasListening = std::exchange(m_listening, false);
    if (!reason.isEmpty())
        m_lastError = reason;
    if (!reason.isEmpty() || wasListening)
        Q_EMIT stopped(reason);
}

void SshTunnel::onConnectionsChanged()
{
    Q_EMIT connectionsChanged(m_stats->active.load());
}

bool SshTunnel::isLoopback(const QString& host)
{
    // Empty and "localhost" count as loopback because the listener binds them to 127.0.0.1.
    if (host.isEmpty() || host == QLatin1String("localhost"))
        return true;
    const QHostAddress address(host);
    // "*" and host names do not parse as addresses, so they are not loopback.
    return !address.isNull() && address.isLoopback();
}

bool SshTunnel::parseClients(const QString& text, QList<std::pair<QHostAddress, int>>* out)
{
    out->clear();
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    const QStringList entries = text.split(separators, Qt::SkipEmptyParts);
    for (QString entry : entries) {
        if (!entry.contains(QLatin1Char('/'))) {
            const QHostAddress single(entry);
            entry += single.protocol() == QAbstractSocket::IPv6Protocol ? QStringLiteral("/128")
                                                                        : QStringLiteral("/32");
        }
        const std::pair<QHostAddress, int> subnet = QHostAddress::parseSubnet(entry);
        if (subnet.first.isNull())
            return false;
        out->append(subnet);
    }
    return true;
}
