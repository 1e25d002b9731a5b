#pragma once

#include <engine/Portability.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The four text forms of a value, one struct each, with the same two
// operations: length(value) and writeEndingAt(end, value).
namespace valuetext::forms {

// Each form writes a value with wide stores that end at end: the last
// length(value) bytes before end are the form, and up to wideBytes bytes
// before end may be stored to in all. A list is written from its last value
// to its first, so those spare bytes land where the text before the value
// goes and are overwritten by it. That way no store depends on a value's
// length, which varies at random in a list.
inline constexpr std::ptrdiff_t wideBytes = 32;

inline constexpr std::array<std::uint32_t, 10> powersOfTen = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000,
};

// "00" to "99", two characters each.
inline constexpr std::array<char, 200> digitPairs = [] {
    std::array<char, 200> pairs {};
    for (int i = 0; i < 100; ++i) {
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
            | static_cast<std::uint32_t>(i % 10 + '0') << 24;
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

// "00" to "ff", two characters each as the bytes of a little-endian 16-bit word.
inline constexpr std::array<std::uint16_t, 256> hexPairs = [] {
    std::array<std::uint16_t, 256> pairs {};
    for (unsigned b = 0; b < 256; ++b)
        pairs[b] = static_cast<std::uint16_t>(hexDigits[b >> 4] | hexDigits[b & 0xFu] << 8);
    return pairs;
}();

// The digits of value in base 2 to the power Bits, without leading zeros,
// ending at end; returns where they start. For processors whose words are not
// little-endian, where the word-sized tables above do not apply.
template <unsigned Bits>
char* writeDigitsByShifting(char* end, std::uint32_t value)
{
    do {
        *--end = hexDigits[value & ((1u << Bits) - 1)];
        value >>= Bits;
    } while (value != 0);
    return end;
}

struct DecForm {
    static std::size_t length(std::uint32_t value)
    {
        // bit_width times log10(2), in 12-bit fixed point, is the digit count or
        // one less. Setting the lowest bit gives 0 its one digit and changes no
        // comparison with a power of ten above 1.
        const std::uint32_t odd = value | 1u;
        const auto estimate = static_cast<std::size_t>((std::bit_width(odd) * 1233) >> 12);
        return estimate + 1 - (odd < powersOfTen[estimate]);
    }

    static char* writeEndingAt(char* end, std::uint32_t value)
    {
        if constexpr (!kWordDigitTables)
            return writeByDivision(end, value);
        // The last eight digits as one word, the first two (or leading zeros) as a pair.
        const std::uint32_t high = value / 100000000;
        const std::uint64_t low = eightDigits(value - high * 100000000);
        std::memcpy(end - 8, &low, 8);
        std::memcpy(end - 10, &digitPairs[2 * high], 2);
        return end - length(value);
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

    static char* writeByDivision(char* end, std::uint32_t value)
    {
        do {
            *--end = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        return end;
    }
};

struct HexForm {
    static std::size_t digitCount(std::uint32_t value) { return (static_cast<std::size_t>(std::bit_width(value)) + 3) / 4; }
    static std::size_t length(std::uint32_t value) { return value == 0 ? 1 : 2 + digitCount(value); }

    static char* writeEndingAt(char* end, std::uint32_t value)
    {
        if constexpr (!kWordDigitTables) {
            end = writeDigitsByShifting<4>(end, value);
            if (value != 0) {
                end -= 2;
                std::memcpy(end, "0x", 2);
            }
            return end;
        }
        const std::uint64_t digits = eightDigits(value);
        std::memcpy(end - 8, &digits, 8);
        // After the digits, so that the 0x of a short value is not covered by
        // its leading zeros; for 0 it goes one place further out, to a spare byte.
        std::memcpy(end - digitCount(value | 1u) - 2, "0x", 2);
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

struct OctForm {
    static std::size_t digitCount(std::uint32_t value) { return (static_cast<std::size_t>(std::bit_width(value)) + 2) / 3; }
    static std::size_t length(std::uint32_t value) { return value == 0 ? 1 : 1 + digitCount(value); }

    // Twelve digits, three at a time from a table, the first always 0: it is
    // the form's leading 0 (or the spare zero before it). The last six are
    // stored first, then the first six over the two spare bytes before them.
    static char* writeEndingAt(char* end, std::uint32_t value)
    {
        if constexpr (!kWordDigitTables) {
            end = writeDigitsByShifting<3>(end, value);
            if (value != 0)
                *--end = '0';
            return end;
        }
        const std::uint64_t back = sixDigits((value >> 9) & 0x1FFu, value & 0x1FFu);
        const std::uint64_t front = sixDigits(value >> 27, (value >> 18) & 0x1FFu);
        std::memcpy(end - 8, &back, 8);
        std::memcpy(end - 14, &front, 8);
        return end - length(value);
    }

private:
    // The digits of two groups of nine bits, in the top six bytes of a little-endian word.
    static std::uint64_t sixDigits(std::uint32_t high, std::uint32_t low)
    {
        return (static_cast<std::uint64_t>(octalTriples[high]) | static_cast<std::uint64_t>(octalTriples[low]) << 24) << 16;
    }
};

struct BinForm {
    static std::size_t length(std::uint32_t) { return 32; }

    static char* writeEndingAt(char* end, std::uint32_t value)
    {
        char* const out = end - 32;
        for (int i = 0; i < 4; ++i)
            std::memcpy(out + 8 * i, byteBits[(value >> (24 - 8 * i)) & 0xFFu].data(), 8);
        return out;
    }
};

} // namespace valuetext::forms
