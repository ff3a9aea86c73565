// The elevated runner: planning over given lookups, classifying exits of
// pkexec, sudo and commands, running through a pkexec stand-in and the real
// sudo, and the password helper script with its folder checks.
#include "desktop/elevatedrunner.h"

#include "privileges.h"
#include "standins.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QPointer>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using ElevatedRunner::Result;

Q_DECLARE_METATYPE(ElevatedRunner::Result)

namespace {

// What a callback delivered: how many times it ran, and the last result and message, so a second
// delivery shows up as calls == 2.
struct Outcome {
    int calls = 0;
    Result result = ElevatedRunner::Done;
    QString message;
};

// The returned callback writes through the pointer, so the Outcome must stay alive for as long as
// the callback may still run.
ElevatedRunner::Callback recorder(Outcome* o)
{
    return [o](Result r, const QString& m) {
        ++o->calls;
        o->result = r;
        o->message = m;
    };
}

// Processes whatever the event loop holds for a while: a second callback
// would arrive in it.
void drain()
{
    // About 200 ms in twenty 10 ms waits, each of which also processes pending events.
    for (int i = 0; i < 20; ++i)
        QTest::qWait(10);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A marker instead of empty bytes, so a file that should exist but does not fails the
    // comparison visibly.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

mode_t modeOf(const QString& path)
{
    struct stat st {};
    // lstat does not follow a symlink; the mask keeps the permission bits plus setuid, setgid and
    // sticky, and 0 means the path could not be examined.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

} // namespace

class TestElevatedRunner : public QObject {
    Q_OBJECT
private:
    QString m_bin; // stand-ins and the system programs the tests use

private Q_SLOTS:
    void initTestCase()
    {
        m_bin = TestEnv::root() + QStringLiteral("/bin");
        StandIns::linkPrograms(m_bin, {"sh", "cat", "mkdir", "printf", "pwd", "mv", "kill", "true"});
        // pkexec records its arguments and whether SUDO_ASKPASS came along,
        // then runs the command as pkexec does after a granted request.
        StandIns::write(m_bin, QStringLiteral("pkexec"), 0,
                        "printf '%s' \"${SUDO_ASKPASS-unset}\" > \"$0.askpass\"\nexec \"$@\"");
    }

    // Each row is one planning case. Any name listed in found is resolved by the lookup to
    // "/found/" plus its last path segment, so "/opt/ap" becomes "/found/ap".
    void plan_data()
    {
        QTest::addColumn<QStringList>("found"); // what the lookup finds, by name
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<bool>("alreadyRoot");
        QTest::addColumn<QString>("helper");    // the program's own helper
        QTest::addColumn<QString>("inherited"); // SUDO_ASKPASS
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("askpass");
        QTest::addColumn<QString>("error");

        // With pkexec and sudo both present, pkexec wins unless no elevation is needed at all.
        const QStringList both{"mkdir", "pkexec", "sudo"};
        const QStringList cmd{"mkdir", "--", "/x y"};
        const QStringList resolved{"/found/mkdir", "--", "/x y"};
        // The sudo form: -A makes sudo ask through the askpass program, and -- ends sudo's options
        // before the resolved command.
        const QStringList viaSudo = QStringList{"-A", "--"} + resolved;
        // An empty command fails before any lookup is relevant, with no program, arguments or
        // helper.
        QTest::newRow("empty command") << both << QStringList() << false << "" << "" << "" << QStringList() << ""
                                       << "No hay ningún comando que ejecutar.";
        // The error quotes the name exactly as the caller wrote it, "./frob", not a resolved path.
        QTest::newRow("not found, named as given")
            << both << QStringList{"./frob", "a"} << false << "" << "" << "" << QStringList() << ""
            << "No se encontró el programa «./frob».";
        // Already being root skips elevation: the resolved program runs with the remaining
        // arguments and no askpass.
        QTest::newRow("already root runs it directly")
            << both << cmd << true << "" << "" << "/found/mkdir" << QStringList{"--", "/x y"} << "" << "";
        // pkexec is given the resolved program and needs no askpass, even when the program's own
        // helper is on offer.
        QTest::newRow("pkexec first") << both << cmd << false << "/h/askpass.sh" << "" << "/found/pkexec" << resolved
                                      << "" << "";
        // The program's own helper comes before an inherited SUDO_ASKPASS that the lookup would
        // also find.
        QTest::newRow("sudo -A -- with the own helper")
            << QStringList{"mkdir", "sudo", "/opt/ap"} << cmd << false << "/h/askpass.sh" << "/opt/ap"
            << "/found/sudo" << viaSudo << "/h/askpass.sh" << "";
        // With no own helper, the inherited "/opt/ap" is found and becomes "/found/ap", ahead of
        // the listed ksshaskpass candidate.
        QTest::newRow("sudo with an inherited SUDO_ASKPASS")
            << QStringList{"mkdir", "sudo", "/opt/ap", "/usr/bin/ksshaskpass"} << cmd << false << "" << "/opt/ap"
            << "/found/sudo" << viaSudo << "/found/ap" << "";
        // The inherited "/opt/gone" is not found, so the candidate list is used; ksshaskpass comes
        // before x11-ssh-askpass.
        QTest::newRow("an inherited helper that is missing: the candidates")
            << QStringList{"mkdir", "sudo", "/usr/bin/ksshaskpass", "/usr/bin/x11-ssh-askpass"} << cmd << false << ""
            << "/opt/gone" << "/found/sudo" << viaSudo << "/found/ksshaskpass" << "";
        // Both paths map to "/found/ssh-askpass"; the check after planning shows the libexec path
        // is tried before, and instead of, the lib path.
        QTest::newRow("the first candidate in order")
            << QStringList{"mkdir", "sudo", "/usr/lib/ssh/ssh-askpass", "/usr/libexec/ssh/ssh-askpass"} << cmd << false
            << "" << "" << "/found/sudo" << viaSudo << "/found/ssh-askpass" << "";
        // sudo alone is not enough: without any askpass helper the plan fails rather than letting
        // sudo prompt on a terminal.
        QTest::newRow("sudo without any helper")
            << QStringList{"mkdir", "sudo"} << cmd << false << "" << "" << "" << QStringList() << ""
            << "No se pudo preparar el diálogo de contraseña para sudo. Instale pkexec o un asistente gráfico como "
               "ssh-askpass.";
        // A found command with no way to elevate is its own error.
        QTest::newRow("neither pkexec nor sudo")
            << QStringList{"mkdir"} << cmd << false << "" << "" << "" << QStringList() << ""
            << "No se encontró pkexec ni sudo: este sistema no ofrece forma de elevar privilegios.";
    }

    void plan()
    {
        QFETCH(QStringList, found);
        QFETCH(QStringList, command);
        QFETCH(bool, alreadyRoot);
        QFETCH(QString, helper);
        QFETCH(QString, inherited);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, askpass);
        QFETCH(QString, error);
        // plan reads SUDO_ASKPASS, so the test sets it per row and restores the previous state,
        // including absence, afterwards.
        const bool had = qEnvironmentVariableIsSet("SUDO_ASKPASS");
        const QByteArray old = qgetenv("SUDO_ASKPASS");
        qputenv("SUDO_ASKPASS", inherited.toUtf8());
        QStringList asked;
        // Records every name looked up, so the order of candidate lookups can be checked.
        const auto lookup = [&](const QString& name) {
            asked << name;
            return found.contains(name) ? QStringLiteral("/found/") + name.section(QLatin1Char('/'), -1) : QString();
        };
        const ElevatedRunner::Plan p =
            ElevatedRunner::plan(command, lookup, alreadyRoot, [helper] { return helper; });
        // The restore happens before any QCOMPARE, because a failing comparison returns from the
        // function and would leave the variable changed for later tests.
        if (had)
            qputenv("SUDO_ASKPASS", old);
        else
            qunsetenv("SUDO_ASKPASS");
        QCOMPARE(p.error, error);
        QCOMPARE(p.ok, error.isEmpty());
        QCOMPARE(p.program, program);
        QCOMPARE(p.arguments, arguments);
        QCOMPARE(p.askpass, askpass);
        // The candidates are tried only until one is found.
        if (askpass == QLatin1String("/found/ssh-askpass"))
            QVERIFY(!asked.contains(QStringLiteral("/usr/lib/ssh/ssh-askpass")));
    }

    void isAskpassRequest()
    {
        using ElevatedRunner::isAskpassRequest;
        // A request is recognised only when the second argument is exactly "--askpass". Further
        // arguments are allowed, but case, an "=value" suffix or a later position rule it out.
        QVERIFY(isAskpassRequest({"tzn", "--askpass"}));
        QVERIFY(isAskpassRequest({"tzn", "--askpass", "[sudo]", "clave:"}));
        QVERIFY(!isAskpassRequest({"tzn"}));
        QVERIFY(!isAskpassRequest({"tzn", "--Askpass"}));
        QVERIFY(!isAskpassRequest({"tzn", "--askpass=1"}));
        QVERIFY(!isAskpassRequest({"tzn", "x", "--askpass"}));
    }

    void classify_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("standardError");
        QTest::addColumn<Result>("result");
        QTest::addColumn<QString>("message");

        // Every authentication failure shares this one message, whatever pkexec or sudo wrote.
        const QString auth = QStringLiteral("No se completó la autenticación como root.");
        const QByteArray dismissed("Error executing command as another user: Request dismissed\n");
        // Success gives an empty message even when standard error has text.
        QTest::newRow("done") << "/usr/bin/pkexec" << 0 << QByteArray("warning") << ElevatedRunner::Done << "";
        // 126 and 127 count as authentication failures under pkexec only when standard error
        // carries pkexec's own "Error executing command as another user" wording.
        QTest::newRow("pkexec dismissed (126)") << "/usr/bin/pkexec" << 126 << dismissed
                                                << ElevatedRunner::AuthenticationFailed << auth;
        QTest::newRow("pkexec not authorised (127)")
            << "/usr/bin/pkexec" << 127
            << QByteArray("Error executing command as another user: Not authorized\n\nThis incident has been reported.\n")
            << ElevatedRunner::AuthenticationFailed << auth;
        // The same 127 with other text is the command's own failure, reported as its trimmed
        // standard error.
        QTest::newRow("the command's own 127 under pkexec")
            << "/usr/bin/pkexec" << 127 << QByteArray("sh: 1: frob: not found\n") << ElevatedRunner::Failed
            << "sh: 1: frob: not found";
        // With nothing on standard error, the message falls back to the exit code.
        QTest::newRow("the command's own 126, silent") << "/usr/bin/pkexec" << 126 << QByteArray()
                                                       << ElevatedRunner::Failed << "El comando terminó con el código 126.";
        // A mention of a password is not enough under pkexec; the text is trimmed of the spaces
        // and newline around it.
        QTest::newRow("the command's own 1 that speaks of a password")
            << "/usr/bin/pkexec" << 1 << QByteArray("  Password file locked  \n") << ElevatedRunner::Failed
            << "Password file locked";
        // sudo's exit 1 with its own messages about password attempts or a missing askpass program
        // is authentication.
        QTest::newRow("sudo: wrong passwords") << "/usr/bin/sudo" << 1
                                               << QByteArray("Sorry, try again.\nsudo: 3 incorrect password attempts\n")
                                               << ElevatedRunner::AuthenticationFailed << auth;
        QTest::newRow("sudo: no helper") << "/usr/bin/sudo" << 1
                                         << QByteArray("sudo: no askpass program specified, try setting SUDO_ASKPASS\n")
                                         << ElevatedRunner::AuthenticationFailed << auth;
        // The sudo match ignores case and also covers the Spanish wording.
        QTest::newRow("sudo in Spanish, any case") << "/usr/bin/sudo" << 1
                                                   << QByteArray("sudo: 3 intentos de CONTRASEÑA incorrectos\n")
                                                   << ElevatedRunner::AuthenticationFailed << auth;
        // A command under sudo that exits 1 while mentioning a password stays the command's
        // failure, so matching depends on sudo's phrasing, not on the word alone.
        QTest::newRow("a command's 1 under sudo naming a password")
            << "/usr/bin/sudo" << 1 << QByteArray("passwd: password unchanged\n") << ElevatedRunner::Failed
            << "passwd: password unchanged";
        QTest::newRow("a command's 126 under sudo") << "/usr/bin/sudo" << 126 << QByteArray() << ElevatedRunner::Failed
                                                    << "El comando terminó con el código 126.";
        QTest::newRow("silent 3") << "/usr/bin/sudo" << 3 << QByteArray() << ElevatedRunner::Failed
                                  << "El comando terminó con el código 3.";
        // The program path decides which rules apply: run directly, pkexec's wording is just the
        // command's output.
        QTest::newRow("run directly: pkexec's words are the command's")
            << "/bin/mkdir" << 127 << dismissed << ElevatedRunner::Failed << QString::fromLatin1(dismissed).trimmed();
    }

    void classify()
    {
        QFETCH(QString, program);
        QFETCH(int, code);
        QFETCH(QByteArray, standardError);
        QFETCH(Result, result);
        QFETCH(QString, message);
        // Pre-filled so the test shows classify always overwrites the message, including with an
        // empty one.
        QString got = QStringLiteral("stale");
        QCOMPARE(ElevatedRunner::classify(program, code, standardError, &got), result);
        QCOMPARE(got, message);
        // A null message pointer is accepted and gives the same result.
        QCOMPARE(ElevatedRunner::classify(program, code, standardError, nullptr), result);
    }

    // Every outcome comes once, on a later turn, and only to a living context.
    void runOutcomes_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<Result>("result");
        QTest::addColumn<QString>("message");
        // Planning errors still come through the callback as NotStarted, carrying the planning
        // message.
        QTest::newRow("empty command") << QStringList() << ElevatedRunner::NotStarted
                                       << "No hay ningún comando que ejecutar.";
        QTest::newRow("missing program") << QStringList{"no-such-program-here"} << ElevatedRunner::NotStarted
                                         << "No se encontró el programa «no-such-program-here».";
        // cat finishes, so it is not left waiting on an open standard input.
        QTest::newRow("a reader of standard input ends") << QStringList{"cat"} << ElevatedRunner::Done << "";
        QTest::newRow("the command's failure")
            << QStringList{"sh", "-c", "echo ' no such thing ' >&2; exit 4"} << ElevatedRunner::Failed << "no such thing";
        // The shell kills itself by signal, which yields the interrupted message rather than an
        // exit code.
        QTest::newRow("a crash") << QStringList{"sh", "-c", "kill -KILL $$"} << ElevatedRunner::Failed
                                 << "El comando se interrumpió.";
    }

    void runOutcomes()
    {
        QFETCH(QStringList, command);
        QFETCH(Result, result);
        QFETCH(QString, message);
        StandIns::PathScope path(m_bin);
        QObject context;
        Outcome o;
        ElevatedRunner::run(&context, command, recorder(&o));
        // No callback may run inside run itself, not even for an immediate failure.
        QCOMPARE(o.calls, 0);
        QVERIFY(QTest::qWaitFor([&] { return o.calls > 0; }, 60000));
        // Gives a duplicate callback time to arrive before the count is checked.
        drain();
        QCOMPARE(o.calls, 1);
        QCOMPARE(o.result, result);
        QCOMPARE(o.message, message);
    }

    // pkexec gets the resolved program first and no SUDO_ASKPASS.
    void runThroughPkexec()
    {
        StandIns::PathScope path(m_bin);
        // The space in the path checks that it reaches mkdir as one argument.
        const QString made = TestEnv::root() + QStringLiteral("/made by root");
        QObject context;
        Outcome o;
        ElevatedRunner::run(&context, {"mkdir", "--", made}, recorder(&o));
        QVERIFY(QTest::qWaitFor([&] { return o.calls > 0; }, 60000));
        QCOMPARE(o.result, ElevatedRunner::Done);
        const QList<StandIns::Run> runs = StandIns::runs(m_bin, QStringLiteral("pkexec"));
        QVERIFY(!runs.isEmpty());
        QCOMPARE(runs.constLast().args, (QStringList{m_bin + QStringLiteral("/mkdir"), "--", made}));
        QCOMPARE(readFile(m_bin + QStringLiteral("/pkexec.askpass")), QByteArray("unset"));
        QVERIFY(QFileInfo(made).isDir());
    }

    void startFailure()
    {
        // A hand-made plan marked ok whose program lies in a folder that does not exist, so
        // starting it fails.
        ElevatedRunner::Plan p;
        p.program = TestEnv::root() + QStringLiteral("/no-such-dir/pkexec");
        p.ok = true;
        QObject context;
        Outcome o;
        ElevatedRunner::runPlan(&context, p, recorder(&o));
        QCOMPARE(o.calls, 0);
        QVERIFY(QTest::qWaitFor([&] { return o.calls > 0; }, 60000));
        drain();
        QCOMPARE(o.calls, 1);
        QCOMPARE(o.result, ElevatedRunner::NotStarted);
        // The message names the full program path of the plan.
        QCOMPARE(o.message, QStringLiteral("No se pudo ejecutar «%1».").arg(p.program));
    }

    // A context that goes silences the callback; the command still runs to
    // its end and its process goes.
    void contextGone()
    {
        StandIns::PathScope path(m_bin);
        const QString made = TestEnv::root() + QStringLiteral("/made after the context");
        // Created on the heap so it can be deleted while the command is still running.
        auto* context = new QObject;
        Outcome o;
        ElevatedRunner::run(context, {"mkdir", "--", made}, recorder(&o));
        // Deleted right after run, before the event loop has turned.
        delete context;
        // The process is a child of the application object, so its disappearance from qApp's
        // children marks the command's end and clean-up.
        QVERIFY(QTest::qWaitFor([] { return qApp->findChildren<QProcess*>().isEmpty(); }, 60000));
        drain();
        // The result never reaches the deleted context, but the directory shows the command itself
        // completed.
        QCOMPARE(o.calls, 0);
        QVERIFY(QFileInfo(made).isDir());
    }

    // The real sudo: run as root it asks nothing and hands the command's
    // own codes back; run as an ordinary user it starts the password
    // helper script, and its refusals count as authentication.
    void realSudo()
    {
        // Resolved here so it can be compared with the program the plan picks.
        const QString sudo = QStandardPaths::findExecutable(QStringLiteral("sudo"));
        if (sudo.isEmpty())
            QSKIP("sudo is not installed (scripts/deps.sh installs it)");
        if (!TestEnv::isRoot())
            QSKIP("needs root to run sudo both as root and as an ordinary user");
        // A folder an ordinary user can reach: the helper, its recorder and
        // the answers it gives.
        const QString shared = TestEnv::root() + QStringLiteral("/shared");
        QVERIFY(QDir().mkpath(shared));
        // 0711 lets the ordinary user pass through the test root without listing it, down to the
        // 0777 shared folder.
        QVERIFY(::chmod(QFile::encodeName(TestEnv::root()).constData(), 0711) == 0);
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 0777) == 0);
        const QString answer = StandIns::write(shared, QStringLiteral("answer"), 0, "echo wrong");
        // Written with 1 instead of 0, unlike answer.
        const QString refuse = StandIns::write(shared, QStringLiteral("refuse"), 1);
        // A space and a single quote in the folder name exercise the script's quoting when sudo
        // runs it.
        const QString helperFolder = shared + QStringLiteral("/helper 'x'");
        QString error;
        const QString helper = ElevatedRunner::writeAskpassHelper(helperFolder, answer, &error);
        QVERIFY2(!helper.isEmpty(), qPrintable(error));

        // As root: no password, the command's code comes back as it is.
        const auto noPkexec = [](const QString& name) {
            // Hides pkexec so the plan must choose sudo with the helper.
            return name == QLatin1String("pkexec") ? QString() : ElevatedRunner::defaultLookup(name);
        };
        struct Case {
            QStringList command;
            Result result;
            QString message;
        };
        const QString made = TestEnv::root() + QStringLiteral("/made through sudo");
        const QList<Case> cases{{{"mkdir", "--", made}, ElevatedRunner::Done, QString()},
                                {{"sh", "-c", "exit 3"}, ElevatedRunner::Failed, "El comando terminó con el código 3."},
                                {{"sh", "-c", "echo 'sudo: password' >&2; exit 2"}, ElevatedRunner::Failed,
                                 "sudo: password"}};
        for (const Case& c : cases) {
            // Running as root, sudo needs no password, so each case shows how the command's own
            // result passes back through sudo.
            const ElevatedRunner::Plan p = ElevatedRunner::plan(c.command, noPkexec, false, [helper] { return helper; });
            QCOMPARE(p.program, sudo);
            QCOMPARE(p.askpass, helper);
            Outcome o;
            // A null context still gets its callback.
            ElevatedRunner::runPlan(nullptr, p, recorder(&o));
            QVERIFY(QTest::qWaitFor([&] { return o.calls > 0; }, 60000));
            QCOMPARE(o.result, c.result);
            QCOMPARE(o.message, c.message);
        }
        QVERIFY(QFileInfo(made).isDir());

        // As an ordinary user, whom sudo asks for a password through the helper.
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("setpriv is not installed");
        // The helper folder and script are 0700; giving them to uid 65534 lets that user enter the
        // folder and run the script.
        QVERIFY(::chown(QFile::encodeName(helperFolder).constData(), 65534, 65534) == 0);
        QVERIFY(::chown(QFile::encodeName(helper).constData(), 65534, 65534) == 0);
        for (const QString& program : {answer, refuse}) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("SUDO_ASKPASS"), program == answer ? helper : refuse);
            // Keeps sudo's messages in English for classify.
            env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
            p.setProcessEnvironment(env);
            p.setWorkingDirectory(shared);
            // With standard input on the null device, sudo can only get a password through the
            // askpass program.
            p.setStandardInputFile(QProcess::nullDevice());
            // setpriv switches real and effective user and group to 65534 and drops supplementary
            // groups, so sudo must ask that user for a password.
            p.start(setpriv, {"--reuid=65534", "--regid=65534", "--clear-groups", sudo, "-A", "--", "/bin/true"});
            QVERIFY(p.waitForFinished(120000));
            QString message;
            // Both a wrong answer and a refusal from the askpass program are read as
            // authentication failures.
            QCOMPARE(ElevatedRunner::classify(sudo, p.exitCode(), p.readAllStandardError(), &message),
                     ElevatedRunner::AuthenticationFailed);
            QCOMPARE(message, QStringLiteral("No se completó la autenticación como root."));
        }
        // The script handed sudo's prompt to the program it names.
        const QList<StandIns::Run> asked = StandIns::runs(shared, QStringLiteral("answer"));
        QVERIFY(!asked.isEmpty());
        // The script passed --askpass first, then sudo's prompt, which names the user "nobody".
        QCOMPARE(asked.constFirst().args.value(0), QStringLiteral("--askpass"));
        QVERIFY2(asked.constFirst().args.mid(1).join(QLatin1Char(' ')).contains(QStringLiteral("nobody")),
                 qPrintable(asked.constFirst().args.join(QLatin1Char('|'))));
        // refuse was called by sudo directly.
        QVERIFY(!StandIns::runs(shared, QStringLiteral("refuse")).isEmpty());
    }

    void script_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QByteArray>("line");
        // The path is placed in single quotes, followed by --askpass and every argument the script
        // received.
        QTest::newRow("plain") << "/opt/tzn/bin/tessa-rine" << QByteArray("exec '/opt/tzn/bin/tessa-rine' --askpass \"$@\"");
        // A single quote is written as '\'': the quoting closes, an escaped quote follows, and it
        // reopens, so "it's" becomes 'it'\''s'.
        QTest::newRow("a quote and a space") << "/opt/it's here/tzn"
                                             << QByteArray("exec '/opt/it'\\''s here/tzn' --askpass \"$@\"");
    }

    // Three exact lines, folder and file 0700; a second write keeps the
    // bytes and the mode.
    void script()
    {
        QFETCH(QString, executable);
        QFETCH(QByteArray, line);
        // The data tag puts a space into the folder path; the missing parent folders must be
        // created.
        const QString folder = TestEnv::root() + QStringLiteral("/run/") + QTest::currentDataTag() + QStringLiteral("/tzn");
        QString error = QStringLiteral("stale");
        const QString path = ElevatedRunner::writeAskpassHelper(folder, executable, &error);
        QCOMPARE(path, folder + QStringLiteral("/askpass.sh"));
        QVERIFY(error.isEmpty());
        // The exact three lines: the shebang, a comment line, and the exec line from the row.
        QCOMPARE(readFile(path), QByteArray("#!/bin/sh\n# Ombrelune Tessarine: asks for the password with its own "
                                            "dialog\n") + line + '\n');
        QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(modeOf(path), mode_t(0700));
        // Only the script is left in the folder, hidden files included, so no temporary file stays
        // behind.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"askpass.sh"});

        // The shell sees the path unchanged.
        QProcess sh;
        // -n makes the shell parse the script without running it, so a quoting mistake shows as a
        // nonzero exit.
        sh.start(QStringLiteral("/bin/sh"), {"-n", path});
        QVERIFY(sh.waitForFinished(30000));
        QCOMPARE(sh.exitCode(), 0);

        struct stat before {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
        // A second call with the same arguments and no error pointer returns the same path.
        QCOMPARE(ElevatedRunner::writeAskpassHelper(folder, executable, nullptr), path);
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
        // The same inode means the existing correct file was kept rather than written again.
        QCOMPARE(after.st_ino, before.st_ino); // kept, not rewritten
    }

    void scriptRunsTheProgram()
    {
        // Reached through a folder name with a quote in it.
        StandIns::write(TestEnv::root() + QStringLiteral("/plain"), QStringLiteral("prog"), 0);
        // The program is reached through a symlinked folder whose name contains a quote, while the
        // recordings land in the real folder.
        QVERIFY(QFile::link(TestEnv::root() + QStringLiteral("/plain"), TestEnv::root() + QStringLiteral("/it's")));
        const QString program = TestEnv::root() + QStringLiteral("/it's/prog");
        const QString path = ElevatedRunner::writeAskpassHelper(TestEnv::root() + QStringLiteral("/run/p"), program, nullptr);
        QProcess p;
        // The arguments carry spaces, including leading and trailing ones, to check that "$@"
        // passes them through intact.
        p.start(path, {"[sudo] clave de x:", "  two  "});
        QVERIFY(p.waitForFinished(30000));
        const QList<StandIns::Run> runs = StandIns::runs(TestEnv::root() + QStringLiteral("/plain"), QStringLiteral("prog"));
        // Exactly one run: the script execs the program once with --askpass ahead of the given
        // arguments.
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.constFirst().args, (QStringList{"--askpass", "[sudo] clave de x:", "  two  "}));
    }

    // What is not the user's own 0700 file with the exact bytes is replaced.
    void scriptReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("other bytes") << "bytes";
        QTest::newRow("mode 0777") << "mode";
        QTest::newRow("a planted link") << "link";
        QTest::newRow("a foreign owner") << "owner";
    }

    void scriptReplaced()
    {
        QFETCH(QString, kind);
        // One folder per kind, so cases do not share a script.
        const QString folder = TestEnv::root() + QStringLiteral("/run/replaced-") + kind;
        const QString path = ElevatedRunner::writeAskpassHelper(folder, QStringLiteral("/bin/tzn"), nullptr);
        const QByteArray good = readFile(path);
        const QString elsewhere = TestEnv::root() + QStringLiteral("/elsewhere-") + kind;
        // Each branch spoils the correct script in a different way before it is written again.
        if (kind == QLatin1String("bytes")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Append));
            f.write("rm -rf ~\n");
        } else if (kind == QLatin1String("mode")) {
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0777), 0);
        } else if (kind == QLatin1String("link")) {
            // The planted link points at a copy with the right bytes and mode, so only being a
            // link makes it wrong.
            QFile::copy(path, elsewhere);
            QCOMPARE(::chmod(QFile::encodeName(elsewhere).constData(), 0700), 0);
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::link(elsewhere, path));
        } else {
            if (!TestEnv::isRoot())
                QSKIP("giving the file to another user needs root");
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        }
        // Writing again returns the same path, whatever was wrong with the file.
        QCOMPARE(ElevatedRunner::writeAskpassHelper(folder, QStringLiteral("/bin/tzn"), nullptr), path);
        QCOMPARE(readFile(path), good);
        QCOMPARE(modeOf(path), mode_t(0700));
        struct stat st {};
        // lstat confirms the path is now a regular file, not a symlink, owned by the running user.
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        QVERIFY(S_ISREG(st.st_mode));
        // The link's target keeps its 0700 mode.
        QCOMPARE(st.st_uid, ::geteuid());
        if (kind == QLatin1String("link"))
            QCOMPARE(modeOf(elsewhere), mode_t(0700)); // the link's target untouched
    }

    // A folder that is a link, another user's, or whose mode cannot be
    // made 0700 is refused, and nothing is written into it.
    void folderRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a planted link") << "link";
        QTest::newRow("a foreign owner") << "owner";
        QTest::newRow("another user's folder of mode 0777") << "open";
    }

    void folderRefused()
    {
        QFETCH(QString, kind);
        // A separate base per kind, with a target folder that a planted link can point at.
        const QString base = TestEnv::root() + QStringLiteral("/refused-") + kind;
        const QString folder = base + QStringLiteral("/tzn");
        QVERIFY(QDir().mkpath(base + QStringLiteral("/target")));
        if (kind == QLatin1String("link")) {
            // The folder the helper would use is itself a symlink to the target.
            QVERIFY(QFile::link(base + QStringLiteral("/target"), folder));
        } else {
            if (!TestEnv::isRoot())
                QSKIP("making another user's folder needs root");
            QVERIFY(QDir().mkpath(folder));
            // Owned by uid 65534: 0700 for the foreign-owner case, 0777 for the open case.
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), kind == QLatin1String("open") ? 0777 : 0700), 0);
        }
        DacDrop drop; // root may not change another user's folder either
        // Confirms the drop is in effect, since otherwise root's rights could hide a refusal.
        QVERIFY(drop.holds());
        QString error;
        // A refused folder gives an empty path and an error that names the folder.
        QCOMPARE(ElevatedRunner::writeAskpassHelper(folder, QStringLiteral("/bin/tzn"), &error), QString());
        QCOMPARE(error, QStringLiteral("No se pudo crear la carpeta %1.").arg(folder));
        // Nothing is written in the folder or, through a link, in its target.
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/askpass.sh")));
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("/target/askpass.sh")));
        // The open folder's mode is left at 0777, so the refusal does not change the folder.
        if (kind == QLatin1String("open"))
            QCOMPARE(modeOf(folder), mode_t(0777));
    }

    void scriptErrors()
    {
        QString error;
        // An empty folder or an empty executable gives an empty path and the general helper error.
        QCOMPARE(ElevatedRunner::writeAskpassHelper(QString(), QStringLiteral("/bin/tzn"), &error), QString());
        QCOMPARE(error, QStringLiteral("No se pudo preparar el diálogo de contraseña."));
        QCOMPARE(ElevatedRunner::writeAskpassHelper(TestEnv::root(), QString(), &error), QString());
        QCOMPARE(error, QStringLiteral("No se pudo preparar el diálogo de contraseña."));
        // The program's own helper lives in the runtime folder.
        const QString own = ElevatedRunner::ownAskpassHelper(&error);
        QCOMPARE(own, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                          + QStringLiteral("/ombrelune-tzn/askpass.sh"));
        // The script points at the running executable, encoded as a file name.
        QVERIFY(readFile(own).contains(QFile::encodeName(QCoreApplication::applicationFilePath())));
    }
};

TZN_TEST_CORE_MAIN(TestElevatedRunner)
#include "tst_elevatedrunner.moc"
