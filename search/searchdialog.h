// SearchDialog: the search window. The user states criteria, starts and
// stops a search, and works on the results as in a file panel (open, drag,
// copy, cut, trash, delete, rename, properties).
//
// The main window makes one and keeps it; closing only hides it, so the
// criteria, the results and a running search survive. A search runs
// Search::run as a task on the global thread pool; its batches reach the
// window through a future watcher and become rows. Each start replaces the
// watcher (the old one is disconnected first, so a new search never gets
// rows of an earlier one); stopping or destroying the window cancels the
// task without waiting for it. The commands on the rows run on the GUI
// thread and call the file operations, which return when done; rows of
// items that are gone afterwards leave the list.
//
// Split by concern: searchdialog.cpp (form, start, stop, results arriving),
// searchdialog_commands.cpp (results tree, keys, menu, commands).
#pragma once

#include "search/search.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QDateEdit;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidgetItem;
template <typename T>
class QFutureWatcher;

class ResultsTree;

class SearchDialog : public QDialog {
    Q_OBJECT
public:
    SearchDialog(const QString& startFolder, QWidget* parent);
    ~SearchDialog() override;

    // Puts `folder` into the folder field; an empty text is ignored.
    void setFolder(const QString& folder);
    // The form as criteria (sizes that are no numbers read as 0; the start
    // refuses them before it gets here).
    Search::Options currentOptions() const;
    void setRunning(bool on);

    // Fills the "Abrir con" submenu of the result menu for the given paths;
    // set by the owner, empty until then (no such submenu).
    std::function<void(QMenu*, const QStringList&)> openWithMenuFiller;

    // Commands on result paths (searchdialog_commands.cpp).
    QStringList selectedPaths() const;
    void openPath(const QString& path);
    void openPaths(const QStringList& paths);
    void putOnClipboard(const QStringList& paths, bool cut);
    void deletePaths(const QStringList& paths);
    void deletePathsPermanently(const QStringList& paths);
    void renamePaths(const QStringList& paths);
    void dropVanishedResults();

Q_SIGNALS:
    // Asks the owner to show `dir` in its active panel.
    void openFolderRequested(const QString& dir);

public Q_SLOTS:
    void onStartSearch();
    void onStopSearch();
    void onSearchFinished();
    void onResultsReady(int begin, int end);
    void onBrowseDir();
    void onOpenResult(QTreeWidgetItem* item, int column);
    void onResultsMenu(const QPoint& pos);

protected:
    void changeEvent(QEvent* event) override;

private:
    // What a search task leaves besides its hits.
    struct RunState;
    using Runner = std::function<Search::Summary(const Search::Options&, const Search::CancelCheck&,
                                                 const Search::BatchSink&)>;
    // The engine the window runs: Search::run, or what a test put there.
    static Runner& runner();
    friend class SearchDialogTestAccess;

    void buildUi();
    void retranslateUi();
    // Empty when both size fields are empty or whole numbers, else the
    // message for the status line.
    QString sizeProblem() const;
    void showProperties(const QString& path);
    bool anyVolumeRoot(const QStringList& paths) const;

    QLineEdit* nameEdit = nullptr;
    QLineEdit* extensionsEdit = nullptr;
    QLineEdit* contentEdit = nullptr;
    QLineEdit* metadataEdit = nullptr;
    QLineEdit* folderEdit = nullptr;
    QPushButton* browseButton = nullptr;
    QLineEdit* minSizeEdit = nullptr;
    QLineEdit* maxSizeEdit = nullptr;
    QCheckBox* subfoldersCheck = nullptr;
    QCheckBox* hiddenCheck = nullptr;
    QCheckBox* foldersCheck = nullptr;
    QCheckBox* regexCheck = nullptr;
    QCheckBox* dateCheck = nullptr;
    QDateEdit* fromDateEdit = nullptr;
    QDateEdit* toDateEdit = nullptr;
    QWidget* dateRow = nullptr;
    QGroupBox* criteriaBox = nullptr;
    QFormLayout* form = nullptr;
    QWidget* folderRow = nullptr;
    QWidget* sizeRow = nullptr;
    QLabel* bytesLabel = nullptr;
    QLabel* sizeDashLabel = nullptr;
    QLabel* dateDashLabel = nullptr;
    ResultsTree* results = nullptr;
    QLabel* statusLabel = nullptr;
    QPushButton* searchButton = nullptr;
    QPushButton* stopButton = nullptr;
    QFutureWatcher<Search::Hit>* watcher = nullptr;
    std::shared_ptr<RunState> runState;
    bool running = false;
    int hitCount = 0;
    QString startFolder;
};
