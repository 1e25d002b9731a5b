// Loads arbitrary bytes with an arbitrary kind and delimiter set and checks
// that every token gives exactly one value, that each value is what the plain
// number reader makes of its token, that a stream load gives the same list,
// and that the list written out and read back in the same kind is unchanged.
//
// Input: byte 0 picks the kind (4 and 5 stand for kinds outside 0 to 3),
// byte 1 modulo 9 is the number of delimiter bytes that follow, and the rest
// is the text.

#include <engine/NumberReader.h>
#include <engine/RadixConverter.h>

#include <boost/tokenizer.hpp>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The characters that the forms of a kind can contain.
std::string_view formCharacters(RadixKind kind)
{
    switch (normalizedKind(kind)) {
    case Hex: return "0123456789abcdefx";
    case Oct: return "01234567";
    case Bin: return "01";
    case Dec: break;
    }
    return "0123456789";
}

std::uint32_t plainRead(std::string_view token, RadixKind kind)
{
    return normalizedKind(kind) == Bin ? readBinary(token).value : readNumber(token, radixBase(kind)).value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const auto kind = static_cast<RadixKind>(data[0] % 6);
    const std::size_t delimiterCount = data[1] % 9;
    if (size < 2 + delimiterCount)
        return 0;
    const char* const bytes = reinterpret_cast<const char*>(data);
    const std::string delimiters(bytes + 2, delimiterCount);
    const std::string text(bytes + 2 + delimiterCount, size - 2 - delimiterCount);

    RadixConverter converter;
    converter.parse(text, kind, delimiters);
    ValueList values;
    converter.copyValues(values);

    const boost::char_separator<char> separator(delimiters.c_str(), "", boost::drop_empty_tokens);
    const boost::tokenizer<boost::char_separator<char>> tokens(text, separator);
    const std::vector<std::string> expectedTokens(tokens.begin(), tokens.end());
    check(values.size() == expectedTokens.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        check(values[i] == plainRead(expectedTokens[i], kind));

    std::istringstream stream(text);
    RadixConverter streamed;
    streamed.parseStream(stream, kind, delimiters);
    ValueList streamedValues;
    check(streamed.copyValues(streamedValues) == values);

    // Written with the whole delimiter set as separator, the list reads back
    // the same, provided no delimiter can occur inside a form. A NUL ends the
    // set, as it does for char_separator.
    const std::string effective = delimiters.substr(0, delimiters.find('\0'));
    if (!effective.empty() && effective.find_first_of(formCharacters(kind)) == std::string::npos) {
        const std::string written = converter.format(kind, effective);
        RadixConverter reader;
        reader.parse(written, kind, delimiters);
        ValueList readBack;
        check(reader.copyValues(readBack) == values);
        check(reader.format(kind, effective) == written);
    }
    return 0;
}
