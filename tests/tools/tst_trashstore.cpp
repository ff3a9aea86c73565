/*
 * Tests the Trash store: parsing of Windows Recycle Bin records in versions 1 and 2, listing of
 * Recycle Bin and freedesktop trash folders, mapping a trashed path back to its item, restoring,
 * erasing, emptying, and the drag format. The helpers build record bytes field by field, so each
 * table row can place one boundary exactly. init installs a fixed user SID and a volume provider
 * that reads m_volumes on every call, so a test picks its volumes by assigning m_volumes before
 * calling Trash::dirs. Permission cases run the code in a child process without root rights, and
 * interoperability cases drive the trash-cli tools when they are installed.
 */
#include "tools/trash.h"

#include "temptree.h"
#include "testenv.h"

#include "fs/fileops.h"

#include <QMimeData>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>
#include <QtEndian>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The SID that names this user's folder under $Recycle.Bin. A folder named after another SID, such
// as S-1-5-21-999 in recycleBinListing, is expected to yield no Windows trash dir.
const QString kSid = QStringLiteral("S-1-5-21-1004336348-1177238915-682003330-1001");

// Converts to a Windows FILETIME, which counts 100-nanosecond ticks from 1601-01-01 UTC. The code
// adds the milliseconds between 1601 and 1970 and multiplies by 10000. For the Unix epoch this
// gives 11644473600000 × 10000 = 116444736000000000, the value used by the "FILETIME at 1970
// exactly" row.
quint64 fileTimeOf(const QDateTime& when)
{
    return quint64(when.toMSecsSinceEpoch() + 11644473600000LL) * 10000ULL;
}

// Appends v as eight little-endian bytes, the encoding of each fixed field in both record
// versions.
void put64(QByteArray& b, quint64 v)
{
    char raw[8];
    qToLittleEndian<quint64>(v, raw);
    b.append(raw, 8);
}

// Writes each UTF-16 code unit as two little-endian bytes with no terminator; a character outside
// the BMP contributes both of its surrogate units.
QByteArray utf16(const QString& text)
{
    QByteArray out;
    for (QChar c : text) {
        char raw[2];
        qToLittleEndian<quint16>(c.unicode(), raw);
        out.append(raw, 2);
    }
    return out;
}

// A version 1 record: 544 bytes, the path in a 260-unit field.
QByteArray recordV1(const QString& path, quint64 fileTime, int totalSize = 544)
{
    // The layout is a 24-byte header (version 1, a fixed 8-byte value, the time), then the path
    // units, then NUL padding up to totalSize. left() cuts any longer path: 300 'x' gives 24 + 600
    // = 624 bytes, which is cut to 544 and leaves 260 units with no NUL.
    QByteArray b;
    put64(b, 1);
    put64(b, 1234);
    put64(b, fileTime);
    b += utf16(path);
    b.append(qMax(0, totalSize - int(b.size())), '\0');
    return b.left(totalSize);
}

// A version 2 record; `length` counts the path's units plus the ending NUL
// unless given.
QByteArray recordV2(const QString& path, quint64 fileTime, qint64 length = -1)
{
    // The layout is the 24-byte header with version 2, a 4-byte unit count, the path units, and a
    // NUL unit only when the count is derived. For "/a" the count is 3 and the record is 24 + 4 +
    // 4 + 2 = 34 bytes, so left(27) ends inside the count field.
    QByteArray b;
    put64(b, 2);
    put64(b, 1234);
    put64(b, fileTime);
    char raw[4];
    qToLittleEndian<quint32>(quint32(length < 0 ? path.size() + 1 : length), raw);
    b.append(raw, 4);
    b += utf16(path);
    if (length < 0)
        b.append(2, '\0');
    return b;
}

// Builds a .trashinfo body. The path is inserted byte for byte, so callers pass it already
// percent-encoded, or raw on purpose.
QByteArray trashInfo(const QByteArray& path, const QByteArray& date = "2024-05-06T07:08:09")
{
    return "[Trash Info]\nPath=" + path + "\nDeletionDate=" + date + "\n";
}

// The real user ID, which names the per-user trash folders ".Trash-$uid" and ".Trash/$uid" on a
// volume.
QString uid()
{
    return QString::number(::getuid());
}

// Display names of the items, used for failure messages and for the comparison in
// interoperatesWithTrashCli.
QStringList names(const QList<Trash::Item>& items)
{
    QStringList out;
    for (const Trash::Item& i : items)
        out << i.displayName();
    return out;
}

// Returns a pointer into items for the first item whose payload file name matches, or nullptr; the
// pointer is valid only while that list lives.
const Trash::Item* byPayload(const QList<Trash::Item>& items, const QString& payloadName)
{
    for (const Trash::Item& i : items)
        if (QFileInfo(i.trashedPath).fileName() == payloadName)
            return &i;
    return nullptr;
}

// Runs `body` in a child process without root rights (as nobody) when the
// test runs as root, so that permission refusals happen; returns the
// child's exit code, or -1 when it could not start.
int runUnprivileged(const std::function<int()>& body)
{
    // Without root, the body runs in this process and its return value comes back directly,
    // because ordinary permissions already refuse the operations.
    if (!TestEnv::isRoot())
        return body();
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        // The group is dropped first because setgid is refused once the user ID is no longer root.
        // Exit code 99 marks a failed drop, and the caller reads any code other than 0 as failure.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(99);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal reports -1, the same as a failed fork.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// Every slot is one test. Trash keeps its SID and volume provider in global state, so init resets
// both before each test.
class TestTrashStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest runs init before every test function. The provider captures this and returns m_volumes
    // at call time, so later assignments take effect; clearing m_volumes leaves a test with no
    // extra volumes unless it sets some.
    void init()
    {
        Trash::setUserSid(kSid);
        Trash::setVolumeProvider([this] { return m_volumes; });
        m_volumes.clear();
    }

    void parseWindowsRecord_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QDateTime>("time");

        // The time is built in UTC, and the expected value is its local-time form, which is how
        // the parser is expected to report deletion times.
        const QDateTime when(QDate(2024, 3, 5), QTime(10, 20, 30), Qt::UTC);
        const quint64 ft = fileTimeOf(when);
        const QDateTime local = when.toLocalTime();
        // "/" plus 32767 units makes 32768, the largest count the rows accept. With an explicit
        // length no NUL is appended, so the record is 24 + 4 + 65536 bytes and matches its count
        // exactly.
        const QString longPath = QStringLiteral("/") + QString(32767, QLatin1Char('a')); // no NUL: all 32768 units

        // Shorter than the 24-byte header common to both versions.
        QTest::newRow("fewer than 24 bytes") << QByteArray(23, '\0') << false << QString() << QDateTime();
        QTest::newRow("v1 short path") << recordV1("/home/u/a.txt", ft) << true << "/home/u/a.txt" << local;
        // Version 1 is held to its full 544 bytes: a 50-byte record padded only to 543 bytes is
        // refused even though its path and NUL fit.
        QTest::newRow("v1 of 543 bytes rejected even with a short path")
            << recordV1("/home/u/a.txt", ft, 543) << false << QString() << QDateTime();
        QTest::newRow("v1 path without NUL takes all 260 units")
            << recordV1(QString(300, QLatin1Char('x')), ft) << true << QString(260, QLatin1Char('x')) << local;
        QTest::newRow("v2 path") << recordV2("/srv/datos/informe.odt", ft) << true << "/srv/datos/informe.odt"
                                 << local;
        // A count of 0 and a count of 32769 fall outside the accepted range of 1 to 32768 units.
        QTest::newRow("v2 length 0 rejected") << recordV2("/a", ft, 0) << false << QString() << QDateTime();
        QTest::newRow("v2 length 32769 rejected")
            << recordV2(QString(32769, QLatin1Char('b')), ft, 32769) << false << QString() << QDateTime();
        QTest::newRow("v2 length 32768 with all its bytes accepted")
            << recordV2(longPath, ft, 32768) << true << longPath << local;
        QTest::newRow("v2 length 32768 one byte short")
            << recordV2(longPath, ft, 32768).chopped(1) << false << QString() << QDateTime();
        // The count claims 40 units, but only 4 units follow the count field.
        QTest::newRow("v2 record shorter than its length")
            << recordV2("/abc", ft, 40) << false << QString() << QDateTime();
        QTest::newRow("v2 of 27 bytes") << recordV2("/a", ft).left(27) << false << QString() << QDateTime();
        // Takes a valid version 2 record and overwrites the low byte of its version field, so only
        // the version differs.
        QTest::newRow("version 3 rejected") << [&] {
            QByteArray b = recordV2("/a", ft);
            b[0] = 3;
            return b;
        }() << false << QString() << QDateTime();
        // A count of 1 with a single NUL unit gives a path with no characters.
        QTest::newRow("empty path rejected") << recordV2("", ft, 1) + QByteArray(2, '\0') << false << QString()
                                             << QDateTime();
        // Both FILETIME 0 and exactly the epoch are expected to yield an invalid time while the
        // path is still accepted.
        QTest::newRow("FILETIME 0 keeps the path, no time")
            << recordV2("/home/u/x", 0) << true << "/home/u/x" << QDateTime();
        QTest::newRow("FILETIME at 1970 exactly, no time")
            << recordV2("/home/u/x", 116444736000000000ULL) << true << "/home/u/x" << QDateTime();
        QTest::newRow("backslashes become slashes")
            << recordV2("C:\\Users\\ana\\doc.txt", ft) << true << "C:/Users/ana/doc.txt" << local;
    }

    // gotPath starts as "untouched" to prove that a rejected record leaves the output untouched.
    // The times are compared only when valid, and validity is checked on both sides first.
    void parseWindowsRecord()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, accepted);
        QFETCH(QString, path);
        QFETCH(QDateTime, time);
        QString gotPath = QStringLiteral("untouched");
        QDateTime gotTime;
        QCOMPARE(Trash::parseWindowsInfo(data, &gotPath, &gotTime), accepted);
        QCOMPARE(gotPath, accepted ? path : QStringLiteral("untouched"));
        QCOMPARE(gotTime.isValid(), time.isValid());
        if (time.isValid())
            QCOMPARE(gotTime, time);
    }

    // Payloads with and without records, records without payloads, and the
    // limits of the listing.
    void recycleBinListing()
    {
        // The first volume is given with a trailing slash, yet the Windows dir must equal bin. The
        // second volume holds only another SID's folder, so exactly one Windows dir is expected.
        TempTree vol;
        m_volumes = {vol.root() + QLatin1Char('/'), vol.path(QStringLiteral("other"))};
        const QString bin = vol.dir(QStringLiteral("$Recycle.Bin/") + kSid);
        vol.dir(QStringLiteral("other/$Recycle.Bin/S-1-5-21-999"));
        const QDateTime when(QDate(2023, 12, 31), QTime(23, 0), Qt::UTC);
        const QString origin = vol.path(QStringLiteral("docs/carta.txt"));

        vol.file(QStringLiteral("$Recycle.Bin/%1/$RAB12.txt").arg(kSid), "hola");
        vol.file(QStringLiteral("$Recycle.Bin/%1/$IAB12.txt").arg(kSid), recordV2(origin, fileTimeOf(when)));
        // A folder payload whose version 1 record has no extension, like the payload name.
        vol.file(QStringLiteral("$Recycle.Bin/%1/$RCD34/inside.txt").arg(kSid), "x");
        vol.file(QStringLiteral("$Recycle.Bin/%1/$ICD34").arg(kSid),
                 recordV1(vol.path(QStringLiteral("Proyectos")), fileTimeOf(when)));
        // A payload without a record, an orphan that is still listed.
        vol.file(QStringLiteral("$Recycle.Bin/%1/$REF56.bin").arg(kSid), "12345");
        // A record without a payload; it is no item but is removed when the bin is emptied.
        vol.file(QStringLiteral("$Recycle.Bin/%1/$IGH78.txt").arg(kSid), recordV2("/gone", fileTimeOf(when)));
        // The payload is paired with an unparsable record, so the item keeps infoPath but has no
        // original path or time.
        vol.file(QStringLiteral("$Recycle.Bin/%1/$RBAD").arg(kSid), "b");
        vol.file(QStringLiteral("$Recycle.Bin/%1/$IBAD").arg(kSid), "garbage");
        // The recorded path climbs out of the volume with "..".
        vol.file(QStringLiteral("$Recycle.Bin/%1/$RUP").arg(kSid), "u");
        vol.file(QStringLiteral("$Recycle.Bin/%1/$IUP").arg(kSid),
                 recordV2(vol.path(QStringLiteral("a/../../etc/cron.d/x")), fileTimeOf(when)));
        // A drive-letter path with a FILETIME of 0.
        vol.file(QStringLiteral("$Recycle.Bin/%1/$RWIN").arg(kSid), "w");
        vol.file(QStringLiteral("$Recycle.Bin/%1/$IWIN").arg(kSid), recordV2("C:\\Users\\ana\\x.txt", 0));
        // Neither a payload nor a record; it must survive the listing and the emptying.
        vol.file(QStringLiteral("$Recycle.Bin/%1/desktop.ini").arg(kSid), "");

        QList<Trash::Dir> windowsDirs;
        for (const Trash::Dir& d : Trash::dirs())
            if (d.windows)
                windowsDirs << d;
        QCOMPARE(windowsDirs.size(), 1);
        QCOMPARE(windowsDirs.at(0).path, bin);
        QCOMPARE(Trash::watchPath(windowsDirs.at(0)), bin);

        const QList<Trash::Item> items = Trash::list(windowsDirs);
        QCOMPARE(items.size(), 6); // the record without payload and desktop.ini are no items
        const Trash::Item* file = byPayload(items, QStringLiteral("$RAB12.txt"));
        QVERIFY(file);
        QCOMPARE(file->originalPath, origin);
        QCOMPARE(file->displayName(), QStringLiteral("carta.txt"));
        QCOMPARE(file->deletedAt, when.toLocalTime());
        QCOMPARE(file->infoPath, bin + QStringLiteral("/$IAB12.txt"));
        // The size is 4, the byte count of "hola"; a folder payload reports -1.
        QCOMPARE(file->size, 4);
        QVERIFY(!file->isDir);

        const Trash::Item* folder = byPayload(items, QStringLiteral("$RCD34"));
        QVERIFY(folder && folder->isDir);
        QCOMPARE(folder->size, -1);
        // The display name comes from the last part of the recorded path, not from the payload
        // name.
        QCOMPARE(folder->displayName(), QStringLiteral("Proyectos"));

        const Trash::Item* orphan = byPayload(items, QStringLiteral("$REF56.bin"));
        QVERIFY(orphan && orphan->infoPath.isEmpty() && orphan->originalPath.isEmpty());
        QCOMPARE(orphan->displayName(), QStringLiteral("$REF56.bin"));
        QString error;
        // Restoring an item without an original path fails, and the message names the payload.
        QVERIFY(!Trash::restore(*orphan, &error));
        QCOMPARE(error, QStringLiteral("No se sabe de dónde vino «$REF56.bin»: no tiene su registro en la papelera."));

        const Trash::Item* bad = byPayload(items, QStringLiteral("$RBAD"));
        QVERIFY(bad && !bad->infoPath.isEmpty() && bad->originalPath.isEmpty() && !bad->deletedAt.isValid());

        // A record that climbs with ".." gives no restore target.
        const Trash::Item* up = byPayload(items, QStringLiteral("$RUP"));
        QVERIFY(up && up->originalPath.isEmpty());
        // With no original path there is no folder to offer, so an empty string comes back.
        QCOMPARE(Trash::existingFolderFor(*up), QString());
        // A drive path of another system names no place here.
        QVERIFY(byPayload(items, QStringLiteral("$RWIN"))->originalPath.isEmpty());

        // Emptying erases everything and removes the record left alone.
        QStringList errors;
        // After emptying, only desktop.ini is left, so the records of listed items and the record
        // without a payload are gone too.
        Trash::empty(windowsDirs, errors);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(vol.listing(QStringLiteral("$Recycle.Bin/") + kSid), QStringList{"desktop.ini"});
    }

    void noSidNoRecycleBin()
    {
        TempTree vol;
        m_volumes = {vol.root()};
        vol.file(QStringLiteral("$Recycle.Bin/%1/$RAB").arg(kSid), "x");
        // Set after the files exist; with an empty SID no Windows dir is reported, and even a
        // well-formed payload path is not mapped. init restores the SID for the next test.
        Trash::setUserSid(QString());
        for (const Trash::Dir& d : Trash::dirs())
            QVERIFY(!d.windows);
        Trash::Item item;
        QVERIFY(!Trash::itemFromPath(vol.path(QStringLiteral("$Recycle.Bin/%1/$RAB").arg(kSid)), &item));
    }

    void itemFromPath_data()
    {
        QTest::addColumn<QString>("binName");
        QTest::addColumn<QString>("sidFolder");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("found");
        QTest::newRow("own folder") << "$Recycle.Bin" << kSid << "$R1.txt" << true;
        // The bin and SID folder names match in any letter case, but the payload prefix must be an
        // upper-case "$R".
        QTest::newRow("bin and SID folders in other letter case")
            << "$RECYCLE.BIN" << kSid.toLower() << "$R1.txt" << true;
        QTest::newRow("payload with lower-case $r") << "$Recycle.Bin" << kSid << "$r1.txt" << false;
        QTest::newRow("another user's folder") << "$Recycle.Bin" << "S-1-5-21-42" << "$R1.txt" << false;
        QTest::newRow("record instead of payload") << "$Recycle.Bin" << kSid << "$I1.txt" << false;
        QTest::newRow("not below a Recycle Bin") << "Papelera" << kSid << "$R1.txt" << false;
    }

    void itemFromPath()
    {
        QFETCH(QString, binName);
        QFETCH(QString, sidFolder);
        QFETCH(QString, payload);
        QFETCH(bool, found);
        TempTree vol;
        // Every row gets the same record $I1.txt, which pairs with $R1.txt; the row decides only
        // where the folder sits and which file is looked up.
        const QString folder = binName + QLatin1Char('/') + sidFolder + QLatin1Char('/');
        const QString path = vol.file(folder + payload, "data");
        vol.file(folder + QStringLiteral("$I1.txt"), recordV2(vol.path(QStringLiteral("a/1.txt")), 0));
        Trash::Item item;
        QCOMPARE(Trash::itemFromPath(path, &item), found);
        if (found) {
            QCOMPARE(item.originalPath, vol.path(QStringLiteral("a/1.txt")));
            QCOMPARE(QFileInfo(item.trashedPath).fileName(), payload);
        }
        // A missing payload is not mapped, even inside a valid SID folder.
        QVERIFY(!Trash::itemFromPath(vol.path(folder + QStringLiteral("$R2.txt")), &item)); // nothing there
    }

    // The home trash, a volume's ".Trash-$uid" and ".Trash/$uid", with
    // absolute, relative, encoded, climbing and missing records.
    void freedesktopListing()
    {
        TempTree vol;
        m_volumes = {vol.root()};
        const QString home = Trash::homeTrash();
        QVERIFY(QDir().mkpath(home + QStringLiteral("/files")) && QDir().mkpath(home + QStringLiteral("/info")));
        // Writes the 7-byte "payload" into files/ and, unless record is a null QByteArray, writes
        // the record to info/<name>.trashinfo; a null array makes a payload without a record.
        const auto put = [](const QString& trash, const QString& name, const QByteArray& record) {
            QVERIFY(QDir().mkpath(trash + QStringLiteral("/files")) && QDir().mkpath(trash + "/info"));
            QFile f(trash + QStringLiteral("/files/") + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("payload");
            f.close();
            if (record.isNull())
                return;
            QFile r(trash + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo"));
            QVERIFY(r.open(QIODevice::WriteOnly));
            r.write(record);
        };
        // %20 decodes to a space, and %C3%B1 decodes as UTF-8 to ñ.
        put(home, QStringLiteral("con espacio.txt"), trashInfo("/home/ana/con%20espacio%C3%B1.txt"));
        put(home, QStringLiteral("sin registro"), QByteArray());
        // The Path in another group is ignored, while the DeletionDate under [Trash Info] is still
        // read.
        put(home, QStringLiteral("otra seccion"), "[Otra]\nPath=/x/y\n[Trash Info]\nDeletionDate=2024-01-02T03:04:05\n");
        put(home, QStringLiteral("escala"), trashInfo("/home/ana/../../etc/passwd"));
        put(home, QStringLiteral("raiz"), trashInfo("/"));
        // With a repeated Path key the last one, /a/c, is expected; a date that cannot be parsed
        // leaves deletedAt invalid.
        put(home, QStringLiteral("ultima"), "[Trash Info]\nPath=/a/b\nPath=/a/c\nDeletionDate=mal\n");
        // The path is decoded only once: %2525 becomes %25 and %23 becomes '#'.
        put(home, QStringLiteral("codificado"), trashInfo("/home/ana/100%2525%23.txt"));
        // Written unencoded (Qt 6.4's own trash call did): taken as it stands.
        put(home, QStringLiteral("sin codificar"), trashInfo("/home/ana/100%25 real.txt"));
        // A '%' without two hex digits after it is kept as written.
        put(home, QStringLiteral("porcentaje suelto"), trashInfo("/home/ana/50%.txt"));
        QFile(home + QStringLiteral("/info/huerfano.trashinfo")).open(QIODevice::WriteOnly);

        const QString own = vol.path(QStringLiteral(".Trash-") + uid());
        // A relative path is resolved against the volume root; "../fuera.txt" climbs out of the
        // volume and yields no original path.
        put(own, QStringLiteral("rel"), trashInfo("fotos/playa.jpg"));
        put(own, QStringLiteral("sube"), trashInfo("../fuera.txt"));
        // The shared .Trash gets the sticky bit (01777), and each user's trash sits in a subfolder
        // named by the uid.
        const QString shared = vol.dir(QStringLiteral(".Trash"));
        ::chmod(QFile::encodeName(shared).constData(), 01777);
        put(shared + QLatin1Char('/') + uid(), QStringLiteral("comp"), trashInfo("musica/tema.ogg"));

        // A second volume whose ".Trash" lacks the sticky bit and whose
        // ".Trash-$uid" is a link: neither is used.
        TempTree bad;
        m_volumes << bad.root();
        put(bad.path(QStringLiteral(".Trash/") + uid()), QStringLiteral("x"), trashInfo("x"));
        ::chmod(QFile::encodeName(bad.path(QStringLiteral(".Trash"))).constData(), 0777);
        // The symlink points at the valid own trash, so neither a second entry nor a duplicate of
        // own may appear.
        bad.link(QStringLiteral(".Trash-") + uid(), own);

        const QList<Trash::Dir> dirs = Trash::dirs();
        QStringList paths;
        for (const Trash::Dir& d : dirs)
            paths << d.path;
        // The expected order is the home trash first, then the shared per-user folder, then
        // ".Trash-$uid".
        QCOMPARE(paths, (QStringList{home, shared + QLatin1Char('/') + uid(), own}));
        QCOMPARE(Trash::watchPath(dirs.at(0)), home + QStringLiteral("/files"));

        const QList<Trash::Item> items = Trash::list(dirs);
        const Trash::Item* spaced = byPayload(items, QStringLiteral("con espacio.txt"));
        QVERIFY(spaced);
        QCOMPARE(spaced->originalPath, QStringLiteral("/home/ana/con espacioñ.txt"));
        // DeletionDate has no zone and is compared as local time.
        QCOMPARE(spaced->deletedAt, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
        QCOMPARE(spaced->infoPath, home + QStringLiteral("/info/con espacio.txt.trashinfo"));
        QCOMPARE(spaced->size, 7);

        QVERIFY(byPayload(items, QStringLiteral("sin registro"))->infoPath.isEmpty());
        const Trash::Item* other = byPayload(items, QStringLiteral("otra seccion"));
        QVERIFY(other->originalPath.isEmpty());
        QVERIFY(other->deletedAt.isValid());
        QVERIFY(byPayload(items, QStringLiteral("escala"))->originalPath.isEmpty());
        QVERIFY(byPayload(items, QStringLiteral("raiz"))->originalPath.isEmpty());
        const Trash::Item* last = byPayload(items, QStringLiteral("ultima"));
        QCOMPARE(last->originalPath, QStringLiteral("/a/c"));
        QVERIFY(!last->deletedAt.isValid());
        QCOMPARE(byPayload(items, QStringLiteral("rel"))->originalPath, vol.path(QStringLiteral("fotos/playa.jpg")));
        QVERIFY(byPayload(items, QStringLiteral("sube"))->originalPath.isEmpty());
        QCOMPARE(byPayload(items, QStringLiteral("comp"))->originalPath, vol.path(QStringLiteral("musica/tema.ogg")));
        QCOMPARE(byPayload(items, QStringLiteral("codificado"))->originalPath, QStringLiteral("/home/ana/100%25#.txt"));
        QCOMPARE(byPayload(items, QStringLiteral("sin codificar"))->originalPath, QStringLiteral("/home/ana/100%25 real.txt"));
        QCOMPARE(byPayload(items, QStringLiteral("porcentaje suelto"))->originalPath, QStringLiteral("/home/ana/50%.txt"));
        // 9 payloads in home, 2 in own and 1 in the shared folder make 12; huerfano has no
        // payload, and the bad volume's x is not counted.
        QCOMPARE(items.size(), 12);

        // Payloads of the user's own locations map back; a look-alike does not.
        Trash::Item item;
        QVERIFY(Trash::itemFromPath(own + QStringLiteral("/files/rel"), &item));
        QCOMPARE(item.originalPath, vol.path(QStringLiteral("fotos/playa.jpg")));
        // The look-alike sits in a .Trash without the sticky bit, so its payload is not mapped
        // back.
        QVERIFY(!Trash::itemFromPath(bad.path(QStringLiteral(".Trash/%1/files/x").arg(uid())), &item));

        // Emptying removes payloads and the record without payload.
        QStringList errors;
        Trash::empty(dirs, errors);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QVERIFY(Trash::list(dirs).isEmpty());
        QVERIFY(QDir(home + QStringLiteral("/info")).isEmpty());
        // Both the home and volume info folders end up empty, including the record without a
        // payload.
        QVERIFY(QDir(own + QStringLiteral("/info")).isEmpty());
    }

    void restoreCases()
    {
        TempTree vol;
        const QString bin = vol.dir(QStringLiteral("$Recycle.Bin/") + kSid);
        // Creates a payload (a folder holding dentro.txt when folder is true) with a version 2
        // record at FILETIME 0, then maps it back through itemFromPath. The QVERIFY runs inside an
        // immediately invoked lambda because on failure it returns void, which this item-returning
        // lambda cannot do.
        const auto trashed = [&](const QString& id, const QString& origin, bool folder = false) {
            if (folder)
                vol.file(QStringLiteral("$Recycle.Bin/%1/$R%2/dentro.txt").arg(kSid, id), "d");
            else
                vol.file(QStringLiteral("$Recycle.Bin/%1/$R%2").arg(kSid, id), "contenido " + id.toUtf8());
            vol.file(QStringLiteral("$Recycle.Bin/%1/$I%2").arg(kSid, id), recordV2(origin, 0));
            Trash::Item item;
            [&] { QVERIFY(Trash::itemFromPath(bin + QStringLiteral("/$R") + id, &item)); }();
            return item;
        };

        // The whole chain of missing folders is recreated.
        const QString deep = vol.path(QStringLiteral("uno/dos/tres/nota.txt"));
        // None of uno/dos/tres exists yet, so restoring has to create all three folders.
        Trash::Item item = trashed(QStringLiteral("A"), deep);
        QString error;
        QVERIFY2(Trash::restore(item, &error), qPrintable(error));
        QCOMPARE(vol.read(QStringLiteral("uno/dos/tres/nota.txt")), QByteArray("contenido A"));
        // A successful restore removes both the payload and its record.
        QVERIFY(!QFile::exists(bin + QStringLiteral("/$RA")) && !QFile::exists(bin + QStringLiteral("/$IA")));

        // Something at the original place: nothing moves.
        item = trashed(QStringLiteral("B"), deep);
        QVERIFY(!Trash::restore(item, &error));
        QCOMPARE(error, QStringLiteral("No se restauró «nota.txt»: en su lugar original ya hay algo con ese nombre (%1).")
                            .arg(deep));
        // On refusal both the payload and the record stay, and the existing file is unchanged.
        QVERIFY(QFile::exists(bin + QStringLiteral("/$RB")) && QFile::exists(bin + QStringLiteral("/$IB")));
        QCOMPARE(vol.read(QStringLiteral("uno/dos/tres/nota.txt")), QByteArray("contenido A"));

        // A dangling link counts as taken too.
        vol.link(QStringLiteral("enlace"), vol.path(QStringLiteral("nada")));
        QVERIFY(!Trash::restoreTo(item, vol.path(QStringLiteral("enlace")), &error));
        QCOMPARE(error, QStringLiteral("No se restauró «nota.txt»: ya hay algo con ese nombre (%1).")
                            .arg(vol.path(QStringLiteral("enlace"))));

        // A folder in the way of the parent folder.
        vol.file(QStringLiteral("bloque"), "soy un archivo");
        item = trashed(QStringLiteral("C"), vol.path(QStringLiteral("bloque/sub/x.txt")));
        QVERIFY(!Trash::restore(item, &error));
        QCOMPARE(error, QStringLiteral("No se pudo crear la carpeta %1 para restaurar «x.txt».")
                            .arg(vol.path(QStringLiteral("bloque/sub"))));
        QVERIFY(QFile::exists(bin + QStringLiteral("/$RC")) && QFile::exists(bin + QStringLiteral("/$IC")));

        // A folder goes to a chosen path with its contents.
        item = trashed(QStringLiteral("D"), vol.path(QStringLiteral("carpeta")), true);
        QVERIFY(Trash::restoreTo(item, vol.path(QStringLiteral("elegida")), &error));
        QCOMPARE(vol.read(QStringLiteral("elegida/dentro.txt")), QByteArray("d"));
        QVERIFY(!QFile::exists(bin + QStringLiteral("/$ID")));

        // A payload that vanished meanwhile fails; its record stays.
        item = trashed(QStringLiteral("E"), vol.path(QStringLiteral("e.txt")));
        // The payload is removed after the item was built, so the restore fails without creating
        // e.txt and keeps the record.
        QFile::remove(item.trashedPath);
        QVERIFY(!Trash::restore(item, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFile::exists(bin + QStringLiteral("/$IE")));
        QVERIFY(!QFile::exists(vol.path(QStringLiteral("e.txt"))));
    }

    // With no original path there is no folder to find. Otherwise the nearest existing ancestor is
    // returned: for a/b/c/d.txt with only a present that is a, and once a/b/c exists it is a/b/c.
    void nearestExistingFolder()
    {
        TempTree t;
        t.dir(QStringLiteral("a"));
        Trash::Item item;
        item.trashedPath = t.path(QStringLiteral("x"));
        QCOMPARE(Trash::existingFolderFor(item), QString());
        item.originalPath = t.path(QStringLiteral("a/b/c/d.txt"));
        QCOMPARE(Trash::existingFolderFor(item), t.path(QStringLiteral("a")));
        t.dir(QStringLiteral("a/b/c"));
        QCOMPARE(Trash::existingFolderFor(item), t.path(QStringLiteral("a/b/c")));
    }

    // A payload that cannot be deleted completely keeps its record.
    void eraseLeavesRecordWhenPayloadStays()
    {
        // Made under /tmp and set to 0755 so the unprivileged child can reach it; the read-only
        // cerrada folder keeps dentro.txt from being unlinked.
        QTemporaryDir base(QStringLiteral("/tmp/tzn-trash-XXXXXX"));
        QVERIFY(base.isValid());
        ::chmod(QFile::encodeName(base.path()).constData(), 0755);
        const QString bin = base.path() + QStringLiteral("/$Recycle.Bin/") + kSid;
        QVERIFY(QDir().mkpath(bin + QStringLiteral("/$RZ/cerrada")));
        QFile(bin + QStringLiteral("/$RZ/suelto.txt")).open(QIODevice::WriteOnly);
        QFile(bin + QStringLiteral("/$RZ/cerrada/dentro.txt")).open(QIODevice::WriteOnly);
        QFile rec(bin + QStringLiteral("/$IZ"));
        QVERIFY(rec.open(QIODevice::WriteOnly));
        rec.write(recordV2(base.path() + QStringLiteral("/z"), 0));
        rec.close();
        // Under root, chown hands the other entries to nobody, so the child can delete them;
        // cerrada and dentro.txt stay root-owned.
        if (TestEnv::isRoot()) {
            // Everything belongs to nobody but the locked folder's contents.
            for (const QString& p : {base.path() + QStringLiteral("/$Recycle.Bin"), bin, bin + QStringLiteral("/$RZ"),
                                     bin + QStringLiteral("/$RZ/suelto.txt"), bin + QStringLiteral("/$IZ")})
                QVERIFY(::chown(QFile::encodeName(p).constData(), 65534, 65534) == 0);
        }
        ::chmod(QFile::encodeName(bin + QStringLiteral("/$RZ/cerrada")).constData(), 0555);

        // Each failure has its own exit code: 2 when the payload is not mapped, 3 when erase
        // reports success, 4 when it fails without an error message; 0 means the expected partial
        // failure.
        const int code = runUnprivileged([&] {
            Trash::Item item;
            if (!Trash::itemFromPath(bin + QStringLiteral("/$RZ"), &item))
                return 2;
            QStringList errors;
            if (Trash::erase(item, errors))
                return 3;
            return errors.isEmpty() ? 4 : 0;
        });
        ::chmod(QFile::encodeName(bin + QStringLiteral("/$RZ/cerrada")).constData(), 0755);
        QCOMPARE(code, 0);
        // The record stays because the payload could not be removed completely.
        QVERIFY(QFile::exists(bin + QStringLiteral("/$IZ")));
        QVERIFY(QFile::exists(bin + QStringLiteral("/$RZ/cerrada/dentro.txt")));
    }

    // The custom type carries the trashed paths as UTF-8 joined by '\n' with no trailing newline,
    // and the same paths are also offered as file URLs. dragPaths splits on '\n' and drops empty
    // lines.
    void dragFormat()
    {
        QList<Trash::Item> items;
        for (const QString& p : {QStringLiteral("/t/$Recycle.Bin/S/$R1.txt"), QStringLiteral("/t/Trash/files/año"),
                                 QStringLiteral("/t/Trash/files/b c")}) {
            Trash::Item i;
            i.trashedPath = p;
            items << i;
        }
        std::unique_ptr<QMimeData> data(Trash::dragData(items));
        QCOMPARE(QByteArray(Trash::kMimeType), QByteArray("application/x-tzn-trash-items"));
        const QByteArray expected = "/t/$Recycle.Bin/S/$R1.txt\n/t/Trash/files/a\xc3\xb1o\n/t/Trash/files/b c";
        QCOMPARE(data->data(QLatin1String(Trash::kMimeType)), expected);
        QCOMPARE(data->urls(), (QList<QUrl>{QUrl::fromLocalFile(items[0].trashedPath),
                                            QUrl::fromLocalFile(items[1].trashedPath),
                                            QUrl::fromLocalFile(items[2].trashedPath)}));
        QCOMPARE(Trash::dragPaths(expected),
                 (QStringList{items[0].trashedPath, items[1].trashedPath, items[2].trashedPath}));
        QVERIFY(Trash::dragPaths("\n\n").isEmpty());
        QCOMPARE(Trash::dragPaths("\n/a\n\n/b\n"), (QStringList{"/a", "/b"}));
    }

    // Items that trash-cli puts in the trash are listed and restored here;
    // items trashed here are listed by trash-list.
    void interoperatesWithTrashCli()
    {
        // The test is skipped rather than failed when trash-cli is missing.
        if (QStandardPaths::findExecutable(QStringLiteral("trash-put")).isEmpty())
            QSKIP("trash-cli is not installed (scripts/deps.sh installs it)");
        TempTree t;
        m_volumes.clear(); // only the home trash of this test
        const QString original = t.file(QStringLiteral("informe año.txt"), "datos");
        QProcess put;
        put.start(QStringLiteral("trash-put"), {original});
        QVERIFY(put.waitForFinished(20000));
        QCOMPARE(put.exitCode(), 0);
        QVERIFY(!QFile::exists(original));

        QList<Trash::Item> items = Trash::list(Trash::dirs());
        const Trash::Item* found = nullptr;
        for (const Trash::Item& i : items)
            if (i.originalPath == original)
                found = &i;
        QVERIFY2(found, qPrintable(names(items).join(',')));
        QVERIFY(found->trashedPath.startsWith(Trash::homeTrash() + QStringLiteral("/files/")));
        // deletedAt must be within two minutes of now, allowing for a slow trash-put.
        QVERIFY(qAbs(found->deletedAt.secsTo(QDateTime::currentDateTime())) < 120);
        Trash::Item fromPath;
        QVERIFY(Trash::itemFromPath(found->trashedPath, &fromPath));
        QCOMPARE(fromPath.originalPath, original);
        QString error;
        QVERIFY2(Trash::restore(*found, &error), qPrintable(error));
        QCOMPARE(t.read(QStringLiteral("informe año.txt")), QByteArray("datos"));
        // Restoring removes the .trashinfo written by trash-put, so trash-list no longer shows the
        // path.
        QVERIFY(QDir(Trash::homeTrash() + QStringLiteral("/info")).isEmpty());

        QProcess list;
        list.start(QStringLiteral("trash-list"), {});
        QVERIFY(list.waitForFinished(20000));
        QVERIFY(!QString::fromUtf8(list.readAllStandardOutput()).contains(original));

        // The other way round: our own trashing, seen by trash-list.
        QString place;
        QVERIFY(FileOps::moveToTrash(original, &place));
        list.start(QStringLiteral("trash-list"), {});
        QVERIFY(list.waitForFinished(20000));
        const QString out = QString::fromUtf8(list.readAllStandardOutput());
        // trash-list prints the deletion time and then the path, so the path is matched after a
        // space.
        QVERIFY2(out.contains(QStringLiteral(" ") + original), qPrintable(out));
        items = Trash::list(Trash::dirs());
        QCOMPARE(names(items), QStringList{QStringLiteral("informe año.txt")});
        QCOMPARE(items.at(0).trashedPath, place);
    }

    // Names that percent-encoding, spaces, line breaks or foreign bytes
    // could change: trashed here, listed and restored by trash-cli under the
    // same name; trashed by trash-cli, restored here under the same name.
    void namesSurviveTheTrash_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("onVolume"); // on /dev/shm: that volume's own trash
        QTest::newRow("%25 stays %25") << QByteArray("100%25 real.txt") << false;
        QTest::newRow("%25 on another volume") << QByteArray("100%25 real.txt") << true;
        QTest::newRow("lone %") << QByteArray("50% rebajas.txt") << false;
        QTest::newRow("%41 stays %41") << QByteArray("%41.txt") << false;
        QTest::newRow("#") << QByteArray("#1 informe#.txt") << false;
        QTest::newRow("spaces") << QByteArray("  dos  espacios .txt") << false;
        QTest::newRow("line break") << QByteArray("línea\nnueva.txt") << false;
        QTest::newRow("not UTF-8") << QByteArray("caf\xe9 100%25.txt") << false;
        QTest::newRow("not UTF-8 on another volume") << QByteArray("caf\xe9 100%25.txt") << true;
    }

    void namesSurviveTheTrash()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, onVolume);
        // cli says whether the trash-cli tools exist; cliCanName decides whether they take part in
        // this row.
        const bool cli = !QStandardPaths::findExecutable(QStringLiteral("trash-put")).isEmpty();
        // trash-cli 0.17 (Debian 12) decodes every path as UTF-8: it cannot
        // trash such a name and restores it under a replaced character.
        const bool cliCanName = QByteArrayView(name).isValidUtf8();
        TempTree t(onVolume ? QStringLiteral("/dev/shm") : QString());
        m_volumes = onVolume ? QStringList{QStringLiteral("/dev/shm")} : QStringList();
        // The paths are kept as raw bytes so that a name that is not UTF-8 can be created and
        // checked with POSIX calls.
        const QByteArray folder = FileOps::encodePath(t.dir(QStringLiteral("d")));
        const QByteArray full = folder + '/' + name;
        const QString path = FileOps::decodePath(full);
        const auto make = [&] {
            // O_EXCL fails if the name already exists. The file's contents are its own name, which
            // isBack checks later.
            const int fd = ::open(full.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            return fd >= 0 && ::write(fd, name.constData(), size_t(name.size())) == name.size() && ::close(fd) == 0;
        };
        // Back under its own bytes, with its contents, alone in its folder.
        const auto isBack = [&] {
            // The buffer is one byte longer than the name, so any extra content shows up as n
            // greater than name.size().
            QByteArray contents(name.size() + 1, '\0');
            const int fd = ::open(full.constData(), O_RDONLY);
            const ssize_t n = fd >= 0 ? ::read(fd, contents.data(), size_t(contents.size())) : -1;
            if (fd >= 0)
                ::close(fd);
            int entries = 0;
            if (DIR* dir = ::opendir(folder.constData())) {
                while (dirent* e = ::readdir(dir))
                    entries += e->d_name[0] != '.' || (e->d_name[1] != 0 && e->d_name[1] != '.');
                ::closedir(dir);
            }
            return n == name.size() && contents.left(n) == name && entries == 1;
        };
        // QTemporaryDir cannot remove a name that is not UTF-8.
        const auto removeItem = qScopeGuard([&] { ::unlink(full.constData()); });
        // Copies the first listed item whose original path equals path, and reports whether one
        // was found.
        const auto trashItem = [&](Trash::Item* out) {
            const QList<Trash::Item> items = Trash::list(Trash::dirs());
            for (const Trash::Item& i : items) {
                if (i.originalPath == path) {
                    *out = i;
                    return true;
                }
            }
            return false;
        };
        const auto runCli = [&](const QString& program, const QStringList& args, const QByteArray& input) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // surrogateescape lets the Python tool write undecodable bytes instead of failing.
            // Input goes to stdin and the channel is closed, so a prompting tool reads the answer
            // and then end of input; the wait's timeout result is ignored and the output is read
            // anyway.
            env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8:surrogateescape"));
            p.setProcessEnvironment(env);
            p.setWorkingDirectory(FileOps::decodePath(folder));
            p.start(program, args);
            p.write(input);
            p.closeWriteChannel();
            p.waitForFinished(30000);
            return QString::fromUtf8(p.readAllStandardOutput());
        };

        // Trashed here.
        QVERIFY(make());
        QString place;
        QVERIFY(FileOps::moveToTrash(path, &place));
        QVERIFY(!FileOps::exists(path));
        QVERIFY2(place.startsWith(onVolume ? QStringLiteral("/dev/shm/.Trash-") : Trash::homeTrash()), qPrintable(place));
        Trash::Item item;
        QVERIFY2(trashItem(&item), qPrintable(names(Trash::list(Trash::dirs())).join(QLatin1Char(','))));
        QCOMPARE(item.trashedPath, place);
        QVERIFY(FileOps::exists(item.infoPath));
        if (cli && cliCanName) {
            const QString listed = runCli(QStringLiteral("trash-list"), {}, {});
            // The path must appear on a line of its own after a space, so a prefix or a changed
            // character does not match.
            QVERIFY2(listed.contains(QLatin1Char(' ') + path + QLatin1Char('\n')), qPrintable(listed));
            // trash-restore lists the items trashed from the given folder, and "0" picks the
            // first; the fresh folder has only this one.
            runCli(QStringLiteral("trash-restore"), {FileOps::decodePath(folder)}, "0\n");
        } else {
            QString error;
            QVERIFY2(Trash::restore(item, &error), qPrintable(error));
        }
        QVERIFY(isBack());
        QVERIFY(!FileOps::exists(item.infoPath));
        // Restoring removes the record, so the file is no longer listed.
        QVERIFY(!trashItem(&item));

        // Trashed by trash-cli, restored here.
        if (!cli || !cliCanName)
            return;
        runCli(QStringLiteral("trash-put"), {path}, {});
        QVERIFY(!FileOps::exists(path));
        QVERIFY(trashItem(&item));
        QString error;
        QVERIFY2(Trash::restore(item, &error), qPrintable(error));
        QVERIFY(isBack());
        QVERIFY(!FileOps::exists(item.infoPath));
    }

private:
    // Read by the provider installed in init each time Trash::dirs asks for volumes.
    QStringList m_volumes;
};

TZN_TEST_CORE_MAIN(TestTrashStore)
#include "tst_trashstore.moc"
