/*
 * Shows only the folders of a file-system model in one unlabeled column. The root is set lazily to
 * the file-system root on first show or first sync, unless setRootPath chose one earlier. Clicks
 * become directorySelected and context-menu requests go to folderMenuHandler, each with the row's
 * path. The delegate draws whichever row is current in bold.
 */
#include "base/filetreeview.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>

namespace {
constexpr QDir::Filters kFolders = QDir::Dirs | QDir::NoDotAndDotDot;
}

FileTreeView::FileTreeView(QWidget* parent)
    : QTreeView(parent)
{
    m_model = new QFileSystemModel(this);
    m_model->setFilter(kFolders);
    setModel(m_model);
    // Column 0 holds the name; every other column is hidden.
    for (int c = 1; c < m_model->columnCount(QModelIndex()); ++c)
        hideColumn(c);
    setHeaderHidden(true);
    setAnimated(true);
    setUniformRowHeights(true);
    setItemDelegate(new BoldCurrentDelegate(this));
    connect(this, &QAbstractItemView::clicked, this, &FileTreeView::onClicked);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex index = indexAt(pos);
        // A request over empty space gives an invalid index and shows no menu.
        if (!index.isValid() || !folderMenuHandler)
            return;
        folderMenuHandler(viewport()->mapToGlobal(pos), m_model->filePath(index));
    });
}

FileTreeView::~FileTreeView()
{
    // The handler may hold pointers into the owner; drop it before the
    // children go.
    folderMenuHandler = nullptr;
}

void FileTreeView::ensureRooted()
{
    if (m_rootSet)
        return;
    m_rootSet = true;
    m_model->setRootPath(QDir::rootPath());
    setRootIndex(m_model->index(QDir::rootPath()));
}

void FileTreeView::setRootPath(const QString& path)
{
    m_rootSet = true;
    m_model->setRootPath(path);
    setRootIndex(m_model->index(path));
}

void FileTreeView::setShowHiddenFiles(bool show)
{
    // Both branches keep kFolders, so files never appear; only hidden folders are toggled.
    m_model->setFilter(show ? (kFolders | QDir::Hidden) : kFolders);
}

void FileTreeView::showEvent(QShowEvent* event)
{
    // Rooting here rather than in the constructor defers setting the model's root until the view
    // is first shown or synced.
    ensureRooted();
    QTreeView::showEvent(event);
}

void FileTreeView::onClicked(const QModelIndex& index)
{
    const QString path = m_model->filePath(index);
    if (!path.isEmpty())
        Q_EMIT directorySelected(path);
}

void FileTreeView::syncToPath(const QString& path)
{
    if (path.isEmpty())
        return;
    ensureRooted();
    const QModelIndex index = m_model->index(path);
    if (!index.isValid())
        return;
    expand(index);
    scrollTo(index, QAbstractItemView::EnsureVisible);
    setCurrentIndex(index);
    // Repaints so the old and the new current rows redraw with their new font weights.
    viewport()->update();
}

BoldCurrentDelegate::BoldCurrentDelegate(QTreeView* view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
}

void BoldCurrentDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Checks the view's current index on every paint, so the bold row follows setCurrentIndex
    // without extra bookkeeping.
    if (m_view && index == m_view->currentIndex())
        option->font.setWeight(QFont::Bold);
}
