#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// How the read of one token went. Every token yields exactly one value; the
// status says whether that value is the token's number or the failure value 0.
enum class ReadStatus {
    Ok,                 // the whole token is the number
    TrailingIgnored,    // a number, then characters that are not digits of the base
    NoDigits,           // nothing that could start a number (also an empty or blank token)
    LoneSign,           // a '+' or '-' with no digit after it
    PrefixWithoutDigits,// "0x" with no hexadecimal digit after it
    Overflow,           // the magnitude is above 4294967295
    NotBinary,          // a binary token holding a character other than '0' and '1'
};

struct ReadResult {
    std::uint32_t value = 0;
    ReadStatus status = ReadStatus::NoDigits;

    bool succeeded() const { return status == ReadStatus::Ok || status == ReadStatus::TrailingIgnored; }
};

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

// The most significant digits that a 32-bit magnitude can have in Base; fewer
// always fit, and that many fit in 64 bits.
template <unsigned Base>
inline constexpr std::ptrdiff_t maxSignificantDigits = Base == 16 ? 8 : Base == 8 ? 11 : 10;

} // namespace numberreader

// Reads a token as an unsigned 32-bit number in Base (10, 16 or 8): leading
// white space, one optional sign, an optional 0x prefix in base 16, then the
// longest run of digits. A failed read yields 0.
template <unsigned Base>
inline ReadResult readNumberIn(std::string_view token)
{
    using namespace numberreader;
    static_assert(Base == 8 || Base == 10 || Base == 16);

    const char* p = token.data();
    const char* const end = p + token.size();

    while (p != end && isSpace(*p))
        ++p;
    if (p == end)
        return { 0, ReadStatus::NoDigits };

    bool negative = false;
    bool hasSign = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        hasSign = true;
        ++p;
    }

    bool hasPrefix = false;
    if (Base == 16 && hasHexPrefix(p, end - p)) {
        hasPrefix = true;
        p += 2;
    }

    const char* const digits = p;
    while (p != end && *p == '0')
        ++p; // leading zeros never count against the limit
    const char* const significant = p;
    std::uint64_t magnitude = 0;
    for (unsigned d; p != end && (d = digitValues[static_cast<unsigned char>(*p)]) < Base; ++p)
        magnitude = magnitude * Base + d;

    if (p == digits) {
        if (hasPrefix)
            return { 0, ReadStatus::PrefixWithoutDigits };
        return { 0, hasSign ? ReadStatus::LoneSign : ReadStatus::NoDigits };
    }
    if (p - significant > maxSignificantDigits<Base> || magnitude > 0xFFFFFFFFu)
        return { 0, ReadStatus::Overflow };

    auto value = static_cast<std::uint32_t>(magnitude);
    if (negative)
        value = 0u - value; // negation modulo 2 to the power 32
    return { value, p == end ? ReadStatus::Ok : ReadStatus::TrailingIgnored };
}

// readNumberIn with the base given at run time: 16, 8, or else 10.
inline ReadResult readNumber(std::string_view token, unsigned base)
{
    switch (base) {
    case 16: return readNumberIn<16>(token);
    case 8: return readNumberIn<8>(token);
    default: return readNumberIn<10>(token);
    }
}

// Reads a token of '0' and '1' as base 2 from its first 32 characters; any
// other character anywhere in the token (a space within the first 32
// included) rejects it with the value 0.
inline ReadResult readBinary(std::string_view token)
{
    constexpr std::size_t width = 32;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < token.size(); ++i) {
        const auto bit = static_cast<unsigned char>(token[i] - '0');
        if (bit <= 1) {
            if (i < width)
                value = (value << 1) | bit;
        } else if (token[i] != ' ' || i < width) {
            // A space counts as no digit where it would have to give a bit.
            return { 0, ReadStatus::NotBinary };
        }
    }
    return { value, ReadStatus::Ok };
}
