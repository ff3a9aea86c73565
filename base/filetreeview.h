// FileTreeView: the folder tree of the whole file system, shown below the
// places in the main window's tree dock and once more inside each file
// panel. Folders only, one name column, no header, the current folder drawn
// bold. The model (the toolkit's file-system model) watches and loads
// folders by itself on its own gatherer thread; the view only roots it, sets
// the filter, marks the current row and hands clicks and context-menu
// requests to its owner. GUI thread only.
#pragma once

#include <QPoint>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <functional>

class QFileSystemModel;

class FileTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit FileTreeView(QWidget* parent = nullptr);
    ~FileTreeView() override;

    // Expands `path`, scrolls it into view and makes it the current (bold)
    // row. Empty paths and paths the model cannot index change nothing.
    // Roots the tree at the file-system root when nothing rooted it yet, so
    // a view that was never shown still follows.
    void syncToPath(const QString& path);

    // Folders without, or with, hidden folders.
    void setShowHiddenFiles(bool show);

    // Roots model and view at `path`; the default root is then never
    // applied.
    void setRootPath(const QString& path);

    QFileSystemModel* fileSystemModel() const { return m_model; }

    // Called with the global position and the folder under the pointer on
    // a context-menu request over a row; the owner shows its folder menu.
    // Empty by default: the request then does nothing.
    std::function<void(const QPoint& globalPos, const QString& path)> folderMenuHandler;

Q_SIGNALS:
    // A clicked row's folder; never empty.
    void directorySelected(const QString& path);

public Q_SLOTS:
    void onClicked(const QModelIndex& index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ensureRooted();

    QFileSystemModel* m_model = nullptr;
    bool m_rootSet = false;
};

// Draws the view's current row in bold; every other row as the base does.
class BoldCurrentDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit BoldCurrentDelegate(QTreeView* view);
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QTreeView* m_view;
};
