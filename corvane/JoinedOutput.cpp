#include "JoinedOutput.h"

#include <engine/ValueText.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// A batch's text stays within a few megabytes, whatever the separator.
constexpr std::size_t batchTextBytes = 4u << 20;
constexpr std::size_t maxBatchSize = 64 * 1024;

} // namespace

JoinedOutput::JoinedOutput(RadixKind kind, std::string separator, ByteSink& out)
    : m_kind(kind)
    , m_separator(std::move(separator))
    , m_out(out)
    , m_batchSize(std::clamp<std::size_t>(batchTextBytes / (valuetext::maxLength + m_separator.size()), 1, maxBatchSize))
{
    m_values.reserve(m_batchSize);
}

void JoinedOutput::flush()
{
    if (m_values.empty())
        return;
    const std::size_t lead = m_wroteAny ? m_separator.size() : 0;
    const std::size_t size = lead + valuetext::joinedLength(m_values, m_kind, m_separator.size());
    if (size > m_textCapacity) {
        m_text = std::make_unique_for_overwrite<char[]>(size);
        m_textCapacity = size;
    }
    std::memcpy(m_text.get(), m_separator.data(), lead);
    valuetext::writeJoined(m_text.get() + lead, m_text.get() + size, m_values, m_kind, m_separator);
    m_values.clear();
    m_wroteAny = true;
    m_out.write(std::string_view(m_text.get(), size));
}
