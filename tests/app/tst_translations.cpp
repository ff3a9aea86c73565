// Each translated language as the running program shows it. The menus of
// the main window, the panel's context menus, the preferences and the SSH
// and FTP windows are read in Spanish (the source texts) and again in each
// language: a text that reads the same in both was left untranslated or
// never went through the translation system, unless it holds only names and
// codes or the language keeps that word (the lists of scripts/tscheck.py,
// which also says which languages are checked). No two entries of one menu
// and no two buttons of one button box share an accelerator key, and the
// texts of Qt's own that the program shows (standard buttons, file dialog,
// line-edit menus, undo history, message-box details) come translated.
// Texts with counts read in the plural form each language takes for the
// count (a table of languages and counts).
#include "app/mainwindow.h"
#include "app/qttranslations.h"
#include "app/prefsdialog.h"
#include "remote/connectiondialog.h"
#include "remote/connectionlogwindow.h"
#include "ssh/sshserverstore.h"
#include "sshui/sshpanel.h"
#include "sshui/sshserverdialog.h"
#include "sshui/sshtunneldialog.h"
#include "remote/ftpbackend.h"
#include "tests/panel/panelaccess.h"

#include "temptree.h"
#include "testenv.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

namespace {

// Where a text was read ("prefs/QTabWidget[0]/…#tip") → the text.
using Texts = QMap<QString, QString>;

struct Reading {
    Texts texts;
    QStringList clashes; // "where: «a» and «b» both take Alt+X"
};

// The accelerator of a text as Qt reads it ("&&" is a plain ampersand).
QString mnemonicOf(const QString& text)
{
    return QKeySequence::mnemonic(text).toString();
}

bool isLanguageMenu(const QMenu* menu)
{
    if (!menu || menu->actions().isEmpty())
        return false;
    for (const QAction* a : menu->actions())
        if (!a->actionGroup() || a->data().toString().size() != 2)
            return false;
    return true;
}

void readActions(const QList<QAction*>& actions, const QString& where, Reading& r)
{
    QHash<QString, QString> keys;
    int i = 0;
    for (QAction* a : actions) {
        const QString at = where + QLatin1Char('/') + QString::number(i++);
        if (a->isSeparator() || !a->isVisible() || a->text().isEmpty())
            continue;
        r.texts.insert(at, a->text());
        QString plain = a->text();
        plain.remove(QLatin1Char('&'));
        if (!a->toolTip().isEmpty() && a->toolTip() != plain && a->toolTip() != a->text())
            r.texts.insert(at + QStringLiteral("#tip"), a->toolTip());
        const QString key = mnemonicOf(a->text());
        if (!key.isEmpty()) {
            if (keys.contains(key))
                r.clashes << QStringLiteral("%1: «%2» and «%3» both take %4").arg(where, keys.value(key), a->text(), key);
            else
                keys.insert(key, a->text());
        }
        QMenu* sub = a->menu();
        if (sub && !isLanguageMenu(sub)) {
            Q_EMIT sub->aboutToShow(); // menus filled as they open
            readActions(sub->actions(), at, r);
        }
    }
}

void readMenu(QMenu* menu, const QString& where, Reading& r)
{
    Q_EMIT menu->aboutToShow();
    readActions(menu->actions(), where, r);
}

void readButtonBox(QDialogButtonBox* box, const QString& where, Reading& r)
{
    QHash<QString, QString> keys;
    for (QAbstractButton* b : box->buttons()) {
        const QString key = mnemonicOf(b->text());
        if (key.isEmpty())
            continue;
        if (keys.contains(key))
            r.clashes << QStringLiteral("%1: «%2» and «%3» both take %4").arg(where, keys.value(key), b->text(), key);
        else
            keys.insert(key, b->text());
    }
}

// Every text a person can read in a widget and its children: titles,
// labels, buttons, tool tips, place-holders, list entries, tabs, column
// headers and the menus it holds.
void readWidget(QWidget* w, const QString& where, Reading& r)
{
    auto put = [&](const QString& what, const QString& text) {
        if (!text.trimmed().isEmpty())
            r.texts.insert(where + what, text);
    };
    if (w->isWindow() || qobject_cast<QDockWidget*>(w))
        put(QStringLiteral("#title"), w->windowTitle());
    put(QStringLiteral("#tip"), w->toolTip());
    put(QStringLiteral("#status"), w->statusTip());
    put(QStringLiteral("#help"), w->whatsThis());
    if (auto* label = qobject_cast<QLabel*>(w))
        put(QStringLiteral("#text"), label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        put(QStringLiteral("#text"), button->text());
    if (auto* group = qobject_cast<QGroupBox*>(w))
        put(QStringLiteral("#text"), group->title());
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        put(QStringLiteral("#hint"), edit->placeholderText());
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable())
        for (int i = 0; i < combo->count(); ++i)
            put(QStringLiteral("#item%1").arg(i), combo->itemText(i));
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < tabs->count(); ++i) {
            put(QStringLiteral("#tab%1").arg(i), tabs->tabText(i));
            put(QStringLiteral("#tabtip%1").arg(i), tabs->tabToolTip(i));
        }
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()
        && (qobject_cast<QTreeView*>(w) || qobject_cast<QTableView*>(w)))
        for (int c = 0; c < view->model()->columnCount(); ++c)
            put(QStringLiteral("#column%1").arg(c), view->model()->headerData(c, Qt::Horizontal).toString());
    if (auto* menu = qobject_cast<QMenu*>(w))
        readMenu(menu, where + QStringLiteral("#menu"), r);
    if (auto* tool = qobject_cast<QToolButton*>(w); tool && tool->menu())
        readMenu(tool->menu(), where + QStringLiteral("#menu"), r);
    if (auto* box = qobject_cast<QDialogButtonBox*>(w))
        readButtonBox(box, where, r);

    QHash<QString, int> seen;
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Qt's close buttons of tabs take their tool tip once, when the tab
        // is made, in the language of that moment.
        if (child->inherits("CloseButton"))
            continue;
        const QString kind = QString::fromLatin1(child->metaObject()->className());
        const QString name = child->objectName().isEmpty()
            ? QStringLiteral("%1[%2]").arg(kind).arg(seen[kind]++)
            : child->objectName();
        readWidget(child, where + QLatin1Char('/') + name, r);
    }
}

// The lists of the translation check: the languages checked and the texts
// each keeps as in the source.
struct CheckLists {
    QStringList checked;
    QHash<QString, QStringList> same;
};

CheckLists checkLists()
{
    CheckLists lists;
    QProcess p;
    p.start(QStringLiteral("python3"), {qEnvironmentVariable("TZN_TSCHECK"), QStringLiteral("lists")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return lists;
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    for (const QJsonValue& v : o.value(QStringLiteral("checked")).toArray())
        lists.checked << v.toString();
    const QJsonObject same = o.value(QStringLiteral("same")).toObject();
    for (auto it = same.begin(); it != same.end(); ++it)
        for (const QJsonValue& v : it.value().toArray())
            lists.same[it.key()] << v.toString();
    return lists;
}

// True when a text holds nothing to translate: names and codes (FTP, SSH,
// TAR.GZ, the program's names, units, example host names: the rule of
// scripts/tscheck.py), numbers, punctuation and the test's own data (paths,
// server names).
bool nothingToTranslate(QString text, const QStringList& data)
{
    for (const QString& d : data)
        text.remove(d);
    static const QRegularExpression tags(QStringLiteral("</?[A-Za-z][A-Za-z0-9]*(?:\\s[^<>]*)?/?>"));
    static const QRegularExpression entities(QStringLiteral("&(?:[A-Za-z]+|#\\d+);"));
    static const QRegularExpression names(QStringLiteral(
        "Tessa-Rine|Ombrelune Tessarine|Tessarine|Ombrelune|7-Zip|[\\w.-]*\\.example\\.(?:com|org|net)"
        "|\\b[A-Z0-9][A-Z0-9.]*[A-Z0-9]\\b|\\b[A-Z]\\b|\\bpx\\b|\\b[KMGTPE]i?B\\b"));
    text.remove(tags);
    text.remove(entities);
    text.remove(names);
    for (const QChar c : std::as_const(text))
        if (c.isLetter())
            return false;
    return true;
}

// Every piece of a shown text that holds something to translate (pieces
// are parted by dashes or line breaks, tags and the test's data aside)
// matches a source of the language's list; placeholders in the list stand
// for anything.
bool keptOnPurpose(QString text, const QStringList& same, const QStringList& data)
{
    static const QRegularExpression tags(QStringLiteral("</?[A-Za-z][A-Za-z0-9]*(?:\\s[^<>]*)?/?>"));
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d+"));
    static const QRegularExpression parts(QStringLiteral("\\s*[—–]\\s*|\\n"));
    text.remove(tags);
    for (const QString& d : data)
        text.remove(d);
    QList<QRegularExpression> patterns;
    for (const QString& s : same) {
        QStringList pieces;
        for (const QString& piece : s.split(placeholder))
            pieces << QRegularExpression::escape(piece);
        patterns << QRegularExpression(QRegularExpression::anchoredPattern(pieces.join(QStringLiteral(".*"))));
    }
    for (const QString& piece : text.split(parts)) {
        if (nothingToTranslate(piece, {}))
            continue;
        const bool kept = std::any_of(patterns.cbegin(), patterns.cend(), [&](const QRegularExpression& p) {
            return p.match(piece.trimmed()).hasMatch();
        });
        if (!kept)
            return false;
    }
    return true;
}

QStringList untranslated(const Texts& spanish, const Texts& other, const QStringList& same, const QStringList& data)
{
    QStringList faults;
    for (auto it = spanish.begin(); it != spanish.end(); ++it) {
        const auto shown = other.constFind(it.key());
        if (shown == other.cend()) {
            faults << QStringLiteral("%1: «%2» not shown in this language").arg(it.key(), it.value());
            continue;
        }
        if (*shown == it.value() && !nothingToTranslate(*shown, data) && !keptOnPurpose(*shown, same, data))
            faults << QStringLiteral("%1: «%2»").arg(it.key(), *shown);
    }
    return faults;
}

// A translator that puts planted texts before the installed ones.
class PlantedTranslator : public QTranslator {
public:
    QHash<QPair<QString, QString>, QString> planted;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return planted.value({QString::fromUtf8(context), QString::fromUtf8(source)});
    }
};

// Qt's own texts that the program shows: English sources in Qt's contexts.
struct QtText {
    const char* context;
    const char* source;
    const char* comment;
};
const QtText kQtTexts[] = {
    {"QPlatformTheme", "OK", ""}, {"QPlatformTheme", "Save", ""}, {"QPlatformTheme", "Save All", ""},
    {"QPlatformTheme", "Open", ""}, {"QPlatformTheme", "&Yes", ""}, {"QPlatformTheme", "Yes to &All", ""},
    {"QPlatformTheme", "&No", ""}, {"QPlatformTheme", "N&o to All", ""}, {"QPlatformTheme", "Abort", ""},
    {"QPlatformTheme", "Retry", ""}, {"QPlatformTheme", "Ignore", ""}, {"QPlatformTheme", "Close", ""},
    {"QPlatformTheme", "Cancel", ""}, {"QPlatformTheme", "Discard", ""}, {"QPlatformTheme", "Help", ""},
    {"QPlatformTheme", "Apply", ""}, {"QPlatformTheme", "Reset", ""}, {"QPlatformTheme", "Restore Defaults", ""},
    {"QFileSystemModel", "Name", ""}, {"QFileSystemModel", "Size", ""},
    {"QFileSystemModel", "Type", "All other platforms"}, {"QFileSystemModel", "Date Modified", ""},
    {"QUndoStack", "Undo %1", ""}, {"QUndoStack", "Redo %1", ""}, {"QUndoStack", "Undo", ""},
    {"QUndoStack", "Redo", ""},
    {"QLineEdit", "&Undo", ""}, {"QLineEdit", "&Redo", ""}, {"QLineEdit", "Cu&t", ""}, {"QLineEdit", "&Copy", ""},
    {"QLineEdit", "&Paste", ""}, {"QLineEdit", "Delete", ""}, {"QLineEdit", "Select All", ""},
    {"QWidgetTextControl", "&Undo", ""}, {"QWidgetTextControl", "&Redo", ""}, {"QWidgetTextControl", "Cu&t", ""},
    {"QWidgetTextControl", "&Copy", ""}, {"QWidgetTextControl", "&Paste", ""}, {"QWidgetTextControl", "Delete", ""},
    {"QWidgetTextControl", "Select All", ""}, {"QWidgetTextControl", "Copy &Link Location", ""},
    {"QMessageBox", "Show Details...", ""}, {"QMessageBox", "Hide Details...", ""},
    {"QFileDialog", "Look in:", ""}, {"QFileDialog", "File &name:", ""}, {"QFileDialog", "Files of type:", ""},
    {"QFileDialog", "Directory:", ""}, {"QFileDialog", "Back", ""}, {"QFileDialog", "Forward", ""},
    {"QFileDialog", "Parent Directory", ""}, {"QFileDialog", "Create New Folder", ""},
    {"QFileDialog", "List View", ""}, {"QFileDialog", "Detail View", ""}, {"QFileDialog", "New Folder", ""},
    {"QFileDialog", "&Open", ""}, {"QFileDialog", "&Save", ""}, {"QFileDialog", "&Choose", ""},
    {"QFileDialog", "&Rename", ""}, {"QFileDialog", "&Delete", ""}, {"QFileDialog", "Show &hidden files", ""},
    {"QFileDialog", "&New Folder", ""}, {"QFileDialog", "Open", ""}, {"QFileDialog", "Save As", ""},
    {"QFileDialog", "Find Directory", ""}, {"QFileDialog", "All Files (*)", ""},
    {"QFileDialog", "Recent Places", ""}, {"QFileDialog", "Go back", ""}, {"QFileDialog", "Go forward", ""},
    {"QFileDialog", "Go to the parent directory", ""}, {"QFileDialog", "Create a New Folder", ""},
    {"QFileDialog", "Change to list view mode", ""}, {"QFileDialog", "Change to detail view mode", ""},
    {"QFileDialog", "Remove", ""},
};

// The texts with counts that the plural table reads: the status line, the
// deletion questions, the search results and the transfers (an upload's
// end and a copy as the Edit menu's undo entry names it).
struct CountedText {
    const char* context;
    const char* source;
};
const CountedText kCountedTexts[] = {
    {"FilePanel", "%Ln elemento(s) — %1 sel., %2"},
    {"MainWindow", "¿Enviar a la papelera %Ln elemento(s)?"},
    {"FileOps", "¿Eliminar definitivamente %Ln elemento(s)?"},
    {"SearchDialog", "%Ln resultado(s) encontrado(s)."},
    {"FilePanel", "Subida completa: %Ln archivo(s)"},
    {"UndoManager", "Copiar %Ln archivo(s)"},
};
constexpr int kCountedTextCount = int(std::size(kCountedTexts));

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private:
    CheckLists lists;
    std::unique_ptr<MainWindow> win;
    TempTree tree;
    QString folder;
    QString serverId;
    SshServerProfile server;
    // The remote panel's fixture: a server never connected and its listing.
    std::unique_ptr<FilePanel> remotePanel;
    FtpBackend ftp;
    QStandardItemModel remoteListing;
    QStringList data; // the test's own data, shown as it is in every language
    Reading spanish;

    FilePanel* panel() const { return win->findChild<FilePanel*>(); }

    // Everything the check reads, in the language installed now.
    Reading readAll()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
        Reading r;
        readActions(win->menuBar()->actions(), QStringLiteral("menus"), r);
        if (auto* bar = win->findChild<QToolBar*>(QStringLiteral("mainToolBar")))
            readWidget(bar, QStringLiteral("toolbar"), r);

        PanelTestAccess x(*panel());
        const QList<std::pair<QString, QString>> menus = {
            {QStringLiteral("file"), folder + QStringLiteral("/nota.txt")},
            {QStringLiteral("folder"), folder + QStringLiteral("/sub")},
            {QStringLiteral("archive"), folder + QStringLiteral("/datos.txt.gz")},
            {QStringLiteral("background"), QString()},
        };
        for (const auto& [name, path] : menus) {
            QMenu menu;
            x.buildLocalMenu(&menu, path, path.isEmpty() ? QStringList() : QStringList{path});
            readActions(menu.actions(), QStringLiteral("panel-") + name, r);
        }
        for (const QString& path : {QStringLiteral("/srv/docs"), QStringLiteral("/srv/informe.pdf"), QString()}) {
            QMenu menu;
            PanelTestAccess(*remotePanel).buildRemoteMenu(&menu, path);
            readActions(menu.actions(), QStringLiteral("remote-panel:") + path, r);
        }

        PrefsDialog prefs;
        readWidget(&prefs, QStringLiteral("prefs"), r);
        SshServerDialog servers(nullptr, serverId);
        readWidget(&servers, QStringLiteral("ssh-servers"), r);
        for (int kind : {SshTunnelProfile::Local, SshTunnelProfile::Remote, SshTunnelProfile::Dynamic}) {
            SshTunnelProfile t = server.tunnels.constFirst();
            t.kind = kind;
            SshTunnelDialog dialog(t);
            readWidget(&dialog, QStringLiteral("ssh-tunnel%1").arg(kind), r);
        }
        {
            SshPanel sshPanel(server);
            readWidget(&sshPanel, QStringLiteral("ssh-panel"), r);
        }
        ConnectionDialog ftpDialog(nullptr, ConnectionProfile());
        readWidget(&ftpDialog, QStringLiteral("ftp-connect"), r);
        if (ConnectionLogViewer* viewer = ConnectionLogViewer::existing())
            readWidget(viewer, QStringLiteral("ftp-log"), r);
        return r;
    }

    void switchTo(const QString& code)
    {
        win->onLanguageSelected(code);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void initTestCase()
    {
        lists = checkLists();
        QVERIFY2(lists.checked.contains(QStringLiteral("es")), "scripts/tscheck.py lists gave nothing");
        // Only the test's own applications: "Abrir con" lists no installed one.
        TestEnv::isolateApplications();

        tree.file(QStringLiteral("f/nota.txt"), "texto\n");
        tree.dir(QStringLiteral("f/sub"));
        const QString plain = tree.file(QStringLiteral("f/datos.txt"), "contenido\n");
        QProcess gzip;
        gzip.start(QStringLiteral("gzip"), {QStringLiteral("-f"), plain});
        QVERIFY(gzip.waitForFinished());
        folder = tree.path(QStringLiteral("f"));

        server.name = QStringLiteral("192.0.2.7");
        server.host = QStringLiteral("192.0.2.7");
        server.user = QStringLiteral("u");
        SshTunnelProfile tunnel;
        tunnel.listenPort = 8080;
        tunnel.targetPort = 80;
        server.tunnels << tunnel;
        serverId = SshServerStore::instance()->save(server);
        server.id = serverId;
        data = {folder, tree.root(), QStringLiteral("u@192.0.2.7:22"), QStringLiteral("ftp@127.0.0.1:21"),
                QStringLiteral("informe.pdf"), QStringLiteral("docs"), QStringLiteral("srv")};
        // The languages' own names, which the preferences list as they are.
        for (const char* name : {"Español", "English", "Português", "Français", "Deutsch", "Italiano", "Русский",
                                 "中文", "日本語", "العربية", "한국어", "हिन्दी", "Nederlands", "עברית", "Türkçe", "Esperanto"})
            data << QString::fromUtf8(name);

        remotePanel = std::make_unique<FilePanel>();
        for (const auto& [path, dir] : {std::pair<QString, bool>{QStringLiteral("/srv/docs"), true},
                                        {QStringLiteral("/srv/informe.pdf"), false}}) {
            auto* item = new QStandardItem(QFileInfo(path).fileName());
            item->setData(path, Qt::UserRole);
            item->setData(dir, Qt::UserRole + 1);
            remoteListing.appendRow(item);
        }
        PanelTestAccess(*remotePanel).setRemote(&ftp, &remoteListing, tree.dir(QStringLiteral("remoto")));

        ConnectionLogWindow::Asker asker;
        asker.saveQuestion = [](QWidget*) { return ConnectionLogWindow::SaveAnswer::DontSave; };
        ConnectionLogWindow::setAsker(asker);
        ConnectionLogWindow::open(QStringLiteral("FTP"), QStringLiteral("ftp@127.0.0.1:21"));

        QSettings().setValue("prefs/firstRunDone", true);
        QSettings().setValue("language", "es");
        win = std::make_unique<MainWindow>();
        win->resize(1000, 700);
        win->show();
        QVERIFY(QTest::qWaitForWindowExposed(win.get()));
        panel()->navigateTo(folder);
        QVERIFY(PanelTestAccess(*panel()).waitListed());
        spanish = readAll();
        QVERIFY(spanish.texts.size() > 300);
    }

    void cleanupTestCase()
    {
        PanelTestAccess(*remotePanel).setRemote(nullptr, nullptr, QString());
        remotePanel.reset();
        win.reset();
    }

    void cleanup() { switchTo(QStringLiteral("es")); }

    void windowsReadInTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : checkLists().checked)
            QTest::newRow(qPrintable(code)) << code;
    }

    void windowsReadInTheLanguage()
    {
        QFETCH(QString, code);
        switchTo(code);
        const Reading shown = readAll();
        QVERIFY2(shown.clashes.isEmpty(), qPrintable(shown.clashes.join(QLatin1Char('\n'))));
        if (code == QLatin1String("es"))
            return; // the source texts themselves
        const QStringList faults = untranslated(spanish.texts, shown.texts, lists.same.value(code), data);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 text(s) read as in Spanish:\n").arg(faults.size())
                                              + faults.join(QLatin1Char('\n'))));
    }

    // The check itself finds a planted doubled accelerator, and a text left
    // in Spanish in an otherwise translated window.
    void plantedFaultsAreFound()
    {
        switchTo(QStringLiteral("en"));
        PlantedTranslator planted;
        planted.planted.insert({QStringLiteral("MainWindow"), QStringLiteral("Re&nombrar")}, QStringLiteral("&Rename"));
        planted.planted.insert({QStringLiteral("PrefsDialog"), QStringLiteral("Modo nocturno")},
                               QStringLiteral("Modo nocturno"));
        QCoreApplication::installTranslator(&planted);
        const Reading shown = readAll();
        QCoreApplication::removeTranslator(&planted);

        QCOMPARE(shown.clashes.size(), 1);
        QVERIFY2(shown.clashes.constFirst().contains(QStringLiteral("«&Redo» and «&Rename» both take Alt+R")),
                 qPrintable(shown.clashes.constFirst()));
        const QStringList faults = untranslated(spanish.texts, shown.texts, lists.same.value("en"), data);
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.constFirst().startsWith(QStringLiteral("prefs/")) && faults.constFirst().endsWith(QStringLiteral("«Modo nocturno»")),
                 qPrintable(faults.constFirst()));
    }

    // Qt's own texts, from the Qt translation the program loads for the
    // language (or its own translation of a Qt context).
    void qtTextsInTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : checkLists().checked)
            if (code != QLatin1String("en")) // Qt's sources are English
                QTest::newRow(qPrintable(code)) << code;
    }

    void qtTextsInTheLanguage()
    {
        QFETCH(QString, code);
        QTranslator qt;
        const QString qtFile = QtTranslations::file(code);
        QVERIFY2(!qtFile.isEmpty() && qt.load(qtFile), qPrintable(qtFile));
        QTranslator app;
        QVERIFY(app.load(QStringLiteral(":/i18n/tzn_%1").arg(code)));
        QStringList faults;
        for (const QtText& t : kQtTexts) {
            QString shown = qt.translate(t.context, t.source, t.comment);
            if (shown.isEmpty())
                shown = app.translate(t.context, t.source, t.comment);
            const QString source = QString::fromUtf8(t.source);
            if (shown.isEmpty() || (shown == source && !nothingToTranslate(shown, {})
                                    && !lists.same.value(code).contains(source)))
                faults << QStringLiteral("%1 «%2» → «%3»").arg(QString::fromUtf8(t.context), source, shown);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(qtFile + QStringLiteral(":\n") + faults.join(QLatin1Char('\n'))));
    }

    // Each count reads with the plural form its language takes for it, as
    // the program shows it after switching to the language. One row per
    // language and count, the expected texts in the order of kCountedTexts;
    // a language gets its rows once its translation is complete.
    void countsReadInThePluralForm_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("expected");
        const struct {
            const char* code;
            int n;
            QStringList texts;
        } rows[] = {
            {"ru", 0, {"0 элементов — выделено %1, %2", "Переместить 0 элементов в корзину?",
                       "Удалить 0 элементов безвозвратно?", "Найдено 0 результатов.",
                       "Загрузка на сервер завершена: 0 файлов", "копирование 0 файлов"}},
            {"ru", 1, {"1 элемент — выделено %1, %2", "Переместить 1 элемент в корзину?",
                       "Удалить 1 элемент безвозвратно?", "Найден 1 результат.",
                       "Загрузка на сервер завершена: 1 файл", "копирование 1 файла"}},
            {"ru", 2, {"2 элемента — выделено %1, %2", "Переместить 2 элемента в корзину?",
                       "Удалить 2 элемента безвозвратно?", "Найдено 2 результата.",
                       "Загрузка на сервер завершена: 2 файла", "копирование 2 файлов"}},
            {"ru", 3, {"3 элемента — выделено %1, %2", "Переместить 3 элемента в корзину?",
                       "Удалить 3 элемента безвозвратно?", "Найдено 3 результата.",
                       "Загрузка на сервер завершена: 3 файла", "копирование 3 файлов"}},
            {"ru", 5, {"5 элементов — выделено %1, %2", "Переместить 5 элементов в корзину?",
                       "Удалить 5 элементов безвозвратно?", "Найдено 5 результатов.",
                       "Загрузка на сервер завершена: 5 файлов", "копирование 5 файлов"}},
            {"ru", 11, {"11 элементов — выделено %1, %2", "Переместить 11 элементов в корзину?",
                        "Удалить 11 элементов безвозвратно?", "Найдено 11 результатов.",
                        "Загрузка на сервер завершена: 11 файлов", "копирование 11 файлов"}},
            {"ru", 21, {"21 элемент — выделено %1, %2", "Переместить 21 элемент в корзину?",
                        "Удалить 21 элемент безвозвратно?", "Найден 21 результат.",
                        "Загрузка на сервер завершена: 21 файл", "копирование 21 файла"}},
            {"ru", 22, {"22 элемента — выделено %1, %2", "Переместить 22 элемента в корзину?",
                        "Удалить 22 элемента безвозвратно?", "Найдено 22 результата.",
                        "Загрузка на сервер завершена: 22 файла", "копирование 22 файлов"}},
            {"ru", 101, {"101 элемент — выделено %1, %2", "Переместить 101 элемент в корзину?",
                         "Удалить 101 элемент безвозвратно?", "Найден 101 результат.",
                         "Загрузка на сервер завершена: 101 файл", "копирование 101 файла"}},
            {"ru", 111, {"111 элементов — выделено %1, %2", "Переместить 111 элементов в корзину?",
                         "Удалить 111 элементов безвозвратно?", "Найдено 111 результатов.",
                         "Загрузка на сервер завершена: 111 файлов", "копирование 111 файлов"}},
        };
        for (const auto& row : rows)
            QTest::addRow("%s %d", row.code, row.n) << QString::fromLatin1(row.code) << row.n << row.texts;
    }

    void countsReadInThePluralForm()
    {
        QFETCH(QString, code);
        QFETCH(int, n);
        QFETCH(QStringList, expected);
        QVERIFY2(lists.checked.contains(code), qPrintable(code + QStringLiteral(" is not a complete translation")));
        QCOMPARE(expected.size(), kCountedTextCount);
        switchTo(code);
        QStringList shown;
        for (const CountedText& t : kCountedTexts)
            shown << QCoreApplication::translate(t.context, t.source, nullptr, n);
        QCOMPARE(shown, expected);
    }
};

TZN_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
