/*
 * Draws a TerminalEmulator's screen and scrollback in a scroll area, and routes keys, input-method
 * text, the wheel, mouse selection and the clipboards into it. Rows are addressed two ways: the
 * emulator's rows, where negative rows are scrollback, and absolute lines, where line n of the
 * scrollback is n and screen row r is scrollbackLines + r. The scroll bar's value is the absolute
 * line at the top of the viewport, so its maximum shows the live screen, and m_atBottom records
 * whether new output should keep the view there. Each emulator change updates the scroll bar and
 * repaints. Selections are kept as half-open ranges of absolute line and column boundaries.
 */
#include "sshui/terminalwidget.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QtMath>

namespace {

// Clears the scrollback, as a host asking for it would.
const QByteArray kEraseSavedLines("\x1b[3J");
// angleDelta is in eighths of a degree: a usual 120 notch gives 120 / 40 = 3 lines, and any delta
// under 40 truncates to 0 and is dropped.
constexpr int kWheelStepAngle = 40;

// Looks only at the cell's first character. Blanks and right halves of wide characters have empty
// text, so they always end a word.
bool isWordChar(const TerminalEmulator::Cell& cell)
{
    if (cell.text.isEmpty())
        return false;
    const QChar c = cell.text.at(0);
    if (c.isLetterOrNumber())
        return true;
    return QStringLiteral("_-./~:@%+").contains(c);
}

// Strict order by line, then by column. Columns here are boundaries between cells, so equal
// positions mean an empty range.
bool before(const TerminalWidget::Pos& a, const TerminalWidget::Pos& b)
{
    return a.line < b.line || (a.line == b.line && a.col < b.col);
}

} // namespace

TerminalWidget::TerminalWidget(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    // Opaque is correct because paintEvent fills the whole exposed rectangle before drawing
    // anything.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    updateMetrics();
    applyColors();

    connect(&m_emulator, &TerminalEmulator::changed, this, [this] {
        updateScrollBar();
        viewport()->update();
    });
    connect(&m_emulator, &TerminalEmulator::bell, this, [] { QApplication::beep(); });
    // Only user or programmatic scrolling reaches this, because updateScrollBar blocks the bar's
    // signals while changing its range. Range changes from new output therefore never clear
    // m_atBottom.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        m_atBottom = value == verticalScrollBar()->maximum();
        viewport()->update();
    });
}

TerminalWidget::~TerminalWidget() = default;

void TerminalWidget::updateMetrics()
{
    const QFontMetricsF metrics(font());
    // Each size is at least 1 pixel, because fitGrid and posAt divide by these values.
    m_cellWidth = qMax(1, qRound(metrics.horizontalAdvance(QLatin1Char('M'))));
    m_cellHeight = qMax(1, int(qCeil(metrics.height())));
    m_ascent = qRound(metrics.ascent());
}

void TerminalWidget::applyColors()
{
    m_emulator.setDefaultColors(palette().color(QPalette::Text), palette().color(QPalette::Base));
}

void TerminalWidget::updateScrollBar()
{
    QScrollBar* bar = verticalScrollBar();
    const QSignalBlocker blocker(bar);
    // The range is 0 .. scrollbackLines, and its maximum shows screen row 0 at the top. The
    // alternate screen is always pinned there, since only the live screen is drawn for it.
    bar->setRange(0, m_emulator.scrollbackLines());
    bar->setPageStep(m_emulator.rows());
    bar->setSingleStep(1);
    if (m_atBottom || m_emulator.altScreen())
        bar->setValue(bar->maximum());
}

void TerminalWidget::scrollToBottom()
{
    m_atBottom = true;
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

int TerminalWidget::firstVisibleRow() const
{
    if (m_emulator.altScreen())
        return 0;
    // Turns the absolute top line into an emulator row. For example, with 500 scrollback lines and
    // value 480 this gives -20, so the top row of the viewport is the 20th newest scrollback line.
    return verticalScrollBar()->value() - m_emulator.scrollbackLines();
}

// The grid that fits the viewport. The pseudo-terminal gets the emulator's
// grid, which never goes below 8 columns and 2 rows, and only when it changed.
void TerminalWidget::fitGrid()
{
    // A 600 pixel viewport with 9 pixel cells gives 66 columns. The floors of 2 and 1 only keep
    // these values positive, because the emulator applies its own minimum of 8 × 2.
    const int cols = qMax(2, viewport()->width() / m_cellWidth);
    const int rows = qMax(1, viewport()->height() / m_cellHeight);
    const int oldCols = m_emulator.cols();
    const int oldRows = m_emulator.rows();
    m_emulator.resize(rows, cols);
    // Compares against the emulator's grid after it clamped, so a viewport too small for 8 columns
    // emits nothing when it shrinks further.
    if (m_emulator.cols() != oldCols || m_emulator.rows() != oldRows)
        Q_EMIT sizeChanged(m_emulator.cols(), m_emulator.rows());
    // The page step follows the row count, and a resize can also change the scrollback length, so
    // the bar is refitted after every resize.
    updateScrollBar();
}

void TerminalWidget::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    // Once set, later font changes refit the grid immediately.
    m_sized = true;
    fitGrid();
}

void TerminalWidget::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange) {
        updateMetrics();
        // Until the first resize the grid stays 80 × 24.
        if (m_sized)
            fitGrid();
    } else if (e->type() == QEvent::PaletteChange) {
        applyColors();
    }
    QAbstractScrollArea::changeEvent(e);
}

TerminalWidget::Pos TerminalWidget::posAt(const QPoint& point) const
{
    const int row = qBound(0, point.y() / m_cellHeight, m_emulator.rows() - 1);
    // Adding half a cell rounds to the nearest boundary: with 10 pixel cells, x = 17 gives (17 +
    // 5) / 10 = 2, which is after the second cell. The result can equal cols, meaning the end of
    // the row.
    const int col = qBound(0, (point.x() + m_cellWidth / 2) / m_cellWidth, m_emulator.cols());
    // The bar's value is already the absolute line of the viewport's top. On the alternate screen
    // that top is screen row 0, which is absolute line scrollbackLines.
    const int top = m_emulator.altScreen() ? m_emulator.scrollbackLines() : verticalScrollBar()->value();
    return Pos{row + top, col};
}

bool TerminalWidget::isSelected(int row, int col) const
{
    if (!m_hasSelection)
        return false;
    const Pos start = before(m_selectionEnd, m_selectionAnchor) ? m_selectionEnd : m_selectionAnchor;
    const Pos end = before(m_selectionEnd, m_selectionAnchor) ? m_selectionAnchor : m_selectionEnd;
    // Converts the emulator row into an absolute line, then tests it against the half-open range
    // [start, end).
    const Pos here{row + m_emulator.scrollbackLines(), col};
    return !before(here, start) && before(here, end);
}

void TerminalWidget::paintEvent(QPaintEvent* e)
{
    QPainter painter(viewport());
    const QRect area = e->rect();
    const QColor defaultBg = m_emulator.defaultBackground();
    painter.fillRect(area, defaultBg);

    const int top = firstVisibleRow();
    const int rows = m_emulator.rows();
    const int cols = m_emulator.cols();
    // One extra row covers a partly visible row at the bottom. The loop also stops at the
    // emulator's last screen row.
    const int visibleRows = qMin(rows, viewport()->height() / m_cellHeight + 1);
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor highlightedText = palette().color(QPalette::HighlightedText);
    const QFont base = font();
    painter.setFont(base);

    QList<TerminalEmulator::Cell> line(cols);
    QList<bool> selected(cols);
    for (int r = 0, i = top; r < visibleRows && i < rows; ++r, ++i) {
        const int y = r * m_cellHeight;
        // Rows outside the exposed rectangle are skipped.
        if (y > area.bottom() || y + m_cellHeight <= area.top())
            continue;
        for (int c = 0; c < cols; ++c) {
            line[c] = m_emulator.cell(i, c);
            selected[c] = isSelected(i, c);
        }
        // Backgrounds in runs of one colour.
        int c = 0;
        while (c < cols) {
            // A selected cell is drawn with the highlight colour instead of its own background.
            const QColor colour = selected[c] ? highlight : line[c].bg;
            int end = c + 1;
            while (end < cols && (selected[end] ? highlight : line[end].bg) == colour)
                ++end;
            // The run's first cell stands for the whole run, since every cell in a run shares its
            // colour. A default background equal to the fill already made needs no second fill.
            const bool painted = !selected[c] && line[c].defaultBg && colour == defaultBg;
            if (!painted)
                painter.fillRect(c * m_cellWidth, y, (end - c) * m_cellWidth, m_cellHeight, colour);
            c = end;
        }
        for (c = 0; c < cols; ++c) {
            const TerminalEmulator::Cell& cell = line[c];
            // A wide character is drawn once, from its left cell, and its text extends over the
            // right half.
            if (cell.text.isEmpty() || cell.width == 0)
                continue;
            QFont f = base;
            if (cell.bold)
                f.setWeight(QFont::Bold);
            f.setItalic(cell.italic);
            f.setUnderline(cell.underline);
            f.setStrikeOut(cell.strike);
            // The painter's font is only changed when the cell's attributes differ from the last
            // ones drawn.
            if (f != painter.font())
                painter.setFont(f);
            painter.setPen(selected[c] ? highlightedText : cell.fg);
            painter.drawText(c * m_cellWidth, y + m_ascent, cell.text);
        }
    }

    const QPoint cursor = m_emulator.cursor();
    // The cursor is a screen row, so it is shown only when that row falls inside the drawn rows at
    // the current scroll position.
    if (m_emulator.cursorVisible() && cursor.y() - top >= 0 && cursor.y() - top < visibleRows) {
        const TerminalEmulator::Cell c = m_emulator.cell(cursor.y(), cursor.x());
        // Covers both cells when the cursor stands on a wide character.
        const QRect box(cursor.x() * m_cellWidth, (cursor.y() - top) * m_cellHeight,
                        m_cellWidth * qMax(1, c.width), m_cellHeight);
        if (hasFocus()) {
            // With focus the cursor is a block in the cell's foreground, with the character
            // redrawn in its background colour.
            painter.fillRect(box, c.fg);
            if (!c.text.isEmpty()) {
                painter.setFont(base);
                painter.setPen(c.bg);
                painter.drawText(box.x(), box.y() + m_ascent, c.text);
            }
        } else {
            painter.setPen(c.fg);
            painter.setBrush(Qt::NoBrush);
            // Without focus only an outline is drawn. It is shrunk by one pixel so the rectangle
            // stays inside the cell.
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
    }
}

bool TerminalWidget::event(QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mods =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        const bool copyOrPaste = mods == (Qt::ShiftModifier | Qt::ControlModifier)
            && (key->key() == Qt::Key_C || key->key() == Qt::Key_V);
        // Accepting the override makes shortcuts of the enclosing window yield, so the key arrives
        // at keyPressEvent. Only Ctrl+Shift+C and Ctrl+Shift+V are left to shortcut handling.
        if (!copyOrPaste) {
            // Everything else is the remote program's.
            e->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

void TerminalWidget::keyPressEvent(QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods = e->modifiers();
    const bool shift = mods & Qt::ShiftModifier;
    const bool control = mods & Qt::ControlModifier;
    if (shift && control) {
        if (e->key() == Qt::Key_C) {
            copySelection();
            return;
        }
        if (e->key() == Qt::Key_V || e->key() == Qt::Key_Insert) {
            pasteClipboard();
            return;
        }
    }
    if (shift) {
        if (e->key() == Qt::Key_Insert) {
            pasteClipboard();
            return;
        }
        // On the alternate screen Shift+PageUp and Shift+PageDown go to the program, because there
        // is no scrollback to show.
        if ((e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown) && !m_emulator.altScreen()) {
            QScrollBar* bar = verticalScrollBar();
            bar->setValue(bar->value() + (e->key() == Qt::Key_PageUp ? -bar->pageStep() : bar->pageStep()));
            return;
        }
    }
    switch (e->key()) {
    // A bare modifier press returns here, so it neither scrolls the view back to the bottom nor
    // reaches the emulator.
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return;
    default:
        break;
    }
    scrollToBottom();
    m_emulator.key(e->key(), mods, e->text());
}

void TerminalWidget::inputMethodEvent(QInputMethodEvent* e)
{
    // Only committed text is sent, as text with no key code. The preedit text is not drawn.
    if (!e->commitString().isEmpty()) {
        scrollToBottom();
        m_emulator.key(0, Qt::NoModifier, e->commitString());
    }
    e->accept();
}

QVariant TerminalWidget::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCursorRectangle) {
        const QPoint cursor = m_emulator.cursor();
        // Gives the cursor cell in viewport coordinates, so an input-method window can open next
        // to it.
        return QRect(cursor.x() * m_cellWidth, (cursor.y() - firstVisibleRow()) * m_cellHeight, m_cellWidth,
                     m_cellHeight);
    }
    return QAbstractScrollArea::inputMethodQuery(query);
}

void TerminalWidget::wheelEvent(QWheelEvent* e)
{
    const int steps = e->angleDelta().y() / kWheelStepAngle;
    if (steps == 0)
        return;
    if (!m_emulator.altScreen()) {
        // A positive delta means scrolling up, which shows older lines and so lowers the value.
        verticalScrollBar()->setValue(verticalScrollBar()->value() - steps);
        return;
    }
    // Full-screen programs scroll with the arrow keys.
    const int key = steps > 0 ? Qt::Key_Up : Qt::Key_Down;
    // One arrow key is sent per step, so a 120 notch becomes three Up presses.
    for (int i = 0; i < qAbs(steps); ++i)
        m_emulator.key(key, Qt::NoModifier, QString());
}

void TerminalWidget::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::OtherFocusReason);
    if (e->button() == Qt::MiddleButton) {
        // Middle click pastes the selection clipboard, not the main clipboard.
        const QString text = QGuiApplication::clipboard()->text(QClipboard::Selection);
        if (!text.isEmpty()) {
            scrollToBottom();
            m_emulator.paste(text);
        }
        return;
    }
    if (e->button() != Qt::LeftButton)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Counts presses that come within the double-click interval. The second press arrives as a
    // double-click event that sets the count to 2, so a third quick press selects the line.
    m_clickCount = now - m_lastClickTime < QApplication::doubleClickInterval() ? m_clickCount + 1 : 1;
    m_lastClickTime = now;
    const Pos p = posAt(e->position().toPoint());
    if (m_clickCount < 3) {
        // A first press starts a drag with an empty selection, and it also clears any earlier
        // selection.
        m_selectionAnchor = p;
        m_selectionEnd = p;
        m_selecting = true;
        m_hasSelection = false;
    } else {
        // A triple click selects the whole line, from boundary 0 to boundary cols. The release
        // handler then copies it to the selection clipboard.
        m_selectionAnchor = Pos{p.line, 0};
        m_selectionEnd = Pos{p.line, m_emulator.cols()};
        m_hasSelection = true;
        m_selecting = false;
    }
    viewport()->update();
}

void TerminalWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_selecting)
        return;
    const QPoint point = e->position().toPoint();
    m_selectionEnd = posAt(point);
    // A selection exists only once the end has left the anchor boundary.
    m_hasSelection = m_selectionEnd.line != m_selectionAnchor.line || m_selectionEnd.col != m_selectionAnchor.col;
    QScrollBar* bar = verticalScrollBar();
    // posAt clamps the row to the screen, so dragging past the top or bottom edge scrolls the view
    // by one line for each move event.
    if (point.y() < 0)
        bar->setValue(bar->value() - bar->singleStep());
    else if (point.y() > viewport()->height())
        bar->setValue(bar->value() + bar->singleStep());
    viewport()->update();
}

void TerminalWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_selecting = false;
    // Copies on release into the selection clipboard, as X11 terminals do.
    if (m_hasSelection)
        toSelectionClipboard();
}

void TerminalWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // Sets the count to 2 so that a quick third press becomes a triple click.
    m_clickCount = 2;
    m_lastClickTime = QDateTime::currentMSecsSinceEpoch();
    selectWordAt(posAt(e->position().toPoint()));
}

void TerminalWidget::selectWordAt(const Pos& p)
{
    const int cols = m_emulator.cols();
    const int row = p.line - m_emulator.scrollbackLines();
    // The boundary can equal cols, so it is clamped to the last cell. If that cell is not part of
    // a word, nothing is selected, as the first press already cleared the selection.
    const int c = qMin(p.col, cols - 1);
    if (!isWordChar(m_emulator.cell(row, c)))
        return;
    int first = c;
    while (first > 0 && isWordChar(m_emulator.cell(row, first - 1)))
        --first;
    int after = c + 1;
    while (after < cols && isWordChar(m_emulator.cell(row, after)))
        ++after;
    m_selectionAnchor = Pos{p.line, first};
    m_selectionEnd = Pos{p.line, after};
    m_hasSelection = true;
    m_selecting = false;
    toSelectionClipboard();
    viewport()->update();
}

void TerminalWidget::toSelectionClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Does nothing on platforms without a selection clipboard.
    if (clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

QString TerminalWidget::selectedText() const
{
    if (!m_hasSelection)
        return QString();
    const Pos start = before(m_selectionEnd, m_selectionAnchor) ? m_selectionEnd : m_selectionAnchor;
    const Pos end = before(m_selectionEnd, m_selectionAnchor) ? m_selectionAnchor : m_selectionEnd;
    const int cols = m_emulator.cols();
    const int scrollback = m_emulator.scrollbackLines();
    QStringList lines;
    for (int line = start.line; line <= end.line; ++line) {
        const int from = line == start.line ? start.col : 0;
        const int to = line == end.line ? end.col : cols;
        QString text;
        for (int col = from; col < to; ++col) {
            const TerminalEmulator::Cell cell = m_emulator.cell(line - scrollback, col);
            // Right halves are skipped, so a wide character is copied once. Blanks become spaces,
            // and only the spaces at the end of each line are trimmed.
            if (cell.width == 0)
                continue;
            text += cell.text.isEmpty() ? QStringLiteral(" ") : cell.text;
        }
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        lines << text;
    }
    return lines.join(QLatin1Char('\n'));
}

void TerminalWidget::selectAll()
{
    m_selectionAnchor = Pos{0, 0};
    // Covers the oldest scrollback line through the end of the last screen row.
    m_selectionEnd = Pos{m_emulator.scrollbackLines() + m_emulator.rows() - 1, m_emulator.cols()};
    m_hasSelection = true;
    viewport()->update();
}

void TerminalWidget::copySelection()
{
    const QString text = selectedText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void TerminalWidget::pasteClipboard()
{
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    if (text.isEmpty())
        return;
    scrollToBottom();
    m_emulator.paste(text);
}

void TerminalWidget::clearScrollback()
{
    // Passes through the emulator as if the host had sent it, so the emulator drops its scrollback
    // itself. The selection's absolute lines would then point at other text, so the selection is
    // dropped too.
    m_emulator.feed(kEraseSavedLines);
    m_hasSelection = false;
    updateScrollBar();
    viewport()->update();
}

void TerminalWidget::showNotice(const QString& text)
{
    // A notice may quote a server's words: no control character of it
    // reaches the terminal.
    QString shown;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // Drops C0 controls, including tab and line feed, as well as DEL and the C1 range 0x80 to
        // 0x9F.
        if (u >= 0x20 && u != 0x7F && !(u >= 0x80 && u <= 0x9F))
            shown += c;
    }
    // libvterm 0.1.4 ignores faint (2): the grey of colour 8 shows it dimmed.
    m_emulator.feed(QByteArray("\r\n\x1b[2;90m") + shown.toUtf8() + QByteArray("\x1b[0m\r\n"));
}

void TerminalWidget::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu menu(this);
    QAction* copy = menu.addAction(tr("Copiar"), this, &TerminalWidget::copySelection);
    copy->setShortcut(QKeySequence(tr("Ctrl+Shift+C")));
    // Copy is enabled only when there is a selection, and paste only when the clipboard holds
    // text. The shortcuts shown are the ones keyPressEvent handles.
    copy->setEnabled(m_hasSelection);
    QAction* paste = menu.addAction(tr("Pegar"), this, &TerminalWidget::pasteClipboard);
    paste->setShortcut(QKeySequence(tr("Ctrl+Shift+V")));
    paste->setEnabled(!QGuiApplication::clipboard()->text(QClipboard::Clipboard).isEmpty());
    menu.addSeparator();
    menu.addAction(tr("Seleccionar todo"), this, &TerminalWidget::selectAll);
    menu.addAction(tr("Borrar el historial"), this, &TerminalWidget::clearScrollback);
    menu.exec(e->globalPos());
}

void TerminalWidget::focusInEvent(QFocusEvent* e)
{
    // The emulator learns about the focus change, and the repaint switches the cursor between a
    // block and an outline.
    m_emulator.focusChanged(true);
    viewport()->update();
    QAbstractScrollArea::focusInEvent(e);
}

void TerminalWidget::focusOutEvent(QFocusEvent* e)
{
    m_emulator.focusChanged(false);
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(e);
}

bool TerminalWidget::focusNextPrevChild(bool next)
{
    // Returning false keeps Tab and Backtab from moving the focus, so they reach keyPressEvent and
    // the remote program.
    Q_UNUSED(next);
    return false;
}
