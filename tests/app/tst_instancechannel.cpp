/*
 * Tests the single-instance channel: the Base64 JSON text form of OpenRequest and how leniently it
 * decodes, the socket name and activation-token rules, the one-line protocol that InstanceServer
 * answers with "ok\n" or "no\n", its size and time limits, and the client calls alive,
 * forwardOpenRequest and forwardTrashRequest against real, bare and foreign servers. The servers
 * run on worker threads (ServerThread, RawServer) because the client calls and exchange() block
 * the test thread. Their results are stored under a mutex and read back as copies. The last test
 * starts the real program twice and checks that the second start hands its argument over and exits
 * with 0.
 */
#include "app/instancechannel.h"

#include "programrun.h"
#include "temptree.h"
#include "testenv.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// One openRequested emission as ServerThread records it: the decoded request and the token that
// came with it, which is empty when none was sent or the one sent was invalid.
struct OpenCall {
    OpenRequest request;
    QByteArray token;
};

// An InstanceServer on a worker thread of its own, so that the blocking
// client calls of the test thread get their answers. Signals are recorded
// on the worker thread.
class ServerThread {
public:
    // Blocks until the server exists and listen() has returned, so listening() is already
    // meaningful once the constructor is done. Both connections use m_server as their context, so
    // the recording lambdas run on the worker thread.
    explicit ServerThread(const QString& name)
        : m_name(name)
    {
        // The thread must be running before the blocking queued call; otherwise
        // BlockingQueuedConnection would wait for an event loop that never starts.
        m_thread.start();
        QMetaObject::invokeMethod(
            m_context, [this] {
                m_server = new InstanceServer;
                QObject::connect(m_server, &InstanceServer::trashRequested, m_server, [this](const QByteArray& token) {
                    QMutexLocker lock(&m_mutex);
                    m_trash << token;
                });
                QObject::connect(m_server, &InstanceServer::openRequested, m_server,
                                 [this](const OpenRequest& request, const QByteArray& token) {
                                     QMutexLocker lock(&m_mutex);
                                     m_open << OpenCall{request, token};
                                 });
                m_listening = m_server->listen(m_name);
            },
            Qt::BlockingQueuedConnection);
    }
    // The server is deleted on the thread it lives on. The thread is stopped only after that, and
    // m_context is freed last, once nothing can still run in it.
    ~ServerThread()
    {
        QMetaObject::invokeMethod(m_context, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
        delete m_context;
    }

    // m_listening is written on the worker thread, but the blocking call in the constructor
    // finishes first, so this read sees the final value.
    bool listening() const { return m_listening; }
    // Returns a copy taken under the mutex, so the test thread never reads the list while the
    // worker appends to it.
    QList<QByteArray> trash() const
    {
        QMutexLocker lock(&m_mutex);
        return m_trash;
    }
    QList<OpenCall> open() const
    {
        QMutexLocker lock(&m_mutex);
        return m_open;
    }

private:
    QString m_name;
    QThread m_thread;
    // Built in the member initialiser. It relies on m_thread being declared above it, because
    // members are initialised in declaration order. Being moved to m_thread is what makes
    // invokeMethod run the lambdas there.
    QObject* m_context = [this] {
        auto* o = new QObject;
        o->moveToThread(&m_thread);
        return o;
    }();
    InstanceServer* m_server = nullptr;
    bool m_listening = false;
    mutable QMutex m_mutex;
    QList<QByteArray> m_trash;
    QList<OpenCall> m_open;
};

// A bare server that records the one line it gets and answers `reply`
// (or nothing when `reply` is empty), on a worker thread.
class RawServer {
public:
    // removeServer clears any leftover socket file of the same name before listening. Bytes pile
    // up in m_line across readyRead calls, and the reply goes out once a line break has arrived.
    // With an empty reply the client gets nothing and has to run into its own timeout.
    RawServer(const QString& name, const QByteArray& reply)
    {
        m_thread.start();
        QMetaObject::invokeMethod(
            m_context, [this, name, reply] {
                m_server = new QLocalServer;
                QLocalServer::removeServer(name);
                QObject::connect(m_server, &QLocalServer::newConnection, m_server, [this, reply] {
                    // The accepted socket is a child of the server, so deleting the server in the
                    // destructor frees it as well.
                    QLocalSocket* s = m_server->nextPendingConnection();
                    QObject::connect(s, &QLocalSocket::readyRead, s, [this, s, reply] {
                        QMutexLocker lock(&m_mutex);
                        m_line += s->readAll();
                        if (m_line.contains('\n') && !reply.isEmpty()) {
                            s->write(reply);
                            s->flush();
                        }
                    });
                });
                m_server->listen(name);
            },
            Qt::BlockingQueuedConnection);
    }
    ~RawServer()
    {
        QMetaObject::invokeMethod(m_context, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
        delete m_context;
    }
    QByteArray line() const
    {
        QMutexLocker lock(&m_mutex);
        return m_line;
    }

private:
    QThread m_thread;
    QObject* m_context = [this] {
        auto* o = new QObject;
        o->moveToThread(&m_thread);
        return o;
    }();
    QLocalServer* m_server = nullptr;
    mutable QMutex m_mutex;
    QByteArray m_line;
};

// What exchange() saw: every byte read, and whether the server had closed the connection by the
// end.
struct Exchange {
    QByteArray reply;
    bool closed = false;
};

// Sends raw bytes and collects whatever comes back until the server closes
// the connection or `waitMs` pass. Blocks the calling thread.
Exchange exchange(const QString& name, const QByteArray& bytes, int waitMs = 4000)
{
    Exchange result;
    QLocalSocket s;
    s.connectToServer(name);
    // If the connection fails, the result is an empty reply with closed left false.
    if (!s.waitForConnected(2000))
        return result;
    s.write(bytes);
    // Keeps writing until the buffer is empty or a 2-second wait fails, so the whole request has
    // gone out before the read loop starts.
    while (s.bytesToWrite() > 0 && s.waitForBytesWritten(2000)) {
    }
    QElapsedTimer clock;
    clock.start();
    // Stops when the server closes or the deadline passes. Each wait gets only the time that is
    // left: after 1500 of 4000 ms, the next wait is at most 2500 ms.
    while (s.state() == QLocalSocket::ConnectedState && clock.elapsed() < waitMs) {
        s.waitForReadyRead(int(waitMs - clock.elapsed()));
        result.reply += s.readAll();
    }
    // Picks up any bytes that arrived together with the disconnect.
    result.reply += s.readAll();
    result.closed = s.state() == QLocalSocket::UnconnectedState;
    return result;
}

// The static counter gives every server in the run its own name (tzn-channel-test-1, -2, …), so a
// server left over from one test cannot answer another test.
QString uniqueName()
{
    static int counter = 0;
    return QStringLiteral("tzn-channel-test-%1").arg(++counter);
}

// Two folders, one of them with a space, and one file to select. Several tests send this request
// and compare the decoded result with it.
OpenRequest folderRequest()
{
    OpenRequest r;
    r.carpetas = {QStringLiteral("/tmp/uno"), QStringLiteral("/tmp/dos dos")};
    r.seleccionar = {QStringLiteral("/tmp/uno/a.txt")};
    return r;
}

// A run of `command` as the unprivileged user "nobody", for the checks that
// need a peer of another user. Empty when that cannot be done here.
QStringList asNobody()
{
    // Changing to another user needs root. The list is a command prefix that sets the real and
    // effective user and group ids to 65534 and drops supplementary groups; callers append the
    // program and its arguments.
    if (!TestEnv::isRoot())
        return {};
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        return {};
    return {setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")};
}

} // namespace

class TestInstanceChannel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Cleared so that a token inherited from the session does not go out on the wire in rows that
    // expect none.
    void initTestCase() { qunsetenv("XDG_ACTIVATION_TOKEN"); }

    // Expected form: keys in alphabetical order, no white space, non-ASCII text such as ñ kept
    // literally, and the whole object Base64-encoded. The regular expression only checks the
    // Base64 alphabet and trailing padding.
    void textFormIsSortedCompactJsonInBase64()
    {
        OpenRequest r = folderRequest();
        r.buscar = true;
        r.buscarEn = QStringLiteral("/tmp/ñ");
        r.urls = {QStringLiteral("sftp://host/x")};
        const QByteArray encoded = r.encode();
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9+/]+=*$")).match(QString::fromLatin1(encoded)).hasMatch());
        QCOMPARE(QByteArray::fromBase64(encoded),
                 QByteArray("{\"buscar\":true,\"buscarEn\":\"/tmp/ñ\",\"carpetas\":[\"/tmp/uno\",\"/tmp/dos dos\"],"
                            "\"seleccionar\":[\"/tmp/uno/a.txt\"],\"urls\":[\"sftp://host/x\"]}"));
        const OpenRequest back = OpenRequest::decode(encoded);
        QCOMPARE(back.carpetas, r.carpetas);
        QCOMPARE(back.seleccionar, r.seleccionar);
        QCOMPARE(back.buscar, true);
        QCOMPARE(back.buscarEn, r.buscarEn);
        QCOMPARE(back.urls, r.urls);

        // A default request still writes every key, with false or empty values.
        const QByteArray empty = QByteArray::fromBase64(OpenRequest().encode());
        QCOMPARE(empty, QByteArray("{\"buscar\":false,\"buscarEn\":\"\",\"carpetas\":[],\"seleccionar\":[],\"urls\":[]}"));
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("text"); // Base64-encoded by the test unless it starts with "raw:"
        QTest::addColumn<QStringList>("carpetas");
        QTest::addColumn<bool>("buscar");
        QTest::addColumn<QString>("buscarEn");
        QTest::addColumn<bool>("empty");

        // Each element of the wrong type is skipped on its own; a nested array is dropped, not
        // flattened into the list.
        QTest::newRow("non-strings among the folders skipped")
            << QByteArray("{\"carpetas\":[\"/a\",7,null,[\"/x\"],\"/b\"]}") << QStringList{"/a", "/b"} << false << "" << false;
        QTest::newRow("keys in any order, others ignored")
            << QByteArray("{\"otra\":1,\"buscarEn\":\"/s\",\"buscar\":true}") << QStringList{} << true << "/s" << false;
        // A field of the wrong type falls back to its default instead of being converted, so the
        // string "true" leaves buscar false.
        QTest::newRow("wrong types give defaults")
            << QByteArray("{\"carpetas\":\"/a\",\"buscar\":\"true\",\"buscarEn\":5}") << QStringList{} << false << "" << true;
        // A search folder alone does not make the request non-empty.
        QTest::newRow("only the search folder is empty")
            << QByteArray("{\"buscarEn\":\"/s\"}") << QStringList{} << false << "/s" << true;
        QTest::newRow("array at the top") << QByteArray("[\"/a\"]") << QStringList{} << false << "" << true;
        QTest::newRow("not JSON") << QByteArray("carpetas") << QStringList{} << false << "" << true;
        QTest::newRow("not Base64") << QByteArray("raw:!!!!") << QStringList{} << false << "" << true;
        // Three bytes from outside the Base64 alphabet go in at offset 4. The object still
        // decodes, so such characters are skipped rather than making the whole text fail.
        QTest::newRow("characters outside the alphabet skipped")
            << QByteArray("raw:" + QByteArray("{\"carpetas\":[\"/a\"]}").toBase64().insert(4, "\x01!*"))
            << QStringList{"/a"} << false << "" << false;
    }

    void decode()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, carpetas);
        QFETCH(bool, buscar);
        QFETCH(QString, buscarEn);
        QFETCH(bool, empty);
        // Rows starting with "raw:" give the wire bytes as they are; every other row is plain
        // JSON, encoded here.
        const QByteArray wire = text.startsWith("raw:") ? text.mid(4) : text.toBase64();
        const OpenRequest r = OpenRequest::decode(wire);
        QCOMPARE(r.carpetas, carpetas);
        QCOMPARE(r.buscar, buscar);
        QCOMPARE(r.buscarEn, buscarEn);
        QCOMPARE(r.isEmpty(), empty);
    }

    void defaultName_data()
    {
        QTest::addColumn<QByteArray>("username"); // "-" for unset
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("expected");

        // Used by the last row, where the name falls back to the numeric user id.
        const QString uid = QString::number(::getuid());
        // The two-byte í becomes a single underscore, as does the space, so the replacement works
        // per character and not per byte.
        QTest::newRow("space and accented letter replaced") << QByteArray("Ana María") << QByteArray("x") << "ombrelune-tzn-Ana_Mar_a";
        QTest::newRow("letters, digits and _.- kept") << QByteArray("a.B_9-z") << QByteArray("-") << "ombrelune-tzn-a.B_9-z";
        QTest::newRow("USER when USERNAME is unset") << QByteArray("-") << QByteArray("ana/b") << "ombrelune-tzn-ana_b";
        // An empty USERNAME is treated the same as an unset one.
        QTest::newRow("USER when USERNAME is empty") << QByteArray("") << QByteArray("ana") << "ombrelune-tzn-ana";
        QTest::newRow("numeric id when neither is set") << QByteArray("-") << QByteArray("-") << "ombrelune-tzn-" + uid;
    }

    void defaultName()
    {
        QFETCH(QByteArray, username);
        QFETCH(QByteArray, user);
        QFETCH(QString, expected);
        // Both variables and whether they existed are saved and restored before QCOMPARE. A
        // failing compare returns from the function and would otherwise leave the environment
        // changed for later tests.
        const QByteArray savedUsername = qgetenv("USERNAME");
        const QByteArray savedUser = qgetenv("USER");
        const bool hadUsername = qEnvironmentVariableIsSet("USERNAME");
        const bool hadUser = qEnvironmentVariableIsSet("USER");
        auto set = [](const char* var, const QByteArray& value) {
            if (value == "-")
                qunsetenv(var);
            else
                qputenv(var, value);
        };
        set("USERNAME", username);
        set("USER", user);
        const QString name = InstanceChannel::defaultName();
        hadUsername ? qputenv("USERNAME", savedUsername) : qunsetenv("USERNAME");
        hadUser ? qputenv("USER", savedUser) : qunsetenv("USER");
        QCOMPARE(name, expected);
    }

    void validToken_data()
    {
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<bool>("valid");

        // The allowed set is letters, digits and _ . : -, with a length of 1 to 256 bytes.
        QTest::newRow("letters digits and _.:-") << QByteArray("kwin-1.2:3_x") << true;
        QTest::newRow("one character") << QByteArray("a") << true;
        QTest::newRow("256 characters") << QByteArray(256, 'a') << true;
        QTest::newRow("257 characters") << QByteArray(257, 'a') << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("slash") << QByteArray("a/b") << false;
        QTest::newRow("space") << QByteArray("a b") << false;
        QTest::newRow("line break") << QByteArray("ab\n") << false;
        // Bytes above ASCII are rejected, even when they form a letter.
        QTest::newRow("non-ASCII") << QByteArray("a\xc3\xb1") << false;
    }

    void validToken()
    {
        QFETCH(QByteArray, token);
        QFETCH(bool, valid);
        QCOMPARE(InstanceChannel::validToken(token), valid);
    }

    void serverLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArrayList>("trash"); // tokens of trashRequested
        QTest::addColumn<QByteArrayList>("open");  // tokens of openRequested

        // request is a normal open request; searchOnly encodes a request that counts as empty;
        // list is valid Base64 of a JSON array rather than an object.
        const QByteArray request = folderRequest().encode();
        OpenRequest searchOnly;
        searchOnly.buscarEn = QStringLiteral("/tmp");
        const QByteArray list = QByteArray("[\"/a\"]").toBase64();

        // The last two columns list the token of each expected emission; {""} means one emission
        // that carries no token.
        QTest::newRow("trash") << QByteArray("papelera\n") << QByteArray("ok\n") << QByteArrayList{""} << QByteArrayList{};
        QTest::newRow("trash with token") << QByteArray("papelera tok-1.a:b\n") << QByteArray("ok\n") << QByteArrayList{"tok-1.a:b"}
                                          << QByteArrayList{};
        // An invalid token does not get the command refused; the command is served with an empty
        // token.
        QTest::newRow("trash with invalid token served without it")
            << QByteArray("papelera a/b\n") << QByteArray("ok\n") << QByteArrayList{""} << QByteArrayList{};
        QTest::newRow("trash, white space and CR trimmed")
            << QByteArray("  papelera\r\n") << QByteArray("ok\n") << QByteArrayList{""} << QByteArrayList{};
        // The trash command takes at most one extra word, so two extra words get "no".
        QTest::newRow("trash with two more parts") << QByteArray("papelera a b\n") << QByteArray("no\n") << QByteArrayList{}
                                                   << QByteArrayList{};
        QTest::newRow("trash in upper case") << QByteArray("PAPELERA\n") << QByteArray("no\n") << QByteArrayList{} << QByteArrayList{};
        QTest::newRow("open") << QByteArray("abrir " + request + "\n") << QByteArray("ok\n") << QByteArrayList{}
                              << QByteArrayList{""};
        QTest::newRow("open with token") << QByteArray("abrir " + request + " xdg_77\n") << QByteArray("ok\n")
                                         << QByteArrayList{} << QByteArrayList{"xdg_77"};
        QTest::newRow("open with a 257-character token served without it")
            << QByteArray("abrir " + request + " " + QByteArray(257, 't') + "\n") << QByteArray("ok\n") << QByteArrayList{}
            << QByteArrayList{""};
        QTest::newRow("open alone") << QByteArray("abrir\n") << QByteArray("no\n") << QByteArrayList{} << QByteArrayList{};
        QTest::newRow("open with four parts") << QByteArray("abrir " + request + " tok more\n") << QByteArray("no\n")
                                              << QByteArrayList{} << QByteArrayList{};
        // Parts are split on single spaces, so a doubled space produces an empty part and the line
        // is refused.
        QTest::newRow("open with two spaces") << QByteArray("abrir  " + request + "\n") << QByteArray("no\n")
                                              << QByteArrayList{} << QByteArrayList{};
        // An empty request, such as one with only a search folder, is answered with "no" and emits
        // nothing.
        QTest::newRow("open, search folder only") << QByteArray("abrir " + searchOnly.encode() + "\n") << QByteArray("no\n")
                                                  << QByteArrayList{} << QByteArrayList{};
        QTest::newRow("open, not an object") << QByteArray("abrir " + list + "\n") << QByteArray("no\n") << QByteArrayList{}
                                             << QByteArrayList{};
        QTest::newRow("open, bad Base64") << QByteArray("abrir !!!!\n") << QByteArray("no\n") << QByteArrayList{}
                                          << QByteArrayList{};
        QTest::newRow("empty line") << QByteArray("\n") << QByteArray("no\n") << QByteArrayList{} << QByteArrayList{};
        QTest::newRow("other word") << QByteArray("hola\n") << QByteArray("no\n") << QByteArrayList{} << QByteArrayList{};
        // Only the first line of a connection is served: the second "papelera" adds neither a
        // reply nor a signal.
        QTest::newRow("one line per connection")
            << QByteArray("papelera\npapelera\n") << QByteArray("ok\n") << QByteArrayList{""} << QByteArrayList{};
    }

    void serverLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArrayList, trash);
        QFETCH(QByteArrayList, open);

        const QString name = uniqueName();
        ServerThread server(name);
        QVERIFY(server.listening());
        // The server closes after its answer in every row, including the refusals.
        const Exchange got = exchange(name, line);
        QCOMPARE(got.reply, reply);
        QVERIFY(got.closed);
        QCOMPARE(server.trash(), trash);
        // openRequested comes from the event loop after the answer.
        QVERIFY(TestWait::until([&] { return server.open().size() >= open.size(); }));
        // The extra 50 ms lets any unexpected late emission arrive before the count is compared
        // exactly.
        QTest::qWait(50);
        const QList<OpenCall> calls = server.open();
        QCOMPARE(calls.size(), open.size());
        for (int i = 0; i < calls.size(); ++i) {
            QCOMPARE(calls.at(i).token, open.at(i));
            // Every open row sends folderRequest, so each emitted request must decode back to it.
            QCOMPARE(calls.at(i).request.carpetas, folderRequest().carpetas);
            QCOMPARE(calls.at(i).request.seleccionar, folderRequest().seleccionar);
        }
    }

    void lineLimits_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("total"); // bytes including the line break
        QTest::addColumn<QByteArray>("reply");

        const QByteArray open = "abrir " + folderRequest().encode();
        // The limits include the line break: 262144 bytes for an open line and 512 for any other
        // line. A longer line gets no reply and the connection is closed.
        QTest::newRow("open of exactly 262144 bytes served") << open << 262144 << QByteArray("ok\n");
        QTest::newRow("open of 262145 bytes dropped") << open << 262145 << QByteArray();
        QTest::newRow("other line of exactly 512 bytes served") << QByteArray("papelera") << 512 << QByteArray("ok\n");
        QTest::newRow("other line of 513 bytes dropped") << QByteArray("papelera") << 513 << QByteArray();
        QTest::newRow("garbage of 513 bytes dropped") << QByteArray("x") << 513 << QByteArray();
    }

    void lineLimits()
    {
        QFETCH(QByteArray, head);
        QFETCH(int, total);
        QFETCH(QByteArray, reply);
        // Trailing spaces are trimmed away by the server, so they make the
        // line as long as wanted without changing what it says.
        QByteArray line = head;
        // For example, head "papelera" (8 bytes) with total 513 gives 504 spaces plus the line
        // break.
        line.append(QByteArray(total - 1 - head.size(), ' ')).append('\n');
        QCOMPARE(line.size(), total);

        const QString name = uniqueName();
        ServerThread server(name);
        QVERIFY(server.listening());
        const Exchange got = exchange(name, line);
        QCOMPARE(got.reply, reply);
        QVERIFY(got.closed);
        // A dropped line must not emit either signal.
        if (reply.isEmpty()) {
            QTest::qWait(50);
            QVERIFY(server.trash().isEmpty());
            QVERIFY(server.open().isEmpty());
        }
    }

    void silentClientDroppedAfterTwoSeconds()
    {
        const QString name = uniqueName();
        ServerThread server(name);
        QVERIFY(server.listening());
        QElapsedTimer clock;
        clock.start();
        // The server is given 6000 ms but should drop the connection after about two seconds; the
        // 1800–5000 ms window leaves room for scheduling delays.
        const Exchange got = exchange(name, "papelera", 6000); // no line break: never a complete line
        QVERIFY(got.closed);
        QVERIFY(got.reply.isEmpty());
        QVERIFY2(clock.elapsed() >= 1800 && clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(server.trash().isEmpty());
    }

    void forwardCallsToServer()
    {
        const QString name = uniqueName();
        ServerThread server(name);
        QVERIFY(server.listening());
        // The probe emits nothing: the trash list compared below holds only the two forwarded
        // calls.
        QVERIFY(InstanceChannel::alive(name));

        // The client reads XDG_ACTIVATION_TOKEN on each call. "act-1" is sent along; "bad token"
        // contains a space, so it is left out but the call still succeeds, which gives the trash
        // list {"act-1", ""}.
        qputenv("XDG_ACTIVATION_TOKEN", "act-1");
        const bool open = InstanceChannel::forwardOpenRequest(folderRequest(), name, 1500);
        const bool trash = InstanceChannel::forwardTrashRequest(name, 1500);
        qputenv("XDG_ACTIVATION_TOKEN", "bad token");
        const bool trashBadToken = InstanceChannel::forwardTrashRequest(name, 1500);
        qunsetenv("XDG_ACTIVATION_TOKEN");
        QVERIFY(open);
        QVERIFY(trash);
        QVERIFY(trashBadToken);
        QCOMPARE(server.trash(), (QByteArrayList{"act-1", ""}));
        QVERIFY(TestWait::until([&] { return server.open().size() == 1; }));
        QCOMPARE(server.open().first().token, QByteArray("act-1"));
        QCOMPARE(server.open().first().request.carpetas, folderRequest().carpetas);

        OpenRequest searchOnly;
        searchOnly.buscarEn = QStringLiteral("/tmp");
        // An empty request is refused by the client itself and returns false.
        QVERIFY(!InstanceChannel::forwardOpenRequest(searchOnly, name, 1500));
    }

    void clientWireFormatAndReplies_data()
    {
        QTest::addColumn<QByteArray>("envToken");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("sentSuffix"); // after "abrir <Base64>"
        QTest::addColumn<bool>("accepted");

        // Only the word "ok" counts as acceptance after white space is trimmed; "okay" is a
        // refusal. With no answer, the 400 ms timeout gives false, and the check on elapsed time
        // shows the call does not wait much longer than its timeout.
        QTest::newRow("ok") << QByteArray() << QByteArray("ok\n") << QByteArray("\n") << true;
        QTest::newRow("ok with white space") << QByteArray() << QByteArray(" ok \r\n") << QByteArray("\n") << true;
        QTest::newRow("no") << QByteArray() << QByteArray("no\n") << QByteArray("\n") << false;
        QTest::newRow("something else") << QByteArray() << QByteArray("okay\n") << QByteArray("\n") << false;
        QTest::newRow("valid token sent") << QByteArray("t:1") << QByteArray("ok\n") << QByteArray(" t:1\n") << true;
        QTest::newRow("token with a slash not sent") << QByteArray("t/1") << QByteArray("ok\n") << QByteArray("\n") << true;
        QTest::newRow("token of 257 characters not sent")
            << QByteArray(257, 'k') << QByteArray("ok\n") << QByteArray("\n") << true;
        QTest::newRow("no answer in time") << QByteArray() << QByteArray() << QByteArray("\n") << false;
    }

    void clientWireFormatAndReplies()
    {
        QFETCH(QByteArray, envToken);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, sentSuffix);
        QFETCH(bool, accepted);

        const QString name = uniqueName();
        RawServer server(name, reply);
        // An empty envToken leaves the variable unset, as initTestCase and the previous row left
        // it.
        if (!envToken.isEmpty())
            qputenv("XDG_ACTIVATION_TOKEN", envToken);
        QElapsedTimer clock;
        clock.start();
        const bool result = InstanceChannel::forwardOpenRequest(folderRequest(), name, 400);
        qunsetenv("XDG_ACTIVATION_TOKEN");
        QCOMPARE(result, accepted);
        QVERIFY(clock.elapsed() < 1500);
        // The exact line sent: "abrir ", the Base64 text, then either a space and the token or
        // nothing, then the line break.
        QCOMPARE(server.line(), "abrir " + folderRequest().encode() + sentSuffix);
    }

    void noServer()
    {
        const QString name = uniqueName();
        QVERIFY(!InstanceChannel::alive(name));
        QVERIFY(!InstanceChannel::forwardTrashRequest(name, 300));
        QVERIFY(!InstanceChannel::forwardOpenRequest(folderRequest(), name, 300));
    }

    // Emptiness is checked before any connection is made: the listener sees no connection within
    // 100 ms.
    void emptyRequestNeverConnects()
    {
        const QString name = uniqueName();
        QLocalServer listener;
        QVERIFY(listener.listen(name));
        QVERIFY(!InstanceChannel::forwardOpenRequest(OpenRequest(), name, 300));
        bool timedOut = false;
        QVERIFY(!listener.waitForNewConnection(100, &timedOut));
        QVERIFY(timedOut);
    }

    // The braces end the first server's lifetime before the part with the stale socket file.
    void listenGivesWayToALiveServerAndReplacesAStaleOne()
    {
        const QString name = uniqueName();
        {
            ServerThread first(name);
            QVERIFY(first.listening());
            InstanceServer second;
            // A second server must not take over a name that a live server holds.
            QVERIFY(!second.listen(name));
            QVERIFY(InstanceChannel::forwardTrashRequest(name, 1500)); // still served by the first
        }

        // A socket file left behind by a process that died.
        const QString path = QDir::tempPath() + QLatin1Char('/') + name;
        // bind creates the socket file. Closing without listening or unlinking leaves a file on
        // which nobody accepts connections.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        qstrncpy(addr.sun_path, QFile::encodeName(path).constData(), sizeof addr.sun_path);
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd);
        QVERIFY(QFileInfo::exists(path));
        // A socket file with no listener behind it must count as not alive.
        QVERIFY(!InstanceChannel::alive(name));

        // listen must replace the stale file and serve on it.
        ServerThread third(name);
        QVERIFY(third.listening());
        QVERIFY(InstanceChannel::forwardTrashRequest(name, 1500));
        QCOMPARE(third.trash().size(), 1);
        // Only this user may open the socket.
        QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
                 QFileDevice::Permissions());
    }

    void peersOfAnotherUserAreRefused()
    {
        const QStringList nobody = asNobody();
        // The system's Python: a per-user one may be out of that user's reach.
        const QString python = QStringLiteral("/usr/bin/python3");
        if (nobody.isEmpty() || !QFileInfo(python).isExecutable())
            QSKIP("needs root, setpriv and /usr/bin/python3 to act as another user");
        // A folder every user may enter, as the shared temporary folder is.
        QTemporaryDir shared(QStringLiteral("/tmp/tzn-peer-XXXXXX"));
        QVERIFY(shared.isValid());
        // 0x7777 sets every read, write and execute flag for the owner, user, group and others.
        QVERIFY(QFile::setPermissions(shared.path(), QFileDevice::Permissions(0x7777)));

        // Our server, with its socket opened up as a careless folder would
        // leave it: the peer check must still turn the stranger away.
        const QString ours = shared.path() + QStringLiteral("/ours");
        ServerThread server(ours);
        QVERIFY(server.listening());
        // Opened to everyone after listen, so only the server's check of the peer's user can keep
        // the other user out.
        QVERIFY(QFile::setPermissions(ours, QFileDevice::Permissions(0x7777)));
        // QTest fails the test if this warning from the server never appears.
        QTest::ignoreMessage(QtWarningMsg, "refused a connection from user id 65534");
        QProcess client;
        // The script prints the repr of the first bytes it receives, or b'' when the pipe breaks
        // or the connection is reset, so any reply from the server would show up in the output.
        client.start(nobody.first(),
                     nobody.mid(1)
                         + QStringList{python, QStringLiteral("-c"),
                                       QStringLiteral("import socket,sys\n"
                                                      "s=socket.socket(socket.AF_UNIX)\n"
                                                      "s.connect(sys.argv[1])\n"
                                                      "s.settimeout(3)\n"
                                                      "try:\n"
                                                      "    s.sendall(b'papelera\\n')\n"
                                                      "    print(repr(s.recv(16)))\n"
                                                      "except (BrokenPipeError, ConnectionResetError):\n"
                                                      "    print(repr(b''))\n"),
                                       ours});
        QVERIFY(client.waitForFinished(10000));
        QVERIFY2(client.exitCode() == 0, client.readAllStandardError().constData());
        // b'' means the server closed without answering.
        QCOMPARE(client.readAllStandardOutput().trimmed(), QByteArray("b''"));
        QVERIFY(server.trash().isEmpty());

        // A server of another user on the name we would use: not ours to
        // talk to.
        const QString theirs = shared.path() + QStringLiteral("/theirs");
        QProcess stranger;
        // The foreign server opens its socket to everyone and answers "ok\n" to anything. It
        // prints "ready" once it is listening, which is what waitForReadyRead waits for.
        stranger.start(nobody.first(),
                       nobody.mid(1)
                           + QStringList{python, QStringLiteral("-c"),
                                         QStringLiteral("import os,socket,sys\n"
                                                        "s=socket.socket(socket.AF_UNIX)\n"
                                                        "s.bind(sys.argv[1])\n"
                                                        "os.chmod(sys.argv[1],0o777)\n"
                                                        "s.listen(4)\n"
                                                        "print('ready',flush=True)\n"
                                                        "while True:\n"
                                                        "    c,_=s.accept()\n"
                                                        "    try:\n"
                                                        "        c.recv(1024)\n"
                                                        "        c.sendall(b'ok\\n')\n"
                                                        "    except OSError:\n"
                                                        "        pass\n"
                                                        "    c.close()\n"),
                                         theirs});
        QVERIFY(stranger.waitForReadyRead(10000));
        const QRegularExpression ignored(QStringLiteral("^the instance socket .*/theirs is served by another user; ignored$"));
        // Exactly two warnings are expected, one for each forward call; alive refuses without a
        // warning.
        for (int i = 0; i < 2; ++i) // the two forward calls; the probe stays quiet
            QTest::ignoreMessage(QtWarningMsg, ignored);
        // Even though the foreign server would answer "ok", all three calls return false, so the
        // client checks who owns the server before it talks to it.
        QVERIFY(!InstanceChannel::alive(theirs));
        QVERIFY(!InstanceChannel::forwardTrashRequest(theirs, 1500));
        QVERIFY(!InstanceChannel::forwardOpenRequest(folderRequest(), theirs, 1500));
        stranger.kill();
        stranger.waitForFinished();
    }

    void secondStartHandsOverToTheRunningProgram()
    {
        QVERIFY(!ProgramRun::program().isEmpty());
        const QString program = ProgramRun::program();
        TempTree tree;
        const QString folder = tree.dir(QStringLiteral("entregada"));
        const QString name = InstanceChannel::defaultName();
        // No other instance may already hold the default name, or the hand-over would go to that
        // instance instead.
        QVERIFY(!InstanceChannel::alive(name));
        const QProcessEnvironment env = ProgramRun::environment();
        ProgramRun first;
        // Waits up to 20 s for the first instance to answer on the default name; on failure, its
        // error output is shown.
        QVERIFY2(TestWait::until([&] { return InstanceChannel::alive(name); }, 20000), first.err().constData());

        // A folder: handed over, the second process ends with 0.
        QProcess second;
        second.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        second.start(program, {folder});
        QVERIFY(second.waitForFinished(120000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        qInfo("second start took %lld ms", static_cast<long long>(clock.elapsed()));
        // The first instance opened a new tab on it, which became current.
        const QByteArray rest = first.after("forwarded folder " + QFile::encodeName(folder) + ": ");
        QVERIFY2(!rest.isEmpty(), first.err().constData());
        const QRegularExpression shown(QStringLiteral("^(\\d+) tabs, current (.*), 0 items to select\n"));
        const QRegularExpressionMatch m = shown.match(QString::fromLocal8Bit(rest));
        QVERIFY2(m.hasMatch(), rest.constData());
        QVERIFY(m.captured(1).toInt() >= 2);
        QCOMPARE(m.captured(2), folder);

        // A path where nothing exists: handed over all the same, and the
        // running program names it in its status line; no second window.
        const QString missing = tree.path(QStringLiteral("no está/aquí"));
        QProcess absent;
        absent.setProcessEnvironment(env);
        absent.start(program, {missing});
        QVERIFY(absent.waitForFinished(120000));
        QCOMPARE(absent.exitStatus(), QProcess::NormalExit);
        QCOMPARE(absent.exitCode(), 0);
        const QByteArray named = "status line: No existe: " + missing.toUtf8() + '\n';
        QVERIFY2(TestWait::until([&] { return first.err().contains(named); }, 60000), first.err().constData());
        // Handing the path over must not create it.
        QVERIFY(!QFileInfo::exists(missing));

        // The trash: handed over as well.
        QProcess third;
        third.setProcessEnvironment(env);
        third.start(program, {QStringLiteral("trash:/")});
        QVERIFY(third.waitForFinished(120000));
        QCOMPARE(third.exitCode(), 0);

        // What the running program does with bad input.
        QCOMPARE(exchange(name, "abrir no-es-base64!\n").reply, QByteArray("no\n"));
        const Exchange oversized = exchange(name, QByteArray(600, 'x') + '\n');
        QVERIFY(oversized.closed);
        QVERIFY(oversized.reply.isEmpty());
        QCOMPARE(first.process().state(), QProcess::Running);
    }
};

TZN_TEST_CORE_MAIN(TestInstanceChannel)
#include "tst_instancechannel.moc"
