// The connection log: the line cap, the saved text, the state changes and
// their signals, and lines posted from other threads.
#include "remote/connectionlog.h"

#include "temptree.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

// The saved text's lines, without the final empty one.
QStringList textLines(const ConnectionLog& log)
{
    // Splitting on '\n' leaves an empty last element when the text ends with a newline, so
    // "a\nb\n" gives ["a","b",""]. Dropping it makes the count equal to the written lines.
    QStringList lines = log.toLogText().split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Records each emission of both signals in order, as "line:<text>" and
// "state:<value>".
struct Recorder {
    // Both connections use the log as their context, so in this single-threaded test the lambdas
    // run directly at each emission. The events therefore keep the exact order in which lines and
    // state changes were emitted.
    explicit Recorder(ConnectionLog& log)
    {
        QObject::connect(&log, &ConnectionLog::lineAdded, &log,
                         [this](const ConnectionLog::Line& l) { events << QStringLiteral("line:") + l.text; });
        QObject::connect(&log, &ConnectionLog::stateChanged, &log,
                         [this](ConnectionLog::State s) { events << QStringLiteral("state:%1").arg(int(s)); });
    }
    // A row's expected list is compared whole against this, for example "line:Desconectado por el
    // usuario" followed by "state:2".
    QStringList events;
};

} // namespace

class TestConnectionLog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The first header line includes the application version, so it is fixed here to let
        // headerLines compare that line exactly.
        QCoreApplication::setApplicationVersion(QStringLiteral("3.3.8"));
    }

    // Filling exactly kMaxLines drops nothing yet. One more add then evicts "0", so the first kept
    // line becomes "1" and droppedCount becomes 1.
    void capDropsTheOldest()
    {
        ConnectionLog log(QStringLiteral("FTP"), QStringLiteral("ana@example.org:21"));
        for (int i = 0; i < ConnectionLog::kMaxLines; ++i)
            log.add(ConnectionLog::Info, QString::number(i));
        // The cap is expected to be 2000; the viewer test checks the same number as its document's
        // maximum block count.
        QCOMPARE(log.lines().size(), 2000);
        QCOMPARE(log.droppedCount(), 0);
        // At the cap with nothing dropped, the saved text must not carry the dropped-lines notice.
        QVERIFY(!log.toLogText().contains(QStringLiteral("no se conservaron")));

        QSignalSpy added(&log, &ConnectionLog::lineAdded);
        log.add(ConnectionLog::Sent, QStringLiteral("last"));
        // lineAdded still fires exactly once for the line that pushes out the oldest.
        QCOMPARE(added.size(), 1);
        QCOMPARE(log.lines().size(), 2000);
        QCOMPARE(log.lines().first().text, QStringLiteral("1"));
        QCOMPARE(log.lines().last().text, QStringLiteral("last"));
        QCOMPARE(log.droppedCount(), 1);

        const QStringList lines = textLines(log);
        // Two header lines, one notice line, then the 2000 kept lines.
        QCOMPARE(lines.size(), 3 + 2000);
        QCOMPARE(lines.at(2), QStringLiteral("# (1 líneas anteriores no se conservaron)"));
        // Each written line ends with two blanks and then the text, so the first kept line ends in
        // "  1".
        QVERIFY(lines.at(3).endsWith(QStringLiteral("  1")));
        QVERIFY(lines.last().endsWith(QStringLiteral("  last")));
    }

    void headerLines()
    {
        ConnectionLog log(QStringLiteral("SSH/SFTP"), QStringLiteral("ana@[::1]:22"));
        // Moving to Lost before reading the text shows that the second header line reports the
        // current state, not the initial Connecting.
        log.setState(ConnectionLog::Lost);
        const QStringList lines = textLines(log);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), QStringLiteral("# Ombrelune Tessarine 3.3.8 \u2014 %1 (%2)")
                                  .arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture()));
        QCOMPARE(lines.at(1), QStringLiteral("# SSH/SFTP ana@[::1]:22 \u2014 Conexión cortada"));
        // The saved text must not begin with a byte order mark.
        QVERIFY(!log.toLogText().startsWith(QChar(0xfeff)));
    }

    void lineLayout_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // "RESPUESTA" has nine characters and is followed by two blanks, so every label is padded
        // to 11 columns before the text begins.
        QTest::addColumn<QString>("written"); // label column and text

        QTest::newRow("info") << int(ConnectionLog::Info) << "x" << "INFO       x";
        QTest::newRow("step") << int(ConnectionLog::Step) << "x" << "PASO       x";
        QTest::newRow("sent") << int(ConnectionLog::Sent) << "TYPE I" << "ENVIO      TYPE I";
        QTest::newRow("reply is exactly nine") << int(ConnectionLog::Reply) << "x" << "RESPUESTA  x";
        QTest::newRow("ok padded with seven blanks") << int(ConnectionLog::Ok) << "x" << "OK         x";
        QTest::newRow("warning") << int(ConnectionLog::Warning) << "x" << "AVISO      x";
        QTest::newRow("error") << int(ConnectionLog::Error) << "x" << "ERROR      x";
        // Kind 7 is none of the named kinds, so it has an empty label that is still padded to the
        // full 11 columns.
        QTest::newRow("unknown kind has a blank label") << 7 << "x" << "           x";
        QTest::newRow("line breaks joined, carriage return kept")
            << int(ConnectionLog::Reply) << "a\nb\r\nc" << "RESPUESTA  a | b\r | c";
        QTest::newRow("formats in the text stay as they are")
            << int(ConnectionLog::Reply) << "%1 %2" << "RESPUESTA  %1 %2";
    }
    void lineLayout()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, written);
        ConnectionLog log(QStringLiteral("FTP"), QStringLiteral("u@h:21"));
        log.add(ConnectionLog::Kind(kind), text);
        QCOMPARE(log.lines().size(), 1);
        QCOMPARE(log.lines().first().text, text);
        const QStringList lines = textLines(log);
        QCOMPARE(lines.size(), 3);
        const QString& line = lines.last();
        // An ISO date-time with milliseconds is 23 characters long; two blanks follow it.
        static const QRegularExpression kTime(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}  "));
        QVERIFY2(kTime.match(line).hasMatch(), qPrintable(line));
        // The written stamp is the stored Line::time in Qt::ISODateWithMs, not a second clock
        // reading.
        QCOMPARE(line.left(23), log.lines().first().time.toString(Qt::ISODateWithMs));
        // After the stamp come two blanks, the protocol, two blanks, and then the padded label and
        // the text.
        QCOMPARE(line.mid(23), QStringLiteral("  FTP  ") + written);
    }

    void labelsAndStateTexts()
    {
        // Out-of-range values give empty strings: kind -1 here, and state 5, one past Failed,
        // below.
        QCOMPARE(ConnectionLog::kindLabel(ConnectionLog::Kind(-1)), QString());
        QCOMPARE(ConnectionLog::stateText(ConnectionLog::Connecting), QStringLiteral("Conectando…"));
        QCOMPARE(ConnectionLog::stateText(ConnectionLog::Connected), QStringLiteral("Conectado"));
        QCOMPARE(ConnectionLog::stateText(ConnectionLog::Closed), QStringLiteral("Conexión cerrada"));
        QCOMPARE(ConnectionLog::stateText(ConnectionLog::Lost), QStringLiteral("Conexión cortada"));
        QCOMPARE(ConnectionLog::stateText(ConnectionLog::Failed), QStringLiteral("No se pudo conectar"));
        QCOMPARE(ConnectionLog::stateText(ConnectionLog::State(5)), QString());
        // State and Line must be registered under these names so they can be carried by queued
        // connections, such as those used by post.
        QCOMPARE(QMetaType::fromName("ConnectionLog::State"), QMetaType::fromType<ConnectionLog::State>());
        QCOMPARE(QMetaType::fromName("ConnectionLog::Line"), QMetaType::fromType<ConnectionLog::Line>());
    }

    void unsavedFlag()
    {
        ConnectionLog log(QStringLiteral("FTP"), QStringLiteral("u@h:21"));
        // A new log starts in Connecting with nothing unsaved. A state change alone does not set
        // the flag; an added line does.
        QVERIFY(!log.hasUnsaved());
        QCOMPARE(log.state(), ConnectionLog::Connecting);
        log.setState(ConnectionLog::Connected);
        QVERIFY(!log.hasUnsaved());
        log.add(ConnectionLog::Ok, QStringLiteral("x"));
        QVERIFY(log.hasUnsaved());
        log.markSaved();
        QVERIFY(!log.hasUnsaved());
    }

    // Each operation from each starting state: the events in order and the
    // state it leaves.
    void stateOperations_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("end");

        // Kept as int because the data columns are int. The "state:N" strings in the rows give
        // Connecting 0, Connected 1, Closed 2, Lost 3 and Failed 4.
        const int connecting = ConnectionLog::Connecting, connected = ConnectionLog::Connected,
                  closed = ConnectionLog::Closed, lost = ConnectionLog::Lost, failed = ConnectionLog::Failed;
        QTest::newRow("setState to the same state") << connected << "set connected" << QStringList() << connected;
        QTest::newRow("setState to another") << connecting << "set connected" << QStringList{"state:1"} << connected;
        // markAttempt writes its line in both rows, but it emits stateChanged only when the state
        // actually moves, as from Lost back to Connecting ("state:0").
        QTest::newRow("attempt while connecting")
            << connecting << "attempt" << QStringList{"line:Nuevo intento de conexión: FTP u@h:21"} << connecting;
        QTest::newRow("attempt after lost")
            << lost << "attempt" << QStringList{"line:Nuevo intento de conexión: FTP u@h:21", "state:0"}
            << connecting;
        QTest::newRow("closed by user while connecting")
            << connecting << "close" << QStringList{"line:Desconectado por el usuario", "state:2"} << closed;
        QTest::newRow("closed by user while connected")
            << connected << "close" << QStringList{"line:Desconectado por el usuario", "state:2"} << closed;
        // In these rows markClosedByUser acts only from Connecting or Connected. From Lost, Failed
        // or Closed it writes nothing and keeps the state.
        QTest::newRow("closed by user when lost") << lost << "close" << QStringList() << lost;
        QTest::newRow("closed by user when failed") << failed << "close" << QStringList() << failed;
        QTest::newRow("closed by user when closed") << closed << "close" << QStringList() << closed;
        QTest::newRow("lost") << connected << "lost"
                              << QStringList{"line:Se cortó la conexión: 421 Timeout", "state:3"} << lost;
        QTest::newRow("failed with a message") << connecting << "failed"
                                               << QStringList{"line:530 Login incorrect", "state:4"} << failed;
        // With an empty message markFailed writes no line but still changes the state. Calling it
        // again when already Failed emits nothing at all.
        QTest::newRow("failed without a message") << connecting << "failed quietly" << QStringList{"state:4"}
                                                  << failed;
        QTest::newRow("failed again") << failed << "failed quietly" << QStringList() << failed;
    }
    void stateOperations()
    {
        QFETCH(int, start);
        QFETCH(QString, op);
        QFETCH(QStringList, events);
        QFETCH(int, end);
        ConnectionLog log(QStringLiteral("FTP"), QStringLiteral("u@h:21"));
        // The start state is set before the Recorder connects, so that change is not part of the
        // recorded events.
        log.setState(ConnectionLog::State(start));
        Recorder rec(log);
        if (op == QLatin1String("set connected"))
            log.setState(ConnectionLog::Connected);
        else if (op == QLatin1String("attempt"))
            log.markAttempt();
        else if (op == QLatin1String("close"))
            log.markClosedByUser();
        else if (op == QLatin1String("lost"))
            log.markLost(QStringLiteral("421 Timeout"));
        else if (op == QLatin1String("failed"))
            log.markFailed(QStringLiteral("530 Login incorrect"));
        else
            log.markFailed(QString());
        QCOMPARE(rec.events, events);
        QCOMPARE(int(log.state()), end);
        // When a line was written, its kind follows the operation: Step for an attempt, Info for a
        // user close, and Error for lost and failed.
        if (!events.isEmpty() && events.first().startsWith(QLatin1String("line:"))) {
            const ConnectionLog::Kind kind = log.lines().last().kind;
            const ConnectionLog::Kind want = op == QLatin1String("attempt") ? ConnectionLog::Step
                                             : op == QLatin1String("close") ? ConnectionLog::Info
                                                                            : ConnectionLog::Error;
            QCOMPARE(kind, want);
        }
    }

    void postFromOtherThreads()
    {
        ConnectionLog log(QStringLiteral("SSH/SFTP"), QStringLiteral("u@h:22"));
        // The log is captured by reference; the worker is joined and deleted before the log leaves
        // scope.
        QThread* worker = QThread::create([&log] {
            for (int i = 0; i < 100; ++i)
                ConnectionLog::post(&log, ConnectionLog::Reply, QString::number(i));
            // A null target must be accepted and the line discarded.
            ConnectionLog::post(nullptr, ConnectionLog::Reply, QStringLiteral("nowhere"));
        });
        worker->start();
        QVERIFY(worker->wait(30000));
        delete worker;
        // post queues the add to the log's thread. This thread has not processed events yet, so
        // nothing has arrived even though the worker has finished.
        QVERIFY(log.lines().isEmpty()); // queued, not yet run
        QVERIFY(TestWait::until([&log] { return log.lines().size() == 100; }, 30000));
        // All 100 arrive in posting order, "0" first and "99" last, keeping the Reply kind.
        QCOMPARE(log.lines().first().text, QStringLiteral("0"));
        QCOMPARE(log.lines().last().text, QStringLiteral("99"));
        QCOMPARE(log.lines().last().kind, ConnectionLog::Reply);
    }

    // Runs under AddressSanitizer: the queued calls of a log deleted before
    // they run must do nothing and touch nothing.
    void postToADeletedLog()
    {
        // The log is held in a unique_ptr so it can be deleted while its posted calls are still
        // queued.
        auto log = std::make_unique<ConnectionLog>(QStringLiteral("FTP"), QStringLiteral("u@h:21"));
        ConnectionLog* raw = log.get();
        QThread* worker = QThread::create([raw] {
            for (int i = 0; i < 50; ++i)
                ConnectionLog::post(raw, ConnectionLog::Info, QStringLiteral("late"));
        });
        worker->start();
        QVERIFY(worker->wait(30000));
        delete worker;
        ConnectionLog::post(raw, ConnectionLog::Info, QStringLiteral("late too"));
        // 51 calls are pending at this point: 50 from the worker and 1 from this thread. Each must
        // find the log gone.
        log.reset();

        // A live log posted after the dead one proves the queue has run.
        ConnectionLog witness(QStringLiteral("FTP"), QStringLiteral("u@h:21"));
        ConnectionLog::post(&witness, ConnectionLog::Info, QStringLiteral("here"));
        // Waiting here gives the queue time to run before the test ends; without it, the dead
        // log's calls might never execute and the sanitizer would have nothing to check.
        QVERIFY(TestWait::until([&witness] { return witness.lines().size() == 1; }, 30000));
    }
};

TZN_TEST_CORE_MAIN(TestConnectionLog)
#include "tst_connectionlog.moc"
