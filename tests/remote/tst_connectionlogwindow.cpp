// The connection-events viewer offscreen: tabs coming and going, pages
// kept and brought back, releasing, the save question and the file chooser
// (answered through the asker), the exit step, saved files and colours.
#include "remote/connectionlogwindow.h"

#include "temptree.h"
#include "testenv.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

using Answer = ConnectionLogWindow::SaveAnswer;

// findChild returns the first QPlainTextEdit below the page, so every helper reads that one view.
QPlainTextEdit* viewOf(ConnectionLogWindow* page)
{
    return page->findChild<QPlainTextEdit*>();
}

QTabWidget* tabsOf(ConnectionLogViewer* viewer)
{
    return viewer->findChild<QTabWidget*>();
}

// Colour names and boldness of every fragment of the view, per block:
// "#rrggbb" (or "-" for the normal colour), "b" when bold, then the text.
QStringList looks(ConnectionLogWindow* page)
{
    QStringList out;
    const QTextDocument* doc = viewOf(page)->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QStringList parts;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat fmt = f.charFormat();
            // A fragment without its own foreground brush inherits the view's text colour and is
            // shown as "-", so normal-coloured runs compare the same under any palette.
            const QString color =
                fmt.hasProperty(QTextFormat::ForegroundBrush) ? fmt.foreground().color().name() : QStringLiteral("-");
            // Bold means any weight from QFont::Bold up. A bold error fragment reads "#c62828 b
            // e", and a block's fragments are joined with '|'.
            parts << color + (fmt.fontWeight() >= QFont::Bold ? QStringLiteral(" b ") : QStringLiteral(" ")) + f.text();
        }
        out << parts.join(QLatin1Char('|'));
    }
    return out;
}

// Dark Base and Text colours that are expected to switch the viewer to its dark colour set, for
// example error red #ff7b72 instead of #c62828.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    return p;
}

} // namespace

class TestConnectionLogWindow : public QObject {
    Q_OBJECT
private:
    // The saveQuestion lambda takes the next answer, and once the list is empty it returns Cancel,
    // so an unscripted question keeps the page open.
    QList<Answer> answers;   // to the save question, in order; then Cancel
    // An empty entry, or running out of entries, acts as a cancelled file chooser.
    QStringList files;       // chosen by the file chooser, in order; then none
    int questions = 0;
    // Checked in cleanup, so any test fails if a save question had a parent other than the viewer.
    int wrongParents = 0;    // save questions not parented to the viewer
    QStringList proposed;    // paths the file chooser proposed
    QStringList dialogs;     // caption and filters of each file chooser
    QStringList warnings;
    // QPointer lets cleanup skip pages already deleted and then verify that every page is gone.
    QList<QPointer<ConnectionLogWindow>> made;

    // Each line added is a Reply "line N", so the log is unsaved unless lines is 0.
    ConnectionLogWindow* openPage(const QString& protocol, const QString& target, int lines = 1)
    {
        ConnectionLogWindow* page = ConnectionLogWindow::open(protocol, target);
        for (int i = 0; i < lines; ++i)
            page->log()->add(ConnectionLog::Reply, QStringLiteral("line %1").arg(i));
        made << page;
        return page;
    }

private Q_SLOTS:
    void init()
    {
        ConnectionLogWindow::Asker a;
        // Installed before every test so no real dialog opens. The three lambdas record what was
        // asked and answer from the scripted lists.
        a.saveQuestion = [this](QWidget* parent) {
            ++questions;
            if (parent != ConnectionLogViewer::existing())
                ++wrongParents;
            return answers.isEmpty() ? Answer::Cancel : answers.takeFirst();
        };
        a.chooseFile = [this](QWidget*, const QString& caption, const QString& path, const QString& filters) {
            dialogs << caption + QLatin1Char('|') + filters;
            proposed << path;
            return files.isEmpty() ? QString() : files.takeFirst();
        };
        a.warn = [this](QWidget*, const QString& caption, const QString& text) {
            warnings << caption + QLatin1Char('|') + text;
        };
        ConnectionLogWindow::setAsker(a);
        // Resetting to the standard palette keeps a palette left by one test from changing the
        // colours checked in the next.
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    // Lets go of every page of the test and closes the viewer without
    // questions, so that the next test starts from an empty viewer.
    void cleanup()
    {
        // Marking each log saved before releasing it means no save question is asked here, and the
        // viewer's close must then succeed.
        QCOMPARE(wrongParents, 0);
        for (const QPointer<ConnectionLogWindow>& page : made) {
            if (!page)
                continue;
            if (page->log())
                page->log()->markSaved();
            ConnectionLogWindow::release(page);
        }
        if (ConnectionLogViewer* viewer = ConnectionLogViewer::existing())
            QVERIFY(viewer->close());
        // Releases and closes defer deletion. Flushing DeferredDelete events deletes the objects
        // now so the QPointers can be checked as null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<ConnectionLogWindow>& page : made)
            QVERIFY(!page);
        made.clear();
        answers.clear();
        files.clear();
        proposed.clear();
        dialogs.clear();
        warnings.clear();
        questions = 0;
    }

    void secondConnectionAddsTabAndRaises()
    {
        ConnectionLogWindow* first = openPage("FTP", "ana@uno.example:21");
        ConnectionLogViewer* viewer = ConnectionLogViewer::existing();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Eventos de la conexión"));
        // On first open the viewer is expected at 760 by 420.
        QCOMPARE(viewer->size(), QSize(760, 420));
        viewer->showMinimized();
        ConnectionLogWindow* second = openPage("SFTP", "ana@dos.example:22");
        QCOMPARE(ConnectionLogViewer::instance(), viewer);
        QCOMPARE(viewer->pageCount(), 2);
        QVERIFY(viewer->hasPage(first) && viewer->hasPage(second));
        QCOMPARE(tabsOf(viewer)->currentWidget(), second);
        QVERIFY(viewer->isVisible());
        QVERIFY(!viewer->isMinimized());
        QCOMPARE(tabsOf(viewer)->tabText(1), QStringLiteral("SFTP dos.example:22"));
        QVERIFY(second->shown());
    }

    void closedTabComesBack_data()
    {
        QTest::addColumn<bool>("byLoss");
        QTest::newRow("connection lost") << true;
        QTest::newRow("present") << false;
    }
    void closedTabComesBack()
    {
        QFETCH(bool, byLoss);
        ConnectionLogWindow* page = openPage("FTP", "ana@uno.example:21", 3);
        ConnectionLogWindow* other = openPage("FTP", "ana@dos.example:21", 0);
        ConnectionLogViewer* viewer = ConnectionLogViewer::existing();
        answers = {Answer::DontSave};
        // Emitting the signal directly stands in for a click on the tab's close button. The page
        // has unsaved lines, so one question is asked. DontSave marks the log saved and hides the
        // page, which stays a child of the viewer.
        tabsOf(viewer)->tabCloseRequested(tabsOf(viewer)->indexOf(page));
        QCOMPARE(questions, 1);
        QVERIFY(!viewer->hasPage(page));
        QVERIFY(page);
        QCOMPARE(page->parentWidget(), viewer);
        QVERIFY(page->isHidden());
        QVERIFY(!page->log()->hasUnsaved());
        // Lines added while the page is hidden still reach its view; the block count below
        // includes them.
        page->log()->add(ConnectionLog::Sent, QStringLiteral("NOOP")); // still written while hidden

        // Closing the other tab leaves none: the viewer hides.
        tabsOf(viewer)->tabCloseRequested(0);
        QVERIFY(!other->shown());
        // With no tab left, the viewer hides.
        QVERIFY(viewer->isHidden());

        // Either a lost connection or an explicit present() puts the page back into the viewer as
        // the current tab and shows the viewer.
        if (byLoss)
            page->log()->markLost(QStringLiteral("421 Timeout"));
        else
            page->present();
        QVERIFY(viewer->isVisible());
        QVERIFY(viewer->hasPage(page));
        QCOMPARE(tabsOf(viewer)->currentWidget(), page);
        // The 3 initial lines plus NOOP make 4 blocks; the loss line makes a fifth.
        const int expected = byLoss ? 5 : 4;
        QCOMPARE(viewOf(page)->document()->blockCount(), expected);
        QVERIFY(viewOf(page)->document()->lastBlock().text().endsWith(
            byLoss ? QStringLiteral("Se cortó la conexión: 421 Timeout") : QStringLiteral("NOOP")));
    }

    void releaseShownPageKeepsTab()
    {
        QPointer<ConnectionLogWindow> page = openPage("FTP", "ana@uno.example:21", 2);
        // A page whose connection has ended is kept on release while its tab is shown. It goes
        // only when the tab is closed, and then the page and its log are both deleted.
        page->log()->markClosedByUser();
        ConnectionLogWindow::release(page);
        // Flushing deferred deletions here shows that release scheduled none for a shown page.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(page);
        QVERIFY(page->shown());
        QCOMPARE(questions, 0);
        answers = {Answer::DontSave};
        tabsOf(ConnectionLogViewer::existing())->tabCloseRequested(0);
        QCOMPARE(questions, 1);
        // The log pointer is taken before the flush so its deletion along with the page can be
        // checked.
        QPointer<ConnectionLog> log = page->log();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!page);
        QVERIFY(!log);
    }

    void releaseHiddenPageDeletesUnasked_data()
    {
        QTest::addColumn<bool>("viewerHidden");
        QTest::newRow("tab closed, viewer still showing others") << false;
        QTest::newRow("viewer hidden with the page as a tab") << true;
    }
    void releaseHiddenPageDeletesUnasked()
    {
        QFETCH(bool, viewerHidden);
        QPointer<ConnectionLogWindow> page = openPage("FTP", "ana@uno.example:21", 2);
        openPage("FTP", "ana@dos.example:21", 0);
        ConnectionLogViewer* viewer = ConnectionLogViewer::existing();
        if (viewerHidden) {
            viewer->hide();
        } else {
            answers = {Answer::DontSave};
            tabsOf(viewer)->tabCloseRequested(tabsOf(viewer)->indexOf(page));
            // Only questions asked during release should count, so the question from closing the
            // tab is forgotten.
            questions = 0;
        }
        page->log()->add(ConnectionLog::Error, QStringLiteral("unsaved"));
        QVERIFY(page->log()->hasUnsaved());
        QPointer<ConnectionLog> log = page->log();
        ConnectionLogWindow::release(page);
        QVERIFY(!viewer->hasPage(page));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!page);
        QVERIFY(!log);
        QCOMPARE(questions, 0);
        // Releasing null must do nothing.
        ConnectionLogWindow::release(nullptr);
    }

    void saveThenCancelledChoiceKeepsTab()
    {
        ConnectionLogWindow* page = openPage("FTP", "ana@uno.example:21", 2);
        ConnectionLogViewer* viewer = ConnectionLogViewer::existing();
        answers = {Answer::Save};
        // Answering Save and then cancelling the chooser with an empty path keeps the tab and the
        // unsaved flag, and produces no warning.
        files = {QString()};
        tabsOf(viewer)->tabCloseRequested(0);
        QCOMPARE(questions, 1);
        QCOMPARE(proposed.size(), 1);
        QCOMPARE(dialogs, QStringList{"Guardar los eventos de la conexión|Registro (*.log);;Texto (*.txt)"});
        QVERIFY(viewer->hasPage(page));
        QVERIFY(page->log()->hasUnsaved());
        QVERIFY(warnings.isEmpty());
    }

    void closeAllStopsAtCancel()
    {
        ConnectionLogWindow* a = openPage("FTP", "ana@uno.example:21", 1);
        ConnectionLogWindow* b = openPage("FTP", "ana@dos.example:21", 1);
        ConnectionLogWindow* c = openPage("FTP", "ana@tres.example:21", 1);
        ConnectionLogViewer* viewer = ConnectionLogViewer::existing();
        viewer->hide();

        // closeAll goes page by page and stops at the first Cancel. "a" is dropped after DontSave,
        // "b" cancels, and "c" is never asked, so the call returns false. The viewer, hidden
        // before, is shown to ask.
        answers = {Answer::DontSave, Answer::Cancel};
        QVERIFY(!ConnectionLogWindow::closeAll());
        QCOMPARE(questions, 2);
        QVERIFY(!viewer->hasPage(a));
        QVERIFY(viewer->hasPage(b) && viewer->hasPage(c));
        QCOMPARE(viewer->pageCount(), 2);
        QVERIFY(viewer->isVisible());
        QVERIFY(!a->log()->hasUnsaved());
        QVERIFY(b->log()->hasUnsaved() && c->log()->hasUnsaved());

        answers = {Answer::DontSave, Answer::DontSave};
        // The second run answers the two remaining pages, for 4 questions in all, and leaves the
        // viewer empty and hidden.
        QVERIFY(ConnectionLogWindow::closeAll());
        QCOMPARE(questions, 4);
        QVERIFY(viewer->isHidden());
        QCOMPARE(viewer->pageCount(), 0);
    }

    // Pages out of the viewer with unsaved lines are shown and asked about;
    // the others ask nothing.
    void closeAllShowsUnsavedPages()
    {
        ConnectionLogWindow* saved = openPage("FTP", "ana@uno.example:21", 0);
        ConnectionLogWindow* unsaved = openPage("FTP", "ana@dos.example:21", 2);
        ConnectionLogViewer* viewer = ConnectionLogViewer::existing();
        // Taking both pages out leaves the viewer with none, so it hides.
        viewer->takePage(saved);
        viewer->takePage(unsaved);
        QVERIFY(viewer->isHidden());
        answers = {Answer::DontSave};
        QVERIFY(ConnectionLogWindow::closeAll());
        // Only the page with unsaved lines is asked. After the answer it is saved, so the second
        // closeAll asks nothing, and the viewer ends hidden as before.
        QCOMPARE(questions, 1);
        QVERIFY(!unsaved->log()->hasUnsaved());
        QVERIFY(viewer->isHidden());
        QVERIFY(ConnectionLogWindow::closeAll());
        QCOMPARE(questions, 1);
        QVERIFY(viewer->isHidden());
    }

    void proposedNames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("prefix");
        // The proposed name is "TZN-", then the lowercased protocol with '/' turned into '-', then
        // the host, '-' and a stamp. The host runs from after the last '@' to the first ':', for
        // example "fe80::1:22" gives "fe80".
        QTest::newRow("ssh/sftp") << "SSH/SFTP" << "ana@srv.example.org:22" << "TZN-ssh-sftp-srv.example.org-";
        QTest::newRow("ftp") << "FTP" << "ana@files_1-a.example:21" << "TZN-ftp-files_1-a.example-";
        QTest::newRow("one _ per character outside the set")
            << "FTP" << "ana@h~o st*é:21" << "TZN-ftp-h_o_st__-";
        QTest::newRow("last @ counts, no @ in the name") << "FTP" << "a@b@host:21" << "TZN-ftp-host-";
        QTest::newRow("no @ uses the whole endpoint") << "SFTP" << "host.example:2222" << "TZN-sftp-host.example-";
        QTest::newRow("IPv6 cut at its first colon") << "SFTP" << "ana@fe80::1:22" << "TZN-sftp-fe80-";
        QTest::newRow("leading colon leaves the host empty") << "SFTP" << "ana@::1:22" << "TZN-sftp--";
    }
    void proposedNames()
    {
        QFETCH(QString, title);
        QFETCH(QString, endpoint);
        QFETCH(QString, prefix);
        ConnectionLogWindow* page = openPage(title, endpoint, 1);
        // No file is scripted, so the chooser returns nothing and save fails; only the proposed
        // path matters here.
        QVERIFY(!page->save());
        QCOMPARE(proposed.size(), 1);
        const QFileInfo info(proposed.first());
        // The proposed folder is the Documents location, or the home folder when that location is
        // empty.
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty())
            folder = QDir::homePath();
        QCOMPARE(info.path(), folder);
        const QString name = info.fileName();
        QVERIFY2(name.startsWith(prefix), qPrintable(name));
        // After the prefix comes a four-digit year, the month and day, six digits for the time,
        // and ".log".
        static const QRegularExpression kStamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.log$"));
        QVERIFY2(kStamp.match(name.mid(prefix.size())).hasMatch(), qPrintable(name));
        QVERIFY(!name.contains(QLatin1Char('@')));
    }

    void savedBytesAreTheLogText()
    {
        TempTree t;
        const QString target = t.file("events.log", "older content that must go");
        ConnectionLogWindow* page = openPage("FTP", "ana@uno.example:21", 0);
        page->log()->add(ConnectionLog::Sent, QStringLiteral("USER ana"));
        page->log()->add(ConnectionLog::Reply, QStringLiteral("230-Bienvenida\n230 Dentro ñ"));
        page->log()->setState(ConnectionLog::Connected);
        files = {target};
        QVERIFY(page->save());
        // The file holds exactly the UTF-8 bytes of toLogText, and the older content is replaced
        // rather than appended to.
        QCOMPARE(t.read("events.log"), page->log()->toLogText().toUtf8());
        QVERIFY(!page->log()->hasUnsaved());
        QCOMPARE(t.listing(), QStringList{"events.log"}); // no temporary left

        // A failed write warns, keeps the unsaved flag and the old file.
        page->log()->add(ConnectionLog::Info, QStringLiteral("more"));
        // A path inside a folder that does not exist makes the write fail. The warning shows that
        // path after "No se pudo guardar: ".
        const QString missing = t.path("no-such-folder/events.log");
        files = {missing};
        QVERIFY(!page->save());
        QCOMPARE(warnings, QStringList{"Eventos de la conexión|No se pudo guardar: " + missing});
        QVERIFY(page->log()->hasUnsaved());

        // Inside a close, the failure refuses the close.
        files = {missing};
        answers = {Answer::Save};
        // In a close, a failed write after choosing Save makes close() return false, and the page
        // stays in the viewer.
        QVERIFY(!page->close());
        QVERIFY(ConnectionLogViewer::existing()->hasPage(page));
    }

    void linesAndHeaderFollowThePalette()
    {
        // The '<' and '>' in the endpoint test the escaping in the rich-text header.
        ConnectionLogWindow* page = openPage("FTP", "a<b>@uno.example:21", 0);
        ConnectionLog* log = page->log();
        log->add(ConnectionLog::Info, QStringLiteral("i"));
        log->add(ConnectionLog::Step, QStringLiteral("s"));
        log->add(ConnectionLog::Sent, QStringLiteral("<b>x</b>"));
        log->add(ConnectionLog::Reply, QStringLiteral("r1\nr2"));
        log->add(ConnectionLog::Ok, QStringLiteral("o"));
        log->add(ConnectionLog::Warning, QStringLiteral("w"));
        log->add(ConnectionLog::Error, QStringLiteral("e"));
        log->setState(ConnectionLog::Connected);

        // Each expected block is the stamp in the stamp colour, then two blanks in the normal
        // colour, then the text in the kind's colour. Ok and Error (indexes 4 and 6) are bold. The
        // view shows no label column, unlike the saved text.
        auto expected = [](bool light) {
            const QString stamp = light ? "#6b7075" : "#9aa0a6";
            const QStringList kinds = light ? QStringList{"#6b7075", "#1f5fbf", "#007a87", "-", "#1e7d32", "#9a6200", "#c62828"}
                                            : QStringList{"#9aa0a6", "#7cb7ff", "#5fd3e0", "-", "#6fd27a", "#f0b84a", "#ff7b72"};
            // In the view a reply's '\n' becomes U+2028 and four blanks, so "r1\nr2" stays one
            // block rather than splitting into two.
            const QStringList texts = {"i", "s", "<b>x</b>", QStringLiteral("r1\u2028    r2"), "o", "w", "e"};
            QStringList out;
            for (int i = 0; i < kinds.size(); ++i) {
                const bool bold = i == 4 || i == 6;
                // A reply has the normal colour, so it runs on from the blanks.
                if (kinds.at(i) == QLatin1String("-"))
                    out << QStringLiteral("%1 TIME|-   %2").arg(stamp, texts.at(i));
                else
                    out << QStringLiteral("%1 TIME|-   |%2%3%4").arg(stamp, kinds.at(i), bold ? " b " : " ", texts.at(i));
            }
            return out;
        };
        auto seen = [page] {
            QStringList out;
            static const QRegularExpression kTime(QStringLiteral("\\d\\d:\\d\\d:\\d\\d\\.\\d{3}"));
            // Times differ on every run, so each HH:MM:SS.mmm becomes TIME. The non-breaking
            // spaces the view uses become plain blanks before comparing.
            for (QString l : looks(page))
                out << l.replace(kTime, QStringLiteral("TIME")).replace(QChar(0xa0), QLatin1Char(' '));
            return out;
        };
        auto header = [page] { return page->findChild<QLabel*>()->text(); };

        QCOMPARE(seen(), expected(true));
        // The header shows the state text in that state's colour, which tracks both the palette
        // and later state changes.
        QVERIFY(header().contains(QStringLiteral("color:#1e7d32\">Conectado")));
        QVERIFY(header().contains(QStringLiteral("a&lt;b&gt;@uno.example:21")));
        QApplication::setPalette(darkPalette()); // delivered on the event loop
        QVERIFY(TestWait::until([&] { return seen() == expected(false); }));
        QVERIFY(header().contains(QStringLiteral("color:#6fd27a\">Conectado")));
        log->setState(ConnectionLog::Failed);
        QVERIFY(header().contains(QStringLiteral("color:#ff7b72\">No se pudo conectar")));
        QApplication::setPalette(QApplication::style()->standardPalette());
        QVERIFY(TestWait::until([&] { return seen() == expected(true); }));
        // After returning to the light palette, the Failed state colour is the light error red.
        QCOMPARE(page->stateColor(), QStringLiteral("#c62828"));
    }

    void tabDecoration()
    {
        ConnectionLogWindow* page = openPage("FTP", "<b>ana</b>@<i>host</i>:21", 0);
        ConnectionLogViewer* viewer = ConnectionLogViewer::existing();
        QTabWidget* tabs = tabsOf(viewer);
        const int index = tabs->indexOf(page);
        // The tab text is plain, so the host's markup appears literally. The tool tip is rich text
        // with the endpoint escaped, so its rendered text matches the original, tags included.
        QCOMPARE(tabs->tabText(index), QStringLiteral("FTP <i>host</i>:21"));
        // The tool tip shows the endpoint as it is, markup included.
        QTextDocument doc;
        doc.setHtml(tabs->tabToolTip(index));
        QCOMPARE(doc.toPlainText(), QStringLiteral("FTP <b>ana</b>@<i>host</i>:21"));
        QVERIFY(Qt::mightBeRichText(tabs->tabToolTip(index)));

        auto dotColor = [&] {
            // The centre pixel gives the dot's colour and the transparent corner shows it is a
            // dot, not a filled square. The colour follows the state: blue while connecting, green
            // once connected, grey after a user close.
            const QImage img = tabs->tabIcon(index).pixmap(12, 12).toImage();
            return QPair<QString, int>(img.pixelColor(6, 6).name(), img.pixelColor(0, 0).alpha());
        };
        QCOMPARE(dotColor(), (QPair<QString, int>("#1f5fbf", 0)));
        page->log()->setState(ConnectionLog::Connected);
        QCOMPARE(dotColor(), (QPair<QString, int>("#1e7d32", 0)));
        page->log()->markClosedByUser();
        QCOMPARE(dotColor(), (QPair<QString, int>("#6b7075", 0)));
    }

    void viewFollowsOnlyAtTheEnd()
    {
        ConnectionLogWindow* page = openPage("FTP", "ana@uno.example:21", 300);
        QScrollBar* bar = viewOf(page)->verticalScrollBar();
        QVERIFY(bar->maximum() > 10);
        // The view sticks to the bottom while it is already there. After scrolling up to 3, new
        // lines leave the position alone.
        QCOMPARE(bar->value(), bar->maximum());
        page->log()->add(ConnectionLog::Info, QStringLiteral("next"));
        QCOMPARE(bar->value(), bar->maximum());
        bar->setValue(3);
        page->log()->add(ConnectionLog::Info, QStringLiteral("after scrolling up"));
        QCOMPARE(bar->value(), 3);
        // The view keeps at most 2000 blocks, the same cap as the log.
        QCOMPARE(viewOf(page)->document()->maximumBlockCount(), 2000);
    }
};

TZN_TEST_MAIN(TestConnectionLogWindow)
#include "tst_connectionlogwindow.moc"
