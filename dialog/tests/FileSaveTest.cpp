// The save writes the whole file or leaves the old one: what a failure part
// way leaves, and what a file that is replaced keeps.

#include "FileSave.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace {

std::string contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes;
    for (char c; in.get(c);)
        bytes += c;
    return bytes;
}

std::function<int(int)> writing(const std::string& bytes)
{
    return [bytes](int descriptor) { return WriteAll(descriptor, bytes.data(), bytes.size()); };
}

TEST(FileSaveTest, ReplacesTheFileWholeAndKeepsItsPermissions)
{
    TempDir dir;
    const std::string name = dir.write("a.txt", "old text that is longer");
    ::chmod(name.c_str(), 0640);
    EXPECT_EQ(SaveFile(name, writing(std::string("new\0\xff", 5))), "");
    EXPECT_EQ(contents(name), std::string("new\0\xff", 5));
    struct stat info {};
    ASSERT_EQ(::stat(name.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A disk that fills part way (here a file size limit, which fails the write
// the same way), a write that fails, a folder that is gone and a folder
// in the target's place: the target keeps its bytes and no other file stays.
TEST(FileSaveTest, AFailureLeavesTheTargetAsItWasAndSaysWhy)
{
    TempDir dir;
    const std::string kept = dir.write("kept.txt", "old");
    std::filesystem::create_directory(dir.path() / "folder");
    const struct {
        const char* name;
        std::string target;
        std::function<int(int)> write;
        const char* reason;
    } cases[] = {
        { "a full disk", kept, [](int descriptor) {
              struct rlimit limit {};
              ::getrlimit(RLIMIT_FSIZE, &limit);
              const struct rlimit small { 1024, limit.rlim_max };
              ::setrlimit(RLIMIT_FSIZE, &small);
              const std::string big(4096, 'x');
              const int error = WriteAll(descriptor, big.data(), big.size());
              ::setrlimit(RLIMIT_FSIZE, &limit);
              return error;
          }, "File too large" },
        { "a failed write", kept, [](int) { return EIO; }, "Input/output error" },
        { "a folder that is gone", (dir.path() / "gone" / "x.txt").string(), writing("x"), "No such file or directory" },
        { "a folder in the target's place", (dir.path() / "folder").string(), writing("x"), "Is a directory" },
    };
    // Beyond the limit a write fails instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string problem = SaveFile(c.target, c.write);
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.target), std::string::npos) << problem;
        EXPECT_EQ(contents(kept), "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
    }
    std::signal(SIGXFSZ, SIG_DFL);
}

}
