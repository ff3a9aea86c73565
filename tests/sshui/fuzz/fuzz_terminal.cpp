// libFuzzer target of the terminal emulator: an input is a script of
// remote output chunks, size changes, keys, pastes and reads of every cell
// (see README.md). Besides crashes and sanitizer reports it aborts with
// "FINDING:" when the scrollback holds more than 10000 lines, the cursor
// leaves the grid, or the grid leaves its limits.
#include "sshui/terminalemulator.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void finding(const char* what)
{
    std::fprintf(stderr, "FINDING: %s\n", what);
    std::abort();
}

void check(const TerminalEmulator& e)
{
    if (e.scrollbackLines() > TerminalEmulator::kScrollbackLines)
        finding("scrollback beyond its limit");
    if (e.rows() < 2 || e.cols() < 8)
        finding("grid below its limits");
    const QPoint c = e.cursor();
    if (c.x() < 0 || c.y() < 0 || c.x() > e.cols() || c.y() >= e.rows())
    {
        std::fprintf(stderr, "cursor %d,%d on %d x %d\n", c.x(), c.y(), e.cols(), e.rows());
        finding("cursor outside the grid");
    }
}

void readRow(const TerminalEmulator& e, int row)
{
    (void)e.lineText(row);
    for (int col = -1; col <= e.cols() + 1; ++col)
        (void)e.cell(row, col);
}

// The screen, the newest and the oldest saved lines and one step beyond
// each end (reading all 10000 saved lines every time would only slow the
// search down).
void readAll(const TerminalEmulator& e)
{
    const int saved = e.scrollbackLines();
    for (int row = -qMin(saved, 64) - 1; row <= e.rows(); ++row)
        readRow(e, row);
    for (int row = -saved - 1; row < qMin(-saved + 8, 0); ++row)
        readRow(e, row);
}

const int kKeys[] = {Qt::Key_Escape, Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Backspace, Qt::Key_Return,
                     Qt::Key_Enter,  Qt::Key_Up,   Qt::Key_Down,    Qt::Key_PageUp,    Qt::Key_F1,
                     Qt::Key_F35,    Qt::Key_A,    Qt::Key_Z,       Qt::Key_Space,     Qt::Key_BracketLeft,
                     Qt::Key_Backslash, Qt::Key_At, 0};

} // namespace

// Script: one operation byte, then its operands.
//   0x00-0xEF  feed the next (op & 0x3F) + 1 bytes
//   0xF0       resize to (next byte % 70) rows and (next byte % 250) columns
//   0xF1       a key: table index, modifiers byte, then (op byte & 7) bytes of text
//   0xF2       paste the next (byte) bytes as UTF-8
//   0xF3       focus in or out (next byte's low bit)
//   0xF4       read every cell and line
//   other      default colours from the next six bytes
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TerminalEmulator e(24, 80);
    size_t i = 0;
    auto take = [&](size_t n) {
        n = std::min(n, size - i);
        const QByteArray bytes(reinterpret_cast<const char*>(data + i), qsizetype(n));
        i += n;
        return bytes;
    };
    auto next = [&]() -> int { return i < size ? data[i++] : 0; };
    int operations = 0;
    int reads = 0;
    while (i < size && ++operations < 4096) {
        const int op = data[i++];
        if (op < 0xF0) {
            e.feed(take(size_t(op & 0x3F) + 1));
        } else if (op == 0xF0) {
            const int rows = next() % 70;
            const int cols = next() % 250;
            e.resize(rows, cols);
        } else if (op == 0xF1) {
            const int key = kKeys[size_t(next()) % (sizeof kKeys / sizeof kKeys[0])];
            const int mods = next();
            Qt::KeyboardModifiers modifiers;
            if (mods & 1)
                modifiers |= Qt::ShiftModifier;
            if (mods & 2)
                modifiers |= Qt::ControlModifier;
            if (mods & 4)
                modifiers |= Qt::AltModifier;
            if (mods & 8)
                modifiers |= Qt::KeypadModifier;
            e.key(key, modifiers, QString::fromUtf8(take(size_t(mods >> 4) & 7)));
        } else if (op == 0xF2) {
            e.paste(QString::fromUtf8(take(size_t(next()))));
        } else if (op == 0xF3) {
            e.focusChanged(next() & 1);
        } else if (op == 0xF4) {
            if (++reads <= 16) // reading is the slow part; a few times suffice
                readAll(e);
        } else {
            const QByteArray c = take(6);
            if (c.size() == 6)
                e.setDefaultColors(QColor(uchar(c[0]), uchar(c[1]), uchar(c[2])),
                                   QColor(uchar(c[3]), uchar(c[4]), uchar(c[5])));
        }
        check(e);
    }
    readAll(e);
    return 0;
}
