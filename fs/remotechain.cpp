#include "fs/remotechain.h"

namespace RemoteChain {

// Staging folders appear only with chained remote copies; until they exist
// there is nothing to clean.
void cleanStale()
{
}

} // namespace RemoteChain
