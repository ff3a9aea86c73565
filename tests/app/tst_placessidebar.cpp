// The places list: its rows and their data, the stored user places
// ("places/custom"), adding, removing, hiding and reordering them, its
// context menu, the SSH section, its height rule and the missing-places
// check that runs off the GUI thread.
#include "app/placessidebar.h"
#include "base/filetreeview.h"

#include "temptree.h"
#include "testenv.h"

#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

namespace {

QStringList texts(const QList<QAction*>& actions)
{
    QStringList out;
    for (QAction* a : actions)
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Reads the "places/custom" array directly from QSettings, which makes it independent of the
// sidebar's in-memory lists.
QStringList storedPaths()
{
    QSettings s;
    QStringList out;
    const int n = s.beginReadArray(QStringLiteral("places/custom"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        out << s.value(QStringLiteral("path")).toString();
    }
    s.endArray();
    return out;
}

QStringList storedLabels()
{
    QSettings s;
    QStringList out;
    const int n = s.beginReadArray(QStringLiteral("places/custom"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        out << s.value(QStringLiteral("label")).toString();
    }
    s.endArray();
    return out;
}

// Replaces the stored array; labels needs at least as many entries as paths.
void storePlaces(const QStringList& labels, const QStringList& paths)
{
    QSettings s;
    // beginWriteArray alone would leave old entries above the new size in place, so the whole
    // array is removed first.
    s.remove(QStringLiteral("places/custom"));
    s.beginWriteArray(QStringLiteral("places/custom"), int(paths.size()));
    for (int i = 0; i < paths.size(); ++i) {
        s.setArrayIndex(i);
        s.setValue(QStringLiteral("label"), labels.at(i));
        s.setValue(QStringLiteral("path"), paths.at(i));
    }
    s.endArray();
}

// Answers the name question that `action` raises: `answer` is typed and
// accepted, or the dialog is cancelled when it is null. Returns the
// proposed name, or a null text when no dialog appeared.
QString answerName(const std::function<void()>& action, const QString& answer)
{
    QString proposed;
    // The dialog is modal, so action() runs its own event loop; the timer fires inside that loop
    // and answers the dialog. If no dialog appears, action() returns without the timer finding
    // one, and proposed stays null.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        proposed = dialog->textValue();
        // An empty field still counts as a dialog shown: an empty but non-null text keeps it apart
        // from the null result that means no dialog.
        if (proposed.isNull())
            proposed = QLatin1String("");
        if (answer.isNull()) {
            dialog->reject();
        } else {
            dialog->setTextValue(answer);
            dialog->accept();
        }
    });
    poll.start();
    action();
    return proposed;
}

} // namespace

class TestPlacesSidebar : public QObject {
    Q_OBJECT
private:
    QStringList placeRows(PlacesSidebar& s, bool visibleOnly = false)
    {
        QStringList out;
        // Counts only rows whose kind is Place, which skips Recientes and Papelera; visibleOnly
        // also drops rows hidden as missing.
        for (int i = 0; i < s.accessHeader->childCount(); ++i) {
            QTreeWidgetItem* item = s.accessHeader->child(i);
            if (item->data(0, PlacesSidebar::kKindRole).toInt() == PlacesSidebar::Place
                && (!visibleOnly || !item->isHidden()))
                out << item->data(0, PlacesSidebar::kPathRole).toString();
        }
        return out;
    }

    QTreeWidgetItem* placeRow(PlacesSidebar& s, const QString& path)
    {
        // Returns the first Accesos child whose path role matches, whatever its kind, or null if
        // none matches.
        for (int i = 0; i < s.accessHeader->childCount(); ++i) {
            if (s.accessHeader->child(i)->data(0, PlacesSidebar::kPathRole).toString() == path)
                return s.accessHeader->child(i);
        }
        return nullptr;
    }

    QStringList topLevelTexts(PlacesSidebar& s)
    {
        QStringList out;
        for (int i = 0; i < s.placesTree->topLevelItemCount(); ++i)
            out << s.placesTree->topLevelItem(i)->text(0);
        return out;
    }

    // The popup the sidebar shows for `pos`, as entry texts, closed at
    // once; empty when no menu appears.
    QStringList popupAt(PlacesSidebar& s, const QPoint& pos)
    {
        QStringList seen;
        QTimer poll;
        poll.setInterval(10);
        // The same modal-loop approach as answerName: the menu's exec runs its own loop, and the
        // timer reads the popup and closes it, which ends exec. If no popup appears, seen stays
        // empty.
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                seen = texts(menu->actions());
                menu->close();
            }
        });
        poll.start();
        s.onPlaceContextMenu(pos);
        return seen;
    }

    // Returns the centre of the row's rectangle, in viewport coordinates.
    QPoint pointOf(PlacesSidebar& s, QTreeWidgetItem* item) { return s.placesTree->visualItemRect(item).center(); }

    void waitForCheck(PlacesSidebar& s)
    {
        // The check runs asynchronously, so tests wait until it is no longer busy before acting on
        // its results.
        QVERIFY(TestWait::until([&] { return !s.placesCheckBusy; }));
    }

private Q_SLOTS:
    void init()
    {
        // Runs before each test. An empty settings store makes each sidebar start from the
        // defaults or from what the test stores, and resetting the probe stops a hook left by an
        // earlier test from holding later checks.
        QSettings().clear();
        PlacesSidebar::placesCheckProbe() = nullptr;
    }

    void firstStartFillsAndStoresTheDefaultPlaces()
    {
        const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        // Documents and Music are created and the desktop folder removed, so Documents and Music
        // must be among the defaults and the desktop folder must not.
        QDir().mkpath(music);
        QDir().mkpath(docs);
        QDir(desktop).removeRecursively();

        PlacesSidebar s;
        const QStringList expectedPaths{home, docs, music};
        // The home place is labelled with its folder name; the others get translated names.
        const QStringList expectedLabels{QFileInfo(home).fileName(), "Documentos", "Música"};
        QCOMPARE(s.placePaths, expectedPaths);
        QCOMPARE(s.placeLabels, expectedLabels);
        QCOMPARE(storedPaths(), expectedPaths);
        QCOMPARE(storedLabels(), expectedLabels);

        // Rows: Accesos (Recientes, Papelera, the places), then Dispositivos.
        QCOMPARE(topLevelTexts(s), (QStringList{"Accesos", "Dispositivos"}));
        // Two fixed rows plus the three places.
        QCOMPARE(s.accessHeader->childCount(), 2 + 3);
        QTreeWidgetItem* recent = s.accessHeader->child(0);
        QTreeWidgetItem* trash = s.accessHeader->child(1);
        QTreeWidgetItem* place = s.accessHeader->child(2);
        QCOMPARE(recent->text(0), QStringLiteral("Recientes"));
        QCOMPARE(recent->data(0, Qt::UserRole).toString(), QStringLiteral("recientes://"));
        QCOMPARE(recent->data(0, Qt::UserRole + 1).toInt(), 4);
        QCOMPARE(recent->toolTip(0), QStringLiteral("Archivos y carpetas usados recientemente"));
        QCOMPARE(trash->text(0), QStringLiteral("Papelera"));
        QCOMPARE(trash->data(0, Qt::UserRole).toString(), QStringLiteral("trash:/"));
        QCOMPARE(trash->data(0, Qt::UserRole + 1).toInt(), 6);
        QCOMPARE(place->data(0, Qt::UserRole).toString(), home);
        QCOMPARE(place->data(0, Qt::UserRole + 1).toInt(), 2);
        QCOMPARE(place->toolTip(0), home);
        // The section header has kind 0 in the same role the rows use, and an empty path.
        QCOMPARE(s.accessHeader->data(0, Qt::UserRole + 1).toInt(), 0);
        QCOMPARE(s.accessHeader->font(0).weight(), QFont::Bold);
        QVERIFY(s.accessHeader->data(0, Qt::UserRole).toString().isEmpty());

        // Drag and drop: only user places move, and only within Accesos.
        QCOMPARE(place->flags(), Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
        QCOMPARE(recent->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QCOMPARE(trash->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // Only Accesos accepts drops, and with InternalMove a row can therefore move only inside
        // Accesos.
        QCOMPARE(s.accessHeader->flags(), Qt::ItemIsEnabled | Qt::ItemIsDropEnabled);
        QCOMPARE(s.devicesHeader->flags(), Qt::ItemIsEnabled);
        QCOMPARE(s.placesTree->invisibleRootItem()->flags(), Qt::ItemIsEnabled);
        QCOMPARE(s.placesTree->dragDropMode(), QAbstractItemView::InternalMove);
    }

    void storedPlacesAreReadAsTheyStand()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("a"));
        storePlaces({"Primero", "Segundo"}, {t.root(), a});
        PlacesSidebar s;
        QCOMPARE(s.placeLabels, (QStringList{"Primero", "Segundo"}));
        // Stored labels are used as given, not replaced by folder names. Rows follow the stored
        // order after the two fixed rows, so child 3 is the second place.
        QCOMPARE(placeRows(s), (QStringList{t.root(), a}));
        QCOMPARE(s.accessHeader->child(3)->text(0), QStringLiteral("Segundo"));
    }

    void removingEveryPlaceStoresAnEmptyListThenDefaultsReturn()
    {
        TempTree t;
        storePlaces({"Solo"}, {t.root()});
        {
            PlacesSidebar s;
            bool handled = false;
            // The handler receives the extra actions instead of a popup from the sidebar; here it
            // triggers the removal itself.
            s.folderMenuHandler = [&](const QPoint&, const QString& path, const QList<QAction*>& extra) {
                handled = true;
                QCOMPARE(path, t.root());
                // No second "Abrir", no separator at either end.
                QCOMPARE(texts(extra), QStringList{"Quitar de Accesos"});
                extra.first()->trigger();
            };
            s.onPlaceContextMenu(pointOf(s, placeRow(s, t.root())));
            QVERIFY(handled);
            QVERIFY(s.placePaths.isEmpty());
            QVERIFY(placeRows(s).isEmpty());
            // An array with no entries still writes its size key, as 0.
            QCOMPARE(QSettings().value(QStringLiteral("places/custom/size")).toInt(), 0);
            QVERIFY(QDir(t.root()).exists()); // the folder itself stays
        }
        // A new sidebar reads the empty array and fills the defaults again, starting with the home
        // folder.
        PlacesSidebar again;
        QVERIFY(!again.placePaths.isEmpty());
        QCOMPARE(again.placePaths.first(), QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
    }

    void addCustomPlace_data()
    {
        QTest::addColumn<QString>("relative");  // "@root" for the tree's root, "/" for the file-system root
        QTest::addColumn<QString>("answer");    // null: cancel
        QTest::addColumn<QString>("proposed");  // null: no dialog expected
        QTest::addColumn<QString>("storedLabel"); // null: nothing added

        // The folder name is proposed, and the answer is trimmed before it is stored.
        QTest::newRow("new folder, name accepted trimmed") << "nueva" << "  Mi carpeta " << "nueva" << "Mi carpeta";
        QTest::newRow("cancelled") << "nueva" << QString() << "nueva" << QString();
        // A name made only of spaces counts as no name, and nothing is stored.
        QTest::newRow("white space only") << "nueva" << "   " << "nueva" << QString();
        // A path that is already stored adds nothing and shows no dialog.
        QTest::newRow("already a place: no dialog") << "@root" << "x" << QString() << QString();
        // Paths compare case-sensitively, so the upper-cased root is a different place and is
        // proposed under its own upper-cased folder name.
        QTest::newRow("another letter case is another place") << "@ROOT" << "Otra" << "@ROOTNAME" << "Otra";
        // "/" has no folder name, so the path itself is proposed.
        QTest::newRow("file-system root proposes the path") << "/" << "Raíz" << "/" << "Raíz";
    }

    void addCustomPlace()
    {
        QFETCH(QString, relative);
        QFETCH(QString, answer);
        QFETCH(QString, proposed);
        QFETCH(QString, storedLabel);
        TempTree t;
        t.dir(QStringLiteral("nueva"));
        storePlaces({"Base"}, {t.root()});
        QString path;
        if (relative == QLatin1String("@root"))
            path = t.root();
        else if (relative == QLatin1String("@ROOT"))
            path = QFileInfo(t.root()).path() + QLatin1Char('/') + QFileInfo(t.root()).fileName().toUpper();
        else if (relative == QLatin1String("/"))
            path = QStringLiteral("/");
        else
            path = t.path(relative);
        if (proposed == QLatin1String("@ROOTNAME"))
            proposed = QFileInfo(path).fileName();

        PlacesSidebar s;
        const QString shown = answerName([&] { s.addCustomPlace(path); }, answer);
        QCOMPARE(shown, proposed);
        // A null stored label means both the in-memory list and the settings must be unchanged.
        if (storedLabel.isNull()) {
            QCOMPARE(s.placePaths, QStringList{t.root()});
            QCOMPARE(storedPaths(), QStringList{t.root()});
        } else {
            QCOMPARE(s.placePaths, (QStringList{t.root(), path}));
            QCOMPARE(storedPaths(), (QStringList{t.root(), path}));
            QCOMPARE(storedLabels(), (QStringList{"Base", storedLabel}));
            QCOMPARE(placeRows(s), (QStringList{t.root(), path}));
        }
    }

    void reorderingStoresTheNewOrder()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("a"));
        const QString b = t.dir(QStringLiteral("b"));
        const QString c = t.dir(QStringLiteral("c"));
        storePlaces({"A", "B", "C"}, {a, b, c});
        PlacesSidebar s;
        // What the tree widget's internal move does on a drop: take the row
        // out and insert it at the drop position.
        QTreeWidgetItem* row = s.accessHeader->takeChild(s.accessHeader->indexOfChild(placeRow(s, c)));
        s.accessHeader->insertChild(2, row); // before "A", after Recientes and Papelera
        // The new order is stored after the tree settles, so it is polled; labels move together
        // with their paths.
        QVERIFY(TestWait::until([&] { return storedPaths() == QStringList{c, a, b}; }));
        QCOMPARE(storedLabels(), (QStringList{"C", "A", "B"}));
        QCOMPARE(s.placePaths, (QStringList{c, a, b}));

        // Dropped onto "Accesos" itself: the row lands last.
        row = s.accessHeader->takeChild(s.accessHeader->indexOfChild(placeRow(s, c)));
        // addChild appends after every existing child.
        s.accessHeader->addChild(row);
        QVERIFY(TestWait::until([&] { return storedPaths() == QStringList{a, b, c}; }));

        // A move that keeps the paths in order stores nothing, not even a
        // changed label.
        placeRow(s, a)->setText(0, QStringLiteral("Cambiado"));
        // Called directly because no row moved. The paths a, b, c match the stored order, so
        // nothing is written and the changed row text is not stored.
        s.onPlacesReordered();
        QCOMPARE(storedLabels(), (QStringList{"A", "B", "C"}));
    }

    void missingPlacesAreHiddenAndComeBack()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("a"));
        const QString gone = t.path(QStringLiteral("usb"));
        // A link whose target does not exist also counts as missing.
        const QString dangling = t.link(QStringLiteral("enlace"), t.path(QStringLiteral("nada")));
        const QString c = t.dir(QStringLiteral("c"));
        storePlaces({"A", "USB", "Enlace", "C"}, {a, gone, dangling, c});
        PlacesSidebar s;
        const int rowHeight = s.placesTree->sizeHintForRow(0);
        // The check runs off the GUI thread, so rows are hidden some time after construction.
        QVERIFY(TestWait::until([&] { return placeRows(s, true) == QStringList{a, c}; }));
        QCOMPARE(s.missingPlaces, (QSet<QString>{gone, dangling}));
        QCOMPARE(placeRows(s), (QStringList{a, gone, dangling, c})); // hidden, not removed
        QCOMPARE(storedPaths(), (QStringList{a, gone, dangling, c}));
        // Section rows, Recientes, Papelera, the visible places and devices.
        auto expectedHeight = [&](int places) {
            // For example, with a row height of 20, two visible places and two devices, the result
            // is 20 × (2 + 2 + 2 + 2) + 10 = 170. Each further visible place adds one row height,
            // and hidden rows add nothing.
            return rowHeight * (2 + 2 + places + s.devicesHeader->childCount()) + 10;
        };
        QCOMPARE(s.placesTree->maximumHeight(), expectedHeight(2));

        // The disk comes back: after the next check the place shows again
        // in its old position.
        QDir().mkpath(gone);
        // A check started at construction may still be running, and a start request during a busy
        // check only marks one as pending, so the test waits first.
        waitForCheck(s);
        s.startPlacesCheck();
        QVERIFY(TestWait::until([&] { return placeRows(s, true) == QStringList{a, gone, c}; }));
        QCOMPARE(s.placesTree->maximumHeight(), expectedHeight(3));
        // Hiding and showing rows never changes the stored list.
        QCOMPARE(storedPaths(), (QStringList{a, gone, dangling, c}));
    }

    void placesCheckRunsOffTheGuiThread()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("a"));
        const QString gone = t.path(QStringLiteral("gone"));
        storePlaces({"A", "Gone"}, {a, gone});

        // Hold every check in its thread until the test lets it go.
        QSemaphore entered;
        // The probe runs inside each check on its worker thread and blocks there until release
        // gets a permit.
        QSemaphore release;
        std::atomic<QThread*> checkThread{nullptr};
        PlacesSidebar::placesCheckProbe() = [&] {
            checkThread = QThread::currentThread();
            entered.release();
            release.acquire();
        };
        PlacesSidebar s;
        // Construction starts a check; the test waits up to five seconds for it to enter the
        // probe.
        QVERIFY(entered.tryAcquire(1, 5000));
        // checkThread is atomic because the worker thread writes it and this thread reads it.
        QVERIFY(checkThread.load() != QThread::currentThread());
        const quint64 first = s.placesCheckGeneration;
        QVERIFY(s.placesCheckBusy);

        // The window goes on while the check is held: events run, and more
        // requests only mark one more check as pending.
        QTest::qWait(50);
        // While the check is busy, neither these start calls nor the rebuild starts a new check or
        // bumps the generation; they only set the pending flag.
        s.startPlacesCheck();
        s.buildPlaces();
        s.startPlacesCheck();
        QCOMPARE(s.placesCheckGeneration, first);
        QVERIFY(s.placesCheckPending);
        // The held check has not reported yet, so nothing is hidden so far.
        QVERIFY(s.missingPlaces.isEmpty());
        QVERIFY(!placeRow(s, gone)->isHidden());

        // Once released, the result is applied and exactly one more check
        // follows at once.
        release.release();
        // Releasing lets the first check finish. Its result is applied on the GUI thread, and then
        // the pending check starts and enters the probe again.
        QVERIFY(TestWait::until([&] { return entered.tryAcquire(); }));
        // The generation counts started checks, so the pending check raised it by one.
        QCOMPARE(s.placesCheckGeneration, first + 1);
        QCOMPARE(s.missingPlaces, QSet<QString>{gone});
        QVERIFY(placeRow(s, gone)->isHidden());
        // The second permit lets the pending check end. Nothing was requested meanwhile, so no
        // third check follows and the generation stays the same.
        release.release();
        waitForCheck(s);
        QTest::qWait(50);
        QCOMPARE(s.placesCheckGeneration, first + 1);
        QVERIFY(!s.placesCheckPending);
        // Cleared before the semaphores and the atomic that the probe captures go out of scope.
        PlacesSidebar::placesCheckProbe() = nullptr;
    }

    void staleCheckResultsAreIgnored()
    {
        TempTree t;
        storePlaces({"A"}, {t.root()});
        PlacesSidebar s;
        waitForCheck(s);
        // A result tagged with an older generation is dropped. Here it names an existing folder as
        // missing, and that folder must stay visible.
        s.onPlacesChecked(s.placesCheckGeneration - 1, {t.root()});
        QVERIFY(s.missingPlaces.isEmpty());
        QVERIFY(!placeRow(s, t.root())->isHidden());
    }

    void checkOutlivingItsSidebarPostsNothing()
    {
        TempTree t;
        storePlaces({"A"}, {t.root()});
        QSemaphore entered;
        QSemaphore release;
        PlacesSidebar::placesCheckProbe() = [&] {
            entered.release();
            release.acquire();
        };
        // The worker is held while the sidebar is deleted and released afterwards; the test passes
        // if nothing runs against the deleted object during the wait.
        auto* s = new PlacesSidebar;
        QVERIFY(entered.tryAcquire(1, 5000));
        delete s;
        release.release();
        QTest::qWait(100); // a posted result would run against a dead sidebar here
        PlacesSidebar::placesCheckProbe() = nullptr;
    }

    void missingPaths()
    {
        TempTree t;
        const QString folder = t.dir(QStringLiteral("d"));
        const QString file = t.file(QStringLiteral("f"), "x");
        const QString good = t.link(QStringLiteral("bueno"), folder);
        const QString dangling = t.link(QStringLiteral("roto"), t.path(QStringLiteral("nada")));
        const QString none = t.path(QStringLiteral("nada2"));
        // A file counts as present, not only a folder. A link counts by its target, so the good
        // link is present and the broken link is missing.
        QCOMPARE(PlacesSidebar::missingPaths({folder, file, good, dangling, none}), (QSet<QString>{dangling, none}));
    }

    void contextMenuOutsideRows()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("a"));
        const QString current = t.dir(QStringLiteral("actual"));
        storePlaces({"A"}, {a});
        PlacesSidebar s;
        s.resize(300, 600);
        s.show();
        // Let the device rows arrive and the places tree take its height.
        QVERIFY(TestWait::until([&] { return s.deviceScanGeneration > 0 && !s.deviceScanBusy; }));
        QTest::qWait(50);
        // A point near the bottom of the viewport, below the last row, checked to hold no item.
        const QPoint empty(5, s.placesTree->viewport()->height() - 3);
        QVERIFY(!s.placesTree->itemAt(empty));

        // Nothing known yet: no menu at all.
        QCOMPARE(popupAt(s, empty), QStringList());
        // The section header gives no menu either while no active path is set.
        QCOMPARE(popupAt(s, pointOf(s, s.accessHeader)), QStringList());

        s.setActivePath(current);
        // The add entry names the active folder by its last component.
        QCOMPARE(popupAt(s, empty), QStringList{"Agregar «actual» a Accesos"});
        QCOMPARE(popupAt(s, pointOf(s, s.accessHeader)), QStringList{"Agregar «actual» a Accesos"});
        // The devices header adds its refresh entry after a separator.
        QCOMPARE(popupAt(s, pointOf(s, s.devicesHeader)),
                 (QStringList{"Agregar «actual» a Accesos", "-", "Actualizar dispositivos"}));
        // Recent files and trash add nothing of their own: no menu.
        QVERIFY(popupAt(s, pointOf(s, s.accessHeader->child(0))).isEmpty());
        QVERIFY(popupAt(s, pointOf(s, s.accessHeader->child(1))).isEmpty());

        // The active folder already a place: the add entry goes.
        s.setActivePath(a);
        QVERIFY(popupAt(s, empty).isEmpty());
        QCOMPARE(popupAt(s, pointOf(s, s.devicesHeader)), (QStringList{"-", "Actualizar dispositivos"}));
    }

    void placeMenuWithAndWithoutHandler()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("a"));
        const QString current = t.dir(QStringLiteral("actual"));
        const QString gone = t.path(QStringLiteral("gone"));
        storePlaces({"A", "Gone"}, {a, gone});
        PlacesSidebar s;
        s.resize(300, 600);
        s.show();
        s.setActivePath(current);
        // Without a handler the sidebar's own menu shows, "Abrir" first.
        QCOMPARE(popupAt(s, pointOf(s, placeRow(s, a))),
                 (QStringList{"Abrir", "-", "Quitar de Accesos", "-", "Agregar «actual» a Accesos"}));
        // With the handler, an existing folder goes to it without "Abrir".
        QList<QStringList> handed;
        // With a handler set, the extras for an existing folder go to the handler without "Abrir",
        // and the sidebar shows no popup.
        s.folderMenuHandler = [&](const QPoint&, const QString&, const QList<QAction*>& extra) {
            handed << texts(extra);
        };
        QVERIFY(popupAt(s, pointOf(s, placeRow(s, a))).isEmpty());
        QCOMPARE(handed, (QList<QStringList>{{"Quitar de Accesos", "-", "Agregar «actual» a Accesos"}}));
        // A place whose folder is gone gets the sidebar's own menu.
        waitForCheck(s);
        // The check has hidden the missing row, so it is shown by hand to give it a position to
        // click.
        placeRow(s, gone)->setHidden(false);
        QCOMPARE(popupAt(s, pointOf(s, placeRow(s, gone))),
                 (QStringList{"Abrir", "-", "Quitar de Accesos", "-", "Agregar «actual» a Accesos"}));
        // The handler was not called for the missing place.
        QCOMPARE(handed.size(), 1);

        // "Abrir" emits the place's path.
        QSignalSpy selected(&s, &PlacesSidebar::directorySelected);
        // Without a handler the sidebar's own menu appears, and the timer triggers its first
        // entry, "Abrir".
        s.folderMenuHandler = nullptr;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menu->actions().first()->trigger();
                menu->close();
            }
        });
        poll.start();
        s.onPlaceContextMenu(pointOf(s, placeRow(s, a)));
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().first().toString(), a);
    }

    void clicksEmitTargets()
    {
        TempTree t;
        storePlaces({"A"}, {t.root()});
        PlacesSidebar s;
        QSignalSpy selected(&s, &PlacesSidebar::directorySelected);
        s.onPlaceClicked(s.accessHeader, 0);
        s.onPlaceClicked(s.devicesHeader, 0);
        s.onPlaceClicked(s.accessHeader->child(0), 0);
        s.onPlaceClicked(s.accessHeader->child(1), 0);
        s.onPlaceClicked(placeRow(s, t.root()), 0);
        // Headers emit nothing, while Recientes, Papelera and the place each emit their target:
        // three signals from five clicks.
        QCOMPARE(selected.size(), 3);
        QCOMPARE(selected.at(0).first().toString(), QStringLiteral("recientes://"));
        QCOMPARE(selected.at(1).first().toString(), QStringLiteral("trash:/"));
        QCOMPARE(selected.at(2).first().toString(), t.root());

        // The folder tree's choice leaves as the sidebar's own signal.
        Q_EMIT s.folderTreeView()->directorySelected(QStringLiteral("/usr"));
        // The tree's path is passed on unchanged.
        QCOMPARE(selected.size(), 4);
        QCOMPARE(selected.at(3).first().toString(), QStringLiteral("/usr"));
    }

    void sshServersSection()
    {
        TempTree t;
        storePlaces({"A"}, {t.root()});
        PlacesSidebar s;
        const int h = s.placesTree->sizeHintForRow(0);
        const int before = s.placesTree->maximumHeight();
        // The SSH header exists only while servers are set.
        QVERIFY(!s.sshHeader);
        QCOMPARE(topLevelTexts(s), (QStringList{"Accesos", "Dispositivos"}));

        s.setSshServers({{"id-1", "Servidor"}, {"id-2", "ana@host"}});
        // The section is placed between Accesos and Dispositivos.
        QCOMPARE(topLevelTexts(s), (QStringList{"Accesos", "Servidores SSH", "Dispositivos"}));
        QCOMPARE(s.sshHeader->childCount(), 2);
        QCOMPARE(s.sshHeader->font(0).weight(), QFont::Bold);
        QCOMPARE(s.sshHeader->flags(), Qt::ItemIsEnabled);
        QTreeWidgetItem* server = s.sshHeader->child(0);
        QCOMPARE(server->text(0), QStringLiteral("Servidor"));
        QCOMPARE(server->data(0, Qt::UserRole).toString(), QStringLiteral("ssh://id-1"));
        QCOMPARE(server->data(0, Qt::UserRole + 1).toInt(), 5);
        QCOMPARE(server->toolTip(0), QStringLiteral("Conectar a Servidor"));
        QCOMPARE(server->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // The header and two server rows add three row heights.
        QCOMPARE(s.placesTree->maximumHeight(), before + 3 * h);

        QSignalSpy selected(&s, &PlacesSidebar::directorySelected);
        s.onPlaceClicked(s.sshHeader->child(1), 0);
        QCOMPARE(selected.first().first().toString(), QStringLiteral("ssh://id-2"));

        // A full rebuild keeps the section; an empty list removes it and
        // gives its room back.
        s.buildPlaces();
        QCOMPARE(topLevelTexts(s), (QStringList{"Accesos", "Servidores SSH", "Dispositivos"}));
        s.setSshServers({});
        QCOMPARE(topLevelTexts(s), (QStringList{"Accesos", "Dispositivos"}));
        QCOMPARE(s.placesTree->maximumHeight(), before);
    }

    void languageChangeKeepsUserLabels()
    {
        TempTree t;
        storePlaces({"Mi sitio"}, {t.root()});
        PlacesSidebar s;
        s.setSshServers({{"x", "Servidor"}});
        QEvent change(QEvent::LanguageChange);
        // Fixed texts such as the headers and Recientes are set again, while the user's stored
        // label is kept.
        QApplication::sendEvent(&s, &change);
        QCOMPARE(topLevelTexts(s), (QStringList{"Accesos", "Servidores SSH", "Dispositivos"}));
        QCOMPARE(placeRow(s, t.root())->text(0), QStringLiteral("Mi sitio"));
        QCOMPARE(s.accessHeader->child(0)->text(0), QStringLiteral("Recientes"));
    }

    void splitterStateSurvivesARestart()
    {
        QByteArray saved;
        {
            PlacesSidebar s;
            s.resize(250, 700);
            s.show();
            // The sidebar must be exposed before the sizes are set, so that the splitter has been
            // laid out.
            QVERIFY(QTest::qWaitForWindowExposed(&s));
            s.splitter->setSizes({120, 560});
            saved = s.splitter->saveState();
        }
        // By the time the sidebar is gone, this state is in the settings, and a new sidebar
        // restores it.
        QCOMPARE(QSettings().value(QStringLiteral("sidebar/treeSplitter")).toByteArray(), saved);
        PlacesSidebar again;
        QCOMPARE(again.splitter->saveState(), saved);
    }

    void activePathAndSync()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("a"));
        PlacesSidebar s;
        s.setActivePath(a);
        QCOMPARE(s.activePath, a);
        // syncToPath also records the path, and it moves the folder tree's current index to that
        // path.
        s.syncToPath(t.root());
        QCOMPARE(s.activePath, t.root());
        auto* tree = s.folderTreeView();
        QCOMPARE(tree->fileSystemModel()->filePath(tree->currentIndex()), t.root());
    }
};

TZN_TEST_MAIN(TestPlacesSidebar)
#include "tst_placessidebar.moc"
