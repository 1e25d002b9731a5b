#pragma once

#include <engine/RadixKind.h>
#include <engine/ValueList.h>

#include <iosfwd>
#include <string>

// The conversion engine: keeps one text of integer literals, its base, the
// delimiter set that separates the literals and the values read from it, and
// writes the values back as text in any base.
//
// Every token of the text yields exactly one value, so nothing is ever
// rejected: a token that is no valid literal gives 0. The engine reports no
// errors and catches nothing.
class RadixConverter {
public:
    RadixConverter();
    RadixConverter(const RadixConverter&) = delete;
    RadixConverter& operator=(const RadixConverter&) = delete;

    // Loads text, read in kind, cut at every character of delimiters. As for
    // boost::char_separator, which takes the set as a C string, a NUL ends it.
    // text may be the converter's own text(): it is then read again in place.
    void parse(const std::string& text, RadixKind kind, const std::string& delimiters);

    // Loads text as the other parse does, taking over its storage instead of
    // copying it, so a large text is held once.
    void parse(std::string&& text, RadixKind kind, const std::string& delimiters);

    // Loads every character that input still holds, unformatted, until a read
    // fails; the stream is left in the state of that failed read.
    void parseStream(std::istream& input, RadixKind kind, const std::string& delimiters);

    // The text loaded last, as it was given.
    const std::string& text() const { return m_input; }

    // Replaces destination's contents with the values and returns it.
    ValueList& copyValues(ValueList& destination) const;

    // The values written in kind, joined by separator. The separator is kept.
    std::string format(RadixKind kind, const std::string& separator);
    std::string formatDec(const std::string& separator);
    std::string formatHex(const std::string& separator);
    std::string formatOct(const std::string& separator);
    std::string formatBin(const std::string& separator);

private:
    void rebuildValues();
    std::string buildText(RadixKind kind) const;

    RadixKind m_kind = Dec;
    ValueList m_values;
    std::string m_input;
    std::string m_delimiters;
    std::string m_separator;
};
