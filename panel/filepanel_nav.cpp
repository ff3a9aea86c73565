// FilePanel: showing a tab, history, views, selection and the status line.
#include "panel/filepanel.h"

#include "app/desktopentry.h"
#include "app/filetreeview.h"
#include "app/portalexport.h"
#include "app/prefsdialog.h"
#include "app/sizeformat.h"
#include "app/startuppaths.h"
#include "panel/dategroupiconview.h"
#include "panel/panelfilemodel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

QString FilePanel::currentPath() const
{
    if (currentTab < 0 || currentTab >= tabs.size())
        return QString();
    return tabs.at(currentTab).path;
}

void FilePanel::navigateTo(const QString& path)
{
    if (path.isEmpty() || currentTab < 0 || currentTab >= tabs.size())
        return;
    const QString clean = QDir::cleanPath(path);
    TabInfo& tab = tabs[currentTab];
    if (clean == tab.path)
        return;
    if (!tab.path.isEmpty())
        tab.back.append(tab.path);
    tab.forward.clear();
    tab.path = clean;
    tab.label = tabLabelFor(clean);
    tabBar->setTabText(currentTab, tab.label);
    loadTab(currentTab);
    updateNavActions();
}

void FilePanel::setPath(const QString& path)
{
    if (path.isEmpty() || currentTab < 0 || currentTab >= tabs.size())
        return;
    TabInfo& tab = tabs[currentTab];
    tab.path = QDir::cleanPath(path);
    tab.label = tabLabelFor(tab.path);
    tab.back.clear();
    tab.forward.clear();
    tabBar->setTabText(currentTab, tab.label);
    loadTab(currentTab);
    updateNavActions();
}

void FilePanel::openInNewTab(const QString& path, const QStringList& select)
{
    if (path.isEmpty() || isRemote())
        return;
    onNewTab();
    navigateTo(path);
    pendingSelection = select;
}

void FilePanel::navigateBack()
{
    if (currentTab < 0 || currentTab >= tabs.size() || tabs.at(currentTab).back.isEmpty())
        return;
    TabInfo& tab = tabs[currentTab];
    tab.forward.prepend(tab.path);
    tab.path = tab.back.takeLast();
    tab.label = tabLabelFor(tab.path);
    tabBar->setTabText(currentTab, tab.label);
    loadTab(currentTab);
    updateNavActions();
}

void FilePanel::navigateForward()
{
    if (currentTab < 0 || currentTab >= tabs.size() || tabs.at(currentTab).forward.isEmpty())
        return;
    TabInfo& tab = tabs[currentTab];
    tab.back.append(tab.path);
    tab.path = tab.forward.takeFirst();
    tab.label = tabLabelFor(tab.path);
    tabBar->setTabText(currentTab, tab.label);
    loadTab(currentTab);
    updateNavActions();
}

void FilePanel::onGoUp()
{
    QDir dir(currentPath());
    if (dir.cdUp())
        navigateTo(dir.absolutePath());
}

void FilePanel::refreshCurrentTab()
{
    if (currentTab >= 0)
        loadTab(currentTab);
}

void FilePanel::onRefresh()
{
    refreshCurrentTab();
}

void FilePanel::onPathEdited()
{
    const QString text = pathEdit->text();
    if (StartupPaths::isTrash(text)) {
        Q_EMIT trashRequested();
        return;
    }
    const QString folder = StartupPaths::folderFor(text, currentPath());
    if (folder.isEmpty()) {
        QMessageBox::warning(this, tr("Ruta"), tr("No existe la ruta:\n%1").arg(text));
        return;
    }
    navigateTo(folder);
    pathStack->setCurrentIndex(0);
}

void FilePanel::loadTab(int index)
{
    if (index < 0 || index >= tabs.size())
        return;
    const QString path = tabs.at(index).path;
    const QModelIndex root = fileModel->setRootPath(path);
    detailsView->setRootIndex(root);
    listView->setRootIndex(root);
    detailsView->clearSelection();
    listView->clearSelection();
    if (viewMode == 3)
        dateView->setPath(path);
    if (embeddedTree->isVisible())
        embeddedTree->syncToPath(path);
    updatePathBar();
    updateStatusBar();
    Q_EMIT pathChanged(path);
}

void FilePanel::updateNavActions()
{
    const bool valid = currentTab >= 0 && currentTab < tabs.size();
    backAction->setEnabled(valid && !tabs.at(currentTab).back.isEmpty());
    forwardAction->setEnabled(valid && !tabs.at(currentTab).forward.isEmpty());
}

void FilePanel::updatePathBar()
{
    while (QLayoutItem* item = breadcrumbLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QString path = currentPath();
    pathEdit->setText(QDir::toNativeSeparators(path));
    QString walked;
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    auto addCrumb = [this](const QString& text, const QString& target) {
        auto* b = new QToolButton(breadcrumbBar);
        b->setText(text);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, [this, target] { navigateTo(target); });
        breadcrumbLayout->addWidget(b);
    };
    addCrumb(QStringLiteral("/"), QStringLiteral("/"));
    for (const QString& part : parts) {
        walked += QLatin1Char('/') + part;
        addCrumb(part, walked);
    }
    breadcrumbLayout->addStretch(1);
}

void FilePanel::updateStatusBar()
{
    const QModelIndex root = fileModel->index(currentPath());
    const int rows = fileModel->rowCount(root);
    const QStringList selected = selectedFiles();
    QString text = tr("%n elemento(s)", nullptr, rows);
    if (!selected.isEmpty()) {
        qint64 bytes = 0;
        for (const QString& p : selected)
            bytes += QFileInfo(p).size();
        text += QLatin1String(" · ") + tr("%n seleccionado(s)", nullptr, int(selected.size()))
            + QLatin1String(" (") + SizeFormat::binary(bytes) + QLatin1Char(')');
    }
    statusLabel->setText(text);
}

QAbstractItemView* FilePanel::activeView() const
{
    return viewMode == 0 ? static_cast<QAbstractItemView*>(detailsView) : static_cast<QAbstractItemView*>(listView);
}

void FilePanel::applyViewMode()
{
    detailsAction->setChecked(viewMode == 0);
    listAction->setChecked(viewMode == 1);
    iconsAction->setChecked(viewMode == 2);
    iconsByDateAction->setChecked(viewMode == 3);
    switch (viewMode) {
    case 0:
        viewStack->setCurrentWidget(detailsView);
        break;
    case 1:
        listView->setViewMode(QListView::ListMode);
        listView->setFlow(QListView::TopToBottom);
        listView->setWrapping(true);
        listView->setIconSize(QSize(16, 16));
        listView->setGridSize(QSize());
        viewStack->setCurrentWidget(listView);
        break;
    case 2: {
        const int size = PrefsDialog::defaultIconSize();
        listView->setViewMode(QListView::IconMode);
        listView->setIconSize(QSize(size, size));
        listView->setResizeMode(QListView::Adjust);
        viewStack->setCurrentWidget(listView);
        break;
    }
    case 3:
        dateView->setPath(currentPath());
        viewStack->setCurrentWidget(dateView);
        break;
    }
}

void FilePanel::setViewMode(PanelViewMode mode)
{
    if (mode < 0 || mode > 3)
        mode = PrefsDialog::defaultViewMode();
    viewMode = mode;
    applyViewMode();
}

void FilePanel::onViewDetails()
{
    setViewMode(0);
}

void FilePanel::onViewList()
{
    setViewMode(1);
}

void FilePanel::onViewIcons()
{
    setViewMode(2);
}

void FilePanel::onViewIconsDate()
{
    setViewMode(3);
}

void FilePanel::setShowHidden(bool show)
{
    if (showHidden == show)
        return;
    showHidden = show;
    QDir::Filters f = fileModel->filter();
    f.setFlag(QDir::Hidden, show);
    fileModel->setFilter(f);
}

void FilePanel::setSingleClickOpen(bool single)
{
    if (singleClickOpen == single)
        return;
    singleClickOpen = single;
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(detailsView), static_cast<QAbstractItemView*>(listView)}) {
        disconnect(view, &QAbstractItemView::doubleClicked, this, &FilePanel::onItemActivated);
        disconnect(view, &QAbstractItemView::clicked, this, &FilePanel::onItemActivated);
        if (single)
            connect(view, &QAbstractItemView::clicked, this, &FilePanel::onItemActivated);
        else
            connect(view, &QAbstractItemView::doubleClicked, this, &FilePanel::onItemActivated);
    }
}

void FilePanel::setEmbeddedTreeVisible(bool visible)
{
    embeddedTree->setVisible(visible);
    treeToggle->setChecked(visible);
    if (visible)
        embeddedTree->syncToPath(currentPath());
}

bool FilePanel::embeddedTreeVisible() const
{
    return !embeddedTree->isHidden();
}

void FilePanel::onToggleTree()
{
    setEmbeddedTreeVisible(treeToggle->isChecked());
}

QStringList FilePanel::selectedFiles() const
{
    if (viewMode == 3)
        return dateView->selectedPaths();
    QStringList out;
    const QModelIndexList rows = activeView()->selectionModel()->selectedRows(0);
    for (const QModelIndex& index : rows)
        out << fileModel->filePath(index);
    return out;
}

void FilePanel::selectAll()
{
    activeView()->selectAll();
}

void FilePanel::invertSelection()
{
    QAbstractItemView* view = activeView();
    const QModelIndex root = view->rootIndex();
    const int rows = fileModel->rowCount(root);
    if (rows == 0)
        return;
    const QItemSelection all(fileModel->index(0, 0, root),
                             fileModel->index(rows - 1, fileModel->columnCount(root) - 1, root));
    view->selectionModel()->select(all, QItemSelectionModel::Toggle);
}

void FilePanel::onItemActivated(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString path = fileModel->filePath(index);
    const QString folder = DesktopEntry::folderTarget(path);
    if (!folder.isEmpty())
        navigateTo(folder);
    else
        Q_EMIT fileActivated(path);
}

void FilePanel::onSelectionChanged()
{
    queueStatusRefresh();
    const QStringList paths = selectedFiles();
    qint64 total = 0;
    for (const QString& p : paths)
        total += QFileInfo(p).size();
    Q_EMIT selectionChanged(int(paths.size()), total);
}

void FilePanel::onMiniCut()
{
    const QStringList paths = selectedFiles();
    if (paths.isEmpty() || isRemote())
        return;
    Q_EMIT cutRequested(paths);
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    mime->setUrls(urls);
    mime->setData(QStringLiteral("x-special/gnome-copied-files"), ("cut\n" + paths.join(QLatin1Char('\n'))).toUtf8());
    PortalExport::addTo(mime);
    QApplication::clipboard()->setMimeData(mime);
}

void FilePanel::onMiniCopy()
{
    const QStringList paths = selectedFiles();
    if (paths.isEmpty() || isRemote())
        return;
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    mime->setUrls(urls);
    mime->setData(QStringLiteral("x-special/gnome-copied-files"), ("copy\n" + paths.join(QLatin1Char('\n'))).toUtf8());
    PortalExport::addTo(mime);
    QApplication::clipboard()->setMimeData(mime);
}

void FilePanel::onMiniPaste()
{
    Q_EMIT pasteRequested(currentPath());
}
