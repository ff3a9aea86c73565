// The extraction front end with its real windows: the same-name question
// (answered through the real message boxes), keep-both names, numbered
// subfolders, the progress window, cancel, a closed requester, errors and
// the undo entries, over real ZIP archives.
#include "archive/extractui.h"
#include "archive/extractui_p.h"

#include "fs/fileops.h"
#include "fs/undomanager.h"

#include "../fs/boxanswerer.h"
#include "archivetools.h"
#include "temptree.h"
#include "testenv.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMutex>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>
#include <QUndoStack>
#include <QWaitCondition>

using ArchiveTools::python;

namespace {

constexpr int kLong = 60000; // generous: the machine may be loaded

// Entries as name, extra size pairs: each file holds its own name and that
// many more bytes; a name ending in "/" is a folder.
bool makeZip(const QString& path, const QStringList& entries)
{
    // Runs a Python script through ArchiveTools::python with the path as argv[1] and the pairs
    // after it. Each file holds its UTF-8 name followed by the 256-byte block 0..255 repeated
    // size/256 times, so the extra size is rounded down to whole blocks. For example, "dos.bin"
    // with "1048576" gives 7 + 4096 × 256 bytes. A folder entry is written empty, and its size
    // field is still consumed but ignored.
    return python(QStringLiteral("import sys, zipfile\n"
                                 "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
                                 "a = sys.argv[2:]\n"
                                 "for i in range(0, len(a), 2):\n"
                                 "    n = a[i]\n"
                                 "    z.writestr(n, b'' if n.endswith('/') else n.encode() + bytes(range(256)) * (int(a[i + 1]) // 256))\n"
                                 "z.close()\n"),
                  QStringList{path} + entries);
}

// Pairs every name with "0", so each entry holds only its own name. For example, {"a.txt"} becomes
// {"a.txt", "0"}.
QStringList files(const QStringList& names)
{
    QStringList out;
    for (const QString& n : names)
        out << n << QStringLiteral("0");
    return out;
}

// The shared undo stack of the UndoManager singleton. init clears it so each test's entry counts
// start at zero.
QUndoStack* history()
{
    return UndoManager::instance().stack();
}

// Holds extraction workers at chosen points: the start of a run (an empty
// name) or the placing of an entry with a given top-level name.
struct Gate {
    // Guards every field below; the wait condition sleeps on this same mutex.
    QMutex mutex;
    QWaitCondition wake;
    QStringList holdPoints; // in order; each holds once
    // True while a worker is parked in pass. It stays true until release or reset clears it.
    bool held = false;
    QStringList names;      // every call, in order

    // Called on the worker thread by the hook set in initTestCase. It logs the name, and only the
    // first pending hold point is compared. A name that matches is consumed and the caller sleeps
    // until held is cleared. A matching name that arrives before earlier points have been used is
    // therefore not held. The loop also absorbs spurious wake-ups.
    void pass(const QString& name)
    {
        QMutexLocker lock(&mutex);
        names << name;
        if (!holdPoints.isEmpty() && holdPoints.first() == name) {
            holdPoints.removeFirst();
            held = true;
            while (held)
                wake.wait(&mutex);
        }
    }
    // Polls held under the lock until it turns true or kLong runs out. After a release, held is
    // false again, so a second call waits for the next hold point to be reached.
    bool waitHeld()
    {
        return TestWait::until([this] {
            QMutexLocker lock(&mutex);
            return held;
        }, kLong);
    }
    // Lets the parked worker continue. The worker then returns from pass and goes on with its run.
    void release()
    {
        QMutexLocker lock(&mutex);
        held = false;
        wake.wakeAll();
    }
    // Also wakes any parked worker. Without that, cleanup's waitForDone would block forever on a
    // thread sleeping in pass.
    void reset()
    {
        QMutexLocker lock(&mutex);
        holdPoints.clear();
        names.clear();
        held = false;
        wake.wakeAll();
    }
    // Lets a test check that a name never reached the hook, for example an archive that never
    // started.
    bool saw(const QString& name)
    {
        QMutexLocker lock(&mutex);
        return names.contains(name);
    }
};

// File-global because the lambda installed in initTestCase captures nothing and reaches the gate
// only through this object.
Gate g_gate;

} // namespace

class TestExtractUi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Installed once for the whole run. Every worker call then goes through g_gate.pass with the
    // name the extractor reports.
    void initTestCase()
    {
        ExtractUi::Detail::setWorkerGate([](FileOps::OpContext*, const QString& name) { g_gate.pass(name); });
    }

    // A fresh gate and an empty history, so hold points and entry counts from a previous test
    // cannot leak into this one.
    void init()
    {
        g_gate.reset();
        history()->clear();
    }

    // The gate is reset before waiting for the pool, so a worker still parked is freed first.
    // processEvents then runs any finishing work queued back to the GUI thread before the cursor
    // check.
    void cleanup()
    {
        g_gate.reset();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr); // every busy cursor was taken back
    }

    // The counts sit around the ten-line cap of the listing: below it, exactly at it, and two over
    // it. The last row checks that a dangling link still counts as a taken name.
    void clashQuestion_data()
    {
        QTest::addColumn<int>("taken");
        QTest::addColumn<bool>("dangling");
        QTest::newRow("one name") << 1 << false;
        QTest::newRow("ten names") << 10 << false;
        QTest::newRow("twelve names") << 12 << false;
        QTest::newRow("a dangling link") << 1 << true;
    }
    void clashQuestion()
    {
        QFETCH(int, taken);
        QFETCH(bool, dangling);
        TempTree t;
        QStringList names;
        // Zero-padded to two digits (n01 … n12), so the names sort in numeric order.
        for (int i = 1; i <= 12; ++i)
            names << QStringLiteral("n%1.txt").arg(i, 2, 10, QLatin1Char('0'));
        const QString zip = t.path(QStringLiteral("in/a.zip"));
        t.dir(QStringLiteral("in"));
        // libre.txt is never pre-created, so the archive always holds at least one name that does
        // not clash.
        QVERIFY(makeZip(zip, files(names + QStringList{QStringLiteral("libre.txt")})));
        const QString dest = t.dir(QStringLiteral("out"));
        // The first `taken` names are made to exist in out. In the dangling row each one is a link
        // to "nada", which is never created.
        for (int i = 0; i < taken; ++i) {
            if (dangling)
                t.link(QStringLiteral("out/") + names.at(i), t.path(QStringLiteral("nada")));
            else
                t.file(QStringLiteral("out/") + names.at(i), "mío");
        }
        const QStringList before = t.listing(QStringLiteral("out"));

        // Every question is answered with "Cancelar".
        BoxAnswerer answerer({QStringLiteral("Cancelar")});
        QWidget parent;
        int calls = 0;
        ExtractUi::extract(&parent, {zip}, dest, ExtractUi::Where::Here, [&] { ++calls; });
        QVERIFY(TestWait::until([&] { return answerer.seen.size() == 1; }, kLong));
        const SeenBox box = answerer.seen.first();
        QCOMPARE(box.title, QStringLiteral("Extraer"));
        QCOMPARE(box.text, QStringLiteral("En la carpeta ya existe(n) %1 elemento(s) con el mismo nombre:").arg(taken));
        QStringList lines;
        // At most ten names are listed. With taken = 12 this gives n01 … n10 and then "  … y 2
        // más".
        for (int i = 0; i < qMin(taken, 10); ++i)
            lines << QStringLiteral("  • ") + names.at(i);
        if (taken > 10)
            lines << QStringLiteral("  … y %1 más").arg(taken - 10);
        QCOMPARE(box.informative, lines.join(QLatin1Char('\n')));
        QCOMPARE(box.buttons, (QStringList{"Extraer en una subcarpeta", "Mantener ambos", "Cancelar"}));
        // "Cancelar" skips the archive: nothing written, no callback, no history.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(t.listing(QStringLiteral("out")), before);
        QCOMPARE(calls, 0);
        QCOMPARE(history()->count(), 0);
    }

    void answerForEachOfThreeArchives_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("calls");
        // Each archive goes into a folder named after it (x/, y/, z/). The three files that were
        // already there stay untouched beside those folders.
        QTest::newRow("subfolder") << "Extraer en una subcarpeta"
                                   << QStringList{"a.txt", "b.txt", "c.txt", "x/", "x/a.txt", "x/solo-x.txt",
                                                  "y/", "y/b.txt", "z/", "z/c.txt"}
                                   << 3;
        // Clashing names take " (2)", while solo-x.txt, which clashes with nothing, keeps its own
        // name.
        QTest::newRow("keep both") << "Mantener ambos"
                                   << QStringList{"a (2).txt", "a.txt", "b (2).txt", "b.txt", "c (2).txt", "c.txt",
                                                  "solo-x.txt"}
                                   << 3;
        // Each archive is skipped, so only the three pre-existing files remain and the callback
        // never runs.
        QTest::newRow("cancel") << "Cancelar" << QStringList{"a.txt", "b.txt", "c.txt"} << 0;
    }
    void answerForEachOfThreeArchives()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, after);
        QFETCH(int, calls);
        TempTree t;
        t.dir(QStringLiteral("in"));
        const QString x = t.path(QStringLiteral("in/x.zip"));
        const QString y = t.path(QStringLiteral("in/y.zip"));
        const QString z = t.path(QStringLiteral("in/z.zip"));
        // x.zip mixes one clashing entry with one free entry; y.zip and z.zip each clash once.
        QVERIFY(makeZip(x, files({"a.txt", "solo-x.txt"})));
        QVERIFY(makeZip(y, files({"b.txt"})));
        QVERIFY(makeZip(z, files({"c.txt"})));
        const QString dest = t.dir(QStringLiteral("out"));
        for (const char* n : {"a.txt", "b.txt", "c.txt"})
            t.file(QStringLiteral("out/") + QLatin1String(n), "mío");
        const QStringList before = t.listing(QStringLiteral("out"));

        // The same answer goes to each question the run asks, so one reply covers all three
        // archives.
        BoxAnswerer answerer({answer});
        QWidget parent;
        int called = 0;
        ExtractUi::extract(&parent, {x, y, z}, dest, ExtractUi::Where::Here, [&] { ++called; });
        // Every archive gets its own question, whatever the answer before.
        QVERIFY(TestWait::until([&] { return answerer.seen.size() == 3 && called == calls; }, kLong));
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(called, calls);
        QCOMPARE(t.listing(QStringLiteral("out")), after);
        // Whatever the answer, the files that were already there keep their contents.
        for (const char* n : {"a.txt", "b.txt", "c.txt"})
            QCOMPARE(t.read(QStringLiteral("out/") + QLatin1String(n)), QByteArray("mío"));
        // One history entry per extracted archive; undoing them all gives
        // back the folder as it was.
        QVERIFY(TestWait::until([&] { return history()->count() == calls; }, kLong));
        // Undoes every entry, so the check covers all archives together and not only the last.
        while (history()->canUndo())
            history()->undo();
        QCOMPARE(t.listing(QStringLiteral("out")), before);
    }

    void keepBothNeverMeetsAnotherName()
    {
        TempTree t;
        t.dir(QStringLiteral("in"));
        const QString zip = t.path(QStringLiteral("in/fotos.zip"));
        // The archive holds both "foto.jpg" and "foto (2).jpg", plus a folder whose top-level name
        // will clash.
        QVERIFY(makeZip(zip, files({"foto.jpg", "foto (2).jpg", "Documentos/x.txt", "nuevo.txt"})));
        const QString dest = t.dir(QStringLiteral("out"));
        // Only foto.jpg and Documentos are taken; Documentos is a real folder with a file of its
        // own.
        t.file(QStringLiteral("out/foto.jpg"), "mía");
        t.file(QStringLiteral("out/Documentos/propio.txt"), "mío");
        const QStringList before = t.listing(QStringLiteral("out"));

        BoxAnswerer answerer({QStringLiteral("Mantener ambos")});
        QWidget parent;
        int calls = 0;
        ExtractUi::extract(&parent, {zip}, dest, ExtractUi::Where::Here, [&] { ++calls; });
        QVERIFY(TestWait::until([&] { return calls == 1; }, kLong));
        QCOMPARE(answerer.seen.size(), 1);
        // Clashes are listed by top-level name, so the whole folder is one line, Documentos. The
        // free names foto (2).jpg and nuevo.txt are not listed.
        QCOMPARE(answerer.seen.first().informative, QStringLiteral("  • foto.jpg\n  • Documentos"));
        // The archive's own "foto (2).jpg" keeps its name, so its "foto.jpg"
        // takes the next free one: no two entries under one name.
        QCOMPARE(t.listing(QStringLiteral("out")),
                 (QStringList{"Documentos (2)/", "Documentos (2)/x.txt", "Documentos/", "Documentos/propio.txt",
                              "foto (2).jpg", "foto (3).jpg", "foto.jpg", "nuevo.txt"}));
        // Each file begins with its own entry name. The first bytes therefore show which entry
        // landed under which name on disk.
        QCOMPARE(t.read(QStringLiteral("out/foto (3).jpg")).left(8), QByteArray("foto.jpg"));
        QCOMPARE(t.read(QStringLiteral("out/foto (2).jpg")).left(12), QByteArray("foto (2).jpg"));
        QCOMPARE(t.read(QStringLiteral("out/foto.jpg")), QByteArray("mía"));
        // Undo removes only what the run made, and the user's foto.jpg and Documentos/propio.txt
        // remain.
        QVERIFY(TestWait::until([&] { return history()->count() == 1; }, kLong));
        history()->undo();
        QCOMPARE(t.listing(QStringLiteral("out")), before);
    }

    void subfolderTakesTheNextFreeNumber()
    {
        TempTree t;
        t.dir(QStringLiteral("in"));
        const QString zip = t.path(QStringLiteral("in/paquete.zip"));
        QVERIFY(makeZip(zip, files({"dentro.txt"})));
        const QString dest = t.dir(QStringLiteral("out"));
        // "paquete" is taken by a folder, "paquete (2)" by a plain file and "paquete (3)" by a
        // dangling link. Each counts as taken, so the new folder is numbered (4).
        t.file(QStringLiteral("out/paquete/propio.txt"), "mío");
        t.file(QStringLiteral("out/paquete (2)"), "un archivo");
        t.link(QStringLiteral("out/paquete (3)"), t.path(QStringLiteral("nada")));
        const QStringList before = t.listing(QStringLiteral("out"));

        // Given no answers, so it only records. The test expects it to see no box at all.
        BoxAnswerer answerer;
        QWidget parent;
        int calls = 0;
        ExtractUi::extract(&parent, {zip}, dest, ExtractUi::Where::IntoSubfolder, [&] { ++calls; });
        QVERIFY(TestWait::until([&] { return calls == 1; }, kLong));
        QVERIFY(answerer.seen.isEmpty()); // no question in this mode
        // listing() returns a sorted list, so the expected list is sorted the same way before
        // comparing.
        QStringList expected = before + QStringList{"paquete (4)/", "paquete (4)/dentro.txt"};
        expected.sort();
        QCOMPARE(t.listing(QStringLiteral("out")), expected);
        QVERIFY(TestWait::until([&] { return history()->count() == 1; }, kLong));
        history()->undo();
        QCOMPARE(t.listing(QStringLiteral("out")), before);
    }

    void progressWindow()
    {
        TempTree t;
        t.dir(QStringLiteral("in"));
        // 154 characters, long enough that the label has to elide it.
        const QString longName = QString(150, QLatin1Char('l')) + QStringLiteral(".txt");
        const QString zip = t.path(QStringLiteral("in/grande.zip"));
        // dos.bin holds its 7-byte name plus 1048576 bytes. The final size check relies on those
        // numbers.
        QVERIFY(makeZip(zip, {longName, QStringLiteral("0"), QStringLiteral("dos.bin"), QStringLiteral("1048576")}));
        const QString dest = t.dir(QStringLiteral("out"));
        {
            QMutexLocker lock(&g_gate.mutex);
            // Two stops in order: the empty name (the start of the run), then the placing of
            // dos.bin.
            g_gate.holdPoints = QStringList{QString(), QStringLiteral("dos.bin")};
        }
        QWidget parent;
        int calls = 0;
        ExtractUi::extract(&parent, {zip}, dest, ExtractUi::Where::Here, [&] { ++calls; });
        QVERIFY(g_gate.waitHeld());
        // The progress window is a child of the requester, so it can be found from the parent.
        QProgressDialog* dialog = parent.findChild<QProgressDialog*>();
        QVERIFY(dialog);
        QVERIFY(TestWait::until([&] { return dialog->isVisible(); }, kLong));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Extraer"));
        QCOMPARE(dialog->labelText(), QStringLiteral("grande.zip"));
        // Not modal, so the rest of the window stays usable during the run.
        QVERIFY(!dialog->isModal());
        // No total yet: the busy indicator.
        QCOMPARE(dialog->minimum(), 0);
        QCOMPARE(dialog->maximum(), 0);
        g_gate.release();

        // Now held while dos.bin is being placed, after the long entry has gone past.
        QVERIFY(g_gate.waitHeld());
        // Once a total is known, the range becomes 0 to 1000 and the value must stay inside it.
        QVERIFY(TestWait::until([&] { return dialog->maximum() == 1000; }, kLong));
        QVERIFY(dialog->value() >= 0 && dialog->value() <= 1000);
        // The entry being placed, elided in the middle.
        QVERIFY(TestWait::until([&] { return dialog->labelText().contains(QChar(0x2026)); }, kLong));
        // The label must fit within 380 pixels in the dialog's font. It keeps the start and the
        // ".txt" end of the long name, with the ellipsis between them.
        QVERIFY(QFontMetrics(dialog->font()).horizontalAdvance(dialog->labelText()) <= 380);
        QVERIFY(dialog->labelText().startsWith(QLatin1Char('l')) && dialog->labelText().endsWith(QLatin1String(".txt")));
        g_gate.release();

        QVERIFY(TestWait::until([&] { return calls == 1; }, kLong));
        // The window is gone once the run ends, and no child dialog is left on the parent.
        QVERIFY(TestWait::until([&] { return !parent.findChild<QProgressDialog*>(); }, kLong));
        QCOMPARE(QFileInfo(dest + "/dos.bin").size(), qint64(7 + 1048576));
    }

    void cancellingTheSecondOfThree()
    {
        TempTree t;
        t.dir(QStringLiteral("in"));
        const QString uno = t.path(QStringLiteral("in/uno.zip"));
        const QString dos = t.path(QStringLiteral("in/dos.zip"));
        const QString tres = t.path(QStringLiteral("in/tres.zip"));
        QVERIFY(makeZip(uno, files({"uno.txt"})));
        // dos-a.txt is small and comes first. dos-b.bin carries 1 MiB, and the hold at its placing
        // leaves dos-a.txt already written.
        QVERIFY(makeZip(dos, {QStringLiteral("dos-a.txt"), QStringLiteral("0"), QStringLiteral("dos-b.bin"),
                              QStringLiteral("1048576")}));
        QVERIFY(makeZip(tres, files({"tres.txt"})));
        const QString dest = t.dir(QStringLiteral("out"));
        {
            QMutexLocker lock(&g_gate.mutex);
            g_gate.holdPoints = QStringList{QStringLiteral("dos-b.bin")};
        }
        BoxAnswerer answerer;
        QWidget parent;
        int calls = 0;
        ExtractUi::extract(&parent, {uno, dos, tres}, dest, ExtractUi::Where::Here, [&] { ++calls; });
        QVERIFY(g_gate.waitHeld());
        // uno.zip finished before the hold, so its callback has already run.
        QCOMPARE(calls, 1);
        QProgressDialog* dialog = parent.findChild<QProgressDialog*>();
        QVERIFY(dialog);
        QVERIFY(TestWait::until([&] { return dialog->isVisible(); }, kLong));
        QPushButton* cancel = nullptr;
        // Found by its text among the dialog's buttons; it is null if no button reads "Cancelar".
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("Cancelar"))
                cancel = b;
        QVERIFY(cancel);
        // Clicked while the worker is parked, then released so the worker meets the cancel request
        // at its next step.
        cancel->click();
        g_gate.release();

        // The cancelled archive still runs the callback once, which brings the count to two.
        QVERIFY(TestWait::until([&] { return calls == 2; }, kLong));
        QCOMPARE(answerer.seen.size(), 1);
        // The cancel message names the archive in its title and points to undo for what was
        // already written.
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Extraer — dos.zip"));
        QCOMPARE(answerer.seen.first().text,
                 QStringLiteral("Se canceló la extracción. Lo extraído hasta ese momento quedó en la carpeta; "
                                "Edición → Deshacer lo manda a la papelera."));
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QVERIFY(!g_gate.saw(QStringLiteral("tres.txt"))); // the third never started
        QCOMPARE(calls, 2);
        // dos-b.bin is not left behind; only the entries placed before the cancel remain.
        QCOMPARE(t.listing(QStringLiteral("out")), (QStringList{"dos-a.txt", "uno.txt"}));
        // What the cancelled run made is one entry of its own.
        QVERIFY(TestWait::until([&] { return history()->count() == 2; }, kLong));
        // Undoing the last entry removes only dos-a.txt, while uno.txt stays under its own entry.
        history()->undo();
        QCOMPARE(t.listing(QStringLiteral("out")), QStringList{"uno.txt"});
    }

    void requesterClosedMidRun()
    {
        TempTree t;
        t.dir(QStringLiteral("in"));
        const QString uno = t.path(QStringLiteral("in/uno.zip"));
        const QString dos = t.path(QStringLiteral("in/dos.zip"));
        QVERIFY(makeZip(uno, files({"uno.txt"})));
        QVERIFY(makeZip(dos, files({"dos.txt"})));
        const QString dest = t.dir(QStringLiteral("out"));
        {
            QMutexLocker lock(&g_gate.mutex);
            // Held while uno.txt is being placed, so the run is under way when the requester goes.
            g_gate.holdPoints = QStringList{QStringLiteral("uno.txt")};
        }
        // On the heap so the test can delete it while the run is still going.
        auto* parent = new QWidget;
        int calls = 0;
        ExtractUi::extract(parent, {uno, dos}, dest, ExtractUi::Where::IntoSubfolder, [&] { ++calls; });
        QVERIFY(g_gate.waitHeld());
        delete parent; // takes the progress window with it
        g_gate.release();
        // The archive under way still ends: callback and history entry.
        QVERIFY(TestWait::until([&] { return calls == 1; }, kLong));
        QVERIFY(TestWait::until([&] { return history()->count() == 1; }, kLong));
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(calls, 1);
        // Only the first archive's subfolder exists; dos.zip was never extracted after the
        // requester closed.
        QCOMPARE(t.listing(QStringLiteral("out")), (QStringList{"uno/", "uno/uno.txt"}));
    }

    void requesterClosedDuringTheQuestion()
    {
        TempTree t;
        t.dir(QStringLiteral("in"));
        const QString uno = t.path(QStringLiteral("in/uno.zip"));
        const QString dos = t.path(QStringLiteral("in/dos.zip"));
        QVERIFY(makeZip(uno, files({"uno.txt"})));
        QVERIFY(makeZip(dos, files({"dos.txt"})));
        const QString dest = t.dir(QStringLiteral("out"));
        // The clash makes uno.zip ask the question that the timer waits for.
        t.file(QStringLiteral("out/uno.txt"), "mío");
        // QPointer becomes null once the widget is deleted, so the timer deletes it only once.
        QPointer<QWidget> parent = new QWidget;
        // Every 10 ms it checks for a modal message box and, while one is shown, deletes the
        // requester under it.
        QTimer closer;
        bool asked = false;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) && parent) {
                asked = true;
                delete parent.data();
            }
        });
        closer.start(10);
        int calls = 0;
        ExtractUi::extract(parent, {uno, dos}, dest, ExtractUi::Where::Here, [&] { ++calls; });
        QVERIFY(TestWait::until([&] { return asked; }, kLong));
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        // The unanswered question skipped the archive; the request stopped.
        QCOMPARE(calls, 0);
        // dos.zip has no clash, yet it was not extracted either; the user's uno.txt keeps its
        // contents.
        QCOMPARE(t.listing(QStringLiteral("out")), QStringList{"uno.txt"});
        QCOMPARE(t.read(QStringLiteral("out/uno.txt")), QByteArray("mío"));
    }

    void unreadableArchiveIsSkipped()
    {
        TempTree t;
        t.dir(QStringLiteral("in"));
        const QString uno = t.path(QStringLiteral("in/uno.zip"));
        const QString tres = t.path(QStringLiteral("in/tres.zip"));
        QVERIFY(makeZip(uno, files({"uno.txt"})));
        QVERIFY(makeZip(tres, files({"tres.txt"})));
        // A plain text file given a .zip name.
        const QString bad = t.file(QStringLiteral("in/malo.zip"), "no es un archivo comprimido");
        const QString dest = t.dir(QStringLiteral("out"));

        BoxAnswerer answerer;
        QWidget parent;
        int calls = 0;
        // An empty list extracts nothing, so it never runs the callback. The count of two comes
        // only from uno.zip and tres.zip.
        ExtractUi::extract(&parent, {}, dest, ExtractUi::Where::Here, [&] { ++calls; });
        ExtractUi::extract(&parent, {uno, bad, tres}, dest, ExtractUi::Where::Here, [&] { ++calls; });
        QVERIFY(TestWait::until([&] { return calls == 2; }, kLong));
        // The bad archive gives one error box, and its text ends with the archive's name and the
        // reason.
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Extraer"));
        QVERIFY2(answerer.seen.first().text.endsWith(
                     QStringLiteral("malo.zip: No es un archivo comprimido que este programa sepa abrir.")),
                 qPrintable(answerer.seen.first().text));
        // The archives on either side of the bad one are still extracted in full.
        QCOMPARE(t.listing(QStringLiteral("out")), (QStringList{"tres.txt", "uno.txt"}));
    }
};

TZN_TEST_MAIN(TestExtractUi)
#include "tst_extractui.moc"
