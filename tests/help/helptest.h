// Helpers of the help window tests: the one help window and its parts.
#pragma once

#include "help/helpdialog.h"

#include <QApplication>

// The open help window, or null.
inline HelpDialog* helpWindow()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* help = qobject_cast<HelpDialog*>(w))
            return help;
    return nullptr;
}

// A widget of the open help window by its object name.
template <typename T>
T* part(const char* name)
{
    return helpWindow()->findChild<T*>(QLatin1String(name));
}
