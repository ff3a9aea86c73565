// The interactive layer of the file engine: planning with one conflict
// question, the pool with its progress window, the error window and the
// long-job runner. GUI thread only.
#pragma once

#include <QStringList>

class QWidget;

namespace FileOps {

// Installs the GUI long-job runner and the error reporter; called once by
// the main window's constructor.
void installUndoRunners();

// Copy or move `paths` into `folder` after the checks and one conflict
// question; runs on the file-operation pool and reports its own errors.
void copyInteractive(QWidget* parent, const QStringList& paths, const QString& folder);
void moveInteractive(QWidget* parent, const QStringList& paths, const QString& folder);

} // namespace FileOps
