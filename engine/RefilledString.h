#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Gives text exactly size characters, every one of which fill writes, given
// the first, keeping its storage where that is large enough. Where the
// library allows it the characters are not cleared first, so a large text is
// written once instead of twice. Until fill returns, text itself must not be
// used.
void refillString(std::string& text, std::size_t size, const std::function<void(char*)>& fill);
