#pragma once

#include <engine/BitCount.h>

#include <bit>
#include <cstddef>
#include <cstdint>

namespace chunkcut {

// Turns the token bytes of a chunk's blocks of 64 bytes into the offsets of
// its edges. The offsets are written four, then eight at a time whatever the
// number of edges, since a branch on each would miss as often as edges come;
// the surplus lands past the last edge and is overwritten by the next block's.
// With HardwareBitCount the bit count is one instruction, which only the
// cuts built for processors that have it may assume.
template <bool HardwareBitCount>
class EdgeWriter {
public:
    EdgeWriter(std::uint16_t* edges, std::uint64_t inToken)
        : m_begin(edges)
        , m_out(edges)
        , m_previous(inToken)
    {
    }

    // tokenBytes: bit i set where the byte at offset + i is a token byte;
    // only the first valid bits (1 to 64) count.
    [[gnu::always_inline]] void add(std::uint64_t tokenBytes, std::size_t offset, unsigned valid = 64)
    {
        std::uint64_t edges = tokenBytes ^ ((tokenBytes << 1) | m_previous);
        m_previous = (tokenBytes >> (valid - 1)) & 1;
        if (valid < 64)
            edges &= ~(~std::uint64_t { 0 } << valid);
        const unsigned count = bitCount(edges);
        const auto base = static_cast<std::uint16_t>(offset);
        std::uint16_t* out = m_out;
        m_out += count;
        write<4>(out, edges, base);
        if (count > 4) {
            write<4>(out + 4, edges, base);
            for (unsigned done = 8; done < count; done += 8)
                write<8>(out + done, edges, base);
        }
    }

    std::size_t count() const { return static_cast<std::size_t>(m_out - m_begin); }
    std::uint64_t inToken() const { return m_previous; }

private:
    template <int Count>
    [[gnu::always_inline]] static void write(std::uint16_t* out, std::uint64_t& edges, std::uint16_t base)
    {
        // The top bit keeps the compiler from telling an empty word apart,
        // which it would do with a branch at every edge; it changes no edge.
        constexpr std::uint64_t top = std::uint64_t { 1 } << 63;
        for (int i = 0; i < Count; ++i) {
            out[i] = static_cast<std::uint16_t>(base + std::countr_zero(edges | top));
            edges &= edges - 1;
        }
    }

    [[gnu::always_inline]] static unsigned bitCount(std::uint64_t bits)
    {
        if constexpr (HardwareBitCount)
            return static_cast<unsigned>(std::popcount(bits));
        else
            return ::bitCount(bits);
    }

    std::uint16_t* m_begin;
    std::uint16_t* m_out;
    std::uint64_t m_previous;
};

} // namespace chunkcut
