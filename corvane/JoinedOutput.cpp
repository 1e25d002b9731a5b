#include "JoinedOutput.h"

#include <engine/ValueText.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// A batch's text stays within a few megabytes, whatever the separator.
constexpr std::size_t batchTextBytes = 4u << 20;
constexpr std::size_t maxBatchSize = 64 * 1024;

// The binary forms are the only plain ones whose digits go by the word.
bool narrowsToEngines(const ValueForm& form)
{
    return form.isPlain() && form.bits() == 64 && form.kind() != Bin;
}

bool fitIn32Bits(const std::vector<std::uint64_t>& values)
{
    std::uint64_t all = 0;
    for (const std::uint64_t value : values)
        all |= value;
    return all >> 32 == 0;
}

} // namespace

JoinedOutput::JoinedOutput(const ValueForm& form, std::string separator, ByteSink& out)
    : m_form(form)
    , m_writer(form.isEnginesForm()      ? Writer::Engine32
               : narrowsToEngines(form) ? Writer::Engine32OrForms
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
    const std::size_t needed = m_form.storeBytes() + size + 1;
    if (needed > m_textCapacity) {
        m_text = std::make_unique_for_overwrite<char[]>(needed);
        m_textCapacity = needed;
    }
    return m_text.get() + m_form.storeBytes();
}

void JoinedOutput::flush()
{
    if (m_values.empty())
        return;
    const std::size_t lead = m_wroteAny && !m_linesAtOnce ? m_separator.size() : 0;
    char* start = nullptr;
    char* end = nullptr;
    Writer writer = m_writer;
    if (writer == Writer::Engine32OrForms)
        writer = fitIn32Bits(m_values) ? Writer::Engine32 : Writer::Forms;
    switch (writer) {
    case Writer::Engine32: {
        m_narrow.assign(m_values.begin(), m_values.end());
        const std::size_t size = lead + valuetext::joinedLength(m_narrow, m_form.kind(), m_separator.size());
        start = textOfSize(size);
        end = start + size;
        valuetext::writeJoined(start + lead, end, m_narrow, m_form.kind(), m_separator);
        break;
    }
    case Writer::Forms:
    case Writer::Engine32OrForms: {
        // From the end of room for the longest forms, so that no form's length is needed first.
        const std::size_t room = lead + (m_form.maxLength() + m_separator.size()) * m_values.size();
        end = textOfSize(room) + room;
        start = m_form.writeJoinedEndingAt(end, m_values.data(), m_values.data() + m_values.size(), m_separator) - lead;
        break;
    }
    }
    std::memcpy(start, m_separator.data(), lead);
    m_values.clear();
    m_wroteAny = true;
    if (m_linesAtOnce)
        *end++ = '\n';
    m_out.write(std::string_view(start, static_cast<std::size_t>(end - start)));
}

void JoinedOutput::finish(bool finalNewline)
{
    flush();
    if (m_wroteAny && finalNewline && !m_linesAtOnce)
        m_out.write("\n");
}
