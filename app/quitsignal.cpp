/*
 * Empty hook: install ignores its receiver and never calls the callback.
 */
#include "app/quitsignal.h"

namespace QuitSignal {
void install(QObject*, const std::function<void()>&)
{
}
} // namespace QuitSignal
