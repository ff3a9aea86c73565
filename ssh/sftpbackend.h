// The remote backend of a server's files over SFTP.
//
// An `SftpBackend` queues jobs (list, download, upload, remove, make a
// folder, rename) and runs them one at a time, first in first out, on one
// SFTP lane of an `SshSession`. Each job is an `SftpJobTask`
// (sftpjobtask.h) stepped on the session's worker thread; its outcome comes
// back here and is delivered as the job's callback and as the
// RemoteBackend/VfsBackend signals (fs/remotebackend.h holds the callback
// contract every caller relies on).
//
// Two forms:
// - standalone, `SftpBackend(parent)`: owns its session; the owner calls
//   connectToHost and answers hostKeyConfirmationNeeded (and
//   passphraseNeeded) through acceptHostKey/rejectHostKey and
//   providePassphrase/cancelPassphrase;
// - shared, `SftpBackend(session, parent)`: works on a session someone else
//   opens and keeps alive for longer than the backend; two backends on one
//   session use different lanes (set `lane` before the session opens).
//
// Threads: GUI thread only. Tasks reach the backend through `SftpLink`,
// whose pointer the destructor clears, and their results are matched to
// the running job by number, so late results of abandoned jobs are dropped.
//
// Losing the connection: the running listing or download runs once more
// after the reconnection, any other job fails with the session's message;
// waiting jobs stay queued and the session is opened again. When the lane
// cannot be opened on a connection that stays open, every job fails with
// that reason until the next connectToHost or a new connection.
#pragma once

#include "fs/remotebackend.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

class SftpBackend;
class SftpJobTask;
class SshSession;

// Shared by a backend and its tasks: a task posts only while `backend` is
// set; the backend's destructor clears it under the mutex.
struct SftpLink {
    std::mutex mutex;
    SftpBackend* backend = nullptr;
};

class SftpBackend : public RemoteBackend {
    Q_OBJECT
public:
    struct Job {
        enum Kind { List = 0, Download = 1, Upload = 2, DeleteFile = 3, RemoveDir = 4, MakeDir = 5, Rename = 6,
                    // One entry describing the path itself (a link as a link).
                    Inspect = 7 };
        int kind = List;
        QString remotePath; // as given; may begin with "~"
        QString otherPath;  // local file of a transfer, new path of a rename
        Done done;
        bool retried = false;
        Listed listed;
        const void* owner = nullptr;
    };

    // Standalone: owns a new session.
    explicit SftpBackend(QObject* parent = nullptr);
    // Shared: works on `session` (non-null), which must outlive it.
    SftpBackend(SshSession* session, QObject* parent = nullptr);
    ~SftpBackend() override;

    // Jobs enqueued while this is set carry it as their owner tag, for
    // cancelOwned().
    const void* owner = nullptr;
    // The SFTP lane of every job and of the readiness check (0 or 1); set
    // before the session opens.
    int lane = 0;

    // The remote home folder found when the lane became ready.
    QString home() const { return m_home; }
    SshSession* session() const;

    QString scheme() const override;
    // The lane is open and no job runs.
    bool isReady() const override;
    // Answers by entriesReady (the path after "~" expansion) or
    // errorOccurred; drops earlier listDir requests that have not started.
    void listDir(const QString& path) override;

    using RemoteBackend::download;
    using RemoteBackend::mkdir;
    using RemoteBackend::remove;
    using RemoteBackend::rename;
    using RemoteBackend::upload;

    void list(const QString& path, Listed listed) override;
    // Standalone: opens the owned session (the host key and passphrase
    // questions come by signal). Shared: readies the lane on the open
    // session, or reopens it. The running job is given up ("Cancelado");
    // waiting jobs stay and run once the lane is ready.
    void connectToHost(const QString& host, quint16 port, const QString& user, const QString& password) override;
    // Gives up the running and the waiting jobs, each ending through its
    // callback with "Cancelado" (no signal); the standalone form closes its
    // session.
    void disconnectFromHost() override;
    // Also makes the session write its connection steps there.
    void setLog(ConnectionLog* log) override;
    void mkdir(const QString& path, Done done) override;
    void remove(const QString& path, bool isDir, Done done) override;
    // Never replaces: a target that exists fails the job ("ya existe").
    void rename(const QString& from, const QString& to, Done done) override;
    void download(const QString& remote, const QString& local, Done done) override;
    // Writes "<remote>.tzn-parcial" and moves it into place when complete;
    // a replaced file keeps its permission bits.
    void upload(const QString& local, const QString& remote, Done done) override;
    void cancelPending() override;
    // Answers with one entry describing `path` itself, without following a
    // link (isSymLink true, isDir false for a link).
    void inspect(const QString& path, Listed listed);

    // Ends the waiting jobs tagged `owner` ("Cancelado") and stops the
    // running one when it is theirs; a null owner does nothing.
    void cancelOwned(const void* owner);
    void cancelAll();

    void acceptHostKey();
    void rejectHostKey();
    void providePassphrase(const QString& passphrase);
    void cancelPassphrase();
    void setIdentity(const QString& keyFile, const QString& passphrase);
    void setTimeouts(int connectMs, int noResponseMs);
    void setSshDirectory(const QString& path);
    static bool keyIsEncrypted(const QString& keyFile);


    // Results of the tasks (queued through the link; GUI thread).
    void onSftpReady(quint64 readiness, bool ok, const QString& message, const QString& home);
    // `refused`: names a listing left out (see RemoteBackend::entriesLeftOut).
    void onJobFinished(quint64 id, bool ok, const QString& message, bool lost, const QList<VfsEntry>& entries,
                       const QString& path, const QStringList& refused = {});
    void onProgress(quint64 id, qint64 done, qint64 total);

Q_SIGNALS:
    void hostKeyConfirmationNeeded(const QString& host, const QString& keyType, const QString& fingerprint);
    void passphraseNeeded(const QString& keyFile, bool wrongBefore);

private:
    void init();
    void onSessionOpened();
    void onSessionOpenFailed(const QString& message);
    void onSessionLost();
    void enqueue(Job job);
    void startNextJob();
    void finishCurrent(bool ok, const QString& message);
    void failAll(const QString& message);
    void failIfStuck();
    void stopRunning();
    // Takes the running and waiting jobs out, ends each with "Cancelado"
    // and leaves the lane not ready.
    void giveUp(bool closeSession);
    static void cancelJob(const Job& job);

    QPointer<SshSession> m_session;
    bool m_ownsSession = false;
    std::shared_ptr<SftpLink> m_link;
    QString m_home;
    bool m_ready = false;
    bool m_announced = false;
    QList<Job> m_queue;
    bool m_busy = false;
    Job m_current;
    quint64 m_jobSeq = 0;
    std::shared_ptr<SftpJobTask> m_running;
    // Readiness checks of an earlier connectToHost report nothing.
    quint64 m_readiness = 0;
    bool m_readinessAsked = false;
    // Why the lane could not be opened on the connection that is open.
    QString m_laneError;
    bool m_failScheduled = false;
    bool m_failing = false;
};
