#pragma once

#include <engine/BlockNumberReader.h>
#include <engine/ChunkCut.h>
#include <engine/DelimiterMask.h>
#include <engine/NumberReader.h>
#include <engine/RadixKind.h>
#include <engine/TailNumberReader.h>

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// How a TokenScanner reads its tokens: in one base, or each in the base its
// prefix picks, as a word of 8, 16, 32 or 64 bits, with a delimiter set in
// which a NUL ends the set or is a delimiter. ScanRules::of(kind) are
// RadixConverter's rules: the kind's base, 32 bits, and a set that ends at
// its first NUL.
struct ScanRules {
    static constexpr unsigned prefixedBase = 0; // readPrefixedNumber's rule

    unsigned base = 10; // 2 (the binary rule), 8, 10, 16 or prefixedBase
    unsigned bits = 32;
    NulInSet nul = NulInSet::EndsTheSet;

    static ScanRules of(RadixKind kind) { return { radixBase(kind) }; }

    // The read of a whole token by these rules, with the plain readers.
    BasicReadResult<std::uint64_t> read(std::string_view token) const;
};

// One token of a scanned text, with where it starts and how its read went.
struct ScannedToken {
    std::string_view text;    // the token, or its first longTokenBytes bytes when it is longer
    std::uint64_t offset = 0; // of its first byte, counted from the start of the text
    std::uint64_t length = 0; // in bytes
    BasicReadResult<std::uint64_t> read; // in the word of the rules, its value widened to 64 bits
};

// A sink that takes the values of count tokens in a row, all read Ok, as
// one call, in place of a call for each: it stands for the same calls.
template <typename Sink>
concept TakesValues = requires(Sink& sink, const std::uint64_t* values, std::size_t count) {
    { sink(values, count) } -> std::same_as<bool>;
};

// Cuts a text that arrives in pieces into tokens and reads each by its
// rules. With RadixConverter's rules every token yields the value that
// RadixConverter gives it, here together with its position and read status.
//
// A piece is cut a chunk at a time by the engine's fastest chunk cut, and a
// token inside it is read from the bytes that end it (in base 16 from the
// digits the cut left), as RadixConverter reads its text; a token that these
// readers do not take whole goes to the plain ones, so every read is theirs.
//
// A token that reaches the end of a piece may go on in the next one, so it
// is copied and kept back until a delimiter or the end of the text ends it.
// Of a token longer than longTokenBytes (at least 1) only its first
// longTokenBytes bytes are kept for show, and a short text that reads the
// same for the value, so memory stays bounded however long a token is.
//
// The sink is called as sink(const ScannedToken&) and returns false to stop
// the scan; feed and finish then return false too. A token's text is valid
// only during its call. A sink that TakesValues may be given, in rules of a
// base other than binary, the values of tokens in a row that read Ok in one
// call instead.
class TokenScanner {
public:
    static constexpr std::size_t defaultLongTokenBytes = 4096;

    TokenScanner(RadixKind kind, std::string_view delimiters, std::size_t longTokenBytes = defaultLongTokenBytes)
        : TokenScanner(ScanRules::of(kind), delimiters, longTokenBytes)
    {
    }
    // cut is the chunk cut to use, one of chunkcut::runnable(); tests hold them against each other.
    TokenScanner(const ScanRules& rules, std::string_view delimiters,
                 std::size_t longTokenBytes = defaultLongTokenBytes, chunkcut::Cut cut = chunkcut::best());
    TokenScanner(const TokenScanner&) = delete;
    TokenScanner& operator=(const TokenScanner&) = delete;

    // Scans the next piece of the text, handing out every token that ends in it.
    template <typename Sink>
    bool feed(std::string_view piece, Sink&& sink)
    {
        switch (m_rules.bits) {
        case 8: return feedWord<std::uint8_t>(piece, sink);
        case 16: return feedWord<std::uint16_t>(piece, sink);
        case 64: return feedWord<std::uint64_t>(piece, sink);
        default: return feedWord<std::uint32_t>(piece, sink);
        }
    }

    // Ends the text, handing out the token kept back, if any. The scanner is
    // then ready for a new text, whose offsets start at 0 again.
    template <typename Sink>
    bool finish(Sink&& sink)
    {
        const bool going = !m_pending || emitPending(sink);
        m_consumed = 0;
        return going;
    }

    // Whether a token is kept back, and the offset of its first byte.
    bool hasPending() const { return m_pending; }
    std::uint64_t pendingOffset() const { return m_pendingOffset; }

    // Bytes of the text fed so far.
    std::uint64_t consumed() const { return m_consumed; }

private:
    template <typename Value, typename Sink>
    bool feedWord(std::string_view piece, Sink& sink)
    {
        switch (m_rules.base) {
        case 2: return feedIn<2, Value>(piece, sink);
        case 16:
            if (numberreader::hasFastPext())
                return feedIn<16, Value, true>(piece, sink);
            return feedIn<16, Value>(piece, sink);
        case 8: return feedIn<8, Value>(piece, sink);
        case ScanRules::prefixedBase: return feedIn<ScanRules::prefixedBase, Value>(piece, sink);
        default: return feedIn<10, Value>(piece, sink);
        }
    }

    // Reads a token that lies inside the piece from textBegin to textEnd.
    template <unsigned Base, typename Value, bool Pext>
    [[gnu::always_inline]] BasicReadResult<std::uint64_t> readIn(std::string_view token, const char* textBegin,
                                                                 const char* textEnd) const
    {
        BasicReadResult<Value> read;
        if constexpr (Base == ScanRules::prefixedBase)
            read = readPrefixedToken<Value>(token, textEnd);
        else if constexpr (Base == 16)
            read = readHexTokenIn<Value, Pext>(token, m_digits, textBegin, textEnd);
        else if constexpr (Base == 2)
            read = readToken<2, Value>(token, textEnd);
        else
            read = readTokenIn<Base, Value>(token, textBegin, textEnd);
        return { read.value, read.status };
    }

    // Cuts the piece a chunk at a time and hands out each token that ends in
    // it; the edges of a chunk pair up into its tokens, but for a token that
    // goes on from the chunk before, which its first edge ends. With Pext,
    // only where numberreader::hasFastPext() says yes.
    template <unsigned Base, typename Value, bool Pext = false, typename Sink>
    bool feedIn(std::string_view piece, Sink& sink)
    {
        const char* const begin = piece.data();
        const char* const end = begin + piece.size();
        const std::uint64_t pieceOffset = m_consumed;
        m_consumed += piece.size();
        if (piece.empty())
            return true;

        // The token kept back goes on when the piece starts with a token byte.
        bool keptGoesOn = m_pending && !m_set.isDelimiter[static_cast<unsigned char>(*begin)];
        if (m_pending && !keptGoesOn && !emitPending(sink))
            return false;
        const char* open = keptGoesOn ? begin : nullptr; // the start of a token not ended yet
        std::uint8_t* const digits = Base == 16 ? m_digits.values.data() : nullptr;
        std::uint64_t inToken = keptGoesOn ? 1 : 0; // so that the cut lists no start for the kept token
        for (const char* base = begin; base != end;) {
            const std::size_t size = std::min(static_cast<std::size_t>(end - base), chunkcut::chunkBytes);
            m_digits.base = base;
            const std::size_t count = m_cut(m_set, base, nullptr, size, inToken, m_edges.data(), digits);
            const std::uint16_t* edge = m_edges.data();
            const std::uint16_t* const last = edge + count;
            if (open != nullptr && edge != last) {
                const char* const stop = base + *edge++;
                if (keptGoesOn) {
                    keep({ begin, static_cast<std::size_t>(stop - begin) });
                    keptGoesOn = false;
                    if (!emitPending(sink))
                        return false;
                } else {
                    const std::string_view token(open, static_cast<std::size_t>(stop - open));
                    if (!emit(token, readIn<Base, Value, Pext>(token, begin, end), begin, pieceOffset, sink))
                        return false;
                }
                open = nullptr;
            }
            if constexpr (TakesValues<Sink> && Base != 2) {
                if (!emitInBulk<Base, Value, Pext>(base, edge, last, begin, end, pieceOffset, sink))
                    return false;
                edge += (last - edge) & ~std::ptrdiff_t { 1 };
            } else {
                for (; last - edge >= 2; edge += 2) {
                    const std::string_view token = tokenAt(base, edge);
                    if (!emit(token, readIn<Base, Value, Pext>(token, begin, end), begin, pieceOffset, sink))
                        return false;
                }
            }
            if (edge != last)
                open = base + *edge;
            base += size;
        }
        if (open != nullptr) {
            if (!keptGoesOn)
                startPending(pieceOffset + static_cast<std::uint64_t>(open - begin));
            keep({ open, static_cast<std::size_t>(end - open) });
        }
        return true;
    }

    // The token between a pair of a chunk's edges.
    static std::string_view tokenAt(const char* base, const std::uint16_t* edge)
    {
        return { base + edge[0], static_cast<std::size_t>(edge[1] - edge[0]) };
    }

    // Hands out a token that lies inside the piece, read.
    template <typename Sink>
    [[gnu::always_inline]] bool emit(std::string_view token, BasicReadResult<std::uint64_t> read, const char* begin,
                                     std::uint64_t pieceOffset, Sink& sink)
    {
        const std::uint64_t offset = pieceOffset + static_cast<std::uint64_t>(token.data() - begin);
        return sink(ScannedToken { token.substr(0, m_longTokenBytes), offset, token.size(), read });
    }

    // Hands out the tokens of the edge pairs from edge to last, the values of
    // each run of those that read Ok at once. In base 16 the short tokens
    // are read here and any other out of line, which keeps this loop's
    // state in registers.
    template <unsigned Base, typename Value, bool Pext, typename Sink>
    bool emitInBulk(const char* base, const std::uint16_t* edge, const std::uint16_t* last, const char* begin,
                    const char* end, std::uint64_t pieceOffset, Sink& sink)
    {
        std::array<std::uint64_t, chunkcut::chunkBytes / 2> values; // a chunk's tokens at most
        std::size_t count = 0;
        const std::uint8_t* const digits = m_digits.values.data(); // of the chunk at base
        for (; last - edge >= 2; edge += 2) {
            const std::string_view token = tokenAt(base, edge);
            if constexpr (Base == 16 && numberreader::shortHexFits<Value>) {
                const unsigned stop = edge[1];
                if (numberreader::readShortHexDigits<Pext>(token.data(), token.size(), digits + stop, stop,
                                                           values[count])) {
                    ++count;
                    continue;
                }
                std::size_t gathered = count; // count's address stays out of the loop
                if (!gatherOutOfLine<Base, Value, Pext>(token, begin, end, pieceOffset, values.data(), gathered, sink))
                    return false;
                count = gathered;
            } else if (!gather<Base, Value, Pext>(token, begin, end, pieceOffset, values.data(), count, sink)) {
                return false;
            }
        }
        return count == 0 || sink(static_cast<const std::uint64_t*>(values.data()), count);
    }

    // Reads a token for emitInBulk: its value joins the values gathered when
    // it reads Ok; else they go out, and the token after them.
    template <unsigned Base, typename Value, bool Pext, typename Sink>
    [[gnu::always_inline]] bool gather(std::string_view token, const char* begin, const char* end,
                                     std::uint64_t pieceOffset, std::uint64_t* values, std::size_t& count, Sink& sink)
    {
        const BasicReadResult<std::uint64_t> read = readIn<Base, Value, Pext>(token, begin, end);
        if (read.status == ReadStatus::Ok) {
            values[count++] = read.value;
            return true;
        }
        const std::size_t gathered = count;
        count = 0;
        return (gathered == 0 || sink(static_cast<const std::uint64_t*>(values), gathered)) &&
            emit(token, read, begin, pieceOffset, sink);
    }

    template <unsigned Base, typename Value, bool Pext, typename Sink>
    [[gnu::noinline]] bool gatherOutOfLine(std::string_view token, const char* begin, const char* end,
                                         std::uint64_t pieceOffset, std::uint64_t* values, std::size_t& count,
                                         Sink& sink)
    {
        return gather<Base, Value, Pext>(token, begin, end, pieceOffset, values, count, sink);
    }

    template <typename Sink>
    bool emitPending(Sink& sink)
    {
        const ScannedToken token = takePending();
        return sink(token);
    }

    void startPending(std::uint64_t offset);

    // Appends the next part of the kept-back token.
    void keep(std::string_view part);

    // The kept-back token, read; its text stays valid until the next startPending.
    ScannedToken takePending();

    ScanRules m_rules;
    chunkcut::DelimiterSet m_set;
    chunkcut::Cut m_cut;
    chunkcut::EdgeList m_edges; // of the chunk cut last
    chunkcut::ChunkDigits m_digits; // of the chunk cut last, in base 16
    std::size_t m_longTokenBytes;
    std::uint64_t m_consumed = 0;

    bool m_pending = false;
    std::uint64_t m_pendingOffset = 0;
    std::uint64_t m_pendingLength = 0;
    std::string m_head;     // the kept token's first bytes, up to longTokenBytes
    std::string m_readable; // the kept token, or once long a text that reads the same
};
