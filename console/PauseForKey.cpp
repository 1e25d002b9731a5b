#include "PauseForKey.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

termios savedTerminal;

// A signal that ends the program while it waits must not leave the terminal raw.
void restoreAndReraise(int signal)
{
    tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void pauseForKey()
{
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &savedTerminal) != 0)
        return;

    std::fputs("Press any key to continue . . . ", stdout);
    std::fflush(stdout);

    // Non-canonical, without echo, and without signal keys: Ctrl+C and Ctrl+Z
    // arrive as ordinary bytes and count as the key press.
    termios raw = savedTerminal;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;

    const int signals[] = { SIGHUP, SIGTERM, SIGQUIT };
    for (int s : signals)
        std::signal(s, restoreAndReraise);

    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) {
        char key;
        while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) { }
        tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    }

    for (int s : signals)
        std::signal(s, SIG_DFL);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}
