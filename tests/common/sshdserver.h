// A real OpenSSH server for tests, and what such tests need around it.
//
// SshdServer runs /usr/sbin/sshd in the foreground on 127.0.0.1 with a free
// port, its own ed25519 host key, configuration and authorized-keys file in
// a temporary folder (StrictModes off, so the folder's owner and modes do
// not matter). The server ends with the object, and with the test process.
//
// SystemUser makes a throwaway local account with a password for password
// and keyboard-interactive logins; only root can, so callers skip with the
// reason otherwise.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class SshdServer {
public:
    struct Options {
        // "AuthenticationMethods" value; empty keeps sshd's default.
        QString authenticationMethods;
        // Offer the internal SFTP subsystem.
        bool sftp = true;
        // Authenticate passwords through PAM (needed for keyboard-interactive).
        bool usePam = false;
        // Name sshd runs under; PAM then reads /etc/pam.d/<name>. Empty = sshd.
        QString pamService;
        // More configuration lines.
        QStringList extra;
    };

    SshdServer();
    ~SshdServer();

    // Makes the host key on first use and starts sshd; false with error().
    bool start(const Options& options);
    bool start();
    // Starts again on the same port and keeps the host key unless told.
    bool restart(bool newHostKey);
    void stop();

    quint16 port() const { return m_port; }
    QString folder() const { return m_dir.path(); }
    QString hostKey() const { return m_dir.filePath(QStringLiteral("hostkey")); }
    QString authorizedKeys() const { return m_dir.filePath(QStringLiteral("authorized_keys")); }
    // Appends a public key file's line to the authorized keys; sshd reads
    // them at each login, so changes need no restart.
    bool authorize(const QString& publicKeyFile);
    void clearAuthorized();
    QString log() const;
    // Waits until the log holds `text`: sshd's session processes pass their
    // lines to the monitor process, which writes them a moment after the
    // client has its answer.
    bool logShows(const QString& text, int ms = 30000) const;
    QString error() const { return m_error; }

private:
    bool makeHostKey();
    bool launch();

    QTemporaryDir m_dir;
    QProcess m_process;
    Options m_options;
    quint16 m_port = 0;
    QString m_error;
};

class SystemUser {
public:
    // Creates a user with this password (root only; see isValid()).
    explicit SystemUser(const QString& password);
    ~SystemUser();
    bool isValid() const { return !m_name.isEmpty(); }
    QString name() const { return m_name; }
    QString error() const { return m_error; }

private:
    QString m_name;
    QString m_error;
};

namespace SshTools {
// Runs a program to its end; false (with its output in *output) when it
// could not start or exited non-zero.
bool run(const QString& program, const QStringList& arguments, QString* output = nullptr,
         const QByteArray& input = QByteArray());
// ssh-keygen -q -N passphrase -f path, with more arguments before -f.
bool makeKey(const QString& path, const QStringList& arguments,
             const QString& passphrase = QString());
} // namespace SshTools
