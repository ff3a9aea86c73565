// The folder tree: folders only, rooting on first need, the bold current
// row, clicks and the owner's context-menu hook.
#include "base/filetreeview.h"

#include "temptree.h"
#include "testenv.h"

#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Names of the rows under `folder` once the model has listed it.
QStringList childNames(FileTreeView& view, const QString& folder)
{
    // fetchMore starts the listing. The wait lasts up to 3000 ms for the first row, then a further
    // 50 ms for the rest. The names are sorted so results don't depend on row order.
    QFileSystemModel* model = view.fileSystemModel();
    const QModelIndex parent = model->index(folder);
    model->fetchMore(parent);
    TestWait::until([&] { return model->rowCount(parent) > 0; }, 3000);
    QTest::qWait(50); // late rows of the same listing
    QStringList names;
    for (int i = 0; i < model->rowCount(parent); ++i)
        names << model->index(i, 0, parent).data().toString();
    names.sort();
    return names;
}

} // namespace

// Each test builds its own temporary tree and a fresh FileTreeView, and reads the results through
// the view's QFileSystemModel.
class TestFileTreeView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void foldersOnlyAndHiddenOnDemand()
    {
        // The tree holds two folders, a hidden folder, a file and a link to that file. Only "a"
        // and "b" may appear at first, so neither the file nor the link is shown.
        TempTree t;
        t.dir(QStringLiteral("b"));
        t.dir(QStringLiteral("a/inner"));
        t.dir(QStringLiteral(".oculta"));
        t.file(QStringLiteral("archivo.txt"), "x");
        t.link(QStringLiteral("enlace"), t.path(QStringLiteral("archivo.txt")));
        FileTreeView view;
        view.setRootPath(t.root());
        QCOMPARE(view.fileSystemModel()->filePath(view.rootIndex()), t.root());
        QCOMPARE(childNames(view, t.root()), (QStringList{"a", "b"}));
        view.setShowHiddenFiles(true);
        // The hidden-files change reaches the model asynchronously, hence the waits on the row
        // count in both directions.
        QVERIFY(TestWait::until([&] { return childNames(view, t.root()).size() == 3; }));
        QCOMPARE(childNames(view, t.root()), (QStringList{".oculta", "a", "b"}));
        view.setShowHiddenFiles(false);
        QVERIFY(TestWait::until([&] { return childNames(view, t.root()).size() == 2; }));
        // One column, no header.
        QVERIFY(view.isHeaderHidden());
        // Every column after the first, the name column, must be hidden.
        for (int c = 1; c < view.fileSystemModel()->columnCount(); ++c)
            QVERIFY(view.isColumnHidden(c));
    }

    void syncRootsAnUnshownViewAndMovesTheBoldRow()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("a/uno"));
        const QString b = t.dir(QStringLiteral("b"));
        FileTreeView view;
        QVERIFY(!view.rootIndex().isValid());
        // A view with no root yet is rooted at the filesystem root by syncToPath. `a` becomes
        // current and its parent is expanded.
        view.syncToPath(a);
        QCOMPARE(view.fileSystemModel()->rootPath(), QDir::rootPath());
        QCOMPARE(view.fileSystemModel()->filePath(view.rootIndex()), QDir::rootPath());
        QCOMPARE(view.fileSystemModel()->filePath(view.currentIndex()), a);
        QVERIFY(view.isExpanded(view.currentIndex().parent()));

        auto* delegate = qobject_cast<BoldCurrentDelegate*>(view.itemDelegate());
        QVERIFY(delegate);
        // Asks the delegate for the style option of a row and reads its font weight, which is bold
        // only for the current path.
        auto weightOf = [&](const QString& path) {
            QStyleOptionViewItem option;
            delegate->initStyleOption(&option, view.fileSystemModel()->index(path));
            return option.font.weight();
        };
        QCOMPARE(weightOf(a), QFont::Bold);
        QVERIFY(weightOf(b) != QFont::Bold);
        view.syncToPath(b);
        QCOMPARE(weightOf(b), QFont::Bold);
        QVERIFY(weightOf(a) != QFont::Bold);

        // Empty and unknown paths change nothing.
        view.syncToPath(QString());
        view.syncToPath(t.path(QStringLiteral("no/existe")));
        // The empty path and the unknown path left `b` current.
        QCOMPARE(view.fileSystemModel()->filePath(view.currentIndex()), b);
    }

    void setRootPathWinsOverTheDefaultRoot()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("a"));
        FileTreeView view;
        view.setRootPath(t.root());
        view.show();
        view.syncToPath(a);
        // The root set before showing stays in place after a sync.
        QCOMPARE(view.fileSystemModel()->rootPath(), t.root());
        QCOMPARE(view.fileSystemModel()->filePath(view.rootIndex()), t.root());
    }

    void clicksAndContextMenus()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("a"));
        t.dir(QStringLiteral("b"));
        FileTreeView view;
        view.resize(300, 400);
        view.setRootPath(t.root());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(TestWait::until([&] { return view.fileSystemModel()->rowCount(view.rootIndex()) == 2; }));
        const QModelIndex index = view.fileSystemModel()->index(a);
        const QPoint onRow = view.visualRect(index).center();
        // A point 5 px above the viewport's bottom, where two rows leave empty space, as indexAt
        // confirms.
        const QPoint empty(10, view.viewport()->height() - 5);
        QVERIFY(!view.indexAt(empty).isValid());

        QSignalSpy selected(&view, &FileTreeView::directorySelected);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onRow);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().first().toString(), a);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, empty);
        // A click on empty space emits no further directorySelected.
        QCOMPARE(selected.size(), 1);

        // Without a handler a request does nothing; with one, a row gives
        // its path and the global position, empty space nothing.
        Q_EMIT view.customContextMenuRequested(onRow);
        QStringList asked;
        QPoint where;
        // The handler is installed only after the first request, which had none and did nothing.
        view.folderMenuHandler = [&](const QPoint& globalPos, const QString& path) {
            asked << path;
            where = globalPos;
        };
        Q_EMIT view.customContextMenuRequested(empty);
        QVERIFY(asked.isEmpty());
        Q_EMIT view.customContextMenuRequested(onRow);
        QCOMPARE(asked, QStringList{a});
        // The handler receives the request point mapped from viewport to global coordinates.
        QCOMPARE(where, view.viewport()->mapToGlobal(onRow));
    }
};

TZN_TEST_MAIN(TestFileTreeView)
#include "tst_filetreeview.moc"
