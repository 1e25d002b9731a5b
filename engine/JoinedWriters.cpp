/*
 * Picks a writer for a joined list by build and processor, and passes the list on to it. write
 * first drops an empty list and normalises the kind, since the writers expect both. writeTail is a
 * separate way in: it forms one value at a time in a scratch buffer and copies out just the
 * characters of the text.
 */
#include "JoinedWriters.h"

#include "CpuFeatures.h"
#include "ValueForms.h"

#include <cassert>
#include <cstring>

namespace valuetext::joined {

bool available(Writer writer)
{
    switch (writer) {
    case Writer::Plain: return true;
#if defined(CORVANE_ENGINE_SSE2)
    case Writer::Sse2: return true;
    case Writer::Ssse3: return cpu::hasSsse3();
    case Writer::Avx2: return cpu::hasAvx2Bmi2();
#else
    case Writer::Sse2:
    case Writer::Ssse3:
    case Writer::Avx2: break;
#endif
    }
    return false;
}

Writer best()
{
    // The order is the preference, the first available writer being taken, so the wider AVX2 one
    // has to be asked about before SSSE3.
    for (const Writer writer : { Writer::Avx2, Writer::Ssse3 })
        if (available(writer))
            return writer;
    return available(Writer::Sse2) ? Writer::Sse2 : Writer::Plain;
}

void write(Writer writer, char* out, char* end, const std::vector<std::uint32_t>& values, RadixKind kind,
           std::string_view separator)
{
    assert(available(writer));
    if (values.empty())
        return;
    // Needed before the dispatch: writeSsse3 and writeAvx2 write a kind they have no case for as
    // decimal.
    kind = normalizedKind(kind);
    switch (writer) {
    case Writer::Sse2: return writeSse2(out, end, values, kind, separator);
    case Writer::Ssse3: return writeSsse3(out, end, values, kind, separator);
    case Writer::Avx2: return writeAvx2(out, end, values, kind, separator);
    case Writer::Plain: break;
    }
    writePlain(out, end, values, kind, separator);
}

namespace {

template <typename Form>
void writeTailIn(char* out, char* end, const std::uint32_t* first, const std::uint32_t* stop, std::string_view separator)
{
    // Each form in a scratch buffer that has room for its wide stores, then copied.
    constexpr auto scratchBytes = static_cast<std::size_t>(forms::wideBytes<std::uint32_t>);
    for (const std::uint32_t* v = first; v != stop; ++v) {
        char scratch[scratchBytes];
        // Forms are written to end at the end of scratch, so a form of five characters starts at
        // scratch + scratchBytes - 5.
        const char* const start = Form::writeEndingAt(scratch + scratchBytes, *v);
        const auto length = static_cast<std::size_t>(scratch + scratchBytes - start);
        std::memcpy(out, start, length);
        out += length;
        // No separator follows the last form: 1, 2 and 3 in decimal with a separator of two
        // characters take 7, which brings out to end.
        if (v + 1 != stop) {
            std::memcpy(out, separator.data(), separator.size());
            out += separator.size();
        }
    }
    assert(out == end);
    // Keeps end in use where NDEBUG removes the assert.
    static_cast<void>(end);
}

} // namespace

void writeTail(char* out, char* end, const std::uint32_t* first, const std::uint32_t* stop, RadixKind kind,
               std::string_view separator)
{
    switch (kind) {
    case Hex: return writeTailIn<forms::HexForm<>>(out, end, first, stop, separator);
    case Oct: return writeTailIn<forms::OctForm<>>(out, end, first, stop, separator);
    case Bin: return writeTailIn<forms::BinForm<>>(out, end, first, stop, separator);
    case Dec: break;
    }
    writeTailIn<forms::DecForm<>>(out, end, first, stop, separator);
}

} // namespace valuetext::joined
