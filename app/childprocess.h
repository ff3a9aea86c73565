// Hook that ties a started child's life to ours; nothing on this platform.
#pragma once

namespace ChildProcess {
void dieWithParent();
}
