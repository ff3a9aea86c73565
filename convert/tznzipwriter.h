// TznZipWriter: writes a whole ZIP file (the classic 32-bit subset) from a
// list of named byte arrays in one call: the ODF and OOXML packages of new
// documents and of document conversions. TznZipReader reads all it writes,
// and so do office suites and the usual unzip tools.
//
// Members are written in list order, each deflated when that makes it
// smaller and stored otherwise, with CRC-32, zero times and dates, names as
// UTF-8 bytes unchanged; no folder entries are added and duplicates are kept.
// A member that must come first (the ODF "mimetype") is put first by the
// caller. Callers keep within the format: members and the archive below
// 4 GiB, names below 64 KiB, at most 65,535 members.
//
// Threads: no shared state; runs on the caller's thread.
//
// Failures: false, with no message (callers word their own). The archive is
// built in memory and written through a temporary file beside the target
// that replaces it only when complete, so a failed write leaves an earlier
// file of that name whole and no partial file behind.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace TznZipWriter {

bool write(const QString& path, const QList<std::pair<QString, QByteArray>>& entries);

} // namespace TznZipWriter
