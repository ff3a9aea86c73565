// The commands on search results offscreen, on rows found by real searches:
// the menu by selection, the clipboard bytes, opening, the trash and
// permanent deletion, renames, the Size tooltip, dragging, properties.
#include "../fs/boxanswerer.h"
#include "searchdialogaccess.h"
#include "testenv.h"

#include "base/sizeformat.h"
#include "diskusage/diskusagewindow.h"
#include "tools/batchrenamedialog.h"
#include "tools/propertiesdialog.h"
#include "tools/renamedialog.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QHelpEvent>
#include <QMimeData>
#include <QToolTip>
#include <QtTest>

namespace {

// Records what the desktop was asked to open.
class OpenRecorder : public QObject {
    Q_OBJECT
public:
    // Registering this object for the "file" scheme sends QDesktopServices::openUrl on local files
    // to open(), instead of to the desktop.
    OpenRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Unregisters the handler so that it does not outlive the recorder it calls.
    ~OpenRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // The local paths that were asked to open, in the order of the calls.
    QStringList opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened << url.toLocalFile(); }
};

// Answers the rename dialogs: the single one with `newName`, the batch one
// with `pattern`.
class RenameAnswerer : public QObject {
public:
    // A dialog's exec blocks the test, but the 10 ms timer still fires inside its event loop, so
    // each tick fills in whichever rename dialog is the active modal widget.
    RenameAnswerer()
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (auto* single = qobject_cast<RenameDialog*>(w)) {
                // The single rename dialog is expected to hold one line edit, for the new name.
                single->findChild<QLineEdit*>()->setText(newName);
                single->accept();
            } else if (auto* batch = qobject_cast<BatchRenameDialog*>(w)) {
                // The batch dialog's pattern field is found by its object name; onApply runs the
                // batch rename without further prompts.
                batch->findChild<QLineEdit*>(QStringLiteral("patron"))->setText(pattern);
                batch->onApply();
            }
        });
        timer.start(10);
    }
    QString newName;
    QString pattern;

private:
    QTimer timer;
};

// Encodes a 2x2 red image as PNG in memory, so c.png is a real image whose type differs from the
// .txt files.
QByteArray pngBytes()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

} // namespace

// Each test builds its own temporary tree and search window; the clipboard test clears the
// process-wide clipboard first.
class TestSearchResults : public QObject {
    Q_OBJECT
private:
    // A window with the rows of one real search below `root`.
    struct Found {
        // d is declared before a, so it is built first and a can wrap it; the window is shown at
        // 1000x900 so that every row is visible, with room below the last one.
        explicit Found(const QString& root, bool folders = true, const QString& name = QString(), bool regex = false)
            : d(root, nullptr), a(d)
        {
            a.folders()->setChecked(folders);
            a.name()->setText(name);
            a.regex()->setChecked(regex);
            // Only the root's own entries are searched.
            a.subfolders()->setChecked(false);
            d.resize(1000, 900);
            d.show();
            // False when the search did not finish, which each test checks before using rows.
            ok = a.searchAndWait();
        }
        SearchDialog d;
        SearchDialogTestAccess a;
        bool ok = false;

        // Gives the centre of the row's rectangle in viewport coordinates, which onResultsMenu
        // takes, or (-1, -1) when no row has that name.
        QPoint at(const QString& name) const
        {
            QTreeWidgetItem* item = a.row(name);
            return item ? a.results()->visualItemRect(item).center() : QPoint(-1, -1);
        }
        // Opens the results menu at the clicked row and returns the entries the probe recorded;
        // trigger names the entry whose effect the caller then checks.
        QStringList menu(const QString& clicked, const QString& trigger = QString())
        {
            MenuProbe probe(trigger);
            d.onResultsMenu(at(clicked));
            return probe.entries;
        }
        void key(QKeySequence::StandardKey key) { keys(QKeySequence(key)); }
        // Window shortcuts need the window active (a menu shown before may
        // have taken that).
        void keys(const QKeySequence& sequence)
        {
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            a.results()->setFocus();
            QTest::keySequence(a.results(), sequence);
        }
    };

    // Two text files, one PNG and a folder: four rows when folders are included, three when not.
    void makeTree(TempTree& tree)
    {
        tree.file(QStringLiteral("a.txt"), "hola");
        tree.file(QStringLiteral("b.txt"), "adiós");
        tree.file(QStringLiteral("c.png"), pngBytes());
        tree.dir(QStringLiteral("carpeta"));
    }

private Q_SLOTS:
    void menuBySelection_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<bool>("filler");
        QTest::addColumn<QStringList>("entries");
        // The clipboard entries, and below them the two removal entries, come as fixed groups in
        // every row's expected menu.
        const QStringList clipboard{"Cortar", "Copiar", "Copiar ruta", "Copiar nombre"};
        const QStringList removal{"Enviar a la papelera", "Eliminar definitivamente"};
        // With a filler and one file, "Abrir con" follows "Abrir" and the filler's entries go into
        // that submenu.
        QTest::newRow("one file with the filler")
            << QStringList{"a.txt"} << true
            << QStringList{"Abrir", "Abrir con", "Mostrar en la carpeta", "-"} + clipboard
                   + QStringList{"-"} + removal + QStringList{"Renombrar", "-", "Propiedades"};
        // Without a filler there is no "Abrir con" entry at all.
        QTest::newRow("one file, no filler")
            << QStringList{"a.txt"} << false
            << QStringList{"Abrir", "Mostrar en la carpeta", "-"} + clipboard + QStringList{"-"} + removal
                   + QStringList{"Renombrar", "-", "Propiedades"};
        // A folder gets no "Abrir con", even with a filler.
        QTest::newRow("one folder")
            << QStringList{"carpeta"} << true
            << QStringList{"Abrir", "Mostrar en la carpeta", "-"} + clipboard + QStringList{"-"} + removal
                   + QStringList{"Renombrar", "-", "Propiedades"};
        // With several rows, "Mostrar en la carpeta" and "Propiedades" go, and the rename entry
        // counts the items; one type keeps "Abrir con".
        QTest::newRow("two files of one type")
            << QStringList{"a.txt", "b.txt"} << true
            << QStringList{"Abrir", "Abrir con"} + clipboard + QStringList{"-"} + removal
                   + QStringList{"Renombrar 2 elementos…"};
        // Mixed types, or a file and a folder, lose "Abrir con".
        QTest::newRow("two types") << QStringList{"a.txt", "c.png"} << true
                                   << QStringList{"Abrir"} + clipboard + QStringList{"-"} + removal
                                          + QStringList{"Renombrar 2 elementos…"};
        QTest::newRow("a file and a folder") << QStringList{"a.txt", "carpeta"} << true
                                             << QStringList{"Abrir"} + clipboard + QStringList{"-"} + removal
                                                    + QStringList{"Renombrar 2 elementos…"};
    }
    void menuBySelection()
    {
        QFETCH(QStringList, selection);
        QFETCH(bool, filler);
        QFETCH(QStringList, entries);
        TempTree tree;
        makeTree(tree);
        Found f(tree.root());
        QVERIFY(f.ok);
        QStringList filled;
        if (filler)
            f.d.openWithMenuFiller = [&filled](QMenu* menu, const QStringList& paths) {
                filled = paths;
                menu->addAction(QStringLiteral("Editor"));
            };
        f.a.select(selection);
        MenuProbe probe;
        f.d.onResultsMenu(f.at(selection.first()));
        QCOMPARE(probe.entries, entries);
        // The filler must have received the full paths of the selection, in selection order.
        if (entries.contains(QStringLiteral("Abrir con"))) {
            QStringList expected;
            for (const QString& n : selection)
                expected << tree.path(n);
            QCOMPARE(filled, expected);
        }
        // The trash entry shows the Delete key and the entry right after it shows Shift+Delete, so
        // permanent deletion must directly follow the trash.
        const int trash = int(probe.entries.indexOf(QStringLiteral("Enviar a la papelera")));
        QCOMPARE(probe.shortcuts.at(trash), QKeySequence(QKeySequence::Delete).toString());
        QCOMPARE(probe.shortcuts.at(trash + 1), QKeySequence(Qt::SHIFT | Qt::Key_Delete).toString());
        const bool folderIcon = selection.size() == 1 && selection.first() == QLatin1String("carpeta");
        // Icons are checked only when the theme has both names; a single folder gets the folder
        // icon and every other selection gets the document icon.
        if (QIcon::hasThemeIcon(QStringLiteral("folder-open")) && QIcon::hasThemeIcon(QStringLiteral("document-open")))
            QVERIFY2(probe.icons.first().startsWith(folderIcon ? "folder-open" : "document-open"),
                     qPrintable(probe.icons.first()));
    }

    void rightClickSelection()
    {
        TempTree tree;
        makeTree(tree);
        Found f(tree.root());
        QVERIFY(f.ok);
        f.a.select({"a.txt", "b.txt"});
        // A right-click on a row that is already selected keeps the whole selection and makes that
        // row current.
        f.menu(QStringLiteral("b.txt"));
        QCOMPARE(f.d.selectedPaths().size(), 2);
        QCOMPARE(f.a.results()->currentItem(), f.a.row(QStringLiteral("b.txt")));
        // A right-click on an unselected row replaces the selection with that row.
        f.menu(QStringLiteral("c.png"));
        QCOMPARE(f.d.selectedPaths(), QStringList{tree.path(QStringLiteral("c.png"))});
        // Empty space: no menu.
        MenuProbe probe;
        // Item 3 is the last of the four rows; the check below ensures there is blank space under
        // it to click.
        const QRect last = f.a.results()->visualItemRect(f.a.results()->topLevelItem(3));
        QVERIFY(last.bottom() + 20 < f.a.results()->viewport()->height());
        f.d.onResultsMenu(QPoint(5, last.bottom() + 10));
        // The wait lets any menu that would open later appear before the probe is checked.
        QTest::qWait(50);
        QVERIFY(!probe.seen);
    }

    // /proc is a volume root: no cut, trash, delete or rename in the menu;
    // their keys do nothing; Ctrl+X still puts it on the clipboard.
    void volumeRoot()
    {
        // A regex name search for exactly "proc" directly under "/", with folders on.
        Found f(QStringLiteral("/"), true, QStringLiteral("^proc$"), true);
        QVERIFY(f.ok);
        QCOMPARE(f.a.rowNames(), QStringList{"proc"});
        f.a.select({"proc"});
        QCOMPARE(f.menu(QStringLiteral("proc")),
                 (QStringList{"Abrir", "Mostrar en la carpeta", "-", "Copiar", "Copiar ruta", "Copiar nombre", "-",
                              "Propiedades"}));
        // Any box would be answered "Sí", so if one appeared the entry's action would go ahead;
        // none must appear.
        BoxAnswerer boxes({QStringLiteral("Sí")});
        f.key(QKeySequence::Delete);
        f.keys(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
        f.keys(QKeySequence(Qt::Key_F2));
        QTest::qWait(50);
        QVERIFY(boxes.seen.isEmpty());
        // F2 must not open a rename dialog either.
        QVERIFY(!QApplication::activeModalWidget());
        f.key(QKeySequence::Cut);
        // Cut still works and marks the clipboard data "cut".
        QCOMPARE(QApplication::clipboard()->mimeData()->data(QStringLiteral("x-special/gnome-copied-files")),
                 QByteArray("cut\n/proc"));
    }

    void clipboard_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("kind");
        QTest::newRow("copy key") << "Ctrl+C" << "copy";
        QTest::newRow("cut key") << "Ctrl+X" << "cut";
        QTest::newRow("copy entry") << "Copiar" << "copy";
        QTest::newRow("cut entry") << "Cortar" << "cut";
        QTest::newRow("copy path") << "Copiar ruta" << "paths";
        QTest::newRow("copy name") << "Copiar nombre" << "names";
    }
    void clipboard()
    {
        QFETCH(QString, how);
        QFETCH(QString, kind);
        TempTree tree;
        makeTree(tree);
        Found f(tree.root());
        QVERIFY(f.ok);
        QApplication::clipboard()->clear();
        f.a.select({"a.txt", "b.txt"});
        // The order in which the tree reports its selection.
        const QStringList order = f.d.selectedPaths();
        QCOMPARE(order.size(), 2);
        if (how.startsWith(QLatin1String("Ctrl+")))
            f.keys(QKeySequence(how));
        else
            f.menu(QStringLiteral("a.txt"), how);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data);
        if (kind == QLatin1String("copy") || kind == QLatin1String("cut")) {
            // The copied-files data is the kind on one line, then one path per line, e.g.
            // "copy\n<a>\n<b>".
            QCOMPARE(data->data(QStringLiteral("x-special/gnome-copied-files")),
                     kind.toUtf8() + '\n' + order.join(QLatin1Char('\n')).toUtf8());
            QList<QUrl> urls;
            for (const QString& p : order)
                urls << QUrl::fromLocalFile(p);
            // The same paths are offered as file URLs too, in the same order.
            QCOMPARE(data->urls(), urls);
        } else if (kind == QLatin1String("paths")) {
            QCOMPARE(QApplication::clipboard()->text(), order.join(QLatin1Char('\n')));
        } else {
            // "Copiar nombre" puts the bare file names, one per line.
            QCOMPARE(QApplication::clipboard()->text(),
                     QFileInfo(order.at(0)).fileName() + QLatin1Char('\n') + QFileInfo(order.at(1)).fileName());
        }
    }

    void opening()
    {
        TempTree tree;
        // Eleven files f00 to f10, one more than the number that opens without asking.
        for (int i = 0; i < 11; ++i)
            tree.file(QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0')));
        tree.dir(QStringLiteral("carpeta"));
        Found f(tree.root(), true);
        QVERIFY(f.ok);
        OpenRecorder recorder;
        QSignalSpy folders(&f.d, &SearchDialog::openFolderRequested);
        QStringList eleven;
        for (int i = 0; i < 11; ++i)
            eleven << tree.path(QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0')));
        {
            BoxAnswerer boxes({QStringLiteral("Cancelar")});
            // Eleven paths raise a confirmation, and "Cancelar" leaves everything unopened.
            f.d.openPaths(eleven);
            QCOMPARE(boxes.seen.size(), 1);
            QCOMPARE(boxes.seen.first().text, QStringLiteral("¿Abrir 11 elementos a la vez?"));
            QVERIFY(recorder.opened.isEmpty());
            // Ten paths open without a box, since the count of boxes stays at 1, and each is
            // opened in order.
            f.d.openPaths(eleven.mid(0, 10));
            QCOMPARE(boxes.seen.size(), 1);
            QCOMPARE(recorder.opened, eleven.mid(0, 10));
        }
        // A folder row opens in the owner's panel.
        QTreeWidgetItem* folder = f.a.row(QStringLiteral("carpeta"));
        // The double-click signal is emitted directly; a folder row goes to openFolderRequested,
        // not to the desktop.
        emit f.a.results()->itemDoubleClicked(folder, 0);
        QCOMPARE(folders.size(), 1);
        QCOMPARE(folders.first().first().toString(), tree.path(QStringLiteral("carpeta")));
        // "Mostrar en la carpeta" asks for the folder holding the row.
        f.a.select({"f03.txt"});
        f.menu(QStringLiteral("f03.txt"), QStringLiteral("Mostrar en la carpeta"));
        QCOMPARE(folders.size(), 2);
        // The folder requested is the one holding f03.txt, the tree's root.
        QCOMPARE(folders.last().first().toString(), tree.root());
        // Return in the list opens the selection, and starts no search.
        f.a.select({"f04.txt"});
        recorder.opened.clear();
        f.keys(QKeySequence(Qt::Key_Return));
        QCOMPARE(recorder.opened, QStringList{tree.path(QStringLiteral("f04.txt"))});
        QVERIFY(!f.a.running());
        // All twelve rows (eleven files and the folder) remain, so Return did not start a new
        // search.
        QCOMPARE(f.a.results()->topLevelItemCount(), 12);
    }

    void trashAndDelete()
    {
        TempTree tree;
        makeTree(tree);
        tree.link(QStringLiteral("enlace"), tree.path(QStringLiteral("c.png")));
        // With folders off the rows are a.txt, b.txt, c.png and enlace.
        Found f(tree.root(), false);
        QVERIFY(f.ok);
        QCOMPARE(f.a.hitCount(), 4);
        {
            // Answering "No" leaves the files and the row count as they were.
            BoxAnswerer boxes({QStringLiteral("No")});
            f.a.select({"a.txt", "b.txt"});
            f.key(QKeySequence::Delete);
            QCOMPARE(boxes.seen.size(), 1);
            QCOMPARE(boxes.seen.first().title, QStringLiteral("Enviar a la papelera"));
            // Several items get a count in the text; a single item gets its name in quotes, as
            // shown below.
            QCOMPARE(boxes.seen.first().text, QStringLiteral("¿Enviar a la papelera 2 elemento(s)?"));
            QCOMPARE(boxes.seen.first().buttons, (QStringList{"Sí", "No"}));
            QVERIFY(QFile::exists(tree.path(QStringLiteral("a.txt"))));
            QCOMPARE(f.a.hitCount(), 4);
        }
        {
            BoxAnswerer boxes({QStringLiteral("Sí")});
            f.a.select({"a.txt"});
            f.key(QKeySequence::Delete);
            QCOMPARE(boxes.seen.size(), 1);
            QCOMPARE(boxes.seen.first().text, QStringLiteral("¿Enviar a la papelera «a.txt»?"));
            QVERIFY(!QFile::exists(tree.path(QStringLiteral("a.txt"))));
            // The file lands in the trash folder under XDG_DATA_HOME, and its row leaves the list
            // with the count and status updated.
            QVERIFY(QFile::exists(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash/files/a.txt")));
            QCOMPARE(f.a.rowNames().contains(QStringLiteral("a.txt")), false);
            QCOMPARE(f.a.hitCount(), 3);
            QCOMPARE(f.a.status()->text(), QStringLiteral("3 resultado(s) encontrado(s)."));
        }
        {
            // The link's target goes for good: the dangling link's row stays.
            BoxAnswerer boxes({QStringLiteral("Eliminar definitivamente")});
            f.a.select({"c.png"});
            // Shift+Delete asks once and removes c.png permanently; enlace keeps its row because
            // the dangling link itself still exists.
            f.keys(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
            QCOMPARE(boxes.seen.size(), 1);
            QVERIFY(!QFile::exists(tree.path(QStringLiteral("c.png"))));
            QStringList names = f.a.rowNames();
            names.sort();
            QCOMPARE(names, (QStringList{"b.txt", "enlace"}));
            QCOMPARE(f.a.status()->text(), QStringLiteral("2 resultado(s) encontrado(s)."));
        }
    }

    void renames()
    {
        TempTree tree;
        makeTree(tree);
        tree.file(QStringLiteral("d.txt"), "d");
        Found f(tree.root(), false);
        QVERIFY(f.ok);
        RenameAnswerer answers;
        QTreeWidgetItem* row = f.a.row(QStringLiteral("a.txt"));
        // Columns 1 to 3 are saved so the test can check that a rename changes only the name.
        const QStringList before{row->text(1), row->text(2), row->text(3)};

        // "b.txt" already exists, so the rename is refused with a box and the row keeps its name.
        answers.newName = QStringLiteral("b.txt");
        BoxAnswerer boxes;
        f.a.select({"a.txt"});
        f.keys(QKeySequence(Qt::Key_F2));
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.first().text, QStringLiteral("Ya existe «b.txt» en esa carpeta. Elija otro nombre."));
        QCOMPARE(row->text(0), QStringLiteral("a.txt"));

        answers.newName = QStringLiteral("nuevo.txt");
        f.keys(QKeySequence(Qt::Key_F2));
        QVERIFY(QFile::exists(tree.path(QStringLiteral("nuevo.txt"))));
        QCOMPARE(row->text(0), QStringLiteral("nuevo.txt"));
        // The row's full path in UserRole is updated together with its text, so later commands act
        // on the new file.
        QCOMPARE(row->data(0, Qt::UserRole).toString(), tree.path(QStringLiteral("nuevo.txt")));
        QCOMPARE((QStringList{row->text(1), row->text(2), row->text(3)}), before);
        // A single rename keeps the row, so the count stays at 4.
        QCOMPARE(f.a.hitCount(), 4);

        // Several: renamed items leave the list.
        answers.pattern = QStringLiteral("n-{name}.{ext}");
        // Both files are renamed by the pattern, e.g. b.txt to n-b.txt, and leave the list, which
        // leaves two rows.
        f.a.select({"b.txt", "d.txt"});
        f.keys(QKeySequence(Qt::Key_F2));
        QVERIFY(QFile::exists(tree.path(QStringLiteral("n-b.txt"))));
        QStringList names = f.a.rowNames();
        names.sort();
        QCOMPARE(names, (QStringList{"c.png", "nuevo.txt"}));
        QCOMPARE(f.a.hitCount(), 2);
    }

    void sizeTooltip()
    {
        TempTree tree;
        makeTree(tree);
        Found f(tree.root(), true);
        QVERIFY(f.ok);
        QTreeWidget* results = f.a.results();
        // Hides any tooltip and waits until it is gone, then sends a tooltip event to the centre
        // of the row's Size column and returns the text shown, or empty if none.
        const auto hover = [&](const QString& name) {
            QToolTip::hideText();
            TestWait::until([] { return !QToolTip::isVisible(); });
            QTreeWidgetItem* item = f.a.row(name);
            const QPoint pos = results->visualRect(results->model()->index(results->indexOfTopLevelItem(item), 2)).center();
            QHelpEvent event(QEvent::ToolTip, pos, results->viewport()->mapToGlobal(pos));
            QCoreApplication::sendEvent(results->viewport(), &event);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        // The file grows to 1500 bytes after the search.
        tree.file(QStringLiteral("a.txt"), QByteArray(1500, 'x'));
        // The column still shows the 4 bytes of "hola" found by the search.
        QCOMPARE(f.a.row(QStringLiteral("a.txt"))->text(2), SizeFormat::binary(4));
        // The tooltip shows 1500 in decimal units, so it reads the file as it is now.
        QCOMPARE(hover(QStringLiteral("a.txt")), SizeFormat::decimal(1500));
        QVERIFY(QFile::remove(tree.path(QStringLiteral("b.txt"))));
        // A removed file, like a folder, gets no size tooltip.
        QCOMPARE(hover(QStringLiteral("b.txt")), QString());
        QCOMPARE(hover(QStringLiteral("carpeta")), QString());
    }

    void dragOut()
    {
        TempTree tree;
        makeTree(tree);
        Found f(tree.root(), false);
        QVERIFY(f.ok);
        QAbstractItemModel* model = f.a.results()->model();
        QCOMPARE(model->mimeTypes(), QStringList{"text/uri-list"});
        // Drags offer copy, move and link, but the list only drags and never accepts drops.
        QCOMPARE(model->supportedDragActions(), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
        QCOMPARE(f.a.results()->dragDropMode(), QAbstractItemView::DragOnly);
        QVERIFY(!f.a.results()->acceptDrops());
        // The rows are passed as b.txt then a.txt.
        const QModelIndexList rows{model->index(f.a.results()->indexOfTopLevelItem(f.a.row(QStringLiteral("b.txt"))), 0),
                                   model->index(f.a.results()->indexOfTopLevelItem(f.a.row(QStringLiteral("a.txt"))), 0)};
        std::unique_ptr<QMimeData> data(model->mimeData(rows));
        QVERIFY(data);
        // The item model hands the rows over in an order of its own.
        QStringList files;
        for (const QUrl& url : data->urls())
            files << url.toLocalFile();
        files.sort();
        QCOMPARE(files, (QStringList{tree.path(QStringLiteral("a.txt")), tree.path(QStringLiteral("b.txt"))}));
    }

    // "Propiedades" opens the properties window; its analysis request opens
    // the disk-usage window, whose folder request comes out of the search
    // window.
    void propertiesAndDiskUsage()
    {
        TempTree tree;
        makeTree(tree);
        Found f(tree.root(), true);
        QVERIFY(f.ok);
        QSignalSpy folders(&f.d, &SearchDialog::openFolderRequested);
        f.a.select({"carpeta"});
        f.menu(QStringLiteral("carpeta"), QStringLiteral("Propiedades"));
        // The properties dialog is created as a child of the search window.
        auto* properties = f.d.findChild<PropertiesDialog*>();
        QVERIFY(properties);
        QVERIFY(properties->isVisible());
        // Emitting the analysis request stands in for the dialog's own button.
        emit properties->analyzeRequested(tree.path(QStringLiteral("carpeta")));
        DiskUsage::DiskUsageWindow* usage = nullptr;
        // The disk-usage window is found among the top-level widgets, then checked to be parented
        // to the search window.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* u = qobject_cast<DiskUsage::DiskUsageWindow*>(w))
                usage = u;
        QVERIFY(usage);
        QCOMPARE(usage->parentWidget(), &f.d);
        // Its folder request must come out of the search window's openFolderRequested.
        emit usage->openFolderRequested(tree.root());
        QCOMPARE(folders.size(), 1);
        QCOMPARE(folders.first().first().toString(), tree.root());
        // Both windows are closed before the search window they belong to is destroyed.
        usage->close();
        properties->close();
    }
};

TZN_TEST_MAIN(TestSearchResults)
#include "tst_searchresults.moc"
