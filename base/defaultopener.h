// Opening a file or an address with the desktop's default program, through
// xdg-open, watched: when xdg-open cannot start or gives up (no program for
// the type, the file gone, the program failed) the caller hears why.
//
// GUI thread. The run is not waited for: `failed` comes later, on the GUI
// thread, at most once, and never after `context` is gone. A run still going
// when the program quits is left to itself (it may be the opened program).
#pragma once

#include <QString>

#include <functional>

class QObject;

namespace DefaultOpener {

void open(const QString& target, QObject* context, std::function<void(const QString& reason)> failed);

} // namespace DefaultOpener
