#pragma once

#include <engine/DigitCount.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

// How the read of one token went. Every token yields exactly one value; the
// status says whether that value is the token's number or the failure value 0.
enum class ReadStatus {
    Ok,                        // the whole token is the number
    TrailingIgnored,           // a number, then characters that are not digits of the base
    NoDigits,                  // nothing that could start a number (also an empty or blank token)
    LoneSign,                  // a '+' or '-' with no digit after it
    PrefixWithoutDigits,       // "0x" with no hexadecimal digit after it
    BinaryPrefixWithoutDigits, // "0b" with no binary digit after it, where the prefix picks the base
    OctalPrefixWithoutDigits,  // "0o" with no octal digit after it, where the prefix picks the base
    Overflow,                  // the magnitude is above the largest value of the word
    NotBinary,                 // a binary token holding a character other than '0' and '1'
};

// The readers read into a word of Value, an unsigned type of 8, 16, 32 or 64
// bits; RadixConverter's word is 32 bits.
template <typename Value>
concept ReadableWord = std::is_same_v<Value, std::uint8_t> || std::is_same_v<Value, std::uint16_t> ||
    std::is_same_v<Value, std::uint32_t> || std::is_same_v<Value, std::uint64_t>;

template <ReadableWord Value>
struct BasicReadResult {
    Value value = 0;
    ReadStatus status = ReadStatus::NoDigits;

    bool succeeded() const { return status == ReadStatus::Ok || status == ReadStatus::TrailingIgnored; }
};

using ReadResult = BasicReadResult<std::uint32_t>;

// The readers are defined here, inline, because the rebuild calls one per
// token and most tokens are only a few characters long.
namespace numberreader {

// The value of each byte as a digit, or 255 when it is no digit of any base
// up to 16. A table, because hexadecimal digits mix digits and letters at random.
inline constexpr std::array<unsigned char, 256> digitValues = [] {
    std::array<unsigned char, 256> values {};
    values.fill(255);
    for (unsigned i = 0; i < 10; ++i)
        values['0' + i] = static_cast<unsigned char>(i);
    for (unsigned i = 0; i < 6; ++i) {
        values['a' + i] = static_cast<unsigned char>(10 + i);
        values['A' + i] = static_cast<unsigned char>(10 + i);
    }
    return values;
}();

inline bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Whether the size bytes at p start with 0x or 0X.
inline bool hasHexPrefix(const char* p, std::ptrdiff_t size)
{
    return size >= 2 && p[0] == '0' && (p[1] | 0x20) == 'x';
}

// Whether the size bytes at p start with 0b or 0B.
inline bool hasBinaryPrefix(const char* p, std::ptrdiff_t size)
{
    return size >= 2 && p[0] == '0' && (p[1] | 0x20) == 'b';
}

// Whether the size bytes at p start with 0o or 0O.
inline bool hasOctalPrefix(const char* p, std::ptrdiff_t size)
{
    return size >= 2 && p[0] == '0' && (p[1] | 0x20) == 'o';
}

// Whether c may stand between two digits where the prefix picks the base:
// '_' as Python and C23 have it, '\'' as C23 has it.
inline bool isDigitSeparator(char c)
{
    return c == '_' || c == '\'';
}

template <unsigned Base>
inline bool isDigitOf(char c)
{
    return digitValues[static_cast<unsigned char>(c)] < Base;
}

// Where the next digit of a separated run stands, the digit at p read: right
// after it, or after one separator that a digit of Base follows.
template <unsigned Base>
inline const char* nextSeparatedDigit(const char* p, const char* end)
{
    ++p;
    if (end - p >= 2 && isDigitSeparator(p[0]) && isDigitOf<Base>(p[1]))
        ++p;
    return p;
}

// Where the run of digits of Base from p ends, one separator allowed between two digits.
template <unsigned Base>
inline const char* separatedRunEnd(const char* p, const char* end)
{
    while (p != end && isDigitOf<Base>(*p))
        p = nextSeparatedDigit<Base>(p, end);
    return p;
}

// The most significant digits that a magnitude of Value can have in Base;
// fewer always fit.
template <unsigned Base, typename Value = std::uint32_t>
inline constexpr std::ptrdiff_t maxSignificantDigits = [] {
    constexpr unsigned bits = std::numeric_limits<Value>::digits;
    switch (Base) {
    case 2: return std::ptrdiff_t { bits };
    case 8: return std::ptrdiff_t { octalDigitCount(bits) };
    case 16: return std::ptrdiff_t { hexDigitCount(bits) };
    default: return std::ptrdiff_t { std::numeric_limits<Value>::digits10 + 1 };
    }
}();

// The longest run of digits of Base from p on as the magnitude of a value,
// negated modulo the word's size when negative. withoutDigits is the status
// when no digit comes at all.
template <unsigned Base, ReadableWord Value>
inline BasicReadResult<Value> readDigits(const char* p, const char* const end, bool negative, ReadStatus withoutDigits)
{
    const char* const digits = p;
    while (p != end && *p == '0')
        ++p; // leading zeros never count against the limit
    const char* const significant = p;
    std::uint64_t magnitude = 0;
    bool wrapped = false; // only a 64-bit word can fill the accumulator
    for (unsigned d; p != end && (d = digitValues[static_cast<unsigned char>(*p)]) < Base; ++p) {
        if constexpr (sizeof(Value) < sizeof magnitude)
            magnitude = magnitude * Base + d;
        else if (__builtin_mul_overflow(magnitude, Base, &magnitude) || __builtin_add_overflow(magnitude, d, &magnitude))
            wrapped = true;
    }

    if (p == digits)
        return { 0, withoutDigits };
    bool overflow = p - significant > maxSignificantDigits<Base, Value> || wrapped;
    if constexpr (sizeof(Value) < sizeof magnitude)
        overflow = overflow || magnitude > std::numeric_limits<Value>::max();
    if (overflow)
        return { 0, ReadStatus::Overflow };

    auto value = static_cast<Value>(magnitude);
    if (negative)
        value = static_cast<Value>(0u - value); // negation modulo the word's size
    return { value, p == end ? ReadStatus::Ok : ReadStatus::TrailingIgnored };
}

// readDigits where one separator may stand between two digits, as the
// prefixed rule has it; the separators count as no digits against the limit.
template <unsigned Base, ReadableWord Value>
inline BasicReadResult<Value> readSeparatedDigits(const char* p, const char* const end, bool negative,
                                                  ReadStatus withoutDigits)
{
    const char* const digits = p;
    std::uint64_t magnitude = 0;
    std::ptrdiff_t significant = 0; // leading zeros never count against the limit
    bool wrapped = false;
    for (; p != end && isDigitOf<Base>(*p); p = nextSeparatedDigit<Base>(p, end)) {
        const unsigned d = digitValues[static_cast<unsigned char>(*p)];
        if (significant == 0 && d == 0)
            continue;
        ++significant;
        if (__builtin_mul_overflow(magnitude, Base, &magnitude) || __builtin_add_overflow(magnitude, d, &magnitude))
            wrapped = true;
    }

    if (p == digits)
        return { 0, withoutDigits };
    if (wrapped || significant > maxSignificantDigits<Base, Value> || magnitude > std::numeric_limits<Value>::max())
        return { 0, ReadStatus::Overflow };

    auto value = static_cast<Value>(magnitude);
    if (negative)
        value = static_cast<Value>(0u - value); // negation modulo the word's size
    return { value, p == end ? ReadStatus::Ok : ReadStatus::TrailingIgnored };
}

// Where the digits after the two bytes of a prefix at p start: one '_' may
// stand between the prefix and a digit of Base, as Python has it (0x_ff).
template <unsigned Base>
inline const char* afterPrefix(const char* p, const char* end)
{
    p += 2;
    return end - p >= 2 && p[0] == '_' && isDigitOf<Base>(p[1]) ? p + 1 : p;
}

// Whether the size bytes at p are hexadecimal digits that a decimal digit
// starts and an h or H ends, as assemblers write them (1Fh, 0FFh), with
// separators as in a prefixed run.
inline bool isHexWithSuffix(const char* p, std::ptrdiff_t size)
{
    return size >= 2 && isDigitOf<10>(p[0]) && (p[size - 1] | 0x20) == 'h' &&
        separatedRunEnd<16>(p, p + size - 1) == p + size - 1;
}

// A token past its leading white space and its one optional sign.
struct SignedStart {
    const char* p;
    const char* end;
    bool negative = false;
    bool hasSign = false;
};

// Skips the token's leading white space and one optional sign, noting the
// sign; false when nothing is left of the token.
[[gnu::always_inline]] inline bool skipSpaceAndSign(std::string_view token, SignedStart& at)
{
    at.p = token.data();
    at.end = at.p + token.size();
    while (at.p != at.end && isSpace(*at.p))
        ++at.p;
    if (at.p == at.end)
        return false;
    if (*at.p == '+' || *at.p == '-') {
        at.negative = *at.p == '-';
        at.hasSign = true;
        ++at.p;
    }
    return true;
}

} // namespace numberreader

// Reads a token as an unsigned number of Value in Base (10, 16 or 8):
// leading white space, one optional sign, an optional 0x prefix in base 16,
// then the longest run of digits. A failed read yields 0.
template <unsigned Base, ReadableWord Value = std::uint32_t>
inline BasicReadResult<Value> readNumberIn(std::string_view token)
{
    using namespace numberreader;
    static_assert(Base == 8 || Base == 10 || Base == 16);

    SignedStart at;
    if (!skipSpaceAndSign(token, at))
        return { 0, ReadStatus::NoDigits };
    const char* p = at.p;
    const char* const end = at.end;

    ReadStatus withoutDigits = at.hasSign ? ReadStatus::LoneSign : ReadStatus::NoDigits;
    if (Base == 16 && hasHexPrefix(p, end - p)) {
        withoutDigits = ReadStatus::PrefixWithoutDigits;
        p += 2;
    }
    return readDigits<Base, Value>(p, end, at.negative, withoutDigits);
}

// readNumberIn with the base given at run time: 16, 8, or else 10.
template <ReadableWord Value = std::uint32_t>
inline BasicReadResult<Value> readNumber(std::string_view token, unsigned base)
{
    switch (base) {
    case 16: return readNumberIn<16, Value>(token);
    case 8: return readNumberIn<8, Value>(token);
    default: return readNumberIn<10, Value>(token);
    }
}

// Reads a token as C, Python and assemblers write literals, its base picked
// by its form: leading white space and one optional sign as readNumberIn
// takes them, then a decimal digit, hexadecimal digits and an h or H last for
// hexadecimal (1Fh, 0B800h), else 0x or 0X for hexadecimal, 0o or 0O for
// octal, 0b or 0B for binary digits, a leading 0 for octal, and decimal
// otherwise. One separator, '_' or '\'', may stand between two digits, and
// one '_' between a prefix and the first digit (0x_ff); the run of digits
// ends at any other separator, as at any other character that is no digit.
template <ReadableWord Value = std::uint32_t>
inline BasicReadResult<Value> readPrefixedNumber(std::string_view token)
{
    using namespace numberreader;
    SignedStart at;
    if (!skipSpaceAndSign(token, at))
        return { 0, ReadStatus::NoDigits };
    const char* p = at.p;
    const char* const end = at.end;

    const std::ptrdiff_t size = end - p;
    if (isHexWithSuffix(p, size))
        return readSeparatedDigits<16, Value>(p, end - 1, at.negative, ReadStatus::NoDigits);
    if (hasHexPrefix(p, size))
        return readSeparatedDigits<16, Value>(afterPrefix<16>(p, end), end, at.negative, ReadStatus::PrefixWithoutDigits);
    if (hasOctalPrefix(p, size))
        return readSeparatedDigits<8, Value>(afterPrefix<8>(p, end), end, at.negative,
                                             ReadStatus::OctalPrefixWithoutDigits);
    if (hasBinaryPrefix(p, size))
        return readSeparatedDigits<2, Value>(afterPrefix<2>(p, end), end, at.negative,
                                             ReadStatus::BinaryPrefixWithoutDigits);
    if (p != end && *p == '0')
        return readSeparatedDigits<8, Value>(p, end, at.negative, ReadStatus::NoDigits);
    return readSeparatedDigits<10, Value>(p, end, at.negative, at.hasSign ? ReadStatus::LoneSign : ReadStatus::NoDigits);
}

// Reads a token of '0' and '1' as base 2 from its first characters, as many
// as Value has bits; any other character anywhere in the token (a space
// within those first characters included) rejects it with the value 0.
template <ReadableWord Value = std::uint32_t>
inline BasicReadResult<Value> readBinary(std::string_view token)
{
    constexpr std::size_t width = std::numeric_limits<Value>::digits;
    Value value = 0;
    for (std::size_t i = 0; i < token.size(); ++i) {
        const auto bit = static_cast<unsigned char>(token[i] - '0');
        if (bit <= 1) {
            if (i < width)
                value = static_cast<Value>((value << 1) | bit);
        } else if (token[i] != ' ' || i < width) {
            // A space counts as no digit where it would have to give a bit.
            return { 0, ReadStatus::NotBinary };
        }
    }
    return { value, ReadStatus::Ok };
}
