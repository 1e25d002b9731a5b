/*
 * Fills one buffer from a file range, splitting large ranges over several threads. Positioned
 * reads let the threads share the descriptor, and each writes only its own stretch of the buffer.
 * The calling thread reads the first part and any part that got no thread, joins the others, and
 * then adds up the unbroken run of bytes from the start.
 */
#include "FileRange.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <exception>
#include <thread>

#include <unistd.h>

namespace {

// Parts smaller than this are not worth a thread.
constexpr std::size_t kPartBytes = std::size_t { 16 } << 20;
// Beyond a few parts the memory's bandwidth, not the threads, sets the pace.
constexpr std::size_t kMaxParts = 4;

// pread may give less than asked, so it is repeated from where it stopped. An interrupted call is
// retried; end of file or another error ends the loop with the count so far.
std::size_t readPart(int fd, char* data, std::size_t size, off_t offset)
{
    std::size_t used = 0;
    while (used < size) {
        const ssize_t got = ::pread(fd, data + used, size - used, offset + static_cast<off_t>(used));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        used += static_cast<std::size_t>(got);
    }
    return used;
}

}

std::size_t readFileRange(int fd, char* data, std::size_t size, off_t offset)
{
    // hardware_concurrency() may return 0 when the number is not known.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // With four cores or more, 40 MiB gives 2 parts and 100 MiB gives 6, cut to 4. Anything below
    // 32 MiB stays in one part, read without a new thread.
    const std::size_t parts = std::clamp<std::size_t>(size / kPartBytes, 1, std::min(kMaxParts, cores));
    // Rounded up so that the parts cover the whole size; start() stops at size, which makes the
    // last part the shorter one.
    const std::size_t partSize = (size + parts - 1) / parts;
    const auto start = [&](std::size_t part) { return std::min(part * partSize, size); };
    const auto length = [&](std::size_t part) { return start(part + 1) - start(part); };

    std::array<std::size_t, kMaxParts> got {};
    const auto read = [&](std::size_t part) {
        got[part] = readPart(fd, data + start(part), length(part), offset + static_cast<off_t>(start(part)));
    };
    std::array<std::thread, kMaxParts> threads;
    std::size_t started = 1;
    try {
        for (; started < parts; ++started)
            threads[started] = std::thread(read, started);
    } catch (const std::exception&) {
        // The parts that no thread could be made for are read here.
    }
    read(0);
    for (std::size_t part = started; part < parts; ++part)
        read(part);
    // The threads use this function's locals by reference, so all must be joined before the counts
    // are read or the function returns.
    for (std::size_t part = 1; part < started; ++part)
        threads[part].join();

    std::size_t total = 0;
    for (std::size_t part = 0; part < parts; ++part) {
        total += got[part];
        // Bytes after a short part would leave a gap in data, so they are not counted: if the
        // second of three parts is short, the third is left out even when it was read in full.
        if (got[part] < length(part))
            break;
    }
    return total;
}
