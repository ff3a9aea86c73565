#include "desktop/defaulthandlers.h"

namespace DefaultHandlers {

// No role has been taken until the default-program work lands, so there is
// nothing to give back.
int restoreAllProfiles()
{
    return 0;
}

} // namespace DefaultHandlers
