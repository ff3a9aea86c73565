// The help window on the fixture manual of data/manual: opening and
// re-parenting, F1, navigation and links, drawing of pages, language
// switches.
#include "help/helpdialog.h"
#include "helptest.h"

#include "diskusage/diskusagewindow.h"

#include "testenv.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>

namespace {

QString shownTitle()
{
    return part<QLabel>("titleLabel")->text();
}

QStringList selectedTexts()
{
    QStringList texts;
    for (const auto& s : part<QTextBrowser>("pageView")->extraSelections())
        texts.append(s.cursor.selectedText());
    return texts;
}

// Receives the addresses the desktop would open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls.append(url); }
};

} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        HelpDialog::installContextHelp();
        HelpDialog::installContextHelp(); // a second call adds no second filter
    }

    void init()
    {
        QLocale::setDefault(QLocale(QStringLiteral("es_ES")));
    }

    void cleanup()
    {
        delete helpWindow();
        QVERIFY(!helpWindow());
    }

    void opensIntroWithContents()
    {
        HelpDialog::showTopic(nullptr, QString());
        HelpDialog* help = helpWindow();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(!help->isModal());
        QVERIFY(help->testAttribute(Qt::WA_DeleteOnClose));
        // Opening with no caller and an empty id while no window exists creates the window and
        // shows the "intro" page, non-modal and deleting itself on close.
        QCOMPARE(help->windowTitle(), QStringLiteral("Ayuda — Ombrelune Tessarine"));
        QCOMPARE(help->currentId(), QStringLiteral("intro"));
        QCOMPARE(shownTitle(), QStringLiteral("Bienvenida"));

        // Sections without pages are left out; pages in their order.
        auto* contents = part<QTreeWidget>("contents");
        // Sections are read in tree order; the expected list has only the sections that hold
        // pages, in their manual order.
        QStringList sections;
        for (int i = 0; i < contents->topLevelItemCount(); ++i)
            sections.append(contents->topLevelItem(i)->text(0));
        QCOMPARE(sections, (QStringList{"Primeros pasos", "Paneles", "Archivos y carpetas", "Pruebas de búsqueda"}));
        // The first section starts expanded, so its first page is visible without a click.
        QTreeWidgetItem* first = contents->topLevelItem(0);
        QVERIFY(first->isExpanded());
        QCOMPARE(first->child(0)->text(0), QStringLiteral("Página sin orden"));
        // Each page item carries its page id under Qt::UserRole, and the current item follows the
        // page on show.
        QCOMPARE(contents->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("intro"));

        // A section title folds and unfolds without changing the page.
        emit contents->itemClicked(first, 0);
        // A click on a section item toggles its expansion; only a click on a page item, here
        // "cero", changes the page.
        QVERIFY(!first->isExpanded());
        emit contents->itemClicked(first, 0);
        QVERIFY(first->isExpanded());
        QCOMPARE(help->currentId(), QStringLiteral("intro"));
        emit contents->itemClicked(first->child(0), 0);
        QCOMPARE(help->currentId(), QStringLiteral("cero"));

        // An empty id keeps the page on show; an unknown one gives "intro".
        HelpDialog::showTopic(nullptr, QString());
        QCOMPARE(help->currentId(), QStringLiteral("cero"));
        HelpDialog::showTopic(nullptr, QStringLiteral("ninguna"));
        // The same window is reused rather than a second one being made.
        QCOMPARE(helpWindow(), help);
        QCOMPARE(help->currentId(), QStringLiteral("intro"));
    }

    void history()
    {
        HelpDialog::showTopic(nullptr, QStringLiteral("panels"));
        HelpDialog* help = helpWindow();
        // Back and forward both start disabled while the history holds a single entry.
        auto* back = part<QToolButton>("backButton");
        auto* forward = part<QToolButton>("forwardButton");
        QVERIFY(!back->isEnabled());
        QVERIFY(!forward->isEnabled());
        QCOMPARE(back->shortcut(), QKeySequence(QKeySequence::Back));
        QCOMPARE(forward->shortcut(), QKeySequence(QKeySequence::Forward));
        help->openTopic(QStringLiteral("panels"), {}); // the same page twice: one entry
        help->openTopic(QStringLiteral("tabs"), {});
        help->openTopic(QStringLiteral("sidebar"), {});
        // The repeated "panels" left no second entry, so three pages give three entries.
        QCOMPARE(help->history(), (QStringList{"panels", "tabs", "sidebar"}));
        back->click();
        back->click();
        // Two steps back from "sidebar" reach index 0, which disables back and enables forward.
        QCOMPARE(help->currentId(), QStringLiteral("panels"));
        QVERIFY(!back->isEnabled());
        QVERIFY(forward->isEnabled());
        forward->click();
        QCOMPARE(help->currentId(), QStringLiteral("tabs"));
        back->click();
        // Opening a page while stepped back drops the entries after the index: from [panels, tabs,
        // sidebar] at index 0, "window" gives [panels, window] at index 1.
        help->openTopic(QStringLiteral("window"), {});
        QCOMPARE(help->history(), (QStringList{"panels", "window"}));
        QCOMPARE(help->historyIndex(), 1);
        QVERIFY(back->isEnabled());
        QVERIFY(!forward->isEnabled());
        QCOMPARE(shownTitle(), QStringLiteral("La ventana principal"));
    }

    void links_data()
    {
        // Each row gives the link as clicked, the page expected afterwards, and whether the
        // desktop handler must receive the link.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("external");
        QTest::newRow("bare") << "tabs.md" << "tabs" << false;
        QTest::newRow("behind a folder") << "docs/tabs.md" << "tabs" << false;
        QTest::newRow("with a fragment") << "tabs.md#arriba" << "tabs" << false;
        QTest::newRow("without .md") << "tabs" << "tabs" << false;
        // A link to a page the manual lacks leaves "intro" on show and adds no history entry.
        QTest::newRow("page the manual lacks") << "ninguna.md" << "intro" << false;
        // A file URL is matched by its file name against the manual's pages, so it opens "tabs"
        // rather than leaving the window.
        QTest::newRow("file scheme is a page link") << "file:///etc/tabs.md" << "tabs" << false;
        QTest::newRow("https") << "https://example.org/manual" << "intro" << true;
        QTest::newRow("mailto") << "mailto:ayuda@example.org" << "intro" << true;
    }

    void links()
    {
        QFETCH(QString, link);
        QFETCH(QString, page);
        QFETCH(bool, external);
        // The recorder takes only https and mailto, so a page link reaching it would show up as an
        // unexpected entry in urls.
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "open");
        HelpDialog::showTopic(nullptr, QStringLiteral("intro"));
        HelpDialog* help = helpWindow();
        emit part<QTextBrowser>("pageView")->anchorClicked(QUrl(link));
        // The handlers are removed before any QCOMPARE, because a failing comparison returns from
        // the function and would leave the desktop pointing at the destroyed recorder.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QCOMPARE(help->currentId(), page);
        // Only a link that opens another page adds a history entry; a missing page or an external
        // link keeps the one entry for "intro".
        QCOMPARE(help->history().size(), page == QLatin1String("intro") ? 1 : 2);
        QCOMPARE(recorder.urls, external ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
    }

    void linkInThePage()
    {
        // The intro's first link, found in the drawn page as a reader sees it.
        HelpDialog::showTopic(nullptr, QStringLiteral("intro"));
        auto* view = part<QTextBrowser>("pageView");
        QString href;
        // Walks the drawn document block by block and fragment by fragment, stopping at the first
        // fragment whose format carries a non-empty anchor, so the check sees the link as laid out
        // rather than as written in the source.
        for (QTextBlock b = view->document()->begin(); b.isValid() && href.isEmpty(); b = b.next())
            for (auto it = b.begin(); !it.atEnd() && href.isEmpty(); ++it)
                href = it.fragment().charFormat().anchorHref();
        QCOMPARE(href, QStringLiteral("tabs.md"));
        emit view->anchorClicked(QUrl(href));
        QCOMPARE(helpWindow()->currentId(), QStringLiteral("tabs"));
    }

    void modalDialogTakesAndHandsBack_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::newRow("visible") << true;
        QTest::newRow("hidden") << false;
    }

    // A help window opened while a modal dialog is up is parented to that dialog, and on the
    // dialog's close it is handed back to the owner with its geometry, visibility and page intact;
    // the rows cover a shown and a hidden window.
    void modalDialogTakesAndHandsBack()
    {
        QFETCH(bool, visible);
        QWidget owner;
        owner.show();
        QDialog dialog(&owner);
        dialog.setModal(true);
        dialog.show();
        // This guard makes sure the dialog really is the active modal widget that showTopic takes
        // as the parent.
        QCOMPARE(QApplication::activeModalWidget(), &dialog);

        HelpDialog::showTopic(&owner, QStringLiteral("rename"));
        // A QPointer lets the later QVERIFY(help) catch the window being deleted together with the
        // dialog instead of crashing.
        QPointer<HelpDialog> help = helpWindow();
        QCOMPARE(help->parentWidget(), &dialog);
        QVERIFY(help->isWindow());
        help->setGeometry(120, 90, 700, 500);
        // The geometry is read back after setting it, so that any adjustment by the platform is
        // part of the value compared later.
        const QRect geometry = help->geometry();
        if (!visible)
            help->hide();

        // Accepting closes the dialog, and that close triggers the hand-back.
        dialog.accept();
        QVERIFY(help);
        QCOMPARE(help->parentWidget(), &owner);
        QVERIFY(help->isWindow());
        QCOMPARE(help->geometry(), geometry);
        QCOMPARE(help->isVisible(), visible);
        QCOMPARE(help->currentId(), QStringLiteral("rename"));
    }

    void laterWindowHandedBackToo()
    {
        // A dialog connects its hand-back once; a help window made after
        // the first one was closed is handed back as well.
        QWidget owner;
        owner.show();
        QDialog dialog(&owner);
        dialog.setModal(true);
        dialog.show();
        HelpDialog::showTopic(&dialog, QStringLiteral("rename"));
        helpWindow()->close();
        // The close deletes the window later through WA_DeleteOnClose, so QTRY waits for the event
        // loop to remove it.
        QTRY_VERIFY(!helpWindow());
        HelpDialog::showTopic(&dialog, QStringLiteral("rename"));
        QPointer<HelpDialog> help = helpWindow();
        QCOMPARE(help->parentWidget(), &dialog);
        dialog.accept();
        QVERIFY(help);
        QCOMPARE(help->parentWidget(), &owner);
    }

    void callerWindowBecomesParent()
    {
        // The help window's parent is the caller's top-level window, not the caller itself: the
        // line edit inside first gives first.
        QWidget first;
        auto* edit = new QLineEdit(&first);
        first.show();
        HelpDialog::showTopic(edit, QStringLiteral("tabs"));
        HelpDialog* help = helpWindow();
        QCOMPARE(help->parentWidget(), &first);
        QWidget second;
        second.show();
        // A second caller reuses the same window and re-parents it, while the empty id keeps
        // "tabs" on show.
        HelpDialog::showTopic(&second, QString());
        QCOMPARE(helpWindow(), help);
        QCOMPARE(help->parentWidget(), &second);
        QCOMPARE(help->currentId(), QStringLiteral("tabs"));
        // No caller keeps the present parent.
        HelpDialog::showTopic(nullptr, QString());
        QCOMPARE(help->parentWidget(), &second);
    }

    void f1_data()
    {
        // helpTopic is set on the top-level window; an empty value falls back to "intro".
        QTest::addColumn<QString>("helpTopic");
        QTest::addColumn<QString>("page");
        QTest::newRow("own property") << "sidebar" << "sidebar";
        QTest::newRow("no page: intro") << "" << "intro";
    }

    void f1()
    {
        QFETCH(QString, helpTopic);
        QFETCH(QString, page);
        QWidget window;
        window.setProperty("helpTopic", helpTopic);
        auto* edit = new QLineEdit(&window);
        window.show();
        window.activateWindow();
        edit->setFocus();
        // The key click reaches the focused edit only once the window is active, so the test waits
        // for that before pressing F1.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(edit, Qt::Key_F1);
        QVERIFY(helpWindow());
        QCOMPARE(helpWindow()->currentId(), page);
    }

    void f1InDiskUsageWindow()
    {
        // The page "disk-usage" comes from the disk usage window itself, although F1 is pressed on
        // one of its children.
        auto* du = new DiskUsage::DiskUsageWindow(QDir::homePath(), nullptr);
        du->setAttribute(Qt::WA_DeleteOnClose);
        du->show();
        QVERIFY(QTest::qWaitForWindowActive(du));
        // value(0) yields null when there are no children, which the QVERIFY then catches.
        QWidget* inner = du->findChildren<QWidget*>().value(0);
        QVERIFY(inner);
        QTest::keyClick(inner, Qt::Key_F1);
        QVERIFY(helpWindow());
        QCOMPARE(helpWindow()->currentId(), QStringLiteral("disk-usage"));
        // Deleted directly, since nothing in the test closes it; the help window goes in cleanup.
        delete du;
    }

    void f1WithModifiersIgnored_data()
    {
        // Modifiers travel as an int column and are cast back for keyClick.
        QTest::addColumn<int>("modifiers");
        QTest::newRow("shift") << int(Qt::ShiftModifier);
        QTest::newRow("control") << int(Qt::ControlModifier);
        QTest::newRow("alt") << int(Qt::AltModifier);
    }

    void f1WithModifiersIgnored()
    {
        QFETCH(int, modifiers);
        QWidget window;
        auto* edit = new QLineEdit(&window);
        window.show();
        edit->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(edit, Qt::Key_F1, Qt::KeyboardModifiers(modifiers));
        // F1 with any modifier, and F2 alone, must open no window.
        QVERIFY(!helpWindow());
        QTest::keyClick(edit, Qt::Key_F2);
        QVERIFY(!helpWindow());
    }

    void f1InsideHelpShowsHelpUsage()
    {
        QWidget owner;
        owner.show();
        HelpDialog::showTopic(&owner, QStringLiteral("tabs"));
        HelpDialog* help = helpWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QLineEdit* field = part<QLineEdit>("searchField");
        // The focus is put on a field of the help window's third tab, so that F1 is pressed inside
        // the help window itself.
        part<QTabWidget>("tabs")->setCurrentIndex(2);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F1);
        QCOMPARE(helpWindow(), help);
        // F1 inside the help window opens "help-usage" in that same window, leaves the parent as
        // it was and adds a history entry.
        QCOMPARE(help->currentId(), QStringLiteral("help-usage"));
        QCOMPARE(help->parentWidget(), &owner);
        QCOMPARE(help->history(), (QStringList{"tabs", "help-usage"}));
    }

    void closedThenF1GivesFreshHistory()
    {
        QWidget window;
        window.setProperty("helpTopic", QStringLiteral("tabs"));
        auto* edit = new QLineEdit(&window);
        window.show();
        HelpDialog::showTopic(&window, QStringLiteral("panels"));
        helpWindow()->openTopic(QStringLiteral("sidebar"), {});
        part<QToolButton>("closeButton")->click();
        // The close button destroys the window; QTRY waits for the deferred deletion.
        QTRY_VERIFY(!helpWindow());

        window.activateWindow();
        edit->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(edit, Qt::Key_F1);
        HelpDialog* help = helpWindow();
        QVERIFY(help);
        // The new window starts a fresh history holding only the helpTopic page, with no entries
        // from the closed one.
        QCOMPARE(help->history(), QStringList{"tabs"});
        QVERIFY(!part<QToolButton>("backButton")->isEnabled());
        QVERIFY(!part<QToolButton>("forwardButton")->isEnabled());
    }

    void escapeClosesForGood()
    {
        HelpDialog::showTopic(nullptr, QStringLiteral("tabs"));
        QVERIFY(QTest::qWaitForWindowActive(helpWindow()));
        QTest::keyClick(part<QTreeWidget>("contents"), Qt::Key_Escape);
        // Escape closes the window and deletes it for good, not just hides it.
        QTRY_VERIFY(!helpWindow());
    }

    void tableStyle()
    {
        HelpDialog::showTopic(nullptr, QStringLiteral("tabla"));
        HelpDialog* help = helpWindow();
        QTextDocument* doc = part<QTextBrowser>("pageView")->document();
        QTextTable* table = nullptr;
        // Takes the first block that lies inside a table; currentTable is null for blocks outside
        // any table.
        for (QTextBlock b = doc->begin(); b.isValid() && !table; b = b.next())
            table = QTextCursor(b).currentTable();
        QVERIFY(table);
        const QTextTableFormat f = table->format();
        QCOMPARE(f.border(), 1.0);
        QCOMPARE(f.borderStyle(), QTextFrameFormat::BorderStyle_Solid);
        // The border colour comes from the window's palette Mid role, not from a fixed colour.
        QCOMPARE(f.borderBrush().color(), help->palette().brush(QPalette::Mid).color());
        QCOMPARE(f.cellPadding(), 4.0);
        QCOMPARE(f.cellSpacing(), 0.0);
        QVERIFY(f.borderCollapse());
        QCOMPARE(f.width(), QTextLength(QTextLength::PercentageLength, 100));
        QCOMPARE(table->rows(), 3);
        // Row 1, column 1 is the second row and second column, counted from zero.
        QCOMPARE(table->cellAt(1, 1).firstCursorPosition().block().text(), QStringLiteral("Ayuda"));
    }

    void highlights_data()
    {
        // Matching ignores case and accents, finds the ligature ﬁ for "fi", lists matches term by
        // term in the order the terms are given, and skips empty terms.
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QStringList>("selected");
        QTest::newRow("case and accents") << QStringList{"Copiar"} << QStringList{"copiar", "COPIAR", "cópiar"};
        QTest::newRow("ligature in the page") << QStringList{"fin"} << QStringList{QStringLiteral("\uFB01n")};
        QTest::newRow("two terms in order")
            << QStringList{"pestañas", "copiar"} << QStringList{"pestañas", "copiar", "COPIAR", "cópiar"};
        QTest::newRow("empty term skipped") << QStringList{""} << QStringList{};
        QTest::newRow("no terms") << QStringList{} << QStringList{};
    }

    void highlights()
    {
        QFETCH(QStringList, terms);
        QFETCH(QStringList, selected);
        HelpDialog::showTopic(nullptr, QStringLiteral("intro"));
        HelpDialog* help = helpWindow();
        help->goTo(QStringLiteral("tabs"), terms, true);
        QCOMPARE(selectedTexts(), selected);
        auto* view = part<QTextBrowser>("pageView");
        for (const auto& s : view->extraSelections()) {
            // Every highlight uses the same yellow with black text, whatever the palette.
            QCOMPARE(s.format.background().color(), QColor(0xFF, 0xE1, 0x5A));
            QCOMPARE(s.format.foreground().color(), QColor(Qt::black));
        }
        if (selected.isEmpty()) {
            // Without matches, the cursor stays at the start of the page.
            QCOMPARE(view->textCursor().position(), 0);
        } else {
            // The cursor stands at the end of the first occurrence.
            int firstEnd = INT_MAX;
            for (const auto& s : view->extraSelections())
                firstEnd = qMin(firstEnd, s.cursor.selectionEnd());
            QCOMPARE(view->textCursor().position(), firstEnd);
            QVERIFY(!view->textCursor().hasSelection());
        }
        // Opening it again without terms removes the highlights.
        help->goTo(QStringLiteral("tabs"), {}, true);
        QVERIFY(view->extraSelections().isEmpty());
    }

    void mirroredWindowKeepsSpanishPagesLeftToRight()
    {
        QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));
        HelpDialog::showTopic(nullptr, QString());
        HelpDialog* help = helpWindow();
        // The Arabic locale selects the "ar" manual and mirrors the window and its tabs.
        QCOMPARE(help->manualLanguage(), QStringLiteral("ar"));
        QCOMPARE(help->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(part<QTabWidget>("tabs")->layoutDirection(), Qt::RightToLeft);
        auto* doc = part<QTextBrowser>("pageView")->document();
        QCOMPARE(shownTitle(), QStringLiteral("مرحبا"));
        QCOMPARE(doc->defaultTextOption().textDirection(), Qt::RightToLeft);
        // "tabla" is not in the Arabic manual, so its Spanish page is shown and drawn left to
        // right, while the window itself stays right to left.
        help->openTopic(QStringLiteral("tabla"), {});
        QCOMPARE(shownTitle(), QStringLiteral("Una tabla"));
        QCOMPARE(doc->defaultTextOption().textDirection(), Qt::LeftToRight);
        QCOMPARE(help->layoutDirection(), Qt::RightToLeft);
    }

    void unknownLanguageGivesSpanish()
    {
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        HelpDialog::showTopic(nullptr, QString());
        // A locale with no manual falls back to the Spanish manual, drawn left to right.
        QCOMPARE(helpWindow()->manualLanguage(), QStringLiteral("es"));
        QCOMPARE(helpWindow()->layoutDirection(), Qt::LeftToRight);
    }

    void languageSwitch()
    {
        QTranslator english;
        // The compiled English translation is found under the build folder named by TZN_BUILD_DIR.
        QVERIFY(english.load(qEnvironmentVariable("TZN_BUILD_DIR") + QStringLiteral("/resources/tzn_en.qm")));
        HelpDialog::showTopic(nullptr, QStringLiteral("tabs"));
        HelpDialog* help = helpWindow();
        help->openTopic(QStringLiteral("intro"), {});
        // After this step the history is [tabs, intro] at index 0, with a forward entry left to
        // check after the switch.
        part<QToolButton>("backButton")->click();
        // The query "fox" finds nothing in the Spanish manual; it is kept and run again after the
        // switch.
        help->searchResults(QStringLiteral("fox"));
        QCOMPARE(part<QListWidget>("resultsList")->count(), 0);
        QTreeWidgetItem* spanishSection = part<QTreeWidget>("contents")->topLevelItem(0);

        // A regional variant of the same language only relabels.
        QLocale::setDefault(QLocale(QStringLiteral("es_MX")));
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(help, &change);
        // Same item pointer: a regional variant of the language did not rebuild the contents tree.
        QCOMPARE(part<QTreeWidget>("contents")->topLevelItem(0), spanishSection);

        QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
        QApplication::installTranslator(&english);
        // The window gets the language change through the event loop, so QTRY waits for it.
        QTRY_COMPARE(help->manualLanguage(), QStringLiteral("en"));
        QCOMPARE(help->windowTitle(), QStringLiteral("Help — Ombrelune Tessarine"));
        QCOMPARE(part<QTabWidget>("tabs")->tabText(0), QStringLiteral("Contents"));
        QCOMPARE(part<QToolButton>("backButton")->text(), QStringLiteral("Back"));
        QCOMPARE(part<QToolButton>("backButton")->shortcut(), QKeySequence(QKeySequence::Back));
        QCOMPARE(part<QToolButton>("forwardButton")->shortcut(), QKeySequence(QKeySequence::Forward));
        QCOMPARE(part<QTreeWidget>("contents")->topLevelItem(0)->text(0), QStringLiteral("Getting started"));
        // The page on show in English, the history as it was.
        QCOMPARE(help->currentId(), QStringLiteral("tabs"));
        QCOMPARE(help->history(), (QStringList{"tabs", "intro"}));
        QCOMPARE(help->historyIndex(), 0);
        QVERIFY(part<QToolButton>("forwardButton")->isEnabled());
        part<QToolButton>("forwardButton")->click();
        QCOMPARE(shownTitle(), QStringLiteral("Welcome"));
        // The standing query searched again in English.
        QCOMPARE(part<QListWidget>("resultsList")->count(), 1);
        QCOMPARE(part<QListWidget>("resultsList")->item(0)->text(), QStringLiteral("Forest animals"));
        QCOMPARE(part<QLabel>("searchStatus")->text(), QStringLiteral("1 topic found."));
        // Removed so that later tests see untranslated text.
        QApplication::removeTranslator(&english);
    }
};

TZN_TEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
