/*
 * Starts the command-line program once for each way its standard output can fail, and expects a
 * normal exit with status 0 and nothing on standard error. runWithOutput prepares the child's
 * descriptors and signal action, spawns it, reads its standard error to the end and only then
 * collects its wait status. Both results come back in an Outcome for the parameterized test to
 * check.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <ostream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The ways in which writing to standard output can fail.
enum class Output { PipeWithoutReader, FullDevice, Closed };

// The names also become the suffixes of the test names, so they must be distinct and made of
// letters and digits only.
const char* nameOf(Output output)
{
    switch (output) {
    case Output::PipeWithoutReader:
        return "PipeWithoutReader";
    case Output::FullDevice:
        return "FullDevice";
    case Output::Closed:
        return "Closed";
    }
    return "";
}

void PrintTo(Output output, std::ostream* os) { *os << nameOf(output); }

struct Outcome {
    // -1 does not read as a normal exit, so a run whose pipes or spawn failed also fails the
    // status check.
    int status = -1;
    std::string errors;
};

// Runs Corvane_cli with standard input from /dev/null, so it does not wait,
// and SIGPIPE at its default action, whatever the test runner passed on.
Outcome runWithOutput(Output output)
{
    Outcome run;
    int errorPipe[2];
    int outputPipe[2] = { -1, -1 };
    if (pipe2(errorPipe, O_CLOEXEC) != 0 || pipe2(outputPipe, O_CLOEXEC) != 0)
        return run;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    switch (output) {
    case Output::PipeWithoutReader:
        // With the only read end closed before the spawn, the program's first write already finds
        // no reader. The -1 keeps the loop below from closing the descriptor a second time.
        close(outputPipe[0]);
        outputPipe[0] = -1;
        posix_spawn_file_actions_adddup2(&actions, outputPipe[1], STDOUT_FILENO);
        break;
    case Output::FullDevice:
        // Opening /dev/full succeeds, but each write to it fails with ENOSPC.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
        break;
    case Output::Closed:
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
        break;
    }
    posix_spawn_file_actions_adddup2(&actions, errorPipe[1], STDERR_FILENO);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    // An ignored signal stays ignored across exec, so a runner that ignores SIGPIPE would
    // otherwise hide whether the program deals with it itself.
    posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    char* const argv[] = { const_cast<char*>(CORVANE_CLI_PATH), nullptr };
    pid_t child = -1;
    const bool spawned = posix_spawn(&child, CORVANE_CLI_PATH, &actions, &attributes, argv, environ) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the error pipe's write end must go before the read loop, which would
    // otherwise never see the end of the pipe.
    for (int fd : { outputPipe[0], outputPipe[1], errorPipe[1] }) {
        if (fd >= 0)
            close(fd);
    }

    // Reading comes before waitpid: a child that fills the pipe would block, and the parent would
    // wait for it forever.
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(errorPipe[0], buffer, sizeof buffer)) > 0)
        run.errors.append(buffer, static_cast<std::size_t>(n));
    close(errorPipe[0]);
    if (spawned)
        waitpid(child, &run.status, 0);
    return run;
}

class OutputErrorTest : public testing::TestWithParam<Output> { };

// Failed writes change neither the exit status nor standard error.
TEST_P(OutputErrorTest, TheProgramEndsWithStatusZeroAndWritesNoError)
{
    const Outcome run = runWithOutput(GetParam());
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << "wait status " << run.status;
    EXPECT_EQ(run.errors, "");
}

INSTANTIATE_TEST_SUITE_P(Outputs, OutputErrorTest,
                         testing::Values(Output::PipeWithoutReader, Output::FullDevice, Output::Closed),
                         [](const testing::TestParamInfo<Output>& output) { return std::string(nameOf(output.param)); });

} // namespace
