/*
 * Asks Linux to back the whole 2 MiB pages inside a buffer with huge pages, and does nothing
 * elsewhere.
 */
#include <engine/HugePages.h>

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

void adviseHugePages([[maybe_unused]] void* data, [[maybe_unused]] std::size_t size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t hugePage = std::uintptr_t { 2 } << 20;
    constexpr std::uintptr_t minimumPages = 2;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t last = (begin + size) & ~(hugePage - 1);
    // Adding to first avoids an underflow when rounding leaves last below first, as in small
    // buffers.
    if (last >= first + minimumPages * hugePage)
        static_cast<void>(madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE)); // advice only
#endif
}
