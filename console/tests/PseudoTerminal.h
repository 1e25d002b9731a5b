#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <termios.h>

// Runs one program with a new pseudo-terminal as its controlling terminal and
// its standard input, output and error. The test keeps both ends open, so it
// can read the terminal's settings also after the program has ended. Every
// wait is bounded; a program still running at destruction is killed.
class PseudoTerminal {
public:
    explicit PseudoTerminal(const std::string& program);
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;
    ~PseudoTerminal();

    bool started() const { return m_child > 0; }
    pid_t pid() const { return m_child; }

    // Settings of the terminal as the program sees them.
    termios settings() const;

    // Collects output until it holds marker; false on timeout.
    bool readUntil(std::string_view marker, std::chrono::milliseconds timeout);
    const std::string& output() const { return m_output; }

    // Waits until no flag of mask is set in the terminal's local modes.
    bool waitUntilCleared(tcflag_t mask, std::chrono::milliseconds timeout) const;

    void type(char key) const;

    // The program's wait status once it has ended, collecting its output meanwhile.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);

private:
    void readAvailable(std::chrono::milliseconds timeout);

    int m_master = -1;
    int m_slave = -1;
    pid_t m_child = -1;
    std::string m_output;
};
