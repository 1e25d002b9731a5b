#include "FileText.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::string allByteValues()
{
    std::string bytes;
    for (int round = 0; round < 2; ++round)
        for (int c = 0; c < 256; ++c)
            bytes += static_cast<char>(c);
    return bytes;
}

// Longer than the loader's read blocks, and not a multiple of them.
std::string severalBlocks()
{
    std::string bytes;
    for (std::size_t i = 0; bytes.size() < (std::size_t { 3 } << 20) + 12345; ++i)
        bytes += std::to_string(i * 2654435761u % 4294967296u) + (i % 7 == 0 ? "\r\n" : ", ");
    return bytes;
}

struct ContentCase {
    const char* label;
    std::string bytes;
};

class FileTextTest : public testing::Test {
protected:
    TempDir m_dir;
};

// A regular file gives its bytes exactly: no line-end translation, NUL and
// Ctrl-Z kept, nothing lost at the edges of a read block.
TEST_F(FileTextTest, RegularFileGivesItsExactBytes)
{
    const ContentCase cases[] = {
        { "empty", "" },
        { "all byte values", allByteValues() },
        { "line ends", "1\r\n2\n\r3\r" },
        { "ends in Ctrl-Z", std::string("FA\x1A" "FB\x1A", 6) },
        { "several blocks", severalBlocks() },
    };
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ReadFileText(m_dir.write("file", c.bytes)), c.bytes);
    }
}

TEST_F(FileTextTest, NameLongerThanTheOldLimitIsReadWhole)
{
    std::filesystem::path deep = m_dir.path();
    for (int i = 0; i < 12; ++i)
        deep /= std::string(40, static_cast<char>('a' + i));
    std::filesystem::create_directories(deep);
    std::string name = (deep / "values.txt").string();
    ASSERT_GT(name.size(), 480u);
    std::ofstream(name, std::ios::binary) << "FA1E1FAC";

    EXPECT_EQ(ReadFileText(name), "FA1E1FAC");
}

// Anything that is not a regular file counts as a file that cannot be opened.
// A FIFO without a writer would block an open, and /dev/zero never ends.
TEST_F(FileTextTest, NoRegularFileGivesTheEmptyText)
{
    std::string fifo = (m_dir.path() / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    std::string socketName = (m_dir.path() / "socket").string();
    int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    socketName.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    std::string plain = m_dir.write("plain", "12");
    const std::string names[] = {
        "",
        (m_dir.path() / "missing").string(),
        m_dir.path().string(),
        fifo,
        socketName,
        "/dev/zero",
        plain + "/below",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadFileText(name), "");
    }
    ::close(listener);
}

TEST_F(FileTextTest, UnreadableFileGivesTheEmptyText)
{
    std::string name = m_dir.write("secret", "12");
    ASSERT_EQ(::chmod(name.c_str(), 0), 0);
    if (::geteuid() != 0) {
        EXPECT_EQ(ReadFileText(name), "");
        return;
    }
    // Root reads any file, so a child that has given up root's rights reads
    // it; it may pass through the folder but not read the file.
    ASSERT_EQ(::chmod(m_dir.path().c_str(), 0711), 0);
    EXPECT_EXIT(
        {
            constexpr gid_t nogroup = 65534;
            constexpr uid_t nobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0)
                std::_Exit(3);
            std::_Exit(ReadFileText(name).empty() && errno == EACCES ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Files under /proc report a size of 0 and still have bytes; /proc/self/mem
// fails at its first read, at address 0.
TEST_F(FileTextTest, SizeIsOnlyAHint)
{
    EXPECT_EQ(ReadFileText("/proc/self/status").rfind("Name:", 0), 0u);
    EXPECT_EQ(ReadFileText("/proc/self/mem"), "");
}

TEST_F(FileTextTest, FileLargerThanMemoryGivesTheEmptyText)
{
    std::string name = m_dir.write("huge", "12, 13");
    ASSERT_EQ(::truncate(name.c_str(), std::int64_t { 1 } << 42), 0);
    EXPECT_EQ(ReadFileText(name), "");
}

}
