#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that cannot be read is named with the system's reason; the others
// are still converted, and the run ends with status 2.
class UnreadableFileTest : public testing::Test {
protected:
    void expectSkipped(const std::string& unreadable, const std::string& reason)
    {
        const std::string before = writeTempFile("before.txt", "1");
        const std::string after = writeTempFile("after.txt", "2");
        const ProgramRun run = runCorvane({ before, unreadable, after });
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "1\n2");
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

TEST_F(UnreadableFileTest, NoPermission)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    const std::string locked = writeTempFile("locked.txt", "3");
    ::chmod(locked.c_str(), 0);
    expectSkipped(locked, "Permission denied");
}

TEST(FilesTest, ReportsFailedReadsAfterTheReportedTokens)
{
    const std::string bad = writeTempFile("fails.txt", "zz");
    const ProgramRun run = runCorvane({ "--invalid=fail", bad, tempFolder() + "/missing.txt" });
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, bad + ":1:1: no digits: zz\ncorvane: " + tempFolder() +
                           "/missing.txt: No such file or directory\ncorvane: 1 of 1 token reported\n");
}

} // namespace
