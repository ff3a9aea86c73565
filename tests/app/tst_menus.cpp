// The menu bar, the tool bar with its undo and redo history menus, and the
// re-translation of the main window's texts.
#include "app/mainwindow.h"
#include "fs/undomanager.h"
#include "panel/filepanel.h"

#include "testenv.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

namespace {

// An undo command whose only effect is to write "redo <text>" or "undo <text>" into a shared log,
// so a test can see which commands the stack ran and in what order. The log pointer is borrowed,
// not owned. clear() in cleanup() deletes commands without calling undo or redo, so a log that is
// local to a test function is never written after that function returns.
class NamedCommand : public QUndoCommand {
public:
    NamedCommand(const QString& text, QStringList* log)
        : m_log(log)
    {
        // The stack builds its action texts ("Deshacer uno") and its history menu entries from
        // this text.
        setText(text);
    }
    // QUndoStack::push calls redo() at once, so every push already adds a "redo" line;
    // historyMenus clears the log after pushing for this reason.
    void redo() override { m_log->append(QStringLiteral("redo ") + text()); }
    void undo() override { m_log->append(QStringLiteral("undo ") + text()); }

private:
    QStringList* m_log;
};

// Matches the menu bar entry's exact text, including its & mnemonic, so "&Edición" is found but
// "Edición" is not. Returns null when nothing matches.
QMenu* menuTitled(QMainWindow& win, const QString& title)
{
    for (QAction* a : win.menuBar()->actions())
        if (a->menu() && a->text() == title)
            return a->menu();
    return nullptr;
}

// Flattens a menu into one list, with "---" for each separator, so that order and separator
// positions are compared in a single QCOMPARE.
QStringList entryTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("---") : a->text());
    return texts;
}

// Returns the first action whose text matches exactly, or null if none does. A submenu entry
// matches by its title as well.
QAction* entry(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

// Most tests share one MainWindow that is built once in initTestCase. Tests that need a known
// active panel, or must not disturb the shared window, build their own MainWindow on the stack.
class TestMenus : public QObject {
    Q_OBJECT
private:
    // Its menus are looked up by their Spanish texts, so this window must be created after the
    // "language" setting is stored.
    std::unique_ptr<MainWindow> win;
    // This is the process-wide stack from UndoManager, so commands pushed by one test stay there
    // until cleanup() clears them.
    QUndoStack* stack() { return UndoManager::instance().stack(); }

private Q_SLOTS:
    void initTestCase()
    {
        // aboutBox expects this version to appear in the about text.
        QCoreApplication::setApplicationVersion(QStringLiteral("3.3.8"));
        // Both settings are written before MainWindow is constructed. Every expected text in this
        // class is the Spanish one that this stored language selects.
        QSettings().setValue("prefs/firstRunDone", true);
        QSettings().setValue("language", "es"); // the source texts
        win = std::make_unique<MainWindow>();
        win->show();
    }
    void cleanupTestCase()
    {
        // Destroys the window within the test run, rather than leaving it to the test object's
        // destructor.
        win.reset();
    }
    void cleanup()
    {
        // Runs after each test function, so every test starts with an empty stack: Undo and Redo
        // are disabled and show their bare texts.
        stack()->clear();
    }

    void menuBarOrder()
    {
        QStringList titles;
        for (QAction* a : win->menuBar()->actions())
            titles << a->text();
        // Top-level order, compared with the mnemonic markers included.
        QCOMPARE(titles, (QStringList{"&Archivo", "&Edición", "&Vista", "&Herramientas", "&Preferencias", "A&yuda"}));
    }

    // One row per menu with its complete entry list. View is handled apart in viewMenu, because
    // its tail depends on the tree dock.
    void entries_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("file") << "&Archivo" << QStringList{"&Salir"};
        // Undo and Redo show bare texts here because cleanup() leaves the stack empty. Once a
        // command is pushed they become "Deshacer <name>" and "Rehacer <name>".
        QTest::newRow("edit") << "&Edición"
                              << QStringList{"&Deshacer", "&Rehacer", "---", "Cortar", "&Copiar", "Pegar",
                                             "Copiar a…", "Mover a…", "&Enviar a la papelera",
                                             "Eliminar de&finitivamente", "Re&nombrar", "Nueva car&peta", "---",
                                             "Seleccionar &todo", "&Invertir selección"};
        QTest::newRow("tools") << "&Herramientas"
                               << QStringList{"&Buscar…", "Renombrado por &lotes…", "&Conectar FTP…",
                                              "Eventos de la conexión FTP", "Servidores &SSH…",
                                              "&Pegar como archivo…", "Con&vertir archivos…",
                                              "Analizar espacio en &disco…"};
        QTest::newRow("preferences") << "&Preferencias"
                                     << QStringList{"&Idioma", "---", "Mostrar archivos &ocultos", "Modo &nocturno",
                                                    "---", "&Preferencias…"};
        QTest::newRow("help") << "A&yuda" << QStringList{"&Ayuda…", "Acerca &de…"};
    }
    void entries()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, texts);
        QMenu* m = menuTitled(*win, menu);
        // Fails with a message when the title is not found, instead of passing null to entryTexts.
        QVERIFY(m);
        QCOMPARE(entryTexts(m), texts);
    }

    // The View menu; the tree dock appends its toggle after these.
    void viewMenu()
    {
        QMenu* m = menuTitled(*win, "&Vista");
        QVERIFY(m);
        const QStringList texts = entryTexts(m);
        // Only the first eight entries are fixed: the four view modes, a separator, the layout
        // submenu, a separator, and the preview entry.
        QCOMPARE(texts.mid(0, 8), (QStringList{"&Detalles", "&Lista", "&Íconos", "Íconos por &fecha", "---",
                                               "Distribución de paneles", "---", "&Vista previa"}));
        // Any further entries must be exactly the separator and the tree toggle; a window without
        // that toggle passes with eight entries.
        if (texts.size() > 8) // the tree dock's toggle, after a separator
            QCOMPARE(texts.mid(8), (QStringList{"---", "Árbol de di&rectorios"}));
        // The layout entry opens a submenu rather than acting directly.
        QVERIFY(entry(m, "Distribución de paneles")->menu());
        for (const QString& t : {"&Detalles", "&Lista", "&Íconos", "Íconos por &fecha", "&Vista previa"}) {
            // The view modes and preview are plain actions: none is checkable and none has a
            // shortcut.
            QVERIFY(!entry(m, t)->isCheckable());
            QVERIFY(entry(m, t)->shortcut().isEmpty());
        }
    }

    // An empty QKeySequence means the entry must have no shortcut at all. Standard keys are given
    // as QKeySequence::StandardKey, so the expected value is whatever the running platform binds;
    // Undo, for example, is Ctrl+Z on Linux.
    void shortcuts_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("quit") << "&Archivo" << "&Salir" << QKeySequence(QKeySequence::Quit);
        QTest::newRow("undo") << "&Edición" << "&Deshacer" << QKeySequence(QKeySequence::Undo);
        QTest::newRow("redo") << "&Edición" << "&Rehacer" << QKeySequence(QKeySequence::Redo);
        QTest::newRow("cut") << "&Edición" << "Cortar" << QKeySequence(QKeySequence::Cut);
        QTest::newRow("copy") << "&Edición" << "&Copiar" << QKeySequence(QKeySequence::Copy);
        QTest::newRow("paste") << "&Edición" << "Pegar" << QKeySequence(QKeySequence::Paste);
        QTest::newRow("copy to") << "&Edición" << "Copiar a…" << QKeySequence();
        QTest::newRow("move to") << "&Edición" << "Mover a…" << QKeySequence();
        QTest::newRow("trash") << "&Edición" << "&Enviar a la papelera" << QKeySequence(QKeySequence::Delete);
        QTest::newRow("delete") << "&Edición" << "Eliminar de&finitivamente" << QKeySequence("Shift+Del");
        QTest::newRow("rename") << "&Edición" << "Re&nombrar" << QKeySequence("F2");
        QTest::newRow("new folder") << "&Edición" << "Nueva car&peta" << QKeySequence("Ctrl+N");
        QTest::newRow("select all") << "&Edición" << "Seleccionar &todo" << QKeySequence(QKeySequence::SelectAll);
        QTest::newRow("invert") << "&Edición" << "&Invertir selección" << QKeySequence();
        QTest::newRow("search") << "&Herramientas" << "&Buscar…" << QKeySequence(QKeySequence::Find);
        QTest::newRow("batch rename") << "&Herramientas" << "Renombrado por &lotes…" << QKeySequence();
        QTest::newRow("connect ftp") << "&Herramientas" << "&Conectar FTP…" << QKeySequence();
        QTest::newRow("ftp events") << "&Herramientas" << "Eventos de la conexión FTP" << QKeySequence();
        QTest::newRow("ssh servers") << "&Herramientas" << "Servidores &SSH…" << QKeySequence();
        QTest::newRow("paste as file") << "&Herramientas" << "&Pegar como archivo…" << QKeySequence();
        QTest::newRow("convert") << "&Herramientas" << "Con&vertir archivos…" << QKeySequence();
        QTest::newRow("disk usage") << "&Herramientas" << "Analizar espacio en &disco…" << QKeySequence();
        QTest::newRow("hidden") << "&Preferencias" << "Mostrar archivos &ocultos" << QKeySequence("Ctrl+H");
        QTest::newRow("dark") << "&Preferencias" << "Modo &nocturno" << QKeySequence();
        QTest::newRow("preferences") << "&Preferencias" << "&Preferencias…" << QKeySequence("Ctrl+,");
        QTest::newRow("help") << "A&yuda" << "&Ayuda…" << QKeySequence(QKeySequence::HelpContents);
        QTest::newRow("about") << "A&yuda" << "Acerca &de…" << QKeySequence();
    }
    void shortcuts()
    {
        QFETCH(QString, menu);
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        QAction* a = entry(menuTitled(*win, menu), text);
        QVERIFY(a);
        // shortcut() returns only the primary binding, and QKeySequence(StandardKey) also keeps
        // only the first platform binding, so the two agree even when a standard key has several
        // bindings.
        QCOMPARE(a->shortcut(), shortcut);
    }

    void checkableEntries()
    {
        QMenu* prefs = menuTitled(*win, "&Preferencias");
        // Only the two toggles in Preferences are checkable; the entry that opens the dialog is
        // not.
        QVERIFY(entry(prefs, "Mostrar archivos &ocultos")->isCheckable());
        QVERIFY(entry(prefs, "Modo &nocturno")->isCheckable());
        QVERIFY(!entry(prefs, "&Preferencias…")->isCheckable());
    }

    void languageEntries()
    {
        QMenu* lang = entry(menuTitled(*win, "&Preferencias"), "&Idioma")->menu();
        QVERIFY(lang);
        const QList<QAction*> actions = lang->actions();
        // Sixteen languages in a fixed order, each carrying its code in data(); the order of the
        // codes is checked next.
        QCOMPARE(actions.size(), 16);
        QStringList codes;
        for (QAction* a : actions) {
            codes << a->data().toString();
            QVERIFY(a->isCheckable());
            // Checking one language in an exclusive group unchecks the previous one, which keeps
            // exactly one checked.
            QVERIFY(a->actionGroup() && a->actionGroup()->isExclusive());
        }
        QCOMPARE(codes, (QStringList{"es", "en", "pt", "fr", "de", "it", "ru", "zh", "ja", "ar", "ko", "hi", "nl",
                                     "he", "tr", "eo"}));
        // Named in the interface language, with the own name after it.
        QCOMPARE(actions.at(0)->text(), QStringLiteral("Español"));
        // Entries 1, 11 and 7 follow the "name - own name" form. Spanish and Esperanto show a
        // single name without the " - " part.
        QCOMPARE(actions.at(1)->text(), QStringLiteral("Inglés - English"));
        QCOMPARE(actions.at(11)->text(), QStringLiteral("Hindi - हिन्दी"));
        QCOMPARE(actions.at(15)->text(), QStringLiteral("Esperanto"));
        QCOMPARE(actions.at(7)->text(), QStringLiteral("Chino - 中文"));
        // The language in force is marked, and only it.
        int checked = 0;
        for (QAction* a : actions)
            checked += a->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);
        // Finds the checked entry through the code list: currentLanguage() "es" gives index 0,
        // which is the first entry.
        QCOMPARE(lang->actions().at(codes.indexOf(win->currentLanguage()))->isChecked(), true);
    }

    void toolBar()
    {
        // Expected layout: undo button, redo button, separator, layout button, separator, search.
        // More items may follow, hence the >= 6 check.
        auto* bar = win->findChild<QToolBar*>("mainToolBar");
        QVERIFY(bar);
        // This title is the text Qt gives the tool bar's toggle action in the main window's
        // context menu.
        QCOMPARE(bar->windowTitle(), QStringLiteral("Principal"));
        QVERIFY(!bar->isMovable());
        const QList<QAction*> items = bar->actions();
        QVERIFY(items.size() >= 6);
        // widgetForAction returns the widget the bar created for an action; for the first two
        // actions it must be a QToolButton.
        auto* undo = qobject_cast<QToolButton*>(bar->widgetForAction(items.at(0)));
        auto* redo = qobject_cast<QToolButton*>(bar->widgetForAction(items.at(1)));
        QVERIFY(undo && redo);
        // With MenuButtonPopup, a click runs the button's action and the arrow opens its history
        // menu.
        QCOMPARE(undo->popupMode(), QToolButton::MenuButtonPopup);
        QCOMPARE(redo->popupMode(), QToolButton::MenuButtonPopup);
        // The button uses the Edit menu's own Undo action, so its enabled state and text change
        // together with the menu entry.
        QCOMPARE(undo->defaultAction(), entry(menuTitled(*win, "&Edición"), "&Deshacer"));
        QVERIFY(items.at(2)->isSeparator());
        auto* layout = qobject_cast<QToolButton*>(bar->widgetForAction(items.at(3)));
        QVERIFY(layout);
        QCOMPARE(layout->text(), QStringLiteral("Paneles ▾"));
        QVERIFY(items.at(4)->isSeparator());
        QCOMPARE(items.at(5)->text(), QStringLiteral("Buscar"));
    }

    void nothingToUndoDisablesEverything()
    {
        auto* bar = win->findChild<QToolBar*>("mainToolBar");
        auto* undo = qobject_cast<QToolButton*>(bar->widgetForAction(bar->actions().at(0)));
        auto* redo = qobject_cast<QToolButton*>(bar->widgetForAction(bar->actions().at(1)));
        QMenu* edit = menuTitled(*win, "&Edición");
        // Entries 0 and 1 of Edit are Undo and Redo, as listed in entries_data.
        QVERIFY(!edit->actions().at(0)->isEnabled());
        QVERIFY(!edit->actions().at(1)->isEnabled());
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        QStringList log;
        // push() runs redo() and moves the index from 0 to 1, so Undo becomes available and Redo
        // stays unavailable.
        stack()->push(new NamedCommand("uno", &log));
        QVERIFY(undo->isEnabled());
        QVERIFY(edit->actions().at(0)->isEnabled());
        QVERIFY(!redo->isEnabled());
        // Between language changes the text follows the command, in the
        // interface language (Qt's own Spanish "Deshacer %1"), not in the
        // language of the moment the action was made.
        QCOMPARE(edit->actions().at(0)->text(), QStringLiteral("Deshacer uno"));
        // The index goes back to 0 and the command now sits above it, so Redo takes the command's
        // name.
        stack()->undo();
        QCOMPARE(edit->actions().at(1)->text(), QStringLiteral("Rehacer uno"));
    }

    void historyMenus()
    {
        QStringList log;
        // Pushed oldest first, which leaves the stack index at 5.
        for (const char* name : {"uno", "dos", "tres", "cuatro", "cinco"})
            stack()->push(new NamedCommand(QString::fromLatin1(name), &log));
        // The pushes have already logged five redo lines; clearing them leaves only what the menu
        // entries trigger.
        log.clear();
        auto* bar = win->findChild<QToolBar*>("mainToolBar");
        QMenu* undoMenu = qobject_cast<QToolButton*>(bar->widgetForAction(bar->actions().at(0)))->menu();
        QMenu* redoMenu = qobject_cast<QToolButton*>(bar->widgetForAction(bar->actions().at(1)))->menu();
        QVERIFY(undoMenu && redoMenu);

        // The menus are filled when they are about to show, so the signal is emitted by hand
        // instead of opening a popup.
        Q_EMIT undoMenu->aboutToShow();
        // Newest first: index 5 lists "cinco" at the top, down to "uno".
        QCOMPARE(entryTexts(undoMenu), (QStringList{"cinco", "cuatro", "tres", "dos", "uno"}));
        Q_EMIT redoMenu->aboutToShow();
        QVERIFY(redoMenu->actions().isEmpty());

        // The third entry undoes the three newest commands in one step.
        undoMenu->actions().at(2)->trigger();
        QCOMPARE(log, (QStringList{"undo cinco", "undo cuatro", "undo tres"}));
        // Index 5 minus three undone commands is 2, so "uno" and "dos" remain applied.
        QCOMPARE(stack()->index(), 2);

        Q_EMIT undoMenu->aboutToShow();
        QCOMPARE(entryTexts(undoMenu), (QStringList{"dos", "uno"}));
        Q_EMIT redoMenu->aboutToShow();
        // The undone commands are listed nearest first: "tres", at index 2, heads the menu.
        QCOMPARE(entryTexts(redoMenu), (QStringList{"tres", "cuatro", "cinco"}));

        // Choosing "cuatro" redoes up to and including it.
        log.clear();
        // Entry 1 is "cuatro". Redoing from index 2 up to it applies "tres" and then "cuatro",
        // leaves "cinco" undone, and moves the index to 4.
        redoMenu->actions().at(1)->trigger();
        QCOMPARE(log, (QStringList{"redo tres", "redo cuatro"}));
        QCOMPARE(stack()->index(), 4);
    }

    void clipboardEntriesReachTheActivePanelOnly()
    {
        // A separate window, so that focus changes here leave the shared window's active panel as
        // it is.
        MainWindow fresh;
        QCOMPARE(fresh.activePanel(), fresh.panel(0));
        // Without any active panel nothing happens and nothing breaks.
        fresh.onPanelFocused(nullptr);
        QMenu* edit = menuTitled(fresh, "&Edición");
        QMenu* tools = menuTitled(fresh, "&Herramientas");
        // Each entry is triggered with no active panel; the test only requires that these calls
        // return.
        entry(edit, "Cortar")->trigger();
        entry(edit, "&Copiar")->trigger();
        entry(edit, "Pegar")->trigger();
        entry(tools, "Analizar espacio en &disco…")->trigger();
        entry(tools, "Eventos de la conexión FTP")->trigger();

        // With an active panel, "Pegar" comes back as its paste request.
        fresh.onPanelFocused(fresh.panel(1));
        // Records each paste request and its argument, the path of the panel that received it.
        QSignalSpy paste(fresh.panel(1), &FilePanel::pasteRequested);
        entry(edit, "Pegar")->trigger();
        QCOMPARE(paste.size(), 1);
        QCOMPARE(paste.first().at(0).toString(), fresh.panel(1)->currentPath());
    }

    void viewEntriesDriveTheActivePanel()
    {
        MainWindow fresh;
        fresh.onPanelFocused(fresh.panel(0));
        QMenu* view = menuTitled(fresh, "&Vista");
        entry(view, "&Lista")->trigger();
        // Each view entry sets a mode number on the active panel: Lista 1, Íconos 2, Íconos por
        // fecha 3, Detalles 0.
        QCOMPARE(fresh.panel(0)->currentViewMode(), 1);
        entry(view, "&Íconos")->trigger();
        QCOMPARE(fresh.panel(0)->currentViewMode(), 2);
        entry(view, "Íconos por &fecha")->trigger();
        QCOMPARE(fresh.panel(0)->currentViewMode(), 3);
        entry(view, "&Detalles")->trigger();
        QCOMPARE(fresh.panel(0)->currentViewMode(), 0);
        // Only the focused panel changes; panel 1 keeps mode 0.
        QCOMPARE(fresh.panel(1)->currentViewMode(), 0);
    }

    void languageChangeRetranslates()
    {
        QMenu* edit = menuTitled(*win, "&Edición");
        QAction* rename = entry(edit, "Re&nombrar");
        // Texts are set to "stale" so that only a real retranslation can bring back the expected
        // values.
        rename->setText("stale");
        edit->setTitle("stale");
        win->statusBar()->showMessage("stale");
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers LanguageChange synchronously, the same event Qt posts to widgets when
        // a translator is installed.
        QCoreApplication::sendEvent(win.get(), &change);
        QCOMPARE(rename->text(), QStringLiteral("Re&nombrar"));
        QCOMPARE(edit->title(), QStringLiteral("&Edición"));
        QCOMPARE(win->statusBar()->currentMessage(), QStringLiteral("Listo"));
        QCOMPARE(win->windowTitle(), QStringLiteral("Ombrelune Tessarine"));
        // Undo returns to its bare text because cleanup() emptied the stack before this test.
        QCOMPARE(edit->actions().at(0)->text(), QStringLiteral("&Deshacer"));
    }

    void aboutBox()
    {
        QString title, text;
        QStringList buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // The hook takes the place of running the box: it records the title, text, icon and
        // buttons, and returns the first button as the user's choice, so no dialog blocks the
        // test.
        MainWindow::questionHook() = [&](QMessageBox* box) -> QAbstractButton* {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            return box->buttons().value(0);
        };
        entry(menuTitled(*win, "A&yuda"), "Acerca &de…")->trigger();
        // Cleared right after the trigger, because the hook captures this function's locals by
        // reference.
        MainWindow::questionHook() = nullptr;
        QCOMPARE(title, QStringLiteral("Acerca de Ombrelune Tessarine"));
        QCOMPARE(text, QStringLiteral("<b>Ombrelune Tessarine</b> v3.3.8<br>Administrador de archivos multi-panel"));
        QCOMPARE(icon, QMessageBox::Information);
        // A single OK button, with its Spanish text.
        QCOMPARE(buttons, QStringList{"Aceptar"});
    }
};

TZN_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
