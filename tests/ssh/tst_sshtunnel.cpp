// Local and remote port forwarding against a real sshd: the loopback and
// allow-list helpers, the tunnel's generations, curl and an echo peer through
// both kinds, byte counters, connection limits, the allow-list with a client
// from a non-loopback address, and the failures of a listen.
#include "ssh/sshtunnel.h"
#include "tcprelay.h"
#include "testenv.h"
#include "tunneltestsupport.h"

#include <QCryptographicHash>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTest>

using namespace SshTest;
using namespace TunnelTest;

namespace {

using Clients = QList<std::pair<QHostAddress, int>>;

SshTunnel::Settings localTo(quint16 targetPort, int maxConnections = 64)
{
    SshTunnel::Settings settings;
    settings.kind = SshTunnel::Local;
    settings.listenHost = QStringLiteral("127.0.0.1");
    settings.targetHost = QStringLiteral("127.0.0.1");
    settings.targetPort = targetPort;
    settings.maxConnections = maxConnections;
    return settings;
}

// A non-loopback address of this machine that a client can bind to; as root
// one is added to the loopback interface when there is none.
class OutsideAddress {
public:
    // Takes the first IPv4 address that is neither loopback nor link-local. Failing that, and only
    // as root, it adds a /32 to lo with ip. When neither works the address stays null, and
    // allowList skips.
    OutsideAddress()
    {
        for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback() && !a.isLinkLocal()) {
                address = a;
                return;
            }
        }
        // address and m_added are set only when the ip command succeeded, so the destructor never
        // deletes an address this object did not add.
        if (TestEnv::isRoot()
            && SshTools::run(QStringLiteral("ip"), {QStringLiteral("addr"), QStringLiteral("add"),
                                                    QStringLiteral("198.51.100.39/32"), QStringLiteral("dev"),
                                                    QStringLiteral("lo")})) {
            address = QHostAddress(QStringLiteral("198.51.100.39"));
            m_added = true;
        }
    }
    // An address that was already on the machine is left alone; only one added by the constructor
    // is removed.
    ~OutsideAddress()
    {
        if (m_added)
            SshTools::run(QStringLiteral("ip"), {QStringLiteral("addr"), QStringLiteral("del"),
                                                 QStringLiteral("198.51.100.39/32"), QStringLiteral("dev"),
                                                 QStringLiteral("lo")});
    }
    QHostAddress address;

private:
    bool m_added = false;
};

} // namespace

// Each private slot is one test, and initTestCase runs once before them all. The sshd, both Python
// peers and m_session are shared, so most tests build tunnels over the same open session.
class TestSshTunnel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        SshdServer::Options options;
        // DEBUG1 makes sshd log its tcpip-forward requests; curlThroughLocalAndRemote checks that
        // log line.
        options.extra << QStringLiteral("LogLevel DEBUG1");
        QVERIFY2(m_server.start(options), qPrintable(m_server.sshd.error()));
        QVERIFY(m_echo.startEcho());
        QVERIFY(startSite(m_http, m_files, "tunnelled page\n"));
        // prepare and openAsMe need the server already started, since the session connects to its
        // port.
        prepare(m_session, m_server);
        QVERIFY(openAsMe(m_session, m_server.sshd.port()));
    }

    void isLoopback_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("loopback");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("localhost") << "localhost" << true;
        QTest::newRow("127.8.9.10") << "127.8.9.10" << true;
        QTest::newRow("::1") << "::1" << true;
        QTest::newRow("LOCALHOST") << "LOCALHOST" << false;
        QTest::newRow("0.0.0.0") << "0.0.0.0" << false;
        QTest::newRow("star") << "*" << false;
        QTest::newRow("host name") << "example.org" << false;
        QTest::newRow("lan address") << "192.168.1.4" << false;
    }
    void isLoopback()
    {
        QFETCH(QString, host);
        QFETCH(bool, loopback);
        QCOMPARE(SshTunnel::isLoopback(host), loopback);
    }

    void parseClients_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("three kinds") << "192.168.1.0/24; 10.0.0.7,  ::1" << true
                                     << QStringList {"192.168.1.0/24", "10.0.0.7/32", "::1/128"};
        QTest::newRow("a word stops") << "10.0.0.1, nonsense 10.0.0.2" << false << QStringList {"10.0.0.1/32"};
        QTest::newRow("empty") << "" << true << QStringList();
        QTest::newRow("netmask") << "10.1.0.0/255.255.0.0\n" << true << QStringList {"10.1.0.0/16"};
        QTest::newRow("host bits dropped") << "10.1.2.3/8" << true << QStringList {"10.0.0.0/8"};
    }
    void parseClients()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QStringList, entries);
        Clients out {{QHostAddress(QStringLiteral("1.2.3.4")), 32}};
        QCOMPARE(SshTunnel::parseClients(text, &out), ok);
        QStringList got;
        for (const auto& e : std::as_const(out))
            got << QStringLiteral("%1/%2").arg(e.first.toString()).arg(e.second);
        QCOMPARE(got, entries);
    }

    // Results of an older start change nothing; starting twice asks once;
    // stopping a pending tunnel says nothing, a listening one says it once.
    void generations()
    {
        // This session is never opened, so start() cannot reach a worker and the tunnel stays
        // pending.
        SshSession idle;
        SshTunnel waiting(&idle, localTo(m_echo.port()));
        QSignalSpy listening(&waiting, &SshTunnel::listening);
        QSignalSpy stopped(&waiting, &SshTunnel::stopped);
        waiting.start(); // generation 1, waits for the session
        waiting.stop();  // generation 2
        QCOMPARE(stopped.count(), 0);
        // These calls stand for late worker answers tagged with generation 1, which arrive after
        // stop() moved to generation 2; the test expects them to change no signal, state or error.
        waiting.onListening(1, 4321);
        waiting.onListenFailed(1, QStringLiteral("late"));
        QCOMPARE(listening.count(), 0);
        QCOMPARE(stopped.count(), 0);
        QVERIFY(!waiting.isListening());
        QVERIFY(waiting.lastError().isEmpty());

        SshTunnel tunnel(&m_session, localTo(m_echo.port()));
        QSignalSpy up(&tunnel, &SshTunnel::listening);
        QSignalSpy down(&tunnel, &SshTunnel::stopped);
        tunnel.start();
        // The second start while the first is in flight must not produce a second listener; the
        // check further down relies on this.
        tunnel.start();
        QVERIFY(TestWait::until([&] { return up.count() > 0; }, 30000));
        tunnel.stop();
        QCOMPARE(down.count(), 1);
        // A stop asked for by the caller carries an empty reason, unlike a lost session.
        QCOMPARE(down.first().first().toString(), QString());
        // A second stop on a tunnel already stopped emits nothing.
        tunnel.stop();
        QCOMPARE(down.count(), 1);
        // The worker answers in order: a second listener of the double start
        // would have reported before this new one.
        tunnel.start();
        QVERIFY(TestWait::until([&] { return up.count() > 1; }, 30000));
        QCOMPARE(up.count(), 2);
        // boundPort() reports the port from the latest listening(), not one from the earlier
        // start.
        QCOMPARE(tunnel.boundPort(), up.last().first().value<quint16>());
    }

    // A lost session ends the listening with its reason; the next open
    // brings the tunnel back without a new start.
    void backAfterReconnect()
    {
        // The relay sits between the session and sshd, so drop() can cut the session's connection
        // while the server keeps running.
        TcpRelay relay(m_server.sshd.port());
        QVERIFY(relay.isValid());
        SshSession session;
        prepare(session, m_server);
        QVERIFY(openAsMe(session, relay.port()));
        SshTunnel tunnel(&session, localTo(m_echo.port()));
        QSignalSpy stopped(&tunnel, &SshTunnel::stopped);
        tunnel.start();
        QVERIFY(waitListening(tunnel) != 0);

        relay.drop();
        QVERIFY(TestWait::until([&] { return stopped.count() > 0; }, 30000));
        QVERIFY(!stopped.first().first().toString().isEmpty());
        // The reason in stopped() is also kept as lastError().
        QCOMPARE(tunnel.lastError(), stopped.first().first().toString());
        QVERIFY(!tunnel.isListening());

        QSignalSpy listening(&tunnel, &SshTunnel::listening);
        // Only the session is reopened; the tunnel is not started again, yet it is expected to
        // listen, clear lastError() and forward, as the echo below shows.
        session.reopen();
        QVERIFY(TestWait::until([&] { return listening.count() > 0; }, 30000));
        QVERIFY(tunnel.lastError().isEmpty());
        QTcpSocket client;
        QVERIFY(connectTo(client, tunnel.boundPort()));
        QVERIFY(echoes(client, "again"));
    }

    void curlThroughLocalAndRemote()
    {
        SshTunnel local(&m_session, localTo(m_http.port()));
        local.start();
        const quint16 localPort = waitListening(local);
        QVERIFY(localPort != 0);
        QByteArray out;
        // On failure curl() appends curl's standard error to out, so the QVERIFY2 message shows
        // why it failed.
        QVERIFY2(curl({QStringLiteral("http://127.0.0.1:%1/page.txt").arg(localPort)}, &out), out.constData());
        QCOMPARE(out, QByteArray("tunnelled page\n"));

        // The server picks the port; an empty listen host asks for its loopback.
        SshTunnel::Settings settings = localTo(m_http.port());
        settings.kind = SshTunnel::Remote;
        settings.listenHost.clear();
        SshTunnel remote(&m_session, settings);
        remote.start();
        const quint16 remotePort = waitListening(remote);
        QVERIFY(remotePort != 0);
        QCOMPARE(remote.boundPort(), remotePort);
        QVERIFY2(curl({QStringLiteral("http://127.0.0.1:%1/page.txt").arg(remotePort)}, &out), out.constData());
        QCOMPARE(out, QByteArray("tunnelled page\n"));
        // The logged request shows that the empty listen host reached the server as "localhost"
        // and that port 0 was sent, leaving the choice of port to the server.
        QVERIFY(m_server.sshd.logShows(QStringLiteral("tcpip-forward listen localhost port 0")));
        // curl opened exactly one forwarded connection; its end is seen only later, hence the wait
        // on active.
        QCOMPARE(remote.stats()->total.load(), 1);
        QVERIFY(TestWait::until([&] { return remote.stats()->active == 0; }, 30000));

        // Stopped: the server no longer listens.
        remote.stop();
        // waitPortClosed retries until a connect to the port fails, because the server closes its
        // listener some time after stop().
        QVERIFY(waitPortClosed(remotePort));
    }

    // 32 MiB each way through each kind, every byte back in order, and the
    // counters match what moved.
    void bulkEcho_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("local") << int(SshTunnel::Local);
        QTest::newRow("remote") << int(SshTunnel::Remote);
    }
    void bulkEcho()
    {
        QFETCH(int, kind);
        SshTunnel::Settings settings = localTo(m_echo.port());
        settings.kind = kind;
        SshTunnel tunnel(&m_session, settings);
        tunnel.start();
        const quint16 port = waitListening(tunnel);
        QVERIFY(port != 0);

        // 32 MiB is a multiple of 4, so filling kSize / 4 = 8388608 quint32 values covers all
        // 33554432 bytes.
        constexpr qint64 kSize = 32 * 1024 * 1024;
        QByteArray data(kSize, Qt::Uninitialized);
        // A fixed seed gives the same data on every run.
        QRandomGenerator rng(39);
        rng.fillRange(reinterpret_cast<quint32*>(data.data()), kSize / 4);

        QTcpSocket client;
        QVERIFY(connectTo(client, port));
        // The echoed bytes are hashed as they come instead of kept, and the hash is compared with
        // that of the data sent.
        QCryptographicHash back(QCryptographicHash::Sha256);
        qint64 written = 0;
        qint64 received = 0;
        // Ends when everything is back or nothing moved for a minute: a
        // loaded machine is slow, a stuck tunnel is still.
        QElapsedTimer still;
        still.start();
        while (received < kSize && still.elapsed() < 60000) {
            // At most 4 MiB waits unsent, added 1 MiB at a time. Reading on every turn matters:
            // the echo server's sendall would block if the replies were not drained, and the
            // tunnel would stop moving.
            if (written < kSize && client.bytesToWrite() < 4 * 1048576) {
                const qint64 n = qMin<qint64>(1048576, kSize - written);
                client.write(data.constData() + written, n);
                written += n;
            }
            // The wait also lets pending writes go out, so a smaller bytesToWrite afterwards
            // counts as progress, just as received data does.
            const qint64 unsent = client.bytesToWrite();
            client.waitForReadyRead(100);
            const QByteArray got = client.readAll();
            back.addData(got);
            received += got.size();
            if (!got.isEmpty() || client.bytesToWrite() < unsent)
                still.restart();
        }
        QCOMPARE(received, kSize);
        QCOMPARE(back.result(), QCryptographicHash::hash(data, QCryptographicHash::Sha256));
        client.disconnectFromHost();
        // The totals are read only after active reaches 0, once the connection has ended on the
        // tunnel's side.
        QVERIFY(TestWait::until([&] { return tunnel.stats()->active == 0; }, 30000));
        QCOMPARE(tunnel.stats()->bytesSent.load(), kSize);
        QCOMPARE(tunnel.stats()->bytesReceived.load(), kSize);
        QCOMPARE(tunnel.stats()->total.load(), 1);
        QCOMPARE(tunnel.stats()->refused.load(), 0);
    }

    // The limit refuses while it is reached and admits again once a
    // connection ended; 0 refuses every client.
    void maxConnections_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("local") << int(SshTunnel::Local);
        QTest::newRow("remote") << int(SshTunnel::Remote);
    }
    void maxConnections()
    {
        QFETCH(int, kind);
        SshTunnel::Settings settings = localTo(m_echo.port(), 2);
        settings.kind = kind;
        SshTunnel tunnel(&m_session, settings);
        QSignalSpy changed(&tunnel, &SshTunnel::connectionsChanged);
        tunnel.start();
        const quint16 port = waitListening(tunnel);
        QVERIFY(port != 0);

        QTcpSocket a, b, c;
        QVERIFY(connectTo(a, port));
        QVERIFY(echoes(a, "a"));
        QVERIFY(connectTo(b, port));
        QVERIFY(echoes(b, "b"));
        QCOMPARE(tunnel.stats()->active.load(), 2);
        // connectionsChanged is waited for separately, as its latest value of 2 may come after the
        // counters already show it.
        QVERIFY(TestWait::until([&] { return !changed.isEmpty() && changed.last().first().toInt() == 2; }));
        // The listener still accepts at the TCP level; refusal shows as a close with no echoed
        // data, so the connect result is not what is checked.
        connectTo(c, port);
        QByteArray rest;
        c.write("c");
        QVERIFY(waitClosed(c, &rest));
        QVERIFY(rest.isEmpty());
        QVERIFY(TestWait::until([&] { return tunnel.stats()->refused == 1; }, 30000));

        // Ending a and waiting for active to drop to 1 frees a slot, so d must be admitted.
        // refused stays 1, and total counts a, b and d but not the refused c.
        a.disconnectFromHost();
        QVERIFY(TestWait::until([&] { return tunnel.stats()->active == 1; }, 30000));
        QTcpSocket d;
        QVERIFY(connectTo(d, port));
        QVERIFY(echoes(d, "d"));
        QCOMPARE(tunnel.stats()->refused.load(), 1);
        QCOMPARE(tunnel.stats()->total.load(), 3);

        SshTunnel::Settings none = settings;
        // Limit 0: the tunnel still listens (its port is not 0) but refuses every client and
        // counts none in total.
        none.maxConnections = 0;
        SshTunnel closed(&m_session, none);
        closed.start();
        const quint16 closedPort = waitListening(closed);
        QVERIFY(closedPort != 0);
        QTcpSocket e;
        connectTo(e, closedPort);
        e.write("e");
        QVERIFY(waitClosed(e, &rest));
        QVERIFY(rest.isEmpty());
        QVERIFY(TestWait::until([&] { return closed.stats()->refused == 1; }, 30000));
        QCOMPARE(closed.stats()->total.load(), 0);
    }

    // A client from outside loopback is admitted only when the allow-list
    // names it; loopback clients always are.
    void allowList_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::newRow("listed") << true;
        QTest::newRow("not listed") << false;
    }
    void allowList()
    {
        QFETCH(bool, listed);
        OutsideAddress outside;
        if (outside.address.isNull())
            QSKIP("this machine has no address beyond loopback, and only root could add one");
        SshTunnel::Settings settings = localTo(m_echo.port());
        // "*" listens beyond loopback so the outside address reaches the tunnel.
        settings.listenHost = QStringLiteral("*");
        settings.allowedClients = listed ? QStringLiteral("10.9.9.0/24, %1").arg(outside.address.toString())
                                     : QStringLiteral("10.9.9.0/24");
        SshTunnel tunnel(&m_session, settings);
        tunnel.start();
        const quint16 port = waitListening(tunnel);
        QVERIFY(port != 0);

        QTcpSocket fromOutside;
        fromOutside.setProxy(QNetworkProxy::NoProxy);
        // Binding to the outside address makes the tunnel see a non-loopback source. The connectTo
        // helper is not used here because it always connects to 127.0.0.1.
        QVERIFY(fromOutside.bind(outside.address));
        fromOutside.connectToHost(outside.address, port);
        QVERIFY(fromOutside.waitForConnected(30000));
        if (listed) {
            QVERIFY(echoes(fromOutside, "outside"));
        } else {
            // An unlisted client is accepted at the TCP level and then closed, and counted once as
            // refused.
            QVERIFY(waitClosed(fromOutside));
            QVERIFY(TestWait::until([&] { return tunnel.stats()->refused == 1; }, 30000));
        }
        // A loopback client is not on the list in either row yet must be admitted.
        QTcpSocket fromLoopback;
        QVERIFY(connectTo(fromLoopback, port));
        QVERIFY(echoes(fromLoopback, "loopback"));
    }

    void listenFailures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("listenHost");
        QTest::addColumn<bool>("portInUse");
        QTest::addColumn<QString>("expected"); // %1 = the port asked for
        // A host that is not an address gives a fixed message with no system reason appended; the
        // port shows as 0 because none was set.
        QTest::newRow("not an address") << int(SshTunnel::Local) << "not-an-address" << false
                                        << "No se pudo escuchar en not-an-address:0: dirección inválida";
        QTest::newRow("port in use") << int(SshTunnel::Local) << "127.0.0.1" << true
                                     << "No se pudo escuchar en 127.0.0.1:%1: ";
        QTest::newRow("remote port in use") << int(SshTunnel::Remote) << "127.0.0.1" << true
                                            << "El servidor no aceptó escuchar en 127.0.0.1:%1: ";
    }
    void listenFailures()
    {
        QFETCH(int, kind);
        QFETCH(QString, listenHost);
        QFETCH(bool, portInUse);
        QFETCH(QString, expected);
        QTcpServer taken;
        SshTunnel::Settings settings = localTo(m_echo.port());
        settings.kind = kind;
        settings.listenHost = listenHost;
        if (portInUse) {
            QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
            settings.listenPort = taken.serverPort();
            // %1 in the expected text is filled with the port taken.
            expected = expected.arg(settings.listenPort);
        }
        SshTunnel tunnel(&m_session, settings);
        QSignalSpy stopped(&tunnel, &SshTunnel::stopped);
        tunnel.start();
        QVERIFY(TestWait::until([&] { return stopped.count() > 0; }, 30000));
        const QString reason = stopped.first().first().toString();
        // A text ending in ": " is followed by the system's own reason.
        const bool matches = expected.endsWith(QLatin1String(": "))
            ? reason.startsWith(expected) && reason.size() > expected.size()
            : reason == expected;
        QVERIFY2(matches, qPrintable(reason));
        // The reason in stopped() also becomes lastError(), and the tunnel is not left listening.
        QCOMPARE(tunnel.lastError(), reason);
        QVERIFY(!tunnel.isListening());
    }

    // A server that allows only local forwarding refuses to listen.
    void remoteListenRefused()
    {
        // A second sshd with its own session, since forwarding rules are server options and
        // m_server must keep allowing both kinds.
        Server localOnly;
        SshdServer::Options options;
        options.extra << QStringLiteral("AllowTcpForwarding local");
        QVERIFY2(localOnly.start(options), qPrintable(localOnly.sshd.error()));
        SshSession session;
        prepare(session, localOnly);
        QVERIFY(openAsMe(session, localOnly.sshd.port()));
        SshTunnel::Settings settings = localTo(m_echo.port());
        settings.kind = SshTunnel::Remote;
        SshTunnel tunnel(&session, settings);
        QSignalSpy stopped(&tunnel, &SshTunnel::stopped);
        tunnel.start();
        QVERIFY(TestWait::until([&] { return stopped.count() > 0; }, 30000));
        // ":0" appears because localTo leaves listenPort at its default.
        QVERIFY2(stopped.first().first().toString().startsWith(
                     QStringLiteral("El servidor no aceptó escuchar en 127.0.0.1:0: ")),
                 qPrintable(stopped.first().first().toString()));
        // Local forwarding still works there.
        SshTunnel local(&session, localTo(m_echo.port()));
        local.start();
        const quint16 port = waitListening(local);
        QVERIFY(port != 0);
        QTcpSocket client;
        QVERIFY(connectTo(client, port));
        QVERIFY(echoes(client, "local"));
    }

    // Forwarded connections outlive their tunnel; the port does not.
    void connectionsOutliveTheTunnel()
    {
        // On the heap so the tunnel can be destroyed while its connection is still in use.
        auto* tunnel = new SshTunnel(&m_session, localTo(m_echo.port()));
        tunnel->start();
        const quint16 port = waitListening(*tunnel);
        QVERIFY(port != 0);
        QTcpSocket client;
        QVERIFY(connectTo(client, port));
        QVERIFY(echoes(client, "before"));
        // Destroying the tunnel closes its port, yet the open client keeps echoing afterwards.
        delete tunnel;
        QVERIFY(waitPortClosed(port));
        QVERIFY(echoes(client, "after"));
    }

    // A target that is down: the forwarded connection is closed without
    // data and not counted as refused.
    void downTarget_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("local") << int(SshTunnel::Local);
        QTest::newRow("remote") << int(SshTunnel::Remote);
    }
    void downTarget()
    {
        QFETCH(int, kind);
        // Listening on port 0 and then closing yields a port number with nothing behind it.
        QTcpServer down;
        QVERIFY(down.listen(QHostAddress::LocalHost, 0));
        const quint16 downPort = down.serverPort();
        down.close();
        SshTunnel::Settings settings = localTo(downPort);
        settings.kind = kind;
        SshTunnel tunnel(&m_session, settings);
        tunnel.start();
        const quint16 port = waitListening(tunnel);
        QVERIFY(port != 0);
        QTcpSocket client;
        QVERIFY(connectTo(client, port));
        QByteArray rest;
        // The target's failure closes the forwarded connection without data; it counts in total
        // but not as refused.
        QVERIFY(waitClosed(client, &rest));
        QVERIFY(rest.isEmpty());
        QVERIFY(TestWait::until([&] { return tunnel.stats()->active == 0; }, 30000));
        QCOMPARE(tunnel.stats()->refused.load(), 0);
        QCOMPARE(tunnel.stats()->total.load(), 1);
    }

private:
    // Members are destroyed in reverse order, so m_session goes before the peers and the sshd it
    // uses.
    Server m_server;
    Peer m_echo;
    Peer m_http;
    // Holds the site folder that m_http serves.
    TempTree m_files;
    SshSession m_session;
};

// The test class is declared in this .cpp with Q_OBJECT, so the moc output for this file is
// included right after.
TZN_TEST_CORE_MAIN(TestSshTunnel)
#include "tst_sshtunnel.moc"
