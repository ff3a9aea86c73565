/*
 * Offers and creates empty documents. availableKinds() filters the fixed table of kinds() by the
 * MIME types that the desktop caches and mimeapps lists declare, and drops the legacy office kinds
 * when no office program is found. create() writes most kinds straight into a StagedFile and
 * reports at once. For an office kind it writes the matching OpenDocument file into a temporary
 * folder, runs the office program headless to convert it there, and copies the result to the
 * target through placeOutput() when the process ends. runningOffice, touched only on the GUI
 * thread, picks the profile each run uses.
 */
#include "convert/newdocuments.h"

#include "convert/filewriting.h"
#include "convert/newdocuments_p.h"
#include "convert/stagedfile.h"
#include "desktop/mimeapps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <memory>

namespace NewDocuments {

namespace {

// The two-minute default; setOfficeTimeLimit() replaces it while its value is above zero.
constexpr int kOfficeLimitMs = 120000;
// The key of the templates line in user-dirs.dirs; sizeof minus the terminating zero gives the
// position where its value starts.
const char kTemplatesKey[] = "XDG_TEMPLATES_DIR=";

std::atomic<int> testLimitMs{0};
// Office conversions started and not yet ended (GUI thread only): the first
// uses the shared profile, the others one of their own.
int runningOffice = 0;

QString tr(const char* text)
{
    return QCoreApplication::translate("NewDocuments", text);
}

// The MIME types some installed application declares: the caches of the
// application folders and the added associations of the MIME lists.
QSet<QString> declaredTypes()
{
    QSet<QString> types;
    // Reads an ini-like file line by line; a key counts only inside the given group and only when
    // its value lists at least one non-blank id, e.g. "image/png=app.desktop;" adds image/png
    // while "image/png=;" adds nothing.
    const auto readGroup = [&types](const QString& path, QLatin1String group) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        bool inGroup = false;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.startsWith(QLatin1Char('['))) {
                inGroup = line == group;
                continue;
            }
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (!inGroup || eq <= 0)
                continue;
            const QStringList ids = line.mid(eq + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
            for (const QString& id : ids)
                if (!id.trimmed().isEmpty()) {
                    types.insert(line.left(eq).trimmed());
                    break;
                }
        }
    };
    const MimeApps::Dirs dirs = MimeApps::Dirs::fromEnvironment();
    const QStringList dataDirs = QStringList{dirs.dataHome} + dirs.dataDirs;
    for (const QString& dir : dataDirs)
        readGroup(dir + QStringLiteral("/applications/mimeinfo.cache"), QLatin1String("[MIME Cache]"));
    const QStringList lists = MimeApps::files(dirs);
    for (const QString& list : lists)
        readGroup(list, QLatin1String("[Added Associations]"));
    return types;
}

// The OpenDocument kind each legacy kind is converted from; empty for every other extension, which
// makes create() fail before writing anything.
QString officeSource(const QString& extension)
{
    if (extension == QLatin1String("doc"))
        return QStringLiteral("odt");
    if (extension == QLatin1String("xls"))
        return QStringLiteral("ods");
    if (extension == QLatin1String("ppt"))
        return QStringLiteral("odp");
    return QString();
}

QString sharedProfile()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/libreoffice-perfil");
}

// The office program's output put at the target through a hidden file
// beside it; the target is never removed before.
bool placeOutput(const QString& output, const QString& target)
{
    // QFileInfo gives size 0 for a missing file as well, so no output and empty output both fail
    // here.
    if (QFileInfo(output).size() <= 0)
        return false;
    StagedFile staged(target);
    // A copy works even when the temporary folder is on another file system; commit runs only
    // after the copy succeeded, since && stops at the first false.
    return staged.isValid() && FileWriting::copyContents(output, staged.path()) && staged.commit(true);
}

} // namespace

QList<Kind> kinds()
{
    const QString none;
    return {
        {"odt", "application/vnd.oasis.opendocument.text",
         QT_TRANSLATE_NOOP("NewDocuments", "Documento de texto (.odt)"), "x-office-document", none, false},
        {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
         QT_TRANSLATE_NOOP("NewDocuments", "Documento de Word (.docx)"), "x-office-document", none, false},
        {"doc", "application/msword", QT_TRANSLATE_NOOP("NewDocuments", "Documento de Word 97-2003 (.doc)"),
         "x-office-document", none, true},
        {"rtf", "application/rtf", QT_TRANSLATE_NOOP("NewDocuments", "Texto enriquecido (.rtf)"),
         "x-office-document", none, false},
        {"ods", "application/vnd.oasis.opendocument.spreadsheet",
         QT_TRANSLATE_NOOP("NewDocuments", "Hoja de cálculo (.ods)"), "x-office-spreadsheet", none, false},
        {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
         QT_TRANSLATE_NOOP("NewDocuments", "Hoja de Excel (.xlsx)"), "x-office-spreadsheet", none, false},
        {"xls", "application/vnd.ms-excel", QT_TRANSLATE_NOOP("NewDocuments", "Hoja de Excel 97-2003 (.xls)"),
         "x-office-spreadsheet", none, true},
        {"odp", "application/vnd.oasis.opendocument.presentation",
         QT_TRANSLATE_NOOP("NewDocuments", "Presentación (.odp)"), "x-office-presentation", none, false},
        {"pptx", "application/vnd.openxmlformats-officedocument.presentationml.presentation",
         QT_TRANSLATE_NOOP("NewDocuments", "Presentación de PowerPoint (.pptx)"), "x-office-presentation", none,
         false},
        {"ppt", "application/vnd.ms-powerpoint",
         QT_TRANSLATE_NOOP("NewDocuments", "Presentación de PowerPoint 97-2003 (.ppt)"), "x-office-presentation",
         none, true},
        {"svg", "image/svg+xml", QT_TRANSLATE_NOOP("NewDocuments", "Dibujo vectorial (.svg)"), "image-svg+xml",
         "VectorGraphics", false},
        {"png", "image/png", QT_TRANSLATE_NOOP("NewDocuments", "Imagen (.png)"), "image-png", "RasterGraphics",
         false},
    };
}

// A kind counts as declared under its own MIME name or any alias of it.
QList<Kind> availableKinds()
{
    // Looked up once per call; without it the three legacy kinds are skipped before their MIME
    // types are checked.
    const bool office = !officeProgram().isEmpty();
    const QSet<QString> declared = declaredTypes();
    const QMimeDatabase db;
    QList<Kind> out;
    const QList<Kind> all = kinds();
    for (const Kind& kind : all) {
        if (kind.viaOffice && !office)
            continue;
        // mimeTypeForName() resolves aliases, so the canonical name can differ from kind.mimeType;
        // a cache that lists only an alias of the kind's type still offers the kind.
        const QMimeType type = db.mimeTypeForName(kind.mimeType);
        QStringList names{kind.mimeType};
        if (type.isValid())
            names << type.name() << type.aliases();
        for (const QString& name : names)
            if (declared.contains(name)) {
                out << kind;
                break;
            }
    }
    return out;
}

QString suggestedName(const Kind& kind)
{
    return tr("Documento nuevo") + QLatin1Char('.') + kind.extension;
}

QString officeProgram()
{
    // soffice is tried first; a hit under /snap/, by its own path or by its resolved link target,
    // is skipped and the next name tried, so both names can end in an empty result.
    for (const QString& name : {QStringLiteral("soffice"), QStringLiteral("libreoffice")}) {
        const QString path = QStandardPaths::findExecutable(name);
        if (path.isEmpty())
            continue;
        if (path.startsWith(QLatin1String("/snap/"))
            || QFileInfo(path).canonicalFilePath().startsWith(QLatin1String("/snap/")))
            continue;
        return path;
    }
    return QString();
}

QString templatesDir()
{
    QString value;
    QFile file(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
               + QStringLiteral("/user-dirs.dirs"));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (!line.startsWith(QLatin1String(kTemplatesKey)))
                continue;
            // e.g. XDG_TEMPLATES_DIR="$HOME/Plantillas" first yields "$HOME/Plantillas" with its
            // quotes, then the quotes are dropped and $HOME is replaced by the home path; reading
            // goes on, so a later matching line wins.
            value = line.mid(int(sizeof kTemplatesKey) - 1);
            if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                value = value.mid(1, value.size() - 2);
            value.replace(QLatin1String("$HOME"), QDir::homePath());
        }
    }
    if (value.isEmpty())
        value = QDir::homePath() + QStringLiteral("/Templates");
    const QString folder = QDir::cleanPath(value);
    // A value equal to the home folder, or one that is no existing folder, gives no template
    // folder, so templates() never lists the files of the home folder itself.
    if (folder == QDir::cleanPath(QDir::homePath()) || !QFileInfo(folder).isDir())
        return QString();
    return folder;
}

QStringList templates()
{
    const QString folder = templatesDir();
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    QStringList out;
    const QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        out << dir.filePath(name);
    return out;
}

void setOfficeTimeLimit(int ms)
{
    testLimitMs.store(ms);
}

void create(const Kind& kind, const QString& path, QObject* context,
            std::function<void(bool ok, const QString& message)> callback)
{
    const QString notCreated = tr("No se pudo crear %1.").arg(path);
    if (!kind.viaOffice) {
        StagedFile staged(path);
        // Written, committed and reported before create() returns; commit runs only when the
        // staged file was valid and writing succeeded.
        const bool ok = staged.isValid() && detail::writeDirect(kind.extension, staged.path()) && staged.commit(true);
        callback(ok, ok ? QString() : notCreated);
        return;
    }

    const QString program = officeProgram();
    // Shared with the handlers below, which keep the folder alive until the process and its
    // connections are deleted; both handlers also remove it explicitly.
    auto temp = std::make_shared<QTemporaryDir>();
    const QString sourceExtension = officeSource(kind.extension);
    if (program.isEmpty() || !temp->isValid() || sourceExtension.isEmpty()) {
        callback(false, notCreated);
        return;
    }
    const QString source = temp->filePath(QStringLiteral("nuevo.") + sourceExtension);
    if (!detail::writeDirect(sourceExtension, source)) {
        callback(false, notCreated);
        return;
    }
    // A run started while another is still going gets a profile inside its own temporary folder,
    // which temp->remove() deletes along with everything else.
    const QString profile = runningOffice == 0 ? sharedProfile() : temp->filePath(QStringLiteral("perfil"));
    QDir().mkpath(profile);
    // Incremented only after every early return, so each started process is paired with one end()
    // call, from finished or from FailedToStart.
    ++runningOffice;

    // The process is deleted by whichever handler ends the conversion; its
    // connections go with it, and with them the last references to the
    // temporary folder and the timer.
    auto* process = new QProcess;
    auto timer = std::make_shared<QTimer>();
    timer->setSingleShot(true);
    const QPointer<QObject> guard(context);
    // With a null context nothing is reported from the event loop; a context deleted meanwhile
    // silences the report through the guard.
    const bool reports = context != nullptr;
    // Where the converted file is expected: the source's base name with the target extension, e.g.
    // nuevo.doc beside nuevo.odt.
    const QString output = temp->filePath(QStringLiteral("nuevo.") + kind.extension);
    const QString failed = tr("LibreOffice no pudo crear %1.").arg(path);
    // Stops the timer and lowers the count before any callback runs, so a create() called from the
    // callback already sees this run as ended.
    const auto end = [process, timer] {
        timer->stop();
        process->deleteLater();
        --runningOffice;
    };

    // A killed process ends with a crash exit, which the finished handler reports as failure.
    QObject::connect(timer.get(), &QTimer::timeout, process, [process] { process->kill(); });
    QObject::connect(process, &QProcess::finished, process,
                     [=](int exitCode, QProcess::ExitStatus status) {
                         end();
                         // Only a normal exit with code 0 lets placeOutput() run; its result then
                         // decides ok.
                         const bool ok = status == QProcess::NormalExit && exitCode == 0 && placeOutput(output, path);
                         // Gone before the report, not only once the
                         // process object is deleted later.
                         temp->remove();
                         if (reports && guard)
                             callback(ok, ok ? QString() : failed);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [=](QProcess::ProcessError error) {
        // A crash, including one caused by the timer's kill, is followed by finished, which does
        // the clean-up, so only FailedToStart is handled here.
        if (error != QProcess::FailedToStart)
            return;
        end();
        temp->remove();
        if (reports && guard)
            callback(false, failed);
    });

    // The office program's messages are never read: they go nowhere rather
    // than filling a pipe it could block on.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                             QStringLiteral("--headless"), QStringLiteral("--norestore"),
                             QStringLiteral("--convert-to"), kind.extension, QStringLiteral("--outdir"),
                             temp->path(), source});
    const int limit = testLimitMs.load();
    // The limit counts from the start request, since start() returns without waiting for the
    // program.
    timer->start(limit > 0 ? limit : kOfficeLimitMs);
}

} // namespace NewDocuments
