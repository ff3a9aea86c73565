// Audio tags through Search::metadataText: MP3 tagged by mutagen (ID3v2.3
// with ID3v1, ID3v2.4 in every text encoding), FLAC by the flac tool (also
// behind an ID3v2 tag), Ogg Vorbis by oggenc and Opus by ffmpeg with a
// comment header over two pages (mutagen), WAV INFO by ffmpeg; hand-built
// tags for the sizes and limits.
#include "metatools.h"
#include "testenv.h"

#include <QTemporaryDir>

using namespace MetaTools;

namespace {

// Packs 7 bits per byte, most significant first, with each top bit clear: 257 = 2 × 128 + 1 gives
// 00 00 02 01. Bits above 28 are dropped.
QByteArray synchsafe(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[3 - i] = char((v >> (7 * i)) & 0x7F);
    return b;
}

// An ID3v2 tag of `version` holding `frames` (already encoded).
QByteArray id3(int version, const QByteArray& frames, int padding = 0)
{
    // "ID3", the major version, a zero revision and zero flags, then the synchsafe size of frames
    // plus padding, which excludes the 10-byte header.
    return QByteArray("ID3", 3) + char(version) + QByteArray(2, '\0') + synchsafe(quint32(frames.size() + padding))
         + frames + QByteArray(padding, '\0');
}

QByteArray frame23(const char* id, const QByteArray& body)
{
    // The ID3v2.3 frame header: a 4-byte ID, a plain big-endian 32-bit size (not synchsafe) and
    // two zero flag bytes.
    return QByteArray(id, 4) + be32(quint32(body.size())) + QByteArray(2, '\0') + body;
}

QByteArray frame22(const char* id, const QByteArray& body)
{
    // ID3v2.2 frames have a 3-byte ID and a 24-bit size, so the top byte of the 32-bit size is
    // dropped.
    return QByteArray(id, 3) + be32(quint32(body.size())).mid(1) + body;
}

QByteArray id3v1(const QByteArray& title, const QByteArray& artist)
{
    QByteArray tag("TAG");
    tag += title.leftJustified(30, '\0', true) + artist.leftJustified(30, '\0', true);
    // The fields are cut or NUL-padded to 30 bytes after "TAG". Album, year, comment and genre
    // stay zero up to the 128 bytes.
    return tag.leftJustified(128, '\0');
}

QByteArray vorbisComment(const QList<QByteArray>& comments)
{
    // A Vorbis comment body: a length-prefixed vendor string, the comment count, then each comment
    // with its little-endian 32-bit length.
    QByteArray out = le32(6) + "vendor" + le32(quint32(comments.size()));
    for (const QByteArray& c : comments)
        out += le32(quint32(c.size())) + c;
    return out;
}

QByteArray riffChunk(const char* id, const QByteArray& data)
{
    QByteArray out = QByteArray(id, 4) + le32(quint32(data.size())) + data;
    // A RIFF chunk's size excludes the fill byte that keeps the next chunk at an even offset.
    if (data.size() % 2)
        out += '\0';
    return out;
}

} // namespace

class TestAudioMetadata : public QObject {
    Q_OBJECT

private:
    // Every fixture lives here and goes away with the test object.
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

    // One tool-made file per kind: the goldens and the cross-check use them.
    static QStringList toolFiles()
    {
        return {"v23.mp3", "v24.mp3", "tags.flac", "id3.flac", "two-pages.ogg", "two-pages.opus", "info.wav"};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // The whole class is skipped if any of these tools is missing.
        for (const char* t : {"ffmpeg", "flac", "oggenc", "exiftool"}) {
            if (!have(QLatin1String(t)))
                QSKIP("ffmpeg, flac, vorbis-tools and exiftool are needed (scripts/deps.sh installs them)");
        }
        // Bit-exact flags make the ffmpeg outputs reproducible.
        const QStringList bitexact{"-fflags", "+bitexact", "-flags:a", "+bitexact"};
        // 0.2 s of 8 kHz mono silence from the lavfi source; -y overwrites earlier files.
        const QStringList silence{"-v", "error", "-y", "-f", "lavfi", "-i", "anullsrc=r=8000:cl=mono", "-t", "0.2"};
        QVERIFY(tool("ffmpeg", silence + bitexact + QStringList{path("plain.wav")}));
        QVERIFY(tool("ffmpeg", silence + bitexact + QStringList{"-c:a", "libmp3lame", "-b:a", "8k", path("v23.mp3")}));
        // Both MP3s share the same audio; only the tags mutagen writes next differ.
        QVERIFY(QFile::copy(path("v23.mp3"), path("v24.mp3")));
        // The first file gets ID3v2.3 plus an ID3v1 tag, the second ID3v2.4 and no ID3v1. Each
        // frame uses its own text encoding, and the empty TXXX and COMM descriptors test the
        // unnamed cases.
        QVERIFY(python(QStringLiteral(R"PY(
import sys
from mutagen.id3 import ID3, TIT2, TPE1, TALB, TCON, TXXX, COMM, USLT, TBPM, TRCK
t = ID3()
t.add(TIT2(encoding=0, text=['Canción latin']))
t.add(TPE1(encoding=1, text=['Ärtist16', 'Second']))
t.add(TALB(encoding=2, text=['AlbumBE']))
t.add(TCON(encoding=3, text=['Rock ✓']))
t.add(TXXX(encoding=3, desc='REPLAYGAIN_TRACK_GAIN', text=['-6.5 dB']))
t.add(TXXX(encoding=1, desc='', text=['nodesc']))
t.add(COMM(encoding=1, lang='spa', desc='', text=['comentario sin desc']))
t.add(COMM(encoding=3, lang='eng', desc='mydesc', text=['comment with desc']))
t.add(USLT(encoding=1, lang='eng', desc='', text='la la la\nline two'))
t.add(TBPM(encoding=0, text=['120']))
t.add(TRCK(encoding=0, text=['3/12']))
t.save(sys.argv[1], v2_version=3, v1=2)
t.save(sys.argv[2], v2_version=4, v1=0)
)PY"), {path("v23.mp3"), path("v24.mp3")}));
        // Two ARTIST values must come out as two lines. In "Comment=x=y" only the first '='
        // separates name from value.
        QVERIFY(tool("flac", {"-s", "-f", "--tag=TITLE=Flac título", "--tag=ARTIST=A1", "--tag=ARTIST=A2",
                              "--tag=Comment=x=y", "-o", path("tags.flac"), path("plain.wav")}));
        // FLAC behind an ID3v2 tag, with an ID3v1 tag at the end that must
        // not be read.
        QFile flac(path("tags.flac"));
        QVERIFY(flac.open(QIODevice::ReadOnly));
        // The TIT2 body is encoding byte 0 followed by the 9 bytes of "Id3 title".
        QVERIFY(writeFile(path("id3.flac"), id3(3, frame23("TIT2", QByteArray("\0Id3 title", 10))) + flac.readAll()
                                                + id3v1("V1 title", "V1 artist")));
        // A 70000-byte comment cannot fit one Ogg page, so the header spans two pages. AFTER comes
        // after it, so reading it shows the second page was followed.
        QVERIFY(tool("oggenc", {"-Q", "-t", "Vorbis title", "-a", "VArtist", "-c",
                                "DESCRIPTION=" + QString(70000, QLatin1Char('d')), "-c", "AFTER=visible", "-o",
                                path("two-pages.ogg"), path("plain.wav")}));
        QVERIFY(tool("ffmpeg", QStringList{"-v", "error", "-y", "-i", path("plain.wav"), "-c:a", "libopus", "-metadata",
                                           "title=Opus title", "-metadata", "artist=OA"}
                                   + bitexact + QStringList{path("two-pages.opus")}));
        // mutagen rewrites the Opus tags so that the 70000-letter description also spans two
        // pages, with "after" behind it.
        QVERIFY(python(QStringLiteral(R"PY(
import sys
from mutagen.oggopus import OggOpus
f = OggOpus(sys.argv[1])
f.tags.clear()
f['title'] = ['Opus title']; f['artist'] = ['OA']; f['description'] = ['e' * 70000]; f['after'] = ['opus after']
f.save()
)PY"), {path("two-pages.opus")}));
        QVERIFY(tool("ffmpeg", QStringList{"-v", "error", "-y", "-i", path("plain.wav"), "-metadata", "title=Wav title",
                                           "-metadata", "artist=WA", "-metadata", "comment=odd", "-metadata",
                                           "genre=Jazz"}
                                   + bitexact + QStringList{path("info.wav")}));
    }

    void toolMade_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");
        // ID3v2.3 (mutagen writes UTF-16 there and joins several values with
        // "/"), then the ID3v1 fields of the same file.
        QTest::newRow("mp3 id3v2.3 and id3v1")
            << "v23.mp3"
            << QStringList{"Title: Canción latin", "Artist: Ärtist16/Second", "Track: 3/12", "Album: AlbumBE",
                           "Genre: Rock ✓", "TBPM: 120", "TXXX: nodesc", "Lyrics: la la la line two",
                           "Comment: comentario sin desc", "Comment: comment with desc",
                           "REPLAYGAIN_TRACK_GAIN: -6.5 dB", "Title: Canción latin", "Artist: Ärtist16",
                           "Album: AlbumBE"};
        // Encodings 0 (Latin-1), 1 (UTF-16 with BOM), 2 (UTF-16BE), 3 (UTF-8).
        QTest::newRow("mp3 id3v2.4 in four encodings")
            << "v24.mp3"
            << QStringList{"Title: Canción latin", "Artist: Ärtist16 / Second", "Track: 3/12", "Album: AlbumBE",
                           "Genre: Rock ✓", "TBPM: 120", "TXXX: nodesc", "Comment: comment with desc",
                           "REPLAYGAIN_TRACK_GAIN: -6.5 dB", "Lyrics: la la la line two",
                           "Comment: comentario sin desc"};
        QTest::newRow("flac") << "tags.flac"
                              << QStringList{"TITLE: Flac título", "ARTIST: A1", "ARTIST: A2", "COMMENT: x=y"};
        QTest::newRow("flac behind id3v2, no id3v1")
            << "id3.flac"
            << QStringList{"Title: Id3 title", "TITLE: Flac título", "ARTIST: A1", "ARTIST: A2", "COMMENT: x=y"};
        QTest::newRow("ogg vorbis comment header over two pages")
            << "two-pages.ogg"
            << QStringList{"DESCRIPTION: " + QString(4096, QLatin1Char('d')), "AFTER: visible", "TITLE: Vorbis title",
                           "ARTIST: VArtist"};
        QTest::newRow("opus comment header over two pages")
            << "two-pages.opus"
            << QStringList{"TITLE: Opus title", "ARTIST: OA",
                           "DESCRIPTION: " + QString(4096, QLatin1Char('e')), "AFTER: opus after"};
        QTest::newRow("wav info") << "info.wav"
                                  << QStringList{"Artist: WA", "Comment: odd", "Genre: Jazz", "Title: Wav title"};
    }

    void toolMade()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        // Lines are compared in order, so both content and order are checked.
        QCOMPARE(lines(path(file)), expected);
    }

    void handBuilt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        const QString a256(256, QLatin1Char('a'));
        // 00 00 02 01 is 257 as a synchsafe number (513 read plainly would
        // run past the tag and end the walk).
        const QByteArray frame257 = QByteArray("TIT2", 4) + QByteArray("\0\0\x02\x01\0\0", 6) + '\0' + QByteArray(256, 'a');
        // The TPE1 body is a 3-byte size, zero flags, encoding 0 and "Me". It is found only if the
        // walk moves exactly 10 + 257 bytes past TIT2.
        QTest::newRow("id3v2.4 synchsafe frame size")
            << id3(4, frame257 + QByteArray("TPE1\0\0\0\x03\0\0\0Me", 13))
            << QStringList{"Title: " + a256, "Artist: Me"};
        // The COM body is encoding 0, "eng", the descriptor "desc" with its NUL, then "text"; only
        // the text is kept. An ID3 ID without a name mapping, such as TBP, stays as its key.
        QTest::newRow("id3v2.2")
            << id3(2, frame22("TT2", QByteArray("\0Old", 4)) + frame22("TP1", QByteArray("\0Band", 5))
                          + frame22("COM", QByteArray("\0engdesc\0text", 13)) + frame22("TBP", QByteArray("\0" "99", 3)))
            << QStringList{"Title: Old", "Artist: Band", "Comment: text", "TBP: 99"};
        // TPE1 claims 50 bytes but only 4 remain in the tag. The walk stops there, and the frame
        // read before is kept.
        QTest::newRow("frame past the tag end")
            << id3(3, frame23("TIT2", QByteArray("\0In", 3)) + QByteArray("TPE1", 4) + be32(50) + QByteArray(2, '\0')
                          + QByteArray("\0Out", 4))
            << QStringList{"Title: In"};
        // The 64 zero bytes start with a zero frame ID, which ends the walk without any further
        // line.
        QTest::newRow("padding ends the frames")
            << id3(3, frame23("TIT2", QByteArray("\0T", 2)), 64) << QStringList{"Title: T"};
        // Encoding 1: the first string has the little-endian mark FF FE and ends with 00 00; the
        // second has the big-endian mark FE FF. They join as "A / B".
        QTest::newRow("utf-16 strings with either byte-order mark")
            << id3(3, frame23("TPE1", QByteArray("\x01\xFF\xFE" "A\0\0\0\xFE\xFF\0B", 11)))
            << QStringList{"Artist: A / B"};
        // The size 12 covers exactly the TIT2 frame (10 + 2), so only the unknown version 5 makes
        // the tag yield nothing.
        QTest::newRow("id3v2 version 5 gives nothing")
            << QByteArray("ID3\x05\0\0", 6) + synchsafe(12) + frame23("TIT2", QByteArray("\0T", 2)) << QStringList();
        // Four MPEG frame-sync bytes, then the 128-byte ID3v1 at the end. The title's 18 trailing
        // spaces are trimmed, and the byte E9, not valid UTF-8, is read as Latin-1.
        QTest::newRow("id3v1 trimmed, latin-1 fallback")
            << QByteArray("\xFF\xFB\x90\x00", 4) + id3v1("Spaced title" + QByteArray(18, ' '), "A\xE9" "B")
            << QStringList{"Title: Spaced title", QStringLiteral("Artist: AéB")};

        // An empty name and a comment without '=' give no line. COVERART gives none either, since
        // only TITLE: First is expected.
        const QByteArray first = vorbisComment({"title=First", "=nokey", "nothing", "COVERART=xx"});
        const QByteArray second = vorbisComment({"TITLE=Second"});
        // Block type 0 with a 2-byte body, then a type 4 comment block. 0x84 is the last-block
        // flag plus type 4, a second comment block whose TITLE must be ignored.
        QTest::newRow("flac: only the first comment block")
            << QByteArray("fLaC") + char(0) + be32(2).mid(1) + QByteArray(2, '\0') + char(4)
                   + be32(quint32(first.size())).mid(1) + first + char(0x84) + be32(quint32(second.size())).mid(1)
                   + second
            << QStringList{"TITLE: First"};

        // The RIFF size is 40: "WAVE" (4), the LIST header (8) and its 28 bytes: "INFO" and two
        // 12-byte sub-chunks, each with 8 header bytes, 3 data bytes and 1 fill byte. Skipping
        // that fill byte is what makes IART readable.
        QTest::newRow("riff info with an odd sub-chunk and its fill byte")
            << QByteArray("RIFF") + le32(4 + 8 + 4 + 8 + 4 + 8 + 4) + "WAVE"
                   + riffChunk("LIST", QByteArray("INFO") + riffChunk("INAM", QByteArray("ab\0", 3))
                                           + riffChunk("IART", QByteArray("cd\0", 3)))
            << QStringList{"Title: ab", "Artist: cd"};
        // The declared RIFF size of 100 exceeds the 38 bytes that follow, and the ID3v2 tag in the
        // "id3 " chunk is still read.
        QTest::newRow("riff id3 chunk")
            << QByteArray("RIFF") + le32(100) + "WAVE"
                   + riffChunk("id3 ", id3(3, frame23("TIT2", QByteArray("\0Chunk", 6))))
            << QStringList{"Title: Chunk"};
    }

    void handBuilt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        // Every row writes the same file again; WriteOnly truncates the previous row's bytes.
        const QString file = path(QStringLiteral("hand.bin"));
        QVERIFY(writeFile(file, bytes));
        QCOMPARE(lines(file), expected);
    }

    void agreesWithExiftool_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& f : toolFiles())
            QTest::newRow(qPrintable(f)) << f;
    }

    void agreesWithExiftool()
    {
        QFETCH(QString, file);
        // Vorbis field names are upper-cased, exiftool's tags are not.
        const QHash<QString, QString> rename = {
            {"TBPM", "BeatsPerMinute"}, {"TITLE", "Title"}, {"ARTIST", "Artist"},
            {"DESCRIPTION", "Description"}, {"ENCODER", "Encoder"}, {"COMMENT", "Comment"}};
        // An entry with an empty value skips that key whatever its value is.
        const QList<Known> known = {
            // exiftool writes the content descriptor before the text:
            // "(mydesc) comment with desc".
            {"Comment", "comment with desc", "a COMM frame with a descriptor"},
            // Cut to 4096 units here; exiftool gives the whole value.
            // exiftool joins the strings of an ID3v2.4 frame with "/".
            {"Artist", "Ärtist16 / Second", "several strings in one frame"},
            {"DESCRIPTION", QString(), "the 70000-letter comment is cut to one value's length"},
        };
        int compared = 0;
        const QStringList bad = disagreements(path(file), rename, {}, known, &compared);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
        // At least two fields must actually be compared, so a file whose tags exiftool does not
        // name the same way cannot pass with nothing checked.
        QVERIFY(compared >= 2);
    }
};

TZN_TEST_CORE_MAIN(TestAudioMetadata)
#include "tst_audiometadata.moc"
