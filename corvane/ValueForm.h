#pragma once

#include "FormStyle.h"

#include <engine/RadixKind.h>
#include <engine/StyledForm.h>
#include <engine/ValueText.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

// The text form of a value of a word of 8, 16, 32 or 64 bits in one base,
// or in decimal as two's complement, in a FormStyle. The engine's plain
// forms of a 32-bit word are written by the engine's fastest writers, the
// others by the engine's styled form.
class ValueForm {
public:
    // The bytes before its end that writeEndingAt may store to at least;
    // storeBytes() gives the form's own.
    static constexpr std::ptrdiff_t spareBytes = valuetext::spareBytesOf<std::uint64_t>;

    // value arguments are below 2 to the power bits.
    ValueForm(RadixKind kind, bool twosComplement, unsigned bits, const FormStyle& style);

    // Writes value's form so that it ends at end and returns where it starts,
    // storing to bytes before it as valuetext::writeEndingAt does, up to
    // storeBytes() before end, which is at most spareBytes + maxLength().
    char* writeEndingAt(char* end, std::uint64_t value) const
    {
        if (m_plain32)
            return valuetext::writeEndingAt(end, static_cast<std::uint32_t>(value), m_styled.kind());
        return m_styled.writeEndingAt(end, value);
    }

    // Writes the forms of [first, last), which is not empty, joined by
    // separator, so that the last ends at end, and returns where the first
    // starts; stores up to storeBytes() before it.
    char* writeJoinedEndingAt(char* end, const std::uint64_t* first, const std::uint64_t* last,
                              std::string_view separator) const
    {
        return m_styled.writeJoinedEndingAt(end, first, last, separator);
    }

    // The length of the longest form of any value of the word.
    std::size_t maxLength() const { return m_styled.maxLength(); }
    std::size_t storeBytes() const { return std::max<std::size_t>(spareBytes, m_styled.storeBytes()); }

    RadixKind kind() const { return m_styled.kind(); }
    unsigned bits() const { return m_styled.bits(); }
    // Whether the forms are the engine's own, as RadixConverter writes them
    // at 32 bits, with the word's values.
    bool isEnginesForm() const { return m_plain32; }
    // Whether the forms are the engine's plain ones of the word.
    bool isPlain() const { return m_styled.isPlain(); }

private:
    valuetext::StyledForm m_styled;
    bool m_plain32;
};
