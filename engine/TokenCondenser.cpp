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

// Where the prefix picks the base, an h or H at the token's end can still
// make it hexadecimal (1F...h, 0B8...h), so the run is taken in hexadecimal
// digits, which hold every base's, and its separators are dropped: one that
// a digit follows reads as no separator would in every base, since a run of
// a smaller base that it ends is ended by that digit too.
void condensePrefixed(std::string& partial)
{
    using numberreader::nextSeparatedDigit;
    const std::string_view in = partial;
    const char* const end = in.data() + in.size();
    std::string out;
    const char* p = in.data();

    while (p != end && numberreader::isSpace(*p))
        ++p;
    if (p != in.data())
        out.push_back(' ');
    if (p != end && (*p == '+' || *p == '-'))
        out.push_back(*p++);

    // Leading zeros after 0x and 0o never count, and two stand for any run;
    // after 0b they are digits of the hexadecimal reading with an h, whose
    // 'b' and sixteen zeros are already too many.
    std::size_t zerosKept = 0;
    const bool prefixed = numberreader::hasHexPrefix(p, end - p) || numberreader::hasOctalPrefix(p, end - p) ||
        numberreader::hasBinaryPrefix(p, end - p);
    if (prefixed) {
        zerosKept = numberreader::hasBinaryPrefix(p, end - p) ? 16 : 2;
        out.append(p, 2);
        p += 2;
        if (p != end && numberreader::isDigitSeparator(*p))
            out.push_back(*p++);
    }
    std::size_t zeros = 0;
    bool separated = false;
    while (p != end && *p == '0') {
        const char* const next = nextSeparatedDigit<16>(p, end);
        separated = separated || next != p + 1;
        ++zeros;
        p = next;
    }
    if (prefixed)
        out.append(std::min(zeros, zerosKept), '0');
    else if (zeros > 0)
        // Two zeros where a separator stood, so that a lone 0 and a b after
        // it cannot turn into a prefix.
        out.append(zeros > 1 || separated ? 2 : 1, '0');

    // More significant digits than a 64-bit value can have in any base mean
    // overflow, however many follow; one more than binary's most keeps that.
    constexpr std::size_t digitsKept = numberreader::maxSignificantDigits<2, std::uint64_t> + 1;
    std::size_t digits = 0;
    for (; p != end && numberreader::isDigitOf<16>(*p); p = nextSeparatedDigit<16>(p, end)) {
        if (digits < digitsKept)
            out.push_back(*p);
        ++digits;
    }

    // Two characters keep the read from ending at the number, and keep a
    // separator or an h that is not the token's last byte from becoming one.
    out.append(p, std::min<std::size_t>(static_cast<std::size_t>(end - p), 2));
    partial = std::move(out);
}

} // namespace

void condense(std::string& partial, unsigned base)
{
    if (base == 2)
        condenseBinary(partial);
    else if (base == 0)
        condensePrefixed(partial);
    else
        condenseNumber(partial, base);
}

} // namespace tokencondenser
