// Sending items to the trash: names kept to the byte, the records as other
// trash tools read them, the home trash made when missing, and the checks
// on a volume's own trash folders (on a tmpfs mounted by the test).
#include "fs/fileops.h"

#include "temptree.h"
#include "testenv.h"

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace FileOps;

namespace {

// Uses lstat, so a symbolic link gives its own mode rather than its target's. The result keeps the
// permission bits together with setuid, setgid and sticky (mask 07777), or is -1 when lstat fails,
// for example on a missing path. A folder made 0700 gives 0700, which is what the trash checks
// compare against.
int modeOf(const QByteArray& path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

QByteArray readAll(const QString& path)
{
    // Reads in a single read of at most 4096 bytes, so a larger file comes back cut. A failed open
    // or read returns an empty array, the same as an empty file.
    QByteArray data(4096, '\0');
    // The path goes through encodePath, so a name whose bytes are not UTF-8 is opened with exactly
    // those bytes.
    const int fd = ::open(encodePath(path).constData(), O_RDONLY);
    const ssize_t n = fd >= 0 ? ::read(fd, data.data(), size_t(data.size())) : -1;
    if (fd >= 0)
        ::close(fd);
    return n < 0 ? QByteArray() : data.left(n);
}

// The record of an item in the trash, beside its "files" folder.
QString recordOf(const QString& place)
{
    // For "/h/Trash/files/a.txt" the last slash precedes "a.txt", and left(slash - 6) drops
    // "/files" to give "/h/Trash". The result is "/h/Trash/info/a.txt.trashinfo". This holds only
    // when place sits directly inside a folder named "files".
    const int slash = int(place.lastIndexOf(QLatin1Char('/')));
    const QString trash = place.left(slash - 6); // less "/files"
    return trash + QStringLiteral("/info/") + place.mid(slash + 1) + QStringLiteral(".trashinfo");
}

QByteArray pathLine(const QString& place)
{
    const QList<QByteArray> lines = readAll(recordOf(place)).split('\n');
    return lines.size() > 1 ? lines.at(1) : QByteArray();
}

QString uid()
{
    // The decimal user id, used to spell ".Trash-<uid>" and ".Trash/<uid>" below the volume top.
    return QString::number(::getuid());
}

// A tmpfs mounted on a temporary folder for the test's life: a volume of
// its own whose top-level trash folders the test may shape at will.
struct Volume {
    // The mount point. Member destructors run after the destructor body, so the tmpfs is unmounted
    // before this folder is removed.
    QTemporaryDir dir;
    // False when the temporary folder is invalid or mount fails; volumeTrash skips in that case.
    bool mounted = false;
    // The size option caps the tmpfs at 4 MiB. For tmpfs the source argument is only a label.
    Volume() { mounted = dir.isValid() && ::mount("tzn-test", QFile::encodeName(dir.path()).constData(), "tmpfs", 0, "size=4m") == 0; }
    ~Volume()
    {
        // MNT_DETACH detaches the mount even if something still holds it busy, so the destructor
        // does not leave the mount behind.
        if (mounted)
            ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
    }
    QString top() const { return dir.path(); }
};

} // namespace

class TestTrashing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pathCodec_data()
    {
        QTest::addColumn<QByteArray>("native");
        // True only for rows whose bytes are valid UTF-8; the other rows cover each kind of
        // invalid sequence named in the row title.
        QTest::addColumn<bool>("plainUtf8"); // decodes as UTF-8 does
        QTest::newRow("ASCII") << QByteArray("/tmp/a b.txt") << true;
        QTest::newRow("UTF-8") << QByteArray("/tmp/a\xc3\xb1o \xf0\x9f\x98\x80") << true;
        QTest::newRow("Latin-1 byte") << QByteArray("/tmp/caf\xe9.txt") << false;
        QTest::newRow("lone continuation byte") << QByteArray("\x80x") << false;
        QTest::newRow("cut sequence at the end") << QByteArray("a\xc3") << false;
        QTest::newRow("encoded surrogate") << QByteArray("a\xed\xb2\x80z") << false;
        QTest::newRow("overlong slash") << QByteArray("a\xc0\xafz") << false;
        QTest::newRow("mixed") << QByteArray("\xff\xc3\xa9\xfe\xf0\x9f\x98\x80\x80") << false;
    }

    void pathCodec()
    {
        QFETCH(QByteArray, native);
        QFETCH(bool, plainUtf8);
        const QString decoded = decodePath(native);
        // The round trip must give back every byte, valid or not, so a trashed name can be moved
        // back to the same file.
        QCOMPARE(encodePath(decoded), native);
        // Valid UTF-8 must decode exactly as QString::fromUtf8 does. Invalid input must decode to
        // something else, since fromUtf8 would lose bytes there.
        QCOMPARE(decoded == QString::fromUtf8(native), plainUtf8);
        // Invalid bytes are kept by some mapping other than U+FFFD, which could not be encoded
        // back to the original byte.
        QVERIFY(!decoded.contains(QChar(QChar::ReplacementCharacter)));
    }

    // The text shown for such a name: each kept byte as its Windows-1252
    // character; valid text, real surrogate pairs included, unchanged.
    void readablePath_data()
    {
        QTest::addColumn<QByteArray>("native");
        QTest::addColumn<QString>("shown");
        QTest::newRow("UTF-8 unchanged") << QByteArray("/a\xc3\xb1o \xf0\x9f\x98\x80") << QStringLiteral("/año 😀");
        QTest::newRow("Latin-1 letters") << QByteArray("/d\xe9p/caf\xe9.txt") << QStringLiteral("/dép/café.txt");
        QTest::newRow("Windows-1252 punctuation") << QByteArray("\x93quoted\x94 \x80") << QStringLiteral("“quoted” €");
        // A byte with no Windows-1252 character is shown as U+FFFD, but only in this display text
        // and never in the decoded path.
        QTest::newRow("byte without a character") << QByteArray("a\x81z") << QStringLiteral("a\uFFFDz");
        QTest::newRow("mixed with UTF-8") << QByteArray("\xc3\xa9\xe9") << QStringLiteral("éé");
    }

    void readablePath()
    {
        QFETCH(QByteArray, native);
        QFETCH(QString, shown);
        // Going through decodePath first means readablePath is fed the stored form of undecodable
        // bytes, not the raw bytes.
        QCOMPARE(FileOps::readablePath(decodePath(native)), shown);
    }

    // Records hold "Path=" percent-encoded (only letters, digits, "-._~"
    // and "/" stay as they are) and a local time without zone.
    void homeTrashRecords_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("encoded");
        // The name holds a literal "%25", so the '%' itself must become "%25", giving "100%2525".
        // The space becomes "%20".
        QTest::newRow("%25 and a space") << QByteArray("100%25 real.txt") << QByteArray("100%2525%20real.txt");
        QTest::newRow("# and ñ") << QByteArray("#1 a\xc3\xb1o.txt") << QByteArray("%231%20a%C3%B1o.txt");
        // The newline is encoded, so a name with a line break cannot add a line to the record.
        QTest::newRow("line break") << QByteArray("a\nb") << QByteArray("a%0Ab");
        QTest::newRow("not UTF-8") << QByteArray("caf\xe9~_-.txt") << QByteArray("caf%E9~_-.txt");
    }

    void homeTrashRecords()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, encoded);
        const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/Trash");
        // Deleting the home trash forces moveToTrash to create it again, so the 0700 modes can be
        // checked afterwards.
        QDir(trash).removeRecursively(); // made again, closed to others
        TempTree t;
        const QByteArray folder = encodePath(t.dir(QStringLiteral("d")));
        // The raw name is joined to the encoded folder as bytes and decoded only then, so a
        // non-UTF-8 name is built byte for byte.
        const QString path = decodePath(folder + '/' + name);
        // Runs even when a check returns early; after the restore the file is back at path and is
        // removed here.
        const auto cleanup = qScopeGuard([&] { ::unlink(encodePath(path).constData()); });
        // O_EXCL makes the open fail if the name already exists, so the test always starts from a
        // file it just made.
        const int fd = ::open(encodePath(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);

        QString place;
        QVERIFY(moveToTrash(path, &place));
        QVERIFY(!exists(path));
        // The trash was just emptied, so the item keeps its own name with no numbered suffix.
        QCOMPARE(place, trash + QStringLiteral("/files/") + decodePath(name));
        for (const char* sub : {"", "/files", "/info"})
            QCOMPARE(modeOf(encodePath(trash) + sub), 0700);
        const QList<QByteArray> lines = readAll(recordOf(place)).split('\n');
        // Three lines, each ending in '\n', split into four parts with the last one empty.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QByteArray("[Trash Info]"));
        QCOMPARE(lines.at(1), "Path=" + folder + '/' + encoded);
        // The pattern has no zone or offset after the seconds, which matches a local time without
        // zone.
        QVERIFY2(QRegularExpression(QStringLiteral("^DeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"))
                     .match(QString::fromLatin1(lines.at(2))).hasMatch(),
                 lines.at(2).constData());
        QVERIFY(lines.at(3).isEmpty());
        QVERIFY(restoreFromTrash(place, path));
        // Restoring must remove the record too, not just move the file back.
        QVERIFY(!exists(recordOf(place)));
    }

    void sameNameTwiceAndRefusals()
    {
        TempTree t;
        const QString first = t.file(QStringLiteral("a/informe.txt"), "1");
        const QString second = t.file(QStringLiteral("b/informe.txt"), "2");
        QString place1, place2;
        QVERIFY(moveToTrash(first, &place1));
        QVERIFY(moveToTrash(second, &place2));
        QVERIFY(place1.endsWith(QStringLiteral("/files/informe.txt")));
        // The second item with the same name gets " (2)" before its extension. Reading its content
        // shows it is the second file and not a copy of the first.
        QVERIFY(place2.endsWith(QStringLiteral("/files/informe (2).txt")));
        QCOMPARE(readAll(place2), QByteArray("2"));
        // Each record holds its own original full path, percent-encoded with '/' left as it is.
        QCOMPARE(pathLine(place1), "Path=" + encodePath(first).toPercentEncoding("/"));
        QCOMPARE(pathLine(place2), "Path=" + encodePath(second).toPercentEncoding("/"));

        // Nothing to trash, or the trash's own items: refused, nothing moves.
        QVERIFY(!moveToTrash(t.path(QStringLiteral("missing"))));
        // An item already inside the trash is refused and stays where it is.
        QVERIFY(!moveToTrash(place1));
        QVERIFY(exists(place1));
        QVERIFY(!moveToTrash(QString()));

        // A data folder that cannot hold a trash: refused, and nothing lands
        // below the working folder.
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        const QString cwd = QDir::currentPath();
        // Restores the data folder variable and the working folder even if a check returns early.
        const auto restoreEnv = qScopeGuard([&] {
            qputenv("XDG_DATA_HOME", dataHome);
            QDir::setCurrent(cwd);
        });
        const QString notAFolder = t.file(QStringLiteral("datos"), "a file");
        // The data home now names a regular file, so no trash can be made below it.
        qputenv("XDG_DATA_HOME", QFile::encodeName(notAFolder));
        const QString item = t.file(QStringLiteral("c/queda.txt"), "q");
        // With the working folder set to "c", any trash built from a relative path would show up
        // in the listing checked below.
        QDir::setCurrent(t.path(QStringLiteral("c")));
        QVERIFY(!moveToTrash(item));
        QCOMPARE(t.listing(QStringLiteral("c")), QStringList{QStringLiteral("queda.txt")});
    }

    // On another volume the item goes to that volume's trash, under the
    // freedesktop safety checks; the record's path is relative to the top.
    void volumeTrash_data()
    {
        QTest::addColumn<QString>("setup");
        // An empty value means the move must be refused.
        QTest::addColumn<QString>("used"); // trash folder below the top; empty: refused
        const QString own = QStringLiteral(".Trash-") + uid();
        QTest::newRow("none yet: .Trash-$uid made") << QString() << own;
        // Only a .Trash with the sticky bit is used, through a per-user subfolder; without the bit
        // or as a link, .Trash-<uid> is used instead.
        QTest::newRow("sticky .Trash: .Trash/$uid") << QStringLiteral("sticky") << QStringLiteral(".Trash/") + uid();
        QTest::newRow(".Trash without sticky bit: .Trash-$uid") << QStringLiteral("plain") << own;
        QTest::newRow(".Trash a link: .Trash-$uid") << QStringLiteral("link") << own;
        QTest::newRow(".Trash-$uid a link: refused") << QStringLiteral("own link") << QString();
        QTest::newRow(".Trash-$uid of another user: refused") << QStringLiteral("foreign") << QString();
    }

    void volumeTrash()
    {
        QFETCH(QString, setup);
        QFETCH(QString, used);
        // Mounting a tmpfs needs root.
        if (!TestEnv::isRoot())
            QSKIP("mounting a test volume needs root");
        Volume volume;
        if (!volume.mounted)
            QSKIP("mounting a tmpfs is refused here");
        const QString top = volume.top();
        const QByteArray topNative = QFile::encodeName(top);
        TempTree elsewhere;
        // A world-writable sticky folder outside the volume that the link rows point at. It must
        // stay empty, which shows that no link was followed.
        const QString sticky = elsewhere.dir(QStringLiteral("sticky"));
        ::chmod(QFile::encodeName(sticky).constData(), 01777);
        if (setup == QLatin1String("sticky") || setup == QLatin1String("plain")) {
            QVERIFY(::mkdir(topNative + "/.Trash", 0777) == 0);
            ::chmod(topNative + "/.Trash", setup == QLatin1String("sticky") ? 01777 : 0777);
        } else if (setup == QLatin1String("link")) {
            QVERIFY(::symlink(QFile::encodeName(sticky).constData(), topNative + "/.Trash") == 0);
        } else if (setup == QLatin1String("own link")) {
            QVERIFY(::symlink(QFile::encodeName(sticky).constData(), topNative + "/.Trash-" + uid().toLatin1()) == 0);
        } else if (setup == QLatin1String("foreign")) {
            QVERIFY(::mkdir(topNative + "/.Trash-" + uid().toLatin1(), 0700) == 0);
            // The folder is handed to an owner other than the root user running the test, which
            // must make it unusable.
            QVERIFY(::chown(topNative + "/.Trash-" + uid().toLatin1(), 65534, 65534) == 0);
        }
        QVERIFY(QDir().mkpath(top + QStringLiteral("/fotos")));
        // The literal "%25" in the name checks that '%' is encoded in the record.
        const QString item = top + QStringLiteral("/fotos/playa 100%25.jpg");
        QFile f(item);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("jpg") == 3);
        f.close();

        QString place;
        const bool ok = moveToTrash(item, &place);
        // Success must match whether the row names a trash folder.
        QCOMPARE(ok, !used.isEmpty());
        if (!ok) {
            QVERIFY(exists(item));
            // On a refusal nothing may have passed through a linked folder.
            QVERIFY(QDir(sticky).isEmpty());
            return;
        }
        QVERIFY(!exists(item));
        QCOMPARE(place, top + QLatin1Char('/') + used + QStringLiteral("/files/playa 100%25.jpg"));
        // The folder actually used, .Trash/<uid> in the sticky row, must be private to its owner.
        QCOMPARE(modeOf(QFile::encodeName(top + QLatin1Char('/') + used)), 0700);
        // The path is relative to the volume top, with ' ' as %20 and '%' as %25.
        QCOMPARE(pathLine(place), QByteArray("Path=fotos/playa%20100%2525.jpg"));
        QVERIFY(QDir(sticky).isEmpty());
        QVERIFY(restoreFromTrash(place, item));
        // The restore brings back the content, not just the name.
        QCOMPARE(readAll(item), QByteArray("jpg"));
    }
};

TZN_TEST_CORE_MAIN(TestTrashing)
#include "tst_trashing.moc"
