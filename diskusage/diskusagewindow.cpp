// The disk-usage window: its widgets, counting and showing a result.
// Navigation, the breadcrumb and the context menu: diskusagewindow_nav.cpp.

#include "diskusage/diskusagewindow.h"

#include "base/sizeformat.h"
#include "diskusage/duchart.h"
#include "diskusage/treemodel.h"
#include "diskusage/unreadablelist.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace DiskUsage {

namespace {

// Side in pixels of the drawn toggle icons; the buttons show them at 20×20 (setIconSize below), so
// Qt scales these pixmaps down.
constexpr int kIconSide = 32;

// Returns the desktop theme's icon when the theme has one, otherwise the style's standard pixmap,
// so each button gets an icon even without an icon theme.
QIcon themed(const QWidget* w, const char* name, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QString::fromLatin1(name), w->style()->standardIcon(fallback));
}

// The toggle buttons' icons, drawn in the window's text colour.
QIcon drawnIcon(const QWidget* w, bool rings)
{
    // Transparent fill, so only the drawn shapes show over the button's own background.
    QPixmap pixmap(kIconSide, kIconSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QColor colour = w->palette().color(QPalette::WindowText);
    if (rings) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colour, 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // Qt measures arc angles in sixteenths of a degree, counter-clockwise from 3 o'clock, and
        // a negative span runs clockwise: 1440 starts at 12 o'clock and -4000 sweeps 250°. The
        // inner arc sweeps 140° (-2240). Both squares are centred on (16, 16).
        p.drawArc(QRect(6, 6, 20, 20), 1440, -4000);
        p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        p.drawArc(QRect(11, 11, 10, 10), 1440, -2240);
    } else {
        // Filled blocks without outlines. The left block is 12×22; the 8-wide right column holds
        // boxes 10, 4 and 4 high. Every gap is 2 pixels (x 17→19; y 15→17, 21→23).
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRect(5, 5, 12, 22);
        p.drawRect(19, 5, 8, 10);
        p.drawRect(19, 17, 8, 4);
        p.drawRect(19, 23, 8, 4);
    }
    return QIcon(pixmap);
}

} // namespace

// Because of WA_DeleteOnClose, the returned pointer becomes invalid once the user closes the
// window.
DiskUsageWindow* DiskUsageWindow::open(const QString& path, QWidget* parent)
{
    auto* window = new DiskUsageWindow(path, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

DiskUsageWindow::DiskUsageWindow(const QString& path, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_path(QDir::cleanPath(path))
{
    // m_path is already cleaned here, so the title and the scanner see no doubled or trailing
    // separators. For example, "/home/a//b/" becomes "/home/a/b".
    setWindowTitle(tr("Espacio en disco — %1").arg(QDir::toNativeSeparators(m_path)));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app/64.png")));
    resize(1100, 680);
    // buildUi must run first: rescan uses m_pageStack, m_rescanButton and the labels that it
    // creates.
    buildUi();
    m_scanner = new Scanner(this);
    connect(m_scanner, &Scanner::progress, this, &DiskUsageWindow::onProgress);
    connect(m_scanner, &Scanner::finished, this, &DiskUsageWindow::onScanFinished);
    // The count starts at once. The scanning page (index 0) stays until onScanFinished switches to
    // index 1.
    rescan();
}

DiskUsageWindow::~DiskUsageWindow()
{
    // Nothing may point into the tree when it goes.
    m_model->setRoot(nullptr);
    m_sunburst->setRoot(nullptr);
    m_treemap->setRoot(nullptr);
    m_history.clear();
    m_current = nullptr;
    // Members are destroyed before the QWidget base deletes the child model and charts. Without
    // the resets above, those children would briefly hold pointers into a freed tree.
    m_result.reset();
}

bool DiskUsageWindow::isScanning() const
{
    // The null check covers calls made while buildUi runs, before the constructor creates the
    // scanner.
    return m_scanner && m_scanner->isScanning();
}

// The page stack's order is relied on elsewhere: index 0 is the scanning page and index 1 the
// table-and-chart splitter. rescan and onScanFinished switch between them by number.
void DiskUsageWindow::buildUi()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* top = new QWidget(this);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(8, 6, 8, 6);
    topLayout->setSpacing(8);
    m_backButton = new QToolButton(top);
    m_backButton->setIcon(themed(this, "go-previous", QStyle::SP_ArrowBack));
    m_backButton->setToolTip(tr("Atrás"));
    m_backButton->setAutoRaise(true);
    // Starts disabled. showNode and goBack enable it only while m_history holds earlier folders.
    m_backButton->setEnabled(false);
    connect(m_backButton, &QToolButton::clicked, this, &DiskUsageWindow::goBack);
    topLayout->addWidget(m_backButton);
    m_breadcrumb = new QFrame(top);
    m_breadcrumb->setObjectName(QStringLiteral("migas"));
    // The selectors are scoped by the object name "migas", so the rounded background and the flat
    // bold buttons apply only to the breadcrumb and its crumbs.
    m_breadcrumb->setStyleSheet(QStringLiteral(
        "QFrame#migas { background: palette(alternate-base); border-radius: 8px; }"
        "QFrame#migas QToolButton { border: none; padding: 2px 4px; font-weight: bold; }"
        "QFrame#migas QToolButton:hover { background: palette(midlight); border-radius: 4px; }"));
    m_breadcrumbLayout = new QHBoxLayout(m_breadcrumb);
    m_breadcrumbLayout->setContentsMargins(10, 3, 10, 3);
    m_breadcrumbLayout->setSpacing(4);
    // Stretch 1 gives the breadcrumb all the free width between the Back and recount buttons.
    topLayout->addWidget(m_breadcrumb, 1);
    m_rescanButton = new QToolButton(top);
    m_rescanButton->setIcon(themed(this, "view-refresh", QStyle::SP_BrowserReload));
    m_rescanButton->setToolTip(tr("Volver a contar"));
    m_rescanButton->setAutoRaise(true);
    connect(m_rescanButton, &QToolButton::clicked, this, &DiskUsageWindow::rescan);
    topLayout->addWidget(m_rescanButton);
    layout->addWidget(top);

    auto* info = new QWidget(this);
    auto* infoLayout = new QVBoxLayout(info);
    infoLayout->setContentsMargins(10, 6, 10, 6);
    infoLayout->setSpacing(2);
    m_summaryLabel = new QLabel(info);
    QFont bold = m_summaryLabel->font();
    bold.setWeight(QFont::Bold);
    m_summaryLabel->setFont(bold);
    infoLayout->addWidget(m_summaryLabel);
    auto* note = new QLabel(
        tr("Se mide el espacio OCUPADO EN DISCO, no el tamaño de los archivos. El disco guarda cada archivo en "
           "bloques enteros (por lo general de 4 KiB), así que uno de pocos bytes ocupa un bloque completo; en "
           "btrfs o NTFS, un archivo comprimido ocupa menos que su tamaño, y un archivo disperso no ocupa lugar "
           "por sus partes vacías."),
        info);
    note->setWordWrap(true);
    infoLayout->addWidget(note);
    auto* legend = new QLabel(SizeFormat::legend(), info);
    legend->setStyleSheet(QStringLiteral("color: palette(dark);"));
    infoLayout->addWidget(legend);
    m_unreadableLabel = new QLabel(info);
    m_unreadableLabel->setTextFormat(Qt::RichText);
    m_unreadableLabel->setStyleSheet(QStringLiteral("color: #b56a00;"));
    // Clicking the link opens the list of folders the last count could not read. Nothing happens
    // while no result exists.
    connect(m_unreadableLabel, &QLabel::linkActivated, this, [this] {
        if (m_result)
            showUnreadable(this, m_result->unreadable);
    });
    m_unreadableLabel->hide();
    infoLayout->addWidget(m_unreadableLabel);
    layout->addWidget(info);

    m_pageStack = new QStackedWidget(this);
    layout->addWidget(m_pageStack, 1);

    auto* scanning = new QWidget(m_pageStack);
    auto* scanningLayout = new QVBoxLayout(scanning);
    scanningLayout->addStretch();
    m_progressLabel = new QLabel(scanning);
    m_progressLabel->setAlignment(Qt::AlignCenter);
    scanningLayout->addWidget(m_progressLabel);
    m_progressBar = new QProgressBar(scanning);
    // A 0..0 range makes QProgressBar show a busy indicator; the scanner reports running counts
    // but no total.
    m_progressBar->setRange(0, 0);
    m_progressBar->setMaximumWidth(360);
    scanningLayout->addWidget(m_progressBar, 0, Qt::AlignHCenter);
    scanningLayout->addStretch();
    m_pageStack->addWidget(scanning);

    auto* splitter = new QSplitter(Qt::Horizontal, m_pageStack);
    m_model = new TreeModel(this);
    m_table = new QTreeView(splitter);
    m_table->setModel(m_model);
    m_table->setItemDelegateForColumn(0, new NameDelegate(m_table));
    m_table->setUniformRowHeights(true);
    // Mouse tracking lets QTreeView::entered fire on plain hover, which drives the highlight in
    // both charts.
    m_table->setMouseTracking(true);
    m_table->setAlternatingRowColors(false);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->header()->setStretchLastSection(false);
    m_table->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The descending indicator on column 1 is only shown. With the sections not clickable, the
    // user cannot change it.
    m_table->header()->setSortIndicator(1, Qt::DescendingOrder);
    m_table->header()->setSortIndicatorShown(true);
    m_table->header()->setSectionsClickable(false);
    // Every change of the current row, by click, keys or selectInTable, makes that node the shown
    // folder and pushes the previous one onto the history. goBack blocks this signal to avoid a
    // push.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) {
                if (const Node* node = TreeModel::nodeOf(index))
                    showNode(node, true);
            });
    connect(m_table, &QTreeView::entered, this, [this](const QModelIndex& index) {
        const Node* node = TreeModel::nodeOf(index);
        m_sunburst->setHighlighted(node);
        m_treemap->setHighlighted(node);
    });
    // A menu appears only over a row that maps to a node; empty space below the rows shows
    // nothing.
    connect(m_table, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        if (const Node* node = TreeModel::nodeOf(m_table->indexAt(point)))
            showContextMenu(node, m_table->viewport()->mapToGlobal(point));
    });
    splitter->addWidget(m_table);

    auto* pane = new QWidget(splitter);
    auto* paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(0, 0, 0, 6);
    m_chartStack = new QStackedWidget(pane);
    m_sunburst = new SunburstChart(m_chartStack);
    m_treemap = new TreemapChart(m_chartStack);
    m_chartStack->addWidget(m_sunburst);
    m_chartStack->addWidget(m_treemap);
    paneLayout->addWidget(m_chartStack, 1);
    // This generic lambda wires both chart types. Chart resolves to SunburstChart or TreemapChart,
    // whose signals share names but belong to different classes.
    const auto wireChart = [this](auto* chart) {
        using Chart = std::remove_pointer_t<decltype(chart)>;
        connect(chart, &Chart::activated, this, [this](const Node* node) {
            if (node)
                selectInTable(node);
        });
        // Going up from the chart selects the parent of the shown folder. At the top folder, which
        // has no parent, nothing happens.
        connect(chart, &Chart::upRequested, this, [this] {
            if (m_current && m_current->parent)
                selectInTable(m_current->parent);
        });
        connect(chart, &Chart::contextMenuFor, this, [this](const Node* node, const QPoint& globalPos) {
            if (node)
                showContextMenu(node, globalPos);
        });
    };
    wireChart(m_sunburst);
    wireChart(m_treemap);

    auto* toggles = new QHBoxLayout;
    toggles->addStretch();
    m_ringsButton = new QToolButton(pane);
    m_ringsButton->setText(tr("Gráfico de anillos"));
    m_ringsButton->setIcon(drawnIcon(this, true));
    m_treemapButton = new QToolButton(pane);
    m_treemapButton->setText(tr("Gráfico de árbol"));
    m_treemapButton->setIcon(drawnIcon(this, false));
    for (QToolButton* b : {m_ringsButton, m_treemapButton}) {
        b->setCheckable(true);
        // Both buttons share the pane as parent, so auto-exclusive checking keeps exactly one of
        // them on. The toggled handlers then show the matching chart.
        b->setAutoExclusive(true);
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIconSize(QSize(20, 20));
        toggles->addWidget(b);
    }
    m_ringsButton->setChecked(true);
    connect(m_ringsButton, &QToolButton::toggled, this, [this](bool on) {
        if (on)
            m_chartStack->setCurrentWidget(m_sunburst);
    });
    connect(m_treemapButton, &QToolButton::toggled, this, [this](bool on) {
        if (on)
            m_chartStack->setCurrentWidget(m_treemap);
    });
    toggles->addStretch();
    paneLayout->addLayout(toggles);
    splitter->addWidget(pane);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    // These are starting widths that nearly fill the 1100-pixel window; the equal stretch factors
    // share later resizes evenly.
    splitter->setSizes({540, 520});
    m_pageStack->addWidget(splitter);
}

void DiskUsageWindow::rescan()
{
    // The old tree stays in m_result and the model until onScanFinished. m_current still names the
    // shown folder, which onScanFinished uses to come back to it.
    m_pageStack->setCurrentIndex(0);
    // Re-enabled only in onScanFinished.
    m_rescanButton->setEnabled(false);
    m_progressLabel->setText(tr("Analizando %1…").arg(QDir::toNativeSeparators(m_path)));
    m_summaryLabel->clear();
    m_unreadableLabel->hide();
    m_scanner->start(m_path); // abandons a count still running, without waiting for it
}

void DiskUsageWindow::onProgress(qint64 items, qint64 bytes)
{
    // Shows the running item count and the byte count in both units, under the folder being
    // counted.
    m_progressLabel->setText(tr("Analizando %1…\n%2, %3")
                                 .arg(QDir::toNativeSeparators(m_path), itemsText(items), SizeFormat::both(bytes)));
}

void DiskUsageWindow::onScanFinished()
{
    // The path is taken before the pointers are cleared; it is the only way back to the same
    // folder in the new tree.
    const QString remembered = m_current ? m_current->path() : QString();
    m_model->setRoot(nullptr);
    m_sunburst->setRoot(nullptr);
    m_treemap->setRoot(nullptr);
    m_history.clear();
    m_current = nullptr;
    m_result = std::make_unique<Result>(m_scanner->takeResult()); // the old tree goes now
    m_rescanButton->setEnabled(true);
    const Node* root = m_result->root.get();
    // Without a root the window stays on the scanning page with recounting enabled, and
    // scanFinished is not emitted.
    if (!root)
        return;

    m_summaryLabel->setText(tr("Ocupado en disco: %1 · %2").arg(SizeFormat::both(root->sizeOnDisk), itemsText(root->items)));
    const qint64 unreadable = m_result->unreadableCount;
    m_unreadableLabel->setVisible(unreadable > 0);
    if (unreadable > 0) {
        const QString message = unreadable == 1
            ? tr("Una carpeta no se pudo leer: lo que hay en ella no está sumado.")
            : tr("%1 carpetas no se pudieron leer: lo que hay en ellas no está sumado.").arg(SizeFormat::count(unreadable));
        // The message is escaped because it sits inside rich text. The "#" href only makes it
        // clickable; linkActivated handles the click.
        m_unreadableLabel->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(message.toHtmlEscaped()));
    }
    m_model->setRoot(root);
    m_table->expand(m_model->indexFor(root));
    // Columns 1 to 3 fit their contents, while column 0 takes the stretch set in buildUi.
    for (int column = 1; column < 4; ++column)
        m_table->resizeColumnToContents(column);
    m_pageStack->setCurrentIndex(1);

    // Back to the folder shown before, or its deepest ancestor still there.
    const Node* target = root;
    const QString rootPath = root->path();
    // For example, with rootPath "/home/u" and remembered "/home/u/a/b/c", mid gives "/a/b/c" and
    // the parts are a, b and c. If c is gone, the walk stops at b. After the first count
    // remembered is empty, so the target stays at the root.
    if (remembered.startsWith(rootPath)) {
        const QStringList parts = remembered.mid(rootPath.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString& part : parts) {
            const auto& children = target->children;
            const auto it = std::find_if(children.cbegin(), children.cend(),
                                         [&](const std::unique_ptr<Node>& c) { return c->name == part; });
            if (it == children.cend())
                break;
            target = it->get();
        }
    }
    selectInTable(target);
    // Any entry pushed while reselecting is dropped, so a fresh count starts with no way back.
    m_history.clear();
    m_backButton->setEnabled(false);
    // Emitted only after a tree with a root is on screen.
    emit scanFinished();
}

} // namespace DiskUsage
