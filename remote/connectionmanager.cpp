/*
 * Keeps the saved connection profiles in memory and in the settings array "connections": the list
 * is loaded in the constructor and rewritten whole by saveAll() after each change. Passwords are
 * written as SecretStore text, and a clear password survives only for entries loaded with one
 * until encryptLegacyPasswords() or dropLegacyPasswords() handles it. Each change that alters the
 * list emits profilesChanged.
 */
#include "remote/connectionmanager.h"

#include "remote/secretstore.h"

#include <QSettings>
#include <QUuid>

namespace {

// The one array name used by both saveAll() and loadAll().
const QString kArray = QStringLiteral("connections");

} // namespace

ConnectionManager* ConnectionManager::instance()
{
    // A function-local static, built on first call, so the settings are read the first time anyone
    // asks for the manager.
    static ConnectionManager manager;
    return &manager;
}

ConnectionManager::ConnectionManager(QObject* parent)
    : QObject(parent)
{
    loadAll();
}

ConnectionProfile ConnectionManager::findById(const QString& id) const
{
    for (const ConnectionProfile& p : m_profiles) {
        if (p.id == id)
            return p;
    }
    // When no profile matches, a default profile is returned, with an empty id.
    return ConnectionProfile();
}

void ConnectionManager::addProfile(const ConnectionProfile& profile)
{
    ConnectionProfile copy = profile;
    // A caller's own id is kept as given; findById and removeProfile act only on the first profile
    // with an id.
    if (copy.id.isEmpty())
        copy.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Only an entry loaded with a clear password may write one back; a
    // profile handed in never brings a clear key into the settings.
    copy.legacyPlain = false;
    m_profiles.append(copy);
    saveAll();
    Q_EMIT profilesChanged();
}

void ConnectionManager::removeProfile(const QString& id)
{
    for (int i = 0; i < m_profiles.size(); ++i) {
        if (m_profiles.at(i).id == id) {
            m_profiles.removeAt(i);
            saveAll();
            Q_EMIT profilesChanged();
            return;
        }
    }
}

void ConnectionManager::saveAll()
{
    SecretStore::restrictSettingsFile();
    {
        QSettings s;
        // The old array is removed first, so a list that shrank (three stored, two now) leaves no
        // stale entry behind.
        s.remove(kArray);
        s.beginWriteArray(kArray, int(m_profiles.size()));
        for (int i = 0; i < m_profiles.size(); ++i) {
            const ConnectionProfile& p = m_profiles.at(i);
            s.setArrayIndex(i);
            s.setValue(QStringLiteral("id"), p.id);
            s.setValue(QStringLiteral("name"), p.name);
            s.setValue(QStringLiteral("host"), p.host);
            s.setValue(QStringLiteral("port"), p.port);
            s.setValue(QStringLiteral("username"), p.username);
            s.setValue(QStringLiteral("remotePath"), p.remotePath);
            s.setValue(QStringLiteral("useSftp"), p.useSftp);
            s.setValue(QStringLiteral("savePassword"), p.savePassword);
            // An encrypted text wins; the clear key is written only for a legacy entry, and with
            // savePassword off neither is written.
            if (p.savePassword) {
                if (!p.passwordEnc.isEmpty())
                    s.setValue(QStringLiteral("passwordEnc"), p.passwordEnc);
                else if (p.legacyPlain)
                    s.setValue(QStringLiteral("password"), p.password);
            }
        }
        s.endArray();
        // Flushed inside the block, so the settings object is gone before restrictSettingsFile()
        // runs again after the write.
        s.sync();
    }
    SecretStore::restrictSettingsFile();
}

void ConnectionManager::loadAll()
{
    m_profiles.clear();
    QSettings s;
    const int count = s.beginReadArray(kArray);
    for (int i = 0; i < count; ++i) {
        s.setArrayIndex(i);
        ConnectionProfile p;
        p.id = s.value(QStringLiteral("id")).toString();
        p.name = s.value(QStringLiteral("name")).toString();
        p.host = s.value(QStringLiteral("host")).toString();
        // A missing key falls back to port 21 and remote path "/", the same defaults as
        // ConnectionProfile.
        p.port = s.value(QStringLiteral("port"), 21).toInt();
        p.username = s.value(QStringLiteral("username")).toString();
        p.remotePath = s.value(QStringLiteral("remotePath"), QStringLiteral("/")).toString();
        p.useSftp = s.value(QStringLiteral("useSftp"), false).toBool();
        p.savePassword = s.value(QStringLiteral("savePassword"), false).toBool();
        p.passwordEnc = s.value(QStringLiteral("passwordEnc")).toString();
        // The old clear key is read only when the password is to be saved and no encrypted text
        // exists; such an entry is then flagged legacyPlain.
        if (p.savePassword && p.passwordEnc.isEmpty() && s.contains(QStringLiteral("password"))) {
            p.password = s.value(QStringLiteral("password")).toString();
            p.legacyPlain = true;
        }
        m_profiles.append(p);
    }
    s.endArray();
}

bool ConnectionManager::hasLegacyPasswords() const
{
    for (const ConnectionProfile& p : m_profiles) {
        if (p.legacyPlain)
            return true;
    }
    return false;
}

bool ConnectionManager::encryptLegacyPasswords()
{
    SecretStore& store = SecretStore::instance();
    // While locked nothing is touched and false is returned.
    if (!store.isUnlocked())
        return false;
    for (ConnectionProfile& p : m_profiles) {
        if (!p.legacyPlain)
            continue;
        const QString enc = store.encrypt(p.password);
        // The loop returns at the first failed encryption, before saveAll() is reached.
        if (enc.isEmpty())
            return false;
        p.passwordEnc = enc;
        p.legacyPlain = false;
        p.password.clear();
    }
    saveAll();
    return true;
}

void ConnectionManager::dropLegacyPasswords()
{
    for (ConnectionProfile& p : m_profiles) {
        if (!p.legacyPlain)
            continue;
        p.legacyPlain = false;
        p.password.clear();
        // savePassword is also turned off, so saveAll() writes no password key at all for these
        // entries.
        p.savePassword = false;
    }
    saveAll();
}

void ConnectionManager::clearEncryptedPasswords()
{
    for (ConnectionProfile& p : m_profiles) {
        if (p.passwordEnc.isEmpty())
            continue;
        p.passwordEnc.clear();
        // savePassword is turned off together with the ciphertext, so saveAll() writes no password
        // for these entries.
        p.savePassword = false;
    }
    saveAll();
    Q_EMIT profilesChanged();
}
