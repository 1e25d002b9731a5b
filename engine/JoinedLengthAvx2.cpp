// The count of exceeded bounds (JoinedLengths.h) for processors with AVX2,
// eight values at a time.

#include "JoinedLengths.h"

#include <engine/Portability.h>

#if defined(CORVANE_ENGINE_SSE2)

#include <immintrin.h>

#include <algorithm>

namespace valuetext::joined {

__attribute__((target("avx2"))) std::size_t exceededBoundsAvx2(const std::uint32_t* values, std::size_t count,
                                                               const std::uint32_t* limits, std::size_t limitCount)
{
    // Signed compares, so values and bounds are both offset by 2^31.
    const __m256i offset = _mm256_set1_epi32(static_cast<int>(0x80000000u));
    __m256i bounds[maxBounds];
    for (std::size_t k = 0; k < limitCount; ++k)
        bounds[k] = _mm256_set1_epi32(static_cast<int>(limits[k] ^ 0x80000000u));

    std::size_t exceeded = 0;
    const std::uint32_t* p = values;
    const std::uint32_t* const end = p + (count & ~std::size_t { 7 });
    while (p != end) {
        // Each lane gains at most maxBounds per step; flushing every 2^24 steps keeps it in range.
        const std::uint32_t* const stop = p + std::min<std::ptrdiff_t>(end - p, std::ptrdiff_t { 8 } << 24);
        __m256i sum = _mm256_setzero_si256();
        for (; p != stop; p += 8) {
            const __m256i v = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), offset);
            for (std::size_t k = 0; k < limitCount; ++k)
                sum = _mm256_sub_epi32(sum, _mm256_cmpgt_epi32(v, bounds[k]));
        }
        alignas(32) std::uint32_t lanes[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), sum);
        for (const std::uint32_t lane : lanes)
            exceeded += lane;
    }
    return exceeded + exceededBoundsPlain(p, count & 7, limits, limitCount);
}

} // namespace valuetext::joined

#endif

#if !defined(CORVANE_ENGINE_SSE2)
namespace valuetext::joined {

std::size_t exceededBoundsAvx2(const std::uint32_t* values, std::size_t count, const std::uint32_t* limits,
                               std::size_t limitCount)
{
    return exceededBoundsPlain(values, count, limits, limitCount);
}

} // namespace valuetext::joined
#endif
