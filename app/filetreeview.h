// The folder tree: folders only, one name column, no header, the current
// folder drawn bold. Used in the places sidebar and inside each panel.
#pragma once

#include <QPoint>
#include <QTreeView>

#include <functional>

class QFileSystemModel;

class FileTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit FileTreeView(QWidget* parent = nullptr);

    // Expands the tree down to `path` and makes it current; empty and
    // unknown paths are ignored. Roots the tree at "/" on first use.
    void syncToPath(const QString& path);

    // Called with the global position and the folder on a right click over
    // a row; the owner shows its folder menu there.
    std::function<void(const QPoint&, const QString&)> folderMenuHandler;

Q_SIGNALS:
    void directorySelected(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ensureRooted();

    QFileSystemModel* m_model = nullptr;
    bool m_rooted = false;
};
