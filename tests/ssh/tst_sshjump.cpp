// Routes through jump servers against real sshds: one and two hops, the
// target's own key checked end to end, the jump sshd's forwarding entry,
// the port closed once the target is in, and each way a route fails.
#include "ssh/sshtunnel.h"
#include "testenv.h"
#include "tunneltestsupport.h"

#include <QTcpServer>
#include <QTest>

using namespace SshTest;
using namespace TunnelTest;

namespace {

// The values travel through the data table as int, since the failure column is declared as int.
enum Failure { SelfJump, NoHost, HostKeyRefused, JumpDown, TargetUnreachable };

// Binds a loopback port chosen by the system and returns its number; the probe closes it when
// destroyed, so nothing listens there afterward.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The port of the target's "Abriendo la conexión TCP con 127.0.0.1, puerto N…" line.
quint16 tcpPortOf(const ConnectionLog& log)
{
    // The first matching line wins; 0 means no such line, which oneHop treats as a failure.
    static const QRegularExpression line(QStringLiteral("^Abriendo la conexión TCP con 127\\.0\\.0\\.1, puerto (\\d+)"));
    for (const QString& text : lineTexts(log)) {
        const QRegularExpressionMatch m = line.match(text);
        if (m.hasMatch())
            return quint16(m.captured(1).toUInt());
    }
    return 0;
}

// The spies attach at call time, so only signals emitted after the call count. `*failure` is
// written only on failure, and a timeout also returns false.
bool openedOrFailed(SshSession& session, QString* failure, int ms = 60000)
{
    QSignalSpy opened(&session, &SshSession::opened);
    QSignalSpy failed(&session, &SshSession::openFailed);
    TestWait::until([&] { return opened.count() + failed.count() > 0; }, ms);
    if (!failed.isEmpty())
        *failure = failed.first().first().toString();
    return !opened.isEmpty();
}

} // namespace

class TestSshJump : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The target starts first, since both hops' PermitOpen lines need its port, and hop 2
        // before hop 1 for the same reason.
        QVERIFY2(m_target.start(), qPrintable(m_target.sshd.error()));
        SshdServer::Options hop;
        // DEBUG1 makes sshd log the "target … port …" forwarding lines that logShows looks for.
        hop.extra << QStringLiteral("LogLevel DEBUG1")
                  << QStringLiteral("PermitOpen 127.0.0.1:%1").arg(m_target.sshd.port());
        QVERIFY2(m_hop2.start(hop), qPrintable(m_hop2.sshd.error()));
        hop.extra << QStringLiteral("PermitOpen 127.0.0.1:%1 127.0.0.1:%2")
                         .arg(m_target.sshd.port())
                         .arg(m_hop2.sshd.port());
        // The list is then [LogLevel, PermitOpen target, PermitOpen target hop2]; removing index 1
        // leaves hop 1 with LogLevel and only the two-destination line.
        hop.extra.removeAt(1);
        QVERIFY2(m_hop1.start(hop), qPrintable(m_hop1.sshd.error()));
    }

    // The jump session is idle and configured: it connects first; the
    // target then connects to the loopback port of the route, while its
    // key check names its own host and port.
    void oneHop()
    {
        SshSession jump;
        // The jump is configured but never opened here; the target's open must open it, once.
        prepare(jump, m_hop1);
        jump.configure(QStringLiteral("127.0.0.1"), m_hop1.sshd.port(), currentUser(), QString());
        SshSession target;
        prepare(target, m_target);
        ConnectionLog log(QStringLiteral("SSH/SFTP"), QStringLiteral("destino"));
        target.log = &log;
        target.jump = &jump;
        QSignalSpy jumpOpened(&jump, &SshSession::opened);
        target.open(QStringLiteral("127.0.0.1"), m_target.sshd.port(), currentUser(), QString());
        // open returns at once; the route and the handshake finish later, in openedOrFailed.
        QCOMPARE(target.state(), SshSession::Connecting);
        QString failure;
        QVERIFY2(openedOrFailed(target, &failure), qPrintable(failure));
        QCOMPARE(jumpOpened.count(), 1);

        const QStringList lines = lineTexts(log);
        QVERIFY(lines.contains(QStringLiteral("Se pasa por el servidor intermedio 127.0.0.1")));
        const quint16 routePort = tcpPortOf(log);
        QVERIFY(routePort != 0);
        // The route port is a separate local port, not the target sshd's own.
        QVERIFY(routePort != m_target.sshd.port());
        QVERIFY(m_hop1.sshd.logShows(
            QStringLiteral("target 127.0.0.1 port %1").arg(m_target.sshd.port())));
        QFile knownHosts(m_target.clientDir + QStringLiteral("/known_hosts"));
        QVERIFY(knownHosts.open(QIODevice::ReadOnly));
        const QByteArray known = knownHosts.readAll();
        QVERIFY(known.contains(QStringLiteral("[127.0.0.1]:%1").arg(m_target.sshd.port()).toUtf8()));
        // The target's key is recorded under its real "[host]:port"; no entry may name the route's
        // local port.
        QVERIFY(!known.contains(QStringLiteral("]:%1").arg(routePort).toUtf8()));

        // Once the target is in, nobody else gets through the route's port.
        QVERIFY(waitPortClosed(routePort));

        // The target works: a tunnel of its own to its own sshd.
        SshTunnel::Settings settings;
        settings.listenHost = QStringLiteral("127.0.0.1");
        settings.targetHost = QStringLiteral("127.0.0.1");
        settings.targetPort = m_target.sshd.port();
        SshTunnel tunnel(&target, settings);
        tunnel.start();
        const quint16 port = waitListening(tunnel);
        QVERIFY(port != 0);
        QTcpSocket banner;
        QVERIFY(connectTo(banner, port));
        QVERIFY(readExactly(banner, 4).startsWith("SSH-"));
        // The log is declared after the target, so it is destroyed first; detaching here keeps the
        // target from writing to it.
        target.log = nullptr;
    }

    // Two jump servers: the first already open, the second idle.
    void twoHops()
    {
        SshSession first;
        prepare(first, m_hop1);
        QVERIFY(openAsMe(first, m_hop1.sshd.port()));
        SshSession second;
        prepare(second, m_hop2);
        second.configure(QStringLiteral("127.0.0.1"), m_hop2.sshd.port(), currentUser(), QString());
        // Chain: target → second → first, with first already open and second opened on demand.
        second.jump = &first;
        SshSession target;
        prepare(target, m_target);
        target.jump = &second;
        target.open(QStringLiteral("127.0.0.1"), m_target.sshd.port(), currentUser(), QString());
        QString failure;
        QVERIFY2(openedOrFailed(target, &failure), qPrintable(failure));
        QCOMPARE(second.state(), SshSession::Open);
        QVERIFY(m_hop2.sshd.logShows(QStringLiteral("target 127.0.0.1 port %1").arg(m_target.sshd.port())));
        // Each hop forwarded only its next step: hop 2 to the target, hop 1 to hop 2.
        QVERIFY(m_hop1.sshd.logShows(QStringLiteral("target 127.0.0.1 port %1").arg(m_hop2.sshd.port())));
    }

    void failures_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("message");
        // Most rows give message prefixes; only the refused-key row is compared exactly.
        QTest::newRow("itself") << int(SelfJump) << "Un servidor no puede ser su propio intermedio";
        QTest::newRow("jump without a host")
            << int(NoHost) << "No se pudo entrar al servidor intermedio (sin dirección): no tiene un servidor configurado";
        QTest::newRow("jump key refused")
            << int(HostKeyRefused)
            << "No se pudo entrar al servidor intermedio 127.0.0.1: Conexión cancelada: no se aceptó la clave del servidor";
        QTest::newRow("jump down") << int(JumpDown) << "No se pudo entrar al servidor intermedio 127.0.0.1: No se pudo conectar con 127.0.0.1:";
        QTest::newRow("target not reachable from the jump") << int(TargetUnreachable) << "Falló la negociación SSH: ";
    }
    void failures()
    {
        QFETCH(int, failure);
        QFETCH(QString, message);
        SshSession jump;
        // NoHost and SelfJump leave the jump without configure, so it has no host.
        jump.sshDir = m_hop1.clientDir;
        bool targetWaitedForTheAnswer = false;
        SshSession target;
        prepare(target, m_target);
        quint16 targetPort = m_target.sshd.port();
        switch (failure) {
        case SelfJump:
            target.jump = &target;
            break;
        case NoHost:
            target.jump = &jump;
            break;
        case HostKeyRefused: {
            // A client folder of its own, without the jump server in known_hosts.
            TempTree fresh;
            jump.sshDir = fresh.dir(QStringLiteral("ssh"));
            // The identity is copied so that only the unknown host key can stop the jump.
            QFile::copy(m_hop1.clientDir + QStringLiteral("/id_ed25519"), jump.sshDir + QStringLiteral("/id_ed25519"));
            connect(&jump, &SshSession::hostKeyConfirmationNeeded, &jump, [&] {
                // Records whether the target was still Connecting while the jump's question was
                // pending.
                targetWaitedForTheAnswer = target.state() == SshSession::Connecting;
                jump.rejectHostKey();
            });
            jump.configure(QStringLiteral("127.0.0.1"), m_hop1.sshd.port(), currentUser(), QString());
            target.jump = &jump;
            QString failed;
            target.open(QStringLiteral("127.0.0.1"), targetPort, currentUser(), QString());
            QVERIFY(!openedOrFailed(target, &failed));
            QVERIFY(targetWaitedForTheAnswer);
            QCOMPARE(failed, message);
            return;
        }
        case JumpDown:
            jump.configure(QStringLiteral("127.0.0.1"), closedPort(), currentUser(), QString());
            target.jump = &jump;
            break;
        case TargetUnreachable:
            prepare(jump, m_hop1);
            jump.configure(QStringLiteral("127.0.0.1"), m_hop1.sshd.port(), currentUser(), QString());
            target.jump = &jump;
            // The jump itself works; only the forwarded target port has no listener, so the
            // failure comes from the SSH negotiation.
            targetPort = closedPort();
            break;
        }
        target.open(QStringLiteral("127.0.0.1"), targetPort, currentUser(), QString());
        QString failed;
        QVERIFY(!openedOrFailed(target, &failed));
        QVERIFY2(failed.startsWith(message), qPrintable(failed));
        // Every failure that reaches here leaves the target Idle.
        QCOMPARE(target.state(), SshSession::Idle);
    }

private:
    Server m_target;
    Server m_hop1;
    Server m_hop2;
};

TZN_TEST_CORE_MAIN(TestSshJump)
#include "tst_sshjump.moc"
