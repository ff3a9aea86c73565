// FilePanel: the commands of remote mode. Opening and saving a server file,
// uploading into the folder shown, renaming and deleting on the server. All
// work runs in the panel's remote backend; its callbacks come back later on
// the GUI thread. A dropped backend calls nothing back, so the callbacks
// hold the panel without a guard (the backend is its child).
#include "panel/filepanel.h"

#include "base/sizeformat.h"
#include "desktop/desktopapps.h"
#include "fs/fileops.h"
#include "fs/fileopsui.h"
#include "fs/remotebackend.h"
#include "fs/remotechain.h"
#include "ssh/sshtransfer.h"
#include "sshui/sshfilecommands.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

#include <memory>

namespace {

// The last segment after the final slash: "/srv/docs/a.txt" gives "a.txt", a path with no slash
// gives itself, and a path ending in "/" gives an empty name.
QString nameOf(const QString& remotePath)
{
    return remotePath.section(QLatin1Char('/'), -1);
}

// A server's name or path as the interface shows it (see
// FileOps::readablePath).
QString shown(const QString& remote)
{
    return FileOps::readablePath(remote);
}

// Types that the desktop would run rather than show: programs, libraries,
// scripts and launchers.
bool wouldRun(const QString& localPath)
{
    // Each name is tested with inherits(), so a type derived from one of these, and not only the
    // type itself, also counts as runnable.
    static const char* const kRunnable[] = {
        "application/x-desktop",         "application/x-executable",
        "application/x-sharedlib",       "application/x-shellscript",
        "application/x-ms-dos-executable", "application/x-msdownload",
        "application/vnd.microsoft.portable-executable", "application/x-appimage",
        "application/x-pie-executable",  "application/x-sh",
        "application/x-msi",             "application/x-java-archive",
        "application/x-perl",            "text/x-python",
        "text/x-python3",                "application/x-ruby",
    };
    const QMimeDatabase db;
    // Two lookups: by the default match, which weighs name and content, and by content alone, so a
    // file whose name looks like a document but whose bytes are a script or program is still
    // caught. A hit in either lookup is enough.
    for (const QMimeType& type : {db.mimeTypeForFile(localPath, QMimeDatabase::MatchDefault),
                                  db.mimeTypeForFile(localPath, QMimeDatabase::MatchContent)}) {
        for (const char* name : kRunnable)
            if (type.inherits(QLatin1String(name)))
                return true;
    }
    return false;
}

} // namespace

// Downloads a server file into a private cache folder and hands the copy to the desktop. Anything
// the desktop would run is offered to the default text editor instead. The status line reports
// each stage, and every failure ends there without opening anything.
void FilePanel::openRemoteFile(const QString& remotePath)
{
    if (!remoteBackend)
        return;
    const QString name = nameOf(remotePath);
    // The name becomes a local file name, so it is checked before any folder is made; a rejected
    // name stops here.
    if (!RemoteChain::isSafeName(name)) {
        statusLabel->setText(tr("Error al descargar: %1").arg(tr("nombre no válido")));
        return;
    }
    // A fresh random folder on every call, so two server files with the same name, or the same
    // file opened twice, land in separate folders.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
        + QStringLiteral("/remote-open/") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!QDir().mkpath(folder)) {
        statusLabel->setText(tr("Error al descargar: %1").arg(folder));
        return;
    }
    // Only the owner may enter or list the folder; the result of the call is not checked.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The copy is named readably (a valid name for every program it may be
    // handed to); the server's bytes stay in remotePath.
    const QString local = folder + QLatin1Char('/') + shown(name);
    statusLabel->setText(tr("Descargando %1…").arg(shown(name)));
    // The callback captures the local path by value, since `local` is gone by the time the
    // download ends.
    remoteBackend->download(remotePath, local, [this, local](bool ok, const QString& message) {
        if (!ok) {
            statusLabel->setText(tr("Error al descargar: %1").arg(message));
            return;
        }
        // A copy from a server is a document: never executable, and never
        // handed to the desktop in a form it would run.
        QFile::setPermissions(local, QFile::ReadOwner | QFile::WriteOwner);
        statusLabel->setText(tr("Listo"));
        if (!wouldRun(local)) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(local));
            return;
        }
        statusLabel->setText(tr("«%1» es un programa o un lanzador: se abre como texto").arg(QFileInfo(local).fileName()));
        // The default text application is found asynchronously; its id is then matched against the
        // text/plain applications, and the file is launched with its own folder as working
        // directory. If no application matches, or the matched one fails to launch, the status
        // line says so.
        DesktopApps::defaultForAsync(QStringLiteral("text/plain"), this, [this, local](const QString& id) {
            for (const DesktopApp& app : DesktopApps::forMime(QStringLiteral("text/plain"), false)) {
                if (app.id == id && DesktopApps::launch(app, {local}, QFileInfo(local).absolutePath()))
                    return;
            }
            statusLabel->setText(tr("«%1» es un programa o un lanzador y no hay un editor de texto para abrirlo")
                                     .arg(QFileInfo(local).fileName()));
        });
    });
}

void FilePanel::downloadRemoteFileTo(const QString& remotePath)
{
    if (!remoteBackend)
        return;
    const QString name = nameOf(remotePath);
    // An unsafe server name is not offered as a file name; the suggestion is then just the
    // downloads folder with a trailing slash.
    const QString suggested = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QLatin1Char('/')
        + (RemoteChain::isSafeName(name) ? shown(name) : QString());
    const QString chosen = QFileDialog::getSaveFileName(this, tr("Guardar archivo remoto"), suggested);
    // The save dialog ran an event loop, so the backend is checked again before it is used.
    if (chosen.isEmpty() || !remoteBackend)
        return;
    statusLabel->setText(tr("Descargando %1…").arg(shown(name)));
    remoteBackend->download(remotePath, chosen, [this, chosen](bool ok, const QString& message) {
        if (ok)
            statusLabel->setText(tr("Descarga completa: %1").arg(chosen));
        else
            statusLabel->setText(tr("Error al descargar: %1").arg(message));
    });
}

// Uploads local files and folders into the server folder shown. The plan is made first, then
// top-level name clashes are asked about, and then folders are made and files sent. A shared
// counter ends the batch with one report and one refresh of the listing.
void FilePanel::uploadToRemote(const QStringList& localPaths)
{
    if (!remoteBackend || localPaths.isEmpty())
        return;
    // With `base` ending in "/", mid(base.size()) yields the path below it: remoteFolder "/home/u"
    // gives base "/home/u/", and item "/home/u/a/b.txt" gives "a/b.txt".
    QString base = remoteFolder;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    QList<RemoteBackend::UploadItem> items = RemoteBackend::planUpload(localPaths, base);
    if (items.isEmpty())
        return;
    const auto relativeOf = [&base](const RemoteBackend::UploadItem& item) { return item.remotePath.mid(base.size()); };

    // Name → is-folder for the rows at the top of the current listing, which is all that is known
    // of the server folder without asking it.
    QHash<QString, bool> existing;
    if (remoteModel)
        for (int r = 0; r < remoteModel->rowCount(); ++r) {
            const QModelIndex index = remoteModel->index(r, 0);
            existing.insert(nameOf(index.data(Qt::UserRole).toString()), index.data(Qt::UserRole + 1).toBool());
        }
    QStringList conflicts;
    for (const RemoteBackend::UploadItem& item : std::as_const(items)) {
        if (item.isDir || !item.remotePath.startsWith(base))
            continue;
        const QString rel = relativeOf(item);
        // Only top-level files count as conflicts, and only where the listing holds a non-folder
        // of that name. Files inside uploaded folders, and files whose name matches a server
        // folder, are not asked about.
        if (!rel.contains(QLatin1Char('/')) && existing.contains(rel) && !existing.value(rel))
            conflicts << rel;
    }
    if (!conflicts.isEmpty()) {
        QMessageBox box(QMessageBox::Question, tr("Ya existen en el servidor"),
                        tr("Estos archivos ya están en el servidor:\n%1\n\n¿Reemplazarlos?")
                            .arg(conflicts.join(QStringLiteral(", "))),
                        QMessageBox::NoButton, this);
        QPushButton* replace = box.addButton(tr("Reemplazar"), QMessageBox::YesRole);
        QPushButton* skip = box.addButton(tr("Omitirlos"), QMessageBox::NoRole);
        box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
        box.exec();
        // "Skip" drops only the conflicting top-level files; folders stay in the plan. Any other
        // answer but "Replace", including closing the box, abandons the upload.
        if (box.clickedButton() == skip) {
            const QSet<QString> skipped(conflicts.cbegin(), conflicts.cend());
            items.erase(std::remove_if(items.begin(), items.end(),
                                       [&](const RemoteBackend::UploadItem& item) {
                                           return !item.isDir && skipped.contains(relativeOf(item));
                                       }),
                        items.end());
        } else if (box.clickedButton() != replace) {
            return;
        }
        if (items.isEmpty())
            return;
    }
    // The question ran an event loop: the connection may have gone.
    if (!remoteBackend)
        return;

    // Counts only files, not folders: this is the progress maximum and the count the callbacks
    // wait for.
    int files = 0;
    for (const RemoteBackend::UploadItem& item : std::as_const(items))
        if (!item.isDir)
            ++files;
    // With no files there is nothing to track: folders are made with empty callbacks, and the
    // listing is asked for again.
    if (files == 0) {
        for (const RemoteBackend::UploadItem& item : std::as_const(items))
            remoteBackend->mkdir(item.remotePath, RemoteBackend::Done());
        remoteBackend->listDir(remoteFolder);
        return;
    }

    // The QPointer lets late callbacks see whether the dialog still exists. Auto close and auto
    // reset are off, so the dialog stays at its maximum until the last callback deletes it.
    QPointer<QProgressDialog> progress = new QProgressDialog(tr("Subiendo…"), tr("Cancelar"), 0, files, this);
    progress->setWindowTitle(tr("Subir archivos"));
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(0);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setValue(0);
    connect(progress.data(), &QProgressDialog::canceled, this, [this] {
        if (remoteBackend)
            remoteBackend->cancelPending();
    });

    // Shared by every upload callback: each holds a copy of these pointers, so the list and the
    // counter live until the last callback is gone.
    auto errors = std::make_shared<QStringList>();
    auto finished = std::make_shared<int>(0);
    for (const RemoteBackend::UploadItem& item : std::as_const(items)) {
        if (item.isDir) {
            remoteBackend->mkdir(item.remotePath, RemoteBackend::Done());
            continue;
        }
        const QString rel = relativeOf(item);
        remoteBackend->upload(item.localPath, item.remotePath,
                              [this, rel, errors, finished, files, progress](bool ok, const QString& message) {
                                  if (!ok)
                                      errors->append(QStringLiteral("%1: %2").arg(rel, message));
                                  ++*finished;
                                  if (progress) {
                                      progress->setValue(*finished);
                                      progress->setLabelText(tr("Subiendo %1 (%2 de %3)…")
                                                                 .arg(rel, SizeFormat::count(*finished),
                                                                      SizeFormat::count(files)));
                                  }
                                  // Only the callback that brings the counter to `files` reports,
                                  // closes the dialog and refreshes; earlier ones just advance the
                                  // progress.
                                  if (*finished < files)
                                      return;
                                  if (progress)
                                      progress->deleteLater();
                                  if (!errors->isEmpty()) {
                                      QMessageBox::warning(this, tr("Subir archivos"),
                                                           tr("No se pudieron subir:\n%1").arg(errors->join(QLatin1Char('\n'))));
                                  } else {
                                      statusLabel->setText(tr("Subida completa: %Ln archivo(s)", nullptr, files));
                                  }
                                  if (remoteBackend)
                                      remoteBackend->listDir(remoteFolder);
                              });
    }
}

void FilePanel::renameRemote(const QString& remotePath)
{
    if (!remoteBackend)
        return;
    // The name is edited as shown; a name left as shown keeps its bytes.
    const QString old = shown(nameOf(remotePath));
    bool ok = false;
    const QString text = QInputDialog::getText(this, tr("Renombrar"), tr("Nuevo nombre:"), QLineEdit::Normal, old, &ok);
    if (!ok || text.isEmpty() || text == old || !remoteBackend)
        return;
    // The new name stays in the entry's folder: no separators, no "." or "..".
    if (!RemoteChain::isSafeName(text)) {
        QMessageBox::warning(this, tr("FTP"), tr("Error al renombrar: %1").arg(tr("nombre no válido")));
        return;
    }
    const int slash = remotePath.lastIndexOf(QLatin1Char('/'));
    // Everything before the last slash is kept as the folder: "/srv/a.txt" gives "/srv", so the
    // new path is "/srv/" plus the new name. A slash at position 0, as in "/a.txt", gives an empty
    // folder and a path right under "/".
    const QString folder = slash > 0 ? remotePath.left(slash) : QString();
    // Only success refreshes the listing; a failure shows a warning and leaves the listing as it
    // was.
    remoteBackend->rename(remotePath, folder + QLatin1Char('/') + text, [this](bool done, const QString& message) {
        if (done) {
            if (remoteBackend)
                remoteBackend->listDir(remoteFolder);
            return;
        }
        QMessageBox::warning(this, tr("FTP"), tr("Error al renombrar: %1").arg(message));
    });
}

void FilePanel::deleteRemote(const QString& remotePath, bool isDir, bool isLink)
{
    if (!remoteBackend)
        return;
    // The entry only feeds the confirmation dialog, which takes a list of entries.
    VfsEntry entry;
    entry.name = nameOf(remotePath);
    entry.path = remotePath;
    entry.isDir = isDir;
    entry.isSymLink = isLink;
    // The question of the SSH panel: folders go with all they hold.
    if (!SshFileCommands::confirmDelete(this, tr("Eliminar"), {entry}) || !remoteBackend)
        return;
    // Parented to the panel and freed with deleteLater once it reports, so it lives through all of
    // its own backend calls.
    auto* remove = new SshRemoteDelete(remoteBackend, this);
    connect(remove, &SshRemoteDelete::finished, this, [this, remove](bool, QStringList errors) {
        remove->deleteLater();
        // Given up with the connection: nothing to tell.
        errors.removeAll(RemoteBackend::cancelledText());
        // The listing is refreshed after any outcome, so partly deleted folders show their new
        // state.
        if (remoteBackend)
            remoteBackend->listDir(remoteFolder);
        if (!errors.isEmpty())
            FileOps::showErrors(this, tr("Eliminar"), errors);
    });
    // The second list says, per path, whether it is deleted as a folder; a link to a folder is
    // passed as false.
    remove->remove({remotePath}, {isDir && !isLink});
}

void FilePanel::uploadFilesHere()
{
    if (!remoteBackend)
        return;
    // A cancelled dialog gives an empty list, which uploadToRemote ignores.
    const QStringList chosen = QFileDialog::getOpenFileNames(
        this, tr("Subir a %1").arg(remoteFolder), QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
    uploadToRemote(chosen);
}

void FilePanel::uploadFolderHere()
{
    if (!remoteBackend)
        return;
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Subir a %1").arg(remoteFolder), QStandardPaths::writableLocation(QStandardPaths::HomeLocation),
        QFileDialog::ShowDirsOnly);
    // The chosen folder is passed as a single path; planUpload works out what goes under it.
    if (!chosen.isEmpty())
        uploadToRemote({chosen});
}
