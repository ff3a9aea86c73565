// The saved SSH servers: reading and writing the "sshServers" array, ids,
// and that plain secrets never reach the settings.
#include "ssh/sshserverstore.h"

#include "testenv.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

class TestSshServerStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function, so each test starts from an empty default QSettings store;
    // the fixed keys such as sshServers/1 below depend on nothing being left over from an earlier
    // test.
    void init() { QSettings().clear(); }

    void loadsAsStored()
    {
        {
            QSettings s;
            // Four raw entries are written: index 1 has only an id and index 2 only a host, so
            // only entries 0 and 3 should load, which gives the count of 2 checked below.
            s.beginWriteArray(QStringLiteral("sshServers"), 4);
            s.setArrayIndex(0);
            s.setValue("id", "a");
            s.setValue("host", "uno.example");
            s.setValue("user", "ana");
            s.setValue("port", 2222);
            s.setValue("auth", "key");
            s.setValue("keyFile", "/home/ana/.ssh/id_ed25519");
            // The nested tunnels array inside entry 0 stores only a kind, so every other tunnel
            // field checked below must come from the loader's defaults.
            s.beginWriteArray(QStringLiteral("tunnels"), 1);
            s.setArrayIndex(0);
            s.setValue("kind", "dynamic");
            s.endArray();
            s.setArrayIndex(1);
            s.setValue("id", "sin-host");
            s.setArrayIndex(2);
            s.setValue("host", "sin-id.example");
            s.setArrayIndex(3);
            s.setValue("id", "b");
            s.setValue("name", "Casa");
            s.setValue("host", "dos.example");
            // "otra" is not a known auth name; the test expects it to load as Automatic.
            s.setValue("auth", "otra");
            s.endArray();
        }
        SshServerStore store;
        const QList<SshServerProfile> servers = store.servers();
        QCOMPARE(servers.size(), 2); // entries without id or host are dropped
        const SshServerProfile a = store.find(QStringLiteral("a"));
        QCOMPARE(a.host, QStringLiteral("uno.example"));
        QCOMPARE(a.port, quint16(2222));
        QCOMPARE(a.auth, int(SshServerProfile::Key));
        QCOMPARE(a.keyFile, QStringLiteral("/home/ana/.ssh/id_ed25519"));
        // startPath was never written, so this checks its default of "~".
        QCOMPARE(a.startPath, QStringLiteral("~"));
        // With no name stored, displayName falls back to user@host; entry b has a name and shows
        // "Casa" instead.
        QCOMPARE(a.displayName(), QStringLiteral("ana@uno.example"));
        QCOMPARE(a.tunnels.size(), 1);
        const SshTunnelProfile t = a.tunnels.first();
        QCOMPARE(t.kind, int(SshTunnelProfile::Dynamic));
        QCOMPARE(t.listenHost, QStringLiteral("127.0.0.1"));
        QCOMPARE(t.targetHost, QStringLiteral("127.0.0.1"));
        QVERIFY(t.autoStart);
        QCOMPARE(t.maxConnections, 64);
        const SshServerProfile b = store.find(QStringLiteral("b"));
        QCOMPARE(b.auth, int(SshServerProfile::Automatic));
        QCOMPARE(b.port, quint16(22));
        QCOMPARE(b.displayName(), QStringLiteral("Casa"));

        // The lookup is case-sensitive, so "A" misses entry "a"; a miss returns a default profile
        // with an empty id, port 22 and startPath "~".
        const SshServerProfile none = store.find(QStringLiteral("A"));
        QVERIFY(none.id.isEmpty());
        QCOMPARE(none.port, quint16(22));
        QCOMPARE(none.startPath, QStringLiteral("~"));
    }

    void saveKeepsNoPlainSecrets()
    {
        SshServerStore store;
        QSignalSpy changed(&store, &SshServerStore::changed);
        SshServerProfile p;
        p.host = QStringLiteral("h.example");
        p.user = QStringLiteral("u");
        p.password = QStringLiteral("claro");
        // Both the plain and the encoded password are set with saveSecrets off; the checks below
        // expect the server's passwordEnc to be dropped while the tunnel's socksPasswordEnc is
        // still written.
        p.passwordEnc = QStringLiteral("v1:AAAA");
        p.saveSecrets = false;
        SshTunnelProfile t;
        t.socksPassword = QStringLiteral("socks-claro");
        t.socksPasswordEnc = QStringLiteral("v1:BBBB");
        p.tunnels << t;
        // An empty id makes save generate one, which is returned and must not be in braced form.
        const QString id = store.save(p);
        QVERIFY(!id.isEmpty());
        QVERIFY(!id.contains(QLatin1Char('{')));
        QCOMPARE(changed.size(), 1);

        QSettings s;
        // QSettings array paths count from 1, so the first saved entry is sshServers/1.
        QCOMPARE(s.value(QStringLiteral("sshServers/1/id")).toString(), id);
        QVERIFY(!s.contains(QStringLiteral("sshServers/1/passwordEnc")));
        QCOMPARE(s.value(QStringLiteral("sshServers/1/tunnels/1/socksPasswordEnc")).toString(),
                 QStringLiteral("v1:BBBB"));
        // "claro" is a substring of both plain secrets, so any key whose value contains it would
        // show a plain secret leaking.
        for (const QString& key : s.allKeys())
            QVERIFY2(!s.value(key).toString().contains(QLatin1String("claro")), qPrintable(key));
        // An auth value left unset on the profile is stored as the text "automatic".
        QCOMPARE(s.value(QStringLiteral("sshServers/1/auth")).toString(), QStringLiteral("automatic"));

        // A record with an id not in the list is appended under that id;
        // saving it again replaces it.
        SshServerProfile q;
        q.id = QStringLiteral("fijo");
        q.host = QStringLiteral("q.example");
        q.saveSecrets = true;
        q.passwordEnc = QStringLiteral("v1:CCCC");
        QCOMPARE(store.save(q), QStringLiteral("fijo"));
        q.name = QStringLiteral("Nuevo nombre");
        store.save(q);
        // The second save of "fijo" replaced the entry instead of adding one, so the list still
        // holds only two servers.
        QCOMPARE(store.servers().size(), 2);
        // A new store reads back from QSettings, which shows that the saves were written through
        // and not only kept in memory.
        SshServerStore reread;
        QCOMPARE(reread.find(QStringLiteral("fijo")).name, QStringLiteral("Nuevo nombre"));
        QCOMPARE(reread.find(QStringLiteral("fijo")).passwordEnc, QStringLiteral("v1:CCCC"));
        // The plain password is never read back from settings.
        QVERIFY(reread.find(id).password.isEmpty());
    }

    void removeAndClearSecrets()
    {
        SshServerStore store;
        SshServerProfile p;
        p.id = QStringLiteral("x");
        p.host = QStringLiteral("x.example");
        p.saveSecrets = true;
        p.passwordEnc = QStringLiteral("v1:AAAA");
        p.passphraseEnc = QStringLiteral("v1:DDDD");
        SshTunnelProfile t;
        t.socksPasswordEnc = QStringLiteral("v1:BBBB");
        p.tunnels << t;
        store.save(p);
        QSignalSpy changed(&store, &SshServerStore::changed);
        // Removing an unknown id must not emit changed.
        store.remove(QStringLiteral("nadie"));
        QCOMPARE(changed.size(), 0);

        // Strips every key ending in "Enc", the tunnel ones included, turns saveSecrets off and
        // emits changed once.
        store.clearEncryptedSecrets();
        QCOMPARE(changed.size(), 1);
        QSettings s;
        for (const QString& key : s.allKeys())
            QVERIFY2(!key.endsWith(QLatin1String("Enc")), qPrintable(key));
        QVERIFY(!store.find(QStringLiteral("x")).saveSecrets);

        store.remove(QStringLiteral("x"));
        QCOMPARE(changed.size(), 2);
        QVERIFY(store.servers().isEmpty());
        // A fresh store also finds no servers, so the remove reached the settings.
        QCOMPARE(SshServerStore().servers().size(), 0);
    }
};

TZN_TEST_CORE_MAIN(TestSshServerStore)
#include "tst_sshserverstore.moc"
