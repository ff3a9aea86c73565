// The readers of content and metadata criteria, through Search::run on real
// files: needles across 1 MiB blocks, characters across 4 MiB blocks, the
// expression's window, metadata before content, unreadable files, and a
// cancel inside a large file.
#include "privileges.h"
#include "searchtools.h"
#include "temptree.h"
#include "testenv.h"

#include <QThread>
#include <QtEndian>
#include <QtTest>

using SearchTools::in;

namespace {

// Block sizes are written as multiples of this: the plain reader's blocks are 1 MiB and the
// expression reader's are 4 MiB, so rows place text at offsets such as kMiB - 2 to straddle a
// boundary.
constexpr qsizetype kMiB = 1024 * 1024;

// Stores v most significant byte first, which is how PNG writes chunk lengths; for example, 17
// becomes 00 00 00 11.
QByteArray bigEndian32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

// A PNG made of text chunks only, which is all the metadata reader needs.
QByteArray pngWithText(const QByteArray& keyword, const QByteArray& value)
{
    // Each chunk is its data length, the four-byte type, the data, and four zero bytes in the CRC
    // slot, with no checksum computed.
    const auto chunk = [](const char* type, const QByteArray& data) {
        return bigEndian32(quint32(data.size())) + QByteArray(type, 4) + data + QByteArray(4, '\0');
    };
    // The eight-byte PNG signature, one tEXt chunk whose data is the keyword, a NUL separator and
    // the value, then an empty IEND chunk; for "Author" and "Anna Smith" that comes to 8 + 29 + 12
    // = 49 bytes.
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + chunk("tEXt", keyword + '\0' + value) + chunk("IEND", QByteArray());
}

// `size` bytes of 'x' with `text` written at `offset`.
QByteArray filled(qsizetype size, qsizetype offset, const QByteArray& text)
{
    QByteArray data(size, 'x');
    // When offset + text.size() passes the end, replace overwrites up to the end and appends the
    // rest; for example, size 2 MiB + 7 with five bytes at 2 MiB + 3 grows the array by one byte.
    data.replace(offset, text.size(), text);
    // Trims back to size, so text that runs past the end is cut: in the example above only "AGUJ"
    // stays in the file.
    return data.left(size);
}

// Runs a search below folder with only the content criterion set and reports whether any hit came
// back.
bool found(const QString& folder, const QString& content, bool useRegex)
{
    Search::Options o = in(folder);
    o.content = content;
    o.useRegex = useRegex;
    return !SearchTools::run(o).hits().isEmpty();
}

} // namespace

// Every test writes real files into a fresh TempTree and judges the readers only by the hits a
// search returns.
class TestSearchReaders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void plainContent_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<bool>("expected");
        const QByteArray needle("AGUJA");
        // Bytes kMiB - 5 to kMiB - 1: the needle ends exactly on the last byte of the first block.
        QTest::newRow("inside the first block") << filled(3 * kMiB, kMiB - 5, needle) << "AGUJA" << true;
        // Two bytes lie before the boundary and three after, so the reader must keep the tail of
        // one block when it reads the next.
        QTest::newRow("across the first boundary") << filled(3 * kMiB, kMiB - 2, needle) << "AGUJA" << true;
        // Bytes kMiB - 4 to kMiB: only the final 'A' lies in the second block.
        QTest::newRow("one byte into the second block") << filled(3 * kMiB, kMiB - 4, needle) << "AGUJA" << true;
        // One byte lies before the 2 MiB boundary, checking that the carry-over works past the
        // first boundary too.
        QTest::newRow("across the second boundary") << filled(3 * kMiB, 2 * kMiB - 1, needle) << "AGUJA" << true;
        // 2 MiB + 2 + 5 = 2 MiB + 7, so the needle fills the file's last five bytes exactly.
        QTest::newRow("at the very end") << filled(2 * kMiB + 7, 2 * kMiB + 2, needle) << "AGUJA" << true;
        // One byte later, filled cuts the needle to "AGUJ", and the plain search must not match a
        // partial needle at end of file.
        QTest::newRow("cut by the end") << filled(2 * kMiB + 7, 2 * kMiB + 3, needle) << "AGUJA" << false;
        // A plain needle is compared with case.
        QTest::newRow("case counts") << filled(1000, 10, needle) << "aguja" << false;
        QTest::newRow("needle longer than the file") << QByteArray("AGU") << "AGUJA" << false;
        QTest::newRow("empty file") << QByteArray() << "AGUJA" << false;
        // NUL and 0xFF bytes on either side must not stop or confuse the plain reader.
        QTest::newRow("binary bytes around") << (QByteArray(100, '\0') + "AGUJA" + QByteArray(100, '\xff')) << "AGUJA" << true;
        // The file holds "año" in UTF-8 with 'a' at kMiB - 1 and the two bytes of ñ in the second
        // block; the row expects the QString needle to find those bytes.
        QTest::newRow("UTF-8 needle") << filled(kMiB + 10, kMiB - 1, "año") << "año" << true;
    }
    void plainContent()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, needle);
        QFETCH(bool, expected);
        TempTree tree;
        tree.file(QStringLiteral("f.bin"), data);
        // The file name ends in .bin, and the row still expects a content match, so these rows
        // test the bytes that were written.
        QCOMPARE(found(tree.root(), needle, false), expected);
    }

    void regexContent_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<bool>("expected");
        // The expression reader's block size, against which the rows below set their offsets.
        const qsizetype block = 4 * kMiB;
        // "ñ" is two bytes, split by the block boundary.
        QByteArray split = filled(block + 100, block - 2, "a\xC3\xB1" "b");
        // 'a' sits at block - 2, the two bytes of ñ at block - 1 and block, and 'b' at block + 1,
        // so matching "añb" needs the character rebuilt across the boundary.
        QTest::newRow("character across the 4 MiB boundary") << split << "añb" << true;
        // "inicio" starts 60000 bytes before the boundary.
        QByteArray near = filled(block + 100, block - 60000, "inicio");
        // "fin" ends 13 bytes after the boundary, so the whole match spans 60013 bytes across it.
        near.replace(block + 10, 3, "fin");
        QTest::newRow("within the window across the boundary") << near << "inicio.*fin" << true;
        // With "inicio" 70000 bytes back, the match would span 70013 bytes; this row and the one
        // above place the window's size between those two spans.
        QByteArray far = filled(block + 100, block - 70000, "inicio");
        far.replace(block + 10, 3, "fin");
        QTest::newRow("beyond the window across the boundary") << far << "inicio.*fin" << false;
        // An expression is case-sensitive by default.
        QTest::newRow("case counts unless the expression says") << QByteArray("Hola") << "hola" << false;
        // An inline flag in the expression turns case off.
        QTest::newRow("case switched off by the expression") << QByteArray("Hola") << "(?i)hola" << true;
        // "x*" matches an empty string, yet an empty file gives no hit, so the reader never tries
        // a match on zero bytes.
        QTest::newRow("empty file, even for an empty match") << QByteArray() << "x*" << false;
    }
    void regexContent()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, expression);
        QFETCH(bool, expected);
        TempTree tree;
        tree.file(QStringLiteral("f.txt"), data);
        QCOMPARE(found(tree.root(), expression, true), expected);
    }

    void metadataThenContent_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("useRegex");
        QTest::addColumn<bool>("expected");
        // "zzz" comes after IEND, so it is in the file's bytes but not in its metadata.
        const QByteArray photo = pngWithText("Author", "Anna Smith") + "zzz";
        // "smith" finds "Anna Smith" in the metadata even though the case differs.
        QTest::newRow("metadata ignores case") << photo << "smith" << "" << false << true;
        // The metadata criterion looks only at the text chunks, not at the trailing bytes.
        QTest::newRow("metadata is not the content") << photo << "zzz" << "" << false << false;
        // The row expects the chunk to be seen as a line "author: anna smith", matched with ^ and
        // $ per line and without case.
        QTest::newRow("metadata expression, multi-line, any case") << photo << "^author: anna smith$" << "" << true << true;
        // When both criteria are set, a hit needs both: metadata "smith" and content "zzz".
        QTest::newRow("both match") << photo << "smith" << "zzz" << false << true;
        // The metadata matches but the content "yyy" does not, so there is no hit.
        QTest::newRow("metadata only") << photo << "smith" << "yyy" << false << false;
        const QByteArray text("Anna Smith wrote this");
        // Plain text has no metadata, so "smith" fails first and the file is no hit, although its
        // bytes do contain "Smith".
        QTest::newRow("content only: the content is never read") << text << "smith" << "Smith" << false << false;
        // A file without metadata counts as an empty metadata text, which "^$" matches; with no
        // content criterion that is enough for a hit.
        QTest::newRow("no metadata, expression matching an empty text") << text << "^$" << "" << true << true;
        // "." needs at least one character, and the empty metadata text has none.
        QTest::newRow("no metadata, expression needing a letter") << text << "." << "" << true << false;
    }
    void metadataThenContent()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, metadata);
        QFETCH(QString, content);
        QFETCH(bool, useRegex);
        QFETCH(bool, expected);
        TempTree tree;
        tree.file(QStringLiteral("f.png"), data);
        Search::Options o = in(tree.root());
        o.metadata = metadata;
        o.content = content;
        o.useRegex = useRegex;
        QCOMPARE(!SearchTools::run(o).hits().isEmpty(), expected);
    }

    // With readers the size and time come from the walk (size or date
    // criteria) or from the file the reader opened; a link counts as its
    // target either way.
    void hitFields_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<qint64>("maxSize");
        QTest::newRow("content") << "Smith" << "" << std::numeric_limits<qint64>::max();
        // A finite maxSize makes size a criterion, so the size comes from the walk; the 49-byte
        // photo stays under 1000.
        QTest::newRow("content with a size bound") << "Smith" << "" << qint64(1000);
        QTest::newRow("metadata only") << "" << "smith" << std::numeric_limits<qint64>::max();
        QTest::newRow("metadata and content") << "Smith" << "smith" << std::numeric_limits<qint64>::max();
    }
    void hitFields()
    {
        QFETCH(QString, content);
        QFETCH(QString, metadata);
        QFETCH(qint64, maxSize);
        // The milliseconds make the comparison below check that modified keeps full precision.
        const QDateTime when(QDate(2020, 8, 9), QTime(10, 11, 12, 345));
        TempTree tree;
        const QByteArray photo = pngWithText("Author", "Anna Smith");
        tree.file(QStringLiteral("foto.png"), photo, when);
        // The link sits in the same folder, so it is a second hit that must report its target's
        // size and time.
        tree.link(QStringLiteral("enlace.png"), tree.path(QStringLiteral("foto.png")));
        Search::Options o = in(tree.root());
        o.content = content;
        o.metadata = metadata;
        o.maxSize = maxSize;
        const QList<Search::Hit> hits = SearchTools::run(o).hits();
        // The file and the link both match.
        QCOMPARE(hits.size(), 2);
        for (const Search::Hit& h : hits) {
            QCOMPARE(h.size, photo.size());
            QCOMPARE(h.modified, when.toMSecsSinceEpoch());
            QVERIFY(!h.isDir);
        }
    }

    // A file that cannot be opened is never a result, also when the
    // criterion would accept a file that says nothing about itself.
    void unreadableFileIsNoHit_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<bool>("useRegex");
        QTest::newRow("plain content") << "aguja" << "" << false;
        QTest::newRow("content expression") << "agu.a" << "" << true;
        QTest::newRow("metadata expression matching anything") << "" << ".*" << true;
        QTest::newRow("metadata expression matching an empty text") << "" << "x*" << true;
        QTest::newRow("metadata expression, then content") << "aguja" << "^$" << true;
    }
    // Root can read regardless of permission bits, so the test drops that override first and skips
    // if it cannot.
    void unreadableFileIsNoHit()
    {
        QFETCH(QString, content);
        QFETCH(QString, metadata);
        QFETCH(bool, useRegex);
        TempTree tree;
        // Both files contain the needle, so only readability separates them.
        const QString path = tree.file(QStringLiteral("cerrado.txt"), "aguja");
        tree.file(QStringLiteral("abierto.txt"), "aguja");
        // Leaves only the owner's write bit, so the file cannot be opened for reading.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        DacDrop drop;
        if (!drop.holds())
            QSKIP("root's permission override could not be dropped");
        Search::Options o = in(tree.root());
        o.content = content;
        o.metadata = metadata;
        o.useRegex = useRegex;
        const SearchTools::Outcome out = SearchTools::run(o);
        // Only the readable file is a hit, even in the rows whose metadata expression accepts an
        // empty text.
        QCOMPARE(out.relative(tree.root()), QStringList{"abierto.txt"});
        // A file that cannot be opened does not count as an unreadable folder.
        QCOMPARE(out.summary.unreadableFolders, 0);
    }

    // The reader asks before the file and before each block; told to stop
    // at its third question it reads no further, although the needle sits
    // at the end of a 64 MiB file.
    void cancelInsideALargeFile_data()
    {
        QTest::addColumn<bool>("useRegex");
        QTest::newRow("plain, 1 MiB blocks") << false;
        QTest::newRow("expression, 4 MiB blocks") << true;
    }
    void cancelInsideALargeFile()
    {
        QFETCH(bool, useRegex);
        TempTree tree;
        QFile f(tree.path(QStringLiteral("grande.bin")));
        // A fresh file: seeking to 64 MiB and writing leaves 64 MiB of zero bytes before the
        // five-byte needle.
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.seek(64 * kMiB));
        QVERIFY(f.write("AGUJA") == 5);
        f.close();
        // A run without cancelling must find the needle first, so that the empty result below
        // comes from the stop.
        QVERIFY(found(tree.root(), QStringLiteral("AGUJA"), useRegex));

        Search::Options o = in(tree.root());
        o.content = QStringLiteral("AGUJA");
        o.useRegex = useRegex;
        // run polls from this thread while it walks, so this thread is the walker; any other
        // calling thread belongs to a reader.
        QThread* walker = QThread::currentThread();
        std::atomic<int> readerCalls{0};
        const SearchTools::Outcome out = SearchTools::run(o, [&] {
            // The walker is never told to stop, so only the reader's questions are counted.
            if (QThread::currentThread() == walker)
                return false;
            // The third reader question returns true: one question came before the file and one
            // before the first block, so the reader stops after a single block.
            return ++readerCalls >= 3;
        });
        // The needle lies 64 MiB in, beyond what was read, so no batch of hits came out.
        QVERIFY(out.batches.isEmpty());
        // Exactly three: once told to stop, the reader asks nothing more.
        QCOMPARE(readerCalls.load(), 3);
    }

    // Stopped while readers are busy: what they accepted before still comes.
    // Readers get 20 answers freely (each accepted file costs two); later
    // questions wait for the stop, which the walker gives at its second poll.
    void cancelKeepsAcceptedHits()
    {
        TempTree tree;
        // Zero-padded names f000 to f199, each holding the needle.
        for (int i = 0; i < 200; ++i)
            tree.file(QStringLiteral("f%1.txt").arg(i, 3, 10, QLatin1Char('0')), "aguja");
        Search::Options o = in(tree.root());
        o.content = QStringLiteral("aguja");
        QThread* walker = QThread::currentThread();
        std::atomic<int> readerCalls{0};
        std::atomic<bool> stop{false};
        int walkerPolls = 0;
        const SearchTools::Outcome out = SearchTools::run(o, [&] {
            if (QThread::currentThread() != walker) {
                // Twenty answers at two questions per accepted file let at most ten files through.
                if (++readerCalls <= 20)
                    return false;
                // Later reader questions block here until the walker sets stop, so no further file
                // can be accepted before the cancel.
                while (!stop)
                    QThread::msleep(1);
                return true;
            }
            // At its second poll the walker waits up to ten seconds for the twenty free answers to
            // be used, then stops the search.
            if (++walkerPolls == 2) {
                TestWait::until([&] { return readerCalls >= 20; }, 10000);
                stop = true;
            }
            return stop.load();
        });
        const int hits = int(out.hits().size());
        // At least one accepted hit must survive the stop, and no more than 20 / 2 = 10 can have
        // been accepted.
        QVERIFY2(hits >= 1 && hits <= 10, qPrintable(QString::number(hits)));
    }
};

TZN_TEST_CORE_MAIN(TestSearchReaders)
#include "tst_searchreaders.moc"
