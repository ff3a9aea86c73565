// Recording stand-in programs, desktop entry fixtures and a private X
// server for tests that start other programs. Header-only.
//
// A stand-in is a shell script put in a folder of the test's own that goes
// first on PATH (or alone on it). Every run writes one record, complete or
// not at all: its working folder and its arguments, NUL-separated, so any
// byte of a name survives. Records are read back without sleeping: the test
// waits for the expected number of records.
#pragma once

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace StandIns {

struct Run {
    QString cwd;
    QStringList args;
};

// Writes the stand-in `name` into `dir`; it records each run and then
// exits with `exitCode` after running `extra` (shell text of the test's
// own, never built from names under test).
inline QString write(const QString& dir, const QString& name, int exitCode = 0, const QByteArray& extra = QByteArray())
{
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    const QByteArray rec = QFile::encodeName(dir + QStringLiteral("/.runs-") + name);
    f.write("#!/bin/sh\n"
            "/bin/mkdir -p '" + rec + "'\n"
            "t='" + rec + "/.t'$$\n"
            "{ printf '%s\\0' \"$(pwd -P)\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } > \"$t\"\n"
            "/bin/mv \"$t\" '" + rec + "/'$$\n"
            + extra + "\n"
            "exit " + QByteArray::number(exitCode) + "\n");
    f.close();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                    | QFileDevice::ExeOther);
    return path;
}

// The runs of stand-in `name` recorded so far (in no particular order).
inline QList<Run> runs(const QString& dir, const QString& name)
{
    QList<Run> out;
    QDir rec(dir + QStringLiteral("/.runs-") + name);
    const QStringList files = rec.entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (file.startsWith(QLatin1Char('.')))
            continue;
        QFile f(rec.filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QList<QByteArray> parts = f.readAll().split('\0');
        if (!parts.isEmpty() && parts.constLast().isEmpty())
            parts.removeLast();
        if (parts.isEmpty())
            continue;
        Run r;
        r.cwd = QFile::decodeName(parts.takeFirst());
        for (const QByteArray& p : std::as_const(parts))
            r.args << QFile::decodeName(p);
        out << r;
    }
    return out;
}

// Waits (generously) until `name` ran `count` times; the runs then.
inline QList<Run> waitRuns(const QString& dir, const QString& name, int count, int timeoutMs = 30000)
{
    QList<Run> r;
    QTest::qWaitFor([&] {
        r = runs(dir, name);
        return r.size() >= count;
    }, timeoutMs);
    return r;
}

// Links the named system programs into `dir`, so that a PATH of `dir`
// alone offers exactly those and the stand-ins.
inline void linkPrograms(const QString& dir, const QStringList& programs)
{
    QDir().mkpath(dir);
    for (const QString& p : programs) {
        const QString found = QStandardPaths::findExecutable(p);
        if (!found.isEmpty())
            QFile::link(found, dir + QLatin1Char('/') + p);
    }
}

// Writes a desktop entry file and gives its folder a modification time no
// earlier call gave, so that a cached scan of the folder sees the change
// whatever the clock's resolution. Returns the file's path.
inline QString writeDesktopEntry(const QString& dir, const QString& name, const QByteArray& body)
{
    static qint64 next = 1600000000;
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + name);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(body);
    f.close();
    const struct timespec times[2] = {{next, 0}, {next, 0}};
    ++next;
    ::utimensat(AT_FDCWD, QFile::encodeName(dir).constData(), times, 0);
    return f.fileName();
}

// Clears the variables that name a desktop session, so that xdg-utils work
// in their generic mode on the test's XDG folders.
inline void genericDesktop()
{
    for (const char* v : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "KDE_SESSION_VERSION",
                          "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "LXQT_SESSION_CONFIG",
                          "XDG_MENU_PREFIX", "DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
        qunsetenv(v);
}

// Sets PATH for the rest of the scope and puts the old one back after.
class PathScope {
public:
    explicit PathScope(const QString& path) : m_old(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(path)); }
    ~PathScope() { qputenv("PATH", m_old); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    QByteArray m_old;
};

} // namespace StandIns

// An X server of the test's own (Xvfb on a display it picks itself), for
// real X programs such as xterm. display() is empty when it did not start.
class XvfbServer {
public:
    XvfbServer()
    {
        m_process.setProgram(QStringLiteral("Xvfb"));
        m_process.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                QStringLiteral("1024x768x24")});
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
        if (!m_process.waitForStarted(30000))
            return;
        QByteArray out;
        while (!out.contains('\n') && m_process.waitForReadyRead(60000))
            out += m_process.readAllStandardOutput();
        const QByteArray number = out.trimmed();
        if (!number.isEmpty())
            m_display = QLatin1Char(':') + QString::fromLatin1(number);
    }
    ~XvfbServer()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    QString display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};
