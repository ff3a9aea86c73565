// The dark and light appearances: palette, style sheet, what reaches the
// widgets, and the two switches (menu entry and preferences) keeping each
// other and the setting in step.
#include "app/mainwindow.h"
#include "app/prefsdialog.h"
#include "base/darkmode.h"

#include "testenv.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTabBar>
#include <QTableView>
#include <QTest>

namespace {

QAction* menuEntry(MainWindow& win, const QString& menuTitle, const QString& text)
{
    for (QAction* top : win.menuBar()->actions()) {
        if (top->text() != menuTitle || !top->menu())
            continue;
        for (QAction* a : top->menu()->actions())
            if (a->text() == text)
                return a;
    }
    return nullptr;
}

// The colour of a widget as painted, halfway down and a few pixels in from
// its right edge, where no text is drawn.
QColor backgroundColour(QWidget& w)
{
    const QImage img = w.grab().toImage();
    return img.pixelColor(img.width() - 5, img.height() / 2);
}

const QColor kDarkWindow = QColor("#1e1e1e");

} // namespace

class TestDarkMode : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    void cleanup()
    {
        DarkMode::apply(false);
    }

    void palette_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("colour");
        QTest::newRow("Window") << int(QPalette::Window) << "#1e1e1e";
        QTest::newRow("WindowText") << int(QPalette::WindowText) << "#d4d4d4";
        QTest::newRow("Base") << int(QPalette::Base) << "#252525";
        QTest::newRow("AlternateBase") << int(QPalette::AlternateBase) << "#2b2b2b";
        QTest::newRow("ToolTipBase") << int(QPalette::ToolTipBase) << "#3a3a3a";
        QTest::newRow("ToolTipText") << int(QPalette::ToolTipText) << "#d4d4d4";
        QTest::newRow("Text") << int(QPalette::Text) << "#d4d4d4";
        QTest::newRow("Button") << int(QPalette::Button) << "#3c3c3c";
        QTest::newRow("ButtonText") << int(QPalette::ButtonText) << "#d4d4d4";
        QTest::newRow("BrightText") << int(QPalette::BrightText) << "#ffffff";
        QTest::newRow("Highlight") << int(QPalette::Highlight) << "#26559a";
        QTest::newRow("HighlightedText") << int(QPalette::HighlightedText) << "#ffffff";
        QTest::newRow("Link") << int(QPalette::Link) << "#569cd6";
        QTest::newRow("Mid") << int(QPalette::Mid) << "#555555";
        QTest::newRow("Dark") << int(QPalette::Dark) << "#1a1a1a";
        QTest::newRow("Shadow") << int(QPalette::Shadow) << "#000000";
    }
    // Every listed role is set in the active, inactive and disabled groups
    // alike, on the application palette; only disabled text is dimmed.
    void palette()
    {
        QFETCH(int, role);
        QFETCH(QString, colour);
        DarkMode::apply(true);
        const QPalette p = QApplication::palette();
        const bool dimmed = role == QPalette::WindowText || role == QPalette::Text || role == QPalette::ButtonText;
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            QCOMPARE(p.color(g, QPalette::ColorRole(role)), QColor(colour));
        QCOMPARE(p.color(QPalette::Disabled, QPalette::ColorRole(role)), QColor(dimmed ? "#808080" : colour));
    }

    // A disabled menu entry, button or field reads as disabled in the dark:
    // its text is drawn dimmer than an enabled one's.
    void disabledLooksDisabled()
    {
        DarkMode::apply(true);
        // The brightest pixel within a rectangle of a grab: the text's colour.
        const auto brightest = [](const QImage& img, const QRect& r) {
            int best = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    best = qMax(best, qGray(img.pixel(x, y)));
            return best;
        };
        QMenu menu;
        QAction* on = menu.addAction(QStringLiteral("Habilitada"));
        QAction* off = menu.addAction(QStringLiteral("Deshabilitada"));
        off->setEnabled(false);
        menu.ensurePolished();
        menu.resize(menu.sizeHint());
        const QImage shot = menu.grab().toImage();
        const int bright = brightest(shot, menu.actionGeometry(on));
        const int dim = brightest(shot, menu.actionGeometry(off));
        QVERIFY2(bright - dim > 40, qPrintable(QStringLiteral("%1 vs %2").arg(bright).arg(dim)));

        QPushButton button(QStringLiteral("Aceptar"));
        button.resize(button.sizeHint());
        const int buttonOn = brightest(button.grab().toImage(), button.rect().adjusted(4, 4, -4, -4));
        button.setEnabled(false);
        const int buttonOff = brightest(button.grab().toImage(), button.rect().adjusted(4, 4, -4, -4));
        QVERIFY2(buttonOn - buttonOff > 40, qPrintable(QStringLiteral("%1 vs %2").arg(buttonOn).arg(buttonOff)));

        // Light mode keeps the style's own look.
        DarkMode::apply(false);
        QCOMPARE(QApplication::palette().color(QPalette::Disabled, QPalette::Text),
                 QApplication::style()->standardPalette().color(QPalette::Disabled, QPalette::Text));
    }

    void styleSheets()
    {
        DarkMode::apply(true);
        const QString dark = qApp->styleSheet();
        QCOMPARE(dark, DarkMode::styleSheet());
        const QStringList selectors = {"QToolTip {", "QMenu {", "QMenu::item:selected {",
                                       "QMenu::item:disabled {", "QMenuBar {",
                                       "QMenuBar::item:selected {", "QHeaderView::section {",
                                       "QScrollBar:vertical, QScrollBar:horizontal {", "QScrollBar::handle {",
                                       "QSplitter::handle {", "QMainWindow::separator {", "QTabBar::tab {",
                                       "QTabBar::tab:selected {"};
        int from = 0;
        for (const QString& s : selectors) {
            const int at = dark.indexOf(s, from);
            QVERIFY2(at >= from, qPrintable(s));
            from = at + s.size();
        }
        QVERIFY(dark.contains("QMainWindow::separator { width: 5px; height: 5px; background: #555; "
                              "border: 1px solid #444; } QTabBar::tab {"));
        QVERIFY(!dark.contains("  ")); // rules are separated by single blanks

        DarkMode::apply(false);
        QCOMPARE(qApp->styleSheet(), QStringLiteral("QMainWindow::separator { width: 5px; height: 5px; "
                                                    "background: #c0c0c0;                          border: 1px "
                                                    "solid #a0a0a0; } "));
    }

    // Off again: the style's standard palette, and no dark colour left.
    void offRestoresLight()
    {
        const QPalette standard = QApplication::style()->standardPalette();
        DarkMode::apply(true);
        DarkMode::apply(false);
        const QPalette p = QApplication::palette();
        for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Text, QPalette::Button,
                                      QPalette::Highlight, QPalette::ToolTipBase}) {
            QCOMPARE(p.color(QPalette::Active, r), standard.color(QPalette::Active, r));
            QCOMPARE(p.color(QPalette::Disabled, r), standard.color(QPalette::Disabled, r));
        }
        QVERIFY(p.color(QPalette::Window) != kDarkWindow);
        QVERIFY(!qApp->styleSheet().contains("#555"));
    }

    // What the palette does not reach is painted dark by the sheet.
    void widgetsTurnDark()
    {
        DarkMode::apply(true);

        QMenu menu;
        menu.addAction(QStringLiteral("Uno"));
        menu.addAction(QStringLiteral("Dos"));
        menu.ensurePolished();
        menu.resize(menu.sizeHint());
        QCOMPARE(backgroundColour(menu), QColor("#2b2b2b"));

        QStandardItemModel model(2, 2);
        QTableView table;
        table.setModel(&model);
        table.resize(300, 200);
        QHeaderView* header = table.horizontalHeader();
        header->ensurePolished();
        const QImage head = table.grab(QRect(header->mapTo(&table, QPoint(0, 0)), header->size())).toImage();
        // Right of the section's text, left of its border.
        QCOMPARE(head.pixelColor(header->sectionSize(0) - 5, head.height() / 2), QColor("#3c3c3c"));

        QTabBar tabs;
        tabs.addTab(QStringLiteral("Uno"));
        tabs.addTab(QStringLiteral("Dos"));
        tabs.setCurrentIndex(0);
        tabs.resize(tabs.sizeHint());
        const QImage bar = tabs.grab().toImage();
        const QRect second = tabs.tabRect(1);
        QCOMPARE(bar.pixelColor(second.right() - 4, second.center().y()), QColor("#3c3c3c"));

        DarkMode::apply(false);
        menu.ensurePolished();
        QVERIFY(backgroundColour(menu) != QColor("#2b2b2b"));
    }

    // The menu entry stores the setting, so that the preferences opened
    // afterwards show the same state; the preferences tick the entry.
    void menuAndPreferencesAgree()
    {
        QSettings().setValue("prefs/firstRunDone", true);
        MainWindow win;
        QAction* entry = menuEntry(win, "&Preferencias", "Modo &nocturno");
        QVERIFY(entry);
        QVERIFY(entry->isCheckable());
        QVERIFY(!entry->isChecked());

        entry->trigger();
        QVERIFY(entry->isChecked());
        QCOMPARE(QSettings().value("prefs/darkMode").toBool(), true);
        QCOMPARE(QApplication::palette().color(QPalette::Window), kDarkWindow);
        {
            PrefsDialog prefs(&win);
            QVERIFY(prefs.findChild<QCheckBox*>("darkMode")->isChecked());
        }

        // From the preferences: the main window follows and the entry loses
        // its check mark.
        QTimer::singleShot(0, &win, [] {
            auto* dialog = qobject_cast<PrefsDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->findChild<QCheckBox*>("darkMode")->setChecked(false);
            dialog->onAccept();
        });
        win.onPreferences();
        QVERIFY(!entry->isChecked());
        QCOMPARE(QSettings().value("prefs/darkMode").toBool(), false);
        QCOMPARE(qApp->styleSheet(), DarkMode::lightStyleSheet());
        QVERIFY(QApplication::palette().color(QPalette::Window) != kDarkWindow);

        // A switch stores the value even when it does not change.
        QSettings().remove("prefs/darkMode");
        win.applyDarkMode(false);
        QVERIFY(QSettings().contains("prefs/darkMode"));
    }
};

TZN_TEST_MAIN(TestDarkMode)
#include "tst_darkmode.moc"
