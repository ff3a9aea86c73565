#include "remote/connectionlogwindow.h"

bool ConnectionLogWindow::closeAll()
{
    return true;
}
