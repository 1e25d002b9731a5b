#pragma once

// The gradient primitive of the run-time module "MSIMG32.DLL". Programs load
// the module with LoadLibrary and look the function up with GetProcAddress
// under the name "GradientFill".

#include <winsys/WinTypes.h>

#include <cstdint>

using ULONG = std::uint32_t;
using COLOR16 = std::uint16_t;

// A corner of a gradient: its position and its colour with 16 bits a channel
// (an 8-bit channel value shifted left by 8).
struct TRIVERTEX {
    LONG x = 0;
    LONG y = 0;
    COLOR16 Red = 0;
    COLOR16 Green = 0;
    COLOR16 Blue = 0;
    COLOR16 Alpha = 0;
};
using PTRIVERTEX = TRIVERTEX*;

// A rectangle of a gradient, given by the indices of two opposite vertices.
struct GRADIENT_RECT {
    ULONG UpperLeft = 0;
    ULONG LowerRight = 0;
};

constexpr ULONG GRADIENT_FILL_RECT_H = 0;
constexpr ULONG GRADIENT_FILL_RECT_V = 1;

// Fills each rectangle of the mesh with a linear gradient between its two
// vertices, horizontally (colour changing along x) or vertically.
using PFNGRADIENTFILL = BOOL (*)(HDC dc, TRIVERTEX* vertices, ULONG vertexCount, void* mesh, ULONG meshCount,
                                 ULONG mode);
