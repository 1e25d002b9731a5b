#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace escapes {

// The text of an option value with its backslash escapes replaced: \t \n \r
// \v \f \a \b \0 \\ and \xHH with two hexadecimal digits. Throws
// std::invalid_argument for any other escape or a lone backslash at the end.
std::string unescape(std::string_view text);

// Appends text as a message shows it: printable ASCII as it is (a backslash
// doubled), other bytes as escapes, so that no byte of it can end the line or
// steer a terminal.
void appendEscaped(std::string& out, std::string_view text);

// A token as a message shows it: escaped, at most maxShown bytes of it, and
// "..." when the token, length bytes in all, is longer than that.
std::string show(std::string_view text, std::uint64_t length);
void appendShown(std::string& out, std::string_view text, std::uint64_t length);

inline constexpr std::size_t maxShown = 40;

} // namespace escapes
