// The SOCKS proxy of a dynamic tunnel against a real sshd: curl through
// every SOCKS kind, a byte table of handshakes and replies (refusals counted,
// unreachable targets not), early data, the handshake byte cap, a silent
// client, the open-proxy warning, and settings that never start.
#include "ssh/sshtunnel.h"
#include "testenv.h"
#include "tunneltestsupport.h"

#include <QTcpServer>
#include <QTest>

using namespace SshTest;
using namespace TunnelTest;

namespace {

// Puts a port into two bytes, high byte first, the order the handshake rows below need; for
// example 8080 (0x1F90) gives 0x1F then 0x90.
QByteArray portBytes(quint16 port)
{
    return QByteArray(1, char(port >> 8)) + char(port & 0xff);
}

// Lets each row in handshakes_data spell out its bytes as hex. QByteArray::fromHex skips
// characters that are not hex digits, so a typo in a row makes the bytes shorter instead of
// failing.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// The credentials of the guarded tunnel. The wrong-user and wrong-password rows in handshakes_data
// use variants that differ from these by one letter.
const char kUser[] = "ana";
const char kPassword[] = "s3creta";

// Builds a user/password sub-negotiation message: a leading byte 1, then the user and the
// password, each preceded by its length in one byte. Lengths above 255 would wrap through char, so
// only short values fit. The three-letter user and seven-letter password here give 1 + 1 + 3 + 1 +
// 7 = 13 bytes.
QByteArray auth(const QByteArray& user, const QByteArray& password)
{
    return QByteArray(1, 1) + char(user.size()) + user + char(password.size()) + password;
}

} // namespace

// Every test shares one session and two dynamic tunnels made in initTestCase. One tunnel needs no
// login and the other requires the user and password above. Their stats add up across data rows,
// which is why handshakes compares the refused counter as a difference from a snapshot rather than
// as an absolute value.
class TestSshSocks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The echo peer, the HTTP site and the closed port must all exist before the tunnels and
    // before handshakes_data runs, because the data rows read their ports.
    void initTestCase()
    {
        QVERIFY2(m_server.start(), qPrintable(m_server.sshd.error()));
        QVERIFY(m_echo.startEcho());
        QVERIFY(startSite(m_http, m_files, "through socks\n"));
        // Binds a free loopback port and then closes it, so that m_downPort names a port where
        // nothing listens. The unreachable rows try to connect there.
        QTcpServer down;
        QVERIFY(down.listen(QHostAddress::LocalHost, 0));
        m_downPort = down.serverPort();
        down.close();

        // The same settings object builds both tunnels. m_open is constructed before the user and
        // password are filled in, and m_guarded after, so the two differ only in their
        // credentials.
        prepare(m_session, m_server);
        QVERIFY(openAsMe(m_session, m_server.sshd.port()));
        SshTunnel::Settings settings;
        settings.kind = SshTunnel::Dynamic;
        settings.listenHost = QStringLiteral("127.0.0.1");
        m_open = new SshTunnel(&m_session, settings, this);
        settings.socksUser = QString::fromLatin1(kUser);
        settings.socksPassword = QString::fromLatin1(kPassword);
        m_guarded = new SshTunnel(&m_session, settings, this);
        m_open->start();
        // A result of 0 means the tunnel never listened, which the check after both starts
        // rejects.
        m_openPort = waitListening(*m_open);
        m_guarded->start();
        m_guardedPort = waitListening(*m_guarded);
        QVERIFY(m_openPort && m_guardedPort);
    }

    // The arguments hold placeholders: %1 becomes the proxy port and %2 the HTTP site's port. The
    // options that let the proxy resolve the name get the localhost URL, so the name travels
    // through the handshake; the others get a literal address.
    void curlKinds_data()
    {
        QTest::addColumn<bool>("guarded");
        QTest::addColumn<QStringList>("arguments"); // %1 proxy port, %2 http port
        const QString url = QStringLiteral("http://localhost:%2/page.txt");
        QTest::newRow("socks5") << false << QStringList {"--socks5", "127.0.0.1:%1", "http://127.0.0.1:%2/page.txt"};
        QTest::newRow("socks5-hostname") << false << QStringList {"--socks5-hostname", "127.0.0.1:%1", url};
        QTest::newRow("socks4") << false << QStringList {"--socks4", "127.0.0.1:%1", "http://127.0.0.1:%2/page.txt"};
        QTest::newRow("socks4a") << false << QStringList {"--socks4a", "127.0.0.1:%1", url};
        // Here arg fills %1 and %2 with the user and the password at data time. The "%1" appended
        // afterwards survives, so curlKinds can still put the proxy port in it.
        QTest::newRow("socks5h with user") << true
                                           << QStringList {"-x", QStringLiteral("socks5h://%1:%2@127.0.0.1:").arg(kUser, kPassword) + "%1", url};
    }
    void curlKinds()
    {
        QFETCH(bool, guarded);
        QFETCH(QStringList, arguments);
        const quint16 proxy = guarded ? m_guardedPort : m_openPort;
        // %1 is filled with arg and %2 with a plain replace, so each placeholder gets its own
        // value whichever of the two an argument holds.
        for (QString& a : arguments) {
            if (a.contains(QLatin1String("%1")))
                a = a.arg(proxy);
            if (a.contains(QLatin1String("%2")))
                a.replace(QLatin1String("%2"), QString::number(m_http.port()));
        }
        QByteArray out;
        // If curl fails, its collected output becomes the failure message.
        QVERIFY2(curl(arguments, &out), out.constData());
        QCOMPARE(out, QByteArray("through socks\n"));
    }

    // What the client sends at once, what it gets back, whether the proxy
    // then closes, whether that counts as refused, and (when it stays open)
    // that the echo target answers.
    void handshakes_data()
    {
        // In these columns, refused is how much the tunnel's refused counter must grow for the
        // row. Relaying says whether the connection stays open to the echo target after the reply.
        QTest::addColumn<bool>("guarded");
        QTest::addColumn<QByteArray>("send");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("relaying");
        QTest::addColumn<int>("refused");

        // These values are built from live ports, which initTestCase has already set. The pieces
        // are reused by concatenation: the success reply, a request prefix by address, and a
        // request by name. The name is length-prefixed with 9, the size of "localhost".
        const QByteArray echo = portBytes(m_echo.port());
        const QByteArray down = portBytes(m_downPort);
        const QByteArray v5ok = hex("05000001000000000000");
        const QByteArray to = hex("05010001") + hex("7f000001");
        const QByteArray byName = hex("05010003") + char(9) + "localhost";

        QTest::newRow("5 only 00 to a guarded tunnel: 05 FF") << true << hex("050100") << hex("05ff") << false << 1;
        QTest::newRow("5 without methods: 05 FF") << false << hex("0500") << hex("05ff") << false << 1;
        QTest::newRow("wrong password: 01 01") << true << hex("05020002") + auth(kUser, "s3cretA")
                                              << hex("0502") + hex("0101") << false << 1;
        QTest::newRow("wrong user: 01 01") << true << hex("050102") + auth("anna", kPassword)
                                          << hex("0502") + hex("0101") << false << 1;
        QTest::newRow("bad auth version") << true << hex("050102") + hex("02") + auth(kUser, kPassword).mid(1)
                                         << hex("0502") << false << 1;
        // The greeting, the login and the request all go out in one write. The reply must carry
        // the three answers back to back, which shows the proxy parses pipelined input.
        QTest::newRow("00 and 02, right password, all in one segment: 05 02, 01 00")
            << true << hex("05020002") + auth(kUser, kPassword) + to + echo << hex("0502") + hex("0100") + v5ok
            << true << 0;
        QTest::newRow("by name, unresolved to the server") << false << hex("050100") + byName + echo
                                                           << hex("0500") + v5ok << true << 0;
        // A target that cannot be reached gets an error reply but does not count as refused, just
        // like the unreachable row further down.
        QTest::newRow("IPv6 target ::1, nothing there: 05 05")
            << false << hex("050100") + hex("05010004") + hex("00000000000000000000000000000001") + echo
            << hex("0500") + hex("05050001000000000000") << false << 0; // nothing listens on ::1 there
        QTest::newRow("BIND: 05 07") << false << hex("050100") + hex("05020001") + hex("7f000001") + echo
                                     << hex("0500") + hex("05070001000000000000") << false << 1;
        QTest::newRow("UDP ASSOCIATE: 05 07") << false << hex("050100") + hex("05030001") + hex("7f000001") + echo
                                              << hex("0500") + hex("05070001000000000000") << false << 1;
        QTest::newRow("address type 5: 05 08") << false << hex("050100") + hex("05010005") + hex("7f000001") + echo
                                               << hex("0500") + hex("05080001000000000000") << false << 1;
        QTest::newRow("request version 4 after 5") << false << hex("050100") + hex("04010001") + hex("7f000001") + echo
                                                   << hex("0500") << false << 1;
        // This row gets the same reply bytes as the BIND and address-type rows, but its refused
        // count is 0. Only the counter tells a refusal apart from a failed connect.
        QTest::newRow("unreachable: 05 05, not refused") << false << hex("050100") + to + down
                                                         << hex("0500") + hex("05050001000000000000") << false << 0;
        QTest::newRow("socks4: 00 5A") << false << hex("0401") + echo + hex("7f000001") + "me" + '\0'
                                       << hex("005a000000000000") << true << 0;
        QTest::newRow("socks4a by name: 00 5A") << false << hex("0401") + echo + hex("00000001") + "me" + '\0' + "localhost" + '\0'
                                                << hex("005a000000000000") << true << 0;
        // A guarded tunnel refuses this request version and counts the refusal.
        QTest::newRow("socks4 to a guarded tunnel: 00 5B") << true << hex("0401") + echo + hex("7f000001") + '\0'
                                                           << hex("005b000000000000") << false << 1;
        QTest::newRow("socks4 BIND: 00 5B") << false << hex("0402") + echo + hex("7f000001") + '\0'
                                            << hex("005b000000000000") << false << 1;
        // This reply matches the guarded and BIND rows byte for byte, yet it is not counted as
        // refused, for the same reason as the version 5 unreachable row.
        QTest::newRow("socks4 unreachable: 00 5B, not refused") << false << hex("0401") + down + hex("7f000001") + '\0'
                                                                << hex("005b000000000000") << false << 0;
        // An empty reply means the proxy must close without answering. readExactly then reads
        // nothing, and waitClosed checks that no byte arrives either.
        QTest::newRow("version 6") << false << hex("060100") << QByteArray() << false << 1;
        // The request carries 1100 bytes of user id with no terminating zero, which this row
        // expects to exceed the handshake byte cap. The proxy drops the client without a reply and
        // counts a refusal.
        QTest::newRow("socks4 user id beyond the cap") << false << hex("0401") + echo + hex("7f000001") + QByteArray(1100, 'u')
                                                       << QByteArray() << false << 1;
        // These 4000 bytes follow a complete request, so they are not handshake bytes. The cap
        // does not apply to them, and they must come back from the echo target ahead of anything
        // else.
        QTest::newRow("early data beyond the cap reaches the target")
            << false << hex("050100") + to + echo + QByteArray(4000, 'e') << hex("0500") + v5ok << true << 0;
    }
    // The tunnels are shared by every row, so only the change in their counters is checked.
    void handshakes()
    {
        QFETCH(bool, guarded);
        QFETCH(QByteArray, send);
        QFETCH(QByteArray, reply);
        QFETCH(bool, relaying);
        QFETCH(int, refused);
        SshTunnel* tunnel = guarded ? m_guarded : m_open;
        const qint64 refusedBefore = tunnel->stats()->refused;

        QTcpSocket client;
        QVERIFY(connectTo(client, guarded ? m_guardedPort : m_openPort));
        client.write(send);
        QVERIFY(client.waitForBytesWritten(30000));
        // The reply is compared as spaced hex so that a mismatch prints readable bytes.
        QByteArray got = readExactly(client, reply.size());
        QCOMPARE(got.toHex(' '), reply.toHex(' '));
        if (relaying) {
            // Early data came back from the echo target first.
            const qsizetype early = send.endsWith(QByteArray(4000, 'e')) ? 4000 : 0;
            if (early)
                QCOMPARE(readExactly(client, early), QByteArray(early, 'e'));
            QVERIFY(echoes(client, "relayed"));
        } else {
            QByteArray rest;
            // When the row does not relay, the proxy must close the connection, and nothing may
            // arrive after the expected reply.
            QVERIFY(waitClosed(client, &rest));
            QCOMPARE(rest, QByteArray());
        }
        // Aborting drops the socket at once, so the tunnel sees the end of the connection and its
        // active count can fall back to zero.
        client.abort();
        // The counters change asynchronously, so the test first waits for the expected difference
        // and for no active connection. It then compares again, so a refusal counted late, after
        // the first wait, still fails the row.
        QVERIFY(TestWait::until([&] { return tunnel->stats()->refused - refusedBefore == refused; }, 30000));
        QVERIFY(TestWait::until([&] { return tunnel->stats()->active == 0; }, 30000));
        QCOMPARE(tunnel->stats()->refused - refusedBefore, refused);
    }

    // A relayed connection that stays quiet is no silent server: the
    // session's no-response watchdog leaves it and the session alone.
    void quietRelayOutlivesTheWatchdog()
    {
        // This test uses its own session so that the short timeouts set here never touch
        // m_session. The 3500 ms wait below is meant to run well past the limit set here.
        SshSession session;
        prepare(session, m_server);
        session.setTimeouts(15000, 1000);
        QVERIFY(openAsMe(session, m_server.sshd.port()));
        SshTunnel::Settings settings;
        settings.kind = SshTunnel::Dynamic;
        SshTunnel tunnel(&session, settings);
        tunnel.start();
        const quint16 port = waitListening(tunnel);
        QVERIFY(port != 0);
        QTcpSocket client;
        QVERIFY(connectTo(client, port));
        // The greeting and the request go out in one write. The 12 bytes read back are the two
        // replies, 2 + 10.
        client.write(hex("050100") + hex("05010001") + hex("7f000001") + portBytes(m_echo.port()));
        QCOMPARE(readExactly(client, 12).toHex(), (hex("0500") + hex("05000001000000000000")).toHex());
        // The spy is created after the handshake, so only a loss during the quiet period counts.
        QSignalSpy lost(&session, &SshSession::lost);
        QTest::qWait(3500); // well past the watchdog's limit
        QCOMPARE(lost.count(), 0);
        QVERIFY(echoes(client, "still here"));
    }

    // A client that sends nothing is dropped once the handshake time ran out.
    void silentClient()
    {
        // The time limit is static, so it also shortens the limit for m_open and every other
        // tunnel until it is set back to 30000 below.
        SshTunnel::setSocksTimeLimitMs(1500);
        const qint64 before = m_open->stats()->refused;
        QTcpSocket quiet;
        QVERIFY(connectTo(quiet, m_openPort));
        QTcpSocket slow;
        QVERIFY(connectTo(slow, m_openPort));
        // This client sends a single byte, an incomplete greeting. Both a client that sends
        // nothing and one that stops midway must be dropped, and each counts as a refusal, 2 in
        // total.
        slow.write(hex("05"));
        QVERIFY(waitClosed(quiet));
        QVERIFY(waitClosed(slow));
        SshTunnel::setSocksTimeLimitMs(30000);
        QVERIFY(TestWait::until([&] { return m_open->stats()->refused - before == 2; }, 30000));
    }

    // A SOCKS proxy open to the network with no user and no allow-list never
    // starts by itself; started by hand it runs and the log warns.
    void openProxy_data()
    {
        // Open is true only for the two rows that listen on every interface with neither a user
        // nor an allow-list. Either a user or an allow-list on its own turns it off.
        QTest::addColumn<QString>("listenHost");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("clients");
        QTest::addColumn<bool>("open");
        QTest::newRow("every interface") << "*" << "" << "" << true;
        QTest::newRow("0.0.0.0") << "0.0.0.0" << "" << "" << true;
        QTest::newRow("loopback") << "127.0.0.1" << "" << "" << false;
        QTest::newRow("with a user") << "*" << "u" << "" << false;
        QTest::newRow("with an allow-list") << "*" << "" << "10.0.0.0/8" << false;
    }
    void openProxy()
    {
        QFETCH(QString, listenHost);
        QFETCH(QString, user);
        QFETCH(QString, clients);
        QFETCH(bool, open);
        // The log lives on this stack, so it is attached to the shared session only until the
        // tunnel listens and is cleared again before the later checks.
        ConnectionLog log(QStringLiteral("SSH/SFTP"), QStringLiteral("socks"));
        m_session.log = &log;
        SshTunnel::Settings settings;
        settings.kind = SshTunnel::Dynamic;
        settings.listenHost = listenHost;
        settings.socksUser = user;
        // The password is set to the user's value so that a row with a user is not refused for
        // lacking a password, the case that refusedSettings covers.
        settings.socksPassword = user;
        settings.allowedClients = clients;
        QCOMPARE(SshTunnel::isOpenProxy(settings), open);
        SshTunnel tunnel(&m_session, settings);
        // Auto-start is read from a dynamic property. startIfAuto reports whether it started the
        // tunnel, and it declines for an open proxy, so such a tunnel is started by hand.
        tunnel.setProperty("autoStart", true);
        QCOMPARE(tunnel.startIfAuto(), !open);
        if (open)
            tunnel.start();
        const quint16 port = waitListening(tunnel);
        m_session.log = nullptr;
        QVERIFY(port != 0);
        const QStringList warnings = lineTexts(log, ConnectionLog::Warning);
        QCOMPARE(warnings.size(), open ? 1 : 0);
        if (open)
            QVERIFY2(warnings.first().contains(QStringLiteral("proxy abierto"))
                         && warnings.first().contains(listenHost),
                     qPrintable(warnings.first()));
        // A second tunnel with the same settings but without the property never starts by itself,
        // whether or not the settings are open.
        SshTunnel off(&m_session, settings);
        QVERIFY(!off.startIfAuto()); // "autoStart" not set
    }

    // Settings the tunnel dialog would refuse never start, by hand or by
    // themselves: the reason goes to stopped(), lastError() and the log,
    // and nothing listens on the port. A SOCKS user whose password was
    // erased (with the master password) would otherwise admit any client
    // that names the user with an empty password.
    void refusedSettings_data()
    {
        // Each row expects the exact reason text. refusal() is compared with it before any tunnel
        // is built.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("clients");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("reason");
        QTest::newRow("SOCKS user without a password")
            << int(SshTunnel::Dynamic) << "" << "tzn" << ""
            << "El proxy tiene usuario pero no contraseña: escríbala de nuevo en Servidores SSH";
        QTest::newRow("SOCKS allow-list that does not parse")
            << int(SshTunnel::Dynamic) << "10.0.0.1, intranet" << "" << ""
            << "No se entiende la lista de direcciones permitidas: 10.0.0.1, intranet";
        QTest::newRow("local allow-list that does not parse")
            << int(SshTunnel::Local) << "192.168.1.0/33" << "" << ""
            << "No se entiende la lista de direcciones permitidas: 192.168.1.0/33";
    }
    void refusedSettings()
    {
        QFETCH(int, kind);
        QFETCH(QString, clients);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, reason);
        // This is the same free-port probe as in initTestCase, so the refused tunnel asks for a
        // port that a later connect can test.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();

        ConnectionLog log(QStringLiteral("SSH/SFTP"), QStringLiteral("socks"));
        m_session.log = &log;
        SshTunnel::Settings settings;
        settings.kind = kind;
        settings.listenHost = QStringLiteral("127.0.0.1");
        settings.listenPort = port;
        // The target is valid in every row, so the Local row is refused only for its allow-list.
        settings.targetHost = QStringLiteral("127.0.0.1");
        settings.targetPort = m_echo.port();
        settings.allowedClients = clients;
        settings.socksUser = user;
        settings.socksPassword = password;
        QCOMPARE(SshTunnel::refusal(settings), reason);
        SshTunnel tunnel(&m_session, settings);
        tunnel.setProperty("autoStart", true);
        QSignalSpy stopped(&tunnel, &SshTunnel::stopped);
        QSignalSpy listening(&tunnel, &SshTunnel::listening);
        // startIfAuto and start both refuse, and each emits stopped once and logs once. That gives
        // two signals and two identical error lines.
        QVERIFY(!tunnel.startIfAuto());
        tunnel.start();
        m_session.log = nullptr;
        QCOMPARE(stopped.count(), 2);
        QCOMPARE(stopped.at(0).first().toString(), reason);
        QCOMPARE(stopped.at(1).first().toString(), reason);
        QCOMPARE(tunnel.lastError(), reason);
        // The log line takes the port first and the reason second. With port 40000, for example,
        // it reads "...127.0.0.1:40000 no se abre: " followed by the reason.
        const QString logged = QStringLiteral("El túnel de 127.0.0.1:%1 no se abre: %2").arg(port).arg(reason);
        QCOMPARE(lineTexts(log, ConnectionLog::Error), QStringList({logged, logged}));

        // Nothing listens: a tunnel started afterwards on the same session
        // is listening, and the refused one's port is still free.
        SshTunnel::Settings valid;
        valid.kind = SshTunnel::Dynamic;
        valid.listenHost = QStringLiteral("127.0.0.1");
        // A valid tunnel started on the same session still listens, so the refusals left the
        // session usable.
        SshTunnel later(&m_session, valid);
        later.start();
        QVERIFY(waitListening(later) != 0);
        QCOMPARE(listening.count(), 0);
        QVERIFY(!tunnel.isListening());
        QTcpSocket client;
        // NoProxy keeps a system proxy from accepting in the port's place. The connect must fail
        // within 5 s because nothing is bound there.
        client.setProxy(QNetworkProxy::NoProxy);
        client.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(!client.waitForConnected(5000));
    }

private:
    Server m_server;
    Peer m_echo;
    Peer m_http;
    TempTree m_files;
    // A loopback port that was free when probed and then closed. The unreachable rows send their
    // target connections here.
    quint16 m_downPort = 0;
    // This session is shared by the two tunnels from initTestCase and by the tunnels made in
    // openProxy and refusedSettings.
    SshSession m_session;
    SshTunnel* m_open = nullptr;
    SshTunnel* m_guarded = nullptr;
    quint16 m_openPort = 0;
    quint16 m_guardedPort = 0;
};

TZN_TEST_CORE_MAIN(TestSshSocks)
#include "tst_sshsocks.moc"
