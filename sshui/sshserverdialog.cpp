/*
 * Converts a profile's secrets between plain text and SecretStore ciphertext, asking for the
 * master password only when something actually has to be encrypted or decrypted. tunnelSecrets
 * handles the SOCKS passwords of the tunnels. unlockSecrets runs it first, with decryption on, and
 * then decrypts the server password and passphrase of a stored record.
 */
#include "sshui/sshserverdialog.h"

#include "remote/masterpassword.h"
#include "remote/secretstore.h"

#include <QMessageBox>

bool SshServerDialog::tunnelSecrets(SshServerProfile& profile, bool decryptStored, QWidget* parent)
{
    if (profile.tunnels.isEmpty())
        return true;
    // This first pass only decides whether the master password is needed, so a profile whose
    // tunnels carry no SOCKS secret never prompts.
    bool needed = false;
    for (const SshTunnelProfile& t : std::as_const(profile.tunnels)) {
        if (!t.socksPassword.isEmpty() || (decryptStored && !t.socksPasswordEnc.isEmpty()))
            needed = true;
    }
    if (!needed)
        return true;
    if (!MasterPassword::ensureUnlocked(parent))
        return false;
    const SecretStore& store = SecretStore::instance();
    for (SshTunnelProfile& t : profile.tunnels) {
        if (!t.socksPassword.isEmpty()) {
            // A typed plain password always wins over the stored ciphertext and is encrypted
            // again. An empty result from encrypt counts as failure, with no warning box.
            t.socksPasswordEnc = store.encrypt(t.socksPassword);
            if (t.socksPasswordEnc.isEmpty())
                return false;
        } else if (decryptStored && !t.socksPasswordEnc.isEmpty()) {
            const std::optional<QString> clear = store.decrypt(t.socksPasswordEnc);
            if (!clear) {
                QMessageBox::warning(parent, tr("Servidores SSH"),
                                     tr("No se pudo descifrar la contraseña del proxy «%1». Escríbala de nuevo.")
                                         .arg(t.description));
                return false;
            }
            t.socksPassword = *clear;
        }
    }
    return true;
}

bool SshServerDialog::unlockSecrets(SshServerProfile& profile, QWidget* parent)
{
    if (!tunnelSecrets(profile, true, parent))
        return false;
    // With saveSecrets off, the server ciphertexts are not decrypted even when present.
    if (!profile.saveSecrets || (profile.passwordEnc.isEmpty() && profile.passphraseEnc.isEmpty()))
        return true;
    if (!MasterPassword::ensureUnlocked(parent))
        return false;
    const SecretStore& store = SecretStore::instance();
    if (!profile.passwordEnc.isEmpty()) {
        // A ciphertext that fails to decrypt leaves the plain field as it was, and the method
        // still returns true.
        if (const std::optional<QString> clear = store.decrypt(profile.passwordEnc))
            profile.password = *clear;
    }
    if (!profile.passphraseEnc.isEmpty()) {
        if (const std::optional<QString> clear = store.decrypt(profile.passphraseEnc))
            profile.passphrase = *clear;
    }
    return true;
}
