/*
 * The GUI side of the file engine. Copies and moves are planned first, with one conflict question
 * for the whole request, then run on a two-thread pool behind a non-modal progress window; each
 * outcome becomes one undo entry and one error window. Deleting goes to the trash through the undo
 * history and then offers to erase for good what the trash refused. Long jobs run on a pool of
 * their own, behind an application-modal window and a nested event loop that keeps painting but
 * takes no input. The registry's context list holds each copy or move job until its result is
 * handed back, which is what activeJobs, cancelAllJobs and waitForAllJobs act on.
 */
#include "fs/fileopsui.h"

#include "base/sizeformat.h"
#include "fs/undomanager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>

namespace FileOps {

namespace {

// Uses the context "FileOps", the one the core's error texts are translated under, so both share
// one catalogue; `n` selects the plural form for %Ln.
QString tr(const char* text, const char* disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("FileOps", text, disambiguation, n);
}

// The file-operation registry: one pool of at most two threads for copies,
// moves and long jobs, and the contexts of the copy and move jobs not yet
// handed back. The list is touched on the GUI thread only.
// Long jobs run on a pool of their own without that limit: a long job that
// waited behind two long copies would hold the whole interface behind its
// modal window, with the copies' "Cancelar" out of reach.
struct Registry {
    // Copies and moves: at most two run at once, later ones wait queued in the pool.
    QThreadPool pool;
    QThreadPool longPool;
    // Shared with each job's worker and progress window; an entry leaves only when its result
    // reaches the GUI thread, so the size counts jobs still running, queued or not yet handed
    // back.
    QList<std::shared_ptr<OpContext>> contexts;
    Registry()
    {
        pool.setMaxThreadCount(2);
        longPool.setMaxThreadCount(64);
    }
    // The explicit waits run before any member is destroyed; without them the context list,
    // declared last, would go first.
    ~Registry()
    {
        pool.waitForDone();
        longPool.waitForDone();
    }
};

Registry& jobs()
{
    // Built on first use; the initialisation of a function-local static is thread-safe.
    static Registry registry;
    return registry;
}

// Empty unless set through setConflictAsker; askConflict uses it in place of the message box when
// set.
ConflictAsker& conflictAsker()
{
    static ConflictAsker asker;
    return asker;
}

// Avoids a doubled slash at the root: "/" and "a" give "/a", "/home" and "a" give "/home/a".
QString joined(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString fileNameOf(const QString& path)
{
    // Cleaned first, so a path with a trailing slash such as "/tmp/foto/" still yields "foto"
    // rather than an empty name.
    return QFileInfo(cleanAbsolute(path)).fileName();
}

// At most 10 names as bulleted lines, then a count of the others.
QString nameList(const QStringList& paths)
{
    QStringList lines;
    // With 13 paths this gives ten bulleted names and the line "… y 3 más".
    for (int i = 0; i < paths.size() && i < 10; ++i)
        lines << QStringLiteral("  • ") + QFileInfo(paths.at(i)).fileName();
    if (paths.size() > 10)
        lines << tr("  … y %1 más").arg(SizeFormat::count(paths.size() - 10));
    return lines.join(QLatin1Char('\n'));
}

// Mount points are reported together in one window; the other paths are returned in their original
// order.
QStringList withoutMountPoints(QWidget* parent, const QString& title, const QStringList& paths)
{
    QStringList rest, mounts;
    for (const QString& p : paths)
        (isMountPoint(p) ? mounts : rest) << p;
    if (!mounts.isEmpty()) {
        QString text = tr("Un disco o un volumen montado no se puede eliminar ni mover:") + QStringLiteral("\n");
        for (const QString& m : mounts)
            text += QStringLiteral("\n  • ") + QDir::toNativeSeparators(m);
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
        box.addButton(tr("Aceptar"), QMessageBox::AcceptRole);
        box.exec();
    }
    return rest;
}

// One question covers every conflicting item of a request. "Mantener ambos" is the default, and
// Escape, closing the window or any other outcome falls through to Cancel.
ConflictChoice askConflict(QWidget* parent, const QString& title, const QStringList& targets)
{
    if (conflictAsker())
        return conflictAsker()(parent, title, targets);
    const QString text = tr("Ya existe(n) %Ln elemento(s) con el mismo nombre en el destino:", nullptr, int(targets.size()))
        + QStringLiteral("\n\n") + nameList(targets) + QStringLiteral("\n\n")
        + tr("«Reemplazar» envía los existentes a la papelera.");
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QAbstractButton* replace = box.addButton(tr("Reemplazar"), QMessageBox::DestructiveRole);
    QPushButton* both = box.addButton(tr("Mantener ambos"), QMessageBox::AcceptRole);
    QAbstractButton* skip = box.addButton(tr("Omitir"), QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
    box.setDefaultButton(both);
    box.setEscapeButton(cancel);
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == replace)
        return ConflictChoice::Replace;
    if (clicked == both)
        return ConflictChoice::KeepBoth;
    if (clicked == skip)
        return ConflictChoice::Skip;
    return ConflictChoice::Cancel;
}

// A numbered name free on disk and among the targets already planned.
QString freeName(const QString& folder, const QString& name, bool isDir, const QSet<QString>& claimed)
{
    // Numbering starts at 2, the first numbered form, and the loop ends only at a name free on
    // disk and unclaimed: with "foto (2).jpg" already claimed by an earlier item, the next gets
    // "foto (3).jpg".
    for (int n = 2;; ++n) {
        const QString candidate = numberedName(name, isDir, n);
        const QString path = joined(folder, candidate);
        if (!exists(path) && !claimed.contains(path))
            return candidate;
    }
}

// Facts found in the first planning pass that the second pass needs once the conflict question has
// been answered.
struct Planned {
    Transfer transfer;
    bool realDir = false;
    bool conflict = false; // the target name is taken on disk
    bool numbered = false; // a copy into the source's own folder
};

// Two passes: the first checks each path and marks conflicts, the second builds the final targets
// from the single answer. Returns nothing when the folder is missing, the user cancels, or no
// transfer is left.
std::optional<QList<Transfer>> planTransfer(QWidget* parent, const QStringList& paths, const QString& folder,
                                            bool isMove)
{
    const QString title = isMove ? tr("Mover") : tr("Copiar");
    const QString dest = cleanAbsolute(folder);
    // The empty test is done on the raw text, so an empty folder is refused whatever cleanAbsolute
    // makes of it.
    if (folder.isEmpty() || !QFileInfo(dest).isDir()) {
        showErrors(parent, title, {tr("La carpeta destino no existe: %1").arg(folder)});
        return std::nullopt;
    }
    // Catches a destination reached through links; empty when it cannot be resolved, and then only
    // the textual test below applies.
    const QString destCanon = QFileInfo(dest).canonicalFilePath();

    QStringList errors;
    QList<Planned> plan;
    QStringList conflictTargets;
    for (const QString& path : paths) {
        // exists() also counts a dangling link, which is then planned like any other item.
        if (!exists(path)) {
            errors << tr("No existe: %1").arg(path);
            continue;
        }
        const QString abs = cleanAbsolute(path);
        const QFileInfo fi(abs);
        const QString parentDir = QDir::cleanPath(fi.path());
        const bool realDir = fi.isDir() && !fi.isSymLink();
        const QString srcCanon = fi.canonicalFilePath();
        // Refuses /a into /a/b, tested both on the text and on canonical paths, so a link leading
        // into /a is caught as well.
        if (realDir
            && ((!destCanon.isEmpty() && !srcCanon.isEmpty() && isInside(destCanon, srcCanon))
                || isInside(dest, abs))) {
            errors << tr("No se puede copiar ni mover la carpeta «%1» dentro de sí misma").arg(fi.fileName());
            continue;
        }
        if (fi.fileName().isEmpty())
            continue; // the root folder has no name to copy under
        Planned p;
        p.transfer = Transfer{path, joined(dest, fi.fileName()), false};
        p.realDir = realDir;
        // Same folder or same item: a move has nothing to do, and a copy gets a numbered name
        // ("foto (2).jpg") instead of raising a conflict.
        if (dest == parentDir || isSameFile(path, p.transfer.target)) {
            if (isMove)
                continue; // already there
            p.numbered = true;
        } else if (exists(p.transfer.target)) {
            p.conflict = true;
            conflictTargets << p.transfer.target;
        }
        plan << p;
    }

    // Only read for conflicting items, so this default matters only for the numbering choice when
    // no question is asked.
    ConflictChoice choice = ConflictChoice::KeepBoth;
    if (!conflictTargets.isEmpty()) {
        choice = askConflict(parent, title, conflictTargets);
        if (choice == ConflictChoice::Cancel)
            return std::nullopt;
    }
    // Shown after the question, so a cancel discards these errors unseen.
    showErrors(parent, title, errors);

    // Two items of one request never share a target: a later item whose
    // target an earlier one already claims gets a free numbered name, so no
    // item trashes or blocks another item's result.
    QList<Transfer> out;
    QSet<QString> claimed;
    for (Planned& p : plan) {
        Transfer& t = p.transfer;
        const QString name = fileNameOf(t.source);
        // Also numbered when an earlier item already claims this target, as with two "a.txt" from
        // different folders.
        bool number = p.numbered || claimed.contains(t.target);
        if (p.conflict) {
            if (choice == ConflictChoice::Skip)
                continue;
            if (choice == ConflictChoice::KeepBoth)
                number = true;
            else if (!number)
                t.replace = true;
        }
        if (number)
            t.target = joined(dest, freeName(dest, name, p.realDir, claimed));
        // The final target is claimed whether numbered or not, so later items avoid it.
        claimed.insert(t.target);
        out << t;
    }
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

void refreshProgress(QProgressDialog* dlg, OpContext* ctx)
{
    // The bar stays in busy mode until the total is known. It is scaled to 1000 so that an int
    // suffices: 750 MiB done of 3 GiB gives 244, and the min keeps it at 1000 should `done`
    // overtake the total.
    const qint64 total = ctx->total.load();
    const qint64 done = ctx->done.load();
    if (total > 0) {
        dlg->setRange(0, 1000);
        dlg->setValue(int(std::min<qint64>(done * 1000 / total, 1000)));
    }
    QString current;
    {
        QMutexLocker lock(&ctx->mutex);
        current = ctx->current;
    }
    const QString name = current.isEmpty() ? QString() : QFileInfo(current).fileName();
    QString label = QFontMetrics(dlg->font()).elidedText(name, Qt::ElideMiddle, 380);
    if (total > 0)
        label += QLatin1Char('\n') + tr("%1 de %2").arg(SizeFormat::binary(done), SizeFormat::binary(total));
    dlg->setLabelText(label);
}

// Starts one copy or move job on the pool and returns at once; the outcome
// becomes one undo entry and its errors one window when it is handed back.
void runTransferAsync(QWidget* parent, const QList<Transfer>& transfers, bool move,
                      const TransferDone& whenDone = TransferDone())
{
    const QString title = move ? tr("Mover") : tr("Copiar");
    // Registered so that cancelAllJobs and activeJobs reach this job until its result is handed
    // back.
    auto ctx = std::make_shared<OpContext>();
    jobs().contexts.append(ctx);

    auto* dlg = new QProgressDialog(parent);
    dlg->setWindowTitle(title);
    dlg->setLabelText(tr("Preparando…"));
    dlg->setCancelButtonText(tr("Cancelar"));
    dlg->setRange(0, 0);
    dlg->setMinimumDuration(400);
    // Without these the window would hide or reset when the bar reaches its maximum, before the
    // result is in.
    dlg->setAutoClose(false);
    dlg->setAutoReset(false);
    // Non-modal: the user keeps working and may start further jobs while this one runs.
    dlg->setWindowModality(Qt::NonModal);
    dlg->setMinimumWidth(420);
    QObject::connect(dlg, &QProgressDialog::canceled, dlg, [ctx]() { ctx->cancel.exchange(true); });

    // A child of the window, so it stops and dies with it.
    auto* timer = new QTimer(dlg);
    QObject::connect(timer, &QTimer::timeout, dlg, [dlg, ctx]() { refreshProgress(dlg, ctx.get()); });
    timer->start(150);

    // Has no parent; it deletes itself from its own finished handler.
    auto* watcher = new QFutureWatcher<TransferResult>();
    // Parent and window may both be gone by the time the job ends; the guarded pointers then read
    // null.
    QPointer<QWidget> owner(parent);
    QPointer<QProgressDialog> window(dlg);
    QObject::connect(watcher, &QFutureWatcher<TransferResult>::finished, watcher,
                     [watcher, ctx, transfers, move, owner, window, title, whenDone]() {
                         const TransferResult result = watcher->result();
                         watcher->deleteLater();
                         // Leaves the list before the undo push and the possibly modal error
                         // window, so this job no longer counts as active while they run.
                         jobs().contexts.removeOne(ctx);
                         if (window)
                             window->deleteLater();
                         if (move)
                             UndoManager::instance().pushMoveDone(transfers, result);
                         else
                             UndoManager::instance().pushCopyDone(transfers, result);
                         showErrors(owner.data(), title, result.errors);
                         if (whenDone)
                             whenDone(result);
                     });
    // The worker gets its own copy of the list, captured by value.
    const QList<Transfer> own = transfers;
    // The watcher lives on the GUI thread, so its finished handler runs there.
    watcher->setFuture(QtConcurrent::run(&jobs().pool, [own, move, ctx]() {
        return move ? runMove(own, ctx.get()) : runCopy(own, ctx.get());
    }));
}

} // namespace

void installUndoRunners()
{
    // Long jobs of the core get the modal progress window, and their errors are shown over
    // whatever window is active.
    setLongJobRunner(&runLongJobInBackground);
    setErrorReporter([](const QString& title, const QStringList& errors) {
        showErrors(QApplication::activeWindow(), title, errors);
    });
}

void setConflictAsker(ConflictAsker asker)
{
    conflictAsker() = std::move(asker);
}

void copyInteractive(QWidget* parent, const QStringList& paths, const QString& folder)
{
    // No mount-point filter here: only moving and deleting refuse a volume's root.
    if (const auto plan = planTransfer(parent, paths, folder, false))
        runTransferAsync(parent, *plan, false);
}

void moveInteractive(QWidget* parent, const QStringList& paths, const QString& folder, const TransferDone& whenDone)
{
    const QStringList rest = withoutMountPoints(parent, tr("Mover"), paths);
    if (rest.isEmpty())
        return;
    if (const auto plan = planTransfer(parent, rest, folder, true))
        runTransferAsync(parent, *plan, true, whenDone);
}

bool askOverwrite(QWidget* parent, const QString& path)
{
    // A free name needs no question; otherwise "Cancelar" is both the default and the escape
    // button.
    if (!exists(path))
        return true;
    const QString name = QFileInfo(path).fileName();
    QMessageBox box(QMessageBox::Question, tr("Reemplazar"),
                    tr("«%1» ya existe.\n¿Reemplazarlo? El archivo actual se enviará a la papelera.").arg(name),
                    QMessageBox::NoButton, parent);
    QAbstractButton* replace = box.addButton(tr("Reemplazar"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == replace;
}

bool confirmOverwrite(QWidget* parent, const QString& path)
{
    if (!askOverwrite(parent, path))
        return false;
    // Checked again, since the item may have gone while the question was open; when trashing
    // fails, nothing is replaced.
    if (exists(path) && !moveToTrash(path)) {
        const QString name = QFileInfo(path).fileName();
        showErrors(parent, tr("Reemplazar"),
                   {tr("No se pudo enviar «%1» a la papelera; no se reemplazó.").arg(name)});
        return false;
    }
    return true;
}

namespace {

// Trashes through the undo history, then offers permanent deletion of what
// the trash refused. Runs when no long job holds pushes back, so the
// report is filled when it is read.
// The warning that comes before anything is erased for good: "Eliminar
// definitivamente" or "Cancelar", the latter the default and escape button.
bool confirmErase(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    QAbstractButton* erase = box.addButton(tr("Eliminar definitivamente"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == erase;
}

void trashAndOffer(QWidget* parent, const QStringList& paths)
{
    const QString title = tr("Eliminar");
    auto report = std::make_shared<Report>();
    // pushDelete trashes in the command's first redo before returning, which is why the report is
    // read right after it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    UndoManager::instance().pushDelete(paths, report);
    QApplication::restoreOverrideCursor();
    if (report->failed.isEmpty())
        return;
    // A copy, so erasing does not read the shared report again.
    const QStringList refused = report->failed;
    const QString text = tr("No se pudo enviar a la papelera %Ln elemento(s):", nullptr, int(refused.size()))
        + QStringLiteral("\n\n") + nameList(refused) + QStringLiteral("\n\n")
        + tr("¿Eliminarlos definitivamente? Esta acción no se puede deshacer.");
    if (!confirmErase(parent, title, text))
        return;
    QStringList errors;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Every refused item is tried even when an earlier one fails; all errors come in one window.
    for (const QString& p : refused)
        removeRecursively(p, errors);
    QApplication::restoreOverrideCursor();
    showErrors(parent, title, errors);
}

} // namespace

void deleteInteractive(QWidget* parent, const QStringList& paths)
{
    const QStringList rest = withoutMountPoints(parent, tr("Eliminar"), paths);
    if (rest.isEmpty())
        return;
    // Busy while runLongJobInBackground runs its nested loop.
    if (!UndoManager::instance().isBusy()) {
        trashAndOffer(parent, rest);
        return;
    }
    // A long job holds pushes back: the trashing and its question wait with
    // it, in order with the other held pushes.
    QPointer<QWidget> owner(parent);
    UndoManager::instance().whenIdle([owner, rest]() { trashAndOffer(owner.data(), rest); });
}

void deletePermanentlyInteractive(QWidget* parent, const QStringList& paths)
{
    const QString title = tr("Eliminar definitivamente");
    const QStringList rest = withoutMountPoints(parent, title, paths);
    if (rest.isEmpty())
        return;
    const QString question = rest.size() == 1
        ? tr("¿Eliminar definitivamente «%1»?").arg(QFileInfo(rest.first()).fileName())
        : tr("¿Eliminar definitivamente %Ln elemento(s)?", nullptr, int(rest.size()));
    if (!confirmErase(parent, title,
                      question + QStringLiteral("\n\n") + tr("No pasa por la papelera: esta acción no se puede deshacer.")))
        return;
    QStringList errors;
    // runLongJob returns only once the job has ended, so capturing `rest` and `errors` by
    // reference holds; `errors` is filled on the worker and read only afterwards.
    runLongJob(title, [&rest, &errors](OpContext*) {
        for (const QString& p : rest)
            removeRecursively(p, errors);
    });
    showErrors(parent, title, errors);
}

bool confirmOpenMany(QWidget* parent, int count)
{
    // Up to ten items open without a question.
    if (count <= 10)
        return true;
    QMessageBox box(QMessageBox::Question, tr("Abrir"), tr("¿Abrir %Ln elementos a la vez?", nullptr, count),
                    QMessageBox::NoButton, parent);
    QAbstractButton* open = box.addButton(tr("Abrir"), QMessageBox::YesRole);
    box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
    box.exec();
    return box.clickedButton() == open;
}

void showErrors(QWidget* parent, const QString& title, const QStringList& errors)
{
    if (errors.isEmpty())
        return;
    // At most fifteen lines: 20 errors show 15 of them and "… y 5 error(es) más".
    QStringList lines = errors.mid(0, 15);
    if (errors.size() > 15)
        lines << tr("… y %Ln error(es) más", nullptr, int(errors.size() - 15));
    const QString text = tr("La operación terminó con errores:") + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    box.addButton(tr("Aceptar"), QMessageBox::AcceptRole);
    box.exec();
}

void runLongJobInBackground(const QString& title, const LongJob& job)
{
    // Blocks the caller until the job ends, while the nested loop keeps timers and painting
    // running without user input; the window has no cancel button and shows only after 400 ms.
    if (!job)
        return;
    auto ctx = std::make_shared<OpContext>();
    // The parent may die inside the nested loop; the window is then gone
    // with it and must not be touched again.
    QPointer<QProgressDialog> dlg = new QProgressDialog(QApplication::activeWindow());
    dlg->setWindowTitle(title);
    dlg->setLabelText(tr("Trabajando…"));
    dlg->setCancelButton(nullptr);
    dlg->setRange(0, 0);
    dlg->setAutoClose(false);
    dlg->setAutoReset(false);
    dlg->setWindowModality(Qt::ApplicationModal);
    dlg->setMinimumWidth(420);
    dlg->reset(); // no automatic showing: the refresh step decides
    QElapsedTimer elapsed;
    elapsed.start();

    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &timer, [&]() {
        if (!dlg)
            return;
        // Shown once more than 399 ms have passed, whatever the pool's start-up delay.
        if (dlg->isHidden() && elapsed.elapsed() > 399)
            dlg->show();
        const qint64 total = ctx->total.load();
        if (total > 0) {
            dlg->setRange(0, 1000);
            dlg->setValue(int(std::min<qint64>(ctx->done.load() * 1000 / total, 1000)));
        }
        QString current;
        {
            QMutexLocker lock(&ctx->mutex);
            current = ctx->current;
        }
        const QString name = QFileInfo(current).fileName();
        if (!name.isEmpty())
            dlg->setLabelText(QFontMetrics(dlg->font()).elidedText(name, Qt::ElideMiddle, 380));
    });
    timer.start(100);

    QEventLoop loop;
    QFutureWatcher<void> watcher;
    // Connected before the future is set, and isFinished is checked before exec, so a job that
    // ends at once neither goes unseen nor leaves the loop waiting forever.
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);

    watcher.setFuture(QtConcurrent::run(&jobs().longPool, [job, ctx]() { job(ctx.get()); }));

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Undo pushes that arrive meanwhile are held until endBusy; the pair must stay balanced on
    // every path.
    UndoManager::instance().beginBusy();
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    UndoManager::instance().endBusy();
    QApplication::restoreOverrideCursor();
    // The guarded pointer is null when the parent already took the window with it, and deleting
    // null does nothing.
    delete dlg.data();
}

int activeJobs()
{
    // Counts copy and move jobs only; long jobs are never registered.
    return int(jobs().contexts.size());
}

void cancelAllJobs()
{
    // Jobs still queued in the pool get the flag as well, since their contexts are registered at
    // start.
    for (const auto& ctx : jobs().contexts)
        ctx->cancel.store(true);
}

void waitForAllJobs()
{
    // Blocks the GUI thread; finished handlers run only after the loop resumes, so contexts may
    // stay listed until then.
    jobs().pool.waitForDone();
    jobs().longPool.waitForDone();
}

} // namespace FileOps
