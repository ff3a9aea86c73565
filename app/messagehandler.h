// The process-wide Qt message handler: every message of any thread goes to
// standard error as "[TZN-Qt-<level>] <text>" and a fatal one aborts.
#pragma once

#include <QtGlobal>

class QMessageLogContext;
class QString;

void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
