/*
 * Qt tests drive the trash window end to end against a home trash of their own: rows, buttons,
 * sorting, the context menu, restoring, erasing, emptying, dragging items out and restoring
 * dropped items into a folder. No modal box waits for a person. Answers installs a dialog runner
 * that answers message boxes and name prompts from a script and records what each one asked.
 * ErrorCatcher polls for the modal error list and closes it, and each drag test installs a drag
 * runner in place of a real drag. initTestCase installs a volume provider that reports no volumes
 * and counts listings; init deletes the home trash and clears both runners before every test, so
 * state does not carry from one test to the next. Items reach the trash either through
 * FileOps::moveToTrash or by writing the payload and its .trashinfo record by hand.
 */
#include "tools/trashdialog.h"

#include "temptree.h"
#include "testenv.h"

#include "base/sizeformat.h"
#include "fs/fileops.h"
#include "fs/fileopsui.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

#include <atomic>

namespace {

// Searches all descendants of w and returns the first push button whose text matches exactly, or
// null when none does.
QPushButton* button(QWidget* w, const QString& text)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Answers the questions of the trash window from a script of button texts
// ("=name" types a name into the name prompt, "-" dismisses it). Boxes
// with a single button (warnings, notices) are acknowledged by themselves.
struct Answers {
    // Consumed from the front, one entry per question that has more than one button and per
    // prompt.
    QStringList script;
    QStringList seen; // "title|text" of every box, label|value of prompts

    void install()
    {
        // The runner captures this, so the Answers object must outlive every dialog the window
        // runs; init clears the runner before the next test.
        TrashDialog::setDialogRunner([this](QDialog* dialog) -> int {
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                seen << box->windowTitle() + QLatin1Char('|') + box->text();
                const auto buttons = box->buttons();
                // Single-button boxes are clicked without consuming the script, so warnings appear
                // in seen but need no script entry.
                if (buttons.size() == 1) {
                    buttons.first()->click();
                    return 0;
                }
                // An exhausted script yields a null answer that matches no button, so the box is
                // rejected with a warning.
                const QString answer = script.isEmpty() ? QString() : script.takeFirst();
                for (QAbstractButton* b : buttons) {
                    if (b->text() == answer) {
                        b->click();
                        return 0;
                    }
                }
                qWarning("no button %s", qPrintable(answer));
                box->reject();
                return 0;
            }
            auto* input = qobject_cast<QInputDialog*>(dialog);
            if (!input)
                return QDialog::Rejected;
            // Recorded before the answer is applied, so seen shows the name the prompt proposed,
            // e.g. "b (2).txt".
            seen << input->labelText() + QLatin1Char('|') + input->textValue();
            // An exhausted script dismisses the prompt; only entries beginning with '=' accept it,
            // with the rest of the entry as the name.
            const QString answer = script.isEmpty() ? QStringLiteral("-") : script.takeFirst();
            if (!answer.startsWith(QLatin1Char('=')))
                return QDialog::Rejected;
            input->setTextValue(answer.mid(1));
            return QDialog::Accepted;
        });
    }
};

// Catches the modal error lists of FileOps::showErrors and closes them.
class ErrorCatcher : public QObject {
public:
    QStringList shown; // "title|text"

    ErrorCatcher()
    {
        // Polling works because the error list runs its own modal event loop, in which timer
        // events still fire; done(0) ends that loop so the code under test continues.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            shown << box->windowTitle() + QLatin1Char('|') + box->text();
            box->done(0);
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
};

// Creates any missing parent folders first, so deep paths such as files/name/inside can be written
// in one call.
void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(data);
}

} // namespace

class TestTrashDialog : public QObject {
    Q_OBJECT
private:
    QString m_home;
    // Atomic because the volume provider is meant to run off the GUI thread, where it updates
    // these counters.
    std::atomic<int> m_listings{0};
    std::atomic<bool> m_listedOnGuiThread{false};
    QThread* m_guiThread = nullptr;

    // Puts a payload with a record of our own into the home trash.
    QString putInTrash(const QString& name, const QString& origin, const QString& date, bool folder = false)
    {
        // A folder payload holds one file named inside; a file payload holds ten bytes, which the
        // size column is expected to show as SizeFormat::binary(10).
        const QString payload = m_home + QStringLiteral("/files/") + name;
        if (folder)
            writeFile(payload + QStringLiteral("/inside"), "x");
        else
            writeFile(payload, "0123456789");
        // A null origin writes no record, leaving an item whose original place is unknown; Path is
        // percent-encoded with '/' left as is.
        if (!origin.isNull())
            writeFile(m_home + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo"),
                      "[Trash Info]\nPath=" + QUrl::toPercentEncoding(origin, "/") + "\nDeletionDate=" + date.toUtf8()
                          + "\n");
        return payload;
    }

    QString trashed(const QString& path)
    {
        QString place;
        // QVERIFY returns from the function it sits in, so the immediately called lambda lets
        // trashed still return; on failure the failure is recorded and place stays empty.
        [&] { QVERIFY(FileOps::moveToTrash(path, &place)); }();
        return place;
    }

    static QTreeWidget* table(TrashDialog& d) { return d.findChild<QTreeWidget*>(); }
    // Takes the first label with non-empty text as the status line.
    static QString status(TrashDialog& d)
    {
        for (QLabel* l : d.findChildren<QLabel*>())
            if (!l->text().isEmpty())
                return l->text();
        return QString();
    }
    static QTreeWidgetItem* row(TrashDialog& d, const QString& name)
    {
        // Matches the name column exactly; with duplicate names the first row found is used.
        const auto found = table(d)->findItems(name, Qt::MatchExactly, 0);
        return found.isEmpty() ? nullptr : found.first();
    }
    static bool waitLoaded(TrashDialog& d, QSignalSpy& spy, int count)
    {
        Q_UNUSED(d);
        // d is unused; the wait ends once the spy has counted at least count loaded signals.
        return TestWait::until([&] { return spy.size() >= count; });
    }
    static void select(TrashDialog& d, const QStringList& names)
    {
        table(d)->clearSelection();
        // Names without a row are skipped silently, so the selection may end up smaller than
        // asked.
        for (const QString& n : names)
            if (QTreeWidgetItem* r = row(d, n))
                r->setSelected(true);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Remembered so that the volume provider can tell whether a listing ran on the GUI thread.
        m_guiThread = QThread::currentThread();
        Trash::setUserSid(QString());
        // Returning no volumes limits each listing to the home trash; every call is counted for
        // reloadsDuringAListingFoldIntoOne.
        Trash::setVolumeProvider([this] {
            ++m_listings;
            if (QThread::currentThread() == m_guiThread)
                m_listedOnGuiThread = true;
            return QStringList();
        });
        FileOps::installUndoRunners();
        // Read after the provider is set up; every test builds its items under this path.
        m_home = Trash::homeTrash();
    }

    void init()
    {
        // Starting with no home trash at all is what folderChangesReloadTheTable depends on.
        QDir(m_home).removeRecursively();
        TrashDialog::setDialogRunner({});
        TrashDialog::setDragRunner({});
    }

    void emptyTrashListsInTheBackground()
    {
        m_listedOnGuiThread = false;
        TrashDialog d;
        QSignalSpy loaded(&d, &TrashDialog::loaded);
        // The status is already set on construction, before the background listing has finished.
        QCOMPARE(status(d), QStringLiteral("Leyendo la papelera…"));
        QVERIFY(waitLoaded(d, loaded, 1));
        QCOMPARE(status(d), QStringLiteral("La papelera está vacía."));
        QVERIFY(!button(&d, QStringLiteral("Vaciar papelera"))->isEnabled());
        QVERIFY(!button(&d, QStringLiteral("Restaurar"))->isEnabled());
        QVERIFY(!button(&d, QStringLiteral("Eliminar definitivamente"))->isEnabled());
        // Proves the listing ran on another thread, since the provider would have set this flag on
        // the GUI thread.
        QVERIFY(!m_listedOnGuiThread);
        QCOMPARE(d.windowTitle(), QStringLiteral("Papelera"));
    }

    void reloadsDuringAListingFoldIntoOne()
    {
        m_listings = 0;
        TrashDialog d;
        QSignalSpy loaded(&d, &TrashDialog::loaded);
        // The constructor starts one listing; the three reloads made while it runs fold into a
        // single follow-up, so exactly two listings and two loaded signals result.
        d.reload();
        d.reload();
        d.reload();
        QVERIFY(waitLoaded(d, loaded, 2));
        QCOMPARE(m_listings.load(), 2);
        QCOMPARE(status(d), QStringLiteral("La papelera está vacía.")); // no third listing started
        QCOMPARE(loaded.size(), 2);
    }

    void folderChangesReloadTheTable()
    {
        TempTree t;
        TrashDialog d;
        QSignalSpy loaded(&d, &TrashDialog::loaded);
        QVERIFY(waitLoaded(d, loaded, 1));
        trashed(t.file(QStringLiteral("nuevo.txt"), "n")); // also creates the home trash
        // The home trash did not exist at the first listing: a request (as
        // the main window makes on every opening) picks it up; from then on
        // its folder is watched.
        d.reload();
        // The explicit reload picks up the newly created home trash and starts watching it.
        QVERIFY(waitLoaded(d, loaded, 2));
        QVERIFY(row(d, QStringLiteral("nuevo.txt")));
        trashed(t.file(QStringLiteral("otro.txt"), "o"));
        // No reload is called here: the watch on the trash folder alone must bring in the new row.
        QVERIFY(TestWait::until([&] { return row(d, QStringLiteral("otro.txt")) != nullptr; }));
        QCOMPARE(status(d), QStringLiteral("2 elemento(s) en la papelera"));
    }

    void columnsButtonsAndSorting()
    {
        TempTree t;
        // Only a.txt and c.txt get dates, 2024 and 2023; b is a folder without a record, so its
        // origin and date are unknown.
        putInTrash(QStringLiteral("a.txt"), t.path(QStringLiteral("docs/a.txt")), QStringLiteral("2024-01-01T10:00:00"));
        putInTrash(QStringLiteral("b"), QString(), QString(), true);
        putInTrash(QStringLiteral("c.txt"), t.path(QStringLiteral("c.txt")), QStringLiteral("2023-06-01T10:00:00"));
        TrashDialog d;
        QSignalSpy loaded(&d, &TrashDialog::loaded);
        QVERIFY(waitLoaded(d, loaded, 1));
        QTreeWidget* list = table(d);
        QCOMPARE(list->topLevelItemCount(), 3);
        QCOMPARE(status(d), QStringLiteral("3 elemento(s) en la papelera"));
        QVERIFY(button(&d, QStringLiteral("Vaciar papelera"))->isEnabled());
        // Newest first at the start.
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("a.txt"));

        QTreeWidgetItem* a = row(d, QStringLiteral("a.txt"));
        // Column 1 is the original folder in native separators, the tooltip the full original
        // path; an item without a record shows "(desconocida)" and its payload path instead.
        QCOMPARE(a->text(1), QDir::toNativeSeparators(t.path(QStringLiteral("docs"))));
        QCOMPARE(a->toolTip(0), t.path(QStringLiteral("docs/a.txt")));
        QCOMPARE(a->text(3), SizeFormat::binary(10));
        QTreeWidgetItem* b = row(d, QStringLiteral("b"));
        QCOMPARE(b->text(1), QStringLiteral("(desconocida)"));
        QCOMPARE(b->text(2), QString());
        QCOMPARE(b->text(3), QStringLiteral("Carpeta"));
        QCOMPARE(b->toolTip(0), m_home + QStringLiteral("/files/b"));

        QPushButton* show = button(&d, QStringLiteral("Mostrar en su carpeta"));
        select(d, {QStringLiteral("a.txt"), QStringLiteral("c.txt")});
        // The show-folder button needs exactly one selected item with a known origin: two items or
        // the record-less b leave it disabled.
        QVERIFY(!show->isEnabled());
        QVERIFY(button(&d, QStringLiteral("Restaurar"))->isEnabled());
        select(d, {QStringLiteral("b")});
        QVERIFY(!show->isEnabled());
        select(d, {QStringLiteral("a.txt")});
        QVERIFY(show->isEnabled());

        // By size, the folder b comes first; by date ascending, the empty date of b sorts before
        // c's 2023, which sorts before a's 2024.
        list->sortByColumn(3, Qt::AscendingOrder);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("b"));
        list->sortByColumn(2, Qt::AscendingOrder);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("b"));
        QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("c.txt"));
        list->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("c.txt"));
    }

    void showFolderOfAnItem()
    {
        TempTree t;
        t.dir(QStringLiteral("kept"));
        putInTrash(QStringLiteral("x.txt"), t.path(QStringLiteral("kept/x.txt")), QStringLiteral("2024-01-01T10:00:00"));
        putInTrash(QStringLiteral("y.txt"), t.path(QStringLiteral("gone/deeper/y.txt")),
                   QStringLiteral("2024-01-01T10:00:00"));
        TrashDialog d;
        QSignalSpy loaded(&d, &TrashDialog::loaded);
        QVERIFY(waitLoaded(d, loaded, 1));
        QSignalSpy shown(&d, &TrashDialog::showFolderRequested);
        select(d, {QStringLiteral("x.txt")});
        button(&d, QStringLiteral("Mostrar en su carpeta"))->click();
        select(d, {QStringLiteral("y.txt")});
        button(&d, QStringLiteral("Mostrar en su carpeta"))->click();
        QCOMPARE(shown.size(), 2);
        // kept exists and comes with true; gone/deeper does not, and the signal names the tree
        // root with false instead.
        QCOMPARE(shown.at(0), (QVariantList{t.path(QStringLiteral("kept")), true}));
        QCOMPARE(shown.at(1), (QVariantList{t.root(), false}));
    }

    // The context menu opens over rows only, with three entries and no
    // emptying.
    void contextMenu()
    {
        TempTree t;
        putInTrash(QStringLiteral("a.txt"), QString(), QString());
        TrashDialog d;
        QSignalSpy loaded(&d, &TrashDialog::loaded);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(waitLoaded(d, loaded, 1));
        QTreeWidget* list = table(d);
        select(d, {QStringLiteral("a.txt")});

        QStringList entries;
        int popups = 0;
        QTimer closer;
        // The menu runs its own event loop, so the timer reads its entries, marks disabled ones
        // with " (off)" and closes it from inside that loop.
        connect(&closer, &QTimer::timeout, this, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                ++popups;
                for (QAction* a : menu->actions())
                    entries << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (off)"));
                menu->close();
            }
        });
        closer.start(10);
        // The point lies near the bottom of the viewport, below the single row, so no menu must
        // open.
        Q_EMIT list->customContextMenuRequested(QPoint(5, list->viewport()->height() - 5));
        QCOMPARE(popups, 0);
        Q_EMIT list->customContextMenuRequested(list->visualItemRect(row(d, QStringLiteral("a.txt"))).center());
        QCOMPARE(popups, 1);
        // Showing the folder is disabled because a.txt was put in without a record, and no entry
        // empties the trash.
        QCOMPARE(entries, (QStringList{QStringLiteral("Restaurar"), QStringLiteral("Mostrar en su carpeta (off)"),
                                       QStringLiteral("Eliminar definitivamente")}));
    }

    void restoreEraseAndEmpty()
    {
        TempTree t;
        const QString one = t.file(QStringLiteral("uno.txt"), "1");
        const QString two = t.file(QStringLiteral("dos.txt"), "2");
        const QString three = t.file(QStringLiteral("tres.txt"), "3");
        const QString four = t.file(QStringLiteral("cuatro.txt"), "4");
        for (const QString& p : {one, two, three, four})
            trashed(p);
        // Re-creating dos.txt at its original place makes its restore conflict.
        t.file(QStringLiteral("dos.txt"), "ocupado");

        Answers answers;
        answers.install();
        ErrorCatcher errors;
        TrashDialog d;
        QSignalSpy loaded(&d, &TrashDialog::loaded);
        d.show();
        // Key clicks only reach the list while the dialog is the active window and the list has
        // focus.
        QApplication::setActiveWindow(&d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QVERIFY(waitLoaded(d, loaded, 1));

        // Restore: one comes back, the other finds its place taken and
        // stays listed, and the failure is shown once.
        select(d, {QStringLiteral("uno.txt"), QStringLiteral("dos.txt")});
        button(&d, QStringLiteral("Restaurar"))->click();
        QCOMPARE(t.read(QStringLiteral("uno.txt")), QByteArray("1"));
        QCOMPARE(t.read(QStringLiteral("dos.txt")), QByteArray("ocupado"));
        QCOMPARE(errors.shown.size(), 1);
        QVERIFY(errors.shown.first().startsWith(QStringLiteral("Restaurar|")));
        QVERIFY(errors.shown.first().contains(
            QStringLiteral("No se restauró «dos.txt»: en su lugar original ya hay algo con ese nombre (%1).").arg(two)));
        // The restored item leaves the table only after a further load, hence the wait for a
        // second loaded signal.
        QVERIFY(TestWait::until([&] { return !row(d, QStringLiteral("uno.txt")) && loaded.size() >= 2; }));
        QVERIFY(row(d, QStringLiteral("dos.txt")));

        // Delete asks; "Cancelar" keeps the item; Shift+Delete asks again.
        QTreeWidget* list = table(d);
        QApplication::setActiveWindow(&d);
        list->setFocus();
        QVERIFY(TestWait::until([&] { return list->hasFocus(); }));
        select(d, {QStringLiteral("tres.txt")});
        // The plain Delete key is answered with Cancelar and Shift+Delete with the erase button;
        // both keys ask, so seen grows by one each.
        answers.script = {QStringLiteral("Cancelar"), QStringLiteral("Eliminar definitivamente")};
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(answers.seen.size(), 1);
        QCOMPARE(answers.seen.last(), QStringLiteral("Eliminar definitivamente|¿Eliminar definitivamente «tres.txt»?\n\n"
                                                     "Esta acción no se puede deshacer."));
        QVERIFY(row(d, QStringLiteral("tres.txt")));
        QTest::keyClick(list, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(answers.seen.size(), 2);
        QVERIFY(TestWait::until([&] { return !row(d, QStringLiteral("tres.txt")); }));
        // Two payloads remain: dos.txt, whose restore failed, and cuatro.txt.
        QCOMPARE(QDir(m_home + QStringLiteral("/files")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 2);

        // Without a selection the keys ask nothing.
        list->clearSelection();
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(answers.seen.size(), 2);

        // Empty: the question names the count; afterwards nothing is left.
        answers.script = {QStringLiteral("Vaciar papelera")};
        button(&d, QStringLiteral("Vaciar papelera"))->click();
        QCOMPARE(answers.seen.last(), QStringLiteral("Vaciar papelera|¿Vaciar la papelera? Se eliminarán definitivamente "
                                                     "2 elemento(s).\n\nEsta acción no se puede deshacer."));
        QVERIFY(TestWait::until([&] { return status(d) == QStringLiteral("La papelera está vacía."); }));
        QVERIFY(QDir(m_home + QStringLiteral("/files")).isEmpty());
        QVERIFY(QDir(m_home + QStringLiteral("/info")).isEmpty());
        // Still one error box, the restore failure from above: erasing and emptying reported none.
        QCOMPARE(errors.shown.size(), 1);
    }

    // Dragging items out: the drag carries the payload paths and offers
    // Copy only; a refusal outside the window is explained, a drop back
    // into the window is not.
    void dragOut()
    {
        TempTree t;
        putInTrash(QStringLiteral("a.txt"), t.path(QStringLiteral("a.txt")), QStringLiteral("2024-01-03T10:00:00"));
        putInTrash(QStringLiteral("b.txt"), t.path(QStringLiteral("b.txt")), QStringLiteral("2024-01-02T10:00:00"));
        putInTrash(QStringLiteral("c.txt"), t.path(QStringLiteral("c.txt")), QStringLiteral("2024-01-01T10:00:00"));
        Answers answers;
        answers.install();
        TrashDialog d;
        QSignalSpy loaded(&d, &TrashDialog::loaded);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(waitLoaded(d, loaded, 1));
        QTreeWidget* list = table(d);

        QByteArray carried;
        QList<QUrl> urls;
        Qt::DropActions offered;
        Qt::DropAction preferred = Qt::IgnoreAction;
        bool leave = true;
        // The runner stands in for the real drag: it records the MIME data and actions, then sends
        // the dialog an enter followed by either a leave, as if dropped elsewhere, or a drop back
        // onto it; returning IgnoreAction reports the drag as refused.
        TrashDialog::setDragRunner([&](QDrag* drag, Qt::DropActions actions, Qt::DropAction def) {
            carried = drag->mimeData()->data(QLatin1String(Trash::kMimeType));
            urls = drag->mimeData()->urls();
            offered = actions;
            preferred = def;
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&d, &enter);
            if (leave) {
                QDragLeaveEvent left;
                QApplication::sendEvent(&d, &left);
            } else {
                QDropEvent drop(QPointF(5, 5), Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(&d, &drop);
            }
            return Qt::IgnoreAction;
        });

        const auto dragFrom = [&](const QString& name) {
            QTreeWidgetItem* r = row(d, name);
            const QPoint at = list->visualItemRect(r).center();
            QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QMouseEvent move(QEvent::MouseMove, at + QPoint(0, 40), list->viewport()->mapToGlobal(at + QPoint(0, 40)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &move); // starts dragging
            QApplication::sendEvent(list->viewport(), &move); // far enough: the drag runs
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at + QPoint(0, 40));
        };

        list->sortByColumn(0, Qt::AscendingOrder);
        select(d, {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")});
        dragFrom(QStringLiteral("b.txt"));
        // The payload lists one trash path per line with no final line feed: three items, two line
        // feeds.
        const QStringList paths = Trash::dragPaths(carried);
        QCOMPARE(paths.size(), 3);
        QCOMPARE(carried.count('\n'), 2);
        QVERIFY(!carried.endsWith('\n'));
        for (const QString& p : paths)
            QVERIFY(p.startsWith(m_home + QStringLiteral("/files/")));
        QCOMPARE(urls.size(), 3);
        QCOMPARE(urls.first(), QUrl::fromLocalFile(paths.first()));
        QCOMPARE(offered, Qt::DropActions(Qt::CopyAction));
        QCOMPARE(preferred, Qt::CopyAction);
        // Several items are counted in the refusal message; a single item is named in quotes
        // instead.
        QCOMPARE(answers.seen, QStringList{QStringLiteral("Papelera|La aplicación donde soltó 3 elemento(s) no lo "
                                                          "aceptó: no es un tipo de archivo compatible con ella.")});

        select(d, {QStringLiteral("c.txt")});
        dragFrom(QStringLiteral("c.txt"));
        QCOMPARE(answers.seen.size(), 2);
        QCOMPARE(answers.seen.last(), QStringLiteral("Papelera|La aplicación donde soltó «c.txt» no lo aceptó: no es "
                                                     "un tipo de archivo compatible con ella."));

        // Dropped back into the window: nothing is said.
        leave = false;
        dragFrom(QStringLiteral("c.txt"));
        QCOMPARE(answers.seen.size(), 2);
    }

    void restoreDroppedWithoutItems_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty data") << QByteArray();
        QTest::newRow("line feeds only") << QByteArray("\n\n\n");
    }

    void restoreDroppedWithoutItems()
    {
        QFETCH(QByteArray, data);
        TempTree t;
        Answers answers;
        answers.install();
        ErrorCatcher errors;
        // A null parent is passed; with no paths in the data nothing is asked, shown or created.
        TrashDialog::restoreDropped(nullptr, data, t.root());
        QVERIFY(answers.seen.isEmpty());
        QVERIFY(errors.shown.isEmpty());
        QVERIFY(t.listing().isEmpty());
    }

    void restoreDroppedItems()
    {
        TempTree t;
        const QString gone = trashed(t.file(QStringLiteral("ido.txt"), "ido"));
        const QString kept = trashed(t.file(QStringLiteral("dato.txt"), "dato"));
        const QString target = t.dir(QStringLiteral("destino"));
        // The payload of "ido.txt" was restored meanwhile.
        QFile::remove(gone);
        Answers answers;
        answers.install();
        ErrorCatcher errors;
        // The dropped data is the trash paths joined by line feeds, as dragOut produces.
        TrashDialog::restoreDropped(nullptr, (gone + QLatin1Char('\n') + kept).toUtf8(), target);
        QCOMPARE(t.read(QStringLiteral("destino/dato.txt")), QByteArray("dato"));
        QVERIFY(answers.seen.isEmpty());
        // The missing item costs one error box while dato.txt is still restored.
        QCOMPARE(errors.shown.size(), 1);
        QVERIFY(errors.shown.first().startsWith(QStringLiteral("Restaurar|")));
        QVERIFY(errors.shown.first().contains(
            QStringLiteral("«%1» no está en la papelera.").arg(QFileInfo(gone).fileName())));
        // The dangling record of ido.txt is removed, and dato.txt's record left with its restore,
        // so the trash lists nothing.
        QVERIFY(Trash::list(Trash::dirs()).isEmpty()); // record gone with the payload

        // Dropped on the trash folder itself: skipped without a word.
        const QString again = trashed(t.file(QStringLiteral("otra.txt"), "o"));
        errors.shown.clear();
        // Dropping onto the trash's own files folder leaves the payload in place and reports
        // nothing.
        TrashDialog::restoreDropped(nullptr, again.toUtf8(), m_home + QStringLiteral("/files"));
        QVERIFY(QFile::exists(again));
        QVERIFY(errors.shown.isEmpty() && answers.seen.isEmpty());
    }

    // One question per conflict, with every answer; names planned by
    // earlier items of the same drop count as taken.
    void restoreDroppedConflicts()
    {
        TempTree t;
        const QString a = trashed(t.file(QStringLiteral("d/a.txt"), "nuevo a"));
        const QString pack = trashed(t.file(QStringLiteral("d/copia.tar.gz"), "nuevo tar"));
        // section drops the last path segment, so the folder d/Fotos is trashed as a whole rather
        // than the jpg.
        const QString photos = trashed(t.file(QStringLiteral("d/Fotos/1.jpg"), "jpg").section('/', 0, -2));
        const QString b = trashed(t.file(QStringLiteral("d/b.txt"), "nuevo b"));
        const QString c = trashed(t.file(QStringLiteral("d/c.txt"), "nuevo c"));
        const QString twin1 = trashed(t.file(QStringLiteral("d/gemelo.txt"), "uno"));
        // twin2 re-creates d/gemelo.txt after twin1 was trashed, giving two trash items with one
        // name.
        const QString twin2 = trashed(t.file(QStringLiteral("d/gemelo.txt"), "dos"));
        const QString target = t.dir(QStringLiteral("dest"));
        // Each of these clashes with one trashed item by name, Fotos as a folder holding
        // viejo.jpg.
        for (const char* name : {"a.txt", "copia.tar.gz", "Fotos/viejo.jpg", "b.txt", "c.txt"})
            t.file(QStringLiteral("dest/") + QLatin1String(name), "viejo");
        const auto drop = [&](const QStringList& paths) {
            TrashDialog::restoreDropped(nullptr, paths.join(QLatin1Char('\n')).toUtf8(), target);
        };

        Answers answers;
        answers.install();
        ErrorCatcher errors;

        // "Cancelar" at the third conflict restores nothing at all.
        answers.script = {QStringLiteral("Mantener ambos"), QStringLiteral("Omitir"), QStringLiteral("Cancelar")};
        drop({a, pack, b, c});
        QCOMPARE(answers.seen.size(), 3);
        QCOMPARE(answers.seen.first(), QStringLiteral("Restaurar|Ya existe «a.txt» en esta carpeta.\n\n"
                                                      "«Reemplazar» envía lo que hay ahí a la papelera."));
        QVERIFY(errors.shown.isEmpty());
        // dest still holds only the entries created above.
        QCOMPARE(t.listing(QStringLiteral("dest")).size(), 6);

        // "Mantener ambos" numbers before the extension, the double one of
        // a compressed tar included, and a folder as a whole.
        answers.seen.clear();
        answers.script = {QStringLiteral("Mantener ambos"), QStringLiteral("Mantener ambos"),
                          QStringLiteral("Mantener ambos")};
        drop({a, pack, photos});
        QCOMPARE(t.read(QStringLiteral("dest/a (2).txt")), QByteArray("nuevo a"));
        // Numbering goes before the whole .tar.gz, giving copia (2).tar.gz rather than copia.tar
        // (2).gz.
        QCOMPARE(t.read(QStringLiteral("dest/copia (2).tar.gz")), QByteArray("nuevo tar"));
        QCOMPARE(t.read(QStringLiteral("dest/Fotos (2)/1.jpg")), QByteArray("jpg"));
        QVERIFY(errors.shown.isEmpty());

        // "Renombrar…": an invalid name warns and is offered again; a
        // dismissed prompt goes back to the question.
        answers.seen.clear();
        // Trace: the prompt proposes b (2).txt; x/y.txt is invalid and c.txt taken, each warning
        // before the prompt returns with the rejected name; "-" dismisses it back to the question;
        // the second Renombrar… proposes b (2).txt again and the padded name is restored as nuevo
        // b.txt, spaces trimmed.
        answers.script = {QStringLiteral("Renombrar…"), QStringLiteral("=x/y.txt"), QStringLiteral("=c.txt"),
                          QStringLiteral("-"), QStringLiteral("Renombrar…"), QStringLiteral("=  nuevo b.txt  ")};
        drop({b});
        QCOMPARE(answers.seen,
                 (QStringList{QStringLiteral("Restaurar|Ya existe «b.txt» en esta carpeta.\n\n«Reemplazar» envía lo que "
                                             "hay ahí a la papelera."),
                              QStringLiteral("Nombre nuevo para «b.txt»:|b (2).txt"),
                              QStringLiteral("Renombrar|El nombre «x/y.txt» no es válido."),
                              QStringLiteral("Nombre nuevo para «b.txt»:|x/y.txt"),
                              QStringLiteral("Renombrar|Ya existe «c.txt» en esta carpeta."),
                              QStringLiteral("Nombre nuevo para «b.txt»:|c.txt"),
                              QStringLiteral("Restaurar|Ya existe «b.txt» en esta carpeta.\n\n«Reemplazar» envía lo que "
                                             "hay ahí a la papelera."),
                              QStringLiteral("Nombre nuevo para «b.txt»:|b (2).txt")}));
        QCOMPARE(t.read(QStringLiteral("dest/nuevo b.txt")), QByteArray("nuevo b"));

        // "Reemplazar" sends what is there to the trash first.
        answers.seen.clear();
        answers.script = {QStringLiteral("Reemplazar")};
        drop({c});
        QCOMPARE(t.read(QStringLiteral("dest/c.txt")), QByteArray("nuevo c"));
        bool oldInTrash = false;
        // The replaced c.txt must be in the trash under its original path in dest.
        for (const Trash::Item& i : Trash::list(Trash::dirs()))
            oldInTrash |= i.originalPath == t.path(QStringLiteral("dest/c.txt"));
        QVERIFY(oldInTrash);

        // Two dropped items of one name: the second is asked about too.
        answers.seen.clear();
        answers.script = {QStringLiteral("Mantener ambos")};
        // twin1 takes the free name gemelo.txt; twin2 then conflicts with that planned name, is
        // asked once, and becomes gemelo (2).txt.
        drop({twin1, twin2});
        QCOMPARE(answers.seen.size(), 1);
        QCOMPARE(t.read(QStringLiteral("dest/gemelo.txt")), QByteArray("uno"));
        QCOMPARE(t.read(QStringLiteral("dest/gemelo (2).txt")), QByteArray("dos"));
        QVERIFY(errors.shown.isEmpty());
    }
};

TZN_TEST_MAIN(TestTrashDialog)
#include "tst_trashdialog.moc"
