#include "DescriptorText.h"

#include "FileRange.h"

#include <algorithm>
#include <cstdint>

#include <sys/mman.h>

namespace {

constexpr std::size_t kChunk = std::size_t { 1 } << 20;

// Asks the system to back the whole 2 MB pages of the room with huge pages
// when they are first touched, where it offers that (Linux transparent huge
// pages in "madvise" mode): reading a large file then takes one page fault
// per 2 MB instead of one per 4 KB, which on some machines costs more than
// the read itself. Advice only; a room under a few huge pages is left alone.
void adviseHugePages([[maybe_unused]] char* room, [[maybe_unused]] std::size_t size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t hugePage = std::uintptr_t { 2 } << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(room);
    const std::uintptr_t first = (begin + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t last = (begin + size) & ~(hugePage - 1);
    if (last >= first + 2 * hugePage)
        static_cast<void>(::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE));
#endif
}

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
