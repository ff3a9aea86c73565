/*
 * Builds test file trees under one QTemporaryDir and reads them back. Every helper resolves its
 * relative path through path(), and the writers create missing parent folders first.
 * TestWait::until polls a condition while pumping the event loop.
 */
#include "temptree.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <functional>

// QTemporaryDir replaces XXXXXX with a unique suffix; an empty parentFolder means the system
// temporary path.
TempTree::TempTree(const QString& parentFolder)
    : m_dir((parentFolder.isEmpty() ? QDir::tempPath() : parentFolder) + QStringLiteral("/tree-XXXXXX"))
{
}

QString TempTree::path(const QString& relative) const
{
    // An empty relative path names the root itself.
    return relative.isEmpty() ? root() : root() + QLatin1Char('/') + relative;
}

QString TempTree::file(const QString& relative, const QByteArray& contents, const QDateTime& modified)
{
    const QString p = path(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    // When the file cannot be opened, the path is still returned with nothing written.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(contents);
        f.flush(); // a later write would move the time again
        if (modified.isValid())
            f.setFileTime(modified, QFileDevice::FileModificationTime);
        f.close();
    }
    return p;
}

QString TempTree::dir(const QString& relative)
{
    const QString p = path(relative);
    QDir().mkpath(p);
    return p;
}

QString TempTree::link(const QString& relative, const QString& target)
{
    const QString p = path(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile::link(target, p);
    return p;
}

QStringList TempTree::listing(const QString& relative) const
{
    const QString base = path(relative);
    QStringList out;
    // Without FollowSymlinks the iterator does not descend into linked folders; Hidden and System
    // add dot-files and special files.
    QDirIterator it(base, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        QString rel = QDir(base).relativeFilePath(info.filePath());
        // A link to a folder is listed without the trailing slash.
        if (info.isDir() && !info.isSymLink())
            rel += QLatin1Char('/');
        out << rel;
    }
    out.sort();
    return out;
}

QByteArray TempTree::read(const QString& relative) const
{
    QFile f(path(relative));
    // A missing or unreadable file yields an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

namespace TestWait {

bool until(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    // done is checked before the deadline, so a condition that is already true succeeds even with
    // ms of zero; each round pumps events for up to 20 ms, then sleeps 2 ms.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

} // namespace TestWait
