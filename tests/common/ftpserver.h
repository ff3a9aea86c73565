// A real FTP server for tests: pyftpdlib run by Debian's python3 on
// 127.0.0.1 with a port the system chose, one user with every right and a
// temporary root folder, for the life of the object. The server dies with
// the test process even when the test crashes.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class FtpServer {
public:
    struct Options {
        bool epsv = true;     // false: "EPSV" is answered 500, as by older servers
        int idleSeconds = 0;  // idle time-out of the control connection; 0 keeps 300 s
        QString masquerade;   // address the server names in its PASV replies
        bool renameOver = true; // false: RNTO onto an existing name is refused (550)
        bool rawNames = false;  // names that are not UTF-8 go out as their bytes (else as "?")
        QStringList extraListing; // lines every LIST answer carries after the real entries
        qint64 uploadLimit = 0;   // bytes per second a STOR takes in; 0: no limit
    };

    explicit FtpServer(const Options& options);
    FtpServer();
    ~FtpServer();

    // Starts the server and waits until it listens; false with error().
    bool start();
    QString error() const { return m_error; }

    quint16 port() const { return m_port; }
    QString user() const;
    QString password() const;
    // The local folder that is "/" on the server.
    QString root() const { return m_root.path(); }
    // The local path of a server path.
    QString local(const QString& remote) const { return root() + remote; }

private:
    Options m_options;
    QTemporaryDir m_root;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};
