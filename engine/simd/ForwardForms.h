#pragma once

// The forms of a 32-bit value written from their first character on, with
// SSE2 alone, for ForwardJoin.h's loop, and the helpers that the SSSE3
// kernels share: each kernel here left-aligns the digits of a value in a
// fixed field and stores the whole field, so the characters after the form
// are digits or zeros that the separator, or the next form, overwrites. None
// of them stores a separator itself (separatorRoom 0).

#include "ValueForms.h"

#include <engine/RadixKind.h>

#include <emmintrin.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace valuetext::joined {

// The number of bits of value up to its highest set one, 0 for 0: the
// exponent of 2 * value + 1 as a double, which holds it exactly. That takes
// no bit scan, which is slow on some processors, and no instruction beyond
// SSE2.
inline unsigned bitWidth(std::uint32_t value)
{
    const double odd = static_cast<double>(static_cast<std::int64_t>(2 * std::uint64_t { value } + 1));
    std::uint64_t bits;
    std::memcpy(&bits, &odd, sizeof bits);
    return static_cast<unsigned>(bits >> 52) - 1023;
}

// Decimal length by bit width: for the values of width w, entry w holds
// their smaller digit count in its upper half and in its lower half 2^32
// minus the power of ten at which the count grows, so that adding a value
// carries into the upper half exactly from that power on.
inline constexpr std::array<std::uint64_t, 33> decimalLengthSteps = [] {
    std::array<std::uint64_t, 33> steps {};
    for (unsigned w = 0; w <= 32; ++w) {
        const std::uint64_t lowest = w == 0 ? 0 : std::uint64_t { 1 } << (w - 1);
        std::uint64_t digits = 1;
        std::uint64_t power = 10;
        while (power <= lowest) {
            ++digits;
            power *= 10;
        }
        steps[w] = digits << 32 | (power <= (std::uint64_t { 1 } << 32) ? (std::uint64_t { 1 } << 32) - power : 0);
    }
    return steps;
}();

inline std::size_t decimalLength(std::uint32_t value)
{
    return (value + decimalLengthSteps[bitWidth(value)]) >> 32;
}

// The eight decimal digits of two numbers below 10^4, leading zeros
// included, as numbers 0 to 9 in bytes 0 to 7, most significant first; bytes
// 8 to 15 are zero. Each number, times four, is in four 16-bit lanes of
// quads, where two multiplications that keep the high half divide it by
// 1000, 100, 10 and 1; each lane less ten times the lane before it is its
// digit.
inline __m128i digitsOfQuads(__m128i quads)
{
    // x * 8389 >> 23, x * 5243 >> 19, x * 52429 >> 19 and x, for x below 10^4.
    const __m128i divide = _mm_setr_epi16(8389, 5243, -13107, -32768, 8389, 5243, -13107, -32768);
    const __m128i shift = _mm_setr_epi16(128, 2048, 2048, -32768, 128, 2048, 2048, -32768);
    const __m128i quotients = _mm_mulhi_epu16(_mm_mulhi_epu16(quads, divide), shift);
    // One multiplication, which compilers would otherwise turn into three shifts and adds.
    __m128i ten = _mm_set1_epi16(10);
    __asm__("" : "+x"(ten));
    const __m128i tens = _mm_mullo_epi16(_mm_slli_epi64(quotients, 16), ten);
    return _mm_packus_epi16(_mm_sub_epi16(quotients, tens), _mm_setzero_si128());
}

// The two digits of n below 100 as a 16-bit lane, the first in its low byte.
inline short digitPair(std::uint32_t n)
{
    short pair;
    std::memcpy(&pair, &forms::digitPairs[2 * n], 2);
    return pair;
}

inline void store16(char* p, __m128i bytes)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), bytes);
}

// Nothing of a separator is stored with the form.
struct NoJoint {
    explicit NoJoint(std::string_view) { }
};

// Hexadecimal: 0x, then the value shifted up by whole digits so that its
// first digit is the word's first.
struct HexSse2 {
    static constexpr RadixKind kind = Hex;
    static constexpr std::ptrdiff_t storeBytes = 16;
    static constexpr std::ptrdiff_t maxLength = 10;
    static constexpr std::size_t separatorRoom = 0;
    using Joint = NoJoint;

    static std::size_t put(char* p, std::uint32_t value, const Joint&)
    {
        const unsigned count = hexDigitCount(bitWidth(value));
        const std::uint32_t shifted = value << ((32 - 4 * count) & 31u);
        const __m128i x = _mm_cvtsi32_si128(static_cast<int>(__builtin_bswap32(shifted)));
        const __m128i nibble = _mm_set1_epi8(0x0F);
        const __m128i n = _mm_unpacklo_epi8(_mm_and_si128(_mm_srli_epi16(x, 4), nibble), _mm_and_si128(x, nibble));
        const __m128i letters = _mm_and_si128(_mm_cmpgt_epi8(n, _mm_set1_epi8(9)), _mm_set1_epi8('a' - '0' - 10));
        const __m128i digits = _mm_add_epi8(_mm_add_epi8(n, _mm_set1_epi8('0')), letters);
        store16(p, _mm_or_si128(_mm_slli_si128(digits, 2), _mm_cvtsi32_si128('0' | 'x' << 8)));
        // 0 is a single 0: the 0 of 0x.
        return count == 0 ? 1 : 2 + count;
    }
};

// Binary: each byte of the value spread over eight bytes, each of which keeps its own bit.
struct BinarySse2 {
    static constexpr RadixKind kind = Bin;
    static constexpr std::ptrdiff_t storeBytes = 32;
    static constexpr std::ptrdiff_t maxLength = 32;
    static constexpr std::size_t separatorRoom = 0;
    using Joint = NoJoint;

    static std::size_t put(char* p, std::uint32_t value, const Joint&)
    {
        const __m128i x = _mm_cvtsi32_si128(static_cast<int>(__builtin_bswap32(value)));
        const __m128i quads = _mm_unpacklo_epi16(_mm_unpacklo_epi8(x, x), _mm_unpacklo_epi8(x, x));
        const __m128i bit = _mm_set1_epi64x(static_cast<long long>(0x0102040810204080u));
        const __m128i zero = _mm_set1_epi8('0');
        const auto digits = [&](__m128i bytes) {
            return _mm_sub_epi8(zero, _mm_cmpeq_epi8(_mm_and_si128(bytes, bit), bit));
        };
        store16(p, digits(_mm_unpacklo_epi32(quads, quads)));
        store16(p + 16, digits(_mm_unpackhi_epi32(quads, quads)));
        return 32;
    }
};

} // namespace valuetext::joined
