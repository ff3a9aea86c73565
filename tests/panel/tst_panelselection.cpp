// Selection and opening: marks, the Insert key, free zones and bands,
// select-all and invert, the pending selection, single and double clicks,
// and opening many entries at once.
#include "panelaccess.h"
#include "remote/ftpbackend.h"

#include "fs/localbackend.h"
#include "temptree.h"
#include "testenv.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTest>

namespace {

// Sends a mouse event straight to the widget, so a press, a move and a release can be sent one at
// a time with modifiers. The left button counts as held on press and move and is released on
// release, so band code sees a drag in progress.
void sendMouse(QWidget* w, QEvent::Type type, const QPoint& pos, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent ev(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::LeftButton, buttons, mods);
    QCoreApplication::sendEvent(w, &ev);
}

// Bare file names, sorted, so comparisons do not depend on the order of the selection.
QStringList names(const QStringList& paths)
{
    QStringList out;
    for (const QString& p : paths)
        out << QFileInfo(p).fileName();
    out.sort();
    return out;
}

// A shown panel on a folder of four files a..d (a, c and d of 3 bytes, b of 5).
struct Fixture {
    TempTree tree;
    FilePanel panel;
    // Declared after panel, so it is built after the panel it wraps.
    PanelTestAccess x{panel};
    QString folder;
    // True only when the window is exposed and the folder is listed. The constructor cannot fail a
    // test, so every test checks this flag first.
    bool ok = false;

    // Modes follow the data rows: 0 details, 1 list, 2 icons.
    explicit Fixture(int mode = 0)
    {
        for (const char* n : {"a.txt", "c.txt", "d.txt"})
            tree.file(QStringLiteral("f/") + QLatin1String(n), "abc");
        tree.file(QStringLiteral("f/b.txt"), "bcdef");
        folder = tree.path(QStringLiteral("f"));
        panel.resize(900, 700);
        panel.setViewMode(mode);
        panel.show();
        panel.navigateTo(folder);
        // Because of &&, waitListed is only called once the window is exposed.
        ok = QTest::qWaitForWindowExposed(&panel) && x.waitListed();
        if (ok) {
            // Name order puts the rows as a, b, c, d from top to bottom. The Insert, band and
            // selection expectations rely on this order.
            x.details()->sortByColumn(0, Qt::AscendingOrder);
            QCoreApplication::processEvents();
        }
    }
    QModelIndex index(const QString& name) const { return x.model()->index(folder + QLatin1Char('/') + name); }
    QAbstractItemView* view() const { return panel.currentView(); }
    // Visual rectangle of the name column's index for that entry.
    QRect rect(const QString& name) const { return view()->visualRect(index(name)); }
    QPoint markPoint(const QString& name) const
    {
        // Centre of the checkbox hit area that MarkDelegate computes for this row, view mode and
        // view.
        return MarkDelegate::checkboxHitRect(rect(name), x.viewMode(), view()).center();
    }
};

} // namespace

class TestPanelSelection : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void selectAllAndInvert_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("details view") << 0;
        QTest::newRow("list view") << 1;
        QTest::newRow("icons view") << 2;
    }
    // Example: inverting {a, c} gives {b, d}. Inverting all four gives none, and inverting again
    // gives four again.
    void selectAllAndInvert()
    {
        QFETCH(int, mode);
        Fixture f(mode);
        QVERIFY(f.ok);
        f.x.select({QStringLiteral("a.txt"), QStringLiteral("c.txt")});
        QCOMPARE(names(f.panel.selectedFiles()), QStringList({"a.txt", "c.txt"}));
        f.panel.invertSelection();
        QCOMPARE(names(f.panel.selectedFiles()), QStringList({"b.txt", "d.txt"}));
        f.panel.selectAll();
        QCOMPARE(f.panel.selectedFiles().size(), 4);
        f.panel.invertSelection();
        QVERIFY(f.panel.selectedFiles().isEmpty());
        // Whole rows in the details view: one path per row, never per cell.
        f.panel.invertSelection();
        QCOMPARE(f.panel.selectedFiles().size(), 4);
    }

    // The panel is never shown. Inverting a folder with no entries selects nothing.
    void invertEmptyFolder()
    {
        TempTree t;
        t.dir(QStringLiteral("empty"));
        FilePanel p;
        PanelTestAccess x(p);
        p.navigateTo(t.path(QStringLiteral("empty")));
        QVERIFY(x.waitListed());
        p.invertSelection();
        QVERIFY(p.selectedFiles().isEmpty());
    }

    // The signal carries the count and the byte total. Here a.txt (3) plus b.txt (5) gives 2 and
    // 8.
    void selectionSignalCountsBytes()
    {
        Fixture f;
        QVERIFY(f.ok);
        QSignalSpy spy(&f.panel, &FilePanel::selectionChanged);
        f.x.select({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
        QVERIFY(!spy.isEmpty());
        QCOMPARE(spy.last().at(0).toInt(), 2);
        QCOMPARE(spy.last().at(1).toLongLong(), qint64(8));
    }

    // In remote mode sizes come from the listing's UserRole+2 data: 2048 + 10 = 2058. The local
    // b.txt, which has 5 bytes on disk, is not counted.
    void remoteSelectionSizeFromListing()
    {
        Fixture f;
        QVERIFY(f.ok);
        // A local file that shares the remote entry's path must not count.
        QStandardItemModel listing;
        for (const auto& [path, size] : {std::pair<QString, qint64>{f.folder + QStringLiteral("/b.txt"), 2048},
                                         {QStringLiteral("/srv/x.bin"), 10}}) {
            auto* item = new QStandardItem(QFileInfo(path).fileName());
            item->setData(path, Qt::UserRole);
            item->setData(size, Qt::UserRole + 2);
            listing.appendRow(item);
        }
        FtpBackend server; // never connected
        f.x.setRemote(&server, &listing, QStringLiteral("/srv"));
        f.x.details()->setModel(&listing);
        f.x.details()->selectAll();
        QCOMPARE(f.panel.selectedFiles(), QStringList({f.folder + QStringLiteral("/b.txt"), QStringLiteral("/srv/x.bin")}));
        qint64 bytes = 0;
        QCOMPARE(f.x.selectionSize(&bytes), 2);
        QCOMPARE(bytes, qint64(2058));
        f.x.details()->setModel(f.x.model());
        f.x.setRemote(nullptr, nullptr, QString());
    }

    void returnOpensSelection_data()
    {
        QTest::addColumn<bool>("remote");
        QTest::newRow("local panel opens") << false;
        QTest::newRow("remote panel leaves it to its listing") << true;
    }
    // Return with two entries selected emits fileActivated once per entry in local mode. A remote
    // panel emits nothing.
    void returnOpensSelection()
    {
        QFETCH(bool, remote);
        Fixture f;
        QVERIFY(f.ok);
        f.x.select({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
        FtpBackend server; // never connected
        if (remote)
            f.x.setRemote(&server, nullptr, QStringLiteral("/srv"));
        QSignalSpy opened(&f.panel, &FilePanel::fileActivated);
        f.view()->setFocus();
        // The key click goes to the view, so its focus is awaited first.
        QVERIFY(TestWait::until([&] { return f.view()->hasFocus(); }));
        QTest::keyClick(f.view(), Qt::Key_Return);
        QCOMPARE(opened.size(), remote ? 0 : 2);
        f.x.setRemote(nullptr, nullptr, QString());
    }

    void markTogglesWithoutOpening_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("details view") << 0;
        QTest::newRow("list view") << 1;
        QTest::newRow("icons view") << 2;
    }
    // The mark adds c.txt to a.txt instead of replacing it and makes c current. Double-clicking
    // the mark opens nothing. The single click after it leaves only a.txt.
    void markTogglesWithoutOpening()
    {
        QFETCH(int, mode);
        Fixture f(mode);
        QVERIFY(f.ok);
        f.x.select({QStringLiteral("a.txt")});
        QSignalSpy opened(&f.panel, &FilePanel::fileActivated);
        QWidget* vp = f.view()->viewport();
        const QPoint mark = f.markPoint(QStringLiteral("c.txt"));
        QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, mark);
        QCOMPARE(names(f.panel.selectedFiles()), QStringList({"a.txt", "c.txt"}));
        // In the details view the current index may sit in another column, so column 0 is
        // compared.
        QCOMPARE(f.view()->currentIndex().siblingAtColumn(0), f.index(QStringLiteral("c.txt")));
        QTest::mouseDClick(vp, Qt::LeftButton, Qt::NoModifier, mark);
        QCOMPARE(opened.size(), 0);
        QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, mark);
        QCOMPARE(names(f.panel.selectedFiles()), QStringList({"a.txt"}));
    }

    // Insert toggles the current entry and moves the current entry down one row. It works whether
    // sent to the viewport or to the view.
    void insertKey()
    {
        Fixture f;
        QVERIFY(f.ok);
        QAbstractItemView* v = f.view();
        v->selectionModel()->setCurrentIndex(f.index(QStringLiteral("a.txt")), QItemSelectionModel::NoUpdate);
        QTest::keyClick(v->viewport(), Qt::Key_Insert);
        QCOMPARE(names(f.panel.selectedFiles()), QStringList({"a.txt"}));
        QCOMPARE(v->currentIndex().siblingAtColumn(0), f.index(QStringLiteral("b.txt")));
        QTest::keyClick(v, Qt::Key_Insert);
        QCOMPARE(names(f.panel.selectedFiles()), QStringList({"a.txt", "b.txt"}));

        // On the last row: toggled, and the current entry stays there.
        v->selectionModel()->setCurrentIndex(f.index(QStringLiteral("d.txt")), QItemSelectionModel::NoUpdate);
        QTest::keyClick(v, Qt::Key_Insert);
        QCOMPARE(names(f.panel.selectedFiles()), QStringList({"a.txt", "b.txt", "d.txt"}));
        QCOMPARE(v->currentIndex().siblingAtColumn(0), f.index(QStringLiteral("d.txt")));
        QTest::keyClick(v, Qt::Key_Insert);
        QCOMPARE(names(f.panel.selectedFiles()), QStringList({"a.txt", "b.txt"}));
    }

    void freeZones_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("free");
        // Free zones are the left margin and the space below the rows in the details view, and the
        // first 20 px in the list view. The icons view and a remote panel have none.
        QTest::newRow("details: left margin of a row") << 0 << "margin" << true;
        QTest::newRow("details: on the name") << 0 << "text" << false;
        QTest::newRow("details: size column") << 0 << "size" << false;
        QTest::newRow("details: below the last row") << 0 << "below" << true;
        QTest::newRow("list: first 20 px of a row") << 1 << "margin" << true;
        QTest::newRow("list: on the name") << 1 << "text" << false;
        QTest::newRow("icons: left edge of an entry") << 2 << "margin" << false;
        QTest::newRow("icons: empty space") << 2 << "below" << false;
        QTest::newRow("remote listing: margin") << 0 << "remote" << false;
    }
    void freeZones()
    {
        QFETCH(int, mode);
        QFETCH(QString, where);
        QFETCH(bool, free);
        Fixture f(mode);
        QVERIFY(f.ok);
        const QRect r = f.rect(QStringLiteral("b.txt"));
        QPoint pos;
        if (where == QLatin1String("margin") || where == QLatin1String("remote"))
            pos = QPoint(r.left() + 19, r.center().y());
        else if (where == QLatin1String("text"))
            pos = QPoint(r.left() + 50, r.center().y());
        else if (where == QLatin1String("size"))
            pos = f.x.details()->visualRect(f.index(QStringLiteral("b.txt")).siblingAtColumn(1)).center();
        else
            pos = QPoint(5, f.view()->viewport()->height() - 5);
        FtpBackend backend; // never connected
        if (where == QLatin1String("remote"))
            f.x.setRemote(&backend, nullptr, QStringLiteral("/")); // no free zones in remote mode
        QCOMPARE(f.x.isFreeZone(f.view(), pos), free);
        f.x.setRemote(nullptr, nullptr, QString());
    }

    void pressOnEmptySpaceClears()
    {
        // In the icons view a press on empty space clears the selection, but the panel starts no
        // band of its own.
        Fixture f(2);
        QVERIFY(f.ok);
        f.x.select({QStringLiteral("a.txt")});
        sendMouse(f.view()->viewport(), QEvent::MouseButtonPress, QPoint(5, f.view()->viewport()->height() - 5));
        QVERIFY(!f.x.bandView()); // the icons view bands by itself
        QVERIFY(f.panel.selectedFiles().isEmpty());
        sendMouse(f.view()->viewport(), QEvent::MouseButtonRelease, QPoint(5, f.view()->viewport()->height() - 5));
    }

    void bandSelection_data()
    {
        QTest::addColumn<bool>("ctrl");
        QTest::newRow("band from below the last row") << false;
        QTest::newRow("band with Ctrl keeps the earlier selection") << true;
    }
    // A press below the last row starts a band on the view. Without Ctrl it clears the selection
    // at once.
    void bandSelection()
    {
        QFETCH(bool, ctrl);
        Fixture f;
        QVERIFY(f.ok);
        f.x.select({QStringLiteral("a.txt")});
        QWidget* vp = f.view()->viewport();
        const Qt::KeyboardModifiers mods = ctrl ? Qt::ControlModifier : Qt::NoModifier;
        const QPoint start(5, vp->height() - 5);
        sendMouse(vp, QEvent::MouseButtonPress, start, mods);
        QCOMPARE(f.x.bandView(), f.view());
        if (!ctrl)
            QVERIFY(f.panel.selectedFiles().isEmpty());
        // A move shorter than the drag distance changes nothing yet.
        sendMouse(vp, QEvent::MouseMove, start + QPoint(1, 0), mods);
        QCOMPARE(f.panel.selectedFiles().size(), ctrl ? 1 : 0);
        // Dragging to c.txt's row covers c and d down to the start point below d. With Ctrl, a.txt
        // is kept as well. c.txt becomes current.
        sendMouse(vp, QEvent::MouseMove, QPoint(60, f.rect(QStringLiteral("c.txt")).center().y()), mods);
        sendMouse(vp, QEvent::MouseButtonRelease, QPoint(60, f.rect(QStringLiteral("c.txt")).center().y()), mods);
        QVERIFY(!f.x.bandView());
        const QStringList expected = ctrl ? QStringList({"a.txt", "c.txt", "d.txt"}) : QStringList({"c.txt", "d.txt"});
        QCOMPARE(names(f.panel.selectedFiles()), expected);
        QCOMPARE(f.view()->currentIndex().siblingAtColumn(0), f.index(QStringLiteral("c.txt")));
    }

    // A drag that ends above the viewport, at y = -20, still reaches row zero, so all four files
    // are selected.
    void bandAboveViewportReachesRowZero()
    {
        Fixture f;
        QVERIFY(f.ok);
        QWidget* vp = f.view()->viewport();
        const QPoint start(5, vp->height() - 5);
        sendMouse(vp, QEvent::MouseButtonPress, start);
        sendMouse(vp, QEvent::MouseMove, QPoint(40, -20));
        sendMouse(vp, QEvent::MouseButtonRelease, QPoint(40, -20));
        QCOMPARE(f.panel.selectedFiles().size(), 4);
    }

    void pendingSelection()
    {
        Fixture f;
        QVERIFY(f.ok);
        TempTree other;
        const QString elsewhere = other.file(QStringLiteral("x.txt"));
        // A path outside the folder is dropped, leaving nothing pending.
        f.x.applyPendingSelection({elsewhere});
        QVERIFY(f.x.pendingSelection().isEmpty());
        QVERIFY(f.panel.selectedFiles().isEmpty());

        const QString later = f.folder + QStringLiteral("/later.txt");
        // later.txt is not listed, so both paths wait and nothing is selected yet.
        f.x.applyPendingSelection({f.folder + QStringLiteral("/b.txt"), later});
        QCOMPARE(f.x.pendingSelection().size(), 2); // waits for the listing
        QVERIFY(f.panel.selectedFiles().isEmpty());

        // Every path is listed, so they are selected at once. Here the first path given, c.txt,
        // becomes current.
        f.x.applyPendingSelection({f.folder + QStringLiteral("/c.txt"), f.folder + QStringLiteral("/b.txt")});
        QVERIFY(f.x.pendingSelection().isEmpty());
        QCOMPARE(names(f.panel.selectedFiles()), QStringList({"b.txt", "c.txt"}));
        QCOMPARE(f.view()->currentIndex().siblingAtColumn(0), f.index(QStringLiteral("c.txt")));
    }

    void doubleClickWithModifiers_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("opened");
        QTest::newRow("plain double click opens") << int(Qt::NoModifier) << 1;
        QTest::newRow("Shift double click only selects") << int(Qt::ShiftModifier) << 0;
        QTest::newRow("Ctrl double click only selects") << int(Qt::ControlModifier) << 0;
    }
    void doubleClickWithModifiers()
    {
        QFETCH(int, modifiers);
        QFETCH(int, opened);
        Fixture f;
        QVERIFY(f.ok);
        QSignalSpy spy(&f.panel, &FilePanel::fileActivated);
        const QPoint text = QPoint(f.rect(QStringLiteral("b.txt")).left() + 50, f.rect(QStringLiteral("b.txt")).center().y());
        // Through the window, so that the application sees the modifiers held.
        const QPoint inWindow = f.view()->viewport()->mapTo(f.panel.window(), text);
        // The double click goes through the window, so the application sees the modifiers. Shift
        // and Ctrl only select, and a plain double click opens.
        QTest::mouseDClick(f.panel.windowHandle(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), inWindow);
        QCOMPARE(spy.size(), opened);
        const QPoint below = f.view()->viewport()->mapTo(f.panel.window(), QPoint(5, f.view()->viewport()->height() - 5));
        QTest::mouseClick(f.panel.windowHandle(), Qt::LeftButton, Qt::NoModifier, below); // modifiers let go
    }

    void singleClickOpening_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("opened");
        QTest::addColumn<QStringList>("selected");
        QTest::newRow("on the name opens") << "text" << 1 << QStringList({"b.txt"});
        QTest::newRow("blank part of the row only selects") << "blank" << 0 << QStringList({"b.txt"});
        QTest::newRow("on the mark only toggles") << "mark" << 0 << QStringList({"a.txt", "b.txt"});
    }
    void singleClickOpening()
    {
        QFETCH(QString, where);
        QFETCH(int, opened);
        QFETCH(QStringList, selected);
        Fixture f;
        QVERIFY(f.ok);
        f.panel.setSingleClickOpen(true);
        // With a 400 px name column, the point 10 px before the row's right edge is blank. A click
        // on the name opens b.txt and replaces a.txt, a blank click only selects, and the mark
        // adds b.txt.
        f.x.details()->setColumnWidth(0, 400);
        f.x.select({QStringLiteral("a.txt")});
        QSignalSpy spy(&f.panel, &FilePanel::fileActivated);
        const QRect r = f.rect(QStringLiteral("b.txt"));
        QPoint pos;
        if (where == QLatin1String("text"))
            pos = QPoint(r.left() + 50, r.center().y());
        else if (where == QLatin1String("blank"))
            pos = QPoint(r.right() - 10, r.center().y());
        else
            pos = f.markPoint(QStringLiteral("b.txt"));
        QTest::mouseClick(f.view()->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
        QCOMPARE(spy.size(), opened);
        QCOMPARE(names(f.panel.selectedFiles()), selected);
    }

    void openMany_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("asks");
        QTest::newRow("ten open without asking") << 10 << false;
        QTest::newRow("eleven ask first") << 11 << true;
    }
    // Up to ten entries open without asking. Eleven raise a question, which the catcher closes
    // without "Abrir", so nothing opens. Otherwise one signal is emitted per path, starting with
    // the first.
    void openMany()
    {
        QFETCH(int, count);
        QFETCH(bool, asks);
        TempTree t;
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths << t.file(QStringLiteral("m/f%1.txt").arg(i), "x");
        FilePanel p;
        QSignalSpy spy(&p, &FilePanel::fileActivated);
        // Closes the question without choosing "Abrir", so nothing opens.
        MessageBoxCatcher catcher; // closes the question without "Abrir"
        p.openItems(paths);
        QCOMPARE(catcher.seen, asks ? 1 : 0);
        if (asks) {
            QCOMPARE(catcher.text, QStringLiteral("¿Abrir 11 elementos a la vez?"));
            QCOMPARE(spy.size(), 0);
        } else {
            QCOMPARE(spy.size(), count);
            QCOMPARE(spy.at(0).at(0).toString(), paths.at(0));
        }
    }

    // Folders open as tabs in the order given, one, two and three, three tabs in all, with the
    // last one current. The single file is emitted once through fileActivated.
    void openThreeFolders()
    {
        TempTree t;
        const QString one = t.dir(QStringLiteral("one"));
        const QString two = t.dir(QStringLiteral("two"));
        const QString three = t.dir(QStringLiteral("three"));
        const QString file = t.file(QStringLiteral("n.txt"));
        FilePanel p;
        p.navigateTo(t.root());
        QSignalSpy spy(&p, &FilePanel::fileActivated);
        p.openItems({one, file, two, three});
        QCOMPARE(p.tabCount(), 3);
        QCOMPARE(p.tabAt(0).path, one);
        QCOMPARE(p.tabAt(1).path, two);
        QCOMPARE(p.tabAt(2).path, three);
        QCOMPARE(p.currentTabIndex(), 2);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), file);
    }
};

TZN_TEST_MAIN(TestPanelSelection)
#include "tst_panelselection.moc"
