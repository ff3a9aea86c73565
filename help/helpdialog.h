// The help window over the built-in manual, and context help (F1) for every
// window and dialog.
#pragma once

#include <QString>

class QDialogButtonBox;
class QWidget;

namespace HelpDialog {

// Installs the application-wide F1 filter once; later calls do nothing.
void installContextHelp();
// Opens the single help window on a topic.
void showTopic(QWidget* parent, const QString& topicId);
// Adds an "Ayuda" button that opens the dialog's page.
void addHelpButton(QDialogButtonBox* box, QWidget* dialog);

} // namespace HelpDialog
