// Reading the manual: the page format, the Spanish fallback, sections and
// page order (on the fixture manual of data/manual), and the text forms the
// index and search compare.
#include "help/helpcontent.h"

#include "testenv.h"

#include <QTest>

using HelpContent::Topic;

namespace {

// Builds a page text: an opening line of three hyphens, the header lines, a closing line of three
// hyphens, then the body. For example, page("id: p") gives "---\nid: p\n---\nCuerpo.".
QString page(const QString& header, const QString& body = QStringLiteral("Cuerpo."))
{
    return QStringLiteral("---\n") + header + QStringLiteral("\n---\n") + body;
}

// The smallest header that parses, holding the three keys whose absence pageFailures expects to be
// reported. It ends in a newline so rows can append further header lines, as in kBase + "order:
// 7".
const QString kBase = QStringLiteral("id: p\ntitle: T\nsection: s\n");

// Gives the topic ids in list order, so page order can be compared as a plain string list.
QStringList ids(const QList<Topic>& topics)
{
    QStringList list;
    for (const Topic& t : topics)
        list.append(t.id);
    return list;
}

// Returns a pointer into the given list, or null if no section has that id. Callers dereference it
// at once, so every section they ask for must be in the manual.
const HelpContent::Section* sectionOf(const QList<HelpContent::Section>& sections, const QString& id)
{
    for (const auto& s : sections)
        if (s.id == id)
            return &s;
    return nullptr;
}

} // namespace

class TestHelpContent : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The opening line is strict: it must be the very first line and exactly three hyphens. A
    // leading newline, leading spaces or four hyphens therefore all count as a missing header. The
    // closing line is looser, as the body rows show.
    void pageFailures_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("leading blank line") << "\n" + page(kBase) << "falta el encabezado YAML";
        QTest::newRow("leading blanks") << "  " + page(kBase) << "falta el encabezado YAML";
        QTest::newRow("four hyphens") << "----\n" + kBase + "---\n" << "falta el encabezado YAML";
        QTest::newRow("never closed") << "---\n" + kBase << "el encabezado YAML no se cierra";
        // The closing line follows at once, so the header is empty and the keys after it are body
        // text; the first missing key reported is id.
        QTest::newRow("empty header, keys in the body") << "---\n---\n" + kBase << "falta id";
        QTest::newRow("no title") << page("id: p\nsection: s") << "falta title";
        QTest::newRow("empty section") << page("id: p\ntitle: T\nsection: \"\"") << "falta section";
        // A header holding only a title lacks both id and section, and the message names id, which
        // shows that id is checked first.
        QTest::newRow("id checked first") << page("title: T") << "falta id";
    }

    void pageFailures()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        // The id is set beforehand to show that a failed parse leaves the topic as it was.
        Topic t;
        t.id = QStringLiteral("untouched");
        QString message;
        QVERIFY(!HelpContent::parseTopic(text, &t, &message));
        QCOMPARE(message, error);
        QCOMPARE(t.id, QStringLiteral("untouched"));
        // A null message pointer is accepted: the parse still fails, with nowhere to write the
        // text.
        QVERIFY(!HelpContent::parseTopic(text, &t, nullptr));
    }

    // order takes an optional sign and decimal digits. Anything else gives 0, including a quoted
    // number and 12345678901, which exceeds the int maximum of 2147483647. A missing key also
    // gives 0.
    void order_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("order");
        QTest::newRow("missing") << "" << 0;
        QTest::newRow("plain") << "order: 7" << 7;
        QTest::newRow("plus sign") << "order: +5" << 5;
        QTest::newRow("minus sign") << "order: -3" << -3;
        QTest::newRow("quoted") << "order: \"5\"" << 0;
        QTest::newRow("eleven digits") << "order: 12345678901" << 0;
        QTest::newRow("not a number") << "order: tres" << 0;
    }

    void order()
    {
        QFETCH(QString, line);
        QFETCH(int, order);
        Topic t;
        // An unusable order is not an error: the page still parses and order is simply 0.
        QVERIFY(HelpContent::parseTopic(page(kBase + line), &t, nullptr));
        QCOMPARE(t.order, order);
    }

    // Each row's lines are appended to kBase, so an expected title of T means the line left the
    // title from kBase in place.
    void header_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("keywords");
        QTest::addColumn<QStringList>("terms");
        const QStringList none;
        QTest::newRow("colon in a quoted title")
            << "title: \"Uno: dos\"" << "Uno: dos" << none << none;
        // Quotes are removed only when they match at both ends, so a lone opening quote stays in
        // the value.
        QTest::newRow("quote at one end kept") << "title: \"Uno" << "\"Uno" << none << none;
        QTest::newRow("single quotes") << "title: 'Uno'" << "Uno" << none << none;
        // A repeated key overwrites the earlier value, here including the title from kBase.
        QTest::newRow("last title wins") << "title: Uno\ntitle: Dos" << "Dos" << none << none;
        // Inline lists split on commas outside quotes. Each item is trimmed and unquoted, brackets
        // are optional and empty items are dropped, so keywords: a,, 'b' ,"" gives a and b.
        QTest::newRow("inline list with quoted comma")
            << "keywords: [\"a, b\", c]" << "T" << QStringList{"a, b", "c"} << none;
        QTest::newRow("inline list of brackets only") << "keywords: []" << "T" << none << none;
        QTest::newRow("inline list drops empty items")
            << "keywords: a,, 'b' ,\"\"" << "T" << QStringList{"a", "b"} << none;
        // A key with an empty value opens a block of "- item" lines. Blank lines and # comments
        // inside it are skipped, and unlike the inline form, a quoted empty item is kept.
        QTest::newRow("block list, comment and blank between items")
            << "index_terms:\n- uno\n\n# nota\n- 'dos'\n- \"\"" << "T" << none << QStringList{"uno", "dos", ""};
        // Any line with a key ends the block, so later items are not added, while a line without a
        // colon is skipped and the block goes on.
        QTest::newRow("another key closes the block")
            << "index_terms:\n- uno\nautor: x\n- dos" << "T" << none << QStringList{"uno"};
        QTest::newRow("a line without colon does not close it")
            << "index_terms:\n- uno\nsuelta\n- dos" << "T" << none << QStringList{"uno", "dos"};
        // A hyphen with nothing after it, even when followed by blanks, adds no item.
        QTest::newRow("lone hyphen adds nothing")
            << "index_terms:\n- uno\n-\n-   \n- dos" << "T" << none << QStringList{"uno", "dos"};
        QTest::newRow("item line without an open block is ignored")
            << "- suelto\nkeywords: [k]" << "T" << QStringList{"k"} << none;
        // Opening the same key as a block again appends to the list already read, whereas an
        // inline value replaces the list wholesale and drops a.
        QTest::newRow("block continues the same list")
            << "keywords:\n- a\ntitle: T\nkeywords:\n- b" << "T" << QStringList{"a", "b"} << none;
        QTest::newRow("inline list replaces the block")
            << "keywords:\n- a\nkeywords: [b]" << "T" << QStringList{"b"} << none;
        // A line whose colon comes first has no key and is skipped. Keys match only as written in
        // lower case, so Title does not set the title.
        QTest::newRow("colon first skipped") << ":title: X" << "T" << none << none;
        QTest::newRow("keys are case-sensitive") << "Title: X" << "T" << none << none;
    }

    void header()
    {
        QFETCH(QString, lines);
        QFETCH(QString, title);
        QFETCH(QStringList, keywords);
        QFETCH(QStringList, terms);
        Topic t;
        QString error;
        QVERIFY2(HelpContent::parseTopic(page(kBase + lines), &t, &error), qPrintable(error));
        QCOMPARE(t.title, title);
        QCOMPARE(t.keywords, keywords);
        QCOMPARE(t.index_terms, terms);
        // parseTopic itself leaves language empty; manualPages shows it being filled in when the
        // manual is loaded.
        QCOMPARE(t.language, QString());
    }

    void body_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("body");
        // The body is trimmed at both ends and CR LF endings become LF. A closing line with
        // nothing after it gives an empty body, and any text after the three hyphens of the
        // closing line is dropped.
        QTest::newRow("trimmed") << page(kBase, "\n\n  Hola\n\n") << "Hola";
        QTest::newRow("CR LF lines") << QString(page(kBase, "Uno\nDos\n")).replace("\n", "\r\n") << "Uno\nDos";
        QTest::newRow("closing line is the last") << "---\n" + kBase + "---" << "";
        QTest::newRow("rest of the closing line ignored") << "---\n" + kBase + "--- fin\nCuerpo" << "Cuerpo";
    }

    void body()
    {
        QFETCH(QString, text);
        QFETCH(QString, body);
        Topic t;
        QVERIFY(HelpContent::parseTopic(text, &t, nullptr));
        // Each row's header is kBase, so the id must come out as p whatever the body looks like.
        QCOMPARE(t.id, QStringLiteral("p"));
        QCOMPARE(t.body, body);
    }

    void termText()
    {
        // An index term may carry a reading after a bar. termText keeps the trimmed text before
        // the first bar, so a term that starts with the bar has empty text.
        QCOMPARE(HelpContent::termText(QStringLiteral(" 解除 |かいじょ|x")), QStringLiteral("解除"));
        QCOMPARE(HelpContent::termText(QStringLiteral(" Copiar ")), QStringLiteral("Copiar"));
        QCOMPARE(HelpContent::termText(QStringLiteral("|x")), QString());
    }

    void manualSections_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<QStringList>("titles");
        // The section ids and their order come out the same for each language tested, including a
        // code with no translation at all.
        const QStringList order{"inicio", "vacia", "paneles", "archivos", "busqueda"};
        QTest::newRow("es") << "es" << order
                            << QStringList{"Primeros pasos", "Sección sin páginas", "Paneles", "Archivos y carpetas",
                                           "Pruebas de búsqueda"};
        // Empty titles keep the Spanish ones; a section only in English is
        // not part of the manual.
        QTest::newRow("en") << "en" << order
                            << QStringList{"Getting started", "Sección sin páginas", "Paneles", "Archivos y carpetas",
                                           "Search tests"};
        // A language without any translation gets the Spanish titles unchanged.
        QTest::newRow("unknown language") << "xx" << order
                                          << QStringList{"Primeros pasos", "Sección sin páginas", "Paneles",
                                                         "Archivos y carpetas", "Pruebas de búsqueda"};
    }

    void manualSections()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, sections);
        QFETCH(QStringList, titles);
        const auto manual = HelpContent::manual(lang);
        QStringList gotIds, gotTitles;
        for (const auto& s : manual) {
            gotIds.append(s.id);
            gotTitles.append(s.title);
        }
        QCOMPARE(gotIds, sections);
        QCOMPARE(gotTitles, titles);
        // A section with no pages still appears, with an empty topic list.
        QVERIFY(sectionOf(manual, "vacia")->topics.isEmpty());
    }

    void manualPages()
    {
        const auto es = HelpContent::manual(QStringLiteral("es"));
        // No order sorts as 0, before the pages numbered from 1.
        QCOMPARE(ids(sectionOf(es, "inicio")->topics), (QStringList{"cero", "intro", "help-usage", "window"}));
        // A page that exists only in English is absent from the Spanish manual.
        QVERIFY(!ids(sectionOf(es, "paneles")->topics).contains("only-en"));

        const auto en = HelpContent::manual(QStringLiteral("en"));
        const auto& panels = sectionOf(en, "paneles")->topics;
        // A page only in English, at the place of its order; a page filed
        // under the id of its header.
        QCOMPARE(ids(panels), (QStringList{"only-en", "panels", "tabs", "sidebar", "disk-usage", "header-id"}));
        // language records which translation supplied each page: the English-only page says en,
        // while panels, listed right after it, came from Spanish.
        QCOMPARE(panels.first().language, QStringLiteral("en"));
        QCOMPARE(panels.at(1).language, QStringLiteral("es"));
        // Index 1 of inicio is intro, as the Spanish order shows, and in English its title and
        // language come from the English page.
        const Topic intro = sectionOf(en, "inicio")->topics.at(1);
        QCOMPARE(intro.title, QStringLiteral("Welcome"));
        QCOMPARE(intro.language, QStringLiteral("en"));
        // The English page starts with a blank line: Spanish stands in.
        const Topic usage = sectionOf(en, "inicio")->topics.at(2);
        // Even when the Spanish page stands in, it keeps its place in the English order, at index
        // 2.
        QCOMPARE(usage.id, QStringLiteral("help-usage"));
        QCOMPARE(usage.title, QStringLiteral("Cómo usar la ayuda"));
        QCOMPARE(usage.language, QStringLiteral("es"));
    }

    void topicFallback_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("language");
        // topic() looks up one page: the language's own page first, then the Spanish one when that
        // page is missing or does not parse, and a default Topic when neither exists. It looks
        // pages up by file name, not by the id in the header, so header-id, which the manual lists
        // under its header id, is not found.
        QTest::newRow("own page") << "ar" << "intro" << "مرحبا" << "ar";
        QTest::newRow("missing in Arabic") << "ar" << "tabla" << "Una tabla" << "es";
        QTest::newRow("broken in English") << "en" << "help-usage" << "Cómo usar la ayuda" << "es";
        QTest::newRow("nowhere") << "en" << "ninguna" << "" << "";
        QTest::newRow("file name, not header id") << "en" << "header-id" << "" << "";
    }

    void topicFallback()
    {
        QFETCH(QString, lang);
        QFETCH(QString, id);
        QFETCH(QString, title);
        QFETCH(QString, language);
        const Topic t = HelpContent::topic(lang, id);
        QCOMPARE(t.title, title);
        QCOMPARE(t.language, language);
        if (title.isEmpty()) {
            // When nothing is found, the result is a default Topic with an empty id and order 0.
            QVERIFY(t.id.isEmpty());
            QCOMPARE(t.order, 0);
        }
    }

    void normalizedMap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QList<int>>("map");
        QTest::newRow("empty") << "" << "" << QList<int>{};
        QTest::newRow("Café") << "Café" << "cafe" << QList<int>{0, 1, 2, 3};
        QTest::newRow("decomposed Café") << "Cafe\u0301!" << "cafe!" << QList<int>{0, 1, 2, 3, 5};
        QTest::newRow("ligature") << "\uFB01n" << "fin" << QList<int>{0, 0, 1};
        // Combining marks are removed only after a letter; at the start of the text or after a
        // digit they stay.
        QTest::newRow("mark at the start stays") << "\u0301a" << "\u0301a" << QList<int>{0, 1};
        QTest::newRow("mark after a digit stays") << "5\u0301" << "5\u0301" << QList<int>{0, 1};
        QTest::newRow("mark after a letter goes") << "a\u0301b" << "ab" << QList<int>{0, 2};
        QTest::newRow("dotted capital I") << "İ" << "i" << QList<int>{0};
        QTest::newRow("dotless i stays") << "ı" << "ı" << QList<int>{0};
        QTest::newRow("full width") << "ＡＢ" << "ab" << QList<int>{0, 1};
        // The Arabic vowel sign at index 1 is dropped, so the map skips from 0 to 2; the Hebrew
        // points at indices 1, 2 and 5 are dropped in the same way.
        QTest::newRow("Arabic vowel sign") << "كَتب" << "كتب" << QList<int>{0, 2, 3};
        QTest::newRow("Hebrew point") << "שָׁלוֹם" << "שלום" << QList<int>{0, 3, 4, 6};
        // Kana voicing is decomposed but kept, with both units mapping to the syllable, and the
        // Devanagari vowel sign also stays.
        QTest::newRow("kana voicing kept") << "が" << "か\u3099" << QList<int>{0, 0};
        QTest::newRow("Devanagari sign kept") << "कि" << "कि" << QList<int>{0, 1};
        // Both halves of a surrogate pair map to the index of the pair's first unit, 1.
        QTest::newRow("surrogate pair") << "a\U0001F600b" << "a\U0001F600b" << QList<int>{0, 1, 1, 3};
    }

    void normalizedMap()
    {
        QFETCH(QString, text);
        QFETCH(QString, normal);
        QFETCH(QList<int>, map);
        // positions starts with a stray value, so the test shows that the list is replaced, not
        // appended to.
        QList<int> positions{99};
        QCOMPARE(HelpContent::normalized(text, &positions), normal);
        QCOMPARE(positions, map);
        // Called without the map pointer, the function returns the same text.
        QCOMPARE(HelpContent::normalized(text), normal);
    }

    void normalizedEqual_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("equal");
        // й and ё lose their marks and fold to и and е, including across case. The two kana
        // scripts stay apart, as do dotless ı and i.
        QTest::newRow("й и") << "й" << "и" << true;
        QTest::newRow("ё е") << "ё" << "е" << true;
        QTest::newRow("Ё е") << "Ё" << "е" << true;
        QTest::newRow("case") << "COPIAR" << "copiar" << true;
        QTest::newRow("hiragana katakana apart") << "か" << "カ" << false;
        QTest::newRow("ı i apart") << "ı" << "i" << false;
    }

    void normalizedEqual()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, equal);
        QCOMPARE(HelpContent::normalized(a) == HelpContent::normalized(b), equal);
    }

    void jamoPrefix()
    {
        // The jamo typed alone is a prefix of every syllable it starts.
        const QString jamo = HelpContent::normalized(QStringLiteral("ㄱ"));
        // The normalized jamo must not be empty, or startsWith would pass for any word.
        QVERIFY(!jamo.isEmpty());
        for (const QString& word : {QStringLiteral("가"), QStringLiteral("고양이"), QStringLiteral("길")})
            QVERIFY2(HelpContent::normalized(word).startsWith(jamo), qPrintable(word));
        // A syllable with a different initial does not start with it.
        QVERIFY(!HelpContent::normalized(QStringLiteral("나")).startsWith(jamo));
    }

    void alphabet_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // Each row gives the size and the first and last letters of the alphabet used for the
        // index bar. Spanish has 27 letters, one more than the 26 from A to Z.
        QTest::newRow("es") << "es" << 27 << "A" << "Z";
        QTest::newRow("tr") << "tr" << 29 << "A" << "Z";
        QTest::newRow("eo") << "eo" << 28 << "A" << "Z";
        QTest::newRow("ru") << "ru" << 29 << "А" << "Я";
        QTest::newRow("ar") << "ar" << 28 << "ا" << "ي";
        QTest::newRow("he") << "he" << 22 << "א" << "ת";
        QTest::newRow("ko") << "ko" << 14 << "ㄱ" << "ㅎ";
        QTest::newRow("ja") << "ja" << 10 << "あ" << "わ";
        QTest::newRow("hi") << "hi" << 43 << "अ" << "ह";
        QTest::newRow("de") << "de" << 26 << "A" << "Z";
        // Codes with no alphabet of their own, such as EN, esp or an empty code, get the 26
        // letters A to Z.
        QTest::newRow("EN") << "EN" << 26 << "A" << "Z";
        QTest::newRow("esp") << "esp" << 26 << "A" << "Z";
        QTest::newRow("empty") << "" << 26 << "A" << "Z";
    }

    void alphabet()
    {
        QFETCH(QString, lang);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QStringList letters = HelpContent::alphabet(lang);
        QCOMPARE(letters.size(), count);
        QCOMPARE(letters.first(), first);
        QCOMPARE(letters.last(), last);
        // # is never one of the letters; the index bar adds it after them.
        QVERIFY(!letters.contains("#"));
    }

    // For ja and zh, the reading after the bar decides the letter. In other languages only the
    // text counts, so Copiar|zeta files under C.
    void indexLetter_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("letter");
        // Japanese folds voiced, small and katakana forms to the head of their kana row, so ぱん
        // goes under は and コピー under か. ヶ, ゐ and kanji without a reading go under #.
        QTest::newRow("ja reading ゔぁ") << "ゔぁ行|ゔぁ" << "ja" << "あ";
        QTest::newRow("ja reading か") << "解除|かいじょ" << "ja" << "か";
        QTest::newRow("ja katakana") << "コピー" << "ja" << "か";
        QTest::newRow("ja voiced") << "ぱん" << "ja" << "は";
        QTest::newRow("ja ヶ") << "ヶ月" << "ja" << "#";
        QTest::newRow("ja ゐ") << "ゐ" << "ja" << "#";
        QTest::newRow("ja kanji") << "漢字" << "ja" << "#";
        QTest::newRow("zh pinyin") << "复制|fuzhi" << "zh" << "F";
        QTest::newRow("reading ignored elsewhere") << "Copiar|zeta" << "es" << "C";
        // Korean files a syllable under its initial jamo, with a tense initial under the plain
        // one, and files Latin words under their capital.
        QTest::newRow("ko 까치") << "까치" << "ko" << "ㄱ";
        QTest::newRow("ko 하늘") << "하늘" << "ko" << "ㅎ";
        QTest::newRow("ko Wi-Fi") << "Wi-Fi" << "ko" << "W";
        QTest::newRow("tr ışık") << "ışık" << "tr" << "I";
        QTest::newRow("tr istanbul") << "istanbul" << "tr" << "İ";
        QTest::newRow("tr Word") << "Word" << "tr" << "W";
        // Other letters fold to their base letter, so ß goes to S and É to E, except where the
        // language lists a letter separately, as with Ñ in Spanish. Arabic hamza carriers, Hebrew
        // final forms and the Hindi nukta fold as well.
        QTest::newRow("de ß") << "ß" << "de" << "S";
        QTest::newRow("es É") << "Élite" << "es" << "E";
        QTest::newRow("es ñ") << "ñandú" << "es" << "Ñ";
        QTest::newRow("ru ё") << "ёлка" << "ru" << "Е";
        QTest::newRow("ar أ") << "أرنب" << "ar" << "ا";
        QTest::newRow("ar ؤ") << "ؤ" << "ar" << "و";
        QTest::newRow("he final") << "ך" << "he" << "כ";
        QTest::newRow("hi nukta") << "क़लम" << "hi" << "क";
        // Letters outside the language's alphabet, punctuation, digits and empty text all go under
        // #; this includes a term whose text before the bar is empty.
        QTest::newRow("Greek") << "Ωμέγα" << "en" << "#";
        QTest::newRow("braces") << "{name}" << "en" << "#";
        QTest::newRow("options") << "--buscar" << "es" << "#";
        QTest::newRow("digit") << "7-Zip" << "en" << "#";
        QTest::newRow("empty") << "" << "es" << "#";
        QTest::newRow("empty text") << "|x" << "es" << "#";
    }

    void indexLetter()
    {
        QFETCH(QString, term);
        QFETCH(QString, lang);
        QFETCH(QString, letter);
        QCOMPARE(HelpContent::indexLetter(term, lang), letter);
    }
};

TZN_TEST_CORE_MAIN(TestHelpContent)
#include "tst_helpcontent.moc"
