// The disk-usage window: counts one folder tree in the background with live
// counts, then shows it as a folder table beside the rings chart or the
// treemap. Table and chart always stand on the same folder (`current`); a
// breadcrumb shows where, "Atrás" returns to earlier folders and "Volver a
// contar" counts again, coming back to the same folder or its deepest
// ancestor that remains.
//
// The window owns the scan result; the model, the charts, the history and
// the breadcrumb hold plain pointers into its tree and are reset before the
// tree goes. It never changes the file system: "Abrir carpeta" only emits
// openFolderRequested. Closing it, or counting again, never waits for a
// count that hangs (the scanner abandons it). GUI thread only.
#pragma once

#include "diskusage/duscanner.h"

#include <QList>
#include <QWidget>

#include <memory>

class QFrame;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QStackedWidget;
class QToolButton;
class QTreeView;

namespace DiskUsage {

class SunburstChart;
class TreemapChart;
class TreeModel;

class DiskUsageWindow : public QWidget {
    Q_OBJECT
public:
    // Makes a window for `path` that deletes itself when closed, shows,
    // raises and activates it; counting starts at once.
    static DiskUsageWindow* open(const QString& path, QWidget* parent);

    DiskUsageWindow(const QString& path, QWidget* parent);
    ~DiskUsageWindow() override;

    bool isScanning() const;
    // The folder the charts show and the table has selected; null before a
    // result.
    const Node* current() const { return m_current; }

public slots:
    void rescan();

signals:
    // "Abrir carpeta": the folder's path with forward slashes.
    void openFolderRequested(const QString& path);
    void scanFinished();

private:
    void buildUi();
    void onProgress(qint64 items, qint64 bytes);
    void onScanFinished();
    void showNode(const Node* node, bool pushHistory);
    void goBack();
    void selectInTable(const Node* node);
    void rebuildBreadcrumb();
    void showContextMenu(const Node* node, const QPoint& globalPos);

    QString m_path;
    std::unique_ptr<Result> m_result;
    const Node* m_current = nullptr;
    QList<const Node*> m_history;
    Scanner* m_scanner = nullptr;
    TreeModel* m_model = nullptr;
    QTreeView* m_table = nullptr;
    SunburstChart* m_sunburst = nullptr;
    TreemapChart* m_treemap = nullptr;
    QStackedWidget* m_chartStack = nullptr;
    QStackedWidget* m_pageStack = nullptr;
    QLabel* m_progressLabel = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_summaryLabel = nullptr;
    QLabel* m_unreadableLabel = nullptr;
    QToolButton* m_backButton = nullptr;
    QToolButton* m_rescanButton = nullptr;
    QToolButton* m_ringsButton = nullptr;
    QToolButton* m_treemapButton = nullptr;
    QFrame* m_breadcrumb = nullptr;
    QHBoxLayout* m_breadcrumbLayout = nullptr;
};

} // namespace DiskUsage
