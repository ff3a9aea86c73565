#include "archive/compress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

namespace Compress {

namespace {

const QString kPartialSuffix = QStringLiteral(".tzn-parcial");
const QString kTarFolderSuffix = QStringLiteral(".tzn-tar");
constexpr int kKillWaitMs = 2000;
constexpr int kErrorLines = 4;

// The script of the elevated command for ZIP. $0 is 7-Zip, $1 the working
// folder, $2 the output, $3 unused here, then the items (literal names,
// as in steps()). The archive is
// built as the hidden partial beside the output and renamed over it only
// when 7-Zip succeeded; "mv -T" never moves it into a folder of that name.
const char kZipScript[] =
    "d=$1; out=$2; shift 3; p=\"${out%/*}/.${out##*/}.tzn-parcial\"; "
    "cd -- \"$d\" && rm -f -- \"$p\" && "
    "\"$0\" a -tzip -mcu=on -spd -bso0 -bsp0 -y -- \"$p\" \"$@\" && mv -fT -- \"$p\" \"$out\"; "
    "r=$?; rm -f -- \"$p\"; exit $r";

// The same for the TAR formats, with $3 the outer compression; the tar is
// made in a folder beside the partial (as tarTemp names it) and removed in
// every case.
const char kTarScript[] =
    "d=$1; out=$2; t=$3; shift 3; p=\"${out%/*}/.${out##*/}.tzn-parcial\"; td=\"$p.tzn-tar\"; "
    "n=${out##*/}; tmp=\"$td/${n%.*}\"; "
    "cd -- \"$d\" && rm -f -- \"$p\" \"$tmp\" && { rmdir -- \"$td\" 2>/dev/null; mkdir -- \"$td\"; } && "
    "\"$0\" a -ttar -snl -spd -bso0 -bsp0 -y -- \"$tmp\" \"$@\" && "
    "\"$0\" a -t\"$t\" -spd -bso0 -bsp0 -y -- \"$p\" \"$tmp\" && mv -fT -- \"$p\" \"$out\"; "
    "r=$?; rm -f -- \"$p\" \"$tmp\"; rmdir -- \"$td\" 2>/dev/null; exit $r";

QString codecFor(const QString& format)
{
    if (format == QLatin1String("tar.gz"))
        return QStringLiteral("gzip");
    if (format == QLatin1String("tar.bz2"))
        return QStringLiteral("bzip2");
    if (format == QLatin1String("tar.xz"))
        return QStringLiteral("xz");
    return QString();
}

// Removes the intermediate tar, then its folder when empty.
void removeTarTemp(const QString& partialPath)
{
    const QString tar = tarTemp(partialPath);
    QFile::remove(tar);
    QDir().rmdir(QFileInfo(tar).absolutePath());
}

} // namespace

QStringList formats()
{
    return {QStringLiteral("zip"), QStringLiteral("tar.gz"), QStringLiteral("tar.bz2"), QStringLiteral("tar.xz")};
}

QString sevenZip()
{
    for (const char* name : {"7z", "7zz", "7za"}) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

QList<Step> steps(const QString& sevenZipPath, const QString& format, const QString& partialPath,
                  const QStringList& items)
{
    // "-spd": names are taken literally, never as wildcards, so that
    // "informe*.txt" packs that file and not every "informe….txt" beside it.
    const QStringList quiet{QStringLiteral("-spd"), QStringLiteral("-bso0"), QStringLiteral("-bsp0"),
                            QStringLiteral("-y"), QStringLiteral("--")};
    if (format == QLatin1String("zip")) {
        return {Step{sevenZipPath, QStringList{QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mcu=on")}
                                       + quiet + QStringList{partialPath} + items}};
    }
    const QString codec = codecFor(format);
    if (codec.isEmpty())
        return {};
    const QString tar = tarTemp(partialPath);
    return {
        Step{sevenZipPath, QStringList{QStringLiteral("a"), QStringLiteral("-ttar"), QStringLiteral("-snl")} + quiet
                               + QStringList{tar} + items},
        Step{sevenZipPath, QStringList{QStringLiteral("a"), QStringLiteral("-t") + codec} + quiet
                               + QStringList{partialPath, tar}},
    };
}

QString tarTemp(const QString& partialPath)
{
    QString name = QFileInfo(partialPath).fileName();
    if (name.endsWith(kPartialSuffix))
        name.chop(kPartialSuffix.size());
    if (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return partialPath + kTarFolderSuffix + QLatin1Char('/') + name;
}

QString partialPathFor(const QString& output)
{
    const QFileInfo info(output);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + kPartialSuffix;
}

QStringList elevatedCommand(const QString& sevenZipPath, const QString& format, const QString& workingFolder,
                            const QString& output, const QStringList& relativeItems)
{
    const bool zip = format == QLatin1String("zip");
    return QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                       QString::fromLatin1(zip ? kZipScript : kTarScript), sevenZipPath, workingFolder, output,
                       zip ? QStringLiteral("zip") : codecFor(format)}
           + relativeItems;
}

Job::Job(const QStringList& items, const QString& format, const QString& output, QObject* parent)
    : QObject(parent), items(items), format(format), output(output), partialPath(partialPathFor(output))
{
}

Job::~Job()
{
    for (const QPointer<QProcess>& p : std::as_const(processes)) {
        if (!p)
            continue;
        p->disconnect(this);
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(kKillWaitMs);
        }
    }
    if (!done)
        QFile::remove(partialPath);
    removeTarTemp(partialPath);
}

void Job::start(const QString& sevenZipPath)
{
    if (sevenZipPath.isEmpty()) {
        fail(tr("No se encontró 7-Zip, con el que el programa crea los archivos comprimidos. Vuelva a instalar el programa."));
        return;
    }
    if (items.isEmpty()) {
        fail(tr("No hay nada que comprimir."));
        return;
    }
    const QString workingFolder = QFileInfo(items.first()).absolutePath();
    const QDir work(workingFolder);
    QStringList relative;
    for (const QString& item : std::as_const(items))
        relative << work.relativeFilePath(item);

    // Leftovers of an earlier run that ended without cleaning up.
    QFile::remove(partialPath);
    removeTarTemp(partialPath);

    const QList<Step> list = steps(sevenZipPath, format, partialPath, relative);
    if (list.isEmpty()) {
        fail(tr("Formato de compresión desconocido: %1").arg(format));
        return;
    }
    if (list.size() > 1)
        QDir().mkpath(QFileInfo(tarTemp(partialPath)).absolutePath());

    for (const Step& step : list) {
        auto* process = new QProcess(this);
        process->setWorkingDirectory(workingFolder);
        process->setProgram(step.program);
        process->setArguments(step.arguments);
        connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                fail(tr("No se pudo ejecutar 7-Zip (%1).").arg(process->program()));
        });
        connect(process, &QProcess::finished, this, &Job::stepFinished);
        processes << process;
    }
    nextStep = 1;
    processes.first()->start(QIODevice::ReadWrite);
    // 7-Zip is told to answer every question itself; should it still ask,
    // it reads the end of its input instead of waiting for ever.
    processes.first()->closeWriteChannel();
}

void Job::stepFinished()
{
    if (done)
        return;
    auto* process = qobject_cast<QProcess*>(sender());
    if (!process)
        return;
    if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0) {
        QStringList lines;
        const QStringList all = QString::fromLocal8Bit(process->readAllStandardError()).split(QLatin1Char('\n'));
        for (const QString& line : all) {
            const QString trimmed = line.trimmed();
            if (!trimmed.isEmpty())
                lines << trimmed;
        }
        const QString text = lines.mid(qMax(0, int(lines.size()) - kErrorLines)).join(QLatin1Char('\n'));
        fail(text.isEmpty() ? tr("7-Zip terminó con el código %1.").arg(process->exitCode()) : text);
        return;
    }
    if (nextStep < processes.size()) {
        QProcess* next = processes.at(nextStep++);
        if (!next) {
            fail(QString());
            return;
        }
        next->start(QIODevice::ReadWrite);
        next->closeWriteChannel();
        return;
    }
    removeTarTemp(partialPath);
    // One rename puts the archive in place: whatever was at the output
    // stays complete until the new archive replaces it.
    const bool existed = QFileInfo::exists(output) || QFileInfo(output).isSymLink();
    if (std::rename(QFile::encodeName(partialPath).constData(), QFile::encodeName(output).constData()) != 0) {
        fail((existed ? tr("No se pudo reemplazar %1.") : tr("No se pudo guardar %1.")).arg(output));
        return;
    }
    done = true;
    Q_EMIT finished(QString());
}

void Job::fail(const QString& message)
{
    if (done)
        return;
    done = true;
    for (const QPointer<QProcess>& p : std::as_const(processes)) {
        if (!p)
            continue;
        p->disconnect(this);
        p->kill();
    }
    QFile::remove(partialPath);
    removeTarTemp(partialPath);
    Q_EMIT finished(message.isEmpty() ? tr("No se pudo crear el archivo comprimido.") : message);
}

} // namespace Compress
