#pragma once

#include <engine/DigitCount.h>
#include <engine/Portability.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

// The four text forms of a value of an unsigned word, 8, 16, 32 or 64 bits
// wide, one struct template each, with the same two operations:
// length(value) and writeEndingAt(end, value). Words narrower than 32 bits
// are written as 32-bit values, but for the binary form, whose digits are the
// word's bits.
namespace valuetext::forms {

// Each form writes a value with wide stores that end at end: the last
// length(value) bytes before end are the form, and up to wideBytes<Value>
// bytes before end may be stored to in all. A list is written from its last
// value to its first, so those spare bytes land where the text before the
// value goes and are overwritten by it. That way no store depends on a
// value's length, which varies at random in a list.
template <typename Value = std::uint32_t>
inline constexpr std::ptrdiff_t wideBytes = std::numeric_limits<Value>::digits > 32 ? std::numeric_limits<Value>::digits : 32;

// The type that a form computes with: 32 bits for the narrower words.
template <typename Value>
using Wide = std::conditional_t<(sizeof(Value) > sizeof(std::uint32_t)), std::uint64_t, std::uint32_t>;

inline constexpr std::array<std::uint32_t, 10> powersOfTen = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000,
};

inline constexpr std::array<std::uint64_t, 20> powersOfTen64 = [] {
    std::array<std::uint64_t, 20> powers {};
    powers[0] = 1;
    for (std::size_t k = 1; k < powers.size(); ++k)
        powers[k] = powers[k - 1] * 10;
    return powers;
}();

// "00" to "99", two characters each.
inline constexpr std::array<char, 200> digitPairs = [] {
    std::array<char, 200> pairs {};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// "0000" to "9999", four characters each as the bytes of a little-endian word.
inline constexpr std::array<std::uint32_t, 10000> digitQuads = [] {
    std::array<std::uint32_t, 10000> quads {};
    for (std::uint32_t i = 0; i < 10000; ++i)
        quads[i] = (i / 1000 + '0') | (i / 100 % 10 + '0') << 8 | (i / 10 % 10 + '0') << 16
            | (i % 10 + '0') << 24;
    return quads;
}();

// The three octal digits of each nine-bit value, in the low three bytes of a
// little-endian word.
inline constexpr std::array<std::uint32_t, 512> octalTriples = [] {
    std::array<std::uint32_t, 512> triples {};
    for (std::uint32_t i = 0; i < 512; ++i)
        triples[i] = ('0' + (i >> 6)) | ('0' + ((i >> 3) & 7u)) << 8 | ('0' + (i & 7u)) << 16;
    return triples;
}();

// The eight binary digits of each byte value.
inline constexpr std::array<std::array<char, 8>, 256> byteBits = [] {
    std::array<std::array<char, 8>, 256> bits {};
    for (unsigned b = 0; b < 256; ++b)
        for (unsigned i = 0; i < 8; ++i)
            bits[b][i] = static_cast<char>('0' + ((b >> (7 - i)) & 1u));
    return bits;
}();

inline constexpr char hexDigits[] = "0123456789abcdef";
inline constexpr char upperHexDigits[] = "0123456789ABCDEF";

// "00" to "ff", two characters each as the bytes of a little-endian 16-bit
// word, from the digits given.
constexpr std::array<std::uint16_t, 256> hexPairsOf(const char* digits)
{
    std::array<std::uint16_t, 256> pairs {};
    for (unsigned b = 0; b < 256; ++b)
        pairs[b] = static_cast<std::uint16_t>(digits[b >> 4] | digits[b & 0xFu] << 8);
    return pairs;
}

inline constexpr std::array<std::uint16_t, 256> hexPairs = hexPairsOf(hexDigits);
inline constexpr std::array<std::uint16_t, 256> upperHexPairs = hexPairsOf(upperHexDigits);

// The digits of value in base 2 to the power Bits, without leading zeros,
// ending at end; returns where they start. For processors whose words are not
// little-endian, where the word-sized tables above do not apply.
template <unsigned Bits, typename Value>
char* writeDigitsByShifting(char* end, Value value)
{
    do {
        *--end = hexDigits[value & ((1u << Bits) - 1)];
        value >>= Bits;
    } while (value != 0);
    return end;
}


template <typename Value = std::uint32_t>
struct DecForm {
    static std::size_t length(Value value)
    {
        // bit_width times log10(2), in 12-bit fixed point, is the digit count or
        // one less. Setting the lowest bit gives 0 its one digit and changes no
        // comparison with a power of ten above 1.
        const Wide<Value> odd = static_cast<Wide<Value>>(value) | 1u;
        const auto estimate = static_cast<std::size_t>((std::bit_width(odd) * 1233) >> 12);
        if constexpr (sizeof(odd) > sizeof(std::uint32_t))
            return estimate + 1 - (odd < powersOfTen64[estimate]);
        else
            return estimate + 1 - (odd < powersOfTen[estimate]);
    }

    static char* writeEndingAt(char* end, Value value)
    {
        if constexpr (!kWordDigitTables) {
            return writeByDivision(end, static_cast<Wide<Value>>(value));
        } else if constexpr (sizeof(Value) > sizeof(std::uint32_t)) {
            if (value <= 0xFFFFFFFFu)
                return DecForm<std::uint32_t>::writeEndingAt(end, static_cast<std::uint32_t>(value));
            // Eight digits, eight more, and the first four (or leading zeros) from the quad table.
            const std::uint64_t high = value / 100000000;
            const std::uint64_t top = high / 100000000;
            const std::uint64_t low = eightDigits(static_cast<std::uint32_t>(value - high * 100000000));
            const std::uint64_t middle = eightDigits(static_cast<std::uint32_t>(high - top * 100000000));
            std::memcpy(end - 8, &low, 8);
            std::memcpy(end - 16, &middle, 8);
            std::memcpy(end - 20, &digitQuads[top], 4);
            return end - length(value);
        } else {
            // The last eight digits as one word, the first two (or leading zeros) as a pair.
            const Wide<Value> wide = value;
            const std::uint32_t high = wide / 100000000;
            const std::uint64_t low = eightDigits(wide - high * 100000000);
            std::memcpy(end - 8, &low, 8);
            std::memcpy(end - 10, &digitPairs[2 * high], 2);
            return end - length(value);
        }
    }

private:
    // The eight decimal digits of n below 10^8, leading zeros included, as the
    // bytes of a little-endian word: two groups of four, looked up.
    static std::uint64_t eightDigits(std::uint32_t n)
    {
        const std::uint32_t high = n / 10000;
        const std::uint32_t low = n - high * 10000;
        return digitQuads[high] | static_cast<std::uint64_t>(digitQuads[low]) << 32;
    }

    static char* writeByDivision(char* end, Wide<Value> value)
    {
        do {
            *--end = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        return end;
    }
};

template <typename Value = std::uint32_t>
struct HexForm {
    static std::size_t digitCount(Value value)
    {
        return hexDigitCount(static_cast<unsigned>(std::bit_width(static_cast<Wide<Value>>(value))));
    }
    static std::size_t length(Value value) { return value == 0 ? 1 : 2 + digitCount(value); }

    static char* writeEndingAt(char* end, Value value)
    {
        if constexpr (!kWordDigitTables) {
            end = writeDigitsByShifting<4>(end, static_cast<Wide<Value>>(value));
            if (value != 0) {
                end -= 2;
                std::memcpy(end, "0x", 2);
            }
            return end;
        }
        if constexpr (sizeof(Value) > sizeof(std::uint32_t)) {
            const std::uint64_t low = eightDigits(static_cast<std::uint32_t>(value));
            const std::uint64_t high = eightDigits(static_cast<std::uint32_t>(value >> 32));
            std::memcpy(end - 8, &low, 8);
            std::memcpy(end - 16, &high, 8);
        } else {
            const std::uint64_t digits = eightDigits(value);
            std::memcpy(end - 8, &digits, 8);
        }
        // After the digits, so that the 0x of a short value is not covered by
        // its leading zeros; for 0 it goes one place further out, to a spare byte.
        std::memcpy(end - digitCount(static_cast<Value>(value | 1u)) - 2, "0x", 2);
        return end - length(value);
    }

private:
    // The eight hexadecimal digits of value as the bytes of a little-endian
    // word, most significant first, looked up a byte at a time.
    static std::uint64_t eightDigits(std::uint32_t value)
    {
        std::uint64_t digits = 0;
        for (int i = 0; i < 4; ++i)
            digits |= static_cast<std::uint64_t>(hexPairs[(value >> (24 - 8 * i)) & 0xFFu]) << (16 * i);
        return digits;
    }
};

template <typename Value = std::uint32_t>
struct OctForm {
    static std::size_t digitCount(Value value)
    {
        return octalDigitCount(static_cast<unsigned>(std::bit_width(static_cast<Wide<Value>>(value))));
    }
    static std::size_t length(Value value) { return value == 0 ? 1 : 1 + digitCount(value); }

    // Digits three at a time from a table, six to a word, the first always
    // 0: it is the form's leading 0 (or a spare zero before it). The last six
    // are stored first, then each six before them over the two spare bytes
    // of the word after. A 32-bit value takes twelve digits, a 64-bit one 24.
    static char* writeEndingAt(char* end, Value value)
    {
        if constexpr (!kWordDigitTables) {
            end = writeDigitsByShifting<3>(end, static_cast<Wide<Value>>(value));
            if (value != 0)
                *--end = '0';
            return end;
        }
        const auto v = static_cast<Wide<Value>>(value);
        const std::uint64_t back = sixDigits((v >> 9) & 0x1FFu, v & 0x1FFu);
        const std::uint64_t front = sixDigits((v >> 27) & 0x1FFu, (v >> 18) & 0x1FFu);
        std::memcpy(end - 8, &back, 8);
        std::memcpy(end - 14, &front, 8);
        if constexpr (sizeof(Value) > sizeof(std::uint32_t)) {
            const std::uint64_t further = sixDigits((v >> 45) & 0x1FFu, (v >> 36) & 0x1FFu);
            const std::uint64_t first = sixDigits(v >> 63, (v >> 54) & 0x1FFu);
            std::memcpy(end - 20, &further, 8);
            std::memcpy(end - 26, &first, 8);
        }
        return end - length(value);
    }

private:
    // The digits of two groups of nine bits, in the top six bytes of a little-endian word.
    static std::uint64_t sixDigits(Wide<Value> high, Wide<Value> low)
    {
        return (static_cast<std::uint64_t>(octalTriples[high]) | static_cast<std::uint64_t>(octalTriples[low]) << 24) << 16;
    }
};

template <typename Value = std::uint32_t>
struct BinForm {
    static constexpr int bits = std::numeric_limits<Value>::digits;

    static std::size_t length(Value) { return bits; }

    static char* writeEndingAt(char* end, Value value)
    {
        char* const out = end - bits;
        for (int i = 0; i < bits / 8; ++i)
            std::memcpy(out + 8 * i, byteBits[(static_cast<Wide<Value>>(value) >> (bits - 8 - 8 * i)) & 0xFFu].data(), 8);
        return out;
    }
};

} // namespace valuetext::forms
