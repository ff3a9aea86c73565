// FilePanel: the commands the context menus run on items.
//
// Trashing, permanent deletion, renaming, compression, properties, disk
// usage, new folders and files, saving the clipboard, the conversion entry,
// open-with and the administrator terminal work now. The others belong to
// later work and are declared here with their least behaviour (they do
// nothing yet): new documents and administrator mode. The remote commands
// are in filepanel_transfers.cpp.
#include "panel/filepanel.h"
#include "panel/panelfilemodel.h"

#include "archive/compress.h"
#include "archive/extractui.h"
#include "base/defaultopener.h"
#include "convert/newdocuments.h"
#include "desktop/appchooserdialog.h"
#include "desktop/desktopapps.h"
#include "desktop/elevatedrunner.h"
#include "diskusage/diskusagewindow.h"
#include "fs/fileopsui.h"
#include "fs/undomanager.h"
#include "tools/batchrenamedialog.h"
#include "tools/clipboardmanager.h"
#include "tools/clipboardsavedialog.h"
#include "tools/propertiesdialog.h"
#include "tools/renamedialog.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// A typed name may reach into sub-folders ("a/b") but never climbs out of
// the folder it was typed in.
bool climbs(const QString& name)
{
    const QStringList parts = name.split(QLatin1Char('/'));
    return parts.contains(QStringLiteral("..")) || parts.contains(QStringLiteral("."));
}

// Creates an empty file, never over an existing item. The reason for the
// user on failure, else empty.
QString createEmptyFile(const QString& path)
{
    // O_CREAT together with O_EXCL makes the kernel refuse any existing entry at the path, a
    // symlink included, so an existing file is never truncated. O_CLOEXEC keeps the descriptor out
    // of processes started later. The 0666 mode is still reduced by the process umask.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        // errno is copied at once, before tr() or QFileInfo can run code that changes it.
        const int err = errno;
        if (err == EEXIST)
            return FilePanel::tr("«%1» ya existe.").arg(QFileInfo(path).fileName());
        return FilePanel::tr("No se pudo crear «%1»: %2").arg(path, QString::fromLocal8Bit(std::strerror(err)));
    }
    ::close(fd);
    return QString();
}

} // namespace

void FilePanel::trashItems(const QStringList& paths)
{
    // An empty selection shows no question at all.
    if (paths.isEmpty())
        return;
    // One item is named in the question; several are counted through the %Ln plural form, e.g.
    // three paths give the plural text with 3.
    const QString text = paths.size() == 1
        ? tr("¿Enviar a la papelera «%1»?").arg(QFileInfo(paths.constFirst()).fileName())
        : tr("¿Enviar a la papelera %Ln elemento(s)?", nullptr, int(paths.size()));
    QMessageBox box(QMessageBox::Question, tr("Enviar a la papelera"), text, QMessageBox::NoButton, this);
    QPushButton* yes = box.addButton(tr("Sí"), QMessageBox::YesRole);
    box.addButton(tr("No"), QMessageBox::NoRole);
    box.exec();
    // Any outcome but the "Sí" button, including closing the box, leaves the items alone.
    if (box.clickedButton() != yes)
        return;
    FileOps::deleteInteractive(this, paths);
    refreshCurrentTab();
}

void FilePanel::deleteItemsPermanently(const QStringList& paths)
{
    // In root mode the deletion runs as an elevated rm instead of going through FileOps; nothing
    // is refreshed here because runElevated refreshes when the command ends.
    if (rootMode) {
        QMessageBox box(QMessageBox::Warning, tr("Eliminar definitivamente"),
                        tr("¿Eliminar definitivamente %Ln elemento(s)?", nullptr, int(paths.size())) + QLatin1String("\n\n")
                            + tr("No pasa por la papelera: esta acción no se puede deshacer."),
                        QMessageBox::NoButton, this);
        QPushButton* erase = box.addButton(tr("Eliminar definitivamente"), QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
        // Cancel is both the default and the escape button, so Enter or Escape keeps the items;
        // only the destructive button goes on.
        box.setDefaultButton(cancel);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() != erase)
            return;
        // "--" ends rm's option parsing, so a path beginning with "-" is taken as a path and not
        // as a flag.
        runElevated(QStringList{QStringLiteral("rm"), QStringLiteral("-rf"), QStringLiteral("--")} + paths,
                    tr("eliminar"));
        return;
    }
    // No question is shown here outside root mode; the call gets the paths as they are.
    FileOps::deletePermanentlyInteractive(this, paths);
    refreshCurrentTab();
}

void FilePanel::renameTargets(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    // Several items go to the batch dialog, and the listing is refreshed only when that dialog is
    // accepted.
    if (paths.size() > 1) {
        BatchRenameDialog dialog(paths, this);
        if (dialog.exec() == QDialog::Accepted)
            refreshCurrentTab();
        return;
    }
    const QString path = paths.constFirst();
    const QFileInfo info(path);
    RenameDialog dialog(info.fileName(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.newName();
    // An empty name or the unchanged name does nothing, so no rename of an item onto itself is
    // attempted or recorded.
    if (name.isEmpty() || name == info.fileName())
        return;
    // The target is built in the item's own folder; a name holding "/" lands in a sub-folder of
    // it.
    const QString target = info.dir().filePath(name);
    if (rootMode) {
        // mv -n never replaces an item already at the target, so a taken name makes the elevated
        // rename a no-op instead of overwriting.
        runElevated({QStringLiteral("mv"), QStringLiteral("-n"), QStringLiteral("--"), path, target}, tr("renombrar"));
        return;
    }
    // Outside root mode the rename is handed to the undo history; this call is the only step here
    // that moves the item.
    UndoManager::instance().pushRename(path, target);
    refreshCurrentTab();
}

void FilePanel::extractItems(const QStringList& archives, const QString& folder, bool intoSubfolders)
{
    // The extraction ends later; the guarded pointer turns null if the panel is destroyed before
    // then, and the refresh is skipped.
    QPointer<FilePanel> self(this);
    ExtractUi::extract(this, archives, folder, intoSubfolders ? ExtractUi::Where::IntoSubfolder : ExtractUi::Where::Here,
                       [self] {
                           if (self)
                               self->refreshCurrentTab();
                       });
}

void FilePanel::compressItems(const QStringList& items, const QString& format, const QString& folder)
{
    if (items.isEmpty())
        return;
    // The suggestion leaves out "*" and "?": an archive name holding them is
    // a pattern to shells and to other archivers.
    QString base = items.size() == 1 ? QFileInfo(items.first()).completeBaseName() : tr("archivo");
    if (base.contains(QLatin1Char('*')) || base.contains(QLatin1Char('?'))) {
        base.remove(QLatin1Char('*'));
        base.remove(QLatin1Char('?'));
        // A name made only of "*" and "?" would be empty after removal, so it falls back to
        // "archivo".
        if (base.isEmpty())
            base = tr("archivo");
    }
    const QString suggested = base + QLatin1Char('.') + format;
    bool ok = false;
    QString name = QInputDialog::getText(this, tr("Comprimir"), tr("Nombre del archivo resultante:"),
                                         QLineEdit::Normal, suggested, &ok);
    if (!ok || name.isEmpty())
        return;
    // The format suffix is added when the typed name lacks it, e.g. "backup" with format "zip"
    // becomes "backup.zip". The test is case-sensitive, so "backup.ZIP" becomes "backup.ZIP.zip".
    if (!name.endsWith(QLatin1Char('.') + format))
        name += QLatin1Char('.') + format;
    const QString output = QDir(folder).filePath(name);
    if (FileOps::exists(output)) {
        // The panel may go while the question is open; the box goes with it.
        QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Question, tr("Comprimir"),
                                                    tr("Ya existe «%1». ¿Reemplazarlo?").arg(name),
                                                    QMessageBox::NoButton, this);
        QAbstractButton* replace = box->addButton(tr("Reemplazar"), QMessageBox::AcceptRole);
        box->setDefaultButton(box->addButton(tr("Cancelar"), QMessageBox::RejectRole));
        box->exec();
        // If the panel was destroyed during exec() the guarded pointer is null, replaceChosen is
        // false and delete on null does nothing.
        const bool replaceChosen = box && box->clickedButton() == replace;
        delete box;
        if (!replaceChosen)
            return;
    }
    statusLabel->setText(tr("Comprimiendo %1…").arg(name));
    const QString sevenZip = Compress::sevenZip();
    // The elevated path is taken only when a 7-Zip program was found; otherwise even root mode
    // falls through to the in-process job.
    if (rootMode && !sevenZip.isEmpty()) {
        // Items are passed relative to the first item's folder, e.g. /home/u/a.txt and
        // /home/u/sub/b give the folder /home/u and the names "a.txt" and "sub/b"; an item
        // elsewhere becomes a "../" path.
        const QString workingFolder = QFileInfo(items.first()).absolutePath();
        QStringList relative;
        for (const QString& item : items)
            relative << QDir(workingFolder).relativeFilePath(item);
        runElevated(Compress::elevatedCommand(sevenZip, format, workingFolder, output, relative), tr("comprimir"));
        return;
    }
    // The job is parented to the panel and frees itself with deleteLater once it reports, whether
    // it succeeded or failed.
    auto* job = new Compress::Job(items, format, output, this);
    connect(job, &Compress::Job::finished, this, [this, job, output](const QString& error) {
        job->deleteLater();
        // The listing is refreshed on both outcomes, so a partly written archive shows up too.
        refreshCurrentTab();
        if (error.isEmpty()) {
            statusLabel->setText(tr("Listo: %1").arg(QFileInfo(output).fileName()));
            return;
        }
        statusLabel->clear();
        QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Warning, tr("Comprimir"),
                                                    tr("No se pudo crear el archivo comprimido:\n%1").arg(output),
                                                    QMessageBox::NoButton, this);
        box->setInformativeText(error);
        box->addButton(tr("Aceptar"), QMessageBox::AcceptRole);
        box->exec();
        delete box;
    });
    job->start(sevenZip);
}

void FilePanel::sendByMail(const QStringList& paths)
{
    // Every character of the path but letters, digits, "-._~" and the
    // folder slashes is percent-encoded: a name holding "&", "=", "#" or "?"
    // would otherwise end the attachment, start another field or cut the
    // address short.
    QStringList parts;
    for (const QString& p : paths)
        parts << QLatin1String("attachment=file://") + QString::fromLatin1(QUrl::toPercentEncoding(p, "/"));
    // Each attachment is its own field joined by "&"; with no paths the URL is just "mailto:?".
    QDesktopServices::openUrl(QUrl(QLatin1String("mailto:?") + parts.join(QLatin1Char('&')), QUrl::TolerantMode));
}

// The existing item stays until the converted file is complete: the
// conversion replaces it only then.
void FilePanel::convertItem(const QString& path, const QString& format)
{
    const QFileInfo source(path);
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Convertir a %1").arg(format.toUpper()),
                                               tr("Nombre del archivo destino:"), QLineEdit::Normal,
                                               source.completeBaseName() + QLatin1Char('.') + format, &ok);
    if (!ok || name.isEmpty())
        return;
    const QString target = source.dir().filePath(name);
    // Writing onto the source would destroy it, e.g. accepting the suggested name when the format
    // equals the file's current suffix.
    if (FileOps::isSameFile(path, target)) {
        QMessageBox box(QMessageBox::Warning, tr("Conversión"),
                        tr("El archivo destino es el mismo que el original.\nElija otro nombre para no perder el "
                           "original."),
                        QMessageBox::NoButton, this);
        box.addButton(tr("Aceptar"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    // The panel only asks and emits; the conversion itself is done by whatever receives
    // convertRequested.
    if (!FileOps::askOverwrite(this, target))
        return;
    Q_EMIT convertRequested(path, target);
}

// New items go only into a folder that exists: a panel left on a folder
// renamed or removed elsewhere must not bring it back.
bool FilePanel::checkNewItemFolder(const QString& folder, const QString& title)
{
    // isDir() is false both for a missing path and for a path that is a file.
    if (QFileInfo(folder).isDir())
        return true;
    FileOps::showErrors(this, title, {tr("La carpeta «%1» no existe.").arg(folder)});
    return false;
}

void FilePanel::createFolderIn(const QString& folder)
{
    const QString title = tr("Nueva carpeta");
    bool ok = false;
    const QString name = QInputDialog::getText(this, title, tr("Nombre:"), QLineEdit::Normal, QString(), &ok);
    if (!ok || name.isEmpty())
        return;
    // In root mode no folder check is made; the plain mkdir without -p fails when a parent of a
    // typed "a/b" is missing.
    const QString path = folder + QLatin1Char('/') + name;
    if (rootMode) {
        runElevated({QStringLiteral("mkdir"), QStringLiteral("--"), path}, tr("crear la carpeta"));
        return;
    }
    if (!checkNewItemFolder(folder, title))
        return;
    // The history makes the folder (sub-folders of a typed "a/b" too) and
    // reports a name that is taken or invalid.
    UndoManager::instance().pushMkdir(path, folder);
    refreshCurrentTab();
}

QString FilePanel::createFileIn(const QString& folder, const QString& title, const QString& suggested)
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, title, tr("Nombre:"), QLineEdit::Normal, suggested, &ok);
    if (!ok || name.isEmpty())
        return QString();
    // The returned path is non-empty only when the file was really created here; root mode returns
    // empty because touch runs asynchronously.
    const QString path = folder + QLatin1Char('/') + name;
    if (rootMode) {
        runElevated({QStringLiteral("touch"), QStringLiteral("--"), path}, tr("crear el archivo"));
        return QString();
    }
    if (!checkNewItemFolder(folder, title))
        return QString();
    // The name is refused when any part between slashes is "." or "..", e.g. "a/../b".
    if (climbs(name)) {
        FileOps::showErrors(this, title, {tr("«%1» no es un nombre válido.").arg(name)});
        return QString();
    }
    const QString error = createEmptyFile(path);
    if (!error.isEmpty()) {
        FileOps::showErrors(this, title, {error});
        return QString();
    }
    // The file is recorded in the undo history only after it exists.
    UndoManager::instance().pushCreateFile(path);
    refreshCurrentTab();
    return path;
}

void FilePanel::createTextFileIn(const QString& folder)
{
    const QString path = createFileIn(folder, tr("Nuevo archivo de texto"), tr("nuevo.txt"));
    // The new text file is opened only when a path came back and the file still exists, so root
    // mode and failures open nothing.
    if (!path.isEmpty() && QFileInfo::exists(path))
        Q_EMIT fileActivated(path);
}

void FilePanel::createEmptyFileIn(const QString& folder)
{
    // No suggestion is offered; the user types the whole name.
    createFileIn(folder, tr("Nuevo archivo vacío"), QString());
}

void FilePanel::saveClipboardAsFile(ClipboardManager* manager, const ClipboardInfo& info, const QString& folder)
{
    if (!manager)
        return;
    // The listing is refreshed only when the save returns a non-empty result.
    if (!ClipboardSaveDialog::saveClipboard(this, *manager, info, folder).isEmpty())
        refreshCurrentTab();
}

void FilePanel::buildOpenWithMenu(QMenu* menu, const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    // The MIME type of the first path picks the applications offered for all of the selected
    // paths.
    const QString mime = QMimeDatabase().mimeTypeForFile(paths.constFirst()).name();
    // The working folder is the current tab's path, or empty when no valid tab is selected.
    const QString folder = currentTab >= 0 && currentTab < tabs.size() ? tabs.at(currentTab).path : QString();
    const QList<DesktopApp> apps = DesktopApps::forMime(mime, true);
    for (const DesktopApp& app : apps) {
        QIcon icon;
        if (!app.icon.isEmpty())
            icon = QDir::isAbsolutePath(app.icon) ? QIcon(app.icon) : QIcon::fromTheme(app.icon);
        QString text = app.name;
        // "&" marks a mnemonic in menu text, so it is doubled to show literally, e.g. "Tom &
        // Jerry" becomes "Tom && Jerry".
        QAction* a = menu->addAction(icon, text.replace(QLatin1Char('&'), QLatin1String("&&")));
        // The lambda keeps its own copies of the app, paths and folder, so the action still works
        // after this method returns.
        connect(a, &QAction::triggered, this, [app, paths, folder] { DesktopApps::launch(app, paths, folder); });
    }
    if (apps.isEmpty())
        menu->addAction(tr("Sin aplicaciones disponibles"))->setEnabled(false);
    menu->addSeparator();
    QAction* other = menu->addAction(themeIcon(QStringLiteral("system-run"), QString()), tr("Otra aplicación…"));
    connect(other, &QAction::triggered, this,
            [this, paths, folder] { openAppChooser(int(AppChooserDialog::Mode::OpenFiles), paths, folder); });
    QAction* byDefault = menu->addAction(QIcon::fromTheme(QStringLiteral("document-open")),
                                         tr("Aplicación por defecto (xdg-open)"));
    connect(byDefault, &QAction::triggered, this, [this, paths] {
        // Each path is opened separately, and a failure is reported on the status line under that
        // item's own name.
        for (const QString& path : paths) {
            const QString name = QFileInfo(path).fileName();
            DefaultOpener::open(path, this, [this, name](const QString& reason) {
                showStatusNotice(tr("No se pudo abrir «%1»: %2.").arg(name, reason));
            });
        }
    });
}

void FilePanel::openAppChooser(int mode, const QStringList& files, const QString& folder)
{
    // Window-modal and deleted on close: the panel may go while it is open.
    auto* dialog = new AppChooserDialog(AppChooserDialog::Mode(mode), files, folder, this);
    // WA_DeleteOnClose frees the dialog once it is closed, and open() returns at once instead of
    // blocking like exec().
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// A terminal whose command is pkexec (else sudo) starting root's shell in
// the folder; the folder reaches env as one argument, never as shell text.
void FilePanel::openElevatedTerminal(const QString& folder)
{
    // The first entry is the terminal program and the rest are its arguments placed before the
    // command to run.
    const QStringList terminal = DesktopApps::preferredTerminal();
    if (terminal.isEmpty()) {
        QMessageBox::warning(this, tr("Abrir terminal como administrador"),
                             tr("No se encontró ningún emulador de terminal."));
        return;
    }
    QStringList elevate{QStandardPaths::findExecutable(QStringLiteral("pkexec"))};
    if (elevate.constFirst().isEmpty())
        elevate = QStringList{QStandardPaths::findExecutable(QStringLiteral("sudo")), QStringLiteral("--")};
    if (elevate.constFirst().isEmpty()) {
        QMessageBox::warning(this, tr("Abrir terminal como administrador"),
                             QCoreApplication::translate("ElevatedRunner", "No se encontró pkexec ni sudo: este sistema no "
                                                                           "ofrece forma de elevar privilegios."));
        return;
    }
    QString shell;
    // Root's login shell is read from the password entry for uid 0; a missing or empty entry falls
    // back to /bin/sh.
    if (const passwd* root = ::getpwuid(0); root && root->pw_shell && *root->pw_shell)
        shell = QFile::decodeName(root->pw_shell);
    if (shell.isEmpty())
        shell = QStringLiteral("/bin/sh");
    QString env = QStandardPaths::findExecutable(QStringLiteral("env"));
    if (env.isEmpty())
        env = QStringLiteral("/usr/bin/env");
    // For a terminal list [T, -e] and pkexec, the result is T started with: -e, the pkexec path,
    // env, -C, the folder and the shell. env -C puts the shell in the folder after elevation, and
    // startDetached also starts the terminal in the folder.
    const QStringList arguments = terminal.mid(1) + elevate
        + QStringList{env, QStringLiteral("-C"), folder, shell};
    QProcess::startDetached(terminal.constFirst(), arguments, folder);
}

void FilePanel::runElevated(const QStringList& command, const QString& what)
{
    // The status line names the action while the elevated command runs; the callback replaces that
    // text when it ends.
    statusLabel->setText(tr("Ejecutando como root: %1…").arg(what));
    ElevatedRunner::run(this, command, [this, what](ElevatedRunner::Result result, const QString& message) {
        QString text;
        switch (result) {
        case ElevatedRunner::Done:
            text = tr("Listo (root): %1").arg(what);
            break;
        case ElevatedRunner::AuthenticationFailed:
            // A failed or refused authentication is reported as cancelled, with no warning box.
            text = tr("Cancelado: %1").arg(what);
            break;
        case ElevatedRunner::Failed:
        case ElevatedRunner::NotStarted:
            text = tr("Falló (root): %1").arg(what);
            break;
        }
        // The refreshed listing writes the item counts when it lands; the
        // outcome goes back on the status line after them.
        auto landed = std::make_shared<QMetaObject::Connection>();
        *landed = connect(fileModel, &PanelFileModel::directoryLoaded, this, [this, text, landed] {
            disconnect(*landed);
            QTimer::singleShot(0, this, [this, text] { statusLabel->setText(text); });
        });
        refreshCurrentTab();
        // The outcome is also shown at once, so it stays visible if the listing never reports a
        // load.
        statusLabel->setText(text);
        if (result == ElevatedRunner::Failed || result == ElevatedRunner::NotStarted)
            QMessageBox::warning(this, tr("Modo root"), tr("No se pudo %1 como root:\n%2").arg(what, message));
    });
}

void FilePanel::activateRootMode()
{
    // Only a notice is shown; rootMode is left unchanged.
    QMessageBox box(QMessageBox::Information, tr("Modo root"),
                    tr("El modo root no está disponible desde este panel.\nUse 'Abrir terminal como administrador' "
                       "para operaciones elevadas."),
                    QMessageBox::NoButton, this);
    box.addButton(tr("Aceptar"), QMessageBox::AcceptRole);
    box.exec();
}

void FilePanel::deactivateRootMode()
{
    rootMode = false;
    // The flag and the banner change together, so the banner is hidden exactly when root mode is
    // off.
    rootBanner->hide();
}

void FilePanel::showPropertiesDialog(const QString& path)
{
    PropertiesDialog* dialog = PropertiesDialog::open(path, this);
    // Asking the properties dialog for an analysis opens the disk-usage window on the folder it
    // passes.
    connect(dialog, &PropertiesDialog::analyzeRequested, this, &FilePanel::openDiskUsage);
}

void FilePanel::openDiskUsage(const QString& folder)
{
    // The window is parented to the panel's top-level window.
    auto* window = DiskUsage::DiskUsageWindow::open(folder, this->window());
    connect(window, &DiskUsage::DiskUsageWindow::openFolderRequested, this, [this](const QString& path) {
        // Choosing a folder in the disk-usage window opens it in this panel and brings the panel's
        // window to the front.
        navigateTo(path);
        QWidget* top = this->window();
        top->raise();
        top->activateWindow();
    });
}
