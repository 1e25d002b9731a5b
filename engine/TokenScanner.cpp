#include <engine/TokenScanner.h>

#include "TokenCondenser.h"

#include <algorithm>

TokenScanner::TokenScanner(RadixKind kind, std::string_view delimiters, std::size_t longTokenBytes)
    : m_mask(delimiters)
    , m_table(m_mask)
    , m_base(radixBase(kind))
    , m_longTokenBytes(std::max<std::size_t>(longTokenBytes, 1))
{
}

void TokenScanner::startPending(std::uint64_t offset)
{
    m_pending = true;
    m_pendingOffset = offset;
    m_pendingLength = 0;
    m_head.clear();
    m_readable.clear();
}

void TokenScanner::keep(std::string_view part)
{
    m_pendingLength += part.size();
    m_head.append(part.substr(0, m_longTokenBytes - std::min(m_longTokenBytes, m_head.size())));
    // Condensing in steps keeps the readable text short even when a part is long.
    const std::size_t step = std::max(m_longTokenBytes, tokencondenser::maxCondensedLength);
    while (!part.empty()) {
        const std::string_view taken = part.substr(0, step);
        part.remove_prefix(taken.size());
        m_readable.append(taken);
        if (m_readable.size() > m_longTokenBytes)
            tokencondenser::condense(m_readable, m_base);
    }
}

ScannedToken TokenScanner::takePending()
{
    m_pending = false;
    ScannedToken token;
    token.offset = m_pendingOffset;
    token.length = m_pendingLength;
    token.text = m_head;
    token.read = m_base == 2 ? readBinary(m_readable) : readNumber(m_readable, m_base);
    return token;
}
