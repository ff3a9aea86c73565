#include "app/instancechannel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, "tzn.instance", QtWarningMsg)

namespace {

const QByteArray kTrash("papelera");
const QByteArray kOpen("abrir");
const QByteArray kOk("ok\n");
const QByteArray kNo("no\n");
const int kProbeMs = 200;
const int kServeMs = 2000;
const qsizetype kOpenLimit = 262144;
const qsizetype kLineLimit = 512;
const qsizetype kReplyLimit = 512;

QJsonArray toArray(const QStringList& list)
{
    QJsonArray a;
    for (const QString& s : list)
        a.append(s);
    return a;
}

QStringList fromArray(const QJsonValue& v)
{
    QStringList out;
    const QJsonArray a = v.toArray();
    for (const QJsonValue& e : a)
        if (e.isString())
            out << e.toString();
    return out;
}

// The user id of the process at the other end of a connected local socket,
// or -1 when the kernel does not say. Both ends check it: the socket file
// may sit in a shared temporary folder where another user could have put a
// server of their own, or tried to reach ours.
long peerUid(const QLocalSocket& socket)
{
    const qintptr fd = socket.socketDescriptor();
    if (fd < 0)
        return -1;
    struct ucred cred {};
    socklen_t len = sizeof cred;
    if (::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred)
        return -1;
    return long(cred.uid);
}

bool peerIsUs(const QLocalSocket& socket)
{
    return peerUid(socket) == long(::geteuid());
}

// Connects to `name` within `timeoutMs`; false when nobody answers or the
// answering server belongs to another user.
bool connectTo(QLocalSocket& socket, const QString& name, int timeoutMs)
{
    socket.connectToServer(name, QIODevice::ReadWrite);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    if (!peerIsUs(socket)) {
        qCWarning(lcInstance, "the instance socket %s is served by another user; ignored", qPrintable(name));
        socket.abort();
        return false;
    }
    return true;
}

// The client side of one request: one line out, one reply back. Blocks the
// calling (starting) process for at most three times `timeoutMs`.
bool sendLine(const QString& name, const QByteArray& line, int timeoutMs)
{
    QLocalSocket socket;
    if (!connectTo(socket, name, timeoutMs))
        return false;

    QByteArray message = line;
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    if (InstanceChannel::validToken(token))
        message += ' ' + token;
    message += '\n';
    // The Windows build lets the receiver take the foreground here; on this
    // platform the token sent above is what allows it.

    socket.write(message);
    QElapsedTimer clock;
    clock.start();
    while (socket.bytesToWrite() > 0) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0 || !socket.waitForBytesWritten(int(left))) {
            socket.abort();
            return false;
        }
    }

    QByteArray reply;
    clock.restart();
    reply += socket.readAll();
    while (!reply.contains('\n') && reply.size() <= kReplyLimit) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0 || !socket.waitForReadyRead(int(left)))
            break;
        reply += socket.readAll();
    }
    socket.abort();
    return reply.trimmed() == "ok";
}

} // namespace

QByteArray OpenRequest::encode() const
{
    QJsonObject o;
    o.insert(QStringLiteral("carpetas"), toArray(carpetas));
    o.insert(QStringLiteral("seleccionar"), toArray(seleccionar));
    o.insert(QStringLiteral("buscar"), buscar);
    o.insert(QStringLiteral("buscarEn"), buscarEn);
    o.insert(QStringLiteral("urls"), toArray(urls));
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toBase64();
}

OpenRequest OpenRequest::decode(const QByteArray& base64)
{
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromBase64(base64)).object();
    OpenRequest r;
    r.carpetas = fromArray(o.value(QStringLiteral("carpetas")));
    r.seleccionar = fromArray(o.value(QStringLiteral("seleccionar")));
    r.buscar = o.value(QStringLiteral("buscar")).toBool();
    r.buscarEn = o.value(QStringLiteral("buscarEn")).toString();
    r.urls = fromArray(o.value(QStringLiteral("urls")));
    return r;
}

namespace InstanceChannel {

QString defaultName()
{
    QString user = qEnvironmentVariable("USERNAME");
    if (user.isEmpty())
        user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = QString::number(::getuid());
    static const QRegularExpression kUnsafe(QStringLiteral("[^A-Za-z0-9_.-]"));
    return QStringLiteral("ombrelune-tzn-") + user.replace(kUnsafe, QStringLiteral("_"));
}

bool validToken(const QByteArray& token)
{
    // Anchored in full: a plain "$" would also match before a final line
    // break, which must never pass into a request line.
    static const QRegularExpression kToken(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_.:-]{1,256}")));
    return kToken.match(QString::fromLatin1(token)).hasMatch();
}

bool alive(const QString& name)
{
    QLocalSocket socket;
    socket.connectToServer(name, QIODevice::ReadWrite);
    const bool answered = socket.waitForConnected(kProbeMs) && peerIsUs(socket);
    socket.abort();
    return answered;
}

bool forwardTrashRequest(const QString& name, int timeoutMs)
{
    return sendLine(name, kTrash, timeoutMs);
}

bool forwardOpenRequest(const OpenRequest& request, const QString& name, int timeoutMs)
{
    if (request.isEmpty())
        return false;
    return sendLine(name, kOpen + ' ' + request.encode(), timeoutMs);
}

void bringToFront(QWidget* window, const QByteArray& activationToken)
{
    if (!window)
        return;
    // Wayland compositors grant the focus only with the token of the
    // starting process; the platform plug-in reads it from the environment.
    // A caller that already put the token there keeps ownership of it.
    const bool setToken = validToken(activationToken) && !qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN");
    if (setToken)
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
    if (setToken)
        qunsetenv("XDG_ACTIVATION_TOKEN");
}

} // namespace InstanceChannel

InstanceServer::InstanceServer(QObject* parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection())
            handle(socket);
    });
}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::listen(const QString& name)
{
    if (InstanceChannel::alive(name))
        return false;
    QLocalServer::removeServer(name);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name)) {
        qCWarning(lcInstance, "cannot listen on %s: %s", qPrintable(name), qPrintable(m_server->errorString()));
        return false;
    }
    return true;
}

void InstanceServer::handle(QLocalSocket* socket)
{
    socket->setParent(m_server);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // The socket's mode already keeps other users out; the peer's id is
    // checked as well, since the mode is only as good as the folder the
    // socket file lives in.
    if (!peerIsUs(*socket)) {
        qCWarning(lcInstance, "refused a connection from user id %ld", peerUid(*socket));
        socket->abort();
        socket->deleteLater();
        return;
    }

    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, socket, &QLocalSocket::abort);
    timer->start(kServeMs);

    struct State {
        QByteArray buffer;
        bool answered = false;
    };
    auto state = std::make_shared<State>();
    auto onData = [this, socket, state] {
        if (state->answered) {
            socket->readAll();
            return;
        }
        state->buffer += socket->readAll();
        const qsizetype limit = state->buffer.startsWith(kOpen) ? kOpenLimit : kLineLimit;
        if (state->buffer.size() > limit) {
            state->answered = true;
            socket->abort();
            return;
        }
        const qsizetype end = state->buffer.indexOf('\n');
        if (end < 0)
            return;
        state->answered = true;
        const QList<QByteArray> parts = state->buffer.left(end).trimmed().split(' ');
        state->buffer.clear();

        QByteArray reply = kNo;
        if (parts.first() == kTrash && parts.size() <= 2) {
            const QByteArray token = parts.size() == 2 && InstanceChannel::validToken(parts.at(1)) ? parts.at(1) : QByteArray();
            QPointer<QLocalSocket> guard(socket);
            Q_EMIT trashRequested(token);
            if (!guard)
                return;
            reply = kOk;
        } else if (parts.first() == kOpen && (parts.size() == 2 || parts.size() == 3)) {
            const OpenRequest request = OpenRequest::decode(parts.at(1));
            const QByteArray token = parts.size() == 3 && InstanceChannel::validToken(parts.at(2)) ? parts.at(2) : QByteArray();
            if (!request.isEmpty()) {
                reply = kOk;
                // Receivers run from the event loop, after this client has
                // its answer and has gone.
                QMetaObject::invokeMethod(
                    this, [this, request, token] { Q_EMIT openRequested(request, token); }, Qt::QueuedConnection);
            }
        }
        socket->write(reply);
        socket->flush();
        socket->disconnectFromServer();
    };
    connect(socket, &QLocalSocket::readyRead, this, onData);
    if (socket->bytesAvailable() > 0)
        onData();
}
