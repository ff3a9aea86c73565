// The per-user single-instance channel: a later start of the program hands
// its request to the running instance over a local socket and exits when
// the running instance answers "ok".
#pragma once

#include <QByteArray>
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

namespace InstanceChannel {

// "ombrelune-tzn-" followed by the user's name (or numeric id).
QString defaultName();
// An XDG activation token: 1 to 256 of letters, digits, "_", ".", ":", "-".
bool validToken(const QByteArray& token);
// True when a server answers on `name` within 200 ms.
bool alive(const QString& name);
// Each returns true only when the running instance answered "ok".
bool forwardTrashRequest(const QString& name, int timeoutMs);
bool forwardOpenRequest(const OpenRequest& request, const QString& name, int timeoutMs);
// Brings a top-level window to the front (restored when minimised).
void bringToFront(class QWidget* window, const QByteArray& activationToken = QByteArray());

} // namespace InstanceChannel

// The running instance's end of the channel. Lives on the GUI thread.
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
