// The per-user single-instance channel: a later start of the program hands
// its request to the running instance over a local socket and exits when
// the running instance answers "ok".
#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// What a start of the program asks the running instance to do. Its text
// form is compact JSON with the five keys, then Base64.
struct OpenRequest {
    QStringList carpetas;
    QStringList seleccionar;
    bool buscar = false;
    QString buscarEn;
    QStringList urls;

    bool isEmpty() const { return !buscar && carpetas.isEmpty() && seleccionar.isEmpty() && urls.isEmpty(); }
    QByteArray encode() const;
    static OpenRequest decode(const QByteArray& base64);
};

Q_DECLARE_METATYPE(OpenRequest)

// "tzn.instance": refused peers and listening failures as warnings; served
// forwarded requests as debug lines (off unless QT_LOGGING_RULES asks).
Q_DECLARE_LOGGING_CATEGORY(lcInstance)

namespace InstanceChannel {

// "ombrelune-tzn-" followed by the user's name: USERNAME, else USER, else
// the numeric user id (USERNAME is rarely set on Linux), every character
// outside [A-Za-z0-9_.-] replaced by "_".
QString defaultName();
// An XDG activation token: 1 to 256 of letters, digits, "_", ".", ":", "-".
bool validToken(const QByteArray& token);
// True when a server of this user answers on `name` within 200 ms.
bool alive(const QString& name);
// Each sends one line (with the process's XDG_ACTIVATION_TOKEN when it is
// valid) and returns true only when the running instance answered "ok".
// Blocks for at most three times `timeoutMs`: connect, write, reply. A
// server run by another user counts as no server.
bool forwardTrashRequest(const QString& name, int timeoutMs);
bool forwardOpenRequest(const OpenRequest& request, const QString& name, int timeoutMs);
// Restores a minimised window, raises and activates it; a valid token is
// put in XDG_ACTIVATION_TOKEN for the activation unless the caller already
// set that variable.
void bringToFront(class QWidget* window, const QByteArray& activationToken = QByteArray());

} // namespace InstanceChannel

// The running instance's end of the channel. Lives on the GUI thread. Only
// connections of this user are served; each connection gets one line
// ("papelera" or "abrir <Base64>", with an optional token) within 2000 ms
// and 512 bytes (262144 for "abrir"), and one reply, "ok" or "no".
// trashRequested is emitted before "ok" is written; openRequested comes
// from the event loop after the client had its answer.
class InstanceServer : public QObject {
    Q_OBJECT
public:
    explicit InstanceServer(QObject* parent = nullptr);
    ~InstanceServer() override;

    // False when another live instance already serves `name`, or listening
    // fails; this process then serves no forwarded requests.
    bool listen(const QString& name);

Q_SIGNALS:
    void trashRequested(const QByteArray& activationToken);
    void openRequested(const OpenRequest& request, const QByteArray& activationToken);

private:
    void handle(QLocalSocket* socket);

    QLocalServer* m_server = nullptr;
};
