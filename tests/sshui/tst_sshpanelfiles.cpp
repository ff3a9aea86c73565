// The SSH panel's file side against a real sshd: the copy command and the
// drag data, finding the panel from its data, deleting (a link to a folder
// leaves its target), pasting and dropping local files, moving its own
// rows by dropping them, refusing drops while disconnected, and the
// context menu per selection.
#include "sshui/sshpanel.h"
#include "sshui/sshpanel_p.h"

#include "../fs/boxanswerer.h"
#include "../ssh/sshtestsupport.h"
#include "fs/remotechain.h"
#include "fs/sshpaths.h"
#include "ssh/sshsession.h"
#include "testenv.h"

#include <QClipboard>
#include <QDropEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTreeView>
#include <QtTest>

class TestSshPanelFiles : public QObject {
    Q_OBJECT

    SshTest::Server server;
    // Polls every 20 ms from initTestCase onward, so a host key question raised inside any
    // blocking connect call gets answered.
    QTimer hostKeys;

    // Builds a profile for the local test sshd, starting at `folder`, and connects. It returns
    // null when the listing of `folder` does not show within 20 s, so the callers' QVERIFY(panel)
    // fails instead of the test working on a half-open panel.
    std::unique_ptr<SshPanel> openAt(const QString& folder)
    {
        SshServerProfile p;
        p.name = QStringLiteral("prueba");
        p.host = QStringLiteral("127.0.0.1");
        p.port = server.sshd.port();
        p.user = SshTest::currentUser();
        p.startPath = folder;
        auto panel = std::make_unique<SshPanel>(p);
        // Set before connectToServer so that the connection uses the test server's client
        // directory rather than the user's own.
        panel->sshSession->sshDir = server.clientDir;
        panel->resize(900, 500);
        panel->show();
        panel->connectToServer();
        // A timeout here gives null, never a panel still listing another folder.
        if (!waitListed(*panel, folder))
            return nullptr;
        return panel;
    }

    static bool waitListed(SshPanel& panel, const QString& path)
    {
        return TestWait::until([&] {
            // The path alone can change before the listing arrives. Requiring the status text to
            // begin with the path followed by " — " waits for the status that follows the listing.
            return panel.currentPath == path && panel.statusLabel->text().startsWith(path + QStringLiteral(" — "));
        }, 20000);
    }

    // Reads column 0 of the sort proxy, which is what the view shows. The names are sorted so
    // comparisons do not depend on the view's sort order.
    static QStringList tableNames(const SshPanel& panel)
    {
        QStringList names;
        for (int row = 0; row < panel.sortProxy->rowCount(); ++row)
            names << panel.sortProxy->index(row, 0).data().toString();
        names.sort();
        return names;
    }

    // Returns the first proxy row whose name matches, or an invalid index when no row has that
    // name.
    static QModelIndex rowOf(const SshPanel& panel, const QString& name)
    {
        for (int row = 0; row < panel.sortProxy->rowCount(); ++row) {
            if (panel.sortProxy->index(row, 0).data().toString() == name)
                return panel.sortProxy->index(row, 0);
        }
        return QModelIndex();
    }

    static void select(SshPanel& panel, const QStringList& names)
    {
        // Clearing first makes each call replace the selection; an empty list leaves nothing
        // selected.
        panel.fileView->clearSelection();
        for (const QString& name : names)
            panel.fileView->selectionModel()->select(rowOf(panel, name),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Sends a drag enter and, when it was accepted, a drop at `name`'s row
    // (an empty name: below the rows). True when the drag was accepted.
    static bool dropOn(SshPanel& panel, QMimeData* data, const QString& name)
    {
        QWidget* viewport = panel.fileView->viewport();
        // With an empty name the point is 5 px above the viewport's bottom, which lies below the
        // few rows these tests list in a 500 px high panel.
        const QPoint at = name.isEmpty() ? QPoint(10, viewport->height() - 5)
                                         : panel.fileView->visualRect(rowOf(panel, name)).center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        // The drop is only sent after an accepted enter, so the return value tells whether the
        // panel accepted this data at all.
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // On failure the sshd's own error is shown as the message.
        QVERIFY2(server.start(), qPrintable(server.sshd.error()));
        // The server's key is new to every panel's session: yes to it.
        connect(&hostKeys, &QTimer::timeout, this, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->objectName() == QLatin1String("sshHostKeyQuestion") && box->button(QMessageBox::Yes))
                box->button(QMessageBox::Yes)->click();
        });
        hostKeys.start(20);
    }

    // The copy command and a drag carry the panel id and the paths; the
    // panel is found from them while it lives.
    void copyAndDragData()
    {
        TempTree remote;
        remote.file(QStringLiteral("a.txt"), "a");
        remote.file(QStringLiteral("b.txt"), "b");
        remote.dir(QStringLiteral("sub"));
        auto panel = openAt(remote.root());
        QVERIFY(panel);
        const QString id = panel->property("sshPanelId").toString();
        QSignalSpy status(panel.get(), &SshPanel::statusChanged);

        // The clipboard is primed so that copying with no selection can be shown to leave it
        // untouched and to emit no status.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        panel->fileView->clearSelection();
        panel->copySelection();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QCOMPARE(status.count(), 0);

        select(*panel, {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("sub")});
        panel->copySelection();
        const QByteArray bytes = QGuiApplication::clipboard()->mimeData()->data(SshPanel::kMimeType);
        // The payload is the panel id on the first line, then one path per line with no trailing
        // newline. For three items that gives id + 3 paths and so exactly 3 newlines.
        QVERIFY(bytes.startsWith(id.toUtf8() + '\n'));
        QVERIFY(!bytes.endsWith('\n'));
        QCOMPARE(bytes.count('\n'), 3);
        QCOMPARE(status.last().at(0).toString(),
                 QStringLiteral("Copiado: 3 elemento(s). Péguelo en un panel local para bajarlo."));

        // All three columns of a single row must still give a single path, not one per column.
        QModelIndexList indexes;
        for (int col = 0; col < 3; ++col)
            indexes << panel->sortProxy->index(rowOf(*panel, QStringLiteral("a.txt")).row(), col);
        std::unique_ptr<QMimeData> drag(panel->sortProxy->mimeData(indexes));
        QVERIFY(drag);
        QCOMPARE(drag->data(SshPanel::kMimeType), id.toUtf8() + '\n' + remote.path(QStringLiteral("a.txt")).toUtf8());
        // The JSON payload of the RemoteChain type carries the same panel id under "id".
        QCOMPARE(QJsonDocument::fromJson(drag->data(QLatin1String(RemoteChain::kMimeType))).object().value("id").toString(),
                 id);
        // An index in column 1 alone yields no mime data.
        QVERIFY(!panel->sortProxy->mimeData({panel->sortProxy->index(0, 1)}));

        QStringList paths;
        // While the panel lives, the id resolves to it and every path is handed back.
        QCOMPARE(SshPanel::fromMime(bytes, &paths), panel.get());
        QCOMPARE(paths.size(), 3);
        paths.clear();
        // An id with no path lines resolves to no panel and leaves `paths` empty.
        QVERIFY(!SshPanel::fromMime(id.toUtf8(), &paths));
        QVERIFY(paths.isEmpty());
        // After the panel is destroyed the id no longer resolves, yet the three paths are still
        // parsed out.
        panel.reset();
        QVERIFY(!SshPanel::fromMime(bytes, &paths));
        QCOMPARE(paths.size(), 3);
    }

    // Deleting asks first; a link to a folder goes as a link.
    void deletes()
    {
        TempTree remote;
        remote.file(QStringLiteral("target/keep.txt"), "keep");
        remote.file(QStringLiteral("tree/in/x.txt"), "x");
        // `link` is a symbolic link to the `target` folder, so deleting it must not reach
        // keep.txt.
        remote.link(QStringLiteral("link"), remote.path(QStringLiteral("target")));
        remote.file(QStringLiteral("stay.txt"), "s");
        auto panel = openAt(remote.root());
        QVERIFY(panel);
        select(*panel, {QStringLiteral("tree"), QStringLiteral("link")});
        {
            // Cancel is answered. Exactly one box must appear, its text must count both selected
            // items, and `tree` must survive.
            BoxAnswerer no({QStringLiteral("Cancelar")});
            panel->deleteSelected();
            QCOMPARE(no.seen.size(), 1);
            QVERIFY(no.seen.at(0).text.startsWith(QStringLiteral("¿Eliminar 2 elementos del servidor?")));
        }
        QVERIFY(QFileInfo::exists(remote.path(QStringLiteral("tree/in/x.txt"))));
        BoxAnswerer yes({QStringLiteral("Eliminar")});
        panel->deleteSelected();
        // Only the two unselected names may remain; the deletion runs asynchronously, hence the
        // wait.
        QVERIFY(TestWait::until([&] { return tableNames(*panel) == QStringList({"stay.txt", "target"}); }, 30000));
        // exists() follows the link, so isSymLink() is also checked; a dangling link still left
        // behind would fail.
        QCOMPARE(QFileInfo(remote.path(QStringLiteral("link"))).exists() || QFileInfo(remote.path(QStringLiteral("link"))).isSymLink(), false);
        QVERIFY(QFileInfo::exists(remote.path(QStringLiteral("target/keep.txt"))));
        QVERIFY(!QFileInfo::exists(remote.path(QStringLiteral("tree"))));
    }

    // Pasting and dropping local files upload them (into a folder row, or
    // the folder shown); non-local addresses and SSH paths are not files.
    void pastesAndDropsLocalFiles()
    {
        TempTree remote;
        remote.dir(QStringLiteral("into"));
        remote.file(QStringLiteral("plain.txt"), "p");
        TempTree local;
        const QString one = local.file(QStringLiteral("one.txt"), "1");
        const QString two = local.file(QStringLiteral("two.txt"), "2");
        auto panel = openAt(remote.root());
        QVERIFY(panel);

        auto* data = new QMimeData;
        // One local file and one https address: only one.txt may arrive, and the web address must
        // be skipped.
        data->setUrls({QUrl::fromLocalFile(one), QUrl(QStringLiteral("https://example.org/x"))});
        QGuiApplication::clipboard()->setMimeData(data);
        panel->pasteClipboard();
        QVERIFY(TestWait::until([&] { return tableNames(*panel).contains(QStringLiteral("one.txt")); }, 30000));

        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(two)});
        // Dropping on a folder row uploads into that folder.
        QVERIFY(dropOn(*panel, &files, QStringLiteral("into")));
        QVERIFY(TestWait::until([&] { return QFileInfo::exists(remote.path(QStringLiteral("into/two.txt"))); }, 30000));
        // Dropping on a file row uploads into the folder shown instead.
        QVERIFY(dropOn(*panel, &files, QStringLiteral("plain.txt")));
        QVERIFY(TestWait::until([&] { return tableNames(*panel).contains(QStringLiteral("two.txt")); }, 30000));

        // SSH paths beside file addresses are not local files.
        QMimeData both;
        both.setUrls({QUrl::fromLocalFile(two)});
        // SSH paths sent together with file URLs make the drag refused at enter, even though the
        // URL is local.
        both.setData(SshPanel::kMimeType, "gone-panel\n/x");
        QVERIFY(!dropOn(*panel, &both, QString()));

        // Once disconnected, a plain local file drop is refused as well.
        panel->disconnectFromServer();
        QVERIFY(!dropOn(*panel, &files, QString()));
    }

    // The panel's own rows dropped on a folder row move there; onto the
    // folder shown or a file row nothing moves; a folder never goes into
    // itself.
    void movesOwnRows()
    {
        TempTree remote;
        remote.file(QStringLiteral("a.txt"), "a");
        remote.file(QStringLiteral("d/inner.txt"), "i");
        remote.file(QStringLiteral("f.txt"), "f");
        remote.file(QStringLiteral("dest/a.txt"), "existing");
        auto panel = openAt(remote.root());
        QVERIFY(panel);
        const QString id = panel->property("sshPanelId").toString();
        // Builds data in the panel's own format with its live id, as a drag from its own rows
        // would, and hands ownership to the caller.
        const auto own = [&](const QStringList& names) {
            auto* data = new QMimeData;
            QStringList paths;
            for (const QString& n : names)
                paths << remote.path(n);
            data->setData(SshPanel::kMimeType, SshPaths::encode(id, paths));
            return data;
        };
        std::unique_ptr<QMimeData> onFile(own({QStringLiteral("a.txt")}));
        // Accepted on a file row, yet nothing moves there; the check that a.txt stayed at the root
        // follows the wait below.
        QVERIFY(dropOn(*panel, onFile.get(), QStringLiteral("f.txt")));
        std::unique_ptr<QMimeData> intoItself(own({QStringLiteral("d"), QStringLiteral("f.txt")}));
        // `d` dropped onto itself together with f.txt: f.txt moves into d while d stays where it
        // is, its inner.txt still at d/inner.txt.
        QVERIFY(dropOn(*panel, intoItself.get(), QStringLiteral("d")));
        QVERIFY(TestWait::until([&] { return QFileInfo::exists(remote.path(QStringLiteral("d/f.txt"))); }, 30000));
        QVERIFY(QFileInfo::exists(remote.path(QStringLiteral("d/inner.txt"))));
        QVERIFY(QFileInfo::exists(remote.path(QStringLiteral("a.txt"))));
        // A name that exists at the target is never replaced.
        std::unique_ptr<QMimeData> clash(own({QStringLiteral("a.txt")}));
        // Started here, so it holds only the status messages from the clashing drop onward.
        QSignalSpy status(panel.get(), &SshPanel::statusChanged);
        QVERIFY(dropOn(*panel, clash.get(), QStringLiteral("dest")));
        QVERIFY(TestWait::until([&] {
            for (const auto& s : status)
                if (s.at(0).toString().contains(QStringLiteral("ya existe")))
                    return true;
            return false;
        }, 30000));
        // 8 bytes is the length of "existing", so dest/a.txt was not replaced by the 1-byte
        // source, which also stays put.
        QCOMPARE(QFile(remote.path(QStringLiteral("dest/a.txt"))).size(), qint64(8));
        QVERIFY(QFileInfo::exists(remote.path(QStringLiteral("a.txt"))));
    }

    // Entries are menu texts joined by '|', with "-" for a separator and parentheses around a
    // disabled action.
    void contextMenus_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("entries");
        QTest::newRow("nothing") << QStringList()
                                 << "Nueva carpeta|Subir archivos…|Subir carpeta…|Actualizar|-|Abrir la terminal aquí";
        QTest::newRow("one file") << QStringList{"f.txt"}
                                  << "Abrir|Vista previa|Descargar en…|-|Renombrar|Eliminar|Copiar la ruta|-|Nueva carpeta|"
                                     "Subir archivos…|Subir carpeta…|Actualizar|-|Abrir la terminal aquí";
        QTest::newRow("one folder") << QStringList{"d"}
                                    << "Abrir carpeta|Descargar en…|-|Renombrar|Eliminar|Copiar la ruta|-|Nueva carpeta|"
                                       "Subir archivos…|Subir carpeta…|Actualizar|-|Abrir la terminal aquí";
        // With two items the open and preview actions are absent, and Renombrar is listed but
        // disabled.
        QTest::newRow("two") << QStringList{"d", "f.txt"}
                             << "Descargar en…|-|(Renombrar)|Eliminar|Copiar la ruta|-|Nueva carpeta|"
                                "Subir archivos…|Subir carpeta…|Actualizar|-|Abrir la terminal aquí";
    }

    void contextMenus()
    {
        QFETCH(QStringList, selected);
        QFETCH(QString, entries);
        TempTree remote;
        remote.file(QStringLiteral("f.txt"), "f");
        remote.dir(QStringLiteral("d"));
        auto panel = openAt(remote.root());
        QVERIFY(panel);
        select(*panel, selected);
        QStringList seen;
        // The comparison after showContextMenu relies on that call returning only once the menu is
        // closed. So the menu is read from a zero-delay timer that runs while it is open.
        QTimer::singleShot(0, this, [&] {
            QTest::qWaitFor([&] { return QApplication::activePopupWidget() != nullptr; }, 5000);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // If no popup shows within 5 s, `seen` stays empty and the comparison below fails.
            if (!menu)
                return;
            for (QAction* a : menu->actions())
                seen << (a->isSeparator() ? QStringLiteral("-") : a->isEnabled() ? a->text() : "(" + a->text() + ")");
            menu->close();
        });
        panel->showContextMenu(QPoint(5, 5));
        QCOMPARE(seen.join(QLatin1Char('|')), entries);
    }
};

TZN_TEST_MAIN(TestSshPanelFiles)
#include "tst_sshpanelfiles.moc"
