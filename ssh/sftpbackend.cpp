#include "ssh/sftpbackend.h"

#include "ssh/sftpjobtask.h"
#include "ssh/sshsession.h"

SftpBackend::SftpBackend(QObject* parent)
    : RemoteBackend(parent)
    , m_session(new SshSession(this))
    , m_ownsSession(true)
{
    init();
}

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
        std::lock_guard<std::mutex> lock(m_link->mutex);
        m_link->backend = nullptr;
    }
    for (const Running& r : std::as_const(m_running))
        r.task->cancelled = true;
    if (!m_running.isEmpty() && m_session)
        m_session->wake();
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
    return m_ready && m_running.isEmpty();
}

void SftpBackend::listDir(const QString& path)
{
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
    if (!job.owner)
        job.owner = owner;
    job.order = ++m_order;
    m_queue.append(std::move(job));
    if (m_failing)
        return; // failAll takes it next
    if (m_ready) {
        startNextJob();
        return;
    }
    if (!m_session || !m_laneError.isEmpty()) {
        failIfStuck();
        return;
    }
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
    default:
        m_session->reopen();
    }
}

// Jobs that nothing would ever run fail on the next turn of the event loop
// (never inside the call that queued them).
void SftpBackend::failIfStuck()
{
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

// The next job may start: nothing runs, or downloads run and the next job
// is another download, to a local file none of them writes.
bool SftpBackend::mayStartNext() const
{
    if (!m_ready || m_queue.isEmpty() || !m_session)
        return false;
    if (m_running.isEmpty())
        return true;
    const Job& next = m_queue.constFirst();
    if (next.kind != Job::Download || m_running.size() >= kSideBySide)
        return false;
    for (const Running& r : m_running) {
        if (r.job.kind != Job::Download || r.job.otherPath == next.otherPath)
            return false;
    }
    return true;
}

void SftpBackend::startNextJob()
{
    while (mayStartNext()) {
        Running r;
        r.job = m_queue.takeFirst();
        r.id = ++m_jobSeq;
        r.task = std::make_shared<SftpJobTask>(m_link, r.id, r.job.kind, r.job.remotePath, r.job.otherPath, lane);
        const std::shared_ptr<SftpJobTask> task = r.task;
        m_running.append(std::move(r));
        m_session->submit(task);
    }
}

void SftpBackend::onJobFinished(quint64 id, bool ok, const QString& message, bool lost,
                                const QList<VfsEntry>& entries, const QString& path, const QStringList& refused)
{
    int at = 0;
    while (at < m_running.size() && m_running.at(at).id != id)
        ++at;
    if (at == m_running.size())
        return;
    Job job = m_running.takeAt(at).job;
    QPointer<SftpBackend> self(this);
    if (lost) {
        if (m_ready) {
            m_ready = false;
            Q_EMIT disconnected();
            if (!self)
                return;
        }
        const bool again = (job.kind == Job::List || job.kind == Job::Download) && !job.retried;
        if (again) {
            // Back in its place in the order asked.
            job.retried = true;
            int place = 0;
            while (place < m_queue.size() && m_queue.at(place).order < job.order)
                ++place;
            m_queue.insert(place, std::move(job));
        } else {
            finishJob(job, false, message);
            if (!self)
                return;
        }
        if (!m_queue.isEmpty() && m_session) {
            const SshSession::State state = m_session->state();
            if (state != SshSession::Open && state != SshSession::Connecting && state != SshSession::AwaitingUser)
                m_session->reopen();
        }
        return;
    }
    const QString notice = ok ? reportLeftOut(path, refused) : QString();
    if (!job.listed) {
        if (ok && job.kind == Job::List) {
            if (!refused.isEmpty()) {
                Q_EMIT entriesLeftOut(path, int(refused.size()), notice);
                if (!self)
                    return;
            }
            Q_EMIT entriesReady(path, entries);
            if (!self)
                return;
        }
        finishJob(job, ok, message);
        return;
    }
    job.listed(ok, ok ? notice : message, entries);
    if (self)
        startNextJob();
}

void SftpBackend::finishJob(const Job& job, bool ok, const QString& message)
{
    QPointer<SftpBackend> self(this);
    if (job.listed) {
        job.listed(false, message, QList<VfsEntry>());
        if (self)
            startNextJob();
        return;
    }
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
    if (job.done)
        job.done(ok, ok ? QString() : message);
    if (self)
        startNextJob();
}

void SftpBackend::failAll(const QString& message)
{
    QPointer<SftpBackend> self(this);
    const QList<Running> running = std::exchange(m_running, {});
    m_failing = true;
    for (int i = 0; self && i < running.size(); ++i)
        finishJob(running.at(i).job, false, message);
    while (self && !m_queue.isEmpty())
        finishJob(m_queue.takeFirst(), false, message);
    if (self)
        m_failing = false;
}

void SftpBackend::cancelJob(const Job& job)
{
    if (job.done)
        job.done(false, cancelledText());
    if (job.listed)
        job.listed(false, cancelledText(), QList<VfsEntry>());
}

void SftpBackend::cancelPending()
{
    const QList<Job> taken = std::exchange(m_queue, {});
    for (const Job& job : taken)
        cancelJob(job);
}

void SftpBackend::cancelOwned(const void* tag)
{
    if (!tag)
        return;
    QList<Job> taken;
    for (int i = 0; i < m_queue.size();) {
        if (m_queue[i].owner == tag)
            taken.append(m_queue.takeAt(i));
        else
            ++i;
    }
    stopRunning(tag);
    for (const Job& job : std::as_const(taken))
        cancelJob(job);
}

void SftpBackend::cancelAll()
{
    cancelPending();
    stopRunning(nullptr);
}

// Asks the running tasks of `ownerTag` (null: all of them) to stop; each
// then ends through onJobFinished with "Cancelado".
void SftpBackend::stopRunning(const void* ownerTag)
{
    bool stopped = false;
    for (const Running& r : std::as_const(m_running)) {
        if (!ownerTag || r.job.owner == ownerTag) {
            r.task->cancelled = true;
            stopped = true;
        }
    }
    if (stopped && m_session)
        m_session->wake();
}

void SftpBackend::giveUp(bool closeSession)
{
    stopRunning(nullptr);
    QList<Job> taken;
    for (const Running& r : std::exchange(m_running, {}))
        taken.append(r.job);
    taken.append(std::exchange(m_queue, {}));
    m_ready = false;
    m_readinessAsked = false;
    m_laneError.clear();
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
    QPointer<SftpBackend> self(this);
    giveUp(false);
    if (!self)
        return;
    m_queue = waiting + m_queue;
    m_announced = false;
    if (!m_session)
        return;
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
    if (m_session)
        m_session->log = log;
}

void SftpBackend::onSessionOpened()
{
    if (!m_session)
        return;
    m_readinessAsked = true;
    m_laneError.clear();
    m_session->submit(std::make_shared<SftpReadyTask>(m_link, m_readiness, lane));
}

void SftpBackend::onSftpReady(quint64 readiness, bool ok, const QString& message, const QString& home)
{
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
    if (self)
        failAll(message);
}

void SftpBackend::onSessionLost()
{
    m_laneError.clear();
    m_readinessAsked = false;
    if (m_ready) {
        m_ready = false;
        QPointer<SftpBackend> self(this);
        Q_EMIT disconnected();
        if (!self)
            return;
    }
    if (m_running.isEmpty() && !m_queue.isEmpty() && m_session)
        m_session->reopen();
}

void SftpBackend::onProgress(quint64 id, qint64 done, qint64 total)
{
    for (const Running& r : std::as_const(m_running)) {
        if (r.id != id)
            continue;
        if (r.job.kind == Job::Upload)
            Q_EMIT uploadProgress(done, total);
        else
            Q_EMIT downloadProgress(done, total);
        return;
    }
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
