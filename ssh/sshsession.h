// The GUI-thread face of one SSH connection.
//
// Everything that runs over SSH goes through an `SshSession`: it keeps the
// connection settings and state, asks the user about an unknown server key
// or a key passphrase (by signal; the answer comes back through
// acceptHostKey/rejectHostKey or providePassphrase/cancelPassphrase), and
// holds the tasks submitted before the connection is open.
//
// Threads: every public operation and every signal is on the GUI thread.
// The socket and libssh2 work happen on the session's own worker thread
// ("ssh") inside an `SshConnection` (sshconnection.h); the two sides talk
// only by queued calls. Every attempt gets a new generation number, and
// results of an older attempt are dropped, which is what makes close(), a
// new open() and late answers safe.
//
// Failures come back as openFailed(message) or lost(message); tasks are
// never dropped silently: each one ends through its own abort(reason, lost)
// when it cannot run. Destroying a session never blocks the window for
// long: a worker stuck outside libssh2 (in name resolution) is given a
// bounded wait and then left to end on its own.
#pragma once

#include "remote/connectionlog.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QThread;
class SshConnection;
struct SshSessionLink;
class SshTask;
class SshTunnel;

class SshSession : public QObject {
    Q_OBJECT
public:
    enum State { Idle = 0, Connecting = 1, AwaitingUser = 2, Open = 3 };

    explicit SshSession(QObject* parent = nullptr);
    ~SshSession() override;

    // The connection-events log the session writes to; set by the owner,
    // null means no logging. It may be deleted at any time.
    QPointer<ConnectionLog> log;
    // The folder of the default keys and of "known_hosts"; ~/.ssh at first.
    QString sshDir;
    // The session of a jump server, or null for a direct connection.
    QPointer<SshSession> jump;

    State state() const { return m_state; }

    // Stored for the next open.
    void setIdentity(const QString& keyFile, const QString& passphrase);
    void setTimeouts(int connectMs, int noResponseMs);

    // Closes first (see close()), then stores the server; port 0 means 22.
    // Tasks waiting in an idle session stay waiting.
    void configure(const QString& host, quint16 port, const QString& user,
                   const QString& password);
    void open(const QString& host, quint16 port, const QString& user, const QString& password);
    // Connects again with the stored settings; only when idle and configured.
    void reopen();
    // Cuts the connection or attempt at once without waiting on the network;
    // running tasks and waiting tasks end with "Conexión cerrada".
    void close();

    // Runs the task now when open, else keeps it until the next open.
    void submit(std::shared_ptr<SshTask> task);
    // Makes the worker step its tasks soon.
    void wake();

    // Answers to hostKeyConfirmationNeeded and passphraseNeeded; each does
    // nothing when its question is not open.
    void acceptHostKey();
    void rejectHostKey();
    void providePassphrase(const QString& passphrase);
    void cancelPassphrase();

    // Whether a private-key file is protected by a passphrase (legacy PEM,
    // encrypted PKCS#8, or an OpenSSH key with a cipher); files above
    // 64 KiB count as not encrypted. Any thread.
    static bool keyIsEncrypted(const QString& keyFile);

Q_SIGNALS:
    void opened();
    void openFailed(const QString& message);
    void lost(const QString& message);
    // `host` is the bare host for port 22, else "[host]:port"; `fingerprint`
    // is "SHA256:" and the unpadded Base64 of the key's SHA-256 hash.
    void hostKeyConfirmationNeeded(const QString& host, const QString& keyType,
                                   const QString& fingerprint);
    void passphraseNeeded(const QString& keyFile, bool wrongBefore);

private:
    void start();
    void connectTo(quint64 generation, const QString& viaHost, quint16 viaPort);
    void startViaJump(quint64 generation);
    void setUpJumpRoute(quint64 generation);
    void dropJumpRoute();
    void failOpen(const QString& message);
    void failWaiting(const QString& reason);
    void cutWorker();
    QString hostText() const;

    void onOpened(quint64 generation);
    void onOpenFailed(quint64 generation, const QString& message);
    void onLost(quint64 generation, const QString& message);
    void onHostKeyUnknown(quint64 generation, const QString& keyType, const QString& fingerprint);
    void onPassphraseNeeded(quint64 generation, const QString& keyFile);

    // Connection-log writing (GUI thread); each checks that the log exists.
    void logLine(ConnectionLog::Kind kind, const QString& text);
    void logFailed(const QString& message);
    void logLost(const QString& reason);
    void logConnected();

    QThread* m_thread = nullptr;
    SshConnection* m_connection = nullptr;
    std::shared_ptr<SshSessionLink> m_link;
    QString m_host;
    quint16 m_port = 22;
    QString m_user;
    QString m_password;
    QString m_keyFile;
    QString m_passphrase;
    QString m_acceptedHostKey;
    QString m_pendingHostKey;
    QString m_pendingKeyFile;
    int m_connectTimeoutMs = 15000;
    int m_noResponseTimeoutMs = 30000;
    State m_state = Idle;
    quint64 m_generation = 0;
    QList<std::shared_ptr<SshTask>> m_waiting;
    SshTunnel* m_jumpTunnel = nullptr;
    QList<QMetaObject::Connection> m_jumpConnections;

    friend class SshConnection;
};
