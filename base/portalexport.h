// Hook called on every outgoing drag and clipboard file list, after the data
// is filled; it adds nothing on this platform.
#pragma once

class QMimeData;

namespace PortalExport {
void addTo(QMimeData* mimeData);
}
