// Thousands of entries changing at once: a paste and its undo, a move in and
// out, a trash and its restore. In every view mode the details and list
// views keep listing the folder's entries (compared with the disk), never
// the folder itself as a row, and the embedded folder tree stays on the
// folder.
#include "panelaccess.h"

#include "base/sizeformat.h"
#include "fs/fileops.h"
#include "fs/undomanager.h"

#include "temptree.h"
#include "testenv.h"

#include <QDir>
#include <QFileSystemModel>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

// Names are zero-padded to 5 digits, so sorted order equals numeric order; kModes gives one panel
// per setViewMode value from 0 to 3.
constexpr int kFiles = 5000;
constexpr int kModes = 4;

QStringList diskNames(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    // Sorted so the list compares with viewNames regardless of listing order.
    names.sort();
    return names;
}

// The names a view shows below its root, sorted.
QStringList viewNames(QAbstractItemView* view)
{
    QStringList names;
    const QAbstractItemModel* model = view->model();
    const QModelIndex root = view->rootIndex();
    const int rows = model->rowCount(root);
    names.reserve(rows);
    for (int r = 0; r < rows; ++r)
        names << model->index(r, 0, root).data(PanelFileModel::FileNameRole).toString();
    names.sort();
    return names;
}

QList<FileOps::Transfer> transfers(const QString& from, const QString& to, const QStringList& names)
{
    QList<FileOps::Transfer> out;
    for (const QString& n : names)
        out.append({from + QLatin1Char('/') + n, to + QLatin1Char('/') + n, false});
    return out;
}

QStringList pathsIn(const QString& folder, const QStringList& names)
{
    QStringList out;
    for (const QString& n : names)
        out << folder + QLatin1Char('/') + n;
    return out;
}

} // namespace

class TestPanelBulkChanges : public QObject {
    Q_OBJECT
private:
    // One panel per view mode, all on the same folder.
    std::vector<std::unique_ptr<FilePanel>> panels;
    int rootLost = 0; // times a view stood anywhere but on the folder after a model signal

    static QList<QAbstractItemView*> viewsOf(FilePanel& panel)
    {
        PanelTestAccess x(panel);
        return {x.details(), x.list()};
    }

    void watchRoots(FilePanel& panel)
    {
        PanelFileModel* model = PanelTestAccess(panel).model();
        // Queued: what counts is where the views stand when they next paint.
        const auto check = [this, p = &panel, model] {
            for (QAbstractItemView* view : viewsOf(*p)) {
                if (model->filePath(view->rootIndex()) != p->currentPath())
                    ++rootLost;
            }
        };
        connect(model, &QAbstractItemModel::modelReset, this, check, Qt::QueuedConnection);
        connect(model, &QAbstractItemModel::layoutChanged, this, check, Qt::QueuedConnection);
        connect(model, &QAbstractItemModel::rowsInserted, this, check, Qt::QueuedConnection);
        connect(model, &QAbstractItemModel::rowsRemoved, this, check, Qt::QueuedConnection);
    }

    // Every view of every panel lists exactly what the disk holds.
    bool showsDisk(const QString& folder)
    {
        const QStringList want = diskNames(folder);
        // Polls for up to 60000 ms until every view matches the disk and each embedded tree is
        // rooted at the filesystem root with its current index on the folder.
        return TestWait::until(
            [&] {
                for (const auto& panel : panels) {
                    for (QAbstractItemView* view : viewsOf(*panel)) {
                        if (viewNames(view) != want)
                            return false;
                    }
                    FileTreeView* tree = PanelTestAccess(*panel).embeddedTree();
                    if (tree->fileSystemModel()->filePath(tree->rootIndex()) != QDir::rootPath()
                        || tree->fileSystemModel()->filePath(tree->currentIndex()) != folder)
                        return false;
                }
                return true;
            },
            60000);
    }

private Q_SLOTS:
    void bulkChangesKeepEveryViewOnTheFolder()
    {
        TempTree t;
        const QString src = t.dir(QStringLiteral("origen"));
        const QString dst = t.dir(QStringLiteral("Destino"));
        const QString away = t.dir(QStringLiteral("fuera"));
        QStringList names;
        for (int i = 0; i < kFiles; ++i) {
            // For i = 42 this gives "archivo 00042.txt".
            names << QStringLiteral("archivo %1.txt").arg(i, 5, 10, QLatin1Char('0'));
            t.file(QStringLiteral("origen/") + names.last(), QByteArray::number(i));
        }
        // One file already in place, so the destination holds kFiles + 1 entries after a paste and
        // 1 after undoing it.
        t.file(QStringLiteral("Destino/ya estaba.txt"), "x");

        for (int mode = 0; mode < kModes; ++mode) {
            panels.push_back(std::make_unique<FilePanel>());
            FilePanel& panel = *panels.back();
            panel.resize(600, 400);
            panel.show();
            panel.setViewMode(mode);
            panel.setEmbeddedTreeVisible(true);
            panel.navigateTo(dst);
            QVERIFY(PanelTestAccess(panel).waitListed());
            // Watching starts only after the first listing, so the initial navigation does not
            // count as a lost root.
            watchRoots(panel);
        }
        QUndoStack* stack = UndoManager::instance().stack();
        // Emptied so that each undo() reverses only an operation pushed in this test.
        stack->clear();
        QVERIFY(showsDisk(dst));

        // A copy leaves the sources in place, so the same names can be moved in afterwards.
        UndoManager::instance().pushCopy(transfers(src, dst, names), nullptr);
        QCOMPARE(diskNames(dst).size(), kFiles + 1);
        QVERIFY2(showsDisk(dst), "after the paste");

        stack->undo();
        QCOMPARE(diskNames(dst), QStringList{QStringLiteral("ya estaba.txt")});
        QVERIFY2(showsDisk(dst), "after undoing the paste");

        UndoManager::instance().pushMove(transfers(src, dst, names), nullptr);
        QCOMPARE(diskNames(dst).size(), kFiles + 1);
        QVERIFY2(showsDisk(dst), "after moving in");

        // The files go out and come back before the trash step, so the trash acts on entries
        // inside the destination.
        UndoManager::instance().pushMove(transfers(dst, away, names), nullptr);
        QCOMPARE(diskNames(dst).size(), 1);
        QVERIFY2(showsDisk(dst), "after moving out");

        UndoManager::instance().pushMove(transfers(away, dst, names), nullptr);
        QVERIFY2(showsDisk(dst), "after moving back in");
        UndoManager::instance().pushDelete(pathsIn(dst, names), nullptr);
        QCOMPARE(diskNames(dst).size(), 1);
        QVERIFY2(showsDisk(dst), "after trashing");

        stack->undo();
        QCOMPARE(diskNames(dst).size(), kFiles + 1);
        QVERIFY2(showsDisk(dst), "after restoring from the trash");

        // Delivers any root checks still queued before rootLost is read.
        QCoreApplication::processEvents();
        QCOMPARE(rootLost, 0);
        // The status line is expected to begin with the formatted count of 5001 entries followed
        // by a space.
        const QString count = SizeFormat::count(kFiles + 1) + QLatin1Char(' ');
        for (const auto& panel : panels) {
            QLabel* status = PanelTestAccess(*panel).status();
            QVERIFY2(TestWait::until([&] { return status->text().startsWith(count); }), qPrintable(status->text()));
        }
        // The panels are destroyed here, at the end of the test, rather than later with the test
        // object.
        panels.clear();
    }
};

TZN_TEST_MAIN(TestPanelBulkChanges)
#include "tst_panelbulkchanges.moc"
