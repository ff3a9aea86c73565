// Search::run's walk on real trees: what is listed (hidden entries, links,
// a pipe, folders as hits), the size and date bounds to the millisecond,
// cancel, batches, unreadable folders, and agreement with find and grep.
#include "privileges.h"
#include "searchtools.h"
#include "temptree.h"
#include "testenv.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <QtTest>

#include <sched.h>
#include <sys/stat.h>

using SearchTools::in;

namespace {

// Makes a tool's output comparable with Outcome::relative: each non-empty line becomes a path
// relative to root, and the list is sorted so the tool's order does not matter. For example, with
// root "/tmp/t", the line "/tmp/t/sub/c.txt" becomes "sub/c.txt", and the empty piece after the
// final newline is dropped.
QStringList lines(const QByteArray& out, const QString& root)
{
    QStringList result;
    for (const QByteArray& line : out.split('\n'))
        if (!line.isEmpty())
            result << QDir(root).relativeFilePath(QString::fromUtf8(line));
    result.sort();
    return result;
}

// Runs a tool and returns its sorted, root-relative output. If the tool is still running after 60
// s, or waitForFinished reports an error, the result is a one-item marker list, so the comparison
// fails and shows the program's name instead of matching an empty result.
QStringList tool(const QString& program, const QStringList& args, const QString& root)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return {QStringLiteral("<%1 did not finish>").arg(program)};
    return lines(p.readAllStandardOutput(), root);
}

} // namespace

// Test slots run by QtTest in declaration order. m_tree is built once in initTestCase and serves
// only the listing rows; every other test builds its own TempTree, so its files cannot leak into
// those expected lists.
class TestSearchWalk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The shared tree covers every kind of entry that the listing rows tell apart: plain files,
    // hidden files, a hidden folder, a hidden file inside a visible folder, links to a file and to
    // a folder, a dangling link, a named pipe and a link to that pipe.
    void initTestCase()
    {
        m_tree.file(QStringLiteral("a.txt"), "hola mundo");
        m_tree.file(QStringLiteral("b.dat"));
        m_tree.file(QStringLiteral("sub/c.txt"), "hola");
        m_tree.file(QStringLiteral("sub/deep/d.txt"), "adiós");
        m_tree.file(QStringLiteral("fotos/x.jpg"), "jpg");
        m_tree.file(QStringLiteral(".hidden.txt"), "hola");
        m_tree.file(QStringLiteral(".oculta/e.txt"), "hola");
        m_tree.file(QStringLiteral("sub/.f.txt"), "hola");
        m_tree.link(QStringLiteral("link-file"), m_tree.path(QStringLiteral("a.txt")));
        m_tree.link(QStringLiteral("link-dir"), m_tree.path(QStringLiteral("sub")));
        // The link points at a path that is never created, so it resolves to nothing and must
        // appear in no row.
        m_tree.link(QStringLiteral("dangling"), m_tree.path(QStringLiteral("nowhere")));
        // The pipe and its link appear in no expected row, so the walk has to leave them out; a
        // content search that opened the pipe for reading would also hang, since opening a FIFO
        // read-only waits for a writer.
        QVERIFY(::mkfifo(QFile::encodeName(m_tree.path(QStringLiteral("fifo"))).constData(), 0600) == 0);
        m_tree.link(QStringLiteral("fifo-link"), m_tree.path(QStringLiteral("fifo")));
    }

    // Each row pairs Options with the sorted relative paths that are expected, with a trailing "/"
    // on folder hits. Rows reuse o: a row starts from in(root) when it is reassigned, and
    // otherwise builds on the row before it.
    void listing_data()
    {
        QTest::addColumn<Search::Options>("options");
        QTest::addColumn<QStringList>("expected");
        const QString root = m_tree.root();
        Search::Options o = in(root);
        QTest::newRow("no criterion: files and links to files, nothing hidden")
            << o << QStringList{"a.txt", "b.dat", "fotos/x.jpg", "link-file", "sub/c.txt", "sub/deep/d.txt"};
        // Builds on the first row, so this row shows only the effect of turning subfolders off:
        // the top-level files and the link to a file.
        o.subfolders = false;
        QTest::newRow("no subfolders") << o << QStringList{"a.txt", "b.dat", "link-file"};
        o = in(root);
        o.includeHidden = true;
        QTest::newRow("hidden entries and folders")
            << o << QStringList{".hidden.txt", ".oculta/e.txt", "a.txt", "b.dat", "fotos/x.jpg", "link-file",
                                "sub/.f.txt", "sub/c.txt", "sub/deep/d.txt"};
        o = in(root);
        o.includeFolders = true;
        // The pattern "d" acts as a substring here. It matches b.dat, link-dir, deep and d.txt;
        // "dangling" also contains a d but is a broken link and stays out. link-dir is listed as a
        // folder hit, but nothing under it, such as link-dir/deep/, is listed, which shows that
        // the link is not entered.
        o.namePattern = QStringLiteral("d");
        QTest::newRow("folders by name, a link to a folder is one, not entered")
            << o << QStringList{"b.dat", "link-dir/", "sub/deep/", "sub/deep/d.txt"};
        // Keeps includeFolders from the row before. Only .oculta/ matches ".o*"; .hidden.txt does
        // not start with ".o", and e.txt inside .oculta does not match either.
        o.includeHidden = true;
        o.namePattern = QStringLiteral(".o*");
        QTest::newRow("hidden folder as a hit") << o << QStringList{".oculta/"};
        o = in(root);
        o.includeFolders = true;
        // ";" gives an extension list with no real entries, yet it still counts as a criterion:
        // folders drop out, while every file matches, exactly as in the first row.
        o.extensions = QStringLiteral(";");
        QTest::newRow("an extension criterion keeps folders out, even an empty one")
            << o << QStringList{"a.txt", "b.dat", "fotos/x.jpg", "link-file", "sub/c.txt", "sub/deep/d.txt"};
        o = in(root);
        o.includeFolders = true;
        o.maxSize = 100;
        QTest::newRow("a size criterion keeps folders out")
            << o << QStringList{"a.txt", "b.dat", "fotos/x.jpg", "link-file", "sub/c.txt", "sub/deep/d.txt"};
        o = in(root);
        o.includeFolders = true;
        // a.txt ("hola mundo") and sub/c.txt ("hola") match, and link-file matches through its
        // target. The hidden files also hold "hola" but stay out because includeHidden is off, and
        // d.txt holds "adiós", which does not match.
        o.content = QStringLiteral("hola");
        QTest::newRow("content through a link, never a folder") << o << QStringList{"a.txt", "link-file", "sub/c.txt"};
        o = in(root);
        o.extensions = QStringLiteral("txt");
        QTest::newRow("extension") << o << QStringList{"a.txt", "sub/c.txt", "sub/deep/d.txt"};
        // The search folder itself is the link to sub. Paths are relative to that link, so sub's
        // c.txt is listed as "c.txt".
        o = in(m_tree.path(QStringLiteral("link-dir")));
        o.subfolders = false;
        QTest::newRow("a linked search folder is listed") << o << QStringList{"c.txt"};
    }
    void listing()
    {
        QFETCH(Search::Options, options);
        QFETCH(QStringList, expected);
        const SearchTools::Outcome out = SearchTools::run(options);
        QCOMPARE(out.relative(options.folder), expected);
        // None of the folders in the shared tree is closed, so any unreadable-folder count here
        // would be a false report.
        QCOMPARE(out.summary.unreadableFolders, 0);
    }

    void hitFields()
    {
        // The 891 ms part checks that the hit keeps the modification time to the millisecond, not
        // just to the second.
        const QDateTime when(QDate(2021, 3, 4), QTime(5, 6, 7, 891));
        TempTree tree;
        tree.file(QStringLiteral("data.bin"), QByteArray(1234, 'z'), when);
        tree.link(QStringLiteral("enlace"), tree.path(QStringLiteral("data.bin")));
        // The trailing slash on the root must not show up in hit paths; they have to equal
        // tree.path() exactly.
        Search::Options o = in(tree.root() + QLatin1Char('/'));
        const QList<Search::Hit> hits = SearchTools::run(o).hits();
        QCOMPARE(hits.size(), 2);
        for (const Search::Hit& h : hits) {
            QVERIFY2(h.path == tree.path(QStringLiteral("data.bin")) || h.path == tree.path(QStringLiteral("enlace")),
                     qPrintable(h.path));
            // This holds for the link too: it reports its target's size and time, and isDir is
            // false.
            QCOMPARE(h.size, 1234);
            QCOMPARE(h.modified, when.toMSecsSinceEpoch());
            QVERIFY(!h.isDir);
        }
    }

    // s10 is stamped at the base time and s20 one millisecond later. An offset of -1 leaves that
    // time bound unset, and none serves as an open maximum size.
    void bounds_data()
    {
        QTest::addColumn<qint64>("minSize");
        QTest::addColumn<qint64>("maxSize");
        QTest::addColumn<qint64>("fromMs"); // offsets from the first file's time; -1 = open
        QTest::addColumn<qint64>("toMs");
        QTest::addColumn<QStringList>("expected");
        const qint64 none = std::numeric_limits<qint64>::max();
        // Both bounds are inclusive: minSize = maxSize = 10 keeps the 10-byte file and drops the
        // 20-byte one.
        QTest::newRow("size equal to both bounds") << qint64(10) << qint64(10) << qint64(-1) << qint64(-1) << QStringList{"s10"};
        QTest::newRow("minimum one above") << qint64(11) << none << qint64(-1) << qint64(-1) << QStringList{"s20"};
        QTest::newRow("maximum one below") << qint64(0) << qint64(19) << qint64(-1) << qint64(-1) << QStringList{"s10"};
        QTest::newRow("no size bound") << qint64(0) << none << qint64(-1) << qint64(-1) << QStringList{"s10", "s20"};
        QTest::newRow("time equal to both bounds") << qint64(0) << none << qint64(0) << qint64(0) << QStringList{"s10"};
        QTest::newRow("from one millisecond later") << qint64(0) << none << qint64(1) << qint64(-1) << QStringList{"s20"};
        // toMs 0 sets the upper bound to the base time itself, which keeps s10 and drops s20,
        // stamped one millisecond later.
        QTest::newRow("to one millisecond earlier") << qint64(0) << none << qint64(-1) << qint64(0) << QStringList{"s10"};
        QTest::newRow("range of both") << qint64(0) << none << qint64(0) << qint64(1) << QStringList{"s10", "s20"};
    }
    void bounds()
    {
        QFETCH(qint64, minSize);
        QFETCH(qint64, maxSize);
        QFETCH(qint64, fromMs);
        QFETCH(qint64, toMs);
        QFETCH(QStringList, expected);
        const QDateTime when(QDate(2023, 11, 2), QTime(10, 20, 30, 123));
        TempTree tree;
        tree.file(QStringLiteral("s10"), QByteArray(10, 'a'), when);
        tree.file(QStringLiteral("s20"), QByteArray(20, 'a'), when.addMSecs(1));
        Search::Options o = in(tree.root());
        o.minSize = minSize;
        o.maxSize = maxSize;
        if (fromMs >= 0)
            o.modifiedFrom = when.addMSecs(fromMs);
        if (toMs >= 0)
            o.modifiedTo = when.addMSecs(toMs);
        QCOMPARE(SearchTools::run(o).relative(tree.root()), expected);
    }

    // expectedPolls is how many times the cancel callback is called. The counts show that it is
    // asked once per entry before that entry is handled, and not at all when the criteria are
    // rejected or the folder holds nothing.
    void nothingReported_data()
    {
        QTest::addColumn<bool>("validCriteria");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<int>("expectedPolls");
        QTest::newRow("invalid criteria: no walk, no poll") << false << false << false << 0;
        QTest::newRow("cancelled from the start: asked before the first entry") << true << true << false << 1;
        QTest::newRow("empty folder: no callback") << true << false << true << 0;
        QTest::newRow("invalid content regex with readers") << false << false << false << 0;
    }
    void nothingReported()
    {
        QFETCH(bool, validCriteria);
        QFETCH(bool, cancelled);
        QFETCH(bool, empty);
        QFETCH(int, expectedPolls);
        TempTree tree;
        if (!empty)
            tree.file(QStringLiteral("uno.txt"), "hola");
        Search::Options o = in(tree.root());
        o.content = QStringLiteral("hola");
        // The regex "(" is unbalanced, so the criteria are invalid and run returns before walking,
        // whatever the row's other flags are.
        if (!validCriteria) {
            o.useRegex = true;
            o.content = QStringLiteral("(");
        }
        // Atomic because the callback can also be called on reader threads, as
        // earlyHitNotHeldToTheEnd records.
        std::atomic<int> polls{0};
        const SearchTools::Outcome out = SearchTools::run(o, [&] {
            ++polls;
            return cancelled;
        });
        QVERIFY(out.batches.isEmpty());
        QCOMPARE(polls.load(), expectedPolls);
    }

    // Without readers: 256 hits make a batch at once; the rest waits for
    // the end, unless 100 ms passed (then smaller batches are right).
    void batchesOf256()
    {
        // There is no content criterion, so no readers are involved, and 600 files split as 256 +
        // 256 + 88 when the whole walk ends within 100 ms.
        TempTree tree;
        for (int i = 0; i < 600; ++i)
            tree.file(QStringLiteral("f%1").arg(i));
        QElapsedTimer clock;
        clock.start();
        const SearchTools::Outcome out = SearchTools::run(in(tree.root()));
        const qint64 took = clock.elapsed();
        QCOMPARE(out.hits().size(), 600);
        QList<int> sizes;
        for (const QList<Search::Hit>& b : out.batches) {
            QVERIFY(!b.isEmpty());
            QVERIFY(b.size() <= 256);
            sizes << int(b.size());
        }
        // The exact sizes can only be checked when no batch was cut early by the 100 ms interval;
        // a slower run checks just the non-empty, at most 256 rule above.
        if (took < 100)
            QCOMPARE(sizes, (QList<int>{256, 256, 88}));
        else
            qInfo("the walk took %lld ms: batch sizes only checked for their bound", took);
    }

    // A hit in front of a long walk is handed over at the first poll after
    // 100 ms, not at the end (the fifth poll). The walker is held at its
    // second poll until 110 ms have passed since its first one (the batch
    // interval began before that), so the hit is due there, or earlier when
    // the machine was slow. With readers the hit is the one file of 301
    // that holds the text; the walk runs on one processor, so one reader
    // takes the candidates in walk order, and the hit (two checks: before
    // the file, before its one block) is on its list once the reader has
    // made its third check, on the next file.
    void earlyHitNotHeldToTheEnd_data()
    {
        QTest::addColumn<bool>("withReaders");
        QTest::newRow("names") << false;
        QTest::newRow("content") << true;
    }
    void earlyHitNotHeldToTheEnd()
    {
        QFETCH(bool, withReaders);
        TempTree tree;
        tree.file(QStringLiteral("hit.txt"), "aguja");
        for (int i = 0; i < 300; ++i)
            tree.file(QStringLiteral("sub/other%1.dat").arg(i), "paja");
        Search::Options o = in(tree.root());
        if (withReaders)
            o.content = QStringLiteral("aguja");
        else
            o.namePattern = QStringLiteral("hit");

        // With readers, the whole process is pinned to the first processor it is allowed to use,
        // so the reader threads started later inherit that single processor. Without readers,
        // nothing is changed.
        cpu_set_t original;
        CPU_ZERO(&original);
        if (withReaders) {
            QVERIFY(::sched_getaffinity(0, sizeof original, &original) == 0);
            cpu_set_t one;
            CPU_ZERO(&one);
            for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
                if (CPU_ISSET(cpu, &original)) {
                    CPU_SET(cpu, &one);
                    break;
                }
            QVERIFY(::sched_setaffinity(0, sizeof one, &one) == 0);
        }
        // Gives the original processor set back on every exit from the test, including an early
        // return from a failed QVERIFY.
        auto restore = qScopeGuard([&] {
            if (withReaders)
                ::sched_setaffinity(0, sizeof original, &original);
        });

        QElapsedTimer sinceFirstPoll;
        int walkerPolls = 0;
        int pollsAtFirstBatch = -1;
        // Search::run is called on this thread, so a poll on this thread comes from the walker,
        // and a poll on any other thread comes from a reader.
        QThread* walker = QThread::currentThread();
        std::atomic<int> readerCalls{0};
        QMutex readersLock;
        QSet<QThread*> readers;
        bool held = false;
        Search::run(
            o,
            [&] {
                if (QThread::currentThread() != walker) {
                    QMutexLocker lock(&readersLock);
                    readers.insert(QThread::currentThread());
                    ++readerCalls;
                    return false;
                }
                if (++walkerPolls == 1)
                    sinceFirstPoll.start();
                // The second walker poll blocks, for up to 30 s, until 110 ms have passed since
                // the first poll and, with readers, until the reader has made at least three
                // checks. held is false if that wait ran out.
                if (walkerPolls == 2)
                    held = TestWait::until(
                        [&] { return sinceFirstPoll.elapsed() >= 110 && (!withReaders || readerCalls >= 3); },
                        30000);
                return false;
            },
            [&](const QList<Search::Hit>& batch) {
                // Records the walker's poll count when the first non-empty batch arrives; later
                // batches are ignored.
                if (pollsAtFirstBatch < 0 && !batch.isEmpty())
                    pollsAtFirstBatch = walkerPolls;
            });
        QVERIFY(held);
        QCOMPARE(walkerPolls, 5);
        if (withReaders)
            QCOMPARE(readers.size(), 1);
        // The batch must arrive by the second walker poll, long before the fifth and last one.
        QVERIFY2(pollsAtFirstBatch >= 1 && pollsAtFirstBatch <= 2, qPrintable(QString::number(pollsAtFirstBatch)));
    }

    void unreadableFoldersAreCounted()
    {
        TempTree tree;
        tree.file(QStringLiteral("abierta/uno.txt"));
        tree.file(QStringLiteral("cerrada/dos.txt"));
        tree.file(QStringLiteral("cerrada2/tres.txt"));
        const QString closed = tree.path(QStringLiteral("cerrada"));
        const QString closed2 = tree.path(QStringLiteral("cerrada2"));
        // One folder gets no permissions at all and the other gets write only. Without read and
        // execute permission, neither can be listed.
        QVERIFY(QFile::setPermissions(closed, QFileDevice::Permissions()));
        QVERIFY(QFile::setPermissions(closed2, QFileDevice::WriteOwner));
        // Gives both folders their owner permissions back so TempTree can remove them, even if the
        // test fails or skips.
        auto restore = qScopeGuard([&] {
            QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QFile::setPermissions(closed2, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        DacDrop drop;
        // While root can still override file permissions it could read both folders, and the
        // counts below would be wrong, so the test skips.
        if (!drop.holds())
            QSKIP("root's permission override could not be dropped");
        SearchTools::Outcome out = SearchTools::run(in(tree.root()));
        QCOMPARE(out.relative(tree.root()), QStringList{"abierta/uno.txt"});
        QCOMPARE(out.summary.unreadableFolders, 2);
        // Searching from the unreadable folder itself counts that one folder and yields no hits.
        out = SearchTools::run(in(closed));
        QVERIFY(out.batches.isEmpty());
        QCOMPARE(out.summary.unreadableFolders, 1);
    }

    // A fixed-seed tree of mixed names, hidden entries among them: name
    // searches agree with find, content searches with grep.
    void agreesWithFindAndGrep()
    {
        TempTree tree;
        // The fixed seed builds the same tree on every run, so a disagreement can be reproduced.
        QRandomGenerator rng(20240510);
        const QStringList syllables{"ma", "xo", "Ri", "te", "AX", "lu", "b", "q", "[a]"};
        const QStringList extensions{".txt", ".TXT", ".md", "", ".tar.gz", ".x"};
        QStringList folders{QString()};
        for (int i = 0; i < 30; ++i) {
            // Each new folder goes under a random existing folder, and the top level is the empty
            // string. About one in six gets a leading dot, and the index i keeps every name
            // unique.
            QString name = folders.at(rng.bounded(int(folders.size())));
            name += (name.isEmpty() ? QString() : QStringLiteral("/")) + (rng.bounded(6) == 0 ? QStringLiteral(".") : QString())
                  + syllables.at(rng.bounded(int(syllables.size()))) + QString::number(i);
            tree.dir(name);
            folders << name;
        }
        for (int i = 0; i < 400; ++i) {
            QString name;
            for (int k = 0, n = 1 + rng.bounded(3); k < n; ++k)
                name += syllables.at(rng.bounded(int(syllables.size())));
            // About one file in eight is hidden, and about one in three holds "aguja".
            if (rng.bounded(8) == 0)
                name.prepend(QLatin1Char('.'));
            name += QString::number(i) + extensions.at(rng.bounded(int(extensions.size())));
            const QString folder = folders.at(rng.bounded(int(folders.size())));
            const QByteArray text = rng.bounded(3) == 0 ? QByteArray("antes aguja después") : QByteArray("solo paja");
            tree.file(folder.isEmpty() ? name : folder + QLatin1Char('/') + name, text);
        }
        const QString root = tree.root();
        for (const QString& pattern : {QStringLiteral("x"), QStringLiteral("*.txt"), QStringLiteral("ma*"),
                                       QStringLiteral("[bq]?*"), QStringLiteral("*AX*.x")}) {
            Search::Options o = in(root);
            o.namePattern = pattern;
            // A pattern with no "*" or "[" is matched as a substring, so "x" is handed to find as
            // "*x*". The -iname option makes find compare case-insensitively, which the search
            // must also do for the lists to agree.
            const QString glob = pattern.contains(QLatin1Char('*')) || pattern.contains(QLatin1Char('['))
                ? pattern
                : QLatin1Char('*') + pattern + QLatin1Char('*');
            // find prunes every entry whose name starts with "." and does not descend into hidden
            // folders. The -xtype f test keeps regular files and links that resolve to files,
            // matching the walk's defaults.
            const QStringList found = tool(QStringLiteral("find"),
                                           {root, QStringLiteral("-name"), QStringLiteral(".*"), QStringLiteral("-prune"),
                                            QStringLiteral("-o"), QStringLiteral("-xtype"), QStringLiteral("f"),
                                            QStringLiteral("-iname"), glob, QStringLiteral("-print")},
                                           root);
            // Makes sure the pattern matched something, so two empty lists cannot pass the
            // comparison.
            QVERIFY2(!found.isEmpty(), qPrintable(pattern));
            QCOMPARE(SearchTools::run(o).relative(root), found);
        }
        Search::Options o = in(root);
        o.includeHidden = true;
        o.content = QStringLiteral("aguja");
        // The options -rlF make grep search recursively and list only the names of files that
        // contain the fixed text. grep -r includes hidden entries, which is why includeHidden is
        // set above.
        const QStringList grepped = tool(QStringLiteral("grep"), {QStringLiteral("-rlF"), QStringLiteral("aguja"), root}, root);
        // About a third of the 400 files hold the text, so more than 50 confirms that the tree was
        // built as intended.
        QVERIFY(grepped.size() > 50);
        QCOMPARE(SearchTools::run(o).relative(root), grepped);
    }

private:
    TempTree m_tree;
};

TZN_TEST_CORE_MAIN(TestSearchWalk)
#include "tst_searchwalk.moc"
