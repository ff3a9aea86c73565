// The FTP backend's pure parts: listing lines of both layouts, whole
// listings, and the cutting of the control stream into replies.
#include "remote/ftpbackend.h"

#include "testenv.h"

#include <QTest>

namespace {

// Parses an ISO 8601 string into a QDateTime; it supplies the "now" that Unix lines without a year
// are judged against.
QDateTime at(const QString& iso)
{
    return QDateTime::fromString(iso, Qt::ISODate);
}

// name|path|size|d/-|l/-|modified (ISO, or "-")|permissions
QString describe(const VfsEntry& e)
{
    // Flattens an entry into one comparable string. An invalid modified time shows as "-", and the
    // empty permissions of DOS rows leave a trailing bar, so each expected row spells out all
    // seven fields.
    return QStringList{e.name,
                       e.path,
                       QString::number(e.size),
                       e.isDir ? "d" : "-",
                       e.isSymLink ? "l" : "-",
                       e.modified.isValid() ? e.modified.toString(Qt::ISODate) : "-",
                       e.permissions}
        .join(QLatin1Char('|'));
}

} // namespace

// Qt Test runs each slot with a matching _data slot once per row added there, and the QFETCH names
// must match the addColumn names.
class TestFtpParser : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Unix rows with a time but no year must get their year from "now": a date no more than a day
    // past "now" keeps the current year, and anything later falls back one year.
    void listLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("now");
        // For rows expecting nothing, parseListLine must return an entry whose name is empty
        // rather than fail in another way.
        QTest::addColumn<QString>("entry"); // empty: no entry

        const QString june = "2025-06-10T12:00:00";
        // The name is taken as everything after the time field, so the blank inside "My Documents"
        // survives and the dir "/pub" gains a separator.
        QTest::newRow("unix folder, blanks inside the name")
            << "drwxr-xr-x   2 ftp      ftp           512 Mar  3 14:05 My Documents" << "/pub" << june
            << "My Documents|/pub/My Documents|512|d|-|2025-03-03T14:05:00|drwxr-xr-x";
        // Trailing and leading blanks around the name are trimmed, while the runs of three and two
        // blanks between a and b are kept.
        QTest::newRow("inner runs of blanks survive, outer ones go")
            << "-rw-r--r-- 1 u g 7 Mar 3 14:05   a   b  " << "/" << june
            << "a   b|/a   b|7|-|-|2025-03-03T14:05:00|-rw-r--r--";
        QTest::newRow("December 31 read on January 1 is last year")
            << "-rw-r--r-- 1 u g 1 Dec 31 23:59 f" << "/" << "2025-01-01T00:30:00"
            << "f|/f|1|-|-|2024-12-31T23:59:00|-rw-r--r--";
        // With now 2025-03-03 12:00, Mar 4 11:00 is 23 hours ahead and keeps 2025. Mar 4 13:00 in
        // the next row is 25 hours ahead and becomes 2024.
        QTest::newRow("less than a day ahead stays this year")
            << "-rw-r--r-- 1 u g 1 Mar 4 11:00 f" << "/" << "2025-03-03T12:00:00"
            << "f|/f|1|-|-|2025-03-04T11:00:00|-rw-r--r--";
        QTest::newRow("more than a day ahead is last year")
            << "-rw-r--r-- 1 u g 1 Mar 4 13:00 f" << "/" << "2025-03-03T12:00:00"
            << "f|/f|1|-|-|2024-03-04T13:00:00|-rw-r--r--";
        // February 29 cannot exist in 2025, and the expected result is the 2024 date rather than
        // no date.
        QTest::newRow("29 February without year after a leap year")
            << "-rw-r--r-- 1 u g 1 Feb 29 10:00 f" << "/" << "2025-03-10T12:00:00"
            << "f|/f|1|-|-|2024-02-29T10:00:00|-rw-r--r--";
        // 9000000000 exceeds the 32-bit range, so the row checks that the size survives in full.
        // The dir "/srv/" already ends in a slash and must not gain a second one.
        QTest::newRow("a year in place of the time")
            << "-rw-r--r-- 1 u g 9000000000 Jun  5  2019 big.iso" << "/srv/" << june
            << "big.iso|/srv/big.iso|9000000000|-|-|2019-06-05T00:00:00|-rw-r--r--";
        // For an 'l' entry the " -> /target" part is cut from the name, and the entry is flagged
        // both as a folder and as a link.
        QTest::newRow("link: target dropped, offered as a folder")
            << "lrwxrwxrwx 1 u g 7 Jan 10  2020 link -> /target" << "/" << june
            << "link|/link|7|d|l|2020-01-10T00:00:00|lrwxrwxrwx";
        // Only link entries are split at the arrow, so a plain file keeps "a -> b" whole.
        QTest::newRow("arrow in a file name is kept")
            << "-rw-r--r-- 1 u g 7 Jan 10  2020 a -> b" << "/" << june
            << "a -> b|/a -> b|7|-|-|2020-01-10T00:00:00|-rw-r--r--";
        // Without the group column the fields shift, and the line is rejected instead of being
        // read with wrong columns.
        QTest::newRow("eight fields: no group, no entry") << "-rw-r--r-- 1 u 512 Mar 3 14:05 file" << "/" << june
                                                          << "";
        QTest::newRow("short permission field") << "drwx 1 u g 1 Mar 3 14:05 x" << "/" << june << "";
        QTest::newRow("total line") << "total 24" << "/" << june << "";
        QTest::newRow("empty line") << "" << "/" << june << "";
        // An unrecognised month or an impossible day drops only the date; the name, size and
        // permissions are still returned.
        QTest::newRow("month in another language: no date, still an entry")
            << "-rw-r--r-- 1 u g 3 Mär 3 14:05 f" << "/" << june << "f|/f|3|-|-|-|-rw-r--r--";
        QTest::newRow("day 0: no date") << "-rw-r--r-- 1 u g 3 Mar 0 14:05 f" << "/" << june
                                        << "f|/f|3|-|-|-|-rw-r--r--";
        // The expected size is 0 here, since -5 is not accepted.
        QTest::newRow("size that is no number, or negative, is 0")
            << "-rw-r--r-- 1 u g -5 Mar 3 2020 f" << "/" << june << "f|/f|0|-|-|2020-03-03T00:00:00|-rw-r--r--";
        // In the DOS layout, "<DIR>" marks a folder of size 0 and there are no permissions. A
        // two-digit year 24 becomes 2024, and 01:05PM becomes 13:05.
        QTest::newRow("dos folder in the afternoon")
            << "03-15-24  01:05PM       <DIR>          Images" << "/" << june
            << "Images|/Images|0|d|-|2024-03-15T13:05:00|";
        // 12AM maps to hour 0 and 12PM stays 12, so the 12 o'clock hour is not simply offset by 12
        // for PM.
        QTest::newRow("dos 12 AM is midnight") << "03-15-24  12:10AM    1234 file name.txt" << "/w" << june
                                               << "file name.txt|/w/file name.txt|1234|-|-|2024-03-15T00:10:00|";
        QTest::newRow("dos 12 PM stays noon") << "03-15-24  12:10PM    1 n" << "/" << june
                                              << "n|/n|1|-|-|2024-03-15T12:10:00|";
        // Unlike 24 in the row above, 85 is placed in the 1900s, giving 1985.
        QTest::newRow("dos two-digit year 85") << "11-02-85  09:00    77 old.txt" << "/" << june
                                               << "old.txt|/old.txt|77|-|-|1985-11-02T09:00:00|";
        QTest::newRow("dos four-digit year, 24-hour time") << "11-02-2021  18:30    77 x" << "/" << june
                                                           << "x|/x|77|-|-|2021-11-02T18:30:00|";
        // February 31 is not a valid date, so the entry is kept without a time, as in the Unix
        // rows.
        QTest::newRow("dos impossible date: no date") << "02-31-21  18:30    77 x" << "/" << june
                                                      << "x|/x|77|-|-|-|";
    }
    void listLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, dir);
        QFETCH(QString, now);
        QFETCH(QString, entry);
        const VfsEntry e = FtpBackend::parseListLine(line, dir, at(now));
        if (entry.isEmpty())
            QVERIFY2(e.name.isEmpty(), qPrintable(describe(e)));
        else
            QCOMPARE(describe(e), entry);
    }

    // The listing mixes CRLF and LF endings, ends without a newline, and includes a total line,
    // blank and whitespace-only lines, "." and "..", a name with slashes, a name containing a NUL
    // byte ("x" then "y") and a DOS "..". Only b, a and the UTF-8 name survive, in input order.
    void wholeListing()
    {
        const QByteArray bytes = QByteArray("total 4\r\n"
                                            "drwxr-xr-x 2 u g 4096 Jan 1 2020 .\r\n"
                                            "drwxr-xr-x 2 u g 4096 Jan 1 2020 ..\r\n"
                                            "-rw-r--r-- 1 u g 1 Jan 1 2020 b\r\n"
                                            "\r\n"
                                            "-rw-r--r-- 1 u g 1 Jan 1 2020 ../../etc/passwd\n"
                                            "-rw-r--r-- 1 u g 1 Jan 1 2020 x")
                                 + QByteArray(1, '\0')
                                 + QByteArray("y\n"
                                              "   \n"
                                              "-rw-r--r-- 1 u g 1 Jan 1 2020 a\n"
                                              "01-01-20  10:00AM  <DIR>  ..\n"
                                              "-rw-r--r-- 1 u g 2 Jan 1 2020 ñandú");
        const QList<VfsEntry> entries = FtpBackend::parseListing(bytes, "/pub", at("2025-06-10T12:00:00"));
        QStringList names;
        for (const VfsEntry& e : entries)
            names << e.path;
        // QStringLiteral keeps the non-ASCII path as UTF-16 independent of any runtime codec,
        // matching the UTF-8 decoding the parser is expected to do on the bytes.
        QCOMPARE(names, (QStringList{"/pub/b", "/pub/a", QStringLiteral("/pub/ñandú")}));
    }

    // A multi-line reply opens with "code-" and closes only at "code " with a blank. Everything
    // between, including "220-medio", a bare "220" and a line with another code, is kept verbatim
    // and joined with "\n".
    void replyCutter_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QStringList>("replies"); // "code|text", after the last chunk
        QTest::addColumn<bool>("overflow");

        using L = QList<QByteArray>;
        QTest::newRow("one line") << L{"220 Hola\r\n"} << QStringList{"220|Hola"} << false;
        QTest::newRow("bare code") << L{"220\r\n"} << QStringList{"220|"} << false;
        QTest::newRow("line feed only") << L{"226 ok\n"} << QStringList{"226|ok"} << false;
        QTest::newRow("in several segments") << L{"22", "0 ho", "la\r", "\n"} << QStringList{"220|hola"} << false;
        QTest::newRow("carriage return inside stays") << L{"200 a\rb\r\n"} << QStringList{"200|a\rb"} << false;
        QTest::newRow("multi-line ends at code and blank")
            << L{"220-uno\r\nnada\r\n220-medio\r\n220\r\n230 no cierra\r\n220 fin\r\n"}
            << QStringList{"220|uno\nnada\n220-medio\n220\n230 no cierra\nfin"} << false;
        QTest::newRow("two replies in one segment") << L{"331 pass\r\n230 ok\r\n"} << QStringList{"331|pass", "230|ok"}
                                                    << false;
        // Lines that do not start with three digits, such as "2x0", are skipped without producing
        // a reply.
        QTest::newRow("lines without a code are ignored") << L{"hola\r\n\r\n2x0 no\r\n226 ok\r\n"}
                                                          << QStringList{"226|ok"} << false;
        // A fourth character that is neither a blank nor a hyphen yields code 220 with empty text.
        QTest::newRow("fourth character neither blank nor hyphen") << L{"2201\r\n"} << QStringList{"220|"} << false;
        QTest::newRow("UTF-8 text") << L{"257 \"/ñ\" creado\r\n"} << QStringList{QStringLiteral("257|\"/ñ\" creado")}
                                    << false;
        // Overflow is reported once the buffered line passes kMaxLine, even before its end
        // arrives. In the next row the late newline does not rescue it.
        QTest::newRow("a line without end past the limit")
            << L{QByteArray(FtpBackend::ReplyCutter::kMaxLine + 1, 'x')} << QStringList() << true;
        QTest::newRow("a long line then its end") << L{QByteArray(FtpBackend::ReplyCutter::kMaxLine + 10, '7') + "\n"}
                                                  << QStringList() << true;
        // Each continuation line is 10 bytes, so kMaxReply / 8 of them total about 1.25 ×
        // kMaxReply, more than the reply limit allows.
        QTest::newRow("endless multi-line reply")
            << L{"220-start\r\n" + QByteArray("220-more\r\n").repeated(FtpBackend::ReplyCutter::kMaxReply / 8)}
            << QStringList() << true;
    }
    void replyCutter()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QStringList, replies);
        QFETCH(bool, overflow);
        FtpBackend::ReplyCutter cutter;
        QStringList got;
        bool overflowed = false;
        // After an overflow no further chunks are appended; the cutter is not fed again once it
        // has failed.
        for (int i = 0; i < chunks.size() && !overflowed; ++i) {
            cutter.append(chunks.at(i));
            // The inner loop drains the cutter until NeedMore, because one chunk can hold several
            // complete replies, as in the "331 … 230" row.
            for (;;) {
                int code = 0;
                QString text;
                const auto r = cutter.next(&code, &text);
                if (r == FtpBackend::ReplyCutter::Result::NeedMore)
                    break;
                if (r == FtpBackend::ReplyCutter::Result::Overflow) {
                    overflowed = true;
                    break;
                }
                // Nothing is handed on before the line's end arrives.
                QCOMPARE(i, chunks.size() - 1);
                got << QString::number(code) + QLatin1Char('|') + text;
            }
        }
        // Rows that overflow expect no replies at all, so any partial output would also fail the
        // second comparison.
        QCOMPARE(overflowed, overflow);
        QCOMPARE(got, replies);
    }
};

TZN_TEST_CORE_MAIN(TestFtpParser)
#include "tst_ftpparser.moc"
