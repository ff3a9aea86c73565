// One port forwarding carried by an SshSession.
//
// Least form: forwarding is not built yet. The type exists so that the
// session's jump route and later callers compile against its final shape;
// start() reports the tunnel as stopped with a reason, and nothing ever
// listens. GUI thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class SshSession;

class SshTunnel : public QObject {
    Q_OBJECT
public:
    struct Spec {
        int kind = 0; // 0 local, 1 remote, 2 dynamic (SOCKS)
        QString listenHost;
        quint16 listenPort = 0;
        QString targetHost;
        quint16 targetPort = 0;
        int maxConnections = 64;
        QString allowedClients;
        QString socksUser;
        QString socksPassword;
    };

    SshTunnel(SshSession* session, const SshTunnel::Spec& spec, QObject* parent = nullptr);

    const Spec& spec() const { return m_spec; }
    // Emits stopped() with the reason that forwarding is not available yet
    // (on the next event-loop turn).
    void start();
    // Nothing listens, so there is nothing to stop.
    void stop();

Q_SIGNALS:
    void listening(quint16 port);
    void stopped(const QString& reason);

private:
    QPointer<SshSession> m_session;
    Spec m_spec;
};
