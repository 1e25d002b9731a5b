#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

namespace simd {

// The operations that the kernels written once for every tier take, on
// SSE2's registers of sixteen bytes or four 32-bit lanes.
struct Vector128 {
    using Register = __m128i;
    static constexpr std::size_t bytes = 16;

    [[gnu::always_inline]] static Register load(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
    [[gnu::always_inline]] static void store(void* p, Register r) { _mm_storeu_si128(static_cast<__m128i*>(p), r); }
    [[gnu::always_inline]] static Register zero() { return _mm_setzero_si128(); }
    [[gnu::always_inline]] static Register bytesOf(char c) { return _mm_set1_epi8(c); }
    [[gnu::always_inline]] static Register lanesOf(std::uint32_t v) { return _mm_set1_epi32(static_cast<int>(v)); }
    [[gnu::always_inline]] static Register orOf(Register a, Register b) { return _mm_or_si128(a, b); }
    [[gnu::always_inline]] static Register andOf(Register a, Register b) { return _mm_and_si128(a, b); }
    [[gnu::always_inline]] static Register xorOf(Register a, Register b) { return _mm_xor_si128(a, b); }
    [[gnu::always_inline]] static Register addBytes(Register a, Register b) { return _mm_add_epi8(a, b); }
    [[gnu::always_inline]] static Register subBytes(Register a, Register b) { return _mm_sub_epi8(a, b); }
    [[gnu::always_inline]] static Register minBytes(Register a, Register b) { return _mm_min_epu8(a, b); }
    [[gnu::always_inline]] static Register equalBytes(Register a, Register b) { return _mm_cmpeq_epi8(a, b); }
    // Bit i set where byte i has its top bit set.
    [[gnu::always_inline]] static std::uint64_t topBits(Register r)
    {
        return static_cast<std::uint32_t>(_mm_movemask_epi8(r));
    }
    [[gnu::always_inline]] static Register subLanes(Register a, Register b) { return _mm_sub_epi32(a, b); }
    // All ones in each lane where a is greater than b, both taken as signed.
    [[gnu::always_inline]] static Register greaterLanes(Register a, Register b) { return _mm_cmpgt_epi32(a, b); }
};

} // namespace simd
