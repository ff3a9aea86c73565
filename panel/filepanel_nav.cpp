// FilePanel: pointing a tab at a folder, showing a tab, and the back and
// forward history with its menus.
#include "panel/filepanel.h"

#include "base/filetreeview.h"
#include "base/startuppaths.h"
#include "fs/remotebackend.h"
#include "panel/dategroupiconview.h"
#include "panel/panelfilemodel.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

namespace {

// Folders inside the recent-files link folder never enter the recent list.
const QLatin1String kRecentLinksMarker("tzn_recents");

// `path` or the nearest folder above it that exists ("/" at worst).
QString nearestExistingFolder(QString path)
{
    while (!QFileInfo(path).isDir()) {
        const QString up = QFileInfo(path).path();
        if (up == path)
            return QStringLiteral("/");
        path = up;
    }
    return path;
}

} // namespace

QString FilePanel::currentPath() const
{
    if (currentTab < 0 || currentTab >= tabs.size())
        return QString();
    return tabs.at(currentTab).path;
}

// Ordinary navigation: an empty path or no current tab does nothing; otherwise the shown folder is
// pushed onto back, forward is dropped, and the new folder is loaded.
void FilePanel::navigateTo(const QString& path)
{
    if (path.isEmpty() || currentTab < 0 || currentTab >= tabs.size())
        return;
    // cleanPath makes "/a/b/" and "/a//b" both "/a/b", so the check below treats them as the
    // folder already shown.
    const QString clean = QDir::cleanPath(path);
    TabInfo& tab = tabs[currentTab];
    if (clean == tab.path)
        return; // the folder shown: no reload, no history
    // A tab with no folder yet, such as a fresh one, adds no empty entry to back.
    if (!tab.path.isEmpty())
        tab.back.append(tab.path);
    // Moving somewhere new starts a new branch of history, so the old forward steps no longer
    // apply.
    tab.forward.clear();
    tab.path = clean;
    tab.label = tabLabelFor(clean);
    tabBar->setTabText(currentTab, tab.label);
    loadTab(currentTab);
    updateNavActions();
    // Only local folders that exist are recorded as recent; remote paths and paths inside the
    // recent-links folder are skipped.
    if (!remoteMode && !clean.contains(kRecentLinksMarker) && QFileInfo(clean).isDir())
        trackRecentPath(clean);
}

// Unlike navigateTo, the same folder is reloaded rather than skipped, and both back and forward
// are cleared.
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

// back is kept oldest-first and forward nearest-first: with back [/a, /b] and path /c, one step
// gives path /b, back [/a] and forward [/c].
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

// Choosing the entry i steps away repeats single steps i times, so both lists stay ordered exactly
// as with the buttons.
void FilePanel::showHistoryMenu(bool back)
{
    if (currentTab < 0 || currentTab >= tabs.size())
        return;
    const QStringList& list = back ? tabs.at(currentTab).back : tabs.at(currentTab).forward;
    if (list.isEmpty())
        return;
    // When the action has no widget in navBar the menu opens at the cursor instead.
    QWidget* button = (back ? navBar->widgetForAction(backAction) : navBar->widgetForAction(forwardAction));
    auto* menu = new QMenu(this);
    // Nothing else holds the menu, so it deletes itself once closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QIcon folderIcon = QIcon::fromTheme(QStringLiteral("folder"));
    const int n = int(list.size());
    for (int i = 0; i < n; ++i) {
        // Back: the most recent first; forward: in list order.
        const QString entry = back ? list.at(n - 1 - i) : list.at(i);
        QAction* a = menu->addAction(folderIcon, entry);
        const int steps = i + 1;
        // The lambda captures a step count, not a path; each step re-checks its list, so a history
        // that shrank meanwhile makes the extra steps do nothing.
        connect(a, &QAction::triggered, this, [this, back, steps] {
            for (int s = 0; s < steps; ++s) {
                if (back)
                    navigateBack();
                else
                    navigateForward();
            }
        });
    }
    // The menu drops from the button's bottom-left corner.
    const QPoint at = button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos();
    menu->popup(at);
}

void FilePanel::onGoUp()
{
    if (remoteMode) {
        if (!remoteBackend)
            return;
        const QString dir = QDir::cleanPath(remoteFolder);
        if (dir.isEmpty() || dir == QLatin1String("/"))
            return;
        // section(0, -2) drops the last part: "/srv/www" gives "/srv", while "/srv" gives "" and
        // so "/". The parent is listed directly, with no history entry.
        QString parent = dir.section(QLatin1Char('/'), 0, -2);
        if (parent.isEmpty())
            parent = QStringLiteral("/");
        listRemote(parent);
        return;
    }
    QDir dir(currentPath());
    // cdUp fails at "/", so going up from the root does nothing.
    if (dir.cdUp())
        navigateTo(dir.absolutePath());
}

// Unlike loadTab, this keeps the selection and the history; in remote mode it only lists
// remoteFolder again.
void FilePanel::refreshCurrentTab()
{
    if (remoteMode) {
        if (remoteBackend)
            remoteBackend->listDir(remoteFolder);
        return;
    }
    if (currentTab < 0 || currentTab >= tabs.size())
        return;
    const QString path = tabs.at(currentTab).path;
    resetThumbnails();
    const QModelIndex root = fileModel->setRootPath(path);
    detailsView->setRootIndex(root);
    listView->setRootIndex(root);
    if (viewMode == 3)
        dateView->refresh();
    updateStatusBar();
}

void FilePanel::onRefresh()
{
    refreshCurrentTab();
}

// Remote panels do nothing. The selection is applied on a zero-delay timer, once control is back
// in the event loop after the new tab's folder has been set.
void FilePanel::openInNewTab(const QString& path, const QStringList& select)
{
    if (path.isEmpty() || isRemote())
        return;
    onNewTab();
    navigateTo(path);
    tabs[currentTab].pendingSelection = select;
    if (!select.isEmpty())
        QTimer::singleShot(0, this, [this] { applyPendingSelection(); });
}

// Remote text goes to navigateTo unchecked. Locally the trash name is tested first and restores
// the edit's text, then folderFor resolves the text against the current folder; an empty result
// gives the warning.
void FilePanel::onPathEdited()
{
    const QString text = pathEdit->text().trimmed();
    if (remoteMode) {
        navigateTo(text);
        return;
    }
    if (StartupPaths::isTrash(text)) {
        pathEdit->setText(currentPath());
        Q_EMIT trashRequested();
        return;
    }
    if (text.isEmpty())
        return;
    const QString folder = StartupPaths::folderFor(QDir::fromNativeSeparators(text), currentPath());
    if (!folder.isEmpty()) {
        navigateTo(folder);
        return;
    }
    QMessageBox::warning(this, tr("Ruta"), tr("No existe la carpeta «%1».").arg(text));
}

void FilePanel::loadTab(int index)
{
    if (index < 0 || index >= tabs.size())
        return;
    // A notice from the previous folder must not carry over; a missing folder below sets a new
    // one.
    statusNotice.clear();
    if (remoteMode) {
        // A server folder: the listing says whether it exists.
        listRemote(tabs.at(index).path);
        updateNavActions();
        return;
    }
    if (!tabs.at(index).path.isEmpty() && !QFileInfo(tabs.at(index).path).isDir()) {
        // Gone since it was chosen (deleted, renamed or unmounted elsewhere,
        // or a history step to such a folder): the nearest folder above
        // that exists is shown instead, and the status line says why.
        TabInfo& tab = tabs[index];
        // For example "/mnt/usb/photos" after an unmount becomes "/mnt" if that exists; back and
        // forward entries are left unchanged.
        const QString missing = tab.path;
        tab.path = nearestExistingFolder(missing);
        tab.label = tabLabelFor(tab.path);
        tabBar->setTabText(index, tab.label);
        showStatusNotice(tr("No existe la carpeta «%1».").arg(QDir::toNativeSeparators(missing)));
    }
    const QString path = tabs.at(index).path;
    detailsView->clearSelection();
    listView->clearSelection();
    resetThumbnails();
    // Both views get the same root index, so they always show the same folder.
    const QModelIndex root = fileModel->setRootPath(path);
    detailsView->setRootIndex(root);
    listView->setRootIndex(root);
    if (viewMode == 3)
        dateView->setPath(path);
    updatePathBar();
    updateStatusBar();
    // The embedded tree follows the folder only while it is visible.
    if (embeddedTree->isVisible())
        embeddedTree->syncToPath(path);
    Q_EMIT pathChanged(path);
}

void FilePanel::updateNavActions()
{
    // With no current tab both actions are disabled; && stops before tabs.at is reached with a bad
    // index.
    const bool valid = currentTab >= 0 && currentTab < tabs.size();
    backAction->setEnabled(valid && !tabs.at(currentTab).back.isEmpty());
    forwardAction->setEnabled(valid && !tabs.at(currentTab).forward.isEmpty());
}
