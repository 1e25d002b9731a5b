#pragma once

#include <engine/Portability.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(CORVANE_ENGINE_SSE2)
#include <emmintrin.h>
#endif

// What a NUL in a delimiter set stands for. RadixConverter's tokens are
// those of boost::char_separator, which takes its set as a C string, so there
// the set ends at its first NUL; elsewhere NUL may be a delimiter like any
// other byte, as between the names that find -print0 writes.
enum class NulInSet {
    EndsTheSet,
    IsADelimiter,
};

// Which bytes of a text are delimiters, 64 bytes at a time: bit i of a mask
// stands for the byte i places after the block's start. A set of up to
// sixteen distinct delimiters is compared sixteen bytes at once; a larger
// set, such as every byte but letters and digits, is looked up sixteen bytes
// at once by its low and high nibbles where the engine's kernels in use have
// SSSE3, else byte by byte in a 256-entry table; the plain kernels look every
// set up in the table.
class DelimiterMask {
public:
    static constexpr std::ptrdiff_t blockSize = 64;

    explicit DelimiterMask(std::string_view delimiters, NulInSet nul = NulInSet::EndsTheSet);

    bool isDelimiter(char c) const { return m_isDelimiter[static_cast<unsigned char>(c)]; }

    // The mask of the block from p on; bytes at or past end count as
    // delimiters, so a token never runs past the text. Out of line, so that
    // the loops calling it once per block keep their own state in registers.
    [[gnu::noinline]] std::uint64_t block(const char* p, const char* end) const
    {
        const std::ptrdiff_t left = end - p;
        if (left >= blockSize)
            return fullBlock(p);
        if (left <= 0)
            return ~std::uint64_t { 0 };
        char copy[blockSize] = {};
        std::memcpy(copy, p, static_cast<std::size_t>(left));
        return fullBlock(copy) | (~std::uint64_t { 0 } << left);
    }

private:
    static constexpr std::size_t maxCompared = 16;

    // For each low nibble, the high nibbles that make a delimiter with it: bit
    // h of byHigh[0][low] for the byte 16 h + low, of byHigh[1][low] for 16 (h + 8) + low.
    struct NibbleTables {
        alignas(16) std::uint8_t byHigh[2][16];
    };

#if defined(CORVANE_ENGINE_SSE2)
    static std::uint64_t nibbleBlock(const char* p, const NibbleTables& tables);
#endif

    std::uint64_t fullBlock(const char* p) const
    {
#if defined(CORVANE_ENGINE_SSE2)
        if (m_byNibbles)
            return nibbleBlock(p, m_nibbles);
        if (m_compared) {
            // Each delimiter is compared with all four parts in one pass, so the
            // loop over the set runs once per block rather than once per part.
            // The parts are named one by one so that they stay in registers.
            const __m128i bytes0 = load(p);
            const __m128i bytes1 = load(p + 16);
            const __m128i bytes2 = load(p + 32);
            const __m128i bytes3 = load(p + 48);
            __m128i hits0 = _mm_setzero_si128();
            __m128i hits1 = hits0;
            __m128i hits2 = hits0;
            __m128i hits3 = hits0;
            for (std::size_t i = 0; i < m_distinct; ++i) {
                const __m128i delimiter = m_broadcast[i];
                hits0 = _mm_or_si128(hits0, _mm_cmpeq_epi8(bytes0, delimiter));
                hits1 = _mm_or_si128(hits1, _mm_cmpeq_epi8(bytes1, delimiter));
                hits2 = _mm_or_si128(hits2, _mm_cmpeq_epi8(bytes2, delimiter));
                hits3 = _mm_or_si128(hits3, _mm_cmpeq_epi8(bytes3, delimiter));
            }
            const std::uint64_t mask = movemask(hits0) | movemask(hits1) << 16 | movemask(hits2) << 32
                | movemask(hits3) << 48;
            return mask;
        }
#endif
        std::uint64_t mask = 0;
        for (int i = 0; i < blockSize; ++i)
            mask |= static_cast<std::uint64_t>(isDelimiter(p[i])) << i;
        return mask;
    }

#if defined(CORVANE_ENGINE_SSE2)
    static __m128i load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static std::uint64_t movemask(__m128i hits)
    {
        return static_cast<std::uint32_t>(_mm_movemask_epi8(hits));
    }
#endif

    std::array<bool, 256> m_isDelimiter {};
    std::size_t m_distinct = 0;
    bool m_compared = false;
    bool m_byNibbles = false;
    NibbleTables m_nibbles {};
#if defined(CORVANE_ENGINE_SSE2)
    __m128i m_broadcast[maxCompared] {};
#endif
};
