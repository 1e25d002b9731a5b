#pragma once

#include "FormStyle.h"

#include <engine/RadixKind.h>
#include <engine/ValueText.h>

#include <cstddef>
#include <cstdint>

// The text form of a value of a word of 8, 16, 32 or 64 bits in one base,
// or in decimal as two's complement, in a FormStyle. The plain style gives
// the engine's forms; the others are built from the engine's digits.
class ValueForm {
public:
    // The bytes before its end that writeEndingAt may store to.
    static constexpr std::ptrdiff_t spareBytes = valuetext::spareBytesOf<std::uint64_t>;

    // value arguments are below 2 to the power bits.
    ValueForm(RadixKind kind, bool twosComplement, unsigned bits, const FormStyle& style);

    std::size_t length(std::uint64_t value) const;

    // Writes value's form so that it ends at end and returns where it starts,
    // storing to bytes before it as valuetext::writeEndingAt does, up to
    // max(spareBytes, maxLength()) before end.
    char* writeEndingAt(char* end, std::uint64_t value) const
    {
        if (m_plain32)
            return valuetext::writeEndingAt(end, static_cast<std::uint32_t>(value), m_kind);
        return writeOtherEndingAt(end, value);
    }

    // The length of the longest form of any value of the word.
    std::size_t maxLength() const;

    RadixKind kind() const { return m_kind; }
    unsigned bits() const { return m_bits; }
    // Whether the forms are the engine's own, as RadixConverter writes them at 32 bits.
    bool isEnginesForm() const { return m_plain; }

private:
    char* writeOtherEndingAt(char* end, std::uint64_t value) const;
    char* writePlainEndingAt(char* end, std::uint64_t value) const;

    // The value's digits without prefix and sign, padded when the style says so.
    std::size_t digitCount(std::uint64_t magnitude) const;
    bool isNegative(std::uint64_t value) const;
    std::uint64_t magnitudeOf(std::uint64_t value) const;
    std::size_t prefixLength(std::uint64_t magnitude) const;

    RadixKind m_kind;
    bool m_signed;
    unsigned m_bits;
    FormStyle m_style;
    bool m_plain;
    bool m_plain32;
};
