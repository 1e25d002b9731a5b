#pragma once

#include <engine/NumberReader.h>
#include <engine/Portability.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#if defined(CORVANE_ENGINE_SSE2)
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

#if defined(CORVANE_ENGINE_SSE2)
inline std::uint32_t bitsOf(__m128i bytes) { return static_cast<std::uint32_t>(_mm_movemask_epi8(bytes)); }

// 0xFF in each byte of bytes from first to last, 0 in the others.
inline __m128i inRange(__m128i bytes, char first, char last)
{
    const __m128i offset = _mm_sub_epi8(bytes, _mm_set1_epi8(first));
    return _mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(static_cast<char>(last - first))), offset);
}

// 0xFF in each byte of bytes that is a digit of Base (2, 8, 10 or 16), 0 in the others.
template <unsigned Base>
inline __m128i digitsOf(__m128i bytes)
{
    const __m128i decimal = inRange(bytes, '0', static_cast<char>('0' + std::min(Base, 10u) - 1));
    if constexpr (Base != 16)
        return decimal;
    else
        return _mm_or_si128(decimal, inRange(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), 'a', 'f'));
}

// The values of the hexadecimal digits in bytes, in either case, joined in
// pairs: each 16-bit lane holds the byte of its two digits, the earlier one
// the more significant. A digit's value is its low four bits, plus 9 for a
// letter (bit 6 set).
[[gnu::always_inline]] inline __m128i hexDigitPairs(__m128i bytes)
{
    const __m128i letters = _mm_and_si128(_mm_srli_epi16(bytes, 6), _mm_set1_epi8(1));
    const __m128i nibbles = _mm_add_epi8(_mm_and_si128(bytes, _mm_set1_epi8(0x0F)),
                                         _mm_add_epi8(letters, _mm_slli_epi16(letters, 3)));
    return _mm_or_si128(_mm_slli_epi16(_mm_and_si128(nibbles, _mm_set1_epi16(0x00FF)), 4), _mm_srli_epi16(nibbles, 8));
}

// Reads a token of one to eight hexadecimal digits after an optional 0x, all
// of it the number; false for any other token. The eight bytes after the
// prefix must be readable. The digits are moved to the top of a word, with
// '0's in front, and then checked, turned into nibbles and joined in one
// vector register, where the constants stay in registers too.
[[gnu::always_inline]] inline bool readShortHex(const char* p, std::size_t size, std::uint32_t& value)
{
    const std::size_t start = hasHexPrefix(p, static_cast<std::ptrdiff_t>(size)) ? 2 : 0;
    const std::size_t n = size - start;
    if (n - 1 > 7) // also n == 0
        return false;

    std::uint64_t word = 0;
    std::memcpy(&word, p + start, 8);
    const auto unused = static_cast<unsigned>(8 * (8 - n));
    word = (word << unused) | (0x3030303030303030ull & ~(~std::uint64_t { 0 } << unused));
    const __m128i bytes = _mm_cvtsi64_si128(static_cast<long long>(word));

    if ((bitsOf(digitsOf<16>(bytes)) & 0xFF) != 0xFF)
        return false;

    // Pairs of those bytes into the two 16-bit halves of the value.
    const __m128i halves = _mm_madd_epi16(hexDigitPairs(bytes), _mm_set1_epi32(0x00010100));
    const auto joined = static_cast<std::uint64_t>(_mm_cvtsi128_si64(halves));
    value = static_cast<std::uint32_t>((joined << 16) | (joined >> 32));
    return true;
}

inline std::uint32_t reverseBits(std::uint32_t x)
{
    x = __builtin_bswap32(x);
    x = ((x >> 4) & 0x0F0F0F0Fu) | ((x & 0x0F0F0F0Fu) << 4);
    x = ((x >> 2) & 0x33333333u) | ((x & 0x33333333u) << 2);
    return ((x >> 1) & 0x55555555u) | ((x & 0x55555555u) << 1);
}
#endif

} // namespace numberreader

template <unsigned Base, ReadableWord Value = std::uint32_t>
[[gnu::always_inline]] inline BasicReadResult<Value> readNumberInBlock(std::string_view token)
{
#if defined(CORVANE_ENGINE_SSE2)
    // Eight hexadecimal digits need a word of 32 bits at least.
    if constexpr (Base == 16 && sizeof(Value) >= sizeof(std::uint32_t)) {
        std::uint32_t value = 0;
        if (token.size() <= 16 && numberreader::readShortHex(token.data(), token.size(), value))
            return { value, ReadStatus::Ok };
    }
    constexpr std::size_t blockSize = 16;
    // The digits are summed in a loop of fixed length, which must stay in the
    // block after a 0x. Digits that fit there fit a 64-bit word in every base,
    // so only narrower words need the limit checked.
    constexpr std::ptrdiff_t digitsInBlock = blockSize - (Base == 16 ? 2 : 0);
    constexpr auto maxDigits =
        static_cast<unsigned>(std::min(numberreader::maxSignificantDigits<Base, Value>, digitsInBlock));
    const char* const p = token.data();
    const std::size_t size = token.size();
    if (size == 0 || size > blockSize)
        return readNumberIn<Base, Value>(token);

    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const std::uint32_t digitBits = numberreader::bitsOf(numberreader::digitsOf<Base>(bytes)) & ((1u << size) - 1);
    const unsigned start = Base == 16 && numberreader::hasHexPrefix(p, static_cast<std::ptrdiff_t>(size)) ? 2 : 0;
    // The length of the run of digits from start. No run, or one longer than
    // a value's digits can be (leading zeros and overflow), is left to readNumberIn.
    const auto run = static_cast<unsigned>(std::countr_zero(~(digitBits >> start)));
    if (run == 0 || run > maxDigits)
        return readNumberIn<Base, Value>(token);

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
    if constexpr (sizeof(Value) < sizeof magnitude) {
        if (magnitude > std::numeric_limits<Value>::max())
            return { 0, ReadStatus::Overflow };
    }
    return { static_cast<Value>(magnitude), start + run == size ? ReadStatus::Ok : ReadStatus::TrailingIgnored };
#else
    return readNumberIn<Base, Value>(token);
#endif
}

// readBinary for the common binary token: one to 32 characters, all '0' or
// '1', classified sixteen at a time. Anything else goes to readBinary. The 32
// bytes from the token's start must be readable.
template <ReadableWord Value = std::uint32_t>
[[gnu::always_inline]] inline BasicReadResult<Value> readBinaryInBlock(std::string_view token)
{
#if defined(CORVANE_ENGINE_SSE2)
    using numberreader::bitsOf;
    using numberreader::digitsOf;
    constexpr std::size_t width = std::numeric_limits<Value>::digits;
    const std::size_t size = token.size();
    if (size - 1 < 32) { // also size != 0
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(token.data()));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(token.data() + 16));
        const std::uint32_t isBit = bitsOf(digitsOf<2>(first)) | bitsOf(digitsOf<2>(second)) << 16;
        const std::uint32_t wanted = ~0u >> (32 - size);
        if ((isBit & wanted) == wanted) {
            // Bit i of ones stands for character i; character 0 is the value's highest bit.
            const std::uint32_t ones = bitsOf(_mm_cmpeq_epi8(first, _mm_set1_epi8('1')))
                | bitsOf(_mm_cmpeq_epi8(second, _mm_set1_epi8('1'))) << 16;
            std::uint32_t value = numberreader::reverseBits(ones) >> (32 - size);
            // A narrow word takes its bits from the first characters only.
            if constexpr (width < 32) {
                if (size > width)
                    value >>= size - width;
            }
            return { static_cast<Value>(value), ReadStatus::Ok };
        }
    }
#endif
    return readBinary<Value>(token);
}

// Reads a token in Base (2, 8, 10 or 16), with the block readers where the
// text goes on far enough from the token's start, else with the plain ones.
template <unsigned Base, ReadableWord Value = std::uint32_t>
[[gnu::always_inline]] inline BasicReadResult<Value> readToken(std::string_view token, const char* textEnd)
{
    if constexpr (Base == 2)
        return textEnd - token.data() >= 32 ? readBinaryInBlock<Value>(token) : readBinary<Value>(token);
    else
        return textEnd - token.data() >= 16 ? readNumberInBlock<Base, Value>(token) : readNumberIn<Base, Value>(token);
}

// readPrefixedNumber, with the block readers for the tokens that start with
// their digits or with 0x, which are read in one base from their first byte.
// A token that they do not read whole, such as one with separators, an h
// suffix or 0o, is read again by readPrefixedNumber, so that plain tokens
// never meet the rules for those.
template <ReadableWord Value = std::uint32_t>
[[gnu::always_inline]] inline BasicReadResult<Value> readPrefixedToken(std::string_view token, const char* textEnd)
{
    const char* const p = token.data();
    const auto size = static_cast<std::ptrdiff_t>(token.size());
    if (size == 0)
        return { 0, ReadStatus::NoDigits };
    BasicReadResult<Value> read;
    if (p[0] >= '1' && p[0] <= '9')
        read = readToken<10, Value>(token, textEnd);
    else if (numberreader::hasHexPrefix(p, size))
        read = readToken<16, Value>(token, textEnd);
    else if (p[0] == '0' && !numberreader::hasBinaryPrefix(p, size))
        read = readToken<8, Value>(token, textEnd);
    else if (p[0] != '0' && p[0] != '+' && p[0] != '-' && !numberreader::isSpace(p[0]))
        return { 0, ReadStatus::NoDigits }; // a word, as most tokens of a free text are
    return read.status == ReadStatus::Ok ? read : readPrefixedNumber<Value>(token);
}
