// The program's two appearances: the style's own light palette, and a fixed
// dark palette with a style sheet that darkens what the palette does not
// reach (menus, tool tips, header sections, scroll bars, separators, tabs).
// Both are application-wide; no window sets colours of its own for them.
// GUI thread only.
#pragma once

#include <QPalette>
#include <QString>

namespace DarkMode {

// The dark palette: the listed roles in every colour group, except that
// disabled text is dimmed; the others as a default-constructed palette has
// them.
QPalette palette();
// The application style sheet in dark mode.
QString styleSheet();
// The application style sheet in light mode: only the dock separators.
QString lightStyleSheet();

// Makes the dark (on) or the style's standard light palette and the
// matching style sheet the application's. Stores nothing: the main window
// writes "prefs/darkMode".
void apply(bool on);

} // namespace DarkMode
