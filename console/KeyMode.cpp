#include "KeyMode.h"

#include <cassert>
#include <cerrno>
#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace {

using Handler = void (*)(int);

// The terminal and its two settings: set before the handlers are installed,
// and only read while they are.
int terminalFd = -1;
termios savedSettings;
termios keySettings;

// Cleared before the settings go back for good, so that a late continue leaves them.
volatile sig_atomic_t keyModeWanted = 0;

// The actions that the handlers replaced.
struct sigaction previousActions[NSIG];
bool takenOver[NSIG];

// A process in the background may not change its terminal: trying stops it,
// and its settings would replace those of the foreground job, usually the
// shell. A terminal that is not the controlling one has no foreground.
bool inForeground()
{
    const pid_t foreground = tcgetpgrp(terminalFd);
    return foreground < 0 || foreground == getpgrp();
}

void restoreSettings()
{
    if (inForeground())
        tcsetattr(terminalFd, TCSANOW, &savedSettings);
}

void enterKeySettings()
{
    if (keyModeWanted != 0 && inForeground())
        tcsetattr(terminalFd, TCSANOW, &keySettings);
}

void setAction(int signal, Handler handler)
{
    struct sigaction action {};
    action.sa_handler = handler;
    // No handler runs inside another.
    sigfillset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

// The settings go back, then the signal ends the program with its default
// action as soon as this handler returns and unblocks it.
void endProgram(int signal)
{
    restoreSettings();
    setAction(signal, SIG_DFL);
    raise(signal);
}

// The settings go back, the program stops until SIGCONT, and then it takes
// key mode again. Where the kernel drops the stop, because no shell could
// continue the program, it goes on at once.
void stopProgram(int signal)
{
    const int savedErrno = errno;
    restoreSettings();
    setAction(signal, SIG_DFL);
    raise(signal);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, signal);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    setAction(signal, stopProgram);
    enterKeySettings();
    errno = savedErrno;
}

// After SIGSTOP, which cannot be caught, the program learns of the stop only
// now, and the shell may have put back its own settings meanwhile.
void continueProgram(int)
{
    const int savedErrno = errno;
    enterKeySettings();
    errno = savedErrno;
}

Handler handlerFor(int signal)
{
    switch (signal) {
    // These cannot be caught, or are ignored by default.
    case SIGKILL:
    case SIGSTOP:
    case SIGCHLD:
    case SIGURG:
    case SIGWINCH:
        return nullptr;
    case SIGTSTP:
    case SIGTTIN:
    case SIGTTOU:
        return stopProgram;
    case SIGCONT:
        return continueProgram;
    default:
        // Every other signal, the real-time ones included, ends the program by default.
        return endProgram;
    }
}

// Puts the settings and the signals' actions back. Signals are held meanwhile,
// so none can come between the two; one that came meanwhile then takes the
// action the program had before.
void leaveKeyMode()
{
    sigset_t all;
    sigset_t previousMask;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &previousMask);
    keyModeWanted = 0;
    restoreSettings();
    for (int s = 1; s < NSIG; ++s) {
        if (takenOver[s])
            sigaction(s, &previousActions[s], nullptr);
        takenOver[s] = false;
    }
    terminalFd = -1;
    sigprocmask(SIG_SETMASK, &previousMask, nullptr);
}

} // namespace

KeyMode::KeyMode(int terminal)
{
    assert(terminalFd < 0);
    if (tcgetattr(terminal, &savedSettings) != 0)
        return;
    terminalFd = terminal;
    keySettings = savedSettings;
    keySettings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    keySettings.c_cc[VMIN] = 1;
    keySettings.c_cc[VTIME] = 0;

    // A signal that is ignored, or that has a handler of the program's own, keeps it.
    for (int s = 1; s < NSIG; ++s) {
        const Handler handler = handlerFor(s);
        struct sigaction& previous = previousActions[s];
        takenOver[s] = handler != nullptr && sigaction(s, nullptr, &previous) == 0
            && (previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler == SIG_DFL;
        if (takenOver[s])
            setAction(s, handler);
    }

    // Started in the background, the program stops here until it is in the foreground.
    keyModeWanted = 1;
    m_entered = tcsetattr(terminal, TCSANOW, &keySettings) == 0;
    if (!m_entered)
        leaveKeyMode();
}

KeyMode::~KeyMode()
{
    if (m_entered)
        leaveKeyMode();
}
