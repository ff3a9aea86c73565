#include "app/quitsignal.h"

namespace QuitSignal {
void install(QWidget*, const std::function<void()>&)
{
}
} // namespace QuitSignal
