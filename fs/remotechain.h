// Copies of remote items dragged between panels, through a local staging
// folder ("transferencias" under the cache folder).
#pragma once

namespace RemoteChain {

// Removes staging folders left over from earlier runs (older than a day).
void cleanStale();

} // namespace RemoteChain
