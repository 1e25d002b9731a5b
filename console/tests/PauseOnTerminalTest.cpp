#include "PseudoTerminal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <sys/wait.h>

namespace {

using namespace std::chrono_literals;

constexpr tcflag_t keyModes = ICANON | ECHO | ISIG;
const std::string prompt = "Press any key to continue . . . ";

// The ten lines as a terminal shows them, with its carriage return before each line feed.
std::string expectedLinesOnTerminal()
{
    std::ifstream file(CORVANE_EXPECTED_OUTPUT, std::ios::binary);
    std::string lines;
    for (auto it = std::istreambuf_iterator<char>(file); it != std::istreambuf_iterator<char>(); ++it) {
        if (*it == '\n')
            lines += '\r';
        lines += *it;
    }
    return lines;
}

std::string signalName(const testing::TestParamInfo<int>& signal)
{
    if (signal.param == SIGRTMIN)
        return "RTMIN";
    const char* name = sigabbrev_np(signal.param);
    return name != nullptr ? name : std::to_string(signal.param);
}

// Starts Corvane_cli on a fresh terminal and waits until it sits at its prompt in key mode.
class PauseOnTerminalTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(terminal.started());
        ASSERT_EQ(terminal.settingsAtStart().c_lflag & keyModes, keyModes);
        ASSERT_TRUE(terminal.readUntil(prompt, 10s)) << "output so far: " << terminal.output();
        ASSERT_EQ(terminal.output(), expectedLinesOnTerminal() + prompt);
        // Input typed before the terminal leaves line mode would wait for a line end.
        ASSERT_TRUE(terminal.waitUntilCleared(keyModes, 10s)) << "the terminal never left line mode";
    }

    // After the key: status 0, the line modes back, and no echo of the key,
    // only the line end after the prompt.
    void expectEndAfterKey()
    {
        const std::optional<int> status = terminal.nextStatus(10s);
        ASSERT_TRUE(status.has_value()) << "still waiting after the key";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status;
        EXPECT_EQ(terminal.settings().c_lflag & keyModes, keyModes);
        EXPECT_EQ(terminal.output(), expectedLinesOnTerminal() + prompt + "\r\n");
    }

    PseudoTerminal terminal { CORVANE_CLI_PATH };
};

struct Key {
    const char* name;
    std::string_view bytes;
};

void PrintTo(const Key& key, std::ostream* os) { *os << key.name; }

class KeyPressTest : public PauseOnTerminalTest, public testing::WithParamInterface<Key> { };

TEST_P(KeyPressTest, OneKeyEndsTheWaitAndRestoresTheTerminal)
{
    terminal.type(GetParam().bytes);
    expectEndAfterKey();
    // No byte of the key is left over for the shell to read.
    EXPECT_EQ(terminal.unreadInput(10s), std::optional<std::string>(""));
}

// Control keys count as the key press; a key that sends several bytes at once
// is one key press.
INSTANTIATE_TEST_SUITE_P(Keys, KeyPressTest,
                         testing::Values(Key { "x", "x" }, Key { "CtrlC", "\x03" }, Key { "CtrlZ", "\x1a" },
                                         Key { "Escape", "\x1b" }, Key { "AltX", "\x1bx" },
                                         Key { "Up", "\x1b[A" }, Key { "ShiftUp", "\x1b[1;2A" },
                                         Key { "F1", "\x1bOP" }, Key { "F5", "\x1b[15~" },
                                         Key { "EAcute", "\xc3\xa9" }),
                         [](const testing::TestParamInfo<Key>& key) { return std::string(key.param.name); });

class EndingSignalTest : public PauseOnTerminalTest, public testing::WithParamInterface<int> { };

TEST_P(EndingSignalTest, TheTerminalIsRestoredBeforeTheSignalEndsTheProgram)
{
    kill(terminal.pid(), GetParam());
    const std::optional<int> status = terminal.nextStatus(10s);
    ASSERT_TRUE(status.has_value()) << "still waiting after the signal";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == GetParam()) << "wait status " << *status;
    EXPECT_EQ(terminal.settings().c_lflag & keyModes, keyModes);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignalTest,
                         testing::Values(SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGTERM, SIGRTMIN),
                         signalName);

// The program ignores SIGPIPE, so that one sent from outside does not end the wait either.
TEST_F(PauseOnTerminalTest, SigpipeIsIgnored)
{
    kill(terminal.pid(), SIGPIPE);
    terminal.type("x");
    expectEndAfterKey();
}

class StopTest : public PauseOnTerminalTest, public testing::WithParamInterface<int> { };

TEST_P(StopTest, TheTerminalIsRestoredWhileStoppedAndKeyModeReturnsOnContinue)
{
    const int signal = GetParam();
    kill(terminal.pid(), signal);
    std::optional<int> status = terminal.nextStatus(10s);
    ASSERT_TRUE(status.has_value()) << "still running after the signal";
    ASSERT_TRUE(WIFSTOPPED(*status) && WSTOPSIG(*status) == signal) << "wait status " << *status;
    // SIGSTOP cannot be caught; the others are, and the program restores the terminal first.
    if (signal != SIGSTOP) {
        EXPECT_EQ(terminal.settings().c_lflag & keyModes, keyModes);
    }

    // Like a shell, put the line modes back while the job is stopped, then continue it.
    terminal.setSettings(terminal.settingsAtStart());
    kill(terminal.pid(), SIGCONT);
    status = terminal.nextStatus(10s);
    ASSERT_TRUE(status.has_value() && WIFCONTINUED(*status)) << "not continued";
    ASSERT_TRUE(terminal.waitUntilCleared(keyModes, 10s)) << "key mode not taken again on continue";

    terminal.type("x");
    expectEndAfterKey();
}

INSTANTIATE_TEST_SUITE_P(Signals, StopTest, testing::Values(SIGTSTP, SIGTTIN, SIGTTOU, SIGSTOP), signalName);

} // namespace
