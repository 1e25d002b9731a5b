#include <engine/ValueText.h>

#include "Kernels.h"
#include "ValueForms.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <type_traits>

namespace valuetext {

namespace {

using namespace forms;

static_assert(spareBytesOf<std::uint32_t> == wideBytes<std::uint32_t>);
static_assert(spareBytesOf<std::uint64_t> == wideBytes<std::uint64_t>);

// Calls f with the form of the kind's digits for a word of Value, so that one
// call serves the four kinds.
template <typename Value, typename F>
decltype(auto) withForm(RadixKind kind, F&& f)
{
    switch (normalizedKind(kind)) {
    case Hex: return f(HexForm<Value> {});
    case Oct: return f(OctForm<Value> {});
    case Bin: return f(BinForm<Value> {});
    case Dec: break;
    }
    return f(DecForm<Value> {});
}

// Writes value's form so that it ends at end, wide when there is room for
// that after out, and returns where it starts.
template <typename Form, typename Value>
char* writeFormEndingAt(char* out, char* end, Value value)
{
    if (end - out >= wideBytes<Value>)
        return Form::writeEndingAt(end, value);
    char scratch[wideBytes<Value>];
    char* const start = Form::writeEndingAt(scratch + wideBytes<Value>, value);
    const auto n = static_cast<std::size_t>(scratch + wideBytes<Value> - start);
    std::memcpy(end - n, start, n);
    return end - n;
}

template <typename Form, typename Value>
std::size_t joinedLengthIn(const std::vector<Value>& values, std::size_t separatorLength)
{
    std::size_t size = separatorLength * (values.size() - 1);
    for (Value value : values)
        size += Form::length(value);
    return size;
}

#if defined(CORVANE_ENGINE_SSE2)
// Lengths for forms whose length is one plus the number of bounds that a
// value exceeds, counted by the engine's kernels.
template <std::size_t N>
std::size_t countedLength(const std::vector<std::uint32_t>& values, std::size_t separatorLength,
                          const std::array<std::uint32_t, N>& limits)
{
    static_assert(N <= joined::maxBounds);
    return (separatorLength + 1) * values.size() - separatorLength
        + kernels::active().exceededBounds(values.data(), values.size(), limits.data(), N);
}

// The largest value of each length but the longest, base^k - 1 for k from 1.
template <std::size_t N>
constexpr std::array<std::uint32_t, N> largestOfEachLength(std::uint32_t base)
{
    std::array<std::uint32_t, N> largest {};
    std::uint64_t power = base;
    for (std::size_t k = 0; k < N; ++k, power *= base)
        largest[k] = static_cast<std::uint32_t>(power - 1);
    return largest;
}

// Decimal: one digit, plus one for each power of ten from 10 to 10^9 that a value reaches.
template <>
std::size_t joinedLengthIn<DecForm<>, std::uint32_t>(const std::vector<std::uint32_t>& values, std::size_t separatorLength)
{
    static constexpr auto bounds = largestOfEachLength<9>(10);
    return countedLength(values, separatorLength, bounds);
}

// Hexadecimal: 0, plus two for 0x above 0, and one for each power of 16 reached.
template <>
std::size_t joinedLengthIn<HexForm<>, std::uint32_t>(const std::vector<std::uint32_t>& values, std::size_t separatorLength)
{
    static constexpr std::array<std::uint32_t, 9> bounds = [] {
        const auto powers = largestOfEachLength<7>(16);
        std::array<std::uint32_t, 9> all = { 0, 0 };
        std::copy(powers.begin(), powers.end(), all.begin() + 2);
        return all;
    }();
    return countedLength(values, separatorLength, bounds);
}

// Octal: 0, plus one for the first digit after it above 0, and one for each power of 8 reached.
template <>
std::size_t joinedLengthIn<OctForm<>, std::uint32_t>(const std::vector<std::uint32_t>& values, std::size_t separatorLength)
{
    static constexpr std::array<std::uint32_t, 11> bounds = [] {
        const auto powers = largestOfEachLength<10>(8);
        std::array<std::uint32_t, 11> all = { 0 };
        std::copy(powers.begin(), powers.end(), all.begin() + 1);
        return all;
    }();
    return countedLength(values, separatorLength, bounds);
}
#endif

template <typename Form, typename Value>
void writeJoinedIn(char* out, char* end, const std::vector<Value>& values, std::string_view separator)
{
    // From the last value to the first, so that the spare bytes of each wide
    // store land where the text before it goes. A short separator is stored
    // sixteen bytes at a time too, from a copy that ends with it.
    constexpr std::ptrdiff_t wideSeparator = 16;
    const auto separatorLength = static_cast<std::ptrdiff_t>(separator.size());
    char padded[wideSeparator] = {};
    const bool shortSeparator = separatorLength <= wideSeparator;
    if (shortSeparator)
        std::memcpy(padded + wideSeparator - separatorLength, separator.data(), separator.size());

    auto it = values.end() - 1;
    for (; it != values.begin(); --it) {
        // Room in front for the value's wide store and then the separator's.
        if (shortSeparator && end - out >= wideBytes<Value> + wideSeparator) {
            end = Form::writeEndingAt(end, *it);
            std::memcpy(end - wideSeparator, padded, wideSeparator);
        } else {
            end = writeFormEndingAt<Form>(out, end, *it);
            std::memcpy(end - separatorLength, separator.data(), separator.size());
        }
        end -= separatorLength;
    }
    end = writeFormEndingAt<Form>(out, end, *it);
    assert(end == out);
}

} // namespace

template <typename Value>
std::size_t length(Value value, RadixKind kind)
{
    return withForm<Value>(kind, [&]<typename Form>(Form) { return Form::length(value); });
}

template <typename Value>
char* writeEndingAt(char* end, Value value, RadixKind kind)
{
    return withForm<Value>(kind, [&]<typename Form>(Form) { return Form::writeEndingAt(end, value); });
}

template <typename Value>
char* writeAllFormsEndingAt(char* end, Value value, char separator)
{
    // One call for the four forms lets their work overlap, as in a row of a table.
    end = BinForm<Value>::writeEndingAt(end, value);
    *--end = separator;
    end = OctForm<Value>::writeEndingAt(end, value);
    *--end = separator;
    end = HexForm<Value>::writeEndingAt(end, value);
    *--end = separator;
    return DecForm<Value>::writeEndingAt(end, value);
}

template <typename Value>
char* writeAlignedFormsEndingAt(char* end, Value value, const std::array<std::size_t, 4>& widths)
{
    // Spaces sixteen at a time from the form's start down, over the spare
    // bytes of its wide stores, so that no store depends on its length.
    static constexpr char spaces[16] = { ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                         ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ' };
    const auto field = [&end](char* start, std::size_t width) {
        end -= width;
        do {
            start -= sizeof spaces;
            std::memcpy(start, spaces, sizeof spaces);
        } while (start > end);
    };
    field(BinForm<Value>::writeEndingAt(end, value), widths[Bin]);
    field(OctForm<Value>::writeEndingAt(end, value), widths[Oct]);
    field(HexForm<Value>::writeEndingAt(end, value), widths[Hex]);
    field(DecForm<Value>::writeEndingAt(end, value), widths[Dec]);
    return end;
}

template <typename Value>
std::size_t joinedLength(const std::vector<Value>& values, RadixKind kind, std::size_t separatorLength)
{
    if (values.empty())
        return 0;
    return withForm<Value>(kind, [&]<typename Form>(Form) { return joinedLengthIn<Form>(values, separatorLength); });
}

template <typename Value>
void writeJoined(char* out, char* end, const std::vector<Value>& values, RadixKind kind, std::string_view separator)
{
    if constexpr (std::is_same_v<Value, std::uint32_t>) {
        // RadixConverter's word, written by the engine's kernels.
        joined::write(kernels::active().write, out, end, values, kind, separator);
    } else {
        if (!values.empty())
            withForm<Value>(kind, [&]<typename Form>(Form) { writeJoinedIn<Form>(out, end, values, separator); });
    }
}

namespace joined {

void writePlain(char* out, char* end, const std::vector<std::uint32_t>& values, RadixKind kind, std::string_view separator)
{
    withForm<std::uint32_t>(kind, [&]<typename Form>(Form) { writeJoinedIn<Form>(out, end, values, separator); });
}

} // namespace joined

// The words of 8, 16, 32 and 64 bits.
#define CORVANE_VALUE_TEXT_OF(Value)                                                                   \
    template std::size_t length(Value, RadixKind);                                                   \
    template char* writeEndingAt(char*, Value, RadixKind);                                           \
    template char* writeAlignedFormsEndingAt(char*, Value, const std::array<std::size_t, 4>&);       \
    template char* writeAllFormsEndingAt(char*, Value, char);                                        \
    template std::size_t joinedLength(const std::vector<Value>&, RadixKind, std::size_t);            \
    template void writeJoined(char*, char*, const std::vector<Value>&, RadixKind, std::string_view);
CORVANE_VALUE_TEXT_OF(std::uint8_t)
CORVANE_VALUE_TEXT_OF(std::uint16_t)
CORVANE_VALUE_TEXT_OF(std::uint32_t)
CORVANE_VALUE_TEXT_OF(std::uint64_t)
#undef CORVANE_VALUE_TEXT_OF

} // namespace valuetext
