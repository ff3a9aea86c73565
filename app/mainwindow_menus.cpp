// MainWindow: menus, tool bar with the undo and redo history menus, and the
// re-translation of every text the main window owns.
#include "app/mainwindow.h"

#include "fs/undomanager.h"
#include "help/helpdialog.h"
#include "panel/filepanel.h"
#include "preview/previewwindow.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

namespace {

// The interface languages in menu order: code, own name, and the language's
// name in each interface language (columns in the order of the rows).
struct LangMeta {
    // Two-letter language code, matched by langRow and stored as the menu action's data.
    const char* code;
    const char* ownName;
    // The language's name as written in each interface language. The columns follow the table's
    // row order.
    const char* names[16];
};

// Sixteen rows, in menu order. names[i] is the row's language written in the language of row i.
// Adding a language needs a new row, a new column in every row, and the 16s here, in LangMeta, in
// langRow and in retranslateUi.
const LangMeta kLangMeta[16] = {
    {"es", u8"Español",
     {u8"Español", u8"Spanish", u8"Espanhol", u8"Espagnol", u8"Spanisch", u8"Spagnolo", u8"Испанский", u8"西班牙语", u8"スペイン語", u8"الإسبانية", u8"스페인어", u8"स्पेनिश", u8"Spaans", u8"ספרדית", u8"İspanyolca", u8"Hispana"}},
    {"en", u8"English",
     {u8"Inglés", u8"English", u8"Inglês", u8"Anglais", u8"Englisch", u8"Inglese", u8"Английский", u8"英语", u8"英語", u8"الإنجليزية", u8"영어", u8"अंग्रेज़ी", u8"Engels", u8"אנגלית", u8"İngilizce", u8"Angla"}},
    {"pt", u8"Português",
     {u8"Portugués", u8"Portuguese", u8"Português", u8"Portugais", u8"Portugiesisch", u8"Portoghese", u8"Португальский", u8"葡萄牙语", u8"ポルトガル語", u8"البرتغالية", u8"포르투갈어", u8"पुर्तगाली", u8"Portugees", u8"פורטוגלית", u8"Portekizce", u8"Portugala"}},
    {"fr", u8"Français",
     {u8"Francés", u8"French", u8"Francês", u8"Français", u8"Französisch", u8"Francese", u8"Французский", u8"法语", u8"フランス語", u8"الفرنسية", u8"프랑스어", u8"फ़्रांसीसी", u8"Frans", u8"צרפתית", u8"Fransızca", u8"Franca"}},
    {"de", u8"Deutsch",
     {u8"Alemán", u8"German", u8"Alemão", u8"Allemand", u8"Deutsch", u8"Tedesco", u8"Немецкий", u8"德语", u8"ドイツ語", u8"الألمانية", u8"독일어", u8"जर्मन", u8"Duits", u8"גרמנית", u8"Almanca", u8"Germana"}},
    {"it", u8"Italiano",
     {u8"Italiano", u8"Italian", u8"Italiano", u8"Italien", u8"Italienisch", u8"Italiano", u8"Итальянский", u8"意大利语", u8"イタリア語", u8"الإيطالية", u8"이탈리아어", u8"इतालवी", u8"Italiaans", u8"איטלקית", u8"İtalyanca", u8"Itala"}},
    {"ru", u8"Русский",
     {u8"Ruso", u8"Russian", u8"Russo", u8"Russe", u8"Russisch", u8"Russo", u8"Русский", u8"俄语", u8"ロシア語", u8"الروسية", u8"러시아어", u8"रूसी", u8"Russisch", u8"רוסית", u8"Rusça", u8"Rusa"}},
    {"zh", u8"中文",
     {u8"Chino", u8"Chinese", u8"Chinês", u8"Chinois", u8"Chinesisch", u8"Cinese", u8"Китайский", u8"中文", u8"中国語", u8"الصينية", u8"중국어", u8"चीनी", u8"Chinees", u8"סינית", u8"Çince", u8"Ĉina"}},
    {"ja", u8"日本語",
     {u8"Japonés", u8"Japanese", u8"Japonês", u8"Japonais", u8"Japanisch", u8"Giapponese", u8"Японский", u8"日语", u8"日本語", u8"اليابانية", u8"일본어", u8"जापानी", u8"Japans", u8"יפנית", u8"Japonca", u8"Japana"}},
    {"ar", u8"العربية",
     {u8"Árabe", u8"Arabic", u8"Árabe", u8"Arabe", u8"Arabisch", u8"Arabo", u8"Арабский", u8"阿拉伯语", u8"アラビア語", u8"العربية", u8"아랍어", u8"अरबी", u8"Arabisch", u8"ערבית", u8"Arapça", u8"Araba"}},
    {"ko", u8"한국어",
     {u8"Coreano", u8"Korean", u8"Coreano", u8"Coréen", u8"Koreanisch", u8"Coreano", u8"Корейский", u8"韩语", u8"韓国語", u8"الكورية", u8"한국어", u8"कोरियाई", u8"Koreaans", u8"קוריאנית", u8"Korece", u8"Korea"}},
    {"hi", u8"हिन्दी",
     {u8"Hindi", u8"Hindi", u8"Hindi", u8"Hindi", u8"Hindi", u8"Hindi", u8"Хинди", u8"印地语", u8"ヒンディー語", u8"الهندية", u8"힌디어", u8"हिन्दी", u8"Hindi", u8"הינדי", u8"Hintçe", u8"Hinda"}},
    {"nl", u8"Nederlands",
     {u8"Neerlandés", u8"Dutch", u8"Holandês", u8"Néerlandais", u8"Niederländisch", u8"Olandese", u8"Нидерландский", u8"荷兰语", u8"オランダ語", u8"الهولندية", u8"네덜란드어", u8"डच", u8"Nederlands", u8"הולנדית", u8"Hollandaca", u8"Nederlanda"}},
    {"he", u8"עברית",
     {u8"Hebreo", u8"Hebrew", u8"Hebraico", u8"Hébreu", u8"Hebräisch", u8"Ebraico", u8"Иврит", u8"希伯来语", u8"ヘブライ語", u8"العبرية", u8"히브리어", u8"हिब्रू", u8"Hebreeuws", u8"עברית", u8"İbranice", u8"Hebrea"}},
    {"tr", u8"Türkçe",
     {u8"Turco", u8"Turkish", u8"Turco", u8"Turc", u8"Türkisch", u8"Turco", u8"Турецкий", u8"土耳其语", u8"トルコ語", u8"التركية", u8"터키어", u8"तुर्की", u8"Turks", u8"טורקית", u8"Türkçe", u8"Turka"}},
    {"eo", u8"Esperanto",
     {u8"Esperanto", u8"Esperanto", u8"Esperanto", u8"Espéranto", u8"Esperanto", u8"Esperanto", u8"Эсперанто", u8"世界语", u8"エスペラント語", u8"الإسبرانتو", u8"에스페란토", u8"एस्पेरांतो", u8"Esperanto", u8"אספרנטו", u8"Esperanto", u8"Esperanto"}},
};

// A linear search of the table codes; returns -1 for a code not in the table.
int langRow(const QString& code)
{
    for (int i = 0; i < 16; ++i)
        if (code == QLatin1String(kLangMeta[i].code))
            return i;
    return -1;
}

// Uses the first theme name, falling back to the second. The icon stays null when the theme has
// neither.
QIcon themeIconOr(const char* first, const char* second)
{
    return QIcon::fromTheme(QLatin1String(first), QIcon::fromTheme(QLatin1String(second)));
}

} // namespace

// The text of the "&Idioma" entry of row `row` while the interface speaks
// `current`: the own name alone, or the name in the interface language
// followed by " - " and the own name.
static QString languageEntryText(int row, const QString& current)
{
    // For interface "en" (column 1) and row 0, this gives "Spanish - Español". Row "it" under "es"
    // gives just "Italiano", since both names are the same. A row equal to the interface language
    // gives its own name alone. An unknown code reads column 0.
    int i = langRow(current);
    if (i < 0)
        i = 0; // es
    const QString own = QString::fromUtf8(kLangMeta[row].ownName);
    const QString inCurrent = QString::fromUtf8(kLangMeta[row].names[i]);
    if (row == i || inCurrent == own)
        return own;
    return inCurrent + QStringLiteral(" - ") + own;
}

// Actions are created with empty text; the retranslateUi call at the end fills every text, and the
// same call runs again on each language change. This must run before buildToolBar, which uses
// m_undoAction and m_redoAction.
void MainWindow::buildMenuBar()
{
    QUndoStack* stack = UndoManager::instance().stack();
    QMenuBar* bar = menuBar();

    m_fileMenu = bar->addMenu(QString());
    m_quitAction = m_fileMenu->addAction(QString());
    m_quitAction->setShortcut(QKeySequence::Quit);
    connect(m_quitAction, &QAction::triggered, this, &MainWindow::onQuit);

    m_editMenu = bar->addMenu(QString());
    // The stack's own undo action follows the stack's enabled state; its text is overwritten by
    // updateUndoRedoTexts.
    m_undoAction = stack->createUndoAction(this, QString());
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_undoAction->setIcon(themeIconOr("edit-undo-symbolic", "edit-undo"));
    m_redoAction = stack->createRedoAction(this, QString());
    m_redoAction->setShortcut(QKeySequence::Redo);
    m_redoAction->setIcon(themeIconOr("edit-redo-symbolic", "edit-redo"));
    // The stack's own actions keep the texts of the language that was
    // installed when they were made, which at start-up is none. These
    // connections, made after the actions' own, write the texts through the
    // translations installed now.
    connect(stack, &QUndoStack::undoTextChanged, this, &MainWindow::updateUndoRedoTexts);
    connect(stack, &QUndoStack::redoTextChanged, this, &MainWindow::updateUndoRedoTexts);
    m_editMenu->addAction(m_undoAction);
    m_editMenu->addAction(m_redoAction);
    m_editMenu->addSeparator();
    // Makes a slot that calls the given FilePanel member on whichever panel is active when the
    // action fires, and does nothing if none is.
    auto onActive = [this](void (FilePanel::*slot)()) {
        return [this, slot] {
            if (m_active)
                (m_active->*slot)();
        };
    };
    m_cutAction = m_editMenu->addAction(QString());
    m_cutAction->setShortcut(QKeySequence::Cut);
    connect(m_cutAction, &QAction::triggered, this, onActive(&FilePanel::onMiniCut));
    m_copyAction = m_editMenu->addAction(QString());
    m_copyAction->setShortcut(QKeySequence::Copy);
    connect(m_copyAction, &QAction::triggered, this, onActive(&FilePanel::onMiniCopy));
    m_pasteAction = m_editMenu->addAction(QString());
    m_pasteAction->setShortcut(QKeySequence::Paste);
    connect(m_pasteAction, &QAction::triggered, this, onActive(&FilePanel::onMiniPaste));
    m_copyToAction = m_editMenu->addAction(QString());
    connect(m_copyToAction, &QAction::triggered, this, &MainWindow::onCopy);
    m_moveToAction = m_editMenu->addAction(QString());
    connect(m_moveToAction, &QAction::triggered, this, &MainWindow::onMove);
    m_deleteAction = m_editMenu->addAction(QString());
    m_deleteAction->setShortcut(QKeySequence::Delete);
    connect(m_deleteAction, &QAction::triggered, this, &MainWindow::onDelete);
    m_deletePermanentlyAction = m_editMenu->addAction(QString());
    m_deletePermanentlyAction->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    connect(m_deletePermanentlyAction, &QAction::triggered, this, &MainWindow::onDeletePermanently);
    m_renameAction = m_editMenu->addAction(QString());
    m_renameAction->setShortcut(QKeySequence(Qt::Key_F2));
    connect(m_renameAction, &QAction::triggered, this, &MainWindow::onRename);
    m_newFolderAction = m_editMenu->addAction(QString());
    m_newFolderAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(m_newFolderAction, &QAction::triggered, this, &MainWindow::onNewFolder);
    m_editMenu->addSeparator();
    m_selectAllAction = m_editMenu->addAction(QString());
    m_selectAllAction->setShortcut(QKeySequence::SelectAll);
    connect(m_selectAllAction, &QAction::triggered, this, &MainWindow::onSelectAll);
    m_invertSelectionAction = m_editMenu->addAction(QString());
    connect(m_invertSelectionAction, &QAction::triggered, this, &MainWindow::onInvertSelection);

    m_viewMenu = bar->addMenu(QString());
    m_viewDetailsAction = m_viewMenu->addAction(QString());
    connect(m_viewDetailsAction, &QAction::triggered, this, &MainWindow::onViewDetails);
    m_viewListAction = m_viewMenu->addAction(QString());
    connect(m_viewListAction, &QAction::triggered, this, &MainWindow::onViewList);
    m_viewIconsAction = m_viewMenu->addAction(QString());
    connect(m_viewIconsAction, &QAction::triggered, this, &MainWindow::onViewIcons);
    m_viewIconsDateAction = m_viewMenu->addAction(QString());
    connect(m_viewIconsDateAction, &QAction::triggered, this, &MainWindow::onViewIconsDate);
    m_viewMenu->addSeparator();
    m_viewLayoutMenu = m_viewMenu->addMenu(QString());
    // The layout submenu is refilled each time it opens, the same way as the tool-bar button's
    // menu.
    connect(m_viewLayoutMenu, &QMenu::aboutToShow, this, [this] { fillLayoutMenu(m_viewLayoutMenu); });
    m_viewMenu->addSeparator();
    m_previewAction = m_viewMenu->addAction(QString());
    connect(m_previewAction, &QAction::triggered, this, &MainWindow::onTogglePreview);

    m_toolsMenu = bar->addMenu(QString());
    m_searchAction = m_toolsMenu->addAction(QString());
    m_searchAction->setShortcut(QKeySequence::Find);
    connect(m_searchAction, &QAction::triggered, this, &MainWindow::onSearch);
    m_batchRenameAction = m_toolsMenu->addAction(QString());
    connect(m_batchRenameAction, &QAction::triggered, this, &MainWindow::onBatchRename);
    m_connectFtpAction = m_toolsMenu->addAction(QString());
    connect(m_connectFtpAction, &QAction::triggered, this, &MainWindow::onConnectFtp);
    m_ftpEventsAction = m_toolsMenu->addAction(QString());
    // Shows the log of the active separate remote panel, or else the dock's panel; the null check
    // covers the case where there is no panel.
    connect(m_ftpEventsAction, &QAction::triggered, this, [this] {
        if (FilePanel* panel = currentRemotePanel())
            panel->showConnectionLog();
    });
    m_sshServersAction = m_toolsMenu->addAction(QString());
    connect(m_sshServersAction, &QAction::triggered, this, &MainWindow::onSshServers);
    m_pasteAsFileAction = m_toolsMenu->addAction(QString());
    connect(m_pasteAsFileAction, &QAction::triggered, this, &MainWindow::onPasteAsFile);
    m_convertAction = m_toolsMenu->addAction(QString());
    connect(m_convertAction, &QAction::triggered, this, &MainWindow::onConvertFiles);
    m_diskUsageAction = m_toolsMenu->addAction(QString());
    connect(m_diskUsageAction, &QAction::triggered, this, [this] {
        // Disk usage runs only for an active local panel; remote panels are ignored.
        if (!m_active || m_active->isRemote())
            return;
        m_active->openDiskUsage(m_active->currentPath());
    });

    m_prefsMenu = bar->addMenu(QString());
    m_languageMenu = m_prefsMenu->addMenu(QString());
    // One checkable action per table row, in table order, with the code as data. retranslateUi
    // relies on the group's action order matching the rows, and onLanguageSelected updates the
    // check marks by that data.
    m_languageGroup = new QActionGroup(this);
    m_languageGroup->setExclusive(true);
    for (const LangMeta& lang : kLangMeta) {
        auto* action = new QAction(m_languageGroup);
        action->setCheckable(true);
        const QString code = QString::fromLatin1(lang.code);
        action->setData(code);
        connect(action, &QAction::triggered, this, [this, code] { onLanguageSelected(code); });
        m_languageMenu->addAction(action);
    }
    m_prefsMenu->addSeparator();
    m_showHiddenAction = m_prefsMenu->addAction(QString());
    m_showHiddenAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    m_showHiddenAction->setCheckable(true);
    connect(m_showHiddenAction, &QAction::triggered, this, &MainWindow::onToggleShowHidden);
    m_darkModeAction = m_prefsMenu->addAction(QString());
    m_darkModeAction->setCheckable(true);
    connect(m_darkModeAction, &QAction::triggered, this, &MainWindow::applyDarkMode);
    m_prefsMenu->addSeparator();
    m_preferencesAction = m_prefsMenu->addAction(QString());
    m_preferencesAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    connect(m_preferencesAction, &QAction::triggered, this, &MainWindow::onPreferences);

    m_helpMenu = bar->addMenu(QString());
    m_helpAction = m_helpMenu->addAction(QString());
    m_helpAction->setShortcut(QKeySequence::HelpContents);
    connect(m_helpAction, &QAction::triggered, this, &MainWindow::onHelp);
    m_aboutAction = m_helpMenu->addAction(QString());
    connect(m_aboutAction, &QAction::triggered, this, &MainWindow::onAbout);

    retranslateUi();
}

// Each undo and redo button runs its default action on click; its arrow opens a history menu that
// is filled each time it is shown.
void MainWindow::buildToolBar()
{
    QToolBar* bar = new QToolBar(tr("Principal"), this);
    bar->setObjectName(QStringLiteral("mainToolBar"));
    bar->setMovable(false);
    addToolBar(bar);

    m_undoButton = new QToolButton(bar);
    m_undoButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_undoButton->setDefaultAction(m_undoAction);
    auto* undoMenu = new QMenu(m_undoButton);
    connect(undoMenu, &QMenu::aboutToShow, this, [this, undoMenu] { fillUndoHistory(undoMenu); });
    m_undoButton->setMenu(undoMenu);
    bar->addWidget(m_undoButton);

    m_redoButton = new QToolButton(bar);
    m_redoButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_redoButton->setDefaultAction(m_redoAction);
    auto* redoMenu = new QMenu(m_redoButton);
    connect(redoMenu, &QMenu::aboutToShow, this, [this, redoMenu] { fillRedoHistory(redoMenu); });
    m_redoButton->setMenu(redoMenu);
    bar->addWidget(m_redoButton);

    bar->addSeparator();
    m_layoutButton = new QToolButton(bar);
    // InstantPopup makes the whole button open the menu, which onLayoutMenuAboutToShow fills on
    // each show.
    m_layoutButton->setPopupMode(QToolButton::InstantPopup);
    m_layoutButtonMenu = new QMenu(m_layoutButton);
    connect(m_layoutButtonMenu, &QMenu::aboutToShow, this, &MainWindow::onLayoutMenuAboutToShow);
    m_layoutButton->setMenu(m_layoutButtonMenu);
    bar->addWidget(m_layoutButton);
    updateLayoutButton();

    bar->addSeparator();
    m_toolSearchAction = bar->addAction(themeIconOr("system-search-symbolic", "system-search"), QString());
    connect(m_toolSearchAction, &QAction::triggered, this, &MainWindow::onSearch);

    // These texts are written again by retranslateUi on each language change.
    m_layoutButton->setText(tr("Paneles ▾"));
    m_layoutButton->setToolTip(tr("Distribución de paneles"));
    m_toolSearchAction->setText(tr("Buscar"));
}

// Newest command first; choosing entry i undoes down to and including i.
void MainWindow::fillUndoHistory(QMenu* menu)
{
    // With index 3, the entries are commands 2, 1 and 0. Choosing command 1 calls setIndex(1),
    // which undoes commands 2 and 1. With index 0 the menu stays empty.
    menu->clear();
    QUndoStack* stack = UndoManager::instance().stack();
    for (int i = stack->index() - 1; i >= 0; --i) {
        QAction* a = menu->addAction(stack->text(i));
        connect(a, &QAction::triggered, this, [i] { UndoManager::instance().stack()->setIndex(i); });
    }
}

// Next command first; choosing entry i redoes up to and including i.
void MainWindow::fillRedoHistory(QMenu* menu)
{
    // With index 1 and count 4, the entries are commands 1, 2 and 3. Choosing command 2 calls
    // setIndex(3), which redoes commands 1 and 2. At the top of the stack the menu stays empty.
    menu->clear();
    QUndoStack* stack = UndoManager::instance().stack();
    for (int i = stack->index(); i < stack->count(); ++i) {
        QAction* a = menu->addAction(stack->text(i));
        connect(a, &QAction::triggered, this, [i] { UndoManager::instance().stack()->setIndex(i + 1); });
    }
}

void MainWindow::retranslateUi()
{
    setWindowTitle(tr("Ombrelune Tessarine"));

    // Every target is checked for null, so this can run before the menus, docks or preview exist.
    auto setTitle = [](QMenu* menu, const QString& text) {
        if (menu)
            menu->setTitle(text);
    };
    setTitle(m_fileMenu, tr("&Archivo"));
    setTitle(m_editMenu, tr("&Edición"));
    setTitle(m_viewMenu, tr("&Vista"));
    setTitle(m_toolsMenu, tr("&Herramientas"));
    setTitle(m_prefsMenu, tr("&Preferencias"));
    setTitle(m_languageMenu, tr("&Idioma"));
    setTitle(m_helpMenu, tr("A&yuda"));
    setTitle(m_viewLayoutMenu, tr("Distribución de paneles"));

    if (m_languageGroup) {
        const QList<QAction*> entries = m_languageGroup->actions();
        // Bounded by both the action count and the table size. A flag icon is set only when its
        // resource exists.
        for (int row = 0; row < entries.size() && row < 16; ++row) {
            entries.at(row)->setText(languageEntryText(row, m_language));
            const QString flag = QStringLiteral(":/flags/flag_%1.svg").arg(QLatin1String(kLangMeta[row].code));
            if (QFile::exists(flag))
                entries.at(row)->setIcon(QIcon(flag));
        }
    }

    auto setText = [](QAction* action, const QString& text) {
        if (action)
            action->setText(text);
    };
    setText(m_quitAction, tr("&Salir"));
    // The undo manager retranslates first, so the texts read next come from the newly installed
    // language.
    UndoManager::instance().retranslate();
    updateUndoRedoTexts();
    // Cut and Paste are translated in the FilePanel context, so they share the panel's own
    // strings.
    setText(m_cutAction, QCoreApplication::translate("FilePanel", "Cortar"));
    setText(m_copyAction, tr("&Copiar"));
    setText(m_pasteAction, QCoreApplication::translate("FilePanel", "Pegar"));
    setText(m_copyToAction, tr("Copiar a…"));
    setText(m_moveToAction, tr("Mover a…"));
    setText(m_deleteAction, tr("&Enviar a la papelera"));
    setText(m_deletePermanentlyAction, tr("Eliminar de&finitivamente"));
    setText(m_renameAction, tr("Re&nombrar"));
    setText(m_newFolderAction, tr("Nueva car&peta"));
    setText(m_selectAllAction, tr("Seleccionar &todo"));
    setText(m_invertSelectionAction, tr("&Invertir selección"));
    setText(m_viewDetailsAction, tr("&Detalles"));
    setText(m_viewListAction, tr("&Lista"));
    setText(m_viewIconsAction, tr("&Íconos"));
    setText(m_viewIconsDateAction, tr("Íconos por &fecha"));
    setText(m_previewAction, tr("&Vista previa"));
    setText(m_treeToggleAction, tr("Árbol de di&rectorios"));
    setText(m_searchAction, tr("&Buscar…"));
    setText(m_batchRenameAction, tr("Renombrado por &lotes…"));
    setText(m_connectFtpAction, tr("&Conectar FTP…"));
    setText(m_ftpEventsAction, tr("Eventos de la conexión FTP"));
    setText(m_sshServersAction, tr("Servidores &SSH…"));
    setText(m_pasteAsFileAction, tr("&Pegar como archivo…"));
    setText(m_convertAction, tr("Con&vertir archivos…"));
    setText(m_diskUsageAction, tr("Analizar espacio en &disco…"));
    setText(m_showHiddenAction, tr("Mostrar archivos &ocultos"));
    setText(m_darkModeAction, tr("Modo &nocturno"));
    setText(m_preferencesAction, tr("&Preferencias…"));
    setText(m_helpAction, tr("&Ayuda…"));
    setText(m_aboutAction, tr("Acerca &de…"));

    if (m_layoutButton) {
        m_layoutButton->setText(tr("Paneles ▾"));
        m_layoutButton->setToolTip(tr("Distribución de paneles"));
    }
    setText(m_toolSearchAction, tr("Buscar"));

    if (m_treeDock)
        m_treeDock->setWindowTitle(tr("Árbol"));
    // A preview that shows a file keeps its own title ("Vista previa — name").
    if (m_preview && m_preview->currentFile().isEmpty())
        m_preview->setWindowTitle(tr("Vista previa — Ombrelune Tessarine"));
    // Replaces any "Remoto: user@host" title that connectFtp set.
    if (m_ftpDock)
        m_ftpDock->setWindowTitle(tr("Conexión remota FTP"));
    if (m_sshDock)
        m_sshDock->setWindowTitle(tr("Servidores SSH"));

    // Replaces whatever the status bar was showing, such as a panel path.
    statusBar()->showMessage(tr("Listo"));
}

// "Deshacer Copiar 2 archivos" while there is something to undo, plain
// "Deshacer" (disabled) otherwise; the same for redo.
void MainWindow::updateUndoRedoTexts()
{
    if (!m_undoAction || !m_redoAction)
        return;
    // A non-empty command text is wrapped in QUndoStack's own "Undo %1" or "Redo %1", so that
    // wording comes from Qt's installed translation.
    const QUndoStack* stack = UndoManager::instance().stack();
    const QString undo = stack->undoText();
    const QString redo = stack->redoText();
    m_undoAction->setText(undo.isEmpty() ? tr("&Deshacer")
                                         : QCoreApplication::translate("QUndoStack", "Undo %1").arg(undo));
    m_redoAction->setText(redo.isEmpty() ? tr("&Rehacer")
                                         : QCoreApplication::translate("QUndoStack", "Redo %1").arg(redo));
}

void MainWindow::changeEvent(QEvent* event)
{
    // The base class handles the event first. Installing or removing a translator sends
    // LanguageChange, which re-runs retranslateUi.
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void MainWindow::onHelp()
{
    HelpDialog::showTopic(this, QString());
}

void MainWindow::onAbout()
{
    // The version comes from the application object, and the text is shown as rich text for the
    // bold name.
    QMessageBox box(QMessageBox::Information, tr("Acerca de Ombrelune Tessarine"),
                    tr("<b>Ombrelune Tessarine</b> v%1<br>Administrador de archivos multi-panel")
                        .arg(QCoreApplication::applicationVersion()),
                    QMessageBox::NoButton, this);
    box.setTextFormat(Qt::RichText);
    box.addButton(tr("Aceptar"), QMessageBox::AcceptRole);
    // When a question hook is set, it is handed the box instead of the box running its own modal
    // loop.
    if (questionHook())
        questionHook()(&box);
    else
        box.exec();
}
