// The help window over the built-in manual, and context help (F1) for every
// window and dialog.
//
// GUI thread only. The page of a widget is the first "helpTopic" property
// found from the widget outward through its parents, or else the page that
// contextTopics() maps its class (or a base class) to.
#pragma once

#include <QHash>
#include <QString>

class QDialogButtonBox;
class QWidget;

namespace HelpDialog {

// Installs the application-wide F1 filter once; later calls do nothing.
void installContextHelp();
// Opens the single help window on a topic.
void showTopic(QWidget* parent, const QString& topicId);
// Adds an "Ayuda" button that opens the dialog's page; null box or dialog:
// nothing.
void addHelpButton(QDialogButtonBox* box, QWidget* dialog);
// The page id of a widget, or an empty string.
QString topicFor(const QWidget* widget);
// Class name, as the meta-object reports it, to page id.
const QHash<QString, QString>& contextTopics();

} // namespace HelpDialog
