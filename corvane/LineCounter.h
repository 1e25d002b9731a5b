#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

// A place in a text: 1-based line and 1-based byte column. Only a line feed
// ends a line, so the carriage return of a CR LF pair is the last byte of its
// line and leaves the columns of the next line alone.
struct TextPosition {
    std::uint64_t line = 1;
    std::uint64_t column = 1;
};

// Turns offsets into lines and columns for a text that passes by in chunks:
// each chunk's line feeds are counted once, up to the offsets asked for,
// which must come in increasing order within the chunk.
class LineCounter {
public:
    void reset() { *this = LineCounter(); }

    void startChunk(const char* data, std::uint64_t offset, std::size_t size)
    {
        m_data = data;
        m_offset = offset;
        m_size = size;
        m_counted = 0;
    }

    // The place of the byte at offset, which lies in the current chunk.
    TextPosition positionOf(std::uint64_t offset)
    {
        countTo(static_cast<std::size_t>(offset - m_offset));
        return { m_line, offset - m_lineStart + 1 };
    }

    void finishChunk() { countTo(m_size); }

private:
    void countTo(std::size_t end)
    {
        const char* const from = m_data + m_counted;
        const std::size_t size = end - m_counted;
        m_counted = end;
        const auto feeds = static_cast<std::uint64_t>(std::count(from, from + size, '\n'));
        if (feeds == 0)
            return;
        m_line += feeds;
        const auto* last = static_cast<const char*>(memrchr(from, '\n', size));
        m_lineStart = m_offset + static_cast<std::uint64_t>(last - m_data) + 1;
    }

    const char* m_data = nullptr;
    std::uint64_t m_offset = 0;
    std::size_t m_size = 0;
    std::size_t m_counted = 0;
    std::uint64_t m_line = 1;
    std::uint64_t m_lineStart = 0;
};
