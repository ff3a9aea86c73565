// The ZIP reader against archives made by Python's zipfile, zip, 7z and a
// few hand-built ZIP64 records, compared with what unzip makes of the same
// files; damaged, hostile and unsupported entries.
#include "archive/archive_p.h"

#include "fs/fileops.h"

#include "archivetools.h"
#include "temptree.h"
#include "testenv.h"

#include <QTest>

#include <sys/stat.h>

using namespace Archive;
using namespace Archive::Detail;
using namespace ArchiveTools;

namespace {

// Gives the permission bits of `path` itself, because lstat does not follow a link, masked to
// 07777 so the file-type bits drop out. 0xFFFF marks a path lstat could not read; no masked mode
// can equal it, so a missing file fails every mode comparison instead of matching 0.
uint modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0xFFFF;
}

// Reads only the central directory, through readZipDirectory. When the file won't open or the
// directory is refused, the list comes back empty, so callers detect refusal by emptiness and,
// when readZipDirectory failed, find the reason in `error`.
QList<ZipEntry> directory(const QString& path, QString* error = nullptr)
{
    QFile f(path);
    QList<ZipEntry> entries;
    // Clearing on failure keeps entries read before the failure out of the result, so a refused
    // archive always gives an empty list.
    if (!f.open(QIODevice::ReadOnly) || !readZipDirectory(f, entries, error))
        entries.clear();
    return entries;
}

// Common Python prologue: a zip writer helper and patching by offsets.
const char* kPy = R"PY(
import sys, zipfile, struct, zlib, os
def entry(name, data=b'', mode=None, method=zipfile.ZIP_DEFLATED, system=3, when=(2021, 5, 6, 7, 8, 10)):
    zi = zipfile.ZipInfo(name, when)
    zi.create_system = system
    zi.compress_type = method
    if mode is not None:
        zi.external_attr = mode << 16
    return zi, data
def write(path, entries, comment=b''):
    with zipfile.ZipFile(path, 'w') as z:
        for zi, data in entries:
            z.writestr(zi, data)
        z.comment = comment
def central(d, name):
    i = d.index(b'PK\x01\x02' + d[d.index(b'PK\x01\x02') + 4:d.index(b'PK\x01\x02') + 4][:0])
    while True:
        n = struct.unpack_from('<H', d, i + 28)[0]
        if d[i + 46:i + 46 + n] == name:
            return i
        i = d.index(b'PK\x01\x02', i + 46)
)PY";

} // namespace

// Each test builds its archive with a Python script, an external archiver or bytes patched at
// fixed offsets of the ZIP format. It then checks readZipDirectory, extract or topLevelNames
// against fixed values or against what unzip makes of the same file.
class TestZipReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void matchesUnzip()
    {
        TempTree t;
        const QString zip = t.path(QStringLiteral("mixto.zip"));
        // The set mixes a folder entry, an empty file, a 700000-byte binary, a stored entry, an
        // executable script, an entry from system 0 with no mode bits, a file whose folders have
        // no entries of their own, and non-ASCII names.
        QVERIFY(python(QString::fromLatin1(kPy) + QStringLiteral(R"PY(
big = bytes((i * 7919) % 251 for i in range(700000))
write(sys.argv[1], [
    entry('docs/', mode=0o40755),
    entry('docs/leeme.txt', b'hola\n' * 100, mode=0o100644),
    entry('docs/vacio.txt', b'', mode=0o100644),
    entry('docs/sub/grande.bin', big, mode=0o100600),
    entry('guardado.txt', b'sin comprimir', mode=0o100644, method=zipfile.ZIP_STORED),
    entry('bin/run.sh', b'#!/bin/sh\necho hola\n', mode=0o100755),
    entry('windows.txt', b'de otro sistema', system=0),
    entry('implícito/en/carpetas.txt', b'sin entradas de carpeta', mode=0o100644),
    entry('ñandú.txt', b'utf-8', mode=0o100644),
])
)PY"), {zip}));
        const QString ours = t.dir(QStringLiteral("ours"));
        const QString theirs = t.dir(QStringLiteral("theirs"));
        // One extraction into `ours` must end with no errors, no skipped entries and no
        // cancellation before the tree is compared with unzip's.
        const Result r = extract(zip, ours);
        QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors.join('\n')));
        QCOMPARE(r.skipped, 0);
        QVERIFY(!r.cancelled);
        QVERIFY(tool(QStringLiteral("unzip"), {QStringLiteral("-q"), zip, QStringLiteral("-d"), theirs}));
        QCOMPARE(describe(ours), describe(theirs));

        // `created` holds only top-level paths. docs/leeme.txt is covered by "docs", and
        // "implícito" stands for its implicit folders. Both lists are sorted so that the order in
        // which extract reports paths does not matter.
        QStringList created = r.created;
        created.sort();
        QStringList expected;
        for (const char* n : {"bin", "docs", "guardado.txt", "implícito", "windows.txt", "ñandú.txt"})
            expected << ours + QLatin1Char('/') + QString::fromUtf8(n);
        expected.sort();
        QCOMPARE(created, expected);
        // Unlike `created`, this list is compared unsorted. topLevelNames keeps the order of first
        // appearance in the archive: docs, guardado.txt, bin, windows.txt, implícito, ñandú.txt,
        // which is the order of the entries in the script.
        const QStringList listed = topLevelNames(zip);
        QCOMPARE(listed, (QStringList{"docs", "guardado.txt", "bin", "windows.txt", "implícito", "ñandú.txt"}));

        // Modes: Unix ones as stored, other systems' files 0644 (owner
        // read/write at least), folders with no mode 0755.
        QCOMPARE(modeOf(ours + "/bin/run.sh"), 0755u);
        QCOMPARE(modeOf(ours + "/docs/sub/grande.bin"), 0600u);
        // windows.txt was written with system=0, so its external attributes carry no Unix mode and
        // it gets 0644.
        QCOMPARE(modeOf(ours + "/windows.txt"), 0644u);
        // docs carries 040755, whose permission bits are also 0755.
        QCOMPARE(modeOf(ours + "/docs"), 0755u);
        // Times from the MS-DOS fields, as local time.
        QCOMPARE(QFileInfo(ours + "/docs/leeme.txt").lastModified(),
                 QDateTime(QDate(2021, 5, 6), QTime(7, 8, 10), Qt::LocalTime));
    }

    // Names in the Raw entries are written as raw bytes with flag bit 11 cleared. The reader must
    // tell the encoding from the bytes alone.
    void latin1AndUtf8Names()
    {
        TempTree t;
        const QString zip = t.path(QStringLiteral("nombres.zip"));
        // Flag bit 11 clear: valid UTF-8 bytes are still UTF-8; others Latin-1.
        QVERIFY(python(QString::fromLatin1(kPy) + QStringLiteral(R"PY(
class Raw(zipfile.ZipInfo):
    __slots__ = ('raw',)
    def _encodeFilenameFlags(self):
        return self.raw, self.flag_bits & ~0x800
a = Raw('x1'); a.raw = 'café.txt'.encode('latin-1')
b = Raw('x2'); b.raw = 'niño.txt'.encode('utf-8')
write(sys.argv[1], [(a, b'1'), (b, b'2')])
)PY"), {zip}));
        const QList<ZipEntry> entries = directory(zip);
        QCOMPARE(entries.size(), 2);
        // The Latin-1 bytes of "café" are not valid UTF-8, so they are decoded as Latin-1.
        QCOMPARE(entries[0].name, QStringLiteral("café.txt"));
        // The UTF-8 bytes of "niño" are valid UTF-8, so they are read as UTF-8 even without the
        // flag.
        QCOMPARE(entries[1].name, QStringLiteral("niño.txt"));
        // Confirms the writer really left bit 11 clear on the first entry, so its name was decoded
        // without the flag's help.
        QCOMPARE(entries[0].flags & 0x0800, 0);
    }

    // The central header holds 0xFFFFFFFF for both sizes and the offset. The classic end record
    // holds 0xFFFF or 0xFFFFFFFF in every count and position field. The real values exist only in
    // the ZIP64 extra field and the ZIP64 end record.
    void zip64Records()
    {
        TempTree t;
        const QString zip = t.path(QStringLiteral("z64.zip"));
        // Sizes and offset only in the ZIP64 extra field, entry count and
        // directory only in the ZIP64 end record reached through the locator.
        QVERIFY(python(QStringLiteral(R"PY(
import struct, zlib, sys
data = b'zip64 contenido\n' * 1000
comp = zlib.compressobj(6, zlib.DEFLATED, -15); packed = comp.compress(data) + comp.flush()
name = b'grande/z64.txt'
crc = zlib.crc32(data)
local = struct.pack('<IHHHHHIIIHH', 0x04034b50, 45, 0, 8, 0, 0x21, crc, 0xFFFFFFFF, 0xFFFFFFFF, len(name), 20) + name + struct.pack('<HHQQ', 1, 16, len(data), len(packed)) + packed
x = struct.pack('<HHQQQ', 1, 24, len(data), len(packed), 0)
cen = struct.pack('<IHHHHHHIIIHHHHHII', 0x02014b50, (3 << 8) | 45, 45, 0, 8, 0, 0x21, crc, 0xFFFFFFFF, 0xFFFFFFFF, len(name), len(x), 0, 0, 0, 0o100644 << 16, 0xFFFFFFFF) + name + x
cdoff = len(local)
z64 = len(local) + len(cen)
rec = struct.pack('<IQHHIIQQQQ', 0x06064b50, 44, 45, 45, 0, 0, 1, 1, len(cen), cdoff)
loc = struct.pack('<IIQI', 0x07064b50, 0, z64, 1)
end = struct.pack('<IHHHHIIH', 0x06054b50, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0)
open(sys.argv[1], 'wb').write(local + cen + rec + loc + end)
)PY"), {zip}));
        // unzip -t first accepts the hand-built file, so a failure below lies with the reader, not
        // with the archive.
        QVERIFY(tool(QStringLiteral("unzip"), {QStringLiteral("-tq"), zip}));
        const QList<ZipEntry> entries = directory(zip);
        QCOMPARE(entries.size(), 1);
        // 16000 is the 16-byte line "zip64 contenido\n" times 1000, taken from the extra field.
        QCOMPARE(entries[0].uncompressedSize, qint64(16000));
        // The local header is the first thing in the file, so the offset taken from the extra
        // field is 0.
        QCOMPARE(entries[0].localHeaderOffset, qint64(0));
        const QString ours = t.dir(QStringLiteral("ours"));
        const QString theirs = t.dir(QStringLiteral("theirs"));
        const Result r = extract(zip, ours);
        QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors.join('\n')));
        QVERIFY(tool(QStringLiteral("unzip"), {QStringLiteral("-q"), zip, QStringLiteral("-d"), theirs}));
        QCOMPARE(describe(ours), describe(theirs));

        // The end record says FFFF entries but there is no locator.
        QByteArray d = readFile(zip);
        const int loc = d.indexOf(QByteArray("PK\x06\x07"));
        d.replace(loc, 4, "XX\x06\x07");
        QVERIFY(writeFile(zip, d));
        QString error;
        // With the locator signature broken, the reader must refuse the archive rather than trust
        // the 0xFFFF count.
        QVERIFY(directory(zip, &error).isEmpty());
        QCOMPARE(error, QStringLiteral("No es un archivo ZIP válido o está dañado."));
    }

    // 65541 entries exceed the 16-bit entry count of the classic end record, so zipfile writes
    // ZIP64 end records and the count has to come from them.
    void moreThan65535Entries()
    {
        TempTree t;
        const QString zip = t.path(QStringLiteral("muchos.zip"));
        QVERIFY(python(QStringLiteral(R"PY(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_STORED) as z:
    for i in range(65540):
        z.writestr('muchos/%05d' % i, b'')
    z.writestr('ultimo.txt', b'fin')
)PY"), {zip}));
        const QList<ZipEntry> entries = directory(zip);
        QCOMPARE(entries.size(), 65541);
        const Run zipinfo = run(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip});
        QCOMPARE(zipinfo.code, 0);
        // unzip -Z1 prints one name per line, so 65541 lines means unzip counts the same entries.
        QCOMPARE(zipinfo.out.trimmed().split('\n').size(), 65541);
        // The 65540 entries under muchos/ collapse into the single top-level name "muchos".
        QCOMPARE(topLevelNames(zip), (QStringList{"muchos", "ultimo.txt"}));
    }

    // 65535 is the longest comment a 16-bit length allows. It puts the end record 65535 bytes plus
    // its own 22 before the end of the file.
    void endRecordSearch()
    {
        TempTree t;
        const QString longComment = t.path(QStringLiteral("comentario.zip"));
        const QString forged = t.path(QStringLiteral("falso.zip"));
        // A comment of 65535 bytes; and a comment that carries a forged end
        // record of its own (pointing at nothing), which must not be taken.
        QVERIFY(python(QString::fromLatin1(kPy) + QStringLiteral(R"PY(
write(sys.argv[1], [entry('a.txt', b'A')], comment=b'c' * 65535)
fake = struct.pack('<IHHHHIIH', 0x06054b50, 0, 0, 5, 5, 1000, 0, 0)
write(sys.argv[2], [entry('b.txt', b'B')], comment=b'xx' + fake + b'yy')
)PY"), {longComment, forged}));
        QCOMPARE(directory(longComment).size(), 1);
        QCOMPARE(topLevelNames(longComment), QStringList{"a.txt"});
        QCOMPARE(topLevelNames(forged), QStringList{"b.txt"});
    }

    // Each row is one Python statement run on the bytearray `d` of a three-entry archive.
    // `entries` is the count the reader must return, or -1 when it must refuse the archive.
    void damagedDirectories_data()
    {
        QTest::addColumn<QString>("patch");
        QTest::addColumn<int>("entries"); // -1: refused
        QTest::newRow("claims more entries than it holds")
            << "e = d.rindex(b'PK\\x05\\x06'); struct.pack_into('<HH', d, e + 8, 5, 5)" << -1;
        QTest::newRow("claims fewer: read for the claimed number")
            << "e = d.rindex(b'PK\\x05\\x06'); struct.pack_into('<HH', d, e + 8, 1, 1)" << 1;
        QTest::newRow("directory past the end of the file")
            << "e = d.rindex(b'PK\\x05\\x06'); struct.pack_into('<I', d, e + 16, len(d))" << -1;
        QTest::newRow("no end record") << "e = d.rindex(b'PK\\x05\\x06'); d[e:e + 4] = b'QQQQ'" << -1;
        // Offset 28 of a central header is its name length. 60000 runs far past the directory.
        QTest::newRow("name runs past the directory")
            << "c = d.index(b'PK\\x01\\x02'); struct.pack_into('<H', d, c + 28, 60000)" << -1;
        QTest::newRow("ZIP64 record offset past the end")
            << "e = d.rindex(b'PK\\x05\\x06'); struct.pack_into('<H', d, e + 10, 0xFFFF); d[e:e] = struct.pack('<IIQI', 0x07064b50, 0, 1 << 62, 1)"
            << -1;
    }
    void damagedDirectories()
    {
        QFETCH(QString, patch);
        QFETCH(int, entries);
        TempTree t;
        const QString zip = t.path(QStringLiteral("d.zip"));
        // `%1` is replaced by the row's patch, which runs between writing the archive and saving
        // the patched bytes.
        QVERIFY(python(QString::fromLatin1(kPy) + QStringLiteral(R"PY(
write(sys.argv[1], [entry('a.txt', b'A'), entry('b.txt', b'B'), entry('c.txt', b'C')])
d = bytearray(open(sys.argv[1], 'rb').read())
%1
open(sys.argv[1], 'wb').write(d)
)PY").arg(patch), {zip}));
        QString error;
        const QList<ZipEntry> list = directory(zip, &error);
        if (entries < 0) {
            QVERIFY(list.isEmpty());
            QCOMPARE(error, QStringLiteral("No es un archivo ZIP válido o está dañado."));
            const QString dest = t.dir(QStringLiteral("out"));
            // Extracting a refused archive reports that same message once and writes nothing into
            // `dest`.
            const Result r = extract(zip, dest);
            QCOMPARE(r.errors, QStringList{error});
            QVERIFY(QDir(dest).isEmpty());
        } else {
            QCOMPARE(list.size(), entries);
        }
    }

    // crc.txt is stored, so flipping a byte past its 30-byte header and 7-byte name changes
    // content byte 100 and only the CRC check catches it. bomba.txt's central size drops to 1000
    // under data that inflates to 3000000. roto.txt's first deflate byte becomes a reserved block
    // type. local.txt loses its local signature. bzip2 and LZMA are unsupported methods.
    void entriesThatFail()
    {
        TempTree t;
        const QString zip = t.path(QStringLiteral("fallos.zip"));
        // Each bad entry gets its message; the good ones around it are
        // still extracted and no partial file stays.
        QVERIFY(python(QString::fromLatin1(kPy) + QStringLiteral(R"PY(
write(sys.argv[1], [
    entry('bien1.txt', b'uno'),
    entry('crc.txt', b'x' * 5000, method=zipfile.ZIP_STORED),
    entry('bz/b.txt', b'bzip2 ' * 50, method=zipfile.ZIP_BZIP2),
    entry('lz.txt', b'lzma ' * 50, method=zipfile.ZIP_LZMA),
    entry('bomba.txt', b'\0' * 3000000),
    entry('roto.txt', b'data ' * 2000),
    entry('enlace', b'bien1.txt', mode=0o120777),
    entry('enlace_largo', b'x/' * 3000, mode=0o120777),
    entry('local.txt', b'sin cabecera'),
    entry('bien2.txt', b'dos'),
])
d = bytearray(open(sys.argv[1], 'rb').read())
c = central(d, b'crc.txt'); off = struct.unpack_from('<I', d, c + 42)[0]
d[off + 30 + 7 + 100] ^= 0xFF
c = central(d, b'bomba.txt'); struct.pack_into('<I', d, c + 24, 1000)
c = central(d, b'roto.txt'); off = struct.unpack_from('<I', d, c + 42)[0]
d[off + 30 + 8] = 0x07  # a deflate block of the reserved type
c = central(d, b'local.txt'); off = struct.unpack_from('<I', d, c + 42)[0]
d[off:off + 4] = b'PK\x09\x09'
open(sys.argv[1], 'wb').write(d)
)PY"), {zip}));
        const QString dest = t.dir(QStringLiteral("out"));
        const Result r = extract(zip, dest);
        // Errors come in archive order, one per bad entry, each prefixed with the entry's name.
        QCOMPARE(r.errors, (QStringList{
            "crc.txt: el contenido no coincide con su suma de control.",
            "bz/b.txt: usa un método de compresión que este programa no maneja.",
            "lz.txt: usa un método de compresión que este programa no maneja.",
            "bomba.txt: los datos comprimidos están dañados.",
            "roto.txt: los datos comprimidos están dañados.",
            "local.txt: la entrada está dañada.",
        }));
        QCOMPARE(r.skipped, 2); // the symbolic links, also one with a target of 4096 bytes or more
        // Only the two good files remain: no partial file is left for any failed entry.
        QCOMPARE(t.listing(QStringLiteral("out")), (QStringList{"bien1.txt", "bien2.txt"}));
        QCOMPARE(r.created, (QStringList{dest + "/bien1.txt", dest + "/bien2.txt"}));
    }

    // The central record gives largo.bin 10000000 bytes both compressed and uncompressed, while
    // the file holds about 100000. The read runs into the end of the file, and no largo.bin is
    // left behind while a.txt still extracts.
    void storedEntryRunsPastTheEnd()
    {
        TempTree t;
        const QString zip = t.path(QStringLiteral("corto.zip"));
        QVERIFY(python(QString::fromLatin1(kPy) + QStringLiteral(R"PY(
write(sys.argv[1], [entry('a.txt', b'A'), entry('largo.bin', b'L' * 100000, method=zipfile.ZIP_STORED)])
d = bytearray(open(sys.argv[1], 'rb').read())
c = central(d, b'largo.bin'); struct.pack_into('<II', d, c + 20, 10000000, 10000000)
open(sys.argv[1], 'wb').write(d)
)PY"), {zip}));
        const QString dest = t.dir(QStringLiteral("out"));
        const Result r = extract(zip, dest);
        QCOMPARE(r.errors, QStringList{"largo.bin: el archivo está incompleto."});
        QCOMPARE(t.listing(QStringLiteral("out")), QStringList{"a.txt"});
    }

    void realToolsEncryptionAndDeflate64()
    {
        if (!have(QStringLiteral("zip")) || !have(QStringLiteral("7z")))
            QSKIP("zip or 7z is not installed (scripts/deps.sh installs them)");
        TempTree t;
        t.file(QStringLiteral("src/secreto.txt"), "clave");
        t.file(QStringLiteral("src/abierto.txt"), "libre");
        t.file(QStringLiteral("src/d64.txt"), QByteArray(200000, 'q'));
        const QString src = t.path(QStringLiteral("src"));
        const QString zip = t.path(QStringLiteral("real.zip"));
        // secreto.txt is encrypted with the password "pw". The second zip call adds abierto.txt to
        // the same archive without one.
        QVERIFY(tool(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-P"), QStringLiteral("pw"), zip, QStringLiteral("secreto.txt")}, src));
        QVERIFY(tool(QStringLiteral("zip"), {QStringLiteral("-q"), zip, QStringLiteral("abierto.txt")}, src));
        const QString z7 = t.path(QStringLiteral("d64.zip"));
        // 7z writes d64.txt with the Deflate64 method, which the reader must report as
        // unsupported.
        QVERIFY(tool(QStringLiteral("7z"), {QStringLiteral("a"), QStringLiteral("-bd"), QStringLiteral("-tzip"), QStringLiteral("-mm=Deflate64"), z7, QStringLiteral("d64.txt")}, src));

        const QString dest = t.dir(QStringLiteral("out"));
        Result r = extract(zip, dest);
        QCOMPARE(r.errors, QStringList{"secreto.txt: está protegido con contraseña; no se extrajo."});
        QCOMPARE(t.listing(QStringLiteral("out")), QStringList{"abierto.txt"});
        QCOMPARE(r.created, QStringList{dest + "/abierto.txt"}); // the failed name is dropped
        // The same `dest` is reused, so only the error list is checked for this archive.
        r = extract(z7, dest);
        QCOMPARE(r.errors, QStringList{"d64.txt: usa un método de compresión que este programa no maneja."});

        // A plain deflate ZIP made by 7z reads the same as with unzip.
        const QString z7plain = t.path(QStringLiteral("7z.zip"));
        QVERIFY(tool(QStringLiteral("7z"), {QStringLiteral("a"), QStringLiteral("-bd"), QStringLiteral("-tzip"), z7plain, QStringLiteral(".")}, src));
        const QString ours = t.dir(QStringLiteral("ours")), theirs = t.dir(QStringLiteral("theirs"));
        QVERIFY(extract(z7plain, ours).errors.isEmpty());
        QVERIFY(tool(QStringLiteral("unzip"), {QStringLiteral("-q"), z7plain, QStringLiteral("-d"), theirs}));
        QCOMPARE(describe(ours), describe(theirs));
    }

    // Four names are refused with a message: ones that climb out with "..", and a drive-letter
    // name. /abs/ok.txt loses its leading slash and lands under out/abs. "./" and "." are dropped
    // without counting as skipped or reported.
    void escapingNamesStayInside()
    {
        TempTree t;
        const QString zip = t.path(QStringLiteral("fuga.zip"));
        QVERIFY(python(QString::fromLatin1(kPy) + QStringLiteral(R"PY(
write(sys.argv[1], [
    entry('../x', b'1'), entry('a/../../x', b'2'), entry('/etc/../x', b'3'), entry('C:\\x', b'4'),
    entry('/abs/ok.txt', b'5'), entry('./', b''), entry('.', b''), entry('dentro.txt', b'6'),
])
)PY"), {zip}));
        const QString dest = t.dir(QStringLiteral("box/out"));
        const Result r = extract(zip, dest);
        QCOMPARE(r.skipped, 4);
        QCOMPARE(r.errors, (QStringList{
            "../x: la ruta sale de la carpeta de destino; no se extrajo.",
            "a/../../x: la ruta sale de la carpeta de destino; no se extrajo.",
            "/etc/../x: la ruta sale de la carpeta de destino; no se extrajo.",
            "C:\\x: la ruta sale de la carpeta de destino; no se extrajo.",
        }));
        // Listing `box`, the parent of `out`, shows nothing was written beside the destination.
        QCOMPARE(t.listing(QStringLiteral("box")), (QStringList{"out/", "out/abs/", "out/abs/ok.txt", "out/dentro.txt"}));
        QCOMPARE(topLevelNames(zip), (QStringList{"abs", "dentro.txt"}));
    }

    void emptyZip()
    {
        TempTree t;
        const QString zip = t.path(QStringLiteral("vacio.zip"));
        QVERIFY(python(QStringLiteral("import sys, zipfile\nzipfile.ZipFile(sys.argv[1], 'w').close()\n"), {zip}));
        // 22 bytes is a bare end record with no comment, so the archive has no entries at all.
        QCOMPARE(QFileInfo(zip).size(), qint64(22));
        const QString dest = t.dir(QStringLiteral("out"));
        const Result r = extract(zip, dest);
        QVERIFY(r.errors.isEmpty() && r.created.isEmpty() && r.skipped == 0);
        QVERIFY(QDir(dest).isEmpty());
    }

    void dosTimes()
    {
        // Date (40<<9)|(2<<5)|29 is 2020-02-29. Time (23<<11)|(59<<5)|29 is 23:59 with seconds
        // stored in two-second units, so 29 gives 58.
        QCOMPARE(dosDateTime((quint32(((2020 - 1980) << 9) | (2 << 5) | 29) << 16) | (23 << 11) | (59 << 5) | 29),
                 QDateTime(QDate(2020, 2, 29), QTime(23, 59, 58), Qt::LocalTime));
        QVERIFY(!dosDateTime(0).isValid()); // month 0
        // The date field holds month 13, day 1, year 1980, and the reader must refuse it.
        QVERIFY(!dosDateTime((quint32((13 << 5) | 1) << 16)).isValid());
    }
};

TZN_TEST_CORE_MAIN(TestZipReader)
#include "tst_zipreader.moc"
