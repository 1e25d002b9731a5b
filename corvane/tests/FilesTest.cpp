#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <thread>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that cannot be read is named with the system's reason; the others
// are still converted, and the run ends with status 2.
class UnreadableFileTest : public testing::Test {
protected:
    // beforeRun runs once the readable files are written.
    void expectSkipped(const std::string& unreadable, const std::string& reason,
                       const std::function<void()>& beforeRun = {})
    {
        const std::string before = writeTempFile("before.txt", "1");
        const std::string after = writeTempFile("after.txt", "2");
        if (beforeRun)
            beforeRun();
        const ProgramRun run = runCorvane({ before, unreadable, after });
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "1\n2\n");
        EXPECT_EQ(run.err, "corvane: " + unreadable + ": " + reason + "\n");
    }
};

TEST_F(UnreadableFileTest, Missing)
{
    expectSkipped(tempFolder() + "/missing.txt", "No such file or directory");
}

TEST_F(UnreadableFileTest, Directory)
{
    expectSkipped(tempFolder(), "Is a directory");
}

// Gives up root's rights for good, so that file permissions apply.
void becomeNobody()
{
    constexpr gid_t nogroup = 65534;
    constexpr uid_t nobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0)
        std::_Exit(3);
}

TEST_F(UnreadableFileTest, NoPermission)
{
    const std::string locked = writeTempFile("locked.txt", "3");
    ::chmod(locked.c_str(), 0);
    if (::geteuid() != 0) {
        expectSkipped(locked, "Permission denied");
        return;
    }
    // Root reads any file, so a child that is nobody runs the program; it
    // may pass through the folder but not read the locked file.
    ::chmod(tempFolder().c_str(), 0711);
    EXPECT_EXIT(
        {
            expectSkipped(locked, "Permission denied", becomeNobody);
            std::_Exit(HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

TEST(FilesTest, ReportsFailedReadsAfterTheReportedTokens)
{
    const std::string bad = writeTempFile("fails.txt", "zz");
    const ProgramRun run = runCorvane({ "--invalid=fail", bad, tempFolder() + "/missing.txt" });
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, bad + ":1:1: no digits: zz\ncorvane: " + tempFolder() +
                           "/missing.txt: No such file or directory\ncorvane: 1 of 1 token reported\n");
}

// A named pipe is read once its writer comes, in pieces as they are
// written, on one thread and on several.
TEST(FilesTest, ReadsANamedPipeOnceItsWriterComes)
{
    const std::string fifo = tempFolder() + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const char* jobs : { "--jobs=1", "--jobs=3" }) {
        std::thread writer([&] {
            std::ofstream pipe(fifo); // waits for the reader
            pipe << "ff 1" << std::flush;
            pipe << "0\n";
        });
        const ProgramRun run = runCorvane({ jobs, fifo });
        writer.join();
        EXPECT_EQ(run.status, 0) << jobs;
        EXPECT_EQ(run.out, "255\n16\n") << jobs;
        EXPECT_EQ(run.err, "") << jobs;
    }
    std::filesystem::remove(fifo);
}

} // namespace
