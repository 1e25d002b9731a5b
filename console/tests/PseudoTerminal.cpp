/*
 * Three processes work together here: the test, a session leader it forks, and the job that the
 * leader forks and that becomes the program. The leader sends the job's process id through a pipe,
 * then one wait status for each change of state. The constructor reads the id and nextStatus reads
 * the statuses, in that order. The program's output arrives separately at the master end, where
 * readAvailable appends it to m_output for readUntil and nextStatus.
 */
#include "PseudoTerminal.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utmp.h>

namespace {

using Clock = std::chrono::steady_clock;

// Never negative, because poll takes a negative timeout as no limit; a deadline that has passed
// gives 0, which only looks.
int millisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Runs in the job's process: it takes the terminal's foreground and becomes
// the program, with every signal at its default action and none blocked,
// whatever the test runner passed on.
[[noreturn]] void becomeJob(const std::string& program)
{
    // The group must exist before tcsetpgrp can make it the foreground one; its id is the job's
    // own process id.
    setpgid(0, 0);
    // Taking the foreground from the background would otherwise stop the job.
    signal(SIGTTOU, SIG_IGN);
    tcsetpgrp(STDIN_FILENO, getpid());
    // This has to follow tcsetpgrp, since it also ends the ignoring of SIGTTOU. The calls for
    // SIGKILL and SIGSTOP fail and change nothing.
    for (int s = 1; s < NSIG; ++s)
        signal(s, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // Signals that dump core leave no file behind.
    const rlimit noCore { 0, 0 };
    setrlimit(RLIMIT_CORE, &noCore);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit skips the exit handlers and buffered output copied from
    // the test process.
    _exit(127);
}

// Runs in the session leader: starts the job, then writes its process id and
// every change of its state to reports until it has ended.
[[noreturn]] void leadJob(const std::string& program, int reports)
{
    const pid_t job = fork();
    if (job == 0)
        becomeJob(program);
    // The id is sent even when fork failed; the constructor then stores -1 and started() is false.
    if (write(reports, &job, sizeof job) != sizeof job || job < 0)
        _exit(1);
    for (;;) {
        int status = 0;
        const pid_t changed = waitpid(job, &status, WUNTRACED | WCONTINUED);
        if (changed < 0 && errno == EINTR)
            continue;
        if (changed != job || write(reports, &status, sizeof status) != sizeof status)
            _exit(1);
        if (WIFEXITED(status) || WIFSIGNALED(status))
            _exit(0);
    }
}

} // namespace

PseudoTerminal::PseudoTerminal(const std::string& program)
{
    int reports[2];
    // Close-on-exec keeps the report pipe out of the program, so its write end closes when the
    // leader exits.
    if (openpty(&m_master, &m_slave, nullptr, nullptr, nullptr) != 0 || pipe2(reports, O_CLOEXEC) != 0)
        return;
    tcgetattr(m_slave, &m_settingsAtStart);
    m_shell = fork();
    if (m_shell == 0) {
        // openpty does not set close-on-exec, so the master is closed by hand, or the program
        // would inherit it.
        close(m_master);
        close(reports[0]);
        // login_tty starts a new session with the slave as its controlling terminal and as
        // standard input, output and error.
        if (login_tty(m_slave) != 0)
            _exit(126);
        leadJob(program, reports[1]);
    }
    // Without this, a leader that died early would not show as the end of the pipe.
    close(reports[1]);
    m_reports = reports[0];
    pollfd fd { m_reports, POLLIN, 0 };
    pid_t job = -1;
    if (m_shell > 0 && poll(&fd, 1, 10000) > 0 && read(m_reports, &job, sizeof job) == sizeof job)
        m_job = job;
}

PseudoTerminal::~PseudoTerminal()
{
    // SIGKILL ends a stopped job too. The leader then sees the end and exits, which lets the
    // waitpid below return.
    if (m_job > 0)
        kill(m_job, SIGKILL);
    if (m_shell > 0)
        waitpid(m_shell, nullptr, 0);
    for (int fd : { m_master, m_slave, m_reports }) {
        if (fd >= 0)
            close(fd);
    }
}

termios PseudoTerminal::settings() const
{
    termios t {};
    tcgetattr(m_slave, &t);
    return t;
}

void PseudoTerminal::setSettings(const termios& settings) const
{
    tcsetattr(m_slave, TCSANOW, &settings);
}

bool PseudoTerminal::readUntil(std::string_view marker, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    // Searches everything collected so far, so a marker that arrived earlier counts at once.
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

void PseudoTerminal::type(std::string_view keys) const
{
    [[maybe_unused]] const ssize_t written = write(m_master, keys.data(), keys.size());
}

std::optional<int> PseudoTerminal::nextStatus(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        // Output is collected while waiting, so that a full terminal buffer cannot block the
        // program before it changes state.
        pollfd fds[] = { { m_master, POLLIN, 0 }, { m_reports, POLLIN, 0 } };
        if (poll(fds, 2, millisecondsLeft(deadline)) < 0 && errno != EINTR)
            return std::nullopt;
        if ((fds[0].revents & POLLIN) != 0)
            readAvailable(std::chrono::milliseconds(0));
        // A hang-up without data means the leader is gone; the read then returns 0 and the result
        // is nullopt.
        if ((fds[1].revents & (POLLIN | POLLHUP)) != 0) {
            int status = 0;
            if (read(m_reports, &status, sizeof status) != sizeof status)
                return std::nullopt;
            if (WIFEXITED(status) || WIFSIGNALED(status)) {
                // The leader has already reaped the job, so its id may be reused and must not be
                // signalled by the destructor.
                m_job = -1;
                // Takes output written after the check above but before the program ended.
                readAvailable(std::chrono::milliseconds(0));
            }
            return status;
        }
        if (Clock::now() >= deadline)
            return std::nullopt;
    }
}

std::optional<std::string> PseudoTerminal::unreadInput(std::chrono::milliseconds timeout) const
{
    // In line mode a read waits for a complete line, so this line feed makes sure there is one.
    // With "[A" left over, the loop gathers "[A\n" and returns "[A"; with nothing left over it
    // returns "".
    type("\n");
    // Input left from key mode comes first, as a line of its own without a line end.
    const auto deadline = Clock::now() + timeout;
    std::string input;
    while (input.empty() || input.back() != '\n') {
        pollfd fd { m_slave, POLLIN, 0 };
        if (poll(&fd, 1, millisecondsLeft(deadline)) <= 0)
            return std::nullopt;
        char buffer[4096];
        const ssize_t n = read(m_slave, buffer, sizeof buffer);
        if (n <= 0)
            return std::nullopt;
        input.append(buffer, static_cast<std::size_t>(n));
    }
    input.pop_back();
    return input;
}

void PseudoTerminal::readAvailable(std::chrono::milliseconds timeout)
{
    pollfd fd { m_master, POLLIN, 0 };
    // Only the first poll waits; after a chunk has arrived, the loop takes just what is ready.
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
