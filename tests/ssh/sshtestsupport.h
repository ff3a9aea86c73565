// What the SSH engine tests share: tasks that record how the pump steps
// them, an SFTP task that asks the real server, and the set-up of a real
// sshd with a key the current user logs in with.
#pragma once

#include "remote/connectionlog.h"
#include "ssh/sshconnection.h"
#include "ssh/sshsession.h"

#include "sshdserver.h"
#include "temptree.h"

#include <QDir>
#include <QSignalSpy>
#include <QStringList>

#include <libssh2.h>
#include <libssh2_sftp.h>

#include <functional>
#include <mutex>
#include <pwd.h>
#include <unistd.h>

namespace SshTest {

inline QString currentUser()
{
    const passwd* entry = ::getpwuid(::geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// The texts of a log's lines, oldest first; with a kind, only those.
inline QStringList lineTexts(const ConnectionLog& log, int kind = -1)
{
    QStringList texts;
    for (const ConnectionLog::Line& line : log.lines()) {
        if (kind < 0 || line.kind == kind)
            texts << line.text;
    }
    return texts;
}

// Events written by tasks on the worker thread, read by the test.
class Journal {
public:
    void add(const QString& event)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events << event;
    }
    QStringList events() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    int count(const QString& event) const { return events().count(event); }

private:
    mutable std::mutex m_mutex;
    QStringList m_events;
};

// A task that records each step as "<name>" and its end as
// "<name>:abort:<reason>:<lost>" or "<name>:done". It progresses `steps`
// times and then finishes; with steps < 0 it progresses until cancelled.
// `body`, when set, decides each step's result instead.
class ProbeTask : public SshTask {
public:
    ProbeTask(Journal* journal, const QString& name, int steps = 1)
        : m_journal(journal)
        , m_name(name)
        , m_steps(steps)
    {
    }

    bool sftp = false;
    int lane = 0;
    bool sideBySide = false;
    bool waitsOnServer = true;
    std::function<int(SshConnection&)> body;
    std::atomic<int> stepped{0};
    std::atomic<bool> ended{false};
    // The SFTP channel of the last step.
    std::atomic<const void*> channel{nullptr};

    bool usesSftp() const override { return sftp; }
    int sftpLane() const override { return lane; }
    bool runsSideBySide() const override { return sideBySide; }
    bool awaitsServer() const override { return waitsOnServer; }
    int step(SshConnection& connection) override
    {
        if (sftp)
            channel = connection.sftp();
        ++stepped;
        m_journal->add(m_name);
        int result = kProgressed;
        if (body)
            result = body(connection);
        else if (cancelled || (m_steps >= 0 && stepped >= m_steps))
            result = kFinished;
        if (result == kFinished) {
            m_journal->add(m_name + QStringLiteral(":done"));
            ended = true;
        }
        return result;
    }
    void abort(const QString& reason, bool lost) override
    {
        m_journal->add(QStringLiteral("%1:abort:%2:%3").arg(m_name, reason).arg(lost));
        ended = true;
    }

private:
    Journal* m_journal;
    QString m_name;
    int m_steps;
};

// An SFTP task that stats the remote home folder `times` times (forever
// when negative, until cancelled), as a download step would wait on the
// server.
inline std::shared_ptr<ProbeTask> statTask(Journal* journal, const QString& name, int times,
                                           int lane = 0)
{
    auto task = std::make_shared<ProbeTask>(journal, name);
    task->sftp = true;
    task->lane = lane;
    ProbeTask* self = task.get();
    auto done = std::make_shared<int>(0);
    task->body = [self, done, times](SshConnection& connection) {
        if (self->cancelled)
            return SshTask::kFinished;
        LIBSSH2_SFTP_ATTRIBUTES attributes;
        const QByteArray path = connection.home.toUtf8();
        const int rc = libssh2_sftp_stat_ex(connection.sftp(), path.constData(),
                                            unsigned(path.size()), LIBSSH2_SFTP_STAT, &attributes);
        if (rc == LIBSSH2_ERROR_EAGAIN)
            return SshTask::kWouldBlock;
        if (rc < 0 && SshConnection::isConnectionError(rc))
            return SshTask::kBroken;
        ++*done;
        return times >= 0 && *done >= times ? SshTask::kFinished : SshTask::kProgressed;
    };
    return task;
}

// A real sshd that lets the current user in with an ed25519 key, and a
// client folder (the session's sshDir) holding that key as id_ed25519.
struct Server {
    SshdServer sshd;
    TempTree client;
    QString clientDir;

    bool start(const SshdServer::Options& options = SshdServer::Options())
    {
        // The user's own agent stays out: only the agent test starts one.
        qunsetenv("SSH_AUTH_SOCK");
        clientDir = client.dir(QStringLiteral("ssh"));
        const QString key = clientDir + QStringLiteral("/id_ed25519");
        return SshTools::makeKey(key, {QStringLiteral("-t"), QStringLiteral("ed25519")})
            && sshd.authorize(key + QStringLiteral(".pub")) && sshd.start(options);
    }
};

// Points the session at the server's client folder and answers every
// host-key question with yes.
inline void prepare(SshSession& session, const Server& server)
{
    session.sshDir = server.clientDir;
    QObject::connect(&session, &SshSession::hostKeyConfirmationNeeded, &session,
                     [&session] { session.acceptHostKey(); });
}

// Opens the session as the current user; true once opened.
inline bool openAsMe(SshSession& session, quint16 port, int limitMs = 20000)
{
    QSignalSpy opened(&session, &SshSession::opened);
    session.open(QStringLiteral("127.0.0.1"), port, currentUser(), QString());
    return opened.wait(limitMs) || opened.count() > 0;
}

} // namespace SshTest
