/*
 * Implements ensureUnlocked as two modal dialog flows around SecretStore. When the store is
 * already unlocked nothing is shown. When a master password exists, unlockFlow keeps asking until
 * the password is right, the user cancels, or the user confirms the forgot-password path. That
 * path erases every stored FTP and SSH secret and the store's own settings, and then leads into
 * createFlow. When no master password exists, createFlow runs directly. Both flows derive the key
 * through busy(), and a successful unlock or create is followed by encrypting any leftover
 * clear-text FTP passwords.
 */
#include "remote/masterpassword.h"

#include "help/helpdialog.h"
#include "remote/connectionmanager.h"
#include "remote/secretstore.h"
#include "ssh/sshserverstore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace MasterPassword {

namespace {

// Checked only in createFlow. An unlock accepts a password of any length, because only decrypting
// the verifier decides whether it is right.
constexpr int kMinLength = 8;
const char* const kHelpTopic = "master-password";

// Gives the functions in this namespace, which belong to no QObject class, the translation context
// "MasterPassword"; every user-visible string here goes through it.
QString tr(const char* text)
{
    return QCoreApplication::translate("MasterPassword", text);
}

// A modal box with a single translated accept button; it blocks until the user closes it.
void warn(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    box.addButton(tr("Aceptar"), QMessageBox::AcceptRole);
    box.exec();
}

// Runs the key derivation behind a wait cursor.
template <typename Fn>
bool busy(Fn fn)
{
    // fn runs synchronously on the GUI thread, so the wait cursor stays up for the whole
    // derivation and no events are processed meanwhile.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = fn();
    QApplication::restoreOverrideCursor();
    return ok;
}

void prepare(QDialog& dialog, const QString& title)
{
    dialog.setWindowTitle(title);
    dialog.setProperty("helpTopic", QString::fromLatin1(kHelpTopic));
}

QLineEdit* passwordEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

// Returns true only after SecretStore::unlock succeeds. It returns false with forgot unset on
// Cancel, and false with forgot set once the erase is confirmed. Each pass builds a fresh dialog,
// so a retry starts with an empty field.
bool unlockFlow(QWidget* parent, bool& forgot)
{
    forgot = false;
    for (;;) {
        QDialog dialog(parent);
        prepare(dialog, tr("Contraseña maestra"));
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(tr("Ingrese la contraseña maestra para usar las contraseñas FTP guardadas."), &dialog));
        QLineEdit* edit = passwordEdit(&dialog, "claveMaestra");
        layout->addWidget(edit);
        auto* buttons = new QDialogButtonBox(&dialog);
        HelpDialog::addHelpButton(buttons, &dialog);
        buttons->addButton(tr("Desbloquear"), QDialogButtonBox::AcceptRole);
        // ResetRole buttons emit neither accepted nor rejected, so this button gets its own
        // clicked handler below.
        QPushButton* forget = buttons->addButton(tr("La olvidé…"), QDialogButtonBox::ResetRole);
        buttons->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
        layout->addWidget(buttons);
        // Both Cancel and this button end the dialog as Rejected; this flag is the only way to
        // tell them apart.
        bool forgotPressed = false;
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        QObject::connect(forget, &QPushButton::clicked, &dialog, [&dialog, &forgotPressed] {
            forgotPressed = true;
            dialog.reject();
        });
        edit->setFocus();

        const int result = dialog.exec();
        if (forgotPressed) {
            QMessageBox box(QMessageBox::Warning, tr("Olvidé la contraseña maestra"),
                            tr("Se borrarán todas las contraseñas guardadas de FTP y SSH (las conexiones "
                               "y los servidores se conservan) y podrá crear una nueva contraseña "
                               "maestra.\n\n¿Continuar?"),
                            QMessageBox::NoButton, parent);
            QPushButton* erase = box.addButton(tr("Borrar y empezar de nuevo"), QMessageBox::DestructiveRole);
            box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
            box.exec();
            // Declining the confirmation falls through to continue, which brings back the password
            // dialog.
            if (box.clickedButton() == erase) {
                ConnectionManager::instance()->clearEncryptedPasswords();
                SshServerStore::instance()->clearEncryptedSecrets();
                // Runs last and removes the salt, count and verifier. After that hasMasterPassword
                // is false, and ensureUnlocked moves on to createFlow.
                SecretStore::instance().reset();
                forgot = true;
                return false;
            }
            continue;
        }
        if (result != QDialog::Accepted)
            return false;
        const QString typed = edit->text();
        // Any false from unlock is reported as a wrong password and the loop asks again. That
        // includes a settings entry refused for its iteration count.
        if (busy([&typed] { return SecretStore::instance().unlock(typed); }))
            return true;
        warn(parent, dialog.windowTitle(), tr("Contraseña maestra incorrecta."));
    }
}

// Uses a single dialog. Validation sits in the accepted handler, so a short or mismatched password
// keeps the dialog open, and exec returns Accepted only after both checks pass.
bool createFlow(QWidget* parent)
{
    QDialog dialog(parent);
    prepare(dialog, tr("Crear contraseña maestra"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* intro = new QLabel(tr("Las contraseñas FTP se guardan cifradas con una contraseña maestra.\n"
                                "Se le pedirá una vez por sesión, solo cuando haga falta.\n\n"
                                "Si la olvida, las contraseñas guardadas no se pueden recuperar\n"
                                "(las conexiones se conservan)."),
                             &dialog);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    QLineEdit* first = passwordEdit(&dialog, "claveMaestra");
    QLineEdit* again = passwordEdit(&dialog, "repetirClave");
    form->addRow(tr("Contraseña maestra:"), first);
    form->addRow(tr("Repetir:"), again);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(&dialog);
    HelpDialog::addHelpButton(buttons, &dialog);
    buttons->addButton(tr("Crear"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, first, again] {
        // Counts UTF-16 code units: "abc1234" gives 7 < 8 and draws the warning.
        if (first->text().size() < kMinLength) {
            warn(&dialog, dialog.windowTitle(),
                 tr("La contraseña maestra debe tener al menos %1 caracteres.").arg(kMinLength));
            return;
        }
        if (first->text() != again->text()) {
            warn(&dialog, dialog.windowTitle(), tr("Las contraseñas no coinciden."));
            // Only the repeat field is cleared; the first entry is kept.
            again->clear();
            again->setFocus();
            return;
        }
        dialog.accept();
    });
    first->setFocus();

    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QString typed = first->text();
    // createMaster fails before writing any setting when random bytes, derivation or encryption
    // fail, so a failure here leaves no partial master password behind.
    if (busy([&typed] { return SecretStore::instance().createMaster(typed); }))
        return true;
    warn(parent, tr("Crear contraseña maestra"), tr("No se pudo crear la contraseña maestra."));
    return false;
}

} // namespace

bool ensureUnlocked(QWidget* parent)
{
    SecretStore& store = SecretStore::instance();
    // An already unlocked store returns before the legacy check below. That check therefore runs
    // only on the call that unlocks or creates the key.
    if (store.isUnlocked())
        return true;
    bool ok = false;
    if (store.hasMasterPassword()) {
        bool forgot = false;
        ok = unlockFlow(parent, forgot);
        // A cancelled unlock ends here. Creating a new master password is offered only after the
        // forgot path erased the old one.
        if (!ok && !forgot)
            return false;
    }
    // Reached with ok false when no master password existed, or when it was just erased.
    if (!ok)
        ok = createFlow(parent);
    // Passwords that older versions kept in clear text are encrypted as
    // soon as the key is at hand, not only when the user accepts the offer.
    if (ok) {
        ConnectionManager* manager = ConnectionManager::instance();
        if (manager->hasLegacyPasswords())
            manager->encryptLegacyPasswords();
    }
    return ok;
}

} // namespace MasterPassword
