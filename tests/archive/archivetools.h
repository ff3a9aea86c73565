// Helpers of the archive tests: run Python's zipfile/tarfile and the real
// command-line tools to make fixtures, and describe extracted trees so that
// they can be compared with what unzip and tar make of the same files.
#pragma once

#include <QDir>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

#include <sys/stat.h>

namespace ArchiveTools {

struct Run {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

inline Run run(const QString& program, const QStringList& args, const QString& workDir = QString(),
               const QByteArray& input = QByteArray())
{
    QProcess p;
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    p.start(program, args);
    Run r;
    if (!p.waitForStarted(10000))
        return r;
    if (!input.isEmpty())
        p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// Runs a Python script (standard library only) with `args` as sys.argv[1:].
inline bool python(const QString& script, const QStringList& args = QStringList(),
                   const QString& workDir = QString())
{
    const Run r = run(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + args, workDir);
    if (r.code != 0)
        qWarning().noquote() << "python failed:" << r.err;
    return r.code == 0;
}

inline bool tool(const QString& program, const QStringList& args, const QString& workDir = QString())
{
    const Run r = run(program, args, workDir);
    if (r.code != 0)
        qWarning().noquote() << program << "failed:" << r.code << r.err;
    return r.code == 0;
}

inline bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every item below `root` (links not followed) as "path/" for folders,
// "path -> target" for links and "path <size> <md5>" for files, sorted.
// With `modes`, the permission bits are added as octal.
inline QStringList describe(const QString& root, bool modes = false)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString rel = QDir(root).relativeFilePath(info.filePath());
        struct stat st;
        ::lstat(QFile::encodeName(info.filePath()).constData(), &st);
        const QString mode = modes ? QStringLiteral(" %1").arg(st.st_mode & 07777, 0, 8) : QString();
        if (info.isSymLink())
            out << rel + QStringLiteral(" -> ") + info.symLinkTarget();
        else if (info.isDir())
            out << rel + QLatin1Char('/') + mode;
        else
            out << QStringLiteral("%1 %2 %3%4")
                       .arg(rel)
                       .arg(info.size())
                       .arg(QString::fromLatin1(QCryptographicHash::hash(readFile(info.filePath()), QCryptographicHash::Md5).toHex()))
                       .arg(mode);
    }
    out.sort();
    return out;
}

inline bool have(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

} // namespace ArchiveTools
