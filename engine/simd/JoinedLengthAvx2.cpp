// The count of exceeded bounds for processors with AVX2, eight values at a time.

#include "Targets.h"

#define CORVANE_KERNEL_TARGET CORVANE_TARGET_AVX2

#include "BoundsCount.h"
#include "Vector256.h"

namespace valuetext::joined {

CORVANE_TARGET_AVX2 std::size_t exceededBoundsAvx2(const std::uint32_t* values, std::size_t count,
                                                   const std::uint32_t* limits, std::size_t limitCount)
{
    return countExceeded<simd::Vector256>(values, count, limits, limitCount);
}

} // namespace valuetext::joined
