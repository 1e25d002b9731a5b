#pragma once

#include <bit>

// Which of the engine's fast paths this build may take. CORVANE_PORTABLE_ENGINE
// turns all of them off, so that a build on an ordinary x86-64 machine runs the
// paths that processors without SSE2, or big-endian ones, take.
#if defined(__SSE2__) && !defined(CORVANE_PORTABLE_ENGINE)
#define CORVANE_ENGINE_SSE2 1
#endif

// The word-sized digit tables hold their characters in little-endian order.
#if defined(CORVANE_PORTABLE_ENGINE)
inline constexpr bool kWordDigitTables = false;
#else
inline constexpr bool kWordDigitTables = std::endian::native == std::endian::little;
#endif
