// The drag and clipboard format of an SSH panel's remote paths: UTF-8
// lines separated by "\n" without a final one; the first line is the id of
// the panel that wrote it, every further line one absolute remote path.
// The data means something only inside the process that wrote it and only
// while that panel lives (the panel resolves the id). Pure functions.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace SshPaths {

inline constexpr char kMimeType[] = "application/x-tzn-ssh-paths";

QByteArray encode(const QString& panelId, const QStringList& paths);

// Splits at "\n" dropping empty lines; false (nothing written) with fewer
// than two lines, else the first line goes to *panelId and the rest to
// *paths (either may be null).
bool decode(const QByteArray& data, QString* panelId, QStringList* paths);

} // namespace SshPaths
