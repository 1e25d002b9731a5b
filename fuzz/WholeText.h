#pragma once

#include <engine/NumberReader.h>
#include <engine/RadixKind.h>
#include <engine/TokenScanner.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

// A text's tokens and their reads found the plain way, on the whole text at
// once, for the fuzzers to hold the streaming code against.
namespace wholetext {

struct Token {
    std::uint64_t offset;
    std::string_view text;
};

// The longest runs of bytes outside the set, which for RadixConverter ends at its first NUL.
inline std::vector<Token> tokens(std::string_view text, std::string_view delimiters, NulInSet nul = NulInSet::EndsTheSet)
{
    if (nul == NulInSet::EndsTheSet)
        delimiters = delimiters.substr(0, delimiters.find('\0'));
    std::vector<Token> found;
    std::size_t i = 0;
    while (i < text.size()) {
        if (delimiters.find(text[i]) != std::string_view::npos) {
            ++i;
            continue;
        }
        const std::size_t end = std::min(text.find_first_of(delimiters, i), text.size());
        found.push_back({ i, text.substr(i, end - i) });
        i = end;
    }
    return found;
}

// The read of a whole token with the plain readers, by RadixConverter's rules or others.
inline BasicReadResult<std::uint64_t> read(std::string_view token, const ScanRules& rules)
{
    return rules.read(token);
}

inline BasicReadResult<std::uint64_t> read(std::string_view token, RadixKind kind)
{
    return read(token, ScanRules::of(kind));
}

} // namespace wholetext
