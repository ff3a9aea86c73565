// Drops on a panel's views, by format: file URLs, trash items, SSH paths and
// remote items, on local and remote panels. Each case sends real drag-enter,
// drag-move and drop events with real MIME data to a view's viewport.
#include "panelaccess.h"
#include "../fs/boxanswerer.h"
#include "remote/ftpbackend.h"

#include "fs/localbackend.h"
#include "fs/remotechain.h"
#include "temptree.h"
#include "testenv.h"
#include "tools/trash.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QUrl>

namespace {

// The action is the one the panel sets while the drag moves over it; the
// drop itself accepts the proposed action for file URLs.
struct Outcome {
    // Drives drops onto a panel's views and checks which data format wins and which signal the
    // panel emits. dragAndDrop sends drag-enter, drag-move and drop events in that order to one
    // widget, with the same MIME data and modifiers. It records in Outcome whether enter and drop
    // were accepted and which action the move settled on. routing builds a panel on a temp folder
    // and registers three remote sources by id. It then fills the MIME data for each row, aims at
    // the details viewport or the date viewport, and compares the spied signals and their
    // arguments with the row. remoteItemsFormat pins RemoteChain's byte format and round trip, and
    // tooltipShowsName checks the details view's tooltips.
    bool enterAccepted = false;
    bool dropAccepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

Outcome dragAndDrop(QWidget* target, const QPoint& pos, QMimeData* mime, Qt::KeyboardModifiers mods)
{
    Outcome out;
    // Both copy and move are offered, so the panel's choice between them appears in
    // Outcome.action: move by default, copy with Ctrl or for trash and remote items.
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(pos, offered, mime, Qt::LeftButton, mods);
    QCoreApplication::sendEvent(target, &enter);
    out.enterAccepted = enter.isAccepted();
    QDragMoveEvent move(pos, offered, mime, Qt::LeftButton, mods);
    QCoreApplication::sendEvent(target, &move);
    // A refused move leaves IgnoreAction, and rows that expect refusal skip the action comparison.
    out.action = move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
    QDropEvent drop(QPointF(pos), offered, mime, Qt::LeftButton, mods);
    // sendEvent is synchronous, so each event has been handled when isAccepted is read.
    QCoreApplication::sendEvent(target, &drop);
    out.dropAccepted = drop.isAccepted();
    return out;
}

} // namespace

class TestPanelDrops : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void routing_data()
    {
        // Each row gives the target view, whether the panel shows a server, a payload name,
        // whether Ctrl is held, whether enter and drop are accepted, the expected action and the
        // expected signal; an empty signal means that none of the three spied signals may fire.
        QTest::addColumn<QString>("view");     // details, date
        QTest::addColumn<bool>("remote");      // the panel shows a server
        QTest::addColumn<QString>("payload");  // what the drag carries
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("signal");   // what the panel emits on the drop

        const int copy = Qt::CopyAction;
        const int move = Qt::MoveAction;
        QTest::newRow("local: files from elsewhere move") << "details" << false << "files" << false << true << move << "filesDropped";
        QTest::newRow("local: files with Ctrl copy") << "details" << false << "files" << true << true << copy << "filesDropped";
        QTest::newRow("local: files of the shown folder still go to it") << "details" << false << "own files" << false << true << move << "filesDropped";
        // A drag that holds only web links is still accepted as a move, but nothing is emitted for
        // it.
        QTest::newRow("local: web links are taken and do nothing") << "details" << false << "web" << false << true << move << "";
        QTest::newRow("local: trash items restore as a copy") << "details" << false << "trash" << false << true << copy << "trashItemsDropped";
        QTest::newRow("local: trash items with Ctrl too") << "details" << false << "trash" << true << true << copy << "trashItemsDropped";
        QTest::newRow("local: trash items win over their file URLs") << "details" << false << "trash+files" << false << true << copy << "trashItemsDropped";
        QTest::newRow("local: SSH paths are handed on") << "details" << false << "ssh" << false << true << copy << "sshFilesDropped";
        QTest::newRow("local: remote items of a live server are copied") << "details" << false << "remote" << false << true << copy << "";
        // "remote gone" names an id whose backend was destroyed after registration, so the drag is
        // refused at enter and at drop.
        QTest::newRow("local: remote items of a gone server are refused") << "details" << false << "remote gone" << false << false << copy << "";
        QTest::newRow("date view: trash items restore") << "date" << false << "trash" << false << true << copy << "trashItemsDropped";
        QTest::newRow("date view: files from elsewhere") << "date" << false << "files" << true << true << copy << "filesDropped";
        QTest::newRow("date view: files of the shown folder do nothing") << "date" << false << "own files" << false << true << move << "";
        QTest::newRow("remote: files are uploaded as a copy") << "details" << true << "files" << false << true << copy << "";
        QTest::newRow("remote: trash format is not read, its URLs upload") << "details" << true << "trash+files" << false << true << copy << "";
        QTest::newRow("remote: own entries cannot drop on themselves") << "details" << true << "remote own" << false << false << copy << "";
        QTest::newRow("remote: entries of another server are copied") << "details" << true << "remote" << false << true << copy << "";
    }
    void routing()
    {
        QFETCH(QString, view);
        QFETCH(bool, remote);
        QFETCH(QString, payload);
        QFETCH(bool, ctrl);
        QFETCH(bool, accepted);
        QFETCH(int, action);
        QFETCH(QString, signal);
        // Copies from the never-connected servers fail and say so in a box.
        BoxAnswerer answerer;

        TempTree t;
        const QString shown = t.dir(QStringLiteral("shown"));
        t.dir(QStringLiteral("shown/sub"));
        const QString own = t.file(QStringLiteral("shown/own.txt"), "o");
        const QString a = t.file(QStringLiteral("elsewhere/a.txt"), "a");
        const QString b = t.file(QStringLiteral("elsewhere/b.txt"), "b");

        FilePanel p;
        PanelTestAccess x(p);
        p.resize(800, 600);
        p.show();
        p.navigateTo(shown);
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QVERIFY(x.waitListed());
        FtpBackend panelServer;
        FtpBackend otherServer;
        // "own" is the server that a remote panel shows and "other" is a second live one; the
        // payloads below pick one of these ids.
        RemoteChain::registerSource(QStringLiteral("own"), &panelServer);
        RemoteChain::registerSource(QStringLiteral("other"), &otherServer);
        {
            // A server that has gone away leaves its id behind.
            FtpBackend gone;
            // The backend is destroyed at the end of this block while "gone" stays registered,
            // which is the case the "remote gone" row needs.
            RemoteChain::registerSource(QStringLiteral("gone"), &gone);
        }
        // A remote panel shows "/srv/in" of panelServer, so its own entries and uploads are judged
        // against that server.
        if (remote)
            x.setRemote(&panelServer, nullptr, QStringLiteral("/srv/in"));

        auto* mime = new QMimeData;
        QStringList expectedPaths;
        const QByteArray trashBytes("trash-record\n");
        const QByteArray sshBytes("ssh-panel-1\n/home/u/x");
        if (payload == QLatin1String("files") || payload == QLatin1String("trash+files")) {
            // The https link sits between two local files and is left out of expectedPaths: only
            // local paths reach filesDropped, in their original order.
            mime->setUrls({QUrl::fromLocalFile(a), QUrl(QStringLiteral("https://example.org/x")), QUrl::fromLocalFile(b)});
            expectedPaths = QStringList{a, b};
        } else if (payload == QLatin1String("own files")) {
            mime->setUrls({QUrl::fromLocalFile(own)});
            expectedPaths = QStringList{own};
        } else if (payload == QLatin1String("web")) {
            mime->setUrls({QUrl(QStringLiteral("https://example.org/x"))});
        } else if (payload == QLatin1String("ssh")) {
            mime->setData(QStringLiteral("application/x-tzn-ssh-paths"), sshBytes);
        } else if (payload.startsWith(QLatin1String("remote"))) {
            // "remote own" maps to the panel's server, "remote gone" to the destroyed one, and any
            // other remote payload maps to "other".
            const QString id = payload == QLatin1String("remote own") ? QStringLiteral("own")
                : payload == QLatin1String("remote gone")            ? QStringLiteral("gone")
                                                                     : QStringLiteral("other");
            mime->setData(QLatin1String(RemoteChain::kMimeType),
                          RemoteChain::encode(id, {RemoteChain::Item{QStringLiteral("/r/a.txt"), false, 1}}));
        }
        // Both "trash" and "trash+files" carry the trash record; with "trash+files" the same data
        // also holds a and b as URLs, so that row shows which format the panel reads first.
        if (payload.startsWith(QLatin1String("trash")))
            mime->setData(QLatin1String(Trash::kMimeType), trashBytes);

        QWidget* target = x.details()->viewport();
        // The drop point lies over the "sub" row, so the argument checks prove that the drop still
        // targets the shown folder.
        QPoint pos = x.details()->visualRect(x.model()->index(shown + QStringLiteral("/sub"))).center(); // over a folder entry
        if (view == QLatin1String("date")) {
            // In these rows mode 3 is the date view; its viewport becomes the target and a point
            // near its corner is used.
            p.setViewMode(3);
            target = x.dateViewport();
            target->setAcceptDrops(true); // as the finished date view does; drags reach only such widgets
            pos = QPoint(10, 10);
        }

        QSignalSpy files(&p, &FilePanel::filesDropped);
        QSignalSpy trash(&p, &FilePanel::trashItemsDropped);
        QSignalSpy ssh(&p, &FilePanel::sshFilesDropped);
        const Outcome out = dragAndDrop(target, pos, mime, ctrl ? Qt::ControlModifier : Qt::NoModifier);
        // The panel has handled all three events by now, so the data can go.
        delete mime;

        QCOMPARE(out.enterAccepted, accepted);
        QCOMPARE(out.dropAccepted, accepted);
        if (accepted)
            QCOMPARE(int(out.action), action);
        QCOMPARE(files.size(), signal == QLatin1String("filesDropped") ? 1 : 0);
        QCOMPARE(trash.size(), signal == QLatin1String("trashItemsDropped") ? 1 : 0);
        QCOMPARE(ssh.size(), signal == QLatin1String("sshFilesDropped") ? 1 : 0);
        if (!files.isEmpty()) {
            QCOMPARE(files.at(0).at(0).toStringList(), expectedPaths);
            // The second argument is the shown folder even though the pointer was over "sub".
            QCOMPARE(files.at(0).at(1).toString(), shown); // the shown folder, never the entry under the drop
            QCOMPARE(files.at(0).at(2).value<Qt::DropAction>(), Qt::DropAction(action));
        }
        if (!trash.isEmpty()) {
            QCOMPARE(trash.at(0).at(0).toByteArray(), trashBytes);
            QCOMPARE(trash.at(0).at(1).toString(), shown);
        }
        if (!ssh.isEmpty()) {
            QCOMPARE(ssh.at(0).at(0).toByteArray(), sshBytes);
            QCOMPARE(ssh.at(0).at(1).toString(), shown);
        }
        // panelServer was declared after p and is destroyed before it, so the panel's reference to
        // it is cleared first.
        x.setRemote(nullptr, nullptr, QString());
    }

    void remoteItemsFormat()
    {
        FtpBackend server; // never connected
        RemoteChain::registerSource(QStringLiteral("fmt"), &server);
        // 5000000000 is above the 32-bit range, so the size must survive encode and decode as a
        // 64-bit number; the path also holds a space.
        const QList<RemoteChain::Item> items{{QStringLiteral("/r/a b.txt"), false, 5000000000LL},
                                             {QStringLiteral("/r/d"), true, 0}};
        const QByteArray bytes = RemoteChain::encode(QStringLiteral("fmt"), items);
        // Compact JSON with the source id and one object per item, holding keys d, p and s in that
        // order.
        QCOMPARE(bytes, QByteArray(R"({"id":"fmt","items":[{"d":false,"p":"/r/a b.txt","s":5000000000},{"d":true,"p":"/r/d","s":0}]})"));
        QMimeData mime;
        mime.setData(QLatin1String(RemoteChain::kMimeType), bytes);
        QList<RemoteChain::Item> back;
        // decode returns the backend registered under the encoded id, which here is the server
        // itself.
        QCOMPARE(RemoteChain::decode(&mime, &back), static_cast<RemoteBackend*>(&server));
        QCOMPARE(back.size(), 2);
        QCOMPARE(back.at(0).path, items.at(0).path);
        QCOMPARE(back.at(0).size, items.at(0).size);
        QVERIFY(back.at(1).isDir);
        // Null MIME data returns null and leaves back untouched, so it still holds the two items
        // from the earlier decode.
        QVERIFY(!RemoteChain::decode(nullptr, &back));
        QCOMPARE(back.size(), 2); // no payload leaves the list alone
    }

    void tooltipShowsName()
    {
        TempTree t;
        const QString f = t.file(QStringLiteral("d/una nota.txt"), "12345");
        FilePanel p;
        PanelTestAccess x(p);
        p.resize(800, 600);
        p.show();
        p.navigateTo(t.path(QStringLiteral("d")));
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QVERIFY(x.waitListed());
        // Over the size column the name shows all the same.
        const QPoint pos = x.details()->visualRect(x.model()->index(f).siblingAtColumn(1)).center();
        QHelpEvent help(QEvent::ToolTip, pos, x.details()->viewport()->mapToGlobal(pos));
        QCoreApplication::sendEvent(x.details()->viewport(), &help);
        QVERIFY(TestWait::until([] { return QToolTip::isVisible(); }));
        QCOMPARE(QToolTip::text(), QStringLiteral("una nota.txt"));
        // The only row is far above y=500, so this tooltip request hits no entry and the tooltip
        // must hide.
        QHelpEvent nowhere(QEvent::ToolTip, QPoint(5, 500), x.details()->viewport()->mapToGlobal(QPoint(5, 500)));
        QCoreApplication::sendEvent(x.details()->viewport(), &nowhere);
        QVERIFY(TestWait::until([] { return !QToolTip::isVisible(); }));
    }
};

TZN_TEST_MAIN(TestPanelDrops)
#include "tst_paneldrops.moc"
