#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The line feeds in [data, data + size), counted sixteen bytes at a time in
// a vector of byte counts that is summed before any count can pass 127. The
// compiler's vector types make plain code where the processor has no vectors.
inline std::uint64_t countLineFeeds(const char* data, std::size_t size)
{
    using Bytes = signed char __attribute__((vector_size(16)));
    constexpr std::size_t width = sizeof(Bytes);
    constexpr std::size_t maxRun = 127;
    const Bytes feed = Bytes {} + '\n';
    std::uint64_t count = 0;
    std::size_t at = 0;
    while (size - at >= width) {
        const std::size_t run = std::min((size - at) / width, maxRun);
        Bytes counts {};
        for (std::size_t i = 0; i < run; ++i, at += width) {
            Bytes block;
            std::memcpy(&block, data + at, width);
            counts -= block == feed; // -1 where a byte is a line feed
        }
        for (std::size_t i = 0; i < width; ++i)
            count += static_cast<std::uint64_t>(counts[i]);
    }
    for (; at < size; ++at)
        count += data[at] == '\n';
    return count;
}
