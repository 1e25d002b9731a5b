#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <termios.h>

// Runs one program on a new pseudo-terminal, as a shell runs a foreground job:
// a small parent process leads the terminal's session and starts the program
// in its own process group, which it makes the terminal's foreground group.
// Stop signals therefore stop the program as under a shell (the kernel drops
// them for a group without such a parent), and the parent reports each change
// of the program's state. The test keeps both ends of the terminal open, so
// it can read the terminal's settings and input also after the program has
// ended. Every wait is bounded; a program still running at destruction is killed.
class PseudoTerminal {
public:
    explicit PseudoTerminal(const std::string& program);
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;
    ~PseudoTerminal();

    bool started() const { return m_job > 0; }
    pid_t pid() const { return m_job; }

    // Settings of the terminal as the program sees them, and as they were
    // before it started.
    termios settings() const;
    const termios& settingsAtStart() const { return m_settingsAtStart; }
    // Changes them as the shell does when a job stops.
    void setSettings(const termios& settings) const;

    // Collects output until it holds marker; false on timeout.
    bool readUntil(std::string_view marker, std::chrono::milliseconds timeout);
    const std::string& output() const { return m_output; }

    // Waits until no flag of mask is set in the terminal's local modes.
    bool waitUntilCleared(tcflag_t mask, std::chrono::milliseconds timeout) const;

    // Sends the bytes to the terminal in one write, as a terminal sends one key.
    void type(std::string_view keys) const;

    // The program's next change of state as a wait status: stopped,
    // continued or ended. Collects its output meanwhile.
    std::optional<int> nextStatus(std::chrono::milliseconds timeout);

    // What a program started next on the terminal would read first: the
    // input left unread, up to a line end that this call types. Needs the
    // terminal in line mode; nullopt on timeout.
    std::optional<std::string> unreadInput(std::chrono::milliseconds timeout) const;

private:
    void readAvailable(std::chrono::milliseconds timeout);

    int m_master = -1;
    int m_slave = -1;
    int m_reports = -1;
    pid_t m_shell = -1;
    pid_t m_job = -1;
    termios m_settingsAtStart {};
    std::string m_output;
};
