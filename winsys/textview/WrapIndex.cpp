#include "textview/WrapIndex.h"

#include <algorithm>
#include <cassert>

namespace {

// A block of about this many bytes is wrapped again in a few tens of
// microseconds, which bounds every question and most edits. A question wraps
// a block at a time, so the first lines of a new text cost one block,
// whatever the text's size.
constexpr std::size_t kBlockBytes = 32 * 1024;

// How far past an edit its re-wrap looks for the old lines before it gives
// up and leaves the rest to the lazy wrap.
constexpr std::size_t kResyncBytes = 1024 * 1024;

}

void WrapIndex::reset(const PieceTable& text, const LineLayout& layout)
{
    m_text = &text;
    m_layout = layout;
    m_blocks.clear();
    m_frontier = 0;
    m_wrappedLines = 0;
    m_complete = false;
    m_finalEmptyLine = false;
    forgetCachedStarts();
}

void WrapIndex::wrapMore(std::size_t bytes)
{
    if (m_complete)
        return;
    const std::size_t goal = m_frontier + std::min(bytes, m_text->size() - m_frontier);
    do
        wrapBlock();
    while (!m_complete && m_frontier < goal);
}

// Wraps the whole lines of about a block from the frontier on.
void WrapIndex::wrapBlock()
{
    const ByteReader text(*m_text);
    std::size_t s = m_frontier;
    Block block { s, 0, m_wrappedLines, 0 };
    while (s < text.size() && s - block.start < kBlockBytes) {
        s = m_layout.nextLineStart(text, s);
        ++block.lines;
    }
    block.bytes = s - block.start;
    if (block.bytes > 0)
        pushBlock(block);
    m_frontier = s;
    if (s == text.size())
        finish();
}

std::size_t WrapIndex::knownLineCount() const
{
    return m_wrappedLines + (m_finalEmptyLine ? 1 : 0);
}

std::size_t WrapIndex::estimatedLineCount() const
{
    if (m_complete)
        return knownLineCount();
    if (m_frontier == 0)
        return 1;
    const double rest = static_cast<double>(m_text->size() - m_frontier);
    const double linesPerByte = static_cast<double>(m_wrappedLines) / static_cast<double>(m_frontier);
    return m_wrappedLines + 1 + static_cast<std::size_t>(rest * linesPerByte);
}

std::size_t WrapIndex::clampLine(std::size_t n)
{
    ensureLine(n);
    return std::min(n, knownLineCount() - 1);
}

VisualLine WrapIndex::line(std::size_t n)
{
    n = clampLine(n);
    if (n >= m_wrappedLines) {
        const std::size_t size = m_text->size();
        return { size, size, size };
    }
    const std::size_t b = blockOfLine(n);
    const Block& block = m_blocks[b];
    const std::vector<std::size_t>& starts = startsOf(b);
    const std::size_t i = n - block.firstLine;
    VisualLine result;
    result.start = starts[i];
    result.next = i + 1 < starts.size() ? starts[i + 1] : block.start + block.bytes;
    result.end = LineLayout::contentEnd(*m_text, result.start, result.next);
    return result;
}

std::size_t WrapIndex::lineOf(std::size_t offset)
{
    offset = std::min(offset, m_text->size());
    ensureOffset(offset);
    if (m_blocks.empty() || (m_finalEmptyLine && offset == m_text->size()))
        return knownLineCount() - 1;
    const std::size_t b = blockOfOffset(offset);
    const std::vector<std::size_t>& starts = startsOf(b);
    const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
    return m_blocks[b].firstLine + static_cast<std::size_t>(after - starts.begin()) - 1;
}

void WrapIndex::replaced(std::size_t pos, std::size_t removed, std::size_t inserted)
{
    forgetCachedStarts();
    if (m_blocks.empty()) {
        reset(*m_text, m_layout);
        return;
    }

    // A change can move a word back onto the line before, and in one corner
    // case onto the line before that, so the re-wrap starts two lines earlier.
    std::size_t k = blockOfOffset(std::min(pos, m_frontier));
    for (std::size_t lines = 0; k > 0 && lines < 2;)
        lines += m_blocks[--k].lines;

    // Old blocks that start after the edit are where the new lines may meet
    // the old ones again; from there on the old blocks hold, moved.
    std::vector<Block> old;
    for (std::size_t i = k + 1; i < m_blocks.size(); ++i) {
        if (m_blocks[i].start >= pos + removed) {
            Block moved = m_blocks[i];
            moved.start = moved.start - removed + inserted;
            old.push_back(moved);
        }
    }
    const bool wasComplete = m_complete;
    const std::size_t oldFrontier = m_frontier;
    std::size_t s = m_blocks[k].start;
    m_wrappedLines = m_blocks[k].firstLine;
    m_blocks.resize(k);
    m_complete = false;
    m_finalEmptyLine = false;

    const ByteReader text(*m_text);
    const std::size_t giveUp = pos + inserted + kResyncBytes;
    // An index that was not complete may end once the lines have passed the
    // edit and every old block without meeting one: as far as it reached
    // before, the lazy wrap goes on from there as it would have.
    const std::size_t reachedBefore
        = std::max(pos + inserted, oldFrontier >= pos + removed ? oldFrontier - removed + inserted : 0);
    auto candidate = old.begin();
    Block block { s, 0, m_wrappedLines, 0 };
    for (;;) {
        while (candidate != old.end() && candidate->start < s)
            ++candidate;
        const bool resynced = candidate != old.end() && candidate->start == s;
        const bool caughtUp = !wasComplete && candidate == old.end() && s >= reachedBefore;
        if (resynced || s == text.size() || s > giveUp || caughtUp || s - block.start >= kBlockBytes) {
            block.bytes = s - block.start;
            if (block.bytes > 0)
                pushBlock(block);
            block = Block { s, 0, m_wrappedLines, 0 };
        }
        if (resynced) {
            for (; candidate != old.end(); ++candidate)
                pushBlock(Block { candidate->start, candidate->bytes, m_wrappedLines, candidate->lines });
            m_frontier = oldFrontier - removed + inserted;
            if (wasComplete)
                finish();
            return;
        }
        if (s == text.size()) {
            m_frontier = s;
            finish();
            return;
        }
        if (s > giveUp || caughtUp) {
            m_frontier = s;
            return;
        }
        s = m_layout.nextLineStart(text, s);
        ++block.lines;
    }
}

void WrapIndex::ensureLine(std::size_t n)
{
    while (!m_complete && m_wrappedLines <= n)
        wrapBlock();
}

void WrapIndex::ensureOffset(std::size_t offset)
{
    while (!m_complete && m_frontier <= offset)
        wrapBlock();
}

void WrapIndex::pushBlock(Block block)
{
    m_blocks.push_back(block);
    m_wrappedLines += block.lines;
}

// The text ends in an empty line when it is empty or ends with a line feed.
void WrapIndex::finish()
{
    m_complete = true;
    m_finalEmptyLine = m_text->empty() || m_text->at(m_text->size() - 1) == '\n';
}

void WrapIndex::forgetCachedStarts()
{
    for (CachedStarts& cached : m_cache)
        cached.block = static_cast<std::size_t>(-1);
}

std::size_t WrapIndex::blockOfOffset(std::size_t offset) const
{
    const auto after = std::upper_bound(m_blocks.begin(), m_blocks.end(), offset,
        [](std::size_t value, const Block& block) { return value < block.start; });
    return static_cast<std::size_t>(after - m_blocks.begin()) - 1;
}

std::size_t WrapIndex::blockOfLine(std::size_t n) const
{
    const auto after = std::upper_bound(m_blocks.begin(), m_blocks.end(), n,
        [](std::size_t value, const Block& block) { return value < block.firstLine; });
    return static_cast<std::size_t>(after - m_blocks.begin()) - 1;
}

const std::vector<std::size_t>& WrapIndex::startsOf(std::size_t b)
{
    for (const CachedStarts& cached : m_cache) {
        if (cached.block == b)
            return cached.starts;
    }
    CachedStarts& cached = m_cache[m_cacheVictim];
    m_cacheVictim = (m_cacheVictim + 1) % m_cache.size();
    const Block& block = m_blocks[b];
    const ByteReader text(*m_text);
    cached.block = b;
    cached.starts.clear();
    for (std::size_t s = block.start; s < block.start + block.bytes; s = m_layout.nextLineStart(text, s))
        cached.starts.push_back(s);
    assert(cached.starts.size() == block.lines);
    return cached.starts;
}
