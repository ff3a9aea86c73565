// The panel's cut/copy list on the clipboard, byte for byte, the paste
// request, and the thumbnails of the icons view.
#include "panelaccess.h"
#include "remote/ftpbackend.h"

#include "fs/localbackend.h"
#include "temptree.h"
#include "testenv.h"

#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {

const QString kCopied = QStringLiteral("x-special/gnome-copied-files");

QImage redImage()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

} // namespace

class TestPanelClipboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row picks cut or copy and the names to select. The rows cover both header words, more
    // than one path, and a name that needs UTF-8 and percent-encoding.
    void cutCopyBytes_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("cut of two files") << true << QStringList({"a.txt", "b.txt"});
        QTest::newRow("copy of one file") << false << QStringList({"a.txt"});
        QTest::newRow("copy of a name with non-ASCII letters and a space") << false << QStringList({"año nuevo.txt"});
    }
    // Selects the files, then triggers cut or copy. Exactly one of cutRequested and copyRequested
    // must fire, and the clipboard must hold both the list under kCopied and a URL list, each in
    // selection order.
    void cutCopyBytes()
    {
        QFETCH(bool, cut);
        QFETCH(QStringList, names);
        TempTree t;
        QStringList paths;
        for (const QString& n : std::as_const(names))
            paths << t.file(QStringLiteral("f/") + n, "x");
        FilePanel p;
        PanelTestAccess x(p);
        p.navigateTo(t.path(QStringLiteral("f")));
        QVERIFY(x.waitListed());
        x.select(names);
        // Pins the selection order first, so the byte comparison below can be built by joining
        // paths.
        QCOMPARE(p.selectedFiles(), paths);
        QSignalSpy cuts(&p, &FilePanel::cutRequested);
        QSignalSpy copies(&p, &FilePanel::copyRequested);
        if (cut)
            p.onMiniCut();
        else
            p.onMiniCopy();
        QCOMPARE(cuts.size(), cut ? 1 : 0);
        QCOMPARE(copies.size(), cut ? 0 : 1);

        const QMimeData* mime = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
        QVERIFY(mime);
        QByteArray expected = cut ? "cut\n" : "copy\n";
        // For example, cutting a.txt and b.txt gives "cut\n<tmp>/f/a.txt\n<tmp>/f/b.txt": one
        // header line, then one path per line, with no newline after the last path.
        expected += paths.join(QLatin1Char('\n')).toUtf8();
        QCOMPARE(mime->data(kCopied), expected);
        QVERIFY(!mime->data(kCopied).endsWith('\n'));
        QList<QUrl> urls;
        for (const QString& path : std::as_const(paths))
            urls << QUrl::fromLocalFile(path);
        QCOMPARE(mime->urls(), urls);
        // Only the non-ASCII row. The list under kCopied carries the name's UTF-8 bytes unescaped,
        // while text/uri-list percent-encodes those bytes and the space.
        if (names.constFirst().startsWith(QLatin1String("año"))) {
            QVERIFY(mime->data(kCopied).contains("a\xc3\xb1o nuevo.txt"));
            QVERIFY(mime->data(QStringLiteral("text/uri-list")).contains("a%C3%B1o%20nuevo.txt"));
        }
    }

    // With the folder listed but nothing selected, neither copy nor cut replaces the clipboard
    // text set beforehand, and no copy request is emitted.
    void nothingSelectedLeavesClipboard()
    {
        TempTree t;
        t.file(QStringLiteral("f/a.txt"));
        FilePanel p;
        PanelTestAccess x(p);
        p.navigateTo(t.path(QStringLiteral("f")));
        QVERIFY(x.waitListed());
        QApplication::clipboard()->setText(QStringLiteral("antes"));
        QSignalSpy copies(&p, &FilePanel::copyRequested);
        p.onMiniCopy();
        p.onMiniCut();
        QCOMPARE(copies.size(), 0);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("antes"));
    }

    void pasteRequest_data()
    {
        QTest::addColumn<bool>("remote");
        QTest::newRow("local panel pastes into its folder") << false;
        QTest::newRow("remote panel hands no paste target on") << true;
    }
    // In local mode, putOnClipboard emits cutRequested, and paste emits pasteRequested whose first
    // argument is the panel's folder. In remote mode neither signal fires, and the clipboard text
    // set here is left as it was.
    void pasteRequest()
    {
        QFETCH(bool, remote);
        TempTree t;
        const QString folder = t.dir(QStringLiteral("f"));
        FilePanel p;
        PanelTestAccess x(p);
        p.navigateTo(folder);
        // Only serves as the backend pointer handed to setRemote, so the remote row exercises the
        // panel's own branching.
        FtpBackend server; // never connected
        if (remote)
            x.setRemote(&server, nullptr, QStringLiteral("/srv/in"));
        QApplication::clipboard()->setText(QStringLiteral("antes"));
        QSignalSpy cuts(&p, &FilePanel::cutRequested);
        p.putOnClipboard({folder}, true); // remote mode never puts paths on the clipboard
        QCOMPARE(cuts.size(), remote ? 0 : 1);
        QSignalSpy paste(&p, &FilePanel::pasteRequested);
        p.onMiniPaste();
        QCOMPARE(paste.size(), remote ? 0 : 1);
        if (!remote)
            QCOMPARE(paste.at(0).at(0).toString(), folder);
        if (remote)
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("antes"));
        // Takes the panel out of remote mode at the end. Locals are destroyed in reverse order, so
        // server goes before p, and p must no longer point at it by then.
        x.setRemote(nullptr, nullptr, QString());
    }

    // Views 0 and 1 neither show nor request a thumbnail. View 2 requests one at the icon size in
    // device pixels, and caches whatever arrives.
    void thumbnailsOnlyInIconsView()
    {
        TempTree t;
        const QString f = t.file(QStringLiteral("d/foto.png"), "x");
        FilePanel p;
        PanelTestAccess x(p);
        p.navigateTo(t.path(QStringLiteral("d")));
        QVERIFY(x.waitListed());
        for (int mode : {0, 1}) {
            p.setViewMode(mode);
            QVERIFY(x.thumbnailFor(f).isNull());
        }
        QVERIFY(x.thumbRequested().isEmpty());

        p.setViewMode(2);
        x.list()->setIconSize(QSize(64, 64));
        // Requests are sized in device pixels. For example, at a ratio of 2 a 64 icon asks for
        // 128, and a 72 icon asks for 144.
        const int px = qRound(64 * x.list()->devicePixelRatioF());
        QVERIFY(x.thumbnailFor(f).isNull());
        QCOMPARE(x.thumbRequested().value(f), px);
        // A larger size asks again; a smaller one asks nothing and shows the larger pixmap.
        x.list()->setIconSize(QSize(72, 72));
        x.thumbnailFor(f);
        QCOMPARE(x.thumbRequested().value(f), qRound(72 * x.list()->devicePixelRatioF()));
        // The image arrives after the 72 request. Shrinking back to 64 shows that cached pixmap,
        // and the recorded request stays at the larger size.
        x.thumbnailReady(f, redImage());
        x.list()->setIconSize(QSize(64, 64));
        const QPixmap shown = x.thumbnailFor(f);
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.toImage().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(x.thumbRequested().value(f), qRound(72 * x.list()->devicePixelRatioF()));

        // Leaving the icons view keeps the cache; showing the folder again empties it.
        p.setViewMode(0);
        p.setViewMode(2);
        QVERIFY(!x.thumbnailFor(f).isNull());
        // Unlike switching views, refreshing the tab clears both the pending requests and the
        // cache.
        p.refreshCurrentTab();
        QVERIFY(x.thumbRequested().isEmpty());
        QCOMPARE(x.thumbCacheSize(), 0);
    }

    // Arrivals are cached whether or not the path is in the listing. Once 4001 entries are held,
    // the next arrival clears the cache and the pending requests before it is stored.
    void thumbnailArrivals()
    {
        TempTree t;
        t.file(QStringLiteral("d/a.png"), "x");
        FilePanel p;
        PanelTestAccess x(p);
        p.navigateTo(t.path(QStringLiteral("d")));
        QVERIFY(x.waitListed());
        p.setViewMode(2);
        // Paths outside the listing are cached all the same.
        for (int i = 0; i <= 4000; ++i)
            x.thumbnailReady(QStringLiteral("/elsewhere/%1.png").arg(i), redImage());
        QCOMPARE(x.thumbCacheSize(), 4001);
        // Beyond 4000 the cache starts over, and the dropped entries are asked
        // for again when they are painted next.
        x.thumbnailFor(QStringLiteral("/elsewhere/asked.png"));
        x.thumbnailReady(QStringLiteral("/elsewhere/new.png"), redImage());
        QCOMPARE(x.thumbCacheSize(), 1);
        QVERIFY(x.thumbRequested().isEmpty());
        // Entry 1 was dropped by the reset, so painting it again records a fresh request.
        x.thumbnailFor(QStringLiteral("/elsewhere/1.png"));
        QVERIFY(x.thumbRequested().contains(QStringLiteral("/elsewhere/1.png")));
    }
};

TZN_TEST_MAIN(TestPanelClipboard)
#include "tst_panelclipboard.moc"
