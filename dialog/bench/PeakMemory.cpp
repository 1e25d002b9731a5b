/*
 * Takes the process's memory figures from Linux's /proc/self/status, where the kernel keeps both
 * the current size and the peak. Resetting the peak first limits a later reading to the work in
 * between.
 */
#include "PeakMemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The field of /proc/self/status called name, in megabytes.
double statusMegabytes(const char* name)
{
    std::FILE* file = std::fopen("/proc/self/status", "re");
    if (!file)
        return 0;
    char line[256];
    unsigned long long kilobytes = 0;
    const std::size_t length = std::strlen(name);
    while (std::fgets(line, sizeof line, file)) {
        // The colon keeps a name from matching a longer field that starts alike. A line "VmRSS:
        // 2048 kB" gives 2048, returned as 2 megabytes.
        if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
            kilobytes = std::strtoull(line + length + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(file);
    return static_cast<double>(kilobytes) / 1024.0;
}

}

double residentMegabytes()
{
    return statusMegabytes("VmRSS");
}

void forgetPeakMemory()
{
    if (std::FILE* file = std::fopen("/proc/self/clear_refs", "we")) {
        std::fputs("5", file);
        std::fclose(file);
    }
}

double peakMemoryMegabytes()
{
    return statusMegabytes("VmHWM");
}
