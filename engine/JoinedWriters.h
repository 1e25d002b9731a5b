#pragma once

#include <engine/RadixKind.h>

#include <cstdint>
#include <string_view>
#include <vector>

// The writers of a joined list of 32-bit values, one per instruction set,
// all of which write the same text as valuetext::writeJoined: the plain one
// (from the last value to the first, with word tables or by division), and
// on x86-64 ones that write from the first value to the last with SSE2
// alone, with SSSE3's byte shuffle, or with AVX2's wider registers. The
// engine's kernel table (Kernels.h) says which one writeJoined takes.
namespace valuetext::joined {

// A writer, for a list that is not empty and a kind that is normalised.
using Write = void (*)(char* out, char* end, const std::vector<std::uint32_t>& values, RadixKind kind,
                       std::string_view separator);

// Writes the forms of values in kind, joined by separator, into [out, end),
// which is exactly as long as they are, with writer, which the processor must run.
void write(Write writer, char* out, char* end, const std::vector<std::uint32_t>& values, RadixKind kind,
           std::string_view separator);

// The writers themselves; all but the plain one only where the build has SSE2,
// and each only where the processor runs its instructions.
void writePlain(char* out, char* end, const std::vector<std::uint32_t>& values, RadixKind kind, std::string_view separator);
void writeSse2(char* out, char* end, const std::vector<std::uint32_t>& values, RadixKind kind, std::string_view separator);
void writeSsse3(char* out, char* end, const std::vector<std::uint32_t>& values, RadixKind kind, std::string_view separator);
void writeAvx2(char* out, char* end, const std::vector<std::uint32_t>& values, RadixKind kind, std::string_view separator);

// Writes the forms of [first, stop) from out on, exactly up to end, each but
// the last followed by separator: the end of a text that the fast writers
// leave when their stores would reach past it.
void writeTail(char* out, char* end, const std::uint32_t* first, const std::uint32_t* stop, RadixKind kind,
               std::string_view separator);

} // namespace valuetext::joined
