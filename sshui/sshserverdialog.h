// The SSH servers dialog. For now it holds the two operations that move a
// saved server's secrets between their stored and plain forms without the
// dialog: the SOCKS passwords of its tunnels, and every stored secret of a
// server about to be opened (from the places list, or as a jump host).
//
// GUI thread only. Both ask for the master password through
// MasterPassword::ensureUnlocked only when something is actually to be
// encrypted or decrypted, change the profile in place, and return false
// when the user refused the master password or a secret could not be
// encrypted or decrypted (a warning box says which, except for a refused
// master password); the caller then stops.
#pragma once

#include "ssh/sshserverstore.h"

#include <QDialog>

class SshServerDialog : public QDialog {
    Q_OBJECT
public:
    // Encrypts every typed SOCKS password; with decryptStored, decrypts the
    // stored ones whose plain field is empty.
    static bool tunnelSecrets(SshServerProfile& profile, bool decryptStored, QWidget* parent);
    // Decrypts every stored secret of a record read from the store. A
    // server secret that does not decrypt is passed over (the connection
    // then asks or fails to log in); a SOCKS password that does not
    // decrypt is a failure.
    static bool unlockSecrets(SshServerProfile& profile, QWidget* parent);
};
