/*
 * Checks how StartupPaths turns command-line text into folders. A single argument is cleaned of
 * white space and quotes, resolved against a base or the current folder, and gives a folder, a
 * file's folder, or an empty string when nothing exists there. Whole argument lists are split,
 * past the program name and options, into folders to open and missing paths to report, and are
 * also checked for a search request, the trash and remote addresses. A temporary tree built once
 * holds folders with spaces and quotes, a file, a link to a folder and a dangling link. Expected
 * paths use markers that expand replaces.
 */
#include "base/startuppaths.h"

#include "temptree.h"
#include "testenv.h"

#include <QTest>

// Expected folders are written relative to markers that the data functions
// replace: "@" for the tree root, "~" for the home folder.
class TestStartupPaths : public QObject {
    Q_OBJECT
private:
    TempTree m_tree;
    QString m_home;

    // Only one leading marker is replaced; any other text, including the empty string, comes back
    // unchanged.
    QString expand(const QString& text) const
    {
        if (text.startsWith(QLatin1Char('@')))
            return m_tree.root() + text.mid(1);
        if (text.startsWith(QLatin1Char('~')))
            return m_home + text.mid(1);
        return text;
    }

    QStringList expand(const QStringList& list) const
    {
        QStringList out;
        for (const QString& s : list)
            out << expand(s);
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Home must lie inside the test environment's root, so the folders made there never touch
        // a real home folder.
        m_home = QDir::homePath();
        QVERIFY(m_home.startsWith(TestEnv::root()));
        QDir().mkpath(m_home + QStringLiteral("/Docs"));
        QDir().mkpath(m_home + QStringLiteral("/Mis docs"));
        // Names with a space, an inner apostrophe and surrounding single quotes exercise the quote
        // handling; the two links check that a link is kept as named and that a link to nothing
        // counts as missing.
        m_tree.dir(QStringLiteral("Mis cosas"));
        m_tree.dir(QStringLiteral("sub/inner"));
        m_tree.dir(QStringLiteral("it's"));
        m_tree.dir(QStringLiteral("'quoted'"));
        m_tree.file(QStringLiteral("sub/file.txt"), "x");
        m_tree.link(QStringLiteral("linked"), m_tree.path(QStringLiteral("sub")));
        m_tree.link(QStringLiteral("dangling"), m_tree.path(QStringLiteral("nowhere")));
    }

    void folderFor_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");

        const QString r = m_tree.root();
        QTest::newRow("absolute folder") << r + "/sub" << QString() << "@/sub";
        // Dot segments and the trailing slash are cleaned away: sub/./inner/../ becomes sub.
        QTest::newRow("trailing slash and dot segments cleaned") << r + "/sub/./inner/../" << QString() << "@/sub";
        QTest::newRow("surrounding white space") << "  " + r + "/sub \t" << QString() << "@/sub";
        // One matching pair of quotes around the whole argument is removed; quotes that belong to
        // a folder's name then stay.
        QTest::newRow("double quotes removed once") << "\"" + r + "/Mis cosas\"" << QString() << "@/Mis cosas";
        QTest::newRow("single quotes removed once") << "'" + r + "/Mis cosas'" << QString() << "@/Mis cosas";
        QTest::newRow("only one pair of quotes removed") << "\"" + r + "/'quoted'\"" << QString() << "@/'quoted'";
        // A lone double quote at the end is dropped, and the single-quoted name stays intact.
        QTest::newRow("stray quote after a quote-named folder") << r + "/'quoted'\"" << QString() << "@/'quoted'";
        QTest::newRow("stray closing quote dropped") << r + "/Mis cosas\"" << QString() << "@/Mis cosas";
        QTest::newRow("quote inside the name stays") << "it's" << r << "@/it's";
        // A tilde expands to the home folder, alone or before a slash, and quotes around the name
        // after it are removed.
        QTest::newRow("tilde alone is home") << "~" << QString() << "~";
        QTest::newRow("tilde slash name") << "~/Docs" << QString() << "~/Docs";
        QTest::newRow("tilde slash quoted name") << "~/'Mis docs'" << QString() << "~/Mis docs";
        QTest::newRow("tilde slash double-quoted name") << "~/\"Mis docs\"" << QString() << "~/Mis docs";
        // A file URL becomes its local path with %20 decoded to a space; any other scheme, or File
        // with a capital letter, gives no folder.
        QTest::newRow("file URL of a folder") << "file://" + r + "/Mis%20cosas" << QString() << "@/Mis cosas";
        QTest::newRow("URL of another scheme") << "http://example.org" + r << QString() << "";
        QTest::newRow("File: prefix is case-sensitive") << "File://" + r + "/sub" << r << "";
        QTest::newRow("relative against base") << "sub/inner" << r << "@/sub/inner";
        // The base's own name is used to climb out and back in, so the result is the tree's sub
        // folder whatever the base is called.
        QTest::newRow("relative dot-dot against base") << "../" + QFileInfo(r).fileName() + "/sub" << r << "@/sub";
        QTest::newRow("file gives its folder") << r + "/sub/file.txt" << QString() << "@/sub";
        QTest::newRow("relative file gives its folder") << "sub/file.txt" << r << "@/sub";
        // The link is not resolved: the result names the link, not its target.
        QTest::newRow("link to a folder keeps the link's path") << r + "/linked" << QString() << "@/linked";
        QTest::newRow("dangling link") << r + "/dangling" << QString() << "";
        QTest::newRow("missing path") << r + "/nowhere" << QString() << "";
        QTest::newRow("white space only") << " \t " << r << "";
        QTest::newRow("empty") << "" << r << "";
        // A bare drive name is no folder here, so the result is empty.
        QTest::newRow("bare drive names no folder here") << "C:" << r << "";
    }

    void folderFor()
    {
        QFETCH(QString, argument);
        QFETCH(QString, base);
        QFETCH(QString, expected);
        QCOMPARE(StartupPaths::folderFor(argument, base), expand(expected));
    }

    void relativeAgainstCurrentFolder()
    {
        const QString saved = QDir::currentPath();
        // This changes the current folder for the whole process. It is restored before any
        // comparison, because a failing QCOMPARE returns at once and would leave it changed.
        QVERIFY(QDir::setCurrent(m_tree.path(QStringLiteral("sub"))));
        // With no base, or an empty one, a relative argument resolves against the current folder:
        // inner gives sub/inner and .. gives the root.
        const QString result = StartupPaths::folderFor(QStringLiteral("inner"));
        const QString up = StartupPaths::folderFor(QStringLiteral(".."), QString());
        QDir::setCurrent(saved);
        QCOMPARE(result, m_tree.path(QStringLiteral("sub/inner")));
        QCOMPARE(up, m_tree.root());
    }

    // The folders a command line names, and the paths where it names
    // nothing (handed over all the same, to be reported).
    void foldersFrom_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("missing");

        const QString r = m_tree.root();
        const QString sub = r + "/sub";
        const QString inner = r + "/sub/inner";
        // A single argument is only the program name, so nothing is opened.
        QTest::newRow("program name skipped")
            << QStringList{sub} << QStringList{} << QStringList{};
        QTest::newRow("folders in order, duplicates kept")
            << QStringList{"prog", inner, sub, inner} << QStringList{"@/sub/inner", "@/sub", "@/sub/inner"}
            << QStringList{};
        QTest::newRow("options and empty arguments skipped")
            << QStringList{"prog", "-v", "", "--otra", sub} << QStringList{"@/sub"} << QStringList{};
        // The folder right after --buscar is searched, not opened. An option after --buscar leaves
        // it no folder to take, so the next folder is opened instead.
        QTest::newRow("search folder not opened")
            << QStringList{"prog", "--buscar", sub, inner} << QStringList{"@/sub/inner"} << QStringList{};
        QTest::newRow("search followed by an option")
            << QStringList{"prog", "--buscar", "-v", sub} << QStringList{"@/sub"} << QStringList{};
        QTest::newRow("search last")
            << QStringList{"prog", sub, "--buscar"} << QStringList{"@/sub"} << QStringList{};
        // Trash and remote addresses are neither opened nor reported; only the missing local path
        // is reported.
        QTest::newRow("trash and remote addresses are no paths; a missing one is named")
            << QStringList{"prog", "trash:/", "TRASH:", "sftp://host/x", r + "/nowhere", sub} << QStringList{"@/sub"}
            << QStringList{"@/nowhere"};
        QTest::newRow("file stands for its folder")
            << QStringList{"prog", r + "/sub/file.txt"} << QStringList{"@/sub"} << QStringList{};
        QTest::newRow("relative against base")
            << QStringList{"prog", "sub"} << QStringList{"@/sub"} << QStringList{};
        // Missing paths are reported resolved and cleaned: relative ones against the base, ~
        // against home, and sub/../otra/ as otra. A dangling link also counts as missing.
        QTest::newRow("missing: relative, in the home folder, a dangling link, cleaned")
            << QStringList{"prog", "falta/x", "~/falta", "dangling", "sub/../otra/"} << QStringList{}
            << QStringList{"@/falta/x", "~/falta", "@/dangling", "@/otra"};
    }

    void foldersFrom()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, missing);
        QCOMPARE(StartupPaths::foldersFrom(arguments, m_tree.root()), expand(expected));
        QCOMPARE(StartupPaths::missingFrom(arguments, m_tree.root()), expand(missing));
    }

    void asksForSearch_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("folder");

        const QString r = m_tree.root();
        QTest::newRow("absent leaves the folder untouched") << QStringList{"prog", r} << false << "untouched";
        // The first entry is the program name, so --buscar there is ignored, and the option is
        // matched case-sensitively.
        QTest::newRow("program name is not an argument") << QStringList{"--buscar", r} << false << "untouched";
        QTest::newRow("different case is not the option") << QStringList{"prog", "--BUSCAR"} << false << "untouched";
        QTest::newRow("last argument") << QStringList{"prog", "--buscar"} << true << "";
        QTest::newRow("two folders: the first is searched")
            << QStringList{"prog", "--buscar", r + "/sub", r + "/sub/inner"} << true << "@/sub";
        // With no usable folder after it, the option still asks for a search and sets the folder
        // to empty; a file gives its folder.
        QTest::newRow("followed by an option") << QStringList{"prog", "--buscar", "-v", r} << true << "";
        QTest::newRow("followed by a missing folder") << QStringList{"prog", "--buscar", r + "/nowhere"} << true << "";
        QTest::newRow("followed by a file") << QStringList{"prog", "--buscar", r + "/sub/file.txt"} << true << "@/sub";
    }

    void asksForSearch()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, asks);
        QFETCH(QString, folder);
        // The out value starts as a marker, so rows without the option can show that it was left
        // alone.
        QString got = QStringLiteral("untouched");
        QCOMPARE(StartupPaths::asksForSearch(arguments, m_tree.root(), &got), asks);
        QCOMPARE(got, expand(folder));
        // A null out pointer must be accepted and give the same answer.
        QCOMPARE(StartupPaths::asksForSearch(arguments, m_tree.root(), nullptr), asks);
    }

    void trashAndRemote_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("trash");
        QTest::addColumn<bool>("remote");

        // Trash is recognized after trimming, in any case, and only with the colon.
        QTest::newRow("trash lower case") << "trash:/" << true << false;
        QTest::newRow("trash upper case") << "TRASH:" << true << false;
        QTest::newRow("trash mixed case with spaces") << "  TrAsH:/x " << true << false;
        QTest::newRow("trash without colon") << "trash" << false << false;
        // Remote means ftp, sftp or ssh followed by :// in any case; ssh:host and http are not
        // remote.
        QTest::newRow("ftp") << "ftp://host/dir" << false << true;
        QTest::newRow("sftp with spaces") << "  sftp://user@host " << false << true;
        QTest::newRow("upper-case ssh") << "SSH://host" << false << true;
        QTest::newRow("ssh without slashes") << "ssh:host" << false << false;
        QTest::newRow("http") << "http://host" << false << false;
        QTest::newRow("plain path") << "/tmp" << false << false;
    }

    void trashAndRemote()
    {
        QFETCH(QString, text);
        QFETCH(bool, trash);
        QFETCH(bool, remote);
        QCOMPARE(StartupPaths::isTrash(text), trash);
        QCOMPARE(StartupPaths::isRemoteUrl(text), remote);
        // The text comes after a path, to show that trash is found anywhere past the program name.
        QCOMPARE(StartupPaths::asksForTrash({QStringLiteral("prog"), QStringLiteral("/tmp"), text}), trash);
        QCOMPARE(StartupPaths::asksForTrash({text}), false); // the program name does not count
        const QStringList urls = StartupPaths::remoteUrls({QStringLiteral("prog"), text});
        // remoteUrls gives back each remote argument trimmed.
        QCOMPARE(urls, remote ? QStringList{text.trimmed()} : QStringList{});
    }

    void remoteUrlsInOrderWithDuplicates()
    {
        const QStringList args{"prog", " ssh://b ", "/tmp", "ftp://a", "ssh://b", "ssh:b"};
        QCOMPARE(StartupPaths::remoteUrls(args), (QStringList{"ssh://b", "ftp://a", "ssh://b"}));
    }
};

TZN_TEST_CORE_MAIN(TestStartupPaths)
#include "tst_startuppaths.moc"
