// The transfer strip of an SSH panel and the queue behind it: downloads
// and uploads of files and folder trees (`SshTransfer`) run one at a time,
// in the order they were asked for; deletes on the server
// (`SshRemoteDelete`) start at once beside them and share the strip.
//
// The widget is the strip itself (a text, a progress bar and "Cancelar"),
// hidden while idle. Before a transfer runs, the names that already exist
// at the destination are asked about in a modal box (replace, skip them,
// or cancel the transfer). A transfer ends with a status text and, when it
// failed, one warning box with up to ten errors; a delete ends with up to
// ten errors in a warning box.
//
// GUI thread only. The queue owns its transfers and deletes (Qt children)
// and deletes each later once it has ended; waiting and running work dies
// with the widget. The two backends must outlive it or end its work
// (SshTransfer reports a lost backend as a cancel).
#pragma once

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class SftpBackend;
class SshTransfer;

class SshTransferQueue : public QWidget {
    Q_OBJECT
public:
    SshTransferQueue(SftpBackend* browse, SftpBackend* transfer, QWidget* parent = nullptr);
    ~SshTransferQueue() override;

    // The title of the questions and warnings (the server's display name).
    void setTitle(const QString& title) { m_title = title; }

    // Queues copying the absolute remote paths into the local folder;
    // nothing when either is empty. downloaded(localDir) follows on every
    // ending (done, failed or cancelled).
    void downloadTo(const QStringList& remotePaths, const QString& localDir);
    // Queues copying the local paths into the remote folder; nothing when
    // either is empty. transferEnded(remoteDir) follows on every ending.
    void uploadFrom(const QStringList& localPaths, const QString& remoteDir);
    // Queues a prepared transfer (made a child of the queue); `start` makes
    // it plan (SshTransfer::download or ::upload).
    void runTransfer(SshTransfer* transfer, std::function<void()> start);
    // Deletes on the server now, beside any transfer: paths[i] is a folder
    // to delete with its contents when isDirFlags[i] is true.
    void removeRemote(const QStringList& paths, const QList<bool>& isDirFlags);

    // A transfer is running (the queue may hold more).
    bool isRunning() const { return !m_current.isNull(); }
    // Cancels the running transfer (the strip's "Cancelar"); waiting ones
    // stay queued.
    void cancelCurrent();

Q_SIGNALS:
    void statusChanged(const QString& text);
    void downloaded(const QString& localDir);
    // A transfer ended; `refreshFolder` is the remote folder an upload
    // wrote into (empty for downloads).
    void transferEnded(const QString& refreshFolder);
    // A delete ended, whatever its outcome: the folder shown may have
    // changed.
    void removeEnded();

private:
    void startNextTransfer();
    void onPlanned(SshTransfer* transfer, const QStringList& existing);
    void onProgress(SshTransfer* transfer, qint64 done, qint64 total, const QString& current);
    void onFinished(SshTransfer* transfer, bool ok, const QStringList& errors, bool cancelled);

    SftpBackend* m_browse;
    SftpBackend* m_transfer;
    QString m_title;
    QList<QPair<QPointer<SshTransfer>, std::function<void()>>> m_queue;
    QPointer<SshTransfer> m_current;
    QLabel* m_label = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_cancel = nullptr;
};
