/*
 * Plans and runs the copying of several paths over SFTP, and separately deletes remote paths.
 * SshTransfer first lists the remote destination (upload) or the sources' parent folders and then
 * each remote subfolder in turn (download) through the browse backend. This builds a flat m_items
 * list and the top-level names that already exist, then emits planned(). start(overwrite) runs the
 * items one at a time through the transfer backend, emitting progress and then a single
 * finished(). SshRemoteDelete inspects each folder it is given, walks the real folders to collect
 * files and subfolders, and then deletes files first and folders last. Callbacks check a QPointer
 * and m_ended, so answers that arrive after the end are dropped.
 */
#include "ssh/sshtransfer.h"

#include "fs/fileops.h"
#include "fs/partfile.h"
#include "fs/remotebackend.h"
#include "ssh/sftpbackend.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <memory>

namespace {

// `folder` joined with a name a server listed, or an empty text when the
// name could lead anywhere but directly inside the folder.
QString childPath(const QString& folder, const QString& name)
{
    // A listed name must be a single path component. Empty, ".", "..", any '/' or a NUL character
    // are refused.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return QString();
    const QString base = QDir::cleanPath(folder);
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + name);
    // After cleaning, the parent of the joined path must be exactly the cleaned folder. Example:
    // "/home/u/Down/" and "a" give "/home/u/Down/a", whose parent "/home/u/Down" matches.
    if (QFileInfo(path).path() != base)
        return QString();
    return path;
}

// Local names below the destination come from the server and keep its
// bytes (FileOps::encodePath).
bool existsLocally(const QString& path)
{
    return FileOps::exists(path);
}

} // namespace

SshTransfer::SshTransfer(SftpBackend* browse, SftpBackend* transfer, QObject* parent)
    : QObject(parent)
    , m_browse(browse)
    , m_transfer(transfer)
{
    // Bytes reported by the transfer backend are counted against the current item. Both backends
    // are watched for destruction.
    if (transfer) {
        connect(transfer, &RemoteBackend::downloadProgress, this,
                [this](qint64 bytes, qint64) { onBackendProgress(bytes); });
        connect(transfer, &RemoteBackend::uploadProgress, this,
                [this](qint64 bytes, qint64) { onBackendProgress(bytes); });
        connect(transfer, &QObject::destroyed, this, &SshTransfer::onBackendGone);
    }
    // When one backend does both jobs, it is connected once only.
    if (browse && browse != transfer)
        connect(browse, &QObject::destroyed, this, &SshTransfer::onBackendGone);
}

void SshTransfer::upload(const QStringList& localPaths, const QString& remoteDir)
{
    // m_direction is 1 for an upload and 0 for a download.
    m_direction = 1;
    m_destination = remoteDir;
    const QList<RemoteBackend::UploadItem> steps = RemoteBackend::planUpload(localPaths, remoteDir);
    for (const RemoteBackend::UploadItem& step : steps) {
        Item item;
        item.source = step.localPath;
        item.target = step.remotePath;
        item.isDir = step.isDir;
        item.size = step.isDir ? 0 : QFileInfo(step.localPath).size();
        // top is the first path component below remoteDir. Example: "/srv" and "/srv/photos/a.jpg"
        // give "photos". Skipping and error handling work by top.
        const QStringList parts = step.remotePath.mid(remoteDir.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        item.top = parts.isEmpty() ? QString() : parts.first();
        m_items.append(item);
    }
    // Items are planned even without a backend. onBackendGone() then ends the transfer, because it
    // has not started and browse is null.
    if (!m_browse) {
        onBackendGone();
        return;
    }
    QPointer<SshTransfer> self(this);
    // A failed listing is recorded, but planning still completes. Any destination entry named like
    // an item's top counts as existing.
    m_browse->list(remoteDir, [self](bool ok, const QString& message, const QList<VfsEntry>& entries) {
        if (!self || self->m_ended)
            return;
        if (!ok)
            self->m_errors.append(message);
        QStringList tops;
        for (const Item& item : std::as_const(self->m_items))
            tops.append(item.top);
        for (const VfsEntry& entry : entries) {
            if (tops.contains(entry.name) && !self->m_existing.contains(entry.name))
                self->m_existing.append(entry.name);
        }
        self->planDone();
    });
}

void SshTransfer::download(const QStringList& remotePaths, const QString& localDir)
{
    m_direction = 0;
    m_destination = localDir;
    QMap<QString, QStringList> byParent;
    for (const QString& path : remotePaths) {
        QString trimmed = path;
        // Trailing slashes are trimmed, but "/" is kept. Examples: "/a/b/" gives parent "/a" and
        // name "b"; "/x" has its slash at 0 and gives parent "/"; "/" gives parent "/" and name
        // "/".
        while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
            trimmed.chop(1);
        const int slash = trimmed.lastIndexOf(QLatin1Char('/'));
        const QString parent = slash > 0 ? trimmed.left(slash) : QStringLiteral("/");
        const QString name = trimmed == QLatin1String("/") ? trimmed : trimmed.mid(slash + 1);
        // Paths are grouped by parent folder, so each parent is listed once.
        byParent[parent].append(name);
    }
    // With no paths, planned(0, 0, {}) is emitted at once.
    if (byParent.isEmpty()) {
        planDone();
        return;
    }
    if (!m_browse) {
        onBackendGone();
        return;
    }
    // The counter makes the recursive folder walk start only after every parent listing has
    // answered.
    auto outstanding = std::make_shared<int>(int(byParent.size()));
    QPointer<SshTransfer> self(this);
    for (auto it = byParent.cbegin(); it != byParent.cend(); ++it) {
        const QStringList names = it.value();
        m_browse->list(it.key(), [self, names, outstanding](bool ok, const QString& message,
                                                            const QList<VfsEntry>& entries) {
            if (!self || self->m_ended)
                return;
            if (!ok)
                self->m_errors.append(message);
            for (const VfsEntry& entry : entries) {
                // Only the requested names are taken. A requested name missing from the listing is
                // left out without an error.
                if (!names.contains(entry.name))
                    continue;
                const QString target = childPath(self->m_destination, entry.name);
                if (target.isEmpty())
                    continue;
                if (existsLocally(target) && !self->m_existing.contains(entry.name))
                    self->m_existing.append(entry.name);
                if (entry.isDir) {
                    // Fields in order: source, target, isDir, size, top. Folders are also queued
                    // to have their contents listed.
                    self->m_items.append({entry.path, target, true, 0, entry.name});
                    self->m_pendingDirs.append({entry.path, target});
                } else {
                    self->m_items.append({entry.path, target, false, entry.size, entry.name});
                }
            }
            if (--*outstanding == 0)
                self->planNextRemoteDir();
        });
    }
}

void SshTransfer::planNextRemoteDir()
{
    // Each call lists one pending folder, and its subfolders join the end of the queue, so folders
    // are walked breadth-first and one listing at a time.
    if (m_cancelled) {
        finish();
        return;
    }
    if (m_pendingDirs.isEmpty()) {
        planDone();
        return;
    }
    if (!m_browse) {
        onBackendGone();
        return;
    }
    const QPair<QString, QString> folder = m_pendingDirs.takeFirst();
    QString top;
    for (const Item& item : std::as_const(m_items)) {
        // Items inside a folder inherit the top of the item whose source is that folder.
        if (item.source == folder.first) {
            top = item.top;
            break;
        }
    }
    QPointer<SshTransfer> self(this);
    const QString localFolder = folder.second;
    m_browse->list(folder.first, [self, top, localFolder](bool ok, const QString& message,
                                                          const QList<VfsEntry>& entries) {
        if (!self || self->m_ended)
            return;
        if (!ok || !message.isEmpty()) // failed, or entries left out
            self->m_errors.append(message);
        for (const VfsEntry& entry : entries) {
            const QString target = childPath(localFolder, entry.name);
            if (target.isEmpty())
                continue;
            // Folders that are links are not added, so a link to a folder is never followed. Every
            // non-folder entry is downloaded as a file.
            if (!entry.isDir) {
                self->m_items.append({entry.path, target, false, entry.size, top});
            } else if (!entry.isSymLink) {
                self->m_items.append({entry.path, target, true, 0, top});
                self->m_pendingDirs.append({entry.path, target});
            }
        }
        self->planNextRemoteDir();
    });
}

void SshTransfer::planDone()
{
    m_files = 0;
    m_totalBytes = 0;
    // Only files are counted. Folders add neither to the file count nor to the byte total.
    for (const Item& item : std::as_const(m_items)) {
        if (!item.isDir) {
            ++m_files;
            m_totalBytes += item.size;
        }
    }
    Q_EMIT planned(m_files, m_totalBytes, m_existing);
}

void SshTransfer::start(bool overwrite)
{
    if (m_started || m_cancelled || m_ended)
        return;
    m_started = true;
    // Without overwrite, every item whose top already exists is skipped, including a folder and
    // everything planned below it.
    m_skipNames = overwrite ? QStringList() : m_existing;
    m_next = 0;
    m_doneBytes = 0;
    runNext();
}

void SshTransfer::runNext()
{
    if (m_cancelled) {
        finish();
        return;
    }
    while (m_next < m_items.size() && m_skipNames.contains(m_items.at(m_next).top))
        ++m_next;
    if (m_next >= m_items.size()) {
        finish();
        return;
    }
    // A copy is taken, because finish() may clear m_items while the item's handler runs.
    const Item item = m_items.at(m_next);
    ++m_next;
    Q_EMIT progress(m_doneBytes, m_totalBytes, item.source);

    // In a download, folders are made locally without calling the backend, and the result is
    // handled at once.
    if (m_direction == 0 && item.isDir) {
        const bool made = PartFile::makeFolders(item.target);
        itemDone(item, made,
                 made ? QString()
                      : tr("No se pudo crear la carpeta %1")
                            .arg(FileOps::readablePath(QDir::toNativeSeparators(item.target))));
        return;
    }
    if (!m_transfer) {
        onBackendGone();
        return;
    }
    QPointer<SshTransfer> self(this);
    auto handler = [self, item](bool ok, const QString& message) {
        if (self && !self->m_ended)
            self->itemDone(item, ok, message);
    };
    // owner names this transfer only during the call that starts the job. cancel() later passes
    // the same pointer to cancelOwned().
    m_transfer->owner = this;
    if (m_direction == 1 && item.isDir)
        m_transfer->mkdir(item.target, handler);
    else if (m_direction == 1)
        m_transfer->upload(item.source, item.target, handler);
    else
        m_transfer->download(item.source, item.target, handler);
    // Checked again, because the guarded pointer may have been cleared during the call.
    if (m_transfer)
        m_transfer->owner = nullptr;
}

void SshTransfer::itemDone(const Item& item, bool ok, const QString& message)
{
    // A job the backend gave up ends the transfer like a cancel.
    if (m_cancelled || (!ok && message == RemoteBackend::cancelledText())) {
        m_cancelled = true;
        finish();
        return;
    }
    // A failing folder is not reported when its top already existed. Example: creating
    // "/srv/photos" again under overwrite fails quietly.
    if (item.isDir) {
        if (!ok && !m_existing.contains(item.top))
            m_errors.append(message);
    } else {
        if (!ok)
            m_errors.append(message);
        // Bytes are counted even for a failed file, so the progress keeps moving toward the total.
        m_doneBytes += item.size;
    }
    runNext();
}

void SshTransfer::onBackendProgress(qint64 bytes)
{
    // m_next points one past the current item. The bounds also fail after finish() has cleared
    // m_items.
    if (!m_started || m_ended || m_next < 1 || m_next > m_items.size())
        return;
    // Example: 5 MB of items done plus 1 MB of the current item reports 6 MB.
    Q_EMIT progress(m_doneBytes + bytes, m_totalBytes, m_items.at(m_next - 1).source);
}

void SshTransfer::cancel()
{
    if (m_cancelled || m_ended)
        return;
    m_cancelled = true;
    // Once started, the end comes through itemDone() when the running job reports back. Before
    // start, there is no job, so the transfer ends here.
    if (m_transfer)
        m_transfer->cancelOwned(this);
    if (!m_started)
        finish();
}

void SshTransfer::onBackendGone()
{
    if (m_ended)
        return;
    // Planning needs the browse backend, running the transfer backend.
    if (m_started ? !m_transfer.isNull() : !m_browse.isNull())
        return;
    m_cancelled = true;
    finish();
}

void SshTransfer::finish()
{
    if (m_ended)
        return;
    // When cancelled, the backend's cancel text is removed from the reported errors. Success
    // requires no cancel and no other error.
    m_started = false;
    m_ended = true;
    QStringList reported = m_errors;
    if (m_cancelled)
        reported.removeAll(RemoteBackend::cancelledText());
    m_items.clear();
    Q_EMIT finished(!m_cancelled && reported.isEmpty(), reported, m_cancelled);
}

SshRemoteDelete::SshRemoteDelete(RemoteBackend* backend, QObject* parent)
    : QObject(parent)
    , m_backend(backend)
{
    if (backend) {
        // Losing the backend in the middle of a deletion ends it with the cancel text as its
        // error.
        connect(backend, &QObject::destroyed, this, [this] {
            if (m_ended)
                return;
            m_errors.append(RemoteBackend::cancelledText());
            end();
        });
    }
}

void SshRemoteDelete::remove(const QStringList& paths, const QList<bool>& isDirFlags)
{
    for (int i = 0; i < paths.size(); ++i) {
        // Paths without a matching flag are treated as files.
        if (i < isDirFlags.size() && isDirFlags.at(i))
            m_toCheck.append(paths.at(i));
        else
            m_files.append(paths.at(i));
    }
    checkNext();
}

// A folder given to delete is looked at first where the backend can: when
// it is a link, the link goes and what it points to is never listed.
void SshRemoteDelete::checkNext()
{
    if (m_toCheck.isEmpty()) {
        walkNext();
        return;
    }
    if (!m_backend) {
        m_errors.append(RemoteBackend::cancelledText());
        end();
        return;
    }
    const QString path = m_toCheck.takeFirst();
    auto* sftp = qobject_cast<SftpBackend*>(m_backend.data());
    // Other backends cannot inspect a path, so the folder is taken as real and walked.
    if (!sftp) {
        m_dirs.append(path);
        m_toWalk.append(path);
        checkNext();
        return;
    }
    QPointer<SshRemoteDelete> self(this);
    sftp->inspect(path, [this, self, path](bool ok, const QString& message, const QList<VfsEntry>& entries) {
        if (!self || m_ended)
            return;
        if (!ok && message == RemoteBackend::cancelledText()) {
            m_errors.append(message);
            end();
            return;
        }
        // Only a first entry that is a folder and not a link counts as a folder to walk.
        const bool realFolder = ok && !entries.isEmpty() && entries.first().isDir && !entries.first().isSymLink;
        if (realFolder) {
            m_dirs.append(path);
            m_toWalk.append(path);
        } else {
            // Removed as a file: a link as a link; anything else that could
            // not be looked at fails there with its own reason.
            m_files.append(path);
        }
        checkNext();
    });
}

void SshRemoteDelete::walkNext()
{
    if (m_toWalk.isEmpty()) {
        deleteNext();
        return;
    }
    if (!m_backend) {
        m_errors.append(RemoteBackend::cancelledText());
        end();
        return;
    }
    const QString folder = m_toWalk.takeFirst();
    QPointer<SshRemoteDelete> self(this);
    m_backend->list(folder, [this, self](bool ok, const QString& message, const QList<VfsEntry>& entries) {
        if (!self || m_ended)
            return;
        if (!ok || !message.isEmpty()) { // failed, or entries left out
            m_errors.append(message);
            // The cancel text ends the deletion. Other errors are recorded, and the walk goes on.
            if (message == RemoteBackend::cancelledText()) {
                end();
                return;
            }
        }
        for (const VfsEntry& entry : entries) {
            // Links and non-folders are removed as files, so a link is never descended into.
            if (!entry.isDir || entry.isSymLink) {
                m_files.append(entry.path);
            } else {
                m_dirs.append(entry.path);
                m_toWalk.append(entry.path);
            }
        }
        walkNext();
    });
}

void SshRemoteDelete::deleteNext()
{
    const int total = int(m_files.size() + m_dirs.size());
    if (m_done >= total) {
        end();
        return;
    }
    if (!m_backend) {
        m_errors.append(RemoteBackend::cancelledText());
        end();
        return;
    }
    Q_EMIT progress(m_done, total);
    // Indexes below the file count pick files, and later ones pick folders from the end of m_dirs.
    // Since subfolders are appended after their parents, children go first. Example: 3 files and
    // dirs [A, A/B]: m_done 3 picks A/B, and m_done 4 picks A.
    const bool isDir = m_done >= m_files.size();
    const QString target = isDir ? m_dirs.at(m_dirs.size() - 1 - (m_done - m_files.size())) : m_files.at(m_done);
    ++m_done;
    QPointer<SshRemoteDelete> self(this);
    m_backend->remove(target, isDir, [this, self](bool ok, const QString& message) {
        if (!self || m_ended)
            return;
        // Other failures are recorded, and deletion continues with the next path.
        if (!ok) {
            m_errors.append(message);
            if (message == RemoteBackend::cancelledText()) {
                end();
                return;
            }
        }
        deleteNext();
    });
}

void SshRemoteDelete::end()
{
    if (m_ended)
        return;
    m_ended = true;
    Q_EMIT finished(m_errors.isEmpty(), m_errors);
}
