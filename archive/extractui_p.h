// Internals of the extraction front end that its tests reach. Not for
// callers: they use extractui.h.
#pragma once

#include <QString>

#include <functional>

namespace FileOps {
struct OpContext;
}

namespace ExtractUi {
namespace Detail {

// Called on the worker thread of every extraction run: once with an empty
// name before the engine starts, then as the engine places each entry
// (with the entry's top-level name, before it is renamed). Tests install one
// to hold a run at a known point; an empty function removes it. Set it only
// while no extraction runs.
using WorkerGate = std::function<void(FileOps::OpContext* ctx, const QString& topLevelName)>;
void setWorkerGate(WorkerGate gate);

} // namespace Detail
} // namespace ExtractUi
