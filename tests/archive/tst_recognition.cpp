// Recognition by content, the TAR numeric fields and checksum, and the names
// derived from archive and entry names.
#include "archive/archive_p.h"

#include "archivetools.h"
#include "temptree.h"
#include "testenv.h"

#include <QTest>

using namespace Archive;
using namespace Archive::Detail;

// Registering Format as a metatype lets it serve as a QTest data column and be read back with
// QFETCH in the table-driven tests below.
Q_DECLARE_METATYPE(Archive::Format)

namespace {

// A ustar header with a correct octal checksum.
void put(QByteArray& h, int offset, const QByteArray& bytes)
{
    // Overwrites bytes in place from `offset` onward. There is no bounds check, so every caller
    // keeps `offset + bytes.size()` within the 512-byte block.
    for (int i = 0; i < bytes.size(); ++i)
        h[offset + i] = bytes[i];
}

// Fills the ustar fields at their fixed offsets: name at 0, mode at 100, size at 124 (zero), mtime
// at 136, type at 156, and magic plus version at 257 and 263. The checksum at 148 is filled last,
// because it is the byte sum of the whole block.
QByteArray tarHeader(const QByteArray& name, char type = '0')
{
    QByteArray h(512, '\0');
    put(h, 0, name);
    put(h, 100, "0000644");
    put(h, 124, "00000000000");
    put(h, 136, "14000000000");
    h[156] = type;
    put(h, 257, "ustar");
    put(h, 263, "00");
    // The checksum field must hold eight spaces while the sum is taken, since readers recompute it
    // the same way.
    put(h, 148, "        ");
    uint sum = 0;
    for (char c : h)
        sum += uchar(c);
    // The sum goes in as six octal digits, then NUL and a space. For example, a sum of 4000
    // becomes "7640", padded to "007640".
    put(h, 148, QByteArray::number(sum, 8).rightJustified(6, '0') + QByteArray("\0 ", 2));
    return h;
}

} // namespace

class TestRecognition : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void detectByContent_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Archive::Format>("format");
        // One valid header is built here and reused by the tar rows below, including the damaged
        // copy.
        const QByteArray header = tarHeader("a.txt");
        QTest::newRow("zip local header, anything after") << QByteArray("PK\x03\x04garbage") << Format::Zip;
        // An empty zip has no local header, only the 22-byte end record: a 4-byte signature plus
        // 18 zero bytes.
        QTest::newRow("empty zip: end record only") << (QByteArray("PK\x05\x06") + QByteArray(18, '\0')) << Format::Zip;
        QTest::newRow("gzip magic") << QByteArray("\x1f\x8b\x08") << Format::Gzip;
        QTest::newRow("lone 1F is not gzip") << QByteArray("\x1f") << Format::None;
        QTest::newRow("bzip2 magic") << QByteArray("BZh9") << Format::Bzip2;
        // The explicit length 7 keeps the two NUL bytes. Without it the array would stop at the
        // first NUL.
        QTest::newRow("xz magic") << QByteArray("\xFD" "7zXZ\x00\x00", 7) << Format::Xz;
        QTest::newRow("tar header of 512 bytes") << header << Format::Tar;
        // One byte short of a full 512-byte block, so the checksum cannot even be checked.
        QTest::newRow("tar header cut short") << header.left(511) << Format::None;
        QTest::newRow("block of zeros") << QByteArray(512, '\0') << Format::None;
        QByteArray bad = header;
        // Changing the first name byte alters the real sum while the stored checksum stays the
        // same.
        bad[0] = 'b';
        QTest::newRow("tar header with wrong checksum") << bad << Format::None;
        QTest::newRow("plain text") << QByteArray("hola mundo") << Format::None;
        QTest::newRow("empty file") << QByteArray() << Format::None;
    }
    void detectByContent()
    {
        QFETCH(QByteArray, content);
        QFETCH(Archive::Format, format);
        TempTree t;
        const QString path = t.file(QStringLiteral("f"), content);
        QCOMPARE(detect(path), format);
        // canExtract is expected to be true exactly when detect finds some format.
        QCOMPARE(canExtract(path), format != Format::None);
    }

    void detectMissingFileIsNone()
    {
        QCOMPARE(detect(QStringLiteral("/no/such/file")), Format::None);
    }

    void tarNumbersAndChecksum()
    {
        // Octal with blanks before and a stop at the first non-digit.
        QCOMPARE(tarNumber("  0755 \0", 8), qint64(0755));
        // A field of blanks alone parses as 0.
        QCOMPARE(tarNumber("        ", 8), qint64(0));
        // A leading non-digit ends parsing at once, so the trailing 0755 is never reached.
        QCOMPARE(tarNumber("x0755\0\0\0", 8), qint64(0));
        // Base-256: size and time take the last eight bytes, mode the last four.
        const char size[12] = {char(0x80), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10, 0};
        QCOMPARE(tarNumber(size, 12), qint64(0x1000));
        // A 0xFF lead byte marks a negative two's-complement value; ending in 0xFE gives -2.
        const char negative[12] = {char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF),
                                   char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFE)};
        QCOMPARE(tarNumber(negative, 12), qint64(-2));
        // Bytes 1, 2, 3 fall outside the last four and are ignored. The tail 00 00 01 ED is 0x1ED
        // = 493 = octal 0755.
        const char mode[8] = {char(0x80), 1, 2, 3, 0, 0, 0x01, char(0xED)};
        QCOMPARE(tarNumber(mode, 8), qint64(0755));

        QByteArray h = tarHeader("x");
        QVERIFY(tarChecksumOk(h.constData()));
        // The same sum stored in base-256 is accepted; a wrong one is not.
        uint sum = 0;
        for (int i = 0; i < 512; ++i)
            sum += (i >= 148 && i < 156) ? 0x20 : uchar(h[i]);
        QByteArray b256(8, '\0');
        b256[0] = char(0x80);
        // This mostly zero header sums to less than 65536, so the two low bytes hold the whole
        // value.
        b256[6] = char(sum >> 8);
        b256[7] = char(sum & 0xFF);
        put(h, 148, b256);
        // The checksum bytes count as spaces, so the sum is unchanged.
        QVERIFY(tarChecksumOk(h.constData()));
        // The last byte becomes the low byte of sum + 1, so the stored value is off by one.
        h[7 + 148] = char((sum + 1) & 0xFF);
        QVERIFY(!tarChecksumOk(h.constData()));
        QVERIFY(!tarChecksumOk(QByteArray(512, '\0').constData()));
    }

    void folderNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // The rows show compound suffixes stripped regardless of case. Only the final .zip is
        // stripped from a tar.gz name, and ".zip" becomes ".zip_" when stripping would leave
        // nothing.
        QTest::newRow("double suffix in capitals") << "/x/Fotos.TAR.GZ" << "Fotos";
        QTest::newRow("zip of a tar.gz name") << "copia.tar.gz.zip" << "copia.tar.gz";
        QTest::newRow("unknown suffix: complete base name") << "datos.7z" << "datos";
        QTest::newRow("suffix as long as the name") << ".zip" << ".zip_";
        QTest::newRow("no suffix at all") << "LEEME" << "LEEME";
        QTest::newRow("tbz2") << "a.b.tbz2" << "a.b";
        QTest::newRow("plain xz") << "/d/notas.txt.xz" << "notas.txt";
    }
    void folderNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(folderNameFor(path), expected);
    }

    void singleNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("gz") << "/d/notas.txt.gz" << "notas.txt";
        QTest::newRow("capital Z") << "volcado.Z" << "volcado";
        // .tgz counts only as an archive suffix here, and a suffix with no name before it is kept.
        // In both cases ".out" is appended instead.
        QTest::newRow("tgz is no single-file suffix") << "paquete.tgz" << "paquete.tgz.out";
        QTest::newRow("suffix alone") << ".gz" << ".gz.out";
    }
    void singleNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(singleFileName(path), expected);
    }

    void safePaths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // Rows with an empty expected value mark names that are refused outright rather than
        // cleaned.
        QTest::newRow("absolute") << "/etc/passwd" << "etc/passwd";
        QTest::newRow("backslashes") << "a\\b\\c.txt" << "a/b/c.txt";
        QTest::newRow("dots and doubled slashes") << "./a//b/" << "a/b";
        QTest::newRow("parent part") << "a/../b" << "";
        QTest::newRow("parent after backslash") << "a\\..\\..\\x" << "";
        QTest::newRow("drive with slash") << "C:/Windows/x" << "";
        // Once "./" is dropped, "C:x" becomes the first part, so it is refused like a drive.
        QTest::newRow("drive after a dot") << "./C:x" << "";
        QTest::newRow("colon later is fine") << "x/C:y" << "x/C:y";
        QTest::newRow("lone dot") << "." << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("NUL inside") << (QStringLiteral("a/b") + QChar(0) + QStringLiteral("c")) << "";
        // Only an exact ".." part means the parent; "..." is an ordinary name.
        QTest::newRow("three dots are a name") << ".../x" << ".../x";
    }
    void safePaths()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(safeRelativePath(name), expected);
    }
};

TZN_TEST_CORE_MAIN(TestRecognition)
#include "tst_recognition.moc"
