// The interface language: the compiled-in translations, the Qt base
// translation search, the default locale that goes with a language, the
// "&Idioma" entries, and switching at run time.
//
// The process starts with an Argentine Spanish system locale (set before the
// application exists) so that the regional variant can be checked.
#include "app/mainwindow.h"
#include "app/qttranslations.h"
#include "fs/undomanager.h"
#include "panel/filepanel.h"

#include "temptree.h"
#include "testenv.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <QTranslator>
#include <QUndoStack>

namespace {

// The sixteen interface language codes in the order the language menu lists them; languageEntries
// compares the entries' data against this list, and languageMenu depends on the count 16.
const QStringList kCodes = {"es", "en", "pt", "fr", "de", "it", "ru", "zh",
                            "ja", "ar", "ko", "hi", "nl", "he", "tr", "eo"};

// Finds the language submenu by its shape instead of its title, since the title changes with every
// switch: it is the first submenu of any top-level menu that holds exactly 16 actions. Returns
// nullptr when there is no such submenu. Any other submenu of that size found earlier would be
// returned instead.
QMenu* languageMenu(MainWindow& win)
{
    for (QAction* top : win.menuBar()->actions())
        if (top->menu())
            for (QAction* a : top->menu()->actions())
                if (a->menu() && a->menu()->actions().size() == 16)
                    return a->menu();
    return nullptr;
}

// The text of each action of the menu, in menu order.
QStringList entryTexts(QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions())
        out << a->text();
    return out;
}

// Titles of the menu bar's top-level menus, in order; index 0 is the file menu that the switch
// tests wait on.
QStringList menuTitles(MainWindow& win)
{
    QStringList out;
    for (QAction* a : win.menuBar()->actions())
        out << a->text();
    return out;
}

// Counts the language-change events a top-level window receives.
class Watcher : public QWidget {
public:
    // Tests set this back to zero before each switch they want to count on its own.
    int changes = 0;

protected:
    // Counts the event, then passes it on so that QWidget's default handling still runs.
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::LanguageChange)
            ++changes;
        QWidget::changeEvent(e);
    }
};

// Creates an empty file after making its parent folders. A QVERIFY failure here returns only from
// this helper, not from the calling test.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private:
    // The settings must be prepared before the window is built, because the window starts in the
    // stored language. Everything stored is cleared, and the first run is marked done so that no
    // preferences dialog opens. The language is written only for a valid QVariant, so passing
    // QVariant() starts with no stored language.
    std::unique_ptr<MainWindow> makeWindow(const QVariant& stored)
    {
        QSettings s;
        s.clear();
        s.setValue("prefs/firstRunDone", true);
        if (stored.isValid())
            s.setValue("language", stored);
        return std::make_unique<MainWindow>();
    }

private Q_SLOTS:
    // Every language has its compiled translation; English translates the
    // Spanish sources, the languages not translated yet load and leave them.
    void compiledTranslations()
    {
        // Each code must load by its base name, with QTranslator adding the ".qm" suffix, and must
        // also exist as a resource under its full name. Every code except "en" also needs its
        // qtbase_extra file.
        for (const QString& code : kCodes) {
            QTranslator t;
            QVERIFY2(t.load(QStringLiteral(":/i18n/tzn_%1").arg(code)), qPrintable(code));
            QVERIFY2(QFile::exists(QStringLiteral(":/i18n/tzn_%1.qm").arg(code)), qPrintable(code));
            if (code != "en") // the extra Qt base translations: all but English
                QVERIFY2(QFile::exists(QStringLiteral(":/i18n/qtbase_extra_%1.qm").arg(code)), qPrintable(code));
        }
        // English has no extra base translation; the "English has no extra" row of
        // qtBaseSearchOrder depends on this.
        QVERIFY(!QFile::exists(":/i18n/qtbase_extra_en.qm"));

        QTranslator en;
        QVERIFY(en.load(":/i18n/tzn_en"));
        QCOMPARE(en.translate("MainWindow", "&Archivo"), QStringLiteral("&File"));
        QCOMPARE(en.translate("PrefsDialog", "Modo nocturno"), QStringLiteral("Dark mode"));
        // A plural text takes the form for its count.
        QCoreApplication::installTranslator(&en);
        const QString many = QCoreApplication::translate("FileOps", "… y %Ln error(es) más", nullptr, 3);
        const QString one = QCoreApplication::translate("FileOps", "… y %Ln error(es) más", nullptr, 1);
        QCoreApplication::removeTranslator(&en);
        QCOMPARE(many, QStringLiteral("… and 3 more errors"));
        QCOMPARE(one, QStringLiteral("… and 1 more error"));
        QTranslator fr;
        QVERIFY(fr.load(":/i18n/tzn_fr"));
        QCOMPARE(fr.translate("MainWindow", "&Archivo"), QStringLiteral("&Fichier"));

        // Loaded by its full file name, suffix included, unlike the tzn_ loads above.
        QTranslator eo;
        QVERIFY(eo.load(":/i18n/qtbase_extra_eo.qm"));
        QCOMPARE(eo.translate("QPlatformTheme", "Cancel"), QStringLiteral("Nuligi"));
    }

    void qtBaseSearchOrder_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("present"); // "<folder index>/<file>"
        QTest::addColumn<QString>("want");        // "<folder index>/<file>", a resource, or empty
        QTest::newRow("first folder wins") << "de" << QStringList{"0/qtbase_de.qm", "1/qtbase_de.qm", "2/qtbase_de.qm"}
                                           << "0/qtbase_de.qm";
        QTest::newRow("second before third") << "de" << QStringList{"1/qtbase_de.qm", "2/qtbase_de.qm"}
                                             << "1/qtbase_de.qm";
        QTest::newRow("third alone") << "fr" << QStringList{"2/qtbase_fr.qm"} << "2/qtbase_fr.qm";
        QTest::newRow("pt is published as pt_BR")
            << "pt" << QStringList{"1/qtbase_pt.qm", "2/qtbase_pt_BR.qm"} << "2/qtbase_pt_BR.qm";
        QTest::newRow("zh is published as zh_CN") << "zh" << QStringList{"0/qtbase_zh_CN.qm"} << "0/qtbase_zh_CN.qm";
        QTest::newRow("empty code means Spanish") << "" << QStringList{"1/qtbase_es.qm"} << "1/qtbase_es.qm";
        QTest::newRow("none installed: the extra under the code")
            << "pt" << QStringList{} << ":/i18n/qtbase_extra_pt.qm";
        QTest::newRow("none installed, empty code") << "" << QStringList{} << ":/i18n/qtbase_extra_es.qm";
        QTest::newRow("English has no extra") << "en" << QStringList{} << "";
        // An unknown code gives an empty result even when another language's file is present.
        QTest::newRow("unknown code") << "xx" << QStringList{"0/qtbase_de.qm"} << "";
    }
    void qtBaseSearchOrder()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, present);
        QFETCH(QString, want);
        TempTree tree;
        const QStringList folders = {tree.path("qt"), tree.path("beside"), tree.path("usr")};
        // Turns "1/qtbase_de.qm" into the "beside" folder plus "/qtbase_de.qm": section 0 is the
        // folder index, and everything after the first slash is the file name.
        auto resolve = [&](const QString& rel) {
            return folders.at(rel.section('/', 0, 0).toInt()) + "/" + rel.section('/', 1);
        };
        for (const QString& p : present)
            touch(resolve(p));
        // An empty or resource (":") expectation is compared as it stands; only folder-relative
        // ones are resolved into the temporary tree.
        const QString expected = want.isEmpty() || want.startsWith(":") ? want : resolve(want);
        QCOMPARE(QtTranslations::fileIn(folders, code), expected);
    }

    void qtBaseFolders()
    {
        // Three search folders, in order: Qt's own translations path, a "translations" folder
        // beside the executable, and the system Qt 6 folder.
        QCOMPARE(QtTranslations::searchFolders(),
                 (QStringList{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QCoreApplication::applicationDirPath() + "/translations",
                              "/usr/share/qt6/translations"}));
        // Beside the program, for a language no Qt folder has.
        const QString beside = QCoreApplication::applicationDirPath() + "/translations/qtbase_hi.qm";
        // A Hindi file in Qt's own folder would come before the one placed beside the program, so
        // the check cannot run there.
        if (QFile::exists(QtTranslations::searchFolders().at(0) + "/qtbase_hi.qm"))
            QSKIP("this Qt installation has a Hindi base translation");
        QCOMPARE(QtTranslations::file("hi"), QStringLiteral(":/i18n/qtbase_extra_hi.qm"));
        touch(beside);
        const QString found = QtTranslations::file("hi");
        // The file and its folder are removed before the comparison, so a failing comparison still
        // leaves nothing behind in the program's folder.
        QFile::remove(beside);
        QDir().rmdir(QFileInfo(beside).path());
        QCOMPARE(found, beside);
    }

    // The regional variant of the system stays when the system speaks the
    // interface language.
    void defaultLocale()
    {
        // Holds only because main sets LC_ALL and LANG before the QApplication is created.
        QCOMPARE(QLocale::system().name(), QStringLiteral("es_AR"));
        auto win = makeWindow("es");
        // With Spanish stored, the default locale keeps the system's Argentine region rather than
        // a plain Spanish locale.
        QCOMPARE(QLocale().name(), QStringLiteral("es_AR"));
        win->onLanguageSelected("de");
        // Only the language is checked; the region chosen for German is not fixed here.
        QCOMPARE(QLocale().language(), QLocale::German);
        win->onLanguageSelected("es");
        QCOMPARE(QLocale().name(), QStringLiteral("es_AR"));
    }

    void startsInStoredLanguage()
    {
        auto win = makeWindow("en");
        QCOMPARE(win->currentLanguage(), QStringLiteral("en"));
        // QTRY because the menus are re-translated on a posted language-change event, not during
        // construction.
        QTRY_COMPARE(menuTitles(*win).at(0), QStringLiteral("&File"));
    }

    // The entries' order, codes and names, recomputed on every switch.
    void languageEntries_data()
    {
        QTest::addColumn<QString>("code");
        // Five sample entries for the codes es, en, hi, ar and eo, which sit at menu indices 0, 1,
        // 11, 9 and 15 of kCodes. Each entry reads "name in the interface language - native name".
        // The entry of the language in use shows only its native name, and so does an entry whose
        // two names are the same, as "Esperanto" is in the Spanish and English rows.
        QTest::addColumn<QStringList>("some"); // es, en, hi, ar, eo entries
        QTest::newRow("Spanish") << "es"
                                 << QStringList{"Español", "Inglés - English", "Hindi - हिन्दी", "Árabe - العربية",
                                                "Esperanto"};
        QTest::newRow("English") << "en"
                                 << QStringList{"Spanish - Español", "English", "Hindi - हिन्दी", "Arabic - العربية",
                                                "Esperanto"};
        QTest::newRow("Arabic") << "ar"
                                << QStringList{"الإسبانية - Español", "الإنجليزية - English", "الهندية - हिन्दी",
                                               "العربية", "الإسبرانتو - Esperanto"};
    }
    void languageEntries()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, some);
        // The window always starts in Spanish, so each row tests a switch from Spanish to the
        // row's language.
        auto win = makeWindow("es");
        QMenu* menu = languageMenu(*win);
        QVERIFY(menu);
        QStringList codes;
        for (QAction* a : menu->actions())
            codes << a->data().toString();
        // The entries carry the codes in their data, in exactly the order of kCodes.
        QCOMPARE(codes, kCodes);
        // Each entry shows its language's flag.
        for (QAction* a : menu->actions())
            QVERIFY2(!a->icon().pixmap(16, 16).isNull(), qPrintable(a->data().toString()));

        win->onLanguageSelected(code);
        // The main window re-translates on the language-change event, which
        // Qt posts to every top-level window.
        QTRY_COMPARE(entryTexts(menu).at(9), some.at(3));
        const QStringList texts = entryTexts(menu);
        QCOMPARE((QStringList{texts.at(0), texts.at(1), texts.at(11), texts.at(9), texts.at(15)}), some);
        // Only the entry of the selected language is checked.
        for (QAction* a : menu->actions())
            QCOMPARE(a->isChecked(), a->data().toString() == code);
    }

    // A switch re-translates the main window and reaches every other open
    // window through the language-change event.
    void switchAtRunTime()
    {
        auto win = makeWindow("es");
        win->show();
        Watcher other;
        other.show();
        // Before any switch the menus show the Spanish source texts.
        QCOMPARE(menuTitles(*win).at(0), QStringLiteral("&Archivo"));
        // The program's own words win over Qt's for the Qt texts it carries
        // (Qt's Spanish names this column "Última modificación").
        QCOMPARE(QCoreApplication::translate("QFileSystemModel", "Date Modified"),
                 QStringLiteral("Fecha de modificación"));

        win->onLanguageSelected("en");
        // The choice is stored at once under the same "language" key that makeWindow writes.
        QCOMPARE(QSettings().value("language").toString(), QStringLiteral("en"));
        QCOMPARE(win->currentLanguage(), QStringLiteral("en"));
        QTRY_COMPARE(menuTitles(*win),
                     (QStringList{"&File", "&Edit", "&View", "&Tools", "&Preferences", "&Help"}));
        QTRY_VERIFY(other.changes > 0);
        // English has no Qt base translation to install, so Qt's own texts stay as Qt wrote them.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

        // Another language: the program's texts and Qt's own in that language.
        other.changes = 0;
        win->onLanguageSelected("fr");
        QTRY_COMPARE(menuTitles(*win).at(0), QStringLiteral("&Fichier"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
        QTRY_VERIFY(other.changes > 0);

        // Back to Spanish: no English text left behind.
        win->onLanguageSelected("en");
        // Going through English first makes the return to Spanish show that the English
        // translators are removed, not just added over.
        QTRY_COMPARE(menuTitles(*win).at(0), QStringLiteral("&File"));
        win->onLanguageSelected("es");
        QTRY_COMPARE(menuTitles(*win).at(0), QStringLiteral("&Archivo"));
        // Spanish is the source language, so a source text comes back unchanged once no other
        // translator answers for it.
        QCOMPARE(QCoreApplication::translate("MainWindow", "&Archivo"), QStringLiteral("&Archivo"));
    }

    // es → en → es: the undo and redo actions (with and without something
    // to undo), the history's entries, a panel's status line and dates,
    // and the mark in "Idioma" all read in the language in use.
    void everyTextFollowsASwitch()
    {
        TempTree t;
        const QString folder = t.dir(QStringLiteral("d"));
        const QString source = t.path(QStringLiteral("origen.txt"));
        touch(source);
        QFile f(source);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // A fixed modification time, so the Date column's text can be compared in each language.
        QVERIFY(f.setFileTime(QDateTime(QDate(2026, 12, 12), QTime(9, 5)), QFileDevice::FileModificationTime));
        f.close();
        QUndoStack* stack = UndoManager::instance().stack();
        // The undo stack belongs to a process-wide singleton, so it is cleared here and again at
        // the end to keep other tests unaffected.
        stack->clear();
        auto win = makeWindow("es");
        win->show();
        FilePanel* panel = win->findChild<FilePanel*>();
        QVERIFY(panel);
        panel->navigateTo(folder);
        // The copy puts copia.txt into the panel's folder, which is why the status line shows one
        // item, and its command gives the undo action a text.
        UndoManager::instance().pushCopy({FileOps::Transfer{source, folder + QStringLiteral("/copia.txt"), false}},
                                         nullptr);
        QCOMPARE(stack->count(), 1);
        // The first two entries of "Edición".
        QMenu* edit = win->menuBar()->actions().at(1)->menu();
        QVERIFY(edit);
        QAction* undo = edit->actions().at(0);
        QAction* redo = edit->actions().at(1);
        QLabel* status = nullptr;
        // The status label is found by its " sel., " part, which reads the same in both languages.
        for (QLabel* l : panel->findChildren<QLabel*>())
            if (l->text().contains(QStringLiteral(" sel., ")))
                status = l;
        QVERIFY(status);
        // Joins the codes of all checked entries, so two checked entries would give a longer
        // string and fail the comparison.
        auto checked = [&] {
            QString code;
            for (QAction* a : languageMenu(*win)->actions())
                if (a->isChecked())
                    code += a->data().toString();
            return code;
        };
        // Finds the panel's model by its class name and returns column 3 of the copia.txt row
        // under the root index (0, 0). Returns an empty string while that row is not there yet,
        // which is why its first use is inside QTRY.
        auto modified = [&] {
            const QAbstractItemModel* model = nullptr;
            for (const auto* m : panel->findChildren<QAbstractItemModel*>())
                if (m->metaObject()->className() == QByteArray("PanelFileModel"))
                    model = m;
            const QModelIndex root = model->index(0, 0);
            for (int row = 0; row < model->rowCount(root); ++row)
                if (model->index(row, 0, root).data().toString() == QLatin1String("copia.txt"))
                    return model->index(row, 3, root).data().toString();
            return QString();
        };

        QTRY_COMPARE(status->text(), QStringLiteral("1 elemento — 0 sel., 0 bytes"));
        QCOMPARE(undo->text(), QStringLiteral("Deshacer Copiar 1 archivo"));
        QCOMPARE(redo->text(), QStringLiteral("&Rehacer"));
        QCOMPARE(checked(), QStringLiteral("es"));
        QTRY_VERIFY(modified().startsWith(QStringLiteral("12 de dic")));

        win->onLanguageSelected("en");
        QTRY_COMPARE(status->text(), QStringLiteral("1 item — 0 sel., 0 bytes"));
        QCOMPARE(undo->text(), QStringLiteral("Undo Copy 1 file"));
        QCOMPARE(redo->text(), QStringLiteral("&Redo"));
        // The history entry's own text follows the switch too, not only the action built from it.
        QCOMPARE(stack->text(0), QStringLiteral("Copy 1 file"));
        QCOMPARE(checked(), QStringLiteral("en"));
        QVERIFY(modified().startsWith(QStringLiteral("Dec 12, 2026")));
        // After the undo, undo has nothing left and shows its plain label, while redo now carries
        // the command's text.
        stack->undo();
        QCOMPARE(undo->text(), QStringLiteral("&Undo"));
        QCOMPARE(redo->text(), QStringLiteral("Redo Copy 1 file"));

        win->onLanguageSelected("es");
        QTRY_COMPARE(undo->text(), QStringLiteral("&Deshacer"));
        QCOMPARE(redo->text(), QStringLiteral("Rehacer Copiar 1 archivo"));
        QCOMPARE(stack->text(0), QStringLiteral("Copiar 1 archivo"));
        QCOMPARE(checked(), QStringLiteral("es"));
        // The undo removed the copy, so the folder shows no items again.
        QTRY_COMPARE(status->text(), QStringLiteral("0 elementos — 0 sel., 0 bytes"));
        stack->clear();
    }

    // Choosing the language in use writes nothing and reloads nothing.
    void sameLanguageDoesNothing()
    {
        // The window starts in German. Removing the stored key afterwards makes any write by the
        // repeated selection visible.
        auto win = makeWindow("de");
        QSettings().remove("language");
        Watcher other;
        other.show();
        // Delivers pending events from creating the window and showing the watcher first, so that
        // only events caused by the repeated selection are counted.
        QCoreApplication::processEvents();
        other.changes = 0;
        win->onLanguageSelected("de");
        QCoreApplication::processEvents();
        QVERIFY(!QSettings().contains("language"));
        QCOMPARE(other.changes, 0);
    }

    // The translators are the window's: destroying it leaves Spanish.
    void translatorsGoWithTheWindow()
    {
        {
            auto win = makeWindow("en");
            QCOMPARE(QCoreApplication::translate("MainWindow", "&Archivo"), QStringLiteral("&File"));
        }
        // The window's translators went with it, so the Spanish source text answers again.
        QCOMPARE(QCoreApplication::translate("MainWindow", "&Archivo"), QStringLiteral("&Archivo"));
    }
};

int main(int argc, char** argv)
{
    TestEnv::isolate();
    // Set before the QApplication exists so that QLocale::system() reports es_AR.
    qputenv("LC_ALL", "es_AR.UTF-8");
    qputenv("LANG", "es_AR.UTF-8");
    QApplication app(argc, argv);
    // A fixed 96 DPI, so sizes in pixels do not depend on the screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestLanguage tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_language.moc"
