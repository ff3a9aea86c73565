#include "fs/undomanager.h"

#include "fs/undocommands.h"

#include <QCoreApplication>
#include <QTimer>
#include <QUndoStack>

namespace {

QString ftr(const char* text, int n = -1)
{
    return QCoreApplication::translate("FileOps", text, nullptr, n);
}

} // namespace

UndoManager& UndoManager::instance()
{
    static UndoManager inst;
    return inst;
}

UndoManager::UndoManager()
    : m_stack(new QUndoStack(this))
{
}

void UndoManager::beginBusy()
{
    ++m_busy;
}

void UndoManager::endBusy()
{
    if (m_busy > 0)
        --m_busy;
    if (m_busy == 0 && !m_deferred.isEmpty())
        QTimer::singleShot(0, this, &UndoManager::flushDeferred);
}

void UndoManager::whenIdle(const std::function<void()>& fn)
{
    if (m_busy <= 0)
        fn();
    else
        m_deferred.append(fn);
}

void UndoManager::flushDeferred()
{
    // A push may start another long job; what arrives meanwhile waits again.
    while (m_busy <= 0 && !m_deferred.isEmpty())
        m_deferred.takeFirst()();
}

void UndoManager::pushMkdir(const QString& path, const QString& inside)
{
    whenIdle([this, path, inside]() {
        auto* cmd = new MkdirCommand(path, inside);
        cmd->setText(ftr("Crear directorio"));
        m_stack->push(cmd);
    });
}

void UndoManager::pushCreateFile(const QString& path)
{
    whenIdle([this, path]() {
        auto* cmd = new CreateFileCommand(path);
        cmd->setText(ftr("Crear archivo"));
        m_stack->push(cmd);
    });
}

void UndoManager::pushRename(const QString& oldPath, const QString& newPath)
{
    whenIdle([this, oldPath, newPath]() {
        auto* cmd = new RenameCommand(oldPath, newPath);
        cmd->setText(ftr("Renombrar"));
        m_stack->push(cmd);
    });
}

void UndoManager::pushBatchRename(const FileOps::PathPairs& pairs, std::shared_ptr<FileOps::Report> report)
{
    if (pairs.isEmpty())
        return;
    whenIdle([this, pairs, report]() {
        auto* cmd = new BatchRenameCommand(pairs, report);
        cmd->setText(ftr("Renombrar %Ln archivo(s)", int(pairs.size())));
        m_stack->push(cmd);
    });
}

void UndoManager::pushDelete(const QStringList& paths, std::shared_ptr<FileOps::Report> report)
{
    whenIdle([this, paths, report]() {
        auto* cmd = new DeleteCommand(paths, report);
        cmd->setText(ftr("Eliminar %Ln archivo(s)", int(paths.size())));
        m_stack->push(cmd);
    });
}

void UndoManager::pushExtracted(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    whenIdle([this, paths]() {
        auto* macro = new QUndoCommand(ftr("Extraer"));
        for (const QString& p : paths) {
            auto* cmd = new CreateFileCommand(p, macro);
            cmd->setText(ftr("Crear archivo"));
        }
        m_stack->push(macro);
    });
}

void UndoManager::pushCopyDone(const QList<FileOps::Transfer>& transfers, const FileOps::TransferResult& result)
{
    if (result.done.isEmpty())
        return;
    whenIdle([this, transfers, result]() {
        auto* cmd = new CopyCommand(transfers, result);
        cmd->setText(ftr("Copiar %Ln archivo(s)", int(transfers.size())));
        m_stack->push(cmd);
    });
}

void UndoManager::pushMoveDone(const QList<FileOps::Transfer>& transfers, const FileOps::TransferResult& result)
{
    if (result.done.isEmpty())
        return;
    whenIdle([this, transfers, result]() {
        auto* cmd = new MoveCommand(transfers, result);
        cmd->setText(ftr("Mover %Ln archivo(s)", int(transfers.size())));
        m_stack->push(cmd);
    });
}

void UndoManager::pushCopy(const QList<FileOps::Transfer>& transfers, std::shared_ptr<FileOps::Report> report)
{
    const FileOps::TransferResult result = FileOps::runCopy(transfers);
    if (report)
        report->errors << result.errors;
    pushCopyDone(transfers, result);
}

void UndoManager::pushMove(const QList<FileOps::Transfer>& transfers, std::shared_ptr<FileOps::Report> report)
{
    const FileOps::TransferResult result = FileOps::runMove(transfers);
    if (report)
        report->errors << result.errors;
    pushMoveDone(transfers, result);
}
