#pragma once

#include <engine/ChunkCut.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// A tokenizer function for boost::tokenizer that yields exactly the tokens of
// boost::char_separator with dropped delimiters, no kept delimiters and empty
// tokens dropped, as views into the text, like DelimiterTable; it cuts the
// text a chunk at a time into the list of its edges (ChunkCut.h), so that
// handing out a token is two reads from that list.
//
// It may also fill the text as it goes: given a source of the same length,
// it copies each chunk from there while classifying it, and a few bytes
// beyond, so that the block readers find the bytes after a token in place.
// The walk must then start at the text's start and go to its end, as a
// tokenizer's does, before the text is complete.
//
// When called with a position other than where its last token ended, it
// starts afresh from there. The set must outlive the function and its copies.
class ChunkTokenizer {
public:
    // The bytes the block readers may read from a token's start.
    static constexpr std::size_t readAhead = 64;

    ChunkTokenizer(const chunkcut::DelimiterSet& set, chunkcut::Cut cut)
        : m_set(&set)
        , m_cut(cut)
    {
    }

    // As above, filling the text that starts at text from source, unless it
    // is the text itself. With digits, every chunk's hexadecimal digits are
    // left there too; the tokens handed out end in the chunk that digits holds.
    ChunkTokenizer(const chunkcut::DelimiterSet& set, chunkcut::Cut cut, const char* source, char* text,
                   chunkcut::ChunkDigits* digits = nullptr)
        : m_set(&set)
        , m_cut(cut)
        , m_source(source == text ? nullptr : source)
        , m_text(text)
        , m_digits(digits)
    {
    }

    // Always inlined: it runs once per token, inside the tokenizer's loop.
    [[gnu::always_inline]] bool operator()(const char*& next, const char* end, std::string_view& token)
    {
        if (m_index + 2 <= m_count && next == m_resume && end == m_end) {
            const char* const start = m_base + m_edges[m_index];
            next = m_resume = m_base + m_edges[m_index + 1];
            m_index += 2;
            token = std::string_view(start, static_cast<std::size_t>(next - start));
            return true;
        }
        return nextAcrossChunks(next, end, token);
    }

    void reset() { m_end = nullptr; }

private:
    // The same for a token whose end lies in a later chunk, at the end of a
    // chunk's list, or from a position other than the last token's end.
    [[gnu::noinline]] bool nextAcrossChunks(const char*& next, const char* end, std::string_view& token)
    {
        if (next != m_resume || end != m_end)
            startAt(next, end);
        for (;;) {
            if (m_index + 2 <= m_count) {
                const char* const start = m_base + m_edges[m_index];
                m_index += 2;
                return hand(start, m_base + m_edges[m_index - 1], next, token);
            }
            if (m_index < m_count) {
                m_open = m_base + m_edges[m_index]; // a token that goes on into the next chunk
                m_index = m_count;
            }
            if (m_following == end) {
                if (m_open == nullptr) {
                    next = m_resume = end;
                    return false;
                }
                return handOpen(end, next, token);
            }
            load();
            if (m_open != nullptr && m_count != 0) {
                m_index = 1;
                return handOpen(m_base + m_edges[0], next, token);
            }
        }
    }

    bool hand(const char* start, const char* stop, const char*& next, std::string_view& token)
    {
        next = m_resume = stop;
        token = std::string_view(start, static_cast<std::size_t>(stop - start));
        return true;
    }

    // Hands out the token that began in an earlier chunk.
    bool handOpen(const char* stop, const char*& next, std::string_view& token)
    {
        const char* const start = m_open;
        m_open = nullptr;
        return hand(start, stop, next, token);
    }

    void startAt(const char* p, const char* end)
    {
        m_end = end;
        m_following = p;
        m_open = nullptr;
        m_inToken = 0; // p is the text's start or the end of a token, or taken as either
        m_index = m_count = 0;
    }

    void load()
    {
        m_base = m_following;
        const std::size_t left = static_cast<std::size_t>(m_end - m_base);
        const std::size_t size = left < chunkcut::chunkBytes ? left : chunkcut::chunkBytes;
        m_following = m_base + size;
        m_index = 0;
        std::uint8_t* const digits = m_digits == nullptr ? nullptr : m_digits->values.data();
        if (m_digits != nullptr)
            m_digits->base = m_base;
        if (m_source == nullptr) {
            m_count = m_cut(*m_set, m_base, nullptr, size, m_inToken, m_edges.data(), digits);
            return;
        }
        char* const copy = m_text + (m_base - m_text);
        const char* const source = m_source + (m_base - m_text);
        m_count = m_cut(*m_set, source, copy, size, m_inToken, m_edges.data(), digits);
        const std::size_t ahead = left - size < readAhead ? left - size : readAhead;
        if (ahead != 0)
            std::memcpy(copy + size, source + size, ahead);
    }

    const chunkcut::DelimiterSet* m_set;
    chunkcut::Cut m_cut;
    const char* m_source = nullptr;
    char* m_text = nullptr;
    chunkcut::ChunkDigits* m_digits = nullptr;

    const char* m_end = nullptr;
    const char* m_resume = nullptr;
    const char* m_base = nullptr;      // of the chunk whose edges are listed
    const char* m_following = nullptr; // the next chunk's start
    const char* m_open = nullptr;      // the start of a token that began in an earlier chunk
    std::uint64_t m_inToken = 0;
    std::size_t m_index = 0;
    std::size_t m_count = 0;
    chunkcut::EdgeList m_edges {};
};
