#pragma once

#include <engine/RadixKind.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace valuetext {

// How the digits of a form look beyond the plain forms of ValueText.h.
struct Style {
    bool twosComplement = false; // decimal as two's complement at the word size
    bool upper = false;          // upper-case hexadecimal digits; the prefix stays 0x
    bool prefix = true;          // 0x before hexadecimal digits, a 0 before octal ones
    bool pad = false;            // hexadecimal and octal digits to the word's full width
    unsigned group = 0;          // a separator every group digits from the right; 0 for none
    std::string_view groupSeparator = "_";
};

// The form of a value of a word of 8, 16, 32 or 64 bits in one kind and
// style, written as ValueText.h writes the plain forms: from its end, with
// wide stores that may reach before its start, so that a list is written
// from its last value to its first and no store depends on a form's length.
// Each combination of kind, word and grouping has its own writer, chosen once.
class StyledForm {
public:
    // A style that changes nothing in kind (padding or upper case in
    // decimal, groups as long as the longest form's digits) is dropped.
    StyledForm(RadixKind kind, unsigned bits, const Style& style);

    RadixKind kind() const { return m_kind; }
    unsigned bits() const { return m_bits; }
    // Whether the forms are the plain ones of ValueText.h for the word.
    bool isPlain() const { return m_isPlain; }
    // The length of the longest form of any value of the word.
    std::size_t maxLength() const { return m_maxLength; }
    // The bytes before its end that writeEndingAt may store to, and before
    // the text's start that writeJoinedEndingAt may: at least maxLength().
    std::size_t storeBytes() const { return m_storeBytes; }

    // Writes value's form, value below 2 to the power bits, so that it ends
    // at end, and returns where it starts.
    char* writeEndingAt(char* end, std::uint64_t value) const { return m_write(*this, end, value); }

    // Writes the forms of [first, last), which is not empty, joined by
    // separator, so that the last ends at end; returns where the first starts.
    char* writeJoinedEndingAt(char* end, const std::uint64_t* first, const std::uint64_t* last,
                              std::string_view separator) const
    {
        return m_join(*this, end, first, last, separator);
    }

private:
    enum class Grouping {
        None,
        Short,    // groups and separator of at most wideStore bytes, stored whole
        Shuffled, // the longest grouped digits within wideStore bytes, moved into place by one byte shuffle
        Long,
    };
    static constexpr std::size_t wideStore = 16;
    static constexpr std::size_t scratchBytes = 128;

    using Write = char* (*)(const StyledForm&, char*, std::uint64_t);
    using Join = char* (*)(const StyledForm&, char*, const std::uint64_t*, const std::uint64_t*, std::string_view);

    template <RadixKind Kind, typename Wide, Grouping Groups>
    static char* write(const StyledForm& form, char* end, std::uint64_t value);
    template <RadixKind Kind, typename Wide, Grouping Groups>
    static char* join(const StyledForm& form, char* end, const std::uint64_t* first, const std::uint64_t* last,
                      std::string_view separator);
    // What the writers need of the form, copied where a text is written so
    // that the compiler sees that no store to the text changes it.
    struct Params {
        std::uint64_t signBit = 0; // the word's top bit for two's complement, else 0
        std::uint64_t mask = 0;    // the word's bits
        const std::array<std::uint16_t, 256>* hexPairs = nullptr; // lower or upper case
        bool pad = false;
        std::array<char, 2> prefix {}; // ending with the prefix
        std::size_t prefixLength = 0;
        // Digits of a hexadecimal, octal or binary value by its bit width, padding included.
        std::array<std::uint8_t, 65> digitCounts {};
        std::size_t group = 0;
        std::size_t separatorLength = 0;
        std::array<char, wideStore> paddedSeparator {}; // ending with the separator
        unsigned groups = 0; // of the longest form
        // A form's length without its prefix and sign, by its digit count.
        std::array<std::uint16_t, 65> groupedLengths {};
        // Shuffled: for each byte of the grouped digits' store, the byte of
        // the digits' store it takes (0x80 for none), and the separators' bytes in their places.
        std::array<std::uint8_t, wideStore> groupShuffle {};
        std::array<char, wideStore> separatorBytes {};
    };

    template <RadixKind Kind, typename Wide, Grouping Groups>
    static char* put(const Params& params, const char* separator, char* end, std::uint64_t value, char* scratchEnd);
    template <RadixKind Kind, typename Wide>
    static Wide magnitudeOf(const Params& params, std::uint64_t value, bool& negative);
    template <RadixKind Kind, typename Wide>
    static std::size_t putDigits(const Params& params, char* end, Wide magnitude);
    template <Grouping Groups>
    static char* putGroups(const Params& params, const char* separator, char* end, const char* digitsEnd,
                           std::size_t count);
    template <RadixKind Kind, typename Wide>
    static char* putPrefixAndSign(const Params& params, char* start, Wide magnitude, bool negative);
    template <typename Wide>
    void chooseWriters(Grouping grouping);
    template <RadixKind Kind, typename Wide>
    void chooseWriters(Grouping grouping);

    RadixKind m_kind;
    unsigned m_bits;
    bool m_isPlain = false;
    std::string m_separator;
    Params m_params;
    std::size_t m_maxLength = 0;
    std::size_t m_storeBytes = 0;
    Write m_write = nullptr;
    Join m_join = nullptr;
};

} // namespace valuetext
