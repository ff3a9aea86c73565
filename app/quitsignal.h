// Hook for a quit request from the session (a signal on other platforms);
// this platform delivers none, so installing it does nothing.
#pragma once

#include <functional>

class QWidget;

namespace QuitSignal {
void install(QWidget* window, const std::function<void()>& onQuit);
}
