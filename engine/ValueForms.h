#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The four text forms of a value, one struct each, with the same two
// operations: length(value) and writeWide(out, value).
namespace valuetext::forms {

// Each form writes a value with wide stores: up to wideBytes characters from
// out, of which the first length(value) are the form and the rest are
// scratch, overwritten by whatever is written next. That way no store depends
// on a value's length, which varies at random in a list.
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

// The eight binary digits of each byte value.
inline constexpr std::array<std::array<char, 8>, 256> byteBits = [] {
    std::array<std::array<char, 8>, 256> bits {};
    for (unsigned b = 0; b < 256; ++b)
        for (unsigned i = 0; i < 8; ++i)
            bits[b][i] = static_cast<char>('0' + ((b >> (7 - i)) & 1u));
    return bits;
}();

inline constexpr char hexDigits[] = "0123456789abcdef";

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

    static char* writeWide(char* out, std::uint32_t value)
    {
        const std::size_t n = length(value);
        if constexpr (std::endian::native != std::endian::little)
            return writeByDivision(out, value, n);
        // The last eight digits in one word, the first two (if any) in a pair,
        // each shifted so that leading zeros drop out.
        const std::size_t highDigits = n > 8 ? n - 8 : 0;
        std::uint16_t highPair = 0;
        std::memcpy(&highPair, &digitPairs[2 * (value / 100000000)], 2);
        const auto high = static_cast<std::uint16_t>(static_cast<std::uint32_t>(highPair) >> (8 * (2 - highDigits)));
        const std::uint64_t low = eightDigits(value % 100000000) >> (8 * (8 - (n - highDigits)));
        std::memcpy(out, &high, 2);
        std::memcpy(out + highDigits, &low, 8);
        return out + n;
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

    static char* writeByDivision(char* out, std::uint32_t value, std::size_t n)
    {
        for (std::size_t i = n; i-- > 0; value /= 10)
            out[i] = static_cast<char>('0' + value % 10);
        return out + n;
    }
};

struct HexForm {
    static std::size_t digitCount(std::uint32_t value) { return (static_cast<std::size_t>(std::bit_width(value)) + 3) / 4; }
    static std::size_t length(std::uint32_t value) { return value == 0 ? 1 : 2 + digitCount(value); }

    static char* writeWide(char* out, std::uint32_t value)
    {
        if (value == 0) {
            *out = '0';
            return out + 1;
        }
        const std::size_t n = digitCount(value);
        out[0] = '0';
        out[1] = 'x';
        if constexpr (std::endian::native != std::endian::little) {
            for (std::size_t i = n; i-- > 0; value >>= 4)
                out[2 + i] = hexDigits[value & 0xFu];
            return out + 2 + n;
        }
        const std::uint64_t digits = eightDigits(value) >> (8 * (8 - n));
        std::memcpy(out + 2, &digits, 8);
        return out + 2 + n;
    }

private:
    // The eight hexadecimal digits of value as the bytes of a little-endian
    // word, most significant first: the nibbles are spread one to a byte, then
    // each becomes '0' to '9' or 'a' to 'f'.
    static std::uint64_t eightDigits(std::uint32_t value)
    {
        std::uint64_t x = (value >> 16) | (static_cast<std::uint64_t>(value & 0xFFFFu) << 32);
        x = ((x & 0x0000FF000000FF00ull) >> 8) | ((x & 0x000000FF000000FFull) << 16);
        x = ((x & 0x00F000F000F000F0ull) >> 4) | ((x & 0x000F000F000F000Full) << 8);
        const std::uint64_t letters = ((x + 0x0606060606060606ull) >> 4) & 0x0101010101010101ull;
        return x + 0x3030303030303030ull + letters * ('a' - '0' - 10);
    }
};

struct OctForm {
    static std::size_t digitCount(std::uint32_t value) { return (static_cast<std::size_t>(std::bit_width(value)) + 2) / 3; }
    static std::size_t length(std::uint32_t value) { return value == 0 ? 1 : 1 + digitCount(value); }

    static char* writeWide(char* out, std::uint32_t value)
    {
        if (value == 0) {
            *out = '0';
            return out + 1;
        }
        char digits[32] = {};
        for (int i = 0; i < 11; ++i)
            digits[i] = static_cast<char>('0' + ((value >> (30 - 3 * i)) & 7u));
        const std::size_t n = digitCount(value);
        out[0] = '0';
        std::memcpy(out + 1, digits + 11 - n, 16);
        return out + 1 + n;
    }
};

struct BinForm {
    static std::size_t length(std::uint32_t) { return 32; }

    static char* writeWide(char* out, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            std::memcpy(out + 8 * i, byteBits[(value >> (24 - 8 * i)) & 0xFFu].data(), 8);
        return out + 32;
    }
};

} // namespace valuetext::forms
