/*
 * Makes strings whose characters a callback writes, either in fresh memory or in a string's
 * existing storage.
 */
#include "FilledString.h"

#include <engine/HugePages.h>

void refillString(std::string& text, std::size_t size, const std::function<void(char*)>& fill)
{
#if defined(__cpp_lib_string_resize_and_overwrite)
    text.resize_and_overwrite(size, [&fill](char* data, std::size_t count) {
        fill(data);
        return count;
    });
#else
    text.resize(size);
    fill(text.data());
#endif
}

std::string overwrittenString(std::size_t size, const std::function<void(char*)>& fill)
{
    std::string text;
    // Reserved in full, so that refillString does not reallocate and leave the advised memory.
    text.reserve(size);
    adviseHugePages(text.data(), size);
    refillString(text, size, fill);
    return text;
}
