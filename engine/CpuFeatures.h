#pragma once

#include <engine/Portability.h>

// What the processor running the program offers beyond baseline x86-64, asked
// once. Code built for those instructions runs only where these say yes; the
// portable build never takes it.
namespace cpu {

inline bool hasSsse3()
{
#if defined(CORVANE_ENGINE_SSE2) && (defined(__GNUC__) || defined(__clang__))
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
#else
    return false;
#endif
}

inline bool hasAvx2Bmi2()
{
#if defined(CORVANE_ENGINE_SSE2) && (defined(__GNUC__) || defined(__clang__))
    static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2");
    return has;
#else
    return false;
#endif
}

} // namespace cpu
