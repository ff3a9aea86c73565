// The disk-usage window: moving between folders, the breadcrumb and the
// context menu of a folder.

#include "diskusage/diskusagewindow.h"

#include "diskusage/duchart.h"
#include "diskusage/treemodel.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QSysInfo>
#include <QToolButton>
#include <QTreeView>

namespace DiskUsage {

namespace {

// The root's crumb: its own name, a drive's letter and colon, or nothing
// (the root of the file system has only the host crumb).
QString crumbText(const Node* node)
{
    // Only the root's name is a full path; other nodes show their own name. For example, "/home/u"
    // gives "u", "C:/" has no file name and gives "C:", and "/" gives nothing.
    if (node->parent)
        return node->name;
    const QString name = QFileInfo(node->name).fileName();
    if (!name.isEmpty())
        return name;
    if (node->name.size() >= 2 && node->name.at(1) == QLatin1Char(':'))
        return node->name.left(2);
    return QString();
}

} // namespace

void DiskUsageWindow::showNode(const Node* node, bool pushHistory)
{
    // Null and the already shown folder are ignored, so repeated signals for one folder push the
    // history only once.
    if (!node || node == m_current)
        return;
    if (m_current && pushHistory)
        m_history.append(m_current);
    m_current = node;
    m_sunburst->setRoot(node);
    m_treemap->setRoot(node);
    m_backButton->setEnabled(!m_history.isEmpty());
    rebuildBreadcrumb();
}

void DiskUsageWindow::selectInTable(const Node* node)
{
    const QModelIndex index = m_model->indexFor(node);
    if (!node || !index.isValid())
        return; // a stale crumb or chart signal
    // All ancestors are expanded first, so the row can be made current and scrolled into view.
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        m_table->expand(p);
    // This emits currentRowChanged, whose handler already calls showNode. The call below then
    // returns early, unless the row was already current and no signal came.
    m_table->setCurrentIndex(index);
    m_table->scrollTo(index, QAbstractItemView::EnsureVisible);
    showNode(node, true);
}

void DiskUsageWindow::goBack()
{
    if (m_history.isEmpty())
        return;
    const Node* node = m_history.takeLast();
    // m_current is set directly rather than through showNode, so no new history entry is made.
    m_current = node;
    m_sunburst->setRoot(node);
    m_treemap->setRoot(node);
    m_backButton->setEnabled(!m_history.isEmpty());
    rebuildBreadcrumb();
    // Follow in the table without making a new history entry.
    QItemSelectionModel* selection = m_table->selectionModel();
    // While signals are blocked, the table follows without its currentRowChanged handler pushing
    // the folder straight back onto the history.
    const bool wasBlocked = selection->blockSignals(true);
    const QModelIndex index = m_model->indexFor(node);
    m_table->setCurrentIndex(index);
    m_table->scrollTo(index, QAbstractItemView::EnsureVisible);
    m_backButton->setEnabled(!m_history.isEmpty());
    selection->blockSignals(wasBlocked);
    m_table->viewport()->update();
}

void DiskUsageWindow::rebuildBreadcrumb()
{
    // Deletes every crumb, slash, icon and the old stretch, so each rebuild starts from an empty
    // layout.
    while (QLayoutItem* item = m_breadcrumbLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto* drive = new QLabel(m_breadcrumb);
    drive->setPixmap(QIcon::fromTheme(QStringLiteral("drive-harddisk"), style()->standardIcon(QStyle::SP_DriveHDIcon))
                         .pixmap(18, 18));
    m_breadcrumbLayout->addWidget(drive);

    QList<const Node*> chain;
    // Walks up from the current folder, prepending, so the chain runs from the top folder down to
    // the current one.
    for (const Node* n = m_current; n; n = n->parent)
        chain.prepend(n);
    const auto addCrumb = [this](const QString& text, const Node* node) {
        auto* button = new QToolButton(m_breadcrumb);
        button->setText(text);
        button->setAutoRaise(true);
        // The node pointer is captured by value. The crumbs are rebuilt on every navigation, and
        // selectInTable ignores a node the model no longer has.
        connect(button, &QToolButton::clicked, this, [this, node] {
            if (node)
                selectInTable(node);
        });
        m_breadcrumbLayout->addWidget(button);
    };
    // The host-name crumb leads to the top folder; before any result it has no target.
    addCrumb(QSysInfo::machineHostName(), chain.isEmpty() ? nullptr : chain.first());
    for (const Node* node : std::as_const(chain)) {
        const QString text = crumbText(node);
        if (text.isEmpty())
            continue;
        auto* slash = new QLabel(QStringLiteral("/"), m_breadcrumb);
        slash->setStyleSheet(QStringLiteral("color: palette(mid);"));
        m_breadcrumbLayout->addWidget(slash);
        addCrumb(text, node);
    }
    m_breadcrumbLayout->addStretch();
}

void DiskUsageWindow::showContextMenu(const Node* node, const QPoint& globalPos)
{
    // The path is copied before exec because the node may point into a tree freed while the menu
    // is open.
    const QString path = node->path();
    // Without a parent: the window may go while the menu is open.
    QMenu menu;
    QAction* open = menu.addAction(QIcon::fromTheme(QStringLiteral("folder-open")), tr("Abrir carpeta"));
    QAction* copy = menu.addAction(QIcon::fromTheme(QStringLiteral("edit-copy")), tr("Copiar ruta"));
    // QPointer becomes null if the window is deleted during exec's nested event loop.
    QPointer<DiskUsageWindow> alive(this);
    QAction* chosen = menu.exec(globalPos);
    if (!alive)
        return;
    if (chosen == open)
        emit openFolderRequested(path);
    else if (chosen == copy)
        QApplication::clipboard()->setText(QDir::toNativeSeparators(path));
}

} // namespace DiskUsage
