/*
 * A folder-only tree view whose file-system model is created lazily, on the first show or the
 * first sync, and rooted at the file-system root. Clicks emit directorySelected with the row's
 * path, and right clicks go to folderMenuHandler; both do nothing before the model exists.
 */
#include "app/filetreeview.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>

FileTreeView::FileTreeView(QWidget* parent)
    : QTreeView(parent)
{
    setHeaderHidden(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex index = indexAt(pos);
        if (!index.isValid() || !m_model || !folderMenuHandler)
            return;
        folderMenuHandler(viewport()->mapToGlobal(pos), m_model->filePath(index));
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (!m_model)
            return;
        const QString path = m_model->filePath(index);
        if (!path.isEmpty())
            Q_EMIT directorySelected(path);
    });
}

void FileTreeView::ensureRooted()
{
    // m_rooted makes this run once, whichever caller comes first; only column 0, the name, stays
    // visible.
    if (m_rooted)
        return;
    m_rooted = true;
    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::Dirs | QDir::Drives | QDir::NoDotAndDotDot);
    m_model->setRootPath(QDir::rootPath());
    setModel(m_model);
    for (int c = 1; c < m_model->columnCount(); ++c)
        hideColumn(c);
    setRootIndex(m_model->index(QDir::rootPath()));
}

void FileTreeView::showEvent(QShowEvent* event)
{
    ensureRooted();
    QTreeView::showEvent(event);
}

void FileTreeView::syncToPath(const QString& path)
{
    if (path.isEmpty())
        return;
    ensureRooted();
    const QModelIndex index = m_model->index(path);
    if (!index.isValid())
        return;
    // Every ancestor is expanded so the row can be reached before it is scrolled to and made
    // current.
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        expand(p);
    scrollTo(index);
    setCurrentIndex(index);
}
