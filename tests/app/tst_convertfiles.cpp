// The main window's conversion command and runner on a real window, the
// dialogs answered the way a user would: the notices, the replace, skip and
// cancel answers, a refused trash, two sources with one target, the runs
// counted one after another with their status texts and error list, and
// closing during a run.
#include "app/mainwindow.h"
#include "fs/fileops.h"
#include "fs/fileopsui.h"
#include "fs/localbackend.h"
#include "panel/filepanel.h"

#include "../fs/boxanswerer.h"
#include "../convert/standins.h"
#include "../panel/panelaccess.h"
#include "temptree.h"
#include "testenv.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>


namespace {

// Replaced targets are looked for here, under the generic data location of the test's environment.
QString trashFiles()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files");
}

// The "<missing>" marker lets a single comparison tell a missing file from one with different
// content.
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Gives the boxes in the form of the data's "seen" column: "title|text" for each, joined by " / ".
QString seen(const BoxAnswerer& a)
{
    QStringList out;
    for (const SeenBox& s : a.seen)
        out << s.title + QLatin1Char('|') + s.text;
    return out.join(QStringLiteral(" / "));
}

// The conversion tests' stand-in as ffmpeg, waiting for release().
class GatedFfmpeg : public StandInPrograms {
public:
    explicit GatedFfmpeg(const QString& folder)
        : StandInPrograms(folder, QStringLiteral("standin.sh"), {QStringLiteral("ffmpeg")}, "gate")
    {
    }
};

// A local backend that reports an "ftp" scheme, so the panel's tab counts as a server one.
class ServerLike : public LocalBackend {
public:
    QString scheme() const override { return QStringLiteral("ftp"); }
};

} // namespace

class TestConvertFiles : public QObject {
    Q_OBJECT
private:
    // The window lives across all test functions, made in initTestCase and destroyed in
    // cleanupTestCase; the file tree is made anew by init() for each one.
    std::unique_ptr<MainWindow> window;
    FilePanel* panel = nullptr;
    std::unique_ptr<TempTree> tree;

    QString path(const QString& name) const { return tree->path(name); }

    // Shows the source folder with `names` selected, in that order.
    bool select(const QStringList& names)
    {
        panel->navigateTo(tree->path(QStringLiteral("src")));
        PanelTestAccess x(*panel);
        // Selecting before the listing has loaded would find no rows, so select() waits for it and
        // reports failure otherwise.
        if (!x.waitListed())
            return false;
        x.details()->selectionModel()->clearSelection();
        x.select(names);
        // True only when the panel reports exactly as many selected files as were asked for.
        return panel->selectedFiles().size() == names.size();
    }

    bool idle() const
    {
        // Waits up to 60 s for the runner to have no conversion left; cleanup() uses it so no run
        // carries over into the next test's fresh tree.
        return TestWait::until([this] { return window->runningConversions() == 0; }, 60000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QSettings().setValue(QStringLiteral("prefs/firstRunDone"), true);
        FileOps::installUndoRunners();
        window = std::make_unique<MainWindow>();
        window->show();
        panel = window->panel(0);
        // Marks panel 0 as the focused one, the panel that select() fills.
        window->onPanelFocused(panel);
    }

    void init()
    {
        tree = std::make_unique<TempTree>();
        // a.txt and a.md share a base name for the two-sources row, raro.xyz has no known kind,
        // and roto.png is not an image, so its conversion fails.
        tree->file(QStringLiteral("src/a.txt"), "texto a");
        tree->file(QStringLiteral("src/a.md"), "texto a en md");
        tree->file(QStringLiteral("src/b.md"), "texto b");
        tree->file(QStringLiteral("src/c.txt"), "texto c");
        tree->file(QStringLiteral("src/raro.xyz"), "?");
        tree->file(QStringLiteral("src/roto.png"), "no es una imagen");
        tree->dir(QStringLiteral("out"));
    }

    void cleanup() { QVERIFY(idle()); }

    void cleanupTestCase() { window.reset(); }

    // The notices that stop the command before any question.
    void notices_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("seen");
        QTest::newRow("no selection") << QStringList() << "Convertir|Seleccione archivos a convertir.";
        // Only the first file's kind is checked: raro.xyz first brings the notice even though
        // a.txt is known.
        QTest::newRow("first file of no known kind") << QStringList{"raro.xyz", "a.txt"} << "Convertir|Formato no soportado.";
    }

    void notices()
    {
        QFETCH(QStringList, selection);
        QFETCH(QString, seen);
        QVERIFY(select(selection));
        BoxAnswerer boxes;
        window->onConvertFiles();
        QCOMPARE(::seen(boxes), seen);
        QCOMPARE(window->runningConversions(), 0);
    }

    // The format list of the first file, a folder, then the run; the same
    // format in its own folder is only noticed.
    void convertsSelection_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("seen");
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<QString>("status");
        // The format question and the folder dialog are always the first two boxes; "<src>" is
        // replaced by the source folder's path when compared.
        const QString ask = "Convertir archivos|Formato de salida:|pdf / Directorio de salida|";
        QTest::newRow("two into another folder") << QStringList{"a.txt", "c.txt"} << "html" << "out"
                                                 << ask + "<src>" << QStringList{"out/a.html", "out/c.html"}
                                                 << "Convertidos: 2";
        // b.md is already md in its own folder and is only reported as skipped; a.txt converts to
        // src/a.md, which convertsSelection removes beforehand.
        QTest::newRow("the one already in the format is left out")
            << QStringList{"a.txt", "b.md"} << "md" << "src"
            << ask + "<src> / Convertir archivos|La operación terminó con errores:\n\nSe omitió 1 archivo "
                     "porque ya está en formato MD en esa carpeta."
            << QStringList{"src/a.md"} << "Convertidos: 1";
        // a.txt and a.md both map to out/a.html, so the later one is written as "a (2).html".
        QTest::newRow("two sources, one target: the later is numbered")
            << QStringList{"a.txt", "a.md"} << "html" << "out" << ask + "<src>"
            << QStringList{"out/a.html", "out/a (2).html"} << "Convertidos: 2";
    }

    void convertsSelection()
    {
        QFETCH(QStringList, selection);
        QFETCH(QString, format);
        QFETCH(QString, folder);
        QFETCH(QString, seen);
        QFETCH(QStringList, made);
        QFETCH(QString, status);
        if (folder == QLatin1String("src"))
            QFile::remove(path("src/a.md")); // a.txt's target
        QVERIFY(select(selection));
        BoxAnswerer boxes;
        boxes.inputText = format;
        boxes.chosenFolder = path(folder);
        window->onConvertFiles();
        QCOMPARE(::seen(boxes), QString(seen).replace("<src>", path("src")));
        QVERIFY(idle());
        for (const QString& m : made)
            QVERIFY2(read(path(m)).startsWith("texto"), qPrintable(m));
        QCOMPARE(window->statusBar()->currentMessage(), status);
    }

    void existingTargets_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("converted");
        QTest::addColumn<QStringList>("trashed");
        // With Reemplazar both old targets go to the trash first; the trash contents are compared
        // sorted, so the order of trashing does not matter.
        QTest::newRow("Reemplazar trashes both first") << "Reemplazar" << QStringList{"a", "b", "c"}
                                                       << QStringList{"viejo a", "viejo b"};
        QTest::newRow("Omitir converts the free one") << "Omitir" << QStringList{"c"} << QStringList{};
        QTest::newRow("Cancelar converts nothing") << "Cancelar" << QStringList{} << QStringList{};
    }

    void existingTargets()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, converted);
        QFETCH(QStringList, trashed);
        QDir(trashFiles()).removeRecursively();
        tree->file(QStringLiteral("out/a.html"), "viejo a");
        tree->file(QStringLiteral("out/b.html"), "viejo b");
        QVERIFY(select({"a.txt", "b.md", "c.txt"}));
        BoxAnswerer boxes({answer});
        boxes.inputText = QStringLiteral("html");
        boxes.chosenFolder = path("out");
        window->onConvertFiles();
        QVERIFY(idle());
        // Three boxes: the format, the folder, then the question about existing targets, answered
        // with `answer`.
        QCOMPARE(boxes.seen.size(), 3);
        QCOMPARE(boxes.seen.at(2).title, QStringLiteral("Convertir archivos"));
        QCOMPARE(boxes.seen.at(2).text, QStringLiteral("2 archivos de destino ya existen en la carpeta de salida.\n"
                                                       "«Reemplazar» los envía a la papelera."));
        for (const char* name : {"a", "b", "c"}) {
            const QByteArray content = read(path(QStringLiteral("out/%1.html").arg(name)));
            if (converted.contains(QLatin1String(name)))
                QVERIFY2(content.startsWith("texto"), name);
            else
                QCOMPARE(content, QByteArray(name == QByteArray("c") ? "<missing>" : QByteArray("viejo ") + name));
        }
        QStringList inTrash;
        for (const QString& n : QDir(trashFiles()).entryList(QDir::Files))
            inTrash << QString::fromUtf8(read(trashFiles() + '/' + n));
        inTrash.sort();
        QCOMPARE(inTrash, trashed);
    }

    // A target the trash refuses stops everything; what was trashed stays.
    void refusedTrash()
    {
        tree->file(QStringLiteral("out/a.html"), "viejo a");
        QVERIFY(select({"a.txt", "c.txt"}));
        QDir().mkpath(trashFiles());
        // Frozen makes the trash folder refuse new entries; where that cannot be done the test is
        // skipped.
        TestEnv::Frozen frozen(trashFiles());
        if (!frozen.ok)
            QSKIP("the trash folder cannot be made to refuse entries here");
        // The answers go in order: Reemplazar to the question about existing targets, then Aceptar
        // to the error box.
        BoxAnswerer boxes({QStringLiteral("Reemplazar"), QStringLiteral("Aceptar")});
        boxes.inputText = QStringLiteral("html");
        boxes.chosenFolder = path("out");
        window->onConvertFiles();
        QCOMPARE(boxes.seen.constLast().text, QStringLiteral("La operación terminó con errores:\n\nNo se pudo enviar a "
                                                             "la papelera: %1")
                                                  .arg(path("out/a.html")));
        QCOMPARE(window->runningConversions(), 0);
        // Nothing was converted: the output folder still holds only the old a.html, with its old
        // text.
        QCOMPARE(tree->listing(QStringLiteral("out")), QStringList{"a.html"});
        QCOMPARE(read(path("out/a.html")), QByteArray("viejo a"));
    }

    // A failed conversion names the file and brings back the target that
    // "Reemplazar" sent to the trash.
    void failedRunRestoresTarget()
    {
        tree->file(QStringLiteral("out/roto.bmp"), "viejo bmp");
        QVERIFY(select({"roto.png"}));
        BoxAnswerer boxes({QStringLiteral("Reemplazar"), QStringLiteral("Aceptar")});
        boxes.inputText = QStringLiteral("bmp");
        boxes.chosenFolder = path("out");
        window->onConvertFiles();
        // Four boxes are expected: format, folder, the replace question and the error; the run
        // ends asynchronously, hence the wait.
        QVERIFY(TestWait::until([&] { return boxes.seen.size() == 4; }, 60000));
        QCOMPARE(boxes.seen.at(3).title, QStringLiteral("Convertir archivos"));
        QCOMPARE(boxes.seen.at(3).text, QStringLiteral("La operación terminó con errores:\n\nNo se pudo convertir: roto.png"));
        QVERIFY(idle());
        QCOMPARE(read(path("out/roto.bmp")), QByteArray("viejo bmp"));
        // No file was converted, so no "Convertidos" text is left on the status line.
        QCOMPARE(window->statusBar()->currentMessage(), QString());
    }

    // Runs go one after another; the count follows them, and so does the
    // status line. A panel's request takes the same runner.
    void runsCountedInOrder()
    {
        // The gated ffmpeg keeps every run waiting, so the count and the status texts can be seen
        // while runs are still queued.
        GatedFfmpeg ffmpeg(tree->path(QStringLiteral("bin")));
        const QString tone = tree->file(QStringLiteral("src/tono.wav"), "RIFF");
        QList<QPair<QString, int>> messages;
        connect(window->statusBar(), &QStatusBar::messageChanged, this, [&](const QString& text) {
            if (text.startsWith(QLatin1String("Convirtiendo")) || text.startsWith(QLatin1String("Convertidos")))
                messages.append({text, window->runningConversions()});
        });
        Q_EMIT panel->convertRequested(tone, path("out/uno.mp3"));
        // The panel's request and runConversions feed the same runner; the empty call adds no run,
        // so two runs, three files, are pending.
        window->runConversions({{tone, path("out/dos.mp3")}, {tone, path("out/tres.mp3")}});
        window->runConversions({});
        QCOMPARE(window->runningConversions(), 2);
        ffmpeg.release();
        QVERIFY(idle());
        // Disconnected before the lambda's captured locals go out of scope.
        disconnect(window->statusBar(), nullptr, this, nullptr);
        // The counts traced: one run of 1 file starts (1), the second run of 2 files joins (2),
        // the first ends with "Convertidos: 1" (1 left), and the second ends with "Convertidos: 2"
        // (none left).
        QCOMPARE(messages, (QList<QPair<QString, int>>{{"Convirtiendo 1 archivo…", 1},
                                                       {"Convirtiendo 2 archivos…", 2},
                                                       {"Convertidos: 1", 1},
                                                       {"Convertidos: 2", 0}}));
        QCOMPARE(tree->listing(QStringLiteral("out")), (QStringList{"dos.mp3", "tres.mp3", "uno.mp3"}));
    }

    void remotePanelDoesNothing()
    {
        QVERIFY(select({"a.txt"}));
        ServerLike server;
        PanelTestAccess x(*panel);
        // With the tab on the ftp-scheme backend, the command shows no box at all; the real
        // backend is put back before the check.
        VfsBackend* local = x.swapTabBackend(&server);
        BoxAnswerer boxes;
        window->onConvertFiles();
        x.swapTabBackend(local);
        QVERIFY(boxes.seen.isEmpty());
    }

    // Closing during a run asks, and waits for it when told to.
    void closingWaits()
    {
        GatedFfmpeg ffmpeg(tree->path(QStringLiteral("bin")));
        const QString tone = tree->file(QStringLiteral("src/tono.wav"), "RIFF");
        window->runConversions({{tone, path("out/final.mp3")}});
        QStringList asked;
        // Answers the close question in place of a real box: it records the question, releases
        // ffmpeg so the run can end, and picks "Esperar y salir", or no button if none has that
        // text.
        MainWindow::questionHook() = [&](QMessageBox* box) -> QAbstractButton* {
            asked << box->windowTitle() + QLatin1Char('|') + box->text();
            ffmpeg.release();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QStringLiteral("Esperar y salir"))
                    return b;
            return nullptr;
        };
        // close() returns only after the run it waited for has ended, which the final content
        // "converted" of final.mp3 shows; the hook is reset so later questions use a real box.
        QVERIFY(window->close());
        MainWindow::questionHook() = nullptr;
        QCOMPARE(asked, QStringList{"Convertir archivos|Hay conversiones en curso.\n¿Salir cuando terminen?"});
        QCOMPARE(read(path("out/final.mp3")), QByteArray("converted"));
    }
};

TZN_TEST_MAIN(TestConvertFiles)
#include "tst_convertfiles.moc"
