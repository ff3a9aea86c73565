#include "app/childprocess.h"

namespace ChildProcess {
void dieWithParent()
{
}
} // namespace ChildProcess
