/*
 * Implements the trash window: it builds the table, lists the trash on the global thread pool,
 * fills the rows, and reruns the listing when a watched trash folder changes. Each refill replaces
 * m_dirs and m_items together, and each row keeps its index into m_items, so selections map back
 * to the snapshot they were built from. Commands copy the selected items, run them through
 * FileOps::runLongJob, then call reload() and show every failure in one list. Drags out of the
 * table go through TrashList, which reports the outcome to dragFinished. The dialog and drag
 * runners are process-wide, so tests can answer every prompt.
 */
#include "tools/trashdialog.h"

#include "base/portalexport.h"
#include "base/sizeformat.h"
#include "fs/fileops.h"
#include "fs/fileopsui.h"
#include "help/helpdialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Each directoryChanged restarts the single-shot timer, so a burst of changes less than 300 ms
// apart gives a single reload once it settles.
constexpr int kReloadDelayMs = 300;
// Columns 2 and 3 keep their sort values under this role as a QDateTime and a qint64, apart from
// Qt::UserRole, which column 0 uses for the item index.
constexpr int kSortRole = Qt::UserRole + 1;

// One function-local runner shared by every dialog and by restoreDropped; while it is empty,
// runDialog falls back to exec().
TrashDialog::DialogRunner& dialogRunner()
{
    static TrashDialog::DialogRunner runner;
    return runner;
}

// The drag counterpart of dialogRunner(); while it is empty, startDrag calls QDrag::exec.
TrashDialog::DragRunner& dragRunner()
{
    static TrashDialog::DragRunner runner;
    return runner;
}

// One background listing.
struct Loaded {
    QList<Trash::Dir> dirs;
    QList<Trash::Item> items;
};

// Rows sort by date and size as values, everything else as text.
class TrashRow : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    // Without a tree the column defaults to 0. Rows with no valid date sort before dated ones, and
    // two undated rows compare equal because both directions return false.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == 2) {
            const QDateTime a = data(2, kSortRole).toDateTime();
            const QDateTime b = other.data(2, kSortRole).toDateTime();
            if (!a.isValid() || !b.isValid())
                return !a.isValid() && b.isValid();
            return a < b;
        }
        if (column == 3)
            return data(3, kSortRole).toLongLong() < other.data(3, kSortRole).toLongLong();
        return QString::localeAwareCompare(text(column), other.text(column)) < 0;
    }
};

} // namespace

// The table: drags its selected items out in the trash-items format.
class TrashList : public QTreeWidget {
public:
    TrashList(QWidget* parent, std::function<QList<Trash::Item>()> itemsForDrag,
              std::function<void(Qt::DropAction, const QString&, int)> onDragFinished)
        : QTreeWidget(parent)
        , m_itemsForDrag(std::move(itemsForDrag))
        , m_onDragFinished(std::move(onDragFinished))
    {
    }

protected:
    // Ignores the actions Qt offers and only ever offers a copy. The items are taken from the
    // selection when the drag starts, and PortalExport::addTo is the outgoing-data hook that the
    // header leaves to the caller.
    void startDrag(Qt::DropActions) override
    {
        const QList<Trash::Item> items = m_itemsForDrag();
        if (items.isEmpty())
            return;
        auto* drag = new QDrag(this);
        QMimeData* data = Trash::dragData(items);
        PortalExport::addTo(data);
        drag->setMimeData(data);
        if (QTreeWidgetItem* row = currentItem())
            drag->setPixmap(row->icon(0).pixmap(32, 32));
        const Qt::DropAction result = dragRunner() ? dragRunner()(drag, Qt::CopyAction, Qt::CopyAction)
                                                   : drag->exec(Qt::CopyAction, Qt::CopyAction);
        // With a runner installed, the QDrag is scheduled for deletion here; the list also owns it
        // as its parent.
        if (dragRunner())
            drag->deleteLater();
        // Passes the first item's name and the count so that dragFinished can name what was
        // refused.
        m_onDragFinished(result, items.first().displayName(), int(items.size()));
    }

private:
    std::function<QList<Trash::Item>()> m_itemsForDrag;
    std::function<void(Qt::DropAction, const QString&, int)> m_onDragFinished;
};

void TrashDialog::setDialogRunner(DialogRunner runner)
{
    dialogRunner() = std::move(runner);
}

void TrashDialog::setDragRunner(DragRunner runner)
{
    dragRunner() = std::move(runner);
}

int TrashDialog::runDialog(QDialog* dialog)
{
    // Returns the runner's answer, or exec()'s result when no runner is set; askConflict depends
    // on this value for input dialogs.
    return dialogRunner() ? dialogRunner()(dialog) : dialog->exec();
}

TrashDialog::TrashDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Papelera"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(940, 520);

    // Both callbacks capture this. The destructor disconnects the table before the members they
    // reach are destroyed.
    m_list = new TrashList(
        this, [this] { return selectedItems(); },
        [this](Qt::DropAction action, const QString& name, int count) { dragFinished(action, name, count); });
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSortingEnabled(true);
    // Opens with the newest deletions on top, using the date comparison in TrashRow.
    m_list->sortByColumn(2, Qt::DescendingOrder);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->setHeaderLabels({tr("Nombre"), tr("Carpeta original"), tr("Fecha de borrado"), tr("Tamaño")});
    QHeaderView* header = m_list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Interactive);
    header->resizeSection(1, 300);
    header->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_list->setDragEnabled(true);
    m_list->setDragDropMode(QAbstractItemView::DragOnly);
    // Drops are accepted on the window only so it sees enter and leave events for its own drag;
    // dropEvent still refuses every drop.
    setAcceptDrops(true);

    m_status = new QLabel(this);
    m_restoreButton = new QPushButton(QIcon::fromTheme(QStringLiteral("edit-undo")), tr("Restaurar"), this);
    m_showFolderButton =
        new QPushButton(QIcon::fromTheme(QStringLiteral("folder-open")), tr("Mostrar en su carpeta"), this);
    m_eraseButton =
        new QPushButton(QIcon::fromTheme(QStringLiteral("edit-delete")), tr("Eliminar definitivamente"), this);
    m_emptyButton = new QPushButton(QIcon::fromTheme(QStringLiteral("trash-empty")), tr("Vaciar papelera"), this);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::close);
    HelpDialog::addHelpButton(box, this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_restoreButton);
    buttons->addWidget(m_showFolderButton);
    buttons->addWidget(m_eraseButton);
    buttons->addWidget(m_emptyButton);
    buttons->addStretch();
    buttons->addWidget(box);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    // restoreSelected has already started a reload by the time its errors are shown.
    connect(m_restoreButton, &QPushButton::clicked, this,
            [this] { FileOps::showErrors(this, tr("Restaurar"), restoreSelected()); });
    connect(m_showFolderButton, &QPushButton::clicked, this, &TrashDialog::showSelectedFolder);
    connect(m_eraseButton, &QPushButton::clicked, this, &TrashDialog::askErase);
    connect(m_emptyButton, &QPushButton::clicked, this, &TrashDialog::askEmpty);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &TrashDialog::updateButtons);
    connect(m_list, &QWidget::customContextMenuRequested, this, &TrashDialog::showMenu);

    // Delete and Shift+Delete both lead to the confirmation. WidgetShortcut limits them to when
    // the table has focus.
    for (const QKeySequence& key : {QKeySequence(QKeySequence::Delete), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}) {
        auto* erase = new QAction(m_list);
        erase->setShortcut(key);
        erase->setShortcutContext(Qt::WidgetShortcut);
        connect(erase, &QAction::triggered, this, &TrashDialog::askErase);
        m_list->addAction(erase);
    }

    m_reloadTimer.setSingleShot(true);
    m_reloadTimer.setInterval(kReloadDelayMs);
    // qOverload<> selects the argument-less start(), so each change restarts the interval.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_reloadTimer, qOverload<>(&QTimer::start));
    connect(&m_reloadTimer, &QTimer::timeout, this, &TrashDialog::reload);

    // The buttons start disabled, because m_items is still empty until the first listing arrives
    // through fill().
    updateButtons();
    reload();
}

// A listing still running keeps its own copies; its result is dropped with
// the watcher. The table dies after this object's members: it must not
// reach back into them while it is torn down.
TrashDialog::~TrashDialog()
{
    m_list->disconnect(this);
}

void TrashDialog::reload()
{
    // While a listing runs, any number of requests only set the pending flag, and the finished
    // handler turns that flag into exactly one more listing.
    if (m_loading) {
        m_reloadPending = true;
        return;
    }
    m_loading = true;
    m_status->setText(tr("Leyendo la papelera…"));
    // The watcher is a child of this dialog, so if the dialog goes away first, the result is
    // dropped with it.
    auto* watcher = new QFutureWatcher<Loaded>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const Loaded result = watcher->result();
        watcher->deleteLater();
        m_loading = false;
        fill(result.dirs, result.items);
        if (m_reloadPending) {
            m_reloadPending = false;
            reload();
        }
    });
    // The worker lambda captures nothing from the dialog. It builds its own Loaded value, so the
    // pool thread never touches dialog state.
    watcher->setFuture(QtConcurrent::run([] {
        Loaded loaded;
        loaded.dirs = Trash::dirs();
        loaded.items = Trash::list(loaded.dirs);
        return loaded;
    }));
}

void TrashDialog::fill(const QList<Trash::Dir>& dirs, const QList<Trash::Item>& items)
{
    m_dirs = dirs;
    m_items = items;

    // The watched set is cleared and rebuilt from the new locations. A watch path that is not an
    // existing folder is skipped.
    const QStringList watched = m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    for (const Trash::Dir& dir : dirs) {
        const QString path = Trash::watchPath(dir);
        if (QFileInfo(path).isDir())
            m_watcher.addPath(path);
    }

    // Sorting is turned off while the rows go in so they are not sorted on every insert. Turning
    // it back on sorts once by the current column.
    m_list->setSortingEnabled(false);
    m_list->clear();
    QFileIconProvider icons;
    const QLocale locale;
    QList<QTreeWidgetItem*> rows;
    rows.reserve(items.size());
    for (int i = 0; i < items.size(); ++i) {
        const Trash::Item& item = items.at(i);
        auto* row = new TrashRow;
        row->setText(0, item.displayName());
        row->setIcon(0, icons.icon(QFileInfo(item.trashedPath)));
        // The index into m_items, which was replaced just above, so every row points into the same
        // snapshot.
        row->setData(0, Qt::UserRole, i);
        row->setToolTip(0, item.originalPath.isEmpty() ? item.trashedPath : item.originalPath);
        row->setText(1, item.originalPath.isEmpty()
                            ? tr("(desconocida)")
                            : QDir::toNativeSeparators(QFileInfo(item.originalPath).path()));
        row->setText(2, item.deletedAt.isValid() ? locale.toString(item.deletedAt, QLocale::ShortFormat) : QString());
        row->setData(2, kSortRole, item.deletedAt);
        row->setText(3, item.isDir ? tr("Carpeta") : SizeFormat::binary(item.size));
        row->setData(3, kSortRole, QVariant::fromValue<qint64>(item.size));
        row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        rows << row;
    }
    m_list->addTopLevelItems(rows);
    m_list->setSortingEnabled(true);

    // %Ln takes the count for plural forms, for example 1 gives the singular text.
    m_status->setText(items.isEmpty() ? tr("La papelera está vacía.")
                                      : tr("%Ln elemento(s) en la papelera", nullptr, int(items.size())));
    updateButtons();
    Q_EMIT loaded();
}

// Turns selected rows back into item copies through their stored index. An index outside m_items
// is skipped instead of failing.
QList<Trash::Item> TrashDialog::selectedItems() const
{
    QList<Trash::Item> out;
    const QList<QTreeWidgetItem*> rows = m_list->selectedItems();
    for (const QTreeWidgetItem* row : rows) {
        const int index = row->data(0, Qt::UserRole).toInt();
        if (index >= 0 && index < m_items.size())
            out << m_items.at(index);
    }
    return out;
}

void TrashDialog::updateButtons()
{
    const QList<Trash::Item> selected = selectedItems();
    const bool any = !m_list->selectedItems().isEmpty();
    m_restoreButton->setEnabled(any);
    // Only one selected item with a known origin can be shown. An empty originalPath means the
    // origin is unknown or unusable.
    m_showFolderButton->setEnabled(selected.size() == 1 && !selected.first().originalPath.isEmpty());
    m_eraseButton->setEnabled(any);
    // Emptying depends on the whole listing, not on the selection.
    m_emptyButton->setEnabled(!m_items.isEmpty());
}

QStringList TrashDialog::restoreSelected()
{
    const QList<Trash::Item> items = selectedItems();
    QStringList errors;
    // The lambda captures by reference because the window waits for the long job to finish before
    // continuing.
    FileOps::runLongJob(tr("Restaurar"), [&](FileOps::OpContext*) {
        for (const Trash::Item& item : items) {
            QString error;
            if (!Trash::restore(item, &error))
                errors << error;
        }
    });
    reload();
    return errors;
}

QStringList TrashDialog::eraseSelected()
{
    const QList<Trash::Item> items = selectedItems();
    QStringList errors;
    FileOps::runLongJob(tr("Eliminar definitivamente"), [&](FileOps::OpContext*) {
        for (const Trash::Item& item : items)
            Trash::erase(item, errors);
    });
    reload();
    return errors;
}

void TrashDialog::askErase()
{
    const QList<Trash::Item> items = selectedItems();
    if (items.isEmpty())
        return;
    const QString question = items.size() == 1
                                 ? tr("¿Eliminar definitivamente «%1»?").arg(items.first().displayName())
                                 : tr("¿Eliminar definitivamente %Ln elemento(s)?", nullptr, int(items.size()));
    QMessageBox box(QMessageBox::Warning, tr("Eliminar definitivamente"),
                    question + QStringLiteral("\n\n") + tr("Esta acción no se puede deshacer."), QMessageBox::NoButton,
                    this);
    QAbstractButton* erase = box.addButton(tr("Eliminar definitivamente"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
    // Cancel is both the default and the escape button, so Enter, Esc or closing the box never
    // erases; only a click on the erase button goes on.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    runDialog(&box);
    if (box.clickedButton() != erase)
        return;
    const QStringList errors = eraseSelected();
    FileOps::showErrors(this, tr("Eliminar definitivamente"), errors);
}

void TrashDialog::askEmpty()
{
    if (m_items.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, tr("Vaciar papelera"),
                    tr("¿Vaciar la papelera? Se eliminarán definitivamente %Ln elemento(s).", nullptr,
                       int(m_items.size()))
                        + QStringLiteral("\n\n") + tr("Esta acción no se puede deshacer."),
                    QMessageBox::NoButton, this);
    QAbstractButton* empty = box.addButton(tr("Vaciar papelera"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    runDialog(&box);
    if (box.clickedButton() != empty)
        return;
    // Empties the locations found by the last listing; they are not searched again here. The count
    // in the question also comes from that listing.
    const QList<Trash::Dir> dirs = m_dirs;
    QStringList errors;
    FileOps::runLongJob(tr("Vaciar papelera"), [&](FileOps::OpContext*) { Trash::empty(dirs, errors); });
    reload();
    FileOps::showErrors(this, tr("Vaciar papelera"), errors);
}

void TrashDialog::showSelectedFolder()
{
    const QList<Trash::Item> items = selectedItems();
    if (items.size() != 1)
        return;
    const QString folder = Trash::existingFolderFor(items.first());
    if (folder.isEmpty())
        return;
    // exact is true only when existingFolderFor found the original parent folder itself, not a
    // folder above it.
    Q_EMIT showFolderRequested(folder, folder == QFileInfo(items.first().originalPath).absolutePath());
}

void TrashDialog::showMenu(const QPoint& position)
{
    // No menu opens over empty space.
    if (!m_list->itemAt(position))
        return;
    QMenu menu(this);
    QAction* restore = menu.addAction(QIcon::fromTheme(QStringLiteral("edit-undo")), tr("Restaurar"));
    connect(restore, &QAction::triggered, this,
            [this] { FileOps::showErrors(this, tr("Restaurar"), restoreSelected()); });
    QAction* show = menu.addAction(QIcon::fromTheme(QStringLiteral("folder-open")), tr("Mostrar en su carpeta"));
    // Follows the button, which already applies the one-item, known-origin rule.
    show->setEnabled(m_showFolderButton->isEnabled());
    connect(show, &QAction::triggered, this, &TrashDialog::showSelectedFolder);
    QAction* erase = menu.addAction(QIcon::fromTheme(QStringLiteral("edit-delete")), tr("Eliminar definitivamente"));
    // Shown in the menu only; the working Delete shortcuts are the table actions added in the
    // constructor.
    erase->setShortcut(QKeySequence::Delete);
    erase->setShortcutVisibleInContextMenu(true);
    connect(erase, &QAction::triggered, this, &TrashDialog::askErase);
    menu.exec(m_list->viewport()->mapToGlobal(position));
}

void TrashDialog::dragEnterEvent(QDragEnterEvent* event)
{
    // Clears the left flag whenever a drag enters. Only trash-format drags are accepted, and
    // accepting is what lets dragLeaveEvent report the drag leaving.
    m_dragLeft = false;
    if (event->mimeData()->hasFormat(QLatin1String(Trash::kMimeType)))
        event->accept();
    else
        event->ignore();
}

void TrashDialog::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_dragLeft = true;
    event->accept();
}

void TrashDialog::dropEvent(QDropEvent* event)
{
    // Refusing a drop on the window itself makes the drag end with IgnoreAction while m_dragLeft
    // is still false, so dragFinished stays silent.
    event->ignore();
}

void TrashDialog::dragFinished(Qt::DropAction action, const QString& name, int count)
{
    // The flag is read and reset so the next drag starts clean.
    const bool left = m_dragLeft;
    m_dragLeft = false;
    // The explanation appears only when the drop was refused after the pointer left the window.
    // Example: releasing over another application that refuses gives IgnoreAction with left true,
    // so the message is shown, while releasing back over this window shows nothing.
    if (action != Qt::IgnoreAction || !left)
        return;
    const QString subject = count == 1 ? QStringLiteral("«%1»").arg(name) : tr("%Ln elemento(s)", nullptr, count);
    QMessageBox box(QMessageBox::Information, tr("Papelera"),
                    tr("La aplicación donde soltó %1 no lo aceptó: no es un tipo de archivo compatible con ella.")
                        .arg(subject),
                    QMessageBox::Ok, this);
    runDialog(&box);
}
