#include <engine/ChunkCut.h>

#if defined(CORVANE_ENGINE_SSE2)

#include "EdgeWriter.h"

#include <immintrin.h>

#include <cstring>

// Everything here runs only where the processor has AVX2 and BMI2, and with
// them the bit instructions of BMI1 and POPCNT, which every such processor has.
// GCC would gather the edge writer's stores into vector inserts, which cost
// more than the stores.
#if defined(__clang__)
#define CORVANE_AVX2 gnu::target("avx2,bmi,bmi2,popcnt,lzcnt")
#else
#define CORVANE_AVX2 gnu::target("avx2,bmi,bmi2,popcnt,lzcnt"), gnu::optimize("no-tree-slp-vectorize")
#endif

namespace chunkcut {

namespace {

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
};

[[CORVANE_AVX2]] inline std::uint64_t tokenBits(__m256i bytes, const NibbleTables& t)
{
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), t.lowNibble);
    const __m256i row = _mm256_or_si256(_mm256_shuffle_epi8(t.lowRows, bytes),
                                        _mm256_shuffle_epi8(t.highRows, _mm256_xor_si256(bytes, t.topBit)));
    const __m256i hit = _mm256_and_si256(row, _mm256_shuffle_epi8(t.bitOfHigh, high));
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(hit, _mm256_setzero_si256())));
}

[[CORVANE_AVX2]] inline __m256i load(const char* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

[[CORVANE_AVX2]] inline __m256i twice(const std::array<std::uint8_t, 16>& row)
{
    const __m128i half = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row.data()));
    return _mm256_broadcastsi128_si256(half);
}

// Each byte's hexDigit.
[[CORVANE_AVX2]] inline void storeDigits(std::uint8_t* digits, __m256i bytes)
{
    const __m256i lower = _mm256_or_si256(bytes, _mm256_set1_epi8(0x20));
    const __m256i decimal = _mm256_sub_epi8(bytes, _mm256_set1_epi8('0'));
    const __m256i letter = _mm256_sub_epi8(lower, _mm256_set1_epi8('a'));
    const __m256i isDecimal = _mm256_cmpeq_epi8(_mm256_min_epu8(decimal, _mm256_set1_epi8(9)), decimal);
    const __m256i isLetter = _mm256_cmpeq_epi8(_mm256_min_epu8(letter, _mm256_set1_epi8(5)), letter);
    const __m256i value = _mm256_or_si256(_mm256_and_si256(isDecimal, decimal),
                                          _mm256_and_si256(isLetter, _mm256_add_epi8(letter, _mm256_set1_epi8(10))));
    const __m256i none = _mm256_cmpeq_epi8(_mm256_or_si256(isDecimal, isLetter), _mm256_setzero_si256());
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(digits), _mm256_or_si256(value, none));
}

} // namespace

[[CORVANE_AVX2]] std::size_t cutAvx2(const DelimiterSet& set, const char* source, char* copy, std::size_t size,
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

    EdgeWriter<true> out(edges, inToken);
    std::size_t offset = 0;
    if (copy != nullptr && digits != nullptr) {
        for (; offset + 64 <= size; offset += 64) {
            const __m256i first = load(source + offset);
            const __m256i second = load(source + offset + 32);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(copy + offset), first);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(copy + offset + 32), second);
            storeDigits(digits + offset, first);
            storeDigits(digits + offset + 32, second);
            out.add(tokenBits(first, tables) | tokenBits(second, tables) << 32, offset);
        }
    } else if (copy != nullptr) {
        for (; offset + 64 <= size; offset += 64) {
            const __m256i first = load(source + offset);
            const __m256i second = load(source + offset + 32);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(copy + offset), first);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(copy + offset + 32), second);
            out.add(tokenBits(first, tables) | tokenBits(second, tables) << 32, offset);
        }
    } else {
        for (; offset + 64 <= size; offset += 64) {
            const __m256i first = load(source + offset);
            const __m256i second = load(source + offset + 32);
            if (digits != nullptr) {
                storeDigits(digits + offset, first);
                storeDigits(digits + offset + 32, second);
            }
            out.add(tokenBits(first, tables) | tokenBits(second, tables) << 32, offset);
        }
    }
    if (offset < size) {
        // The last bytes of the text, in a block of their own.
        const std::size_t valid = size - offset;
        char block[64] = {};
        std::memcpy(block, source + offset, valid);
        if (copy != nullptr)
            std::memcpy(copy + offset, block, valid);
        for (std::size_t i = 0; digits != nullptr && i < valid; ++i)
            digits[offset + i] = hexDigit(block[i]);
        out.add(tokenBits(load(block), tables) | tokenBits(load(block + 32), tables) << 32, offset,
                static_cast<unsigned>(valid));
    }
    inToken = out.inToken();
    return out.count();
}

} // namespace chunkcut

#endif
