#include "archive/extractui.h"
#include "archive/extractui_p.h"

#include "archive/archive.h"
#include "base/sizeformat.h"
#include "fs/fileops.h"
#include "fs/fileopsui.h"
#include "fs/undomanager.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QHash>
#include <QMessageBox>
#include <QMutexLocker>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <memory>
#include <sys/stat.h>

namespace ExtractUi {

namespace {

constexpr int kTickMs = 150;
constexpr int kShowAfterMs = 400;
constexpr int kDialogWidth = 420;
constexpr int kLabelWidth = 380;
constexpr int kListedClashes = 10;
constexpr int kBarMaximum = 1000;

QString tr(const char* text, const char* disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("ExtractUi", text, disambiguation, n);
}

// One extraction request, shared by its pending steps; GUI thread only.
struct Job {
    QPointer<QWidget> parent;
    bool hadParent = false; // a request made without a widget is not stopped by its loss
    QStringList archives;
    QString destination;
    Where where = Where::Here;
    std::function<void()> onDone;
};
using JobPtr = std::shared_ptr<Job>;

// A top-level name of the archive that is taken in the destination.
struct Clash {
    QString name;
    bool isDir = false; // what is there now is a folder (links followed)
};

// The background scan of one archive for the here mode.
struct Scan {
    QStringList names;
    QList<Clash> clashes;
    QString error;
};

enum class Answer { Subfolder, KeepBoth, Skip };

Detail::WorkerGate& workerGate()
{
    static Detail::WorkerGate gate;
    return gate;
}

QByteArray enc(const QString& path)
{
    return QFile::encodeName(path);
}

QString joined(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// Pool thread: lists the archive and looks up each name in the
// destination (a dangling link counts as taken).
Scan scanArchive(const QString& archive, const QString& destination)
{
    Scan scan;
    scan.names = Archive::topLevelNames(archive, &scan.error);
    if (!scan.error.isEmpty())
        return scan;
    for (const QString& name : std::as_const(scan.names)) {
        const QByteArray path = enc(joined(destination, name));
        struct stat st;
        if (::lstat(path.constData(), &st) != 0)
            continue;
        struct stat target;
        const bool isDir = ::stat(path.constData(), &target) == 0 && S_ISDIR(target.st_mode);
        scan.clashes.append({name, isDir});
    }
    return scan;
}

void runNext(const JobPtr& job);

// The progress tick: the bar once the engine knows its total, and the entry
// being placed.
void showProgress(QProgressDialog* dialog, FileOps::OpContext& ctx)
{
    const qint64 total = ctx.total.load();
    if (total > 0) {
        if (dialog->maximum() != kBarMaximum)
            dialog->setRange(0, kBarMaximum);
        dialog->setValue(int(qMin<qint64>(kBarMaximum, ctx.done.load() * kBarMaximum / total)));
    }
    QString current;
    {
        QMutexLocker lock(&ctx.mutex);
        current = ctx.current;
    }
    if (!current.isEmpty())
        dialog->setLabelText(QFontMetrics(dialog->font()).elidedText(current, Qt::ElideMiddle, kLabelWidth));
}

// GUI thread, when the engine has returned: undo entry, notice, errors,
// callback, next archive.
void finishRun(const JobPtr& job, const QString& archive, const QStringList& undoPaths,
               const Archive::Result& result)
{
    UndoManager::instance().pushExtracted(undoPaths.isEmpty() ? result.created : undoPaths);
    const QString title = tr("Extraer") + QStringLiteral(" — ") + QFileInfo(archive).fileName();
    if (result.cancelled && job->parent) {
        // A child of the requester: it goes with it.
        QPointer<QMessageBox> box = new QMessageBox(
            QMessageBox::Information, title,
            tr("Se canceló la extracción. Lo extraído hasta ese momento quedó en la carpeta; "
               "Edición → Deshacer lo manda a la papelera."),
            QMessageBox::NoButton, job->parent);
        box->addButton(tr("Aceptar"), QMessageBox::AcceptRole);
        box->exec();
        delete box;
    }
    FileOps::showErrors(job->parent, title, result.errors);
    if (job->onDone)
        job->onDone();
    if (!result.cancelled)
        runNext(job);
}

// Shows the progress window and runs the engine on the global pool. An
// empty `undoPaths` stands for what the extraction reports as created.
void runExtraction(const JobPtr& job, const QString& archive, const QString& destination,
                   const QStringList& undoPaths, const Archive::Resolver& resolver)
{
    auto ctx = std::make_shared<FileOps::OpContext>();

    auto* dialog = new QProgressDialog(job->parent);
    dialog->setWindowTitle(tr("Extraer"));
    dialog->setLabelText(QFileInfo(archive).fileName());
    dialog->setCancelButtonText(tr("Cancelar"));
    dialog->setRange(0, 0);
    dialog->setMinimumDuration(kShowAfterMs);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setWindowModality(Qt::NonModal);
    dialog->setMinimumWidth(kDialogWidth);
    dialog->setValue(0); // the 400 ms before it shows count from here
    QObject::connect(dialog, &QProgressDialog::canceled, dialog, [ctx] { ctx->cancel.store(true); });

    auto* timer = new QTimer(dialog);
    QObject::connect(timer, &QTimer::timeout, dialog, [dialog, ctx] { showProgress(dialog, *ctx); });
    timer->start(kTickMs);

    auto* watcher = new QFutureWatcher<Archive::Result>();
    const QPointer<QProgressDialog> guard(dialog);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, job, archive, undoPaths, guard] {
        const Archive::Result result = watcher->result();
        watcher->deleteLater();
        if (guard)
            guard->deleteLater();
        finishRun(job, archive, undoPaths, result);
    });

    const Detail::WorkerGate gate = workerGate();
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [archive, destination, ctx, resolver, gate] {
        if (!gate)
            return Archive::extract(archive, destination, ctx.get(), resolver);
        gate(ctx.get(), QString());
        return Archive::extract(archive, destination, ctx.get(), [ctx, resolver, gate](const QString& name) {
            gate(ctx.get(), name);
            return resolver ? resolver(name) : name;
        });
    }));
}

// Makes the archive's own folder exclusively: the plain name or the first
// numbered one that is free at the moment it is made, so the folder that the
// undo entry names is always one this run made.
QString makeOwnFolder(const QString& destination, const QString& name, QString* failedPath)
{
    if (!QFileInfo(destination).isDir())
        QDir().mkpath(destination);
    for (int n = 1;; ++n) {
        const QString path = joined(destination, n == 1 ? name : FileOps::numberedName(name, true, n));
        if (::mkdir(enc(path).constData(), 0777) == 0)
            return path;
        if (errno != EEXIST) {
            *failedPath = path;
            return QString();
        }
    }
}

void extractIntoSubfolder(const JobPtr& job, const QString& archive)
{
    QString failedPath;
    const QString target = makeOwnFolder(job->destination, Archive::folderNameFor(archive), &failedPath);
    if (target.isEmpty()) {
        FileOps::showErrors(job->parent, tr("Extraer"), {tr("No se pudo crear la carpeta %1.").arg(failedPath)});
        runNext(job);
        return;
    }
    runExtraction(job, archive, target, {target}, Archive::Resolver());
}

// The box is a child of the requester while it lives and goes with it;
// a box that went unanswered that way skips the archive.
Answer askAboutClashes(const JobPtr& job, const QList<Clash>& clashes)
{
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Question, tr("Extraer"),
                        tr("En la carpeta ya existe(n) %Ln elemento(s) con el mismo nombre:", nullptr, int(clashes.size())),
                        QMessageBox::NoButton, job->parent);
    QStringList lines;
    for (int i = 0; i < clashes.size() && i < kListedClashes; ++i)
        lines << QStringLiteral("  • ") + clashes.at(i).name;
    if (clashes.size() > kListedClashes)
        lines << tr("  … y %1 más").arg(SizeFormat::count(clashes.size() - kListedClashes));
    box->setInformativeText(lines.join(QLatin1Char('\n')));
    QAbstractButton* subfolder = box->addButton(tr("Extraer en una subcarpeta"), QMessageBox::AcceptRole);
    QAbstractButton* keepBoth = box->addButton(tr("Mantener ambos"), QMessageBox::AcceptRole);
    box->addButton(tr("Cancelar"), QMessageBox::RejectRole);
    box->exec();
    if (!box)
        return Answer::Skip;
    const QAbstractButton* clicked = box->clickedButton();
    delete box;
    if (clicked == subfolder)
        return Answer::Subfolder;
    if (clicked == keepBoth)
        return Answer::KeepBoth;
    return Answer::Skip;
}

// New names for the clashing top-level names: free in the destination and
// different from every other top-level name of the archive and from each
// other, so no two entries ever meet under one name.
Archive::Resolver keepBothResolver(const QString& destination, const Scan& scan)
{
    auto renames = std::make_shared<QHash<QString, QString>>();
    QSet<QString> taken(scan.names.cbegin(), scan.names.cend());
    for (const Clash& clash : scan.clashes) {
        QString candidate;
        for (int n = 2;; ++n) {
            candidate = FileOps::numberedName(clash.name, clash.isDir, n);
            if (!taken.contains(candidate) && !FileOps::exists(joined(destination, candidate)))
                break;
        }
        taken.insert(candidate);
        renames->insert(clash.name, candidate);
    }
    return [renames](const QString& name) { return renames->value(name, name); };
}

void afterScan(const JobPtr& job, const QString& archive, const Scan& scan)
{
    if (!scan.error.isEmpty()) {
        FileOps::showErrors(job->parent, tr("Extraer"),
                            {QFileInfo(archive).fileName() + QStringLiteral(": ") + scan.error});
        runNext(job);
        return;
    }
    if (scan.clashes.isEmpty()) {
        runExtraction(job, archive, job->destination, {}, Archive::Resolver());
        return;
    }
    switch (askAboutClashes(job, scan.clashes)) {
    case Answer::Subfolder:
        extractIntoSubfolder(job, archive);
        return;
    case Answer::KeepBoth:
        runExtraction(job, archive, job->destination, {}, keepBothResolver(job->destination, scan));
        return;
    case Answer::Skip:
        runNext(job);
        return;
    }
}

void extractHere(const JobPtr& job, const QString& archive)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    auto* watcher = new QFutureWatcher<Scan>();
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, job, archive] {
        QGuiApplication::restoreOverrideCursor();
        const Scan scan = watcher->result();
        watcher->deleteLater();
        afterScan(job, archive, scan);
    });
    const QString destination = job->destination;
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(),
                                         [archive, destination] { return scanArchive(archive, destination); }));
}

void runNext(const JobPtr& job)
{
    if (job->archives.isEmpty())
        return;
    // The requesting widget is gone: the rest of the request is dropped.
    if (job->hadParent && !job->parent)
        return;
    const QString archive = job->archives.takeFirst();
    if (job->where == Where::IntoSubfolder)
        extractIntoSubfolder(job, archive);
    else
        extractHere(job, archive);
}

} // namespace

namespace Detail {

void setWorkerGate(WorkerGate gate)
{
    workerGate() = std::move(gate);
}

} // namespace Detail

void extract(QWidget* parent, const QStringList& archives, const QString& destination, Where where,
             const std::function<void()>& onDone)
{
    auto job = std::make_shared<Job>();
    job->parent = parent;
    job->hadParent = parent != nullptr;
    job->archives = archives;
    job->destination = destination;
    job->where = where;
    job->onDone = onDone;
    runNext(job);
}

} // namespace ExtractUi
