// The panel's listing model: what a folder lists and in which order, the
// folder watch merging changes row by row, stale listings dropped, and
// large folders arriving in slices.
#include "panel/panelfilemodel.h"

#include "temptree.h"
#include "testenv.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Tests PanelFileModel on its own, without a panel. names reads the file names of the root's rows
// in order. load sets the root and waits until the model reports it is loaded, and each test does
// this before reading rows. The cases cover naturalCompare, listing order and filters, and sorts
// that keep persistent indexes, including large folders whose sort finishes later. They also cover
// watch changes merged as inserts, removals and data changes instead of resets, and stale or
// sliced listings of large folders.
class TestPanelFileModel : public QObject {
    Q_OBJECT
private:
    static QStringList names(const PanelFileModel& m)
    {
        QStringList out;
        // Rows live under the index of the root folder itself, not under the invalid top-level
        // index, so they are counted there.
        const QModelIndex root = m.index(m.rootPath());
        for (int i = 0; i < m.rowCount(root); ++i)
            out << m.fileName(m.index(i, 0, root));
        return out;
    }
    static bool load(PanelFileModel& m, const QString& path)
    {
        m.setRootPath(path);
        // Returns false when isLoaded never turns true within TestWait::until's limit.
        return TestWait::until([&] { return m.isLoaded(); });
    }

private Q_SLOTS:
    void naturalOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // Expected sign of naturalCompare(a, b); the test also checks (b, a) against -sign, so the
        // result must be exactly -1, 0 or 1 and flip with the arguments.
        QTest::addColumn<int>("sign");
        QTest::newRow("numbers by value") << "file2" << "file10" << -1;
        QTest::newRow("letter case ignored") << "alfa" << "Beta" << -1;
        // 01 and 1 are equal as numbers, so the text decides: '0' comes before '1', which puts x01
        // first.
        QTest::newRow("leading zeros equal in value, text breaks the tie") << "x01" << "x1" << -1;
        QTest::newRow("prefix first") << "abc" << "abcd" << -1;
        QTest::newRow("same text") << "igual" << "igual" << 0;
        // The two names are equal when case is ignored; the exact comparison then puts "A" before
        // "a", so (a, A) gives 1.
        QTest::newRow("only case differs: exact order decides") << "a" << "A" << 1;
    }

    void naturalOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        QCOMPARE(PanelFileModel::naturalCompare(a, b), sign);
        QCOMPARE(PanelFileModel::naturalCompare(b, a), -sign);
    }

    void listingRules()
    {
        TempTree t;
        t.file(QStringLiteral("d/file10"), "1234567890");
        t.file(QStringLiteral("d/file2"), "12");
        t.file(QStringLiteral("d/Beta"), "b");
        t.file(QStringLiteral("d/.oculto"), "h");
        t.dir(QStringLiteral("d/zeta"));
        t.link(QStringLiteral("d/enlace"), t.path(QStringLiteral("d/zeta")));
        t.link(QStringLiteral("d/roto"), t.path(QStringLiteral("d/nada")));
        // The fifo is a special file that must list among ordinary files, sorted by name.
        QVERIFY(::mkfifo(QFile::encodeName(t.path(QStringLiteral("d/fifo"))).constData(), 0600) == 0);
        PanelFileModel m;
        QSignalSpy loaded(&m, &PanelFileModel::directoryLoaded);
        QVERIFY(load(m, t.path(QStringLiteral("d"))));
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(loaded.first().at(0).toString(), t.path(QStringLiteral("d")));
        // Folders (a link to one too) first, then natural order; hidden left out.
        QCOMPARE(names(m), (QStringList{"enlace", "zeta", "Beta", "fifo", "file2", "file10", "roto"}));

        const QModelIndex link = m.index(t.path(QStringLiteral("d/enlace")));
        QVERIFY(m.isDir(link));
        const QModelIndex f10 = m.index(t.path(QStringLiteral("d/file10")));
        // The size is the byte count: "1234567890" is 10 bytes.
        QCOMPARE(m.size(f10), 10);
        QCOMPARE(m.filePath(f10), t.path(QStringLiteral("d/file10")));
        QCOMPARE(m.data(f10, PanelFileModel::FilePathRole).toString(), t.path(QStringLiteral("d/file10")));
        QCOMPARE(m.data(f10, PanelFileModel::FileNameRole).toString(), QStringLiteral("file10"));
        // Column 2 holds the kind, and a folder shows "Carpeta" there.
        QCOMPARE(m.data(m.index(t.path(QStringLiteral("d/zeta")), 2)).toString(), QStringLiteral("Carpeta"));
        // A path outside the loaded root has no index.
        QVERIFY(!m.index(t.path(QStringLiteral("otra/cosa"))).isValid());
        QVERIFY(m.isDir(m.index(t.path(QStringLiteral("d")))));

        // Columns 0 and 1 of the same row give a single URL, so mimeData yields one entry per row.
        std::unique_ptr<QMimeData> drag(m.mimeData({f10, m.index(t.path(QStringLiteral("d/file10")), 1)}));
        QCOMPARE(drag->urls(), QList<QUrl>{QUrl::fromLocalFile(t.path(QStringLiteral("d/file10")))});

        m.setFilter(m.filter() | QDir::Hidden);
        // Adding Hidden lists the folder again, and the new row arrives later, hence QTRY.
        QTRY_VERIFY(names(m).contains(QStringLiteral(".oculto")));
    }

    void sortingKeepsPersistentIndexes()
    {
        TempTree t;
        t.file(QStringLiteral("d/a"), QByteArray(30, 'x'));
        t.file(QStringLiteral("d/b"), QByteArray(10, 'x'));
        t.file(QStringLiteral("d/c"), QByteArray(20, 'x'));
        t.dir(QStringLiteral("d/sub"));
        PanelFileModel m;
        QVERIFY(load(m, t.path(QStringLiteral("d"))));
        const QPersistentModelIndex b = m.index(t.path(QStringLiteral("d/b")));
        // Sorting by size keeps the folder first and then orders files by size: b (10), c (20), a
        // (30), which puts b at row 1.
        m.sort(1, Qt::AscendingOrder);
        QCOMPARE(names(m), (QStringList{"sub", "b", "c", "a"}));
        QCOMPARE(m.fileName(b), QStringLiteral("b"));
        QCOMPARE(b.row(), 1);
        // Descending reverses the whole list, folders included, so "sub" ends up last.
        m.sort(0, Qt::DescendingOrder); // descending reverses the whole order
        QCOMPARE(names(m), (QStringList{"c", "b", "a", "sub"}));
        QCOMPARE(m.fileName(b), QStringLiteral("b"));

        // A listing made after a sort comes in the new order.
        QVERIFY(load(m, t.root()));
        // Going to the root and back lists d anew, and the new listing arrives already in the
        // descending name order set earlier.
        QVERIFY(load(m, t.path(QStringLiteral("d"))));
        QCOMPARE(names(m), (QStringList{"c", "b", "a", "sub"}));
    }

    void bigFoldersSortOnThePool()
    {
        TempTree t;
        const QByteArray dir = QFile::encodeName(t.dir(QStringLiteral("d")));
        // 6000 entries are more than the model sorts at once, so the sort finishes later and is
        // reported by a single layoutChanged.
        for (int i = 0; i < 6000; ++i) { // above what is sorted at once
            const int fd = ::open((dir + "/e" + QByteArray::number(i)).constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        PanelFileModel m;
        QVERIFY(load(m, t.path(QStringLiteral("d"))));
        const QPersistentModelIndex e7 = m.index(t.path(QStringLiteral("d/e7")));
        // In natural order e0 to e9 come first, so e7 sits at row 7.
        QCOMPARE(e7.row(), 7);
        QSignalSpy layout(&m, &QAbstractItemModel::layoutChanged);
        m.sort(0, Qt::DescendingOrder);
        QTRY_COMPARE(layout.size(), 1);
        QCOMPARE(m.fileName(m.index(0, 0, m.index(m.rootPath()))), QStringLiteral("e5999"));
        // Descending puts e5999 at row 0 and moves e7 to row 5999 - 7 = 5992; the persistent index
        // follows it.
        QCOMPARE(e7.row(), 5999 - 7);
        QCOMPARE(m.index(t.path(QStringLiteral("d/e7"))), QModelIndex(e7));

        // Two sorts in a row: only the last order is applied.
        m.sort(0, Qt::AscendingOrder);
        m.sort(0, Qt::DescendingOrder);
        // The two quick sorts yield only one more layoutChanged, and the final order is
        // descending, so the ascending result is never applied.
        QTRY_COMPARE(layout.size(), 2);
        QCOMPARE(m.fileName(m.index(0, 0, m.index(m.rootPath()))), QStringLiteral("e5999"));
    }

    void changesMergeRowByRow()
    {
        TempTree t;
        t.file(QStringLiteral("d/b"), "1");
        t.file(QStringLiteral("d/d"), "1");
        t.file(QStringLiteral("d/f"), "1");
        PanelFileModel m;
        QVERIFY(load(m, t.path(QStringLiteral("d"))));
        const QPersistentModelIndex f = m.index(t.path(QStringLiteral("d/f")));
        // The spies are created after loading, so they count only changes that come from the
        // folder watch.
        QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&m, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);

        t.file(QStringLiteral("d/c"), "new");
        QVERIFY(QFile::remove(t.path(QStringLiteral("d/b"))));
        // Adding c and removing b must arrive as row inserts and removals, with no reset.
        QTRY_COMPARE(names(m), (QStringList{"c", "d", "f"}));
        QCOMPARE(reset.size(), 0);
        QVERIFY(!inserted.isEmpty());
        QVERIFY(!removed.isEmpty());
        QCOMPARE(m.fileName(f), QStringLiteral("f")); // other rows keep their identity

        // New entries at several places, each at its sorted row.
        t.file(QStringLiteral("d/a"), "1");
        t.file(QStringLiteral("d/e"), "1");
        t.file(QStringLiteral("d/g"), "1");
        QTRY_COMPARE(names(m), (QStringList{"a", "c", "d", "e", "f", "g"}));
        QCOMPARE(reset.size(), 0);
        QCOMPARE(m.fileName(f), QStringLiteral("f"));
        // With a, c, d, e, f and g listed, f is at row 4.
        QCOMPARE(f.row(), 4);

        QFile grow(t.path(QStringLiteral("d/d")));
        QVERIFY(grow.open(QIODevice::Append));
        grow.write("more bytes");
        grow.close();
        // Listing the same root again merges the result: d's size of 1 + 10 = 11 arrives as
        // dataChanged, with no reset.
        m.setRootPath(t.path(QStringLiteral("d"))); // the same root: listed again and merged
        QTRY_COMPARE(m.size(m.index(t.path(QStringLiteral("d/d")))), 11);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(reset.size(), 0);
    }

    void manyChangesResetOnce()
    {
        TempTree t;
        t.file(QStringLiteral("d/viejo"), "1");
        PanelFileModel m;
        QVERIFY(load(m, t.path(QStringLiteral("d"))));
        QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
        const QByteArray dir = QFile::encodeName(t.path(QStringLiteral("d")));
        // 2500 new files arrive at once on top of a single old one; this merge falls back to
        // exactly one reset.
        for (int i = 0; i < 2500; ++i) {
            const int fd = ::open((dir + "/n" + QByteArray::number(i)).constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        m.setRootPath(t.path(QStringLiteral("d")));
        QTRY_COMPARE(m.rowCount(m.index(m.rootPath())), 2501);
        QCOMPARE(reset.size(), 1);
        // n0 to n2499 sort naturally at rows 0 to 2499, and "viejo" follows at row 2500 because
        // 'n' comes before 'v'.
        QCOMPARE(m.index(t.path(QStringLiteral("d/n2499"))).row(), 2499);
        QCOMPARE(m.fileName(m.index(2500, 0, m.index(m.rootPath()))), QStringLiteral("viejo"));
    }

    void staleListingsAreDropped()
    {
        TempTree t;
        const QByteArray big = QFile::encodeName(t.dir(QStringLiteral("big")));
        for (int i = 0; i < 20000; ++i) {
            const int fd = ::open((big + "/e" + QByteArray::number(i)).constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        t.file(QStringLiteral("small/uno"), "1");
        PanelFileModel m;
        // The big folder's listing is started without waiting, and small is loaded at once; any
        // late result for big must be discarded.
        m.setRootPath(t.path(QStringLiteral("big")));
        QVERIFY(load(m, t.path(QStringLiteral("small"))));
        QCOMPARE(names(m), QStringList{QStringLiteral("uno")});
        QTest::qWait(100); // a late result of the big folder must change nothing
        QCOMPARE(names(m), QStringList{QStringLiteral("uno")});

        // The big folder arrives in several slices, then complete.
        QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
        // The 20000 entries arrive as more than one rowsInserted before the model reports them
        // loaded.
        QVERIFY(load(m, t.path(QStringLiteral("big"))));
        QCOMPARE(m.rowCount(m.index(m.rootPath())), 20000);
        QVERIFY(inserted.size() > 1);
    }
};

TZN_TEST_MAIN(TestPanelFileModel)
#include "tst_panelfilemodel.moc"
