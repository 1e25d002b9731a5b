#include "PseudoTerminal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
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

// Starts Corvane_cli on a fresh terminal and waits until it sits at its prompt in key mode.
class PauseOnTerminalTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(terminal.started());
        ASSERT_EQ(terminal.settings().c_lflag & keyModes, keyModes);
        ASSERT_TRUE(terminal.readUntil(prompt, 10s)) << "output so far: " << terminal.output();
        ASSERT_EQ(terminal.output(), expectedLinesOnTerminal() + prompt);
        // Input typed before the terminal leaves line mode would wait for a line end.
        ASSERT_TRUE(terminal.waitUntilCleared(keyModes, 10s)) << "the terminal never left line mode";
    }

    PseudoTerminal terminal { CORVANE_CLI_PATH };
};

class KeyPressTest : public PauseOnTerminalTest, public testing::WithParamInterface<char> { };

TEST_P(KeyPressTest, OneKeyEndsTheWaitAndRestoresTheTerminal)
{
    terminal.type(GetParam());
    const std::optional<int> status = terminal.waitForExit(10s);
    ASSERT_TRUE(status.has_value()) << "still waiting after the key";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status;
    EXPECT_EQ(terminal.settings().c_lflag & keyModes, keyModes);
    // The key is not echoed; only the line end after the prompt follows.
    EXPECT_EQ(terminal.output(), expectedLinesOnTerminal() + prompt + "\r\n");
}

// An ordinary key, Ctrl+C and Ctrl+Z all count as the key press.
INSTANTIATE_TEST_SUITE_P(Keys, KeyPressTest, testing::Values('x', '\x03', '\x1a'),
                         [](const testing::TestParamInfo<char>& key) {
                             return "byte" + std::to_string(static_cast<unsigned char>(key.param));
                         });

TEST_F(PauseOnTerminalTest, TerminationWhileWaitingRestoresTheTerminal)
{
    kill(terminal.pid(), SIGTERM);
    const std::optional<int> status = terminal.waitForExit(10s);
    ASSERT_TRUE(status.has_value()) << "still waiting after SIGTERM";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << "wait status " << *status;
    EXPECT_EQ(terminal.settings().c_lflag & keyModes, keyModes);
}

} // namespace
