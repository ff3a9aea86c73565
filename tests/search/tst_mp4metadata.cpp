// MP4 and QuickTime metadata through Search::metadataText: an M4A made by
// ffmpeg with items added by mutagen (free-form "----" items, several values,
// a track number), QuickTime MOV files with © atoms with and without
// faststart, and hand-built box trees for sizes, depth and sparse files.
#include "metatools.h"
#include "testenv.h"

#include <QTemporaryDir>

using namespace MetaTools;

namespace {

// ISO box: a 32-bit size counting its 8-byte header plus the body, then the four-letter type.
QByteArray box(const QByteArray& type, const QByteArray& body)
{
    return be32(quint32(8 + body.size())) + type + body;
}

// Size field 1 means a 64-bit size follows the type, so the header grows to 16 bytes and the size
// counts all of it.
QByteArray box64(const QByteArray& type, const QByteArray& body)
{
    return be32(1) + type + be64(quint64(16 + body.size())) + body;
}

// QuickTime user-data text: a 16-bit text length, a 16-bit language code of 0, then the text with
// no terminator.
QByteArray textAtom(const QByteArray& type, const QByteArray& text)
{
    return box(type, be16(quint16(text.size())) + be16(0) + text);
}

// An item's data child: a 32-bit kind, a zero 32-bit locale, then the value; text uses the default
// kind 1, and the trkn row below passes 0 with eight zero bytes, an item that gives no line.
QByteArray dataChild(const QByteArray& text, quint32 kind = 1)
{
    return box("data", be32(kind) + be32(0) + text);
}

// A 16-byte ftyp with one brand and a zero minor version, so the next box starts at byte 16.
const QByteArray kFtyp = box("ftyp", lit("M4A \0\0\0\0"));

} // namespace

class TestMp4Metadata : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase()
    {
        // QSKIP in initTestCase skips every test in the class, so the files below are made only
        // when both tools exist.
        QVERIFY(dir_.isValid());
        for (const char* t : {"ffmpeg", "exiftool"}) {
            if (!have(QLatin1String(t)))
                QSKIP("ffmpeg and exiftool are needed (scripts/deps.sh installs them)");
        }
        // Keeps ffmpeg from writing variable data such as its version, so the files and their
        // lines stay the same from run to run.
        const QStringList bitexact{"-fflags", "+bitexact", "-flags", "+bitexact"};
        // 0.2 seconds of silent mono AAC tagged with title and artist; mutagen then adds the other
        // items to the same file.
        QVERIFY(tool("ffmpeg", QStringList{"-v", "error", "-y", "-f", "lavfi", "-i", "anullsrc=r=8000:cl=mono", "-t",
                                           "0.2", "-c:a", "aac", "-b:a", "16k", "-metadata", "title=M4A title",
                                           "-metadata", "artist=MA"}
                                   + bitexact + QStringList{path("items.m4a")}));
        // The script gets the file as sys.argv[1], adds a free-form "----" item, a two-value album
        // and a track-number pair, and saves in place.
        QVERIFY(python(QStringLiteral(R"PY(
import sys
from mutagen.mp4 import MP4, MP4FreeForm
f = MP4(sys.argv[1])
f['----:com.apple.iTunes:iTunSMPB'] = [MP4FreeForm(b'smpb value')]
f['\xa9alb'] = ['Alb1', 'Alb2']
f['trkn'] = [(1, 2)]
f.save()
)PY"), {path("items.m4a")}));
        // A 16×16 red MPEG-4 video with title, comment and artist, used for both MOV files.
        const QStringList mov{"-v", "error", "-y", "-f", "lavfi", "-i", "color=c=red:s=16x16:d=0.2", "-c:v",
                              "mpeg4", "-metadata", "title=Mov title", "-metadata", "comment=mov comment",
                              "-metadata", "artist=MovA"};
        QVERIFY(tool("ffmpeg", mov + bitexact + QStringList{path("plain.mov")}));
        // +faststart moves moov ahead of mdat while plain.mov keeps it after, so both orders of
        // top-level boxes are read.
        QVERIFY(tool("ffmpeg", mov + bitexact + QStringList{"-movflags", "+faststart", path("faststart.mov")}));
    }

    void toolMade_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");
        // The track number (numeric data) gives no line; two text values
        // are joined; the free-form item is keyed by its name child.
        QTest::newRow("m4a ilst")
            << "items.m4a"
            << QStringList{"Title: M4A title", "Artist: MA", "Album: Alb1 / Alb2", "iTunSMPB: smpb value"};
        // ffmpeg's one comment tag is expected as two lines, Description and Comment.
        QTest::newRow("mov © atoms, moov after mdat")
            << "plain.mov"
            << QStringList{"Artist: MovA", "Title: Mov title", "Description: mov comment", "Comment: mov comment"};
        QTest::newRow("mov © atoms, faststart")
            << "faststart.mov"
            << QStringList{"Artist: MovA", "Title: Mov title", "Description: mov comment", "Comment: mov comment"};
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
        const QByteArray title = textAtom("\xA9nam", "Hello");
        // Four items: a text artist, a "----" item with a mean child but no name child, a numeric
        // trkn and a title with two data children; only the artist and the joined title are
        // expected.
        const QByteArray ilst = box("ilst", box("\xA9" "ART", dataChild("Singer"))
                                                + box("----", box("mean", QByteArray(4, '\0') + "com.apple.iTunes"))
                                                + box("trkn", dataChild(QByteArray(8, '\0'), 0))
                                                + box("\xA9nam", dataChild("One") + dataChild("Two")));
        // meta as a full box, with four zero version-and-flags bytes before ilst.
        QTest::newRow("iso meta with version and flags")
            << kFtyp + box("moov", box("udta", box("meta", QByteArray(4, '\0') + ilst)))
            << QStringList{"Artist: Singer", "Title: One / Two"};
        // The same ilst directly inside meta; both rows give the same lines, so meta is read with
        // and without those four bytes.
        QTest::newRow("quicktime meta without version and flags")
            << kFtyp + box("moov", box("udta", box("meta", ilst)))
            << QStringList{"Artist: Singer", "Title: One / Two"};
        // The free box is skipped by its 64-bit size (16 + 10 = 26 bytes), and the nested 64-bit
        // moov and udta are entered.
        QTest::newRow("64-bit box sizes")
            << kFtyp + box64("free", QByteArray(10, 'x')) + box64("moov", box64("udta", title))
            << QStringList{"Title: Hello"};
        // A size of 0 makes moov run to the end of the file, here just the udta inside it.
        QTest::newRow("last box of size 0 runs to the end")
            << kFtyp + be32(0) + "moov" + box("udta", title) << QStringList{"Title: Hello"};
        // 2^63 and more is an impossible size, not a negative one.
        QTest::newRow("64-bit size above 2^63")
            << kFtyp + be32(1) + "free" + be64(0x8000000000000010ULL) + box("moov", box("udta", title))
            << QStringList();
        // The moov's size becomes 4096, far past the file's end, and nothing is read.
        QTest::newRow("32-bit size past the end")
            << kFtyp + box("moov", box("udta", title)).replace(0, 4, be32(4096)) << QStringList();
        // A 4-byte size is less than the 8-byte header; reading stops before the moov.
        QTest::newRow("size smaller than the header")
            << kFtyp + be32(4) + "free" + box("moov", box("udta", title)) << QStringList();
        // No ftyp: the file starts with wide, and the 64-byte mdat is stepped over to reach moov.
        QTest::newRow("wide, then mdat, then moov")
            << box("wide", "") + box("mdat", QByteArray(64, '\0')) + box("moov", box("udta", title))
            << QStringList{"Title: Hello"};
        QTest::newRow("moov at byte 4 without ftyp")
            << box("moov", box("udta", title)) << QStringList{"Title: Hello"};
        // A ©nam atom counts only inside moov/udta.
        QTest::newRow("© atom at the top level gives nothing") << kFtyp + title << QStringList();
        // Counting the top-level moov as depth 0, the innermost moov is at depth 2 and the udta
        // inside it at depth 3.
        QTest::newRow("udta at depth 3 is entered")
            << kFtyp + box("moov", box("moov", box("moov", box("udta", title)))) << QStringList{"Title: Hello"};
        QTest::newRow("containers at depth 4 are not entered")
            << kFtyp + box("moov", box("moov", box("moov", box("moov", box("udta", title))))) << QStringList();
        QTest::newRow("trak and mdia are not entered")
            << kFtyp + box("moov", box("trak", box("udta", title))) << QStringList();
        // The second item's 999-byte size runs past the ilst, so the list stops there and keeps
        // the artist read before it.
        QTest::newRow("ilst item size past the list ends it")
            << kFtyp
                   + box("moov", box("udta", box("meta", QByteArray(4, '\0')
                                                             + box("ilst", box("\xA9" "ART", dataChild("A"))
                                                                               + be32(999) + "\xA9nam"))))
            << QStringList{"Artist: A"};
    }

    void handBuilt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        // Every row reuses hand.mp4, rewritten by writeFile before it is read.
        const QString file = path(QStringLiteral("hand.mp4"));
        QVERIFY(writeFile(file, bytes));
        QCOMPARE(lines(file), expected);
    }

    // A sparse file of more than 4 GiB: the moov box behind a 64-bit mdat
    // is found by seeking, without reading the media data.
    void sparseMultiGigabyte()
    {
        const QString file = path(QStringLiteral("sparse.mp4"));
        // mdat's body is 5 GiB; the 16 is its own header (size 1, type, 64-bit size), so the box
        // ends exactly where resize ends the file.
        const quint64 mdat = (5ULL << 30) + 16;
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(kFtyp + be32(1) + "mdat" + be64(mdat));
        // resize past the written bytes leaves a hole on file systems that support sparse files.
        if (!f.resize(qint64(kFtyp.size() + mdat)))
            QSKIP("this file system cannot hold a sparse file of 5 GiB");
        QVERIFY(f.seek(f.size()));
        // Written at an offset above 5 GiB, beyond the 32-bit range.
        f.write(box("moov", box("udta", textAtom("\xA9nam", "Far away"))));
        f.close();
        QCOMPARE(lines(file), QStringList{"Title: Far away"});
        // Removed at once so the 5 GiB file does not stay in the directory while later tests run.
        QFile::remove(file);
    }

    void agreesWithExiftool_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* f : {"items.m4a", "plain.mov", "faststart.mov"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }

    void agreesWithExiftool()
    {
        QFETCH(QString, file);
        // Each entry names a key, a value or a null QString, and a reason, for a known difference
        // from exiftool.
        const QList<Known> known = {
            // exiftool keeps the last of several text values.
            {"Album", "Alb1 / Alb2", "an item with two text values"},
            // exiftool names a © atom it has no name for "UserData_des".
            {"Description", QString(), "©des read under another name"},
        };
        int compared = 0;
        const QStringList bad = disagreements(path(file), {}, {}, known, &compared);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
        // At least two keys must have been compared, so a file in which nothing could be matched
        // does not pass on an empty list.
        QVERIFY(compared >= 2);
    }
};

TZN_TEST_CORE_MAIN(TestMp4Metadata)
#include "tst_mp4metadata.moc"
