#include "CommandLine.h"
#include "ProgramRun.h"
#include "ThreadChoice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A file of the given size, sparse, so that a large one costs no disk.
std::string fileOfSize(const std::string& name, std::uint64_t size)
{
    const std::string path = writeTempFile(name, "");
    std::filesystem::resize_file(path, size);
    return path;
}

struct ChoiceCase {
    const char* what;
    std::vector<std::string> args; // {small}, {large} and {below} name the files
    bool standardInputIsLarge;
    bool threads;
};

class ThreadChoiceTest : public testing::TestWithParam<ChoiceCase> { };

// Threads are taken by default only for regular files large enough to pay
// for them; --jobs asks for them whatever the input.
TEST_P(ThreadChoiceTest, TakesThreadsForALargeInputOrWhenAsked)
{
    const ChoiceCase& c = GetParam();
    const std::string small = fileOfSize("small.txt", 1000);
    const std::string large = fileOfSize("large.txt", minThreadedInputBytes);
    const std::string below = fileOfSize("below.txt", minThreadedInputBytes - 1);
    std::vector<std::string> args;
    for (const std::string& arg : c.args)
        args.push_back(arg == "{small}" ? small : arg == "{large}" ? large : arg == "{below}" ? below : arg);
    Settings settings = parseCommandLine(args).settings;
    if (!settings.jobsGiven)
        settings.jobs = 8; // as on a machine of several processors

    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const int largeFd = ::open(large.c_str(), O_RDONLY);
    const FdSource standardInput(c.standardInputIsLarge ? largeFd : pipeEnds[0]);
    EXPECT_EQ(convertsOnThreads(settings, standardInput), c.threads) << c.what;
    ::close(largeFd);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ThreadChoiceTest, testing::Values(
    ChoiceCase { "a small file", { "{small}" }, false, false },
    ChoiceCase { "a file just below the bound", { "{below}" }, false, false },
    ChoiceCase { "a large file", { "{large}" }, false, true },
    ChoiceCase { "small files that are large together", { "{below}", "{small}" }, false, true },
    ChoiceCase { "a pipe", {}, false, false },
    ChoiceCase { "a pipe named -", { "-" }, false, false },
    ChoiceCase { "a large file as standard input", {}, true, true },
    ChoiceCase { "a small file and a pipe", { "{small}", "-" }, false, false },
    ChoiceCase { "threads asked for a small file", { "--jobs=4", "{small}" }, false, true },
    ChoiceCase { "threads asked for a pipe", { "--jobs=4" }, false, true },
    ChoiceCase { "texts alone", { "--jobs=4", "-e", "1 2" }, false, false },
    ChoiceCase { "one thread asked for a large file", { "--jobs=1", "{large}" }, false, false }));

} // namespace
