// The user's saved SSH servers and their tunnels, kept in the settings array
// "sshServers". One process-wide store on the GUI thread: dialogs save and
// delete servers through it, the main window and the places list read it and
// follow changed().
//
// Secrets: the plain `password`, `passphrase` and `socksPassword` fields live
// in memory only and are never written; what is stored are the secret
// store's ciphertexts, which this store keeps and writes without reading.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

struct SshTunnelProfile {
    enum Kind { Local = 0, Remote = 1, Dynamic = 2 };

    int kind = Local;
    QString listenHost = QStringLiteral("127.0.0.1");
    quint16 listenPort = 0;
    QString targetHost = QStringLiteral("127.0.0.1");
    quint16 targetPort = 0;
    bool autoStart = true;
    QString description;
    int maxConnections = 64;
    QString allowedClients;
    QString socksUser;
    QString socksPassword; // plain, memory only
    QString socksPasswordEnc;
};

struct SshServerProfile {
    enum Auth { Automatic = 0, Key = 1, Password = 2 };

    QString id; // QUuid text without braces; empty until saved
    QString name;
    QString host;
    quint16 port = 22;
    QString user;
    int auth = Automatic;
    QString keyFile;
    QString startPath = QStringLiteral("~");
    QString jumpId;
    bool openTerminal = false;
    QList<SshTunnelProfile> tunnels;
    bool saveSecrets = false;
    QString password;   // plain, memory only
    QString passphrase; // plain, memory only
    QString passwordEnc;
    QString passphraseEnc;

    // The name, or user@host when the name is empty.
    QString displayName() const;
};

class SshServerStore : public QObject {
    Q_OBJECT
public:
    // The one store, created (and loaded) on the first call, destroyed at
    // exit. GUI thread only.
    static SshServerStore* instance();

    explicit SshServerStore(QObject* parent = nullptr);

    // A copy of the first server with exactly this id, or a default record
    // (empty id) when none has it.
    SshServerProfile find(const QString& id) const;
    QList<SshServerProfile> servers() const { return m_servers; }

    // Stores the record (plain secrets dropped; a new id when it has none)
    // and returns its id.
    QString save(SshServerProfile profile);
    void remove(const QString& id);
    // The master password was reset: every stored ciphertext is forgotten.
    void clearEncryptedSecrets();

Q_SIGNALS:
    void changed();

private:
    void load();
    // Rewrites the array, leaving the settings file owner-only.
    void writeAll() const;
    void writeArray() const;
    // Moves the FTP manager's SFTP profiles into saved servers, once per
    // settings store ("sshServersImportedSftp").
    void importSftpConnections();

    QList<SshServerProfile> m_servers;
};
