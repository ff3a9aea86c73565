// The decompressing inputs over files made by the real gzip, bzip2 and xz
// tools: concatenated streams, cut-off files, trailing bytes, and the
// bounds that hostile input meets (negative requests, the xz memory limit).
#include "archive/archive_p.h"

#include "archivetools.h"
#include "temptree.h"
#include "testenv.h"

#include <QTest>

#include <memory>

using namespace Archive;
using namespace Archive::Detail;
using namespace ArchiveTools;

Q_DECLARE_METATYPE(Archive::Format)

namespace {

QString program(Format f)
{
    return f == Format::Gzip ? QStringLiteral("gzip") : f == Format::Bzip2 ? QStringLiteral("bzip2") : QStringLiteral("xz");
}

QByteArray compress(Format f, const QByteArray& data)
{
    const Run r = run(program(f), {QStringLiteral("-c")}, QString(), data);
    return r.code == 0 ? r.out : QByteArray();
}

// Reads the whole input in uneven chunks; `error` gets the failure text.
QByteArray readAll(Input* in, QString* error)
{
    QByteArray out;
    QByteArray buf(70001, '\0');
    for (;;) {
        const qint64 n = in->read(buf.data(), buf.size());
        if (n < 0) {
            *error = in->error;
            return out;
        }
        if (n == 0)
            return out;
        out.append(buf.constData(), int(n));
    }
}

QByteArray sample(int size, char seed)
{
    QByteArray d;
    d.reserve(size);
    quint32 x = uchar(seed) + 1;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        d.append(char('a' + (x >> 16) % 7));
    }
    return d;
}

} // namespace

class TestInputs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formats_data()
    {
        QTest::addColumn<Archive::Format>("format");
        QTest::newRow("gzip") << Format::Gzip;
        QTest::newRow("bzip2") << Format::Bzip2;
        QTest::newRow("xz") << Format::Xz;
    }

    void concatenatedStreamsReadAsOne_data() { formats_data(); }
    void concatenatedStreamsReadAsOne()
    {
        QFETCH(Archive::Format, format);
        TempTree t;
        const QByteArray a = sample(600000, 1), b = sample(1000, 2);
        const QString path = t.file(QStringLiteral("two"), compress(format, a) + compress(format, b));
        std::unique_ptr<Input> in(openInput(path, format));
        QVERIFY(in && in->ok);
        QString error;
        const QByteArray got = readAll(in.get(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(got == a + b);
        QCOMPARE(in->read(nullptr, 10), qint64(0)); // stays at the end
    }

    void cutOffFileIsIncomplete_data() { formats_data(); }
    void cutOffFileIsIncomplete()
    {
        QFETCH(Archive::Format, format);
        TempTree t;
        const QByteArray packed = compress(format, sample(300000, 3));
        const QString path = t.file(QStringLiteral("cut"), packed.left(packed.size() / 2));
        std::unique_ptr<Input> in(openInput(path, format));
        QString error;
        readAll(in.get(), &error);
        QCOMPARE(error, QStringLiteral("El archivo está incompleto."));
    }

    void requestsOfZeroAndNegativeSize_data() { formats_data(); }
    void requestsOfZeroAndNegativeSize()
    {
        QFETCH(Archive::Format, format);
        TempTree t;
        const QString path = t.file(QStringLiteral("f"), compress(format, "hola"));
        std::unique_ptr<Input> in(openInput(path, format));
        char c;
        QCOMPARE(in->read(&c, 0), qint64(0));
        QCOMPARE(in->position(), qint64(0)); // the file was not touched
        // A negative count (a hostile size turned into a request) is refused
        // rather than taken as a huge unsigned one.
        QCOMPARE(in->read(&c, -5), qint64(-1));
        QVERIFY(!in->error.isEmpty());
        QString error;
        QCOMPARE(readAll(in.get(), &error), QByteArray("hola"));
    }

    void gzipTrailingBytes()
    {
        TempTree t;
        const QByteArray packed = compress(Format::Gzip, "contenido");
        // Zero padding after the last member ends the data quietly.
        {
            std::unique_ptr<Input> in(openInput(t.file(QStringLiteral("pad"), packed + QByteArray(100, '\0')), Format::Gzip));
            QString error;
            QCOMPARE(readAll(in.get(), &error), QByteArray("contenido"));
            QVERIFY(error.isEmpty());
        }
        // A stray 1F looks like another member, and what follows is not one.
        {
            std::unique_ptr<Input> in(openInput(t.file(QStringLiteral("stray"), packed + "\x1fxyzxyzxyz"), Format::Gzip));
            QString error;
            readAll(in.get(), &error);
            QCOMPARE(error, QStringLiteral("Los datos comprimidos están dañados."));
        }
    }

    void damagedData_data() { formats_data(); }
    void damagedData()
    {
        QFETCH(Archive::Format, format);
        TempTree t;
        QByteArray packed = compress(format, sample(200000, 4));
        for (int i = packed.size() / 3; i < packed.size() / 3 + 64; ++i)
            packed[i] = char(~packed[i]);
        std::unique_ptr<Input> in(openInput(t.file(QStringLiteral("bad"), packed), format));
        QString error;
        readAll(in.get(), &error);
        QCOMPARE(error, QStringLiteral("Los datos comprimidos están dañados."));
    }

    void unreadableFile()
    {
        std::unique_ptr<Input> in(openInput(QStringLiteral("/no/such.gz"), Format::Gzip));
        QVERIFY(in && !in->ok);
        QVERIFY(!in->error.isEmpty());
        char c;
        QCOMPARE(in->read(&c, 1), qint64(-1));
        QVERIFY(!openInput(QStringLiteral("/x"), Format::Zip));
    }

    void xzMemoryIsLimited()
    {
        // An xz file whose LZMA2 dictionary says 1.5 GiB: the header is
        // patched (with its CRC) so the decoder would have to allocate that.
        TempTree t;
        const QString plain = t.file(QStringLiteral("p"), sample(1000, 5));
        QVERIFY(tool(QStringLiteral("xz"), {QStringLiteral("-k"), QStringLiteral("--lzma2=dict=1MiB"), plain}));
        const QString script = QStringLiteral(
            "import sys, zlib, struct\n"
            "d = bytearray(open(sys.argv[1], 'rb').read())\n"
            "h = 12\n"
            "size = (d[h] + 1) * 4\n"
            "assert d[h + 2] == 0x21 and d[h + 3] == 1\n"
            "d[h + 4] = 40\n"
            "d[h + size - 4:h + size] = struct.pack('<I', zlib.crc32(bytes(d[h:h + size - 4])))\n"
            "open(sys.argv[1], 'wb').write(d)\n");
        QVERIFY(python(script, {plain + QStringLiteral(".xz")}));
        // The real tool refuses it under the same limit.
        QVERIFY(run(QStringLiteral("xz"), {QStringLiteral("-t"), QStringLiteral("-M"), QStringLiteral("1GiB"), plain + QStringLiteral(".xz")}).code != 0);
        std::unique_ptr<Input> in(openInput(plain + QStringLiteral(".xz"), Format::Xz));
        QString error;
        QVERIFY(readAll(in.get(), &error).isEmpty());
        QCOMPARE(error, QStringLiteral("Los datos comprimidos están dañados."));
    }

    void holdsTar()
    {
        TempTree t;
        t.file(QStringLiteral("src/a.txt"), "aaa");
        const QString tarPath = t.path(QStringLiteral("a.tar"));
        QVERIFY(tool(QStringLiteral("tar"), {QStringLiteral("-cf"), tarPath, QStringLiteral("a.txt")}, t.path(QStringLiteral("src"))));
        const QByteArray tarData = readFile(tarPath);
        for (Format f : {Format::Gzip, Format::Bzip2, Format::Xz}) {
            QVERIFY(compressedHoldsTar(t.file(QStringLiteral("t%1").arg(int(f)), compress(f, tarData)), f));
            // Shorter than a header once decompressed, or all zeros: no.
            QVERIFY(!compressedHoldsTar(t.file(QStringLiteral("s%1").arg(int(f)), compress(f, tarData.left(511))), f));
            QVERIFY(!compressedHoldsTar(t.file(QStringLiteral("z%1").arg(int(f)), compress(f, QByteArray(1024, '\0'))), f));
        }
        QVERIFY(!compressedHoldsTar(tarPath, Format::Zip));
    }
};

TZN_TEST_CORE_MAIN(TestInputs)
#include "tst_inputs.moc"
