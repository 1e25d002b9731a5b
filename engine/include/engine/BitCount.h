#pragma once

#include <cstdint>

// The set bits of a word, counted by halves, quarters and bytes: where the
// build does not assume the processor's instruction, std::popcount becomes a
// library call, which a per-block count cannot afford.
inline unsigned bitCount(std::uint64_t bits)
{
    bits = bits - ((bits >> 1) & 0x5555555555555555ull);
    bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<unsigned>((bits * 0x0101010101010101ull) >> 56);
}
