/*
 * Parses a comma-separated field list into inclusive ranges, one for each item, kept in the order
 * given without sorting or merging. Every number goes through one strict check, and the first bad
 * item throws.
 */
#include "FieldList.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

// A field number: digits only, from 1 on.
std::uint64_t fieldNumber(std::string_view text, std::string_view list)
{
    std::uint64_t number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be consumed, so "4x", a sign, an empty text and a number past 64 bits
    // are all refused.
    if (text.empty() || error != std::errc() || stop != end)
        throw std::invalid_argument("--fields: '" + std::string(list) + "' is no list of fields, as 2, 1,3, 2-4 or 3-");
    if (number == 0)
        throw std::invalid_argument("--fields: fields are counted from 1");
    return number;
}

} // namespace

FieldList FieldList::parse(std::string_view text)
{
    FieldList list;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // For the last item comma is npos, and substr cuts the oversized length at the end of the
        // text.
        const std::string_view item = text.substr(start, comma - start);
        Range range {};
        const std::size_t dash = item.find('-');
        if (dash == std::string_view::npos || item.size() == 1) {
            range.first = range.last = fieldNumber(item, text); // also refuses an empty item and a lone dash
        } else {
            // An open side takes the limit: "-2" becomes 1 to 2, and "3-" runs from 3 to the
            // largest 64-bit number.
            range.first = dash == 0 ? 1 : fieldNumber(item.substr(0, dash), text);
            range.last = dash + 1 == item.size() ? std::numeric_limits<std::uint64_t>::max()
                                                 : fieldNumber(item.substr(dash + 1), text);
            if (range.last < range.first)
                throw std::invalid_argument("--fields: the range '" + std::string(item) + "' decreases");
        }
        list.m_ranges.push_back(range);
        if (comma == std::string_view::npos)
            return list;
        start = comma + 1;
    }
}
