// ExtractUi: the extraction front end (questions, progress window, error
// list, undo entry) over the archive engine.
//
// Declared with its least behaviour for the panels' menus: `extract` returns
// at once and extracts nothing yet. The front end fills it in.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace ExtractUi {

enum class Where {
    Here = 0,          // into the destination folder itself
    IntoSubfolder = 1, // into a new folder beside each archive (Archive::folderNameFor)
};

// Returns at once; extracts the archives one after another and calls
// `onDone` after each archive; a cancelled archive stops the rest.
void extract(QWidget* parent, const QStringList& archives, const QString& destination, Where where,
             const std::function<void()>& onDone);

} // namespace ExtractUi
