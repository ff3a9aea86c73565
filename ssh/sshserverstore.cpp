/*
 * Keeps the user's saved SSH servers, each with its tunnels, in QSettings as a nested array: one
 * "tunnels" sub-array per server, with the auth and tunnel-kind enums stored as words. The single
 * store loads on construction, then runs a one-time import of SFTP profiles from the connection
 * manager. Every change (save, remove, clearEncryptedSecrets) edits m_servers, rewrites the whole
 * array through writeAll, then emits changed(). Plain secrets are dropped before storing. Server
 * ciphertexts reach disk only when saveSecrets is on.
 */
#include "ssh/sshserverstore.h"

#include "remote/connectionmanager.h"
#include "remote/secretstore.h"

#include <QSettings>
#include <QUuid>

namespace {

const QString kGroup = QStringLiteral("sshServers");
const QString kImported = QStringLiteral("sshServersImportedSftp");

// Any value other than Key or Password, including out-of-range ints, is written as "automatic".
QString authText(int auth)
{
    switch (auth) {
    case SshServerProfile::Key:
        return QStringLiteral("key");
    case SshServerProfile::Password:
        return QStringLiteral("password");
    default:
        return QStringLiteral("automatic");
    }
}

// Unknown or missing text reads back as Automatic, so the three enum values round-trip through
// authText unchanged.
int authFrom(const QString& text)
{
    if (text == QLatin1String("key"))
        return SshServerProfile::Key;
    if (text == QLatin1String("password"))
        return SshServerProfile::Password;
    return SshServerProfile::Automatic;
}

// Anything other than Remote or Dynamic is written as "local". kindFrom maps any unrecognised text
// back to Local.
QString kindText(int kind)
{
    switch (kind) {
    case SshTunnelProfile::Remote:
        return QStringLiteral("remote");
    case SshTunnelProfile::Dynamic:
        return QStringLiteral("dynamic");
    default:
        return QStringLiteral("local");
    }
}

int kindFrom(const QString& text)
{
    if (text == QLatin1String("remote"))
        return SshTunnelProfile::Remote;
    if (text == QLatin1String("dynamic"))
        return SshTunnelProfile::Dynamic;
    return SshTunnelProfile::Local;
}

// Ports are read as unsigned numbers and kept in 16 bits.
quint16 portFrom(const QVariant& value, quint16 fallback)
{
    // A missing key gives the fallback: 22 for a server, 0 for a tunnel. Non-numeric text gives 0.
    // 70000 is cut to 16 bits and becomes 4464.
    return value.isValid() ? quint16(value.toUInt()) : fallback;
}

} // namespace

QString SshServerProfile::displayName() const
{
    return name.isEmpty() ? user + QLatin1Char('@') + host : name;
}

SshServerStore* SshServerStore::instance()
{
    // Function-local static: built, and so loaded, on the first call. It has no parent and is
    // destroyed by static destruction at exit.
    static SshServerStore store(nullptr);
    return &store;
}

SshServerStore::SshServerStore(QObject* parent)
    : QObject(parent)
{
    load();
}

SshServerProfile SshServerStore::find(const QString& id) const
{
    // Linear scan. If ids repeat, only the first match is returned.
    for (const SshServerProfile& p : m_servers) {
        if (p.id == id)
            return p;
    }
    return SshServerProfile();
}

void SshServerStore::load()
{
    // Cleared so that a reload replaces the list instead of appending to it.
    m_servers.clear();
    QSettings s;
    // beginReadArray returns the stored size. With no group yet it returns 0 and the loop is
    // skipped.
    const int count = s.beginReadArray(kGroup);
    for (int i = 0; i < count; ++i) {
        s.setArrayIndex(i);
        SshServerProfile p;
        p.id = s.value(QStringLiteral("id")).toString();
        p.name = s.value(QStringLiteral("name")).toString();
        p.host = s.value(QStringLiteral("host")).toString();
        p.port = portFrom(s.value(QStringLiteral("port")), 22);
        p.user = s.value(QStringLiteral("user")).toString();
        p.auth = authFrom(s.value(QStringLiteral("auth")).toString());
        p.keyFile = s.value(QStringLiteral("keyFile")).toString();
        p.startPath = s.value(QStringLiteral("startPath"), p.startPath).toString();
        p.jumpId = s.value(QStringLiteral("jumpId")).toString();
        p.openTerminal = s.value(QStringLiteral("openTerminal"), false).toBool();
        p.saveSecrets = s.value(QStringLiteral("saveSecrets"), false).toBool();
        p.passwordEnc = s.value(QStringLiteral("passwordEnc")).toString();
        p.passphraseEnc = s.value(QStringLiteral("passphraseEnc")).toString();
        // The tunnel array is read relative to the current server index. It must be closed by the
        // endArray below before the outer loop moves to the next index.
        const int tunnels = s.beginReadArray(QStringLiteral("tunnels"));
        for (int t = 0; t < tunnels; ++t) {
            s.setArrayIndex(t);
            SshTunnelProfile tp;
            tp.kind = kindFrom(s.value(QStringLiteral("kind")).toString());
            tp.listenHost = s.value(QStringLiteral("listenHost"), tp.listenHost).toString();
            tp.listenPort = portFrom(s.value(QStringLiteral("listenPort")), 0);
            tp.targetHost = s.value(QStringLiteral("targetHost"), tp.targetHost).toString();
            tp.targetPort = portFrom(s.value(QStringLiteral("targetPort")), 0);
            tp.autoStart = s.value(QStringLiteral("autoStart"), true).toBool();
            tp.description = s.value(QStringLiteral("description")).toString();
            tp.maxConnections = s.value(QStringLiteral("maxConnections"), 64).toInt();
            tp.allowedClients = s.value(QStringLiteral("allowedClients")).toString();
            tp.socksUser = s.value(QStringLiteral("socksUser")).toString();
            tp.socksPasswordEnc = s.value(QStringLiteral("socksPasswordEnc")).toString();
            p.tunnels.append(tp);
        }
        s.endArray();
        // Records without an id or host are dropped here. Because writeArray removes the whole
        // group first, they vanish from disk at the next write.
        if (!p.id.isEmpty() && !p.host.isEmpty())
            m_servers.append(p);
    }
    s.endArray();
    // Runs after the stored records are read, so imported servers are appended after them and
    // saved together with them.
    importSftpConnections();
}

void SshServerStore::writeAll() const
{
    SecretStore::restrictSettingsFile();
    writeArray();
    SecretStore::restrictSettingsFile();
}

void SshServerStore::writeArray() const
{
    QSettings s;
    // The group is removed first. Otherwise shrinking from 3 servers to 2 would leave the old
    // index-3 entries on disk, and keys skipped below (such as passwordEnc after saveSecrets is
    // turned off) would keep their old values.
    s.remove(kGroup);
    s.beginWriteArray(kGroup, int(m_servers.size()));
    for (int i = 0; i < m_servers.size(); ++i) {
        const SshServerProfile& p = m_servers.at(i);
        s.setArrayIndex(i);
        s.setValue(QStringLiteral("id"), p.id);
        s.setValue(QStringLiteral("name"), p.name);
        s.setValue(QStringLiteral("host"), p.host);
        s.setValue(QStringLiteral("port"), int(p.port));
        s.setValue(QStringLiteral("user"), p.user);
        s.setValue(QStringLiteral("auth"), authText(p.auth));
        s.setValue(QStringLiteral("keyFile"), p.keyFile);
        s.setValue(QStringLiteral("startPath"), p.startPath);
        s.setValue(QStringLiteral("jumpId"), p.jumpId);
        s.setValue(QStringLiteral("openTerminal"), p.openTerminal);
        s.setValue(QStringLiteral("saveSecrets"), p.saveSecrets);
        // Server ciphertexts are written only when saveSecrets is on and they are non-empty. An
        // omitted key reads back as an empty string.
        if (p.saveSecrets && !p.passwordEnc.isEmpty())
            s.setValue(QStringLiteral("passwordEnc"), p.passwordEnc);
        if (p.saveSecrets && !p.passphraseEnc.isEmpty())
            s.setValue(QStringLiteral("passphraseEnc"), p.passphraseEnc);
        s.beginWriteArray(QStringLiteral("tunnels"), int(p.tunnels.size()));
        for (int t = 0; t < p.tunnels.size(); ++t) {
            const SshTunnelProfile& tp = p.tunnels.at(t);
            s.setArrayIndex(t);
            s.setValue(QStringLiteral("kind"), kindText(tp.kind));
            s.setValue(QStringLiteral("listenHost"), tp.listenHost);
            s.setValue(QStringLiteral("listenPort"), int(tp.listenPort));
            s.setValue(QStringLiteral("targetHost"), tp.targetHost);
            s.setValue(QStringLiteral("targetPort"), int(tp.targetPort));
            s.setValue(QStringLiteral("autoStart"), tp.autoStart);
            s.setValue(QStringLiteral("description"), tp.description);
            s.setValue(QStringLiteral("maxConnections"), tp.maxConnections);
            s.setValue(QStringLiteral("allowedClients"), tp.allowedClients);
            s.setValue(QStringLiteral("socksUser"), tp.socksUser);
            // Unlike the server secrets, the SOCKS ciphertext does not depend on saveSecrets.
            if (!tp.socksPasswordEnc.isEmpty())
                s.setValue(QStringLiteral("socksPasswordEnc"), tp.socksPasswordEnc);
        }
        s.endArray();
    }
    s.endArray();
}

// The record is taken by value, so clearing its plain fields leaves the caller's copy untouched.
QString SshServerStore::save(SshServerProfile profile)
{
    profile.password.clear();
    profile.passphrase.clear();
    for (SshTunnelProfile& t : profile.tunnels)
        t.socksPassword.clear();
    // With saveSecrets off, the ciphertexts are also dropped from memory, not just kept off disk.
    if (!profile.saveSecrets) {
        profile.passwordEnc.clear();
        profile.passphraseEnc.clear();
    }
    // A record with no id gets a new one, so saving it is always an insert.
    if (profile.id.isEmpty())
        profile.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool replaced = false;
    // Every record with a matching id is overwritten. The record is appended only when none
    // matched.
    for (SshServerProfile& p : m_servers) {
        if (p.id == profile.id) {
            p = profile;
            replaced = true;
        }
    }
    if (!replaced)
        m_servers.append(profile);
    // Written before emitting, so listeners that react to changed() see the saved state.
    writeAll();
    Q_EMIT changed();
    return profile.id;
}

void SshServerStore::remove(const QString& id)
{
    // removeIf drops every record with this id. An unknown id causes neither a write nor a signal.
    const auto removed = m_servers.removeIf([&id](const SshServerProfile& p) { return p.id == id; });
    if (removed == 0)
        return;
    writeAll();
    Q_EMIT changed();
}

// Also turns saveSecrets off for every server and clears each tunnel's SOCKS ciphertext. It writes
// and signals even when nothing was stored.
void SshServerStore::clearEncryptedSecrets()
{
    for (SshServerProfile& p : m_servers) {
        p.passwordEnc.clear();
        p.passphraseEnc.clear();
        p.saveSecrets = false;
        for (SshTunnelProfile& t : p.tunnels)
            t.socksPasswordEnc.clear();
    }
    writeAll();
    Q_EMIT changed();
}

void SshServerStore::importSftpConnections()
{
    {
        QSettings s;
        // Once the flag is set, the manager's profiles are never read again.
        if (s.value(kImported, false).toBool())
            return;
    }
    ConnectionManager* manager = ConnectionManager::instance();
    QStringList moved;
    for (const ConnectionProfile& c : manager->profiles()) {
        if (!c.useSftp)
            continue;
        SshServerProfile p;
        // Each imported profile gets a fresh id. The manager's id is kept only to remove the
        // source afterwards.
        p.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        p.name = c.name;
        p.host = c.host;
        p.user = c.username;
        // A port of 0 or less becomes 22.
        p.port = c.port < 1 ? quint16(22) : quint16(c.port);
        p.auth = SshServerProfile::Automatic;
        // An empty or "/" remote path starts in the home directory ("~") instead.
        p.startPath = (c.remotePath.isEmpty() || c.remotePath == QLatin1String("/"))
            ? QStringLiteral("~") : c.remotePath;
        // Both stores use the same secret store: the ciphertext stays valid.
        if (c.savePassword && !c.passwordEnc.isEmpty()) {
            p.saveSecrets = true;
            p.passwordEnc = c.passwordEnc;
        }
        m_servers.append(p);
        moved.append(c.id);
    }
    // Nothing is written when no SFTP profiles were found.
    if (!moved.isEmpty())
        writeAll();
    {
        // The flag is set and synced even when nothing moved, so later startups skip the import.
        QSettings s;
        s.setValue(kImported, true);
        s.sync();
    }
    // The sources are removed only after the new servers and the flag have been written.
    for (const QString& id : std::as_const(moved))
        manager->removeProfile(id);
}
