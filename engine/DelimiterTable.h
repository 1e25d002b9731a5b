#pragma once

#include <engine/BitCount.h>
#include <engine/DelimiterMask.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

// A tokenizer function for boost::tokenizer that yields exactly the tokens of
// boost::char_separator with dropped delimiters, no kept delimiters and empty
// tokens dropped, and hands them out as views into the text, so cutting a
// text allocates nothing.
//
// It classifies the text in blocks of 64 bytes and keeps, for the current
// block, the bits where tokens start and end that it has not handed out yet.
// Finding the next token is then a matter of bit operations, and does not
// wait on the bytes of the token before it. When called with a position other
// than where its last token ended, it starts afresh from there.
//
// The delimiters are those of a DelimiterMask that the table only refers to:
// the mask must outlive the table and its copies (boost::tokenizer copies it
// into every iterator). The table itself is then a few words that the
// compiler can keep in registers across the tokenizer's loop.
class DelimiterTable {
public:
    explicit DelimiterTable(const DelimiterMask& mask)
        : m_mask(&mask)
    {
    }

    // The tokenizer-function interface: skip delimiters, then take the longest
    // run of other bytes as the next token. Returns false when none is left.
    // Always inlined: it runs once per token, inside the tokenizer's loop.
    // The common case is a few bit operations; only classifying the next
    // block is a call.
    [[gnu::always_inline]] bool operator()(const char*& next, const char* end, std::string_view& token)
    {
        // Most tokens start and end inside the block already classified. Ends
        // come in the same order as starts, so the first one left is this token's.
        if (m_starts != 0 && m_ends != 0 && next == m_resume && end == m_end) {
            const char* start = m_base + std::countr_zero(m_starts);
            m_starts &= m_starts - 1;
            next = m_resume = m_base + std::countr_zero(m_ends);
            m_ends &= m_ends - 1;
            token = std::string_view(start, static_cast<std::size_t>(next - start));
            return true;
        }
        return nextAcrossBlocks(next, end, token);
    }

    void reset() { m_end = nullptr; }

    // The number of tokens in [p, end), without cutting them out.
    std::size_t countTokens(const char* p, const char* end) const
    {
        std::size_t count = 0;
        std::uint64_t previousInToken = 0;
        for (; p < end; p += DelimiterMask::blockSize) {
            const std::uint64_t inToken = ~m_mask->block(p, end);
            count += static_cast<std::size_t>(bitCount(inToken & ~((inToken << 1) | previousInToken)));
            previousInToken = inToken >> 63;
        }
        return count;
    }

private:
    // The same for a token that starts or ends in a later block, or a call
    // from a position other than the last token's end.
    bool nextAcrossBlocks(const char*& next, const char* end, std::string_view& token)
    {
        if (next != m_resume || m_end != end)
            startAt(next, end);
        while (m_starts == 0) {
            if (end - m_base <= DelimiterMask::blockSize) {
                next = m_resume = end;
                return false;
            }
            load(m_base + DelimiterMask::blockSize);
        }
        const char* start = m_base + std::countr_zero(m_starts);
        m_starts &= m_starts - 1;
        while (m_ends == 0)
            load(m_base + DelimiterMask::blockSize);
        next = m_resume = m_base + std::countr_zero(m_ends);
        m_ends &= m_ends - 1;
        token = std::string_view(start, static_cast<std::size_t>(next - start));
        return true;
    }

    void startAt(const char* p, const char* end)
    {
        m_end = end;
        m_previousInToken = 0; // p is the text's start or the end of a token
        load(p);
    }

    void load(const char* base)
    {
        m_base = base;
        const std::uint64_t inToken = ~m_mask->block(base, m_end);
        const std::uint64_t afterTokenByte = (inToken << 1) | m_previousInToken;
        m_starts = inToken & ~afterTokenByte;
        m_ends = ~inToken & afterTokenByte;
        m_previousInToken = inToken >> 63;
    }

    const DelimiterMask* m_mask;
    const char* m_end = nullptr;
    const char* m_resume = nullptr;
    const char* m_base = nullptr;
    std::uint64_t m_starts = 0;
    std::uint64_t m_ends = 0;
    std::uint64_t m_previousInToken = 0;
};
