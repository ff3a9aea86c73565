// Hook that ties a child process's life to ours; called right before the
// child is started. Nothing on this platform.
#pragma once

class QProcess;

namespace ChildProcess {
void dieWithParent(QProcess* process = nullptr);
}
