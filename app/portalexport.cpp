#include "app/portalexport.h"

namespace PortalExport {
void addTo(QMimeData*)
{
}
} // namespace PortalExport
