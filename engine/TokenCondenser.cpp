#include "TokenCondenser.h"

#include <engine/NumberReader.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace tokencondenser {

namespace {

// A binary token's value comes from its first characters, one for each bit
// of the word; after them only whether a character other than '0', '1' or a
// space occurs still matters.
void condenseBinary(std::string& partial)
{
    constexpr std::size_t width = 64;
    if (partial.size() <= width)
        return;
    const std::string_view rest = std::string_view(partial).substr(width);
    const bool rejected = rest.find_first_not_of("01 ") != std::string_view::npos;
    partial.resize(width);
    if (rejected)
        partial.push_back('2');
}

std::size_t mostDigits(unsigned base)
{
    using numberreader::maxSignificantDigits;
    switch (base) {
    case 2: return maxSignificantDigits<2, std::uint64_t>;
    case 8: return maxSignificantDigits<8, std::uint64_t>;
    case 16: return maxSignificantDigits<16, std::uint64_t>;
    default: return maxSignificantDigits<10, std::uint64_t>;
    }
}

void condenseNumber(std::string& partial, unsigned base)
{
    using numberreader::digitValues;
    const std::string_view in = partial;
    std::string out;
    std::size_t i = 0;

    // Leading white space is skipped whatever its length; one space does the same.
    while (i < in.size() && numberreader::isSpace(in[i]))
        ++i;
    if (i > 0)
        out.push_back(' ');
    if (i < in.size() && (in[i] == '+' || in[i] == '-'))
        out.push_back(in[i++]);
    const auto prefixed = [&](char letter) {
        return in.size() - i >= 2 && in[i] == '0' && (in[i + 1] | 0x20) == letter;
    };
    if (base == 0) {
        // The prefix picks the base; a leading 0 is an octal digit itself.
        base = prefixed('x') ? 16 : prefixed('b') ? 2 : i < in.size() && in[i] == '0' ? 8 : 10;
        if (base == 2) {
            out.append(in.substr(i, 2));
            i += 2;
        }
    }
    if (base == 16 && prefixed('x')) {
        out.append(in.substr(i, 2));
        i += 2;
    }

    // Two zeros stand for any longer run: they cannot turn into a prefix
    // when the rest of the token brings an x or a b, and they count as digits.
    const std::size_t zerosStart = i;
    while (i < in.size() && in[i] == '0')
        ++i;
    out.append(std::min<std::size_t>(i - zerosStart, 2), '0');

    // More significant digits than a 64-bit value can have mean overflow,
    // however many follow; one more than the most keeps that.
    const std::size_t digitsStart = i;
    while (i < in.size() && digitValues[static_cast<unsigned char>(in[i])] < base)
        ++i;
    out.append(in.substr(digitsStart, std::min(i - digitsStart, mostDigits(base) + 1)));

    // Whatever follows the number is ignored; one character of it keeps the
    // read from ending at the number.
    if (i < in.size())
        out.push_back(in[i]);
    partial = std::move(out);
}

} // namespace

void condense(std::string& partial, unsigned base)
{
    if (base == 2)
        condenseBinary(partial);
    else
        condenseNumber(partial, base);
}

} // namespace tokencondenser
