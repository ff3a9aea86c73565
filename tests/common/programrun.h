// The real program started by a test: headless, with the single-instance
// channel's debug lines on (they tell what a forwarded request did), its
// standard error collected, and stopped when the object goes.
#pragma once

#include "temptree.h"

#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QString>

class ProgramRun {
public:
    // The program of this build, or an empty text when it is missing.
    static QString program()
    {
        const QString p = qEnvironmentVariable("TZN_BUILD_DIR") + QStringLiteral("/bin/tessa-rine");
        return QFileInfo(p).isExecutable() ? p : QString();
    }
    static QProcessEnvironment environment()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tzn.instance.debug=true"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    explicit ProgramRun(const QStringList& arguments = {})
    {
        m_process.setProcessEnvironment(environment());
        QObject::connect(&m_process, &QProcess::readyReadStandardError,
                         [this] { m_err += m_process.readAllStandardError(); });
        m_process.start(program(), arguments);
        m_process.waitForStarted();
    }
    ~ProgramRun()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished();
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    QProcess& process() { return m_process; }
    // Standard error so far (the event loop must run to collect it).
    const QByteArray& err() const { return m_err; }
    // Waits for `marker` on standard error and the end of its line, and
    // returns what follows the marker (the line arrives in pieces on a busy
    // machine).
    QByteArray after(const QByteArray& marker, int ms = 60000)
    {
        const auto rest = [&] {
            const qsizetype at = m_err.indexOf(marker);
            return at < 0 ? QByteArray() : m_err.mid(at + marker.size());
        };
        if (!TestWait::until([&] { return rest().contains('\n'); }, ms))
            return QByteArray();
        return rest();
    }

private:
    QProcess m_process;
    QByteArray m_err;
};
