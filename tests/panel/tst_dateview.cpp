// The icons-by-date view on real folders: headings against a fixed "today",
// grouping and order, tile widths and name lines, the mouse on real tiles
// (clicks, the box, right clicks, drags, the band), activation, drops,
// folder watching and the changes it brings in, and the recent-files view
// through a panel.
#include "dateviewaccess.h"
#include "panelaccess.h"

#include "fs/fileopsui.h"
#include "panel/recentpaths.h"
#include "fs/undomanager.h"
#include "temptree.h"
#include "testenv.h"

#include <QDrag>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QRubberBand>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// The fixed day that every heading and group in these tests is judged against. ShownView and the
// panel tests pass it to setToday, so the results do not depend on the real clock.
const QDate kToday(2024, 3, 14); // a Thursday

// Noon by default keeps an entry well inside its day. Callers pass an hour when entries of one day
// need an order, as fiveFiles does with hours 20 down to 16.
QDateTime at(const QDate& day, int hour = 12)
{
    return QDateTime(day, QTime(hour, 0));
}

// Sets the modification time of a path itself (links not followed).
void touchAt(const QString& path, const QDateTime& time)
{
    // lutimes takes whole seconds here. Both entries, access time and then modification time, get
    // the same second with zero microseconds, so any sub-second part of the given time is dropped.
    const qint64 s = time.toSecsSinceEpoch();
    const struct timeval tv[2] = {{time_t(s), 0}, {time_t(s), 0}};
    // The non-following call lets the tests date directories and symbolic links themselves rather
    // than their targets. Any non-zero return fails the running test.
    QVERIFY(::lutimes(QFile::encodeName(path).constData(), tv) == 0);
}

// A view of its own, shown, over `folder`, settled.
struct ShownView {
    // The window is the view's parent, so the view is destroyed together with the window when the
    // ShownView goes.
    QWidget window;
    DateGroupIconView* view;
    DateViewTestAccess x;
    // The default is 700 by 500. The view is resized along with the window, so its width is known
    // before the first listing is laid out.
    explicit ShownView(const QString& folder, QSize size = QSize(700, 500))
        : view(new DateGroupIconView(&window))
        , x(view)
    {
        // Today is set before setPath, so the first listing is already grouped against the fixed
        // day and not against the clock.
        view->setToday(kToday);
        window.resize(size);
        view->resize(size);
        window.show();
        // A window that is not exposed only produces a warning; the waitSettled checks that follow
        // are what fail a test.
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
        // The path is set last, once the view has its final size, so the first layout uses the
        // shown width.
        view->setPath(folder);
    }
};

// Files "a" … "e", newest first, all of one day, in a folder of their own.
QString fiveFiles(TempTree& t)
{
    // Each file of this folder gets a one-byte body.
    const QString folder = t.dir(QStringLiteral("five"));
    const QStringList names{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                            QStringLiteral("e")};
    // The hours run 20, 19, 18, 17, 16, so "a" is newest and a…e is also the newest-first order
    // inside the single today group.
    for (int i = 0; i < names.size(); ++i)
        t.file(QStringLiteral("five/") + names.at(i), "x", at(kToday, 20 - i));
    return folder;
}

// The middle of a tile's icon: a plain spot, away from the selection box.
QPoint onIcon(const IconItem* tile)
{
    // Half the tile's width, 50 pixels down. The selection box tests click at (8, 8), so this
    // point takes the plain-click paths instead.
    return QPoint(tile->width() / 2, 50);
}

} // namespace

class TestDateView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Weekday and month headings come from the default locale; English (United States) makes
        // them match the names in the rows below.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Each row pairs a modification time with the heading that groupLabel must return for it.
    void headings_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("heading");
        QTest::newRow("today") << at(kToday) << "Hoy";
        // Hour 0 of the fixed day is still today, so day boundaries are counted by date and not by
        // 24-hour spans.
        QTest::newRow("today, just after midnight") << at(kToday, 0) << "Hoy";
        QTest::newRow("yesterday") << at(kToday.addDays(-1), 23) << "Ayer";
        // Two to six days back give the weekday name.
        QTest::newRow("two days ago: weekday") << at(kToday.addDays(-2)) << "Tuesday";
        QTest::newRow("six days ago: weekday") << at(kToday.addDays(-6)) << "Friday";
        // Seven days back switches to month and year, even though the day is still in the current
        // month.
        QTest::newRow("seven days ago: month") << at(kToday.addDays(-7)) << "March 2024";
        QTest::newRow("previous month") << at(QDate(2024, 2, 29)) << "February 2024";
        QTest::newRow("last year") << at(QDate(2023, 12, 25)) << "December 2023";
        // Days ahead give their weekday however far off they are, as the next row shows for a date
        // several months later.
        QTest::newRow("tomorrow: weekday") << at(kToday.addDays(1)) << "Friday";
        QTest::newRow("months ahead: weekday") << at(QDate(2024, 8, 3)) << "Saturday";
        // An invalid QDateTime yields an empty heading instead of a weekday or month.
        QTest::newRow("invalid date: empty") << QDateTime() << "";
    }
    void headings()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, heading);
        // The view is never shown: groupLabel needs only the today set on the next line.
        DateGroupIconView view;
        view.setToday(kToday);
        QCOMPARE(view.groupLabel(time), heading);
    }

    // Groups in the order of their newest entry, entries newest first inside
    // them; what the platform's listings leave out stays out, links show
    // their targets' kind and date.
    void grouping()
    {
        TempTree t;
        const QString folder = t.dir(QStringLiteral("shown"));
        t.file(QStringLiteral("shown/today.txt"), "t", at(kToday, 10));
        t.file(QStringLiteral("shown/future.txt"), "f", at(kToday.addDays(1), 9));
        t.file(QStringLiteral("shown/yesterday.txt"), "y", at(kToday.addDays(-1)));
        t.file(QStringLiteral("shown/three.txt"), "3", at(kToday.addDays(-3)));
        // A directory dated six days back gets the weekday heading "Friday", the same as
        // tomorrow's file. The two share one group and one row, as the expected lists and the
        // final check show.
        touchAt(t.dir(QStringLiteral("shown/six")), at(kToday.addDays(-6)));
        t.file(QStringLiteral("shown/seven.txt"), "7", at(kToday.addDays(-7)));
        t.file(QStringLiteral("shown/march1.txt"), "1", at(QDate(2024, 3, 1)));
        t.file(QStringLiteral("shown/lastyear.txt"), "l", at(QDate(2023, 5, 2)));
        // The hidden file, the pipe and the dangling link are made here but missing from the
        // expected groups, so each must be left out.
        t.file(QStringLiteral("shown/.hidden"), "h", at(kToday, 11));
        QVERIFY(::mkfifo(QFile::encodeName(t.path(QStringLiteral("shown/pipe"))).constData(), 0600) == 0);
        t.link(QStringLiteral("shown/dangling"), t.path(QStringLiteral("gone")));
        // The targets live outside the shown folder and carry an older year's dates. The links in
        // the shown folder are grouped by those dates, so they form the last group.
        t.file(QStringLiteral("elsewhere/old.txt"), "o", at(QDate(2022, 1, 10)));
        touchAt(t.dir(QStringLiteral("elsewhere/olddir")), at(QDate(2022, 1, 5)));
        t.link(QStringLiteral("shown/oldlink"), t.path(QStringLiteral("elsewhere/old.txt")));
        t.link(QStringLiteral("shown/dirlink"), t.path(QStringLiteral("elsewhere/olddir")));

        ShownView s(folder, QSize(900, 1400)); // every tile made
        QVERIFY(s.x.waitSettled());
        // Groups follow their newest entry. The future file outranks today's file, so "Friday"
        // comes first even though it also holds the six-day-old folder.
        QCOMPARE(s.x.headings(), QStringList({"Friday", "Hoy", "Ayer", "Monday", "March 2024", "May 2023",
                                              "January 2022"}));
        // Inside each group the newest entry comes first, e.g. seven.txt, dated seven days back,
        // comes before the file dated the first of the month.
        const QList<QStringList> expected{{"future.txt", "six"}, {"today.txt"}, {"yesterday.txt"}, {"three.txt"},
                                          {"seven.txt", "march1.txt"}, {"lastyear.txt"}, {"oldlink", "dirlink"}};
        QCOMPARE(s.x.groupNames(), expected);
        // Exactly two entries count as directories: the real folder and the link to a folder. The
        // link to a file does not.
        for (const DateGroupIconView::Entry& e : s.x.entries())
            QCOMPARE(e.isDir, e.name == QLatin1String("six") || e.name == QLatin1String("dirlink"));
        // Directory tiles, including a link to one, use a bold font; file tiles do not.
        QVERIFY(s.x.tile(QStringLiteral("dirlink"))->font().bold());
        QVERIFY(s.x.tile(QStringLiteral("six"))->font().bold());
        QVERIFY(!s.x.tile(QStringLiteral("oldlink"))->font().bold());
        // A tile's path is the full path in the shown folder, not only its name.
        QCOMPARE(s.x.tile(QStringLiteral("six"))->path, t.path(QStringLiteral("shown/six")));

        // Headings stand above their tiles, in order down the view.
        int lastBottom = -1;
        // Each name is the first of its group in turn. Each one's top must lie below the bottom of
        // the one before, so no group overlaps the group above it.
        for (const QString& name : {"future.txt", "today.txt", "yesterday.txt", "three.txt", "seven.txt",
                                    "lastyear.txt", "oldlink"}) {
            const QRect r = s.x.viewportRect(name);
            QVERIFY2(r.top() > lastBottom, qPrintable(name));
            lastBottom = r.bottom();
        }
        // The folder sits in the same row as the future file, beside it in the shared group.
        QVERIFY(s.x.viewportRect(QStringLiteral("six")).top() == s.x.viewportRect(QStringLiteral("future.txt")).top());
    }

    void emptyStates_data()
    {
        // Each row names which folder to show and the one label text the view must hold for it.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty folder") << "empty" << "Carpeta vacía";
        QTest::newRow("only hidden entries") << "hidden" << "Carpeta vacía";
        QTest::newRow("missing folder") << "missing" << "Carpeta vacía";
        QTest::newRow("no folder") << "none" << "";
    }
    void emptyStates()
    {
        QFETCH(QString, which);
        QFETCH(QString, message);
        TempTree t;
        t.dir(QStringLiteral("empty"));
        t.file(QStringLiteral("hidden/.only"), "x");
        // "none" gives a null path. Every other value becomes a path in the tree, and "missing"
        // names one that was never created.
        const QString folder = which == QLatin1String("none") ? QString() : t.path(which);
        ShownView s(folder);
        QVERIFY(s.x.waitSettled());
        QStringList texts;
        // Every label under the content widget is collected, so an extra label would fail the
        // comparison too.
        for (const QLabel* label : s.x.content()->findChildren<QLabel*>())
            texts << label->text();
        // The three real cases show the one message; with no folder at all, no label is made.
        QCOMPARE(texts, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(s.x.liveTileCount(), 0);
    }

    void tileWidth_data()
    {
        // available is the width the tiles get once the scroll bar's extent is removed. width and
        // perRow are the column width and the first row's tile count expected for it.
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("perRow");
        // 50 is narrower than the base of 102, so tiles keep the base width and one fits a row.
        QTest::newRow("narrower than one tile: the base") << 50 << 102 << 1;
        QTest::newRow("one tile exactly") << 119 << 102 << 1;
        QTest::newRow("two tiles exactly") << 245 << 102 << 2;
        // At 300 two tiles fit and are stretched to 129 each; at 400, three fit at 111.
        QTest::newRow("two tiles stretched") << 300 << 129 << 2;
        QTest::newRow("three tiles stretched") << 400 << 111 << 3;
    }
    void tileWidth()
    {
        QFETCH(int, available);
        QFETCH(int, width);
        QFETCH(int, perRow);
        TempTree t;
        for (int i = 0; i < 4; ++i)
            t.file(QStringLiteral("f/%1").arg(i), "x", at(kToday, 20 - i));
        // The view starts tiny; the size under test is set a few lines below, after the font.
        ShownView s(t.path(QStringLiteral("f")), QSize(10, 10));
        QFont small = s.view->font();
        small.setPixelSize(6); // narrow characters: the base is its least, 102
        s.view->setFont(small);
        // Adding the scroll bar's extent leaves exactly `available` for the tiles, whether or not
        // the bar shows.
        const int extent = s.view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, s.view);
        s.view->resize(available + extent, 600);
        // columnWidth is checked straight after the resize, before the listing settles, so it
        // follows from the size alone.
        QCOMPARE(s.view->columnWidth(), width);
        QVERIFY(s.x.waitSettled());
        // The tiles of the first row, as placed.
        int inFirstRow = 0;
        for (int i = 0; i < 4; ++i) {
            const IconItem* tile = s.x.tile(QString::number(i));
            QVERIFY(tile);
            QCOMPARE(tile->width(), width);
            if (tile->y() == s.x.tile(QStringLiteral("0"))->y()) {
                // The first row starts 8 pixels in and steps by the tile width plus a 24-pixel
                // gap. With width 102 the second tile stands at 8 + 126 = 134.
                QCOMPARE(tile->x(), 8 + inFirstRow * (width + 24));
                ++inFirstRow;
            }
        }
        // Only four files exist, so a row could never hold more than four.
        QCOMPARE(inFirstRow, qMin(perRow, 4));

        QFont big = small;
        big.setPixelSize(40);
        s.view->setFont(big);
        // A larger font raises the base above 102, whatever the available width.
        QVERIFY(s.view->columnWidth() > 102);
    }

    void nameLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines"); // "…" at the end: elided there
        QTest::newRow("one short line") << "WW" << QStringList{"WW"};
        // A name that breaks at spaces into exactly three lines of four W's needs no ellipsis.
        QTest::newRow("three whole lines") << "WWWW WWWW WWWW" << QStringList{"WWWW", "WWWW", "WWWW"};
        QTest::newRow("longer: third line elided") << "WWWW WWWW WWWW WWWW" << QStringList{"WWWW", "WWWW", "…"};
        // A word longer than a line is split inside the word: ten W's give 4 + 4 + 2.
        QTest::newRow("one long word wraps inside") << "WWWWWWWWWW" << QStringList{"WWWW", "WWWW", "WW"};
        QTest::newRow("one longer word: elided") << "WWWWWWWWWWWWWWWW" << QStringList{"WWWW", "WWWW", "…"};
    }
    void nameLines()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        DateGroupIconView view;
        // A tile with only a name and no folder entry is enough for layoutName.
        IconItem tile(&view, nullptr);
        tile.name = name;
        // The width is two pixels more than four W's, so each line holds "WWWW" and breaks before
        // a fifth.
        const int width = tile.fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) + 2;
        QStringList out;
        const int count = tile.layoutName(width, &out);
        QCOMPARE(count, int(lines.size()));
        QCOMPARE(out.size(), lines.size());
        // A row counts as elided when its last expected line is the lone ellipsis character. The
        // tile's elided flag must then agree.
        const bool elided = lines.constLast() == QString(QChar(0x2026));
        QCOMPARE(tile.elided, elided);
        for (int i = 0; i < lines.size(); ++i) {
            // The elided last line's exact text depends on the font. Only its ending ellipsis and
            // its fit within the width are checked.
            if (i == lines.size() - 1 && elided) {
                QVERIFY2(out.at(i).endsWith(QChar(0x2026)), qPrintable(out.at(i)));
                QVERIFY(tile.fontMetrics().horizontalAdvance(out.at(i)) <= width);
            } else {
                QCOMPARE(out.at(i), lines.at(i));
            }
        }
        // Counting alone (as the listing does off the GUI thread) agrees.
        IconItem counter(&view, nullptr);
        counter.name = name;
        // A null output list must give the same line count without storing any lines.
        QCOMPARE(counter.layoutName(width, nullptr), count);
    }

    // Real tiles: a name too long for three lines carries itself as tool tip.
    void longNameToolTip()
    {
        TempTree t;
        const QString longName = QStringLiteral("a name long enough to need more than three lines in a tile of "
                                                "the date view, whatever the font.txt");
        t.file(QStringLiteral("f/") + longName, "x", at(kToday));
        t.file(QStringLiteral("f/short.txt"), "x", at(kToday));
        ShownView s(t.path(QStringLiteral("f")));
        QVERIFY(s.x.waitSettled());
        const IconItem* tile = s.x.tile(longName);
        // The name is capped at three lines and marked elided.
        QCOMPARE(tile->lines.size(), 3);
        QVERIFY(tile->elided);
        QCOMPARE(tile->toolTip(), longName);
        // Tile height is 106 plus one line spacing per name line. The long name's tile is
        // therefore two line spacings taller than short.txt's, yet both tops align.
        QCOMPARE(tile->height(), 106 + 3 * tile->fontMetrics().lineSpacing());
        const IconItem* other = s.x.tile(QStringLiteral("short.txt"));
        // A name that fits in full gets no tool tip.
        QCOMPARE(other->toolTip(), QString());
        QCOMPARE(other->height(), 106 + other->fontMetrics().lineSpacing());
        QCOMPARE(other->y(), tile->y()); // one row, tops aligned
    }

    // Each step is "<how> <tile>": click, ctrl, shift, ctrlshift (left
    // clicks on the icon with those keys), box (a click on the selection
    // box), dbox (a double click on it), right (press, release and the
    // context-menu event), middle.
    void clicks_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<int>("emissions"); // of selectionChanged, in all

        // Every row ends with four columns: the steps, the selected names in entry order, the
        // anchor, and the number of selectionChanged signals.
        QTest::newRow("a plain click selects one") << QStringList{"click b"} << QStringList{"b"} << "b" << 1;
        QTest::newRow("a plain click replaces") << QStringList{"click a", "click c"} << QStringList{"c"} << "c" << 2;
        // Ctrl-clicks on a and c make c the anchor. Shift on e then adds the range c…e to a, and
        // the anchor stays c.
        QTest::newRow("Ctrl A, Ctrl C, Shift E") << QStringList{"ctrl a", "ctrl c", "shift e"}
                                                 << QStringList{"a", "c", "d", "e"} << "c" << 3;
        // From anchor d, Shift on b selects b…d; the range works upwards too.
        QTest::newRow("Shift upwards: the same range") << QStringList{"click d", "shift b"}
                                                       << QStringList{"b", "c", "d"} << "d" << 2;
        // With no anchor yet, a Shift-click acts as a plain click and sets the anchor.
        QTest::newRow("Shift without anchor: a plain click") << QStringList{"shift c"} << QStringList{"c"} << "c" << 1;
        // The second Ctrl-click removes b again but leaves it as the anchor.
        QTest::newRow("Ctrl toggles off") << QStringList{"ctrl b", "ctrl b"} << QStringList{} << "b" << 2;
        QTest::newRow("Ctrl with Shift toggles") << QStringList{"ctrl a", "ctrlshift c"} << QStringList{"a", "c"}
                                                 << "c" << 2;
        // Box clicks toggle without clearing: a, then +c, +d, −c, leaving a and d after four
        // emissions.
        QTest::newRow("the box adds and removes") << QStringList{"click a", "box c", "box d", "box c"}
                                                  << QStringList{"a", "d"} << "c" << 4;
        // The first click on the box adds c and the double click removes it: three emissions in
        // all, and no file is opened.
        QTest::newRow("a double click on the box toggles twice") << QStringList{"click a", "dbox c"}
                                                                 << QStringList{"a"} << "c" << 3;
        // A right click outside the selection replaces it with the clicked tile alone.
        QTest::newRow("right click outside the selection") << QStringList{"ctrl a", "ctrl b", "right d"}
                                                           << QStringList{"d"} << "d" << 3;
        // A right click on a selected tile keeps a and b and the anchor b. The row still expects
        // three emissions in all.
        QTest::newRow("right click inside the selection") << QStringList{"ctrl a", "ctrl b", "right a"}
                                                          << QStringList{"a", "b"} << "b" << 3;
        // The middle button changes nothing: only the first click's emission is counted.
        QTest::newRow("the middle button does nothing") << QStringList{"click a", "middle c"} << QStringList{"a"}
                                                        << "a" << 1;
        // A plain click on one of several selected tiles narrows the selection to that tile.
        QTest::newRow("a click inside the selection keeps only it") << QStringList{"ctrl a", "ctrl b", "ctrl c", "click b"}
                                                                    << QStringList{"b"} << "b" << 4;
    }
    void clicks()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, selected);
        QFETCH(QString, anchor);
        QFETCH(int, emissions);
        TempTree t;
        ShownView s(fiveFiles(t));
        QVERIFY(s.x.waitSettled());
        // Spies start after the listing has settled, so only the steps' own signals are counted.
        QSignalSpy changed(s.view, &DateGroupIconView::selectionChanged);
        QSignalSpy menus(s.view, &DateGroupIconView::contextMenuRequested);
        QSignalSpy opened(s.view, &DateGroupIconView::fileActivated);
        for (const QString& step : std::as_const(steps)) {
            const QString how = step.section(QLatin1Char(' '), 0, 0);
            IconItem* tile = s.x.tile(step.section(QLatin1Char(' '), 1));
            QVERIFY(tile);
            const QPoint icon = onIcon(tile);
            // The selection box point, in tile coordinates.
            const QPoint box(8, 8);
            if (how == QLatin1String("click"))
                QTest::mouseClick(tile, Qt::LeftButton, {}, icon);
            else if (how == QLatin1String("ctrl"))
                QTest::mouseClick(tile, Qt::LeftButton, Qt::ControlModifier, icon);
            else if (how == QLatin1String("shift"))
                QTest::mouseClick(tile, Qt::LeftButton, Qt::ShiftModifier, icon);
            else if (how == QLatin1String("ctrlshift"))
                QTest::mouseClick(tile, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, icon);
            else if (how == QLatin1String("box"))
                QTest::mouseClick(tile, Qt::LeftButton, {}, box);
            else if (how == QLatin1String("dbox")) {
                // A click, then QTest's double click and a closing release, all on the box.
                QTest::mouseClick(tile, Qt::LeftButton, {}, box);
                QTest::mouseDClick(tile, Qt::LeftButton, {}, box);
                QTest::mouseRelease(tile, Qt::LeftButton, {}, box);
            } else if (how == QLatin1String("right")) {
                QTest::mouseClick(tile, Qt::RightButton, {}, icon);
                // The context-menu event is sent to the tile directly, at the same point and its
                // global position.
                QContextMenuEvent menu(QContextMenuEvent::Mouse, icon, tile->mapToGlobal(icon));
                QCoreApplication::sendEvent(tile, &menu);
                // The tile must accept the event and make one menu request. The request's second
                // argument lists the same files as selectedFiles, and takeFirst leaves the spy
                // empty for any later right step.
                QVERIFY(menu.isAccepted());
                QCOMPARE(menus.size(), 1);
                QCOMPARE(menus.takeFirst().at(1).toStringList(), s.view->selectedFiles());
            } else if (how == QLatin1String("middle"))
                QTest::mouseClick(tile, Qt::MiddleButton, {}, icon);
        }
        QCOMPARE(s.x.selectedNames(), selected);
        QCOMPARE(s.x.anchorName(), anchor);
        QCOMPARE(changed.size(), emissions);
        // The last emission carries the final selection count.
        QCOMPARE(changed.constLast().at(0).toInt(), int(selected.size()));
        QCOMPARE(s.view->selectedCount(), int(selected.size()));
        for (const QString& name : {"a", "b", "c", "d", "e"})
            QCOMPARE(s.x.tile(name)->selected, selected.contains(name));
        // Activations wait for a turn of the event loop, so one is run before the check below.
        QCoreApplication::processEvents();
        QCOMPARE(opened.size(), 0); // double-click opening never came from the box
    }

    // Pressing on a tile of a selection and moving drags every selected file;
    // a drag from an unselected tile carries that tile alone.
    void dragOut_data()
    {
        // Each row gives the tiles Ctrl-clicked first, the tile the drag starts from, the files
        // the drag must carry, and the selection afterwards.
        QTest::addColumn<QStringList>("before"); // selected with Ctrl first
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("dragged");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("from a tile of the selection") << QStringList{"a", "b", "d"} << "b"
                                                      << QStringList{"a", "b", "d"} << QStringList{"a", "b", "d"};
        QTest::newRow("from an unselected tile") << QStringList{"a", "b"} << "e" << QStringList{"e"}
                                                 << QStringList{"e"};
    }
    void dragOut()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, from);
        QFETCH(QStringList, dragged);
        QFETCH(QStringList, after);
        TempTree t;
        const QString folder = fiveFiles(t);
        ShownView s(folder);
        QVERIFY(s.x.waitSettled());
        for (const QString& name : std::as_const(before))
            QTest::mouseClick(s.x.tile(name), Qt::LeftButton, Qt::ControlModifier, onIcon(s.x.tile(name)));
        IconItem* tile = s.x.tile(from);
        const QPoint start = onIcon(tile);
        QTest::mousePress(tile, Qt::LeftButton, {}, start);
        QTest::mouseMove(tile, start + QPoint(1, 1)); // less than the drag distance
        // No QDrag child of the view exists yet, so no drag has started.
        QVERIFY(!s.view->findChild<QDrag*>());
        // Two pixels past the start distance, the move starts the drag.
        QTest::mouseMove(tile, start + QPoint(QApplication::startDragDistance() + 2, 0));
        // This platform ends drags at once; the drag object lives until the
        // next turn of the event loop.
        auto* drag = s.view->findChild<QDrag*>();
        QVERIFY(drag);
        QStringList urls;
        for (const QUrl& url : drag->mimeData()->urls())
            urls << url.toString();
        QStringList expected;
        for (const QString& name : std::as_const(dragged))
            expected << QUrl::fromLocalFile(folder + QLatin1Char('/') + name).toString();
        // The URLs come in entry order, e.g. a, b, d, and are local file URLs in the shown folder.
        QCOMPARE(urls, expected);
        QVERIFY(!drag->pixmap().isNull());
        // The view no longer counts a drag as running by now.
        QVERIFY(!s.x.dragInProgress());
        QTest::mouseRelease(tile, Qt::LeftButton, {}, start + QPoint(QApplication::startDragDistance() + 2, 0));
        // A drag from the selection leaves it whole; a drag from e leaves e alone selected.
        QCOMPARE(s.x.selectedNames(), after);
    }

    // The band over scrolled content selects exactly the tiles it touches,
    // in viewport terms; a press on the empty area clears the selection
    // at once, Ctrl or not; a short move shows no band.
    void band()
    {
        TempTree t;
        // Forty files one second apart, counting down from 01:00, so f00 is newest and the order
        // is f00…f39 inside the one today group.
        for (int i = 0; i < 40; ++i)
            t.file(QStringLiteral("many/f%1").arg(i, 2, 10, QLatin1Char('0')), "x", at(kToday, 0).addSecs(3600 - i));
        // At 560 by 400 the tiles need more than one screen, so the view can scroll.
        ShownView s(t.path(QStringLiteral("many")), QSize(560, 400));
        QVERIFY(s.x.waitSettled());
        // f00 starts selected, so the clearing press that follows shows up as a change.
        QTest::mouseClick(s.x.tile(QStringLiteral("f00")), Qt::LeftButton, Qt::ControlModifier,
                          onIcon(s.x.tile(QStringLiteral("f00"))));
        // After scrolling by 300 pixels, f00 lies above the band's area, as checked further down.
        s.view->verticalScrollBar()->setValue(300);
        QVERIFY(s.x.waitSettled());
        QWidget* content = s.x.content();
        QSignalSpy changed(s.view, &DateGroupIconView::selectionChanged);

        // Between the first two columns, near the top of the viewport.
        const QRect first = s.x.viewportRect(QStringLiteral("f00"));
        // 12 pixels right of f00's column, in the 24-pixel gap, and 5 pixels below the viewport's
        // top. The press lands on empty space, not on a tile.
        const QPoint origin(first.right() + 12, 5);
        // Subtracting the content widget's position turns a point in its parent's coordinates into
        // one in the content's own, where the mouse events are sent.
        const auto inContent = [content](QPoint p) { return p - content->pos(); };
        // The press clears the selection at once, even with Ctrl held: one emission, carrying 0.
        QTest::mousePress(content, Qt::LeftButton, Qt::ControlModifier, inContent(origin));
        QCOMPARE(s.view->selectedCount(), 0);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 0);
        // A one-pixel move stays under the threshold, so no band appears and nothing is selected.
        QTest::mouseMove(content, inContent(origin + QPoint(1, 1)));
        QVERIFY(!s.x.band()->isVisible());
        QCOMPARE(s.view->selectedCount(), 0);

        // The band ends 180 pixels right of and 200 pixels below its origin, across several tiles.
        const QPoint end = origin + QPoint(180, 200);
        QTest::mouseMove(content, inContent(end));
        QVERIFY(s.x.band()->isVisible());
        // The band's area, in viewport terms, is compared with each entry's viewport rectangle.
        // Only entries whose rectangles meet it should end up selected.
        const QRect area = QRect(origin, end).normalized();
        QStringList touched;
        for (const DateGroupIconView::Entry& e : s.x.entries())
            if (s.x.viewportRect(e.name).intersects(area))
                touched << e.name;
        QVERIFY(touched.size() >= 2);
        QVERIFY(!touched.contains(QStringLiteral("f00"))); // scrolled out of the band's reach
        // The selection holds exactly the touched entries, in entry order.
        QCOMPARE(s.x.selectedNames(), touched);
        for (const QString& name : std::as_const(touched))
            QVERIFY(s.x.tile(name) && s.x.tile(name)->selected);
        // Releasing hides the band and keeps what it selected.
        QTest::mouseRelease(content, Qt::LeftButton, {}, inContent(end));
        QVERIFY(!s.x.band()->isVisible());
        QCOMPARE(s.x.selectedNames(), touched);
    }

    // Selection covers every entry, made into a tile or not.
    void selectionBeyondTiles()
    {
        TempTree t;
        const int n = 600;
        for (int i = 0; i < n; ++i)
            t.file(QStringLiteral("many/f%1").arg(i, 3, 10, QLatin1Char('0')), "xy", at(kToday, 0).addSecs(7200 - i));
        ShownView s(t.path(QStringLiteral("many")), QSize(560, 400));
        QVERIFY(s.x.waitSettled());
        // At this size fewer than 150 tiles exist; most entries have none.
        QVERIFY(s.x.liveTileCount() < n / 4);
        // A plain click makes f001 the anchor.
        QTest::mouseClick(s.x.tile(QStringLiteral("f001")), Qt::LeftButton, {}, onIcon(s.x.tile(QStringLiteral("f001"))));
        // Scrolled to the end, f001's tile is gone while f598's exists.
        s.view->verticalScrollBar()->setValue(s.view->verticalScrollBar()->maximum());
        QVERIFY(s.x.waitSettled());
        QVERIFY(!s.x.tile(QStringLiteral("f001")));
        IconItem* last = s.x.tile(QStringLiteral("f598"));
        QVERIFY(last);
        // Shift on f598 selects f001…f598: 598 entries and 598 × 2 = 1196 bytes, though most never
        // had a tile. The anchor stays f001 even without its tile.
        QTest::mouseClick(last, Qt::LeftButton, Qt::ShiftModifier, onIcon(last));
        QCOMPARE(s.view->selectedCount(), 598);
        QCOMPARE(s.view->selectedBytes(), qint64(598 * 2));
        QCOMPARE(s.x.anchorName(), QStringLiteral("f001"));
        // Inverting leaves only the two entries outside that range, f000 and f599.
        s.view->invertSelection();
        QCOMPARE(s.x.selectedNames(), QStringList({"f000", "f599"}));
        s.view->selectAll();
        // selectAll names all 600 files, with or without tiles.
        QCOMPARE(s.view->selectedFiles().size(), n);
        s.view->clearSelection();
        QCOMPARE(s.view->selectedCount(), 0);
    }

    void activation_data()
    {
        // Each row sets single-click mode, the gesture on tile c and whether it must open the
        // file.
        QTest::addColumn<bool>("singleClick");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("opens");
        QTest::newRow("double click opens") << false << "double" << true;
        QTest::newRow("double click with Ctrl does not") << false << "double ctrl" << false;
        QTest::newRow("a click does not") << false << "click" << false;
        QTest::newRow("single-click mode: a click on the icon opens") << true << "click" << true;
        QTest::newRow("single-click mode: the empty corner selects only") << true << "corner" << false;
        QTest::newRow("single-click mode: Shift never opens") << true << "click shift" << false;
        QTest::newRow("single-click mode: the box never opens") << true << "box" << false;
    }
    void activation()
    {
        QFETCH(bool, singleClick);
        QFETCH(QString, gesture);
        QFETCH(bool, opens);
        TempTree t;
        const QString folder = fiveFiles(t);
        ShownView s(folder);
        s.view->setSingleClickOpen(singleClick);
        QVERIFY(s.x.waitSettled());
        IconItem* tile = s.x.tile(QStringLiteral("c"));
        QSignalSpy opened(s.view, &DateGroupIconView::fileActivated);
        // The gesture's last word picks the modifier: "ctrl", "shift", or none.
        const Qt::KeyboardModifiers mods = gesture.endsWith(QLatin1String("ctrl")) ? Qt::ControlModifier
            : gesture.endsWith(QLatin1String("shift"))                              ? Qt::ShiftModifier
                                                                                    : Qt::NoModifier;
        // "corner" is two pixels inside the bottom-right corner and "box" is (8, 8). Any other
        // gesture uses the icon point.
        const QPoint pos = gesture == QLatin1String("corner") ? QPoint(tile->width() - 2, tile->height() - 2)
            : gesture == QLatin1String("box")                 ? QPoint(8, 8)
                                                              : onIcon(tile);
        // The corner point must lie outside the tile's active area, or the row would not test what
        // it names.
        QVERIFY(gesture != QLatin1String("corner") || !tile->activeArea().contains(pos));
        QTest::mouseClick(tile, Qt::LeftButton, mods, pos);
        // A double gesture follows the first click with a double click and a release, as in the
        // clicks test.
        if (gesture.startsWith(QLatin1String("double"))) {
            QTest::mouseDClick(tile, Qt::LeftButton, mods, pos);
            QTest::mouseRelease(tile, Qt::LeftButton, mods, pos);
        }
        QCOMPARE(opened.size(), 0); // never from inside the tile's handler
        QCoreApplication::processEvents();
        // After one turn of the loop the activation arrives, once, with the full path of c.
        QCOMPARE(opened.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(opened.at(0).at(0).toString(), folder + QStringLiteral("/c"));
    }

    void oneActivationPerTurn()
    {
        DateGroupIconView view;
        QSignalSpy opened(&view, &DateGroupIconView::fileActivated);
        // Two requests for one path in the same turn merge into one signal.
        view.scheduleActivation(QStringLiteral("/x/a"));
        view.scheduleActivation(QStringLiteral("/x/a"));
        QCOMPARE(opened.size(), 0);
        QVERIFY(TestWait::until([&] { return opened.size() > 0; }));
        // A further turn brings no second signal.
        QCoreApplication::processEvents();
        QCOMPARE(opened.size(), 1);
        view.scheduleActivation(QStringLiteral("/x/a")); // a new turn: a new request
        QVERIFY(TestWait::until([&] { return opened.size() == 2; }));
    }

    // Drops on the view itself (a panel sees them first and has its own
    // rules): real drag events with real MIME data.
    void drops_data()
    {
        QTest::addColumn<QStringList>("urls");
        // keys holds the modifiers as an int, so rows can combine Qt flags.
        QTest::addColumn<int>("keys");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("action");
        // Paths in filesDropped; -1 means no signal.
        QTest::addColumn<int>("emitted"); // paths in filesDropped, -1: no signal
        const int ctrl = Qt::ControlModifier;
        const int alt = Qt::AltModifier;
        // Two local files with no modifier are moved, and both paths come in the signal.
        QTest::newRow("files move") << QStringList{"local:a", "local:b"} << 0 << true << int(Qt::MoveAction) << 2;
        QTest::newRow("Ctrl copies") << QStringList{"local:a"} << ctrl << true << int(Qt::CopyAction) << 1;
        QTest::newRow("Alt links") << QStringList{"local:a"} << alt << true << int(Qt::LinkAction) << 1;
        // A remote URL alone is accepted and answered with a move, yet no filesDropped is sent.
        QTest::newRow("remote URLs are taken and do nothing") << QStringList{"https://example.org/x"} << 0 << true
                                                              << int(Qt::MoveAction) << -1;
        QTest::newRow("remote URLs beside files are skipped")
            << QStringList{"https://example.org/x", "local:b"} << 0 << true << int(Qt::MoveAction) << 1;
        // Text without URLs is refused outright, with no action.
        QTest::newRow("no URLs: refused") << QStringList{} << 0 << false << int(Qt::IgnoreAction) << -1;
    }
    void drops()
    {
        QFETCH(QStringList, urls);
        QFETCH(int, keys);
        QFETCH(bool, accepted);
        QFETCH(int, action);
        QFETCH(int, emitted);
        TempTree t;
        const QString folder = fiveFiles(t);
        // The dropped files live outside the shown folder.
        const QString a = t.file(QStringLiteral("elsewhere/a"), "a");
        const QString b = t.file(QStringLiteral("elsewhere/b"), "b");
        ShownView s(folder);
        QVERIFY(s.x.waitSettled());
        QMimeData mime;
        QList<QUrl> list;
        for (const QString& u : std::as_const(urls))
            list << (u.startsWith(QLatin1String("local:")) ? QUrl::fromLocalFile(t.path(QStringLiteral("elsewhere/") + u.mid(6)))
                                                           : QUrl(u));
        // With no URLs, the drag data carries only text.
        if (list.isEmpty())
            mime.setText(QStringLiteral("just text"));
        else
            mime.setUrls(list);
        const Qt::KeyboardModifiers mods(keys);
        // Over a tile: drag events go to the nearest widget that takes drops.
        const QPoint pos = s.x.tile(QStringLiteral("c"))->mapTo(s.view->viewport(), QPoint(40, 40));
        QWidget* target = s.view->viewport();
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        QSignalSpy dropped(s.view, &DateGroupIconView::filesDropped);
        // Enter and move must agree on acceptance. On acceptance the move's action follows the
        // keys: none moves, Ctrl copies, Alt links.
        QDragEnterEvent enter(pos, offered, &mime, Qt::LeftButton, mods);
        QCoreApplication::sendEvent(target, &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        QDragMoveEvent move(pos, offered, &mime, Qt::LeftButton, mods);
        QCoreApplication::sendEvent(target, &move);
        QCOMPARE(move.isAccepted(), accepted);
        if (accepted)
            QCOMPARE(int(move.dropAction()), action);
        QDropEvent drop(QPointF(pos), offered, &mime, Qt::LeftButton, mods);
        drop.setDropAction(move.dropAction()); // as the platform carries the last answer over
        QCoreApplication::sendEvent(target, &drop);
        QCOMPARE(drop.isAccepted(), accepted);
        // One filesDropped signal, or none when emitted is -1.
        QCOMPARE(dropped.size(), emitted < 0 ? 0 : 1);
        if (emitted > 0) {
            const QStringList paths = dropped.at(0).at(0).toStringList();
            QCOMPARE(paths.size(), emitted);
            // With two paths or a list ending in local:b, b must be among them; otherwise the
            // single path is a.
            QVERIFY(paths.contains(emitted == 2 || urls.constLast() == QLatin1String("local:b") ? b : a));
            // The signal names the shown folder as the target and carries the chosen action.
            QCOMPARE(dropped.at(0).at(1).toString(), folder);
            QCOMPARE(int(dropped.at(0).at(2).value<Qt::DropAction>()), action);
        }
    }

    // A change in the folder shows after the quiet time, with the selection
    // emptied; refreshing during a drag from a tile waits for its end.
    void followsTheFolder()
    {
        TempTree t;
        const QString folder = fiveFiles(t);
        ShownView s(folder);
        QVERIFY(s.x.waitSettled());
        // b is selected first, so the refresh has a selection to empty.
        QTest::mouseClick(s.x.tile(QStringLiteral("b")), Qt::LeftButton, {}, onIcon(s.x.tile(QStringLiteral("b"))));
        QSignalSpy changed(s.view, &DateGroupIconView::selectionChanged);
        const quint64 before = s.x.listings();
        // Twenty files are added to the shown folder.
        for (int i = 0; i < 20; ++i)
            t.file(QStringLiteral("five/new%1").arg(i), "n");
        // Five old files plus twenty new give 25 names; the wait allows 20 seconds.
        QVERIFY(TestWait::until([&] { return s.x.names().size() == 25; }, 20000));
        QVERIFY(s.x.waitSettled());
        // The listing count grew, so the new names came from a listing.
        QVERIFY(s.x.listings() > before);
        QCOMPARE(s.view->selectedCount(), 0);
        // The selection is emptied with exactly one emission, carrying 0.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 0);
        QVERIFY(s.x.tile(QStringLiteral("new7")));

        // setPath with the folder shown lists nothing; refresh always does.
        const quint64 settled = s.x.listings();
        // Setting the path already shown leaves the count alone. refresh adds exactly one, counted
        // before returning.
        s.view->setPath(folder);
        QCOMPARE(s.x.listings(), settled);
        s.view->refresh();
        QCOMPARE(s.x.listings(), settled + 1);
        QVERIFY(s.x.waitSettled());
    }

    // Changes the watch names are brought in without listing the folder:
    // the content and the tiles of unchanged entries stay, the changed
    // entries move to their places. A change the view does not show (a
    // hidden file, a pipe) starts no work; a marker file, dated last of
    // the day, tells when the view has caught up. Emptying the folder lists
    // it again, for its message.
    void changesComeInWithoutListing_data()
    {
        // Each row names a change, the groups expected afterwards including marker "m", and
        // whether the view lists the folder again.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<QStringList>>("groups");
        QTest::addColumn<bool>("listed");
        using Groups = QList<QStringList>;
        // "n" at 22:00 is newer than a at 20:00, so it comes first. The marker at 01:00 is older
        // than e at 16:00, so it comes last.
        QTest::newRow("new file") << "new" << Groups{{"n", "a", "b", "c", "d", "e", "m"}} << false;
        // The new folder, dated 23:00, leads the group.
        QTest::newRow("new folder") << "folder" << Groups{{"sub", "a", "b", "c", "d", "e", "m"}} << false;
        QTest::newRow("removed") << "remove" << Groups{{"a", "b", "d", "e", "m"}} << false;
        // The renamed file keeps c's date, so z takes c's place.
        QTest::newRow("renamed") << "rename" << Groups{{"a", "b", "z", "d", "e", "m"}} << false;
        // Redating b to yesterday moves it into a second group below today's.
        QTest::newRow("dated yesterday") << "touch" << Groups{{"a", "c", "d", "e", "m"}, {"b"}} << false;
        // The hidden file and the pipe do not appear; only the marker is added.
        QTest::newRow("hidden file") << "hidden" << Groups{{"a", "b", "c", "d", "e", "m"}} << false;
        QTest::newRow("pipe") << "pipe" << Groups{{"a", "b", "c", "d", "e", "m"}} << false;
        // Emptying the folder leaves no groups and lists it again.
        QTest::newRow("all removed") << "empty" << Groups{} << true;
    }

    void changesComeInWithoutListing()
    {
        QFETCH(QString, change);
        QFETCH(QList<QStringList>, groups);
        QFETCH(bool, listed);
        TempTree t;
        const QString folder = fiveFiles(t);
        ShownView s(folder);
        QVERIFY(s.x.waitSettled());
        QWidget* content = s.x.content();
        // a's tile is kept to check afterwards that the same object still stands for it.
        const IconItem* unchanged = s.x.tile(QStringLiteral("a"));
        QVERIFY(unchanged);
        const quint64 before = s.x.listings();

        const QString five = QStringLiteral("five/");
        if (change == QLatin1String("new")) {
            t.file(five + QStringLiteral("n"), "new", at(kToday, 22));
        } else if (change == QLatin1String("folder")) {
            touchAt(t.dir(five + QStringLiteral("sub")), at(kToday, 23));
        } else if (change == QLatin1String("remove")) {
            QVERIFY(QFile::remove(t.path(five + QStringLiteral("c"))));
        } else if (change == QLatin1String("rename")) {
            QVERIFY(QFile::rename(t.path(five + QStringLiteral("c")), t.path(five + QStringLiteral("z"))));
        } else if (change == QLatin1String("touch")) {
            touchAt(t.path(five + QStringLiteral("b")), at(kToday.addDays(-1)));
        } else if (change == QLatin1String("hidden")) {
            t.file(five + QStringLiteral(".h"), "h", at(kToday, 23));
        } else if (change == QLatin1String("pipe")) {
            QVERIFY(::mkfifo(QFile::encodeName(t.path(five + QStringLiteral("p"))).constData(), 0600) == 0);
        } else {
            for (const char* name : {"a", "b", "c", "d", "e"})
                QVERIFY(QFile::remove(t.path(five + QLatin1String(name))));
        }
        // The marker follows every change except emptying, so waiting for it means the earlier
        // change has been taken in too.
        if (change != QLatin1String("empty"))
            t.file(five + QStringLiteral("m"), "marker", at(kToday, 1));
        // The wait allows 30 seconds; on failure the names shown are printed.
        QVERIFY2(TestWait::until([&] { return s.x.groupNames() == groups; }, 30000),
                 qPrintable(s.x.names().join(QLatin1Char(' '))));
        QVERIFY(s.x.waitSettled());
        QVERIFY(s.x.listings() > before);
        // After a new listing the content widget is replaced and shows the empty-folder message.
        if (listed) {
            QVERIFY(s.x.content() != content);
            QCOMPARE(s.x.content()->findChild<QLabel*>()->text(), QStringLiteral("Carpeta vacía"));
            return;
        }
        // Otherwise the content widget is the same and a's tile is the same object. Every expected
        // name has a tile.
        QCOMPARE(s.x.content(), content);
        QCOMPARE(s.x.tile(QStringLiteral("a")), unchanged);
        for (const QStringList& group : std::as_const(groups))
            for (const QString& name : group)
                QVERIFY2(s.x.tile(name), qPrintable(name));
        // Every entry stands where a listing would put it.
        ShownView fresh(folder);
        QVERIFY(fresh.x.waitSettled());
        QCOMPARE(fresh.x.groupNames(), s.x.groupNames());
        QCOMPARE(fresh.x.headings(), s.x.headings());
        for (const QString& name : s.x.names())
            QCOMPARE(s.x.viewportRect(name), fresh.x.viewportRect(name));
    }

    // Through a panel: its select all, invert and Escape act on the view,
    // and the sizes come with the selection.
    void panelSelectionCommands()
    {
        TempTree t;
        const QString folder = fiveFiles(t);
        // "big" holds 1000 bytes and is dated 21:00, so it is newest.
        t.file(QStringLiteral("five/big"), QByteArray(1000, 'z'), at(kToday, 21));
        FilePanel p;
        p.resize(800, 600);
        p.show();
        p.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        p.setViewMode(3);
        p.navigateTo(folder);
        auto* view = p.findChild<DateGroupIconView*>();
        DateViewTestAccess d(view);
        QVERIFY(d.waitSettled());
        QSignalSpy sel(&p, &FilePanel::selectionChanged);

        // Six files: five of one byte plus 1000 makes 1005 bytes in the signal.
        p.selectAll();
        QCOMPARE(p.selectedFiles().size(), 6);
        QCOMPARE(sel.last().at(0).toInt(), 6);
        QCOMPARE(sel.last().at(1).toLongLong(), 1005);
        // Inverting a full selection leaves none.
        p.invertSelection();
        QVERIFY(p.selectedFiles().isEmpty());
        QCOMPARE(sel.last().at(0).toInt(), 0);

        // A click on big, then Ctrl on c: 1000 + 1 = 1001 bytes.
        QTest::mouseClick(d.tile(QStringLiteral("big")), Qt::LeftButton, {}, onIcon(d.tile(QStringLiteral("big"))));
        QTest::mouseClick(d.tile(QStringLiteral("c")), Qt::LeftButton, Qt::ControlModifier, onIcon(d.tile(QStringLiteral("c"))));
        QCOMPARE(sel.last().at(1).toLongLong(), 1001);
        // Inverting gives a, b, d and e, four bytes in all.
        p.invertSelection();
        QCOMPARE(d.selectedNames(), QStringList({"a", "b", "d", "e"}));
        QCOMPARE(sel.last().at(0).toInt(), 4);
        QCOMPARE(sel.last().at(1).toLongLong(), 4);

        // Escape, sent with the view focused, clears the selection through the panel.
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(p.selectedFiles().isEmpty());
        QCOMPARE(sel.last().at(0).toInt(), 0);
    }

    // "Recientes": visited folders and the desktop's recently-used files as
    // numbered links, grouped by their targets' dates; a link tile opens
    // the real folder or file.
    void recentFiles()
    {
        TempTree t;
        const QString docs = t.dir(QStringLiteral("visited/Docs"));
        // Docs is dated today at 10:00 and Old well over a year back, so they fall under different
        // headings.
        touchAt(docs, at(kToday, 10));
        const QString old = t.dir(QStringLiteral("visited/Old"));
        touchAt(old, at(QDate(2023, 5, 2)));
        const QString report = t.file(QStringLiteral("files/report.txt"), "r", at(kToday.addDays(-1)));
        RecentPaths::flush();
        // The stored list is removed before the two folders are tracked, with Old before Docs.
        QSettings().remove(QStringLiteral("recent/paths"));
        PanelTestAccess::trackRecentPath(old);
        PanelTestAccess::trackRecentPath(docs);
        // The recently-used file lists report.txt, a remote URL and Docs again.
        QDir().mkpath(QDir::homePath() + QStringLiteral("/.local/share"));
        QFile xbel(QDir::homePath() + QStringLiteral("/.local/share/recently-used.xbel"));
        QVERIFY(xbel.open(QIODevice::WriteOnly | QIODevice::Truncate));
        xbel.write(QStringLiteral("<?xml version=\"1.0\"?>\n<xbel version=\"1.0\">\n"
                                  "<bookmark href=\"%1\"/>\n<bookmark href=\"https://example.org/x\"/>\n"
                                  "<bookmark href=\"%2\"/>\n</xbel>\n")
                       .arg(QUrl::fromLocalFile(report).toString(), QUrl::fromLocalFile(docs).toString())
                       .toUtf8());
        xbel.close();

        FilePanel p;
        PanelTestAccess x(p);
        p.resize(900, 900);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        auto* view = p.findChild<DateGroupIconView*>();
        view->setToday(kToday);
        DateViewTestAccess d(view);
        QSignalSpy files(&p, &FilePanel::fileActivated);
        // showRecentes puts the panel in mode 3, the number the other panel tests set by hand.
        p.showRecentes();
        QCOMPARE(x.viewMode(), 3);
        QVERIFY(d.waitSettled());
        // Docs falls under today, report.txt under yesterday and Old under its month.
        QCOMPARE(d.headings(), QStringList({"Hoy", "Ayer", "May 2023"}));
        // Each name gets a two-digit number: 00 for Docs, 01 for Old, 02 for report.txt. The
        // remote URL and the second Docs entry make no tile.
        const QList<QStringList> expected{{"00_Docs"}, {"02_report.txt"}, {"01_Old"}};
        QCOMPARE(d.groupNames(), expected);
        QVERIFY(d.tile(QStringLiteral("00_Docs"))->isDir);
        QVERIFY(!d.tile(QStringLiteral("02_report.txt"))->isDir);

        IconItem* file = d.tile(QStringLiteral("02_report.txt"));
        QTest::mouseClick(file, Qt::LeftButton, {}, onIcon(file));
        QTest::mouseDClick(file, Qt::LeftButton, {}, onIcon(file));
        QTest::mouseRelease(file, Qt::LeftButton, {}, onIcon(file));
        // Opening the file tile sends the panel's fileActivated with the target's canonical path,
        // not the link's name.
        QVERIFY(TestWait::until([&] { return files.size() == 1; }));
        QCOMPARE(files.at(0).at(0).toString(), QFileInfo(report).canonicalFilePath());

        IconItem* folder = d.tile(QStringLiteral("00_Docs"));
        QTest::mouseClick(folder, Qt::LeftButton, {}, onIcon(folder));
        QTest::mouseDClick(folder, Qt::LeftButton, {}, onIcon(folder));
        QTest::mouseRelease(folder, Qt::LeftButton, {}, onIcon(folder));
        // Opening the folder tile moves the panel to the real folder, and the view then shows that
        // path.
        QVERIFY(TestWait::until([&] { return p.currentPath() == QFileInfo(docs).canonicalFilePath(); }));
        QVERIFY(d.waitSettled());
        QCOMPARE(view->path(), p.currentPath());
    }

    // After bulk changes (a paste of 5,000 files, its undo, its redo, the
    // trash and the restore of all of them) the view lists exactly what is
    // on disk, and no selection of it ever names the panel's own folder.
    void bulkChangesKeepTheListingTrue()
    {
        // The undo runners are installed, so the undo and redo below can run file jobs.
        FileOps::installUndoRunners();
        TempTree t;
        const QString source = t.dir(QStringLiteral("src"));
        const QString folder = t.dir(QStringLiteral("shown"));
        QStringList sources;
        // Five thousand one-byte source files, kept outside the shown folder.
        for (int i = 0; i < 5000; ++i)
            sources << t.file(QStringLiteral("src/f%1.txt").arg(i), "x");
        FilePanel p;
        p.resize(800, 600);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.setViewMode(3);
        p.navigateTo(folder);
        DateViewTestAccess d(p.findChild<DateGroupIconView*>());

        // Both name lists are sorted, so the check does not depend on the view's date order.
        const auto onDisk = [&folder] {
            QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
            names.sort();
            return names;
        };
        const auto shown = [&d] {
            QStringList names = d.names();
            names.sort();
            return names;
        };
        const auto check = [&](const char* step) {
            // Each check waits up to 60 seconds for all file jobs to end.
            QVERIFY2(TestWait::until([&] { return FileOps::activeJobs() == 0; }, 60000), step);
            // Each check then waits, again up to 60 seconds, for the view to settle with the same
            // names as the disk.
            const bool same = TestWait::until([&] { return d.waitSettled(50) && shown() == onDisk(); }, 60000);
            QVERIFY2(same, qPrintable(QStringLiteral("%1: %2 shown, %3 on disk")
                                          .arg(QLatin1String(step)).arg(shown().size()).arg(onDisk().size())));
            // Every shown path must lie directly in the shown folder.
            for (const QString& path : d.paths())
                QVERIFY2(QFileInfo(path).absolutePath() == folder, qPrintable(path));
            // Select all must match the disk count and must never include the folder itself.
            // Inverting then clears the selection for the next step.
            p.selectAll();
            const QStringList selected = p.selectedFiles();
            QCOMPARE(selected.size(), onDisk().size());
            QVERIFY2(!selected.contains(folder), step);
            p.invertSelection();
        };

        check("empty");
        // The paste is undone, redone, trashed and restored in turn. Each step is checked, and the
        // restore brings all 5000 back while the sources stay untouched.
        FileOps::copyInteractive(&p, sources, folder);
        check("paste");
        QCOMPARE(onDisk().size(), 5000);
        UndoManager::instance().stack()->undo();
        check("undo of the paste");
        QCOMPARE(onDisk().size(), 0);
        UndoManager::instance().stack()->redo();
        check("redo of the paste");
        QStringList pasted;
        for (const QString& name : onDisk())
            pasted << folder + QLatin1Char('/') + name;
        FileOps::deleteInteractive(&p, pasted);
        check("trash");
        QCOMPARE(onDisk().size(), 0);
        UndoManager::instance().stack()->undo();
        check("restore");
        QCOMPARE(onDisk().size(), 5000);
        QCOMPARE(QDir(source).entryList(QDir::Files).size(), 5000);
    }
};

TZN_TEST_MAIN(TestDateView)
#include "tst_dateview.moc"
