// The libvterm callbacks of a TerminalEmulator (terminalemulator.h): they
// keep its cursor, flags, title and scrollback and raise its signals. The
// user pointer of every callback is the emulator. libvterm calls them only
// from inside the emulator's own calls, on the GUI thread.
//
// A separate header because it needs libvterm's types, which the
// emulator's own header keeps out.
#pragma once

#include <vterm.h>

#include <cstddef>

class TerminalCallbacks {
public:
    TerminalCallbacks() = delete;

    static int damage(VTermRect rect, void* user);
    static int moverect(VTermRect dest, VTermRect src, void* user);
    static int movecursor(VTermPos pos, VTermPos oldpos, int visible, void* user);
    static int settermprop(VTermProp prop, VTermValue* value, void* user);
    static int bell(void* user);
    // Stores the line's cells as they come; the oldest lines beyond 10000 go.
    static int pushline(int cols, const VTermScreenCell* cells, void* user);
    // Gives the newest stored line back, cut or padded to `cols`; 0 when
    // none is stored.
    static int popline(int cols, VTermScreenCell* cells, void* user);
    // Empties the scrollback (the host's request to erase the saved lines).
    static int sbclear(void* user);
    static void output(const char* bytes, size_t length, void* user);
};
