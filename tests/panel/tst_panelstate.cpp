// Panel settings under the owner's group, the shared recent-folder list,
// and the recent-files link folder (private, numbered links only).
#include "panelaccess.h"

#include "panel/recentlinks.h"
#include "panel/recentpaths.h"
#include "temptree.h"
#include "testenv.h"

#include <QHeaderView>
#include <QSettings>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Qt runs init before every test function, so each case here starts with empty settings, no
// pending recent-path writes and no bookmark file.
class TestPanelState : public QObject {
    Q_OBJECT
private:
    // What is stored, once the writes waiting have been made.
    static QStringList recent()
    {
        // Pending writes are flushed before reading, so the list returned includes every path
        // tracked so far and not only what had already been written.
        RecentPaths::flush();
        return QSettings().value(QStringLiteral("recent/paths")).toStringList();
    }
    // The per-user base folder sits under the temp directory and is suffixed with the effective
    // user id; the tests check its mode and owner directly.
    static QString privateBase() { return QDir::tempPath() + QStringLiteral("/tzn-") + QString::number(::geteuid()); }
    static QStringList links(const QString& folder)
    {
        // System makes the listing include symlinks whose targets are gone, and NoDotAndDotDot
        // leaves out . and .. entries; sorting by name puts the numbered links in number order.
        return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    static void writeBookmarks(const QByteArray& body)
    {
        const QString path = QDir::homePath() + QStringLiteral("/.local/share/recently-used.xbel");
        // The parent folders are created first, because the open below fails if the folder is
        // missing; the body is then wrapped in a minimal XBEL header and closing tag.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<?xml version=\"1.0\"?>\n<xbel version=\"1.0\">\n" + body + "</xbel>\n");
    }

private Q_SLOTS:
    void init()
    {
        // Flushing before the clear keeps a write queued by the previous test from landing
        // afterwards and bringing old paths back.
        RecentPaths::flush();
        QSettings s;
        s.clear();
        // Removing the bookmark file keeps bookmarks from earlier cases out of the recent-files
        // view.
        QFile::remove(QDir::homePath() + QStringLiteral("/.local/share/recently-used.xbel"));
    }

    void saveWritesTheSixKeys()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("A"));
        FilePanel p;
        PanelTestAccess x(p);
        p.navigateTo(a);
        // A descending sort on column 2 is expected to be stored as sortOrder 1, the value of
        // Qt::DescendingOrder.
        x.details()->sortByColumn(2, Qt::DescendingOrder);
        p.setViewMode(1);
        p.setShowHidden(true);
        x.details()->header()->resizeSection(0, 333);
        x.details()->header()->resizeSection(3, 111);
        // The group name is used as the key prefix, so every key checked below sits under panel/2.
        p.saveState(QStringLiteral("panel/2"));

        QSettings s;
        QCOMPARE(s.value(QStringLiteral("panel/2/path")).toString(), a);
        QCOMPARE(s.value(QStringLiteral("panel/2/sortColumn")).toInt(), 2);
        QCOMPARE(s.value(QStringLiteral("panel/2/sortOrder")).toInt(), 1);
        QCOMPARE(s.value(QStringLiteral("panel/2/viewMode")).toInt(), 1);
        QCOMPARE(s.value(QStringLiteral("panel/2/showHidden")).toBool(), true);
        const QVariantList widths = s.value(QStringLiteral("panel/2/columnWidths")).toList();
        // Four widths are stored, one per details column; only the two that were resized are
        // checked.
        QCOMPARE(widths.size(), 4);
        QCOMPARE(widths.at(0).toInt(), 333);
        QCOMPARE(widths.at(3).toInt(), 111);

        // The round trip into a fresh panel.
        FilePanel q;
        PanelTestAccess y(q);
        // restoreState returns the saved path instead of going there, so the panel stays on the
        // home folder it started with.
        QCOMPARE(q.restoreState(QStringLiteral("panel/2")), a);
        QCOMPARE(q.currentPath(), QDir::homePath()); // it does not navigate
        QCOMPARE(y.sortColumn(), 2);
        QCOMPARE(y.details()->header()->sortIndicatorSection(), 2);
        QCOMPARE(y.details()->header()->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(y.viewMode(), 1);
        QCOMPARE(y.viewStack()->currentIndex(), 1);
        QVERIFY(y.showHidden());
        // Restoring showHidden must also set QDir::Hidden in the model's filter, not only the
        // panel's flag.
        QVERIFY(y.model()->filter().testFlag(QDir::Hidden));
        QCOMPARE(y.details()->header()->sectionSize(0), 333);
        QCOMPARE(y.details()->header()->sectionSize(3), 111);
    }

    // Every row leaves the panel keys absent or unusable: a mode out of range, or widths of zero
    // and below, must all fall back to the defaults.
    void restoreDefaults_data()
    {
        QTest::addColumn<QVariant>("savedMode");
        QTest::addColumn<QVariantList>("widths");
        QTest::newRow("no keys at all") << QVariant() << QVariantList();
        QTest::newRow("view mode 7 and unusable widths") << QVariant(7) << QVariantList{0, -5};
        QTest::newRow("view mode -1") << QVariant(-1) << QVariantList{};
    }

    void restoreDefaults()
    {
        QFETCH(QVariant, savedMode);
        QFETCH(QVariantList, widths);
        QSettings s;
        // The preference default view of 2 is what an absent or invalid saved mode must fall back
        // to.
        s.setValue(QStringLiteral("prefs/defaultView"), 2);
        if (savedMode.isValid())
            s.setValue(QStringLiteral("panel/0/viewMode"), savedMode);
        if (!widths.isEmpty())
            s.setValue(QStringLiteral("panel/0/columnWidths"), widths);
        // sync writes the values out before the panel reads them through its own QSettings.
        s.sync();
        FilePanel p;
        PanelTestAccess x(p);
        // The width is read before restoring, so that unusable stored widths can be shown to leave
        // it unchanged.
        const int before = x.details()->header()->sectionSize(0);
        // With no saved path, restoreState returns the home folder.
        QCOMPARE(p.restoreState(QStringLiteral("panel/0")), QDir::homePath());
        QCOMPARE(x.sortColumn(), 0);
        QCOMPARE(x.details()->header()->sortIndicatorOrder(), Qt::AscendingOrder);
        QCOMPARE(x.viewMode(), 2); // the preferences' default view
        QVERIFY(!x.showHidden());
        QCOMPARE(x.details()->header()->sectionSize(0), before);
    }

    void recentListOrderAndCap()
    {
        // New paths go to the front; tracking /A again moves it back to the front instead of
        // adding it twice, and the empty path is ignored, giving [/A, /B].
        PanelTestAccess::trackRecentPath(QStringLiteral("/A"));
        PanelTestAccess::trackRecentPath(QStringLiteral("/B"));
        PanelTestAccess::trackRecentPath(QStringLiteral("/A"));
        PanelTestAccess::trackRecentPath(QString());
        QCOMPARE(recent(), (QStringList{QStringLiteral("/A"), QStringLiteral("/B")}));
        // The 48 new paths plus /A and /B make exactly 50, which is the cap, and /B is now the
        // oldest, at the end.
        for (int i = 0; i < 48; ++i)
            PanelTestAccess::trackRecentPath(QStringLiteral("/f%1").arg(i));
        QCOMPARE(recent().size(), 50);
        QCOMPARE(recent().last(), QStringLiteral("/B"));
        // At the cap, adding /nueva drops /B from the end, so /A, which was tracked before the 48,
        // becomes the last entry.
        PanelTestAccess::trackRecentPath(QStringLiteral("/nueva")); // the 51st pushes the oldest out
        QCOMPARE(recent().size(), 50);
        QVERIFY(!recent().contains(QStringLiteral("/B")));
        QCOMPARE(recent().first(), QStringLiteral("/nueva"));
        QCOMPARE(recent().last(), QStringLiteral("/A"));
    }

    void recentFilesViewLinksTheThirtyNewest()
    {
        TempTree t;
        QStringList folders;
        // Prepending puts carpeta39 first, which matches the newest-first order of the stored
        // list.
        for (int i = 0; i < 40; ++i)
            folders.prepend(t.dir(QStringLiteral("carpeta%1").arg(i))); // newest first
        // The missing path lands between carpeta37 and carpeta36: carpeta39 to carpeta37 get 00 to
        // 02, and carpeta36 gets 03 because the missing entry takes no number.
        folders.insert(3, t.path(QStringLiteral("borrada"))); // missing: skipped, uses no number
        QSettings().setValue(QStringLiteral("recent/paths"), folders);

        FilePanel p;
        PanelTestAccess x(p);
        p.showRecentes();
        const QString linkFolder = privateBase() + QStringLiteral("/tzn_recents");
        QCOMPARE(p.currentPath(), linkFolder);
        // Showing the recent files switches the panel to view mode 3, which is the third page of
        // the view stack.
        QCOMPARE(x.viewMode(), 3);
        QCOMPARE(x.viewStack()->currentIndex(), 2);
        const QStringList made = links(linkFolder);
        // 30 links are made, for the existing folders carpeta39 down to carpeta10, numbered 00 to
        // 29; the last ten folders get none.
        QCOMPARE(made.size(), 30);
        QCOMPARE(made.first(), QStringLiteral("00_carpeta39"));
        QCOMPARE(made.at(3), QStringLiteral("03_carpeta36"));
        QCOMPARE(made.last(), QStringLiteral("29_carpeta10"));
        // Every link is a symlink to the folder itself, named with a two-digit number and the
        // folder's own name.
        QCOMPARE(QFileInfo(linkFolder + QStringLiteral("/00_carpeta39")).symLinkTarget(), folders.first());
        // Showing the link folder must not add the link folder itself to the recent paths.
        QVERIFY(!recent().contains(linkFolder)); // never recorded

        // The folder is private to the user.
        struct stat st;
        // lstat checks the base itself, so a symlink standing in its place would not pass.
        QCOMPARE(::lstat(QFile::encodeName(privateBase()).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
        QCOMPARE(st.st_uid, ::geteuid());

        // A second showing with a shorter list leaves none of the old links.
        QSettings().setValue(QStringLiteral("recent/paths"), QStringList{folders.at(5)});
        p.showRecentes();
        // Rebuilding from a single path removes all 30 old links and leaves only 00_carpeta35.
        QCOMPARE(links(linkFolder), QStringList{QStringLiteral("00_carpeta35")});
    }

    void bookmarksAddLocalFilesOnce()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("A"));
        const QString doc = t.file(QStringLiteral("doc.txt"), "x");
        QSettings().setValue(QStringLiteral("recent/paths"), QStringList{a});
        // The bookmark entries come after the recent folders: the https entry is skipped, and
        // folder A, already in the recent list, is linked only once.
        writeBookmarks("<bookmark href=\"" + QUrl::fromLocalFile(a).toEncoded() + "\"/>\n"
                       "<bookmark href=\"https://example.org/x\"/>\n"
                       "<bookmark href=\"" + QUrl::fromLocalFile(doc).toEncoded() + "\"/>\n");
        FilePanel p;
        p.showRecentes();
        QCOMPARE(links(p.currentPath()), (QStringList{QStringLiteral("00_A"), QStringLiteral("01_doc.txt")}));

        // A malformed file is read up to its first error.
        writeBookmarks("<bookmark href=\"" + QUrl::fromLocalFile(doc).toEncoded() + "\"/>\n<bookmark <<<");
        // The recent list is emptied, so the only link left can come from the bookmark file.
        QSettings().setValue(QStringLiteral("recent/paths"), QStringList{});
        p.showRecentes();
        QCOMPARE(links(p.currentPath()), QStringList{QStringLiteral("00_doc.txt")});
    }

    void onlyOurOwnLinksAreRemoved()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("A"));
        // An empty result from folder() means the private folder was refused.
        const QString folder = RecentLinks::folder();
        QVERIFY(!folder.isEmpty());
        // Things that are not our links survive a rebuild, whatever their names.
        QFile keep(folder + QStringLiteral("/05_archivo"));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/07_carpeta")));
        QVERIFY(QFile::link(a, folder + QStringLiteral("/otro-enlace")));
        QVERIFY(QFile::link(a, folder + QStringLiteral("/12_viejo")));
        // Rebuilding from one path writes 00_A and removes the stale numbered link 12_viejo.
        RecentLinks::rebuild(folder, {a});
        QCOMPARE(links(folder), (QStringList{QStringLiteral("00_A"), QStringLiteral("05_archivo"),
                                            QStringLiteral("07_carpeta"), QStringLiteral("otro-enlace")}));
    }

    void plantedFoldersAreRefused()
    {
        TempTree t;
        const QString victim = t.dir(QStringLiteral("victima"));
        // The file inside the target folder has a link-like numbered name, so a rebuild that
        // followed the planted link would delete it.
        const QString precious = t.file(QStringLiteral("victima/00_importante"), "datos");
        // Someone made the private folder's name a link to another folder.
        QDir(privateBase()).removeRecursively();
        // The base is replaced by a symlink, and folder() must refuse it by returning an empty
        // string.
        QVERIFY(QFile::link(victim, privateBase()));
        QVERIFY(RecentLinks::folder().isEmpty());
        QSettings().setValue(QStringLiteral("recent/paths"), QStringList{victim});
        FilePanel p;
        const QString before = p.currentPath();
        p.showRecentes();
        // Because folder() is refused, showRecentes leaves the current path unchanged.
        QCOMPARE(p.currentPath(), before); // nothing shown, nothing touched
        QVERIFY(QFile::exists(precious));
        QVERIFY(!QFileInfo::exists(victim + QStringLiteral("/tzn_recents")));
        // QFile::remove deletes the planted link itself and not the folder it points to.
        QFile::remove(privateBase());

        // A folder open to others is closed before use.
        QVERIFY(QDir().mkpath(privateBase()));
        // The mode is set to 0707, open to others; folder() must still accept the base, and the
        // mode is checked as 0700 afterwards.
        QVERIFY(QFile::setPermissions(privateBase(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                         | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
        QVERIFY(!RecentLinks::folder().isEmpty());
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(privateBase()).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);

        // One owned by someone else is refused (needs root to set up).
        if (!TestEnv::isRoot())
            QSKIP("giving a folder to another user needs root");
        QDir(privateBase()).removeRecursively();
        QVERIFY(QDir().mkpath(privateBase()));
        // The base is given to another user id, and folder() must refuse a base that the effective
        // user does not own.
        QCOMPARE(::chown(QFile::encodeName(privateBase()).constData(), 65534, 65534), 0);
        QVERIFY(RecentLinks::folder().isEmpty());
        // The foreign-owned base is removed so later runs do not start with it in place.
        QDir(privateBase()).removeRecursively();
    }
};

TZN_TEST_MAIN(TestPanelState)
#include "tst_panelstate.moc"
