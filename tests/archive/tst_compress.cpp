// Archive creation through 7-Zip: real archives from 7zz and 7z in every
// format, read back by 7zz, by the program's own readers and by unzip and
// tar; failures (through a stand-in 7-Zip) that must leave an older archive
// as it was and nothing of the job behind; the administrator command line
// run as an ordinary command; names that 7-Zip must not read as patterns.
#include "archive/archive.h"
#include "archive/compress.h"

#include "archivetools.h"
#include "temptree.h"
#include "testenv.h"

#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <csignal>

using namespace ArchiveTools;

namespace {

// Wait limit in milliseconds (two minutes), used for every wait below on a job, on 7-Zip or on an
// extracting tool.
constexpr int kLong = 120000;

// Names that a command line could misread, and a link.
void makeSources(TempTree& t)
{
    t.file(QStringLiteral("src/con espacios.txt"), "espacios\n");
    t.file(QStringLiteral("src/-empieza.txt"), "guion\n");
    t.file(QStringLiteral("src/@lista"), "arroba\n");
    // This is the only file of more than a few bytes. describe() records its size and MD5, so a
    // truncated or altered copy shows up in every comparison.
    t.file(QStringLiteral("src/ñandú €.txt"), QByteArray(70000, 'n'));
    t.file(QStringLiteral("src/sub carpeta/ü.txt"), "u\n");
    // An empty folder, so the readers must create folders that hold no files.
    t.dir(QStringLiteral("src/sub carpeta/vacía"));
    // The target is relative and names the file beside the link, so the link stays valid wherever
    // the tree is unpacked. The tar comparison in realArchives depends on that.
    t.link(QStringLiteral("src/enlace"), QStringLiteral("ñandú €.txt"));
}

// Returns absolute paths of the top-level sources in a fixed order. "sub carpeta" is one item, so
// its file and empty folder go in through recursion. The link is added only when withLink is set;
// realArchives sets it for TAR formats alone.
QStringList sourceItems(TempTree& t, bool withLink)
{
    QStringList items;
    for (const char* n : {"con espacios.txt", "-empieza.txt", "@lista", "ñandú €.txt", "sub carpeta"})
        items << t.path(QStringLiteral("src/") + QString::fromUtf8(n));
    if (withLink)
        items << t.path(QStringLiteral("src/enlace"));
    return items;
}

// Names that 7-Zip could read as patterns or switches, each beside files
// it would match as a pattern. Returns the names to pack.
QStringList makeWildcardSources(TempTree& t)
{
    // Each odd name sits beside files it would match as a pattern: two other "informe" files,
    // "foto1.jpg", "a.txt" and "b.txt", and the folder "fotos 2023". A literal packing therefore
    // yields only the odd names and what lies under them.
    for (const char* n : {"informe*.txt", "informe privado.txt", "informe 2024.txt", "foto?.jpg", "foto1.jpg",
                          "[ab].txt", "a.txt", "b.txt", "@lista", "-raro.txt", "fotos*/una.jpg", "fotos 2023/otra.jpg"})
        t.file(QStringLiteral("src/") + QString::fromUtf8(n), QByteArray(n) + '\n');
    // What "@lista" would name were it read as a list file.
    t.file(QStringLiteral("src/lista"), "a.txt\nb.txt\n");
    // Only the odd names are returned, relative to src. Any other file found in the archive means
    // 7-Zip expanded a name.
    return {QStringLiteral("informe*.txt"), QStringLiteral("foto?.jpg"), QStringLiteral("[ab].txt"),
            QStringLiteral("@lista"), QStringLiteral("-raro.txt"), QStringLiteral("fotos*")};
}

// Drops the "path -> target" lines of describe(), because the program's reader makes no links.
QStringList withoutLinks(QStringList lines)
{
    lines.removeIf([](const QString& l) { return l.contains(QLatin1String(" -> ")); });
    return lines;
}

// Runs one compression job to its end and returns the text carried by its finished signal: empty
// on success, the error message otherwise.
QString runJob(const QStringList& items, const QString& format, const QString& output, const QString& sevenZip)
{
    Compress::Job job(items, format, output);
    QSignalSpy spy(&job, &Compress::Job::finished);
    job.start(sevenZip);
    // The spy is checked before waiting because the job can emit during start() (see
    // missingProgramFailsAtOnce). Waiting in that case would only time out.
    if (spy.isEmpty() && !spy.wait(kLong))
        return QStringLiteral("(no end)");
    // Any count other than one becomes text, so the caller's comparison fails with a readable
    // reason.
    if (spy.size() != 1)
        return QStringLiteral("(finished %1 times)").arg(spy.size());
    return spy.first().first().toString();
}

// What may be in the output's folder after a job: the output alone.
QStringList leftovers(const QString& folder, const QString& keep)
{
    // Hidden entries are listed so that the dot-prefixed partial file and its ".tzn-tar" folder
    // count as leftovers.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(keep);
    return names;
}

// A stand-in 7-Zip: a shell script. $p is the archive it is asked to write
// (the argument after "--").
QString standIn(TempTree& t, const QString& body)
{
    // The loop stores in $p the argument that follows "--". A body can then write junk to the
    // exact path the job gave 7-Zip, and the test checks that this file does not survive.
    const QString path = t.file(QStringLiteral("bin/7z"),
                                QByteArray("#!/bin/sh\n"
                                           "p=; prev=; for a; do [ \"$prev\" = -- ] && p=$a; prev=$a; done\n")
                                    + body.toUtf8() + '\n');
    // Owner read, write and execute. Without the execute bit the job could not run the script.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

} // namespace

// Qt Test cases: each slot ending in _data supplies the rows for the slot of the same name.
class TestCompress : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void names_data()
    {
        QTest::addColumn<QString>("partial");
        QTest::addColumn<QString>("tar");
        // The temporary TAR goes in a folder named after the partial plus ".tzn-tar". Its name is
        // the partial's stem with the leading dot, ".tzn-parcial" and the compression suffix
        // removed, e.g. "fotos.tar".
        QTest::newRow("tar.gz") << "/d/.fotos.tar.gz.tzn-parcial" << "/d/.fotos.tar.gz.tzn-parcial.tzn-tar/fotos.tar";
        // With no suffix to remove, the TAR is named after the bare stem "copia".
        QTest::newRow("no dot") << "/d/.copia.tzn-parcial" << "/d/.copia.tzn-parcial.tzn-tar/copia";
    }
    void names()
    {
        QFETCH(QString, partial);
        QFETCH(QString, tar);
        QCOMPARE(Compress::tarTemp(partial), tar);
        QCOMPARE(Compress::partialPathFor(QStringLiteral("/d/fotos.tar.gz")), QStringLiteral("/d/.fotos.tar.gz.tzn-parcial"));
        // An upper-case format gives no steps, matching the "unknown format" row of
        // failuresKeepTheOldArchive.
        QVERIFY(Compress::steps(QStringLiteral("7z"), QStringLiteral("TAR.GZ"), partial, {}).isEmpty());
    }

    void realArchives_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("format");
        // Every format of Compress::formats() is built once with 7zz and once with 7z.
        for (const char* program : {"7zz", "7z"})
            for (const QString& format : Compress::formats())
                QTest::newRow(qPrintable(QLatin1String(program) + QLatin1Char(' ') + format)) << program << format;
    }
    void realArchives()
    {
        QFETCH(QString, program);
        QFETCH(QString, format);
        const QString sevenZip = QStandardPaths::findExecutable(program);
        QVERIFY2(!sevenZip.isEmpty(), "7-Zip is installed by scripts/deps.sh");
        TempTree t;
        makeSources(t);
        // Every format except zip is TAR based. Only those carry the link, because 7zz follows a
        // link when writing a ZIP.
        const bool tar = format != QLatin1String("zip");
        const QString output = t.path(QStringLiteral("out/archivo.") + format);
        t.dir(QStringLiteral("out"));
        QCOMPARE(runJob(sourceItems(t, tar), format, output, sevenZip), QString());
        // After a success only the output remains: no partial file and no temporary TAR folder.
        QCOMPARE(leftovers(t.path(QStringLiteral("out")), QFileInfo(output).fileName()), QStringList());
        // 7zz's own test command must accept the archive; -bso0 silences its normal output.
        QVERIFY(tool(QStringLiteral("7zz"), {QStringLiteral("t"), QStringLiteral("-bso0"), output}));

        // The whole source, less the link in a ZIP (7zz follows it; other
        // builds store it as a link, which is theirs to decide).
        QStringList expected = describe(t.path(QStringLiteral("src")));
        if (!tar)
            expected.removeIf([](const QString& l) { return l.startsWith(QLatin1String("enlace")); });

        const QString ours = t.dir(QStringLiteral("ours"));
        // The program's own reader, compared below with unzip or tar on the same archive.
        const Archive::Result r = Archive::extract(output, ours);
        QCOMPARE(r.errors, QStringList());
        const QString theirs = t.dir(QStringLiteral("theirs"));
        QProcess p;
        p.setWorkingDirectory(theirs);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A UTF-8 locale, so tar and unzip handle the non-ASCII names the same way whatever locale
        // the test runs under.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        p.setProcessEnvironment(env);
        if (tar)
            p.start(QStringLiteral("tar"), {QStringLiteral("-xf"), output});
        else
            p.start(QStringLiteral("unzip"), {QStringLiteral("-q"), output});
        QVERIFY(p.waitForFinished(kLong) && p.exitCode() == 0);
        // tar keeps the link as a link (to the same name, shown here as an
        // absolute path); the program's reader makes no links.
        QCOMPARE(describe(theirs), expected.replaceInStrings(t.path(QStringLiteral("src/")), theirs + QLatin1Char('/')));
        QCOMPARE(describe(ours), withoutLinks(expected));
    }

    void failuresKeepTheOldArchive_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("script"); // body of a stand-in 7-Zip; empty: the real one
        QTest::addColumn<QString>("message");
        QTest::newRow("error output") << "zip"
                                      << "printf 'basura' > \"$p\"; printf '\\n  uno  \\n\\ndos\\ntres\\n cuatro\\ncinco  \\n\\n' >&2; exit 2"
                                      << "dos\ntres\ncuatro\ncinco";
        // With nothing on standard error, the message falls back to the exit code.
        QTest::newRow("exit code only") << "tar.xz" << "printf 'basura' > \"$p\"; exit 7"
                                        << "7-Zip terminó con el código 7.";
        // The script succeeds when its arguments contain -ttar (the TAR step) and fails in the
        // next step. The failure therefore comes after a temporary TAR already exists.
        QTest::newRow("second step fails") << "tar.gz"
                                           << "printf 'basura' > \"$p\"; case \"$*\" in *-ttar*) exit 0;; esac; "
                                              "echo 'no se pudo comprimir' >&2; exit 2"
                                           << "no se pudo comprimir";
        QTest::newRow("crash") << "tar.bz2" << "printf 'basura' > \"$p\"; kill -SEGV $$"
                               << "7-Zip terminó con el código";
        // The file at the program path is not executable. The row fixes only the message up to the
        // parenthesis that opens the cause.
        QTest::newRow("cannot start") << "zip" << "(not executable)" << "No se pudo ejecutar 7-Zip (";
        QTest::newRow("no 7-Zip") << "zip" << "(none)"
                                  << "No se encontró 7-Zip, con el que el programa crea los archivos comprimidos. "
                                     "Vuelva a instalar el programa.";
        // This row uses the real 7zz. The format is refused before any program runs.
        QTest::newRow("unknown format") << "TAR.GZ" << "" << "Formato de compresión desconocido: TAR.GZ";
        QTest::newRow("nothing to compress") << "zip" << "(no items)" << "No hay nada que comprimir.";
    }
    void failuresKeepTheOldArchive()
    {
        QFETCH(QString, format);
        QFETCH(QString, script);
        QFETCH(QString, message);
        TempTree t;
        makeSources(t);
        // The output already exists with known content, and every row must leave exactly that
        // content.
        const QString output = t.file(QStringLiteral("out/archivo.") + format, "el archivo de antes");
        QString sevenZip = QStandardPaths::findExecutable(QStringLiteral("7zz"));
        // Markers in parentheses select the special rows. An empty script keeps the real 7zz.
        if (script == QLatin1String("(not executable)"))
            sevenZip = t.file(QStringLiteral("bin/7z"), "no es un programa");
        else if (script == QLatin1String("(none)"))
            sevenZip.clear();
        else if (!script.isEmpty() && !script.startsWith(QLatin1Char('(')))
            sevenZip = standIn(t, script);
        const QStringList items = script == QLatin1String("(no items)") ? QStringList() : sourceItems(t, false);

        const QString got = runJob(items, format, output, sevenZip);
        // A prefix check, because several messages end with details the rows leave open.
        QVERIFY2(got.startsWith(message), qPrintable(got));
        QCOMPARE(t.read(QStringLiteral("out/archivo.") + format), QByteArray("el archivo de antes"));
        QCOMPARE(leftovers(t.path(QStringLiteral("out")), QFileInfo(output).fileName()), QStringList());
    }

    void missingProgramFailsAtOnce()
    {
        const QByteArray path = qgetenv("PATH");
        TempTree t;
        qputenv("PATH", QFile::encodeName(t.dir(QStringLiteral("vacía"))));
        // PATH is restored before any check, since a failing QCOMPARE returns at once and would
        // leave the empty PATH in place for later tests.
        const QString found = Compress::sevenZip();
        qputenv("PATH", path);
        QCOMPARE(found, QString());
        Compress::Job job({t.file(QStringLiteral("a.txt"))}, QStringLiteral("zip"), t.path(QStringLiteral("a.zip")));
        QSignalSpy spy(&job, &Compress::Job::finished);
        job.start(found);
        // With no program, finished has already been emitted inside start().
        QCOMPARE(spy.size(), 1); // before start returned
        // Once PATH is restored, a program whose path ends in "/7z" is found.
        QVERIFY(Compress::sevenZip().endsWith(QLatin1String("/7z")));
    }

    void stalePartialsGo()
    {
        TempTree t;
        makeSources(t);
        const QString output = t.path(QStringLiteral("out/archivo.tar.gz"));
        const QString partial = Compress::partialPathFor(output);
        // Remains of an earlier crash sit at the exact paths the job will use. The job must clear
        // them rather than fail or keep them.
        t.file(QStringLiteral("out/.archivo.tar.gz.tzn-parcial"), "resto de una caída");
        t.file(QStringLiteral("out/.archivo.tar.gz.tzn-parcial.tzn-tar/archivo.tar"), "resto");
        QCOMPARE(Compress::tarTemp(partial), t.path(QStringLiteral("out/.archivo.tar.gz.tzn-parcial.tzn-tar/archivo.tar")));
        QCOMPARE(runJob(sourceItems(t, true), QStringLiteral("tar.gz"), output,
                        QStandardPaths::findExecutable(QStringLiteral("7zz"))),
                 QString());
        QCOMPARE(leftovers(t.path(QStringLiteral("out")), QStringLiteral("archivo.tar.gz")), QStringList());
        QVERIFY(tool(QStringLiteral("7zz"), {QStringLiteral("t"), QStringLiteral("-bso0"), output}));
    }

    // A job deleted while 7-Zip runs stops it and cleans up, emitting nothing.
    void destroyedJobKillsSevenZip()
    {
        TempTree t;
        makeSources(t);
        const QString pidFile = t.path(QStringLiteral("pid"));
        // exec replaces the shell with sleep under the same pid, so the pid in the file is the
        // process that must be killed.
        const QString sevenZip = standIn(t, QStringLiteral("echo $$ > '%1'; printf 'a medias' > \"$p\"; exec sleep 120").arg(pidFile));
        const QString output = t.file(QStringLiteral("out/archivo.zip"), "el archivo de antes");
        auto* job = new Compress::Job(sourceItems(t, false), QStringLiteral("zip"), output);
        QSignalSpy spy(job, &Compress::Job::finished);
        job->start(sevenZip);
        // Waits until the pid is written and the partial holds all 8 bytes of "a medias", so 7-Zip
        // is surely running in the middle of the job.
        QVERIFY(TestWait::until([&] {
            return !readFile(pidFile).trimmed().isEmpty()
                   && QFileInfo(Compress::partialPathFor(output)).size() == 8;
        }, kLong));
        const pid_t pid = pid_t(readFile(pidFile).trimmed().toInt());
        QVERIFY(pid > 0);
        delete job;
        // Destroying the job emits no finished signal.
        QCOMPARE(spy.size(), 0);
        // Killed and reaped before the destructor returned.
        QCOMPARE(::kill(pid, 0), -1);
        QCOMPARE(errno, ESRCH);
        QCOMPARE(readFile(output), QByteArray("el archivo de antes"));
        QCOMPARE(leftovers(t.path(QStringLiteral("out")), QStringLiteral("archivo.zip")), QStringList());
    }

    // Names reach the archive as they are: a "*" or "?" in a selected name
    // packs no other file, "@" reads no list and "-" is no switch. Through
    // the job and through the administrator command, with both 7-Zip
    // programs.
    void namesAreLiteral_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("elevated");
        for (const char* program : {"7z", "7zz"}) {
            for (const char* format : {"zip", "tar.gz"}) {
                // Each program and format runs twice: once through the job and once through the
                // elevated command.
                QTest::addRow("%s %s", program, format) << program << format << false;
                QTest::addRow("%s %s, administrator command", program, format) << program << format << true;
            }
        }
    }
    void namesAreLiteral()
    {
        QFETCH(QString, program);
        QFETCH(QString, format);
        QFETCH(bool, elevated);
        const QString sevenZip = QStandardPaths::findExecutable(program);
        QVERIFY2(!sevenZip.isEmpty(), "7-Zip is installed by scripts/deps.sh");
        TempTree t;
        const QStringList names = makeWildcardSources(t);
        const QString work = t.path(QStringLiteral("src"));
        const QString output = t.path(QStringLiteral("out/archivo.") + format);
        t.dir(QStringLiteral("out"));
        if (elevated) {
            // The elevated command is run as an ordinary command: its first element is the program
            // and the rest are its arguments.
            const QStringList command = Compress::elevatedCommand(sevenZip, format, work, output, names);
            QProcess p;
            p.start(command.first(), command.mid(1));
            QVERIFY(p.waitForFinished(kLong));
            QCOMPARE(p.exitCode(), 0);
        } else {
            QStringList items;
            for (const QString& n : names)
                items << work + QLatin1Char('/') + n;
            QCOMPARE(runJob(items, format, output, sevenZip), QString());
        }
        const QString ours = t.dir(QStringLiteral("ours"));
        QCOMPARE(Archive::extract(output, ours).errors, QStringList());
        QCOMPARE(t.listing(QStringLiteral("ours")),
                 (QStringList{"-raro.txt", "@lista", "[ab].txt", "foto?.jpg", "fotos*/", "fotos*/una.jpg", "informe*.txt"}));
    }

    void elevatedCommand_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<bool>("fails");
        QTest::newRow("zip") << "zip" << "zip" << false;
        QTest::newRow("tar.xz") << "tar.xz" << "xz" << false;
        QTest::newRow("zip, 7-Zip fails") << "zip" << "zip" << true;
        QTest::newRow("tar.bz2, 7-Zip fails") << "tar.bz2" << "bzip2" << true;
    }
    void elevatedCommand()
    {
        QFETCH(QString, format);
        QFETCH(QString, codec);
        QFETCH(bool, fails);
        TempTree t;
        makeSources(t);
        // A name with quotes and "$(x)", which a shell would expand if the command placed it
        // inside the script text rather than passing it as an argument.
        const QString output = t.file(QStringLiteral("out/copia de \"$(x)\".") + format, "el archivo de antes");
        const QString sevenZip = fails ? standIn(t, QStringLiteral("printf 'basura' > \"$p\"; exit 2"))
                                       : QStandardPaths::findExecutable(QStringLiteral("7zz"));
        const QString work = t.path(QStringLiteral("src"));
        const QStringList items{QStringLiteral("-empieza.txt"), QStringLiteral("sub carpeta"), QStringLiteral("ñandú €.txt")};
        const QStringList command = Compress::elevatedCommand(sevenZip, format, work, output, items);
        // After "sh" and "-c" comes the script, which is not compared. Then follow 7-Zip, the
        // working folder, the output, the codec name (zip, xz or bzip2) and the relative items.
        QCOMPARE(command.mid(0, 2), (QStringList{"sh", "-c"}));
        QCOMPARE(command.mid(3), QStringList({sevenZip, work, output, codec}) + items);

        QProcess p;
        p.start(command.first(), command.mid(1));
        QVERIFY(p.waitForFinished(kLong));
        QCOMPARE(p.exitCode() != 0, fails);
        // The command clears its partial itself, on failure as on success.
        QCOMPARE(leftovers(t.path(QStringLiteral("out")), QFileInfo(output).fileName()), QStringList());
        if (fails) {
            QCOMPARE(readFile(output), QByteArray("el archivo de antes"));
            return;
        }
        QVERIFY(tool(QStringLiteral("7zz"), {QStringLiteral("t"), QStringLiteral("-bso0"), output}));
        const QString ours = t.dir(QStringLiteral("ours"));
        QCOMPARE(Archive::extract(output, ours).errors, QStringList());
        QCOMPARE(t.listing(QStringLiteral("ours")),
                 (QStringList{"-empieza.txt", "sub carpeta/", "sub carpeta/vacía/", "sub carpeta/ü.txt", "ñandú €.txt"}));
    }
};

TZN_TEST_CORE_MAIN(TestCompress)
#include "tst_compress.moc"
