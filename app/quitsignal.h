// Hook for a quit request from the session (a signal on other platforms);
// this platform delivers none, so installing it does nothing and never
// calls `onQuit`.
#pragma once

#include <functional>

class QObject;

namespace QuitSignal {
void install(QObject* receiver, const std::function<void()>& onQuit);
}
