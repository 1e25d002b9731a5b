/*
 * Prepares a delimiter set for lookup as a flag per byte value, a nibble table and broadcast
 * registers, then settles by the set's size and the active kernels which form can be used.
 */
#include <engine/DelimiterMask.h>

#include "Kernels.h"

#if defined(CORVANE_ENGINE_SSE2)
#include <emmintrin.h>
#endif

DelimiterMask::DelimiterMask(std::string_view delimiters, NulInSet nul)
{
    if (nul == NulInSet::EndsTheSet)
        delimiters = delimiters.substr(0, delimiters.find('\0'));
    for (char c : delimiters) {
        bool& entry = m_isDelimiter[static_cast<unsigned char>(c)];
        if (entry)
            continue;
        entry = true;
        const auto byte = static_cast<unsigned char>(c);
        // Row by the top bit, column by the low nibble, bit by the three bits between: ',' (0x2C)
        // sets bit 2 of byHigh[0][12].
        m_nibbles.byHigh[byte >> 7][byte & 15] |= static_cast<std::uint8_t>(1u << ((byte >> 4) & 7));
#if defined(CORVANE_ENGINE_SSE2)
        if (m_distinct < maxCompared)
            m_broadcast[m_distinct] = _mm_set1_epi8(c);
#endif
        ++m_distinct;
    }
    const kernels::Needs has = kernels::active().needs;
    m_compared = m_distinct <= maxCompared && has >= kernels::Needs::Sse2;
    m_byNibbles = m_distinct > maxCompared && has >= kernels::Needs::Ssse3;
}
