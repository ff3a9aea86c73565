#include "base/portalexport.h"

namespace PortalExport {
void addTo(QMimeData*)
{
}
} // namespace PortalExport
