// The help window's index and search on the fixture manual of data/manual.
#include "help/helpdialog.h"
#include "helptest.h"

#include "testenv.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTranslator>

namespace {

// Sets the default locale before opening, so the window is built for that language, then opens the
// intro page with no parent and returns the window.
HelpDialog* openIn(const QString& locale)
{
    QLocale::setDefault(QLocale(locale));
    HelpDialog::showTopic(nullptr, QStringLiteral("intro"));
    return helpWindow();
}

// The index as lines: headings as they are, entries without their indent.
QStringList indexLines()
{
    QStringList lines;
    // Entries are indented with spaces (four, as spanishIndex shows) and headings are not, so
    // trimming leaves both as bare text.
    auto* list = part<QListWidget>("indexList");
    for (int row = 0; row < list->count(); ++row)
        lines.append(list->item(row)->text().trimmed());
    return lines;
}

// The letter bar's buttons, in layout order: "X" or "(X)" when disabled.
QStringList barLetters()
{
    QStringList letters;
    // Every layout item of the letter bar is taken to be a tool button.
    QLayout* bar = part<QWidget>("letterBar")->layout();
    for (int i = 0; i < bar->count(); ++i) {
        auto* button = qobject_cast<QToolButton*>(bar->itemAt(i)->widget());
        letters.append(button->isEnabled() ? button->text() : "(" + button->text() + ")");
    }
    return letters;
}

// Whether `wanted` appear in `lines` in this order (other lines between).
bool inOrder(const QStringList& lines, const QStringList& wanted)
{
    // Each search starts just past the previous match, so order matters. For lines A, B, C, the
    // list C, A fails because A is sought from index 3 onwards.
    qsizetype at = 0;
    for (const QString& w : wanted) {
        at = lines.indexOf(w, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

} // namespace

class TestHelpFind : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        // Runs after every test function and data row, so the next test starts without a help
        // window.
        delete helpWindow();
    }

    void spanishIndex()
    {
        openIn(QStringLiteral("es_ES"));
        // Headings follow the alphabet, with # last. Entries are sorted with case and accents set
        // aside, and a text used on more than one page gets the page title after a dash.
        QCOMPARE(indexLines(), (QStringList{
            "A", "Árbol",
            "C", "Cópia", "Copiar — Pestañas", "copiar — Renombrar en lote",
            "E", "Élite",
            "N", "Nube",
            "Ñ", "Ñandú",
            "P", "Pestañas",
            "R", "Recopilar", "Renombrar",
            "Z", "Zeta",
            "#", "--buscar", "{nombre}"}));
        auto* list = part<QListWidget>("indexList");
        // A heading is bold, has only the enabled flag so it cannot be selected, and carries no
        // page id.
        QListWidgetItem* heading = list->item(0);
        QVERIFY(heading->font().bold());
        QCOMPARE(heading->flags(), Qt::ItemIsEnabled);
        QVERIFY(heading->data(Qt::UserRole).isNull());
        // Row 4 holds the page id in UserRole, the bare term in UserRole + 1 and the page title as
        // its tooltip.
        QListWidgetItem* entry = list->item(4);
        QCOMPARE(entry->text(), QStringLiteral("    Copiar — Pestañas"));
        QCOMPARE(entry->data(Qt::UserRole).toString(), QStringLiteral("tabs"));
        QCOMPARE(entry->data(Qt::UserRole + 1).toString(), QStringLiteral("Copiar"));
        QCOMPARE(entry->toolTip(), QStringLiteral("Pestañas"));

        const QStringList bar = barLetters();
        // Letters with no entries stay in the bar but are disabled. Counting from A at index 0, N
        // is at 13 and Ñ follows at 14.
        QCOMPARE(bar.size(), 28); // the 27 letters and "#"
        QCOMPARE(bar.mid(0, 5), (QStringList{"A", "(B)", "C", "(D)", "E"}));
        QCOMPARE(bar.mid(13, 3), (QStringList{"N", "Ñ", "(O)"}));
        QCOMPARE(bar.last(), QStringLiteral("#"));
    }

    void filter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("lines");
        // The filter is trimmed and matched as a prefix of the normalized term, so it ignores case
        // and accents, and headings left without a matching entry disappear.
        QTest::newRow("prefix, case and accents aside")
            << "cop" << QStringList{"C", "Cópia", "Copiar — Pestañas", "copiar — Renombrar en lote"};
        QTest::newRow("accented filter") << "  ÁR " << QStringList{"A", "Árbol"};
        QTest::newRow("one text left: no suffix") << "copiar" << QStringList{"C", "Copiar — Pestañas", "copiar — Renombrar en lote"};
        QTest::newRow("nunca") << "nunca" << QStringList{};
        QTest::newRow("ñ is not n") << "ña" << QStringList{"Ñ", "Ñandú"};
    }

    void filter()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, lines);
        openIn(QStringLiteral("es_ES"));
        part<QLineEdit>("indexFilter")->setText(filter);
        QCOMPARE(indexLines(), lines);
        // The bar keeps the whole alphabet; only letters with entries work.
        const QStringList bar = barLetters();
        QVERIFY(bar.size() >= 27);
        for (const QString& letter : bar)
            QCOMPARE(!letter.startsWith('('), lines.contains(letter));
        part<QLineEdit>("indexFilter")->setText(QStringLiteral("   "));
        // A filter of blanks shows all 22 lines again.
        QCOMPARE(indexLines().size(), 22);
    }

    void letterScrollsToHeading()
    {
        HelpDialog* help = openIn(QStringLiteral("es_ES"));
        // A small window that is shown and exposed gives the list real geometry and a range to
        // scroll, and the list sits on tab 1.
        help->resize(600, 320);
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        auto* list = part<QListWidget>("indexList");
        part<QTabWidget>("tabs")->setCurrentIndex(1);
        QVERIFY(list->verticalScrollBar()->maximum() > 0);
        QLayout* bar = part<QWidget>("letterBar")->layout();
        for (const QString& letter : {QStringLiteral("R"), QStringLiteral("C")}) {
            for (int i = 0; i < bar->count(); ++i) {
                auto* button = qobject_cast<QToolButton*>(bar->itemAt(i)->widget());
                if (button->text() == letter)
                    button->click();
            }
            // After each click, the letter's heading is the top row of the viewport. Clicking R
            // first and then C checks scrolling down and then back up.
            QCOMPARE(list->itemAt(QPoint(4, 2))->text(), letter);
        }
    }

    void entryOpensPageWithTermHighlighted()
    {
        HelpDialog* help = openIn(QStringLiteral("es_ES"));
        auto* list = part<QListWidget>("indexList");
        // The signals are emitted directly. Clicking a heading leaves the intro page open, while
        // activating the Copiar entry opens tabs with three highlight selections in the page view.
        emit list->itemClicked(list->item(0)); // a heading does nothing
        QCOMPARE(help->currentId(), QStringLiteral("intro"));
        emit list->itemActivated(list->item(4));
        QCOMPARE(help->currentId(), QStringLiteral("tabs"));
        QCOMPARE(part<QTextBrowser>("pageView")->extraSelections().size(), 3);
    }

    // order lists lines that must appear in that order, with other lines allowed between them.
    // barTail is the end of the letter bar, compared with the brackets of disabled letters
    // removed. Turkish puts Q, W and X after its Z, and non-Latin scripts follow their own letters
    // with Latin capitals.
    void otherLanguages_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("barTail");
        // Turkish: its letters, then Latin capitals it lacks, then "#".
        QTest::newRow("tr")
            << "tr_TR"
            << QStringList{"A", "Ağaç", "Árbol", "Ç", "Çay", "I", "ışık", "İ", "İstanbul", "Z", "Zeta", "Zeytin",
                           "Q", "Quark", "W", "Word", "X", "Xenon", "#", "--buscar"}
            << QStringList{"Z", "Q", "W", "X", "#"};
        // Japanese by readings: ゔぁ under あ, かいじょ before こぴー.
        QTest::newRow("ja") << "ja_JP"
                            << QStringList{"あ", "ゔぁ行", "か", "解除", "コピー", "A", "Árbol", "#", "ヶ月"}
                            << QStringList{"わ", "A", "C", "E", "N", "R", "Z", "#"};
        QTest::newRow("zh") << "zh_CN"
                            << QStringList{"A", "Árbol", "B", "帮助", "标签", "C", "Cópia", "F", "复制", "#"}
                            << QStringList{"Y", "Z", "#"};
        QTest::newRow("ko") << "ko_KR"
                            << QStringList{"ㄱ", "까치", "ㄴ", "나무", "A", "Árbol", "W", "Wi-Fi", "Z", "Zeta", "#"}
                            << QStringList{"ㅎ", "A", "C", "E", "N", "R", "W", "Z", "#"};
        QTest::newRow("ar") << "ar_EG" << QStringList{"ا", "أرنب", "ب", "باب", "A", "Árbol", "#"}
                            << QStringList{"ي", "A", "C", "E", "N", "P", "R", "Z", "#"};
    }

    void otherLanguages()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, order);
        QFETCH(QStringList, barTail);
        openIn(locale);
        const QStringList lines = indexLines();
        // On failure, the whole index is printed as the message.
        QVERIFY2(inOrder(lines, order), qPrintable(lines.join(' ')));
        QStringList bar = barLetters();
        for (QString& l : bar)
            l.remove('(').remove(')');
        // Only the last barTail.size() buttons are compared, so the enabled state plays no part.
        QCOMPARE(bar.mid(bar.size() - barTail.size()), barTail);
    }

    void search_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("ids");
        // searchResults returns page ids in ranked order. Every word of the query must occur in a
        // page, and quotes make a phrase. Overlapping occurrences each count, the title weighs
        // extra, and ties are ordered by title with case set aside.
        QTest::newRow("every word must occur") << "zorro lobo" << QStringList{"s-ambos"};
        QTest::newRow("case and accents aside") << "ZÓRRO" << QStringList{"s-ambos", "s-zorro"};
        QTest::newRow("words apart") << "lobo gris" << QStringList{"s-ambos", "s-gris"};
        QTest::newRow("phrase") << "\"lobo gris\"" << QStringList{"s-ambos"};
        QTest::newRow("phrase, blanks inside trimmed") << "\" lobo gris \"" << QStringList{"s-ambos"};
        QTest::newRow("overlapping occurrences count") << "aa" << QStringList{"s-cuatro", "s-dos"};
        QTest::newRow("title bonus") << "nutria" << QStringList{"s-nutria", "s-rios"};
        QTest::newRow("ties by title, case aside") << "arbusto" << QStringList{"s-abeto", "s-boj"};
        // Keywords and index terms are searched, and so is link text, but link targets are not.
        QTest::newRow("keywords and index terms") << "recopilar" << QStringList{"batch-rename"};
        QTest::newRow("link text, not target") << "fragmento" << QStringList{"intro"};
        QTest::newRow("link target not searched") << "docs" << QStringList{};
        // Text inside table cells is searched.
        QTest::newRow("table cells") << "renombrar f2" << QStringList{"tabla"};
        QTest::newRow("lone double quote") << "\"" << QStringList{};
        QTest::newRow("nothing") << "xyzzy" << QStringList{};
    }

    void search()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, ids);
        HelpDialog* help = openIn(QStringLiteral("es_ES"));
        QCOMPARE(help->searchResults(query), ids);
    }

    void searchStatusAndItems()
    {
        QTranslator spanish;
        // The Spanish catalogue supplies the status texts checked below, including their singular
        // and plural forms.
        QVERIFY(spanish.load(qEnvironmentVariable("TZN_BUILD_DIR") + QStringLiteral("/resources/tzn_es.qm")));
        QApplication::installTranslator(&spanish);
        HelpDialog* help = openIn(QStringLiteral("es_ES"));
        auto* status = part<QLabel>("searchStatus");
        auto* results = part<QListWidget>("resultsList");

        help->searchResults(QStringLiteral("zorro lobo"));
        QCOMPARE(status->text(), QStringLiteral("1 tema encontrado."));
        // A result shows the page title, with its section title as the tooltip.
        QCOMPARE(results->item(0)->text(), QStringLiteral("Animales del bosque"));
        QCOMPARE(results->item(0)->toolTip(), QStringLiteral("Pruebas de búsqueda"));
        help->searchResults(QStringLiteral("zorro"));
        QCOMPARE(status->text(), QStringLiteral("2 temas encontrados."));
        help->searchResults(QStringLiteral("xyzzy"));
        QCOMPARE(status->text(), QStringLiteral("No se encontró nada."));
        // Blanks clear the list and the status.
        help->searchResults(QStringLiteral("zorro"));
        // A blank query returns nothing and clears the status, while a quoted phrase of blanks is
        // still run and reports that nothing was found.
        QCOMPARE(help->searchResults(QStringLiteral("   ")), QStringList{});
        QCOMPARE(status->text(), QString());
        // A phrase of blanks finds nothing, and ends.
        QCOMPARE(help->searchResults(QStringLiteral("\"   \"")), QStringList{});
        QCOMPARE(status->text(), QStringLiteral("No se encontró nada."));
        // The translator is removed before it goes out of scope.
        QApplication::removeTranslator(&spanish);
    }

    void resultOpensPageWithTerms()
    {
        HelpDialog* help = openIn(QStringLiteral("es_ES"));
        help->searchResults(QStringLiteral("zorro lobo"));
        auto* results = part<QListWidget>("resultsList");
        emit results->itemClicked(results->item(0));
        // Opening a result adds it to the history after intro and highlights each query word, in
        // query order.
        QCOMPARE(help->currentId(), QStringLiteral("s-ambos"));
        QStringList texts;
        for (const auto& s : part<QTextBrowser>("pageView")->extraSelections())
            texts.append(s.cursor.selectedText());
        QCOMPARE(texts, (QStringList{"zorro", "lobo"}));
        QCOMPARE(help->history(), (QStringList{"intro", "s-ambos"}));
    }

    void typingSearchesAfterAPause()
    {
        HelpDialog* help = openIn(QStringLiteral("es_ES"));
        auto* results = part<QListWidget>("resultsList");
        QTest::keyClicks(part<QLineEdit>("searchField"), QStringLiteral("nutria"));
        // Right after typing there are no results yet. They arrive after a pause, polled for up to
        // ten seconds, and the page shown does not change.
        QCOMPARE(results->count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(results->count(), 2, 10000);
        QCOMPARE(help->currentId(), QStringLiteral("intro"));
    }
};

TZN_TEST_MAIN(TestHelpFind)
#include "tst_helpfind.moc"
