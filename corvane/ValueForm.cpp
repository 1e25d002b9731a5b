/*
 * Measures and writes a value's text, going straight to the engine for plain forms and building
 * the others here. Both paths start from the same magnitude, digit count and prefix length, so the
 * length given beforehand equals the bytes written later. Writing runs from right to left: digits
 * with their separators, then the prefix, then the sign.
 */
#include "ValueForm.h"

#include <algorithm>
#include <bit>
#include <cstring>

// The members are initialised in the order the class declares them, and each flag reads earlier
// ones. Two's complement counts for decimal alone, and a signed form is never plain, as its sign
// is added here.
ValueForm::ValueForm(RadixKind kind, bool twosComplement, unsigned bits, const FormStyle& style)
    : m_kind(normalizedKind(kind))
    , m_signed(twosComplement && m_kind == Dec)
    , m_bits(bits)
    , m_style(style)
    , m_plain(style.isPlain() && !m_signed)
    , m_plain32(m_plain && bits == 32)
{
}

std::size_t ValueForm::length(std::uint64_t value) const
{
    if (m_plain) {
        switch (m_bits) {
        case 8: return valuetext::length(static_cast<std::uint8_t>(value), m_kind);
        case 16: return valuetext::length(static_cast<std::uint16_t>(value), m_kind);
        case 64: return valuetext::length(value, m_kind);
        default: return valuetext::length(static_cast<std::uint32_t>(value), m_kind);
        }
    }
    const std::uint64_t magnitude = magnitudeOf(value);
    const std::size_t digits = digitCount(magnitude);
    // No separator goes before the leading group: 8 digits in groups of 4 take 7 / 4 = 1
    // separator.
    const std::size_t separators = m_style.group == 0 ? 0 : (digits - 1) / m_style.group;
    return digits + separators * m_style.groupSeparator.size() + prefixLength(magnitude) + (isNegative(value) ? 1 : 0);
}

std::size_t ValueForm::maxLength() const
{
    const std::uint64_t top = std::uint64_t { 1 } << (m_bits - 1);
    // The most negative value has the most digits in two's complement, all
    // ones in every other form.
    return length(m_signed ? top : top | (top - 1));
}

char* ValueForm::writePlainEndingAt(char* end, std::uint64_t value) const
{
    switch (m_bits) {
    case 8: return valuetext::writeEndingAt(end, static_cast<std::uint8_t>(value), m_kind);
    case 16: return valuetext::writeEndingAt(end, static_cast<std::uint16_t>(value), m_kind);
    case 64: return valuetext::writeEndingAt(end, value, m_kind);
    default: return valuetext::writeEndingAt(end, static_cast<std::uint32_t>(value), m_kind);
    }
}

// The engine writes the digits; the style's padding, case, groups, prefix and
// sign are put around them.
char* ValueForm::writeOtherEndingAt(char* end, std::uint64_t value) const
{
    if (m_plain)
        return writePlainEndingAt(end, value);

    const std::uint64_t magnitude = magnitudeOf(value);
    char scratch[2 * spareBytes];
    char* const scratchEnd = scratch + sizeof scratch;
    char* digits = writePlainEndingAt(scratchEnd, magnitude);
    // Apart from a zero, the engine's hexadecimal and octal digits come with 0x or 0 in front,
    // which is skipped here because the style decides on the prefix.
    if (magnitude != 0 && m_kind == Hex)
        digits += 2;
    else if (magnitude != 0 && m_kind == Oct)
        digits += 1;
    const auto count = digitCount(magnitude);
    const auto written = static_cast<std::size_t>(scratchEnd - digits);
    // Pads with zeros on the left: ff padded to 16 bits has 2 digits written and a count of 4,
    // giving 00ff.
    digits -= count - written;
    std::memset(digits, '0', count - written);
    if (m_style.upper && m_kind == Hex)
        std::transform(digits, scratchEnd, digits, [](char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; });

    char* out = end;
    const std::string& separator = m_style.groupSeparator;
    // i counts digits from the right, so groups are full from the low end: 12345 in groups of 3
    // becomes 345, a separator, then 12.
    for (std::size_t i = 0; i < count; ++i) {
        if (m_style.group != 0 && i != 0 && i % m_style.group == 0) {
            out -= separator.size();
            std::memcpy(out, separator.data(), separator.size());
        }
        *--out = scratchEnd[-1 - static_cast<std::ptrdiff_t>(i)];
    }
    const std::size_t prefix = prefixLength(magnitude);
    out -= prefix;
    std::memcpy(out, "0x", prefix); // a lone 0 for octal
    if (isNegative(value))
        *--out = '-';
    return out;
}

std::size_t ValueForm::digitCount(std::uint64_t magnitude) const
{
    // Widths are rounded up to whole digits: 0x1ff has 9 bits and takes (9 + 3) / 4 = 3
    // hexadecimal digits. Zero has width 0 but still takes one digit.
    const std::size_t width = std::bit_width(magnitude);
    switch (m_kind) {
    case Hex: return m_style.pad ? m_bits / 4 : std::max<std::size_t>((width + 3) / 4, 1);
    case Oct: return m_style.pad ? (m_bits + 2) / 3 : std::max<std::size_t>((width + 2) / 3, 1);
    case Bin: return m_bits;
    case Dec: break;
    }
    return valuetext::length(magnitude, Dec);
}

bool ValueForm::isNegative(std::uint64_t value) const
{
    return m_signed && ((value >> (m_bits - 1)) & 1) != 0;
}

std::uint64_t ValueForm::magnitudeOf(std::uint64_t value) const
{
    if (!isNegative(value))
        return value;
    // Shifting by 64 would be undefined, hence the separate mask. In 8 bits 0xff gives 1, and 0x80
    // gives 128, which still fits the unsigned word.
    const std::uint64_t mask = m_bits == 64 ? ~std::uint64_t { 0 } : (std::uint64_t { 1 } << m_bits) - 1;
    return (0 - value) & mask;
}

std::size_t ValueForm::prefixLength(std::uint64_t magnitude) const
{
    // A zero goes without a prefix unless it is padded.
    if (!m_style.prefix || (magnitude == 0 && !m_style.pad))
        return 0;
    return m_kind == Hex ? 2 : m_kind == Oct ? 1 : 0;
}
