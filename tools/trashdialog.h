// TrashDialog: the top-level window "Papelera". It lists every item of
// every trash location of the user (tools/trash.h) in a sortable table,
// restores, erases and empties, shows an item's original folder, and lets
// items be dragged out: onto a file panel, which restores them there
// (restoreDropped), or onto another application, which gets copies.
//
// The listing runs on the global thread pool and is redone when the trash
// folders change; commands run as long jobs of the file-operation pool
// (FileOps::runLongJob) while the window waits, and each command shows all
// of its failures in one error list. GUI thread only. The main window keeps
// one instance without parent for the life of the program; closing it only
// hides it.
#pragma once

#include "tools/trash.h"

#include <QDialog>
#include <QFileSystemWatcher>
#include <QTimer>

#include <functional>

class QDrag;
class QLabel;
class QPushButton;
class TrashList;

class TrashDialog : public QDialog {
    Q_OBJECT
public:
    explicit TrashDialog(QWidget* parent = nullptr);
    ~TrashDialog() override;

    // Starts a background listing, or marks one as pending while one runs:
    // any number of requests during a listing give exactly one more.
    void reload();

    // Restores the items named in `data` (the "application/x-tzn-trash-items"
    // format) into `folder`. Every name conflict is asked before anything
    // moves; the moves run as one long job; all failures are shown in one
    // list over `parent`. Needs no open trash window.
    static void restoreDropped(QWidget* parent, const QByteArray& data, const QString& folder);

    // Runs every question, warning and name prompt of this window and of
    // restoreDropped (default: exec()); tests set it to answer them. For a
    // QMessageBox the answer is its clicked button; an empty function
    // restores the default.
    using DialogRunner = std::function<int(QDialog* dialog)>;
    static void setDialogRunner(DialogRunner runner);
    // Runs `dialog` through the installed runner, or exec() without one.
    static int runDialog(QDialog* dialog);
    // Runs a drag out of the table (default: QDrag::exec); tests set it.
    using DragRunner = std::function<Qt::DropAction(QDrag* drag, Qt::DropActions actions, Qt::DropAction preferred)>;
    static void setDragRunner(DragRunner runner);

Q_SIGNALS:
    // After every refill of the table.
    void loaded();
    // Show `folder` in the active panel; `exact` is false when it is only
    // the nearest existing folder above the item's vanished original folder.
    void showFolderRequested(const QString& folder, bool exact);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QList<Trash::Item> selectedItems() const;
    QStringList restoreSelected();
    QStringList eraseSelected();
    void askErase();
    void askEmpty();
    void showSelectedFolder();
    void showMenu(const QPoint& position);
    void updateButtons();
    void fill(const QList<Trash::Dir>& dirs, const QList<Trash::Item>& items);
    void dragFinished(Qt::DropAction action, const QString& name, int count);

    bool m_dragLeft = false;
    TrashList* m_list = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_restoreButton = nullptr;
    QPushButton* m_showFolderButton = nullptr;
    QPushButton* m_eraseButton = nullptr;
    QPushButton* m_emptyButton = nullptr;
    QFileSystemWatcher m_watcher;
    QTimer m_reloadTimer;
    QList<Trash::Dir> m_dirs;
    QList<Trash::Item> m_items;
    bool m_loading = false;
    bool m_reloadPending = false;
};
