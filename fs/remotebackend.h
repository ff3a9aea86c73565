// The base of every backend that reaches a server (FTP, SFTP): the
// asynchronous operations with completion callbacks that remote panels, the
// SSH panel and chained copies use, the guarded pointer to the connection
// log an implementation writes into, and the local upload planner.
//
// Contract of every implementation, on which callers rely:
// 1. Every call of list, mkdir, remove, rename, download and upload with a
//    callback leads to exactly one call of that callback: ok true on
//    success (list with its entries), ok false with a translated message on
//    failure, also when the operation is cancelled or the connection lost.
//    The message of a successful list is empty unless the listing left
//    entries out (see entriesLeftOut); it then says how many and why.
// 2. The callback never runs before the operation returns; it runs later on
//    the thread that owns the backend, the GUI thread.
// 3. An empty callback is allowed; then only the signals report.
// 4. Operations run one at a time in the order asked.
// 5. cancelPending() ends every waiting operation at once through its
//    callback with ok false and "Cancelado"; the running one goes on.
// 6. remove(path, isDir, …) removes one file or one empty folder.
// 7. list() answers through its callback only; listDir() through
//    entriesReady or errorOccurred.
// 8. disconnectFromHost() from a live owner ends every operation it gives
//    up through its callback with "Cancelado" and emits no signal for them;
//    the destructor calls no callback.
// 9. Names keep the server's bytes: a byte that is not part of valid UTF-8
//    travels as a lone surrogate (FileOps::decodePath) in entries, and
//    paths are sent back to the server and to local files with the same
//    bytes (FileOps::encodePath). FileOps::readablePath shows them.
// The backend never owns its log: the log can be deleted at any time, and
// log() then reads null.
#pragma once

#include "fs/vfsbackend.h"
#include "remote/connectionlog.h"

#include <QPointer>
#include <QStringList>

#include <functional>

class RemoteBackend : public VfsBackend {
    Q_OBJECT
public:
    using Done = std::function<void(bool ok, const QString& message)>;
    using Listed = std::function<void(bool ok, const QString& message, const QList<VfsEntry>& entries)>;

    // One step of an upload plan: a remote folder to make or a file to send.
    struct UploadItem {
        QString localPath;  // absolute
        QString remotePath;
        bool isDir = false;
    };

    explicit RemoteBackend(QObject* parent = nullptr);
    ~RemoteBackend() override;

    // The VfsBackend forms: they ask the callback forms with an empty
    // callback; mkdir, remove (always as a file) and rename return true at
    // once, whatever the server answers later.
    bool mkdir(const QString& path) override;
    bool remove(const QString& path) override;
    bool rename(const QString& from, const QString& to) override;
    // A copy or move within one server is not offered: false.
    bool copyTo(const QString& from, const QString& to) override;
    bool moveTo(const QString& from, const QString& to) override;
    void download(const QString& remote, const QString& local) override;
    void upload(const QString& local, const QString& remote) override;

    virtual void list(const QString& path, Listed listed) = 0;
    virtual void connectToHost(const QString& host, quint16 port, const QString& user, const QString& password) = 0;
    virtual void disconnectFromHost() = 0;
    // Replaces the log (null clears it). Overrides that hand the log on
    // call this too.
    virtual void setLog(ConnectionLog* log);
    virtual void mkdir(const QString& path, Done done) = 0;
    virtual void remove(const QString& path, bool isDir, Done done) = 0;
    virtual void rename(const QString& from, const QString& to, Done done) = 0;
    virtual void download(const QString& remote, const QString& local, Done done) = 0;
    virtual void upload(const QString& local, const QString& remote, Done done) = 0;
    virtual void cancelPending() = 0;

    // The steps that copy local files and folders with their whole contents
    // into `remoteDir`, breadth-first: the given items in their order, then
    // the contents of each folder found, by name (case-sensitive); a
    // folder's step always comes before its contents. Missing paths, links
    // to folders and special files give no step. Reads the local disk on
    // the caller's thread; never asks a server.
    static QList<UploadItem> planUpload(const QStringList& localPaths, const QString& remoteDir);

    // The log, or null when none was set or it is gone.
    ConnectionLog* log() const { return m_log; }

    // The text of an operation given up, as callbacks receive it.
    static QString cancelledText();

Q_SIGNALS:
    void connected();
    void disconnected();
    void operationDone(bool ok, const QString& message);
    // Bytes so far and the total (-1 when unknown) of the running file job.
    void downloadProgress(qint64 received, qint64 total);
    void downloadFinished(const QString& localPath);
    void uploadProgress(qint64 sent, qint64 total);
    void uploadFinished(const QString& remotePath);
    // Just before entriesReady: the listing of `path` left `count` entries
    // out, whose names could not stand for an entry of that folder ("/" or
    // NUL in them); `message` says so for the user.
    void entriesLeftOut(const QString& path, int count, const QString& message);

protected:
    // Entries a listing of `path` left out for their `names`: writes a
    // warning naming them into the log and returns the message for the
    // listing's callback or entriesLeftOut. Empty for no names.
    QString reportLeftOut(const QString& path, const QStringList& names);

private:
    QPointer<ConnectionLog> m_log;
};
