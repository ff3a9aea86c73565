// The user's saved FTP connections, kept in the settings array
// "connections", and the migration of passwords that older versions stored
// in clear text.
//
// One process-wide manager on the GUI thread (instance()); no locks. The
// list is read once at construction and written whole at every change.
// Passwords are stored only as SecretStore texts ("passwordEnc"); a clear
// "password" key is written back only for an entry that was loaded with one
// (legacyPlain) until it is migrated or dropped, and never for a profile
// given to addProfile(). Every write leaves the settings file owner-only.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

struct ConnectionProfile {
    QString id;
    QString name;
    QString host;
    int port = 21;
    QString username;
    QString password;     // clear, memory only
    QString passwordEnc;  // SecretStore text
    bool legacyPlain = false; // password came from the old clear key
    QString remotePath = QStringLiteral("/");
    bool useSftp = false;
    bool savePassword = false;
};

class ConnectionManager : public QObject {
    Q_OBJECT
public:
    static ConnectionManager* instance();

    explicit ConnectionManager(QObject* parent = nullptr);

    QList<ConnectionProfile> profiles() const { return m_profiles; }
    // A copy of the first profile with exactly this id, or a default one.
    ConnectionProfile findById(const QString& id) const;
    // Appends a copy (a new id when it has none), writes, emits.
    void addProfile(const ConnectionProfile& profile);
    // Removes the first profile with this id, writes and emits; nothing
    // when none has it.
    void removeProfile(const QString& id);

    void saveAll();
    void loadAll();

    bool hasLegacyPasswords() const;
    // Moves every legacy clear password into passwordEnc; false (and
    // nothing written) while the secret store is locked or encryption fails.
    bool encryptLegacyPasswords();
    // Forgets every legacy clear password (the entries stay, unsaved).
    void dropLegacyPasswords();
    // The master password was reset: every stored ciphertext is forgotten.
    void clearEncryptedPasswords();

Q_SIGNALS:
    void profilesChanged();

private:
    QList<ConnectionProfile> m_profiles;
};
