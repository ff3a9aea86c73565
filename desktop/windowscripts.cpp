#include "desktop/windowscripts.h"

namespace WindowScripts {
void exemptInBackground()
{
}
} // namespace WindowScripts
