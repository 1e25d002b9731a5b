#pragma once

#include <cstdint>

// The numeral base of a text. The numbers are part of the interface: the
// dialog's radio table and the console program pass them as they are.
enum RadixKind : std::uint32_t {
    Dec = 0,
    Hex = 1,
    Oct = 2,
    Bin = 3,
};

// Any number outside 0 to 3 is read and written as decimal.
constexpr RadixKind normalizedKind(RadixKind kind)
{
    return kind <= Bin ? kind : Dec;
}

// The base of the number reader for Dec, Hex and Oct (and 2 for Bin).
constexpr unsigned radixBase(RadixKind kind)
{
    switch (normalizedKind(kind)) {
    case Hex: return 16;
    case Oct: return 8;
    case Bin: return 2;
    case Dec: break;
    }
    return 10;
}
