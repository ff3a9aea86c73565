// Previews made by external programs: the install hint by distribution,
// what shows when a program is missing or says nothing, merged channels,
// the 7-Zip fallbacks, the time-out, the output limit, absolute paths, and
// that another selection kills the running program and drops its output.
// The real programs run where they can show the case; stand-ins on PATH
// only for silence, slowness and output of their own.
#include "base/sizeformat.h"
#include "preview/installhint.h"
#include "preview/previewwindow.h"

#include "doctools.h"
#include "previewprobe.h"
#include "standins.h"
#include "temptree.h"
#include "testenv.h"

#include <QLabel>
#include <QProcess>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>
#include <QThread>

namespace {

// Expected text of the .doc message page when no program reads the file; the tests append the
// install command, so the text ends with the line that introduces it.
const char kDocMessage[] = "El formato .doc binario heredado no tiene vista previa nativa.\nGuarde el documento como "
                           ".docx para obtener vista previa.\n\nO instale catdoc:\n";
const char kXlsMessage[] = "El formato .xls binario heredado no tiene vista previa nativa.\nGuarde el archivo como "
                           ".xlsx para obtener vista previa.\n\nO instale catdoc:\n";
// Unlike the .doc and .xls texts, the .ppt text speaks of a visual preview and of converting.
const char kPptMessage[] = "El formato .ppt binario heredado no tiene vista previa visual.\nConvierta a .pptx para "
                           "obtener vista previa completa.\n\nO instale catdoc:\n";

// A process id read from a file a stand-in wrote; 0 until it is there.
qint64 pidIn(const QString& path)
{
    // trimmed() drops the newline that echo writes, and toLongLong() gives 0 for a missing, empty
    // or half-written file, so callers can poll for a value above 0.
    return DocTools::readFile(path).trimmed().toLongLong();
}

// True while the process exists and has not ended (a zombie has ended).
bool running(qint64 pid)
{
    // /proc/<pid>/stat is empty once the process is gone and reaped, or if it cannot be read; both
    // count as not running.
    const QByteArray stat = DocTools::readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.isEmpty())
        return false;
    // The state letter follows the command name in parentheses, and that name may itself contain
    // ')', so the last one is used. For "1234 (sh) Z ...", close is 8 and the letter at 10 is 'Z'.
    const int close = stat.lastIndexOf(')');
    // A line without ')' cannot be parsed and is treated as still running, so a wait on it times
    // out rather than passes.
    return close < 0 || stat.mid(close + 2, 1) != "Z";
}

} // namespace

using namespace PreviewProbe;

// Each slot builds its own PreviewWindow; PATH is changed only inside a PathScope, so slots that
// set none run the real programs.
class PreviewWindowTest : public QObject {
    Q_OBJECT
private:
    // Owns the temporary directories and files that every slot below uses.
    TempTree m_tree;
    QString m_dir;
    // Scripts written here by standIn shadow the real program of the same name while standInPath()
    // is in force; each slot removes its script at the end.
    QString m_bin;   // stand-ins, first on PATH
    QString m_empty; // a PATH with no program at all

    // Absolute path of a fixture in m_dir.
    QString file(const QString& name) const { return m_dir + QLatin1Char('/') + name; }

    // Writes a /bin/sh script with the given body and makes it executable by its owner, so it can
    // run when found on PATH.
    void standIn(const QString& name, const QByteArray& body)
    {
        QVERIFY(DocTools::writeFile(m_bin + QLatin1Char('/') + name, "#!/bin/sh\n" + body + "\n"));
        QVERIFY(QFile::setPermissions(m_bin + QLatin1Char('/') + name,
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    // m_bin comes first so its scripts win, and the real PATH follows so every other program is
    // still found.
    QString standInPath() const { return m_bin + QLatin1Char(':') + qEnvironmentVariable("PATH"); }

    // Rebuilds the facts page the window shows for a media file with no program answer: name, MIME
    // comment and name, size and modification time in the current locale's long format. The
    // window's text must match it character for character.
    QString mediaFacts(const QString& name) const
    {
        const QFileInfo info(file(name));
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(info.filePath());
        return QStringLiteral("Nombre:     %1\nTipo:       %2 (%3)\nTamaño:     %4\nModificado: %5")
            .arg(name, mime.comment(), mime.name(), SizeFormat::both(info.size()),
                 QLocale().toString(info.lastModified(), QLocale::LongFormat));
    }
    // The same for an archive whose contents cannot be listed: name, size and MIME comment, then a
    // fixed note.
    QString archiveFacts(const QString& name) const
    {
        const QFileInfo info(file(name));
        return QStringLiteral("Archivo: %1\nTamaño: %2\nTipo: %3\n\n(La lista de contenidos de este formato\nno está "
                              "disponible sin herramientas del sistema.)")
            .arg(name, SizeFormat::both(info.size()), QMimeDatabase().mimeTypeForFile(info.filePath()).comment());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Fixtures, scripts and an empty directory live apart in the same temporary tree.
        m_dir = m_tree.path(QStringLiteral("fx"));
        m_bin = m_tree.path(QStringLiteral("bin"));
        m_empty = m_tree.path(QStringLiteral("nada"));
        for (const QString& d : {m_dir, m_bin, m_empty})
            QVERIFY(QDir().mkpath(d));
        // The Python script writes the remaining fixtures used below (tono.wav, copia.tar,
        // musica.rar, larga.tar, -v.tar) into m_dir; without them most slots fail.
        const QByteArray fixtures = DocTools::readFile(TestEnv::dataDir() + QStringLiteral("/previewfixtures.py"));
        QVERIFY(!fixtures.isEmpty());
        QVERIFY(DocTools::python(QString::fromUtf8(fixtures), {m_dir}));
        // Legacy office suffixes on bytes no program reads as text.
        for (const char* name : {"carta.doc", "ciudades.xls", "charla.ppt", "roto.7z"})
            QVERIFY(DocTools::writeFile(file(QLatin1String(name)), QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1\0\0", 10)));
        // The explicit length keeps the zero bytes, which would otherwise end the literal;
        // mediaErrorShown relies on ffprobe rejecting this file.
        QVERIFY(DocTools::writeFile(file(QStringLiteral("roto.wav")), QByteArray("RIFF\x24\0\0\0WAVEjunkjunkjunk", 24)));
        // Its text is what newRequestDropsTheProgram expects once the old program's output is
        // dropped.
        QVERIFY(DocTools::writeFile(file(QStringLiteral("notas.txt")), "uno\ndos\n"));
        // Kept in its own directory so 7z, run from there, stores the bare name dentro.txt.
        m_tree.file(QStringLiteral("siete/dentro.txt"), "siete\n");
        // Needs a real 7z on the host; -bd turns off its progress indicator.
        const DocTools::Run r = DocTools::run(QStringLiteral("7z"), {"a", "-bd", file(QStringLiteral("archivo.7z")),
                                                                     "dentro.txt"}, m_tree.path(QStringLiteral("siete")));
        QCOMPARE(r.code, 0);
    }

    void installHint_data()
    {
        // Each row gives os-release contents and the install command expected from them.
        QTest::addColumn<QByteArray>("osRelease");
        QTest::addColumn<QString>("expected");
        // An empty value writes no file at all, and the missing file falls back to apt.
        QTest::newRow("no file") << QByteArray() << "sudo apt install catdoc";
        QTest::newRow("debian") << QByteArray("PRETTY_NAME=\"Debian\"\nID=debian\n") << "sudo apt install catdoc";
        QTest::newRow("ubuntu") << QByteArray("ID=ubuntu\nID_LIKE=debian\n") << "sudo apt install catdoc";
        QTest::newRow("rhel and fedora") << QByteArray("ID=\"rocky\"\nID_LIKE=\"rhel centos fedora\"\n")
                                         << "sudo dnf install catdoc";
        QTest::newRow("fedora") << QByteArray("ID=fedora\n") << "sudo dnf install catdoc";
        QTest::newRow("suse") << QByteArray("ID=\"opensuse-leap\"\nID_LIKE=\"suse opensuse\"\n")
                              << "sudo zypper install catdoc";
        QTest::newRow("arch-like") << QByteArray("ID=manjaro\nID_LIKE=arch\n") << "sudo pacman -S catdoc";
        // VERSION_CODENAME contains "arch", but only the ID lines decide, so Debian's apt wins.
        QTest::newRow("other lines do not count") << QByteArray("ID=debian\nVERSION_CODENAME=archer\n")
                                                  << "sudo apt install catdoc";
        // "Fedora" does not match "fedora", so the default apt stays.
        QTest::newRow("case-sensitive") << QByteArray("ID=Fedora\n") << "sudo apt install catdoc";
    }
    void installHint()
    {
        QFETCH(QByteArray, osRelease);
        QFETCH(QString, expected);
        // One file per data tag keeps the rows from reading each other's file.
        const QString path = m_tree.path(QStringLiteral("os-release-%1").arg(QTest::currentDataTag()));
        if (!osRelease.isEmpty())
            QVERIFY(DocTools::writeFile(path, osRelease));
        QCOMPARE(InstallHint::commandFor(QStringLiteral("catdoc"), path), expected);
    }

    // Nothing on PATH: messages with the install hint, the facts pages.
    void missingPrograms_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("expected");
        // Uses the host's own os-release, so the expected text follows the machine the test runs
        // on.
        const QString hint = InstallHint::command(QStringLiteral("catdoc"));
        QTest::newRow("doc") << "carta.doc" << int(MessagePage) << QString::fromUtf8(kDocMessage) + hint;
        QTest::newRow("xls") << "ciudades.xls" << int(MessagePage) << QString::fromUtf8(kXlsMessage) + hint;
        QTest::newRow("ppt") << "charla.ppt" << int(MessagePage) << QString::fromUtf8(kPptMessage) + hint;
        // A media file with no prober lands on the text page, while the office formats and the
        // archives land on the message page.
        QTest::newRow("wav") << "tono.wav" << int(TextPage) << mediaFacts(QStringLiteral("tono.wav"));
        QTest::newRow("tar") << "copia.tar" << int(MessagePage) << archiveFacts(QStringLiteral("copia.tar"));
        QTest::newRow("rar") << "musica.rar" << int(MessagePage) << archiveFacts(QStringLiteral("musica.rar"));
    }
    void missingPrograms()
    {
        QFETCH(QString, name);
        QFETCH(int, page);
        QFETCH(QString, expected);
        // PATH names only the empty directory while path lives, so no program can be found.
        StandIns::PathScope path(m_empty);
        PreviewWindow w;
        // No waiting here: with nothing to start, the result must already be on screen when
        // previewFile returns.
        w.previewFile(file(name));
        // Shown at once: no program to wait for.
        QCOMPARE(w.stack->currentIndex(), page);
        QCOMPARE(shown(w), expected);
    }

    // Programs that print nothing but white space count as no answer; one
    // that fails but printed text shows it.
    void blankOutput_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // Spaces and newlines alone count as no output, so the page is the same as with no catdoc
        // at all.
        QTest::newRow("catdoc blank") << "catdoc" << QByteArray("printf '  \\n\\n'") << "carta.doc"
                                      << QString::fromUtf8(kDocMessage) + InstallHint::command(QStringLiteral("catdoc"));
        // Exiting with an error and no output falls back to the facts page.
        QTest::newRow("ffprobe silent") << "ffprobe" << QByteArray("exit 1") << "tono.wav"
                                        << mediaFacts(QStringLiteral("tono.wav"));
        QTest::newRow("tar blank") << "tar" << QByteArray("echo") << "copia.tar" << archiveFacts(QStringLiteral("copia.tar"));
        // Despite exit code 2, the printed line is shown as the preview.
        QTest::newRow("tar fails with text") << "tar" << QByteArray("echo 'parte/listada.txt'; exit 2") << "copia.tar"
                                             << "parte/listada.txt\n";
    }
    void blankOutput()
    {
        QFETCH(QString, program);
        QFETCH(QByteArray, body);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        standIn(program, body);
        StandIns::PathScope path(standInPath());
        PreviewWindow w;
        QVERIFY(show(w, file(name)));
        QCOMPARE(shown(w), expected);
        // Removed so later slots reach the real program again.
        QFile::remove(m_bin + QLatin1Char('/') + program);
    }

    // ffprobe's error report arrives on standard error, merged in.
    void mediaErrorShown()
    {
        // Runs the real ffprobe; its report on standard error begins with the file path and a
        // colon, which only shows if both channels are merged.
        PreviewWindow w;
        QVERIFY(show(w, file(QStringLiteral("roto.wav"))));
        QCOMPARE(w.stack->currentIndex(), int(TextPage));
        QVERIFY2(shown(w).contains(file(QStringLiteral("roto.wav")) + QLatin1Char(':')), qPrintable(shown(w)));
    }

    // 7z, else 7zz, else 7za.
    void sevenZipFallbacks_data()
    {
        // No row for 7z: each row leaves only one fallback program on PATH.
        QTest::addColumn<QString>("program");
        QTest::newRow("7zz") << "7zz";
        QTest::newRow("7za") << "7za";
    }
    void sevenZipFallbacks()
    {
        QFETCH(QString, program);
        // A directory holding nothing but links to the one program, so the window cannot reach 7z.
        const QString only = m_tree.path(QStringLiteral("only-") + program);
        StandIns::linkPrograms(only, {program});
        QVERIFY(QFile::exists(only + QLatin1Char('/') + program));
        StandIns::PathScope path(only);
        PreviewWindow w;
        QVERIFY(show(w, file(QStringLiteral("archivo.7z"))));
        // "Listing archive: " followed by the path is the header the 7-Zip programs print before
        // the listing.
        QVERIFY2(shown(w).contains(QStringLiteral("Listing archive: ") + file(QStringLiteral("archivo.7z"))),
                 qPrintable(shown(w)));
        QVERIFY(shown(w).contains(QStringLiteral("dentro.txt")));
    }

    // A relative name that reads like an option reaches tar as an absolute
    // path.
    void relativePathMadeAbsolute()
    {
        // The working directory is restored before any check, because a failing QVERIFY returns at
        // once and would leave it changed for later slots.
        const QString old = QDir::currentPath();
        QDir::setCurrent(m_dir);
        PreviewWindow w;
        // Given as is, "-v.tar" would be read by tar as an option; the window must pass the
        // absolute path.
        const bool done = show(w, QStringLiteral("-v.tar"));
        QDir::setCurrent(old);
        QVERIFY(done);
        QCOMPARE(shown(w), QStringLiteral("guion/cuatro.txt\n"));
    }

    void outputLimit()
    {
        // The real tar listing, used both to prove the fixture is over the limit and as the
        // expected prefix.
        const DocTools::Run listing = DocTools::run(QStringLiteral("tar"), {"-tf", file(QStringLiteral("larga.tar"))});
        // 614400 is larger than the 524288 the window keeps, so truncation must take place.
        QCOMPARE(listing.out.size(), 614400);
        PreviewWindow w;
        QVERIFY(show(w, file(QStringLiteral("larga.tar"))));
        // The window shows exactly the first 524288 bytes of the listing.
        QCOMPARE(shown(w), QString::fromUtf8(listing.out.left(524288)));
    }

    // A program that never stops printing is stopped at the limit.
    void endlessOutput()
    {
        // exec keeps the recorded pid for yes itself, which prints 16-character lines without end.
        standIn(QStringLiteral("tar"), "echo $$ > '" + QFile::encodeName(m_tree.path("endless.pid")) + "'\n"
                                       "exec /usr/bin/yes 0123456789abcde");
        StandIns::PathScope path(standInPath());
        PreviewWindow w;
        QVERIFY(show(w, file(QStringLiteral("copia.tar"))));
        const QString text = shown(w);
        // 524288 / 16 = 32768 whole lines, so the cut falls on a line boundary and the startsWith
        // check below holds.
        QCOMPARE(text.size(), 524288);
        QVERIFY(text.startsWith(QStringLiteral("0123456789abcde\n0123456789abcde\n")));
        // Reaching the limit must also stop the program, not just stop reading from it.
        QTRY_VERIFY_WITH_TIMEOUT(!running(pidIn(m_tree.path("endless.pid"))), 30000);
        QFile::remove(m_bin + QStringLiteral("/tar"));
    }

    // ffprobe's limit is 8 seconds: a program still running then is killed
    // and the facts page shows.
    void timeOut()
    {
        const QString pidFile = m_tree.path("slow.pid");
        // sleep 600 runs far past the 8-second limit; exec keeps the recorded pid.
        standIn(QStringLiteral("ffprobe"), "echo $$ > '" + QFile::encodeName(pidFile) + "'\nexec /bin/sleep 600");
        StandIns::PathScope path(standInPath());
        PreviewWindow w;
        w.previewFile(file(QStringLiteral("tono.wav")));
        // Waiting until the script has started makes sure the loading message is checked while the
        // program runs.
        QTRY_VERIFY_WITH_TIMEOUT(pidIn(pidFile) > 0, 30000);
        QCOMPARE(w.messageLabel->text(), QStringLiteral("Cargando vista previa…"));
        // Up to 60 seconds for the 8-second limit to fire on a slow host.
        QTRY_VERIFY_WITH_TIMEOUT(!loading(w), 60000);
        QCOMPARE(shown(w), mediaFacts(QStringLiteral("tono.wav")));
        // The timed-out program must be killed, not just abandoned.
        QTRY_VERIFY_WITH_TIMEOUT(!running(pidIn(pidFile)), 30000);
        QFile::remove(m_bin + QStringLiteral("/ffprobe"));
    }

    // Another file while a program runs: it is killed and what it printed
    // never shows, also when it had already ended unseen.
    void newRequestDropsTheProgram_data()
    {
        QTest::addColumn<bool>("ended");
        QTest::newRow("still running") << false;
        QTest::newRow("already ended") << true;
    }
    void newRequestDropsTheProgram()
    {
        QFETCH(bool, ended);
        // A pid file for each row, so the second row cannot read the first row's pid.
        const QString pidFile = m_tree.path(QStringLiteral("old-%1.pid").arg(ended));
        // VIEJO is the output that must never reach the window.
        standIn(QStringLiteral("tar"), "echo $$ > '" + QFile::encodeName(pidFile) + "'\necho VIEJO\n"
                                       + (ended ? "exit 0" : "exec /bin/sleep 600"));
        StandIns::PathScope path(standInPath());
        PreviewWindow w;
        w.previewFile(file(QStringLiteral("copia.tar")));
        // qWaitFor keeps the event loop running while the script starts.
        QVERIFY(QTest::qWaitFor([&] { return pidIn(pidFile) > 0; }, 30000));
        const qint64 pid = pidIn(pidFile);
        // msleep blocks the event loop, so the window's QProcess never learns the program ended;
        // running() reports a zombie as ended.
        if (ended) {
            // Wait for the end without letting the window hear of it.
            QDeadlineTimer deadline(30000);
            while (running(pid) && !deadline.hasExpired())
                QThread::msleep(5);
            QVERIFY(!running(pid));
        }
        // Selecting another file must kill or reap the old program and discard its output.
        QVERIFY(show(w, file(QStringLiteral("notas.txt"))));
        QTRY_VERIFY_WITH_TIMEOUT(!running(pid), 30000);
        // The window must also delete its QProcess objects, not only the processes.
        QTRY_VERIFY(w.findChildren<QProcess*>().isEmpty());
        // Only the new file's text is shown, with no trace of VIEJO.
        QCOMPARE(shown(w), QStringLiteral("uno\ndos\n"));
        QFile::remove(m_bin + QStringLiteral("/tar"));
    }
};

TZN_TEST_MAIN(PreviewWindowTest)
#include "tst_previewprograms.moc"
