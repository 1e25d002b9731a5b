#pragma once

// The target attribute of each instruction set's kernels, one per tier. A
// kernel of a tier carries its tier's attribute, and so do the helpers it
// inlines; SSE2 is baseline x86-64 and needs none. The AVX2 tier runs only
// where the processor has AVX2 and BMI2, and with them the bit instructions
// of BMI1, POPCNT and LZCNT, which every such processor has.
#define CORVANE_TARGET_SSE2
#define CORVANE_TARGET_SSSE3 [[gnu::target("ssse3")]]
#define CORVANE_TARGET_AVX2 [[gnu::target("avx2,bmi,bmi2,popcnt,lzcnt")]]
