/*
 * Downloads a remote file into a private folder for this server and for its remote folder, then
 * either asks for a preview or opens the copy with xdg-open and watches it. Each change notice
 * from the watcher is checked after kSettleMs; a check compares the copy's modification time with
 * the one kept in m_known and, if it differs, asks whether to upload the copy to the remote path
 * kept in m_opened. Download and upload callbacks hold a QPointer, so they do nothing once this
 * object is deleted. m_asking keeps a second question from opening while one is on screen.
 */
#include "sshui/sshopenedfiles.h"

#include "fs/fileops.h"
#include "fs/privatefolder.h"
#include "ssh/sftpbackend.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTimer>

namespace {

// Twelve hex digits are the first 48 bits of the SHA-1 digest.
constexpr int kHashDigits = 12;
// Editors save in several steps; one look after they settle.
constexpr int kSettleMs = 300;

QString shortHash(const QString& text)
{
    // The text goes through FileOps::encodePath before it is hashed, and the hex digest is cut to
    // its first kHashDigits characters.
    return QString::fromLatin1(
        QCryptographicHash::hash(FileOps::encodePath(text), QCryptographicHash::Sha1).toHex().left(kHashDigits));
}

QString parentOf(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // "/a/x.txt" gives "/a"; "/x.txt" (slash at index 0) and a name with no slash (index -1) both
    // give "/".
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// A name that stays inside the folder it is joined to.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

} // namespace

SshOpenedFiles::SshOpenedFiles(SftpBackend* transfer, const QString& user, const QString& host, QWidget* parent)
    : QObject(parent), m_transfer(transfer), m_folderName(folderName(user, host)),
      m_watcher(new QFileSystemWatcher(this))
{
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this](const QString& localPath) {
        // One save can bring several notices, and each schedules its own check; m_asking in check
        // stops the checks from overlapping.
        QTimer::singleShot(kSettleMs, this, [this, localPath] { check(localPath); });
    });
}

SshOpenedFiles::~SshOpenedFiles() = default;

QString SshOpenedFiles::folderName(const QString& user, const QString& host)
{
    return QStringLiteral("ssh-") + shortHash(user + QLatin1Char('@') + host);
}

QString SshOpenedFiles::tempDir() const
{
    return PrivateFolder::sub(m_folderName);
}

QStringList SshOpenedFiles::watchedFiles() const
{
    return m_watcher->files();
}

void SshOpenedFiles::openFile(const VfsEntry& entry, bool preview)
{
    // A refused name stops everything before any folder is made or any download starts.
    if (!isPlainName(entry.name)) {
        Q_EMIT statusChanged(
            tr("El servidor dio un nombre que no se puede usar: «%1»").arg(FileOps::readablePath(entry.name)));
        return;
    }
    const QString localDir = PrivateFolder::sub(m_folderName + QLatin1Char('/') + shortHash(parentOf(entry.path)));
    // An empty result means the subfolder could not be prepared, so nothing is downloaded.
    if (localDir.isEmpty()) {
        Q_EMIT statusChanged(tr("No se pudo preparar una carpeta privada para la copia de %1")
                                 .arg(FileOps::readablePath(entry.path)));
        return;
    }
    // The copy is named readably, for the programs it is handed to; the
    // server's bytes stay in remotePath.
    const QString localPath = localDir + QLatin1Char('/') + FileOps::readablePath(entry.name);
    const QString remotePath = entry.path;
    Q_EMIT statusChanged(tr("Bajando %1…").arg(FileOps::readablePath(remotePath)));
    QPointer<SshOpenedFiles> self(this);
    m_transfer->download(remotePath, localPath, [self, localPath, remotePath, preview](bool ok, const QString& message) {
        if (!self)
            return;
        if (!ok) {
            Q_EMIT self->statusChanged(message);
            return;
        }
        // The copy is limited to owner read and write before it is shown or handed to another
        // program.
        QFile::setPermissions(localPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Q_EMIT self->statusChanged(tr("Bajado: %1").arg(FileOps::readablePath(remotePath)));
        if (preview) {
            Q_EMIT self->previewRequested(localPath);
            return;
        }
        // Watching starts before xdg-open, so the modification time is recorded before any program
        // can write to the copy.
        self->watchOpened(localPath, remotePath);
        // As the file panels open a file in its default application.
        QProcess::startDetached(QStringLiteral("xdg-open"), {localPath});
    });
}

void SshOpenedFiles::watchOpened(const QString& localPath, const QString& remotePath)
{
    // Opening the same copy again replaces its remote path and resets its known time; the
    // containment check keeps the watcher from adding the path twice.
    m_opened.insert(localPath, remotePath);
    m_known.insert(localPath, QFileInfo(localPath).lastModified());
    if (!m_watcher->files().contains(localPath))
        m_watcher->addPath(localPath);
}

void SshOpenedFiles::check(const QString& localPath)
{
    // Copies that were only previewed, or that no longer exist, are ignored.
    if (!m_opened.contains(localPath) || !QFileInfo::exists(localPath))
        return;
    // Editors that save by replacing the file end the watch; take it up again.
    if (!m_watcher->files().contains(localPath))
        m_watcher->addPath(localPath);
    const QString remote = m_opened.value(localPath);
    const QDateTime modified = QFileInfo(localPath).lastModified();
    // A time equal to the recorded one means a state already seen; while a question is open, later
    // checks stop here.
    if (m_asking || modified == m_known.value(localPath))
        return;
    m_asking = true;
    QPointer<SshOpenedFiles> self(this);
    const auto answer =
        QMessageBox::question(qobject_cast<QWidget*>(parent()), m_title,
                              tr("Se guardaron cambios en «%1». ¿Subirlos al servidor?").arg(QFileInfo(localPath).fileName()),
                              QMessageBox::Yes | QMessageBox::No);
    // The modal question runs a nested event loop in which this object may be deleted; then no
    // member is touched.
    if (!self)
        return;
    m_asking = false;
    if (answer != QMessageBox::Yes)
        return;
    // The time is recorded before the upload, so further notices for this saved state do not ask
    // again; after "No" it stays unrecorded, and the next notice asks again.
    m_known.insert(localPath, QFileInfo(localPath).lastModified());
    Q_EMIT statusChanged(tr("Subiendo %1…").arg(remote));
    m_transfer->upload(localPath, remote, [self, remote](bool ok, const QString& message) {
        if (!self)
            return;
        if (!ok) {
            Q_EMIT self->statusChanged(message);
            return;
        }
        Q_EMIT self->statusChanged(tr("Subido: %1").arg(remote));
        Q_EMIT self->uploaded(remote);
    });
}
