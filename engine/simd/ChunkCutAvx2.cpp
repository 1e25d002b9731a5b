// The chunk cut for processors with AVX2: every byte looked up in the
// delimiter set by its nibbles, whatever the set's size.

#include "Targets.h"

// GCC would gather the edge writer's stores into vector inserts, which cost
// more than the stores.
#if defined(__clang__)
#define CORVANE_KERNEL_TARGET CORVANE_TARGET_AVX2
#else
#define CORVANE_KERNEL_TARGET CORVANE_TARGET_AVX2 [[gnu::optimize("no-tree-slp-vectorize")]]
#endif

#include "CutBlocks.h"
#include "Vector256.h"

#include <immintrin.h>

namespace chunkcut {

namespace {

using V = simd::Vector256;

// Looks every byte up by its nibbles: the low nibble picks a row of the set,
// the high one a bit in it (rows for high nibbles from 8 on in highRows, so
// that each half is one byte shuffle, which gives 0 where the index has its
// top bit set).
struct NibbleTables {
    __m256i lowRows;
    __m256i highRows;
    __m256i bitOfHigh;
    __m256i lowNibble;
    __m256i topBit;

    CORVANE_KERNEL_TARGET [[gnu::always_inline]] std::uint64_t tokenBits(__m256i bytes) const
    {
        const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), lowNibble);
        const __m256i row = _mm256_or_si256(_mm256_shuffle_epi8(lowRows, bytes),
                                            _mm256_shuffle_epi8(highRows, _mm256_xor_si256(bytes, topBit)));
        const __m256i hit = _mm256_and_si256(row, _mm256_shuffle_epi8(bitOfHigh, high));
        return V::topBits(_mm256_cmpeq_epi8(hit, _mm256_setzero_si256()));
    }

    CORVANE_KERNEL_TARGET [[gnu::always_inline]] std::uint64_t operator()(const Block<V>& block) const
    {
        return tokenBits(block.part[0]) | tokenBits(block.part[1]) << 32;
    }
};

CORVANE_KERNEL_TARGET inline __m256i twice(const std::array<std::uint8_t, 16>& row)
{
    const __m128i half = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row.data()));
    return _mm256_broadcastsi128_si256(half);
}

} // namespace

CORVANE_KERNEL_TARGET std::size_t cutAvx2(const DelimiterSet& set, const char* source, char* copy, std::size_t size,
                                          std::uint64_t& inToken, std::uint16_t* edges, std::uint8_t* digits)
{
    const NibbleTables tables {
        twice(set.lowRows),
        twice(set.highRows),
        _mm256_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128,
                         1, 2, 4, 8, 16, 32, 64, -128),
        _mm256_set1_epi8(0x0F),
        _mm256_set1_epi8(static_cast<char>(0x80)),
    };
    return cutBlocks<V, true>(source, copy, size, inToken, edges, digits, tables);
}

} // namespace chunkcut
