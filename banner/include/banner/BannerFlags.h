#pragma once

#include <winsys/WinTypes.h>

// The edge of the parent that the strip lies along. Exactly one is set in use.
constexpr DWORD EDGE_LEFT = 0x01;
constexpr DWORD EDGE_TOP = 0x02;
constexpr DWORD EDGE_RIGHT = 0x04;
constexpr DWORD EDGE_BOTTOM = 0x08;
constexpr DWORD EDGE_MASK = 0x0F;

// How the background is filled, tested solid, then gradient, then pattern.
constexpr DWORD FILL_SOLID = 0x01;
constexpr DWORD FILL_GRADIENT = 0x02;
constexpr DWORD FILL_PATTERN = 0x04;

// Where the icon goes: one flag along the strip, one across it.
constexpr DWORD ICON_BEFORE_TEXT = 0x01;
constexpr DWORD ICON_AFTER_TEXT = 0x02;
constexpr DWORD ICON_ALIGN_MIDDLE = 0x04;
constexpr DWORD ICON_ALIGN_TOP = 0x08;
constexpr DWORD ICON_ALIGN_BOTTOM = 0x10;

// True when the low four bits name exactly one edge.
constexpr bool IsSingleEdge(DWORD edge)
{
    const DWORD bits = edge & EDGE_MASK;
    return bits != 0 && (bits & (bits - 1)) == 0;
}
