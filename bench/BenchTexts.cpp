/*
 * Makes the random list on the first call, and the text of a kind when that kind is first asked
 * for, by sending the list's decimal text through the engine's own parse and format. Both are kept
 * until the program ends, so the returned references stay valid.
 */
#include "BenchTexts.h"

#include <engine/RadixConverter.h>

#include <array>
#include <memory>
#include <random>

namespace benchtexts {

const ValueList& values()
{
    static const ValueList list = [] {
        // A random bit width first, so short and long literals are both common.
        std::mt19937 random(12345u);
        std::uniform_int_distribution<int> width(1, 32);
        std::uniform_int_distribution<std::uint32_t> any;
        ValueList result(valueCount);
        for (std::uint32_t& value : result) {
            const int bits = width(random);
            // Shifting a 32-bit 1 by 32 is undefined, so the full width skips the mask. A width of
            // 3 masks with 7.
            value = bits == 32 ? any(random) : any(random) & ((1u << bits) - 1);
        }
        return result;
    }();
    return list;
}

const std::string& text(RadixKind kind)
{
    static std::array<std::unique_ptr<std::string>, 4> texts;
    auto& slot = texts[normalizedKind(kind)];
    if (!slot) {
        RadixConverter converter;
        std::string decimal;
        for (std::uint32_t value : values())
            decimal.append(std::to_string(value)).push_back(',');
        converter.parse(decimal, Dec, ",");
        slot = std::make_unique<std::string>(converter.format(kind, ", "));
    }
    return *slot;
}

} // namespace benchtexts
