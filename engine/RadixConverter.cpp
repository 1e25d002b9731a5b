#include "RadixConverter.h"

#include "DelimiterTable.h"
#include "NumberReader.h"
#include "ValueText.h"

#include <boost/tokenizer.hpp>

#include <algorithm>
#include <array>
#include <istream>
#include <iterator>

namespace {

constexpr std::size_t initialCapacity = 2048;
constexpr std::size_t rebuildCapacity = 1024;

using Tokens = boost::tokenizer<DelimiterTable, const char*, std::string_view>;

} // namespace

RadixConverter::RadixConverter()
{
    m_values.reserve(initialCapacity);
}

void RadixConverter::parse(const std::string& text, RadixKind kind, const std::string& delimiters)
{
    m_kind = kind;
    m_delimiters = delimiters;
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
    const Tokens tokens(m_input.data(), m_input.data() + m_input.size(), DelimiterTable(m_delimiters));

    // Counting the tokens first sizes the list exactly, so a large text never
    // holds a doubled list while it grows.
    const auto count = static_cast<std::size_t>(std::distance(tokens.begin(), tokens.end()));
    m_values.clear();
    m_values.reserve(std::max(count, rebuildCapacity));

    if (m_kind == Bin) {
        for (std::string_view token : tokens)
            m_values.push_back(readBinary(token).value);
    } else {
        const unsigned base = radixBase(m_kind);
        for (std::string_view token : tokens)
            m_values.push_back(readNumber(token, base).value);
    }
}

std::string RadixConverter::buildText(RadixKind kind) const
{
    if (m_values.empty())
        return {};

    std::size_t size = m_separator.size() * (m_values.size() - 1);
    for (std::uint32_t value : m_values)
        size += valuetext::length(value, kind);

    std::string text(size, '\0');
    char* out = text.data();
    char* const end = out + text.size();
    out = valuetext::write(out, end, m_values.front(), kind);
    for (auto it = m_values.begin() + 1; it != m_values.end(); ++it) {
        out = std::copy(m_separator.begin(), m_separator.end(), out);
        out = valuetext::write(out, end, *it, kind);
    }
    return text;
}
