// The one gate in front of the secret store: every component about to
// encrypt or decrypt a saved secret calls ensureUnlocked() first and goes on
// only when it returns true.
//
// GUI thread only. While the store is locked it asks, in modal dialogs
// parented to the caller's widget, for the master password (or to create
// one when none exists), and offers a way out for a forgotten one that
// erases every stored FTP and SSH secret and starts again. The first
// unlock of a run also encrypts the FTP passwords that older versions left
// in clear text. The key derivation blocks the GUI thread for a moment
// behind a wait cursor.
#pragma once

class QWidget;

namespace MasterPassword {

// True when the secret store holds the key on return; false when the user
// cancelled or the store failed (reported here).
bool ensureUnlocked(QWidget* parent);

} // namespace MasterPassword
