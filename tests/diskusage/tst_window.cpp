// The disk-usage window over real trees, offscreen: live counts, the
// unreadable-folders link, navigation by charts, crumbs and "Atrás",
// counting again, switching charts, the context menu; closing and counting
// again while a count hangs (a test hook holds it).

#include "diskusage/diskusagewindow.h"

#include "base/sizeformat.h"
#include "diskusage/duchart.h"
#include "diskusage/treemodel.h"
#include "privileges.h"
#include "temptree.h"
#include "testenv.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QSysInfo>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

using DiskUsage::DiskUsageWindow;
using DiskUsage::Node;

namespace {

// Upper bound in milliseconds for each wait on a count or on the count threads. A count slower
// than this fails the waiting check, or in openAndWait only prints a warning.
constexpr int kWaitMs = 30000;

// Searches every descendant tool button and returns the first whose tooltip equals tip exactly, or
// null when none does. The tests dereference the result directly, so the tooltip texts used below
// must match the window's.
QToolButton* buttonTipped(QWidget& w, const QString& tip)
{
    for (QToolButton* b : w.findChildren<QToolButton*>())
        if (b->toolTip() == tip)
            return b;
    return nullptr;
}

// The same search as buttonTipped, but by the button's visible text. It is used for the two
// chart-switch buttons.
QToolButton* buttonTexted(QWidget& w, const QString& text)
{
    for (QToolButton* b : w.findChildren<QToolButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Matches by prefix, so a label whose text goes on after the given start is still found. The
// progress label, for example, adds totals after a line break.
QLabel* labelStarting(QWidget& w, const QString& start)
{
    for (QLabel* l : w.findChildren<QLabel*>())
        if (l->text().startsWith(start))
            return l;
    return nullptr;
}

// Finds the unreadable-folders label by its exact style sheet, because its text changes with the
// number of folders. Any change to that style sheet string makes this return null.
QLabel* unreadableLabel(QWidget& w)
{
    for (QLabel* l : w.findChildren<QLabel*>())
        if (l->styleSheet() == QStringLiteral("color: #b56a00;"))
            return l;
    return nullptr;
}

// Looks only at direct children, which gives the counting/result page switch. The chart stack sits
// deeper and is reached with findChildren().last() instead.
QStackedWidget* pages(QWidget& w)
{
    return w.findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// Collects the texts of every tool button inside the frame named "migas", in findChildren order.
// The tests expect the host name first, then the scanned folder's own name, then each folder below
// it.
QStringList crumbs(QWidget& w)
{
    QStringList out;
    for (QToolButton* b : w.findChild<QFrame*>(QStringLiteral("migas"))->findChildren<QToolButton*>())
        out << b->text();
    return out;
}

QToolButton* crumb(QWidget& w, const QString& text)
{
    for (QToolButton* b : w.findChild<QFrame*>(QStringLiteral("migas"))->findChildren<QToolButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Searches only the direct children of node, by exact name. A missing name gives null, which a
// nested call would then dereference.
const Node* childNamed(const Node* node, const QString& name)
{
    for (const auto& c : node->children)
        if (c->name == name)
            return c.get();
    return nullptr;
}

// Opens a window and waits for its first result.
DiskUsageWindow* openAndWait(const QString& path)
{
    auto* w = DiskUsageWindow::open(path, nullptr);
    // The spy is connected only after open() has returned, so it catches scanFinished only if the
    // count finishes later, off the calling stack.
    QSignalSpy done(w, &DiskUsageWindow::scanFinished);
    // A timeout only warns. The window is still returned, and the calling test fails on its own
    // checks.
    if (!done.wait(kWaitMs))
        qWarning("no result");
    return w;
}

// Chooses the entry at `index` of the next popup menu as a user would.
void chooseInNextMenu(int index)
{
    // A zero-delay timer runs this from the event loop that the menu starts. The caller's emit
    // does not return until the menu is closed, as the checks right after each emit show.
    QTimer::singleShot(0, [index] {
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Making the entry active and pressing Return triggers it as a keyboard user would, and
        // closes the menu.
        menu->setActiveAction(menu->actions().at(index));
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// Five files and five folders (a, a/b, a/b/c, d, e) make the 10 items that result() expects.
// Folder a holds 440000 content bytes, against 120000 in d and 20000 in e. The tests that take the
// first row under the root as "a" rely on this.
void makeTree(TempTree& t)
{
    t.file(QStringLiteral("a/b/c/big"), QByteArray(300000, 'c'));
    t.file(QStringLiteral("a/b/other"), QByteArray(90000, 'b'));
    t.file(QStringLiteral("a/loose"), QByteArray(50000, 'a'));
    t.file(QStringLiteral("d/one"), QByteArray(120000, 'd'));
    t.file(QStringLiteral("e/two"), QByteArray(20000, 'e'));
}

} // namespace

class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Fixes the default locale for the whole run, so any locale-dependent formatting matches
        // in both the expected and the shown texts.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void cleanup()
    {
        // Deletes every disk-usage window still open, including ones opened with open() and held
        // by no unique_ptr. It then waits until no count thread runs, so each test starts with
        // runningThreads() at zero.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<DiskUsageWindow*>(w))
                delete w;
        QVERIFY(TestWait::until([] { return DiskUsage::Testing::runningThreads() == 0; }, kWaitMs));
    }

    // While a count runs (here: hangs) the window shows the counting page;
    // counting again and closing return at once.
    void countingPageAndHangs()
    {
        TempTree t;
        makeTree(t);
        QSemaphore gate;
        std::atomic<int> held{0};
        // Each count that reaches the hook raises held and then blocks on the semaphore for up to
        // kWaitMs. While it blocks, the window stays on the counting page.
        DiskUsage::Testing::setBeforeScanHook([&](const QString&) {
            ++held;
            gate.tryAcquire(1, kWaitMs);
            --held;
        });
        // A QPointer is used because the window deletes itself on close, as the next check
        // confirms. After close the pointer becomes null instead of dangling.
        QPointer<DiskUsageWindow> w = DiskUsageWindow::open(t.root(), nullptr);
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(w->windowTitle(), QStringLiteral("Espacio en disco — %1").arg(t.root()));
        // Page 0 is the counting page; once a count ends, result() sees page 1.
        QCOMPARE(pages(*w)->currentIndex(), 0);
        QVERIFY(labelStarting(*w, QStringLiteral("Analizando %1…").arg(t.root())));
        QVERIFY(!buttonTipped(*w, QStringLiteral("Volver a contar"))->isEnabled());
        QVERIFY(w->isScanning());
        // Waits until the first count is actually blocked in the hook, so the rescan below meets a
        // count that is still running.
        QVERIFY(TestWait::until([&] { return held.load() == 1; }, kWaitMs));

        w->rescan(); // the held count is abandoned, not waited for
        // held reaching 2 shows that a second count started while the first still sat in the hook.
        QVERIFY(TestWait::until([&] { return held.load() == 2; }, kWaitMs));
        w->close(); // likewise
        // Waits for the deferred deletion. held still being 2 afterwards shows that closing
        // neither waited for nor released the blocked counts.
        QTRY_VERIFY(w.isNull());
        QCOMPARE(held.load(), 2);
        // Two permits let both blocked hooks return so their threads can end. Without them, the
        // cleanup wait would last the full kWaitMs.
        gate.release(2);
        QVERIFY(TestWait::until([] { return DiskUsage::Testing::runningThreads() == 0; }, kWaitMs));
        // An empty hook lets the later tests count without blocking.
        DiskUsage::Testing::setBeforeScanHook({});
    }

    void result()
    {
        TempTree t;
        makeTree(t);
        // The unique_ptr deletes the window when the test ends, before cleanup() looks for
        // leftover windows.
        std::unique_ptr<DiskUsageWindow> w(openAndWait(t.root()));
        QCOMPARE(pages(*w)->currentIndex(), 1);
        QVERIFY(buttonTipped(*w, QStringLiteral("Volver a contar"))->isEnabled());
        QVERIFY(!buttonTipped(*w, QStringLiteral("Atrás"))->isEnabled());
        const Node* root = w->current();
        // After the first count the current node is the tree's root, which has no parent.
        QVERIFY(root && !root->parent);
        QCOMPARE(root->items, 10);
        // The last progress carries the totals.
        QVERIFY(labelStarting(*w, QStringLiteral("Analizando %1…\n%2, %3")
                                      .arg(t.root(), DiskUsage::itemsText(10), SizeFormat::both(root->sizeOnDisk))));
        QVERIFY(labelStarting(*w, QStringLiteral("Ocupado en disco: %1 · %2")
                                      .arg(SizeFormat::both(root->sizeOnDisk), DiskUsage::itemsText(10))));
        // No folder was unreadable, so the link label stays hidden.
        QVERIFY(unreadableLabel(*w)->isHidden());
        // Only the last component of the scanned path gets a crumb, after the host name; its
        // ancestors get none.
        QCOMPARE(crumbs(*w), (QStringList{QSysInfo::machineHostName(), QFileInfo(t.root()).fileName()}));
        auto* table = w->findChild<QTreeView*>();
        // nodeOf maps a table index back to its Node. The current row is the root, and it is shown
        // expanded.
        QCOMPARE(DiskUsage::TreeModel::nodeOf(table->currentIndex()), root);
        QVERIFY(table->isExpanded(table->currentIndex()));
    }

    // A, then B inside A, then "Atrás" twice: A, then the root; going back
    // adds nothing to the history.
    void chartsCrumbsAndBack()
    {
        TempTree t;
        makeTree(t);
        std::unique_ptr<DiskUsageWindow> w(openAndWait(t.root()));
        auto* rings = w->findChild<DiskUsage::SunburstChart*>();
        auto* map = w->findChild<DiskUsage::TreemapChart*>();
        auto* table = w->findChild<QTreeView*>();
        QToolButton* back = buttonTipped(*w, QStringLiteral("Atrás"));
        const Node* root = w->current();
        const Node* a = childNamed(root, QStringLiteral("a"));
        const Node* b = childNamed(a, QStringLiteral("b"));

        // Emitting the chart's signal stands in for a click on a segment. The window makes that
        // node current and selects its row in the table.
        emit rings->activated(a);
        QCOMPARE(w->current(), a);
        QCOMPARE(DiskUsage::TreeModel::nodeOf(table->currentIndex()), a);
        QVERIFY(back->isEnabled());
        emit map->activated(b); // the other chart leads the same way
        QCOMPARE(w->current(), b);
        // Both charts follow the current folder, whichever chart led there.
        QCOMPARE(rings->root(), b);
        QCOMPARE(map->root(), b);
        const QString top = QFileInfo(t.root()).fileName();
        QCOMPARE(crumbs(*w), (QStringList{QSysInfo::machineHostName(), top, QStringLiteral("a"), QStringLiteral("b")}));
        crumb(*w, QStringLiteral("b"))->click(); // the current folder: nothing
        QCOMPARE(w->current(), b);

        // Each "Atrás" step goes back one folder, from b to a and then to the root. At the root
        // the button is disabled again.
        back->click();
        QCOMPARE(w->current(), a);
        QCOMPARE(DiskUsage::TreeModel::nodeOf(table->currentIndex()), a);
        QVERIFY(back->isEnabled());
        back->click();
        QCOMPARE(w->current(), root);
        QVERIFY(!back->isEnabled());

        // Crumbs and the charts' "up" go through the table as well.
        emit rings->activated(b);
        // A crumb click jumps from b straight to its ancestor a.
        crumb(*w, QStringLiteral("a"))->click();
        QCOMPARE(w->current(), a);
        emit map->upRequested();
        QCOMPARE(w->current(), root);
        emit map->upRequested(); // nothing above the root
        QCOMPARE(w->current(), root);
        // The host-name crumb lies above the scanned root, yet the window stays at the root.
        crumb(*w, QSysInfo::machineHostName())->click();
        QCOMPARE(w->current(), root);

        // Switching charts keeps the folder.
        emit rings->activated(a);
        // The chart buttons switch the innermost stacked widget, the last one findChildren
        // returns. The chart shown is given the current folder as its root.
        buttonTexted(*w, QStringLiteral("Gráfico de árbol"))->click();
        QCOMPARE(w->findChildren<QStackedWidget*>().last()->currentWidget(), map);
        QCOMPARE(map->root(), a);
        buttonTexted(*w, QStringLiteral("Gráfico de anillos"))->click();
        QCOMPARE(w->findChildren<QStackedWidget*>().last()->currentWidget(), rings);
        QCOMPARE(rings->root(), a);
        QCOMPARE(w->current(), a);

        // Hovering a row highlights it in both charts.
        emit table->entered(table->currentIndex());
        QCOMPARE(rings->highlighted(), a);
        QCOMPARE(map->highlighted(), a);
    }

    // Counting again returns to the same folder, or to its deepest
    // ancestor that is still there, with an empty history.
    void recountReturns()
    {
        TempTree t;
        makeTree(t);
        std::unique_ptr<DiskUsageWindow> w(openAndWait(t.root()));
        auto* rings = w->findChild<DiskUsage::SunburstChart*>();
        const Node* a = childNamed(w->current(), QStringLiteral("a"));
        // Goes three levels down, to a/b/c. path() gives the absolute path, which is compared with
        // the temporary tree's.
        emit rings->activated(childNamed(childNamed(a, QStringLiteral("b")), QStringLiteral("c")));
        QCOMPARE(w->current()->path(), t.path(QStringLiteral("a/b/c")));

        // One spy serves both recounts, because wait() returns only on an emission that comes
        // after the call.
        QSignalSpy done(w.get(), &DiskUsageWindow::scanFinished);
        buttonTipped(*w, QStringLiteral("Volver a contar"))->click();
        QVERIFY(done.wait(kWaitMs));
        QCOMPARE(w->current()->path(), t.path(QStringLiteral("a/b/c")));
        // Recounting clears the history even when the folder stays the same.
        QVERIFY(!buttonTipped(*w, QStringLiteral("Atrás"))->isEnabled());

        // Removing a/b takes c with it, so after the recount the deepest ancestor of a/b/c still
        // present is a.
        QVERIFY(QDir(t.path(QStringLiteral("a/b"))).removeRecursively());
        w->rescan();
        QVERIFY(done.wait(kWaitMs));
        QCOMPARE(w->current()->path(), t.path(QStringLiteral("a")));
        // The chart's root is moved to the restored folder as well.
        QCOMPARE(rings->root(), w->current());
        QVERIFY(!buttonTipped(*w, QStringLiteral("Atrás"))->isEnabled());
    }

    void unreadable_data()
    {
        QTest::addColumn<int>("locked");
        QTest::addColumn<QString>("message");
        // The two rows check the singular and the plural wording.
        QTest::newRow("one") << 1 << QStringLiteral("Una carpeta no se pudo leer: lo que hay en ella no está sumado.");
        QTest::newRow("three") << 3
                               << QStringLiteral("3 carpetas no se pudieron leer: lo que hay en ellas no está sumado.");
    }

    void unreadable()
    {
        QFETCH(int, locked);
        QFETCH(QString, message);
        TempTree t;
        makeTree(t);
        QStringList lockedPaths;
        for (int i = 0; i < locked; ++i) {
            // Each locked folder holds one file. section(..., 0, -2) drops the file name to get
            // the folder path, and clearing every permission bit makes that folder unreadable.
            lockedPaths << t.file(QStringLiteral("a/locked%1/secret").arg(i), "s").section(QLatin1Char('/'), 0, -2);
            QFile::setPermissions(lockedPaths.last(), QFileDevice::Permissions());
        }
        std::unique_ptr<DiskUsageWindow> w;
        {
            DacDrop drop;
            // With root's rights the folders would be read anyway, so the test is skipped when the
            // drop does not hold.
            if (!drop.holds())
                QSKIP("cannot drop root's rights over permissions here");
            w.reset(openAndWait(t.root())); // the count's thread starts without them
        }
        // Restores the owner's rights once the count has finished, so the folders can be read and
        // removed again.
        for (const QString& p : lockedPaths)
            QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QLabel* link = unreadableLabel(*w);
        QVERIFY(link->isVisible());
        QCOMPARE(link->text(), QStringLiteral("<a href=\"#\">%1</a>").arg(message));
        // Emitting linkActivated with "#" stands in for a click on the link. It opens a dialog,
        // owned by the window, that lists the unreadable folders.
        emit link->linkActivated(QStringLiteral("#"));
        auto* list = w->findChild<QDialog*>();
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral("Carpetas que no se pudieron leer"));
        QCOMPARE(list->findChild<QTreeWidget*>()->topLevelItemCount(), locked);
        // With one locked folder this is its path. With three, only the first row is checked.
        QCOMPARE(list->findChild<QTreeWidget*>()->topLevelItem(0)->text(0), lockedPaths.first());
        // The folders above are flagged in the table.
        auto* table = w->findChild<QTreeView*>();
        // Row 0 under the root row is "a", which is flagged because every locked folder lies
        // inside it.
        const QModelIndex a = table->model()->index(0, 0, table->model()->index(0, 0));
        QCOMPARE(a.data(Qt::ForegroundRole).value<QColor>(), QColor(QStringLiteral("#b56a00")));
    }

    // "Copiar ruta" and "Abrir carpeta" from the table's context menu.
    void contextMenu()
    {
        TempTree t;
        makeTree(t);
        std::unique_ptr<DiskUsageWindow> w(openAndWait(t.root()));
        // Showing the window and waiting for exposure gives the table a layout, so visualRect
        // yields real coordinates for the menu position.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto* table = w->findChild<QTreeView*>();
        const QModelIndex a = table->model()->index(0, 0, table->model()->index(0, 0));
        QCOMPARE(a.data().toString(), QStringLiteral("a"));
        const QPoint at = table->visualRect(a).center();

        // Entry 1 is "Copiar ruta". The clipboard then holds a's path with native separators.
        chooseInNextMenu(1);
        emit table->customContextMenuRequested(at);
        QCOMPARE(QApplication::clipboard()->text(), QDir::toNativeSeparators(t.path(QStringLiteral("a"))));

        QSignalSpy open(w.get(), &DiskUsageWindow::openFolderRequested);
        // Entry 0 is "Abrir carpeta". The window emits openFolderRequested with a's path instead
        // of opening the folder itself.
        chooseInNextMenu(0);
        emit table->customContextMenuRequested(at);
        QCOMPARE(open.count(), 1);
        QCOMPARE(open.first().first().toString(), t.path(QStringLiteral("a")));

        // From a chart as well.
        auto* rings = w->findChild<DiskUsage::SunburstChart*>();
        chooseInNextMenu(0);
        // The chart's request brings up a menu whose entry 0 emits openFolderRequested a second
        // time.
        emit rings->contextMenuFor(DiskUsage::TreeModel::nodeOf(a), QPoint(100, 100));
        QCOMPARE(open.count(), 2);
    }
};

TZN_TEST_MAIN(TestWindow)
#include "tst_window.moc"
