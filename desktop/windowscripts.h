// Window-manager script exemptions; nothing to do on this platform.
#pragma once

namespace WindowScripts {
void exemptInBackground();
}
