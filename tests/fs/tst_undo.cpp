// The one undo history with the GUI runners installed: every kind of entry
// is undone and redone and the disk is checked after each step; pushes
// held back during a long job, their order, and the error reports.
#include "fs/fileopsui.h"
#include "fs/undomanager.h"

#include "boxanswerer.h"
#include "temptree.h"
#include "testenv.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUndoStack>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace FileOps;

namespace {

QUndoStack* stack()
{
    // A single shared history for the whole class, which is why init clears it before each test.
    return UndoManager::instance().stack();
}

bool idle()
{
    // Polls until no job is active, with 20000 as the limit passed to TestWait::until.
    return TestWait::until([]() { return activeJobs() == 0; }, 20000);
}

QString trashFiles()
{
    // The files folder of the home trash, where trashed items land under their names.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files");
}

} // namespace

using TestEnv::Frozen;

class TestUndo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Installed once here; copyHandedBackDuringLongJobEntersAfterIt replaces the long-job
        // runner and reinstalls these before it returns.
        installUndoRunners();
    }

    void init()
    {
        // Clearing lets each test count entries from zero.
        stack()->clear();
        // Every name conflict is answered Replace without a dialog. The copy test relies on this
        // to write over "a.txt".
        setConflictAsker([](QWidget*, const QString&, const QStringList&) { return ConflictChoice::Replace; });
    }

    void copyAndMoveUndoRedo_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("across");
        QTest::newRow("copy") << false << false;
        QTest::newRow("move") << true << false;
        QTest::newRow("copy across file systems") << false << true;
        QTest::newRow("move across file systems") << true << true;
    }

    void copyAndMoveUndoRedo()
    {
        QFETCH(bool, move);
        QFETCH(bool, across);
        TempTree t;
        // In the "across" rows this tree is rooted in /dev/shm, so the items cross between file
        // systems.
        TempTree other(across ? QStringLiteral("/dev/shm") : QString());
        t.file(QStringLiteral("src/a.txt"), "new a");
        t.file(QStringLiteral("src/dir/b.txt"), "b");
        // This file is replaced by the transfer; the undo must bring it back from the trash.
        other.file(QStringLiteral("a.txt"), "old a");
        const QStringList srcListing = t.listing(QStringLiteral("src"));
        const QStringList paths{t.path("src/a.txt"), t.path("src/dir")};
        // Records each message box shown. None may appear here, as checked further down.
        BoxAnswerer boxes;
        if (move)
            moveInteractive(nullptr, paths, other.root());
        else
            copyInteractive(nullptr, paths, other.root());
        QVERIFY(idle());
        // The entry may arrive only after the jobs end, so the test waits for it rather than
        // checking at once.
        QVERIFY(TestWait::until([]() { return stack()->count() == 1; }));
        QCOMPARE(stack()->text(0), move ? QStringLiteral("Mover 2 archivo(s)") : QStringLiteral("Copiar 2 archivo(s)"));
        const QStringList after{"a.txt", "dir/", "dir/b.txt"};
        QCOMPARE(other.listing(), after);
        QCOMPARE(other.read(QStringLiteral("a.txt")), QByteArray("new a"));
        // A move leaves the source empty; a copy leaves it as it was.
        QCOMPARE(t.listing(QStringLiteral("src")), move ? QStringList() : srcListing);

        stack()->undo();
        QCOMPARE(other.listing(), QStringList{"a.txt"});
        QCOMPARE(other.read(QStringLiteral("a.txt")), QByteArray("old a")); // back from the trash
        QCOMPARE(t.listing(QStringLiteral("src")), srcListing);

        stack()->redo();
        QCOMPARE(other.listing(), after);
        QCOMPARE(other.read(QStringLiteral("a.txt")), QByteArray("new a"));
        QCOMPARE(t.listing(QStringLiteral("src")), move ? QStringList() : srcListing);
        QVERIFY(boxes.seen.isEmpty());
        stack()->undo(); // takes the replaced item out of the volume's trash again
        QCOMPARE(other.read(QStringLiteral("a.txt")), QByteArray("old a"));
    }

    void failedUndoOfCopyIsReportedAndLeaves()
    {
        TempTree t;
        // The source is given a fixed modification time before the copy.
        t.file(QStringLiteral("src/doc.txt"), "original", QDateTime::fromSecsSinceEpoch(1500000000));
        t.dir(QStringLiteral("dst"));
        copyInteractive(nullptr, {t.path("src/doc.txt")}, t.path("dst"));
        QVERIFY(idle());
        QVERIFY(TestWait::until([]() { return stack()->count() == 1; }));
        // The copy is changed after the copy finished, which the undo must notice.
        t.file(QStringLiteral("dst/doc.txt"), "edited since");

        BoxAnswerer boxes;
        stack()->undo();
        // The edited copy is kept and not removed by the undo.
        QCOMPARE(t.read(QStringLiteral("dst/doc.txt")), QByteArray("edited since"));
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.at(0).title, QStringLiteral("Deshacer: copiar"));
        // The report names the kept file with its full path.
        QVERIFY(boxes.seen.at(0).text.contains(QStringLiteral("Se conservó %1").arg(t.path("dst/doc.txt"))));
        // Not on the redo side as if it had been undone.
        QCOMPARE(stack()->count(), 0);
        QVERIFY(!stack()->canRedo());
    }

    void mkdir()
    {
        TempTree t;
        BoxAnswerer boxes;
        const QString made = t.path(QStringLiteral("nueva/honda"));
        // pushMkdir creates the folder itself, below the second argument, and then records the
        // entry.
        UndoManager::instance().pushMkdir(made, t.root()); // "nueva" is made too
        QVERIFY(QFileInfo(made).isDir());
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->text(0), QStringLiteral("Crear directorio"));
        stack()->undo();
        QVERIFY(!exists(made));
        QVERIFY(QFileInfo(t.path("nueva")).isDir()); // parents stay
        stack()->redo();
        QVERIFY(QFileInfo(made).isDir());
        QVERIFY(boxes.seen.isEmpty());

        // A folder that gets content is not removed by the undo, which says so.
        t.file(QStringLiteral("nueva/honda/dentro.txt"), "x");
        // The second undo finds content in the folder, so it reports, keeps the folder and drops
        // the entry, leaving the count at 0.
        stack()->undo();
        QVERIFY(exists(t.path(QStringLiteral("nueva/honda/dentro.txt"))));
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(stack()->count(), 0);
    }

    void mkdirRefusals_data()
    {
        QTest::addColumn<QString>("relative");
        // "%1" stands for the full path and "%p" for its parent folder; the test fills these in
        // further down.
        QTest::addColumn<QString>("message");
        QTest::newRow("existing folder") << "exists" << "Ya existe %1";
        QTest::newRow("climbing name") << "exists/../fuera" << "Nombre de carpeta no válido: %1";
        // Only inside a folder that exists: the parent is never made.
        QTest::newRow("parent is a file") << "file/sub" << "No existe: %p";
        QTest::newRow("parent missing") << "ausente/sub" << "No existe: %p";
    }

    void mkdirRefusals()
    {
        QFETCH(QString, relative);
        QFETCH(QString, message);
        TempTree t;
        t.dir(QStringLiteral("exists"));
        t.file(QStringLiteral("file"), "f");
        const QStringList before = t.listing();
        BoxAnswerer boxes;
        const QString path = t.root() + QLatin1Char('/') + relative;
        // Without a second argument no missing parent is made, so the last two rows are refused.
        UndoManager::instance().pushMkdir(path);
        QCOMPARE(stack()->count(), 0); // nothing an undo could remove
        QCOMPARE(t.listing(), before);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.at(0).title, QStringLiteral("Crear directorio"));
        const QString parent = QFileInfo(path).path();
        // For "file/sub", path is "<root>/file/sub", parent is "<root>/file", and want becomes "No
        // existe: <root>/file".
        const QString want = message.contains(QLatin1String("%p")) ? QString(message).replace(QLatin1String("%p"), parent)
                                                                    : message.arg(path);
        QVERIFY2(boxes.seen.at(0).text.contains(want), qPrintable(boxes.seen.at(0).text));
    }

    void createFile()
    {
        TempTree t;
        const QString f = t.file(QStringLiteral("nuevo.txt"), "texto");
        // The file already exists; the push only records it, so undo can send it to the home
        // trash.
        UndoManager::instance().pushCreateFile(f);
        QCOMPARE(stack()->count(), 1);
        stack()->undo();
        QVERIFY(!exists(f));
        // One match shows the undone file is in the home trash.
        QCOMPARE(QDir(trashFiles()).entryList({QStringLiteral("nuevo*")}).size(), 1);
        // Redo takes the file back out of the trash.
        stack()->redo();
        QCOMPARE(t.read(QStringLiteral("nuevo.txt")), QByteArray("texto"));
        // The path taken meanwhile: the redo keeps the item in the trash.
        stack()->undo();
        t.file(QStringLiteral("nuevo.txt"), "otro");
        stack()->redo();
        QCOMPARE(t.read(QStringLiteral("nuevo.txt")), QByteArray("otro"));
        // The second undo put the first file back in the trash. The redo left it there instead of
        // writing over "otro", so there is still one match.
        QCOMPARE(QDir(trashFiles()).entryList({QStringLiteral("nuevo*")}).size(), 1);
    }

    void rename()
    {
        TempTree t;
        t.file(QStringLiteral("a.txt"), "a");
        t.file(QStringLiteral("taken.txt"), "t");
        BoxAnswerer boxes;
        // pushRename performs the rename and then records it.
        UndoManager::instance().pushRename(t.path("a.txt"), t.path("b.txt"));
        QCOMPARE(t.listing(), (QStringList{"b.txt", "taken.txt"}));
        stack()->undo();
        QCOMPARE(t.listing(), (QStringList{"a.txt", "taken.txt"}));
        stack()->redo();
        QCOMPARE(t.listing(), (QStringList{"b.txt", "taken.txt"}));
        QCOMPARE(stack()->count(), 1);

        // The target exists, so the rename is refused with a report, "taken.txt" is untouched and
        // no entry is added.
        UndoManager::instance().pushRename(t.path("b.txt"), t.path("taken.txt"));
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.at(0).title, QStringLiteral("Renombrar"));
        QVERIFY(boxes.seen.at(0).text.endsWith(
            QStringLiteral("No se pudo renombrar «b.txt» a «taken.txt»: ya existe un elemento con ese nombre.")));
        QCOMPARE(t.read(QStringLiteral("taken.txt")), QByteArray("t"));
        QCOMPARE(stack()->count(), 1);

        // Undo after the item was removed by hand: reported, entry gone.
        QFile::remove(t.path("b.txt"));
        // "b.txt" is gone, so the undo fails with the system text for ENOENT and the entry is
        // removed.
        stack()->undo();
        QCOMPARE(boxes.seen.size(), 2);
        QVERIFY2(boxes.seen.at(1).text.endsWith(QStringLiteral("No se pudo renombrar «b.txt» a «a.txt»: %1.")
                                                    .arg(QString::fromLocal8Bit(std::strerror(ENOENT)))),
                 qPrintable(boxes.seen.at(1).text));
        QCOMPARE(stack()->count(), 0);
    }

    void batchRename()
    {
        TempTree t;
        t.file(QStringLiteral("a.txt"), "a");
        t.file(QStringLiteral("b.txt"), "b");
        t.file(QStringLiteral("busy.txt"), "not part of the batch");
        BoxAnswerer boxes;
        // A swap works as one step.
        auto report = std::make_shared<Report>();
        // Each target is the other's source, yet the batch succeeds as a single entry.
        UndoManager::instance().pushBatchRename({{t.path("a.txt"), t.path("b.txt")}, {t.path("b.txt"), t.path("a.txt")}},
                                                report);
        QVERIFY(report->errors.isEmpty());
        QCOMPARE(t.read(QStringLiteral("a.txt")), QByteArray("b"));
        QCOMPARE(stack()->text(0), QStringLiteral("Renombrar 2 archivo(s)"));
        stack()->undo();
        QCOMPARE(t.read(QStringLiteral("a.txt")), QByteArray("a"));
        stack()->redo();
        QCOMPARE(t.read(QStringLiteral("a.txt")), QByteArray("b"));

        // A refused batch fills the report and leaves no entry.
        auto refused = std::make_shared<Report>();
        // The target exists and is not part of the batch, so the batch is refused and stays out of
        // the history.
        UndoManager::instance().pushBatchRename({{t.path("a.txt"), t.path("busy.txt")}}, refused);
        QVERIFY(!refused->errors.isEmpty());
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(t.read(QStringLiteral("busy.txt")), QByteArray("not part of the batch"));

        // An undo that cannot be done is reported and leaves the history
        // instead of passing for undone.
        UndoManager::instance().pushBatchRename({{t.path("busy.txt"), t.path("c.txt")}}, nullptr);
        t.file(QStringLiteral("busy.txt"), "taken again");
        // The test expects a warning beginning with "BatchRename::undo:" during this undo.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^BatchRename::undo:")));
        stack()->undo();
        QCOMPARE(t.read(QStringLiteral("c.txt")), QByteArray("not part of the batch"));
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.at(0).title, QStringLiteral("Deshacer: renombrar"));
        // Only the swap is left, and it is still done: index 1 of a count of 1.
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->index(), 1);
    }

    void trashUndoRedo()
    {
        TempTree t;
        t.file(QStringLiteral("one.txt"), "1");
        t.file(QStringLiteral("dir/two.txt"), "2");
        BoxAnswerer boxes;
        // Both items go to the trash as one entry; nothing is refused, so no box appears.
        deleteInteractive(nullptr, {t.path("one.txt"), t.path("dir")});
        QVERIFY(t.listing().isEmpty());
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->text(0), QStringLiteral("Eliminar 2 archivo(s)"));
        stack()->undo();
        QCOMPARE(t.listing(), (QStringList{"dir/", "dir/two.txt", "one.txt"}));
        stack()->redo();
        QVERIFY(t.listing().isEmpty());
        stack()->undo();
        QCOMPARE(t.read(QStringLiteral("dir/two.txt")), QByteArray("2"));
        QVERIFY(boxes.seen.isEmpty());
    }

    void trashRefusals_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Cancelar keeps the refused item") << "Cancelar";
        QTest::newRow("Eliminar definitivamente removes it") << "Eliminar definitivamente";
    }

    void trashRefusals()
    {
        QFETCH(QString, answer);
        // One item on another volume goes to that volume's trash; the one
        // beside the home trash is refused because the trash is frozen.
        TempTree shm(QStringLiteral("/dev/shm"));
        TempTree t;
        const QString accepted = shm.file(QStringLiteral("ok.txt"), "ok");
        const QString refused = t.file(QStringLiteral("refused.txt"), "no");
        // Trashing one file first makes sure the trash folder exists, so it can be frozen.
        QVERIFY(moveToTrash(t.file(QStringLiteral("warm-up"), "w"))); // the trash exists
        // Freezes the home trash's files folder so that moves into it fail; the test is skipped
        // when that cannot be arranged.
        Frozen frozen(trashFiles());
        if (!frozen.ok)
            QSKIP("cannot make the trash folder refuse items here");
        // The box is answered with the button text from the row.
        BoxAnswerer boxes({answer});
        deleteInteractive(nullptr, {accepted, refused});
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.at(0).text,
                 QStringLiteral("No se pudo enviar a la papelera 1 elemento(s):\n\n  • refused.txt\n\n"
                                "¿Eliminarlos definitivamente? Esta acción no se puede deshacer."));
        QVERIFY(!exists(accepted));
        // "Cancelar" keeps the refused item; the other answer deletes it permanently.
        QCOMPARE(exists(refused), answer == QStringLiteral("Cancelar"));
        // The one entry covers only the item that reached the /dev/shm trash, and its undo brings
        // it back.
        QCOMPARE(stack()->count(), 1);
        stack()->undo();
        QCOMPARE(shm.read(QStringLiteral("ok.txt")), QByteArray("ok"));
    }

    void heldBackPushesDuringLongJob()
    {
        TempTree t;
        t.file(QStringLiteral("ren.txt"), "r");
        t.file(QStringLiteral("del.txt"), "d");
        const QString refused = t.file(QStringLiteral("refused.txt"), "no");
        QVERIFY(moveToTrash(t.file(QStringLiteral("warm-up"), "w")));
        Frozen frozen(trashFiles());
        if (!frozen.ok)
            QSKIP("cannot make the trash folder refuse items here");

        BoxAnswerer boxes({QStringLiteral("Cancelar")});
        // Set on the GUI thread by the timer and polled by the job's worker thread, hence atomic.
        std::atomic<bool> release{false};
        bool sawBefore = true;
        // Fires after the long job has started and its nested loop is running.
        QTimer::singleShot(50, [&]() {
            // Inside the long job's nested loop: everything is held back.
            UndoManager::instance().pushMkdir(t.path("made"));
            UndoManager::instance().pushRename(t.path("ren.txt"), t.path("renamed.txt"));
            deleteInteractive(nullptr, {refused});
            // None of the held-back requests may have acted yet.
            sawBefore = exists(t.path("made")) || exists(t.path("renamed.txt"));
            release = true;
        });
        runLongJob(QStringLiteral("Trabajo"), [&](OpContext*) {
            while (!release.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
        QVERIFY(!sawBefore);
        QCOMPARE(stack()->count(), 0); // not yet: the next event-loop turn
        // The refusal box can only come once the held requests run, after the job ends.
        QVERIFY(TestWait::until([&]() { return !boxes.seen.isEmpty(); }));
        QCOMPARE(stack()->count(), 2); // the deletion trashed nothing
        // The entries keep the order in which they were pushed.
        QCOMPARE(stack()->text(0), QStringLiteral("Crear directorio"));
        QCOMPARE(stack()->text(1), QStringLiteral("Renombrar"));
        QVERIFY(QFileInfo(t.path("made")).isDir());
        QVERIFY(exists(t.path("renamed.txt")));
        // The refused item is still offered, after the job.
        QVERIFY(boxes.seen.at(0).text.contains(QStringLiteral("refused.txt")));
        QVERIFY(exists(refused));
    }

    void copyHandedBackDuringLongJobEntersAfterIt()
    {
        TempTree t;
        t.file(QStringLiteral("m/x.txt"), "x");
        t.dir(QStringLiteral("m2"));
        t.file(QStringLiteral("c.txt"), "c");
        t.dir(QStringLiteral("dst"));
        moveInteractive(nullptr, {t.path("m/x.txt")}, t.path("m2"));
        QVERIFY(idle());
        QVERIFY(TestWait::until([]() { return stack()->count() == 1; }));

        // The undo of the move runs as a long job; a copy finishes inside it.
        QTimer::singleShot(0, [&]() { copyInteractive(nullptr, {t.path("c.txt")}, t.path("dst")); });
        std::atomic<bool> copied{false};
        QTimer poll;
        // Marks the copy done once no job is active and the copied file exists.
        connect(&poll, &QTimer::timeout, [&]() { copied = activeJobs() == 0 && exists(t.path("dst/c.txt")); });
        poll.start(5);
        // This runner holds the undo's job in the background until the copy is done, so the copy's
        // entry is handed back while the undo runs.
        setLongJobRunner([&](const QString& title, const LongJob& job) {
            runLongJobInBackground(title, [&, job](OpContext* ctx) {
                while (!copied.load())
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                job(ctx);
            });
        });
        // Does not wait for the held job, so the default runners are put back at once.
        stack()->undo();
        installUndoRunners();
        QCOMPARE(stack()->count(), 1);
        // Right after the undo the move is undone but still redoable.
        QVERIFY(stack()->canRedo());
        // When the copy's entry enters, the redo of the move is dropped, so the count stays 1 at
        // index 1.
        QVERIFY(TestWait::until([]() { return stack()->count() == 1 && !stack()->canRedo() && stack()->index() == 1; }));
        QCOMPARE(stack()->text(0), QStringLiteral("Copiar 1 archivo(s)")); // above the undone move, its redo gone
        QVERIFY(exists(t.path("m/x.txt")));
    }

    void longJobNeverWaitsBehindRunningCopies()
    {
        // Two long copies hold both copy threads; a long job started now
        // must run at once instead of queueing behind them with the
        // interface held by its modal window.
        TempTree t;
        // 256 MiB per file keeps both copies running while the long job starts.
        const QByteArray data(256 * 1024 * 1024, 'q');
        t.file(QStringLiteral("one.bin"), data);
        t.file(QStringLiteral("two.bin"), data);
        t.dir(QStringLiteral("dst"));
        BoxAnswerer boxes;
        copyInteractive(nullptr, {t.path("one.bin")}, t.path("dst"));
        copyInteractive(nullptr, {t.path("two.bin")}, t.path("dst"));
        // Both copies are active at this point.
        QCOMPARE(activeJobs(), 2);
        int complete = -1;
        runLongJob(QStringLiteral("Deshacer"), [&](OpContext*) {
            // A count of 0 after the job shows it ran before either copy could finish.
            complete = 0;
            for (const char* name : {"dst/one.bin", "dst/two.bin"})
                if (QFileInfo(t.path(name)).size() == data.size())
                    ++complete;
        });
        // Cancelling the copies keeps the test from waiting for 512 MiB to be written.
        cancelAllJobs();
        QCOMPARE(complete, 0);
        QVERIFY(idle());
    }

    void emptyPushesLeaveNoEntry()
    {
        UndoManager::instance().pushBatchRename({}, nullptr);
        UndoManager::instance().pushExtracted({});
        UndoManager::instance().pushCopyDone({Transfer{"a", "b", false}}, TransferResult());
        UndoManager::instance().pushMoveDone({Transfer{"a", "b", false}}, TransferResult());
        UndoManager::instance().pushDelete({}, nullptr);
        // Empty lists, and transfers with a default TransferResult, add no entry.
        QCOMPARE(stack()->count(), 0);
        // endBusy without a matching start must leave the manager not busy.
        UndoManager::instance().endBusy();
        QVERIFY(!UndoManager::instance().isBusy());
    }

    void extracted()
    {
        TempTree t;
        const QString a = t.file(QStringLiteral("a.txt"), "a");
        const QString b = t.file(QStringLiteral("b"), "b");
        // Records files already on disk; undo removes them and redo brings them back.
        UndoManager::instance().pushExtracted({a, b});
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->text(0), QStringLiteral("Extraer"));
        stack()->undo();
        QVERIFY(t.listing().isEmpty());
        stack()->redo();
        QCOMPARE(t.listing(), (QStringList{"a.txt", "b"}));
    }

    void permanentDeletion()
    {
        TempTree t;
        t.file(QStringLiteral("x/y.txt"), "y");
        t.file(QStringLiteral("z.txt"), "z");
        // The first answer is "Cancelar", so "x" is kept.
        BoxAnswerer no({QStringLiteral("Cancelar")});
        deletePermanentlyInteractive(nullptr, {t.path("x")});
        QCOMPARE(no.seen.at(0).text, QStringLiteral("¿Eliminar definitivamente «x»?\n\n"
                                                    "No pasa por la papelera: esta acción no se puede deshacer."));
        QVERIFY(exists(t.path("x")));
        no.answers = {QStringLiteral("Eliminar definitivamente")};
        // With two items the question gives their count instead of a name.
        deletePermanentlyInteractive(nullptr, {t.path("x"), t.path("z.txt")});
        QVERIFY(no.seen.at(1).text.startsWith(QStringLiteral("¿Eliminar definitivamente 2 elemento(s)?")));
        QVERIFY(t.listing().isEmpty());
        // Permanent deletion never adds a history entry.
        QCOMPARE(stack()->count(), 0);
        QCOMPARE(no.seen.size(), 2);
    }

    void openMany()
    {
        BoxAnswerer boxes({QStringLiteral("Abrir")});
        // Ten items open without a question, and so does any lower count.
        QVERIFY(confirmOpenMany(nullptr, 10));
        QVERIFY(boxes.seen.isEmpty());
        // From 11 items on, the user is asked.
        QVERIFY(confirmOpenMany(nullptr, 11));
        QCOMPARE(boxes.seen.at(0).text, QStringLiteral("¿Abrir 11 elementos a la vez?"));
        boxes.answers = {QStringLiteral("Cancelar")};
        // "Cancelar" makes the function return false.
        QVERIFY(!confirmOpenMany(nullptr, 12));
    }
};

TZN_TEST_MAIN(TestUndo)
#include "tst_undo.moc"
