// The FTP backend against a scripted peer (tests/remote/data/ftppeer.py)
// for what a real server will not do: odd greetings, silence, replies that
// name other addresses or no port, hostile listings and endless replies.
#include "remote/ftpbackend.h"

#include "temptree.h"
#include "testenv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

// Drives FtpBackend against a Python peer process that plays a JSON script of steps and prints
// what it saw. Peer starts the script, learns the port from the peer's first printed line, and
// later gathers the rest of its output. Each test builds a fresh Run, connects, and waits through
// TestWait::until for at most kWait milliseconds. It then checks the emitted error, the log state
// and log lines, and the peer's markers: GOT lines for each received command, and MISMATCH,
// DATA-FROM, FLOOD-REFUSED or DATA-REFUSED.
constexpr int kWait = 60000;

// Runs the peer with `steps` and collects what it printed.
class Peer {
public:
    // Passes the whole script as one compact JSON argument, then reads until a full first line
    // arrives. It returns false if the process does not start, if that line is not "PORT n", or if
    // n parses to 0.
    bool start(const QJsonArray& steps)
    {
        m_process.start("/usr/bin/python3", {TestEnv::dataDir() + "/ftppeer.py",
                                             QString::fromUtf8(QJsonDocument(steps).toJson(QJsonDocument::Compact))});
        if (!m_process.waitForStarted(30000))
            return false;
        QByteArray out;
        // One read may hold only part of a line, so reading goes on until a newline shows up or 30
        // s pass with no output.
        while (!out.contains('\n') && m_process.waitForReadyRead(30000))
            out += m_process.readAllStandardOutput();
        // Output that came in the same read after the port line is kept here, so finish() does not
        // lose the peer's first reports.
        m_pending = out.mid(out.indexOf('\n') + 1);
        const QByteArray line = out.left(out.indexOf('\n'));
        // toUInt gives 0 for a malformed number, so a bad line makes start() fail in the same way
        // as a missing one.
        m_port = line.startsWith("PORT ") ? quint16(line.mid(5).toUInt()) : 0;
        return m_port != 0;
    }
    quint16 port() const { return m_port; }
    // Everything the peer printed after its port, once it has ended.
    QStringList finish()
    {
        // The backend runs on this thread: keep its events going meanwhile.
        TestWait::until([this] { return m_process.state() == QProcess::NotRunning; }, kWait);
        // Empty pieces are skipped, so a trailing newline adds no blank entry.
        const QByteArray all = m_pending + m_process.readAllStandardOutput();
        return QString::fromUtf8(all).split('\n', Qt::SkipEmptyParts);
    }
    // When a test returns early on a failed check, the peer may still be waiting; it is killed so
    // no process outlives the test.
    ~Peer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

private:
    QProcess m_process;
    QByteArray m_pending;
    quint16 m_port = 0;
};

// Builds the two-element step ["send", text] for the peer's script.
QJsonArray send(const QString& text)
{
    return {"send", text};
}

// Builds an ["expect", prefix] step; a received command that does not match it shows up as
// MISMATCH in the peer's output.
QJsonArray expect(const QString& prefix)
{
    return {"expect", prefix};
}

// The rest of a login after the greeting, answered as a plain server does.
QJsonArray login()
{
    // The commands come in the order the backend sends them after the greeting: USER, PASS, TYPE
    // I, then OPTS UTF8 ON. Each gets a success reply.
    return {expect("USER"), send("331 Password please\r\n"), expect("PASS"), send("230 In\r\n"), expect("TYPE I"),
            send("200 Binary\r\n"), expect("OPTS UTF8 ON"), send("200 Fine\r\n")};
}

// Appends b's elements one by one, so scripts join flat: a one-step greeting plus login() gives
// nine steps, not two nested arrays.
QJsonArray operator+(QJsonArray a, const QJsonArray& b)
{
    for (const QJsonValue& v : b)
        a.append(v);
    return a;
}

// Keeps the log's order. Tests call last() or first() on the result, which assumes at least one
// matching line.
QStringList linesOf(const ConnectionLog& log, ConnectionLog::Kind kind)
{
    QStringList out;
    for (const ConnectionLog::Line& l : log.lines())
        if (l.kind == kind)
            out << l.text;
    return out;
}

// The text after "GOT " is wrapped in brackets before parsing, because QJsonDocument only parses
// an array or object at the top. For example, GOT "USER tzn" yields USER tzn. Other lines are
// ignored.
QStringList got(const QStringList& printed)
{
    QStringList out;
    for (const QString& line : printed)
        if (line.startsWith("GOT "))
            out << QJsonDocument::fromJson(("[" + line.mid(4) + "]").toUtf8()).array().first().toString();
    return out;
}

} // namespace

class TestFtpPeer : public QObject {
    Q_OBJECT
private:
    // Members are built in declaration order: the log exists before the backend gets a pointer to
    // it, and the backend is destroyed before the log. The spies are attached before any connect,
    // so no emission is missed.
    struct Run {
        ConnectionLog log{"FTP", "tzn@127.0.0.1"};
        FtpBackend backend;
        QSignalSpy connected{&backend, &RemoteBackend::connected};
        QSignalSpy errors{&backend, &VfsBackend::errorOccurred};
        Run() { backend.setLog(&log); }
    };

private Q_SLOTS:
    // A row holds a script, the expected error text, and the commands the peer must have received,
    // in order.
    void greetings_data()
    {
        QTest::addColumn<QJsonArray>("steps");
        QTest::addColumn<QString>("error"); // empty: logged in
        QTest::addColumn<QStringList>("commands");

        // The last entry is the lowercase command that the success branch sends through sendCmd;
        // the peer records it as typed.
        const QStringList full{"USER tzn", "PASS secreto", "TYPE I", "OPTS UTF8 ON", "pass otra"};
        // Answers that extra command with 202, then waits for the backend to close.
        const QJsonArray tail{expect("pass"), send("202 Fine\r\n"), QJsonArray{"wait_close"}};
        QTest::newRow("bare 220") << QJsonArray{send("220\r\n")} + login() + tail << QString() << full;
        QTest::newRow("multi-line greeting handled once")
            << QJsonArray{send("220-Bienvenido\r\nnormas de uso\r\n220-más\r\n220 Listo\r\n")} + login() + tail
            << QString() << full;
        // The greeting arrives in three writes after a 120 reply. The backend must wait past the
        // 120 and join "22", "0 Ya\r" and "\n" into one 220 line.
        QTest::newRow("greeting in pieces after 120")
            << QJsonArray{send("120 Un momento\r\n22"), send("0 Ya\r"), send("\n")} + login() + tail << QString()
            << full;
        // With 230 to USER, no PASS is sent. A 502 to OPTS still counts as logged in, so refusing
        // UTF-8 is not fatal.
        QTest::newRow("230 to USER needs no password")
            << QJsonArray{send("220 Hola\r\n"), expect("USER"), send("230 Dentro\r\n"), expect("TYPE I"),
                          send("200 Binary\r\n"), expect("OPTS"), send("502 No\r\n")} + tail
            << QString() << QStringList{"USER tzn", "TYPE I", "OPTS UTF8 ON", "pass otra"};
        QTest::newRow("332 to USER still sends the password")
            << QJsonArray{send("220 Hola\r\n"), expect("USER"), send("332 Cuenta\r\n"), expect("PASS"),
                          send("230 Dentro\r\n"), expect("TYPE I"), send("200 Binary\r\n"), expect("OPTS"),
                          send("200 Fine\r\n")} + tail
            << QString() << full;
        // Error texts follow the form "label (code): reply line".
        QTest::newRow("332 to PASS is refused")
            << QJsonArray{send("220 Hola\r\n"), expect("USER"), send("331 Clave\r\n"), expect("PASS"),
                          send("332 Cuenta\r\n"), QJsonArray{"wait_close"}}
            << "Acceso denegado (332): 332 Cuenta" << QStringList{"USER tzn", "PASS secreto"};
        QTest::newRow("user refused") << QJsonArray{send("220 Hola\r\n"), expect("USER"), send("530 No\r\n"),
                                                    QJsonArray{"wait_close"}}
                                      << "Error de usuario (530): 530 No" << QStringList{"USER tzn"};
        QTest::newRow("binary mode refused")
            << QJsonArray{send("220 Hola\r\n"), expect("USER"), send("331 Clave\r\n"), expect("PASS"),
                          send("230 Dentro\r\n"), expect("TYPE"), send("504 No\r\n"), QJsonArray{"wait_close"}}
            << "El servidor no acepta el modo binario (TYPE I): 504 No"
            << QStringList{"USER tzn", "PASS secreto", "TYPE I"};
        // The expected command list is empty: after a 421 greeting the backend sends nothing.
        QTest::newRow("unexpected greeting") << QJsonArray{send("421 Lleno\r\n"), QJsonArray{"wait_close"}}
                                             << "Bienvenida inesperada: 421 Lleno" << QStringList();
    }
    void greetings()
    {
        QFETCH(QJsonArray, steps);
        QFETCH(QString, error);
        QFETCH(QStringList, commands);
        Peer peer;
        QVERIFY(peer.start(steps));
        Run run;
        run.backend.connectToHost("127.0.0.1", peer.port(), "tzn", "secreto");
        if (error.isEmpty()) {
            QVERIFY(TestWait::until([&] { return run.backend.isReady(); }, kWait));
            QCOMPARE(run.connected.size(), 1);
            QCOMPARE(run.log.state(), ConnectionLog::Connected);
            // The password is hidden whatever the letter case of the command.
            run.backend.sendCmd("pass otra");
            // Waiting for the 202 makes sure the command's Sent line is already logged before it
            // is compared.
            QVERIFY(TestWait::until([&] { return linesOf(run.log, ConnectionLog::Reply).last().startsWith("< 202"); }, kWait));
            // Although "pass otra" was sent in lowercase, the log shows the command in uppercase
            // and its argument masked.
            QCOMPARE(linesOf(run.log, ConnectionLog::Sent).last(), QStringLiteral("> PASS ****"));
            run.backend.disconnectFromHost();
        } else {
            QVERIFY(TestWait::until([&] { return !run.errors.isEmpty(); }, kWait));
            QCOMPARE(run.errors.first().first().toString(), error);
            QCOMPARE(run.connected.size(), 0);
            QCOMPARE(run.log.state(), ConnectionLog::Failed);
        }
        const QStringList printed = peer.finish();
        // Any MISMATCH means the peer got a command it did not expect; its whole output is shown
        // on failure.
        QVERIFY2(!printed.join('\n').contains("MISMATCH"), qPrintable(printed.join('\n')));
        QCOMPARE(got(printed), commands);
        // Neither the login password nor the one sent through sendCmd may appear anywhere in the
        // log text.
        QVERIFY(!run.log.toLogText().contains("secreto"));
        QVERIFY(!run.log.toLogText().contains("otra"));
    }

    // The peer accepts the connection but never greets. The test expects the timeout message both
    // as the emitted error and as the last Error line in the log.
    void silenceTimesOut()
    {
        Peer peer;
        QJsonArray steps;
        steps.append(QJsonArray{"wait_close"}); // says nothing at all
        QVERIFY(peer.start(steps));
        Run run;
        run.backend.setTimeouts(15000, 300, 60000);
        run.backend.connectToHost("127.0.0.1", peer.port(), "tzn", "secreto");
        QVERIFY(TestWait::until([&] { return !run.errors.isEmpty(); }, kWait));
        QCOMPARE(run.errors.first().first().toString(), QStringLiteral("Tiempo de espera agotado"));
        QCOMPARE(run.log.state(), ConnectionLog::Failed);
        QCOMPARE(linesOf(run.log, ConnectionLog::Error).last(), QStringLiteral("Tiempo de espera agotado"));
        // Lets the peer's wait_close step end before the Peer is destroyed.
        peer.finish();
    }

    // The data connection goes to the control connection's peer whatever a
    // reply names; hostile names never become entries; the final reply and
    // the end of the data may come in either order.
    void dataGoesToTheControlPeer_data()
    {
        QTest::addColumn<bool>("replyFirst");
        QTest::newRow("data closed, then 226") << false;
        QTest::newRow("226, then data closed") << true;
    }
    void dataGoesToTheControlPeer()
    {
        QFETCH(bool, replyFirst);
        // Six lines: "." and "..", three hostile names (a path climbing upward, a name with a
        // slash, a name with a NUL), and bueno.txt. Only bueno.txt may become an entry. The
        // warning counts 3, so the two dot entries are dropped without being counted.
        const QString listing = QStringLiteral(
            "drwxr-xr-x 2 u g 4096 Jan 1 2020 .\r\n"
            "drwxr-xr-x 2 u g 4096 Jan 1 2020 ..\r\n"
            "-rw-r--r-- 1 u g 5 Jan 1 2020 ../../etc/passwd\r\n"
            "-rw-r--r-- 1 u g 5 Jan 1 2020 a/b\r\n"
            "-rw-r--r-- 1 u g 5 Jan 1 2020 nul\u0000here\r\n"
            "-rw-r--r-- 1 u g 5 Jan 1 2020 bueno.txt\r\n");
        // replyFirst picks whether the 226 reply comes before or after the data connection closes.
        QJsonArray end = replyFirst ? QJsonArray{send("226 Hecho\r\n"), QJsonArray{"close_data"}}
                                    : QJsonArray{QJsonArray{"close_data"}, send("226 Hecho\r\n")};
        Peer peer;
        // The 229 reply carries no port, so the backend must fall back to PASV. The PASV reply
        // names 10,0,0,5, yet the peer must see the data connection come from 127.0.0.1.
        QVERIFY(peer.start(QJsonArray{send("220 Hola\r\n")} + login()
                           + QJsonArray{expect("EPSV"), send("229 Entering Extended Passive Mode\r\n"),
                                        expect("PASV"), QJsonArray{"pasv", "10,0,0,5"}, QJsonArray{"accept"},
                                        expect("LIST /pub"), send("150 Ahí va\r\n"), QJsonArray{"data", listing}}
                           + end + QJsonArray{QJsonArray{"wait_close"}}));
        Run run;
        run.backend.connectToHost("127.0.0.1", peer.port(), "tzn", "secreto");
        bool done = false, ok = false;
        QList<VfsEntry> entries;
        // The callback writes through references into locals that outlive the wait, and done marks
        // that it ran.
        run.backend.list("/pub", [&](bool k, const QString&, const QList<VfsEntry>& e) {
            done = true;
            ok = k;
            entries = e;
        });
        QVERIFY(TestWait::until([&] { return done; }, kWait));
        QVERIFY(ok);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().path, QStringLiteral("/pub/bueno.txt"));
        // The hostile names are said, not silently dropped.
        const QStringList warnings = linesOf(run.log, ConnectionLog::Warning);
        // Exactly two warnings: one for the EPSV fallback and one for the omitted names.
        QCOMPARE(warnings.size(), 2);
        QCOMPARE(warnings.first(), QStringLiteral("No se entendió la respuesta a EPSV: se usa PASV"));
        QVERIFY2(warnings.last().startsWith(QStringLiteral("Se omitieron 3 entrada(s) con nombres no válidos")),
                 qPrintable(warnings.last()));
        // The data connection is logged with the control peer's address, not with the one the PASV
        // reply named.
        QVERIFY(linesOf(run.log, ConnectionLog::Info).last().startsWith("Conexión de datos con 127.0.0.1:"));
        run.backend.disconnectFromHost();
        const QStringList printed = peer.finish();
        // DATA-FROM is the peer's report of where the data connection came from.
        QVERIFY2(printed.contains("DATA-FROM 127.0.0.1"), qPrintable(printed.join('\n')));
        QVERIFY2(!printed.join('\n').contains("MISMATCH"), qPrintable(printed.join('\n')));
    }

    void endlessRepliesEndTheConnection_data()
    {
        QTest::addColumn<QJsonArray>("steps");
        QTest::newRow("endless 220-") << QJsonArray{send("220-Hola\r\n"),
                                                    QJsonArray{"flood", "220-y un poco más de texto\r\n", 1000000}};
        QTest::newRow("a line that never ends") << QJsonArray{QJsonArray{"flood", "x", 10000000}};
    }
    void endlessRepliesEndTheConnection()
    {
        QFETCH(QJsonArray, steps);
        Peer peer;
        QVERIFY(peer.start(steps));
        Run run;
        run.backend.connectToHost("127.0.0.1", peer.port(), "tzn", "secreto");
        QVERIFY(TestWait::until([&] { return !run.errors.isEmpty(); }, kWait));
        // Both rows end with the same message, whether the excess is many lines or one endless
        // line.
        QCOMPARE(run.errors.first().first().toString(),
                 QStringLiteral("El servidor envió una respuesta demasiado larga"));
        QCOMPARE(run.log.state(), ConnectionLog::Failed);
        // FLOOD-REFUSED in the peer's output shows the flood did not get through in full.
        QVERIFY(peer.finish().contains("FLOOD-REFUSED"));
    }

    // A listing past its bound fails its job; the connection goes on.
    void oversizedListingFailsOnlyItsJob()
    {
        // Each line is 92 characters: 30 of fields, 60 of name, and CRLF.
        const QString line = QStringLiteral("-rw-r--r-- 1 u g 5 Jan 1 2020 %1\r\n").arg(QString(60, 'n'));
        // Four times the bound: the peer is still sending when the backend
        // gives up, so its final reply comes only after that.
        const int count = int(4 * FtpBackend::kMaxListing / line.size());
        Peer peer;
        // This time EPSV is answered in full, so PASV is never asked for. After the data, 426
        // closes the LIST, and MKD must still work on the same control connection.
        QVERIFY(peer.start(QJsonArray{send("220 Hola\r\n")} + login()
                           + QJsonArray{expect("EPSV"), QJsonArray{"epsv"}, QJsonArray{"accept"}, expect("LIST /"),
                                        send("150 Ahí va\r\n"), QJsonArray{"data_repeat", line, count},
                                        send("426 Cortado\r\n"), expect("MKD /after"), send("257 Hecha\r\n"),
                                        QJsonArray{"wait_close"}}));
        Run run;
        run.backend.connectToHost("127.0.0.1", peer.port(), "tzn", "secreto");
        // listOk starts true, so a callback that never fires cannot pass as the expected failure;
        // listed is checked as well.
        bool listed = false, made = false, listOk = true, madeOk = false;
        QString message;
        run.backend.list("/", [&](bool ok, const QString& m, const QList<VfsEntry>&) {
            listed = true;
            listOk = ok;
            message = m;
        });
        // Queued right after the list. Its success, with the log still Connected, shows the
        // oversized listing failed only its own job.
        run.backend.mkdir("/after", [&](bool ok, const QString&) {
            made = true;
            madeOk = ok;
        });
        QVERIFY(TestWait::until([&] { return made; }, kWait));
        QVERIFY(listed && !listOk);
        QCOMPARE(message, QStringLiteral("El listado de / es demasiado grande"));
        QVERIFY(madeOk);
        QCOMPARE(run.log.state(), ConnectionLog::Connected);
        run.backend.disconnectFromHost();
        const QStringList printed = peer.finish();
        // DATA-REFUSED shows the peer could not write its whole listing.
        QVERIFY2(printed.contains("DATA-REFUSED"), qPrintable(printed.join('\n')));
    }
};

TZN_TEST_CORE_MAIN(TestFtpPeer)
#include "tst_ftppeer.moc"
