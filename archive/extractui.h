// ExtractUi: the extraction front end over the archive engine: the same-name
// question, one progress window per archive with "Cancelar", one error list
// and one undo entry per archive.
//
// GUI thread only. A request works through its archives one after another;
// the listing of names and the extraction run on the global thread pool,
// and the GUI stays usable meanwhile. Requests are independent: two made one
// after the other run side by side. Problems are shown to the user archive
// by archive; nothing is returned. When the requesting widget is destroyed,
// the archive under way still finishes (its windows then have no parent)
// and the rest of the request is dropped.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace ExtractUi {

enum class Where {
    Here = 0,          // into the destination folder itself
    IntoSubfolder = 1, // into a new folder inside the destination (Archive::folderNameFor)
};

// Returns once the first archive that is not skipped has been set going;
// `onDone` (may be empty) is called after each archive that was extracted,
// also when the parent is gone by then; a cancelled archive stops the rest.
void extract(QWidget* parent, const QStringList& archives, const QString& destination, Where where,
             const std::function<void()>& onDone);

} // namespace ExtractUi
