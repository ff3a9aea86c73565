// The TAR reader against archives made by Python's tarfile and the real tar,
// gzip, bzip2 and xz tools, compared with what tar extracts from the same
// files; hand-built headers for pax records, base-256 numbers, links and
// hostile sizes.
#include "archive/archive_p.h"

#include "fs/fileops.h"

#include "archivetools.h"
#include "temptree.h"
#include "testenv.h"

#include <QTest>

#include <memory>
#include <sys/stat.h>

using namespace Archive;
using namespace Archive::Detail;
using namespace ArchiveTools;

namespace {

// Uses lstat, so a symbolic link reports its own bits. 0xFFFF is outside the 07777 range, so a
// failed lstat never equals an expected mode.
uint modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0xFFFF;
}

// Builds raw TAR bytes: ustar headers with a correct checksum unless told
// otherwise, pax and GNU records, and the member data padded to 512.
const char* kPy = R"PY(
import sys, struct
def num(v, width):
    return ('%0*o' % (width - 1, v)).encode() + b'\0'
def b256(v, width):
    return bytes([0x80 if v >= 0 else 0xFF]) + (v % (1 << 8 * (width - 1))).to_bytes(width - 1, 'big')
def hdr(name, size=0, type=b'0', mode=0o644, mtime=1600000000, link=b'', prefix=b'', sizefield=None,
        modefield=None, mtimefield=None, magic=b'ustar\x0000', badsum=False):
    h = bytearray(512)
    h[0:len(name)] = name
    h[100:108] = modefield if modefield is not None else num(mode, 8)
    h[124:136] = sizefield if sizefield is not None else num(size, 12)
    h[136:148] = mtimefield if mtimefield is not None else num(mtime, 12)
    h[156:157] = type
    h[157:157 + len(link)] = link
    h[257:265] = magic
    h[345:345 + len(prefix)] = prefix
    h[148:156] = b' ' * 8
    h[148:156] = ('%06o' % (sum(h) + (1 if badsum else 0))).encode() + b'\0 '
    return bytes(h)
def pad(data):
    return data + b'\0' * ((512 - len(data) % 512) % 512)
def member(name, data=b'', **kw):
    return hdr(name, size=len(data), **kw) + pad(data)
def rec(k, v):
    body = b' ' + k + b'=' + v + b'\n'
    n = len(body) + 1
    while len(str(n)) + len(body) != n:
        n += 1
    return str(n).encode() + body
def meta(type, data, name=b'././@Meta'):
    return hdr(name, size=len(data), type=type) + pad(data)
END = b'\0' * 1024
)PY";

// `body` is Python appended after the helpers and must leave the archive bytes in `t`. The script
// writes them to `path`, which it gets as argv[1].
bool makeTar(const QString& path, const QString& body)
{
    return python(QString::fromLatin1(kPy) + body + QStringLiteral("\nopen(sys.argv[1], 'wb').write(t)\n"), {path});
}

} // namespace

class TestTarReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void matchesTar_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("GNU long names") << "GNU_FORMAT";
        QTest::newRow("pax headers") << "PAX_FORMAT";
    }
    // The real tar extraction is the reference. Our extract must produce the same describe()
    // listing for the plain archive and for each compressed copy.
    void matchesTar()
    {
        QFETCH(QString, format);
        TempTree t;
        const QString tar = t.path(QStringLiteral("a.tar"));
        // The long entry is 313 bytes, beyond ustar's fields, so GNU_FORMAT stores it as a
        // long-name record and PAX_FORMAT as a pax path.
        const QString script = QStringLiteral(R"PY(
import sys, tarfile, io
def add(t, name, data=None, mode=0o644, type=tarfile.REGTYPE, link=''):
    ti = tarfile.TarInfo(name); ti.mode = mode; ti.type = type; ti.mtime = 1500000000; ti.linkname = link
    if data is not None:
        ti.size = len(data)
    t.addfile(ti, io.BytesIO(data) if data is not None else None)
with tarfile.open(sys.argv[1], 'w', format=tarfile.%1) as t:
    add(t, './', type=tarfile.DIRTYPE, mode=0o755)
    add(t, 'carpeta', type=tarfile.DIRTYPE, mode=0o750)
    add(t, 'carpeta/leeme.txt', b'hola\n' * 1000)
    add(t, 'carpeta/run.sh', b'#!/bin/sh\n', mode=0o755)
    add(t, 'carpeta/' + 'n' * 150 + '/' + 'largo' * 30 + '.txt', b'nombre de 313 bytes')
    add(t, 'grande.bin', bytes((i * 7919) % 251 for i in range(600000)), mode=0o600)
    add(t, 'vacío ñ.txt', b'')
    add(t, 'copia_dura', type=tarfile.LNKTYPE, link='carpeta/leeme.txt')
    add(t, 'sin/carpetas/previas.txt', b'x')
)PY").arg(format);
        QVERIFY(python(script, {tar}));
        const QString theirs = t.dir(QStringLiteral("theirs"));
        QVERIFY(tool(QStringLiteral("tar"), {QStringLiteral("-xf"), tar, QStringLiteral("-C"), theirs}));
        const QStringList expected = describe(theirs);

        // The same archive plain and through each real compressor.
        QStringList variants{tar};
        for (const char* c : {"gzip", "bzip2", "xz"}) {
            const QString copy = t.path(QStringLiteral("c-%1.tar").arg(QLatin1String(c)));
            QFile::copy(tar, copy);
            // Without -k each tool replaces the copy with copy plus its suffix, so the variant
            // path gets the matching suffix.
            QVERIFY(tool(QLatin1String(c), {copy}));
            variants << copy + (QLatin1String(c) == QLatin1String("gzip") ? ".gz" : QLatin1String(c) == QLatin1String("bzip2") ? ".bz2" : ".xz");
        }
        int n = 0;
        // std::as_const keeps the range-for from detaching the QStringList.
        for (const QString& archive : std::as_const(variants)) {
            const QString ours = t.dir(QStringLiteral("ours%1").arg(n++));
            const Result r = extract(archive, ours);
            QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors.join('\n')));
            QCOMPARE(r.skipped, 0);
            QCOMPARE(describe(ours), expected);
            // The "./" entry is not listed, and "sin" shows up although no folder member for it
            // exists.
            QCOMPARE(topLevelNames(archive), (QStringList{"carpeta", "grande.bin", "vacío ñ.txt", "copia_dura", "sin"}));
            QCOMPARE(modeOf(ours + "/carpeta/run.sh"), 0755u);
            QCOMPARE(modeOf(ours + "/grande.bin"), 0600u);
            QCOMPARE(modeOf(ours + "/carpeta"), 0750u);
            QCOMPARE(QFileInfo(ours + "/grande.bin").lastModified().toSecsSinceEpoch(), qint64(1500000000));
            // Expected to match the five top-level names listed above.
            QCOMPARE(r.created.size(), 5);
        }
    }

    void realTarWithPrefixAndCompression()
    {
        TempTree t;
        // With "./" in front the path runs to 139 bytes, past the 100-byte name field, so
        // --format=ustar must split it into prefix and name.
        const QString deep = QStringLiteral("p").repeated(90) + QStringLiteral("/") + QStringLiteral("q").repeated(40);
        t.file(QStringLiteral("src/") + deep + QStringLiteral("/f.txt"), "prefijo");
        t.file(QStringLiteral("src/b.txt"), "b");
        const QString src = t.path(QStringLiteral("src"));
        const QString tgz = t.path(QStringLiteral("real.tar.gz"));
        const QString txz = t.path(QStringLiteral("real.txz"));
        QVERIFY(tool(QStringLiteral("tar"), {QStringLiteral("--format=ustar"), QStringLiteral("-czf"), tgz, QStringLiteral(".")}, src));
        QVERIFY(tool(QStringLiteral("tar"), {QStringLiteral("-cJf"), txz, QStringLiteral(".")}, src));
        for (const QString& a : {tgz, txz}) {
            const QString ours = t.dir(QStringLiteral("o") + QFileInfo(a).suffix());
            const Result r = extract(a, ours);
            QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors.join('\n')));
            QCOMPARE(describe(ours), describe(src));
        }
        // 7-Zip's own TAR writer too.
        if (have(QStringLiteral("7z"))) {
            const QString t7 = t.path(QStringLiteral("7z.tar"));
            // The arguments go to 7z without a shell, so 7z itself expands "pppp*".
            QVERIFY(tool(QStringLiteral("7z"), {QStringLiteral("a"), QStringLiteral("-bd"), QStringLiteral("-ttar"), t7, QStringLiteral("b.txt"), QStringLiteral("pppp*")}, src));
            const QString ours = t.dir(QStringLiteral("o7"));
            QVERIFY(extract(t7, ours).errors.isEmpty());
            QCOMPARE(describe(ours), describe(src));
        }
    }

    void headersAndRecords_data()
    {
        QTest::addColumn<QString>("body");
        // Each expected tree line keeps the name, plus the size for files; checksums are dropped
        // before comparing.
        QTest::addColumn<QStringList>("tree");     // describe() of the result, without sums
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<int>("skipped");
        const QString bad = QStringLiteral("No es un archivo TAR válido o está dañado.");
        const QString cut = QStringLiteral("El archivo está incompleto.");

        QTest::newRow("ustar prefix joins the name")
            << "t = member(b'f.txt', b'abc', prefix=b'pre/fijo') + END" << QStringList{"pre/", "pre/fijo/", "pre/fijo/f.txt 3"}
            << QStringList() << 0;
        QTest::newRow("prefix ignored without the ustar magic")
            << "t = member(b'f.txt', b'abc', prefix=b'pre', magic=b'\\0' * 8) + END" << QStringList{"f.txt 3"}
            << QStringList() << 0;
        QTest::newRow("pax path overrides the header name")
            << "t = meta(b'x', rec(b'path', 'pax/ñ.txt'.encode())) + member(b'corto', b'abc') + END"
            << QStringList{"pax/", "pax/ñ.txt 3"} << QStringList() << 0;
        // The long name is cut at its NUL. The earlier pax path for the same member loses to it.
        QTest::newRow("GNU long name wins over pax path")
            << "t = meta(b'L', b'g' * 120 + b'/' + b'h' * 150 + b'\\0') + meta(b'x', rec(b'path', b'pax.txt')) + member(b'corto', b'abc') + END"
            << QStringList{QString(120, 'g') + "/", QString(120, 'g') + "/" + QString(150, 'h') + " 3"} << QStringList() << 0;
        QTest::newRow("global pax path is ignored")
            << "t = meta(b'g', rec(b'path', b'global.txt')) + member(b'propio.txt', b'abc') + END"
            << QStringList{"propio.txt 3"} << QStringList() << 0;
        // uno.txt takes the data of member "a". The next member keeps its own header name.
        QTest::newRow("pax values apply to the next member only")
            << "t = meta(b'x', rec(b'path', b'uno.txt')) + member(b'a', b'1') + member(b'dos.txt', b'2') + END"
            << QStringList{"dos.txt 1", "uno.txt 1"} << QStringList() << 0;
        QTest::newRow("pax size overrides a zero size field")
            << "t = meta(b'x', rec(b'size', b'5')) + hdr(b'cinco.txt', size=0) + pad(b'12345') + END"
            << QStringList{"cinco.txt 5"} << QStringList() << 0;
        QTest::newRow("base-256 size field")
            << "t = hdr(b'b256.txt', sizefield=b256(700, 12)) + pad(b'z' * 700) + END" << QStringList{"b256.txt 700"}
            << QStringList() << 0;
        QTest::newRow("no zero blocks at the end") << "t = member(b'a.txt', b'aa')" << QStringList{"a.txt 2"}
                                                   << QStringList() << 0;
        // A single zero block ends the walk without error, so b.txt after it is never read.
        QTest::newRow("one zero block ends the walk")
            << "t = member(b'a.txt', b'aa') + b'\\0' * 512 + member(b'b.txt', b'bb') + END" << QStringList{"a.txt 2"}
            << QStringList() << 0;
        // The "./" folder member is neither extracted as an item nor counted as skipped.
        QTest::newRow("first member ./ passes silently")
            << "t = member(b'./', type=b'5', mode=0o755) + member(b'./a.txt', b'a') + END" << QStringList{"a.txt 1"}
            << QStringList() << 0;
        QTest::newRow("symbolic link, FIFO and device are skipped")
            << "t = member(b'ln', type=b'2', link=b'/etc/passwd') + member(b'fifo', type=b'6') + member(b'dev', type=b'3') + member(b'a.txt', b'a') + END"
            << QStringList{"a.txt 1"} << QStringList() << 3;
        QTest::newRow("hard link to an earlier file is a copy")
            << "t = member(b'd/a.txt', b'datos') + member(b'copia', type=b'1', link=b'd/a.txt') + END"
            << QStringList{"copia 5", "d/", "d/a.txt 5"} << QStringList() << 0;
        QTest::newRow("hard link to a later member or a folder is skipped")
            << "t = member(b'd', type=b'5') + member(b'l1', type=b'1', link=b'b.txt') + member(b'l2', type=b'1', link=b'd') + member(b'b.txt', b'b') + END"
            << QStringList{"b.txt 1", "d/"} << QStringList() << 2;
        QTest::newRow("hard link to itself is skipped")
            << "t = member(b'a.txt', b'datos') + member(b'a.txt', type=b'1', link=b'a.txt') + END"
            << QStringList{"a.txt 5"} << QStringList() << 1;
        // The "./" link names the destination itself: it is skipped too, but with no error text.
        QTest::newRow("hard link leaving the destination")
            << "t = member(b'x', type=b'1', link=b'../../etc/passwd') + member(b'y', type=b'1', link=b'./') + END"
            << QStringList() << QStringList{"../../etc/passwd: la ruta sale de la carpeta de destino; no se extrajo."} << 2;
        QTest::newRow("bad checksum after a good member")
            << "t = member(b'a.txt', b'a') + hdr(b'b.txt', badsum=True) + END" << QStringList{"a.txt 1"}
            << QStringList{bad} << 0;
        QTest::newRow("negative base-256 size")
            << "t = member(b'a.txt', b'a') + hdr(b'neg', sizefield=b256(-2, 12)) + pad(b'x' * 100) + END"
            << QStringList{"a.txt 1"} << QStringList{bad} << 0;
        // The marker 0x80 followed by 01 and ten zero bytes encodes 2^80, which does not fit in 64
        // bits.
        QTest::newRow("oversized base-256 size")
            << "t = hdr(b'big', sizefield=b'\\x80\\x01' + b'\\0' * 10) + END" << QStringList() << QStringList{bad} << 0;
        QTest::newRow("negative pax size")
            << "t = meta(b'x', rec(b'size', b'-512')) + member(b'neg.txt', b'abc') + END" << QStringList()
            << QStringList{bad} << 0;
        QTest::newRow("pax size beyond 64 bits")
            << "t = meta(b'x', rec(b'size', b'99999999999999999999999')) + member(b'big.txt', b'abc') + END"
            << QStringList() << QStringList{bad} << 0;
        QTest::newRow("metadata record of 2 MiB")
            << "t = meta(b'x', rec(b'comment', b'c' * (2 << 20))) + member(b'a.txt', b'a') + END" << QStringList()
            << QStringList{bad} << 0;
        QTest::newRow("negative metadata size")
            << "t = hdr(b'L', type=b'L', sizefield=b256(-1, 12)) + END" << QStringList() << QStringList{bad} << 0;
        // 5000 bytes are declared but only 3000 follow. The partial b.txt must not remain in the
        // tree.
        QTest::newRow("data cut off: reported once, file removed")
            << "t = member(b'a.txt', b'a') + hdr(b'b.txt', size=5000) + b'x' * 3000" << QStringList{"a.txt 1"}
            << QStringList{cut} << 0;
        QTest::newRow("header cut off") << "t = member(b'a.txt', b'a') + hdr(b'b.txt')[:300]" << QStringList{"a.txt 1"}
                                        << QStringList{cut} << 0;
        // 1000 bytes cover the 512-byte header but only part of its 2000 data bytes.
        QTest::newRow("metadata cut off") << "t = meta(b'L', b'n' * 2000)[:1000]" << QStringList() << QStringList{cut} << 0;
        // Only /abs.txt survives, with its leading slash removed. Both ".." names are refused with
        // one error each.
        QTest::newRow("escaping names")
            << "t = member(b'../x', b'1') + member(b'/etc/../x', b'2') + member(b'/abs.txt', b'3') + END"
            << QStringList{"abs.txt 1"}
            << QStringList{"../x: la ruta sale de la carpeta de destino; no se extrajo.",
                           "/etc/../x: la ruta sale de la carpeta de destino; no se extrajo."}
            << 2;
    }
    void headersAndRecords()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, tree);
        QFETCH(QStringList, errors);
        QFETCH(int, skipped);
        TempTree t;
        const QString tar = t.path(QStringLiteral("t.tar"));
        QVERIFY(makeTar(tar, body));
        // The destination is nested in "box" so that anything written beside it would show up in
        // the listing.
        const QString dest = t.dir(QStringLiteral("box/out"));
        const Result r = extract(tar, dest);
        QCOMPARE(r.errors, errors);
        QCOMPARE(r.skipped, skipped);
        QStringList got;
        for (const QString& line : describe(dest))
            got << line.section(QLatin1Char(' '), 0, line.endsWith(QLatin1Char('/')) ? 0 : 1);
        QCOMPARE(got, tree);
        QCOMPARE(t.listing(QStringLiteral("box")).first(), QStringLiteral("out/")); // nothing beside it
        // The negative lookahead keeps every line not under out/; an empty result proves nothing
        // was written beside it.
        QCOMPARE(t.listing(QStringLiteral("box")).filter(QRegularExpression("^(?!out/)")), QStringList());
    }

    void numbersFromHeaders()
    {
        TempTree t;
        const QString tar = t.path(QStringLiteral("n.tar"));
        // The pax mtime has a fraction, the base-256 mode tail is 0x1A4 = 420 = octal 0644, and
        // the last mode field is all NUL.
        QVERIFY(makeTar(tar, QStringLiteral(
            "t = meta(b'x', rec(b'mtime', b'1700000000.5')) + member(b'pax.txt', b'p', mode=0o755)"
            " + member(b'b256.txt', b'b', mtimefield=b256(1234567890, 12), modefield=b'\\x80\\0\\0\\0\\0\\0\\x01\\xa4')"
            " + member(b'sinmodo.txt', b's', modefield=b'\\0' * 8) + END")));
        QFile f(tar);
        QVERIFY(f.open(QIODevice::ReadOnly));
        std::unique_ptr<Input> in(openInput(tar, Format::Tar));
        TarWalker w(in.get());
        TarEntry e;
        // next() returns 1 for each member it fills into `e` and 0 once the end is reached.
        QCOMPARE(w.next(e), 1);
        // The fractional .5 of the pax mtime is dropped.
        QCOMPARE(e.mtime, qint64(1700000000));
        QCOMPARE(e.mode, 0755u);
        QCOMPARE(w.next(e), 1);
        QCOMPARE(e.mtime, qint64(1234567890));
        QCOMPARE(e.mode, 0644u);
        QCOMPARE(w.next(e), 1);
        QCOMPARE(e.mode, 0u);
        QCOMPARE(w.next(e), 0);

        const QString dest = t.dir(QStringLiteral("out"));
        QVERIFY(extract(tar, dest).errors.isEmpty());
        QCOMPARE(modeOf(dest + "/pax.txt"), 0755u);
        // A header mode of 0 is read as 0, yet the extracted file ends up with 0600.
        QCOMPARE(modeOf(dest + "/sinmodo.txt"), 0600u);
        QCOMPARE(QFileInfo(dest + "/b256.txt").lastModified().toSecsSinceEpoch(), qint64(1234567890));
    }

    void parsePaxRecords()
    {
        QHash<QString, QString> v;
        // "14 path=a.txt\n" is exactly 14 bytes. The 16-byte record replaces the earlier path and
        // splits only at the first '=', so the value is b=c.txt. The empty key is dropped, and the
        // last record claims 9 bytes, which does not match its text.
        TarWalker::parsePax("14 path=a.txt\n16 path=b=c.txt\n12 =novale\n9 x=yyyyyyyyyyyyyyyy", v);
        QCOMPARE(v.value("path"), QStringLiteral("b=c.txt"));
        QVERIFY(!v.contains(QString()));
        QCOMPARE(v.size(), 1);
        v.clear();
        // A length that is not a number and a length of zero both leave the map empty.
        TarWalker::parsePax("abc path=x\n", v);
        QVERIFY(v.isEmpty());
        TarWalker::parsePax("0 path=x\n", v);
        QVERIFY(v.isEmpty());
    }

    void hardLinkNeverNamesForeignItems()
    {
        // A hard link whose source is already in the destination but was not
        // written by this run is not copied, and the folder it names is not
        // recorded as created (so undo could not trash the user's folder).
        TempTree t;
        const QString dest = t.dir(QStringLiteral("out"));
        t.file(QStringLiteral("out/Documentos/x"), "del usuario");
        const QString tar = t.path(QStringLiteral("h.tar"));
        QVERIFY(makeTar(tar, QStringLiteral("t = member(b'nuevo', type=b'1', link=b'Documentos/x') + END")));
        const Result r = extract(tar, dest);
        QCOMPARE(r.skipped, 1);
        QVERIFY(r.created.isEmpty());
        QVERIFY(!QFileInfo::exists(dest + "/nuevo"));
        // Listing only reads names, so the skipped link still appears.
        QCOMPARE(topLevelNames(tar), QStringList{"nuevo"});
    }

    void listingStopsAtDamageAndOnCancel()
    {
        TempTree t;
        const QString tar = t.path(QStringLiteral("l.tar"));
        QVERIFY(makeTar(tar, QStringLiteral("t = member(b'uno/a', b'a') + hdr(b'dos', badsum=True) + END")));
        QString error;
        // Listing returns the names read before the damaged header, together with the error text.
        QCOMPARE(topLevelNames(tar, &error), QStringList{"uno"});
        QCOMPARE(error, QStringLiteral("No es un archivo TAR válido o está dañado."));

        // A listing of a compressed TAR reads the whole stream; a cancelled
        // context stops it without an error text.
        const QString big = t.path(QStringLiteral("big.tar"));
        // The 8 MiB of zeros squeeze to a small xz file, so the listing must decompress far more
        // than it reads from disk.
        QVERIFY(makeTar(big, QStringLiteral("t = member(b'a', b'\\0' * (8 << 20)) + member(b'b', b'b') + END")));
        QVERIFY(tool(QStringLiteral("xz"), {big}));
        FileOps::OpContext ctx;
        // Cancel is set before the call, so the listing stops before returning any name.
        ctx.cancel = true;
        error.clear();
        QCOMPARE(topLevelNames(big + ".xz", &error, &ctx), QStringList());
        QVERIFY(error.isEmpty());
        FileOps::OpContext open;
        QCOMPARE(topLevelNames(big + ".xz", &error, &open), (QStringList{"a", "b"}));
        // The context's total is expected to equal the compressed file's size on disk.
        QCOMPARE(open.total.load(), QFileInfo(big + ".xz").size());
    }
};

TZN_TEST_CORE_MAIN(TestTarReader)
#include "tst_tarreader.moc"
