/*
 * Runs remote file operations over an SSH session as a queue of jobs, one at a time. Each public
 * request becomes a Job appended to m_queue. enqueue starts the job if the SFTP lane is ready, and
 * otherwise drives the session towards opening. startNextJob takes the head of the queue, gives it
 * a new sequence number and submits an SftpJobTask; results come back through onJobFinished, which
 * drops any result whose id is not the current number, reports through signals or the job's
 * callbacks, and starts the next job. Readiness is asked with an SftpReadyTask tagged by
 * m_readiness, so answers from a connection given up since then are ignored.
 */
#include "ssh/sftpbackend.h"

#include "ssh/sftpjobtask.h"
#include "ssh/sshsession.h"

// The session is created here and owned, so the destructor deletes it.
SftpBackend::SftpBackend(QObject* parent)
    : RemoteBackend(parent)
    , m_session(new SshSession(this))
    , m_ownsSession(true)
{
    init();
}

// A shared session is not owned. If it is already open, the readiness check starts now, because
// its opened signal has already passed.
SftpBackend::SftpBackend(SshSession* session, QObject* parent)
    : RemoteBackend(parent)
    , m_session(session)
{
    init();
    if (m_session && m_session->state() == SshSession::Open)
        onSessionOpened();
}

SftpBackend::~SftpBackend()
{
    {
        // Cleared under the link's mutex, so anything reading m_link->backend under that lock
        // afterwards never gets this object.
        std::lock_guard<std::mutex> lock(m_link->mutex);
        m_link->backend = nullptr;
    }
    // A running task is flagged cancelled and the session is woken so it can see the flag.
    if (m_running) {
        m_running->cancelled = true;
        if (m_session)
            m_session->wake();
    }
    if (m_ownsSession)
        delete m_session.data();
}

void SftpBackend::init()
{
    m_link = std::make_shared<SftpLink>();
    m_link->backend = this;
    if (!m_session)
        return;
    connect(m_session, &SshSession::opened, this, &SftpBackend::onSessionOpened);
    connect(m_session, &SshSession::openFailed, this, &SftpBackend::onSessionOpenFailed);
    connect(m_session, &SshSession::lost, this, [this] { onSessionLost(); });
    connect(m_session, &SshSession::hostKeyConfirmationNeeded, this, &SftpBackend::hostKeyConfirmationNeeded);
    connect(m_session, &SshSession::passphraseNeeded, this, &SftpBackend::passphraseNeeded);
}

SshSession* SftpBackend::session() const
{
    return m_session;
}

QString SftpBackend::scheme() const
{
    return QStringLiteral("sftp");
}

bool SftpBackend::isReady() const
{
    // Ready for a job: the lane is up and no job is running.
    return m_ready && !m_busy;
}

void SftpBackend::listDir(const QString& path)
{
    // Queued List jobs without a callback are dropped, so only the newest plain listing waits.
    // Browsing /a and then /b before /a runs lists only /b. Jobs from list() keep their place.
    for (int i = m_queue.size() - 1; i >= 0; --i) {
        if (m_queue[i].kind == Job::List && !m_queue[i].listed)
            m_queue.removeAt(i);
    }
    Job job;
    job.kind = Job::List;
    job.remotePath = path;
    enqueue(std::move(job));
}

void SftpBackend::list(const QString& path, Listed listed)
{
    Job job;
    job.kind = Job::List;
    job.remotePath = path;
    job.listed = std::move(listed);
    enqueue(std::move(job));
}

void SftpBackend::inspect(const QString& path, Listed listed)
{
    Job job;
    job.kind = Job::Inspect;
    job.remotePath = path;
    job.listed = std::move(listed);
    enqueue(std::move(job));
}

void SftpBackend::mkdir(const QString& path, Done done)
{
    Job job;
    job.kind = Job::MakeDir;
    job.remotePath = path;
    job.done = std::move(done);
    enqueue(std::move(job));
}

// isDir picks RemoveDir or DeleteFile; the backend does not check the kind itself.
void SftpBackend::remove(const QString& path, bool isDir, Done done)
{
    Job job;
    job.kind = isDir ? Job::RemoveDir : Job::DeleteFile;
    job.remotePath = path;
    job.done = std::move(done);
    enqueue(std::move(job));
}

void SftpBackend::rename(const QString& from, const QString& to, Done done)
{
    Job job;
    job.kind = Job::Rename;
    job.remotePath = from;
    job.otherPath = to;
    job.done = std::move(done);
    enqueue(std::move(job));
}

void SftpBackend::download(const QString& remote, const QString& local, Done done)
{
    Job job;
    job.kind = Job::Download;
    job.remotePath = remote;
    // In download and upload alike, otherPath is the local path and remotePath is the remote one.
    job.otherPath = local;
    job.done = std::move(done);
    enqueue(std::move(job));
}

void SftpBackend::upload(const QString& local, const QString& remote, Done done)
{
    Job job;
    job.kind = Job::Upload;
    job.remotePath = remote;
    job.otherPath = local;
    job.done = std::move(done);
    enqueue(std::move(job));
}

void SftpBackend::enqueue(Job job)
{
    // Jobs without an owner get the backend's owner tag, which cancelOwned matches.
    if (!job.owner)
        job.owner = owner;
    m_queue.append(std::move(job));
    // During failAll a new job is only appended; the loop there fails it too.
    if (m_failing)
        return; // failAll takes it next
    if (m_ready) {
        startNextJob();
        return;
    }
    // With no session, or a lane error on an open session, nothing would run the job, so it fails
    // on a later turn.
    if (!m_session || !m_laneError.isEmpty()) {
        failIfStuck();
        return;
    }
    // Before the first connected() since connectToHost, the connection in progress will pick the
    // job up.
    if (!m_announced)
        return;
    switch (m_session->state()) {
    case SshSession::Connecting:
    case SshSession::AwaitingUser:
        return;
    case SshSession::Open:
        // The lane was given up on a connection that stayed open.
        if (!m_readinessAsked)
            onSessionOpened();
        return;
    // Any other state, such as a closed or lost session, triggers a reopen.
    default:
        m_session->reopen();
    }
}

// Jobs that nothing would ever run fail on the next turn of the event loop
// (never inside the call that queued them).
void SftpBackend::failIfStuck()
{
    // m_failScheduled makes repeated calls share one queued check. When the check runs, jobs fail
    // only if the lane is still not ready and either the session is gone or a lane error stands on
    // an open session.
    if (m_failScheduled)
        return;
    m_failScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_failScheduled = false;
            if (m_ready)
                return;
            if (!m_session)
                failAll(SshSession::tr("Conexión cerrada"));
            else if (!m_laneError.isEmpty() && m_session->state() == SshSession::Open)
                failAll(m_laneError);
        },
        Qt::QueuedConnection);
}

void SftpBackend::startNextJob()
{
    // Starts nothing while a job runs, while the lane is not ready or without a session.
    if (m_busy || !m_ready || m_queue.isEmpty() || !m_session)
        return;
    m_current = m_queue.takeFirst();
    // A new number per job, so late results and progress from earlier jobs fail the id test.
    ++m_jobSeq;
    m_busy = true;
    m_running = std::make_shared<SftpJobTask>(m_link, m_jobSeq, m_current.kind, m_current.remotePath,
                                              m_current.otherPath, lane);
    m_session->submit(m_running);
}

void SftpBackend::onJobFinished(quint64 id, bool ok, const QString& message, bool lost,
                                const QList<VfsEntry>& entries, const QString& path, const QStringList& refused)
{
    if (!m_busy || id != m_jobSeq)
        return;
    m_running.reset();
    // Each emit and callback may delete this backend, so self is checked after every one.
    QPointer<SftpBackend> self(this);
    if (lost) {
        if (m_ready) {
            m_ready = false;
            Q_EMIT disconnected();
            if (!self)
                return;
        }
        // A lost List or Download is put back at the head once, with retried set; a second loss
        // fails it. Other kinds fail at once.
        const bool again = (m_current.kind == Job::List || m_current.kind == Job::Download) && !m_current.retried;
        if (again) {
            m_current.retried = true;
            m_queue.prepend(std::exchange(m_current, Job()));
            m_busy = false;
        } else {
            finishCurrent(false, message);
            if (!self)
                return;
        }
        // If jobs remain and the session is not open or on its way there, it is reopened to run
        // them.
        if (!m_queue.isEmpty() && m_session) {
            const SshSession::State state = m_session->state();
            if (state != SshSession::Open && state != SshSession::Connecting && state != SshSession::AwaitingUser)
                m_session->reopen();
        }
        return;
    }
    // The left-out notice is built only on success.
    const QString notice = ok ? reportLeftOut(path, refused) : QString();
    if (!m_current.listed) {
        if (ok && m_current.kind == Job::List) {
            if (!refused.isEmpty()) {
                Q_EMIT entriesLeftOut(path, int(refused.size()), notice);
                if (!self)
                    return;
            }
            Q_EMIT entriesReady(path, entries);
            if (!self)
                return;
        }
        finishCurrent(ok, message);
        return;
    }
    // The job is cleared before its callback runs, so a job queued from the callback starts at
    // once through enqueue.
    m_busy = false;
    const Job job = std::exchange(m_current, Job());
    job.listed(ok, ok ? notice : message, entries);
    if (self)
        startNextJob();
}

void SftpBackend::finishCurrent(bool ok, const QString& message)
{
    m_busy = false;
    const Job job = std::exchange(m_current, Job());
    QPointer<SftpBackend> self(this);
    // A job with a listed callback gets only that callback, with false and the message; no signal
    // is emitted for it.
    if (job.listed) {
        job.listed(false, message, QList<VfsEntry>());
        if (self)
            startNextJob();
        return;
    }
    // Download and upload report the local and the remote path on success. A failed List emits
    // errorOccurred; a listing that succeeded already emitted entriesReady. Other kinds report
    // through operationDone.
    switch (job.kind) {
    case Job::Download:
        if (ok)
            Q_EMIT downloadFinished(job.otherPath);
        else
            Q_EMIT operationDone(false, message);
        break;
    case Job::Upload:
        if (ok)
            Q_EMIT uploadFinished(job.remotePath);
        else
            Q_EMIT operationDone(false, message);
        break;
    case Job::List:
        if (!ok)
            Q_EMIT errorOccurred(message);
        break;
    default:
        Q_EMIT operationDone(ok, ok ? QString() : message);
        break;
    }
    if (!self)
        return;
    // The done callback runs after the signal.
    if (job.done)
        job.done(ok, ok ? QString() : message);
    if (self)
        startNextJob();
}

void SftpBackend::failAll(const QString& message)
{
    QPointer<SftpBackend> self(this);
    // m_running is dropped and m_busy cleared by finishCurrent, so a late result from the task
    // fails the guard in onJobFinished.
    m_running.reset();
    m_failing = true;
    if (m_busy)
        finishCurrent(false, message);
    while (self && !m_queue.isEmpty()) {
        m_current = m_queue.takeFirst();
        m_busy = true;
        finishCurrent(false, message);
    }
    if (self)
        m_failing = false;
}

void SftpBackend::cancelJob(const Job& job)
{
    // Only the job's callbacks hear of the cancellation; no signal is emitted.
    if (job.done)
        job.done(false, cancelledText());
    if (job.listed)
        job.listed(false, cancelledText(), QList<VfsEntry>());
}

void SftpBackend::cancelPending()
{
    // The queue is swapped out first, so jobs queued by the callbacks are not cancelled as well.
    const QList<Job> taken = std::exchange(m_queue, {});
    for (const Job& job : taken)
        cancelJob(job);
}

void SftpBackend::cancelOwned(const void* tag)
{
    // A null tag is ignored.
    if (!tag)
        return;
    QList<Job> taken;
    for (int i = 0; i < m_queue.size();) {
        if (m_queue[i].owner == tag)
            taken.append(m_queue.takeAt(i));
        else
            ++i;
    }
    // The running job is only flagged; its result still comes through onJobFinished.
    if (m_running && m_busy && m_current.owner == tag)
        stopRunning();
    for (const Job& job : std::as_const(taken))
        cancelJob(job);
}

void SftpBackend::cancelAll()
{
    cancelPending();
    if (m_running)
        stopRunning();
}

void SftpBackend::stopRunning()
{
    // Requires m_running; each caller checks it first.
    m_running->cancelled = true;
    if (m_session)
        m_session->wake();
}

void SftpBackend::giveUp(bool closeSession)
{
    if (m_running) {
        stopRunning();
        m_running.reset();
    }
    QList<Job> taken;
    // The current job and all queued ones are cancelled after the state is reset, so their
    // callbacks see a backend that is not ready.
    if (m_busy)
        taken.append(std::exchange(m_current, Job()));
    taken.append(std::exchange(m_queue, {}));
    m_busy = false;
    m_ready = false;
    m_readinessAsked = false;
    m_laneError.clear();
    // Makes any readiness answer still on its way stale.
    ++m_readiness;
    if (closeSession && m_ownsSession && m_session)
        m_session->close();
    for (const Job& job : std::as_const(taken))
        cancelJob(job);
}

void SftpBackend::connectToHost(const QString& host, quint16 port, const QString& user, const QString& password)
{
    // The running job is given up; the waiting ones run on the new
    // connection.
    const QList<Job> waiting = std::exchange(m_queue, {});
    // The waiting jobs are saved before giveUp, so only the running job is cancelled.
    QPointer<SftpBackend> self(this);
    giveUp(false);
    if (!self)
        return;
    // Jobs queued by cancel callbacks during giveUp go after the saved ones.
    m_queue = waiting + m_queue;
    // Cleared so that the next ready lane emits connected() again.
    m_announced = false;
    if (!m_session)
        return;
    // A shared session ignores host and credentials: it is used as it is if open, otherwise
    // reopened.
    if (m_ownsSession)
        m_session->open(host, port, user, password);
    else if (m_session->state() == SshSession::Open)
        onSessionOpened();
    else
        m_session->reopen();
}

void SftpBackend::disconnectFromHost()
{
    giveUp(true);
}

void SftpBackend::setLog(ConnectionLog* log)
{
    RemoteBackend::setLog(log);
    // The log is also handed to the session, so its messages go to the same log.
    if (m_session)
        m_session->log = log;
}

void SftpBackend::onSessionOpened()
{
    if (!m_session)
        return;
    m_readinessAsked = true;
    m_laneError.clear();
    // The readiness request carries the current m_readiness, so onSftpReady can tell it from older
    // requests.
    m_session->submit(std::make_shared<SftpReadyTask>(m_link, m_readiness, lane));
}

void SftpBackend::onSftpReady(quint64 readiness, bool ok, const QString& message, const QString& home)
{
    // Answers to readiness requests made before the last giveUp are ignored.
    if (readiness != m_readiness)
        return;
    m_readinessAsked = false;
    if (ok) {
        m_home = home;
        m_ready = true;
        m_laneError.clear();
        if (!m_announced) {
            m_announced = true;
            QPointer<SftpBackend> self(this);
            Q_EMIT connected();
            if (!self)
                return;
        }
        startNextJob();
        return;
    }
    m_ready = false;
    // The lane error is kept only if the session is still open; enqueue then fails new jobs
    // instead of waiting.
    if (m_session && m_session->state() == SshSession::Open)
        m_laneError = message;
    QPointer<SftpBackend> self(this);
    Q_EMIT errorOccurred(message);
    if (self)
        failAll(message);
}

void SftpBackend::onSessionOpenFailed(const QString& message)
{
    m_ready = false;
    m_readinessAsked = false;
    QPointer<SftpBackend> self(this);
    Q_EMIT errorOccurred(message);
    // Every queued job fails with the same message.
    if (self)
        failAll(message);
}

void SftpBackend::onSessionLost()
{
    // With the lane error cleared, enqueue waits for a reopen again instead of failing.
    m_laneError.clear();
    m_readinessAsked = false;
    if (m_ready) {
        m_ready = false;
        QPointer<SftpBackend> self(this);
        Q_EMIT disconnected();
        if (!self)
            return;
    }
    // The session is reopened here only when no job runs; a running job receives its own lost
    // result in onJobFinished, which reopens then.
    if (!m_busy && !m_queue.isEmpty() && m_session)
        m_session->reopen();
}

void SftpBackend::onProgress(quint64 id, qint64 done, qint64 total)
{
    if (!m_busy || id != m_jobSeq)
        return;
    // Every kind other than Upload is reported as download progress.
    if (m_current.kind == Job::Upload)
        Q_EMIT uploadProgress(done, total);
    else
        Q_EMIT downloadProgress(done, total);
}

void SftpBackend::acceptHostKey()
{
    if (m_session)
        m_session->acceptHostKey();
}

void SftpBackend::rejectHostKey()
{
    if (m_session)
        m_session->rejectHostKey();
}

void SftpBackend::providePassphrase(const QString& passphrase)
{
    if (m_session)
        m_session->providePassphrase(passphrase);
}

void SftpBackend::cancelPassphrase()
{
    if (m_session)
        m_session->cancelPassphrase();
}

void SftpBackend::setIdentity(const QString& keyFile, const QString& passphrase)
{
    if (m_session)
        m_session->setIdentity(keyFile, passphrase);
}

void SftpBackend::setTimeouts(int connectMs, int noResponseMs)
{
    if (m_session)
        m_session->setTimeouts(connectMs, noResponseMs);
}

void SftpBackend::setSshDirectory(const QString& path)
{
    if (m_session)
        m_session->sshDir = path;
}

bool SftpBackend::keyIsEncrypted(const QString& keyFile)
{
    return SshSession::keyIsEncrypted(keyFile);
}
