#pragma once

#include "NumberReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// readNumberIn for the common token: at most sixteen characters, starting
// with a digit (or 0x in base 16), with a run of digits short enough to fit.
// It classifies sixteen bytes at once and sums the digits in a loop of fixed
// length, so no branch depends on how long the token is; the rebuild spends
// most of its time on tokens of random length. Anything else goes to
// readNumberIn, and the result is always the same as readNumberIn's.
//
// The sixteen bytes from the token's start must be readable: the rebuild
// uses this reader only where the text goes on that far. In base 16 the most
// common token, 0x and up to eight digits, is read as one word first. Both
// readers are always inlined into the rebuild's loop over the tokens.
namespace numberreader {

// Reads a token of one to eight hexadecimal digits after an optional 0x, all
// of it the number, as one 64-bit word; false for any other token. The eight
// bytes after the prefix must be readable.
[[gnu::always_inline]] inline bool readShortHex(const char* p, std::size_t size, std::uint32_t& value)
{
    if constexpr (std::endian::native != std::endian::little)
        return false;
    const std::size_t start = size >= 2 && p[0] == '0' && (p[1] | 0x20) == 'x' ? 2 : 0;
    const std::size_t n = size - start;
    if (n == 0 || n > 8)
        return false;

    std::uint64_t word = 0;
    std::memcpy(&word, p + start, 8);
    const std::uint64_t kept = ~std::uint64_t { 0 } >> (64 - 8 * n);
    word &= kept;

    // Bit 7 of a byte of these sums tells whether the byte is at least the bound
    // subtracted; the bytes have bit 7 cleared first, so no sum carries over.
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    const std::uint64_t low7 = word & (0x7F * ones);
    const std::uint64_t digit = (low7 + (0x80 - '0') * ones) & ~(low7 + (0x80 - '9' - 1) * ones);
    const std::uint64_t folded = (word | (0x20 * ones)) & (0x7F * ones);
    const std::uint64_t letter = (folded + (0x80 - 'a') * ones) & ~(folded + (0x80 - 'f' - 1) * ones);
    const std::uint64_t wanted = (0x80 * ones) & kept;
    if (((digit | letter) & ~word & wanted) != wanted)
        return false;

    // One nibble per byte, most significant first; then pairs, fours and eights are joined.
    std::uint64_t x = (word & (0x0F * ones)) + ((letter >> 7) & ones) * 9;
    x = ((x << 4) | (x >> 8)) & 0x00FF00FF00FF00FFull;
    x = ((x << 8) | (x >> 16)) & 0x0000FFFF0000FFFFull;
    x = ((x << 16) | (x >> 32)) & 0x00000000FFFFFFFFull;
    value = static_cast<std::uint32_t>(x >> (4 * (8 - n)));
    return true;
}

} // namespace numberreader

template <unsigned Base>
[[gnu::always_inline]] inline ReadResult readNumberInBlock(std::string_view token)
{
    if constexpr (Base == 16) {
        std::uint32_t value = 0;
        if (token.size() <= 16 && numberreader::readShortHex(token.data(), token.size(), value))
            return { value, ReadStatus::Ok };
    }
#if defined(__SSE2__)
    constexpr std::size_t blockSize = 16;
    constexpr auto maxDigits = static_cast<unsigned>(numberreader::maxSignificantDigits<Base>);
    const char* const p = token.data();
    const std::size_t size = token.size();
    if (size == 0 || size > blockSize)
        return readNumberIn<Base>(token);

    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i fromZero = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(fromZero, _mm_set1_epi8(Base == 8 ? 7 : 9)), fromZero);
    if constexpr (Base == 16) {
        const __m128i fromA = _mm_sub_epi8(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
        isDigit = _mm_or_si128(isDigit, _mm_cmpeq_epi8(_mm_min_epu8(fromA, _mm_set1_epi8(5)), fromA));
    }
    const auto digitBits = static_cast<std::uint32_t>(_mm_movemask_epi8(isDigit)) & ((1u << size) - 1);

    unsigned start = 0;
    if (Base == 16 && size >= 2 && p[0] == '0' && (p[1] | 0x20) == 'x')
        start = 2;
    // The length of the run of digits from start. No run, or one longer than
    // a value's digits can be (leading zeros and overflow), is left to readNumberIn.
    const auto run = static_cast<unsigned>(std::countr_zero(~(digitBits >> start)));
    if (run == 0 || run > maxDigits)
        return readNumberIn<Base>(token);

    // Each digit times its place value, summed; a place past the run weighs 0.
    // The products do not wait for each other, as the steps of Horner's rule would.
    static constexpr auto placeValues = [] {
        std::array<std::uint64_t, maxDigits + 1> values {};
        values[0] = 1;
        for (unsigned k = 1; k < maxDigits; ++k)
            values[k] = values[k - 1] * Base;
        return values;
    }();
    std::uint64_t magnitude = 0;
    for (unsigned i = 0; i < maxDigits; ++i) {
        const unsigned place = std::min(run - 1 - i, maxDigits); // wraps past maxDigits beyond the run
        const std::uint64_t digit = numberreader::digitValues[static_cast<unsigned char>(p[start + i])];
        magnitude += digit * placeValues[place];
    }
    if (magnitude > 0xFFFFFFFFu)
        return { 0, ReadStatus::Overflow };
    return { static_cast<std::uint32_t>(magnitude), start + run == size ? ReadStatus::Ok : ReadStatus::TrailingIgnored };
#else
    return readNumberIn<Base>(token);
#endif
}
