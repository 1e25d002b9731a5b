#include "MemoryLimit.h"

#include <cstdio>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Blocks of a megabyte and more are mapped each on its own and given back
// when freed, so that no freed memory kept for reuse can serve a request
// beyond the limit.
[[maybe_unused]] const int g_largeBlocksMapped = mallopt(M_MMAP_THRESHOLD, 1 << 20);

}

void limitAddressSpace(std::size_t budget)
{
    if (!kAddressSpaceCanBeLimited)
        return;
    std::FILE* file = std::fopen("/proc/self/statm", "re");
    if (!file)
        return;
    unsigned long long pages = 0;
    if (std::fscanf(file, "%llu", &pages) == 1) {
        const auto used = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
        const struct rlimit limit { used + budget, used + budget };
        ::setrlimit(RLIMIT_AS, &limit);
    }
    std::fclose(file);
}
