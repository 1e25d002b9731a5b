/*
 * Gathers messages in a fixed buffer and passes them to the target when it fills, when a terminal
 * line ends or on flush.
 */
#include "ErrorStream.h"

#include <cstring>

void ErrorStream::write(std::string_view bytes)
{
    if (m_failed || bytes.empty())
        return;
    if (bytes.size() > m_buffer.size() - m_held) {
        flush();
        // Text larger than the whole buffer goes straight out, after the held bytes so that order
        // is kept.
        if (bytes.size() > m_buffer.size()) {
            pass(bytes);
            return;
        }
    }
    std::memcpy(m_buffer.data() + m_held, bytes.data(), bytes.size());
    m_held += bytes.size();
    if (m_isTerminal && bytes.find('\n') != std::string_view::npos)
        flush();
}

void ErrorStream::flush()
{
    const std::string_view held(m_buffer.data(), m_held);
    // Emptied first, so held bytes are offered to the target only once.
    m_held = 0;
    if (!held.empty())
        pass(held);
}

void ErrorStream::pass(std::string_view bytes)
{
    if (m_failed)
        return;
    try {
        m_target.write(bytes);
    } catch (const WriteError&) {
        m_failed = true;
    }
}
