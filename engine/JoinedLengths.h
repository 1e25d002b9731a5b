#pragma once

#include <cstddef>
#include <cstdint>

// The length of a list's forms where each form is one character plus one
// for each of a few bounds that its value exceeds, as decimal, hexadecimal
// and octal forms are (ValueText.cpp): the count of those exceeded bounds
// over the whole list, with the widest registers of the engine's kernels
// (Kernels.h).
namespace valuetext::joined {

inline constexpr std::size_t maxBounds = 11;

// The number of pairs of a value of [values, values + count) and one of the
// limitCount bounds at limits, at most maxBounds, in which the value is the
// greater.
using ExceededBounds = std::size_t (*)(const std::uint32_t* values, std::size_t count, const std::uint32_t* limits,
                                       std::size_t limitCount);

// The count by each instruction set; all but the plain one only where the
// build has SSE2, the AVX2 one only where the processor has AVX2.
std::size_t exceededBoundsPlain(const std::uint32_t* values, std::size_t count, const std::uint32_t* limits,
                                std::size_t limitCount);
std::size_t exceededBoundsSse2(const std::uint32_t* values, std::size_t count, const std::uint32_t* limits,
                               std::size_t limitCount);
std::size_t exceededBoundsAvx2(const std::uint32_t* values, std::size_t count, const std::uint32_t* limits,
                               std::size_t limitCount);

} // namespace valuetext::joined
