// The check of search criteria and the name and extension patterns.
#include "searchtools.h"

#include "temptree.h"
#include "testenv.h"

#include <QtTest>

// Data-driven checks of Search::nameRegex, Search::extensionRegex and Search::validate; each slot
// ending in _data fills the rows that the slot of the same name without the suffix runs once per
// row.
class TestSearchCriteria : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namePattern_data()
    {
        // Columns are the user's pattern, whether it is taken as a regular expression, a file name
        // and whether that name must match; QFETCH in namePattern reads them back by these exact
        // names and types.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("useRegex");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        // Converts the UTF-8 literals so each row fits on one line; the tag names the row in the
        // test output.
        auto row = [](const char* tag, const char* pattern, bool regex, const char* name, bool matches) {
            QTest::newRow(tag) << QString::fromUtf8(pattern) << regex << QString::fromUtf8(name) << matches;
        };
        // With no wildcard the text may sit anywhere in the name, but a trailing star anchors the
        // pattern at the start, so 'Mi contrato.pdf' fails for 'contrato*'.
        row("plain word is a substring", "contrato", false, "Mi contrato.pdf", true);
        row("star anchors the start", "contrato*", false, "contrato.pdf", true);
        row("star anchors the start, other name", "contrato*", false, "Mi contrato.pdf", false);
        row("case ignored", "*.JPG", false, "foto.jpg", true);
        row("question is one character", "foto_?.jpg", false, "foto_1.jpg", true);
        row("question is not two", "foto_?.jpg", false, "foto_12.jpg", false);
        // Blanks around ';' are allowed; 'main.hpp' fails because a part with a wildcard must
        // match the name up to its end, not just contain '.h'.
        row("list with blanks, second part", "*.cpp ; *.h", false, "main.h", true);
        row("list with blanks, no part", "*.cpp ; *.h", false, "main.hpp", false);
        // Braces nest and expand to jpg, jpeg and png, compared without case; 'a.jp' fails because
        // the inner group needs one of its two choices.
        row("nested braces jpeg", "*.{jp{g,eg},png}", false, "a.JPEG", true);
        row("nested braces png", "*.{jp{g,eg},png}", false, "a.png", true);
        row("nested braces, not an expansion", "*.{jp{g,eg},png}", false, "a.jp", false);
        // A group with a single alternative is kept as text, and these rows show that '{b,c}' is
        // then not expanded either: the whole pattern is found as plain text inside the name,
        // while 'ab' does not match.
        row("one-alternative group stays literal", "{a}{b,c}", false, "x{a}{b,c}y", true);
        row("one-alternative group, no expansion", "{a}{b,c}", false, "ab", false);
        // An unclosed brace is kept as text, and the name then contains the pattern verbatim.
        row("unclosed brace stays literal", "{a,b", false, "{a,b", true);
        row("negated set", "[!a]bc", false, "xbc", true);
        row("negated set refuses", "[!a]bc", false, "abc", false);
        // In regex mode the expression is searched anywhere in the name and ignores case, so
        // 'FOTO\d' finds 'foto1'.
        row("regex anywhere, any case", "FOTO\\d", true, "mi foto1.jpg", true);
        // Anchors are left to the user, so '^foto$' rejects a name that has an extension.
        row("regex anchored by the user", "^foto$", true, "foto.jpg", false);
        // The regex is not trimmed: the leading blank must be present in the name.
        row("regex untrimmed", " a", true, "b a", true);
        row("regex untrimmed, no blank", " a", true, "ba", false);
    }
    void namePattern()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, useRegex);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        const QRegularExpression re = Search::nameRegex(pattern, useRegex);
        // Prints the regex error on failure, so a row whose pattern builds an invalid expression
        // shows why.
        QVERIFY2(re.isValid(), qPrintable(re.errorString()));
        QCOMPARE(re.match(name).hasMatch(), matches);
    }

    void nameSeparatorsAndEmptyParts()
    {
        // Blanks around ';' are dropped before the expression is built, so both spellings give the
        // same pattern text.
        QCOMPARE(Search::nameRegex(QStringLiteral("*.cpp ; *.h"), false).pattern(),
                 Search::nameRegex(QStringLiteral("*.cpp;*.h"), false).pattern());
        // A list made only of separators or blanks gives an empty pattern string.
        QCOMPARE(Search::nameRegex(QStringLiteral(";;"), false).pattern(), QString());
        QCOMPARE(Search::nameRegex(QStringLiteral(" ; "), false).pattern(), QString());
    }

    // Nine two-way groups would give 512 names: the first 256 are kept, all
    // of them starting with the first alternative.
    void expansionsStopAt256()
    {
        // Nine adjacent {a,b} groups in a row.
        const QString pattern = QStringLiteral("{a,b}").repeated(9);
        const QRegularExpression names = Search::nameRegex(pattern, false);
        // Only 'a' and 'b' occur in the expansions, so every '|' separates two kept alternatives:
        // 255 bars join 256 names.
        QCOMPARE(names.pattern().count(QLatin1Char('|')), 255);
        // Reading a as 0 and b as 1, 'aaaaaaaaa' is name 0, 'abbbbbbbb' is name 255 and
        // 'baaaaaaaa' is name 256, the first one past the limit.
        QVERIFY(names.match(QStringLiteral("aaaaaaaaa")).hasMatch());
        QVERIFY(names.match(QStringLiteral("abbbbbbbb")).hasMatch());
        QVERIFY(!names.match(QStringLiteral("baaaaaaaa")).hasMatch());
        // The extension list applies the same cap to its brace expansions.
        const QRegularExpression exts = Search::extensionRegex(pattern);
        QCOMPARE(exts.pattern().count(QLatin1Char('|')), 255);
    }

    void extensionList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        auto row = [](const char* tag, const char* list, const char* name, bool matches) {
            QTest::newRow(tag) << QString::fromUtf8(list) << QString::fromUtf8(name) << matches;
        };
        // Entries may be split by a comma or a blank and written as 'pdf', '.docx' or '*.odt'; all
        // reduce to the bare extension, and case is ignored.
        row("mixed separators, first", "pdf, .docx *.odt", "a.pdf", true);
        row("mixed separators, dot form", "pdf, .docx *.odt", "b.DOCX", true);
        row("mixed separators, star-dot form", "pdf, .docx *.odt", "c.odt", true);
        row("mixed separators, other", "pdf, .docx *.odt", "d.doc", false);
        // U+00A0 counts as a separator just like a plain blank.
        row("no-break space separates", "pdf\u00A0odt", "e.odt", true);
        // Inside an extension a star becomes [^.]*, so 'doc*' cannot reach past the dot before
        // 'bak', and the extension must end the name.
        row("star never crosses a dot", "doc*", "acta.doc.bak", false);
        row("star within the extension", "doc*", "acta.docx", true);
        row("question within the extension", "od?", "x.ods", true);
        // A negated set never takes a dot either, so in 'file..bc' the second dot cannot stand in
        // for [!a].
        row("negated set never takes a dot", "[!a]bc", "file..bc", false);
        row("negated set", "[!a]bc", "x.zbc", true);
        row("negated set refuses", "[!a]bc", "x.abc", false);
        // An entry may contain its own dot; both parts must then be present.
        row("double extension", "tar.gz", "a.tar.gz", true);
        row("double extension, single given", "tar.gz", "a.gz", false);
        // A brace group is one token, so the comma inside it is not a list separator.
        row("braces are one token", "{jpg,png}", "x.png", true);
        // An unclosed '[' is kept as a literal character.
        row("unclosed set is literal", "c[", "x.c[", true);
        row("extension must end the name", "txt", "a.txt.old", false);
        row("the dot is needed", "txt", "atxt", false);
    }
    void extensionList()
    {
        QFETCH(QString, list);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        // Each list must build a valid expression; the regex error is printed if it does not.
        const QRegularExpression re = Search::extensionRegex(list);
        QVERIFY2(re.isValid(), qPrintable(re.errorString()));
        QCOMPARE(re.match(name).hasMatch(), matches);
    }

    void extensionAlternatives()
    {
        // The exact pattern text: an escaped dot, a non-capturing group of the bare extensions,
        // then an end anchor.
        QCOMPARE(Search::extensionRegex(QStringLiteral("pdf, .docx *.odt")).pattern(),
                 QStringLiteral("\\.(?:pdf|docx|odt)$"));
        // Tabs and newlines also separate, and a list with no entries gives an empty pattern.
        QCOMPARE(Search::extensionRegex(QStringLiteral(" ,;\t\n")).pattern(), QString());
        // Entries that are only '.' or '*.' leave nothing and are dropped.
        QCOMPARE(Search::extensionRegex(QStringLiteral(". *.")).pattern(), QString());
        // A lone star becomes [^.]*, which also accepts an empty last extension, as in a name that
        // ends with a dot.
        QCOMPARE(Search::extensionRegex(QStringLiteral("*")).pattern(), QStringLiteral("\\.(?:[^.]*)$"));
    }

    void validation_data()
    {
        // Each row pairs options with the exact text validate must return; an empty text means the
        // options are accepted.
        QTest::addColumn<Search::Options>("options");
        QTest::addColumn<QString>("message");
        // The tree root is an existing folder, so base() gives options that pass unless a row
        // changes them.
        const QString folder = m_tree.root();
        auto base = [&folder] {
            Search::Options o;
            o.folder = folder;
            return o;
        };
        Search::Options o = base();
        QTest::newRow("no criterion") << o << QString();
        // An empty folder fails too, and its message ends with the empty path.
        o.folder.clear();
        QTest::newRow("no folder") << o << QStringLiteral("La carpeta de búsqueda no existe: ");
        o.folder = m_tree.path(QStringLiteral("nada"));
        QTest::newRow("missing folder") << o << QStringLiteral("La carpeta de búsqueda no existe: ") + o.folder;
        // The path must be a directory: an existing file gets the same message.
        o.folder = m_tree.file(QStringLiteral("archivo.txt"));
        QTest::newRow("a file is no folder") << o << QStringLiteral("La carpeta de búsqueda no existe: ") + o.folder;

        o = base();
        o.useRegex = true;
        o.namePattern = QStringLiteral("(");
        // A regex error is reported as a prefix naming the field followed by QRegularExpression's
        // own error string.
        QTest::newRow("bad name regex") << o << QStringLiteral("Expresión regular inválida en el nombre: missing closing parenthesis");
        o.namePattern = QStringLiteral("Foto[A-Z]");
        QTest::newRow("uppercase regex is valid") << o << QString();
        o.namePattern.clear();
        // Content and metadata texts are compiled only when useRegex is set.
        o.content = QStringLiteral("a{2,1}");
        QTest::newRow("bad content regex")
            << o << QStringLiteral("Expresión regular inválida en el contenido: numbers out of order in {} quantifier");
        o.content.clear();
        o.metadata = QStringLiteral("[b-a]");
        QTest::newRow("bad metadata regex")
            << o << QStringLiteral("Expresión regular inválida en los metadatos: range out of order in character class");
        // With useRegex off, the invalid '[b-a]' still in metadata is accepted.
        o.useRegex = false;
        QTest::newRow("texts without regex are not compiled") << o << QString();

        o = base();
        // Wildcard names are converted to an expression as well, so a reversed range in a set
        // surfaces as a regex error under the name prefix.
        o.namePattern = QStringLiteral("[z-a]*.txt");
        QTest::newRow("malformed wildcard set")
            << o << QStringLiteral("Expresión regular inválida en el nombre: range out of order in character class");
        o = base();
        // For extensions the message quotes the raw list, blanks included, rather than the regex
        // error.
        o.extensions = QStringLiteral(" [z-a] ");
        QTest::newRow("malformed extension set") << o << QStringLiteral("Lista de extensiones inválida:  [z-a] ");
        o.extensions = QStringLiteral(" ; , ");
        QTest::newRow("separators only") << o << QString();

        o = base();
        // A minimum above the maximum is refused; equal bounds are accepted.
        o.minSize = 10;
        o.maxSize = 9;
        QTest::newRow("sizes crossed") << o << QStringLiteral("El tamaño mínimo es mayor que el máximo.");
        o.maxSize = 10;
        QTest::newRow("equal sizes") << o << QString();

        o = base();
        const QDateTime day(QDate(2024, 5, 10), QTime(12, 0));
        // Being one millisecond later is enough for the dates to count as crossed.
        o.modifiedFrom = day.addMSecs(1);
        o.modifiedTo = day;
        QTest::newRow("dates crossed") << o << QStringLiteral("La fecha inicial es posterior a la final.");
        o.modifiedFrom = day;
        QTest::newRow("equal dates") << o << QString();
        // With only one end set, no order check applies.
        o.modifiedFrom = QDateTime();
        QTest::newRow("one date") << o << QString();

        // Both the name and the sizes are wrong here, but only the name message comes back, so
        // validation returns on the first problem and checks the name before the sizes.
        o = base();
        o.useRegex = true;
        o.namePattern = QStringLiteral("(");
        o.minSize = 2;
        o.maxSize = 1;
        QTest::newRow("first problem wins") << o << QStringLiteral("Expresión regular inválida en el nombre: missing closing parenthesis");
    }
    void validation()
    {
        QFETCH(Search::Options, options);
        QFETCH(QString, message);
        QCOMPARE(Search::validate(options), message);
    }

private:
    // The root of this tree serves the rows as an existing folder; path() and file() give a
    // missing path and a file inside it.
    TempTree m_tree;
};

TZN_TEST_CORE_MAIN(TestSearchCriteria)
#include "tst_searchcriteria.moc"
