#include "DescriptorText.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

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

// Reads into the room until it is full, the file ends or a read fails, and
// gives the number of bytes read.
std::size_t readInto(int fd, char* room, std::size_t size)
{
    std::size_t used = 0;
    while (used < size) {
        const ssize_t got = ::read(fd, room + used, size - used);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        used += static_cast<std::size_t>(got);
    }
    return used;
}

// Grows text by room bytes read from the descriptor, and tells whether they
// filled all of it.
bool readMore(int fd, std::string& text, std::size_t room)
{
    const std::size_t used = text.size();
    std::size_t got = 0;
#if defined(__cpp_lib_string_resize_and_overwrite)
    text.resize_and_overwrite(used + room, [&](char* data, std::size_t) {
        adviseHugePages(data + used, room);
        got = readInto(fd, data + used, room);
        return used + got;
    });
#else
    text.reserve(used + room);
    adviseHugePages(text.data() + used, room);
    text.resize(used + room);
    got = readInto(fd, text.data() + used, room);
    text.resize(used + got);
#endif
    return got == room;
}

}

void appendDescriptorText(int fd, std::string& text, std::size_t expected)
{
    // A byte beyond the expected size finds the end of the file without
    // growing the text again.
    std::size_t room = std::max(expected, kChunk) + 1;
    while (readMore(fd, text, room))
        room = std::max(text.size() / 2, kChunk);
    if (text.capacity() > text.size() + kChunk)
        text.shrink_to_fit();
}
