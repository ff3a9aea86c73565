#include "fs/remotebackend.h"

#include <QDir>
#include <QFileInfo>
#include <QQueue>

RemoteBackend::RemoteBackend(QObject* parent) : VfsBackend(parent) {}

RemoteBackend::~RemoteBackend() = default;

bool RemoteBackend::mkdir(const QString& path)
{
    mkdir(path, Done());
    return true;
}

bool RemoteBackend::remove(const QString& path)
{
    remove(path, false, Done());
    return true;
}

bool RemoteBackend::rename(const QString& from, const QString& to)
{
    rename(from, to, Done());
    return true;
}

bool RemoteBackend::copyTo(const QString&, const QString&)
{
    return false;
}

bool RemoteBackend::moveTo(const QString&, const QString&)
{
    return false;
}

void RemoteBackend::download(const QString& remote, const QString& local)
{
    download(remote, local, Done());
}

void RemoteBackend::upload(const QString& local, const QString& remote)
{
    upload(local, remote, Done());
}

void RemoteBackend::setLog(ConnectionLog* log)
{
    m_log = log;
}

QList<RemoteBackend::UploadItem> RemoteBackend::planUpload(const QStringList& localPaths, const QString& remoteDir)
{
    QList<UploadItem> steps;
    QQueue<QPair<QString, QString>> folders; // (local, remote) still to expand

    // Adds the step of one entry; folders are also queued for expansion.
    auto take = [&](const QFileInfo& fi, const QString& remotePath) {
        if (fi.isSymLink() && fi.isDir())
            return;
        if (fi.isDir()) {
            steps.append({fi.absoluteFilePath(), remotePath, true});
            folders.enqueue({fi.absoluteFilePath(), remotePath});
        } else if (fi.isFile()) {
            steps.append({fi.absoluteFilePath(), remotePath, false});
        }
    };

    const QString base = remoteDir.endsWith(QLatin1Char('/')) ? remoteDir : remoteDir + QLatin1Char('/');
    for (const QString& path : localPaths) {
        // A trailing "/" would leave the entry without a name.
        const QFileInfo fi(QDir::cleanPath(path));
        if (!fi.exists())
            continue;
        take(fi, base + fi.fileName());
    }
    while (!folders.isEmpty()) {
        const auto [local, remote] = folders.dequeue();
        const QFileInfoList entries =
            QDir(local).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& fi : entries)
            take(fi, remote + QLatin1Char('/') + fi.fileName());
    }
    return steps;
}
