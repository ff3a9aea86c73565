// The application chooser offscreen on fixture applications: what it lists
// in each mode, searching, the show-all switch, starting the choice
// (recording stand-ins) and making it the default through the real
// xdg-mime only after it started.
#include "desktop/appchooserdialog.h"

#include "desktop/mimeapps.h"
#include "standins.h"
#include "temptree.h"
#include "testenv.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>


namespace {

// The user's applications folder under XDG_DATA_HOME; every fixture desktop entry is written here,
// and the shown lists are built from them.
QString userApps()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications");
}

// Folder of the recording programs; initTestCase puts it first on PATH.
QString bin()
{
    return TestEnv::root() + QStringLiteral("/bin");
}

// Writes a desktop entry with Type, Name and Exec. `more` is appended as it stands, so each of its
// lines must end in a newline.
void writeApp(const QString& file, const QByteArray& name, const QByteArray& exec, const QByteArray& more)
{
    StandIns::writeDesktopEntry(userApps(), file,
                                "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec + "\n" + more);
}

// Answers every warning box that opens: records its text, then OK.
struct WarningCatcher {
    QStringList texts;
    QTimer timer;
    WarningCatcher()
    {
        // Polls every 5 ms. The timer fires inside any running event loop, including the one a
        // message box's exec() runs, so boxes the dialog opens are answered while the test waits
        // for the call to return.
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const QWidgetList tops = QApplication::topLevelWidgets();
            for (QWidget* w : tops) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (box && box->isVisible()) {
                    texts << box->text();
                    // Clicking OK closes the box and lets the code that opened it go on; texts
                    // keep the order in which the boxes were seen.
                    box->button(QMessageBox::Ok)->click();
                }
            }
        });
        timer.start();
    }
};

// Finds the dialog's widgets by type, or by object name for the show-all button. A pointer stays
// null when the dialog has no such widget.
struct Parts {
    QLabel* message = nullptr;
    QLineEdit* search = nullptr;
    QListWidget* list = nullptr;
    QCheckBox* defaultBox = nullptr;
    QPushButton* showAll = nullptr;
    QPushButton* ok = nullptr;
    explicit Parts(AppChooserDialog& d)
    {
        // The last label with text, in findChildren order, is taken as the message.
        for (QLabel* l : d.findChildren<QLabel*>())
            if (!l->text().isEmpty())
                message = l;
        search = d.findChild<QLineEdit*>();
        list = d.findChild<QListWidget*>();
        // Null when the mode offers no default checkbox, as for new documents.
        defaultBox = d.findChild<QCheckBox*>();
        showAll = d.findChild<QPushButton*>(QStringLiteral("mostrarTodas"));
        // Assumes the dialog has a button box; without one this dereferences null.
        ok = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    }
};

// A small icon theme of the test's own (the offscreen platform names none).
void iconTheme()
{
    // The theme lives in a folder of its own name under XDG_DATA_HOME/icons.
    const QString base = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/icons/tzn-prueba");
    QDir().mkpath(base + QStringLiteral("/48x48/apps"));
    QFile index(base + QStringLiteral("/index.theme"));
    index.open(QIODevice::WriteOnly);
    // The index declares a single fixed 48-pixel directory for application icons.
    index.write("[Icon Theme]\nName=tzn-prueba\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
    index.close();
    const struct {
        const char* name;
        Qt::GlobalColor color;
    } kIcons[] = {{"application-x-executable", Qt::darkGray}, {"accessories-text-editor", Qt::darkGreen},
                  {"system-run", Qt::darkBlue}};
    // Each icon is a solid-colour 48×48 PNG saved under its theme name.
    for (const auto& i : kIcons) {
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(i.color);
        image.save(base + QStringLiteral("/48x48/apps/") + QLatin1String(i.name) + QStringLiteral(".png"));
    }
    // Setting both the search path and the theme name lets QIcon::fromTheme resolve these names.
    // An entry whose icon is not here gets application-x-executable, as icons() checks.
    QIcon::setThemeSearchPaths({qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/icons")});
    QIcon::setThemeName(QStringLiteral("tzn-prueba"));
}

} // namespace

class TestAppChooser : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        TestEnv::isolateApplications();
        StandIns::genericDesktop();
        // Spanish locale, so the expected titles, messages and warnings are the Spanish texts.
        QLocale::setDefault(QLocale(QStringLiteral("es_ES")));
        // rec-edit and rec-other record each run, with its arguments and working folder, for
        // StandIns::waitRuns to read back.
        StandIns::write(bin(), QStringLiteral("rec-edit"));
        StandIns::write(bin(), QStringLiteral("rec-other"));
        // The recording programs come before the system folders, which are where xdg-mime is
        // found.
        qputenv("PATH", QFile::encodeName(bin()) + ":/usr/bin:/bin");
        // There are five fixtures. The editor handles text/plain, has its own icon and puts
        // --abrir before %F. Then come a spreadsheet entry, a game with no MIME type, and "Roto"
        // for C sources, whose program is on no PATH folder. Last is a drawing entry with no MIME
        // type and an icon the theme lacks.
        writeApp(QStringLiteral("tzn-editor.desktop"), "Editor de texto", "rec-edit --abrir %F",
                 "MimeType=text/plain;\nCategories=TextEditor;Utility;\nIcon=accessories-text-editor\n");
        writeApp(QStringLiteral("tzn-hoja.desktop"), "Hoja de cálculo", "rec-edit %f",
                 "MimeType=application/vnd.oasis.opendocument.spreadsheet;\nCategories=Office;\n");
        writeApp(QStringLiteral("tzn-juego.desktop"), "Juego", "rec-edit", "Categories=Game;\n");
        writeApp(QStringLiteral("tzn-roto.desktop"), "Roto", "tzn-missing-program %f", "MimeType=text/x-csrc;\n");
        writeApp(QStringLiteral("tzn-dibujo.desktop"), "Dibujo", "rec-edit %f",
                 "Categories=Graphics;\nIcon=tzn-no-such-icon\n");
        iconTheme();
        // text and csrc keep the paths of a plain text file and a C source; b.txt and c.txt
        // complete a three-file selection.
        text = tree.file(QStringLiteral("docs/nota.txt"), "hola\n");
        tree.file(QStringLiteral("docs/b.txt"), "b\n");
        tree.file(QStringLiteral("docs/c.txt"), "c\n");
        csrc = tree.file(QStringLiteral("docs/prog.c"), "int main(void) { return 0; }\n");
    }

    void newDocumentMode_data()
    {
        // Mode values 1, 0 with no files, and the out-of-range 7 all give the new-document
        // message. It names the folder's last part, or "/" for the root.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("message");
        QTest::newRow("new document") << 1 << tree.path(QStringLiteral("docs"))
                                      << "Escoger una aplicación para empezar un documento nuevo en «docs»";
        QTest::newRow("open files without files") << 0 << tree.path(QStringLiteral("docs"))
                                                  << "Escoger una aplicación para empezar un documento nuevo en «docs»";
        QTest::newRow("root folder") << 1 << "/" << "Escoger una aplicación para empezar un documento nuevo en «/»";
        QTest::newRow("another mode value") << 7 << "/" << "Escoger una aplicación para empezar un documento nuevo en «/»";
    }
    void newDocumentMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, folder);
        QFETCH(QString, message);
        AppChooserDialog d(AppChooserDialog::Mode(mode), QStringList(), folder);
        const Parts p(d);
        QCOMPARE(d.windowTitle(), QStringLiteral("Escoger aplicación"));
        QCOMPARE(p.message->text(), message);
        QVERIFY(!p.defaultBox);
        QVERIFY(!p.showAll->isChecked());
        // The new-document list is sorted by name and leaves out the game and "Roto".
        QCOMPARE(d.shownNames(), QStringList({"Dibujo", "Editor de texto", "Hoja de cálculo"}));
        QCOMPARE(p.list->currentRow(), 0);
        // The first row is selected and OK is enabled from the start.
        QVERIFY(p.ok->isEnabled());
    }

    void openFilesMode()
    {
        AppChooserDialog one(AppChooserDialog::Mode::OpenFiles, {text}, tree.path(QStringLiteral("docs")));
        const Parts p(one);
        // For one file the message names it, the default box is offered unchecked, and only the
        // text/plain editor is listed.
        QCOMPARE(p.message->text(), QStringLiteral("Escoger una aplicación para abrir «nota.txt»"));
        QVERIFY(p.defaultBox);
        QVERIFY(!p.defaultBox->isChecked());
        QVERIFY(p.defaultBox->text().startsWith(QStringLiteral("Definir como aplicación predeterminada para abrir archivos ")));
        QCOMPARE(one.shownNames(), QStringList{"Editor de texto"});

        // For three files with no folder, the message gives the count.
        AppChooserDialog three(AppChooserDialog::Mode::OpenFiles,
                               {csrc, tree.path(QStringLiteral("docs/b.txt")), tree.path(QStringLiteral("docs/c.txt"))},
                               QString());
        QCOMPARE(Parts(three).message->text(), QStringLiteral("Escoger una aplicación para abrir 3 archivo(s)"));
        // The first file's type and its ancestors (text/plain).
        QCOMPARE(three.shownNames(), QStringList({"Editor de texto", "Roto"}));
    }

    void searchAndShowAll()
    {
        AppChooserDialog d(AppChooserDialog::Mode::OpenFiles, {csrc}, QString());
        const Parts p(d);
        // The search ignores surrounding spaces and letter case, so "  tExT " matches the editor
        // alone.
        p.search->setText(QStringLiteral("  tExT "));
        QCOMPARE(d.shownNames(), QStringList{"Editor de texto"});
        p.search->clear();
        QCOMPARE(d.shownNames(), QStringList({"Editor de texto", "Roto"}));
        // Clearing the search selects the first row again.
        QCOMPARE(p.list->currentRow(), 0);

        p.showAll->setChecked(true);
        // Show-all lists every fixture entry, the game included, still sorted by name.
        QCOMPARE(d.shownNames(), QStringList({"Dibujo", "Editor de texto", "Hoja de cálculo", "Juego", "Roto"}));
        p.search->setText(QStringLiteral("JUEG"));
        QCOMPARE(d.shownNames(), QStringList{"Juego"});
        p.search->setText(QStringLiteral("zzz"));
        QVERIFY(d.shownNames().isEmpty());
        // With nothing listed, OK is disabled.
        QVERIFY(!p.ok->isEnabled());
        d.accept(); // no current row: nothing happens
        // The result stays Rejected.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        p.search->clear();
        p.showAll->setChecked(false);
        QCOMPARE(d.shownNames(), QStringList({"Editor de texto", "Roto"}));

        // The full list is fetched once per dialog.
        writeApp(QStringLiteral("tzn-tarde.desktop"), "Aparece tarde", "rec-edit", "");
        // The late entry was written after this dialog built its full list, so it is missing here.
        // A fresh dialog builds its own list and has it.
        p.showAll->setChecked(true);
        QVERIFY(!d.shownNames().contains(QStringLiteral("Aparece tarde")));
        AppChooserDialog fresh(AppChooserDialog::Mode::NewDocument, QStringList(), QString());
        Parts(fresh).showAll->setChecked(true);
        QVERIFY(fresh.shownNames().contains(QStringLiteral("Aparece tarde")));
        QFile::remove(userApps() + QStringLiteral("/tzn-tarde.desktop"));
        StandIns::writeDesktopEntry(userApps(), QStringLiteral(".stamp"), QByteArray());
    }

    void noCandidatesShowsEverything()
    {
        // No fixture handles PDF, so the dialog starts with show-all checked and the full list.
        const QString pdf = tree.file(QStringLiteral("docs/x.pdf"), "%PDF-1.4\n");
        AppChooserDialog d(AppChooserDialog::Mode::OpenFiles, {pdf}, QString());
        const Parts p(d);
        QVERIFY(p.showAll->isChecked());
        QCOMPARE(d.shownNames(), QStringList({"Dibujo", "Editor de texto", "Hoja de cálculo", "Juego", "Roto"}));
    }

    void icons()
    {
        AppChooserDialog d(AppChooserDialog::Mode::NewDocument, QStringList(), QString());
        const Parts p(d);
        QCOMPARE(p.list->item(0)->text(), QStringLiteral("Dibujo"));
        // Entries whose icon is missing or unset get application-x-executable, while the editor
        // keeps its own. Every item is 142×104 with its name as tooltip.
        QCOMPARE(p.list->item(0)->icon().name(), QStringLiteral("application-x-executable"));
        QCOMPARE(p.list->item(1)->icon().name(), QStringLiteral("accessories-text-editor"));
        QCOMPARE(p.list->item(2)->icon().name(), QStringLiteral("application-x-executable"));
        QCOMPARE(p.list->item(0)->sizeHint(), QSize(142, 104));
        QCOMPARE(p.list->item(0)->toolTip(), QStringLiteral("Dibujo"));
    }

    // The default is set only after the program started; a failed start
    // leaves the dialog open and the default alone.
    void launchAndDefault()
    {
        // Default lookups read the MIME lists of the isolated environment.
        const MimeApps::Dirs dirs = MimeApps::Dirs::fromEnvironment();
        const QString folder = tree.path(QStringLiteral("docs"));
        // One catcher serves both blocks, so the second block's warnings follow the first's in
        // texts.
        WarningCatcher warnings;
        {
            AppChooserDialog d(AppChooserDialog::Mode::OpenFiles, {csrc}, folder);
            const Parts p(d);
            // The dialog is shown so that, after a failed start, its visibility can be checked.
            d.show();
            p.defaultBox->setChecked(true);
            p.list->setCurrentRow(1); // Roto: its program is missing
            d.accept();
            // The failed start gives exactly one warning, leaves the dialog open, and sets no
            // default for C sources despite the checked box.
            QCOMPARE(warnings.texts, QStringList{"No se pudo abrir con «Roto»."});
            QVERIFY(d.isVisible());
            QCOMPARE(MimeApps::defaultFor(dirs, QStringLiteral("text/x-csrc")), QString());

            p.list->setCurrentRow(0);
            d.accept();
            // The dialog's closing is awaited for up to 30 s.
            QVERIFY(QTest::qWaitFor([&] { return !d.isVisible(); }, 30000));
            QCOMPARE(d.result(), int(QDialog::Accepted));
            const QList<StandIns::Run> runs = StandIns::waitRuns(bin(), QStringLiteral("rec-edit"), 1);
            QCOMPARE(runs.size(), 1);
            // The editor's Exec gives "--abrir" followed by the file; the working folder is the
            // given folder in canonical form.
            QCOMPARE(runs.constFirst().args, QStringList({"--abrir", csrc}));
            QCOMPARE(runs.constFirst().cwd, QFileInfo(folder).canonicalFilePath());
            // Only now, after the program started, is the editor the default for C sources.
            QCOMPARE(MimeApps::defaultFor(dirs, QStringLiteral("text/x-csrc")), QStringLiteral("tzn-editor.desktop"));
            QCOMPARE(warnings.texts.size(), 1);
        }
        {
            // No xdg-mime: the program starts, the failure is said, the
            // dialog closes accepted.
            const StandIns::PathScope path(bin());
            // The default box is checked and the first row, the editor, is current. The start
            // succeeds, but setting the default fails, as the second warning shows.
            AppChooserDialog d(AppChooserDialog::Mode::OpenFiles, {text}, folder);
            const Parts p(d);
            d.show();
            p.defaultBox->setChecked(true);
            d.accept();
            QVERIFY(QTest::qWaitFor([&] { return !d.isVisible(); }, 30000));
            QCOMPARE(d.result(), int(QDialog::Accepted));
            // mid(1) skips the warning from the first block.
            QCOMPARE(warnings.texts.mid(1), QStringList{"No se pudo dejar «Editor de texto» como aplicación predeterminada."});
            // Two rec-edit runs are recorded in all, one from each block.
            QCOMPARE(StandIns::waitRuns(bin(), QStringLiteral("rec-edit"), 2).size(), 2);
            QCOMPARE(MimeApps::defaultFor(dirs, QStringLiteral("text/plain")), QString());
        }
    }

    void chooseOther()
    {
        const QString folder = tree.path(QStringLiteral("docs"));
        // A plain file, not a program.
        const QString notProgram = tree.file(QStringLiteral("docs/leeme"), "no");
        WarningCatcher warnings;
        // chooseOther blocks in a modal file dialog, so the answer is queued beforehand. A
        // zero-delay timer waits for that dialog, selects the file and accepts it.
        const auto pick = [](const QString& file) {
            QTimer::singleShot(0, [file] {
                QTest::qWaitFor([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }, 30000);
                if (auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                    fd->selectFile(file);
                    QMetaObject::invokeMethod(fd, "accept");
                }
            });
        };
        AppChooserDialog d(AppChooserDialog::Mode::OpenFiles, {text}, folder);
        d.show();
        pick(notProgram);
        d.chooseOther();
        // A file that is not a program gives one warning and the dialog stays open.
        QCOMPARE(warnings.texts, QStringList{"«leeme» no es un programa."});
        QVERIFY(d.isVisible());
        pick(bin() + QStringLiteral("/rec-other"));
        d.chooseOther();
        // The chosen program is run at once and the dialog closes accepted.
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const QList<StandIns::Run> runs = StandIns::waitRuns(bin(), QStringLiteral("rec-other"), 1);
        QCOMPARE(runs.size(), 1);
        // rec-other gets the file as its only argument and runs in the canonical folder.
        QCOMPARE(runs.constFirst().args, QStringList{text});
        QCOMPARE(runs.constFirst().cwd, QFileInfo(folder).canonicalFilePath());
    }

    void grab()
    {
        AppChooserDialog d(AppChooserDialog::Mode::OpenFiles, {text}, QString());
        Parts(d).showAll->setChecked(true);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // A screenshot is saved only when TZN_SHOTS names a folder; otherwise the test only checks
        // that the window is exposed.
        const QString out = qEnvironmentVariable("TZN_SHOTS");
        if (!out.isEmpty())
            QVERIFY(d.grab().save(out + QStringLiteral("/appchooser.png")));
    }

private:
    // tree holds the documents; text and csrc are set in initTestCase.
    TempTree tree;
    QString text;
    QString csrc;
};

TZN_TEST_MAIN(TestAppChooser)
#include "tst_appchooser.moc"
