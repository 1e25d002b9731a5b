#pragma once

// The forms of a 32-bit value as the SSSE3 writer and those after it store
// them: the digits of a value in a register, with the separator beside them,
// and one byte shuffle by the form's length that drops the leading zeros and
// puts the separator right after the digits, so that a form and its separator
// take one store. Like ForwardJoin.h, for files that define
// CORVANE_KERNEL_TARGET first, to a target that includes SSSE3; each gets its
// own copy.

#if !defined(CORVANE_KERNEL_TARGET)
#error "define CORVANE_KERNEL_TARGET before including ShuffledForms.h"
#endif

#include "ForwardForms.h"
#include "ForwardJoin.h"

#include <engine/RadixKind.h>

#include <tmmintrin.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace valuetext::joined {
namespace {

// A shuffle that moves the bytes at the given places to the front, in
// order, and zeroes the rest.
struct Shuffle {
    std::array<std::uint8_t, 16> bytes {};

    constexpr Shuffle& push(std::uint8_t place, std::size_t& at)
    {
        bytes[at++] = place;
        return *this;
    }
    constexpr void fill(std::size_t at)
    {
        while (at < bytes.size())
            bytes[at++] = 0x80;
    }
};

CORVANE_KERNEL_TARGET inline __m128i load(const Shuffle& shuffle)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(shuffle.bytes.data()));
}

// The separator, padded with zeros, at byte from of a register.
CORVANE_KERNEL_TARGET inline __m128i separatorAt(std::string_view separator, std::size_t from)
{
    std::array<char, 16> bytes {};
    std::memcpy(bytes.data() + from, separator.data(), separator.size());
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data()));
}

// Decimal: bytes 0 to 7 the last eight digits, 8 and 9 the first two, 10 to
// 15 the separator; the shuffle for length n takes the last n digits and
// the separator.
constexpr std::array<Shuffle, 11> decimalShuffles = [] {
    std::array<Shuffle, 11> shuffles {};
    constexpr std::array<std::uint8_t, 10> digitPlaces = { 8, 9, 0, 1, 2, 3, 4, 5, 6, 7 };
    for (std::size_t length = 1; length <= 10; ++length) {
        std::size_t at = 0;
        for (std::size_t i = 10 - length; i < 10; ++i)
            shuffles[length].push(digitPlaces[i], at);
        for (std::uint8_t place = 10; place < 16; ++place)
            shuffles[length].push(place, at);
        shuffles[length].fill(at);
    }
    return shuffles;
}();

// The form's length by which of its ten digits, in the places above, are
// zeros: ten less those before the first other digit, and one for 0.
constexpr std::array<std::uint8_t, 1024> decimalLengths = [] {
    std::array<std::uint8_t, 1024> lengths {};
    constexpr std::array<unsigned, 10> digitPlaces = { 8, 9, 0, 1, 2, 3, 4, 5, 6, 7 };
    for (unsigned zeros = 0; zeros < 1024; ++zeros) {
        unsigned length = 10;
        for (std::size_t i = 0; i < 9 && (zeros >> digitPlaces[i] & 1u) != 0; ++i)
            --length;
        lengths[zeros] = static_cast<std::uint8_t>(length);
    }
    return lengths;
}();

// A constant that the compiler takes as it is, for a multiplication it would
// otherwise turn into several shifts and adds.
CORVANE_KERNEL_TARGET inline __m128i opaque(__m128i constant)
{
    __asm__("" : "+x"(constant));
    return constant;
}

struct DecimalSsse3 {
    static constexpr RadixKind kind = Dec;
    static constexpr std::ptrdiff_t storeBytes = 16;
    static constexpr std::ptrdiff_t maxLength = 10;
    static constexpr std::size_t separatorRoom = 6;

    struct Joint {
        __m128i bytes; // '0' over the last eight digits, then the separator
        __m128i pairs; // twice: '0' over the first two digits, then the separator
        __m128i hundred = opaque(_mm_set1_epi16(100));
        __m128i tenths = opaque(_mm_set1_epi16(6554));
        __m128i factor = opaque(_mm_set1_epi16(2559));
        CORVANE_KERNEL_TARGET explicit Joint(std::string_view separator)
            : bytes(_mm_or_si128(separatorAt(separator, 10), _mm_set_epi64x(0, 0x3030303030303030)))
            , pairs(_mm_or_si128(_mm_unpackhi_epi64(bytes, bytes), _mm_set1_epi64x(0x3030)))
        {
        }
    };

    CORVANE_KERNEL_TARGET static std::size_t put(char* p, std::uint32_t value, const Joint& joint)
    {
        const std::uint32_t high = value / 100000000;
        const std::uint32_t low = value - high * 100000000;
        // The last eight digits in two halves, each times four in the low 16
        // bits of a 32-bit half, copied to four lanes by a shuffle.
        const std::uint32_t front = low / 10000;
        const std::uint32_t back = low - front * 10000;
        const std::uint64_t halves = (std::uint64_t { back } << 34) + 4 * front;
        const __m128i quads = _mm_shuffle_epi8(_mm_cvtsi64_si128(static_cast<long long>(halves)),
                                               _mm_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5));
        return putLaidOut(p, _mm_insert_epi16(_mm_or_si128(digitsOfQuads(quads), joint.bytes), digitPair(high), 4));
    }

    // The number n in both 64-bit lanes.
    CORVANE_KERNEL_TARGET static __m128i lanes(long long n) { return _mm_set1_epi64x(n); }

    // Two values at once, all in vector lanes: each split into its first two
    // digits and two halves of four, the halves into pairs of digits, each
    // pair into its two digits; both end in the layout above. Returns where
    // the text goes on after both and their separators.
    CORVANE_KERNEL_TARGET static char* putTwo(char* p, const std::uint32_t* values, const Joint& joint,
                                              std::size_t separatorLength)
    {
        const __m128i x = _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(values)), _mm_setzero_si128());
        // v / 10^8 as v * 1441151881 >> 57 and v / 10^4 as v * 3518437209 >>
        // 45, side by side; the remainders of the second by 10^4 and by the
        // first times 10^4 are the halves of the last eight digits.
        const __m128i high = _mm_srli_epi64(_mm_mul_epu32(x, lanes(1441151881)), 57);
        const __m128i quotient = _mm_srli_epi64(_mm_mul_epu32(x, lanes(3518437209)), 45);
        const __m128i back = _mm_sub_epi64(x, _mm_mul_epu32(quotient, lanes(10000)));
        const __m128i front = _mm_sub_epi64(quotient, _mm_mul_epu32(high, lanes(10000)));
        // Each half times four in two 16-bit lanes, the first divided by 100
        // (x * 5243 >> 19), the second kept; less 100 times the first, the
        // second is the remainder.
        const __m128i halves = _mm_slli_epi32(_mm_or_si128(front, _mm_slli_epi64(back, 32)), 2);
        const __m128i twice = _mm_shuffle_epi8(halves, _mm_setr_epi8(0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13));
        const __m128i quotients = _mm_mulhi_epu16(_mm_mulhi_epu16(twice, _mm_set1_epi32(5243 | 0x8000 << 16)),
                                                  _mm_set1_epi32(2048 | 0x8000 << 16));
        const __m128i pairs = _mm_sub_epi16(quotients, _mm_mullo_epi16(_mm_slli_epi32(quotients, 16), joint.hundred));
        const __m128i digits = _mm_or_si128(pairDigits(pairs, joint), _mm_set1_epi8('0'));
        const __m128i firstTwo = _mm_or_si128(pairDigits(high, joint), joint.pairs);
        const std::size_t firstLength = decimalLength(values[0]);
        const std::size_t secondLength = decimalLength(values[1]);
        store16(p, _mm_shuffle_epi8(_mm_unpacklo_epi64(digits, firstTwo), load(decimalShuffles[firstLength])));
        p += firstLength + separatorLength;
        store16(p, _mm_shuffle_epi8(_mm_unpackhi_epi64(digits, firstTwo), load(decimalShuffles[secondLength])));
        return p + secondLength + separatorLength;
    }

protected:
    // Stores a value laid out as above, its leading zeros dropped and the
    // separator moved up to it, and returns its length.
    CORVANE_KERNEL_TARGET static std::size_t putLaidOut(char* p, __m128i laidOut)
    {
        const auto zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(laidOut, _mm_set1_epi8('0'))));
        const std::size_t length = decimalLengths[zeros & 0x3FFu];
        store16(p, _mm_shuffle_epi8(laidOut, load(decimalShuffles[length])));
        return length;
    }

    // Each 16-bit lane's number n below 100 as its two digits, tens in the
    // low byte: n * 256 less 2559 times n / 10, which is n * 6554 >> 16.
    CORVANE_KERNEL_TARGET static __m128i pairDigits(__m128i pairs, const Joint& joint)
    {
        const __m128i tens = _mm_mulhi_epu16(pairs, joint.tenths);
        return _mm_sub_epi16(_mm_slli_epi16(pairs, 8), _mm_mullo_epi16(tens, joint.factor));
    }
};

// Hexadecimal: bytes 0 to 7 the digits, 8 and 9 0x, 10 to 15 the separator;
// the shuffles go by the value's bit width.
constexpr std::array<Shuffle, 33> hexShuffles = [] {
    std::array<Shuffle, 33> shuffles {};
    for (unsigned width = 0; width <= 32; ++width) {
        const unsigned count = hexDigitCount(width);
        std::size_t at = 0;
        if (count == 0) {
            shuffles[width].push(7, at);
        } else {
            shuffles[width].push(8, at).push(9, at);
            for (unsigned i = 8 - count; i < 8; ++i)
                shuffles[width].push(static_cast<std::uint8_t>(i), at);
        }
        for (std::uint8_t place = 10; place < 16; ++place)
            shuffles[width].push(place, at);
        shuffles[width].fill(at);
    }
    return shuffles;
}();

struct HexSsse3 {
    static constexpr RadixKind kind = Hex;
    static constexpr std::ptrdiff_t storeBytes = 16;
    static constexpr std::ptrdiff_t maxLength = 10;
    static constexpr std::size_t separatorRoom = 6;

    struct Joint {
        __m128i bytes; // 0x and the separator in the upper half
        CORVANE_KERNEL_TARGET explicit Joint(std::string_view separator)
            : bytes(_mm_or_si128(_mm_srli_si128(separatorAt(separator, 10), 8), _mm_cvtsi32_si128('0' | 'x' << 8)))
        {
        }
    };

    CORVANE_KERNEL_TARGET static std::size_t put(char* p, std::uint32_t value, const Joint& joint)
    {
        const unsigned width = bitWidth(value);
        const __m128i x = _mm_cvtsi32_si128(static_cast<int>(__builtin_bswap32(value)));
        const __m128i nibble = _mm_set1_epi8(0x0F);
        const __m128i n = _mm_unpacklo_epi8(_mm_and_si128(_mm_srli_epi16(x, 4), nibble), _mm_and_si128(x, nibble));
        const __m128i digits = _mm_shuffle_epi8(_mm_setr_epi8('0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'), n);
        store16(p, _mm_shuffle_epi8(_mm_unpacklo_epi64(digits, joint.bytes), load(hexShuffles[width])));
        const unsigned count = hexDigitCount(width);
        return count == 0 ? 1 : 2 + count;
    }
};

// Octal: twelve digits, the first always 0, three at a time from the table,
// in bytes 0 to 5 and 8 to 13; the separator's four bytes in 6, 7, 14 and
// 15. The shuffles go by the value's bit width.
constexpr std::array<Shuffle, 33> octalShuffles = [] {
    std::array<Shuffle, 33> shuffles {};
    constexpr std::array<std::uint8_t, 12> digitPlaces = { 0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13 };
    for (unsigned width = 0; width <= 32; ++width) {
        const unsigned count = octalDigitCount(width);
        std::size_t at = 0;
        shuffles[width].push(digitPlaces[0], at);
        for (unsigned i = 12 - count; i < 12; ++i)
            shuffles[width].push(digitPlaces[i], at);
        for (const std::uint8_t place : std::array<std::uint8_t, 4> { 6, 7, 14, 15 })
            shuffles[width].push(place, at);
        shuffles[width].fill(at);
    }
    return shuffles;
}();

struct OctalSsse3 {
    static constexpr RadixKind kind = Oct;
    static constexpr std::ptrdiff_t storeBytes = 16;
    static constexpr std::ptrdiff_t maxLength = 12;
    static constexpr std::size_t separatorRoom = 4;

    struct Joint {
        std::uint64_t front = 0; // the separator's first two bytes in the top two
        std::uint64_t back = 0;  // and its next two
        explicit Joint(std::string_view separator)
        {
            std::array<unsigned char, 4> bytes {};
            std::memcpy(bytes.data(), separator.data(), separator.size());
            front = std::uint64_t { bytes[0] } << 48 | std::uint64_t { bytes[1] } << 56;
            back = std::uint64_t { bytes[2] } << 48 | std::uint64_t { bytes[3] } << 56;
        }
    };

    CORVANE_KERNEL_TARGET static std::size_t put(char* p, std::uint32_t value, const Joint& joint)
    {
        const unsigned width = bitWidth(value);
        const auto& triples = forms::octalTriples;
        const std::uint64_t front = triples[value >> 27] | std::uint64_t { triples[(value >> 18) & 0x1FFu] } << 24 | joint.front;
        const std::uint64_t back = triples[(value >> 9) & 0x1FFu] | std::uint64_t { triples[value & 0x1FFu] } << 24 | joint.back;
        const __m128i digits = _mm_unpacklo_epi64(_mm_cvtsi64_si128(static_cast<long long>(front)),
                                                  _mm_cvtsi64_si128(static_cast<long long>(back)));
        store16(p, _mm_shuffle_epi8(digits, load(octalShuffles[width])));
        return 1 + octalDigitCount(width);
    }
};

// The join of the writers from SSSE3 on: the shuffled forms, the SSE2 binary
// form, and Decimal, the tier's decimal kernel.
template <typename Decimal>
CORVANE_KERNEL_TARGET void joinShuffled(char* out, char* end, const std::vector<std::uint32_t>& values, RadixKind kind,
                                        std::string_view separator)
{
    switch (kind) {
    case Hex: return joinForward<HexSsse3>(out, end, values, separator);
    case Oct: return joinForward<OctalSsse3>(out, end, values, separator);
    case Bin: return joinForward<BinarySse2>(out, end, values, separator);
    case Dec: break;
    }
    joinForward<Decimal>(out, end, values, separator);
}

} // namespace
} // namespace valuetext::joined
