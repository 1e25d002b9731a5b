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

JoinedOutput::JoinedOutput(const ValueForm& form, std::string separator, ByteSink& out)
    : m_form(form)
    , m_writer(!form.isEnginesForm() ? Writer::Forms
               : form.bits() == 32   ? Writer::Engine32
               : form.bits() == 64   ? Writer::Engine64
                                     : Writer::Forms)
    , m_separator(std::move(separator))
    , m_out(out)
    , m_batchSize(std::clamp<std::size_t>(batchTextBytes / (form.maxLength() + m_separator.size()), 1, maxBatchSize))
{
    m_values.reserve(m_batchSize);
}

// Room for size bytes of text, with spare bytes in front for the wide stores
// and one behind for a line end.
char* JoinedOutput::textOfSize(std::size_t size)
{
    const std::size_t needed = ValueForm::spareBytes + size + 1;
    if (needed > m_textCapacity) {
        m_text = std::make_unique_for_overwrite<char[]>(needed);
        m_textCapacity = needed;
    }
    return m_text.get() + ValueForm::spareBytes;
}

void JoinedOutput::flush()
{
    if (m_values.empty())
        return;
    const std::size_t lead = m_wroteAny && !m_linesAtOnce ? m_separator.size() : 0;
    std::size_t size = 0;
    switch (m_writer) {
    case Writer::Engine32: {
        m_narrow.assign(m_values.begin(), m_values.end());
        size = lead + valuetext::joinedLength(m_narrow, m_form.kind(), m_separator.size());
        char* const text = textOfSize(size);
        valuetext::writeJoined(text + lead, text + size, m_narrow, m_form.kind(), m_separator);
        break;
    }
    case Writer::Engine64: {
        size = lead + valuetext::joinedLength(m_values, m_form.kind(), m_separator.size());
        char* const text = textOfSize(size);
        valuetext::writeJoined(text + lead, text + size, m_values, m_form.kind(), m_separator);
        break;
    }
    case Writer::Forms: size = writeForms(lead); break;
    }
    char* const text = m_text.get() + ValueForm::spareBytes;
    std::memcpy(text, m_separator.data(), lead);
    m_values.clear();
    m_wroteAny = true;
    if (m_linesAtOnce)
        text[size++] = '\n';
    m_out.write(std::string_view(text, size));
}

// The forms from the last value to the first, so that each form's spare
// stores land where the text before it goes; returns the text's size.
std::size_t JoinedOutput::writeForms(std::size_t lead)
{
    std::size_t size = lead + m_separator.size() * (m_values.size() - 1);
    for (const std::uint64_t value : m_values)
        size += m_form.length(value);
    char* const text = textOfSize(size);
    char* end = text + size;
    for (auto it = m_values.end(); it != m_values.begin();) {
        end = m_form.writeEndingAt(end, *--it);
        if (it != m_values.begin()) {
            end -= m_separator.size();
            std::memcpy(end, m_separator.data(), m_separator.size());
        }
    }
    return size;
}

void JoinedOutput::finish(bool finalNewline)
{
    flush();
    if (m_wroteAny && finalNewline && !m_linesAtOnce)
        m_out.write("\n");
}
