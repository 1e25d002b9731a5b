// The memory a file read may take, from /proc/meminfo and /proc/self/statm
// or from files in their place. A file that cannot be read leaves its bound
// unknown, the largest value, so that every file is still read rather than
// none.

#include "AvailableMemory.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr std::uint64_t kUnknown = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t kMebibyte = std::uint64_t { 1 } << 20;
// Far beyond any address space in use, so it never refuses this program a mapping.
constexpr rlim_t kAddressSpaceLimit = rlim_t { 1 } << 46;

// A file's contents; kMissing names no file and kFolder a folder, which
// opens but gives no bytes.
const char* const kMissing = nullptr;
const char kFolder[] = "(a folder)";

struct MemoryCase {
    const char* label;
    const char* meminfo;
    const char* statm;
    bool limited;
    std::uint64_t expected;
};

// Sets the address-space limit for a case, or none, and puts the one before back.
class AvailableMemoryTest : public testing::Test {
protected:
    AvailableMemoryTest() { ::getrlimit(RLIMIT_AS, &m_before); }
    ~AvailableMemoryTest() override { ::setrlimit(RLIMIT_AS, &m_before); }

    bool limitAddressSpace(bool limited) const
    {
        struct rlimit limit = m_before;
        limit.rlim_cur = limited ? kAddressSpaceLimit : RLIM_INFINITY;
        return limit.rlim_cur <= limit.rlim_max && ::setrlimit(RLIMIT_AS, &limit) == 0;
    }

    std::string file(const char* name, const char* contents) const
    {
        const std::filesystem::path path = m_dir.path() / name;
        if (contents == kFolder)
            std::filesystem::create_directory(path);
        else if (contents != kMissing)
            m_dir.write(name, contents);
        return path.string();
    }

    TempDir m_dir;
    struct rlimit m_before { };
};

TEST_F(AvailableMemoryTest, UnreadableFilesLeaveTheirBoundUnknown)
{
    const std::uint64_t page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    const char meminfo[] = "MemTotal:        8192 kB\nMemFree:  1024 kB\nMemAvailable:    2048 kB\n";
    const char statm[] = "256 100 50 10 0 90 0\n";
    const MemoryCase cases[] = {
        { "MemAvailable", meminfo, kMissing, false, 2 * kMebibyte },
        { "no meminfo", kMissing, kMissing, false, kUnknown },
        { "meminfo a folder", kFolder, kMissing, false, kUnknown },
        { "meminfo without MemAvailable", "MemTotal: 8192 kB\nMemFree: 1024 kB\n", kMissing, false, kUnknown },
        { "the limit less the address space in use", kMissing, statm, true, kAddressSpaceLimit - 256 * page },
        { "the smaller of both", meminfo, statm, true, 2 * kMebibyte },
        { "a limit without statm", kMissing, kMissing, true, kUnknown },
        { "a limit with statm a folder", kMissing, kFolder, true, kUnknown },
        { "a limit with an empty statm", kMissing, "", true, kUnknown },
        { "a limit without statm beside MemAvailable", meminfo, kMissing, true, 2 * kMebibyte },
    };
    for (const MemoryCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove_all(m_dir.path() / "meminfo");
        std::filesystem::remove_all(m_dir.path() / "statm");
        const std::string meminfoName = file("meminfo", c.meminfo);
        const std::string statmName = file("statm", c.statm);
        if (!limitAddressSpace(c.limited))
            GTEST_SKIP() << "the hard address-space limit allows no case without a limit";
        EXPECT_EQ(availableMemory(meminfoName.c_str(), statmName.c_str()), c.expected);
    }
}

}
