// The real program's window-less restore run ("--restaurar-predeterminados")
// in the test's isolated home: after every role was taken it leaves the
// store (read back by python3), the MIME list and the desktop entry as they
// were, exits 0, opens no window and no socket; with a store it cannot
// write it exits 1 and names each role that stayed.
#include "desktop/defaulthandlers_p.h"
#include "desktop/mimeapps.h"
#include "desktop/registryapi.h"
#include "testenv.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>

using namespace DefaultHandlers;

namespace {

// The store as python3 reads it: one sorted line per key and value.
const char kDumpScript[] = R"(
import base64, json, os, sys
out = []
def walk(node, path, letter):
    if path:
        out.append(letter + '|' + path + '/')
    for v in node.get('v', []):
        out.append('|'.join([letter, path, v['n'].lower(), str(v['t']), v['d']]))
    for k in node.get('k', []):
        name = k['n'].lower()
        walk(k, path + '\\' + name if path else name, letter)
for letter, name in (('U', 'usuario.json'), ('C', 'clases.json')):
    path = os.path.join(sys.argv[1], name)
    if os.path.exists(path):
        walk(json.load(open(path, encoding='utf-8')), '', letter)
    elif letter == 'U':
        out.append('U|software/')
print('\n'.join(sorted(out)))
)";

// Runs kDumpScript on the store folder and gives sorted lines, so comparisons do not depend on key
// order in the JSON. A timeout or non-zero exit yields a "python3 failed" text with its stderr, so
// a comparison fails and shows why.
QString storeByPython()
{
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(kDumpScript), RegistryApi::storeFolder()});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("python3 failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// exitCode stays −1 on a timeout and becomes −2 on a crash, so neither can pass for 0 or 1.
struct Run {
    int exitCode = -1;
    QString error;
};

// The program, headless with no display at all: a window could not open.
Run restoreRun(bool dropRights)
{
    const QString program = qEnvironmentVariable("TZN_BUILD_DIR") + QStringLiteral("/bin/tessa-rine");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no platform or display variables, a window could not open, so the run succeeds only if
    // it needs none.
    for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(v));
    QProcess p;
    p.setProcessEnvironment(env);
    QStringList args{QStringLiteral("--restaurar-predeterminados")};
    // Root gets past file modes through DAC override, read search and fowner, so setpriv removes
    // them from the inherited and bounding sets. Without root the chmod alone blocks writing.
    if (dropRights && TestEnv::isRoot()) {
        const QString caps = QStringLiteral("-dac_override,-dac_read_search,-fowner");
        p.start(QStringLiteral("setpriv"),
                QStringList{QStringLiteral("--inh-caps=") + caps, QStringLiteral("--bounding-set=") + caps, QStringLiteral("--"),
                            program} + args);
    } else {
        p.start(program, args);
    }
    Run r;
    if (!p.waitForFinished(120000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.error = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// Hidden and system entries are listed too, so a stray socket or temp file left by the run is
// noticed.
QStringList entriesOf(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestRestoreRun : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Uses the names the program gives itself, so RegistryApi::storeFolder() resolves to the same
    // store in both.
    void initTestCase()
    {
        // The names the program gives itself, so both find one store.
        QCoreApplication::setOrganizationName(QStringLiteral("tzn"));
        QCoreApplication::setApplicationName(QStringLiteral("Tessa-Rine"));
        TestEnv::isolateApplications();
        qunsetenv("XDG_CURRENT_DESKTOP");
        const QString list = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/mimeapps.list");
        // The ssh handler and the Directory\shell default are set beforehand, so the restore must
        // bring back earlier values rather than just delete.
        QVERIFY(MimeApps::setValueIn(list, QStringLiteral("x-scheme-handler/ssh"), QStringLiteral("otro.desktop;")));
        const Hives hives = currentHives();
        QVERIFY(!RegistryApi::create(hives.classes, QStringLiteral("Directory\\shell")).isNull());
        QVERIFY(RegistryApi::writeValue(RegistryApi::open(hives.classes, QStringLiteral("Directory\\shell")), QString(),
                                        RegistryApi::Sz, utf16z(QStringLiteral("open"))));
    }

    // Every role is taken in this process (0 means success), and the store must then differ. Temp
    // and runtime folders are captured just before the run, so only what the run itself leaves
    // counts.
    void givesEverythingBack()
    {
        const QString list = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/mimeapps.list");
        const QString before = storeByPython();
        const QByteArray listBefore = readAll(list);
        for (Role r : roles())
            QCOMPARE(take(r), 0);
        QVERIFY(storeByPython() != before);
        const QStringList tmp = entriesOf(QDir::tempPath());
        const QStringList runtime = entriesOf(qEnvironmentVariable("XDG_RUNTIME_DIR"));

        const Run run = restoreRun(false);
        QCOMPARE(run.error, QString());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(storeByPython(), before);
        QCOMPARE(readAll(list), listBefore);
        QVERIFY(!QFileInfo::exists(MimeApps::Dirs::fromEnvironment().dataHome + QStringLiteral("/applications/")
                                   + desktopId()));
        QCOMPARE(entriesOf(QDir::tempPath()), tmp);
        QCOMPARE(entriesOf(qEnvironmentVariable("XDG_RUNTIME_DIR")), runtime);
    }

    // The skip applies only to root without setpriv; for other users the chmod is enough.
    void storeItCannotWrite()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty() && TestEnv::isRoot())
            QSKIP("setpriv is needed to drop root's rights for the program");
        for (Role r : roles())
            QCOMPARE(take(r), 0);
        const QString folder = RegistryApi::storeFolder();
        const QStringList files = QDir(folder).entryList(QDir::Files);
        for (const QString& f : files)
            ::chmod(QFile::encodeName(folder + QLatin1Char('/') + f).constData(), 0400);
        ::chmod(QFile::encodeName(folder).constData(), 0500);
        const Run run = restoreRun(true);
        ::chmod(QFile::encodeName(folder).constData(), 0700);
        for (const QString& f : files)
            ::chmod(QFile::encodeName(folder + QLatin1Char('/') + f).constData(), 0600);
        QCOMPARE(run.exitCode, 1);
        const QStringList lines = run.error.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Exactly five non-empty lines are expected on stderr, and each role's key must appear in
        // a message.
        QCOMPARE(lines.size(), 5);
        for (Role r : roles())
            QVERIFY(run.error.contains(QStringLiteral(": no se pudo devolver «%1».").arg(key(r))));
        // Gives every role back in this process, so the store ends as it was.
        for (Role r : roles())
            QVERIFY(restore(r));
    }
};

TZN_TEST_MAIN(TestRestoreRun)
#include "tst_restorerun.moc"
