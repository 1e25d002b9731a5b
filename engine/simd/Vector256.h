/*
 * Gives AVX2 intrinsics the same names and shapes as Vector128's, as stateless static functions,
 * so a kernel written against the vector type compiles for either width.
 */
#pragma once

#include "Targets.h"

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

namespace simd {

// Vector128's operations on AVX2's registers of 32 bytes or eight 32-bit
// lanes; only where the processor has AVX2.
struct Vector256 {
    using Register = __m256i;
    static constexpr std::size_t bytes = 32;

    // GCC refuses to inline an always_inline function into a caller that lacks its target
    // features, so a kernel calling these must carry the AVX2 attribute too.
    CORVANE_TARGET_AVX2 [[gnu::always_inline]] static Register load(const void* p)
    {
        // No alignment is needed, but all 32 bytes from p must be readable.
        return _mm256_loadu_si256(static_cast<const __m256i*>(p));
    }
    CORVANE_TARGET_AVX2 [[gnu::always_inline]] static void store(void* p, Register r)
    {
        _mm256_storeu_si256(static_cast<__m256i*>(p), r);
    }
    CORVANE_TARGET_AVX2 [[gnu::always_inline]] static Register zero() { return _mm256_setzero_si256(); }
    CORVANE_TARGET_AVX2 [[gnu::always_inline]] static Register bytesOf(char c) { return _mm256_set1_epi8(c); }
    CORVANE_TARGET_AVX2 [[gnu::always_inline]] static Register lanesOf(std::uint32_t v)
    {
        return _mm256_set1_epi32(static_cast<int>(v));
    }
    CORVANE_TARGET_AVX2 [[gnu::always_inline]] static Register orOf(Register a, Register b) { return _mm256_or_si256(a, b); }
    CORVANE_TARGET_AVX2 [[gnu::always_inline]] static Register andOf(Register a, Register b) { return _mm256_and_si256(a, b); }
    CORVANE_TARGET_AVX2 [[gnu::always_inline]] static Register xorOf(Register a, Register b) { return _mm256_xor_si256(a, b); }
    // Each byte wraps on its own: 0xFF plus 1 gives 0, with no carry into the next.
    CORVANE_TARGET_AVX2 [[gnu::always_inline]] static Register addBytes(Register a, Register b) { return _mm256_add_epi8(a, b); }
    CORVANE_TARGET_AVX2 [[gnu::always_inline]] static Register subBytes(Register a, Register b) { return _mm256_sub_epi8(a, b); }
    // Unsigned, so 0x80 counts as greater than 0x7F.
    CORVANE_TARGET_AVX2 [[gnu::always_inline]] static Register minBytes(Register a, Register b) { return _mm256_min_epu8(a, b); }
    CORVANE_TARGET_AVX2 [[gnu::always_inline]] static Register equalBytes(Register a, Register b)
    {
        return _mm256_cmpeq_epi8(a, b);
    }
    CORVANE_TARGET_AVX2 [[gnu::always_inline]] static std::uint64_t topBits(Register r)
    {
        // The mask comes back as an int, negative when byte 31 has its top bit set; without the
        // cast, 0x80000000 would widen to 0xFFFFFFFF80000000.
        return static_cast<std::uint32_t>(_mm256_movemask_epi8(r));
    }
    CORVANE_TARGET_AVX2 [[gnu::always_inline]] static Register subLanes(Register a, Register b) { return _mm256_sub_epi32(a, b); }
    CORVANE_TARGET_AVX2 [[gnu::always_inline]] static Register greaterLanes(Register a, Register b)
    {
        // A lane of 0x80000000 compares below 0 here.
        return _mm256_cmpgt_epi32(a, b);
    }
};

} // namespace simd
