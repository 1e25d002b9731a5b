#pragma once

#include <cstddef>
#include <functional>
#include <string>

// A string of exactly size characters, every one of which fill writes, given
// the first. Where the library allows it the characters are not cleared
// first, so a large text is written once instead of twice.
std::string overwrittenString(std::size_t size, const std::function<void(char*)>& fill);
