#include <engine/StyledForm.h>

#include "Kernels.h"
#include "ValueForms.h"

#include <engine/Portability.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#if defined(CORVANE_ENGINE_SSE2)
#include <emmintrin.h>
#endif

namespace valuetext {

namespace {

using namespace forms;

// The eight hexadecimal digits of value as the bytes of a little-endian
// word, most significant first, looked up a byte at a time in pairs.
inline std::uint64_t eightHexDigits(const std::array<std::uint16_t, 256>& pairs, std::uint32_t value)
{
    std::uint64_t digits = 0;
    for (int i = 0; i < 4; ++i)
        digits |= static_cast<std::uint64_t>(pairs[(value >> (24 - 8 * i)) & 0xFFu]) << (16 * i);
    return digits;
}

// The most bytes before its end that a digit writer below stores to: the
// 64 binary digits of the widest word.
constexpr std::size_t digitStoreBytes = 64;

// Whether the grouped digits may be moved by a byte shuffle: SSSE3's, which
// the engine's kernels in use have.
bool shufflesBytes()
{
#if defined(CORVANE_ENGINE_SSE2)
    return kernels::active().needs >= kernels::Needs::Ssse3;
#else
    return false;
#endif
}

} // namespace

StyledForm::StyledForm(RadixKind kind, unsigned bits, const Style& style)
    : m_kind(normalizedKind(kind))
    , m_bits(bits)
{
    Params& p = m_params;
    p.mask = bits == 64 ? ~std::uint64_t { 0 } : (std::uint64_t { 1 } << bits) - 1;
    p.hexPairs = style.upper ? &upperHexPairs : &hexPairs;
    const bool twosComplement = style.twosComplement && m_kind == Dec;
    p.signBit = twosComplement ? std::uint64_t { 1 } << (bits - 1) : 0;
    const bool upper = style.upper && m_kind == Hex;
    p.pad = style.pad && (m_kind == Hex || m_kind == Oct);
    if (m_kind == Hex) {
        p.prefix = { '0', 'x' };
        p.prefixLength = style.prefix ? 2 : 0;
    } else if (m_kind == Oct) {
        p.prefix = { '0', '0' };
        p.prefixLength = style.prefix ? 1 : 0;
    }
    for (unsigned width = 0; width < p.digitCounts.size(); ++width) {
        unsigned count = bits;
        if (m_kind == Hex)
            count = hexDigitCount(p.pad ? bits : std::max(width, 1u));
        else if (m_kind == Oct)
            count = octalDigitCount(p.pad ? bits : std::max(width, 1u));
        p.digitCounts[width] = static_cast<std::uint8_t>(count);
    }
    const std::size_t maxDigits =
        m_kind == Dec ? DecForm<std::uint64_t>::length(twosComplement ? p.signBit : p.mask) : p.digitCounts[bits];

    // Groups as long as the longest digits never separate any.
    p.group = style.group < maxDigits ? style.group : 0;
    if (p.group != 0) {
        m_separator = style.groupSeparator;
        p.separatorLength = m_separator.size();
        if (m_separator.size() <= wideStore)
            std::memcpy(p.paddedSeparator.data() + wideStore - m_separator.size(), m_separator.data(), m_separator.size());
    }
    p.groups = p.group == 0 ? 1 : static_cast<unsigned>((maxDigits + p.group - 1) / p.group);
    for (std::size_t count = 0; count < p.groupedLengths.size(); ++count) {
        const std::size_t separators = p.group == 0 || count == 0 ? 0 : (count - 1) / p.group;
        p.groupedLengths[count] = static_cast<std::uint16_t>(count + separators * m_separator.size());
    }
    // Counted from the store's end: the digits of the longest form in their
    // groups, with a separator before every group but the first from the right.
    const std::size_t groupedMax = p.groupedLengths[maxDigits];
    Grouping grouping = Grouping::None;
    if (p.group != 0 && groupedMax <= wideStore && shufflesBytes())
        grouping = Grouping::Shuffled;
    else if (p.group != 0 && p.group <= wideStore && m_separator.size() <= wideStore)
        grouping = Grouping::Short;
    else if (p.group != 0)
        grouping = Grouping::Long;
    if (grouping == Grouping::Shuffled) {
        p.groupShuffle.fill(0x80);
        std::size_t digit = 0;
        for (std::size_t at = 0, inGroup = 0; at < groupedMax;) {
            if (inGroup == p.group) {
                for (std::size_t i = m_separator.size(); i-- != 0; ++at)
                    p.separatorBytes[wideStore - 1 - at] = m_separator[i];
                inGroup = 0;
            } else {
                p.groupShuffle[wideStore - 1 - at++] = static_cast<std::uint8_t>(wideStore - 1 - digit++);
                ++inGroup;
            }
        }
    }
    const std::size_t plainPrefix = m_kind == Hex ? 2 : m_kind == Oct ? 1 : 0;
    m_isPlain = !twosComplement && !upper && !p.pad && p.prefixLength == plainPrefix && p.group == 0;

    if (bits == 64)
        chooseWriters<std::uint64_t>(grouping);
    else
        chooseWriters<std::uint32_t>(grouping);

    // The most digits come with all bits set, or with the top bit alone in two's complement.
    std::size_t shortReach = 0;
    if (grouping == Grouping::Short || grouping == Grouping::Shuffled)
        shortReach = (p.groups - 1) * (p.group + m_separator.size()) + wideStore;
    // Room for the most digits, a separator after each, and every store before them.
    std::vector<char> text(2 * digitStoreBytes + 64 * (m_separator.size() + 1));
    char* const end = text.data() + text.size();
    for (const std::uint64_t value : { p.mask, std::uint64_t { 1 } << (bits - 1) })
        m_maxLength = std::max(m_maxLength, static_cast<std::size_t>(end - writeEndingAt(end, value)));
    // The prefix is stored in front of the digits even where it is left out.
    m_storeBytes = std::max({ digitStoreBytes, shortReach, m_maxLength + 2 });
}

template <typename Wide>
void StyledForm::chooseWriters(Grouping grouping)
{
    switch (m_kind) {
    case Hex: return chooseWriters<Hex, Wide>(grouping);
    case Oct: return chooseWriters<Oct, Wide>(grouping);
    case Bin: return chooseWriters<Bin, Wide>(grouping);
    case Dec: break;
    }
    chooseWriters<Dec, Wide>(grouping);
}

template <RadixKind Kind, typename Wide>
void StyledForm::chooseWriters(Grouping grouping)
{
    switch (grouping) {
    case Grouping::None:
        m_write = &write<Kind, Wide, Grouping::None>;
        m_join = &join<Kind, Wide, Grouping::None>;
        return;
    case Grouping::Shuffled:
#if defined(CORVANE_ENGINE_SSE2)
        m_write = &write<Kind, Wide, Grouping::Shuffled>;
        m_join = &join<Kind, Wide, Grouping::Shuffled>;
        return;
#else
        [[fallthrough]]; // never chosen without the engine's SSE2 paths
#endif
    case Grouping::Short:
        m_write = &write<Kind, Wide, Grouping::Short>;
        m_join = &join<Kind, Wide, Grouping::Short>;
        return;
    case Grouping::Long:
        m_write = &write<Kind, Wide, Grouping::Long>;
        m_join = &join<Kind, Wide, Grouping::Long>;
        return;
    }
}

template <RadixKind Kind, typename Wide, StyledForm::Grouping Groups>
char* StyledForm::write(const StyledForm& form, char* end, std::uint64_t value)
{
    char scratch[scratchBytes] = {};
    return put<Kind, Wide, Groups>(form.m_params, form.m_separator.data(), end, value, scratch + scratchBytes);
}

template <RadixKind Kind, typename Wide, StyledForm::Grouping Groups>
char* StyledForm::join(const StyledForm& form, char* end, const std::uint64_t* first, const std::uint64_t* last,
                       std::string_view separator)
{
    // A short separator is stored sixteen bytes at a time too, from a copy that ends with it.
    std::array<char, wideStore> padded {};
    const bool shortSeparator = separator.size() <= wideStore;
    if (shortSeparator)
        std::memcpy(padded.data() + wideStore - separator.size(), separator.data(), separator.size());
    const auto putSeparator = [&](char* at) {
        if (shortSeparator)
            std::memcpy(at - wideStore, padded.data(), wideStore);
        else
            std::memcpy(at - separator.size(), separator.data(), separator.size());
        return at - separator.size();
    };
    const Params params = form.m_params;
    const char* const groupSeparator = form.m_separator.data();
    if constexpr (Groups == Grouping::Short || Groups == Grouping::Shuffled) {
        // The digits of a run of values first, each in a slot of its own,
        // then their groups: the groups' wide loads then read digits stored
        // long before, not ones still on their way to the cache.
        constexpr std::size_t slotBytes = digitStoreBytes + 2 * wideStore;
        constexpr std::size_t runLength = 128;
        alignas(64) std::array<char, slotBytes * runLength> slots {};
        std::array<std::uint8_t, runLength> counts;
        for (const std::uint64_t* run = last;;) {
            const std::uint64_t* const from = run - std::min<std::ptrdiff_t>(runLength, run - first);
            for (std::size_t k = 0; from + k != run; ++k) {
                bool negative = false;
                const Wide magnitude = magnitudeOf<Kind, Wide>(params, from[k], negative);
                counts[k] = static_cast<std::uint8_t>(putDigits<Kind, Wide>(params, slots.data() + (k + 1) * slotBytes, magnitude));
            }
            for (std::size_t k = static_cast<std::size_t>(run - from); k-- != 0;) {
                bool negative = false;
                const Wide magnitude = magnitudeOf<Kind, Wide>(params, from[k], negative);
                end = putGroups<Groups>(params, groupSeparator, end, slots.data() + (k + 1) * slotBytes, counts[k]);
                end = putPrefixAndSign<Kind, Wide>(params, end, magnitude, negative);
                if (from + k == first)
                    return end;
                end = putSeparator(end);
            }
            run = from;
        }
    } else {
        char scratch[scratchBytes] = {};
        for (const std::uint64_t* value = last;;) {
            end = put<Kind, Wide, Groups>(params, groupSeparator, end, *--value, scratch + scratchBytes);
            if (value == first)
                return end;
            end = putSeparator(end);
        }
    }
}

// The digits, then the groups, the prefix and the sign in front of them.
// Grouped digits are written to the scratch first and moved out a group
// at a time.
template <RadixKind Kind, typename Wide, StyledForm::Grouping Groups>
[[gnu::always_inline]] inline char* StyledForm::put(const Params& p, const char* separator, char* end,
                                                    std::uint64_t value, char* scratchEnd)
{
    bool negative = false;
    const Wide magnitude = magnitudeOf<Kind, Wide>(p, value, negative);
    char* start = nullptr;
    if constexpr (Groups == Grouping::None)
        start = end - putDigits<Kind, Wide>(p, end, magnitude);
    else
        start = putGroups<Groups>(p, separator, end, scratchEnd, putDigits<Kind, Wide>(p, scratchEnd, magnitude));
    return putPrefixAndSign<Kind, Wide>(p, start, magnitude, negative);
}

// The value's magnitude, and whether it is negative, in two's complement
// where the form has a sign.
template <RadixKind Kind, typename Wide>
[[gnu::always_inline]] inline Wide StyledForm::magnitudeOf(const Params& p, std::uint64_t value, bool& negative)
{
    negative = false;
    if constexpr (Kind != Dec)
        return static_cast<Wide>(value);
    negative = (value & p.signBit) != 0;
    return static_cast<Wide>(negative ? (0 - value) & p.mask : value);
}

// Moves count digits that end at digitsEnd out to end in groups, and returns
// where they start. Short groups take a store of wideStore bytes each, one
// for every group of the longest form, those beyond the value's first group
// landing before its start.
template <StyledForm::Grouping Groups>
[[gnu::always_inline]] inline char* StyledForm::putGroups(const Params& p, const char* separator, char* end,
                                                          const char* digitsEnd, std::size_t count)
{
    if constexpr (Groups == Grouping::Short) {
        char* out = end;
        const char* digits = digitsEnd;
        for (unsigned i = 1; i < p.groups; ++i) {
            std::memcpy(out - wideStore, digits - wideStore, wideStore);
            out -= p.group;
            digits -= p.group;
            std::memcpy(out - wideStore, p.paddedSeparator.data(), wideStore);
            out -= p.separatorLength;
        }
        std::memcpy(out - wideStore, digits - wideStore, wideStore);
        return end - p.groupedLengths[count];
#if defined(CORVANE_ENGINE_SSE2)
    } else if constexpr (Groups == Grouping::Shuffled) {
        // The store takes the groups of the longest form; those beyond the
        // value's digits land before its start, as with short groups.
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(digitsEnd - wideStore));
        const __m128i order = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p.groupShuffle.data()));
        // PSHUFB written out, as this file is built for SSE2: the writer is
        // chosen only where the kernels in use have SSSE3.
        asm("pshufb %1, %0" : "+x"(bytes) : "x"(order));
        bytes = _mm_or_si128(bytes, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p.separatorBytes.data())));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(end - wideStore), bytes);
        return end - p.groupedLengths[count];
#endif
    } else {
        char* start = end;
        const char* digits = digitsEnd;
        for (std::size_t left = count;;) {
            const std::size_t n = std::min<std::size_t>(left, p.group);
            start -= n;
            digits -= n;
            std::memcpy(start, digits, n);
            left -= n;
            if (left == 0)
                return start;
            start -= p.separatorLength;
            std::memcpy(start, separator, p.separatorLength);
        }
    }
}

template <RadixKind Kind, typename Wide>
[[gnu::always_inline]] inline char* StyledForm::putPrefixAndSign(const Params& p, char* start, Wide magnitude,
                                                                 bool negative)
{
    if constexpr (Kind == Hex || Kind == Oct) {
        std::memcpy(start - 2, p.prefix.data(), 2);
        start -= magnitude != 0 || p.pad ? p.prefixLength : 0;
    }
    if constexpr (Kind == Dec) {
        start[-1] = '-';
        start -= negative;
    }
    return start;
}

// Writes magnitude's digits so that they end at end, leading zeros before
// them, and returns how many the form takes.
template <RadixKind Kind, typename Wide>
[[gnu::always_inline]] inline std::size_t StyledForm::putDigits(const Params& p, char* end, Wide magnitude)
{
    if constexpr (Kind == Dec) {
        return static_cast<std::size_t>(end - DecForm<Wide>::writeEndingAt(end, magnitude));
    } else {
        const std::size_t count = p.digitCounts[static_cast<std::size_t>(std::bit_width(magnitude))];
        if constexpr (Kind == Bin) {
            // The word's digits are the last of Wide's.
            BinForm<Wide>::writeEndingAt(end, magnitude);
        } else if constexpr (!kWordDigitTables) {
            constexpr unsigned shift = Kind == Hex ? 4 : 3;
            const char* const digits = p.hexPairs == &upperHexPairs ? upperHexDigits : hexDigits;
            for (std::size_t i = 0; i < count; ++i, magnitude >>= shift)
                end[-1 - static_cast<std::ptrdiff_t>(i)] = digits[magnitude & ((1u << shift) - 1)];
        } else if constexpr (Kind == Hex) {
            const std::uint64_t low = eightHexDigits(*p.hexPairs, static_cast<std::uint32_t>(magnitude));
            std::memcpy(end - 8, &low, 8);
            if constexpr (sizeof(Wide) > sizeof(std::uint32_t)) {
                const std::uint64_t high = eightHexDigits(*p.hexPairs, static_cast<std::uint32_t>(magnitude >> 32));
                std::memcpy(end - 16, &high, 8);
            }
        } else {
            OctForm<Wide>::writeEndingAt(end, magnitude);
        }
        return count;
    }
}

} // namespace valuetext
