// The pieces of the file read: a range read in parts at once, also where
// their threads cannot be made, and the growth of the text past a size hint
// that is too small.

#include "DescriptorText.h"
#include "FileRange.h"
#include "FileText.h"
#include "TempDir.h"
#include "ThreadCreationLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMegabyte = std::size_t { 1 } << 20;

// Bytes that differ from place to place, so that a part read to the wrong
// place or twice shows.
std::string mixedBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

// Closes the file when the test is over.
class OpenFile {
public:
    explicit OpenFile(const std::string& name) : m_fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC)) { }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(m_fd); }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

struct RangeCase {
    const char* label;
    std::size_t offset;
    std::size_t size;
};

// A range large enough for several parts gives the file's bytes in their
// order, up to the end of the file wherever in the parts it comes.
TEST(FileReadTest, RangeInPartsGivesTheBytesInOrder)
{
    const TempDir dir;
    const std::string bytes = mixedBytes(70 * kMegabyte + 3);
    const OpenFile file(dir.write("mixed", bytes));
    const RangeCase cases[] = {
        { "the whole file", 0, bytes.size() },
        { "a byte beyond the end", 0, bytes.size() + 1 },
        { "the end in the second of four parts", 0, 2 * bytes.size() },
        { "a range inside", 5 * kMegabyte + 7, 40 * kMegabyte + 1 },
        { "a range from the middle past the end", 30 * kMegabyte, 60 * kMegabyte },
        { "a small range", 3, 100 },
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::string read(c.size, '\0');
        const std::size_t got = readFileRange(file.fd(), read.data(), c.size, static_cast<off_t>(c.offset));
        const std::string expected = bytes.substr(c.offset, c.size);
        ASSERT_EQ(got, expected.size());
        EXPECT_TRUE(read.compare(0, got, expected) == 0);
    }
}

// A file large enough for four parts is read whole when none of the
// threads for its parts after the first can be made, or only some: the
// caller reads the parts that got none.
TEST(FileReadTest, FileIsReadWholeWhenItsThreadsCannotBeMade)
{
    const std::size_t parts = std::min(4u, std::thread::hardware_concurrency());
    if (parts < 2)
        GTEST_SKIP() << "a single processor reads a file in one part";
    const TempDir dir;
    const std::string bytes = mixedBytes(70 * kMegabyte + 3);
    const std::string name = dir.write("mixed", bytes);
    for (std::size_t threads = 0; threads + 1 < parts; ++threads) {
        SCOPED_TRACE(threads);
        std::string text;
        {
            const ThreadCreationLimit limit(threads);
            text = ReadFileText(name);
            ASSERT_GT(limit.refused(), 0u);
        }
        EXPECT_TRUE(text == bytes);
    }
}

// A hint of the file's size below, at or above its real size gives the same
// bytes; the text grows past a hint that is too small.
TEST(FileReadTest, SizeHintDoesNotChangeTheBytes)
{
    const TempDir dir;
    const std::string bytes = mixedBytes((std::size_t { 5 } << 20) + 11);
    const std::string name = dir.write("mixed", bytes);
    for (std::size_t hint : { std::size_t { 0 }, bytes.size() / 3, bytes.size() - 1, bytes.size(), 2 * bytes.size() }) {
        SCOPED_TRACE(hint);
        const OpenFile file(name);
        EXPECT_TRUE(descriptorText(file.fd(), hint) == bytes);
    }
}

}
