// The chunk cut for baseline x86-64: each byte compared with every delimiter
// of a set small enough to compare one by one.

#include "Targets.h"

#define CORVANE_KERNEL_TARGET CORVANE_TARGET_SSE2

#include "CutBlocks.h"
#include "Vector128.h"

namespace chunkcut {

namespace {

using V = simd::Vector128;

// The token bytes of a block, each delimiter compared with all its parts in one pass.
struct ComparedDelimiters {
    V::Register delimiters[DelimiterSet::maxCompared];
    std::size_t count;

    [[gnu::always_inline]] std::uint64_t operator()(const Block<V>& block) const
    {
        V::Register hits[Block<V>::parts] = { V::zero(), V::zero(), V::zero(), V::zero() };
        for (std::size_t i = 0; i < count; ++i)
            for (std::size_t part = 0; part < Block<V>::parts; ++part)
                hits[part] = V::orOf(hits[part], V::equalBytes(block.part[part], delimiters[i]));
        return ~(V::topBits(hits[0]) | V::topBits(hits[1]) << 16 | V::topBits(hits[2]) << 32 | V::topBits(hits[3]) << 48);
    }
};

} // namespace

std::size_t cutSse2(const DelimiterSet& set, const char* source, char* copy, std::size_t size,
                    std::uint64_t& inToken, std::uint16_t* edges, std::uint8_t* digits)
{
    // A set too large to compare one by one is looked up byte by byte.
    if (set.distinct > DelimiterSet::maxCompared)
        return cutPlain(set, source, copy, size, inToken, edges, digits);
    ComparedDelimiters compared;
    compared.count = set.distinct;
    for (std::size_t i = 0; i < set.distinct; ++i)
        compared.delimiters[i] = V::bytesOf(set.compared[i]);
    return cutBlocks<V, false>(source, copy, size, inToken, edges, digits, compared);
}

} // namespace chunkcut
