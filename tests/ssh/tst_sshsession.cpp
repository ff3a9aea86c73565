// SshSession's states and generations against a real sshd: reopening,
// reconfiguring and closing in each state, answers without a question,
// tasks waiting across a question, a close that cuts a stalled connect,
// destruction while the worker is stuck, a route through a jump server
// that is not open, and the cipher and MAC asked for first.

#include "sshtestsupport.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <QTcpServer>

#include <QFile>

#include <cerrno>
#include <cstring>
#include <future>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace SshTest;

namespace {

// A listening socket whose accept queue is full, so that a new connect to
// it waits for an answer that never comes.
class StalledListener {
public:
    // Binds to loopback port 0 with a backlog of 0. If any setup step fails, the constructor
    // returns early, leaving m_ready false and m_port 0. The two non-blocking fillers connect to
    // the listener, and m_ready records only whether the first filler became writable, meaning
    // connected, within 10 s.
    StalledListener()
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::listen(m_listen, 0) != 0
            || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        // The kernel chose the port at bind time, so it is read back through getsockname.
        m_port = ntohs(address.sin_port);
        // The first filler takes the one place in the queue.
        for (int i = 0; i < 2; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
            m_fillers.append(fd);
        }
        // Waiting on the first filler makes sure the queue slot is really taken before the test
        // points a session at the port.
        pollfd first {m_fillers.first(), POLLOUT, 0};
        m_ready = ::poll(&first, 1, 10000) == 1;
    }
    ~StalledListener()
    {
        for (int fd : std::as_const(m_fillers))
            ::close(fd);
        ::close(m_listen);
    }
    // When false, the listener cannot be relied on to stall a connect, and the test stops at its
    // QVERIFY.
    bool isReady() const { return m_ready; }
    quint16 port() const { return m_port; }

private:
    int m_listen = -1;
    quint16 m_port = 0;
    bool m_ready = false;
    QList<int> m_fillers;
};

quint16 closedPort()
{
    // Port 0 asks the system for a free ephemeral port, which is released when the probe is
    // destroyed on return.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort(); // nothing listens once the probe is gone
}

} // namespace

class TestSshSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Runs once before all tests; if sshd fails to start, its error text becomes the failure
        // message and no test runs.
        QVERIFY2(m_server.start(), qPrintable(m_server.sshd.error()));
    }

    // A second open on an Open session drops the old connection: its blocked task ends with
    // "Conexión cerrada" and code 0, openFailed stays silent, and the new connection still runs
    // tasks. The spies are created after the first open, so opened counts only the reopen.
    void openOnAnOpenSessionStartsOver()
    {
        Journal journal;
        SshSession session;
        prepare(session, m_server);
        QVERIFY(openAsMe(session, m_server.sshd.port()));
        auto running = std::make_shared<ProbeTask>(&journal, QStringLiteral("running"), -1);
        // This body always returns kWouldBlock, so the task can never finish on its own; only an
        // abort can end it.
        running->body = [](SshConnection&) { return SshTask::kWouldBlock; };
        session.submit(running);
        QVERIFY(TestWait::until([&] { return running->stepped > 0; }));

        QSignalSpy opened(&session, &SshSession::opened);
        QSignalSpy failed(&session, &SshSession::openFailed);
        QVERIFY(openAsMe(session, m_server.sshd.port()));
        QVERIFY(TestWait::until([&] { return bool(running->ended); }));
        QCOMPARE(journal.events().filter(QStringLiteral(":abort:")),
                 QStringList {QStringLiteral("running:abort:Conexión cerrada:0")});
        QCOMPARE(session.state(), SshSession::Open);
        QCOMPARE(failed.size(), 0);
        // The new connection works.
        auto fresh = std::make_shared<ProbeTask>(&journal, QStringLiteral("fresh"));
        session.submit(fresh);
        QVERIFY(TestWait::until([&] { return bool(fresh->ended); }));
        QCOMPARE(journal.count(QStringLiteral("fresh:done")), 1);
        QCOMPARE(opened.size(), 1);
    }

    // One row per state; reopen must change neither the state nor the number of connection
    // attempts in any of them. "never configured" leaves the session Idle with no target set.
    void reopenActsOnlyWhenIdleAndConfigured_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("never configured") << int(SshSession::Idle);
        QTest::newRow("connecting") << int(SshSession::Connecting);
        QTest::newRow("awaiting the user") << int(SshSession::AwaitingUser);
        QTest::newRow("open") << int(SshSession::Open);
    }

    void reopenActsOnlyWhenIdleAndConfigured()
    {
        QFETCH(int, state);
        TempTree home;
        ConnectionLog log(QStringLiteral("SSH/SFTP"), QStringLiteral("reabrir"));
        SshSession session;
        session.log = &log;
        session.sshDir = home.dir(QStringLiteral(".ssh"));
        session.setIdentity(m_server.clientDir + QStringLiteral("/id_ed25519"), QString());
        QSignalSpy asked(&session, &SshSession::hostKeyConfirmationNeeded);
        // Accepting the host key as soon as it is asked lets the open reach Open; the AwaitingUser
        // row instead waits until the question is raised and leaves it unanswered.
        if (state == SshSession::Open) {
            QObject::connect(&session, &SshSession::hostKeyConfirmationNeeded, &session,
                             [&session] { session.acceptHostKey(); });
            QVERIFY(openAsMe(session, m_server.sshd.port()));
        } else if (state != SshSession::Idle) {
            session.open(QStringLiteral("127.0.0.1"), m_server.sshd.port(), currentUser(),
                         QString());
            if (state == SshSession::AwaitingUser)
                QVERIFY(asked.wait(20000));
        }
        QCOMPARE(int(session.state()), state);
        // Each attempt logs a "Conectando con" line, so an unchanged count after reopen shows that
        // no new attempt started.
        const int attempts = lineTexts(log).filter(QStringLiteral("Conectando con")).size();
        session.reopen();
        QCOMPARE(int(session.state()), state);
        QCOMPARE(lineTexts(log).filter(QStringLiteral("Conectando con")).size(), attempts);
    }

    void configureKeepsOrFailsWaitingTasks_data()
    {
        QTest::addColumn<bool>("connecting");
        QTest::newRow("idle: the tasks stay") << false;
        QTest::newRow("connecting: the tasks fail") << true;
    }

    // configure while Idle keeps queued tasks, which run once reopen connects. configure while
    // Connecting aborts them at once: the journal is checked without waiting, so the abort must
    // happen inside the call.
    void configureKeepsOrFailsWaitingTasks()
    {
        QFETCH(bool, connecting);
        Journal journal;
        SshSession session;
        prepare(session, m_server);
        auto task = std::make_shared<ProbeTask>(&journal, QStringLiteral("task"));
        session.submit(task);
        if (connecting)
            session.open(QStringLiteral("127.0.0.1"), m_server.sshd.port(), currentUser(),
                         QString());
        session.configure(QStringLiteral("127.0.0.1"), m_server.sshd.port(), currentUser(),
                          QString());
        if (connecting) {
            QCOMPARE(journal.events(), QStringList {QStringLiteral("task:abort:Conexión cerrada:0")});
            return;
        }
        QVERIFY(journal.events().isEmpty());
        session.reopen();
        QVERIFY(TestWait::until([&] { return bool(task->ended); }, 20000));
        QCOMPARE(journal.events(), (QStringList {QStringLiteral("task"), QStringLiteral("task:done")}));
    }

    void closeOnAnIdleSessionDoesNothing()
    {
        SshSession session;
        ConnectionLog log(QStringLiteral("SSH/SFTP"), QStringLiteral("cerrar"));
        session.log = &log;
        QSignalSpy failed(&session, &SshSession::openFailed);
        QSignalSpy lost(&session, &SshSession::lost);
        // Calling close twice on an Idle session must emit nothing and write no log line.
        session.close();
        session.close();
        QCoreApplication::processEvents();
        QCOMPARE(failed.size() + lost.size(), 0);
        QVERIFY(log.lines().isEmpty());
        QCOMPARE(session.state(), SshSession::Idle);
    }

    void answersWithoutAQuestionDoNothing()
    {
        TempTree home;
        SshSession session;
        session.sshDir = home.dir(QStringLiteral(".ssh"));
        QSignalSpy asked(&session, &SshSession::hostKeyConfirmationNeeded);
        QSignalSpy failed(&session, &SshSession::openFailed);
        // Before any question.
        session.acceptHostKey();
        session.rejectHostKey();
        session.providePassphrase(QStringLiteral("x"));
        session.cancelPassphrase();
        QCOMPARE(session.state(), SshSession::Idle);
        // After a question that close() took away.
        session.open(QStringLiteral("127.0.0.1"), m_server.sshd.port(), currentUser(), QString());
        QVERIFY(asked.wait(20000));
        // close withdraws the pending host-key question, so the accept and reject that follow
        // refer to nothing.
        session.close();
        session.acceptHostKey();
        session.rejectHostKey();
        QCoreApplication::processEvents();
        QCOMPARE(session.state(), SshSession::Idle);
        QCOMPARE(failed.size(), 0);
        // No known_hosts file shows that the late accept did not record the key.
        QVERIFY(!QFileInfo::exists(home.path(QStringLiteral(".ssh/known_hosts"))));
    }

    void portZeroMeans22()
    {
        ConnectionLog log(QStringLiteral("SSH/SFTP"), QStringLiteral("puerto"));
        SshSession session;
        session.log = &log;
        // Port 0 is configured, and the first log line must show port 22.
        session.configure(QStringLiteral("127.0.0.1"), 0, QStringLiteral("ana"), QString());
        session.reopen();
        QCOMPARE(lineTexts(log).first(), QStringLiteral("Conectando con ana@127.0.0.1:22…"));
        // Closing stops the attempt that reopen started, so it does not outlive the test.
        session.close();
    }

    void refusedConnectionIsReported()
    {
        // A port released just before the open, so the connect is expected to be refused.
        const quint16 port = closedPort();
        ConnectionLog log(QStringLiteral("SSH/SFTP"), QStringLiteral("rechazo"));
        SshSession session;
        session.log = &log;
        QSignalSpy failed(&session, &SshSession::openFailed);
        session.open(QStringLiteral("127.0.0.1"), port, QStringLiteral("ana"), QString());
        QVERIFY(failed.wait(20000));
        // The expected text comes from strerror, so it matches whatever locale the system uses for
        // ECONNREFUSED.
        const QString reason = QString::fromLocal8Bit(std::strerror(ECONNREFUSED));
        QCOMPARE(failed.first().first().toString(),
                 QStringLiteral("No se pudo conectar con 127.0.0.1:%1: %2").arg(port).arg(reason));
        QVERIFY(lineTexts(log, ConnectionLog::Warning)
                    .contains(QStringLiteral("127.0.0.1: %1").arg(reason)));
        QCOMPARE(log.state(), ConnectionLog::Failed);
        QCOMPARE(session.state(), SshSession::Idle);
    }

    void taskWaitsAcrossTheQuestion()
    {
        Journal journal;
        TempTree home;
        SshSession session;
        session.sshDir = home.dir(QStringLiteral(".ssh"));
        session.setIdentity(m_server.clientDir + QStringLiteral("/id_ed25519"), QString());
        QSignalSpy asked(&session, &SshSession::hostKeyConfirmationNeeded);
        QSignalSpy opened(&session, &SshSession::opened);
        session.open(QStringLiteral("127.0.0.1"), m_server.sshd.port(), currentUser(), QString());
        QVERIFY(asked.wait(20000));
        auto task = std::make_shared<ProbeTask>(&journal, QStringLiteral("task"));
        session.submit(task);
        // After events are processed, the task must still not have been stepped, because the
        // session is waiting on the host-key question.
        QCoreApplication::processEvents();
        QCOMPARE(task->stepped.load(), 0);
        // Only the accept lets the connection open, and the waiting task then runs to completion.
        session.acceptHostKey();
        QVERIFY(opened.wait(20000));
        QVERIFY(TestWait::until([&] { return bool(task->ended); }));
        QCOMPARE(journal.events(), (QStringList {QStringLiteral("task"), QStringLiteral("task:done")}));
    }

    void closeCutsAStalledConnect()
    {
        StalledListener stalled;
        QVERIFY(stalled.isReady());
        ConnectionLog log(QStringLiteral("SSH/SFTP"), QStringLiteral("colgado"));
        SshSession session;
        prepare(session, m_server);
        session.log = &log;
        // The long connect time-out of 60 s makes a cut that really comes from close stand out
        // from one caused by the time-out.
        session.setTimeouts(60000, 30000);
        QSignalSpy failed(&session, &SshSession::openFailed);
        session.open(QStringLiteral("127.0.0.1"), stalled.port(), currentUser(), QString());
        const QString waiting =
            QStringLiteral("Abriendo la conexión TCP con 127.0.0.1, puerto %1…").arg(stalled.port());
        // Waiting for the TCP-open log line makes sure the close lands while the connect is
        // stalled.
        QVERIFY(TestWait::until([&] { return lineTexts(log).contains(waiting); }, 20000));

        // The worker takes the next open only once the stalled connect has
        // given up, which the close makes it do at its next 200 ms check
        // instead of after the 60 s time-out.
        QElapsedTimer cut;
        cut.start();
        session.close();
        // The shorter time-outs apply only to the open that follows.
        session.setTimeouts(15000, 30000);
        QVERIFY(openAsMe(session, m_server.sshd.port()));
        // Everything finishing in under 20 s shows that the close cut the stalled connect well
        // before its 60 s time-out.
        QVERIFY2(cut.elapsed() < 20000, qPrintable(QString::number(cut.elapsed())));
        QCOMPARE(failed.size(), 0); // the cut attempt's "Conexión cerrada" is dropped
        QVERIFY(!lineTexts(log).contains(QStringLiteral("Conexión cerrada")));
    }

    void destroyingNeverWaitsOnAStuckWorker()
    {
        Journal journal;
        auto session = std::make_unique<SshSession>();
        prepare(*session, m_server);
        QVERIFY(openAsMe(*session, m_server.sshd.port()));

        // A step that does not return until the test lets it, as a worker
        // stuck in name resolution would not.
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<bool> inside {false};
        auto stuck = std::make_shared<ProbeTask>(&journal, QStringLiteral("stuck"));
        // exchange makes only the first call block on the future. Later calls return kWouldBlock
        // at once. The shared_future is captured by value, so each copy of the body holds its own
        // handle.
        stuck->body = [released, &inside](SshConnection&) {
            if (!inside.exchange(true))
                released.wait();
            return SshTask::kWouldBlock;
        };
        session->submit(stuck);
        QVERIFY(TestWait::until([&] { return bool(inside); }));

        // Destruction must not join a worker that is blocked in a step.
        session.reset(); // returns although the worker is still inside the step
        QVERIFY(!stuck->ended);
        // Releasing the step lets the worker notice the session is gone and abort its task.
        release.set_value();
        // The worker then ends on its own, ending its tasks.
        QVERIFY(TestWait::until([&] { return bool(stuck->ended); }));
        QCOMPARE(journal.events().filter(QStringLiteral(":abort:")),
                 QStringList {QStringLiteral("stuck:abort:Conexión cerrada:0")});
    }

    void jumpRouteFailsVisibly()
    {
        Journal journal;
        SshSession jumpServer;
        SshSession session;
        prepare(session, m_server);
        // The jump session is never opened, so routing through it must fail.
        session.jump = &jumpServer;
        auto task = std::make_shared<ProbeTask>(&journal, QStringLiteral("task"));
        session.submit(task);
        QSignalSpy failed(&session, &SshSession::openFailed);
        QSignalSpy opened(&session, &SshSession::opened);
        session.open(QStringLiteral("127.0.0.1"), m_server.sshd.port(), currentUser(), QString());
        QVERIFY(failed.wait(20000));
        const QString message = failed.first().first().toString();
        QVERIFY(!message.isEmpty());
        // The queued task is aborted with the same message openFailed carried, and with code 0.
        QCOMPARE(journal.events(), QStringList {QStringLiteral("task:abort:%1:0").arg(message)});
        QCOMPARE(session.state(), SshSession::Idle);
        QCOMPARE(opened.size(), 0);
        // The failed route must not open the jump server either.
        QCOMPARE(jumpServer.state(), SshSession::Idle);
    }

    // The session thread encrypts every byte: the cheapest safe cipher and
    // MAC a server accepts are taken, whatever order the server lists them
    // in, and a server that offers only dearer ones is still reached. SHA-256
    // comes before SHA-512 where the processor computes it ("sha_ni", "sha2").
    void cheapestMethodsFirst_data()
    {
        // The expected MAC depends on CPU flags read from /proc/cpuinfo, so these rows need a
        // Linux host.
        QFile cpu(QStringLiteral("/proc/cpuinfo"));
        QVERIFY(cpu.open(QIODevice::ReadOnly));
        const QByteArray flags = cpu.readAll();
        // The leading space means the flag name must start a token in the flags line.
        const bool sha256Fast = flags.contains(" sha_ni") || flags.contains(" sha2");
        const QString sha2 = sha256Fast ? QStringLiteral("hmac-sha2-256") : QStringLiteral("hmac-sha2-512");
        QTest::addColumn<QStringList>("config");
        QTest::addColumn<QString>("cipher");
        QTest::addColumn<QString>("mac");
        // Each row gives extra sshd config lines and the cipher and MAC that are expected to be
        // negotiated with them.
        QTest::newRow("server defaults") << QStringList() << "aes128-ctr" << sha2;
        QTest::newRow("server lists the long key first")
            << QStringList{QStringLiteral("Ciphers aes256-ctr,aes192-ctr,aes128-ctr")} << "aes128-ctr" << sha2;
        QTest::newRow("counter mode before chaining")
            << QStringList{QStringLiteral("Ciphers aes128-cbc,aes256-ctr")} << "aes256-ctr" << sha2;
        QTest::newRow("only chaining") << QStringList{QStringLiteral("Ciphers aes256-cbc")} << "aes256-cbc" << sha2;
        QTest::newRow("SHA-2 before SHA-1")
            << QStringList{QStringLiteral("MACs hmac-sha1,hmac-sha2-512")} << "aes128-ctr" << "hmac-sha2-512";
        QTest::newRow("only SHA-1") << QStringList{QStringLiteral("MACs hmac-sha1")} << "aes128-ctr" << "hmac-sha1";
    }

    void cheapestMethodsFirst()
    {
        QFETCH(QStringList, config);
        QFETCH(QString, cipher);
        QFETCH(QString, mac);
        // Each row starts its own sshd, because the extra config lines differ from those of the
        // shared server.
        Server server;
        SshdServer::Options options;
        options.extra = config;
        QVERIFY2(server.start(options), qPrintable(server.sshd.error()));
        Journal journal;
        SshSession session;
        prepare(session, server);
        QVERIFY(openAsMe(session, server.sshd.port()));
        auto probe = std::make_shared<ProbeTask>(&journal, QStringLiteral("methods"));
        probe->body = [&journal](SshConnection& connection) {
            // libssh2 reports the negotiated method for each direction: the client-to-server and
            // server-to-client cipher, then the MAC in the same order.
            for (const int type : {LIBSSH2_METHOD_CRYPT_CS, LIBSSH2_METHOD_CRYPT_SC, LIBSSH2_METHOD_MAC_CS,
                                   LIBSSH2_METHOD_MAC_SC})
                journal.add(QString::fromLatin1(libssh2_session_methods(connection.ssh, type)));
            return SshTask::kFinished;
        };
        session.submit(probe);
        QVERIFY(TestWait::until([&] { return bool(probe->ended); }, 20000));
        // The first journal event is the task's name, which the probe records itself, and the last
        // is its done marker. mid(1, 4) keeps just the four method names, both ciphers and then
        // both MACs.
        QCOMPARE(journal.events().mid(1, 4), (QStringList{cipher, cipher, mac, mac}));
    }

private:
    // One sshd is started in initTestCase and shared by every test except cheapestMethodsFirst.
    Server m_server;
};

TZN_TEST_CORE_MAIN(TestSshSession)
#include "tst_sshsession.moc"
