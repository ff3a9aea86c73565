/*
 * Undo-stack commands for local file work: rename, make folder, create file, delete, batch rename,
 * copy and move. Each `redo` and `undo` does the filesystem work through FileOps and BatchRename
 * helpers. On failure it reports the errors (or logs them) and calls `setObsolete(true)`, so the
 * undo stack drops the entry. Delete and create-file go through the trash and keep the trash
 * locations needed to restore. Copy and move keep the `TransferResult` of their last run, and undo
 * reverses exactly that.
 */
#include "fs/undocommands.h"

#include "tools/batchrename.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtDebug>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>


// The undo commands speak in the file operations' translation context. The
// calls are written FileOps::tr(…): lupdate would otherwise file them under
// each command's class name, where no translation is ever looked up.
namespace FileOps {
namespace {

// In an unnamed namespace inside FileOps, so unqualified `FileOps::tr` calls in this file resolve
// here and look text up in the "FileOps" context.
QString tr(const char* text)
{
    return QCoreApplication::translate("FileOps", text);
}

} // namespace
} // namespace FileOps

namespace {

// A path whose components include "." or "..": a typed name must never
// climb out of the folder it was meant for.
bool climbs(const QString& path)
{
    // For example, "a/../b" or "./a" gives true and "a/b" gives false; only whole components
    // count, so "a..b" passes.
    const QStringList parts = path.split(QLatin1Char('/'));
    return parts.contains(QStringLiteral("..")) || parts.contains(QStringLiteral("."));
}

} // namespace

// --- RenameCommand -------------------------------------------------------------

RenameCommand::RenameCommand(const QString& oldPath, const QString& newPath)
    : oldPath(oldPath)
    , newPath(newPath)
{
}

void RenameCommand::undo()
{
    // Undo is the same rename with its ends swapped.
    apply(newPath, oldPath);
}

void RenameCommand::redo()
{
    apply(oldPath, newPath);
}

void RenameCommand::apply(const QString& from, const QString& to)
{
    QString why;
    if (FileOps::renameItem(from, to, &why))
        return;
    FileOps::reportErrors(FileOps::tr("Renombrar"), {FileOps::tr("No se pudo renombrar «%1» a «%2»: %3.")
                                                         .arg(QFileInfo(from).fileName(), QFileInfo(to).fileName(), why)});
    // Obsolete, so the stack discards the entry instead of leaving a step that could not be
    // replayed.
    setObsolete(true);
}

// --- MkdirCommand -----------------------------------------------------------------

MkdirCommand::MkdirCommand(const QString& path, const QString& inside)
    : path(path)
    , inside(inside.isEmpty() ? QFileInfo(path).path() : inside)
{
}

void MkdirCommand::redo()
{
    const QString title = FileOps::tr("Crear directorio");
    // Checked before anything touches the disk; a path with "." or ".." could leave `inside` once
    // joined.
    if (path.isEmpty() || climbs(path)) {
        FileOps::reportErrors(title, {FileOps::tr("Nombre de carpeta no válido: %1").arg(path)});
        setObsolete(true);
        return;
    }
    // Only inside a folder that exists: a panel left on a folder that was
    // renamed or removed elsewhere must not bring it back.
    struct stat st;
    // `inside` defaults, in the constructor, to the parent folder of `path` when given empty.
    if (::stat(FileOps::encodePath(inside).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        FileOps::reportErrors(title, {FileOps::tr("No existe: %1").arg(inside)});
        setObsolete(true);
        return;
    }
    const QString clean = QDir::cleanPath(path);
    const QString base = QDir::cleanPath(inside);
    // A path equal to its base, for example "/home/u/" against "/home/u" after cleaning, would
    // create nothing new; one outside the base is refused.
    if (clean == base || !FileOps::isInside(clean, base)) {
        FileOps::reportErrors(title, {FileOps::tr("Nombre de carpeta no válido: %1").arg(path)});
        setObsolete(true);
        return;
    }
    // Folders between the two (a name such as "a/b"), one level at a time,
    // so that nothing above `inside` is ever made.
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    // For example, base "/home/u" and path "/home/u/a/b/c" give "a/b/c", and after `removeLast`
    // the list is ["a","b"]. Their `mkdir` results are ignored, so folders that already exist are
    // fine.
    QStringList between = clean.mid(prefix.size()).split(QLatin1Char('/'));
    between.removeLast();
    QString level = base;
    for (const QString& name : std::as_const(between)) {
        level = level.endsWith(QLatin1Char('/')) ? level + name : level + QLatin1Char('/') + name;
        ::mkdir(FileOps::encodePath(level).constData(), 0777);
    }
    // The last level is made exclusively: a folder that exists already is
    // the user's, and an undo must never remove it.
    if (::mkdir(FileOps::encodePath(path).constData(), 0777) != 0) {
        // `errno` is saved at once, before later calls can overwrite it.
        const int err = errno;
        FileOps::reportErrors(title, {err == EEXIST ? FileOps::tr("Ya existe %1").arg(path)
                                                    : FileOps::tr("No se pudo crear la carpeta %1: %2")
                                                                   .arg(path, QString::fromLocal8Bit(std::strerror(err)))});
        setObsolete(true);
        return;
    }
}

void MkdirCommand::undo()
{
    if (::rmdir(QFile::encodeName(path).constData()) != 0) {
        const int err = errno;
        // POSIX lets `rmdir` report a non-empty folder with either `ENOTEMPTY` or `EEXIST`, so
        // both give the "no longer empty" text.
        const QString text = (err == ENOTEMPTY || err == EEXIST)
            ? FileOps::tr("No se eliminó la carpeta %1: ya no está vacía").arg(path)
            : FileOps::tr("No se pudo eliminar %1").arg(path);
        FileOps::reportErrors(FileOps::tr("Deshacer: crear directorio"), {text});
        setObsolete(true);
    }
}

// --- CreateFileCommand -------------------------------------------------------------

CreateFileCommand::CreateFileCommand(const QString& path, QUndoCommand* parent)
    : QUndoCommand(parent)
    , path(path)
{
}

void CreateFileCommand::undo()
{
    // On success `trashPath` keeps the trash location that `redo` restores from; on failure it is
    // cleared, so `redo` does nothing.
    if (!FileOps::moveToTrash(path, &trashPath)) {
        trashPath.clear();
        FileOps::reportErrors(FileOps::tr("Deshacer: crear archivo"),
                              {FileOps::tr("No se pudo enviar a la papelera: %1").arg(path)});
        setObsolete(true);
    }
}

void CreateFileCommand::redo()
{
    // Empty on the first `redo`, when the file already exists, and after a failed `undo`. If a
    // restore fails, the location is kept, so a later `redo` tries again.
    if (trashPath.isEmpty())
        return;
    if (FileOps::restoreFromTrash(trashPath, path))
        trashPath.clear();
}

// --- DeleteCommand -------------------------------------------------------------------

DeleteCommand::DeleteCommand(const QStringList& paths, std::shared_ptr<FileOps::Report> report)
    : paths(paths)
    , report(std::move(report))
{
}

void DeleteCommand::redo()
{
    // Cleared, so a `redo` after an `undo` records fresh trash locations rather than stale ones.
    trashed.clear();
    if (paths.isEmpty()) {
        setObsolete(true);
        return;
    }
    // Each path is trashed on its own; failures go to the report when one was given, and the entry
    // becomes obsolete only if nothing was trashed.
    for (const QString& p : paths) {
        QString place;
        if (FileOps::moveToTrash(p, &place))
            trashed.append({p, place});
        else if (report)
            report->failed << p;
    }
    if (trashed.isEmpty())
        setObsolete(true);
}

void DeleteCommand::undo()
{
    QStringList errors;
    // Restores in the reverse of the order the items were trashed.
    for (auto it = trashed.crbegin(); it != trashed.crend(); ++it) {
        if (!FileOps::restoreFromTrash(it->second, it->first))
            errors << FileOps::tr("No se pudo recuperar de la papelera: %1").arg(it->first);
    }
    // Cleared even after partial failure; items that could not be restored are not retried.
    trashed.clear();
    FileOps::reportErrors(FileOps::tr("Deshacer: eliminar"), errors);
    if (!errors.isEmpty())
        setObsolete(true);
}

// --- BatchRenameCommand ----------------------------------------------------------

BatchRenameCommand::BatchRenameCommand(const FileOps::PathPairs& pairs, std::shared_ptr<FileOps::Report> report)
    : pairs(pairs)
    , report(std::move(report))
{
}

void BatchRenameCommand::redo()
{
    QStringList errors;
    // `executeRenames` returns true on full success; otherwise its messages go to the shared
    // report, or to the log when there is none.
    if (BatchRename::executeRenames(pairs, errors))
        return;
    if (report)
        report->errors << errors;
    else
        for (const QString& e : errors)
            qWarning().noquote() << "BatchRename::redo:" << e;
    setObsolete(true);
}

void BatchRenameCommand::undo()
{
    FileOps::PathPairs reverse;
    // Pairs are both swapped and reversed: (a→b),(b→c) is undone as (c→b) then (b→a), so each name
    // is free again before it is reused.
    for (auto it = pairs.crbegin(); it != pairs.crend(); ++it)
        reverse.append({it->second, it->first});
    QStringList errors;
    if (BatchRename::executeRenames(reverse, errors))
        return;
    for (const QString& e : errors)
        qWarning().noquote() << "BatchRename::undo:" << e;
    // The renames rolled back: the items still carry their new names, so
    // the entry must not pass for undone.
    FileOps::reportErrors(FileOps::tr("Deshacer: renombrar"), errors);
    setObsolete(true);
}

// --- CopyCommand and MoveCommand -------------------------------------------------------

CopyCommand::CopyCommand(const QList<FileOps::Transfer>& transfers, const FileOps::TransferResult& result)
    : CopyCommand(transfers, result, false)
{
}

CopyCommand::CopyCommand(const QList<FileOps::Transfer>& transfers, const FileOps::TransferResult& result,
                         bool move)
    : transfers(transfers)
    , result(result)
    , move(move)
{
}

void CopyCommand::redo()
{
    // The first `redo`, made when the entry is pushed, is skipped while `skipFirstRedo` is set,
    // because the transfer already ran and `result` already holds its outcome.
    if (skipFirstRedo) {
        skipFirstRedo = false;
        return;
    }
    const QString title = move ? FileOps::tr("Rehacer: mover") : FileOps::tr("Rehacer: copiar");
    FileOps::runLongJob(title, [this](FileOps::OpContext* context) {
        // `result` is replaced with this run's outcome, which the next `undo` reverses.
        result = move ? FileOps::runMove(transfers, context) : FileOps::runCopy(transfers, context);
    });
    FileOps::reportErrors(title, result.errors);
}

void CopyCommand::undo()
{
    const QString title = move ? FileOps::tr("Deshacer: mover") : FileOps::tr("Deshacer: copiar");
    QStringList errors;
    FileOps::runLongJob(title, [this, &errors](FileOps::OpContext*) {
        // Undo works only from the recorded `result`, not from `transfers`.
        if (move)
            FileOps::undoMove(result, errors);
        else
            FileOps::undoCopy(result, errors);
    });
    // Reset, so nothing is reversed twice and the next `redo` fills it anew.
    result = FileOps::TransferResult();
    FileOps::reportErrors(title, errors);
    if (!errors.isEmpty())
        setObsolete(true);
}

// A move is a `CopyCommand` with `move` set, which switches the run, the undo and the titles.
MoveCommand::MoveCommand(const QList<FileOps::Transfer>& transfers, const FileOps::TransferResult& result)
    : CopyCommand(transfers, result, true)
{
}
