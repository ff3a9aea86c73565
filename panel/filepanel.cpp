// FilePanel: construction, tool bars, tabs and the icon lookup.
#include "panel/filepanel.h"

#include "base/desktopentry.h"
#include "base/filetreeview.h"
#include "fs/fileops.h"
#include "fs/localbackend.h"
#include "fs/remotebackend.h"
#include "fs/undomanager.h"
#include "panel/dategroupiconview.h"
#include "panel/markdelegate.h"
#include "panel/panelfilemodel.h"
#include "remote/connectionlogwindow.h"
#include "preview/thumbnailer.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QResizeEvent>
#include <QWheelEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QUndoStack>
#include <QUuid>
#include <QVBoxLayout>

namespace {

// Applied to both tool bars in buildToolBars: with no frame, a transparent background and zero
// padding, editBar and navBar sit flush side by side in one row.
const QLatin1String kToolBarStyle("QToolBar { border: none; background: transparent; spacing: 1px; padding: 0; }");
// Set on treeSplitter, whose handle width the constructor also sets to 2, so the painted handle
// and the grab area match.
const QLatin1String kSplitterStyle("QSplitter::handle:horizontal { width: 2px; background: #b0b0b0; }");
// Style of the red administrator banner; the constructor pairs it with Qt::WA_StyledBackground on
// rootBanner so the style sheet paints the banner's background.
const QLatin1String kRootBannerStyle(
    "QWidget { background: #cc2200; } QLabel  { background: transparent; color: white; font-weight: bold; } "
    "QPushButton { background: rgba(255,255,255,0.2); color: white;               border: 1px solid "
    "rgba(255,255,255,0.4); border-radius: 3px;               padding: 1px 8px; } QPushButton:hover { background: "
    "rgba(255,255,255,0.35); }");
// The palette(...) entries follow the current palette, so the crumbs keep the theme's colours; the
// QLabel#sep rule reaches only labels whose object name is sep.
const QLatin1String kBreadcrumbStyle(
    "QWidget { border: 1px solid #b8b8b8; border-radius: 3px; background: palette(base); } "
    "QPushButton { border: none; background: transparent; padding: 1px 4px; color: palette(text); } "
    "QPushButton:hover { background: palette(highlight); color: palette(highlighted-text); border-radius: 2px; } "
    "QLabel#sep { border: none; background: transparent; color: #888; padding: 0 1px; }");
// Side in pixels of the tool bar icons, and of the pixmap themeIcon draws when no theme icon is
// found.
constexpr int kToolIconSize = 18;

// The bars show icons only (ToolButtonIconOnly), so the tooltip repeats the text to keep each
// button's meaning readable.
QAction* addBarAction(QToolBar* bar, const QString& text, const QStringList& icons, const QString& glyph)
{
    QAction* a = bar->addAction(themeIcon(icons, glyph), text);
    a->setToolTip(text);
    return a;
}

} // namespace

// Returns the first name the theme has, trying name + "-symbolic" before each plain name; a name
// already ending in -symbolic is tried once. Example: {"edit-undo"} tries edit-undo-symbolic, then
// edit-undo, then the next name. With no hit, an empty glyph gives a null QIcon; otherwise the
// glyph is drawn centred on an 18×18 pixmap.
QIcon themeIcon(const QStringList& names, const QString& glyph)
{
    for (const QString& name : names) {
        if (!name.endsWith(QLatin1String("-symbolic"))) {
            const QString symbolic = name + QLatin1String("-symbolic");
            if (QIcon::hasThemeIcon(symbolic))
                return QIcon::fromTheme(symbolic);
        }
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
    }
    if (glyph.isEmpty())
        return QIcon();
    // A new QPixmap holds undefined content, so it is cleared to transparent before the glyph is
    // drawn with the painter's default font and pen.
    QPixmap pm(kToolIconSize, kToolIconSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.drawText(pm.rect(), Qt::AlignCenter, glyph);
    // Painting must be finished before the pixmap is wrapped in the returned QIcon.
    p.end();
    return QIcon(pm);
}

// Single-name form, with the same symbolic-first lookup and glyph fallback.
QIcon themeIcon(const QString& name, const QString& glyph)
{
    return themeIcon(QStringList{name}, glyph);
}

// Builds the widgets top to bottom, wires them, then opens one tab on the home folder. Order
// matters: buildToolBars and buildViews must run before the connects that use the bars, fileModel
// and the views. panelId is a fresh UUID without braces, so each panel instance gets its own
// identifier.
FilePanel::FilePanel(QWidget* parent)
    : QWidget(parent)
    , panelId(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    setMinimumSize(80, 100);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    // Closable and movable tabs; onTabMoved and onCloseTab keep `tabs` in the same order as the
    // bar.
    tabBar = new QTabBar(this);
    tabBar->setTabsClosable(true);
    tabBar->setMovable(true);
    tabBar->setExpanding(false);
    newTabButton = new QToolButton(this);
    newTabButton->setText(QStringLiteral("+"));
    newTabButton->setToolTip(tr("Nueva pestaña (Ctrl+T)"));
    newTabButton->setAutoRaise(true);
    // The tab bar takes the spare width (stretch 1), so the + button stays at the right end of the
    // row.
    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->addWidget(tabBar, 1);
    tabRow->addWidget(newTabButton);

    // Creates editBar and navBar, which barRow needs right below.
    buildToolBars();
    auto* barRow = new QHBoxLayout;
    barRow->setContentsMargins(0, 0, 0, 0);
    barRow->setSpacing(0);
    barRow->addWidget(editBar);
    barRow->addWidget(navBar);
    barRow->addStretch(1);

    // Path bar pages: 0 is the crumb row, 1 the text editor. The Escape shortcut below tests index
    // 1 to know the editor is showing.
    pathStack = new QStackedWidget(this);
    pathStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    breadcrumbBar = new QWidget(pathStack);
    breadcrumbLayout = new QHBoxLayout(breadcrumbBar);
    breadcrumbLayout->setContentsMargins(3, 1, 3, 1);
    breadcrumbLayout->setSpacing(0);
    breadcrumbBar->setStyleSheet(kBreadcrumbStyle);
    // StrongFocus lets the crumb row take focus by click and by Tab.
    breadcrumbBar->setFocusPolicy(Qt::StrongFocus);
    pathEdit = new QLineEdit(pathStack);
    pathEdit->setPlaceholderText(tr("Ruta…"));
    pathEdit->setClearButtonEnabled(true);
    pathEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The go button sits inside the editor's trailing edge; its triggered signal is connected
    // below.
    goAction = pathEdit->addAction(themeIcon(QStringLiteral("go-jump"), QStringLiteral("→")), QLineEdit::TrailingPosition);
    goAction->setToolTip(tr("Ir"));
    pathStack->addWidget(breadcrumbBar);
    pathStack->addWidget(pathEdit);
    pathStack->setCurrentIndex(0);

    // Creates fileModel, the two item views, dateView and viewStack; the splitter and the connects
    // below use them.
    buildViews();

    statusLabel = new QLabel(this);
    statusLabel->setContentsMargins(4, 1, 4, 1);
    // The folder tree starts hidden; treeToggle and onToggleTree show it.
    embeddedTree = new FileTreeView(this);
    embeddedTree->setObjectName(QStringLiteral("arbolEmbebido"));
    embeddedTree->hide();
    treeSplitter = new QSplitter(Qt::Horizontal, this);
    treeSplitter->setHandleWidth(2);
    treeSplitter->setStyleSheet(kSplitterStyle);
    treeSplitter->addWidget(embeddedTree);
    treeSplitter->addWidget(viewStack);
    // Stretch 0 for the tree and 1 for the views: on resize the views take the extra width, and
    // the tree keeps its own.
    treeSplitter->setStretchFactor(0, 0);
    treeSplitter->setStretchFactor(1, 1);
    rootBanner = new QWidget(this);
    rootBanner->setObjectName(QStringLiteral("rootBanner"));
    rootBanner->setAttribute(Qt::WA_StyledBackground, true);
    rootBanner->setStyleSheet(kRootBannerStyle);
    {
        auto* row = new QHBoxLayout(rootBanner);
        row->setContentsMargins(8, 3, 8, 3);
        auto* warning = new QLabel(tr("⚠  Modo ROOT activo  —  los cambios afectan al sistema  ⚠"), rootBanner);
        warning->setAlignment(Qt::AlignCenter);
        auto* leave = new QPushButton(tr("Desactivar"), rootBanner);
        leave->setObjectName(QStringLiteral("rootDeactivateBtn"));
        row->addWidget(warning, 1);
        row->addWidget(leave);
        // The banner's button leaves administrator mode through deactivateRootMode.
        connect(leave, &QPushButton::clicked, this, &FilePanel::deactivateRootMode);
    }
    // Hidden until administrator mode is on.
    rootBanner->hide();

    // Vertical order: path bar, tabs, root banner, tool bars, splitter, status line. Only the
    // splitter stretches (factor 1).
    main->addWidget(pathStack);
    main->addLayout(tabRow);
    main->addWidget(rootBanner);
    main->addLayout(barRow);
    main->addWidget(treeSplitter, 1);
    main->addWidget(statusLabel);

    connect(tabBar, &QTabBar::tabMoved, this, &FilePanel::onTabMoved);
    connect(tabBar, &QTabBar::currentChanged, this, &FilePanel::onTabChanged);
    connect(tabBar, &QTabBar::tabCloseRequested, this, &FilePanel::onCloseTab);
    connect(newTabButton, &QToolButton::clicked, this, &FilePanel::onNewTab);
    connect(pathEdit, &QLineEdit::returnPressed, this, &FilePanel::onPathEdited);
    // Queued: editingFinished also comes from a focus change in progress,
    // during which rebuilding the crumbs (new child widgets) crashes Qt.
    connect(pathEdit, &QLineEdit::editingFinished, this, &FilePanel::switchToBreadcrumbMode, Qt::QueuedConnection);
    // Go navigates like Return, then rebuilds the crumbs from currentPath(), so they show the
    // folder the edit actually led to.
    connect(goAction, &QAction::triggered, this, [this] {
        onPathEdited();
        updateBreadcrumb(currentPath());
    });
    // Key and focus events of both path bar widgets reach this panel's eventFilter.
    breadcrumbBar->installEventFilter(this);
    pathEdit->installEventFilter(this);
    connect(fileModel, &PanelFileModel::directoryLoaded, this, [this](const QString& path) {
        // The folder shown went away (deleted, renamed or unmounted
        // elsewhere): showing the tab again moves it to what is left above.
        if (!isRemote() && QDir::cleanPath(path) == currentPath() && !QFileInfo(path).isDir()) {
            // loadTab deals with the vanished folder, so the rest of this handler is skipped.
            loadTab(currentTab);
            return;
        }
        // Loads of other folders are ignored. QDir equality compares cleaned paths, and canonical
        // ones for existing folders, so "/a/b/" and "/a/b" match.
        if (QDir(path) != QDir(currentPath()))
            return;
        queueStatusRefresh();
        // Entries waiting to be selected are only selected once the listing of the shown folder
        // has arrived.
        if (!tabs.at(currentTab).pendingSelection.isEmpty())
            applyPendingSelection();
    });
    // Row changes often come in bursts; queueStatusRefresh folds each burst into one status
    // update.
    connect(fileModel, &QAbstractItemModel::rowsInserted, this, &FilePanel::queueStatusRefresh);
    connect(fileModel, &QAbstractItemModel::rowsRemoved, this, &FilePanel::queueStatusRefresh);
    // Filters go on both the view and its viewport, because mouse events arrive at the viewport
    // and key events at the view.
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(detailsView), static_cast<QAbstractItemView*>(listView)}) {
        connect(view, &QAbstractItemView::doubleClicked, this, &FilePanel::onItemActivated);
        connect(view, &QWidget::customContextMenuRequested, this, &FilePanel::showContextMenu);
        view->viewport()->installEventFilter(this);
        view->installEventFilter(this);
    }
    // Each view has its own selection model, so both are watched.
    connect(detailsView->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FilePanel::onSelectionChanged);
    connect(listView->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FilePanel::onSelectionChanged);
    // Remembers a sort chosen by clicking a header, so saveState can store the column and order.
    connect(detailsView->header(), &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        sortColumn = column;
        sortOrder = order;
    });
    // Tree clicks navigate only while browsing locally; with a remote backend the tree's local
    // path is ignored.
    connect(embeddedTree, &FileTreeView::directorySelected, this, [this](const QString& path) {
        if (!remoteBackend) // a local folder never goes to a server
            navigateTo(path);
    });
    // The tree's right-click menu is the panel's folder menu, with no extra actions and fromPlaces
    // false, so "Agregar a Accesos" stays in it.
    embeddedTree->folderMenuHandler = [this](const QPoint& pos, const QString& folder) {
        showFolderMenu(pos, folder, {}, false);
    };
    connect(dateView, &DateGroupIconView::fileActivated, this, [this](const QString& tile) {
        // A link tile opens what it points to, so that the path bar names
        // the real folder.
        const QFileInfo info(tile);
        // A broken link has an empty canonical path, so the tile's own path is used then.
        const QString real = info.isSymLink() ? info.canonicalFilePath() : QString();
        const QString path = real.isEmpty() ? tile : real;
        // When folderTarget gives a folder for the path, the panel navigates there; on an empty
        // result the path goes to the owner as an activated file.
        const QString folder = DesktopEntry::folderTarget(path);
        if (!folder.isEmpty())
            navigateTo(folder);
        else
            Q_EMIT fileActivated(path);
    });
    connect(dateView, &DateGroupIconView::contextMenuRequested, this,
            [this](const QPoint& globalPos, const QStringList& paths) {
                // The first path acts as the clicked item; an empty list gives the background
                // menu.
                showContextMenuCore(globalPos, paths.isEmpty() ? QString() : paths.constFirst(), paths, {});
            });
    // The count and bytes are read back from dateView itself, not taken from the signal.
    connect(dateView, &DateGroupIconView::selectionChanged, this, [this](int) {
        updateStatusBar();
        Q_EMIT selectionChanged(dateView->selectedCount(), dateView->selectedBytes());
    });
    dateView->installEventFilter(this);
    dateView->viewport()->installEventFilter(this);

    // The delegate keeps a pointer to viewMode, so later mode changes reach it without a call.
    markDelegate = new MarkDelegate(fileModel, &viewMode, this);
    thumbnailLoader = new ThumbnailLoader(this);
    connect(thumbnailLoader, &ThumbnailLoader::ready, this, &FilePanel::onThumbnailReady);
    // The delegate asks thumbnailFor while painting; finished images come back through the
    // loader's ready signal into onThumbnailReady.
    markDelegate->thumbnail = [this](const QString& path) { return thumbnailFor(path); };
    // In the details view, column 0 draws names with marks and thumbnails, and column 1 draws
    // sizes; the list view uses the mark delegate for every item.
    detailsView->setItemDelegateForColumn(0, markDelegate);
    detailsView->setItemDelegateForColumn(1, new SizeDelegate(fileModel, this));
    listView->setItemDelegate(markDelegate);

    // A right click on the back or forward button opens the history menu for that direction. If
    // the bar has no button for the action, widgetForAction gives null and nothing is connected.
    for (QAction* a : {backAction, forwardAction}) {
        if (QWidget* button = navBar->widgetForAction(a)) {
            button->setContextMenuPolicy(Qt::CustomContextMenu);
            const bool back = a == backAction;
            connect(button, &QWidget::customContextMenuRequested, this, [this, back] { showHistoryMenu(back); });
        }
    }
    connect(dateView, &DateGroupIconView::filesDropped, this,
            [this](const QStringList& paths, const QString& targetDir, Qt::DropAction action) {
                // A drop on no particular folder in the date view goes to the folder shown.
                Q_EMIT filesDropped(paths, targetDir.isEmpty() ? currentPath() : targetDir, action);
            });

    // WidgetWithChildrenShortcut limits Ctrl+T and Ctrl+W to the panel that holds focus.
    auto* newTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    newTab->setContext(Qt::WidgetWithChildrenShortcut);
    connect(newTab, &QShortcut::activated, this, &FilePanel::onNewTab);
    auto* closeTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    closeTab->setContext(Qt::WidgetWithChildrenShortcut);
    connect(closeTab, &QShortcut::activated, this, [this] {
        // The last tab is never closed; onCloseTab refuses too.
        if (tabs.size() > 1)
            onCloseTab(currentTab);
    });
    // Return and Enter open the selection, except on a server listing.
    const auto openSelection = [this] {
        if (!remoteMode)
            openItems(selectedFiles());
    };
    // Return and Enter (keypad) on each view. The two item views react only while the view itself
    // has focus; the date view also reacts from its children.
    for (QWidget* w : {static_cast<QWidget*>(detailsView), static_cast<QWidget*>(listView), static_cast<QWidget*>(dateView)}) {
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
            auto* open = new QShortcut(QKeySequence(key), w);
            open->setContext(w == dateView ? Qt::WidgetWithChildrenShortcut : Qt::WidgetShortcut);
            connect(open, &QShortcut::activated, this, openSelection);
        }
    }
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        // Escape first leaves the path editor. Otherwise it clears the selection of the view
        // shown, where mode 3 means the date view.
        if (pathStack->currentIndex() == 1) {
            switchToBreadcrumbMode();
            return;
        }
        if (viewMode == 3)
            dateView->clearSelection();
        else
            activeView()->clearSelection();
        updateStatusBar();
    });

    // Shows the page of the starting viewMode before any tab loads.
    applyViewMode();

    // The first tab: the whole home path as its text until the first move.
    TabInfo first;
    first.path = QDir::homePath();
    first.label = first.path;
    first.backend = new LocalBackend(this);
    tabs.append(first);
    // Adding the first tab to an empty bar makes it current and reports currentChanged. `tabs`
    // already holds the record, so onTabChanged passes its range check and loads it.
    tabBar->addTab(first.label); // reports the current tab, which shows it
    currentTab = 0;
    // Fills the path bar for the home folder.
    updatePathBar();
}

// With a remote connection, its log is marked as closed by the user before the window is released.
// logWindow is a QPointer, so it is null if the window is already gone.
FilePanel::~FilePanel()
{
    if (remoteBackend && logWindow && logWindow->log())
        logWindow->log()->markClosedByUser();
    if (logWindow)
        ConnectionLogWindow::release(logWindow);
}

// editBar holds the tree toggle, undo/redo and cut/copy/paste; navBar holds history, up, refresh
// and the four view modes. Only detailsAction starts checked, matching viewMode 0.
void FilePanel::buildToolBars()
{
    editBar = new QToolBar(this);
    navBar = new QToolBar(this);
    for (QToolBar* bar : {editBar, navBar}) {
        bar->setIconSize(QSize(kToolIconSize, kToolIconSize));
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setContentsMargins(0, 0, 0, 0);
        bar->setStyleSheet(kToolBarStyle);
    }
    treeToggle = new QToolButton(editBar);
    treeToggle->setCheckable(true);
    treeToggle->setAutoRaise(true);
    treeToggle->setToolTip(tr("Mostrar/ocultar árbol de directorios"));
    treeToggle->setIcon(themeIcon({QStringLiteral("view-sidetree"), QStringLiteral("view-list-tree"),
                                   QStringLiteral("view-sidebar"), QStringLiteral("sidebar-show")},
                                  QStringLiteral("🌲")));
    editBar->addWidget(treeToggle);
    connect(treeToggle, &QToolButton::toggled, this, &FilePanel::onToggleTree);
    editBar->addSeparator();
    undoAction = addBarAction(editBar, tr("Deshacer"), {QStringLiteral("edit-undo")}, QStringLiteral("↩"));
    redoAction = addBarAction(editBar, tr("Rehacer"), {QStringLiteral("edit-redo")}, QStringLiteral("↪"));
    editBar->addSeparator();
    cutAction = addBarAction(editBar, tr("Cortar"), {QStringLiteral("edit-cut")}, QStringLiteral("✂"));
    copyAction = addBarAction(editBar, tr("Copiar"), {QStringLiteral("edit-copy")}, QStringLiteral("⎘"));
    pasteAction = addBarAction(editBar, tr("Pegar"), {QStringLiteral("edit-paste")}, QStringLiteral("📋"));
    connect(cutAction, &QAction::triggered, this, &FilePanel::onMiniCut);
    connect(copyAction, &QAction::triggered, this, &FilePanel::onMiniCopy);
    connect(pasteAction, &QAction::triggered, this, &FilePanel::onMiniPaste);
    // Undo and redo follow the program-wide stack of UndoManager, not a per-panel one.
    connectUndoStack();

    backAction = addBarAction(navBar, tr("Atrás"), {QStringLiteral("go-previous")}, QStringLiteral("←"));
    forwardAction = addBarAction(navBar, tr("Adelante"), {QStringLiteral("go-next")}, QStringLiteral("→"));
    upAction = addBarAction(navBar, tr("Subir"), {QStringLiteral("go-up")}, QStringLiteral("↑"));
    refreshAction = addBarAction(navBar, tr("Actualizar"), {QStringLiteral("view-refresh")}, QStringLiteral("⟳"));
    navBar->addSeparator();
    detailsAction = addBarAction(navBar, tr("Detalles"), {QStringLiteral("view-list-details")}, QStringLiteral("≡"));
    listAction = addBarAction(navBar, tr("Lista"), {QStringLiteral("view-list-text")}, QStringLiteral("☰"));
    iconsAction = addBarAction(navBar, tr("Íconos"), {QStringLiteral("view-grid")}, QStringLiteral("⊞"));
    iconsByDateAction = addBarAction(navBar, tr("Íconos por fecha"), {QStringLiteral("view-calendar")}, QStringLiteral("📅"));
    for (QAction* a : {detailsAction, listAction, iconsAction, iconsByDateAction})
        a->setCheckable(true);
    detailsAction->setChecked(true);
    // Back and forward start disabled; updateNavActions enables them from the tab's history.
    backAction->setEnabled(false);
    forwardAction->setEnabled(false);
    backAction->setShortcut(QKeySequence::Back);
    forwardAction->setShortcut(QKeySequence::Forward);
    backAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    forwardAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The panel also holds the two actions, so their WidgetWithChildrenShortcut context is the
    // panel, and the Back/Forward keys work with focus anywhere inside it.
    addAction(backAction);
    addAction(forwardAction);
    connect(backAction, &QAction::triggered, this, &FilePanel::navigateBack);
    connect(forwardAction, &QAction::triggered, this, &FilePanel::navigateForward);
    connect(upAction, &QAction::triggered, this, &FilePanel::onGoUp);
    connect(refreshAction, &QAction::triggered, this, &FilePanel::onRefresh);
    connect(detailsAction, &QAction::triggered, this, &FilePanel::onViewDetails);
    connect(listAction, &QAction::triggered, this, &FilePanel::onViewList);
    connect(iconsAction, &QAction::triggered, this, &FilePanel::onViewIcons);
    connect(iconsByDateAction, &QAction::triggered, this, &FilePanel::onViewIconsDate);
}

// Sets undo and redo from the shared stack's current state, then keeps them in step. Example: an
// undo text "Mover" makes the action read "Deshacer: Mover", and an empty text leaves "Deshacer".
void FilePanel::connectUndoStack()
{
    QUndoStack* stack = UndoManager::instance().stack();
    undoAction->setEnabled(stack->canUndo());
    redoAction->setEnabled(stack->canRedo());
    // The stack is the receiver, so each link ends when either the action or the stack is
    // destroyed.
    connect(undoAction, &QAction::triggered, stack, &QUndoStack::undo);
    connect(redoAction, &QAction::triggered, stack, &QUndoStack::redo);
    connect(stack, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
    connect(stack, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
    connect(stack, &QUndoStack::undoTextChanged, undoAction, [this](const QString& text) {
        const QString t = text.isEmpty() ? tr("Deshacer") : tr("Deshacer: ") + text;
        undoAction->setText(t);
        undoAction->setToolTip(t);
    });
    connect(stack, &QUndoStack::redoTextChanged, redoAction, [this](const QString& text) {
        const QString t = text.isEmpty() ? tr("Rehacer") : tr("Rehacer: ") + text;
        redoAction->setText(t);
        redoAction->setToolTip(t);
    });
}

// The details and list views share fileModel, and with it the folder shown and its rows.
void FilePanel::buildViews()
{
    fileModel = new PanelFileModel(this);
    // NoDotAndDotDot drops "." and ".."; System also lists special files. QDir::Hidden is not in
    // this filter, so it leaves hidden entries out.
    fileModel->setFilter(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::AllDirs);

    detailsView = new QTreeView(this);
    detailsView->setObjectName(QStringLiteral("vistaDetalles"));
    detailsView->setModel(fileModel);
    detailsView->setRootIsDecorated(false);
    detailsView->setUniformRowHeights(true);
    detailsView->setItemsExpandable(false);
    detailsView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    detailsView->setSortingEnabled(true);
    // Starts sorted by name, ascending, matching the defaults of sortColumn and sortOrder.
    detailsView->sortByColumn(0, Qt::AscendingOrder);
    detailsView->header()->setSectionResizeMode(QHeaderView::Interactive);
    // Interactive sections with no stretching last column keep the widths the user sets; column 0
    // starts at about 32 average characters wide.
    detailsView->header()->setStretchLastSection(false);
    detailsView->header()->setMinimumSectionSize(60);
    detailsView->setColumnWidth(0, detailsView->fontMetrics().averageCharWidth() * 32);
    listView = new QListView(this);
    listView->setObjectName(QStringLiteral("vistaLista"));
    listView->setModel(fileModel);
    listView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listView->setUniformItemSizes(true);
    listView->setMovement(QListView::Static);
    // Batched layout places items 80 at a time, so a large folder shows its first items while the
    // rest are still being laid out.
    listView->setLayoutMode(QListView::Batched);
    listView->setBatchSize(80);
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(detailsView), static_cast<QAbstractItemView*>(listView)}) {
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        view->setDragEnabled(true);
        view->setDragDropMode(QAbstractItemView::DragDrop);
        // Both views accept drops and default to moving, not copying, what is dragged.
        view->setDefaultDropAction(Qt::MoveAction);
        view->setAcceptDrops(true);
    }
    // A reset (another folder, or a change too big to merge row by row)
    // puts the views back at the model's top level, whose only row is the
    // folder itself: point them at the folder again. Connected after
    // setModel, so this runs after the views' own reset.
    connect(fileModel, &QAbstractItemModel::modelReset, this, [this] {
        // A view currently showing another model, such as remoteModel in remote mode, keeps its
        // root.
        const QModelIndex root = fileModel->index(fileModel->rootPath());
        for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(detailsView), static_cast<QAbstractItemView*>(listView)})
            if (view->model() == fileModel)
                view->setRootIndex(root);
    });
    dateView = new DateGroupIconView(this);
    // viewStack pages: 0 details view, 1 list view, 2 dateView.
    viewStack = new QStackedWidget(this);
    viewStack->addWidget(detailsView);
    viewStack->addWidget(listView);
    viewStack->addWidget(dateView);
}

// Takes the last path component; for a root such as "/", the name is empty, so the whole path
// becomes the label.
QString FilePanel::tabLabelFor(const QString& path)
{
    // A server's folder may be named with bytes that are not UTF-8.
    const QString name = FileOps::readablePath(QFileInfo(path).fileName());
    return name.isEmpty() ? path : name;
}

void FilePanel::queueStatusRefresh()
{
    // Calls made before the event loop runs again give one updateStatusBar.
    if (statusUpdatePending)
        return;
    statusUpdatePending = true;
    // A zero timeout runs after the events already queued, so a whole burst of rows is counted at
    // once.
    QTimer::singleShot(0, this, [this] {
        statusUpdatePending = false;
        updateStatusBar();
    });
}

// Opens a tab on the current folder, or on home when there is none, and makes it current;
// setCurrentIndex reports the change, so onTabChanged loads it.
void FilePanel::onNewTab()
{
    QString path = currentPath();
    if (path.isEmpty())
        path = QDir::homePath();
    TabInfo tab;
    tab.path = path;
    tab.label = tabLabelFor(path);
    // A new tab of a panel in remote mode shows the same server folder.
    if (remoteMode && remoteBackend)
        tab.backend = remoteBackend;
    else
        tab.backend = new LocalBackend(this);
    tabs.append(tab);
    tabBar->addTab(tab.label);
    tabBar->setCurrentIndex(int(tabs.size()) - 1);
}

void FilePanel::onTabChanged(int index)
{
    // Ignores indexes outside `tabs`, such as -1 from a bar that has no tabs.
    if (index < 0 || index >= tabs.size())
        return;
    currentTab = index;
    loadTab(index);
    updateNavActions();
}

void FilePanel::onCloseTab(int index)
{
    // The last tab cannot be closed, and out-of-range indexes are ignored.
    if (tabs.size() <= 1 || index < 0 || index >= tabs.size())
        return;
    VfsBackend* backend = tabs.at(index).backend;
    tabs.removeAt(index);
    // Removing the tab may report a current change while `tabs` and the tab
    // bar already agree again, which shows the right tab.
    currentTab = -1;
    tabBar->removeTab(index);
    // The bar's current index after removal decides which tab is shown.
    currentTab = tabBar->currentIndex();
    // Only a tab's own local backend dies with it; the remote one is shared.
    if (backend && backend->parent() == this && backend != remoteBackend
        && backend->scheme() == QLatin1String("local"))
        backend->deleteLater();
    // Loads explicitly, because removing a tab after the current one reports no change of the
    // current tab.
    loadTab(currentTab);
    updateNavActions();
}

// QTabBar has already moved the tab; `tabs` follows it, and currentTab is read again because the
// current tab's index may have shifted.
void FilePanel::onTabMoved(int from, int to)
{
    if (from < 0 || to < 0 || qMax(from, to) >= tabs.size())
        return;
    tabs.move(from, to);
    currentTab = tabBar->currentIndex();
}

bool FilePanel::isRemote() const
{
    // No tab, or a tab with no backend, counts as local.
    if (currentTab < 0 || currentTab >= tabs.size() || !tabs.at(currentTab).backend)
        return false;
    return tabs.at(currentTab).backend->scheme() != QLatin1String("local");
}

