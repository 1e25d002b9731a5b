#include "PauseForKey.h"

#include "KeyMode.h"

#include <cerrno>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

// Reads one key press. A key that sends several bytes (an arrow or function
// key, a character of several bytes) sends them in one write, so the rest are
// on their way by the time the first can be read. Flushing the input drops
// them, also those the terminal has received but not yet queued for reading,
// which a non-blocking read would leave behind for the shell.
void readOneKey(int terminal)
{
    char key;
    while (read(terminal, &key, 1) < 0 && errno == EINTR) { }
    tcflush(terminal, TCIFLUSH);
}

} // namespace

void pauseForKey()
{
    if (!isatty(STDIN_FILENO))
        return;

    std::fputs("Press any key to continue . . . ", stdout);
    std::fflush(stdout);

    // Ctrl+C and Ctrl+Z arrive as ordinary bytes and count as the key press.
    {
        const KeyMode keyMode(STDIN_FILENO);
        if (keyMode.entered())
            readOneKey(STDIN_FILENO);
    }

    std::fputs("\n", stdout);
    std::fflush(stdout);
}
