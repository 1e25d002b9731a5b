#pragma once

// The chunk cut (ChunkCut.h) written once over a tier's vector type
// (Vector128.h, Vector256.h): the text is read in blocks of 64 bytes, each
// block copied, its hexadecimal digits stored and its token bytes found in
// registers, and the last bytes of the text in a block of their own. Each
// tier brings how it finds the token bytes of a block. Like ForwardJoin.h,
// for files that define CORVANE_KERNEL_TARGET first; each gets its own copy.

#if !defined(CORVANE_KERNEL_TARGET)
#error "define CORVANE_KERNEL_TARGET before including CutBlocks.h"
#endif

#include "EdgeWriter.h"

#include <engine/ChunkCut.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace chunkcut {
namespace {

inline constexpr std::size_t blockBytes = 64;

// A block of 64 bytes in the registers of V.
template <typename V>
struct Block {
    static constexpr std::size_t parts = blockBytes / V::bytes;
    typename V::Register part[parts];
};

// Each byte's hexDigit.
template <typename V>
CORVANE_KERNEL_TARGET [[gnu::always_inline]] inline void storeDigits(std::uint8_t* digits, typename V::Register bytes)
{
    const auto decimal = V::subBytes(bytes, V::bytesOf('0'));
    const auto letter = V::subBytes(V::orOf(bytes, V::bytesOf(0x20)), V::bytesOf('a'));
    const auto isDecimal = V::equalBytes(V::minBytes(decimal, V::bytesOf(9)), decimal);
    const auto isLetter = V::equalBytes(V::minBytes(letter, V::bytesOf(5)), letter);
    const auto value = V::orOf(V::andOf(isDecimal, decimal), V::andOf(isLetter, V::addBytes(letter, V::bytesOf(10))));
    const auto none = V::equalBytes(V::orOf(isDecimal, isLetter), V::zero());
    V::store(digits, V::orOf(value, none));
}

template <typename V>
CORVANE_KERNEL_TARGET [[gnu::always_inline]] inline Block<V> loadBlock(const char* p)
{
    Block<V> block;
    for (std::size_t i = 0; i < Block<V>::parts; ++i)
        block.part[i] = V::load(p + V::bytes * i);
    return block;
}

// The whole blocks from source on, copied where Copy says and their digits
// stored where Digits says; returns the offset after the last.
template <typename V, bool Copy, bool Digits, typename Out, typename TokenBits>
CORVANE_KERNEL_TARGET [[gnu::always_inline]] inline std::size_t cutWholeBlocks(const char* source, char* copy,
                                                                              std::size_t size, std::uint8_t* digits,
                                                                              Out& out, const TokenBits& tokenBits)
{
    std::size_t offset = 0;
    for (; offset + blockBytes <= size; offset += blockBytes) {
        const Block<V> block = loadBlock<V>(source + offset);
        if constexpr (Copy) {
            for (std::size_t i = 0; i < Block<V>::parts; ++i)
                V::store(copy + offset + V::bytes * i, block.part[i]);
        }
        if constexpr (Digits) {
            for (std::size_t i = 0; i < Block<V>::parts; ++i)
                storeDigits<V>(digits + offset + V::bytes * i, block.part[i]);
        }
        out.add(tokenBits(block), offset);
    }
    return offset;
}

// The cut itself, with tokenBits(block) the token bytes of a Block<V>. With
// HardwareBitCount, as EdgeWriter has it.
template <typename V, bool HardwareBitCount, typename TokenBits>
CORVANE_KERNEL_TARGET [[gnu::always_inline]] inline std::size_t cutBlocks(const char* source, char* copy, std::size_t size,
                                                                         std::uint64_t& inToken, std::uint16_t* edges,
                                                                         std::uint8_t* digits, const TokenBits& tokenBits)
{
    EdgeWriter<HardwareBitCount> out(edges, inToken);
    // A loop for each use, so that none tests at every block what it must do.
    std::size_t offset = 0;
    if (copy != nullptr && digits != nullptr)
        offset = cutWholeBlocks<V, true, true>(source, copy, size, digits, out, tokenBits);
    else if (copy != nullptr)
        offset = cutWholeBlocks<V, true, false>(source, copy, size, digits, out, tokenBits);
    else if (digits != nullptr)
        offset = cutWholeBlocks<V, false, true>(source, copy, size, digits, out, tokenBits);
    else
        offset = cutWholeBlocks<V, false, false>(source, copy, size, digits, out, tokenBits);
    if (offset < size) {
        // The last bytes of the text, in a block of their own.
        const std::size_t valid = size - offset;
        char last[blockBytes] = {};
        std::memcpy(last, source + offset, valid);
        if (copy != nullptr)
            std::memcpy(copy + offset, last, valid);
        for (std::size_t i = 0; digits != nullptr && i < valid; ++i)
            digits[offset + i] = hexDigit(last[i]);
        out.add(tokenBits(loadBlock<V>(last)), offset, static_cast<unsigned>(valid));
    }
    inToken = out.inToken();
    return out.count();
}

} // namespace
} // namespace chunkcut
