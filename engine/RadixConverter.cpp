#include <engine/RadixConverter.h>

#include "HugePages.h"
#include "OverwrittenString.h"

#include <engine/BlockNumberReader.h>
#include <engine/DelimiterTable.h>
#include <engine/ValueText.h>

#include <boost/tokenizer.hpp>

#include <array>
#include <istream>

namespace {

constexpr std::size_t initialCapacity = 2048;
constexpr std::size_t rebuildCapacity = 1024;

using Tokens = boost::tokenizer<DelimiterTable, const char*, std::string_view>;

// Appends one value per token. When the list is full, the tokens still to
// come are counted and room is made for exactly them, so the list grows at
// most once per rebuild and never to more than it needs.
template <unsigned Base>
void appendValues(const Tokens& tokens, const DelimiterTable& table, const char* textEnd, ValueList& values)
{
    for (std::string_view token : tokens) {
        if (values.size() == values.capacity()) {
            values.reserve(values.size() + 1 + table.countTokens(token.data() + token.size(), textEnd));
            adviseHugePages(values.data(), values.capacity() * sizeof(std::uint32_t));
        }
        values.push_back(readToken<Base>(token, textEnd).value);
    }
}

} // namespace

RadixConverter::RadixConverter()
{
    m_values.reserve(initialCapacity);
}

void RadixConverter::parse(const std::string& text, RadixKind kind, const std::string& delimiters)
{
    m_kind = kind;
    m_delimiters = delimiters;
    if (text.size() > m_input.capacity()) {
        m_input.clear();
        m_input.reserve(text.size());
        adviseHugePages(m_input.data(), text.size());
    }
    m_input = text;
    rebuildValues();
}

void RadixConverter::parseStream(std::istream& input, RadixKind kind, const std::string& delimiters)
{
    m_kind = kind;
    m_delimiters = delimiters;
    m_input.clear();
    // Reading in blocks takes the same characters as one unformatted get() at a
    // time and ends the same way: with eofbit and failbit set at the end.
    std::array<char, 64 * 1024> block;
    while (input.read(block.data(), block.size()) || input.gcount() > 0)
        m_input.append(block.data(), static_cast<std::size_t>(input.gcount()));
    rebuildValues();
}

ValueList& RadixConverter::copyValues(ValueList& destination) const
{
    destination = m_values;
    return destination;
}

std::string RadixConverter::format(RadixKind kind, const std::string& separator)
{
    m_separator = separator;
    return buildText(kind);
}

std::string RadixConverter::formatDec(const std::string& separator) { return format(Dec, separator); }
std::string RadixConverter::formatHex(const std::string& separator) { return format(Hex, separator); }
std::string RadixConverter::formatOct(const std::string& separator) { return format(Oct, separator); }
std::string RadixConverter::formatBin(const std::string& separator) { return format(Bin, separator); }

void RadixConverter::rebuildValues()
{
    const char* const begin = m_input.data();
    const char* const end = begin + m_input.size();
    const DelimiterMask mask(m_delimiters);
    const DelimiterTable table(mask);
    const Tokens tokens(begin, end, table);

    m_values.clear();
    m_values.reserve(rebuildCapacity);

    switch (radixBase(m_kind)) {
    case 2: appendValues<2>(tokens, table, end, m_values); break;
    case 16: appendValues<16>(tokens, table, end, m_values); break;
    case 8: appendValues<8>(tokens, table, end, m_values); break;
    default: appendValues<10>(tokens, table, end, m_values); break;
    }
}

std::string RadixConverter::buildText(RadixKind kind) const
{
    const std::size_t size = valuetext::joinedLength(m_values, kind, m_separator.size());
    return overwrittenString(size, [&](char* data) {
        valuetext::writeJoined(data, data + size, m_values, kind, m_separator);
    });
}
