// Window-script exemptions on fixture KWin scripts and kwinrc files: which
// lists are completed and how, the file written (read back by python3's
// configparser with the format's escapes), the backup, and the start-up
// run on KDE and elsewhere with a dbus-send stand-in.
#include "desktop/windowscripts.h"

#include "standins.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QThreadPool>

#include <sys/stat.h>

namespace {

// The parent folders are created first, so fixtures can name nested paths directly. A file that
// cannot be opened is skipped silently, which later shows up as a failed comparison.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// A missing or unreadable file reads as the marker "<missing>", so a comparison against expected
// bytes fails visibly instead of matching an empty file.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A script folder with its metadata and the entries of its schema.
void writeScript(const QString& folder, const QString& metaName, const QByteArray& meta, const QByteArray& entries)
{
    writeFile(folder + QLatin1Char('/') + metaName, meta);
    writeFile(folder + QStringLiteral("/contents/config/main.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kcfg><group name=\"\">\n" + entries + "</group></kcfg>\n");
}

// A null defaultValue, the parameter's default, writes no default element at all; the fixtures use
// this to declare lists without a default. An empty but non-null array would still write an empty
// default element.
QByteArray entry(const char* name, const char* type, const QByteArray& defaultValue = QByteArray())
{
    QByteArray e = QByteArray("<entry name=\"") + name + "\" type=\"" + type + "\">";
    if (!defaultValue.isNull())
        e += "<default>" + defaultValue + "</default>";
    return e + "</entry>\n";
}

// Each exclusion becomes script|key|value, so the rows can compare whole results as plain strings,
// order included.
QStringList flat(const QList<WindowScripts::Exclusion>& list)
{
    QStringList out;
    for (const WindowScripts::Exclusion& e : list)
        out << e.script + QLatin1Char('|') + e.key + QLatin1Char('|') + e.value;
    return out;
}

} // namespace

class TestWindowScripts : public QObject {
    Q_OBJECT
private:
    QString m_user;   // scripts the user installed
    QString m_system; // scripts of the system, found after the user's
    QString m_bin;

    // The user's folder comes first, and the fixtures rely on that order for the user's copy of
    // rememberwindows to win over the system's.
    QStringList folders() const { return {m_user, m_system}; }

private Q_SLOTS:
    void initTestCase()
    {
        // The organisation and application names fix where QSettings and AppLocalDataLocation
        // point, which startupRun reads back.
        QCoreApplication::setOrganizationName(QStringLiteral("tzn"));
        QCoreApplication::setApplicationName(QStringLiteral("Tessa-Rine"));
        // The returned folder serves as the system's data folder and holds the second script
        // folder.
        const QString systemData = TestEnv::isolateApplications();
        m_user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kwin/scripts");
        m_system = systemData + QStringLiteral("/kwin/scripts");
        m_bin = TestEnv::root() + QStringLiteral("/bin");
        // Only these tools and a written dbus-send go into m_bin.
        StandIns::linkPrograms(m_bin, {"sh", "mkdir", "mv", "printf", "pwd"});
        StandIns::write(m_bin, QStringLiteral("dbus-send"));

        writeScript(m_user + QStringLiteral("/remember"), QStringLiteral("metadata.json"),
                    R"({"KPlugin": {"Id": "rememberwindows", "EnabledByDefault": true}})",
                    entry("excludeClasses", "StringList", "org.kde.plasmashell,krunner")
                        + entry("blacklistCaptions", "StringList", "x") + entry("ignoreList", "String", "plasmashell\nyakuake")
                        + entry("skipWindowTitles", "String") + entry("ignoreMe", "String", "foo")
                        + entry("excludeApps", "Int", "3") + entry("blockedPrograms", "String", "a;b"));
        // The desktop metadata repeats both keys. The rows expect the id offbydefault with its
        // spaces trimmed, and the script stays off unless Plugins enables it, so the later value
        // of each key is the one that counts.
        writeScript(m_user + QStringLiteral("/off"), QStringLiteral("metadata.desktop"),
                    "[Desktop Entry]\nX-KDE-PluginInfo-Name=wrong\nX-KDE-PluginInfo-Name= offbydefault \n"
                    "X-KDE-PluginInfo-EnabledByDefault=true\nX-KDE-PluginInfo-EnabledByDefault=false\n",
                    entry("excludeWindowClasses", "String", "a;b"));
        // placer's list has no default, so its completed value holds only the two names.
        writeScript(m_user + QStringLiteral("/placer"), QStringLiteral("metadata.json"),
                    R"({"KPlugin": {"Id": "placer", "EnabledByDefault": true}})", entry("denyClass", "StringList"));
        // A second copy of the first id in the system's folder loses.
        writeScript(m_system + QStringLiteral("/remember"), QStringLiteral("metadata.json"),
                    R"({"KPlugin": {"Id": "rememberwindows", "EnabledByDefault": true}})",
                    entry("denyClasses", "StringList"));
        // A folder without metadata is no script; a broken schema keeps
        // the entries read before the error.
        QDir().mkpath(m_system + QStringLiteral("/nothing/contents"));
        // This metadata has no Id; the rows expect the folder name broken in its place.
        writeFile(m_system + QStringLiteral("/broken/metadata.json"), R"({"KPlugin": {"EnabledByDefault": true}})");
        writeFile(m_system + QStringLiteral("/broken/contents/config/main.xml"),
                  "<kcfg>" + entry("skipClasses", "StringList", "k") + "<entry name=\"exclu\" type=\"String\"><oops></kcfg>");
    }

    void pending_data()
    {
        QTest::addColumn<QByteArray>("kwinrc");
        QTest::addColumn<QStringList>("handled");
        QTest::addColumn<QStringList>("expected");

        // The text appended to a comma list, in this order: the reverse-domain name first, then
        // the application name.
        const QString both = QStringLiteral("org.tessarine.TessaRine,Tessa-Rine");
        const QString broken = QStringLiteral("broken|skipClasses|k,") + both;
        const QString placer = QStringLiteral("placer|denyClass|") + both;
        // A String list whose value uses ';' is extended with ';'. One using newlines, written as
        // \n in the file, is extended with \n, as the ignoreList rows show.
        const QString blocked = QStringLiteral("rememberwindows|blockedPrograms|a;b;org.tessarine.TessaRine;Tessa-Rine");
        // With only [Plugins] present, each enabled script's schema defaults are the starting
        // values. The fixture's blacklistCaptions, skipWindowTitles, ignoreMe and excludeApps
        // produce nothing, and the disabled offbydefault is absent.
        QTest::newRow("schema defaults completed")
            << QByteArray("[Plugins]\n") << QStringList()
            << QStringList{placer, "rememberwindows|excludeClasses|org.kde.plasmashell,krunner," + both,
                           "rememberwindows|ignoreList|plasmashell\\nyakuake\\norg.tessarine.TessaRine\\nTessa-Rine",
                           blocked, broken};
        // Spaces around items are ignored, and glob patterns such as * or *Rine count as covering
        // a name. With placer and broken disabled, nothing is left to do.
        QTest::newRow("already covered, by name and by pattern")
            << QByteArray("[Script-rememberwindows]\nexcludeClasses = Tessa-Rine , org.tessarine.TessaRine\n"
                          "ignoreList=*\nblockedPrograms=x;*Rine\n[Plugins]\nplacerEnabled=false\nbrokenEnabled=false\n")
            << QStringList() << QStringList();
        // org.tessarine.* matches only the reverse-domain name, so only Tessa-Rine is appended.
        // The handled list keeps the other lists out of the result.
        QTest::newRow("a pattern that covers one")
            << QByteArray("[Script-rememberwindows]\nexcludeClasses=org.tessarine.*\n") << QStringList{"rememberwindows/ignoreList", "rememberwindows/blockedPrograms", "placer/denyClass", "broken/skipClasses"}
            << QStringList{"rememberwindows|excludeClasses|org.tessarine.*,Tessa-Rine"};
        // An empty value does not fall back to the schema default; the names become the whole
        // value, with no separator in front.
        QTest::newRow("present but empty: no default, no leading separator")
            << QByteArray("[Script-rememberwindows]\nexcludeClasses=\nignoreList=\nblockedPrograms=\n") << QStringList{"placer/denyClass", "broken/skipClasses"}
            << QStringList{"rememberwindows|excludeClasses|" + both,
                           "rememberwindows|ignoreList|org.tessarine.TessaRine\\nTessa-Rine",
                           "rememberwindows|blockedPrograms|org.tessarine.TessaRine;Tessa-Rine"};
        QTest::newRow("an escaped comma stays inside its item")
            << QByteArray("[Script-rememberwindows]\nexcludeClasses=a\\,Tessa-Rine,b\\\\,org.tessarine.TessaRine\n")
            << QStringList{"rememberwindows/ignoreList", "rememberwindows/blockedPrograms", "placer/denyClass", "broken/skipClasses"}
            << QStringList{"rememberwindows|excludeClasses|a\\,Tessa-Rine,b\\\\,org.tessarine.TessaRine,Tessa-Rine"};
        // Keys in handled are written script/key and are skipped even when their value lacks both
        // names.
        QTest::newRow("handled lists are left alone")
            << QByteArray("[Script-rememberwindows]\nexcludeClasses=\n")
            << QStringList{"rememberwindows/excludeClasses", "rememberwindows/ignoreList", "placer/denyClass", "broken/skipClasses"}
            << QStringList{blocked};
        // Enabled flags in [Plugins] override EnabledByDefault in both directions.
        QTest::newRow("switched off and on in Plugins")
            << QByteArray("[Plugins]\nrememberwindowsEnabled=false\noffbydefaultEnabled=true\nplacerEnabled=true\n"
                          "brokenEnabled=false\n")
            << QStringList() << QStringList{"offbydefault|excludeWindowClasses|a;b;org.tessarine.TessaRine;Tessa-Rine", placer};
        // The \s escape for a leading space is kept exactly as written in the completed value.
        QTest::newRow("a value starting with a space")
            << QByteArray("[Plugins]\nrememberwindowsEnabled=false\nplacerEnabled=true\nbrokenEnabled=false\n"
                          "[Script-placer]\ndenyClass=\\s x\n")
            << QStringList() << QStringList{"placer|denyClass|\\s x," + both};
    }

    void pending()
    {
        QFETCH(QByteArray, kwinrc);
        QFETCH(QStringList, handled);
        QFETCH(QStringList, expected);
        const QString config = TestEnv::root() + QStringLiteral("/pending-kwinrc");
        writeFile(config, kwinrc);
        QCOMPARE(flat(WindowScripts::pending(config, folders(), handled)), expected);
        // pending only reads: the file must be byte for byte unchanged afterwards.
        QCOMPARE(readFile(config), kwinrc);
        // A config file that does not exist yields no changes.
        QVERIFY(WindowScripts::pending(config + QStringLiteral(".missing"), folders(), handled).isEmpty());
    }

    void apply_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // An existing key is matched despite the spaces around '=' and is rewritten as k=A. A
        // group that exists without the key gets the key right after its header. Untouched groups
        // keep their lines.
        QTest::newRow("replaced in its group, inserted after a header")
            << QByteArray("[Script-a]\nk = old\nother=1\n[Script-b]\nx=1\n[Script-c]\nk=c\n")
            << QByteArray("[Script-a]\nk=A\nother=1\n[Script-b]\nk=B\nx=1\n[Script-c]\nk=c\n");
        // Missing groups are appended in the order of the changes, each after one blank line. The
        // input's surplus trailing blank lines are dropped, and no newline follows the last line.
        QTest::newRow("a missing group goes at the end")
            << QByteArray("[General]\nx=1\n\n\n") << QByteArray("[General]\nx=1\n\n[Script-a]\nk=A\n\n[Script-b]\nk=B");
        // The key lookup stops at the next header, so k under [Other] is kept and Script-a gets
        // its own k.
        QTest::newRow("the key of a later group is not taken")
            << QByteArray("[Script-a]\n[Other]\nk=keep\n") << QByteArray("[Script-a]\nk=A\n[Other]\nk=keep\n\n[Script-b]\nk=B");
    }

    void apply()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        // Each data row gets its own folder, so the backup from one row never meets another row's.
        const QString dir = TestEnv::root() + QStringLiteral("/apply/") + QTest::currentDataTag();
        const QString config = dir + QStringLiteral("/kwinrc");
        const QString backup = dir + QStringLiteral("/respaldos/kwinrc");
        writeFile(config, before);
        // Mode 0600 is set here so the later stat can show that apply keeps the file's mode.
        QFile::setPermissions(config, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QString error;
        // The respaldos folder does not exist yet, so apply has to create it before copying.
        QVERIFY(WindowScripts::apply(config, {{"a", "k", "A"}, {"b", "k", "B"}}, backup, &error));
        QCOMPARE(readFile(config), after);
        QCOMPARE(readFile(backup), before);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(config).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0600)); // the file keeps its mode
        // A second run keeps the first backup; no changes touch nothing.
        QVERIFY(WindowScripts::apply(config, {{"a", "k", "A2"}}, backup, &error));
        // The backup still holds the original bytes, not the result of the first run.
        QCOMPARE(readFile(backup), before);
        const QByteArray now = readFile(config);
        // An empty change list succeeds and leaves the file as it was, which the comparison below
        // checks.
        QVERIFY(WindowScripts::apply(config, {}, backup, &error));
        // A missing config with nothing to change also counts as success.
        QVERIFY(WindowScripts::apply(config + QStringLiteral(".missing"), {}, backup, &error));
        QCOMPARE(readFile(config), now);
    }

    void applyFailures()
    {
        const QString dir = TestEnv::root() + QStringLiteral("/applyfail");
        const QString config = dir + QStringLiteral("/kwinrc");
        writeFile(config, "[Script-a]\nk=1\n");
        QString error;
        // A config path that does not exist, with a change to make, fails and fills error.
        QVERIFY(!WindowScripts::apply(dir + QStringLiteral("/none"), {{"a", "k", "A"}}, QString(), &error));
        QVERIFY(!error.isEmpty());
        // A backup that cannot be made stops the change.
        writeFile(dir + QStringLiteral("/plain"), "x");
        // The backup's parent path is a regular file, so the copy cannot be made.
        const QString backup = dir + QStringLiteral("/plain/kwinrc");
        QVERIFY(!WindowScripts::apply(config, {{"a", "k", "A"}}, backup, &error));
        // The message text is fixed and names the backup path.
        QCOMPARE(error, QStringLiteral("no se pudo copiar %1").arg(backup));
        // The config keeps its original bytes: nothing is written after a failed backup.
        QCOMPARE(readFile(config), QByteArray("[Script-a]\nk=1\n"));
    }

    // What a reader of the format finds after the changes: both classes in
    // every completed list, the other values as they were.
    void independentReader()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("python3 is not installed");
        const QString config = TestEnv::root() + QStringLiteral("/reader/kwinrc");
        writeFile(config, "[Plugins]\noffbydefaultEnabled=true\nbrokenEnabled=false\n\n[Script-rememberwindows]\n"
                          "excludeClasses=a\\,b,c\nother=keep me\n\n[Script-offbydefault]\nexcludeWindowClasses=x\\ny\n");
        // Five lists are due: the three of rememberwindows, the one of offbydefault (enabled here)
        // and placer's, which is enabled by default. broken is disabled.
        const QList<WindowScripts::Exclusion> changes = WindowScripts::pending(config, folders(), {});
        QCOMPARE(changes.size(), 5);
        // Given an empty backup path and no error slot, apply still succeeds.
        QVERIFY(WindowScripts::apply(config, changes, QString(), nullptr));
        // A second pending over the written file finds nothing, so what apply writes reads back as
        // covered.
        QVERIFY(WindowScripts::pending(config, folders(), {}).isEmpty());

        // This is a separate reader of the format. decode handles the \n, \t, \r and \s escapes,
        // and split_list splits StringList values on unescaped commas. String values are split on
        // ';' and newlines. optionxform keeps the key case, and '=' is the only delimiter.
        const char* script = R"(
import configparser, sys
def decode(s):
    out, i = '', 0
    while i < len(s):
        c = s[i]
        if c == '\\' and i + 1 < len(s):
            i += 1
            out += {'n': '\n', 't': '\t', 'r': '\r', 's': ' '}.get(s[i], s[i])
        else:
            out += c
        i += 1
    return out
def split_list(s):
    items, cur, i = [], '', 0
    while i < len(s):
        if s[i] == '\\' and i + 1 < len(s):
            cur += s[i:i + 2]; i += 2; continue
        if s[i] == ',':
            items.append(decode(cur)); cur = ''
        else:
            cur += s[i]
        i += 1
    return items + [decode(cur)]
p = configparser.ConfigParser(interpolation=None, strict=False, delimiters=('=',))
p.optionxform = str
p.read(sys.argv[1], encoding='utf-8')
for group, key, kind in [a.split('|') for a in sys.argv[2:]]:
    raw = p[group][key]
    items = split_list(raw) if kind == 'StringList' else decode(raw).replace(';', '\n').split('\n')
    print(group, key, '|'.join(i.strip() for i in items))
print('other', p['Script-rememberwindows']['other'])
)";
        QProcess py;
        py.start(QStringLiteral("python3"),
                 {"-c", script, config, "Script-rememberwindows|excludeClasses|StringList",
                  "Script-rememberwindows|ignoreList|String", "Script-rememberwindows|blockedPrograms|String",
                  "Script-offbydefault|excludeWindowClasses|String", "Script-placer|denyClass|StringList"});
        // Waits up to 60 seconds. Any stderr output, such as a Python traceback, fails the
        // comparison below.
        QVERIFY(py.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(py.readAllStandardError()), QString());
        const QStringList lines = QString::fromUtf8(py.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
        // Items are joined with '|'. a,b stays one item because its comma was escaped, and the
        // other key comes back unchanged.
        QCOMPARE(lines, (QStringList{
                            "Script-rememberwindows excludeClasses a,b|c|org.tessarine.TessaRine|Tessa-Rine",
                            "Script-rememberwindows ignoreList plasmashell|yakuake|org.tessarine.TessaRine|Tessa-Rine",
                            "Script-rememberwindows blockedPrograms a|b|org.tessarine.TessaRine|Tessa-Rine",
                            "Script-offbydefault excludeWindowClasses x|y|org.tessarine.TessaRine|Tessa-Rine",
                            "Script-placer denyClass org.tessarine.TessaRine|Tessa-Rine",
                            "other keep me"}));
    }

    // The start-up run: only on KDE, once per list, with a backup and one
    // request to KWin.
    void startupRun()
    {
        StandIns::PathScope path(m_bin);
        const QString config =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/kwinrc");
        const QString backup = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
            + QStringLiteral("/respaldos/kwinrc");
        // placer and broken are off here, so only the three lists of rememberwindows are due.
        const QByteArray original("[Plugins]\nbrokenEnabled=false\nplacerEnabled=false\n\n[Script-rememberwindows]\n"
                                  "excludeClasses=krunner\n");
        writeFile(config, original);
        const QByteArray oldDesktop = qgetenv("XDG_CURRENT_DESKTOP");

        // On a non-KDE desktop the file is left alone and no backup is made.
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        WindowScripts::exemptInBackground();
        // The run happens on the global thread pool, so it must finish before anything is read.
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(readFile(config), original);
        QVERIFY(!QFileInfo::exists(backup));

        // The variable is a colon-separated list, and this value shows that KDE anywhere in it is
        // enough.
        qputenv("XDG_CURRENT_DESKTOP", "ubuntu:KDE");
        WindowScripts::exemptInBackground();
        QThreadPool::globalInstance()->waitForDone();
        const QByteArray completed = readFile(config);
        QVERIFY(completed.contains("excludeClasses=krunner,org.tessarine.TessaRine,Tessa-Rine\n"));
        QCOMPARE(readFile(backup), original);
        // Each completed list is recorded in the settings as script/key, which later runs treat as
        // handled.
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("windowScripts/handled")).toStringList(),
                 (QStringList{"rememberwindows/excludeClasses", "rememberwindows/ignoreList",
                              "rememberwindows/blockedPrograms"}));
        // Exactly one reconfigure request goes to KWin over the session bus after the write.
        const QList<StandIns::Run> runs = StandIns::runs(m_bin, QStringLiteral("dbus-send"));
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.constFirst().args, (QStringList{"--session", "--type=method_call", "--dest=org.kde.KWin", "/KWin",
                                                      "org.kde.KWin.reconfigure"}));

        // The user takes the classes out again: they stay out.
        const QByteArray edited = QByteArray(completed).replace(",org.tessarine.TessaRine,Tessa-Rine", "");
        writeFile(config, edited);
        // The three lists are recorded as handled, so this run changes nothing and sends no second
        // request.
        WindowScripts::exemptInBackground();
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(readFile(config), edited);
        QCOMPARE(StandIns::runs(m_bin, QStringLiteral("dbus-send")).size(), 1);
        // Restores the desktop variable for the tests that follow.
        qputenv("XDG_CURRENT_DESKTOP", oldDesktop);
    }
};

TZN_TEST_CORE_MAIN(TestWindowScripts)
#include "tst_windowscripts.moc"
