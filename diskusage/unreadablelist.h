// The folders a scan could not list, in words: the reason for one error
// code, and a window listing every such folder with its reason. GUI thread.
#pragma once

#include "diskusage/duscanner.h"

#include <QString>

#include <vector>

class QWidget;

namespace DiskUsage {

// "Permiso denegado" for EACCES and EPERM, else the system's own message.
QString reasonText(int code);

// Opens a non-modal window (deleted when closed) listing `list` sorted by
// folder; returns at once. The entries are copied.
void showUnreadable(QWidget* parent, const std::vector<Unreadable>& list);

} // namespace DiskUsage
