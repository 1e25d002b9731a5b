/*
 * Forks a child that caps its own address space and runs the program there with a chunk size
 * beyond the cap, its error output going into a pipe. The parent reads the pipe to its end, then
 * collects the exit status and checks both. The limit is set only in the child, so the test
 * process goes on without it.
 */
#include "Program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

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

} // namespace
