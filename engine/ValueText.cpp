#include "ValueText.h"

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

// Each form writes a value with wide stores: up to wideBytes characters from
// out, of which the first length(value) are the form and the rest are
// scratch, overwritten by whatever is written next. That way no store depends
// on a value's length, which varies at random in a list.
constexpr std::ptrdiff_t wideBytes = 32;

constexpr std::array<std::uint32_t, 10> powersOfTen = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000,
};

// "00" to "99", two characters each.
constexpr std::array<char, 200> digitPairs = [] {
    std::array<char, 200> pairs {};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The eight binary digits of each byte value.
constexpr std::array<std::array<char, 8>, 256> byteBits = [] {
    std::array<std::array<char, 8>, 256> bits {};
    for (unsigned b = 0; b < 256; ++b)
        for (unsigned i = 0; i < 8; ++i)
            bits[b][i] = static_cast<char>('0' + ((b >> (7 - i)) & 1u));
    return bits;
}();

constexpr char hexDigits[] = "0123456789abcdef";

struct DecForm {
    static std::size_t length(std::uint32_t value)
    {
        // bit_width times log10(2), in 12-bit fixed point, is the digit count or
        // one less. Setting the lowest bit gives 0 its one digit and changes no
        // comparison with a power of ten above 1.
        const std::uint32_t odd = value | 1u;
        const auto estimate = static_cast<std::size_t>((std::bit_width(odd) * 1233) >> 12);
        return estimate + 1 - (odd < powersOfTen[estimate]);
    }

    static char* writeWide(char* out, std::uint32_t value)
    {
        const std::size_t n = length(value);
        if constexpr (std::endian::native != std::endian::little)
            return writeByDivision(out, value, n);
        // The last eight digits in one word, the first two (if any) in a pair,
        // each shifted so that leading zeros drop out.
        const std::size_t highDigits = n > 8 ? n - 8 : 0;
        std::uint16_t highPair = 0;
        std::memcpy(&highPair, &digitPairs[2 * (value / 100000000)], 2);
        const auto high = static_cast<std::uint16_t>(static_cast<std::uint32_t>(highPair) >> (8 * (2 - highDigits)));
        const std::uint64_t low = eightDigits(value % 100000000) >> (8 * (8 - (n - highDigits)));
        std::memcpy(out, &high, 2);
        std::memcpy(out + highDigits, &low, 8);
        return out + n;
    }

private:
    // The eight decimal digits of n below 10^8, leading zeros included, as the
    // bytes of a little-endian word: two halves of four digits, each split
    // into pairs and then into digits by multiplying with reciprocals.
    static std::uint64_t eightDigits(std::uint32_t n)
    {
        std::uint64_t x = (n / 10000) | (static_cast<std::uint64_t>(n % 10000) << 32);
        const std::uint64_t hundreds = ((x * 10486) >> 20) & 0x0000007F0000007Full;
        x = hundreds | ((x - hundreds * 100) << 16);
        const std::uint64_t tens = ((x * 103) >> 10) & 0x000F000F000F000Full;
        x = tens | ((x - tens * 10) << 8);
        return x | 0x3030303030303030ull;
    }

    static char* writeByDivision(char* out, std::uint32_t value, std::size_t n)
    {
        for (std::size_t i = n; i-- > 0; value /= 10)
            out[i] = static_cast<char>('0' + value % 10);
        return out + n;
    }
};

struct HexForm {
    static std::size_t digitCount(std::uint32_t value) { return (static_cast<std::size_t>(std::bit_width(value)) + 3) / 4; }
    static std::size_t length(std::uint32_t value) { return value == 0 ? 1 : 2 + digitCount(value); }

    static char* writeWide(char* out, std::uint32_t value)
    {
        if (value == 0) {
            *out = '0';
            return out + 1;
        }
        const std::size_t n = digitCount(value);
        out[0] = '0';
        out[1] = 'x';
        if constexpr (std::endian::native != std::endian::little) {
            for (std::size_t i = n; i-- > 0; value >>= 4)
                out[2 + i] = hexDigits[value & 0xFu];
            return out + 2 + n;
        }
        const std::uint64_t digits = eightDigits(value) >> (8 * (8 - n));
        std::memcpy(out + 2, &digits, 8);
        return out + 2 + n;
    }

private:
    // The eight hexadecimal digits of value as the bytes of a little-endian
    // word, most significant first: the nibbles are spread one to a byte, then
    // each becomes '0' to '9' or 'a' to 'f'.
    static std::uint64_t eightDigits(std::uint32_t value)
    {
        std::uint64_t x = (value >> 16) | (static_cast<std::uint64_t>(value & 0xFFFFu) << 32);
        x = ((x & 0x0000FF000000FF00ull) >> 8) | ((x & 0x000000FF000000FFull) << 16);
        x = ((x & 0x00F000F000F000F0ull) >> 4) | ((x & 0x000F000F000F000Full) << 8);
        const std::uint64_t letters = ((x + 0x0606060606060606ull) >> 4) & 0x0101010101010101ull;
        return x + 0x3030303030303030ull + letters * ('a' - '0' - 10);
    }
};

struct OctForm {
    static std::size_t digitCount(std::uint32_t value) { return (static_cast<std::size_t>(std::bit_width(value)) + 2) / 3; }
    static std::size_t length(std::uint32_t value) { return value == 0 ? 1 : 1 + digitCount(value); }

    static char* writeWide(char* out, std::uint32_t value)
    {
        if (value == 0) {
            *out = '0';
            return out + 1;
        }
        char digits[32] = {};
        for (int i = 0; i < 11; ++i)
            digits[i] = static_cast<char>('0' + ((value >> (30 - 3 * i)) & 7u));
        const std::size_t n = digitCount(value);
        out[0] = '0';
        std::memcpy(out + 1, digits + 11 - n, 16);
        return out + 1 + n;
    }
};

struct BinForm {
    static std::size_t length(std::uint32_t) { return 32; }

    static char* writeWide(char* out, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            std::memcpy(out + 8 * i, byteBits[(value >> (24 - 8 * i)) & 0xFFu].data(), 8);
        return out + 32;
    }
};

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
