// "Conexiones FTP" played through offscreen: the form, saving, connecting
// with a stored (encrypted) password, the legacy offer, validation, the
// plain-FTP notice, and what reaches the settings.
#include "remote/connectiondialog.h"

#include "modaldriver.h"
#include "remote/secretstore.h"
#include "settingscheck.h"
#include "testenv.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

namespace {

// The master password for every store created in these tests. It is also passed with the plain
// passwords to SettingsCheck::problems, which is expected to report nothing for them.
const QString kMaster = QStringLiteral("maestra-del-dialogo");

// findChild gives null when no child has that object name, so a renamed widget makes the test
// dereference null.
template <typename T>
T* field(QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QLatin1String(name));
}

QLineEdit* edit(QWidget* dialog, const char* name)
{
    return field<QLineEdit>(dialog, name);
}

// Clicks the first button whose text matches exactly, emoji included. If none matches it only
// warns, and the test then fails at a later check.
void click(QWidget* dialog, const QString& text)
{
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
        if (b->text() == text) {
            b->click();
            return;
        }
    }
    qWarning("no button %s", qPrintable(text));
}

void fillNew(QWidget* dialog, const QString& host, const QString& user, const QString& password, bool save)
{
    edit(dialog, "nameEdit")->setText(QStringLiteral("Prueba"));
    edit(dialog, "hostEdit")->setText(host);
    edit(dialog, "userEdit")->setText(user);
    edit(dialog, "passwordEdit")->setText(password);
    field<QCheckBox>(dialog, "savePasswordCheck")->setChecked(save);
}

// A saved connection with an encrypted password; the store is left locked.
ConnectionProfile savedWithCiphertext(const QString& password)
{
    // createMaster leaves the store unlocked, so the password can be encrypted; locking at the end
    // makes the dialog ask for the master password.
    SecretStore::instance().createMaster(kMaster);
    ConnectionProfile p;
    p.name = QStringLiteral("Guardada");
    p.host = QStringLiteral("127.0.0.1");
    p.port = 2121;
    p.username = QStringLiteral("ana");
    p.savePassword = true;
    p.passwordEnc = SecretStore::instance().encrypt(password);
    ConnectionManager::instance()->addProfile(p);
    SecretStore::instance().lock();
    // The copy held by the manager carries the id it was given, which the tests compare later.
    return ConnectionManager::instance()->profiles().last();
}

// Gives "title: text" for each box the driver saw, in the order seen.
QStringList boxTexts(const ModalDriver& driver)
{
    QStringList out;
    for (const ModalDriver::Seen& s : driver.seen)
        out << s.title + QStringLiteral(": ") + s.text;
    return out;
}

} // namespace

class TestConnectionDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test, so each starts with a locked store, empty settings and no profiles;
    // saveWithoutPasswordSaving finds no master password after it.
    void init()
    {
        SecretStore::instance().lock();
        QSettings().clear();
        ConnectionManager::instance()->loadAll();
    }

    void emptyForm()
    {
        ConnectionDialog d(nullptr, ConnectionProfile());
        QCOMPARE(d.windowTitle(), QStringLiteral("Conexiones FTP"));
        // A new form defaults to port 21 and the remote path "/".
        QCOMPARE(field<QSpinBox>(&d, "portSpin")->value(), 21);
        QCOMPARE(edit(&d, "remotePathEdit")->text(), QStringLiteral("/"));
        QVERIFY(edit(&d, "hostEdit")->text().isEmpty());
        QCOMPARE(edit(&d, "passwordEdit")->echoMode(), QLineEdit::Password);
        QCOMPARE(d.profile().port, 21);
        QCOMPARE(d.defaultRemotePath(), QStringLiteral("/"));
    }

    // The stored password is decrypted after one master-password question
    // per run; the connection moves to the end with the form's values.
    void connectWithStoredPassword()
    {
        // The empty profiles on either side put the saved one in the middle, at index 1.
        ConnectionManager::instance()->addProfile(ConnectionProfile{});
        const ConnectionProfile saved = savedWithCiphertext(QStringLiteral(" clave con blancos "));
        ConnectionManager::instance()->addProfile(ConnectionProfile{});
        QCOMPARE(ConnectionManager::instance()->profiles().at(1).id, saved.id);

        ConnectionDialog d(nullptr, ConnectionProfile());
        auto* list = field<QListWidget>(&d, "profileList");
        list->setCurrentRow(1);
        // The ciphertext never reaches the field; only the placeholder says a password is stored.
        QVERIFY(edit(&d, "passwordEdit")->text().isEmpty());
        QCOMPARE(edit(&d, "passwordEdit")->placeholderText(), QStringLiteral("Guardada (cifrada)"));
        QCOMPARE(field<QSpinBox>(&d, "portSpin")->value(), 2121);
        edit(&d, "remotePathEdit")->setText(QStringLiteral("  /pub  "));
        ModalDriver driver;
        // When the unlock box appears, the driver types the master password and presses
        // Desbloquear.
        driver.fill({{"claveMaestra", kMaster}}, QStringLiteral("Desbloquear"));
        click(&d, QStringLiteral("Conectar"));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(driver.seen.size(), 1);
        QCOMPARE(d.profile().password, QStringLiteral(" clave con blancos "));
        QCOMPARE(d.profile().remotePath, QStringLiteral("/pub"));
        const QList<ConnectionProfile> all = ConnectionManager::instance()->profiles();
        QCOMPARE(all.size(), 3);
        // After connecting, the profile is moved to the end and stores the form's remote path, but
        // no plain password.
        QCOMPARE(all.last().id, saved.id);
        QCOMPARE(all.last().remotePath, QStringLiteral("/pub"));
        QVERIFY(all.last().password.isEmpty());

        // The store stays unlocked for the run: no second question.
        ConnectionDialog again(nullptr, all.last());
        // This driver has nothing scripted, so it only records boxes, and none may appear.
        ModalDriver quiet;
        click(&again, QStringLiteral("Conectar"));
        QCOMPARE(again.result(), int(QDialog::Accepted));
        QVERIFY(quiet.seen.isEmpty());
        QCOMPARE(again.profile().password, QStringLiteral(" clave con blancos "));
        QCOMPARE(SettingsCheck::problems({QStringLiteral(" clave con blancos "), kMaster}), QString());
    }

    void connectRefusals_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("focus");
        QTest::newRow("blank host") << QStringLiteral("   ") << QStringLiteral("ana") << false
                                    << QStringLiteral("Validación: El host no puede estar vacío.")
                                    << QStringLiteral("hostEdit");
        QTest::newRow("blank user") << QStringLiteral("127.0.0.1") << QStringLiteral(" ") << false
                                    << QStringLiteral("Validación: El usuario no puede estar vacío.")
                                    << QStringLiteral("userEdit");
        // The profile has a stored ciphertext, but with saving off it is not used, so an empty
        // password field is refused.
        QTest::newRow("stored password, saving off")
            << QStringLiteral("127.0.0.1") << QStringLiteral("ana") << false
            << QStringLiteral("Contraseña requerida: Ingrese la contraseña para conectarse.")
            << QStringLiteral("passwordEdit");
    }
    void connectRefusals()
    {
        QFETCH(QString, host);
        QFETCH(QString, user);
        QFETCH(bool, save);
        QFETCH(QString, box);
        QFETCH(QString, focus);
        // Each row starts from a stored profile on port 2121, so an unchanged port shows that
        // nothing was saved.
        const ConnectionProfile saved = savedWithCiphertext(QStringLiteral("x"));
        ConnectionDialog d(nullptr, saved);
        // The dialog must be shown for focusWidget to report the field that is focused after a
        // refusal.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        edit(&d, "hostEdit")->setText(host);
        edit(&d, "userEdit")->setText(user);
        field<QCheckBox>(&d, "savePasswordCheck")->setChecked(save);
        ModalDriver driver; // closes the box
        click(&d, QStringLiteral("Conectar"));
        QCOMPARE(boxTexts(driver), QStringList{box});
        // A refusal keeps the dialog open with a Rejected result and focus on the field at fault.
        QVERIFY(d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(d.focusWidget() ? d.focusWidget()->objectName() : QString(), focus);
        QCOMPARE(ConnectionManager::instance()->profiles().first().port, 2121); // nothing stored
    }

    // A ciphertext that no longer decrypts (another master password now).
    void undecryptableStoredPassword()
    {
        const ConnectionProfile saved = savedWithCiphertext(QStringLiteral("x"));
        // The new master password leaves the store unlocked, so the only box is the decryption
        // error and no unlock question.
        QVERIFY(SecretStore::instance().createMaster(QStringLiteral("otra-maestra-distinta")));
        ConnectionDialog d(nullptr, saved);
        ModalDriver driver;
        driver.press(QStringLiteral("Aceptar"));
        click(&d, QStringLiteral("Conectar"));
        QCOMPARE(boxTexts(driver),
                 QStringList{QStringLiteral("Contraseña: No se pudo descifrar la contraseña guardada. Escríbala de nuevo.")});
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    // Saving twice: the first creates the entry, the second updates it.
    void saveTwice()
    {
        ConnectionDialog d(nullptr, ConnectionProfile());
        fillNew(&d, QStringLiteral("  localhost  "), QStringLiteral("ana"), QStringLiteral("  pw  "), true);
        ModalDriver driver;
        // The first saved password has no master yet: the driver creates one, typing it twice and
        // pressing Crear, then confirms the "Guardado" box.
        driver.fill({{"claveMaestra", kMaster}, {"repetirClave", kMaster}}, QStringLiteral("Crear"))
            .press(QStringLiteral("OK"));
        click(&d, QStringLiteral("💾 Guardar en lista"));
        // done() is true once every scripted answer has been used.
        QVERIFY(driver.done());
        QCOMPARE(driver.seen.last().title, QStringLiteral("Guardado"));
        QCOMPARE(driver.seen.last().text, QStringLiteral("Conexión \"Prueba\" guardada."));
        QList<ConnectionProfile> all = ConnectionManager::instance()->profiles();
        QCOMPARE(all.size(), 1);
        const QString id = all.first().id;
        QCOMPARE(all.first().host, QStringLiteral("localhost"));
        QCOMPARE(SecretStore::instance().decrypt(all.first().passwordEnc).value_or(QString()), QStringLiteral("  pw  "));
        // The new entry becomes the current one, which is why the second save updates it instead
        // of adding another.
        QCOMPARE(field<QListWidget>(&d, "profileList")->currentItem()->data(Qt::UserRole).toString(), id);

        edit(&d, "nameEdit")->setText(QStringLiteral("Renombrada"));
        edit(&d, "passwordEdit")->clear(); // the stored ciphertext is kept
        driver.press(QStringLiteral("OK"));
        click(&d, QStringLiteral("💾 Guardar en lista"));
        all = ConnectionManager::instance()->profiles();
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first().id, id);
        QCOMPARE(all.first().name, QStringLiteral("Renombrada"));
        QCOMPARE(SecretStore::instance().decrypt(all.first().passwordEnc).value_or(QString()), QStringLiteral("  pw  "));
        QCOMPARE(SettingsCheck::problems({QStringLiteral("  pw  "), kMaster}), QString());
    }

    void saveWithoutPasswordSaving()
    {
        ConnectionDialog d(nullptr, ConnectionProfile());
        fillNew(&d, QStringLiteral("127.0.0.1"), QStringLiteral("ana"), QStringLiteral("no-se-guarda"), false);
        ModalDriver driver;
        driver.press(QStringLiteral("OK"));
        click(&d, QStringLiteral("💾 Guardar en lista"));
        // The only box is the "Guardado" notice; with saving off no master password is created.
        QCOMPARE(driver.seen.size(), 1); // no master password asked
        QVERIFY(!SecretStore::instance().hasMasterPassword());
        QCOMPARE(SettingsCheck::problems({QStringLiteral("no-se-guarda")}), QString());
    }

    void removeEntry()
    {
        savedWithCiphertext(QStringLiteral("x"));
        ConnectionDialog d(nullptr, ConnectionProfile());
        ModalDriver driver;
        click(&d, QStringLiteral("✖ Eliminar")); // nothing selected: nothing
        QCoreApplication::processEvents();
        QVERIFY(driver.seen.isEmpty());
        field<QListWidget>(&d, "profileList")->setCurrentRow(0);
        // Answers are used in order: the first removal is cancelled and the second one is
        // confirmed.
        driver.press(QStringLiteral("Cancelar")).press(QStringLiteral("Eliminar"));
        click(&d, QStringLiteral("✖ Eliminar"));
        QCOMPARE(ConnectionManager::instance()->profiles().size(), 1);
        click(&d, QStringLiteral("✖ Eliminar"));
        QCOMPARE(boxTexts(driver).last(), QStringLiteral("Eliminar: ¿Eliminar la conexión \"Guardada\"?"));
        QVERIFY(ConnectionManager::instance()->profiles().isEmpty());
        QCOMPARE(field<QListWidget>(&d, "profileList")->count(), 0);
        QCOMPARE(edit(&d, "hostEdit")->text(), QStringLiteral("127.0.0.1")); // the form keeps its values
        // The cleared id means a later save would create a new entry.
        QVERIFY(d.profile().id.isEmpty());
    }

    void legacyOffer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("later") << QStringLiteral("Más tarde");
        QTest::newRow("drop") << QStringLiteral("Borrarlas");
        QTest::newRow("encrypt") << QStringLiteral("Cifrar ahora");
    }
    void legacyOffer()
    {
        QFETCH(QString, answer);
        {
            QSettings s;
            // Writes a profile in the settings' own array with the password in clear under
            // "password", as loadAll then reads it as legacy.
            s.beginWriteArray(QStringLiteral("connections"), 1);
            s.setArrayIndex(0);
            s.setValue("id", "viejo");
            s.setValue("name", "Viejo");
            s.setValue("host", "127.0.0.1");
            s.setValue("username", "ana");
            s.setValue("savePassword", true);
            s.setValue("password", "vieja-en-claro");
            s.endArray();
        }
        ConnectionManager::instance()->loadAll();
        {
            ModalDriver driver;
            driver.press(answer);
            if (answer == QStringLiteral("Cifrar ahora"))
                driver.fill({{"claveMaestra", kMaster}, {"repetirClave", kMaster}}, QStringLiteral("Crear"));
            ConnectionDialog d(nullptr, ConnectionProfile());
            d.show();
            // QTRY_VERIFY waits, since the offer may come after show returns.
            QTRY_VERIFY(driver.done());
            QCOMPARE(driver.seen.first().title, QStringLiteral("Contraseñas sin cifrar"));
            // The legacy password shows in the field, as it is in clear anyway.
            field<QListWidget>(&d, "profileList")->setCurrentRow(-1);
            field<QListWidget>(&d, "profileList")->setCurrentRow(0);
            // Only "Más tarde" keeps the clear password on the profile; the other two answers
            // remove it from the field.
            QCOMPARE(edit(&d, "passwordEdit")->text(),
                     answer == QStringLiteral("Más tarde") ? QStringLiteral("vieja-en-claro") : QString());
        }
        const ConnectionProfile p = ConnectionManager::instance()->findById(QStringLiteral("viejo"));
        if (answer == QStringLiteral("Más tarde")) {
            QVERIFY(p.legacyPlain);
            ModalDriver next;
            next.press(QStringLiteral("Más tarde"));
            ConnectionDialog d(nullptr, ConnectionProfile());
            d.show();
            QTRY_VERIFY(next.done()); // offered again
            return;
        }
        QVERIFY(!p.legacyPlain);
        // "Borrarlas" turns password saving off; "Cifrar ahora" keeps it with a ciphertext that
        // decrypts to the old password.
        QCOMPARE(p.savePassword, answer == QStringLiteral("Cifrar ahora"));
        if (p.savePassword)
            QCOMPARE(SecretStore::instance().decrypt(p.passwordEnc).value_or(QString()), QStringLiteral("vieja-en-claro"));
        QCOMPARE(SettingsCheck::problems({QStringLiteral("vieja-en-claro"), kMaster}), QString());
    }

    void loopbackHosts_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("loopback");
        // Any 127.x.y.z address, ::1 with or without brackets, and "localhost" in any letter case
        // count as this machine.
        QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
        QTest::newRow("127.1.2.3") << "127.1.2.3" << true;
        QTest::newRow("::1") << "::1" << true;
        QTest::newRow("[::1]") << "[::1]" << true;
        QTest::newRow("localhost") << "LocalHost" << true;
        QTest::newRow("name") << "ftp.example.com" << false;
        QTest::newRow("localhost lookalike") << "localhost.example.com" << false;
        QTest::newRow("lan address") << "192.168.1.10" << false;
        QTest::newRow("any address") << "0.0.0.0" << false;
    }
    void loopbackHosts()
    {
        QFETCH(QString, host);
        QFETCH(bool, loopback);
        QCOMPARE(ConnectionDialog::isLoopbackHost(host), loopback);
    }

    // Sending a password in clear to another machine is said before the
    // first connection of the run to each server (host and port); backing
    // out stores nothing and asks again next time.
    void plainFtpNotice()
    {
        struct Step {
            const char* host;
            int port;
            const char* answer; // the notice's button; nullptr: no notice expected
        };
        // The steps run in order and share what the run remembers: a server counts as asked once a
        // connection was accepted, compared by host without letter case, IPv6 addresses by value,
        // and port.
        const Step steps[] = {
            {"ftp.example.com", 21, "Cancelar"},  // asked; backing out
            {"ftp.example.com", 21, "Conectar"},  // asked again, accepted
            {"FTP.Example.COM", 21, nullptr},     // the same server, other letter case
            {"ftp.example.com", 2121, "Conectar"}, // same host, another port
            {"ftp.example.com", 2121, nullptr},
            {"otro.example.com", 21, "Conectar"}, // another host
            {"2001:db8::1", 21, "Conectar"},
            {"[2001:DB8:0::1]", 21, nullptr},     // the same address written otherwise
            {"[::1]", 21, nullptr},               // this machine: never asked
        };
        for (const Step& step : steps) {
            const QString where = QStringLiteral("%1:%2").arg(QLatin1String(step.host)).arg(step.port);
            ConnectionDialog d(nullptr, ConnectionProfile());
            fillNew(&d, QLatin1String(step.host), QStringLiteral("ana"), QStringLiteral("pw"), false);
            // The port is set after fillNew, which leaves the spin box at its default.
            field<QSpinBox>(&d, "portSpin")->setValue(step.port);
            ModalDriver driver;
            if (step.answer)
                driver.press(QLatin1String(step.answer));
            click(&d, QStringLiteral("Conectar"));
            // Exactly one box when an answer is scripted, none otherwise; the server is printed on
            // failure.
            QVERIFY2(driver.seen.size() == (step.answer ? 1 : 0), qPrintable(where));
            if (!step.answer) {
                QVERIFY2(d.result() == QDialog::Accepted, qPrintable(where));
                continue;
            }
            QCOMPARE(driver.seen.first().title, QStringLiteral("FTP sin cifrar"));
            // The notice names the host as it was typed.
            QVERIFY(driver.seen.first().text.contains(QLatin1String(step.host)));
            const bool go = QLatin1String(step.answer) == QLatin1String("Conectar");
            QVERIFY2(d.result() == (go ? QDialog::Accepted : QDialog::Rejected), qPrintable(where));
            // An accepted notice passes the typed password on in the profile.
            if (go)
                QCOMPARE(d.profile().password, QStringLiteral("pw"));
        }
    }
};

TZN_TEST_MAIN(TestConnectionDialog)
#include "tst_connectiondialog.moc"
