#include "PseudoTerminal.h"

#include <csignal>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utmp.h>

namespace {

using Clock = std::chrono::steady_clock;

int millisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

} // namespace

PseudoTerminal::PseudoTerminal(const std::string& program)
{
    if (openpty(&m_master, &m_slave, nullptr, nullptr, nullptr) != 0)
        return;
    m_child = fork();
    if (m_child == 0) {
        close(m_master);
        if (login_tty(m_slave) != 0)
            _exit(126);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
}

PseudoTerminal::~PseudoTerminal()
{
    if (m_child > 0) {
        kill(m_child, SIGKILL);
        waitpid(m_child, nullptr, 0);
    }
    if (m_master >= 0)
        close(m_master);
    if (m_slave >= 0)
        close(m_slave);
}

termios PseudoTerminal::settings() const
{
    termios t {};
    tcgetattr(m_slave, &t);
    return t;
}

bool PseudoTerminal::readUntil(std::string_view marker, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (m_output.find(marker) == std::string::npos) {
        if (Clock::now() >= deadline)
            return false;
        readAvailable(std::chrono::milliseconds(millisecondsLeft(deadline)));
    }
    return true;
}

bool PseudoTerminal::waitUntilCleared(tcflag_t mask, std::chrono::milliseconds timeout) const
{
    const auto deadline = Clock::now() + timeout;
    while ((settings().c_lflag & mask) != 0) {
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void PseudoTerminal::type(char key) const
{
    [[maybe_unused]] const ssize_t written = write(m_master, &key, 1);
}

std::optional<int> PseudoTerminal::waitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        int status = 0;
        if (waitpid(m_child, &status, WNOHANG) == m_child) {
            m_child = -1;
            readAvailable(std::chrono::milliseconds(0));
            return status;
        }
        if (Clock::now() >= deadline)
            return std::nullopt;
        readAvailable(std::chrono::milliseconds(10));
    }
}

void PseudoTerminal::readAvailable(std::chrono::milliseconds timeout)
{
    pollfd fd { m_master, POLLIN, 0 };
    int wait = static_cast<int>(timeout.count());
    while (poll(&fd, 1, wait) > 0 && (fd.revents & POLLIN) != 0) {
        char buffer[4096];
        const ssize_t n = read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            return;
        m_output.append(buffer, static_cast<std::size_t>(n));
        wait = 0;
    }
}
