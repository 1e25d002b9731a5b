/*
 * Supplies the integer names, colour and message packing, handle types and small geometry classes
 * that window code is written in. POINT, SIZE and RECT hold the data, and CPoint, CSize and CRect
 * derive from them, adding functions but no fields, so an object of the class can be passed where
 * a pointer or reference to its struct is expected. The functions are constexpr and share no
 * state. Coordinates are 32-bit and sums are not checked for overflow, so callers must keep them
 * in range.
 */
#pragma once

// The basic types, handles and constants of the window-system layer. Values
// are the layer's own; callers use the names only.

#include <cstdint>

using BOOL = int;
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using LPCSTR = const char*;
using LPCTSTR = const char*;
using LPSTR = char*;
using LPTSTR = char*;

// Integers as wide as a pointer, for results and ids that may carry one.
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;

// A colour: red in the low byte, then green, then blue (0x00BBGGRR).
using COLORREF = DWORD;

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    // Each channel is widened before its shift so that it lands in its own byte: RGB(255, 128, 0)
    // gives 0x000080FF, and the top byte stays 0.
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

// Both halves come back unsigned, so a negative coordinate needs a cast to a signed 16-bit type:
// -5 packed as 0xFFFB reads here as 65531.
constexpr WORD LOWORD(LPARAM v) { return static_cast<WORD>(static_cast<std::uintptr_t>(v) & 0xFFFF); }
constexpr WORD HIWORD(LPARAM v) { return static_cast<WORD>((static_cast<std::uintptr_t>(v) >> 16) & 0xFFFF); }
constexpr LPARAM MAKELPARAM(WORD low, WORD high)
{
    // Packing goes through the unsigned DWORD, so a high word of 0x8000 or more does not shift
    // into a sign bit.
    return static_cast<LPARAM>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}

// Handles are distinct opaque pointer types, so one kind cannot be passed for another.
#define WINSYS_DECLARE_HANDLE(name) \
    struct name##__;                \
    using name = name##__*
// The struct behind a handle is declared but not defined here, so code can store, compare and pass
// the handle but cannot look inside it.
WINSYS_DECLARE_HANDLE(HWND);
WINSYS_DECLARE_HANDLE(HDC);
WINSYS_DECLARE_HANDLE(HICON);
WINSYS_DECLARE_HANDLE(HBITMAP);
WINSYS_DECLARE_HANDLE(HFONT);
WINSYS_DECLARE_HANDLE(HPEN);
WINSYS_DECLARE_HANDLE(HBRUSH);
WINSYS_DECLARE_HANDLE(HMENU);
WINSYS_DECLARE_HANDLE(HDROP);
WINSYS_DECLARE_HANDLE(HINSTANCE);
#undef WINSYS_DECLARE_HANDLE
using HCURSOR = HICON;
using HMODULE = HINSTANCE;
using HGDIOBJ = void*;
using FARPROC = void (*)();

struct POINT {
    LONG x = 0;
    LONG y = 0;
};

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

using LPRECT = RECT*;
using LPCRECT = const RECT*;
using LPPOINT = POINT*;

class CPoint : public POINT {
public:
    constexpr CPoint() = default;
    constexpr CPoint(int x0, int y0) : POINT { x0, y0 } { }

    friend constexpr bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
};

class CSize : public SIZE {
public:
    constexpr CSize() = default;
    constexpr CSize(int w, int h) : SIZE { w, h } { }

    friend constexpr bool operator==(const CSize& a, const CSize& b) { return a.cx == b.cx && a.cy == b.cy; }
};

// A rectangle whose right and bottom sides lie just outside it.
class CRect : public RECT {
public:
    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : RECT { l, t, r, b } { }
    // Deliberately not explicit: a plain RECT converts by itself, so it can be compared with a
    // CRect or passed where one is taken.
    constexpr CRect(RECT r) : RECT(r) { }
    constexpr CRect(CPoint topLeft, CSize size)
        : RECT { topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy } { }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return { Width(), Height() }; }
    constexpr CPoint TopLeft() const { return { left, top }; }
    // Integer division drops the fraction towards zero, so sides 0 and 5 give 2, while -5 and 0
    // give -2.
    constexpr CPoint CenterPoint() const { return { (left + right) / 2, (top + bottom) / 2 }; }
    // Sides in the wrong order count as empty too. An empty rectangle need not be null: 5, 5, 5, 5
    // is empty but fails IsRectNull.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    constexpr bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    // Moves both sides, so the width changes by twice dx. Negative values shrink, and can cross
    // the sides: 0 to 10 with dx -6 becomes 6 to 4, which IsRectEmpty reports as empty.
    constexpr void InflateRect(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }

    friend constexpr bool operator==(const CRect& a, const CRect& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};

