// The remote shell against a real sshd: the terminal type, the size and its
// changes, input written before the shell runs, the last output before the
// end, a restart that shows nothing of the old shell, and a server that
// refuses pseudo-terminals.
#include "ssh/sshshell.h"
#include "sshtestsupport.h"
#include "testenv.h"

#include <QSignalSpy>
#include <QTest>

using namespace SshTest;

namespace {

// What a shell said and when it ended, in order.
struct Recorder {
    QByteArray output;
    QStringList events; // "started", "output", "finished:<reason>"

    explicit Recorder(SshShell& shell)
    {
        QObject::connect(&shell, &SshShell::started, &shell, [this] { events << QStringLiteral("started"); });
        QObject::connect(&shell, &SshShell::output, &shell, [this](const QByteArray& data) {
            output += data;
            events << QStringLiteral("output");
        });
        QObject::connect(&shell, &SshShell::finished, &shell, [this](const QString& reason) {
            events << QStringLiteral("finished:") + reason;
        });
    }
    bool waitFor(const QByteArray& text, int ms = 30000)
    {
        return TestWait::until([&] { return output.contains(text); }, ms);
    }
    bool waitForEnd(int ms = 30000)
    {
        return TestWait::until([&] { return !events.filter(QStringLiteral("finished:")).isEmpty(); }, ms);
    }
};

} // namespace

class TestSshShell : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_server.start(), qPrintable(m_server.sshd.error()));
    }

    void terminalTypeAndSize()
    {
        SshSession session;
        prepare(session, m_server);
        QVERIFY(openAsMe(session, m_server.sshd.port()));
        SshShell shell(&session);
        Recorder r(shell);
        shell.start(0, -5, "xterm-256color");
        // Written before the shell runs: waits, then goes.
        shell.write("echo T=$TERM S=$(stty size)E\n");
        QVERIFY(r.waitFor("T=xterm-256color S=1 1E"));
        QVERIFY(shell.isStarted());
        QCOMPARE(r.events.first(), QStringLiteral("started"));

        shell.resize(100, 30);
        shell.write("echo A=$(stty size)E\n");
        QVERIFY(r.waitFor("A=30 100E"));
        // The size in force again: nothing is sent, the size stays.
        shell.resize(100, 30);
        shell.write("echo B=$(stty size)E\n");
        QVERIFY(r.waitFor("B=30 100E"));
        shell.write(QByteArray());
    }

    void lastOutputBeforeTheEnd()
    {
        SshSession session;
        prepare(session, m_server);
        QVERIFY(openAsMe(session, m_server.sshd.port()));
        SshShell shell(&session);
        Recorder r(shell);
        shell.start(80, 24, "xterm-256color");
        shell.write("printf 'bye%s\\n' 42; exit\n");
        QVERIFY(r.waitForEnd());
        QCOMPARE(r.events.last(), QStringLiteral("finished:"));
        QVERIFY(r.output.contains("bye42"));
        QCOMPARE(r.events.filter(QStringLiteral("finished:")).size(), 1);
        QVERIFY(!shell.isStarted());
        // Nothing is written without a shell.
        shell.write("echo nothing\n");
        shell.close();
        QCOMPARE(r.events.filter(QStringLiteral("finished:")).size(), 1);
    }

    // The old shell floods its output; once the new one answers, nothing of
    // the old one has been shown since the restart.
    void restartShowsNothingOld()
    {
        SshSession session;
        prepare(session, m_server);
        QVERIFY(openAsMe(session, m_server.sshd.port()));
        SshShell shell(&session);
        Recorder r(shell);
        shell.start(80, 24, "xterm-256color");
        shell.write("while :; do echo OLD-OUTPUT; done\n");
        QVERIFY(r.waitFor("OLD-OUTPUT\r\nOLD-OUTPUT"));
        r.events.clear();
        shell.start(80, 24, "xterm-256color");
        QCOMPARE(r.events, QStringList{QStringLiteral("finished:")});
        r.output.clear();
        shell.write("echo NEW-$((2+3))\n");
        QVERIFY(r.waitFor("NEW-5"));
        QVERIFY(!r.output.contains("OLD-OUTPUT"));
        QCOMPARE(r.events.at(1), QStringLiteral("started"));
        shell.close();
        QCOMPARE(r.events.last(), QStringLiteral("finished:"));
    }

    void refusedTerminal()
    {
        Server noTty;
        SshdServer::Options options;
        options.extra << QStringLiteral("PermitTTY no");
        QVERIFY2(noTty.start(options), qPrintable(noTty.sshd.error()));
        SshSession session;
        prepare(session, noTty);
        QVERIFY(openAsMe(session, noTty.sshd.port()));
        SshShell shell(&session);
        Recorder r(shell);
        shell.start(80, 24, "xterm-256color");
        QVERIFY(r.waitForEnd());
        QCOMPARE(r.events.size(), 1);
        QVERIFY2(r.events.first().startsWith(QStringLiteral("finished:El servidor no dio una terminal: ")),
                 qPrintable(r.events.first()));
        QVERIFY(r.events.first().size() > QStringLiteral("finished:El servidor no dio una terminal: ").size());
    }

    void lostConnectionEndsTheShell()
    {
        SshSession session;
        prepare(session, m_server);
        QVERIFY(openAsMe(session, m_server.sshd.port()));
        SshShell shell(&session);
        Recorder r(shell);
        shell.start(80, 24, "xterm-256color");
        QVERIFY(TestWait::until([&] { return shell.isStarted(); }, 30000));
        session.close();
        QVERIFY(r.waitForEnd());
        QCOMPARE(r.events.last(), QStringLiteral("finished:Conexión cerrada"));
    }

private:
    Server m_server;
};

TZN_TEST_CORE_MAIN(TestSshShell)
#include "tst_sshshell.moc"
