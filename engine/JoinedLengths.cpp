/*
 * Counts value and bound pairs one at a time, also for the values that the AVX2 count leaves over.
 */
#include "JoinedLengths.h"

#include <algorithm>

namespace valuetext::joined {

std::size_t exceededBoundsPlain(const std::uint32_t* values, std::size_t count, const std::uint32_t* limits,
                                std::size_t limitCount)
{
    std::size_t exceeded = 0;
    // A value equal to a bound does not count: 5, 9 and 100 against the bounds 9 and 99 give 0 + 0
    // + 2.
    for (const std::uint32_t* p = values; p != values + count; ++p)
        exceeded += static_cast<std::size_t>(std::count_if(limits, limits + limitCount, [p](std::uint32_t bound) { return *p > bound; }));
    return exceeded;
}

} // namespace valuetext::joined
