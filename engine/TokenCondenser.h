#pragma once

#include <cstddef>
#include <string>

// Shortens the beginning of a token that has not ended yet, so that a very
// long token can be read without keeping all of it. After the call, partial
// followed by any rest of the token reads exactly as the old partial followed
// by that rest, in a word of any size up to 64 bits: same value, same status.
// base is 16, 10 or 8 for the number reader, 2 for the binary rule and 0 for
// readPrefixedNumber. The result is at most maxCondensedLength characters long.
//
// Only runs whose length cannot matter are shortened: leading white space,
// leading zeros, digits past the most a 64-bit value can have, everything after
// the end of the number, the binary characters after the 64th, and the
// separators between digits of readPrefixedNumber's rule.
namespace tokencondenser {

// A space, a sign, 0b and a separator, 16 zeros, 65 digits and 2 more.
inline constexpr std::size_t maxCondensedLength = 88;

void condense(std::string& partial, unsigned base);

} // namespace tokencondenser
