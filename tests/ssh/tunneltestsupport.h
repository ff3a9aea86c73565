// What the tunnel tests share: real peers behind the tunnels (Python's
// http.server and a Python echo server, each on a port it picked itself),
// curl as a real client, and small blocking socket helpers for the test's
// own clients (the tunnels run on the session's worker thread, so the test
// thread may wait).
#pragma once

#include "ssh/sshtunnel.h"
#include "sshtestsupport.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QNetworkProxy>
#include <QTcpSocket>

namespace TunnelTest {

const QString kPython = QStringLiteral("/usr/bin/python3");

// A Python program that prints the port it listens on as its first line.
class Peer {
public:
    ~Peer()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    quint16 port() const { return m_port; }

    // An echo server: every connection gets back what it sent; when the
    // client ends its side, the server ends its own.
    bool startEcho()
    {
        static const char kEcho[] = R"(
import socket, sys, threading
s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
s.bind(("127.0.0.1", 0))
s.listen(64)
print(s.getsockname()[1], flush=True)
def serve(c):
    with c:
        while True:
            d = c.recv(262144)
            if not d:
                break
            c.sendall(d)
        c.shutdown(socket.SHUT_WR)
while True:
    c, _ = s.accept()
    threading.Thread(target=serve, args=(c,), daemon=True).start()
)";
        return start({QStringLiteral("-u"), QStringLiteral("-c"), QString::fromLatin1(kEcho)},
                     QStringLiteral("^(\\d+)$"));
    }

    // python3 -m http.server on 127.0.0.1 serving `folder`.
    bool startHttp(const QString& folder)
    {
        return start({QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                      QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("--directory"),
                      folder, QStringLiteral("0")},
                     QStringLiteral("port (\\d+)"));
    }

private:
    bool start(const QStringList& arguments, const QString& pattern)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(kPython, arguments);
        if (!m_process.waitForStarted(30000))
            return false;
        const QRegularExpression re(pattern, QRegularExpression::MultilineOption);
        QByteArray seen;
        return TestWait::until(
            [&] {
                seen += m_process.readAll();
                const QRegularExpressionMatch m = re.match(QString::fromUtf8(seen));
                if (m.hasMatch())
                    m_port = quint16(m.captured(1).toUInt());
                return m_port != 0 || m_process.state() == QProcess::NotRunning;
            },
            30000)
            && m_port != 0;
    }

    QProcess m_process;
    quint16 m_port = 0;
};

// Runs curl with these arguments; its standard output, or the error with
// curl's messages.
inline bool curl(const QStringList& arguments, QByteArray* out)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("curl"), QStringList {QStringLiteral("-sS"), QStringLiteral("--max-time"),
                                                       QStringLiteral("60")} + arguments);
    if (!process.waitForFinished(90000))
        return false;
    *out = process.readAllStandardOutput();
    if (process.exitCode() != 0)
        *out += process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Waits for the tunnel's next listening() and returns the port, 0 when it
// stopped or did not come.
inline quint16 waitListening(SshTunnel& tunnel, int ms = 30000)
{
    QSignalSpy listening(&tunnel, &SshTunnel::listening);
    QSignalSpy stopped(&tunnel, &SshTunnel::stopped);
    TestWait::until([&] { return listening.count() > 0 || stopped.count() > 0; }, ms);
    return listening.isEmpty() ? 0 : listening.first().first().value<quint16>();
}

// True once nothing accepts connections on the port any more.
inline bool waitPortClosed(quint16 port, int ms = 30000)
{
    return TestWait::until(
        [port] {
            QTcpSocket probe;
            probe.setProxy(QNetworkProxy::NoProxy);
            probe.connectToHost(QHostAddress::LocalHost, port);
            return !probe.waitForConnected(5000);
        },
        ms);
}

// Serves a folder holding one file "page.txt" with `text` through http.server.
inline bool startSite(Peer& http, TempTree& files, const QByteArray& text)
{
    const QString site = files.dir(QStringLiteral("site"));
    QFile page(site + QStringLiteral("/page.txt"));
    return page.open(QIODevice::WriteOnly) && page.write(text) == text.size() && page.flush()
        && http.startHttp(site);
}

// A blocking client on the test thread.
inline bool connectTo(QTcpSocket& socket, quint16 port, const QHostAddress& from = QHostAddress())
{
    socket.setProxy(QNetworkProxy::NoProxy);
    if (!from.isNull() && !socket.bind(from))
        return false;
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    return socket.waitForConnected(30000);
}

// Reads until `count` bytes came or the peer closed; the bytes read.
inline QByteArray readExactly(QTcpSocket& socket, qint64 count, int ms = 30000)
{
    QByteArray data;
    QElapsedTimer clock;
    clock.start();
    while (data.size() < count && clock.elapsed() < ms) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(qMax<qint64>(1, ms - clock.elapsed())))
            break;
        data += socket.read(count - data.size());
    }
    return data;
}

// True once the peer closed the connection (whatever it still sent is read
// into *rest).
inline bool waitClosed(QTcpSocket& socket, QByteArray* rest = nullptr, int ms = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (socket.state() != QAbstractSocket::UnconnectedState && clock.elapsed() < ms)
        socket.waitForReadyRead(qMax<qint64>(1, ms - clock.elapsed()));
    if (rest)
        *rest = socket.readAll();
    return socket.state() == QAbstractSocket::UnconnectedState;
}

// An echo round trip through an open connection.
inline bool echoes(QTcpSocket& socket, const QByteArray& text)
{
    socket.write(text);
    return socket.waitForBytesWritten(30000) && readExactly(socket, text.size()) == text;
}

} // namespace TunnelTest
