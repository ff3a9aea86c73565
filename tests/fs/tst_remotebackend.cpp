// The remote backend base: the upload plan on real local trees, and the
// one-argument forms that forward to the callback forms.
#include "fs/remotebackend.h"

#include "temptree.h"
#include "testenv.h"

#include <QTest>

namespace {

// Records what the base forwards (flags as 0/1: isDir, callback given);
// the protocol operations are not used.
class RecordingBackend : public RemoteBackend {
public:
    // Call log in order of arrival; the one-argument forms are expected to show up here with an
    // empty callback.
    QStringList calls;
    QString scheme() const override { return QStringLiteral("test"); }
    bool isReady() const override { return true; }
    void listDir(const QString&) override {}
    void list(const QString&, Listed) override {}
    void connectToHost(const QString&, quint16, const QString&, const QString&) override {}
    void disconnectFromHost() override {}
    // The callback forms only record their arguments and never call back, so nothing waits on a
    // result.
    void mkdir(const QString& p, Done d) override { calls << QStringLiteral("mkdir %1 %2").arg(p).arg(bool(d)); }
    void remove(const QString& p, bool isDir, Done d) override
    {
        calls << QStringLiteral("remove %1 %2 %3").arg(p).arg(isDir).arg(bool(d));
    }
    void rename(const QString& f, const QString& t, Done d) override
    {
        calls << QStringLiteral("rename %1 %2 %3").arg(f, t).arg(bool(d));
    }
    void download(const QString& r, const QString& l, Done d) override
    {
        calls << QStringLiteral("download %1 %2 %3").arg(r, l).arg(bool(d));
    }
    void upload(const QString& l, const QString& r, Done d) override
    {
        calls << QStringLiteral("upload %1 %2 %3").arg(l, r).arg(bool(d));
    }
    void cancelPending() override {}
    using RemoteBackend::download;
    using RemoteBackend::mkdir;
    using RemoteBackend::remove;
    using RemoteBackend::rename;
    using RemoteBackend::upload;
};

// "d <remote>" or "f <remote>", with the local path checked against the
// tree: it must be the absolute path whose remote form is given.
QStringList describe(const QList<RemoteBackend::UploadItem>& plan, const TempTree& t)
{
    QStringList out;
    for (const RemoteBackend::UploadItem& item : plan) {
        QString local = item.localPath;
        // The tree root is cut from the front, so "<root>/one/a.txt" reads "/one/a.txt" and the
        // expected plans do not depend on where the tree lies.
        local.remove(0, t.root().size());
        out << QStringLiteral("%1 %2 <- %3").arg(item.isDir ? "d" : "f", item.remotePath, local);
    }
    return out;
}

} // namespace

class TestRemoteBackend : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives paths relative to the tree, the remote folder, and the expected plan in the
    // form describe produces.
    void planUpload_data()
    {
        QTest::addColumn<QStringList>("given"); // relative to the tree
        QTest::addColumn<QString>("remoteDir");
        QTest::addColumn<QStringList>("plan");

        QTest::newRow("one file") << QStringList{"a.txt"} << "/srv" << QStringList{"f /srv/a.txt <- /a.txt"};
        // A trailing slash on the remote folder is not doubled: "/srv/" still gives "/srv/a.txt".
        QTest::newRow("folder with a slash") << QStringList{"a.txt"} << "/srv/" << QStringList{"f /srv/a.txt <- /a.txt"};
        QTest::newRow("empty folder name gives root paths")
            << QStringList{"a.txt"} << "" << QStringList{"f /a.txt <- /a.txt"};
        // Inside a folder, files come in code-point order, so "B.txt" precedes "a.txt". A
        // subfolder's own step comes before its contents.
        QTest::newRow("folder, then its entries by name, then the subfolder's")
            << QStringList{"one"} << "/up"
            << QStringList{"d /up/one <- /one", "f /up/one/B.txt <- /one/B.txt", "f /up/one/a.txt <- /one/a.txt",
                           "d /up/one/sub <- /one/sub", "f /up/one/sub/deep.txt <- /one/sub/deep.txt"};
        // The walk is breadth-first across both given folders: both top folders first, then each
        // one's direct entries in turn, then the next level down.
        QTest::newRow("two folders breadth-first")
            << QStringList{"one", "two"} << "/up"
            << QStringList{"d /up/one <- /one", "d /up/two <- /two", "f /up/one/B.txt <- /one/B.txt",
                           "f /up/one/a.txt <- /one/a.txt", "d /up/one/sub <- /one/sub",
                           "f /up/two/.hidden <- /two/.hidden", "d /up/two/inner <- /two/inner",
                           "f /up/one/sub/deep.txt <- /one/sub/deep.txt", "f /up/two/inner/x <- /two/inner/x"};
        QTest::newRow("missing path and link to a folder give nothing")
            << QStringList{"missing", "dirlink", "a.txt"} << "/srv" << QStringList{"f /srv/a.txt <- /a.txt"};
        QTest::newRow("link to a file is a file under its own name")
            << QStringList{"filelink"} << "/srv" << QStringList{"f /srv/filelink <- /filelink"};
        QTest::newRow("empty folder is one step") << QStringList{"empty"} << "/srv"
                                                  << QStringList{"d /srv/empty <- /empty"};
        QTest::newRow("trailing slash on a local folder")
            << QStringList{"empty/"} << "/srv" << QStringList{"d /srv/empty <- /empty"};
        // Only the link to a file survives in "mixed"; the link to a folder and the dangling link
        // give no step.
        QTest::newRow("links and sockets inside a folder")
            << QStringList{"mixed"} << "/srv"
            << QStringList{"d /srv/mixed <- /mixed", "f /srv/mixed/tofile <- /mixed/tofile"};
    }
    void planUpload()
    {
        QFETCH(QStringList, given);
        QFETCH(QString, remoteDir);
        QFETCH(QStringList, plan);
        TempTree t;
        t.file("a.txt", "a");
        t.file("one/a.txt", "a");
        t.file("one/B.txt", "b");
        t.file("one/sub/deep.txt", "d");
        t.file("two/.hidden", "h");
        t.file("two/inner/x", "x");
        t.dir("empty");
        t.link("dirlink", t.path("one"));
        t.link("filelink", t.path("a.txt"));
        t.dir("mixed");
        t.link("mixed/todir", t.path("one"));
        t.link("mixed/tofile", t.path("a.txt"));
        t.link("mixed/dangling", t.path("nothing"));
        QStringList paths;
        // Paths are joined with a plain slash, so "empty/" reaches planUpload with its trailing
        // slash.
        for (const QString& g : given)
            paths << t.root() + QLatin1Char('/') + g;
        QCOMPARE(describe(RemoteBackend::planUpload(paths, remoteDir), t), plan);
    }

    // Calls go through a VfsBackend reference, so the base's one-argument forms are what run. Each
    // must reach the matching callback form with no callback, and remove must reach it with isDir
    // 0.
    void oneArgumentFormsForward()
    {
        RecordingBackend b;
        VfsBackend& v = b;
        QVERIFY(v.mkdir("/d"));
        QVERIFY(v.remove("/folder-or-file"));
        QVERIFY(v.rename("/a", "/b"));
        v.download("/r", "/l");
        v.upload("/l", "/r");
        // copyTo and moveTo return false and add nothing to the call log.
        QVERIFY(!v.copyTo("/a", "/b"));
        QVERIFY(!v.moveTo("/a", "/b"));
        QCOMPARE(b.calls, (QStringList{"mkdir /d 0", "remove /folder-or-file 0 0", "rename /a /b 0", "download /r /l 0",
                                       "upload /l /r 0"}));
    }

    // log() follows the ConnectionLog's lifetime: it reads null again once the object is deleted,
    // with no setLog call in between.
    void logPointerFollowsTheLog()
    {
        RecordingBackend b;
        QVERIFY(!b.log());
        auto* log = new ConnectionLog("FTP", "u@h:21");
        b.setLog(log);
        QCOMPARE(b.log(), log);
        delete log;
        QVERIFY(!b.log());
    }
};

TZN_TEST_MAIN(TestRemoteBackend)
#include "tst_remotebackend.moc"
