#pragma once

#include <engine/RadixKind.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// The forms the engine writes, written the plain way (to_chars for the
// digits, a loop for the bits), for the tests to compare its fast writers with.
template <typename Value>
std::string plainForm(Value value, RadixKind kind)
{
    if (kind == Bin) {
        std::string bits;
        for (int i = std::numeric_limits<Value>::digits - 1; i >= 0; --i)
            bits += ((std::uint64_t { value } >> i) & 1u) != 0 ? '1' : '0';
        return bits;
    }
    char digits[32];
    const int base = kind == Hex ? 16 : kind == Oct ? 8 : 10;
    const std::string number(digits, std::to_chars(digits, digits + sizeof digits, std::uint64_t { value }, base).ptr);
    if (value == 0 || kind == Dec)
        return number;
    return (kind == Hex ? "0x" : "0") + number;
}

// The values' forms with the separator between them.
template <typename Value>
std::string plainJoined(const std::vector<Value>& values, RadixKind kind, const std::string& separator)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i == 0 ? "" : separator) + plainForm(values[i], kind);
    return text;
}
