#include "NumberReader.h"

#include <limits>

namespace {

constexpr std::uint64_t maxMagnitude = std::numeric_limits<std::uint32_t>::max();

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The value of c as a digit, or 255 when it is no digit of any base up to 16.
unsigned digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    return 255;
}

ReadResult failed(ReadStatus status)
{
    return { 0, status };
}

} // namespace

ReadResult readNumber(std::string_view token, unsigned base)
{
    const char* p = token.data();
    const char* const end = p + token.size();

    while (p != end && isSpace(*p))
        ++p;
    if (p == end)
        return failed(ReadStatus::NoDigits);

    bool negative = false;
    bool hasSign = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        hasSign = true;
        ++p;
    }

    bool hasPrefix = false;
    if (base == 16 && end - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        hasPrefix = true;
        p += 2;
    }

    const char* const digits = p;
    std::uint64_t magnitude = 0;
    bool overflow = false;
    for (unsigned d; p != end && (d = digitValue(*p)) < base; ++p) {
        magnitude = magnitude * base + d;
        if (magnitude > maxMagnitude) {
            overflow = true;
            magnitude = maxMagnitude + 1; // keeps the product in range while the digits run on
        }
    }

    if (p == digits) {
        if (hasPrefix)
            return failed(ReadStatus::PrefixWithoutDigits);
        return failed(hasSign ? ReadStatus::LoneSign : ReadStatus::NoDigits);
    }
    if (overflow)
        return failed(ReadStatus::Overflow);

    auto value = static_cast<std::uint32_t>(magnitude);
    if (negative)
        value = 0u - value; // negation modulo 2 to the power 32
    return { value, p == end ? ReadStatus::Ok : ReadStatus::TrailingIgnored };
}

ReadResult readBinary(std::string_view token)
{
    constexpr std::size_t width = 32;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < token.size(); ++i) {
        const char c = token[i];
        if (c == '0' || c == '1') {
            if (i < width)
                value = (value << 1) | static_cast<std::uint32_t>(c - '0');
        } else if (c != ' ' || i < width) {
            // A space counts as no digit where it would have to give a bit.
            return failed(ReadStatus::NotBinary);
        }
    }
    return { value, ReadStatus::Ok };
}
