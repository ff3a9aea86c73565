/*
 * Builds the places half of the tree dock: a sectioned QTreeWidget above the folder tree, in a
 * vertical splitter whose state is kept in QSettings. The user places live in two parallel lists,
 * placeLabels and placePaths, read from and written to a settings array. buildPlaces recreates
 * every row from these lists and then adds the SSH and device sections. Drag reordering and
 * additions are written back to the lists and to settings. A udevadm monitor of block devices
 * restarts a debounce timer that starts device scans, and each rebuild starts a fresh existence
 * check of the places. Clicking a row only emits directorySelected with its path.
 */
#include "app/placessidebar.h"

#include "base/childprocess.h"
#include "base/filetreeview.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QInputDialog>
#include <QProcess>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Array of {label, path} entries; entry i pairs placeLabels[i] with placePaths[i].
const QString kPlacesKey = QStringLiteral("places/custom");
const QString kSplitterKey = QStringLiteral("sidebar/treeSplitter");
// A burst of udev events keeps restarting the single-shot timer, so one scan runs 300 ms after the
// last event.
constexpr int kRescanDelayMs = 300;

QFont boldFont()
{
    QFont f;
    f.setWeight(QFont::Bold);
    return f;
}

} // namespace

PlacesSidebar::PlacesSidebar(QWidget* parent)
    : QWidget(parent)
    , alive(std::make_shared<std::atomic<bool>>(true))
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);

    placesTree = new QTreeWidget(this);
    placesTree->setObjectName(QStringLiteral("accesos"));
    placesTree->setHeaderHidden(true);
    placesTree->setRootIsDecorated(false);
    placesTree->setIndentation(12);
    placesTree->setIconSize(QSize(16, 16));
    placesTree->setContextMenuPolicy(Qt::CustomContextMenu);
    placesTree->setStyleSheet(QStringLiteral(
        "QTreeWidget { border: none; background: transparent; }"
        "QTreeWidget::item { padding: 2px 0; }"
        "QTreeWidget::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
    placesTree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Internal moves let the user reorder rows by dragging. Only Place rows are draggable, and
    // only the Accesos header accepts drops (both set in buildPlaces).
    placesTree->setDragDropMode(QAbstractItemView::InternalMove);
    placesTree->setDefaultDropAction(Qt::MoveAction);

    folderTree = new FileTreeView(this);

    splitter = new QSplitter(Qt::Vertical, this);
    splitter->setHandleWidth(5);
    splitter->setStyleSheet(QStringLiteral(
        "QSplitter::handle:vertical { height: 5px; background: #b0b0b0; border-radius: 2px; margin: 0 4px; }"));
    splitter->addWidget(placesTree);
    splitter->addWidget(folderTree);
    // The places tree keeps its size while the folder tree takes any extra height, and the places
    // pane cannot be collapsed to nothing.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setCollapsible(0, false);

    // The saved splitter state is restored only if one exists; on the first run the default sizes
    // stay.
    const QByteArray state = QSettings().value(kSplitterKey).toByteArray();
    if (!state.isEmpty())
        splitter->restoreState(state);
    connect(splitter, &QSplitter::splitterMoved, this, [this] { saveSplitterSizes(); });
    box->addWidget(splitter);

    // The places must be loaded before buildPlaces, which makes one row per entry of placePaths.
    loadCustomPlaces();
    buildPlaces();

    rescanTimer = new QTimer(this);
    rescanTimer->setSingleShot(true);
    rescanTimer->setInterval(kRescanDelayMs);
    connect(rescanTimer, &QTimer::timeout, this, &PlacesSidebar::startDeviceScan);
    // A zero-delay call runs the first device scan once the event loop is running, not inside the
    // constructor.
    QTimer::singleShot(0, this, &PlacesSidebar::startDeviceScan);

    connect(placesTree, &QTreeWidget::itemClicked, this, &PlacesSidebar::onPlaceClicked);
    connect(placesTree, &QWidget::customContextMenuRequested, this, &PlacesSidebar::onPlaceContextMenu);
    connect(placesTree->model(), &QAbstractItemModel::rowsMoved, this, &PlacesSidebar::onPlacesReordered);
    // The tree widget's own internal move takes the dragged rows out and
    // inserts them again rather than moving them; the order is read once the
    // drop has finished. Rebuilds insert rows too: the list then matches and
    // nothing is stored.
    connect(placesTree->model(), &QAbstractItemModel::rowsInserted, this, &PlacesSidebar::onPlacesReordered,
            Qt::QueuedConnection);
    connect(folderTree, &FileTreeView::directorySelected, this, &PlacesSidebar::directorySelected);

    udevMonitor = new QProcess(this);
    // The output is only a trigger. It is read and thrown away so the buffer doesn't grow, and
    // each chunk restarts the debounce timer.
    connect(udevMonitor, &QProcess::readyReadStandardOutput, this, [this] {
        udevMonitor->readAllStandardOutput();
        rescanTimer->start();
    });
    ChildProcess::dieWithParent(udevMonitor);
    udevMonitor->start(QStringLiteral("udevadm"),
                       {QStringLiteral("monitor"), QStringLiteral("--udev"), QStringLiteral("--subsystem-match=block")},
                       QIODevice::ReadOnly);
}

PlacesSidebar::~PlacesSidebar()
{
    // Saved again here because splitterMoved fires only when the handle is dragged, not when the
    // widget is resized.
    saveSplitterSizes();
    // Cleared before the children are destroyed, so threads that finish later see false and post
    // nothing.
    alive->store(false);
    // A child process still running is killed and waited for when it is
    // deleted with us, and would then report to a half-destroyed sidebar.
    for (QProcess* p : findChildren<QProcess*>(Qt::FindDirectChildrenOnly))
        p->disconnect();
}

void PlacesSidebar::saveSplitterSizes()
{
    if (splitter)
        QSettings().setValue(kSplitterKey, splitter->saveState());
}

void PlacesSidebar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Rebuilds the rows so the fixed titles (Accesos, Recientes, Papelera, the SSH header) are
    // retranslated; user place labels come from the stored list and stay as saved. The null check
    // skips events that arrive before placesTree exists.
    if (event->type() == QEvent::LanguageChange && placesTree)
        buildPlaces();
}

void PlacesSidebar::setActivePath(const QString& path)
{
    // Only remembers the path for the add entries; unlike syncToPath, it does not move the folder
    // tree.
    activePath = path;
}

void PlacesSidebar::syncToPath(const QString& path)
{
    activePath = path;
    folderTree->syncToPath(path);
}

QIcon PlacesSidebar::iconForPlace(const QString& path)
{
    static const struct {
        QStandardPaths::StandardLocation location;
        const char* icon;
    } kIcons[] = {
        {QStandardPaths::HomeLocation, "user-home"},
        {QStandardPaths::DesktopLocation, "user-desktop"},
        {QStandardPaths::DocumentsLocation, "folder-documents"},
        {QStandardPaths::DownloadLocation, "folder-downloads"},
        {QStandardPaths::MusicLocation, "folder-music"},
        {QStandardPaths::MoviesLocation, "folder-videos"},
        {QStandardPaths::PicturesLocation, "folder-pictures"},
    };
    for (const auto& entry : kIcons) {
        // Exact string comparison: a trailing slash or another spelling of the same folder falls
        // through to the generic folder icon.
        if (QStandardPaths::writableLocation(entry.location) == path)
            return QIcon::fromTheme(QLatin1String(entry.icon));
    }
    return QIcon::fromTheme(QStringLiteral("folder"), QIcon::fromTheme(QStringLiteral("inode-directory")));
}

void PlacesSidebar::buildPlaces()
{
    // Blocks the tree widget's own signals during the rebuild. Its model still reports inserted
    // rows, and the queued onPlacesReordered then finds them equal to placePaths.
    placesTree->blockSignals(true);
    placesTree->clear();
    // Nulled because clear() deleted these items. renderSshServers deletes sshHeader, so a stale
    // pointer would be deleted twice.
    accessHeader = nullptr;
    devicesHeader = nullptr;
    sshHeader = nullptr;

    accessHeader = new QTreeWidgetItem(placesTree, {tr("Accesos")});
    accessHeader->setFlags(Qt::ItemIsEnabled);
    accessHeader->setFont(0, boldFont());
    accessHeader->setData(0, kKindRole, int(Header));

    auto* recent = new QTreeWidgetItem(accessHeader, {tr("Recientes")});
    recent->setData(0, kPathRole, QStringLiteral("recientes://"));
    recent->setData(0, kKindRole, int(Recent));
    recent->setIcon(0, QIcon::fromTheme(QStringLiteral("document-open-recent"),
                                        QIcon::fromTheme(QStringLiteral("folder-recent"))));
    recent->setToolTip(0, tr("Archivos y carpetas usados recientemente"));
    recent->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);

    auto* trash = new QTreeWidgetItem(accessHeader, {tr("Papelera")});
    trash->setData(0, kPathRole, QStringLiteral("trash:/"));
    trash->setData(0, kKindRole, int(Trash));
    trash->setIcon(0, QIcon::fromTheme(QStringLiteral("user-trash")));
    trash->setToolTip(0, tr("Lo que se envió a la papelera: restaurarlo o eliminarlo definitivamente"));
    trash->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);

    // One row per stored place, in stored order. Missing places keep their row but hidden, so the
    // row order still matches the stored list when onPlacesReordered reads it back.
    for (int i = 0; i < placePaths.size(); ++i) {
        const QString& path = placePaths.at(i);
        auto* item = new QTreeWidgetItem(accessHeader, {placeLabels.at(i)});
        item->setData(0, kPathRole, path);
        item->setData(0, kKindRole, int(Place));
        item->setToolTip(0, path);
        item->setIcon(0, iconForPlace(path));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
        item->setHidden(missingPlaces.contains(path));
    }

    // Only Accesos accepts drops and the invisible root does not, so a dragged place can only land
    // among the Accesos rows, never at top level.
    accessHeader->setFlags(accessHeader->flags() | Qt::ItemIsDropEnabled);
    placesTree->invisibleRootItem()->setFlags(Qt::ItemIsEnabled);

    // The SSH section is inserted relative to accessHeader, so Accesos must exist first.
    renderSshServers();
    renderDevices();

    placesTree->blockSignals(false);
    placesTree->expandAll();
    adjustPlacesHeight();
    // Every rebuild rechecks existence, since the list may have changed.
    startPlacesCheck();
}

void PlacesSidebar::loadCustomPlaces()
{
    placeLabels.clear();
    placePaths.clear();
    {
        QSettings s;
        const int count = s.beginReadArray(kPlacesKey);
        for (int i = 0; i < count; ++i) {
            s.setArrayIndex(i);
            placeLabels.append(s.value(QStringLiteral("label")).toString());
            placePaths.append(s.value(QStringLiteral("path")).toString());
        }
        s.endArray();
    }
    // Defaults are filled only when nothing is stored, so a list saved empty comes back as the
    // defaults on the next load.
    if (!placePaths.isEmpty())
        return;

    const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    // Home is labelled with its folder name, the others with translated names. Only locations that
    // exist are added, and they are saved at once so later runs read them from settings.
    const std::pair<QString, QStandardPaths::StandardLocation> defaults[] = {
        {QFileInfo(home).fileName(), QStandardPaths::HomeLocation},
        {tr("Escritorio"), QStandardPaths::DesktopLocation},
        {tr("Documentos"), QStandardPaths::DocumentsLocation},
        {tr("Descargas"), QStandardPaths::DownloadLocation},
        {tr("Música"), QStandardPaths::MusicLocation},
        {tr("Videos"), QStandardPaths::MoviesLocation},
        {tr("Imágenes"), QStandardPaths::PicturesLocation},
    };
    for (const auto& [label, location] : defaults) {
        const QString path = QStandardPaths::writableLocation(location);
        if (!path.isEmpty() && QFileInfo::exists(path)) {
            placeLabels.append(label);
            placePaths.append(path);
        }
    }
    saveCustomPlaces();
}

void PlacesSidebar::saveCustomPlaces()
{
    QSettings s;
    // Writes the whole list with its current size, in the same index pairing that loadCustomPlaces
    // reads.
    s.beginWriteArray(kPlacesKey, int(placePaths.size()));
    for (int i = 0; i < placePaths.size(); ++i) {
        s.setArrayIndex(i);
        s.setValue(QStringLiteral("label"), placeLabels.at(i));
        s.setValue(QStringLiteral("path"), placePaths.at(i));
    }
    s.endArray();
}

void PlacesSidebar::addCustomPlace(const QString& path)
{
    // Duplicates are matched as exact strings, so "/data" and "/data/" count as different places.
    if (path.isEmpty() || placePaths.contains(path))
        return;
    // The file name of "/" is empty, so for the root the full path is proposed as the name.
    QString proposed = QFileInfo(path).fileName();
    if (proposed.isEmpty())
        proposed = path;
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Agregar a Accesos"), tr("Nombre del lugar:"),
                                               QLineEdit::Normal, proposed, &ok)
                             .trimmed();
    // Cancelling, or a name that is blank after trimming, adds nothing.
    if (!ok || name.isEmpty())
        return;
    placeLabels.append(name);
    placePaths.append(path);
    saveCustomPlaces();
    // The rebuild shows the new row and starts a new existence check that includes it.
    buildPlaces();
}

void PlacesSidebar::onAddCurrentPlace()
{
    if (!activePath.isEmpty())
        addCustomPlace(activePath);
}

void PlacesSidebar::onPlacesReordered()
{
    // May run queued after a rebuild or teardown; with no header there are no rows to read.
    if (!accessHeader)
        return;
    QStringList labels;
    QStringList paths;
    // Reads the order back from the rows, skipping Recientes and Papelera, which share the header.
    // Hidden rows of missing places are included, so they keep their position.
    for (int i = 0; i < accessHeader->childCount(); ++i) {
        const QTreeWidgetItem* item = accessHeader->child(i);
        if (item->data(0, kKindRole).toInt() != Place)
            continue;
        labels.append(item->text(0));
        paths.append(item->data(0, kPathRole).toString());
    }
    // Only paths are compared. After a rebuild they match, and nothing is written.
    if (paths == placePaths)
        return;
    placeLabels = labels;
    placePaths = paths;
    saveCustomPlaces();
}

void PlacesSidebar::applyPlacesVisibility()
{
    if (accessHeader) {
        for (int i = 0; i < accessHeader->childCount(); ++i) {
            QTreeWidgetItem* item = accessHeader->child(i);
            if (item->data(0, kKindRole).toInt() == Place)
                item->setHidden(missingPlaces.contains(item->data(0, kPathRole).toString()));
        }
    }
    adjustPlacesHeight();
}

void PlacesSidebar::adjustPlacesHeight()
{
    // The height of the first row; it is 0 or less before any row exists, and then the limit is
    // left unchanged.
    const int h = placesTree->sizeHintForRow(0);
    if (h <= 0)
        return;
    auto visibleChildren = [](const QTreeWidgetItem* section) {
        int n = 0;
        if (!section)
            return n;
        for (int i = 0; i < section->childCount(); ++i) {
            if (!section->child(i)->isHidden())
                ++n;
        }
        return n;
    };
    // The 2 counts the Accesos and Dispositivos header rows. For example, 4 visible Accesos rows,
    // 1 device and no SSH section give 7 rows, so with 20 px rows the cap is 150 px.
    int rows = 2 + visibleChildren(accessHeader) + visibleChildren(devicesHeader);
    if (sshHeader && !sshHeader->isHidden())
        rows += 1 + visibleChildren(sshHeader);
    // The extra 10 px is slack on top of the whole rows.
    placesTree->setMaximumHeight(h * rows + 10);
}

void PlacesSidebar::onPlaceClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    // Header rows carry no path, so clicking them emits nothing.
    const QString path = item->data(0, kPathRole).toString();
    if (!path.isEmpty())
        Q_EMIT directorySelected(path);
}
