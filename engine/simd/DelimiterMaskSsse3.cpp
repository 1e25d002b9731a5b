// DelimiterMask's look-up of a large set by nibbles, for processors with SSSE3.

#include <engine/DelimiterMask.h>

#include "Targets.h"

#include <tmmintrin.h>

// A byte is a delimiter when the bit of its high nibble is set in the table
// entry of its low nibble: one shuffle looks up sixteen low nibbles, another
// turns sixteen high nibbles into their bits, for each half of the high nibbles.
CORVANE_TARGET_SSSE3 std::uint64_t DelimiterMask::nibbleBlock(const char* p, const NibbleTables& tables)
{
    const __m128i lowTable = _mm_load_si128(reinterpret_cast<const __m128i*>(tables.byHigh[0]));
    const __m128i highTable = _mm_load_si128(reinterpret_cast<const __m128i*>(tables.byHigh[1]));
    // The bit of each high nibble 0 to 7 in the first, of 8 to 15 in the second; nothing elsewhere.
    const __m128i lowBits = _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m128i highBits = _mm_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 64, -128);
    const __m128i nibble = _mm_set1_epi8(0x0F);
    std::uint64_t mask = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
        const __m128i low = _mm_and_si128(bytes, nibble);
        const __m128i high = _mm_and_si128(_mm_srli_epi16(bytes, 4), nibble);
        const __m128i hits = _mm_or_si128(_mm_and_si128(_mm_shuffle_epi8(lowTable, low), _mm_shuffle_epi8(lowBits, high)),
                                          _mm_and_si128(_mm_shuffle_epi8(highTable, low), _mm_shuffle_epi8(highBits, high)));
        const __m128i none = _mm_cmpeq_epi8(hits, _mm_setzero_si128());
        mask |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(~_mm_movemask_epi8(none))) << (16 * part);
    }
    return mask;
}
