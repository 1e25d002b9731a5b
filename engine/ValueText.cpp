#include "ValueText.h"

#include "ValueForms.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace valuetext {

namespace {

using namespace forms;

// Writes value's form at out, wide when the room left allows it.
template <typename Form>
char* writeForm(char* out, char* end, std::uint32_t value)
{
    if (end - out >= wideBytes)
        return Form::writeWide(out, value);
    char scratch[wideBytes];
    const std::size_t n = static_cast<std::size_t>(Form::writeWide(scratch, value) - scratch);
    std::memcpy(out, scratch, n);
    return out + n;
}

template <typename Form>
std::size_t joinedLengthIn(const ValueList& values, std::size_t separatorLength)
{
    std::size_t size = separatorLength * (values.size() - 1);
    for (std::uint32_t value : values)
        size += Form::length(value);
    return size;
}

#if defined(__SSE2__)
// Decimal lengths four values at a time: one digit, plus one for each power
// of ten from 10 to 10^9 that a value reaches. SSE2 compares only signed
// numbers, so values and bounds are both offset by 2^31.
template <>
std::size_t joinedLengthIn<DecForm>(const ValueList& values, std::size_t separatorLength)
{
    const __m128i offset = _mm_set1_epi32(static_cast<int>(0x80000000u));
    __m128i bounds[9];
    for (std::size_t k = 1; k < powersOfTen.size(); ++k)
        bounds[k - 1] = _mm_set1_epi32(static_cast<int>((powersOfTen[k] - 1) ^ 0x80000000u));

    std::size_t size = (separatorLength + 1) * values.size() - separatorLength;
    const std::uint32_t* p = values.data();
    const std::uint32_t* const end = p + values.size();
    while (end - p >= 4) {
        // Each lane gains at most 9 per step; flushing every 2^24 steps keeps it in range.
        const std::uint32_t* const stop = p + std::min<std::ptrdiff_t>((end - p) & ~std::ptrdiff_t { 3 }, 4 << 24);
        __m128i extra = _mm_setzero_si128();
        for (; p != stop; p += 4) {
            const __m128i v = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), offset);
            for (const __m128i& bound : bounds)
                extra = _mm_sub_epi32(extra, _mm_cmpgt_epi32(v, bound));
        }
        alignas(16) std::uint32_t lanes[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), extra);
        size += std::size_t { lanes[0] } + lanes[1] + lanes[2] + lanes[3];
    }
    for (; p != end; ++p)
        size += DecForm::length(*p) - 1;
    return size;
}
#endif

template <typename Form>
void writeJoinedIn(char* out, char* end, const ValueList& values, std::string_view separator)
{
    // A short separator is copied sixteen bytes at a time, from a padded copy.
    constexpr std::size_t wideSeparator = 16;
    char padded[wideSeparator] = {};
    const bool shortSeparator = separator.size() <= wideSeparator;
    if (shortSeparator)
        std::memcpy(padded, separator.data(), separator.size());

    auto it = values.begin();
    out = writeForm<Form>(out, end, *it);
    for (++it; it != values.end(); ++it) {
        if (shortSeparator && end - out >= static_cast<std::ptrdiff_t>(wideSeparator) + wideBytes) {
            std::memcpy(out, padded, wideSeparator);
            out = Form::writeWide(out + separator.size(), *it);
        } else {
            std::memcpy(out, separator.data(), separator.size());
            out = writeForm<Form>(out + separator.size(), end, *it);
        }
    }
    assert(out == end);
}

} // namespace

std::size_t length(std::uint32_t value, RadixKind kind)
{
    switch (normalizedKind(kind)) {
    case Hex: return HexForm::length(value);
    case Oct: return OctForm::length(value);
    case Bin: return BinForm::length(value);
    case Dec: break;
    }
    return DecForm::length(value);
}

std::size_t joinedLength(const ValueList& values, RadixKind kind, std::size_t separatorLength)
{
    if (values.empty())
        return 0;
    switch (normalizedKind(kind)) {
    case Hex: return joinedLengthIn<HexForm>(values, separatorLength);
    case Oct: return joinedLengthIn<OctForm>(values, separatorLength);
    case Bin: return joinedLengthIn<BinForm>(values, separatorLength);
    case Dec: break;
    }
    return joinedLengthIn<DecForm>(values, separatorLength);
}

void writeJoined(char* out, char* end, const ValueList& values, RadixKind kind, std::string_view separator)
{
    if (values.empty())
        return;
    switch (normalizedKind(kind)) {
    case Hex: return writeJoinedIn<HexForm>(out, end, values, separator);
    case Oct: return writeJoinedIn<OctForm>(out, end, values, separator);
    case Bin: return writeJoinedIn<BinForm>(out, end, values, separator);
    case Dec: break;
    }
    writeJoinedIn<DecForm>(out, end, values, separator);
}

} // namespace valuetext
