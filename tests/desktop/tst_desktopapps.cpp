// Installed applications on fixture XDG folders: reading and masking of
// desktop entries, the scan cache, applications for a MIME type, command
// lines from Exec values, starting them (recording stand-ins, a real xterm
// on an X server of the test's own) and the desktop default through the
// real xdg-mime.
#include "desktop/desktopapps.h"

#include "standins.h"
#include "testenv.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Folder of user entries, built from XDG_DATA_HOME as the test environment leaves it; rows that
// need a user file that masks a system one write here.
QString userApps()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications");
}

// Only the first folder of the colon-separated XDG_DATA_DIRS is used, so "/a:/b" gives
// "/a/applications"; every system fixture lands in that one folder.
QString systemApps()
{
    return qEnvironmentVariable("XDG_DATA_DIRS").section(QLatin1Char(':'), 0, 0) + QStringLiteral("/applications");
}

// Returns the written file's path, which scan hands to desktop-file-validate and commands uses to
// stand in for %k.
QString writeEntry(const QString& dir, const QString& name, const QByteArray& body)
{
    return StandIns::writeDesktopEntry(dir, name, body);
}

// Runs before every test function and every data row through init, so no row sees another's
// entries. Only *.desktop files directly in each folder are removed; subfolders are not visited.
// The ".stamp" file written afterwards does not count as an application, as nothingInstalled
// expects an empty scan right after this.
void clearApps()
{
    for (const QString& dir : {userApps(), systemApps()}) {
        QDir d(dir);
        const QStringList names = d.entryList({QStringLiteral("*.desktop")}, QDir::Files);
        for (const QString& n : names)
            d.remove(n);
        StandIns::writeDesktopEntry(dir, QStringLiteral(".stamp"), QByteArray());
    }
}

// Flattens every compared field in a fixed order,
// id|name|exec|icon|mimeTypes|categories|nodisplay|terminal|workingDir, with lists joined by
// commas and false flags left empty. For example, a terminal entry with Path=/tmp and no icon or
// types gives "app.desktop|Consola|htop|||||terminal|/tmp".
QString describe(const DesktopApp& a)
{
    return QStringList{a.id, a.name, a.exec, a.icon, a.mimeTypes.join(QLatin1Char(',')),
                       a.categories.join(QLatin1Char(',')), a.noDisplay ? QStringLiteral("nodisplay") : QString(),
                       a.terminal ? QStringLiteral("terminal") : QString(), a.workingDir}
        .join(QLatin1Char('|'));
}

QStringList describeAll(const QList<DesktopApp>& apps)
{
    QStringList out;
    for (const DesktopApp& a : apps)
        out << describe(a);
    return out;
}

// Keeps the order of the returned list, so the comparisons also check the order DesktopApps gives,
// which in these fixtures is by name.
QStringList names(const QList<DesktopApp>& apps)
{
    QStringList out;
    for (const DesktopApp& a : apps)
        out << a.name;
    return out;
}

// Name and Exec are inserted exactly as written, so escapes in them reach the file unchanged.
// `more` goes after the Exec line, so it can add keys to the main group or start later groups.
QByteArray entry(const QByteArray& name, const QByteArray& exec, const QByteArray& more = QByteArray())
{
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec + "\n" + more;
}

// Stdout and stderr are merged so the validator's complaints reach the failure message. If the
// tool cannot start or runs past 60 seconds, waitForFinished fails and the answer is false with
// `output` untouched. So rows marked valid fail where the validator is not installed.
bool validates(const QString& path, QByteArray* output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("desktop-file-validate"), {path});
    if (!p.waitForFinished(60000))
        return false;
    *output = p.readAll();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

// Each test writes fixture entries into the isolated XDG folders and reads them back through
// DesktopApps' static functions. Tests that change the default locale restore es_ES before
// comparing, because a failing QCOMPARE returns at once and would otherwise leave the other locale
// set for later tests.
class TestDesktopApps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        TestEnv::isolateApplications();
        StandIns::genericDesktop();
        // es_ES is the base locale. No fixture has a Name[es] key, so the plain Name is what the
        // scans return unless a test switches the locale.
        QLocale::setDefault(QLocale(QStringLiteral("es_ES")));
    }
    void init() { clearApps(); }

    void scan_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("valid"); // the fixtures pass desktop-file-validate

        // Shared system fixture with a MIME type. The masking rows show that none of its keys
        // survive once a user file of the same id exists.
        const QByteArray sys = entry("Visor del sistema", "visor %f", "MimeType=text/plain;\n");
        // Both files are named app.desktop. The user one wins whole: the system MimeType is not
        // merged into it, so that field stays empty.
        QTest::newRow("user file masks the system one")
            << entry("Mi visor", "mivisor %U", "Icon=mivisor\nCategories=Graphics;Viewer;\n") << sys
            << QStringList{"app.desktop|Mi visor|mivisor %U|mivisor||Graphics,Viewer|||"} << true;
        QTest::newRow("hidden user file hides both")
            << entry("Mi visor", "mivisor", "Hidden=true\n") << sys << QStringList() << true;
        // An entry without Exec is not listed, yet it still masks the system file of the same id.
        QTest::newRow("user file without Exec hides both")
            << QByteArray("[Desktop Entry]\nType=Application\nName=Sin orden\n") << sys << QStringList() << false;
        QTest::newRow("Link entry hides both")
            << QByteArray("[Desktop Entry]\nType=Link\nName=Enlace\nURL=https://example.org/\n") << sys
            << QStringList() << true;
        QTest::newRow("system file alone") << QByteArray() << sys
                                           << QStringList{"app.desktop|Visor del sistema|visor %f||text/plain||||"}
                                           << true;
        // Accepted by the scan but not by desktop-file-validate, hence valid=false.
        QTest::newRow("missing Type accepted")
            << QByteArray("[Desktop Entry]\nName=Sin tipo\nExec=sintipo\n") << QByteArray()
            << QStringList{"app.desktop|Sin tipo|sintipo||||||"} << false;
        // The Type value is matched case-sensitively, so "application" does not count as
        // Application.
        QTest::newRow("lower-case type rejected")
            << QByteArray("[Desktop Entry]\nType=application\nName=Minúscula\nExec=x\n") << QByteArray()
            << QStringList() << false;
        QTest::newRow("TryExec on the search path")
            << entry("Con sh", "sh", "TryExec=sh\n") << QByteArray() << QStringList{"app.desktop|Con sh|sh||||||"}
            << true;
        QTest::newRow("TryExec absolute and present")
            << entry("Con /bin/sh", "sh", "TryExec=/bin/sh\n") << QByteArray()
            << QStringList{"app.desktop|Con /bin/sh|sh||||||"} << true;
        QTest::newRow("TryExec missing drops it")
            << entry("Sin programa", "x", "TryExec=tzn-no-such-program\n") << QByteArray() << QStringList() << true;
        QTest::newRow("TryExec absolute and missing drops it")
            << entry("Sin programa", "x", "TryExec=/nonexistent/tzn-program\n") << QByteArray() << QStringList()
            << true;
        // Only the exact word "true" sets a flag, so both fields stay empty in the fingerprint.
        QTest::newRow("True and 1 are not true")
            << entry("Booleanos", "b", "Terminal=True\nNoDisplay=1\n") << QByteArray()
            << QStringList{"app.desktop|Booleanos|b||||||"} << false;
        QTest::newRow("true terminal, Path")
            << entry("Consola", "htop", "Terminal=true\nPath=/tmp\n") << QByteArray()
            << QStringList{"app.desktop|Consola|htop|||||terminal|/tmp"} << true;
        // Blanks around items are trimmed, and empty items and repeats are dropped; first-seen
        // order is kept, giving text/plain,image/png.
        QTest::newRow("MimeType cleaned")
            << entry("Tipos", "t", "MimeType= text/plain ;;image/png;text/plain;\n") << QByteArray()
            << QStringList{"app.desktop|Tipos|t||text/plain,image/png||||"} << false;
        // Aliases are stored under their canonical names, so text/x-c becomes text/x-csrc and
        // application/x-gzip becomes application/gzip.
        QTest::newRow("alias stored canonical")
            << entry("Alias", "a", "MimeType=text/x-c;application/x-gzip;\n") << QByteArray()
            << QStringList{"app.desktop|Alias|a||text/x-csrc,application/gzip||||"} << true;
        // Keys of a [Desktop Action] group must not replace the main group's Name and Exec.
        QTest::newRow("action group keeps name and exec")
            << entry("Principal", "principal %U",
                     "Actions=nueva;\n\n[Desktop Action nueva]\nName=Acción\nExec=otro --nueva\n")
            << QByteArray() << QStringList{"app.desktop|Principal|principal %U||||||"} << true;
        // Exec=no sits in a foreign group and is ignored. The second [Desktop Entry] group resumes
        // the main keys, so Name comes from the first group and Exec=si from the third. With no
        // Type, this relies on the missing-Type rule.
        QTest::newRow("a later main group takes keys again")
            << QByteArray("[Desktop Entry]\nName=Primera\n[Otro]\nExec=no\n[Desktop Entry]\nExec=si\n")
            << QByteArray() << QStringList{"app.desktop|Primera|si||||||"} << false;
        // The file holds `Uno\sdos\\tres`, which decodes to "Uno dos\tres". Exec `prog\s"a\\\\b"`
        // decodes only its string escapes, to `prog "a\\b"`, because quoting is resolved later
        // when commands are built. `\;` keeps a semicolon inside the category item "A;B".
        QTest::newRow("string escapes decoded")
            << entry("Uno\\sdos\\\\tres", "prog\\s\"a\\\\\\\\b\"", "Icon=/icons/mi\\sicono.png\nCategories=A\\;B;C;\n")
            << QByteArray() << QStringList{"app.desktop|Uno dos\\tres|prog \"a\\\\b\"|/icons/mi icono.png||A;B,C|||"}
            << false;
        QTest::newRow("NoDisplay left out of all")
            << entry("Oculta", "o", "NoDisplay=true\n") << QByteArray() << QStringList() << true;
    }
    // User and system fixtures share the id app.desktop so that masking applies. Empty columns
    // write nothing.
    void scan()
    {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, system);
        QFETCH(QStringList, expected);
        QFETCH(bool, valid);
        QStringList files;
        if (!user.isEmpty())
            files << writeEntry(userApps(), QStringLiteral("app.desktop"), user);
        if (!system.isEmpty())
            files << writeEntry(systemApps(), QStringLiteral("app.desktop"), system);
        QCOMPARE(describeAll(DesktopApps::all()), expected);
        // Rows whose fixtures break the specification on purpose skip validation; the others also
        // prove that the fixtures are legal desktop files.
        if (valid) {
            for (const QString& f : std::as_const(files)) {
                QByteArray out;
                QVERIFY2(validates(f, &out), out.constData());
            }
        }
    }

    // Under pt_BR, the exact Name[pt_BR] beats Name[pt], and Name[pt] is used when no pt_BR key
    // exists. c.desktop has no plain Name and nothing for es or pt, so it is absent in both
    // locales.
    void localisedNames()
    {
        writeEntry(userApps(), QStringLiteral("a.desktop"),
                   entry("Plain", "a", "Name[pt]=Português\nName[pt_BR]=Brasileiro\n"));
        writeEntry(userApps(), QStringLiteral("b.desktop"), entry("Simple", "b", "Name[pt]=Só pt\n"));
        writeEntry(userApps(), QStringLiteral("c.desktop"), "[Desktop Entry]\nType=Application\nName[fr]=Français\nExec=c\n");
        QCOMPARE(names(DesktopApps::all()), QStringList({"Plain", "Simple"}));
        QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
        const QStringList inPortuguese = names(DesktopApps::all());
        QLocale::setDefault(QLocale(QStringLiteral("es_ES")));
        QCOMPARE(inPortuguese, QStringList({"Brasileiro", "Só pt"}));
        QCOMPARE(names(DesktopApps::all()), QStringList({"Plain", "Simple"}));
    }

    // A file changed in place leaves its folder's time alone: the cached scan
    // answers until the folder changes or the language does.
    void cacheUntilFolderOrLanguageChanges()
    {
        const QString path = writeEntry(userApps(), QStringLiteral("a.desktop"), entry("Antes", "a"));
        QCOMPARE(names(DesktopApps::all()), QStringList{"Antes"});
        // The folder's times are captured before the rewrite so they can be put back afterwards.
        struct stat before {};
        QCOMPARE(::stat(QFile::encodeName(userApps()).constData(), &before), 0);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(entry("Después", "a"));
        f.close();
        // Writes the captured access and modification times back onto the folder, so it looks
        // untouched even if the in-place rewrite changed its times. The next scan must therefore
        // still come from the cache and say "Antes".
        const struct timespec keep[2] = {before.st_atim, before.st_mtim};
        ::utimensat(AT_FDCWD, QFile::encodeName(userApps()).constData(), keep, 0);
        QCOMPARE(names(DesktopApps::all()), QStringList{"Antes"});

        // Creating a new file changes the folder, so the whole folder is read again, and the
        // rewritten a.desktop now shows "Después".
        writeEntry(userApps(), QStringLiteral("b.desktop"), entry("Nueva", "b"));
        QCOMPARE(names(DesktopApps::all()), QStringList({"Después", "Nueva"}));

        // The same path is rewritten again without any change to the folder. Only the switch to
        // fr_FR below forces a rescan; no Name[fr] exists, so the plain names "Nueva" and
        // "Tercera" come back.
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(entry("Tercera", "a"));
        f.close();
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        const QStringList afterSwitch = names(DesktopApps::all());
        QLocale::setDefault(QLocale(QStringLiteral("es_ES")));
        QCOMPARE(afterSwitch, QStringList({"Nueva", "Tercera"}));
    }

    void forMime()
    {
        // The types are text/plain and text/x-c, registered under an alias, plus image/png and
        // image/jpeg for the merged viewer.
        writeEntry(userApps(), QStringLiteral("texto.desktop"), entry("Editor", "editor %F", "MimeType=text/plain;\n"));
        writeEntry(userApps(), QStringLiteral("c.desktop"), entry("Compilador", "cc %f", "MimeType=text/x-c;\n"));
        writeEntry(userApps(), QStringLiteral("png.desktop"), entry("Imágenes", "img %f", "MimeType=image/png;\n"));
        // The same program twice (same name, same command): one entry with
        // the types and categories of both; the one without NoDisplay gives
        // its other fields.
        writeEntry(userApps(), QStringLiteral("visor1.desktop"),
                   entry("Visor", "visor %U", "NoDisplay=true\nIcon=oculto\nMimeType=image/png;\nCategories=A;\n"));
        writeEntry(systemApps(), QStringLiteral("visor2.desktop"),
                   entry("Visor", "visor %U", "Icon=visible\nMimeType=image/jpeg;\nCategories=B;\n"));
        // Two programs that share a name: both are offered, each with its
        // own command and types.
        writeEntry(userApps(), QStringLiteral("notas-a.desktop"), entry("Notas", "notas-a %f", "MimeType=text/plain;\n"));
        writeEntry(userApps(), QStringLiteral("notas-b.desktop"), entry("Notas", "notas-b %f", "MimeType=text/markdown;\n"));

        // A query by canonical name or by alias finds the entry stored under its canonical name.
        // With false, only an exact type match answers.
        QCOMPARE(names(DesktopApps::forMime(QStringLiteral("text/x-csrc"), false)), QStringList{"Compilador"});
        QCOMPARE(names(DesktopApps::forMime(QStringLiteral("text/x-c"), false)), QStringList{"Compilador"});
        // With true, applications for a broader type also answer: text/plain ones count for
        // text/x-csrc. Only notas-a is registered for text/plain, so only one "Notas" appears.
        QCOMPARE(names(DesktopApps::forMime(QStringLiteral("text/x-csrc"), true)),
                 QStringList({"Compilador", "Editor", "Notas"}));
        // The last match is notas-a, not notas-b, whose text/markdown does not cover C source.
        QCOMPARE(DesktopApps::forMime(QStringLiteral("text/x-csrc"), true).constLast().exec, QStringLiteral("notas-a %f"));

        const QList<DesktopApp> markdown = DesktopApps::forMime(QStringLiteral("text/markdown"), true);
        // Editor and notas-a come in through text/plain and notas-b through the exact type. Both
        // Notas entries stay separate because their commands differ, and their relative order is
        // not fixed, hence the set below.
        QCOMPARE(names(markdown), QStringList({"Editor", "Notas", "Notas"}));
        QCOMPARE(QSet<QString>({markdown.at(1).exec, markdown.at(2).exec}),
                 QSet<QString>({"notas-a %f", "notas-b %f"}));
        // With false, only notas-b's exact text/markdown registration is left, carrying only its
        // own type.
        const QList<DesktopApp> plainOnly = DesktopApps::forMime(QStringLiteral("text/markdown"), false);
        QCOMPARE(plainOnly.size(), 1);
        QCOMPARE(plainOnly.constFirst().exec, QStringLiteral("notas-b %f"));
        QCOMPARE(plainOnly.constFirst().mimeTypes, QStringList{"text/markdown"});

        const QList<DesktopApp> jpeg = DesktopApps::forMime(QStringLiteral("image/jpeg"), false);
        // The merge keeps the displayed entry's id, icon and command (visor2, "visible"). Its own
        // types and categories come first, and the hidden one's are appended: image/jpeg,image/png
        // and B,A.
        QCOMPARE(describeAll(jpeg), QStringList{"visor2.desktop|Visor|visor %U|visible|image/jpeg,image/png|B,A|||"});
        QCOMPARE(describeAll(DesktopApps::forMime(QStringLiteral("image/png"), false)),
                 QStringList({"png.desktop|Imágenes|img %f||image/png||||",
                              "visor2.desktop|Visor|visor %U|visible|image/jpeg,image/png|B,A|||"}));
        // The two Visor files count once, and the merged entry is listed even though one half had
        // NoDisplay=true.
        QCOMPARE(names(DesktopApps::all()),
                 QStringList({"Compilador", "Editor", "Imágenes", "Notas", "Notas", "Visor"}));
        QVERIFY(DesktopApps::anyFor(QStringLiteral("image/jpeg")));
        QVERIFY(!DesktopApps::anyFor(QStringLiteral("application/pdf")));
    }

    // init has emptied both folders, so every query must come back empty rather than failing.
    void nothingInstalled()
    {
        QVERIFY(DesktopApps::all().isEmpty());
        QVERIFY(DesktopApps::forMime(QStringLiteral("text/plain"), true).isEmpty());
        QVERIFY(!DesktopApps::anyFor(QStringLiteral("text/plain")));
    }

    void commands_data()
    {
        QTest::addColumn<QByteArray>("execLine"); // as written in the file
        QTest::addColumn<QByteArray>("more");
        QTest::addColumn<QStringList>("paths");
        // The `more` column adds keys such as Icon to the entry; `paths` are the files handed to
        // commandsFor.
        QTest::addColumn<QStringList>("expected"); // commands, words joined by "·"

        const QStringList abc{"a", "b", "c"};
        // Field codes that take a list (%U, %F) give one command with all paths, while %f and %u
        // give one command per path: three paths, three commands.
        QTest::newRow("%U takes all") << QByteArray("viewer %U") << QByteArray() << abc << QStringList{"viewer·a·b·c"};
        QTest::newRow("%f one command each") << QByteArray("editor %f") << QByteArray() << abc
                                             << QStringList({"editor·a", "editor·b", "editor·c"});
        QTest::newRow("--new %f") << QByteArray("editor --new %f") << QByteArray() << QStringList({"a", "b"})
                                  << QStringList({"editor·--new·a", "editor·--new·b"});
        // With no field code in Exec, the paths are appended as extra words to a single command.
        QTest::newRow("no code: paths appended") << QByteArray("tool") << QByteArray() << QStringList({"a", "b"})
                                                 << QStringList{"tool·a·b"};
        QTest::newRow("no code, no paths") << QByteArray("tool") << QByteArray() << QStringList() << QStringList{"tool"};
        QTest::newRow("%u without paths vanishes") << QByteArray("app %u") << QByteArray() << QStringList()
                                                   << QStringList{"app"};
        // A code embedded in a word removes only itself when there is no path, leaving the word
        // "--file=".
        QTest::newRow("--file=%f without paths") << QByteArray("app --file=%f") << QByteArray() << QStringList()
                                                 << QStringList{"app·--file="};
        // %c becomes the entry's Name and %k the desktop file's own path; commands() swaps @FILE@
        // for the written path before comparing.
        QTest::newRow("%c and %k") << QByteArray("app --caption=%c %k") << QByteArray() << QStringList()
                                   << QStringList{"app·--caption=Programa·@FILE@"};
        // %i expands to two words, "--icon" and the Icon value, and to nothing when the entry has
        // no Icon.
        QTest::newRow("%i with icon") << QByteArray("app %i") << QByteArray("Icon=icono\n") << QStringList()
                                      << QStringList{"app·--icon·icono"};
        QTest::newRow("%i without icon") << QByteArray("app %i") << QByteArray() << QStringList() << QStringList{"app"};
        // Other codes are removed even inside a word, so "x%vy" becomes "xy".
        QTest::newRow("unknown codes dropped") << QByteArray("app %d %n x%vy") << QByteArray() << QStringList()
                                               << QStringList{"app·xy"};
        // "%%" becomes one "%". A "%" followed by a blank or ending the line is kept as written.
        QTest::newRow("percent signs") << QByteArray("echo 50%% 50% %") << QByteArray() << QStringList()
                                       << QStringList{"echo·50%·50%·%"};
        // %F inside a larger word makes one argument with the paths joined by spaces, "--files=a
        // b", not one word per path.
        QTest::newRow("--files=%F one argument") << QByteArray("app --files=%F") << QByteArray()
                                                 << QStringList({"a", "b"}) << QStringList{"app·--files=a b"};
        QTest::newRow("quoted program with blanks") << QByteArray("\"/opt/mi programa/run\" %U") << QByteArray()
                                                    << QStringList{"x"} << QStringList{"/opt/mi programa/run·x"};
        // In the file this is `prog "a \\"b\\" \\$HOME \\`c\\`"`. String unescaping halves each
        // backslash pair, and quote parsing then drops the remaining backslash before ", $ and `,
        // giving the single argument `a "b" $HOME `c``.
        QTest::newRow("quoting escapes") << QByteArray("prog \"a \\\\\"b\\\\\" \\\\$HOME \\\\`c\\\\`\"") << QByteArray()
                                         << QStringList() << QStringList{"prog·a \"b\" $HOME `c`"};
        // Four backslashes in the file become two after string unescaping and one after quote
        // parsing.
        QTest::newRow("four backslashes make one") << QByteArray("prog \"x\\\\\\\\y\"") << QByteArray()
                                                   << QStringList() << QStringList{"prog·x\\y"};
        // \s is decoded before words are split, so it separates the words like a real blank.
        QTest::newRow("string escape \\s separates") << QByteArray("prog\\sarg") << QByteArray() << QStringList()
                                                     << QStringList{"prog·arg"};
        QTest::newRow("single quote is plain") << QByteArray("prog it's") << QByteArray() << QStringList()
                                               << QStringList{"prog·it's"};
        // Paths are substituted after expansion and never scanned again, so "%f" and "$(touch x)"
        // arrive literally.
        QTest::newRow("paths are never expanded again") << QByteArray("app %F") << QByteArray()
                                                        << QStringList({"%f", "$(touch x)"})
                                                        << QStringList{"app·%f·$(touch x)"};
        // An unbalanced quote makes the whole line unusable: no command at all, even with paths
        // given.
        QTest::newRow("unbalanced quote: nothing") << QByteArray("prog \"open") << QByteArray() << QStringList{"a"}
                                                   << QStringList();
        // An empty quoted program yields no command.
        QTest::newRow("only blanks: nothing") << QByteArray("\"\"") << QByteArray() << QStringList() << QStringList();
    }
    void commands()
    {
        QFETCH(QByteArray, execLine);
        QFETCH(QByteArray, more);
        QFETCH(QStringList, paths);
        QFETCH(QStringList, expected);
        // The path returned here is what %k must expand to.
        const QString file = writeEntry(userApps(), QStringLiteral("prog.desktop"), entry("Programa", execLine, more));
        const QList<DesktopApp> apps = DesktopApps::all();
        QCOMPARE(apps.size(), 1);
        QStringList got;
        const QList<QStringList> commands = DesktopApps::commandsFor(apps.constFirst(), paths);
        for (const QStringList& c : commands)
            got << c.join(QStringLiteral("·"));
        expected.replaceInStrings(QStringLiteral("@FILE@"), file);
        QCOMPARE(got, expected);
    }

    // Recorded starts: arguments and working folder of each process.
    void launchRecords()
    {
        const QString bin = TestEnv::root() + QStringLiteral("/launchbin");
        StandIns::write(bin, QStringLiteral("rec-app"));
        const StandIns::PathScope path(bin + QStringLiteral(":/usr/bin:/bin"));
        const QString folder = QDir(TestEnv::root()).filePath(QStringLiteral("carpeta de trabajo"));
        const QString own = QDir(TestEnv::root()).filePath(QStringLiteral("carpeta propia"));
        QDir().mkpath(folder);
        QDir().mkpath(own);
        // The records hold the canonical working folder, so the comparison uses the canonical form
        // of a folder whose name has a blank.
        const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();

        DesktopApp app;
        app.id = QStringLiteral("rec.desktop");
        app.name = QStringLiteral("Grabadora");
        app.exec = QStringLiteral("rec-app --uno %f");
        // Names with a blank, a quote, a semicolon and $() must reach the program unchanged as
        // single arguments, which shows that no shell takes part.
        const QStringList files{QStringLiteral("/tmp/a b"), QStringLiteral("/tmp/it's; $(touch x)")};
        QVERIFY(DesktopApps::launch(app, files, folder));
        QList<StandIns::Run> runs = StandIns::waitRuns(bin, QStringLiteral("rec-app"), 2);
        QCOMPARE(runs.size(), 2);
        QSet<QString> seen;
        for (const StandIns::Run& r : std::as_const(runs)) {
            QCOMPARE(r.cwd, canonicalFolder);
            QCOMPARE(r.args.size(), 2);
            QCOMPARE(r.args.constFirst(), QStringLiteral("--uno"));
            seen << r.args.at(1);
        }
        // The two processes may record in either order, so the arguments are compared as a set.
        QCOMPARE(seen, QSet<QString>(files.begin(), files.end()));

        // Path= wins over the caller's folder.
        app.exec = QStringLiteral("rec-app %F");
        // A working folder on the entry replaces the caller's folder.
        app.workingDir = own;
        QVERIFY(DesktopApps::launch(app, files, folder));
        runs = StandIns::waitRuns(bin, QStringLiteral("rec-app"), 3);
        QCOMPARE(runs.size(), 3);
        int inOwn = 0;
        for (const StandIns::Run& r : std::as_const(runs))
            inOwn += r.cwd == QFileInfo(own).canonicalFilePath() && r.args == files;
        QCOMPARE(inOwn, 1);

        // One command per path, one of which cannot start: the other runs and
        // the answer is false.
        app.exec = QStringLiteral("%f");
        app.workingDir.clear();
        QVERIFY(!DesktopApps::launch(app, {bin + QStringLiteral("/rec-app"), QStringLiteral("/nonexistent/tzn-prog")},
                                     folder));
        QCOMPARE(StandIns::waitRuns(bin, QStringLiteral("rec-app"), 4).size(), 4);

        // A line that yields no command makes launch fail.
        app.exec = QStringLiteral("\"\"");
        QVERIFY(!DesktopApps::launch(app, files, folder));
    }

    void terminalChoice_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("prefix"); // program names, then the option
        QTest::addColumn<QStringList>("preferred");
        // The prefix is the first known terminal found: konsole when present, otherwise
        // gnome-terminal, with each program's own option for running a command.
        QTest::newRow("konsole missing") << QStringList({"gnome-terminal", "xterm"}) << QStringList({"gnome-terminal", "--"})
                                         << QStringList({"gnome-terminal", "--"});
        QTest::newRow("konsole first") << QStringList({"xterm", "konsole", "kitty"}) << QStringList({"konsole", "-e"})
                                       << QStringList({"konsole", "-e"});
        // kitty and foot take the command directly, so their prefix has no option word.
        QTest::newRow("kitty alone") << QStringList{"kitty"} << QStringList{"kitty"} << QStringList{"kitty"};
        QTest::newRow("foot alone") << QStringList{"foot"} << QStringList{"foot"} << QStringList{"foot"};
        // x-terminal-emulator is never picked for the prefix here, which goes to tilix, but
        // preferredTerminal favours it.
        QTest::newRow("x-terminal-emulator preferred on its own")
            << QStringList({"xterm", "tilix", "x-terminal-emulator"}) << QStringList({"tilix", "-e"})
            << QStringList({"x-terminal-emulator", "-e"});
        QTest::newRow("xfce4-terminal -x") << QStringList({"xfce4-terminal", "xterm"}) << QStringList({"xfce4-terminal", "-x"})
                                           << QStringList({"xfce4-terminal", "-x"});
        // With no terminal installed, both answers are empty lists.
        QTest::newRow("none") << QStringList() << QStringList() << QStringList();
    }
    void terminalChoice()
    {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, prefix);
        QFETCH(QStringList, preferred);
        const QString bin = TestEnv::root() + QStringLiteral("/terms-") + QString::fromLatin1(QTest::currentDataTag());
        QDir().mkpath(bin);
        for (const QString& t : std::as_const(installed))
            StandIns::write(bin, t);
        // PATH holds only the row's folder, so only the row's terminals exist.
        const StandIns::PathScope path(bin);
        // The expected program word is the full path inside the row's folder; an empty list, as in
        // the "none" row, is left as it is.
        const auto absolute = [&bin](QStringList words) {
            if (!words.isEmpty())
                words[0] = bin + QLatin1Char('/') + words[0];
            return words;
        };
        QCOMPARE(DesktopApps::terminalPrefix(), absolute(prefix));
        QCOMPARE(DesktopApps::preferredTerminal(), absolute(preferred));
    }

    // An application that asks for a terminal starts nothing without one.
    void terminalMissing()
    {
        const QString bin = TestEnv::root() + QStringLiteral("/noterm");
        StandIns::write(bin, QStringLiteral("rec-tui"));
        const StandIns::PathScope path(bin);
        DesktopApp app;
        app.exec = QStringLiteral("rec-tui %F");
        app.terminal = true;
        // PATH has no terminal, so an entry needing one fails and starts nothing.
        QVERIFY(!DesktopApps::launch(app, {QStringLiteral("a")}, TestEnv::root()));
        app.terminal = false;
        QVERIFY(DesktopApps::launch(app, {QStringLiteral("a")}, TestEnv::root()));
        QCOMPARE(StandIns::waitRuns(bin, QStringLiteral("rec-tui"), 1).size(), 1);
        // A second look at the records confirms that the failed terminal launch left nothing
        // behind: only the one run from the plain launch exists.
        QCOMPARE(StandIns::runs(bin, QStringLiteral("rec-tui")).size(), 1);
    }

    // Terminal=true through the real xterm: the program runs inside it with
    // its arguments and folder.
    void terminalThroughXterm()
    {
        // Both programs are needed, the server for xterm to open on and xterm itself, so the test
        // is skipped unless both exist.
        if (QStandardPaths::findExecutable(QStringLiteral("xterm")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("xterm or Xvfb is not installed (scripts/deps.sh installs both)");
        XvfbServer x;
        // An empty display name means the test's own X server gave no display to use.
        QVERIFY(!x.display().isEmpty());
        const QString bin = TestEnv::root() + QStringLiteral("/xtermbin");
        StandIns::write(bin, QStringLiteral("rec-tui"));
        StandIns::linkPrograms(bin, {QStringLiteral("xterm")});
        const StandIns::PathScope path(bin);
        qputenv("DISPLAY", x.display().toLocal8Bit());
        // A quote in the folder name checks that the working folder survives the terminal step.
        const QString folder = QDir(TestEnv::root()).filePath(QStringLiteral("it's"));
        QDir().mkpath(folder);
        DesktopApp app;
        app.exec = QStringLiteral("rec-tui --ver %F");
        app.terminal = true;
        // xterm is the only terminal on PATH and runs its command with -e.
        QCOMPARE(DesktopApps::terminalPrefix(), QStringList({bin + QStringLiteral("/xterm"), QStringLiteral("-e")}));
        const bool started = DesktopApps::launch(app, {QStringLiteral("uno dos"), QStringLiteral("$(tres)")}, folder);
        const QList<StandIns::Run> runs = StandIns::waitRuns(bin, QStringLiteral("rec-tui"), 1, 60000);
        // DISPLAY is cleared before any check, so a failing check cannot leave it set for later
        // tests.
        qunsetenv("DISPLAY");
        QVERIFY(started);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.constFirst().cwd, QFileInfo(folder).canonicalFilePath());
        // The arguments arrive inside xterm exactly as given, with the blank and $() untouched.
        QCOMPARE(runs.constFirst().args, QStringList({"--ver", "uno dos", "$(tres)"}));
    }

    // The desktop default through the real xdg-mime, both ways, and without
    // xdg-mime.
    void desktopDefault()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
            QSKIP("xdg-mime is not installed (scripts/deps.sh installs xdg-utils)");
        // Removes any default kept from an earlier run, so the first answer comes only from
        // setDefault below.
        QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/mimeapps.list"));
        // xdg-mime passes over entries whose program is not installed.
        writeEntry(userApps(), QStringLiteral("tzn-visor.desktop"), entry("Visor", "true %f", "MimeType=image/png;\n"));
        // "true" and "cat" are real programs on PATH, so xdg-mime does not pass over these
        // entries.
        writeEntry(userApps(), QStringLiteral("tzn-otro.desktop"), entry("Otro", "cat %f", "MimeType=image/png;\n"));
        // The list comes in name order, "Otro" before "Visor", so at(1) is tzn-visor.desktop and
        // at(0) is tzn-otro.desktop.
        const QList<DesktopApp> apps = DesktopApps::forMime(QStringLiteral("image/png"), false);
        QCOMPARE(apps.size(), 2);
        // Each setDefault is read back through defaultFor, checking both directions of the change.
        QVERIFY(DesktopApps::setDefault(apps.at(1), QStringLiteral("image/png")));
        QCOMPARE(DesktopApps::defaultFor(QStringLiteral("image/png")), QStringLiteral("tzn-visor.desktop"));
        QVERIFY(DesktopApps::setDefault(apps.at(0), QStringLiteral("image/png")));
        QCOMPARE(DesktopApps::defaultFor(QStringLiteral("image/png")), QStringLiteral("tzn-otro.desktop"));

        // The asynchronous forms answer on the caller's thread, and never
        // after their context went.
        QObject context;
        QString answer = QStringLiteral("none");
        // The callback runs on the calling thread while qWaitFor spins the event loop; "none"
        // cannot be an answer, so any change means the callback ran.
        DesktopApps::defaultForAsync(QStringLiteral("image/png"), &context, [&](const QString& id) { answer = id; });
        QVERIFY(QTest::qWaitFor([&] { return answer != QLatin1String("none"); }, 30000));
        QCOMPARE(answer, QStringLiteral("tzn-otro.desktop"));
        bool called = false;
        auto* gone = new QObject;
        // The context is deleted right after the call, so the callback must never run.
        DesktopApps::setDefaultAsync(apps.at(1), QStringLiteral("image/png"), gone, [&](bool) { called = true; });
        delete gone;
        // Polls the synchronous query until the setting has landed. The extra 50 ms wait then
        // gives a queued callback time to arrive before `called` is checked.
        QVERIFY(QTest::qWaitFor([] { return DesktopApps::defaultFor(QStringLiteral("image/png")) == QLatin1String("tzn-visor.desktop"); }, 30000));
        QTest::qWait(50);
        QVERIFY(!called);

        const QString empty = TestEnv::root() + QStringLiteral("/empty-bin");
        QDir().mkpath(empty);
        // PATH is now an empty folder, so xdg-mime cannot be found: the query answers an empty
        // string and setDefault answers false.
        const StandIns::PathScope path(empty);
        QCOMPARE(DesktopApps::defaultFor(QStringLiteral("image/png")), QString());
        QVERIFY(!DesktopApps::setDefault(apps.at(0), QStringLiteral("image/png")));
    }

    // Only a file directly in an application folder counts as installed.
    void launchers()
    {
        // Exec holds a quoted program with a blank, %U inside a word, a doubled percent sign and
        // %k.
        const QString inside = writeEntry(userApps(), QStringLiteral("l.desktop"),
                                          "[Desktop Entry]\nType=Application\nName=L\nExec=\"/opt/mi app/run\" --x=%U %%s %k\n");
        const QString elsewhere = TestEnv::root() + QStringLiteral("/Descargas/l.desktop");
        QDir().mkpath(QFileInfo(elsewhere).absolutePath());
        QFile::copy(inside, elsewhere);
        // A file in a subfolder does not count, even though the subfolder lies inside the user
        // folder.
        const QString sub = writeEntry(userApps() + QStringLiteral("/sub"), QStringLiteral("l.desktop"), QByteArray());
        const QString viaLink = TestEnv::root() + QStringLiteral("/enlace");
        // Reaching the user folder through a symbolic link still counts.
        QFile::link(userApps(), viaLink);
        QVERIFY(DesktopApps::inApplicationDir(inside));
        QVERIFY(DesktopApps::inApplicationDir(viaLink + QStringLiteral("/l.desktop")));
        QVERIFY(!DesktopApps::inApplicationDir(elsewhere));
        QVERIFY(!DesktopApps::inApplicationDir(sub));
        // With no paths, "--x=%U" leaves "--x=" and "%%s" becomes "%s". %k gives no word here,
        // unlike in commandsFor.
        QCOMPARE(DesktopApps::launcherCommand(elsewhere), QStringList({"/opt/mi app/run", "--x=", "%s"}));
        // The first group is not the main one, so its Exec=no is ignored. In the file, `"echo
        // \\$0"` becomes `"echo \$0"` after string unescaping and "echo $0" after quote parsing.
        const QString other = writeEntry(TestEnv::root() + QStringLiteral("/Descargas"), QStringLiteral("o.desktop"),
                                         "[Otro]\nExec=no\n[Desktop Entry]\nExec=sh -c \"echo \\\\$0\"\n");
        QCOMPARE(DesktopApps::launcherCommand(other), QStringList({"sh", "-c", "echo $0"}));
        // A file with no [Desktop Entry] group yields no command.
        const QString outside = writeEntry(TestEnv::root() + QStringLiteral("/Descargas"), QStringLiteral("p.desktop"),
                                           "[Otro]\nExec=no\n");
        QVERIFY(DesktopApps::launcherCommand(outside).isEmpty());
    }
};

TZN_TEST_CORE_MAIN(TestDesktopApps)
#include "tst_desktopapps.moc"
