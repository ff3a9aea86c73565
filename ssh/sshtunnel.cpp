#include "ssh/sshtunnel.h"

#include "ssh/sshsession.h"

SshTunnel::SshTunnel(SshSession* session, const SshTunnel::Spec& spec, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_spec(spec)
{
}

void SshTunnel::start()
{
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT stopped(tr("El reenvío de puertos todavía no está disponible")); },
        Qt::QueuedConnection);
}

void SshTunnel::stop()
{
}
