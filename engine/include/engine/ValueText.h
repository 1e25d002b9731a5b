#pragma once

#include <engine/RadixKind.h>
#include <engine/ValueList.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

// The text form of one value: decimal without leading zeros; "0x" and
// lower-case hexadecimal digits; a 0 and the octal digits; or exactly 32
// binary digits. Zero is a single 0 in every form but the binary one.
namespace valuetext {

// Longest form of any value in any kind (32 binary digits).
constexpr std::size_t maxLength = 32;

// Number of characters of value's form in kind.
std::size_t length(std::uint32_t value, RadixKind kind);

// Number of characters of the forms of values in kind, joined by separators
// of separatorLength characters.
std::size_t joinedLength(const ValueList& values, RadixKind kind, std::size_t separatorLength);

// Writes the forms of values in kind, joined by separator, into [out, end),
// which must be exactly joinedLength characters long.
void writeJoined(char* out, char* end, const ValueList& values, RadixKind kind, std::string_view separator);

} // namespace valuetext
