/*
 * Runs the FTP connection dialog: a list of saved profiles from ConnectionManager beside a form
 * that edits one profile. chosenProfile is the shared state. Selecting a row or starting a new
 * entry replaces it through fillForm. Saving writes a copy of the form to the manager and
 * re-selects its row. Connecting runs validation, the password check and the plain-FTP question,
 * in that order, and only then copies the form into chosenProfile, resolves its clear password and
 * accepts. After construction, a queued call offers to encrypt or drop plain-text passwords left
 * in the settings.
 */
#include "remote/connectiondialog.h"

#include "help/helpdialog.h"
#include "remote/masterpassword.h"
#include "remote/secretstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The servers (host and port) the plain-FTP notice was accepted for in
// this run.
QSet<QString>& plainFtpAccepted()
{
    // One set for the whole process, filled only by acceptPlainFtp with serverKey values. It is
    // never cleared, so an acceptance lasts until the program exits.
    static QSet<QString> servers;
    return servers;
}

// One key per server however its host is written: names in lower case,
// addresses in their canonical form, brackets around IPv6 dropped.
QString serverKey(const QString& host, int port)
{
    // Example: "[::1]" with port 0 becomes "::1 21", and "FTP.Example.COM" with 21 becomes
    // "ftp.example.com 21". Both ways of writing the same server therefore match one entry.
    QString h = host.trimmed();
    if (h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']')))
        h = h.mid(1, h.size() - 2);
    const QHostAddress address(h);
    h = address.isNull() ? h.toLower() : address.toString();
    // A port of 0 or below is counted as 21, matching acceptPlainFtp's header comment.
    return h + QLatin1Char(' ') + QString::number(port > 0 ? port : 21);
}

void warnBox(QWidget* parent, const QString& title, const QString& text)
{
    // A single custom button, so its label passes through tr like the rest of the dialog.
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    box.addButton(ConnectionDialog::tr("Aceptar"), QMessageBox::AcceptRole);
    box.exec();
}

// The eye button's theme icon, or a glyph where the theme has none.
void showEye(QToolButton* button, bool shown)
{
    const QIcon icon = QIcon::fromTheme(shown ? QStringLiteral("hint") : QStringLiteral("visibility"));
    button->setIcon(icon);
    // The text is cleared whenever an icon exists, so the button never shows both.
    button->setText(icon.isNull() ? QStringLiteral("👁") : QString());
}

} // namespace

// buildUi must run before populateList and fillForm, because both use the widgets it creates. A
// profile counts as handed in when it has an id or a host. Otherwise the form keeps the defaults
// from buildUi.
ConnectionDialog::ConnectionDialog(QWidget* parent, const ConnectionProfile& profile)
    : QDialog(parent)
{
    setWindowTitle(tr("Conexiones FTP"));
    setMinimumSize(700, 420);
    buildUi();
    populateList();
    if (!profile.id.isEmpty() || !profile.host.isEmpty()) {
        fillForm(profile);
        // The list taking the focus would make its first entry current and
        // replace the form handed in: mark the profile's own entry (or
        // none) and start in the form.
        const QSignalBlocker quiet(profileList);
        // With an empty id no row is made current, so the form stays exactly as filled.
        for (int row = 0; row < profileList->count(); ++row)
            if (!profile.id.isEmpty() && profileList->item(row)->data(Qt::UserRole).toString() == profile.id)
                profileList->setCurrentRow(row);
        hostEdit->setFocus();
    }
    // The zero timer delays the migration question until the event loop runs, typically once
    // exec() has shown the dialog, rather than asking during construction.
    QTimer::singleShot(0, this, &ConnectionDialog::offerLegacyMigration);
}

bool ConnectionDialog::isLoopbackHost(const QString& host)
{
    QString h = host.trimmed();
    if (h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']')))
        h = h.mid(1, h.size() - 2);
    if (h.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(h);
    return !address.isNull() && address.isLoopback();
}

void ConnectionDialog::buildUi()
{
    auto* outer = new QHBoxLayout(this);

    auto* savedBox = new QGroupBox(tr("Conexiones guardadas"), this);
    auto* savedLayout = new QVBoxLayout(savedBox);
    profileList = new QListWidget(savedBox);
    savedLayout->addWidget(profileList);
    auto* listButtons = new QHBoxLayout;
    newButton = new QPushButton(tr("✚ Nueva"), savedBox);
    newButton->setToolTip(tr("Limpiar formulario para nueva conexión"));
    removeButton = new QPushButton(tr("✖ Eliminar"), savedBox);
    removeButton->setToolTip(tr("Eliminar conexión seleccionada"));
    listButtons->addWidget(newButton);
    listButtons->addWidget(removeButton);
    savedLayout->addLayout(listButtons);
    // The list and the form share the width as 1 to 2.
    outer->addWidget(savedBox, 1);

    auto* paramBox = new QGroupBox(tr("Parámetros de conexión"), this);
    auto* paramLayout = new QVBoxLayout(paramBox);
    auto* form = new QFormLayout;
    nameEdit = new QLineEdit(paramBox);
    nameEdit->setPlaceholderText(tr("Ej: Mi servidor FTP"));
    form->addRow(tr("Nombre:"), nameEdit);
    protocolCombo = new QComboBox(paramBox);
    protocolCombo->addItem(QStringLiteral("FTP"));
    // FTP is the only choice and the combo cannot be changed; takeForm also forces useSftp off.
    protocolCombo->setEnabled(false);
    form->addRow(tr("Protocolo:"), protocolCombo);
    hostEdit = new QLineEdit(paramBox);
    hostEdit->setPlaceholderText(QStringLiteral("ftp.example.com"));
    form->addRow(tr("Host:"), hostEdit);
    portSpin = new QSpinBox(paramBox);
    // The spin box's range means the port is never 0, so no port check is needed.
    portSpin->setRange(1, 65535);
    portSpin->setValue(21);
    form->addRow(tr("Puerto:"), portSpin);
    userEdit = new QLineEdit(paramBox);
    form->addRow(tr("Usuario:"), userEdit);
    auto* passwordRow = new QHBoxLayout;
    passwordRow->setContentsMargins(0, 0, 0, 0);
    passwordEdit = new QLineEdit(paramBox);
    passwordEdit->setEchoMode(QLineEdit::Password);
    showPasswordButton = new QToolButton(paramBox);
    showPasswordButton->setCheckable(true);
    showPasswordButton->setAutoRaise(true);
    showEye(showPasswordButton, false);
    showPasswordButton->setToolTip(tr("Mostrar/ocultar contraseña"));
    passwordRow->addWidget(passwordEdit);
    passwordRow->addWidget(showPasswordButton);
    form->addRow(tr("Contraseña:"), passwordRow);
    remotePathEdit = new QLineEdit(paramBox);
    remotePathEdit->setPlaceholderText(QStringLiteral("/"));
    remotePathEdit->setText(defaultRemotePath());
    form->addRow(tr("Ruta remota:"), remotePathEdit);
    savePasswordCheck = new QCheckBox(tr("Guardar contraseña"), paramBox);
    form->addRow(QString(), savePasswordCheck);
    paramLayout->addLayout(form);
    saveToListButton = new QPushButton(tr("💾 Guardar en lista"), paramBox);
    saveToListButton->setToolTip(tr("Guarda los datos del formulario en la lista de conexiones"));
    paramLayout->addWidget(saveToListButton);
    paramLayout->addStretch(1);
    auto* buttons = new QDialogButtonBox(paramBox);
    HelpDialog::addHelpButton(buttons, this);
    connectButton = buttons->addButton(tr("Conectar"), QDialogButtonBox::AcceptRole);
    cancelButton = buttons->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    paramLayout->addWidget(buttons);
    outer->addWidget(paramBox, 2);

    // Named as the members, for focus checks and tests.
    profileList->setObjectName(QStringLiteral("profileList"));
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    hostEdit->setObjectName(QStringLiteral("hostEdit"));
    portSpin->setObjectName(QStringLiteral("portSpin"));
    userEdit->setObjectName(QStringLiteral("userEdit"));
    passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    remotePathEdit->setObjectName(QStringLiteral("remotePathEdit"));
    savePasswordCheck->setObjectName(QStringLiteral("savePasswordCheck"));

    // A change of current row reloads the form from the manager. Code that sets the row without
    // wanting the form replaced blocks this signal first.
    connect(profileList, &QListWidget::currentRowChanged, this, &ConnectionDialog::onProfileSelected);
    connect(newButton, &QPushButton::clicked, this, &ConnectionDialog::onAddProfile);
    connect(saveToListButton, &QPushButton::clicked, this, &ConnectionDialog::onSaveProfile);
    connect(removeButton, &QPushButton::clicked, this, &ConnectionDialog::onRemoveProfile);
    // accepted goes to onConnect rather than straight to accept(), so the dialog closes only once
    // all its checks pass.
    connect(buttons, &QDialogButtonBox::accepted, this, &ConnectionDialog::onConnect);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(showPasswordButton, &QToolButton::toggled, this, &ConnectionDialog::onTogglePassword);
}

void ConnectionDialog::populateList()
{
    profileList->clear();
    for (const ConnectionProfile& p : ConnectionManager::instance()->profiles()) {
        auto* item = new QListWidgetItem(p.name, profileList);
        // The profile id in UserRole is how a row maps back to its saved profile; names may
        // repeat.
        item->setData(Qt::UserRole, p.id);
    }
}

void ConnectionDialog::onProfileSelected(int row)
{
    // A row of -1 (no current item, as while the list is cleared) leaves the form as it is.
    if (row < 0)
        return;
    QListWidgetItem* item = profileList->item(row);
    if (!item)
        return;
    fillForm(ConnectionManager::instance()->findById(item->data(Qt::UserRole).toString()));
}

void ConnectionDialog::fillForm(const ConnectionProfile& profile)
{
    nameEdit->setText(profile.name);
    hostEdit->setText(profile.host);
    portSpin->setValue(profile.port);
    userEdit->setText(profile.username);
    protocolCombo->setCurrentIndex(0);
    // A stored encrypted password is never put into the field; the placeholder only says one
    // exists. Only a legacy plain password is shown as text.
    passwordEdit->setText(profile.legacyPlain ? profile.password : QString());
    passwordEdit->setPlaceholderText(profile.passwordEnc.isEmpty() ? QString() : tr("Guardada (cifrada)"));
    remotePathEdit->setText(profile.remotePath.isEmpty() ? defaultRemotePath() : profile.remotePath);
    savePasswordCheck->setChecked(profile.savePassword);
    // The profile is kept whole, including its id and encrypted password, so later saves and
    // connects update this entry.
    chosenProfile = profile;
}

void ConnectionDialog::onAddProfile()
{
    profileList->clearSelection();
    // A default profile has no id, so the next save adds a new entry instead of replacing the one
    // that was shown.
    fillForm(ConnectionProfile());
    nameEdit->setFocus();
    nameEdit->selectAll();
}

void ConnectionDialog::onTogglePassword()
{
    const bool shown = showPasswordButton->isChecked();
    passwordEdit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    showEye(showPasswordButton, shown);
}

bool ConnectionDialog::validate()
{
    // Both fields are checked after trimming, so blanks alone fail. The first failing field takes
    // the focus.
    if (hostEdit->text().trimmed().isEmpty()) {
        warnBox(this, tr("Validación"), tr("El host no puede estar vacío."));
        hostEdit->setFocus();
        return false;
    }
    if (userEdit->text().trimmed().isEmpty()) {
        warnBox(this, tr("Validación"), tr("El usuario no puede estar vacío."));
        userEdit->setFocus();
        return false;
    }
    return true;
}

// Returns false to stop the caller's save or connect. Typed text always becomes the password. When
// it is to be saved, the master password must unlock and encryption must give a non-empty result.
// With nothing typed and saving off, every stored form of the password is wiped. With nothing
// typed and saving on, the existing encrypted password is kept. When needClearPassword is set,
// that password is also decrypted for use.
bool ConnectionDialog::applyPasswordFromForm(ConnectionProfile& profile, bool needClearPassword)
{
    profile.savePassword = savePasswordCheck->isChecked();
    const QString text = passwordEdit->text();
    if (!text.isEmpty()) {
        profile.password = text;
        profile.legacyPlain = false;
        if (profile.savePassword) {
            if (!MasterPassword::ensureUnlocked(this))
                return false;
            profile.passwordEnc = SecretStore::instance().encrypt(text);
            // An empty encryption result stops the caller without a message from this method.
            return !profile.passwordEnc.isEmpty();
        }
        profile.passwordEnc.clear();
        return true;
    }
    if (!profile.savePassword) {
        profile.password.clear();
        profile.passwordEnc.clear();
        profile.legacyPlain = false;
        return true;
    }
    // Reached with saving on and nothing typed. Saving to the list needs no clear password, and
    // with no stored password there is nothing to decrypt.
    if (!needClearPassword || profile.passwordEnc.isEmpty())
        return true;
    if (!MasterPassword::ensureUnlocked(this))
        return false;
    const std::optional<QString> clear = SecretStore::instance().decrypt(profile.passwordEnc);
    if (clear) {
        profile.password = *clear;
        return true;
    }
    warnBox(this, tr("Contraseña"), tr("No se pudo descifrar la contraseña guardada. Escríbala de nuevo."));
    passwordEdit->setFocus();
    return false;
}

void ConnectionDialog::takeForm(ConnectionProfile& profile) const
{
    // Every text field is trimmed, so stored names and hosts carry no edge blanks. The password
    // stays with applyPasswordFromForm.
    profile.name = nameEdit->text().trimmed();
    profile.host = hostEdit->text().trimmed();
    profile.username = userEdit->text().trimmed();
    profile.remotePath = remotePathEdit->text().trimmed();
    if (profile.remotePath.isEmpty())
        profile.remotePath = defaultRemotePath();
    profile.port = portSpin->value();
    profile.useSftp = false;
}

bool ConnectionDialog::acceptPlainFtp(const QString& host, int port)
{
    const QString key = serverKey(host, port);
    // Loopback hosts pass without asking and without being recorded.
    if (isLoopbackHost(host) || plainFtpAccepted().contains(key))
        return true;
    QMessageBox box(QMessageBox::Warning, tr("FTP sin cifrar"),
                    tr("FTP envía el usuario, la contraseña y los archivos sin cifrar: quien pueda ver la red "
                       "entre este equipo y %1 puede leerlos.\n\n¿Conectar de todos modos?").arg(host),
                    QMessageBox::NoButton, this);
    QPushButton* go = box.addButton(tr("Conectar"), QMessageBox::AcceptRole);
    QPushButton* stop = box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
    // Cancel is the default button, so Enter, and closing the box without choosing, both back out.
    box.setDefaultButton(stop);
    box.exec();
    if (box.clickedButton() != go)
        return false;
    // The key is recorded only after the user chooses to connect, so a refusal asks again next
    // time.
    plainFtpAccepted().insert(key);
    return true;
}

void ConnectionDialog::onConnect()
{
    if (!validate())
        return;
    // The stored password counts only while saving is still ticked and the loaded profile has an
    // encrypted one. Otherwise the user must type a password.
    const bool storedUsable = savePasswordCheck->isChecked() && !chosenProfile.passwordEnc.isEmpty();
    if (passwordEdit->text().isEmpty() && !storedUsable) {
        passwordEdit->setFocus();
        QMessageBox::warning(this, tr("Contraseña requerida"), tr("Ingrese la contraseña para conectarse."));
        return;
    }
    // Asked before takeForm, so backing out leaves chosenProfile as it was.
    if (!acceptPlainFtp(hostEdit->text().trimmed(), portSpin->value()))
        return;
    takeForm(chosenProfile);
    if (!applyPasswordFromForm(chosenProfile, true))
        return;
    // Only a profile already in the list is rewritten, by replacing its entry. The saved copy
    // drops the clear password, which stays only in chosenProfile for profile().
    if (!chosenProfile.id.isEmpty()) {
        ConnectionProfile copy = chosenProfile;
        copy.password.clear();
        ConnectionManager* manager = ConnectionManager::instance();
        manager->removeProfile(copy.id);
        manager->addProfile(copy);
    }
    accept();
}

// Works on a copy, so a failed password step leaves chosenProfile untouched. No decryption is
// asked for, since saving needs no clear password.
void ConnectionDialog::onSaveProfile()
{
    if (!validate())
        return;
    ConnectionProfile copy = chosenProfile;
    takeForm(copy);
    if (!applyPasswordFromForm(copy, false))
        return;
    copy.password.clear();
    ConnectionManager* manager = ConnectionManager::instance();
    if (!copy.id.isEmpty())
        manager->removeProfile(copy.id);
    manager->addProfile(copy);
    const QList<ConnectionProfile> all = manager->profiles();
    // A new profile has no id of its own here, so its id is read from the last profile the manager
    // lists after the add.
    const QString id = copy.id.isEmpty() ? all.last().id : copy.id;
    chosenProfile = manager->findById(id);
    populateList();
    for (int row = 0; row < profileList->count(); ++row) {
        if (profileList->item(row)->data(Qt::UserRole).toString() == id) {
            // Blocked so the re-selection does not run fillForm, which would empty the password
            // field the user typed into.
            const QSignalBlocker block(profileList);
            profileList->setCurrentRow(row);
            break;
        }
    }
    QMessageBox::information(this, tr("Guardado"), tr("Conexión \"%1\" guardada.").arg(copy.name));
}

void ConnectionDialog::onRemoveProfile()
{
    QListWidgetItem* item = profileList->currentItem();
    if (!item)
        return;
    QMessageBox box(QMessageBox::Question, tr("Eliminar"),
                    tr("¿Eliminar la conexión \"%1\"?").arg(item->text()), QMessageBox::NoButton, this);
    QPushButton* remove = box.addButton(tr("Eliminar"), QMessageBox::DestructiveRole);
    box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() != remove)
        return;
    // The form's fields stay as they were, but chosenProfile loses its id, so saving them again
    // adds a new entry.
    ConnectionManager::instance()->removeProfile(item->data(Qt::UserRole).toString());
    chosenProfile = ConnectionProfile();
    populateList();
}

void ConnectionDialog::offerLegacyMigration()
{
    ConnectionManager* manager = ConnectionManager::instance();
    if (!manager->hasLegacyPasswords())
        return;
    QMessageBox box(QMessageBox::Warning, tr("Contraseñas sin cifrar"),
                    tr("Hay contraseñas FTP guardadas sin cifrar en el archivo de configuración.\n"
                       "¿Cifrarlas ahora con una contraseña maestra?"),
                    QMessageBox::NoButton, this);
    QPushButton* now = box.addButton(tr("Cifrar ahora"), QMessageBox::AcceptRole);
    QPushButton* drop = box.addButton(tr("Borrarlas"), QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(tr("Más tarde"), QMessageBox::RejectRole);
    // Escape and closing the box mean "later", which leaves the passwords as they are and asks
    // again on the next dialog.
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == now) {
        // If the master password is not unlocked, the plain passwords stay and no message is
        // shown.
        if (!MasterPassword::ensureUnlocked(this))
            return;
        if (!manager->encryptLegacyPasswords())
            warnBox(this, tr("Contraseñas sin cifrar"), tr("No se pudieron cifrar las contraseñas."));
    } else if (box.clickedButton() == drop) {
        // The passwords are dropped at once, with no further confirmation.
        manager->dropLegacyPasswords();
    }
}
