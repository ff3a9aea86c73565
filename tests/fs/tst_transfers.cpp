// Interactive copies and moves: planning, the one conflict question through
// an injectable asker, the pool with its progress window and cancel, and
// the one error window of a job.
#include "fs/fileopsui.h"
#include "fs/undomanager.h"

#include "boxanswerer.h"
#include "temptree.h"
#include "testenv.h"

#include <QProgressDialog>
#include <QTest>
#include <QUndoStack>

#include <sys/stat.h>

using namespace FileOps;

Q_DECLARE_METATYPE(FileOps::ConflictChoice)

namespace {

// Polls through TestWait::until until activeJobs() reports zero, with 20000 as the limit. Callers
// wrap it in QVERIFY, so a job still registered past that limit fails the test instead of leaking
// into the next slot.
bool idle()
{
    return TestWait::until([]() { return activeJobs() == 0; }, 20000);
}

// Builds mib mebibytes of 'z' bytes; for example, 64 gives 64 * 1024 * 1024 = 67108864 bytes. The
// product is an int, so it only fits for small arguments like the 8, 16 and 64 used here.
QByteArray bigData(int mib)
{
    return QByteArray(mib * 1024 * 1024, 'z');
}

} // namespace

// Each slot builds its own TempTree. The undo stack and the conflict asker are process-wide, so
// init resets both before every slot, and answerWith resets the counters kept here.
class TestTransfers : public QObject {
    Q_OBJECT
private:
    // Targets passed to the most recent call of the injected asker; answerWith empties it so it
    // only ever reflects the current request.
    QStringList askedTargets;
    // Number of times the injected asker ran since the last answerWith; the tests expect one
    // question per request, or none when nothing collides.
    int asked = 0;

    // Installs an asker that records its arguments and always returns the fixed choice. The lambda
    // captures this, so it is only valid while the test object lives, and init replaces it before
    // the next slot.
    void answerWith(ConflictChoice choice)
    {
        askedTargets.clear();
        asked = 0;
        setConflictAsker([this, choice](QWidget*, const QString&, const QStringList& targets) {
            ++asked;
            askedTargets = targets;
            return choice;
        });
    }

private Q_SLOTS:
    // QTest calls this before every slot, so undo entry counts start at zero. Installing an empty
    // ConflictAsker drops any recording lambda; conflictQuestionBox relies on that to get the real
    // question box, answered through BoxAnswerer.
    void init()
    {
        UndoManager::instance().stack()->clear();
        setConflictAsker(ConflictAsker());
    }

    // Each row is an answer to the single conflict on a.txt, plus the expected dst listing, the
    // content left at dst/a.txt and the undo entry count. Cancel leaves b.txt uncopied and records
    // nothing. The other three answers still copy b.txt and record one entry for the whole
    // request.
    void conflictAnswers_data()
    {
        QTest::addColumn<FileOps::ConflictChoice>("choice");
        QTest::addColumn<QStringList>("listing");
        QTest::addColumn<QByteArray>("atA");
        QTest::addColumn<int>("entries");
        QTest::newRow("Reemplazar") << ConflictChoice::Replace << QStringList{"a.txt", "b.txt"} << QByteArray("new a") << 1;
        QTest::newRow("Mantener ambos") << ConflictChoice::KeepBoth << QStringList{"a (2).txt", "a.txt", "b.txt"}
                                        << QByteArray("old a") << 1;
        QTest::newRow("Omitir") << ConflictChoice::Skip << QStringList{"a.txt", "b.txt"} << QByteArray("old a") << 1;
        QTest::newRow("Cancelar") << ConflictChoice::Cancel << QStringList{"a.txt"} << QByteArray("old a") << 0;
    }

    // Two sources go to dst but only a.txt collides, so the asker must run exactly once and
    // receive just that one target. With KeepBoth the incoming copy is checked under the suffixed
    // name.
    void conflictAnswers()
    {
        QFETCH(FileOps::ConflictChoice, choice);
        QFETCH(QStringList, listing);
        QFETCH(QByteArray, atA);
        QFETCH(int, entries);
        TempTree t;
        t.file(QStringLiteral("src/a.txt"), "new a");
        t.file(QStringLiteral("src/b.txt"), "new b");
        t.file(QStringLiteral("dst/a.txt"), "old a");
        answerWith(choice);
        copyInteractive(nullptr, {t.path("src/a.txt"), t.path("src/b.txt")}, t.path("dst"));
        QVERIFY(idle());
        QCOMPARE(asked, 1);
        QCOMPARE(askedTargets, QStringList{t.path("dst/a.txt")});
        QCOMPARE(t.listing(QStringLiteral("dst")), listing);
        QCOMPARE(t.read(QStringLiteral("dst/a.txt")), atA);
        QCOMPARE(UndoManager::instance().stack()->count(), entries);
        if (choice == ConflictChoice::KeepBoth)
            QCOMPARE(t.read(QStringLiteral("dst/a (2).txt")), QByteArray("new a"));
    }

    void conflictQuestionBox()
    {
        TempTree t;
        QStringList paths;
        for (int i = 0; i < 12; ++i) {
            paths << t.file(QStringLiteral("src/f%1.txt").arg(i, 2, 10, QLatin1Char('0')), "new");
            t.file(QStringLiteral("dst/f%1.txt").arg(i, 2, 10, QLatin1Char('0')), "old");
        }
        BoxAnswerer boxes({QStringLiteral("Mantener ambos")});
        copyInteractive(nullptr, paths, t.path("dst"));
        QVERIFY(idle());
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.at(0).title, QStringLiteral("Copiar"));
        const QStringList lines = boxes.seen.at(0).text.split('\n');
        QCOMPARE(lines.first(), QStringLiteral("Ya existe(n) 12 elemento(s) con el mismo nombre en el destino:"));
        QCOMPARE(lines.at(2), QStringLiteral("  • f00.txt"));
        QCOMPARE(lines.at(12), QStringLiteral("  … y 2 más"));
        QCOMPARE(lines.last(), QStringLiteral("«Reemplazar» envía los existentes a la papelera."));
        QCOMPARE(t.listing(QStringLiteral("dst")).size(), 24);
        QCOMPARE(t.read(QStringLiteral("dst/f11 (2).txt")), QByteArray("new"));
    }

    // Two sources share the name x.txt and dst already holds an x.txt. This checks that items in
    // one request are deconflicted against each other as well as against the destination.
    void sameNameTwiceInOneRequest_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<FileOps::ConflictChoice>("choice");
        QTest::addColumn<QStringList>("listing");
        QTest::newRow("copy, replace") << false << ConflictChoice::Replace << QStringList{"x (2).txt", "x.txt"};
        QTest::newRow("move, replace") << true << ConflictChoice::Replace << QStringList{"x (2).txt", "x.txt"};
        QTest::newRow("move, keep both") << true << ConflictChoice::KeepBoth
                                         << QStringList{"x (2).txt", "x (3).txt", "x.txt"};
    }

    // With Replace, only the old file is replaced; the second arrival gets x (2).txt instead of
    // replacing the first. With KeepBoth both arrivals are suffixed. Finding both "one" and "two"
    // among the results proves no item overwrote another.
    void sameNameTwiceInOneRequest()
    {
        QFETCH(bool, move);
        QFETCH(FileOps::ConflictChoice, choice);
        QFETCH(QStringList, listing);
        TempTree t;
        t.file(QStringLiteral("one/x.txt"), "one");
        t.file(QStringLiteral("two/x.txt"), "two");
        t.file(QStringLiteral("dst/x.txt"), "old");
        answerWith(choice);
        const QStringList paths{t.path("one/x.txt"), t.path("two/x.txt")};
        BoxAnswerer boxes;
        if (move)
            moveInteractive(nullptr, paths, t.path("dst"));
        else
            copyInteractive(nullptr, paths, t.path("dst"));
        QVERIFY(idle());
        QVERIFY(boxes.seen.isEmpty()); // no item failed on another's result
        QCOMPARE(t.listing(QStringLiteral("dst")), listing);
        // Both items arrived; neither trashed the other.
        QStringList contents;
        for (const QString& n : listing)
            contents << QString::fromUtf8(t.read(QStringLiteral("dst/") + n));
        QVERIFY(contents.contains(QStringLiteral("one")));
        QVERIFY(contents.contains(QStringLiteral("two")));
    }

    // Copying into the source's own folder asks nothing and picks the next free suffix. Here "foto
    // (2).jpg" is taken, so the copy lands at "foto (3).jpg". Moving into the same folder, written
    // with a trailing slash, starts no job and changes nothing.
    void intoOwnFolder()
    {
        TempTree t;
        t.file(QStringLiteral("foto.jpg"), "jpg");
        t.file(QStringLiteral("foto (2).jpg"), "taken");
        answerWith(ConflictChoice::Cancel);
        copyInteractive(nullptr, {t.path("foto.jpg")}, t.root());
        QVERIFY(idle());
        QCOMPARE(asked, 0);
        QCOMPARE(t.read(QStringLiteral("foto (3).jpg")), QByteArray("jpg"));

        moveInteractive(nullptr, {t.path("foto.jpg")}, t.root() + QStringLiteral("/"));
        QCOMPARE(activeJobs(), 0); // nothing to run, nothing shown
        QCOMPARE(t.listing(), (QStringList{"foto (2).jpg", "foto (3).jpg", "foto.jpg"}));
    }

    // Copying dir into its own subfolder and copying a missing path both fail during planning,
    // while "file" still goes. Both messages land in one box, in request order. Moving a file into
    // a path that is a file is reported as a missing destination folder, and no job is left
    // registered.
    void planningErrors()
    {
        TempTree t;
        t.file(QStringLiteral("dir/sub/f"), "f");
        t.file(QStringLiteral("file"), "x");
        BoxAnswerer boxes;
        copyInteractive(nullptr, {t.path("dir"), t.path("gone"), t.path("file")}, t.path("dir/sub"));
        QVERIFY(idle());
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.at(0).title, QStringLiteral("Copiar"));
        QCOMPARE(boxes.seen.at(0).text,
                 QStringLiteral("La operación terminó con errores:\n\n"
                                "No se puede copiar ni mover la carpeta «dir» dentro de sí misma\n"
                                "No existe: %1").arg(t.path("gone")));
        QCOMPARE(t.read(QStringLiteral("dir/sub/file")), QByteArray("x")); // the rest went

        moveInteractive(nullptr, {t.path("file")}, t.path("file"));
        QVERIFY(TestWait::until([&]() { return boxes.seen.size() == 2; }));
        QCOMPARE(boxes.seen.at(1).text, QStringLiteral("La operación terminó con errores:\n\nLa carpeta destino no existe: %1")
                                            .arg(t.path("file")));
        QCOMPARE(activeJobs(), 0);
    }

    // Named pipes made with mkfifo are two items the job skips; each produces one "Se omitió" line
    // in a single shared window. The extra 50 of waiting lets any second window appear before the
    // count is checked. The successful copy of "ok" still records one undo entry.
    void oneErrorWindowPerJob()
    {
        TempTree t;
        QVERIFY(::mkfifo(QFile::encodeName(t.path("p1")).constData(), 0600) == 0);
        QVERIFY(::mkfifo(QFile::encodeName(t.path("p2")).constData(), 0600) == 0);
        t.file(QStringLiteral("ok"), "ok");
        t.dir(QStringLiteral("dst"));
        BoxAnswerer boxes;
        copyInteractive(nullptr, {t.path("p1"), t.path("ok"), t.path("p2")}, t.path("dst"));
        QVERIFY(idle());
        QVERIFY(TestWait::until([&]() { return !boxes.seen.isEmpty(); }));
        QTest::qWait(50);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.at(0).text.count(QStringLiteral("Se omitió")), 2);
        QCOMPARE(UndoManager::instance().stack()->count(), 1); // the part that was done
    }

    // A free path returns true without asking. For an existing file, answering "Cancelar" returns
    // false and leaves the content intact. Answering "Reemplazar" returns true and the file is
    // gone from its path, yet no undo entry is recorded.
    void confirmOverwrite()
    {
        TempTree t;
        const QString f = t.file(QStringLiteral("doc.txt"), "current");
        BoxAnswerer boxes({QStringLiteral("Cancelar")});
        QVERIFY(FileOps::confirmOverwrite(nullptr, t.path("free.txt")));
        QVERIFY(boxes.seen.isEmpty());
        QVERIFY(!FileOps::confirmOverwrite(nullptr, f));
        QCOMPARE(boxes.seen.at(0).text,
                 QStringLiteral("«doc.txt» ya existe.\n¿Reemplazarlo? El archivo actual se enviará a la papelera."));
        QCOMPARE(t.read(QStringLiteral("doc.txt")), QByteArray("current"));
        boxes.answers = {QStringLiteral("Reemplazar")};
        QVERIFY(FileOps::confirmOverwrite(nullptr, f));
        QVERIFY(!exists(f));
        QCOMPARE(UndoManager::instance().stack()->count(), 0);
    }

    // Up to 15 errors are listed in full. Beyond that, 15 are shown plus a count line; for
    // example, 40 errors give 15 lines and "… y 25 error(es) más", 16 in all.
    void errorWindowLines_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("last");
        QTest::newRow("15 errors, no count line") << 15 << 15 << "e15";
        QTest::newRow("16 errors, count line") << 16 << 16 << "… y 1 error(es) más";
        QTest::newRow("40 errors") << 40 << 16 << "… y 25 error(es) más";
    }

    // The text is split at the blank line after the header and the error lines are counted.
    // Calling with an empty list must open no further box.
    void errorWindowLines()
    {
        QFETCH(int, count);
        QFETCH(int, lines);
        QFETCH(QString, last);
        QStringList errors;
        for (int i = 1; i <= count; ++i)
            errors << QStringLiteral("e%1").arg(i);
        BoxAnswerer boxes;
        showErrors(nullptr, QStringLiteral("T"), errors);
        QCOMPARE(boxes.seen.size(), 1);
        const QStringList shown = boxes.seen.at(0).text.split(QStringLiteral("\n\n")).at(1).split('\n');
        QCOMPARE(shown.size(), lines);
        QCOMPARE(shown.last(), last);
        showErrors(nullptr, QStringLiteral("T"), {});
        QCOMPARE(boxes.seen.size(), 1);
    }

    // The 64 and 8 MiB sources leave the job registered right after the call, so cancelAllJobs has
    // something to stop. Afterwards dst is either empty or holds only a complete big.bin;
    // second.bin never appears. A second cancel with no jobs and waitForAllJobs must both return
    // quietly.
    void cancelRunningJob()
    {
        TempTree t;
        t.file(QStringLiteral("src/big.bin"), bigData(64));
        t.file(QStringLiteral("src/second.bin"), bigData(8));
        t.dir(QStringLiteral("dst"));
        BoxAnswerer boxes;
        copyInteractive(nullptr, {t.path("src/big.bin"), t.path("src/second.bin")}, t.path("dst"));
        QCOMPARE(activeJobs(), 1);
        cancelAllJobs();
        QVERIFY(idle());
        QTest::qWait(20);
        QVERIFY(boxes.seen.isEmpty()); // a cancel is no error
        QVERIFY(t.listing(QStringLiteral("dst")).isEmpty() || t.listing(QStringLiteral("dst")) == QStringList{"big.bin"});
        if (!t.listing(QStringLiteral("dst")).isEmpty())
            QCOMPARE(t.read(QStringLiteral("dst/big.bin")).size(), 64 * 1024 * 1024); // finished before the cancel
        cancelAllJobs(); // nothing registered: nothing happens
        waitForAllJobs();
    }

    // Three requests with an owner widget each create a QProgressDialog child of that owner. Each
    // starts titled "Copiar" with the "Preparando…" label and does not block the owner. The
    // dialogs are removed once the jobs end, and each job records its own undo entry.
    void progressWindowAndQueue()
    {
        TempTree t;
        for (int i = 0; i < 3; ++i)
            t.file(QStringLiteral("s%1/f.bin").arg(i), bigData(16));
        t.dir(QStringLiteral("dst"));
        QWidget owner;
        for (int i = 0; i < 3; ++i)
            copyInteractive(&owner, {t.path(QStringLiteral("s%1").arg(i))}, t.path(QStringLiteral("dst")));
        // Three jobs, each with its own progress window, two threads.
        QCOMPARE(activeJobs(), 3);
        const auto windows = owner.findChildren<QProgressDialog*>();
        QCOMPARE(windows.size(), 3);
        QCOMPARE(windows.at(0)->windowTitle(), QStringLiteral("Copiar"));
        QCOMPARE(windows.at(0)->labelText(), QStringLiteral("Preparando…"));
        QVERIFY(windows.at(0)->windowModality() == Qt::NonModal);
        QVERIFY(idle());
        QVERIFY(TestWait::until([&]() { return owner.findChildren<QProgressDialog*>().isEmpty(); }));
        QCOMPARE(t.listing(QStringLiteral("dst")).size(), 6); // s0, s1, s2 with one file each
        QCOMPARE(UndoManager::instance().stack()->count(), 3);
    }
};

TZN_TEST_MAIN(TestTransfers)
#include "tst_transfers.moc"
