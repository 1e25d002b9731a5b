// Writes a list of 32-bit values joined by a separator with the writer of the
// engine's kernels in use (one bounded run for each set, by CORVANE_KERNELS)
// and checks that it writes the plain writer's text, and stores nothing
// before or after it.
//
// Input: byte 0 picks the kind (4 and 5 stand for kinds outside 0 to 3),
// byte 1 modulo 24 is the length of the separator whose bytes follow, and
// the rest, four bytes to a value, is the list.

#include "Kernels.h"

#include <engine/ValueText.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

using valuetext::joined::Write;

std::string written(Write writer, const std::vector<std::uint32_t>& values, RadixKind kind, const std::string& separator)
{
    constexpr std::size_t margin = 64;
    const std::size_t size = valuetext::joinedLength(values, kind, separator.size());
    std::string buffer(margin + size + margin, '#');
    char* const out = buffer.data() + margin;
    valuetext::joined::write(writer, out, out + size, values, kind, separator);
    check(buffer.compare(0, margin, std::string(margin, '#')) == 0);
    check(buffer.compare(margin + size, margin, std::string(margin, '#')) == 0);
    return buffer.substr(margin, size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const auto kind = static_cast<RadixKind>(data[0] % 6);
    const std::size_t separatorLength = data[1] % 24;
    if (size < 2 + separatorLength)
        return 0;
    const std::string separator(reinterpret_cast<const char*>(data) + 2, separatorLength);
    std::vector<std::uint32_t> values((size - 2 - separatorLength) / 4);
    if (!values.empty())
        std::memcpy(values.data(), data + 2 + separatorLength, 4 * values.size());

    const std::string plain = written(valuetext::joined::writePlain, values, kind, separator);
    check(written(kernels::active().write, values, kind, separator) == plain);
    return 0;
}
