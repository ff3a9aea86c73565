// SshPanel: layout, the file table and its sort order, the lazily listed
// folder tree, navigation and the enabling of the actions.
#include "sshui/sshpanel.h"

#include "base/sizeformat.h"
#include "fs/remotechain.h"
#include "remote/connectionlog.h"
#include "remote/connectionlogwindow.h"
#include "ssh/sftpbackend.h"
#include "ssh/sshsession.h"
#include "sshui/sshpanel_p.h"
#include "sshui/sshfilecommands.h"
#include "sshui/sshtransferqueue.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QQueue>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

using namespace SshPanelRoles;
using SshPanelPaths::joinPath;
using SshPanelPaths::parentOf;

namespace {

// What a path must begin with to lie below the item's folder.
QString prefixOf(const QString& path)
{
    // Example: "/" stays "/" and "/home" becomes "/home/", so "/homework" is not taken as lying
    // below "/home".
    return path == QLatin1String("/") ? path : path + QLatin1Char('/');
}

// A placeholder child, marked by the Placeholder role and carrying no Path, gives an unlisted
// folder its expand arrow; path searches skip it because its path is empty.
QStandardItem* newPlaceholder()
{
    auto* item = new QStandardItem(QString(QChar(0x2026)));
    item->setData(true, Placeholder);
    item->setEditable(false);
    return item;
}

// Every new folder item starts unlisted with one placeholder; its first expansion lists it.
QStandardItem* newFolderItem(const QString& text, const QIcon& icon, const QString& path)
{
    auto* item = new QStandardItem(icon, text);
    item->setData(path, Path);
    item->setEditable(false);
    item->appendRow(newPlaceholder());
    return item;
}

// Tries the named theme icon, then the fallback; the result is a null icon when the theme has
// neither.
QIcon themeIcon(const char* name, const char* fallback = nullptr)
{
    QIcon icon = QIcon::fromTheme(QLatin1String(name));
    if (icon.isNull() && fallback)
        icon = QIcon::fromTheme(QLatin1String(fallback));
    return icon;
}

} // namespace

RemoteFileModel::RemoteFileModel(const QString& id, QObject* parent)
    : QStandardItemModel(parent)
    , panelId(id)
{
}

RemoteFileModel::~RemoteFileModel() = default;

QStringList RemoteFileModel::mimeTypes() const
{
    // Drags offer both the panel's own SSH-paths format and RemoteChain's.
    return {SshPanel::kMimeType, QLatin1String(RemoteChain::kMimeType)};
}

QMimeData* RemoteFileModel::mimeData(const QModelIndexList& indexes) const
{
    QList<VfsEntry> entries;
    // Only column-0 indexes contribute, so a row selected across all four columns yields one
    // entry; the roles are read from the source indexes Qt passes to the model.
    for (const QModelIndex& index : indexes) {
        if (index.column() != 0)
            continue;
        VfsEntry e;
        e.path = index.data(Path).toString();
        e.isDir = index.data(IsDir).toBool();
        e.size = index.data(Size).toLongLong();
        entries.append(e);
    }
    return SshFileCommands::dragData(panelId, entries);
}

Qt::DropActions RemoteFileModel::supportedDragActions() const
{
    // Rows dragged out of the table are offered as copies only.
    return Qt::CopyAction;
}

EntrySortProxy::EntrySortProxy(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // SortKey holds what showEntries sets per column: lowercased name, size (-1 for folders),
    // modification time and permission text.
    setSortRole(SortKey);
}

EntrySortProxy::~EntrySortProxy() = default;

bool EntrySortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const bool leftDir = left.siblingAtColumn(0).data(IsDir).toBool();
    const bool rightDir = right.siblingAtColumn(0).data(IsDir).toBool();
    // Folders stay above files in both orders: the view reverses the comparison for descending, so
    // returning rightDir there still puts the folder first. Example, ascending, left folder and
    // right file: true, folder first.
    if (leftDir != rightDir)
        return sortOrder() == Qt::AscendingOrder ? leftDir : rightDir;
    const QVariant a = left.data(SortKey);
    const QVariant b = right.data(SortKey);
    // String keys compare by locale; other keys go through QVariant::compare, so sizes and dates
    // sort by value rather than as text.
    if (a.typeId() == QMetaType::QString)
        return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
    return QVariant::compare(a, b) == QPartialOrdering::Less;
}

void SshPanel::buildUi()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    // Actions are created with empty text; retranslate at the end of this method fills them in,
    // and again on every language change.
    auto* toolBar = new QToolBar(this);
    toolBar->setIconSize(QSize(16, 16));
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    reconnectAction = toolBar->addAction(themeIcon("view-refresh"), QString(), this, &SshPanel::connectToServer);
    disconnectAction =
        toolBar->addAction(themeIcon("network-disconnect"), QString(), this, &SshPanel::disconnectFromServer);
    toolBar->addSeparator();
    eventsAction = toolBar->addAction(themeIcon("text-x-log", "document-preview"), QString(), this,
                                      [this] { showConnectionLog(false); });
    toolBar->addSeparator();
    upAction = toolBar->addAction(themeIcon("go-up"), QString(), this, &SshPanel::goUp);
    refreshAction = toolBar->addAction(themeIcon("view-refresh"), QString(), this, &SshPanel::refresh);
    newFolderAction = toolBar->addAction(themeIcon("folder-new"), QString(), this, &SshPanel::createFolder);
    uploadAction = toolBar->addAction(themeIcon("go-up-skip"), QString(), this, [this] { askUpload(false); });
    downloadAction = toolBar->addAction(themeIcon("download"), QString(), this, &SshPanel::askDownload);
    toolBar->addSeparator();
    // Checkable, so toggling shows or hides the pane through setTerminalVisible, and onOpened can
    // open the terminal simply by checking it.
    terminalAction = toolBar->addAction(themeIcon("utilities-terminal"), QString());
    terminalAction->setCheckable(true);
    connect(terminalAction, &QAction::toggled, this, &SshPanel::setTerminalVisible);
    tunnelButton = new QToolButton(toolBar);
    tunnelButton->setIcon(themeIcon("network-connect"));
    tunnelButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tunnelButton->setPopupMode(QToolButton::InstantPopup);
    tunnelMenu = new QMenu(this);
    tunnelButton->setMenu(tunnelMenu);
    // The tool bar's action for the button is kept so updateActions can hide the button when the
    // profile has no tunnels.
    tunnelButtonAction = toolBar->addWidget(tunnelButton);
    statusLabel = new QLabel(toolBar);
    statusLabel->setContentsMargins(8, 0, 4, 0);
    statusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    toolBar->addWidget(statusLabel);
    layout->addWidget(toolBar);

    pathEdit = new QLineEdit(this);
    // Surrounding spaces are trimmed and an empty entry is ignored.
    connect(pathEdit, &QLineEdit::returnPressed, this, [this] {
        const QString text = pathEdit->text().trimmed();
        if (!text.isEmpty())
            navigateTo(text);
    });
    layout->addWidget(pathEdit);

    splitter = new QSplitter(Qt::Vertical, this);
    auto* inner = new QSplitter(Qt::Horizontal, splitter);
    treeModel = new QStandardItemModel(this);
    treeView = new QTreeView(inner);
    treeView->setObjectName(QStringLiteral("sshTree"));
    treeView->setModel(treeModel);
    treeView->setHeaderHidden(true);
    treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(treeView, &QTreeView::expanded, this, &SshPanel::onTreeExpanded);
    // Clicking a folder lists it unless it is already shown; a placeholder has no path and is
    // ignored.
    connect(treeView, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        const QString path = index.data(Path).toString();
        if (!path.isEmpty() && path != currentPath)
            navigateTo(path);
    });

    // The file view sees the model through this proxy, so its indexes must be mapped back (as
    // entryAt does) before reading the source model's roles.
    sortProxy = new EntrySortProxy(this);
    sortProxy->setSourceModel(fileModel);
    fileView = new QTreeView(inner);
    fileView->setObjectName(QStringLiteral("sshFiles"));
    fileView->setModel(sortProxy);
    fileView->setRootIsDecorated(false);
    fileView->setSortingEnabled(true);
    fileView->sortByColumn(0, Qt::AscendingOrder);
    fileView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fileView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fileView->setDragEnabled(true);
    fileView->setDragDropMode(QAbstractItemView::DragDrop);
    fileView->setDefaultDropAction(Qt::CopyAction);
    fileView->setContextMenuPolicy(Qt::CustomContextMenu);
    // Drops land on the viewport; the event filter installed below routes them to handleDragDrop.
    fileView->viewport()->setAcceptDrops(true);
    fileModel->setHorizontalHeaderLabels({tr("Nombre"), tr("Tamaño"), tr("Modificado"), tr("Permisos")});
    fileView->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    fileView->header()->setStretchLastSection(false);
    connect(fileView, &QTreeView::activated, this, &SshPanel::activate);
    connect(fileView, &QWidget::customContextMenuRequested, this, &SshPanel::showContextMenu);
    connect(fileView->selectionModel(), &QItemSelectionModel::selectionChanged, this, &SshPanel::updateActions);
    // Viewport, file view and tree view all feed eventFilter, so focus entering any of them emits
    // focusGained.
    fileView->viewport()->installEventFilter(this);
    fileView->installEventFilter(this);
    treeView->installEventFilter(this);
    inner->setStretchFactor(0, 1);
    inner->setStretchFactor(1, 3);
    layout->addWidget(splitter, 1);

    buildFileCommands();
    // The transfer queue is placed below the splitter once buildFileCommands has run.
    layout->addWidget(transferQueue);

    // Each shortcut is attached to the file view with WidgetWithChildrenShortcut, so it fires only
    // while focus is in the file table: Backspace typed in the path edit, for instance, does not
    // go up.
    const std::pair<QKeySequence, std::function<void()>> keys[] = {
        {QKeySequence::Delete, [this] { deleteSelected(); }},
        {QKeySequence(Qt::Key_F2), [this] { renameSelected(); }},
        {QKeySequence(Qt::Key_F5), [this] { refresh(); }},
        {QKeySequence(Qt::Key_Backspace), [this] { goUp(); }},
        {QKeySequence::Copy, [this] { copySelection(); }},
        {QKeySequence::Paste, [this] { pasteClipboard(); }},
    };
    for (const auto& [key, run] : keys) {
        auto* action = new QAction(this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, run);
        fileView->addAction(action);
    }
    // Run last, once every action and the tunnel button exist.
    retranslate();
}

void SshPanel::navigateTo(const QString& path)
{
    setStatus(tr("Listando %1…").arg(path));
    // The reply lambda captures the requested path. On success that listing becomes the current
    // folder; on failure currentPath is unchanged and the path edit is set back to it, undoing
    // what was typed.
    browseBackend->list(path, [this, path](bool ok, const QString& message, const QList<VfsEntry>& entries) {
        if (ok) {
            if (logPage && logPage->log())
                logPage->log()->add(ConnectionLog::Ok, tr("SFTP: listado de %1 recibido").arg(path));
            showEntries(path, entries);
            return;
        }
        if (logPage && logPage->log())
            logPage->log()->add(ConnectionLog::Error, tr("SFTP: %1").arg(message));
        setStatus(message);
        pathEdit->setText(currentPath);
    });
}

void SshPanel::refresh()
{
    // Before the first listing there is no folder to refresh.
    if (!currentPath.isEmpty())
        navigateTo(currentPath);
}

void SshPanel::goUp()
{
    // Example: "/srv/www" goes to "/srv"; at "/" or before any listing nothing happens.
    if (!currentPath.isEmpty() && currentPath != QLatin1String("/"))
        navigateTo(parentOf(currentPath));
}

void SshPanel::activate(const QModelIndex& index)
{
    // An invalid index gives an empty entry and is ignored; folders are listed in the panel and
    // files go to openFile without preview.
    const VfsEntry entry = entryAt(index);
    if (entry.path.isEmpty())
        return;
    if (entry.isDir)
        navigateTo(entry.path);
    else
        openFile(entry, false);
}

VfsEntry SshPanel::entryAt(const QModelIndex& index) const
{
    VfsEntry entry;
    if (!index.isValid())
        return entry;
    // The roles live on the name item, so the index is moved to column 0 and mapped through the
    // proxy; a click in the size column gives the same entry.
    const QModelIndex source = sortProxy->mapToSource(index.siblingAtColumn(0));
    entry.name = source.data(Qt::DisplayRole).toString();
    entry.path = source.data(Path).toString();
    entry.isDir = source.data(IsDir).toBool();
    entry.isSymLink = source.data(IsSymLink).toBool();
    entry.size = source.data(Size).toLongLong();
    return entry;
}

QList<VfsEntry> SshPanel::selectedEntries() const
{
    QList<VfsEntry> entries;
    // selectedRows(0) yields one index per fully selected row whatever columns are shown.
    for (const QModelIndex& index : fileView->selectionModel()->selectedRows(0))
        entries.append(entryAt(index));
    return entries;
}

QStringList SshPanel::selectedRemotePaths() const
{
    QStringList paths;
    for (const VfsEntry& e : selectedEntries())
        paths.append(e.path);
    return paths;
}

void SshPanel::showEntries(const QString& path, const QList<VfsEntry>& entries)
{
    // The old path is kept so the tree is only walked when the folder changes; refreshing the same
    // folder just refills.
    const QString previous = currentPath;
    currentPath = path;
    pathEdit->setText(path);
    // All rows are replaced; they are added in listing order and the proxy sorts them.
    fileModel->removeRows(0, fileModel->rowCount());
    const QLocale locale;
    for (const VfsEntry& e : entries) {
        auto* name = new QStandardItem(QIcon::fromTheme(e.isDir ? QStringLiteral("folder")
                                                                : QStringLiteral("text-x-generic")),
                                       e.name);
        name->setData(e.path, Path);
        name->setData(e.isDir, IsDir);
        // The lowercased name makes the name column sort without regard to case.
        name->setData(e.name.toLower(), SortKey);
        name->setData(e.isSymLink, IsSymLink);
        name->setData(e.size, Size);
        if (e.isSymLink)
            name->setToolTip(tr("Enlace"));
        auto* size = new QStandardItem(e.isDir ? QString() : SizeFormat::binary(e.size));
        if (!e.isDir)
            size->setToolTip(SizeFormat::decimal(e.size));
        // Folders get -1 so the key is always a number in this column.
        size->setData(e.isDir ? qint64(-1) : e.size, SortKey);
        size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* modified = new QStandardItem(locale.toString(e.modified, QLocale::ShortFormat));
        modified->setData(e.modified, SortKey);
        auto* permissions = new QStandardItem(e.permissions);
        permissions->setData(e.permissions, SortKey);
        fileModel->appendRow({name, size, modified, permissions});
    }
    fileView->resizeColumnToContents(1);
    fileView->resizeColumnToContents(2);
    // %Ln picks the plural form from the entry count.
    setStatus(tr("%1 — %Ln elemento(s)", nullptr, int(entries.size())).arg(path));
    if (path != previous)
        expandTreeTo(path);
    // When the listed folder is in the tree, the same listing fills its children, saving a second
    // request.
    if (QStandardItem* item = treeItemFor(path))
        fillTreeChildren(item, entries);
    updateActions();
}

void SshPanel::fillTreeChildren(QStandardItem* item, const QList<VfsEntry>& entries)
{
    // Only folders go into the tree, ordered by lowercased name; the stable sort keeps listing
    // order among equal names.
    QList<VfsEntry> folders;
    for (const VfsEntry& e : entries) {
        if (e.isDir)
            folders.append(e);
    }
    std::stable_sort(folders.begin(), folders.end(), [](const VfsEntry& a, const VfsEntry& b) {
        return QString::localeAwareCompare(a.name.toLower(), b.name.toLower()) < 0;
    });
    // Listed sub-folders keep their sub-trees.
    QMap<QString, QList<QStandardItem*>> kept;
    // Walks backwards so takeRow does not shift rows still to be visited; the remaining unlisted
    // children and any placeholder are removed on the next line.
    for (int row = item->rowCount() - 1; row >= 0; --row) {
        QStandardItem* child = item->child(row);
        if (child->data(Listed).toBool())
            kept.insert(child->data(Path).toString(), item->takeRow(row));
    }
    item->removeRows(0, item->rowCount());
    for (const VfsEntry& e : std::as_const(folders)) {
        const auto found = kept.find(e.path);
        if (found != kept.end()) {
            item->appendRow(*found);
            kept.erase(found);
        } else {
            item->appendRow(newFolderItem(e.name, QIcon::fromTheme(e.isSymLink ? QStringLiteral("folder-remote")
                                                                               : QStringLiteral("folder")),
                                          e.path));
        }
    }
    // Listed sub-folders missing from the new listing are deleted along with their sub-trees,
    // since takeRow left them without an owner.
    for (const QList<QStandardItem*>& row : std::as_const(kept))
        qDeleteAll(row);
    // Marking the item listed keeps a later expansion from listing it again.
    item->setData(true, Listed);
}

void SshPanel::onTreeExpanded(const QModelIndex& index)
{
    QStandardItem* item = treeModel->itemFromIndex(index);
    // A folder already listed is not requested again; navigating to it refills it through
    // showEntries.
    if (!item || item->data(Listed).toBool())
        return;
    const QString path = item->data(Path).toString();
    browseBackend->list(path, [this, path](bool ok, const QString& message, const QList<VfsEntry>& entries) {
        // The item is looked up again by path because a reset or refill while waiting may have
        // deleted the one expanded.
        QStandardItem* found = treeItemFor(path);
        if (!found)
            return;
        if (!ok) {
            setStatus(message);
            return;
        }
        fillTreeChildren(found, entries);
        // If a navigation is waiting on this folder, the walk goes on from here.
        if (!pendingExpand.isEmpty())
            expandTreeTo(pendingExpand);
    });
}

QStandardItem* SshPanel::treeItemFor(const QString& path) const
{
    // Breadth-first from the roots, descending only into items whose path is a prefix of the
    // target; placeholders are skipped by their empty path.
    QQueue<QStandardItem*> queue;
    for (int row = 0; row < treeModel->rowCount(); ++row)
        queue.enqueue(treeModel->item(row, 0));
    while (!queue.isEmpty()) {
        QStandardItem* item = queue.dequeue();
        const QString itemPath = item->data(Path).toString();
        if (itemPath.isEmpty())
            continue;
        if (itemPath == path)
            return item;
        if (path.startsWith(prefixOf(itemPath))) {
            for (int row = 0; row < item->rowCount(); ++row)
                queue.enqueue(item->child(row, 0));
        }
    }
    return nullptr;
}

void SshPanel::expandTreeTo(const QString& path)
{
    pendingExpand = path;
    QStandardItem* current = nullptr;
    // The root with the longest matching path wins: with roots "/home/u" and "/", "/home/u/docs"
    // is reached from the home root.
    for (int row = 0; row < treeModel->rowCount(); ++row) {
        QStandardItem* root = treeModel->item(row, 0);
        const QString rootPath = root->data(Path).toString();
        if (rootPath.isEmpty() || (rootPath != path && !path.startsWith(prefixOf(rootPath))))
            continue;
        if (!current || rootPath.size() > current->data(Path).toString().size())
            current = root;
    }
    while (current) {
        if (current->data(Path).toString() == path) {
            pendingExpand.clear();
            treeView->setCurrentIndex(current->index());
            treeView->scrollTo(current->index(), QAbstractItemView::EnsureVisible);
            return;
        }
        // Expanding emits expanded, which starts onTreeExpanded; an item already expanded but not
        // listed is listed directly. Until the reply arrives the walk stops here with
        // pendingExpand set, and onTreeExpanded resumes it.
        if (!treeView->isExpanded(current->index()))
            treeView->expand(current->index());
        else if (!current->data(Listed).toBool())
            onTreeExpanded(current->index());
        if (!current->data(Listed).toBool())
            return;
        QStandardItem* next = nullptr;
        for (int row = 0; row < current->rowCount() && !next; ++row) {
            QStandardItem* child = current->child(row, 0);
            const QString childPath = child->data(Path).toString();
            // Adding the slash keeps "/srv/web" from matching a path under "/srv/www2".
            if (!childPath.isEmpty() && (childPath == path || path.startsWith(childPath + QLatin1Char('/'))))
                next = child;
        }
        current = next;
    }
    // No child leads further, for example when the folder has vanished from its parent's listing,
    // so the wait is dropped.
    pendingExpand.clear();
}

void SshPanel::resetTree()
{
    fileModel->removeRows(0, fileModel->rowCount());
    // Roots are kept but collapsed, emptied, given a new placeholder and marked unlisted, so
    // expanding them lists them again.
    for (int row = 0; row < treeModel->rowCount(); ++row) {
        QStandardItem* root = treeModel->item(row, 0);
        treeView->collapse(root->index());
        root->removeRows(0, root->rowCount());
        root->appendRow(newPlaceholder());
        root->setData(false, Listed);
    }
}

// The roots and the start folder, once the remote home folder is known.
void SshPanel::firstOpen()
{
    const QString home = browseBackend->home();
    // A home root is added only when home is known and is not "/", which the root item already
    // covers.
    if (!home.isEmpty() && home != QLatin1String("/"))
        treeModel->appendRow(newFolderItem(tr("Carpeta personal (%1)").arg(home), themeIcon("user-home"), home));
    treeModel->appendRow(newFolderItem(tr("Raíz (/)"), themeIcon("drive-harddisk"), QStringLiteral("/")));
    // Example: with home "/home/u", "~" gives "/home/u" and "~/www" gives "/home/u/www"; with no
    // home known, "~" gives "/" and "~/www" gives "/www".
    QString start = profile.startPath.isEmpty() ? QStringLiteral("~") : profile.startPath;
    const QString base = home.isEmpty() ? QStringLiteral("/") : home;
    if (start == QLatin1String("~"))
        start = base;
    else if (start.startsWith(QLatin1String("~/")))
        start = home + start.mid(1);
    navigateTo(start);
}

void SshPanel::createFolder()
{
    const QString name = QInputDialog::getText(this, tr("Nueva carpeta"), tr("Nombre:")).trimmed();
    if (name.isEmpty())
        return;
    // A name containing "/" is refused, so the new folder is always made directly inside the
    // current one.
    if (name.contains(QLatin1Char('/'))) {
        QMessageBox::warning(this, profile.displayName(), tr("El nombre no puede tener «/»."));
        return;
    }
    // The listing is refreshed whether or not the folder was made.
    browseBackend->mkdir(joinPath(currentPath, name), [this](bool ok, const QString& message) {
        if (!ok)
            QMessageBox::warning(this, profile.displayName(), message);
        refresh();
    });
}

void SshPanel::showContextMenu(const QPoint& pos)
{
    // No menu is shown while the connection is not open.
    if (!isConnected())
        return;
    const QList<VfsEntry> selected = selectedEntries();
    QMenu menu(this);
    if (selected.size() == 1) {
        const VfsEntry entry = selected.first();
        if (entry.isDir) {
            menu.addAction(tr("Abrir carpeta"), this, [this, entry] { navigateTo(entry.path); });
        } else {
            menu.addAction(tr("Abrir"), this, [this, entry] { openFile(entry, false); });
            menu.addAction(tr("Vista previa"), this, [this, entry] { openFile(entry, true); });
        }
    }
    if (!selected.isEmpty()) {
        menu.addAction(tr("Descargar en…"), this, &SshPanel::askDownload);
        menu.addSeparator();
        QAction* rename = menu.addAction(tr("Renombrar"), this, &SshPanel::renameSelected);
        rename->setShortcut(QKeySequence(Qt::Key_F2));
        rename->setEnabled(selected.size() == 1);
        menu.addAction(tr("Eliminar"), this, &SshPanel::deleteSelected)->setShortcut(QKeySequence::Delete);
        menu.addAction(tr("Copiar la ruta"), this, &SshPanel::copyPath);
        menu.addSeparator();
    }
    menu.addAction(tr("Nueva carpeta"), this, &SshPanel::createFolder);
    menu.addAction(tr("Subir archivos…"), this, [this] { askUpload(false); });
    menu.addAction(tr("Subir carpeta…"), this, [this] { askUpload(true); });
    menu.addAction(tr("Actualizar"), this, &SshPanel::refresh)->setShortcut(QKeySequence(Qt::Key_F5));
    menu.addSeparator();
    // The terminal goes to the single selected folder, otherwise to the folder shown, and the
    // entry is disabled when that path is empty or not terminal-safe.
    const QString folder =
        (selected.size() == 1 && selected.first().isDir) ? selected.first().path : currentPath;
    QAction* here = menu.addAction(tr("Abrir la terminal aquí"), this, [this, folder] { openTerminalHere(folder); });
    here->setEnabled(!folder.isEmpty() && isTerminalSafe(folder));
    menu.exec(fileView->viewport()->mapToGlobal(pos));
}

void SshPanel::updateActions()
{
    const int state = sshSession->state();
    const bool open = state == SshSession::Open;
    // Reconnect is enabled only when idle, matching connectToServer; disconnect while connecting
    // or open; download also needs a selection, and selectionChanged re-runs this method.
    reconnectAction->setEnabled(state == SshSession::Idle);
    disconnectAction->setEnabled(state == SshSession::Connecting || open);
    upAction->setEnabled(open);
    refreshAction->setEnabled(open);
    newFolderAction->setEnabled(open);
    uploadAction->setEnabled(open);
    downloadAction->setEnabled(open && !selectedEntries().isEmpty());
    tunnelButtonAction->setVisible(!tunnels.isEmpty());
}
