// Compress: archive creation through 7-Zip.
//
// Only the list of formats is here so far, for the panels' "Comprimir"
// menu; the compression jobs come with the archive creation work.
#pragma once

#include <QStringList>

namespace Compress {

// "zip", "tar.gz", "tar.bz2", "tar.xz", in this order.
QStringList formats();

} // namespace Compress
