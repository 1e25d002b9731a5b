#pragma once

#include <corvane/ByteStreams.h>
#include "ValueForm.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

// The text as it came, byte for byte, with the tokens it is told to replace
// written in a form instead. The text arrives in chunks; offsets count from
// the start of the text (or part) that startText began.
//
// The bytes of a token that goes on past its chunk are held until the token
// ends, so that it can still be replaced; once more than maxHeldBytes are
// held they are written as they are. A token longer than that always stays
// as it is, so that the output does not depend on where chunks end.
class KeptTextOutput {
public:
    static constexpr std::size_t maxHeldBytes = 4096;

    KeptTextOutput(const ValueForm& form, ByteSink& out);

    void startText();
    void startChunk(std::string_view chunk, std::uint64_t offset)
    {
        m_chunk = chunk;
        m_chunkOffset = offset;
    }

    // Writes the text up to the token, then value's form in place of the
    // token's length bytes. A token whose first bytes are written already stays.
    void replace(std::uint64_t offset, std::uint64_t length, std::uint64_t value);

    // Writes the chunk's text up to holdFrom, the start of a token that goes
    // on past it (or the chunk's end), and holds the rest.
    void finishChunk(std::uint64_t holdFrom);

    // Writes the rest of the text.
    void finishText();

    // Writes out what is buffered.
    void flush();

    // Writes out the text before offset, the start of a token whose report
    // a terminal shows after it.
    void showUpTo(std::uint64_t offset);

private:
    static constexpr std::size_t bufferBytes = 64 * 1024;
    static constexpr std::size_t wideCopy = 16;

    void writeThrough(std::uint64_t offset);
    void append(std::string_view bytes)
    {
        if (bytes.size() > bufferBytes - m_buffered)
            appendSlowly(bytes);
        else {
            std::memcpy(m_buffer.get() + m_buffered, bytes.data(), bytes.size());
            m_buffered += bytes.size();
        }
    }
    // The same for bytes whose source goes on for readable bytes from their
    // start: short ones are copied sixteen bytes at once, without a call, the
    // bytes past them to be overwritten by what comes next.
    void append(std::string_view bytes, std::size_t readable)
    {
        if (bytes.size() <= wideCopy && readable >= wideCopy && bufferBytes - m_buffered >= wideCopy) {
            std::memcpy(m_buffer.get() + m_buffered, bytes.data(), wideCopy);
            m_buffered += bytes.size();
        } else {
            append(bytes);
        }
    }
    void appendSlowly(std::string_view bytes);
    // Appends the form written last, which waits in its slot until the next
    // bytes go out, so that its copy does not wait for the stores that wrote it.
    void appendPendingForm()
    {
        const std::size_t length = m_pendingLength;
        m_pendingLength = 0;
        if (length != 0)
            append(std::string_view(m_pendingForm, length), length + wideCopy);
    }

    ValueForm m_form;
    ByteSink& m_out;
    std::string_view m_chunk;
    std::uint64_t m_chunkOffset = 0;
    std::uint64_t m_written = 0; // the text before it is written or replaced
    std::string m_held;          // the text from m_written on, before the chunk
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_buffered = 0;
    // Two slots, taken in turn, each of which a form is written to ending
    // wideCopy bytes before the slot's end.
    std::string m_formSlots;
    std::size_t m_slotBytes = 0;
    std::size_t m_nextSlot = 0;
    const char* m_pendingForm = nullptr;
    std::size_t m_pendingLength = 0;
};
