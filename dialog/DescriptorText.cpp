#include "DescriptorText.h"

#include "FileRange.h"

#include <engine/HugePages.h>

#include <algorithm>

namespace {

constexpr std::size_t kChunk = std::size_t { 1 } << 20;

// Grows text by room bytes read from the file at offset, and tells whether
// they filled all of it.
bool readMore(int fd, std::string& text, std::size_t room, off_t offset)
{
    const std::size_t used = text.size();
    std::size_t got = 0;
#if defined(__cpp_lib_string_resize_and_overwrite)
    text.resize_and_overwrite(used + room, [&](char* data, std::size_t) {
        adviseHugePages(data + used, room);
        got = readFileRange(fd, data + used, room, offset);
        return used + got;
    });
#else
    text.reserve(used + room);
    adviseHugePages(text.data() + used, room);
    text.resize(used + room);
    got = readFileRange(fd, text.data() + used, room, offset);
    text.resize(used + got);
#endif
    return got == room;
}

}

std::string descriptorText(int fd, std::size_t expected)
{
    std::string text;
    // A byte beyond the expected size finds the end of the file without
    // growing the text again.
    std::size_t room = std::max(expected, kChunk) + 1;
    off_t offset = 0;
    while (readMore(fd, text, room, offset)) {
        offset += static_cast<off_t>(room);
        room = std::max(text.size() / 2, kChunk);
    }
    if (text.capacity() > text.size() + kChunk)
        text.shrink_to_fit();
    return text;
}
