// Remote files of an SSH panel opened on this computer: each is downloaded
// into the panel's temporary folder and handed to the preview or to the
// desktop's default application. Copies opened for editing are watched;
// when the user saves one, a question offers to upload it over the remote
// file.
//
// The temporary folder is "ssh-<12 hex digits of SHA-1(user@host)>" inside
// the user's private folder (fs/privatefolder.h), with one subfolder per
// remote folder (12 hex digits of the SHA-1 of its path) so that /a/x.txt
// and /b/x.txt never meet. Every level is checked (a real folder of ours,
// closed to others) and copies are made 0600; a name from the server that
// could leave its folder ("", ".", "..", "/" or NUL in it) is refused.
//
// GUI thread only. Downloads and uploads go straight to the transfer
// backend (they wait behind a running transfer's jobs, which the backend
// runs in order). Failures come back as status texts; callbacks that
// arrive after this object is gone do nothing. Copies stay on disk.
#pragma once

#include "fs/vfsbackend.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QWidget;
class SftpBackend;

class SshOpenedFiles : public QObject {
    Q_OBJECT
public:
    // `parent` is the panel: owner and the parent of the upload question.
    SshOpenedFiles(SftpBackend* transfer, const QString& user, const QString& host, QWidget* parent);
    ~SshOpenedFiles() override;

    // The title of the upload question (the server's display name).
    void setTitle(const QString& title) { m_title = title; }

    // The folder name under the private folder for user@host.
    static QString folderName(const QString& user, const QString& host);
    // The temporary folder for this server, made safe; empty when it
    // cannot be.
    QString tempDir() const;

    // Downloads the file, then previews it (previewRequested) or opens it
    // in the default application and watches the copy.
    void openFile(const VfsEntry& entry, bool preview);
    // Remembers that `localPath` is the copy of `remotePath` and watches it;
    // the copy as it is now counts as unchanged.
    void watchOpened(const QString& localPath, const QString& remotePath);

    // Copies opened for editing, local path → remote path.
    QHash<QString, QString> openedFiles() const { return m_opened; }
    QStringList watchedFiles() const;

Q_SIGNALS:
    void statusChanged(const QString& text);
    void previewRequested(const QString& localPath);
    // A saved copy went back to the server.
    void uploaded(const QString& remotePath);

private:
    void check(const QString& localPath);

    SftpBackend* m_transfer;
    QString m_folderName;
    QString m_title;
    QFileSystemWatcher* m_watcher;
    QHash<QString, QString> m_opened;
    // When each copy was last written by a download or read by an upload:
    // a change notice for that same state is ours, not a save.
    QHash<QString, QDateTime> m_known;
    bool m_asking = false;
};
