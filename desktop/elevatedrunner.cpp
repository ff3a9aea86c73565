#include "desktop/elevatedrunner.h"

namespace ElevatedRunner {

bool isAskpassRequest(const QStringList& arguments)
{
    return arguments.size() >= 2 && arguments.at(1) == QLatin1String("--askpass");
}

} // namespace ElevatedRunner

namespace Askpass {

// The password dialog comes with the administrator-mode work; until then the
// prompt is refused, as a cancelled one.
int showDialog(const QStringList&)
{
    return 1;
}

} // namespace Askpass
