// The joined writer for processors with AVX2: the shuffled forms of
// ShuffledForms.h, and decimal forms four at a time, two in each half of a
// 256-bit register.

#include "JoinedWriters.h"

#include "Targets.h"

#define CORVANE_KERNEL_TARGET CORVANE_TARGET_AVX2

#include "ForwardJoin.h"
#include "ShuffledForms.h"

#include <immintrin.h>

namespace valuetext::joined {

namespace {

CORVANE_KERNEL_TARGET inline __m256i lanes256(long long n)
{
    return _mm256_set1_epi64x(n);
}

CORVANE_KERNEL_TARGET inline __m256i wide(__m128i half)
{
    return _mm256_broadcastsi128_si256(half);
}

struct DecimalAvx2 : DecimalSsse3 {
    // putTwo's work on four values, the first two in the low 128-bit half of
    // each register, the other two in the high one.
    CORVANE_KERNEL_TARGET static char* putFour(char* p, const std::uint32_t* values, const Joint& joint,
                                               std::size_t separatorLength)
    {
        const __m256i x = _mm256_cvtepu32_epi64(_mm_loadu_si128(reinterpret_cast<const __m128i*>(values)));
        const __m256i high = _mm256_srli_epi64(_mm256_mul_epu32(x, lanes256(1441151881)), 57);
        const __m256i quotient = _mm256_srli_epi64(_mm256_mul_epu32(x, lanes256(3518437209)), 45);
        const __m256i back = _mm256_sub_epi64(x, _mm256_mul_epu32(quotient, lanes256(10000)));
        const __m256i front = _mm256_sub_epi64(quotient, _mm256_mul_epu32(high, lanes256(10000)));
        const __m256i halves = _mm256_slli_epi32(_mm256_or_si256(front, _mm256_slli_epi64(back, 32)), 2);
        const __m256i twice = _mm256_shuffle_epi8(halves, _mm256_setr_epi8(0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13,
                                                                           0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13));
        const __m256i quotients = _mm256_mulhi_epu16(_mm256_mulhi_epu16(twice, _mm256_set1_epi32(5243 | 0x8000 << 16)),
                                                     _mm256_set1_epi32(2048 | 0x8000 << 16));
        const __m256i pairs = _mm256_sub_epi16(quotients, _mm256_mullo_epi16(_mm256_slli_epi32(quotients, 16), wide(joint.hundred)));
        const __m256i zero = _mm256_set1_epi8('0');
        const __m256i digits = _mm256_or_si256(pairDigits(pairs, joint), zero);
        const __m256i firstTwo = _mm256_or_si256(pairDigits(high, joint), wide(joint.pairs));
        // The first and third value laid out as put has them, and the second and fourth.
        const __m256i firstAndThird = _mm256_unpacklo_epi64(digits, firstTwo);
        const __m256i secondAndFourth = _mm256_unpackhi_epi64(digits, firstTwo);
        const auto firstAndThirdZeros = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(firstAndThird, zero)));
        const auto secondAndFourthZeros = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(secondAndFourth, zero)));
        const std::size_t lengths[4] = { decimalLengths[firstAndThirdZeros & 0x3FFu], decimalLengths[secondAndFourthZeros & 0x3FFu],
                                         decimalLengths[(firstAndThirdZeros >> 16) & 0x3FFu], decimalLengths[(secondAndFourthZeros >> 16) & 0x3FFu] };
        const __m256i firstAndThirdForms = _mm256_shuffle_epi8(firstAndThird, shuffles(lengths[0], lengths[2]));
        const __m256i secondAndFourthForms = _mm256_shuffle_epi8(secondAndFourth, shuffles(lengths[1], lengths[3]));
        // In order, each store over the spare bytes of the one before.
        store16(p, _mm256_castsi256_si128(firstAndThirdForms));
        p += lengths[0] + separatorLength;
        store16(p, _mm256_castsi256_si128(secondAndFourthForms));
        p += lengths[1] + separatorLength;
        store16(p, _mm256_extracti128_si256(firstAndThirdForms, 1));
        p += lengths[2] + separatorLength;
        store16(p, _mm256_extracti128_si256(secondAndFourthForms, 1));
        return p + lengths[3] + separatorLength;
    }

private:
    // DecimalSsse3::pairDigits in both halves.
    CORVANE_KERNEL_TARGET static __m256i pairDigits(__m256i pairs, const Joint& joint)
    {
        const __m256i tens = _mm256_mulhi_epu16(pairs, wide(joint.tenths));
        return _mm256_sub_epi16(_mm256_slli_epi16(pairs, 8), _mm256_mullo_epi16(tens, wide(joint.factor)));
    }

    // The shuffles for the lengths of the values in the low and high half.
    CORVANE_KERNEL_TARGET static __m256i shuffles(std::size_t low, std::size_t high)
    {
        return _mm256_inserti128_si256(_mm256_castsi128_si256(load(decimalShuffles[low])), load(decimalShuffles[high]), 1);
    }
};

} // namespace

CORVANE_KERNEL_TARGET void writeAvx2(char* out, char* end, const std::vector<std::uint32_t>& values, RadixKind kind,
                                      std::string_view separator)
{
    joinShuffled<DecimalAvx2>(out, end, values, kind, separator);
}

} // namespace valuetext::joined

