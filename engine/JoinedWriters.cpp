/*
 * Passes a list to the writer it is given, and writes the end of a text one form at a time for
 * writers whose wide stores would overrun it. write turns away the empty list and normalises the
 * kind, so that no writer has to; writeTail picks the form for the kind, and writeTailIn does the
 * copying.
 */
#include "JoinedWriters.h"

#include "ValueForms.h"

#include <cassert>
#include <cstring>

namespace valuetext::joined {

void write(Write writer, char* out, char* end, const std::vector<std::uint32_t>& values, RadixKind kind,
           std::string_view separator)
{
    if (values.empty())
        return;
    writer(out, end, values, normalizedKind(kind), separator);
}

namespace {

template <typename Form>
void writeTailIn(char* out, char* end, const std::uint32_t* first, const std::uint32_t* stop, std::string_view separator)
{
    // Each form in a scratch buffer that has room for its wide stores, then copied.
    constexpr auto scratchBytes = static_cast<std::size_t>(forms::wideBytes<std::uint32_t>);
    for (const std::uint32_t* v = first; v != stop; ++v) {
        char scratch[scratchBytes];
        // Forms are built backwards from the buffer's end, so the returned start gives the length:
        // one of 3 characters starts at scratch + scratchBytes - 3.
        const char* const start = Form::writeEndingAt(scratch + scratchBytes, *v);
        const auto length = static_cast<std::size_t>(scratch + scratchBytes - start);
        std::memcpy(out, start, length);
        out += length;
        // No separator follows the last form, which is what lets out land exactly on end.
        if (v + 1 != stop) {
            std::memcpy(out, separator.data(), separator.size());
            out += separator.size();
        }
    }
    assert(out == end);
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
