#include "KeptTextOutput.h"

#include <algorithm>

KeptTextOutput::KeptTextOutput(const ValueForm& form, ByteSink& out)
    : m_form(form)
    , m_out(out)
    , m_buffer(std::make_unique_for_overwrite<char[]>(bufferBytes))
    , m_slotBytes(static_cast<std::size_t>(ValueForm::spareBytes) + form.maxLength() + wideCopy)
{
    m_formSlots.assign(2 * m_slotBytes, '\0');
}

void KeptTextOutput::startText()
{
    m_chunk = {};
    m_chunkOffset = 0;
    m_written = 0;
    m_held.clear();
}

// Writes out the buffer to make room, and bytes that would not fit at all.
void KeptTextOutput::appendSlowly(std::string_view bytes)
{
    flush();
    if (bytes.size() > bufferBytes) {
        m_out.write(bytes);
        return;
    }
    append(bytes);
}

// Writes the text from m_written up to offset: the held bytes, then the chunk's.
[[gnu::always_inline]] inline void KeptTextOutput::writeThrough(std::uint64_t offset)
{
    appendPendingForm();
    if (offset <= m_written)
        return;
    if (!m_held.empty()) {
        const std::size_t fromHeld = static_cast<std::size_t>(std::min<std::uint64_t>(offset - m_written, m_held.size()));
        append(std::string_view(m_held).substr(0, fromHeld));
        m_held.erase(0, fromHeld);
        m_written += fromHeld;
    }
    if (offset > m_written) {
        const std::size_t from = m_written - m_chunkOffset;
        append(m_chunk.substr(from, offset - m_written), m_chunk.size() - from);
        m_written = offset;
    }
}

void KeptTextOutput::replace(std::uint64_t offset, std::uint64_t length, std::uint64_t value)
{
    // A token longer than can be held stays, wherever the chunks cut it.
    if (length > maxHeldBytes || offset < m_written)
        return;
    writeThrough(offset);
    char* const end = m_formSlots.data() + (m_nextSlot + 1) * m_slotBytes - wideCopy;
    m_nextSlot ^= 1;
    m_pendingForm = m_form.writeEndingAt(end, value);
    m_pendingLength = static_cast<std::size_t>(end - m_pendingForm);
    // The token's bytes are dropped: those held, then those of the chunk.
    m_held.erase(0, static_cast<std::size_t>(std::min<std::uint64_t>(length, m_held.size())));
    m_written = offset + length;
}

void KeptTextOutput::finishChunk(std::uint64_t holdFrom)
{
    const std::uint64_t chunkEnd = m_chunkOffset + m_chunk.size();
    writeThrough(std::min(holdFrom, chunkEnd));
    if (m_written < chunkEnd) {
        // The held bytes, from m_written on, go on with the chunk's.
        m_held.append(m_chunk.substr(std::max(m_written, m_chunkOffset) - m_chunkOffset));
        if (m_held.size() > maxHeldBytes) {
            append(m_held);
            m_held.clear();
            m_written = chunkEnd;
        }
    }
    m_chunk = {};
    m_chunkOffset = chunkEnd;
}

void KeptTextOutput::finishText()
{
    writeThrough(m_chunkOffset + m_chunk.size());
    flush();
}

void KeptTextOutput::flush()
{
    appendPendingForm();
    if (m_buffered == 0)
        return;
    m_out.write(std::string_view(m_buffer.get(), m_buffered));
    m_buffered = 0;
}

void KeptTextOutput::showUpTo(std::uint64_t offset)
{
    writeThrough(offset);
    flush();
}
