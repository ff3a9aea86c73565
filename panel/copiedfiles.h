// The clipboard form of copied and cut files, as the panels' paste reads
// it: the local-file URLs of the items, and "x-special/gnome-copied-files"
// holding "copy\n" or "cut\n" and the full paths joined with "\n" (UTF-8,
// no final line break). Used by the panels and the search results.
#pragma once

#include <QStringList>

class QMimeData;

namespace CopiedFiles {

// The MIME type that tells a copy from a cut.
inline constexpr char kMimeType[] = "x-special/gnome-copied-files";

// A new QMimeData for `paths`, in their order; the caller owns it (or
// hands it to the clipboard). Adds nothing for the desktop portal.
QMimeData* encode(const QStringList& paths, bool cut);

} // namespace CopiedFiles
