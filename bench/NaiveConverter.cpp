/*
 * Splits text into tokens and reads each with the standard library, then writes values back
 * through one stream. A token that cannot be read becomes 0 and keeps its place in the list, so
 * later values do not shift.
 */
#include "NaiveConverter.h"

#include <boost/tokenizer.hpp>

#include <bitset>
#include <sstream>
#include <stdexcept>

namespace naive {

ValueList parse(const std::string& text, RadixKind kind, const std::string& delimiters)
{
    const boost::char_separator<char> separator(delimiters.c_str(), "", boost::drop_empty_tokens);
    const boost::tokenizer<boost::char_separator<char>> tokens(text, separator);
    ValueList values;
    for (const std::string& token : tokens) {
        std::uint32_t value = 0;
        if (kind == Bin) {
            try {
                // The bitset throws on a character other than 0 and 1, so a prefixed literal such
                // as 0b1 ends as 0.
                value = static_cast<std::uint32_t>(std::bitset<32>(token).to_ulong());
            } catch (const std::invalid_argument&) {
                value = 0;
            }
        } else {
            std::istringstream in(token);
            if (kind == Hex)
                in >> std::hex;
            else if (kind == Oct)
                in >> std::oct;
            // A value above 32 bits also fails here, and the stream has then stored the maximum,
            // so it is set to 0.
            if (!(in >> value))
                value = 0;
        }
        values.push_back(value);
    }
    return values;
}

std::string format(const ValueList& values, RadixKind kind, const std::string& separator)
{
    std::ostringstream out;
    // The base shows as 0x or a leading 0, but a zero is written as a plain 0.
    out << std::showbase;
    if (kind == Hex)
        out << std::hex;
    else if (kind == Oct)
        out << std::oct;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0)
            out << separator;
        if (kind == Bin)
            out << std::bitset<32>(values[i]);
        else
            out << values[i];
    }
    return out.str();
}

} // namespace naive
