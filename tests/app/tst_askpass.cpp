// The password-prompt mode: what reaches standard output (on a pipe, as
// sudo gives it), the prompt, the translations it loads, the dialog's
// width and field, the refusal of a terminal, and the real program
// answering sudo under an X server, typed into as a user would.
#include "app/askpass.h"

#include "desktop/elevatedrunner.h"
#include "standins.h"
#include "testenv.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct Seen {
    int code = -1;
    QByteArray out;
    QString prompt;
    QString title;
    int width = 0;
    QStringList fieldTexts; // every text the field held, in order
    QString qtUndo;          // a Qt base text while the dialog was open
};

// Runs the mode with standard output on a pipe; `act` does what the user
// does once the dialog shows.
Seen runMode(const QStringList& arguments, const std::function<void(AskpassDialog*, QLineEdit*)>& act)
{
    Seen seen;
    int fds[2];
    // If the pipe cannot be made, the result goes back with code -1 and nothing read, so every
    // comparison in the caller fails instead of the test waiting on a dialog.
    if (::pipe(fds) != 0)
        return seen;
    // Flushing before the swap keeps anything already buffered for the real standard output out of
    // the pipe.
    std::fflush(stdout);
    // The original descriptor is kept to restore later; after dup2 the pipe's write end lives only
    // as descriptor 1, so closing fds[1] leaves one writer, and the read loop below reaches end of
    // file once descriptor 1 is put back.
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(fds[1], STDOUT_FILENO);
    ::close(fds[1]);
    // The test log writes to standard output too: keep it out meanwhile.
    const QtMessageHandler logger = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // showDialog blocks in its own event loop until the dialog closes, so a 10 ms timer, serviced
    // by that loop, polls for the dialog and acts from inside it.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<AskpassDialog*>(QApplication::activeModalWidget());
        // Ticks before the dialog is the active modal widget do nothing; the first tick that finds
        // it stops the timer, so the text is read and `act` runs exactly once.
        if (!dialog)
            return;
        timer.stop();
        auto* field = dialog->findChild<QLineEdit*>();
        // Every change of the field's text is recorded in order, so answers() can check what was
        // typed, what overwrote it and what the field held last.
        QObject::connect(field, &QLineEdit::textChanged, [&seen](const QString& t) { seen.fieldTexts << t; });
        seen.prompt = dialog->findChild<QLabel*>(QStringLiteral("askpassPrompt"))->text();
        seen.title = dialog->windowTitle();
        seen.width = dialog->width();
        // Read while the dialog is still open, because languages() also checks that Qt's
        // translation is gone once it has closed.
        seen.qtUndo = QCoreApplication::translate("QLineEdit", "&Undo");
        act(dialog, field);
    });
    timer.start(10);
    seen.code = Askpass::showDialog(arguments);
    // The log handler and the output descriptor are restored only after showDialog returns, and
    // stdout is flushed first, so the password the mode printed lands in the pipe and not on the
    // terminal.
    qInstallMessageHandler(logger);
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    char buffer[4096];
    ssize_t n;
    // With no write end left open, read returns 0 at end of file and the loop stops after
    // collecting everything the mode wrote.
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        seen.out.append(buffer, n);
    ::close(fds[0]);
    return seen;
}

} // namespace

class TestAskpass : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test starts with no stored language, so the dialog uses its Spanish source texts unless
    // a row sets one.
    void init() { QSettings().remove(QStringLiteral("language")); }

    void answers_data()
    {
        QTest::addColumn<QStringList>("prompt");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QString>("shown");

        // The prompt words are joined with spaces into the label; the typed é reaches standard
        // output as the UTF-8 bytes c3 a9, followed by one newline.
        QTest::newRow("typed, Return") << QStringList{"[sudo]", "clave", "de", "ana:"} << "s3cr ét" << "return" << 0
                                       << QByteArray("s3cr \xc3\xa9t\n") << "[sudo] clave de ana:";
        // With no prompt arguments the label falls back to "Contraseña:", and an empty password
        // still prints a lone newline with code 0.
        QTest::newRow("empty password, Return") << QStringList() << "" << "return" << 0 << QByteArray("\n")
                                                << "Contraseña:";
        // The arguments are joined with one space and only the whole text is trimmed: "  a " + " "
        // + " b  " gives "  a   b  ", which trims to "a   b", with three spaces kept inside.
        QTest::newRow("joined and trimmed, Aceptar") << QStringList{"  a ", " b  "} << "x" << "ok" << 0
                                                     << QByteArray("x\n") << "a   b";
        // A prompt made only of blanks trims to empty, so the default label is shown.
        QTest::newRow("blank prompt") << QStringList{" ", ""} << "x" << "ok" << 0 << QByteArray("x\n") << "Contraseña:";
        // Escape, the Cancelar button and closing the window all give code 1 and print nothing,
        // not even a newline.
        QTest::newRow("Escape") << QStringList{"p:"} << "abc" << "escape" << 1 << QByteArray() << "p:";
        QTest::newRow("Cancelar") << QStringList{"p:"} << "abc" << "cancel" << 1 << QByteArray() << "p:";
        QTest::newRow("window closed") << QStringList{"p:"} << "abc" << "close" << 1 << QByteArray() << "p:";
    }

    void answers()
    {
        QFETCH(QStringList, prompt);
        QFETCH(QString, typed);
        QFETCH(QString, action);
        QFETCH(int, code);
        QFETCH(QByteArray, out);
        QFETCH(QString, shown);
        const Seen seen = runMode(QStringList{"tessa-rine", "--askpass"} + prompt, [&](AskpassDialog* d, QLineEdit* f) {
            // Each character is sent as the text of a key event, so accented letters arrive as
            // typed text without needing a key code.
            for (const QChar c : typed) // typed key by key, accents too
                QTest::sendKeyEvent(QTest::Click, f, Qt::Key_unknown, QString(c), Qt::NoModifier);
            if (action == QLatin1String("return")) {
                QTest::keyClick(f, Qt::Key_Return);
            } else if (action == QLatin1String("escape")) {
                QTest::keyClick(f, Qt::Key_Escape);
            } else if (action == QLatin1String("close")) {
                d->close();
            } else {
                // Buttons are found by their Spanish texts, the language init() leaves in force.
                const QString text = action == QLatin1String("ok") ? QStringLiteral("Aceptar") : QStringLiteral("Cancelar");
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->text() == text)
                        b->click();
            }
        });
        QCOMPARE(seen.code, code);
        QCOMPARE(seen.out, out);
        QCOMPARE(seen.prompt, shown);
        QCOMPARE(seen.title, QStringLiteral("Ombrelune Tessarine — autenticación"));
        QVERIFY(seen.width >= 380 && seen.width <= 560);
        // The field ends empty either way, overwritten first.
        QVERIFY(seen.fieldTexts.isEmpty() || seen.fieldTexts.constLast().isEmpty());
        // A non-empty password must have been in the field, and later a run of as many x
        // characters as it has; an empty one leaves nothing to check.
        if (!typed.isEmpty()) {
            QVERIFY(seen.fieldTexts.contains(typed));
            QVERIFY(seen.fieldTexts.contains(QString(typed.size(), QLatin1Char('x'))));
        }
    }

    // The program's translation (none for Spanish, the language of its
    // texts) and Qt's, both gone with the dialog.
    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("qtUndo");
        const QString spanish = QStringLiteral("Ombrelune Tessarine — autenticación");
        // No stored language and "es" give the same texts, since Spanish is the source language;
        // Qt's own text still follows the chosen language.
        QTest::newRow("none") << "" << spanish << "&Deshacer";
        QTest::newRow("es") << "es" << spanish << "&Deshacer";
        QTest::newRow("fr") << "fr" << "Ombrelune Tessarine — authentification" << "&Annuler";
        QTest::newRow("en") << "en" << "Ombrelune Tessarine — authentication" << "&Undo";
    }

    void languages()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, qtUndo);
        if (!language.isEmpty())
            QSettings().setValue(QStringLiteral("language"), language);
        // The dialog is refused at once; only the texts read while it was open matter here.
        const Seen seen = runMode({"tessa-rine", "--askpass"}, [](AskpassDialog* d, QLineEdit*) { d->reject(); });
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.qtUndo, qtUndo);
        // After the dialog is gone both Qt's and the program's translators are off again, so both
        // texts come back untranslated.
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
        QCOMPARE(QCoreApplication::translate("AskpassDialog", "Contraseña:"), QStringLiteral("Contraseña:"));
    }

    void dialog()
    {
        AskpassDialog narrow(QStringLiteral("p:"));
        narrow.show();
        // Comparing the width with itself bounded to 380–560 holds only when it already lies in
        // that range.
        QCOMPARE(narrow.width(), qBound(380, narrow.width(), 560));
        // A 200-word prompt keeps the width within the cap and makes the label wrap onto more than
        // three lines.
        AskpassDialog wide(QString(QStringLiteral("palabra ")).repeated(200));
        wide.show();
        QVERIFY(wide.width() >= 380 && wide.width() <= 560);
        QVERIFY(wide.findChild<QLabel*>(QStringLiteral("askpassPrompt"))->height() > 3 * wide.fontMetrics().height());

        // The toggle shows and hides the text without changing it.
        auto* field = narrow.findChild<QLineEdit*>();
        auto* toggle = narrow.findChild<QToolButton*>();
        QCOMPARE(toggle->toolTip(), QStringLiteral("Mostrar u ocultar la contraseña"));
        QTest::keyClicks(field, QStringLiteral("abc"));
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        toggle->click();
        QCOMPARE(field->echoMode(), QLineEdit::Normal);
        toggle->click();
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        // Toggling the echo mode twice leaves the typed "abc" intact; clearPassword then empties
        // it.
        QCOMPARE(narrow.password(), QStringLiteral("abc"));
        narrow.clearPassword();
        QCOMPARE(narrow.password(), QString());
    }

    // A terminal on standard output gets no password and no dialog.
    void terminalRefused()
    {
        // A pseudo-terminal pair: the slave end becomes standard output, so showDialog finds a
        // terminal there.
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
        const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
        QVERIFY(slave >= 0);
        std::fflush(stdout);
        const int saved = ::dup(STDOUT_FILENO);
        ::dup2(slave, STDOUT_FILENO);
        // Counts every dialog the timer finds and refuses; the test expects none.
        int shown = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<AskpassDialog*>(QApplication::activeModalWidget())) {
                ++shown;
                d->reject();
            }
        });
        timer.start(10);
        const int code = Askpass::showDialog({"tessa-rine", "--askpass"});
        std::fflush(stdout);
        ::dup2(saved, STDOUT_FILENO);
        ::close(saved);
        ::close(slave);
        ::fcntl(master, F_SETFL, O_NONBLOCK);
        char buffer[64];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        ::close(master);
        QCOMPARE(code, 1);
        QCOMPARE(shown, 0);
        // Either -1 (nothing to read) or 0 means no password reached the terminal.
        QVERIFY(n <= 0);
    }

    // The real program, started by sudo's helper script, shows its dialog
    // on an X server; the password typed there reaches sudo exactly.
    void realProgramAnswersSudo()
    {
        const QString program = qEnvironmentVariable("TZN_BUILD_DIR") + QStringLiteral("/bin/tessa-rine");
        if (!QFileInfo(program).isExecutable())
            QSKIP("the program is not built");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("xdotool or Xvfb is not installed (scripts/deps.sh installs both)");
        XvfbServer x;
        QVERIFY(!x.display().isEmpty());
        const QString bin = TestEnv::root() + QStringLiteral("/bin");
        // Links to these few system programs go into the folder that is put first on PATH below.
        StandIns::linkPrograms(bin, {"sh", "true", "mkdir", "mv", "printf", "pwd"});
        // sudo asks its helper as the real one does and keeps the line it read.
        StandIns::write(bin, QStringLiteral("sudo"), 0,
                        "\"$SUDO_ASKPASS\" '[sudo] contraseña para ana:' > \"$0.line\" || exit 1");
        QString error;
        // The helper's path comes back empty on failure, with the reason in `error`.
        const QString helper =
            ElevatedRunner::writeAskpassHelper(TestEnv::root() + QStringLiteral("/rt/ombrelune-tzn"), program, &error);
        QVERIFY2(!helper.isEmpty(), qPrintable(error));

        // PATH, DISPLAY and the platform are changed only around plan and runPlan, and put back
        // right after.
        const QByteArray oldPath = qgetenv("PATH");
        const QByteArray oldDisplay = qgetenv("DISPLAY");
        const QByteArray oldPlatform = qgetenv("QT_QPA_PLATFORM");
        qputenv("PATH", QFile::encodeName(bin) + ':' + oldPath);
        qputenv("DISPLAY", x.display().toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
        // Hiding pkexec from the lookup leaves sudo as the way to elevate, which the check of
        // plan.program confirms.
        const auto lookup = [&](const QString& name) {
            return name == QLatin1String("pkexec") ? QString() : ElevatedRunner::defaultLookup(name);
        };
        const ElevatedRunner::Plan plan = ElevatedRunner::plan({"true"}, lookup, false, [helper] { return helper; });
        int calls = 0;
        ElevatedRunner::Result result = ElevatedRunner::NotStarted;
        // The callback counts its calls and keeps the result; the waits below poll `calls` to
        // learn when the run has ended.
        ElevatedRunner::runPlan(nullptr, plan, [&](ElevatedRunner::Result r, const QString&) {
            ++calls;
            result = r;
        });
        qputenv("PATH", oldPath);
        qputenv("DISPLAY", oldDisplay);
        qputenv("QT_QPA_PLATFORM", oldPlatform);
        QCOMPARE(plan.program, bin + QStringLiteral("/sudo"));

        // Waits for the dialog's window on the X server, then types.
        const auto xdotool = [&](const QStringList& args) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DISPLAY"), x.display());
            p.setProcessEnvironment(env);
            p.start(QStringLiteral("xdotool"), args);
            // A hung xdotool is killed after a minute and then waited for again, so it is gone
            // before its output is read.
            if (!p.waitForFinished(60000))
                p.kill();
            p.waitForFinished(10000);
            return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        };
        QString window;
        QVERIFY(QTest::qWaitFor([&] {
            // Only the first matching window id is kept; the wait also ends once the run has
            // finished, so a run that ended without a dialog does not wait out the whole minute.
            window = xdotool({"search", "--onlyvisible", "--name", "autenticación"}).section(QLatin1Char('\n'), 0, 0);
            return !window.isEmpty() || calls > 0;
        }, 60000));
        QVERIFY(!window.isEmpty());
        xdotool({"windowfocus", "--sync", window});
        xdotool({"type", "--delay", "20", "s3cr3t"});
        xdotool({"key", "Return"});
        QVERIFY(QTest::qWaitFor([&] { return calls > 0; }, 60000));
        QCOMPARE(result, ElevatedRunner::Done);
        QFile line(bin + QStringLiteral("/sudo.line"));
        QVERIFY(line.open(QIODevice::ReadOnly));
        // sudo.line holds exactly what the helper printed: the typed password and one newline.
        QCOMPARE(line.readAll(), QByteArray("s3cr3t\n"));
        const QList<StandIns::Run> runs = StandIns::runs(bin, QStringLiteral("sudo"));
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.constFirst().args, (QStringList{"-A", "--", bin + QStringLiteral("/true")}));
    }
};

TZN_TEST_MAIN(TestAskpass)
#include "tst_askpass.moc"
