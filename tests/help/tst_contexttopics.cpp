// The page that belongs to each window and dialog, and their "Ayuda"
// buttons (on the fixture manual of data/manual).
#include "app/askpass.h"
#include "base/filetreeview.h"
#include "app/layoutpickerwidget.h"
#include "app/placessidebar.h"
#include "app/prefsdialog.h"
#include "base/filetreeview.h"
#include "diskusage/diskusagewindow.h"
#include "help/helpdialog.h"
#include "panel/filepanel.h"
#include "preview/previewwindow.h"
#include "tools/batchrenamedialog.h"
#include "tools/clipboardsavedialog.h"
#include "tools/permissionsdialog.h"
#include "tools/propertiesdialog.h"
#include "tools/renamedialog.h"
#include "tools/trashdialog.h"

#include "testenv.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

using Maker = std::function<QWidget*()>;
// Lets a QTest data column hold a widget factory, so each row builds its widget inside the test
// function and not while the data table is being filled.
Q_DECLARE_METATYPE(Maker)

namespace {

// Returns the path of nota.txt in the home directory, first creating it with one byte if it does
// not exist, so the dialogs built from a file path have an existing file; if the file cannot be
// created, the path is still returned.
QString homeFile()
{
    const QString path = QDir::home().filePath(QStringLiteral("nota.txt"));
    QFile f(path);
    if (!f.exists() && f.open(QIODevice::WriteOnly))
        f.write("x");
    return path;
}

} // namespace

class TestContextTopics : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every class of the table that exists, built for real: its meta-object
    // name must be the table's.
    void classTable_data()
    {
        // Each row pairs a factory with the page expected for that class, and the row name is the
        // class name.
        QTest::addColumn<Maker>("make");
        QTest::addColumn<QString>("page");
        QTest::newRow("FilePanel") << Maker([] { return new FilePanel; }) << "panels";
        QTest::newRow("PlacesSidebar") << Maker([] { return new PlacesSidebar; }) << "sidebar";
        QTest::newRow("FileTreeView") << Maker([] { return new FileTreeView; }) << "tree";
        QTest::newRow("LayoutPickerWidget") << Maker([] { return new LayoutPickerWidget(1); }) << "panels";
        QTest::newRow("PrefsDialog") << Maker([] { return new PrefsDialog; }) << "preferences";
        QTest::newRow("TrashDialog") << Maker([] { return new TrashDialog; }) << "delete";
        QTest::newRow("RenameDialog") << Maker([] { return new RenameDialog(QStringLiteral("a.txt")); }) << "rename";
        QTest::newRow("BatchRenameDialog")
            << Maker([] { return new BatchRenameDialog({homeFile()}); }) << "batch-rename";
        QTest::newRow("PropertiesDialog")
            << Maker([] { return new PropertiesDialog(homeFile(), nullptr); }) << "properties";
        QTest::newRow("PermissionsDialog") << Maker([] { return new PermissionsDialog(homeFile()); }) << "permissions";
        QTest::newRow("DiskUsageWindow")
            << Maker([] { return new DiskUsage::DiskUsageWindow(QDir::homePath(), nullptr); }) << "disk-usage";
        QTest::newRow("PreviewWindow") << Maker([] { return new PreviewWindow; }) << "preview";
        QTest::newRow("ClipboardSaveDialog")
            << Maker([] { return new ClipboardSaveDialog(QStringLiteral("Texto"), {QStringLiteral("txt")}, QStringLiteral("txt")); })
            << "paste-as-file";
    }

    void classTable()
    {
        QFETCH(Maker, make);
        QFETCH(QString, page);
        // The widget is built without a parent, so the unique_ptr deletes it when the row ends.
        std::unique_ptr<QWidget> w(make());
        // The first comparison reads the table directly by the meta-object's class name, so a
        // class whose runtime name differs from its table key fails here even if the second lookup
        // finds some page.
        QCOMPARE(HelpDialog::contextTopics().value(QLatin1String(w->metaObject()->className())), page);
        QCOMPARE(HelpDialog::topicFor(w.get()), page);
    }

    void lookupOrder()
    {
        // A plain widget inside a panel gets the panel's page.
        FilePanel panel;
        // The line edit has no row or property of its own and is owned by the panel, so the lookup
        // climbs to the panel and gets panels.
        auto* inner = new QLineEdit(&panel);
        QCOMPARE(HelpDialog::topicFor(inner), QStringLiteral("panels"));
        // The own property comes before the class, also on the way out.
        RenameDialog dialog(QStringLiteral("a"));
        dialog.setProperty("helpTopic", QStringLiteral("master-password"));
        auto* edit = new QLineEdit(&dialog);
        QCOMPARE(HelpDialog::topicFor(&dialog), QStringLiteral("master-password"));
        // The child has no property of its own, and on the way up the dialog's property outranks
        // the dialog's own rename row, so both lookups give master-password.
        QCOMPARE(HelpDialog::topicFor(edit), QStringLiteral("master-password"));
        // A subclass unknown to the table finds its base class's row.
        struct MyPicker : LayoutPickerWidget {
            MyPicker() : LayoutPickerWidget(1) {}
        } sub;
        // MyPicker has no row of its own; the expected page is the panels row of
        // LayoutPickerWidget.
        QCOMPARE(HelpDialog::topicFor(&sub), QStringLiteral("panels"));
        QWidget lonely;
        // A parentless plain widget has no property, no row and no ancestor to ask, so the result
        // is an empty string, just as for a null widget.
        QCOMPARE(HelpDialog::topicFor(&lonely), QString());
        QCOMPARE(HelpDialog::topicFor(nullptr), QString());
    }

    // The dialogs that carry an "Ayuda" button.
    void helpButtons_data()
    {
        // Unlike the class table, this list includes AskpassDialog and leaves out the windows and
        // widgets without a button box.
        QTest::addColumn<Maker>("make");
        QTest::addColumn<QString>("page");
        QTest::newRow("preferences") << Maker([] { return new PrefsDialog; }) << "preferences";
        QTest::newRow("rename") << Maker([] { return new RenameDialog(QStringLiteral("a.txt")); }) << "rename";
        QTest::newRow("batch rename")
            << Maker([] { return new BatchRenameDialog({homeFile()}); }) << "batch-rename";
        QTest::newRow("properties") << Maker([] { return new PropertiesDialog(homeFile(), nullptr); }) << "properties";
        QTest::newRow("permissions") << Maker([] { return new PermissionsDialog(homeFile()); }) << "permissions";
        QTest::newRow("clipboard save")
            << Maker([] { return new ClipboardSaveDialog(QStringLiteral("Texto"), {QStringLiteral("txt")}, QStringLiteral("txt")); })
            << "paste-as-file";
        QTest::newRow("trash") << Maker([] { return new TrashDialog; }) << "delete";
        QTest::newRow("administrator password")
            << Maker([] { return new AskpassDialog(QStringLiteral("Contraseña:")); }) << "root-mode";
    }

    void helpButtons()
    {
        QFETCH(Maker, make);
        QFETCH(QString, page);
        std::unique_ptr<QWidget> w(make());
        QPushButton* help = nullptr;
        // Every button box under the dialog is searched, and if more than one carries a Help
        // button, the last one found is used.
        for (auto* box : w->findChildren<QDialogButtonBox*>())
            if (box->button(QDialogButtonBox::Help))
                help = box->button(QDialogButtonBox::Help);
        QVERIFY(help);
        // No translator is installed in this test, so the label is the Spanish source text.
        QCOMPARE(help->text(), QStringLiteral("Ayuda"));
        // The click must create a help window as a child of the dialog, show it and open the row's
        // page; as a child, it is deleted with the dialog by the unique_ptr.
        help->click();
        HelpDialog* window = w->findChild<HelpDialog*>();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->currentId(), page);
        QCOMPARE(window->parentWidget(), w.get());
    }

    void helpButtonFollowsLanguage()
    {
        QTranslator english;
        // The compiled English catalogue is read from the build directory named by TZN_BUILD_DIR,
        // and if it cannot be loaded the test stops here.
        QVERIFY(english.load(qEnvironmentVariable("TZN_BUILD_DIR") + QStringLiteral("/resources/tzn_en.qm")));
        RenameDialog dialog(QStringLiteral("a.txt"));
        // The button is fetched before the translator changes, so the same button object is
        // checked as it relabels itself in both directions.
        QPushButton* help = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help);
        QCoreApplication::installTranslator(&english);
        // QTRY_COMPARE keeps processing events until the label changes, so the check holds whether
        // the relabelling happens at once or on a later event.
        QTRY_COMPARE(help->text(), QStringLiteral("Help"));
        // Removing the translator before it goes out of scope brings back the Spanish text.
        QCoreApplication::removeTranslator(&english);
        QTRY_COMPARE(help->text(), QStringLiteral("Ayuda"));
    }

    void nullArgumentsAddNothing()
    {
        QDialogButtonBox box;
        // A null dialog and a null box are each passed once, and neither call may add a button to
        // the box.
        HelpDialog::addHelpButton(&box, nullptr);
        HelpDialog::addHelpButton(nullptr, &box);
        QVERIFY(box.buttons().isEmpty());
    }
};

TZN_TEST_MAIN(TestContextTopics)
#include "tst_contexttopics.moc"
