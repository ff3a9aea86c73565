/*
 * Maps the VfsBackend operations onto the callback forms that each implementation provides,
 * passing an empty Done so that only signals report. It also holds helpers that every remote
 * backend shares: the guarded log pointer, the text of a cancelled operation, the log report of
 * names a listing dropped, and the local upload planner. The planner walks local folders
 * breadth-first through a queue and appends each folder's step before its contents.
 */
#include "fs/remotebackend.h"

#include "fs/fileops.h"

#include <QDir>
#include <QFileInfo>
#include <QQueue>

RemoteBackend::RemoteBackend(QObject* parent) : VfsBackend(parent) {}

RemoteBackend::~RemoteBackend() = default;

bool RemoteBackend::mkdir(const QString& path)
{
    // True means only that the request was handed on; the server's answer arrives later through
    // signals.
    mkdir(path, Done());
    return true;
}

bool RemoteBackend::remove(const QString& path)
{
    // Always asks for the removal of a file (isDir false).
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

QString RemoteBackend::cancelledText()
{
    return tr("Cancelado");
}

QString RemoteBackend::reportLeftOut(const QString& path, const QStringList& names)
{
    if (names.isEmpty())
        return QString();
    // At most this many names go into the log line; any beyond them are marked by an ellipsis.
    constexpr int kNamed = 5;
    const QString message =
        tr("Se omitieron %Ln entrada(s) con nombres no válidos (con «/» o un carácter nulo)", nullptr, int(names.size()));
    if (ConnectionLog* l = log()) {
        QStringList shown;
        for (const QString& name : names.mid(0, kNamed)) {
            QString readable = FileOps::readablePath(name);
            // The NUL character becomes the visible symbol U+2400, so the offending name can be
            // read in the log.
            readable.replace(QChar(0), QChar(0x2400)); // the symbol for NUL
            shown << QStringLiteral("«%1»").arg(readable);
        }
        if (names.size() > kNamed)
            shown << QStringLiteral("…");
        l->add(ConnectionLog::Warning, tr("%1 en %2: %3")
                                           .arg(message, FileOps::readablePath(path), shown.join(QStringLiteral(", "))));
    }
    return message;
}

QList<RemoteBackend::UploadItem> RemoteBackend::planUpload(const QStringList& localPaths, const QString& remoteDir)
{
    QList<UploadItem> steps;
    QQueue<QPair<QString, QString>> folders; // (local, remote) still to expand

    // Adds the step of one entry; folders are also queued for expansion.
    auto take = [&](const QFileInfo& fi, const QString& remotePath) {
        // Links to folders give no step, so the expansion never follows a link; a link to a file
        // passes isFile() and is sent as a file.
        if (fi.isSymLink() && fi.isDir())
            return;
        if (fi.isDir()) {
            steps.append({fi.absoluteFilePath(), remotePath, true});
            folders.enqueue({fi.absoluteFilePath(), remotePath});
        } else if (fi.isFile()) {
            steps.append({fi.absoluteFilePath(), remotePath, false});
        }
    };

    // With remoteDir "/srv" and local "/h/docs", the step's remote path is "/srv/docs".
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
