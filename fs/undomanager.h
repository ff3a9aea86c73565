// The one process-wide undo history of every file operation. The user
// interface works on stack() directly; file operations only push. While a
// long job runs, pushes are held back and run in arrival order on the first
// event-loop turn after it has ended. GUI thread only.
#pragma once

#include "fs/fileops.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>

class QUndoCommand;
class QUndoStack;

class UndoManager : public QObject {
    Q_OBJECT
public:
    static UndoManager& instance();

    QUndoStack* stack() const { return m_stack; }

    void beginBusy();
    void endBusy();
    bool isBusy() const { return m_busy > 0; }
    // Runs `fn` now, or when the running long job has ended.
    void whenIdle(const std::function<void()>& fn);
    void flushDeferred();

    // Each push acts in its command's first redo unless it records work
    // already done (pushCreateFile, pushExtracted, pushCopyDone,
    // pushMoveDone). A push held back during a long job has not acted yet
    // when it returns: its report is still empty.
    // A new folder is made only inside a folder that exists: `inside` (the
    // parent of `path` when empty), with the folders between the two.
    void pushMkdir(const QString& path, const QString& inside = QString());
    void pushCreateFile(const QString& path);
    void pushRename(const QString& oldPath, const QString& newPath);
    void pushBatchRename(const FileOps::PathPairs& pairs, std::shared_ptr<FileOps::Report> report);
    void pushDelete(const QStringList& paths, std::shared_ptr<FileOps::Report> report);
    void pushExtracted(const QStringList& paths);
    // Record nothing when the result's `done` list is empty.
    void pushCopyDone(const QList<FileOps::Transfer>& transfers, const FileOps::TransferResult& result);
    void pushMoveDone(const QList<FileOps::Transfer>& transfers, const FileOps::TransferResult& result);
    // Run the plan synchronously on the calling thread, then record it.
    void pushCopy(const QList<FileOps::Transfer>& transfers, std::shared_ptr<FileOps::Report> report);
    void pushMove(const QList<FileOps::Transfer>& transfers, std::shared_ptr<FileOps::Report> report);

    // Makes the history's texts again in the language in use: each entry's
    // text is made from its data ("Copiar 3 archivos"), not kept as written.
    void retranslate();

private:
    UndoManager();
    // Pushes `command` with the text `text` makes, now and on retranslate().
    void push(QUndoCommand* command, const std::function<QString()>& text);

    QUndoStack* m_stack = nullptr;
    int m_busy = 0;
    QList<std::function<void()>> m_deferred;
    QHash<const QUndoCommand*, std::function<QString()>> m_texts;
};
