// The program's settings, data and cache folders, as the real program
// leaves them at start-up: the user's alone (0700), whether it makes them
// on a fresh account or finds them open from an earlier version; the XDG
// base folders the user already had keep their modes.
#include "programrun.h"
#include "temptree.h"
#include "testenv.h"

#include <QTest>

#include <sys/stat.h>

namespace {

// The permission bits of a folder, or -1 when it is missing.
int modeOf(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return -1;
    return int(st.st_mode & 07777);
}

} // namespace

class TestAppFolders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void madePrivate_data()
    {
        QTest::addColumn<bool>("earlierVersion");
        QTest::newRow("fresh account, no XDG folders yet") << false;
        QTest::newRow("folders of an earlier version, open to others") << true;
    }
    void madePrivate()
    {
        QFETCH(bool, earlierVersion);
        QVERIFY(!ProgramRun::program().isEmpty());
        TempTree tree;
        const QString config = tree.path(QStringLiteral("config"));
        const QString data = tree.path(QStringLiteral("data"));
        const QString cache = tree.path(QStringLiteral("cache"));
        const QStringList own = {config + QStringLiteral("/tzn"), data + QStringLiteral("/tzn"),
                                 data + QStringLiteral("/tzn/Tessa-Rine"), cache + QStringLiteral("/tzn"),
                                 cache + QStringLiteral("/tzn/Tessa-Rine")};
        if (earlierVersion) {
            for (const QString& folder : own)
                QVERIFY(QDir().mkpath(folder));
            for (const QString& folder : own + QStringList {config, data, cache})
                QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        }
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
        ProgramRun run;
        const bool closed = TestWait::until(
            [&] {
                for (const QString& folder : own) {
                    if (modeOf(folder) != 0700)
                        return false;
                }
                return true;
            },
            30000);
        QStringList modes;
        for (const QString& folder : own)
            modes << QStringLiteral("%1 %2").arg(folder).arg(modeOf(folder), 0, 8);
        QVERIFY2(closed, qPrintable(modes.join(QLatin1Char('\n')) + QLatin1Char('\n') + run.err()));
        // The base folders: made 0700 when the program made them, left
        // as they were when the user had them.
        for (const QString& base : {config, data, cache})
            QCOMPARE(modeOf(base), earlierVersion ? 0755 : 0700);
    }
};

TZN_TEST_CORE_MAIN(TestAppFolders)
#include "tst_appfolders.moc"
