#include "ValueText.h"

#include <bit>
#include <cassert>
#include <charconv>

namespace valuetext {

namespace {

std::size_t decimalDigits(std::uint32_t value)
{
    std::size_t digits = 1;
    for (std::uint64_t limit = 10; limit <= value; limit *= 10)
        ++digits;
    return digits;
}

// Digits of a non-zero value in a base that is a power of two, bitsPerDigit wide.
std::size_t powerOfTwoDigits(std::uint32_t value, int bitsPerDigit)
{
    const auto bits = static_cast<std::size_t>(std::bit_width(value));
    return (bits + static_cast<std::size_t>(bitsPerDigit) - 1) / static_cast<std::size_t>(bitsPerDigit);
}

} // namespace

std::size_t length(std::uint32_t value, RadixKind kind)
{
    switch (normalizedKind(kind)) {
    case Bin: return 32;
    case Hex: return value == 0 ? 1 : 2 + powerOfTwoDigits(value, 4);
    case Oct: return value == 0 ? 1 : 1 + powerOfTwoDigits(value, 3);
    case Dec: break;
    }
    return decimalDigits(value);
}

char* write(char* out, char* end, std::uint32_t value, RadixKind kind)
{
    kind = normalizedKind(kind);
    if (kind == Bin) {
        for (int bit = 31; bit >= 0; --bit)
            *out++ = static_cast<char>('0' + ((value >> bit) & 1u));
        return out;
    }
    if (value != 0) {
        if (kind == Hex) {
            *out++ = '0';
            *out++ = 'x';
        } else if (kind == Oct) {
            *out++ = '0';
        }
    }
    const auto result = std::to_chars(out, end, value, static_cast<int>(radixBase(kind)));
    assert(result.ec == std::errc());
    return result.ptr;
}

} // namespace valuetext
