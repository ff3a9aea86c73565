#include "help/helpdialog.h"

namespace HelpDialog {

// The manual and its window come with the help work; until then there is
// no page to show.
void installContextHelp()
{
}

void showTopic(QWidget*, const QString&)
{
}

void addHelpButton(QDialogButtonBox*, QWidget*)
{
}

} // namespace HelpDialog
