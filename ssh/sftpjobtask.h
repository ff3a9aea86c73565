// The SFTP work of an SftpBackend on the session's worker thread.
//
// An `SftpJobTask` carries out one job (sftpbackend.h) in non-blocking
// steps: a call that would block is repeated with the same arguments at
// the next step. It reports once through the backend's link
// (onJobFinished) and paces transfer progress to one report per 100 ms plus
// a last one. `SftpReadyTask` tells the backend that its lane is open and
// where the remote home folder is.
//
// What a job leaves behind:
// - a download writes a hidden part beside its local target (PartFile)
//   and renames it over the target only once it is complete;
// - an upload writes "<target>.tzn-parcial" and moves it into place; when
//   the server will not rename over the old file, the old file is first
//   moved aside and removed only once the new one is in place, and put back
//   when that fails. A replaced file keeps its permission bits.
// - a rename never replaces: a target that exists fails it.
// - listings drop "." and "..", and leave out names a server should never
//   send (with "/" or NUL), so that no name leads outside its folder; those
//   are reported with the result.
// - names keep the server's bytes, remote and local (FileOps::encodePath).
//
// Threads: constructed on the GUI thread; step, release and abort run on
// the worker thread (abort also on the GUI thread for a task that never
// reached the worker). `cancelled` is the only field set from outside.
#pragma once

#include "fs/vfsbackend.h"
#include "ssh/sshconnection.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

struct SftpLink;
struct _LIBSSH2_SFTP_HANDLE;
class PartFile;
class QFile;

class SftpJobTask : public SshTask {
public:
    enum Phase {
        Start = 0,
        Open = 1,
        Stat = 2,
        Transfer = 3,
        ResolveLinks = 4,
        Close = 5,
        Commit = 6,
        MoveAside = 7,
        CommitAgain = 8,
        RemovePartial = 9,
        RestoreTarget = 10,
        RemoveAside = 11,
        SetMode = 12, // upload: the replaced file's mode on the partial file
    };

    SftpJobTask(std::shared_ptr<SftpLink> link, quint64 id, int kind, const QString& remotePath,
                const QString& otherPath, int lane);
    ~SftpJobTask() override;

    bool usesSftp() const override { return true; }
    int sftpLane() const override { return m_lane; }
    int step(SshConnection& connection) override;
    void release(SshConnection& connection) override;
    void abort(const QString& reason, bool lost) override;

    // Test hook: the next upload that has to move its target aside fails
    // its second rename as a refusing server would.
    static std::atomic<bool> failNextSecondRename;

private:
    int list(SshConnection& c);
    int resolveLinks(SshConnection& c);
    int retr(SshConnection& c);
    int stor(SshConnection& c);
    int simple(SshConnection& c);
    int inspect(SshConnection& c);
    int closeHandle(SshConnection& c);
    int finishUpload(SshConnection& c);
    int endFailedUpload();
    int failed(SshConnection& c, int code, const QString& action);
    int failedWith(SshConnection& c, const QString& message);

    void finish(bool ok, const QString& message, bool lost);
    void progress(qint64 done, qint64 total, bool force);
    void dropLocal();

    std::shared_ptr<SftpLink> m_link;
    quint64 m_id = 0;
    int m_kind = 0;
    QString m_remotePath;
    QString m_otherPath;
    int m_lane = 0;
    int m_phase = Start;
    QString m_resolvedPath;
    QByteArray m_resolvedUtf8;
    _LIBSSH2_SFTP_HANDLE* m_handle = nullptr;
    bool m_requestPending = false;
    QByteArray m_partialUtf8;
    QByteArray m_asideUtf8;
    QByteArray m_otherUtf8; // a rename's resolved target
    int m_targetMode = -1;  // permission bits of the file an upload replaces
    bool m_checked = false; // the target was looked at (upload, rename)
    bool m_finished = false;
    QString m_message;
    QList<VfsEntry> m_entries;
    QStringList m_refused; // names the listing left out
    int m_linkIndex = 0;
    PartFile* m_saveFile = nullptr;
    QFile* m_sourceFile = nullptr;
    QByteArray m_buffer;
    qint64 m_bufferFill = 0;
    qint64 m_bufferPos = 0;
    qint64 m_transferred = 0;
    qint64 m_total = -1;
    QElapsedTimer m_progressTimer;
};

class SftpReadyTask : public SshTask {
public:
    SftpReadyTask(std::shared_ptr<SftpLink> link, quint64 readiness, int lane);

    bool usesSftp() const override { return true; }
    int sftpLane() const override { return m_lane; }
    int step(SshConnection& connection) override;
    void abort(const QString& reason, bool lost) override;

private:
    void report(bool ok, const QString& message, const QString& home);

    std::shared_ptr<SftpLink> m_link;
    quint64 m_readiness = 0;
    int m_lane = 0;
    bool m_reported = false;
};
