// The remote backend of plain FTP (no TLS): one control connection, login,
// one job at a time from a FIFO queue, a passive data connection per
// listing or transfer (EPSV first, PASV as fallback, always to the control
// connection's peer), every step narrated into the connection log.
//
// GUI thread only; nothing blocks: every step runs from a socket or timer
// signal. Results come back as the RemoteBackend contract says (fs/
// remotebackend.h): each callback exactly once, later, on this thread;
// failures as translated messages. An idle drop by the server is a warning
// and the connection comes back on the next job; a drop during a job fails
// that job and resumes the queue on a new connection; a connection that
// never logged in fails every job.
//
// Safety rules the backend keeps: a remote path holding CR, LF or NUL is
// never sent (its job fails); an upload goes to a hidden temporary name
// beside its target and is renamed over it only when complete, so a failed
// or cancelled upload leaves the server's file whole; downloads replace
// the local file only when complete; control lines, multi-line replies and
// listings are bounded.
#pragma once

#include "fs/remotebackend.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QTimer>

class PartFile;
class QFile;
class QTcpSocket;
class QUrl;

class FtpBackend : public RemoteBackend {
    Q_OBJECT
public:
    enum Phase {
        Offline = 0,
        TcpConnecting = 1,
        AwaitWelcome = 2,
        SentUser = 3,
        SentPass = 4,
        SentType = 5,
        SentOpts = 6,
        Ready = 7,
        SentEpsv = 8,
        SentPasv = 9,
        DataConnecting = 10,
        SentTransfer = 11,
        Transferring = 12,
        SentSimple = 13,
        SentRnfr = 14,
        SentRnto = 15,
        // A finished upload is being renamed over its target (or cleaned
        // away after a failure).
        Placing = 16,
    };

    enum JobKind { List = 0, Download = 1, Upload = 2, DeleteFile = 3, RemoveDir = 4, MakeDir = 5, Rename = 6 };

    struct Job {
        int kind = List;
        QString remotePath; // the old path for Rename
        QString otherPath;  // local file (Download, Upload) or new path (Rename)
        Done done;
        Listed listed;
        // The backend's own step (removing a stranded upload): no signal,
        // no log line of its own; only its callback.
        bool quiet = false;
    };

    // Cuts the control byte stream into replies: "nnn text" lines, and
    // multi-line replies from "nnn-" to the line starting "nnn ". Lines
    // not starting with three digits outside a multi-line reply are
    // ignored. A line longer than kMaxLine without its end, or a multi-line
    // reply longer than kMaxReply, is an overflow: the stream is hostile or
    // broken and the connection must go.
    class ReplyCutter {
    public:
        static constexpr int kMaxLine = 64 * 1024;
        static constexpr int kMaxReply = 1024 * 1024;
        enum class Result { Reply, NeedMore, Overflow };

        void append(const QByteArray& bytes) { m_buffer.append(bytes); }
        // The next complete reply into `code` and `text`.
        Result next(int* code, QString* text);
        void clear();

    private:
        QByteArray m_buffer;
        int m_multiCode = 0;
        QString m_multiText;
    };

    // Listings larger than this fail their job.
    static constexpr qint64 kMaxListing = 64 * 1024 * 1024;

    explicit FtpBackend(QObject* parent = nullptr);
    ~FtpBackend() override;

    QString scheme() const override;
    // Logged in with no job running.
    bool isReady() const override;
    // Drops every waiting listDir listing first; answers by entriesReady
    // or errorOccurred.
    void listDir(const QString& path) override;
    void list(const QString& path, Listed listed) override;
    // Port 0 means 21.
    void connectToHost(const QString& host, quint16 port, const QString& user, const QString& password) override;
    // User and password come from the arguments, never from the URL.
    void connectToHost(const QUrl& url, const QString& user, const QString& password);
    // Closes everything; every job given up (running and waiting) gets
    // "Cancelado" through its callback; no signal, no log line.
    void disconnectFromHost() override;
    void mkdir(const QString& path, Done done) override;
    void remove(const QString& path, bool isDir, Done done) override;
    void rename(const QString& from, const QString& to, Done done) override;
    // Replaces `local` only when the whole file arrived.
    void download(const QString& remote, const QString& local, Done done) override;
    // Never truncates `remote`: see the contract above.
    void upload(const QString& local, const QString& remote, Done done) override;
    void cancelPending() override;
    using RemoteBackend::download;
    using RemoteBackend::mkdir;
    using RemoteBackend::remove;
    using RemoteBackend::rename;
    using RemoteBackend::upload;

    // The watchdog's limits in milliseconds (15000, 30000, 60000).
    void setTimeouts(int connectMs, int commandMs, int dataMs);
    Phase phase() const { return m_phase; }

    // One line of a Unix or DOS/IIS listing of folder `dir`; `now` places
    // a year-less Unix date. An entry with an empty name means no entry.
    // Links are given isDir as well as isSymLink: LIST does not tell what a
    // link leads to, so callers try them as folders first.
    static VfsEntry parseListLine(const QString& line, const QString& dir, const QDateTime& now);
    // Every entry of a whole listing in listing order, without "." and
    // "..". Names keep the server's bytes (FileOps::decodePath). Names
    // holding "/" or NUL are left out and, when `refused` is given, added
    // to it.
    static QList<VfsEntry> parseListing(const QByteArray& bytes, const QString& dir, const QDateTime& now,
                                        QStringList* refused = nullptr);

private Q_SLOTS:
    void onCtrlConnected();
    void onCtrlReadyRead();
    void onCtrlError(QAbstractSocket::SocketError err);
    void onCtrlDisconnected();
    void onDataConnected();
    void onDataReadyRead();
    void onDataBytesWritten(qint64 written);
    void onDataDisconnected();
    void onTimeout();

private:
    // Steps of putting a finished upload in place: the temporary file is
    // renamed over the target; where the server will not rename over an
    // existing file, the original is moved aside first and removed after,
    // or brought back when anything fails; a failed upload's temporary
    // file is removed.
    enum class Place {
        None,
        RnfrTemp,
        RntoTarget,
        RnfrTarget,
        RntoAside,
        RnfrTempAgain,
        RntoTargetAgain,
        DeleAside,
        RnfrPlaced,
        RntoPlacedBack,
        RnfrAside,
        RntoAsideBack,
        DeleTemp,
    };

    void logLine(ConnectionLog::Kind kind, const QString& text);
    void sendCmd(const QString& command);
    void handleReply(int code, const QString& text);
    void handleTransferReply(int code, const QString& full);
    void handlePlacing(int code, const QString& full);
    void armTimer(int ms);
    void connectionLost(const QString& message);
    void dropConnection();
    void reconnect();
    void failConnection(const QString& message);
    void loginComplete();

    void enqueue(const Job& job);
    void startNextJob();
    QString passiveError(int code, const QString& full) const;
    void requestDataConnection();
    void openDataConnection(quint16 port);
    void closeData();
    void maybeFinishTransfer();
    void sendUploadChunk();
    // Ends the data side of the running job with `message` while its final
    // reply may still be on its way.
    void abortTransfer(const QString& message);
    void startPlacing();
    void placeStep(Place step, const QString& command);
    void cleanUpTemp(const QString& message);
    // The running upload ends without its clean-up (the connection went):
    // the log names what it left on the server, and with `cleanLater` its
    // temporary file is removed first thing on the next connection.
    void strandUpload(bool cleanLater);
    void finishJob(bool ok, QString message);
    void failAllJobs(const QString& message);
    void emitListing();
    bool openDownloadFile();
    void discardFiles();
    void closeConnections(bool notify);
    void failCurrentLater(const QString& message);

    QTcpSocket* m_ctrl = nullptr;
    QString m_host;
    quint16 m_port = 21;
    QString m_user;
    QString m_password;
    bool m_connectedOnce = false;
    bool m_loggedIn = false;
    bool m_usePasv = false;
    Phase m_phase = Offline;
    ReplyCutter m_cutter;
    QTimer m_timer;
    int m_connectTimeout = 15000;
    int m_commandTimeout = 30000;
    int m_dataTimeout = 60000;

    QList<Job> m_queue;
    bool m_busy = false;
    Job m_current;
    QTcpSocket* m_data = nullptr;
    QByteArray m_listingBuffer;
    QList<VfsEntry> m_pendingEntries;
    QString m_pendingNotice; // entries the listing left out, for its callback
    // A download is written under a hidden name beside its target and
    // renamed over it only when complete.
    PartFile* m_downloadFile = nullptr;
    QFile* m_uploadFile = nullptr;
    qint64 m_received = 0;
    qint64 m_sent = 0;
    qint64 m_uploadTotal = 0;
    bool m_replyOk = false;
    bool m_replyDone = false;
    bool m_dataClosed = false;
    QString m_transferError;
    QByteArray m_chunk; // read buffer of downloads

    // The running upload's names on the server and where its placing is.
    QString m_tempPath;
    QString m_asidePath;
    Place m_place = Place::None;
    QString m_placeError; // the failure to report once the clean-up ran
    // What of the running upload may be on the server: its temporary file,
    // and the original moved aside.
    bool m_tempOnServer = false;
    bool m_asideOnServer = false;
    // Counts started jobs and control connections, so that queued steps
    // meant for an earlier one do nothing.
    quint64 m_jobSerial = 0;
    quint64 m_ctrlSerial = 0;
    // Set while disconnectFromHost calls back the jobs it gave up: jobs
    // queued meanwhile wait instead of reconnecting from inside it.
    bool m_notifying = false;

    friend class TestFtpPeer;
};
