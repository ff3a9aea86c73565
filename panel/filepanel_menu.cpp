// FilePanel: the context menus. A menu is built afresh at every opening,
// runs modally at the pointer and is destroyed before the call returns;
// every entry keeps copies of the paths it acts on, since listings and
// replies keep arriving while the menu's event loop runs. Entries that
// cannot apply are left out rather than disabled.
#include "panel/filepanel.h"

#include "fs/remotebackend.h"
#include <QStandardItemModel>

#include "archive/archive.h"
#include "archive/compress.h"
#include "convert/fileconverter.h"
#include "convert/newdocuments.h"
#include "desktop/appchooserdialog.h"
#include "desktop/desktopapps.h"
#include "fs/fileops.h"
#include "fs/vfsbackend.h"
#include "panel/panelfilemodel.h"
#include "tools/clipboardmanager.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPointer>
#include <QProcess>
#include <QTreeView>

namespace {

QAction* addEntry(QMenu* menu, const QString& text, const QString& icon, const QString& glyph)
{
    // The action is created by the menu, so it is owned by it and deleted with it.
    return menu->addAction(themeIcon(icon, glyph), text);
}

QMenu* addSubmenu(QMenu* menu, const QString& text, const QString& icon, const QString& glyph)
{
    // The submenu is owned by the menu and goes with it.
    QMenu* sub = menu->addMenu(themeIcon(icon, glyph), text);
    return sub;
}

void setClipboardText(const QString& text)
{
    // Writes the clipboard proper, not the X11 selection.
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

// Opens a terminal with its shell in `folder` (the working folder; no
// argument carries it). False when no terminal emulator is installed.
bool launchTerminalAt(const QString& folder)
{
    // The first element of the list is started with no arguments. The folder is given only as the
    // working directory.
    const QStringList terminal = DesktopApps::preferredTerminal();
    if (terminal.isEmpty())
        return false;
    QProcess::startDetached(terminal.constFirst(), QStringList(), folder);
    return true;
}

// The paths "Abrir con" is built for: the whole menu list when it holds
// more than one path, contains the clicked one, and all are regular files
// of the clicked file's MIME type; otherwise the clicked path alone.
QStringList openWithList(const QString& clicked, const QStringList& paths)
{
    // For example, if /a.txt was clicked with [/a.txt, /b.txt] both text/plain, both paths are
    // returned. If /b.png were in the list, only /a.txt would be.
    if (paths.size() <= 1 || !paths.contains(clicked))
        return {clicked};
    const QMimeDatabase db;
    const QString type = db.mimeTypeForFile(clicked).name();
    for (const QString& p : paths) {
        if (!QFileInfo(p).isFile() || db.mimeTypeForFile(p).name() != type)
            return {clicked};
    }
    return paths;
}

bool allExtractable(const QStringList& paths)
{
    // An empty list gives false. Otherwise every path must be a regular file that
    // Archive::canExtract accepts.
    if (paths.isEmpty())
        return false;
    for (const QString& p : paths) {
        if (!QFileInfo(p).isFile() || !Archive::canExtract(p))
            return false;
    }
    return true;
}

bool anyMountPoint(const QStringList& paths)
{
    // A single mount point among the items is enough to drop cut, trash, delete and rename from
    // the menu.
    for (const QString& p : paths)
        if (FileOps::isMountPoint(p))
            return true;
    return false;
}

} // namespace

void FilePanel::showContextMenu(const QPoint& pos)
{
    // Mode 0 uses the details view; every other mode uses the list view. The date view builds its
    // menu in the event filter instead.
    QAbstractItemView* view = viewMode == 0 ? static_cast<QAbstractItemView*>(detailsView)
                                            : static_cast<QAbstractItemView*>(listView);
    QModelIndex index = view->indexAt(pos);
    // Remote rows keep the path in Qt::UserRole of column 0, so a click on another column is moved
    // to column 0.
    if (remoteMode && index.isValid() && index.column() != 0)
        index = index.siblingAtColumn(0);
    QString path;
    // Entries that withoutShownFolder removes give no path, so the background menu opens instead.
    // A right-clicked entry that is not selected becomes the only selected row.
    if (index.isValid() && !withoutShownFolder({fileModel->filePath(index)}).isEmpty()) {
        path = remoteMode ? index.data(Qt::UserRole).toString() : fileModel->filePath(index);
        if (!view->selectionModel()->isSelected(index))
            view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    const QStringList selected = selectedFiles();
    QStringList list;
    // The selection is used only if it contains the clicked path. A background click therefore
    // gives an empty list, even while entries are selected.
    if (!selected.isEmpty() && selected.contains(path))
        list = selected;
    else if (!path.isEmpty())
        list = QStringList{path};
    showContextMenuCore(view->viewport()->mapToGlobal(pos), path, list, {});
}

void FilePanel::showFolderMenu(const QPoint& globalPos, const QString& folderPath,
                               const QList<QAction*>& extraActions, bool fromPlaces)
{
    // These flags hold only during the modal menu, for the builders to read, and are reset once
    // exec returns. folderMenuActive forces the local menu even on a remote panel.
    hideAddToPlaces = fromPlaces;
    folderMenuActive = true;
    showContextMenuCore(globalPos, folderPath, QStringList{folderPath}, extraActions);
    folderMenuActive = false;
    hideAddToPlaces = false;
}

void FilePanel::showContextMenuCore(const QPoint& globalPos, const QString& path, const QStringList& paths,
                                    const QList<QAction*>& extraActions)
{
    // If the menu is destroyed while exec runs, the QPointer turns null and the delete below does
    // nothing.
    QPointer<QMenu> menu = new QMenu(this);
    if (remoteMode && !folderMenuActive)
        buildRemoteMenu(menu, path);
    else
        buildLocalMenu(menu, path, paths, extraActions);
    menu->exec(globalPos);
    // The menu owns only the entries it made; the caller's actions and the
    // undo and redo actions stay with their owners.
    delete menu;
}

void FilePanel::buildLocalMenu(QMenu* menu, const QString& path, const QStringList& paths,
                               const QList<QAction*>& extraActions)
{
    // The caller's actions head the menu, above the panel's own entries.
    if (!extraActions.isEmpty()) {
        menu->addActions(extraActions);
        menu->addSeparator();
    }
    const bool itemMenu = !path.isEmpty();
    const bool isFolder = itemMenu && QFileInfo(path).isDir();
    const QString workFolder = isFolder ? path : currentPath();
    // With no clicked path, only the common tail is built, with the shown folder as the working
    // folder.
    if (!itemMenu) {
        buildCommonTail(menu, false, false, path, workFolder);
        return;
    }

    // Open acts on paths only when they contain the clicked one. Cut, copy and delete fall back to
    // the clicked path when paths is empty. Rename, extract, compress and mail take paths as
    // given.
    const QStringList openList = paths.contains(path) ? paths : QStringList{path};
    const QStringList itemList = paths.isEmpty() ? QStringList{path} : paths;
    const bool mountPoint = anyMountPoint(itemList);

    QAction* open = addEntry(menu, tr("Abrir"), isFolder ? QStringLiteral("folder-open") : QStringLiteral("document-open"),
                             QString());
    connect(open, &QAction::triggered, this, [this, openList] { openItems(openList); });
    if (isFolder) {
        QAction* tab = addEntry(menu, tr("Abrir en nueva pestaña"), QStringLiteral("tab-new"), QStringLiteral("⊞"));
        connect(tab, &QAction::triggered, this, [this, path] {
            onNewTab();
            navigateTo(path);
        });
        // The entry is hidden when the menu comes from the places list.
        if (!hideAddToPlaces) {
            menu->addSeparator();
            QAction* place = addEntry(menu, tr("Agregar a Accesos"), QStringLiteral("bookmark-new"), QString());
            connect(place, &QAction::triggered, this, [this, path] { Q_EMIT addToPlacesRequested(path); });
        }
    } else {
        QMenu* openWith = addSubmenu(menu, tr("Abrir con"), QStringLiteral("system-run"), QString());
        buildOpenWithMenu(openWith, openWithList(path, paths));
    }
    menu->addSeparator();
    if (!mountPoint) {
        QAction* cut = addEntry(menu, tr("Cortar"), QStringLiteral("edit-cut"), QString());
        connect(cut, &QAction::triggered, this, [this, itemList] { putOnClipboard(itemList, true); });
    }
    QAction* copy = addEntry(menu, tr("Copiar"), QStringLiteral("edit-copy"), QString());
    connect(copy, &QAction::triggered, this, [this, itemList] { putOnClipboard(itemList, false); });
    QAction* copyPath = addEntry(menu, tr("Copiar ruta"), QStringLiteral("edit-copy"), QString());
    connect(copyPath, &QAction::triggered, this, [path] { setClipboardText(path); });
    QAction* copyName = addEntry(menu, tr("Copiar nombre"), QStringLiteral("edit-copy"), QString());
    connect(copyName, &QAction::triggered, this, [path] { setClipboardText(QFileInfo(path).fileName()); });
    menu->addSeparator();
    if (!mountPoint) {
        // In root mode there is no trash entry, only permanent deletion.
        if (!rootMode) {
            QAction* trash = addEntry(menu, tr("Enviar a la papelera"), QStringLiteral("user-trash"), QStringLiteral("🗑"));
            trash->setShortcut(QKeySequence::Delete);
            connect(trash, &QAction::triggered, this, [this, itemList] { trashItems(itemList); });
        }
        QAction* erase = addEntry(menu, tr("Eliminar definitivamente"), QStringLiteral("edit-delete"), QString());
        erase->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
        connect(erase, &QAction::triggered, this, [this, itemList] { deleteItemsPermanently(itemList); });
        // Zero or one path gives the plain label. Otherwise %Ln takes the count, e.g. 3 gives the
        // three-element plural form.
        const QString renameText = paths.size() < 2 ? tr("Renombrar")
                                                    : tr("Renombrar %Ln elementos…", nullptr, int(paths.size()));
        QAction* rename = addEntry(menu, renameText, QStringLiteral("document-edit"), QString());
        connect(rename, &QAction::triggered, this, [this, paths] { renameTargets(paths); });
    }
    menu->addSeparator();
    if (!isFolder) {
        // Conversion is offered for the clicked file alone, in the formats FileConverter reports
        // for it.
        const QStringList formats = FileConverter::supportedOutputFormats(path);
        if (!formats.isEmpty()) {
            QMenu* convert = addSubmenu(menu, tr("Convertir formato…"), QStringLiteral("transform-scale"), QString());
            for (const QString& format : formats) {
                QAction* a = convert->addAction(format.toUpper());
                connect(a, &QAction::triggered, this, [this, path, format] { convertItem(path, format); });
            }
        }
        if (allExtractable(paths)) {
            // Both extract entries use the clicked file's folder. The false/true argument picks
            // between extracting in place and one folder per archive; a single archive's label
            // shows that folder name.
            const QString folder = QFileInfo(path).absolutePath();
            QAction* here = addEntry(menu, tr("Extraer aquí"), QStringLiteral("archive-extract"), QStringLiteral("📦"));
            connect(here, &QAction::triggered, this, [this, paths, folder] { extractItems(paths, folder, false); });
            const QString eachText = paths.size() == 1 ? tr("Extraer en «%1»").arg(Archive::folderNameFor(paths.constFirst()))
                                                       : tr("Extraer cada uno en su carpeta");
            QAction* each = addEntry(menu, eachText, QStringLiteral("archive-extract"), QStringLiteral("📦"));
            connect(each, &QAction::triggered, this, [this, paths, folder] { extractItems(paths, folder, true); });
        }
    }
    QMenu* compress = addSubmenu(menu, tr("Comprimir"), QStringLiteral("package-x-generic"), QStringLiteral("🗜"));
    // A clicked folder is compressed into its parent; anything else goes into the shown folder.
    const QString compressFolder = isFolder ? QFileInfo(path).dir().absolutePath() : currentPath();
    const QStringList compressFormats = Compress::formats();
    for (const QString& format : compressFormats) {
        QAction* a = compress->addAction(format.toUpper());
        connect(a, &QAction::triggered, this,
                [this, paths, format, compressFolder] { compressItems(paths, format, compressFolder); });
    }
    menu->addSeparator();
    QMenu* send = addSubmenu(menu, tr("Enviar"), QStringLiteral("document-send"), QStringLiteral("📤"));
    if (!paths.isEmpty()) {
        QAction* mail = addEntry(send, tr("Por correo electrónico…"), QStringLiteral("mail-message-new"), QStringLiteral("📧"));
        connect(mail, &QAction::triggered, this, [this, paths] { sendByMail(paths); });
    }
    // An empty submenu gets a disabled placeholder, so Send never opens blank.
    if (send->actions().isEmpty())
        send->addAction(tr("No hay métodos disponibles"))->setEnabled(false);
    menu->addSeparator();
    QAction* props = addEntry(menu, tr("Propiedades"), QStringLiteral("document-properties"), QStringLiteral("ⓘ"));
    connect(props, &QAction::triggered, this, [this, path] { showPropertiesDialog(path); });
    menu->addSeparator();
    // The tail is built with the item flag set, which adds Preview for files and leaves out the
    // folder properties.
    buildCommonTail(menu, true, isFolder, path, workFolder);
}

void FilePanel::buildCommonTail(QMenu* menu, bool itemMenu, bool isFolder, const QString& path,
                                const QString& workFolder)
{
    QAction* terminal = addEntry(menu, tr("Abrir terminal aquí"), QStringLiteral("utilities-terminal"), QStringLiteral("⌘"));
    // workFolder is the clicked folder or, failing that, the shown folder. The warning shows only
    // when no terminal is found.
    connect(terminal, &QAction::triggered, this, [this, workFolder] {
        if (!launchTerminalAt(workFolder))
            QMessageBox::warning(this, tr("Abrir terminal aquí"), tr("No se encontró ningún emulador de terminal."));
    });
    QAction* adminTerminal = addEntry(menu, tr("Abrir terminal como administrador"), QStringLiteral("system-users"),
                                      QStringLiteral("🔒"));
    connect(adminTerminal, &QAction::triggered, this, [this, workFolder] { openElevatedTerminal(workFolder); });
    menu->addSeparator();

    // The new folder and files go into the shown folder, whatever was clicked.
    const QString here = currentPath();
    QMenu* create = addSubmenu(menu, tr("Crear nuevo"), QStringLiteral("document-new"), QStringLiteral("+"));
    QAction* folder = addEntry(create, tr("Carpeta…"), QStringLiteral("folder-new"), QString());
    connect(folder, &QAction::triggered, this, [this, here] { createFolderIn(here); });
    QAction* text = addEntry(create, tr("Archivo de texto…"), QStringLiteral("text-plain"), QStringLiteral("📄"));
    connect(text, &QAction::triggered, this, [this, here] { createTextFileIn(here); });
    QAction* empty = addEntry(create, tr("Archivo vacío…"), QStringLiteral("document-new"), QStringLiteral("□"));
    connect(empty, &QAction::triggered, this, [this, here] { createEmptyFileIn(here); });
    // Root mode offers only folder, text file and empty file: no document kinds, templates or app
    // chooser.
    if (!rootMode) {
        const QList<NewDocuments::Kind> kinds = NewDocuments::availableKinds();
        if (!kinds.isEmpty()) {
            create->addSeparator();
            for (const NewDocuments::Kind& kind : kinds) {
                QAction* a = addEntry(create, QCoreApplication::translate("NewDocuments", kind.label),
                                      kind.iconName, QString());
                connect(a, &QAction::triggered, this, [this, kind] { createNewDocument(kind); });
            }
        }
        const QStringList templates = NewDocuments::templates();
        if (!templates.isEmpty()) {
            QMenu* fromTemplate = addSubmenu(create, tr("Desde una plantilla"), QStringLiteral("folder-templates"), QString());
            const QMimeDatabase db;
            for (const QString& t : templates) {
                // Each template gets the theme icon of its own MIME type and is labelled with its
                // file name.
                QAction* a = fromTemplate->addAction(QIcon::fromTheme(db.mimeTypeForFile(t).iconName()),
                                                     QFileInfo(t).fileName());
                connect(a, &QAction::triggered, this, [this, t] { createFromTemplate(t); });
            }
        }
        // The app chooser is offered only when a shown folder path exists.
        if (!here.isEmpty()) {
            create->addSeparator();
            QAction* withApp = addEntry(create, tr("Con otra aplicación…"), QStringLiteral("system-run"), QString());
            connect(withApp, &QAction::triggered, this, [this, here] {
                openAppChooser(int(AppChooserDialog::Mode::NewDocument), QStringList(), here);
            });
        }
    }
    menu->addSeparator();

    // Classifies the clipboard for the two paste entries; goes with the menu.
    auto* clipboard = new ClipboardManager(menu);
    // The manager is parented to the menu, so it lives until the menu is deleted after exec. That
    // keeps it valid for the save entry, which fires inside exec.
    const ClipboardInfo info = clipboard->inspect();
    const QMimeData* mime = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // Paste needs both a recognised clipboard type and URLs in the system clipboard.
    if (info.type != ClipboardContentType::None && mime && mime->hasUrls()) {
        QAction* paste = addEntry(menu, tr("Pegar archivos"), QStringLiteral("edit-paste"), QString());
        connect(paste, &QAction::triggered, this, [this, workFolder] { Q_EMIT pasteRequested(workFolder); });
    }
    // Saving is offered for non-file content that has at least one known extension.
    if (info.type != ClipboardContentType::None && info.type != ClipboardContentType::FileList
        && !info.extensions.isEmpty()) {
        QAction* save = addEntry(menu, tr("Guardar portapapeles como…"), QStringLiteral("edit-paste"), QString());
        connect(save, &QAction::triggered, this,
                [this, clipboard, info, workFolder] { saveClipboardAsFile(clipboard, info, workFolder); });
    }
    if (itemMenu && !isFolder) {
        menu->addSeparator();
        QAction* preview = addEntry(menu, tr("Vista previa"), QStringLiteral("document-preview"), QStringLiteral("👁"));
        connect(preview, &QAction::triggered, this, [this, path] { Q_EMIT previewRequested(path); });
    }
    // Folder properties and space analysis appear only on the background menu, and only when the
    // shown folder path is known.
    if (!itemMenu && !here.isEmpty()) {
        menu->addSeparator();
        QAction* props = addEntry(menu, tr("Propiedades de esta carpeta"), QStringLiteral("document-properties"),
                                  QStringLiteral("ⓘ"));
        connect(props, &QAction::triggered, this, [this, here] { showPropertiesDialog(here); });
        QAction* usage = addEntry(menu, tr("Analizar espacio…"), QStringLiteral("office-chart-pie"), QString());
        connect(usage, &QAction::triggered, this, [this, here] { openDiskUsage(here); });
    }
    menu->addSeparator();
    QAction* hidden = addEntry(menu, tr("Ver archivos ocultos en este panel"), QStringLiteral("view-hidden"),
                               QStringLiteral("👁"));
    hidden->setCheckable(true);
    // The check mark reflects this panel's current state. triggered passes the new state straight
    // to setShowHidden.
    hidden->setChecked(showHidden);
    connect(hidden, &QAction::triggered, this, [this](bool on) { setShowHidden(on); });
    // The shared undo and redo actions are added only when they exist.
    if (undoAction || redoAction) {
        menu->addSeparator();
        if (undoAction)
            menu->addAction(undoAction);
        if (redoAction)
            menu->addAction(redoAction);
    }
}

void FilePanel::buildRemoteMenu(QMenu* menu, const QString& path)
{
    if (!path.isEmpty()) {
        bool isFolder = false;
        bool isLink = false;
        // The row whose Qt::UserRole equals the path supplies the folder flag (UserRole + 1) and
        // the link flag (UserRole + 3). With no model or no matching row, both stay false and the
        // path is treated as a file.
        if (remoteModel) {
            const int rows = remoteModel->rowCount();
            for (int r = 0; r < rows; ++r) {
                const QModelIndex index = remoteModel->index(r, 0);
                if (index.data(Qt::UserRole).toString() == path) {
                    isFolder = index.data(Qt::UserRole + 1).toBool();
                    isLink = index.data(Qt::UserRole + 3).toBool();
                    break;
                }
            }
        }
        QAction* open = addEntry(menu, tr("Abrir"),
                                 isFolder ? QStringLiteral("folder-open") : QStringLiteral("document-open"), QString());
        // Folders are listed in place, with the status label set before the request. Files are
        // opened through openRemoteFile.
        connect(open, &QAction::triggered, this, [this, path, isFolder] {
            if (!isFolder) {
                openRemoteFile(path);
            } else if (remoteBackend) {
                statusLabel->setText(tr("Listando %1…").arg(path));
                remoteBackend->listDir(path);
            }
        });
        menu->addSeparator();
        // Only files can be downloaded.
        if (!isFolder) {
            QAction* download = addEntry(menu, tr("Descargar…"), QStringLiteral("document-save"), QStringLiteral("⬇"));
            connect(download, &QAction::triggered, this, [this, path] { downloadRemoteFileTo(path); });
        }
        menu->addSeparator();
        QAction* rename = addEntry(menu, tr("Renombrar"), QStringLiteral("document-edit"), QString());
        connect(rename, &QAction::triggered, this, [this, path] { renameRemote(path); });
        QAction* remove = addEntry(menu, tr("Eliminar"), QStringLiteral("edit-delete"), QString());
        // The flags read above go with the delete, so folders and links can be removed their own
        // way.
        connect(remove, &QAction::triggered, this,
                [this, path, isFolder, isLink] { deleteRemote(path, isFolder, isLink); });
        menu->addSeparator();
        QAction* copyPath = addEntry(menu, tr("Copiar ruta remota"), QStringLiteral("edit-copy"), QString());
        connect(copyPath, &QAction::triggered, this, [path] { setClipboardText(path); });
    }
    // The upload and refresh entries appear on every remote menu, with or without a clicked path.
    QAction* files = addEntry(menu, tr("Subir archivos aquí…"), QStringLiteral("document-send"), QStringLiteral("⬆"));
    connect(files, &QAction::triggered, this, &FilePanel::uploadFilesHere);
    QAction* folder = addEntry(menu, tr("Subir una carpeta…"), QStringLiteral("folder-new"), QStringLiteral("⬆"));
    connect(folder, &QAction::triggered, this, &FilePanel::uploadFolderHere);
    QAction* refresh = addEntry(menu, tr("Actualizar"), QStringLiteral("view-refresh"), QStringLiteral("↺"));
    // Refresh relists the shown remote folder, and does nothing when no backend is set.
    connect(refresh, &QAction::triggered, this, [this] {
        if (remoteBackend)
            remoteBackend->listDir(remoteFolder);
    });
}
