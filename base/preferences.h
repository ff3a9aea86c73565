// The preferences that windows read when they build themselves, from the
// application's settings ("prefs/…"). The preferences dialog writes them
// under these keys and announces each change; readers that must follow a
// change listen to that, not to the settings.
#pragma once

namespace Preferences {

inline constexpr char kDarkMode[] = "prefs/darkMode";
inline constexpr char kShowHidden[] = "prefs/showHidden";
inline constexpr char kSingleClick[] = "prefs/singleClick";
inline constexpr char kDefaultView[] = "prefs/defaultView";
inline constexpr char kIconSize[] = "prefs/iconSize";

// False when missing.
bool darkMode();
bool showHidden();
bool singleClickOpen();
// A panel view mode, 0 (details) when missing.
int defaultViewMode();
// Pixels, 64 when missing.
int defaultIconSize();

} // namespace Preferences
