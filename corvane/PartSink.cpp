/*
 * Fills the part's remaining room and hands it over only while bytes are left, so text that just
 * fits returns without waiting.
 */
#include "PartSink.h"

#include <algorithm>

void PartSink::write(std::string_view bytes)
{
    for (;;) {
        const std::size_t held = part->out.size() + part->reports.size();
        // Capping held keeps the unsigned subtraction from wrapping: held 12 with output room 10
        // gives 0.
        const std::size_t room = m_ring.outputRoom() - std::min(held, m_ring.outputRoom());
        const std::size_t n = std::min(room, bytes.size());
        (part->*m_text).append(bytes.substr(0, n));
        bytes.remove_prefix(n);
        if (bytes.empty())
            return;
        if (!m_ring.handOver(*part))
            throw Stopped();
    }
}
