// An interactive login shell on a server, in a pseudo-terminal.
//
// `SshShell` is the GUI-thread facade; a `ShellTask` (sshshell.cpp) drives
// the channel on the session's worker thread, stepped by the session's
// pump. The two share only the link below, the task's input queue and
// wanted size (under the task's mutex) and its atomic cancel flag. Every
// result carries the generation of the start it belongs to, so output and
// ends of a closed or replaced shell never show.
//
// Ends come back as finished(reason): empty when the remote shell ended or
// close() was called, "<what failed>: <libssh2's text>" when the server
// refused a step of the set-up, or the session's text when the connection
// was lost or closed. GUI thread only; the session must outlive nothing
// here (it is held by a guarded pointer).
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <mutex>

class ShellTask;
class SshSession;
class SshShell;

// Shared by a shell and its tasks: a task posts only while `shell` is set;
// the shell's destructor clears it under the mutex.
struct ShellLink {
    std::mutex mutex;
    SshShell* shell = nullptr;
};

class SshShell : public QObject {
    Q_OBJECT
public:
    SshShell(SshSession* session, QObject* parent = nullptr);
    ~SshShell() override;

    // Closes any running shell, then asks for a new one of cols × rows
    // (at least 1 × 1) with the given terminal type.
    void start(int cols, int rows, const QByteArray& terminalType);
    // Queued for the shell's input; bytes written before it runs wait.
    void write(const QByteArray& data);
    // The pseudo-terminal's size; sent only when it differs.
    void resize(int cols, int rows);
    // Ends the shell; finished("") only if it had started.
    void close();
    // started() came and finished() not yet.
    bool isStarted() const { return m_started; }

    // Results of the task (queued through the link; GUI thread).
    void onStarted(quint64 generation);
    void onOutput(quint64 generation, const QByteArray& data);
    void onFinished(quint64 generation, const QString& reason);

Q_SIGNALS:
    void started();
    void output(const QByteArray& data);
    void finished(const QString& reason);

private:
    QPointer<SshSession> m_session;
    std::shared_ptr<ShellLink> m_link;
    std::shared_ptr<ShellTask> m_task;
    quint64 m_generation = 0;
    bool m_started = false;
};
