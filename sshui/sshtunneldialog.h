// The modal window "Túnel SSH" that edits one saved tunnel of a server:
// local, remote or dynamic (SOCKS) forwarding. It adapts its rows to the
// kind, warns while the tunnel would be reachable from other machines,
// refuses to close on an incomplete tunnel and can make a long random
// proxy password. It stores nothing: the caller takes tunnel() after an
// Accepted return. The static checks also serve the servers dialog.
//
// GUI thread only.
#pragma once

#include "ssh/sshserverstore.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

class SshTunnelDialog : public QDialog {
    Q_OBJECT
public:
    SshTunnelDialog(const SshTunnelProfile& tunnel, QWidget* parent = nullptr);
    ~SshTunnelDialog() override;

    // The accepted tunnel.
    SshTunnelProfile tunnel() const { return result; }

    void accept() override;

    // The warning for a tunnel reachable from the network; empty when none.
    static QString exposure(const SshTunnelProfile& tunnel);
    // The first thing that makes the tunnel unusable; empty when complete.
    static QString problem(const SshTunnelProfile& tunnel);
    // Four groups of six characters from the system's secure generator,
    // joined by "-" (27 characters).
    static QString generatePassword();

private:
    void updateForKind();
    void updateWarning();
    SshTunnelProfile formTunnel() const;

    SshTunnelProfile initial;
    SshTunnelProfile result;

    QComboBox* kindBox = nullptr;
    QLabel* hintLabel = nullptr;
    QLineEdit* descriptionEdit = nullptr;
    QLabel* listenLabel = nullptr;
    QComboBox* listenHostBox = nullptr;
    QSpinBox* listenPortBox = nullptr;
    QLabel* targetLabel = nullptr;
    QWidget* targetRow = nullptr;
    QLineEdit* targetHostEdit = nullptr;
    QSpinBox* targetPortBox = nullptr;
    QCheckBox* autoStartBox = nullptr;
    QSpinBox* maxConnectionsBox = nullptr;
    QLineEdit* allowedEdit = nullptr;
    QLineEdit* socksUserEdit = nullptr;
    QWidget* passwordRow = nullptr;
    QLineEdit* socksPasswordEdit = nullptr;
    QToolButton* showButton = nullptr;
    QLabel* warningLabel = nullptr;
    class QFormLayout* form = nullptr;

    friend class TestSshTunnelDialog;
};
