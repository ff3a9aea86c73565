// The extraction driver and the writer: destination checks, single
// compressed files, renaming of top-level names, cancel, and the guards that
// keep every write inside the destination (also when a folder is swapped
// for a link during the run) and every existing file intact.
#include "archive/archive_p.h"

#include "fs/fileops.h"

#include "archivetools.h"
#include "temptree.h"
#include "testenv.h"

#include <QDirIterator>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Archive;
using namespace ArchiveTools;

namespace {

// Permission bits, special bits included, of the path itself (a link is not followed). Returns
// 0xFFFF if lstat fails, which no mode can equal, so the comparison fails.
uint modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0xFFFF;
}

// entries is a Python list literal of (name, bytes) pairs pasted into the script. A name ending in
// "/" is stored as a folder entry.
bool makeZip(const QString& path, const QString& entries)
{
    return python(QStringLiteral("import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
                                 "for n, d in %1:\n    z.writestr(n, d)\nz.close()\n").arg(entries), {path});
}

// Builds a gzip-compressed TAR. In each (name, data) pair, a data of None makes a folder with mode
// 0750; any other data makes a file with mode 0644.
bool makeTar(const QString& path, const QString& members)
{
    return python(QStringLiteral(
        "import sys, tarfile, io\n"
        "with tarfile.open(sys.argv[1], 'w:gz') as t:\n"
        "    for n, d in %1:\n"
        "        ti = tarfile.TarInfo(n)\n"
        "        if d is None:\n"
        "            ti.type = tarfile.DIRTYPE; ti.mode = 0o750; t.addfile(ti)\n"
        "        else:\n"
        "            ti.size = len(d); ti.mode = 0o644; t.addfile(ti, io.BytesIO(d))\n").arg(members), {path});
}

} // namespace

class TestExtraction : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingDestinationAndUnknownFile()
    {
        TempTree t;
        const QString zip = t.path(QStringLiteral("a.zip"));
        QVERIFY(makeZip(zip, QStringLiteral("[('a.txt', b'a')]")));
        const QString missing = t.path(QStringLiteral("no/existe"));
        Result r = extract(zip, missing);
        QCOMPARE(r.errors, QStringList{"La carpeta de destino no existe: " + missing});
        // A missing destination is not created, not even its parent "no".
        QVERIFY(!QFileInfo::exists(t.path(QStringLiteral("no"))));

        const QString dest = t.dir(QStringLiteral("out"));
        // A plain text file and a path that does not exist both get the same message, from extract
        // and from topLevelNames alike.
        for (const QString& notArchive : {t.file(QStringLiteral("texto.txt"), "hola"), t.path(QStringLiteral("falta.zip"))}) {
            r = extract(notArchive, dest);
            QCOMPARE(r.errors, QStringList{"No es un archivo comprimido que este programa sepa abrir."});
            QString error;
            QVERIFY(topLevelNames(notArchive, &error).isEmpty());
            QCOMPARE(error, QStringLiteral("No es un archivo comprimido que este programa sepa abrir."));
        }
        QVERIFY(QDir(dest).isEmpty());
    }

    void singleCompressedFiles_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("output");
        // The output is the archive name minus its known suffix. "volcado" has no suffix, so
        // ".out" is appended.
        QTest::newRow("gzip") << "gzip" << "notas.txt.gz" << "notas.txt";
        QTest::newRow("bzip2") << "bzip2" << "notas.txt.bz2" << "notas.txt";
        QTest::newRow("xz") << "xz" << "notas.txt.xz" << "notas.txt";
        QTest::newRow("no known suffix") << "gzip" << "volcado" << "volcado.out";
        // xz data under a ".tgz" name holds plain text, not TAR. It is extracted as one file,
        // named "raro.tgz" plus ".out".
        QTest::newRow("tgz holding no TAR") << "xz" << "raro.tgz" << "raro.tgz.out";
    }
    void singleCompressedFiles()
    {
        QFETCH(QString, program);
        QFETCH(QString, name);
        QFETCH(QString, output);
        TempTree t;
        QByteArray text;
        // About 509 000 bytes of numbered lines, each holding a non-ASCII letter.
        for (int i = 0; i < 40000; ++i)
            text += QByteArray::number(i) + " línea\n";
        const QString packed = t.path(name);
        // The tool compresses standard input to standard output (-c). The test writes that output
        // to the named file.
        const Run r0 = run(program, {QStringLiteral("-c")}, QString(), text);
        QVERIFY(r0.code == 0 && writeFile(packed, r0.out));
        // A fixed modification time, which the extracted file must carry.
        const QDateTime when = QDateTime::fromSecsSinceEpoch(1400000000);
        QFile f(packed);
        QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(when, QFileDevice::FileModificationTime));
        f.close();

        const QString dest = t.dir(QStringLiteral("out"));
        FileOps::OpContext ctx;
        const Result r = extract(packed, dest, &ctx);
        QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors.join('\n')));
        QCOMPARE(r.created, QStringList{dest + '/' + output});
        QCOMPARE(readFile(dest + '/' + output), text);
        QCOMPARE(QFileInfo(dest + '/' + output).lastModified(), when);
        QCOMPARE(modeOf(dest + '/' + output), 0644u);
        // Progress counts bytes of the compressed file: at the end, total and done both equal its
        // size.
        QCOMPARE(ctx.total.load(), QFileInfo(packed).size());
        QCOMPARE(ctx.done.load(), QFileInfo(packed).size());
        QCOMPARE(topLevelNames(packed), QStringList{output});
        // The real tool agrees on the content.
        QCOMPARE(run(program, {QStringLiteral("-dc"), packed}).out, text);
    }

    void truncatedSingleFileLeavesNothing()
    {
        TempTree t;
        // 3 MiB of data. Cutting the last 10 bytes removes the 8-byte gzip trailer (CRC-32 and
        // size) and two bytes of data.
        const Run r0 = run(QStringLiteral("gzip"), {QStringLiteral("-c")}, QString(), QByteArray(3 << 20, 'x') + "fin");
        const QString packed = t.file(QStringLiteral("cortado.gz"), r0.out.left(r0.out.size() - 10));
        const QString dest = t.dir(QStringLiteral("out"));
        const Result r = extract(packed, dest);
        QCOMPARE(r.errors, QStringList{"El archivo está incompleto."});
        QVERIFY(r.created.isEmpty());
        QVERIFY(QDir(dest).isEmpty()); // no partial file, no temporary file
    }

    void resolverRenamesTopLevelNames()
    {
        TempTree t;
        const QString tgz = t.path(QStringLiteral("a.tar.gz"));
        QVERIFY(makeTar(tgz, QStringLiteral("[('a', None), ('a/b.txt', b'b'), ('a/c/d.txt', b'd'), ('otro.txt', b'o')]")));
        const QString dest = t.dir(QStringLiteral("out"));
        // The destination already holds "a" with a user's file. The resolver maps the top-level
        // "a" to "a (2)", so the user's folder is left alone.
        t.file(QStringLiteral("out/a/existente.txt"), "del usuario");
        FileOps::OpContext ctx;
        QStringList seen;
        const Result r = extract(tgz, dest, &ctx, [&](const QString& name) {
            seen << name;
            return name == QLatin1String("a") ? QStringLiteral("a (2)") : name;
        });
        QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors.join('\n')));
        QCOMPARE(r.created, (QStringList{dest + "/a (2)", dest + "/otro.txt"}));
        QCOMPARE(t.listing(QStringLiteral("out")),
                 (QStringList{"a (2)/", "a (2)/b.txt", "a (2)/c/", "a (2)/c/d.txt", "a/", "a/existente.txt", "otro.txt"}));
        // The resolver is called with the top-level name for every entry, so "a" comes three
        // times, once each for a, a/b.txt and a/c/d.txt.
        QCOMPARE(seen.count(QStringLiteral("a")), 3); // asked for every entry
        QCOMPARE(ctx.current, QStringLiteral("otro.txt"));
        // The mode of the "a" folder entry (0750) is applied to the renamed folder.
        QCOMPARE(modeOf(dest + "/a (2)"), 0750u);
        // topLevelNames reports the names stored in the archive, each once and without renaming.
        QCOMPARE(topLevelNames(tgz), (QStringList{"a", "otro.txt"}));
    }

    void cancelKeepsFinishedItems_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("zip") << "zip";
        QTest::newRow("tar.gz") << "tgz";
    }
    void cancelKeepsFinishedItems()
    {
        QFETCH(QString, kind);
        TempTree t;
        const QString archive = t.path(QStringLiteral("c.") + kind);
        // ZIP needs "d/" for its folder entry; the TAR helper takes None for a folder.
        const QString members = QStringLiteral("[('d', None), ('d/primero.txt', b'1'), ('grande.bin', b'\\0' * (4 << 20)), ('ultimo.txt', b'u')]");
        if (kind == QLatin1String("zip"))
            QVERIFY(makeZip(archive, QStringLiteral("[('d/', b''), ('d/primero.txt', b'1'), ('grande.bin', b'\\0' * (4 << 20)), ('ultimo.txt', b'u')]")));
        else
            QVERIFY(makeTar(archive, members));
        const QString dest = t.dir(QStringLiteral("out"));
        FileOps::OpContext ctx;
        // The resolver runs on the worker as each entry is placed: asking to
        // cancel when the big file comes up cancels in the middle of it.
        const Result r = extract(archive, dest, &ctx, [&](const QString& name) {
            if (name == QLatin1String("grande.bin"))
                ctx.cancel = true;
            return name;
        });
        QVERIFY(r.cancelled);
        QVERIFY(r.errors.isEmpty()); // cancel is not an error
        // The finished folder stays, the half-written 4 MiB file is removed, and "ultimo.txt" is
        // never reached.
        QCOMPARE(t.listing(QStringLiteral("out")), (QStringList{"d/", "d/primero.txt"}));
        QCOMPARE(r.created, QStringList{dest + "/d"});
    }

    void cancelSingleFile()
    {
        TempTree t;
        const Run r0 = run(QStringLiteral("xz"), {QStringLiteral("-c")}, QString(), QByteArray(2 << 20, 'z'));
        const QString packed = t.file(QStringLiteral("s.xz"), r0.out);
        const QString dest = t.dir(QStringLiteral("out"));
        FileOps::OpContext ctx;
        // A single compressed file calls the resolver once for its output name. Cancelling there
        // leaves nothing behind.
        const Result r = extract(packed, dest, &ctx, [&](const QString& name) {
            ctx.cancel = true;
            return name;
        });
        QVERIFY(r.cancelled);
        QVERIFY(r.created.isEmpty());
        QVERIFY(QDir(dest).isEmpty());
    }

    void linkedFolderCannotCarryWritesOutside()
    {
        TempTree t;
        const QString outside = t.dir(QStringLiteral("fuera"));
        const QString dest = t.dir(QStringLiteral("out"));
        // A link inside the destination points at a folder outside it.
        t.link(QStringLiteral("out/enlace"), outside);
        const QString zip = t.path(QStringLiteral("l.zip"));
        QVERIFY(makeZip(zip, QStringLiteral("[('enlace/x.txt', b'x'), ('enlace/nueva/sub/y.txt', b'y'), ('enlace/carpeta/', b''), ('bien.txt', b'b')]")));
        const Result r = extract(zip, dest);
        // All three entries under the link are refused, while "bien.txt" is still extracted.
        QCOMPARE(r.skipped, 3);
        QCOMPARE(r.errors, (QStringList{
            "enlace/x.txt: la ruta sale de la carpeta de destino; no se extrajo.",
            "enlace/nueva/sub/y.txt: la ruta sale de la carpeta de destino; no se extrajo.",
            "enlace/carpeta: la ruta sale de la carpeta de destino; no se extrajo.",
        }));
        // Not even an empty folder appeared outside.
        QVERIFY(QDir(outside).isEmpty());
        QVERIFY(QFileInfo::exists(dest + "/bien.txt"));
    }

    // Another process swaps a folder of the destination for a link to
    // elsewhere while the extraction runs: before the folder is made, while
    // its files are being written, and after many other folders came
    // between. Nothing may land outside, and every file is either inside
    // or refused.
    void swappedFolderCarriesNothingOutside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("swapAt"); // entry number at which the swap happens
        for (const char* kind : {"zip", "tgz"}) {
            QTest::addRow("%s, before the folder is made", kind) << kind << 0;
            QTest::addRow("%s, among its files", kind) << kind << 10;
            QTest::addRow("%s, after many other folders", kind) << kind << 125;
        }
    }
    void swappedFolderCarriesNothingOutside()
    {
        QFETCH(QString, kind);
        QFETCH(int, swapAt);
        TempTree t;
        // d/a000…d/a019, then e000/x…e099/x, then d/b000…d/b019.
        const QString members = QStringLiteral(
            "[('d/a%03d.txt' % i, b'a') for i in range(20)] + [('e%03d/x.txt' % i, b'e') for i in range(100)]"
            " + [('d/b%03d.txt' % i, b'b') for i in range(20)]");
        const QString archive = t.path(QStringLiteral("s.") + kind);
        QVERIFY(kind == QLatin1String("zip") ? makeZip(archive, members) : makeTar(archive, members));
        const QString outside = t.dir(QStringLiteral("fuera"));
        const QString dest = t.dir(QStringLiteral("out"));
        const QByteArray folder = QFile::encodeName(dest + QStringLiteral("/d"));
        int entry = 0;
        bool swapped = false;
        const Result r = extract(archive, dest, nullptr, [&](const QString& name) {
            // One resolver call per entry, so entry counts entries in order.
            if (entry++ == swapAt) {
                // If d exists, it is moved aside to "d.antes" so the files already in it stay
                // inside. A link to the outside folder then takes its place.
                const bool moved = !QFileInfo::exists(dest + QStringLiteral("/d"))
                                   || ::rename(folder.constData(), (folder + ".antes").constData()) == 0;
                swapped = moved && ::symlink(QFile::encodeName(outside).constData(), folder.constData()) == 0;
            }
            return name;
        });
        QVERIFY(swapped);
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
        int inside = 0;
        // Counts regular files under the destination. Links are not counted, and the link d is not
        // descended into.
        for (QDirIterator it(dest, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories); it.hasNext();)
            if (!QFileInfo(it.next()).isSymLink())
                ++inside;
        // 20 + 100 + 20 = 140 entries. Each one either lands inside or is skipped, with none lost.
        QCOMPARE(inside + r.skipped, 140);
        QCOMPARE(r.errors.size(), r.skipped);
        for (const QString& e : r.errors)
            QVERIFY2(e.endsWith(QLatin1String(": la ruta sale de la carpeta de destino; no se extrajo.")), qPrintable(e));
    }

    void linkAtTargetIsReplacedNotFollowed()
    {
        TempTree t;
        const QString victim = t.file(QStringLiteral("victima.txt"), "no tocar");
        const QString dest = t.dir(QStringLiteral("out"));
        // One link points at a file outside and one dangles. Both must be replaced, not written
        // through.
        t.link(QStringLiteral("out/a.txt"), victim);
        t.link(QStringLiteral("out/colgante.txt"), t.path(QStringLiteral("nada")));
        const QString zip = t.path(QStringLiteral("s.zip"));
        QVERIFY(makeZip(zip, QStringLiteral("[('a.txt', b'nuevo'), ('colgante.txt', b'c')]")));
        const Result r = extract(zip, dest);
        QVERIFY(r.errors.isEmpty());
        QCOMPARE(readFile(victim), QByteArray("no tocar"));
        QVERIFY(!QFileInfo(dest + "/a.txt").isSymLink());
        QCOMPARE(readFile(dest + "/a.txt"), QByteArray("nuevo"));
        // Writing through the dangling link would have created "nada".
        QVERIFY(!QFileInfo::exists(t.path(QStringLiteral("nada"))));
        QCOMPARE(readFile(dest + "/colgante.txt"), QByteArray("c"));
    }

    void existingItems()
    {
        TempTree t;
        const QString dest = t.dir(QStringLiteral("out"));
        t.file(QStringLiteral("out/igual.txt"), "viejo");
        // A second name of the same file outside: writing in place would
        // change it too.
        QVERIFY(::link(QFile::encodeName(dest + "/igual.txt").constData(),
                       QFile::encodeName(t.path(QStringLiteral("otro-nombre.txt"))).constData()) == 0);
        t.file(QStringLiteral("out/roto.txt"), "original del usuario");
        t.dir(QStringLiteral("out/carpeta"));
        // Qt's owner and user read, write and execute flags together.
        QFile::setPermissions(dest + "/carpeta", QFileDevice::Permissions(0x7700)); // 0700
        const QString zip = t.path(QStringLiteral("e.zip"));
        // The file modes go in the high 16 bits of external_attr, with create_system 3 meaning
        // Unix. The script then overwrites the CRC-32, found 16 bytes after the last
        // central-directory signature, so only "roto.txt" fails its check.
        QVERIFY(python(QStringLiteral(R"PY(
import sys, zipfile, struct
z = zipfile.ZipFile(sys.argv[1], 'w')
for name, data, mode in [('igual.txt', b'nuevo', 0o100644), ('carpeta/', b'', 0o40755), ('roto.txt', b'r' * 1000, 0o100644)]:
    zi = zipfile.ZipInfo(name); zi.create_system = 3; zi.external_attr = mode << 16
    z.writestr(zi, data)
z.close()
d = bytearray(open(sys.argv[1], 'rb').read())
i = d.rindex(b'PK\x01\x02'); struct.pack_into('<I', d, i + 16, 12345)
open(sys.argv[1], 'wb').write(d)
)PY"), {zip}));
        const Result r = extract(zip, dest);
        QCOMPARE(r.errors, QStringList{"roto.txt: el contenido no coincide con su suma de control."});
        QCOMPARE(readFile(dest + "/igual.txt"), QByteArray("nuevo"));
        QCOMPARE(readFile(t.path(QStringLiteral("otro-nombre.txt"))), QByteArray("viejo"));
        // The folder's mode is taken from the archive, replacing the 0700 it had before.
        QCOMPARE(modeOf(dest + "/carpeta"), 0755u);
        // A replacement that fails leaves the user's file as it was.
        QCOMPARE(readFile(dest + "/roto.txt"), QByteArray("original del usuario"));
        // No temporary file is left beside the results.
        QCOMPARE(t.listing(QStringLiteral("out")), (QStringList{"carpeta/", "igual.txt", "roto.txt"}));
    }

    void progressOfAZip()
    {
        TempTree t;
        const QString zip = t.path(QStringLiteral("p.zip"));
        // A 1 024 000-byte file in a folder, then a one-byte file.
        QVERIFY(makeZip(zip, QStringLiteral("[('a/b.bin', bytes(range(256)) * 4000), ('c.txt', b'c')]")));
        FileOps::OpContext ctx;
        const QString dest = t.dir(QStringLiteral("out"));
        QVERIFY(extract(zip, dest, &ctx).errors.isEmpty());
        // total is the size of the archive file.
        QCOMPARE(ctx.total.load(), QFileInfo(zip).size());
        // For a ZIP, done must have moved but stay below total, unlike the single-file case where
        // both end at the file size.
        QVERIFY(ctx.done.load() > 0 && ctx.done.load() < ctx.total.load());
        QCOMPARE(ctx.current, QStringLiteral("c.txt"));
    }

    void modesNeverCarrySpecialBits()
    {
        TempTree t;
        const QString tar = t.path(QStringLiteral("m.tar"));
        QVERIFY(python(QStringLiteral(R"PY(
import sys, tarfile, io
with tarfile.open(sys.argv[1], 'w') as t:
    for name, mode in [('suid', 0o4755), ('todo', 0o777), ('nada', 0)]:
        ti = tarfile.TarInfo(name); ti.mode = mode; ti.size = 1; t.addfile(ti, io.BytesIO(b'x'))
    ti = tarfile.TarInfo('dir0'); ti.type = tarfile.DIRTYPE; ti.mode = 0; t.addfile(ti)
)PY"), {tar}));
        const QString dest = t.dir(QStringLiteral("out"));
        QVERIFY(extract(tar, dest).errors.isEmpty());
        // The setuid bit is dropped and the permission bits are kept.
        QCOMPARE(modeOf(dest + "/suid"), 0755u);
        QCOMPARE(modeOf(dest + "/todo"), 0777u);
        // A zero mode is raised to owner read and write for a file.
        QCOMPARE(modeOf(dest + "/nada"), 0600u);
        // For a folder, a zero mode is raised to owner read, write and search.
        QCOMPARE(modeOf(dest + "/dir0"), 0700u);
    }
};

TZN_TEST_CORE_MAIN(TestExtraction)
#include "tst_extraction.moc"
