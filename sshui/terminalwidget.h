// The console view of an SSH panel: paints a TerminalEmulator's cells in a
// fixed-pitch font, fits the emulator's grid to its own size, scrolls back
// through the scrollback, selects and copies text, pastes, and sends every
// other key to the emulator (Tab included: it never moves the focus away,
// and no application shortcut fires while it has the focus, but for
// Ctrl+Shift+C and Ctrl+Shift+V).
//
// The widget owns its emulator. The owner connects emulator().output to the
// remote side and the remote output to emulator().feed, and resizes the
// remote pseudo-terminal on sizeChanged, which carries the emulator's grid
// (never below 8 columns and 2 rows) and comes only when that grid changed.
//
// GUI thread only.
#pragma once

#include "sshui/terminalemulator.h"

#include <QAbstractScrollArea>

class TerminalWidget : public QAbstractScrollArea {
    Q_OBJECT
public:
    // A caret position over scrollback and screen: line 0 is the oldest
    // scrollback line; col runs from 0 to cols (between cells).
    struct Pos {
        int line = 0;
        int col = 0;
    };

    explicit TerminalWidget(QWidget* parent = nullptr);
    ~TerminalWidget() override;

    TerminalEmulator& emulator() { return m_emulator; }
    const TerminalEmulator& emulator() const { return m_emulator; }

    // Shows a dimmed line of its own, as if the remote side had written it.
    void showNotice(const QString& text);
    void selectAll();
    void copySelection();
    void pasteClipboard();
    void clearScrollback();
    QString selectedText() const;
    void scrollToBottom();
    // The emulator row shown at the top: 0, or negative when scrolled back.
    int firstVisibleRow() const;
    bool hasSelection() const { return m_hasSelection; }

Q_SIGNALS:
    void sizeChanged(int cols, int rows);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void updateMetrics();
    void updateScrollBar();
    void applyColors();
    void fitGrid();
    Pos posAt(const QPoint& point) const;
    bool isSelected(int row, int col) const;
    void selectWordAt(const Pos& p);
    void toSelectionClipboard();

    TerminalEmulator m_emulator{24, 80};
    int m_cellWidth = 8;
    int m_cellHeight = 16;
    int m_ascent = 12;
    bool m_atBottom = true;
    bool m_selecting = false;
    bool m_hasSelection = false;
    Pos m_selectionAnchor;
    Pos m_selectionEnd;
    bool m_sized = false; // a resize event came
    int m_clickCount = 0;
    qint64 m_lastClickTime = 0;
};
