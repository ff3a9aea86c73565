// The task pump against a real sshd: the two SFTP lanes, the one-task-per-
// lane rule and the tasks that run side by side, the 32-pass yield, the
// channel-open token, the watchdog on a stalled connection, loss on a
// dropped one and a server without SFTP.
#include "sshtestsupport.h"
#include "tcprelay.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace SshTest;

class TestSshPump : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_server.start(), qPrintable(m_server.sshd.error()));
    }

    void lanesRunSideBySide()
    {
        Journal journal; // outlives the session, whose tasks write to it
        SshSession session;
        prepare(session, m_server);
        QVERIFY(openAsMe(session, m_server.sshd.port()));

        // The first lane-0 task runs until the lane-1 task has finished:
        // were the lanes one queue, this would never end.
        auto first = statTask(&journal, QStringLiteral("a"), -1, 0);
        auto second = statTask(&journal, QStringLiteral("b"), 4, 0);
        auto other = statTask(&journal, QStringLiteral("c"), 4, 1);
        auto plain = std::make_shared<ProbeTask>(&journal, QStringLiteral("d"), 4);
        session.submit(first);
        session.submit(second);
        session.submit(other);
        session.submit(plain);
        QVERIFY(TestWait::until([&] { return other->ended && plain->ended; }, 20000));
        QVERIFY(!first->ended);
        QCOMPARE(second->stepped.load(), 0); // lane 0 runs its tasks one after another
        first->cancelled = true;
        session.wake();
        QVERIFY(TestWait::until([&] { return first->ended && second->ended; }, 20000));

        const QStringList events = journal.events();
        QVERIFY(events.contains(QStringLiteral("c:done")));
        QVERIFY(events.indexOf(QStringLiteral("b")) > events.indexOf(QStringLiteral("a:done")));
        QCOMPARE(journal.count(QStringLiteral("b:done")), 1);
    }

    // Tasks that may run side by side do so while they follow one another
    // at the head of their lane, each on a channel of its own, four at
    // most; a task that may not waits for them, and those after it wait
    // for it.
    void sideBySideTasksTakeChannelsOfTheirOwn()
    {
        Journal journal; // outlives the session, whose tasks write to it
        SshSession session;
        prepare(session, m_server);
        QVERIFY(openAsMe(session, m_server.sshd.port()));

        QList<std::shared_ptr<ProbeTask>> along;
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            along << statTask(&journal, QLatin1String(name), -1, 0);
            along.last()->sideBySide = true;
        }
        auto plain = statTask(&journal, QStringLiteral("p"), 2, 0);
        auto late = statTask(&journal, QStringLiteral("f"), 2, 0);
        late->sideBySide = true;
        for (const auto& task : std::as_const(along))
            session.submit(task);
        session.submit(plain);
        session.submit(late);

        QVERIFY(TestWait::until([&] {
            for (int i = 0; i < 4; ++i) {
                if (along.at(i)->stepped < 2)
                    return false;
            }
            return true;
        }, 30000));
        QSet<const void*> channels;
        for (int i = 0; i < 4; ++i)
            channels.insert(along.at(i)->channel.load());
        QCOMPARE(channels.size(), 4);
        QVERIFY(!channels.contains(nullptr));
        QCOMPARE(along.at(4)->stepped.load(), 0);
        QCOMPARE(plain->stepped.load(), 0);
        QCOMPARE(late->stepped.load(), 0);

        // The fifth takes the channel the first one leaves.
        along.at(0)->cancelled = true;
        session.wake();
        QVERIFY(TestWait::until([&] { return along.at(4)->stepped > 0; }, 30000));
        QCOMPARE(along.at(4)->channel.load(), along.at(0)->channel.load());
        QCOMPARE(plain->stepped.load(), 0);

        for (const auto& task : std::as_const(along))
            task->cancelled = true;
        session.wake();
        QVERIFY(TestWait::until([&] { return plain->ended && late->ended; }, 30000));
        const QStringList events = journal.events();
        const int plainFirst = int(events.indexOf(QStringLiteral("p")));
        for (const char* name : {"a", "b", "c", "d", "e"})
            QVERIFY(events.indexOf(QLatin1String(name) + QStringLiteral(":done")) < plainFirst);
        QVERIFY(events.indexOf(QStringLiteral("f")) > events.indexOf(QStringLiteral("p:done")));
    }

    void oneTaskPerLanePerPass()
    {
        Journal journal; // outlives the session, whose tasks write to it
        SshSession session;
        prepare(session, m_server);
        QVERIFY(openAsMe(session, m_server.sshd.port()));

        // Two lane-0 tasks that always progress, and a plain task as the
        // pass counter: within each pass only the first lane-0 task steps.
        auto head = std::make_shared<ProbeTask>(&journal, QStringLiteral("head"), 6);
        head->sftp = true;
        auto queued = std::make_shared<ProbeTask>(&journal, QStringLiteral("queued"), 6);
        queued->sftp = true;
        auto counter = std::make_shared<ProbeTask>(&journal, QStringLiteral("pass"), -1);
        session.submit(head);
        session.submit(queued);
        session.submit(counter);
        QVERIFY(TestWait::until([&] { return head->ended && queued->ended; }, 20000));
        counter->cancelled = true;
        session.wake();
        QVERIFY(TestWait::until([&] { return bool(counter->ended); }, 20000));

        QStringList sftpSteps;
        for (const QString& event : journal.events()) {
            if (event == QLatin1String("head") || event == QLatin1String("queued"))
                sftpSteps << event;
        }
        const QStringList expected = QStringList(6, QStringLiteral("head"))
            + QStringList(6, QStringLiteral("queued"));
        QCOMPARE(sftpSteps, expected);
        // Between two passes' counter steps there is at most one lane-0 step.
        int sinceCounter = 0;
        for (const QString& event : journal.events()) {
            if (event == QLatin1String("pass")) {
                sinceCounter = 0;
            } else if (event == QLatin1String("head") || event == QLatin1String("queued")) {
                QVERIFY2(++sinceCounter <= 1, qPrintable(journal.events().join(' ')));
            }
        }
    }

    void yieldsAfter32Passes()
    {
        Journal journal; // outlives the session, whose tasks write to it
        SshSession session;
        prepare(session, m_server);
        QVERIFY(openAsMe(session, m_server.sshd.port()));

        // A task that always progresses. On its first step it queues a
        // marker behind the pump run; the marker sees how many steps the
        // run made before the worker's event loop got a turn.
        auto busy = std::make_shared<ProbeTask>(&journal, QStringLiteral("busy"), -1);
        std::atomic<int> seenAtMarker {-1};
        ProbeTask* self = busy.get();
        busy->body = [self, &seenAtMarker](SshConnection& connection) {
            if (self->stepped == 1) {
                QMetaObject::invokeMethod(
                    &connection, [self, &seenAtMarker] { seenAtMarker = self->stepped.load(); },
                    Qt::QueuedConnection);
            }
            return self->cancelled ? SshTask::kFinished : SshTask::kProgressed;
        };
        session.submit(busy);
        QVERIFY(TestWait::until([&] { return seenAtMarker >= 0; }, 20000));
        QVERIFY2(seenAtMarker > 0 && seenAtMarker % 32 == 0,
                 qPrintable(QString::number(seenAtMarker)));
        // It goes on in later turns until its owner stops it.
        const int before = busy->stepped;
        QVERIFY(TestWait::until([&] { return busy->stepped > before + 64; }, 20000));
        busy->cancelled = true;
        session.wake();
        QVERIFY(TestWait::until([&] { return bool(busy->ended); }, 20000));
        QCOMPARE(journal.count(QStringLiteral("busy:done")), 1);
    }

    void openTokenHoldsBackOtherOpenings()
    {
        Journal journal; // outlives the session, whose tasks write to it
        SshSession session;
        prepare(session, m_server);
        QVERIFY(openAsMe(session, m_server.sshd.port()));
        // Lane 0 opens first (it opens as soon as the connection pumps).
        auto ready = statTask(&journal, QStringLiteral("ready"), 1, 0);
        session.submit(ready);
        QVERIFY(TestWait::until([&] { return bool(ready->ended); }, 20000));

        // A task takes the token as a channel opening would, and holds it
        // until told to let go; a lane-1 task must wait for it.
        std::atomic<bool> letGo {false};
        std::atomic<bool> holding {false};
        auto opener = std::make_shared<ProbeTask>(&journal, QStringLiteral("opener"));
        ProbeTask* self = opener.get();
        opener->body = [self, &letGo, &holding](SshConnection& connection) {
            if (letGo) {
                connection.releaseOpen(self);
                return SshTask::kFinished;
            }
            if (!connection.acquireOpen(self))
                return SshTask::kWouldBlock;
            holding = true;
            return SshTask::kWouldBlock;
        };
        session.submit(opener);
        QVERIFY(TestWait::until([&] { return bool(holding); }, 20000));
        auto lane1 = statTask(&journal, QStringLiteral("lane1"), 1, 1);
        session.submit(lane1);
        // Wake the pump a few times: the opener is stepped, lane 1 is not.
        const int before = opener->stepped;
        QVERIFY(TestWait::until([&] {
            session.wake();
            return opener->stepped > before + 3;
        }, 20000));
        QCOMPARE(lane1->stepped.load(), 0);

        letGo = true;
        session.wake();
        // Releasing the token wakes the pump by itself: lane 1 opens and
        // its task runs.
        QVERIFY(TestWait::until([&] { return bool(lane1->ended); }, 20000));
        QCOMPARE(journal.count(QStringLiteral("lane1:done")), 1);
    }

    void watchdogEndsASilentConnection_data()
    {
        QTest::addColumn<bool>("waitsOnServer");
        QTest::newRow("task waiting on the server") << true;
        QTest::newRow("task waiting on something else") << false;
    }

    void watchdogEndsASilentConnection()
    {
        QFETCH(bool, waitsOnServer);
        TcpRelay relay(m_server.sshd.port());
        QVERIFY(relay.isValid());
        Journal journal; // outlives the session, whose tasks write to it
        SshSession session;
        ConnectionLog log(QStringLiteral("SSH/SFTP"), QStringLiteral("relay"));
        session.log = &log;
        prepare(session, m_server);
        session.setTimeouts(15000, 1500);
        QVERIFY(openAsMe(session, relay.port()));
        auto ready = statTask(&journal, QStringLiteral("ready"), 1, 0);
        session.submit(ready);
        QVERIFY(TestWait::until([&] { return bool(ready->ended); }, 20000));

        QSignalSpy lost(&session, &SshSession::lost);
        relay.stall();
        auto waiting = statTask(&journal, QStringLiteral("waiting"), -1, 0);
        waiting->waitsOnServer = waitsOnServer;
        session.submit(waiting);
        if (waitsOnServer) {
            QVERIFY(lost.wait(20000));
            QCOMPARE(log.state(), ConnectionLog::Lost);
            QCOMPARE(lineTexts(log, ConnectionLog::Error),
                     QStringList {QStringLiteral("Se cortó la conexión: Se perdió la conexión: "
                                                 "el servidor no responde")});
            QCOMPARE(lost.first().first().toString(),
                     QStringLiteral("Se perdió la conexión: el servidor no responde"));
            QCOMPARE(journal.count(QStringLiteral(
                         "waiting:abort:Se perdió la conexión: el servidor no responde:1")),
                     1);
            QCOMPARE(session.state(), SshSession::Idle);
        } else {
            // Three times the no-response time-out passes without a loss.
            QVERIFY(!lost.wait(4500));
            QCOMPARE(session.state(), SshSession::Open);
            waiting->cancelled = true;
        }
    }

    void droppedConnectionIsLost_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::newRow("task running") << true;
        QTest::newRow("idle") << false;
    }

    void droppedConnectionIsLost()
    {
        QFETCH(bool, busy);
        TcpRelay relay(m_server.sshd.port());
        QVERIFY(relay.isValid());
        Journal journal; // outlives the session, whose tasks write to it
        SshSession session;
        prepare(session, m_server);
        QVERIFY(openAsMe(session, relay.port()));
        auto ready = statTask(&journal, QStringLiteral("ready"), 1, 0);
        session.submit(ready);
        QVERIFY(TestWait::until([&] { return bool(ready->ended); }, 20000));

        std::shared_ptr<ProbeTask> running;
        if (busy) {
            running = statTask(&journal, QStringLiteral("running"), -1, 0);
            session.submit(running);
            QVERIFY(TestWait::until([&] { return running->stepped > 3; }, 20000));
        }
        QSignalSpy lost(&session, &SshSession::lost);
        relay.drop();
        QVERIFY(lost.wait(20000));
        QVERIFY2(lost.first().first().toString().startsWith(
                     QStringLiteral("Se perdió la conexión: ")),
                 qPrintable(lost.first().first().toString()));
        QCOMPARE(session.state(), SshSession::Idle);
        if (busy) {
            QVERIFY(running->ended);
            const QStringList aborts = journal.events().filter(QStringLiteral("running:abort:"));
            QCOMPARE(aborts.size(), 1);
            QVERIFY(aborts.first().endsWith(QStringLiteral(":1")));
        }
    }

    void serverWithoutSftp()
    {
        Server bare;
        SshdServer::Options options;
        options.sftp = false;
        QVERIFY2(bare.start(options), qPrintable(bare.sshd.error()));
        Journal journal; // outlives the session, whose tasks write to it
        SshSession session;
        ConnectionLog log(QStringLiteral("SSH/SFTP"), QStringLiteral("sin-sftp"));
        session.log = &log;
        prepare(session, bare);
        QVERIFY(openAsMe(session, bare.sshd.port()));

        auto first = statTask(&journal, QStringLiteral("first"), 1, 0);
        auto second = statTask(&journal, QStringLiteral("second"), 1, 0);
        auto plain = std::make_shared<ProbeTask>(&journal, QStringLiteral("plain"), -1);
        session.submit(first);
        session.submit(second);
        session.submit(plain);
        QVERIFY(TestWait::until([&] { return first->ended && second->ended; }, 20000));
        for (const QString& name : {QStringLiteral("first"), QStringLiteral("second")}) {
            const QStringList aborts = journal.events().filter(name + QStringLiteral(":abort:"));
            QCOMPARE(aborts.size(), 1);
            QVERIFY2(aborts.first().startsWith(name + QStringLiteral(":abort:El servidor no ofrece SFTP: "))
                         && aborts.first().endsWith(QStringLiteral(":0")),
                     qPrintable(aborts.first()));
        }
        // Other tasks go on.
        const int before = plain->stepped;
        QVERIFY(TestWait::until([&] { return plain->stepped > before + 10; }, 20000));
        QCOMPARE(session.state(), SshSession::Open);
        plain->cancelled = true;
        // One line for the lane, however many tasks it turned away. The line
        // was posted before the tasks were turned away.
        QVERIFY(TestWait::until([&] { return !lineTexts(log, ConnectionLog::Error).isEmpty(); }));
        QCoreApplication::processEvents();
        const QStringList errors = lineTexts(log, ConnectionLog::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(QStringLiteral("El servidor no ofrece SFTP: ")),
                 qPrintable(errors.first()));
        QCOMPARE(lineTexts(log).filter(QStringLiteral("Abriendo el canal SFTP")).size(), 1);
    }

private:
    Server m_server;
};

TZN_TEST_CORE_MAIN(TestSshPump)
#include "tst_sshpump.moc"
