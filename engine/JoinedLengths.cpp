/*
 * Counts the pairs of a 32-bit value and a bound in which the value is the greater, and picks the
 * way to count by what the build and the processor offer. The SSE2 count takes the values in
 * groups of four and hands the zero to three left over to the plain loop, which does the whole
 * count where the build has no SSE2. The calls share no state, and the ways agree on the number.
 */
#include "JoinedLengths.h"

#include "CpuFeatures.h"

#include <algorithm>
#include <cstddef>

#if defined(CORVANE_ENGINE_SSE2)
#include <emmintrin.h>
#endif

namespace valuetext::joined {

std::size_t exceededBoundsPlain(const std::uint32_t* values, std::size_t count, const std::uint32_t* limits,
                                std::size_t limitCount)
{
    std::size_t exceeded = 0;
    for (const std::uint32_t* p = values; p != values + count; ++p)
        exceeded += static_cast<std::size_t>(std::count_if(limits, limits + limitCount, [p](std::uint32_t bound) { return *p > bound; }));
    return exceeded;
}

#if defined(CORVANE_ENGINE_SSE2)
std::size_t exceededBoundsSse2(const std::uint32_t* values, std::size_t count, const std::uint32_t* limits,
                               std::size_t limitCount)
{
    // Signed compares, so values and bounds are both offset by 2^31.
    const __m128i offset = _mm_set1_epi32(static_cast<int>(0x80000000u));
    // Only the first limitCount entries are set and read; a limitCount above maxBounds would write
    // past the array.
    __m128i bounds[maxBounds];
    for (std::size_t k = 0; k < limitCount; ++k)
        bounds[k] = _mm_set1_epi32(static_cast<int>(limits[k] ^ 0x80000000u));

    std::size_t exceeded = 0;
    const std::uint32_t* p = values;
    // Rounded down to a multiple of four: of 11 values this loop takes 8 and the plain count the
    // last 3.
    const std::uint32_t* const end = p + (count & ~std::size_t { 3 });
    while (p != end) {
        // Each lane gains at most maxBounds per step; flushing every 2^24 steps keeps it in range.
        const std::uint32_t* const stop = p + std::min<std::ptrdiff_t>(end - p, std::ptrdiff_t { 4 } << 24);
        __m128i sum = _mm_setzero_si128();
        for (; p != stop; p += 4) {
            const __m128i v = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), offset);
            // A compare gives -1 in a lane whose value is greater, so subtracting it adds one: 250
            // against the bounds 9, 99 and 999 adds 2.
            for (std::size_t k = 0; k < limitCount; ++k)
                sum = _mm_sub_epi32(sum, _mm_cmpgt_epi32(v, bounds[k]));
        }
        alignas(16) std::uint32_t lanes[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), sum);
        for (const std::uint32_t lane : lanes)
            exceeded += lane;
    }
    return exceeded + exceededBoundsPlain(p, count & 3, limits, limitCount);
}
#else
std::size_t exceededBoundsSse2(const std::uint32_t* values, std::size_t count, const std::uint32_t* limits,
                               std::size_t limitCount)
{
    return exceededBoundsPlain(values, count, limits, limitCount);
}
#endif

std::size_t exceededBounds(const std::uint32_t* values, std::size_t count, const std::uint32_t* limits,
                           std::size_t limitCount)
{
#if defined(CORVANE_ENGINE_SSE2)
    if (cpu::hasAvx2Bmi2())
        return exceededBoundsAvx2(values, count, limits, limitCount);
    return exceededBoundsSse2(values, count, limits, limitCount);
#else
    return exceededBoundsPlain(values, count, limits, limitCount);
#endif
}

} // namespace valuetext::joined
