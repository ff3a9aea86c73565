// The main window's file commands on the active panel of a real window:
// copy to, move to, trash, permanent deletion, new folder and paste, with
// the dialogs answered the way a user would.
#include "app/mainwindow.h"
#include "fs/fileopsui.h"
#include "fs/localbackend.h"
#include "fs/undomanager.h"
#include "panel/filepanel.h"
#include "tools/clipboardsavedialog.h"

#include "../panel/panelaccess.h"

#include "boxanswerer.h"
#include "temptree.h"
#include "testenv.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

using namespace FileOps;

namespace {

// Polls for up to 20 seconds until no file job runs. cleanup() uses it too, so one test's job
// never runs into the next test.
bool idle()
{
    return TestWait::until([]() { return activeJobs() == 0; }, 20000);
}

// The undo stack is one shared instance for all tests, which is why init() clears it before each
// one.
QUndoStack* stack()
{
    return UndoManager::instance().stack();
}

// A backend that reports itself as a server's, for a panel in remote mode.
class ServerLike : public LocalBackend {
public:
    // Only the scheme changes, so files are still read locally while the panel counts the tab as a
    // server's.
    QString scheme() const override { return QStringLiteral("ftp"); }
};

} // namespace

class TestFileCommands : public QObject {
    Q_OBJECT
private:
    // Built once in initTestCase and destroyed in cleanupTestCase. panel is the window's first
    // panel, and every test works on it.
    std::unique_ptr<MainWindow> window;
    FilePanel* panel = nullptr;

    // Shows `folder` in the active panel with every entry selected.
    bool showSelected(const QString& folder, int count)
    {
        // Navigation is asynchronous, so currentPath is polled until it shows the folder.
        panel->navigateTo(folder);
        if (!TestWait::until([&]() { return panel->currentPath() == folder; }))
            return false;
        return TestWait::until([&]() {
            // selectAll is repeated inside the wait because the entries may load after currentPath
            // changes. A count of 0 suits an empty folder.
            panel->selectAll();
            return panel->selectedFiles().size() == count;
        });
    }

    void setClipboard(const QStringList& paths, const QByteArray& marker, const QByteArray& ssh = QByteArray())
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        // Paths starting with '/' become file URLs and anything else is parsed as a URL, so
        // foreign addresses can sit beside local files.
        for (const QString& p : paths)
            urls << (p.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(p) : QUrl(p));
        data->setUrls(urls);
        // A null marker leaves the gnome-copied-files entry out altogether. An empty but non-null
        // marker would still add it.
        if (!marker.isNull())
            data->setData(QStringLiteral("x-special/gnome-copied-files"), marker);
        if (!ssh.isNull())
            data->setData(QStringLiteral("application/x-tzn-ssh-paths"), ssh);
        // The clipboard takes ownership of data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
    }

private Q_SLOTS:
    // One window serves every test: building it is the slow part.
    void initTestCase()
    {
        // Sets the first-run flag before the window is built. cleanupTestCase clears all settings
        // again.
        QSettings().setValue(QStringLiteral("prefs/firstRunDone"), true);
        window = std::make_unique<MainWindow>();
        window->show();
        panel = window->panel(0);
    }

    void init()
    {
        // Commands act on the active panel, so panel 0 is made active before each test. Clearing
        // the stack makes every undo count start from zero.
        window->onPanelFocused(panel);
        QCOMPARE(window->activePanel(), panel);
        stack()->clear();
    }

    void cleanup()
    {
        QVERIFY(idle());
    }

    void cleanupTestCase()
    {
        // The window is destroyed before the settings are cleared.
        window.reset();
        QSettings().clear();
    }

    void copyAndMoveTo_data()
    {
        QTest::addColumn<bool>("move");
        QTest::newRow("Copiar a…") << false;
        QTest::newRow("Mover a…") << true;
    }

    void copyAndMoveTo()
    {
        QFETCH(bool, move);
        TempTree t;
        t.file(QStringLiteral("src/a.txt"), "a");
        t.file(QStringLiteral("src/dir/b.txt"), "b");
        t.dir(QStringLiteral("dst"));
        QVERIFY(showSelected(t.path("src"), 2));

        {
            // An empty chosenFolder rejects the folder dialog. The recorded text is the dialog's
            // directory, and no job may start after the cancel.
            BoxAnswerer cancelled;
            move ? window->onMove() : window->onCopy();
            QCOMPARE(cancelled.seen.size(), 1);
            QCOMPARE(cancelled.seen.at(0).title, move ? QStringLiteral("Mover a…") : QStringLiteral("Copiar a…"));
            QCOMPARE(cancelled.seen.at(0).text, t.path("src")); // opened at the panel's folder
            QCOMPARE(activeJobs(), 0);
        }

        // The inner block has ended, so only this answerer's timer handles the dialog now.
        BoxAnswerer boxes;
        boxes.chosenFolder = t.path("dst");
        move ? window->onMove() : window->onCopy();
        QVERIFY(idle());
        // Both selected entries arrive recursively. Folders are listed with a trailing '/'.
        QCOMPARE(t.listing(QStringLiteral("dst")), (QStringList{"a.txt", "dir/", "dir/b.txt"}));
        QCOMPARE(t.listing(QStringLiteral("src")).isEmpty(), move);
        // The undo entry appears only once the job has ended, so the count is polled; the whole
        // operation makes a single entry.
        QVERIFY(TestWait::until([]() { return stack()->count() == 1; }));
        // Undoing a copy removes the copies, and undoing a move puts the entries back. Both cases
        // end with dst empty and src complete.
        stack()->undo();
        QVERIFY(t.listing(QStringLiteral("dst")).isEmpty());
        QCOMPARE(t.listing(QStringLiteral("src")), (QStringList{"a.txt", "dir/", "dir/b.txt"}));
    }

    void trash()
    {
        TempTree t;
        t.file(QStringLiteral("src/a.txt"), "a");
        t.file(QStringLiteral("src/b.txt"), "b");
        QVERIFY(showSelected(t.path("src"), 2));
        // A single answer repeats for every box, so each confirmation is answered "No".
        BoxAnswerer no({QStringLiteral("No")});
        window->onDelete();
        QCOMPARE(no.seen.size(), 1);
        QCOMPARE(no.seen.at(0).title, QStringLiteral("Enviar a la papelera"));
        QCOMPARE(no.seen.at(0).text, QStringLiteral("¿Enviar a la papelera 2 elementos?"));
        QCOMPARE(t.listing(QStringLiteral("src")).size(), 2);

        // The same answerer answers the new confirmation "Sí". The earlier box is in its handled
        // list, but the new one is not.
        no.answers = {QStringLiteral("Sí")};
        window->onDelete();
        // The files are gone as soon as onDelete returns, without waiting for idle jobs.
        QVERIFY(t.listing(QStringLiteral("src")).isEmpty());
        QCOMPARE(stack()->count(), 1);
        // One undo entry names the file count, and undoing it brings both files back from the
        // trash.
        QCOMPARE(stack()->text(0), QStringLiteral("Eliminar 2 archivos"));
        stack()->undo();
        QCOMPARE(t.listing(QStringLiteral("src")), (QStringList{"a.txt", "b.txt"}));
    }

    void deletePermanently()
    {
        TempTree t;
        t.file(QStringLiteral("src/only.txt"), "x");
        QVERIFY(showSelected(t.path("src"), 1));
        BoxAnswerer boxes({QStringLiteral("Eliminar definitivamente")});
        window->onDeletePermanently();
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(boxes.seen.at(0).text.startsWith(QStringLiteral("¿Eliminar definitivamente «only.txt»?")));
        QVERIFY(t.listing(QStringLiteral("src")).isEmpty());
        // A permanent deletion leaves no undo entry.
        QCOMPARE(stack()->count(), 0);
    }

    void newFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listing");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("renamedAway"); // the panel's folder renamed elsewhere first
        // Only this row keeps the pre-filled name, so it is the only one that creates a folder and
        // leaves an undo entry.
        QTest::newRow("pre-filled name") << "Nueva carpeta" << QStringList{"Nueva carpeta/", "existe/"} << "" << false;
        QTest::newRow("empty text") << "" << QStringList{"existe/"} << "" << false;
        QTest::newRow("climbing name") << ".." << QStringList{"existe/"} << "«..» no es un nombre de carpeta válido."
                                       << false;
        QTest::newRow("name with a separator") << "../fuera" << QStringList{"existe/"}
                                               << "«../fuera» no es un nombre de carpeta válido." << false;
        // The %1 in these messages is filled with the cwd path in newFolder.
        QTest::newRow("existing folder") << "existe" << QStringList{"existe/"} << "Ya existe %1/existe" << false;
        QTest::newRow("folder renamed away: nothing made") << "Nueva carpeta" << QStringList{"existe/"}
                                                           << "No existe: %1" << true;
    }

    void newFolder()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, listing);
        QFETCH(QString, message);
        QFETCH(bool, renamedAway);
        TempTree t;
        t.dir(QStringLiteral("cwd/existe"));
        // The count is 1 because cwd holds only "existe".
        QVERIFY(showSelected(t.path("cwd"), 1));
        // The folder is renamed after the panel has shown it, so the panel still points at the old
        // path.
        if (renamedAway)
            QVERIFY(QDir().rename(t.path("cwd"), t.path("movida")));
        BoxAnswerer boxes;
        boxes.inputText = typed;
        window->onNewFolder();
        QVERIFY(!boxes.seen.isEmpty());
        QCOMPARE(boxes.seen.at(0).title, QStringLiteral("Nueva carpeta"));
        // The answerer records the label and the pre-filled text joined by '|'.
        QCOMPARE(boxes.seen.at(0).text, QStringLiteral("Nombre:|Nueva carpeta"));
        QCOMPARE(exists(t.path("cwd")), !renamedAway);
        QCOMPARE(t.listing(renamedAway ? QStringLiteral("movida") : QStringLiteral("cwd")), listing);
        // A second recorded box is the error message, and its text must end with the expected
        // message.
        QCOMPARE(boxes.seen.size(), message.isEmpty() ? 1 : 2);
        if (!message.isEmpty())
            QVERIFY2(boxes.seen.at(1).text.endsWith(message.contains(QLatin1String("%1")) ? message.arg(t.path("cwd")) : message),
                     qPrintable(boxes.seen.at(1).text));
        // Only a folder that was actually created leaves an undo entry.
        QCOMPARE(stack()->count(), typed == QLatin1String("Nueva carpeta") && !renamedAway ? 1 : 0);
    }

    void paste_data()
    {
        QTest::addColumn<QByteArray>("marker");
        QTest::addColumn<bool>("moves");
        // Only a first line of exactly "cut" moves. The check is case-sensitive, so "CUT" copies.
        QTest::newRow("cut moves") << QByteArray("cut\nfile:///x") << true;
        QTest::newRow("copy copies") << QByteArray("copy\nfile:///x") << false;
        QTest::newRow("no marker copies") << QByteArray() << false;
        QTest::newRow("CUT in capitals copies") << QByteArray("CUT\nfile:///x") << false;
    }

    void paste()
    {
        QFETCH(QByteArray, marker);
        QFETCH(bool, moves);
        TempTree t;
        t.file(QStringLiteral("src/a.txt"), "a");
        t.dir(QStringLiteral("dst"));
        // The https address sits beside the local file, and the local file must still be pasted.
        setClipboard({t.path("src/a.txt"), QStringLiteral("https://example.org/remote.txt")}, marker);
        // Through the panel's own paste, as the tool bar does it.
        window->panel(0)->navigateTo(t.path("dst"));
        window->panel(0)->onMiniPaste();
        QVERIFY(idle());
        QCOMPARE(t.read(QStringLiteral("dst/a.txt")), QByteArray("a"));
        QCOMPARE(exists(t.path("src/a.txt")), !moves);
        // A moved cut list leaves the clipboard; a copy list stays for more.
        const QMimeData* left = QGuiApplication::clipboard()->mimeData();
        // After a move the clipboard has no URLs, or no data at all. After a copy the URLs stay.
        QCOMPARE(!left || left->urls().isEmpty(), moves);

        // Pasting again: a copy pastes once more, after a cut nothing
        // happens and nothing is reported.
        t.dir(QStringLiteral("dst2"));
        BoxAnswerer boxes;
        window->panel(0)->navigateTo(t.path("dst2"));
        window->panel(0)->onMiniPaste();
        QVERIFY(idle());
        // Any box shown during the second paste fails the test and prints its text.
        QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.seen.value(0).text));
        QCOMPARE(exists(t.path("dst2/a.txt")), !moves);
    }

    // What the user copied while a cut list was being moved stays on the
    // clipboard.
    void pasteOfACutKeepsLaterClipboardContent()
    {
        TempTree t;
        t.file(QStringLiteral("src/a.txt"), "a");
        t.dir(QStringLiteral("dst"));
        setClipboard({t.path("src/a.txt")}, QByteArray("cut\nfile:///x"));
        window->onPanelPasteRequested(t.path("dst"));
        // The clipboard changes while the move may still run. Finishing the move must not clear
        // this newer content.
        QGuiApplication::clipboard()->setText(QStringLiteral("copiado después"));
        QVERIFY(idle());
        QVERIFY(exists(t.path("dst/a.txt")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("copiado después"));
    }

    void pasteSshItemsAndForeignUrls()
    {
        TempTree t;
        t.file(QStringLiteral("src/a.txt"), "a");
        t.dir(QStringLiteral("dst"));
        // SSH items win over the file addresses beside them; the SSH tab
        // that produced them is gone.
        setClipboard({t.path("src/a.txt")}, QByteArray("copy"), QByteArray("4d1b…\n/home/x/remote.txt\n"));
        window->onPanelPasteRequested(t.path("dst"));
        QVERIFY(idle());
        // The local a.txt is not copied either, because the SSH entry takes precedence.
        QVERIFY(t.listing(QStringLiteral("dst")).isEmpty());
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Esa conexión SSH ya está cerrada"));

        window->statusBar()->clearMessage();
        // Dropping an SSH item whose connection is gone reports the same status message.
        window->downloadFromSsh(QByteArray("gone\n/remote/b.txt\n"), t.path("dst")); // a dropped SSH item
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Esa conexión SSH ya está cerrada"));

        // A foreign sftp address starts no job at all and copies nothing.
        setClipboard({QStringLiteral("sftp://host/file.txt")}, QByteArray("copy"));
        window->onPanelPasteRequested(t.path("dst"));
        QCOMPARE(activeJobs(), 0);
        QVERIFY(t.listing(QStringLiteral("dst")).isEmpty());
    }

    void pasteAsFile_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("seen");
        QTest::addColumn<QStringList>("listing");
        // Copied files and an empty clipboard produce the same message box.
        const QString nothing = "Portapapeles|El portapapeles no contiene contenido guardable como archivo.";
        QTest::newRow("copied files: nothing to save") << "files" << nothing << QStringList{};
        QTest::newRow("empty clipboard") << "" << nothing << QStringList{};
        QTest::newRow("text saved in the panel's folder") << "text" << "" << QStringList{"portapapeles.txt"};
        // A remote panel shows neither a box nor the save dialog.
        QTest::newRow("remote panel: nothing at all") << "remote" << "" << QStringList{};
    }

    void pasteAsFile()
    {
        QFETCH(QString, content);
        QFETCH(QString, seen);
        QFETCH(QStringList, listing);
        TempTree t;
        t.dir(QStringLiteral("cwd"));
        // The count is 0 because cwd is empty.
        QVERIFY(showSelected(t.path("cwd"), 0));
        if (content == QLatin1String("files"))
            setClipboard({t.path("cwd")}, QByteArray("copy"));
        else if (content.isEmpty())
            QGuiApplication::clipboard()->clear();
        else
            QGuiApplication::clipboard()->setText(QStringLiteral("hola"));
        ServerLike server;
        PanelTestAccess access(*panel);
        // For the remote row the tab's backend is swapped for ServerLike, and the old one is kept
        // to put back.
        VfsBackend* local = content == QLatin1String("remote") ? access.swapTabBackend(&server) : nullptr;

        BoxAnswerer boxes;
        bool dialogShown = false;
        // BoxAnswerer does not handle this dialog class, so this second timer clicks Save in the
        // save dialog and stops after the first one.
        QTimer saver;
        connect(&saver, &QTimer::timeout, this, [&] {
            if (auto* d = qobject_cast<ClipboardSaveDialog*>(QApplication::activeModalWidget())) {
                saver.stop();
                dialogShown = true;
                d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
            }
        });
        saver.start(10);
        window->onPasteAsFile();
        // The local backend goes back before any check can return early, so later tests see a
        // local panel.
        if (local)
            access.swapTabBackend(local);

        // Joining title and text lets one column cover both cases: no box (an empty string) and
        // one box.
        QCOMPARE(boxes.seen.isEmpty() ? QString() : boxes.seen.at(0).title + QLatin1Char('|') + boxes.seen.at(0).text,
                 seen);
        QCOMPARE(dialogShown, !listing.isEmpty());
        QCOMPARE(t.listing(QStringLiteral("cwd")), listing);
        // Each saved file adds one undo entry.
        QCOMPARE(stack()->count(), listing.size());
        if (listing.isEmpty())
            return;
        QCOMPARE(t.read(QStringLiteral("cwd/portapapeles.txt")), QByteArray("hola"));
        // The panel shows the new file through its own folder watching.
        QVERIFY(TestWait::until([&] { return access.model()->index(t.path("cwd/portapapeles.txt")).isValid(); }));
        stack()->undo();
        QVERIFY(!exists(t.path("cwd/portapapeles.txt")));
    }

    void nothingWithoutSelectionOrPanel()
    {
        TempTree t;
        t.dir(QStringLiteral("empty"));
        QVERIFY(showSelected(t.path("empty"), 0));
        BoxAnswerer boxes;
        window->onCopy();
        window->onMove();
        window->onDelete();
        window->onDeletePermanently();
        // These five commands do nothing with nothing selected and show no box; only batch rename
        // warns.
        window->onRename();
        QVERIFY(boxes.seen.isEmpty());
        window->onBatchRename();
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.at(0).title, QStringLiteral("Renombrado por lotes"));
        QCOMPARE(boxes.seen.at(0).text, QStringLiteral("Seleccione al menos un archivo."));
    }
};

TZN_TEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
