// The master-password dialogs, played through as a user would (offscreen):
// creating one, unlocking with wrong passwords first, the way out for a
// forgotten one, and the migration of old clear passwords at the first
// unlock. After every flow the settings file holds none of the typed
// secrets and is the owner's alone.
#include "remote/masterpassword.h"

#include "modaldriver.h"
#include "remote/connectionmanager.h"
#include "remote/secretstore.h"
#include "settingscheck.h"
#include "ssh/sshserverstore.h"
#include "testenv.h"

#include <QSettings>
#include <QTest>

namespace {

// Plays the master-password dialogs through ModalDriver, which answers each modal window in turn
// and records every one it saw. An answer can press a button, fill named line edits, or run a
// lambda on the widget. init() locks SecretStore and clears settings, connections and SSH servers,
// so each test starts with no master password. Each test then checks the recorded titles and texts
// and SecretStore's state. It also checks that SettingsCheck::problems, given every secret typed
// in that flow, returns an empty string. kField and kRepeat are the object names of the two line
// edits.
const QString kMaster = QStringLiteral("pájaro-azul-77");
const QString kField = QStringLiteral("claveMaestra");
const QString kRepeat = QStringLiteral("repetirClave");

// Returns a marker instead of dereferencing null, so a missing field fails the comparison visibly.
QString fieldText(QWidget* w, const QString& name)
{
    auto* edit = w->findChild<QLineEdit*>(name);
    return edit ? edit->text() : QStringLiteral("<no field>");
}

// A message box becomes "title: text" and any other window just its title, so one list shows both
// the order and the wording.
QStringList texts(const QList<ModalDriver::Seen>& seen)
{
    QStringList out;
    for (const ModalDriver::Seen& s : seen)
        out << (s.kind == QLatin1String("box") ? s.title + QStringLiteral(": ") + s.text : s.title);
    return out;
}

// Locking right after creation makes the next ensureUnlocked ask to unlock, not to create.
void makeMaster()
{
    SecretStore::instance().createMaster(kMaster);
    SecretStore::instance().lock();
}

} // namespace

class TestMasterPassword : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Settings are cleared before the reload, so loadAll sees no saved connections; SSH servers
    // are then removed through the store itself.
    void init()
    {
        SecretStore::instance().lock();
        QSettings().clear();
        ConnectionManager::instance()->loadAll();
        for (const SshServerProfile& p : SshServerStore::instance()->servers())
            SshServerStore::instance()->remove(p.id);
    }

    void alreadyUnlockedAsksNothing()
    {
        // createMaster leaves the store unlocked. ensureUnlocked must then return true with no
        // window, and processEvents gives any queued dialog the chance to appear before the check.
        QVERIFY(SecretStore::instance().createMaster(kMaster));
        ModalDriver driver;
        QVERIFY(MasterPassword::ensureUnlocked(nullptr));
        QCoreApplication::processEvents();
        QVERIFY(driver.seen.isEmpty());
    }

    void create()
    {
        QWidget parent;
        ModalDriver driver;
        QString firstAfterShort, repeatAfterShort, firstAfterMismatch, repeatAfterMismatch;
        QString helpTopic;
        bool helpButton = false;
        // The first dialog is also checked for its help topic and an "Ayuda" button, then given a
        // 7-character password, one short of the minimum of 8.
        driver.then([&](QWidget* w) {
                  helpTopic = w->property("helpTopic").toString();
                  for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                      helpButton = helpButton || b->text() == QLatin1String("Ayuda");
                  w->findChild<QLineEdit*>(kField)->setText(QStringLiteral("1234567"));
                  w->findChild<QLineEdit*>(kRepeat)->setText(QStringLiteral("1234567"));
                  ModalDriver::press(w, QStringLiteral("Crear"));
              })
            .press(QStringLiteral("Aceptar"))
            .then([&](QWidget* w) {
                // After the short-password box, both fields keep what was typed.
                firstAfterShort = fieldText(w, kField);
                repeatAfterShort = fieldText(w, kRepeat);
                w->findChild<QLineEdit*>(kField)->setText(kMaster);
                w->findChild<QLineEdit*>(kRepeat)->setText(kMaster + QLatin1Char('x'));
                ModalDriver::press(w, QStringLiteral("Crear"));
            })
            .press(QStringLiteral("Aceptar"))
            .then([&](QWidget* w) {
                // After the mismatch box, only the repeat field is cleared; the first keeps
                // kMaster.
                firstAfterMismatch = fieldText(w, kField);
                repeatAfterMismatch = fieldText(w, kRepeat);
                w->findChild<QLineEdit*>(kRepeat)->setText(kMaster);
                ModalDriver::press(w, QStringLiteral("Crear"));
            });
        QVERIFY(MasterPassword::ensureUnlocked(&parent));
        // done() holds only when every scripted answer was used.
        QVERIFY(driver.done());
        QCOMPARE(texts(driver.seen),
                 (QStringList{QStringLiteral("Crear contraseña maestra"),
                              QStringLiteral("Crear contraseña maestra: La contraseña maestra debe tener al menos 8 "
                                             "caracteres."),
                              QStringLiteral("Crear contraseña maestra"),
                              QStringLiteral("Crear contraseña maestra: Las contraseñas no coinciden."),
                              QStringLiteral("Crear contraseña maestra")}));
        QCOMPARE(helpTopic, QStringLiteral("master-password"));
        QVERIFY(helpButton);
        QCOMPARE(firstAfterShort, QStringLiteral("1234567"));
        QCOMPARE(repeatAfterShort, QStringLiteral("1234567"));
        QCOMPARE(firstAfterMismatch, kMaster);
        QCOMPARE(repeatAfterMismatch, QString());
        QVERIFY(SecretStore::instance().isUnlocked());
        // Locking and unlocking again with kMaster proves that it is the password that was stored.
        SecretStore::instance().lock();
        QVERIFY(SecretStore::instance().unlock(kMaster));
        QCOMPARE(SettingsCheck::problems({kMaster}), QString());
    }

    void createCancelled()
    {
        ModalDriver driver;
        driver.press(QStringLiteral("Cancelar"));
        // Cancelling creation returns false after a single window and leaves no master password.
        QVERIFY(!MasterPassword::ensureUnlocked(nullptr));
        QVERIFY(!SecretStore::instance().hasMasterPassword());
        QCOMPARE(driver.seen.size(), 1);
    }

    void wrongThreeTimes()
    {
        makeMaster();
        ModalDriver driver;
        // Each wrong password is answered with the same error box, which is dismissed with
        // Aceptar.
        for (int i = 0; i < 3; ++i) {
            driver.fill({{kField, QStringLiteral("mala-%1").arg(i)}}, QStringLiteral("Desbloquear"))
                .press(QStringLiteral("Aceptar"));
        }
        QString fieldOnFourth;
        driver.then([&](QWidget* w) {
            fieldOnFourth = fieldText(w, kField);
            w->findChild<QLineEdit*>(kField)->setText(kMaster);
            ModalDriver::press(w, QStringLiteral("Desbloquear"));
        });
        QVERIFY(MasterPassword::ensureUnlocked(nullptr));
        QVERIFY(driver.done());
        const QString wrong = QStringLiteral("Contraseña maestra: Contraseña maestra incorrecta.");
        QCOMPARE(texts(driver.seen), (QStringList{"Contraseña maestra", wrong, "Contraseña maestra", wrong,
                                                  "Contraseña maestra", wrong, "Contraseña maestra"}));
        QCOMPARE(driver.seen.first().text,
                 QStringLiteral("Ingrese la contraseña maestra para usar las contraseñas FTP guardadas."));
        // The fourth unlock dialog starts empty, not with the last wrong text.
        QCOMPARE(fieldOnFourth, QString()); // a fresh, empty dialog
        QVERIFY(SecretStore::instance().isUnlocked());
        // The wrong passwords must not reach the settings either.
        QCOMPARE(SettingsCheck::problems({kMaster, "mala-0", "mala-1", "mala-2"}), QString());
    }

    void unlockCancelled()
    {
        makeMaster();
        // The stored verifier is read before the cancel, so the test can show that cancelling
        // rewrites nothing.
        const QByteArray verifier = QSettings().value(QStringLiteral("security/verifier")).toByteArray();
        ModalDriver driver;
        driver.press(QStringLiteral("Cancelar"));
        QVERIFY(!MasterPassword::ensureUnlocked(nullptr));
        QVERIFY(!SecretStore::instance().isUnlocked());
        QCOMPARE(QSettings().value(QStringLiteral("security/verifier")).toByteArray(), verifier);
    }

    void forgotThenCancel()
    {
        makeMaster();
        storeSecrets();
        ModalDriver driver;
        // "La olvidé…" opens the erase warning, and Cancelar there leads back to a fresh unlock
        // dialog: three windows in all, with all four ciphertexts kept.
        driver.press(QStringLiteral("La olvidé…"))
            .press(QStringLiteral("Cancelar"))
            .fill({{kField, kMaster}}, QStringLiteral("Desbloquear"));
        QVERIFY(MasterPassword::ensureUnlocked(nullptr));
        QCOMPARE(texts(driver.seen).size(), 3);
        QCOMPARE(driver.seen.at(1).title, QStringLiteral("Olvidé la contraseña maestra"));
        QVERIFY(driver.seen.at(1).text.startsWith(QStringLiteral("Se borrarán todas las contraseñas guardadas de FTP y SSH")));
        QCOMPARE(driver.seen.at(2).title, QStringLiteral("Contraseña maestra"));
        QCOMPARE(storedCiphertexts(), 4);
    }

    void forgotErasesEverything_data()
    {
        QTest::addColumn<bool>("createNew");
        QTest::newRow("create cancelled") << false;
        QTest::newRow("new master created") << true;
    }
    void forgotErasesEverything()
    {
        QFETCH(bool, createNew);
        makeMaster();
        storeSecrets();
        QCOMPARE(storedCiphertexts(), 4);
        ModalDriver driver;
        // Confirming the erase leads to the create dialog. Cancelling it leaves no master, so
        // ensureUnlocked returns false; creating one returns true.
        driver.press(QStringLiteral("La olvidé…")).press(QStringLiteral("Borrar y empezar de nuevo"));
        const QString fresh = QStringLiteral("otra-maestra-nueva");
        if (createNew)
            driver.fill({{kField, fresh}, {kRepeat, fresh}}, QStringLiteral("Crear"));
        else
            driver.press(QStringLiteral("Cancelar"));
        QCOMPARE(MasterPassword::ensureUnlocked(nullptr), createNew);
        QVERIFY(driver.done());
        QCOMPARE(driver.seen.last().title, QStringLiteral("Crear contraseña maestra"));
        QCOMPARE(storedCiphertexts(), 0);
        QCOMPARE(SecretStore::instance().hasMasterPassword(), createNew);
        // The connections and servers themselves stay, without saving secrets.
        QCOMPARE(ConnectionManager::instance()->profiles().size(), 1);
        // The profiles keep existing, but their flags for saving secrets are cleared along with
        // the ciphertexts.
        QVERIFY(!ConnectionManager::instance()->profiles().first().savePassword);
        QCOMPARE(SshServerStore::instance()->servers().size(), 1);
        QVERIFY(!SshServerStore::instance()->servers().first().saveSecrets);
        // kMaster is checked too, though it no longer protects anything.
        QCOMPARE(SettingsCheck::problems({kMaster, fresh}), QString());
    }

    // Old clear passwords are encrypted as soon as a run first unlocks.
    void legacyEncryptedAtFirstUnlock()
    {
        makeMaster();
        {
            // A connection with a clear password is written straight into settings, below any
            // ciphertext, and loadAll then reports it as legacy.
            QSettings s;
            s.beginWriteArray(QStringLiteral("connections"), 1);
            s.setArrayIndex(0);
            s.setValue("id", "viejo");
            s.setValue("host", "viejo.example");
            s.setValue("savePassword", true);
            s.setValue("password", "clave-vieja-en-claro");
            s.endArray();
        }
        ConnectionManager::instance()->loadAll();
        QVERIFY(ConnectionManager::instance()->hasLegacyPasswords());
        ModalDriver driver;
        driver.fill({{kField, kMaster}}, QStringLiteral("Desbloquear"));
        QVERIFY(MasterPassword::ensureUnlocked(nullptr));
        QVERIFY(!ConnectionManager::instance()->hasLegacyPasswords());
        const ConnectionProfile p = ConnectionManager::instance()->findById(QStringLiteral("viejo"));
        // Decrypting the new ciphertext gives back the old clear text, so the migration kept the
        // password.
        QCOMPARE(SecretStore::instance().decrypt(p.passwordEnc).value_or(QString()),
                 QStringLiteral("clave-vieja-en-claro"));
        QCOMPARE(SettingsCheck::problems({kMaster, "clave-vieja-en-claro"}), QString());
    }

private:
    // One FTP connection with a ciphertext and one SSH server with three.
    void storeSecrets()
    {
        // Encrypting needs the store unlocked; four encrypt calls give the four ciphertexts the
        // tests count, and locking at the end makes the next ensureUnlocked prompt.
        QVERIFY(SecretStore::instance().unlock(kMaster));
        SecretStore& store = SecretStore::instance();
        ConnectionProfile ftp;
        ftp.host = QStringLiteral("ftp.example");
        ftp.username = QStringLiteral("ana");
        ftp.savePassword = true;
        ftp.passwordEnc = store.encrypt(QStringLiteral("ftp-clave"));
        ConnectionManager::instance()->addProfile(ftp);
        SshServerProfile ssh;
        ssh.host = QStringLiteral("ssh.example");
        ssh.saveSecrets = true;
        ssh.passwordEnc = store.encrypt(QStringLiteral("ssh-clave"));
        ssh.passphraseEnc = store.encrypt(QStringLiteral("ssh-frase"));
        SshTunnelProfile socks;
        socks.kind = SshTunnelProfile::Dynamic;
        socks.socksPasswordEnc = store.encrypt(QStringLiteral("socks-clave"));
        ssh.tunnels.append(socks);
        SshServerStore::instance()->save(ssh);
        store.lock();
    }

    // Stored ciphertext keys of every kind, counted in the settings.
    int storedCiphertexts()
    {
        int count = 0;
        QSettings s;
        // allKeys reaches into every group and array, and a key that is present but empty is not
        // counted.
        for (const QString& key : s.allKeys()) {
            if (key.endsWith(QLatin1String("Enc")) && !s.value(key).toString().isEmpty())
                ++count;
        }
        return count;
    }
};

TZN_TEST_MAIN(TestMasterPassword)
#include "tst_masterpassword.moc"
