// The package reader against real packages (Python's writers, zip, LibreOffice)
// compared with Python's zipfile, and against hand-patched archives: end
// records in comments, duplicates, exact names, declared sizes at and beyond
// the limits, all-ones fields, truncation and unsupported members.
#include "preview/tznzipreader.h"

#include "doctools.h"
#include "temptree.h"
#include "testenv.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <sys/stat.h>

using namespace DocTools;

namespace {

// Writes every fixture into the folder given as argv[1].
const char* kFixtures = R"PY(
import sys, os, io, zipfile, struct, random, warnings
warnings.simplefilter('ignore')
w = sys.argv[1]
P = lambda n: os.path.join(w, n)
D, S = zipfile.ZIP_DEFLATED, zipfile.ZIP_STORED
def mk(name, entries, comment=b''):
    with zipfile.ZipFile(P(name), 'w') as z:
        for n, data, method in entries:
            zi = zipfile.ZipInfo(n, (2020, 1, 1, 0, 0, 0)); zi.compress_type = method
            z.writestr(zi, data)
        z.comment = comment
    return open(P(name), 'rb').read()
def end(d): return d.rfind(b'PK\x05\x06')
def cd(d, name):
    name = name.encode()
    off = struct.unpack_from('<I', d, end(d) + 16)[0]
    while d[off:off + 4] == b'PK\x01\x02':
        n, e, c = struct.unpack_from('<HHH', d, off + 28)
        if d[off + 46:off + 46 + n] == name: return off
        off += 46 + n + e + c
    raise KeyError(name)
def save(name, d): open(P(name), 'wb').write(bytes(d))
def patched(src, out, member, field, fmt, value):
    d = bytearray(open(P(src), 'rb').read())
    at = end(d) + field if member is None else cd(d, member) + field
    struct.pack_into(fmt, d, at, value); save(out, d)
def csize(src, member): d = open(P(src), 'rb').read(); return struct.unpack_from('<I', d, cd(d, member) + 20)[0]

base = mk('base.zip', [('a.txt', b'hola\n' * 100, D), ('Docs/A.txt', b'mayusculas', S), ('dir/', b'', S), ('vacio.txt', b'', D)])
save('tiny.zip', b'PK\x05\x06' + bytes(17))
save('far.zip', base + bytes(65536))
mk('empty.zip', [])
d = mk('comment.zip', [('a.txt', b'uno', S), ('b.txt', b'dos', S)])
e = end(d); cdoff, = struct.unpack_from('<I', d, e + 16)
fake = b'PK\x05\x06' + struct.pack('<HHHHIIH', 0, 0, 1, 1, 46 + 5, cdoff, 0)
mk('comment.zip', [('a.txt', b'uno', S), ('b.txt', b'dos', S)], comment=b'nota ' + fake)
mk('dup.zip', [('x.txt', b'primero', D), ('x.txt', b'segundo', D)])
save('badutf8.zip', mk('badutf8.zip', [('cafX.txt', b'cafe', S)]).replace(b'cafX', b'caf\xe9'))
mk('sizes.zip', [('big.txt', b'abc' * 1000, D)])
patched('sizes.zip', 'grow.zip', 'big.txt', 24, '<I', 3000 * 2)
patched('sizes.zip', 'shrink.zip', 'big.txt', 24, '<I', 3000 - 1)
patched('sizes.zip', 'truncstream.zip', 'big.txt', 20, '<I', csize('sizes.zip', 'big.txt') // 2)
d = mk('stored.zip', [('s.bin', b'guardado' * 10, S)])
patched('stored.zip', 'pastend.zip', 's.bin', 20, '<I', len(d))
rnd = random.Random(7).randbytes(600000)
open(P('r.bin.expected'), 'wb').write(rnd)
mk('cap.zip', [('r.bin', rnd, D)])
assert csize('cap.zip', 'r.bin') * 1032 > (1 << 29) + 1
patched('cap.zip', 'cap0.zip', 'r.bin', 24, '<I', 1 << 29)
patched('cap.zip', 'cap1.zip', 'r.bin', 24, '<I', (1 << 29) + 1)
mk('ratio.zip', [('z.txt', b'a' * 100000, D)])
c = csize('ratio.zip', 'z.txt'); assert c * 1032 >= 100000
patched('ratio.zip', 'ratio0.zip', 'z.txt', 24, '<I', c * 1032)
patched('ratio.zip', 'ratio1.zip', 'z.txt', 24, '<I', c * 1032 + 1)
patched('base.zip', 'count.zip', None, 10, '<H', 50)
patched('base.zip', 'onescount.zip', None, 10, '<H', 0xFFFF)
patched('base.zip', 'onesoffset.zip', None, 16, '<I', 0xFFFFFFFF)
patched('base.zip', 'onesheader.zip', 'a.txt', 42, '<I', 0xFFFFFFFF)
patched('base.zip', 'onescsize.zip', 'a.txt', 20, '<I', 0xFFFFFFFF)
patched('base.zip', 'onessize.zip', 'a.txt', 24, '<I', 0xFFFFFFFF)
mk('methods.zip', [('b.txt', b'bzip2' * 50, zipfile.ZIP_BZIP2), ('l.txt', b'lzma' * 50, zipfile.ZIP_LZMA)])
class Stream(io.RawIOBase):
    def __init__(self): self.buf = bytearray()
    def writable(self): return True
    def write(self, b): self.buf += b; return len(b)
s = Stream()
with zipfile.ZipFile(s, 'w', zipfile.ZIP_DEFLATED) as z:
    with z.open('s.txt', 'w') as f: f.write(b'en flujo ' * 20)
assert struct.unpack_from('<H', s.buf, 6)[0] & 8
save('descriptor.zip', s.buf)
)PY";

// Lists a package as Python sees it: [name, sha256 of the first member of
// that name] in central-directory order.
const char* kListing = R"PY(
import sys, zipfile, hashlib, json
z = zipfile.ZipFile(sys.argv[1]); seen = set(); out = []
for i in z.infolist():
    h = '' if i.filename in seen else hashlib.sha256(z.read(i)).hexdigest()
    seen.add(i.filename); out.append([i.filename, h])
print(json.dumps(out))
)PY";

// base.zip's members in the order written, including the directory entry "dir/" and the empty
// member.
const QStringList kBaseNames{QStringLiteral("a.txt"), QStringLiteral("Docs/A.txt"), QStringLiteral("dir/"),
                             QStringLiteral("vacio.txt")};

// Walks bytes in memory with no member and no output, so it only collects names.
QStringList namesOf(const QByteArray& data)
{
    QStringList names;
    TznZipReader::parseCentralDir(data, nullptr, &names, nullptr);
    return names;
}

} // namespace

class TestZipReader : public QObject {
    Q_OBJECT
private:
    TempTree m_tree;
    QString m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        // Every fixture used by cases is written here at once by the Python script in kFixtures.
        m_dir = m_tree.dir(QStringLiteral("zips"));
        QVERIFY(python(QString::fromUtf8(kFixtures), {m_dir}));
    }

    void cases_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QByteArray>("data");
        // hola is a.txt of base.zip and abc is big.txt of sizes.zip, which are the expected
        // contents.
        const QByteArray hola = QByteArray("hola\n").repeated(100);
        const QByteArray abc = QByteArray("abc").repeated(1000);
        const QStringList none;
        const QString a = QStringLiteral("a.txt");
        // Adds one row: package file, the names expected in directory order, the member to read,
        // and its expected bytes.
        auto row = [](const char* name, const char* file, const QStringList& names, const QString& member,
                      const QByteArray& data) { QTest::newRow(name) << QString::fromLatin1(file) << names << member << data; };

        // The end signature plus 17 zero bytes makes 21 bytes, one short of the 22-byte end
        // record.
        row("21 bytes", "tiny.zip", none, a, {});
        // 65536 zero bytes follow base.zip's end record, so it starts 65558 bytes from the end,
        // one byte past the 22 bytes plus the largest comment of 65535 bytes.
        row("end record beyond the last 65557 bytes", "far.zip", none, a, {});
        row("empty archive", "empty.zip", none, a, {});
        // The comment holds a second end record that claims one entry of 51 bytes (46 plus the 5
        // of "a.txt") at the real directory offset; it is the last signature, so it is the one
        // taken.
        row("end record in the comment: the last one is taken", "comment.zip", {a}, a, "uno");
        // b.txt is in the real directory, but the record that is taken covers only the first
        // entry.
        row("member of the real directory hidden by the comment's record", "comment.zip", {a}, "b.txt", {});
        row("duplicates: both listed, the first read", "dup.zip", {"x.txt", "x.txt"}, "x.txt", "primero");
        row("exact name", "base.zip", kBaseNames, "Docs/A.txt", "mayusculas");
        // Names are compared exactly: a different letter case or a leading slash finds nothing.
        row("name differing in case", "base.zip", kBaseNames, "docs/a.txt", {});
        row("name with a leading slash", "base.zip", kBaseNames, "/Docs/A.txt", {});
        row("deflated member", "base.zip", kBaseNames, a, hola);
        row("empty member", "base.zip", kBaseNames, "vacio.txt", {});
        // Byte 0xE9 is not valid UTF-8 and decodes to U+FFFD, and the member is found by that
        // decoded name.
        row("name not valid UTF-8", "badutf8.zip", {QStringLiteral("caf\uFFFD.txt")}, QStringLiteral("caf\uFFFD.txt"), "cafe");
        // The declared size is 6000 against a real 3000 and the data still comes out whole, so a
        // larger declaration is not a refusal.
        row("declared size above the content", "grow.zip", {"big.txt"}, "big.txt", abc);
        // 2999 declared against 3000 real gives nothing at all, not the data cut to 2999 bytes.
        row("declared size below the content", "shrink.zip", {"big.txt"}, "big.txt", {});
        row("deflate stream cut short", "truncstream.zip", {"big.txt"}, "big.txt", {});
        // The stored member claims as many bytes as the whole file, which runs past its end.
        row("compressed size past the end", "pastend.zip", {"s.bin"}, "s.bin", {});
        // Exactly 1 << 29 bytes declared is accepted. The script asserts the ratio limit stays
        // above this, so cap1 is refused by the size cap alone.
        row("declared 512 MiB", "cap0.zip", {"r.bin"}, "r.bin", "@r.bin.expected");
        row("declared 512 MiB + 1", "cap1.zip", {"r.bin"}, "r.bin", {});
        // ratio0 declares exactly 1032 times the compressed size and is accepted; ratio1 declares
        // one byte more and is refused.
        row("declared 1032 times the compressed size", "ratio0.zip", {"z.txt"}, "z.txt", QByteArray(100000, 'a'));
        row("declared beyond 1032 times the compressed size", "ratio1.zip", {"z.txt"}, "z.txt", {});
        // The total-entries field is patched while the four records remain, and all four are still
        // listed and read.
        row("count above the records", "count.zip", kBaseNames, a, hola);
        row("all-ones count", "onescount.zip", kBaseNames, a, hola);
        // The directory offset points past the file, so nothing is listed.
        row("all-ones directory offset", "onesoffset.zip", none, a, {});
        // a.txt is still listed, but its local header cannot be reached, so its data is empty.
        row("all-ones local header offset", "onesheader.zip", kBaseNames, a, {});
        row("all-ones compressed size", "onescsize.zip", kBaseNames, a, {});
        row("all-ones uncompressed size", "onessize.zip", kBaseNames, a, {});
        // Members packed with bzip2 or lzma are listed but give no data.
        row("bzip2 member", "methods.zip", {"b.txt", "l.txt"}, "b.txt", {});
        row("lzma member", "methods.zip", {"b.txt", "l.txt"}, "l.txt", {});
        // The script asserts bit 3 of the local header's flags, so the sizes follow the data; the
        // member still reads whole.
        row("member with a data descriptor", "descriptor.zip", {"s.txt"}, "s.txt", QByteArray("en flujo ").repeated(20));
        row("missing file", "missing.zip", none, a, {});
    }

    void cases()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, names);
        QFETCH(QString, member);
        QFETCH(QByteArray, data);
        // A leading '@' names a file written by the fixture script; cap0 uses it for its 600000
        // random bytes.
        if (data.startsWith('@'))
            data = readFile(m_dir + QLatin1Char('/') + QString::fromLatin1(data.mid(1)));
        const QString path = m_dir + QLatin1Char('/') + file;
        const TznZipReader zip(path);
        QCOMPARE(zip.fileNames(), names);
        QCOMPARE(zip.fileData(member), data);

        // The same walk over the file in memory; a given output is cleared
        // first, and names collected while extracting end with the member.
        const QByteArray whole = readFile(path);
        QCOMPARE(namesOf(whole), names);
        // "stale" must be replaced, and it must also be cleared on rows that expect nothing.
        QByteArray out("stale");
        QStringList seen;
        TznZipReader::parseCentralDir(whole, &member, &seen, &out);
        QCOMPARE(out, data);
        // indexOf finds the first name, matching the rule that a duplicate name reads the first
        // member.
        const int at = names.indexOf(member);
        QCOMPARE(seen, at < 0 ? names : names.mid(0, at + 1));
    }

    void truncatedFilesGiveNothing()
    {
        const QByteArray whole = readFile(m_dir + QStringLiteral("/base.zip"));
        QVERIFY(!whole.isEmpty());
        const QString a = QStringLiteral("a.txt");
        // base.zip has no comment, so each shorter prefix loses at least the last byte of the end
        // record.
        for (qsizetype cut = 0; cut < whole.size(); ++cut) {
            const QByteArray part = whole.left(cut);
            QByteArray out;
            QStringList names;
            TznZipReader::parseCentralDir(part, &a, &names, &out);
            // The failing cut length is printed with the message.
            QVERIFY2(names.isEmpty() && out.isEmpty(), qPrintable(QString::number(cut)));
        }
    }

    void realPackagesMatchPython()
    {
        // Packages from the python writers, the zip tool and LibreOffice.
        const QString dir = m_tree.dir(QStringLiteral("real"));
        // The script needs the docx, openpyxl and odf Python modules.
        QVERIFY(python(QStringLiteral(R"PY(
import sys, os, docx, openpyxl
from odf.opendocument import OpenDocumentText
from odf.text import P
w = sys.argv[1]
d = docx.Document(); d.add_heading('Título', 1); d.add_paragraph('Párrafo ñ')
d.save(os.path.join(w, 'python.docx'))
b = openpyxl.Workbook(); b.active['A1'] = 'celda'; b.active['B2'] = 3.5; b.save(os.path.join(w, 'python.xlsx'))
t = OpenDocumentText(); t.text.addElement(P(text='texto odf')); t.save(os.path.join(w, 'python.odt'))
)PY"),
                       {dir}));
        m_tree.file(QStringLiteral("src/hoja.txt"), "uno\ndos\n");
        m_tree.file(QStringLiteral("src/sub/dentro.bin"), QByteArray(5000, 'x'));
        // zip runs inside src with "." as the input, so the paths in the archive are relative to
        // src.
        QCOMPARE(run(QStringLiteral("zip"), {QStringLiteral("-rq"), dir + QStringLiteral("/tool.zip"), QStringLiteral(".")},
                     m_tree.path(QStringLiteral("src")))
                     .code,
                 0);
        const QString fodt = m_tree.file(QStringLiteral("lo/escrito.fodt"), R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:body><office:text><text:p>Hecho por la suite ofimática</text:p></office:text></office:body></office:document>
)");
        // soffice writes escrito.docx into dir; its error text is empty on success.
        const QString error = soffice({fodt}, QStringLiteral("docx"), dir);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const QStringList files{QStringLiteral("python.docx"), QStringLiteral("python.xlsx"), QStringLiteral("python.odt"),
                                QStringLiteral("tool.zip"), QStringLiteral("escrito.docx")};
        for (const QString& f : files) {
            const QString path = dir + QLatin1Char('/') + f;
            // Each element is [name, sha256]; the hash is empty for a name already seen.
            const QJsonArray expected = QJsonDocument::fromJson(pythonOut(QString::fromUtf8(kListing), {path}).toUtf8()).array();
            QVERIFY2(!expected.isEmpty(), qPrintable(f));
            const TznZipReader zip(path);
            const QStringList names = zip.fileNames();
            QCOMPARE(names.size(), expected.size());
            for (int i = 0; i < names.size(); ++i) {
                const QJsonArray e = expected.at(i).toArray();
                QCOMPARE(names.at(i), e.at(0).toString());
                // A repeated name is skipped, since fileData gives the first member of that name.
                if (e.at(1).toString().isEmpty())
                    continue;
                const QByteArray hash = QCryptographicHash::hash(zip.fileData(names.at(i)), QCryptographicHash::Sha256).toHex();
                // A mismatch prints the package and member names.
                QVERIFY2(hash == e.at(1).toString().toLatin1(), qPrintable(f + QLatin1Char(':') + names.at(i)));
            }
        }
    }

    void specialFilesAreNotOpened()
    {
        // A FIFO named like a package would block a reader that opened it.
        const QString fifo = m_tree.path(QStringLiteral("tubo.docx"));
        // The path exists but is not a regular file; the reader must give no names and no data.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const TznZipReader zip(fifo);
        QVERIFY(zip.fileNames().isEmpty());
        QVERIFY(zip.fileData(QStringLiteral("word/document.xml")).isEmpty());
        // A path taken from the tree with an empty name must also list nothing.
        QVERIFY(TznZipReader(m_tree.path(QString())).fileNames().isEmpty());
    }
};

TZN_TEST_MAIN(TestZipReader)
#include "tst_zipreader.moc"
