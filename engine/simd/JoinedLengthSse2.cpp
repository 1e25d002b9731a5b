// The count of exceeded bounds for baseline x86-64, four values at a time.

#include "Targets.h"

#define CORVANE_KERNEL_TARGET CORVANE_TARGET_SSE2

#include "BoundsCount.h"
#include "Vector128.h"

namespace valuetext::joined {

std::size_t exceededBoundsSse2(const std::uint32_t* values, std::size_t count, const std::uint32_t* limits,
                               std::size_t limitCount)
{
    return countExceeded<simd::Vector128>(values, count, limits, limitCount);
}

} // namespace valuetext::joined
