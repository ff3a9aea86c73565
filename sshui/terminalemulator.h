// The terminal behind an SSH console: one libvterm terminal with its screen
// layer, a scrollback of at most 10000 lines, and the encoding of keys and
// pasted text into bytes for the remote side.
//
// `feed` takes the bytes the remote program writes (UTF-8 sequences split
// between calls are held back whole); `output` hands out the bytes for the
// remote side (keys, pastes and the terminal's answers to queries). It draws
// nothing: the terminal widget reads its cells, cursor and scrollback.
//
// Threads: GUI thread only. libvterm calls back only from inside the
// emulator's own calls, so every signal is emitted synchronously from
// feed, key, paste, resize, focusChanged or setDefaultColors.
//
// Pasted text is passed on without ESC and the other control characters
// (tabs and line ends stay), so that a paste can never end bracketed paste
// early or send a sequence of its own.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

struct VTerm;
struct VTermScreen;
class TerminalCallbacks;

class TerminalEmulator : public QObject {
    Q_OBJECT
public:
    // One cell as drawn.
    struct Cell {
        QString text; // empty for a blank and for the right half of a wide character
        int width = 1; // 2 for a wide character, 0 for its right half
        QColor fg;
        QColor bg;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strike = false;
        bool defaultBg = true; // the background is the terminal's default one
    };

    static constexpr int kScrollbackLines = 10000;

    // At least 2 rows and 8 columns.
    TerminalEmulator(int rows, int cols, QObject* parent = nullptr);
    ~TerminalEmulator() override;

    void feed(const QByteArray& bytes);
    void key(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void paste(const QString& text);
    void resize(int rows, int cols);
    void focusChanged(bool focused);
    void setDefaultColors(const QColor& fg, const QColor& bg);

    // Rows 0 .. rows-1 are the screen; -1 is the newest scrollback line.
    // Anything outside gives the default cell.
    Cell cell(int row, int col) const;
    // The row's characters without trailing spaces.
    QString lineText(int row) const;
    QPoint cursor() const { return m_cursor; }

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    int scrollbackLines() const { return int(m_scrollback.size()); }
    bool altScreen() const { return m_altScreen; }
    bool cursorVisible() const { return m_cursorVisible; }
    // libvterm's mouse mode: 0 none, 1 click, 2 drag, 3 move.
    int mouseMode() const { return m_mouseMode; }
    QString title() const { return m_title; }
    QColor defaultForeground() const { return m_defaultFg; }
    QColor defaultBackground() const { return m_defaultBg; }

    Cell toCell(const void* vtermCell) const;
    QColor toColor(const void* vtermColor, bool foreground) const;

Q_SIGNALS:
    void output(const QByteArray& bytes);
    void changed();
    void titleChanged(const QString& title);
    void bell();

private:
    void write(const QByteArray& data);
    void repeatPrevious(const QByteArray& params);
    Cell defaultCell() const;

    VTerm* m_terminal = nullptr;
    VTermScreen* m_screen = nullptr;
    int m_rows = 2;
    int m_cols = 8;
    QColor m_defaultFg{211, 215, 207};
    QColor m_defaultBg{30, 30, 30};
    QList<QByteArray> m_scrollback; // oldest first; each libvterm's cell records
    QByteArray m_titleBuffer;
    QByteArray m_pendingUtf8;
    // The control sequence being received (see write()).
    enum Scan { Ground, Escape, Csi, CsiDropped, String, StringEscape };
    Scan m_scan = Ground;
    bool m_csiPlain = true; // no private marker and no intermediate byte so far
    int m_csiSeparators = 0;
    QPoint m_savedCursor; // where libvterm's saved cursor is, as far as seen (0, 0 at first)
    QByteArray m_held;
    QPoint m_cursor;
    bool m_cursorVisible = true;
    bool m_altScreen = false;
    int m_mouseMode = 0;
    QString m_title;

    friend class TerminalCallbacks;
};
