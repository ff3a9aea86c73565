// Test environment shared by every test executable.
//
// Each test process gets its own HOME, XDG folders and TMPDIR inside one
// temporary folder that lives as long as the process, so that settings,
// trash, caches and private folders of one test never touch the user's or
// another test's. Use TZN_TEST_MAIN (widgets) or TZN_TEST_CORE_MAIN in place
// of QTEST_MAIN.
#pragma once

#include <QString>

#include <functional>

namespace TestEnv {

// Points HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME,
// XDG_STATE_HOME, XDG_RUNTIME_DIR and TMPDIR at fresh folders. Must run
// before the application object exists. Returns the root folder.
QString isolate();

// The root folder made by isolate().
QString root();

// Points XDG_DATA_DIRS at one folder of the test's own, holding the
// system's MIME database and icons (linked) and no applications, and
// XDG_CONFIG_DIRS at an empty one, so that the installed applications and
// MIME defaults are the test's fixtures alone. Returns the data folder;
// fixtures go into its "applications" folder.
QString isolateApplications();

// A folder of recorded fixtures of the running test (tests/<sub>/data).
QString dataDir();

// True when the process runs as root (permission tests then drop
// privileges or skip with a reason).
bool isRoot();

// Runs `fn` while the process may write no file beyond `bytes` (writes past
// it fail, as on a full disk); the limit is lifted afterwards.
void withFileSizeLimit(qint64 bytes, const std::function<void()>& fn);

// Makes a folder refuse new and removed entries while it lives, also for
// root: the immutable flag, or a read-only mode for an ordinary user.
class Frozen {
public:
    explicit Frozen(const QString& path);
    ~Frozen();
    Frozen(const Frozen&) = delete;
    Frozen& operator=(const Frozen&) = delete;
    bool ok = false;

private:
    QString path;
};

} // namespace TestEnv

#define TZN_TEST_MAIN(TestObject)                                             \
    int main(int argc, char** argv)                                           \
    {                                                                         \
        TestEnv::isolate();                                                   \
        QApplication app(argc, argv);                                         \
        app.setAttribute(Qt::AA_Use96Dpi, true);                              \
        TestObject tc;                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                            \
        return QTest::qExec(&tc, argc, argv);                                 \
    }

#define TZN_TEST_CORE_MAIN(TestObject)                                        \
    int main(int argc, char** argv)                                           \
    {                                                                         \
        TestEnv::isolate();                                                   \
        QCoreApplication app(argc, argv);                                     \
        TestObject tc;                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                            \
        return QTest::qExec(&tc, argc, argv);                                 \
    }
