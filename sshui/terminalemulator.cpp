#include "sshui/terminalemulator.h"

#include "sshui/terminalcallbacks.h"

#include <cstring>

// The scrollback keeps libvterm's cell records as they come; their layout
// binds what a stored line is.
static_assert(sizeof(VTermScreenCell) == 40, "libvterm cell layout changed");

namespace {

constexpr int kMinRows = 2;
constexpr int kMinCols = 8;
constexpr int kCellSize = int(sizeof(VTermScreenCell));
constexpr uint32_t kWideRightHalf = 0xFFFFFFFFu;
// Control sequences held back longer than these are passed on as they are.
constexpr qsizetype kMaxHeldSequence = 256;
// libvterm 0.1.4 keeps 16 parameters of a control sequence and writes past
// them for every further ';' or ':'.
constexpr int kMaxCsiSeparators = 15;
constexpr qsizetype kMaxHeldString = 65536;

VTermColor rgbColor(const QColor& c)
{
    VTermColor color;
    vterm_color_rgb(&color, uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue()));
    return color;
}

// A blank cell in the terminal's default colours.
VTermScreenCell blankCell(const QColor& fg, const QColor& bg)
{
    VTermScreenCell cell;
    std::memset(&cell, 0, sizeof cell);
    cell.width = 1;
    cell.fg = rgbColor(fg);
    cell.fg.type |= VTERM_COLOR_DEFAULT_FG;
    cell.bg = rgbColor(bg);
    cell.bg.type |= VTERM_COLOR_DEFAULT_BG;
    return cell;
}

// Keys that libvterm encodes itself.
int vtermKey(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Escape: return VTERM_KEY_ESCAPE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VTERM_KEY_TAB;
    case Qt::Key_Backspace: return VTERM_KEY_BACKSPACE;
    case Qt::Key_Return:
    case Qt::Key_Enter: return modifiers & Qt::KeypadModifier ? VTERM_KEY_KP_ENTER : VTERM_KEY_ENTER;
    case Qt::Key_Insert: return VTERM_KEY_INS;
    case Qt::Key_Delete: return VTERM_KEY_DEL;
    case Qt::Key_Home: return VTERM_KEY_HOME;
    case Qt::Key_End: return VTERM_KEY_END;
    case Qt::Key_Left: return VTERM_KEY_LEFT;
    case Qt::Key_Up: return VTERM_KEY_UP;
    case Qt::Key_Right: return VTERM_KEY_RIGHT;
    case Qt::Key_Down: return VTERM_KEY_DOWN;
    case Qt::Key_PageUp: return VTERM_KEY_PAGEUP;
    case Qt::Key_PageDown: return VTERM_KEY_PAGEDOWN;
    default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return VTERM_KEY_FUNCTION(key - Qt::Key_F1 + 1);
    return VTERM_KEY_NONE;
}

// Characters a paste may carry: no C0 or C1 control but tab and CR, no DEL.
bool pastable(char32_t c)
{
    if (c == U'\t' || c == U'\r')
        return true;
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c <= 0x9F);
}

} // namespace

int TerminalCallbacks::damage(VTermRect rect, void* user)
{
    Q_UNUSED(rect);
    Q_EMIT static_cast<TerminalEmulator*>(user)->changed();
    return 1;
}

int TerminalCallbacks::moverect(VTermRect dest, VTermRect src, void* user)
{
    Q_UNUSED(dest);
    Q_UNUSED(src);
    Q_EMIT static_cast<TerminalEmulator*>(user)->changed();
    return 1;
}

int TerminalCallbacks::movecursor(VTermPos pos, VTermPos oldpos, int visible, void* user)
{
    Q_UNUSED(oldpos);
    auto* e = static_cast<TerminalEmulator*>(user);
    e->m_cursor = QPoint(pos.col, pos.row);
    e->m_cursorVisible = visible != 0;
    Q_EMIT e->changed();
    return 1;
}

int TerminalCallbacks::settermprop(VTermProp prop, VTermValue* value, void* user)
{
    auto* e = static_cast<TerminalEmulator*>(user);
    switch (prop) {
    case VTERM_PROP_CURSORVISIBLE:
        e->m_cursorVisible = value->boolean != 0;
        break;
    case VTERM_PROP_ALTSCREEN:
        e->m_altScreen = value->boolean != 0;
        break;
    case VTERM_PROP_TITLE:
        // libvterm 0.1.4 hands the title over whole: one fragment that
        // is both the first and the last.
        e->m_titleBuffer = QByteArray(value->string ? value->string : "");
        e->m_title = QString::fromUtf8(e->m_titleBuffer);
        Q_EMIT e->titleChanged(e->m_title);
        break;
    case VTERM_PROP_MOUSE:
        e->m_mouseMode = value->number;
        break;
    default:
        break;
    }
    Q_EMIT e->changed();
    return 1;
}

int TerminalCallbacks::bell(void* user)
{
    Q_EMIT static_cast<TerminalEmulator*>(user)->bell();
    return 1;
}

int TerminalCallbacks::pushline(int cols, const VTermScreenCell* cells, void* user)
{
    auto* e = static_cast<TerminalEmulator*>(user);
    e->m_scrollback.append(QByteArray(reinterpret_cast<const char*>(cells), qMax(0, cols) * kCellSize));
    while (e->m_scrollback.size() > TerminalEmulator::kScrollbackLines)
        e->m_scrollback.removeFirst();
    return 1;
}

int TerminalCallbacks::popline(int cols, VTermScreenCell* cells, void* user)
{
    auto* e = static_cast<TerminalEmulator*>(user);
    if (e->m_scrollback.isEmpty())
        return 0;
    const QByteArray line = e->m_scrollback.takeLast();
    const int stored = int(line.size() / kCellSize);
    const auto* from = reinterpret_cast<const VTermScreenCell*>(line.constData());
    const int copied = qMin(stored, cols);
    if (copied > 0)
        std::memcpy(cells, from, size_t(copied) * sizeof(VTermScreenCell));
    // Padding takes the style of the last stored cell; a line stored
    // without cells pads with default blanks.
    VTermScreenCell pad = blankCell(e->m_defaultFg, e->m_defaultBg);
    if (stored > 0) {
        pad.attrs = from[stored - 1].attrs;
        pad.fg = from[stored - 1].fg;
        pad.bg = from[stored - 1].bg;
    }
    for (int i = copied; i < cols; ++i)
        cells[i] = pad;
    return 1;
}

int TerminalCallbacks::sbclear(void* user)
{
    static_cast<TerminalEmulator*>(user)->m_scrollback.clear();
    return 1;
}

void TerminalCallbacks::output(const char* bytes, size_t length, void* user)
{
    Q_EMIT static_cast<TerminalEmulator*>(user)->output(QByteArray(bytes, qsizetype(length)));
}

namespace {

// In libvterm's slot order (0.1.4 has no slot for erasing the saved lines;
// TerminalEmulator::write spots that request itself).
const VTermScreenCallbacks kScreenCallbacks = {
    TerminalCallbacks::damage,   TerminalCallbacks::moverect, TerminalCallbacks::movecursor,
    TerminalCallbacks::settermprop, TerminalCallbacks::bell,  nullptr,
    TerminalCallbacks::pushline, TerminalCallbacks::popline,
};

// The sequences after which libvterm 0.1.4 holds a saved cursor position:
// DECSC and the private modes 1048 and 1049 set (it has no SCOSC).
bool savesCursor(const QByteArray& sequence)
{
    if (sequence == "\x1b" "7")
        return true;
    if (!sequence.startsWith("\x1b[?") || !sequence.endsWith('h'))
        return false;
    const QList<QByteArray> modes = sequence.mid(3, sequence.size() - 4).split(';');
    return modes.contains("1048") || modes.contains("1049");
}

} // namespace

TerminalEmulator::TerminalEmulator(int rows, int cols, QObject* parent)
    : QObject(parent)
    , m_rows(qMax(kMinRows, rows))
    , m_cols(qMax(kMinCols, cols))
{
    m_terminal = vterm_new(m_rows, m_cols);
    vterm_set_utf8(m_terminal, 1);
    vterm_output_set_callback(m_terminal, TerminalCallbacks::output, this);
    m_screen = vterm_obtain_screen(m_terminal);
    vterm_screen_set_callbacks(m_screen, &kScreenCallbacks, this);
    vterm_screen_set_damage_merge(m_screen, VTERM_DAMAGE_SCROLL);
    vterm_screen_enable_altscreen(m_screen, 1);
    vterm_state_set_bold_highbright(vterm_obtain_state(m_terminal), 1);
    vterm_screen_reset(m_screen, 1);
    setDefaultColors(m_defaultFg, m_defaultBg);
}

TerminalEmulator::~TerminalEmulator()
{
    vterm_free(m_terminal);
}

void TerminalEmulator::feed(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    QByteArray data = m_pendingUtf8 + bytes;
    m_pendingUtf8.clear();
    // Hold back an unfinished UTF-8 sequence at the end for the next call.
    const qsizetype length = data.size();
    for (qsizetype p = length - 1; p >= qMax<qsizetype>(0, length - 4); --p) {
        const auto byte = uchar(data.at(p));
        if ((byte & 0xC0) == 0x80)
            continue;
        const int expected = byte > 0xEF ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        if (length - p < expected) {
            m_pendingUtf8 = data.mid(p);
            data.truncate(p);
        }
        break;
    }
    if (!data.isEmpty())
        write(data);
}

// Writes to libvterm. A control sequence is held back until it is complete
// and then written whole, so that one split between two feeds (output comes
// as the network delivers it) arrives as one: libvterm 0.1.4 loses a
// string sequence such as a title that it receives in two writes. Two
// sequences are handled here:
// - CSI 3 J (erase the saved lines), which libvterm 0.1.4 swallows: the
//   scrollback is emptied at that point of the output;
// - CSI Ps b (repeat the preceding character), on which libvterm 0.1.4
//   loops for ever when no character of width above 0 was printed before
//   it (a lone combining or zero-width character at the start of a line
//   is enough): the character left of the cursor is repeated here, or
//   nothing.
// C1 controls written in UTF-8 are dropped (see below).
// A control sequence with more parameters than libvterm 0.1.4 has room for,
// or longer than any real one, is dropped whole: that libvterm would write
// the extra parameters past the end of its own buffer.
void TerminalEmulator::write(const QByteArray& data)
{
    qsizetype runStart = 0;
    auto passRun = [&](qsizetype end) {
        if (end > runStart)
            vterm_input_write(m_terminal, data.constData() + runStart, size_t(end - runStart));
        runStart = end;
    };
    auto passHeld = [&] {
        if (!m_held.isEmpty()) {
            vterm_input_write(m_terminal, m_held.constData(), size_t(m_held.size()));
            if (savesCursor(m_held)) {
                VTermPos pos;
                vterm_state_get_cursorpos(vterm_obtain_state(m_terminal), &pos);
                m_savedCursor = QPoint(pos.col, pos.row);
            }
        }
        m_held.clear();
        m_scan = Ground;
    };
    // C0 controls other than ESC, CAN and SUB take effect inside a sequence.
    auto carriedOut = [](uchar byte) { return byte < 0x20 && byte != 0x1B && byte != 0x18 && byte != 0x1A; };
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto byte = uchar(data.at(i));
        if (m_scan == Ground) {
            if (byte == 0xC2) {
                // A C1 control in UTF-8 (U+0080 to U+009F): libvterm 0.1.4
                // takes it for a character of no width and moves the cursor
                // one column left, off the screen at the first column. Its
                // decoder lets C0 controls stand between the two bytes.
                qsizetype j = i + 1;
                while (j < data.size() && uchar(data.at(j)) < 0x20 && uchar(data.at(j)) != 0x1B)
                    ++j;
                const bool c1 = j < data.size() && uchar(data.at(j)) >= 0x80 && uchar(data.at(j)) <= 0x9F;
                if (c1 || (j == data.size() && j > i + 1)) {
                    // The lead byte and the C1 byte go; the controls between
                    // them act. A lead left open behind controls at the end
                    // of the output goes too.
                    passRun(i);
                    if (j > i + 1)
                        vterm_input_write(m_terminal, data.constData() + i + 1, size_t(j - i - 1));
                    runStart = c1 ? j + 1 : j;
                    i = c1 ? j : j - 1;
                    continue;
                }
            }
            if (byte == 0x1B) {
                passRun(i);
                runStart = i + 1;
                m_held = QByteArray(1, char(byte));
                m_scan = Escape;
            }
            continue;
        }
        runStart = i + 1;
        switch (m_scan) {
        case Escape:
            if (byte == '[' && m_held.size() == 1) {
                m_held.append(char(byte));
                m_scan = Csi;
                m_csiPlain = true;
                m_csiSeparators = 0;
            } else if (m_held.size() == 1
                       && (byte == ']' || byte == 'P' || byte == '_' || byte == '^' || byte == 'X')) {
                m_held.append(char(byte));
                m_scan = String;
            } else if (byte >= 0x20 && byte <= 0x2F) {
                m_held.append(char(byte)); // an intermediate byte
            } else if (carriedOut(byte)) {
                vterm_input_write(m_terminal, data.constData() + i, 1);
            } else if (byte == 0x1B) {
                passHeld();
                m_held = QByteArray(1, char(byte));
                m_scan = Escape;
            } else {
                m_held.append(char(byte));
                passHeld();
            }
            break;
        case Csi:
            if ((byte == ';' || byte == ':') && ++m_csiSeparators > kMaxCsiSeparators) {
                m_held.clear();
                m_scan = CsiDropped;
            } else if (byte >= 0x30 && byte <= 0x3F) {
                if (byte >= 0x3C)
                    m_csiPlain = false; // a private marker
                m_held.append(char(byte));
            } else if (byte >= 0x20 && byte <= 0x2F) {
                m_csiPlain = false; // an intermediate byte
                m_held.append(char(byte));
            } else if (byte >= 0x40 && byte <= 0x7E) {
                const QByteArray params = m_held.mid(2);
                if (byte == 'b' && m_csiPlain) {
                    m_held.clear();
                    m_scan = Ground;
                    repeatPrevious(params);
                } else {
                    m_held.append(char(byte));
                    passHeld();
                    if (byte == 'J' && m_csiPlain && params == "3")
                        TerminalCallbacks::sbclear(this);
                }
            } else if (carriedOut(byte)) {
                vterm_input_write(m_terminal, data.constData() + i, 1);
            } else if (byte == 0x1B) {
                passHeld();
                m_held = QByteArray(1, char(byte));
                m_scan = Escape;
            } else {
                m_held.append(char(byte)); // DEL, CAN, SUB or a character: libvterm decides
                if (byte != 0x7F)
                    passHeld();
            }
            break;
        case CsiDropped:
            if (byte >= 0x40 && byte <= 0x7E) {
                m_scan = Ground; // its final byte: the sequence is over
            } else if (byte == 0x1B) {
                m_held = QByteArray(1, char(byte));
                m_scan = Escape;
            } else if (byte == 0x18 || byte == 0x1A) {
                m_scan = Ground;
            } else if (carriedOut(byte)) {
                vterm_input_write(m_terminal, data.constData() + i, 1);
            }
            break;
        case String:
            m_held.append(char(byte));
            if (byte == 0x07 || byte == 0x18 || byte == 0x1A)
                passHeld();
            else if (byte == 0x1B)
                m_scan = StringEscape;
            break;
        case StringEscape:
            if (byte == '\\') {
                m_held.append(char(byte));
                passHeld();
            } else {
                // The string ends without its terminator; the ESC starts
                // the next sequence.
                m_held.chop(1);
                passHeld();
                m_held = QByteArray(1, '\x1b');
                m_scan = Escape;
                --i;
            }
            break;
        default:
            break;
        }
        if (m_scan == Csi && m_held.size() > kMaxHeldSequence) {
            m_held.clear();
            m_scan = CsiDropped;
        } else if (m_scan != Ground && m_scan != CsiDropped && m_held.size() > kMaxHeldString) {
            passHeld();
        }
    }
    if (m_scan == Ground)
        passRun(data.size());
    vterm_screen_flush_damage(m_screen);
}

void TerminalEmulator::repeatPrevious(const QByteArray& params)
{
    const int count = qMax(1, params.split(';').constFirst().toInt());
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(m_terminal), &pos);
    int col = pos.col - 1;
    VTermScreenCell cell;
    if (col < 0 || !vterm_screen_get_cell(m_screen, VTermPos{pos.row, col}, &cell))
        return;
    if (cell.chars[0] == kWideRightHalf && (--col < 0 || !vterm_screen_get_cell(m_screen, VTermPos{pos.row, col}, &cell)))
        return;
    if (cell.chars[0] == 0 || cell.chars[0] == kWideRightHalf || cell.width < 1)
        return;
    QString glyph;
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
        const char32_t code = cell.chars[i];
        glyph += QString::fromUcs4(&code, 1);
    }
    // Like the sequence itself, never past the end of the row.
    const int times = qMin(count, (m_cols - pos.col) / int(cell.width));
    if (times <= 0)
        return;
    const QByteArray bytes = glyph.toUtf8().repeated(times);
    vterm_input_write(m_terminal, bytes.constData(), size_t(bytes.size()));
}

void TerminalEmulator::key(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    int mask = VTERM_MOD_NONE;
    if (modifiers & Qt::ShiftModifier)
        mask |= VTERM_MOD_SHIFT;
    if (modifiers & Qt::AltModifier)
        mask |= VTERM_MOD_ALT;
    if (modifiers & Qt::ControlModifier)
        mask |= VTERM_MOD_CTRL;
    const auto mod = VTermModifier(mask);

    const int special = vtermKey(key, modifiers);
    if (special != VTERM_KEY_NONE) {
        vterm_keyboard_key(m_terminal, VTermKey(special), mod);
        return;
    }
    const bool control = modifiers & Qt::ControlModifier;
    if (control && (modifiers & Qt::AltModifier) && !text.isEmpty() && text.at(0).unicode() > 31) {
        // Characters typed with AltGr reach us as Control+Alt.
        for (const char32_t c : text.toUcs4())
            vterm_keyboard_unichar(m_terminal, c, VTERM_MOD_NONE);
        return;
    }
    if (control && key >= Qt::Key_A && key <= Qt::Key_Z) {
        vterm_keyboard_unichar(m_terminal, uint32_t(key + 32), mod);
        return;
    }
    if (control
        && (key == Qt::Key_Space || key == Qt::Key_BracketLeft || key == Qt::Key_Backslash
            || key == Qt::Key_BracketRight)) {
        vterm_keyboard_unichar(m_terminal, uint32_t(key), mod);
        return;
    }
    const auto withoutShift = VTermModifier(mask & ~VTERM_MOD_SHIFT);
    for (const char32_t c : text.toUcs4()) {
        if (c < 32 && !control)
            continue;
        vterm_keyboard_unichar(m_terminal, c, withoutShift);
    }
}

void TerminalEmulator::paste(const QString& text)
{
    vterm_keyboard_start_paste(m_terminal);
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    lines.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    for (const char32_t c : lines.toUcs4()) {
        if (pastable(c))
            vterm_keyboard_unichar(m_terminal, c, VTERM_MOD_NONE);
    }
    vterm_keyboard_end_paste(m_terminal);
}

void TerminalEmulator::resize(int rows, int cols)
{
    rows = qMax(kMinRows, rows);
    cols = qMax(kMinCols, cols);
    if (rows == m_rows && cols == m_cols)
        return;
    const bool fewerRows = rows < m_rows;
    m_rows = rows;
    m_cols = cols;
    vterm_set_size(m_terminal, rows, cols);
    // libvterm 0.1.4 moves the cursor above the screen when fewer rows push
    // lines into the scrollback while there is content below the cursor;
    // the next output would then be written outside its buffers. Put the
    // cursor back on the screen.
    // It also keeps a scroll region that now ends below the last row, and
    // scrolling it then moves memory by a negative size: the region goes
    // back to the whole screen (the program redraws for the new size anyway),
    // the cursor staying where it was.
    // And a saved cursor beyond the new grid is restored as it is, read and
    // written outside the screen: it is saved again inside the grid.
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(m_terminal), &pos);
    const auto cup = [](int row, int col) {
        return QByteArray("\x1b[") + QByteArray::number(row + 1) + ';' + QByteArray::number(col + 1) + 'H';
    };
    QByteArray fix;
    if (fewerRows)
        fix += "\x1b[r";
    if (m_savedCursor.y() >= rows || m_savedCursor.x() >= cols) {
        m_savedCursor = QPoint(qMin(m_savedCursor.x(), cols - 1), qMin(m_savedCursor.y(), rows - 1));
        fix += cup(m_savedCursor.y(), m_savedCursor.x()) + "\x1b" "7";
    }
    if (!fix.isEmpty() || pos.row < 0 || pos.row >= rows || pos.col < 0 || pos.col >= cols) {
        fix += cup(qBound(0, pos.row, rows - 1), qBound(0, pos.col, cols - 1));
        vterm_input_write(m_terminal, fix.constData(), size_t(fix.size()));
    }
    vterm_screen_flush_damage(m_screen);
    Q_EMIT changed();
}

void TerminalEmulator::focusChanged(bool focused)
{
    VTermState* state = vterm_obtain_state(m_terminal);
    if (focused)
        vterm_state_focus_in(state);
    else
        vterm_state_focus_out(state);
}

void TerminalEmulator::setDefaultColors(const QColor& fg, const QColor& bg)
{
    m_defaultFg = fg;
    m_defaultBg = bg;
    const VTermColor vfg = rgbColor(fg);
    const VTermColor vbg = rgbColor(bg);
    vterm_state_set_default_colors(vterm_obtain_state(m_terminal), &vfg, &vbg);
    Q_EMIT changed();
}

TerminalEmulator::Cell TerminalEmulator::defaultCell() const
{
    Cell cell;
    cell.fg = m_defaultFg;
    cell.bg = m_defaultBg;
    return cell;
}

QColor TerminalEmulator::toColor(const void* vtermColor, bool foreground) const
{
    VTermColor color = *static_cast<const VTermColor*>(vtermColor);
    if (foreground && VTERM_COLOR_IS_DEFAULT_FG(&color))
        return m_defaultFg;
    if (!foreground && VTERM_COLOR_IS_DEFAULT_BG(&color))
        return m_defaultBg;
    vterm_screen_convert_color_to_rgb(m_screen, &color);
    return QColor(color.rgb.red, color.rgb.green, color.rgb.blue);
}

TerminalEmulator::Cell TerminalEmulator::toCell(const void* vtermCell) const
{
    const auto& c = *static_cast<const VTermScreenCell*>(vtermCell);
    Cell cell;
    if (c.chars[0] == kWideRightHalf) {
        cell.width = 0;
    } else {
        for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && c.chars[i] != 0; ++i) {
            const char32_t code = c.chars[i];
            cell.text += QString::fromUcs4(&code, 1);
        }
        cell.width = c.width;
    }
    cell.bold = c.attrs.bold;
    cell.italic = c.attrs.italic;
    cell.underline = c.attrs.underline != VTERM_UNDERLINE_OFF;
    cell.strike = c.attrs.strike;
    cell.fg = toColor(&c.fg, true);
    cell.bg = toColor(&c.bg, false);
    cell.defaultBg = VTERM_COLOR_IS_DEFAULT_BG(&c.bg);
    if (c.attrs.reverse) {
        std::swap(cell.fg, cell.bg);
        cell.defaultBg = false;
    }
    return cell;
}

TerminalEmulator::Cell TerminalEmulator::cell(int row, int col) const
{
    if (col < 0)
        return defaultCell();
    if (row < 0) {
        const qsizetype index = row + m_scrollback.size();
        if (index < 0)
            return defaultCell();
        const QByteArray& line = m_scrollback.at(index);
        if (col >= line.size() / kCellSize)
            return defaultCell();
        return toCell(line.constData() + qsizetype(col) * kCellSize);
    }
    if (row >= m_rows || col >= m_cols)
        return defaultCell();
    VTermScreenCell c;
    if (!vterm_screen_get_cell(m_screen, VTermPos{row, col}, &c))
        return defaultCell();
    return toCell(&c);
}

QString TerminalEmulator::lineText(int row) const
{
    if (row >= m_rows)
        return QString();
    int count = m_cols;
    if (row < 0) {
        const qsizetype index = row + m_scrollback.size();
        if (index >= 0)
            count = int(m_scrollback.at(index).size() / kCellSize);
    }
    QString text;
    for (int col = 0; col < count; ++col) {
        const Cell c = cell(row, col);
        if (c.width == 0)
            continue;
        text += c.text.isEmpty() ? QStringLiteral(" ") : c.text;
    }
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}
