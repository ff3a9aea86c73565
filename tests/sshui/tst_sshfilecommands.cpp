// The SSH panel's file-command helpers: the drag and copy data, the local
// files of a drop, the delete and rename questions, the moves of a drop.
#include "../fs/boxanswerer.h"
#include "fs/remotechain.h"
#include "fs/sshpaths.h"
#include "sshui/sshfilecommands.h"
#include "testenv.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace {

// The name is the text after the last '/', so "/s/a.txt" gives "a.txt". A path with no slash is
// used whole as its name.
VfsEntry entryOf(const QString& path, bool isDir = false, bool isLink = false, qint64 size = 0)
{
    VfsEntry e;
    e.path = path;
    e.name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    e.isDir = isDir;
    e.isSymLink = isLink;
    e.size = size;
    return e;
}

using Moves = QList<QPair<QString, QString>>;

} // namespace

class TestSshFileCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dragAndCopyData()
    {
        // The id is fixed so that the expected mime bytes can be written out literally.
        const QString id = QStringLiteral("0f1e2d3c-aaaa-bbbb-cccc-000000000001");
        std::unique_ptr<QMimeData> drag(SshFileCommands::dragData(
            id, {entryOf(QStringLiteral("/srv/a b.txt"), false, false, 7), entryOf(QStringLiteral("/srv/dir"), true)}));
        QVERIFY(drag);
        // The SshPaths format is the id, then each path, separated by newlines, with no trailing
        // newline. Spaces in a path stay as they are.
        QCOMPARE(drag->data(QLatin1String(SshPaths::kMimeType)),
                 QByteArray("0f1e2d3c-aaaa-bbbb-cccc-000000000001\n/srv/a b.txt\n/srv/dir"));
        // The RemoteChain format is JSON whose "id" field holds the server id.
        QCOMPARE(QJsonDocument::fromJson(drag->data(QLatin1String(RemoteChain::kMimeType))).object().value("id").toString(),
                 id);
        QCOMPARE(drag->text(), QStringLiteral("/srv/a b.txt\n/srv/dir"));
        QVERIFY(!drag->hasUrls());
        // An empty selection gives no mime data at all.
        QVERIFY(!SshFileCommands::dragData(id, {}));

        std::unique_ptr<QMimeData> copy(SshFileCommands::copyData(id, {QStringLiteral("/x"), QStringLiteral("/y")}));
        QCOMPARE(copy->data(QLatin1String(SshPaths::kMimeType)), QByteArray("0f1e2d3c-aaaa-bbbb-cccc-000000000001\n/x\n/y"));
        // Copy data carries only the SshPaths format, unlike drag data.
        QVERIFY(!copy->hasFormat(QLatin1String(RemoteChain::kMimeType)));
        QVERIFY(!SshFileCommands::copyData(id, {}));
        // The count is put into the message as given: 3 becomes "3 elemento(s)".
        QCOMPARE(SshFileCommands::copiedText(3),
                 QStringLiteral("Copiado: 3 elemento(s). Péguelo en un panel local para bajarlo."));

        QString gotId;
        QStringList gotPaths;
        QVERIFY(SshPaths::decode(copy->data(QLatin1String(SshPaths::kMimeType)), &gotId, &gotPaths));
        QCOMPARE(gotId, id);
        QCOMPARE(gotPaths, (QStringList{QStringLiteral("/x"), QStringLiteral("/y")}));
        // The output list is pre-filled to show that a failed decode does not write to it.
        gotPaths = {QStringLiteral("untouched")};
        // An id followed only by empty lines carries no paths, so decoding it fails.
        QVERIFY(!SshPaths::decode(id.toUtf8() + "\n\n", &gotId, &gotPaths));
        QCOMPARE(gotPaths, QStringList{QStringLiteral("untouched")});
    }

    void localFiles()
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a")), QUrl(QStringLiteral("https://example.org/b")),
                      QUrl::fromLocalFile(QStringLiteral("/tmp/c"))});
        // Only local-file URLs count. The https URL is dropped, and the order of the rest is kept.
        QCOMPARE(SshFileCommands::localFiles(&data), (QStringList{QStringLiteral("/tmp/a"), QStringLiteral("/tmp/c")}));
        data.setData(QLatin1String(SshPaths::kMimeType), "id\n/p");
        // Once SshPaths data is present, the drop yields no local files, even though file URLs are
        // still there. A null mime pointer also yields none.
        QCOMPARE(SshFileCommands::localFiles(&data), QStringList());
        QCOMPARE(SshFileCommands::localFiles(nullptr), QStringList());
    }

    void deleteQuestion_data()
    {
        QTest::addColumn<QList<VfsEntry>>("entries");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("confirmed");
        const QList<VfsEntry> one{entryOf(QStringLiteral("/s/a.txt"))};
        const QList<VfsEntry> three{entryOf(QStringLiteral("/s/a")), entryOf(QStringLiteral("/s/b"), true),
                                    entryOf(QStringLiteral("/s/c"))};
        // A single entry is named in «», while several are counted as "N elementos". An empty
        // answer stands for closing the box with Escape.
        QTest::newRow("one, Eliminar") << one << "Eliminar" << "«a.txt»" << true;
        QTest::newRow("several, Eliminar") << three << "Eliminar" << "3 elementos" << true;
        QTest::newRow("Cancelar") << one << "Cancelar" << "«a.txt»" << false;
        QTest::newRow("Escape") << three << QString() << "3 elementos" << false;
    }

    void deleteQuestion()
    {
        QFETCH(QList<VfsEntry>, entries);
        QFETCH(QString, answer);
        QFETCH(QString, what);
        QFETCH(bool, confirmed);
        BoxAnswerer answerer({answer});
        QString defaultText;
        QTimer probe;
        // Polls every millisecond for the open message box and records the text of its default
        // button.
        connect(&probe, &QTimer::timeout, this, [&] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (b && b->defaultButton())
                defaultText = b->defaultButton()->text();
        });
        probe.start(1);
        QCOMPARE(SshFileCommands::confirmDelete(nullptr, QStringLiteral("srv"), entries), confirmed);
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.at(0).title, QStringLiteral("srv"));
        QCOMPARE(answerer.seen.at(0).text,
                 QStringLiteral("¿Eliminar %1 del servidor? Las carpetas se borran con todo su contenido. No hay "
                                "papelera: no se puede deshacer.")
                     .arg(what));
        // Enter does not confirm.
        QCOMPARE(defaultText, QStringLiteral("Cancelar"));
    }

    void deleteFlags()
    {
        // Only a real folder is deleted recursively. A link to a folder has isDir set but still
        // gets false.
        QCOMPARE(SshFileCommands::deleteFlags({entryOf(QStringLiteral("/f")), entryOf(QStringLiteral("/d"), true),
                                               entryOf(QStringLiteral("/l"), true, true)}),
                 (QList<bool>{false, true, false}));
    }

    void rename_data()
    {
        QTest::addColumn<QString>("typed"); // "<cancel>" cancels
        QTest::addColumn<QString>("result"); // "<none>" for no rename
        QTest::addColumn<bool>("warns");
        // The typed name is trimmed. An unchanged or blank name gives no rename, a '/' warns in a
        // second box, and a change of case alone counts as a new name.
        QTest::newRow("blanks trimmed") << "  new.txt " << "new.txt" << false;
        QTest::newRow("same name") << "old.txt" << "<none>" << false;
        QTest::newRow("empty") << "   " << "<none>" << false;
        QTest::newRow("cancelled") << "<cancel>" << "<none>" << false;
        QTest::newRow("slash") << "a/b" << "<none>" << true;
        QTest::newRow("other case") << "OLD.txt" << "OLD.txt" << false;
    }

    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(bool, warns);
        BoxAnswerer answerer({QStringLiteral("OK")});
        // The answerer types this text into the input dialog. The label and the current name are
        // recorded joined by '|'.
        answerer.inputText = typed;
        QTimer cancel;
        if (typed == QLatin1String("<cancel>")) {
            // The cancel row rejects the input dialog as soon as it is modal, so askNewName
            // returns no value.
            connect(&cancel, &QTimer::timeout, this, [] {
                if (auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget()))
                    d->reject();
            });
            cancel.start(1);
        }
        const std::optional<QString> name =
            SshFileCommands::askNewName(nullptr, QStringLiteral("srv"), entryOf(QStringLiteral("/s/old.txt")));
        QCOMPARE(name.value_or(QStringLiteral("<none>")), result);
        QCOMPARE(answerer.seen.size() > 1, warns);
        if (warns)
            QCOMPARE(answerer.seen.at(1).text, QStringLiteral("El nombre no puede tener «/»."));
        if (typed != QLatin1String("<cancel>"))
            QCOMPARE(answerer.seen.at(0).text, QStringLiteral("Nuevo nombre:|old.txt"));
    }

    void moves_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("target");
        QTest::addColumn<Moves>("moves");
        const QString cur = QStringLiteral("/h");
        // Paths are moved into the target folder under their own names. A drop onto the folder
        // being shown moves nothing.
        QTest::newRow("onto the folder shown") << QStringList{"/h/a"} << cur << Moves();
        QTest::newRow("into a folder") << QStringList{"/h/a", "/h/b"} << QStringLiteral("/h/d")
                                       << Moves{{"/h/a", "/h/d/a"}, {"/h/b", "/h/d/b"}};
        // "/h/d" cannot move into its own subfolder and is skipped. "/h/d2" only shares the text
        // prefix "/h/d", so it still moves.
        QTest::newRow("a folder into itself or below is skipped")
            << QStringList{"/h/d", "/h/a", "/h/d2"} << QStringLiteral("/h/d/sub") << Moves{{"/h/a", "/h/d/sub/a"}, {"/h/d2", "/h/d/sub/d2"}};
        // A root target yields "/a", not "//a".
        QTest::newRow("into the root") << QStringList{"/h/a"} << QStringLiteral("/") << Moves{{"/h/a", "/a"}};
    }

    void moves()
    {
        QFETCH(QStringList, paths);
        QFETCH(QString, target);
        QFETCH(Moves, moves);
        // The third argument is the folder the panel is showing.
        QCOMPARE(SshFileCommands::movesInto(paths, target, QStringLiteral("/h")), moves);
    }
};

TZN_TEST_MAIN(TestSshFileCommands)
#include "tst_sshfilecommands.moc"
