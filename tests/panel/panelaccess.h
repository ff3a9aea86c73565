// Test access to a FilePanel's widgets and private steps (FilePanel names
// this class its friend). Header-only, shared by the panel tests.
#pragma once

#include "app/filetreeview.h"
#include "panel/filepanel.h"
#include "panel/markdelegate.h"
#include "panel/panelfilemodel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeView>

#include "temptree.h"

class PanelTestAccess {
public:
    explicit PanelTestAccess(FilePanel& panel) : p(panel) {}

    QTreeView* details() const { return p.detailsView; }
    QListView* list() const { return p.listView; }
    QStackedWidget* viewStack() const { return p.viewStack; }
    QStackedWidget* pathStack() const { return p.pathStack; }
    QWidget* breadcrumbBar() const { return p.breadcrumbBar; }
    QLineEdit* pathEdit() const { return p.pathEdit; }
    QLabel* status() const { return p.statusLabel; }
    PanelFileModel* model() const { return p.fileModel; }
    MarkDelegate* markDelegate() const { return p.markDelegate; }
    QAction* back() const { return p.backAction; }
    QAction* forward() const { return p.forwardAction; }
    QList<QAction*> viewActions() const { return {p.detailsAction, p.listAction, p.iconsAction, p.iconsByDateAction}; }
    FileTreeView* embeddedTree() const { return p.embeddedTree; }
    int viewMode() const { return p.viewMode; }
    int sortColumn() const { return p.sortColumn; }
    bool showHidden() const { return p.showHidden; }

    void pathEdited() { p.onPathEdited(); }
    void goUp() { p.onGoUp(); }
    void adjustIconSize(int step) { p.adjustIconSize(step); }
    void fitIconGrid() { p.fitIconGrid(); }
    void showHistoryMenu(bool back) { p.showHistoryMenu(back); }
    void switchToEditMode() { p.switchToEditMode(); }
    void updateBreadcrumb(const QString& path) { p.updateBreadcrumb(path); }
    void updateStatusBar() { p.updateStatusBar(); }
    static void trackRecentPath(const QString& path) { FilePanel::trackRecentPath(path); }

    // Waits until the current folder is listed completely.
    bool waitListed() const
    {
        return TestWait::until([this] {
            return p.fileModel->isLoaded() && p.fileModel->rootPath() == p.currentPath();
        });
    }

    // Selects entries of the current folder by name in the active view.
    void select(const QStringList& names)
    {
        QAbstractItemView* view = p.activeView();
        for (const QString& n : names) {
            const QModelIndex i = p.fileModel->index(p.currentPath() + QLatin1Char('/') + n);
            view->selectionModel()->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // The popup menu the panel has open, if any.
    QMenu* openMenu() const
    {
        for (QMenu* m : p.findChildren<QMenu*>())
            if (m->isVisible())
                return m;
        return nullptr;
    }

private:
    FilePanel& p;
};

// Answers the next message box: records its title and text, then closes it.
struct MessageBoxCatcher {
    QString title;
    QString text;
    int seen = 0;
    QTimer timer;
    MessageBoxCatcher()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                ++seen;
                box->accept();
            }
        });
        timer.start();
    }
};
