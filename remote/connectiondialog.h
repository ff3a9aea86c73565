// "Conexiones FTP": pick a saved FTP connection or type a new one, save it
// (its password encrypted under the master password) and connect.
//
// A modal dialog on the GUI thread, made on the caller's stack for one
// exec(). Saved connections change only through ConnectionManager, which
// writes at once. When accepted, profile() carries the connection to open,
// with its clear password in memory. Plain FTP sends the password
// unencrypted: before the first connection of a run to each server (host
// and port) that is not this machine the dialog says so and lets the user
// back out.
#pragma once

#include "remote/connectionmanager.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolButton;

class ConnectionDialog : public QDialog {
    Q_OBJECT
public:
    ConnectionDialog(QWidget* parent, const ConnectionProfile& profile);

    ConnectionProfile profile() const { return chosenProfile; }
    QString defaultRemotePath() const { return QStringLiteral("/"); }

    // Whether a host is this machine (its traffic never leaves it).
    static bool isLoopbackHost(const QString& host);

private Q_SLOTS:
    void onProfileSelected(int row);
    void onAddProfile();
    void onSaveProfile();
    void onRemoveProfile();
    void onConnect();
    void onTogglePassword();

private:
    void buildUi();
    void populateList();
    void fillForm(const ConnectionProfile& profile);
    bool validate();
    bool applyPasswordFromForm(ConnectionProfile& profile, bool needClearPassword);
    void offerLegacyMigration();
    // Copies the form's fields (not the password) into a profile.
    void takeForm(ConnectionProfile& profile) const;
    // False when the user backs out of sending a password in clear to
    // that server (port 0 is 21).
    bool acceptPlainFtp(const QString& host, int port);

    QListWidget* profileList = nullptr;
    QLineEdit* nameEdit = nullptr;
    QComboBox* protocolCombo = nullptr;
    QLineEdit* hostEdit = nullptr;
    QSpinBox* portSpin = nullptr;
    QLineEdit* userEdit = nullptr;
    QLineEdit* passwordEdit = nullptr;
    QLineEdit* remotePathEdit = nullptr;
    QCheckBox* savePasswordCheck = nullptr;
    QPushButton* connectButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* newButton = nullptr;
    QPushButton* saveToListButton = nullptr;
    QPushButton* removeButton = nullptr;
    QToolButton* showPasswordButton = nullptr;
    ConnectionProfile chosenProfile;
};
