// The interactive layer of the file engine: planning with one conflict
// question, the pool with its progress window, the error window and the
// long-job runner. GUI thread only, except waitForAllJobs().
#pragma once

#include "fs/fileops.h"

#include <QStringList>

#include <functional>

class QWidget;

namespace FileOps {

// Installs the GUI long-job runner and the error reporter; called once by
// the main window's constructor.
void installUndoRunners();

// Copy or move `paths` into `folder` after the checks and one conflict
// question; runs on the file-operation pool and reports its own errors.
// `whenDone` (may be empty) runs on the GUI thread once the job has been
// handed back, with its result; never for a request that started no job.
using TransferDone = std::function<void(const TransferResult& result)>;
void copyInteractive(QWidget* parent, const QStringList& paths, const QString& folder);
void moveInteractive(QWidget* parent, const QStringList& paths, const QString& folder,
                     const TransferDone& whenDone = TransferDone());

// The answer to the one conflict question of a copy or move request; it
// applies to every name clash of that request.
enum class ConflictChoice { Replace, KeepBoth, Skip, Cancel };
// Asks the conflict question; `targets` are the taken target paths. The
// default asker is the modal message box; tests install their own. An
// empty function restores the default.
using ConflictAsker =
    std::function<ConflictChoice(QWidget* parent, const QString& title, const QStringList& targets)>;
void setConflictAsker(ConflictAsker asker);

// Asks before a new file is written over an existing item and sends that
// item to the trash on "Reemplazar"; true means the path is free now.
bool confirmOverwrite(QWidget* parent, const QString& path);
// The same question alone: true when the path is free or the user chose
// "Reemplazar"; the existing item stays where it is, for writers that put
// it in the trash only once the new file is complete.
bool askOverwrite(QWidget* parent, const QString& path);

// Sends the items to the trash as one undo entry, after dropping mount
// points; offers to delete for good what the trash refused. The callers ask
// their own confirmation first. While a long job runs, the whole step waits
// for it, so the refused items are still offered.
void deleteInteractive(QWidget* parent, const QStringList& paths);
// Asks, then deletes for good behind the long-job window; no undo entry.
void deletePermanentlyInteractive(QWidget* parent, const QStringList& paths);
// Asks before opening more than 10 items at once; true to go on.
bool confirmOpenMany(QWidget* parent, int count);

// The one error window of an operation: at most 15 lines and a count of the
// rest. Modal; an empty list shows nothing.
void showErrors(QWidget* parent, const QString& title, const QStringList& errors);

// Runs `job` on the file-operation pool behind an application-modal
// "Trabajando…" window while the caller waits in a nested event loop that
// excludes user input; undo pushes are held back meanwhile. The job never
// waits in the queue behind running copies: it starts at once on a thread
// of its own, so the interface cannot freeze behind a long copy.
void runLongJobInBackground(const QString& title, const LongJob& job);

// Copy and move jobs started and not yet handed back on the GUI thread.
int activeJobs();
// Sets the cancel flag of every registered job.
void cancelAllJobs();
// Blocks until the pool has no running or queued task (long jobs too).
// Completion handlers run later, on the GUI thread's event loop.
void waitForAllJobs();

} // namespace FileOps
