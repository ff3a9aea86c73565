#include "app/instancechannel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QWidget>

#include <unistd.h>

namespace {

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
    static const QRegularExpression kToken(QStringLiteral("^[A-Za-z0-9_.:-]{1,256}$"));
    return kToken.match(QString::fromLatin1(token)).hasMatch();
}

// The channel's transport comes with the single-instance work; until then no
// running instance is ever reached and every start opens its own window.
bool alive(const QString&)
{
    return false;
}

bool forwardTrashRequest(const QString&, int)
{
    return false;
}

bool forwardOpenRequest(const OpenRequest&, const QString&, int)
{
    return false;
}

void bringToFront(QWidget* window, const QByteArray&)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}

} // namespace InstanceChannel

InstanceServer::InstanceServer(QObject* parent)
    : QObject(parent)
{
}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::listen(const QString&)
{
    return false;
}

void InstanceServer::handle(QLocalSocket*)
{
}
