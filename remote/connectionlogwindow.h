// The connection-events viewer: one page per FTP, SFTP or SSH connection
// attempt, shown as tabs of one top-level window. GUI thread only.
//
// Declared with the least behaviour until the connection logs exist: there
// are no pages yet, so closing at exit has nothing to ask.
#pragma once

#include <QWidget>

class ConnectionLogWindow : public QWidget {
    Q_OBJECT
public:
    // The exit step: shows every page with unsaved events and asks the
    // viewer to close. False means the user cancelled and the program must
    // not quit; true when there is no viewer or no page.
    static bool closeAll();
};
