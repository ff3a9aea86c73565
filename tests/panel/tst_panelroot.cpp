// The panel's administrator mode: each file command goes to pkexec (a
// stand-in that records its arguments and then runs the command) with its
// exact command line, the status line follows the outcome, failures open
// a warning, the panel refreshes; the banner and its "Desactivar", and the
// box that says the mode cannot be switched on here.
#include "panelaccess.h"

#include "archive/compress.h"
#include "tools/renamedialog.h"

#include "../fs/boxanswerer.h"
#include "standins.h"
#include "temptree.h"
#include "testenv.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestPanelRoot : public QObject {
    Q_OBJECT
private:
    // Temporary tree that holds a new numbered folder for each test row. Earlier folders stay, so
    // rows never share files.
    TempTree m_tree;
    // One panel is shared by every test. It is created and shown once in initTestCase, and root
    // mode is switched on in init and off in cleanup.
    std::unique_ptr<FilePanel> m_panel;
    QString m_folder;
    // Programs folder. The pkexec script and the programs it runs live here, and so do pkexec.code
    // and pkexec.err, which the script finds through "$0".
    QString m_bin;

    // The stand-in's next answer: exit code and standard error.
    void pkexecAnswers(int code, const QByteArray& error)
    {
        // The script reads "$0.code". If that value is nonzero, it copies pkexec.err to standard
        // error and exits with that code without running the command. Truncate keeps a longer
        // earlier answer from lingering. A failing QVERIFY here returns only from this helper.
        QFile c(m_bin + QStringLiteral("/pkexec.code"));
        QVERIFY(c.open(QIODevice::WriteOnly | QIODevice::Truncate));
        c.write(QByteArray::number(code));
        QFile e(m_bin + QStringLiteral("/pkexec.err"));
        QVERIFY(e.open(QIODevice::WriteOnly | QIODevice::Truncate));
        e.write(error);
    }

    // Text of the panel's status line. The tests compare it against the exact Spanish messages.
    QString status() const { return PanelTestAccess(*m_panel).status()->text(); }

private Q_SLOTS:
    void initTestCase()
    {
        m_bin = TestEnv::root() + QStringLiteral("/bin");
        // Makes these programs available from m_bin. With PATH narrowed to that folder, pkexec and
        // the commands it runs are still found.
        StandIns::linkPrograms(m_bin, {"sh", "cat", "mkdir", "touch", "mv", "rm", "printf", "pwd"});
        // The pkexec script. The code defaults to 0 when pkexec.code is missing. A nonzero code
        // prints the stored error and exits with that code. Otherwise exec "$@" replaces the
        // script with the command, so the command's exit status and output become pkexec's.
        StandIns::write(m_bin, QStringLiteral("pkexec"), 0,
                        "code=$(cat \"$0.code\" 2>/dev/null || echo 0)\n"
                        "if [ \"$code\" != 0 ]; then cat \"$0.err\" >&2; exit \"$code\"; fi\n"
                        "exec \"$@\"");
        m_panel = std::make_unique<FilePanel>();
        m_panel->resize(800, 600);
        m_panel->show();
        // The window must be exposed before the banner's visibility is checked and before input is
        // sent.
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    }

    void init()
    {
        // The counter gives each init call a fresh folder, f1, f2 and so on. A row therefore never
        // sees "nueva 'x'" or "-b.txt" left by an earlier row.
        static int n = 0;
        m_folder = m_tree.dir(QStringLiteral("f%1").arg(++n));
        m_tree.file(QStringLiteral("f%1/a.txt").arg(n), "a");
        m_tree.dir(QStringLiteral("f%1/sub").arg(n));
        m_tree.file(QStringLiteral("f%1/sub/in.txt").arg(n), "in");
        m_panel->navigateTo(m_folder);
        // The listing must have finished before root mode is switched on and commands run against
        // the folder.
        QVERIFY(PanelTestAccess(*m_panel).waitListed());
        PanelTestAccess(*m_panel).setRootMode(true);
        // Each test starts with the script set to succeed. The failures rows override this.
        pkexecAnswers(0, QByteArray());
    }

    // Leaves the shared panel out of root mode after every test. In the banner test it is already
    // off.
    void cleanup() { PanelTestAccess(*m_panel).setRootMode(false); }

    void commands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QStringList>("argv"); // "<f>" stands for the folder, "<bin>" for the programs' folder
        // Expected tree listing after the command. Folders carry a trailing slash, and their
        // contents appear as "sub/in.txt".
        QTest::addColumn<QStringList>("listing");

        // The quote and space in "nueva 'x'" must reach mkdir as a single unquoted argument. "--"
        // ends the options before the path.
        QTest::newRow("new folder") << "folder" << "crear la carpeta"
                                    << QStringList{"<bin>/mkdir", "--", "<f>/nueva 'x'"}
                                    << QStringList{"a.txt", "nueva 'x'/", "sub/", "sub/in.txt"};
        QTest::newRow("new text file") << "text" << "crear el archivo" << QStringList{"<bin>/touch", "--", "<f>/nueva 'x'"}
                                       << QStringList{"a.txt", "nueva 'x'", "sub/", "sub/in.txt"};
        QTest::newRow("new empty file") << "empty" << "crear el archivo" << QStringList{"<bin>/touch", "--", "<f>/nueva 'x'"}
                                        << QStringList{"a.txt", "nueva 'x'", "sub/", "sub/in.txt"};
        // "-b.txt" begins with a dash. The "--" keeps mv from reading it as an option, and -n is
        // passed as well.
        QTest::newRow("rename") << "rename" << "renombrar" << QStringList{"<bin>/mv", "-n", "--", "<f>/a.txt", "<f>/-b.txt"}
                                << QStringList{"-b.txt", "sub/", "sub/in.txt"};
        // Both a.txt and sub are removed, so the folder's listing is expected to be empty.
        QTest::newRow("delete permanently") << "delete" << "eliminar"
                                            << QStringList{"<bin>/rm", "-rf", "--", "<f>/a.txt", "<f>/sub"}
                                            << QStringList();
    }

    void commands()
    {
        QFETCH(QString, command);
        QFETCH(QString, what);
        QFETCH(QStringList, argv);
        QFETCH(QStringList, listing);
        // While this scope lives, PATH is only m_bin, so the panel's pkexec resolves to the
        // script.
        StandIns::PathScope path(m_bin);
        // Run records accumulate in m_bin across rows and tests, so the count before the command
        // is kept and exactly one more run is required.
        const int before = StandIns::runs(m_bin, QStringLiteral("pkexec")).size();
        PanelTestAccess x(*m_panel);
        {
            // Answers the delete confirmation with "Eliminar definitivamente" and types "nueva
            // 'x'" into the name prompts. The block ends the answerer and timer before the checks.
            BoxAnswerer answers({QStringLiteral("Eliminar definitivamente")});
            answers.inputText = QStringLiteral("nueva 'x'");
            // Rename shows a RenameDialog rather than a message box. A 10 ms timer polls for it as
            // the active modal widget, types "-b.txt" and queues accept, so the dialog closes from
            // the event loop.
            QTimer renamer;
            connect(&renamer, &QTimer::timeout, [&] {
                if (auto* d = qobject_cast<RenameDialog*>(QApplication::activeModalWidget())) {
                    d->findChild<QLineEdit*>()->setText(QStringLiteral("-b.txt"));
                    QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
                }
            });
            renamer.start(10);
            if (command == QLatin1String("folder"))
                x.createFolderIn(m_folder);
            else if (command == QLatin1String("text"))
                x.createTextFileIn(m_folder);
            else if (command == QLatin1String("empty"))
                x.createEmptyFileIn(m_folder);
            else if (command == QLatin1String("rename"))
                m_panel->renameTargets({m_folder + QStringLiteral("/a.txt")});
            else
                x.deletePermanently({m_folder + QStringLiteral("/a.txt"), m_folder + QStringLiteral("/sub")});
        }
        // The status already reads "Ejecutando" when the call returns. The test then waits for the
        // "Listo (root)" text.
        QCOMPARE(status(), QStringLiteral("Ejecutando como root: %1…").arg(what));
        QVERIFY2(TestWait::until([&] { return status() == QStringLiteral("Listo (root): %1").arg(what); }), qPrintable(status()));
        const QList<StandIns::Run> runs = StandIns::runs(m_bin, QStringLiteral("pkexec"));
        QCOMPARE(runs.size(), before + 1);
        QStringList expected = argv;
        // Example: "<f>/a.txt" becomes m_folder + "/a.txt", and "<bin>/mv" becomes m_bin + "/mv".
        expected.replaceInStrings(QStringLiteral("<f>"), m_folder).replaceInStrings(QStringLiteral("<bin>"), m_bin);
        bool found = false;
        // The expected argument list may match any recorded run, not only the last one.
        for (const StandIns::Run& r : runs)
            found = found || r.args == expected;
        QVERIFY2(found, qPrintable(expected.join(QLatin1Char('|'))));
        QCOMPARE(m_tree.listing(QFileInfo(m_folder).fileName()), listing);
        // The panel refreshed: it shows what is there now.
        for (const QString& name : {QStringLiteral("a.txt"), QStringLiteral("nueva 'x'"), QStringLiteral("-b.txt")}) {
            const bool there = listing.contains(name) || listing.contains(name + QLatin1Char('/'));
            QVERIFY2(TestWait::until([&] { return x.model()->index(m_folder + QLatin1Char('/') + name).isValid() == there; }),
                     qPrintable(name));
        }
    }

    void compress()
    {
        const QString sevenZip = Compress::sevenZip();
        // An empty path means 7-Zip was not found.
        if (sevenZip.isEmpty())
            QSKIP("7-Zip is not installed (scripts/deps.sh installs it)");
        // PATH puts m_bin first, so pkexec is the script, then 7-Zip's own folder so the archiver
        // is still found.
        StandIns::PathScope path(m_bin + QLatin1Char(':') + QFileInfo(sevenZip).path());
        const QString output = m_folder + QStringLiteral("/a.zip");
        BoxAnswerer answers;
        // Name typed into the prompt. The archive checked below is m_folder/a.zip.
        answers.inputText = QStringLiteral("a");
        PanelTestAccess(*m_panel).compress({m_folder + QStringLiteral("/a.txt"), m_folder + QStringLiteral("/sub")},
                                           QStringLiteral("zip"), m_folder);
        QCOMPARE(status(), QStringLiteral("Ejecutando como root: comprimir…"));
        // Real compression may take longer, so the wait is 60 s. On failure the message also shows
        // the text of the second box seen.
        QVERIFY2(TestWait::until([&] { return status() == QStringLiteral("Listo (root): comprimir"); }, 60000),
                 qPrintable(status() + QLatin1Char('|') + answers.seen.value(1).text));
        QStringList expected =
            Compress::elevatedCommand(sevenZip, QStringLiteral("zip"), m_folder, output, {"a.txt", "sub"});
        // The recorded run starts with the sh found in m_bin, so the first element is replaced by
        // that path before comparing.
        expected[0] = m_bin + QStringLiteral("/sh");
        bool found = false;
        for (const StandIns::Run& r : StandIns::runs(m_bin, QStringLiteral("pkexec")))
            found = found || r.args == expected;
        QVERIFY2(found, qPrintable(expected.join(QLatin1Char('|'))));
        // The archive was actually written.
        QVERIFY(QFileInfo(output).size() > 0);
    }

    void failures_data()
    {
        QTest::addColumn<bool>("elevators"); // pkexec on PATH
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("error");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("box");

        // With the first two codes the status reads "Cancelado" and no warning appears. A failing
        // command shows its standard error in a "Modo root" box. Without pkexec or sudo on PATH
        // the panel reports that it cannot elevate.
        QTest::newRow("dismissed") << true << 126 << QByteArray("Error executing command as another user: Request dismissed\n")
                                   << "Cancelado: crear la carpeta" << "";
        QTest::newRow("not authorised")
            << true << 127 << QByteArray("Error executing command as another user: Not authorized\n\nThis incident has been reported.\n")
            << "Cancelado: crear la carpeta" << "";
        QTest::newRow("the command failed")
            << true << 1 << QByteArray("mkdir: cannot create directory: Read-only file system\n")
            << "Falló (root): crear la carpeta"
            << "Modo root|No se pudo crear la carpeta como root:\nmkdir: cannot create directory: Read-only file system";
        QTest::newRow("no way to elevate")
            << false << 0 << QByteArray() << "Falló (root): crear la carpeta"
            << "Modo root|No se pudo crear la carpeta como root:\nNo se encontró pkexec ni sudo: este sistema no ofrece "
               "forma de elevar privilegios.";
    }

    void failures()
    {
        QFETCH(bool, elevators);
        QFETCH(int, code);
        QFETCH(QByteArray, error);
        QFETCH(QString, status);
        QFETCH(QString, box);
        // Folder that holds only mkdir, used as PATH when no elevation program should be found.
        const QString plain = TestEnv::root() + QStringLiteral("/plain");
        StandIns::linkPrograms(plain, {"mkdir"});
        StandIns::PathScope path(elevators ? m_bin : plain);
        pkexecAnswers(code, error);
        BoxAnswerer answers;
        answers.inputText = QStringLiteral("nueva");
        PanelTestAccess(*m_panel).createFolderIn(m_folder);
        // The fetched local named status hides the member function, hence this->status().
        QVERIFY2(TestWait::until([&] { return this->status() == status; }), qPrintable(this->status()));
        // When a warning is expected, the test waits for two boxes: the name prompt and then the
        // warning.
        QVERIFY(TestWait::until([&] { return box.isEmpty() || answers.seen.size() == 2; }));
        QStringList seen;
        // mid(1) skips the name prompt. Each later box becomes "title|text", joined with " / ", so
        // an empty string means no warning.
        for (const SeenBox& s : answers.seen.mid(1))
            seen << s.title + QLatin1Char('|') + s.text;
        QCOMPARE(seen.join(QStringLiteral(" / ")), box);
        // In every row the folder is missing. A nonzero code stops the script before mkdir, and
        // without an elevator nothing runs.
        QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("/nueva")));
    }

    void banner()
    {
        PanelTestAccess x(*m_panel);
        QWidget* banner = x.rootBanner();
        // Visible because init switched root mode on.
        QVERIFY(banner->isVisible());
        QVERIFY(banner->findChild<QLabel*>()->text().contains(QStringLiteral("Modo ROOT activo")));
        const QByteArray shots = qgetenv("TZN_SHOT_DIR");
        // A screenshot is saved only when TZN_SHOT_DIR is set.
        if (!shots.isEmpty())
            m_panel->grab().save(QFile::decodeName(shots) + QStringLiteral("/root-banner.png"));
        auto* leave = banner->findChild<QPushButton*>(QStringLiteral("rootDeactivateBtn"));
        QCOMPARE(leave->text(), QStringLiteral("Desactivar"));
        // Clicking hides the banner and leaves root mode.
        leave->click();
        QVERIFY(!banner->isVisible());

        // Back on the ordinary path: no pkexec.
        StandIns::PathScope path(m_bin);
        const int before = StandIns::runs(m_bin, QStringLiteral("pkexec")).size();
        {
            BoxAnswerer answers;
            answers.inputText = QStringLiteral("normal");
            // With root mode off, the folder is created without going through pkexec, so the run
            // count must not change.
            x.createFolderIn(m_folder);
        }
        QVERIFY(QFileInfo(m_folder + QStringLiteral("/normal")).isDir());
        QCOMPARE(StandIns::runs(m_bin, QStringLiteral("pkexec")).size(), before);

        // Switching it on only says that it cannot be.
        BoxAnswerer answers;
        // The public entry point only shows one box with a single "Aceptar" button, and the banner
        // stays hidden.
        m_panel->activateRootMode();
        QCOMPARE(answers.seen.size(), 1);
        QCOMPARE(answers.seen.constFirst().title, QStringLiteral("Modo root"));
        QCOMPARE(answers.seen.constFirst().text,
                 QStringLiteral("El modo root no está disponible desde este panel.\nUse 'Abrir terminal como "
                                "administrador' para operaciones elevadas."));
        QCOMPARE(answers.seen.constFirst().buttons, QStringList{"Aceptar"});
        QVERIFY(!banner->isVisible());
    }
};

TZN_TEST_MAIN(TestPanelRoot)
#include "tst_panelroot.moc"
