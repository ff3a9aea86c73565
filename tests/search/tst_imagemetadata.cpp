// Image metadata through Search::metadataText: JPEG, PNG, TIFF and WebP
// files made by ImageMagick and written to by exiftool, and hand-built
// files for the walks' limits and damaged structures.
#include "metatools.h"
#include "testenv.h"

#include <QTemporaryDir>

using namespace MetaTools;

namespace {

// The length counts its own two bytes but not the marker. For example, "hello" becomes FF FE 00 07
// followed by hello.
QByteArray jpegSegment(uchar marker, const QByteArray& content)
{
    return QByteArray("\xFF", 1) + char(marker) + be16(quint16(content.size() + 2)) + content;
}

// The CRC is written as four zero bytes. The rows that expect output show the walk reads chunks
// without checking it.
QByteArray pngChunk(const char* type, const QByteArray& data)
{
    return be32(quint32(data.size())) + QByteArray(type, 4) + data + QByteArray(4, '\0');
}

const QByteArray kSoi("\xFF\xD8", 2);
const QByteArray kPngSig("\x89PNG\r\n\x1A\n", 8);

// A big-endian TIFF block: IFD0 at 8 holding `entries` (tag, type, count,
// value bytes), values longer than 4 bytes stored after the directory.
QByteArray tiffBlock(const QList<std::tuple<quint16, quint16, QByteArray>>& entries)
{
    // "MM" marks big-endian, 42 follows, and IFD0 starts at offset 8, right after this header.
    QByteArray head = QByteArray("MM\0*", 4) + be32(8);
    // The directory holds a 2-byte count, 12 bytes per entry and a 4-byte next-IFD offset. For two
    // entries that is 2 + 24 + 4 = 30 bytes.
    const int dirSize = 2 + entries.size() * 12 + 4;
    QByteArray dir = be16(quint16(entries.size()));
    QByteArray values;
    for (const auto& [tag, type, bytes] : entries) {
        dir += be16(tag) + be16(type) + be32(quint32(bytes.size()));
        // Values of four bytes or fewer sit in the entry's value field, left-aligned and
        // zero-padded.
        if (bytes.size() <= 4) {
            dir += bytes + QByteArray(4 - bytes.size(), '\0');
        } else {
            // The offset points past the header and the directory to where this value lands among
            // the values already queued. With two entries, the first long value sits at 8 + 30 =
            // 38.
            dir += be32(quint32(8 + dirSize + values.size()));
            values += bytes;
        }
    }
    // A next-IFD offset of 0 ends the chain after IFD0.
    return head + dir + be32(0) + values;
}

} // namespace

// initTestCase makes the tool-built files once. The hand-built rows and the huge PNG write their
// own files into the same dir_.
class TestImageMetadata : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // A QSKIP in initTestCase skips every test in this class, not just one row.
        for (const char* t : {"convert", "exiftool"}) {
            if (!have(QLatin1String(t)))
                QSKIP("ImageMagick and exiftool are needed (scripts/deps.sh installs them)");
        }
        const QString jpg = path(QStringLiteral("camera.jpg"));
        const QString png = path(QStringLiteral("text.png"));
        const QString tif = path(QStringLiteral("bigendian.tif"));
        const QString webp = path(QStringLiteral("picture.webp"));
        // A plain 16x16 image, so the only metadata is what exiftool writes next.
        QVERIFY(tool(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("16x16"),
                                                 QStringLiteral("xc:red"), jpg}));
        // Writes IFD0, Exif IFD, GPS, XP, IPTC, XMP and a comment segment. GPS, exposure and
        // f-number are expected to give no lines in toolMade_data.
        QVERIFY(tool(QStringLiteral("exiftool"),
                     {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Make=Canon"),
                      QStringLiteral("-Model=EOS 5D"), QStringLiteral("-Artist=Ana Pérez"),
                      QStringLiteral("-ImageDescription=Un día"), QStringLiteral("-Copyright=(c) 2024"),
                      QStringLiteral("-DateTimeOriginal=2024:01:02 03:04:05"), QStringLiteral("-SubSecTimeOriginal=123"),
                      QStringLiteral("-ExposureTime=0.01"), QStringLiteral("-FNumber=2.8"),
                      QStringLiteral("-GPSLatitude=40.5"), QStringLiteral("-GPSLatitudeRef=N"),
                      QStringLiteral("-UserComment=hola comentario"), QStringLiteral("-XPTitle=Título XP"),
                      QStringLiteral("-XPKeywords=uno;dos"), QStringLiteral("-XPComment=xp comment"),
                      QStringLiteral("-IPTC:Keywords=rojo"), QStringLiteral("-IPTC:Keywords=verde"),
                      QStringLiteral("-IPTC:By-line=Ana"), QStringLiteral("-IPTC:Caption-Abstract=Caption here"),
                      QStringLiteral("-XMP-dc:Title=Titulo XMP"), QStringLiteral("-XMP-dc:Subject=a"),
                      QStringLiteral("-XMP-dc:Subject=b"), QStringLiteral("-XMP-xmp:CreatorTool=Tool 1"),
                      QStringLiteral("-Comment=hello"), jpg}));
        // The chunk exclusion and the +set removals keep ImageMagick's date text out of the PNG,
        // which would otherwise add lines the expected list lacks.
        QVERIFY(tool(QStringLiteral("convert"),
                     {QStringLiteral("-size"), QStringLiteral("8x8"), QStringLiteral("xc:blue"), QStringLiteral("-define"),
                      QStringLiteral("png:exclude-chunks=date,time"), QStringLiteral("+set"),
                      QStringLiteral("date:create"), QStringLiteral("+set"), QStringLiteral("date:modify"), png}));
        // Fills tEXt/iTXt chunks, an eXIf with IFD0 and the Exif IFD, and an XMP packet in one
        // pass.
        QVERIFY(tool(QStringLiteral("exiftool"),
                     {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-PNG:Author=Ana"),
                      QStringLiteral("-PNG:Title=Título ünïcode ✓"), QStringLiteral("-IFD0:Model=D850"),
                      QStringLiteral("-ExifIFD:LensModel=50mm"), QStringLiteral("-XMP-dc:Creator=Bob"), png}));
        // -z compresses what follows: a zTXt for Latin-1 text, an iTXt with
        // its compression flag for the rest.
        QVERIFY(tool(QStringLiteral("exiftool"),
                     {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-z"),
                      QStringLiteral("-PNG:Description=") + QStringLiteral("zz ").repeated(40),
                      QStringLiteral("-PNG:Comment=") + QStringLiteral("ƒ ").repeated(40), png}));
        // msb gives the big-endian byte order that the "big-endian tiff" row relies on.
        QVERIFY(tool(QStringLiteral("convert"),
                     {QStringLiteral("-size"), QStringLiteral("8x8"), QStringLiteral("xc:red"), QStringLiteral("-define"),
                      QStringLiteral("tiff:endian=msb"), QStringLiteral("-compress"), QStringLiteral("none"), tif}));
        // -charset exif=utf8 has exiftool write the non-ASCII UserComment as Unicode; the expected
        // line shows it decoded in the file's byte order.
        QVERIFY(tool(QStringLiteral("exiftool"),
                     {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Make=TiffMake"),
                      QStringLiteral("-XPTitle=XP big"), QStringLiteral("-Artist=TA"), QStringLiteral("-charset"),
                      QStringLiteral("exif=utf8"), QStringLiteral("-UserComment=unicode ✓ uc"), tif}));
        QVERIFY(tool(QStringLiteral("convert"),
                     {QStringLiteral("-size"), QStringLiteral("8x8"), QStringLiteral("xc:green"), webp}));
        // Adds EXIF and XMP chunks to the WebP.
        QVERIFY(tool(QStringLiteral("exiftool"),
                     {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Make=WebPMake"),
                      QStringLiteral("-Artist=WA"), QStringLiteral("-XMP-dc:Title=WT"), webp}));
    }

    void toolMade_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");
        // Exif strings of IFD0 and the Exif IFD (numbers and GPS give
        // nothing; an unnamed ASCII tag comes under its number), the XP
        // tags, then the IPTC keywords one per line, then the XMP packet,
        // then the comment segment: the order of the segments in the file.
        QTest::newRow("jpeg exif, iptc, xmp, comment")
            << "camera.jpg"
            << QStringList{"ImageDescription: Un día", "Make: Canon", "Model: EOS 5D", "Artist: Ana Pérez",
                           "Copyright: (c) 2024", "DateTimeOriginal: 2024:01:02 03:04:05",
                           "UserComment: hola comentario", "0x9291: 123", "XPTitle: Título XP",
                           "XPComment: xp comment", "XPKeywords: uno;dos", "Keywords: rojo", "Keywords: verde",
                           "By-line: Ana", "Caption-Abstract: Caption here", "subject: a", "subject: b",
                           "title: Titulo XMP", "CreatorTool: Tool 1", "Comment: hello"};
        // Output follows chunk order in the file: tEXt, iTXt, XMP, eXIf, then the two compressed
        // chunks. The repeated values end in a space, and the expected text is trimmed.
        QTest::newRow("png tEXt, iTXt, XMP, zTXt, compressed iTXt, eXIf")
            << "text.png"
            << QStringList{"Author: Ana", "Title: Título ünïcode ✓", "creator: Bob", "Model: D850",
                           "LensModel: 50mm", "Comment: " + QStringLiteral("ƒ ").repeated(40).trimmed(),
                           "Description: " + QStringLiteral("zz ").repeated(40).trimmed()};
        // XP tags are little-endian UTF-16 whatever the file's order; the
        // UNICODE user comment follows the file's order.
        QTest::newRow("big-endian tiff")
            << "bigendian.tif"
            << QStringList{"Make: TiffMake", "Artist: TA", "UserComment: unicode ✓ uc", "XPTitle: XP big"};
        // Make and Artist come from the EXIF chunk and title from the XMP chunk.
        QTest::newRow("webp EXIF and XMP chunks")
            << "picture.webp" << QStringList{"Make: WebPMake", "Artist: WA", "title: WT"};
    }

    void toolMade()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        QCOMPARE(lines(path(file)), expected);
    }

    void handBuilt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        // The same comment segment is reused after each damaged prefix, so an empty expected list
        // means the walk stopped before it.
        const QByteArray com = jpegSegment(0xFE, "hello");
        // Runs of 0xFF before a marker are fill and are stepped over.
        QTest::newRow("jpeg fill bytes before a segment")
            << kSoi + QByteArray(5, '\xFF') + com << QStringList{"Comment: hello"};
        // The 600 fill bytes exceed the 512-step limit, so the comment after them is never
        // reached.
        QTest::newRow("jpeg fill bytes use up the 512 steps")
            << kSoi + QByteArray(600, '\xFF') + com << QStringList();
        // A length below 2 cannot even cover the length field itself, so the walk stops rather
        // than looping.
        QTest::newRow("jpeg segment length 0 ends the walk")
            << kSoi + QByteArray("\xFF\xE0\x00\x00", 4) + com << QStringList();
        QTest::newRow("jpeg segment length 1 ends the walk")
            << kSoi + QByteArray("\xFF\xE0\x00\x01", 4) + com << QStringList();
        // Nothing after the start-of-scan marker is read, so the comment placed after it gives no
        // line.
        QTest::newRow("jpeg nothing read after the start of scan")
            << kSoi + QByteArray("\xFF\xDA\x00\x02", 4) + com << QStringList();
        // RST0 (D0) and TEM (01) carry no length field and are skipped without reading one.
        QTest::newRow("jpeg standalone markers")
            << kSoi + QByteArray("\xFF\xD0\xFF\x01", 4) + com << QStringList{"Comment: hello"};
        // Comment bytes are read as Latin-1, so byte E9 becomes é.
        QTest::newRow("jpeg latin-1 comment")
            << kSoi + jpegSegment(0xFE, "A\xE9" "B") << QStringList{QStringLiteral("Comment: AéB")};

        // The Exif IFD pointer leads back to IFD0: walked once.
        const QByteArray loop = tiffBlock({{0x010F, 2, QByteArray("Loop\0", 5)}, {0x8769, 4, be32(8)}});
        // The pointer in tag 0x8769 points to offset 8, which is IFD0 again. Make appears only
        // once, so an IFD already visited is not walked again.
        QTest::newRow("exif ifd loop")
            << kSoi + jpegSegment(0xE1, QByteArray("Exif\0\0", 6) + loop) << QStringList{"Make: Loop"};
        // An ASCII-prefixed user comment, a UNICODE one read big-endian like the block, an XPTitle
        // in BYTE type read as little-endian UTF-16, and a SHORT Model, which gives no line.
        const QByteArray comments = tiffBlock({{0x9286, 7, QByteArray("ASCII\0\0\0plain text", 18)},
                                               {0x9286, 7, QByteArray("UNICODE\0\0w\0i\0d\0e", 16)},
                                               {0x9C9B, 1, QByteArray("X\0P\0", 4)},
                                               {0x0110, 3, be16(5) + be16(0)}});
        QTest::newRow("user comments, xp in a big-endian block, numeric model")
            << kSoi + jpegSegment(0xE1, QByteArray("Exif\0\0", 6) + comments)
            << QStringList{"UserComment: plain text", "UserComment: wide", "XPTitle: XP"};
        QByteArray tooMany = tiffBlock({{0x010F, 2, QByteArray("M\0", 2)}});
        // The count at offset 8 is raised to 1025. The whole IFD is refused, so even its one real
        // entry gives nothing.
        tooMany.replace(8, 2, be16(1025));
        QTest::newRow("ifd count above 1024")
            << kSoi + jpegSegment(0xE1, QByteArray("Exif\0\0", 6) + tooMany) << QStringList();

        // IEND ends the walk, so the late chunk is never read. tEXt is Latin-1, so E9 becomes é.
        QTest::newRow("png tEXt then IEND ends the walk")
            << kPngSig + pngChunk("tEXt", lit("Author\0Ana\xE9")) + pngChunk("IEND", "") + pngChunk("tEXt", lit("Late\0x"))
            << QStringList{QStringLiteral("Author: Anaé")};
        // One chunk has an empty keyword and the other has no NUL separator; neither gives a line.
        QTest::newRow("png text chunk without keyword")
            << kPngSig + pngChunk("tEXt", QByteArray("\0value", 6)) + pngChunk("tEXt", "NoNul")
            << QStringList();
        // After the keyword, flag, method and "en", the data ends without the NUL that must end
        // the language tag.
        QTest::newRow("png iTXt without its second NUL")
            << kPngSig + pngChunk("iTXt", QByteArray("Key\0\0\0en", 8)) << QStringList();
        // The keyword takes 17 bytes plus five NULs: its terminator, the flag, the method, an
        // empty language tag and an empty translated keyword. The text is then read as XMP, giving
        // the local name "a".
        QTest::newRow("png XMP keyword goes to the XML reader")
            << kPngSig
                   + pngChunk("iTXt", QByteArray("XML:com.adobe.xmp\0\0\0\0\0", 22)
                                          + "<x:xmpmeta xmlns:x='adobe:ns:meta/'><a>packet</a></x:xmpmeta>")
            << QStringList{"a: packet"};
    }

    void handBuilt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        // Each row overwrites the same file.
        const QString file = path(QStringLiteral("hand.bin"));
        QVERIFY(writeFile(file, bytes));
        QCOMPARE(lines(file), expected);
    }

    // A text chunk above 16 MiB is passed over, and the walk goes on after
    // it (the file is sparse: the chunk is never read).
    void pngHugeChunkSkipped()
    {
        const QString file = path(QStringLiteral("huge.png"));
        // One byte over 16 MiB (16777216), so just past the size limit.
        const qint64 length = 16777217;
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Only the chunk's length and type are written; its data is left as a hole.
        f.write(kPngSig + be32(quint32(length)) + "tEXt");
        // Growing the file leaves a zero-filled gap for the data and its four CRC bytes, so the
        // huge chunk costs no disk writes.
        QVERIFY(f.resize(f.size() + length + 4));
        // Appends the next chunks at the new end, exactly where a reader skipping the huge chunk
        // lands.
        QVERIFY(f.seek(f.size()));
        f.write(pngChunk("tEXt", lit("After\0ok")) + pngChunk("IEND", ""));
        f.close();
        QCOMPARE(lines(file), QStringList{"After: ok"});
    }

    void agreesWithExiftool_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* f : {"camera.jpg", "text.png", "bigendian.tif", "picture.webp"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }

    void agreesWithExiftool()
    {
        QFETCH(QString, file);
        // XMP keys are the element's local names, exiftool's tag names
        // start in upper case.
        const QHash<QString, QString> rename = {{"title", "Title"},        {"subject", "Subject"},
                                                {"creator", "Creator"},    {"0x9291", "SubSecTimeOriginal"}};
        int compared = 0;
        const QStringList bad = disagreements(path(file), rename, {}, {}, &compared);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
        // At least three fields compared, so a file where nothing matched up cannot pass.
        QVERIFY(compared >= 3);
    }
};

TZN_TEST_CORE_MAIN(TestImageMetadata)
#include "tst_imagemetadata.moc"
