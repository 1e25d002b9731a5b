#pragma once

#include <engine/BlockNumberReader.h>
#include <engine/ChunkCut.h>
#include <engine/NumberReader.h>
#include <engine/Portability.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#if defined(CORVANE_ENGINE_SSE2)
#include <emmintrin.h>
#endif

// readToken for a token that is all digits of its base, up to sixteen of
// them (after a 0x in base 16), read from the sixteen bytes that end where
// the token ends. The digits then sit at fixed places whatever their number,
// so they are checked and joined in a few vector steps with constant weights
// and no loop. The bytes before the token only have to be readable: the text
// must begin at least sixteen bytes before the token's end. Any other token
// goes to readToken, and the result is always the plain readers'.
namespace numberreader {

// The length of a 0x or 0X at the start of the size bytes (at least one) at
// p: 2 or 0. Without a branch, as the tokens of a text mostly all have it or
// all not: the two bytes from p are read from one byte earlier when there is
// one byte only, so that byte must be readable then.
[[gnu::always_inline]] inline std::size_t tailHexPrefix(const char* p, std::size_t size)
{
    const auto* const first = reinterpret_cast<const unsigned char*>(p - (size < 2 ? 1 : 0));
    const auto head = static_cast<unsigned>(first[0] | first[1] << 8);
    const bool prefixed = size >= 2 && (head | 0x2000) == ('0' | 'x' << 8);
    return static_cast<std::size_t>(prefixed) * 2;
}

#if defined(CORVANE_ENGINE_SSE2)
// 0xFF in the first 16 - n bytes, which come before the last n, and 0 in those.
[[gnu::always_inline]] inline __m128i beforeLast(std::size_t n)
{
    static constexpr std::array<unsigned char, 32> table = [] {
        std::array<unsigned char, 32> bytes {};
        for (std::size_t i = 0; i < 16; ++i)
            bytes[i] = 0xFF;
        return bytes;
    }();
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(table.data() + n));
}

// The last n bytes (1 to 16) of the sixteen that end at end, as digits of
// Base (8 or 10); false when one of them is none.
template <unsigned Base>
[[gnu::always_inline]] inline bool tailDigits(const char* end, std::size_t n, std::uint64_t& magnitude)
{
    static_assert(Base == 8 || Base == 10);
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 16));
    const __m128i digits = _mm_andnot_si128(beforeLast(n), _mm_sub_epi8(bytes, _mm_set1_epi8('0')));
    const __m128i highest = _mm_set1_epi8(static_cast<char>(Base - 1));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(digits, highest), digits)) != 0xFFFF)
        return false;
    // Each earlier place weighs Base times the next: pairs, fours, eights, then both halves.
    constexpr int base2 = Base * Base;
    constexpr int base4 = base2 * base2;
    const __m128i pairs = _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(digits, _mm_set1_epi16(0x00FF)), _mm_set1_epi16(Base)),
                                        _mm_srli_epi16(digits, 8));
    const __m128i fours = _mm_madd_epi16(pairs, _mm_set1_epi32(1 << 16 | base2));
    const __m128i eights = _mm_madd_epi16(_mm_packs_epi32(fours, fours), _mm_set1_epi32(1 << 16 | base4));
    const auto halves = static_cast<std::uint64_t>(_mm_cvtsi128_si64(eights));
    magnitude = (halves & 0xFFFFFFFFu) * (static_cast<std::uint64_t>(base4) * base4) + (halves >> 32);
    return true;
}

// The same for hexadecimal digits in either case.
[[gnu::always_inline]] inline bool tailHexDigits(const char* end, std::size_t n, std::uint64_t& magnitude)
{
    const __m128i before = beforeLast(n);
    const __m128i loaded = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 16));
    // The bytes before the digits become '0's, which add nothing.
    const __m128i bytes = _mm_or_si128(_mm_andnot_si128(before, loaded), _mm_and_si128(before, _mm_set1_epi8('0')));
    if (bitsOf(digitsOf<16>(bytes)) != 0xFFFF)
        return false;
    // The digits' bytes in text order into a word whose first byte is the highest.
    const __m128i pairs = hexDigitPairs(bytes);
    const auto word = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(pairs, pairs)));
    magnitude = __builtin_bswap64(word);
    return true;
}
#endif

// Whether the engine's kernels in use join hexadecimal digits with PEXT, so
// that joinDigitBytes<true> may run and is faster than the plain join (the
// AVX2 kernels, where PEXT is not microcode).
bool hasFastPext();

// The eight hexadecimal digit values in the bytes of word, the last in its
// highest byte, joined into their number.
template <bool Pext>
[[gnu::always_inline]] inline std::uint64_t joinDigitBytes(std::uint64_t word)
{
    // The last digit first.
    word = __builtin_bswap64(word);
#if defined(CORVANE_ENGINE_SSE2) && defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if constexpr (Pext) {
        // Each byte's low four bits, in order. As an instruction of its own,
        // so that the code around it needs no build for BMI2.
        std::uint64_t joined = 0;
        asm("pextq %2, %1, %0" : "=r"(joined) : "r"(word), "r"(0x0F0F0F0F0F0F0F0Full));
        return joined;
    }
#endif
    // Pairs of digits into bytes, bytes into halves, halves into one.
    word = (word | word >> 4) & 0x00FF00FF00FF00FFull;
    word = (word | word >> 8) & 0x0000FFFF0000FFFFull;
    return (word | word >> 16) & 0xFFFFFFFFull;
}

} // namespace numberreader

// readToken for a token that lies in a text from textBegin to textEnd.
template <unsigned Base, ReadableWord Value = std::uint32_t>
[[gnu::always_inline]] inline BasicReadResult<Value> readTokenIn(std::string_view token, const char* textBegin,
                                                                  const char* textEnd)
{
#if defined(CORVANE_ENGINE_SSE2)
    if constexpr (Base != 2) {
        const char* const p = token.data();
        const char* const end = p + token.size();
        std::size_t n = token.size();
        if (Base == 16 && end - textBegin >= 16)
            n -= numberreader::tailHexPrefix(p, n);
        std::uint64_t magnitude = 0;
        if (n - 1 < 16 && end - textBegin >= 16) { // also n != 0
            bool digits = false;
            if constexpr (Base == 16)
                digits = numberreader::tailHexDigits(end, n, magnitude);
            else
                digits = numberreader::tailDigits<Base>(end, n, magnitude);
            if (digits) {
                // Sixteen digits fit 64 bits in every base, so the magnitude is exact.
                if (magnitude > std::numeric_limits<Value>::max())
                    return { 0, ReadStatus::Overflow };
                return { static_cast<Value>(magnitude), ReadStatus::Ok };
            }
        }
    }
#else
    static_cast<void>(textBegin);
#endif
    return readToken<Base, Value>(token, textEnd);
}

namespace numberreader {

// Whether the digits of a word of Value may be read by readShortHexDigits: the
// digits are joined in a word whose first byte is the lowest, and eight
// hexadecimal digits need a word of 32 bits at least.
template <ReadableWord Value>
inline constexpr bool shortHexFits = kWordDigitTables && sizeof(Value) >= sizeof(std::uint32_t);

// Reads the token of size bytes at p, when it is one to eight hexadecimal
// digits after an optional 0x, from the digits a cut has classified, checked
// and joined as one word; false for any other token. digitsEnd is the digit
// of the byte after the token, and available the number of digits before it
// in its chunk. With Pext, only where hasFastPext() says yes.
template <bool Pext>
[[gnu::always_inline]] inline bool readShortHexDigits(const char* p, std::size_t size, const std::uint8_t* digitsEnd,
                                                      std::ptrdiff_t available, std::uint64_t& value)
{
    if (available < 8)
        return false;
    const std::size_t n = size - tailHexPrefix(p, size);
    if (n - 1 >= 8) // also n == 0
        return false;
    std::uint64_t word = 0;
    std::memcpy(&word, digitsEnd - 8, 8);
    // The last n bytes of the word are the token's digits.
    word &= ~std::uint64_t { 0 } << (8 * (8 - n));
    if ((word & 0x8080808080808080ull) != 0)
        return false;
    value = joinDigitBytes<Pext>(word);
    return true;
}

} // namespace numberreader

// readTokenIn<16> for a token that ends in the chunk whose digits a cut has
// classified: a token that readShortHexDigits takes is read there, any other as
// readTokenIn takes it.
// With Pext, only where numberreader::hasFastPext() says yes.
template <ReadableWord Value = std::uint32_t, bool Pext = false>
[[gnu::always_inline]] inline BasicReadResult<Value> readHexTokenIn(std::string_view token,
                                                                     const chunkcut::ChunkDigits& digits,
                                                                     const char* textBegin, const char* textEnd)
{
    if constexpr (numberreader::shortHexFits<Value>) {
        std::uint64_t value = 0;
        const std::ptrdiff_t offset = token.data() + token.size() - digits.base;
        if (numberreader::readShortHexDigits<Pext>(token.data(), token.size(), digits.values.data() + offset, offset,
                                                   value))
            return { static_cast<Value>(value), ReadStatus::Ok };
    }
    return readTokenIn<16, Value>(token, textBegin, textEnd);
}
