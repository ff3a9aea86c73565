// The way into the help window from the main window (Help menu and F1) on
// the manual shipped with the program.
#include "app/mainwindow.h"
#include "help/helpcontent.h"
#include "help/helpdialog.h"

#include "testenv.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>

// Drives the real MainWindow with the stored language set to Spanish, so the menu text and titles
// compared here are the Spanish ones.
class TestHelpEntry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Stored before any MainWindow is built, so the window created later reads these values.
        QSettings().setValue("prefs/firstRunDone", true);
        QSettings().setValue("language", "es");
    }

    void shippedManual()
    {
        const auto manual = HelpContent::manual(QStringLiteral("es"));
        QStringList sections;
        for (const auto& s : manual)
            sections.append(s.id);
        // The section ids must come in exactly this order; a new or moved section fails the
        // comparison.
        QCOMPARE(sections, (QStringList{"inicio", "paneles", "archivos", "herramientas", "remoto", "sistema", "tareas",
                                        "referencia"}));
        QCOMPARE(manual.first().title, QStringLiteral("Primeros pasos"));
        // Guards the at(1) below against running past the end.
        QVERIFY(manual.first().topics.size() >= 2);
        QCOMPARE(manual.first().topics.at(0).id, QStringLiteral("intro"));
        QCOMPARE(manual.first().topics.at(1).id, QStringLiteral("help-usage"));
        // A language whose manual nobody has written yet shows the Spanish
        // pages.
        QCOMPARE(HelpContent::topic(QStringLiteral("ar"), QStringLiteral("help-usage")).language, QStringLiteral("es"));
    }

    void helpMenuAndF1()
    {
        MainWindow win;
        win.show();
        QVERIFY(QTest::qWaitForWindowActive(&win));
        // Given the bare window, topicFor returns "window".
        QCOMPARE(HelpDialog::topicFor(&win), QStringLiteral("window"));

        QAction* entry = nullptr;
        // Looks for the menu whose text is "A&yuda" (with its mnemonic) and takes its first
        // action; value(0) gives nullptr for an empty menu, which the QVERIFY catches.
        for (QAction* menu : win.menuBar()->actions())
            if (menu->menu() && menu->text() == QStringLiteral("A&yuda"))
                entry = menu->menu()->actions().value(0);
        QVERIFY(entry);
        entry->trigger();
        // Found as a child, so the dialog must be created with the window as its parent.
        auto* help = win.findChild<HelpDialog*>();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->currentId(), QStringLiteral("intro"));
        QCOMPARE(help->findChild<QLabel*>("titleLabel")->text(), QStringLiteral("Bienvenida a Tessarine"));
        help->openTopic(QStringLiteral("help-usage"), {});
        help->close();
        // Polls, because the dialog may be deleted later by the event loop; closing it must
        // destroy it, not just hide it.
        QTRY_VERIFY(!win.findChild<HelpDialog*>());

        // F1 in the window: the page of the widget with the focus, in a
        // fresh window.
        win.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&win));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        const QString page = HelpDialog::topicFor(focus);
        QVERIFY(!page.isEmpty());
        QTest::keyClick(focus, Qt::Key_F1);
        help = win.findChild<HelpDialog*>();
        QVERIFY(help);
        // An empty id means the Spanish manual has no page for that widget, and then the dialog
        // should open "intro". A history of exactly one entry shows that F1 opened a new dialog,
        // not the closed one that had visited help-usage.
        const bool written = !HelpContent::topic(QStringLiteral("es"), page).id.isEmpty();
        QCOMPARE(help->history(), QStringList{written ? page : QStringLiteral("intro")});
    }
};

TZN_TEST_MAIN(TestHelpEntry)
#include "tst_helpentry.moc"
