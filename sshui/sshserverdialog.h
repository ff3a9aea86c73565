// The modal window "Servidores SSH": the list of saved SSH servers, one of
// them edited at a time in three tabs (connection, authentication,
// tunnels), saved into SshServerStore; new, duplicated and deleted
// servers; and "Conectar", which closes the dialog with the chosen server
// (profile()) for the caller to open. The dialog never connects by itself.
//
// Secrets: the plain password, passphrase and SOCKS passwords live in
// memory only; what is stored are the secret store's ciphertexts. The
// master password is asked (MasterPassword::ensureUnlocked) only when
// something is actually to be encrypted or decrypted. fillSecrets,
// tunnelSecrets and unlockSecrets change the profile in place and return
// false when the user refused the master password or a secret could not be
// encrypted or decrypted (a warning box says which, except for a refused
// master password and a failed encryption); the caller then stops.
//
// GUI thread only.
#pragma once

#include "ssh/sshserverstore.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QFormLayout;

class SshServerDialog : public QDialog {
    Q_OBJECT
public:
    explicit SshServerDialog(QWidget* parent = nullptr, const QString& serverId = QString());
    ~SshServerDialog() override;

    // The server chosen by "Conectar", secrets filled; its id is empty when
    // it was never saved.
    SshServerProfile profile() const { return chosen; }

    // Takes the typed password and passphrase into the profile (encrypted
    // when they are to be saved); with decryptStored, also decrypts the
    // stored ciphertext of a field left empty. Ends with tunnelSecrets.
    bool fillSecrets(SshServerProfile& profile, bool decryptStored);
    // Encrypts every typed SOCKS password; with decryptStored, decrypts the
    // stored ones whose plain field is empty.
    static bool tunnelSecrets(SshServerProfile& profile, bool decryptStored, QWidget* parent);
    // Decrypts every stored secret of a record read from the store. A
    // server secret that does not decrypt is passed over (the connection
    // then asks or fails to log in); a SOCKS password that does not
    // decrypt is a failure.
    static bool unlockSecrets(SshServerProfile& profile, QWidget* parent);

private:
    void buildUi();
    void populateList(const QString& selectId);
    void onSelected(int row);
    void showProfile(const SshServerProfile& p);
    SshServerProfile formProfile() const;
    void updateAuthRows();
    void onBrowseKey();
    void fillJumpBox(const QString& selectId);
    void refreshTunnelTable();
    void editTunnel(int index);
    bool confirmDiscard();
    bool validate();
    bool saveCurrent();
    void onSave();
    void onConnect();
    void onNew();
    void onDuplicate();
    void onRemove();
    void markDirty();

    QList<SshTunnelProfile> editedTunnels;
    QString currentId;
    SshServerProfile loaded;
    SshServerProfile chosen;
    bool dirty = false;
    bool loading = false;

    QListWidget* list = nullptr;
    QPushButton* duplicateButton = nullptr;
    QPushButton* removeButton = nullptr;
    QTabWidget* tabs = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLineEdit* hostEdit = nullptr;
    QSpinBox* portBox = nullptr;
    QLineEdit* userEdit = nullptr;
    QLineEdit* startPathEdit = nullptr;
    QComboBox* jumpBox = nullptr;
    QCheckBox* terminalBox = nullptr;
    QFormLayout* authForm = nullptr;
    QComboBox* authBox = nullptr;
    QWidget* keyRow = nullptr;
    QLineEdit* keyFileEdit = nullptr;
    QLineEdit* passphraseEdit = nullptr;
    QLineEdit* passwordEdit = nullptr;
    QCheckBox* saveSecretsBox = nullptr;
    QLabel* authHint = nullptr;
    QTableWidget* tunnelTable = nullptr;

    friend class TestSshDialogs;
};
