// Recursive work over remote backends: copying files and whole folder
// trees between the local disk and a server over SFTP (sftpbackend.h), and
// deleting trees on a server over SFTP or FTP.
//
// `SshTransfer` copies in one direction. It first plans: it lists what it
// needs on the browse backend and reports the number of files, their bytes
// and the top-level names that already exist at the destination
// (`planned`); the caller then asks the user and calls start(overwrite) or
// cancel(). Running, it performs the items one at a time on the transfer
// backend, reports `progress`, collects failures without stopping and ends
// with `finished`. Names a server lists that would lead out of the local
// destination are never used.
//
// `SshRemoteDelete` lists every folder to delete, level by level, then
// removes all files and links, and then the folders, deepest first. Links
// found inside are never followed. Over SFTP a folder it is given is looked
// at first, so that a link is removed as a link; other backends cannot look
// at one path alone, and the caller gives a link as a file.
//
// Threads: GUI thread only. Both objects are used once. The backends must
// outlive the work; should one go away first, the work ends (a transfer as
// cancelled, a delete with "Cancelado" among its errors). A job that the
// backend gives up ("Cancelado", e.g. on disconnectFromHost) ends the work
// the same way rather than feeding it more jobs.
#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

class RemoteBackend;
class SftpBackend;

class SshTransfer : public QObject {
    Q_OBJECT
public:
    struct Item {
        QString source; // local path of an upload item, remote path of a download item
        QString target;
        bool isDir = false;
        qint64 size = 0;
        QString top; // the top-level name the item belongs to
    };

    SshTransfer(SftpBackend* browse, SftpBackend* transfer, QObject* parent = nullptr);

    // Plans copying the local paths into the remote folder.
    void upload(const QStringList& localPaths, const QString& remoteDir);
    // Plans copying the absolute remote paths into the local folder; with
    // no paths, `planned` comes before this returns.
    void download(const QStringList& remotePaths, const QString& localDir);
    // Runs the plan; without `overwrite` the top-level names that exist at
    // the destination are skipped with everything below them.
    void start(bool overwrite);
    // Stops planning at once, or running once the job in progress answers.
    void cancel();

Q_SIGNALS:
    void planned(int files, qint64 bytes, const QStringList& existing);
    void progress(qint64 done, qint64 total, const QString& current);
    void finished(bool ok, const QStringList& errors, bool cancelled);

private:
    void planNextRemoteDir();
    void planDone();
    void runNext();
    void itemDone(const Item& item, bool ok, const QString& message);
    void finish();
    void onBackendGone();
    void onBackendProgress(qint64 bytes);

    QPointer<SftpBackend> m_browse;
    QPointer<SftpBackend> m_transfer;
    int m_direction = 0; // 1 upload, 0 download
    QString m_destination;
    QList<Item> m_items;
    QList<QPair<QString, QString>> m_pendingDirs; // (remote folder, local folder)
    QStringList m_existing;
    QStringList m_skipNames;
    QStringList m_errors;
    int m_files = 0;
    qint64 m_totalBytes = 0;
    qint64 m_doneBytes = 0;
    int m_next = 0;
    bool m_cancelled = false;
    bool m_started = false;
    bool m_ended = false;
};

class SshRemoteDelete : public QObject {
    Q_OBJECT
public:
    explicit SshRemoteDelete(RemoteBackend* backend, QObject* parent = nullptr);

    // isDirFlags[i]: paths[i] is a folder to delete with its contents (a
    // missing flag counts as false). Empty lists finish inside the call.
    void remove(const QStringList& paths, const QList<bool>& isDirFlags);

Q_SIGNALS:
    void progress(int done, int total);
    void finished(bool ok, const QStringList& errors);

private:
    void checkNext();
    void walkNext();
    void deleteNext();
    void end();

    QPointer<RemoteBackend> m_backend;
    QStringList m_toCheck;
    QStringList m_toWalk;
    QStringList m_files;
    QStringList m_dirs;
    QStringList m_errors;
    int m_done = 0;
    bool m_ended = false;
};
