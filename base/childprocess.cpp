/*
 * Does nothing: the process runs as started, not tied to ours.
 */
#include "base/childprocess.h"

namespace ChildProcess {
void dieWithParent(QProcess*)
{
}
} // namespace ChildProcess
