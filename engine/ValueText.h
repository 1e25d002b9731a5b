#pragma once

#include "RadixKind.h"

#include <cstddef>
#include <cstdint>

// The text form of one value: decimal without leading zeros; "0x" and
// lower-case hexadecimal digits; a 0 and the octal digits; or exactly 32
// binary digits. Zero is a single 0 in every form but the binary one.
namespace valuetext {

// Longest form of any value in any kind (32 binary digits).
constexpr std::size_t maxLength = 32;

// Number of characters of value's form in kind.
std::size_t length(std::uint32_t value, RadixKind kind);

// Writes value's form in kind into [out, end) and returns the end of what was
// written. The range must have room for length(value, kind) characters.
char* write(char* out, char* end, std::uint32_t value, RadixKind kind);

} // namespace valuetext
