// PreviewWindow: previews made by external programs (legacy office text,
// media facts, archive listings) and the ZIP listing made without one. One
// program runs for the window at a time; it is killed when the request
// changes, at its time-out, or once its output passes the kept size.
#include "base/sizeformat.h"
#include "preview/installhint.h"
#include "preview/previewwindow.h"
#include "preview/previewwindow_p.h"
#include "preview/regularfile_p.h"
#include "preview/tznzipreader.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

using PreviewDetail::Shown;

namespace {

// Each time-out is in milliseconds and applies to one kind of program.
constexpr int kOfficeTimeoutMs = 10000;
constexpr int kMediaTimeoutMs = 8000;
constexpr int kArchiveTimeoutMs = 12000;
// This property marks a process that the timer killed, so finish throws away its partial output.
const char kTimedOut[] = "tznTimedOut";

// Returns an empty string when the name is not found on PATH.
QString findTool(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

// The path as a program gets it: absolute, so that no name can be taken
// for an option, and only for a regular file (a FIFO or a device would
// hold the program until its time-out). Empty when it does not qualify.
QString programArgument(const QString& path)
{
    // A relative path is made absolute against the current directory. The '/' check rejects
    // anything that still is not absolute.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!absolute.startsWith(QLatin1Char('/')) || !PreviewDetail::isRegularFile(absolute))
        return QString();
    return absolute;
}

// The programs that list an archive, by lower-case suffix: candidates in
// the order they are tried, and the arguments before the path.
struct Lister {
    QStringList programs;
    QStringList args;
};

// A suffix with no lister gives empty lists, and loadArchive then shows showArchiveInfo. "gz",
// "bz2" and "xz" are all passed to tar -tf.
Lister listerFor(const QString& suffix)
{
    static const QStringList tarSuffixes = {QStringLiteral("tar"), QStringLiteral("gz"),  QStringLiteral("bz2"),
                                            QStringLiteral("xz"),  QStringLiteral("tgz"), QStringLiteral("tbz2"),
                                            QStringLiteral("txz")};
    if (tarSuffixes.contains(suffix))
        return {{QStringLiteral("tar")}, {QStringLiteral("-tf")}};
    if (suffix == u"deb")
        return {{QStringLiteral("dpkg")}, {QStringLiteral("-c")}};
    if (suffix == u"rpm")
        return {{QStringLiteral("rpm")}, {QStringLiteral("-qlp")}};
    if (suffix == u"7z")
        return {{QStringLiteral("7z"), QStringLiteral("7zz"), QStringLiteral("7za")}, {QStringLiteral("l")}};
    if (suffix == u"rar")
        return {{QStringLiteral("unrar"), QStringLiteral("rar")}, {QStringLiteral("l")}};
    return {};
}

} // namespace

// Holds one process per window; starting a new one cancels the previous one first. Output is
// gathered by take, and finish runs once, on finished or on a failure to start. The callback gets
// an empty string on a failure to start or a time-out. It gets the output cut at the kept size
// when the output was full, and it is skipped when the request's generation has changed.
void PreviewWindow::runCmdAsync(const QString& program, const QStringList& args, int timeoutMs,
                                std::function<void(const QString&)> callback, bool mergeChannels)
{
    if (runningCmd)
        cancelRunningCmd();
    auto* process = new QProcess(this);
    runningCmd = process;
    // With merged channels, standard error becomes part of the kept output; otherwise standard
    // error is discarded.
    if (mergeChannels)
        process->setProcessChannelMode(QProcess::MergedChannels);
    else
        process->setStandardErrorFile(QProcess::nullDevice());
    // Input comes from the null device, so a program that reads input gets end-of-file at once
    // instead of waiting.
    process->setStandardInputFile(QProcess::nullDevice());
    const qint64 gen = generation;

    // The output is taken as it arrives; once the kept size is reached the
    // program has said all that can be shown and is stopped.
    auto output = std::make_shared<QByteArray>();
    auto full = std::make_shared<bool>(false);
    auto take = [process, output, full] {
        // Reads no more than the room left, so the output never exceeds kMaxProgramOutput. With
        // 524000 bytes kept and 1000 available, 288 bytes are read and the process is killed.
        const qint64 room = PreviewDetail::kMaxProgramOutput - output->size();
        if (room > 0)
            output->append(process->read(room));
        // The flag makes sure the process is killed only once, even if more data arrives before it
        // ends.
        if (output->size() >= PreviewDetail::kMaxProgramOutput && !*full) {
            *full = true;
            process->kill();
        }
    };
    auto finish = [this, process, gen, output, full, take, callback = std::move(callback)](bool ok) {
        const bool timedOut = process->property(kTimedOut).toBool();
        // Picks up bytes that arrived after the last readyRead but before the process ended.
        if (ok && !timedOut)
            take();
        const QString text = ok && !timedOut ? QString::fromUtf8(*output) : QString();
        // Every connection is dropped before deleteLater, so no later signal from this process can
        // run finish a second time.
        process->disconnect(this);
        process->disconnect();
        // runningCmd may already point to a newer process, so it is cleared only when it still
        // points to this one.
        if (runningCmd == process)
            runningCmd = nullptr;
        process->deleteLater();
        if (gen == generation)
            callback(text);
    };
    connect(process, &QProcess::readyReadStandardOutput, this, take);
    connect(process, &QProcess::finished, this, [finish] { finish(true); });
    // Only FailedToStart ends the run here. A crash, including the kill issued by take or by the
    // timer, is followed by finished.
    connect(process, &QProcess::errorOccurred, this, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false);
    });
    // The process is the context object, so the timer goes away if the process is deleted first.
    QTimer::singleShot(timeoutMs, process, [process] {
        process->setProperty(kTimedOut, true);
        process->kill();
    });
    showFallback(tr("Cargando vista previa…"));
    process->start(program, args, QIODevice::ReadOnly);
}

// The killed process is not deleted at once. It is deleted after finished, once it has been
// reaped, or after a failure to start; otherwise it goes with the window. Its callback never runs,
// because every connection was removed.
void PreviewWindow::cancelRunningCmd()
{
    if (!runningCmd)
        return;
    QProcess* process = runningCmd;
    runningCmd = nullptr;
    process->disconnect(this);
    process->disconnect();
    // Deleted once it has ended and been reaped (or with the window).
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    process->kill();
}

void PreviewWindow::loadLegacyOffice(const QString& path, const QString& program, const QString& message,
                                     bool monospace)
{
    // The message's %1 is filled with the install hint before anything is tried, so every fallback
    // path shows the same text.
    const QString text = message.arg(InstallHint::command(QStringLiteral("catdoc")));
    const QString tool = findTool(program);
    const QString argument = programArgument(path);
    // The tool is not run when it is missing, when the path found no longer exists, or when the
    // file does not qualify as a program argument. The message is shown instead.
    if (tool.isEmpty() || !QFile::exists(tool) || argument.isEmpty()) {
        showFallback(text);
        return;
    }
    // Standard error is discarded. Empty or whitespace-only output, including the empty string
    // after a time-out, shows the message.
    runCmdAsync(tool, {argument}, kOfficeTimeoutMs, [this, text, monospace](const QString& output) {
        if (output.trimmed().isEmpty())
            showFallback(text);
        else
            showPlain(output, monospace);
    }, false);
}

void PreviewWindow::loadDocText(const QString& path)
{
    loadLegacyOffice(path, QStringLiteral("catdoc"),
                     tr("El formato .doc binario heredado no tiene vista previa nativa.\nGuarde el documento como "
                        ".docx para obtener vista previa.\n\nO instale catdoc:\n%1"),
                     false);
}

void PreviewWindow::loadAVMedia(const QString& path)
{
    const QString tool = findTool(QStringLiteral("ffprobe"));
    const QString argument = programArgument(path);
    if (tool.isEmpty() || !QFile::exists(tool) || argument.isEmpty()) {
        showMediaInfo(path);
        return;
    }
    // The channels are merged, so what ffprobe writes to standard error is shown too. Empty output
    // falls back to the file facts.
    runCmdAsync(tool, {QStringLiteral("-hide_banner"), argument}, kMediaTimeoutMs, [this, path](const QString& output) {
        if (output.trimmed().isEmpty())
            showMediaInfo(path);
        else
            showPlain(output, true);
    }, true);
}

void PreviewWindow::showMediaInfo(const QString& path)
{
    const QFileInfo info(path);
    // The MIME type is found from the name and the content of the file.
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(path);
    showPlain(tr("Nombre:     %1\nTipo:       %2 (%3)\nTamaño:     %4\nModificado: %5")
                  .arg(info.fileName(), mime.comment(), mime.name(), SizeFormat::both(info.size()),
                       QLocale().toString(info.lastModified(), QLocale::LongFormat)),
              true);
}

void PreviewWindow::loadArchive(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"zip" || suffix == u"jar" || suffix == u"apk") {
        // ZIP, JAR and APK files are listed in-process on the pool, with no external program. The
        // default Fallback kind carries the message when there are no names.
        runLoader([path] {
            const QStringList names = TznZipReader(path).fileNames();
            Shown s;
            // An empty archive and one that could not be read both give no names, so they share
            // one message.
            if (names.isEmpty()) {
                s.text = tr("El archivo ZIP está vacío o no se pudo leer.");
            } else {
                s.kind = Shown::Plain;
                s.text = names.join(QLatin1Char('\n'));
                s.monospace = true;
            }
            return s;
        });
        return;
    }
    const Lister lister = listerFor(suffix);
    const QString argument = programArgument(path);
    // Candidates are tried in order, and only the first one found runs. If it prints nothing, the
    // file facts are shown and later candidates are not tried.
    for (const QString& candidate : lister.programs) {
        const QString tool = findTool(candidate);
        if (tool.isEmpty() || !QFile::exists(tool) || argument.isEmpty())
            continue;
        // The lister's arguments come before the path; for "7z" the call is 7z l /absolute/path.
        runCmdAsync(tool, lister.args + QStringList{argument}, kArchiveTimeoutMs, [this, path](const QString& output) {
            if (output.trimmed().isEmpty())
                showArchiveInfo(path);
            else
                showPlain(output, true);
        }, false);
        return;
    }
    // Reached when no lister exists for the suffix, no candidate is installed, or the file is not
    // a regular file.
    showArchiveInfo(path);
}

void PreviewWindow::showArchiveInfo(const QString& path)
{
    const QFileInfo info(path);
    showFallback(tr("Archivo: %1\nTamaño: %2\nTipo: %3\n\n(La lista de contenidos de este formato\nno está disponible "
                    "sin herramientas del sistema.)")
                     .arg(info.fileName(), SizeFormat::both(info.size()), QMimeDatabase().mimeTypeForFile(path).comment()));
}
