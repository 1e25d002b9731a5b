#pragma once

#include "LineFeeds.h"

#include <engine/BitCount.h>
#include <engine/DelimiterMask.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// A place in a text: 1-based line and 1-based byte column. Only a line feed
// ends a line, so the carriage return of a CR LF pair is the last byte of its
// line and leaves the columns of the next line alone.
struct TextPosition {
    std::uint64_t line = 1;
    std::uint64_t column = 1;
};

// Turns offsets into lines and columns for a text that passes by in chunks:
// each chunk's line feeds are counted once, up to the offsets asked for,
// which must come in increasing order within the chunk. A chunk in which a
// place is asked for has its line feeds marked in bits first, so that the
// places of the many tokens of a chunk cost a few word operations each.
class LineCounter {
public:
    // Starts a text, or a part of one whose first line is line and starts at lineStart.
    void reset(std::uint64_t line = 1, std::uint64_t lineStart = 0)
    {
        m_line = line;
        m_lineStart = lineStart;
    }

    void startChunk(const char* data, std::uint64_t offset, std::size_t size)
    {
        m_data = data;
        m_offset = offset;
        m_size = size;
        m_counted = 0;
        m_marked = false;
        m_wanted = false;
    }

    // The place of the byte at offset, which lies in the current chunk.
    [[gnu::always_inline]] TextPosition positionOf(std::uint64_t offset)
    {
        const std::size_t end = offset - m_offset;
        if (m_marked) {
            countMarkedTo(end);
        } else {
            // The first place is found by counting; a second one is worth the marks.
            countTo(end);
            if (m_wanted)
                markFeeds();
            m_wanted = true;
        }
        return { m_line, offset - m_lineStart + 1 };
    }

    void finishChunk()
    {
        if (m_marked)
            countMarkedTo(m_size);
        else
            countTo(m_size);
    }

private:
    static constexpr std::size_t blockSize = DelimiterMask::blockSize;

    [[gnu::noinline]] void markFeeds()
    {
        m_marked = true;
        m_feeds.resize((m_size + blockSize - 1) / blockSize);
        for (std::size_t i = 0; i < m_feeds.size(); ++i)
            m_feeds[i] = m_newline.block(m_data + i * blockSize, m_data + m_size);
        // Past the end the mask counts every byte a delimiter.
        if (m_size % blockSize != 0)
            m_feeds.back() &= ~(~std::uint64_t { 0 } << (m_size % blockSize));
    }

    void countMarkedTo(std::size_t end)
    {
        for (std::size_t at = m_counted; at < end;) {
            const std::size_t next = std::min(end, (at / blockSize + 1) * blockSize);
            std::uint64_t feeds = m_feeds[at / blockSize] >> (at % blockSize);
            if (next - at < blockSize)
                feeds &= ~(~std::uint64_t { 0 } << (next - at));
            if (feeds != 0) {
                // Most often one line feed lies between two places.
                m_line += (feeds & (feeds - 1)) == 0 ? 1 : bitCount(feeds);
                m_lineStart = m_offset + at + std::bit_width(feeds);
            }
            at = next;
        }
        m_counted = std::max(m_counted, end);
    }

    void countTo(std::size_t end)
    {
        const char* const from = m_data + m_counted;
        const std::size_t size = end - m_counted;
        m_counted = end;
        const std::uint64_t feeds = countLineFeeds(from, size);
        if (feeds == 0)
            return;
        m_line += feeds;
        const auto* last = static_cast<const char*>(memrchr(from, '\n', size));
        m_lineStart = m_offset + static_cast<std::uint64_t>(last - m_data) + 1;
    }

    DelimiterMask m_newline { "\n" };
    const char* m_data = nullptr;
    std::uint64_t m_offset = 0;
    std::size_t m_size = 0;
    std::size_t m_counted = 0;
    bool m_marked = false; // whether m_feeds holds this chunk's line feeds
    bool m_wanted = false; // whether a place was asked for in this chunk
    std::vector<std::uint64_t> m_feeds;
    std::uint64_t m_line = 1;
    std::uint64_t m_lineStart = 0;
};
