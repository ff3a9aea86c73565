/*
 * Redirects a test process's home, XDG and temporary folders into one temporary root made once per
 * process, and supplies helpers that change the environment for a single test. rootDir() creates
 * the root lazily under the real temporary folder; isolate() calls it before exporting TMPDIR, and
 * a static Cleanup destroys it at exit. The other helpers build on root(), or change process
 * limits and file modes and restore them afterwards.
 */
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QTemporaryDir* rootDir()
{
    // Deliberately created under the real temporary folder before TMPDIR
    // is redirected into it.
    static QTemporaryDir* dir = [] {
        auto* d = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/tzn-test-XXXXXX"));
        // Setting TZN_KEEP_TEST_DIRS to any non-empty value keeps the root on disk after the
        // process exits.
        d->setAutoRemove(qEnvironmentVariableIsEmpty("TZN_KEEP_TEST_DIRS"));
        return d;
    }();
    return dir;
}

struct Cleanup {
    // Deleting the QTemporaryDir during static destruction removes the tree, unless auto-removal
    // was turned off.
    ~Cleanup() { delete rootDir(); }
};

} // namespace

namespace TestEnv {

QString isolate()
{
    // Being a function-local static, the cleanup is registered once however often isolate() runs.
    static Cleanup cleanup;
    const QString base = rootDir()->path();
    const struct {
        const char* var;
        const char* sub;
    } kFolders[] = {
        {"HOME", "home"},
        {"XDG_CONFIG_HOME", "home/.config"},
        {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_CACHE_HOME", "home/.cache"},
        {"XDG_STATE_HOME", "home/.local/state"},
        {"XDG_RUNTIME_DIR", "runtime"},
        {"TMPDIR", "tmp"},
    };
    // Each folder is created before its variable is exported, so programs that read the variable
    // find the folder present.
    for (const auto& f : kFolders) {
        const QString path = base + QLatin1Char('/') + QLatin1String(f.sub);
        QDir().mkpath(path);
        qputenv(f.var, QFile::encodeName(path));
    }
    // The runtime folder is limited to its owner, which is the mode expected of XDG_RUNTIME_DIR.
    QFile::setPermissions(base + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A session bus or desktop of the developer must not leak into tests.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("XDG_CURRENT_DESKTOP");
    // An explicit platform choice is kept; otherwise offscreen lets widget tests run without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return base;
}

QString root()
{
    return rootDir()->path();
}

QString isolateApplications()
{
    const QString data = root() + QStringLiteral("/system/share");
    const QString config = root() + QStringLiteral("/system/xdg");
    QDir().mkpath(data + QStringLiteral("/applications"));
    QDir().mkpath(config);
    // The MIME database and icons are linked rather than copied, so MIME detection and icons keep
    // working while the applications stay the test's own.
    QFile::link(QStringLiteral("/usr/share/mime"), data + QStringLiteral("/mime"));
    QFile::link(QStringLiteral("/usr/share/icons"), data + QStringLiteral("/icons"));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(config));
    return data;
}

QString dataDir()
{
    return qEnvironmentVariable("TZN_TEST_DATA");
}

bool isRoot()
{
    return ::geteuid() == 0;
}

void withFileSizeLimit(qint64 bytes, const std::function<void()>& fn)
{
    struct rlimit old;
    ::getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    small.rlim_cur = rlim_t(bytes);
    // SIGXFSZ is ignored so that a write past the limit fails with an error instead of killing the
    // process; the limit and then the old handler are restored in reverse order.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    fn();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
}

Frozen::Frozen(const QString& path)
    : path(path)
{
    // Root ignores permission bits, so only the immutable attribute stops it; ok reports whether
    // chattr exited with 0 or chmod succeeded.
    if (isRoot())
        ok = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
    else
        ok = ::chmod(QFile::encodeName(path).constData(), 0500) == 0;
}

Frozen::~Frozen()
{
    // Undoing takes the same branch; for an ordinary user the mode is reset to 0700, not to the
    // folder's earlier mode.
    if (isRoot())
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
    else
        ::chmod(QFile::encodeName(path).constData(), 0700);
}

} // namespace TestEnv
