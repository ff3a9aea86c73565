/*
 * Checks BatchRename::plan, which turns paths, Options and optional hand-written names into one
 * Item per path, in the same order. Each Item carries its new name, new path, manual flag and a
 * Problem. The tests build real files in a TempTree because the Exists check and series
 * continuation look at what is already in the folder. plan_data drives the main cases through a
 * compact text form. The other slots cover name validity, regex errors, the problem texts,
 * isBlocking and a large series.
 */
#include "tools/renameplan.h"

#include "temptree.h"
#include "testenv.h"

#include <QFileInfo>
#include <QTest>

// Registers Options with the meta-type system so it can be a QTest data column and be read with
// QFETCH.
Q_DECLARE_METATYPE(BatchRename::Options)

namespace {

using Opts = BatchRename::Options;

Opts pattern(const QString& p, bool series = false)
{
    // Every other option keeps its default from Options().
    Opts o;
    o.pattern = p;
    o.continueSeries = series;
    return o;
}

// start is a string because counters may run over letters as well as digits, as the a, c, e row
// shows.
Opts counted(const QString& p, const QString& start, int step = 1, int pad = 2, bool series = false)
{
    Opts o = pattern(p, series);
    o.start = start;
    o.step = step;
    o.padWidth = pad;
    return o;
}

Opts finding(const QString& find, const QString& replace, bool regex)
{
    Opts o;
    o.find = find;
    o.replace = replace;
    o.useRegex = regex;
    return o;
}

QString problemName(BatchRename::Problem p)
{
    // Indexed directly by the enum's value, so this order must match BatchRename::Problem from
    // None to Exists.
    static const char* const kNames[] = {"None", "Unchanged", "Empty", "Invalid", "Duplicate", "Exists"};
    return QString::fromLatin1(kNames[int(p)]);
}

} // namespace

class TestRenamePlan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row builds a folder holding `files` (a trailing "/" makes a
    // folder, "name->target" a symbolic link), plans `batch` (names in that
    // folder, in numbering order) with the options and hand-written names
    // ("name=typed"), and expects "newName|Problem" per item.
    void plan_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("batch");
        QTest::addColumn<Opts>("options");
        QTest::addColumn<QStringList>("manual");
        QTest::addColumn<QStringList>("expected");

        // Three items shared by the counter and series rows.
        const QStringList abc{"x.jpg", "y.jpg", "z.jpg"};

        // Patterns, extensions and dates.
        QTest::newRow("default pattern changes nothing, adds no trailing dot, keeps a folder's dot")
            << QStringList{"a.txt", "LEEME", "Fotos.2025/"} << QStringList{"a.txt", "LEEME", "Fotos.2025"} << Opts()
            << QStringList() << QStringList{"a.txt|Unchanged", "LEEME|Unchanged", "Fotos.2025|Unchanged"};
        // {name} is the name without its last suffix. The default pattern in the row above gives
        // the current name back, so every item there is Unchanged.
        QTest::newRow("{name} drops the extension")
            << QStringList{"a.txt"} << QStringList{"a.txt"} << pattern("{name}") << QStringList() << QStringList{"a|None"};
        // An empty pattern gives an empty name, which is reported as Empty rather than Unchanged.
        QTest::newRow("empty pattern is Empty")
            << QStringList{"a.txt", "b"} << QStringList{"a.txt", "b"} << pattern("") << QStringList()
            << QStringList{"|Empty", "|Empty"};
        // {date} comes from the fixed modification time plan() gives every created file, written
        // as year, month and day without separators.
        QTest::newRow("date before the name")
            << QStringList{"IMG_0001.jpg"} << QStringList{"IMG_0001.jpg"} << pattern("{date}_{name}.{ext}")
            << QStringList() << QStringList{"20250314_IMG_0001.jpg|None"};
        // {ext} is only the last suffix, so {name} keeps everything before the last dot.
        QTest::newRow("double extension: name keeps .tar")
            << QStringList{"copia.tar.gz"} << QStringList{"copia.tar.gz"} << pattern("{ext}-{name}") << QStringList()
            << QStringList{"gz-copia.tar|None"};
        QTest::newRow("dot file is all name")
            << QStringList{".bashrc"} << QStringList{".bashrc"} << pattern("{name}-x.{ext}") << QStringList()
            << QStringList{".bashrc-x|None"};
        // A real folder keeps its whole name in {name} and has an empty {ext}, which leaves no
        // dangling dot after -x.
        QTest::newRow("folder keeps its dot in the name")
            << QStringList{"Fotos.2025/"} << QStringList{"Fotos.2025"} << pattern("{name}-x.{ext}") << QStringList()
            << QStringList{"Fotos.2025-x|None"};
        // A link is split like a file even when it points to a folder: enlace.d gives name enlace
        // and ext d.
        QTest::newRow("link to a folder splits like a file")
            << QStringList{"d/", "enlace.d->d"} << QStringList{"enlace.d"} << pattern("{ext}_{name}") << QStringList()
            << QStringList{"d_enlace|None"};
        // Tokens are still replaced after {name} has been put in, so the {ext} inside the name
        // also becomes txt.
        QTest::newRow("a token brought in by the name is replaced too")
            << QStringList{"a{ext}.txt"} << QStringList{"a{ext}.txt"} << Opts() << QStringList()
            << QStringList{"atxt.txt|None"};

        // Counters.
        QTest::newRow("## numbers 01 02 03")
            << abc << abc << pattern("vacaciones-##.{ext}") << QStringList()
            << QStringList{"vacaciones-01.jpg|None", "vacaciones-02.jpg|None", "vacaciones-03.jpg|None"};
        // A run of # is a counter padded to the run's length, here 001, starting at 1 by default.
        QTest::newRow("### numbers 001 002 003")
            << abc << abc << pattern("vacaciones ###.{ext}") << QStringList()
            << QStringList{"vacaciones 001.jpg|None", "vacaciones 002.jpg|None", "vacaciones 003.jpg|None"};
        // {#} takes its width from padWidth instead: 3 gives 001.
        QTest::newRow("{#} follows padWidth")
            << abc << abc << counted("{#} {name}.{ext}", "1", 1, 3) << QStringList()
            << QStringList{"001 x.jpg|None", "002 y.jpg|None", "003 z.jpg|None"};
        // Padding is only a minimum width, so 9 grows to 10 and 11. A letter start counts in
        // letters, step 2 giving a, c, e.
        QTest::newRow("start 9 with one # grows")
            << abc << abc << counted("f#.{ext}", "9") << QStringList()
            << QStringList{"f9.jpg|None", "f10.jpg|None", "f11.jpg|None"};
        QTest::newRow("start a step 2")
            << abc << abc << counted("f#.{ext}", "a", 2) << QStringList()
            << QStringList{"fa.jpg|None", "fc.jpg|None", "fe.jpg|None"};
        QTest::newRow("letters are never padded")
            << abc << abc << counted("f##.{ext}", "a") << QStringList()
            << QStringList{"fa.jpg|None", "fb.jpg|None", "fc.jpg|None"};
        // Only bare # runs and {#} are counters; {##} is left as written.
        QTest::newRow("{##} stays literal")
            << QStringList{"x.jpg"} << QStringList{"x.jpg"} << pattern("{##}{name}.{ext}") << QStringList()
            << QStringList{"{##}x.jpg|None"};
        // # characters brought in through {name} are not read as counters.
        QTest::newRow("# in the item's own name is no counter")
            << QStringList{"a#b.txt"} << QStringList{"a#b.txt"} << pattern("{name}-#.{ext}") << QStringList()
            << QStringList{"a#b-1.txt|None"};
        // The counter follows the position in the batch, so y's hand-written name leaves number 2
        // unused and z still gets 3.
        QTest::newRow("hand-written item still uses up its number")
            << abc << abc << pattern("n#.{ext}") << QStringList{"y.jpg=mio.jpg"}
            << QStringList{"n1.jpg|None", "mio.jpg|None", "n3.jpg|None"};

        // Find and replace.
        QTest::newRow("find and replace")
            << QStringList{"IMG_0001.jpg"} << QStringList{"IMG_0001.jpg"} << finding("IMG_", "Foto ", false)
            << QStringList() << QStringList{"Foto 0001.jpg|None"};
        // Plain find compares letter case exactly, so img_ matches nothing and the name stays
        // Unchanged.
        QTest::newRow("find is case-sensitive")
            << QStringList{"IMG_0001.jpg"} << QStringList{"IMG_0001.jpg"} << finding("img_", "Foto ", false)
            << QStringList() << QStringList{"IMG_0001.jpg|Unchanged"};
        // Regex replacements use backslash back references; here the three date groups come out
        // reversed.
        QTest::newRow("regex with groups")
            << QStringList{"2025-03-14 acta.pdf"} << QStringList{"2025-03-14 acta.pdf"}
            << finding("^(\\d{4})-(\\d{2})-(\\d{2})", "\\3-\\2-\\1", true) << QStringList()
            << QStringList{"14-03-2025 acta.pdf|None"};
        // Find runs over the full name, extension included.
        QTest::newRow("find sees the extension")
            << QStringList{"a.jpeg"} << QStringList{"a.jpeg"} << finding(".jpeg", ".jpg", false) << QStringList()
            << QStringList{"a.jpg|None"};

        // Hand-written names and the checks.
        QTest::newRow("swap two names")
            << QStringList{"a.txt", "b.txt"} << QStringList{"a.txt", "b.txt"} << Opts()
            << QStringList{"a.txt=b.txt", "b.txt=a.txt"} << QStringList{"b.txt|None", "a.txt|None"};
        // As in the swap above, an item's old name is freed by its own rename, so the chain 1→2,
        // 2→3, 3→4 passes.
        QTest::newRow("series moved one place up")
            << QStringList{"1.txt", "2.txt", "3.txt"} << QStringList{"1.txt", "2.txt", "3.txt"}
            << counted("#.{ext}", "2") << QStringList() << QStringList{"2.txt|None", "3.txt|None", "4.txt|None"};
        QTest::newRow("letter case only is a rename")
            << QStringList{"a.txt"} << QStringList{"a.txt"} << Opts() << QStringList{"a.txt=A.txt"}
            << QStringList{"A.txt|None"};
        // A case-only rename is allowed, but when another item on disk already has exactly that
        // name the result is Exists.
        QTest::newRow("letter case onto another existing item is Exists")
            << QStringList{"a.txt", "A.txt"} << QStringList{"a.txt"} << Opts() << QStringList{"a.txt=A.txt"}
            << QStringList{"A.txt|Exists"};
        // Names are compared with letter case, so X.txt and x.txt do not collide within the batch.
        QTest::newRow("names differing in letter case are two names here")
            << QStringList{"a.txt", "b.txt"} << QStringList{"a.txt", "b.txt"} << Opts()
            << QStringList{"a.txt=X.txt", "b.txt=x.txt"} << QStringList{"X.txt|None", "x.txt|None"};
        QTest::newRow("same name twice is Duplicate")
            << QStringList{"a.txt", "b.txt"} << QStringList{"a.txt", "b.txt"} << pattern("igual.{ext}")
            << QStringList() << QStringList{"igual.txt|Duplicate", "igual.txt|Duplicate"};
        // A duplicate is flagged on both items, whether their names came from the pattern or by
        // hand.
        QTest::newRow("hand-written name equal to another's pattern name is Duplicate")
            << QStringList{"a.txt", "b.txt"} << QStringList{"a.txt", "b.txt"} << pattern("n-{name}.{ext}")
            << QStringList{"b.txt=n-a.txt"} << QStringList{"n-a.txt|Duplicate", "n-a.txt|Duplicate"};
        // a stays unchanged, so its name is never freed, and both items sharing a.txt are
        // Duplicate.
        QTest::newRow("target held by an unchanged item")
            << QStringList{"a.txt", "b.txt"} << QStringList{"a.txt", "b.txt"} << Opts()
            << QStringList{"b.txt=a.txt"} << QStringList{"a.txt|Duplicate", "a.txt|Duplicate"};
        // A blocked item does not move, so its name stays taken and the other item's target is
        // Exists, not Duplicate.
        QTest::newRow("target held by a blocked item")
            << QStringList{"a.txt", "b.txt"} << QStringList{"a.txt", "b.txt"} << Opts()
            << QStringList{"a.txt=mal?", "b.txt=a.txt"} << QStringList{"mal?|Invalid", "a.txt|Exists"};
        QTest::newRow("target outside the batch")
            << QStringList{"a.txt", "ocupado.txt"} << QStringList{"a.txt"} << Opts() << QStringList{"a.txt=ocupado.txt"}
            << QStringList{"ocupado.txt|Exists"};
        // A dangling link holds its name even though its target does not exist.
        QTest::newRow("dangling link holds its name")
            << QStringList{"a.txt", "roto->nada"} << QStringList{"a.txt"} << Opts() << QStringList{"a.txt=roto"}
            << QStringList{"roto|Exists"};
        // A blank hand-written name falls back to the pattern and is not marked manual; any other
        // is used untrimmed.
        QTest::newRow("blank hand-written name means the pattern")
            << QStringList{"a.txt"} << QStringList{"a.txt"} << pattern("b.{ext}") << QStringList{"a.txt=   "}
            << QStringList{"b.txt|None"};
        QTest::newRow("hand-written name is used as stored")
            << QStringList{"a.txt"} << QStringList{"a.txt"} << Opts() << QStringList{"a.txt= lead.txt"}
            << QStringList{" lead.txt|None"};

        // Series continuation.
        QTest::newRow("series: plain name gets -01 -02")
            << abc << abc << pattern("vacaciones.{ext}", true) << QStringList()
            << QStringList{"vacaciones.jpg|None", "vacaciones-01.jpg|None", "vacaciones-02.jpg|None"};
        // With continueSeries, repeated names become a series: the first keeps the bare name, the
        // rest get -01, -02 before the extension. A name already ending in a number or letter
        // carries on from it, keeping its width, as 07 then 08.
        QTest::newRow("series: informe-07 goes on")
            << abc << abc << pattern("informe-07.{ext}", true) << QStringList()
            << QStringList{"informe-07.jpg|None", "informe-08.jpg|None", "informe-09.jpg|None"};
        QTest::newRow("series: prueba 2a goes on")
            << abc << abc << pattern("prueba 2a.{ext}", true) << QStringList()
            << QStringList{"prueba 2a.jpg|None", "prueba 2b.jpg|None", "prueba 2c.jpg|None"};
        QTest::newRow("series: cap a goes on")
            << abc << abc << pattern("cap a.{ext}", true) << QStringList()
            << QStringList{"cap a.jpg|None", "cap b.jpg|None", "cap c.jpg|None"};
        QTest::newRow("series: foto 9 grows")
            << abc << abc << pattern("foto 9.{ext}", true) << QStringList()
            << QStringList{"foto 9.jpg|None", "foto 10.jpg|None", "foto 11.jpg|None"};
        // The counter goes before the last suffix only, and a dot file counts as having none.
        QTest::newRow("series: double extension splits at the last dot")
            << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"} << pattern("copia.tar.gz", true) << QStringList()
            << QStringList{"copia.tar.gz|None", "copia.tar-01.gz|None", "copia.tar-02.gz|None"};
        QTest::newRow("series: dot file")
            << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"} << pattern(".bashrc", true) << QStringList()
            << QStringList{".bashrc|None", ".bashrc-01|None", ".bashrc-02|None"};
        // Names already on disk outside the batch are skipped. When the bare name itself is taken,
        // the series starts at -01.
        QTest::newRow("series: skips an existing name")
            << QStringList{"x.jpg", "y.jpg", "z.jpg", "vacaciones-01.jpg"} << abc << pattern("vacaciones.{ext}", true)
            << QStringList() << QStringList{"vacaciones.jpg|None", "vacaciones-02.jpg|None", "vacaciones-03.jpg|None"};
        QTest::newRow("series: first name taken outside the batch")
            << QStringList{"x.jpg", "y.jpg", "vacaciones.jpg"} << QStringList{"x.jpg", "y.jpg"}
            << pattern("vacaciones.{ext}", true) << QStringList()
            << QStringList{"vacaciones-01.jpg|None", "vacaciones-02.jpg|None"};
        // A batch item that moves away frees its old name for the series.
        QTest::newRow("series: a name of the batch that moves away is free")
            << QStringList{"vacaciones-01.jpg", "x.jpg", "y.jpg"} << QStringList{"vacaciones-01.jpg", "x.jpg", "y.jpg"}
            << pattern("vacaciones.{ext}", true) << QStringList{"vacaciones-01.jpg=otro.jpg"}
            << QStringList{"otro.jpg|None", "vacaciones.jpg|None", "vacaciones-01.jpg|None"};
        // An item with a hand-written name leaves the group and keeps its name, and names given by
        // hand count as taken.
        QTest::newRow("series: a hand-written name in the group is kept and skipped")
            << QStringList{"a.txt", "b.txt"} << QStringList{"a.txt", "b.txt"} << pattern("n-{name}.{ext}", true)
            << QStringList{"b.txt=n-a.txt"} << QStringList{"n-b.txt|None", "n-a.txt|None"};
        QTest::newRow("series: names given elsewhere count as taken")
            << abc << abc << pattern("r.{ext}", true) << QStringList{"x.jpg=r-01.jpg"}
            << QStringList{"r-01.jpg|None", "r.jpg|None", "r-02.jpg|None"};
        QTest::newRow("series: letter case apart is another name here")
            << QStringList{"a.txt", "b.txt"} << QStringList{"a.txt", "b.txt"} << pattern("N.{ext}", true)
            << QStringList{"b.txt=n.txt"} << QStringList{"N.txt|None", "n.txt|None"};
        // The step applies from the number already in the name, 07 plus 3 each time, while start
        // is ignored. A name without a counter starts at start, padded to padWidth: 7 at width 3
        // gives 007.
        QTest::newRow("series: step is used, start is not")
            << abc << abc << counted("informe-07.{ext}", "5", 3, 2, true) << QStringList()
            << QStringList{"informe-07.jpg|None", "informe-10.jpg|None", "informe-13.jpg|None"};
        QTest::newRow("series: a name without counter gets the start, padded")
            << abc << abc << counted("v.{ext}", "7", 1, 3, true) << QStringList()
            << QStringList{"v.jpg|None", "v-007.jpg|None", "v-008.jpg|None"};
        // Without continueSeries the same repeated name blocks every item as Duplicate.
        QTest::newRow("no series: repeated names are Duplicate")
            << abc << abc << pattern("vacaciones.{ext}") << QStringList()
            << QStringList{"vacaciones.jpg|Duplicate", "vacaciones.jpg|Duplicate", "vacaciones.jpg|Duplicate"};
    }

    void plan()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, batch);
        QFETCH(Opts, options);
        QFETCH(QStringList, manual);
        QFETCH(QStringList, expected);

        TempTree t;
        // Every plain file gets this modification time, which the {date} row relies on.
        const QDateTime when(QDate(2025, 3, 14), QTime(12, 0));
        for (const QString& f : files) {
            // A trailing slash makes a folder, name->target a symbolic link to a path in the tree,
            // anything else a one-byte file.
            if (f.endsWith(QLatin1Char('/')))
                t.dir(f.chopped(1));
            else if (f.contains(QStringLiteral("->")))
                t.link(f.section(QStringLiteral("->"), 0, 0), t.path(f.section(QStringLiteral("->"), 1)));
            else
                t.file(f, "x", when);
        }
        QStringList paths;
        for (const QString& b : batch)
            paths << t.path(b);
        QHash<QString, QString> manualNames;
        // Splits at the first =, so the typed part is everything after it and may be blank.
        for (const QString& m : manual)
            manualNames.insert(t.path(m.section(QLatin1Char('='), 0, 0)), m.section(QLatin1Char('='), 1));

        // Starts non-empty so the check below proves plan() clears the error on success.
        QString error = QStringLiteral("stale");
        const QList<BatchRename::Item> items = BatchRename::plan(paths, options, &error, manualNames);
        QVERIFY(error.isEmpty());
        QStringList got;
        for (const BatchRename::Item& item : items) {
            got << item.newName + QLatin1Char('|') + problemName(item.problem);
            // newPath must be the new name inside the item's own folder.
            QCOMPARE(item.newPath, QFileInfo(item.path).dir().filePath(item.newName));
            // An item is manual only when a non-blank name was given by hand for its path.
            QCOMPARE(item.manual, manualNames.contains(item.path) && !manualNames.value(item.path).trimmed().isEmpty());
        }
        QCOMPARE(got, expected);
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items.at(i).path, paths.at(i));
    }

    void invalidNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("problem");
        // Each of these characters, the names . and .., and a trailing dot or space make a name
        // Invalid.
        for (const char* bad : {"a/b", "a\\b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b", ".", "..", "punto.",
                                "espacio "})
            QTest::newRow(bad) << QString::fromLatin1(bad) << int(BatchRename::Invalid);
        QTest::newRow("NUL character") << QStringLiteral("a%1b").arg(QChar(0)) << int(BatchRename::Invalid);
        // Blank text is reported as Empty rather than Invalid, while a leading space and non-ASCII
        // letters pass.
        QTest::newRow("only spaces (typed into the pattern)") << QStringLiteral("   ") << int(BatchRename::Empty);
        QTest::newRow("leading space passes") << QStringLiteral(" a") << int(BatchRename::None);
        QTest::newRow("accents pass") << QStringLiteral("año ñ.txt") << int(BatchRename::None);
    }

    void invalidNames()
    {
        QFETCH(QString, name);
        QFETCH(int, problem);
        TempTree t;
        // orig.txt differs from every row's name, so Unchanged cannot stand in for the expected
        // problem.
        const QString path = t.file(QStringLiteral("orig.txt"));
        // Through the pattern, so that blank names reach the checks too.
        Opts o;
        o.pattern = name;
        const auto items = BatchRename::plan({path}, o);
        QCOMPARE(items.size(), 1);
        QCOMPARE(int(items.first().problem), problem);
    }

    void regexErrorAndEmptyList()
    {
        TempTree t;
        const QString path = t.file(QStringLiteral("a.txt"));
        QString error;
        // An empty list is no error: the result is empty and the error stays empty.
        QVERIFY(BatchRename::plan({}, Opts(), &error).isEmpty());
        QVERIFY(error.isEmpty());

        Opts o = finding(QStringLiteral("(sin cerrar"), QStringLiteral("x"), true);
        // A regex that fails to compile gives no items at all, and the error holds a fixed prefix
        // followed by a non-empty detail.
        QVERIFY(BatchRename::plan({path}, o, &error).isEmpty());
        QVERIFY2(error.startsWith(QStringLiteral("Expresión regular inválida: ")), qPrintable(error));
        QVERIFY(error.size() > QStringLiteral("Expresión regular inválida: ").size());
        QVERIFY(BatchRename::plan({path}, o).isEmpty()); // a null error is allowed

        // The same text is no error without "regex".
        o.useRegex = false;
        QCOMPARE(BatchRename::plan({path}, o, &error).size(), 1);
        QVERIFY(error.isEmpty());
    }

    void problemTexts()
    {
        QCOMPARE(BatchRename::problemText(BatchRename::None), QString());
        QCOMPARE(BatchRename::problemText(BatchRename::Unchanged), QStringLiteral("Sin cambios"));
        QCOMPARE(BatchRename::problemText(BatchRename::Empty), QStringLiteral("Nombre vacío"));
        QCOMPARE(BatchRename::problemText(BatchRename::Invalid), QStringLiteral("Nombre inválido"));
        QCOMPARE(BatchRename::problemText(BatchRename::Duplicate), QStringLiteral("Nombre repetido"));
        QCOMPARE(BatchRename::problemText(BatchRename::Exists), QStringLiteral("Ya existe"));
        // A value outside the enum gets an empty text.
        QCOMPARE(BatchRename::problemText(BatchRename::Problem(42)), QString());
        // Unchanged is reported but does not block, unlike the four other problems.
        QVERIFY(!BatchRename::isBlocking(BatchRename::None));
        QVERIFY(!BatchRename::isBlocking(BatchRename::Unchanged));
        for (auto p : {BatchRename::Empty, BatchRename::Invalid, BatchRename::Duplicate, BatchRename::Exists})
            QVERIFY(BatchRename::isBlocking(p));
    }

    // The dialog plans after every keystroke: a large repeated series must
    // stay linear in the number of items.
    void largeSeriesStaysQuick()
    {
        TempTree t;
        QStringList paths;
        for (int i = 0; i < 400; ++i)
            paths << t.file(QStringLiteral("f%1.jpg").arg(i));
        // 400 differently named files all map to the same series name.
        const auto items = BatchRename::plan(paths, pattern(QStringLiteral("igual.{ext}"), true));
        QCOMPARE(items.size(), 400);
        QCOMPARE(items.at(0).newName, QStringLiteral("igual.jpg"));
        // The counter runs past padWidth 2, so item 399 gets the three digits 399.
        QCOMPARE(items.at(399).newName, QStringLiteral("igual-399.jpg"));
        for (const auto& item : items)
            QCOMPARE(int(item.problem), int(BatchRename::None));
    }
};

TZN_TEST_CORE_MAIN(TestRenamePlan)
#include "tst_renameplan.moc"
