// Every help test reads the small manual of data/manual. The program's own
// manual comes along with the rest of the program's resources under the same
// prefix; it is taken out as the application starts, so that the fixture is
// what the tests read whatever order the two were registered in.
#include <QCoreApplication>

static void useFixtureManual()
{
    Q_CLEANUP_RESOURCE(tzn_help);
}
Q_COREAPP_STARTUP_FUNCTION(useFixtureManual)
