#pragma once

#include <engine/RadixKind.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

// The text form of one value of an unsigned word of 8, 16, 32 or 64 bits:
// decimal without leading zeros; "0x" and lower-case hexadecimal digits; a 0
// and the octal digits; or exactly as many binary digits as the word has
// bits. Zero is a single 0 in every form but the binary one. RadixConverter's
// word is 32 bits.
namespace valuetext {

// Longest form of any value of Value in any kind: its binary digits.
template <typename Value = std::uint32_t>
inline constexpr std::size_t maxLengthOf = std::numeric_limits<Value>::digits;

inline constexpr std::size_t maxLength = maxLengthOf<std::uint32_t>;

// The bytes before its end that writeEndingAt may store to, at least the
// longest form.
template <typename Value = std::uint32_t>
inline constexpr std::ptrdiff_t spareBytesOf = maxLengthOf<Value> > 32 ? maxLengthOf<Value> : 32;

// Number of characters of value's form in kind.
template <typename Value>
std::size_t length(Value value, RadixKind kind);

// Writes value's form in kind so that it ends at end, and returns where it
// starts. It may store to any of the spareBytesOf<Value> bytes before end, so
// a text is written from its end to its start, each form before the text
// that follows it.
template <typename Value>
char* writeEndingAt(char* end, Value value, RadixKind kind);

// Writes value's forms in all four kinds, in the order of their numbers (Dec,
// Hex, Oct, Bin), joined by separator, so that the binary form ends at end,
// and returns where the decimal one starts. It stores to bytes before the
// decimal form as writeEndingAt does.
template <typename Value>
char* writeAllFormsEndingAt(char* end, Value value, char separator);

// Writes value's forms in all four kinds, in the order of their numbers, each
// right-aligned in a field of widths[kind] characters with spaces before it,
// so that the binary field ends at end, and returns where the decimal field
// starts. A width is at least the longest form of its kind. It stores to
// bytes before the decimal field as writeEndingAt does, and up to 16 more.
template <typename Value>
char* writeAlignedFormsEndingAt(char* end, Value value, const std::array<std::size_t, 4>& widths);

// Number of characters of the forms of values in kind, joined by separators
// of separatorLength characters.
template <typename Value>
std::size_t joinedLength(const std::vector<Value>& values, RadixKind kind, std::size_t separatorLength);

// Writes the forms of values in kind, joined by separator, into [out, end),
// which must be exactly joinedLength characters long.
template <typename Value>
void writeJoined(char* out, char* end, const std::vector<Value>& values, RadixKind kind, std::string_view separator);

} // namespace valuetext
