#include "CommandLine.h"
#include "Processors.h"
#include <corvane/Program.h>
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>
#include <unistd.h>

namespace {

// A text of literals good and bad, runs of delimiters, long lines and
// tokens longer than the small parts the tests use, with NUL bytes now and then.
std::string randomText(std::mt19937& random, std::size_t size)
{
    static const std::vector<std::string> words = {
        "ff", "0x1F", "12", "-1", "+7", "zz", "12zz", "0x", "0b", "0b101", "017", "-", "100000000",
        "0xffffffffffffffffff", "1\r", "\n", "\n\n\n", ",,", " \t ", ";", ":", "h", std::string(1, '\0'),
    };
    std::string text;
    while (text.size() < size) {
        const unsigned pick = static_cast<unsigned>(random() % 20);
        if (pick == 0) {
            // A long token, sometimes a good one.
            const std::string digits = random() % 2 == 0 ? "0123456789abcdef" : "0123456789abcdefxyz-";
            for (std::size_t n = random() % 150; n-- != 0;)
                text += digits[random() % digits.size()];
        } else if (pick == 1) {
            text.append(random() % 40, ' ');
        } else {
            text += words[random() % words.size()];
        }
        if (random() % 3 != 0)
            text += " ,\n;"[random() % 4];
    }
    return text;
}

struct Case {
    std::vector<std::string> args;
    std::string input;
    StreamSetup setup;
};

ProgramRun runWithJobs(const Case& run, unsigned jobs)
{
    std::vector<std::string> args = run.args;
    args.push_back("--jobs=" + std::to_string(jobs));
    return runCorvaneWith(args, run.input, run.setup);
}

void expectSameAsOneThread(const Case& run, unsigned jobs)
{
    const ProgramRun one = runWithJobs(run, 1);
    const ProgramRun many = runWithJobs(run, jobs);
    ASSERT_EQ(many.out, one.out);
    ASSERT_EQ(many.err, one.err);
    ASSERT_EQ(many.status, one.status);
}

// Every output form, the --invalid policies, the final line feed or none,
// delimiter sets that make long tokens and one that makes the whole text one
// token, and separators that make a part's output many times its room.
const std::vector<std::vector<std::string>> optionSets = {
    {},
    { "-s", "; ", "-t", "hex" },
    { "-t", "bin", "--pad", "--group", "4", "--upper" },
    { "--bits", "8", "--signed", "-f", "dec" },
    { "--bits", "64", "-f", "auto", "-t", "oct", "--no-prefix" },
    { "--all" },
    { "--all", "--signed", "--bits", "16", "-n" },
    { "--all", "--csv" },
    { "--all", "--csv", "--group=3", "--group-separator=,", "-f", "dec" },
    { "--invalid=abort" },
    { "--invalid=abort", "--all", "--csv", "-n" },
    { "--invalid=fail", "-n" },
    { "--invalid=ignore", "-s", "" },
    { "-d", ",", "-f", "dec" },
    { "-d", "\\0\\n", "--invalid=abort", "-f", "bin" },
    { "-d", "", "-n" },
    { "-k" },
    { "-k", "-f", "auto", "--invalid=warn", "-t", "hex", "--group", "2" },
    { "--invalid=skip" },
    { "--invalid=skip", "--all", "--csv" },
    // Outputs far larger than a part's room, which go to the writer in pieces.
    { "-s", std::string(300, '-'), "--invalid=abort" },
    { "--bits", "64", "-t", "bin", "--group", "1", "--group-separator", std::string(40, '_') },
};

// For random texts in random files, standard input read in random pieces,
// parts of 1 to 64 bytes and 2 to 16 workers, the output, the reports and
// the status are those of one thread.
TEST(ParallelTest, GivesWhatOneThreadGives)
{
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Case run;
        run.args = optionSets[static_cast<std::size_t>(round) % optionSets.size()];
        run.args.push_back("--chunk-size=" + std::to_string(1 + random() % 64));
        for (std::size_t inputs = 1 + random() % 3; inputs-- != 0;) {
            const std::string text = randomText(random, random() % 600);
            switch (random() % 4) {
            case 0:
                run.input = text;
                run.args.push_back("-");
                break;
            case 1: run.args.push_back("--text=" + text.substr(0, text.find('\0'))); break;
            default: run.args.push_back(writeTempFile("input" + std::to_string(inputs) + ".txt", text)); break;
            }
        }
        for (std::size_t n = random() % 20; n-- != 0;)
            run.setup.pieces.push_back(random() % 30);
        expectSameAsOneThread(run, 2 + static_cast<unsigned>(random() % 15));
    }
}

// Tokens of every length around the part's size, alone and among others,
// at the start, middle and end of the input, with and without a last delimiter.
TEST(ParallelTest, CarriesTokensAcrossPartsAsOneThreadDoes)
{
    for (const std::vector<std::string>& options : std::vector<std::vector<std::string>> {
             { "-f", "dec" }, { "--all", "--csv" }, { "--invalid=abort" } }) {
        for (std::size_t length = 1; length <= 40; ++length) {
            const std::string token(length, length % 7 == 0 ? 'z' : '1');
            for (const std::string& text : { token, token + "\n", "1 " + token + " 2\n" + token, "zz\n" + token + "," }) {
                SCOPED_TRACE("token of " + std::to_string(length) + " bytes in '" + text + "'");
                std::vector<std::string> args = options;
                args.push_back("--chunk-size=8");
                expectSameAsOneThread({ args, text, {} }, 4);
            }
        }
    }
}

// A read that fails part of the way: what came before it is converted and
// reported as with one thread, the token it cut off too, then the failure.
TEST(ParallelTest, AFailedReadEndsTheInputAsWithOneThread)
{
    std::mt19937 random(11);
    const std::string text = randomText(random, 3000);
    for (const std::vector<std::string>& options : std::vector<std::vector<std::string>> {
             {}, { "--all", "--csv" }, { "--invalid=abort" }, { "-d", "" } }) {
        for (std::size_t at = 0; at < text.size(); at += 1 + random() % 97) {
            SCOPED_TRACE("failing at " + std::to_string(at));
            std::vector<std::string> args = options;
            args.insert(args.end(), { "--chunk-size=16", "-", writeTempFile("after.txt", "1 2") });
            expectSameAsOneThread({ args, text, { .inputFails = EIO, .inputFailsAt = at } }, 3);
        }
    }
    // The token that the failure cuts off stops the run, and the failure is still reported.
    const std::string bad = "1 zz 2 yy 3";
    for (std::size_t at = 0; at <= bad.size(); ++at) {
        SCOPED_TRACE("failing at " + std::to_string(at));
        for (const char* chunk : { "--chunk-size=3", "--chunk-size=64" })
            expectSameAsOneThread({ { "--invalid=abort", chunk }, bad, { .inputFails = EIO, .inputFailsAt = at } }, 3);
    }
    const ProgramRun run = runCorvaneWith({ "--jobs=3", "--chunk-size=4" }, "1 2 3 zz 45",
                                          { .inputFails = EIO, .inputFailsAt = 10 });
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "1\n2\n3\n0\n4\n");
    EXPECT_EQ(run.err, "<stdin>:1:7: no digits: zz\ncorvane: <stdin>: Input/output error\ncorvane: 1 of 5 tokens reported\n");
}

// Tokens that hold bytes from 0x80 on, in parts of a few bytes: one row for
// each token, as the delimiter table, not a sign, cuts them.
TEST(ParallelTest, CutsTokensOfHighBytesOnlyAtDelimiters)
{
    std::string input;
    for (int i = 0; i < 5000; ++i)
        input += "1\xff" "1 ";
    const ProgramRun run = runCorvane({ "--all", "--csv", "--jobs=4", "--chunk-size=7", "--invalid=ignore" }, input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 5001);
    EXPECT_EQ(run.out, runCorvane({ "--all", "--csv", "--jobs=1", "--invalid=ignore" }, input).out);
}

// A write that fails ends the run with status 2 and its message, the threads ended.
TEST(ParallelTest, AFailedWriteEndsTheRun)
{
    std::string input;
    for (int i = 0; i < 20000; ++i)
        input += "ff\n";
    const std::string whole = runCorvane({ "--jobs=1" }, input).out;
    for (const std::size_t room : { std::size_t { 0 }, std::size_t { 1000 }, std::size_t { 50000 } }) {
        const ProgramRun run = runCorvaneWith({ "--jobs=4", "--chunk-size=100" }, input,
                                              { .outputFails = EPIPE, .outputRoom = room });
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, whole.substr(0, room));
        EXPECT_EQ(run.err, "corvane: write error: Broken pipe\n");
    }
}

class Sink : public ByteSink {
public:
    void write(std::string_view bytes) override { text += bytes; }
    std::string text;
};

std::size_t threadsOfThisProcess()
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                                  std::filesystem::directory_iterator()));
}

// A report that stops the run ends it at once, though the reader waits for
// more of a pipe whose writer stays, and no thread of the run outlives it to
// read on from a source that the program's end destroys.
TEST(ParallelTest, AStopEndsAReadThatWaitsForAPipe)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string_view text = "1 zz 2\n";
    ASSERT_EQ(::write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    // A thread sanitizer starts a thread of its own with the first thread of the program.
    std::thread([] {}).join();
    const std::size_t threadsBefore = threadsOfThisProcess();
    Sink out;
    Sink err;
    {
        FdSource pipe(ends[0]);
        ProgramStreams streams { pipe, out, err };
        EXPECT_EQ(runProgram({ "--jobs=2", "--invalid=abort" }, streams), 1);
    }
    EXPECT_EQ(threadsOfThisProcess(), threadsBefore);
    EXPECT_EQ(out.text, "1\n");
    EXPECT_EQ(err.text, "<stdin>:1:3: no digits: zz\ncorvane: 1 of 2 tokens reported\n");
    ::close(ends[1]);
    ::close(ends[0]);
}

// By default there is one worker for each processor that the process may run on, not for each of the machine's.
TEST(ParallelTest, TakesAWorkerForEachProcessorItMayRunOn)
{
    EXPECT_EQ(parseCommandLine({}).settings.jobs, availableProcessors());
    EXPECT_EQ(parseCommandLine({ "-j", "3" }).settings.jobs, 3u);
    EXPECT_EXIT(
        {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(static_cast<std::size_t>(::sched_getcpu()), &one);
            if (::sched_setaffinity(0, sizeof one, &one) != 0)
                std::_Exit(2);
            std::_Exit(parseCommandLine({}).settings.jobs == 1 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
