/*
 * Cuts text with baseline SSE2, 64 bytes per step. Four vectors are compared with each delimiter,
 * the result becomes one 64-bit word of token bytes, and EdgeWriter turns that word into edge
 * offsets. Copying and hex digit lookup share the pass, so the source is loaded once for all
 * three. Sets with too many delimiters go to cutPlain.
 */
#include <engine/ChunkCut.h>

#if defined(CORVANE_ENGINE_SSE2)

#include "EdgeWriter.h"

#include <emmintrin.h>

#include <cstring>

namespace chunkcut {

namespace {

__m128i load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
void store(char* p, __m128i bytes) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), bytes); }
std::uint64_t bitsOf(__m128i bytes) { return static_cast<std::uint32_t>(_mm_movemask_epi8(bytes)); }

// The token bytes of 64 bytes, each delimiter compared with all four parts in one pass.
[[gnu::always_inline]] inline std::uint64_t tokenBytesOf(const __m128i (&bytes)[4], const __m128i* delimiters,
                                                         std::size_t count)
{
    __m128i hits0 = _mm_setzero_si128();
    __m128i hits1 = hits0;
    __m128i hits2 = hits0;
    __m128i hits3 = hits0;
    for (std::size_t i = 0; i < count; ++i) {
        hits0 = _mm_or_si128(hits0, _mm_cmpeq_epi8(bytes[0], delimiters[i]));
        hits1 = _mm_or_si128(hits1, _mm_cmpeq_epi8(bytes[1], delimiters[i]));
        hits2 = _mm_or_si128(hits2, _mm_cmpeq_epi8(bytes[2], delimiters[i]));
        hits3 = _mm_or_si128(hits3, _mm_cmpeq_epi8(bytes[3], delimiters[i]));
    }
    // The hits mark delimiters, so the complement marks token bytes; with an empty set all 64 bits
    // are set.
    return ~(bitsOf(hits0) | bitsOf(hits1) << 16 | bitsOf(hits2) << 32 | bitsOf(hits3) << 48);
}

// Each byte's hexDigit.
void storeDigits(std::uint8_t* digits, __m128i bytes)
{
    // Setting 0x20 folds 'A' to 'F' onto 'a' to 'f'. The decimal test uses the unfolded byte,
    // since folding would turn 0x11 into '1'.
    const __m128i lower = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
    const __m128i decimal = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    const __m128i letter = _mm_sub_epi8(lower, _mm_set1_epi8('a'));
    // SSE2 has no unsigned byte comparison, so x <= 9 is tested as min(x, 9) == x. Bytes below '0'
    // wrap to large values and fail: '/' gives 255.
    const __m128i isDecimal = _mm_cmpeq_epi8(_mm_min_epu8(decimal, _mm_set1_epi8(9)), decimal);
    const __m128i isLetter = _mm_cmpeq_epi8(_mm_min_epu8(letter, _mm_set1_epi8(5)), letter);
    const __m128i value = _mm_or_si128(_mm_and_si128(isDecimal, decimal),
                                       _mm_and_si128(isLetter, _mm_add_epi8(letter, _mm_set1_epi8(10))));
    // Bytes that are no hex digit become 0xFF. 'F' gives letter 5 and value 15, while 'G' gives
    // letter 6 and so 0xFF.
    const __m128i none = _mm_cmpeq_epi8(_mm_or_si128(isDecimal, isLetter), _mm_setzero_si128());
    _mm_storeu_si128(reinterpret_cast<__m128i*>(digits), _mm_or_si128(value, none));
}

} // namespace

std::size_t cutSse2(const DelimiterSet& set, const char* source, char* copy, std::size_t size,
                    std::uint64_t& inToken, std::uint16_t* edges, std::uint8_t* digits)
{
    // A set too large to compare one by one is looked up byte by byte.
    if (set.distinct > DelimiterSet::maxCompared)
        return cutPlain(set, source, copy, size, inToken, edges, digits);
    __m128i delimiters[DelimiterSet::maxCompared];
    for (std::size_t i = 0; i < set.distinct; ++i)
        delimiters[i] = _mm_set1_epi8(set.compared[i]);

    EdgeWriter<false> out(edges, inToken);
    std::size_t offset = 0;
    for (; offset + 64 <= size; offset += 64) {
        const __m128i bytes[4] = { load(source + offset), load(source + offset + 16), load(source + offset + 32),
                                   load(source + offset + 48) };
        if (copy != nullptr) {
            for (int i = 0; i < 4; ++i)
                store(copy + offset + 16 * i, bytes[i]);
        }
        if (digits != nullptr) {
            for (int i = 0; i < 4; ++i)
                storeDigits(digits + offset + 16 * i, bytes[i]);
        }
        // With ',' as the only delimiter, a block starting "ab,c" outside a token has edges at 0,
        // 2 and 3. The writer stores at least four offsets per block, so edges needs room beyond
        // the counted ones.
        out.add(tokenBytesOf(bytes, delimiters, set.distinct), offset);
    }
    if (offset < size) {
        // The last bytes of the text, in a block of their own.
        const std::size_t valid = size - offset;
        // Whole vector loads from source would read past its end here. The padding's bits are
        // dropped because add gets valid.
        char block[64] = {};
        std::memcpy(block, source + offset, valid);
        if (copy != nullptr)
            std::memcpy(copy + offset, block, valid);
        for (std::size_t i = 0; digits != nullptr && i < valid; ++i)
            digits[offset + i] = hexDigit(block[i]);
        const __m128i bytes[4] = { load(block), load(block + 16), load(block + 32), load(block + 48) };
        out.add(tokenBytesOf(bytes, delimiters, set.distinct), offset, static_cast<unsigned>(valid));
    }
    // A token still open at the end has no closing edge yet; this hands it to the next call.
    inToken = out.inToken();
    return out.count();
}

} // namespace chunkcut

#endif
