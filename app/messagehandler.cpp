#include "app/messagehandler.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

void qtMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const char* tag = type == QtFatalMsg ? "FATAL" : type == QtCriticalMsg ? "CRITICAL" : "MSG";
    const QByteArray text = message.toLocal8Bit();
    // One formatted write per message, so lines of several threads never mix.
    std::fprintf(stderr, "[TZN-Qt-%s] %s\n", tag, text.constData());
    std::fflush(stderr);
    if (type == QtFatalMsg)
        std::abort();
}
