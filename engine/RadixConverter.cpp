#include <engine/RadixConverter.h>

#include "ChunkTokenizer.h"
#include "DelimiterTable.h"
#include "FilledString.h"

#include <engine/ChunkCut.h>
#include <engine/HugePages.h>
#include <engine/TailNumberReader.h>
#include <engine/ValueText.h>

#include <boost/tokenizer.hpp>

#include <array>
#include <istream>

namespace {

constexpr std::size_t initialCapacity = 2048;
constexpr std::size_t rebuildCapacity = 1024;

using Tokens = boost::tokenizer<ChunkTokenizer, const char*, std::string_view>;

// Appends one value per token. The values are gathered in a small batch on
// the stack, so that the loop keeps its place in a register instead of the
// list's end in memory, and are moved to the list a batch at a time. When the
// list has no room for a batch, the tokens still to come are counted in the
// source and room is made for exactly them, so the list grows at most once
// per rebuild and never to more than it needs.
template <unsigned Base, bool Pext = false>
void appendValues(const Tokens& tokens, const DelimiterMask& mask, const char* text, const char* source,
                  const char* textEnd, const chunkcut::ChunkDigits& digits, ValueList& values)
{
    constexpr std::size_t batchSize = 256;
    std::array<std::uint32_t, batchSize> batch;
    std::uint32_t* out = batch.data();
    const auto flush = [&](const std::uint32_t* end, const char* after) {
        const std::uint32_t* const first = batch.data();
        const auto gathered = static_cast<std::size_t>(end - first);
        if (values.capacity() - values.size() < gathered) {
            const auto rest = static_cast<std::size_t>(after - text);
            const auto size = static_cast<std::size_t>(textEnd - text);
            const std::size_t coming = DelimiterTable(mask).countTokens(source + rest, source + size);
            values.reserve(values.size() + gathered + coming);
            adviseHugePages(values.data(), values.capacity() * sizeof(std::uint32_t));
        }
        values.insert(values.end(), first, end);
        return batch.data();
    };
    for (std::string_view token : tokens) {
        if constexpr (Base == 16)
            *out++ = readHexTokenIn<std::uint32_t, Pext>(token, digits, text, textEnd).value;
        else
            *out++ = readTokenIn<Base>(token, text, textEnd).value;
        if (out == batch.data() + batchSize)
            out = flush(out, token.data() + token.size());
    }
    flush(out, textEnd);
}

// Reads the values of the text from begin to end into values, after filling
// the text from source as it goes, unless source is begin.
void rebuild(ValueList& values, RadixKind kind, const std::string& delimiters, const char* source, char* begin,
             char* end)
{
    const DelimiterMask mask(delimiters);
    const chunkcut::DelimiterSet set(mask);
    const chunkcut::Cut cut = chunkcut::best();
    // Hexadecimal tokens are read from the digits the cut leaves.
    chunkcut::ChunkDigits digits;
    const unsigned base = radixBase(kind);
    const Tokens tokens(begin, end, ChunkTokenizer(set, cut, source, begin, base == 16 ? &digits : nullptr));

    values.clear();
    values.reserve(rebuildCapacity);

    switch (base) {
    case 2: appendValues<2>(tokens, mask, begin, source, end, digits, values); break;
    case 16:
        if (numberreader::hasFastPext())
            appendValues<16, true>(tokens, mask, begin, source, end, digits, values);
        else
            appendValues<16>(tokens, mask, begin, source, end, digits, values);
        break;
    case 8: appendValues<8>(tokens, mask, begin, source, end, digits, values); break;
    default: appendValues<10>(tokens, mask, begin, source, end, digits, values); break;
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
    // The text is copied as it is cut, while each chunk is in the cache. Two
    // captures fit the function object itself, so the call allocates nothing.
    refillString(m_input, text.size(), [this, &text](char* data) {
        rebuild(m_values, m_kind, m_delimiters, text.data(), data, data + text.size());
    });
}

void RadixConverter::parse(std::string&& text, RadixKind kind, const std::string& delimiters)
{
    m_kind = kind;
    m_delimiters = delimiters;
    m_input = std::move(text);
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
    char* const begin = m_input.data();
    rebuild(m_values, m_kind, m_delimiters, begin, begin, begin + m_input.size());
}

std::string RadixConverter::buildText(RadixKind kind) const
{
    const std::size_t size = valuetext::joinedLength(m_values, kind, m_separator.size());
    return overwrittenString(size, [&](char* data) {
        valuetext::writeJoined(data, data + size, m_values, kind, m_separator);
    });
}
