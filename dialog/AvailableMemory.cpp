/*
 * Works out how much more memory the program can get as the smaller of two separate bounds: what
 * the system has available and what the process's address-space limit leaves. A bound that cannot
 * be read is the largest 64-bit value, so std::min passes over it.
 */
#include "AvailableMemory.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr std::uint64_t kUnknown = std::numeric_limits<std::uint64_t>::max();

// MemAvailable of /proc/meminfo: free memory plus the caches the system can
// give back, without swapping.
std::uint64_t systemAvailable(const char* meminfo)
{
    std::FILE* file = std::fopen(meminfo, "re");
    if (!file)
        return kUnknown;
    std::uint64_t available = kUnknown;
    char line[256];
    unsigned long long kilobytes = 0;
    while (std::fgets(line, sizeof line, file)) {
        if (std::sscanf(line, "MemAvailable: %llu kB", &kilobytes) == 1) {
            available = std::uint64_t { kilobytes } * 1024;
            break;
        }
    }
    std::fclose(file);
    return available;
}

// What the address-space limit leaves beyond the address space in use.
std::uint64_t addressSpaceLeft(const char* statm)
{
    struct rlimit limit { };
    // Without a limit there is nothing to subtract from, so statm is not even opened.
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return kUnknown;
    std::FILE* file = std::fopen(statm, "re");
    if (!file)
        return kUnknown;
    unsigned long long pages = 0;
    const bool read = std::fscanf(file, "%llu", &pages) == 1;
    std::fclose(file);
    if (!read)
        return kUnknown;
    // The first figure of statm counts pages: 1000 pages of 4096 bytes are 4096000 bytes in use.
    const std::uint64_t used = std::uint64_t { pages } * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    // Unsigned subtraction would wrap to a huge figure when more is in use than the limit allows.
    return limit.rlim_cur > used ? limit.rlim_cur - used : 0;
}

}

std::uint64_t availableMemory()
{
    return availableMemory("/proc/meminfo", "/proc/self/statm");
}

std::uint64_t availableMemory(const char* meminfo, const char* statm)
{
    return std::min(systemAvailable(meminfo), addressSpaceLeft(statm));
}
