#pragma once

#include <engine/DelimiterMask.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Cutting a chunk of text into token edges: the offsets, from the chunk's
// start, of every byte where a token starts (a token byte after a delimiter)
// or ends (a delimiter after a token byte), in text order. Starts and ends
// alternate, so a chunk's list pairs up into its tokens; one that goes on past
// the chunk leaves its start last, and the next chunk's list then opens with
// its end.
//
// The cut may copy the chunk as it classifies it, so that a text is read from
// memory once for both. Each instruction set has its own cut; best() is the
// one of the engine's kernel table in use.
namespace chunkcut {

inline constexpr std::size_t chunkBytes = 2048; // a multiple of 64, below 65536
// The cuts write edges in groups, a few entries past the last edge.
inline constexpr std::size_t edgeSlack = 64;
using EdgeList = std::array<std::uint16_t, chunkBytes + edgeSlack>;

// A byte's value as a hexadecimal digit in either case, or notHexDigit.
inline constexpr std::uint8_t notHexDigit = 0xFF;
constexpr std::uint8_t hexDigit(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= '0' && byte <= '9')
        return static_cast<std::uint8_t>(byte - '0');
    const auto lower = static_cast<unsigned char>(byte | 0x20);
    if (lower >= 'a' && lower <= 'f')
        return static_cast<std::uint8_t>(lower - 'a' + 10);
    return notHexDigit;
}

// The hexDigit of every byte of the chunk a tokenizer cut last, from base on.
struct ChunkDigits {
    const char* base = nullptr;
    std::array<std::uint8_t, chunkBytes> values;
};

// A delimiter set in the forms the cuts compare with.
struct DelimiterSet {
    explicit DelimiterSet(const DelimiterMask& mask);

    std::array<bool, 256> isDelimiter {};
    // The distinct delimiters, for sets small enough to compare one by one.
    static constexpr std::size_t maxCompared = 16;
    std::array<char, maxCompared> compared {};
    std::size_t distinct = 0;
    // Bit h of lowRows[l] says whether byte 16h + l is a delimiter, for h below
    // 8; highRows holds h from 8 on. A byte is then looked up by its nibbles.
    alignas(16) std::array<std::uint8_t, 16> lowRows {};
    alignas(16) std::array<std::uint8_t, 16> highRows {};
};

// Classifies the size bytes from source (at most chunkBytes) and, unless copy
// is null, copies them there. inToken says whether the byte before source is
// a token byte, and is left saying so of the chunk's last byte. Writes the
// chunk's edges to edges and returns their number; an edge at source + size
// is left to the next chunk, or to the end of the text. Unless digits is
// null, it receives each byte's hexDigit, so that a hexadecimal token can be
// read from there with no more checks.
using Cut = std::size_t (*)(const DelimiterSet& set, const char* source, char* copy, std::size_t size,
                            std::uint64_t& inToken, std::uint16_t* edges, std::uint8_t* digits);

std::size_t cutPlain(const DelimiterSet& set, const char* source, char* copy, std::size_t size,
                     std::uint64_t& inToken, std::uint16_t* edges, std::uint8_t* digits);
#if defined(CORVANE_ENGINE_SSE2)
std::size_t cutSse2(const DelimiterSet& set, const char* source, char* copy, std::size_t size,
                    std::uint64_t& inToken, std::uint16_t* edges, std::uint8_t* digits);
// Only where the processor has AVX2 and BMI2.
std::size_t cutAvx2(const DelimiterSet& set, const char* source, char* copy, std::size_t size,
                    std::uint64_t& inToken, std::uint16_t* edges, std::uint8_t* digits);
#endif

// The cut of the kernels in use: the fastest this processor runs, unless
// CORVANE_KERNELS names another.
Cut best();

// Every cut this processor runs, the plain one first, for holding them against each other.
struct NamedCut {
    const char* name;
    Cut cut;
};
std::vector<NamedCut> runnable();

} // namespace chunkcut
