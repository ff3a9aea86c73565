// The context menus: every entry of the item, background and remote forms by
// situation, with its enabled state, check state and shortcut, and the
// entries whose commands run in the panel itself.
#include "panelaccess.h"
#include "remote/ftpbackend.h"

#include "fs/localbackend.h"
#include "fs/undomanager.h"
#include "temptree.h"
#include "testenv.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLineEdit>
#include <QUndoStack>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QUrl>

namespace {

// One line per entry: "—" for a separator, a submenu as "text ▸ [a | b]",
// then " (off)" when disabled, " ☑"/" ☐" when checkable, " [keys]" for a
// shortcut. Runs of separators are shown once, as the menu draws them.
QStringList describe(const QMenu* menu)
{
    // Checks the panel's context menus entry by entry and runs some of their commands. MenuProbe
    // polls every 5 ms for the active popup, records it as text through describe, closes it and
    // only then triggers the named entry, so the command runs with no menu open. ModalAnswer polls
    // the same way for the next modal window and acts on it once. Fixture builds a shown panel on
    // a temp folder, and rightClick opens the context menu over a row or over empty space below
    // the rows, returning "no menu" when none appeared. Expected menus are written in describe's
    // format, using kTail and kHiddenAndUndo for blocks that several forms share.
    QStringList out;
    const QList<QAction*> actions = menu->actions();
    for (const QAction* a : actions) {
        QString line;
        if (a->isSeparator()) {
            // Only consecutive separators collapse; a separator at the start is still recorded,
            // because out is empty then.
            if (!out.isEmpty() && out.constLast() == QStringLiteral("—"))
                continue;
            line = QStringLiteral("—");
        } else {
            line = a->text();
            if (a->menu())
                line += QStringLiteral(" ▸ [") + describe(a->menu()).join(QStringLiteral(" | ")) + QLatin1Char(']');
            if (!a->isEnabled())
                line += QStringLiteral(" (off)");
            if (a->isCheckable())
                line += a->isChecked() ? QStringLiteral(" ☑") : QStringLiteral(" ☐");
            // The shortcut is in QKeySequence::toString form, such as "Shift+Del".
            if (!a->shortcut().isEmpty())
                line += QStringLiteral(" [") + a->shortcut().toString() + QLatin1Char(']');
        }
        out << line;
    }
    return out;
}

// Waits for the panel's menu to open, records its entries, closes it and
// then runs the entry named `trigger` (when given), as a click would.
struct MenuProbe {
    QStringList entries;
    bool seen = false;
    bool triggered = false;
    QString trigger;
    QTimer timer;
    // Polling starts in the constructor, so the probe must exist before the call that opens the
    // menu; the timer fires inside the menu's own event loop.
    explicit MenuProbe(const QString& entry = QString())
        : trigger(entry)
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            timer.stop();
            seen = true;
            entries = describe(menu);
            // The entry is looked up while the menu and its actions are still open.
            QAction* a = trigger.isEmpty() ? nullptr : findEntry(menu, trigger);
            // Closing first ends the menu's event loop, so the triggered command runs as it would
            // after a real click.
            menu->close();
            if (a) {
                triggered = true;
                a->trigger();
            }
        });
        timer.start();
    }
};

// Acts once on the next modal window (a question or a dialog).
struct ModalAnswer {
    std::function<void(QWidget*)> act;
    bool seen = false;
    QTimer timer;
    explicit ModalAnswer(std::function<void(QWidget*)> a)
        : act(std::move(a))
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // Acts on the first modal widget found and then stops the timer, so later modal
            // windows are left alone.
            if (QWidget* w = QApplication::activeModalWidget()) {
                timer.stop();
                seen = true;
                act(w);
            }
        });
        timer.start();
    }
};

const QStringList kTail = {
    QStringLiteral("Abrir terminal aquí"),
    QStringLiteral("Abrir terminal como administrador"),
    QStringLiteral("—"),
    QStringLiteral("Crear nuevo ▸ [Carpeta… | Archivo de texto… | Archivo vacío… | — | Con otra aplicación…]"),
    QStringLiteral("—"),
};
// The last block of the item and background menus, expected here with the hidden switch unchecked
// and undo and redo disabled.
const QStringList kHiddenAndUndo = {
    QStringLiteral("Ver archivos ocultos en este panel ☐"),
    QStringLiteral("—"),
    QStringLiteral("Deshacer (off)"),
    QStringLiteral("Rehacer (off)"),
};

// A shown panel on a folder with a text file, a subfolder and more files.
struct Fixture {
    TempTree tree;
    FilePanel panel;
    PanelTestAccess x{panel};
    QString folder;
    bool ok = false;
    explicit Fixture(const QStringList& more = {})
    {
        // Extra names become files holding "más", created before the fixed files.
        for (const QString& name : more)
            tree.file(QStringLiteral("f/") + name, "más");
        tree.file(QStringLiteral("f/a b.txt"), "texto");
        tree.file(QStringLiteral("f/c.txt"), "c");
        tree.file(QStringLiteral("f/d.txt"), "d");
        tree.dir(QStringLiteral("f/sub"));
        folder = tree.path(QStringLiteral("f"));
        panel.resize(900, 700);
        panel.show();
        panel.navigateTo(folder);
        // ok is false when the window is never exposed or the listing never finishes; each test
        // checks it first.
        ok = QTest::qWaitForWindowExposed(&panel) && x.waitListed();
    }
    QString path(const QString& name) const { return folder + QLatin1Char('/') + name; }
    QPoint at(const QString& name) const
    {
        const QRect r = x.details()->visualRect(x.model()->index(path(name)));
        // The point is 60 px in from the row's left edge, at mid-height.
        return QPoint(r.left() + 60, r.center().y());
    }
    QStringList rightClick(const QString& name, const QString& trigger = QString())
    {
        MenuProbe probe(trigger);
        // An empty name clicks 10 px above the viewport's bottom, below every row, which opens the
        // background menu.
        x.showContextMenu(name.isEmpty() ? QPoint(10, x.details()->viewport()->height() - 10) : at(name));
        return probe.seen ? probe.entries : QStringList{QStringLiteral("no menu")};
    }
};

QString makeGzip(TempTree& tree, const QString& name)
{
    const QString plain = tree.file(name, "contenido de prueba\n");
    QProcess gzip;
    // gzip replaces the plain file with name + ".gz", and -f lets it overwrite an existing one;
    // the path is returned without checking that gzip succeeded.
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-f"), plain});
    gzip.waitForFinished();
    return plain + QStringLiteral(".gz");
}

// Records the mail addresses handed to the desktop instead of opening a
// mail program.
class MailCatcher : public QObject {
    Q_OBJECT
public:
    // Registers this object's open slot as the handler for mailto URLs, so each URL is recorded
    // instead of opened.
    MailCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open"); }
    ~MailCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

} // namespace

class TestPanelMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // No installed application but the test's own: "Abrir con" is fixed.
    void initTestCase() { TestEnv::isolateApplications(); }
    // The clipboard is cleared before each test, so the paste and save entries depend only on what
    // the test itself puts there.
    void init() { QApplication::clipboard()->clear(); }

    void fileItemMenu()
    {
        Fixture f;
        QVERIFY(f.ok);
        // "Abrir con" shows only its fixed entries because isolateApplications leaves no other
        // application to offer.
        const QStringList expected = QStringList{
            "Abrir",
            "Abrir con ▸ [Sin aplicaciones disponibles (off) | — | Otra aplicación… | Aplicación por defecto (xdg-open)]",
            "—",
            "Cortar",
            "Copiar",
            "Copiar ruta",
            "Copiar nombre",
            "—",
            "Enviar a la papelera [Del]",
            "Eliminar definitivamente [Shift+Del]",
            "Renombrar",
            "—",
            "Convertir formato… ▸ [PDF | HTML | MD]",
            "Comprimir ▸ [ZIP | TAR.GZ | TAR.BZ2 | TAR.XZ]",
            "—",
            "Enviar ▸ [Por correo electrónico…]",
            "—",
            "Propiedades",
            "—",
        } + kTail + QStringList{"Vista previa", "—"} + kHiddenAndUndo;
        QCOMPARE(f.rightClick(QStringLiteral("a b.txt")), expected);
    }

    void folderItemMenu()
    {
        Fixture f;
        QVERIFY(f.ok);
        const QStringList expected = QStringList{
            "Abrir",
            "Abrir en nueva pestaña",
            "—",
            "Agregar a Accesos",
            "—",
            "Cortar",
            "Copiar",
            "Copiar ruta",
            "Copiar nombre",
            "—",
            "Enviar a la papelera [Del]",
            "Eliminar definitivamente [Shift+Del]",
            "Renombrar",
            "—",
            "Comprimir ▸ [ZIP | TAR.GZ | TAR.BZ2 | TAR.XZ]",
            "—",
            "Enviar ▸ [Por correo electrónico…]",
            "—",
            "Propiedades",
            "—",
        } + kTail + kHiddenAndUndo;
        QCOMPARE(f.rightClick(QStringLiteral("sub")), expected);
    }

    void backgroundMenu()
    {
        Fixture f;
        QVERIFY(f.ok);
        // c.txt is selected before the click on empty space, and the background menu must leave
        // that selection as it was.
        f.x.select({QStringLiteral("c.txt")});
        const QStringList expected = kTail
            + QStringList{"Propiedades de esta carpeta", "Analizar espacio…", "—"} + kHiddenAndUndo;
        QCOMPARE(f.rightClick(QString()), expected);
        QCOMPARE(f.panel.selectedFiles(), QStringList{f.path(QStringLiteral("c.txt"))}); // left as it was
    }

    // Should a view ever show the panel's own folder as a row (it did once,
    // after a reset of the model), that row is no item: a right-click on it
    // gets the background menu, never trash, erase or rename.
    void shownFolderRowGetsTheBackgroundMenu_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("details") << 0;
        QTest::newRow("list") << 1;
        QTest::newRow("icons") << 2;
    }

    void shownFolderRowGetsTheBackgroundMenu()
    {
        QFETCH(int, mode);
        Fixture f;
        QVERIFY(f.ok);
        f.panel.setViewMode(mode);
        QAbstractItemView* view = f.panel.currentView();
        // An invalid root index shows the model's top level, whose single row is the panel's own
        // folder.
        view->setRootIndex(QModelIndex()); // the model's top level: the folder's own row
        const QModelIndex own = f.x.model()->index(f.folder);
        QCOMPARE(view->model()->rowCount(QModelIndex()), 1);
        QCOMPARE(view->model()->index(0, 0), own);
        const QRect r = view->visualRect(own);
        QVERIFY(r.isValid());
        // The probe asks for "Enviar a la papelera", which the background menu lacks, so nothing
        // is triggered and the folder must still exist.
        MenuProbe probe(QStringLiteral("Enviar a la papelera"));
        f.x.showContextMenu(r.center());
        QVERIFY(probe.seen);
        QVERIFY(!probe.triggered);
        QCOMPARE(probe.entries.mid(0, kTail.size()), kTail);
        QVERIFY(QFileInfo(f.folder).isDir());
        QCOMPARE(f.panel.selectedFiles(), QStringList());
    }

    void placesFolderMenu()
    {
        Fixture f;
        QVERIFY(f.ok);
        QAction extra(QStringLiteral("Quitar de Accesos"));
        MenuProbe probe;
        // With one extra action and the final argument true, the extra action comes first,
        // followed by a separator, and "Agregar a Accesos" is left out.
        f.panel.showFolderMenu(QPoint(50, 50), f.path(QStringLiteral("sub")), {&extra}, true);
        QVERIFY(probe.seen);
        QCOMPARE(probe.entries.mid(0, 4), QStringList({"Quitar de Accesos", "—", "Abrir", "Abrir en nueva pestaña"}));
        QVERIFY(!probe.entries.contains(QStringLiteral("Agregar a Accesos")));
        QCOMPARE(extra.text(), QStringLiteral("Quitar de Accesos")); // still the caller's, alive

        // From a tree: no extra actions, "Agregar a Accesos" is there.
        MenuProbe tree;
        f.panel.showFolderMenu(QPoint(50, 50), f.path(QStringLiteral("sub")), {}, false);
        QCOMPARE(tree.entries.mid(0, 4), QStringList({"Abrir", "Abrir en nueva pestaña", "—", "Agregar a Accesos"}));
    }

    void mountPointLeavesOutMovingEntries()
    {
        FilePanel p;
        MenuProbe probe;
        // "/" is a mount point: the copy entries stay, and entries that would move, delete or
        // rename it are gone.
        p.showFolderMenu(QPoint(50, 50), QStringLiteral("/"), {}, false);
        QVERIFY(probe.seen);
        for (const char* kept : {"Copiar", "Copiar ruta", "Copiar nombre"})
            QVERIFY2(probe.entries.contains(QLatin1String(kept)), kept);
        for (const char* gone : {"Cortar", "Enviar a la papelera [Del]", "Eliminar definitivamente [Shift+Del]", "Renombrar"})
            QVERIFY2(!probe.entries.contains(QLatin1String(gone)), gone);
    }

    void multipleSelection()
    {
        Fixture f;
        QVERIFY(f.ok);
        const QStringList three{QStringLiteral("a b.txt"), QStringLiteral("c.txt"), QStringLiteral("d.txt")};
        f.x.select(three);
        // Right-clicking one of them keeps the selection and acts on all three.
        QStringList entries = f.rightClick(QStringLiteral("c.txt"), QStringLiteral("Copiar"));
        QVERIFY(entries.contains(QStringLiteral("Renombrar 3 elementos…")));
        QCOMPARE(f.panel.selectedFiles().size(), 3);
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        QCOMPARE(mime->urls().size(), 3);
        f.rightClick(QStringLiteral("c.txt"), QStringLiteral("Copiar ruta"));
        QCOMPARE(QApplication::clipboard()->text(), f.path(QStringLiteral("c.txt")));
        f.rightClick(QStringLiteral("c.txt"), QStringLiteral("Copiar nombre"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("c.txt"));

        // Right-clicking an unselected entry makes it the only selection.
        f.x.details()->clearSelection();
        f.x.select({QStringLiteral("a b.txt"), QStringLiteral("c.txt")});
        // Clicking d.txt outside the selection replaces the selection; "Cortar" then puts "cut" as
        // the first line of the gnome-copied-files data.
        entries = f.rightClick(QStringLiteral("d.txt"), QStringLiteral("Cortar"));
        QVERIFY(entries.contains(QStringLiteral("Renombrar")));
        QCOMPARE(f.panel.selectedFiles(), QStringList{f.path(QStringLiteral("d.txt"))});
        QVERIFY(QApplication::clipboard()->mimeData()->data(QStringLiteral("x-special/gnome-copied-files")).startsWith("cut\n"));
    }

    void extractEntries_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("one archive") << QStringList{"datos.tar.gz"} << "datos.tar.gz"
                                     << QStringList{"Extraer aquí", "Extraer en «datos»"};
        QTest::newRow("two archives") << QStringList{"datos.tar.gz", "otro.gz"} << "otro.gz"
                                      << QStringList{"Extraer aquí", "Extraer cada uno en su carpeta"};
        QTest::newRow("an archive and a text file") << QStringList{"datos.tar.gz", "a b.txt"} << "datos.tar.gz"
                                                    << QStringList{};
        // falso.zip holds plain text, so a name that looks like an archive is not enough to show
        // extract entries.
        QTest::newRow("a file named like an archive") << QStringList{"falso.zip"} << "falso.zip" << QStringList{};
    }
    void extractEntries()
    {
        QFETCH(QStringList, selection);
        QFETCH(QString, clicked);
        QFETCH(QStringList, entries);
        Fixture f;
        QVERIFY(f.ok);
        makeGzip(f.tree, QStringLiteral("f/datos.tar"));
        makeGzip(f.tree, QStringLiteral("f/otro"));
        f.tree.file(QStringLiteral("f/falso.zip"), "no es un zip");
        // These files were created after the listing, so the test waits until the watch adds both.
        QVERIFY(TestWait::until([&] { return f.x.model()->index(f.path(QStringLiteral("falso.zip"))).isValid()
                                             && f.x.model()->index(f.path(QStringLiteral("otro.gz"))).isValid(); }));
        f.x.select(selection);
        const QStringList shown = f.rightClick(clicked);
        QStringList extract;
        for (const QString& e : shown)
            if (e.startsWith(QLatin1String("Extraer")))
                extract << e;
        QCOMPARE(extract, entries);
    }

    void clipboardEntries_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<bool>("save");
        QTest::newRow("copied files") << "files" << true << false;
        QTest::newRow("plain text") << "text" << false << true;
        QTest::newRow("empty clipboard") << "" << false << false;
    }
    void clipboardEntries()
    {
        QFETCH(QString, content);
        QFETCH(bool, paste);
        QFETCH(bool, save);
        Fixture f;
        QVERIFY(f.ok);
        if (content == QLatin1String("files"))
            f.panel.putOnClipboard({f.path(QStringLiteral("c.txt"))}, false);
        else if (content == QLatin1String("text"))
            QApplication::clipboard()->setText(QStringLiteral("hola"));
        QSignalSpy pasted(&f.panel, &FilePanel::pasteRequested);
        // On a folder item the paste goes into that folder.
        const QStringList entries = f.rightClick(QStringLiteral("sub"), QStringLiteral("Pegar archivos"));
        QCOMPARE(entries.contains(QStringLiteral("Pegar archivos")), paste);
        QCOMPARE(entries.contains(QStringLiteral("Guardar portapapeles como…")), save);
        QCOMPARE(pasted.size(), paste ? 1 : 0);
        if (paste)
            QCOMPARE(pasted.at(0).at(0).toString(), f.path(QStringLiteral("sub")));
        // The background menu pastes into the shown folder.
        if (paste) {
            f.rightClick(QString(), QStringLiteral("Pegar archivos"));
            QCOMPARE(pasted.size(), 2);
            QCOMPARE(pasted.at(1).at(0).toString(), f.folder);
        }
    }

    // From a folder item's menu the clipboard is saved inside that folder,
    // while a new folder goes into the shown one; the save compares with
    // the kind the menu saw when it opened.
    void newItemsFromAFolderItem()
    {
        Fixture f;
        QVERIFY(f.ok);
        QApplication::clipboard()->setText(QStringLiteral("hola"));
        // Builds a modal answer that can swap the clipboard for an image first, types the name
        // into an input dialog or its first line edit, and then accepts.
        const auto name = [](const QString& typed, bool changeClipboard) {
            return [typed, changeClipboard](QWidget* w) {
                if (changeClipboard)
                    QApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32));
                if (auto* input = qobject_cast<QInputDialog*>(w))
                    input->setTextValue(typed);
                else if (auto* edit = w->findChild<QLineEdit*>())
                    edit->setText(typed);
                if (auto* dialog = qobject_cast<QDialog*>(w))
                    dialog->accept();
            };
        };
        ModalAnswer save(name(QStringLiteral("nota"), false));
        f.rightClick(QStringLiteral("sub"), QStringLiteral("Guardar portapapeles como…"));
        QVERIFY(save.seen);
        // A text clipboard is saved as name + ".txt" inside the clicked folder, and the save is
        // recorded for undo as "Crear archivo".
        QCOMPARE(f.tree.read(QStringLiteral("f/sub/nota.txt")), QByteArray("hola"));
        QCOMPARE(UndoManager::instance().stack()->undoText(), QStringLiteral("Crear archivo"));

        ModalAnswer folder(name(QStringLiteral("nueva"), false));
        f.rightClick(QStringLiteral("sub"), QStringLiteral("Carpeta…"));
        QVERIFY(folder.seen);
        // "Carpeta…" from sub's menu creates the new folder in the shown folder, not inside sub.
        QVERIFY(QFileInfo(f.path(QStringLiteral("nueva"))).isDir());

        MessageBoxCatcher changed;
        // The clipboard turns into an image while the name dialog is open; since the menu saw
        // text, a "Portapapeles" box appears and neither a .txt nor a .png is written.
        ModalAnswer other(name(QStringLiteral("otra"), true));
        f.rightClick(QStringLiteral("sub"), QStringLiteral("Guardar portapapeles como…"));
        QVERIFY(other.seen);
        QCOMPARE(changed.title, QStringLiteral("Portapapeles"));
        QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("sub/otra.txt"))));
        QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("sub/otra.png"))));
    }

    void panelCommands()
    {
        Fixture f;
        QVERIFY(f.ok);
        QSignalSpy places(&f.panel, &FilePanel::addToPlacesRequested);
        QSignalSpy preview(&f.panel, &FilePanel::previewRequested);
        QSignalSpy opened(&f.panel, &FilePanel::fileActivated);
        f.rightClick(QStringLiteral("sub"), QStringLiteral("Agregar a Accesos"));
        QCOMPARE(places.size(), 1);
        QCOMPARE(places.at(0).at(0).toString(), f.path(QStringLiteral("sub")));
        f.rightClick(QStringLiteral("a b.txt"), QStringLiteral("Vista previa"));
        QCOMPARE(preview.size(), 1);
        QCOMPARE(preview.at(0).at(0).toString(), f.path(QStringLiteral("a b.txt")));
        f.rightClick(QStringLiteral("a b.txt"), QStringLiteral("Abrir"));
        QCOMPARE(opened.size(), 1);

        // The hidden-entries switch is the panel's own, shown with its state.
        f.rightClick(QString(), QStringLiteral("Ver archivos ocultos en este panel"));
        // The hidden switch acts on this panel, and its menu entry then shows as checked.
        QVERIFY(f.x.showHidden());
        QVERIFY(f.rightClick(QString()).contains(QStringLiteral("Ver archivos ocultos en este panel ☑")));

        // A new tab on a subfolder keeps the panel's folder as its only back entry.
        f.rightClick(QStringLiteral("sub"), QStringLiteral("Abrir en nueva pestaña"));
        QCOMPARE(f.panel.tabCount(), 2);
        QCOMPARE(f.panel.currentPath(), f.path(QStringLiteral("sub")));
        // The new tab on "sub" has the original folder as its only back entry.
        QCOMPARE(f.panel.tabAt(1).back, QStringList{f.folder});
    }

    void trashQuestion()
    {
        Fixture f;
        QVERIFY(f.ok);
        MessageBoxCatcher catcher; // closes the question without "Sí"
        f.rightClick(QStringLiteral("a b.txt"), QStringLiteral("Enviar a la papelera"));
        // seen counts the boxes shown so far, so this second question brings it to 2.
        QCOMPARE(catcher.seen, 1);
        QCOMPARE(catcher.title, QStringLiteral("Enviar a la papelera"));
        QCOMPARE(catcher.text, QStringLiteral("¿Enviar a la papelera «a b.txt»?"));
        QVERIFY(QFileInfo::exists(f.path(QStringLiteral("a b.txt"))));

        f.x.select({QStringLiteral("a b.txt"), QStringLiteral("c.txt"), QStringLiteral("d.txt")});
        f.rightClick(QStringLiteral("c.txt"), QStringLiteral("Enviar a la papelera"));
        QCOMPARE(catcher.seen, 2);
        // With three items selected, the question gives a count instead of a name.
        QCOMPARE(catcher.text, QStringLiteral("¿Enviar a la papelera 3 elemento(s)?"));
        QVERIFY(QFileInfo::exists(f.path(QStringLiteral("c.txt"))));
    }

    void itemCommands()
    {
        Fixture f;
        QVERIFY(f.ok);
        // "Sí" sends the clicked file to the trash.
        ModalAnswer yes([](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == QStringLiteral("Sí"))
                        b->click();
        });
        f.rightClick(QStringLiteral("d.txt"), QStringLiteral("Enviar a la papelera"));
        QVERIFY(TestWait::until([&] { return !QFileInfo::exists(f.path(QStringLiteral("d.txt"))); }));
        // Stopped so this answer cannot press "Sí" in a later modal window.
        yes.timer.stop();

        // The same name, or only white space, records nothing.
        for (const QString& typed : {QStringLiteral("a b.txt"), QStringLiteral("   ")}) {
            // Accepting the rename dialog with the same name or only spaces must leave the undo
            // stack's count and the file unchanged.
            ModalAnswer same([typed](QWidget* w) {
                if (auto* edit = w->findChild<QLineEdit*>())
                    edit->setText(typed);
                if (auto* dialog = qobject_cast<QDialog*>(w))
                    dialog->accept();
            });
            const int before = UndoManager::instance().stack()->count();
            f.rightClick(QStringLiteral("a b.txt"), QStringLiteral("Renombrar"));
            QVERIFY(same.seen);
            QCOMPARE(UndoManager::instance().stack()->count(), before);
            QVERIFY(QFileInfo::exists(f.path(QStringLiteral("a b.txt"))));
        }
        // A change of letter case alone is a new name, recorded for undo.
        ModalAnswer rename([](QWidget* w) {
            if (auto* edit = w->findChild<QLineEdit*>())
                edit->setText(QStringLiteral("A B.txt"));
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->accept();
        });
        f.rightClick(QStringLiteral("a b.txt"), QStringLiteral("Renombrar"));
        // A name that differs only in letter case is applied: the old name disappears and undo
        // becomes enabled.
        QVERIFY(TestWait::until([&] { return QFileInfo::exists(f.path(QStringLiteral("A B.txt"))); }));
        QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("a b.txt"))));
        QVERIFY(f.x.undo()->isEnabled());
    }

    // Each attachment of "Por correo electrónico…" carries its file's whole
    // path, whatever the name holds.
    void mailAttachmentsKeepWholeNames()
    {
        // These names hold characters that mean something in a URL query (& = + ; , % # ? and
        // space) as well as non-ASCII letters.
        const QStringList names{QStringLiteral("a b&c=d.txt"), QStringLiteral("100% x+y;z,(1).txt"),
                                QStringLiteral("¿qué?#1 ñ.txt")};
        Fixture f(names);
        QVERIFY(f.ok);
        MailCatcher mail;
        f.x.select(names);
        f.rightClick(names.first(), QStringLiteral("Por correo electrónico…"));
        QCOMPARE(mail.urls.size(), 1);
        const QUrl url = mail.urls.first();
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QVERIFY(url.path().isEmpty());
        QVERIFY(!url.hasFragment());
        QStringList attached;
        // The fully encoded query is split on '&', so any raw '&' in a name would break a field
        // and fail the prefix check.
        const QStringList fields = url.query(QUrl::FullyEncoded).split(QLatin1Char('&'));
        for (const QString& field : fields) {
            QVERIFY2(field.startsWith(QLatin1String("attachment=file:///")), qPrintable(field));
            const QString value = field.mid(int(qstrlen("attachment=")));
            // Nothing in a value that a mail program could read as the end
            // of the field, the start of another or of a fragment.
            QVERIFY2(!value.contains(QRegularExpression(QStringLiteral("[&=#?+;, ]"))), qPrintable(value));
            // Each value is decoded strictly back to a local path; both lists are sorted because
            // the attachment order is not pinned.
            attached << QUrl::fromEncoded(value.toLatin1(), QUrl::StrictMode).toLocalFile();
        }
        QStringList expected;
        for (const QString& name : names)
            expected << f.path(name);
        attached.sort();
        expected.sort();
        QCOMPARE(attached, expected);
    }

    void dateViewMenus()
    {
        Fixture f;
        QVERIFY(f.ok);
        f.panel.setViewMode(3);
        MenuProbe probe;
        // The context menu event goes straight to the date viewport at (5, 5), where it opens the
        // background menu.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), f.x.dateViewport()->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(f.x.dateViewport(), &event);
        QVERIFY(probe.seen);
        QCOMPARE(probe.entries.first(), QStringLiteral("Abrir terminal aquí")); // the background menu
    }

    void remoteMenus_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QStringList>("entries");
        const QStringList upload{"Subir archivos aquí…", "Subir una carpeta…", "Actualizar"};
        QTest::newRow("remote file") << "/srv/in/informe.pdf"
                                     << QStringList{"Abrir", "—", "Descargar…", "—", "Renombrar", "Eliminar", "—",
                                                    "Copiar ruta remota"} + upload;
        QTest::newRow("remote folder") << "/srv/in/docs"
                                       << QStringList{"Abrir", "—", "Renombrar", "Eliminar", "—", "Copiar ruta remota"}
                + upload;
        QTest::newRow("remote background") << "" << upload;
    }
    void remoteMenus()
    {
        QFETCH(QString, clicked);
        QFETCH(QStringList, entries);
        TempTree t;
        FilePanel p;
        PanelTestAccess x(p);
        FtpBackend server; // never connected
        QStandardItemModel listing;
        for (const auto& [path, dir] : {std::pair<QString, bool>{QStringLiteral("/srv/in/docs"), true},
                                        {QStringLiteral("/srv/in/informe.pdf"), false}}) {
            auto* item = new QStandardItem(QFileInfo(path).fileName());
            // Each listing row stores the remote path in UserRole and whether it is a folder in
            // UserRole + 1.
            item->setData(path, Qt::UserRole);
            item->setData(dir, Qt::UserRole + 1);
            listing.appendRow(item);
        }
        const QString folder = t.dir(QStringLiteral("servidor"));
        x.setRemote(&server, &listing, folder);
        // Item menus trigger "Copiar ruta remota" and the background menu triggers "Actualizar".
        MenuProbe probe(clicked.isEmpty() ? QStringLiteral("Actualizar") : QStringLiteral("Copiar ruta remota"));
        // A server never connected answers the listing with an error.
        QSignalSpy listed(&server, &VfsBackend::errorOccurred);
        // The extra "ajena" action, owned by p, is missing from every expected remote menu, so
        // remote menus leave extra actions out.
        p.showContextMenuCore(QPoint(40, 40), clicked, clicked.isEmpty() ? QStringList() : QStringList{clicked},
                              {new QAction(QStringLiteral("ajena"), &p)});
        QVERIFY(probe.seen);
        QCOMPARE(probe.entries, entries);
        if (clicked.isEmpty())
            QVERIFY(listed.size() == 1 || listed.wait(5000)); // "Actualizar" lists the remote folder again
        else
            QCOMPARE(QApplication::clipboard()->text(), clicked);

        // A folder handed in from a tree still gets the local menu.
        MenuProbe local;
        // A local folder path gets the local menu even while the panel is still remote.
        p.showFolderMenu(QPoint(40, 40), folder, {}, false);
        QCOMPARE(local.entries.mid(0, 2), QStringList({"Abrir", "Abrir en nueva pestaña"}));
        // server and listing were declared after p and are destroyed before it, so the panel's
        // references to them are cleared first.
        x.setRemote(nullptr, nullptr, QString());
    }
};

TZN_TEST_MAIN(TestPanelMenu)
#include "tst_panelmenu.moc"
