#pragma once

#include "LineLayout.h"
#include "PieceTable.h"

#include <array>
#include <cstddef>
#include <vector>

// One visual line: its first byte, the end of what it shows, and the first
// byte of the line after it.
struct VisualLine {
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t next = 0;
};

// The visual lines of a text under one layout, found lazily. The text is
// wrapped from its start into blocks of whole lines, a block at a time, as
// far as a question needs or wrapMore goes; a block keeps only its size and
// line count, and the line starts of the last blocks asked about are wrapped
// again and cached. An edit re-wraps from a little before it until the lines
// meet an old block start again; when they do not, the index ends there and
// wraps on lazily.
class WrapIndex {
public:
    // Starts over for text, which must outlive the index or the next reset.
    void reset(const PieceTable& text, const LineLayout& layout);

    // Wraps at least bytes more of the text, or the rest of it.
    void wrapMore(std::size_t bytes);

    bool complete() const { return m_complete; }
    std::size_t wrappedBytes() const { return m_frontier; }

    // The number of lines, exact once complete, else guessed from the part
    // wrapped so far.
    std::size_t estimatedLineCount() const;

    // n, or the last line when the text has fewer lines.
    std::size_t clampLine(std::size_t n);
    VisualLine line(std::size_t n);
    std::size_t lineOf(std::size_t offset);

    // Follows an edit that replaced removed bytes at pos by inserted bytes;
    // the text has already changed.
    void replaced(std::size_t pos, std::size_t removed, std::size_t inserted);

    const LineLayout& layout() const { return m_layout; }

private:
    struct Block {
        std::size_t start = 0;
        std::size_t bytes = 0;
        std::size_t firstLine = 0;
        std::size_t lines = 0;
    };
    struct CachedStarts {
        std::size_t block = static_cast<std::size_t>(-1);
        std::vector<std::size_t> starts;
    };

    std::size_t knownLineCount() const;
    void ensureLine(std::size_t n);
    void ensureOffset(std::size_t offset);
    void wrapBlock();
    void pushBlock(Block block);
    void finish();
    void forgetCachedStarts();
    std::size_t blockOfOffset(std::size_t offset) const;
    std::size_t blockOfLine(std::size_t n) const;
    const std::vector<std::size_t>& startsOf(std::size_t block);

    const PieceTable* m_text = nullptr;
    LineLayout m_layout;
    std::vector<Block> m_blocks;
    std::size_t m_frontier = 0;
    std::size_t m_wrappedLines = 0;
    bool m_complete = false;
    bool m_finalEmptyLine = false;
    std::array<CachedStarts, 2> m_cache;
    std::size_t m_cacheVictim = 0;
};
