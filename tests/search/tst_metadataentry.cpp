// Search::metadataText as a whole: recognition by content whatever the name
// says, null versus empty results, the collector's line rules and limits,
// and calls from many threads at once.
#include "metatools.h"
#include "testenv.h"

#include <QTemporaryDir>

#include <thread>

using namespace MetaTools;

namespace {

// Builds a PNG chunk: a big-endian length of the data alone, the four bytes at `type` (so `type`
// needs at least four characters), the data, then four zero bytes in the CRC field, which the rows
// below still expect to be read.
QByteArray pngChunk(const char* type, const QByteArray& data)
{
    return bigEndian(quint32(data.size())) + QByteArray(type, 4) + data + QByteArray(4, '\0');
}

// Wraps the chunks in the eight-byte PNG signature and closes them with an empty IEND chunk, so
// callers pass only the chunks that carry text.
QByteArray png(const QByteArray& chunks)
{
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + chunks + pngChunk("IEND", "");
}

QByteArray vorbisComment(const QByteArray& comment)
{
    // Vorbis comment block with little-endian counts: a vendor string of length 1, a comment count
    // of 1, then the one length-prefixed "KEY=value" comment; the key comes out as written, e.g.
    // "TITLE=Fl" gives "TITLE: Fl".
    return littleEndian(quint32(1)) + "v" + littleEndian(quint32(1)) + littleEndian(quint32(comment.size())) + comment;
}

QByteArray id3v1(const QByteArray& title)
{
    // An ID3v1 tag is 128 bytes: "TAG" and the title, padded with zero bytes; leftJustified does
    // not truncate, so a title longer than 125 bytes would make the block longer.
    return (QByteArray("TAG") + title).leftJustified(128, '\0');
}

// One Ogg page holding a 1-byte identification packet and a comment packet.
QByteArray oggPage(const QByteArray& comment)
{
    // A seven-byte packet header (a type byte and the codec name) followed by the comment block.
    const QByteArray packet = QByteArray("\x03vorbis", 7) + vorbisComment(comment);
    // Ogg page header: capture pattern, version 0, header type 2 (first page of a stream), an
    // eight-byte zero granule position, serial 7, sequence 0 and a zero CRC; then two lacing
    // values, 1 for the one-byte packet and packet.size() for the comment packet, so that packet
    // must stay under 255 bytes or its lacing value would mean it continues.
    return QByteArray("OggS\0\x02", 6) + QByteArray(8, '\0') + littleEndian(quint32(7)) + littleEndian(quint32(0)) + QByteArray(4, '\0')
         + char(2) + char(1) + char(packet.size()) + "\x01" + packet;
}

// A ZIP holding one stored member.
QByteArray storedZip(const QByteArray& name, const QByteArray& data)
{
    // Local header with method 0 (stored) and zero time, date and CRC; both sizes are data.size()
    // because nothing is compressed, and the extra field is empty, so the data follows the name
    // directly.
    const QByteArray local = QByteArray("PK\x03\x04", 4) + QByteArray(4, '\0') + littleEndian(quint16(0)) + QByteArray(8, '\0')
                           + littleEndian(quint32(data.size())) + littleEndian(quint32(data.size())) + littleEndian(quint16(name.size()))
                           + littleEndian(quint16(0)) + name + data;
    // Central record for the same member; the twelve zero bytes cover the extra and comment
    // lengths, the disk number and the attributes, and the last 32-bit field is the local header's
    // offset, 0 because the member starts the archive.
    const QByteArray central = QByteArray("PK\x01\x02", 4) + QByteArray(6, '\0') + littleEndian(quint16(0)) + QByteArray(8, '\0')
                             + littleEndian(quint32(data.size())) + littleEndian(quint32(data.size())) + littleEndian(quint16(name.size()))
                             + QByteArray(12, '\0') + littleEndian(quint32(0)) + name;
    // End record: one entry on this disk and one in all, the central directory's size, and its
    // offset, which equals local.size() because the central record follows the single local entry;
    // comment length 0.
    return local + central + QByteArray("PK\x05\x06", 4) + QByteArray(4, '\0') + littleEndian(quint16(1)) + littleEndian(quint16(1))
         + littleEndian(quint32(central.size())) + littleEndian(quint32(local.size())) + littleEndian(quint16(0));
}

// Puts a QuickTime text atom in moov/udta after `ftypOrWide`; with an empty prefix the moov box
// starts the file, so its type sits at byte 4.
QByteArray mp4Title(const QByteArray& ftypOrWide, const QByteArray& title)
{
    // The 12 bytes of overhead are the 8-byte box header plus a 16-bit text length and a 16-bit
    // language code of 0; e.g. "Mp" gives a 14-byte atom.
    const QByteArray atom = bigEndian(quint32(12 + title.size())) + "\xA9nam" + bigEndian(quint16(title.size())) + bigEndian(quint16(0))
                          + title;
    // Each container's size is 8 for its own header plus its body, so a 14-byte atom gives a
    // 22-byte udta and a 30-byte moov.
    const QByteArray udta = bigEndian(quint32(8 + atom.size())) + "udta" + atom;
    return ftypOrWide + bigEndian(quint32(8 + udta.size())) + "moov" + udta;
}

// A TIFF whose IFD0 holds Make (at least 4 letters: stored after the
// directory).
QByteArray tiff(bool little, const QByteArray& make)
{
    // The NUL is counted in the entry; with at least four letters the value is five or more bytes,
    // too long for the entry's 4-byte value field, so it is stored behind the directory.
    const QByteArray value = make + '\0';
    // The directory sits at offset 8 with one entry of type 2 (ASCII), and the value's offset is
    // 26: 8 for the header, 2 for the entry count, 12 for the entry and 4 for the zero
    // next-directory offset.
    if (little)
        return QByteArray("II*\0", 4) + littleEndian(quint32(8)) + littleEndian(quint16(1)) + littleEndian(quint16(0x010F)) + littleEndian(quint16(2))
             + littleEndian(quint32(value.size())) + littleEndian(quint32(26)) + littleEndian(quint32(0)) + value;
    // The same layout with every field big-endian, in "MM" byte order.
    return QByteArray("MM\0*", 4) + bigEndian(quint32(8)) + bigEndian(quint16(1)) + bigEndian(quint16(0x010F)) + bigEndian(quint16(2))
         + bigEndian(quint32(value.size())) + bigEndian(quint32(26)) + bigEndian(quint32(0)) + value;
}

QByteArray jpegXmp(const QByteArray& packet)
{
    // The APP1 payload starts with the 29-byte XMP namespace identifier, its terminating NUL
    // included, then the packet.
    const QByteArray content = QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + packet;
    // Start-of-image and APP1 markers; the segment length counts its own two bytes, hence
    // content.size() + 2; no end marker follows.
    return QByteArray("\xFF\xD8\xFF\xE1", 4) + bigEndian(quint16(content.size() + 2)) + content;
}

} // namespace

// Every slot writes its files into one temporary directory reached through path(); the other slots
// run only once initTestCase finds it valid.
class TestMetadataEntry : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // Reader threads call the extractor at the same time, from the first
    // call on (this test runs first, so the name tables are built while
    // the threads race): every call gives the same text.
    void concurrentCalls()
    {
        // The ID3v2 size 13 is the 10-byte TPE1 frame header plus its 3-byte body (encoding byte
        // 0, then "Ar"); the RIFF size 28 is "WAVE" plus the 24-byte LIST chunk, whose own size 16
        // is "INFO" plus the 12-byte IART chunk.
        QList<QPair<QString, QByteArray>> files = {
            {"t1.mp3", QByteArray("ID3\x03\0\0\0\0\0\x0D", 10) + "TPE1" + bigEndian(quint32(3)) + QByteArray(2, '\0')
                           + QByteArray("\0Ar", 3)},
            {"t2.wav", QByteArray("RIFF") + littleEndian(quint32(28)) + "WAVE" + "LIST" + littleEndian(quint32(16)) + "INFO" + "IART"
                           + littleEndian(quint32(4)) + lit("Art\0")},
            {"t3.mp4", mp4Title("", "Title")},
            {"t4.png", png(pngChunk("eXIf", tiff(true, "Camera")))},
        };
        // Index-aligned with `files`; each text ends in a newline.
        const QStringList expected{"Artist: Ar\n", "Artist: Art\n", "Title: Title\n", "Make: Camera\n"};
        for (const auto& [name, bytes] : files)
            QVERIFY(writeFile(path(name), bytes));
        std::atomic<int> wrong{0};
        std::vector<std::thread> threads;
        // 8 threads × 200 rounds = 1600 calls.
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back([&, t] {
                for (int round = 0; round < 200; ++round) {
                    // Each thread starts at file t mod 4 and steps one file per round, so several
                    // formats are read at once; e.g. in round 0 thread 5 reads files[1] while
                    // thread 0 reads files[0].
                    const int i = (t + round) % files.size();
                    // The lambda captures files, expected and this by reference; they are only
                    // read while the threads run.
                    if (Search::metadataText(path(files[i].first)) != expected[i])
                        ++wrong;
                }
            });
        }
        for (auto& th : threads)
            th.join();
        QCOMPARE(wrong.load(), 0);
    }

    // Each row's file carries a name that lies about its kind.
    void recognition_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        // A JPEG start marker, then a comment segment whose length 4 counts its two length bytes
        // and "hi".
        QTest::newRow("jpeg named .txt") << "photo.txt"
                                         << QByteArray("\xFF\xD8\xFF\xFE\x00\x04hi", 8) << QStringList{"Comment: hi"};
        QTest::newRow("png named .mp3") << "a.mp3" << png(pngChunk("tEXt", lit("Author\0Ana")))
                                        << QStringList{"Author: Ana"};
        QTest::newRow("little-endian tiff named .jpg") << "b.jpg" << tiff(true, "Little") << QStringList{"Make: Little"};
        QTest::newRow("big-endian tiff named .png") << "c.png" << tiff(false, "BigEnd") << QStringList{"Make: BigEnd"};
        QTest::newRow("riff named .docx")
            << "d.docx" << QByteArray("RIFF") + littleEndian(quint32(28)) + "WAVE" + "LIST" + littleEndian(quint32(16)) + "INFO" + "INAM"
                   + littleEndian(quint32(4)) + lit("Wav\0")
            << QStringList{"Title: Wav"};
        // FLAC block header: 0x84 sets the last-block flag with block type 4, and mid(1) keeps the
        // low three bytes of the big-endian length, FLAC's 24-bit length field.
        QTest::newRow("flac named .ogg")
            << "e.ogg" << QByteArray("fLaC") + char(0x84) + bigEndian(quint32(vorbisComment("TITLE=Fl").size())).mid(1)
                   + vorbisComment("TITLE=Fl")
            << QStringList{"TITLE: Fl"};
        QTest::newRow("ogg named .flac") << "f.flac" << oggPage("ARTIST=Og") << QStringList{"ARTIST: Og"};
        // Both tags are read, the ID3v2 one first, so a title in each gives two lines.
        QTest::newRow("id3 then mpeg audio named .wav")
            << "g.wav"
            << QByteArray("ID3\x03\0\0\0\0\0\x0D", 10) + "TIT2" + bigEndian(quint32(3)) + QByteArray(2, '\0') + QByteArray("\0V2", 3)
                   + QByteArray("\xFF\xFB\x90\x00", 4) + id3v1("V1")
            << QStringList{"Title: V2", "Title: V1"};
        // A 16-byte ftyp box: its 8-byte header, the brand and a zero minor version.
        QTest::newRow("mp4 ftyp named .mov")
            << "h.mov" << mp4Title(bigEndian(quint32(16)) + "ftypisom" + QByteArray(4, '\0'), "Mp") << QStringList{"Title: Mp"};
        QTest::newRow("moov at byte 4 named .zip") << "i.zip" << mp4Title("", "Mv") << QStringList{"Title: Mv"};
        // An empty 8-byte wide box ahead of moov.
        QTest::newRow("wide at byte 4 named .tif")
            << "j.tif" << mp4Title(bigEndian(quint32(8)) + "wide", "Wd") << QStringList{"Title: Wd"};
        // The key is the XML element's name as written.
        QTest::newRow("zip package named .jpg")
            << "k.jpg" << storedZip("meta.xml", "<m><title>Zp</title></m>") << QStringList{"title: Zp"};
        QTest::newRow("mpeg audio frame named .txt")
            << "l.txt" << QByteArray("\xFF\xFB\x90\x00", 4) + QByteArray(200, '\0') + id3v1("Mpeg")
            << QStringList{"Title: Mpeg"};
        QTest::newRow("FF FB 90 alone") << "m.mp3" << QByteArray("\xFF\xFB\x90", 3) << QStringList();
        // Only 20 bytes, shorter than a 128-byte ID3v1 block, with no known signature at the
        // start.
        QTest::newRow("text named .mp3") << "n.mp3" << QByteArray("just some text, TAG\n") << QStringList();
        QTest::newRow("empty file") << "o.jpg" << QByteArray() << QStringList();
    }

    void recognition()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QVERIFY(writeFile(path(name), bytes));
        const QString text = Search::metadataText(path(name));
        // A file that opens but yields nothing gives an empty, not null, string, as the last three
        // rows check.
        QVERIFY(!text.isNull());
        QCOMPARE(lines(path(name)), expected);
    }

    void unopenableIsNull()
    {
        // A missing file and a directory both give null.
        QVERIFY(Search::metadataText(path(QStringLiteral("missing.jpg"))).isNull());
        QVERIFY(Search::metadataText(dir_.path()).isNull());
    }

    void lineRules_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        // Tab, line feed and carriage return each become one space.
        QTest::newRow("tab and line feed become spaces")
            << png(pngChunk("tEXt", lit("K\0a\tb\nc\rd"))) << QStringList{"K: a b c d"};
        QTest::newRow("other control characters are dropped")
            << png(pngChunk("tEXt", lit("K\0a\x01" "b\x7F" "c"))) << QStringList{"K: abc"};
        // The first chunk's value is only blanks and control characters, so it gives no line, and
        // reading goes on to the next chunk.
        QTest::newRow("blank value gives no line")
            << png(pngChunk("tEXt", lit("K\0 \t\x02\n ")) + pngChunk("tEXt", lit("L\0x"))) << QStringList{"L: x"};
        QTest::newRow("5000 letters cut to 4096")
            << png(pngChunk("tEXt", lit("K\0") + QByteArray(5000, 'z'))) << QStringList{"K: " + QString(4096, 'z')};
        // The 100 control characters are dropped before the 4096 limit applies, so all 4096 kept
        // characters are letters.
        QTest::newRow("the cut counts kept characters")
            << png(pngChunk("tEXt", lit("K\0") + QByteArray(100, '\x01') + QByteArray(5000, 'z')))
            << QStringList{"K: " + QString(4096, 'z')};
        // The text has no property element around it, so its key is empty and the line holds only
        // the value, with no ": ".
        QTest::newRow("empty key gives the value alone")
            << jpegXmp("<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>bare</rdf:RDF>")
            << QStringList{"bare"};
    }

    void lineRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        // The .bin name gives no hint, so each row is read by its content alone.
        QVERIFY(writeFile(path("rules.bin"), bytes));
        QCOMPARE(lines(path("rules.bin")), expected);
    }

    // Once the text is longer than 262143 units no line is added; the last
    // one added stays whole.
    void fullCollector()
    {
        QByteArray chunks;
        // Keys "000" to "099", each with 4000 letters; rightJustified pads the number with zeros
        // to 3 digits.
        for (int i = 0; i < 100; ++i)
            chunks += pngChunk("tEXt", QByteArray::number(i).rightJustified(3, '0') + '\0' + QByteArray(4000, 'x'));
        QVERIFY(writeFile(path("full.png"), png(chunks)));
        const QString text = Search::metadataText(path("full.png"));
        const int perLine = 5 + 4000 + 1; // "007: xxx…x\n"
        // 262143 / 4006 = 65; after 65 lines the text is 260390 units, not yet over the limit, and
        // the 66th line makes it 264396 and stops the collector.
        const int count = 0x3FFFF / perLine + 1; // lines until the text is longer than 262143
        QCOMPARE(text.size(), qsizetype(count) * perLine);
        QVERIFY(text.size() > 0x3FFFF);
        // The line that crosses the limit is kept whole, not cut at 262143.
        QVERIFY(text.endsWith(QString(4000, 'x') + '\n'));
        // Chunks come out in file order, key 000 first.
        QVERIFY(text.startsWith(QStringLiteral("000: xxx")));
    }

};

TZN_TEST_CORE_MAIN(TestMetadataEntry)
#include "tst_metadataentry.moc"
