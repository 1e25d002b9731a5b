#pragma once

// The forward join loop, shared by the writer files of each instruction set.
// A file defines CORVANE_KERNEL_TARGET as its tier's target attribute
// (Targets.h) before it includes this header: the
// loop must carry the same target as the kernels it inlines. Everything here
// is in an unnamed namespace, so each file gets its own copy, compiled for its
// instructions.

#if !defined(CORVANE_KERNEL_TARGET)
#error "define CORVANE_KERNEL_TARGET before including ForwardJoin.h"
#endif

#include "JoinedWriters.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace valuetext::joined {
namespace {

// A kernel writes one 32-bit value's form from p on, in one go:
//
//   kind           the form's kind, for the tail
//   storeBytes     how many bytes from p put may store to, at least the form
//   maxLength      the longest form
//   separatorRoom  the longest separator put can store right after the form
//   Joint          what put needs of a separator that fits, made once per call
//   put(p, v, j)   stores the form of v at p, then the separator of j, then
//                  anything up to storeBytes; returns the form's length
//   putTwo(p, v, j, n), if the kernel has it, does the same for v[0] and
//                  v[1], where n is the separator's length, and returns
//                  where the text goes on; putFour for v[0] to v[3]
//
// The values are written from the first to the last. Whatever a store puts
// after a form and its separator lands where the next form goes and is
// overwritten by it, so no store depends on the length of the value before.
// Near the end of the text, where a store would go past it, and for the last
// value, which has no separator after it, writeTail writes exactly.

// The end of the run of values from v on whose stores all stay before end,
// the first of them starting at p: each value takes at most step bytes with
// its separator, and its stores reach reach bytes from its start. None of
// them is the last value.
inline const std::uint32_t* runEnd(const std::uint32_t* v, const std::uint32_t* last, const char* p, const char* end,
                                   std::ptrdiff_t step, std::ptrdiff_t reach)
{
    const std::ptrdiff_t room = end - p - reach;
    if (room < 0)
        return v;
    return v + std::min(last - v, room / step + 1);
}

template <typename Kernel>
CORVANE_KERNEL_TARGET void joinForward(char* out, char* end, const std::vector<std::uint32_t>& values, std::string_view separator)
{
    const std::uint32_t* v = values.data();
    const std::uint32_t* const last = v + values.size() - 1;
    char* p = out;
    const auto separatorLength = static_cast<std::ptrdiff_t>(separator.size());
    const std::ptrdiff_t step = Kernel::maxLength + separatorLength;
    if (separator.size() <= Kernel::separatorRoom) {
        const typename Kernel::Joint joint(separator);
        for (const std::uint32_t* stop; (stop = runEnd(v, last, p, end, step, Kernel::storeBytes)) != v;) {
            if constexpr (requires { Kernel::putFour(p, v, joint, separator.size()); })
                for (; stop - v >= 4; v += 4)
                    p = Kernel::putFour(p, v, joint, separator.size());
            if constexpr (requires { Kernel::putTwo(p, v, joint, separator.size()); })
                for (; stop - v >= 2; v += 2)
                    p = Kernel::putTwo(p, v, joint, separator.size());
            for (; v != stop; ++v)
                p += Kernel::put(p, *v, joint) + separator.size();
        }
    } else {
        const typename Kernel::Joint none(separator.substr(0, 0));
        constexpr std::ptrdiff_t wideSeparator = 16;
        if (separatorLength <= wideSeparator) {
            // The separator sixteen bytes at a time, from a copy that starts with it.
            char padded[wideSeparator] = {};
            std::memcpy(padded, separator.data(), separator.size());
            const __m128i stored = _mm_loadu_si128(reinterpret_cast<const __m128i*>(padded));
            constexpr std::ptrdiff_t reach = std::max(Kernel::storeBytes, Kernel::maxLength + wideSeparator);
            for (const std::uint32_t* stop; (stop = runEnd(v, last, p, end, step, reach)) != v;) {
                for (; v != stop; ++v) {
                    p += Kernel::put(p, *v, none);
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), stored);
                    p += separatorLength;
                }
            }
        } else {
            for (const std::uint32_t* stop; (stop = runEnd(v, last, p, end, step, Kernel::storeBytes)) != v;) {
                for (; v != stop; ++v) {
                    p += Kernel::put(p, *v, none);
                    std::memcpy(p, separator.data(), separator.size());
                    p += separatorLength;
                }
            }
        }
    }
    writeTail(p, end, v, last + 1, Kernel::kind, separator);
}

} // namespace
} // namespace valuetext::joined
