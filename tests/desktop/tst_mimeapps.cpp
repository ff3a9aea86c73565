// The MIME applications lists: locating them from the environment, finding
// desktop entries by id, reading and changing one entry while every other
// byte of the file stays, and agreement with the real xdg-mime both ways.
#include "desktop/mimeapps.h"

#include "privileges.h"
#include "temptree.h"
#include "standins.h"
#include "testenv.h"

#include <QDir>
#include <QProcess>
#include <QTest>

namespace {

// Sets (or, for a null value, unsets) variables for one scope.
class EnvScope {
public:
    // Saves the variable's current value and whether it was set at all before changing it. A null
    // QByteArray unsets the variable. An empty but non-null one, like the "" in the dirs rows,
    // sets it to the empty string, which is a different case from unset.
    void set(const char* name, const QByteArray& value)
    {
        // Both the value and the set flag are kept because an unset variable and an empty one both
        // read back as empty. Restoring by value alone would leave a variable set to empty that
        // was unset before.
        m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Puts back every variable touched in this scope when the scope ends, so one data row's
    // environment never leaks into the next row or test.
    ~EnvScope()
    {
        // Restores in reverse order. If the same name was set twice, its first saved entry holds
        // the value from before the scope, and applying it last makes it win.
        for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }

private:
    // One record per set() call. The name pointer is stored, not its characters; every caller in
    // this file passes a string literal, which outlives the scope.
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    QList<Saved> m_saved;
};

// The result of open() is not checked, so a missing or unreadable file reads as an empty array.
QByteArray read(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Creates the parent folders first, so a path such as deep/er/mimeapps.list can be written into an
// empty tree.
void write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(data);
}

// Runs xdg-mime with the test's own environment and waits up to 60 seconds. Standard output is
// trimmed so the trailing newline does not spoil string comparisons. The exit code is reported
// only when a pointer is given.
QString runXdgMime(const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("xdg-mime"), args);
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

class TestMimeApps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all the tests below.
    void initTestCase()
    {
        TestEnv::isolateApplications();
        StandIns::genericDesktop();
    }

    // Each row gives the raw environment values, and the expected column describes the resulting
    // Dirs. Unset or relative XDG_CONFIG_HOME falls back to ~/.config, and "/c//h/./x/../" is
    // cleaned to "/c/h". In lists, empty and relative items are dropped; if none remain, as with
    // "::rel:./x:" or ":a", the default list is used. Desktop names are split on colons, empty
    // ones are dropped, and the rest are lowercased: "GNOME-Flashback:GNOME:" becomes
    // "gnome-flashback,gnome".
    void dirs_data()
    {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QByteArray>("dataDirs");
        QTest::addColumn<QByteArray>("configDirs");
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<QString>("expected"); // configHome|configDirs|dataHome|dataDirs|desktops, @ = home
        QTest::newRow("unset") << QByteArray() << QByteArray() << QByteArray() << QByteArray()
                               << "@/.config|/etc/xdg|@/.local/share|/usr/local/share,/usr/share|";
        QTest::newRow("relative config home") << QByteArray("rel/config") << QByteArray() << QByteArray() << QByteArray()
                                              << "@/.config|/etc/xdg|@/.local/share|/usr/local/share,/usr/share|";
        QTest::newRow("cleaned values") << QByteArray("/c//h/./x/../") << QByteArray("/d1/:/d2//./") << QByteArray("/e/")
                                        << QByteArray("KDE")
                                        << "/c/h|/e|@/.local/share|/d1,/d2|kde";
        QTest::newRow("empty and relative parts") << QByteArray("") << QByteArray("::rel:./x:") << QByteArray(":a")
                                                  << QByteArray("GNOME-Flashback:GNOME:")
                                                  << "@/.config|/etc/xdg|@/.local/share|/usr/local/share,/usr/share|"
                                                     "gnome-flashback,gnome";
    }
    void dirs()
    {
        QFETCH(QByteArray, configHome);
        QFETCH(QByteArray, dataDirs);
        QFETCH(QByteArray, configDirs);
        QFETCH(QByteArray, desktop);
        QFETCH(QString, expected);
        // Every variable below is set or unset through the scope, so the row runs against exactly
        // these values and the old ones return afterwards.
        EnvScope env;
        env.set("XDG_CONFIG_HOME", configHome);
        // XDG_DATA_HOME is not a column and is always unset, which is why every row expects
        // @/.local/share as the data home.
        env.set("XDG_DATA_HOME", QByteArray());
        env.set("XDG_DATA_DIRS", dataDirs);
        env.set("XDG_CONFIG_DIRS", configDirs);
        env.set("XDG_CURRENT_DESKTOP", desktop);
        const MimeApps::Dirs d = MimeApps::Dirs::fromEnvironment();
        // Joins the five fields with '|' and each list with ',' so a whole Dirs is checked with
        // one string comparison in the column's format.
        const QString got = QStringList{d.configHome, d.configDirs.join(QLatin1Char(',')), d.dataHome,
                                        d.dataDirs.join(QLatin1Char(',')), d.desktops.join(QLatin1Char(','))}
                                .join(QLatin1Char('|'));
        // The '@' placeholder becomes the real home folder here, since the home path differs from
        // machine to machine.
        QCOMPARE(got, expected.replace(QLatin1Char('@'), QDir::homePath()));
    }

    // The expected order is the config home, then each config dir, then the data home's
    // applications folder, then each data dir's applications folder. In every folder, the
    // desktop-specific lists come first, in the order of desktops, before the plain mimeapps.list:
    // 4 folders times 3 names gives 12 paths.
    void files()
    {
        MimeApps::Dirs d;
        d.configHome = QStringLiteral("/h/c");
        d.configDirs = QStringList{QStringLiteral("/etc/xdg")};
        d.dataHome = QStringLiteral("/h/d");
        d.dataDirs = QStringList{QStringLiteral("/usr/share")};
        d.desktops = QStringList{QStringLiteral("kde"), QStringLiteral("plasma")};
        QCOMPARE(MimeApps::files(d),
                 QStringList({"/h/c/kde-mimeapps.list", "/h/c/plasma-mimeapps.list", "/h/c/mimeapps.list",
                              "/etc/xdg/kde-mimeapps.list", "/etc/xdg/plasma-mimeapps.list", "/etc/xdg/mimeapps.list",
                              "/h/d/applications/kde-mimeapps.list", "/h/d/applications/plasma-mimeapps.list",
                              "/h/d/applications/mimeapps.list", "/usr/share/applications/kde-mimeapps.list",
                              "/usr/share/applications/plasma-mimeapps.list", "/usr/share/applications/mimeapps.list"}));
    }

    // h1 becomes the data home and h2 the single data dir. The rows show that a file under the
    // data home wins even when listed after the h2 copy. An id matches either as a plain file name
    // or with one dash read as a folder separator, so kde-b-c.desktop finds kde/b-c.desktop or
    // kde-b/c.desktop but not kde/b/c.desktop. A leading dash gives no folder, and ids with a
    // slash, an empty id and a folder named like a desktop file all give an empty result.
    void desktopFile_data()
    {
        QTest::addColumn<QStringList>("present"); // below <data>/applications/
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QStringList{"h2/a.desktop", "h1/a.desktop"} << "a.desktop" << "h1/a.desktop";
        QTest::newRow("first dash") << QStringList{"h1/kde/b-c.desktop"} << "kde-b-c.desktop" << "h1/kde/b-c.desktop";
        QTest::newRow("second dash") << QStringList{"h2/kde-b/c.desktop"} << "kde-b-c.desktop" << "h2/kde-b/c.desktop";
        QTest::newRow("two deep not found") << QStringList{"h1/kde/b/c.desktop"} << "kde-b-c.desktop" << "";
        QTest::newRow("leading dash found") << QStringList{"h1/-x.desktop"} << "-x.desktop" << "h1/-x.desktop";
        QTest::newRow("leading dash: no other candidate") << QStringList{"h1/-a/b.desktop"} << "-a-b.desktop" << "";
        QTest::newRow("slash refused") << QStringList{"h1/kde/b.desktop"} << "kde/b.desktop" << "";
        QTest::newRow("empty") << QStringList() << "" << "";
        QTest::newRow("folder is not a file") << QStringList{"h1/d.desktop/"} << "d.desktop" << "";
    }
    void desktopFile()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, id);
        QFETCH(QString, expected);
        TempTree tree;
        for (const QString& p : std::as_const(present)) {
            // Inserts "applications" after the root folder name. For example, "h1/kde/b-c.desktop"
            // becomes "h1/applications/kde/b-c.desktop", and a trailing slash makes a folder
            // instead of a file.
            const QString rel = p.section(QLatin1Char('/'), 0, 0) + QStringLiteral("/applications/")
                + p.section(QLatin1Char('/'), 1);
            if (rel.endsWith(QLatin1Char('/')))
                tree.dir(rel);
            else
                tree.file(rel, "[Desktop Entry]\n");
        }
        MimeApps::Dirs d;
        d.dataHome = tree.path(QStringLiteral("h1"));
        d.dataDirs = QStringList{tree.path(QStringLiteral("h2"))};
        // An empty expected column means desktopFile must return an empty string. Otherwise the
        // expected path is built the same way as the created files.
        QString want;
        if (!expected.isEmpty())
            want = tree.path(expected.section(QLatin1Char('/'), 0, 0) + QStringLiteral("/applications/")
                             + expected.section(QLatin1Char('/'), 1));
        QCOMPARE(MimeApps::desktopFile(d, id), want);
    }

    // The rows show that values are trimmed, and so are the spaces around the key and '='
    // ("text/plain = a.desktop;b.desktop; " gives "a.desktop;b.desktop;"). Lines before the first
    // header are ignored. The header name must match exactly inside the brackets, though the line
    // itself may be indented. The first matching entry in the file answers, even across repeated
    // groups, and a later group of the same name is searched when an earlier one lacks the key.
    // Keys are compared case-sensitively.
    void valueIn_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("entry") << QByteArray("[Default Applications]\ntext/plain = a.desktop;b.desktop; \n")
                               << "a.desktop;b.desktop;";
        QTest::newRow("before the first header") << QByteArray("text/plain=a.desktop\n[Default Applications]\n") << "";
        QTest::newRow("other group") << QByteArray("[Added Associations]\ntext/plain=a.desktop\n") << "";
        QTest::newRow("spaces inside the brackets") << QByteArray("[ Default Applications ]\ntext/plain=a.desktop\n") << "";
        QTest::newRow("indented header") << QByteArray("  [Default Applications]  \ntext/plain=a.desktop\n")
                                         << "a.desktop";
        QTest::newRow("first entry answers") << QByteArray("[Default Applications]\ntext/plain=a\ntext/plain=b\n"
                                                           "[Default Applications]\ntext/plain=c\n")
                                             << "a";
        QTest::newRow("later group of that name") << QByteArray("[Default Applications]\nimage/png=x\n[Otro]\n"
                                                                "[Default Applications]\ntext/plain=c\n")
                                                  << "c";
        QTest::newRow("key compared exactly") << QByteArray("[Default Applications]\nText/Plain=a\n") << "";
        QTest::newRow("missing file") << QByteArray() << "";
    }
    void valueIn()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        TempTree tree;
        const QString path = tree.path(QStringLiteral("mimeapps.list"));
        // A null row writes nothing, so valueIn sees a path that does not exist.
        if (!file.isNull())
            write(path, file);
        QCOMPARE(MimeApps::valueIn(path, QStringLiteral("text/plain")), expected);
    }

    // The highest list, kde-mimeapps.list, names only missing programs, so defaultFor must fall
    // through to mimeapps.list. There, nada.desktop is missing and " installed.desktop " is
    // trimmed and found under sys. tambien.desktop is installed too, but it comes later and must
    // not be chosen.
    void defaultForAndUserFiles()
    {
        TempTree tree;
        MimeApps::Dirs d;
        d.configHome = tree.path(QStringLiteral("config"));
        d.configDirs = QStringList{tree.path(QStringLiteral("etc"))};
        d.dataHome = tree.path(QStringLiteral("data"));
        d.dataDirs = QStringList{tree.path(QStringLiteral("sys"))};
        d.desktops = QStringList{QStringLiteral("kde"), QStringLiteral("gnome")};
        tree.file(QStringLiteral("sys/applications/installed.desktop"), "[Desktop Entry]\n");
        tree.file(QStringLiteral("data/applications/tambien.desktop"), "[Desktop Entry]\n");
        // The highest list names only programs that are not installed.
        tree.file(QStringLiteral("config/kde-mimeapps.list"),
                  "[Default Applications]\ntext/plain=gone.desktop;otro.desktop;\n");
        tree.file(QStringLiteral("config/mimeapps.list"),
                  "[Default Applications]\ntext/plain=nada.desktop; installed.desktop ;tambien.desktop\n");
        QCOMPARE(MimeApps::defaultFor(d, QStringLiteral("text/plain")), QStringLiteral("installed.desktop"));
        QCOMPARE(MimeApps::defaultFor(d, QStringLiteral("image/png")), QString());
        // For text/plain both user lists carry an entry and both are returned, highest first. For
        // image/png, which none names, only the plain mimeapps.list in the config home is
        // returned, and gnome-mimeapps.list is never included.
        QCOMPARE(MimeApps::userFilesToWrite(d, QStringLiteral("text/plain")),
                 QStringList({tree.path(QStringLiteral("config/kde-mimeapps.list")),
                              tree.path(QStringLiteral("config/mimeapps.list"))}));
        QCOMPARE(MimeApps::userFilesToWrite(d, QStringLiteral("image/png")),
                 QStringList{tree.path(QStringLiteral("config/mimeapps.list"))});
    }

    // The rows show how the file changes. A new group is appended after one blank line, and a line
    // feed is added to an unterminated last line. The first matching entry is rewritten as
    // key=value without its spaces, and later duplicates and other groups stay. An empty value
    // deletes the entry, and with no entry or no file it writes nothing. Insertion goes after the
    // group's last entry, before its trailing blank lines. CRLF endings and Latin-1 bytes
    // elsewhere are kept, and only the rewritten line ends in a bare line feed.
    void setValueIn_data()
    {
        QTest::addColumn<QByteArray>("before"); // null: no file
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");  // null: not written
        QTest::newRow("missing file") << QByteArray() << "a.desktop;"
                                      << QByteArray("[Default Applications]\ntext/plain=a.desktop;\n");
        QTest::newRow("missing file, empty value") << QByteArray() << "" << QByteArray();
        QTest::newRow("no group, last line not blank")
            << QByteArray("[Added Associations]\nimage/png=x;") << "a;"
            << QByteArray("[Added Associations]\nimage/png=x;\n\n[Default Applications]\ntext/plain=a;\n");
        QTest::newRow("no group, last line blank")
            << QByteArray("# lista\n\n") << "a;" << QByteArray("# lista\n\n[Default Applications]\ntext/plain=a;\n");
        QTest::newRow("empty value, no entry") << QByteArray("[Default Applications]\nimage/png=x\n") << ""
                                               << QByteArray();
        QTest::newRow("replace keeps the rest")
            << QByteArray("# mía\n[Added Associations]\ntext/plain=z;\n[Default Applications]\nimage/png=x\n"
                          " text/plain = old;\ntext/plain=second\n\n\n[Removed Associations]\ntext/plain=q;\n\n")
            << "new;"
            << QByteArray("# mía\n[Added Associations]\ntext/plain=z;\n[Default Applications]\nimage/png=x\n"
                          "text/plain=new;\ntext/plain=second\n\n\n[Removed Associations]\ntext/plain=q;\n\n");
        QTest::newRow("remove entry")
            << QByteArray("[Default Applications]\ntext/plain=old\nimage/png=x\n") << ""
            << QByteArray("[Default Applications]\nimage/png=x\n");
        QTest::newRow("insert after the last entry, blanks stay before the next group")
            << QByteArray("[Default Applications]\nimage/png=x\n\n\n[Otro]\nk=v\n") << "a;"
            << QByteArray("[Default Applications]\nimage/png=x\ntext/plain=a;\n\n\n[Otro]\nk=v\n");
        QTest::newRow("empty group") << QByteArray("[Default Applications]\n\n[Otro]\n") << "a;"
                                     << QByteArray("[Default Applications]\ntext/plain=a;\n\n[Otro]\n");
        QTest::newRow("final line feed added") << QByteArray("[Default Applications]\ntext/plain=old") << "a;"
                                               << QByteArray("[Default Applications]\ntext/plain=a;\n");
        QTest::newRow("other bytes kept exactly")
            << QByteArray("# latin-1 \xe9\xe8\r\n[Default Applications]\r\nimage/png=x\r\ntext/plain=old\r\n") << "a;"
            << QByteArray("# latin-1 \xe9\xe8\r\n[Default Applications]\r\nimage/png=x\r\ntext/plain=a;\n");
        QTest::newRow("only the first group edited")
            << QByteArray("[Default Applications]\nimage/png=x\n[Default Applications]\ntext/plain=old\n") << "a;"
            << QByteArray("[Default Applications]\nimage/png=x\ntext/plain=a;\n[Default Applications]\ntext/plain=old\n");
    }
    void setValueIn()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        TempTree tree;
        const QString path = tree.path(QStringLiteral("deep/er/mimeapps.list"));
        if (!before.isNull())
            write(path, before);
        // A fixed modification time in the past lets the test detect any rewrite of a file that
        // should stay untouched, even if the bytes come out the same.
        const QDateTime stamp = QDateTime::fromSecsSinceEpoch(1500000000);
        if (!before.isNull()) {
            QFile f(path);
            // setFileTime needs an open file, so the file is opened for read and write only to
            // change its time.
            f.open(QIODevice::ReadWrite);
            f.setFileTime(stamp, QFileDevice::FileModificationTime);
        }
        // Success is expected even in the rows where nothing needs to be written.
        QVERIFY(MimeApps::setValueIn(path, QStringLiteral("text/plain"), value));
        if (after.isNull()) {
            QCOMPARE(QFileInfo::exists(path), !before.isNull());
            if (!before.isNull()) {
                QCOMPARE(read(path), before);
                QCOMPARE(QFileInfo(path).lastModified(), stamp);
            }
        } else {
            QCOMPARE(read(path), after);
        }
        // After the call, the folder must hold only mimeapps.list, or nothing when no file should
        // exist. Any temporary or backup file left beside the list fails here, hidden ones
        // included.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QFileInfo::exists(path) ? QStringList{"mimeapps.list"} : QStringList());
    }

    // A list that cannot be read is never replaced by a new one, nor is one
    // in a folder that cannot be written.
    void unwritable()
    {
        TempTree tree;
        const QString path = tree.path(QStringLiteral("c/mimeapps.list"));
        const QByteArray mine("[Default Applications]\nimage/png=x\n");
        write(path, mine);
        // The owner keeps write rights but loses read rights. A list that cannot be read must make
        // setValueIn fail instead of being replaced.
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        {
            DacDrop drop;
            if (!drop.holds())
                QSKIP("root's rights could not be dropped");
            QVERIFY(!MimeApps::setValueIn(path, QStringLiteral("text/plain"), QStringLiteral("a;")));
        }
        // Read rights come back only so that read() can confirm the bytes did not change.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(read(path), mine);
        // The folder becomes readable but not writable while the file stays writable. The test
        // still demands failure and unchanged content, so writing into the existing file in place
        // is not accepted either.
        QFile::setPermissions(tree.path(QStringLiteral("c")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        {
            DacDrop drop;
            QVERIFY(!MimeApps::setValueIn(path, QStringLiteral("text/plain"), QStringLiteral("a;")));
        }
        // Write rights on the folder are restored before the final check and for whatever handles
        // the tree afterwards.
        QFile::setPermissions(tree.path(QStringLiteral("c")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(read(path), mine);
    }

    // firstOf returns the first item trimmed. A leading semicolon gives an empty first item, and
    // the empty string is returned rather than the next item. withFirst puts the new id in front,
    // drops blank items and other copies of that id, trims the rest, and ends each item with a
    // semicolon. For example, " b.desktop ;; c.desktop ; b.desktop" becomes
    // "b.desktop;c.desktop;".
    void firstOfAndWithFirst_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("withB"); // withFirst("b.desktop", value)
        QTest::newRow("empty") << "" << "" << "b.desktop;";
        QTest::newRow("leading semicolon") << ";a.desktop" << "" << "b.desktop;a.desktop;";
        QTest::newRow("one without semicolon") << " a.desktop " << "a.desktop" << "b.desktop;a.desktop;";
        QTest::newRow("second moves to the front") << "a.desktop;b.desktop;" << "a.desktop" << "b.desktop;a.desktop;";
        QTest::newRow("blanks and repeats") << " b.desktop ;; c.desktop ; b.desktop" << "b.desktop"
                                            << "b.desktop;c.desktop;";
    }
    void firstOfAndWithFirst()
    {
        QFETCH(QString, value);
        QFETCH(QString, first);
        QFETCH(QString, withB);
        QCOMPARE(MimeApps::firstOf(value), first);
        QCOMPARE(MimeApps::withFirst(QStringLiteral("b.desktop"), value), withB);
    }

    // What this code writes xdg-mime reads, and the other way round; the
    // user's other lines stay byte for byte.
    void agreesWithXdgMime()
    {
        // The test needs the real xdg-mime program and is skipped without it.
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
            QSKIP("xdg-mime is not installed (scripts/deps.sh installs xdg-utils)");
        // The folders come from the environment that the xdg-mime child process also inherits, so
        // both sides read and write the same lists.
        const MimeApps::Dirs d = MimeApps::Dirs::fromEnvironment();
        const QString apps = d.dataHome + QStringLiteral("/applications");
        // Both desktop entries are written under the data home's applications folder, so both
        // count as installed for defaultFor.
        write(apps + QStringLiteral("/tzn-uno.desktop"), "[Desktop Entry]\nType=Application\nName=Uno\nExec=true %f\n");
        write(apps + QStringLiteral("/tzn-dos.desktop"), "[Desktop Entry]\nType=Application\nName=Dos\nExec=cat %f\n");
        const QString list = d.configHome + QStringLiteral("/mimeapps.list");
        // The user's list holds a comment, other groups and a byte that is not valid UTF-8. All of
        // it must survive byte for byte.
        const QByteArray others("# a mano\n[Added Associations]\nimage/png=tzn-dos.desktop;\n\n"
                                "[Default Applications]\nimage/png=tzn-dos.desktop\n\n[Otro]\nclave=valor \xff\n");
        write(list, others);

        QVERIFY(MimeApps::setValueIn(list, QStringLiteral("text/x-tzn"), QStringLiteral("tzn-uno.desktop;")));
        QCOMPARE(runXdgMime({QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/x-tzn")}),
                 QStringLiteral("tzn-uno.desktop"));
        QByteArray expected = others;
        // The new entry must land after the last entry of Default Applications, ahead of the blank
        // line that separates it from [Otro].
        expected.replace("image/png=tzn-dos.desktop\n\n[Otro]", "image/png=tzn-dos.desktop\ntext/x-tzn=tzn-uno.desktop;\n\n[Otro]");
        QCOMPARE(read(list), expected);

        int code = -1;
        // Now xdg-mime changes the default, and this code must read its result. The image/png
        // entry must still be found after xdg-mime has edited the list.
        runXdgMime({QStringLiteral("default"), QStringLiteral("tzn-dos.desktop"), QStringLiteral("text/x-tzn")}, &code);
        QCOMPARE(code, 0);
        QCOMPARE(MimeApps::defaultFor(d, QStringLiteral("text/x-tzn")), QStringLiteral("tzn-dos.desktop"));
        QCOMPARE(MimeApps::defaultFor(d, QStringLiteral("image/png")), QStringLiteral("tzn-dos.desktop"));
    }
};

TZN_TEST_CORE_MAIN(TestMimeApps)
#include "tst_mimeapps.moc"
