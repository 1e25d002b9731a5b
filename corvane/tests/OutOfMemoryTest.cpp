#include <corvane/Program.h>
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool underSanitizer = true;
#elif defined(__has_feature)
constexpr bool underSanitizer = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
constexpr bool underSanitizer = false;
#endif

// The address space this process holds now, in bytes.
rlim_t addressSpaceInUse()
{
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    // statm counts pages, while setrlimit takes bytes.
    return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

std::string contentOf(const std::string& path)
{
    std::string content;
    const int fd = ::open(path.c_str(), O_RDONLY);
    char buffer[65536];
    for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        content.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return content;
}

struct ChildRun {
    int status = -1;
    std::string err;
};

// Runs the program in a child whose address space may grow by only headroom
// bytes, with standard output in the file out and standard error kept.
ChildRun runLimited(rlim_t headroom, const std::vector<std::string>& args, const std::string& out)
{
    int ends[2];
    EXPECT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    EXPECT_GE(child, 0);
    if (child == 0) {
        ::close(ends[0]);
        const rlimit limit { addressSpaceInUse() + headroom, RLIM_INFINITY };
        const int nothing = ::open("/dev/null", O_RDWR);
        const int output = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (nothing < 0 || output < 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(100);
        FdSource input(nothing);
        FdSink outputSink(output);
        FdSink error(ends[1]);
        ProgramStreams streams { input, outputSink, error };
        ::_exit(runProgram(args, streams));
    }
    ::close(ends[1]);
    ChildRun run;
    char buffer[4096];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        run.err.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "wait status " << status;
    run.status = WEXITSTATUS(status);
    return run;
}

// A chunk of 1 GiB cannot be had in a child whose address space may grow by
// only 256 MiB: the program says so and ends with status 2.
TEST(OutOfMemoryTest, SaysSoAndEndsWithStatus2)
{
    if (underSanitizer)
        GTEST_SKIP() << "a sanitizer's shadow memory needs more address space than any limit leaves";
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ends[0]);
        // Counted from what the forked process already holds, since a fixed limit could lie below
        // that.
        const rlimit limit { addressSpaceInUse() + (256u << 20), RLIM_INFINITY };
        const int nothing = ::open("/dev/null", O_RDWR);
        // Status 100 tells a failed setup from the program's own 2.
        if (nothing < 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(100);
        FdSource input(nothing);
        FdSink output(nothing);
        FdSink error(ends[1]);
        ProgramStreams streams { input, output, error };
        ::_exit(runProgram({ "--chunk-size=1073741824" }, streams));
    }
    ::close(ends[1]);
    std::string err;
    char buffer[4096];
    // The end arrives only when no write end is open, so the parent must have closed its own.
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        err.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(err, "corvane: out of memory\n");
}

// Where memory is short for the threads that --jobs asks for, or for any
// thread, the run goes on with fewer, down to one, says nothing of it and
// writes what one thread writes.
TEST(OutOfMemoryTest, FewerThreadsWhenMemoryIsShort)
{
    if (underSanitizer)
        GTEST_SKIP() << "a sanitizer's shadow memory needs more address space than any limit leaves";
    std::mt19937 random(3);
    std::string text;
    while (text.size() < (2u << 20))
        text += std::to_string(random()) + (random() % 2 == 0 ? "\n" : " ");
    const std::string input = writeTempFile("short.txt", text);
    const std::string out = tempFolder() + "/short.out";
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>> {
             { "-f", "dec", "-t", "hex", input }, { "-f", "dec", "--all", input } }) {
        const std::string whole = runCorvane(args).out;
        // Room for the parts and a few threads' stacks; for some parts and one; for one thread only.
        for (const rlim_t headroom : { rlim_t { 64u << 20 }, rlim_t { 24u << 20 }, rlim_t { 12u << 20 } }) {
            SCOPED_TRACE(args[args.size() - 2] + " with " + std::to_string(headroom >> 20) + " MiB to grow by");
            std::vector<std::string> withJobs = args;
            withJobs.push_back("--jobs=8");
            const ChildRun run = runLimited(headroom, withJobs, out);
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.err, "");
            const std::string got = contentOf(out);
            EXPECT_TRUE(got == whole) << got.size() << " bytes written of " << whole.size();
        }
    }
}

} // namespace
