#pragma once

// The count of exceeded bounds (JoinedLengths.h), written once over a tier's
// vector type (Vector128.h, Vector256.h). Like ForwardJoin.h, for files that
// define CORVANE_KERNEL_TARGET first; each gets its own copy.

#if !defined(CORVANE_KERNEL_TARGET)
#error "define CORVANE_KERNEL_TARGET before including BoundsCount.h"
#endif

#include "JoinedLengths.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace valuetext::joined {
namespace {

template <typename V>
CORVANE_KERNEL_TARGET std::size_t countExceeded(const std::uint32_t* values, std::size_t count,
                                                const std::uint32_t* limits, std::size_t limitCount)
{
    constexpr std::size_t lanes = V::bytes / sizeof(std::uint32_t);
    // Signed compares, so values and bounds are both offset by 2^31.
    const typename V::Register offset = V::lanesOf(0x80000000u);
    typename V::Register bounds[maxBounds];
    for (std::size_t k = 0; k < limitCount; ++k)
        bounds[k] = V::lanesOf(limits[k] ^ 0x80000000u);

    std::size_t exceeded = 0;
    const std::uint32_t* p = values;
    const std::uint32_t* const end = p + (count - count % lanes);
    while (p != end) {
        // Each lane gains at most maxBounds per step; flushing every 2^24 steps keeps it in range.
        const std::uint32_t* const stop = p + std::min<std::ptrdiff_t>(end - p, std::ptrdiff_t { lanes } << 24);
        typename V::Register sum = V::zero();
        for (; p != stop; p += lanes) {
            const typename V::Register v = V::xorOf(V::load(p), offset);
            for (std::size_t k = 0; k < limitCount; ++k)
                sum = V::subLanes(sum, V::greaterLanes(v, bounds[k]));
        }
        std::uint32_t sums[lanes];
        V::store(sums, sum);
        for (const std::uint32_t lane : sums)
            exceeded += lane;
    }
    return exceeded + exceededBoundsPlain(p, count % lanes, limits, limitCount);
}

} // namespace
} // namespace valuetext::joined
