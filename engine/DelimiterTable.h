#pragma once

#include <array>
#include <string_view>

// A tokenizer function for boost::tokenizer that yields exactly the tokens of
// boost::char_separator with dropped delimiters, no kept delimiters and empty
// tokens dropped, but looks each byte up in a 256-entry table and hands out
// tokens as views into the text, so cutting a text allocates nothing.
class DelimiterTable {
public:
    // char_separator takes its set as a C string, so the set ends at its first NUL.
    explicit DelimiterTable(std::string_view delimiters)
    {
        for (char c : delimiters.substr(0, delimiters.find('\0')))
            m_isDelimiter[static_cast<unsigned char>(c)] = true;
    }

    bool isDelimiter(char c) const { return m_isDelimiter[static_cast<unsigned char>(c)]; }

    // The tokenizer-function interface: skip delimiters, then take the longest
    // run of other bytes as the next token. Returns false when none is left.
    bool operator()(const char*& next, const char* end, std::string_view& token) const
    {
        while (next != end && isDelimiter(*next))
            ++next;
        if (next == end)
            return false;
        const char* start = next;
        while (next != end && !isDelimiter(*next))
            ++next;
        token = std::string_view(start, static_cast<std::size_t>(next - start));
        return true;
    }

    void reset() { }

private:
    std::array<bool, 256> m_isDelimiter {};
};
