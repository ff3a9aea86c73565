// A saved SSH server's secrets moved between stored and plain form without
// the servers dialog: when the master password is asked, what is filled,
// and what a secret that does not decrypt does.
#include "sshui/sshserverdialog.h"

#include "modaldriver.h"
#include "remote/secretstore.h"
#include "settingscheck.h"
#include "testenv.h"

#include <QSettings>
#include <QTest>

namespace {

// Master password that init creates before every test function; each driver types it into the
// unlock prompt, so the prompt and the store agree.
const QString kMaster = QStringLiteral("maestra-de-servidores");

// Builds a dynamic tunnel with only its kind and description set; the description is what the
// undecryptable-secret warning names, as «Navegar» in the last unlockCases row.
SshTunnelProfile socksTunnel(const QString& description)
{
    SshTunnelProfile t;
    t.kind = SshTunnelProfile::Dynamic;
    t.description = description;
    return t;
}

} // namespace

class TestSshServerSecrets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Locks before clearing the settings and creating the master, so each test starts on empty
    // settings with the store open. Tests encrypt while it is open, then lock it themselves so
    // that unlocking has to ask.
    void init()
    {
        SecretStore::instance().lock();
        QSettings().clear();
        QVERIFY(SecretStore::instance().createMaster(kMaster));
    }

    // Only passphraseEnc stored: one question, the passphrase alone.
    void unlockOnlyPassphrase()
    {
        SshServerProfile p;
        p.saveSecrets = true;
        p.passphraseEnc = SecretStore::instance().encrypt(QStringLiteral("frase secreta"));
        // Locking after encrypting is what makes unlockSecrets show the master prompt at all.
        SecretStore::instance().lock();
        ModalDriver driver;
        // The driver answers the next modal by putting kMaster in the claveMaestra field and
        // pressing Desbloquear.
        driver.fill({{"claveMaestra", kMaster}}, QStringLiteral("Desbloquear"));
        QVERIFY(SshServerDialog::unlockSecrets(p, nullptr));
        QCOMPARE(driver.seen.size(), 1);
        QCOMPARE(driver.seen.first().title, QStringLiteral("Contraseña maestra"));
        QCOMPARE(p.passphrase, QStringLiteral("frase secreta"));
        QVERIFY(p.password.isEmpty());
    }

    // "good" stores a real ciphertext, "bad" a tampered one, and empty stores nothing. The rows
    // show the split: with saveSecrets off a stored server password is neither asked for nor
    // filled, but a SOCKS one still is. A server password that fails to decrypt is passed over
    // with result true, while a SOCKS one that fails gives false and a warning.
    void unlockCases_data()
    {
        QTest::addColumn<bool>("saveSecrets");
        QTest::addColumn<QString>("passwordEnc"); // "good", "bad" or empty
        QTest::addColumn<QString>("socksEnc");    // "good", "bad" or empty
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("socks");
        QTest::addColumn<QString>("warning");
        QTest::newRow("nothing stored") << true << "" << "" << false << true << "" << "" << "";
        QTest::newRow("secrets not saved") << false << "good" << "" << false << true << "" << "" << "";
        QTest::newRow("password") << true << "good" << "" << true << true << "clave" << "" << "";
        QTest::newRow("password does not decrypt: passed over")
            << true << "bad" << "" << true << true << "" << "" << "";
        QTest::newRow("socks, secrets not saved") << false << "" << "good" << true << true << "" << "proxy" << "";
        QTest::newRow("socks does not decrypt")
            << true << "good" << "bad" << true << false << "" << ""
            << "No se pudo descifrar la contraseña del proxy «Navegar». Escríbala de nuevo.";
    }
    void unlockCases()
    {
        QFETCH(bool, saveSecrets);
        QFETCH(QString, passwordEnc);
        QFETCH(QString, socksEnc);
        QFETCH(bool, asks);
        QFETCH(bool, result);
        QFETCH(QString, password);
        QFETCH(QString, socks);
        QFETCH(QString, warning);
        SecretStore& store = SecretStore::instance();
        // A real ciphertext with the character at index 10 swapped to 'A', or to 'B' when it
        // already was 'A'. The ternary guarantees a change, so the text keeps its form but no
        // longer decrypts.
        QString bad = store.encrypt(QStringLiteral("x"));
        bad[10] = bad[10] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        // Turns a row's marker into the stored value; "good" encrypts now, while the store is
        // still open.
        auto stored = [&](const QString& which, const QString& plain) {
            return which == QLatin1String("good") ? store.encrypt(plain)
                                                  : which == QLatin1String("bad") ? bad : QString();
        };
        SshServerProfile p;
        p.saveSecrets = saveSecrets;
        p.passwordEnc = stored(passwordEnc, QStringLiteral("clave"));
        p.tunnels.append(socksTunnel(QStringLiteral("Navegar")));
        p.tunnels.first().socksPasswordEnc = stored(socksEnc, QStringLiteral("proxy"));
        // Locked only after every ciphertext is made, so any decryption has to go through the
        // prompt.
        store.lock();

        ModalDriver driver;
        driver.fill({{"claveMaestra", kMaster}}, QStringLiteral("Desbloquear"));
        QCOMPARE(SshServerDialog::unlockSecrets(p, nullptr), result);
        // Lets queued events run before the driver's state is read.
        QCoreApplication::processEvents();
        QCOMPARE(driver.done(), asks);
        QCOMPARE(p.password, password);
        QCOMPARE(p.tunnels.first().socksPassword, socks);
        // One dialog for the prompt plus one for a warning; "socks does not decrypt" expects two,
        // "nothing stored" none.
        QCOMPARE(driver.seen.size(), (asks ? 1 : 0) + (warning.isEmpty() ? 0 : 1));
        if (!warning.isEmpty()) {
            QCOMPARE(driver.seen.last().title, QStringLiteral("Servidores SSH"));
            QCOMPARE(driver.seen.last().text, warning);
        }
    }

    // Pressing Cancelar on the prompt makes unlockSecrets return false and fill nothing.
    void masterRefused()
    {
        SshServerProfile p;
        p.saveSecrets = true;
        p.passwordEnc = SecretStore::instance().encrypt(QStringLiteral("clave"));
        SecretStore::instance().lock();
        ModalDriver driver;
        driver.press(QStringLiteral("Cancelar"));
        QVERIFY(!SshServerDialog::unlockSecrets(p, nullptr));
        QVERIFY(p.password.isEmpty());
    }

    // A typed SOCKS password is encrypted whatever the server's saving says;
    // without decryptStored the stored ones stay as they are.
    void tunnelSecretsEncrypt()
    {
        // Three tunnels: one with a typed password, one with only a ciphertext, one with neither.
        // saveSecrets stays at its default, which the comment above says does not matter for typed
        // SOCKS passwords.
        SecretStore& store = SecretStore::instance();
        SshServerProfile p;
        p.tunnels = {socksTunnel(QStringLiteral("uno")), socksTunnel(QStringLiteral("dos")),
                     socksTunnel(QStringLiteral("tres"))};
        p.tunnels[0].socksPassword = QStringLiteral("tecleada");
        p.tunnels[1].socksPasswordEnc = store.encrypt(QStringLiteral("guardada"));
        store.lock();
        ModalDriver driver;
        driver.fill({{"claveMaestra", kMaster}}, QStringLiteral("Desbloquear"));
        // With decryptStored false, the one prompt serves only to encrypt the typed password. The
        // stored one is not turned back into socksPassword, and the empty tunnel gets no
        // ciphertext.
        QVERIFY(SshServerDialog::tunnelSecrets(p, false, nullptr));
        QCOMPARE(driver.seen.size(), 1);
        QCOMPARE(store.decrypt(p.tunnels[0].socksPasswordEnc).value_or(QString()), QStringLiteral("tecleada"));
        QVERIFY(p.tunnels[1].socksPassword.isEmpty());
        QVERIFY(p.tunnels[2].socksPasswordEnc.isEmpty());

        // What the store keeps of it: ciphertexts only, file owner-only.
        p.host = QStringLiteral("h.example");
        SshServerStore servers;
        servers.save(p);
        // The master is checked along with both plain passwords, so none of the three may be found
        // by the settings check after save.
        QCOMPARE(SettingsCheck::problems({QStringLiteral("tecleada"), QStringLiteral("guardada"), kMaster}), QString());
    }

    // With the store locked and decryptStored true, tunnelSecrets returns true without a dialog,
    // both with no tunnels and with a tunnel that has neither a typed nor a stored SOCKS password.
    void noTunnelsAsksNothing()
    {
        SecretStore::instance().lock();
        SshServerProfile p;
        ModalDriver driver;
        QVERIFY(SshServerDialog::tunnelSecrets(p, true, nullptr));
        p.tunnels.append(socksTunnel(QStringLiteral("vacío")));
        QVERIFY(SshServerDialog::tunnelSecrets(p, true, nullptr));
        QCoreApplication::processEvents();
        QVERIFY(driver.seen.isEmpty());
    }
};

TZN_TEST_MAIN(TestSshServerSecrets)
#include "tst_sshserversecrets.moc"
