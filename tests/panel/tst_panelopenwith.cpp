// The panel's "Abrir con" submenu, the application chooser entries and the
// two terminal entries, on fixture applications with recording stand-ins
// for the terminal, pkexec, sudo, xdg-open and the applications. Folder
// names that a shell would read as code reach the programs as plain data.
#include "panelaccess.h"

#include "desktop/appchooserdialog.h"
#include "standins.h"
#include "testenv.h"

#include <QTest>


namespace {

QString bin()
{
    return TestEnv::root() + QStringLiteral("/bin");
}

// Flattens a menu into one string per action so a whole menu can be compared at once: a separator
// becomes "—" and a disabled action gets " (off)" appended. The text is taken as set on the
// action, so a doubled "&&" stays doubled, as in "Uno && medio".
QStringList texts(const QMenu& menu)
{
    QStringList out;
    const QList<QAction*> actions = menu.actions();
    for (const QAction* a : actions)
        out << (a->isSeparator() ? QStringLiteral("—") : a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (off)")));
    return out;
}

// Writes the entry into $XDG_DATA_HOME/applications, so the variable must already point at the
// test's data folder when this runs.
void writeApp(const QString& file, const QByteArray& body)
{
    StandIns::writeDesktopEntry(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications"), file, body);
}

// Closes the next top-level dialog of type T that shows, after reading it.
template<typename T>
T* waitForWindow()
{
    // Polls the top-level widgets for up to 30 seconds and returns the last visible T found in a
    // pass, or nullptr on timeout. The dialog is left open; each caller rejects or closes it
    // itself.
    T* found = nullptr;
    QTest::qWaitFor([&] {
        const QWidgetList tops = QApplication::topLevelWidgets();
        for (QWidget* w : tops)
            if (auto* d = qobject_cast<T*>(w); d && d->isVisible())
                found = d;
        return found != nullptr;
    }, 30000);
    return found;
}

// The names a shell would take for code; each must reach the programs as
// one plain argument or working folder.
const QStringList kFolderNames{QStringLiteral("it's"), QStringLiteral("$(touch x)"), QStringLiteral("a;b"),
                               QStringLiteral("-e x")};

} // namespace

// The fixtures made in initTestCase (the folder, its files and the subfolders named after
// kFolderNames) are shared by every test through the members at the end.
class TestPanelOpenWith : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Only "Uno & medio" claims text/plain, so it is the one application listed for a.txt and
    // b.txt. "Dos" claims a type none of the fixtures has, and no application claims the p.xyz-tzn
    // extension.
    void initTestCase()
    {
        TestEnv::isolateApplications();
        StandIns::write(bin(), QStringLiteral("rec-app"));
        StandIns::write(bin(), QStringLiteral("xdg-open"));
        // The single "&" in Name checks that the menu doubles it, so it is not read as a mnemonic.
        // %F hands all selected files to one run.
        writeApp(QStringLiteral("tzn-uno.desktop"), "[Desktop Entry]\nType=Application\nName=Uno & medio\n"
                                                    "Exec=rec-app --uno %F\nMimeType=text/plain;\n");
        // %f takes one file per run; this entry is not expected in any menu here.
        writeApp(QStringLiteral("tzn-dos.desktop"), "[Desktop Entry]\nType=Application\nName=Dos\n"
                                                    "Exec=rec-app --dos %f\nMimeType=text/x-csrc;\n");
        folder = tree.dir(QStringLiteral("f"));
        a = tree.file(QStringLiteral("f/a.txt"), "a\n");
        b = tree.file(QStringLiteral("f/b.txt"), "b\n");
        png = tree.file(QStringLiteral("f/p.xyz-tzn"), QByteArray("\x89PNG\r\n\x1a\n", 8));
        for (const QString& name : kFolderNames)
            tree.dir(QStringLiteral("f/") + name);
    }

    void menuEntries()
    {
        // bin() comes first on PATH, so rec-app and xdg-open resolve to the recording programs,
        // followed by the system folders.
        const StandIns::PathScope path(bin() + QStringLiteral(":/usr/bin:/bin"));
        FilePanel panel;
        PanelTestAccess x(panel);
        panel.navigateTo(folder);
        QMenu none;
        // An empty selection yields no entries at all, not even the chooser or xdg-open entries.
        x.buildOpenWithMenu(&none, QStringList());
        QVERIFY(none.actions().isEmpty());

        QMenu text;
        x.buildOpenWithMenu(&text, {a, b});
        // Matching applications come first, then a separator, the chooser entry and the xdg-open
        // entry.
        QCOMPARE(texts(text), QStringList({"Uno && medio", "—", "Otra aplicación…", "Aplicación por defecto (xdg-open)"}));
        QMenu image;
        x.buildOpenWithMenu(&image, {png});
        // With no matching application a disabled line takes the applications' place, and the two
        // entries after the separator remain.
        QCOMPARE(texts(image), QStringList({"Sin aplicaciones disponibles (off)", "—", "Otra aplicación…",
                                            "Aplicación por defecto (xdg-open)"}));

        // An application gets every path and the panel's folder.
        findEntry(&text, QStringLiteral("Uno && medio"))->trigger();
        // Waits for one recorded rec-app run. The size check then also fails if the application
        // ran once per file instead of once for both.
        QList<StandIns::Run> runs = StandIns::waitRuns(bin(), QStringLiteral("rec-app"), 1);
        QCOMPARE(runs.size(), 1);
        // Both paths follow "--uno" in selection order, each as an argument of its own.
        QCOMPARE(runs.constFirst().args, QStringList({"--uno", a, b}));
        // The recorded cwd is compared with the canonical form of the folder, so a temporary
        // folder reached through a link still matches.
        QCOMPARE(runs.constFirst().cwd, QFileInfo(folder).canonicalFilePath());

        // The desktop's default: xdg-open once per file.
        findEntry(&text, QStringLiteral("Aplicación por defecto (xdg-open)"))->trigger();
        // One xdg-open run per file. The args are compared as a set because the two runs may be
        // recorded in either order.
        runs = StandIns::waitRuns(bin(), QStringLiteral("xdg-open"), 2);
        QCOMPARE(runs.size(), 2);
        QSet<QStringList> args;
        for (const StandIns::Run& r : std::as_const(runs))
            args << r.args;
        QCOMPARE(args, QSet<QStringList>({QStringList{a}, QStringList{b}}));
    }

    void chooserEntries()
    {
        FilePanel panel;
        PanelTestAccess x(panel);
        panel.navigateTo(folder);
        QMenu menu;
        x.buildOpenWithMenu(&menu, {a, b});
        findEntry(&menu, QStringLiteral("Otra aplicación…"))->trigger();
        AppChooserDialog* open = waitForWindow<AppChooserDialog>();
        QVERIFY(open);
        QCOMPARE(open->shownNames(), QStringList{"Uno & medio"});
        QVERIFY(open->findChild<QLabel*>() && open->findChild<QCheckBox*>());
        // A QPointer turns null once its object is deleted, so the wait below proves that reject()
        // leads to the dialog's deletion.
        QPointer<AppChooserDialog> guard(open);
        open->reject();
        QVERIFY(QTest::qWaitFor([&] { return guard.isNull(); }, 30000));

        QMenu background;
        // With no target and no selection, buildLocalMenu gives the folder-background menu. Its
        // "Con otra aplicación…" entry opens the chooser for the panel's folder, in a form without
        // the checkbox.
        x.buildLocalMenu(&background, QString(), QStringList());
        findEntry(&background, QStringLiteral("Con otra aplicación…"))->trigger();
        AppChooserDialog* create = waitForWindow<AppChooserDialog>();
        QVERIFY(create);
        QVERIFY(!create->findChild<QCheckBox*>());
        bool namesFolder = false;
        // Some label must end with the folder's name in «» marks; the fixture folder is named f.
        for (QLabel* l : create->findChildren<QLabel*>())
            namesFolder = namesFolder || l->text().endsWith(QStringLiteral("«f»"));
        QVERIFY(namesFolder);
        create->close();
    }

    // "Abrir terminal aquí": the terminal alone, in the folder.
    void terminalHere()
    {
        // This folder gets its own terminal programs, so the runs counted here are only this
        // test's.
        const QString dir = bin() + QStringLiteral("/here");
        StandIns::write(dir, QStringLiteral("x-terminal-emulator"));
        StandIns::write(dir, QStringLiteral("xterm"));
        // PATH is this folder alone, so only these two terminal programs can be found.
        const StandIns::PathScope path(dir);
        int count = 0;
        for (const QString& name : kFolderNames) {
            const QString sub = folder + QLatin1Char('/') + name;
            FilePanel panel;
            PanelTestAccess x(panel);
            panel.navigateTo(sub);
            QMenu menu;
            x.buildLocalMenu(&menu, QString(), QStringList());
            findEntry(&menu, QStringLiteral("Abrir terminal aquí"))->trigger();
            // waitRuns counts every run recorded in dir so far, so the expected total grows by one
            // with each folder name.
            const QList<StandIns::Run> runs = StandIns::waitRuns(dir, QStringLiteral("x-terminal-emulator"), ++count);
            QCOMPARE(runs.size(), count);
            bool seen = false;
            for (const StandIns::Run& r : runs)
                seen = seen || (r.cwd == QFileInfo(sub).canonicalFilePath() && r.args.isEmpty());
            QVERIFY2(seen, qPrintable(name));
        }
        // With both programs present, only x-terminal-emulator was started; xterm never ran.
        QVERIFY(StandIns::runs(dir, QStringLiteral("xterm")).isEmpty());
    }

    // "Abrir terminal como administrador": the terminal runs pkexec (else
    // sudo) with env starting root's shell in the folder, the folder one
    // argument of its own; nothing the name spells runs.
    void terminalAsAdministrator_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("elevation"); // the words before env
        // With both tools installed pkexec is chosen and gets no "--". With only sudo, "--" comes
        // before env.
        QTest::newRow("pkexec") << QStringList({"pkexec", "sudo"}) << QStringList{"pkexec"};
        QTest::newRow("sudo") << QStringList{"sudo"} << QStringList({"sudo", "--"});
    }
    void terminalAsAdministrator()
    {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, elevation);
        // Each data row gets its own folder, so neither row sees the other's programs or recorded
        // runs.
        const QString dir = bin() + QStringLiteral("/admin-") + QString::fromLatin1(QTest::currentDataTag());
        // The terminal runs what follows -e; the elevation stand-ins record
        // and run the rest with no input, so root's shell ends at once.
        StandIns::write(dir, QStringLiteral("x-terminal-emulator"), 0,
                        "[ \"$1\" = -e ] && shift && exec \"$@\" < /dev/null");
        // Each elevation tool drops a leading "--" and execs the rest, so env really runs -C with
        // the folder and then root's shell.
        for (const QString& tool : std::as_const(installed))
            StandIns::write(dir, tool, 0, "[ \"$1\" = -- ] && shift; exec \"$@\" < /dev/null");
        // PATH below holds dir alone, so env is linked into it; the expected arguments name env by
        // its full path in dir.
        StandIns::linkPrograms(dir, {QStringLiteral("env")});
        const StandIns::PathScope path(dir);
        int count = 0;
        for (const QString& name : kFolderNames) {
            const QString sub = folder + QLatin1Char('/') + name;
            FilePanel panel;
            PanelTestAccess x(panel);
            // The panel stays in f, and the subfolder is passed as the menu's target and
            // selection, so the entry works on the selected folder.
            panel.navigateTo(folder);
            QMenu menu;
            x.buildLocalMenu(&menu, sub, {sub});
            findEntry(&menu, QStringLiteral("Abrir terminal como administrador"))->trigger();
            ++count;
            // Both counts are cumulative across the folder names, like in terminalHere.
            const QList<StandIns::Run> terms = StandIns::waitRuns(dir, QStringLiteral("x-terminal-emulator"), count);
            const QList<StandIns::Run> tools = StandIns::waitRuns(dir, elevation.constFirst(), count);
            QCOMPARE(terms.size(), count);
            QCOMPARE(tools.size(), count);
            // For the sudo row and the name "a;b" this gives {"--", dir + "/env", "-C", f +
            // "/a;b"}. For pkexec the "--" is absent.
            QStringList expectedTool = elevation.mid(1);
            expectedTool << dir + QStringLiteral("/env") << QStringLiteral("-C") << sub;
            bool seen = false;
            for (const StandIns::Run& r : tools)
                seen = seen || (r.args.mid(0, expectedTool.size()) == expectedTool && r.args.size() == expectedTool.size() + 1
                                && r.args.constLast().startsWith(QLatin1Char('/')));
            QVERIFY2(seen, qPrintable(name));
            bool termSeen = false;
            for (const StandIns::Run& r : terms)
                termSeen = termSeen || (r.args.value(0) == QLatin1String("-e")
                                        && r.args.value(1) == dir + QLatin1Char('/') + elevation.constFirst());
            QVERIFY(termSeen);
        }
        // After every name has run, f still holds only its fixtures, so no name such as "$(touch
        // x)" created a file.
        QCOMPARE(tree.listing(QStringLiteral("f")),
                 QStringList({"$(touch x)/", "-e x/", "a.txt", "a;b/", "b.txt", "it's/", "p.xyz-tzn"}));
        // No x was created in the test's working folder either, where a shell running the text of
        // a name would have made it.
        QVERIFY(!QFileInfo::exists(QDir::currentPath() + QStringLiteral("/x")));
    }

    void missingPrograms()
    {
        const QString dir = bin() + QStringLiteral("/missing");
        // An empty folder as the whole PATH, so neither a terminal nor pkexec nor sudo can be
        // found.
        QDir().mkpath(dir);
        MessageBoxCatcher boxes;
        {
            const StandIns::PathScope path(dir);
            FilePanel panel;
            PanelTestAccess x(panel);
            panel.navigateTo(folder);
            QMenu menu;
            x.buildLocalMenu(&menu, QString(), QStringList());
            findEntry(&menu, QStringLiteral("Abrir terminal aquí"))->trigger();
            // The missing-terminal message is checked before the second entry is triggered, since
            // boxes.text is replaced by each new box.
            QCOMPARE(boxes.text, QStringLiteral("No se encontró ningún emulador de terminal."));
            // The administrator entry first needs a terminal, so it fails with the same message,
            // counted as the second box.
            findEntry(&menu, QStringLiteral("Abrir terminal como administrador"))->trigger();
            QCOMPARE(boxes.seen, 2);
            QCOMPARE(boxes.text, QStringLiteral("No se encontró ningún emulador de terminal."));
            // Once a terminal exists but neither pkexec nor sudo does, the entry stops at the
            // elevation check.
            StandIns::write(dir, QStringLiteral("kitty"));
            findEntry(&menu, QStringLiteral("Abrir terminal como administrador"))->trigger();
            QCOMPARE(boxes.seen, 3);
            QCOMPARE(boxes.text,
                     QStringLiteral("No se encontró pkexec ni sudo: este sistema no ofrece forma de elevar privilegios."));
        }
        // kitty was found but never started, because the missing elevation tool is reported before
        // any launch.
        QVERIFY(StandIns::runs(dir, QStringLiteral("kitty")).isEmpty());
    }

private:
    TempTree tree;
    QString folder;
    QString a;
    QString b;
    QString png;
};

TZN_TEST_MAIN(TestPanelOpenWith)
#include "tst_panelopenwith.moc"
