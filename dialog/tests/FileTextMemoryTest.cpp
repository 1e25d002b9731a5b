// A file is read only when the memory the program can still get holds it;
// one too large is refused before any memory is asked for.

#include "FileText.h"
#include "MemoryLimit.h"
#include "TempDir.h"

#include <testing/AllocationLimit.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include <unistd.h>

namespace {

// The fields of /proc/meminfo, in bytes.
std::map<std::string, std::uint64_t> memoryInfo()
{
    std::map<std::string, std::uint64_t> fields;
    std::ifstream file("/proc/meminfo");
    std::string name;
    std::uint64_t kilobytes = 0;
    std::string unit;
    while (file >> name >> kilobytes) {
        fields[name.substr(0, name.size() - 1)] = kilobytes * 1024;
        if (file.peek() == ' ')
            file >> unit;
    }
    return fields;
}

class FileTextMemoryTest : public testing::Test {
protected:
    // A file of size bytes that takes no room on the disk.
    std::string sparseFile(std::uint64_t size) const
    {
        const std::string name = m_dir.write("sparse", "12, 13");
        EXPECT_EQ(::truncate(name.c_str(), static_cast<off_t>(size)), 0);
        return name;
    }

    TempDir m_dir;
};

// Beyond the memory available, yet within memory and swap together, a file
// is not read; the allocation limit only keeps a wrong read from taking it.
TEST_F(FileTextMemoryTest, FileBeyondTheAvailableMemoryIsNotRead)
{
    const auto info = memoryInfo();
    const std::uint64_t available = info.at("MemAvailable");
    const std::uint64_t total = info.at("MemTotal") + info.at("SwapTotal");
    if (total < available + (std::uint64_t { 256 } << 20))
        GTEST_SKIP() << "nearly all memory is available, so no file lies between";
    const std::string name = sparseFile(available + (total - available) / 2);

    AllocationLimit::forgetRequests();
    AllocationLimit limit(std::size_t { 64 } << 20);
    EXPECT_EQ(ReadFileText(name), "");
    EXPECT_LT(AllocationLimit::largestRequest(), std::size_t { 64 } << 20);
}

// Under an address-space limit a file is read when the space left holds it,
// and refused unread when not.
TEST_F(FileTextMemoryTest, FileBeyondTheAddressSpaceLimitIsNotRead)
{
    if (!kAddressSpaceCanBeLimited)
        GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr std::size_t budget = std::size_t { 64 } << 20;
    const std::string small = m_dir.write("small", std::string(budget / 4, '7'));
    const std::string large = sparseFile(2 * budget);
    EXPECT_EXIT(
        {
            limitAddressSpace(budget);
            const bool smallRead = ReadFileText(small).size() == budget / 4;
            AllocationLimit::forgetRequests();
            const bool largeRefused = ReadFileText(large).empty();
            const std::size_t largest = AllocationLimit::largestRequest();
            std::fprintf(stderr, "small read: %d, large refused: %d, largest request: %zu\n", smallRead, largeRefused, largest);
            std::_Exit(smallRead && largeRefused && largest < budget ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}
