// The terminal emulator on a real remote shell (sshd): a long output keeps
// the newest 10000 lines in the scrollback, in order.
#include "../ssh/sshtestsupport.h"
#include "ssh/sshshell.h"
#include "sshui/terminalemulator.h"
#include "testenv.h"

#include <QTest>

using namespace SshTest;

class TestTerminalSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void longOutputKeepsTenThousandLines()
    {
        Server server;
        QVERIFY2(server.start(), qPrintable(server.sshd.error()));
        SshSession session;
        prepare(session, server);
        QVERIFY(openAsMe(session, server.sshd.port()));
        SshShell shell(&session);
        TerminalEmulator terminal(24, 80);
        connect(&shell, &SshShell::output, &terminal, &TerminalEmulator::feed);
        connect(&terminal, &TerminalEmulator::output, &shell, &SshShell::write);
        shell.start(terminal.cols(), terminal.rows(), "xterm-256color");
        shell.write("seq 1 20000; echo DONE-$((1+1))\n");

        int doneRow = -1;
        QVERIFY(TestWait::until(
            [&] {
                for (int row = 0; row < terminal.rows(); ++row) {
                    if (terminal.lineText(row) == QLatin1String("DONE-2"))
                        doneRow = row;
                }
                return doneRow > 0;
            },
            60000));
        QCOMPARE(terminal.scrollbackLines(), TerminalEmulator::kScrollbackLines);
        QCOMPARE(terminal.lineText(doneRow - 1), QStringLiteral("20000"));
        // Screen rows above the end and the whole scrollback are the last
        // numbers, newest at the bottom.
        const int onScreen = doneRow;
        QCOMPARE(terminal.lineText(-1), QString::number(20000 - onScreen));
        QCOMPARE(terminal.lineText(-TerminalEmulator::kScrollbackLines),
                 QString::number(20000 - onScreen - TerminalEmulator::kScrollbackLines + 1));
    }
};

TZN_TEST_CORE_MAIN(TestTerminalSession)
#include "tst_terminalsession.moc"
