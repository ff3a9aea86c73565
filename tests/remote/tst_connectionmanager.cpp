// Saved FTP connections in the settings: keys and their order, legacy
// clear passwords (loading, migration, dropping), forgetting ciphertexts,
// and the one-time move of SFTP entries into saved SSH servers.
#include "remote/connectionmanager.h"

#include "remote/secretstore.h"
#include "settingscheck.h"
#include "ssh/sshserverstore.h"
#include "testenv.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

// Master password for the tests that need encryption; sftpImport also checks that it never shows
// up in the stored settings.
const QString kMaster = QStringLiteral("maestra-de-prueba");

// One connection entry as written straight into the settings array, without going through
// ConnectionManager. Tests fill it positionally, so the field order id, savePassword, password,
// passwordEnc, useSftp, port, remotePath matters to every brace list below.
struct Stored {
    QString id;
    bool savePassword = false;
    QString password;    // written as the old clear key when not empty
    QString passwordEnc;
    bool useSftp = false;
    QVariant port;       // invalid: not written
    QVariant remotePath; // invalid: not written
};

// Writes each entry at its index of the "connections" array. Name and host are derived from the
// id, so id "s1" becomes "Nombre s1" on "s1.example", which sftpImport compares. Every entry's
// user is "ana".
void writeEntries(const QList<Stored>& entries)
{
    QSettings s;
    s.beginWriteArray(QStringLiteral("connections"), int(entries.size()));
    for (int i = 0; i < entries.size(); ++i) {
        const Stored& e = entries.at(i);
        s.setArrayIndex(i);
        s.setValue("id", e.id);
        s.setValue("name", QStringLiteral("Nombre ") + e.id);
        s.setValue("host", e.id + QStringLiteral(".example"));
        s.setValue("username", QStringLiteral("ana"));
        // Leaving port and remotePath out lets loading tests see the defaults the manager fills
        // in.
        if (e.port.isValid())
            s.setValue("port", e.port);
        if (e.remotePath.isValid())
            s.setValue("remotePath", e.remotePath);
        s.setValue("useSftp", e.useSftp);
        s.setValue("savePassword", e.savePassword);
        // The clear key is written only when not empty, so {"b", true} stands for an entry that
        // asks to save a password but stores none.
        if (!e.password.isEmpty())
            s.setValue("password", e.password);
        if (!e.passwordEnc.isEmpty())
            s.setValue("passwordEnc", e.passwordEnc);
    }
    s.endArray();
}

// The keys of one stored entry as the file lists them.
QStringList keysInFile(int index)
{
    // sync flushes pending writes so that the raw file read below matches what was just set.
    QSettings().sync();
    QFile f(QSettings().fileName());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList keys;
    // In the INI file, array items sit under their group as "N\key=value" with N counted from 1.
    // Index 0 therefore reads the lines starting "1\", and a line "1\port=2121" yields "port".
    const QString prefix = QString::number(index + 1) + QLatin1Char('\\');
    bool inGroup = false;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        // Each section header decides whether the lines that follow belong to the connections
        // group.
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QLatin1String("[connections]");
        else if (inGroup && line.startsWith(prefix))
            keys << line.mid(prefix.size()).section(QLatin1Char('='), 0, 0);
    }
    return keys;
}

// Unlike keysInFile, asks QSettings itself, with a 0-based index.
bool hasKey(int index, const QString& key)
{
    QSettings s;
    s.beginReadArray(QStringLiteral("connections"));
    s.setArrayIndex(index);
    const bool has = s.contains(key);
    s.endArray();
    return has;
}

} // namespace

class TestConnectionManager : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test: the secret store starts locked and the settings empty, so no master,
    // entry or import flag carries over. encryptLegacy relies on starting locked.
    void init()
    {
        SecretStore::instance().lock();
        QSettings().clear();
    }

    void keysAndOrder()
    {
        // With a master created, encrypt below yields the ciphertext that is stored as
        // passwordEnc.
        QVERIFY(SecretStore::instance().createMaster(kMaster));
        ConnectionManager m;
        QSignalSpy changed(&m, &ConnectionManager::profilesChanged);
        ConnectionProfile p;
        p.name = QStringLiteral("Casa");
        p.host = QStringLiteral("casa.example");
        p.port = 2121;
        p.username = QStringLiteral("ana");
        p.password = QStringLiteral("clave-en-claro");
        p.passwordEnc = SecretStore::instance().encrypt(p.password);
        p.remotePath = QStringLiteral("/pub");
        p.savePassword = true;
        m.addProfile(p);
        QCOMPARE(changed.count(), 1);
        // addProfile assigns the id. It has 36 characters and no braces, the text form of a UUID
        // printed without braces.
        const QString id = m.profiles().constFirst().id;
        QCOMPARE(id.size(), 36);
        QVERIFY(!id.contains(QLatin1Char('{')));
        // The INI format lists a group's keys sorted, whatever the order of
        // writing: the set is what can be seen.
        QStringList keys = keysInFile(0);
        // "password" is absent from the expected set: the clear text is never written, only
        // passwordEnc.
        keys.sort();
        QCOMPARE(keys, (QStringList{"host", "id", "name", "passwordEnc", "port", "remotePath", "savePassword",
                                    "useSftp", "username"}));
        // An empty result means SettingsCheck found no problem for the clear password in the
        // stored settings.
        QCOMPARE(SettingsCheck::problems({p.password}), QString());

        // A new manager loads from the settings. The ciphertext comes back, the clear password
        // does not, and with no clear key the profile is not legacy.
        ConnectionManager again;
        const ConnectionProfile back = again.findById(id);
        QCOMPARE(back.name, p.name);
        QCOMPARE(back.port, 2121);
        QCOMPARE(back.remotePath, p.remotePath);
        QCOMPARE(back.passwordEnc, p.passwordEnc);
        QVERIFY(back.password.isEmpty());
        QVERIFY(!back.legacyPlain);
        // An unknown id gives a default profile: empty id, port 21, path "/".
        const ConnectionProfile none = again.findById(QStringLiteral("nadie"));
        QVERIFY(none.id.isEmpty());
        QCOMPARE(none.port, 21);
        QCOMPARE(none.remotePath, QStringLiteral("/"));

        // Saving switched off: the ciphertext key disappears.
        ConnectionProfile off = back;
        off.savePassword = false;
        // Replacing is a remove plus an add, one profilesChanged each, so the count goes from 1 to
        // 3.
        m.removeProfile(id);
        m.addProfile(off);
        QCOMPARE(changed.count(), 3);
        QVERIFY(!hasKey(0, QStringLiteral("passwordEnc")));
        // Removing an id that is not stored emits nothing, so the count stays 3.
        m.removeProfile(QStringLiteral("nadie"));
        QCOMPARE(changed.count(), 3);
    }

    void defaultsOnLoad()
    {
        // An entry with only its id and a false savePassword, so it has no port, path or password
        // keys.
        writeEntries({{QStringLiteral("a")}});
        ConnectionManager m;
        const ConnectionProfile a = m.findById(QStringLiteral("a"));
        QCOMPARE(a.port, 21);
        QCOMPARE(a.remotePath, QStringLiteral("/"));
        QVERIFY(!a.savePassword);
    }

    // legacy tells whether the entry loads as a legacy clear password. keyKept tells whether the
    // old clear key is still stored after saveAll.
    void legacyLoading_data()
    {
        QTest::addColumn<bool>("savePassword");
        QTest::addColumn<QString>("passwordEnc");
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<bool>("keyKept");
        QTest::newRow("saved, clear key") << true << QString() << true << true;
        QTest::newRow("not saved, clear key ignored and dropped") << false << QString() << false << false;
        QTest::newRow("ciphertext wins over the clear key") << true << QStringLiteral("v1:AAAA") << false << false;
    }
    void legacyLoading()
    {
        QFETCH(bool, savePassword);
        QFETCH(QString, passwordEnc);
        QFETCH(bool, legacy);
        QFETCH(bool, keyKept);
        // Every row stores the clear key; passwordEnc is written only when the row gives one.
        writeEntries({{QStringLiteral("a"), savePassword, QStringLiteral("viejo-en-claro"), passwordEnc}});
        ConnectionManager m;
        const ConnectionProfile a = m.findById(QStringLiteral("a"));
        QCOMPARE(a.legacyPlain, legacy);
        QCOMPARE(a.password, legacy ? QStringLiteral("viejo-en-claro") : QString());
        QCOMPARE(m.hasLegacyPasswords(), legacy);
        // saveAll rewrites the entries. Only a saved entry with no ciphertext keeps its clear key.
        m.saveAll();
        QCOMPARE(hasKey(0, QStringLiteral("password")), keyKept);
    }

    // A profile handed to addProfile never brings a clear key, even when it
    // carries the legacy flag of the entry it came from.
    void addedProfilesWriteNoClearKey()
    {
        // Loads as legacy: the entry is saved and has only a clear key.
        writeEntries({{QStringLiteral("a"), true, QStringLiteral("viejo-en-claro")}});
        ConnectionManager m;
        ConnectionProfile a = m.findById(QStringLiteral("a"));
        QVERIFY(a.legacyPlain);
        a.password = QStringLiteral("escrito-nuevo");
        // Putting the profile back with a new clear password must write neither the new password
        // nor the old one.
        m.removeProfile(a.id);
        m.addProfile(a);
        QVERIFY(!hasKey(0, QStringLiteral("password")));
        QCOMPARE(SettingsCheck::problems({QStringLiteral("escrito-nuevo"), QStringLiteral("viejo-en-claro")}),
                 QString());
    }

    void encryptLegacy()
    {
        // Entries a and c carry clear passwords at indices 0 and 2; b at index 1 has none.
        writeEntries({{QStringLiteral("a"), true, QStringLiteral("clave-a")},
                      {QStringLiteral("b"), false},
                      {QStringLiteral("c"), true, QStringLiteral("clave-c")}});
        ConnectionManager m;
        QSignalSpy changed(&m, &ConnectionManager::profilesChanged);
        // Locked: nothing changes, nothing is written.
        QVERIFY(!m.encryptLegacyPasswords());
        QVERIFY(hasKey(0, QStringLiteral("password")));
        QVERIFY(m.hasLegacyPasswords());

        QVERIFY(SecretStore::instance().createMaster(kMaster));
        // Once a master exists, the clear passwords are encrypted in place; profilesChanged is not
        // emitted for it.
        QVERIFY(m.encryptLegacyPasswords());
        QCOMPARE(changed.count(), 0);
        QVERIFY(!m.hasLegacyPasswords());
        for (int i : {0, 2}) {
            QVERIFY(!hasKey(i, QStringLiteral("password")));
            QVERIFY(hasKey(i, QStringLiteral("passwordEnc")));
        }
        QCOMPARE(SettingsCheck::problems({QStringLiteral("clave-a"), QStringLiteral("clave-c")}), QString());
        ConnectionManager again;
        // decrypt gives an optional. value_or(QString()) turns a failed decryption into an empty
        // string, which then fails the comparison.
        QCOMPARE(SecretStore::instance().decrypt(again.findById(QStringLiteral("c")).passwordEnc).value_or(QString()),
                 QStringLiteral("clave-c"));
        QVERIFY(again.findById(QStringLiteral("c")).password.isEmpty());
    }

    void dropLegacy()
    {
        // b asks to save but has no clear password, so dropping leaves its flag alone.
        writeEntries({{QStringLiteral("a"), true, QStringLiteral("clave-a")}, {QStringLiteral("b"), true}});
        ConnectionManager m;
        // Dropping turns savePassword off for entries that have a clear password and removes their
        // clear key without writing a ciphertext.
        m.dropLegacyPasswords();
        QVERIFY(!m.hasLegacyPasswords());
        ConnectionManager again;
        QCOMPARE(again.profiles().size(), 2);
        QVERIFY(!again.findById(QStringLiteral("a")).savePassword);
        QVERIFY(again.findById(QStringLiteral("b")).savePassword); // had no clear password
        QVERIFY(!hasKey(0, QStringLiteral("password")));
        QVERIFY(!hasKey(0, QStringLiteral("passwordEnc")));
        QCOMPARE(SettingsCheck::problems({QStringLiteral("clave-a")}), QString());
    }

    void clearEncrypted()
    {
        // a holds only a ciphertext; b asks to save with nothing stored.
        writeEntries({{QStringLiteral("a"), true, QString(), QStringLiteral("v1:cifrado")},
                      {QStringLiteral("b"), true}});
        ConnectionManager m;
        QSignalSpy changed(&m, &ConnectionManager::profilesChanged);
        // One profilesChanged covers the whole clearing. a loses both its flag and its ciphertext,
        // while b, which had no ciphertext, keeps its flag.
        m.clearEncryptedPasswords();
        QCOMPARE(changed.count(), 1);
        ConnectionManager again;
        QVERIFY(!again.findById(QStringLiteral("a")).savePassword);
        QVERIFY(again.findById(QStringLiteral("a")).passwordEnc.isEmpty());
        QVERIFY(again.findById(QStringLiteral("b")).savePassword);
    }

    // The saved SSH servers take the SFTP entries over, once.
    void sftpImport()
    {
        // The import reads ciphertexts written under this master. The singleton manager is the one
        // whose loadAll runs the import.
        QVERIFY(SecretStore::instance().createMaster(kMaster));
        const QString enc = SecretStore::instance().encrypt(QStringLiteral("clave-sftp"));
        // ftp is plain FTP. s1 is SFTP with a ciphertext, port 0 and path "/". s2 does not save
        // and has port 2222 and "/srv/www". s3 asks to save but has no ciphertext, no port and an
        // empty path.
        writeEntries({{QStringLiteral("ftp"), false},
                      {QStringLiteral("s1"), true, QString(), enc, true, 0, QStringLiteral("/")},
                      {QStringLiteral("s2"), false, QString(), QString(), true, 2222, QStringLiteral("/srv/www")},
                      {QStringLiteral("s3"), true, QString(), QString(), true, QVariant(), QString()}});
        ConnectionManager::instance()->loadAll();
        {
            SshServerStore store;
            const QList<SshServerProfile> servers = store.servers();
            QCOMPARE(servers.size(), 3);
            const SshServerProfile& a = servers.at(0);
            QCOMPARE(a.id.size(), 36);
            QCOMPARE(a.name, QStringLiteral("Nombre s1"));
            QCOMPARE(a.host, QStringLiteral("s1.example"));
            QCOMPARE(a.user, QStringLiteral("ana"));
            // For s1, port 0 becomes 22 and path "/" becomes "~". s2's explicit port and path pass
            // through unchanged.
            QCOMPARE(a.port, quint16(22));
            QCOMPARE(a.startPath, QStringLiteral("~"));
            QCOMPARE(a.auth, int(SshServerProfile::Automatic));
            QVERIFY(a.saveSecrets);
            QCOMPARE(SecretStore::instance().decrypt(a.passwordEnc).value_or(QString()),
                     QStringLiteral("clave-sftp"));
            const SshServerProfile& b = servers.at(1);
            QCOMPARE(b.port, quint16(2222));
            QCOMPARE(b.startPath, QStringLiteral("/srv/www"));
            QVERIFY(!b.saveSecrets);
            const SshServerProfile& c = servers.at(2);
            QCOMPARE(c.port, quint16(21)); // a missing port loads as FTP's
            QCOMPARE(c.startPath, QStringLiteral("~"));
            // s3 asked to save but brought no ciphertext, so it does not save secrets.
            QVERIFY(!c.saveSecrets);
            QVERIFY(c.passwordEnc.isEmpty());
        }
        // The imported SFTP entries leave the connection list; only the FTP one stays.
        const QList<ConnectionProfile> left = ConnectionManager::instance()->profiles();
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first().id, QStringLiteral("ftp"));
        // This flag marks the import as done, and it is what stops the second run below.
        QVERIFY(QSettings().value(QStringLiteral("sshServersImportedSftp")).toBool());
        QCOMPARE(SettingsCheck::problems({QStringLiteral("clave-sftp"), kMaster}), QString());

        // A second start imports nothing, even with a new SFTP entry.
        writeEntries({{QStringLiteral("ftp"), false}, {QStringLiteral("s4"), false, {}, {}, true}});
        ConnectionManager::instance()->loadAll();
        SshServerStore second;
        // The server count stays 3, and s4 stays among the connections, which now hold ftp and s4.
        QCOMPARE(second.servers().size(), 3);
        QCOMPARE(ConnectionManager::instance()->profiles().size(), 2);
    }
};

TZN_TEST_CORE_MAIN(TestConnectionManager)
#include "tst_connectionmanager.moc"
