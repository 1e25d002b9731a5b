/*
 * Builds lookup forms of a delimiter mask and cuts text into token edges byte by byte, in blocks
 * of 64. cutPlain needs only the per-byte table; the nibble rows serve cutAvx2. The last two
 * functions hand out the cuts held by the kernel sets.
 */
#include <engine/ChunkCut.h>

#include "Kernels.h"
#include "EdgeWriter.h"

#include <cstring>

namespace chunkcut {

DelimiterSet::DelimiterSet(const DelimiterMask& mask)
{
    for (unsigned byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        if (!mask.isDelimiter(c))
            continue;
        isDelimiter[byte] = true;
        // distinct counts on past maxCompared, so a larger count means that compared holds only
        // part of the set.
        if (distinct < maxCompared)
            compared[distinct] = c;
        ++distinct;
        const unsigned high = byte >> 4;
        std::array<std::uint8_t, 16>& rows = high < 8 ? lowRows : highRows;
        // A comma, 0x2C, sets bit 2 of lowRows[12]; 0xAC would set the same bit in highRows[12].
        rows[byte & 0x0F] = static_cast<std::uint8_t>(rows[byte & 0x0F] | 1u << (high & 7));
    }
}

std::size_t cutPlain(const DelimiterSet& set, const char* source, char* copy, std::size_t size,
                     std::uint64_t& inToken, std::uint16_t* edges, std::uint8_t* digits)
{
    if (copy != nullptr && size != 0)
        std::memcpy(copy, source, size);
    if (digits != nullptr) {
        for (std::size_t i = 0; i < size; ++i)
            digits[i] = hexDigit(source[i]);
    }
    EdgeWriter<false> out(edges, inToken);
    for (std::size_t offset = 0; offset < size; offset += 64) {
        const std::size_t valid = size - offset < 64 ? size - offset : 64;
        std::uint64_t tokenBytes = 0;
        // Bit i stands for byte offset + i; in a short last block the bits from valid on stay 0.
        for (std::size_t i = 0; i < valid; ++i)
            tokenBytes |= static_cast<std::uint64_t>(!set.isDelimiter[static_cast<unsigned char>(source[offset + i])]) << i;
        out.add(tokenBytes, offset, static_cast<unsigned>(valid));
    }
    inToken = out.inToken();
    return out.count();
}

Cut best()
{
    return kernels::active().cut;
}

std::vector<NamedCut> runnable()
{
    // Tiers that share a cut hold it once, under the name of the first.
    std::vector<NamedCut> cuts;
    // Only the last cut kept is compared, so just neighbouring tiers are merged.
    for (const kernels::KernelSet* set : kernels::runnable())
        if (cuts.empty() || cuts.back().cut != set->cut)
            cuts.push_back({ set->name, set->cut });
    return cuts;
}

} // namespace chunkcut
