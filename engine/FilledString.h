#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Strings of exactly size characters, every one of which fill writes, given
// the first. Where the library allows it the characters are not cleared
// first, so a large text is written once instead of twice.

// A new string, in memory that is advised to take huge pages.
std::string overwrittenString(std::size_t size, const std::function<void(char*)>& fill);

// The same in text, keeping its storage where that is large enough. Until
// fill returns, text itself must not be used.
void refillString(std::string& text, std::size_t size, const std::function<void(char*)>& fill);
