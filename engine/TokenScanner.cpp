/*
 * Collects a token that arrives in parts and reads its number once it is complete. startPending
 * must come first to reset the state, keep adds each part, and takePending reads the result.
 * m_head holds the token's first bytes unchanged, while m_readable is condensed to a text that
 * still reads the same, so memory stays bounded.
 */
#include <engine/TokenScanner.h>

#include "TokenCondenser.h"

#include <algorithm>

namespace {

// Reads in a word as wide as Value, so the status reflects that width, then widens the value to 64
// bits.
template <typename Value>
BasicReadResult<std::uint64_t> readWhole(std::string_view token, unsigned base)
{
    BasicReadResult<Value> read;
    switch (base) {
    case 2: read = readBinary<Value>(token); break;
    case ScanRules::prefixedBase: read = readPrefixedNumber<Value>(token); break;
    default: read = readNumber<Value>(token, base); break;
    }
    return { read.value, read.status };
}

} // namespace

BasicReadResult<std::uint64_t> ScanRules::read(std::string_view token) const
{
    switch (bits) {
    case 8: return readWhole<std::uint8_t>(token, base);
    case 16: return readWhole<std::uint16_t>(token, base);
    case 64: return readWhole<std::uint64_t>(token, base);
    default: return readWhole<std::uint32_t>(token, base);
    }
}

TokenScanner::TokenScanner(const ScanRules& rules, std::string_view delimiters, std::size_t longTokenBytes,
                           chunkcut::Cut cut)
    : m_rules(rules)
    , m_set(DelimiterMask(delimiters, rules.nul))
    , m_cut(cut)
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
    // With a limit of 8 and 6 bytes held, a part of 5 adds 2; a full head adds none.
    m_head.append(part.substr(0, m_longTokenBytes - std::min(m_longTokenBytes, m_head.size())));
    // Condensing in steps keeps the readable text short even when a part is long.
    const std::size_t step = std::max(m_longTokenBytes, tokencondenser::maxCondensedLength);
    // m_readable holds at most step characters before each append, so it never exceeds twice step.
    while (!part.empty()) {
        const std::string_view taken = part.substr(0, step);
        part.remove_prefix(taken.size());
        m_readable.append(taken);
        if (m_readable.size() > m_longTokenBytes)
            tokencondenser::condense(m_readable, m_rules.base);
    }
}

ScannedToken TokenScanner::takePending()
{
    m_pending = false;
    ScannedToken token;
    token.offset = m_pendingOffset;
    // Counts every byte kept, so it can exceed the size of text.
    token.length = m_pendingLength;
    token.text = m_head;
    token.read = m_rules.read(m_readable);
    return token;
}
