// The commands of the undo history. Each knows how to do one file operation
// again (redo) and how to take it back (undo). They live on the GUI thread;
// copies and moves are undone and redone as long jobs, the rest at once.
//
// An undo that fails is reported and the command leaves the history: it
// never moves to the redo side as if it had been undone.
#pragma once

#include "fs/fileops.h"

#include <QUndoCommand>

#include <memory>

class RenameCommand : public QUndoCommand {
public:
    RenameCommand(const QString& oldPath, const QString& newPath);
    void undo() override;
    void redo() override;

private:
    void apply(const QString& from, const QString& to);

    QString oldPath;
    QString newPath;
};

// Makes `path` inside the existing folder `inside` (the parent of `path`
// when empty), with any folders between the two; `inside` itself is never
// made. The undo removes `path` while it is empty.
class MkdirCommand : public QUndoCommand {
public:
    explicit MkdirCommand(const QString& path, const QString& inside = QString());
    void undo() override;
    void redo() override;

private:
    QString path;
    QString inside;
};

class CreateFileCommand : public QUndoCommand {
public:
    explicit CreateFileCommand(const QString& path, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    QString path;
    QString trashPath; // where the item lies in the trash after an undo
};

class DeleteCommand : public QUndoCommand {
public:
    DeleteCommand(const QStringList& paths, std::shared_ptr<FileOps::Report> report);
    void undo() override;
    void redo() override;

private:
    QStringList paths;
    std::shared_ptr<FileOps::Report> report; // may be null
    FileOps::PathPairs trashed;              // (former path, path in the trash)
};

class BatchRenameCommand : public QUndoCommand {
public:
    BatchRenameCommand(const FileOps::PathPairs& pairs, std::shared_ptr<FileOps::Report> report);
    void undo() override;
    void redo() override;

private:
    FileOps::PathPairs pairs;
    std::shared_ptr<FileOps::Report> report; // may be null
};

// Copies and moves are pushed once the job has run; the first redo is
// skipped and a later redo runs the whole plan again.
class CopyCommand : public QUndoCommand {
public:
    CopyCommand(const QList<FileOps::Transfer>& transfers, const FileOps::TransferResult& result);
    void undo() override;
    void redo() override;

protected:
    CopyCommand(const QList<FileOps::Transfer>& transfers, const FileOps::TransferResult& result, bool move);

private:
    QList<FileOps::Transfer> transfers;
    FileOps::TransferResult result;
    bool skipFirstRedo = true;
    bool move = false;
};

class MoveCommand : public CopyCommand {
public:
    MoveCommand(const QList<FileOps::Transfer>& transfers, const FileOps::TransferResult& result);
};
