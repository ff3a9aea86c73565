// The terminal emulator over Debian's libvterm: UTF-8 held back between
// feeds, sizes, the key and paste encodings, cells and line texts, the
// scrollback callbacks, erasing the saved lines, titles, modes.
#include "sshui/terminalcallbacks.h"
#include "sshui/terminalemulator.h"
#include "testenv.h"

#include <QSignalSpy>
#include <QTest>

#include <cstring>

namespace {

// Everything the emulator sent while `action` ran.
QByteArray sent(TerminalEmulator& e, const std::function<void()>& action)
{
    // Collects every output chunk while action runs. The connection is dropped before returning
    // because the lambda holds bytes by reference, and bytes ends with this call.
    QByteArray bytes;
    const QMetaObject::Connection c =
        QObject::connect(&e, &TerminalEmulator::output, [&bytes](const QByteArray& b) { bytes += b; });
    action();
    QObject::disconnect(c);
    return bytes;
}

// Zeroed first so that every byte, padding and unused chars included, is fixed; poppedLines
// compares whole cells with memcmp. The foreground is always grey 200, the background comes from
// bg.
VTermScreenCell letterCell(char32_t c, const QColor& bg)
{
    VTermScreenCell cell;
    std::memset(&cell, 0, sizeof cell);
    cell.chars[0] = c;
    cell.width = 1;
    vterm_color_rgb(&cell.fg, 200, 200, 200);
    vterm_color_rgb(&cell.bg, uint8_t(bg.red()), uint8_t(bg.green()), uint8_t(bg.blue()));
    return cell;
}

} // namespace

class TestTerminalEmulator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row splits a multi-byte sequence across feeds, and the line must come out whole. In the
    // last row, continuation bytes with no lead are never held back: each becomes U+FFFD at once,
    // and b follows.
    void utf8HeldBackWhole_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QString>("line");
        QTest::newRow("euro split after two bytes") << QList<QByteArray>{"\xE2\x82", "\xAC"} << QStringLiteral("€");
        QTest::newRow("lone lead byte waits") << QList<QByteArray>{"ab\xC3", "\xA9"} << QStringLiteral("abé");
        QTest::newRow("four-byte sequence in three") << QList<QByteArray>{"\xF0\x9F", "\x98", "\x80x"}
                                                     << QString::fromUtf8("\xF0\x9F\x98\x80x");
        QTest::newRow("only continuation bytes written whole") << QList<QByteArray>{"a\x80\x80\x80\x80", "b"}
                                                               << QString::fromUtf8("a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD") + QLatin1Char('b');
    }

    void utf8HeldBackWhole()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QString, line);
        TerminalEmulator e(24, 80);
        for (int i = 0; i < chunks.size(); ++i) {
            e.feed(chunks.at(i));
            // After a first chunk ending in a lead byte (0xC0 or above), the cell the character
            // would take is still empty. For "ab\xC3" that is cell (0, 2). For the euro row the
            // last byte is 0x82, so the check is skipped.
            if (i == 0 && chunks.size() > 1 && uchar(chunks.at(0).back()) >= 0xC0)
                QCOMPARE(e.cell(0, chunks.at(0).size() - 1).text, QString()); // held back, nothing shown
        }
        QCOMPARE(e.lineText(0), line);
        if (line == QStringLiteral("€")) {
            QCOMPARE(e.cell(0, 0).text, QStringLiteral("€"));
            // Cursor points are (column, row): after one euro sign the cursor is at column 1 of
            // row 0.
            QCOMPARE(e.cursor(), QPoint(1, 0));
        }
    }

    void sizesAreClamped()
    {
        // Sizes below 2 rows by 8 columns are raised to that minimum. So resizing to 2×8, or to
        // 0×0 (which clamps to the same size), emits no changed signal, and only 5×20 does.
        TerminalEmulator e(1, 3);
        QCOMPARE(e.rows(), 2);
        QCOMPARE(e.cols(), 8);
        QSignalSpy changed(&e, &TerminalEmulator::changed);
        e.resize(2, 8);
        e.resize(0, 0);
        QCOMPARE(changed.count(), 0);
        e.resize(5, 20);
        QCOMPARE(changed.count() > 0, true);
        QCOMPARE(e.rows(), 5);
        QCOMPARE(e.cols(), 20);
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Modifiers are stored as ints in the data table and turned back into
        // Qt::KeyboardModifiers in keys. Rows with key 0 test the text alone.
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        const int alt = Qt::AltModifier;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << QByteArray("\x1b");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << QByteArray("\t");
        QTest::newRow("Backtab with Shift") << int(Qt::Key_Backtab) << shift << QString() << QByteArray("\x1b[Z");
        // Backspace sends DEL (0x7f), not the \b in its text.
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << QByteArray("\x7f");
        QTest::newRow("Return") << int(Qt::Key_Return) << none << "\r" << QByteArray("\r");
        // Keypad Enter sends ESC O M only because keys turns on the application keypad; otherwise
        // it would match Return.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << QByteArray("\x1bOM");
        QTest::newRow("Insert") << int(Qt::Key_Insert) << none << QString() << QByteArray("\x1b[2~");
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << QString() << QByteArray("\x1b[3~");
        QTest::newRow("Home") << int(Qt::Key_Home) << none << QString() << QByteArray("\x1b[H");
        QTest::newRow("End") << int(Qt::Key_End) << none << QString() << QByteArray("\x1b[F");
        QTest::newRow("Left") << int(Qt::Key_Left) << none << QString() << QByteArray("\x1b[D");
        QTest::newRow("Up") << int(Qt::Key_Up) << none << QString() << QByteArray("\x1b[A");
        QTest::newRow("Right") << int(Qt::Key_Right) << none << QString() << QByteArray("\x1b[C");
        QTest::newRow("Down") << int(Qt::Key_Down) << none << QString() << QByteArray("\x1b[B");
        QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << ctrl << QString() << QByteArray("\x1b[1;5A");
        QTest::newRow("PageUp") << int(Qt::Key_PageUp) << none << QString() << QByteArray("\x1b[5~");
        QTest::newRow("PageDown") << int(Qt::Key_PageDown) << none << QString() << QByteArray("\x1b[6~");
        QTest::newRow("F1") << int(Qt::Key_F1) << none << QString() << QByteArray("\x1bOP");
        QTest::newRow("F12") << int(Qt::Key_F12) << none << QString() << QByteArray("\x1b[24~");
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << "\x01" << QByteArray("\x01");
        // Shift changes nothing for Ctrl+A; both send 0x01.
        QTest::newRow("Ctrl+Shift+A") << int(Qt::Key_A) << (ctrl | shift) << "\x01" << QByteArray("\x01");
        // The explicit length 1 is needed: a NUL byte alone would otherwise make an empty array.
        QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << ctrl << " " << QByteArray("\0", 1);
        // libvterm tells Ctrl+[ from Escape.
        QTest::newRow("Ctrl+[") << int(Qt::Key_BracketLeft) << ctrl << "\x1b" << QByteArray("\x1b[91;5u");
        QTest::newRow("Ctrl+\\") << int(Qt::Key_Backslash) << ctrl << "\x1c" << QByteArray("\x1c");
        QTest::newRow("Ctrl+]") << int(Qt::Key_BracketRight) << ctrl << "\x1d" << QByteArray("\x1d");
        // Ctrl+Alt with printable text is taken as AltGr, so only the text goes out, with no ESC
        // prefix as Alt+x gets.
        QTest::newRow("Ctrl+Alt text (AltGr)") << int(Qt::Key_At) << (ctrl | alt) << "@" << QByteArray("@");
        QTest::newRow("Alt+x") << int(Qt::Key_X) << alt << "x" << QByteArray("\x1bx");
        QTest::newRow("Shift+a") << int(Qt::Key_A) << shift << "A" << QByteArray("A");
        QTest::newRow("text beyond ASCII") << 0 << none << "é€" << QByteArray("\xC3\xA9\xE2\x82\xAC");
        // Control text arriving without Ctrl is not sent at all.
        QTest::newRow("control text without Ctrl") << 0 << none << "\x01" << QByteArray();
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        TerminalEmulator e(24, 80);
        e.feed("\x1b="); // application keypad: the keypad Enter differs from Return
        QCOMPARE(sent(e, [&] { e.key(key, Qt::KeyboardModifiers(modifiers), text); }), bytes);
    }

    // Both \r\n and \n become \r. ESC, BEL and DEL are dropped but tab is kept, so "\x1b[31m"
    // leaves "[31m". An end-of-paste marker inside the text loses its ESC, as "ls\x1b[201~"
    // becomes "ls[201~", so it cannot close the bracket early.
    void paste_data()
    {
        QTest::addColumn<bool>("bracketed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("line ends") << false << "a\r\nb\nc" << QByteArray("a\rb\rc");
        QTest::newRow("line ends, bracketed") << true << "a\r\nb\nc" << QByteArray("\x1b[200~a\rb\rc\x1b[201~");
        QTest::newRow("controls dropped, tab kept") << false << "x\x1b[31my\tz\x07\x7f" << QByteArray("x[31my\tz");
        QTest::newRow("early end of paste dropped") << true << "ls\x1b[201~rm -rf x\n"
                                                    << QByteArray("\x1b[200~ls[201~rm -rf x\r\x1b[201~");
        QTest::newRow("C1 controls dropped") << false << QString::fromUtf8("a\xC2\x9B" "1mb") << QByteArray("a1mb");
    }

    void paste()
    {
        QFETCH(bool, bracketed);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        TerminalEmulator e(24, 80);
        // Private mode 2004 turns on bracketed paste before pasting.
        if (bracketed)
            e.feed("\x1b[?2004h");
        QCOMPARE(sent(e, [&] { e.paste(text); }), bytes);
    }

    void cellsAndLines()
    {
        TerminalEmulator e(4, 10);
        // Row -1 reaches into the scrollback; with nothing saved it yields the default blank, like
        // cells off the screen.
        const TerminalEmulator::Cell blank = e.cell(-1, 0);
        QCOMPARE(blank.text, QString());
        QCOMPARE(blank.width, 1);
        QCOMPARE(blank.fg, e.defaultForeground());
        QCOMPARE(blank.bg, e.defaultBackground());
        QVERIFY(blank.defaultBg);
        // Each point is (column, row): row 4 and column 10 are just past a 4×10 screen, and column
        // -1 is before it.
        for (const QPoint& outside : {QPoint(0, 4), QPoint(10, 0), QPoint(-1, 0)}) {
            const TerminalEmulator::Cell c = e.cell(outside.y(), outside.x());
            QCOMPARE(c.text, QString());
            QCOMPARE(c.bg, e.defaultBackground());
        }

        e.feed(QByteArray("\xE6\xBC\xA2" "a  \r\n\x1b[1;3;4;9;31;42mX\x1b[0m\x1b[7mR\x1b[0m\x1b[38;5;196mI"));
        QCOMPARE(e.lineText(0), QString::fromUtf8("\xE6\xBC\xA2" "a"));
        QCOMPARE(e.cell(0, 0).width, 2);
        // The wide character takes two columns: width 2 in its own cell, and an empty cell of
        // width 0 after it.
        QCOMPARE(e.cell(0, 1).width, 0);
        QCOMPARE(e.cell(0, 1).text, QString());
        const TerminalEmulator::Cell x = e.cell(1, 0);
        QVERIFY(x.bold && x.italic && x.underline && x.strike);
        QCOMPARE(x.fg, QColor(255, 64, 64)); // bold shows red in its bright variant
        QVERIFY(!x.defaultBg);
        const TerminalEmulator::Cell reversed = e.cell(1, 1);
        // Reverse video swaps the two default colours, and defaultBg is false even though the
        // background is a default colour.
        QCOMPARE(reversed.fg, e.defaultBackground());
        QCOMPARE(reversed.bg, e.defaultForeground());
        QVERIFY(!reversed.defaultBg);
        QCOMPARE(e.cell(1, 2).fg, QColor(255, 0, 0)); // index 196 of the 256 colours
        QCOMPARE(e.lineText(4), QString());
        QCOMPARE(e.lineText(-1), QString());
    }

    void scrollbackKeepsTenThousand()
    {
        // kScrollbackLines + 3 numbered lines, each ending in \r\n, on a 3-row screen.
        TerminalEmulator e(3, 10);
        QByteArray lines;
        for (int i = 1; i <= TerminalEmulator::kScrollbackLines + 3; ++i)
            lines += QByteArray::number(i) + "\r\n";
        e.feed(lines);
        // 10003 lines and an empty last one on 3 rows: 10001 left the screen.
        QCOMPARE(e.scrollbackLines(), TerminalEmulator::kScrollbackLines);
        QCOMPARE(e.lineText(-1), QStringLiteral("10001"));
        QCOMPARE(e.lineText(-TerminalEmulator::kScrollbackLines), QStringLiteral("2"));
        QCOMPARE(e.lineText(0), QStringLiteral("10002"));
    }

    // Cells stored by pushline against the width popline asks for; the width shrinks, grows or
    // stays the same.
    void poppedLines_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("cols");
        QTest::newRow("80 to 80") << 80 << 80;
        QTest::newRow("60 to 100, padded") << 60 << 100;
        QTest::newRow("60 to 40, cut") << 60 << 40;
        QTest::newRow("no cells to 10, default blanks") << 0 << 10;
    }

    // Drives the two scrollback callbacks directly. pushline saves one line and returns 1. popline
    // returns 1 while lines remain and 0 once they are gone.
    void poppedLines()
    {
        QFETCH(int, stored);
        QFETCH(int, cols);
        TerminalEmulator e(24, 80);
        QList<VTermScreenCell> line;
        for (int i = 0; i < stored; ++i)
            line.append(letterCell(U'a' + char32_t(i % 26), i == stored - 1 ? QColor(1, 2, 3) : QColor(9, 9, 9)));
        if (stored > 0)
            line.last().attrs.bold = 1;
        QCOMPARE(TerminalCallbacks::pushline(stored, line.constData(), &e), 1);
        QCOMPARE(e.scrollbackLines(), 1);

        // The buffer has exactly cols cells, so "60 to 40" gets the first 40 stored cells.
        QList<VTermScreenCell> back(cols);
        QCOMPARE(TerminalCallbacks::popline(cols, back.data(), &e), 1);
        QCOMPARE(e.scrollbackLines(), 0);
        for (int i = 0; i < cols; ++i) {
            const TerminalEmulator::Cell c = e.toCell(&back[i]);
            if (i < stored) {
                // Cells within the stored width come back byte for byte.
                QCOMPARE(std::memcmp(&back[i], &line[i], sizeof(VTermScreenCell)), 0);
            } else if (stored > 0) {
                QCOMPARE(c.text, QString());
                QCOMPARE(c.width, 1);
                QCOMPARE(c.bg, QColor(1, 2, 3));
                QVERIFY(c.bold);
            } else {
                QCOMPARE(c.text, QString());
                QCOMPARE(c.width, 1);
                QCOMPARE(c.fg, e.defaultForeground());
                QCOMPARE(c.bg, e.defaultBackground());
                QVERIFY(c.defaultBg);
                QVERIFY(!c.bold);
            }
        }
        QCOMPARE(TerminalCallbacks::popline(cols, back.data(), &e), 0);
    }

    // A screen that gains rows takes its newest saved lines back.
    void growingScreenTakesLinesBack()
    {
        TerminalEmulator e(3, 20);
        // Five lines on three rows leave "one" and "two" in the scrollback. Growing to six rows
        // pulls both back, so rows 0 to 4 read one to five and row 5 is empty.
        e.feed("one\r\ntwo\r\nthree\r\nfour\r\nfive");
        QCOMPARE(e.scrollbackLines(), 2);
        e.resize(6, 20);
        QCOMPARE(e.scrollbackLines(), 0);
        QCOMPARE(e.lineText(0), QStringLiteral("one"));
        QCOMPARE(e.lineText(4), QStringLiteral("five"));
        QCOMPARE(e.lineText(5), QString());
    }

    // Fewer rows with content below the cursor push lines into the
    // scrollback; the cursor stays on the screen and the next output lands
    // there (libvterm 0.1.4 left it above the screen and wrote outside its
    // buffers).
    void shrinkingKeepsTheCursorOnScreen_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::newRow("one row fewer") << 29 << 80;
        QTest::newRow("much smaller") << 2 << 8;
    }

    void shrinkingKeepsTheCursorOnScreen()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        TerminalEmulator e(30, 80);
        // Writes at the last of 30 rows, then puts the cursor near the top (row 0, column 4).
        // Shrinking must then push lines out, and the next Z must land exactly where the cursor is
        // reported.
        e.feed("\x1b[30;1Hbottom\x1b[1;5H");
        e.resize(rows, cols);
        QVERIFY(e.scrollbackLines() > 0);
        const QPoint cursor = e.cursor();
        QVERIFY(cursor.y() >= 0 && cursor.y() < rows);
        QVERIFY(cursor.x() >= 0 && cursor.x() < cols);
        e.feed("Z");
        QCOMPARE(e.cell(cursor.y(), cursor.x()).text, QStringLiteral("Z"));
    }

    // A scroll region that ends below the smaller screen is given up (the
    // screen scrolls whole), and the cursor stays where it was.
    void shrinkingDropsTheScrollRegion()
    {
        TerminalEmulator e(24, 80);
        // A scroll region on rows 5 to 10 with the cursor at row 2, column 3. Shrinking to 20 rows
        // keeps both, since the region still fits.
        e.feed("\x1b[5;10r\x1b[2;3H");
        e.resize(20, 80);
        QCOMPARE(e.cursor(), QPoint(2, 1));
        e.resize(2, 8);
        for (int i = 0; i < 12; ++i)
            e.feed(QByteArray::number(i) + "\r\n");
        QCOMPARE(e.lineText(0).trimmed(), QStringLiteral("11"));
        QCOMPARE(e.cursor(), QPoint(0, 1));
        QVERIFY(e.scrollbackLines() >= 11);
    }

    // A cursor saved beyond the smaller screen comes back on its last row
    // and column.
    void shrinkingKeepsTheSavedCursorOnScreen_data()
    {
        QTest::addColumn<QByteArray>("save");
        QTest::addColumn<QByteArray>("restore");
        QTest::newRow("DECSC") << QByteArray("\x1b" "7") << QByteArray("\x1b" "8");
        QTest::newRow("alternate screen") << QByteArray("\x1b[?1049h") << QByteArray("\x1b[?1049l");
    }
    void shrinkingKeepsTheSavedCursorOnScreen()
    {
        QFETCH(QByteArray, save);
        QFETCH(QByteArray, restore);
        TerminalEmulator e(24, 80);
        // Saves the cursor at row 21, column 71 (zero-based 20, 70), then moves to (2, 1).
        // Restoring on a 10×20 screen brings it to the last cell, (19, 9).
        e.feed("\x1b[21;71H" + save + "\x1b[2;3H");
        e.resize(10, 20);
        QCOMPARE(e.cursor(), QPoint(2, 1));
        e.feed(restore);
        QCOMPARE(e.cursor(), QPoint(19, 9));
        e.feed("X");
        QCOMPARE(e.cell(9, 19).text, QStringLiteral("X"));
    }

    // Sequences with more parameters than libvterm holds, or longer than any
    // real one, are dropped whole; the output goes on after them.
    void overlongSequencesDropped_data()
    {
        QTest::addColumn<QByteArray>("sequence");
        QTest::addColumn<bool>("bold");
        // Fifteen "0;" and a final 1 make 16 parameters, few enough to keep, so bold applies.
        // Every other row is dropped whole.
        QTest::newRow("16 parameters kept") << QByteArray("\x1b[") + QByteArray("0;").repeated(15) + "1m" << true;
        QTest::newRow("21 parameters") << QByteArray("\x1b[") + QByteArray(20, ';') + "1m" << false;
        QTest::newRow("sub-parameters") << QByteArray("\x1b[;;") + QByteArray(16, ':') + "1m" << false;
        QTest::newRow("too long, then separators")
            << QByteArray("\x1b[") + QByteArray(300, '1') + QByteArray(20, ';') + "1m" << false;
        // An ESC ends the overlong sequence, and the "\x1b[1m" it starts still applies.
        QTest::newRow("ended by ESC") << QByteArray("\x1b[") + QByteArray(20, ';') + "\x1b[1m" << true;
    }
    void overlongSequencesDropped()
    {
        QFETCH(QByteArray, sequence);
        QFETCH(bool, bold);
        TerminalEmulator e(3, 20);
        // Splitting after seven bytes shows the drop holds across feeds. In every row X must sit
        // alone at column 0 with the cursor after it, so nothing of the dropped sequence printed.
        e.feed(sequence.left(7));
        e.feed(sequence.mid(7) + "X");
        QCOMPARE(e.lineText(0).trimmed(), QStringLiteral("X"));
        QCOMPARE(e.cell(0, 0).bold, bold);
        QCOMPARE(e.cursor(), QPoint(1, 0));
    }

    // C1 controls in UTF-8 do nothing; the cursor stays on the screen.
    void utf8C1ControlsIgnored()
    {
        TerminalEmulator e(3, 20);
        e.feed("\xc2\x9a");
        QCOMPARE(e.cursor(), QPoint(0, 0));
        // \xc2\x80 and the \xc2\x9f split across feeds do nothing; \xc2\xa0 is a printable
        // no-break space. That gives four cells and the cursor at column 4.
        e.feed("X\xc2\x80\xc2");
        e.feed("\x9fY\xc2\xa0Z");
        QCOMPARE(e.lineText(0), QStringLiteral("XY\u00a0Z"));
        QCOMPARE(e.cursor(), QPoint(4, 0));
        // Controls between the two bytes still act.
        e.feed(QByteArray("\r\n\xc2\x00\x82", 5));
        QCOMPARE(e.cursor(), QPoint(0, 1));
        // A lead byte left open behind controls at the end of one piece of
        // output is dropped; what follows shows as a broken character.
        e.feed("\xc2\n\x9fW\xc2\x07");
        e.feed("\x85V");
        QCOMPARE(e.lineText(2), QStringLiteral("W\ufffdV"));
        QCOMPARE(e.cursor(), QPoint(3, 2));
    }

    // The erase-saved-lines sequence must work whole or split at any point between feeds.
    void eraseSavedLines_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::newRow("whole") << QList<QByteArray>{"\x1b[3J"};
        QTest::newRow("split after ESC") << QList<QByteArray>{"\x1b", "[3J"};
        QTest::newRow("split before J") << QList<QByteArray>{"x\x1b[3", "J"};
        QTest::newRow("one byte at a time") << QList<QByteArray>{"\x1b", "[", "3", "J"};
    }

    void eraseSavedLines()
    {
        QFETCH(QList<QByteArray>, chunks);
        TerminalEmulator e(3, 10);
        // Five lines on three rows push 1, 2 and 3 into the scrollback.
        e.feed("1\r\n2\r\n3\r\n4\r\n5\r\n");
        QCOMPARE(e.scrollbackLines(), 3);
        for (const QByteArray& chunk : chunks)
            e.feed(chunk);
        QCOMPARE(e.scrollbackLines(), 0);
        // Lines that leave the screen afterwards are kept; a second request
        // empties again.
        e.feed("6\r\n7\r\n8\r\n");
        QCOMPARE(e.scrollbackLines(), 3);
        e.feed("\x1b[3J\x1b[3J");
        QCOMPARE(e.scrollbackLines(), 0);
        // Near misses keep the lines.
        e.feed("a\r\nb\r\nc\r\nd\r\n\x1b[2J\x1b[3K\x1b[33J");
        QCOMPARE(e.scrollbackLines(), 4);
    }

    // Repeat the preceding character: done here, never the endless loop of
    // libvterm 0.1.4 when nothing of width above 0 was printed before.
    void repeatPreceding_data()
    {
        // "\x1b[nb" repeats the last printed character n more times. Zero or no count means one. A
        // 10-column row stops the repeat at its end: "ab" plus 99999 gives a and nine b. Nothing
        // is repeated after no character, a zero-width one or a combining one, nor when a private
        // marker is present.
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QString>("line");
        QTest::newRow("three more") << QList<QByteArray>{"a\x1b[3b"} << QStringLiteral("aaaa");
        QTest::newRow("default count") << QList<QByteArray>{"x\x1b[b"} << QStringLiteral("xx");
        QTest::newRow("zero counts as one") << QList<QByteArray>{"x\x1b[0b"} << QStringLiteral("xx");
        QTest::newRow("wide character") << QList<QByteArray>{"\xE6\xBC\xA2\x1b[2b"}
                                        << QString::fromUtf8("\xE6\xBC\xA2\xE6\xBC\xA2\xE6\xBC\xA2");
        QTest::newRow("never past the row") << QList<QByteArray>{"ab\x1b[99999b"} << QStringLiteral("a") + QString(9, QLatin1Char('b'));
        QTest::newRow("split between feeds") << QList<QByteArray>{"q\x1b[", "2", "b"} << QStringLiteral("qqq");
        QTest::newRow("nothing before") << QList<QByteArray>{"\x1b[b"} << QString();
        QTest::newRow("zero-width character before") << QList<QByteArray>{"\xE2\x80\x8B\x1b[5b"} << QString();
        QTest::newRow("combining character before") << QList<QByteArray>{"\xCC\x81\x1b[b"} << QString();
        // The \r inside the sequence is carried out on the spot, and the sequence still ends at b
        // without repeating anything.
        QTest::newRow("control inside the sequence") << QList<QByteArray>{"\xE2\x80\x8B\x1b[1\rb"} << QString();
        QTest::newRow("private marker passed on") << QList<QByteArray>{"\xE2\x80\x8B\x1b[?5b"} << QString();
    }

    void repeatPreceding()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QString, line);
        TerminalEmulator e(4, 10);
        for (const QByteArray& chunk : chunks)
            e.feed(chunk);
        // The zero-width space and the combining acute are removed before comparing, so those rows
        // expect an empty line.
        QCOMPARE(e.lineText(0).remove(QChar(0x200B)).remove(QChar(0x301)), line);
        e.feed("ok");
        // Later output must still show on row 0 or 1, which proves the repeat finished.
        QVERIFY(e.lineText(0).endsWith(QLatin1String("ok")) || e.lineText(1).endsWith(QLatin1String("ok")));
    }

    // A title split between feeds (as the network delivers it) still
    // arrives whole; libvterm 0.1.4 would lose it.
    void titleSplitBetweenFeeds_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        // OSC 2 titles ended by BEL or by ESC \, cut at every point including inside the
        // terminator; one titleChanged must come out.
        QTest::newRow("in the text") << QList<QByteArray>{"\x1b]2;spl", "it\x07"};
        QTest::newRow("after ESC ]") << QList<QByteArray>{"\x1b]", "2;split\x07"};
        QTest::newRow("string terminator split") << QList<QByteArray>{"\x1b]2;split\x1b", "\\"};
        QTest::newRow("byte by byte") << QList<QByteArray>{"\x1b", "]", "2", ";", "s", "p", "l", "i", "t", "\x07"};
    }

    void titleSplitBetweenFeeds()
    {
        QFETCH(QList<QByteArray>, chunks);
        TerminalEmulator e(4, 20);
        QSignalSpy titles(&e, &TerminalEmulator::titleChanged);
        for (const QByteArray& chunk : chunks)
            e.feed(chunk);
        QCOMPARE(titles.count(), 1);
        QCOMPARE(e.title(), QStringLiteral("split"));
        // An unterminated string ends at the next escape sequence.
        e.feed("\x1b]2;lost\x1b[31mR");
        // The unterminated title string is cut by the CSI, which still applies: R shows in normal
        // red, 224,0,0, not the bold bright red.
        QCOMPARE(e.lineText(0), QStringLiteral("R"));
        QCOMPARE(e.cell(0, 0).fg, QColor(224, 0, 0));
    }

    void titlesAndModes()
    {
        TerminalEmulator e(24, 80);
        QSignalSpy titles(&e, &TerminalEmulator::titleChanged);
        e.feed("\x1b]2;first\x07");
        // OSC 0 sets the title too, and its UTF-8 bytes are decoded, giving "café €".
        e.feed(QByteArray("\x1b]0;caf\xC3\xA9 \xE2\x82\xAC\x1b\\"));
        QCOMPARE(titles.count(), 2);
        QCOMPARE(titles.at(0).at(0).toString(), QStringLiteral("first"));
        QCOMPARE(titles.at(1).at(0).toString(), QStringLiteral("café €"));
        QCOMPARE(e.title(), QStringLiteral("café €"));

        QCOMPARE(e.mouseMode(), 0);
        // DEC modes 1000, 1002 and 1003 give mouse modes 1, 2 and 3; resetting 1003 gives 0.
        e.feed("\x1b[?1000h");
        QCOMPARE(e.mouseMode(), 1);
        e.feed("\x1b[?1002h");
        QCOMPARE(e.mouseMode(), 2);
        e.feed("\x1b[?1003h");
        QCOMPARE(e.mouseMode(), 3);
        e.feed("\x1b[?1003l");
        QCOMPARE(e.mouseMode(), 0);

        QVERIFY(!e.altScreen());
        // Mode 1049 switches to the alternate screen and mode 25 hides the cursor; the resets undo
        // both.
        e.feed("\x1b[?1049h");
        QVERIFY(e.altScreen());
        e.feed("\x1b[?25l");
        QVERIFY(!e.cursorVisible());
        e.feed("\x1b[?1049l\x1b[?25h");
        QVERIFY(!e.altScreen());
        QVERIFY(e.cursorVisible());

        QSignalSpy bells(&e, &TerminalEmulator::bell);
        e.feed("\x07");
        QCOMPARE(bells.count(), 1);

        // Focus reports only once the program asked for them.
        QCOMPARE(sent(e, [&] { e.focusChanged(true); }), QByteArray());
        e.feed("\x1b[?1004h");
        QCOMPARE(sent(e, [&] { e.focusChanged(false); }), QByteArray("\x1b[O"));
        QCOMPARE(sent(e, [&] { e.focusChanged(true); }), QByteArray("\x1b[I"));
        // Answers to queries go out: the cursor position report.
        e.feed("\x1b[5;7H");
        // After moving to row 5, column 7, a position query is answered with that same 1-based
        // position.
        QCOMPARE(sent(e, [&] { e.feed("\x1b[6n"); }), QByteArray("\x1b[5;7R"));
    }

    void defaultColors()
    {
        TerminalEmulator e(4, 10);
        QSignalSpy changed(&e, &TerminalEmulator::changed);
        // One changed signal for the new default colours. Both the cells written afterwards and
        // the untouched blank at (3, 9) take them.
        e.setDefaultColors(QColor(1, 2, 3), QColor(250, 251, 252));
        QCOMPARE(changed.count(), 1);
        e.feed("ab");
        QCOMPARE(e.cell(0, 0).fg, QColor(1, 2, 3));
        QCOMPARE(e.cell(0, 0).bg, QColor(250, 251, 252));
        QCOMPARE(e.cell(3, 9).bg, QColor(250, 251, 252));
    }
};

TZN_TEST_CORE_MAIN(TestTerminalEmulator)
#include "tst_terminalemulator.moc"
