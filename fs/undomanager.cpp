/*
 * Keeps a single undo stack for every file operation and holds pushes back while a long job runs.
 * beginBusy and endBusy count nested long jobs. whenIdle runs a push at once when that count is
 * zero and queues it otherwise. The last endBusy schedules flushDeferred for the next event-loop
 * turn. Each push builds its command inside a lambda, so the command exists only once it is really
 * pushed. Beside the command it stores a function that makes the text, so retranslate can rewrite
 * every entry in the language in use.
 */
#include "fs/undomanager.h"

#include "fs/undocommands.h"

#include <QTimer>
#include <QUndoStack>

UndoManager& UndoManager::instance()
{
    // Function-local static, built on first use, so the `this` captured by queued lambdas stays
    // valid for the rest of the process.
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
    // The flush runs from a zero-delay timer rather than inside endBusy, so the code that ended
    // the job finishes before any queued command runs its first redo.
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

void UndoManager::push(QUndoCommand* command, const std::function<QString()>& text)
{
    command->setText(text());
    // Entries the stack dropped since (undone and replaced, or obsolete)
    // leave with their texts now and then.
    if (m_texts.size() > 2 * m_stack->count() + 64)
        retranslate();
    m_texts.insert(command, text);
    m_stack->push(command);
}

void UndoManager::retranslate()
{
    QHash<const QUndoCommand*, std::function<QString()>> live;
    for (int i = 0; i < m_stack->count(); ++i) {
        const QUndoCommand* command = m_stack->command(i);
        const auto it = m_texts.constFind(command);
        // Commands pushed onto stack() by other code have no entry here and keep whatever text
        // they were given.
        if (it == m_texts.constEnd())
            continue;
        // The stack hands out its commands as const; their texts are ours.
        const_cast<QUndoCommand*>(command)->setText((*it)());
        live.insert(command, *it);
    }
    m_texts = live;
}

void UndoManager::pushMkdir(const QString& path, const QString& inside)
{
    whenIdle([this, path, inside]() {
        push(new MkdirCommand(path, inside), [] { return tr("Crear directorio"); });
    });
}

void UndoManager::pushCreateFile(const QString& path)
{
    whenIdle([this, path]() {
        push(new CreateFileCommand(path), [] { return tr("Crear archivo"); });
    });
}

void UndoManager::pushRename(const QString& oldPath, const QString& newPath)
{
    whenIdle([this, oldPath, newPath]() {
        push(new RenameCommand(oldPath, newPath), [] { return tr("Renombrar"); });
    });
}

void UndoManager::pushBatchRename(const FileOps::PathPairs& pairs, std::shared_ptr<FileOps::Report> report)
{
    if (pairs.isEmpty())
        return;
    whenIdle([this, pairs, report]() {
        // The count is captured by value so it survives retranslation; %Ln picks the translation's
        // plural form and localizes the number, as in n = 3.
        const int n = int(pairs.size());
        push(new BatchRenameCommand(pairs, report), [n] { return tr("Renombrar %Ln archivo(s)", nullptr, n); });
    });
}

void UndoManager::pushDelete(const QStringList& paths, std::shared_ptr<FileOps::Report> report)
{
    whenIdle([this, paths, report]() {
        const int n = int(paths.size());
        push(new DeleteCommand(paths, report), [n] { return tr("Eliminar %Ln archivo(s)", nullptr, n); });
    });
}

void UndoManager::pushExtracted(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    whenIdle([this, paths]() {
        // The macro has no redo or undo of its own: the QUndoCommand defaults run its children,
        // redo in creation order and undo in reverse, and the parent owns them.
        auto* macro = new QUndoCommand;
        for (const QString& p : paths)
            new CreateFileCommand(p, macro);
        push(macro, [] { return tr("Extraer"); });
    });
}

void UndoManager::pushCopyDone(const QList<FileOps::Transfer>& transfers, const FileOps::TransferResult& result)
{
    if (result.done.isEmpty())
        return;
    whenIdle([this, transfers, result]() {
        const int n = int(transfers.size());
        push(new CopyCommand(transfers, result), [n] { return tr("Copiar %Ln archivo(s)", nullptr, n); });
    });
}

void UndoManager::pushMoveDone(const QList<FileOps::Transfer>& transfers, const FileOps::TransferResult& result)
{
    if (result.done.isEmpty())
        return;
    whenIdle([this, transfers, result]() {
        const int n = int(transfers.size());
        push(new MoveCommand(transfers, result), [n] { return tr("Mover %Ln archivo(s)", nullptr, n); });
    });
}

void UndoManager::pushCopy(const QList<FileOps::Transfer>& transfers, std::shared_ptr<FileOps::Report> report)
{
    // The plan runs now even while another long job is busy; only the recording waits for
    // whenIdle.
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
