// The servers dialog, offscreen: the form,
// validation, jump-host loops, saving and connecting, and the secrets
// typed into it (never written in clear).
#include "../fs/boxanswerer.h"
#include "remote/secretstore.h"
#include "ssh/sshserverstore.h"
#include "sshui/sshserverdialog.h"
#include "sshui/sshtunneldialog.h"
#include "testenv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

// Registers the tunnel profile with Qt's type system, so that QList<SshTunnelProfile> can be a
// QTest data column in validation_data and be read back with QFETCH in validation.
Q_DECLARE_METATYPE(SshTunnelProfile)

namespace {

// Master password that secrets and socksPasswordSaved pass to createMaster, so the store can
// encrypt and decrypt while those tests run.
const QString kMaster = QStringLiteral("maestra");

// Builds a tunnel for the tables below, where the row names use kind 0 for local, 1 for remote and
// 2 for dynamic tunnels. Kind 2 gets no target (empty host, port 0); the others point at db:3306.
// A SOCKS user also brings the password "pw". For example, tunnelOf(2, "::1", 5000) listens on ::1
// port 5000 and has no target.
SshTunnelProfile tunnelOf(int kind, const QString& listen, quint16 port, const QString& allowed = QString(),
                          const QString& socksUser = QString())
{
    SshTunnelProfile t;
    t.kind = kind;
    t.listenHost = listen;
    t.listenPort = port;
    t.targetHost = kind == 2 ? QString() : QStringLiteral("db");
    t.targetPort = kind == 2 ? 0 : 3306;
    t.allowedClients = allowed;
    t.socksUser = socksUser;
    if (!socksUser.isEmpty())
        t.socksPassword = QStringLiteral("pw");
    return t;
}

// The host is the lowercased name plus ".example.org", so "Bastión" becomes "bastión.example.org",
// and the user is always "me". A non-empty jumpId makes the server reach its host through the
// saved server with that id.
SshServerProfile serverOf(const QString& name, const QString& jumpId = QString())
{
    SshServerProfile p;
    p.name = name;
    p.host = name.toLower() + QStringLiteral(".example.org");
    p.user = QStringLiteral("me");
    p.jumpId = jumpId;
    return p;
}

// Returns the first descendant push button whose text matches exactly, or nullptr if there is
// none. A caller that clicks the result at once depends on the label text staying the same.
QPushButton* buttonNamed(QWidget* w, const QString& text)
{
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Item texts in combo order, so the jump-host choices can be compared as one list.
QStringList comboTexts(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// The sync writes pending QSettings values to the file before the raw bytes are read, so the
// search sees the latest save. If the file cannot be opened, the result is an empty array.
QByteArray settingsBytes()
{
    QSettings().sync();
    QFile f(QSettings().fileName());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Rejects whatever modal window comes up next that is not a message box
// (the master-password dialog), as a user closing it would.
void rejectNextDialog(QObject* context)
{
    // The timer is parented to the context, so it is destroyed with the dialog even if no modal
    // window ever shows up.
    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        QWidget* w = QApplication::activeModalWidget();
        // Message boxes are passed over, so the BoxAnswerer of the same test can still answer
        // them.
        if (auto* d = qobject_cast<QDialog*>(w); d && !qobject_cast<QMessageBox*>(w)) {
            // The reject is queued so that it runs from the modal dialog's own event loop after
            // this timeout returns. deleteLater then stops the polling after the first rejected
            // dialog.
            QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
            timer->deleteLater();
        }
    });
    // Polls every 10 ms, because the dialog only exists once the code under test has entered its
    // modal loop.
    timer->start(10);
}

} // namespace

class TestSshDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function. It removes each saved server and locks the secret store, so
    // every test starts with no servers and with secrets locked.
    void init()
    {
        for (const SshServerProfile& s : SshServerStore::instance()->servers())
            SshServerStore::instance()->remove(s.id);
        SecretStore::instance().lock();
    }

    // ----- servers dialog -----

    void emptyStart()
    {
        SshServerDialog dialog;
        dialog.show();
        // A new form defaults to port 22, start path "~" and auth kind 0. With kind 0 only the
        // password row is visible.
        QCOMPARE(dialog.portBox->value(), 22);
        QCOMPARE(dialog.startPathEdit->text(), QStringLiteral("~"));
        QCOMPARE(dialog.authBox->currentData().toInt(), 0);
        QVERIFY(dialog.authForm->isRowVisible(dialog.passwordEdit));
        QVERIFY(!dialog.authForm->isRowVisible(dialog.passphraseEdit));
        QVERIFY(!dialog.authForm->isRowVisible(dialog.keyRow));
        // Only the beginning of the hint is compared.
        QVERIFY(dialog.authHint->text().startsWith(QStringLiteral("Se prueban el agente SSH")));
        QCOMPARE(dialog.jumpBox->currentText(), QStringLiteral("(nada: conexión directa)"));
        QCOMPARE(dialog.tunnelTable->rowCount(), 0);
        // With no server selected, there is nothing to duplicate or remove.
        QVERIFY(!dialog.duplicateButton->isEnabled());
        QVERIFY(!dialog.removeButton->isEnabled());
    }

    // Each row is a form input with the warning it should produce and the tab that validation
    // should switch to. An empty warning means validation passes with no message box.
    void validation_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("auth");
        QTest::addColumn<QList<SshTunnelProfile>>("tunnels");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("tab");
        const QList<SshTunnelProfile> none;
        QTest::newRow("no host") << QString() << "me" << 0 << none << "Falta el servidor." << 0;
        QTest::newRow("no user") << "h" << QString() << 0 << none << "Falta el usuario." << 0;
        // Only auth kind 1 looks at the key file. The "~/nokey" set in validation is shown
        // expanded to the home folder, and the Key tab (index 1) is selected.
        QTest::newRow("key file missing") << "h" << "me" << 1 << none
                                          << QDir::homePath() + QStringLiteral("/nokey") << 1;
        // The first tunnel is valid. The second one, a local tunnel on port 0, is reported as
        // "Túnel 2", so tunnels are counted from 1.
        QTest::newRow("tunnel problem")
            << "h" << "me" << 0 << QList<SshTunnelProfile>{tunnelOf(0, "127.0.0.1", 1), tunnelOf(0, "127.0.0.1", 0)}
            << "Túnel 2: Un túnel local necesita un puerto fijo en esta computadora, para que los programas sepan dónde está."
            << 2;
        QTest::newRow("local and dynamic on one port")
            << "h" << "me" << 0
            << QList<SshTunnelProfile>{tunnelOf(0, "127.0.0.1", 5000), tunnelOf(2, "::1", 5000)}
            << "Dos túneles escuchan en el mismo puerto, 5000." << 2;
        // A local tunnel and a remote tunnel may share a port number.
        QTest::newRow("local and remote on one port")
            << "h" << "me" << 0 << QList<SshTunnelProfile>{tunnelOf(0, "127.0.0.1", 5000), tunnelOf(1, "127.0.0.1", 5000)}
            << QString() << 0;
        // Two remote tunnels on port 0 are not treated as sharing a port.
        QTest::newRow("two on free ports")
            << "h" << "me" << 0 << QList<SshTunnelProfile>{tunnelOf(1, "127.0.0.1", 0), tunnelOf(1, "127.0.0.1", 0)}
            << QString() << 0;
    }

    void validation()
    {
        QFETCH(QString, host);
        QFETCH(QString, user);
        QFETCH(int, auth);
        QFETCH(QList<SshTunnelProfile>, tunnels);
        QFETCH(QString, warning);
        QFETCH(int, tab);
        SshServerDialog dialog;
        dialog.show();
        dialog.hostEdit->setText(host);
        dialog.userEdit->setText(user);
        dialog.authBox->setCurrentIndex(auth);
        // The key file is set in every row, but only the auth-kind-1 row checks it.
        dialog.keyFileEdit->setText(QStringLiteral("~/nokey"));
        dialog.editedTunnels = tunnels;
        // Presses OK on each message box that comes up and records its title and text in seen.
        BoxAnswerer answerer({QStringLiteral("OK")});
        // validate returns true exactly when no warning is expected.
        QCOMPARE(dialog.validate(), warning.isEmpty());
        if (warning.isEmpty()) {
            QCOMPARE(answerer.seen.size(), 0);
            return;
        }
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.at(0).title, QStringLiteral("Servidores SSH"));
        // endsWith is used because the box may put text before the warning itself.
        QVERIFY2(answerer.seen.at(0).text.endsWith(warning), qPrintable(answerer.seen.at(0).text));
        QCOMPARE(dialog.tabs->currentIndex(), tab);
        // A failed validation saves nothing.
        QCOMPARE(SshServerStore::instance()->servers().size(), 0);
    }

    // "~/" of a chosen key becomes the home folder; other kinds store no
    // key file.
    void keyFileStored()
    {
        SshServerDialog dialog;
        dialog.keyFileEdit->setText(QStringLiteral("~/.ssh/k"));
        dialog.authBox->setCurrentIndex(1);
        // With auth kind 1, the leading "~/" becomes the home path, so "~/.ssh/k" is stored as
        // home + "/.ssh/k".
        QCOMPARE(dialog.formProfile().keyFile, QDir::homePath() + QStringLiteral("/.ssh/k"));
        dialog.authBox->setCurrentIndex(2);
        // Switching to kind 2 drops the key file from the profile, even though the edit field
        // still holds text.
        QCOMPARE(dialog.formProfile().keyFile, QString());
    }

    // A server is never offered as its own jump host, nor one whose chain
    // passes through it.
    void jumpLoops()
    {
        SshServerStore* store = SshServerStore::instance();
        // B connects directly, A jumps through B, and C connects directly.
        const QString b = store->save(serverOf(QStringLiteral("B")));
        const QString a = store->save(serverOf(QStringLiteral("A"), b));
        store->save(serverOf(QStringLiteral("C")));
        // While B is being edited, B itself is left out. A is also left out, because its chain
        // already goes through B, so only C is offered.
        SshServerDialog dialog(nullptr, b);
        QCOMPARE(comboTexts(dialog.jumpBox), (QStringList{QStringLiteral("(nada: conexión directa)"), QStringLiteral("C")}));
        SshServerDialog other(nullptr, a);
        // While A is being edited, both B and C are offered, and the current choice is the saved
        // B.
        QCOMPARE(comboTexts(other.jumpBox),
                 (QStringList{QStringLiteral("(nada: conexión directa)"), QStringLiteral("B"), QStringLiteral("C")}));
        QCOMPARE(other.jumpBox->currentData().toString(), b);
        // A jump host that was deleted stays as it was.
        store->remove(b);
        SshServerDialog after(nullptr, a);
        // The missing host shows up as a placeholder entry, and formProfile still carries B's id.
        QCOMPARE(after.jumpBox->currentText(), QStringLiteral("(un servidor que ya no existe)"));
        QCOMPARE(after.formProfile().jumpId, b);
    }

    // Conectar stores a changed saved server, never a new one, and hands
    // the server out.
    void connectStores()
    {
        SshServerStore* store = SshServerStore::instance();
        const QString id = store->save(serverOf(QStringLiteral("A")));
        SshServerDialog dialog(nullptr, id);
        dialog.show();
        // Changing the port and then connecting writes the change to the saved server before the
        // dialog is accepted.
        dialog.portBox->setValue(2222);
        dialog.onConnect();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(store->find(id).port, 2222);
        QCOMPARE(dialog.profile().id, id);

        SshServerDialog fresh;
        fresh.show();
        // A new form that is filled in and connected is accepted and handed out, but it is not
        // saved. Its id stays empty and the store still holds only A.
        fresh.onNew();
        fresh.hostEdit->setText(QStringLiteral("new.example.org"));
        fresh.userEdit->setText(QStringLiteral("me"));
        fresh.markDirty();
        fresh.onConnect();
        QCOMPARE(fresh.result(), int(QDialog::Accepted));
        QCOMPARE(fresh.profile().id, QString());
        QCOMPARE(fresh.profile().host, QStringLiteral("new.example.org"));
        QCOMPARE(store->servers().size(), 1);
    }

    // Another row with unsaved changes: "Cancelar" keeps the form and the
    // edited server's row.
    void unsavedChangesKept()
    {
        SshServerStore* store = SshServerStore::instance();
        const QString a = store->save(serverOf(QStringLiteral("A")));
        store->save(serverOf(QStringLiteral("B")));
        SshServerDialog dialog(nullptr, a);
        dialog.show();
        dialog.nameEdit->setText(QStringLiteral("A2"));
        dialog.markDirty();
        // The unsaved-changes question is answered with Cancelar. Selecting row 1 below is what
        // raises that question.
        BoxAnswerer answerer({QStringLiteral("Cancelar")});
        dialog.list->setCurrentRow(1);
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.at(0).text, QStringLiteral("Hay cambios sin guardar en «A2»."));
        // The selection goes back to A's row, and the edited name is still in the form.
        QCOMPARE(dialog.list->currentRow(), 0);
        QCOMPARE(dialog.nameEdit->text(), QStringLiteral("A2"));
        // "Quitar túnel" without a row does nothing.
        dialog.editedTunnels = {tunnelOf(0, QStringLiteral("127.0.0.1"), 1)};
        // editedTunnels was set directly, so the table is rebuilt from it before a cell selection
        // is cleared.
        dialog.refreshTunnelTable();
        dialog.tunnelTable->setCurrentCell(-1, -1);
        buttonNamed(&dialog, QStringLiteral("Quitar túnel"))->click();
        QCOMPARE(dialog.editedTunnels.size(), 1);
    }

    // What Guardar and Conectar do with typed and stored secrets, and when
    // the master password is needed.
    void secrets_data()
    {
        QTest::addColumn<bool>("saveSecrets");
        QTest::addColumn<QString>("typed");      // typed password
        QTest::addColumn<bool>("storedBefore"); // a stored password ciphertext
        QTest::addColumn<bool>("unlocked");     // the store is open
        QTest::addColumn<bool>("connect");      // Conectar, else Guardar
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("plain");     // profile().password after Conectar
        // The server keeps no secrets. The typed password reaches the profile in clear, and no
        // master password is asked for.
        QTest::newRow("not saved, typed, no question") << false << "secreto-27-caracteres-largo" << false << false << true << true
                                                       << "secreto-27-caracteres-largo";
        // The store is open, so the new password is encrypted with no question, replacing the
        // stored ciphertext.
        QTest::newRow("saved, typed, store open") << true << "nuevo" << true << true << false << true << "";
        // An empty field keeps the stored ciphertext. Saving needs no decryption, so the locked
        // store is not opened.
        QTest::newRow("saved, nothing typed: Guardar asks nothing") << true << "" << true << false << false << true << "";
        // Connecting with an empty field decrypts the stored "viejo" and hands it out in the
        // profile.
        QTest::newRow("saved, nothing typed: Conectar decrypts") << true << "" << true << true << true << true << "viejo";
        // The store is locked and the master dialog is rejected, so saving fails and the stored
        // value (none here) stays as it was.
        QTest::newRow("saved, typed, master refused") << true << "nuevo" << false << false << false << false << "";
    }

    void secrets()
    {
        QFETCH(bool, saveSecrets);
        QFETCH(QString, typed);
        QFETCH(bool, storedBefore);
        QFETCH(bool, unlocked);
        QFETCH(bool, connect);
        QFETCH(bool, ok);
        QFETCH(QString, plain);
        // The settings group is cleared so that createMaster starts from no master at all.
        QSettings().remove(QStringLiteral("security"));
        QVERIFY(SecretStore::instance().createMaster(kMaster));
        SshServerProfile p = serverOf(QStringLiteral("S"));
        p.saveSecrets = saveSecrets;
        // The old ciphertext is made while the freshly created master still has the store open.
        const QString oldEnc = storedBefore ? SecretStore::instance().encrypt(QStringLiteral("viejo")) : QString();
        p.passwordEnc = oldEnc;
        const QString id = SshServerStore::instance()->save(p);
        // The store is locked only after saving, so the dialog must ask for the master password
        // itself.
        if (!unlocked)
            SecretStore::instance().lock();

        SshServerDialog dialog(nullptr, id);
        dialog.show();
        // The placeholder tells the user whether a ciphertext is already stored.
        QCOMPARE(dialog.passwordEdit->placeholderText(),
                 storedBefore ? QStringLiteral("Guardada (cifrada)") : QStringLiteral("Si hace falta, se pide al conectar"));
        dialog.passwordEdit->setText(typed);
        dialog.markDirty();
        // Only the failing row closes the master-password dialog.
        if (!ok)
            rejectNextDialog(&dialog);
        BoxAnswerer answerer({QStringLiteral("OK")});
        if (connect)
            dialog.onConnect();
        else
            QCOMPARE(dialog.saveCurrent(), ok);
        // The dialog is accepted only when Conectar succeeds. Guardar never accepts it.
        QCOMPARE(dialog.result() == QDialog::Accepted, connect && ok);
        if (connect && ok)
            QCOMPARE(dialog.profile().password, plain);

        const SshServerProfile stored = SshServerStore::instance()->find(id);
        // The four outcomes: failed saves leave the old value; a typed password with saveSecrets
        // set gives a new ciphertext; saveSecrets off stores none; an empty field keeps the old
        // one.
        if (!ok)
            QCOMPARE(stored.passwordEnc, oldEnc);
        else if (saveSecrets && !typed.isEmpty())
            QVERIFY(!stored.passwordEnc.isEmpty() && stored.passwordEnc != oldEnc);
        else if (!saveSecrets)
            QCOMPARE(stored.passwordEnc, QString());
        else
            QCOMPARE(stored.passwordEnc, oldEnc);
        // Whatever was typed never appears in the settings file as plain UTF-8.
        if (!typed.isEmpty())
            QVERIFY(!settingsBytes().contains(typed.toUtf8()));
    }

    // A SOCKS password is encrypted on saving even when the server keeps no
    // secrets, and never written in clear.
    void socksPasswordSaved()
    {
        QSettings().remove(QStringLiteral("security"));
        QVERIFY(SecretStore::instance().createMaster(kMaster));
        SshServerDialog dialog;
        dialog.show();
        dialog.hostEdit->setText(QStringLiteral("h"));
        dialog.userEdit->setText(QStringLiteral("me"));
        // A generated password, so the search in the settings file below cannot match some other
        // stored text by chance.
        const QString password = SshTunnelDialog::generatePassword();
        SshTunnelProfile t = tunnelOf(2, QStringLiteral("127.0.0.1"), 1080, QString(), QStringLiteral("u"));
        t.socksPassword = password;
        dialog.editedTunnels = {t};
        QVERIFY(dialog.saveCurrent());
        const SshServerProfile stored = SshServerStore::instance()->find(dialog.currentId);
        QCOMPARE(stored.tunnels.size(), 1);
        QVERIFY(!stored.tunnels.at(0).socksPasswordEnc.isEmpty());
        // The stored ciphertext decrypts back to the exact password, even though the new server
        // was not set to keep secrets.
        QCOMPARE(SecretStore::instance().decrypt(stored.tunnels.at(0).socksPasswordEnc).value_or(QString()), password);
        QVERIFY(!settingsBytes().contains(password.toUtf8()));
    }

    // The two windows as a person sees them.
    void grabs()
    {
        SshServerStore* store = SshServerStore::instance();
        const QString b = store->save(serverOf(QStringLiteral("Bastión")));
        SshServerProfile web = serverOf(QStringLiteral("Web"), b);
        web.tunnels = {tunnelOf(0, QStringLiteral("0.0.0.0"), 3306), tunnelOf(2, QStringLiteral("127.0.0.1"), 1080)};
        const QString id = store->save(web);
        // If TZN_SHOTS names a folder, the grabs are written there as PNG files. Otherwise the
        // test only checks that each grab is not empty.
        const QString out = qEnvironmentVariable("TZN_SHOTS");
        SshServerDialog dialog(nullptr, id);
        dialog.resize(900, 560);
        dialog.show();
        // One grab per tab of the servers dialog: 0, 1 and 2.
        for (int tab = 0; tab < 3; ++tab) {
            dialog.tabs->setCurrentIndex(tab);
            const QImage shot = dialog.grab().toImage();
            QVERIFY(!shot.isNull());
            if (!out.isEmpty())
                shot.save(out + QStringLiteral("/servers-%1.png").arg(tab));
        }
        SshTunnelDialog tunnel(tunnelOf(2, QStringLiteral("0.0.0.0"), 1080));
        tunnel.show();
        const QImage shot = tunnel.grab().toImage();
        QVERIFY(!shot.isNull());
        if (!out.isEmpty())
            shot.save(out + QStringLiteral("/tunnel.png"));
    }
};

TZN_TEST_MAIN(TestSshDialogs)
#include "tst_sshdialogs.moc"
