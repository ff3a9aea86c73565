/*
 * Checks how DesktopEntry::linkTarget reads the link target of a .desktop file and how
 * folderTarget decides whether a path or a link leads to an existing folder. Rows write their
 * entry files into a temporary tree shared by the whole object. `expand` swaps the "@" and "~"
 * placeholders for real paths both before writing and before comparing, so the tables hold no
 * fixed paths. initTestCase runs before any row and makes the folders and environment variables
 * that rows depend on.
 */
#include "base/desktopentry.h"

#include "temptree.h"
#include "testenv.h"

#include <QTest>

// "@" in contents and expectations stands for the tree root, "~" at the
// start of an expectation for the home folder.
class TestDesktopEntry : public QObject {
    Q_OBJECT
private:
    // One tree lives as long as the test object, so files from earlier rows stay in place. Each
    // row uses its own file name.
    TempTree m_tree;

    // Every "@" is replaced, but "~" only at position 0. For example "~/Docs" becomes the home
    // path followed by "/Docs", while a "~" elsewhere stays as it is.
    QString expand(QString text) const
    {
        text.replace(QLatin1Char('@'), m_tree.root());
        if (text.startsWith(QLatin1Char('~')))
            text = QDir::homePath() + text.mid(1);
        return text;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tree.dir(QStringLiteral("target"));
        m_tree.dir(QStringLiteral("with space"));
        // ~/Docs is made in the real home folder for the tilde row.
        QDir().mkpath(QDir::homePath() + QStringLiteral("/Docs"));
        // TZN_LINK_DIR points at the tree root for the variable rows. TZN_UNSET_VAR is removed so
        // its row expands to nothing whatever the caller's environment holds.
        qputenv("TZN_LINK_DIR", QFile::encodeName(m_tree.root()));
        qunsetenv("TZN_UNSET_VAR");
    }

    // An empty `expected` means no link target. The file name decides whether the entry is read at
    // all, by its extension in any case.
    void linkTarget_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("expected");

        QTest::newRow("plain link") << "a.desktop" << QByteArray("[Desktop Entry]\nType=Link\nURL=@/target\n") << "@/target";
        QTest::newRow("upper-case extension") << "b.DESKTOP" << QByteArray("[Desktop Entry]\nType=Link\nURL=@/target\n") << "@/target";
        QTest::newRow("other extension not read") << "c.txt" << QByteArray("[Desktop Entry]\nType=Link\nURL=@/target\n") << "";
        QTest::newRow("type in lower case") << "d.desktop" << QByteArray("[Desktop Entry]\nType=link\nURL=/x\n") << "/x";
        QTest::newRow("application is no link")
            << "e.desktop" << QByteArray("[Desktop Entry]\nType=Application\nURL=/x\nExec=true\n") << "";
        QTest::newRow("no type") << "f.desktop" << QByteArray("[Desktop Entry]\nURL=/x\n") << "";
        QTest::newRow("no target") << "g.desktop" << QByteArray("[Desktop Entry]\nType=Link\n") << "";
        // The last Type wins and the first plain URL wins. An expanded URL[$e] wins over a plain
        // URL in either order, as the next three rows show.
        QTest::newRow("last type counts") << "h.desktop" << QByteArray("[Desktop Entry]\nType=Link\nType=Application\nURL=/x\n") << "";
        QTest::newRow("expanded URL before URL wins")
            << "i.desktop" << QByteArray("[Desktop Entry]\nType=Link\nURL[$e]=/first\nURL=/second\n") << "/first";
        QTest::newRow("expanded URL after URL wins")
            << "j.desktop" << QByteArray("[Desktop Entry]\nType=Link\nURL=/first\nURL[$e]=/second\n") << "/second";
        QTest::newRow("first of two URLs")
            << "k.desktop" << QByteArray("[Desktop Entry]\nType=Link\nURL=/first\nURL=/second\n") << "/first";
        QTest::newRow("other group ignored")
            << "l.desktop" << QByteArray("[Desktop Entry]\nType=Link\n[Other]\nURL=/other\n[Desktop Entry]\nURL=/mine\n") << "/mine";
        QTest::newRow("other group's type ignored")
            << "m.desktop" << QByteArray("[Other]\nType=Link\n[Desktop Entry]\nURL=/x\n") << "";
        QTest::newRow("comments and lines without a key ignored")
            << "n.desktop" << QByteArray("# URL=/c\n[Desktop Entry]\n#URL=/c\n=/nokey\nnonsense\nType=Link\nURL=/x\n") << "/x";
        QTest::newRow("white space around key and value")
            << "o.desktop" << QByteArray("  [Desktop Entry]  \n  Type =  Link \n URL  =  /x y  \n") << "/x y";
        QTest::newRow("keys are case-sensitive")
            << "p.desktop" << QByteArray("[Desktop Entry]\nType=Link\nurl=/x\n") << "";
        QTest::newRow("tilde slash") << "q.desktop" << QByteArray("[Desktop Entry]\nType=Link\nURL=~/Docs\n") << "~/Docs";
        QTest::newRow("variable with braces")
            << "r.desktop" << QByteArray("[Desktop Entry]\nType=Link\nURL[$e]=${TZN_LINK_DIR}/target\n") << "@/target";
        QTest::newRow("variable without braces")
            << "s.desktop" << QByteArray("[Desktop Entry]\nType=Link\nURL=$TZN_LINK_DIR/target\n") << "@/target";
        // A "${" with no closing brace still ends the variable name at the slash.
        QTest::newRow("variable with one brace")
            << "t.desktop" << QByteArray("[Desktop Entry]\nType=Link\nURL=${TZN_LINK_DIR/target\n") << "@/target";
        QTest::newRow("unset variable expands to nothing")
            << "u.desktop" << QByteArray("[Desktop Entry]\nType=Link\nURL=/a$TZN_UNSET_VAR/b\n") << "/a/b";
        // A file URL yields its local path with %20 decoded to a space.
        QTest::newRow("file URL gives its path")
            << "v.desktop" << QByteArray("[Desktop Entry]\nType=Link\nURL=file://@/with%20space\n") << "@/with space";
        QTest::newRow("other URL as it is")
            << "w.desktop" << QByteArray("[Desktop Entry]\nType=Link\nURL=https://example.org/a\n") << "https://example.org/a";
        QTest::newRow("trash URL as it is")
            << "x.desktop" << QByteArray("[Desktop Entry]\nType=Link\nURL=trash:/\n") << "trash:/";
    }

    void linkTarget()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, expected);
        // The contents are expanded before writing, so the file holds real paths. m_tree.file
        // returns the written file's path.
        const QString path = m_tree.file(QStringLiteral("links/") + name, expand(QString::fromUtf8(contents)).toUtf8());
        QCOMPARE(DesktopEntry::linkTarget(path), expand(expected));
    }

    // A missing file, an empty path and a folder named like an entry all give an empty string.
    void unreadableOrMissing()
    {
        QCOMPARE(DesktopEntry::linkTarget(m_tree.path(QStringLiteral("missing.desktop"))), QString());
        QCOMPARE(DesktopEntry::linkTarget(QString()), QString());
        // A folder named like an entry is no entry.
        const QString dir = m_tree.dir(QStringLiteral("folder.desktop"));
        QCOMPARE(DesktopEntry::linkTarget(dir), QString());
    }

    void folderTarget_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("contents"); // empty: `path` is used as it is
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty") << "" << QByteArray() << "";
        // An existing folder is returned exactly as given, with ".." and the trailing slash kept.
        QTest::newRow("existing folder unchanged, not cleaned") << "@/target/../target/" << QByteArray() << "@/target/../target/";
        QTest::newRow("link to a folder") << "ok.desktop" << QByteArray("[Desktop Entry]\nType=Link\nURL=@/target\n") << "@/target";
        QTest::newRow("file URL to a folder")
            << "url.desktop" << QByteArray("[Desktop Entry]\nType=Link\nURL=file://@/with%20space\n") << "@/with space";
        QTest::newRow("link to a missing folder")
            << "gone.desktop" << QByteArray("[Desktop Entry]\nType=Link\nURL=@/gone\n") << "";
        QTest::newRow("link to a file") << "file.desktop" << QByteArray("[Desktop Entry]\nType=Link\nURL=@/plain.txt\n") << "";
        // "target" does exist under the tree, yet a relative target is still refused.
        QTest::newRow("relative target never counts")
            << "rel.desktop" << QByteArray("[Desktop Entry]\nType=Link\nURL=target\n") << "";
        QTest::newRow("other scheme") << "web.desktop" << QByteArray("[Desktop Entry]\nType=Link\nURL=https://example.org\n") << "";
        QTest::newRow("a plain file") << "@/plain.txt" << QByteArray() << "";
    }

    void folderTarget()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, contents);
        QFETCH(QString, expected);
        // plain.txt is rewritten in each row so that both the "link to a file" row and the "a
        // plain file" row find it.
        m_tree.file(QStringLiteral("plain.txt"), "x");
        QString full = expand(path);
        // With contents, the row's path names an entry file written under folders/, and that
        // file's path is passed instead.
        if (!contents.isEmpty())
            full = m_tree.file(QStringLiteral("folders/") + path, expand(QString::fromUtf8(contents)).toUtf8());
        QCOMPARE(DesktopEntry::folderTarget(full), expand(expected));
    }
};

TZN_TEST_CORE_MAIN(TestDesktopEntry)
#include "tst_desktopentry.moc"
