/*
 * Reads each preference afresh from a default-constructed QSettings, falling back to a fixed value
 * when the key is missing.
 */
#include "base/preferences.h"

#include <QSettings>

namespace Preferences {

bool darkMode()
{
    return QSettings().value(QLatin1String(kDarkMode), false).toBool();
}

bool showHidden()
{
    return QSettings().value(QLatin1String(kShowHidden), false).toBool();
}

bool singleClickOpen()
{
    return QSettings().value(QLatin1String(kSingleClick), false).toBool();
}

int defaultViewMode()
{
    // A stored value that cannot convert to a number also reads as 0.
    return QSettings().value(QLatin1String(kDefaultView), 0).toInt();
}

int defaultIconSize()
{
    return QSettings().value(QLatin1String(kIconSize), 64).toInt();
}

} // namespace Preferences
