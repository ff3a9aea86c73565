// The terminal widget offscreen: its grid, selection by clicks, scrolling
// back by keys and wheel on both screens, copy and paste keys, a view that
// stays put under output, painting of selection and cursor, and Tab and
// shortcuts staying in the terminal.
#include "sshui/terminalwidget.h"
#include "testenv.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Collects every byte the emulator emits through its output signal while the action runs; an empty
// result means the action sent nothing to the remote side.
QByteArray sent(TerminalEmulator& e, const std::function<void()>& action)
{
    QByteArray bytes;
    const QMetaObject::Connection c =
        QObject::connect(&e, &TerminalEmulator::output, [&bytes](const QByteArray& b) { bytes += b; });
    action();
    // The lambda writes into the local array by reference, so the connection must be dropped
    // before returning; any later emission would otherwise write into a destroyed object.
    QObject::disconnect(c);
    return bytes;
}

// Width is the rounded advance of 'M' and height the rounded-up line height, each at least 1: an
// advance of 7.6 and a height of 15.2 give an 8 × 16 cell. The tests turn pixels into cells with
// this, so they expect the widget's grid to measure the same way.
QSize cellSize(const QWidget& w)
{
    const QFontMetricsF m(w.font());
    return QSize(qMax(1, qRound(m.horizontalAdvance(QLatin1Char('M')))), qMax(1, int(std::ceil(m.height()))));
}

// The centre of a cell in viewport coordinates.
QPoint cellCentre(const QWidget& w, int row, int col)
{
    const QSize cell = cellSize(w);
    // With 8 × 16 cells, row 1 and column 5 give (44, 24).
    return QPoint(col * cell.width() + cell.width() / 2, row * cell.height() + cell.height() / 2);
}

// What a double click brings: a press and release, then the double click
// and its release.
void doubleClick(QWidget* target, const QPoint& pos)
{
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, pos);
    // mouseDClick sends only the double-click event, so the click before it supplies the first
    // press and release, as a real double click would.
    QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, pos);
}

void wheel(QWidget* target, int delta)
{
    // A vertical angle delta of 120 is one wheel notch, and a positive value turns the wheel away
    // from the user; the tests expect three rows of movement per notch.
    QWheelEvent event(QPointF(10, 10), target->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// A shown, focused widget of about `cols` × `rows` cells.
struct Shown {
    QWidget window;
    TerminalWidget* terminal = nullptr;
    QLineEdit* other = nullptr;

    // The terminal is fixed at whole cells plus both frame edges plus the scroll bar's width, so
    // the viewport holds exactly `cols` × `rows` cells; with 8 × 16 cells, a 1-pixel frame and a
    // 15-pixel bar, 40 × 10 gives 337 × 162 pixels.
    explicit Shown(int cols = 40, int rows = 10)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        terminal = new TerminalWidget;
        other = new QLineEdit;
        layout->addWidget(terminal);
        layout->addWidget(other);
        const QSize cell = cellSize(*terminal);
        const int frame = 2 * terminal->frameWidth();
        terminal->setFixedSize(cols * cell.width() + frame + terminal->verticalScrollBar()->sizeHint().width(),
                               rows * cell.height() + frame);
        // The layout parents both child widgets to the window, so destroying the window frees them
        // along with it.
        window.show();
        window.activateWindow();
        terminal->setFocus();
    }
    // Key clicks go straight to the widget, but the focus checks and shortcut behaviour below
    // depend on a truly active window with the terminal focused.
    bool ready() { return QTest::qWaitForWindowActive(&window) && terminal->hasFocus(); }
};

} // namespace

class TestTerminalWidget : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gridFollowsTheViewport()
    {
        TerminalWidget w;
        // Before it is shown, the emulator has the default 24 × 80 grid.
        QCOMPARE(w.emulator().rows(), 24);
        QCOMPARE(w.emulator().cols(), 80);
        QSignalSpy sizes(&w, &TerminalWidget::sizeChanged);
        const QSize cell = cellSize(w);
        // The extra 40 pixels leave room for the scroll bar, whose width is unknown here, which is
        // why the expected grid is derived from the viewport's actual size.
        w.resize(30 * cell.width() + 2 * w.frameWidth() + 40, 12 * cell.height() + 2 * w.frameWidth());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int cols = w.viewport()->width() / cell.width();
        const int rows = w.viewport()->height() / cell.height();
        QCOMPARE(w.emulator().cols(), cols);
        QCOMPARE(w.emulator().rows(), rows);
        QVERIFY(!sizes.isEmpty());
        QCOMPARE(sizes.last(), (QList<QVariant>{cols, rows}));

        // Smaller than a cell: the grid is 2 × 1, the emulator (and so the
        // pseudo-terminal) keeps 8 × 2, told once.
        sizes.clear();
        w.resize(3, 3);
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(sizes.last(), (QList<QVariant>{8, 2}));
        // This size is also below the minimum, so the emulator's size does not change and no
        // second signal is emitted.
        w.resize(5, 4);
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(w.emulator().cols(), 8);
        QCOMPARE(w.emulator().rows(), 2);
    }

    void clicksSelectWordsAndLines()
    {
        Shown s(50, 6);
        QVERIFY(s.ready());
        TerminalWidget& w = *s.terminal;
        // Column 8 lies inside the path, and the expected word runs from '/' to 'e': underscore,
        // dash, dot, tilde, colon, at, percent and plus count as part of it, while the space and
        // ';' end it.
        w.emulator().feed("ls /usr/lib/x_y-1.2~a:b@c%d+e; done\r\nsecond line");
        QClipboard* clipboard = QGuiApplication::clipboard();
        // Clicks count as one series however slow the machine is; a pause
        // of a few milliseconds ends a series where the test wants it to.
        const int interval = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(60000);
        auto newSeries = [] {
            QApplication::setDoubleClickInterval(1);
            QTest::qWait(20);
        };

        doubleClick(w.viewport(), cellCentre(w, 0, 8));
        QVERIFY(w.hasSelection());
        QCOMPARE(w.selectedText(), QStringLiteral("/usr/lib/x_y-1.2~a:b@c%d+e"));
        if (clipboard->supportsSelection())
            QCOMPARE(clipboard->text(QClipboard::Selection), w.selectedText());

        // The third click selects the whole line.
        QTest::mouseClick(w.viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(w, 0, 8));
        QCOMPARE(w.selectedText(), QStringLiteral("ls /usr/lib/x_y-1.2~a:b@c%d+e; done"));
        if (clipboard->supportsSelection())
            QCOMPARE(clipboard->text(QClipboard::Selection), w.selectedText());

        // A new click starts over; a double click on a blank selects nothing.
        newSeries();
        doubleClick(w.viewport(), cellCentre(w, 3, 20));
        QVERIFY(!w.hasSelection());

        // A drag selects across lines.
        newSeries();
        // Column 31 is the 'd' of "done" (the path spans columns 3–28, ';' is 29, the space 30),
        // and row 1, column 5 is the last letter of "second", so the selection includes both end
        // cells.
        QTest::mousePress(w.viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(w, 0, 31) - QPoint(4, 0));
        const QPointF to = cellCentre(w, 1, 5) + QPoint(3, 0);
        // The move event is built by hand so that it reports the left button as held, which makes
        // it a drag rather than a hover.
        QMouseEvent move(QEvent::MouseMove, to, w.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w.viewport(), &move);
        QTest::mouseRelease(w.viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(w, 1, 5) + QPoint(3, 0));
        QCOMPARE(w.selectedText(), QStringLiteral("done\nsecond"));
        QApplication::setDoubleClickInterval(interval);
    }

    void scrollingBackOnBothScreens()
    {
        Shown s(40, 10);
        QVERIFY(s.ready());
        TerminalWidget& w = *s.terminal;
        TerminalEmulator& e = w.emulator();
        QByteArray lines;
        // Fifty lines on a ten-row screen push most of them into scrollback. The scroll bar's
        // maximum is the scrollback length, a value at the maximum shows the live screen, and row
        // 0 is the top of that screen.
        for (int i = 1; i <= 50; ++i)
            lines += "line " + QByteArray::number(i) + "\r\n";
        e.feed(lines);
        QScrollBar* bar = w.verticalScrollBar();
        QCOMPARE(bar->maximum(), e.scrollbackLines());
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(w.firstVisibleRow(), 0);

        // Shift+PageUp scrolls back one screen without sending anything; the wheel notch then
        // moves three more rows.
        QCOMPARE(sent(e, [&] { QTest::keyClick(&w, Qt::Key_PageUp, Qt::ShiftModifier); }), QByteArray());
        QCOMPARE(bar->value(), bar->maximum() - e.rows());
        wheel(w.viewport(), 120);
        QCOMPARE(bar->value(), bar->maximum() - e.rows() - 3);
        // The text at the top of the view is remembered so the check below can show that the same
        // line stays visible even as the new output pushes lines into scrollback.
        const int top = w.firstVisibleRow();
        const QString topLine = e.lineText(top);

        // New output leaves the scrolled-back view where it is.
        e.feed("more 1\r\nmore 2\r\nmore 3\r\n");
        QCOMPARE(e.lineText(w.firstVisibleRow()), topLine);
        QVERIFY(bar->value() < bar->maximum());

        // A key brings the view back before it is sent.
        int valueWhenSent = -1;
        // Reading the scroll bar at the moment of emission proves the view returned to the bottom
        // before the key was sent, not afterwards.
        const QMetaObject::Connection c = connect(&e, &TerminalEmulator::output, this,
                                                  [&] { valueWhenSent = bar->value(); });
        QTest::keyClick(&w, Qt::Key_X);
        disconnect(c);
        QCOMPARE(valueWhenSent, bar->maximum());
        QCOMPARE(w.firstVisibleRow(), 0);

        // On the alternate screen the keys and the wheel belong to the
        // program.
        e.feed("\x1b[?1049h");
        // Once the program has switched to the alternate screen, Shift+PageUp goes out in xterm
        // form with modifier 2 for Shift, and each wheel notch becomes three cursor-up or
        // cursor-down sequences.
        QCOMPARE(sent(e, [&] { QTest::keyClick(&w, Qt::Key_PageUp, Qt::ShiftModifier); }), QByteArray("\x1b[5;2~"));
        QCOMPARE(sent(e, [&] { wheel(w.viewport(), 120); }), QByteArray("\x1b[A\x1b[A\x1b[A"));
        QCOMPARE(sent(e, [&] { wheel(w.viewport(), -120); }), QByteArray("\x1b[B\x1b[B\x1b[B"));
        QCOMPARE(w.firstVisibleRow(), 0);
    }

    void copyPasteAndControlKeys()
    {
        Shown s;
        QVERIFY(s.ready());
        TerminalWidget& w = *s.terminal;
        TerminalEmulator& e = w.emulator();
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("before"));
        // With no selection, the copy keys send nothing and leave the clipboard as it was, while
        // plain Ctrl+C sends ETX (0x03).
        QCOMPARE(sent(e, [&] { QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier); }),
                 QByteArray());
        QCOMPARE(clipboard->text(), QStringLiteral("before"));
        QCOMPARE(sent(e, [&] { QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier); }), QByteArray("\x03"));

        e.feed("copy me");
        // Everything is selected, so the copied text is the whole screen, which begins with "copy
        // me".
        w.selectAll();
        QCOMPARE(sent(e, [&] { QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier); }),
                 QByteArray());
        QCOMPARE(clipboard->text(), w.selectedText());
        QVERIFY(clipboard->text().startsWith(QStringLiteral("copy me")));

        clipboard->setText(QStringLiteral("pasted\n"));
        // The pasted newline goes out as a carriage return, as an Enter press would, and
        // Shift+Insert pastes the same way.
        QCOMPARE(sent(e, [&] { QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier); }),
                 QByteArray("pasted\r"));
        QCOMPARE(sent(e, [&] { QTest::keyClick(&w, Qt::Key_Insert, Qt::ShiftModifier); }), QByteArray("pasted\r"));
    }

    // Tab, Shift+Tab and application shortcuts stay in the terminal.
    void keysNeverLeave()
    {
        Shown s;
        QVERIFY(s.ready());
        TerminalWidget& w = *s.terminal;
        int triggered = 0;
        QAction action(&s.window);
        // By default a shortcut applies anywhere in its window, so it fires unless the terminal
        // takes the key first; in the terminal, Ctrl+T goes out as 0x14.
        action.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
        connect(&action, &QAction::triggered, this, [&] { ++triggered; });
        s.window.addAction(&action);

        // Tab is sent as a tab character instead of moving focus, and Shift+Tab is sent as CSI Z.
        QCOMPARE(sent(w.emulator(), [&] { QTest::keyClick(&w, Qt::Key_Tab); }), QByteArray("\t"));
        QVERIFY(w.hasFocus());
        QCOMPARE(sent(w.emulator(), [&] { QTest::keyClick(&w, Qt::Key_Backtab, Qt::ShiftModifier); }),
                 QByteArray("\x1b[Z"));
        QVERIFY(w.hasFocus());
        QCOMPARE(sent(w.emulator(), [&] { QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier); }),
                 QByteArray("\x14"));
        QCOMPARE(triggered, 0);
        // Elsewhere the shortcut works.
        s.other->setFocus();
        QTest::keyClick(s.other, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(triggered, 1);
    }

    void paintsSelectionAndCursor()
    {
        Shown s(20, 4);
        QVERIFY(s.ready());
        TerminalWidget& w = *s.terminal;
        QPalette palette = w.palette();
        palette.setColor(QPalette::Highlight, QColor(0, 0, 200));
        palette.setColor(QPalette::HighlightedText, QColor(255, 255, 0));
        w.setPalette(palette);
        // A red cell, selected, and the cursor after "ab" on the next line.
        w.emulator().feed("\x1b[41mR\x1b[0m plain\r\nab");
        // The double click selects only "R", since the space ends the word, so cell (0, 0) must
        // show the Highlight blue rather than its own red.
        doubleClick(w.viewport(), cellCentre(w, 0, 0));
        QVERIFY(w.hasSelection());
        const QSize cell = cellSize(w);
        auto pixel = [&](int row, int col, int dx, int dy) {
            // The viewport is grabbed again on every call, so the focus change below is picked up.
            const QImage image = w.viewport()->grab().toImage();
            return image.pixelColor(col * cell.width() + dx, row * cell.height() + dy);
        };
        QCOMPARE(pixel(0, 0, 0, 0), QColor(0, 0, 200)); // Highlight over the red cell
        const QColor fg = w.emulator().defaultForeground();
        const QColor bg = w.emulator().defaultBackground();
        // With the focus: a block in the foreground colour.
        QCOMPARE(pixel(1, 2, cell.width() / 2, cell.height() / 2), fg);
        // Without: an outline; the inside keeps the background.
        s.other->setFocus();
        QVERIFY(!w.hasFocus());
        QCOMPARE(pixel(1, 2, 0, 0), fg);
        QCOMPARE(pixel(1, 2, cell.width() / 2, cell.height() / 2), bg);
    }

    void clearingAndNotices()
    {
        Shown s(30, 4);
        QVERIFY(s.ready());
        TerminalWidget& w = *s.terminal;
        // Six lines on a four-row screen leave two in scrollback, since the last line "6" has no
        // line break after it.
        w.emulator().feed("1\r\n2\r\n3\r\n4\r\n5\r\n6");
        QCOMPARE(w.emulator().scrollbackLines(), 2);
        w.selectAll();
        w.clearScrollback();
        QCOMPARE(w.emulator().scrollbackLines(), 0);
        // Clearing also drops the selection, which covered lines that no longer exist, and the
        // scroll bar loses its range.
        QVERIFY(!w.hasSelection());
        QCOMPARE(w.verticalScrollBar()->maximum(), 0);

        w.showNotice(QStringLiteral("La sesión terminó"));
        QPoint cursor = w.emulator().cursor();
        QCOMPARE(cursor.x(), 0);
        // The notice sits on the line above the cursor, which returns to column 0.
        QCOMPARE(w.emulator().lineText(cursor.y() - 1), QStringLiteral("La sesión terminó"));
        // Dim, and nothing in the text acts as a control sequence.
        QVERIFY(w.emulator().cell(cursor.y() - 1, 0).fg != w.emulator().defaultForeground());
        // The literal is split after "\x07" so that "c" is not read as part of the hex escape. The
        // expected text shows ESC and BEL removed and the rest kept literally, so neither the
        // clear-screen sequence nor the title sequence takes effect.
        w.showNotice(QStringLiteral("a\x1b[2Jb\x1b]2;x\x07" "c"));
        cursor = w.emulator().cursor();
        QCOMPARE(w.emulator().lineText(cursor.y() - 1), QStringLiteral("a[2Jb]2;xc"));
        QCOMPARE(w.emulator().title(), QString());
    }

    void contextMenuEntries()
    {
        Shown s;
        QVERIFY(s.ready());
        TerminalWidget& w = *s.terminal;
        // Emptying the clipboard disables Paste, and with nothing selected Copy is disabled too.
        QGuiApplication::clipboard()->clear();
        QStringList entries;
        // The timer can fire only once control reaches an event loop; the test expects the open
        // menu to be running one, finds it among the visible top-level widgets, records each entry
        // as text|shortcut|enabled (or "-" for a separator), and closes it so that sendEvent can
        // return.
        QTimer::singleShot(0, this, [&] {
            QMenu* menu = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* m = qobject_cast<QMenu*>(top); m && m->isVisible())
                    menu = m;
            }
            if (!menu)
                return;
            for (QAction* a : menu->actions()) {
                entries << (a->isSeparator() ? QStringLiteral("-")
                                             : QStringLiteral("%1|%2|%3")
                                                   .arg(a->text(), a->shortcut().toString())
                                                   .arg(a->isEnabled()));
            }
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), w.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w.viewport(), &event);
        QCOMPARE(entries, (QStringList{QStringLiteral("Copiar|Ctrl+Shift+C|0"), QStringLiteral("Pegar|Ctrl+Shift+V|0"),
                                       QStringLiteral("-"), QStringLiteral("Seleccionar todo||1"),
                                       QStringLiteral("Borrar el historial||1")}));
    }
};

TZN_TEST_MAIN(TestTerminalWidget)
#include "tst_terminalwidget.moc"
